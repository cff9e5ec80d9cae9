// The reinforcement page of the cross-section library sheet: the section picture with its layer
// hot spots and the bar symbols of the box girder's layers, the information box of one layer,
// the layer sheet "BST_INPUT_FB" and the presets sheet "BEWEHRUNG VORBELEGEN"; and the working
// outline of the edited geometry on which the page works.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <cstring>

#include "bridge/sections/br_quer_edit.h"
#include "bridge/sections/br_quer_seiten.h"
#include "bridge/sections/br_quer_seiten_intern.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

// Runs the reinforcement page: it places the layers' pointer areas, draws the bar symbols, shows a
// box for one layer and edits layers or presets in small sheets. The outline must be allocated and
// then filled by the page's initialisation before the box or the presets sheet uses it. A layer's
// index links its pointer area, numbered from 400, with its picture line and its entry in the
// reinforcement block. Both sheets work on one shared set of cells and copy them back on OK alone,
// so a cancelled sheet leaves the entered values of the block unchanged.
Arbeitsumriss BewehrungsUmriss;

// Notes the sheet's displacement right after activation as the base value from which the closing
// function measures how far the user has moved the sheet.
void Activate_Kleines_Blatt(int cancel, int* dx0, int* dy0)
{
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();
    *dx0 = *dy0 = 0;
    Prop_Sheet_Displacement(dx0, dy0);
}

// Moves the kept centre by the distance the sheet was dragged, so it reopens where it was left.
// With 10 at the start and 35 now, cx grows by 25. The displacement is read while the sheet is
// still defined.
void Close_Kleines_Blatt(int* cx, int* cy, int dx0, int dy0)
{
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    *cx += dx - dx0;
    *cy += dy - dy0;
    Undefine_Prop_Sheet();
}

namespace {

const int kSeite = 1 << 3;  // page 4
// The position is the diameter code stored in the layers, so code 2 means 10 mm. The selection
// list is filled in this order, and Stabflaechen is indexed with the same code.
const int kDurchmesserMm[BEWEHRUNG_DURCHMESSER] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28};

// Page frame of the information box (screen pixels).
struct Rahmen {
    int x0, y0, x1, y1;
};
Rahmen Seitenrahmen;
// Keeps the last valid point count; an unknown shape is allocated with it.
int UmrissAnzahl = 4;

// A layer line of the box girder's pictures: intermediate symbols (-1 none) and its two ends,
// pixels from the sheet's top-left corner.
struct LagenSymbol {
    int n, x0, y0, x1, y1;
};
LagenSymbol LagenSymbolTabelle[35];

// The index is the layer number and also the area id less 400. Entries 10 to 27 belong to the
// first picture, the rest to the second. Entry 20 has no symbols and no pointer area, but must
// stay so that the later numbers do not shift.
const LagenSymbol kLagenSymbole[35] = {
    {10, 130, 200, 362, 200}, {3, 362, 200, 430, 200},  {2, 430, 200, 485, 200},
    {4, 485, 200, 580, 171},  {0, 580, 171, 581, 184},  {4, 581, 184, 470, 215},
    {2, 470, 215, 420, 250},  {6, 420, 250, 390, 400},  {2, 390, 400, 330, 420},
    {8, 330, 420, 130, 420},  {8, 529, 420, 330, 420},  {2, 330, 420, 270, 400},
    {6, 270, 400, 240, 250},  {2, 240, 250, 190, 215},  {4, 190, 215, 80, 184},
    {0, 80, 184, 79, 171},    {4, 79, 171, 175, 200},   {2, 175, 200, 230, 200},
    {3, 230, 200, 296, 201},  {10, 296, 201, 529, 201}, {-1, 0, 0, 0, 0},
    {5, 529, 208, 405, 208},  {1, 405, 208, 370, 220},  {1, 370, 220, 330, 235},
    {1, 330, 235, 305, 260},  {5, 305, 260, 330, 380},  {1, 330, 380, 360, 395},
    {6, 360, 395, 529, 395},  {6, 130, 395, 300, 395},  {1, 300, 395, 330, 380},
    {5, 330, 380, 355, 260},  {1, 355, 260, 330, 235},  {1, 330, 235, 290, 220},
    {1, 290, 220, 253, 208},  {5, 253, 208, 130, 208}};

