// The biaxial core on a 30 x 50 cm rectangle with four corner groups: a design under biaxial
// bending checked by an own fibre integration of the designed bars, the old code's safety
// factor, the raised forces of a level without solution. Units: record cm and cm², model m,
// strains per mille, stresses kN/m², forces kN and kNm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "stbnch/calc/calc21_kern.h"
#include "stbnch/section/calc21_modell.h"
#include "stbnch/section/calc21_record.h"
#include "stbnch/calc/tests/fasern21.h"
#include "profiles/pluven_anfragen.h"
#include "material/stbmat.h"

namespace {

// B35 of the section model: parabola to -2, plateau 23000 kN/m² to -3.5; BSt 500 S: elastic
// to 2.381, fy = 500000 kN/m², limit 5.
const double FY_BST500 = 500000.0;
const Gesetze21 B35_BST500 = {23000.0, -2.0, -3.5, 2.0, FY_BST500, 2.381, FY_BST500, 5.0};

struct Kern21 {
    std::unique_ptr<Calc21Record> r = std::make_unique<Calc21Record>();
    PluvenQuerschnitt* q = nullptr;
    PluvenQuerschnittsgruppe* slots[CALC21_MAX_SLOTS] = {};

    explicit Kern21(int normfamilie)
    {
        Init_Calc21_Record(r.get());
        r->Querschnittstyp = Q21_RECHTECK;
        r->Hoehe = 50, r->Breite = 30;
        r->Achsabstand_Oben = r->Achsabstand_Unten = r->Achsabstand_YP = r->Achsabstand_YM = 5;
        r->Materialien.Normfamilie = normfamilie;
        r->Gruppe_Beton = 0, r->Gruppe_Punktstahl = 1, r->Gruppe_Linienstahl = 5;
        r->Gruppe_Zusatzbeton = r->Gruppe_Ende = 5;
        r->Gruppen_Anzahl = 4;
        for (int i = 0; i < 4; ++i) {
            r->Gruppen[i].Klasse = r->Gruppen[i].Klasse_Wirksam = 1;
            r->Gruppen[i].As_max = 200.0;
            r->Gruppen[i].Startflaeche = 0.0001;
        }
        r->Bewehrungsgrad_Max = 9.0;
        PluvenSpannungsdehnungslinie* s[4];
        for (auto& l : s) l = Kopie("BSt 500 S");
        q = Create_Calc21_Querschnittsmodell(r.get(), Kopie("B35"), s, 4, slots);
    }
    ~Kern21()
    {
        Pluven_Release_Current_Querschnitt();
        Pluven_Release_Querschnitt(q);
        Free_Calc21_Schnittgroessen(&r->Schnittgroessen);
        Free_Calc21_Ergebnisse(&r->Ergebnisse);
    }
    static PluvenSpannungsdehnungslinie* Kopie(const char* n)
    {
        return Pluven_Clone_Spannungsdehnungslinie(Pluven_Find_Predefined_Spannungsdehnungslinie(n));
    }
    int Rechnen(double gamma, double N, double My, double Mz)
    {
        Alloc_Calc21_Schnittgroessen(&r->Schnittgroessen, 1);
        Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
        k[0].w[0] = gamma, k[0].w[1] = N, k[0].w[2] = My, k[0].w[3] = Mz;
        Alloc_Calc21_Ergebnisse(&r->Ergebnisse, 1);
        Pluven_Select_Current_Querschnitt(0, 0, 0, q, 1, 1);
        return Calc_Kern_21(r.get(), q, slots, nullptr, 0);
    }
};

}  // namespace

