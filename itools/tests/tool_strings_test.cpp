// Tests of the string, number and array helpers: rounding, extremes, bits, angles, texts and words,
// version tails, files, interpolation, sorting and the callback stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "itools/tool_alloc.h"
#include "itools/tool_strings.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

std::string Read_File(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void Write_File(const std::string& path, const std::string& text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
}

}  // namespace

// ---- numbers -------------------------------------------------------------------

TEST(ToolNumbers, RoundDecimalsHalvesGoUp)
{
    struct Case {
        double x;
        int n;
        double expected;
    } cases[] = {
        {2.346, 2, 2.35}, {-0.5, 0, 0.0},  {-2.5, 0, -2.0},     {2.5, 0, 3.0},
        {-2.346, 2, -2.35}, {0.125, 2, 0.13}, {1.5, 13, 1.5}, {7.0, 0, 7.0},
    };
    for (const Case& c : cases) {
        double r = Round_Decimals(c.x, c.n);
        EXPECT_DOUBLE_EQ(r, c.expected) << c.x << " at " << c.n;
    }
    EXPECT_FALSE(std::signbit(Round_Decimals(-0.5, 0))) << "no negative zero";
}

TEST(ToolNumbers, RoundDecimalsBeyondThirteenPlacesGoesThroughText)
{
    EXPECT_NEAR(Round_Decimals(0.123456789012345678, 15), 0.123456789012346, 1e-16);
    EXPECT_DOUBLE_EQ(Round_Decimals(2.5, 15), 2.5);
    EXPECT_DOUBLE_EQ(Round_Decimals(-1e300, 16), -1e300);
}

TEST(ToolNumbers, RoundDecimalsBeyondThirteenPlacesIgnoresTheLocale)
{
    // A locale with a decimal comma must not cut the read-back number at the point.
    const char* const kKomma[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR"};
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    const char* gesetzt = nullptr;
    for (const char* name : kKomma)
        if ((gesetzt = std::setlocale(LC_NUMERIC, name))) break;
    if (!gesetzt) GTEST_SKIP() << "no locale with a decimal comma installed";
    const double r = Round_Decimals(3.14159265358979, 14);
    std::setlocale(LC_NUMERIC, vorher.c_str());
    EXPECT_NEAR(r, 3.14159265358979, 1e-14);
}

TEST(ToolNumbers, MinMaxOfMarkersAreTheMarkers)
{
    const double plus[] = {1e100, 1e100};
    const double minus[] = {-1e100, -1e100, -1e100};
    const double huge[] = {1e300, 2e300};
    int k = -1;
    EXPECT_EQ(Find_Min_Double(plus, 2, &k), 1e100);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(Find_Max_Double(minus, 3, &k), -1e100);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(Find_Min_Double(huge, 2, nullptr), 1e300);
    EXPECT_EQ(Find_Max_Double(huge, 2, &k), 2e300);
    EXPECT_EQ(k, 1);

    k = -1;
    EXPECT_EQ(Find_Min_Double(plus, 0, &k), 1e31);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(Find_Max_Double(plus, -1, &k), -1e31);

    const double v[] = {3, 1, 1, 5, 5};
    EXPECT_EQ(Find_Min_Double(v, 5, &k), 1.0);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(Find_Max_Double(v, 5, &k), 5.0);
    EXPECT_EQ(k, 3);
}

TEST(ToolNumbers, MinMaxIndexAndExtremeIndex)
{
    const double v[] = {3, 1, 1, 5};
    int lo = -1, hi = -1;
    EXPECT_EQ(Find_Min_Max_Index(4, v, &lo, &hi), 4);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 3);
    EXPECT_EQ(Find_Min_Max_Index(4, v, nullptr, nullptr), 0);
    EXPECT_EQ(Find_Min_Max_Index(0, v, &lo, &hi), 0);

    const double huge[] = {1e250, 3e250};
    EXPECT_EQ(Find_Min_Max_Index(2, huge, &lo, &hi), 2);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1);

    EXPECT_EQ(Find_Extreme_Index(4, v, 1), 3);
    EXPECT_EQ(Find_Extreme_Index(4, v, 0), 1);
    EXPECT_EQ(Find_Extreme_Index(1, v, 1), 0);
}

