// Old load-case table of input files older than version 40427.
#include "nwalt.h"

#include <gtest/gtest.h>

#include <string>

#include "nwmodul.h"
#include "zw_test_files.h"

namespace {

// Block b, row r holds N = 100 b + r, My = N + 0.1, T = N + 0.2, Vz = N + 0.3 (and 0.4).
std::string Old_Table(bool long_label)
{
    auto block = [](int b, int values) {
        std::string s;
        for (int r = 0; r < 8; ++r) {
            for (int v = 0; v < values; ++v)
                s += std::to_string(100 * b + r) + "." + std::to_string(v) + " ";
            s += "\n";
        }
        return s;
    };
    std::string text = std::string(long_label ? std::string(300, 'L') : "Lastfaelle") + "\n";
    for (int b = 0; b <= 3; ++b)
        text += (b ? "Block\n" : "") + block(b, 4);
    text += "Block5\n\xAE" "Kriechen Teil 1 mit langem Namen\xAF\n" + block(5, 5);
    text += "Block6\n\xAE\xAF\n" + block(6, 5);
    text += "Block4\n" + block(4, 4);
    return text;
}

TEST(AlteLastfalltabelle, OlderVersionsExchangeRowsFourAndFive)
{
    AlteLastfallTabelle t;
    File f(Stream_Of(Old_Table(true)));  // a label longer than any buffer is skipped
    ASSERT_EQ(0, Read_Alte_Lastfalltabelle(f.get(), 20800, &t));
    EXPECT_DOUBLE_EQ(5.0, t.werte[0][4][0]);
    EXPECT_DOUBLE_EQ(4.3, t.werte[0][5][3]);
    EXPECT_DOUBLE_EQ(507.4, t.werte[5][7][4]);
    EXPECT_DOUBLE_EQ(407.3, t.werte[4][7][3]);
    EXPECT_STREQ("Kriechen Teil 1 mit ", t.name5);
    EXPECT_STREQ(std::string(20, ' ').c_str(), t.name6);

    f.reset(Stream_Of(Old_Table(false)));
    ASSERT_EQ(0, Read_Alte_Lastfalltabelle(f.get(), 20815, &t));
    EXPECT_DOUBLE_EQ(4.0, t.werte[0][4][0]);

    const std::string cut = Old_Table(false).substr(0, 200);
    f.reset(Stream_Of(cut));
    EXPECT_EQ(1, Read_Alte_Lastfalltabelle(f.get(), 20815, &t));
}

TEST(AlteLastfalltabelle, RowIndexesMapToOldRows)
{
    AlteLastfallTabelle t;
    File f(Stream_Of(Old_Table(false)));
    ASSERT_EQ(0, Read_Alte_Lastfalltabelle(f.get(), 30000, &t));
    struct Case {
        int row;
        double n;  // N of the source row
    } cases[] = {{0, 0.0}, {2, 2.0}, {3, 4.0}, {4, 100.0}, {11, 107.0}, {12, 200.0}, {51, 607.0}};
    for (const Case& c : cases) {
        double out[SCHNITTGROESSEN] = {-1, -1, -1, -1, -1, -1};
        Get_Alte_Schnittgroessen(nullptr, c.row, out, &t);
        EXPECT_DOUBLE_EQ(c.n, out[SG_N]) << c.row;
        EXPECT_DOUBLE_EQ(0.0, out[SG_VY]);
        EXPECT_DOUBLE_EQ(c.n + 0.3, out[SG_VZ]) << c.row;
        EXPECT_DOUBLE_EQ(c.n + 0.2, out[SG_T]) << c.row;
        EXPECT_DOUBLE_EQ(c.n + 0.1, out[SG_MY]) << c.row;
        EXPECT_DOUBLE_EQ(0.0, out[SG_MZ]);
    }
    double kept[SCHNITTGROESSEN] = {7, 7, 7, 7, 7, 7};
    Get_Alte_Schnittgroessen(nullptr, 52, kept, &t);  // no source row
    for (double v : kept)
        EXPECT_DOUBLE_EQ(7.0, v);
}

} // namespace
