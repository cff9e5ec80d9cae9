// Global settings of a bridge component: the settings in force (the record and its defaults are
// the proof side's, nachweise/proof_editor/bruecke_global.h), the load factors of the active
// national annex, the "_BOP.EIN" writer and the steel partial factor by combination kind.
#ifndef BR_GLOBAL_H
#define BR_GLOBAL_H

#include "nachweise/proof_editor/bruecke_global.h"

struct NadLastfaktoren;

// The settings of the component.
extern BrueckenGlobaleinstellungen Globaleinstellungen;
// Load factors of the active national annex (refreshed by the settings reader and window).
extern NadLastfaktoren* AktiveNadLastfaktoren;

// "_BOP.EIN" in the component's directory: "V2" and the eight material partial factors
// (concrete, steel of the basic, accidental, fatigue and earthquake combination). 1 written,
// 0 when the file cannot be created.
int Write_Teilsicherheitsbeiwerte_File(void);

// Combination kinds: 0 characteristic, 1 persistent and transient, 2 accidental, 3 as 1,
// 4 fatigue, 5 concrete only with 1.8, any other kind earthquake.
enum {
    KOMBINATION_CHARAKTERISTISCH = 0, KOMBINATION_GRUND = 1, KOMBINATION_AUSSERGEWOEHNLICH = 2,
    KOMBINATION_ERMUEDUNG = 4, KOMBINATION_NUR_BETON = 5
};

// Factor of a combination kind from the four situations (persistent, accidental, fatigue,
// earthquake) of a packed settings array: 1 for the characteristic kind. The doubles are copied
// out, they need not be aligned.
double Get_Situationsbeiwert(int kind, const void* situationen);
// gamma_s of reinforcing and prestressing steel from the given settings.
double Get_Gamma_s(int kind, BrueckenGlobaleinstellungen settings);

#endif