TEST(ToolNumbers, BitsTakeTheNumberMod32)
{
    int w = 0;
    EXPECT_EQ(Set_Bit(&w, 33), 1);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(Test_Bit(w, 1), 1);
    EXPECT_EQ(Test_Bit(w, 0), 0);
    Set_Bit(&w, 31);
    EXPECT_EQ(Test_Bit(w, 31), 1);
    EXPECT_EQ(Test_Bit(w, -1), 1);  // -1 mod 32 = 31
    EXPECT_EQ(Put_Bit(0, &w, 31), 2);
    EXPECT_EQ(Put_Bit(7, &w, 4), 18);
    Clear_Bit(&w, 1);
    EXPECT_EQ(w, 16);
}

TEST(ToolNumbers, AnglesStayInTheirRange)
{
    const double a360[][2] = {{-90, 270}, {360, 0}, {720.5, 0.5}, {-1e-20, 0}, {-720, 0}};
    for (const auto& c : a360) {
        double r = Normalize_Angle_360(c[0]);
        EXPECT_NEAR(r, c[1], 1e-12) << c[0];
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 360.0);
    }
    const double a180[][2] = {{180, -180}, {-180, -180}, {190, -170}, {179, 179}, {-540, -180}};
    for (const auto& c : a180) EXPECT_NEAR(Normalize_Angle_180(c[0]), c[1], 1e-12) << c[0];
}

TEST(ToolNumbers, SmallArithmetic)
{
    EXPECT_EQ(Pow_NonNegative(-2, 2), 0.0);
    EXPECT_EQ(Pow_NonNegative(3, 2), 9.0);
    EXPECT_DOUBLE_EQ(Pow_NonNegative(4, 0.5), 2.0);

    double s = -1, e = -1;
    Trapezoid_From_Resultant(&s, &e, 10.0, 2.0, 4.0);  // R at mid length: uniform 2.5
    EXPECT_DOUBLE_EQ(s, 2.5);
    EXPECT_DOUBLE_EQ(e, 2.5);
    Trapezoid_From_Resultant(&s, &e, 6.0, 2.0, 3.0);  // R at 2/3 L: triangle rising to 4
    EXPECT_NEAR(s, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(e, 4.0);
    Trapezoid_From_Resultant(&s, &e, 6.0, 2.0, 1e-6);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(e, 0.0);

    double a = 1, b = 2;
    Exchange_Doubles(&a, &b);
    Swap_Doubles(&a, &a);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
    double f[3] = {0, 0, 9};
    Fill_Doubles(2, f, 4.0);
    Fill_Doubles(0, f, 5.0);
    EXPECT_EQ(f[0], 4.0);
    EXPECT_EQ(f[1], 4.0);
    EXPECT_EQ(f[2], 9.0);
}

// ---- texts ---------------------------------------------------------------------

TEST(ToolTexts, TrimmingAndBlanks)
{
    char a[] = "ab  ";
    EXPECT_EQ(Trim_Trailing_Blanks(a), 2);
    EXPECT_STREQ(a, "ab");
    char b[] = "   ";
    EXPECT_EQ(Trim_Trailing_Blanks(b), 3);
    EXPECT_STREQ(b, "");
    char c[] = "";
    EXPECT_EQ(Trim_Trailing_Blanks(c), 0);

    char d[] = "ab \r\n \n";
    EXPECT_EQ(Trim_Line_End(d), 1);
    EXPECT_STREQ(d, "ab");
    char e[] = " \n";
    EXPECT_EQ(Trim_Line_End(e), -1);

    char f[] = "\t  ab\n ";
    EXPECT_STREQ(Collapse_Whitespace(f), " ab ");
    EXPECT_EQ(Collapse_Whitespace(nullptr), nullptr);
    char* g = Copy_Collapse_Whitespace("x \t y");
    EXPECT_STREQ(g, "x y");
    free(g);

    char h[] = "a b  c";
    EXPECT_EQ(Protect_Blanks(h), 6);
    EXPECT_EQ(strchr(h, ' '), nullptr);
    char token[16];
    ASSERT_EQ(sscanf(h, "%15s", token), 1);
    EXPECT_EQ(strlen(token), 6u);
    EXPECT_EQ(Restore_Blanks(h), 6);
    EXPECT_STREQ(h, "a b  c");
    char k[] = "x\xFEy";
    Restore_Blanks(k);
    EXPECT_STREQ(k, "x y");

    char p[8] = "ab";
    EXPECT_STREQ(Pad_String(p, 4), "ab  ");
    char q[] = "abcdef";
    EXPECT_STREQ(Pad_String(q, 3), "abc");
}

TEST(ToolTexts, ReplaceCharBySubstring)
{
    int n = -1;
    char text[] = "a.b.c";
    char* r = Replace_Char_By_String(text, ".", "::", &n);
    EXPECT_EQ(n, 2);
    EXPECT_STREQ(r, "a::b::c");
    EXPECT_NE(r, text);
    free(r);

    char none[] = "abc";
    EXPECT_EQ(Replace_Char_By_String(none, "x", "y", &n), none);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Replace_Char_By_String(nullptr, "x", "y", &n), nullptr);
    char empty[] = "";
    EXPECT_EQ(Replace_Char_By_String(empty, "x", "y", &n), empty);
}

