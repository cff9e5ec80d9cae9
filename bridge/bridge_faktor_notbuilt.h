// Object selection of the proofs editor (lists of the selectable proof objects per object kind
// and the selection of a proof's chosen objects): the records the proof side reads and the calls
// it makes. The calls report that it is not built yet.
#ifndef BRIDGE_FAKTOR_NOTBUILT_H
#define BRIDGE_FAKTOR_NOTBUILT_H

#include <cstdint>

enum { NACHWEIS_OBJEKT_ARTEN = 9, NACHWEIS_OBJEKT_TEXT = 30 };

// One selectable object: number, chosen flag and its text "%d: %s".
struct NachweisObjektEintrag {
    int32_t nummer;
    int32_t ausgewaehlt;
    char text[NACHWEIS_OBJEKT_TEXT + 1];
};

// Up to 9 lists indexed by object kind (null and 0 for a kind without objects), the kind shown,
// the column width and the palette indexes of the selection window.
struct NachweisObjektListenSatz {
    NachweisObjektEintrag* objekte[NACHWEIS_OBJEKT_ARTEN];
    int32_t anzahl[NACHWEIS_OBJEKT_ARTEN];
    int32_t art;
    int32_t spaltenbreite;
    int32_t hintergrund, grau, hellgruen;
};
extern NachweisObjektListenSatz NachweisObjektListen;

// Marks the objects of the kind named in the counted list (the count first, then the numbers),
// frees it and answers a new counted list of the chosen numbers, null when all or none are
// chosen. Not built: reports and answers the list unchanged.
int32_t* Apply_Object_Selection(int32_t* list, int kind);
// 1 when an object of the kind has that number. Not built: reports and answers 0.
int Is_Selectable_Object(int number, int kind);

// The window "Auswahl der %s" for the objects of one kind: the new counted list of the ticked
// objects. Not built: reports and answers the current list unchanged (as on cancel).
int32_t* Select_Nachweis_Objects(int kind, const char* title, int32_t* current);

#endif
