// Stress-strain lines: the predefined table, preparation into segments (merging, residual
// slope, rigid-plastic, prestressing-steel families), point evaluation and tangents, links.
// Strains mm/m, stresses kN/m2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/tests/xpluven_fixture.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

PluvenSpannungsdehnungslinie Vorbereitet(const char* name, const PluvenRechenoptionen* opt = nullptr)
{
    PluvenSpannungsdehnungslinie l = *Pluven_Find_Predefined_Spannungsdehnungslinie(name);
    Pluven_Prepare_Spannungsdehnungslinie(&l, opt);
    return l;
}

double Spannung(const PluvenSpannungsdehnungslinie& l, double eps)
{
    const PluvenSegment* s = Pluven_Find_Segment(&l.gesetz, eps);
    return s ? Pluven_Segment_Spannung(s, eps) : 0.0;
}

double Tangente(const PluvenSpannungsdehnungslinie& l, double eps)
{
    const PluvenSegment* s = Pluven_Find_Segment(&l.gesetz, eps);
    return s ? Pluven_Segment_Tangente(s, eps) : 0.0;
}

TEST(PluvenLinien, PredefinedTable)
{
    const char* namen[] = {"B15",         "B25",       "B35",       "B45",        "B55",
                           "BSt 220/340", "BSt 420 S", "BSt 500 S", "C12/15",     "C16/20",
                           "C20/25",      "C25/30",    "C30/37",    "C35/45",     "C40/50",
                           "C45/55",      "C50/60",    "C55/67",    "C60/75",     "C70/85",
                           "C80/95",      "C90/105",   "C100/115",  "BSt 500 SA", "BSt 500 SB"};
    for (const char* n : namen) {
        const PluvenSpannungsdehnungslinie* l = Pluven_Find_Predefined_Spannungsdehnungslinie(n);
        ASSERT_NE(nullptr, l) << n;
        EXPECT_STREQ(n, l->name);
        EXPECT_EQ(1, l->kopf.referenzen);
        EXPECT_EQ(0, l->gesetz.anzahl);
        EXPECT_TRUE((l->typ & PLUVEN_EXTERN) != 0);
    }
    EXPECT_NE(Pluven_Find_Predefined_Spannungsdehnungslinie("BSt 500 SA"),
              Pluven_Find_Predefined_Spannungsdehnungslinie("BSt 500 SB"));
    EXPECT_EQ(-5002, Pluven_Find_Predefined_Spannungsdehnungslinie("BSt 500 SB")->kopf.id);
    EXPECT_EQ(nullptr, Pluven_Find_Predefined_Spannungsdehnungslinie("B 35"));
    EXPECT_EQ(nullptr, Pluven_Find_Predefined_Spannungsdehnungslinie(nullptr));
    // The C grades keep their tabled values.
    const PluvenSpannungsdehnungslinie* c30 = Pluven_Find_Predefined_Spannungsdehnungslinie("C30/37");
    EXPECT_DOUBLE_EQ(17500, c30->par.betaD);
    EXPECT_EQ(0x8001u, c30->typ);
    const PluvenSpannungsdehnungslinie* c60 = Pluven_Find_Predefined_Spannungsdehnungslinie("C60/75");
    EXPECT_DOUBLE_EQ(30000, c60->par.betaD);
    EXPECT_DOUBLE_EQ(-2.06, c60->par.epsD);
    EXPECT_DOUBLE_EQ(-2.7, c60->par.epsu);
    EXPECT_DOUBLE_EQ(1.9, c60->par.exponent);
    EXPECT_EQ(0x8002u, Pluven_Find_Predefined_Spannungsdehnungslinie("BSt 220/340")->typ);
}

