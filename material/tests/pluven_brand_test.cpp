// The hot capacity of a rectangle on the nonlinear model with the fire laws of the material
// set, and the steel of groups designed at no area. Units: m, cm², kN, kNm, MN/m² in the set.
#include <gtest/gtest.h>

#include "material/pluven_material.h"
#include "profiles/pluven_anfragen.h"
#include "material/tests/pluven_testrechteck.h"
#include "material/stbmat.h"

namespace {

// C30/37 and B500 (hot-rolled, class N) uniformly at 500 °C, siliceous aggregate:
// EN 1992-1-2 Table 3.1 fc,θ = 0.60 · 30 = 18 MN/m², εc1,θ = 15 ‰, εcu1,θ = 32.5 ‰;
// Table 3.2a fsy,θ = 0.78 · 500 = 390, fsp,θ = 0.36 · 500 = 180, Es,θ = 0.60 · 200000 MN/m².
const double FC = 18.0, FSY = 390.0;

// A 30 × 50 cm rectangle, origin in its middle, z downwards (My > 0 pulls the bottom); a bottom
// and a top group of two bars each at 5 cm from the edge, every bar a unit entry of 1 cm².
struct HeissesRechteck {
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(1, 0);
    MaterialSet m{};
    PluvenQuerschnittsgruppe* stahl[2] = {};
    int32_t id = 1;

    HeissesRechteck()
    {
        Clear_Material_Set(&m);
        Create_Material_Set(&m, 1, 2);
        BetonKlasse& b = m.Beton[0];
        b.Klassenindex = BETON_FREI;
        b.Fck = b.Fcd = FC;
        b.Eps_c = -15.0;
        b.Eps_cu = -32.5;
        b.Exponent = 2.0;
        for (int i = 0; i < 2; ++i) {
            MaterialKlasse& s = m.Stahl[i];
            s.Klassenindex = STAHL_FREI;
            s.Fyk = s.Fyd = s.Ftd = FSY;
            s.Fy = 180.0;
            s.Es = 120000.0;
            s.Eps_uk = s.Eps_s_lim = 50.0;
        }
        Add_Test_Betonrechteck(q, Create_Pluven_Beton_Linie(1, BETON_FREI, FC, -15.0, -32.5, 0, 2.0, 0, 0, 0), -0.15,
                               -0.25, 0.15, 0.25, id);
        for (int g = 0; g < 2; ++g) {
            PluvenSpannungsdehnungslinie* ls = Create_Pluven_Stahl_Linie(1, STAHL_FREI, FSY, FSY, 50, 0, 120000, 0);
            Pluven_Add_Spannungsdehnungslinie(q, ls);
            stahl[g] = Pluven_Create_Querschnittspunktgruppe(id++, ls);
            for (int i = 0; i < 2; ++i) {
                PluvenQuerschnittsknoten* n = Pluven_Create_Querschnittsknoten(id++, i ? 0.1 : -0.1, g ? -0.2 : 0.2);
                Pluven_Add_Querschnittsknoten(q, n);
                Pluven_Add_Querschnittspunkt(stahl[g], n, 1e-4);
            }
            Pluven_Add_Querschnittsgruppe(q, stahl[g]);
        }
        Pluven_Select_Current_Querschnitt(0, 0, 0, q, 1, 1);
    }
    ~HeissesRechteck()
    {
        Pluven_Release_Current_Querschnitt();
        Pluven_Release_Querschnitt(q);
        Free_Material_Set(&m);
    }

