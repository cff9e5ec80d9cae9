// The cross-section library sheet "BRÜCKENBAUQUERSCHNITTE": the sections of one shape in a
// list, the commands new, rename, copy, delete, deactivate, mirror, data check and preview, and
// the five register pages, all on a working copy that replaces the library only on confirm.
// Under the host applications 53 and 67 (this module) it edits the member's section and its
// new-section button opens the tendon input.
#include <cstdio>
#include <cstring>

#include "bridge/sections/br_dat01.h"
#include "bridge/proof_section/br_geometrie.h"
#include "bridge/sections/br_quer_edit.h"
#include "bridge/sections/br_quer_vorschau.h"
#include "bridge/sections/br_quer_seiten.h"
#include "bridge/sections/br_quer_pruefung.h"
#include "juvlib/juv_heap.h"
#include "record/modul_dienste.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// These tables are indexed by the type number, so their order must match the QUERSCHNITT
// constants.
const char* const kTypNamen[5] = {"Rechteck", "Plattenbalken", "Doppel-T", "Hohlkasten",
                                  "Kreisring"};
const char* const kVorgabeNamen[5] = {"Voreinstellung RE", "Voreinstellung PB",
                                      "Voreinstellung DT", "Voreinstellung HK",
                                      "Voreinstellung KR"};
const char* const kHilfeSpannglied[5] = {"rechteck_fb", "plattenbalken_fb", "doppel_t_fb",
                                         "hohlkasten_fb", "kreis_fb"};

// Area (m2) and centroid of a record from its outline. A ring's outline is only the 32-gon of its
// drawing: its area is the exact ring's, as the section values give it on loading.
void Flaeche_Aus_Umriss(BrueckenQuerschnitt* q)
{
    double ys = 0.0, zs = 0.0, a = 0.0;
    Calc_Polygon_Area_Centroid(q->konturY, q->konturZ, q->anzPunkte, &ys, &zs, &a);
    if (q->typ == QUERSCHNITT_KREISRING) {
        // Overrides the polygon's result. With d = 100 and di = 80 the area is 3600 times pi/4,
        // about 2827.4, which the factor 0.0001 below turns into 0.28274 m2; the centroid lies at
        // 50 in both directions.
        const double d = q->werte.hoehe, di = q->werte.innenDurchmesser;
        a = (d * d - di * di) * 0.7853981633974483;
        ys = zs = d / 2.0;
    }
    q->werte.ys = ys, q->werte.zs = zs, q->werte.flaeche = a * 0.0001;
}

// The command buttons' 42 x 42 rasters; their faces come from the button pictures.
const unsigned char kKnopfBits[6 * 42] = {0};
const RasterPicture kKnopfRaster[1] = {{42, 42, 6, kKnopfBits}};

// x is an offset from the sheet's left edge, and id is the event code that the main loop receives
// when the button is pressed.
struct Kommando {
    int x, id;
    const char* kommentar;
};
const Kommando kKommandos[7] = {
    {245, 253, "Datencheck"},           {291, 86, "Name ändern"},
    {337, 214, "Grafikvorschau"},       {383, 377, "An der z-Achse\nspiegeln"},
    {429, 23, "Neuen Querschnitt\neingeben"}, {475, 215, "Querschnitt\nkopieren"},
    {522, 88, "Querschnitt\nlöschen"}};


bool Hat_Flansche(int type)
{
    // Depends on the three types having consecutive numbers. The box girder counts as flanged
    // here, although the effective width checks handle just the T-beam and the double-T.
    return type >= QUERSCHNITT_PLATTENBALKEN && type <= QUERSCHNITT_HOHLKASTEN;
}

// Does not check the range: the id must lie between QE_FELD_ERSTES and QE_FELD_LETZTES.
// Querschnitt_Feld is the checked way to look up a handle.
int& Feld_Handle(int id) { return QuerschnittEditor.felder[id - QE_FELD_ERSTES]; }

// One run of the sheet.
struct Lauf {
    // Holds what belongs to one call of Edit_BrueckenQuerschnitte. The working copy, the selection
    // and the handles live in QuerschnittEditor instead, where the page modules can reach them.
    int typ;
    int memberId;
    // Selects which of the two effective width pages can be opened: 0 the DIN 1075 page, any other
    // value the EC 2 page.
    int norm;
    int sorte;
    int anwendung;
    bool spannglied;       // tendon mode
    // Maps a list row to the index of its record in the working copy. It is needed because the
    // list shows the sections of one shape while the copy holds the whole library.
    int* zeilen;           // row table
    // 0 matches no page, so the first pass of the main loop draws one. After that a page is
    // redrawn by the loop when it differs from this number.
    int gezeichnet;        // page drawn last
    int ansicht;           // picture view
    int fehler;            // implausible values of the last check
    int dx0, dy0;          // displacement read at activation
};

void Free_Arbeitskopie(void)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    if (e.arbeitskopie) {
        // Relies on arbeitsAnzahl still describing this copy, so callers may change the count only
        // after this call.
        for (int i = 0; i < e.arbeitsAnzahl; ++i) Free_Querschnitt_Arrays(&e.arbeitskopie[i]);
        JUVFree("Br_Quer_inp_div", __LINE__, "null", e.arbeitskopie);
    }
    e.arbeitskopie = nullptr;
}

