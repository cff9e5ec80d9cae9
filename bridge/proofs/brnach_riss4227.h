// Crack proof after DIN 4227 (code 311): per place of the section (web top and bottom, the
// flange halves) the depth and area of the concrete tension zone, the reinforcement ratio
// rho_erf = 0.8 f_ct k_d k_c / sigma_s - rho_p that carries the cracking force, and the
// reinforcement still missing. Places 0 web top (rectangle and ring: top), 1 web bottom, 2 and
// 3 the upper flange halves, 4 and 5 the lower ones; 6-9 name the flange places 2-5 again. A box
// girder's places are its six slab and cantilever parts (0 left cantilever, 1 top slab left, 2
// bottom slab left, 3 top slab right, 4 right cantilever, 5 bottom slab right), each a flange.
// Stresses MN/m², lengths cm, areas cm², bar diameters mm, N kN.
#ifndef BRNACH_RISS4227_H
#define BRNACH_RISS4227_H

#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/proof_section/brqinp.h"

struct InpDatensatz;
struct Abschnitt;

// Tensile strength of the crack proof from beta_WN (MN/m²): 0.25 beta^(2/3), not below 2.7.
double Calc_fct_Riss(double beta);
// Permissible steel stress by the bar diameter (320 up to 6 mm ... 160 above 20 mm), raised by
// sqrt(f_ct / 2.7) above f_ct 2.7.
double Calc_Zul_Stahlspannung_Riss(double phi_s, double f_ct);
// Thickness of the concrete at a place and, for flanges and the ring, its width (both 0 unless
// set): rectangle the outline's third z, web places the height, flanges zone area / width,
// ring h - inner diameter, box girder the part's mean thickness and its width.
void Calc_Zonendicke_Riss(NachweisWertesatz w, const double* y, const double* z, int place,
                          double* dicke, double* breite);
// Thickness factor k_d: 1 up to 30 cm, 0.65 from 80 cm, linear between.
double Calc_Dickenbeiwert_Riss(NachweisWertesatz w, const double* y, const double* z, int place);
// k_c of a web place with the mean stress sigma_N and the web thickness t; of a flange with the
// tension-zone depth x and the flange thickness t.
double Calc_kc_Steg(double sigma_N, double f_ct, double t);
double Calc_kc_Gurt(double x, double t);
// Bond factor table: kind 1 {0.6, 0.7, 0.0, 0.9}, kind 2 {0.5, 0.6, 0.3, 0.7} by column 1-4,
// 0 otherwise. In its own namespace: the concrete library has a routine of the same name and
// parameters (the lower bound of the tensile strength), and both are linked into the module.
namespace riss4227 {
double Get_Riss_Beiwert(int art, int spalte);
}
// sqrt(phi_s xi / phi_p) with xi = Get_Riss_Beiwert(art, column of steel class `klasse` 1-5)
// and phi_p = the wire diameter d times 1.75 / 1.2 / 1 by class (`draht` set), else 16 sqrt(a);
// 0 when phi_s, a or phi_p vanishes.
double Calc_Riss_Wurzelwert(int art, int klasse, int draht, double phi_s, double d, double a);

// One row of the proof with the normal force N and the largest corner stresses of the row's
// combination: 0. A zone count outside 1-6 is taken from the section type. A damaged record or
// a failed allocation ends the process (message 6201).
int Calc_Nachweis_Riss_4227(InpDatensatz* inp, const Abschnitt* row, double N,
                            const double* sigma, RissnachweisErgebnis4227* erg, int criterion,
                            int minmax, int element);

#endif
