// Concrete and reinforcing-steel grade records of the newer generation, their
// constructors from the built-in grade tables and the tangent modulus.
// Strengths and moduli in kN/m², densities in kg/m³, strains as fractions
// (compression negative).
#ifndef BRIDGE_GRADES_H
#define BRIDGE_GRADES_H

#include <cstdint>

struct BetonSorte {
    char name[56];
    double f_ck;
    double alpha;
    double eps_c1, eps_c1u;
    double eps_c2, eps_c2u;
    double n;
    int32_t lightweight;
    double density;
    int32_t e_automatic;
    double E_cm;
};
static_assert(sizeof(BetonSorte) == 144, "BetonSorte is 36 words");

struct BetonstahlSorte {
    char name[56];
    double f_yk;
    double f_tk;
    double eps_su;
    double E_s;
};
static_assert(sizeof(BetonstahlSorte) == 88, "BetonstahlSorte is 22 words");

// Grade index 0 .. 14 (C12/15 .. C100/115, or LC12/13 .. when lightweight);
// above 14 only the lightweight flag and the density are stored.
void Init_Beton_C_Grade(BetonSorte* b, int index, int lightweight, double density);
// Index 0 "BSt 500 (A)", 1 "BSt 500 (B)"; above 1 the record is left unchanged.
void Init_Betonstahl_BSt500_Grade(BetonstahlSorte* s, int index);
// Modulus alpha_i * 9500000 * f_cm^(1/3), f_cm = f_ck / 1000 + 8,
// alpha_i = min(1, 0.8 + 0.2 f_cm / 88); kN/m².
double Calc_E_c_Tangent(double f_ck);

#endif
