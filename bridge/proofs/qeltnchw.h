// Bridge proof calculations on the result rows of an element: the four concrete corner stresses
// of a load-case row, the prestress losses from creep, shrinkage and relaxation with their
// kernels and relaxation tables, the prestress factors of "BrfakP.tmp", and whether a proof code
// may run for a member.
//
// Forces kN, moments kNm, section coordinates cm, value kinds as stored (A m², moments cm⁴ x
// 0.0001), stresses MN/m² with compression negative; times in days.
#ifndef QELTNCHW_H
#define QELTNCHW_H

#include <cstdint>
#include <cstdio>

#include "bridge/proof_section/brqinp.h"
#include "record/detailtabellen.h"

struct RechenLastfall;
struct Spannstahltabelle;

// Values of a result row: forces at 6 .. 11, corner stresses at 12 .. 15.
enum {
    ZEILE_N = 6, ZEILE_QY = 7, ZEILE_QZ = 8, ZEILE_T = 9, ZEILE_MY = 10, ZEILE_MZ = 11,
    ZEILE_SIGMA1 = 12, ZEILE_WERTE = 16
};

// Forces and corner stresses of a creep-producing collective ("BrKS00.tmp", "BrKS01.tmp").
struct KS_Schnittgroessensatz {
    double my, mz, n;
    double winkel;  // force angle, rad
    double sigma[4];
};
static_assert(sizeof(KS_Schnittgroessensatz) == 64, "creep force set is 64 bytes");

// Outline point numbers of the four stress corners by section type.
extern const int Spannungseckpunkte[5][4];

// ---- Corner stresses of a load-case row ------------------------------------------------------

// Row hook of kind-16 rows: sigma 1 .. 4 from N, M_y, M_z turned by the force angle; in the
// creep pass prestressing load cases first get the forces of their stage. 1 computed, 0 when
// the stresses were set to 0 or nothing was done.
int Calc_Bruecke_Eckspannungen(int case_index, int element, double* row);
// 0 when the element's section gives no corner stresses (its outline or values are not those
// of a sound member: the rows hold 0 for them), else 1.
int Is_Bruecke_Eckspannungen_Ermittelbar(int element);
// Proof message 9903 "Unzulässiger_Lasttyp" of severity 3; does not return.
void Stop_Unzulaessiger_Lasttyp(void);

// ---- Prestress losses per element -------------------------------------------------------------

struct KuSVerlustEingabe;
struct KuSVerlustLage;
// The writer of the loss table of one run of the EC2 loss kernel: its inputs and its tendon
// layers (Print_Spannkraftverlust_KuS, bridge/listing/br_eingabe.h).
typedef int (*KuSVerlustListe)(FILE* fp, const KuSVerlustEingabe* in, const KuSVerlustLage* layers,
                               int count);

// The computed load case `entry` of one row of the load-case window (the source case already
// copied into the target case): prestress factors into "BrfakP.tmp", the target case scaled by
// a factor or given the prestress of its creep case, its corner stresses recomputed. The first
// call reads the elements that want a loss listing from "KuS.tmp"; `liste` writes it (null: no
// loss listing is written). 0.
int Calc_KuS_Spannkraftverluste(int32_t row, RechenLastfall* entry, double* row_values,
                                int32_t values_per_row, int32_t case_stride, int32_t cases,
                                KuSVerlustListe liste = nullptr);
// Forgets the listing table, so that the next call reads "KuS.tmp" again (a new calculation).
void Reset_KuS_Listentabelle(void);

// ---- Loss kernels -----------------------------------------------------------------------------

enum { KUS_WEITERE_ZEITEN = 2 };

// Inputs of a loss kernel for one element and one point in time.
struct KuSVerlustEingabe {
    KS_Schnittgroessensatz ks1, ks2;  // the two creep-producing force sets
    double ns, mys, mzs;              // element forces with the prestress of the creep case
    double a, iy, iz, ys, zs;         // section values of the value kind
    const Spannstahltabelle* spannstahl;
    double phi;                       // creep coefficient
    double epsCs;                     // shrinkage strain
    double ec;                        // concrete modulus, MN/m²
    double rho;                       // age factor (DIN 4227)
    double zeit, belastungsZeit;      // the time considered and the loading time, days
    double weitereZeiten[KUS_WEITERE_ZEITEN];  // listed relaxation times (EC2)
    int relaxation;                   // 1 none, 2 by steel class, 3 table A, 4 table B
    // Share of the relaxation loss in the loss; 0 counts as 1. Below 1 (EN 1992-1-1 (5.46): 0.8)
    // the relaxation is taken at the initial stress of the tendons (5.10.6 (1)), otherwise at the
    // stress lowered by 0.3 of the loss (DIN FB 102).
    double relaxationsAnteil;
};

