// The member sheet of the start and end sections (418 x 481: start area 40..185, end area
// 191..336, bottom strip 342..441) and the popup of the four shape buttons.
#include "bridge/sections/br_quer_stab.h"

#include <cstdio>
#include <cstring>

#include "bridge/sections/br_dat01.h"
#include "bridge/sections/br_quer_edit.h"
#include "juvlib/juv_heap.h"
#include "itools/raster_bild.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

struct Punkt {
    int x, y;
};
// Reference-point spots (top-left corners) relative to the picture's top-left corner.
const Punkt kSpots[5][7] = {
    {{84, 59}, {49, 7}, {84, 7}, {119, 7}, {119, 114}, {84, 114}, {49, 114}},
    {{84, 46}, {6, 7}, {84, 7}, {161, 7}, {109, 114}, {84, 114}, {59, 114}},
    {{84, 56}, {6, 7}, {84, 7}, {161, 7}, {148, 114}, {84, 114}, {20, 114}},
    {{84, 51}, {6, 7}, {84, 7}, {161, 7}, {84, 114}, {0, 0}, {0, 0}},
    {{85, 66}, {85, 20}, {135, 66}, {85, 113}, {35, 66}, {0, 0}, {0, 0}}};
const char* const kTitel[5] = {"RECHTECK", "PLATTENBALKEN", "DOPPEL-T", "HOHLKASTEN", "KREISRING"};

const int kBildX = 219, kBildY[2] = {41, 192};

int Spot_Anzahl(int shape) { return shape == QUERSCHNITT_HOHLKASTEN || shape == QUERSCHNITT_KREISRING ? 5 : 7; }

struct Mitte {
    int x, y, gesetzt;
};
Mitte g_mitte = {0, 0, 0};

// One run of the member sheet.
struct StabLauf {
    int shape;
    int x, y;  // top-left corner
    int gevoutet;
    double l[2], m[2], n[2];
    int punkt[2];
    int bewehrung;
    int zeile[2];             // selected rows of the start and end list
    int liste[2];             // list handles
    int* index[2];            // row tables: row -> library position
    int anzahl[2];            // listed rows
    int position[2];          // library positions found at opening, -1 none
    int felder[2][3];
    int spots[2][7];
    int kopieren[3];
    int bewehrungKnoepfe[2];
    char bild[32];
};

void Fill_Liste(StabLauf& s, int e, int id)
{
    int* neu = Fill_Stab_Querschnitt_Liste(s.shape, id, s.liste[e], &s.anzahl[e], s.index[e], &s.zeile[e]);
    if (neu) s.index[e] = neu;
    else s.anzahl[e] = 0;
}

void Empty_Liste(StabLauf& s, int e)
{
    Truncate_Stringlist_of_PS(s.liste[e], 0, BrueckenQuerschnittAnzahl);
    s.anzahl[e] = 0;
    s.zeile[e] = -1;
}

// Id of the section in the list row, -1 outside the listed rows.
int Zeilen_Id(const StabLauf& s, int e)
{
    if (!s.index[e] || s.zeile[e] < 0 || s.zeile[e] >= s.anzahl[e]) return -1;
    const BrueckenQuerschnitt* q = Get_BrueckenQuerschnitt(s.index[e][s.zeile[e]]);
    return q ? q->id : -1;
}

void Draw_Bilder(const StabLauf& s)
{
    for (int e = 0; e < 2; ++e) {
        const int bx = s.x + kBildX, by = s.y + kBildY[e];
        pxDrawPartialTransparentDIB(s.bild, 0, 0, -1, -1, bx, by, bx + 190, by + 143, 201, -1, 255,
                                    255, 255);
        const int p = s.punkt[e];
        if (p < 0 || p >= Spot_Anzahl(s.shape)) continue;
        const Punkt& k = kSpots[s.shape][p];
        pxDrawPartialTransparentDIB("Kosep.bmp", 0, 0, -1, -1, bx + k.x, by + k.y, bx + k.x + 17,
                                    by + k.y + 17, 201, -1, 252, 254, 252);
    }
}

void Set_Aktivitaet(const StabLauf& s)
{
    const int a = s.gevoutet ? 1 : -1;
    for (int h : s.kopieren) Change_Activity_PS(h, a);
    Change_Activity_PS(s.liste[1], a);
    for (int h : s.felder[1]) Change_Activity_PS(h, a);
    for (int i = 0; i < Spot_Anzahl(s.shape); ++i) Change_Activity_PS(s.spots[1][i], a);
    for (int h : s.bewehrungKnoepfe) Change_Activity_PS(h, a);
}

