// Material partial safety factor gamma_c of the bridge proofs by combination kind (gamma_s is the
// settings', bridge/options/br_global.h).
#include "bridge/proofs/brnach02.h"

#include "bridge/proof_section/brqinp.h"

double Get_Gamma_c(int kind)
{
    if (kind == KOMBINATION_NUR_BETON) return 1.8;
    return Get_Situationsbeiwert(kind, NachweisGlobaleinstellungen.werte.gammaBeton);
}
