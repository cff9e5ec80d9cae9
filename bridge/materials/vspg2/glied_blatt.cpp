// The selection sheet "Spannverfahren": lists of makers, procedures and ducts, the properties of
// the chosen procedure and duct, the duct layer and the start of the maker's tool.
#include <cstring>
#include <string>

#include "bridge/materials/vspg2/glied.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Runs a modal property sheet in which the user picks a tendon maker, one of its procedures, one
// of that procedure's ducts and a duct layer. The choice is held as three indices into the global
// Spannverfahrensdaten, and the lookup helpers turn them into pointers that are null when an index
// is out of range. A change higher up refills the lists below it, corrects the indices and redraws
// the property view, so lists come first and properties second. The caller's selection is written
// only on OK. A second entry point draws the names stored in a selection.
enum {
    EV_HERSTELLER = 1,
    EV_VERFAHREN = 2,
    EV_HUELLROHR = 3,
    EV_BEARBEITEN = 4,
    EV_LAGE = 5,
    EV_OK = 11,
    EV_ABBRUCH = 12,
    BLATT_BREITE = 468,
    BLATT_HOEHE = 370
};

const int kText = 0x1000, kKopf = 0x11000, kIndex = 0x1002;

// Gives the list colour for an entry class. Class 1 passes its blue to pxSCR under index 8 and
// returns that index, while classes 2 and 3 take the nearest existing colour. Any other class is
// black.
int Klassen_Farbe(int klasse) {
    switch (klasse) {
        case 1: pxSCR(8, 0, 0, 255); return 8;
        case 2: return Nearest_Color_Index(239, 0, 0);
        case 3: return Nearest_Color_Index(128, 224, 128);
        default: return BLACK_CI;
    }
}

// The result points into the global database, which Start_Fendrel's caller reads again while the
// sheet is open. Callers therefore keep indices between events and look the pointer up afresh for
// each fill or display.
const Spannverfahrenshersteller* Hersteller(int i) {
    const SpannverfahrenDatenbank& db = Spannverfahrensdaten;
    return i >= 0 && i < db.anzahl ? &db.hersteller[i] : nullptr;
}

// Builds on Hersteller, so a bad maker index gives null here without a check of its own.
const Spannverfahren* Verfahren(int h, int v) {
    const Spannverfahrenshersteller* m = Hersteller(h);
    return m && v >= 0 && v < m->anzahl ? &m->verfahren[v] : nullptr;
}

// The duct count comes from the procedure's integer SV_HUELLROHRE. Null means that some index of
// the three is out of range, which callers treat as "no duct".
const Huellrohr* Rohr(int h, int v, int r) {
    const Spannverfahren* s = Verfahren(h, v);
    return s && r >= 0 && r < s->ganzzahlen[SV_HUELLROHRE] ? &s->huellrohre[r] : nullptr;
}

struct Listen {
    int hersteller, verfahren, huellrohr;
};

// Refills the three lists for the working indices; an index beyond its list becomes 0.
void Fill_Spannverfahren_Lists(const Listen& l, int* h, int* v, int* r) {
    const SpannverfahrenDatenbank& db = Spannverfahrensdaten;
    Truncate_Stringlist_of_PS(l.hersteller, 0, db.anzahl);
    for (int i = 0; i < db.anzahl; ++i)
        Fill_Stringlist_of_PS(l.hersteller, Klassen_Farbe(db.hersteller[i].klasse),
                              db.hersteller[i].name);
    // Each index is corrected before the next list is looked up through it, so the order maker,
    // procedure, duct must stay. Negative values are not changed here; they simply find no entry.
    if (*h >= db.anzahl) *h = 0;
    Change_Activity_PS(l.hersteller, 1);

    Truncate_Stringlist_of_PS(l.verfahren, 0, 0);
    Truncate_Stringlist_of_PS(l.huellrohr, 0, 0);
    const Spannverfahrenshersteller* m = Hersteller(*h);
    const int nv = m ? m->anzahl : 0;
    Resize_Stringlist_of_PS(l.verfahren, nv);
    for (int i = 0; i < nv; ++i)
        Fill_Stringlist_of_PS(l.verfahren, Klassen_Farbe(m->verfahren[i].klasse),
                              m->verfahren[i].name);
    // Example: with v = 9 left over from a maker of 12 procedures, a change to a maker of 4 gives
    // 9 >= 4 and v becomes 0. With no procedures at all v is also 0, and Verfahren then returns
    // null.
    if (*v >= nv) *v = 0;
    Change_Activity_PS(l.verfahren, nv > 0 ? 1 : -1);

    const Spannverfahren* s = Verfahren(*h, *v);
    // Without a procedure the count is 0, so the duct list is resized to nothing and gets the
    // state -1 below.
    const int nr = s ? s->ganzzahlen[SV_HUELLROHRE] : 0;
    Resize_Stringlist_of_PS(l.huellrohr, nr);
    for (int i = 0; i < nr; ++i)
        Fill_Stringlist_of_PS(l.huellrohr, Klassen_Farbe(s->huellrohre[i].klasse),
                              s->huellrohre[i].name);
    if (*r >= nr) *r = 0;
    Change_Activity_PS(l.huellrohr, nr > 0 ? 1 : -1);
}

