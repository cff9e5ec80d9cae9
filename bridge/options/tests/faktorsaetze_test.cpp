// Factor sets of the creep-producing load cases, the governing code family of the proofs and
// the upkeep of the creep load-case lists. Set entry i belongs to the bridge action type 101 + i.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

#include "bridge/options/br_faktorsaetze.h"
#include "bridge/options/br_global.h"
#include "nachweise/actions/einwirk.h"
#include "nachweise/actions/einwirk_publish.h"
#include "nachweise/proof_editor/kombi_bruecke.h"
#include "nachweise/proof_editor/kriech.h"
#include "bridge/options/tests/kriech_zustand.h"
#include "nad/nad_ec0.h"
#include "nachweise/proof_editor/nchw_records.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "nachweise/actions/ueberlagerung.h"
#include "platform/zelkwin/zw_log.h"

namespace {

class Faktorsaetze : public ::testing::Test {
protected:
    NadLastfaktoren annex{};
    void SetUp() override
    {
        Reset_Kriech_Zustand();
        // A recognisable annex block: slot k holds k / 1000.
        for (int k = 0; k < NAD_EC0_SLOTS; ++k) annex.slot[k] = k / 1000.0;
        AktiveNadLastfaktoren = &annex;
        ZW_Clear_Call_Log();
    }
    void TearDown() override
    {
        Reset_Kriech_Zustand();
        Free_Nachweise();
        Free_Lastfaelle();
    }
    static double Psi(int code) { return FbFaktorRows.psi[code - 101]; }
    static double Gamma(int code) { return FbFaktorRows.gamma[code - 101]; }
};

struct Satz {
    int code;
    double psi, gamma;
};

void Expect_Satz(std::initializer_list<Satz> erwartet, const char* name)
{
    for (const Satz& s : erwartet) {
        EXPECT_DOUBLE_EQ(s.psi, FbFaktorRows.psi[s.code - 101]) << name << " psi " << s.code;
        EXPECT_DOUBLE_EQ(s.gamma, FbFaktorRows.gamma[s.code - 101]) << name << " gamma " << s.code;
    }
}

}  // namespace

TEST_F(Faktorsaetze, FachberichtSetOfTheRoadBridge)
{
    Set_Sicherheitsbeiwerte_FB();
    // Road psi2 (DIN FB 101 Tab. C.2): temperature 0.5, wind 0, UDL 0.2; gamma_F 1 for the
    // uneven temperature and the surface loads. Products: 110 and 112 zero, 111 0.5, 113/114 0.2.
    Expect_Satz({{101, 1, 1}, {106, 1, 1}, {107, 0, 0}, {110, 0.5, 0}, {111, 0.5, 1}, {112, 0, 0},
                 {113, 0.2, 1}, {114, 0.2, 1}, {116, 0, 0}, {117, 0.2, 1}, {121, 0, 0},
                 // codes 122-127: 0 for 122, the railway positions 0.2, the other prestress 1
                 {122, 0, 0}, {123, 0.2, 1}, {124, 0.2, 1}, {125, 0.2, 1}, {126, 1, 1}, {127, 1, 1}},
                "road");
    EXPECT_EQ(1, FbFaktorRows.gesetzt);
    // Railway: the surface loads take psi2 of SW/0, 0 by default.
    Globaleinstellungen.brueckenTyp = BRUECKE_EISENBAHN;
    Globaleinstellungen.kombinationsbeiwerte[2][2][11] = 0.3;
    Set_Sicherheitsbeiwerte_FB();
    Expect_Satz({{113, 0, 1}, {114, 0, 1}, {112, 0.3, 0}, {110, 0.5, 0}}, "railway");
}

TEST_F(Faktorsaetze, Din4227AndSelfWeightSetsOverwriteEveryCode)
{
    Set_Sicherheitsbeiwerte_EC();  // leaves values in codes 122-127
    Set_Sicherheitsbeiwerte_4227();
    for (int code = 101; code <= 127; ++code) {
        const double f = code <= 106 ? 1.0 : 0.0;
        EXPECT_EQ(f, Psi(code)) << code;
        EXPECT_EQ(f, Gamma(code)) << code;
    }
    Set_Sicherheitsbeiwerte_EC();
    Set_Sicherheitsbeiwerte_G1();
    for (int code = 101; code <= 127; ++code) {
        EXPECT_EQ(code == 101 ? 1.0 : 0.0, Psi(code) * Gamma(code)) << code;
    }
    Set_Sicherheitsbeiwerte_G1_EC();
    EXPECT_DOUBLE_EQ(0.195, Gamma(101));  // E[195]
    EXPECT_EQ(0.0, Psi(102));
}

