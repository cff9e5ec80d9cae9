// The uniaxial section as a nonlinear-model section: bar positions and outline of a rectangle
// (with a reduction), a T-beam, a solid circle and a ring, the refused sets and shapes, and the
// one-off section print.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stbnch/calc/calc15_pluven.h"
#include "stbnch/section/calc15_record.h"
#include "material/stbmat.h"
#include "stbnch/testing/stbnch_testhilfen.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

// One case: a record and a material set that start zeroed, so a test sets just the sizes its shape
// needs. The set is filled on construction and released in the destructor, while the sections
// built from it are released by each test itself.
struct Fall {
    Calc15Record r{};
    MaterialSet m{};
    Fall(int typ, int stahl)
    {
        Fill_Test_Materialsatz(&m, stahl);
        r.Querschnittstyp = typ;
    }
    ~Fall() { Free_Material_Set(&m); }
};

// Group 0 is the outline, so bars start at group 1; a ring has a second circle group and its bars
// start at 2. The pointer leads into the section, so read it before the section is released.
const PluvenQuerschnittsknoten* Stab(const PluvenQuerschnitt* q, int gruppe, int i)
{
    return Pluven_Get_Querschnittspunkt(Pluven_Get_Querschnittsgruppe(q, gruppe), i)->knoten;
}

TEST(Calc15Pluven, RectangleBarsAndReducedOutline)
{
    // 40 × 60 cm, axis distances 5 cm: bars at (0.2 - 0.05, 0.3 - 0.05) and the mirror.
    Fall f(QT_RECHTECK, 2);
    f.r.Breite = 40;
    f.r.Hoehe = 60;
    f.r.Achsabstand_Oben = f.r.Achsabstand_Unten = f.r.Achsabstand_Seite = 5;
    int n = 0;
    PluvenQuerschnitt* q = Build_Pluven_Querschnitt_15(&f.r, &f.m, 0, 0, 0, 0, &n, 0);
    ASSERT_NE(nullptr, q);
    EXPECT_EQ(2, n);
    EXPECT_EQ(3, Pluven_Count_Querschnittsgruppen(q));
    // The record is in cm, the section in m, with z counted downwards from mid-height: 60/2 - 5 =
    // 25 cm puts group 1 in the bottom layer and group 2 in the top one.
    EXPECT_DOUBLE_EQ(0.15, Stab(q, 1, 0)->y);
    EXPECT_DOUBLE_EQ(0.25, Stab(q, 1, 0)->z);
    EXPECT_DOUBLE_EQ(-0.15, Stab(q, 2, 0)->y);
    EXPECT_DOUBLE_EQ(-0.25, Stab(q, 2, 0)->z);
    EXPECT_EQ(1, Pluven_Count_Querschnittspunkte(Pluven_Get_Querschnittsgruppe(q, 1)));
    EXPECT_DOUBLE_EQ(0.0001, Pluven_Get_Querschnittspunkt(Pluven_Get_Querschnittsgruppe(q, 1), 0)->flaeche);
    EXPECT_EQ(2, Pluven_Get_Element_Id(Pluven_Get_Querschnittsgruppe(q, 1)));
    EXPECT_EQ(3, Pluven_Get_Element_Id(Pluven_Get_Querschnittsgruppe(q, 2)));
    // The weights lie outside the section and are indexed by bar group without the outline: entry
    // 0 belongs to group 1.
    EXPECT_EQ(1.0, Gruppengewicht[0]);
    EXPECT_EQ(1.0, Gruppengewicht[1]);
    Pluven_Release_Querschnitt(q);

    // Top reduction 2 cm: the upper corners at z = -0.30 + 0.02; two points a layer.
    q = Build_Pluven_Querschnitt_15(&f.r, &f.m, 0, 2, 0, 0, &n, 0);
    ASSERT_NE(nullptr, q);
    const PluvenQuerschnittsgruppe* flaeche = Pluven_Get_Querschnittsgruppe(q, 0);
    ASSERT_EQ(4, Pluven_Count_Querschnittsflaeche_Kanten(flaeche));
    // Edge 0 starts at the bottom, which keeps its full 0.30 m because the reduction of 2 cm
    // applies to the top alone.
    EXPECT_DOUBLE_EQ(0.3, Pluven_Get_Querschnittsflaeche_Kante(flaeche, 0)->anfang->z);
    EXPECT_DOUBLE_EQ(-0.28, Pluven_Get_Querschnittsflaeche_Kante(flaeche, 2)->anfang->z);
    EXPECT_DOUBLE_EQ(-0.28, Pluven_Get_Querschnittsflaeche_Kante(flaeche, 3)->anfang->z);
    ASSERT_EQ(2, Pluven_Count_Querschnittspunkte(Pluven_Get_Querschnittsgruppe(q, 1)));
    EXPECT_DOUBLE_EQ(-0.15, Stab(q, 1, 1)->y);
    EXPECT_DOUBLE_EQ(0.25, Stab(q, 1, 1)->z);
    Pluven_Release_Querschnitt(q);
}