TEST(PluvenLinien, B35PreparesToParabolaAndPlateau)
{
    const PluvenSpannungsdehnungslinie l = Vorbereitet("B35");
    ASSERT_EQ(3, l.gesetz.anzahl);
    const PluvenSegment* s = l.gesetz.segmente;
    EXPECT_DOUBLE_EQ(-2.0, s[0].bis);
    EXPECT_EQ(0, s[0].typ);
    EXPECT_DOUBLE_EQ(-23000, s[0].sigma0);
    EXPECT_DOUBLE_EQ(0.0, s[1].bis);
    EXPECT_EQ(2, s[1].typ);
    EXPECT_DOUBLE_EQ(-23000, s[1].amp);
    EXPECT_DOUBLE_EQ(-0.5, s[1].skala);
    EXPECT_DOUBLE_EQ(PLUVEN_MAX, s[2].bis);
    EXPECT_EQ(-1, s[2].typ);

    // -23000 x xi (2 - xi) with xi = 0.5, its tangent -23000 x (-0.5) x 2 (1 - 0.5).
    double sigma = 1.0;
    EXPECT_EQ(1, Pluven_Calc_Spannung(Pluven_Find_Predefined_Spannungsdehnungslinie("B35"), -1.0, &sigma));
    EXPECT_DOUBLE_EQ(-17250.0, sigma);
    EXPECT_DOUBLE_EQ(11500.0, Tangente(l, -1.0));
    Pluven_Calc_Spannung(Pluven_Find_Predefined_Spannungsdehnungslinie("B35"), -4.0, &sigma);
    EXPECT_DOUBLE_EQ(-23000.0, sigma);  // below the limit strain the plateau holds
    Pluven_Calc_Spannung(Pluven_Find_Predefined_Spannungsdehnungslinie("B35"), 1.0, &sigma);
    EXPECT_DOUBLE_EQ(0.0, sigma);  // epsZ = 0: no tension branch
    EXPECT_EQ(0, Pluven_Find_Predefined_Spannungsdehnungslinie("B35")->gesetz.anzahl);  // a private copy
    EXPECT_EQ(0, Pluven_Calc_Spannung(nullptr, 0.0, &sigma));
}

TEST(PluvenLinien, BSt500SPreparesToThreeSegments)
{
    const PluvenSpannungsdehnungslinie l = Vorbereitet("BSt 500 S");
    ASSERT_EQ(3, l.gesetz.anzahl);
    const PluvenSegment* s = l.gesetz.segmente;
    EXPECT_DOUBLE_EQ(-2.381, s[0].bis);
    EXPECT_EQ(0, s[0].typ);
    EXPECT_DOUBLE_EQ(-500000, s[0].sigma0);
    EXPECT_DOUBLE_EQ(2.381, s[1].bis);
    EXPECT_EQ(1, s[1].typ);
    EXPECT_NEAR(500000 / 2.381, s[1].amp * s[1].skala, 1e-6);
    EXPECT_DOUBLE_EQ(0.0, Spannung(l, 0.0));  // through zero
    EXPECT_EQ(0, s[2].typ);
    EXPECT_DOUBLE_EQ(500000, s[2].sigma0);
    double sigma = 1.0;
    // Above the last bound nothing, not the last segment's stress.
    EXPECT_EQ(1,
              Pluven_Calc_Spannung(Pluven_Find_Predefined_Spannungsdehnungslinie("BSt 500 S"), 1e39, &sigma));
    EXPECT_DOUBLE_EQ(0.0, sigma);
}

TEST(PluvenLinien, AStrainOnABoundBelongsToTheLowerSegment)
{
    PluvenLinienParameter p = {};
    p.betaD = 20000;
    p.betaZ = 2000;
    p.epsD = -2.0;
    p.epsu = -3.5;
    p.exponent = 10000;  // rigid-plastic: two constant segments
    PluvenSpannungsdehnungslinie* l = Pluven_Create_Spannungsdehnungslinie(1, PLUVEN_BETON, nullptr, &p);
    Pluven_Prepare_Spannungsdehnungslinie(l, nullptr);
    ASSERT_EQ(2, l->gesetz.anzahl);
    EXPECT_EQ(0, l->gesetz.segmente[0].typ);
    EXPECT_EQ(0, l->gesetz.segmente[1].typ);
    double sigma;
    Pluven_Calc_Spannung(l, 0.0, &sigma);
    EXPECT_DOUBLE_EQ(-20000, sigma);
    Pluven_Calc_Spannung(l, 1e-12, &sigma);
    EXPECT_DOUBLE_EQ(2000, sigma);
    Pluven_Calc_Spannung(l, -50.0, &sigma);
    EXPECT_DOUBLE_EQ(-20000, sigma);

    // A concrete tension branch: up to epsZ linear, at epsZ still on it, above no stress.
    p.exponent = 2.0;
    p.epsZ = 0.1;
    Pluven_Set_Linienparameter(nullptr, l, &p);
    Pluven_Calc_Spannung(l, 0.1, &sigma);
    EXPECT_DOUBLE_EQ(2000, sigma);
    Pluven_Calc_Spannung(l, 0.05, &sigma);
    EXPECT_DOUBLE_EQ(1000, sigma);
    Pluven_Calc_Spannung(l, 0.1000001, &sigma);
    EXPECT_DOUBLE_EQ(0.0, sigma);
    Pluven_Free_Spannungsdehnungslinie(l);
}

