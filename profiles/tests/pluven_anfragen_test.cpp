// Design requests of the nonlinear section model against hand values: the capacity of a
// concrete rectangle in centric compression, a steel bar in tension, a strain plane through two
// edge strains with its stress block, the evaluation points of a circle, the builder of the
// reinforced-concrete section, the current section and its cleared answers. Units: m, mm/m,
// kN/m2, kN, kNm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "profiles/pluven_anfragen.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

// B25 of the section model: parabola to -2 mm/m, plateau 17500 kN/m2 to -3.5 mm/m, no tension.
const double FCD = 17500.0;
// BSt 500 SA: 500000 kN/m2 from 2.5 mm/m to 25 mm/m.
const double FYD = 500000.0;

struct Querschnitt {
    PluvenQuerschnitt* q = nullptr;
    explicit Querschnitt(PluvenQuerschnitt* p) : q(p) {}
    ~Querschnitt()
    {
        Pluven_Release_Current_Querschnitt();
        Pluven_Release_Querschnitt(q);
    }
    Querschnitt(const Querschnitt&) = delete;
    Querschnitt& operator=(const Querschnitt&) = delete;
};

// Rectangle y0..y1, z0..z1 with bars {y, z, area}.
PluvenQuerschnitt* Rechteck(double y0, double z0, double y1, double z1, const std::vector<double>& staebe,
                            const PluvenSpannungsdehnungslinie* stahl = nullptr,
                            const PluvenSpannungsdehnungslinie* beton = nullptr)
{
    const double ys[4] = {y0, y1, y1, y0}, zs[4] = {z0, z0, z1, z1};
    std::vector<double> by, bz, ba;
    for (size_t i = 0; i + 2 < staebe.size(); i += 3) {
        by.push_back(staebe[i]);
        bz.push_back(staebe[i + 1]);
        ba.push_back(staebe[i + 2]);
    }
    if (!stahl) stahl = Pluven_Get_Predefined_Spannungsdehnungslinie("BSt 500 SA");
    if (!beton) beton = Pluven_Get_Predefined_Spannungsdehnungslinie("B25");
    return Build_Pluven_Stahlbetonquerschnitt(1, 4, ys, zs, static_cast<int>(by.size()), by.data(), bz.data(),
                                              ba.data(), beton, stahl);
}

// Steel line linear up to 10 mm/m (E = 200000 MN/m2) whose limit strain is epsu.
PluvenSpannungsdehnungslinie* Linearer_Stahl(double epsu)
{
    PluvenLinienParameter p = {};
    p.betaD = p.betaZ = 10.0 * 2e5;
    p.epsD = -10.0;
    p.epsZ = 10.0;
    p.epsu = epsu;
    p.exponent = 1.0;
    return Pluven_Create_Spannungsdehnungslinie(7, PLUVEN_STAHL, "linear", &p);
}

// A line of the kind with the law fy (kN/m2) from ey (mm/m) on, limit epsu, exponent n; the
// caller frees it.
PluvenSpannungsdehnungslinie* Linie(uint32_t art, double fy, double ey, double epsu, double n)
{
    PluvenLinienParameter p = {};
    p.betaD = fy;
    p.epsD = -ey;
    p.epsu = epsu;
    p.exponent = n;
    if (art == PLUVEN_STAHL) {
        p.betaZ = fy;
        p.epsZ = ey;
    }
    return Pluven_Create_Spannungsdehnungslinie(8, art, "Test", &p);
}

void Variabel(PluvenQuerschnitt* q, int gruppe)
{
    const PluvenGruppenHook h = {1, 0, 1.0};
    Pluven_Swap_Querschnittsgruppe_Hook(Pluven_Get_Querschnittsgruppe(q, gruppe), &h);
}

}  // namespace

