// The list of the object selection window: the objects of the current kind as names in columns
// of 20, 16 pixels apart. Drawing it also selects: every entry whose box a dragged rectangle or a
// click touches changes its selected state and is drawn at once in the new state. Also the
// records of the lists, and what the proof editor takes of the object selection.
#ifndef NCHW_OBJEKTLISTE_H
#define NCHW_OBJEKTLISTE_H

#include <cstdint>

enum { NACHWEIS_OBJEKT_ARTEN = 9, NACHWEIS_OBJEKT_TEXT = 30 };

// One selectable object: number, ticked flag and its text "%d: %s" (at most 30 characters).
struct NachweisObjektEintrag {
    int32_t nummer;
    int32_t ausgewaehlt;
    char text[NACHWEIS_OBJEKT_TEXT + 1];
};

// The lists indexed by object kind (null and 0 for a kind without objects), the kind shown, the
// window's layout, remembered centre and scroll offset, and the palette indexes of the window.
struct NachweisObjektListenSatz {
    NachweisObjektEintrag* objekte[NACHWEIS_OBJEKT_ARTEN];
    int32_t anzahl[NACHWEIS_OBJEKT_ARTEN];
    int32_t kapazitaet[NACHWEIS_OBJEKT_ARTEN];
    int32_t breitesterText[NACHWEIS_OBJEKT_ARTEN];  // pixels, font 4096
    int32_t art;
    int32_t spaltenbreite;
    int32_t spalten;
    int32_t mitteX, mitteY;
    int32_t mitteGesetzt;
    int32_t scrollX;
    int32_t farbenGeholt;
    int32_t hintergrund, grau, hellgruen;
    const int* warnfarben;
    const int* graufarbe;
};

// The object selection of the bridge options, which registers it at start-up: its lists, the
// window in which a proof's selection of a kind is ticked (the list the proof keeps from then
// on), the re-application of a stored selection (the list released, the new one answered) and
// the membership test of a number in a kind. Unregistered there are no lists and no number is
// selectable; a proof keeps its selection as it is.
struct NachweisObjektDienste {
    NachweisObjektListenSatz* listen;
    int32_t* (*auswaehlen)(int kind, const char* title, int32_t* current);
    int32_t* (*anwenden)(int32_t* list, int kind);
    int (*waehlbar)(int number, int kind);
};
extern NachweisObjektDienste NachweisObjektAuswahl;

// Draws the entries with the list origin (x0, y0) and toggles every entry whose box meets the
// rectangle x1..x2, y1..y2 ((-1, -1, -1, -1) for plain drawing; a click passes its point twice).
void Draw_Objekt_Auswahl_List(int x0, int y0, int x1, int y1, int x2, int y2);
// Text position of entry i for the origin and the column width.
void Objekt_Auswahl_Position(int i, int x0, int y0, int column_width, int* x, int* y);

#endif
