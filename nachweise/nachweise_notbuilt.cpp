#include "nachweise_notbuilt.h"

#include "juv_notbuilt.h"

void Set_Assistent_Seiten(const int*, int, int) { JUV_NOT_YET_BUILT(); }

EinwirkungsListenSatz EinwirkungsListen = {};
char AlternativGruppenTexte[ALTERNATIV_GRUPPEN][ALTERNATIV_TEXT_LAENGE] = {
    "A: ", "B: ", "C: ", "D: ", "E: ", "F: ", "G: ", "H: ", "I: ", "J: "};
NachweisKnotenListeSatz NachweisKnotenListe = {};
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
