// Limit envelope, extreme strains, utilisation and failure states. A "B35" rectangle
// 0 <= y <= 0.5 (depth along y), 0 <= z <= 0.3; with steel, one "BSt 500 S" bar at y = 0.45.
// Strains mm/m: ecu = -3.5, ec2 = -2.0, esu = 5.0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/tests/xpluven_fixture.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

struct Stahlbeton : PluvenTestQuerschnitt {
    PluvenQuerschnittsgruppe* beton;
    PluvenQuerschnittsgruppe* stahl = nullptr;
    explicit Stahlbeton(bool mit_stahl = true)
    {
        beton = Rechteck(Linie("B35"), 0, 0, 0.5, 0.3);
        if (mit_stahl) stahl = Punkt(Linie("BSt 500 S"), 0.45, 0.15, 0.001);
    }
    PluvenDehnungsvektor Bereich(double t, double alpha = 0.0)
    {
        const PluvenBereichsAnfrage a = {alpha, t};
        PluvenDehnungsvektor v;
        EXPECT_EQ(1, Pluven_Calc_Dehnungszustand_Dehnungsbereich(q, &a, &v));
        return v;
    }
};

TEST(PluvenGrenzen, EnvelopeOfAConcreteRectangle)
{
    Stahlbeton t(false);
    Pluven_Update_Querschnitt(t.q, 0);
    ASSERT_EQ(1, Pluven_Convex_Hull(t.q));
    const PluvenGrenzHuelle* h = t.q->huelle;
    // Corner points at -3.5 and the pivot at 3/7 of the depth with -2.0.
    ASSERT_EQ(3, h->anzahl_unten);
    EXPECT_DOUBLE_EQ(0.0, h->unten[0].y);
    EXPECT_DOUBLE_EQ(-3.5, h->unten[0].wert);
    EXPECT_NEAR(3.0 / 7.0 * 0.5, h->unten[1].y, 1e-15);
    EXPECT_DOUBLE_EQ(-2.0, h->unten[1].wert);
    EXPECT_EQ(nullptr, h->unten[1].knoten);
    EXPECT_DOUBLE_EQ(-3.5, h->unten[2].wert);
    EXPECT_EQ(1, h->unten_max);
    EXPECT_EQ(0, h->anzahl_oben);
    EXPECT_EQ(-1, h->diag_oben);
    EXPECT_TRUE(t.q->flags & PLUVEN_F_HUELLE);

    // Domain 0 from the envelope: uniform compression at the pivot.
    Pluven_Switch_Querschnitt_Modus(t.q, 1);
    const PluvenDehnungsvektor v = t.Bereich(0.0);
    EXPECT_DOUBLE_EQ(-2.0, v.eps0);
    EXPECT_DOUBLE_EQ(0.0, v.kappa);

    // Circles give no points.
    PluvenTestQuerschnitt k;
    k.Kreis(k.Linie("B35"), 0, 0, 0.3);
    Pluven_Update_Querschnitt(k.q, 0);
    ASSERT_EQ(1, Pluven_Convex_Hull(k.q));
    EXPECT_EQ(0, k.q->huelle->anzahl_unten);
    EXPECT_EQ(-1, k.q->huelle->unten_max);
    EXPECT_EQ(-1, k.q->huelle->diag_unten);
}

