// Tests of the work files: the file-name prefix and its limit, prefixed files and their removal
// by pattern, the position file, the listing head, number lines, guillemet and listing texts,
// and unique temporary files in TEMP.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "juvlib/juv_files.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"

namespace fs = std::filesystem;

namespace {

// A fresh scratch folder as the current directory (the work directory).
class WorkDir : public testing::Test {
protected:
    // Prefix and module file names are global, so each test starts from the same ones. Together
    // they give B001_07.TXT for the position file and B001_07.ZAV for the listing.
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        old = fs::current_path();
        fs::current_path(dir);
        Set_File_Prefix("B001");
        Set_Module_File_Names("_07.TXT", "_07.ZAV");
    }
    void TearDown() override {
        // Leaves the scratch folder before tmp, destroyed after this, removes it.
        fs::current_path(old);
    }
    static void Write(const std::string& path, const std::string& text) {
        // Binary mode, so that CR LF and the code page bytes reach the file unchanged.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        // A file that cannot be opened reads as an empty text.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A stream over a text (removed by the fixture with the folder).
    FILE* Text_Stream(const std::string& text) {
        // The counter gives each stream its own file, so several can be open at once. The caller
        // closes them.
        std::string p = dir + "/stream" + std::to_string(++streams);
        Write(p, text);
        return std::fopen(p.c_str(), "r");
    }
    TempDir tmp;
    const std::string& dir = tmp.path;
    fs::path old;
    int streams = 0;
};

TEST(FilePrefix, DirectoryOfThePrefix) {
    char cwd[4096];
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    // The directory ends before the last separator, but a drive colon is kept: "C:B001" gives
    // "C:". A prefix without a directory part stands for the current directory, and a null id
    // gives the empty prefix.
    struct Case { const char* id; const char* prefix; std::string dir; } cases[] = {
        {"C:\\WORK\\B001", "C:\\WORK\\B001", "C:\\WORK"},
        {"C:B001", "C:B001", "C:"},
        {"B001", "B001", cwd},
        {"work/sub/B001", "work/sub/B001", "work/sub"},
        {nullptr, "", cwd},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.prefix, Set_File_Prefix(c.id));
        EXPECT_STREQ(c.prefix, Get_File_Prefix());
        EXPECT_EQ(c.dir, Get_File_Prefix_Dir()) << c.prefix;
    }
    std::string longid(300, 'x');
    // An id that is too long is cut to the limit, not refused.
    EXPECT_EQ(260u, std::strlen(Set_File_Prefix(longid.c_str())));
}

TEST(FilePrefix, NamesLongerThanTheLimitFail) {
    // The prefix of 250 characters leaves room for 10 more; the eleventh makes 261 and every
    // function below must refuse the name.
    Set_File_Prefix(std::string(250, 'p').c_str());
    EXPECT_NE(nullptr, Get_Prefixed_Name("0123456789"));  // exactly 260
    EXPECT_EQ(nullptr, Get_Prefixed_Name("0123456789A"));
    EXPECT_EQ(nullptr, Open_Prefixed_File("0123456789A", "w"));
    EXPECT_EQ(0, Exists_Prefixed_File("0123456789A"));
    // Mind the return values: removal reports failure as 1, while the check for existence and the
    // renaming report it as 0.
    EXPECT_EQ(1, Remove_Prefixed_File("0123456789A"));
    // One name over the limit is enough; "a" alone would fit.
    EXPECT_EQ(0, Rename_Prefixed_File("a", "0123456789A"));
    // -1 keeps a refused pattern apart from 0, which means that no file matched.
    EXPECT_EQ(-1, Remove_Prefixed_Files("*.XTR0123456789"));

    Set_File_Prefix("B001");
    // The size includes the terminator: "B001.INP" has 8 characters and needs 9 bytes.
    char buf[9];
    EXPECT_EQ(buf, Build_Prefixed_Name(buf, ".INP", sizeof buf));  // exactly fits
    char small[8];
    EXPECT_EQ(nullptr, Build_Prefixed_Name(small, ".INPX", sizeof small));
    EXPECT_STREQ("B001.IN", small);  // cut and terminated
    char big[32];
    EXPECT_STREQ("B001_01.INP", Build_Prefixed_Name(big, "_01.INP", sizeof big));
}

