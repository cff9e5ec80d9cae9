// Section coordinate system, the coordinates kept for a turn, limit strains, options, the update
// of stale steps, hooks and group prestrains.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/tests/xpluven_fixture.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

TEST(PluvenZustand, CoordinateSystemAndItsInverse)
{
    PluvenTestQuerschnitt t;
    PluvenQuerschnittsknoten* k = t.Knoten(3, 4);
    Pluven_Set_Koordinatensystem(t.q, 1, 2, 0, 1);
    EXPECT_DOUBLE_EQ(-1, t.q->system.y0);
    EXPECT_DOUBLE_EQ(-2, t.q->system.z0);
    EXPECT_DOUBLE_EQ(0, t.q->system.theta);
    Pluven_Set_Koordinatensystem(t.q, 0, 0, 0.5, 1);
    EXPECT_DOUBLE_EQ(0, t.q->system.y0);
    EXPECT_DOUBLE_EQ(-0.5, t.q->system.theta);

    // y' = cos t (y - y0) + sin t (z - z0), z' = cos t (z - z0) - sin t (y - y0).
    Pluven_Set_Koordinatensystem(t.q, 1, 2, M_PI / 2, 0);
    EXPECT_DOUBLE_EQ(3, k->y_akt);  // not applied before the update
    ASSERT_EQ(1, Pluven_Update_Querschnitt(t.q, 0));
    EXPECT_NEAR(2, k->y_akt, 1e-12);
    EXPECT_NEAR(-2, k->z_akt, 1e-12);
    EXPECT_TRUE(t.q->flags & PLUVEN_F_KOORDINATEN);

    // The inverse system takes current coordinates back to the given ones.
    PluvenKoordinatensystem s = {1, 2, 0.7}, inv;
    Pluven_Copy_Koordinatensystem(&s, &inv, 1);
    const double c = std::cos(0.7), sn = std::sin(0.7);
    const double yp = c * (3 - 1) + sn * (4 - 2), zp = c * (4 - 2) - sn * (3 - 1);
    EXPECT_NEAR(3, std::cos(inv.theta) * (yp - inv.y0) + std::sin(inv.theta) * (zp - inv.z0), 1e-12);
    EXPECT_NEAR(4, std::cos(inv.theta) * (zp - inv.z0) - std::sin(inv.theta) * (yp - inv.y0), 1e-12);
    Pluven_Copy_Koordinatensystem(&inv, &inv, 1);  // in place
    EXPECT_NEAR(1, inv.y0, 1e-12);
    EXPECT_NEAR(2, inv.z0, 1e-12);
    EXPECT_EQ(0, Pluven_Copy_Koordinatensystem(nullptr, &inv, 0));
    EXPECT_EQ(0, Pluven_Set_Koordinatensystem_Record(t.q, nullptr, 0));

    // e0' = e0 + y0 ey + z0 ez; the gradients turn with the axes.
    const PluvenVordehnung v = {1.0, 2.0, 3.0, PLUVEN_VORDEHNUNG_AKTIV, 0};
    PluvenVordehnung w;
    ASSERT_EQ(1, Pluven_Transform_Vordehnung(&v, 0.5, -1.0, M_PI / 2, &w));
    EXPECT_DOUBLE_EQ(1.0 + 0.5 * 2.0 - 1.0 * 3.0, w.e0);
    EXPECT_NEAR(3.0, w.ey, 1e-12);
    EXPECT_NEAR(-2.0, w.ez, 1e-12);
    EXPECT_EQ(PLUVEN_VORDEHNUNG_AKTIV, w.flags);
    EXPECT_EQ(0, Pluven_Transform_Vordehnung(nullptr, 0, 0, 0, &w));
    EXPECT_DOUBLE_EQ(0.0, w.ey);
}

// A reinforced rectangle 0.3 x 0.5 about its centre with one bar, the section turned by 0.4
// about (0.1, 0.2).
struct Gedrehter_Stahlbeton : PluvenTestQuerschnitt {
    Gedrehter_Stahlbeton()
    {
        Rechteck(Linie("B35"), -0.15, -0.25, 0.15, 0.25);
        Punkt(Linie("BSt 500 S"), 0.0, -0.2, 0.001);
        Pluven_Set_Koordinatensystem(q, 0.1, 0.2, 0.4, 0);
        Pluven_Update_Querschnitt(q, 0);
    }
};

