// The listing writers as the element run calls them: each block's verdicts made from its record
// first, then the writer with them.
#ifndef NW_SCHREIBER_H
#define NW_SCHREIBER_H

#include <cstdio>

#include "bridge/listing/br_nwlisten.h"
#include "bridge/proofs/br_verdikte.h"

inline void Schreibe_Ermuedung_1(FILE* fp, int level, ErmuedungsErgebnis* e, const RandspannungsErgebnis* r,
                                 const BewehrungsSatz* b, const Spanngliedzusammenfassung* sp, int typ)
{
    BrVerdikte v{};
    Br_Verdikte_Ermuedung(e, 1, sp ? sp->anzahl : 0, &v);
    BrVerdiktFolge f = {&v, 0, false};
    Print_Nachweis_Ermuedung_1(fp, level, e, r, b, sp, typ, &f);
}

inline void Schreibe_Ermuedung_2(FILE* fp, int level, ErmuedungsErgebnis* e, const RandspannungsErgebnis* r,
                                 const BewehrungsSatz* b, const Spanngliedzusammenfassung* sp, int typ)
{
    BrVerdikte v{};
    Br_Verdikte_Ermuedung(e, 2, sp ? sp->anzahl : 0, &v);
    BrVerdiktFolge f = {&v, 0, false};
    Print_Nachweis_Ermuedung_2(fp, level, e, r, b, sp, typ, &f);
}

inline void Schreibe_Robustheit(FILE* fp, int level, int auswahl, RobustheitsErgebnis* e)
{
    BrVerdikte v{};
    Br_Verdikte_Robustheit(e, auswahl, &v);
    BrVerdiktFolge f = {&v, 0, false};
    Print_Nachweis_Robustheit(fp, level, auswahl, e, &f);
}

#endif
