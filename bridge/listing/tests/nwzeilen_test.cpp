// Shared row writers and frame of the proof listings.
#include <cstring>

#include "bridge/listing/br_nwzeilen.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/proofs/br_verdikte.h"

namespace {

// Fills web index 1 only, so a row has to be printed with web 1; the fields of the other web stay
// 0. Both comparisons pass as set here: |V_red| = 850 against 900 and 0.8 against 1. The test
// takes a fresh row for each case and changes just what that case is about.
SchubnachweisZeile Schubzeile()
{
    SchubnachweisZeile r{};
    std::strcpy(r.label, " max N");
    // V_red is negative although the row prints 850.0, because the writer shows and compares the
    // magnitude. rho_l is a plain ratio and comes out in percent: 0.0123 prints 1.2300.
    r.x = 40.0, r.b_w1[1] = 50.0, r.rho_l[1] = 0.0123, r.V_red = -850.0, r.V_Rd_ct[1] = 900.0,
    r.asw_v[1] = 5.5, r.T = 120.0, r.asw_t = 2.25, r.asl_t = 10.5, r.interaction = 0.8,
    r.asw_total[1] = 7.75, r.theta_deg = 39.8, r.theta_steg_deg[1] = 31.0;
    return r;
}

}  // namespace

TEST_F(ListingTest, ProofWithoutRowsWritesTheErrorBlock)
{
    Print_Nachweis_Fehler(out.f);
    EXPECT_EQ(out.Text(), "#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
                          " ╬bFehler, der Nachweis konnte nicht geführt werden!╬r\n#END_OF_TEXT\n");
}

TEST_F(ListingTest, ShearRowWritesBlanksForNegligibleShearOrTorsion)
{
    SchubnachweisZeile r = Schubzeile();
    // The row with the marks its block makes from the record.
    auto Print_Querkraft_Torsion_Row = [&r](FILE* fp, const SchubnachweisZeile& zeile, double d, int web) {
        // The record points at the captured r, not at zeile, so the marks follow each change made
        // to r between calls. Callers therefore pass r itself; with another row the numbers and
        // the signs would come from different data. The lambda bears the name of the row writer it
        // wraps, hence the leading :: in its last line.
        SchubnachweisErgebnis e{};
        e.count = 1, e.rows = &r;
        BrVerdikte v{};
        Br_Verdikte_Querkraft_Torsion(&e, 1, 336, &v);
        // The sequence starts at its beginning with nothing printed yet. It only points at v, so
        // both live for this one call. The 0 closing the call below is the index of the row's
        // first mark.
        const BrVerdiktFolge u = {&v, 0, false, 0};
        ::Print_Querkraft_Torsion_Row(fp, zeile, d, web, &u, 0);
    };
    Print_Querkraft_Torsion_Row(out.f, r, 180.0, 1);
    EXPECT_EQ(out.Text(), "  max N   180.0    40.0    50.0   1.2300     850.0 ¾    900.0     5.50"
                          "   120.0    2.25   10.50  0.80 ¾ 1    7.75╬r  31.0  39.8╬r\n");
    // Failing signs: V_Rd,ct below |V_red| and a strut utilisation above 1.
    r.V_Rd_ct[1] = 849.0, r.interaction = 1.01;
    // A new capture per row: out still holds the first row, and its passing signs would mix with
    // the failing ones looked for here.
    ZavCapture o1;
    Print_Querkraft_Torsion_Row(o1.f, r, 180.0, 1);
    EXPECT_NE(o1.Text().find("     850.0 >    849.0"), std::string::npos);
    EXPECT_NE(o1.Text().find("  1.01 > 1"), std::string::npos);

    // Starting over drops the 849.0 and 1.01 of the failing case. The lambda holds a reference to
    // this same r, so it sees the new values.
    r = Schubzeile();
    // So small a shear force counts as none: blanks stand up to the torsion columns, in place of
    // 0.80 with its sign, and for the web angle 31.0. The total 7.75 and the angle 39.8 stay.
    r.V_red = 0.000009;
    ZavCapture o2;
    Print_Querkraft_Torsion_Row(o2.f, r, 180.0, 1);
    EXPECT_EQ(o2.Text(), std::string(30, ' ') + "   120.0    2.25   10.50" + "             " +
                             "    7.75╬r" + std::string(6, ' ') + "  39.8╬r\n");
    r = Schubzeile();
    // The opposite case: 22 blanks replace the three torsion values, the interaction is blank
    // again, and of the angles the 31.0 of the web remains while 39.8 goes.
    r.T = 0.0;
    ZavCapture o3;
    Print_Querkraft_Torsion_Row(o3.f, r, 180.0, 1);
    EXPECT_NE(o3.Text().find("    5.50" + std::string(22, ' ') + "             " + "    7.75╬r  31.0╬r\n"),
              std::string::npos);
}

