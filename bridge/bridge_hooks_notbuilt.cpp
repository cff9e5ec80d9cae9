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

int Write_Eckspannungen_Lastfaelle_Kopf(FILE*, void*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Write_Eckspannungen_Lastfall_Zeile(FILE*, void*, int32_t, const char*, double*) {
    JUV_NOT_YET_BUILT();
    return 0;
}
