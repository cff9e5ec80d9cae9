// Tests of the value table: quantities side by side, reinforcement and text lines, empty input.
#include "itools/zav_valuetable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "itools/tests/zav_capture.h"
#include "itools/zav_cells.h"

namespace {

ZavWertZeile Line(const char* name, const char* type, int width, int decimals, const void* data) {
    ZavWertZeile z;
    std::memset(&z, 0, sizeof z);
    std::strcpy(z.name, name);
    std::strcpy(z.type, type);
    z.width = width;
    z.decimals = decimals;
    z.data = data;
    z.factor = 1.0;
    return z;
}

using ZavWertetabelle = ZavListingTest;

TEST_F(ZavWertetabelle, QuantitiesSideBySide) {
    double m[3] = {1, 2, 3}, n[3] = {4, 5, 6};
    ZavWertZeile lines[2] = {Line("Moment", "kNm", 6, 1, m), Line("Kraft", "kN", 6, 1, n)};
    Print_Zav_Wertetabelle(out.f, 2, 3, lines);
    EXPECT_EQ(out.Text(),
              "#SETYPOS\n1 0.1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 4\n"
              " 7.000000 12.000000 20.000000 28.000000\n"
              " \xCE" "bMoment\xCEr  kNm\xCEr     1.0     2.0     3.0"
              " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
              " \xCE" "bKraft\xCEr   kN\xCEr      4.0     5.0     6.0\n"
              "#END_OF_TEXT\n#SETYPOS\n1 -0.4\n");
}

TEST_F(ZavWertetabelle, ReinforcementAndTextLines) {
    double m[2] = {1, 0};
    ZavBewehrungWahl g[2] = {{4, 1, 3}, {0, 1, 3}};
    char texts[2][4] = {"ab", "cde"};
    ZavWertZeile lines[3] = {Line("Moment", "kNm", 6, 1, m), Line("As", "GEW", 10, 0, g),
                             Line("Art", "TXT", 4, 0, texts)};
    Print_Zav_Wertetabelle(out.f, 3, 1, lines);
    std::string text = out.Text();
    // The value cells are 11 wide (the reinforcement cell); the name of a
    // reinforcement line is bold and underlined, its unit cell blank.
    EXPECT_NE(text.find(" 7.000000 12.000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n \xCEu\xCE" "bAs\xCEr\xCEu     " "    " "      \xCE" "b\xCEu4 \x8C 12\xCEr"
                        " \xCE{"),
              std::string::npos)
        << text;
    // Text lines keep their own width as the stride of their texts.
    ZavCapture second;
    Print_Zav_Wertetabelle(second.f, 3, 2, lines);
    EXPECT_NE(second.Text().find("  ab        " "  cde       \n"), std::string::npos)
        << second.Text();
}

TEST_F(ZavWertetabelle, NothingWithoutLinesOrValues) {
    double m[1] = {1};
    ZavWertZeile line = Line("M", "kNm", 6, 1, m);
    Print_Zav_Wertetabelle(out.f, 0, 1, &line);
    Print_Zav_Wertetabelle(out.f, 1, 0, &line);
    Print_Zav_Wertetabelle(nullptr, 1, 1, &line);
    EXPECT_EQ(out.Text(), "");
}

}  // namespace
