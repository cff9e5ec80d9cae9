// The internal-force sheet "SCHNITTGRÖSSEN" with its import from a text file, and the
// tendon-layer sheet "SPANNSTAHL" with the conversion of its value column between the
// four input modes.
#ifndef INPUT01_SHEETS_H
#define INPUT01_SHEETS_H

#include "shell/input01.h"


// ---- Internal forces -------------------------------------------------------------------------

enum { SG_SYSTEM_HAUPTACHSEN = 1, SG_SYSTEM_GLOBAL = 2 };

// Rows of the sheet: six forces per load case and four work arrays used while rotating.
struct SchnittgroessenTabelle {
    int zeilen;
    double (*werte)[6];  // N, Vy, Vz, T, My, Mz per row
    double* arbeit[4];
};

// Rotates Vy/Vz and My/Mz of every row by the principal-axis angle: direction -1 global to
// principal axes, +1 back. Nothing happens for |angle| < 0.00001 degrees.
void Rotate_Schnittgroessen(int direction, SchnittgroessenTabelle* table, double angle);
// How an import ended: every line read (or every row filled), stopped at a line (from 1) that
// holds other than six numbers, a word that is no number, a number that is not finite or a word
// too long for a number; or a file that holds no forces at all (empty, blank, or no plain file).
enum {
    SG_IMPORT_VOLLSTAENDIG = 0, SG_IMPORT_UNVOLLSTAENDIG = 1, SG_IMPORT_NICHT_ENDLICH = 2,
    SG_IMPORT_ZU_VIELE = 3, SG_IMPORT_KEINE_ZAHL = 4, SG_IMPORT_WORT_ZU_LANG = 5,
    SG_IMPORT_LEER = 6
};
struct SchnittgroessenImport {
    int zeilen;  // rows filled
    int zeile;   // line of the file that stopped the import, 0 none
    int grund;   // SG_IMPORT_*
    int zahlen;  // words on that line
    int uebrig;  // lines with words left over behind the last row filled
};
// Reads one load case per line, six numbers N, Vy, Vz, T, My, Mz, into rows 0, 1, ... (blank
// lines are skipped) until a line does not read or every row is filled; the row of the stop and
// those after it keep their values. The number of rows filled, -1 when the file cannot be
// opened; *info (may be null) says why it stopped.
int Import_Schnittgroessen(const char* path, SchnittgroessenTabelle* table,
                           SchnittgroessenImport* info = nullptr);

// ---- Tendon layers ----------------------------------------------------------------------------

// Admissible force of the layer in kN: the family's force of one tendon times n times 1000.
double Calc_Spannstahl_Pzul(const Spannstahltyp* type, double n, int norm);
// The prestrain behind a value shown in `mode`, and the value shown in `mode` for a prestrain.
double Spannstahl_Dehnung_aus_Wert(double value, int mode, const Spannstahltyp* type, double n,
                                   int norm);
double Spannstahl_Wert_aus_Dehnung(double eps, int mode, const Spannstahltyp* type, double n,
                                   int norm);
// Converts values[i] of rows with types[i] and counts[i] from mode `from` to mode `to`.
void Convert_Spannstahl_Eingabeart(int from, int to, int rows, double* values,
                                   const Spannstahltyp* types, const double* counts, int norm);

#endif