// An evaluation leaves the nodes turned for its plane's direction: resultants, tangent, extremes
// and utilisation of one plane apply the coordinates once, a plane along the section's axes
// none, and a later plane of the same direction finds them in place.
TEST(PluvenZustand, EvaluationsOfOneDirectionTurnTheSectionOnce)
{
    Gedrehter_Stahlbeton t;
    const int vorher = Pluven_Set_Zaehlmodus(1);
    auto Anwendungen = [&](double alpha) {
        Pluven_Reset_Aufrufzaehler();
        const PluvenDehnungsvektor v = {alpha, -1.0, 8.0, 0.0};
        PluvenResultanten r;
        PluvenResultantenMatrix m;
        PluvenExtremwerte e;
        PluvenAusnutzung a;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(1, Pluven_Calc_Resultanten(t.q, &v, 1.0, &r));
            EXPECT_EQ(1, Pluven_Calc_Resultanten_Steifigkeit(t.q, &v, 1.0, &m));
            EXPECT_EQ(1, Pluven_Calc_Extreme_Dehnungen(t.q, &v, &e));
            EXPECT_EQ(1, Pluven_Calc_Grenzdehnungsausnutzung(t.q, &v, &a));
        }
        return Pluven_Kontext.aufrufe_koordinaten;
    };
    EXPECT_EQ(0, Anwendungen(0.0));
    EXPECT_EQ(1, Anwendungen(M_PI / 2));
    EXPECT_EQ(0, Anwendungen(M_PI / 2));
    EXPECT_EQ(1, Anwendungen(2.0));
    EXPECT_EQ(1, Anwendungen(0.0));  // back to the section's own axes
    Pluven_Set_Zaehlmodus(vorher);
}

// Whatever reads current coordinates sees them in the section's system, also when an evaluation
// left the nodes turned: each reader gives the same as on a section never turned.
TEST(PluvenZustand, ReadersAfterATurnSeeTheSectionsSystem)
{
    typedef std::function<std::vector<double>(PluvenQuerschnitt*)> Leser;
    const Leser leser[] = {
        [](PluvenQuerschnitt* q) {
            PluvenQuerschnittswerte w;
            Pluven_Calc_Querschnittswerte(q, PLUVEN_WAHL_ALLE, 0, &w);
            return std::vector<double>{w.A, w.u_s, w.w_s, w.Iww, w.Iuu, w.Iuw, w.I1, w.I2, w.phi};
        },
        [](PluvenQuerschnitt* q) {
            PluvenQuerschnittswerte w = {};
            Pluven_Calc_Gruppe_Querschnittswerte(q, 3, Pluven_Get_Querschnittsgruppe(q, 0), &w);
            return std::vector<double>{w.A, w.u_s, w.w_s, w.Iww, w.Iuu, w.Iuw};
        },
        [](PluvenQuerschnitt* q) {
            PluvenExtents e;
            Pluven_Calc_Querschnitt_Extents(q, &e, 1);
            return std::vector<double>{e.y_min, e.y_max, e.z_min, e.z_max};
        },
        [](PluvenQuerschnitt* q) {
            Pluven_Convex_Hull(q);
            const PluvenGrenzHuelle* h = q->huelle;
            std::vector<double> w = {double(h->anzahl_unten), double(h->anzahl_oben), h->steigung_0};
            for (int i = 0; i < h->anzahl_unten; ++i) w.push_back(h->unten[i].y);
            return w;
        },
        [](PluvenQuerschnitt* q) {
            // The kernel of a group for a plane along the current axes.
            const PluvenDehnungsvektor v = {0.0, -1.0, 8.0, 0.0};
            PluvenQuerschnittsgruppe* g = Pluven_Get_Querschnittsgruppe(q, 0);
            PluvenResultantenMatrix m = {};
            Pluven_Integriere_Gruppe(q, g->linie, &v, g, 1.0, &m, PLUVEN_MIT_RESULTANTEN);
            return std::vector<double>{m.r.N, m.r.My, m.r.Mz};
        },
    };
    for (size_t i = 0; i < sizeof leser / sizeof leser[0]; ++i) {
        Gedrehter_Stahlbeton frisch, gedreht;
        const PluvenDehnungsvektor v = {1.1, -1.0, 8.0, 0.0};
        PluvenResultanten r;
        Pluven_Calc_Resultanten(gedreht.q, &v, 1.0, &r);
        EXPECT_EQ(leser[i](frisch.q), leser[i](gedreht.q)) << i;
    }
}

