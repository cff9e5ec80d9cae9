// Start state of the tests that install factor sets or fill the creep lists: no bridge factor
// rows, no lists, no annex block held.
#ifndef KRIECH_ZUSTAND_H
#define KRIECH_ZUSTAND_H

#include <cstdlib>
#include <initializer_list>

#include "bridge/options/br_global.h"
#include "nachweise/actions/einwirk.h"
#include "nachweise/proof_editor/kombi_bruecke.h"
#include "nachweise/proof_editor/kriech.h"
#include "nachweise/actions/ueberlagerung.h"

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

// One action with a load case of each number; Free_Lastfaelle releases them.
inline void Lastfaelle(std::initializer_list<int> nummern)
{
    EinwirkungsKnoten* g = Create_EinwirkungsKnoten();
    g->id = 1, g->nummer = 1, g->kategorie = 1, g->typ = 1;
    for (int n : nummern) {
        LastfallKnoten* c = Create_LastfallKnoten();
        c->id = n, c->nummer = n, c->einwirkung = g, c->typ = 1;
    }
}

inline void Free_Lastfaelle()
{
    Free_Einwirkungen();
    Reset_Einwirkungs_Zeilen(0);
    Reset_Ordner_Zeilen(0);
    Reset_Lastfall_Zeilen(0);
}

// A user-defined list of the load cases with psi 1 and gamma_F 1.35.
inline KriechLastfallListe* Kriechliste(std::initializer_list<int> lastfaelle)
{
    KriechLastfallListe* l = static_cast<KriechLastfallListe*>(std::calloc(1, sizeof *l));
    l->anzahl = static_cast<int32_t>(lastfaelle.size());
    if (l->anzahl)
        l->eintraege = static_cast<KriechLastfallEintrag*>(std::calloc(lastfaelle.size(), sizeof *l->eintraege));
    int i = 0;
    for (int n : lastfaelle) l->eintraege[i++] = {n, 1.0, 1.35, 1.35};
    return l;
}

#endif
