// Proof listings: the verdicts at their limits, the rows per listing level and the error block
// of a record without rows.
#include <cstring>

#include "bridge/listing/br_nwlisten.h"
#include "bridge/proofs/br_tab9.h"
#include "bridge/proofs/qeltnchw.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/listing/tests/nw_schreiber.h"

namespace {

const char* const kFehler =
    "#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
    " ╬bFehler, der Nachweis konnte nicht geführt werden!╬r\n#END_OF_TEXT\n";

bool Has(const std::string& t, const std::string& what) { return t.find(what) != std::string::npos; }

NachweisZeile Biegezeile(double eta, const void* herkunft)
{
    NachweisZeile r{};
    std::strcpy(r.label, " max My");
    r.eta_biegung = eta;
    r.gelistet = -1;
    r.source_row = herkunft;
    return r;
}

}  // namespace

using NwListenTest = ListingTest;

TEST_F(NwListenTest, RecordsWithoutRowsWriteTheErrorBlock)
{
    SpannungsnachweisErgebnis s{};
    Schreibe_Betonspannungen(out.f, 321, 1, &s, nullptr, 1, 1, 0);
    MindestbewehrungsErgebnis m{};
    ZavCapture c2, c3;
    Schreibe_Mindestbewehrung_FB(c2.f, 1, &m, 0.4);
    Schreibe_Biegung_Situation(c3.f, 1, 0, nullptr, 0, 0.5, 1, 1, 0, 0, nullptr);
    EXPECT_EQ(out.Text(), kFehler);
    EXPECT_EQ(c2.Text(), kFehler);
    EXPECT_EQ(c3.Text(), kFehler);
}

// One table of verdicts at their limits: utilisation, code family, expected verdict. The
// utilisation is compared as printed (two decimals) with 1: 1.0049 prints 1.00 and passes in
// both families, 1.0051 prints 1.01 and fails.
TEST_F(NwListenTest, BendingVerdictTolerances)
{
    struct Fall {
        double eta;
        bool fb;
        bool erfuellt;
    };
    const Fall faelle[] = {{1.0005, false, true}, {1.0049, false, true}, {1.0051, false, false},
                           {1.004, true, true},   {1.0049, true, true},  {1.0051, true, false},
                           {-0.6, true, false}};
    for (const Fall& f : faelle) {
        NachweisZeile rows[1] = {Biegezeile(f.eta, nullptr)};
        ZavCapture c;
        (f.fb ? Schreibe_Biegung_Situation : Schreibe_Bruchsicherheit_4227)(
            c.f, 3, 1, rows, 0, f.eta, 1, 0, 0, 0, nullptr);
        const std::string t = c.Text();
        EXPECT_EQ(Has(t, "nicht erfüllt!"), !f.erfuellt) << f.eta;
        if (f.eta > 0) {
            EXPECT_TRUE(Has(t, f.erfuellt ? " = 1.00  \xF3  1 " : " = 1.01  >  1 ")) << f.eta;
        }
        EXPECT_EQ(rows[0].gelistet, 1);
        if (f.fb) {
            EXPECT_TRUE(Has(t, "Biegung ständige u. vorüberg. Situation ")) << f.eta;
        }
        if (f.eta < 0) {
            EXPECT_TRUE(Has(t, " max My                     Traglast überschritten!\n"));
        }
    }
}

TEST_F(NwListenTest, AdditionalReinforcementAbove0001)
{
    NachweisZeile rows[1] = {Biegezeile(0.8, nullptr)};
    // Positions numbered over both groups: 2 and 5 listed, 0.0001 cm² is not.
    const double zulage[5] = {0.0, 1.25, 0.0001, 0.0, 3.5};
    Schreibe_Bruchsicherheit_4227(out.f, 3, 1, rows, 0, 0.8, 1, 1, 3, 2, zulage);
    const std::string t = out.Text();
    EXPECT_TRUE(Has(t, "\n   2     1.25\n   5     3.50\n#END_OF_TEXT\n"));
    EXPECT_FALSE(Has(t, "\n   3 "));
    EXPECT_TRUE(Has(t, "╬_mit Zulagebewehrung╬r╬b╬u erfüllt"));

    const double wenig[2] = {0.0001, 0.0};
    ZavCapture c;
    Schreibe_Bruchsicherheit_4227(c.f, 3, 1, rows, 0, 0.8, 1, 1, 2, 0, wenig);
    EXPECT_FALSE(Has(c.Text(), "Erforderliche Zulagebewehrung"));
    EXPECT_TRUE(Has(c.Text(), "Biegung erfüllt ╬r\n"));
}

