// The properties view of the proof page, the options window "Nachweisoptionen" built from the
// type's option descriptors, and the slot lists and slot buttons of the page.
#include "nachweise/proof_editor/nchw_optionen.h"

#include <cstdlib>
#include <cstring>

#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/nchw_baum.h"
#include "nachweise/proof_editor/nchw_objektliste.h"
#include "juvlib/txt_readers.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Handle of the scrollable view area, -1 while there is none. The functions below test it before
// use, so showing, hiding or deleting without an area does nothing.
int g_area = -1;

// Pictures of a ticked and an empty box in the properties view.
const unsigned char kLeer[20] = {0xFF, 0xC0, 0x80, 0x40, 0x80, 0x40, 0x80, 0x40, 0x80, 0x40,
                                 0x80, 0x40, 0x80, 0x40, 0x80, 0x40, 0x80, 0x40, 0xFF, 0xC0};
const unsigned char kHaken[20] = {0xFF, 0xC0, 0x80, 0x40, 0xA1, 0x40, 0x92, 0x40, 0x8C, 0x40,
                                  0x8C, 0x40, 0x92, 0x40, 0xA1, 0x40, 0x80, 0x40, 0xFF, 0xC0};
// Kept at file scope because the view area is handed their addresses and its items outlast the
// call that adds them.
TreeViewImage g_an, g_aus;

void Bilder(void)
{
    g_aus.planes = g_an.planes = 1;
    g_aus.plane[0] = TreeViewPlane{-1, 10, 10, 2, kLeer};
    g_an.plane[0] = TreeViewPlane{-1, 10, 10, 2, kHaken};
}

bool Hat_Steuerung(const NachweisOption& o)
{
    return o.art == OPTION_SCHALTER || o.art == OPTION_AUSWAHL;
}

// The count is clamped to 0..NACHWEIS_OPTIONEN_MAX because it bounds loops over the arrays of that
// size in the options window; a null type counts as having no descriptors.
int Anzahl(const NachweisTyp* t)
{
    if (!t) return 0;
    return t->optionsanzahl < 0 ? 0 : t->optionsanzahl > NACHWEIS_OPTIONEN_MAX ? NACHWEIS_OPTIONEN_MAX
                                                                              : t->optionsanzahl;
}

// The descriptor a control depends on: its index, -1 without dependency or when no descriptor
// has that position.
int Abhaengig(const NachweisTyp* t, int i)
{
    const int pos = t->optionen[i].abhaengig_von;
    return pos <= 0 ? -1 : Find_Option_Position(t, pos);
}

// The value is a set of bits: 1 rare, 2 frequent, 4 quasi-permanent, 8 non-frequent. So 5 = 1 + 4
// reads as rare or quasi-permanent. A value without a case of its own is also overwritten with 7
// in the type, so this text lookup can change the type.
const char* Kombinationen(NachweisTyp* t)
{
    switch (t->kombinationsarten) {
    case 1: return "für seltene Kombinationen";
    case 2: return "für häufige Kombinationen";
    case 3: return "für seltene oder häufige Kombinationen";
    case 4: return "für quasiständige Kombinationen";
    case 5: return "für seltene oder quasiständige Kombinationen";
    case 6: return "für häufige oder quasiständige Kombinationen";
    case 8: return "für nicht-häufige Kombinationen";
    default: t->kombinationsarten = 7; return "für frei wählbare Kombinationen";
    }
}

const char* Regel(int rules)
{
    switch (rules) {
    case 1: return "Kombinationsregel: DIN1055-100";
    case 2: return "Kombinationsregel: Eurocode";
    case 4: return "Kombinationsregel: DIN 18800";
    case 8: return "Kombinationsregel: charakteristisch";
    case 16: return "Kombinationsregel: DIN 1072";
    case 32: return "Kombinationsregel: Brückenbau";
    default: return "Kombinationsregel: einstellbar";
    }
}

}  // namespace

int Find_Option_Position(const NachweisTyp* t, int position)
{
    for (int i = 0, n = Anzahl(t); i < n; ++i)
        if (t->optionen[i].position == position) return i;
    return -1;
}