TEST_F(ListingTest, VerdictSignsAtTheirLimits)
{
    // Corner stresses: sigma_c,min equal to -L_c and sigma_s,max equal to L_s pass, as the
    // verdict lines pass them; beyond the printed limits they fail. The marks are the block's,
    // made from its record.
    SpannungsnachweisZeile2 z{};
    // Builds the record from z as it stands at the call. The limits 16.0 and 300.0 appear twice,
    // in the record for the marks and in the row call for the printed text; changed in one place
    // only, sign and number would no longer belong together.
    auto zeile = [&z](FILE* fp, int code) {
        SpannungsberechnungErgebnis e{};
        e.count = 1, e.rows = &z, e.sigma_c_zul = 16.0, e.sigma_s_zul = 300.0;
        BrVerdikte v{};
        Br_Verdikte_Zul_Spannungen(&e, code, true, &v);
        const BrVerdiktFolge u = {&v, 0, false, 0};
        Print_Eckspannungen_Grenzwert_Row(fp, code, &z, 16.0, 300.0, &u, 0);
    };
    std::strcpy(z.label, " min My");
    z.sigma_c[0] = -5.0, z.sigma_c[1] = -6.0, z.sigma_c[2] = 1.0, z.sigma_c[3] = 0.5;
    // The corner indices count from 0 and print from 1: lage_s_min 2 shows as 3 and lage_s_max 0
    // as 1.
    z.sigma_c_min = -16.0, z.sigma_s_min = -100.0, z.sigma_s_max = 300.0, z.lage_s_min = 2,
    z.lage_s_max = 0;
    zeile(out.f, 361);
    EXPECT_EQ(out.Text(), "  min My   -5.00   -6.00    1.00    0.50  -16.00 ‗ -16.0  -100.00 ‗ -300   3"
                          "   300.00 ¾ 300   1\n");
    // One printed step beyond each of the three limits, so all three signs turn.
    z.sigma_c_min = -16.01, z.sigma_s_min = -300.01, z.sigma_s_max = 300.01;
    ZavCapture o0;
    zeile(o0.f, 361);
    EXPECT_EQ(o0.Text(), "  min My   -5.00   -6.00    1.00    0.50  -16.01 < -16.0  -300.01 < -300   3"
                         "   300.01 > 300   1\n");
    // Code 362 ends the row after the concrete comparison. The steel stresses are still beyond
    // their limits from the case before, yet nothing of them may show.
    z.sigma_c_min = -15.99;
    ZavCapture o1;
    zeile(o1.f, 362);
    EXPECT_EQ(o1.Text(), "  min My   -5.00   -6.00    1.00    0.50  -15.99 ‗ -16.0\n");
    // A negative eta_c replaces all numbers of the row by the load capacity message, whatever the
    // stresses say.
    z.eta_c = -0.2;
    ZavCapture o2;
    zeile(o2.f, 361);
    EXPECT_EQ(o2.Text(), "  min My   Traglast überschritten!\n");

    // State I / II: equality passes.
    struct Fall {
        // Selects the wording and the limit: 542 and 342 compare with 0.00, so 0.01 is already
        // Zustand II there although the strength given is 3.2.
        int code;
        double f, s;
        const char* text;
        // Age handed to the row writer, -1.0 for none. Only the rows with code 360 and a positive
        // age name f_ctm(t).
        double alter;
    } faelle[] = {
        {360, 3.2, 3.2, "   ╠╬\\max╬r = 3.20 MN/m╬/2╬r ¾ f╬\\ctm╬r = 3.2 MN/m╬/2╬r  ê  Querschnitt ist in ╬u Zustand I  ╬r\n", -1.0},
        // The construction stage names its tensile strength at its age (EN 1992-1-1 3.1.2 (9)).
        {360, 1.91, 2.0, "   ╠╬\\max╬r = 2.00 MN/m╬/2╬r > f╬\\ctm╬r(t) = 1.9 MN/m╬/2╬r,  f╬\\ctm╬r(t) = ╗╬\\cc╬r(t) x f╬\\ctm╬r (EC2 3.1.2 (9))  ê  Querschnitt ist in ╬u Zustand II  ╬r\n", 3.0},
        {360, 2.70, 1.34, "   ╠╬\\max╬r = 1.34 MN/m╬/2╬r ¾ f╬\\ctm╬r(t) = 2.7 MN/m╬/2╬r,  f╬\\ctm╬r(t) = ╗╬\\cc╬r(t) x f╬\\ctm╬r (EC2 3.1.2 (9))  ê  Querschnitt ist in ╬u Zustand I  ╬r\n", 10.0},
        // Another code prints no age even with one given.
        {361, 3.2, 1.34, "  Aus seltener Einwirkungskombination: ╠╬\\max╬r = 1.34 MN/m╬/2╬r ¾ f╬\\ctm╬r = 3.2 MN/m╬/2╬r  ê  Querschnitt ist in ╬u Zustand I  ╬r\n", 10.0},
        {364, 3.2, 3.21, "  Aus seltener Einwirkungskombination: ╠╬\\max╬r = 3.21 MN/m╬/2╬r > f╬\\ctm╬r = 3.2 MN/m╬/2╬r  ê  Querschnitt ist in ╬u Zustand II  ╬r\n", -1.0},
        {542, 3.2, 0.0, "   ╠╬\\max╬r = 0.00 MN/m╬/2╬r ¾ 0.00 MN/m╬/2╬r  ê  Querschnitt ist in ╬u Zustand I  ╬r\n", -1.0},
        {342, 3.2, 0.01, "   ╠╬\\max╬r = 0.01 MN/m╬/2╬r > 0.00 MN/m╬/2╬r  ê  Querschnitt ist in ╬u Zustand II  ╬r\n", -1.0},
    };
    for (const Fall& f : faelle) {
        ZavCapture o;
        RandspannungsErgebnis r{};
        r.f_ctm = f.f, r.sigma_max = f.s;
        BrVerdikte v{};
        // The flag makes the verdict compare with zero instead of f_ctm. It has to be set for the
        // same codes whose text prints 0.00 as the limit.
        Br_Verdikte_Zustand(&r, f.code == 542 || f.code == 342, &v);
        Print_Zustand_Row(o.f, f.code, f.f, f.s, v.zustand_I, f.alter);
        EXPECT_EQ(o.Text(), f.text) << f.code;
    }
}

