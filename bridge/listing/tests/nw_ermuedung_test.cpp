// Fatigue and robustness listings. Stage 1 with f_cd,fat = 9 MN/m² and alpha_c = 0.75
// (alpha_c f = 6.75): corner 0 least / most compressive -8.0 / -8.1 gives r_c = 8.1 / 9 = 0.90
// and 0.45 x 8 / 9 = 0.40 (L_c = 0.9), both at their limit; corner 1 -2.0 / -9.0 gives r_c = 1.0
// > L_c = 0.5 + 0.45 x 2 / 9 = 0.60. Strut -2.7 / -4.05: r_V = 4.05 / 6.75 = 0.60,
// L_V = 0.5 + 0.45 x 2.7 / 6.75 = 0.68.
#include <cstdio>
#include <vector>

#include "bridge/listing/br_nwlisten.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/listing/tests/nw_schreiber.h"
#include "bridge/listing/tests/nw_gruppen.h"

namespace {

}  // namespace

using NwErmuedungTest = ListingTest;

TEST_F(NwErmuedungTest, Stage1CornerRowsAtTheirLimits)
{
    Ermuedung f;
    Schreibe_Ermuedung_1(out.f, 1, &f.e, &f.r, &f.b, &f.sp, QUERSCHNITT_RECHTECK);
    const std::string t = out.Text();
    EXPECT_TRUE(Has(t, " Ermüdungsnachweis Stufe 1 mit \xBA╬\\c╬r = 0.75 und ╗╬\\cc╬r (28) = 1.00╬r \x88 f╬\\cd,fat╬r = 9.00 MN/m╬/2╬r\n"));
    // Corner 0 at both limits with <=; corner 1 exceeded and underlined; corner 2 plain again.
    EXPECT_TRUE(Has(t, " ╬{╬R0xf00} ╬bExtremierung 9╬r\n"
                       "  oben  links       8.00    8.10    0.90   \xF3    0.90 \xF3 0,9     -2.70   -4.05     0.60   \xF3    0.68 \xF3 0,9\n"
                       "  oben  rechts      2.00    9.00╬u    1.00   >    0.60 \xF3 0,9     -2.70   -4.05╬u     0.60   \xF3    0.68 \xF3 0,9╬r\n"
                       "  unten rechts      1.00    4.50    0.50   \xF3    0.55 \xF3 0,9"));
    EXPECT_TRUE(Has(t, " ╬bu ╬\\c ,max╬r╬b = 1.00 \xF3 1.0  \x88  ╬u Nachweis der Betonermüdung unter Druckbeanspruchung erfüllt ╬r\n"));
    EXPECT_TRUE(Has(t, " ╬bu ╬\\cV,max╬r╬b = 1.01 > 1.0  \x88  ╬u Nachweis der Betonermüdung unter Querkraftbeanspruchung nicht erfüllt!╬r\n"));
    // Steel tables: position 1; the tendon layer with a range equal to its permissible range.
    EXPECT_TRUE(Has(t, "#SETYPOS\n4 0"));
    EXPECT_TRUE(Has(t, "    1   1.00   10.00  1.00  110.00  100.00 \xF3 152"));
    EXPECT_TRUE(Has(t, "    1     55.00 \xF3     55\n"));
    EXPECT_TRUE(Has(t, "Nachweis der Betonstahlermüdung erfüllt"));
    EXPECT_TRUE(Has(t, "Nachweis der Spannstahlermüdung erfüllt"));
    EXPECT_EQ(t.substr(t.size() - 13), "#END_OF_TEXT\n");

    // The ring names its points; without tendon layers no tendon table and no tendon verdict.
    f.sp.anzahl = 0;
    ZavCapture ring;
    Schreibe_Ermuedung_1(ring.f, 2, &f.e, &f.r, &f.b, &f.sp, QUERSCHNITT_KREISRING);
    const std::string s = ring.Text();
    for (const char* n : {"  oben          ", "  rechts        ", "  unten         ", "  links         "})
        EXPECT_TRUE(Has(s, n)) << n;
    EXPECT_FALSE(Has(s, "   Lage "));
    EXPECT_FALSE(Has(s, "Spannstahlermüdung"));
}

