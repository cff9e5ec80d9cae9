// Keyword and line readers, trimmed and padded copies, string converters.
#include <gtest/gtest.h>

#include "platform/msvcrt/zw_test_files.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {




} // namespace

// The keyword is compared only with the start of a line, and the number is written only when an
// integer follows it. That is why the sentinel 42 must survive the first two searches.
TEST(FindKeywordLine, PrefixMatchNumberAndRewind)
{
    // The text is ordered so that "SPANNSTAHL" occurs once behind other text, once without a
    // number and once with one. Reordering the lines changes which match wins.
    File f(Stream_Of("x SPANNSTAHL 9\n"
                     "NACHWEISE-2003-ARGS 5\n"
                     "SPANNSTAHL\n"
                     "SPANNSTAHL 3\n"
                     "OPTIONEN\t -12 rest\n"));
    char line[100];
    int number = 42;

    // A prefix of a longer line matches; what follows is no integer, so nothing is stored.
    EXPECT_EQ(1, Find_Keyword_Line("NACHWEISE-2003", f.get(), &number));
    // Behind the matched prefix stands "-ARGS 5". The minus sign alone does not start an integer,
    // so the conversion consumes nothing although a 5 comes later.
    EXPECT_EQ(42, number);

    // The first line beginning with the keyword wins, even without a number behind it; the
    // stream stands behind that line.
    EXPECT_EQ(1, Find_Keyword_Line("SPANNSTAHL", f.get(), &number));
    EXPECT_EQ(42, number);
    // This read proves the stream position: the search consumed the bare "SPANNSTAHL" line and
    // nothing more.
    EXPECT_STREQ("SPANNSTAHL 3", Read_Text_Line(line, sizeof line, f.get()));

    // Tab and blank before the number are skipped by the conversion, which then stops in front of
    // " rest".
    EXPECT_EQ(1, Find_Keyword_Line("OPTIONEN", f.get(), &number));
    EXPECT_EQ(-12, number);

    // Each search starts at the beginning of the file; text behind other text does not match.
    EXPECT_EQ(1, Find_Keyword_Line("x SPANNSTAHL", f.get(), &number));
    EXPECT_EQ(9, number);
    // "SPANNSTAHL 9" does occur in the file, but only from the third character of the first line
    // on, so the search runs to the end and reports 0.
    EXPECT_EQ(0, Find_Keyword_Line("SPANNSTAHL 9", f.get(), &number));
    // A null number pointer is allowed and asks only whether the keyword is there.
    EXPECT_EQ(1, Find_Keyword_Line("SPANNSTAHL", f.get(), nullptr));

    EXPECT_EQ(0, Find_Keyword_Line(nullptr, f.get(), &number));
    EXPECT_EQ(0, Find_Keyword_Line("X", nullptr, &number));
}

TEST(FindKeywordLine, WindowsLineEndsReadTheSame)
{
    // After "EINWIRK-2003" only line-end characters are left. They count as white space to the
    // number conversion, so it finds no digits and the -1 stays.
    File f(Stream_Of("EINWIRK-2003\r\nSPANNSTAHL 3\r\nNEXT\r\n"));
    int number = -1;
    EXPECT_EQ(1, Find_Keyword_Line("EINWIRK-2003", f.get(), &number));
    EXPECT_EQ(-1, number);
    EXPECT_EQ(1, Find_Keyword_Line("SPANNSTAHL", f.get(), &number));
    EXPECT_EQ(3, number);
    char line[100];
    // Read_Text_Line must strip a CR together with the LF, otherwise the text would compare as
    // "NEXT\r".
    EXPECT_STREQ("NEXT", Read_Text_Line(line, sizeof line, f.get()));
}

TEST(FindKeywordLine, LongLineIsReadInPiecesOf510)
{
    // Characters 511 on of a 600-character line form a piece of their own.
    std::string text = std::string(510, 'a') + "MULTICUT 7" + std::string(80, 'b') + "\nNEXT\n";
    // The first piece holds the 510 letters a, so the second begins exactly at "MULTICUT 7bbb...".
    // The conversion takes the 7 and stops at the first b.
    File f(Stream_Of(text));
    int number = 0;
    EXPECT_EQ(1, Find_Keyword_Line("MULTICUT", f.get(), &number));
    EXPECT_EQ(7, number);
    // The second piece is short enough to include its line end, so the stream stands at the start
    // of the following line.
    EXPECT_EQ("NEXT\n", Rest_Of(f.get()));
    // A keyword across the piece boundary is not found.
    EXPECT_EQ(0, Find_Keyword_Line(std::string(505, 'a').append("aaaaaM").c_str(), f.get(), nullptr));
}

