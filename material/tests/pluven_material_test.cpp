// Material lines of the nonlinear model: line creation per class and grade, the set's limit of
// steel entries, the displaced concrete and the capacity check without forces.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "material/pluven_material.h"
#include "profiles/pluven_anfragen.h"
#include "material/tests/pluven_testrechteck.h"
#include "material/stbmat.h"

namespace {

// Deleter for std::unique_ptr: a created line goes back through the library's own free function,
// also when a failed ASSERT leaves the test early.
struct LinieFrei {
    void operator()(PluvenSpannungsdehnungslinie* l) const { Pluven_Free_Spannungsdehnungslinie(l); }
};

TEST(PluvenMaterial, ConcreteLinesPerClass)
{
    // C30/37 under the newer code: the predefined line with fcd = 17 MN/m² as βD (kN/m²).
    PluvenSpannungsdehnungslinie* l = Create_Pluven_Beton_Linie(1, 9, 17.0, -2.0, -3.5, 0, 2, 0, 0, 3);
    ASSERT_NE(nullptr, l);
    // Strengths go in as MN/m² and are stored as kN/m², hence 17.0 · 1000.
    EXPECT_DOUBLE_EQ(17000.0, l->par.betaD);
    // The top byte of typ carries the last argument of the call, here 3; the bits under the mask
    // tell the kind of material.
    EXPECT_EQ(3u, l->typ >> 24);
    EXPECT_EQ(static_cast<uint32_t>(PLUVEN_BETON), l->typ & PLUVEN_ART_MASKE);
    Pluven_Free_Spannungsdehnungslinie(l);

    // B35 under DIN 1045 keeps the predefined line.
    l = Create_Pluven_Beton_Linie(0, 2, 99.0, -1.0, -9.0, 0, 5, 0, 0, 0);
    // The 99.0, -1.0, -9.0 and 5 in the call have no effect for this class: the parameters must
    // equal the predefined B35 byte for byte.
    ASSERT_NE(nullptr, l);
    const PluvenSpannungsdehnungslinie* b35 = Pluven_Find_Predefined_Spannungsdehnungslinie("B35");
    EXPECT_EQ(0, std::memcmp(&b35->par, &l->par, sizeof l->par));
    Pluven_Free_Spannungsdehnungslinie(l);

    // A user concrete clones B35 with the full law and no tension branch.
    l = Create_Pluven_Beton_Linie(1, 30, 20.0, -2.2, -3.3, 0.1, 1.7, 0.2, 0.3, 0);
    // The arguments all differ, so a mix-up would show: after the two strains come εV 0.1, the
    // exponent 1.7, vd_kappa 0.2 and vd_alpha 0.3.
    ASSERT_NE(nullptr, l);
    EXPECT_DOUBLE_EQ(20000.0, l->par.betaD);
    EXPECT_DOUBLE_EQ(-2.2, l->par.epsD);
    EXPECT_DOUBLE_EQ(-3.3, l->par.epsu);
    EXPECT_DOUBLE_EQ(1.7, l->par.exponent);
    EXPECT_DOUBLE_EQ(0.1, l->par.epsV);
    EXPECT_DOUBLE_EQ(0.2, l->par.vd_kappa);
    EXPECT_DOUBLE_EQ(0.3, l->par.vd_alpha);
    EXPECT_EQ(0.0, l->par.betaZ);
    EXPECT_EQ(0.0, l->par.epsZ);
    EXPECT_EQ(0.0, l->par.steigung);
    Pluven_Free_Spannungsdehnungslinie(l);
}

TEST(PluvenMaterial, SteelLinesFollowTheDesignLaw)
{
    // fyd 435, ftd 465, εuk 25 ‰, Es 200000 MN/m²: εy = 435/200000 = 2.175 ‰,
    // slope (465 - 435)·1000 / (25 - 2.175) = 1314.348 kN/m² per ‰.
    const double ey = 2.175, slope = 30000.0 / (25.0 - 2.175);
    // Under the newer code every grade in this list must give the same law, whether the line is
    // built anew or cloned. Only εV differs in the call: 0.4 from grade 5 on, 0 for grade 3.
    for (int sorte : {3, 5, 6, 7, 8, 9, 10, 11, 13}) {
        std::unique_ptr<PluvenSpannungsdehnungslinie, LinieFrei> l(
            Create_Pluven_Stahl_Linie(1, sorte, 435.0, 465.0, 25.0, sorte >= 5 ? 0.4 : 0.0, 200000.0, 0));
        ASSERT_NE(nullptr, l) << sorte;
        EXPECT_DOUBLE_EQ(435000.0, l->par.betaD) << sorte;
        EXPECT_DOUBLE_EQ(435000.0, l->par.betaZ) << sorte;
        EXPECT_DOUBLE_EQ(-ey, l->par.epsD) << sorte;
        EXPECT_DOUBLE_EQ(ey, l->par.epsZ) << sorte;
        EXPECT_DOUBLE_EQ(25.0, l->par.epsu) << sorte;
        // Exponent 1 makes the branch up to εy a straight line, which the stress at 1 ‰ below
        // relies on.
        EXPECT_DOUBLE_EQ(1.0, l->par.exponent) << sorte;
        EXPECT_NEAR(slope, l->par.steigung, 1e-9) << sorte;
        EXPECT_EQ(0u, l->typ >> 24);
        // Points of the line: elastic at 1 ‰ (200 MN/m²), hardening at 10 ‰.
        double s1 = 0, s2 = 0;
        // Strains are in per mille and stresses in kN/m². 1 ‰ lies below εy, so the result is Es ·
        // ε = 200000; at 10 ‰ it is 435000 + 1314.348 · 7.825 = 445284.8.
        Pluven_Calc_Spannung(l.get(), 1.0, &s1);
        Pluven_Calc_Spannung(l.get(), 10.0, &s2);
        EXPECT_NEAR(200000.0, s1, 1e-6) << sorte;
        EXPECT_NEAR(435000.0 + slope * (10.0 - ey), s2, 1e-6) << sorte;
    }
    // The clone grades take their own εV; grade 3 (own line) has none.
    std::unique_ptr<PluvenSpannungsdehnungslinie, LinieFrei> gfk(
        Create_Pluven_Stahl_Linie(0, 5, 435.0, 465.0, 25.0, 0.4, 200000.0, 0));
    EXPECT_DOUBLE_EQ(0.4, gfk->par.epsV);
    // DIN 1045 grade 2 keeps its predefined line; under the newer code it takes the design law.
    std::unique_ptr<PluvenSpannungsdehnungslinie, LinieFrei> alt(
        Create_Pluven_Stahl_Linie(0, 2, 435.0, 465.0, 25.0, 0, 200000.0, 0));
    EXPECT_EQ(0, std::memcmp(&Pluven_Find_Predefined_Spannungsdehnungslinie("BSt 500 S")->par, &alt->par,
                             sizeof alt->par));
    std::unique_ptr<PluvenSpannungsdehnungslinie, LinieFrei> neu(
        Create_Pluven_Stahl_Linie(1, 2, 435.0, 465.0, 25.0, 0, 200000.0, 0));
    EXPECT_DOUBLE_EQ(435000.0, neu->par.betaD);
}

// A 0.3 × 0.5 m concrete rectangle with two bar groups of two bars each.
struct Abschnitt {
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(1, 0);
    PluvenQuerschnittsgruppe* beton = nullptr;
    PluvenQuerschnittsgruppe* stahl[2] = {};
    // Running number shared by the steel groups and their nodes, so that none of them get the same
    // id.
    int32_t id = 1;