TEST(PluvenAnfragen, PredefinedLineLookupIsTheModelsOwn)
{
    EXPECT_EQ(&Pluven_Get_Predefined_Spannungsdehnungslinie, &Pluven_Find_Predefined_Spannungsdehnungslinie);
    EXPECT_EQ(FCD, Pluven_Get_Predefined_Spannungsdehnungslinie("B25")->par.betaD);
    EXPECT_EQ(nullptr, Pluven_Get_Predefined_Spannungsdehnungslinie("B 25"));
}

// The requests go to the current section; without one, or for a state it cannot carry, the
// answer is cleared.
TEST(PluvenAnfragen, CurrentSectionAndClearedAnswers)
{
    PluvenRequestErgebnis a;
    const double anfrage[6] = {100.0, 20.0, 0.0, 1.0, 0.0, 0.0};
    auto voll = [&] { std::memset(&a, 0x7F, sizeof a); };
    voll();
    EXPECT_EQ(1, Pluven_Query_Current_Querschnitt(3, anfrage, &a));  // no section
    EXPECT_EQ(0.0, a.werte[0]);
    // Plain concrete, which carries no tension.
    PluvenQuerschnitt* q = Rechteck(0, 0, 0.3, 0.5, {});
    EXPECT_EQ(1, Pluven_Select_Current_Querschnitt(0, 0, 0, q, 1, 0));
    for (int code : {0, 6}) {
        voll();
        EXPECT_EQ(1, Pluven_Query_Current_Querschnitt(code, anfrage, &a));
        EXPECT_EQ(0.0, a.werte[534]) << code;
    }
    // A state the section cannot carry (tension) leaves nothing behind: the cleared answer is the
    // failure.
    const double zuviel[6] = {1e12, 1e12, 0.0, 1.0, 0.0, 0.0};
    voll();
    EXPECT_EQ(1, Pluven_Query_Current_Querschnitt(3, zuviel, &a));
    EXPECT_EQ(0.0, a.werte[0]);
    EXPECT_EQ(0, Pluven_Select_Current_Querschnitt(0, 0, 0, nullptr, 1, 0));  // keeps q
    EXPECT_EQ(1, Pluven_Release_Current_Querschnitt());
    EXPECT_EQ(0, Pluven_Release_Current_Querschnitt());
    Pluven_Select_Current_Querschnitt(0, 0, 0, q, 1, 0);
    EXPECT_EQ(0, Pluven_Select_Current_Querschnitt(0, 0, 0, nullptr, 1, 1));  // forgets q
    EXPECT_EQ(0, Pluven_Release_Current_Querschnitt());
    Pluven_Release_Querschnitt(q);
}