TEST_F(WorkDir, PrefixedFiles) {
    FILE* f = Open_Prefixed_File("_01.INP", "w");
    ASSERT_NE(nullptr, f);
    std::fputs("data\n", f);
    std::fclose(f);
    EXPECT_TRUE(fs::exists("B001_01.INP"));
    EXPECT_EQ(1, Exists_Prefixed_File("_01.INP"));
    EXPECT_EQ(0, Exists_Prefixed_File("_02.INP"));
    // Copying reports success as a nonzero value, so only that is checked.
    EXPECT_NE(0, Copy_Prefixed_File("_01.INP", "_01.BAK", 0));
    EXPECT_EQ("data\n", Read("B001_01.BAK"));
    EXPECT_EQ(0, Copy_Prefixed_File("_02.INP", "_02.BAK", 0));
    EXPECT_EQ(1, Rename_Prefixed_File("_01.BAK", "_01.OLD"));
    EXPECT_TRUE(fs::exists("B001_01.OLD"));
    // The first renaming took the source away, so the same call now fails.
    EXPECT_EQ(0, Rename_Prefixed_File("_01.BAK", "_01.OLD"));
    EXPECT_EQ(0, Remove_Prefixed_File("_01.OLD"));
    EXPECT_EQ(1, Remove_Prefixed_File("_01.OLD"));
}

TEST_F(WorkDir, RemovalByPatternTakesOnlyMatchingFilesOfTheWorkDirectory) {
    EXPECT_EQ(0, Remove_Prefixed_Files("*.XTR"));
    // Prefix and extension both have to match, in either case: the first two names qualify, the
    // third has the wrong extension and the fourth the wrong prefix.
    for (const char* n : {"B001sys2.xtr", "b001A.XTR", "B001keep.txt", "other.XTR"}) Write(n, "x");
    // A directory whose name matches must be neither removed nor counted.
    fs::create_directory("B001dir.XTR");
    fs::create_directory("sub");
    Write("sub/B001in.XTR", "x");
    EXPECT_EQ(2, Remove_Prefixed_Files("*.XTR"));
    EXPECT_FALSE(fs::exists("B001sys2.xtr"));
    EXPECT_FALSE(fs::exists("b001A.XTR"));
    EXPECT_TRUE(fs::exists("B001keep.txt"));
    EXPECT_TRUE(fs::exists("other.XTR"));
    EXPECT_TRUE(fs::is_directory("B001dir.XTR"));
    EXPECT_TRUE(fs::exists("sub/B001in.XTR"));
    // A prefix with a directory searches there.
    Set_File_Prefix("sub/B001");
    EXPECT_EQ(1, Remove_Prefixed_Files("*.xtr"));
    EXPECT_FALSE(fs::exists("sub/B001in.XTR"));
}

TEST_F(WorkDir, PositionFile) {
    // 60 characters, ten more than a title keeps.
    std::string title60(60, 't');
    title60[0] = 'T';
    struct Case {
        const char* what;
        std::string text;
        int result;
        std::string number, title;
    } cases[] = {
        {"one line", "12:Stütze links\n", 0, "12", "Stütze links"},
        {"one line, CR LF", "12:Stütze links\r\n", 0, "12", "Stütze links"},
        {"one line, no end", "1234567890:Feld", 0, "123456", "Feld"},
        {"three lines", "x\n1234567\n" + title60 + "\n", 0, "123456", title60.substr(0, 50)},
        {"three lines, CR LF", "x\r\n7\r\nTitel\r\n", 0, "7", "Titel"},
        {"long second line", "x\n123456789012345\nTitel\n", 0, "123456", "Titel"},
        {"long first line", "12:" + std::string(150, 'a') + "\n", 0, "12", std::string(50, 'a')},
        {"two lines", "x\n12\n", 1, "12", ""},
        {"empty", "", 1, "", ""},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file while Position carries over. "two lines" leaves the
        // number "12" behind, and the empty file after it must clear that.
        Write("B001_07.TXT", c.text);
        EXPECT_EQ(c.result, Read_Position_Info("B001XYZ")) << c.what;
        EXPECT_EQ(c.number, Position.number) << c.what;
        EXPECT_EQ(c.title, Position.title) << c.what;
    }
    fs::remove("B001_07.TXT");
    EXPECT_EQ(1, Read_Position_Info("B001XYZ"));
    EXPECT_STREQ("", Position.number);
    EXPECT_STREQ("", Position.title);
    Write("B0_07.TXT", "3:Kurz\n");  // a shorter id is taken whole
    EXPECT_EQ(0, Read_Position_Info("B0"));
    EXPECT_STREQ("Kurz", Position.title);
    Write("explicit.txt", "9:Explizit\n");
    // The name is taken as given, without the prefix.
    EXPECT_EQ(0, Read_Position_File("explicit.txt"));
    EXPECT_STREQ("9", Position.number);
}