TEST(Calc15Pluven, TBeamBarsLieWithinTheNarrowerWidth)
{
    // Web 20, flange 60 × 15, h 50, axis distances 4: c = 10 cm, bars at (±6, 46) and (∓6, 4);
    // the flange underside at 15 - 1 with a top reduction of 1 cm.
    Fall f(QT_PLATTENBALKEN, 2);
    f.r.Breite = 20;
    f.r.Gurtbreite = 60;
    f.r.Gurtdicke = 15;
    f.r.Hoehe = 50;
    f.r.Achsabstand_Oben = f.r.Achsabstand_Unten = f.r.Achsabstand_Seite = 4;
    int n = 0;
    PluvenQuerschnitt* q = Build_Pluven_Querschnitt_15(&f.r, &f.m, 0, 1, 0, 0, &n, 0);
    ASSERT_NE(nullptr, q);
    const PluvenQuerschnittsgruppe* flaeche = Pluven_Get_Querschnittsgruppe(q, 0);
    ASSERT_EQ(8, Pluven_Count_Querschnittsflaeche_Kanten(flaeche));
    // Here z counts from the unreduced top edge, not from mid-height as in the rectangle, so the
    // bottom bars lie at 50 - 4 = 46 cm.
    EXPECT_DOUBLE_EQ(0.14, Pluven_Get_Querschnittsflaeche_Kante(flaeche, 1)->anfang->z);
    EXPECT_DOUBLE_EQ(0.01, Pluven_Get_Querschnittsflaeche_Kante(flaeche, 0)->anfang->z);
    // Half the narrower width less the side distance: min(20, 60) / 2 - 4 = 6 cm.
    EXPECT_DOUBLE_EQ(0.06, Stab(q, 1, 0)->y);
    EXPECT_DOUBLE_EQ(0.46, Stab(q, 1, 0)->z);
    EXPECT_DOUBLE_EQ(-0.06, Stab(q, 2, 0)->y);
    EXPECT_DOUBLE_EQ(0.04, Stab(q, 2, 0)->z);
    Pluven_Release_Querschnitt(q);
}