// The working copy of the library: false after message 3.
bool Make_Arbeitskopie(void)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    // The old copy goes first, while the count still belongs to it; the next line overwrites that
    // count.
    Free_Arbeitskopie();
    e.arbeitsAnzahl = BrueckenQuerschnittAnzahl;
    e.arbeitsZaehler = BrueckenQuerschnittZaehler;
    // An empty library is no failure: the sheet then opens without a working copy, and a new
    // section can be added.
    if (e.arbeitsAnzahl <= 0) return true;
    // The block is zeroed, so if a later record cannot be copied, the slots not yet filled hold
    // null arrays when the whole copy is released.
    e.arbeitskopie = static_cast<BrueckenQuerschnitt*>(JUVCalloc(
        "Br_Quer_inp_div", __LINE__, "null", e.arbeitsAnzahl, sizeof(BrueckenQuerschnitt)));
    bool ok = e.arbeitskopie != nullptr;
    for (int i = 0; ok && i < e.arbeitsAnzahl; ++i)
        ok = Copy_BrueckenQuerschnitt(&e.arbeitskopie[i], &BrueckenQuerschnitte[i],
                                      BrueckenQuerschnitte[i].id) == 0;
    if (!ok) {
        Free_Arbeitskopie();
        e.arbeitsAnzahl = 0;
        Show_Memory_Error(3);
    }
    return ok;
}

// Releases what one run holds and closes the sheet; the sheet centre follows the user's move.
void Close_Sheet(Lauf& l)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    int dx = 0, dy = 0;
    // The displacement has to be read before the sheet is undefined. Subtracting the value noted
    // at activation leaves the user's own move, and the next sheet opens around the new centre.
    Prop_Sheet_Displacement(&dx, &dy);
    e.mitteX += dx - l.dx0;
    e.mitteY += dy - l.dy0;
    JUVCheckAlloc("Br_Quer_inp_div", __LINE__, "null");
    // Releasing uses the record count, so the count is set to 0 afterwards.
    Free_Arbeitskopie();
    e.arbeitsAnzahl = 0;
    if (l.zeilen) JUVFree("br_quer_inp", __LINE__, "null", l.zeilen);
    l.zeilen = nullptr;
    Free_Arbeitsumriss();
    Undefine_Prop_Sheet();
    // Without this, Querschnitt_Feld would go on returning handles of the closed sheet.
    std::memset(e.felder, 0, sizeof e.felder);
}

// Record index of the selected row, -1 when none.
int Aktueller_Index(const Lauf& l)
{
    const QuerschnittEditorZustand& e = QuerschnittEditor;
    // Covers the time before the row table exists, an empty list and a row outside the list.
    // Callers take -1 as no section selected.
    if (!l.zeilen || e.listenZeile < 0 || e.listenZeile >= e.listenAnzahl) return -1;
    const int i = l.zeilen[e.listenZeile];
    return i >= 0 && i < e.arbeitsAnzahl ? i : -1;
}

BrueckenQuerschnitt* Arbeitsrecord(int index)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    // The pointer holds until the working copy is reallocated, which happens when a section is
    // added. Fetch it again after Append_Arbeitsrecord.
    return index >= 0 && index < e.arbeitsAnzahl ? &e.arbeitskopie[index] : nullptr;
}

void Refill_Liste(Lauf& l)
{
    // The fill function also returns a row. It goes into a throwaway variable here so that
    // refilling the list does not move the user's selection.
    int scratch = 0;
    Fill_Querschnitt_Liste(l.typ, l.memberId, l.zeilen, &scratch);
}