// A radio group keeps its one value in the array entry of its first member. If descriptors 2, 3
// and 4 share a group, the answer is 2 for each of them; with no earlier member of the group, i
// itself is returned.
int First_Option_Of_Gruppe(const NachweisTyp* t, int i)
{
    for (int k = 0; k < i; ++k)
        if (t->optionen[k].art == OPTION_AUSWAHL && t->optionen[k].gruppe == t->optionen[i].gruppe) return k;
    return i;
}

void Start_Optionen_Aktivitaet(const NachweisTyp* t, const int32_t* values, int32_t* activity)
{
    for (int i = 0, n = Anzahl(t); i < n; ++i) {
        const int k = Abhaengig(t, i);
        activity[i] = k < 0 || values[k] != 0 ? 1 : -1;
    }
}

void Update_Optionen_Aktivitaet(const NachweisTyp* t, const int32_t* values, int32_t* activity)
{
    const int n = Anzahl(t);
    // Repeats until a pass changes nothing, because a dependency may point to a later descriptor.
    // Say 0 depends on 1 and 1 on 2, the value of 1 is set and that of 2 has just become 0: the
    // first pass disables 1 after 0 was already looked at, the second disables 0, the third
    // confirms.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < n; ++i) {
            const int k = Abhaengig(t, i);
            if (k < 0) continue;
            const int32_t a = values[k] != 0 && activity[k] == 1 ? 1 : -1;
            if (a != activity[i]) {
                activity[i] = a;
                changed = true;
            }
        }
    }
}

int Nachweis_Slot_Of(int i, int n)
{
    if (n < 0) n = 0;
    if (n > NACHWEIS_OBJEKTSLOTS) n = NACHWEIS_OBJEKTSLOTS;
    // Slots are aligned to the last lists of the page. With three lists and n = 2 the offset is 1:
    // list 0 gives -1, list 1 slot 0, list 2 slot 1.
    const int slot = i - (NACHWEIS_OBJEKTSLOTS - n);
    return i < 0 || i >= NACHWEIS_OBJEKTSLOTS || slot < 0 ? -1 : slot;
}

// ---- properties view ---------------------------------------------------------------------------

void Create_Nachweis_Eigenschaften(int x1, int y1, int x2, int y2)
{
    Delete_Nachweis_Eigenschaften();
    g_area = Create_Scrollable_View_Area(x1, y1, x2, y2, 0, 1);
    if (g_area >= 0) Set_Scrollable_View_Area_Activity(g_area, 0);
}

void Hide_Nachweis_Eigenschaften(void)
{
    if (g_area >= 0) Set_Scrollable_View_Area_Activity(g_area, 0);
}

void Delete_Nachweis_Eigenschaften(void)
{
    if (g_area >= 0) Delete_Scrollable_View_Area(g_area);
    g_area = -1;
}

int Nachweis_Eigenschaften_Area(void) { return g_area; }