TEST(Calc15Pluven, CircleAndRingBarGroups)
{
    // r 30, axis distance 5: bar 8 (90°) at (0, 0.25); ring ri 10 with axis distance 4: inner
    // bars on 0.14; weight 1/32 each.
    Fall f(QT_KREIS, 1);
    // For a circle this field holds the radius, not the diameter.
    f.r.Hoehe = 30;
    f.r.Achsabstand_Unten = 5;
    f.r.Achsabstand_Oben = 4;
    int n = 0;
    PluvenQuerschnitt* q = Build_Pluven_Querschnitt_15(&f.r, &f.m, 0, 0, 0, 0, &n, 0);
    ASSERT_NE(nullptr, q);
    EXPECT_EQ(32, n);
    EXPECT_EQ(33, Pluven_Count_Querschnittsgruppen(q));
    EXPECT_EQ(PLUVEN_KREIS, Pluven_Get_Querschnittsgruppe(q, 0)->art);
    EXPECT_DOUBLE_EQ(0.30, Pluven_Get_Querschnittsgruppe(q, 0)->radius);
    // 32 bars are 11.25° apart, so bar 8 stands at 90°. Its y is a cosine that misses zero by
    // rounding, hence the tolerance.
    EXPECT_NEAR(0.0, Stab(q, 1 + 8, 0)->y, 1e-15);
    EXPECT_DOUBLE_EQ(0.25, Stab(q, 1 + 8, 0)->z);
    EXPECT_EQ(0.03125, Gruppengewicht[31]);
    Pluven_Release_Querschnitt(q);

    // For a circle this field is the inner radius; a value above 0 turns the solid section into a
    // ring.
    f.r.Gurtdicke = 10;
    q = Build_Pluven_Querschnitt_15(&f.r, &f.m, 0, 0, 0, 0, &n, 0);
    ASSERT_NE(nullptr, q);
    EXPECT_EQ(64, n);
    EXPECT_EQ(66, Pluven_Count_Querschnittsgruppen(q));
    // The hole is a circle group of its own, marked by a negative radius.
    EXPECT_DOUBLE_EQ(-0.10, Pluven_Get_Querschnittsgruppe(q, 1)->radius);
    // Groups 2 to 33 hold the outer bars, so 34 is the first inner bar, at 10 + 4 = 14 cm on the y
    // axis.
    EXPECT_DOUBLE_EQ(0.14, Stab(q, 2 + 32, 0)->y);
    // The weight stays 1/32 with 64 bars: it is a share of the bar's own ring, not of all bars.
    EXPECT_EQ(0.03125, Gruppengewicht[63]);
    Pluven_Release_Querschnitt(q);
}

TEST(Calc15Pluven, RefusedShapesAndSets)
{
    Fall i(QT_I, 2);
    // Starts non-zero so that the 0 below shows that a refusal resets the count.
    int n = 7;
    EXPECT_EQ(nullptr, Build_Pluven_Querschnitt_15(&i.r, &i.m, 0, 0, 0, 0, &n, 0));
    EXPECT_EQ(0, n);
    Fall zwei(QT_RECHTECK, 2);
    zwei.r.Breite = 40;
    zwei.r.Hoehe = 60;
    zwei.m.Anzahl_Beton = 2;
    EXPECT_EQ(nullptr, Build_Pluven_Querschnitt_15(&zwei.r, &zwei.m, 0, 0, 0, 0, &n, 0));
    // Set back before the destructor hands the set to Free_Material_Set.
    zwei.m.Anzahl_Beton = 1;
    Fall ohne(QT_RECHTECK, 0);
    EXPECT_EQ(nullptr, Build_Pluven_Querschnitt_15(&ohne.r, &ohne.m, 0, 0, 0, 0, &n, 0));
}

std::string g_titel;
int g_gruppen = -1, g_aufrufe = 0;
// Stands in for the real print and leaves what it was given in the globals above, since the test
// cannot reach its arguments otherwise.
void Druck(FILE*, const PluvenQuerschnitt*, int, int bars, int, int, const char* title)
{
    ++g_aufrufe;
    g_gruppen = bars;
    g_titel = title;
}

TEST(Calc15Pluven, SectionPrintOnceAfterOpening)
{
    Fall f(QT_RECHTECK, 2);
    f.r.Breite = 40;
    f.r.Hoehe = 60;
    int n = 0;
    Open_Pluven_Querschnitt_Druck(std::tmpfile(), Druck);
    PluvenQuerschnitt* q = Build_Pluven_Querschnitt_15(&f.r, &f.m, 0, 0, 0, 0, &n, 0);  // flag off
    Pluven_Release_Querschnitt(q);
    // A build without the flag prints nothing and does not use up the opened print: the first
    // flagged build below still gets it, the second does not.
    EXPECT_EQ(0, g_aufrufe);
    for (int k = 0; k < 2; ++k) {
        q = Build_Pluven_Querschnitt_15(&f.r, &f.m, 0, 0, 0, 0, &n, 1);
        Pluven_Release_Querschnitt(q);
    }
    EXPECT_EQ(1, g_aufrufe);
    // The print is given the number of bar groups, 2, not the 3 groups that include the outline.
    EXPECT_EQ(2, g_gruppen);
    EXPECT_EQ("'heißer' Querschnitt:", g_titel);
}

}  // namespace
