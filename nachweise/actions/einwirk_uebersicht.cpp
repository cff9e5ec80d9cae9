// Read-only overview window of all load cases with their groups and assigned actions.
#include "nachweise/actions/einwirk_uebersicht.h"

#include <algorithm>

#include "nachweise/actions/einwirk.h"
#include "nachweise/actions/einwirk_seiten.h"
#include "nachweise/actions/einwirk_typen.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_progress.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {
// Shows the load cases as a table in a window that is sized from their number and limited by the
// screen. The list is walked twice: the first pass writes numbers and names and measures the
// widest name, the second places group and action to the right of it. Both passes start at y 42
// and step by 17, which keeps the two halves of a row level. The window then waits until it is
// closed, and the view area is deleted before its sheet. The pair g_mx, g_my outlives the call and
// is handed to the frame routine by address.
int g_mx = -1, g_my = -1;
}

// Each row adds 17 pixels, so 10 load cases ask for a height of 275; beyond the screen limit the
// view area has to scroll. The width meets its fixed value without a jump: 699 at a screen width
// of 714, 700 from 715 on.
void Get_Lastfall_Uebersicht_Groesse(int n, int* width, int* height)
{
    *width = NPIXEL_X <= 714 ? NPIXEL_X - 15 : 700;
    *height = std::min(105 + 17 * n, NPIXEL_Y - 15);
}

void Show_Lastfall_Uebersicht(void)
{
    const EinwirkungsListenSatz& l = EinwirkungsListen;
    const int n = l.lastfallAnzahl;
    int w, h;
    Get_Lastfall_Uebersicht_Groesse(n, &w, &h);
    int x1, y1, x2, y2;
    Einwirk_Blatt_Rahmen(&g_mx, &g_my, w, h, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Übersicht über alle definierten Lastfälle", 10, 1);
    Set_Windows_Break_Button(1);
    const int area = Create_Scrollable_View_Area(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);
    Add_View_Text(area, 10, 22, "Lastfall", 0x11000, BLACK_CI, 0);
    Add_View_Line(area, 10, 28, 600, 28, BLACK_CI);
    Pop_RFont(4096);
    int breite = 0;
    int y = 42;
    for (LastfallKnoten* c = l.lastfallErster; c; c = c->nachfolger, y += 17) {
        char nr[16], name[32];
        crt_sprintf(nr, "%3d", c->nummer);
        Add_View_Text(area, 22, y, nr, 0x11000, BLACK_CI, 1);  // ends at x 22
        Einwirk_Trim(c->bezeichnung, name, sizeof name);
        Add_View_Text(area, 35, y, name, 0x1000, BLACK_CI, 0);
        breite = std::max(breite, Get_Text_Width(name));
    }
    // Names start at x 35, so the added 50 leaves 15 pixels between the widest name and the
    // vertical rule. A width of 100 puts the rule at 150.
    const int wx = n > 0 ? std::max(85, breite + 50) : 85;
    // Ends the rules 4 pixels below the last baseline, 25 + 17 * n. An empty list gets the length
    // of one row, 46.
    const int unten = n > 0 ? 29 + 17 * n : 46;
    Add_View_Text(area, wx - 22, 22, "Gruppe", 0x11000, BLACK_CI, 0);
    Add_View_Line(area, wx, 28, wx, unten, BLACK_CI);
    Add_View_Line(area, wx + 22, 12, wx + 22, unten, BLACK_CI);
    Add_View_Text(area, wx + 33, 22, "Einwirkungszuordnung", 0x11000, BLACK_CI, 0);
    static const char* const familien[5] = {"(DIN 1055-100)", "(Eurocode)", "(DIN 18800)",
                                            "(DIN 1045 '88)", "(DIN 1052 '88)"};
    // Family 5 has no entry in the table, so its heading stays without a suffix.
    if (l.darstellungsnorm >= 0 && l.darstellungsnorm <= 4)
        Add_View_Text(area, wx + 343, 22, familien[l.darstellungsnorm], 0x11000, BLACK_CI, 0);
    y = 42;
    const int rot = Nearest_Color_Index(200, 0, 0);
    for (LastfallKnoten* c = l.lastfallErster; c; c = c->nachfolger, y += 17) {
        // Type 1 belongs to no group and shows a dash; otherwise group 1 becomes A, group 3
        // becomes C.
        char gruppe[2] = {c->typ == 1 ? '-' : static_cast<char>('A' + c->gruppe - 1), 0};
        Add_View_Text(area, wx + 8, y, gruppe, 0x1000, BLACK_CI, 0);
        if (c->einwirkung) {
            char name[32], text[160];
            Einwirk_Trim(c->einwirkung->bezeichnung, name, sizeof name);
            // The type name lies in a shared static buffer, so it is formatted into text before
            // the next row asks for another.
            crt_snprintf(text, sizeof text, "%d: %s (%s)", c->einwirkung->nummer, name,
                         Get_Einwirkungstyp_Name(c->einwirkung->kategorie, c->einwirkung->typ));
            Add_View_Text(area, wx + 33, y, text, 0x1000, BLACK_CI, 0);
        } else {
            Add_View_Text(area, wx + 33, y,
                          "keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)", 0x1000,
                          rot, 0);
        }
    }
    Push_RFont();
    Activate_Prop_Sheet();
    Update_Scrollable_View_Area(area);
    while (Edit_Prop_Sheet() != 1) {
    }
    Delete_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
}
