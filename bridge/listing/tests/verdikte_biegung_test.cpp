// The concrete-stress, bending and minimum-reinforcement writers print the verdicts made from the
// result record, each in turn, at the listing levels and for passing, failing and not
// determinable records.
#include <cmath>

#include "bridge/listing/br_nwlisten.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/listing/tests/nw_gruppen.h"
#include "bridge/listing/tests/nw_verdikte.h"
#include "bridge/proofs/br_verdikte.h"

using VerdikteBiegungTest = ListingTest;

// DIN 4227-1 Table 9 (full prestress, column 2): -4 MN/m² at every compressive check passes,
// -40 MN/m² exceeds every permissible compression (at most 22 MN/m²), no tension passes and
// +10 MN/m² exceeds every permissible tension; a least stress of +0.5 MN/m² is no compression
// and makes no verdict. Every section type and tendon side, both code rows.
TEST_F(VerdikteBiegungTest, ConcreteStressWriterPrintsTheVerdictsItIsHanded)
{
    NwGruppe g(3), h(4);
    SpannungsnachweisZeile rows[2]{};
    rows[0].source_row = &g.ab, rows[1].source_row = &h.ab;
    SpannungsnachweisErgebnis e{};
    e.count = 2, e.rows = rows;
    struct Fall {
        const char* was;
        double druck, zug;
        int zeile;
        bool erfuellt;
    };
    const Fall faelle[] = {
        {"passes", -4.0, 0.0, 0, true},
        {"compression fails", -40.0, 0.0, 1, false},
        {"tension fails", 0.5, 10.0, 1, false},
        {"no governing row", -4.0, 0.0, -1, true},
    };
    for (const Fall& f : faelle) {
        for (SpannungsnachweisZeile& r : rows) {
            r.sigma_e_min = r.sigma_r_min = r.sigma_vr = r.sigma_ve = r.sigma_vG = r.sigma_G_min = f.druck;
            r.sigma_m = f.druck < 0.0 ? f.druck : f.zug;
            r.sigma_r_max = r.sigma_e_max = f.zug;
        }
        for (int k = 0; k < ETA_ANZAHL; ++k) e.zeile[k] = f.zeile;
        for (int typ : {QUERSCHNITT_RECHTECK, QUERSCHNITT_PLATTENBALKEN, QUERSCHNITT_DOPPELT})
            for (int rand : {0, 2, 7})
                for (int code : {321, 324}) {
                    Spanngliedzusammenfassung sp{};
                    sp.rand = rand;
                    const std::string wo = std::string(f.was) + " typ " + std::to_string(typ) + " rand " +
                                           std::to_string(rand) + " code " + std::to_string(code);
                    BrVerdikte d{};
                    Br_Verdikte_Betonspannungen(&e, code, &sp, 2, 1, typ, &d);
                    Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) {
                        Print_Nachweis_Betonspannungen(fp, code, 1, &e, &sp, 2, 1, typ, u);
                    }, wo);
                    EXPECT_GE(d.liste.size(), 3u) << wo;
                    EXPECT_EQ(f.erfuellt, !d.nicht_erfuellt) << wo;
                }
    }
    // Without rows the writer says the proof could not be made: no verdict.
    SpannungsnachweisErgebnis leer{};
    BrVerdikte d{};
    Br_Verdikte_Betonspannungen(&leer, 321, nullptr, 2, 1, 0, &d);
    EXPECT_TRUE(d.liste.empty());
}

// Bending: 0.93 passes, 1.004 prints 1.00 and passes, 1.12 fails; a row beyond the load
// capacity (utilisation -1) and an element maximum below -0.5 after DIN FB 102 fail without a
// ratio; a governing index out of range takes the largest row.
TEST_F(VerdikteBiegungTest, BendingWriterPrintsTheVerdictItIsHanded)
{
    NwGruppe g(1), h(2);
    NachweisZeile rows[2]{};
    Label(rows[0], " max My"), Label(rows[1], " min My");
    rows[0].source_row = &g.ab, rows[1].source_row = &h.ab;
    struct Fall {
        const char* was;
        double eta0, eta1, eta_max;
        int index;
        bool erfuellt, ohne;
    };
    const Fall faelle[] = {
        {"passes", 0.93, 0.5, 0.93, 0, true, false},
        {"rounds to the limit", 0.5, 1.004, 1.004, 1, true, false},
        {"fails", 1.12, 0.5, 1.12, 0, false, false},
        {"index out of range", 0.5, 1.12, 1.12, 5, false, false},
        {"beyond the load capacity", 0.5, -1.0, -1.0, 1, false, true},
        {"element maximum", 0.5, 0.7, -1.0, 1, true, false},
    };
    for (const Fall& f : faelle) {
        rows[0].eta_biegung = f.eta0, rows[1].eta_biegung = f.eta1;
        for (bool fb : {false, true})
            for (int level : {0, 1, 2, 3}) {
                const std::string wo = std::string(f.was) + (fb ? " FB" : " 4227") + " level " + std::to_string(level);
                BrVerdikte d{};
                Br_Verdikte_Biegung(2, rows, f.index, f.eta_max, fb, &d);
                Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) {
                    (fb ? Print_Nachweis_Biegung_Situation : Print_Nachweis_Bruchsicherheit_4227)(
                        fp, level, 2, rows, f.index, f.eta_max, 1, 0, 0, 0, nullptr, u);
                }, wo);
                ASSERT_EQ(1u, d.liste.size()) << wo;
                // The element maximum below -0.5 counts only after DIN FB 102.
                const bool ohne = f.ohne || (fb && f.eta_max < -0.5);
                EXPECT_EQ(ohne, d.ohne_quote) << wo;
                EXPECT_EQ(f.erfuellt && !ohne, !d.nicht_erfuellt) << wo;
            }
    }
}

