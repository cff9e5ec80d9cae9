// Bending summary of the DIN FB 102 and Eurocode 2 codes: the ultimate bending proof per row
// and the element's largest utilisation and strain ratio.
#include "bridge/proofs/brnach01.h"
#include "bridge/proofs/brnach02.h"

int Calc_Nachweis_Biegebruch_FB(InpDatensatz* inp, const Abschnitt* row, int leitgroesse, int maximum,
                                int element, BiegebruchErgebnisFB* erg, int bemessung, int mindest, int modus,
                                int kombination, double N, double My, double Mz, double winkel)
{
    erg->bemessung = bemessung;
    erg->kind = kombination;
    erg->mindest = mindest;
    const int r = Calc_Nachweis_Biegebruch(inp, row, &erg->count, leitgroesse, maximum, element, &erg->rows,
                                           bemessung, mindest, modus, kombination, N, My, Mz, winkel);
    if (erg->eta_max > -1.0)
        for (int i = 0; i < erg->count; ++i) {
            if (Br_Groesser(erg->rows[i].eps_verhaeltnis, erg->ratio_max)) {
                erg->ratio_max = erg->rows[i].eps_verhaeltnis;
                erg->governing_ratio = i;
            }
            if (Br_Groesser(erg->rows[i].eta_biegung, erg->eta_max)) {
                erg->eta_max = erg->rows[i].eta_biegung;
                erg->governing = i;
            }
        }
    if (r == BIEGEBRUCH_NICHT_BESTIMMBAR) erg->eta_max = -1.0;
    return r;
}