TEST(PluvenAnfragen, BuilderCasesAndRefusals)
{
    const double ys[4] = {0, 0.3, 0.3, 0}, zs[4] = {0, 0, 0.5, 0.5}, b[1] = {0.1}, a[1] = {0.001};
    const PluvenSpannungsdehnungslinie* s = Pluven_Get_Predefined_Spannungsdehnungslinie("BSt 500 S");
    EXPECT_EQ(nullptr, Build_Pluven_Stahlbetonquerschnitt(1, 4, ys, zs, 0, nullptr, nullptr, nullptr, nullptr, s));
    EXPECT_EQ(nullptr, Build_Pluven_Stahlbetonquerschnitt(1, 2, ys, zs, 1, b, b, a, nullptr, nullptr));

    Querschnitt leer(Build_Pluven_Stahlbetonquerschnitt(3, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr));
    ASSERT_NE(nullptr, leer.q);
    EXPECT_EQ(0, Pluven_Count_Querschnittsgruppen(leer.q));
    ASSERT_EQ(2, Pluven_Count_Spannungsdehnungslinien(leer.q));
    EXPECT_STREQ("B25", Pluven_Get_Spannungsdehnungslinie(leer.q, 0)->name);
    EXPECT_STREQ("BSt 500 SA", Pluven_Get_Spannungsdehnungslinie(leer.q, 1)->name);

    Querschnitt staebe(Build_Pluven_Stahlbetonquerschnitt(1, 2, ys, zs, 1, b, b, a, nullptr, s));
    ASSERT_NE(nullptr, staebe.q);
    ASSERT_EQ(1, Pluven_Count_Querschnittsgruppen(staebe.q));
    EXPECT_EQ(PLUVEN_PUNKTE, Pluven_Get_Querschnittsgruppe(staebe.q, 0)->art);
    EXPECT_EQ(2, Pluven_Get_Querschnittsgruppe(staebe.q, 0)->kopf.id);

    // 30 x 50 cm rectangle with one bar: area 0.15 m2, closing edge n from node n to node 1.
    Querschnitt voll(Rechteck(0, 0, 0.3, 0.5, {0.15, 0.45, 0.001}));
    ASSERT_NE(nullptr, voll.q);
    PluvenQuerschnittswerte w = {};
    ASSERT_EQ(1, Pluven_Calc_Querschnittswerte(voll.q, PLUVEN_WAHL_BETON, 1, &w));
    EXPECT_NEAR(0.15, w.A, 1e-12);
    const PluvenQuerschnittskante* zu = Pluven_Find_Querschnittskante_Id(voll.q, 4);
    ASSERT_NE(nullptr, zu);
    EXPECT_EQ(4, zu->anfang->kopf.id);
    EXPECT_EQ(1, zu->ende->kopf.id);
}

// Centric compression of 30 x 50 cm of B25: N_Rd = 17500 x 0.15 = 2625 kN, so N = -1000 kN
// has the load factor 2.625. The forces come about the centroid (0.15, 0.25); a wrong moment
// conversion would make the state eccentric and the factor smaller.
TEST(PluvenAnfragen, Request3CentricCapacityInBothForceModes)
{
    Querschnitt r(Rechteck(0, 0, 0.3, 0.5, {}));
    ASSERT_NE(nullptr, r.q);
    struct Fall {
        int modus;
        double N, My, Mz;
    } faelle[] = {{1, -1000, 0, 0}, {0, -1000, -250, 150}};
    for (const Fall& f : faelle) {
        ASSERT_EQ(1, Pluven_Select_Current_Querschnitt(0, 0, 0, r.q, f.modus, 1));
        const double anfrage[6] = {f.N, f.My, f.Mz, 0, 0, 0};
        PluvenRequestErgebnis a = {};
        Pluven_Query_Current_Querschnitt(3, anfrage, &a);
        EXPECT_NEAR(2.625, a.werte[6], 2.625 * 0.005) << f.modus;
        EXPECT_NEAR(0.15, a.werte[20], 1e-12);
        EXPECT_NEAR(0.25, a.werte[21], 1e-12);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(a.werte[i], a.werte[3 + i], 1.0) << f.modus << " " << i;
        EXPECT_NEAR(0.0, a.werte[1], 1e-9);
        EXPECT_NEAR(0.0, a.werte[2], 1e-9);
    }
}