// The option "erforderliche Zulagebewehrung ermitteln" in force is named by both bending writers
// also where no position needs additional steel: a fulfilled proof says none is needed, a failed
// one that none could be found; switched off, the block says nothing of it.
TEST_F(NwListenTest, AdditionalReinforcementOptionIsNamed)
{
    const double keine[2] = {0.0, 0.0};
    for (bool fb : {false, true})
        for (double eta : {0.8, 1.2})
            for (int schalter : {0, 1}) {
                NachweisZeile rows[1] = {Biegezeile(eta, nullptr)};
                ZavCapture c;
                (fb ? Schreibe_Biegung_Situation : Schreibe_Bruchsicherheit_4227)(
                    c.f, 3, 1, rows, 0, eta, 1, schalter, 2, 0, keine);
                const std::string t = c.Text(), wo = std::to_string(fb) + " " + std::to_string(eta) + " " +
                                                     std::to_string(schalter);
                EXPECT_EQ(schalter == 1, Has(t, "Zulagebewehrung")) << wo << "\n" << t;
                if (schalter && eta < 1) {
                    EXPECT_TRUE(Has(t, " Option: erforderliche Zulagebewehrung ermitteln: keine erforderlich\n")) << wo;
                }
                if (schalter && eta > 1) {
                    EXPECT_TRUE(Has(t, "Zulagebewehrung╬r╬b╬u nicht ermittelbar")) << wo;
                }
            }
}

TEST_F(NwListenTest, BendingRowsPerLevel)
{
    AbschnittZustand da = {1, 0}, nicht = {0, 0};
    Abschnitt a{}, b{};
    a.zustand = &da, b.zustand = &nicht;
    a.objekt = &a, b.objekt = &b;
    NachweisZeile rows[3] = {Biegezeile(0.4, &a), Biegezeile(0.7, &a), Biegezeile(0.9, &b)};
    std::strcpy(rows[1].label, " min My");
    auto count = [](const std::string& t, const char* s) {
        int n = 0;
        for (size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) ++n;
        return n;
    };
    ZavCapture l1, l2, l3;
    Schreibe_Bruchsicherheit_4227(l1.f, 1, 3, rows, 2, 0.9, 1, 0, 0, 0, nullptr);
    Schreibe_Bruchsicherheit_4227(l2.f, 2, 3, rows, 2, 0.9, 1, 0, 0, 0, nullptr);
    Schreibe_Bruchsicherheit_4227(l3.f, 3, 3, rows, 2, 0.9, 1, 0, 0, 0, nullptr);
    // Level 1: the two rows with a result; level 2: the largest of each group (0.7 and 0.9);
    // level 3: the governing row 0.9 only.
    EXPECT_EQ(count(l1.Text(), "    0.40\n") + count(l1.Text(), "    0.70\n"), 2);
    EXPECT_EQ(count(l1.Text(), "    0.90\n"), 0);
    EXPECT_EQ(count(l2.Text(), "    0.40\n"), 0);
    EXPECT_EQ(count(l2.Text(), "    0.70\n") + count(l2.Text(), "    0.90\n"), 2);
    EXPECT_EQ(count(l3.Text(), "    0.90\n"), 1);
    EXPECT_EQ(count(l3.Text(), "    0.70\n"), 0);
}

TEST_F(NwListenTest, MinimumReinforcementKcAndVerdict)
{
    struct Fall {
        double k_c, eta;
        int zwang;
        const char* zeile;
        bool erfuellt;
    };
    // DIN FB 102 II-4.4.2.2 and DIN EN 1992-1-1/NA 7.3.2(2) take k by the cause of the
    // restraint (in the member itself, or from outside); the line names the one the record took.
    const Fall faelle[] = {
        {0.1, 1.0, ZWANG_IM_BAUTEIL, "k╬\\c╬r = 0.10 (vorgegeben), k für Zwang aus dem Bauteil selbst\n", true},
        {0.099, 0.5, ZWANG_IM_BAUTEIL, "Biegezwang, k für Zwang aus dem Bauteil selbst\n", true},
        {-1.0, 1.001, ZWANG_IM_BAUTEIL, "Biegezwang, k für Zwang aus dem Bauteil selbst\n", false},
        {-1.0, 0.5, ZWANG_VON_AUSSEN, "Biegezwang, k für Zwang von außen\n", true}};
    for (const Fall& f : faelle) {
        MindestbewehrungsZeile row{};
        MindestbewehrungsErgebnis e{};
        e.count = 1, e.places = 0, e.k_zt = 0.8, e.f_ct_eff = 2.9, e.eta_max = f.eta;
        e.zwang = f.zwang;
        e.rows = &row;
        ZavCapture c;
        Schreibe_Mindestbewehrung_FB(c.f, 3, &e, f.k_c);
        const std::string t = c.Text();
        EXPECT_TRUE(Has(t, std::string(" k╬\\z,t╬r = 0.80 \x88 f╬\\ct,eff╬r = 2.90, ") + f.zeile)) << f.k_c;
        EXPECT_EQ(Has(t, "Rissbreitenbeschränkung nicht erfüllt!"), !f.erfuellt);
        EXPECT_EQ(row.gelistet, 1);
    }
}

