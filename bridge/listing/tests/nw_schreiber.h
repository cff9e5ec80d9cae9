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
    Br_Verdikte_Zustand(r, true, &v);
    BrVerdiktFolge f = {&v, 0, false};
    Print_Nachweis_Ermuedung_1(fp, level, e, r, b, sp, typ, &f);
}

inline void Schreibe_Ermuedung_2(FILE* fp, int level, ErmuedungsErgebnis* e, const RandspannungsErgebnis* r,
                                 const BewehrungsSatz* b, const Spanngliedzusammenfassung* sp, int typ)
{
    BrVerdikte v{};
    Br_Verdikte_Ermuedung(e, 2, sp ? sp->anzahl : 0, &v);
    Br_Verdikte_Zustand(r, true, &v);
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

inline void Schreibe_Betonspannungen(FILE* fp, int code, int level, SpannungsnachweisErgebnis* e,
                                     const Spanngliedzusammenfassung* sp, int klasse, int volle_vorspannung, int typ)
{
    BrVerdikte v{};
    Br_Verdikte_Betonspannungen(e, code, sp, klasse, volle_vorspannung, typ, &v);
    BrVerdiktFolge f = {&v, 0, false};
    Print_Nachweis_Betonspannungen(fp, code, level, e, sp, klasse, volle_vorspannung, typ, &f);
}

inline void Schreibe_Bruchsicherheit_4227(FILE* fp, int level, int count, NachweisZeile* rows, int index,
                                          double eta_max, int situation, int schalter, int n1, int n2,
                                          const double* zulage)
{
    BrVerdikte v{};
    Br_Verdikte_Biegung(count, rows, index, eta_max, false, &v);
    BrVerdiktFolge f = {&v, 0, false};
    Print_Nachweis_Bruchsicherheit_4227(fp, level, count, rows, index, eta_max, situation, schalter, n1, n2, zulage,
                                        &f);
}

inline void Schreibe_Biegung_Situation(FILE* fp, int level, int count, NachweisZeile* rows, int index,
                                       double eta_max, int situation, int schalter, int n1, int n2,
                                       const double* zulage)
{
    BrVerdikte v{};
    Br_Verdikte_Biegung(count, rows, index, eta_max, true, &v);
    BrVerdiktFolge f = {&v, 0, false};
    Print_Nachweis_Biegung_Situation(fp, level, count, rows, index, eta_max, situation, schalter, n1, n2, zulage, &f);
}

inline void Schreibe_Biegung_x_d(FILE* fp, int count, NachweisZeile* rows, int index, double grenze, double eta_max,
                                 int eurocode)
{
    BrVerdikte v{};
    Br_Verdikte_Biegung_x_d(count, rows, index, grenze, eta_max, &v);
    BrVerdiktFolge f = {&v, 0, false};
    Print_Nachweis_Biegung_x_d(fp, grenze, eurocode, &f);
}

inline void Schreibe_Mindestbewehrung_FB(FILE* fp, int level, MindestbewehrungsErgebnis* e, double k_c)
{
    BrVerdikte v{};
    Br_Verdikte_Mindestbewehrung_FB(e, &v);
    BrVerdiktFolge f = {&v, 0, false};
    Print_Nachweis_Mindestbewehrung_FB(fp, level, e, k_c, &f);
}

inline void Schreibe_Mindestbewehrung_4227(FILE* fp, int level, RissnachweisErgebnis4227* e)
{
    BrVerdikte v{};
    Br_Verdikte_Mindestbewehrung_4227(e, &v);
    BrVerdiktFolge f = {&v, 0, false};
    Print_Nachweis_Mindestbewehrung_4227(fp, level, e, &f);
}

#endif