// A ring's steel table has one row per reinforcement ring, its layer number and the node of its
// largest range (outer ring at the even, inner ring at the odd places): the outer ring's largest
// range 80 at node 3 (place 4), the inner ring's 160 > 152 at node 2 (place 3), underlined as
// failing. The table used to read the nodes as layers' start and end points.
TEST_F(NwErmuedungTest, RingRowsNameTheRingAndItsNode)
{
    Ermuedung f;
    std::vector<double> range(64, 0.0), minimum(64, 10.0), maximum(64, 10.0), eins(64, 1.0);
    range[4] = 80.0, maximum[4] = 90.0;
    range[3] = 160.0, maximum[3] = 170.0;
    f.e.s_range = range.data(), f.e.s_min = minimum.data(), f.e.s_max = maximum.data();
    f.e.s_bond_min = f.e.s_bond_max = eins.data();
    f.e.ringe = 2, f.e.punkte = 64;
    NachweisBewehrungslage lagen[2] = {};
    lagen[0].flaeche[0] = 20.0, lagen[1].flaeche[0] = 10.0;
    f.b.anzahl[0] = 2, f.b.lagen = lagen;
    f.sp.anzahl = 0;
    Schreibe_Ermuedung_2(out.f, 1, &f.e, &f.r, &f.b, &f.sp, QUERSCHNITT_KREISRING);
    const std::string t = out.Text();
    EXPECT_TRUE(Has(t, "    1   1.00   10.00  1.00   90.00   80.00 \xF3 152   Knoten 3\n")) << t;
    EXPECT_TRUE(Has(t, "    2   1.00   10.00  1.00  170.00  160.00 > 152   Knoten 2╬r\n")) << t;
    EXPECT_FALSE(Has(t, "    3 "));
}

// EN 1992-1-1 6.8.7(2), (6.77): the bound 0.5 + 0.45 sigma_c,min / f_cd,fat is capped at 0.9.
// Corner 3 steady at -8.1: bound 0.5 + 0.45 x 0.9 = 0.905, listed capped as 0.90; r_c = 0.90
// meets it, so the row is not underlined as if the cap had failed.
TEST_F(NwErmuedungTest, Stage1CappedBoundIsNoFailure)
{
    Ermuedung f;
    f.e.c_max[3] = -8.1;
    Schreibe_Ermuedung_1(out.f, 1, &f.e, &f.r, &f.b, &f.sp, QUERSCHNITT_RECHTECK);
    EXPECT_TRUE(Has(out.Text(), "  unten links       8.10    8.10    0.90   \xF3    0.90 \xF3 0,9     -2.70   -4.05     0.60   \xF3    0.68 \xF3 0,9\n"))
        << out.Text();
}

// The compact row: relation 5 compares the range with the permissible range it prints (152),
// so 100 passes and 160 fails.
TEST_F(NwErmuedungTest, Stage1CompactRowAndLevels)
{
    for (double ds : {100.0, 160.0}) {
        Ermuedung f;
        f.range[0] = ds;
        ZavCapture c;
        Schreibe_Ermuedung_1(c.f, 3, &f.e, &f.r, &f.b, &f.sp, QUERSCHNITT_RECHTECK);
        const std::string t = c.Text();
        if (ds == 100.0) {
            EXPECT_TRUE(Has(t, "╬r\n    8.00    8.10    0.90   \xF3    0.90 \xF3 0,9     -2.70   -4.05     0.60   \xF3    0.68 \xF3 0,9   100.00 \xF3 152     55.00\n"));
        } else {
            EXPECT_TRUE(Has(t, "    8.00    8.10╬u    0.90   \xF3    0.90 \xF3 0,9     -2.70   -4.05╬u     0.60   \xF3    0.68 \xF3 0,9   160.00 > 152     55.00  ╬r\n"));
        }
        EXPECT_FALSE(Has(t, "oben  links"));
        EXPECT_FALSE(Has(t, "   Pos "));
        EXPECT_TRUE(Has(t, "Nachweis der Spannstahlermüdung"));
    }
    Ermuedung f;
    Schreibe_Ermuedung_1(out.f, 4, &f.e, &f.r, &f.b, &f.sp, QUERSCHNITT_RECHTECK);
    EXPECT_EQ(out.Text(), "#END_OF_TEXT\n");
}

