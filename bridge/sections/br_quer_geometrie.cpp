// The geometry page of the cross-section library sheet: its dimension fields per shape, the
// symmetry option, the mirror command and the picture views of the box girder; the page picture
// with the field activity per view and the value checks of every shape; and the table of all
// page fields of the sheet, which each page's drawing switches on and off.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "bridge/sections/br_quer_edit.h"
#include "bridge/sections/br_quer_seiten.h"
#include "bridge/sections/br_quer_seiten_intern.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// ---- Page field table ---------------------------------------------------------------------------

struct SeitenFeld {
    int id;
    int handle;
    int seiten;  // bit p - 1 for page p
};
// A field registered once the table is full is left out of it, so the page-wide loops below skip
// that field, while its handle is still stored in the editor state if the id lies in the QE_FELD
// range. Raise this limit when pages gain fields.
const int kMaxFelder = 256;
SeitenFeld Felder[kMaxFelder];
int FelderAnzahl;

// Dimension field: id, x, y, width, format.
struct Mass {
    // x and y are offsets from the sheet's upper left corner. The id serves three purposes: it is
    // the event code of the field, its key in the field table and the key of its value in
    // Geometrie_Wert.
    int id, x, y, breite;
    const char* format;
};

const Mass kRechteck[] = {{374, 179, 273, 6, "%6.1f"}, {375, 299, 399, 6, "%6.1f"}};
const Mass kKreisring[] = {{370, 70, 295, 6, "%6.1f"}, {371, 152, 295, 6, "%6.1f"}};
// The same id can stand for a different place in another shape, as 379 to 395 do here and in the
// double-T table, so a value is addressed by shape and id together. The entry count is passed as a
// literal in Add_Querschnitt_Seitenfelder and has to follow any change here.
const Mass kPlattenbalken[] = {
    {379, 297, 403, 6, "%6.1f"}, {380, 30, 177, 6, "%6.1f"},  {381, 567, 177, 6, "%6.1f"},
    {382, 30, 213, 6, "%6.1f"},  {383, 567, 215, 6, "%6.1f"}, {384, 30, 282, 6, "%6.1f"},
    {385, 121, 258, 6, "%6.1f"}, {386, 481, 253, 6, "%6.1f"}, {387, 201, 258, 4, "%4.1f"},
    {388, 416, 253, 4, "%4.1f"}, {394, 258, 359, 5, "%5.1f"}, {395, 349, 359, 5, "%5.1f"}};

const Mass kDoppelT[] = {
    {379, 303, 403, 6, "%6.1f"}, {380, 42, 199, 6, "%6.1f"},  {381, 563, 201, 6, "%6.1f"},
    {382, 42, 227, 6, "%6.1f"},  {383, 563, 227, 6, "%6.1f"}, {384, 42, 279, 6, "%6.1f"},
    {386, 563, 344, 6, "%6.1f"}, {388, 563, 369, 6, "%6.1f"}, {394, 208, 403, 6, "%6.1f"},
    {395, 401, 403, 6, "%6.1f"}, {456, 42, 334, 6, "%6.1f"},  {457, 42, 363, 6, "%6.1f"},
    {458, 299, 155, 6, "%6.1f"}, {459, 161, 155, 6, "%6.1f"}, {460, 433, 155, 6, "%6.1f"}};

