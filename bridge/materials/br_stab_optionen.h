// The member proof-option sheets (DIN 4227, and DIN Fachbericht 102 / Eurocode) with their
// module-wide working set, and the small sheet "FREI DEFINIERT" of the free concrete and the free
// reinforcing steel. The working set holds the two option blocks of the member record in display
// units: free strengths and moduli in MN/m², free strains in per mille as positive numbers.
#ifndef BR_STAB_OPTIONEN_H
#define BR_STAB_OPTIONEN_H

#include <cstdint>

#include "bridge/options/br_optionen.h"

struct StabOptionenArbeitssatz {
    // DIN 4227 block
    int vorspanngrad, zulSpannungen, rissbreite4227, bruchsicherheit, hauptspannungGebrauch,
        hauptspannungBruch, schubbewehrung4227;
    double buegelneigung4227;
    int reserveA, betonsorte4227, betonstahl4227, querVorspannung;
    double querVorspannkraft;
    // DIN Fachbericht 102 / Eurocode block (without the reserves and the fatigue factors)
    int betonstahlSorte, betonSorte, kategorie, dekompression, rissbreite, biegungLaengskraft,
        schubbewehrung;
    double buegelneigung;
    int mindestbewehrung, kcArt;
    double kc, kzt;
    int robustObenUnten, robustStege;  // the two bits of robustheit
    int randStahlspannungen, biegungSituationen[3], querkraftTorsion, querkraftSituationen[3];
    double druckstrebenneigung, hebelarmFaktor;
    int hebelarmArt;
    double nomC;
    int mindestquerkraftPlatte;
    double plattenBH;
    int ermuedung;
    double fck, epsC2, epsC2u, n, E;  // free concrete
    double fyk, ftk, epsSu, Es;       // free steel
    int gevoutetBewehrung;
};
extern StabOptionenArbeitssatz StabOptionenArbeit;

// Design strength of the free concrete in MN/m²: lives while the module runs, starts at 0 and is
// not part of the member record.
extern double FreierBetonRechenwert;

// Loads both option blocks of the record into the working set / writes them back.
void Get_Nachweisoptionen(const MaterialNachweisOptionen* record);
void Put_Nachweisoptionen(MaterialNachweisOptionen* record);

// The sheets: 1 after OK (record updated), 0 after cancel (record unchanged).
int Edit_Stab_Nachweisoptionen_4227(MaterialNachweisOptionen* options);
int Edit_Stab_Nachweisoptionen_FB(MaterialNachweisOptionen* options);

// "FREI DEFINIERT": kind 1 concrete (f_ck, design strength, eps_c2, eps_c2u, n; E_cm is the working
// set's E), 0 steel (f_yk, f_tk, a scratch value, eps_su, E_s). 1 after OK, 0 after cancel.
int Edit_Freies_Material(int kind, double* value1, double* value2, double* value3, double* value4,
                         double* value5);
// E_cm of the free concrete in MN/m² from f_ck in MN/m² by the governing code family.
double Calc_Freies_E_Modul(double f_ck);

#endif
