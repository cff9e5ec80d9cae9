// The effective-width pages of the cross-section library sheet after DIN 1075 Bild 1 and after
// EC 2 5.3.2.1 Bild 5.2: one input width b_i and one result per overhang of effective-width case
// 0, the calculation mode, the static system with span and location, the section picture with
// the parts that do not act and the small system picture with the ratios of one overhang.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "bridge/sections/br_quer_edit.h"
#include "bridge/sections/br_quer_seiten.h"
#include "bridge/sections/br_quer_seiten_intern.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Builds, updates and draws the effective-width pages for DIN 1075 and EC 2. Add_Breiten_Felder
// creates the fields of both pages, bound to the shared QuerschnittEditor state, and registers
// them with a page mask. Show_Breiten then serves one page and view: it hides and enables fields,
// draws the section picture, takes or computes the widths and passes them to Draw_Werte. The
// overhang index k ties the parts together, so the place tables, Geometrie_Breite, Voute and the
// width arrays of the editor must list the overhangs in the same order.
const int kSeiten = (1 << 1) | (1 << 2);  // pages 2 and 3
const int kKlein = 4098;

// Fields of one overhang: b_i and result of the DIN 1075 page, then of the EC 2 page, with the
// places of the first pair (the EC 2 fields stand at the same places).
struct Kragfeld {
    int b1075, bm1075, bEC2, beff;
    // Offsets from the sheet origin, not screen coordinates: bx, by for the b_i field and rx, ry
    // for the result field.
    int bx, by, rx, ry;
};
const Kragfeld kPlattenbalken[2] = {{392, 393, 455, 622, 243, 206, 267, 370},
                                    {390, 391, 619, 620, 495, 206, 469, 370}};
const Kragfeld kDoppelT[4] = {{392, 393, 468, 469, 274, 157, 292, 247},
                              {390, 391, 466, 467, 525, 158, 497, 247},
                              {463, 464, 472, 473, 286, 396, 309, 319},
                              {461, 462, 470, 471, 497, 396, 475, 319}};
// The six overhangs are split over two views, entries 0 to 2 and entries 3 to 5, so places need to
// be free of overlap only within one half.
const Kragfeld kHohlkasten[6] = {{392, 393, 575, 576, 251, 175, 273, 282},
                                 {390, 391, 573, 574, 466, 175, 442, 290},
                                 {461, 462, 577, 578, 476, 405, 447, 334},
                                 {567, 568, 579, 580, 529, 175, 508, 281},
                                 {569, 570, 581, 582, 309, 175, 338, 289},
                                 {571, 572, 583, 584, 298, 404, 335, 333}};

struct Kragarme {
    const Kragfeld* felder;
    int anzahl;
};
// Shapes without overhangs give a null table with count 0, so loops over it do nothing. The counts
// must agree with Breiten_Kragarme, which bounds loading and storing of the same arrays.
Kragarme Kragarme_of(int type)
{
    switch (type) {
    case QUERSCHNITT_PLATTENBALKEN: return {kPlattenbalken, 2};
    case QUERSCHNITT_DOPPELT: return {kDoppelT, 4};
    case QUERSCHNITT_HOHLKASTEN: return {kHohlkasten, 6};
    default: return {nullptr, 0};
    }
}

// Overhangs shown: first and one past the last.
void Gezeigt(int type, int view, int* von, int* bis)
{
    *von = 0;
    *bis = Kragarme_of(type).anzahl;
    // The box girder shows three of its six overhangs at a time: view 3 gives the range 3 to 6
    // with the end excluded, a lower view gives 0 to 3.
    if (type == QUERSCHNITT_HOHLKASTEN) {
        *von = view >= 3 ? 3 : 0;
        *bis = *von + 3;
    }
}

double G(int type, int id) { return Geometrie_Wert(type, id); }

