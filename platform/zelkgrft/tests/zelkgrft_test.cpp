// Tests of the listing library: layout records through the stdio table, markup-aware length,
// listing tables and their sheet, the listing viewer's text and the tree-view image.
#include "platform/zelkgrft/zelkgrft.h"

#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_stdio.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/zw_test_files.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// Zeroed by the layout test before it installs its table. A value that stays at 10 afterwards
// shows that later records no longer go through that table.
int g_fprintf_calls = 0;

// Takes the place of the table's fprintf entry: counts the call, then passes the arguments on to
// crt_vfprintf, so the stream still receives the text and the caller the real return value.
int counting_fprintf(FILE* f, const char* fmt, ...) {
    ++g_fprintf_calls;
    va_list ap;
    va_start(ap, fmt);
    int n = crt_vfprintf(f, fmt, ap);
    va_end(ap);
    return n;
}

// Reads from the first byte whatever the current position. The rewind is also what C requires
// between writing a stream and reading it. The stream stays open for the caller and is left at its
// end.
std::string stream_text(FILE* f) {
    std::string s;
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF) s += (char)c;
    return s;
}

// Rewound so that the reader under test starts at the first byte. tmpfile opens in binary mode, so
// a CR LF in the text reaches the reader unchanged. The caller closes the stream.
FILE* stream_with(const char* text) {
    FILE* f = std::tmpfile();
    std::fputs(text, f);
    std::rewind(f);
    return f;
}

// A file that cannot be opened reads as an empty string, the same as an empty file. The int keeps
// a 0xFF byte distinct from EOF.
std::string file_text(const std::string& path) {
    std::string s;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += (char)c;
    std::fclose(f);
    return s;
}

// Returns void because ASSERT_TRUE leaves the function with a plain return; a failure ends this
// helper, not the test that called it.
void write_file(const std::string& path, const char* text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs(text, f);
    std::fclose(f);
}

}  // namespace

// Installs a copy of the C runtime's table whose fprintf counts, writes one record of each sort,
// and compares the call count and the stream's text. Then it repeats two records with no table
// set.
TEST(ZavLayout, RecordsGoThroughTheStdioTableInOrder) {
    JUVStdioTable* saved = JUV_STDIO_FCT;
    // A copy, so that replacing one entry leaves the runtime's own table as it was.
    JUVStdioTable table = *crt_stdio_table();
    table.fprintf = counting_fprintf;
    JUVSetStdioFctPtr(&table);
    g_fprintf_calls = 0;
    ZW_Clear_Call_Log();

    FILE* f = std::tmpfile();
    ZAV_setFlags(f, 896);
    ZAV_setLayout(f, 4115);
    ZAV_setMarginsCM(f, 1, 1.4, 0.0);
    ZAV_pushMargins(f);
    // The flags go out in decimal: 0x100000 is written as 1048576.
    ZAV_popMargins(f, 0x100000);
    ZAV_setYPositionCM(f, 1, -0.25);
    ZAV_reserveSpaceCM(f, 6.0);
    ZAV_storeYPosition(f, 1);
    ZAV_restoreYPosition(f, 9);
    ZAV_storeYPosition(f, 10);    // no such slot: nothing written
    ZAV_restoreYPosition(f, -1);  // likewise
    // The line break becomes a blank in the output, because a bookmark record has just one
    // argument line and the rest would be read as stray text.
    ZAV_setBookmark(f, 3, "Kapitel\n1");
    ZAV_setFlags(nullptr, 1);     // no stream: nothing, no crash
    crt_fprintf(f, "#CONTENTS\n POS. %s: %s\n", "12", "Stütze links");

    // One call per record written: ten of the calls above produce a record. The two bad slots and
    // the null stream add none, and the contents entry is written by crt_fprintf directly, past
    // the table.
    EXPECT_EQ(g_fprintf_calls, 10);
    EXPECT_EQ(stream_text(f),
              "#SETFLAGS\n896\n"
              "#SETLAYOUT\n4115\n"
              "#SETMARGINS\n1 1.400000 0.000000\n"
              "#PUSHMARGINS\n"
              "#POPMARGINS\n1048576\n"
              "#SETYPOS\n1 -0.25\n"
              "#RESERVESPACE\n6\n"
              "#STOREYPOS\n1\n"
              "#RESTOREYPOS\n9\n"
              "#BOOKMARK\n3 Kapitel 1\n"
              "#CONTENTS\n POS. 12: Stütze links\n");
    // The log counts the call with slot 10 too, although it wrote nothing.
    EXPECT_EQ(ZW_Count_Calls("ZAV_storeYPosition"), 2);
    EXPECT_EQ(ZW_Last_Call("ZAV_setLayout"), "ZAV_setLayout(4115)");
    std::fclose(f);

    // Before the hand-over the records are written with the module's own printf.
    JUVSetStdioFctPtr(nullptr);
    f = std::tmpfile();
    ZAV_setYPositionCM(f, 4, 0.0);
    ZAV_setMarginsCM(f, 1, 0.125, 0.0);
    EXPECT_EQ(stream_text(f), "#SETYPOS\n4 0\n#SETMARGINS\n1 0.125000 0.000000\n");
    EXPECT_EQ(g_fprintf_calls, 10);
    std::fclose(f);
    // The table pointer is shared by the whole process, so the next test must find it as this one
    // did.
    JUVSetStdioFctPtr(saved);
}

