// Print files "bem%d.zav": slots, head, the rewritten governing block; the case error listing.
#include <gtest/gtest.h>

#include <string>

#include "stbem/drivers/bemessung_dateien.h"
#include "juvlib/juv_files.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

class PrintFiles : public testing::Test {
protected:
    void SetUp() override
    {
        Set_File_Prefix((dir.path + "/B001").c_str());
        Remove_Bem_Zav();
        Reset_Case_Err_File();
    }
    void TearDown() override
    {
        Remove_Bem_Zav();
        Set_File_Prefix("");
    }
    static std::string Tail(const char* path)
    {
        std::string p = path ? path : "";
        return p.substr(p.find_last_of('/') + 1);
    }
    TempDir dir;
};

TEST_F(PrintFiles, SlotsAreGivenFromTheLowestFreeOne)
{
    EXPECT_EQ(nullptr, Get_Bem_Zav_Name(13, 0));
    EXPECT_EQ("B001bem0.zav", Tail(Get_Bem_Zav_Name(11, 1)));
    EXPECT_EQ("B001bem1.zav", Tail(Get_Bem_Zav_Name(12, 1)));
    EXPECT_EQ("B001bem2.zav", Tail(Get_Bem_Zav_Name(13, 1)));
    EXPECT_EQ("B001bem0.zav", Tail(Get_Bem_Zav_Name(11, 0)));  // kept
    Remove_Bem_Zav();
    EXPECT_EQ(nullptr, Get_Bem_Zav_Name(11, 0));
    EXPECT_EQ("B001bem0.zav", Tail(Get_Bem_Zav_Name(13, 1)));
    // Ten objects fill the slots; an eleventh gets no file and its number back.
    for (int object = 20; object < 29; ++object) ASSERT_NE(nullptr, Get_Bem_Zav_Name(object, 1));
    EXPECT_EQ(99, Open_Bem_Zav(99, "x"));
    EXPECT_EQ(nullptr, Bem_Zav_Datei);
}

// A negative object number matched the -1 of a free slot and wrote its file without owning it:
// two such objects shared "bem0.zav". It gets neither a name nor a file, and every slot stays free
// for the owners that follow.
TEST_F(PrintFiles, NegativeObjectNumbersGetNoSlot)
{
    for (int object : {-1, -2, -2147483647 - 1}) {
        EXPECT_EQ(nullptr, Get_Bem_Zav_Name(object, 1)) << object;
        EXPECT_EQ(nullptr, Get_Bem_Zav_Name(object, 0)) << object;
        EXPECT_EQ(0, Open_Bem_Zav(object, "x")) << object;
        EXPECT_EQ(nullptr, Bem_Zav_Datei) << object;
    }
    for (int i = 0; i < BEM_ZAV_SLOTS; ++i) EXPECT_EQ(-1, Bem_Zav_Objekte[i]) << i;
    EXPECT_EQ("", dir.Read("B001bem0.zav"));
    EXPECT_EQ("B001bem0.zav", Tail(Get_Bem_Zav_Name(7, 1)));
}

TEST_F(PrintFiles, HeadTitleAndEnd)
{
    Bem_Zav_Klasse = 2.0;
    Bem_Zav_Ausnutzung = 0.7;
    const std::string head = "#SHOWTABLE\n 1 0 0\n Stütze S1\n 0 0 -1 -1\n";
    EXPECT_EQ(static_cast<int>(head.size()), Open_Bem_Zav(5, "Stütze S1"));
    EXPECT_EQ(static_cast<int>(head.size()), Bem_Zav_Textanfang);
    EXPECT_EQ(0.0, Bem_Zav_Klasse);
    EXPECT_EQ(0.0, Bem_Zav_Ausnutzung);
    std::fputs("Text\n", Bem_Zav_Datei);
    Close_Bem_Zav();
    EXPECT_EQ(0, Bem_Zav_Textanfang);
    EXPECT_EQ(head + "Text\n#END_OF_TEXT\n", dir.Read("B001bem0.zav"));

    EXPECT_EQ(29, Open_Bem_Zav(6, nullptr));  // 11 + 7 + 11 characters
    Close_Bem_Zav();
    EXPECT_EQ("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n#END_OF_TEXT\n", dir.Read("B001bem1.zav"));
}

TEST_F(PrintFiles, AShorterGoverningBlockLeavesNoStaleTail)
{
    ASSERT_LT(0, Open_Bem_Zav(3, nullptr));
    FILE* f = Begin_Bem_Zav_Text();
    ASSERT_NE(nullptr, f);
    std::fputs("Abschnitt 1 bei x = 0.00 m:\nBewehrung: lange Zeile mit vielen Zeichen\n", f);
    f = Begin_Bem_Zav_Text();
    ASSERT_NE(nullptr, f);
    std::fputs("Abschnitt 2:\n", f);
    Close_Bem_Zav();
    EXPECT_EQ("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\nAbschnitt 2:\n#END_OF_TEXT\n",
              dir.Read("B001bem0.zav"));
    EXPECT_EQ(nullptr, Begin_Bem_Zav_Text());  // nothing open
}

TEST_F(PrintFiles, CaseErrorFileNames)
{
    struct {
        int number;
        const char* name;
    } faelle[] = {{0, "_000.ERR"},         {7, "_007.ERR"},    {1234, "_1234.ERR"},
                  {99999999, "_99999999.ERR"}, {-1, nullptr}, {100000000, nullptr}};
    for (const auto& c : faelle) {
        char buf[14];
        const char* r = Get_Case_Err_Name(buf, sizeof buf, c.number);
        if (c.name)
            EXPECT_STREQ(c.name, r) << c.number;
        else
            EXPECT_EQ(nullptr, r) << c.number;
    }
}

TEST_F(PrintFiles, CaseErrorFileIsKeptForTheSameCase)
{
    FILE* f = Open_Case_Err_File(nullptr, 7);
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(f, Open_Case_Err_File(f, 7));
    std::fputs("Fall 7\n", f);
    FILE* g = Open_Case_Err_File(f, 1234);  // closes the file of case 7
    ASSERT_NE(nullptr, g);
    EXPECT_EQ("Fall 7\n", dir.Read("B001_007.ERR"));
    EXPECT_EQ(nullptr, Open_Case_Err_File(g, -5));  // refused, the old one closed
    EXPECT_TRUE(dir.Read("B001_1234.ERR").empty());
}

}  // namespace