// One tendon layer of the loss listing.
struct KuSVerlustLage {
    const char* name;
    double y, z, flaeche;              // cm, cm²
    double sc1, sc2, sc3;              // concrete stresses at the layer
    double sigmaP;                     // steel stress of the last pass
    double relaxation;                 // relaxation loss R
    double relaxationWeitere[KUS_WEITERE_ZEITEN];  // ratios (%) at the listed times
    double verlust;                    // loss L
};

// Mean loss ratio over the tendon layers (0 without layers). The EC2 kernel writes the loss
// listing into fp through `liste` when both are given. A zero second moment ends the calculation
// (message 9903).
double Calc_Spannkraftverlust_EC2(FILE* fp, const KuSVerlustEingabe* in,
                                  KuSVerlustListe liste = nullptr);

// One tendon layer of a DIN 4227 loss at one time (N/mm², a loss negative): the initial stress,
// the stress the relaxation takes and its ratio (%), and the loss split into creep and shrinkage
// and relaxation.
struct KuSVerlust4227Lage {
    double sigmaP0, sigmaP, relaxationProzent, kriechenSchwinden, relaxation, verlust;
};
// The DIN 4227 kernel fills `lagen` (one entry per tendon layer) when it is given.
double Calc_Spannkraftverlust_4227(const KuSVerlustEingabe* in, KuSVerlust4227Lage* lagen = nullptr);
// The split of the element's last DIN 4227 loss run at t1 (time 0) or t∞ (time 1): the time in
// days and the layers; 0 when that run computed none (a loss entered, no run since the reset).
int Get_KuS_Verlust_4227(int32_t element, int zeitpunkt, double* zeit, const KuSVerlust4227Lage** lagen,
                         int* anzahl);

// Relaxation loss in percent of the steel stress at the stress ratio p (percent of f_pk) after
// the given days.
double Relaxation_Klassen(int steel_class, double p, double days);
double Relaxation_Klasse_1(double p, double days);
double Relaxation_Tabelle_A(double p, double days);
double Relaxation_Tabelle_B(double p, double days);
// Relaxation method 5: EN 1992-1-1 (3.28) to (3.30) of the classes 1 to 3 (rho_1000 8, 2.5 and
// 4 %), loss in per cent at the stress ratio p (per cent of f_pk) after the days given.
enum { RELAXATION_EN = 5 };
double Relaxation_EN(int steel_class, double p, double days);
// The method the loss kernel takes for the global option (1 none, 2 to 4 the tables): the
// Eurocode family (3) under an annex of the recommended forms (basis 0) takes method 5.
int Relaxation_Methode(int norm, int ansatz, int basis);

// The first `count` (1 .. 17) section values of a section point, interpolated between its start
// and end section with c x start + (1 - c) x end: A, I_y, I_z, I_yz, y_s, z_s, perimeter, height,
// width, inner diameter, I_T, W_T (DIN), W_T (EC2), web area, web width, the sums of the part
// areas and of the part thicknesses (T-beam, I-section, box girder; else 0); lengths x 0.01.
// The number of values written, 0 for a point that is no bridge element or a wrong count.
int Calc_Element_Querschnittswerte_Interpoliert(int point, int count, double* values);

// ---- Proof codes ----------------------------------------------------------------------------

// Whether the proof code may be offered and computed for a member of the code family
// (NORM_DIN4227, NORM_FB102, NORM_EUROCODE), the DIN FB 102 requirement class (1 .. 5 = A .. E)
// and with tendons (spannglieder non-zero) or without: 1 when it may, else 0 with the reason in
// `grund` (when given; at most `groesse` bytes with the end). The proofs editor's type list, the
// calculation's proof filter and the summary of the refused proofs decide by it.
int Check_Bruecke_Nachweiscode(int norm, int kategorie, int spannglieder, int code, char* grund,
                               int groesse);

#endif