TEST(Calc21Kern, BiaxialDesignCarriesItsForcesByAnOwnFibreIntegration)
{
    // Mode 0 designs the four groups in one level; mode 3 under My alone turns into mode 1
    // (the z sides): the bottom groups first, the top ones keep their start areas.
    struct Fall {
        int modus;
        double My, Mz;
    } faelle[] = {{0, 150.0, 80.0}, {0, -60.0, 120.0}, {3, 150.0, 0.0}};
    for (const Fall& f : faelle) {
        Kern21 k(1);
        ASSERT_NE(nullptr, k.q);
        k.r->Gruppen_Modus = f.modus;
        ASSERT_EQ(K21_OK, k.Rechnen(1.0, 0.0, f.My, f.Mz));
        const Calc21Ergebnis& e = k.r->Ergebnisse[0];
        EXPECT_EQ(0u, e.flags & (E21_KEINE_LOESUNG | E21_HOECHST));
        Fasern21 fa = {B35_BST500,
                        {{0.10, 0.45, e.As[0] * 1e-4},
                         {-0.10, 0.45, e.As[1] * 1e-4},
                         {-0.10, 0.05, e.As[2] * 1e-4},
                         {0.10, 0.05, e.As[3] * 1e-4}}};
        double summe = 0.0;
        for (int i = 0; i < 4; ++i) summe += e.As[i];
        EXPECT_GT(summe, 4.0) << f.My;  // more than the start areas
        if (f.modus == 3) {
            EXPECT_EQ(1.0, e.As[2]);
            EXPECT_EQ(1.0, e.As[3]);
            EXPECT_GT(e.As[0], 2.0);
            EXPECT_DOUBLE_EQ(e.As[0], e.As[1]);
        }
        EXPECT_NEAR(1.0, fa.Lastfaktor(f.My, f.Mz), 0.005) << f.My << " " << f.Mz;
        EXPECT_NEAR(0.15, k.r->Betonflaeche, 1e-12);
        EXPECT_NEAR(25.0, k.r->Schwerpunkt_Z, 1e-9);
        EXPECT_NEAR(0.3 * 0.125 / 12 * 1e4, k.r->Traegheit_Y, 1e-9);
        EXPECT_GT(e.z, 0.0);
        EXPECT_LT(e.z, 50.0);
    }
}

// Zero forces leave the groups at their start areas: 1 cm² each.
TEST(Calc21Kern, ZeroForcesKeepTheStartAreas)
{
    Kern21 k(1);
    ASSERT_EQ(K21_OK, k.Rechnen(1.0, 0.0, 0.0, 0.0));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(1.0, k.r->Ergebnisse[0].As[i]);
    EXPECT_EQ(1.0, k.r->Ergebnisse[0].z);
    EXPECT_EQ(50.0, k.r->Ergebnisse[0].d);
}

TEST(Calc21Kern, OldCodeSafetyFactorAndRaisedForces)
{
    const double werte[][2] = {{1.5, 1.925}, {-0.1, 2.1}, {3.5, 1.75}, {3.0, 1.75}};
    for (const auto& w : werte) EXPECT_NEAR(w[1], Calc21_Gamma_Stahldehnung(w[0]), 1e-12) << w[0];
    // 5/9 raises the magnitude: -9, 18, -27 become -14, 28, -42.
    const double F[3] = {-9.0, 18.0, -27.0};
    double G[3];
    Erhoehe_Calc21_Kraefte(F, G);
    EXPECT_NEAR(-14.0, G[0], 1e-12);
    EXPECT_NEAR(28.0, G[1], 1e-12);
    EXPECT_NEAR(-42.0, G[2], 1e-12);
}

// Given reinforcement 4 x 10 cm² under My = 100 kNm with the old code's global factor 1.75:
// the check reports the capacity factor of 175 kNm against the own fibre integration.
TEST(Calc21Kern, CheckOfGivenReinforcementAgainstTheFibreIntegration)
{
    Kern21 k(1);
    k.r->Berechnungsart = B21_NACHWEIS;
    for (int i = 0; i < 4; ++i) k.r->Gruppen[i].Startflaeche = 0.001;
    ASSERT_EQ(K21_OK, k.Rechnen(1.75, 0.0, 100.0, 0.0));
    Fasern21 fa = {B35_BST500, {{0.10, 0.45, 0.001}, {-0.10, 0.45, 0.001}, {-0.10, 0.05, 0.001}, {0.10, 0.05, 0.001}}};
    EXPECT_NEAR(fa.Lastfaktor(175.0, 0.0), k.r->Ergebnisse[0].t, 0.005 * k.r->Ergebnisse[0].t);
}

