// The reinforced rectangle of the strain-state tests and the closed form of the concrete block: b 0.3 m, h 0.5 m, layers at 0.05 m and
// 0.45 m, fcd 17 MN/m², steel fyd 500/1.15 MN/m² with hardening k, εsu 25 ‰, Es 200000 MN/m²
// (units of the engine: m, kN/m²).
#ifndef STBNCH_TEST_RECHTECK_H
#define STBNCH_TEST_RECHTECK_H

#include "stbnch/section/querschnitt_kontext.h"

inline QuerschnittKontext Rechteck(double k)
{
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    q.h = 0.5;
    q.zs = 0.25;
    q.unten[0] = 0.5;
    q.breite_oben[0] = q.breite_unten[0] = q.achse[0] = 0.3;
    q.d_oben = 0.05;
    q.d_unten = 0.45;
    q.beton.fc = 17000.0;
    for (StahlGesetz& s : q.stahl) {
        s.fy = s.fy_d = 500000.0 / 1.15;
        s.k = s.k_d = k;
        s.eps_su = s.eps_su_d = 0.025;
        s.es = s.es_d = 2e8;
    }
    return q;
}

// Parabola-rectangle block of a compression depth x with εcu at the edge (εc2 -2 ‰, εcu -3.5 ‰,
// n 2), by integration by hand: force α · fc · b · x with α = 1 - u/3, resultant at ka · x from the
// edge, u = εc2 / εcu.
const double kBlockU = 2.0 / 3.5;
const double kBlockAlpha = 1.0 - kBlockU / 3.0;
const double kBlockKa =
    ((1.0 - kBlockU) * (1.0 - kBlockU) / 2.0 + kBlockU * (2.0 / 3.0 - kBlockU * 5.0 / 12.0)) /
    kBlockAlpha;

#endif
