#include "nachweise_notbuilt.h"

#include "juv_notbuilt.h"

KriechLastfallListe* KriechLastfallListen[KRIECH_LASTFALL_LISTEN] = {};

const NachweisEingabeSchreiberTabelle NachweisEingabeSchreiberStandard = {
    {Write_Extremierung_Zeilen, Write_Lastkollektiv_Zeilen, Write_Generierungsvorschrift_Zeilen}};

int Write_Extremierung_Zeilen(FILE*, NachweisKnoten*, void*, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Write_Lastkollektiv_Zeilen(FILE*, NachweisKnoten*, void*, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Write_Generierungsvorschrift_Zeilen(FILE*, NachweisKnoten*, void*, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Write_Nachweise_Calc_Input(FILE*, int, int, NachweisEingabeSchreiber) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Map_Nachweis_Objekte_In(int32_t, const int32_t*, int32_t, int32_t*, int32_t) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Map_Nachweis_Objekte_Out(int32_t, const int32_t*, int32_t, int32_t*, int32_t) {
    JUV_NOT_YET_BUILT();
    return 0;
}

NachweisArgs* AktuelleNachweisArgs = nullptr;

void Read_NACHWEISE_2003(void*, void*, FILE*) { JUV_NOT_YET_BUILT(); }
void Write_NACHWEISE_2003(FILE*) { JUV_NOT_YET_BUILT(); }
void Refresh_Nachweise(void) { JUV_NOT_YET_BUILT(); }

int Edit_Nachweise(NachweisArgs*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Get_Nachweise_State(NachweisZustand*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Write_NACHWEISE_STATE(FILE*, const NachweisZustand*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Write_NACHWEISE_ARGS(FILE*, const NachweisArgs*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Register_Nachweis_Button(const char*, const char*, void (*)(void)) {
    JUV_NOT_YET_BUILT();
    return 0;
}

void Read_Nachweis_Val(void) { JUV_NOT_YET_BUILT(); }
