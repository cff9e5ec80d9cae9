// Tests of the text boxes and notes lists: list kinds, bounded stores, framed boxes and pictures.
#include "itools/zav_textbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "itools/tests/zav_capture.h"
#include "itools/zav_text.h"

namespace {

class ZavBoxes : public ZavListingTest {
protected:
    // Box 0 gets a formatted line, a "+" continuation of it, a line whose argument holds a percent
    // sign, and one of blanks. The tests on box 0 rely on this order and count.
    void SetUp() override {
        ZavListingTest::SetUp();
        Reset_Zav_Boxes();
        Add_Zav_Box_Line(0, "Erste %d", 1);
        Add_Zav_Box_Line(0, "+weiter");
        Add_Zav_Box_Line(0, "Zweite %s", "50%");
        Add_Zav_Box_Line(0, "   ");
    }
    void TearDown() override {
        Reset_Zav_Boxes();
        ZavListingTest::TearDown();
    }
};

TEST_F(ZavBoxes, NotesListKinds) {
    const std::string head = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";
    // A "+" line gets no mark and, in the marked kinds, is indented under the text above; the
    // blank line stays unmarked. Kind 2 prints the index in the store, so the continuation uses up
    // 1 and the next mark is 2.
    struct Case { int kind; std::string body; } cases[] = {
        {1, " \xCE/o\xCEr Erste 1\n   weiter\n \xCE/o\xCEr Zweite 50%\n \n"},
        {2, "  0 Erste 1\n    weiter\n  2 Zweite 50%\n \n"},
        {3, " >>> Erste 1 !\n     weiter !\n >>> Zweite 50% !\n \n"},
        {0, " Erste 1\n weiter\n Zweite 50%\n \n"},
        {7, " Erste 1\n weiter\n Zweite 50%\n \n"},
    };
    for (const Case& c : cases) {
        ZavCapture f;
        Print_Zav_Notiz_Liste(0, c.kind, f.f);
        EXPECT_EQ(f.Text(), head + c.body + "#END_OF_TEXT\n") << c.kind;
    }
    Print_Zav_Notiz_Liste(0, 4, out.f);
    EXPECT_EQ(out.Text(), ZavPara(3, "Erste 1") + ZavPara(3, "Zweite 50%") + ZavPara(3, " "));

    // The four calls together leave a single table block without lines: an empty box, a box number
    // out of range and a null stream add no text.
    ZavCapture empty;
    Print_Zav_Notiz_Liste(1, 1, empty.f);
    Print_Zav_Notiz_Liste(1, 4, empty.f);
    Print_Zav_Notiz_Liste(9, 1, empty.f);
    Print_Zav_Notiz_Liste(0, 1, nullptr);
    EXPECT_EQ(empty.Text(), head + "#END_OF_TEXT\n");
}

TEST_F(ZavBoxes, StoresAreBounded) {
    EXPECT_EQ(Get_Zav_Box_Count(0), 4);
    EXPECT_STREQ(Get_Zav_Box_Line(0, 2), "Zweite 50%");
    // The width is the length of the longest line after formatting: "Zweite 50%" has 10
    // characters.
    EXPECT_EQ(Get_Zav_Box_Width(0), 10);
    EXPECT_STREQ(Get_Zav_Box_Line(0, 4), "?????");  // not stored
    EXPECT_STREQ(Get_Zav_Box_Line(0, -1), "?????");
    EXPECT_STREQ(Get_Zav_Box_Line(9, 0), "?????");
    EXPECT_STREQ(Get_Zav_Box_Line(-1, 0), "?????");
    EXPECT_EQ(Get_Zav_Box_Count(-1), 0);
    Add_Zav_Box_Line(-1, "x");
    Add_Zav_Box_Line(9, "x");
    Clear_Zav_Box(-3);

    // Lines are cut to 299 characters, never inside a markup pair.
    Add_Zav_Box_Line(1, "%s", std::string(400, 'a').c_str());
    EXPECT_EQ(std::strlen(Get_Zav_Box_Line(1, 0)), 299u);
    // A cut at 299 would fall between \xCE and b. The lone \xCE is dropped too, so 298 characters
    // remain.
    Add_Zav_Box_Line(1, "%s\xCE" "b%s", std::string(298, 'a').c_str(), "fett");
    EXPECT_EQ(std::string(Get_Zav_Box_Line(1, 1)), std::string(298, 'a'));
    EXPECT_EQ(Get_Zav_Box_Width(1), 299);

    // Lines beyond ZAV_BOX_LINES are dropped and the earlier ones stay, so index 99 still holds
    // "Zeile 99".
    for (int i = 0; i < 120; i++) Add_Zav_Box_Line(2, "Zeile %d", i);
    EXPECT_EQ(Get_Zav_Box_Count(2), ZAV_BOX_LINES);
    EXPECT_STREQ(Get_Zav_Box_Line(2, 99), "Zeile 99");
    Clear_Zav_Box(2);
    EXPECT_EQ(Get_Zav_Box_Count(2), 0);
    EXPECT_EQ(Get_Zav_Box_Width(2), 0);
}

TEST_F(ZavBoxes, FramedBoxes) {
    Clear_Zav_Box(3);
    Add_Zav_Box_Line(3, "%s", std::string(40, 'x').c_str());
    Add_Zav_Box_Line(3, "b");
    Add_Zav_Box_Line(3, "c");
    Set_Zav_LeftMargin(nullptr, 1.0);
    // Three lines of 0.38 plus 0.304 make the frame 1.444 high, and the space reserved is 0.5
    // more. With -1 the width follows the longest line, here 40 characters giving 7.2. The text is
    // set with the left margin moved from 1.0 to 1.3, which is put back afterwards.
    Print_Zav_Box(out.f, 3, -1);
    std::string t = out.Text();
    EXPECT_EQ(t.rfind("#RESERVESPACE\n1.944\n#STOREYPOS\n0\n#SHOWGRAFIC\n", 0), 0u) << t;
    EXPECT_NE(t.find(" 1  0.000000 0.000000 0.000000 1.444000\n"
                     " 1  0.000000 1.444000 7.200000 1.444000\n"
                     " 1  7.200000 1.444000 7.200000 0.000000\n"
                     " 1  7.200000 0.000000 0.000000 0.000000\n"
                     " -1\n#RESTOREYPOS\n0\n#SETYPOS\n1 0.19\n#SETMARGINS\n1 1.300000 0.000000\n"
                     "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n " + std::string(40, 'x') + "\n b\n c\n"
                     "#END_OF_TEXT\n#SETMARGINS\n1 1.000000 0.000000\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(Get_Zav_LeftMargin(), 1.0);

    ZavCapture small;
    // Small lines give 3 * 0.286 + 0.2288 = 1.0868, and the given width 5 is used although the
    // longest line has 40 characters.
    Print_Zav_Box_Small(small.f, 3, 5);
    t = small.Text();
    EXPECT_EQ(t.rfind("#RESERVESPACE\n1.5868\n", 0), 0u) << t;
    EXPECT_NE(t.find(" 1  0.000000 1.086800 5.000000 1.086800\n"), std::string::npos) << t;
    EXPECT_NE(t.find(ZavPara(3, "b")), std::string::npos) << t;

    // No store: an empty frame of width 0.
    ZavCapture none;
    Print_Zav_Box(none.f, 9, -1);
    t = none.Text();
    EXPECT_EQ(t.rfind("#RESERVESPACE\n0.804\n", 0), 0u) << t;
    EXPECT_NE(t.find(" 1  0.000000 0.304000 0.000000 0.304000\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("#SHOWTABLE"), std::string::npos);

    Print_Zav_Box(nullptr, 3, 2);
    EXPECT_EQ(Get_Zav_LeftMargin(), 1.0);
}

TEST_F(ZavBoxes, Pictures) {
    Set_Zav_BildPfad("bilder\\");
    Print_Zav_Bild(out.f, 4, 3, "a.bmp");
    // The frame adds four strokes before the closing -1. The file name is written as it is, so %s
    // is not expanded.
    Print_Zav_Bild_Rahmen(out.f, 4, 3, "%s.bmp");
    Print_Zav_Bild(nullptr, 4, 3, "a.bmp");
    EXPECT_EQ(out.Text(),
              "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 3.0\n 27 0 3.0 %FONT%\\bilder\\a.bmp\n"
              "-1\n#SETYPOS\n1 -0.3\n"
              "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 3.0\n 27 0 3.0 %FONT%\\%s.bmp\n"
              " 1  0.000000 0.000000 0.000000 3.000000\n"
              " 1  0.000000 3.000000 4.000000 3.000000\n"
              " 1  4.000000 3.000000 4.000000 0.000000\n"
              " 1  4.000000 0.000000 0.000000 0.000000\n"
              "-1\n#SETYPOS\n1 -0.3\n");
    // Of the 150 characters 99 are kept. No separator is put between path and name, so a folder
    // path has to bring its own trailing backslash, as the one above does.
    Set_Zav_BildPfad(std::string(150, 'p').c_str());
    ZavCapture f;
    Print_Zav_Bild(f.f, 1, 1, "b");
    EXPECT_NE(f.Text().find("%FONT%\\" + std::string(99, 'p') + "b\n"), std::string::npos);
}

}  // namespace