// The 45 fields fall into four views: 486 to 497 and 545 to 557 for one half, 380 to 460 and 558
// to 566 for the other. Fields of different views overlap on the picture, which is why
// Draw_Geometrie_Seite first switches all of them off and then shows one group.
const Mass kHohlkasten[] = {
    {380, 135, 242, 6, "%6.1f"}, {381, 506, 249, 6, "%6.1f"}, {382, 253, 242, 6, "%6.1f"},
    {383, 260, 295, 6, "%6.1f"}, {384, 207, 326, 6, "%6.1f"}, {386, 274, 269, 6, "%6.1f"},
    {394, 293, 417, 6, "%6.1f"}, {456, 122, 350, 6, "%6.1f"}, {457, 148, 417, 6, "%6.1f"},
    {458, 490, 128, 6, "%6.1f"}, {459, 244, 152, 6, "%6.1f"}, {460, 430, 249, 6, "%6.1f"},
    {486, 109, 130, 6, "%6.1f"}, {487, 343, 154, 6, "%6.1f"}, {488, 447, 418, 6, "%6.1f"},
    {489, 304, 418, 6, "%6.1f"}, {490, 167, 251, 6, "%6.1f"}, {491, 92, 251, 6, "%6.1f"},
    {492, 347, 242, 6, "%6.1f"}, {493, 459, 242, 6, "%6.1f"}, {494, 477, 351, 6, "%6.1f"},
    {495, 392, 328, 6, "%6.1f"}, {496, 341, 299, 6, "%6.1f"}, {497, 328, 271, 6, "%6.1f"},
    {545, 22, 162, 5, "%5.1f"},  {546, 22, 194, 5, "%5.1f"},  {547, 22, 224, 5, "%5.1f"},
    {548, 175, 288, 6, "%6.1f"}, {550, 175, 371, 6, "%6.1f"}, {551, 557, 386, 6, "%6.1f"},
    {552, 557, 285, 6, "%6.1f"}, {553, 557, 192, 6, "%6.1f"}, {554, 416, 224, 6, "%6.1f"},
    {555, 325, 265, 6, "%6.1f"}, {556, 380, 329, 6, "%6.1f"}, {557, 458, 358, 6, "%6.1f"},
    {558, 587, 159, 5, "%5.1f"}, {559, 179, 221, 6, "%6.1f"}, {560, 587, 192, 5, "%5.1f"},
    {561, 587, 221, 5, "%5.1f"}, {562, 421, 289, 6, "%6.1f"}, {563, 421, 367, 6, "%6.1f"},
    {564, 274, 261, 6, "%6.1f"}, {565, 226, 326, 6, "%6.1f"}, {566, 143, 355, 6, "%6.1f"}};

// Symmetric copies (right field, left field) of the box girder.
const int kSymHohlkasten[21][2] = {
    {380, 493}, {381, 491}, {382, 492}, {383, 496}, {384, 495}, {386, 497}, {394, 489},
    {456, 494}, {457, 488}, {458, 486}, {459, 487}, {460, 490}, {558, 545}, {559, 554},
    {560, 546}, {561, 547}, {562, 548}, {563, 550}, {564, 555}, {565, 556}, {566, 557}};
// The fields 379 and 384 have no partner. 384 belongs to the left height chain and is adjusted
// separately when the section is mirrored.
const int kSymPlattenbalken[5][2] = {{386, 385}, {395, 394}, {388, 387}, {381, 380}, {383, 382}};
const int kSymDoppelT[6][2] = {{460, 459}, {381, 380}, {383, 382},
                               {395, 394}, {388, 457}, {386, 456}};

// Returns a reference into the edit values, so an assignment to G(type, id) changes the value the
// sheet field shows after its next refresh.
double& G(int type, int id) { return Geometrie_Wert(type, id); }

// The first id of a pair receives the value of the second, so the right side is overwritten by the
// left. Swapping the columns of a table would reverse the direction.
void Copy_Pairs(int type, const int (*pairs)[2], int n)
{
    for (int i = 0; i < n; ++i) G(type, pairs[i][0]) = G(type, pairs[i][1]);
}

// Each field gets the address of the edit value itself, not a copy. User input therefore reaches
// the checks directly, and the storage behind Geometrie_Wert has to stay in place while the sheet
// is open.
void Add_Masse(int type, const Mass* m, int n, int x0, int y0)
{
    for (int i = 0; i < n; ++i) {
        const int h = Add_Float_to_PS(x0 + m[i].x, y0 + m[i].y, m[i].breite, m[i].format, 0,
                                      m[i].id, &G(type, m[i].id));
        Register_Seitenfeld(m[i].id, h, 1);
    }
}

int Mark(int id, bool bad) { return Mark_Seitenfeld(id, bad); }

