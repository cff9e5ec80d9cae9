// The principal-stress writers (DIN 4227 in service and in the ultimate state, shear force plus
// torsion) print the verdicts made from the result record, each in turn, at the listing levels
// and for passing, failing and not determinable records. Stresses MN/m², stirrups cm²/m.
#include <cmath>
#include <functional>

#include "bridge/listing/br_nwlisten.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/listing/tests/nw_gruppen.h"
#include "bridge/listing/tests/nw_verdikte.h"
#include "bridge/proofs/br_verdikte.h"

namespace {

const int kLevel[] = {0, 1, 2, 3};

// Two rows of the given principal tensile and compressive maxima (row 1 smaller); the limits
// 1.2 in service, 1.4 / 1.4 / 1.8 without shear reinforcement, 11.0 in compression.
struct Schub4227 {
    NwGruppe g{1}, h{2};
    SchubZeile4227 rows[2]{};
    SchubErgebnis4227 e{};
    Schub4227(double zug, double druck, double a_summe)
    {
        for (int i = 0; i < 2; ++i) {
            Label(rows[i], i == 0 ? " max Vz" : " min T ");
            for (int k = 0; k < SCHUB4227_ARTEN; ++k)
                rows[i].max[k].wert = (k < SCHUB4227_BUE_Q ? zug : druck) - i * 0.5;
            rows[i].a_Q = 2.0, rows[i].a_T = 1.0, rows[i].a_summe = a_summe;
        }
        rows[0].source_row = &g.ab, rows[1].source_row = &h.ab;
        e.count = 2, e.rows = rows;
        e.grenze_gebrauch = 1.2;
        e.T3 = e.T3b = 1.4, e.T2 = 1.8, e.T1 = 11.0;
        e.zonengrenze = 2.5, e.min_buegel = 3.0;
    }
};

}  // namespace

using VerdikteHauptzugTest = ListingTest;

TEST_F(VerdikteHauptzugTest, Principal4227WritersPrintTheVerdictsTheyAreHanded)
{
    struct Fall {
        const char* was;
        double zug, druck, a_summe;
        int governing;  // row index of every kind (out of range: the first)
        bool gebrauch, bruch, ohne;
    };
    const Fall faelle[] = {
        {"passes", 1.0, 9.0, 5.0, 0, true, true, false},
        {"tension above the limits, stirrups designed", 1.5, 9.0, 5.0, 0, false, true, false},
        {"stirrups not determinable", 1.5, 9.0, -1.0, 0, false, false, true},
        {"compression fails", 1.0, 12.0, 5.0, 0, true, false, false},
        // In service a value that is no number is not noted: the element run fails its row.
        {"tension no number", std::nan(""), 9.0, 5.0, 0, true, false, true},
        {"governing row out of range", 1.0, 9.0, 5.0, 4, true, true, false},
    };
    for (const Fall& f : faelle) {
        Schub4227 s(f.zug, f.druck, f.a_summe);
        for (int k = 0; k < 3; ++k) s.e.zeile_zug_art[k] = s.e.zeile_druck_art[k] = f.governing;
        s.e.zeile_buegel = f.governing;
        Get_Schubbruch_4227_Buegel(&s.e, &s.e.buegel_Q, &s.e.buegel_T);
        BrVerdikte dg{}, db{};
        Br_Verdikte_Hauptzug_Gebrauch(&s.e, &dg);
        Br_Verdikte_Hauptzug_Bruchzustand(&s.e, &db);
        for (int level : kLevel) {
            const std::string wo = std::string(f.was) + " level " + std::to_string(level);
            Erwarte_Gedruckt(dg, [&](FILE* fp, BrVerdiktFolge* u) { Print_Nachweis_Hauptzug_Gebrauch(fp, level, &s.e, nullptr, u); },
                             "service " + wo, false);
            ASSERT_EQ(3u, dg.liste.size()) << wo;
            EXPECT_EQ(f.gebrauch, !dg.nicht_erfuellt) << wo;
            Erwarte_Gedruckt(db, [&](FILE* fp, BrVerdiktFolge* u) {
                Print_Nachweis_Hauptzug_Bruchzustand(fp, level, &s.e, nullptr, u);
            }, "ultimate " + wo);
            EXPECT_EQ(f.bruch, !db.nicht_erfuellt) << wo;
            EXPECT_EQ(f.ohne, db.ohne_quote) << wo;
        }
    }
    // Without rows the writers say the proof could not be made: no verdict.
    SchubErgebnis4227 leer{};
    BrVerdikte d{};
    Br_Verdikte_Hauptzug_Bruchzustand(&leer, &d);
    EXPECT_TRUE(d.liste.empty());
}

// Shear force plus torsion against f_ctk;0.05 = 2.70: web 1 at 2.10 passes, web 2 at 3.05 fails
// and governs a box with two webs only.
TEST_F(VerdikteHauptzugTest, ShearTorsionWriterPrintsTheVerdictItIsHanded)
{
    HauptzugZeile rows[2]{};
    Label(rows[0], " max Vz"), Label(rows[1], " min T ");
    for (HauptzugZeile& r : rows) {
        r.steg[0].sigma_1 = 2.10, r.steg[1].sigma_1 = 3.05;
        for (int n = 0; n < HAUPTZUG_NIVEAUS; ++n) r.sigma_1[0][n] = r.sigma_1[1][n] = 1.0;
    }
    HauptzugErgebnis e{};
    e.count = 2, e.rows = rows, e.f_ctk005 = 2.7;
    struct Fall {
        const char* was;
        int stege, governing;
        double massgebend;
        bool erfuellt;
    };
    const Fall faelle[] = {
        {"one web", 1, 1, 1.0, true},
        {"box, first web governs", 2, 0, 0.0, true},
        {"box, second web governs", 2, 1, 1.0, false},
        {"governing row out of range", 2, 9, 1.0, false},
    };
    for (const Fall& f : faelle) {
        e.governing = f.governing;
        rows[0].steg_massgebend = rows[1].steg_massgebend = f.massgebend;
        for (int level : kLevel) {
            const std::string wo = std::string(f.was) + " level " + std::to_string(level);
            BrVerdikte d{};
            Br_Verdikte_Hauptzug_QT(&e, f.stege, &d);
            Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) {
                Print_Nachweis_Hauptzug_QT(fp, level, f.stege, &e, 0.0, 1.0, nullptr, u);
            }, wo);
            ASSERT_EQ(1u, d.liste.size()) << wo;
            EXPECT_EQ(f.erfuellt, !d.nicht_erfuellt) << wo;
        }
    }
}
