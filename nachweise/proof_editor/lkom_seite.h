// Pages of the proofs management window: the load-collective page with its table, closing each
// page, the start page, and the in-place sorts of proofs, rules and collectives by number.
#ifndef LKOM_SEITE_H
#define LKOM_SEITE_H

#include <cstdint>

#include "nachweise/proof_editor/nchw_records.h"

// The controls of each page (proof, rule, collective, generation rule) that closing the page
// deactivates; the layout of a page registers them.
enum { SEITE_NACHWEIS = 0, SEITE_EXTREMIERUNG = 1, SEITE_LASTKOLLEKTIV = 2, SEITE_GENERIERUNG = 3,
       SEITEN = 4, SEITEN_ELEMENTE = 24 };
struct NachweisSeiteSatz {
    int32_t elemente[SEITEN_ELEMENTE];
    int32_t anzahl;
};
extern NachweisSeiteSatz NachweisSeiten[SEITEN];
void Add_Seiten_Element(int page, int handle);
// The window's page origin, set by the page layouts.
extern int32_t NachweisSeiteX, NachweisSeiteY;

// The collective page: its table and columns, the editing mode (0 not editable, 1 ψ and γ edited
// and the factor follows, 2 the factor edited and ψ follows, 3 the factor edited and γ follows).
struct LastkollektivSeiteSatz {
    int32_t tabelle;
    int32_t spalteNummer, spaltePsi, spalteGamma, spalteFaktor;
    int32_t nummerFeld, nameFeld;
    int32_t naechsterKnopf, vorigerKnopf;  // next and previous collective
    double nummer;
    char name[KIND_NAME_LAENGE + 1];
};
extern LastkollektivSeiteSatz LastkollektivSeite;
extern int32_t LastkollektivTabellenModus;

// Remembered numbers of the shown proof, rule and collective (-1 none) and the start-page flag.
extern int32_t GemerkterNachweis, GemerkteExtremierung, GemerktesLastkollektiv;
extern int32_t StartSeiteGezeigt;

void Layout_Lastkollektiv_Seite(int x, int y);
void Read_Lastkollektiv_Tabelle(void);
void Close_Nachweis_Seite(void);
void Close_Extremierung_Seite(void);
void Close_Lastkollektiv_Seite(void);
void Close_Generierung_Seite(void);
void Show_Start_Seite(void);
// Clears the start page's texts and picture.
void Close_Start_Seite(void);
void Redraw_Nachweis_Baum(void);

void Sort_Nachweise(void);
void Sort_Extremierungen(ExtremierungsKnoten** first, ExtremierungsKnoten** last);
void Sort_Lastkollektive(LastkollektivKnoten** first, LastkollektivKnoten** last);
void Sort_Generierungsvorschriften(GenerierungsvorschriftKnoten** first,
                                   GenerierungsvorschriftKnoten** last);

#endif
