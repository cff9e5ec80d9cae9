#include "bridge_quer_notbuilt.h"

#include "juv_notbuilt.h"

void Add_Querschnitt_Seitenfelder(int, int, int) { JUV_NOT_YET_BUILT(); }
void Set_Symmetrie_Editwerte(int) { JUV_NOT_YET_BUILT(); }
void Mirror_Querschnitt_Editwerte(int) { JUV_NOT_YET_BUILT(); }
void Change_Geometrie_Ansicht(int, int*) { JUV_NOT_YET_BUILT(); }

int Draw_Geometrie_Seite(int, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Check_Geometrie_Plattenbalken(int*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Check_Geometrie_DoppelT(int*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Check_Geometrie_Hohlkasten(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Check_Mitwirkende_Breiten(int, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

void Show_Mitwirkende_Breiten_DIN1075(int, int) { JUV_NOT_YET_BUILT(); }
void Show_Mitwirkende_Breiten_EC2(int, int) { JUV_NOT_YET_BUILT(); }

int Alloc_Arbeitsumriss(int) {
    JUV_NOT_YET_BUILT();
    return 1;
}

void Free_Arbeitsumriss(void) { JUV_NOT_YET_BUILT(); }
void Init_Bewehrung_Page(int, int, int, int, int) { JUV_NOT_YET_BUILT(); }
void Draw_Bewehrung_Page(int, int) { JUV_NOT_YET_BUILT(); }

int Show_Bewehrungslage_Info(int, double, double, BewehrungsKopf*, int, int, int, int, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Edit_Bewehrung_Vorgabe(int, BewehrungsKopf*, int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

void Draw_Querschnittswerte_Seite(int, int) { JUV_NOT_YET_BUILT(); }

int Check_Torsionswerte(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}

void Recalc_Torsion_Edit(int, int) { JUV_NOT_YET_BUILT(); }

int Edit_Stegkoordinaten(int, const double*, const double*, int, double*, double*, int*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Check_Querschnitt_Daten(int) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Preview_BrueckenQuerschnitt(int, BrueckenQuerschnitt) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Edit_Stab_Querschnitte(int, int32_t*, MaterialNachweisOptionen*, double*, double*, double*,
                           int32_t*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Create_Intermediate_Querschnitt(int32_t*, int, int, double, double, int) {
    JUV_NOT_YET_BUILT();
    return 1;
}