void Reset_Colour(int id)
{
    // Handle 0 means that the field does not exist in this sheet, so the call then does nothing.
    if (const int h = Querschnitt_Feld(id)) Set_Float_Button_Color(h, -8);
}

void Set_Aktiv(int id, int activity) { Set_Seitenfeld_Aktiv(id, activity); }

void Set_Aktiv_Liste(const int* ids, int n, int activity)
{
    for (int i = 0; i < n; ++i) Set_Aktiv(ids[i], activity);
}

// Negative values of the fields, highlighted and counted in the order given.
int Count_Negative(int type, const int* ids, int n)
{
    int count = 0;
    // Mark also clears the highlight of a value that is not negative. Checks that run later on the
    // same fields must therefore call Mark only with true, or they would erase what was found
    // here.
    for (int i = 0; i < n; ++i) count += Mark(ids[i], G(type, ids[i]) < 0.0);
    return count;
}

// Overhang widths of case 0 (DIN 1075 and EC 2 fields) per flange.
struct Kragarm {
    // Each member is a field id. The position of an entry in the tables below is also the index
    // into bm1075, b1075, bEC2 and beffiEC2 and the flange number k of Ueberstand, so all of them
    // must keep the same order.
    int b1075, bm1075, bEC2, beffi;
};
const Kragarm kKragPB[2] = {{392, 393, 455, 622}, {390, 391, 619, 620}};
const Kragarm kKragDT[4] = {{392, 393, 468, 469}, {390, 391, 466, 467},
                            {463, 464, 472, 473}, {461, 462, 470, 471}};

// Geometric overhang of flange k.
double Ueberstand(int type, int k)
{
    // For the T-beam an overhang is the sum of two dimensions, for example 385 = 120 and 387 = 30
    // give 150 for flange 0. For the double-T it is a single field per flange.
    if (type == QUERSCHNITT_PLATTENBALKEN)
        return k == 0 ? G(type, 385) + G(type, 387) : G(type, 386) + G(type, 388);
    const int ids[4] = {459, 460, 394, 395};
    return G(type, ids[k]);
}

// Clears the findings, then marks the span, the location and the widths of two or four flanges.
// Because it starts from an empty result, further findings such as those for EC 2 have to be added
// after this call.
void Check_Mitwirkend1075(int type, MitwirkendeBreitenBefund* n)
{
    const QuerschnittEditorZustand& e = QuerschnittEditor;
    *n = MitwirkendeBreitenBefund{};
    Reset_Colour(131);
    Reset_Colour(132);
    if (e.spannweite < 0.0) n->negativ += Mark(131, true);
    // The location must lie from 0 to the span, both ends included. A negative span makes every
    // location fail, so it yields a negative count and a location error at once.
    if (e.stelle < 0.0 || e.stelle > e.spannweite) n->ortFehler = Mark(132, true);
    // This is a note, not an error: Check_Mitwirkende_Breiten leaves it out of its result. A
    // negative span sets it too.
    if (e.spannweite < 200.0) n->kurzeStuetzweite = 1;
    const int k_n = type == QUERSCHNITT_PLATTENBALKEN ? 2 : 4;
    const Kragarm* k = type == QUERSCHNITT_PLATTENBALKEN ? kKragPB : kKragDT;
    for (int i = 0; i < k_n; ++i) {
        n->negativ += Mark(k[i].b1075, e.b1075[i] < 0.0);
        n->negativ += Mark(k[i].bm1075, e.bm1075[i] < 0.0);
        // An effective width equal to the overhang is accepted, a larger one sets a flag. The flag
        // stays 1 however many flanges are affected, and no field is highlighted for it.
        if (e.bm1075[i] > Ueberstand(type, i)) n->breiteFehler = 1;
    }
}

}  // namespace

// ---- Page field table ---------------------------------------------------------------------------