TEST(ZavText, PrintedLengthSkipsMarkup) {
    // A marker and its letter take no room: only the A is counted. In the next case N/mm2 remains,
    // five characters.
    EXPECT_EQ(MT_String_Length("╬bA╬r"), 1);
    EXPECT_EQ(MT_String_Length("N/mm╬/2╬r"), 5);
    EXPECT_EQ(MT_String_Length("Größe"), 5);
    EXPECT_EQ(MT_String_Length("ab\xCE"), 2);  // a cut-off escape at the end
    EXPECT_EQ(MT_String_Length(""), 0);
    EXPECT_EQ(MT_String_Length(nullptr), 0);

    char out[8];
    // The braced group goes as a whole, leaving the blanks on both sides of it. The two blanks and
    // "Titel" are 7 characters, which with the terminator just fill the 8 bytes.
    EXPECT_STREQ(Remove_ZAV_Escapes(" ╬{╬R0xf00} ╬bTitel╬r", out, sizeof out), "  Titel");
    // Longer text is cut to the buffer size less one, and still terminated.
    EXPECT_STREQ(Remove_ZAV_Escapes("╬bLange Zeile╬r", out, sizeof out), "Lange Z");
    EXPECT_EQ(Remove_ZAV_Escapes("x", nullptr, 4), nullptr);
}

// Three blocks are read from one stream in turn, so each read must stop exactly where the next
// block begins.
TEST(ZavTable, ReadsBlocksWithColumnsAndShortForm) {
    FILE* f = stream_with(
        "\n#SHOWTABLE\n 0 1 1\n ╬bTitel╬r\n \n 1 1 -1 -1 2 0 7\n 12 42.5\n"
        " Kapitel      Wert\r\n x\n#END_OF_TEXT\n"
        "#SHOWTABLE\n 1 0 0\n ╬HKurz╬r\n 0 0 0 0\n"
        " 0 0 0\n 0 0 -1 -1\n ohne Schlüsselwort\n#END_OF_TEXT\n");
    ZAVTable* t = readZAVTableFromFILE(f);
    ASSERT_TRUE(t);
    // The counts 0 1 1 announce two lines before the format line; the one holding a single blank
    // counts as well.
    EXPECT_EQ(t->counts[0] + t->counts[1] + t->counts[2], 2);
    ASSERT_EQ(t->preface.size(), 2u);
    EXPECT_EQ(t->preface[0], " ╬bTitel╬r");
    EXPECT_EQ(t->format[0], 1);
    EXPECT_EQ(t->format[3], -1);
    // The fifth number of the format line, 2, is the number of column values on the next line;
    // what follows it, 0 and 7, is kept here.
    EXPECT_EQ(t->formatExtra, (std::vector<int>{0, 7}));
    EXPECT_EQ(t->columns, (std::vector<double>{12, 42.5}));
    ASSERT_EQ(t->body.size(), 2u);
    EXPECT_EQ(t->body[0], " Kapitel      Wert");  // CR before LF dropped
    EXPECT_EQ(t->shortForm, 0);
    deleteZAVTable(t);

    // Its format line is 0 0 0 0. Reading on for a body would swallow the counts of the third
    // block.
    t = readZAVTableFromFILE(f);  // the short form: no body, no end line
    ASSERT_TRUE(t);
    EXPECT_EQ(t->shortForm, 1);
    EXPECT_TRUE(t->body.empty());
    EXPECT_TRUE(t->columns.empty());
    deleteZAVTable(t);

    t = readZAVTableFromFILE(f);  // the keyword already taken by the caller
    ASSERT_TRUE(t);
    ASSERT_EQ(t->body.size(), 1u);
    deleteZAVTable(t);

    EXPECT_EQ(readZAVTableFromFILE(f), nullptr);  // end of file
    std::fclose(f);
    EXPECT_EQ(readZAVTableFromFILE(nullptr), nullptr);
    deleteZAVTable(nullptr);
}

