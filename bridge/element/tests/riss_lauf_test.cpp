// The crack-control code of the element proof driver on one bridge element (rectangle 80 x 120 cm
// of the library defaults) with the stored stress state of the rare combination.
#include <gtest/gtest.h>

#include <vector>

#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/element/qeltnchw_element.h"
#include "bridge/proofs/tests/element_lauf.h"
#include "dozuriro/model/nchwdata.h"

namespace {

TEST(RissLauf, MinimumReinforcementTakesTheStoredEdgeStresses)
{
    // Stored corner stresses -3, -2, 1, 0.5: the top (max -2) is compressed and not proved, the
    // bottom (max 1) is; the loaded section counts the load stresses at its edges.
    ElementLauf e;
    MaterialNachweisOptionen o = ElementLauf::Freie_Materialien();
    o.kategorie = 1;
    o.mindestbewehrung = 1;
    o.kcArt = 1;
    o.kzt = 0.5;
    Write_Test_Brd1(0, o);
    RandspannungsErgebnis stand = {};
    stand.state = 2;
    const double ecken[4] = {-3.0, -2.0, 1.0, 0.5};
    for (int k = 0; k < 4; ++k) stand.sigma_ecke[k] = ecken[k];
    Write_Br350_Record(&stand, 0);
    Reset_Bruecke_Element_Nachweis();

    NachweisDaten* nd = Create_NachweisDaten(351, 0, 2, nullptr);
    nd->ints[0] = 1;
    AbschnittZustand zustand = {1, 0};
    std::vector<double> werte(ZEILE_WERTE, 0.0), v(20, 99.0);
    Abschnitt a = {};
    a.leitgroesse = -1;
    a.maximum = 1;
    a.zustand = &zustand;
    a.werte = werte.data();
    a.nachweisWerte = v.data();
    AbschnittsListe liste = {0, 1, &a};
    Calc_Bruecke_Element_Nachweis(nd, 0, &liste);
    Free_NachweisDaten(nd);

    EXPECT_EQ(0x25, zustand.bits & 0x25);
    EXPECT_EQ(-2.0, v[7]);
    EXPECT_EQ(1.0, v[8]);
    EXPECT_EQ(0.0, v[1]);    // the compressed top needs nothing
    EXPECT_GE(v[2], 0.0);
    EXPECT_NE(99.0, v[2]);
}

}  // namespace
