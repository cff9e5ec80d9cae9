// Holds nothing but the generator call, so that a test may link its own generator instead.
#include "nachweise/proof_editor/lkom_gruppen.h"

#include "nachweise/proof_editor/nchw_eingabe.h"
#include "nachweise/proof_editor/nchw_records.h"

int Write_Lkom_Generierungsvorschrift(int proof, int rule, FILE* fp)
{
    if (!fp || proof < 0 || rule < 0) return 0;
    NachweisKnoten* p = NachweisKnotenListe.erster;
    for (int i = 0; p && i < proof; ++i) p = p->nachfolger;
    GenerierungsvorschriftKnoten* g = p ? p->generierungErste : nullptr;
    for (int i = 0; g && i < rule; ++i) g = g->nachfolger;
    return g ? Write_Generierte_Lastkollektive(p, g, fp) : 0;
}