// Layer lines of the other shapes' pictures (sheet pixels): the outline edges, then the
// additional layers.
struct Linie {
    int x0, y0, x1, y1;
};
const Linie kRechteck[6] = {{230, 170, 430, 170}, {430, 170, 430, 420}, {430, 420, 230, 420},
                            {230, 420, 230, 170}, {245, 185, 415, 185}, {245, 405, 415, 405}};
// Ten outline edges come first, then four additional layers. Changing the order would attach the
// pointer areas to other layers.
const Linie kPlattenbalken[14] = {
    {100, 170, 560, 170}, {560, 170, 560, 205}, {560, 205, 400, 215}, {400, 215, 360, 245},
    {360, 245, 355, 420}, {355, 420, 305, 420}, {305, 420, 300, 245}, {300, 245, 260, 215},
    {260, 215, 100, 205}, {100, 205, 100, 170}, {115, 182, 545, 182}, {115, 195, 545, 195},
    {315, 405, 345, 405}, {315, 392, 345, 392}};
const Linie kDoppelT[18] = {
    {150, 150, 510, 150}, {510, 150, 510, 185}, {510, 185, 350, 205}, {350, 205, 350, 350},
    {350, 350, 470, 375}, {470, 375, 470, 410}, {470, 410, 190, 410}, {190, 410, 190, 375},
    {190, 375, 310, 350}, {310, 350, 310, 205}, {310, 205, 150, 185}, {150, 185, 150, 150},
    {165, 162, 495, 162}, {165, 174, 495, 174}, {205, 398, 455, 398}, {205, 386, 455, 386},
    {320, 220, 340, 220}, {320, 335, 340, 335}};
const Linie kKreisring[5] = {{310, 140, 354, 150}, {470, 273, 480, 317}, {310, 440, 354, 450},
                             {184, 273, 194, 317}, {310, 210, 354, 220}};

struct Linien {
    const Linie* l;
    int n;
};
// The box girder is not served here, as its lines come from the symbol table; it gets the empty
// result like an unknown shape.
Linien Linien_of(int type)
{
    switch (type) {
    case QUERSCHNITT_RECHTECK: return {kRechteck, 6};
    case QUERSCHNITT_PLATTENBALKEN: return {kPlattenbalken, 14};
    case QUERSCHNITT_DOPPELT: return {kDoppelT, 18};
    case QUERSCHNITT_KREISRING: return {kKreisring, 5};
    default: return {nullptr, 0};
    }
}

int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }

// Working cells of the two small sheets, kept between openings.
struct Zellen {
    // The sheet fields write straight into these cells through pointers, so they must outlive the
    // sheet. Mode 1 means the spacing is entered and the area follows, mode 2 the reverse.
    double abstand, flaeche, randabstand, wert10;
    int durchmesser, modus;
};
Zellen Bewehrungszellen = {10.0, 0.0, 5.0, 0.0, 2, 1};

struct Mitte {
    int x, y, gesetzt;
};
Mitte LagenMitte, VorgabeMitte;

// A code outside the table counts as a bar without area, so the steel area derived from it becomes
// zero.
double Stabflaeche_of(int code)
{
    return code >= 0 && code < BEWEHRUNG_DURCHMESSER ? Stabflaechen[code] : 0.0;
}

// Sheet of w x h around its kept centre; returns the top-left corner.
void Open_Sheet(Mitte* m, int w, int h, const char* title, int* x1, int* y1)
{
    // The first opening starts at the middle of the screen; later ones use the centre kept from
    // the last closing.
    if (!m->gesetzt) *m = Mitte{NPIXEL_X / 2, NPIXEL_Y / 2, 1};
    int l = m->x - w / 2, t = m->y - h / 2, r = l + w - 1, b = t + h - 1;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    // The frame check gets the corners by address, so the centre is taken again from the corner it
    // leaves. With l = 100 and w = 310 it lies at 255.
    m->x = l + w / 2;
    m->y = t + h / 2;
    Define_Prop_Sheet(l, t, r, b, 1, 1, title, 640, 1);
    *x1 = l;
    *y1 = t;
}