// The area of one member end: list, eccentricity fields, spot areas.
void Build_Ende(StabLauf& s, int e)
{
    const int x = s.x, y = s.y + 151 * e;
    static const int kListen[2] = {9, 11};
    static const int kFelder[2][3] = {{17, 18, 21}, {25, 26, 34}};
    static const char* const kLabel[3] = {"l                         cm", "m                        cm",
                                          "n                        cm"};
    double* werte[3] = {&s.l[e], &s.m[e], &s.n[e]};
    Draw_Funny_Text_to_PS(x + 10, y + 54, e == 0 ? "Stabanfang" : "Stabende", 0x11000, 2);
    Draw_Funny_Text_to_PS(x + 100, y + 54, "Bezugspunkt anklicken \x88", 0x1000, 2);
    s.liste[e] = Add_Stringlist_to_PS(x + 10, y + 60, kListen[e], 20, 4, &s.zeile[e]);
    Resize_Stringlist_of_PS(s.liste[e], BrueckenQuerschnittAnzahl);
    Draw_Funny_Text_to_PS(x + 10, y + 124, "Querschnittsexzentrizität", 0x1000, 2);
    for (int k = 0; k < 3; ++k) {
        Draw_Funny_Text_to_PS(x + 10, y + 142 + 17 * k, kLabel[k], 0x1000, 2);
        s.felder[e][k] = Add_Float_to_PS(x + 22, y + 129 + 17 * k, 8, "%8.3f", 1, kFelder[e][k], werte[k]);
    }
    const int bx = x + kBildX, by = s.y + kBildY[e];
    for (int i = 0; i < Spot_Anzahl(s.shape); ++i) {
        const Punkt& k = kSpots[s.shape][i];
        s.spots[e][i] = Add_Escape_Area_to_PS(bx + k.x, by + k.y, bx + k.x + 17, by + k.y + 17,
                                              (e == 0 ? 37 : 47) + i);
        Set_Escape_Area_to_MouseMoveEvent(s.spots[e][i]);
    }
}

void Build_Blatt(StabLauf& s)
{
    const int x = s.x, y = s.y;
    Draw_Funny_Area_to_PS(2, x + 3, y + 40, x + 414, y + 185, 0);
    Draw_Funny_Area_to_PS(2, x + 3, y + 191, x + 414, y + 336, 0);
    Draw_Funny_Area_to_PS(2, x + 3, y + 342, x + 414, y + 441, 0);
    Draw_Funny_Line_to_PS(x + 219, y + 342, x + 219, y + 441, BLACK_CI);
    Build_Ende(s, 0);
    Build_Ende(s, 1);

    Add_Logical_Button_to_PS(x + 10, y + 350, 4, &s.gevoutet);
    Draw_Funny_Text_to_PS(x + 30, y + 361, "gevoutet", 0x1000, 2);
    Draw_Funny_Text_to_PS(x + 10, y + 385, "B E W E H R U N G", 0x1000, 2);
    static const char* const kQuellen[2] = {"vom Anfangsquerschnitt", "vom Endquerschnitt"};
    for (int k = 0; k < 2; ++k) {
        s.bewehrungKnoepfe[k] = Add_Alternativ_Button_to_PS(x + 10, y + 392 + 20 * k, RADIO_BUTTON_LAYOUT,
                                                            60 + k, k + 1, &s.bewehrung);
        Add_Aligned_Connected_Text_to_Button_of_PS(s.bewehrungKnoepfe[k], x + 30, y + 403 + 20 * k,
                                                   kQuellen[k], 0x1000, BLACK_CI);
    }

    Draw_Funny_Text_to_PS(x + 229, y + 358, "K O P I E R E N", 0x1000, 2);
    static const int kKopierCodes[3] = {5, 7, 8};
    static const char* const kKopierTexte[3] = {"A > E", "E > A", "A <> E"};
    static const char* const kKopierHilfe[3] = {"Anfangs- auf End-\nquerschnitt kopieren",
                                                "End- auf Anfangs-\nquerschnitt kopieren",
                                                "Anfangs- und End-\nquerschnitt tauschen"};
    for (int k = 0; k < 3; ++k) {
        s.kopieren[k] = Add_Single_Button_to_PS(x + 229 + 46 * k, y + 364, 0, kKopierCodes[k],
                                                kKopierTexte[k], nullptr, 0);
        Set_Comment_to_Button_PS(s.kopieren[k], kKopierHilfe[k]);
    }
    Draw_Funny_Text_to_PS(x + 229, y + 406, "Querschnittsverwaltung", 0x1000, 2);
    const int eingabe = Add_HTMLStyle_Button_to_PS(x + 229, y + 412, 12, "Eingabe         ");
    Set_Comment_to_Button_PS(eingabe, "Querschnitte eingeben\noder ändern");

    const int abbruch = Add_Single_Button_to_PS(x + 5, y + 450, 0, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(abbruch, "Abbruch");
    const int hilfe = Add_Help_to_PS(x + 197, y + 450, 0, 0, 0, "");
    Set_Comment_to_Button_PS(hilfe, "Hilfe");
    const int ok = Add_Single_Button_to_PS(x + 373, y + 450, 0, 3, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "Bestätigen und\nverlassen");
    Move_Mouse_Cursor_to_Button_of_PS(abbruch);
}

// Follows the mouse over spot i of end e: a press inside its box picks it.
void Folge_Spot(StabLauf& s, int e, int i)
{
    const Punkt& k = kSpots[s.shape][i];
    const int x1 = s.x + kBildX + k.x, y1 = s.y + kBildY[e] + k.y;
    for (;;) {
        if (M_XPOS < x1 || M_XPOS > x1 + 26 || M_YPOS < y1 || M_YPOS > y1 + 27) return;
        if (M_LEFT) {
            s.punkt[e] = i;
            return;
        }
        if (!Get_Mouse_Event()) return;
    }
}

void Close_Blatt(StabLauf& s, int dx0, int dy0)
{
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    g_mitte.x += dx - dx0;
    g_mitte.y += dy - dy0;
    Undefine_Prop_Sheet();
    for (int*& t : s.index)
        if (t) {
            JUV_FREE(t);
            t = nullptr;
        }
}

bool Gleich(const int ids[2], const int points[2], const double l[2], const double m[2], const double n[2])
{
    return ids[0] == ids[1] && points[0] == points[1] && l[0] == l[1] && m[0] == m[1] && n[0] == n[1];
}

}  // namespace

