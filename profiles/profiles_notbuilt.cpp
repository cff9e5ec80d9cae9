#include "profiles_notbuilt.h"

#include "juv_notbuilt.h"

int Is_Profilmanager_Verfuegbar(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}