// b_i of overhang k from the geometry values (mode 1).
double Geometrie_Breite(int type, int k, bool ec2)
{
    // The two codes differ only at box girder overhangs 2 and 5. For k = 2, EC 2 takes dimension
    // 488, between outline points 10 and 11 on the edge z = h, while DIN 1075 takes 494 + 495,
    // between points 28 and 26 inside the cell.
    switch (type) {
    case QUERSCHNITT_PLATTENBALKEN:
        return k == 0 ? G(type, 385) + G(type, 387) : G(type, 386) + G(type, 388);
    case QUERSCHNITT_DOPPELT: {
        const int ids[4] = {459, 460, 394, 395};
        return G(type, ids[k]);
    }
    case QUERSCHNITT_HOHLKASTEN:
        switch (k) {
        case 0: return G(type, 490) + G(type, 491);
        case 1: return G(type, 492) + G(type, 493);
        case 2: return ec2 ? G(type, 488) : G(type, 494) + G(type, 495);
        case 3: return G(type, 381) + G(type, 460);
        case 4: return G(type, 380) + G(type, 382);
        default: return ec2 ? G(type, 457) : G(type, 456) + G(type, 384);
        }
    default: return 0.0;
    }
}

double Hoehe(int type)
{
    // These sums match the total height h that Build_Querschnittsumriss forms for the same shape,
    // so a change to the outline dimensions must be made in both places. The result goes to the
    // DIN 1075 kernel only.
    switch (type) {
    case QUERSCHNITT_PLATTENBALKEN: return G(type, 380) + G(type, 382) + G(type, 384);
    case QUERSCHNITT_DOPPELT:
        return G(type, 380) + G(type, 457) + G(type, 382) + G(type, 456) + G(type, 384);
    case QUERSCHNITT_HOHLKASTEN: return G(type, 551) + G(type, 552) + G(type, 553);
    default: return 0.0;
    }
}

// (c1, c2) of the EC 2 kernel per overhang.
void Voute(int type, int k, double* c1, double* c2)
{
    static const int pb[2][2] = {{387, 382}, {388, 383}};
    static const int dt[4][2] = {{459, 380}, {460, 381}, {394, 457}, {395, 388}};
    // Each pair holds the y and the z extent of one sloped outline edge. For example 490 and 547
    // both lie between outline points 13 and 14.
    static const int hk[6][2] = {{490, 547}, {492, 554}, {495, 557},
                                 {460, 561}, {382, 559}, {384, 566}};
    // A type that is neither T-beam nor I-section lands in the box girder table. Show_Breiten
    // returns earlier for shapes without overhangs, so they do not get here.
    const int* p = type == QUERSCHNITT_PLATTENBALKEN ? pb[k] : type == QUERSCHNITT_DOPPELT ? dt[k] : hk[k];
    *c1 = G(type, p[0]);
    *c2 = G(type, p[1]);
}

// Outputs of the kernels per overhang for the annotations.
struct Breitenwerte {
    // Widths, indexed by overhang; Draw_Werte divides them by b_i to get the ratios.
    double feld[KRAGARME_MAX], stuetze[KRAGARME_MAX];
    // Zone lengths at the start and at the end of the span. The DIN 1075 kernel sets them; on the
    // EC 2 page they stay 0.
    double anfang[KRAGARME_MAX], ende[KRAGARME_MAX];
};

void Marke(int x, int y1, int y2)
{
    const int x0 = QuerschnittEditor.ursprungX, y0 = QuerschnittEditor.ursprungY;
    pxFgc(GREEN_CI);
    // Two lines side by side make the stroke two pixels wide.
    pxLine(x0 + x, y0 + y1, x0 + x, y0 + y2);
    pxLine(x0 + x + 1, y0 + y1, x0 + x + 1, y0 + y2);
}

void Zahl(int x, int y, const char* fmt, double v, int colour, int font)
{
    char text[32];
    crt_sprintf(text, fmt, v);
    pxFgc(colour);
    pxSFnt(font);
    pxText(QuerschnittEditor.ursprungX + x, QuerschnittEditor.ursprungY + y, text, -1);
    // The font setting outlasts the call, so 4096 is put back; otherwise text drawn later without
    // its own font call would come out in the font of this number.
    pxSFnt(4096);
}

void Set_Aktiv(int id, int a) { Set_Seitenfeld_Aktiv(id, a); }

}  // namespace

