/*
 * Of these pass hooks, the element run, accumulation and group classification report and return 0,
 * while the others do their small job silently.
 */
#include "bridge_pass_notbuilt.h"

#include "juv_notbuilt.h"

int Run_Bruecke_Element(NachweisDaten*, int32_t, void*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int32_t Accumulate_Bruecke_Ausnutzung(int32_t, NachweisDaten*, int32_t, const double*, double*,
                                      ExtrInfoCell*, ExtrInfoGrid*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int32_t Bruecke_Hook_Zero(NachweisDaten*, int32_t, int32_t*, double*) {
    return 0;
}

int Bruecke_Hook_True(void) {
    return 1;
}

int32_t Bruecke_Vorzeichen_Hook(NachweisDaten*, int32_t, int32_t* flags, int32_t, double* factor1,
                                double* factor2) {
    // Without the bit the factors keep the caller's values; a null flags or factor pointer is
    // tolerated.
    if (flags && (*flags & BRUECKE_VORZEICHEN_BIT)) {
        if (factor1) *factor1 = -1.0;
        if (factor2) *factor2 = -1.0;
    }
    return 0;
}

int Check_Bruecke_Node_Kind(Lastfallgruppe*, void*) {
    JUV_NOT_YET_BUILT();
    return 0;
}