TEST(ReadGuillemetString, Cases)
{
    // With 300 characters the text exceeds the limit of 255 by 45, and these 45 must still be in
    // the stream afterwards.
    const std::string name300(300, 'n');
    struct Case {
        std::string input;
        int result;
        std::string text;
        std::string rest;
    } cases[] = {
        {" \t\n «Feld A» 3", 6, "Feld A", " 3"},
        {"\r\n«abc»\r\n", 3, "abc", "\r\n"},  // Windows line end before the name
        {"«»x", 0, "", "x"},
        {"«abc", 3, "abc", ""},              // end of file ends the text
        {"7«abc»", -1, "", "«abc»"},         // the digit is consumed
        {"", -1, "", ""},
        {"«" + name300 + "»z", 255, name300.substr(0, 255), std::string(45, 'n') + "»z"},
    };
    for (const Case& c : cases) {
        // Adds the input to a failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.input);
        File f(Stream_Of(c.input));
        // Exactly the documented buffer size, so that a write past it shows under ASan.
        std::unique_ptr<char[]> buf(new char[256]());
        EXPECT_EQ(c.result, Read_Guillemet_String(f.get(), buf.get()));
        // For -1 the reader returns before it writes to the buffer, so there is no text to
        // compare.
        if (c.result >= 0) {
            EXPECT_EQ(c.text, std::string(buf.get()));
        }
        // The remaining text fixes how much was consumed: the closing guillemet is taken, but
        // after a full buffer the next character is left unread.
        EXPECT_EQ(c.rest, Rest_Of(f.get()));
    }
    char buf[256];
    EXPECT_EQ(-1, Read_Guillemet_String(nullptr, buf));
}

TEST(SkipBlanks, SkipsBlanksTabsAndLineEnds)
{
    File f(Stream_Of(" \t\r\n\n «x"));
    // The value is compared as the positive number 0xAE. A result passed through a signed char
    // would come out negative and could be confused with the -1 for the end of the file.
    EXPECT_EQ(0xAE, Skip_Blanks(f.get()));
    EXPECT_EQ('x', Skip_Blanks(f.get()));
    // The previous call consumed the x, so this one meets the end of the file.
    EXPECT_EQ(-1, Skip_Blanks(f.get()));
    EXPECT_EQ(-1, Skip_Blanks(nullptr));
}

TEST(ReadTextLine, StripsLineEndAndSplitsLongLines)
{
    File f(Stream_Of("abc\r\n\nabcdefgh\nlast"));
    // Six bytes hold five characters and the terminator. "abc\r\n" just fits, while "abcdefgh\n"
    // has to be split into "abcde" and "fgh".
    char buf[6];
    EXPECT_STREQ("abc", Read_Text_Line(buf, sizeof buf, f.get()));
    // An empty line gives an empty string, not null, so a loop that ends on null does not stop at
    // blank lines.
    EXPECT_STREQ("", Read_Text_Line(buf, sizeof buf, f.get()));
    EXPECT_STREQ("abcde", Read_Text_Line(buf, sizeof buf, f.get()));
    EXPECT_STREQ("fgh", Read_Text_Line(buf, sizeof buf, f.get()));
    // The last line has no line end and is still returned; only the call after it gives null.
    EXPECT_STREQ("last", Read_Text_Line(buf, sizeof buf, f.get()));
    EXPECT_EQ(nullptr, Read_Text_Line(buf, sizeof buf, f.get()));
    EXPECT_EQ(nullptr, Read_Text_Line(nullptr, 6, f.get()));
    EXPECT_EQ(nullptr, Read_Text_Line(buf, 0, f.get()));
    EXPECT_EQ(nullptr, Read_Text_Line(buf, 6, nullptr));
}

TEST(TrimmedAndPaddedCopies, Cases)
{
    EXPECT_STREQ("ab c", Get_Trimmed_Copy("  ab c  "));
    EXPECT_STREQ("", Get_Trimmed_Copy("   "));
    EXPECT_STREQ("", Get_Trimmed_Copy(""));
    EXPECT_STREQ("\tx", Get_Trimmed_Copy("\tx "));  // only blanks are trimmed
    // The copy is cut to 511 characters, which with the terminator fills the static buffer of 512
    // bytes.
    EXPECT_EQ(511u, strlen(Get_Trimmed_Copy(std::string(700, 'q').c_str())));

    EXPECT_EQ(2, Get_Trimmed_Length("ab  "));
    // Text of nothing but blanks has length 0; the count must stop at the start of the text.
    EXPECT_EQ(0, Get_Trimmed_Length("   "));
    EXPECT_EQ(0, Get_Trimmed_Length(""));

    EXPECT_STREQ("abc   ", Get_Padded_Copy("abc", 6));
    EXPECT_STREQ("abcd", Get_Padded_Copy("abcdefgh", 4));
    EXPECT_STREQ("", Get_Padded_Copy("abc", 0));
    // A negative width is treated like 0 and does not reach the buffer as an index.
    EXPECT_STREQ("", Get_Padded_Copy("abc", -3));
    // Held as a std::string because the returned buffer is overwritten by the next call of the
    // same function.
    const std::string wide = Get_Padded_Copy("x", 700);
    EXPECT_EQ(511u, wide.size());
    EXPECT_EQ('x', wide[0]);
    // The search starts at index 1, so it confirms that the 510 places behind the x are all
    // blanks.
    EXPECT_EQ(std::string::npos, wide.find_first_not_of(' ', 1));

    // Separate buffers per operation.
    const char* trimmed = Get_Trimmed_Copy(" t ");
    Get_Padded_Copy("p", 3);
    EXPECT_STREQ("t", trimmed);
}