void Show_Nachweis_Eigenschaften(void)
{
    NachweisKnoten* p = GezeigterNachweis;
    if (!p || !p->typ || g_area < 0) return;
    NachweisTyp* t = p->typ;
    const int area = g_area;
    Clear_Scrollable_View_Area(area);
    Bilder();
    const int gruen = Nearest_Color_Index(50, 170, 50);
    int y = 15;
    // Both lambdas advance the shared y, so the order of calls is the order of lines in the view.
    auto heading = [&](const char* text) {
        Add_View_Text(area, 10, y, text, 0x1002, gruen, 0);
        y += 15;
    };
    auto line = [&](const char* text) {
        Add_View_Text(area, 25, y, text, 0x1000, BLACK_CI, 0);
        y += 15;
    };
    if (!(p->flags & 1)) {
        Add_View_Text(area, 10, y, "Der Nachweis ist deaktiviert!", 0x11000, RED_CI, 0);
        y += 20;
    }
    heading("NACHWEISTYP:");
    line(Get_Nachweis_Material_Text(t->material));
    line(Get_Trimmed_Copy(t->beschreibung));
    switch (t->nachweisklassen) {
    case 1: line("Tragfähigkeitsnachweis"); break;
    case 2:
        line("Gebrauchstauglichkeitsnachweis");
        line(Kombinationen(t));
        break;
    case 3: line("Nachweistyp frei wählbar"); break;
    default:
        // A class without a case above is normalised to 0 in the type itself, not just in the text
        // shown.
        t->nachweisklassen = 0;
        line("Nachweistyp irelevant");
        break;
    }
    heading("LASTKOMBINATIONEN:");
    line(Get_Kombityp_Text(t->extremierungen, t->lastkollektive, 1));
    line(Get_Kombityp_Text(t->extremierungen, t->lastkollektive, 0));
    line(Regel(t->kombinationsregeln));
    heading("RECHENMODUS:");
    line(Get_Rechenmodus_Text(t->rechenmodus));
    heading("OPTIONALE EINSTELLUNGEN:");
    const int n = Anzahl(t);
    if (n == 0) line("nicht vorhanden");
    const int inaktiv = GetJUVColor(-6);
    for (int i = 0; i < n; ++i) {
        const NachweisOption& o = t->optionen[i];
        if (o.art != OPTION_SCHALTER && o.art != OPTION_AUSWAHL && o.art != OPTION_TEXT) continue;
        // Descriptors are laid out for the window's 19-pixel rows and this view has rows of 15, so
        // the extra gap is scaled by 15/19 in integers: a gap of 19 becomes 15, one of 10 becomes
        // 7.
        const int ly = y + o.abstand * 15 / 19;
        y = ly + 15;
        if (o.art == OPTION_TEXT) {
            Add_View_Text(area, o.einzug + 15, ly, o.text, 0x1000, BLACK_CI, 0);
            continue;
        }
        const bool an = o.art == OPTION_SCHALTER ? p->optionen[i] != 0
                                                  : p->optionen[First_Option_Of_Gruppe(t, i)] == o.wert;
        const int k = Abhaengig(t, i);
        // Looks at the value of the direct parent alone, as Start_Optionen_Aktivitaet does, and
        // affects the colour only.
        const bool aktiv = k < 0 || p->optionen[k] != 0;
        Add_View_Tree_Image(area, an ? &g_an : &g_aus, o.einzug + 15, ly - 9, o.einzug + 25, ly + 1,
                            aktiv ? BLACK_CI : inaktiv);
        Add_View_Text(area, o.einzug + 31, ly, o.text, 0x1000, aktiv ? BLACK_CI : inaktiv, 0);
    }
    Update_Scrollable_View_Area(area);
    Set_Scrollable_View_Area_Activity(area, 1);
}

// ---- options window ----------------------------------------------------------------------------