int Edit_Stab_Querschnitte(int shape, int ids[2], int points[2], double l[2], double m[2],
                           double n[2], int* bewehrung_aus)
{
    StabLauf s{};
    s.shape = shape >= 0 && shape < 5 ? shape : 0;
    if (!g_mitte.gesetzt) {
        g_mitte = {NPIXEL_X / 2, NPIXEL_Y / 2, 1};
    }
    int x1 = g_mitte.x - 209, y1 = g_mitte.y - 240, x2 = x1 + 417, y2 = y1 + 480;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_mitte.x = x1 + 209;
    g_mitte.y = y1 + 240;
    s.x = x1;
    s.y = y1;

    s.gevoutet = Gleich(ids, points, l, m, n) ? 0 : 1;
    for (int e = 0; e < 2; ++e) {
        int gezaehlt = 0;
        const int p = Find_BrueckenQuerschnitt(shape, ids[e], &gezaehlt);
        const BrueckenQuerschnitt* q = Get_BrueckenQuerschnitt(p);
        s.position[e] = q && q->typ == shape && q->id == ids[e] ? p : -1;
        s.l[e] = l[e];
        s.m[e] = m[e];
        s.n[e] = n[e];
        s.punkt[e] = points[e];
    }
    s.bewehrung = *bewehrung_aus;
    std::snprintf(s.bild, sizeof s.bild, "quer%02dep.bmp", shape + 1);

    const int puffer = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, shape >= 0 && shape < 5 ? kTitel[shape] : "????", 0, 1);
    Build_Blatt(s);
    Fill_Liste(s, 0, ids[0]);
    if (s.gevoutet) Fill_Liste(s, 1, ids[1]);
    else Empty_Liste(s, 1);
    Activate_Prop_Sheet();
    pxBuff(puffer);
    int dx0 = 0, dy0 = 0;
    Prop_Sheet_Displacement(&dx0, &dy0);

    for (;;) {
        if (!s.gevoutet) {
            s.m[1] = s.m[0];
            s.n[1] = s.n[0];
            s.punkt[1] = s.punkt[0];
        }
        Set_Aktivitaet(s);
        for (int h : s.felder[1]) Refresh_Button_of_PS(h);
        Draw_Bilder(s);

        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            Close_Blatt(s, dx0, dy0);
            return 0;
        }
        if (code == 3) {
            const int anfang = Zeilen_Id(s, 0);
            if (anfang >= 0) {
                ids[0] = anfang;
                if (!s.gevoutet) ids[1] = anfang;
            }
            const int ende = Zeilen_Id(s, 1);
            if (s.gevoutet && ende >= 0) ids[1] = ende;
            for (int e = 0; e < 2; ++e) {
                l[e] = s.l[e];
                m[e] = s.m[e];
                n[e] = s.n[e];
                points[e] = s.punkt[e];
            }
            *bewehrung_aus = s.bewehrung;
            Close_Blatt(s, dx0, dy0);
            return 1;
        }
        if (code == 4) {
            if (s.gevoutet) {
                Fill_Liste(s, 1, ids[1]);
            } else {
                Empty_Liste(s, 1);
                ids[1] = ids[0];
            }
        } else if (code == 5) {
            s.zeile[1] = s.zeile[0];
        } else if (code == 7) {
            s.zeile[0] = s.zeile[1];
        } else if (code == 8) {
            const int t = s.zeile[0];
            s.zeile[0] = s.zeile[1];
            s.zeile[1] = t;
        } else if (code == 12) {
            if (BrueckenQuerschnittAnzahl > 0)
                for (int p : s.position)
                    if (BrueckenQuerschnitt* q = Get_BrueckenQuerschnitt(p)) q->aktiv = 1;
            Edit_BrueckenQuerschnitte(shape, ids[0], s.position[0], -1, -1);
            Fill_Liste(s, 0, ids[0]);
            if (s.gevoutet) Fill_Liste(s, 1, ids[1]);
        } else if (code >= 37 && code < 37 + Spot_Anzahl(s.shape)) {
            Folge_Spot(s, 0, code - 37);
        } else if (code >= 47 && code < 47 + Spot_Anzahl(s.shape)) {
            Folge_Spot(s, 1, code - 47);
        }
    }
}