TEST(StringConverters, BlanksQuestionMarksUmlautsApostrophes)
{
    char text[] = "a b?c";
    // The result is the length of the text, not the number of replaced characters: 5, although
    // only one blank was changed.
    EXPECT_EQ(5, Blanks_To_Question_Marks(text));
    EXPECT_STREQ("a?b?c", text);
    // Both question marks become blanks, including the one that stood in the original text, so the
    // pair of functions does not restore every input.
    EXPECT_EQ(5, Question_Marks_To_Blanks(text));
    EXPECT_STREQ("a b c", text);

    // The seven mapped letters are followed by x and the byte 0xE9, neither of which is in the
    // table, so both must come through unchanged.
    const char ansi[] = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF" "x\xE9";
    const char oem[] = "\x8E\x99\x9A\x84\x94\x81\xE1" "x\xE9";
    EXPECT_STREQ(oem, Ansi_To_Oem_Umlauts(ansi));
    EXPECT_STREQ(ansi, Oem_To_Ansi_Umlauts(oem));
    // Nesting the calls works because each function fills a static buffer of its own.
    EXPECT_STREQ("Größe", Ansi_To_Oem_Umlauts(Oem_To_Ansi_Umlauts("Größe")));

    // The input literal has to reach the function as code page 850 bytes, since the entity lookup
    // compares only with those.
    EXPECT_STREQ("Gr&ouml;&szlig;e &Auml;&Ouml;&Uuml;&auml;&uuml;", Umlauts_To_Html_Entities("Größe ÄÖÜäü"));
    EXPECT_STREQ("", Umlauts_To_Html_Entities(""));
    // The conversion stops once more than 503 characters are written.
    EXPECT_EQ(510u, strlen(Umlauts_To_Html_Entities(std::string(503, 'a').append(10, '\xE1').c_str())));
    // Plain letters stop at 504, the first length above 503. In the line before, an entity of 7
    // characters starts at 503 and ends at 510.
    EXPECT_EQ(504u, strlen(Umlauts_To_Html_Entities(std::string(700, 'a').c_str())));

    // The literal is split because e and a are hexadecimal digits and would otherwise be read as
    // part of the escape.
    EXPECT_STREQ("l\xB4" "eau", Apostrophes_To_Acute("l'eau"));
}

TEST(CheckFileName, AcceptsAndRefuses)
{
    struct Case {
        const char* name;
        int result;
    } cases[] = {
        {"a.txt", 1}, {"", 1}, {".a", 1}, {".", 0}, {"..", 0},
        {"a?.txt", 0}, {"a\\b", 0}, {"a/b", 0}, {"c:x", 0}, {"*", 0},
        {"\"q\"", 0}, {"<", 0}, {">", 0}, {"a|b", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each name, because every refusal shown in an earlier round has raised the
        // counter.
        const int before = ZW_Count_Calls("Draw_Message");
        EXPECT_EQ(c.result, Check_File_Name(c.name, 0));
        // With show 0 a refusal is reported by the result alone and draws no message.
        EXPECT_EQ(before, ZW_Count_Calls("Draw_Message"));
        EXPECT_EQ(c.result, Check_File_Name(c.name, 1));
        // Exactly one message is drawn for a refused name and none for an accepted one.
        EXPECT_EQ(before + (c.result ? 0 : 1), ZW_Count_Calls("Draw_Message"));
    }
    Check_File_Name("..", 1);
    // The two reasons have texts of their own; the vector with one element also requires that the
    // message has a single line.
    EXPECT_EQ(std::vector<std::string>{"Eine Datei darf weder '.' noch '..' heißen!"},
              ZW_Message_Lines());
    Check_File_Name("a*b", 1);
    EXPECT_EQ(std::vector<std::string>{"Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"},
              ZW_Message_Lines());
}

TEST(GetSign, Cases)
{
    EXPECT_EQ(1, Get_Sign(0.0));
    // Negative zero compares equal to zero and therefore counts as positive.
    EXPECT_EQ(1, Get_Sign(-0.0));
    EXPECT_EQ(1, Get_Sign(2.5));
    // There is no tolerance around zero: even this tiny negative value gives -1.
    EXPECT_EQ(-1, Get_Sign(-1e-300));
    EXPECT_EQ(-1, Get_Sign(std::nan("")));
}