void Register_Seitenfeld(int id, int handle, int pages)
{
    // Ids inside the QE_FELD range are also stored in an array indexed by id, which
    // Querschnitt_Feld reads without searching. Registering such an id twice leaves the later
    // handle there.
    if (id >= QE_FELD_ERSTES && id <= QE_FELD_LETZTES)
        QuerschnittEditor.felder[id - QE_FELD_ERSTES] = handle;
    if (FelderAnzahl < kMaxFelder) Felder[FelderAnzahl++] = SeitenFeld{id, handle, pages};
}

// Empties just the table. The handles in QuerschnittEditor.felder remain until the sheet clears
// them on opening or closing.
void Clear_Seitenfelder(void) { FelderAnzahl = 0; }

int Mark_Seitenfeld(int id, bool bad)
{
    const int h = Querschnitt_Feld(id);
    if (h) {
        // The normal colour is set first, so a highlight from an earlier check disappears once the
        // value is corrected.
        Set_Float_Button_Color(h, -8);
        if (bad) Set_Float_Button_Color(h, QuerschnittEditor.warnfarbe);
    }
    // The result does not depend on the handle: a bad value counts even if its field is not on the
    // sheet. Callers add these results up to an error count.
    return bad ? 1 : 0;
}

void Set_Seitenfeld_Aktiv(int id, int activity)
{
    if (const int h = Querschnitt_Feld(id)) Change_Activity_PS(h, activity);
}

void Draw_Seitenbild(const char* file, int sx, int sy, int x1, int y1, int x2, int y2, int r,
                     int g, int b)
{
    // ursprungX and ursprungY follow the sheet when the user moves it, so a page redrawn after a
    // move lands in the right place. The corners passed in are offsets from that origin.
    const int x0 = QuerschnittEditor.ursprungX, y0 = QuerschnittEditor.ursprungY;
    pxDrawPartialTransparentDIB(file, sx, sy, -1, -1, x0 + x1, y0 + y1, x0 + x2, y0 + y2, 201, -1,
                                r, g, b);
}

int Add_Pfeilstreifen(int x1, int y1, int x2, int y2, int code)
{
    // The host's HTML-style button is a pressable rectangle of the picture.
    return Add_Escape_Area_to_PS(x1, y1, x2, y2, code);
}

int Querschnitt_Feld(int id)
{
    if (id >= QE_FELD_ERSTES && id <= QE_FELD_LETZTES)
        return QuerschnittEditor.felder[id - QE_FELD_ERSTES];
    // Ids outside the range are searched in the table, where the first match wins. The result 0
    // stands for an unknown field, which the marking and activity functions accept.
    for (int i = 0; i < FelderAnzahl; ++i)
        if (Felder[i].id == id) return Felder[i].handle;
    return 0;
}

void Refresh_Querschnitt_Seitenfelder(void)
{
    for (int i = 0; i < FelderAnzahl; ++i) Refresh_Button_of_PS(Felder[i].handle);
}

void Hide_Querschnitt_Seitenfelder(int page)
{
    // Page p is tested with bit p - 1, so a field registered with 3 stays on pages 1 and 2 and is
    // switched off on the others. The fields that belong to the page are left alone here; the
    // page's own drawing sets their state.
    for (int i = 0; i < FelderAnzahl; ++i)
        if (!(Felder[i].seiten & (1 << (page - 1)))) Change_Activity_PS(Felder[i].handle, 0);
}

