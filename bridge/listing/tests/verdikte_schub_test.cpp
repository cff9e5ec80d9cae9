// The shear and torsion writer prints the verdicts made from the result record, each in turn,
// per web, at the listing levels and for passing, failing and not made records. Forces kN, moments kNm.
#include <cmath>

#include "bridge/listing/br_nwlisten.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/listing/tests/nw_gruppen.h"
#include "bridge/listing/tests/nw_verdikte.h"
#include "bridge/proofs/br_verdikte.h"
#include "nachweise/proof_editor/nchw_codes.h"

using VerdikteSchubTest = ListingTest;

// Row 0 carries V_red 900 against its V_Rd,max 2000, row 1 300 against 800: the largest force
// against the least resistance (900 > 800) fails as a summary, but each row holds, and the row of
// the largest ratio (900 / 2000 = 0.45) is judged; with row 0 at 1900 against 2000 and row 1 at
// 850 against 800 (ratio 1.06) the shear fails. Torsion 100 against 400 passes, 450 fails; the
// interaction 0.60 passes, 1.12 fails; records no row entered make no verdict.
TEST_F(VerdikteSchubTest, ShearAndTorsionWriterPrintsTheVerdictsItIsHanded)
{
    NwGruppe g(1), h(2);
    SchubnachweisZeile rows[2]{};
    Label(rows[0], " max Vz"), Label(rows[1], " min T ");
    rows[0].source_row = &g.ab, rows[1].source_row = &h.ab;
    SchubnachweisErgebnis e{};
    e.count = 2, e.rows = rows, e.kind = 1;
    struct Fall {
        const char* was;
        double v0, v1, t, interaction;
        uint32_t leer;
        bool erfuellt;
    };
    const Fall faelle[] = {
        {"passes", 500.0, 300.0, 100.0, 0.6, 0u, true},
        {"each row holds", 900.0, 300.0, 100.0, 0.6, 0u, true},
        {"shear fails", 1900.0, 850.0, 100.0, 0.0, 0u, false},
        {"torsion fails", 500.0, 300.0, 450.0, 0.6, 0u, false},
        {"interaction fails", 500.0, 300.0, 100.0, 1.12, 0u, false},
        {"no records", 1900.0, 850.0, 450.0, 0.0, SCHUB_LEER_ALLE, true},
    };
    for (const Fall& f : faelle) {
        rows[0].V_red = f.v0, rows[1].V_red = f.v1;
        for (SchubnachweisZeile& r : rows) r.T = f.t, r.T_Rd_max = 400.0;
        rows[0].V_Rd_max[0] = rows[0].V_Rd_max[1] = 2000.0;
        rows[1].V_Rd_max[0] = rows[1].V_Rd_max[1] = 800.0;
        e.max_ved[0] = e.max_ved[1] = std::fmax(f.v0, f.v1);
        e.min_vrdmax[0] = e.min_vrdmax[1] = 800.0;
        e.max_t = f.t, e.min_trdmax = 400.0, e.max_interaction = f.interaction, e.leer = f.leer;
        for (int code : {NWCODE_FB_QUERKRAFT_STAENDIG, NWCODE_EC_QUERKRAFT_STAENDIG})
            for (int stege : {1, 2, 3})
                for (int level : {0, 1, 3}) {
                    const std::string wo = std::string(f.was) + " code " + std::to_string(code) + " webs " +
                                           std::to_string(stege) + " level " + std::to_string(level);
                    BrVerdikte d{};
                    Br_Verdikte_Querkraft_Torsion(&e, stege, code, &d);
                    Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) {
                        Print_Nachweis_Querkraft_Torsion(fp, level, &e, stege, nullptr, code, u);
                    }, wo);
                    EXPECT_EQ(f.leer == 0u, !d.liste.empty()) << wo;
                    // Two webs halve each web's share of the shear force (850 / 2 < 800).
                    const bool halbiert = stege > 1 && std::string(f.was) == "shear fails";
                    EXPECT_EQ(f.erfuellt || halbiert, !d.nicht_erfuellt) << wo;
                }
    }
}