void Close_Sheet(Mitte* m, int dx0, int dy0) { Close_Kleines_Blatt(&m->x, &m->y, dx0, dy0); }

int Durchmesser_Liste(int x, int y, int* code)
{
    const int h = Add_Stringlist_to_PS(x, y, 17, 2, 1, code);
    Resize_Stringlist_of_PS(h, BEWEHRUNG_DURCHMESSER);
    for (int mm : kDurchmesserMm) {
        char text[16];
        // Two digits and 13 blanks make 15 characters, which fill the buffer exactly with the
        // closing zero.
        std::snprintf(text, sizeof text, "%2d%13s", mm, "");
        Fill_Stringlist_of_PS(h, BLACK_CI, text);
    }
    Add_SingleStep_to_Stringlist(h);
    return h;
}

// The button codes 1 for cancel and 3 for OK are what the edit loops of both sheets wait for. The
// cancel handle is returned because activation places the mouse cursor on that button.
int Knoepfe(int x1, int y1, int hilfe_x, int ok_x)
{
    const int abbruch =
        Add_Single_Button_to_PS(x1 + 3, y1 + 139, 0, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + hilfe_x, y1 + 139, 0, 0, 0, "BST_INPUT_FB");
    Add_Single_Button_to_PS(x1 + ok_x, y1 + 139, 0, 3, nullptr, SYMBOLIC_OK_RASTER, 0);
    return abbruch;
}

void Clamp(double* v, double lo, double hi)
{
    if (*v < lo) *v = lo;
    if (*v > hi) *v = hi;
}

// The symbol picture "Bew1_%01d.bmp" with its corner at (x, y), white transparent.
void Symbol(int x, int y, int variant)
{
    char bild[16];
    std::snprintf(bild, sizeof bild, "Bew1_%01d.bmp", variant);
    pxDrawPartialTransparentDIB(bild, 0, 0, -1, -1, x, y, x + 5, y + 5, 201, -1, 255, 255, 255);
}

void Draw_Eintrag(int i, int variant)
{
    // Table coordinates count from the sheet's corner, so the editor's current origin is added at
    // each drawing.
    const LagenSymbol& s = LagenSymbolTabelle[i];
    const int x0 = QuerschnittEditor.ursprungX, y0 = QuerschnittEditor.ursprungY;
    Draw_Lage_Symbole(s.n, x0 + s.x0, y0 + s.y0, x0 + s.x1, y0 + s.y1, variant);
}

}  // namespace

// ---- Working outline ------------------------------------------------------------------------------

int Alloc_Arbeitsumriss(int type)
{
    static const int kPunkte[5] = {4, 10, 12, 36, 32};
    if (type >= 0 && type < 5) UmrissAnzahl = kPunkte[type];
    // Releasing the old arrays first lets the function be called again when the shape changes.
    Free_Arbeitsumriss();
    BewehrungsUmriss.y = static_cast<double*>(
        JUVCalloc("br_quer_bewehrung", __LINE__, "null", UmrissAnzahl, sizeof(double)));
    if (!BewehrungsUmriss.y) {
        Show_Memory_Error(100);
        return 1;
    }
    BewehrungsUmriss.z = static_cast<double*>(
        JUVCalloc("br_quer_bewehrung", __LINE__, "null", UmrissAnzahl, sizeof(double)));
    // After this failure y stays allocated while the count is still 0; the next release frees it.
    if (!BewehrungsUmriss.z) {
        Show_Memory_Error(111);
        return 2;
    }
    // Set last, so a count above 0 means that both arrays exist.
    BewehrungsUmriss.anzahl = UmrissAnzahl;
    return 0;
}

void Free_Arbeitsumriss(void)
{
    if (BewehrungsUmriss.y) JUVFree("br_quer_bewehrung", __LINE__, "null", BewehrungsUmriss.y);
    if (BewehrungsUmriss.z) JUVFree("br_quer_bewehrung", __LINE__, "null", BewehrungsUmriss.z);
    // Clearing the pointers makes a repeated release harmless.
    BewehrungsUmriss = Arbeitsumriss{nullptr, nullptr, 0};
}