TEST(PluvenGrenzen, EnvelopeWithSteelRotatesAboutTheLimits)
{
    Stahlbeton t;
    Pluven_Switch_Querschnitt_Modus(t.q, 1);
    const double d = 0.45, yc = 3.0 / 14.0;
    // Domain 16: -3.5 at the top fibre and 5.0 at the bar.
    PluvenDehnungsvektor v = t.Bereich(16.0);
    EXPECT_NEAR(-3.5, v.eps0, 1e-12);
    EXPECT_NEAR(8.5 / d, v.kappa, 1e-12);
    const PluvenGrenzHuelle* h = t.q->huelle;
    ASSERT_EQ(1, h->anzahl_oben);  // the steel point, its lower limit lies under the concrete
    EXPECT_EQ(3, h->anzahl_unten);
    EXPECT_EQ(0, h->diag_unten);
    EXPECT_EQ(0, h->diag_oben);
    // Domain 33: uniform tension at esu; beyond 33 the same.
    v = t.Bereich(33.0);
    EXPECT_NEAR(5.0, v.eps0, 1e-12);
    EXPECT_DOUBLE_EQ(0.0, v.kappa);
    v = t.Bereich(40.0);
    EXPECT_NEAR(5.0, v.eps0, 1e-12);
    // Domain 8: half the diagonal's slope, still about the top fibre (the pivot's slope is 7).
    v = t.Bereich(8.0);
    EXPECT_NEAR(0.5 * 8.5 / d, v.kappa, 1e-12);
    EXPECT_NEAR(-3.5, v.eps0, 1e-12);
    // Domain 2: a slope below the pivot's (1.5 / yc = 7) turns the plane about the pivot.
    v = t.Bereich(2.0);
    EXPECT_NEAR(2.0 / 16.0 * 8.5 / d, v.kappa, 1e-12);
    EXPECT_NEAR(-2.0, v.eps0 + v.kappa * yc, 1e-12);
    v = t.Bereich(-1.0);
    EXPECT_DOUBLE_EQ(-2.0, v.eps0);

    // The envelope is kept while valid and rebuilt for another direction; the system is restored.
    const PluvenGrenzHuelle* vorher = t.q->huelle;
    v = t.Bereich(16.0, M_PI);
    EXPECT_EQ(vorher, t.q->huelle);
    EXPECT_DOUBLE_EQ(0.0, t.q->system.theta);
    // Turned by pi the top fibre lies at y = 0.5 (u = -0.5) and the bar at u = -0.45.
    EXPECT_NEAR((5.0 + 3.5) / 0.05, v.kappa, 1e-9);
    EXPECT_NEAR(-3.5 + v.kappa * 0.5, v.eps0, 1e-9);
}

TEST(PluvenGrenzen, EnvelopeTensionSideWithUnequalSteelLimits)
{
    // A "BSt 500 SA" bar (limit 25) at y = 0.40 above a "BSt 500 S" bar (limit 5) at 0.45: the
    // diagonal and every tension-side state turn about the lower bar.
    Stahlbeton t(false);
    t.Punkt(t.Linie("BSt 500 SA"), 0.40, 0.15, 0.001);
    t.Punkt(t.Linie("BSt 500 S"), 0.45, 0.15, 0.001);
    Pluven_Switch_Querschnitt_Modus(t.q, 1);
    PluvenDehnungsvektor v = t.Bereich(16.0);
    EXPECT_NEAR(8.5 / 0.45, v.kappa, 1e-12);
    EXPECT_NEAR(-3.5, v.eps0, 1e-12);
    EXPECT_EQ(1, t.q->huelle->diag_oben);
    EXPECT_EQ(0, t.q->huelle->oben_max);
    v = t.Bereich(24.5);
    EXPECT_NEAR(0.5 * 8.5 / 0.45, v.kappa, 1e-12);
    EXPECT_NEAR(5.0, v.eps0 + v.kappa * 0.45, 1e-12);
    v = t.Bereich(33.0);
    EXPECT_NEAR(5.0, v.eps0, 1e-12);
}