TEST(ToolTexts, SubstringsAndWords)
{
    EXPECT_EQ(Find_Substring_From(0, "abcabc", "abc"), 0);
    EXPECT_EQ(Find_Substring_From(1, "abcabc", "abc"), 3);
    EXPECT_EQ(Find_Substring_From(4, "abcabc", "abc"), -1);
    EXPECT_EQ(Find_Substring_From(10, "abcabc", "abc"), 0);

    EXPECT_EQ(Count_Words("  eins\tzwei \n drei "), 3);
    EXPECT_EQ(Count_Words(" \t"), 0);
    int n = -1;
    char** words = nullptr;
    ASSERT_EQ(Split_Words(" eins\tzwei  drei", &n, &words), 1);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(words[0], "eins");
    EXPECT_STREQ(words[2], "drei");
    for (int i = 0; i < n; ++i) free(words[i]);
    free(words);
    EXPECT_EQ(Split_Words("   ", &n, &words), 0);
    EXPECT_EQ(n, 0);
}

TEST(ToolTexts, RingOfSubstrings)
{
    EXPECT_STREQ(Left_String("abcdef", 3), "abc");
    EXPECT_STREQ(Left_String("ab", 5), "ab");
    EXPECT_STREQ(Right_String("abcdef", 2), "ef");
    EXPECT_STREQ(Mid_String("abcdef", 2, 10), "cdef");  // reaches the end of the text
    EXPECT_STREQ(Mid_String("abcdef", 5, 1), "f");
    EXPECT_STREQ(Mid_String("abcdef", 1, 2), "bc");
    EXPECT_EQ(Mid_String("abcdef", 6, 1), nullptr);
    EXPECT_EQ(Mid_String("abcdef", -1, 1), nullptr);

    // A result survives seven further calls; the eighth reuses its buffer.
    char* first = Left_String("first result", 5);
    for (int i = 0; i < 7; ++i) Left_String("xy", 1);
    EXPECT_STREQ(first, "first");

    // A reused buffer is kept by Free_Ring_String; a newly allocated one is released.
    for (int i = 0; i < 8; ++i) Left_String("xy", 2);
    char* reused = Left_String("ab", 1);
    int before = Get_Tool_Block_Count();
    Free_Ring_String(reused);
    Free_Ring_String(const_cast<char*>("not from the ring"));
    EXPECT_EQ(Get_Tool_Block_Count(), before);
    EXPECT_STREQ(reused, "a");

    char* big = Left_String("a much longer text than any before it in the ring", 40);
    before = Get_Tool_Block_Count();
    Free_Ring_String(big);
    EXPECT_EQ(Get_Tool_Block_Count(), before - 1);
}

