// Corner stresses of the gross concrete section of a design section.
#include "stbem/drivers/bemessung_eckspannungen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "stbnch/section/param_querschnitt.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

const double kMinWert = 1.1920929e-7;  // 2^-23

// Extents of the section about its centroid: top z_o, bottom z_u, y- and y+ (m).
struct Ecken {
    double A, Iy, Iz;
    double z_o, z_u, y_minus, y_plus;
};

bool Parametrisch(int form, const float* p, Ecken* e)
{
    double h = 0, b = 0, hf = 0, bf = 0, hu = 0, bu = 0;
    int code = form - 1;
    switch (form) {
    case 1: h = p[1], b = p[0]; break;
    case 2: h = p[1], b = p[2], hf = p[3], bf = p[0]; break;
    case 3: h = p[0] + p[2] + p[4], b = p[3], hf = p[0], bf = p[1], hu = p[4], bu = p[5]; break;
    default: h = p[0], hf = p[1]; break;  // outer and inner radius
    }
    h *= 0.01, b *= 0.01, hf *= 0.01, bf *= 0.01, hu *= 0.01, bu *= 0.01;
    double zs = 0.0;
    if (!Calc_Param_Querschnittswerte(code, h, b, hf, bf, hu, bu, &e->A, &e->Iy, &zs, &e->Iz,
                                      nullptr))
        return false;
    if (e->A < kMinWert || e->Iy < kMinWert || e->Iz < kMinWert) return false;
    const double w = form == 4 ? h : 0.5 * std::max({b, bf, bu});
    const double H = form == 4 ? 2.0 * h : h;
    e->z_o = -zs;
    e->z_u = H - zs;
    e->y_minus = -w;
    e->y_plus = w;
    return true;
}

// A polygon section from its model; the extents are taken about the concrete centroid.
bool Polygon(PluvenQuerschnitt* model, Ecken* e)
{
    if (!model) return false;
    PluvenQuerschnittswerte w = {};
    PluvenExtents x = {};
    if (!Pluven_Calc_Querschnittswerte(model, PLUVEN_WAHL_BETON, 2, &w)) return false;
    if (!Pluven_Calc_Querschnitt_Extents(model, &x, 0)) return false;
    e->A = w.A, e->Iy = w.I1, e->Iz = w.I2;
    if (e->A < kMinWert || e->Iy < kMinWert || e->Iz < kMinWert) return false;
    e->z_o = x.z_min - w.w_s;
    e->z_u = x.z_max - w.w_s;
    e->y_minus = x.y_min - w.u_s;
    e->y_plus = x.y_max - w.u_s;
    return true;
}

}  // namespace

int Calc_Eckspannungen(double N, double My, double Mz, const int32_t* ints,
                       const NachweisParameterAnhang*, const float* reals,
                       PluvenQuerschnitt* model, double* s1, double* s2, double* s3, double* s4)
{
    double s[4] = {0.0, 0.0, 0.0, 0.0};
    double* out[4] = {s1, s2, s3, s4};
    for (double* o : out)
        if (o) *o = 0.0;
    if (std::fabs(N) < 0.001 && std::fabs(My) < 0.001 && std::fabs(Mz) < 0.001) return 1;
    if (!ints) return 0;
    const int form = ints[5];
    Ecken e = {};
    if (form >= 1 && form <= 4) {
        if (!reals || !Parametrisch(form, reals, &e)) return 0;
    } else if (form == 5) {
        if (!Polygon(model, &e)) return 0;
    } else {
        return 0;
    }
    const double n = 0.001 * N / e.A, my = 0.001 * My / e.Iy, mz = 0.001 * Mz / e.Iz;
    s[0] = n + e.z_u * my - e.y_plus * mz;
    s[1] = n + e.z_u * my - e.y_minus * mz;
    s[2] = n + e.z_o * my - e.y_minus * mz;
    s[3] = n + e.z_o * my - e.y_plus * mz;
    for (int k = 0; k < 4; ++k)
        if (out[k]) *out[k] = s[k];
    return 1;
}