TEST(PluvenGrenzen, FailureStatesOfTheDomainTable)
{
    Stahlbeton t;
    // 0: uniform ec2; 5: ecu to 0 across the concrete; 10: ecu and 0.4 esu at the bar;
    // 16: ecu and esu; 33: uniform esu; outside [0, 33] clamped.
    PluvenDehnungsvektor v = t.Bereich(0.0);
    EXPECT_DOUBLE_EQ(-2.0, v.eps0);
    EXPECT_DOUBLE_EQ(0.0, v.kappa);
    v = t.Bereich(-4.0);
    EXPECT_DOUBLE_EQ(-2.0, v.eps0);
    v = t.Bereich(5.0);
    EXPECT_NEAR(-3.5, v.eps0, 1e-12);
    EXPECT_NEAR(3.5 / 0.5, v.kappa, 1e-12);
    v = t.Bereich(5.5);  // the zero line between the concrete edge and the bar
    EXPECT_NEAR(3.5 / 0.475, v.kappa, 1e-12);
    v = t.Bereich(10.0);
    EXPECT_NEAR((2.0 + 3.5) / 0.45, v.kappa, 1e-12);
    EXPECT_NEAR(-3.5, v.eps0, 1e-12);
    v = t.Bereich(16.0);
    EXPECT_NEAR(8.5 / 0.45, v.kappa, 1e-12);
    v = t.Bereich(33.0);
    EXPECT_NEAR(5.0, v.eps0, 1e-12);
    EXPECT_NEAR(0.0, v.kappa, 1e-12);
    v = t.Bereich(50.0);
    EXPECT_NEAR(5.0, v.eps0, 1e-12);
    EXPECT_DOUBLE_EQ(0.0, v.alpha);

    // Resultants of domain 0: concrete and bar at -2.0 mm/m.
    const PluvenBereichsAnfrage a = {0.0, 0.0};
    PluvenResultanten r;
    ASSERT_EQ(1, Pluven_Calc_Resultanten_Dehnungsbereich(t.q, &a, 1.0, &r));
    EXPECT_NEAR(-23000 * 0.15 + 0.001 * (-500000 / 2.381 * 2.0), r.N, 1e-9);
    EXPECT_EQ(0, Pluven_Calc_Resultanten_Dehnungsbereich(t.q, &a, 1.0, nullptr));
    PluvenExtremwerte e;
    const PluvenBereichsAnfrage a16 = {0.0, 16.0};
    ASSERT_EQ(1, Pluven_Calc_Extreme_Dehnungen_Dehnungsbereich(t.q, &a16, &e));
    EXPECT_NEAR(-3.5, e.beton_min, 1e-12);
    EXPECT_NEAR(5.0, e.stahl_max, 1e-12);

    // Concrete only: the steel limits are the concrete ones, so 33 gives uniform ec2 as esu.
    Stahlbeton c(false);
    v = c.Bereich(33.0);
    EXPECT_NEAR(-2.0, v.eps0, 1e-12);
}