void Show_Lines(const char* const* lines, int n)
{
    Init_Message();
    for (int i = 0; i < n; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

int Count_Unplausibel(int type)
{
    // duenn receives the thin-flange note, which does not count as an error. Besides counting, the
    // checks colour the fields, so this call also updates the highlights.
    int n = 0, duenn = 0;
    switch (type) {
    case QUERSCHNITT_RECHTECK: n += Check_Geometrie_Rechteck(); break;
    case QUERSCHNITT_KREISRING: n += Check_Geometrie_Kreisring(); break;
    case QUERSCHNITT_PLATTENBALKEN: n += Check_Geometrie_Plattenbalken(&duenn); break;
    case QUERSCHNITT_DOPPELT: n += Check_Geometrie_DoppelT(&duenn); break;
    case QUERSCHNITT_HOHLKASTEN: n += Check_Geometrie_Hohlkasten(); break;
    default: break;
    }
    // The result 0 is the condition for confirming, for copying and for changing the selection in
    // the list.
    return n + Check_Mitwirkende_Breiten(type, nullptr) + Check_Torsionswerte();
}

void Draw_Seite(Lauf& l)
{
    const int seite = QuerschnittEditor.seite;
    switch (seite) {
    case 1: Draw_Geometrie_Seite(l.typ, l.ansicht); break;
    case 2: Show_Mitwirkende_Breiten_DIN1075(l.typ, l.ansicht); break;
    case 3: Show_Mitwirkende_Breiten_EC2(l.typ, l.ansicht); break;
    case 4:
        Draw_Bewehrung_Page(l.typ, l.ansicht);
        // 399 may not exist for this sheet, so its handle is tested first.
        if (Feld_Handle(399)) Change_Activity_PS(Feld_Handle(399), 1);
        break;
    case 5: Draw_Querschnittswerte_Seite(l.typ, l.norm); break;
    default: break;
    }
    // Noted after drawing so that the main loop does not draw the same page again.
    l.gezeichnet = seite;
}

void Redraw_Breiten_Seite(Lauf& l)
{
    if (QuerschnittEditor.seite == 2) Show_Mitwirkende_Breiten_DIN1075(l.typ, l.ansicht);
    if (QuerschnittEditor.seite == 3) Show_Mitwirkende_Breiten_EC2(l.typ, l.ansicht);
}

void Make_Liste_Aktiv(void)
{
    Change_Activity_PS(QuerschnittEditor.liste, 1);
    Change_Activity_PS(QuerschnittEditor.aktivBox, 1);
}

// After a selection change, a delete, a new record or a copy.
void Show_Record(Lauf& l)
{
    const int i = Aktueller_Index(l);
    // Loading comes before the refresh, since the fields show the edit values. Values of the
    // previous section that have not been stored are lost here, so callers store them first if
    // they are to be kept.
    if (i >= 0) Load_Querschnitt_Editwerte(i);
    Refresh_Querschnitt_Seitenfelder();
    if (QuerschnittEditor.aktivBox) Refresh_Button_of_PS(QuerschnittEditor.aktivBox);
    if (QuerschnittEditor.seite != 4) Draw_Seite(l);
    Make_Liste_Aktiv();
}

// Outline and section values of the record from the edit values.
void Rebuild_Record(BrueckenQuerschnitt* q)
{
    // The two values pass through local variables because the value block is packed, and a pointer
    // to one of its members could be misaligned.
    double hoehe = q->werte.hoehe, innen = q->werte.innenDurchmesser;
    Build_Querschnittsumriss(q->typ, -1, q->konturY, q->konturZ, q->anzPunkte, &hoehe, &innen);
    q->werte.hoehe = hoehe, q->werte.innenDurchmesser = innen;
    // The section values are computed from the outline, so the outline must be built first.
    Calc_Querschnittswerte(q);
}

// A new record of the sheet's type at the end of the working copy with the next id and the
// name; false when the copy or the row table could not be grown (*zeilen_fehlt for the latter).
bool Append_Arbeitsrecord(Lauf& l, const char* name, bool* zeilen_fehlt)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    *zeilen_fehlt = false;
    void* block = JUVRealloc("Br_Quer_inp_div", __LINE__, "null", e.arbeitskopie,
                             (e.arbeitsAnzahl + 1) * sizeof(BrueckenQuerschnitt));
    // The old pointer is still in the editor state at this point. It is replaced only when a new
    // block was obtained, so a failed call leaves the working copy usable.
    if (!block) {
        Show_Memory_Error(302);
        return false;
    }
    e.arbeitskopie = static_cast<BrueckenQuerschnitt*>(block);
    BrueckenQuerschnitt* q = &e.arbeitskopie[e.arbeitsAnzahl];
    // Reallocated memory is not cleared. Zeroing the slot makes its array pointers null, so they
    // can be released if the initialisation stops halfway.
    std::memset(q, 0, sizeof *q);
    if (Init_BrueckenQuerschnitt_Default(l.typ, q, e.arbeitsZaehler) != 0) {
        Free_Querschnitt_Arrays(q);
        return false;
    }
    // Names have a fixed width: shorter ones are padded to 20 characters, longer ones cut.
    std::snprintf(q->name, sizeof q->name, "%-20.20s", name);
    // Both counters move only once the record is complete, so a failed initialisation neither uses
    // up an id nor leaves a half-built record in the copy.
    ++e.arbeitsZaehler;
    ++e.arbeitsAnzahl;
    int* zeilen = static_cast<int*>(
        JUVRealloc("br_quer_inp", __LINE__, "null", l.zeilen, (e.arbeitsAnzahl + 1) * sizeof(int)));
    // The record is already part of the working copy here. The old row table stays in l.zeilen and
    // is released by Close_Sheet, which the caller runs after this failure.
    if (!zeilen) {
        Show_Memory_Error(301);
        *zeilen_fehlt = true;
        return false;
    }
    l.zeilen = zeilen;
    return true;
}

// The list after a new record or a copy: refilled, the selection one row down.
void Select_Next_Row(Lauf& l)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    Refill_Liste(l);
    // On the last row the selection stays where it is.
    if (e.listenZeile < e.listenAnzahl - 1) ++e.listenZeile;
    Show_Record(l);
}

// Event 23 in library mode and event 215: false when the sheet must end (no row table).
bool New_Or_Copy(Lauf& l, bool kopie)
{
    // The index is taken before the copy grows. It stays valid because new records are appended at
    // the end, whereas a pointer would not.
    const int aktuell = Aktueller_Index(l);
    char name[22];
    if (kopie) {
        if (aktuell < 0) return true;
        std::snprintf(name, sizeof name, "%s", QuerschnittEditor.arbeitskopie[aktuell].name);
    } else {
        std::snprintf(name, sizeof name, "%-20s", kVorgabeNamen[l.typ]);
    }
    // Cancelling the name dialog changes nothing and returns true, so the sheet stays open.
    if (!Edit_Querschnitt_Name(kopie ? "NAME DER KOPIE" : "NEUER QUERSCHNITT", name)) return true;
    // The fields may hold input not yet in the record, and Select_Next_Row will load another one
    // over them. For a copy, this also makes the source include the latest input.
    if (aktuell >= 0) Store_Querschnitt_Edit(aktuell);
    bool zeilen_fehlt = false;
    // Only a missing row table ends the sheet. If the record itself could not be added, the result
    // is true and editing goes on.
    if (!Append_Arbeitsrecord(l, name, &zeilen_fehlt)) return !zeilen_fehlt;
    QuerschnittEditorZustand& e = QuerschnittEditor;
    if (kopie) {
        // The array may have moved when it grew, so the record is addressed from the new base.
        BrueckenQuerschnitt* neu = &e.arbeitskopie[e.arbeitsAnzahl - 1];
        const BrueckenQuerschnitt quelle = e.arbeitskopie[aktuell];
        // Replaces the default contents with those of the source but keeps the new id. The name
        // entered by the user is written once more below because the copy brings along the
        // source's name.
        Copy_BrueckenQuerschnitt(neu, &quelle, neu->id);
        Flaeche_Aus_Umriss(neu);
        std::snprintf(neu->name, sizeof neu->name, "%-20.20s", name);
    }
    Select_Next_Row(l);
    return true;
}