void Add_Querschnitt_Seitenfelder(int type, int x0, int y0)
{
    // The table has to be emptied before the first field is added, since the calls at the end let
    // the other pages register their fields in the same table.
    Clear_Seitenfelder();
    QuerschnittEditorZustand& e = QuerschnittEditor;
    switch (type) {
    case QUERSCHNITT_RECHTECK: Add_Masse(type, kRechteck, 2, x0, y0); break;
    case QUERSCHNITT_KREISRING: Add_Masse(type, kKreisring, 2, x0, y0); break;
    case QUERSCHNITT_PLATTENBALKEN: Add_Masse(type, kPlattenbalken, 12, x0, y0); break;
    case QUERSCHNITT_DOPPELT: Add_Masse(type, kDoppelT, 15, x0, y0); break;
    case QUERSCHNITT_HOHLKASTEN: {
        Add_Masse(type, kHohlkasten, 45, x0, y0);
        // The radio buttons keep a pointer to this variable, so it must outlive the function.
        // Being static it would also keep the choice of the previous sheet, hence the assignment
        // of 1 on each call.
        static int gruppe;
        gruppe = 1;
        int h = Add_Alternativ_Button_to_PS(x0 + 228, y0 + 451, RADIO_BUTTON_LAYOUT, 479, 1,
                                            &gruppe);
        Change_Action_State_PS(h, 1);
        Add_Aligned_Connected_Text_to_Button_of_PS(h, x0 + 245, y0 + 461, "Breitenmaße", 4096,
                                                   BLACK_CI);
        Register_Seitenfeld(479, h, 1);
        h = Add_Alternativ_Button_to_PS(x0 + 336, y0 + 451, RADIO_BUTTON_LAYOUT, 480, 2, &gruppe);
        Add_Aligned_Connected_Text_to_Button_of_PS(h, x0 + 353, y0 + 461, "Höhenmaße", 4096,
                                                   BLACK_CI);
        Register_Seitenfeld(480, h, 1);
        Register_Seitenfeld(616, Add_Pfeilstreifen(x0 + 6, y0 + 119, x0 + 30, y0 + 470, 616), 1);
        Register_Seitenfeld(617,
                            Add_Pfeilstreifen(x0 + 632, y0 + 119, x0 + 659, y0 + 470, 617), 1);
        break;
    }
    default: break;
    }
    // The comparison relies on T-beam, double-T and box girder having consecutive type numbers.
    // Rectangle and ring get no symmetry option.
    if (type >= QUERSCHNITT_PLATTENBALKEN && type <= QUERSCHNITT_HOHLKASTEN) {
        const int bx = type == QUERSCHNITT_PLATTENBALKEN ? 462 : type == QUERSCHNITT_DOPPELT ? 475 : 454;
        const int by = type == QUERSCHNITT_PLATTENBALKEN ? 392 : type == QUERSCHNITT_DOPPELT ? 440 : 449;
        const int h = Add_Logical_Button_to_PS(x0 + bx, y0 + by, 398, &e.symmetrisch);
        Add_Aligned_Connected_Text_to_Button_of_PS(h, x0 + bx + 22, y0 + by + 11,
                                                   "Symmetrischer Querschnitt", 4096, BLACK_CI);
        Register_Seitenfeld(398, h, 1);
    }
    Add_Breiten_Felder(type, x0, y0);
    Add_Bewehrung_Felder(type, x0, y0);
    Add_Querschnittswerte_Felder(type, x0, y0);
}

// ---- Geometry page -------------------------------------------------------------------------------

void Set_Symmetrie_Editwerte(int type)
{
    // With the option off nothing is copied. Switching it off later does not bring back the
    // right-hand values that were overwritten.
    if (!QuerschnittEditor.symmetrisch) return;
    switch (type) {
    case QUERSCHNITT_PLATTENBALKEN: Copy_Pairs(type, kSymPlattenbalken, 5); break;
    case QUERSCHNITT_DOPPELT: Copy_Pairs(type, kSymDoppelT, 6); break;
    case QUERSCHNITT_HOHLKASTEN: Copy_Pairs(type, kSymHohlkasten, 21); break;
    default: break;
    }
}

void Mirror_Querschnitt_Editwerte(int type)
{
    auto swap = [type](int a, int b) {
        const double t = G(type, a);
        G(type, a) = G(type, b);
        G(type, b) = t;
    };
    if (type == QUERSCHNITT_PLATTENBALKEN) {
        // 384 is corrected before the swap because the formula needs the old values; it keeps the
        // left height chain constant. With 380 = 20, 382 = 10, 384 = 100, 381 = 25 and 383 = 15,
        // the new 384 is 90, and after the swap 25 + 15 + 90 again gives 130.
        G(type, 384) += G(type, 380) - G(type, 381) - G(type, 383) + G(type, 382);
        for (const int* p : kSymPlattenbalken) swap(p[0], p[1]);
    } else if (type == QUERSCHNITT_DOPPELT) {
        // The same rule for the longer chain of the double-T: the sum of 380, 382, 384, 456 and
        // 457 is the same before and after mirroring.
        G(type, 384) += G(type, 457) + G(type, 456) + G(type, 382) - G(type, 388) -
                        G(type, 386) - G(type, 383) - G(type, 381) + G(type, 380);
        for (const int* p : kSymDoppelT) swap(p[0], p[1]);
    }
}

