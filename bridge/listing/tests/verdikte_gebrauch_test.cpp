// The serviceability writers (decompression, crack proofs, permissible concrete, reinforcing and
// tendon stresses) print the verdicts made from the result record, each in turn, at the listing
// levels and for passing, failing and not determinable records.
// Stresses MN/m², areas cm², crack widths mm.
#include "bridge/listing/br_nwlisten.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/listing/tests/nw_gruppen.h"
#include "bridge/listing/tests/nw_verdikte.h"
#include "bridge/proofs/br_verdikte.h"
#include "nachweise/proof_editor/nchw_codes.h"

namespace {

const int kLevel[] = {0, 1, 2, 3};

}  // namespace

using VerdikteGebrauchTest = ListingTest;

// The edge stays compressed (limit 0): -0.50 passes, +0.30 fails; a construction stage (371 with
// its flag) compares tension with 0.85 f_ctk;0.05 = 2.10: 1.50 passes, 2.50 fails; code 571 in
// situation 3 compares against the grade table, an unknown situation against 0.
TEST_F(VerdikteGebrauchTest, DecompressionWriterPrintsTheVerdictItIsHanded)
{
    NwGruppe g(1), h(2);
    DekompressionsZeile rows[2]{};
    Label(rows[0], " max My"), Label(rows[1], " min My");
    rows[0].source_row = &g.ab, rows[1].source_row = &h.ab;
    DekompressionsErgebnis e{};
    e.count = 2, e.rows = rows, e.sigma_zul = 2.1;
    struct Fall {
        const char* was;
        int bauzustand, situation, governing;
        double sigma;
        bool erfuellt;
    };
    const Fall faelle[] = {
        {"compressed", 0, 0, 1, -0.5, true},
        {"decompressed", 0, 0, 0, 0.3, false},
        {"stage passes", 1, 0, 1, 1.5, true},
        {"stage fails", 1, 0, 1, 2.5, false},
        {"grade table", NWCODE_EC_DEKOMPRESSION_I, 3, 0, 2.5, false},
        {"unknown situation", NWCODE_EC_DEKOMPRESSION_I, 9, 7, -0.5, true},
    };
    for (const Fall& f : faelle) {
        e.bauzustand = f.bauzustand, e.situation = f.situation, e.governing = f.governing;
        rows[0].sigma_max = rows[1].sigma_max = f.sigma;
        for (int level : kLevel) {
            const std::string wo = std::string(f.was) + " level " + std::to_string(level);
            BrVerdikte d{};
            Br_Verdikte_Dekompression(&e, &d);
            Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) {
                Print_Nachweis_Dekompression(fp, level, &e, nullptr, nullptr, u);
            }, wo);
            ASSERT_EQ(1u, d.liste.size()) << wo;
            EXPECT_EQ(f.erfuellt, !d.nicht_erfuellt) << wo;
        }
    }
}

// Minimum reinforcement after DIN 4227: a zone with A_ct = 100 cm² needs rho_erf A_ct against
// rho_s A_ct: 0.30 against 0.25 fails, 0.20 passes; a zone compressed at its edge (-1.5) needs
// none; without zones the record's value decides.
TEST_F(VerdikteGebrauchTest, CrackProof4227WriterPrintsTheVerdictsItIsHanded)
{
    NwGruppe g(3), h(4);
    RissnachweisZeile4227 rows[2]{};
    rows[0].source_row = &g.ab, rows[1].source_row = &h.ab;
    RissnachweisErgebnis4227 e{};
    e.count = 2, e.rows = rows;
    struct Fall {
        const char* was;
        int zones;
        double sigma, rho_erf, wert;
        bool erfuellt;
    };
    const Fall faelle[] = {
        {"passes", 2, 1.0, 0.002, 0.8, true},
        {"fails", 2, 1.0, 0.003, 1.2, false},
        {"compressed edge", 2, -1.5, 0.003, 0.0, true},
        {"no zones", 0, 1.0, 0.003, 1.2, false},
    };
    for (const Fall& f : faelle) {
        e.zones = f.zones, e.wert = f.wert;
        for (RissnachweisZeile4227& r : rows)
            for (RissZone4227& z : r.orte) z.sigma_rand = f.sigma, z.A_ct = 100.0, z.rho_erf = f.rho_erf, z.rho_s = 0.0025;
        for (int level : kLevel) {
            const std::string wo = std::string(f.was) + " level " + std::to_string(level);
            BrVerdikte d{};
            Br_Verdikte_Mindestbewehrung_4227(&e, &d);
            Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) { Print_Nachweis_Mindestbewehrung_4227(fp, level, &e, u); },
                             wo, false);
            EXPECT_EQ(f.erfuellt, !d.nicht_erfuellt) << wo;
        }
    }
}

