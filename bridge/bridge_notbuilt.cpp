#include "bridge_notbuilt.h"

#include "juv_notbuilt.h"

void Edit_Stab_Nachweisoptionen_4227(MaterialNachweisOptionen*) { JUV_NOT_YET_BUILT(); }

void Edit_Stab_Nachweisoptionen_FB(MaterialNachweisOptionen*) { JUV_NOT_YET_BUILT(); }

int Edit_Global_Settings(int*, Einwirkungsbaum**, Einwirkungsbaum**, Einwirkungsbaum**,
                         Einwirkungsbaum**, Nachweisliste**, Nachweisliste**, Nachweisliste**,
                         Nachweisliste**) {
    JUV_NOT_YET_BUILT();
    return 0;
}

void Update_KriechLastfallListen(int) { JUV_NOT_YET_BUILT(); }

void Read_Global_Bridge_Options(FILE*) { JUV_NOT_YET_BUILT(); }

int Write_Global_Bridge_Options(FILE*) {
    JUV_NOT_YET_BUILT();
    return -1;
}
