// Concrete and reinforcing-steel grade records as the materials library stores them and the grade
// sheets of the widget layer edit them. Strengths and moduli in kN/m², densities in kg/m³, strains
// as fractions (compression negative).
#ifndef GRADE_RECORDS_H
#define GRADE_RECORDS_H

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

#endif