void Init_Bewehrung_Page(int type, int x0, int y0, int x1, int y1)
{
    Seitenrahmen = Rahmen{x0, y0, x1, y1};
    std::memcpy(LagenSymbolTabelle, kLagenSymbole, sizeof LagenSymbolTabelle);
    double h = 0.0, d = 0.0;
    // Fills the arrays that the allocation has provided, so that call must come first. The two
    // dimensions returned as well are not needed here.
    Build_Querschnittsumriss(type, -1, BewehrungsUmriss.y, BewehrungsUmriss.z,
                             BewehrungsUmriss.anzahl, &h, &d);
}

// ---- Page ------------------------------------------------------------------------------------------

void Add_Bewehrung_Felder(int type, int x0, int y0)
{
    Register_Seitenfeld(399, Add_Single_Button_to_PS(x0 + 600, y0 + 430, 0, 399, "Vorgabe",
                                                     nullptr, 0),
                        kSeite);
    // The layers' areas from the largest to the smallest: an area added later lies above, so that
    // one within a larger one (the box girder's vertical edge of a cantilever tip within the
    // area of the slope beside it) keeps a place the pointer reaches.
    struct Ort {
        int id, x1, y1, x2, y2;
    };
    Ort orte[35];
    int n = 0;
    for (int id = 400; id <= 434; ++id) {
        Ort& o = orte[n];
        o.id = id;
        // The slot is kept only when the layer has an area; otherwise the next id overwrites it.
        if (Bewehrung_Hotspot(type, id, &o.x1, &o.y1, &o.x2, &o.y2)) ++n;
    }
    // For the box girder, layer 14 covers 116 x 37 = 4292 pixels and the tip edge 15 beside it 7 x
    // 19 = 133, so 15 is added later. The stable sort keeps areas of equal size in id order.
    std::stable_sort(orte, orte + n, [](const Ort& a, const Ort& b) {
        return (a.x2 - a.x1) * (a.y2 - a.y1) > (b.x2 - b.x1) * (b.y2 - b.y1);
    });
    for (int i = 0; i < n; ++i) {
        const Ort& o = orte[i];
        const int h = Add_Escape_Area_to_PS(o.x1 + x0, o.y1 + y0, o.x2 + x0, o.y2 + y0, o.id);
        Set_Escape_Area_to_MouseMoveEvent(h);
        Register_Seitenfeld(o.id, h, kSeite);
    }
    // Only this shape is split over two pictures, so only it needs the strips at the left and
    // right edge for changing between them.
    if (type == QUERSCHNITT_HOHLKASTEN) {
        Register_Seitenfeld(623, Add_Pfeilstreifen(x0 + 6, y0 + 119, x0 + 30, y0 + 470, 623),
                            kSeite);
        Register_Seitenfeld(624, Add_Pfeilstreifen(x0 + 632, y0 + 119, x0 + 659, y0 + 470, 624),
                            kSeite);
    }
}

// The result is in sheet pixels, without the sheet's origin. The line's box grows by 3 pixels on
// every side, so a horizontal edge at y = 170 can be hit from 167 to 173. When false is returned
// the outputs are not set.
bool Bewehrung_Hotspot(int type, int id, int* x1, int* y1, int* x2, int* y2)
{
    const int i = id - 400;
    int ax = 0, ay = 0, bx = 0, by = 0;
    if (type == QUERSCHNITT_HOHLKASTEN) {
        if (i < 0 || i >= 35 || kLagenSymbole[i].n < 0) return false;
        const LagenSymbol& s = kLagenSymbole[i];
        ax = s.x0, ay = s.y0, bx = s.x1, by = s.y1;
    } else {
        const Linien l = Linien_of(type);
        if (i < 0 || i >= l.n) return false;
        ax = l.l[i].x0, ay = l.l[i].y0, bx = l.l[i].x1, by = l.l[i].y1;
    }
    *x1 = Min(ax, bx) - 3, *y1 = Min(ay, by) - 3;
    *x2 = Max(ax, bx) + 3, *y2 = Max(ay, by) + 3;
    return true;
}

