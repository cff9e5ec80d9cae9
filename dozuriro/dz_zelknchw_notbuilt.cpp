/*
 * Holds the zero-initialised NachweisModulParameter and the entry points for the definition file,
 * editors and buttons of the proof component; each function invokes JUV_NOT_YET_BUILT and returns
 * 0 without using its arguments.
 */
#include "dz_zelknchw_notbuilt.h"

#include "juv_notbuilt.h"

NachweisModulParameterSatz NachweisModulParameter = {};

int Init_Nachweis_DefFile(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Open_Einwirkungen_Editor(int, int, Einwirkung**, Lastfall**, int*, int*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Open_Nachweise_Editor(Nachweis*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Sync_Nachweise_With_Editor(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Add_Einwirkungen_Button(int, int, int, int, int, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Add_Nachweise_Button(int, int, int, int, int, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}
