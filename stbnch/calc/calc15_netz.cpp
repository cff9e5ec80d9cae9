// Internal forces of plate, membrane and shell elements in the directions of their reinforcement
// net.
#include "stbnch/calc/calc15_netz.h"

#include <algorithm>
#include <cmath>

#include "juvlib/juv_heap.h"
#include "stbnch/proofs/bewehrungsnetz.h"
#include "itools/tool_strings.h"

namespace {

const double kGrad = 57.29577951308232;
const double kRad = 0.017453292519943295;
const double kHalbGrad = 28.64788975654116;
const double kUeberlauf = 3.4028235e+38;
const double kEps = 1.1920929e-7;

// sqrt(a² + b²), or the larger magnitude when the sum of squares overflows the float range.
double Betrag(double a, double b)
{
    const double s = a * a + b * b;
    return s >= kUeberlauf ? std::max(std::fabs(a), std::fabs(b)) : std::sqrt(s);
}

double Winkel(double y, double x) { return x == 0.0 && y == 0.0 ? 0.0 : std::atan2(y, x) * kGrad; }

// Principal values of the triple at e[i..i+2] into e[o..o+2]; the components back into comp.
void Hauptwerte(double* e, int i, int o, bool given, double* comp)
{
    if (given) {
        const double w1 = e[i], w2 = e[i + 1], t = e[i + 2] * kRad;
        const double c = std::cos(t), s = std::sin(t);
        comp[0] = w1 * c * c + w2 * s * s;
        comp[1] = w1 * s * s + w2 * c * c;
        comp[2] = (w1 - w2) / 2.0 * std::sin(2.0 * t);
        e[o] = w1, e[o + 1] = w2, e[o + 2] = e[i + 2];
        return;
    }
    const double x = e[i], y = e[i + 1], xy = e[i + 2];
    comp[0] = x, comp[1] = y, comp[2] = xy;
    const double c = (x + y) / 2.0, d = (x - y) / 2.0, R = Betrag(xy, d);
    e[o] = c + R;
    e[o + 1] = c - R;
    e[o + 2] = xy == 0.0 && d == 0.0 ? 0.0 : kHalbGrad * std::atan2(xy, d);
}

double Klein(double v, int* result)
{
    if (std::fabs(v) < 0.001) return 0.0;
    *result = 1;
    return v;
}

double Ab_Null(double v) { return std::fabs(v) < 0.001 ? 0.0 : v; }

}  // namespace

