// Output options of a result point for the reinforced-concrete engine, and the engine's run
// callback and result hooks that the engine glue forwards to (the drivers themselves are not built
// yet: those entries report so and return their failure value).
#ifndef BEMESSUNG_OBJEKT_H
#define BEMESSUNG_OBJEKT_H

#include <cstdint>

struct AbschnittsListe;
struct Bemessungsfall;
struct ExtrInfoGrid;
struct NachweisDaten;
struct Nachweis;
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

// The one record of the options, as the last question left it.
extern const BemessungsFlags& BemessungObjektFlags;

// The options of the point from its detail record (window index), filled afresh at every
// question. Never null.
const BemessungsFlags* Get_Bemessung_Object_Flags(int point);

// ---- Entries of the design drivers (not built yet) -------------------------------------------

// Run callback of one element: -1.
int Calc_Stahlbeton_Bemessung(Bemessungsfall* fall, int point, AbschnittsListe* list);
// Result hook on one result vector: 1.
int Clear_Failed_Bemessung_Results(const int32_t* code, int point, int32_t* flags,
                                   double* results);
// Ratio hook on the two extremization matrices of a point: 0.
int Calc_Bewehrungsgrad(const int32_t* code, int point, int32_t* flags, int n, double* first,
                        double* second);
// Reinforcement of a point in the result block (the section-values hook's arguments): 0.
int Print_Bewehrung_Section(int point, NachweisDaten* nd, Nachweis* proof, void* user, int part,
                            int flags, int n, const double* minimum, const double* maximum,
                            int stride, const double* proof_minimum, const double* proof_maximum,
                            ExtrInfoGrid* provenance);
// Total reinforcement of a point in the proof summary: 0.
int Print_Gesamtbewehrung(int point, int flags, const double* values, ExtrInfoGrid* provenance);
// Corner stresses of the gross section of a point's record (the outputs become 0): 0.
int Calc_Eckspannungen(double N, double My, double Mz, const int32_t* ints,
                       const NachweisParameterAnhang* tail, const float* reals,
                       PluvenQuerschnitt* model, double* s1, double* s2, double* s3, double* s4);

#endif
