// Shared pieces of the crack proof and the restraint minimum: the code family, the class strength
// of the crack formulas, the limiting-diameter tables (Eurocode rules, DIN 1045 of 1988, ÖNORM)
// with their look-ups, the size of an interval search over a descending stress row.
#ifndef RISS_INTERN_H
#define RISS_INTERN_H

struct MaterialSet;
struct NadEC2Parameter;

enum {
    RISS_EC_SPALTEN = 12,
    RISS_DIN_SPALTEN = 8
};

extern const double kRissEpsilon;  // 1.1920929e-7
// Least mean strain difference εsm - εcm of the crack width over σs / Es, for long- and short-term
// loading alike (EN 1992-1-1 (7.9), DIN 1045-1 (136)).
extern const double kRissMindestDehnung;  // 0.6

// Eurocode rules: rows by permissible crack width 0.4, 0.3, 0.2, 0.1 mm; columns by steel stress.
extern const double kEcSpannung[RISS_EC_SPALTEN];
extern const double kEcDurchmesser[4][RISS_EC_SPALTEN];
// DIN 1045 (1988): rows by environment row 0 .. 3; columns by steel stress.
extern const double kDinSpannung[RISS_DIN_SPALTEN];
extern const double kDinDurchmesser[4][RISS_DIN_SPALTEN];
extern const double kDinAbstand[4][RISS_DIN_SPALTEN];
// ÖNORM B 4700: limiting diameters by ratio row (kOeRho, %) and steel stress column, for w 0.15
// and 0.30 mm.
extern const double kOeSpannung[8];
extern const double kOeRho[6];
extern const double kOe15[6][8];
extern const double kOe30[6][8];

// Code family of the material set (0, 1, 3, 4).
int Riss_Familie(const MaterialSet* m);
// True when family 4 follows the national variant rules (variant word of the annex block set).
bool Riss_Variante(const MaterialSet* m);
// k3 and k4 of the maximum crack spacing (recommended values without an annex block).
void Riss_K3_K4(const MaterialSet* m, double* k3, double* k4);
// Class strength f_w of the Schießl and Noakowski formulas and the table families.
double Riss_Klassenfestigkeit(const MaterialSet* m, int familie);
// Table row of the DIN 1045 table for an environment index; -1 for a negative index.
int Riss_Din_Zeile(int umweltbedingung);
// Eurocode rows bracketing a crack width given in hundredths of a millimetre: one row (lo == hi)
// when it lies within tol of a row's width, above 40 or below 10; else the rows of the next
// smaller (lo) and next larger (hi) width.
void Riss_Ec_Zeilen(double w100, double tol, int* lo, int* hi);
// Width of an Eurocode row in hundredths of a millimetre.
double Riss_Ec_Breite(int zeile);
// Index j (1 .. n-1) of the first entry of the ascending row above x; n when there is none.
int Riss_Intervall_Aufsteigend(const double* row, int n, double x);

#endif