void Change_Geometrie_Ansicht(int control, int* view)
{
    // Views 1 and 2 show the left half, 3 and 4 the right; odd views show widths, even ones
    // heights. The strips step by 2 and keep the kind of dimension, so 617 turns view 2 into 4.
    // The radio buttons step by 1 and keep the half, so 479 turns view 4 into 3.
    int& v = *view;
    switch (control) {
    case 616: if (v >= 3) v -= 2; break;
    case 617: if (v < 3) v += 2; break;
    case 479: if (v == 2 || v == 4) v -= 1; break;
    case 480: if (v == 1 || v == 3) v += 1; break;
    default: break;
    }
}

bool Ist_Geometrie_Feld(int id)
{
    // Decides which event codes make the sheet recalculate and redraw the geometry page. The ids
    // 376 to 378 are left out between the first two ranges because the sheet treats them as events
    // of their own.
    return (id >= 299 && id <= 375) || (id >= 379 && id <= 388) || id == 394 || id == 395 ||
           (id >= 456 && id <= 460) || (id >= 486 && id <= 497) || (id >= 545 && id <= 566);
}

int Check_Geometrie_Rechteck(void)
{
    const int t = QUERSCHNITT_RECHTECK;
    // Returns 0 to 2. A value of exactly 11.0 passes, and passing clears an earlier highlight.
    return Mark(375, G(t, 375) < 11.0) + Mark(374, G(t, 374) < 11.0);
}

int Check_Geometrie_Kreisring(void)
{
    const int t = QUERSCHNITT_KREISRING;
    const double d = G(t, 370), di = G(t, 371);
    // The inner diameter must be at least 5 below the outer one, a wall of 2.5 on each side: with
    // d = 100, 95 passes and 95.1 is marked.
    return Mark(370, d < 10.0) + Mark(371, di > d - 5.0);
}

int Check_Geometrie_Plattenbalken(int* thin)
{
    const int t = QUERSCHNITT_PLATTENBALKEN;
    static const int ids[12] = {388, 385, 386, 387, 394, 395, 379, 384, 383, 382, 381, 380};
    *thin = 0;
    for (int id : ids) Reset_Colour(id);
    int n = Count_Negative(t, ids, 12);
    // The right side has no field for its remaining height, which follows from the left chain. If
    // 381 and 383 together exceed that chain, nothing would be left for it. Two fields are marked
    // but one error is counted: with a left sum of 130, a right sum of 131 adds 1.
    if (G(t, 381) + G(t, 383) > G(t, 380) + G(t, 382) + G(t, 384)) {
        Mark(381, true);
        Mark(383, true);
        ++n;
    }
    // Thin flanges are reported through the pointer and not counted, so they do not block
    // confirming the sheet.
    if (G(t, 381) < 15.0 || G(t, 380) < 15.0) *thin = 1;
    return n;
}

int Check_Geometrie_DoppelT(int* thin)
{
    const int t = QUERSCHNITT_DOPPELT;
    static const int ids[15] = {381, 380, 379, 460, 459, 458, 457, 456,
                                395, 394, 388, 386, 384, 383, 382};
    *thin = 0;
    for (int id : ids) Reset_Colour(id);
    int n = Count_Negative(t, ids, 15);
    const double rechts = G(t, 381) + G(t, 383) + G(t, 386) + G(t, 388);
    const double links = G(t, 380) + G(t, 382) + G(t, 384) + G(t, 456) + G(t, 457);
    // Equal sums are accepted. The four fields on the right are marked together because the check
    // cannot tell which of them is too large.
    if (rechts > links) {
        for (int id : {381, 383, 388, 386}) Mark(id, true);
        ++n;
    }
    if (G(t, 381) < 15.0 || G(t, 380) < 15.0 || G(t, 388) < 15.0 || G(t, 457) < 15.0) *thin = 1;
    return n;
}

