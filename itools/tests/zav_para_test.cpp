// Tests of the paragraph writer: paragraphs and their formats, tab stops, failures, hooks, breaks,
// the graphics head, and the relation signs, scratch format and text conversion.
#include "itools/zav_para.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zw_stdio.h"

namespace {

// A memory stream whose text can be read at any time.
struct Capture {
    char* data = nullptr;
    size_t size = 0;
    FILE* f = nullptr;
    Capture() { f = open_memstream(&data, &size); }
    // fclose comes first because it still writes to the buffer and may move it; the buffer itself
    // belongs to the caller of open_memstream and has to be freed separately.
    ~Capture() {
        if (f) std::fclose(f);
        std::free(data);
    }
    std::string Text() {
        // data and size are up to date after a flush or close and no later than the next write, so
        // they are read right after the flush and copied.
        std::fflush(f);
        return std::string(data, size);
    }
};

// The module's stdio table, with an fprintf that fails after `allowed` calls.
int g_allowed = -1;
int Failing_Fprintf(FILE* f, const char* fmt, ...) {
    // 0 means fail without writing, a positive value counts the calls that still succeed, and a
    // negative one lets them all through.
    if (g_allowed == 0) return -1;
    if (g_allowed > 0) g_allowed--;
    va_list ap;
    va_start(ap, fmt);
    int n = crt_vfprintf(f, fmt, ap);
    va_end(ap);
    return n;
}

class ZavPara : public testing::Test {
protected:
    void SetUp() override {
        JUVSetStdioFctPtr(crt_stdio_table());
        Reset_Zav_Paragraph_Writer();
    }
    // A test may leave the pointer null or on a table of its own that is gone by now, so the
    // shared table is put back.
    void TearDown() override { JUVSetStdioFctPtr(crt_stdio_table()); }
    Capture out;
};

TEST_F(ZavPara, FirstTextAndEnd) {
    // The head consists of the flags, the style 4 and a closing -1. Each text line then starts
    // with a blank, and the last one stays open without a line end so that the next call can go on
    // with it.
    ASSERT_EQ(Print_Zav_Text(out.f, "A\nB"), 0);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n A\n B");
    // Ending supplies the line end that is missing after "B" before it writes the closing records.
    ASSERT_EQ(End_Zav_Paragraph(out.f), 0);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n A\n B\n#END_OF_TEXT\n0x0\n-1\n");
    // A closed block: a second end has nothing to close.
    EXPECT_EQ(End_Zav_Paragraph(out.f), -1);
    EXPECT_EQ(out.Text().size(), std::strlen("\n#SHOWPARA\n0x0\n4\n-1\n A\n B\n#END_OF_TEXT\n0x0\n-1\n"));
}

TEST_F(ZavPara, EndWithoutTextWritesNothing) {
    EXPECT_EQ(End_Zav_Paragraph(out.f), -1);
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(End_Zav_Paragraph(out.f), -1);  // now closed (phase 1)
    EXPECT_EQ(out.Text(), "");
    // Beginning a paragraph writes nothing by itself; the head waits for the first text, so there
    // is still nothing to end.
    Begin_Zav_Paragraph();
    EXPECT_EQ(End_Zav_Paragraph(out.f), -1);
    EXPECT_EQ(out.Text(), "");
}

TEST_F(ZavPara, LinesContinueAcrossCalls) {
    Print_Zav_Text(out.f, "x = %d", 5);
    Print_Zav_Text(out.f, " cm\n");
    // The line before is finished, so this makes a line of its own that holds just the leading
    // blank.
    Print_Zav_Text(out.f, "\n");
    Print_Zav_Text(out.f, "%s", "");  // only what the format requires: nothing here
    Print_Zav_Text(out.f, "y");
    End_Zav_Paragraph(out.f);
    EXPECT_EQ(out.Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n x = 5 cm\n \n y\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ZavPara, EmptyFirstTextWritesTheHeadOnly) {
    EXPECT_EQ(Print_Zav_Text(out.f, "%s", ""), 0);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n");
    // No line is open after the head, so no line end is added before #END_OF_TEXT.
    EXPECT_EQ(End_Zav_Paragraph(out.f), 0);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ZavPara, SpaceBetweenTextsStartsAParagraph) {
    Print_Zav_Text(out.f, "a\n");
    // Spacing after a text closes the paragraph. The break record carries it as "2 0.5" and
    // announces it with bit 0x1000, and a new head follows.
    Add_Zav_ParagraphSpace(0.5);
    Print_Zav_Text(out.f, "b");
    End_Zav_Paragraph(out.f);
    EXPECT_EQ(out.Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n a\n"
              "#END_OF_TEXT\n0x1004\n2 0.5\n0x0\n4\n-1\n b\n"
              "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ZavPara, FormatFieldsOfTheHead) {
    Set_Zav_ParagraphStyle(7);
    Add_Zav_ParagraphSpace(0.25);
    Set_Zav_ParagraphPair1(1.5);
    Set_Zav_ParagraphFactor(0.8);
    Set_Zav_ParagraphMeasure(3.0);
    // The flags printed below are 0xdf8: the caller's 0x188 plus 0xc70, five bits for the five
    // optional fields set in this test, namely spacing, pair, tab stops, factor and measure. A
    // unit of 0 is written as 4, which is why the second tab stop reads "4 6".
    Set_Zav_ParagraphFlags(0xFFFF);  // only the caller bits 0x188 stay
    double tabs[2] = {2.5, 6.0};
    int units[2] = {1, 0};
    Set_Zav_TabStops(2, units, tabs, 2);
    Print_Zav_Text(out.f, "t");
    EXPECT_EQ(out.Text(),
              "\n#SHOWPARA\n0xdf8\n7\n2 0.25\n2 1.5 2 0\n0x0 2\n1 2.5\n4 6\n0.8\n2 3\n-1\n t");
    EXPECT_EQ(Get_Zav_ParagraphStyle(), 7);
    EXPECT_DOUBLE_EQ(Get_Zav_ParagraphPair1(), 1.5);
    EXPECT_DOUBLE_EQ(Get_Zav_ParagraphPair2(), 0.0);
    EXPECT_DOUBLE_EQ(Get_Zav_ParagraphFactor(), 0.8);
    EXPECT_DOUBLE_EQ(Get_Zav_ParagraphMeasure(), 3.0);
    // The spacing was written with the head and is not repeated.
    Print_Zav_Text(out.f, "u\n");
    EXPECT_EQ(out.Text().substr(out.Text().size() - 3), "tu\n");
}

TEST_F(ZavPara, ChangesStartNewParagraphs) {
    Print_Zav_Text(out.f, "a");
    // The open line "a" is finished first, then a break record and a complete new head are
    // written.
    Set_Zav_ParagraphStyle(5);  // a different format
    Print_Zav_Text(out.f, "b\n");
    Begin_Zav_Paragraph();      // the same bytes again, but a new paragraph
    Set_Zav_ParagraphStyle(5);
    Print_Zav_Text(out.f, "c\n");
    // Nothing in the format has changed, so without this call "d" would join the paragraph of "c".
    // The break record shows it as bit 0x2000.
    Force_Zav_ParagraphFormat();
    Print_Zav_Text(out.f, "d\n");
    End_Zav_Paragraph(out.f);
    EXPECT_EQ(out.Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n a\n"
              "#END_OF_TEXT\n0x4\n0x0\n5\n-1\n b\n"
              "#END_OF_TEXT\n0x4\n0x0\n5\n-1\n c\n"
              "#END_OF_TEXT\n0x2004\n0x0\n5\n-1\n d\n"
              "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ZavPara, SameFieldValuesContinueTheParagraph) {
    Print_Zav_Text(out.f, "a");
    Set_Zav_ParagraphStyle(4);        // the value it has
    Set_Zav_ParagraphPair1(-0.0);     // equal to 0, though not in its bytes
    Set_Zav_ParagraphFlags(0);
    Print_Zav_Text(out.f, "b");
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n ab");
}

TEST_F(ZavPara, CallerBit80InBothFormats) {
    Set_Zav_ParagraphFlags(0x80);
    Print_Zav_Text(out.f, "a\n");
    // The caller's bit 0x80 goes into the head unchanged, and it also shows up as 0x100 in the
    // break and end records here.
    Set_Zav_ParagraphFlags(0x88);
    Print_Zav_Text(out.f, "b\n");
    // No further text follows, so the spacing goes into the end record: 0x1000 joins 0x100, with
    // the line "2 1".
    Add_Zav_ParagraphSpace(1.0);
    End_Zav_Paragraph(out.f);
    EXPECT_EQ(out.Text(),
              "\n#SHOWPARA\n0x80\n4\n-1\n a\n"
              "#END_OF_TEXT\n0x104\n0x88\n4\n-1\n b\n"
              "#END_OF_TEXT\n0x1100\n2 1\n-1\n");
}

TEST_F(ZavPara, TabStopChanges) {
    double pos[150];
    for (int i = 0; i < 150; i++) pos[i] = i;
    // The list takes the first 100 of the 150 positions, so the last one written is 99.
    Set_Zav_TabStops(2, nullptr, pos, 150);
    Print_Zav_Text(out.f, "a\n");
    std::string t = out.Text();
    EXPECT_NE(t.find("0x40\n4\n0x0 100\n2 0\n2 1\n"), std::string::npos);
    EXPECT_NE(t.find("2 99\n-1\n a\n"), std::string::npos);
    EXPECT_EQ(t.find("2 100\n"), std::string::npos);

    // Clearing set stops: a new paragraph with an empty list.
    Clear_Zav_TabStops();
    Print_Zav_Text(out.f, "b\n");
    EXPECT_NE(out.Text().find("#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n b\n"), std::string::npos);

    // Clearing again, or an empty list, changes nothing.
    size_t before = out.Text().size();
    Clear_Zav_TabStops();
    // A null position array counts as an empty list, whatever the count says.
    Set_Zav_TabStops(2, nullptr, nullptr, 3);
    Print_Zav_Text(out.f, "c\n");
    EXPECT_EQ(out.Text().substr(before), " c\n");

    // A fixed distance uses the same head bit 0x40 as a list; the next number tells them apart,
    // 0x2 here against 0x0 and a count.
    Set_Zav_TabDistance(1, 1.25);
    Print_Zav_Text(out.f, "d\n");
    EXPECT_NE(out.Text().find("0x40\n4\n0x2\n1 1.25\n-1\n d\n"), std::string::npos);
}

TEST_F(ZavPara, FailuresGiveMinusOne) {
    EXPECT_EQ(Print_Zav_Text(nullptr, "a"), -1);
    // The expanded text may have 999 characters: 1000 are refused before anything is written, head
    // included.
    std::string longer(1000, 'x');
    EXPECT_EQ(Print_Zav_Text(out.f, "%s", longer.c_str()), -1);
    EXPECT_EQ(out.Text(), "");
    std::string fits(999, 'x');
    EXPECT_EQ(Print_Zav_Text(out.f, "%s", fits.c_str()), 0);

    // A write that fails in the middle ends the operation.
    Reset_Zav_Paragraph_Writer();
    // The failing function goes into a local copy, so the shared table stays as it is for the
    // other tests.
    JUVStdioTable table = *crt_stdio_table();
    table.fprintf = Failing_Fprintf;
    JUVSetStdioFctPtr(&table);
    // The first two writes give the "#SHOWPARA" line and the flags, and the third, for the style,
    // fails. What was written before stays in the stream.
    g_allowed = 2;
    Capture other;
    EXPECT_EQ(Print_Zav_Text(other.f, "a"), -1);
    EXPECT_EQ(other.Text(), "\n#SHOWPARA\n0x0\n");
    g_allowed = -1;

    // Without a stdio table the module's own printf writes, as for the layout records.
    Reset_Zav_Paragraph_Writer();
    JUVSetStdioFctPtr(nullptr);
    Capture plain;
    // 1.125 is an exact tie in binary. The module's own printf rounds it up to 1.13, whereas a
    // printf that rounds ties to even would give 1.12, so the text shows which one was at work.
    EXPECT_EQ(Print_Zav_Text(plain.f, "%.2f", 1.125), 0);
    // The paragraph line is still open, so the record follows directly on it: " 1.13-1".
    EXPECT_EQ(Write_Zav_MinusOne_Stdio(plain.f), 0);
    EXPECT_EQ(plain.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n 1.13-1\n");
}

TEST_F(ZavPara, FormatWriterAndHooks) {
    EXPECT_EQ(Write_Zav_ParagraphFormat(nullptr, nullptr, 1), -1);
    // A null format stands for the default one. This call leaves out the closing -1 of the head.
    EXPECT_EQ(Write_Zav_Paragraph_Head(out.f, nullptr), 0);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n");

    ZavAbsatzFormat f = Zav_Default_ParagraphFormat();
    // A hook returns non-zero for success, so the count from fprintf is compared with 0 rather
    // than passed on.
    f.hook1 = [](FILE* s, void* u) -> int { return JUV_STDIO_FCT->fprintf(s, "H1 %s\n", (const char*)u) > 0; };
    f.hook2 = [](FILE*, void*) { return 0; };
    f.user = (void*)"u";
    f.Zahlenpaar[1] = 3;
    // Bits 0x1 and 0x2 follow the two hook pointers and 0x200 the second number pair, while 0x4 is
    // kept as given. That makes 0x207 with both hooks and 0x205 after hook2 is set to null.
    f.flags = 0x7;  // recomputed bits are taken from the fields
    Capture c1;
    // The first hook has already written its line when the second one fails, and nothing after the
    // hooks is written.
    EXPECT_EQ(Write_Zav_ParagraphFormat(c1.f, &f, 0), -1);  // the second hook fails
    EXPECT_EQ(c1.Text(), "0x207\nH1 u\n");
    f.hook2 = nullptr;
    Capture c2;
    EXPECT_EQ(Write_Zav_ParagraphFormat(c2.f, &f, 0), 0);
    EXPECT_EQ(c2.Text(), "0x205\nH1 u\n4\n0 3\n");
}

TEST_F(ZavPara, BreakCloseAndSmallBlocks) {
    // Bit 0x1000 is worked out from the value and not taken from the caller: with a value of 0 it
    // is dropped, so 0x1001 becomes 0x5. With 0.75 it is set, and 0x1 becomes 0x1005. A break
    // record has 0x4 in each of these cases.
    ZavAbsatzUmbruch r = {0x1001, 0.0, 1};
    EXPECT_EQ(Write_Zav_Paragraph_Break(out.f, nullptr, nullptr), 0);
    EXPECT_EQ(Write_Zav_Paragraph_Break(out.f, &r, nullptr), 0);
    r.value = 0.75;
    r.flags = 0x1;
    EXPECT_EQ(Write_Zav_Paragraph_Break(out.f, &r, nullptr), 0);
    EXPECT_EQ(out.Text(), "0x4\n0x0\n4\n0x5\n0x0\n4\n0x1005\n1 0.75\n0x0\n4\n");

    Capture c;
    // Closing removes the break bit 0x4: 0x1005 becomes 0x1 without a value and 0x1001 with the
    // value 2.
    ZavAbsatzUmbruch s = {0x1005, 0.0, 0};
    Write_Zav_Paragraph_Close(c.f, nullptr);
    Write_Zav_Paragraph_Close(c.f, &s);
    s.value = 2.0;
    Write_Zav_Paragraph_Close(c.f, &s);
    Write_Zav_ZeroLine_Stdio(c.f);
    Write_Zav_MinusOne_Stdio(c.f);
    Write_Zav_EndOfText_Stdio(c.f);
    EXPECT_EQ(c.Text(), "0x0\n-1\n0x1\n-1\n0x1001\n4 2\n-1\n0\n\n-1\n#END_OF_TEXT\n");
    EXPECT_EQ(Write_Zav_Paragraph_Close(nullptr, nullptr), -1);
    EXPECT_EQ(Write_Zav_ZeroLine_Stdio(nullptr), -1);
    EXPECT_EQ(Write_Zav_EndOfText_Stdio(nullptr), -1);

    Capture t;
    double p[2] = {1.0, 2.5};
    // The two tab writers report success as 1 and failure as 0, unlike the functions above, which
    // use 0 and -1.
    EXPECT_EQ(Write_Zav_TabList(t.f, 1, nullptr, p, 2), 1);
    EXPECT_EQ(Write_Zav_TabDistance(t.f, 0, 3.0), 1);
    EXPECT_EQ(t.Text(), "0x0 2\n1 1\n1 2.5\n0x2\n4 3\n");
    EXPECT_EQ(Write_Zav_TabDistance(nullptr, 0, 3.0), 0);
}

TEST_F(ZavPara, GrafikHead) {
    EXPECT_EQ(Write_Zav_GrafikHead_Stdio(out.f, nullptr), 0);
    EXPECT_EQ(out.Text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");

    ZavGrafikKopf h = Zav_Default_GrafikKopf();
    // 0x10000 appears in decimal as 65536. With these settings the single "1" of the default head
    // is replaced by the longer line "-999 65536 3", followed by the four reals.
    h.flags = 0x10000;
    h.kind = 3;
    h.reals[0] = 1.5;
    // The caption function writes its own record and title line, which take the place of the
    // second "0 0 0".
    h.caption2 = [](FILE* s, void*) -> int { return JUV_STDIO_FCT->fprintf(s, "0 1 0\n Titel\n") > 0; };
    Capture c;
    EXPECT_EQ(Write_Zav_GrafikHead_Stdio(c.f, &h), 0);
    EXPECT_EQ(c.Text(),
              "\n\n#SHOWGRAFIC\n0 0 0\n0 1 0\n Titel\n-999 65536 3\n1.5 0 0 0\n0 10 0 5\n50\n");
    EXPECT_EQ(Write_Zav_GrafikHead_Stdio(nullptr, nullptr), -1);
}

TEST(ZavParaHelpers, RelationSigns) {
    // The result is the relation that holds between the two values, not the one asked for: LE
    // gives the combined sign on equality alone and a plain "<" or ">" otherwise.
    EXPECT_STREQ(Get_Relation_Sign_LE(2, 2), "\xF3");
    EXPECT_STREQ(Get_Relation_Sign_LE(1, 2), "<");
    EXPECT_STREQ(Get_Relation_Sign_LE(3, 2), ">");
    EXPECT_STREQ(Get_Relation_Sign_GE(1, 2), "<");
    EXPECT_STREQ(Get_Relation_Sign_GE(3, 2), ">");
    EXPECT_STREQ(Get_Relation_Sign_GE(2, 2), "\xF2");
}

TEST(ZavParaHelpers, TempFormat) {
    // A tie is rounded up here too, as in the paragraph text.
    EXPECT_STREQ(Format_Zav_Temp("%.2f", 1.125), "1.13");
    std::string l(150, 'a');
    // The scratch text is cut at 100 characters rather than refused.
    EXPECT_EQ(std::strlen(Format_Zav_Temp("%s", l.c_str())), 100u);
}

TEST(ZavParaHelpers, ConvertText) {
    char a[] = "a\xCE" "bB\xCEr";
    // \xCE and the character after it are removed as a pair. The literal in the array is split
    // because "b" is a hex digit and would otherwise belong to the escape.
    EXPECT_STREQ(Convert_Zav_Text(a, 1, 0), "aB");
    char b[] = "x\xCE{\xCEL 0 1\ny";
    // A block opened by \xCE{ and not closed ends at the line end, which is kept.
    EXPECT_STREQ(Convert_Zav_Text(b, 1, 0), "x\ny");
    char c[] = "1\xCE{\xCER 3 -1 -1 -1 -1}2\xCE";
    // A closed block disappears up to its brace, and a lone \xCE at the end of the text is
    // dropped.
    EXPECT_STREQ(Convert_Zav_Text(c, 1, 0), "12");
    // Shared characters keep their character; box drawing becomes ASCII.
    char d[] = "\x81\x84\x94\xE1\xF8\xC4\xB3\xC5\xD5\xFF\xB0\x0F\x9F\xDF";
    // The conversion goes byte for byte: 14 characters in, 14 out, so the length does not change.
    EXPECT_STREQ(Convert_Zav_Text(d, 0, 1), "\xFC\xE4\xF6\xDF\xB0-\xA6+i _\xA4\x83\xB7");
    char e[] = "\xCE" "b\xE1";
    // With both switches on, the pair is removed and the character after it is converted.
    EXPECT_STREQ(Convert_Zav_Text(e, 1, 1), "\xDF");
    EXPECT_EQ(Convert_Zav_Text(nullptr, 1, 1), nullptr);
}

}  // namespace