// Crack width against 0.20 mm: 0.15 passes, 0.25 fails; a row whose first place has a negative
// utilisation is beyond the load capacity, as is a record with a negative maximum.
TEST_F(VerdikteGebrauchTest, CrackWidthWriterPrintsTheVerdictsItIsHanded)
{
    NwGruppe g(5), h(6);
    RissbreitenZeile rows[2]{};
    Label(rows[0], " max My"), Label(rows[1], " min My");
    rows[0].source_row = &g.ab, rows[1].source_row = &h.ab;
    RissbreitenErgebnis e{};
    e.count = 2, e.rows = rows, e.w_zul = 0.2;
    struct Fall {
        const char* was;
        int places;
        double w_k, eta0, eta_max;
        bool erfuellt, ohne;
    };
    const Fall faelle[] = {
        {"passes", 2, 0.15, 0.75, 0.75, true, false},
        {"fails", 2, 0.25, 1.25, 1.25, false, false},
        {"row beyond the load capacity", 2, 0.15, -1.0, 0.75, false, true},
        {"record beyond the load capacity", 2, 0.15, 0.75, -1.0, false, true},
        {"no places", 0, 0.15, 0.75, 1.1, false, false},
    };
    for (const Fall& f : faelle) {
        e.places = f.places, e.eta_max = f.eta_max;
        for (RissbreitenZeile& r : rows)
            for (Rissbreitenort& o : r.orte) o.w_k = f.w_k, o.eta = 0.5;
        rows[1].orte[0].eta = f.eta0;
        for (int level : kLevel) {
            const std::string wo = std::string(f.was) + " level " + std::to_string(level);
            BrVerdikte d{};
            Br_Verdikte_Rissbreite(&e, &d);
            Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) { Print_Nachweis_Rissbreite(fp, level, &e, u); }, wo,
                             false);
            EXPECT_EQ(f.erfuellt, !d.nicht_erfuellt) << wo;
            EXPECT_EQ(f.ohne, d.ohne_quote) << wo;
        }
    }
}