// The x/d option (limit 0.45, DIN EN 1992-1-1/NA 5.4 (NA.5)): x/d = 0.40 passes with the ratio
// 0.40 / 0.45 = 0.889, 0.46 fails with 0.46 / 0.45 = 1.022; the line names x/d, not M_Ed/M_Rd.
// Without the option (limit 0) nothing is printed or noted; beyond the load capacity there is no
// x/d to judge.
TEST_F(VerdikteBiegungTest, RelativeCompressionDepthWriterPrintsTheVerdictItIsHanded)
{
    NwGruppe g(1), h(2);
    NachweisZeile rows[2]{};
    Label(rows[0], " max My"), Label(rows[1], " min My");
    rows[0].source_row = &g.ab, rows[1].source_row = &h.ab;
    rows[0].eta_biegung = 0.77, rows[1].eta_biegung = 0.5;
    const struct {
        double x_d, grenze, eta_max;
        const char* zeile;
        double quote;
    } faelle[] = {
        {0.40, 0.45, 0.77, "x/d = 0.40  \xF3  0.45", 0.40 / 0.45},
        {0.46, 0.45, 0.77, "x/d = 0.46  >  0.45", 0.46 / 0.45},
        {0.30, 0.35, 0.77, "x/d = 0.30  \xF3  0.35", 0.30 / 0.35},
        {0.40, 0.0, 0.77, nullptr, 0.0},
        {0.40, 0.45, -1.0, nullptr, 0.0},
    };
    for (const auto& f : faelle) {
        rows[0].x_d = f.x_d, rows[1].x_d = 0.1;
        const std::string wo = std::to_string(f.x_d) + " / " + std::to_string(f.grenze) + " / " + std::to_string(f.eta_max);
        BrVerdikte d{};
        Br_Verdikte_Biegung_x_d(2, rows, 0, f.grenze, f.eta_max, &d);
        const NwSchreiber schreibe = [&](FILE* fp, BrVerdiktFolge* u) { Print_Nachweis_Biegung_x_d(fp, f.grenze, 0, u); };
        const std::string t = Geschrieben(d, schreibe);
        if (!f.zeile) {
            EXPECT_TRUE(d.liste.empty()) << wo;
            EXPECT_EQ(f.grenze > 0.0, t.find("Option: Dehnungsverh") != std::string::npos) << wo;
            continue;
        }
        Erwarte_Gedruckt(d, schreibe, wo);
        ASSERT_EQ(1u, d.liste.size()) << wo;
        EXPECT_NEAR(f.quote, d.quote, 1e-9) << wo;
        EXPECT_EQ(f.quote > 1.0, d.nicht_erfuellt) << wo;
        EXPECT_NE(t.find(f.zeile), std::string::npos) << wo << t;
        EXPECT_EQ(t.find("M╬\\Ed"), std::string::npos) << wo;
    }
}

// Minimum reinforcement: a place in compression at its edge (-1.5 MN/m²) needs none; a place in
// tension needs 23.98 cm² against 21.43 (fails) or 12.0 against 21.43 (passes); a record without
// places is judged on its utilisation.
TEST_F(VerdikteBiegungTest, MinimumReinforcementWriterPrintsTheVerdictsItIsHanded)
{
    NwGruppe g(5), h(6);
    MindestbewehrungsZeile rows[2]{};
    rows[0].source_row = &g.ab, rows[1].source_row = &h.ab;
    MindestbewehrungsErgebnis e{};
    e.count = 2, e.rows = rows;
    struct Fall {
        const char* was;
        int places;
        double sigma, erf, eta_max;
        bool erfuellt;
    };
    const Fall faelle[] = {
        {"compressed edge", 2, -1.5, 23.98, 0.0, true},
        {"passes", 2, 1.0, 12.0, 0.56, true},
        {"fails", 2, 1.0, 23.98, 1.119, false},
        {"no places, fails", 0, 1.0, 23.98, 1.2, false},
        {"no places, passes", 0, 1.0, 23.98, 0.8, true},
    };
    for (const Fall& f : faelle) {
        e.places = f.places, e.eta_max = f.eta_max;
        for (MindestbewehrungsZeile& r : rows)
            for (Bewehrungsort& o : r.orte) o.sigma_rand = f.sigma, o.A_s_min = f.erf, o.A_s_vorh = 21.43;
        rows[1].orte[1].A_s_min = 5.0;
        for (int level : {0, 1, 2, 3}) {
            const std::string wo = std::string(f.was) + " level " + std::to_string(level);
            BrVerdikte d{};
            Br_Verdikte_Mindestbewehrung_FB(&e, &d);
            Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) { Print_Nachweis_Mindestbewehrung_FB(fp, level, &e, 0.4, u); },
                             wo, false);
            EXPECT_EQ(f.erfuellt, !d.nicht_erfuellt) << wo;
        }
    }
}
