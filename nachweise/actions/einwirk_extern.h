// Embedding interface of the actions editor: set-up calls, lookups by id, number and position,
// selection lists and load cases of an embedding program. Kind 1 load cases, 2 imperfections.
#ifndef EINWIRK_EXTERN_H
#define EINWIRK_EXTERN_H

#include "nachweise/actions/einwirk.h"

const char* Get_AlternativGruppenText(int group);
// Returns 1, or 0 when the group is out of range.
int Set_AlternativGruppenText(int group, const char* text);
void Set_Lastfall_Import_Callback(void (*fct)(void));
// Called with a load case id; Update_Lastbilder stores the result in that load case.
void Set_Lastbilder_Callback(int (*fct)(int32_t id));
void Update_Lastbilder(void);
void Set_Einwirk_Darstellung(int norm, int imperfektionstypen);
void Set_Einwirk_Hilfethema(const char* text);
void Set_Anmerkungen_Erlaubt(int actions, int folders, int load_cases, int imperfections);
void Set_Ermuedung_Anzeigen(int flag);
void Set_KLED_Anzeigen(int flag);
void Set_Lastfall_Grenze(int limit, const char* program);
// These three setters return the previous id of their kind and leave the other two unchanged.
int Set_Aktuelle_Einwirkung_Id(int id);
int Set_Aktueller_Lastfall_Id(int id);
int Set_Aktuelle_Imperfektion_Id(int id);
int Get_Aktuelle_Einwirkung_Id(void);
int Get_Aktueller_Lastfall_Id(void);
int Get_Aktuelle_Imperfektion_Id(void);
EinwirkungsKnoten* Get_Nth_EinwirkungsKnoten(int n);
void Get_Einwirk_Anzahlen(int* actions, int* load_cases, int* imperfections);
int Count_Knoten(int kind);
// Positions count from 0; -1 means not found.
int Get_Index_By_Id(int kind, int id);
int Get_Id_By_Index(int kind, int index);
// 0 means not found; the first match counts when numbers repeat.
int Get_Id_By_Nummer(int kind, int nummer);
int Get_Nummer_By_Id(int kind, int id);
void* Get_Knoten_By_Id(int kind, int id);
void* Get_Lastfall_Zusatz(int id);
void* Get_Imperfektion_Zusatz(int id);
const char* Get_Einwirkung_Anmerkung(int id);
const char* Get_Lastfall_Anmerkung(int id);
const char* Get_Imperfektion_Anmerkung(int id);
int Get_Lastfall_Einwirkung_Id(int id);
int Get_Einwirkung_Daten(int id, int* nummer, int* kategorie, int* typ);
// Texts go into the caller's buffers: name 25, action name 25, type text 80 bytes.
void Get_Lastfall_Beschreibung(int id, int* nummer, char* name, int* typ, int* gruppe,
                               int* einwirkung_nummer, char* einwirkung_name, char* typ_text);
// The text lives in the node's label buffer: copy it if it must outlast the next label build or
// the node.
const char* Get_Lastfall_Etikett(int id, int* nummer, int* typ, int* gruppe);
const char* Get_Imperfektion_Etikett(int id, int* nummer, int* typ);
// Returns the number of nodes listed, without the "neu" entry.
int Fill_Nummern_Liste(int kind, int list, int activity, int with_new);
int Fill_Etiketten_Liste(int kind, int list, int activity);
// One row of the action selection list, with its text colour as a colour index.
struct EinwirkungsAuswahl {
    int farbe;
    EinwirkungsKnoten* einwirkung;  // null for "(keine Zuordnung)"
};
// The array belongs to the module and holds until the next call; null when it would be empty.
const EinwirkungsAuswahl* Build_Einwirkungs_Auswahl(int* count, int with_none);
int Get_Ordner_Laufnummer(const LastfallordnerKnoten* folder);
LastfallordnerKnoten* Find_Ordner_By_Laufnummer(int laufnummer);
int Add_Lastfall_Extern(int action_index, const char* name, int load_images);
// keep 1 clears the mark and keeps the load case; other values delete it.
void Remove_Lastfall_Extern(int id, int keep);
void Mark_Lastfall_Extern(int id);

#endif