// The remembered cosines and sines and the remembered direction of the solver variables are
// those of the library functions bit for bit, whatever came before: repeats, alternation,
// signed zeros, an angle seen two calls ago.
TEST(PluvenZustand, RememberedAnglesAreTheLibraryValues)
{
    const double winkel[] = {0.0, -0.0, 1.1, 1.1, -2.0, 1.1, 0.0, M_PI / 2, -0.0, 3.0, M_PI / 2, 1e-300, 0.0};
    for (double a : winkel) {
        double c = 7.0, s = 7.0;
        Pluven_Kosinus_Sinus(a, &c, &s);
        const double ce = std::cos(a), se = std::sin(a);
        EXPECT_EQ(0, std::memcmp(&c, &ce, sizeof c)) << a;
        EXPECT_EQ(0, std::memcmp(&s, &se, sizeof s)) << a;
    }
    // Solver variables (-eps0, kappa cos alpha, kappa sin alpha, lambda).
    const double x[][4] = {{1.0, 0.0, 0.0, 2.0}, {1.0, 3.0, -4.0, 2.0}, {-1.0, 3.0, -4.0, 0.5},
                           {1.0, -0.0, 0.0, 0.0}, {1.0, -3.0, 4.0, 0.0}, {2.0, 0.0, 0.0, 0.0}};
    for (const auto& xi : x) {
        for (int n = 3; n <= 4; ++n) {
            const PluvenDehnungsvektor v = Pluven_Variablen_To_Vektor(xi, n);
            const double kappa = std::sqrt(xi[1] * xi[1] + xi[2] * xi[2]);
            const double alpha = kappa == 0.0 ? 0.0 : Pluven_Winkel_Positiv(std::atan2(xi[2], xi[1]));
            const PluvenDehnungsvektor e = {alpha, -xi[0], kappa, n == 4 ? xi[3] : 0.0};
            EXPECT_EQ(0, std::memcmp(&v, &e, sizeof v)) << xi[0] << " " << xi[1] << " " << xi[2] << " n " << n;
        }
    }
}

TEST(PluvenZustand, LimitStrainsOverTheLines)
{
    PluvenTestQuerschnitt t;
    Pluven_Calc_Grenzdehnungen(t.q);
    EXPECT_DOUBLE_EQ(0, t.q->grenz.beton_min);
    EXPECT_DOUBLE_EQ(0, t.q->grenz.stahl_max);
    t.Linie("BSt 500 S");
    Pluven_Calc_Grenzdehnungen(t.q);  // steel only: concrete takes the steel limits
    EXPECT_DOUBLE_EQ(-5, t.q->grenz.beton_min);
    EXPECT_DOUBLE_EQ(5, t.q->grenz.beton_max);
    t.Linie("C60/75");
    t.Linie("B35");
    Pluven_Calc_Grenzdehnungen(t.q);
    EXPECT_DOUBLE_EQ(-3.5, t.q->grenz.beton_min);
    EXPECT_DOUBLE_EQ(-2.0, t.q->grenz.beton_max);
    EXPECT_DOUBLE_EQ(-5, t.q->grenz.stahl_min);
    EXPECT_DOUBLE_EQ(5, t.q->grenz.stahl_max);
    EXPECT_TRUE(t.q->flags & PLUVEN_F_GRENZDEHNUNGEN);

    PluvenTestQuerschnitt nur_beton;
    nur_beton.Linie("B25");
    Pluven_Calc_Grenzdehnungen(nur_beton.q);
    EXPECT_DOUBLE_EQ(-3.5, nur_beton.q->grenz.stahl_min);
    EXPECT_DOUBLE_EQ(-2.0, nur_beton.q->grenz.stahl_max);
}