TEST(ToolTexts, NumberWords)
{
    EXPECT_STREQ(Get_Number_Word(0), "keiner");
    EXPECT_STREQ(Get_Number_Word(1), "einer");
    EXPECT_STREQ(Get_Number_Word(5), "f\x81nf");  // code page 850
    EXPECT_STREQ(Get_Number_Word(9), "neun");
    EXPECT_STREQ(Get_Number_Word(12), "12");
    EXPECT_STREQ(Get_Number_Word(-1), "-1");
}

TEST(ToolTexts, VersionTails)
{
    int a = -1, b = -1;
    char tag[5];
    EXPECT_EQ(Parse_Version_Tail("Programm 1.2-beta", &a, &b, tag), 5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_STREQ(tag, "beta");
    EXPECT_EQ(Parse_Version_Tail("Programm", &a, &b, tag), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_STREQ(tag, "???");
    // A blank in first or last place does not count.
    Parse_Version_Tail(" 3.4-x", &a, &b, tag);
    EXPECT_STREQ(tag, "???");

    EXPECT_EQ(Compare_Version_Tails("P 1.3-a", "P 2.2-a"), 1);   // second number first
    EXPECT_EQ(Compare_Version_Tails("P 1.2-a", "P 2.2-a"), -1);  // then the first
    EXPECT_EQ(Compare_Version_Tails("P 1.2-a", "P 1.2-a"), 0);
    EXPECT_GT(Compare_Version_Tails("P 1.2-b", "P 1.2-a"), 0);
}

TEST(ToolTexts, PrintToStream)
{
    EXPECT_EQ(Print_To_Stream(nullptr, "%d", 5), 0);
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Print_To_Stream(f, "%.2f|%s", 1.125, "x"), 6);
    rewind(f);
    char buf[32] = "";
    ASSERT_NE(fgets(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "1.13|x");  // ties away from zero
    fclose(f);
}

TEST(ToolTexts, ReplaceInFile)
{
    const TempDir tmp;
    const std::string& dir = tmp.path;
    ASSERT_FALSE(dir.empty());
    std::string path = dir + "/text.txt";
    Write_File(path, "aXbX\r\nnone\nXX");
    EXPECT_EQ(Replace_In_File(path.c_str(), "X", "XY"), 4);
    EXPECT_EQ(Read_File(path), "aXYbXY\nnone\nXYXY");
    EXPECT_NE(access((dir + "/_text.txt").c_str(), F_OK), 0) << "temporary file left behind";

    EXPECT_EQ(Replace_In_File((dir + "/missing.txt").c_str(), "X", "Y"), 0);
    EXPECT_EQ(Replace_In_File(path.c_str(), "", "Y"), 0);
    EXPECT_EQ(Read_File(path), "aXYbXY\nnone\nXYXY");
}

TEST(ToolTexts, SectionProgramIsLookedUpOnce)
{
    const TempDir tmp;
    const std::string& dir = tmp.path;
    ASSERT_FALSE(dir.empty());
    ASSERT_EQ(mkdir((dir + "/7J-TIRL").c_str(), 0755), 0);
    Write_File(dir + "/7J-TIRL/T.exe", "");
    setenv("EXEC", dir.c_str(), 1);
    EXPECT_EQ(Is_Section_Program_Installed(), 1);
    setenv("EXEC", "/nonexistent", 1);
    EXPECT_EQ(Is_Section_Program_Installed(), 1);  // remembered
    unsetenv("EXEC");
}

// ---- interpolation ---------------------------------------------------------------

TEST(ToolInterpolation, UnsortedKeys)
{
    const double k[] = {2, 0, 1};
    const double v[] = {20, 0, 10};
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, k, v, 1.5), 15.0);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, k, v, 3.0), 30.0);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, k, v, -1.0), -10.0);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, k, v, 1.0), 10.0);
    EXPECT_EQ(Interpolate_Unsorted(1, k, v, 7.0), 20.0);
    EXPECT_EQ(Interpolate_Unsorted(0, k, v, 7.0), 0.0);

    const double ke[] = {1, 1};
    const double ve[] = {2, 3};
    EXPECT_EQ(Interpolate_Unsorted(2, ke, ve, 1.0), 1e100);
    EXPECT_EQ(Interpolate_Unsorted(2, ke, ve, -1.0), -1e100);
    const double vs[] = {4, 4};
    EXPECT_EQ(Interpolate_Unsorted(2, ke, vs, 1.0), 4.0);
}