int Draw_Lage_Symbole(int n, int x0, int y0, int x1, int y1, int variant)
{
    if (n == -1) return -1;
    Symbol(x0, y0, variant);
    Symbol(x1, y1, variant);
    if (n >= 1) {
        // Whole pixel steps: layer 0 runs from 130 to 362 with 10 symbols between, so the step is
        // 232 / 11 = 21 and they stand at 151 to 340. The remainder falls into the last gap, while
        // the end symbol keeps its exact place.
        const int dx = (x1 - x0) / (n + 1), dy = (y1 - y0) / (n + 1);
        for (int i = 1; i <= n; ++i)
            Symbol(x0 + static_cast<int>(i * dx + 0.5), y0 + static_cast<int>(i * dy + 0.5),
                   variant);
    }
    return 0;
}

void Draw_Bewehrung_Page(int type, int view)
{
    Hide_Querschnitt_Seitenfelder(4);
    Activate_Bewehrung_Bereiche(type, view);
    char bild[32];
    if (type != QUERSCHNITT_HOHLKASTEN) {
        std::snprintf(bild, sizeof bild, "quer%02d_4.bmp", type + 1);
        Draw_Seitenbild(bild, 0, 0, 6, 119, 658, 470, -1, -1, -1);
        return;
    }
    // Views 1 and 2 show the first picture and enable strip 624; higher views show the second one
    // and enable strip 623.
    const bool links = view <= 2;
    Set_Seitenfeld_Aktiv(623, links ? 0 : 1);
    Set_Seitenfeld_Aktiv(624, links ? 1 : 0);
    std::snprintf(bild, sizeof bild, "quer%02d_4_%d.bmp", 4, links ? 1 : 2);
    Draw_Seitenbild(bild, 0, 0, 6, 119, 658, 470, -1, -1, -1);
    for (int i = 0; i < 35; ++i) {
        // Draws the layers whose half matches the picture on show. This follows the background
        // picture, which would otherwise cover the symbols.
        const bool erste = i >= 10 && i <= 27;
        if (erste == links) Draw_Eintrag(i, 0);
    }
}

// ---- Information box -------------------------------------------------------------------------------