TEST_F(NwListenTest, ConcreteStressTable9RowsAndFlanges)
{
    SpannungsnachweisZeile rows[2]{};
    std::strcpy(rows[0].label, " max N ");
    std::strcpy(rows[1].label, " min My");
    AbschnittZustand da = {1, 0};
    Abschnitt a{};
    a.zustand = &da;
    a.objekt = &a;
    rows[0].source_row = rows[1].source_row = &a;
    rows[0].sigma_e_min = -12.0, rows[1].sigma_r_max = 3.61;
    SpannungsnachweisErgebnis e{};
    e.count = 2;
    e.rows = rows;
    e.zeile[ETA_E_MIN] = 0, e.zeile[ETA_R_MIN] = 0;
    e.zeile[ETA_R_MAX] = 1, e.zeile[ETA_E_MAX] = 1, e.zeile[ETA_M_MAX] = 1;
    e.eta[ETA_E_MIN] = 0.8;   // |-12.00| <= 15.0
    e.eta[ETA_R_MAX] = 1.003;  // 3.61 > 3.6
    Spanngliedzusammenfassung sp{};
    sp.rand = 2, sp.y_s = 50.0, sp.z_s = 180.0;
    Schreibe_Betonspannungen(out.f, 324, 1, &e, &sp, 2, 0, QUERSCHNITT_PLATTENBALKEN);
    const std::string t = out.Text();
    EXPECT_TRUE(Has(t, " y╬\\s╬r = 50.0 cm,  z╬\\s╬r = 180.0 cm  \x88╬u vorgedrückte Zugzone unten ╬r\n"));
    // Row 0 governs sigma_e,min and sigma_r,min: two bold markers; row 1 governs sigma_e,max
    // and sigma_r,max.
    EXPECT_TRUE(Has(t, " max N    +0.00   +0.00   +0.00   +0.00╬b  -12.00╬r   +0.00╬r"));
    EXPECT_TRUE(Has(t, "Nachweis der Eckdruckspannung erfüllt ╬r\n"));
    EXPECT_TRUE(Has(t, "(Tab. 9, Zeile 40) ╬u Nachweis der Randzugspannung nicht erfüllt!"));
    EXPECT_TRUE(Has(t, "(Tab. 9, Zeile 39)  Nachweis der mittigen Zugspannung erfüllt"));
    // A T-beam with the tension zone at the bottom: the flange line of row 3 only.
    EXPECT_FALSE(Has(t, "Zeile  7)"));
    EXPECT_TRUE(Has(t, "Zeile  3)  Nachweis der Druckspannung am Gurt erfüllt"));
    // Centric compression against the centric row of the rows 2-4 group: row 1, column 2 10.0.
    EXPECT_TRUE(Has(t, "  10.0 \x88 (Tab. 9, Zeile  1)  Nachweis der mittigen Druckspannung erfüllt"));
    EXPECT_FALSE(Has(t, "Zeile  5)"));

    ZavCapture rechteck;
    Schreibe_Betonspannungen(rechteck.f, 321, 2, &e, &sp, 2, 1, QUERSCHNITT_RECHTECK);
    EXPECT_FALSE(Has(rechteck.Text(), "am Gurt"));
    EXPECT_TRUE(Has(rechteck.Text(), "Zeile 28)"));
    EXPECT_FALSE(Has(rechteck.Text(), "+0.00"));  // level 2 lists headings only
}

TEST_F(NwListenTest, Table9ValuesAndRange)
{
    // Values of the table in MN/m²: edge compression row 2, the tension rows 30-32 and 37, the
    // last row.
    struct Fall {
        int row, column;
        double wert;
    };
    const Fall faelle[] = {{1, 1, 8.0}, {2, 3, 17.0}, {8, 4, 22.0}, {27, 2, 0.0}, {30, 1, 0.6},
                           {32, 4, 3.0}, {37, 2, 2.8}, {44, 4, 3.2}};
    for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(Get_Zul_Spannung_Tab9(f.row, f.column), f.wert);
    ProofDir dir;  // the message log of the error goes to a scratch folder
    EXPECT_EXIT(Get_Zul_Spannung_Tab9(45, 1), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(Get_Zul_Spannung_Tab9(1, 0), testing::ExitedWithCode(0), "");
}