void Add_Breiten_Felder(int type, int x0, int y0)
{
    // The fields receive pointers into this global state, which outlives the sheet, so
    // Show_Breiten and the store functions work on the same variables as the fields.
    QuerschnittEditorZustand& e = QuerschnittEditor;
    const Kragarme k = Kragarme_of(type);
    for (int i = 0; i < k.anzahl; ++i) {
        const Kragfeld& f = k.felder[i];
        // Creates a number field and registers it under the same id with its page mask. The DIN
        // 1075 and EC 2 fields of an overhang share their places, and the mask decides which page
        // owns which.
        auto feld = [&](int id, int x, int y, double* v, int seite) {
            Register_Seitenfeld(id, Add_Float_to_PS(x0 + x, y0 + y, 5, "%5.1f", 0, id, v), seite);
        };
        feld(f.b1075, f.bx, f.by, &e.b1075[i], 1 << 1);
        feld(f.bm1075, f.rx, f.ry, &e.bm1075[i], 1 << 1);
        feld(f.bEC2, f.bx, f.by, &e.bEC2[i], 1 << 2);
        feld(f.beff, f.rx, f.ry, &e.beffiEC2[i], 1 << 2);
    }
    // Static because the list keeps working with this address after the function has returned. It
    // is reset with each build, as the list has the single entry for case 0.
    static int fall;
    fall = 0;
    const int liste = Add_Stringlist_to_PS(x0 + 13, y0 + 148, 376, 13, 1, &fall);
    Resize_Stringlist_of_PS(liste, 20);
    Fill_Stringlist_of_PS(liste, BLACK_CI, "Endzustand");
    Register_Seitenfeld(376, liste, kSeiten);
    // The gaps after b leave room for the small subscripts that Draw_Rahmen paints. The second
    // label starts at (31, 213) and its i stands at (40, 216); the wider gap in the last EC 2 text
    // holds "eff, i".
    const char* texte1075[3] = {"Gemäß DIN 1075", "b   vorgeben", "b   vorgeben"};
    const char* texteEC2[3] = {"Gemäß EC 2", "b   vorgeben", "b       vorgeben"};
    for (int m = 0; m < 3; ++m) {
        // The buttons store m + 1, so the modes run from 1 to 3: 1 takes b_i from the geometry, 2
        // takes b_i as input, 3 takes the result as input.
        int h = Add_Alternativ_Button_to_PS(x0 + 14, y0 + 178 + (m == 2 ? 50 : 24 * m),
                                            RADIO_BUTTON_LAYOUT, 134 + m, m + 1, &e.modus1075);
        Add_Aligned_Connected_Text_to_Button_of_PS(h, x0 + 31, y0 + 189 + (m == 2 ? 50 : 24 * m),
                                                   texte1075[m], 4096, BLACK_CI);
        Register_Seitenfeld(134 + m, h, 1 << 1);
        h = Add_Alternativ_Button_to_PS(x0 + 14, y0 + 178 + (m == 2 ? 50 : 24 * m),
                                        RADIO_BUTTON_LAYOUT, 449 + m, m + 1, &e.modusEC2);
        Add_Aligned_Connected_Text_to_Button_of_PS(h, x0 + 31, y0 + 189 + (m == 2 ? 50 : 24 * m),
                                                   texteEC2[m], 4096, BLACK_CI);
        Register_Seitenfeld(449 + m, h, 1 << 2);
    }
    // The order of the entries is fixed by their use as index: Draw_Werte treats 3 as the
    // cantilever, and the system picture is chosen by index + 1.
    const int system = Add_Stringlist_to_PS(x0 + 12, y0 + 304, 130, 13, 1, &e.system);
    Resize_Stringlist_of_PS(system, 4);
    for (const char* s : {"Einfeldträger  ", "Endfeld        ", "Innenfeld      ", "Kragarm        "})
        Fill_Stringlist_of_PS(system, BLACK_CI, s);
    Register_Seitenfeld(130, system, kSeiten);
    // Span and location carry the mask of both pages, so a value entered on one page also applies
    // on the other.
    Register_Seitenfeld(131, Add_Float_to_PS(x0 + 12, y0 + 354, 7, "%8.2f", 0, 131, &e.spannweite),
                        kSeiten);
    Register_Seitenfeld(132, Add_Float_to_PS(x0 + 95, y0 + 354, 7, "%8.2f", 0, 132, &e.stelle),
                        kSeiten);
    // Selects the overhang whose ratios are drawn. The stored value is 1 to 4 and counts within
    // the current view, not over all overhangs.
    const int rx[4] = {10, 155, 10, 155}, ry[4] = {387, 388, 454, 455};
    for (int i = 0; i < 4; ++i)
        Register_Seitenfeld(295 + i,
                            Add_Alternativ_Button_to_PS(x0 + rx[i], y0 + ry[i], RADIO_BUTTON_LAYOUT,
                                                        295 + i, i + 1, &e.breitenAuswahl),
                            kSeiten);
    // Show_Breiten enables 621 in the first box girder view and 618 in the second; other shapes
    // get neither strip.
    if (type == QUERSCHNITT_HOHLKASTEN) {
        Register_Seitenfeld(618, Add_Pfeilstreifen(x0 + 180, y0 + 121, x0 + 205, y0 + 469, 618),
                            kSeiten);
        Register_Seitenfeld(621, Add_Pfeilstreifen(x0 + 629, y0 + 121, x0 + 656, y0 + 469, 621),
                            kSeiten);
    }
}

