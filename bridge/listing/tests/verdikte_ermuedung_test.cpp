// The fatigue and robustness writers print the verdicts made from the result record, each in
// turn: at each listing level, for passing, failing and not provable records.
// Fatigue step 1 with f_cd,fat = 9 MN/m², alpha_c = 0.75: the governing corner utilisation
// 1.00 against 1.0 passes, the strut 1.01 fails; the steel range 100 against 175 / 1.15 = 152
// MN/m² passes, the tendon 55 against 55 passes at its limit.
#include "bridge/listing/br_nwlisten.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/listing/tests/nw_gruppen.h"
#include "bridge/listing/tests/nw_verdikte.h"
#include "bridge/proofs/br_verdikte.h"

namespace {

// Step 1 and 2 at the listing levels 1 and 3: the writer prints the verdicts made from the
// record. At level 4 it prints none; the record's verdicts there are those the compact form
// prints, so that a fatigue proof left out of the listing still enters the element's U.
void Vergleiche(Ermuedung& f, const std::string& was, size_t verdikte_stufe1)
{
    for (int stufe = 1; stufe <= 2; ++stufe) {
        BrVerdikte d{};
        Br_Verdikte_Ermuedung(&f.e, stufe, f.sp.anzahl, &d);
        for (int level : {1, 3}) {
            const std::string wo = was + " Stufe " + std::to_string(stufe) + " level " + std::to_string(level);
            Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) {
                (stufe == 1 ? Print_Nachweis_Ermuedung_1 : Print_Nachweis_Ermuedung_2)(fp, level, &f.e, &f.r, &f.b,
                                                                                      &f.sp, QUERSCHNITT_RECHTECK, u);
            }, wo);
        }
        if (stufe == 1) {
            EXPECT_EQ(verdikte_stufe1, d.liste.size()) << was;
        }
    }
}

}  // namespace

using VerdikteErmuedungTest = ListingTest;

TEST_F(VerdikteErmuedungTest, FatigueWriterPrintsTheVerdictsItIsHanded)
{
    {
        Ermuedung f;  // the strut fails: 1.01 > 1.0
        Vergleiche(f, "strut fails", 4);
    }
    {
        Ermuedung f;  // all pass; without tendon layers no tendon verdict
        f.e.eta_strut = 0.60, f.sp.anzahl = 0;
        Vergleiche(f, "passes", 3);
    }
    {
        Ermuedung f;  // the governing corner and the steel range fail
        f.e.governing_corner = 2, f.e.c_eta[2] = 1.26, f.e.governing_point = 1, f.range[1] = 160.0;
        Vergleiche(f, "corner and steel fail", 4);
    }
    {
        Ermuedung f;  // struts beside a too narrow web and steels without a permissible range: not made
        f.e.steg_fehler = 1, f.e.eta_strut = -1.0;
        f.e.delta_sigma_s_allowed = 0.0, f.e.delta_sigma_p_allowed[0] = 0.0;
        Vergleiche(f, "not provable parts", 1);
    }
    {
        Ermuedung f;  // state II beyond the load: fails without a ratio
        f.e.state = 2, f.e.state2_failed = 128;
        Vergleiche(f, "state II", 1);
    }
    {
        Ermuedung f;  // more tendon layers than the record holds: "nicht geführt", no verdict
        f.e.nicht_gefuehrt = ERMUEDUNG_NICHT_GEFUEHRT_SPANNLAGEN, f.e.eta_max = -1.0;
        Vergleiche(f, "too many layers", 0);
    }
}

namespace {

RobustheitsZeile Robustzeile(const void* herkunft)
{
    RobustheitsZeile z{};
    Label(z, " max My");
    const double s[4] = {-1.0, -2.0, 0.5, 1.0};
    for (int j = 0; j < 4; ++j) z.sigma[j] = s[j];
    z.sigma_nHP[2] = 1.5;  // bottom edge in tension, top at exactly 0
    z.z_s[2] = 45.0, z.M_rep[2] = 0.125, z.A_s_erf[2] = 3.5, z.A_s_vorh[2] = 3.5;
    z.f_ctk005 = 2.0;
    z.source_row = herkunft;
    return z;
}

}  // namespace

// Robustness: required 3.50 against provided 3.50 cm² passes, against 2.00 fails (ratio 1.75);
// a right edge in tension counts only when all four edges are listed; a mid-edge stress of
// 729 MN/m² is beyond the load capacity; rows without a result leave the utilisation to decide.
TEST_F(VerdikteErmuedungTest, RobustnessWriterPrintsTheVerdictsItIsHanded)
{
    NwGruppe g(5), h(6), ohne(7, 0);
    RobustheitsZeile rows[3] = {Robustzeile(&g.ab), Robustzeile(&h.ab), Robustzeile(&ohne.ab)};
    rows[1].sigma_nHP[1] = 0.8, rows[1].A_s_erf[1] = 1.2, rows[1].A_s_vorh[1] = 1.0;
    RobustheitsErgebnis e{};
    e.count = 3, e.eta_max = 1.0, e.rows = rows;
    struct Fall {
        const char* was;
        std::function<void()> aendere;
        bool erfuellt;
    };
    const Fall faelle[] = {
        {"passes", [] {}, true},
        {"fails", [&] { rows[0].A_s_vorh[2] = 2.0, rows[0].rand_eta = 2, e.eta_max = 1.75; }, false},
        {"load capacity", [&] { rows[0].sigma_nHP[2] = 729.17, rows[0].eta = e.eta_max = -1.0; }, false},
        {"no row listed", [&] { g.flag.aktiv = h.flag.aktiv = 0, e.eta_max = 1.2; }, false},
    };
    for (const Fall& f : faelle) {
        f.aendere();
        for (int auswahl : {0, 2}) {
            const std::string wo = std::string(f.was) + " auswahl " + std::to_string(auswahl);
            BrVerdikte d{};
            Br_Verdikte_Robustheit(&e, auswahl, &d);
            Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) { Print_Nachweis_Robustheit(fp, 1, auswahl, &e, u); }, wo,
                             false);
            EXPECT_FALSE(d.liste.empty()) << wo;
            if (auswahl == 0) {
                EXPECT_EQ(f.erfuellt, !d.nicht_erfuellt) << wo;
            }
        }
    }
}
