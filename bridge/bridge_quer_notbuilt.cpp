/*
 * Both services ignore their arguments, report that they are not built and answer 0.
 */
#include "bridge_quer_notbuilt.h"

#include "juv_notbuilt.h"

int Check_Querschnitt_Daten(int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Preview_BrueckenQuerschnitt(int, BrueckenQuerschnitt) {
    JUV_NOT_YET_BUILT();
    return 0;
}
