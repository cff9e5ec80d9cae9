// Versioned text data files and their backup copies.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "itools/tool_datafile.h"
#include "itools/tool_message.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

const char kRefusal[] = "Alte Programmversion -> kann Daten nicht lesen!";

class DataFile : public testing::Test {
protected:
    void SetUp() override
    {
        ZW_Reset_Layer();
        Switch_Messages_On();
        Set_Message_Console(0);
        Set_Message_Mode(MESSAGE_MODE_BOX);
    }
    void TearDown() override
    {
        // No test leaves a level open for the next one.
        for (int i = 0; i < DATA_VERSION_LEVELS; ++i)
            Pop_Structure_Version();
    }
    static int Refusals() { return ZW_Count_Calls("PrintMessage"); }
};

} // namespace

TEST_F(DataFile, DataVersionAgainstTheProgram)
{
    struct Case {
        const char* text;
        int result;
        bool message;
    } cases[] = {
        {" 20.000000  # Datenversionsnummer\n", 0, false},  // equal
        {"# Kopf\n\r\n 19.5\r\n", 0, false},                 // older, comment and CR LF first
        {" 20.5\n", 2, true},                                // newer
        {" -1\n", -1, false},
        {"# nur Kommentar\n", 1, false},
        {"abc\n", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        File f(Stream_Of(c.text));
        const int before = Refusals();
        EXPECT_EQ(c.result, Open_Data_Version(f.get(), 20.0));
        EXPECT_EQ(c.message ? before + 1 : before, Refusals());
        EXPECT_EQ(f.get(), Get_Data_Read_File());
    }
    File f(Stream_Of(" 21\n"));
    Open_Data_Version(f.get(), 20.0);
    EXPECT_NE(std::string::npos, ZW_Last_Call("PrintMessage").find(kRefusal));
}

TEST_F(DataFile, StructureLevelsCarryTheirOwnVersions)
{
    File f(Stream_Of("3 # Daten\n 7 12 # Struktur\n 5 8\n 2 9\n 4 \n"));
    ASSERT_EQ(0, Open_Data_Version(f.get(), 3.0));
    ASSERT_EQ(0, Read_Structure_Version(7.0));
    EXPECT_DOUBLE_EQ(7.0, Get_Data_Version());
    int value = 0;
    // Known at level 1 (version 7): read.
    ASSERT_EQ(0, Read_Data_Field(&value, 'i', 7.0, 0.0, 0));
    EXPECT_EQ(12, value);
    // A nested structure newer than the program is refused.
    const int before = Refusals();
    EXPECT_EQ(2, Read_Structure_Version(4.0));
    EXPECT_EQ(before + 1, Refusals());
    Pop_Structure_Version();
    // Back at level 1: 8 is read, a field of version 8 is newer than 7 and not read.
    ASSERT_EQ(0, Read_Data_Field(&value, 'i', 1.0, 0.0, 0));
    EXPECT_EQ(8, value);
    ASSERT_EQ(0, Read_Data_Field(&value, 'i', 8.0, 6.0, 0));
    EXPECT_EQ(6, value);
    Pop_Structure_Version();
    EXPECT_DOUBLE_EQ(3.0, Get_Data_Version());
    Set_Data_Version(2.0);
    EXPECT_DOUBLE_EQ(2.0, Get_Data_Version());
    EXPECT_EQ(2, Read_Data_Int());
    EXPECT_EQ(9, Read_Data_Int());
}

TEST_F(DataFile, TheVersionStackRefusesATwentyFirstLevel)
{
    std::string text = "1\n";
    for (int i = 1; i <= DATA_VERSION_LEVELS + 1; ++i)
        text += std::to_string(i) + "\n";
    File f(Stream_Of(text));
    ASSERT_EQ(0, Open_Data_Version(f.get(), 1.0));
    for (int level = 1; level < DATA_VERSION_LEVELS; ++level)
        ASSERT_EQ(0, Read_Structure_Version(100.0)) << level;
    EXPECT_DOUBLE_EQ(19.0, Get_Data_Version());
    EXPECT_EQ(1, Read_Structure_Version(100.0));
    EXPECT_DOUBLE_EQ(19.0, Get_Data_Version());  // still the deepest level
    EXPECT_EQ(20, Read_Data_Int());              // nothing was consumed
    for (int level = 1; level < DATA_VERSION_LEVELS; ++level)
        Pop_Structure_Version();
    EXPECT_DOUBLE_EQ(1.0, Get_Data_Version());
    Pop_Structure_Version();  // never below level 0
    EXPECT_DOUBLE_EQ(1.0, Get_Data_Version());
}

TEST_F(DataFile, NewerFieldsTakeTheirDefaultsWithoutConsumingAValue)
{
    File f(Stream_Of("2\n 41 \n"));
    ASSERT_EQ(0, Open_Data_Version(f.get(), 5.0));
    int i = 0;
    double d = 0.0;
    char c = 'x';
    char text[8] = "alt";
    EXPECT_EQ(0, Read_Data_Field(&i, 'i', 3.0, 2.5, 0));
    EXPECT_EQ(3, i);
    EXPECT_EQ(0, Read_Data_Field(&i, 'i', 3.0, -2.5, 0));
    EXPECT_EQ(-3, i);
    EXPECT_EQ(-3, Read_Data_Int_Versioned(3.0, -2.5));
    EXPECT_EQ(0, Read_Data_Field(&d, 'd', 3.0, 1.25, 0));
    EXPECT_DOUBLE_EQ(1.25, d);
    EXPECT_EQ(0, Read_Data_Field(&c, 'c', 3.0, 0.0, 0));
    EXPECT_EQ('\0', c);
    EXPECT_EQ(0, Read_Data_Field(text, 't', 3.0, 0.0, sizeof text));
    EXPECT_STREQ("", text);
    EXPECT_EQ(1, Read_Data_Field(&i, 'x', 3.0, 0.0, 0));
    EXPECT_EQ(41, Read_Data_Int_Versioned(2.0, 0.0));
    EXPECT_EQ(1, Read_Data_Int_Versioned(2.0, 0.0));  // end of the file
}

TEST_F(DataFile, FieldsRoundTripThroughTheWriter)
{
    File f(std::tmpfile());
    ASSERT_EQ(0, Write_Data_Version(f.get(), 4.0));
    EXPECT_EQ(f.get(), Get_Data_Write_File());
    ASSERT_EQ(0, Write_Structure_Version(2.0));
    const char c = 'Q';
    const double d = -1.5e-3;
    const int i = -17;
    ASSERT_EQ(0, Write_Data_Field(&c, 'c'));
    ASSERT_EQ(0, Write_Data_Field(&d, 'd'));
    ASSERT_EQ(0, Write_Data_Field(&i, 'i'));
    ASSERT_EQ(0, Write_Data_Field("Wort", 's'));
    ASSERT_EQ(0, End_Data_Line());
    ASSERT_EQ(0, Write_Data_Comment("zwischen den Feldern"));
    ASSERT_EQ(0, Write_Data_Field("zwei Wörter", 't'));
    ASSERT_EQ(0, Write_Data_Field("", 't'));
    ASSERT_EQ(1, Write_Data_Field(&i, 'q'));
    End_Data_Line();
    Close_Structure_Version();

    EXPECT_EQ(std::string(" 4.000000  # Datenversionsnummer\n"
                          " 2.000000 # Strukturversionsnummer\n"
                          " Q  -1.500000e-03  -17  Wort \n"
                          "# zwischen den Feldern\n"
                          " zwei\x8CW\x94rter  \x8C \n"),
              All_Of(f.get()));

    rewind(f.get());
    ASSERT_EQ(0, Open_Data_Version(f.get(), 4.0));
    ASSERT_EQ(0, Read_Structure_Version(2.0));
    char rc = 0;
    double rd = 0;
    int ri = 0;
    char word[16], two[32], empty[4] = "x";
    ASSERT_EQ(0, Read_Data_Field(&rc, 'c', 1.0, 0.0, 0));
    ASSERT_EQ(0, Read_Data_Field(&rd, 'd', 1.0, 0.0, 0));
    ASSERT_EQ(0, Read_Data_Field(&ri, 'i', 1.0, 0.0, 0));
    ASSERT_EQ(0, Read_Data_Field(word, 's', 1.0, 0.0, sizeof word));
    ASSERT_EQ(0, Read_Data_Field(two, 't', 1.0, 0.0, sizeof two));
    ASSERT_EQ(0, Read_Data_Field(empty, 't', 1.0, 0.0, sizeof empty));
    EXPECT_EQ('Q', rc);
    EXPECT_DOUBLE_EQ(d, rd);
    EXPECT_EQ(i, ri);
    EXPECT_STREQ("Wort", word);
    EXPECT_STREQ("zwei Wörter", two);
    EXPECT_STREQ("", empty);
    Pop_Structure_Version();
}

TEST_F(DataFile, WordsAreReadWithTheTargetSize)
{
    File f(Stream_Of("1\n abcdefghij\r\n kurz\r\n"));
    ASSERT_EQ(0, Open_Data_Version(f.get(), 1.0));
    char guard[12];
    memset(guard, '#', sizeof guard);
    // A word longer than the target: only size - 1 characters, the rest skipped, failure.
    EXPECT_EQ(1, Read_Data_Field(guard, 's', 1.0, 0.0, 5));
    EXPECT_STREQ("abcd", guard);
    EXPECT_EQ('#', guard[5]);
    char word[5];
    EXPECT_EQ(0, Read_Data_Field(word, 't', 1.0, 0.0, sizeof word));  // exactly fits
    EXPECT_STREQ("kurz", word);
    EXPECT_EQ(1, Read_Data_Field(word, 's', 1.0, 0.0, sizeof word));  // end of the file
    EXPECT_EQ(1, Read_Data_Field(word, 's', 1.0, 0.0, 1));            // no room for a word
}

TEST_F(DataFile, CommentsAndControlBytesAreSkipped)
{
    std::string long_comment(400, 'k');
    File f(Stream_Of("1 # Kopf\n\t# ganze Zeile\r\n#" + long_comment + " 99\n 5 # Rest\n\x01 6\n"));
    ASSERT_EQ(0, Open_Data_Version(f.get(), 1.0));
    const long at = Tell_Data_File();
    EXPECT_EQ(5, Read_Data_Int());  // the long comment does not spill into the values
    EXPECT_EQ(6, Read_Data_Int());
    ASSERT_EQ(0, Seek_Data_File(at));
    EXPECT_EQ(5, Read_Data_Int());
}

TEST_F(DataFile, TextBlankProtection)
{
    char text[8] = "a b ";
    EXPECT_EQ(4, Protect_Text_Blanks(text));
    EXPECT_STREQ("a\x8C" "b\x8C", text);
    EXPECT_EQ(4, Restore_Text_Blanks(text));
    EXPECT_STREQ("a b ", text);
    char empty[2] = "";
    EXPECT_EQ(1, Protect_Text_Blanks(empty));
    EXPECT_STREQ("\x8C", empty);
    EXPECT_EQ(0, Restore_Text_Blanks(empty));
    EXPECT_STREQ("", empty);
}

namespace {

int g_writer_result = 0;
const char* g_writer_text = "A 1\n";

int Test_Writer(FILE* fp)
{
    fputs(g_writer_text, fp);
    return g_writer_result;
}

} // namespace

TEST_F(DataFile, BackupAndComparisonCopies)
{
    TempDir dir;
    const std::string prefix = dir.path + "/";
    ASSERT_EQ(0, Set_Data_Backup_Names(Test_Writer, prefix.c_str(), "daten"));
    EXPECT_EQ(0, Exists_Data_Backup());
    EXPECT_EQ(nullptr, Open_Data_Backup());

    g_writer_text = "A 1\n";
    g_writer_result = 0;
    ASSERT_EQ(0, Write_Data_Backup());
    ASSERT_EQ(0, Write_Data_Calc_Backup());
    EXPECT_EQ(1, Exists_Data_Backup());
    EXPECT_EQ("A 1\n", dir.Read("daten.bak"));
    EXPECT_EQ("A 1\n", dir.Read("daten.clcbak"));
    File bak(Open_Data_Backup());
    ASSERT_TRUE(bak);
    EXPECT_EQ("A 1\n", Rest_Of(bak.get()));

    EXPECT_EQ(0, Compare_Data_Backup());
    EXPECT_EQ(0, Compare_Data_Calc_Backup());
    g_writer_text = "A 2\n";
    EXPECT_EQ(1, Compare_Data_Backup());
    EXPECT_EQ("A 2\n", dir.Read("daten.cmp"));
    g_writer_result = 3;
    EXPECT_EQ(3, Write_Data_Copy(dir.Put("x", "").c_str()));
    EXPECT_EQ(1, Compare_Data_Calc_Backup());  // the writer failed

    // Files_Differ: equal, different length, one missing.
    EXPECT_EQ(0, Files_Differ(dir.Put("p", "abc").c_str(), dir.Put("q", "abc").c_str()));
    EXPECT_EQ(1, Files_Differ(dir.Put("p", "abc").c_str(), dir.Put("q", "ab").c_str()));
    EXPECT_EQ(1, Files_Differ(dir.Put("p", "abc").c_str(), (prefix + "fehlt").c_str()));

    EXPECT_EQ(0, Remove_Data_Backups());
    EXPECT_EQ(0, Exists_Data_Backup());
    EXPECT_EQ("", dir.Read("daten.cmp"));

    // A name that does not fit keeps no paths.
    const std::string too_long(DATA_PATH_SIZE, 'n');
    EXPECT_EQ(1, Set_Data_Backup_Names(Test_Writer, prefix.c_str(), too_long.c_str()));
    EXPECT_EQ(1, Write_Data_Backup());

    // Switched off for good: every operation answers 1, the backup stays unopened.
    ASSERT_EQ(0, Set_Data_Backup_Names(Test_Writer, prefix.c_str(), "daten"));
    g_writer_result = 0;
    ASSERT_EQ(0, Write_Data_Backup());
    Switch_Off_Data_Backups();
    EXPECT_EQ(1, Set_Data_Backup_Names(Test_Writer, prefix.c_str(), "daten"));
    EXPECT_EQ(nullptr, Open_Data_Backup());
    EXPECT_EQ(1, Write_Data_Backup());
    EXPECT_EQ(1, Compare_Data_Backup());
    EXPECT_EQ(1, Remove_Data_Backups());
    EXPECT_EQ("A 2\n", dir.Read("daten.bak"));
}