// ---- Properties --------------------------------------------------------------------------------

struct Ansicht {
    int area;
    // Height of the line written last, not of the next one. Kopf and Zeile advance it before they
    // draw, so additions to the same line can use it afterwards.
    int y;
    int kopfFarbe;
};

void Kopf(Ansicht* a, const char* text) {
    a->y += 18;
    Add_View_Text(a->area, 15, a->y, text, kKopf, a->kopfFarbe, 0);
}

// An empty value draws the label alone, which is how approvals, types and axis titles are listed.
void Zeile(Ansicht* a, const char* label, const std::string& wert) {
    a->y += 14;
    Add_View_Text(a->area, 25, a->y, label, kText, BLACK_CI, 0);
    if (!wert.empty()) Add_View_Text(a->area, 135, a->y, wert.c_str(), kText, BLACK_CI, 0);
}

// A subscript after `after` characters of the label of the line just written.
void Index(Ansicht* a, int after, const char* index) {
    // Counts 5 pixels per character from the label's left edge 25. After one character the
    // subscript stands at x = 30, 4 below the line. It relies on a->y and so has to follow its
    // Zeile call directly.
    Add_View_Text(a->area, 25 + after * 5, a->y + 4, index, kIndex, BLACK_CI, 0);
}

std::string Format(const char* fmt, double v) {
    char buf[64];
    crt_snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// Codes count from 1, so code 1 gives texts[0]. Code 0 and codes above count give the fallback
// text instead of reading outside the array.
const char* Text_Of(int code, const char* const* texts, int count, const char* other) {
    return code >= 1 && code <= count ? texts[code - 1] : other;
}

// Rebuilds the whole view from the three indices. Without a procedure the area is only cleared and
// updated; without a duct the part for the procedure still appears.
void Show_Spannverfahren_Properties(int area, int h, int v, int r) {
    Clear_Scrollable_View_Area(area);
    const Spannverfahren* s = Verfahren(h, v);
    if (s) {
        Ansicht a{area, 23, Nearest_Color_Index(0, 127, 207)};
        Add_View_Text(area, 15, a.y, "Spanngliedtyp", kKopf, a.kopfFarbe, 0);
        Add_View_Text(area, 105, a.y, s->name, kKopf, a.kopfFarbe, 0);
        Add_View_Line(area, 15, 28, 240, 28, a.kopfFarbe);
        a.y = 28;
        Kopf(&a, "Zulassung nach");
        const char* const zulassungen[5] = {"DIN 4227", "DIN Fachbericht 102", "DIN 1045-1",
                                            "ETAG 013", "DIN EN 1992"};
        // The first five integers of a procedure are its approval flags, in the order of these
        // texts. Only those that are not zero get a line.
        for (int i = 0; i < 5; ++i)
            if (s->ganzzahlen[i]) Zeile(&a, zulassungen[i], "");
        Kopf(&a, "Spanngliedtyp");
        const char* const typen[5] = {"7-drähtige Einzellitzen", "3-drähtige Einzellitzen",
                                      "gerippte Drähte", "glatte Drähte", "gerippte Stäbe"};
        Zeile(&a, Text_Of(s->ganzzahlen[SV_SPANNGLIEDTYP], typen, 5, "unbekannt"), "");
        if (s->ganzzahlen[SV_BUENDEL]) Zeile(&a, "  - Bündelspannglied", "");
        const char* const verbund[4] = {"sofortiger Verbund", "nachträglicher Verbund",
                                        "ohne Verbund", "externes Spannglied"};
        const int bond = s->ganzzahlen[SV_VERBUND];
        Zeile(&a, Text_Of(bond, verbund, 4, "unbekannt"), "");
        Kopf(&a, "Spannstahlparameter");
        const double* w = s->werte;
        Zeile(&a, "E-Modul", Format("%.0f MN/m²", w[2]));
        // The blanks inside the label leave room for the subscript that Index draws into it, so
        // changing the label's spacing means changing the offset too.
        Zeile(&a, "f      /╗s", Format("%.1f MN/m²", w[3]));
        Index(&a, 1, "po,1k");
        Zeile(&a, "f   /╗z", Format("%.1f MN/m²", w[4]));
        Index(&a, 1, "pk");
        Zeile(&a, "zul V(DIN 4227)", Format("%.4f MN", w[0]));
        Zeile(&a, "zul V(FB)", Format("%.4f MN", w[1]));
        // Fatigue strength at 10^6 and 10^8 cycles.
        Zeile(&a, "\xA3\xE5     N=10", Format("%.2f MN/m²", bond == 1 ? 185.0 : 120.0));
        Index(&a, 2, "Rsk");
        // The exponent is drawn separately at x = 25 + 65 = 90, 4 above the line. It uses the y of
        // the line just written and must precede the next Zeile.
        Add_View_Text(area, 25 + 13 * 5, a.y - 4, "6", kIndex, BLACK_CI, 0);
        // Both strengths are fixed numbers chosen by the bond code and do not come from the
        // database: 185 and 110 for code 1, 120 and 71.3 for every other code, unknown ones
        // included.
        Zeile(&a, "\xA3\xE5     N=10", Format("%.2f MN/m²", bond == 1 ? 110.0 : 71.3));
        Index(&a, 2, "Rsk");
        Add_View_Text(area, 25 + 13 * 5, a.y - 4, "8", kIndex, BLACK_CI, 0);
        Zeile(&a, "î Einzeldraht", Format("%.3f mm", w[7]));
        Zeile(&a, "Querschnitt", Format("%.3f cm²", w[5]));

        const Huellrohr* rohr = Rohr(h, v, r);
        if (rohr) {
            a.y += 22;
            Add_View_Text(area, 15, a.y, "Hüllrohr", kKopf, a.kopfFarbe, 0);
            Add_View_Text(area, 105, a.y, rohr->name, kKopf, a.kopfFarbe, 0);
            Add_View_Line(area, 15, a.y + 5, 240, a.y + 5, a.kopfFarbe);
            // Brings y down to the separator line, as at the top of the view, so that the next
            // heading has the same distance of 18 from it.
            a.y += 5;
            Kopf(&a, "Hüllrohrtyp");
            const char* const rohrtypen[2] = {"Standard,", "Kopplung,"};
            const char* const formen[3] = {"Kreis", "Oval", "Rechteck"};
            // The type texts end in a comma because the shape is drawn behind them on the same
            // line at x = 85.
            Zeile(&a, Text_Of(rohr->typ, rohrtypen, 2, "unbekannt,"), "");
            Add_View_Text(area, 85, a.y, Text_Of(rohr->form, formen, 3, "unbekannt"), kText,
                          BLACK_CI, 0);
            Kopf(&a, "Hüllrohrparameter");
            // This order differs from BibliothekHuellrohr::werte, where both eccentricities come
            // first. Here 0 and 1 are deviation and area, 2 to 5 belong to the weak axis and 6 to
            // 9 to the strong axis.
            const double* d = rohr->werte;
            Zeile(&a, "ungew. Umlenkw.", Format("%.2f °/m", d[0]));
            Zeile(&a, "Fläche", Format("%.2f cm²", d[1]));
            // A circle has the same values about both axes, so only entries 2 to 5 are shown.
            // Every other shape code takes the branch with two axes.
            if (rohr->form == 1) {
                Zeile(&a, "î(außen)", Format("%.2f cm", d[3]));
                Zeile(&a, "Exzentrizität", Format("%.3f cm", d[2]));
                Zeile(&a, "min Radius", Format("%.2f m", d[4]));
                Zeile(&a, "Reibung ã", Format("%.3f", d[5]));
            } else {
                Zeile(&a, "schwache Achse:", "");
                Zeile(&a, "Breite", Format("%.2f cm", d[3]));
                Zeile(&a, "Exzentrizität", Format("%.3f cm", d[2]));
                Zeile(&a, "min Radius", Format("%.2f m", d[4]));
                Zeile(&a, "Reibung ã", Format("%.3f", d[5]));
                Zeile(&a, "starke Achse:", "");
                Zeile(&a, "Höhe", Format("%.2f cm", d[7]));
                Zeile(&a, "Exzentrizität", Format("%.3f cm", d[6]));
                Zeile(&a, "min Radius", Format("%.2f m", d[8]));
                Zeile(&a, "Reibung ã", Format("%.3f", d[9]));
            }
        }
    }
    Update_Scrollable_View_Area(area);
}

// The layer matters only for an oval or rectangular duct.
void Set_Lage_Activity(const int lage[2], int h, int v, int r) {
    const Huellrohr* rohr = Rohr(h, v, r);
    // A missing duct counts like a circle. Only the buttons change state; the chosen layer keeps
    // its value, so it is still there when the user returns to an oval duct.
    const int state = rohr && rohr->form >= 2 ? 1 : -1;
    Change_Activity_PS(lage[0], state);
    Change_Activity_PS(lage[1], state);
}

// The maker's tool in the program directory, its name found ignoring case; a message when it
// is missing.
void Start_Fendrel(void) {
    const char* exec = JUVGetEnv("EXEC");
    char pfad[1024];
    if (!exec || !*exec || !crt_find_nocase(exec, "FENDREL.EXE", pfad, sizeof pfad)) {
        PrintMessage("Das Programm FENDREL.EXE wurde nicht gefunden!");
        return;
    }
    const char* const argv[] = {pfad, nullptr};
    // Waiting matters: the caller reads the database again right after this returns and would
    // otherwise miss what the tool saves.
    JUVSpawnv(JUV_SPAWN_WAIT, pfad, argv);
}

// The sheet's centre is remembered between calls. The first call sets it to the middle of the
// screen, later ones start from where the sheet was left.
bool zentriert = false;
int zentrumX = 0, zentrumY = 0;

}  // namespace

