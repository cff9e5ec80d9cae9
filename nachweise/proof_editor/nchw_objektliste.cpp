// Drawing the list of the object selection window, which also selects the entries touched by a
// click or a dragged rectangle.
#include "nachweise/proof_editor/nchw_objektliste.h"

#include "itools/tool_progress.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

enum { kZeilen = 20, kAbstand = 16 };

// Marker pictures: a ticked and an empty box.
const unsigned char kLeer[16] = {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xFF, 0x80};
const unsigned char kHaken[16] = {0xFF, 0x80, 0x80, 0x80, 0x82, 0x80, 0x84, 0x80,
                                  0xC8, 0x80, 0xB0, 0x80, 0x80, 0x80, 0xFF, 0x80};

}  // namespace

NachweisObjektDienste NachweisObjektAuswahl = {nullptr, nullptr, nullptr, nullptr};

// Entries run down a column before the next one starts, so i / kZeilen is the column and i %
// kZeilen the row. With origin (0, 0) and column width 100, entry 23 falls in column 1, row 3: x =
// 30 + 100 = 130, y = 16 + 48 = 64.
void Objekt_Auswahl_Position(int i, int x0, int y0, int column_width, int* x, int* y)
{
    *x = x0 + 30 + (i / kZeilen) * column_width;
    *y = y0 + kAbstand + kAbstand * (i % kZeilen);
}

void Draw_Objekt_Auswahl_List(int x0, int y0, int x1, int y1, int x2, int y2)
{
    if (!NachweisObjektAuswahl.listen) return;
    NachweisObjektListenSatz& l = *NachweisObjektAuswahl.listen;
    const int kind = l.art;
    if (kind < 0 || kind >= NACHWEIS_OBJEKT_ARTEN || !l.objekte[kind]) return;
    TreeViewImage an = {}, aus = {};
    an.planes = aus.planes = 1;
    an.plane[0] = TreeViewPlane{BLACK_CI, 9, 8, 2, kHaken};
    aus.plane[0] = TreeViewPlane{MGREY_CI, 9, 8, 2, kLeer};
    Pop_RFont(0x1000);
    for (int32_t i = 0; i < l.anzahl[kind]; ++i) {
        NachweisObjektEintrag& e = l.objekte[kind][i];
        int x = 0, y = 0;
        Objekt_Auswahl_Position(i, x0, y0, l.spaltenbreite, &x, &y);
        const int w = Get_Text_Width(e.text);
        // Overlap is tested as the negation of lying wholly below, above, right or left, so
        // touching edges count. The corners must come ordered, x1 <= x2 and y1 <= y2. The
        // rectangle (-1, -1, -1, -1) toggles nothing as long as y0 is greater than -7, because
        // then y - 10 > -1 already for the first row.
        if (!(y - 10 > y2 || y < y1 || x - 18 > x2 || x + w < x1)) e.ausgewaehlt = !e.ausgewaehlt;
        // The filled rectangle wipes the previous state, so marker and text can be drawn over it.
        pxFgc(e.ausgewaehlt ? l.hellgruen : l.hintergrund);
        pxRect(x - 19, y - 11, x + w + 7, y + 3);
        Draw_TreeViewImage(e.ausgewaehlt ? &an : &aus, x - 12, y - 4, -1);
        pxFgc(e.ausgewaehlt ? BLACK_CI : l.grau);
        pxText(x, y, e.text, -1);
    }
    Push_RFont();
}