// Centric force on 30 x 50 cm with four corner bars of 5 cm2 at 5 cm from the edges, forces about
// the centroid. Design laws C30/37 (fcd = 0.85 x 30 / 1.5 = 17 MN/m2, parabola to -2, limit
// -3.5) and B500 (fyd 434.8 MN/m2, Es 200000, limit 25): compression fails uniformly at -2 with
// the bars at 200000 x 0.002 = 400 MN/m2: 17000 x 0.15 + 0.002 x 400000 = 3350 kN; tension at
// the steel limit: 0.002 x 434800 = 869.6 kN. Hot laws (fc 18 MN/m2 to -15, limit -32.5; steel
// 390 MN/m2 from 3.25, limit 50): 18000 x 0.15 + 0.002 x 390000 = 3480 kN and 780 kN. A moment
// of 1e-6 kNm changes nothing.
TEST(PluvenAnfragen, Request3CentricForceOnAReinforcedColumn)
{
    struct Fall {
        double fc, ec, ecu, fy, ey, esu;
        double N, My, faktor;
    } faelle[] = {
        {17000, 2.0, -3.5, 434800, 2.174, 25, -1000, 0.0, 3.35},
        {17000, 2.0, -3.5, 434800, 2.174, 25, -1000, 1e-6, 3.35},
        {17000, 2.0, -3.5, 434800, 2.174, 25, 400, 0.0, 869.6 / 400},
        {17000, 2.0, -3.5, 434800, 2.174, 25, 400, 1e-6, 869.6 / 400},
        {18000, 15.0, -32.5, 390000, 3.25, 50, -1000, 0.0, 3.48},
        {18000, 15.0, -32.5, 390000, 3.25, 50, -1000, 1e-6, 3.48},
        {18000, 15.0, -32.5, 390000, 3.25, 50, 400, 0.0, 780.0 / 400},
    };
    for (const Fall& f : faelle) {
        PluvenSpannungsdehnungslinie* b = Linie(PLUVEN_BETON, f.fc, f.ec, f.ecu, 2.0);
        PluvenSpannungsdehnungslinie* s = Linie(PLUVEN_STAHL, f.fy, f.ey, f.esu, 1.0);
        Querschnitt r(Rechteck(0, 0, 0.3, 0.5, {0.05, 0.05, 5e-4, 0.25, 0.05, 5e-4, 0.25, 0.45, 5e-4, 0.05, 0.45, 5e-4},
                               s, b));
        Pluven_Free_Spannungsdehnungslinie(b);
        Pluven_Free_Spannungsdehnungslinie(s);
        ASSERT_NE(nullptr, r.q);
        ASSERT_EQ(1, Pluven_Select_Current_Querschnitt(0, 0, 0, r.q, 1, 1));
        const double anfrage[6] = {f.N, f.My, 0, 0, 0, 0};
        PluvenRequestErgebnis a = {};
        Pluven_Query_Current_Querschnitt(3, anfrage, &a);
        EXPECT_NEAR(f.faktor, a.werte[6], 0.001 * f.faktor) << f.fc << " " << f.N << " " << f.My;
        EXPECT_NEAR(f.N, a.werte[3], 0.001 * std::fabs(f.N)) << f.fc << " " << f.N << " " << f.My;
    }
}

// A bar of 10 cm2 in a 30 x 30 cm rectangle, linear steel E = 200000 MN/m2: N = 200 kN per mm/m.
// Limit 5 mm/m: 800 kN is carried at 4 mm/m; 1100 kN (utilisation 1.1, capacity factor 0.91)
// and 1200 kN (1.2) fail; with the limit 6.5 mm/m 1200 kN is carried at 6 mm/m.
TEST(PluvenAnfragen, Request2UtilisationLimits)
{
    struct Fall {
        double epsu, N;
        int ok;
        double eps;
    } faelle[] = {{5.0, 800, 1, 4.0}, {5.0, 1100, 0, 0}, {5.0, 1200, 0, 0}, {6.5, 1200, 1, 6.0}};
    for (const Fall& f : faelle) {
        PluvenSpannungsdehnungslinie* l = Linearer_Stahl(f.epsu);
        Querschnitt r(Rechteck(-0.15, -0.15, 0.15, 0.15, {0, 0, 0.001}, l));
        Pluven_Free_Spannungsdehnungslinie(l);
        ASSERT_NE(nullptr, r.q);
        std::vector<double> e(535, 0.0);
        const double k[3] = {f.N, 0, 0};
        ASSERT_EQ(f.ok, Pluven_Calc_Request_Schnittgroessen_Gerissen(r.q, k, e.data())) << f.N;
        if (!f.ok) continue;
        EXPECT_NEAR(f.eps, e[12], 0.01);
        EXPECT_NEAR(f.N, e[3], 0.5);
        EXPECT_NEAR(f.eps, e[278 + 4], 0.01);         // the bar follows the four corners
        EXPECT_NEAR(2e5 * f.eps, e[22 + 4], 2e5 * 0.01);
        PluvenDehnungsvektor v = {};
        ASSERT_EQ(1, Solve_Pluven_Dehnungszustand_Kraefte(r.q, k, &v));
        EXPECT_NEAR(f.eps, v.eps0, 0.01);
    }
}