namespace {

void Draw_Rahmen(bool ec2)
{
    const int x0 = QuerschnittEditor.ursprungX, y0 = QuerschnittEditor.ursprungY;
    Draw_Funny_Area_to_PS(4, x0 + 7, y0 + 120, x0 + 173, y0 + 252, 0);
    Draw_Funny_Area_to_PS(4, x0 + 7, y0 + 259, x0 + 173, y0 + 470, 0);
    pxFgc(GetJUVColor(BUTTON_CI));
    pxRect(x0 + 8, y0 + 121, x0 + 171, y0 + 140);
    pxRect(x0 + 8, y0 + 260, x0 + 171, y0 + 279);
    auto text = [&](int x, int y, const char* s, int font) {
        Draw_Funny_Text_to_PS(x0 + x, y0 + y, s, font, 2);
    };
    text(13, 135, "Rechenmodus", 4096);
    text(15, 273, "System", 4096);
    // Subscripts for the second and third mode label, placed in the gaps of the button texts. They
    // have to move together with those buttons.
    if (!ec2) {
        text(40, 216, "i", kKlein);
        text(39, 242, "mi", kKlein);
        text(19, 299, "DIN 1075, Bild 1", 4096);
        text(99, 347, "Ort bei s =", 4096);
        text(15, 347, "Stützweite l", 4096);
    } else {
        text(38, 216, "i", kKlein);
        text(37, 242, "eff, i", kKlein);
        text(18, 299, "DIN EC2, 5.3.2.1, Bild 5.2", 4096);
        text(14, 347, "Stützweite l", 4096);
        text(98, 347, "Ort bei s =", 4096);
    }
}

// The parts that do not act, and the ratios and markers of the annotated overhang.
void Draw_Werte(bool ec2, int type, int von, int bis, const double* b, const double* r,
                const Breitenwerte& w)
{
    const QuerschnittEditorZustand& e = QuerschnittEditor;
    const int x0 = e.ursprungX, y0 = e.ursprungY;
    const Kragarme k = Kragarme_of(type);
    const int hinter = Nearest_Color_Index(235, 245, 225);
    for (int i = von; i < bis; ++i) {
        const Kragfeld& f = k.felder[i];
        // The part that does not act, b_i minus the result, stands 20 pixels below the b_i field:
        // b_i = 250 and a result of 200 show 50.0. The filled box first wipes the previous number.
        const int x = f.bx, y = f.by + 20;
        pxFgc(hinter);
        pxRect(x0 + x, y0 + y, x0 + x + 32, y0 + y + 13);
        Zahl(x + 2, y + 11, "%5.1f", b[i] - r[i], BLACK_CI, 4096);
    }
    // Turns the selection within the view into an overhang index. In the second box girder view
    // von is 3, so selection 2 means overhang 4; selection 4 would give 6 and is held at 5.
    int a = e.breitenAuswahl - 1 + von;
    if (a < von) a = von;
    if (a >= bis) a = bis - 1;
    const double bk = b[a], l = e.spannweite, s = e.stelle;
    const bool kragarm = e.system == 3;
    if (kragarm) {
        // No ratio is drawn for a width of practically zero, which would be a division by zero. On
        // the cantilever the support ratio stands left of the field ratio, the reverse of the
        // other systems.
        if (!ec2 && std::fabs(bk) >= 1e-5) {
            Zahl(97, 457, "%6.2f", w.stuetze[a] / bk, BLUE_CI, kKlein);
            Zahl(128, 457, "%6.2f", w.feld[a] / bk, BLUE_CI, kKlein);
        }
        Marke(58, 413, 428);
        return;
    }
    // Limits of the middle zone. EC 2 uses fixed shares of the span: l = 20 gives 3 and 17. DIN
    // 1075 replaces them below with the kernel's lengths.
    double links = 0.15 * l, rechts = 0.85 * l;
    if (!ec2) {
        if (std::fabs(bk) >= 1e-5) {
            Zahl(103, 457, "%6.2f", w.feld[a] / bk, BLUE_CI, kKlein);
            Zahl(137, 457, "%6.2f", w.stuetze[a] / bk, BLUE_CI, kKlein);
        }
        Zahl(3, 456, "%5.0f", w.anfang[a], BLUE_CI, kKlein);
        Zahl(76, 456, "%6.0f", w.ende[a], BLUE_CI, kKlein);
        links = w.anfang[a];
        // The end length counts back from the far end of the span: l = 20 and an end length of 3
        // put the limit at 17.
        rechts = l - w.ende[a];
    }
    // The marker shows in which zone the location s lies. A location exactly on a limit counts as
    // the middle zone.
    if (s < links) Marke(23, 403, 423);
    if (s >= links && s <= rechts) Marke(67, 393, 423);
    if (s > rechts) Marke(111, 403, 423);
}

void Show_Breiten(int type, int view, bool ec2)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    // Page numbers count from 1 while the masks count bits from 0, so page 2 matches 1 << 1 and
    // page 3 matches 1 << 2.
    Hide_Querschnitt_Seitenfelder(ec2 ? 3 : 2);
    // The fields this view does not show are hidden before the pictures are drawn, so that their
    // erased boxes lie beneath the pictures.
    const Kragarme k = Kragarme_of(type);
    int von = 0, bis = 0;
    Gezeigt(type, view, &von, &bis);
    for (int i = 0; i < k.anzahl; ++i)
        if (i < von || i >= bis) {
            Set_Aktiv(ec2 ? k.felder[i].bEC2 : k.felder[i].b1075, 0);
            Set_Aktiv(ec2 ? k.felder[i].beff : k.felder[i].bm1075, 0);
        }
    // Button 297 needs three overhangs in the view and button 298 needs four, which only the
    // I-section has.
    if (type != QUERSCHNITT_DOPPELT && type != QUERSCHNITT_HOHLKASTEN) Set_Aktiv(297, 0);
    if (type != QUERSCHNITT_DOPPELT) Set_Aktiv(298, 0);
    char bild[32];
    if (type == QUERSCHNITT_HOHLKASTEN) {
        const bool zweite = view >= 3;
        // The name uses the type plus 1; the box girder, type 3, gives quer04_2_1.bmp or
        // quer04_2_2.bmp.
        std::snprintf(bild, sizeof bild, "quer%02d_2_%d.bmp", type + 1, zweite ? 2 : 1);
        Set_Aktiv(621, zweite ? 0 : 1);
        Set_Aktiv(618, zweite ? 1 : 0);
    } else {
        std::snprintf(bild, sizeof bild, "quer%02d_2.bmp", type + 1);
    }
    Draw_Seitenbild(bild, 0, 0, 179, 121, 656, 469, -1, -1, -1);
    Draw_Rahmen(ec2);

