/*
 * Fills concrete and reinforcing-steel records from built-in values and computes the concrete
 * modulus. Init_Beton_C_Grade copies a table row, then takes E_cm from Calc_E_c_Tangent; for
 * lightweight concrete it replaces the tabulated peak strains by a computed one and reduces the
 * modulus by density. The records own their names as copies.
 */
#include "bridge_grades.h"

#include <cmath>
#include <cstring>

namespace {

struct ConcreteRow {
    const char* name;
    const char* light_name;
    double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

// The position is the grade index, so rows must keep their order; from index 11 on there is no
// lightweight name.
const ConcreteRow kConcrete[15] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", "", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", "", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", "", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", "", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

void Copy_Name(char* dst, const char* src)
{
    // strncpy sets no terminator when the source fills all 55 chars, hence the explicit one.
    std::strncpy(dst, src, 55);
    dst[55] = '\0';
}

}  // namespace

double Calc_E_c_Tangent(double f_ck)
{
    const double f_cm = f_ck / 1000.0 + 8.0;
    const double e_c0m = 9500000.0 * std::cbrt(f_cm);
    // f_cm / 440 equals 0.2 f_cm / 88, so the factor reaches 1 at f_cm = 88 without a jump. For
    // f_ck = 30000, f_cm is 38, alpha_i about 0.886 and the modulus about 2.83e7.
    const double alpha_i = f_cm / 440.0 < 0.2 ? 0.8 + f_cm / 440.0 : 1.0;
    return alpha_i * e_c0m;
}

void Init_Beton_C_Grade(BetonSorte* b, int index, int lightweight, double density)
{
    if (!b) return;
    b->lightweight = lightweight;
    b->density = lightweight ? density : 2200.0;
    // Negative indices also stop here, after flag and density are stored.
    if (index < 0 || index > 14) return;
    const ConcreteRow& r = kConcrete[index];
    Copy_Name(b->name, lightweight ? r.light_name : r.name);
    b->f_ck = r.f_ck;
    b->alpha = lightweight ? 0.80 : 0.85;
    if (!lightweight) {
        b->eps_c1 = r.eps_c1;
        b->eps_c1u = r.eps_c1u;
    }
    b->eps_c2 = r.eps_c2;
    b->eps_c2u = r.eps_c2u;
    b->n = r.n;
    b->e_automatic = 1;
    const double f_cm = r.f_ck / 1000.0 + 8.0;
    const double e_c0m = 9500000.0 * std::cbrt(f_cm);
    b->E_cm = Calc_E_c_Tangent(r.f_ck);
    if (lightweight) {
        // f_cm in kN/m² like E_c0m.
        const double eps = e_c0m != 0.0 ? -1.2 * (f_cm * 1000.0) / e_c0m : 0.0;
        b->eps_c1 = eps;
        b->eps_c1u = eps;
        // The constant is 1 / 2200², making the factor (density / 2200)²: about 0.53 at 1600
        // kg/m³.
        b->E_cm *= density * density * 2.0661157024793388e-7;
    }
}

void Init_Betonstahl_BSt500_Grade(BetonstahlSorte* s, int index)
{
    if (!s || index < 0 || index > 1) return;
    Copy_Name(s->name, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)");
    s->f_yk = 500000.0;
    // Gives 525000 for both grades, which differ only in name.
    s->f_tk = 1.05 * s->f_yk;
    s->eps_su = 0.025;
    s->E_s = 200000000.0;
}