TEST(PluvenLinien, ResidualSlopeBeyondTheLimitStrain)
{
    // (500000 + 500000) x 0.01 / (2.381 + 2.381) kN/m2 per mm/m.
    const double rs = 1e6 * 0.01 / 4.762;
    const PluvenRechenoptionen opt = {PLUVEN_OPT_RESTSTEIGUNG, 0, 0.01};
    const PluvenSpannungsdehnungslinie l = Vorbereitet("BSt 500 S", &opt);
    EXPECT_EQ(5, l.gesetz.anzahl);  // no constant merges with a rising line
    EXPECT_NEAR(500000 + rs, Spannung(l, 6.0), 1e-6);
    EXPECT_NEAR(-500000 - rs, Spannung(l, -6.0), 1e-6);
    EXPECT_NEAR(rs, Tangente(l, 7.0), 1e-9);
    EXPECT_DOUBLE_EQ(500000, Spannung(l, 4.0));
    EXPECT_DOUBLE_EQ(0.0, Tangente(l, 4.0));

    const PluvenRechenoptionen ohne_stahl = {PLUVEN_OPT_RESTSTEIGUNG | PLUVEN_OPT_KEINE_REST_STAHL, 0, 0.01};
    EXPECT_EQ(3, Vorbereitet("BSt 500 S", &ohne_stahl).gesetz.anzahl);
    const PluvenRechenoptionen ohne_beton = {PLUVEN_OPT_RESTSTEIGUNG | PLUVEN_OPT_KEINE_REST_BETON, 0, 0.01};
    EXPECT_EQ(5, Vorbereitet("BSt 500 S", &ohne_beton).gesetz.anzahl);
    // Concrete: below -3.5 the line rises with (23000 + 23000) x 0.01 / (0 + 2) = 230 from the plateau.
    const PluvenRechenoptionen beton = {PLUVEN_OPT_RESTSTEIGUNG, 0, 0.01};
    EXPECT_NEAR(-23000 - 230.0, Spannung(Vorbereitet("B35", &beton), -4.5), 1e-9);
}

