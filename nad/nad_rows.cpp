// Rows of the annex editors and listings in use by the current application, and the sheet
// "Darstellungsoptionen".
#include "nad/nad_rows.h"

#include <cstring>

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_app.h"
#include "itools/view_area.h"
#include "itools/view_click.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// The entry the registry optimises for, or null.
const NadAnwendung* Current_Entry(void) {
    Load_Application_Registry();
    const NadAnwendungsRegister& r = AnwendungsRegister;
    if (!r.optimieren || r.auswahl < 0 || r.auswahl >= r.anzahl) return nullptr;
    return &r.eintraege[r.auswahl];
}

int MitteX = -1, MitteY = -1;

}  // namespace

int Is_NAD_Row_Enabled(int n, int pos) {
    const NadAnwendung* e = Current_Entry();
    if (!e || n > 9 || n < 0 || !e->zeilenMaske[n]) return 1;
    const char* mask = e->zeilenMaske[n];
    if (pos < 0 || pos >= static_cast<int>(std::strlen(mask))) return 0;
    return mask[pos] != '0';
}

int Has_NAD_Row_Masks(void) {
    const NadAnwendung* e = Current_Entry();
    return e ? e->hatZeilenMasken : 1;
}

int Edit_NAD_Darstellungsoptionen(void) {
    Load_Application_Registry();
    NadAnwendungsRegister& r = AnwendungsRegister;
    if (MitteX < 0) {
        MitteX = NPIXEL_X / 2;
        MitteY = NPIXEL_Y / 2;
    }
    const int width = 320;
    int height = 18 * r.anzahl + 130;
    if (height >= NPIXEL_Y - 59) height = NPIXEL_Y;
    int x1 = MitteX - width / 2, y1 = MitteY - height / 2;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    if (r.anzahl == 0) r.optimieren = 0;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 20, 1);
    Set_Windows_Break_Button(9);
    const int e1 = Add_Escape_Area_to_PS(x1 + 10, y1 + 39, x1 + width - 30, y1 + height - 35, 1);
    Set_Escape_Area_to_MouseMoveEvent(e1);
    const int oben = Create_Scrollable_View_Area(x1 + 10, y1 + 39, x1 + width - 10,
                                                 y1 + height - 35, 0, 1);
    Add_Escape_Area_to_PS(x1 + 10, y1 + height - 29, x1 + width - 25, y1 + height - 5, 2);
    const int unten = Create_Scrollable_View_Area(x1 + 10, y1 + height - 28, x1 + width - 25,
                                                  y1 + height - 7, 0, 0);
    Set_View_Area_Frame(unten, 0);
    int optimieren = r.optimieren, auswahl = r.auswahl;
    const int black = BLACK_CI, grey = Nearest_RGB_Color(150, 150, 150);
    Add_View_Radio_Button(oben, 30, 20, "alle Regeln darstellen", 0x41003, black, 0, &optimieren,
                          nullptr);
    Add_View_Radio_Button(oben, 30, 38, "Darstellung optimieren für", 0x41003, black, 1,
                          &optimieren, nullptr);
    for (int i = 0; i < r.anzahl; ++i) {
        const NadAnwendung& e = r.eintraege[i];
        Add_View_Radio_Button(oben, 50, 58 + 18 * i, e.name, 0x11000, black, i, &auswahl,
                              &optimieren);
        char service[120];
        crt_snprintf(service, sizeof service, "(%s)", e.service ? e.service : "");
        Add_View_Text(oben, 120, 58 + 18 * i, service, 0x1000, grey, 0);
    }
    int gedrueckt = 0;
    const int hinten = Nearest_RGB_Color(255, 251, 240);
    Add_View_Text_Button(unten, 240, 1, 20, 20, "NAD\\Buttons.bmp", 435, hinten, 18, "abbrechen",
                         1, &gedrueckt, nullptr);
    Add_View_Text_Button(unten, 262, 1, 20, 21, "NAD\\Buttons.bmp", 458, hinten, 18, "ok", 2,
                         &gedrueckt, nullptr);
    Activate_Prop_Sheet();
    Update_Scrollable_View_Area(oben);
    Update_Scrollable_View_Area(unten);
    for (;;) {
        const int event = Edit_Prop_Sheet();
        if (event == 9) break;
        if (event == 1 && Handle_Scrollable_View_Area_Click(oben)) Update_Scrollable_View_Area(oben);
        if (event == 2) Handle_Scrollable_View_Area_Click(unten);
        if (gedrueckt) break;
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    MitteX = (x1 + x2) / 2 + dx;
    MitteY = (y1 + y2) / 2 + dy;
    Delete_Scrollable_View_Area(oben);
    Delete_Scrollable_View_Area(unten);
    Undefine_Prop_Sheet();
    // The radio buttons set the registry's flags, whichever way the sheet ends.
    r.optimieren = optimieren;
    r.auswahl = auswahl;
    if (gedrueckt != 2) return 0;
    if (r.optimieren && r.auswahl >= 0 && r.auswahl < r.anzahl) {
        r.teilMaske = r.eintraege[r.auswahl].teilMaske;
        r.nummer = r.eintraege[r.auswahl].nummer;
    } else {
        r.teilMaske = NAD_ALLE_TEILE;
        r.nummer = 0;
    }
    r.alleZeilen = !r.optimieren;
    return 1;
}
