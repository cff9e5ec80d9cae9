// The DIN 4227 concrete stress and crack codes of the element proof driver on one bridge element
// (rectangle of the library defaults with one tendon layer). Stresses MN/m².
#include <gtest/gtest.h>

#include <vector>

#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/element/qeltnchw_element.h"
#include "bridge/proofs/tests/element_lauf.h"
#include "dozuriro/model/nchwdata.h"

namespace {

struct Lauf4227 : ElementLauf {
    AbschnittZustand zustand = {1, 0};
    std::vector<double> werte = std::vector<double>(ZEILE_WERTE, 0.0);
    std::vector<double> v = std::vector<double>(20, 99.0);
    Abschnitt a = {};
    explicit Lauf4227(double z_spannglied = 100.0)
    {
        MaterialNachweisOptionen o = ElementLauf::Freie_Materialien();
        o.zulSpannungen = 1;
        o.rissbreite4227 = 1;
        o.betonsorte4227 = 2;  // B 35: Table 9 column 2
        Write_Test_Brd1(0, o);
        Spannglied(40.0, z_spannglied);
        Reset_Bruecke_Element_Nachweis();
        const double ecken[4] = {-6.0, -6.0, 2.0, 2.0};
        for (int k = 0; k < 4; ++k) werte[ZEILE_SIGMA1 + k] = ecken[k];
        a.leitgroesse = -1;
        a.maximum = 1;
        a.zustand = &zustand;
        a.werte = werte.data();
        a.nachweisWerte = v.data();
    }
    void Run(int code)
    {
        NachweisDaten* nd = Create_NachweisDaten(code, 0, 2, nullptr);
        nd->ints[0] = 1;
        AbschnittsListe liste = {0, 1, &a};
        Calc_Bruecke_Element_Nachweis(nd, 0, &liste);
        Free_NachweisDaten(nd);
    }
};

TEST(BetonRissLauf, ConcreteStressCodeStoresTheGoverningUtilisation)
{
    // Limited prestress, code 321: the bottom mid-edge 2 against Table 9 row 37 (2.8) governs.
    Lauf4227 t;
    t.Run(321);
    EXPECT_EQ(0x61, t.zustand.bits & 0x61);
    EXPECT_NEAR(2.0 / 2.8, t.v[0], 1e-12);
    EXPECT_EQ(-6.0, t.v[1]);
    EXPECT_EQ(2.0, t.v[4]);
}

TEST(BetonRissLauf, CrackCodeStoresMissingReinforcementAndEdgeStresses)
{
    // Pass 0 records the largest corner stresses, pass 1 proves the places with them: the top,
    // compressed by 6 MN/m², needs no crack reinforcement; the bottom (2 MN/m²) does. Without
    // reinforcement (sigma_s 320), N = 0: x = z_s = 60, A_ct = 60 x 80, k_d(120) = 0.65,
    // k_c = 0.4: rho_erf = 0.8 x 2.7 x 0.65 x 0.4 / 320 = 0.001755, so dA_s = 0.001755 x 4800 =
    // 8.424 cm². The tendons lie at the centroid, not within either tension zone.
    Lauf4227 t(60.0);
    BrueckenQuerschnitt& q = t.bibs[0]->q;
    const int n = q.bewehrung.anzRandlagen + q.bewehrung.anzZusatzlagen;
    for (int i = 0; i < n; ++i) {
        Bewehrungslage& l = q.bewehrung.bewehrungslagen[i];
        l.modus = 0;
        l.lagenFlaeche = l.flaecheA = l.flaecheB = l.flaeche2 = 0.0;
    }
    t.Write_Files();
    t.Run(311);
    EXPECT_EQ(0x25, t.zustand.bits & 0x25);
    EXPECT_EQ(-6.0, t.v[7]);
    EXPECT_EQ(2.0, t.v[8]);
    EXPECT_EQ(0.0, t.v[1]);
    EXPECT_NEAR(0.001755 * 4800.0, t.v[2], 1e-9);
}

}  // namespace