// A bar group of unit area 1 cm2 in tension N = 800 kN, BSt 500 SA (50 kN/cm2): with the given
// safety factor 1.0 the factor is 800 / 50 = 16; from the steel strain 25 mm/m the rule gives
// 1.75 and the factor 28. Reached by the scaled solve (s0 = 40), after it (s0 = 1) and
// straight by the capacity search (s0 below 0.0001).
TEST(PluvenAnfragen, Request4SteelFactorOfATensionBar)
{
    struct Fall {
        double s0, gamma, faktor;
    } faelle[] = {{40, 1.0, 16}, {1, 1.0, 16}, {0, 1.0, 16}, {40, 0.0, 28}, {0.00005, 0.0, 28}};
    for (const Fall& f : faelle) {
        Querschnitt r(Rechteck(-0.15, -0.15, 0.15, 0.15, {0, 0, 0.0001}));
        ASSERT_NE(nullptr, r.q);
        Variabel(r.q, 1);
        std::vector<double> e(535, 0.0);
        const double k[3] = {800, 0, 0}, suche[4] = {f.s0, 100, 0.0001, f.gamma};
        ASSERT_EQ(1, Pluven_Calc_Request_Traglast(r.q, k, suche, e.data())) << f.s0;
        EXPECT_NEAR(f.faktor, e[18], f.faktor * 0.005) << f.s0 << " " << f.gamma;
        EXPECT_NEAR(f.gamma > 0 ? 1.0 : 1.75, e[6], 0.01) << f.s0;
    }
}

TEST(PluvenAnfragen, SafetyFactorFromTheSteelStrain)
{
    const double werte[][2] = {{1.5, 1.925}, {3.5, 1.75}, {3.0, 1.75}, {-0.5, 2.1}, {0.0, 2.1}};
    for (const auto& w : werte) EXPECT_NEAR(w[1], Pluven_Sicherheitsbeiwert_Stahldehnung(w[0]), 1e-12) << w[0];
}

