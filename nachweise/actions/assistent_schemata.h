// The eight load schemes of the load-structure assistant: their answer sets (kept for the life
// of the module, never saved), answer pages laid out in a scrollable view area, and the
// generators that append a first load structure to the actions editor's lists.
#ifndef ASSISTENT_SCHEMATA_H
#define ASSISTENT_SCHEMATA_H

enum { ASSISTENT_SPUREN_MAX = 9 };

// Answers of a bridge scheme (slots 1, 3, 4, 5, 6, 7). positionen: per lane or track, by
// position kind in page order (road EC: tandem, LM3; road DIN: SLW; railway: UIC71, SW/0, SW/2).
struct BrueckenAntworten {
    double haupttraeger, lagerachsen, felder, spuren;
    double positionen[3][ASSISTENT_SPUREN_MAX];
    int g1, g2, g3, erddruck;
    int sofortiger_verbund, nachtraeglicher_verbund, ohne_verbund, extern_vorgespannt;
    int wahrscheinliche_senkung, moegliche_senkung, lagerwechsel, temperatur, wind, gehweg;
    double vorspannungslastfaelle, erdbebenlastfaelle, sonderlastfaelle;
};
// Indexed by slot; the non-bridge slots are unused.
extern BrueckenAntworten BrueckenSchemaAntworten[8];

// Answers of slot 0 "DIN 1055-100 / Eurocode".
struct HochbauAntworten {
    double staendig, nutzlast[3];
    double spuren30, anzahl30[ASSISTENT_SPUREN_MAX];
    int alternativ30[ASSISTENT_SPUREN_MAX];
    double spuren160, anzahl160[ASSISTENT_SPUREN_MAX];
    int alternativ160[ASSISTENT_SPUREN_MAX];
    double dach, schnee, wind;
    int dach_alternativ, schnee_alternativ, wind_alternativ;
    double temperatur, setzungen, sonstige, fluessigkeit;
    double zwang_temperatur, zwang_setzungen, zwang_sonstige;
    double vorspannung, sonderlasten, erdbeben, imperfektionen;
};
extern HochbauAntworten HochbauSchemaAntworten;

// Answers of slot 2 "Stahlbau nach DIN 18800".
struct StahlbauAntworten {
    double staendig, verkehr, kranbahnen, stellungen[ASSISTENT_SPUREN_MAX];
    double dach, schnee, wind;
    int dach_alternativ, schnee_alternativ, wind_alternativ;
    double temperatur, setzungen, sonderlasten, imperfektionen;
};
extern StahlbauAntworten StahlbauSchemaAntworten;

// Non-zero while the management window runs without new imperfections: the building pages
// then hide the imperfection row.
extern int AssistentOhneImperfektionen;

// Back to the answers of a new module run.
void Reset_Assistent_Antworten(void);

// Generators (slots 0 .. 7).
void Generate_Laststruktur_Hochbau(void);
void Generate_Laststruktur_Strassenbruecke_EC(void);
void Generate_Laststruktur_Stahlbau(void);
void Generate_Laststruktur_Eisenbahnbruecke_EC(void);
void Generate_Laststruktur_Strassenbruecke_DIN(void);
void Generate_Laststruktur_Gehwegbruecke_DIN(void);
void Generate_Laststruktur_Gehwegbruecke_EC(void);
void Generate_Laststruktur_Eisenbahnbruecke_DIN(void);

// Answer pages (area: the view area; first: 1 at the first layout, 0 after every event).
void Show_Assistent_Seite_Hochbau(int area, int first);
void Show_Assistent_Seite_Strassenbruecke_EC(int area, int first);
void Show_Assistent_Seite_Stahlbau(int area, int first);
void Show_Assistent_Seite_Eisenbahnbruecke_EC(int area, int first);
void Show_Assistent_Seite_Strassenbruecke_DIN(int area, int first);
void Show_Assistent_Seite_Gehwegbruecke_DIN(int area, int first);
void Show_Assistent_Seite_Gehwegbruecke_EC(int area, int first);
void Show_Assistent_Seite_Eisenbahnbruecke_DIN(int area, int first);

// ---- Shared by the generators --------------------------------------------------------------
// Items of a count c: ceil(c) for c > 0, else 0.
int Assistent_Anzahl(double c);
// Appends an action (id and number letzte_id + 1), a folder, a load case (id and number
// letzte_id + 1, typ 1 and gruppe 1 unless set after) with formatted names; null when the
// constructor could not allocate.
struct EinwirkungsKnoten* Gen_Einwirkung(const char* name, int kategorie, int typ);
struct LastfallordnerKnoten* Gen_Ordner(struct EinwirkungsKnoten* action,
                                        struct LastfallordnerKnoten* parent, int art,
                                        int brueckentyp, const char* fmt, ...);
struct LastfallKnoten* Gen_Lastfall(struct EinwirkungsKnoten* action,
                                    struct LastfallordnerKnoten* folder, const char* fmt, ...);

#endif