int Check_Geometrie_Hohlkasten(void)
{
    const int t = QUERSCHNITT_HOHLKASTEN;
    auto kurz = [](double dy, double dz) {
        const double q = dy * dy + dz * dz;
        // Works on the squared length of the remaining edge. An edge from 0.00001 up to but not
        // including 1 is too short, while a practically zero length means that two corners
        // coincide and is allowed. With dy = dz = 0.6, q is 0.72 and the edge is marked; dy = 1
        // and dz = 0 passes.
        return q >= 1e-10 && q < 1.0;
    };
    int seiten = 0;
    static const int links[4] = {492, 493, 554, 555};
    for (int id : links) Reset_Colour(id);
    // dy and dz are what remains between two chains of dimensions, horizontally and vertically.
    // The four marked fields are those of the inner chain that ends at this edge.
    double dy = G(t, 494) + G(t, 495) + G(t, 496) + G(t, 497) - (G(t, 492) + G(t, 493));
    double dz = G(t, 552) - (G(t, 557) + G(t, 556) + G(t, 554) + G(t, 555));
    if (kurz(dy, dz)) {
        for (int id : links) Mark(id, true);
        ++seiten;
    }
    // In a symmetric section the right side repeats the left one, so testing it would count the
    // same error twice.
    if (!QuerschnittEditor.symmetrisch) {
        static const int rechts[4] = {380, 382, 559, 564};
        for (int id : rechts) Reset_Colour(id);
        dy = G(t, 386) + G(t, 383) + G(t, 384) + G(t, 456) - (G(t, 380) + G(t, 382));
        dz = G(t, 552) - (G(t, 566) + G(t, 565) + G(t, 559) + G(t, 564));
        if (kurz(dy, dz)) {
            for (int id : rechts) Mark(id, true);
            ++seiten;
        }
    }
    return seiten;
}

void Check_Mitwirkend1075_Plattenbalken(MitwirkendeBreitenBefund* notes)
{
    Check_Mitwirkend1075(QUERSCHNITT_PLATTENBALKEN, notes);
}

void Check_Mitwirkend1075_DoppelT(MitwirkendeBreitenBefund* notes)
{
    Check_Mitwirkend1075(QUERSCHNITT_DOPPELT, notes);
}

int Check_Mitwirkende_Breiten(int type, MitwirkendeBreitenBefund* notes)
{
    MitwirkendeBreitenBefund n{};
    if (type == QUERSCHNITT_PLATTENBALKEN || type == QUERSCHNITT_DOPPELT) {
        // This call resets n, so it has to come before the loop that adds the EC 2 values.
        Check_Mitwirkend1075(type, &n);
        const QuerschnittEditorZustand& e = QuerschnittEditor;
        const int k_n = type == QUERSCHNITT_PLATTENBALKEN ? 2 : 4;
        const Kragarm* k = type == QUERSCHNITT_PLATTENBALKEN ? kKragPB : kKragDT;
        for (int i = 0; i < k_n; ++i) {
            n.negativ += Mark(k[i].bEC2, e.bEC2[i] < 0.0);
            n.negativ += Mark(k[i].beffi, e.beffiEC2[i] < 0.0);
            if (e.beffiEC2[i] > Ueberstand(type, i)) n.breiteFehler = 1;
        }
    }
    if (notes) *notes = n;
    // Widths beyond the overhang and a short span are passed on in the notes but do not count as
    // errors. Shapes without these flange tables return 0 and empty notes.
    return n.ortFehler + n.negativ;
}