TEST(PluvenZustand, UpdateRedoesOnlyStaleSteps)
{
    PluvenTestQuerschnitt t;
    PluvenSpannungsdehnungslinie* l = t.Linie("B35");
    ASSERT_EQ(1, Pluven_Update_Querschnitt(t.q, 0));
    const uint32_t bereit =
        PLUVEN_F_KOORDINATEN | PLUVEN_F_GRENZDEHNUNGEN | PLUVEN_F_LINIEN | PLUVEN_F_GRUPPEN_GEPRUEFT;
    EXPECT_EQ(bereit, t.q->flags & bereit);
    EXPECT_EQ(3, l->gesetz.anzahl);

    // A change behind the library's back stays unseen until its flag is cleared.
    l->par.betaD = 1000;
    l->par.epsu = -4.0;
    t.q->flags |= PLUVEN_F_HUELLE;
    Pluven_Update_Querschnitt(t.q, 0);
    EXPECT_DOUBLE_EQ(-23000, l->gesetz.segmente[0].sigma0);
    EXPECT_DOUBLE_EQ(-3.5, t.q->grenz.beton_min);
    Pluven_Update_Querschnitt(t.q, PLUVEN_F_GRENZDEHNUNGEN | PLUVEN_F_BEHALTEN);  // 0x1000 is not a stale bit
    EXPECT_DOUBLE_EQ(-4.0, t.q->grenz.beton_min);
    EXPECT_DOUBLE_EQ(-23000, l->gesetz.segmente[0].sigma0);
    EXPECT_FALSE(t.q->flags & PLUVEN_F_BEHALTEN);
    Pluven_Update_Querschnitt(t.q, PLUVEN_F_LINIEN);
    EXPECT_DOUBLE_EQ(-1000, l->gesetz.segmente[0].sigma0);
    EXPECT_FALSE(t.q->flags & PLUVEN_F_HUELLE);  // re-prepared lines invalidate the envelope

    // Options: the same options keep the prepared lines, new ones clear the flag.
    PluvenRechenoptionen opt = {PLUVEN_OPT_RESTSTEIGUNG, 0, 0.01};
    Pluven_Set_Querschnitt_Rechenoptionen(t.q, &opt);
    EXPECT_FALSE(t.q->flags & PLUVEN_F_LINIEN);
    Pluven_Update_Querschnitt(t.q, 0);
    Pluven_Set_Querschnitt_Rechenoptionen(t.q, &opt);
    EXPECT_TRUE(t.q->flags & PLUVEN_F_LINIEN);
    PluvenRechenoptionen aus;
    Pluven_Get_Querschnitt_Rechenoptionen(t.q, &aus);
    EXPECT_DOUBLE_EQ(0.01, aus.wert);
    Pluven_Set_Querschnitt_Rechenoptionen(t.q, nullptr);
    EXPECT_FALSE(t.q->flags & PLUVEN_F_LINIEN);
    PluvenLinienParameter p = l->par;
    Pluven_Update_Querschnitt(t.q, 0);
    Pluven_Set_Linienparameter(t.q, l, &p);
    EXPECT_FALSE(t.q->flags & PLUVEN_F_LINIEN);

    // A line prestrain plane is noticed by the preparation, and ignored with option 0x1000.
    p.epsV = 0.5;
    Pluven_Set_Linienparameter(t.q, l, &p);
    Pluven_Update_Querschnitt(t.q, 0);
    EXPECT_TRUE(t.q->flags & PLUVEN_F_LINIENVORDEHNUNG);
    EXPECT_DOUBLE_EQ(0.5, l->gesetz.vordehnung.eps0);
    opt = {PLUVEN_OPT_OHNE_LINIENVORDEHNUNG, 0, 0.0};
    Pluven_Set_Querschnitt_Rechenoptionen(t.q, &opt);
    Pluven_Update_Querschnitt(t.q, 0);
    EXPECT_FALSE(t.q->flags & PLUVEN_F_LINIENVORDEHNUNG);
    EXPECT_DOUBLE_EQ(0.0, l->gesetz.vordehnung.eps0);

    EXPECT_EQ(0, Pluven_Switch_Querschnitt_Modus(t.q, 1));
    t.q->flags |= PLUVEN_F_HUELLE;
    EXPECT_EQ(1, Pluven_Switch_Querschnitt_Modus(t.q, 0));
    EXPECT_FALSE(t.q->flags & (PLUVEN_F_HUELLE | PLUVEN_F_MODUS));
    EXPECT_EQ(0, Pluven_Update_Querschnitt(nullptr, 0));
}

