#include "nachweise_werte_notbuilt.h"

#include "juv_notbuilt.h"

NachweisWerteSatz NachweisWerte = {
    {1.35, 1.5, 1.35, 1, 1, 0},
    {1, 0, 0, 0, 1, 0},
    {1, 1, 1, 1, 1, 1},
    {1, 0, 1, 0, 1, 1},
    {1, 1, 1, 1, 1, 1},
    {1, 0, 1, 0, 1, 1},
    {1, 1, 1, 1, 1, 0},
    {1, 0, 1, 0, 1, 0},
    {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8},
    {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1, 0.7},
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5},
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1, 0.5},
};
int32_t UeberNN1000m = 0;

int Update_Nachweis_Faktoren(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Redraw_Extremierung_Sheet(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}