void Delete_Record(Lauf& l)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    BrueckenQuerschnitt* q = Arbeitsrecord(Aktueller_Index(l));
    if (!q) return;
    // One section of each shape has to remain, so the last row of the list cannot be deleted.
    if (e.listenAnzahl <= 1) {
        const char* lines[] = {q->name, "ist der letzte Querschnitt vom Typ", kTypNamen[l.typ],
                               "Löschvorgang abgebrochen!"};
        Show_Lines(lines, 4);
        return;
    }
    if (l.spannglied) {
        const char* lines[] = {q->name, "ist Stab 0 zugeordnet", "Löschvorgang abgebrochen!"};
        Show_Lines(lines, 3);
        return;
    }
    // Library mode: this module keeps no member list, so no member holds the section.
    if (!Confirm_Question(q->name, "wirklich löschen ?", 2)) return;
    // The record is just flagged and stays in its place, so the indices in the row table and the
    // numbering of the copy remain valid. Replace_Library drops it on confirm, and cancelling the
    // sheet leaves the library as it was.
    q->aktiv = -1;
    Refill_Liste(l);
    // Deleting the last of four rows leaves row 3 selected in a list whose rows now run from 0 to
    // 2, so the selection steps back to 2. Elsewhere the following section moves up into the
    // selected row.
    if (e.listenAnzahl > 0 && e.listenZeile >= e.listenAnzahl) --e.listenZeile;
    Show_Record(l);
}

void Toggle_Aktiv(Lauf& l)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    BrueckenQuerschnitt* q = Arbeitsrecord(Aktueller_Index(l));
    if (!q) return;
    // The check box writes to e.aktiv directly, so this is already the new state and the record
    // has to follow it. In a record 1 means active, 0 deactivated and -1 deleted.
    if (e.aktiv) {
        q->aktiv = 1;
        Refill_Liste(l);
        return;
    }
    if (l.spannglied) {
        const char* lines[] = {q->name, "ist Stab 0 zugeordnet",
                               "Querschnitt kann nicht deaktiviert werden!"};
        Show_Lines(lines, 3);
        // The box has already changed on the screen, so after the refusal its value is set back
        // and the button refreshed.
        e.aktiv = 1;
        Refresh_Button_of_PS(e.aktivBox);
        Change_Activity_PS(e.aktivBox, 1);
        return;
    }
    q->aktiv = 0;
    Refill_Liste(l);
}

// Confirm: the working copy without its deleted records becomes the library.
void Replace_Library(Lauf& l)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    Trace_Text("Brückenquerschnitte verwalten");
    const int aktuell = Aktueller_Index(l);
    if (aktuell >= 0) {
        // The section on display may hold input that has not been stored; the others were stored
        // when the selection left them.
        Store_Querschnitt_Edit(aktuell);
        Calc_Automatische_Stegecken(&e.arbeitskopie[aktuell]);
    }
    if (e.arbeitsAnzahl == 0) return;
    int behalten = 0;
    for (int i = 0; i < e.arbeitsAnzahl; ++i)
        if (e.arbeitskopie[i].aktiv >= 0) ++behalten;
    // The new array first, so that a refusal leaves the library as it was.
    JUVCheckAlloc("Br_Quer_inp_div", __LINE__, "null");
    BrueckenQuerschnitt* neu = static_cast<BrueckenQuerschnitt*>(
        JUVCalloc("Br_Quer_inp_div", __LINE__, "null", behalten > 0 ? behalten : 1,
                  sizeof(BrueckenQuerschnitt)));
    if (!neu) {
        Show_Memory_Error(4);
        return;
    }
    // Done only after the new array exists. From here to the assignment of the new pointer the
    // library is not valid, so nothing in between may read it.
    Free_BrueckenQuerschnitte();
    int n = 0;
    for (int i = 0; i < e.arbeitsAnzahl; ++i) {
        BrueckenQuerschnitt& q = e.arbeitskopie[i];
        if (q.aktiv < 0) continue;
        // The record moves with its arrays; the working slot keeps none.
        neu[n] = q;
        // The new library now owns these arrays. Without the null pointers Close_Sheet would free
        // them together with the working copy. Any further array added to the record must be
        // cleared here as well.
        q.konturY = q.konturZ = nullptr;
        q.bewehrung.bewehrungslagen = nullptr;
        BrueckenQuerschnitt& r = neu[n++];
        Flaeche_Aus_Umriss(&r);
    }
    BrueckenQuerschnitte = neu;
    BrueckenQuerschnittAnzahl = n;
    // The counter is carried over rather than derived from the number of records, so ids of
    // deleted sections are not given out again.
    BrueckenQuerschnittZaehler = e.arbeitsZaehler;
}

