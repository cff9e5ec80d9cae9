// Parametric wall models: nodes and lines of each shape and variant, their free ends, and the
// section values of a closed rectangle against the exact rectangles and Bredt's formula.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dozuriro/thin_walled/dwqb.h"
#include "profiles/wandmodell.h"
#include "profiles/wandmodell_formen.h"
#include "profiles/wandmodell_grafik.h"

namespace {

struct Gebaut {
    const char* name;
    std::function<ProfilWandmodell*()> bau;
    int knoten, linien, freie_enden;
};

int Freie_Enden(const ProfilWandmodell* m)
{
    int n = 0;
    for (int i = 0; i < m->Knotenanzahl; ++i) n += m->Knoten[i]->Linienzahl == 1;
    return n;
}

TEST(Wandmodellformen, EveryShapeAndVariantHasItsNodesLinesAndFreeEnds)
{
    const std::vector<Gebaut> faelle = {
        {"Kasten e > d/2", [] { return Build_Wandmodell_Kasten(100, 80, 10, 8, 15); }, 8, 8, 4},
        {"Kasten e = d/2", [] { return Build_Wandmodell_Kasten(100, 80, 10, 8, 4); }, 4, 4, 0},
        {"Doppelsteg 1", [] { return Build_Wandmodell_Doppelsteg_Untergurte(100, 200, 10, 12, 8, 30, 20, 50); }, 10, 9, 6},
        {"Doppelsteg 2", [] { return Build_Wandmodell_Doppelsteg_Untergurte(100, 200, 10, 12, 8, 30, 4, 50); }, 8, 7, 4},
        {"Doppelsteg 3", [] { return Build_Wandmodell_Doppelsteg_Untergurte(100, 200, 10, 12, 8, 30, 20, 24); }, 8, 7, 4},
        {"Doppelsteg 4", [] { return Build_Wandmodell_Doppelsteg_Untergurte(100, 200, 10, 12, 8, 30, 4, 8); }, 6, 5, 4},
        {"Doppelsteg 5", [] { return Build_Wandmodell_Doppelsteg_Untergurte(100, 200, 10, 12, 8, 4, 20, 50); }, 8, 7, 4},
        {"Doppelsteg 6", [] { return Build_Wandmodell_Doppelsteg_Untergurte(100, 200, 10, 12, 8, 4, 4, 50); }, 6, 5, 2},
        {"Doppelsteg 7", [] { return Build_Wandmodell_Doppelsteg_Untergurte(100, 200, 10, 12, 8, 4, 20, 24); }, 6, 5, 2},
        {"Doppelsteg 8", [] { return Build_Wandmodell_Doppelsteg_Untergurte(100, 200, 10, 12, 8, 4, 4, 8); }, 4, 3, 2},
        {"Hohlkasten 1", [] { return Build_Wandmodell_Hohlkasten(100, 200, 10, 12, 8, 30, 20); }, 8, 8, 4},
        {"Hohlkasten 2", [] { return Build_Wandmodell_Hohlkasten(100, 200, 10, 12, 8, 30, 6); }, 6, 6, 2},
        {"Hohlkasten 3", [] { return Build_Wandmodell_Hohlkasten(100, 200, 10, 12, 8, 4, 20); }, 6, 6, 2},
        {"Hohlkasten 4", [] { return Build_Wandmodell_Hohlkasten(100, 200, 10, 12, 8, 4, 6); }, 4, 4, 0},
        {"I", [] { return Build_Wandmodell_I_Unsymmetrisch(300, 200, 120, 20, 15, 10); }, 6, 5, 4},
        {"Rohr", [] { return Build_Wandmodell_Rechteckrohr(200, 100, 10, 8); }, 4, 4, 0},
        {"U", [] { return Build_Wandmodell_U(100, 50, 8, 6); }, 4, 3, 2},
        {"T", [] { return Build_Wandmodell_T(100, 80, 10, 6); }, 4, 3, 3},
        {"L", [] { return Build_Wandmodell_L(100, 60, 8, 6); }, 3, 2, 2},
        {"Z", [] { return Build_Wandmodell_Z(100, 80, 8, 6); }, 4, 3, 2},
        {"Kreis", [] { return Build_Wandmodell_Ellipse(100, 100, 5); }, 2, 2, 0},
        {"Ellipse", [] { return Build_Wandmodell_Ellipse(100, 100.000001, 5); }, 4, 4, 0},
        {"Blech", [] { return Build_Wandmodell_Blech(100, 10); }, 2, 1, 2},
    };
    for (const Gebaut& c : faelle) {
        ProfilWandmodell* m = c.bau();
        ASSERT_NE(nullptr, m) << c.name;
        EXPECT_EQ(c.knoten, m->Knotenanzahl) << c.name;
        EXPECT_EQ(c.linien, m->Linienanzahl) << c.name;
        EXPECT_EQ(c.freie_enden, Freie_Enden(m)) << c.name;
        for (int j = 0; j < m->Linienanzahl; ++j) {
            const WandmodellLinie& l = *m->Linien[j];
            EXPECT_EQ(l.Dicke_Anfang, l.Dicke_Ende) << c.name << " " << j;
            EXPECT_EQ(0.0, l.Ausrundung_Anfang_Seite1 + l.Ausrundung_Ende_Seite2) << c.name;
            if (std::string(c.name) != "Kreis" && std::string(c.name) != "Ellipse") {
                EXPECT_EQ(0.0, l.Bogenstich) << c.name << " " << j;
            }
        }
        Free_Wandmodell(m);
    }
}

TEST(Wandmodellformen, NodesOfTheVariantsThatTheEdgesDecide)
{
    // Box with the webs on the flange edges (e = d/2): nodes at the corners of the centre lines.
    ProfilWandmodell* k = Build_Wandmodell_Kasten(100, 80, 10, 8, 4);
    EXPECT_EQ(80.0, k->Knoten[0]->Y);
    EXPECT_EQ(95.0, k->Knoten[3]->Z);
    EXPECT_EQ(8.0, k->Linien[1]->Dicke_Anfang);  // 0 -> 2 is a web
    Free_Wandmodell(k);
    // Box girder f = e/2, g = d/2: four walls; raising g adds two web stubs below the flange.
    ProfilWandmodell* h = Build_Wandmodell_Hohlkasten(100, 200, 10, 12, 8, 4, 6);
    EXPECT_EQ(196.0, h->Knoten[0]->Y);
    EXPECT_EQ(94.0, h->Knoten[2]->Z);
    Free_Wandmodell(h);
    h = Build_Wandmodell_Hohlkasten(100, 200, 10, 12, 8, 4, 20);
    EXPECT_EQ(80.0, h->Knoten[2]->Z);
    EXPECT_EQ(100.0, h->Knoten[4]->Z);
    EXPECT_EQ(3, h->Knoten[2]->Linienzahl);
    Free_Wandmodell(h);
    // Twin webs: h exactly g + e/2 has no inner bottom-flange parts; without an outer part the
    // inner end lies h from the web (variant 2) or h from the outer edge (variant 6).
    ProfilWandmodell* d = Build_Wandmodell_Doppelsteg_Untergurte(100, 200, 10, 12, 8, 30, 20, 24);
    EXPECT_EQ(190.0, d->Knoten[4]->Y);  // yR + g
    EXPECT_EQ(10.0, d->Knoten[7]->Y);   // yL - g
    Free_Wandmodell(d);
    d = Build_Wandmodell_Doppelsteg_Untergurte(100, 200, 10, 12, 8, 30, 4, 50);
    EXPECT_EQ(120.0, d->Knoten[5]->Y);  // yR - h
    Free_Wandmodell(d);
    d = Build_Wandmodell_Doppelsteg_Untergurte(100, 200, 10, 12, 8, 4, 4, 50);
    EXPECT_EQ(150.0, d->Knoten[3]->Y);  // b - h
    EXPECT_EQ(196.0, d->Knoten[0]->Y);  // yR = b - e/2
    Free_Wandmodell(d);
    // Unequal I: the web centre at half the wider flange.
    ProfilWandmodell* i = Build_Wandmodell_I_Unsymmetrisch(300, 120, 200, 20, 15, 10);
    EXPECT_EQ(100.0, i->Knoten[1]->Y);
    EXPECT_EQ(160.0, i->Knoten[0]->Y);
    EXPECT_EQ(292.5, i->Knoten[4]->Z);
    Free_Wandmodell(i);
    // Circle: two half circles bulging towards side 2.
    ProfilWandmodell* c = Build_Wandmodell_Ellipse(100, 100, 5);
    EXPECT_EQ(-47.5, c->Linien[0]->Bogenstich);
    EXPECT_EQ(97.5, c->Knoten[0]->Y);
    Free_Wandmodell(c);
}

TEST(Wandmodellformen, ClosedRectangleTwistsAsBredtSays)
{
    // a 200, b 100, top and bottom walls 10, side walls 8 (mm).
    const double a = 200, b = 100, c = 10, d = 8;
    ProfilWandmodell* m = Build_Wandmodell_Rechteckrohr(a, b, c, d);
    Init_DWQB();
    Run_Wandmodell_DWQB(m);
    const double* w = Dwqb_Export.werte;
    const double A = a * b - (a - 2 * c) * (b - 2 * d);                      // 4880
    const double Iy = (b * a * a * a - (b - 2 * d) * std::pow(a - 2 * c, 3)) / 12;
    const double Iz = (a * b * b * b - (a - 2 * c) * std::pow(b - 2 * d, 3)) / 12;
    // Bredt: 4 Am^2 / sum(L / t) over the centre lines (92 x 190), plus the open part.
    const double bm = b - d, hm = a - c, Am = bm * hm;
    const double bredt = 4 * Am * Am / (2 * bm / c + 2 * hm / d);
    const double offen = (2 * bm * c * c * c + 2 * hm * d * d * d) / 3;
    EXPECT_NEAR(A, w[DWQB_A], 0.01 * A);
    EXPECT_NEAR(Iy, std::fmax(w[DWQB_I1], w[DWQB_I2]), 0.01 * Iy);
    EXPECT_NEAR(Iz, std::fmin(w[DWQB_I1], w[DWQB_I2]), 0.01 * Iz);
    EXPECT_NEAR(bredt + offen, w[DWQB_IT], 0.01 * bredt);
    Free_Wandmodell(m);
}

} // namespace
