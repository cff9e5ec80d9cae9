// Shear and torsion design of one section by the current codes (DIN 1045-1 and its variant A,
// ÖNORM B 4700, Eurocode 2 and its bridge set): the reset of the design record, the entry with its
// checks and the dispatch to the older designs, the design itself. Internally mm, N and N/mm².
#include "schub.h"

#include <cstring>

SchubbemessungRecord* Init_Schubbemessung_Record(SchubbemessungRecord* r)
{
    if (!r) return r;
    std::memset(r, 0, sizeof *r);
    r->material = nullptr;
    r->alpha = 90.0;
    r->strebe_bereich = 300.0;
    r->fuge_rauigkeit = 2;
    r->mindest_vrdct = 1;
    r->fuge_anteil = 1.0;
    r->kreis_faktor = 1.0;
    r->unbewehrt_faktor = 1.0;
    return r;
}
