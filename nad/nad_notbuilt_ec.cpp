#include "nad_notbuilt_ec.h"

#include "juv_notbuilt.h"

const NadLastfaktoren* Get_NAD_EC0(void) {
    JUV_NOT_YET_BUILT();
    return nullptr;
}

const NadEC5Parameter* Get_NAD_EC5(void) {
    JUV_NOT_YET_BUILT();
    return nullptr;
}