TEST(ZavTable, MalformedBlocksGiveNull) {
    const char* const cases[] = {
        "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n body without end\n",  // no #END_OF_TEXT
        "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\n#SHOWTABLE\n",     // next block began
        "#SHOWTABLE\n 0 0 2\n only one line\n",                  // short of counted lines
        "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n 8.0 32.5\n a\n#END_OF_TEXT\n",  // 2 of 3 columns
        "#SHOWTABLE\n 0 -1 0\n 0 0 -1 -1\n#END_OF_TEXT\n",       // negative count
        "#SHOWTABLE\n x y z\n",                                  // no count line
        "#SHOWTABLE\n 0 0 0\n 0 0\n",                            // short format line
        "#SHOWGRAFIC\n 0 0 0\n",                                 // another block
    };
    // Each text has its own stream, so lines left by a failed read cannot reach the next case.
    for (const char* text : cases) {
        FILE* f = stream_with(text);
        EXPECT_EQ(readZAVTableFromFILE(f), nullptr) << text;
        std::fclose(f);
    }
}

TEST(ZavTable, SheetShowsTheLinesAndEnds) {
    FILE* f = stream_with("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬bZeile 1╬r\n \n Zeile 3\n#END_OF_TEXT\n");
    ZAVTable* t = readZAVTableFromFILE(f);
    std::fclose(f);
    ASSERT_TRUE(t);
    // Elements 1 to 4 arrive as the first four arguments of Define_Prop_Sheet, checked below.
    const int geometry[12] = {512, 5, 5, 1012, 756, 503, 375, 0, 0, 0, 0, 0};

    ZW_Reset_Layer();
    ZW_Clear_Call_Log();
    // Queued before the call, since the sheet takes its input from this queue while it runs;
    // button 1 becomes the return value 1.
    ZW_Push_Event("button 1");
    EXPECT_EQ(ZAVTablePropSheet("Fehlermeldungen", 0, t, geometry), 1);
    EXPECT_EQ(ZW_Last_Call("Define_Prop_Sheet"),
              "Define_Prop_Sheet(5,5,1012,756,0,0,\"Fehlermeldungen\",0,0)");
    EXPECT_EQ(ZW_Count_Calls("Add_Text_to_PS"), 2);  // the empty line adds nothing
    EXPECT_NE(ZW_Last_Call("Add_Text_to_PS").find("\"Zeile 3\""), std::string::npos);
    EXPECT_EQ(ZW_Count_Calls("Undefine_Prop_Sheet"), 1);
    EXPECT_EQ(ZW_Sheet_Depth(), 0);

    // Nothing queued: the sheet ends by its break code instead of waiting.
    EXPECT_EQ(ZAVTablePropSheet("T", 0, t, nullptr), 2);
    EXPECT_EQ(ZAVTablePropSheet("T", 0, nullptr, geometry), 0);
    deleteZAVTable(t);
}

// Reads the current colours first, so that the entries not under test are written back unchanged.
// The second array starts at zero, so the values found there must come from the store.
TEST(ZavTable, ColoursAreStored) {
    int c[8];
    ASSERT_NE(getZAVTableColours(c), 0);
    c[0] = c[1] = 77;
    c[4] = 5;
    ASSERT_NE(setZAVTableColours(c), 0);
    int d[8] = {0};
    ASSERT_NE(getZAVTableColours(d), 0);
    EXPECT_EQ(d[0], 77);
    EXPECT_EQ(d[1], 77);
    EXPECT_EQ(d[4], 5);
    EXPECT_EQ(getZAVTableColours(nullptr), 0);
    EXPECT_EQ(setZAVTableColours(nullptr), 0);
}

