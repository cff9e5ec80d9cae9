// Creep and shrinkage after DIN 4227 part 1: phi_t = phi_f0 (k_f,t - k_f,t0) + 0.4 k_v and
// eps_s,t = eps_s0 (k_s,t - k_s,t0), the coefficient tables and the age factor of the loss run.
#include <cmath>

#include "bridge/materials/br_kus.h"

KuSSpalte4227 KuSArbeit4227;

double Interpolate_Linear(double x, double x1, double y1, double x2, double y2)
{
    if (x2 == x1) return (y1 + y2) / 2.0;
    return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
}

namespace {

struct Grundwerte {
    double eps_s0, phi_f0, k_ef;
};
const Grundwerte kLage[4] = {{10.0, 0.8, 30.0}, {-13.0, 1.3, 5.0}, {-32.0, 2.0, 1.5}, {-46.0, 2.7, 1.0}};

const double kDef[6] = {5, 10, 20, 40, 80, 160};
const double kKfAlter[9] = {1, 5, 10, 50, 100, 500, 1000, 5000, 10000};
// k_f per d_ef curve and cement group over the nine ages.
const double kKf[6][3][9] = {
    {{0.01, 0.36, 0.508, 1, 1.2, 1.619, 1.73, 1.84, 1.85},
     {0.17, 0.508, 0.699, 1.2, 1.4, 1.712, 1.79, 1.849, 1.85},
     {0.26, 0.62, 0.81, 1.31, 1.5, 1.75, 1.81, 1.85, 1.85}},
    {{0.01, 0.31, 0.45, 0.82, 1.02, 1.42, 1.53, 1.67, 1.7},
     {0.168, 0.45, 0.598, 1.02, 1.22, 1.531, 1.601, 1.699, 1.7},
     {0.215, 0.52, 0.7, 1.148, 1.311, 1.58, 1.65, 1.7, 1.7}},
    {{0.01, 0.28, 0.4, 0.7, 0.87, 1.2, 1.35, 1.52, 1.55},
     {0.15, 0.4, 0.5, 0.86, 1.015, 1.351, 1.425, 1.545, 1.55},
     {0.2, 0.45, 0.6, 0.95, 1.115, 1.399, 1.48, 1.55, 1.55}},
    {{0.01, 0.25, 0.34, 0.56, 0.693, 1, 1.12, 1.35, 1.4},
     {0.13, 0.34, 0.418, 0.695, 0.8, 1.115, 1.225, 1.394, 1.4},
     {0.18, 0.4, 0.498, 0.749, 0.898, 1.199, 1.298, 1.4, 1.4}},
    {{0.01, 0.208, 0.292, 0.45, 0.52, 0.75, 0.898, 1.15, 1.25},
     {0.11, 0.29, 0.35, 0.51, 0.6, 0.9, 1.01, 1.235, 1.25},
     {0.15, 0.325, 0.4, 0.56, 0.67, 0.96, 1.09, 1.249, 1.25}},
    {{0.01, 0.188, 0.242, 0.32, 0.365, 0.58, 0.705, 1.002, 1.12},
     {0.11, 0.24, 0.29, 0.364, 0.438, 0.7, 0.85, 1.095, 1.12},
     {0.14, 0.265, 0.3, 0.4, 0.499, 0.799, 0.922, 1.118, 1.12}}};

const double kAlter21[21] = {1,   2,   4,   6,   8,    10,   20,   40,   60,   80,  100,
                             200, 400, 600, 800, 1000, 2000, 4000, 6000, 8000, 10000};
const double kKv[21] = {0.296, 0.31, 0.351, 0.388, 0.4,  0.408, 0.475, 0.54, 0.6, 0.65, 0.7,
                        0.838, 0.92, 0.96,  0.98,  0.99, 1,     1,     1,    1,   1};
// k_s per d_ef curve over the 21 ages.
const double kKs[6][21] = {
    {0.16, 0.21, 0.3, 0.351, 0.4, 0.45, 0.58, 0.73, 0.81, 0.89, 0.91, 1.04, 1.11, 1.14, 1.16, 1.17,
     1.19, 1.2, 1.2, 1.2, 1.2},
    {0.055, 0.09, 0.14, 0.19, 0.205, 0.24, 0.35, 0.485, 0.56, 0.61, 0.67, 0.8, 0.9, 0.94, 0.97,
     0.99, 1.02, 1.04, 1.05, 1.05, 1.05},
    {0.001, 0.012, 0.052, 0.08, 0.1, 0.105, 0.18, 0.26, 0.308, 0.36, 0.39, 0.5, 0.64, 0.71, 0.75,
     0.79, 0.85, 0.89, 0.9, 0.9, 0.9},
    {0.001, 0.001, 0.01, 0.02, 0.018, 0.025, 0.07, 0.108, 0.15, 0.18, 0.2, 0.29, 0.4, 0.49, 0.54,
     0.59, 0.7, 0.77, 0.79, 0.8, 0.8},
    {0, 0, 0, 0.004, 0.007, 0.008, 0.012, 0.04, 0.057, 0.07, 0.08, 0.12, 0.2, 0.25, 0.3, 0.34, 0.5,
     0.67, 0.7, 0.74, 0.75},
    {0, 0, 0, 0, 0, 0.004, 0.007, 0.008, 0.009, 0.01, 0.016, 0.04, 0.09, 0.11, 0.15, 0.18, 0.3,
     0.48, 0.56, 0.62, 0.7}};

const double kKurve0[10][2] = {{0, 0.556}, {3, 0.62},  {5, 0.65},   {7, 0.67},  {14, 0.71},
                               {21, 0.735}, {28, 0.75}, {90, 0.82}, {180, 0.86}, {360, 0.9}};
const double kKurve1[7][2] = {{0, 0.556}, {2.5, 0.65}, {7, 0.67}, {14, 0.75},
                              {45, 0.82}, {90, 0.86},  {180, 0.9}};

double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Interval k of a sorted axis with x in [a[k], a[k+1]] (ends held).
int Intervall(const double* a, int n, double x)
{
    int k = 0;
    while (k < n - 2 && x > a[k + 1]) ++k;
    return k;
}

double Kurve(const double* a, const double* v, int n, double x)
{
    const int k = Intervall(a, n, x);
    return Interpolate_Linear(x, a[k], v[k], a[k + 1], v[k + 1]);
}

// Two curves of d_ef around the given one, each interpolated in age, then in d_ef.
template <typename Zeile>
double Tafelwert(const double* alter, int n, double age, double d_ef, Zeile zeile)
{
    const double a = Clamp(age, 1.0, 10000.0), d = Clamp(d_ef, 5.0, 160.0);
    const int j = Intervall(kDef, 6, d);
    const double v1 = Kurve(alter, zeile(j), n, a), v2 = Kurve(alter, zeile(j + 1), n, a);
    return Interpolate_Linear(d, kDef[j], v1, kDef[j + 1], v2);
}

double Betonalter_Kurve(const double (*p)[2], int n, double age)
{
    if (age < 0.0) age = 0.0;
    if (age >= p[n - 1][0]) return p[n - 1][1];
    int k = 0;
    while (k < n - 2 && age > p[k + 1][0]) ++k;
    return Interpolate_Linear(age, p[k][0], p[k][1], p[k + 1][0], p[k + 1][1]);
}

const Grundwerte& Lage_Werte(int lage_sheet)
{
    return kLage[static_cast<int>(Clamp(lage_sheet - 1, 0, 3))];
}

}  // namespace

