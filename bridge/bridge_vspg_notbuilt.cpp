/*
 * The database read reports itself as not built and answers 0 for failure; the two selection
 * services report likewise and leave the record unchanged.
 */
#include "bridge_vspg_notbuilt.h"

#include "juv_notbuilt.h"

int Read_Spannverfahren_Database(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}

void Fill_Spannverfahren_Selection(SpannverfahrenAuswahl*) { JUV_NOT_YET_BUILT(); }

void Edit_Spannverfahren_Selection(SpannverfahrenAuswahl*) { JUV_NOT_YET_BUILT(); }
