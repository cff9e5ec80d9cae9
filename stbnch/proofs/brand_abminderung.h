// Concrete and steel at elevated temperature (EN 1992-1-2): the tabulated reduction factors in
// steps of 100 °C with linear interpolation, the simplified reduction curves, the tensile
// strength reduction and the free thermal strains. Temperatures in °C; strains of the material
// outputs in per mille.
#ifndef BRAND_ABMINDERUNG_H
#define BRAND_ABMINDERUNG_H

enum { BRAND_TABELLE_WERTE = 13 };

// Temperature row 20, 100, 200, …, 1200 °C and the tables over it.
extern const double Brand_Tabelle_Temperatur[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Beton_Silikat[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Beton_Kalk[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Beton_Silikat_Alt[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Beton_Kalk_Alt[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Hochfest[3][BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Eps_c1[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Eps_c1_Alt[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Eps_cu1[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Fsy_Warm[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Fsy_Kalt[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Fsp_Warm[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Fsp_Kalt[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Es_Warm[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Es_Kalt[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Fsy_X[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Fsp_X[BRAND_TABELLE_WERTE];
extern const double Brand_Tabelle_Es_X[BRAND_TABELLE_WERTE];

// Value of a table at θ: the first value below 20 °C, the last from 1200 °C, linear between.
double Interpolate_Temperaturtabelle(const double* table, double theta);
// Temperature at which a falling table reaches k: 20 above the first value, 1200 at or below
// the last.
double Get_Temperatur_Zur_Abminderung(const double* table, double k);

// kc(θ). aggregate 0 siliceous, 1 calcareous, 2 lightweight; strengthClass 0 normal, 1 … 3
// high-strength; concreteModel ≤ 0 the tables, 2 the simplified curve, other values the
// alternative tables.
double Get_Betonabminderung(int aggregate, int strengthClass, int concreteModel, double theta);
// Fills each output that is not null: fc and fct factors, εc1, εcu1 and εth in per mille.
void Calc_Beton_Abminderung(double theta, int aggregate, int strengthClass, int concreteModel,
                            double* fc, double* fct, double* eps_c1, double* eps_cu1,
                            double* eps_th);
// Fills each output that is not null: fy, fp and Es factors, εth in per mille. model 0: tables;
// non-zero: the curves, which set fy and fp (to the same ks) only when both are asked for.
// steelKind ≤ 0 reinforcing, positive prestressing steel.
void Calc_Stahl_Abminderung(double theta, int coldWorked, int steelKind, int model, int classX,
                            double* fy, double* fp, double* Es, double* eps_th);
// Free thermal strain of concrete (plain number).
double Calc_Temperaturdehnung_Beton(double theta, int aggregate);

#endif