TEST_F(WorkDir, ListingHead) {
    ZW_Clear_Call_Log();
    FILE* f = Open_Listing("12", "Stütze links", 1);
    ASSERT_NE(nullptr, f);
    // Closing writes out what is still buffered; the file is read back only after that.
    std::fclose(f);
    EXPECT_EQ("ZAV_setFlags(896)", ZW_Last_Call("ZAV_setFlags"));
    EXPECT_EQ("ZAV_setLayout(4115)", ZW_Last_Call("ZAV_setLayout"));
    std::string text = Read("B001_07.ZAV");
    const std::string tail = "#CONTENTS\n POS. 12: Stütze links\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(tail, text.substr(text.size() - tail.size()));
    EXPECT_EQ(0u, text.find("#SETFLAGS")) << text;  // no page break with the flag set
    // The flags have to precede the layout in the file.
    EXPECT_LT(text.find("#SETFLAGS"), text.find("#SETLAYOUT"));

    // A null number and a null title are written as empty texts. With the flag at 0 the listing
    // begins with a page break, and finding that at position 0 also shows that the earlier listing
    // was replaced.
    f = Open_Listing(nullptr, nullptr, 0);
    ASSERT_NE(nullptr, f);
    std::fclose(f);
    text = Read("B001_07.ZAV");
    EXPECT_EQ(0u, text.find("#NEWPAGE\n#SETFLAGS")) << text;
    EXPECT_NE(std::string::npos, text.find("#CONTENTS\n POS. : \n"));
}

