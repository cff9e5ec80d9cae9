// Tests of the listing file format: text anchors, block keywords and markup bytes.
#include "itools/zav_format.h"

#include <gtest/gtest.h>

#include <cstring>

// Each expected anchor is 0xC0 plus a horizontal part plus a vertical part. Selector h gives 0x08
// for 0, 0x10 for 4 and 0x20 for the others tried; v gives 0x04 for 1, 0x02 for 4 and 0x01 for the
// others. So h = 4, v = 1 is 192 + 16 + 4 = 212.
TEST(ZavFormat, AnchorFromSelectors) {
    struct Case { int h, v, anchor; };
    const Case cases[] = {
        {0, 1, 0xC0 + 0x08 + 0x04}, {0, 4, 0xC0 + 0x08 + 0x02}, {0, 2, 0xC0 + 0x08 + 0x01},
        {4, 1, 212},                {4, 4, 210},                {4, 0, 0xC0 + 0x10 + 0x01},
        {2, 1, 0xC0 + 0x20 + 0x04}, {2, 4, 226},                {-1, 7, 0xC0 + 0x20 + 0x01},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Zav_Text_Anchor(c.h, c.v), c.anchor) << "h=" << c.h << " v=" << c.v;
    // 202 is the decimal form of 0xC0 + 0x08 + 0x02 from the table above.
    EXPECT_EQ(Zav_Text_Anchor(0, 4), 202);
    EXPECT_EQ(Zav_Text_Anchor(4, 4), ZAV_ANCHOR_CENTRED);
    EXPECT_EQ(Zav_Text_Anchor(4, 4) | ZAV_ANCHOR_TURNED, ZAV_ANCHOR_CENTRED_TURNED);
}

TEST(ZavFormat, KeywordsAndMarkupBytes) {
    EXPECT_STREQ(ZAV_KW_SHOWTABLE, "#SHOWTABLE");
    EXPECT_STREQ(ZAV_KW_SHOWGRAFIC, "#SHOWGRAFIC");
    EXPECT_STREQ(ZAV_KW_STRIPEGRAFIC, "#STRIPEGRAFIC");
    EXPECT_STREQ(ZAV_KW_SHOWXYPLOT, "#SHOWXYPLOT");
    EXPECT_STREQ(ZAV_KW_SHOWPARA, "#SHOWPARA");
    EXPECT_STREQ(ZAV_KW_SHOWTEXT, "#SHOWTEXT");
    EXPECT_STREQ(ZAV_KW_END_OF_TEXT, "#END_OF_TEXT");
    EXPECT_STREQ(ZAV_KW_CONTENTS, "#CONTENTS");
    EXPECT_STREQ(ZAV_KW_NEWPAGE, "#NEWPAGE");
    EXPECT_STREQ(ZAV_KW_INCLUDE, "#INCLUDE");
    EXPECT_STREQ(ZAV_KW_SETFLAGS, "#SETFLAGS");
    EXPECT_STREQ(ZAV_KW_SETYPOS, "#SETYPOS");
    EXPECT_STREQ(ZAV_KW_SETMARGINS, "#SETMARGINS");
    // The source's box-drawing sign is the escape byte at run time.
    EXPECT_EQ(static_cast<unsigned char>("╬"[0]), ZAV_ESC);
    // The check of the first byte alone would also pass for a longer sequence, so the length is
    // fixed too.
    EXPECT_EQ(std::strlen("╬"), 1u);
    EXPECT_EQ(static_cast<unsigned char>("«"[0]), ZAV_QUOTE_OPEN);
    EXPECT_EQ(static_cast<unsigned char>("»"[0]), ZAV_QUOTE_CLOSE);
    // These numbers open lines in a graphics block, as in "18 3 ..." for a triangle.
    EXPECT_EQ(ZAV_GC_FILL_POLYGON, 18);
    EXPECT_EQ(ZAV_GC_FILL_COLOUR, 62);
    EXPECT_EQ(ZAV_GC_END, -1);
}
