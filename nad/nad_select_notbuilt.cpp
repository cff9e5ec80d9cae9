#include "nad_select_notbuilt.h"

#include "juv_notbuilt.h"

void Select_NAD_Entry(void) { JUV_NOT_YET_BUILT(); }
