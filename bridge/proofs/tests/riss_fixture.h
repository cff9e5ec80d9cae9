// Sections of the crack-proof tests: the outline and section values of every outline variant,
// and reinforcement layers between two depths.
#ifndef RISS_FIXTURE_H
#define RISS_FIXTURE_H

#include <algorithm>
#include <cstring>

#include "bridge/proof_section/brqinp.h"
#include "bridge/proof_section/inpdaten.h"

// Outline (n points), type, height h, area A (m²) and centroid depth z_s (cm) in all variants.
inline void Set_Riss_Querschnitt(NachweisQuerschnitt* nq, double* y, double* z, int n, int typ,
                                 double h, double A, double z_s)
{
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        nq->umriss[v] = {y, z, n};
        NachweisWertesatz& w = nq->werte[v];
        w.typ = typ;
        w.hoehe = h;
        NW_A(w, 1) = A;
        NW_Zs(w, 1) = z_s;
    }
    nq->material.beton.f_ck = 35000.0;
    nq->material.stahl.E_s = 200000000.0;
}

// A layer of area a (cm²) and bar code `code` from depth z1 to z2, y 10 to 90, in all variants.
inline void Set_Riss_Lage(NachweisBewehrungslage* l, double a, int code, double z1, double z2)
{
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        l->flaeche[v] = a;
        l->y1[v] = 10.0, l->y2[v] = 90.0;
        l->z1[v] = z1, l->z2[v] = z2;
    }
    l->durchmesser = code;
}

// The default box outline (36 points, symmetric about y = 0, height 311 cm, A 9 m², z_s 121 cm)
// with one layer per outline edge at z = 5 cm: edge i of the outer outline mirrors 19 - i, edge
// i of the inner outline 55 - i, and each mirrored pair has its own area (cm²): outer
// 1 + min(i, 19 - i), inner 11 + min(i - 20, 35 - i).
struct SpiegelKasten {
    double y[36] = {0,    230,  293,  500,  575,  575, 353,  293,  250, 220, 0,    -220,
                    -250, -293, -353, -575, -575, -500, -293, -230, 0,   0,   -100, -230,
                    -230, -230, -200, -180, 0,    180,  200,  230,  230, 230, 100,  0};
    double z[36] = {0,   0,  0,  0,   1,  21,  44, 91, 291, 311, 311, 311,
                    291, 91, 44, 21,  1,  0,   0,  0,  0,   28,  28,  45,
                    45,  91, 251, 271, 271, 271, 251, 91, 45,  45,  28,  28};
    NachweisBewehrungslage lagen[36];
    InpDatensatz inp;
    SpiegelKasten()
    {
        std::memset(&inp, 0, sizeof inp);
        std::memset(lagen, 0, sizeof lagen);
        NachweisQuerschnitt& nq = inp.querschnitt;
        Set_Riss_Querschnitt(&nq, y, z, 36, QUERSCHNITT_HOHLKASTEN, 311.0, 9.0, 121.0);
        for (int i = 0; i < 36; ++i) {
            const double a = i < 20 ? 1.0 + std::min(i, 19 - i) : 11.0 + std::min(i - 20, 35 - i);
            Set_Riss_Lage(&lagen[i], a, 4, 5.0, 5.0);
        }
        nq.lagen = lagen;
        nq.anzLagen[0] = 36;
    }
    SpiegelKasten(const SpiegelKasten&) = delete;
    SpiegelKasten& operator=(const SpiegelKasten&) = delete;
};

#endif