// The four shape pictures of the type popup, 28 x 25 one-bit outlines: rectangle, T-beam,
// I-section, box girder (closed polygons in picture pixels).
static const RasterPicture* Typ_Bild(int k)
{
    static unsigned char bits[4][4 * 25];
    static RasterPicture bilder[4];
    static bool fertig = false;
    if (!fertig) {
        static const int kRechteck[] = {8, 3, 19, 3, 19, 21, 8, 21};
        static const int kT[] = {3, 3, 24, 3, 24, 8, 16, 8, 16, 21, 11, 21, 11, 8, 3, 8};
        static const int kI[] = {5, 3, 22, 3, 22, 7, 16, 7, 16, 17, 22, 17, 22, 21, 5, 21, 5, 17,
                                 11, 17, 11, 7, 5, 7};
        static const int kKasten[] = {2, 3, 25, 3, 25, 7, 21, 7, 19, 21, 8, 21, 6, 7, 2, 7};
        static const int kZelle[] = {10, 10, 17, 10, 16, 17, 11, 17};
        const struct { const int* p; int n; } umrisse[5] = {
            {kRechteck, 4}, {kT, 8}, {kI, 12}, {kKasten, 8}, {kZelle, 4}};
        for (int u = 0; u < 5; ++u) {
            unsigned char* b = bits[u < 4 ? u : 3];
            const int* p = umrisse[u].p;
            const int n = umrisse[u].n;
            for (int i = 0; i < n; ++i)
                Raster_Linie(b, 4, 28, 25, p[2 * i], p[2 * i + 1], p[2 * ((i + 1) % n)],
                             p[2 * ((i + 1) % n) + 1]);
        }
        for (int i = 0; i < 4; ++i) bilder[i] = RasterPicture{28, 25, 4, bits[i]};
        fertig = true;
    }
    return &bilder[k];
}

int Select_BrueckenQuerschnitt_Typ(void)
{
    static const char* const kHilfe[4] = {"Rechteckquerschnitte\nbearbeiten", "Plattenbalken\nbearbeiten",
                                          "Doppel-T-Querschnitte\nbearbeiten", "Hohlkasten-Querschnit\nbearbeiten"};
    if (BrueckenQuerschnittAnzahl == 0) Create_Default_BrueckenQuerschnitte();
    const int x = 130, y = 160;
    Define_Prop_Sheet(x, y, x + 152, y + 40, 1, 1, "", 0, 1);
    for (int k = 0; k < 4; ++k) {
        const int h = Add_Single_Button_to_PS(x + 5 + 36 * k, y + 5, 0, k + 1, nullptr, Typ_Bild(k), 0);
        Set_Comment_to_Button_PS(h, kHilfe[k]);
    }
    // A click beside the popup closes it.
    Add_Escape_Area_to_PS(0, 0, NPIXEL_X - 1, y - 1, 99);
    Add_Escape_Area_to_PS(0, y + 41, NPIXEL_X - 1, NPIXEL_Y - 1, 99);
    Add_Escape_Area_to_PS(0, y, x - 1, y + 40, 99);
    Add_Escape_Area_to_PS(x + 153, y, NPIXEL_X - 1, y + 40, 99);
    Set_Windows_Break_Button(99);
    Activate_Prop_Sheet();
    for (int k = 0; k < 4; ++k) {
        char bild[32];
        std::snprintf(bild, sizeof bild, "quertyp_%d.bmp", k + 1);
        pxDrawPartialTransparentDIB(bild, 0, 0, -1, -1, x + 7 + 36 * k, y + 7, x + 34 + 36 * k,
                                    y + 31, 201, -1, 255, 255, 255);
    }
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 99) break;
        if (code >= 1 && code <= 5) {
            const int shape = code == 5 ? 4 : code - 1;
            Edit_BrueckenQuerschnitte(shape, shape, shape, -1, -1);
            break;
        }
    }
    Undefine_Prop_Sheet();
    return 0;
}
