// Loss listing of creep, shrinkage and relaxation: the force table and one row per layer with
// tendons, positions from the gross centroid.
#include "bridge/listing/tests/listing_fixture.h"

using KusListeTest = ListingTest;

TEST_F(KusListeTest, RowsPerLayerWithTendonArea)
{
    Element e(QUERSCHNITT_RECHTECK, 1);
    e.Spannglieder(3);
    NachweisWertesatz& w = e.inp.querschnitt.werte[0];
    NW_Ys(w, 1) = 50.0, NW_Zs(w, 1) = 100.0;
    // Layer 1 at the centroid, 2 tendons of 1.5 cm²: A = 3.0 cm², alpha = 195000 / 32500 = 6.0.
    e.Name(e.spLagen[0].name, sizeof e.spLagen[0].name, "Lage 1");
    e.spLagen[0].d1 = 50.0, e.spLagen[0].d2 = 100.0, e.spLagen[0].d7 = 2.0;
    e.spTypen[0].flaeche = 1.5, e.spTypen[0].eModul = 195000.0;
    // Layer 2 has no tendons, layer 3 a type without area: both left out.
    e.spLagen[1].d7 = 0.0, e.spTypen[1].flaeche = 1.5;
    e.spLagen[2].d7 = 4.0, e.spTypen[2].flaeche = 0.0;
    const double t[2] = {28.0, 1000.0}, r[2] = {1.5, 4.25};
    const double g[3] = {-3.25, 0, 0}, pm[3] = {-8.5, 0, 0}, p0[3] = {1100.0, 0, 0}, pr[3] = {44.0, 0, 0};
    Print_Spannkraftverlust_KuS(out.f, &e.inp.spannstahl, &w, 32500.0, -1000.0, 250.0, 0.0, -1200.0,
                                300.0, 0.0, t, r, g, pm, p0, pr);
    const std::string s = out.Text();
    EXPECT_NE(s.find("    -1000.0 "), std::string::npos);
    EXPECT_NE(s.find(" R╬\\28d╬r R╬\\1000d╬r\n"), std::string::npos);
    EXPECT_NE(s.find("     %       %\n"), std::string::npos);
    EXPECT_NE(s.find(" Lage 1                    0.0    0.0    3.0    6.0   -3.3    -8.5   1100.0     44.0    1.50   4.25\n"),
              std::string::npos);
    // -3.25 prints -3.3 (ties away from zero); the row is the only one before the block ends.
    const std::vector<std::string> l = Lines(s);
    int row = -1;
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].rfind(" Lage 1", 0) == 0) row = static_cast<int>(i);
    ASSERT_GT(row, 0);
    EXPECT_EQ(l[row + 1], "#END_OF_TEXT");
    EXPECT_EQ(l[row - 1].substr(0, 4), "   -");
}