// Permissible stresses: concrete -10.0 against -15.0 passes, -20.0 fails; reinforcement 300 against
// 400 passes, 450 fails, and is judged only in the rare combination (361 with its state row,
// 561) and where a row entered it; a row with a concrete utilisation below -0.1 is beyond the
// load capacity.
TEST_F(VerdikteGebrauchTest, PermissibleStressWriterPrintsTheVerdictsItIsHanded)
{
    NwGruppe g(7), h(8);
    SpannungsnachweisZeile2 rows[2]{};
    Label(rows[0], " max My"), Label(rows[1], " min My");
    rows[0].source_row = &g.ab, rows[1].source_row = &h.ab;
    rows[0].lage_s = rows[1].lage_s = 1;
    SpannungsberechnungErgebnis e{};
    e.count = 2, e.rows = rows, e.sigma_c_zul = 15.0, e.sigma_s_zul = 400.0, e.zeile_c = 1, e.zeile_s = 0;
    RandspannungsErgebnis r{};
    r.state = 1;
    struct Fall {
        const char* was;
        double beton, stahl, eta_c;
        uint32_t leer;
        bool erfuellt;
    };
    const Fall faelle[] = {
        {"passes", -10.0, 300.0, 0.67, 0u, true},
        {"concrete fails", -20.0, 300.0, 1.33, 0u, false},
        {"steel fails", -10.0, 450.0, 0.67, 0u, false},
        {"no steel row", -10.0, 450.0, 0.67, SPANNUNG_LEER_STAHL, true},
        {"beyond the load capacity", -10.0, 300.0, -1.0, 0u, false},
    };
    const int codes[] = {NWCODE_FB_SPANNUNGEN_BAU, NWCODE_FB_SPANNUNGEN_SELTEN, NWCODE_FB_SPANNUNGEN_QUASI,
                         NWCODE_EC_SPANNUNGEN_SELTEN, NWCODE_EC_SPANNUNGEN_QUASI};
    for (const Fall& f : faelle) {
        e.sigma_c_min = f.beton, e.sigma_s_betrag = f.stahl, e.leer = f.leer;
        rows[1].eta_c = f.eta_c;
        for (int code : codes)
            for (int level : kLevel) {
                const std::string wo = std::string(f.was) + " code " + std::to_string(code) + " level " + std::to_string(level);
                BrVerdikte d{};
                Br_Verdikte_Zul_Spannungen(&e, code, true, &d);
                Br_Verdikte_Zustand(&r, false, &d);
                Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) {
                    Print_Nachweis_Zul_Spannungen(fp, code, 28.0, level, &e, &r, nullptr, nullptr, u);
                }, wo);
                const bool stahl = code == NWCODE_FB_SPANNUNGEN_SELTEN || code == NWCODE_EC_SPANNUNGEN_SELTEN;
                EXPECT_EQ(f.erfuellt || (!stahl && f.stahl > 400.0 && f.eta_c > 0.0), !d.nicht_erfuellt) << wo;
            }
    }
}

// Tendon stress of the governing row and layer: 1000 against 1100 passes, 1200 fails; a tendon
// utilisation below -0.5 is beyond the load capacity; an invalid layer compares 0 with 0.
TEST_F(VerdikteGebrauchTest, TendonStressWriterPrintsTheVerdictItIsHanded)
{
    NwGruppe g(9), h(10);
    SpannungsnachweisZeile2 rows[2]{};
    Label(rows[0], " max My"), Label(rows[1], " min My");
    rows[0].source_row = &g.ab, rows[1].source_row = &h.ab;
    SpannungsberechnungErgebnis e{};
    e.count = 2, e.rows = rows, e.zeile_p = 1;
    e.sigma_p0[0] = e.sigma_p0[1] = 900.0, e.sigma_p_zul[0] = e.sigma_p_zul[1] = 1100.0;
    RandspannungsErgebnis r{};
    Spanngliedzusammenfassung sp{};
    sp.anzahl = 2;
    struct Fall {
        const char* was;
        double sigma, eta_p;
        int lage;
        bool erfuellt;
    };
    const Fall faelle[] = {
        {"passes", 1000.0, 0.91, 1, true},
        {"fails", 1200.0, 1.09, 1, false},
        {"beyond the load capacity", 1000.0, -1.0, 1, false},
        {"invalid layer", 1200.0, 1.09, -1, true},
    };
    for (const Fall& f : faelle) {
        for (SpannungsnachweisZeile2& z : rows) z.sigma_p[0] = z.sigma_p[1] = f.sigma, z.lage_p = f.lage;
        rows[1].eta_p = f.eta_p;
        for (int level : kLevel) {
            const std::string wo = std::string(f.was) + " level " + std::to_string(level);
            BrVerdikte d{};
            Br_Verdikte_Spannstahlspannungen(&e, &d);
            Br_Verdikte_Zustand(&r, false, &d);
            Erwarte_Gedruckt(d, [&](FILE* fp, BrVerdiktFolge* u) {
                Print_Nachweis_Spannstahlspannungen(fp, level, &e, &r, &sp, u);
            }, wo);
            ASSERT_EQ(1u, d.liste.size()) << wo;
            EXPECT_EQ(f.erfuellt, !d.nicht_erfuellt) << wo;
        }
    }
}
