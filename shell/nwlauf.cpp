#include "nwlauf.h"

#include "juv_notbuilt.h"

int Run_Nachweisberechnung(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Sync_Editor_Listen(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}