void Init_KuS_Parameter_4227(KuSParameter4227* b)
{
    b->lage = 2;
    b->zementGruppe = 0;
    b->anzSpalten = 2;
    b->phiF0 = 2.0;
    b->epsS0 = -32.0;
    b->dEf = 100.0;
    for (int c = 0; c < 5; ++c) {
        b->modus[c] = 1;
        b->verlust[c] = c == 0 ? 8.0 : 10.0;
        b->t0[c] = 14.0;
        b->t[c] = c == 0 ? 365.0 : 36500.0;
        b->phiT[c] = 3.43;
        b->epsST[c] = -28.19;
    }
}

double Get_Betonalter_Kurve_0(double age) { return Betonalter_Kurve(kKurve0, 10, age); }
double Get_Betonalter_Kurve_1(double age) { return Betonalter_Kurve(kKurve1, 7, age); }

double Get_Betonalter_Factor(double age, int curve)
{
    if (curve == 0) return Get_Betonalter_Kurve_0(age);
    if (curve == 1 || curve == 2) return Get_Betonalter_Kurve_1(age);
    return 0.8;
}

double Get_Kf_Beiwert(double age, int cement_group, double d_ef)
{
    const int g = static_cast<int>(Clamp(cement_group, 0, 2));
    return Tafelwert(kKfAlter, 9, age, d_ef, [g](int j) { return kKf[j][g]; });
}