TEST(PluvenGrenzen, ExtremeStrains)
{
    Stahlbeton t;
    t.Kreis(Pluven_Get_Querschnittsgruppe(t.q, 0)->linie, 5, 5, -0.1);  // a hole far away: no influence
    const PluvenDehnungsvektor v = {0.0, -3.5, 8.5 / 0.45, 0.0};
    PluvenExtremwerte e;
    ASSERT_EQ(1, Pluven_Calc_Extreme_Dehnungen(t.q, &v, &e));
    EXPECT_NEAR(-3.5, e.beton_min, 1e-12);
    EXPECT_NEAR(-3.5 + 8.5 / 0.45 * 0.5, e.beton_max, 1e-12);
    EXPECT_NEAR(5.0, e.stahl_min, 1e-12);
    EXPECT_NEAR(5.0, e.stahl_max, 1e-12);
    EXPECT_DOUBLE_EQ(0.0, e.u_beton_min);
    EXPECT_DOUBLE_EQ(0.5, e.u_beton_max);
    EXPECT_DOUBLE_EQ(0.45, e.u_stahl_max);
    // A negative curvature is the plane turned by pi.
    const PluvenDehnungsvektor neg = {0.0, 1.0, -2.0, 0.0}, pi = {M_PI, 1.0, 2.0, 0.0};
    PluvenExtremwerte en, ep;
    Pluven_Calc_Extreme_Dehnungen(t.q, &neg, &en);
    Pluven_Calc_Extreme_Dehnungen(t.q, &pi, &ep);
    EXPECT_NEAR(1.0 - 2.0 * 0.5, en.beton_min, 1e-12);
    EXPECT_NEAR(ep.beton_min, en.beton_min, 1e-12);
    EXPECT_NEAR(ep.stahl_max, en.stahl_max, 1e-12);
    // Along z (direction pi/2) the concrete runs from z = 0 to 0.3, the bar sits at 0.15.
    const PluvenDehnungsvektor z = {M_PI / 2, 1.0, 2.0, 0.0};
    Pluven_Calc_Extreme_Dehnungen(t.q, &z, &e);
    EXPECT_DOUBLE_EQ(M_PI / 2, e.alpha);
    EXPECT_NEAR(1.0, e.beton_min, 1e-12);
    EXPECT_NEAR(1.6, e.beton_max, 1e-12);
    EXPECT_NEAR(1.3, e.stahl_min, 1e-12);

    // Only steel groups: the concrete slots carry the steel extremes.
    PluvenTestQuerschnitt s;
    PluvenSpannungsdehnungslinie* l = s.Linie("BSt 500 S");
    s.Punkt(l, 0.1, 0, 1e-4);
    s.Punkt(l, 0.4, 0, 1e-4);
    const PluvenDehnungsvektor w = {0.0, 0.0, 10.0, 0.0};
    Pluven_Calc_Extreme_Dehnungen(s.q, &w, &e);
    EXPECT_NEAR(1.0, e.beton_min, 1e-12);
    EXPECT_NEAR(4.0, e.beton_max, 1e-12);
    EXPECT_NEAR(1.0, e.stahl_min, 1e-12);
    EXPECT_DOUBLE_EQ(0.4, e.u_beton_max);

    PluvenTestQuerschnitt leer;
    Pluven_Calc_Extreme_Dehnungen(leer.q, &w, &e);
    EXPECT_DOUBLE_EQ(0.0, e.beton_min);
    EXPECT_DOUBLE_EQ(0.0, e.stahl_max);
    EXPECT_EQ(0, Pluven_Calc_Extreme_Dehnungen(leer.q, nullptr, &e));
}

TEST(PluvenGrenzen, LimitStrainUtilisation)
{
    Stahlbeton c(false);
    PluvenAusnutzung u;
    // ecu at one edge, zero at the other: fully compressed case, 1.0; the plane x 1.1: 1.1.
    PluvenDehnungsvektor v = {0.0, -3.5, 3.5 / 0.5, 0.0};
    ASSERT_EQ(1, Pluven_Calc_Grenzdehnungsausnutzung(c.q, &v, &u));
    EXPECT_NEAR(1.0, u.massgebend, 1e-12);
    v = {0.0, -3.85, 3.85 / 0.5, 0.0};
    Pluven_Calc_Grenzdehnungsausnutzung(c.q, &v, &u);
    EXPECT_NEAR(1.1, u.massgebend, 1e-12);
    // Uniform ec2: 1.0; beyond it the ratio to ec2.
    v = {0.0, -2.0, 0.0, 0.0};
    Pluven_Calc_Grenzdehnungsausnutzung(c.q, &v, &u);
    EXPECT_NEAR(1.0, u.massgebend, 1e-12);
    v = {0.0, -2.2, 0.0, 0.0};
    Pluven_Calc_Grenzdehnungsausnutzung(c.q, &v, &u);
    EXPECT_NEAR(1.1, u.massgebend, 1e-12);
    // Uniform -1: a = (ecu - ec2) ec_max / ec2 = -0.75, x = (sqrt(ecu^2 - 4 a eps) + ecu) / (2 a).
    v = {0.0, -1.0, 0.0, 0.0};
    Pluven_Calc_Grenzdehnungsausnutzung(c.q, &v, &u);
    EXPECT_NEAR((std::sqrt(12.25 - 3.0) - 3.5) / -1.5, u.massgebend, 1e-12);

    // With tension the concrete counts against ecu and the steel against esu and esl.
    Stahlbeton t;
    v = {0.0, -3.5, (2.5 + 3.5) / 0.45, 0.0};  // bar at 2.5
    Pluven_Calc_Grenzdehnungsausnutzung(t.q, &v, &u);
    EXPECT_NEAR(1.0, u.massgebend, 1e-12);  // the concrete edge at ecu
    // The most negative ratio: the concrete's tension edge against ecu (the bar gives 2.5 / esl).
    EXPECT_NEAR((-3.5 + 6.0 / 0.45 * 0.5) / -3.5, u.negativ, 1e-12);
    v = {0.0, -1.75, (5.0 + 1.75) / 0.45, 0.0};
    Pluven_Calc_Grenzdehnungsausnutzung(t.q, &v, &u);
    EXPECT_NEAR(1.0, u.positiv, 1e-12);  // the bar at esu
    EXPECT_EQ(0, Pluven_Calc_Grenzdehnungsausnutzung(t.q, &v, nullptr));
}

