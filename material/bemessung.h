// Engine glue of the reinforced-concrete engine: the per-element run callback, one-line
// forwarders to the result hooks of the design drivers, the output options of a result point
// (Get_Bemessung_Flags, the one entry the module's own result writers call), the area and the basic
// reinforcement of a parametric section from the element's proof-parameter record, and the merge
// of one load combination's design result into the element's extreme values.
#ifndef BEMESSUNG_H
#define BEMESSUNG_H

#include <cstdint>

struct AbschnittsListe;
struct Bemessungsfall;
struct ExtrInfoCell;
struct ExtrInfoGrid;
struct Nachweis;
struct NachweisDaten;
struct NachweisParameterAnhang;
struct PluvenQuerschnitt;

// Output options of one result point: tabellen is the mode word (0 none, else 1 | 2 | 4), flags
// the flag word (0 or 0x10000), modus the value word (detail option word 14).
struct BemessungsFlags {
    int32_t punkt;     // -1 before the first question
    int32_t tabellen;
    int32_t flags;
    int32_t modus;
};
static_assert(sizeof(BemessungsFlags) == 16, "four int32");

// The entries of the design drivers (stbem) that the glue forwards to; the drivers register them
// at start-up (Register_Bemessung_Objekt, bemessung_objekt.h). Unregistered, a point has no
// options (null), the run callback designs nothing and each forwarder answers 0 (the corner
// stresses 1, unchanged).
struct BemessungsEinstiege {
    const BemessungsFlags* (*flags)(int point);
    int (*bemessung)(Bemessungsfall* fall, int point, AbschnittsListe* list);
    int (*fehler_loeschen)(const int32_t* code, int point, int32_t* flags, double* results);
    int (*bewehrungsgrad)(const int32_t* code, int point, int32_t* flags, int n, double* first,
                          double* second);
    int (*bewehrung_drucken)(int point, NachweisDaten* nd, Nachweis* proof, void* user, int part,
                             int flags, int n, const double* minimum, const double* maximum,
                             int stride, const double* proof_minimum, const double* proof_maximum,
                             ExtrInfoGrid* provenance);
    int (*gesamtbewehrung)(int point, int flags, const double* values, ExtrInfoGrid* provenance);
    int (*eckspannungen)(double N, double My, double Mz, const int32_t* ints,
                         const NachweisParameterAnhang* tail, const float* reals,
                         PluvenQuerschnitt* model, double* s1, double* s2, double* s3, double* s4);
};
extern BemessungsEinstiege BemessungEinstieg;

// Result of Update_Bemessung_Extremwerte when a layer value or the ratio is a failure.
enum { BEMESSUNG_GRAD_FEHLER = 0x11000081 };

// The output options of the point (Get_Bemessung_Object_Flags); never null once registered.
const BemessungsFlags* Get_Bemessung_Flags(int point);

// Request n in 1..5 writes the first n of: concrete area A (m²), the basic reinforcement S1..S4 of
// the four sides (cm²); zeros for an element without parametric section. Other requests write
// nothing. 1 when the element has a parametric section, else 0.
int Get_Querschnitt_Flaeche(int element, double* out, int request);
// out[0..3] the starting reinforcement of the four sides (the basic reinforcement raised to the
// stored section maxima 4..7), out[4] stored place 9, out[5] place 10 when count > 5. 0 for a null
// out, else 1.
int Get_Querschnitt_Grundbewehrung(int element, double* out, int count);
// Merges the design result r (31 values) of one load combination into the element's extreme
// values e (8 values) and the section maxima store; provenance of the layer places goes from cell
// into the grid. 1, or BEMESSUNG_GRAD_FEHLER (ratio -1) when a layer value is a failure.
int Update_Bemessung_Extremwerte(int not_first, int code, int element, const double* r, double* e,
                                 const ExtrInfoCell* cell, ExtrInfoGrid* grid);

// Run callback of one element: combination tables, the engine, the progress point; 1.
int Run_Bemessung_Element(Bemessungsfall* fall, int element, AbschnittsListe* list);

// Forwarders, each the callee's result.
int Bemessung_Clear_Failed_Results(const int32_t* code, int point, int32_t* flags,
                                   double* results);
int Bemessung_Calc_Bewehrungsgrad(const int32_t* code, int point, int32_t* flags, int n,
                                  double* first, double* second);
int Bemessung_Print_Bewehrung_Section(int point, NachweisDaten* nd, Nachweis* proof, void* user,
                                      int part, int flags, int n, const double* minimum,
                                      const double* maximum, int stride,
                                      const double* proof_minimum, const double* proof_maximum,
                                      ExtrInfoGrid* provenance);
int Bemessung_Print_Gesamtbewehrung(int point, int flags, const double* values,
                                    ExtrInfoGrid* provenance);

// Corner stresses of the element under N = v[6], moments v[10] and v[11], into v[12..15]; 1.
int Bemessung_Calc_Eckspannungen(void* context, int element, double* v);
// 1, no effect.
int Bemessung_Noop(void);

#endif