TEST_F(ListingTest, MinimumReinforcementRowsTakeTheirThreeForms)
{
    const char* ort = "Oben             ";
    Bewehrungsort r[3] = {};
    for (Bewehrungsort& b : r) {
        b.name = ort, b.sigma_rand = 2.5, b.h_ct = 40.0, b.A_ct = 4000.0, b.sigma_c = 1.2,
        b.k1 = 0.4, b.k_c = 0.5, b.k = 0.8, b.sigma_s = 240.0, b.xi1 = 0.5, b.A_p = 3.0,
        b.A_s_min = 12.5, b.A_s_vorh = 12.5;
    }
    // Place 0 passes with equal areas (12.50 against 12.50), place 1 lacks 0.01 cm² and is set
    // bold, and place 2 with its edge stress of -1.0 gets the short line without areas.
    r[1].A_s_vorh = 12.49;
    r[2].sigma_rand = -1.0;
    // The block's marks per place: edge stress at most -1.0, required area at most the provided.
    const BrUrteil ja = {true, BR_KLEINER_GLEICH}, nein = {false, ">"};
    BrVerdikte v{};
    // Two marks per place, first the edge stress, then the area: marks 0 and 1 for place 0 (no,
    // yes), 2 and 3 for place 1 (no, no), 4 and 5 for place 2 (yes, yes). The last pair serves the
    // DIN 4227 row further down.
    v.marken = {nein, ja, nein, nein, ja, ja, nein, nein};
    const BrVerdiktFolge u = {&v, 0, false, 0};
    Print_Mindestbewehrung_FB_Rows(out.f, r, 3, &u, 0);
    EXPECT_EQ(out.Text(),
              " Oben                +2.5  40.0   4000.0   1.2  0.40  0.50  0.80  240.0  0.50   3.00    12.50 ¾   12.50\n"
              " Oben                +2.5  40.0   4000.0   1.2  0.40  0.50  0.80  240.0  0.50   3.00╬b    12.50 >   12.49╬r\n"
              " Oben                -1.0     ¾     -1.0                  ê        Mindestbewehrung    ausreichend\n");

    // DIN 4227: areas are ratio x A_bz (0.003 x 4000 = 12.0 cm²), sigma_bz in both columns.
    RissZone4227 z{};
    z.name = ort, z.sigma_rand = 1.5, z.x_ct = 30.0, z.A_ct = 4000.0, z.k_c = 0.4, z.k_d = 1.0,
    z.sigma_s = 200.0, z.spannglied_faktor = 0.0, z.rho_p = 0.0005, z.rho_erf = 0.003,
    z.rho_s = 0.0025;
    ZavCapture o;
    // Starts at mark 6, the fourth pair: edge stress above -1.0 and area not sufficient. The other
    // areas follow the same product, 0.0005 x 4000 = 2.00 and 0.0025 x 4000 = 10.00.
    Print_Mindestbewehrung_4227_Rows(o.f, &z, 1, &u, 6);
    EXPECT_EQ(o.Text(), " Oben                +1.5  30.0   4000.0   1.5  0.00  0.40  1.00  200.0  0.00   2.00╬b    12.00 >   10.00╬r\n");
}