// ÖNORM compression member, N = -1000 kN on 30 x 50 cm (capacity of the concrete alone
// 23000 x 0.15 = 3450 kN): no steel is needed, the minimum max(0.15 x 1000 / 434.78, 28 x 0.15)
// = 4.2 cm² governs; over the start areas of 4 x 1 cm² the missing 0.2 cm² go 0.05 to each
// group.
TEST(Calc21Kern, MinimumReinforcementOfACompressionMember)
{
    Kern21 k(1);
    ASSERT_EQ(0, Create_Material_Set(&k.r->Materialien, 1, 1));
    MaterialSet& m = k.r->Materialien;
    m.Normfamilie = 1;
    m.Normkennung_Oenorm = 1;
    m.Beton[0].Fck = 30.0;
    m.Stahl[0].Fyd = 500.0 / 1.15;
    k.r->Mindestbewehrung = 3.0;
    ASSERT_EQ(K21_OK, k.Rechnen(1.0, -1000.0, 0.0, 0.0));
    const Calc21Ergebnis& e = k.r->Ergebnisse[0];
    EXPECT_NE(0u, e.flags & E21_DRUCKGLIED);
    EXPECT_NE(0u, e.flags & E21_MINDEST_DRUCKGLIED);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(1.05, e.As[i], 1e-9) << i;
    Free_Material_Set(&m);
}

// Given bars 4 x 10 cm² in tension N = 800 kN (no concrete in tension): 200 MN/m² in every bar,
// elastic strain 200000 / (500000 / 2.381) = 0.952 per mille.
TEST(Calc21Kern, StrainStateOfGivenReinforcement)
{
    Kern21 k(1);
    k.r->Berechnungsart = B21_DEHNUNG;
    for (int i = 0; i < 4; ++i) k.r->Gruppen[i].Startflaeche = 0.001;
    ASSERT_EQ(K21_OK, k.Rechnen(1.0, 800.0, 0.0, 0.0));
    const Calc21Ergebnis& e = k.r->Ergebnisse[0];
    EXPECT_NEAR(200000.0 / (FY_BST500 / 2.381), e.eps[2], 0.001);
    EXPECT_NEAR(e.eps[2], e.eps[1], 1e-6);  // uniform
}

// The strain-plane query at 90 degrees through -3.5 per mille at the top concrete edge and 10 at
// the bottom bars (z = 0.45): the point lists hold the four outline nodes, then the four bars:
// strains -3.5 + 30 z.
TEST(Calc21Kern, StrainPlaneQueryWithItsPointLists)
{
    Kern21 k(1);
    k.r->Berechnungsart = B21_ABFRAGE;
    k.r->Abfrage_Winkel = 90.0, k.r->Abfrage_Y = -3.5, k.r->Abfrage_Z = 10.0;
    for (int i = 0; i < 4; ++i) k.r->Gruppen[i].Startflaeche = 0.001;
    ASSERT_EQ(K21_OK, k.Rechnen(1.0, 0.0, 0.0, 0.0));
    EXPECT_NEAR(90.0, k.r->Summenwerte[7], 1e-9);
    EXPECT_NEAR(-3.5, k.r->Summenwerte[8], 1e-9);
    const Calc21Feld& d = k.r->Kernfelder[0];
    ASSERT_EQ(8, d.Anzahl);
    const double* eps = static_cast<const double*>(d.Daten);
    const double z[8] = {0.5, 0.5, 0.0, 0.0, 0.45, 0.45, 0.05, 0.05};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(-3.5 + 30.0 * z[i], eps[i], 1e-9) << i;
    for (Calc21Feld& f : k.r->Kernfelder) Free_Calc21_Feld(&f.Daten);
}

// Old code, no factor given: My = 100 kNm is designed for 1.75 x 100 (the steel strain at failure
// exceeds 3 per mille, so the factor stays 1.75); the bars carry 175 kNm by the fibre
// integration.
TEST(Calc21Kern, OldCodeDesignWithTheGlobalSafetyFactor)
{
    Kern21 k(0);
    ASSERT_EQ(K21_OK, k.Rechnen(0.0, 0.0, 100.0, 0.0));
    const Calc21Ergebnis& e = k.r->Ergebnisse[0];
    EXPECT_EQ(0u, e.flags & (E21_KEINE_LOESUNG | E21_NICHT_KONVERGIERT | E21_FAKTOR_KLEIN));
    EXPECT_NEAR(1.75, e.gamma, 0.01);
    EXPECT_GT(e.eps[2], 3.0);
    Fasern21 fa = {B35_BST500,
                   {{0.10, 0.45, e.As[0] * 1e-4}, {-0.10, 0.45, e.As[1] * 1e-4},
                    {-0.10, 0.05, e.As[2] * 1e-4}, {0.10, 0.05, e.As[3] * 1e-4}}};
    EXPECT_NEAR(1.0, fa.Lastfaktor(175.0, 0.0), 0.005);
}