TEST(PluvenZustand, GroupPrestrainsCountOnlyInTheirMode)
{
    PluvenTestQuerschnitt t;
    PluvenQuerschnittsgruppe* g = t.Punkt(t.Linie("BSt 500 S"), 0, 0, 1e-4);
    const PluvenVordehnung v = {2.0, 0.0, 0.0, PLUVEN_VORDEHNUNG_AKTIV, 0};
    Pluven_Set_Querschnittsgruppe_Vordehnung(g, &v);  // mode word without 0x10000: cleared
    EXPECT_DOUBLE_EQ(0.0, g->vordehnung.e0);
    Pluven_Set_Solver_Mode(PLUVEN_VORDEHNUNG_AKTIV);
    Pluven_Set_Querschnittsgruppe_Vordehnung(g, &v);
    EXPECT_DOUBLE_EQ(2.0, g->vordehnung.e0);
    EXPECT_DOUBLE_EQ(2.0, Pluven_Calc_Gruppe_Vordehnung(&g->vordehnung, 5, 5));
    const PluvenVordehnung inaktiv = {2.0, 0.0, 0.0, 0, 0};
    EXPECT_EQ(0, Pluven_Is_Gruppe_Vordehnung_Aktiv(&inaktiv));

    // The test runs in its own mode and gives the caller's mode back.
    Pluven_Set_Solver_Mode(0x4);
    Pluven_Update_Querschnitt(t.q, 0);
    EXPECT_TRUE(t.q->flags & PLUVEN_F_GRUPPENVORDEHNUNG);
    EXPECT_EQ(0x4u, Pluven_Get_Solver_Mode());
    EXPECT_EQ(0, Pluven_Has_Querschnitt_Vordehnung(t.q));
    EXPECT_DOUBLE_EQ(0.0, Pluven_Calc_Gruppe_Vordehnung(&g->vordehnung, 0, 0));
    Pluven_Set_Solver_Mode(PLUVEN_VORDEHNUNG_AKTIV);
    EXPECT_EQ(1, Pluven_Has_Querschnitt_Vordehnung(t.q));
    EXPECT_EQ(0, Pluven_Set_Querschnittsgruppe_Vordehnung(nullptr, &v));
}

TEST(PluvenZustand, HooksAndLawParametersOfAGroup)
{
    PluvenTestQuerschnitt t;
    PluvenSpannungsdehnungslinie* l = t.Linie("BSt 500 S");
    PluvenQuerschnittsgruppe* g = t.Punkt(l, 0, 0, 1e-4);
    const PluvenGruppenHook neu = {1, 9, 0.5};
    PluvenGruppenHook alt = Pluven_Swap_Querschnittsgruppe_Hook(g, &neu);
    EXPECT_EQ(0, alt.referenz);
    EXPECT_DOUBLE_EQ(1.0, alt.faktor);
    alt = Pluven_Swap_Querschnittsgruppe_Hook(g, &alt);
    EXPECT_EQ(1, alt.referenz);
    EXPECT_DOUBLE_EQ(0.5, alt.faktor);
    alt = Pluven_Swap_Querschnittsgruppe_Hook(nullptr, &neu);
    EXPECT_DOUBLE_EQ(1.0, alt.faktor);
    EXPECT_DOUBLE_EQ(1.0, Pluven_Get_Querschnittsgruppe_Hook(g).faktor);

    PluvenLinienParameter p = l->par;
    p.betaD = 400000;
    PluvenLinienParameter vorher = Pluven_Swap_Gruppe_Linienparameter(g, &p);
    EXPECT_DOUBLE_EQ(500000, vorher.betaD);
    EXPECT_DOUBLE_EQ(400000, l->par.betaD);
    EXPECT_DOUBLE_EQ(400000, Pluven_Get_Gruppe_Linienparameter(g).betaD);
    EXPECT_DOUBLE_EQ(23000, Pluven_Get_Gruppe_Linienparameter(nullptr).betaD);  // "B35"
    PluvenQuerschnittsgruppe* ohne = Pluven_Create_Querschnittspunktgruppe(99, nullptr);
    Pluven_Add_Querschnittsgruppe(t.q, ohne);
    EXPECT_DOUBLE_EQ(0.0, Pluven_Swap_Gruppe_Linienparameter(ohne, &p).betaD);
}

}  // namespace
