// Tree and pages of the proofs management window: the tree of all proofs with their
// extreme-value rules, load collectives and generation rules, the pages of the four object kinds,
// the description panel of a proof type and the small palette set-ups of the editor.
#ifndef NCHW_BAUM_H
#define NCHW_BAUM_H

#include <cstdint>

#include "nachweise/proof_editor/nchw_io.h"
#include "nachweise/proof_editor/nchw_records.h"
#include "platform/zelkgrft/zelkgrft.h"

// Kinds of the tree items.
enum { NBAUM_NACHWEIS = 0, NBAUM_EXTREMIERUNG = 1, NBAUM_LASTKOLLEKTIV = 2, NBAUM_GENERIERUNG = 3,
       NBAUM_WURZEL = 4 };
// Return code of the tree in the window (events above 50 belong to it).
enum { NACHWEIS_BAUM_CODE = 51 };

// The tree, and whether the window allows it (nothing is built otherwise).
extern TreeView* NachweisBaum;
extern int32_t NachweisBaumErlaubt;
// The editor's call arguments while the window runs (the type filter among them).
extern NachweisArgs NachweisEditorArgs;
// Remembered number of the generation rule last shown (-1 none); the proof, rule and collective
// numbers are GemerkterNachweis, GemerkteExtremierung, GemerktesLastkollektiv.
extern int32_t GemerkteGenerierungsvorschrift;

// Builds the tree from the proof list (recreate non-zero: a present tree is made anew) and
// selects the item of the remembered selection.
void Build_Nachweis_Tree(int recreate);
// Removes the items of all proofs and clears the records' item pointers; redraw non-zero: the
// tree is drawn again.
void Remove_Nachweis_Tree_Items(int redraw);
// Removes every item and deletes the tree.
void Delete_Nachweis_Tree(void);
int Nachweis_Tree_Event(TreeView* tree, TreeViewElement* element, int bits, int data);
// Selects the record's item (when it has one) and redraws the tree.
void Select_Nachweis_Tree_Item(void* item);

// Page controls, created once per window at the page origin (x, y) of the window, inactive.
void Layout_Nachweis_Seiten(int x, int y);
// Draw the page of the object and make it the shown one (the page shown before is closed).
void Show_Nachweis_Page(NachweisKnoten* proof);
void Show_Extremierung_Page(ExtremierungsKnoten* rule);
void Show_Lastkollektiv_Page(LastkollektivKnoten* collective);
void Show_Generierungsvorschrift_Page(GenerierungsvorschriftKnoten* rule);
// Closes whatever page is shown.
void Close_Nachweis_Seiten(void);
// The next (direction non-zero) or previous collective of the shown one, its item selected.
void Show_Nachbar_Lastkollektiv(int direction);
// The rule page drawn again when a rule is shown; 1 then, else 0.
int Redraw_Extremierung_Sheet(void);
// Numbers and names typed into the page fields (the window stores them).
struct NachweisSeitenWerte {
    double nummer;
    char name[NACHWEIS_NAME_LAENGE + 1];
    int32_t aktiviert;
    int32_t slotModus[NACHWEIS_OBJEKTSLOTS];  // chosen entries of the three slot lists
    int32_t faktormodus;                      // rule page radio: 1 standard, 2 user-defined
};
extern NachweisSeitenWerte NachweisSeitenFelder;
// Handles of the page controls the window reads or changes.
struct NachweisSeitenHandles {
    int32_t nNummer, nName, nAktiviert, nHilfe, nOptionen;
    int32_t nSlotListe[NACHWEIS_OBJEKTSLOTS], nSlotKnopf[NACHWEIS_OBJEKTSLOTS];
    int32_t eNummer, eName, eStandard, eBenutzer, eGenerieren;
    int32_t eTabelle, eSpalte[5];
    int32_t gNummer, gName, gAuflisten, gBearbeiten;
};
extern NachweisSeitenHandles NachweisSeitenKnoepfe;
// Rows of the rule page's table taken into the shown rule (an empty table: no rows).
void Read_Extremierung_Tabelle(void);

// The description panel of the type at that position among the types passing the filter (the
// first one beyond the end), drawn into the view area.
void Draw_NachweisTyp_Panel(int area, int position);
// Types offered by the window: all, or those the call arguments' filter admits.
int Nachweis_Typ_Zugelassen(const NachweisTyp* type);
// The help key of the proof windows (at most 49 characters).
void Set_Nachweis_Hilfe(const char* key);

// Palette set-ups, each looked up once; the sets answer their colour indices.
const int* Init_Nachweis_Baumfarben_1(void);  // black, grey, light green, none, white
const int* Init_Nachweis_Baumfarben_2(void);  // black, light grey, grey, blue, none, white
const int* Init_Nachweis_Baumfarben_3(void);  // black, light grey, grey, red, none, white
const int* Get_Nachweis_Baumfarben_3(void);
const int* Init_Nachweis_Baumfarben_4(void);  // black, olive, grey, red, none, yellow, white
const int* Init_Warning_Colors(void);         // black, yellow
const int* Init_Grey_Color(void);             // light grey
const int* Init_Blue_Colors(void);            // black, blue, white
const int* Init_Red_Colors(void);             // red, white

#endif
