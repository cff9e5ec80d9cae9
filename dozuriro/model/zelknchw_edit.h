// Exchange of the current action tree and proof list with the actions and proofs editors through
// the system file "KLEP.TMP", the module's settings of the proof component, and the two picture
// buttons of the main window that open the editors.
//
// Every exchange builds the work file's name from the component prefix (at most 260 characters;
// a longer name makes the exchange give 0 without touching the trees) and removes the file when
// it ends, also after a failure.
#ifndef ZELKNCHW_EDIT_H
#define ZELKNCHW_EDIT_H

#include <cstdint>
#include <cstdio>

#include "nachweise/actions/einwirk_io.h"
#include "nachweise/proof_editor/nchw_io.h"

struct Einwirkung;
struct Einwirkungsbaum;
struct Lastfall;
struct Nachweisliste;
struct Nachweis;
struct Extremierung;
struct Lastkollektiv;
struct LastkollektivGruppe;

// Proof-type filter of the proofs editor: 1 when the proof code may be offered and computed.
typedef int (*NachweisFilterFct)(int code);

// Settings of the proof component, filled once by the module set-up.
struct NachweisModulParameterSatz {
    int32_t einwirkModus;      // mode word of the actions editor
    int32_t einwirkTyp;        // structure type of "EINWIRK-2003"
    int32_t einwirkTypAlt;     // handed over instead of einwirkTyp with mode bit 0x20
    int32_t schalter;          // bit 2 snow flag; bits 3-5 extra buttons of the proofs window
    int32_t knoepfeGemeldet;   // 1 once the extra buttons were registered
    const char* defDateiName;  // proof-type definition file
    int32_t defDateiGemeldet;  // 1 once the file was handed to the proofs editor
    int32_t nachweisModus;     // mode word of the proofs editor
    NachweisFilterFct nachweisFilter;
};
extern NachweisModulParameterSatz NachweisModulParameter;

// Name of the system file of the exchange.
extern const char* const SystemTempDateiName;

// Mode bit of either selection: the external editor program instead of the editor windows.
enum { EDITOR_EXTERN = 0x1000 };

// Selection of the actions editor; the kind lists are offered to the editor.
struct EinwirkAuswahl {
    int32_t modus;
    int32_t typ;  // structure type
    Einwirkung* einwirkung;
    Lastfall* lastfall;
    int32_t lastfallArtAnzahl;
    int32_t lastfallArten[EINWIRK_ARGS_ARTEN];
    int32_t ordnerArtAnzahl;
    int32_t ordnerArten[EINWIRK_ARGS_ARTEN];
};

// Selection of the proofs editor: at most one of the four objects, together with its proof.
struct NachweisAuswahl {
    int32_t modus;
    Nachweis* nachweis;
    Extremierung* extremierung;
    Lastkollektiv* lastkollektiv;
    LastkollektivGruppe* gruppe;
    NachweisFilterFct filter;
};

// The selection the openers pass: mode einwirkModus | 0xA40, the structure type (einwirkTypAlt
// with mode bit 0x20), the given objects, kinds {1, 999, 2} and folder kinds {0, 999, 1, 2}.
void Init_EinwirkAuswahl(EinwirkAuswahl* selection, Einwirkung* action, Lastfall* load_case);
// Argument records built from a selection. Without mode bit 0x20 the category list holds the
// structure type alone; with it, the categories 0 to 4 whose bits the structure type has, and 5
// for bit 5. The proofs record takes its four values from AktuelleNachweisArgs (0 without one).
void Build_EinwirkArgs(const EinwirkAuswahl* selection, EinwirkArgs* args);
void Build_NachweisArgs(const NachweisAuswahl* selection, NachweisArgs* args);
// Finds the selection's action and load case again in the tree after an edit, by the numbers
// the selection had (-1: the numbers the editor left): that load case with its action; else that
// action with its first load case (none without load cases); else the first action that has load
// cases, with its first; else none.
void Reselect_EinwirkAuswahl(EinwirkAuswahl* selection, const Einwirkungsbaum* tree,
                             int32_t action_number, int32_t load_case_number,
                             const EinwirkArgs* args);

// Refreshes the current proof list through the proofs editor: 1 when the list was passed
// through and read back; 0 when the file cannot be made, a write fails or the list cannot be
// read back (the previous list then stays current). The editors' lists stay filled.
int Sync_Nachweise_With_Editor(void);
// Edits the current action tree in the actions editor (selection optional); re-selects the
// selection's action and load case and refreshes a current proof list. 1 when the edited tree
// was read back, 0 when the editor ended without acceptance or anything failed.
int Run_Einwirkungen_Editor(EinwirkAuswahl* selection);
// Edits the current proof list in the proofs editor (selection optional); the proof the editor
// left current becomes the selection's proof. 1 when the edited list was read back, else 0.
int Run_Nachweise_Editor(NachweisAuswahl* selection);

