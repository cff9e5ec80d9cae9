// What the shear and torsion passes of the uniaxial and the biaxial design driver share: the old
// codes' shear method and link variant, the heading of the pass, the stop after a failed bending
// design, the moment raised at a zero crossing, and the listing lines both write alike.
#ifndef BEMESSUNG_SCHUB_H
#define BEMESSUNG_SCHUB_H

#include <cstdio>

struct AbschnittsListe;

// Old codes: the shear method from F17 (1 beam, 2 slab) and F28 (staggered span reinforcement),
// and the link variant from F29 and that method.
int Get_Schub_Verfahren_Alt(float f17, float f28);
int Get_Buegel_Variante_Alt(float f29, int verfahren);

// Opens the heading block of the pass when the point has detail flags (a blank line into the
// current stream first); the detail stream, or null.
FILE* Begin_Schub_Detail(int point, const char* heading);

// After a failed bending design: the line into the detail stream (may be null) and the shear
// bit 0x2 into every active section that the section-kind filter admits.
void Stop_Schub_Nach_Biegung(FILE* fp, AbschnittsListe* list, int mapped_code, int kind);

// Old codes at a zero crossing: a moment below e·|V| + 0.001 becomes e·|V| with its own sign;
// true when raised.
bool Raise_Schub_Moment(double e, double V, double* M);

// Old codes: the limit of the principal compressive stress, 0.25·β_WN (beta_wn) or 2·τ03, into
// text (n bytes).
void Get_Schub_Grenze_Alt(char* text, size_t n, bool beta_wn);

// Listing lines (each begins with the indent unless it continues a line).
// Current codes: the torsion failed ("Bewehrung erforderlich" or T_Rd,max exceeded).
void Print_Torsion_Versagt(FILE* fp, bool bewehrung_erforderlich, double TRdmax);
// Current codes: the interaction of shear and torsion exceeded.
void Print_Interaktion_Ueberschritten(FILE* fp, double U);
// Current codes: the interaction formula with its exponent text, continuing a line.
void Print_Interaktion_Formel(FILE* fp, const char* hoch, double U);
// Old codes: the torsion stress exceeded; the torsion design line.
void Print_Torsion_Alt_Ueberschritten(FILE* fp, double tauT);
void Print_Torsion_Alt(FILE* fp, double tauT, double asbT, double AsT);
// Old codes: "τT/τ02+τ0/τ0<index> = U ≤ 1.3", continuing a line.
void Print_Interaktion_Alt_Formel(FILE* fp, const char* index, double U);
// Old codes: the global safety factor that ends a shear line.
void Print_Schub_Gamma(FILE* fp, double gamma);
// The closing line of a section: "Nachweis erfüllt !" for an unreinforced section, else the
// links, the torsion reinforcement and the ratio (ratio glyph; none when the ratio is -1).
void Print_Schub_Ergebnis(FILE* fp, bool unbewehrt, const char* grad, double asbQ, double asbT, double AsT,
                          double ratio);
// The strut-angle check repeats the calculation with θ.
void Print_Schub_Kontrolle(FILE* fp, double theta);

#endif
