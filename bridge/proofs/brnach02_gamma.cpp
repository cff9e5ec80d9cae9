// Material partial safety factors gamma_s and gamma_c of the bridge proofs by combination kind.
#include "bridge/proofs/brnach02.h"

#include <cstring>

#include "bridge/proof_section/brqinp.h"

namespace {

// Factor of a combination kind from the four situations (persistent, accidental, fatigue,
// earthquake); the packed record's doubles are copied out, they need not be aligned.
double Situationsbeiwert(int kind, const void* situationen)
{
    double werte[4];
    std::memcpy(werte, situationen, sizeof werte);
    switch (kind) {
    case KOMBINATION_CHARAKTERISTISCH: return 1.0;
    case KOMBINATION_GRUND:
    case 3: return werte[0];
    case KOMBINATION_AUSSERGEWOEHNLICH: return werte[1];
    case KOMBINATION_ERMUEDUNG: return werte[2];
    default: return werte[3];
    }
}

}  // namespace

double Get_Gamma_s(int kind, BrueckenGlobaleinstellungen settings)
{
    return Situationsbeiwert(kind, settings.gammaStahl);
}

double Get_Gamma_c(int kind)
{
    if (kind == KOMBINATION_NUR_BETON) return 1.8;
    return Situationsbeiwert(kind, NachweisGlobaleinstellungen.werte.gammaBeton);
}