// The utilisation of the solver variables (-eps0, kappa cos alpha, kappa sin alpha), taken
// from the given coordinates without turning the section. On the rectangle: ecu at y = 0 with
// the bar at 2.5 is 1.0, the bar at esu is 1.0 (alpha 0); ecu at z = 0 and zero at z = 0.3 is
// fully compressed, 1.0 (alpha pi/2). On a section with its own turned and shifted system and
// groups of every kind it gives what the turned section gives, and it declines when the line
// prestrains take part. The six points of a Jacobian's differences at once give exactly what
// the points give one by one, and decline where those do or past 16 groups.
TEST(PluvenGrenzen, UtilisationOfTheSolverVariables)
{
    Stahlbeton t;
    const struct {
        double x[3], u;
    } faelle[] = {
        {{3.5, 6.0 / 0.45, 0.0}, 1.0},
        {{1.75, 6.75 / 0.45, 0.0}, 1.0},
        {{3.5, 0.0, 3.5 / 0.3}, 1.0},
    };
    Pluven_Update_Querschnitt(t.q, 0);
    for (const auto& f : faelle) {
        double u = 0.0;
        ASSERT_EQ(1, Pluven_Ausnutzung_Variablen(t.q, f.x, &u));
        EXPECT_NEAR(f.u, u, 1e-12) << f.x[0] << " " << f.x[1] << " " << f.x[2];
    }

    PluvenTestQuerschnitt g;
    g.Polygon(g.Linie("B35"), {{0.0, 0.0}, {0.6, 0.0}, {0.6, 0.2}, {0.35, 0.25}, {0.0, 0.4}});
    g.Kreis(g.Linie("B35"), 0.3, 0.6, 0.15);
    g.Punkt(g.Linie("BSt 500 S"), 0.55, 0.05, 0.001);
    g.Linienzug(g.Linie("BSt 500 S"), 0.05, 0.35, 0.5, 0.1, 0.002);
    Pluven_Set_Koordinatensystem(g.q, 0.1, -0.2, 0.3, 0);
    Pluven_Update_Querschnitt(g.q, 0);
    const double zustaende[][3] = {{2.0, 8.0, 3.0},  {-1.0, -6.0, 4.0}, {0.5, 0.0, -9.0},
                                   {1.2, 0.0, 0.0},  {-3.0, 2.0, -2.0}, {2.8, -1.0, -1.5}};
    for (const auto& x : zustaende) {
        double u = 0.0;
        ASSERT_EQ(1, Pluven_Ausnutzung_Variablen(g.q, x, &u));
        const PluvenDehnungsvektor v = Pluven_Variablen_To_Vektor(x, 3);
        PluvenAusnutzung a;
        ASSERT_EQ(1, Pluven_Calc_Grenzdehnungsausnutzung(g.q, &v, &a));
        EXPECT_NEAR(a.massgebend, u, 1e-12 * a.massgebend) << x[0] << " " << x[1] << " " << x[2];
    }
    const auto differenzen_wie_einzeln = [](PluvenQuerschnitt* q, const double* x, double h) {
        double um[3], up[3];
        ASSERT_EQ(1, Pluven_Ausnutzung_Variablen_Differenzen(q, x, h, um, up));
        for (int j = 0; j < 3; ++j) {
            double xs[3] = {x[0], x[1], x[2]}, u_minus = -1.0, u_plus = -1.0;
            xs[j] = x[j] - h;
            ASSERT_EQ(1, Pluven_Ausnutzung_Variablen(q, xs, &u_minus));
            xs[j] = x[j] + h;
            ASSERT_EQ(1, Pluven_Ausnutzung_Variablen(q, xs, &u_plus));
            EXPECT_EQ(u_minus, um[j]) << j << ": " << x[0] << " " << x[1] << " " << x[2];
            EXPECT_EQ(u_plus, up[j]) << j << ": " << x[0] << " " << x[1] << " " << x[2];
        }
    };
    for (const auto& x : zustaende) differenzen_wie_einzeln(g.q, x, 0.001);
    for (const auto& f : faelle) differenzen_wie_einzeln(t.q, f.x, 0.25);  // fully compressed among them

    PluvenTestQuerschnitt viele;
    PluvenSpannungsdehnungslinie* stahl = viele.Linie("BSt 500 S");
    for (int i = 0; i < 17; ++i) viele.Punkt(stahl, 0.01 * i, 0.0, 0.001);
    Pluven_Update_Querschnitt(viele.q, 0);
    double um[3], up[3];
    EXPECT_EQ(0, Pluven_Ausnutzung_Variablen_Differenzen(viele.q, zustaende[0], 0.001, um, up));

    Pluven_Get_Querschnittsgruppe(g.q, 0)->linie->par.epsV = -0.5;
    Pluven_Update_Querschnitt(g.q, PLUVEN_F_LINIEN);
    g.q->flags |= PLUVEN_F_HUELLE_VORDEHNUNG;
    double u = 0.0;
    EXPECT_EQ(0, Pluven_Ausnutzung_Variablen(g.q, zustaende[0], &u));
    EXPECT_EQ(0, Pluven_Ausnutzung_Variablen_Differenzen(g.q, zustaende[0], 0.001, um, up));
}