    Abschnitt()
    {
        PluvenSpannungsdehnungslinie* lb =
            Pluven_Clone_Spannungsdehnungslinie(Pluven_Find_Predefined_Spannungsdehnungslinie("C30/37"));
        // The concrete goes in first and is group 0 of the section; the steel groups follow as 1
        // and 2. The tests depend on this order.
        beton = Add_Test_Betonrechteck(q, lb, 0, 0, 0.3, 0.5, id);
        for (int g = 0; g < 2; ++g) {
            // Each steel group has its own clone. The tests expect a different fyd in each group,
            // which one shared line could not hold, and the predefined line stays as it is.
            PluvenSpannungsdehnungslinie* ls =
                Pluven_Clone_Spannungsdehnungslinie(Pluven_Find_Predefined_Spannungsdehnungslinie("BSt 500 S"));
            Pluven_Add_Spannungsdehnungslinie(q, ls);
            stahl[g] = Pluven_Create_Querschnittspunktgruppe(id++, ls);
            for (int b = 0; b < 2; ++b) {
                // Group 0 lies at 0.05 and group 1 at 0.45 of the 0.5 m depth, with bars at 0.05
                // and 0.25 across the width.
                PluvenQuerschnittsknoten* n = Pluven_Create_Querschnittsknoten(id++, 0.05 + 0.2 * b, g ? 0.45 : 0.05);
                Pluven_Add_Querschnittsknoten(q, n);
                Pluven_Add_Querschnittspunkt(stahl[g], n, 3.14e-4);
            }
            Pluven_Add_Querschnittsgruppe(q, stahl[g]);
        }
    }
    // Lines, nodes and groups were all attached to q, so only the section is released here.
    ~Abschnitt() { Pluven_Release_Querschnitt(q); }
};

// Fills a set with one C30/37 and the given number of steel entries. It returns void because
// ASSERT_EQ needs that; a failed ASSERT leaves only this function, not the calling test. The
// caller frees the set before filling it again.
void Set_Fuellen(MaterialSet& m, int stahl)
{
    // The tests pass in a set declared without an initialiser, so it is cleared before anything is
    // allocated in it.
    Clear_Material_Set(&m);
    ASSERT_EQ(0, Create_Material_Set(&m, 1, stahl));
    m.Normfamilie = 1;
    m.Beton[0].Klassenindex = 9;
    m.Beton[0].Fcd = 17.0;
    m.Beton[0].Eps_c = -2.0;
    m.Beton[0].Eps_cu = -3.5;
    m.Beton[0].Exponent = 2.0;
    for (int i = 0; i < stahl; ++i) {
        m.Stahl[i].Klassenindex = 8;
        // A different fyd per entry shows which entry a group received: 435 from entry 0, 436 from
        // entry 1.
        m.Stahl[i].Fyd = 435.0 + i;
        m.Stahl[i].Ftd = 465.0;
        m.Stahl[i].Eps_uk = 25.0;
        m.Stahl[i].Es = 200000.0;
    }
}

TEST(PluvenMaterial, MaterialLinesRefuseMoreThan63SteelEntries)
{
    Abschnitt a;
    MaterialSet m;
    PluvenQuerschnittsgruppe* slots[80] = {};
    int n = -1;
    Set_Fuellen(m, 64);
    // 64 entries are refused with status 1 before any slot is filled; 63 is the largest number
    // accepted.
    EXPECT_EQ(1, Create_Pluven_Material_Linien(slots, a.q, &m, 0, 0, 0, 1, 2, 0, 0, &n));
    EXPECT_EQ(nullptr, slots[0]);
    Free_Material_Set(&m);

    Set_Fuellen(m, 63);
    ASSERT_EQ(0, Create_Pluven_Material_Linien(slots, a.q, &m, 0, 0, 0, 1, 2, 0, 0, &n));
    // n counts the groups that received a line, one concrete and two steel, not the 63 entries.
    // The slots follow the order of the groups in the section.
    EXPECT_EQ(3, n);
    EXPECT_EQ(a.beton, slots[0]);
    EXPECT_EQ(a.stahl[0], slots[1]);
    EXPECT_EQ(a.stahl[1], slots[2]);
    EXPECT_DOUBLE_EQ(17000.0, a.beton->linie->par.betaD);
    EXPECT_DOUBLE_EQ(435000.0, a.stahl[0]->linie->par.betaD);
    EXPECT_DOUBLE_EQ(436000.0, a.stahl[1]->linie->par.betaD);  // entry order
    EXPECT_EQ(1, Create_Pluven_Material_Linien(slots, nullptr, &m, 0, 0, 0, 1, 2, 0, 0, &n));
    Free_Material_Set(&m);

    Set_Fuellen(m, 2);
    // Only the count is raised, to show that a set with two concretes is refused. It returns to
    // the allocated 1 before the set is freed.
    m.Anzahl_Beton = 2;
    EXPECT_EQ(1, Create_Pluven_Material_Linien(slots, a.q, &m, 0, 0, 0, 1, 2, 0, 0, &n));
    m.Anzahl_Beton = 1;
    Free_Material_Set(&m);
}

TEST(PluvenMaterial, DisplacedConcreteIsAddedAndRemovedAgain)
{
    Abschnitt a;
    PluvenQuerschnittsgruppe* slots[4] = {};
    // The 5 agrees with the three groups of the section plus one new group for each of the two
    // steel groups.
    ASSERT_EQ(5, Add_Pluven_Verdraengter_Beton(slots, a.q, 0));
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(nullptr, slots[i]);
        // Each new group repeats the bars with the concrete's line and negative areas, which takes
        // off the concrete force at the places the bars occupy.
        EXPECT_EQ(a.beton->linie, slots[i]->linie);
        ASSERT_EQ(2, Pluven_Count_Querschnittspunkte(slots[i]));
        EXPECT_DOUBLE_EQ(-3.14e-4, Pluven_Get_Querschnittspunkt(slots[i], 1)->flaeche);
    }
    Remove_Pluven_Verdraengter_Beton(slots, a.q, 2, 0);
    EXPECT_EQ(nullptr, slots[0]);
    EXPECT_EQ(3, Pluven_Count_Querschnittsgruppen(a.q));
    // Starts at 1 because group 0 is the concrete itself and rightly carries that line; the groups
    // left behind it must be the steel ones.
    for (int i = 1; i < 3; ++i) EXPECT_NE(a.beton->linie, Pluven_Get_Querschnittsgruppe(a.q, i)->linie);

