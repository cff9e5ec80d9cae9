#include "nad_listing_notbuilt.h"

#include "juv_notbuilt.h"

int Print_NAD_Lastfaktoren(FILE*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Print_NAD_EC2(FILE*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Print_NAD_EC3(FILE*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Print_NAD_EC5(FILE*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Print_NAD_EC6(FILE*) {
    JUV_NOT_YET_BUILT();
    return 0;
}
