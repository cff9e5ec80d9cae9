// The biaxial design case of the entry tests: a 30 x 50 cm rectangle with four corner groups at
// 5 cm axis distance (class 1, As,max 100 cm²), C30/37 and B500B by DIN 1045-1, maximum ratio 9 %.
#ifndef RECHTECK21_H
#define RECHTECK21_H

#include "stbnch/section/calc21_record.h"
#include "material/stbmat.h"

// Initialises the record and creates its material set (1 concrete, 64 steel entries); false when
// the set cannot be had.
inline bool Setup_Rechteck_21(Calc21Record* r)
{
    Init_Calc21_Record(r);
    if (Create_Material_Set(&r->Materialien, 1, 64) != 0) return false;
    r->Materialien.Normfamilie = 1;
    r->Materialien.Beton[0].Klassenindex = 9;  // C30/37
    r->Materialien.Stahl[0].Klassenindex = 4;  // B500B
    r->Querschnittstyp = Q21_RECHTECK;
    r->Hoehe = 50, r->Breite = 30;
    r->Achsabstand_Oben = r->Achsabstand_Unten = r->Achsabstand_YP = r->Achsabstand_YM = 5;
    r->Betonflaeche = 0.15;
    r->Hoechstbewehrung = 9.0;
    r->Hoechstbewehrung_Prozent = 1;
    r->Gruppen_Anzahl = 4;
    for (int i = 0; i < 4; ++i) {
        r->Gruppen[i].Klasse = 1;
        r->Gruppen[i].As_max = 100.0;
    }
    r->Schnittgroessen.Art = 1;
    return true;
}

#endif