    // The capacity check of the areas (cm², bottom and top) for the forces; the status, the
    // areas afterwards in `a`.
    int Pruefen(double My, double* a, double N = 0.0)
    {
        static PluvenRequestErgebnis antwort;
        double anfrage[6] = {N, My, 0.0, 1.0, 0.0, 100.0};
        return Calc_Pluven_Tragsicherheit(a, q, anfrage, &antwort);
    }
};

// Pure bending with the fire laws (concrete and steel in the fire family 5). Bottom bars 10 cm²
// at d = 45 cm, steel at fsy,θ: T = 10 · 39 kN/cm² = 390 kN; a concrete block at fc,θ balances
// it over x = 0.390 / (0.30 · 18) = 0.0722 m: M_R,fi = 390 · (0.45 - 0.0361) = 161.4 kNm.
// (The EN 1992-1-2 3.2.2 curve integrated with the steel at its 50 ‰ limit gives 159.8 kNm.)
// The check passes when the designed areas are not scaled up.
TEST(PluvenBrand, HotBendingCapacityOfTheDesignedBars)
{
    const double M_R = 161.4;
    struct Fall {
        double faktor;
        bool traegt;
    } faelle[] = {{0.95, true}, {1.05, false}};
    for (const Fall& f : faelle) {
        HeissesRechteck h;
        Assign_Pluven_Part_Materials(&h.m, h.q, 5, 5);
        double a[2] = {10.0, 0.001};
        const int status = h.Pruefen(f.faktor * M_R, a);
        ASSERT_EQ(0, status) << f.faktor;
        EXPECT_EQ(f.traegt, a[0] <= 10.0 * 1.005) << f.faktor << " " << a[0];
    }
}

// With almost no steel the fire check fails, and it asks for the area of the bending design.
// 100 kNm by the block of the test above: T (0.45 - T / (2 · 0.30 · 18)) = 0.1 MNm gives
// T = 0.2334 MN, As = 0.2334 / 390 = 5.98 cm² (the 3.2.2 curve: 6.09 cm²). The search scales
// the areas up to a factor of 100 % of the concrete area over 1 cm²: 0.15 m² · 10⁴ = 1500.
TEST(PluvenBrand, AlmostNoSteelDoesNotCarryTheMoment)
{
    HeissesRechteck h;
    Assign_Pluven_Part_Materials(&h.m, h.q, 5, 5);
    double a[2] = {0.002, 0.0001};
    EXPECT_EQ(7, h.Pruefen(100.0, a));  // 1500 · 0.002 = 3 cm² at most
    a[0] = 0.01;
    ASSERT_EQ(0, h.Pruefen(100.0, a));
    EXPECT_NEAR(5.98, a[0], 0.03 * 5.98);
}

// Centric compression N = -3000 kN with the hot laws of the design and of the fire family: the
// plane is uniform at εc1,θ = -15 ‰, where the concrete carries fc,θ: 0.15 · 18000 = 2700 kN; the
// bars take the remaining 300 kN, in the design law at fsy,θ (390 MN/m²), in the fire law on the
// EN 1992-1-2 3.2.3 ellipse at 15 ‰ (fsp,θ 180, Es,θ 120000, εsy,θ 20 ‰: 381.37 MN/m²), two
// groups alike. A moment of 1e-6 kNm gives the same areas.
TEST(PluvenBrand, CentricCompressionOfTheHotColumn)
{
    struct Fall {
        int modus;
        double My, A;  // kNm; cm² per group
    } faelle[] = {{0, 0.0, 300.0 / (2.0 * 39.0)},
                  {0, 1e-6, 300.0 / (2.0 * 39.0)},
                  {5, 0.0, 300.0 / (2.0 * 38.137)},
                  {5, 1e-6, 300.0 / (2.0 * 38.137)}};
    for (const Fall& f : faelle) {
        HeissesRechteck h;
        Assign_Pluven_Part_Materials(&h.m, h.q, f.modus, f.modus);
        double a[2] = {10.0, 10.0};
        ASSERT_EQ(0, h.Pruefen(f.My, a, -3000.0)) << f.modus << " " << f.My;
        EXPECT_NEAR(f.A, a[0], 0.001 * f.A) << f.modus << " " << f.My;
        EXPECT_NEAR(f.A, a[1], 0.001 * f.A) << f.modus << " " << f.My;
    }
}

// A group designed at no area carries no steel. Uniform 10 ‰ tension with the design laws
// (fyk reached at 390 / 120000 = 3.25 ‰): N = 39 kN/cm² times the areas; the concrete carries
// no tension. Areas below 1e-4 count as none.
TEST(PluvenBrand, AGroupOfNoAreaCarriesNoSteelForce)
{
    struct Fall {
        double oben, N;
    } faelle[] = {{0.0, 390.0}, {0.00005, 390.0}, {4.0, 546.0}};
    for (const Fall& f : faelle) {
        HeissesRechteck h;
        Assign_Pluven_Part_Materials(&h.m, h.q, 0, 0);
        const double a[2] = {10.0, f.oben};
        Set_Pluven_Bewehrungsflaechen(a, h.q);
        ASSERT_EQ(1, Pluven_Prepare_Querschnittslinien(h.q));
        const PluvenDehnungsvektor v = {0.0, 10.0, 0.0, 0.0};
        PluvenResultanten r;
        ASSERT_EQ(1, Pluven_Calc_Resultanten(h.q, &v, 1.0, &r));
        EXPECT_NEAR(f.N, r.N, 1e-6) << f.oben;
    }
    // Hogging with the top group designed at 0 cm²: nothing at the top takes the tension.
    HeissesRechteck h;
    Assign_Pluven_Part_Materials(&h.m, h.q, 5, 5);
    double a[2] = {10.0, 0.0};
    const int status = h.Pruefen(-20.0, a);
    EXPECT_TRUE(status == 3 || status == 7) << status << " " << a[0] << " " << a[1];
}

}  // namespace