TEST(PluvenLinien, SteelFamiliesAndShapes)
{
    // Linear-elastic steel: E = 1000 between -10 and 10.
    PluvenLinienParameter p = Linear_Elastisch(1000);
    PluvenSpannungsdehnungslinie l = {};
    l.typ = PLUVEN_STAHL;
    l.par = p;
    Pluven_Prepare_Spannungsdehnungslinie(&l, nullptr);
    ASSERT_EQ(3, l.gesetz.anzahl);
    EXPECT_DOUBLE_EQ(-3000, Spannung(l, -3.0));
    EXPECT_DOUBLE_EQ(1000, Tangente(l, 9.0));
    EXPECT_DOUBLE_EQ(10000, Spannung(l, 15.0));

    // Steel with a slope beyond the strength (family 0, steigung 50): hardening to epsu.
    p.steigung = 50;
    l.par = p;
    Pluven_Prepare_Spannungsdehnungslinie(&l, nullptr);
    EXPECT_DOUBLE_EQ(10000 + 50 * 5, Spannung(l, 15.0));
    EXPECT_DOUBLE_EQ(10000 + 50 * 10, Spannung(l, 25.0));  // constant above epsu
    EXPECT_DOUBLE_EQ(-10000 - 50 * 5, Spannung(l, -15.0));

    // Exponent 1.5 in family 0: power shape 1 - (1 - xi)^1.5 on the compression side.
    PluvenLinienParameter c = {};
    c.betaD = 30000;
    c.epsD = -2.0;
    c.epsu = -3.5;
    c.exponent = 1.5;
    l.typ = PLUVEN_BETON;
    l.par = c;
    Pluven_Prepare_Spannungsdehnungslinie(&l, nullptr);
    EXPECT_NEAR(-30000 * (1 - std::pow(0.5, 1.5)), Spannung(l, -1.0), 1e-9);
    EXPECT_NEAR(-30000 * -0.5 * 1.5 * std::pow(0.5, 0.5), Tangente(l, -1.0), 1e-9);
    // Family 2 (type 5): 3 xi / (2 + xi^3).
    l.typ = PLUVEN_BETON | (2u << 24);
    Pluven_Prepare_Spannungsdehnungslinie(&l, nullptr);
    EXPECT_NEAR(-30000 * 1.5 / 2.125, Spannung(l, -1.0), 1e-9);
    EXPECT_DOUBLE_EQ(-30000, Spannung(l, -2.5));
    // Family 1 (type 4): (n xi - xi^2) / (1 + (n - 2) xi).
    l.typ = PLUVEN_BETON | (1u << 24);
    c.exponent = 3.0;
    l.par = c;
    Pluven_Prepare_Spannungsdehnungslinie(&l, nullptr);
    EXPECT_NEAR(-30000 * (1.5 - 0.25) / 1.5, Spannung(l, -1.0), 1e-9);
    // Families of 7 and more behave as family 0.
    l.typ = PLUVEN_BETON | (9u << 24);
    c.exponent = 2.0;
    l.par = c;
    Pluven_Prepare_Spannungsdehnungslinie(&l, nullptr);
    EXPECT_DOUBLE_EQ(-22500, Spannung(l, -1.0));
}

TEST(PluvenLinien, SegmentShapesAtTheirEnds)
{
    // Type 3 with expo 1: a straight line up to xi = 1, then constant with no tangent.
    PluvenSegment s = {0.0, 10.0, 0, 0, 100.0, 50.0, 0.5, 1.0, 3};
    EXPECT_DOUBLE_EQ(100 + 25, Pluven_Segment_Spannung(&s, 1.0));
    EXPECT_DOUBLE_EQ(25, Pluven_Segment_Tangente(&s, 1.0));
    EXPECT_DOUBLE_EQ(150, Pluven_Segment_Spannung(&s, 3.0));
    EXPECT_DOUBLE_EQ(0.0, Pluven_Segment_Tangente(&s, 3.0));
    // Type 6: xi / sqrt(1 - xi^2) grows without bound towards xi = 1 and is 0 from there on.
    s = {0.0, 10.0, 0, 0, 0.0, 1.0, 1.0, 0.0, 6};
    EXPECT_GT(Pluven_Segment_Tangente(&s, 0.999999), 500.0);
    EXPECT_DOUBLE_EQ(0.0, Pluven_Segment_Tangente(&s, 1.0));
    EXPECT_DOUBLE_EQ(1.0, Pluven_Segment_Spannung(&s, 1.0));
    // A negative type carries nothing, not even sigma0.
    s = {0.0, 10.0, 0, 0, 7.0, 1.0, 1.0, 0.0, -1};
    EXPECT_DOUBLE_EQ(0.0, Pluven_Segment_Spannung(&s, 1.0));
}

