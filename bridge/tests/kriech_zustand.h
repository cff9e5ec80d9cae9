// Start state of the tests that install factor sets or fill the creep lists: no bridge factor
// rows, no lists, no annex block held.
#ifndef KRIECH_ZUSTAND_H
#define KRIECH_ZUSTAND_H

#include "br_global.h"
#include "kombi_bruecke.h"
#include "kriech.h"

inline void Reset_Kriech_Zustand()
{
    Globaleinstellungen = GlobaleinstellungenVorgabe;
    AktiveNadLastfaktoren = nullptr;
    FbFaktorRows = FbFaktorRowsSatz{};
    KriechStandardfaktorenGesetzt = 0;
    for (KriechLastfallListe*& l : KriechLastfallListen) {
        Free_KriechLastfallListe(l);
        l = nullptr;
    }
}

#endif
