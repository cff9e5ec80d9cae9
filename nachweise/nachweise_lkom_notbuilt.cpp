#include "nachweise_lkom_notbuilt.h"

#include "juv_notbuilt.h"

void Edit_Lkom_Regeltabelle(const NachweisTyp*, LastkollektivKnoten*) { JUV_NOT_YET_BUILT(); }
void Edit_Lkom_Generierung(GenerierungsvorschriftKnoten*) { JUV_NOT_YET_BUILT(); }
void Show_Lkom_Uebersicht(void) { JUV_NOT_YET_BUILT(); }

int Print_Lkom_Tabelle(const NachweisKnoten*, const GenerierungsvorschriftKnoten*, FILE*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

void Show_Nachweis_Zustandspruefung(void) { JUV_NOT_YET_BUILT(); }
void Print_Kmod_Gruppen_DIN1052(FILE*, const ExtremierungsKnoten*) { JUV_NOT_YET_BUILT(); }
void Print_Kmod_Gruppen_EC5(FILE*, const ExtremierungsKnoten*) { JUV_NOT_YET_BUILT(); }
void Print_Holz_Durchbiegung_DIN1052(FILE*, const ExtremierungsKnoten*, int) { JUV_NOT_YET_BUILT(); }
void Print_Holz_Kriech_DIN1052(FILE*, const ExtremierungsKnoten*, int) { JUV_NOT_YET_BUILT(); }
void Print_Holz_Durchbiegung_EC5(FILE*, const ExtremierungsKnoten*, int, const int32_t*) { JUV_NOT_YET_BUILT(); }