TEST(PluvenLinien, PrestressingSteelWithEllipticTransition)
{
    // Family 5: limit of proportionality 1500000 at p = 1500000 / 195000, strength 1770000 at 20,
    // constant to epsZ = 25 and on to epsu = 30.
    PluvenLinienParameter p = {};
    p.betaZ = 1.5e6;
    p.betaD = 1.77e6;
    p.steigung = 195000;
    p.epsD = 20;
    p.epsZ = 25;
    p.epsu = 30;
    PluvenSpannungsdehnungslinie l = {};
    l.typ = PLUVEN_STAHL | (5u << 24);
    l.par = p;
    Pluven_Prepare_Spannungsdehnungslinie(&l, nullptr);
    const double pr = 1.5e6 / 195000;
    EXPECT_LE(l.gesetz.anzahl, PLUVEN_MAX_SEGMENTE);
    EXPECT_NEAR(195000 * 5, Spannung(l, 5.0), 1e-6);
    EXPECT_NEAR(1.5e6, Spannung(l, pr), 1e-6);
    EXPECT_NEAR(1.77e6, Spannung(l, 20.0), 1e-3);
    EXPECT_DOUBLE_EQ(1.77e6, Spannung(l, 22.0));
    EXPECT_DOUBLE_EQ(1.77e6, Spannung(l, 28.0));
    EXPECT_NEAR(-195000 * 5, Spannung(l, -5.0), 1e-6);
    EXPECT_DOUBLE_EQ(-1.77e6, Spannung(l, -22.0));
    // The transition leaves the elastic line with its slope and ends horizontally.
    EXPECT_NEAR(195000, Tangente(l, pr + 1e-9), 1e-2 * 195000);
    EXPECT_LT(Tangente(l, 19.999), 0.05 * 195000);
    const double mitte = Spannung(l, 14.0);
    EXPECT_GT(mitte, 1.5e6);
    EXPECT_LT(mitte, 1.77e6);

    // Family 6: straight to zero between epsZ and epsu, nothing beyond.
    l.typ = PLUVEN_STAHL | (6u << 24);
    Pluven_Prepare_Spannungsdehnungslinie(&l, nullptr);
    EXPECT_NEAR(1.77e6 / 2, Spannung(l, 27.5), 1e-3);
    EXPECT_NEAR(-1.77e6 / 2, Spannung(l, -27.5), 1e-3);
    EXPECT_DOUBLE_EQ(0.0, Spannung(l, 31.0));
}

// A concrete line in the fire family 5: the curve of EN 1992-1-2 3.2.2,
// sigma = -fc 3 xi / (2 + xi^3) with xi = eps / epsc1 up to epsc1, then straight to zero at
// epscu1, nothing in tension. C30/37 at 500 °C (Table 3.1, siliceous): fc,theta = 0.60 · 30000
// = 18000 kN/m2, epsc1 = -15, epscu1 = -32.5 mm/m.
TEST(PluvenLinien, ConcreteInTheFireFamilyCarriesNoTension)
{
    PluvenLinienParameter p = {};
    p.betaD = 18000;
    p.epsD = -15.0;
    p.epsu = -32.5;
    p.exponent = 2.0;
    PluvenSpannungsdehnungslinie l = {};
    l.typ = PLUVEN_BETON | (5u << 24);
    struct Punkt {
        double eps, sigma;
    } punkte[] = {{-3.0, -18000 * 0.6 / 2.008},  // xi 0.2
                  {-7.5, -18000 * 1.5 / 2.125},  // xi 0.5
                  {-15.0, -18000},
                  {-23.75, -9000},  // half way down to epscu1
                  {-32.5, 0},
                  {-40.0, 0},
                  {0.0, 0},
                  {0.5, 0},
                  {5.0, 0},
                  {40.0, 0}};
    // The design line's tension values and slope do not give the hot concrete any tension.
    for (double steigung : {0.0, 500.0}) {
        p.steigung = steigung;
        p.betaZ = steigung > 0 ? 2000 : 0;
        p.epsZ = steigung > 0 ? 0.1 : 0;
        l.par = p;
        Pluven_Prepare_Spannungsdehnungslinie(&l, nullptr);
        for (const Punkt& k : punkte) EXPECT_NEAR(k.sigma, Spannung(l, k.eps), 1e-6) << k.eps << " " << steigung;
        // Initial modulus 1.5 fc / epsc1 = 1800 kN/m2 per mm/m.
        EXPECT_NEAR(1800, Tangente(l, 0.0), 1e-9) << steigung;
    }
}