    // With an empty section list the fields shown all get -1 instead of 1, whatever the mode.
    const int A = e.listenAnzahl > 0 ? 1 : -1;
    const int modus = ec2 ? e.modusEC2 : e.modus1075;
    for (int m = 0; m < 3; ++m) Set_Aktiv((ec2 ? 449 : 134) + m, A);
    for (int id : {376, 131, 132, 130, 295, 296}) Set_Aktiv(id, A);
    Set_Aktiv(297, type == QUERSCHNITT_DOPPELT || type == QUERSCHNITT_HOHLKASTEN ? A : 0);
    Set_Aktiv(298, type == QUERSCHNITT_DOPPELT ? A : 0);
    double* b = ec2 ? e.bEC2 : e.b1075;
    double* r = ec2 ? e.beffiEC2 : e.bm1075;
    for (int i = 0; i < k.anzahl; ++i) {
        const Kragfeld& f = k.felder[i];
        const bool shown = i >= von && i < bis;
        // The field that the mode takes as input gets 1 and its partner gets -2. In mode 1 both
        // get -2, since both values are computed.
        const int bi = A < 0 ? A : modus == 2 ? 1 : -2;
        const int ri = A < 0 ? A : modus == 3 ? 1 : -2;
        Set_Aktiv(ec2 ? f.bEC2 : f.b1075, shown ? bi : 0);
        Set_Aktiv(ec2 ? f.beff : f.bm1075, shown ? ri : 0);
    }
    // In mode 3 the results are entered by hand, so the kernels must not overwrite them; the
    // system picture and its numbers are left out too. Shapes without overhangs stop here because
    // Draw_Werte would otherwise index with -1.
    if (modus == 3 || k.anzahl == 0) return;