// A fire law whose limit strain exceeds twice its peak strain (C30/37 at 500 °C, EN 1992-1-2
// Table 3.1: ec1 -15, ecu1 -32.5 mm/m) on the 0.5 deep rectangle. The limit line of the fully
// compressed states runs from uniform ec2 to ecu at one edge with 0 at the other: on it
// eps_lo = ecu + (ec2 - ecu) eps_hi / ec2, and every point of it is used up to 1.0; uniform
// 1.1 ec2 and the ecu-to-0 plane times 1.1 give 1.1.
TEST(PluvenGrenzen, FullyCompressedUtilisationOfAFireLaw)
{
    PluvenTestQuerschnitt c;
    PluvenLinienParameter p = {};
    p.betaD = 18000;
    p.epsD = -15.0;
    p.epsu = -32.5;
    p.exponent = 2.0;
    c.Rechteck(c.Linie(PLUVEN_BETON | (5u << 24), p), 0, 0, 0.5, 0.3);
    struct Fall {
        double hoch, faktor;  // strain of the less compressed edge on the line; scale of the plane
    } faelle[] = {{-15.0, 1.0}, {-15.0, 1.1}, {-14.5, 1.0}, {-10.0, 1.0}, {-7.5, 1.0}, {0.0, 1.0}, {0.0, 1.1}};
    for (const Fall& f : faelle) {
        const double tief = -32.5 + (-15.0 + 32.5) * f.hoch / -15.0;
        const double e_lo = f.faktor * tief, e_hi = f.faktor * f.hoch;
        // Strain e_lo at y = 0, e_hi at y = 0.5.
        const PluvenDehnungsvektor v = {0.0, e_lo, (e_hi - e_lo) / 0.5, 0.0};
        PluvenAusnutzung u;
        ASSERT_EQ(1, Pluven_Calc_Grenzdehnungsausnutzung(c.q, &v, &u));
        EXPECT_NEAR(f.faktor, u.massgebend, 1e-9) << f.hoch << " " << f.faktor;
    }
}