int Show_Bewehrungslage_Info(int type, double outer_d, double inner_d, BewehrungsKopf* block,
                             int layer, int hx0, int hy0, int hx1, int hy1)
{
    // Both kinds of layers are numbered through in one array. A number outside it, or a block
    // without layers, returns 0 before anything is drawn.
    const int lagen = block->anzRandlagen + block->anzZusatzlagen;
    if (layer < 0 || layer >= lagen || !block->bewehrungslagen) return 0;
    const Arbeitsumriss& u = BewehrungsUmriss;
    // Runs before the lines of text are built, so the box shows the layer's values as they stand
    // after this call.
    Preset_Bewehrungslagen(type, block, u.y, u.z, u.anzahl, outer_d, inner_d);
    Bewehrungslage& l = block->bewehrungslagen[layer];
    if (type == QUERSCHNITT_HOHLKASTEN) {
        if (layer < 35) Draw_Eintrag(layer, 1);
    } else {
        char bild[48];
        std::snprintf(bild, sizeof bild, "quer%02d_4_%02d.bmp", type + 1, layer);
        Draw_Seitenbild(bild, 0, 0, 6, 119, 658, 470, 255, 255, 255);
    }
    char zeilen[4][128];
    int n = 0;
    // Strips under 3 cm get a single line, shown in red, instead of bar data. The layer sheet
    // refuses to open for them by the same limit.
    if (l.laenge < 3.0) {
        // The literal is split after the escape because b is a hexadecimal digit and would
        // otherwise be read as part of the character code.
        crt_sprintf(zeilen[n++], "\xCE" "b%s %d\xCE" "r, b = %.1lf < %.1lf cm", "Position",
                    layer + 1, l.laenge, 3.0);
    } else {
        const int d = l.durchmesser >= 0 && l.durchmesser < BEWEHRUNG_DURCHMESSER ? kDurchmesserMm[l.durchmesser] : 0;
        const int dmin = l.durchmesser2 >= 0 && l.durchmesser2 < BEWEHRUNG_DURCHMESSER ? kDurchmesserMm[l.durchmesser2] : 0;
        crt_sprintf(zeilen[n++], "\xCE" "b%s %d\xCE" "r, b = %.1lf cm", "Position", layer + 1,
                    l.laenge);
        crt_sprintf(zeilen[n++], "  %s / a      As  min%s max a", "\x8C", "\x8C");
        crt_sprintf(zeilen[n++], "\xCE/  mm/cm      cm²  mm    cm\xCE" "r");
        crt_sprintf(zeilen[n++], " \xCE" "b%s%d/%.1lf %6.2f\xCE" "r %3d  %5.2lf", "\x8C", d,
                    l.abstand, l.lagenFlaeche, dmin, l.abstand2);
    }
    // Widths are measured on the text without font marks, as that is what gets drawn. The widest
    // line sets the box width, the first line the height of a row.
    int breite = 0, zeile = 0;
    for (int i = 0; i < n; ++i) {
        char rein[128];
        Remove_ZAV_Escapes(zeilen[i], rein, sizeof rein);
        int box[4];
        pxQTxX(rein, -1, 0, 0, box);
        breite = Max(breite, box[2] - box[0]);
        if (i == 0) zeile = box[3] - box[1];
    }
    // The border is 5 pixels on each side, and four lines need three gaps of 3 pixels. With rows
    // of 12 pixels the height is 48 + 10 + 9 = 67.
    const int w = breite + 10, h = zeile * n + 10 + (n == 4 ? 9 : 0);
    const Rahmen& f = Seitenrahmen;
    const int mx = M_XPOS, my = M_YPOS;
    int x = mx > (f.x0 + f.x1) / 2 ? mx + 20 : mx - 235;
    int y = my <= (f.y0 + f.y1) / 2 ? my - 80 : my + 10;
    // The lower limit is applied last, so a box too large for the frame still begins at its left
    // and upper edge.
    x = Max(f.x0 + 5, Min(x, f.x1 - 6 - w));
    y = Max(f.y0 + 5, Min(y, f.y1 - 6 - h));
    // Saved before the first stroke; both ways out of the loop below put this background back.
    const int gerettet = Save_Screen_Rectangle(x, y, x + w, y + h);
    pxFgc(WHITE_CI);
    pxRect(x, y, x + w, y + h);
    pxFgc(BLACK_CI);
    pxLine(x, y, x + w, y);
    pxLine(x + w, y, x + w, y + h);
    pxLine(x + w, y + h, x, y + h);
    pxLine(x, y + h, x, y);
    pxFgc(n == 1 ? RED_CI : BLUE_CI);
    for (int i = 0; i < n; ++i) {
        char rein[128];
        Remove_ZAV_Escapes(zeilen[i], rein, sizeof rein);
        pxText(x + 5, y + 5 + zeile + i * (zeile + 3), rein, -1);
    }
    int rc = 0;
    for (;;) {
        Get_Mouse_Event();
        const bool innen = M_XPOS >= hx0 && M_XPOS <= hx1 && M_YPOS >= hy0 && M_YPOS <= hy1;
        // Leaving the layer's area is tested before the button, so a click outside it just closes
        // the box and returns 0.
        if (!innen) {
            Restore_Screen_Rectangle(gerettet);
            break;
        }
        if (M_LEFT) {
            // The box disappears before the layer sheet opens over the page.
            Restore_Screen_Rectangle(gerettet);
            GetJUVMessage(1, nullptr);
            rc = Edit_Bewehrungslage(&l, 50.0);
            Preset_Bewehrungslagen(type, block, u.y, u.z, u.anzahl, outer_d, inner_d);
            break;
        }
    }
    // Takes back the highlighting from the start: the box girder redraws its symbols in the normal
    // variant, the other shapes redraw the whole page.
    if (type == QUERSCHNITT_HOHLKASTEN) {
        if (layer < 35) Draw_Eintrag(layer, 0);
    } else {
        Draw_Bewehrung_Page(type, 1);
    }
    if (rc == 1) Preset_Bewehrungslagen(type, block, u.y, u.z, u.anzahl, outer_d, inner_d);
    return rc;
}

// ---- Layer sheet -----------------------------------------------------------------------------------

