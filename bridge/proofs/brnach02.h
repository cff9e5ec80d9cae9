// Bridge proofs after DIN Fachbericht 102 and Eurocode 2: the material partial safety factors
// by combination kind.
#ifndef BRNACH02_H
#define BRNACH02_H

#include <cstdint>

#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/options/br_global.h"

struct InpDatensatz;
struct Abschnitt;

// The combination kinds and gamma_s are the settings' (br_global.h). gamma_c from the proof run's
// copy of the settings.
double Get_Gamma_c(int kind);

// Result record of the bending summary for one code.
struct BiegebruchErgebnisFB {
    int32_t count;
    int32_t kind;              // combination kind of the rows
    int32_t governing;         // row with the largest utilisation
    int32_t governing_ratio;   // row with the largest strain ratio
    int32_t bemessung;         // design switch
    int32_t mindest;           // minimum-ratio switch
    double eta_max;            // -1 not determinable
    double ratio_max;          // largest -eps_c,min / eps_c,max
    NachweisZeile* rows;
};

// The ultimate bending proof of one row of the codes 331-333 and 531-533: 0, or 6205.
int Calc_Nachweis_Biegebruch_FB(InpDatensatz* inp, const Abschnitt* row, int leitgroesse, int maximum,
                                int element, BiegebruchErgebnisFB* erg, int bemessung, int mindest, int modus,
                                int kombination, double N, double My, double Mz, double winkel);

#endif