// A concrete whose plateau is longer than its parabola (a hot law: ec2 = -15, ecu = -32.5), fully
// compressed: the limit is the plane through ec2 at the pivot, 1 - 15/32.5 = 0.5385 of the depth
// from the compressed edge y = 0, and the ratio is that pivot strain over ec2:
// lo/ecu + hi (1/ec2 - 1/ecu), lo and hi the edge strains.
TEST(PluvenGrenzen, FullyCompressedUtilisationOfALongPlateau)
{
    Stahlbeton c(false);
    PluvenLinienParameter& p = Pluven_Get_Querschnittsgruppe(c.q, 0)->linie->par;
    p.epsD = -15.0;
    p.epsu = -32.5;
    struct Fall {
        double lo, hi, u;  // strains at y = 0 and y = 0.5
    } faelle[] = {
        {-15.0, -15.0, 1.0},     // uniform ec2
        {-16.5, -16.5, 1.1},     // uniform 1.1 ec2
        {-7.5, -7.5, 0.5},       // uniform ec2 / 2
        {-32.5, 0.0, 1.0},       // ecu to zero
        {-35.75, 0.0, 1.1},      // that plane x 1.1
        {-23.75, -7.5, 1.0},     // domain 2.5: ec2 + 0.5 (ecu - ec2) to 0.5 ec2
        {-20.0, -10.0, 20.0 / 32.5 + 10.0 * (1.0 / 15.0 - 1.0 / 32.5)},
    };
    for (const Fall& f : faelle) {
        const PluvenDehnungsvektor v = {0.0, f.lo, (f.hi - f.lo) / 0.5, 0.0};
        PluvenAusnutzung u;
        ASSERT_EQ(1, Pluven_Calc_Grenzdehnungsausnutzung(c.q, &v, &u));
        EXPECT_NEAR(f.u, u.massgebend, 1e-12) << f.lo << " " << f.hi;
    }
}

TEST(PluvenGrenzen, PlaneThroughTwoStrainsAndDerivatives)
{
    Stahlbeton t;
    const PluvenRanddehnungen r = {0.0, -3.5, 5.0};
    PluvenDehnungsvektor v;
    ASSERT_EQ(1, Pluven_Calc_Dehnungszustand_Randdehnungen(t.q, &r, 0, &v));
    EXPECT_NEAR(-3.5, v.eps0, 1e-12);
    EXPECT_NEAR(8.5 / 0.45, v.kappa, 1e-12);
    // Fibre 2 in the concrete (mode 0x10): -3.5 at y = 0 and 1.5 at y = 0.5.
    const PluvenRanddehnungen rc = {0.0, -3.5, 1.5};
    ASSERT_EQ(1, Pluven_Calc_Dehnungszustand_Randdehnungen(t.q, &rc, 0x10, &v));
    EXPECT_NEAR(10.0, v.kappa, 1e-12);
    PluvenTestQuerschnitt leer;
    EXPECT_EQ(0, Pluven_Calc_Dehnungszustand_Randdehnungen(leer.q, &r, 0, &v));  // no fibres

    // Concentric discs: the states do not depend on the direction. Domain 10 runs from ecu at
    // u1 = -0.5 to 0.1 (t - 6) esu at us = 0.4, so d eps0/dt = 0.5 u1 / (u1 - us) and
    // d kappa/dt = -0.5 / (u1 - us); the operation answers their reciprocals.
    PluvenTestQuerschnitt k;
    k.Kreis(k.Linie("B35"), 0, 0, 0.5);
    k.Kreis(k.Linie("BSt 500 S"), 0, 0, 0.4);
    const PluvenBereichsAnfrage a = {0.3, 10.0};
    double out[4];
    ASSERT_EQ(1, Pluven_Calc_Dehnungsbereich_Ableitungen(k.q, &a, 0.0, out));
    EXPECT_NEAR(0.0, out[0], 1e-12);
    EXPECT_NEAR(-0.9 / -0.25, out[1], 1e-6);
    EXPECT_NEAR(0.9 / 0.5, out[2], 1e-6);
}

}  // namespace
