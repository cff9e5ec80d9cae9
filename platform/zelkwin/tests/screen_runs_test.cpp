// Texts by glyph row runs and solid lines by spans give the pixels of drawing them pixel by pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

struct View {
    int x1, y1, x2, y2;
};

// Every character byte of a font in rows, drawn into views that cut the glyphs at each edge and
// past the screen's edges, between texts of another size and lines; the screen's pixels.
std::vector<int> Draw_All(bool plain, int font, int op) {
    ZW_Set_Plain_Drawing(plain);
    ZW_Reset_Layer();
    pxBgc(5);
    pxCls();
    pxSBop(op);
    std::string all;
    for (int b = 1; b < 256; ++b) all += (char)b;
    const View views[] = {{0, 0, 199, 119}, {7, 9, 90, 50}, {33, 61, 150, 100}, {1, 2, 3, 118}};
    int colour = 20;
    for (const View& v : views) {
        pxView(v.x1, v.y1, v.x2, v.y2);
        const int shift = (int)(&v - views);
        pxSFnt(font);
        pxFgc(colour++);
        for (int row = 0; row * 40 < (int)all.size(); ++row)
            pxText(-3 + shift, 6 + 16 * row - shift, all.c_str() + row * 40, 40);
        pxSFnt(0x1002);
        pxFgc(colour++);
        pxText(60 - shift, 40 + shift, "Ag|_^~", -1);
        pxLine(-5, 30 + shift, 250, 30 + shift);
        pxLine(190, 118 - shift, 10 + shift, 118 - shift);
        pxLine(50, -1, 120, -1);
    }
    std::vector<int> pixels;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) pixels.push_back(ZW_Pixel(x, y));
    return pixels;
}

TEST(ScreenRuns, TextsAndLinesMatchPixelByPixelDrawing) {
    ZWScreenSize screen("200x120");
    const int fonts[] = {0, 0x1000, 0x1001, 0x1002, 0x1003, 0x11000};
    for (int font : fonts)
        for (int op : {0, 3}) {
            const std::vector<int> plain = Draw_All(true, font, op);
            const std::vector<int> runs = Draw_All(false, font, op);
            int inked = 0, differ = 0;
            for (size_t k = 0; k < plain.size(); ++k) {
                inked += plain[k] != 5;
                differ += plain[k] != runs[k];
            }
            EXPECT_GT(inked, 3000) << "font " << font << " op " << op;
            EXPECT_EQ(differ, 0) << "font " << font << " op " << op;
        }
    ZW_Set_Plain_Drawing(false);
}

}  // namespace