// 30 x 50 cm, bar 10 cm2 at z = 0.45, plane -3.5 mm/m at z = 0 and +10 mm/m at the bar:
// x = 3.5 / 30 = 0.11667 m; parabola-rectangle block 17/21 x b fcd = 495.83 kN at
// 99/238 x = 0.04853 m; steel 500 kN. N = 4.17 kN, My about the centroid z = 0.25:
// 225 - 495.83 x 0.04853 - 0.25 x 4.17 = 199.90 kNm. Lever arm 0.45 - 0.04853 = 0.40147 m.
TEST(PluvenAnfragen, Requests1And5OnAPlaneThroughTwoEdgeStrains)
{
    Querschnitt r(Rechteck(-0.15, 0, 0.15, 0.5, {0, 0.45, 0.001}));
    ASSERT_NE(nullptr, r.q);
    const double x = 3.5 / 30.0, C = 17.0 / 21.0 * x * 0.3 * FCD, a = 99.0 / 238.0 * x;
    const double N = FYD * 0.001 - C, My = FYD * 0.001 * 0.45 - C * a - 0.25 * N;
    ASSERT_EQ(1, Pluven_Select_Current_Querschnitt(0, 0, 0, r.q, 1, 1));
    const double anfrage[6] = {90.0, -3.5, 10.0, 0, 0, 0};
    PluvenRequestErgebnis e1 = {};
    Pluven_Query_Current_Querschnitt(1, anfrage, &e1);
    const double* w = e1.werte;
    EXPECT_NEAR(90.0, w[8], 1e-9);
    EXPECT_NEAR(-3.5, w[12], 1e-9);
    EXPECT_NEAR(-3.5, w[15], 1e-9);
    EXPECT_NEAR(-3.5 + 30.0 * 0.5, w[16], 1e-9);
    EXPECT_NEAR(10.0, w[17], 1e-9);
    EXPECT_NEAR(N, w[3], 1.0);
    EXPECT_NEAR(My, w[4], My * 0.005);
    EXPECT_NEAR(0.0, w[5], 1e-6);
    EXPECT_NEAR(180.0, w[9], 1e-9);
    EXPECT_NEAR(x, w[11], 1e-9);

    PluvenRequestErgebnis e5 = {};
    Pluven_Query_Current_Querschnitt(5, anfrage, &e5);
    w = e5.werte;
    EXPECT_NEAR(-C, w[3], C * 0.005);
    EXPECT_NEAR(a, w[5], a * 0.01);
    EXPECT_NEAR(FYD * 0.001, w[6], 0.5);
    EXPECT_NEAR(0.45, w[8], 1e-9);
    EXPECT_NEAR(0.45 - a, w[9], 0.001);
    EXPECT_NEAR(x, w[10], 1e-9);
    EXPECT_NEAR(0.45, w[11], 1e-9);
    for (int i = 13; i <= 17; ++i) EXPECT_EQ(0.0, w[i]) << i;
}

// A circle of radius -0.1 gives 32 points clockwise on R with 16 R^2 sin(pi/16) = pi r^2; under
// the plane strain = z the ninth point (k = 8) lies at -90 degrees: strain -R. Point lists hold
// 256 points: a point group of 257 fails.
TEST(PluvenAnfragen, EvaluationPointsOfACircleAndTheirLimit)
{
    Querschnitt r(Pluven_Create_Querschnitt(1, 0));
    PluvenSpannungsdehnungslinie* l = Pluven_Clone_Spannungsdehnungslinie(Pluven_Get_Predefined_Spannungsdehnungslinie("B25"));
    Pluven_Add_Spannungsdehnungslinie(r.q, l);
    PluvenQuerschnittsknoten* m = Pluven_Create_Querschnittsknoten(1, 0, 0);
    Pluven_Add_Querschnittsknoten(r.q, m);
    Pluven_Add_Querschnittsgruppe(r.q, Pluven_Create_Querschnittskreis(2, l, m, -0.1));
    const PluvenDehnungszustand z = {M_PI / 2.0, 0.0, 1.0};
    std::vector<double> e(535, 0.0);
    ASSERT_EQ(1, Calc_Pluven_Punktwerte(r.q, &z, e.data()));
    const double R = std::sqrt(M_PI * 0.01 / (16.0 * std::sin(M_PI / 16.0)));
    EXPECT_NEAR(-R, e[278 + 8], 1e-12);
    EXPECT_NEAR(R, e[278 + 24], 1e-12);

    PluvenQuerschnittsgruppe* p = Pluven_Create_Querschnittspunktgruppe(3, l);
    Pluven_Add_Querschnittsgruppe(r.q, p);
    for (int i = 0; i < 256 - 32; ++i) Pluven_Add_Querschnittspunkt(p, m, 0.0001);
    EXPECT_EQ(1, Calc_Pluven_Punktwerte(r.q, &z, e.data()));
    Pluven_Add_Querschnittspunkt(p, m, 0.0001);
    EXPECT_EQ(0, Calc_Pluven_Punktwerte(r.q, &z, e.data()));
}