// Opens the actions editor from the main window (two list ids, -1 for none; current action and
// load case in/out; two list indices out): the editor run's result. Action and load case are
// handed back when the edit ends with both.
int Open_Einwirkungen_Editor(int list1, int list2, Einwirkung** action, Lastfall** load_case,
                             int* index1, int* index2);
// Opens the proofs editor on the proof or none: the editor run's result.
int Open_Nachweise_Editor(Nachweis* proof);
// Openers with no object, an action, a load case (with its action), or an object of a proof
// (with the proof).
int Open_Einwirkungen_Editor_Plain(void);
int Open_Einwirkungen_Editor_For_Einwirkung(Einwirkung* action);
int Open_Einwirkungen_Editor_For_Lastfall(Lastfall* load_case);
int Open_Nachweise_Editor_Plain(void);
int Open_Nachweise_Editor_For_Extremierung(Extremierung* ex);
int Open_Nachweise_Editor_For_Lastkollektiv(Lastkollektiv* lk);
int Open_Nachweise_Editor_For_Gruppe(LastkollektivGruppe* group);

// Both editors read the current trees (no refresh, nothing read back): 1, or 0 on a failure.
int Pass_Trees_To_Editors(void);
// Passes the given pair through the proofs editor (no refresh) and returns the proof list read
// back (null on failure); the given list, the current pair and the proof model's fallback
// handler factory are left as they were.
Nachweisliste* Rebuild_Nachweisliste(Nachweisliste* list, Einwirkungsbaum* tree);
// The editors' listings of the current action tree / of the proofs, written into fp: 1 when fp
// shows no error.
int Print_Einwirkungsbaum_Listing(FILE* fp);
int Print_Nachweisliste_Listing(FILE* fp);

// ---- Input file ---------------------------------------------------------------------------------

// Hands the definition file over, frees the current proof list and reads a new one in the text
// form against the current tree, then refreshes it: 1, or 0 with no current proof list.
int Read_Nachweisliste_Input(FILE* fp);
// As the reader, but the file's proofs are appended to a current list; a failed read keeps the
// list unchanged and gives 0.
int Append_Nachweisliste_Input(FILE* fp);
// 1 without a current proof list, else the text writer's result.
int Write_Nachweisliste_Input(FILE* fp);

// ---- Selection lists ----------------------------------------------------------------------------

// Flags of the list fillers.
enum {
    NW_LISTE_NUMMER = 0x2,            // the id (imperfections: their number)
    NW_LISTE_NAME = 0x4,              // the name ("%d: %s" with NW_LISTE_NUMMER)
    NW_LISTE_OHNE_IMPERFEKTION = 0x10000,
    NW_LISTE_OHNE_ANDERE = 0x20000
};
// Empties the sheet list and adds one entry per action slot of the tree (per load case of the
// action); the index of the current object's entry (0 when it is not listed; an empty slot
// matches when no current object is given).
int Fill_Einwirkungen_Liste(int list, const Einwirkungsbaum* tree, const Einwirkung* current,
                            int flags);
int Fill_Lastfaelle_Liste(int list, const Einwirkung* action, const Lastfall* current,
                          int flags);
// List position of an object under the filter flags (0 when not listed) and the object at a
// list position (null when there is none).
int Find_Einwirkung_Listenindex(const Einwirkungsbaum* tree, const Einwirkung* action,
                                int flags);
Einwirkung* Get_Einwirkung_Listeneintrag(const Einwirkungsbaum* tree, int index, int flags);
int Find_Lastfall_Listenindex(const Einwirkung* action, const Lastfall* load_case, int flags);
Lastfall* Get_Lastfall_Listeneintrag(const Einwirkung* action, int index, int flags);

// ---- Small operations ---------------------------------------------------------------------------

// 1 when both values are set; else asks whether to go on: -1 yes, 0 no.
int Ask_Unzulaessiger_Lastfall(int a, int b);
// The group's attribute (+ 101 for group type 1000); -1 without group.
int Get_Lastfall_Gruppenkennung(const Lastfall* load_case);
// 1 without proof-type filter, else its verdict; the second for the proof type of the proof's
// data record (0 without proof or record).
int Check_Nachweistyp(int code);
int Check_Nachweis_Typ_Of(const Nachweis* proof);
// The colour indexes of the two picture buttons' palettes (7 and 8 entries).
void Init_Einwirkungen_Button_Farben(int* colours);
void Init_Nachweise_Button_Farben(int* colours);

// Hands defDateiName to the proofs editor once per run: the hand-over's result, later 1.
int Init_Nachweis_DefFile(void);

// Picture buttons of the main window (x, y, width, height, sheet, button id): the button.
int Add_Einwirkungen_Button(int x, int y, int width, int height, int sheet, int id);
int Add_Nachweise_Button(int x, int y, int width, int height, int sheet, int id);

#endif
