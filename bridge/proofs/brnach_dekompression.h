// Decompression and concrete tensile stress at the section edge nearest to the prestressing
// steel, and at every edge as near (codes 371-373 by requirement class, 571 and 572 by load
// situation). Stresses MN/m²,
// compression negative; corners 0-3 top left, top right, bottom right, bottom left.
#ifndef BRNACH_DEKOMPRESSION_H
#define BRNACH_DEKOMPRESSION_H

#include "bridge/proofs/br_ergebnisse.h"

struct InpDatensatz;
struct Abschnitt;

// Copies the four corner stresses to `out` and gives the larger and smaller stress of edge
// `kante` (0 top, 1 right, 2 bottom, 3 left): 0, or 1 for an edge outside 0-3 (nothing set).
int Calc_Randspannung_Kante(int kante, const double* sigma, double* out, double* max, double* min);

// Utilisation of an edge stress: decompression (sigma + 1 in tension, 1.2^sigma down to -50,
// below it 0) and tension against sigma_zul (0 without tension or sigma_zul).
double Dekompression_Ausnutzung(double sigma);
// Permissible tensile stress by grade (f_ck MN/m²): 30 -> 4.0, 35 -> 5.0, 40 -> 5.5, 45 -> 6.0
// (each within 1), 49 and above 6.5, otherwise 0.
double Zul_Zugspannung_Betonsorte(double f_ck);

// The check a decompression record makes: the edge stays compressed (limit 0), tension against
// 0.85 f_ctk;0.05(t) at the concrete's age at prestressing (construction stage of 371-373, and
// the situations of 571/572 that name it),
// tension against the grade table, or none (an unknown situation of 571/572). Under the
// recommended values the prestressed situations of 571/572 are decompressed and those without
// prestress have none.
enum { DEKOMPRESSION_UNBEKANNT = -1, DEKOMPRESSION_RAND = 0, DEKOMPRESSION_ZUG = 1, DEKOMPRESSION_SORTE = 2 };
int Dekompression_Regel(const DekompressionsErgebnis* erg);
// The check the verdict names: "Dekompression", the construction stage of DIN FB 102 ("Nachweis
// der Dekompression im Bauzustand") or of the Eurocode ("Nachweis der Betonzugspannungen im
// Bauzustand"), the grade table ("Nachweis der Betonzugspannungen").
const char* Dekompression_Pruefung(const DekompressionsErgebnis* erg);

// One row of the decompression proof after requirement class `klasse` (0-4 for A-E); mode 2 is
// the construction stage against 0.85 f_ctk;0.05(t), which checks the edge in tension (the largest
// corner stress of every edge), not the edge nearest to the tendons: 0. A damaged record or a failed allocation
// ends the process (message 6201).
int Calc_Nachweis_Dekompression(InpDatensatz* inp, int modus, int klasse, const Abschnitt* row,
                                int criterion, int minmax, int element,
                                DekompressionsErgebnis* erg, const double* sigma);
// The same for codes 571 and 572 by load situation; an unknown situation has utilisation -1,
// a grade without a permissible tensile stress too. The construction stage (571 situation 2,
// 572 situation 3) is checked against 0.85 f_ctk;0.05(t) at the edge in tension.
int Calc_Nachweis_Dekompression_EC2(InpDatensatz* inp, int code, int situation,
                                    const Abschnitt* row, int criterion, int minmax, int element,
                                    DekompressionsErgebnis* erg, const double* sigma);

#endif