TEST_F(WorkDir, NumberLines) {
    FILE* f = Text_Stream("3 0x10 abc 7\n" + std::string(300, '1') + " 5\n 010 12abc 9\r\n1.5 -2e3 x 4\n");
    int iv[4] = {9, 9, 9, 9};
    // Numbers follow C notation, so 0x10 gives 16. Parsing ends at "abc", which has no leading
    // number: the 7 after it is lost and the remaining values become 0.
    EXPECT_EQ(1, Read_Int_Line(f, iv, 4));
    EXPECT_EQ(3, iv[0]);
    EXPECT_EQ(16, iv[1]);
    EXPECT_EQ(0, iv[2]);
    EXPECT_EQ(0, iv[3]);
    EXPECT_EQ(1, Read_Int_Line(f, iv, 0));  // a long line is taken whole
    EXPECT_EQ(1, Read_Int_Line(f, iv, 4));
    EXPECT_EQ(8, iv[0]);  // octal
    // Unlike "abc", "12abc" starts with a number: 12 is taken, the letters are dropped and parsing
    // goes on to the 9.
    EXPECT_EQ(12, iv[1]);
    EXPECT_EQ(9, iv[2]);
    EXPECT_EQ(0, iv[3]);
    double dv[4];
    EXPECT_EQ(1, Read_Double_Line(f, dv, 4));
    EXPECT_EQ(1.5, dv[0]);
    EXPECT_EQ(-2000.0, dv[1]);
    EXPECT_EQ(0.0, dv[2]);
    EXPECT_EQ(0.0, dv[3]);
    // Set to a nonzero value to show that the end of the file still zeroes the array.
    dv[0] = 7;
    EXPECT_EQ(0, Read_Double_Line(f, dv, 2));  // end of file
    EXPECT_EQ(0.0, dv[0]);
    // A null stream zeroes the values too; iv[0] was 8 before.
    EXPECT_EQ(0, Read_Int_Line(nullptr, iv, 2));
    EXPECT_EQ(0, iv[0]);
    std::fclose(f);

    f = Text_Stream("1 2\n 0x1F\n-4 x 5");
    int v[6] = {1, 1, 1, 1, 1, 1};
    // Reads across line ends, unlike the line readers, and returns how many values it got. The "x"
    // stops it after -4, so the 5 is not taken and the last two places become 0.
    EXPECT_EQ(4, Read_Int_Values(f, v, 6));
    int want[] = {1, 2, 31, -4, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(want[i], v[i]);
    std::fclose(f);
    f = Text_Stream("1.25\n\n 2e1 3");
    double d[3];
    EXPECT_EQ(3, Read_Double_Values(f, d, 3));
    EXPECT_EQ(20.0, d[1]);
    EXPECT_EQ(0, Read_Double_Values(f, nullptr, 3));
    // Here a null stream leaves the array alone, in contrast to Read_Int_Line.
    EXPECT_EQ(0, Read_Double_Values(nullptr, d, 3));
    EXPECT_EQ(3.0, d[2]);  // nothing written
    std::fclose(f);
}

// A count fits when its items fit into what is left of the stream, for a regular file and for a
// memory stream alike, and the place in the stream stays; a pipe, which has no size, caps the
// count at the reader's maximum.
TEST_F(WorkDir, CountsFitWhatIsLeftOfTheStream) {
    // After "12", 10 bytes " 1 2 3 4 5": five items of 2 bytes (the last one's separator may be
    // missing: (10 + 1) / 2 = 5), never more than max.
    const std::string text = "12 1 2 3 4 5";
    FILE* file = Text_Stream(text);
    std::string copy = text;
    // The memory stream works directly on this buffer, so copy has to outlive it.
    FILE* memory = fmemopen(&copy[0], copy.size(), "r");
    ASSERT_NE(nullptr, memory);
    for (FILE* f : {file, memory}) {
        int n = 0;
        ASSERT_EQ(1, std::fscanf(f, "%d", &n));
        const long here = std::ftell(f);
        // The arguments after the stream are the count, the smallest size of an item in bytes and
        // the reader's maximum.
        EXPECT_EQ(1, Count_Fits_File(f, 5, 2, 100));
        EXPECT_EQ(0, Count_Fits_File(f, 6, 2, 100));
        // Five items are there, but the maximum of 4 rules them out.
        EXPECT_EQ(0, Count_Fits_File(f, 5, 2, 4));
        EXPECT_EQ(0, Count_Fits_File(f, -1, 2, 100));
        // n is 12, and twelve items need 24 bytes where 10 are left.
        EXPECT_EQ(0, Count_Fits_File(f, n, 2, 100)) << "twelve items of 2 bytes are not there";
        EXPECT_EQ(here, std::ftell(f));
        int next = 0;
        // Reading goes on right after the "12", which a moved position would break.
        ASSERT_EQ(1, std::fscanf(f, "%d", &next));
        EXPECT_EQ(1, next);
        std::fclose(f);
    }
    int fds[2];
    // The write end stays open during the checks, so an attempt to measure the pipe by reading it
    // would block.
    ASSERT_EQ(0, pipe(fds));
    FILE* in = fdopen(fds[0], "r");
    ASSERT_NE(nullptr, in);
    EXPECT_EQ(1, Count_Fits_File(in, 1000, 2, 1000));
    EXPECT_EQ(0, Count_Fits_File(in, 1001, 2, 1000));
    std::fclose(in);
    close(fds[1]);
    EXPECT_EQ(0, Count_Fits_File(nullptr, 0, 2, 1000));
}

TEST_F(WorkDir, GuillemetTexts) {
    std::string longtext(120, 'L');
    // The buffer takes 100 characters and a terminator, so 20 of the long text do not fit. They
    // must be skipped up to the closing guillemet, or the next scan would start inside them.
    FILE* f = Text_Stream("  «Hallo Welt» «»  «" + longtext + "» «Nach» ohne");
    char buf[101];
    EXPECT_EQ(0, Scan_Guillemet_Text(f, buf));
    EXPECT_STREQ("Hallo Welt", buf);
    EXPECT_EQ(1, Scan_Guillemet_Text(f, buf));  // empty
    EXPECT_EQ(0, Scan_Guillemet_Text(f, buf));
    EXPECT_EQ(std::string(100, 'L'), buf);
    EXPECT_EQ(0, Scan_Guillemet_Text(f, buf));  // the rest of the long text was skipped
    EXPECT_STREQ("Nach", buf);
    // "ohne" stands outside guillemets and does not count as a text.
    EXPECT_EQ(1, Scan_Guillemet_Text(f, buf));
    EXPECT_EQ(1, Scan_Guillemet_Text(nullptr, buf));
    std::fclose(f);

    FILE* out = std::fopen("g.txt", "w");
    EXPECT_EQ(0, Print_Guillemet_Text(out, "Größe"));
    // Null writes nothing, not even an empty pair; the file compared below has just the one line.
    EXPECT_EQ(1, Print_Guillemet_Text(out, nullptr));
    std::fclose(out);
    EXPECT_EQ("«Größe»\n", Read("g.txt"));
}

TEST_F(WorkDir, ListingTexts) {
    FILE* t = Open_Error_Table("_ERR.TAB");
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(4, Write_Error_Table_Line(t, 4, "Fehler 1"));
    // The second argument comes back unchanged, even without a table to write to, and does not
    // appear in the file.
    EXPECT_EQ(4, Write_Error_Table_Line(nullptr, 4, "x"));
    std::fclose(t);
    EXPECT_EQ("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Fehler 1\n", Read("B001_ERR.TAB"));

    FILE* listing = std::fopen("l.zav", "w");
    FILE* text = Text_Stream("Zeile 1\r\nZeile 2");
    std::fgetc(text);  // copied from its start all the same
    // Copying drops the CR, completes the last line with its missing end and closes with
    // #END_OF_TEXT.
    EXPECT_EQ(0, Copy_Listing_Text(listing, text));
    EXPECT_EQ(1, Copy_Listing_Text(listing, nullptr));
    EXPECT_EQ(1, Write_Proof_Impossible_Block(nullptr, text));
    // Without a text only the block itself is written. The next call appends the text after it,
    // reading the stream from its start a second time.
    EXPECT_EQ(0, Write_Proof_Impossible_Block(listing, nullptr));
    EXPECT_EQ(0, Write_Proof_Impossible_Block(listing, text));
    std::fclose(listing);
    std::fclose(text);
    // The literals are split because a hex escape takes in every hex digit that follows: "\xCEb"
    // would be read as one number.
    const std::string block = " \xCE" "bDer Nachweis kann nicht geführt werden ==>\xCE" "r\n#END_OF_TEXT\n";
    EXPECT_EQ("Zeile 1\nZeile 2\n#END_OF_TEXT\n" + block + block +
                  "Zeile 1\nZeile 2\n#END_OF_TEXT\n",
              Read("l.zav"));
}

TEST_F(WorkDir, TemporaryFilesAreMadeInTempAndKeptUnique) {
    fs::create_directory("temp");
    std::string temp = dir + "/temp";
    setenv("TEMP", temp.c_str(), 1);
    char a[JUV_PATH_MAX], b[JUV_PATH_MAX];
    ASSERT_EQ(a, Make_Temp_File_Name(a));
    ASSERT_EQ(b, Make_Temp_File_Name(b));
    EXPECT_STRNE(a, b);
    EXPECT_EQ(temp + "/JUV", std::string(a).substr(0, temp.size() + 4));
    EXPECT_TRUE(fs::is_regular_file(a));  // created, so nobody else gets the name
    EXPECT_EQ(nullptr, Make_Temp_File_Name(nullptr));
    // Both files exist on disk, so they are removed before the counting below.
    fs::remove(a);
    fs::remove(b);

    FILE* open[5];
    for (FILE*& f : open) {
        f = Open_Temp_File("w+");
        ASSERT_NE(nullptr, f);
    }
    // Five temporary files can be open at a time. The count that follows also shows that the
    // refused sixth left no file.
    EXPECT_EQ(nullptr, Open_Temp_File("w+"));
    EXPECT_EQ(5, std::distance(fs::directory_iterator(temp), fs::directory_iterator()));
    std::fputs("abc", open[2]);
    // C requires repositioning between writing to a stream and reading from it.
    std::rewind(open[2]);
    char buf[8] = {};
    EXPECT_NE(nullptr, std::fgets(buf, sizeof buf, open[2]));
    EXPECT_STREQ("abc", buf);
    // Closing also deletes the file, and frees its place for the opening below.
    EXPECT_EQ(1, Close_Temp_File(open[2]));
    EXPECT_EQ(4, std::distance(fs::directory_iterator(temp), fs::directory_iterator()));
    open[2] = Open_Temp_File("w");
    EXPECT_NE(nullptr, open[2]);
    FILE* foreign = std::fopen("foreign", "w");
    // A stream not opened by Open_Temp_File is refused and left open, so the test closes it
    // itself.
    EXPECT_EQ(0, Close_Temp_File(foreign));
    std::fclose(foreign);
    for (FILE* f : open) EXPECT_EQ(1, Close_Temp_File(f));
    EXPECT_TRUE(fs::is_empty(temp));
    // The fixture does not touch TEMP, so it is dropped here and cannot point later tests at a
    // removed folder.
    unsetenv("TEMP");
}

}  // namespace
