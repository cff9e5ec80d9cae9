// Pieces of the bending stage of the uniaxial core: the global safety factor of the old codes from
// the largest steel strain, the variant of the bending design (asymmetric, symmetric) chosen by
// the eccentricity of the design forces, with the flags that mark it, the strains, depths and
// relative values of a record's result, the centric compression limit, the compression
// reinforcement mark, the confined compression member of the old codes, and the
// strain state of a given reinforcement that adds steel until the section carries the forces.
#ifndef CALC15_BIEGUNG_H
#define CALC15_BIEGUNG_H

#include <cstdint>

#include "stbnch/section/calc15_record.h"

struct QuerschnittKontext;

// γ of the old codes for the largest steel strain (per mille): 2.1 below -0.001, 1.75 above 3,
// linear in between.
double Calc_Gamma_Stahldehnung(double eps_permille);

// The variant handed to the bending design (0 asymmetric, 1 symmetric) for a non-circular
// section in design mode 0 .. 3 under N*, M* (kN, kNm), height h, top and bottom axis
// distances d_t, d_b, centroid depth zs (cm) and the eccentricity limit k; ORs its marks into
// flags and flags2. *zwischen is set when a tension force lies between the layers.
int Select_Biege_Variante(int design_mode, double N, double M, double h, double d_t, double d_b,
                          double zs, double k, uint32_t* flags, uint32_t* flags2, int* zwischen);

// The ultimate state of a section as the bending design or the check leaves it: edge strains and
// strains at the top and bottom layer (plain numbers), the depth a of the concrete resultant and
// the effective depth d (m, from the top edge; d < 0: not known), the layer areas (m²).
struct BiegeZustand15 {
    double eps_oben, eps_unten;
    double eps_lage_oben, eps_lage_unten;
    double a, d;
    double As_oben, As_unten;
};

// Strains (per mille), compression side, d and a (cm, a from the compressed edge) of e from the
// state z of a section of height h (cm; a circle's diameter) with the bottom and top axis
// distances d_b, d_t (cm; a circle's ring distance twice).
void Set_Biege_Dehnungen_15(const BiegeZustand15& z, double h, double d_b, double d_t, bool kreis,
                            Calc15Ergebnis* e);

// x/d and z/d of e (after Set_Biege_Dehnungen_15) for the record's shape; h the height (cm, a
// circle's diameter). Partial-factor codes (P) mark x/d at the record's prescribed limit (0x1);
// a fully compressed section takes the assumed lever arm (0x400000, not for the membrane).
void Set_Relative_Werte_15(const Calc15Record* r, double h, Calc15Ergebnis* e);

// Eccentricity class of the design forces N, M (kN, kNm) on height h (cm): 0x4000000 and
// flags2 0x2000 for compression within k, flags2 0x2000 within 10 k, 0x20000000 for tension
// within the tension limit.
void Set_Exzentrizitaet_15(double N, double M, double h, double k, double zug_grenze,
                           Calc15Ergebnis* e);

// Centric compression of the partial-factor codes (not under the Eurocode flags, ÖNORM or with
// lightweight concrete): a record with N < -0.001 (kN) and |M / N| / h < 0.001 (h cm) gets flag
// 0x100000 and the context's εc2 of -2 per mille becomes -2.2; any other record of such a case
// gets back eps_c2_start. True for a centric record.
bool Set_Zentrischer_Druck_15(const Calc15Record* r, QuerschnittKontext* ctx, double eps_c2_start,
                              double N, double M, double h, Calc15Ergebnis* e);

// Flag 0x20 (not for the circle) when the compressed side's layer needs more than the other's,
// or, under the old codes, exceeds 1 % of b · h (cm²) at an eccentricity |M / N| / h above 0.0035
// (forces kN, kNm; b, h cm).
void Set_Druckbewehrung_15(const Calc15Record* r, double N, double M, double b, double h,
                           Calc15Ergebnis* e);

// Confined compression member of the old codes (circle): k1, the core area Ak (m²) and the
// record's three Umschnuerung_Werte from the buckling length l (m, in Untergurtdicke), the radius
// r (Hoehe, cm), the core dk (Breite, cm, the core radius by its formulas: Ak = π dk² · 1e-4,
// spiral circle 0.02 dk m), the spiral bar ds (Gurtbreite, mm) and pitch sw (Untergurtbreite, cm),
// the concrete class (1 .. 4) and the link steel (Buegelstahl_Index).
struct Umschnuerung15 {
    double k1, Ak, dk;
};
Umschnuerung15 Calc_Umschnuerung_15(Calc15Record* r);

// Additional resistance ΔN (kN) of a confined member for the record k (load factor 2.1 on N, M;
// N2, M2 with their factor).
double Calc_Umschnuerung_Zuschlag_15(const Calc15Record* r, const Umschnuerung15& u,
                                     const Calc15Kraft& k);

enum { DEHNUNG_ZUWACHS_VERSUCHE = 1000 };

// Strain state (edge strains, plain numbers) of the n layers (areas m², depths m) under N (kN) and
// M (kNm). While the state is not found, steel is added and the state tried again, at most
// DEHNUNG_ZUWACHS_VERSUCHE times: a circle (kreis) spreads 0.00001 m² over its last 32 bars
// (ring 1); other sections add 0.00001 m² to layer 1 (bottom, index 0) and layer 2 (top, index 1)
// where the adjacent edge strain of the last attempt exceeds 0.001; nets (netz) add nothing.
// An attempt that cannot add steel ends the search. The areas keep what was added. 0 found,
// 1 not found; *zuwachs is set when steel was added.
int Calc_Dehnung_Mit_Zuwachs_15(const QuerschnittKontext* ctx, double* areas,
                                const double* depths, int n, bool kreis, bool netz, double N,
                                double M, double* eps_top, double* eps_bottom, bool* zuwachs);

#endif
