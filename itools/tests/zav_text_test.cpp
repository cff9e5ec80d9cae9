// Tests of the listing text layout: margins, characters per line, lines to centimetres, position
// slots and trimmed length.
#include "itools/zav_text.h"

#include <gtest/gtest.h>

#include "itools/tests/zav_capture.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_formula.h"
#include "platform/zelkwin/zw_stdio.h"

namespace {

class ZavText : public testing::Test {
protected:
    // The margins and the formula style are module state that outlives a stream, so each test
    // starts from a reset.
    void SetUp() override {
        JUVSetStdioFctPtr(crt_stdio_table());
        Reset_Zav_Text_State();
        Reset_Zav_Formula_State();
    }
    void TearDown() override { Reset_Zav_Text_State(); }
    Capture out;
};

TEST_F(ZavText, MarginsGoToTheHostTogether) {
    // Each setter sends both margins, so the second command repeats the left 2.5, and the first
    // already carries the right margin, still 0.
    Set_Zav_LeftMargin(out.f, 2.5);
    Set_Zav_RightMargin(out.f, 1.0);
    EXPECT_EQ(out.Text(), "#SETMARGINS\n1 2.500000 0.000000\n#SETMARGINS\n1 2.500000 1.000000\n");
    EXPECT_DOUBLE_EQ(Get_Zav_LeftMargin(), 2.5);
    EXPECT_DOUBLE_EQ(Get_Zav_RightMargin(), 1.0);
    // Kept as a 32-bit float.
    Set_Zav_LeftMargin(nullptr, 0.1);
    EXPECT_EQ(Get_Zav_LeftMargin(), static_cast<double>(0.1f));
}

TEST_F(ZavText, CharactersPerLine) {
    // The count shrinks linearly with the left margin and reaches 0 at 17: 96 * (17 - 8.5) / 17 =
    // 48. Past 17 it turns negative instead of stopping at 0. Styles -1 and 11 give the same 96 as
    // style 4.
    struct Case { double left; int style; int chars; } cases[] = {
        {0, 4, 96}, {0, 2, 165}, {0, 0, 106}, {0, 10, 165}, {0, 11, 96}, {0, -1, 96},
        {8.5, 4, 48}, {8.5, 5, 37} /* 36.5 rounds up */, {17, 4, 0}, {20, 4, -17} /* -16.94 */,
    };
    for (const Case& c : cases) {
        Set_Zav_LeftMargin(nullptr, c.left);
        EXPECT_EQ(Get_Zav_CharsPerLine(c.style), c.chars) << c.left << " " << c.style;
    }
    Set_Zav_LeftMargin(nullptr, 0);
    EXPECT_EQ(Get_Zav_Formel_CharsPerLine(), 106);
    Set_Zav_Formel_Style(2);
    EXPECT_EQ(Get_Zav_Formel_CharsPerLine(), 165);
}

TEST_F(ZavText, LinesToCentimetres) {
    Move_Zav_Lines(out.f, 2);
    Reserve_Zav_Lines(out.f, 3);
    Reserve_Zav_SmallLines(out.f, 2);
    Move_Zav_Lines(nullptr, 2);
    EXPECT_EQ(out.Text(), "#SETYPOS\n1 0.76\n#RESERVESPACE\n1.14\n#RESERVESPACE\n0.572\n");
}

TEST_F(ZavText, PositionSlots) {
    for (int i = 0; i < 10; i++) EXPECT_EQ(Store_Zav_YPosition(out.f), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Store_Zav_YPosition(out.f), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    std::string stored = out.Text();
    // The keyword, the 9 and their two line ends are 13 characters, so this also proves that the
    // refused eleventh call wrote nothing.
    EXPECT_EQ(stored.find("#STOREYPOS\n9\n"), stored.size() - 13);

    Restore_Zav_YPosition(out.f, 3);
    EXPECT_EQ(out.Text().substr(stored.size()), "#RESTOREYPOS\n3\n");
    EXPECT_EQ(Store_Zav_YPosition(out.f), 3);  // the lowest free slot again

    // Go-to keeps the slot; free releases without moving; a free slot restores nothing.
    size_t mark = out.Text().size();
    // Of the calls up to the check only this one writes: slot 5 is free after the next line, and
    // 10, -1 and 12 lie outside 0 to 9.
    Goto_Zav_YPosition(out.f, 5);
    Free_Zav_YPosition(5);
    Goto_Zav_YPosition(out.f, 5);
    Restore_Zav_YPosition(out.f, 5);
    Restore_Zav_YPosition(out.f, 10);
    Restore_Zav_YPosition(out.f, -1);
    Free_Zav_YPosition(12);
    EXPECT_EQ(out.Text().substr(mark), "#RESTOREYPOS\n5\n");
    EXPECT_EQ(Store_Zav_YPosition(out.f), 5);

    EXPECT_EQ(Store_Zav_YPosition(nullptr), -1);
    Reset_Zav_YPositions();
    EXPECT_EQ(Store_Zav_YPosition(out.f), 0);
}

TEST_F(ZavText, TrimmedLength) {
    EXPECT_EQ(Get_Zav_TrimmedLength("ab  "), 2);
    EXPECT_EQ(Get_Zav_TrimmedLength("   "), 0);
    EXPECT_EQ(Get_Zav_TrimmedLength(""), 0);
    EXPECT_EQ(Get_Zav_TrimmedLength(" a\t"), 3);  // only blanks count
    EXPECT_EQ(Get_Zav_TrimmedLength(nullptr), 0);
}

}  // namespace