int Draw_Geometrie_Seite(int type, int view)
{
    const QuerschnittEditorZustand& e = QuerschnittEditor;
    Hide_Querschnitt_Seitenfelder(1);
    int fehler = 0;
    if (type == QUERSCHNITT_HOHLKASTEN) {
        // The box girder is checked here, ahead of the switch, and its case below does not touch
        // the result again.
        fehler = Check_Geometrie_Hohlkasten();
        for (const Mass& m : kHohlkasten) Set_Aktiv(m.id, 0);
    }
    // L is for fields that depend on there being a section in the list, R also for those on the
    // right side, which are locked in a symmetric section because their values come from the left.
    // -1 locks a field, whereas 0 takes it off the page.
    const int L = e.listenAnzahl > 0 ? 1 : -1;
    const int R = e.symmetrisch || e.listenAnzahl <= 0 ? -1 : 1;
    char bild[32];
    if (view == 0) {
        // Type number 3 gives quer04_1.bmp without a view and quer04_1_2.bmp for view 2.
        std::snprintf(bild, sizeof bild, "quer%02d_1.bmp", type + 1);
    } else {
        std::snprintf(bild, sizeof bild, "quer%02d_1_%1d.bmp", type + 1, view);
    }
    // The picture covers the area in which the dimension fields lie, so it is drawn before they
    // are switched on.
    Draw_Seitenbild(bild, 0, 0, 6, 119, 658, 470, -1, -1, -1);
    if (type == QUERSCHNITT_HOHLKASTEN) {
        // One strip is shown at a time: 617 leads from the left half to the right one, 616 back.
        Set_Aktiv(617, view == 0 || view <= 2 ? L : 0);
        Set_Aktiv(616, view >= 3 ? L : 0);
    }
    int duenn = 0;
    MitwirkendeBreitenBefund notes{};
    switch (type) {
    case QUERSCHNITT_RECHTECK:
        fehler = Check_Geometrie_Rechteck();
        Set_Aktiv(374, L);
        Set_Aktiv(375, L);
        break;
    case QUERSCHNITT_PLATTENBALKEN: {
        fehler = Check_Geometrie_Plattenbalken(&duenn);
        Check_Mitwirkend1075_Plattenbalken(&notes);
        static const int r[5] = {381, 383, 386, 388, 395};
        static const int l[7] = {379, 380, 382, 384, 385, 387, 394};
        Set_Aktiv_Liste(r, 5, R);
        Set_Aktiv_Liste(l, 7, L);
        break;
    }
    case QUERSCHNITT_DOPPELT: {
        fehler = Check_Geometrie_DoppelT(&duenn);
        Check_Mitwirkend1075_DoppelT(&notes);
        static const int r[6] = {381, 383, 386, 388, 395, 460};
        static const int l[9] = {379, 380, 382, 384, 394, 456, 457, 458, 459};
        Set_Aktiv_Liste(r, 6, R);
        Set_Aktiv_Liste(l, 9, L);
        break;
    }
    case QUERSCHNITT_HOHLKASTEN: {
        Set_Aktiv(479, L);
        Set_Aktiv(480, L);
        static const int v3[12] = {380, 381, 382, 383, 384, 386, 394, 456, 457, 458, 459, 460};
        if (view == 1)
            for (int id = 486; id <= 497; ++id) Set_Aktiv(id, L);
        if (view == 2)
            for (int id = 545; id <= 557; ++id)
                if (id != 549) Set_Aktiv(id, L);
        if (view == 3) Set_Aktiv_Liste(v3, 12, R);
        if (view == 4)
            for (int id = 558; id <= 566; ++id) Set_Aktiv(id, R);
        break;
    }
    case QUERSCHNITT_KREISRING:
        fehler = Check_Geometrie_Kreisring();
        Set_Aktiv(370, L);
        Set_Aktiv(371, L);
        break;
    default: break;
    }
    if (type >= QUERSCHNITT_PLATTENBALKEN && type <= QUERSCHNITT_HOHLKASTEN) Set_Aktiv(398, 1);
    // Reduces the count to 0 or 1; callers that need the number of errors use the check functions
    // themselves.
    return fehler != 0;
}