    Breitenwerte w{};
    // Only the overhangs in view are computed. Those of the other box girder view keep their
    // values until that view is shown.
    for (int i = von; i < bis; ++i) {
        // b points into the editor state, so the geometry width replaces an earlier input and
        // appears in the field.
        if (modus == 1) b[i] = Geometrie_Breite(type, i, ec2);
        if (!ec2) {
            double bl0 = 0.0;
            Calc_Mitwirkende_Breite_DIN1075(e.system, e.spannweite, e.stelle, b[i], Hoehe(type),
                                            &w.feld[i], &w.stuetze[i], &r[i], &w.anfang[i],
                                            &w.ende[i], &bl0);
        } else {
            double c1 = 0.0, c2 = 0.0, delta = 0.0;
            Voute(type, i, &c1, &c2);
            // This kernel returns the support width before the field width, the DIN 1075 kernel
            // the other way round; swapping them would exchange the ratios.
            Calc_Mitwirkende_Breite_EC2(e.system, e.spannweite, e.stelle, b[i], c1, c2, &delta,
                                        &w.stuetze[i], &w.feld[i], &r[i]);
        }
        const Kragfeld& f = k.felder[i];
        // The values were written behind the fields' backs, so both fields of the overhang are
        // redrawn. An id without a handle is skipped.
        for (int id : {ec2 ? f.bEC2 : f.b1075, ec2 ? f.beff : f.bm1075})
            if (const int h = Querschnitt_Feld(id)) Refresh_Button_of_PS(h);
    }
    std::snprintf(bild, sizeof bild, ec2 ? "MWB_FB102_%02d.bmp" : "MWB_1075_%02d.bmp",
                  e.system + 1);
    // The picture must come before Draw_Werte, because markers and ratios are painted on top of
    // it.
    Draw_Seitenbild(bild, 6, 0, 9, 386, 170, 467, 221, 213, 196);
    Draw_Werte(ec2, type, von, bis, b, r, w);
}

}  // namespace

void Show_Mitwirkende_Breiten_DIN1075(int type, int view) { Show_Breiten(type, view, false); }

void Show_Mitwirkende_Breiten_EC2(int type, int view) { Show_Breiten(type, view, true); }