// Creep sheets of the current record (events 625, 626).
void Edit_KuS(Lauf& l, bool ec2)
{
    BrueckenQuerschnitt* q = Arbeitsrecord(Aktueller_Index(l));
    if (!q) return;
    // Brings area and perimeter up to date with the fields before they are used as input for the
    // creep sheets.
    Rebuild_Record(q);
    // Converts to mm2 and mm: an area of 0.5 m2 becomes 500000, and a perimeter of 300 cm becomes
    // 3000.
    const double ac = q->werte.flaeche * 1000000.0, u = q->werte.umfang * 10.0;
    if (!ec2) {
        Edit_KuS_Parameter_4227(&q->kriechen4227, ac, u);
        return;
    }
    // Library mode: no member uses the section, so no member grade.
    const int sorte = l.spannglied ? l.sorte : -1;
    Edit_KuS_Parameter_EC2(&q->kriechenEC2, ac, u, sorte, 0.0, l.norm);
}

void Edit_Steg(Lauf& l, int side)
{
    BrueckenQuerschnitt* q = Arbeitsrecord(Aktueller_Index(l));
    // Webs with editable corners exist only for the box girder; for other shapes the event is
    // ignored.
    if (!q || q->typ != QUERSCHNITT_HOHLKASTEN) return;
    QuerschnittsWerte& w = q->werte;
    // The dialog works on local copies of the four corners. They are written back only after it
    // was confirmed, so cancelling leaves the record unchanged.
    double ey[4], ez[4];
    for (int k = 0; k < 4; ++k) ey[k] = w.stegY[side][k], ez[k] = w.stegZ[side][k];
    // The value block is packed: its fields are read and written by value, never bound.
    int flag = w.stegRechtsManuell;
    if (side == 0) flag = w.stegLinksManuell;
    if (!Edit_Stegkoordinaten(side, q->konturY, q->konturZ, q->anzPunkte, ey, ez, &flag)) return;
    for (int k = 0; k < 4; ++k) w.stegY[side][k] = ey[k], w.stegZ[side][k] = ez[k];
    if (side == 0)
        w.stegLinksManuell = flag;
    else
        w.stegRechtsManuell = flag;
}

