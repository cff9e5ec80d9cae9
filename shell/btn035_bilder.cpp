// One-bit pictures of the main bar's buttons and of the signal dialog's abort button, drawn
// into the raster pictures the buttons show.
#include "shell/btn035_bilder.h"

#include "itools/raster_bild.h"

namespace {

enum { KNOPF_B = 40, KNOPF_H = 30, KNOPF_BPR = 5, ABBRUCH_B = 48, ABBRUCH_H = 32, ABBRUCH_BPR = 6 };

struct Leinwand {
    unsigned char* bits;
    int w, h, bpr;
};

void Punkt(const Leinwand& c, int x, int y) { Raster_Punkt(c.bits, c.bpr, c.w, c.h, x, y); }

void Linie(const Leinwand& c, int x1, int y1, int x2, int y2) {
    Raster_Linie(c.bits, c.bpr, c.w, c.h, x1, y1, x2, y2);
}

void Rahmen(const Leinwand& c, int x1, int y1, int x2, int y2) {
    Linie(c, x1, y1, x2, y1);
    Linie(c, x2, y1, x2, y2);
    Linie(c, x2, y2, x1, y2);
    Linie(c, x1, y2, x1, y1);
}

void Flaeche(const Leinwand& c, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y) Linie(c, x1, y, x2, y);
}

void Pfeil_Runter(const Leinwand& c, int x, int y1, int y2) {
    Linie(c, x, y1, x, y2);
    Linie(c, x - 3, y2 - 3, x, y2);
    Linie(c, x + 3, y2 - 3, x, y2);
}

void Zeichne_Knopf(const Leinwand& c, int id) {
    switch (id) {
    case 1:  // geometry: an I-section
        Flaeche(c, 8, 3, 31, 6);
        Flaeche(c, 18, 7, 21, 22);
        Flaeche(c, 8, 23, 31, 26);
        break;
    case 2:  // material: a hatched block
        Rahmen(c, 7, 4, 32, 25);
        for (int k = -21; k < 26; k += 4)
            for (int t = 0; t <= 21; ++t)
                if (7 + k + t >= 7 && 7 + k + t <= 32) Punkt(c, 7 + k + t, 25 - t);
        break;
    case 3:  // options: three sliders
        for (int i = 0; i < 3; ++i) {
            int x = 10 + 10 * i, knob = 8 + 6 * ((i + 1) % 3);
            Linie(c, x, 4, x, 25);
            Flaeche(c, x - 3, knob, x + 3, knob + 3);
        }
        break;
    case 4:  // loads: forces on a beam
        Flaeche(c, 5, 21, 34, 24);
        for (int x = 9; x <= 31; x += 7) Pfeil_Runter(c, x, 4, 18);
        break;
    case 5:  // calculate: a calculator
        Rahmen(c, 9, 2, 30, 27);
        Rahmen(c, 12, 5, 27, 9);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) Flaeche(c, 12 + 6 * k, 12 + 5 * r, 15 + 6 * k, 14 + 5 * r);
        break;
    case 6:  // print: a printer with its sheet
        Rahmen(c, 12, 2, 27, 10);
        Rahmen(c, 5, 11, 34, 22);
        Flaeche(c, 28, 14, 31, 15);
        Rahmen(c, 12, 19, 27, 27);
        Linie(c, 15, 23, 24, 23);
        break;
    case 7:  // help: a question mark
        Linie(c, 14, 8, 17, 4);
        Linie(c, 17, 4, 23, 4);
        Linie(c, 23, 4, 26, 8);
        Linie(c, 26, 8, 26, 11);
        Linie(c, 26, 11, 20, 16);
        Linie(c, 20, 16, 20, 20);
        Linie(c, 15, 8, 18, 5);
        Linie(c, 25, 8, 25, 11);
        Linie(c, 21, 16, 21, 20);
        Flaeche(c, 19, 23, 22, 26);
        break;
    case 8:  // end: a door with an arrow out
        Rahmen(c, 6, 3, 20, 27);
        Flaeche(c, 16, 14, 17, 16);
        Linie(c, 22, 15, 34, 15);
        Linie(c, 22, 14, 34, 14);
        Linie(c, 30, 10, 34, 14);
        Linie(c, 30, 19, 34, 15);
        break;
    default:
        break;
    }
}

unsigned char g_knopf_bits[8][KNOPF_BPR * KNOPF_H];
RasterPicture g_knopf[8];
unsigned char g_abbruch_bits[ABBRUCH_BPR * ABBRUCH_H];
RasterPicture g_abbruch;
bool g_fertig = false;

void Zeichne_Alle(void) {
    if (g_fertig) return;
    for (int i = 0; i < 8; ++i) {
        Leinwand c{g_knopf_bits[i], KNOPF_B, KNOPF_H, KNOPF_BPR};
        Zeichne_Knopf(c, i + 1);
        g_knopf[i] = RasterPicture{KNOPF_B, KNOPF_H, KNOPF_BPR, g_knopf_bits[i]};
    }
    Leinwand a{g_abbruch_bits, ABBRUCH_B, ABBRUCH_H, ABBRUCH_BPR};
    Rahmen(a, 8, 2, 39, 29);
    for (int d = 0; d < 3; ++d) {
        Linie(a, 13 + d, 7, 33 + d, 24);
        Linie(a, 33 + d, 7, 13 + d, 24);
    }
    g_abbruch = RasterPicture{ABBRUCH_B, ABBRUCH_H, ABBRUCH_BPR, g_abbruch_bits};
    g_fertig = true;
}

}  // namespace

const RasterPicture* Get_Hauptknopf_Bild(int id) {
    if (id < 1 || id > 8) return nullptr;
    Zeichne_Alle();
    return &g_knopf[id - 1];
}

const RasterPicture* Get_Abbruch_Bild(void) {
    Zeichne_Alle();
    return &g_abbruch;
}
