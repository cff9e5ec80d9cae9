// Result records of the principal stresses and stirrups after DIN 4227 in service and in the
// ultimate state (316, 317); the record of shear force plus torsion (380) is HauptzugErgebnis of
// brnach01.h. Stresses MN/m², lengths cm, static moments cm³, forces kN and kNm, stirrups cm²/m
// two-legged; 31 levels over the web height.
#ifndef BR_HAUPTZUG_H
#define BR_HAUPTZUG_H

#include <cstdint>

#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/proofs/brnach01.h"

enum { BR_HZ_NIVEAUS = 31 };

// ---- Principal stresses and shear after DIN 4227 (316, 317) ----------------------------------------

// Governing level of one stress kind.
struct SchubMaximum4227 {
    double wert;                 // largest value (starts at -1e20)
    double normal[2];            // normal-stress parts a and b
    double S[2];                 // static moments S_y, S_z
    double tau_T;
    double tau;                  // shear stress at the level
    double z;                    // level
    double b;                    // web width
    double frei;
};

// The six kinds of the maximum records.
enum {
    SCHUB4227_ZUG_Q = 0, SCHUB4227_ZUG_T, SCHUB4227_ZUG_QT,
    SCHUB4227_BUE_Q, SCHUB4227_BUE_T, SCHUB4227_BUE_SUMME, SCHUB4227_ARTEN
};

struct SchubZeile4227 {
    char label[BR_LABEL_LAENGE];
    int32_t gelistet;
    int32_t criterion, minmax;   // Leitgroesse and its max flag
    int32_t null;
    int32_t zone_b;              // 1: the edge stress reaches the zone limit
    SchubMaximum4227 max[SCHUB4227_ARTEN];
    double sigma_Q[BR_HZ_NIVEAUS], sigma_T[BR_HZ_NIVEAUS], sigma_QT[BR_HZ_NIVEAUS];
    double tau_bue_Q[BR_HZ_NIVEAUS], tau_bue_T[BR_HZ_NIVEAUS], tau_bue[BR_HZ_NIVEAUS];
    double Q, T;                 // |Q|, |T|
    double tau_T;
    double a_Q, a_T, a_summe;    // required stirrups (ultimate state)
    double eta;                  // utilisation of the ultimate state
    double z;                    // lever arm
    double tau[BR_HZ_NIVEAUS];
    double tau_max, theta, b_tau_max;  // largest |tau|, its strut angle (rad) and width
    double h;
    double rand;                 // edge stress that decided the zone
    const void* source_row;
};

struct SchubErgebnis4227 {
    int32_t count;
    int32_t frei;
    int32_t zeile_zug;           // row of the largest principal tensile utilisation
    int32_t zeile_zug_art[3];    // Q, T, QT
    int32_t zeile_druck;         // row of the largest compressive utilisation
    int32_t zeile_druck_art[3];
    int32_t zeile_buegel;        // row of the largest total required stirrups
    int32_t zeile_druck2;
    double zonengrenze;          // zone limit (zul sigma_bu of zone a)
    double min_buegel;           // minimum stirrups of the web
    double grenze_gebrauch;      // permissible principal tensile stress in service
    double T2;
    double werte[3];
    double T3, T3b, T1;
    double eta_zug;
    double eta_zug_art[3];
    double eta_druck;
    double eta_druck_art[3];
    double eta_druck2;
    double z[BR_HZ_NIVEAUS];
    double b[BR_HZ_NIVEAUS];
    // The stirrups the ultimate-state block names (Get_Schubbruch_4227_Buegel; -1 not
    // determinable), set with the record.
    double buegel_Q, buegel_T;
    SchubZeile4227* rows;
};

// Section of the principal-stress figures: shape, height h, second dimension d (the ring's inner
// diameter), I_z (dm⁴) and A_Kern (cm²) for the stirrup table, and the outline.
struct HauptzugQuerschnitt {
    int32_t typ;
    double h, d;
    double I_z, A_kern;
    const double* x;
    const double* y;
    int32_t n;
    double I_y;  // of the section the shear stresses take, dm⁴
};

#endif