TEST_F(NwErmuedungTest, StateTwoFailureAndStage2)
{
    Ermuedung f;
    f.e.state = 2, f.e.state2_failed = 128;
    Schreibe_Ermuedung_2(out.f, 1, &f.e, &f.r, &f.b, &f.sp, 0);
    EXPECT_EQ(out.Text(), " ╬{╬R0xf00} ╬bExtremierung 9╬r\n#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
                          " ╬b Querschnitt in Zustand II, äußere Last nicht aufnehmbar! Nachweis nicht erfüllt!╬r\n#END_OF_TEXT\n");
    // Another failure code lists normally.
    f.e.state2_failed = 64;
    f.e.lambda_s = 1.25, f.e.lambda_p = 0.875;
    f.r.sigma_max = 0.2;
    ZavCapture c, c4;
    Schreibe_Ermuedung_2(c.f, 3, &f.e, &f.r, &f.b, &f.sp, 0);
    const std::string t = c.Text();
    EXPECT_TRUE(Has(t, " Ermüdungsnachweis Stufe 2 mit \xC5╬\\s Betonstahl╬r = 1.250 und \xC5╬\\s Spannstahl╬r = 0.875\n"
                       "   \xCC╬\\max╬r = 0.20 MN/m╬/2╬r > 0.00 MN/m╬/2╬r  \x88  Querschnitt ist in ╬u Zustand II  ╬r\n 0 0 -1 -1\n#END_OF_TEXT\n#SETYPOS\n4 -0.5"));
    EXPECT_TRUE(Has(t, "Nachweis der Spannstahlermüdung erfüllt ╬r\n#END_OF_TEXT\n"));
    Schreibe_Ermuedung_2(c4.f, 4, &f.e, &f.r, &f.b, &f.sp, 0);
    EXPECT_FALSE(Has(c4.Text(), "   Pos "));
    EXPECT_EQ(c4.Text().substr(c4.Text().size() - 24), " 0 0 -1 -1\n#END_OF_TEXT\n");
}