void Build_Frame(Lauf& l, int x, int y)
{
    // Builds the sheet from top to bottom: register, pictures, command row, list, closing buttons
    // and the page fields. It needs e.seite and an empty handle array beforehand, because it
    // selects the current page and the fields store their handles on creation.
    QuerschnittEditorZustand& e = QuerschnittEditor;
    const bool flansche = Hat_Flansche(l.typ);
    const int grau1075 = l.anwendung == 11 && flansche ? 2 : 1;
    const int grauEC2 =
        flansche && (l.anwendung == 10 || (l.spannglied && l.norm != 0)) ? 2 : 1;
    // The captions are drawn once before the register is added and again after its members have
    // received their state. Sharing one function keeps both passes identical.
    auto labels = [&]() {
        Draw_Funny_Text_to_PS(x + 7, y + 97, "Geometrie", 4096, 2);
        Draw_Funny_Text_to_PS(x + 100, y + 97, "Mitw.  Breiten", 4096, grau1075);
        Draw_Funny_Text_to_PS(x + 100, y + 110, "DIN 1075", 4096, grau1075);
        Draw_Funny_Text_to_PS(x + 194, y + 97, "Mitw.  Breiten", 4096, grauEC2);
        Draw_Funny_Text_to_PS(x + 194, y + 110, "EC 2", 4096, grauEC2);
        Draw_Funny_Text_to_PS(x + 287, y + 97, "Schlaffstahl", 4096, 2);
        Draw_Funny_Text_to_PS(x + 382, y + 97, "Querschnittsw.", 4096, 2);
        Draw_Funny_Text_to_PS(x + 382, y + 109, "Kriechen&Schw.", 4096, 2);
        Draw_Funny_Text_to_PS(x + 476, y + 97, "Quer-", 4096, 2);
        Draw_Funny_Text_to_PS(x + 476, y + 109, "vorspannung", 4096, 2);
        Draw_Funny_Text_to_PS(x + 570, y + 97, "Arbeitsfugen", 4096, 2);
    };
    pxFgc(GetVAVColor(-1));
    pxRect(x + 3, y + 84, x + 661, y + 116);
    labels();
    e.register_ = Add_Register_to_PS(x + 3, y + 84, x + 661, y + 473, y + 116);
    // Each member is 94 pixels further to the right: member 2 spans x + 191 to x + 284 and sends
    // the code 10003. The main loop turns such a code into the page number by subtracting 10000.
    for (int m = 0; m < 5; ++m)
        e.mitglieder[m] = Add_Member_to_Register(e.register_, x + 3 + 94 * m, x + 96 + 94 * m,
                                                 10001 + m);
    Set_Selected_Register_Member(e.mitglieder[e.seite - 1]);
    // The code standard decides which width page can be opened, but application 11 also unlocks
    // the DIN 1075 page and application 10 the EC 2 page. Rectangle and ring lose both pages
    // later, in Edit_BrueckenQuerschnitte.
    Change_Activity_PS(e.mitglieder[1], l.norm == 0 || l.anwendung == 11 ? 1 : -1);
    Change_Activity_PS(e.mitglieder[2], l.anwendung == 10 || l.norm != 0 ? 1 : -1);
    labels();

    char bild[32];
    std::snprintf(bild, sizeof bild, "querbut_2_%d.bmp", l.typ + 1);
    pxDrawPartialTransparentDIB("querbut_1.bmp", 0, 0, -1, -1, x + 6, y + 35, x + 474, y + 79,
                                201, -1, 255, 255, 255);
    pxDrawPartialTransparentDIB(bild, 0, 0, -1, -1, x + 423, y + 36, x + 565, y + 79, 201, -1,
                                255, 255, 255);
    pxDrawPartialTransparentDIB("querbut_3.bmp", 0, 0, -1, -1, x + 525, y + 36, x + 613, y + 79,
                                201, -1, 255, 255, 255);
    // In tendon mode the section belongs to the member, so the list and the commands rename, copy
    // and delete are locked.
    const int bibliothek = l.spannglied ? -1 : 1;
    for (int k = 0; k < 7; ++k) {
        const Kommando& c = kKommandos[k];
        const int h = Add_Single_Button_to_PS(x + c.x, y + 36, 0, c.id, nullptr, kKnopfRaster, 0);
        Change_Action_State_PS(h, 0);
        Reset_Button_Frame(h);
        Snap_Colored_Layout_of_Single_Button(h);
        // Event 23 has two meanings: in tendon mode it opens the tendon input, otherwise it adds a
        // section. The button text has to match the branch in the main loop.
        Set_Comment_to_Button_PS(h, c.id == 23 && l.spannglied ? "Spannstahl\neingeben"
                                                               : c.kommentar);
        if (c.id == 86 || c.id == 88 || c.id == 215) Change_Activity_PS(h, bibliothek);
        e.knoepfe[k] = h;
    }
    e.aktivBox = Add_Logical_Button_to_PS(x + 189, y + 60, 378, &e.aktiv);
    Add_Aligned_Connected_Text_to_Button_of_PS(e.aktivBox, x + 210, y + 71, "aktiv", 4096,
                                               BLACK_CI);
    e.liste = Add_Stringlist_to_PS(x + 5, y + 57, 10, 16, 10, &e.listenZeile);
    Add_SingleStep_to_Stringlist(e.liste);
    Resize_Stringlist_of_PS(e.liste, e.arbeitsAnzahl);
    Change_Activity_PS(e.liste, bibliothek);
    const int abbruch =
        Add_Single_Button_to_PS(x + 5, y + 480, 0, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x + 316, y + 480, 0, 0, 0,
                   l.spannglied ? kHilfeSpannglied[l.typ] : "QUER_INPUT_FB");
    Add_Single_Button_to_PS(x + 627, y + 480, 0, 3, nullptr, SYMBOLIC_OK_RASTER, 0);
    // These areas lie over the register tabs, the list and the command row. When switched on they
    // catch the clicks meant for the controls beneath and send codes 612 to 614, which the main
    // loop does not act on.
    e.sperren[0] = Add_Escape_Area_to_PS(x + 2, y + 83, x + 662, y + 118, 612);
    e.sperren[1] = Add_Escape_Area_to_PS(x + 2, y + 35, x + 183, y + 81, 613);
    e.sperren[2] = Add_Escape_Area_to_PS(x + 251, y + 36, x + 657, y + 81, 614);
    Add_Querschnitt_Seitenfelder(l.typ, x, y);
    Move_Mouse_Cursor_to_Button_of_PS(abbruch);
}

bool In(int code, int lo, int hi) { return code >= lo && code <= hi; }

bool Breiten_Feld(int c)
{
    // Lists the input fields of the two width pages. 618 and 621 are left out, since they are the
    // strips that change the view and have a branch of their own.
    return In(c, 130, 132) || In(c, 134, 136) || In(c, 295, 298) || In(c, 390, 393) ||
           In(c, 449, 451) || c == 455 || In(c, 461, 464) || In(c, 466, 473) ||
           In(c, 567, 584) || c == 619 || c == 620 || c == 622;
}

// The strips of the pages of two views (effective widths, reinforcement layers): the right
// views are 3 and 4, the left ones 0 to 2; from the picture without dimensions (0) the right
// strip goes to the right widths.
void Change_Ansicht(Lauf& l)
{
    // A step of 2 to the other half, keeping widths or heights: 1 and 3 change places, as do 2 and
    // 4.
    l.ansicht = l.ansicht >= 3 ? l.ansicht - 2 : l.ansicht == 0 ? 3 : l.ansicht + 2;
}

}  // namespace