void Edit_Spannverfahren_Selection(SpannverfahrenAuswahl* selection) {
    if (!zentriert) {
        zentrumX = NPIXEL_X / 2;
        zentrumY = NPIXEL_Y / 2;
        zentriert = true;
    }
    int x1 = zentrumX - BLATT_BREITE / 2, y1 = zentrumY - BLATT_HOEHE / 2;
    int x2 = x1 + BLATT_BREITE, y2 = y1 + BLATT_HOEHE;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const int gepuffert = pxBuff(1);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "Spannverfahren", 0, 0);
    // The corner is taken after Check_Prop_Sheet_Frames, which gets the frame by address and may
    // move it. All positions below are relative to this corner.
    const int x0 = x1, y0 = y1;
    Draw_Funny_Text_to_PS(x0 + 18, y0 + 62, "Hersteller", kText, 0);
    Draw_Funny_Text_to_PS(x0 + 185, y0 + 62, "Eigenschaften", kText, 0);
    Draw_Funny_Text_to_PS(x0 + 18, y0 + 113, "Typ", kText, 0);
    Draw_Funny_Text_to_PS(x0 + 18, y0 + 164, "Hüllrohr", kText, 0);
    Draw_Funny_Text_to_PS(x0 + 81, y0 + 219, "Lage", kText, 0);
    Draw_Funny_Text_to_PS(x0 + 23, y0 + 289, "Spannverfahren", kText, 0);
    Draw_Funny_Text_to_PS(x0 + 52, y0 + 305, "bearbeiten", kText, 0);
    Draw_Funny_Line_to_PS(x0 + 20, y0 + 265, x0 + 169, y0 + 265, BLACK_CI);

    // Working copies, so that leaving with cancel keeps the caller's selection unchanged. The
    // controls get their addresses and store the user's choice there, so these variables must
    // outlive the sheet.
    int h = selection->herstellerIndex, v = selection->verfahrenIndex,
        r = selection->huellrohrIndex, lage = selection->lage;
    Listen l;
    l.hersteller = Add_Stringlist_to_PS(x0 + 10, y0 + 69, EV_HERSTELLER, 30, 8, &h);
    l.verfahren = Add_Stringlist_to_PS(x0 + 10, y0 + 120, EV_VERFAHREN, 30, 8, &v);
    l.huellrohr = Add_Stringlist_to_PS(x0 + 10, y0 + 171, EV_HUELLROHR, 30, 8, &r);
    Add_SingleStep_to_Stringlist(l.hersteller);
    Add_SingleStep_to_Stringlist(l.verfahren);
    Add_SingleStep_to_Stringlist(l.huellrohr);
    // Both buttons share one variable and one event; choosing the first stores 1 in lage, the
    // second 2.
    const int lageKnoepfe[2] = {
        Add_Alternativ_Button_to_PS(x0 + 119, y0 + 204, RADIO_BUTTON_LAYOUT, EV_LAGE, 1, &lage),
        Add_Alternativ_Button_to_PS(x0 + 147, y0 + 204, RADIO_BUTTON_LAYOUT, EV_LAGE, 2, &lage)};
    const int bearbeiten = Add_Single_Button_to_PS(x0 + 117, y0 + 272, 0, EV_BEARBEITEN, "...",
                                                   nullptr, 0);
    Set_Comment_to_Button_PS(bearbeiten, "Spanngliedverfahren\nbearbeiten");
    const int area = Create_Scrollable_View_Area(x0 + 185, y0 + 69, x0 + 452, y0 + 316, 0, 1);
    Add_Cancel_Button_to_PS(x0 + 17, y0 + 342, EV_ABBRUCH);
    Add_Help_to_PS(x0 + 222, y0 + 342, 0, 0, 0, "#EDIT_SPANNGLIED");
    Add_OK_Button_to_PS(x0 + 427, y0 + 342, EV_OK);
    Activate_Prop_Sheet();
    pxDrawTransparentDIB("vspg0007.bmp", x0 + 54, y0 + 201, x0 + 179, y0 + 309, 0, 0, 192, 192,
                         192);
    msStCu(x0 + 25, y0 + 350);

    // The indices handed in may no longer fit the database, so the lists are filled and the
    // indices corrected before anything is shown for them.
    Fill_Spannverfahren_Lists(l, &h, &v, &r);
    Show_Spannverfahren_Properties(area, h, v, r);
    Set_Lage_Activity(lageKnoepfe, h, v, r);

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == EV_OK || code == EV_ABBRUCH) {
            Delete_Scrollable_View_Area(area);
            int dx = 0, dy = 0;
            // The displacement belongs to the open sheet and is fetched before the sheet is
            // undefined. It is added after cancel as well: a sheet centred at 640 and dragged 50
            // to the right opens at 690 next time.
            Prop_Sheet_Displacement(&dx, &dy);
            Undefine_Prop_Sheet();
            zentrumX += dx;
            zentrumY += dy;
            if (code == EV_OK) {
                selection->herstellerIndex = h;
                selection->verfahrenIndex = v;
                selection->huellrohrIndex = r;
                selection->lage = lage;
                // This call receives nothing but the selection, so the new indices must be stored
                // in it first.
                Fill_Spannverfahren_Selection(selection);
            }
            break;
        }
        if (code == EV_BEARBEITEN) {
            Start_Fendrel();
            // The entries may have changed in number and order, while h, v and r keep their
            // positions. The refill below brings them back into range.
            Read_Spannverfahren_Database();
        }
        // A new duct alters no list and needs only the properties and the layer buttons. A layer
        // event needs neither, since its value is already in lage.
        if (code == EV_BEARBEITEN || code == EV_HERSTELLER || code == EV_VERFAHREN)
            Fill_Spannverfahren_Lists(l, &h, &v, &r);
        if (code == EV_BEARBEITEN || code == EV_HERSTELLER || code == EV_VERFAHREN ||
            code == EV_HUELLROHR) {
            Show_Spannverfahren_Properties(area, h, v, r);
            Set_Lage_Activity(lageKnoepfe, h, v, r);
        }
    }
    // Hands back the value that pxBuff returned at the start, on both ways out of the sheet.
    pxBuff(gepuffert);
}

void Draw_Spannverfahren_Names(int x, int y, const SpannverfahrenAuswahl* a) {
    pxFgc(MENUE_CI);
    // The field is cleared before the check, so old names disappear even when the indices no
    // longer lead to a duct. The names themselves come from the selection, not from the database.
    pxRect(x - 2, y - 10, x + 195, y + 30);
    if (!Rohr(a->herstellerIndex, a->verfahrenIndex, a->huellrohrIndex)) return;
    pxFgc(BLACK_CI);
    pxText(x, y, a->herstellerName, -1);
    pxText(x, y + 14, a->verfahrenName, -1);
    pxText(x, y + 28, a->huellrohrName, -1);
}