    EXPECT_EQ(3, Link_Pluven_Stahl_Beton(a.q));
    // Here the deduction is a link on the steel line instead of additional groups: it points to
    // the concrete line with factor -1.
    EXPECT_EQ(a.beton->linie, a.stahl[1]->linie->link);
    EXPECT_EQ(-1.0, a.stahl[1]->linie->link_faktor);
    Unlink_Pluven_Stahl(a.q);
    EXPECT_EQ(nullptr, a.stahl[0]->linie->link);
}

TEST(PluvenMaterial, AreasAndTheCapacityCheckWithoutForces)
{
    Abschnitt a;
    const double flaechen[2] = {10.0, 0.00001};
    EXPECT_EQ(3, Set_Pluven_Bewehrungsflaechen(flaechen, a.q));
    EXPECT_DOUBLE_EQ(5.0, a.stahl[0]->hook.faktor);  // 10 over two bars
    EXPECT_NE(0, a.stahl[0]->hook.referenz);
    EXPECT_DOUBLE_EQ(0.0, a.stahl[1]->hook.faktor);  // below 0.0001: no steel
    EXPECT_EQ(0, a.stahl[1]->hook.referenz);
    Set_Pluven_Bewehrungsflaechen(nullptr, a.q);  // without areas the groups keep their own
    EXPECT_DOUBLE_EQ(1.0, a.stahl[0]->hook.faktor);
    EXPECT_DOUBLE_EQ(1.0, a.stahl[1]->hook.faktor);
    Set_Pluven_Bewehrungsflaechen(flaechen, a.q);

    double f[2] = {10.0, 4.0};
    // The first three values are the forces. 0.0005 and -0.0009 count as no load, which gives
    // status 5. The 7.0 and 8.0 are markers for the two results that must stay untouched.
    double anfrage[6] = {0.0005, 0, -0.0009, 1.0, 7.0, 8.0};
    PluvenRequestErgebnis erg;
    // Filled with 9.0 so that cleared values stand out: 8, 15 and 17 read 0 afterwards, while 18
    // keeps its 9.
    for (double& w : erg.werte) w = 9.0;
    EXPECT_EQ(5, Calc_Pluven_Tragsicherheit(f, a.q, anfrage, &erg));
    EXPECT_EQ(0.0, erg.werte[8]);
    EXPECT_EQ(0.0, erg.werte[15]);
    EXPECT_EQ(0.0, erg.werte[17]);
    EXPECT_EQ(9.0, erg.werte[18]);
    EXPECT_EQ(10.0, f[0]);
    EXPECT_EQ(7.0, anfrage[4]);
    // Without a current section the request clears the answer: no load factor.
    anfrage[0] = 500.0;
    // The fixture never selects its section as the current one; the release also drops a selection
    // left by an earlier test. With a real force of 500 the check now gets past the test for no
    // load and ends with status 3.
    Pluven_Release_Current_Querschnitt();
    EXPECT_EQ(3, Calc_Pluven_Tragsicherheit(f, a.q, anfrage, &erg));
    EXPECT_EQ(7.0, anfrage[4]);
    EXPECT_EQ(8.0, anfrage[5]);
}

}  // namespace