int Edit_BrueckenQuerschnitte(int type, int member_id, int start, int norm, int grade)
{
    // Returns 1 when the user confirmed, and 0 on cancel, on an invalid type or when memory ran
    // out. Until the confirmation all changes stay in the working copy.
    QuerschnittEditorZustand& e = QuerschnittEditor;
    if (type < 0 || type >= BRUECKEN_QUERSCHNITTS_FORMEN) return 0;
    Lauf l{};
    l.typ = type;
    l.memberId = member_id;
    l.norm = norm;
    l.sorte = grade;
    l.anwendung = CurOb_Application_Number();
    l.spannglied = l.anwendung == 53 || l.anwendung == 67;
    l.gezeichnet = 0;
    if (!e.mitteGesetzt) {
        e.mitteX = NPIXEL_X / 2;
        e.mitteY = NPIXEL_Y / 2;
        e.mitteGesetzt = 1;
    }
    const int puffer = pxBuff(-1);
    Alloc_Arbeitsumriss(type);
    if (!Make_Arbeitskopie()) {
        // The sheet is not defined yet, so the outline buffer is released directly instead of
        // through Close_Sheet.
        Free_Arbeitsumriss();
        return 0;
    }

    e.warnfarbe = Nearest_Color_Index(250, 171, 171);
    int x1 = e.mitteX - 333, y1 = e.mitteY - 254, x2 = e.mitteX + 332, y2 = e.mitteY + 254;
    // The frame may have been shifted, so centre and origin are derived again from the returned
    // corner: x1 = 100 gives a centre of 433.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    e.mitteX = x1 + 333;
    e.mitteY = y1 + 254;
    e.ursprungX = x1;
    e.ursprungY = y1;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "BRÜCKENBAUQUERSCHNITTE", 640, 1);
    e.seite = 1;
    // Must precede Build_Frame, which fills the array with the handles of the new fields.
    std::memset(e.felder, 0, sizeof e.felder);
    Build_Frame(l, x1, y1);

    int erster = -1;
    // The requested start record is used only if it exists and has the right shape; otherwise the
    // first record of this shape is taken.
    if (start >= 0 && start < e.arbeitsAnzahl && e.arbeitskopie[start].typ == type) erster = start;
    for (int i = 0; erster < 0 && i < e.arbeitsAnzahl; ++i)
        if (e.arbeitskopie[i].typ == type) erster = i;
    e.listenZeile = 0;
    if (erster >= 0) Load_Querschnitt_Editwerte(erster);

    l.zeilen = static_cast<int*>(
        JUVCalloc("br_quer_inp", __LINE__, "null", e.arbeitsAnzahl + 10, sizeof(int)));
    if (!l.zeilen) {
        Show_Memory_Error(301);
        Close_Sheet(l);
        return 0;
    }
    Fill_Querschnitt_Liste(type, member_id, l.zeilen, &e.listenZeile);
    if (erster < 0 && e.listenAnzahl > 0) Load_Querschnitt_Editwerte(l.zeilen[0]);
    if (type == QUERSCHNITT_RECHTECK || type == QUERSCHNITT_KREISRING) {
        // These shapes have no flanges, hence no effective widths. The lock must follow
        // Build_Frame, which sets the state of both members from the code standard alone.
        Change_Activity_PS(e.mitglieder[1], -1);
        Change_Activity_PS(e.mitglieder[2], -1);
    }
    Init_Bewehrung_Page(type, x1, y1, x2, y2);
    // The fields were created in Build_Frame before any values were loaded, so they have to be
    // refreshed to show them.
    Refresh_Querschnitt_Seitenfelder();
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(puffer);
    // Reference for all later displacements: the loop and Close_Sheet use the difference to this
    // value.
    Prop_Sheet_Displacement(&l.dx0, &l.dy0);

    for (;;) {
        if (e.seite != l.gezeichnet) Draw_Seite(l);
        // Taken before the sheet waits for input. A click in the list changes e.listenZeile during
        // Edit_Prop_Sheet, so after a selection this is still the row that was left, and its
        // values can be stored in the right record.
        const int aktuell = Aktueller_Index(l);
        const int sperre = e.listenAnzahl <= 0 ? 1 : -1;
        Change_Activity_PS(e.sperren[0], sperre);
        Change_Activity_PS(e.sperren[2], sperre);

        const int code = Edit_Prop_Sheet();
        int dx = 0, dy = 0;
        Prop_Sheet_Displacement(&dx, &dy);
        // The page pictures and the hotspots use this origin, so it must be current before any
        // branch draws.
        e.ursprungX = x1 + dx - l.dx0;
        e.ursprungY = y1 + dy - l.dy0;
        l.fehler = Count_Unplausibel(type);
        // As long as a value is implausible the list is covered, so the user cannot leave the
        // section and implausible input is not stored by a change of row.
        Change_Activity_PS(e.sperren[1], l.fehler == 0 ? -1 : 1);
        // With no records at all, cancel, confirm and the new-section command still pass; the
        // other events are skipped.
        if (e.arbeitsAnzahl < 1 && code > 3 && code != 23) continue;
        // Points to the section shown before the event. The branches that add or delete sections
        // look up the current one themselves.
        BrueckenQuerschnitt* q = Arbeitsrecord(aktuell);

        if (code == 1) {
            Close_Sheet(l);
            return 0;
        }
        if (code == 3) {
            // Confirming with errors shows the data check instead and keeps the sheet open.
            if (l.fehler != 0) {
                Check_Querschnitt_Daten(type);
                continue;
            }
            Replace_Library(l);
            Close_Sheet(l);
            return 1;
        }
        if (code == 10) {
            // Order matters: the fields are stored in the section that was left, then Show_Record
            // loads the one now selected over them.
            if (q) Store_Querschnitt_Edit(aktuell);
            Show_Record(l);
        } else if (code == 23) {
            if (l.spannglied) {
                if (!q) continue;
                Rebuild_Record(q);
                // The tendon input is reached through a function pointer; if none is registered, a
                // substitute call takes its place.
                if (SpanngliedEingabe.oeffnen) SpanngliedEingabe.oeffnen(q);
                else Keine_Spannglied_Eingabe(q);
            } else if (l.fehler != 0 && e.listenAnzahl > 0) {
                Check_Querschnitt_Daten(type);
            } else if (!New_Or_Copy(l, false)) {
                Close_Sheet(l);
                return 0;
            }
        } else if (code == 86) {
            if (q && Edit_Querschnitt_Name("NAME ÄNDERN", q->name)) Refill_Liste(l);
        } else if (code == 88) {
            Delete_Record(l);
        } else if (code == 214) {
            if (!q) continue;
            // The preview reads the record, not the fields, so the input is stored first.
            Store_Querschnitt_Edit(aktuell);
            Calc_Automatische_Stegecken(q);
            // The preview's heading names the code family: the member's in tendon mode.
            const int familie = l.anwendung == 10 ? 1 : l.spannglied ? q->normFamilie : 0;
            Preview_BrueckenQuerschnitt(familie, *q);
        } else if (code == 215) {
            if (l.fehler != 0) {
                Check_Querschnitt_Daten(type);
            } else if (!New_Or_Copy(l, true)) {
                Close_Sheet(l);
                return 0;
            }
        } else if (code == 253) {
            Calc_Torsion_IT_Edit(type);
            Check_Querschnitt_Daten(type);
        } else if (code == 377) {
            // Mirroring changes the dimensions shown on page 1, so it is refused on the other
            // pages.
            if (e.seite != 1) {
                const char* lines[] = {
                    "Spiegelfunktion nur im Registerblatt \"Geometrie\" aktiv!"};
                Show_Lines(lines, 1);
                continue;
            }
            Mirror_Querschnitt_Editwerte(type);
            Draw_Geometrie_Seite(type, l.ansicht);
            Make_Liste_Aktiv();
            // Stored at once, so the record holds the mirrored dimensions even if no field is
            // edited afterwards.
            if (q) Store_Querschnitt_Edit(aktuell);
        } else if (code == 378) {
            Toggle_Aktiv(l);
        } else if (In(code, 10001, 10005)) {
            // Only the page number changes here; the top of the loop sees that it differs from the
            // drawn page and draws it.
            e.seite = code - 10000;
        } else if (code == 596 || code == 597) {
            // Event 596 edits web 0, the left one, and 597 web 1.
            Edit_Steg(l, code - 596);
        } else if (code == 625 || code == 626) {
            Edit_KuS(l, code == 626);
        } else if (code == 399) {
            if (!q) continue;
            Rebuild_Record(q);
            Edit_Bewehrung_Vorgabe(type, &q->bewehrung, q->bewehrung.anzRandlagen, q->werte.hoehe,
                                   q->werte.innenDurchmesser);
        } else if (In(code, 400, 419) || In(code, 421, 434)) {
            if (!q) continue;
            // The reinforcement dialogs need the present height and inner diameter, which are in
            // the record only after it was rebuilt from the fields.
            Rebuild_Record(q);
            Init_Bewehrung_Page(type, x1, y1, x2, y2);
            int lage = code - 400;
            // The ring has two layers, so its codes are grouped: 400 to 403 give layer 0 and
            // higher ones layer 1. For the other shapes the distance from 400 is the layer itself.
            if (type == QUERSCHNITT_KREISRING) lage = lage > 3 ? 1 : 0;
            int hx1 = 0, hy1 = 0, hx2 = 0, hy2 = 0;
            Bewehrung_Hotspot(type, code, &hx1, &hy1, &hx2, &hy2);
            // The hotspot corners are offsets within the sheet and become screen positions with
            // the current origin.
            Show_Bewehrungslage_Info(type, q->werte.hoehe, q->werte.innenDurchmesser,
                                     &q->bewehrung, lage, e.ursprungX + hx1, e.ursprungY + hy1,
                                     e.ursprungX + hx2, e.ursprungY + hy2);
            Calc_Torsion_IT_Edit(type);
        } else if (code == 498 || code == 514 || code == 515 || code == 533 || code == 537 ||
                   code == 543) {
            Recalc_Torsion_Edit(aktuell, type);
            Draw_Querschnittswerte_Seite(type, norm);
        } else if (In(code, 502, 504)) {
            Calc_Torsion_IT_Edit(type);
            Draw_Querschnittswerte_Seite(type, norm);
        } else if (Ist_Geometrie_Feld(code)) {
            // A changed dimension also affects the torsion value, which is recomputed before the
            // page is drawn and checked again.
            Calc_Torsion_IT_Edit(type);
            Draw_Geometrie_Seite(type, l.ansicht);
        } else if (code == 398) {
            Set_Symmetrie_Editwerte(type);
            // Redrawing also updates the activity: with the option on, the right-hand fields are
            // locked.
            Draw_Geometrie_Seite(type, l.ansicht);
        } else if (code == 479 || code == 480 || code == 616 || code == 617) {
            Change_Geometrie_Ansicht(code, &l.ansicht);
            Draw_Geometrie_Seite(type, l.ansicht);
        } else if (Breiten_Feld(code)) {
            Redraw_Breiten_Seite(l);
        } else if (code == 376) {
            if (type != QUERSCHNITT_RECHTECK && q) {
                // The widths of both standards are written to the record, whichever of the two
                // pages is open.
                Store_Mitwirkend1075_Editwerte(aktuell, type);
                Store_MitwirkendEC2_Editwerte(aktuell, type);
            }
            Redraw_Breiten_Seite(l);
        } else if (code == 618 || code == 621) {
            // The view is shared by the geometry, width and reinforcement pages, so a change made
            // here is still in effect when the user turns to another page.
            Change_Ansicht(l);
            Redraw_Breiten_Seite(l);
        } else if (code == 623 || code == 624) {
            Change_Ansicht(l);
            Draw_Bewehrung_Page(type, l.ansicht);
        }
    }
}
