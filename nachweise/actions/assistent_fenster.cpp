// Window of the load-structure assistant: step 1 picks a listed scheme, step 2 shows its answer
// page; on "fertig" the scheme is generated and the actions editor's tree is rebuilt.
#include <vector>

#include "nachweise/actions/assistent.h"
#include "nachweise/actions/einwirk_baum.h"
#include "itools/view_area.h"
#include "itools/view_click.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Leads the user through two property sheets and then generates the chosen load structure.
// Run_Lastassistent collects the listed schemes and alternates between the two steps until one is
// cancelled or the second is finished; only then does it call the generator and rebuild the tree.
// The steps share AssistentSchemaTabelle: the first stores the chosen slot in gewaehlt, and the
// second takes its page function from there. Both sheets get their frame from this function, which
// reads a centre of 0, 0 as not yet set and replaces it by the middle of the screen.
void Fenster(int* x1, int* y1, int* x2, int* y2)
{
    AssistentSchemaTabelleSatz& t = AssistentSchemaTabelle;
    if (t.mitteX == 0 && t.mitteY == 0) {
        t.mitteX = NPIXEL_X / 2;
        t.mitteY = NPIXEL_Y / 2;
    }
    *x1 = t.mitteX - 166;
    *y1 = t.mitteY - 210;
    *x2 = *x1 + 332;
    *y2 = *y1 + 421;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
}

// The code is what Edit_Prop_Sheet returns for this button, and the loops of both steps decide by
// it.
void Knopf(int x, int y, int code, const char* text, int colour)
{
    const int b = Add_Single_Button_to_PS(x, y, 0, code, text, nullptr, 0);
    Set_TextStyle_of_Button_PS(b, 1, 1, colour, GetJUVColor(-5));
}

void Beschreibung(int x1, int y1, int slot)
{
    pxFgc(MENUE_CI);
    // Wipes the text of the previous selection first. A slot without a description, or -1, thus
    // leaves the area blank.
    pxRect(x1 + 5, y1 + 210, x1 + 327, y1 + 310);
    pxFgc(BLACK_CI);
    static const char* const hochbau[] = {"Für Stahlbetonbauten oder gemischte Systeme",
                                          "mit Stahlbetonanteilen, die nach DIN 1055-100",
                                          "oder Eurocode überlagert werden müssen. Auch",
                                          "für Stahlbaukonstruktionen gemäß DIN 18800,",
                                          "die nach DIN 1055-100 überlagert werden sollen."};
    static const char* const stahlbau[] = {"Für Stahlkonstruktionen gemäß DIN 18800, die",
                                           "nach den Regeln der DIN 18800 überlagert wer-",
                                           "den sollen. Auch für Holzbauten und gemischte",
                                           "Systeme ohne Stahlbetontragglieder."};
    if (slot == 0)
        for (int i = 0; i < 5; ++i) pxText(x1 + 30, y1 + 230 + 15 * i, hochbau[i], -1);
    else if (slot == 2)
        for (int i = 0; i < 4; ++i) pxText(x1 + 30, y1 + 230 + 15 * i, stahlbau[i], -1);
}

