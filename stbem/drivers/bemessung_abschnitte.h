// Design sections of the reinforced-concrete engine: the section-kind filter, the failure masks
// of the drivers' error classes and the proof bits of a section, the post-processing of an
// element's results (rounding, the envelope of the reinforcement ratio per load collective, the
// harmonisation of the shear and torsion companions) and the result hooks that invalidate failed
// results and form the ratio of the extremization rows. The sections are the result rows of the
// proof framework (Abschnitt of detailtabellen.h: leitgroesse the leading force component,
// zustand->bits the proof flags, werte the forces, nachweisWerte the results, objekt the
// collective).
#ifndef BEMESSUNG_ABSCHNITTE_H
#define BEMESSUNG_ABSCHNITTE_H

#include <cstdint>

struct Abschnitt;
struct AbschnittsListe;
struct Bemessungsfall;

// Proof flags of a section (zustand->bits read as uint32_t).
enum : uint32_t {
    AB_BIEGUNG = 0x1u,
    AB_SCHUB = 0x2u,
    AB_RISS = 0x4u,
    AB_ERMUEDUNG = 0x8u,
    AB_SPANNUNG = 0x20u,
    AB_MELDEN = 0x40u,
    AB_FEHLER = 0x80u,
    AB_TEIL_1 = 0x200u,
    AB_TEIL_2 = 0x400u,
    AB_BRAND = 0x4000u,
    AB_TEIL_5 = 0x400000u,
    AB_URSACHE_24 = 0x1000000u,  // maximum reinforcement ratio reached
    AB_URSACHE_25 = 0x2000000u,
    AB_URSACHE_26 = 0x4000000u,
    AB_URSACHE_27 = 0x8000000u,
    AB_VERSAGT = 0x10000000u,
    AB_GRAD_GRENZE = 0x11000080u  // ratio limit reached
};

// Result layout word: 0 at start, 1 once a design driver ran.
extern int32_t Ergebnis_Layout_Version;
// Set once the first failure of the run was logged; never reset.
extern int32_t Bemessung_Fehler_Gemeldet;

// 1 when the section takes part in a proof of the mapped code for the element kind.
int Check_Abschnitt_Typ(const Abschnitt* entry, int mapped_code, int element_kind);
// ORs the mask of error class 2 .. 6 into every active section that passes the filter. The
// error class, 1 for a null list.
int Set_Abschnitt_Proof_Flags(int error_class, AbschnittsListe* list, int mapped_code,
                              int element_kind);
// Proof kind 1 bending (with shear 0x3, with fire also 0x4000), 2 crack, 4 stress, 5 part 5.
void Set_Abschnitt_Proof_Bit(Abschnitt* entry, int kind, int with_shear, int fire);

// Post-processing of an element's sections; 0 when nothing was done (no parameters, no
// parametric section, area below 0.1 cm²), else 1.
int Round_Bemessung_Results(const Bemessungsfall* fall, int point, AbschnittsListe* list);

// Invalidates the results of failed proof parts by the failure causes of *flags (unmapped proof
// code) and logs the first failure of the run. 1 for null results, else 0.
int Clear_Failed_Bemessung_Results(const int32_t* code, int point, int32_t* flags,
                                   double* results);
// Ratio and shear companions of the two extremization matrices (36 rows of n values) of a
// point; 0.
int Calc_Bewehrungsgrad(const int32_t* code, int point, int32_t* flags, int n, double* first,
                        double* second);

#endif