TEST(ToolInterpolation, TableColumn)
{
    // rows of (key, value, unused)
    const double up[] = {0, 0, -1, 1, 10, -1, 2, 20, -1};
    struct Case {
        double x;
        int extrapolate;
        double expected;
    } cases[] = {
        {0.5, 0, 5.0}, {1.5, 0, 15.0}, {3.0, 0, 20.0}, {3.0, 1, 30.0},
        {-1.0, 0, 0.0}, {-1.0, 1, -10.0}, {2.000001, 0, 20.00001},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Interpolate_Table_Column(up, 3, 3, c.x, 0, 1, c.extrapolate), c.expected,
                    1e-9)
            << c.x << " extrapolate " << c.extrapolate;

    const double down[] = {2, 20, 1, 10, 0, 0};
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(down, 3, 2, 0.5, 0, 1, 0), 5.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(down, 3, 2, -1.0, 0, 1, 0), 0.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(down, 3, 2, 5.0, 0, 1, 0), 20.0);

    const double flat[] = {0, 7, 1, 7.000001};
    EXPECT_EQ(Interpolate_Table_Column(flat, 2, 2, 0.5, 0, 1, 0), 7.0);
    const double step[] = {1, 2, 1, 3};
    EXPECT_EQ(Interpolate_Table_Column(step, 2, 2, 1.0, 0, 1, 1), 1e100);
}

TEST(ToolInterpolation, Table2D)
{
    // value = 10 * row key + 10 * column key
    const double t[] = {0, /*column keys*/ 0, 10,
                        /*row 0*/ 0, 0, 100,
                        /*row 1*/ 1, 10, 110};
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 0.5, 5.0, 0), 55.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 0.5, 20.0, 0), 105.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 0.5, 20.0, 1), 205.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 2.0, -10.0, 0), 10.0);
}

// ---- sorting -------------------------------------------------------------------

TEST(ToolSorting, UniqueValues)
{
    double a[] = {1.0, 1.00004, 1.00008};
    EXPECT_EQ(Sort_Unique_Doubles(3, a, 1, 4), 1);
    EXPECT_EQ(a[0], 1.0);

    double b[] = {3, 1, 2, 1.000001, 3.5};
    ASSERT_EQ(Sort_Unique_Doubles(5, b, 1, 3), 4);
    EXPECT_EQ(std::vector<double>(b, b + 4), (std::vector<double>{1, 2, 3, 3.5}));

    double c[] = {1, 3, 2, 3};
    ASSERT_EQ(Sort_Unique_Doubles(4, c, 0, 3), 3);
    EXPECT_EQ(std::vector<double>(c, c + 3), (std::vector<double>{3, 2, 1}));
}

TEST(ToolSorting, IndexSorts)
{
    const double v[] = {3, 1, 2, 1.000001};
    int idx[4];
    Sort_Index_By_Values(4, v, idx, 1);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{1, 3, 2, 0}));  // ties keep order
    Sort_Index_By_Values(4, v, idx, 0);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{0, 2, 1, 3}));
    Sort_Index_Ascending(v, idx, 3);
    EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{1, 2, 0}));

    const int iv[] = {5, -2, 9, -2};
    Sort_Index_By_Ints(4, iv, idx, 1);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{1, 3, 0, 2}));
    Sort_Index_By_Ints(4, iv, idx, 0);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{2, 0, 1, 3}));
}

