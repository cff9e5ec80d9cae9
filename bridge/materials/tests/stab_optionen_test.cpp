// The member proof-option sheets and "FREI DEFINIERT": values in MN/m² and per mille on the
// sheets, kN/m² and plain strains in the record.
#include "bridge/materials/br_stab_optionen.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "juvlib/juv_heap.h"
#include "nachweise/proof_editor/nchw_records.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "bridge/testing/sheet_steps.h"
#include "platform/zelkwin/zw_log.h"

namespace {

MaterialNachweisOptionen Vorgabe(void)
{
    MaterialNachweisOptionen* p = Create_MaterialNachweisOptionen();
    MaterialNachweisOptionen o = *p;
    JUV_FREE(p);
    return o;
}

// The application number of the host for the life of the object.
struct Anwendung {
    explicit Anwendung(const char* nr) { setenv("ZW_CUROB_APPNR", nr, 1); }
    ~Anwendung() { unsetenv("ZW_CUROB_APPNR"); }
};

class FreiesMaterial : public ::testing::Test {
protected:
    double fck = 30.0, rechenwert = 0.0, epsC2 = 2.0, epsC2u = 3.5, n = 2.0;
    void SetUp() override
    {
        StabOptionenArbeit = StabOptionenArbeitssatz{};
        StabOptionenArbeit.E = 30000.0;
        ZW_Clear_Call_Log();
    }
    void TearDown() override
    {
        End_Drive();
        Free_Nachweise();
    }
    int Beton(std::vector<Schritt> steps)
    {
        Drive(std::move(steps));
        const int r = Edit_Freies_Material(1, &fck, &rechenwert, &epsC2, &epsC2u, &n);
        End_Drive();
        return r;
    }
    // The n-th float field of the sheet (0 f_ck ... 5 E_cm).
    static Schritt Feld(int i, const char* v) { return Press("float", 0, v, i); }
};

TEST_F(FreiesMaterial, DesignStrengthIsAlphaTimesFck)
{
    // 0.85 * 30 MN/m² = 25.5 MN/m².
    EXPECT_EQ(1, Beton({Feld(1, "0.85"), Button(1)}));
    EXPECT_DOUBLE_EQ(fck, 30.0);
    EXPECT_NEAR(rechenwert, 25.5, 1e-12);
    EXPECT_EQ(0, ZW_Count_Calls("PrintMessage"));
    EXPECT_EQ(+StabOptionenArbeit.E, 30000.0);
}

TEST_F(FreiesMaterial, ChecksKeepTheSheetOpenAndWriteNothing)
{
    const struct {
        int feld;
        const char* wert;
        const char* meldung;
    } kFaelle[] = {
        {1, "1.2", "Betondruckfestigkeit < seinem Rechenwert !"},
        {2, "2.2", "Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !"},
        {4, "-1", "Daten "},
    };
    for (const auto& f : kFaelle) {
        SCOPED_TRACE(f.meldung);
        ZW_Clear_Call_Log();
        epsC2u = 2.0;  // eps_c2 2.2 above eps_c2u 2.0 in the second case
        if (f.feld != 2) epsC2u = 3.5;
        EXPECT_EQ(0, Beton({Feld(f.feld, f.wert), Button(1), Button(2)}));
        EXPECT_EQ(1, ZW_Count_Calls("PrintMessage"));
        EXPECT_NE(std::string::npos, ZW_Last_Call("PrintMessage").find(f.meldung));
        EXPECT_EQ(rechenwert, 0.0);
        EXPECT_EQ(epsC2, 2.0);
        EXPECT_EQ(n, 2.0);
    }
    // f_ck 0: no alpha is too large.
    fck = 0.0;
    ZW_Clear_Call_Log();
    EXPECT_EQ(1, Beton({Feld(1, "5"), Button(1)}));
    EXPECT_EQ(0, ZW_Count_Calls("PrintMessage"));
}

TEST_F(FreiesMaterial, MissingModulusFollowsTheGoverningCodeFamily)
{
    // No proofs: Eurocode, E_cm = 22000 (0.1 * 38)^0.3 = 32836.6 MN/m².
    StabOptionenArbeit.E = 0.0;
    EXPECT_EQ(1, Beton({Feld(1, "0.85"), Button(1)}));
    EXPECT_NE(std::string::npos,
              ZW_Last_Call("PrintMessage").find("E-Modul wird nach DIN 1045-1 ermittelt !"));
    EXPECT_NEAR(StabOptionenArbeit.E, 32836.57, 0.01);

    // An active DIN 4227 proof: 9500 * 38^(1/3) * (0.8 + 38/440) = 28309.4 MN/m².
    NachweisTyp typ = {};
    typ.typnummer = 301;
    NachweisKnoten* p = Create_NachweisKnoten();
    p->typ = &typ;
    p->flags = 1;
    StabOptionenArbeit.E = 0.0;
    EXPECT_EQ(1, Beton({Button(1)}));
    EXPECT_NEAR(StabOptionenArbeit.E, 28309.36, 0.01);
    // f_ck 400 MN/m²: f_cm / 440 above 0.2, the factor is held at 1: 9500 * 408^(1/3)
    // (408^(1/3) = 7.416859).
    EXPECT_NEAR(Calc_Freies_E_Modul(400.0), 9500.0 * 7.416859, 0.05);
}

TEST_F(FreiesMaterial, ModulusButtonUsesTheTypedStrength)
{
    // f_ck 40 typed: 22000 * 4.8^0.3 = 35220.5 MN/m², before OK.
    EXPECT_EQ(1, Beton({Feld(0, "40"), Press("button", 70), Button(1)}));
    EXPECT_NEAR(StabOptionenArbeit.E, 35220.46, 0.01);
    EXPECT_EQ(fck, 40.0);
    // Cancel after the button writes nothing.
    StabOptionenArbeit.E = 30000.0;
    EXPECT_EQ(0, Beton({Feld(0, "50"), Press("button", 70), Button(2)}));
    EXPECT_EQ(+StabOptionenArbeit.E, 30000.0);
    EXPECT_EQ(fck, 40.0);
}

TEST_F(FreiesMaterial, SteelWritesItsFourValues)
{
    double fyk = 500.0, ftk = 550.0, scratch = -7.0, epsSu = 25.0, es = 200000.0;
    Drive({Press("float", 0, "20", 3), Button(1)});
    EXPECT_EQ(1, Edit_Freies_Material(0, &fyk, &ftk, &scratch, &epsSu, &es));
    End_Drive();
    EXPECT_EQ(epsSu, 20.0);
    EXPECT_EQ(scratch, 20.0);
    EXPECT_EQ(fyk, 500.0);
    EXPECT_EQ(es, 200000.0);
    EXPECT_EQ(0, ZW_Count_Calls("PrintMessage"));
}

class StabSheets : public ::testing::Test {
protected:
    void SetUp() override { ZW_Clear_Call_Log(); }
    void TearDown() override { End_Drive(); }
};

TEST_F(StabSheets, Din4227SheetSkipsB15AndKeepsTheOtherBlock)
{
    MaterialNachweisOptionen o = Vorgabe();
    o.robustheit = 3;
    o.betonsorte4227 = 2;
    o.freierBeton.fck = 30000.0;  // kN/m²
    o.freierBeton.epsC2 = -0.002;
    o.freierStahl.Es = 200e6;
    const MaterialNachweisOptionen vorher = o;

    Drive({Event("choose 96 2"), Button(98)});
    EXPECT_EQ(0, Edit_Stab_Nachweisoptionen_4227(&o));
    End_Drive();
    EXPECT_EQ(0, std::memcmp(&o, &vorher, sizeof o));

    Drive({Event("choose 96 0"), Press("choice", 14), Button(100)});
    EXPECT_EQ(1, Edit_Stab_Nachweisoptionen_4227(&o));
    End_Drive();
    EXPECT_EQ(+o.betonsorte4227, 1);  // B15 became B25
    EXPECT_EQ(+o.rissbreite4227, vorher.rissbreite4227 ? 0 : 1);
    EXPECT_EQ(+o.robustheit, 3);
    EXPECT_NEAR(o.freierBeton.fck, 30000.0, 1e-9);
    EXPECT_NEAR(o.freierBeton.epsC2, -0.002, 1e-15);
    EXPECT_NEAR(o.freierStahl.Es, 200e6, 1e-6);
    // The rest of the DIN Fachbericht block is byte for byte as before.
    const size_t a = offsetof(MaterialNachweisOptionen, betonstahlSorte);
    const size_t b = offsetof(MaterialNachweisOptionen, freierBeton);
    EXPECT_EQ(0, std::memcmp(reinterpret_cast<const char*>(&o) + a,
                             reinterpret_cast<const char*>(&vorher) + a, b - a));
    EXPECT_NE(std::string::npos, ZW_Last_Call("Define_Prop_Sheet").find("Nachweisoptionen"));
}

TEST_F(StabSheets, Din4227TransverseForceOnlyWithTheStoredFlag)
{
    MaterialNachweisOptionen o = Vorgabe();
    o.querVorspannung = 0;
    Drive({Then([] {
               EXPECT_EQ(-1, Nth_Item("float", 399, 0).activity);
               EXPECT_EQ(-1, Nth_Item("choice", 401, 0).activity);
           }, Button(100))});
    EXPECT_EQ(1, Edit_Stab_Nachweisoptionen_4227(&o));
    End_Drive();
    o.querVorspannung = 1;
    Drive({Press("float", 399, "250"), Button(100)});
    EXPECT_EQ(1, Edit_Stab_Nachweisoptionen_4227(&o));
    End_Drive();
    EXPECT_EQ(+o.querVorspannkraft, 250.0);
    EXPECT_EQ(+o.querVorspannung, 1);
}

TEST_F(StabSheets, FbSheetHoldsStrutAndLeverArmWithinTheirLimits)
{
    MaterialNachweisOptionen o = Vorgabe();
    o.querkraftTorsion = 1;
    o.hebelarmArt = 2;
    o.robustheit = 2;
    const struct {
        const char* strebe;
        const char* hebel;
        double strebeDanach, hebelDanach;
    } kFaelle[] = {{"70", "1.2", 60.0, 0.95}, {"2", "0.01", 5.0, 0.05}, {"45", "0.8", 45.0, 0.8}};
    for (const auto& f : kFaelle) {
        Drive({Press("float", 382, f.strebe), Press("float", 430, f.hebel), Button(100)});
        EXPECT_EQ(1, Edit_Stab_Nachweisoptionen_FB(&o));
        End_Drive();
        EXPECT_EQ(+o.druckstrebenneigung, f.strebeDanach);
        EXPECT_EQ(+o.hebelarmFaktor, f.hebelDanach);
        EXPECT_EQ(+o.robustheit, 2);  // the web bit has no control and survives
    }
    // The top/bottom switch adds its bit: 2 + 1 = 3, and 3 survives.
    Drive({Press("choice", 366), Button(100)});
    EXPECT_EQ(1, Edit_Stab_Nachweisoptionen_FB(&o));
    End_Drive();
    EXPECT_EQ(+o.robustheit, 3);
    Drive({Button(100)});
    EXPECT_EQ(1, Edit_Stab_Nachweisoptionen_FB(&o));
    End_Drive();
    EXPECT_EQ(+o.robustheit, 3);
}

TEST_F(StabSheets, FbFatigueEndValuesByContext)
{
    MaterialNachweisOptionen o = Vorgabe();
    o.ermuedung = 1;
    o.hebelarmArt = 1;
    o.ermuedungBetonstahl[0] = 0.5, o.ermuedungBetonstahl[1] = 0.7;
    o.ermuedungSpannstahl[0] = 0.6, o.ermuedungSpannstahl[1] = 0.8;
    {
        // Bridge module (53): the end takes the start values; the second column is off.
        Drive({Event("cell 386 0 0.55"), Button(100)});
        EXPECT_EQ(1, Edit_Stab_Nachweisoptionen_FB(&o));
        End_Drive();
        EXPECT_EQ(+o.ermuedungBetonstahl[0], 0.55);
        EXPECT_EQ(+o.ermuedungBetonstahl[1], 0.55);
        EXPECT_EQ(+o.ermuedungSpannstahl[1], 0.6);
        EXPECT_EQ(+o.hebelarmArt, 1);
    }
    {
        // A member: both columns are read, the lever arm is always the factor times d.
        Anwendung member("10");
        o.ermuedungBetonstahl[1] = 0.7;
        Drive({Event("cell 387 1 0.9"),
               Then([] { EXPECT_TRUE(Nth_Item("choice", 428, 0).kind.empty()); }, Button(100))});
        EXPECT_EQ(1, Edit_Stab_Nachweisoptionen_FB(&o));
        End_Drive();
        EXPECT_EQ(+o.hebelarmArt, 2);
        EXPECT_EQ(+o.ermuedungBetonstahl[1], 0.7);
        EXPECT_EQ(+o.ermuedungSpannstahl[1], 0.9);
        EXPECT_NE(std::string::npos,
                  ZW_Last_Call("Define_Prop_Sheet").find("Stabbezogene Nachweisoptionen"));
    }
}

TEST_F(StabSheets, FreeConcreteReachesTheRecordOnlyWithOk)
{
    MaterialNachweisOptionen o = Vorgabe();
    o.betonSorte = 20;
    o.freierBeton.fck = 30000.0;  // 30 MN/m²
    o.freierBeton.epsC2 = -0.002;
    o.freierBeton.epsC2u = -0.0035;
    o.freierBeton.n = 2.0;
    o.freierBeton.E = 31000000.0;
    const MaterialNachweisOptionen vorher = o;
    const std::vector<Schritt> frei = {Press("button", 283),
                                       Then([] { EXPECT_EQ(+StabOptionenArbeit.fck, 30.0); },
                                            Press("float", 0, "40", 0)),
                                       Press("float", 0, "0.85", 1),
                                       Press("float", 0, "3", 2), Button(1)};
    std::vector<Schritt> abbruch = frei;
    abbruch.push_back(Button(98));
    Drive(abbruch);
    EXPECT_EQ(0, Edit_Stab_Nachweisoptionen_FB(&o));
    End_Drive();
    EXPECT_EQ(0, std::memcmp(&o, &vorher, sizeof o));

    std::vector<Schritt> ok = frei;
    ok.push_back(Button(100));
    Drive(ok);
    EXPECT_EQ(1, Edit_Stab_Nachweisoptionen_FB(&o));
    End_Drive();
    // 40 MN/m² = 40000 kN/m², 3 per mille = -0.003, design strength 0.85 * 40 = 34 MN/m².
    EXPECT_NEAR(o.freierBeton.fck, 40000.0, 1e-9);
    EXPECT_NEAR(o.freierBeton.epsC2, -0.003, 1e-15);
    EXPECT_NEAR(o.freierBeton.epsC2u, -0.0035, 1e-15);
    EXPECT_NEAR(o.freierBeton.E, 31000000.0, 1e-6);
    EXPECT_NEAR(FreierBetonRechenwert, 34.0, 1e-12);
}

TEST_F(StabSheets, FreeMaterialButtonsFollowTheLists)
{
    MaterialNachweisOptionen o = Vorgabe();
    o.betonSorte = 8;
    o.betonstahlSorte = 5;
    Drive({Then([] {
               EXPECT_EQ(0, Nth_Item("button", 283, 0).activity);
               EXPECT_EQ(1, Nth_Item("button", 279, 0).activity);
           }, Event("choose 281 20")),
           Then([] { EXPECT_EQ(1, Nth_Item("button", 283, 0).activity); }, Button(98))});
    EXPECT_EQ(0, Edit_Stab_Nachweisoptionen_FB(&o));
    End_Drive();
}

}  // namespace