double Get_Ks_Beiwert(double age, double d_ef)
{
    return Tafelwert(kAlter21, 21, age, d_ef, [](int j) { return kKs[j]; });
}

double Get_Kv_Beiwert(double duration)
{
    return Kurve(kAlter21, kKv, 21, Clamp(duration, 1.0, 10000.0));
}

void Get_KuS_Spalte_4227(const KuSParameter4227* b, double ac, double u, int column)
{
    KuSSpalte4227& w = KuSArbeit4227;
    if (column < 0 || column > 4) column = 0;
    w.lage = b->lage + 1;
    w.zementGruppe = b->zementGruppe + 1;
    w.anzSpalten = b->anzSpalten;
    w.modus = b->modus[column];
    if (w.modus == 1) {
        const Grundwerte& g = Lage_Werte(w.lage);
        w.phiF0 = g.phi_f0;
        w.epsS0 = g.eps_s0;
        w.kEf = g.k_ef;
        w.dEf = std::fabs(0.1 * u) < 1e-5 ? 0.0 : w.kEf * 0.2 * ac / u;
    } else {
        // The entered k_ef is kept: what the sheet showed is what was stored.
        w.phiF0 = b->phiF0;
        w.epsS0 = b->epsS0;
        w.dEf = b->dEf;
        w.kEf = b->kEf;
    }
    w.t0 = b->t0[0];
    w.t = b->t[column];
    w.phiT = b->phiT[column];
    w.epsST = b->epsST[column];
    w.verlust = b->verlust[column];
}

void Calc_KuS_Spalte_4227(double ac, double u)
{
    KuSSpalte4227& w = KuSArbeit4227;
    if (w.modus == 3 || w.modus == 4) return;
    if (w.t0 < 1.0) w.t0 = 1.0;
    if (w.t < 1.0) w.t = 1.0;
    if (w.t < w.t0) w.t = w.t0;
    if (w.modus == 1) {
        const Grundwerte& g = Lage_Werte(w.lage);
        w.phiF0 = g.phi_f0;
        w.epsS0 = g.eps_s0;
        w.kEf = g.k_ef;
    }
    if (std::fabs(u) < 1e-5) return;
    w.dEf = 0.2 * w.kEf * ac / u;
    const int g = w.zementGruppe - 1;
    w.kFt0 = Get_Kf_Beiwert(w.t0, g, w.dEf);
    w.kFt = Get_Kf_Beiwert(w.t, g, w.dEf);
    w.kSt0 = Get_Ks_Beiwert(w.t0, w.dEf);
    w.kSt = Get_Ks_Beiwert(w.t, w.dEf);
    w.kV = Get_Kv_Beiwert(w.t - w.t0);
    w.phiT = w.phiF0 * (w.kFt - w.kFt0) + 0.4 * w.kV;
    w.epsST = w.epsS0 * (w.kSt - w.kSt0);
}

void Put_KuS_Spalte_4227(KuSParameter4227* b, int column)
{
    const KuSSpalte4227& w = KuSArbeit4227;
    if (column < 0 || column > 4) column = 0;
    b->lage = w.lage - 1;
    b->zementGruppe = w.zementGruppe - 1;
    b->anzSpalten = static_cast<int32_t>(w.anzSpalten);
    b->phiF0 = w.phiF0;
    b->epsS0 = w.epsS0;
    b->dEf = w.dEf;
    b->kEf = w.kEf;
    b->t0[0] = w.t0;
    b->modus[column] = w.modus;
    b->t[column] = w.t;
    b->phiT[column] = w.phiT;
    b->epsST[column] = w.epsST;
    b->verlust[column] = w.verlust;
}

void Calc_KuS_Spalten_4227(KuSParameter4227* b, double ac, double u)
{
    int n = static_cast<int>(KuSArbeit4227.anzSpalten);
    if (n <= 0) return;
    if (n > 5) n = 5;
    for (int c = 0; c < n; ++c) {
        Get_KuS_Spalte_4227(b, ac, u, c);
        Calc_KuS_Spalte_4227(ac, u);
        Put_KuS_Spalte_4227(b, c);
    }
}