// A NaN or infinite force, direction or search value is refused by every request (0), as is a
// section of points that are not finite; before, the solves ran on NaN and the requests answered
// success with NaN resultants. Each row's finite values are answered.
TEST(PluvenAnfragen, NonFiniteInputIsRefused)
{
    Querschnitt r(Rechteck(0, 0, 0.3, 0.5, {0.05, 0.45, 5e-4, 0.25, 0.45, 5e-4}));
    ASSERT_NE(nullptr, r.q);
    Variabel(r.q, 1);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    typedef int (*Anfrage)(PluvenQuerschnitt*, const double*, double*);
    struct Fall {
        const char* name;
        double schlecht[4], gut[4];
        Anfrage anfrage;
    } faelle[] = {
        {"request 1", {nan, -3.5, 2.0, 0}, {0.0, -3.5, 2.0, 0},
         [](PluvenQuerschnitt* q, const double* w, double* e) { return Pluven_Calc_Request_Richtung(q, w, 16, e); }},
        {"request 5", {0.0, inf, 2.0, 0}, {0.0, -3.5, 2.0, 0},
         [](PluvenQuerschnitt* q, const double* w, double* e) { return Pluven_Calc_Request_Richtung_Resultanten(q, w, 16, e); }},
        {"request 2", {nan, 20, 0, 0}, {0.0, 20, 0, 0},
         [](PluvenQuerschnitt* q, const double* w, double* e) { return Pluven_Calc_Request_Schnittgroessen_Gerissen(q, w, e); }},
        {"request 3", {-100, -inf, 0, 0}, {-100, 20, 0, 0},
         [](PluvenQuerschnitt* q, const double* w, double* e) { return Pluven_Calc_Request_Schnittgroessen(q, w, e); }},
        {"request 4 forces", {-100, 20, nan, 0}, {-100, 20, 0, 0},
         [](PluvenQuerschnitt* q, const double* w, double* e) {
             const double suche[4] = {1.0, 2.0, 10e-4, 1.75};
             return Pluven_Calc_Request_Traglast(q, w, suche, e);
         }},
        {"request 4 search", {1.0, nan, 10e-4, 1.75}, {1.0, 2.0, 10e-4, 1.75},
         [](PluvenQuerschnitt* q, const double* w, double* e) {
             const double k[3] = {-100.0, 20.0, 0.0};
             return Pluven_Calc_Request_Traglast(q, k, w, e);
         }},
        {"strain state", {nan, 20, 0, 0}, {-100, 20, 0, 0},
         [](PluvenQuerschnitt* q, const double* w, double*) {
             PluvenDehnungsvektor v = {};
             return Solve_Pluven_Dehnungszustand_Kraefte(q, w, &v);
         }},
    };
    for (const Fall& f : faelle) {
        PluvenRequestErgebnis e = {};
        EXPECT_EQ(0, f.anfrage(r.q, f.schlecht, e.werte)) << f.name;
        EXPECT_EQ(1, f.anfrage(r.q, f.gut, e.werte)) << f.name;
    }
    PluvenRequestErgebnis e = {};
    const double k[3] = {-100.0, 20.0, 0.0}, suche[4] = {1.0, 2.0, 10e-4, 1.75}, schwerpunkt[3] = {0.15, 0.15, 0.25};
    const double k_inf[3] = {-100.0, inf, 0.0}, p_nan[3] = {0.15, nan, 0.25};
    EXPECT_EQ(0, Pluven_Calc_Bewehrungsfaktor(r.q, k_inf, suche, schwerpunkt, e.werte));
    EXPECT_EQ(0, Pluven_Calc_Bewehrungsfaktor(r.q, k, suche, p_nan, e.werte));
    const double ys[4] = {0, 0.3, nan, 0}, zs[4] = {0, 0, 0.5, 0.5};
    EXPECT_EQ(nullptr, Build_Pluven_Stahlbetonquerschnitt(1, 4, ys, zs, 0, nullptr, nullptr, nullptr,
                                                          Pluven_Get_Predefined_Spannungsdehnungslinie("B25"), nullptr));
}
