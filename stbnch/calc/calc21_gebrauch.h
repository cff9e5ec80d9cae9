// The stages of the biaxial core after the ultimate limit state: the shear and torsion design of
// every force record with shear (the resultant shear on a substitute rectangle or box, the tension
// chord from the stresses of the record's forces), and the serviceability chain of the crack,
// fatigue and stress proofs on the laws with the serviceability factors, with the extra area that
// each proof adds per group; the law plots into the engine's plot file. Record units cm, cm²,
// cm²/m; forces kN, kNm; stresses kN/m².
#ifndef CALC21_GEBRAUCH_H
#define CALC21_GEBRAUCH_H

#include <cstdio>

#include "stbnch/section/calc21_record.h"
#include "dozuriro/section_model/xpluven.h"

// The proof routines of the chain (the biaxial proofs, or a caller's own), with the arguments of
// Calc_Rissnachweis_21, Calc_Ermuedungsnachweis_21, Calc_Spannungsnachweis_21 and
// Calc_Spannungen_Schnittgroessen_21.
typedef int (*Calc21_Rissschritt)(Calc21Record*, Calc21Feld*, int, int, PluvenQuerschnittsgruppe**, double*,
                                  double*, double*, double*, PluvenRequestErgebnis*);
typedef int (*Calc21_Nachweisschritt)(Calc21Record*, Calc21Feld*, int, int, PluvenQuerschnittsgruppe**, double*,
                                      double*, PluvenRequestErgebnis*);
typedef int (*Calc21_Spannungsrechnung)(double, double, double, double*, Calc21Record*, int, int,
                                        PluvenQuerschnittsgruppe**, double*, PluvenRequestErgebnis*, double*,
                                        double*);
struct Calc21Nachweiskette {
    Calc21_Rissschritt riss;
    Calc21_Nachweisschritt ermuedung;
    Calc21_Nachweisschritt spannung;
    Calc21_Spannungsrechnung spannungen;
};

// Shear and torsion design (calculation kind 0 with Schubbemessung) of every force record with
// Vy, Vz or T and a result without 0x10: the result gets 0x4000000, the findings as flags and its
// shear values (SCHUB21_...); a_sw_schub the largest links, schub_status -1 when a design failed.
// q is the current section (for the test section of a polygon under torsion). kette null: the
// biaxial proofs.
void Calc_Schubstufe_21(Calc21Record* r, PluvenQuerschnitt* q, PluvenQuerschnittsgruppe** slots,
                        const Calc21Nachweiskette* kette);

// Calculation kinds 0 and 4: the requested proofs in the order crack, fatigue, stress on the
// design areas (kind 4: the given areas As_min) plus the extras of the proofs that ran before;
// under the current codes on the laws with the serviceability factors (plotted when the plot file
// is open), restored afterwards also when a proof fails. 0, or the code above 0 of a proof.
int Calc_Gebrauchsnachweise_21(Calc21Record* r, PluvenQuerschnittsgruppe** slots, const Calc21Nachweiskette* kette);

// The engine's plot file of the material laws: writer of one line (stream, width, height, spare,
// line, name, εmin, εmax in per mille), as the fire output offers it. Opened for the next
// serviceability chain or hot design, closed and cleared after its plots. Nothing in the module
// opens it.
typedef void (*Calc21_Linienplot)(FILE*, double, double, double, const PluvenSpannungsdehnungslinie*, const char*,
                                  double, double);
void Open_Calc21_Plotdatei(FILE* stream, Calc21_Linienplot writer);
// The open plot file, or null.
FILE* Get_Calc21_Plotdatei(void);
// One line into the open plot file (layout 16 x 3, 0.5; strains -50 … 50 per mille); nothing
// without a plot file or writer.
void Plot_Calc21_Linie(const PluvenSpannungsdehnungslinie* l, const char* name);
// Closes and clears the plot file.
void Close_Calc21_Plotdatei(void);

#endif