TEST(ToolSorting, PairsByKeyWithSubSort)
{
    double k[] = {2, 1, 2.0001, 1};
    double s[] = {5, 4, 3, 2};
    int count = Get_Tool_Block_Count();
    Sort_Pairs_By_Key(4, k, 1, s, 1, 3);
    EXPECT_EQ(std::vector<double>(k, k + 4), (std::vector<double>{1, 1, 2.0001, 2}));
    EXPECT_EQ(std::vector<double>(s, s + 4), (std::vector<double>{2, 4, 3, 5}));
    EXPECT_EQ(Get_Tool_Block_Count(), count) << "working arrays released";

    double k2[] = {2, 1, 2, 1};
    double s2[] = {5, 4, 3, 2};
    Sort_Pairs_By_Key(4, k2, 0, s2, 0, 3);
    EXPECT_EQ(std::vector<double>(k2, k2 + 4), (std::vector<double>{2, 2, 1, 1}));
    EXPECT_EQ(std::vector<double>(s2, s2 + 4), (std::vector<double>{5, 3, 4, 2}));
}

TEST(ToolSorting, ToleranceChainsAndComparators)
{
    // Neighbours within the tolerance, the ends far apart: the comparator is
    // not transitive and the sort must still stay inside the array.
    std::vector<double> v;
    for (int i = 0; i < 200; ++i) v.push_back(((i * 37) % 200) * 6e-6);
    std::vector<double> expected = v;
    std::sort(expected.begin(), expected.end());
    Sort_Doubles_Tolerant(static_cast<int>(v.size()), v.data(), 1);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, expected) << "every value kept once";

    double d[] = {2.0, 1.0, 3.0};
    qsort(d, 3, sizeof(double), Compare_Doubles_Descending);
    EXPECT_EQ(d[0], 3.0);
    EXPECT_EQ(d[2], 1.0);
    double pairs[][2] = {{0, 3}, {1, 1}, {2, 2}};
    qsort(pairs, 3, sizeof pairs[0], Compare_Pairs_Second_Ascending);
    EXPECT_EQ(pairs[0][0], 1.0);
    EXPECT_EQ(pairs[2][0], 0.0);

    const double x = 1.0, y = 1.000009, z = 1.00002;
    EXPECT_EQ(Compare_Doubles_Tolerant_Ascending(&x, &y), 0);
    EXPECT_EQ(Compare_Doubles_Tolerant_Ascending(&x, &z), -1);
    EXPECT_EQ(Compare_Doubles_Tolerant_Descending(&x, &z), 1);
}

namespace {
int g_turns_a = 0, g_turns_b = 0;
void Turn_A(void) { ++g_turns_a; }
void Turn_B(void) { ++g_turns_b; }
}  // namespace

// The sheet loop calls the callback on top of the stack; suspend and pop hand
// the right one (or none) to the host.
TEST(ToolCallbacks, StackHandsTheCurrentCallbackToTheSheetLoop)
{
    ZW_Reset_Layer();
    Define_Prop_Sheet(10, 10, 200, 100, 0, 0, "T", 0, 0);
    Push_CallSometimesFunc(Turn_A);
    Push_CallSometimesFunc(Turn_B);
    Quick_Check_Prop_Sheet();
    EXPECT_EQ(g_turns_b, 1);
    Suspend_CallSometimesFunc();
    Quick_Check_Prop_Sheet();
    EXPECT_EQ(g_turns_b, 1);
    Resume_CallSometimesFunc();
    Pop_CallSometimesFunc();
    Quick_Check_Prop_Sheet();
    EXPECT_EQ(g_turns_a, 1);
    EXPECT_EQ(g_turns_b, 1);
    Clear_CallSometimesFunc();
    Quick_Check_Prop_Sheet();
    EXPECT_EQ(g_turns_a, 1);
    Undefine_Prop_Sheet();
}