int Edit_Bewehrungslage(Bewehrungslage* layer, double cmax)
{
    // Sets the area to zero without opening the sheet. The return value is the same as for a
    // cancelled sheet, although the layer may have changed.
    if (layer->laenge < 3.0) {
        layer->lagenFlaeche = 0.0;
        return 0;
    }
    Zellen& c = Bewehrungszellen;
    // The sheet edits copies. The value of reserviert2 has no field here and passes through wert10
    // unchanged.
    c = Zellen{layer->abstand, layer->lagenFlaeche, layer->randabstand, layer->reserviert2,
               layer->durchmesser, layer->modus};
    char titel[48];
    crt_sprintf(titel, "BEWEHRUNG, b = %.2lf cm", layer->laenge);
    int x1 = 0, y1 = 0;
    Open_Sheet(&LagenMitte, 310, 168, titel, &x1, &y1);
    pxDrawPartialTransparentDIB("BST_Pos.bmp", 0, 0, -1, -1, x1 + 5, y1 + 37, x1 + 303, y1 + 106,
                                201, -1, -1, -1, -1);
    const int abbruch = Knoepfe(x1, y1, 140, 277);
    Durchmesser_Liste(x1 + 5, y1 + 111, &c.durchmesser);
    const int fa = Add_Float_to_PS(x1 + 87, y1 + 111, 4, "%4.1f", 0, 10, &c.abstand);
    Add_SingleStep_to_Float(fa, 0.5, 0.5, 50.0);
    const int fas = Add_Float_to_PS(x1 + 172, y1 + 111, 6, "%6.2f", 0, 11, &c.flaeche);
    const int fc = Add_Float_to_PS(x1 + 241, y1 + 111, 4, "%4.1f", 0, 12, &c.randabstand);
    Add_SingleStep_to_Float(fc, 0.5, 0.5, 100.0);
    Add_Alternativ_Button_to_PS(x1 + 73, y1 + 115, RADIO_BUTTON_LAYOUT, 21, 1, &c.modus);
    Add_Alternativ_Button_to_PS(x1 + 156, y1 + 115, RADIO_BUTTON_LAYOUT, 22, 2, &c.modus);
    // The value that follows from the other one gets state -2 and the entered one state 1, so the
    // mode decides which of the two fields is active.
    auto aktivitaet = [&]() {
        Change_Activity_PS(fa, c.modus == 2 ? -2 : 1);
        Change_Activity_PS(fas, c.modus == 2 ? 1 : -2);
    };
    aktivitaet();
    int dx0 = 0, dy0 = 0;
    Activate_Kleines_Blatt(abbruch, &dx0, &dy0);
    const double b = layer->laenge;
    int rc = -1;
    while (rc < 0) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) rc = 0;
        else if (code == 3) rc = 1;
        // Leaves before the limits and the conversion, so the closing event itself changes no
        // cell.
        if (rc >= 0) break;
        if (code == 10) {
            // Too small a spacing becomes 5, not the limit 1. The cap at the layer length comes
            // second and wins: for a length of 4, an entry of 0.5 becomes 5 and then 4.
            if (c.abstand < 1.0) c.abstand = 5.0;
            if (c.abstand > b) c.abstand = b;
        } else if (code == 11) {
            if (c.flaeche < 0.0) c.flaeche = 0.0;
        } else if (code == 12) {
            Clamp(&c.randabstand, 0.5, cmax);
        }
        const double as = Stabflaeche_of(c.durchmesser);
        // A bar of 0.785 cm² at 10 cm over a length of 100 gives 7.85 cm². In mode 2 an area of
        // 15.7 cm² gives a spacing of 5. The thresholds keep the division away from zero; below
        // them the dependent value stays as it was.
        if (c.modus == 1 && c.abstand >= 0.8) c.flaeche = b * as / c.abstand;
        if (c.modus == 2 && c.flaeche > 0.01) c.abstand = b * as / c.flaeche;
        aktivitaet();
        // A new diameter or mode also changes the dependent value, so the three number fields are
        // redrawn after every event.
        for (int h : {fa, fas, fc}) Refresh_Button_of_PS(h);
    }
    if (rc == 1) {
        layer->durchmesser = c.durchmesser;
        layer->abstand = c.abstand;
        layer->modus = c.modus;
        layer->randabstand = c.randabstand;
        layer->lagenFlaeche = c.flaeche;
        layer->reserviert2 = c.wert10;
    }
    Close_Sheet(&LagenMitte, dx0, dy0);
    return rc;
}

