// Strain-state solver: equilibrium states, failure states along the force direction, load
// factors and the capacity search. Units: coordinates m, strains mm/m, stresses kN/m2, forces kN,
// moments kNm.
//
// The reinforced-concrete fixture: a "B35" rectangle b = 0.3 (y) x h = 0.5 (z) about its centre,
// one "BSt 500 S" bar at z = -0.2 (d = 0.45 from the top), fc = 23000 kN/m2, fy = 500000 kN/m2,
// ecu = -3.5, ec2 = -2.0, esu = 5.0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/tests/xpluven_fixture.h"
#include "dozuriro/section_model/xpluven_intern.h"

// Counts the allocations of operator new while the switch is on. The replacements pair
// malloc with free throughout, which the compiler cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
bool g_zaehle_new = false;
long g_new_aufrufe = 0;
}  // namespace

void* operator new(size_t n)
{
    if (g_zaehle_new) ++g_new_aufrufe;
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
void* operator new[](size_t n) { return operator new(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept
{
    if (g_zaehle_new) ++g_new_aufrufe;
    return std::malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

const double FC = 23000.0, FY = 500000.0, B = 0.3, D = 0.45;

struct Stahlbeton : PluvenTestQuerschnitt {
    PluvenQuerschnittsgruppe* stahl;
    explicit Stahlbeton(double as)
    {
        Rechteck(Linie("B35"), -0.15, -0.25, 0.15, 0.25);
        stahl = Punkt(Linie("BSt 500 S"), 0.0, -0.2, as);
    }
};

PluvenIterationsErgebnis Leer()
{
    PluvenIterationsErgebnis e;
    std::memset(&e, 0, sizeof e);
    return e;
}

PluvenGleichgewichtsErgebnis Leer_G()
{
    PluvenGleichgewichtsErgebnis e;
    std::memset(&e, 0, sizeof e);
    return e;
}

PluvenResultanten Resultanten(PluvenQuerschnitt* q, const PluvenDehnungsvektor& v, double x = 1.0)
{
    PluvenResultanten r;
    EXPECT_EQ(1, Pluven_Calc_Resultanten(q, &v, x, &r));
    return r;
}

// Ultimate moment of the singly reinforced rectangle when the concrete reaches -3.5 and the
// steel yields: parabola-rectangle block with alpha_R = 17/21 and k_a = 99/238.
double Bruchmoment(double as)
{
    const double x = as * FY / (17.0 / 21.0 * B * FC);
    return as * FY * (D - 99.0 / 238.0 * x);
}

TEST(PluvenSolver, UltimateMomentMatchesTheStressBlock)
{
    // 22 cm2: x = 0.1969 m, steel strain 3.5 (d - x) / x = 4.50 (yielding, below 5.0):
    // M_R = 1100 kN x (0.45 - 0.0819) m = 404.89 kNm.
    const double as = 0.0022;
    Stahlbeton t(as);
    const double mr = Bruchmoment(as);
    EXPECT_NEAR(404.89, mr, 0.01);
    for (const double m : {-100.0, -1000.0}) {
        const PluvenResultanten T = {0.0, m, 0.0, 0.0};
        PluvenIterationsErgebnis e = Leer();
        ASSERT_EQ(1, Pluven_Solve_Dehnungszustand(t.q, &T, 1.0, nullptr, &e, 0)) << m;
        EXPECT_EQ(0, e.status);
        EXPECT_NEAR(mr, -e.lastfaktor * m, 0.001 * mr) << m;
        EXPECT_DOUBLE_EQ(1.0, e.auslastung);
        EXPECT_DOUBLE_EQ(0.0, e.v.lambda);
        // Top fibre at the concrete limit, the bar yielding.
        PluvenExtremwerte ex;
        Pluven_Calc_Extreme_Dehnungen(t.q, &e.v, &ex);
        EXPECT_NEAR(-3.5, ex.beton_min, 0.01);
        EXPECT_NEAR(3.5 * (D - 0.19693) / 0.19693, ex.stahl_max, 0.02);
        EXPECT_LT(e.iterationen, 20);
    }
}

// Centric force on a column of hot laws, 0.3 x 0.5 m: "B35" with ec2 = -15, ecu = -32.5
// (23000 kN/m2 from -15 on) and four bars of 5 cm2 at (+-0.1, +-0.2), elastic-plastic at
// 390000 kN/m2 from 3.25 to the limit 50. Compression fails uniformly at ec2 with the bars
// yielding: 23000 x 0.15 + 0.002 x 390000 = 4230 kN; tension at the steel limit, the concrete
// without tension: 780 kN. A moment of 1e-6 kNm changes nothing.
TEST(PluvenSolver, CentricForceOnALongPlateau)
{
    struct Fall {
        double N, My, faktor;
    } faelle[] = {{-1000.0, 0.0, 4.23}, {-1000.0, 1e-6, 4.23}, {400.0, 0.0, 780.0 / 400.0}, {400.0, 1e-6, 780.0 / 400.0}};
    for (const Fall& f : faelle) {
        PluvenTestQuerschnitt t;
        PluvenSpannungsdehnungslinie* beton = t.Linie("B35");
        beton->par.epsD = -15.0;
        beton->par.epsu = -32.5;
        t.Rechteck(beton, -0.15, -0.25, 0.15, 0.25);
        PluvenLinienParameter p = {};
        p.betaD = p.betaZ = 390000.0;
        p.epsD = -3.25;
        p.epsZ = 3.25;
        p.epsu = 50.0;
        p.exponent = 1.0;
        PluvenSpannungsdehnungslinie* stahl = t.Linie(PLUVEN_STAHL, p);
        for (const double y : {-0.1, 0.1})
            for (const double z : {-0.2, 0.2}) t.Punkt(stahl, y, z, 0.0005);
        const PluvenResultanten T = {f.N, f.My, 0.0, 0.0};
        PluvenIterationsErgebnis e = Leer();
        ASSERT_EQ(1, Pluven_Solve_Dehnungszustand(t.q, &T, 1.0, nullptr, &e, 0)) << f.N << " " << f.My;
        EXPECT_NEAR(f.faktor, e.lastfaktor, 0.001 * f.faktor) << f.N << " " << f.My;
    }
}

TEST(PluvenSolver, LoadFactorOfZeroAndOfTinyTargets)
{
    Stahlbeton t(0.0022);
    const PluvenResultanten null = {0.0, 0.0, 0.0, 0.0};
    PluvenIterationsErgebnis e = Leer();
    ASSERT_EQ(1, Pluven_Solve_Dehnungszustand(t.q, &null, 1.0, nullptr, &e, 0));
    EXPECT_DOUBLE_EQ(0.0, e.lastfaktor);

    // 1e-6 kNm is far below 0.1 % of the capacity: solved magnified, the factor still refers
    // to the caller's moment.
    const PluvenResultanten klein = {0.0, -1e-6, 0.0, 0.0};
    e = Leer();
    ASSERT_EQ(1, Pluven_Solve_Dehnungszustand(t.q, &klein, 1.0, nullptr, &e, 0));
    const double mr = Bruchmoment(0.0022);
    EXPECT_NEAR(mr / 1e-6, e.lastfaktor, 0.001 * mr / 1e-6);
}

TEST(PluvenSolver, NullArgumentsAndStageOneOnly)
{
    Stahlbeton t(0.0022);
    const PluvenResultanten T = {0.0, -100.0, 0.0, 0.0};
    PluvenIterationsErgebnis e = Leer();
    e.status = 77;
    e.lastfaktor = 5.0;
    const PluvenIterationsErgebnis vorher = e;
    EXPECT_EQ(0, Pluven_Solve_Dehnungszustand(nullptr, &T, 1.0, nullptr, &e, 0));
    EXPECT_EQ(0, Pluven_Solve_Dehnungszustand(t.q, nullptr, 1.0, nullptr, &e, 0));
    EXPECT_EQ(0, Pluven_Solve_Dehnungszustand(t.q, &T, 1.0, nullptr, nullptr, 0));
    EXPECT_EQ(0, std::memcmp(&vorher, &e, sizeof e));
    PluvenGleichgewichtsErgebnis g = Leer_G();
    EXPECT_EQ(0, Pluven_Solve_Dehnungszustand_Retry(nullptr, &T, 1.0, nullptr, &g, 0));
    EXPECT_EQ(1, g.status);
    EXPECT_EQ(0, Pluven_Solve_Dehnungszustand_Retry(t.q, &T, 1.0, nullptr, nullptr, 0));

    // One iteration is not enough for the failure state: with flag 2 the call ends there
    // (iteration limit: status 3).
    const PluvenIterationsVorgabe eins = {1e-4, 1, 0};
    e = Leer();
    EXPECT_EQ(0, Pluven_Solve_Dehnungszustand(t.q, &T, 1.0, &eins, &e, PLUVEN_NUR_STUFE_1));
    EXPECT_EQ(3, e.status);
    EXPECT_EQ(1, e.iterationen);
}

// Linear-elastic rectangle 0.4 x 0.6 (E = 1000) and a bar (E = 10000, A = 0.01) at z = -0.25
// with the group prestrain ev = 1, both with the limit strain 10 inside the elastic range.
struct Vorgedehnt : PluvenTestQuerschnitt {
    Vorgedehnt()
    {
        PluvenLinienParameter p = Linear_Elastisch(1000.0), s = Linear_Elastisch(10000.0);
        p.epsu = s.epsu = 10.0;
        Rechteck(Linie(PLUVEN_STAHL, p), -0.2, -0.3, 0.2, 0.3);
        PluvenQuerschnittsgruppe* bar = Punkt(Linie(PLUVEN_STAHL, s), 0.0, -0.25, 0.01);
        const PluvenRechenoptionen mit = {PLUVEN_OPT_GRUPPENVORDEHNUNG, 0, 0.0};
        Pluven_Set_Querschnitt_Rechenoptionen(q, &mit);
        Pluven_Set_Solver_Mode(PLUVEN_VORDEHNUNG_AKTIV);
        const PluvenVordehnung ev = {1.0, 0.0, 0.0, PLUVEN_VORDEHNUNG_AKTIV, 0};
        Pluven_Set_Querschnittsgruppe_Vordehnung(bar, &ev);
    }
};

TEST(PluvenSolver, BracketingScalesAllFourTargetComponents)
{
    Vorgedehnt t;
    ASSERT_TRUE(Pluven_Vierte_Komponente(t.q));
    // T = (100, 10, 0, -30): the bar force is R4 = -30, so the rectangle carries N = 130 and
    // My = 10 - 0.25 x 30 = 2.5: eps0 = 130 / 240 = 0.54167, kz = 2.5 / 7.2 = 0.34722, edge
    // strain 0.64583; bar strain -30 / 100 = -0.3. Utilisation 0.064583, load factor 15.4839.
    const PluvenResultanten T1 = {100.0, 10.0, 0.0, -30.0};
    const double lf1 = 10.0 / (130.0 / 240.0 + 0.3 * 2.5 / 7.2);
    // One iteration lets every failure-state solve fail unless it starts at the answer, while
    // the (linear) equilibrium solves converge: the bracketing on the force scale decides.
    // 100 T starts above the limit (utilisation 6.46), so the passes scale the target.
    const PluvenIterationsVorgabe eins = {1e-4, 1, 0};
    for (const double k : {1.0, 100.0}) {
        const PluvenResultanten T = {k * T1.N, k * T1.My, k * T1.Mz, k * T1.R4};
        const double lf = lf1 / k;
        PluvenIterationsErgebnis e = Leer();
        ASSERT_EQ(1, Pluven_Solve_Dehnungszustand(t.q, &T, 1.0, &eins, &e, 0)) << k;
        EXPECT_NEAR(lf, e.lastfaktor, 1e-3 * lf) << k;
        EXPECT_NEAR(1.0, e.auslastung, 0.01) << k;
        EXPECT_NEAR(lf, e.r.N / T.N, 1e-3 * lf) << k;
        EXPECT_NEAR(lf, e.r.My / T.My, 1e-3 * lf) << k;
        EXPECT_NEAR(lf, e.r.R4 / T.R4, 1e-3 * lf) << k;  // the fourth component is scaled as well
    }
    const PluvenResultanten& T = T1;
    const double lf = lf1;
    PluvenIterationsErgebnis e = Leer();

    // The strain formulation in four variables reaches the same.
    ASSERT_EQ(1, Pluven_Solve_Dehnungszustand(t.q, &T, 1.0, nullptr, &e, PLUVEN_NUR_STUFE_1));
    EXPECT_NEAR(lf, e.lastfaktor, 1e-3 * lf);
    EXPECT_NEAR(lf, e.r.R4 / T.R4, 1e-3 * lf);
}

TEST(PluvenSolver, CrackedElasticStateMatchesTheTransformedSection)
{
    // Concrete linear in compression only (Ec = 30000, no tension), steel Es = 200000,
    // As = 10 cm2 at d = 0.45, M = 100 kNm sagging. n = 6.667; b x^2 / 2 = n As (d - x) gives
    // x = 0.12093 m, I = b x^3 / 3 + n As (d - x)^2 = 8.988e-4 m4.
    PluvenTestQuerschnitt t;
    const double ec = 30000.0, es = 200000.0, as = 0.001, m = 100.0;
    PluvenLinienParameter c = {};
    c.betaD = 30.0 * ec;
    c.epsD = -30.0;
    c.epsu = 35.0;
    c.exponent = 1.0;
    t.Rechteck(t.Linie(PLUVEN_BETON, c), -0.15, -0.25, 0.15, 0.25);
    t.Punkt(t.Linie(PLUVEN_STAHL, Linear_Elastisch(es)), 0.0, -0.2, as);
    const double n = es / ec, nas = n * as;
    const double x = (-nas + std::sqrt(nas * nas + 2.0 * B * nas * D)) / B;
    const double i = B * x * x * x / 3.0 + nas * (D - x) * (D - x);
    EXPECT_NEAR(0.12093, x, 1e-5);

    const PluvenResultanten T = {0.0, -m, 0.0, 0.0};
    const PluvenIterationsVorgabe genau = {1e-8, 100, 0};
    PluvenGleichgewichtsErgebnis g = Leer_G();
    ASSERT_EQ(1, Pluven_Solve_Dehnungszustand_Retry(t.q, &T, 1.0, &genau, &g, 0));
    EXPECT_EQ(0, g.status);
    EXPECT_DOUBLE_EQ(1.0, Pluven_Vordehnungsfaktor);
    const PluvenDehnungszustand z = {g.v.alpha, g.v.eps0, g.v.kappa};
    double oben, stahl;
    Pluven_Calc_Punktdehnung(&z, 0.0, 0.25, &oben);
    Pluven_Calc_Punktdehnung(&z, 0.0, -0.2, &stahl);
    // sigma_c = -M x / I = -13.46 MN/m2, sigma_s = n M (d - x) / I = 244.1 MN/m2.
    EXPECT_NEAR(-m * x / i, ec * oben, 1e-6 * m * x / i);
    EXPECT_NEAR(n * m * (D - x) / i, es * stahl, 1e-6 * n * m * (D - x) / i);
    EXPECT_NEAR(-13456.0, ec * oben, 2.0);
}

TEST(PluvenSolver, EquilibriumFromAGivenStart)
{
    Stahlbeton t(0.0022);
    // The plane (3 pi / 2, 0.5, 2.0) written with negative curvature and a lambda.
    PluvenGleichgewichtsErgebnis g = Leer_G();
    g.v = PluvenDehnungsvektor{M_PI / 2.0, 0.5, -2.0, 0.7};
    const PluvenDehnungsvektor eben = {1.5 * M_PI, 0.5, 2.0, 0.0};
    const PluvenResultanten T = Resultanten(t.q, eben);
    ASSERT_EQ(1, Pluven_Solve_Gleichgewicht(t.q, &T, nullptr, 1.0, &g, PLUVEN_MIT_START));
    EXPECT_EQ(0, g.status);
    EXPECT_EQ(0, g.iterationen);
    EXPECT_NEAR(1.5 * M_PI, g.v.alpha, 1e-12);
    EXPECT_NEAR(2.0, g.v.kappa, 1e-12);
    EXPECT_DOUBLE_EQ(0.5, g.v.eps0);
    EXPECT_DOUBLE_EQ(0.0, g.v.lambda);  // three variables

    // Without a start the estimate leads there as well.
    g = Leer_G();
    ASSERT_EQ(1, Pluven_Solve_Gleichgewicht(t.q, &T, nullptr, 1.0, &g, 0));
    const PluvenResultanten r = Resultanten(t.q, g.v);
    EXPECT_NEAR(T.N, r.N, 0.01 * std::fabs(T.N));
    EXPECT_NEAR(T.My, r.My, 0.01 * std::fabs(T.My));
}

TEST(PluvenSolver, StartCurvatureFollowsTheResidualMoments)
{
    // Linear-elastic rectangles turned by phi about (1, 2): the start plane's moments about the
    // centroid are parallel to the target's, in principal axes or not.
    for (const double phi : {0.0, 0.4, -0.3, 1.2}) {
        PluvenTestQuerschnitt t;
        std::vector<std::pair<double, double>> p;
        const double c = std::cos(phi), s = std::sin(phi);
        for (const auto& xy : {std::make_pair(-0.15, -0.25), std::make_pair(0.15, -0.25), std::make_pair(0.15, 0.25),
                               std::make_pair(-0.15, 0.25)})
            p.push_back({1.0 + c * xy.first - s * xy.second, 2.0 + s * xy.first + c * xy.second});
        t.Polygon(t.Linie(PLUVEN_STAHL, Linear_Elastisch(1000.0)), p);
        Pluven_Kontext.q = t.q;
        // (N, My, Mz) about the origin = (0, -50 - 2 x 0, 20 + 1 x 0) about the centroid.
        const PluvenResultanten T = {0.0, -50.0, 20.0, 0.0};
        PluvenDehnungsvektor v;
        Pluven_Calc_Startzustand(&T, nullptr, &v);
        Pluven_Kontext.q = nullptr;
        v.eps0 += 0.0001;  // the plane itself has zero strain at the centroid
        const PluvenResultanten r = Resultanten(t.q, v);
        EXPECT_NEAR(0.0, r.N, 1e-10) << phi;
        const double cosinus = (r.My * T.My + r.Mz * T.Mz) / std::hypot(r.My, r.Mz) / std::hypot(T.My, T.Mz);
        EXPECT_NEAR(1.0, cosinus, 1e-12) << phi;
    }
}

TEST(PluvenSolver, RetryRestartsFromTheCapacityState)
{
    Stahlbeton t(0.0022);
    const PluvenResultanten T = {-500.0, -100.0, 0.0, 0.0};
    // A start deep in the concrete plateau (no stiffness) makes the first solve fail; a
    // restart from the scaled capacity state finds the equilibrium.
    PluvenGleichgewichtsErgebnis g = Leer_G();
    g.v = PluvenDehnungsvektor{0.0, -1000.0, 0.0, 0.0};
    ASSERT_EQ(0, Pluven_Solve_Gleichgewicht(t.q, &T, nullptr, 1.0, &g, PLUVEN_MIT_START));
    g.v = PluvenDehnungsvektor{0.0, -1000.0, 0.0, 0.0};
    ASSERT_EQ(1, Pluven_Solve_Dehnungszustand_Retry(t.q, &T, 1.0, nullptr, &g, PLUVEN_MIT_START));
    EXPECT_EQ(0, g.status);
    EXPECT_DOUBLE_EQ(1.0, Pluven_Vordehnungsfaktor);
    const PluvenResultanten r = Resultanten(t.q, g.v);
    EXPECT_NEAR(-500.0, r.N, 0.5);
    EXPECT_NEAR(-100.0, r.My, 0.1);

    // With flag 2 no restart is made.
    g.v = PluvenDehnungsvektor{0.0, -1000.0, 0.0, 0.0};
    EXPECT_EQ(0, Pluven_Solve_Dehnungszustand_Retry(t.q, &T, 1.0, nullptr, &g,
                                                    PLUVEN_MIT_START | PLUVEN_NUR_STUFE_1));
    EXPECT_NE(0, g.status);

    // Beyond the capacity there is no equilibrium: failure, the prestrain factor back at 1.
    const PluvenResultanten zu_gross = {0.0, -2.0 * Bruchmoment(0.0022), 0.0, 0.0};
    g = Leer_G();
    EXPECT_EQ(0, Pluven_Solve_Dehnungszustand_Retry(t.q, &zu_gross, 1.0, nullptr, &g, 0));
    EXPECT_NE(0, g.status);
    EXPECT_DOUBLE_EQ(1.0, Pluven_Vordehnungsfaktor);

    // Zero forces from that start: the capacity search answers load factor 0, which gives
    // nothing to restart from; the failed solve is reported, not its state as a success.
    const PluvenResultanten null = {0.0, 0.0, 0.0, 0.0};
    g.v = PluvenDehnungsvektor{0.0, -1000.0, 0.0, 0.0};
    EXPECT_EQ(0, Pluven_Solve_Dehnungszustand_Retry(t.q, &null, 1.0, nullptr, &g, PLUVEN_MIT_START));
    EXPECT_NE(0, g.status);
}

TEST(PluvenSolver, DomainEstimateAndStepLimit)
{
    PluvenTestQuerschnitt t;
    t.Rechteck(t.Linie("B35"), -0.15, -0.25, 0.15, 0.25);
    t.Punkt(t.Linie("BSt 500 S"), 0.0, -0.2, 0.001);
    t.Punkt(t.Linie("BSt 500 S"), 0.0, 0.2, 0.001);
    Pluven_Kontext.q = t.q;
    // Pure axial targets: theta = +-15, tension starts at 20, compression at 16 - 15 = 1.
    PluvenBereichsAnfrage a;
    const PluvenResultanten zug = {100.0, 0.0, 0.0, 0.0}, druck = {-100.0, 0.0, 0.0, 0.0};
    Pluven_Estimate_Dehnungsbereich(&zug, 1.0, 0.0, 0.0, &a);
    EXPECT_DOUBLE_EQ(20.0, a.bereich);
    Pluven_Estimate_Dehnungsbereich(&druck, 1.0, 0.0, 0.0, &a);
    EXPECT_DOUBLE_EQ(1.0, a.bereich);
    Pluven_Kontext.q = nullptr;

    // Steps (t, alpha) are kept within the ellipse of half-axes L and 0.35 rad.
    struct Fall {
        double t, pt, pa, et, ea;
    };
    const Fall faelle[] = {
        {1.0, 3.0, 0.0, 0.5, 0.0},     // L = max(0.5, min(2, 1 / 2)) = 0.5
        {10.0, 3.0, 0.0, 2.0, 0.0},    // L = 2 inside (3, 30)
        {10.0, 0.0, -0.7, 0.0, -0.35},
        {32.0, 0.6, 0.0, 0.5, 0.0},    // v = 33 - 32 = 1
        {10.0, 1.0, 0.1, 1.0, 0.1},    // inside: unchanged
    };
    for (const Fall& c : faelle) {
        const int n = 2, ld = 2;
        const double x[2] = {c.t, 0.0};
        double p[2] = {c.pt, c.pa}, fjac[4];
        int request = 3;
        Pluven_Residuum_Dehnungsbereich(&n, x, p, fjac, &ld, &request);
        EXPECT_EQ(3, request);
        EXPECT_NEAR(c.et, p[0], 1e-12) << c.t << " " << c.pt;
        EXPECT_NEAR(c.ea, p[1], 1e-12) << c.t << " " << c.pa;
    }
}

TEST(PluvenSolver, FailureStateFormulations)
{
    Stahlbeton t(0.0022);
    const double skalen[4] = {5000.0, 500.0, 100.0, 0.0};
    // A target that is tiny against the capacity saturates the load factor.
    const PluvenResultanten winzig = {0.0, -1e-9, 0.0, 0.0};
    PluvenIterationsErgebnis e = Leer();
    e.v.lambda = 3.0;
    ASSERT_EQ(1, Pluven_Solve_Bruchzustand(t.q, &winzig, nullptr, 1.0, skalen, 0.0, 0.0, &e, 0, 1.0));
    EXPECT_DOUBLE_EQ(1e10, e.lastfaktor);
    EXPECT_DOUBLE_EQ(0.0, e.v.lambda);  // three equations without the fourth pair

    // The domain formulation lands on the same capacity, its direction in [0, 2 pi) even
    // from a start several turns away.
    const PluvenResultanten T = {0.0, -100.0, 0.0, 0.0};
    PluvenDehnungsbereichErgebnis d;
    std::memset(&d, 0, sizeof d);
    d.alpha = 1.5 * M_PI + 6.0 * M_PI;
    d.t = 12.0;
    ASSERT_EQ(1, Pluven_Solve_Bruchzustand_Dehnungsbereich(t.q, &T, nullptr, 1.0, skalen, 0.0, 0.0, &d,
                                                            PLUVEN_MIT_START));
    EXPECT_GE(d.alpha, 0.0);
    EXPECT_LT(d.alpha, 2.0 * M_PI);
    EXPECT_NEAR(1.5 * M_PI, d.alpha, 1e-3);
    const double mr = Bruchmoment(0.0022);
    EXPECT_NEAR(mr / 100.0, d.lastfaktor, 0.002 * mr / 100.0);
}

TEST(PluvenSolver, DirectionBasis)
{
    struct Fall {
        PluvenResultanten t;
        int weg;  // the axis left out
    };
    const Fall faelle[] = {{{3.0, 4.0, 0.0, 0.0}, 1},
                           {{0.0, 0.0, 0.0, 0.0}, 0},
                           {{1.0, 1.0, 1.0, 0.0}, 2},  // equal values: the later axis
                           {{1.0, -2.0, 2.0, 4.0}, 3}};
    for (const Fall& c : faelle) {
        Pluven_Kontext.ziel = &c.t;
        Pluven_Calc_Richtungsbasis();
        Pluven_Kontext.ziel = nullptr;
        const double* t = &c.t.N;
        const double len = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2] + t[3] * t[3]);
        const double tu[4] = {len > 0 ? t[0] / len : 1.0, len > 0 ? t[1] / len : 0.0, len > 0 ? t[2] / len : 0.0,
                              len > 0 ? t[3] / len : 0.0};
        for (int i = 0; i < 3; ++i) {
            const double* b = Pluven_Kontext.basis[i];
            double bt = 0.0, bb = 0.0;
            for (int k = 0; k < 4; ++k) {
                bt += b[k] * tu[k];
                bb += b[k] * b[k];
            }
            EXPECT_NEAR(0.0, bt, 1e-15) << c.weg << " " << i;
            EXPECT_NEAR(1.0, bb, 1e-15);
            for (int j = 0; j < i; ++j) {
                double bj = 0.0;
                for (int k = 0; k < 4; ++k) bj += b[k] * Pluven_Kontext.basis[j][k];
                EXPECT_NEAR(0.0, bj, 1e-15);
            }
        }
        // Gram-Schmidt in axis order: b1 comes from the first axis that is not left out.
        const int erste = c.weg == 0 ? 1 : 0;
        EXPECT_GT(Pluven_Kontext.basis[0][erste], 0.0) << c.weg;
        if (c.t.R4 == 0.0) {  // three components: b3 is the fourth axis
            EXPECT_DOUBLE_EQ(1.0, Pluven_Kontext.basis[2][3]);
        }
    }
}

TEST(PluvenSolver, SafetyFactorAfterDin1045)
{
    Stahlbeton t(0.001);
    // Uniform steel strains; the rule is 2.1 - 0.35 e / 3 between 0 and 3 mm/m.
    struct Fall {
        double e, gamma;
    };
    const Fall faelle[] = {{1.5, 1.925}, {3.0, 1.75}, {4.0, 1.75}, {-1.0, 2.1}, {0.0, 2.1}};
    for (const Fall& c : faelle) {
        const PluvenDehnungsvektor v = {0.0, c.e, 0.0, 0.0};
        double g = 0.0;
        PluvenExtremwerte ex;
        ASSERT_EQ(1, Pluven_Calc_Sicherheitsbeiwert(t.q, &v, 0.0, &g, &ex));
        EXPECT_NEAR(c.gamma, g, 1e-12) << c.e;
        EXPECT_DOUBLE_EQ(c.e, ex.stahl_max);
    }
    const PluvenDehnungsvektor v = {0.0, 1.5, 0.0, 0.0};
    double g = 0.0;
    EXPECT_EQ(1, Pluven_Calc_Sicherheitsbeiwert(t.q, &v, 1.3, &g, nullptr));
    EXPECT_DOUBLE_EQ(1.3, g);
    EXPECT_EQ(0, Pluven_Calc_Sicherheitsbeiwert(nullptr, &v, 1.3, &g, nullptr));
    EXPECT_DOUBLE_EQ(1.3, g);
}

TEST(PluvenSolver, CapacitySearchOverTheReinforcement)
{
    // The bar (10 cm2) is variable reinforcement: factor x gives As = x 10 cm2. The target
    // 404.89 kNm with gamma 1 is carried at x = 2.2 (the stress block above).
    Stahlbeton t(0.001);
    const PluvenGruppenHook variabel = {1, 0, 1.0};
    Pluven_Swap_Querschnittsgruppe_Hook(t.stahl, &variabel);
    const double mr = Bruchmoment(0.0022);
    const PluvenResultanten T = {0.0, -mr, 0.0, 0.0};
    double bereich[4] = {0.1, 5.0, 0.0, 1.0};
    PluvenIterationsErgebnis e = Leer();
    ASSERT_EQ(1, Pluven_Calc_Traglast(t.q, &T, bereich, nullptr, &e));
    EXPECT_EQ(PLUVEN_TRAGLAST_GEFUNDEN, e.suchergebnis);
    EXPECT_NEAR(2.2, e.traglastfaktor, 0.01);
    EXPECT_NEAR(1.0, e.lastfaktor, 0.002);

    // The DIN 1045 rule: the steel strain 4.5 at failure gives gamma 1.75, so M_R / 1.75
    // needs the same factor.
    const PluvenResultanten T175 = {0.0, -mr / 1.75, 0.0, 0.0};
    bereich[3] = 0.0;
    e = Leer();
    ASSERT_EQ(1, Pluven_Calc_Traglast(t.q, &T175, bereich, nullptr, &e));
    EXPECT_EQ(PLUVEN_TRAGLAST_GEFUNDEN, e.suchergebnis);
    EXPECT_NEAR(2.2, e.traglastfaktor, 0.01);

    // Even x_max = 1 is too little: code 2 with the state at x_max.
    const double zu_wenig[4] = {0.1, 1.0, 0.0, 1.0};
    e = Leer();
    EXPECT_EQ(1, Pluven_Calc_Traglast(t.q, &T, zu_wenig, nullptr, &e));
    EXPECT_EQ(PLUVEN_TRAGLAST_ZU_KLEIN, e.suchergebnis);
    EXPECT_DOUBLE_EQ(1.0, e.traglastfaktor);
    EXPECT_LT(e.lastfaktor, 0.999);

    // A small moment with x_min = 3 > x_max = 1: the range is [3, 3] and the lower limit
    // governs (code 1).
    const PluvenResultanten klein = {0.0, -10.0, 0.0, 0.0};
    const double eng[4] = {3.0, 1.0, 0.0, 1.0};
    e = Leer();
    EXPECT_EQ(1, Pluven_Calc_Traglast(t.q, &klein, eng, nullptr, &e));
    EXPECT_EQ(PLUVEN_TRAGLAST_UNTERGRENZE, e.suchergebnis);
    EXPECT_DOUBLE_EQ(3.0, e.traglastfaktor);

    e = Leer();
    EXPECT_EQ(0, Pluven_Calc_Traglast(t.q, &T, nullptr, nullptr, &e));
    EXPECT_EQ(1, e.status);
}

TEST(PluvenSolver, SettingsCountersAndNoAllocation)
{
    PluvenSolverSettings s;
    ASSERT_EQ(1, Pluven_Get_Solver_Settings(&s));
    EXPECT_DOUBLE_EQ(0.5, s.s0);
    EXPECT_DOUBLE_EQ(0.5, s.s1);
    EXPECT_DOUBLE_EQ(0.0, s.s2);
    EXPECT_DOUBLE_EQ(0.0, s.s3);
    ASSERT_EQ(1, Pluven_Set_Solver_Settings(&s));
    PluvenSolverSettings t2;
    Pluven_Get_Solver_Settings(&t2);
    EXPECT_EQ(0, std::memcmp(&s, &t2, sizeof s));
    EXPECT_EQ(0, Pluven_Get_Solver_Settings(nullptr));
    EXPECT_EQ(0, Pluven_Set_Solver_Settings(nullptr));

    Stahlbeton t(0.0022);
    const PluvenResultanten T = {-200.0, -150.0, 20.0, 0.0};
    PluvenIterationsErgebnis e = Leer();
    Pluven_Solve_Dehnungszustand(t.q, &T, 1.0, nullptr, &e, 0);  // warm: lines prepared

    EXPECT_EQ(0, Pluven_Set_Zaehlmodus(1));
    Pluven_Reset_Aufrufzaehler();
    g_new_aufrufe = 0;
    g_zaehle_new = true;
    e = Leer();
    const int ok = Pluven_Solve_Dehnungszustand(t.q, &T, 1.0, nullptr, &e, 0);
    PluvenGleichgewichtsErgebnis g = Leer_G();
    const int ok_g = Pluven_Solve_Dehnungszustand_Retry(t.q, &T, 1.0, nullptr, &g, 0);
    g_zaehle_new = false;
    EXPECT_EQ(1, ok);
    EXPECT_EQ(1, ok_g);
    EXPECT_EQ(0, g_new_aufrufe);
    int32_t residuen = 0, tangenten = 0;
    Pluven_Get_Aufrufzaehler(&residuen, &tangenten);
    EXPECT_GT(residuen, e.iterationen);
    EXPECT_GT(tangenten, 0);
    EXPECT_EQ(1, Pluven_Set_Zaehlmodus(0));
    Pluven_Reset_Aufrufzaehler();
    Pluven_Get_Aufrufzaehler(&residuen, nullptr);
    EXPECT_EQ(0, residuen);
}

}  // namespace
