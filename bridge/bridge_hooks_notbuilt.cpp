/*
 * The warning and listing calls report and return 0, their failure value, whereas
 * Bruecke_Summary_Hook returns 0 silently as its regular answer.
 */
#include "bridge_hooks_notbuilt.h"

#include "juv_notbuilt.h"

int Log_Bruecke_Warning(int, float*, int, int, const char*, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Print_Bruecke_Querschnittsbeschreibung(int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Print_Bruecke_Zusammenfassung(int, int, const double*, ExtrInfoGrid*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Print_Bruecke_Nachweis_Note(int, NachweisDaten*, Nachweis*, void*, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Bruecke_Summary_Hook(int) { return 0; }
