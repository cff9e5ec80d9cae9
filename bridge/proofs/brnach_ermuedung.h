// Fatigue of concrete, compression struts, reinforcing and prestressing steel (codes 342, 542:
// step 1 against fixed ranges; 343, 543: step 2 with damage-equivalence factors). Stresses
// MN/m², forces kN, kNm, lengths cm.
#ifndef BRNACH_ERMUEDUNG_H
#define BRNACH_ERMUEDUNG_H

#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/options/br_optionen.h"

struct InpDatensatz;
struct Abschnitt;
struct Spannstahltyp;

// Bond coefficient xi of a tendon by bond kind (1 immediate, 2 subsequent; others 0) and steel
// class (4, 5, 3 give the table columns 1, 4, 3, any other class 2).
double Verbundbeiwert(int bond, int klasse);
// Steel class of a tendon type (wire kind 1-5), 0 for a bundle.
int Stahlklasse(const Spannstahltyp& t);
// Equivalent tendon diameter (mm): 16 sqrt(a) for bundles (a the area of one tendon, cm²), else
// the wire diameter times 1.75 (class 1) or 1.2 (class 2).
double Spannglied_Durchmesser(const Spannstahltyp& t);

// One row and the re-evaluation of all rows: state 1 0; state 2 the result of the cracked-state
// calculation (3: not determinable, eta_strut and eta_max -1); 10 for a state neither 1 nor 2;
// 11-13 for a web narrower than 5 cm (Calc_Stegbreiten 1-3): the row is computed all the same,
// the struts of the record are not (steg_fehler, eta_strut -1). A tendon layer whose type has no
// permissible range has the utilisation -1. More than BR_SPANNLAGEN_MAX tendon layers: nothing
// is computed (nicht_gefuehrt, eta_max -1). Allocation failures and a damaged record end the
// process.
int Calc_Nachweis_Ermuedung(InpDatensatz* inp, int code, int state, const Abschnitt* row,
                            ErmuedungsErgebnis* erg, int criterion, int minmax, int element,
                            const double* sigma, double N, double T, double My, double Mz,
                            double Vy, double Vz, double winkel, MaterialTeil2 rumpf, double t);

// The concrete's ratios and bounds of step 1 from the record's stresses: per corner
// sigma_c,max / f_cd,fat against 0.5 + 0.45 sigma_c,min / f_cd,fat capped at 0.9, for the struts
// the same with alpha_c f_cd,fat (compression as magnitudes). The proof sets them with the record.
void Ermuedung_Betonquoten(ErmuedungsErgebnis* e);

// Releases the arrays the record and its rows own (not the row array itself).
void Free_Ermuedung_Arrays(ErmuedungsErgebnis* erg);

// Why the struts of a record with steg_fehler 1-3 are not proved (nullptr for other codes).
const char* Ermuedung_Steg_Grund(int steg_fehler);

#endif
