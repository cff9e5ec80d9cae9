// The thin-walled model of a box girder for the principal tensile stresses of its webs.
#include "brnach01.h"

#include <algorithm>
#include <cmath>

#include "dwqb.h"

// Must run before Calc_Hauptzug_Steg_Schub, which finds the lines made here by their ids in the
// shared section model.
int Build_Hauptzug_Kastenmodell(const double y[6], const double z[6], const HauptzugKastenDicken& t)
{
    Init_DWQB();
    for (int i = 0; i < 6; ++i) Add_DWQB_Knoten(i, y[i], z[i]);
    // Thirds of web 1 (node 0 down to 3) and web 2 (node 1 down to 2).
    const int web[2][2] = {{0, 3}, {1, 2}};
    for (int w = 0; w < 2; ++w) {
        const int a = web[w][0], b = web[w][1];
        // Web 1 gets nodes 6 and 7, web 2 nodes 8 and 9, counted from the top; w = 1 and k = 2
        // give 6 + 2 + 1 = 9.
        for (int k = 1; k <= 2; ++k)
            Add_DWQB_Knoten(6 + 2 * w + k - 1, y[a] + k * (y[b] - y[a]) / 3.0,
                            z[a] + k * (z[b] - z[a]) / 3.0);
    }
    Add_DWQB_Linie_Dicke(0, 0, 1, t.obergurt);
    Add_DWQB_Linie_Dicke(1, 1, 8, t.steg2);
    Add_DWQB_Linie_Dicke(2, 8, 9, t.steg2);
    Add_DWQB_Linie_Dicke(3, 9, 2, t.steg2);
    Add_DWQB_Linie_Dicke(4, 2, 3, t.untergurt);
    Add_DWQB_Linie_Dicke(5, 3, 7, t.steg1);
    Add_DWQB_Linie_Dicke(6, 7, 6, t.steg1);
    Add_DWQB_Linie_Dicke(7, 6, 0, t.steg1);
    Add_DWQB_Linie_Dicke(8, 0, 4, t.kragarm1);
    Add_DWQB_Linie_Dicke(9, 1, 5, t.kragarm2);
    Export_DWQB_Geometrie();
    return Run_DWQB_Calculation();
}

void Calc_Hauptzug_Steg_Schub(int web, const double z[HAUPTZUG_NIVEAUS], double Qy, double Qz,
                              double tau[HAUPTZUG_NIVEAUS])
{
    const int ids[2][3] = {{5, 6, 7}, {3, 2, 1}};
    const DwqbLinie* lines[3];
    for (int i = 0; i < 3; ++i) lines[i] = Find_DWQB_Linie(ids[web == 1 ? 1 : 0][i]);
    for (int i = 0; i < HAUPTZUG_NIVEAUS; ++i) {
        tau[i] = 0.0;
        for (const DwqbLinie* l : lines) {
            if (!l || !l->anfang || !l->ende || !(l->t > 0.0)) continue;
            const double za = l->anfang->z, ze = l->ende->z;
            // The product is positive when the level lies outside the line; the small tolerance
            // admits its ends. A horizontal line is skipped because the next step divides by ze -
            // za.
            if (za == ze || (z[i] - za) * (z[i] - ze) > 1e-12 * std::fabs(ze - za)) continue;
            const double p = std::fmin(10.0, std::fmax(0.0, 10.0 * (z[i] - za) / (ze - za)));
            // The limit 9 keeps k + 1 within the eleven points: p = 2.5 gives k = 2 and f = 0.5,
            // the line's end p = 10 gives k = 9 and f = 1.
            const int k = std::min(9, static_cast<int>(p));
            const double f = p - k;
            const double qz = l->qz[k] + f * (l->qz[k + 1] - l->qz[k]);
            const double qy = l->qy[k] + f * (l->qy[k + 1] - l->qy[k]);
            tau[i] = std::fabs(qz * Qz + qy * Qy) / l->t * 0.001;
            // A level at a node shared by two lines takes its value from the first one that
            // matches.
            break;
        }
    }
}