TEST_F(Faktorsaetze, EurocodeSetFromTheAnnexByBridgeType)
{
    Set_Sicherheitsbeiwerte_EC();
    // Slot k of the annex is k / 1000.
    Expect_Satz({{101, 1, 0.195}, {104, 1, 0.215}, {106, 1, 0.197}, {107, 1, 0.203}, {108, 0, 0.203},
                 {109, 0, 0}, {110, 0.260, 0.219}, {111, 0.260, 0.219}, {112, 0.251, 0.215},
                 {113, 0.230, 0.207}, {114, 0.233, 0.5 * 0.209}, {118, 0.227, 0.207},
                 {122, 0, 0}, {123, 0.290, 0.211}, {125, 0.296, 0.211}, {127, 1, 0.197}},
                "road");
    Globaleinstellungen.brueckenTyp = BRUECKE_GEHWEG;
    Set_Sicherheitsbeiwerte_EC();
    Expect_Satz({{110, 0.281, 0.219}, {112, 0.278, 0.215}, {114, 0.227, 0.209}}, "foot");
    Globaleinstellungen.brueckenTyp = BRUECKE_EISENBAHN;
    Set_Sicherheitsbeiwerte_EC();
    Expect_Satz({{110, 0.374, 0.219}, {112, 0.368, 0.215}, {114, 0.245, 0.215}}, "railway");
    Globaleinstellungen.brueckenTyp = 7;  // the table values
    Set_Sicherheitsbeiwerte_EC();
    Expect_Satz({{110, 0, 0.219}, {111, 0.5, 0.219}, {112, 0, 0.215}, {114, 0.2, 1.0}}, "other");
}

TEST_F(Faktorsaetze, GoverningCodeFamilyAndItsMessageOnce)
{
    NachweisTyp typen[6] = {};
    const int kCodes[6] = {301, 311, 331, 350, 531, 550};
    for (int i = 0; i < 6; ++i) typen[i].typnummer = kCodes[i];
    const struct {
        std::initializer_list<int> aktiv;
        int norm;
        int meldungen;  // message boxes so far, warn set
    } kFaelle[] = {
        {{}, 3, 0},
        {{301}, 0, 0},
        {{311}, 0, 0},
        {{331, 550}, 1, 0},  // the ultimate group decides; no competition, no message
        {{350, 550}, 3, 1},  // Eurocode and Fachbericht in one group: the message
        {{331, 531}, 3, 1},  // shown once per run only
        {{350}, 1, 1},
    };
    for (const auto& f : kFaelle) {
        for (int code : f.aktiv) {
            NachweisKnoten* p = Create_NachweisKnoten();
            for (NachweisTyp& t : typen)
                if (t.typnummer == code) p->typ = &t;
            p->flags = 1;
        }
        EXPECT_EQ(f.norm, Warn_Uniform_E_Modulus(1));
        EXPECT_EQ(f.meldungen, ZW_Count_Calls("Draw_Message"));
        Free_Nachweise();
    }
    EXPECT_NE(std::string::npos,
              ZW_Last_Call("Set_Message_Title").find("E-Modul, kriecherzeugende Lasten"));
    // An inactive Eurocode proof is not counted.
    NachweisKnoten* aus = Create_NachweisKnoten();
    aus->typ = &typen[4];
    NachweisKnoten* an = Create_NachweisKnoten();
    an->typ = &typen[2];
    an->flags = 1;
    EXPECT_EQ(1, Warn_Uniform_E_Modulus(0));
}

TEST_F(Faktorsaetze, UpdateClearsSelfWeightRowsMissingFromTheFullList)
{
    Lastfaelle({10, 20, 30});
    KriechLastfallListen[3] = Kriechliste({10, 30});  // DIN FB 102 full list
    KriechLastfallListen[2] = Kriechliste({10, 20});  // its self-weight list
    Update_KriechLastfallListen(1);
    const KriechLastfallListe* g1 = KriechLastfallListen[2];
    ASSERT_NE(nullptr, g1);
    ASSERT_EQ(2, g1->anzahl);
    EXPECT_EQ(10, g1->eintraege[0].lastfall);
    EXPECT_DOUBLE_EQ(1.35, g1->eintraege[0].produkt);
    EXPECT_EQ(20, g1->eintraege[1].lastfall);  // kept, factors 0
    EXPECT_EQ(0.0, g1->eintraege[1].faktor1);
    EXPECT_EQ(0.0, g1->eintraege[1].faktor2);
    EXPECT_EQ(0.0, g1->eintraege[1].produkt);
    EXPECT_DOUBLE_EQ(0.5, Psi(111));  // the full Fachbericht set is installed at the end

    // An empty full list clears every self-weight row.
    Free_KriechLastfallListe(KriechLastfallListen[5]);
    KriechLastfallListen[5] = Kriechliste({});
    KriechLastfallListen[4] = Kriechliste({10, 30});
    Update_KriechLastfallListen(3);
    ASSERT_NE(nullptr, KriechLastfallListen[4]);
    ASSERT_EQ(2, KriechLastfallListen[4]->anzahl);
    EXPECT_EQ(0.0, KriechLastfallListen[4]->eintraege[0].produkt);
    EXPECT_EQ(0.0, KriechLastfallListen[4]->eintraege[1].produkt);
    EXPECT_DOUBLE_EQ(0.195, Gamma(101));

    // Code family 2 installs nothing and changes no list.
    FbFaktorRows = FbFaktorRowsSatz{};
    KriechLastfallListe* vorher = KriechLastfallListen[2];
    Update_KriechLastfallListen(2);
    EXPECT_EQ(0, FbFaktorRows.gesetzt);
    EXPECT_EQ(vorher, KriechLastfallListen[2]);
}
