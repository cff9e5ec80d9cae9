#include "bridge_notbuilt.h"

#include "juv_notbuilt.h"

BrueckenQuerschnitt BrueckenQuerschnitte[BRUECKEN_QUERSCHNITTS_FORMEN];

void Create_Default_BrueckenQuerschnitte(void) { JUV_NOT_YET_BUILT(); }

int Edit_BrueckenQuerschnitte(int, int, int, int, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Write_Global_Settings_File(void) {
    JUV_NOT_YET_BUILT();
    return 1;
}

int Write_Querschnitt_File(void) {
    JUV_NOT_YET_BUILT();
    return 1;
}

int Write_Material_File(int, MaterialNachweisOptionen*) {
    JUV_NOT_YET_BUILT();
    return 1;
}

void Edit_Stab_Nachweisoptionen_4227(MaterialNachweisOptionen*) { JUV_NOT_YET_BUILT(); }

void Edit_Stab_Nachweisoptionen_FB(MaterialNachweisOptionen*) { JUV_NOT_YET_BUILT(); }

int Edit_Global_Settings(int*, Einwirkungsbaum**, Einwirkungsbaum**, Einwirkungsbaum**,
                         Einwirkungsbaum**, Nachweisliste**, Nachweisliste**, Nachweisliste**,
                         Nachweisliste**) {
    JUV_NOT_YET_BUILT();
    return 0;
}

void Update_KriechLastfallListen(int) { JUV_NOT_YET_BUILT(); }

int Read_BrueckenQuerschnitt_Lib(FILE*) {
    JUV_NOT_YET_BUILT();
    return 1;
}

int Write_BrueckenQuerschnitt_Lib(FILE*) {
    JUV_NOT_YET_BUILT();
    return 1;
}

void Read_Global_Bridge_Options(FILE*) { JUV_NOT_YET_BUILT(); }

int Write_Global_Bridge_Options(FILE*) {
    JUV_NOT_YET_BUILT();
    return -1;
}

// Until the factors exist the neutral factor 1.0.
double Get_Gamma_s(int, BrueckenGlobaleinstellungen) {
    JUV_NOT_YET_BUILT();
    return 1.0;
}