int Transform_Netzkraefte_Lastsatz(Calc15Record* r, Calc15Lastsatz* set, int nRichtungen,
                                   int nSaetze, int purpose)
{
    if (!r || !set || set->Anzahl_Elemente < 1 || nRichtungen < 1) return 0;
    const int n = set->Anzahl_Elemente * nRichtungen;
    auto* neu = static_cast<Calc15Kraft*>(
        JUVCalloc("calc_15", __LINE__, __func__, static_cast<size_t>(n), sizeof(Calc15Kraft)));
    if (!neu) return -1;
    if (set->Kraefte) JUVFree("calc_15", __LINE__, __func__, set->Kraefte);
    set->Kraefte = neu;
    set->Anzahl = n;

    const int typ = r->Querschnittstyp;
    const int verfahren = r->Transformationsverfahren;
    const bool schale = typ == QT_SCHALE, scheibe = typ == QT_SCHEIBE;
    const bool mit_schub = purpose != NETZ_NACHWEIS;
    double phi1 = r->Netzwinkel, phi2 = r->Netzoeffnungswinkel;
    if (verfahren == 1) phi2 = 90.0;
    const double dx = r->Netzpunkt_X2 - r->Netzpunkt_X1, dy = r->Netzpunkt_Y2 - r->Netzpunkt_Y1;
    if (r->Netzgeometrie == 1) {
        phi2 = 90.0;
        phi1 = Winkel(dy, dx);
    } else if (r->Netzgeometrie == 2) {
        phi2 = Winkel(dy, dx) - phi1;
    }

    int result = 0;
    int k = 0;  // records written
    for (int el = 0; el < set->Anzahl_Elemente; ++el) {
        double* e = set->Elementkraefte[el].w;
        double t1[3], t2[3];
        const bool given = r->Hauptwerte_Vorgegeben != 0;
        Hauptwerte(e, 1, 10, given, t1);
        Hauptwerte(e, 4, 13, given, t2);
        if (given) {
            e[16] = e[8];
            e[17] = e[9];
        } else if (mit_schub) {
            e[16] = Betrag(e[8], e[9]);
            e[17] = Winkel(e[9], e[8]);
        } else {
            e[16] = e[17] = 0.0;
        }
        const double q0 = e[16], q_dir = e[17];
        const bool biegung = std::fabs(e[10]) >= 0.001 || std::fabs(e[11]) >= 0.001 ||
                             std::fabs(e[13]) >= 0.001 || std::fabs(e[14]) >= 0.001;
        if (biegung && r->Netzgeometrie == 3) {
            phi2 = 90.0;
            phi1 = e[15];
        }

        // Shear of the two directions.
        double V1 = 0.0, V2 = 0.0;
        if (mit_schub) {
            double a = q_dir - phi1, b = phi2 + phi1 - q_dir;
            a = Normalize_Angle_360(a);
            b = Normalize_Angle_360(b);
            const double s = std::sin((a + b) * kRad);
            if (std::fabs(s) > kEps) {
                V1 = q0 * std::sin(b * kRad) / s;
                V2 = q0 * std::sin(a * kRad) / s;
            } else {
                V1 = V2 = q0;
            }
        }
        const double wert7 = mit_schub ? e[7] : 0.0;
        Calc15Kraft* out = &set->Kraefte[k];
        auto satz = [&](int i, double N, double M, double V) {
            double* w = out[i].w;
            w[0] = e[0];
            w[1] = N;
            w[2] = M;
            w[4] = phi1;
            w[5] = phi2;
            w[6] = wert7;
            w[7] = mit_schub ? V : 0.0;
        };

        if (!biegung) {
            for (int i = 0; i < nRichtungen; ++i) satz(i, 0.0, 0.0, i < nRichtungen / 2 ? V1 : V2);
            k += nRichtungen;
            continue;
        }

        double o[6] = {0, 0, 0, 0, 0, 0};
        double p[16] = {};
        switch (verfahren) {
        case 0:
        case 1:
            (verfahren == 0 ? Transform_Netz_Kraefte : Transform_Netz_Kraefte_Min)(
                t2[0], t2[1], t2[2], phi1, phi2, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5],
                typ == QT_PLATTE || schale ? 1 : 0);
            break;
        case 2:
            if (scheibe)
                Transform_Netz_Kraefte_2Lagen(t2[0], t2[1], t2[2], 0, 0, 0, phi1, phi2, p);
            else
                Transform_Netz_Kraefte_2Lagen(t1[0], t1[1], t1[2], t2[0], t2[1], t2[2], phi1,
                                              phi2, p);
            if (scheibe) {
                o[0] = p[0] < 0.0 ? p[1] : p[0];
                o[1] = p[3] < 0.0 ? p[4] : p[3];
            } else {
                // A plate takes the moments of the second set: both sides of both directions.
                o[0] = p[2], o[1] = p[5], o[2] = p[8], o[3] = p[11], o[4] = p[13], o[5] = p[15];
            }
            break;
        case 3:
            o[0] = t2[0];
            o[1] = t2[1];
            o[4] = std::min(t2[0], t2[1]);
            if (schale) {
                p[0] = p[1] = t1[0];
                p[3] = p[4] = t1[1];
                p[2] = o[0];
                p[5] = o[1];
                p[12] = std::min(t1[0], t1[1]);
                p[13] = o[4];
            }
            break;
        default: {
            const double w = std::sqrt(t2[0] * t2[0] + t2[1] * t2[1] + t2[2] * t2[2]);
            o[0] = o[1] = o[2] = o[3] = w;
            if (schale) {
                const double v = std::sqrt(t1[0] * t1[0] + t1[1] * t1[1] + t1[2] * t1[2]);
                for (int i : {0, 1, 3, 4, 6, 7, 9, 10}) p[i] = v;
            }
            break;
        }
        }
        for (int i = 0; i < 4; ++i) o[i] = Klein(o[i], &result);
        if (schale) {
            for (int i : {0, 3, 6, 9})
                if (std::fabs(p[i + 1] - p[i]) < 0.001) p[i + 1] = p[i];
            for (int i : {0, 1, 3, 4, 6, 7, 9, 10}) p[i] = Klein(p[i], &result);
        } else {
            for (int i : {0, 1, 3, 4, 6, 7, 9, 10}) p[i] = 0.0;
        }
        o[4] = Ab_Null(o[4]), o[5] = Ab_Null(o[5]);
        for (int i = 12; i < 16; ++i) p[i] = Ab_Null(p[i]);

        if (typ == QT_PLATTE) {
            e[18] = 0.0;
            e[19] = std::min(o[4], o[5]);
        } else if (scheibe) {
            e[18] = e[14];
            e[19] = 0.0;
        } else if (schale) {
            if (p[12] >= 0.0) p[12] = std::min(p[3], p[0]);
            if (p[14] >= 0.0) p[14] = std::min(p[9], p[6]);
            e[18] = std::min(p[12], p[14]);
            e[19] = std::min(p[13], p[15]);
        }

        if (typ == QT_PLATTE) {
            satz(0, 0.0, o[0], V1);
            satz(1, 0.0, -o[2], V1);
            satz(2, 0.0, o[1], V2);
            satz(3, 0.0, -o[3], V2);
        } else if (scheibe) {
            satz(0, o[0], 0.0, V1);
            satz(1, o[1], 0.0, V1);
        } else {
            satz(0, p[0], p[2], V1);
            satz(1, p[1], p[2], V1);
            satz(2, p[6], -p[8], V1);
            satz(3, p[7], -p[8], V1);
            satz(4, p[3], p[5], V2);
            satz(5, p[4], p[5], V2);
            satz(6, p[9], -p[11], V2);
            satz(7, p[10], -p[11], V2);
            for (int i : {1, 3, 5, 7})
                if (out[i].w[1] == 0.0 && out[i].w[2] == 0.0) out[i].w[7] = 0.0;
        }
        k += nRichtungen;
    }

    // A record without N and M loses its shear when its group carries N or M.
    const int g = nSaetze > 0 ? nRichtungen / nSaetze : nRichtungen;
    for (int start = 0; g > 0 && start < k; start += g) {
        bool kraft = false;
        for (int i = start; i < start + g && i < k; ++i)
            if (set->Kraefte[i].w[1] != 0.0 || set->Kraefte[i].w[2] != 0.0) kraft = true;
        if (!kraft) continue;
        for (int i = start; i < start + g && i < k; ++i)
            if (set->Kraefte[i].w[1] == 0.0 && set->Kraefte[i].w[2] == 0.0)
                set->Kraefte[i].w[7] = 0.0;
    }

    set->Anzahl = k;
    if (purpose == NETZ_HAUPTSATZ && Alloc_Calc15_Ergebnisse(&r->Ergebnisse, k) > 0) return -1;
    return result;
}
