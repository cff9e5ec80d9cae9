// Property pages of the actions editor's management window: the controls of the action,
// folder, load-case and imperfection pages (made once, hidden, when the window opens), showing
// and hiding them, and the two small dialogs for the group texts and the display options.
// Control activity: 1 active, -1 shown but inactive, 0 hidden.
#ifndef EINWIRK_SEITEN_H
#define EINWIRK_SEITEN_H

#include <cstddef>

#include "nachweise/actions/einwirk.h"

enum EinwirkSeite {
    SEITE_KEINE, SEITE_WURZEL, SEITE_OHNE_NACHWEIS, SEITE_EINWIRKUNG, SEITE_ORDNER,
    SEITE_LASTFALL, SEITE_IMPERFEKTION
};

enum { EINWIRK_LISTE_MAX = 16 };

// State of the management window while it runs (and the defaults when it does not).
struct EinwirkFensterSatz {
    int x, y;                // sheet's left and top edge
    int flags;               // flags of the call record
    int geschuetzt[3];       // protected ids of action, load case, imperfection (-1 none)
    int darstellungen[EINWIRK_LISTE_MAX], n_darstellungen;  // offered display codes
    int lastfalltypen[EINWIRK_LISTE_MAX], n_lastfalltypen;  // offered load-case types
    int ordnerarten[EINWIRK_LISTE_MAX], n_ordnerarten;      // offered folder kinds
    int seite;               // EinwirkSeite shown
    int loeschen_erlaubt;
    int offen;               // the window runs: pages and tree exist
};
extern EinwirkFensterSatz EinwirkFenster;

// Handles of the page controls and their bound values.
struct EinwirkSeitenSatz {
    // action page
    int e_nummer, e_name, e_kategorie[7], e_typ[11], e_kat_text[7], e_typ_text[11];
    int e_ermuedung, e_ermuedung_info, e_kled_auto, e_kled, e_kled_info;
    double nummer;
    char name[32];
    int kategorie, typ, ermuedung, kled_auto, kled;
    // folder page
    int o_name, o_einwirkung, o_oberordner, o_art, o_brueckentyp;
    int o_einwirkung_wahl, o_oberordner_wahl, o_art_wahl, o_brueckentyp_wahl;
    // load-case page
    int l_nummer, l_name, l_einwirkung, l_keine, l_ordner, l_typ, l_gruppe[10], l_gruppe_text[10];
    int l_einwirkung_wahl, l_keine_wert, l_ordner_wahl, l_typ_wahl, l_gruppe_wert;
    // imperfection page
    int i_nummer, i_name, i_typ[2], i_eigenform, i_ausmitte, i_kriechzahl, i_tabelle;
    int i_spalte_lastfall, i_spalte_faktor;
    int i_typ_wert;
    double eigenform, ausmitte, kriechzahl;
};
extern EinwirkSeitenSatz EinwirkSeiten;

// Controls of the action and load-case pages at offsets from (x, y).
void Add_Einwirkung_Seite(int x, int y);
void Add_Lastfall_Seite(int x, int y);
void Add_Ordner_Seite(int x, int y);
void Add_Imperfektion_Seite(int x, int y);
// The group labels and the category and type labels follow their texts.
void Refresh_Einwirkung_Labels(void);

void Show_Einwirkung_Seite(EinwirkungsKnoten* action);
void Show_Ordner_Seite(LastfallordnerKnoten* folder);
void Show_Lastfall_Seite(LastfallKnoten* load_case);
void Show_Imperfektion_Seite(ImperfektionsKnoten* imperfection);
void Hide_Einwirkung_Seite(void);
void Hide_Ordner_Seite(void);
void Hide_Lastfall_Seite(void);
void Hide_Imperfektion_Seite(void);
// Hides whichever page is shown (and its texts).
void Hide_Einwirk_Seiten(void);
// Draws an information text of a page (kept for hiding with the page).
void Draw_Seiten_Text(int x, int y, const char* text, int font, int state);

void Edit_AlternativGruppenTexte(void);
void Edit_Darstellungsoptionen(void);

// Text of a folder kind and of a load-case type in the lists ("?????" for others).
const char* Ordnerart_Listentext(int art);
const char* Lastfalltyp_Listentext(int typ);
// Copy of text without leading and trailing blanks, cut to size - 1 characters.
void Einwirk_Trim(const char* text, char* out, size_t size);
// The 27 bridge folder types.
extern const char* const BrueckenOrdnerTypen[27];
// The folder at a position of the load-case page's folder list (0: none).
LastfallordnerKnoten* Lastfall_Ordner_An(int position);
// Rectangle of a w x h sheet centred on the remembered centre (*mx < 0: the screen centre,
// which is remembered then), moved onto the screen.
void Einwirk_Blatt_Rahmen(int* mx, int* my, int w, int h, int* x1, int* y1, int* x2, int* y2);
// Position of a code in an offered list, -1 when absent.
int Index_In_Liste(const int* list, int n, int code);

#endif