// Step 1: 1 cancelled, 2 "weiter" with a chosen scheme.
int Schritt_1(const std::vector<int>& gelistet)
{
    AssistentSchemaTabelleSatz& t = AssistentSchemaTabelle;
    int x1, y1, x2, y2;
    Fenster(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Assistent zur Laststrukturierung", 10, 1);
    static const struct {
        int x, y;
        const char* text;
    } texte[] = {{45, 66, "Es sind zur Zeit weder Einwirkungen noch"},
                 {51, 82, "Lastfälle definiert. Dieser Assistent will"},
                 {45, 98, "Ihnen dabei helfen, aus wenigen Angaben"},
                 {51, 114, "eine Grundstruktur für die Belastung zu"},
                 {54, 130, "generieren. Diese Struktur kann später"},
                 {71, 146, "nach Belieben verändert werden."},
                 {55, 180, "Wählen Sie ein Lastschema"}};
    for (const auto& s : texte) Draw_Funny_Text_to_PS(x1 + s.x, y1 + s.y, s.text, 0x1000, 0);
    // The list keeps its selection in t.auswahl. That is a row of the list, not a slot.
    const int list = Add_Stringlist_to_PS(x1 + 45, y1 + 187, 3, 26, 5, &t.auswahl);
    Resize_Stringlist_of_PS(list, 10);
    // Filled in the order of gelistet, so that a row number can serve as an index into it.
    for (int slot : gelistet) Fill_Stringlist_of_PS(list, BLACK_CI, t.schema[slot].name);
    Knopf(x1 + 44, y1 + 371, 1, "abbrechen", Nearest_Color_Index(255, 0, 0));
    Knopf(x1 + 196, y1 + 371, 2, "weiter   ", GetJUVColor(-7));
    Set_Windows_Break_Button(1);
    Activate_Prop_Sheet();
    int code;
    for (;;) {
        const int sel = t.auswahl;
        // Runs on each pass, so the description follows the selection. A selection outside the
        // list is passed as -1.
        Beschreibung(x1, y1, sel >= 0 && sel < (int)gelistet.size() ? gelistet[(size_t)sel] : -1);
        code = Edit_Prop_Sheet();
        if (code == 1) break;
        // "weiter" needs a chosen scheme.
        if (code == 2 && t.auswahl >= 0 && t.auswahl < (int)gelistet.size()) break;
    }
    Undefine_Prop_Sheet();
    // Translates the row into a slot: if slots 0, 2 and 4 are listed, row 1 means slot 2. After a
    // cancel, gewaehlt keeps its old value.
    if (code == 2) t.gewaehlt = gelistet[(size_t)t.auswahl];
    return code;
}

// Step 2: 1 cancelled, 2 "fertig", 3 "zurück".
int Schritt_2(void)
{
    // Relies on gewaehlt, so step 1 must have ended with "weiter" before.
    AssistentSchema& s = AssistentSchemaTabelle.schema[AssistentSchemaTabelle.gewaehlt];
    int x1, y1, x2, y2;
    Fenster(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Assistent zur Laststrukturierung", 10, 1);
    // Clicks inside the page end Edit_Prop_Sheet with code 4, which the loop below passes on to
    // the view area.
    Add_Escape_Area_to_PS(x1 + 24, y1 + 53, x1 + 300, y1 + 363, 4);
    const int area = Create_Scrollable_View_Area(x1 + 24, y1 + 53, x1 + 320, y1 + 363, 0, 1);
    s.seite(area, 1);
    Knopf(x1 + 23, y1 + 378, 1, "abbrechen", Nearest_Color_Index(255, 0, 0));
    Knopf(x1 + 120, y1 + 378, 3, "zurück   ", Nearest_Color_Index(0, 131, 255));
    Knopf(x1 + 217, y1 + 378, 2, "fertig   ", GetJUVColor(-7));
    Set_Windows_Break_Button(1);
    Activate_Prop_Sheet();
    // The page function does not update the area on its first call, so it is done here, after the
    // sheet is active.
    Update_Scrollable_View_Area(area);
    int code;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 1 || code == 2 || code == 3) break;
        if (code == 4) {
            // The click has to be handled first, as it may change an answer. The page function
            // then compares the answers with its last layout and adds or removes rows if needed.
            Handle_Scrollable_View_Area_Click(area);
            s.seite(area, 0);
        }
    }
    Delete_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    return code;
}

}  // namespace

void Run_Lastassistent(void)
{
    // Prepares the slots before the listing below asks about them.
    for (int slot = 0; slot < 8; ++slot) Init_Assistent_Schema(slot);
    std::vector<int> gelistet;
    for (int slot = 0; slot < ASSISTENT_SCHEMATA; ++slot)
        if (Is_Assistent_Schema_Gelistet(slot)) gelistet.push_back(slot);
    if (gelistet.empty()) return;
    // "zurück" (3) falls through to another pass. The answers survive it because they are kept in
    // globals, not in the sheet.
    for (;;) {
        if (Schritt_1(gelistet) != 2) return;
        const int code = Schritt_2();
        if (code == 1) return;
        if (code == 2) break;
    }
    // Reached only through "fertig"; both ways of cancelling return before anything is generated.
    AssistentSchemaTabelle.schema[AssistentSchemaTabelle.gewaehlt].erzeuge();
    // Without an open tree there is nothing to refresh. The old items are removed before building,
    // otherwise they would stand beside the new ones.
    if (EinwirkBaum) {
        Remove_Einwirk_Baumelemente(0);
        Build_Einwirk_Baum(0);
        redrawTreeView(EinwirkBaum);
    }
}
