// Steel grades: the two built-in tables of 44 structural-steel and bolt grades, a growable table
// of user grades, and the questions asked of a grade code (row, name, yield strength by plate
// thickness, design values) and the grade list of a property sheet.
//
// A grade code with bit 0x8000 is a user grade (its low 15 bits the user's number); otherwise
// its low 16 bits are the row 0..43 and its high word selects the table: 1 the second table,
// any other value the first. Unknown codes answer the fallback row "?????" of that table.
#ifndef PROFILES_STGUETE_H
#define PROFILES_STGUETE_H

#include <cstdint>

enum { STAHLGUETE_ZEILEN = 44, STAHLGUETE_BENUTZER = 0x8000 };

// One row of a grade table. Strengths in N/mm2, thicknesses in mm.
struct Stahlguete {
    int32_t code;      // grade code; in the built-in tables the row index
    const char* name;  // in the user table an owned copy, or the shared "?????"
    double E;          // modulus of elasticity
    double G;          // shear modulus
    double nu;         // Poisson's ratio
    double alpha_T;    // coefficient of thermal expansion, 1/K
    double fy_1;       // yield strength for t not above t_limit
    double fy_2;       // yield strength for t above t_limit
    double t_limit;
    double t_max;      // upper thickness bound of the row (read by no operation)
    double fu;         // tensile strength
    double factor;     // dimensionless factor of the row (read by no operation)
};

// Adds or replaces the user grade of the row's number; the stored code (number | 0x8000), or 0
// for a null row or when the table cannot grow.
int32_t Set_Benutzer_Stahlguete(const Stahlguete* row);
// 1 when the user grade was found and removed (the rows behind it keep their order), else 0.
int Delete_Benutzer_Stahlguete(int32_t code);
// Frees every user name and empties the table (its array stays).
void Clear_Benutzer_Stahlgueten(void);
int Get_Benutzer_Stahlgueten_Anzahl(void);
// The user row at a 0-based index; outside the table the second table's fallback row.
const Stahlguete* Get_Benutzer_Stahlguete(int index);
// The second table's fallback row for selector 1, else the first table's.
const Stahlguete* Get_Stahlguete_Ersatz(int selector);

// The row of a code; an unknown code the fallback row of its high word. Never null.
const Stahlguete* Get_Stahlguete_Name(int32_t code);
// fy_2 when t > t_limit, else fy_1 (also for a t that is not a number).
double Get_Stahlguete_Festigkeit(int32_t code, double t);
// Hands the thin-walled section the grades' strength and modulus (DwqbStahlgueten).
void Register_Stahlgueten_DWQB(void);
// The grade's name; "?????" for an unknown user grade or a built-in row above 43.
const char* Get_Stahlguete_Bezeichnung(int32_t code);
// out[0], out[1], out[3] = f / gamma_M, out[2] = f / (gamma_M sqrt 3) with f the yield strength
// for t; all four 0 for gamma_M 0. 0 for a null out or a built-in row above 43 (its fallback
// values are written all the same), else 1.
int Calc_Stahlguete_Bemessungswerte(int32_t code, double t, double gamma_M, double out[4]);
// Appends the names of the count codes to the string list of the sheet; the index of the last
// code equal to current, 0 when none is (or for null codes or count <= 0, nothing added).
int Fill_Stahlgueten_Liste(int sheet, const int32_t* codes, int count, int32_t current);
// codes[index] for 0 <= index < count, else 5.
int32_t Get_Stahlguete_Code(int index, const int32_t* codes, int count);

#endif