TEST(ZavView, RendersListingAsText) {
    const TempDir tmp;
    ASSERT_FALSE(tmp.path.empty());
    const std::string dir = tmp.path + "/";
    const std::string path = dir + "zgrft_view_07.ZAV";
    const std::string part = dir + "zgrft_view_part.ZAV";
    // The listing names this file without a folder. The reader tries the name as it stands, then
    // beside the listing, so both must lie in the same folder.
    write_file(part, "#SHOWTEXT\n eingefügt\n#END_OF_TEXT\n");
    // Holds each kind of block once or more. In the paragraph block, 0x40 announces tabs: "0x0 2"
    // gives two stops, at 1.5 and 4 cm, and -1 ends the format. After the first text the word
    // 0x1004 carries two bits: 0x1000 reads the space line "2 0.5", 0x4 says that another
    // paragraph follows. The closing 0x0 has neither, so the block ends with its -1.
    std::string listing =
        "#SETFLAGS\n896\n#SETLAYOUT\n4115\n#CONTENTS\n POS. 12: Stütze links \xC0\xE0\xD3\x88\n"
        "#SHOWTABLE\n 1 0 0\n ╬HÜberschrift╬r\n 0 0 0 0\n"
        "#SHOWTABLE\n 0 0 1\n ╬b╬_Werte╬r\n 1 1 -1 -1 2\n5.5 15.5\n"
        " Pkt.      y         z\n    1 ╬u     1.5╬r       2.0\n"
        " ╬{╬R0xf00} ╬bSumme╬r ╬{╬L 0 -1 -1 1.000000 1.000000 }\n#END_OF_TEXT\n"
        "#SETYPOS\n1 -0.5\n#STOREYPOS\n1\n#BOOKMARK\n4 Kapitel\n"
        "\n\n#SHOWGRAFIC\n 1 0 1\n Bild 1\n Maßstab 1:50\n 0 0 0\n-999 65536 -1\n"
        "0 0 0 0\n0.000000 10.000000 0.000000 5.000000\n"
        " 1  0.000000 0.000000 1.000000 1.000000\n 14 90.000000 0\n"
        " 10 1.000000 1.000000 1.000000 1.000000 210 «A╬\\s╬r»\n"
        " 2 3.000000 1.000000 «b \xF3 c»\n -1\n"
        "#NEWPAGE\n"
        "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie B25\n0 2.00 6.00 4.00\n"
        "2 0.000000 3.500000\n-1 0.000000\n -1 2.000000\n64 1\n0 1 1\n ╬HTemperatur\n in °C\n"
        "61 1 0.000000 25.000000\n0 0 0\n0\n0.0 10.0\n10.0 25.0\n"
        "#STRIPEGRAFIC\n1 0 4\n Lastaufbau\n \n Zeile 1\n Zeile 2\n Zeile 3\n0 0 0\n-2\n"
        "0 2200 0 85\n7 4\n2 10 20 «Einwirkung 1»\n 1 0 15 2200 15\n0\n65 260\n"
        "2 10 20 «LF 1»\n0\n"
        "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 1.5\n2 4\n-1\n ╬@1.2╬tAbsatz\n B\n#END_OF_TEXT\n"
        "0x1004\n2 0.5\n0x0\n3\n-1\n C\n#END_OF_TEXT\n0x0\n-1\n"
        "#INCLUDE\n zgrft_view_part.ZAV\n"
        "#INCLUDE\n fehlt.ZAV\n";
    write_file(path, listing.c_str());

    testing::internal::CaptureStdout();
    ASSERT_EQ(Quick_ZAV_View("", path.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), path + ".txt\n" + path + ".pdf\n");
    // (Kept out of the macro: its text is stringified in the execution character set.)
    const std::string expected =
              u8"POS. 12: Stütze links γαζ⇒\n"  // the symbol font's glyphs
              u8"Überschrift\n"
              u8"Werte\n"
              u8"Pkt.      y         z\n"
              u8"   1      1.5       2.0\n"
              u8" Summe\n"
              u8"[Grafik: Bild 1, Maßstab 1:50, As, b ≤ c]\n"
              u8"\f\n"
              u8"[Grafik: Spannungsdehnungslinie B25, Temperatur, in °C]\n"
              u8"[Grafik: Lastaufbau, Zeile 1, Zeile 2, Zeile 3, Einwirkung 1, LF 1]\n"
              u8"1.2 Absatz\n"
              u8"B\n"
              u8"C\n"
              u8"eingefügt\n"
              u8"[Datei nicht lesbar: fehlt.ZAV]\n";
    // Table lines lose one leading blank: four before the 1 become three. Layout records and the
    // bookmark leave no text, the page break becomes a form feed, and a graphic is reduced to its
    // captions and quoted texts.
    EXPECT_EQ(file_text(path + ".txt"), expected);

    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_ZAV_Print("pre", path.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), path + ".print.txt\n" + path + ".print.pdf\n");
    EXPECT_EQ(file_text(path + ".print.txt"), file_text(path + ".txt"));
    EXPECT_EQ(ZW_Last_Call("Quick_ZAV_Print"), "Quick_ZAV_Print(\"pre\", \"" + path + "\")");

    // An unreadable or null listing name is reported by the return value 1.
    EXPECT_EQ(Quick_ZAV_View("", (dir + "keine.ZAV").c_str()), 1);
    EXPECT_EQ(Quick_ZAV_View("", nullptr), 1);

    // The component id and the bare listing name find the prefixed file.
    write_file(dir + "B001_07.ZAV", "#CONTENTS\n POS. 1: A\n");
    testing::internal::CaptureStdout();
    // The two arguments are joined as they stand: "B001" and "_07.ZAV" give B001_07.ZAV, and the
    // output names follow the file found.
    EXPECT_EQ(Quick_ZAV_View((dir + "B001").c_str(), "_07.ZAV"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              dir + "B001_07.ZAV.txt\n" + dir + "B001_07.ZAV.pdf\n");

    // With a shot folder the shown text is kept there too, numbered with the screenshots.
    const std::string shots = dir + "zav_shots";
    ZW_Set_Shot_Folder(shots.c_str());
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_ZAV_View((dir + "B001").c_str(), "_07.ZAV"), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(file_text(shots + "/listing-0001.txt"), file_text(dir + "B001_07.ZAV.txt"));
    EXPECT_EQ(ZW_Screenshot_Count(), 1);
    // The folder setting outlives the test, so it is cleared here.
    ZW_Set_Shot_Folder("");
}

