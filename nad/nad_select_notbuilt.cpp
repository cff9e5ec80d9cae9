#include "nad_select_notbuilt.h"

#include "juv_notbuilt.h"

int Select_NAD(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}

void Draw_NAD_Flag(int, int, int, int, void*) { JUV_NOT_YET_BUILT(); }

void Draw_Active_NAD_Flag(int, int) { JUV_NOT_YET_BUILT(); }