// Step 2 with the rows' shared basic combination: the table's last count takes its line; without
// a fatigue load the block says so and lists no range.
TEST_F(NwErmuedungTest, Stage2NamesTheBasicCombinationOrTheMissingFatigueLoad)
{
    Ermuedung f;
    f.e.state = 2;
    f.e.lambda_s = 1.3, f.e.lambda_p = 1.5;
    std::snprintf(f.e.grundkombination, sizeof f.e.grundkombination, "Lf1+0.6*(Lf8+Lf10)");
    ZavCapture c;
    Schreibe_Ermuedung_2(c.f, 3, &f.e, &f.r, &f.b, &f.sp, 0);
    const std::string t = c.Text();
    EXPECT_TRUE(Has(t, "#SHOWTABLE\n 0 1 2\n Ermüdungsnachweis Stufe 2")) << t;
    EXPECT_TRUE(Has(t, "Zustand I  ╬r\n  Grundkombination der nichtzyklischen Einwirkungen in allen Zeilen: "
                       "Lf1+0.6*(Lf8+Lf10)\n 0 0 -1 -1\n")) << t;
    Ermuedung ohne;
    ohne.e.nicht_gefuehrt = ERMUEDUNG_NICHT_GEFUEHRT_OHNE_LAST;
    ZavCapture o;
    Schreibe_Ermuedung_2(o.f, 3, &ohne.e, &ohne.r, &ohne.b, &ohne.sp, 0);
    EXPECT_TRUE(Has(o.Text(), " ╬bNachweis nicht geführt: keine Ermüdungslast vorhanden, die Lastfälle des "
                              "Ermüdungslastmodells haben hier keine Schnittgrößen╬r\n#END_OF_TEXT\n"))
        << o.Text();
    EXPECT_FALSE(Has(o.Text(), "Stufe 2"));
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

TEST_F(NwErmuedungTest, RobustnessLinesAndVerdict)
{
    NwGruppe g(5);
    RobustheitsZeile rows[1] = {Robustzeile(&g.ab)};
    RobustheitsErgebnis e{};
    e.count = 1, e.eta_max = 1.0;
    e.rows = rows;
    Schreibe_Robustheit(out.f, 3, 0, &e);
    const std::string t = out.Text();
    // sigma_nH,P' = 0 fulfils; provided = required gives the plain line with <=.
    EXPECT_TRUE(Has(t, " ╬{╬R0xf00} ╬bExtremierung 5╬r\n"
                       "  max My  oben     -1.00  -2.00   0.00 \xF3  0.0    \x88 Nachweis erfüllt╬r\n"
                       "  max My  unten     0.50   1.00   1.50 >  0.0    45.0   2.00     0.125     3.50 \xF3    3.50╬r\n"
                       "#END_OF_TEXT\n"));
    EXPECT_TRUE(Has(t, "  ╬b Nachweis der Robustheitsbewehrung erfüllt ╬r\n"));
    // Any other selection lists four edges; the level does not matter.
    ZavCapture alle1, alle3;
    Schreibe_Robustheit(alle1.f, 1, 2, &e);
    Schreibe_Robustheit(alle3.f, 3, 2, &e);
    EXPECT_EQ(Count(alle1.Text(), "  max My  "), 4);
    EXPECT_EQ(alle1.Text(), alle3.Text());
    // Failing: the governing row at its governing edge, provided below required.
    rows[0].A_s_vorh[2] = 2.0;
    rows[0].rand_eta = 2;
    e.eta_max = 1.75;
    ZavCapture n;
    Schreibe_Robustheit(n.f, 1, 0, &e);
    EXPECT_TRUE(Has(n.Text(), "1.50 >  0.0    45.0   2.00     0.125 ╬u    3.50 >    2.00╬r\n"));
    EXPECT_TRUE(Has(n.Text(), " ╬b╬\\vorh╬r╬b A╬\\s╬r╬b = 2.00 cm╬/2╬r╬b < erf╬r╬b A╬\\s╬r╬b = 3.50 cm╬/2╬r╬b  \x88  ╬u Nachweis der Robustheitsbewehrung nicht erfüllt! ╬r\n"));
    // A mid-edge stress above 100 MN/m² is beyond the load capacity: the edge says so, its
    // reinforcement is not compared, and the proof fails though the areas would suffice.
    rows[0].A_s_vorh[2] = 3.5;
    rows[0].sigma_nHP[2] = 729.17;
    rows[0].eta = e.eta_max = -1.0;
    ZavCapture t2;
    Schreibe_Robustheit(t2.f, 1, 0, &e);
    EXPECT_TRUE(Has(t2.Text(), "  max My  unten     0.50   1.00 729.17 > 100.0  \x88 Traglast überschritten!╬r\n")) << t2.Text();
    EXPECT_TRUE(Has(t2.Text(), "  ╬bTraglast überschritten, Nachweis der Robustheitsbewehrung nicht erfüllt! ╬r\n"));
    EXPECT_FALSE(Has(t2.Text(), "3.50 \xF3    3.50"));
}

// A fatigue record over steel rows that are no finite numbers (a web point moved onto the deck
// gave minσs = maxσs = -nan, the ranges 0 against permissible ranges 0) makes no verdict: its
// verdicts say so from the record, and the listed block drops every verdict line and closes with
// one verdict that the proof is not made. A record of finite numbers is made.
TEST_F(NwErmuedungTest, BlockOverValuesThatAreNoNumbersMakesNoVerdict)
{
    Ermuedung f;
    BrVerdikte endlich{};
    Br_Verdikte_Ermuedung(&f.e, 1, f.sp.anzahl, &endlich);
    EXPECT_FALSE(endlich.nicht_endlich);

    Ermuedung n;
    double nan[2] = {std::nan(""), std::nan("")}, null[2] = {0.0, 0.0};
    n.e.s_min = nan, n.e.s_max = nan, n.e.s_range = null;
    n.e.p_range[0] = 0.0, n.e.delta_sigma_p_allowed[0] = 0.0;
    n.e.c_eta[0] = 0.0, n.e.eta_strut = 0.0;
    BrVerdikte v{};
    Br_Verdikte_Ermuedung(&n.e, 1, n.sp.anzahl, &v);
    EXPECT_TRUE(v.nicht_endlich);
    ZavCapture block;
    Schreibe_Ermuedung_1(block.f, 1, &n.e, &n.r, &n.b, &n.sp, QUERSCHNITT_RECHTECK);
    std::string t = block.Text();
    ASSERT_TRUE(Has(t, "Nachweis der Betonstahlermüdung erfüllt"));
    Br_Block_Ohne_Urteil(&t);
    EXPECT_FALSE(Has(t, "erfüllt")) << t;
    EXPECT_TRUE(Has(t, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬bNachweis nicht geführt: Werte, die keine endlichen Zahlen sind╬r\n#END_OF_TEXT\n"));
    // The rows stay: the engineer sees which values are missing.
    EXPECT_TRUE(Has(t, "nan"));
}

// What the record could not prove is said, never judged: struts beside a web narrower than 5 cm,
// steel without a permissible range, and an element with more tendon layers than the record
// holds. The rest of the block is listed and judged as before.
TEST_F(NwErmuedungTest, WhatCannotBeProvedIsNotJudged)
{
    {
        Ermuedung f;
        f.e.steg_fehler = 1, f.e.eta_strut = -1.0;
        ZavCapture z;
        Schreibe_Ermuedung_1(z.f, 1, &f.e, &f.r, &f.b, &f.sp, QUERSCHNITT_RECHTECK);
        const std::string t = z.Text();
        EXPECT_TRUE(Has(t, "  oben  links       8.00    8.10    0.90   \xF3    0.90 \xF3 0,9     nicht geführt"));
        EXPECT_TRUE(Has(t, "  oben  rechts      2.00    9.00╬u    1.00   >    0.60 \xF3 0,9     nicht geführt"));
        EXPECT_TRUE(Has(t, " ╬bu ╬\\cV,max╬r╬b: Stegbreite abzüglich der Hüllrohre < 5 cm  \x88  Nachweis der Betonermüdung unter Querkraftbeanspruchung nicht geführt╬r\n"));
        EXPECT_FALSE(Has(t, "Querkraftbeanspruchung erfüllt"));
        EXPECT_FALSE(Has(t, "-2.70")) << t;
        EXPECT_TRUE(Has(t, "Nachweis der Betonermüdung unter Druckbeanspruchung erfüllt"));
        EXPECT_TRUE(Has(t, "Nachweis der Betonstahlermüdung erfüllt"));
    }
    {
        Ermuedung f;
        f.e.delta_sigma_s_allowed = 0.0, f.e.delta_sigma_p_allowed[0] = 0.0;
        f.f_min[0] = f.f_max[0] = 0.0;
        ZavCapture z;
        Schreibe_Ermuedung_1(z.f, 1, &f.e, &f.r, &f.b, &f.sp, QUERSCHNITT_RECHTECK);
        const std::string t = z.Text();
        EXPECT_TRUE(Has(t, "Nachweis der Betonstahlermüdung nicht geführt"));
        EXPECT_TRUE(Has(t, "    1     55.00   ohne zulässige Schwingbreite: nicht geführt\n"));
        EXPECT_TRUE(Has(t, "Nachweis der Spannstahlermüdung nicht geführt"));
        EXPECT_FALSE(Has(t, "stahlermüdung erfüllt")) << t;
        EXPECT_FALSE(Has(t, "nan")) << t;
        EXPECT_FALSE(Has(t, "\xF3   0\n")) << t;
    }
    {
        Ermuedung f;
        f.e.nicht_gefuehrt = ERMUEDUNG_NICHT_GEFUEHRT_SPANNLAGEN, f.e.eta_max = -1.0;
        for (int stufe = 1; stufe <= 2; ++stufe) {
            ZavCapture z;
            (stufe == 1 ? Schreibe_Ermuedung_1 : Schreibe_Ermuedung_2)(z.f, 1, &f.e, &f.r, &f.b, &f.sp,
                                                                                  QUERSCHNITT_RECHTECK);
            const std::string t = z.Text();
            EXPECT_TRUE(Has(t, " ╬bNachweis nicht geführt: mehr als 50 Spannstahllagen╬r\n#END_OF_TEXT\n")) << stufe;
            EXPECT_FALSE(Has(t, "erfüllt")) << t;
        }
    }
}