// Each row is one byte with the leftmost pixel in the top bit: 0x80 sets column 0, 0x20 column 2.
// Column 1 is set in neither plane and must stay untouched.
TEST(TreeViewImage, PlanesInTheirColoursCentredAndClipped) {
    ZW_Reset_Layer();
    // 3 x 2 planes: a red left column, a plane without colour on the right.
    const unsigned char left[2] = {0x80, 0x80}, right[2] = {0x20, 0x20};
    TreeViewImage img = {};
    img.planes = 2;
    img.plane[0] = {RED_CI, 3, 2, 1, left};
    img.plane[1] = {-1, 3, 2, 1, right};
    // The point is the centre: 11 - 3/2 = 10 is the left edge and 11 - 2/2 = 10 the top, in whole
    // numbers.
    Draw_TreeViewImage(&img, 11, 11, BLUE_CI);  // box (10, 10)-(12, 11)
    EXPECT_EQ(ZW_Pixel(10, 10), RED_CI);
    EXPECT_EQ(ZW_Pixel(12, 11), BLUE_CI);  // the call's colour
    EXPECT_EQ(ZW_Pixel(11, 10), 0);
    Draw_TreeViewImage(&img, 31, 11, -1);  // own colours only: the right plane is left out
    EXPECT_EQ(ZW_Pixel(30, 10), RED_CI);
    EXPECT_EQ(ZW_Pixel(32, 10), 0);
    pxView(0, 0, 49, 49);
    // The box covers x from 48 to 50, and the viewport ends at 49, so the left column is drawn and
    // the right one is cut off.
    Draw_TreeViewImage(&img, 49, 40, BLUE_CI);  // right column outside the viewport
    EXPECT_EQ(ZW_Pixel(48, 39), RED_CI);
    EXPECT_EQ(ZW_Pixel(50, 39), 0);
    Draw_TreeViewImage(nullptr, 5, 5, BLUE_CI);  // nothing to draw
    ZW_Reset_Layer();
}