void Edit_Nachweis_Optionen(void)
{
    NachweisKnoten* p = GezeigterNachweis;
    const NachweisTyp* t = p ? p->typ : nullptr;
    const int n = Anzahl(t);
    if (n == 0) return;
    const int w = t->fensterbreite > 0 ? t->fensterbreite : 300;
    const int h = t->fensterhoehe > 0 ? t->fensterhoehe : 200;
    // Centred first; the frame check gets pointers and may move the corners, so the control
    // positions further down are computed from x1 and y1 afterwards.
    int x1 = (NPIXEL_X - w) / 2, y1 = (NPIXEL_Y - h) / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nachweisoptionen", 10, 1);
    // Working copies the controls are bound to by pointer. They have to live until
    // Undefine_Prop_Sheet, and since p->optionen is filled from them only after OK, Cancel leaves
    // the proof unchanged.
    int32_t werte[NACHWEIS_OPTIONEN_MAX] = {0};
    int32_t aktiv[NACHWEIS_OPTIONEN_MAX] = {0};
    int handles[NACHWEIS_OPTIONEN_MAX] = {0};
    for (int i = 0; i < n; ++i) {
        const NachweisOption& o = t->optionen[i];
        if (o.art == OPTION_SCHALTER) werte[i] = p->optionen[i] != 0;
        else if (o.art == OPTION_AUSWAHL && First_Option_Of_Gruppe(t, i) == i) werte[i] = p->optionen[i];
    }
    Start_Optionen_Aktivitaet(t, p->optionen, aktiv);
    int y = y1 + 46;
    for (int i = 0; i < n; ++i) {
        const NachweisOption& o = t->optionen[i];
        const int x = x1 + o.einzug + 15, cy = y + o.abstand;
        y += o.abstand + 19;
        if (o.art == OPTION_SCHALTER) {
            handles[i] = Add_Logical_Button_to_PS(x, cy, i + 1, &werte[i]);
        } else if (o.art == OPTION_AUSWAHL) {
            // Members of a group share the pointer to the first member's value, each with its own
            // wert. The event code i + 1 keeps 0 free and lets the loop below recover the index as
            // code - 1.
            handles[i] = Add_Alternativ_Button_to_PS(x, cy, RADIO_BUTTON_LAYOUT, i + 1, o.wert,
                                                     &werte[First_Option_Of_Gruppe(t, i)]);
        } else if (o.art == OPTION_TEXT) {
            Draw_Funny_Text_to_PS(x, cy + 10, o.text, o.wert | 0x1000, 0);
            continue;
        } else {
            continue;
        }
        Add_Connected_Text_to_Button_of_PS(handles[i], x + 20, cy + 10, o.text, 0);
        Change_Activity_PS(handles[i], aktiv[i]);
    }
    Add_Cancel_Button_to_PS(x1 + 10, y2 - 28, 1000);
    Add_Help_to_PS((x1 + x2) / 2 - 12, y2 - 28, 0, 0, 0, t->hilfethema);
    Add_OK_Button_to_PS(x2 - 50, y2 - 28, 999);
    Activate_Prop_Sheet();
    int code;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 999 || code == 1000) break;
        if (code < 1 || code > n || !Hat_Steuerung(t->optionen[code - 1])) continue;
        Update_Optionen_Aktivitaet(t, werte, aktiv);
        for (int i = 0; i < n; ++i)
            if (handles[i]) Change_Activity_PS(handles[i], aktiv[i]);
    }
    Undefine_Prop_Sheet();
    if (code != 999) return;
    // Text descriptors keep their stored value. Later members of a radio group get 0, as their
    // werte entries were never filled; the group's value sits at its first member.
    for (int i = 0; i < n; ++i)
        if (Hat_Steuerung(t->optionen[i])) p->optionen[i] = werte[i];
    Hide_Nachweis_Eigenschaften();
    Show_Nachweis_Eigenschaften();
}

// ---- object slots ------------------------------------------------------------------------------

void Set_Nachweis_Slot_Modus(int event)
{
    NachweisKnoten* p = GezeigterNachweis;
    if (!p || !p->typ || event < 19 || event > 21) return;
    // i is the list's place on the page and indexes the page fields; slot is the index in the
    // proof. For a type with one slot, event 21 gives i = 2 and slot 0.
    const int i = event - 19;
    const int slot = Nachweis_Slot_Of(i, p->typ->objektslots);
    if (slot < 0) return;
    const int mode = NachweisSeitenFelder.slotModus[i];
    p->objektmodus[slot] = mode >= 0 && mode <= 2 ? mode : 0;
    // The selection button is usable only in mode 2; a mode outside 0..2 is stored as 0 and
    // therefore disables it.
    Change_Activity_PS(NachweisSeitenKnoepfe.nSlotKnopf[i], p->objektmodus[slot] == 2 ? 1 : -1);
}

void Select_Nachweis_Slot_Objekte(int event)
{
    NachweisKnoten* p = GezeigterNachweis;
    if (!p || !p->typ || event < 22 || event > 24) return;
    const int slot = Nachweis_Slot_Of(event - 22, p->typ->objektslots);
    if (slot < 0 || !NachweisObjektAuswahl.auswaehlen) return;
    // The current list goes in and the answered one replaces it, so the old pointer must not be
    // used afterwards.
    p->objekte[slot] = NachweisObjektAuswahl.auswaehlen(p->typ->objektart[slot],
                                                        p->typ->objekttext[slot], p->objekte[slot]);
}
