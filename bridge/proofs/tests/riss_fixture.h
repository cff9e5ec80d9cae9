// Sections of the crack-proof tests: the outline and section values of every outline variant,
// and reinforcement layers between two depths.
#ifndef RISS_FIXTURE_H
#define RISS_FIXTURE_H

#include "brqinp.h"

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

#endif