// ---- Presets sheet ---------------------------------------------------------------------------------

int Edit_Bewehrung_Vorgabe(int type, BewehrungsKopf* block, int n, double outer_d, double inner_d)
{
    // Shares the cells with the layer sheet, which loads them afresh at each opening; area and
    // mode keep their old contents here and are not used.
    Zellen& c = Bewehrungszellen;
    c.abstand = block->vorgabeAbstand;
    c.randabstand = block->vorgabeRandabstand;
    c.durchmesser = block->vorgabeDurchmesser;
    const Arbeitsumriss& u = BewehrungsUmriss;
    int x1 = 0, y1 = 0;
    Open_Sheet(&VorgabeMitte, 240, 170, "BEWEHRUNG VORBELEGEN", &x1, &y1);
    pxDrawPartialTransparentDIB("BST_vor.bmp", 0, 0, -1, -1, x1 + 5, y1 + 37, x1 + 233, y1 + 105,
                                201, -1, -1, -1, -1);
    const int abbruch = Knoepfe(x1, y1, 102, 201);
    const int fa = Add_Float_to_PS(x1 + 87, y1 + 111, 4, "%4.1f", 0, 10, &c.abstand);
    Add_SingleStep_to_Float(fa, 0.5, 0.5, 50.0);
    const int fc = Add_Float_to_PS(x1 + 169, y1 + 111, 4, "%4.1f", 0, 12, &c.randabstand);
    Add_SingleStep_to_Float(fc, 0.5, 0.5, 100.0);
    Durchmesser_Liste(x1 + 5, y1 + 111, &c.durchmesser);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Preset_Bewehrungslagen(type, block, u.y, u.z, u.anzahl, outer_d, inner_d);
    int dx0 = 0, dy0 = 0;
    Activate_Kleines_Blatt(abbruch, &dx0, &dy0);
    int rc = -1;
    while (rc < 0) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) rc = 0;
        if (code == 3) rc = 1;
        if (code == 10) {
            // As in the layer sheet, a spacing under 1 becomes 5. The upper limit is a fixed 30,
            // because the preset belongs to no single layer length.
            if (c.abstand < 1.0) c.abstand = 5.0;
            if (c.abstand > 30.0) c.abstand = 30.0;
            Refresh_Button_of_PS(fa);
        }
        if (code == 12) {
            Clamp(&c.randabstand, 0.5, 15.0);
            Refresh_Button_of_PS(fc);
        }
    }
    if (rc == 1) {
        block->vorgabeAbstand = c.abstand;
        block->vorgabeDurchmesser = c.durchmesser;
        block->vorgabeRandabstand = c.randabstand;
        // Without a layer array the presets are still stored and both loops do nothing. Otherwise
        // n must not exceed the number of layers in the array.
        const int lagen = block->bewehrungslagen ? n : 0;
        for (int i = 0; i < lagen; ++i) {
            Bewehrungslage& l = block->bewehrungslagen[i];
            // OK overwrites spacing, diameter and cover that were entered for single layers. Mode
            // 1 makes the spacing the leading value again.
            l.abstand = c.abstand;
            l.durchmesser = c.durchmesser;
            l.modus = 1;
            l.randabstand = c.randabstand;
        }
        Preset_Bewehrungslagen(type, block, u.y, u.z, u.anzahl, outer_d, inner_d);
        for (int i = 0; i < lagen; ++i) {
            Bewehrungslage& l = block->bewehrungslagen[i];
            // Computed after the preset call from the length each layer then has: 0.785 / 10 * 250
            // gives 19.63 cm². A spacing of zero gives no area instead of a division by zero.
            l.lagenFlaeche = c.abstand > 0.0 ? Stabflaeche_of(c.durchmesser) / c.abstand * l.laenge : 0.0;
        }
    }
    // Reached after OK and cancel alike, so the sheet's new position is kept in both cases.
    Close_Sheet(&VorgabeMitte, dx0, dy0);
    return rc;
}