TEST_F(ListingTest, CrackWidthRowsCompareWithThePermissibleWidth)
{
    const char* ort = "Unten            ";
    Rissbreitenort r[2] = {};
    for (Rissbreitenort& b : r) {
        // The ratios print in percent (0.0121 as 1.210) and the strain difference in per mille
        // (0.00081 as 0.810).
        b.name = ort, b.h_c_ef = 12.5, b.phi_s = 16.0, b.sigma_s = 180.0, b.rho_eff = 0.0121,
        b.rho_tot = 0.015, b.eps_diff = 0.00081, b.s_r_max = 150.0, b.w_k = 0.2;
    }
    r[1].w_k = 0.21;
    // The block's marks: 0.20 at most 0.20, 0.21 above it.
    BrVerdikte v{};
    // The rows read from mark 1 on, the last argument of the call. Mark 0 belongs to neither row;
    // reading from it would turn both signs.
    v.marken = {{false, ">"}, {true, BR_KLEINER_GLEICH}, {false, ">"}};
    const BrVerdiktFolge u = {&v, 0, false, 0};
    Print_Rissbreite_Rows(out.f, r, 2, 0.2, " max My", &u, 1);
    EXPECT_EQ(out.Text(),
              "  max My  Unten                12.5    16.0  +180.0   1.210    1.500     0.810     150.0    0.20  ¾  0.20\n"
              "  max My  Unten                12.5    16.0  +180.0   1.210    1.500     0.810     150.0  ╬u  0.21  >  0.20╬r\n");
    // A negative eta at the first place gives one message line for the whole group, so the second
    // place is not listed either.
    r[0].eta = -1.0;
    ZavCapture o;
    Print_Rissbreite_Rows(o.f, r, 2, 0.2, " max My", &u, 1);
    EXPECT_EQ(o.Text(), "  max My          Traglast   überschritten!\n");
    // An uncracked section: the place, its depth and bars, "Zustand I" where the steel stress and
    // what follows from it stand, and w_k = 0.
    Rissbreitenort z = {};
    z.name = ort, z.h_c_ef = 12.5, z.phi_s = 16.0;
    ZavCapture o2;
    // The final true marks the section as uncracked. Mark 1 still supplies the sign between 0.00
    // and 0.20.
    Print_Rissbreite_Rows(o2.f, &z, 1, 0.2, " max My", &u, 1, true);
    EXPECT_EQ(o2.Text(), "  max My  Unten                12.5    16.0  Zustand I (ungerissen)" + std::string(21, ' ') +
                             "    0.00  ¾  0.20\n");
}

TEST_F(ListingTest, FatigueSteelRowsKeepThePositionNumbers)
{
    NachweisBewehrungslage p[3] = {};
    p[0].flaeche[0] = 5.0, p[2].flaeche[0] = 5.0;  // position 2 has no steel
    // Two values per position, one position after the other: entries 0 and 1 belong to position 1,
    // 4 and 5 to position 3. The min and max arrays have the same layout.
    const double range[6] = {60.0, 70.0, 0, 0, 70.0, 71.0};
    const double min[6] = {-20.0, -10.0, 0, 0, 10.0, 10.0};
    const double max[6] = {40.0, 60.0, 0, 0, 80.0, 81.0};
    const double f[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    // The ranges against 70 as the block's marks judge them, from mark 1 on.
    BrVerdikte v{};
    // A position without steel prints no row but keeps its two marks: position 3 reads marks 5 and
    // 6. Were marks 3 and 4 not passed over, 71.00 would show as passing.
    v.marken = {{false, ">"}, {true, BR_KLEINER_GLEICH}, {true, BR_KLEINER_GLEICH}, {true, BR_KLEINER_GLEICH},
                {true, BR_KLEINER_GLEICH}, {true, BR_KLEINER_GLEICH}, {false, ">"}};
    const BrVerdiktFolge u = {&v, 0, false, 0};
    Print_Ermuedung_Stahl_Rows(out.f, range, min, 70.0, max, f, f, 2, 1, 0, p, &u, 1);
    EXPECT_EQ(out.Text(),
              "    1   1.00  -20.00  1.00   40.00   60.00 ¾  70  1.00  -10.00  1.00   60.00   70.00 ¾  70\n"
              "    3   1.00   10.00  1.00   80.00   70.00 ¾  70  1.00   10.00  1.00   81.00   71.00 >  70╬r\n");
}