TEST(PluvenLinien, LinksClonesCopiesAndLimits)
{
    PluvenTestQuerschnitt t;
    PluvenSpannungsdehnungslinie* beton = t.Linie("B35");
    PluvenSpannungsdehnungslinie* stahl = t.Linie("BSt 500 S");
    EXPECT_EQ(0, beton->kopf.referenzen);
    EXPECT_DOUBLE_EQ(-1.0, stahl->link_faktor);
    Pluven_Link_Spannungsdehnungslinie(stahl, beton, -1.0);
    EXPECT_EQ(1, beton->kopf.referenzen);
    EXPECT_EQ(beton->kopf.nummer, stahl->link_nummer);
    PluvenSpannungsdehnungslinie* klon = Pluven_Clone_Spannungsdehnungslinie(stahl);
    EXPECT_EQ(2, beton->kopf.referenzen);
    EXPECT_NE(stahl->name, klon->name);
    EXPECT_STREQ("BSt 500 S", klon->name);
    Pluven_Copy_Spannungsdehnungslinie(klon, beton);  // the reference moves away from beton's link
    EXPECT_EQ(1, beton->kopf.referenzen);
    EXPECT_STREQ("B35", klon->name);
    EXPECT_EQ(nullptr, klon->link);
    Pluven_Free_Spannungsdehnungslinie(klon);
    Pluven_Link_Spannungsdehnungslinie(stahl, nullptr, 0.0);
    EXPECT_EQ(0, beton->kopf.referenzen);
    EXPECT_EQ(nullptr, stahl->link);

    double lo, hi;
    EXPECT_EQ(1, Pluven_Get_Linien_Grenzdehnungen(beton, &lo, &hi));
    EXPECT_DOUBLE_EQ(-3.5, lo);
    EXPECT_DOUBLE_EQ(PLUVEN_MAX, hi);
    EXPECT_EQ(2, Pluven_Get_Linien_Grenzdehnungen(stahl, &lo, &hi));
    EXPECT_DOUBLE_EQ(-5.0, lo);
    EXPECT_DOUBLE_EQ(5.0, hi);
    // Another kind is classed by the sign of epsu.
    PluvenLinienParameter p = beton->par;
    PluvenSpannungsdehnungslinie* anders = t.Linie(7, p);
    EXPECT_EQ(1, Pluven_Get_Linien_Grenzdehnungen(anders, &lo, &hi));
    p.epsu = 3.5;
    Pluven_Set_Linienparameter(t.q, anders, &p);
    EXPECT_EQ(2, Pluven_Get_Linien_Grenzdehnungen(anders, &lo, &hi));
    EXPECT_EQ(0, Pluven_Get_Linien_Grenzdehnungen(anders, nullptr, &hi));
    EXPECT_EQ(nullptr, Pluven_Create_Spannungsdehnungslinie(1, 1, "x", nullptr));
}

TEST(PluvenLinien, PartialLawsKeepOneSideOnly)
{
    PluvenTestQuerschnitt t;
    PluvenSpannungsdehnungslinie* l = t.Linie("BSt 500 S");
    ASSERT_EQ(1, Pluven_Prepare_Querschnittslinien_Teil(t.q, 2));
    EXPECT_DOUBLE_EQ(-500000, Spannung(*l, -3.0));
    EXPECT_DOUBLE_EQ(-500000, Spannung(*l, -2.381));
    for (double e : {-2.0, 0.0, 1.0, 10.0}) EXPECT_DOUBLE_EQ(0.0, Spannung(*l, e)) << e;
    ASSERT_EQ(1, Pluven_Prepare_Querschnittslinien_Teil(t.q, 1));
    for (double e : {-3.0, -1.0, 0.0}) EXPECT_DOUBLE_EQ(0.0, Spannung(*l, e)) << e;
    EXPECT_NEAR(500000 / 2.381, Spannung(*l, 1.0), 1e-6);
    EXPECT_DOUBLE_EQ(500000, Spannung(*l, 10.0));
    Pluven_Prepare_Querschnittslinien_Teil(t.q, 0);
    EXPECT_DOUBLE_EQ(-500000, Spannung(*l, -3.0));
    EXPECT_NEAR(-500000 / 2.381, Spannung(*l, -1.0), 1e-6);
}

}  // namespace
