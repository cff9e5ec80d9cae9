// Tests of the runtime layer's printf: decimal ties rounded away from zero, everything else as
// glibc prints it, long double, the buffer variants and the column rule of listing lines.
#include "platform/msvcrt/msvcrt.h"
#include "platform/msvcrt/crt_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string F(const char* fmt, double v) {
    char buf[512];
    crt_snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

std::string Glibc(const char* fmt, double v) {
    char buf[512];
    snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

struct Case {
    const char* fmt;
    double value;
    const char* expect;
};

TEST(CrtPrintf, DecimalTiesRoundAwayFromZero) {
    const Case cases[] = {
        {"%.2f", 1.125, "1.13"},
        {"%.2f", 0.125, "0.13"},
        {"%.2f", -0.125, "-0.13"},
        {"%.0f", 2.5, "3"},
        {"%.0f", -2.5, "-3"},
        {"%.0f", 0.5, "1"},
        {"%.0f", 1.5, "2"},
        {"%.1f", 0.25, "0.3"},
        {"%.3e", 1.0625, "1.063e+00"},
        {"%.0e", 2.5, "3e+00"},
        {"%.0e", 9.5, "1e+01"},
        {"%.1e", 9.75, "9.8e+00"},
        {"%g", 0.0001234565, "0.000123457"},  // not a tie in binary: as glibc
        {"%g", 1.0000005, "1"},               // non-tie below half
        {"%.3g", 2.5625, "2.56"},              // 2.5625 -> 2.56|25 not a tie
        {"%.4g", 2.5625, "2.563"},             // exact tie
        {"%.1g", 0.25, "0.3"},
        {"%.2g", 99.5, "1e+02"},               // carry switches to exponent style
        {"%.3g", 99.95, "100"},                // 99.95 lies above the tie in binary
        {"%.2f", 9.995, "9.99"},               // binary 9.99499..., not a tie
        {"%.2f", 9.99500001, "10.00"},         // carry into a new digit
        {"%.1f", 9.96, "10.0"},
        {"%6.2f", 1.125, "  1.13"},
        {"%-8.2f|", 1.125, "1.13    |"},
        {"%08.2f", -1.125, "-0001.13"},
        {"%+.1f", 0.25, "+0.3"},
        {"% .1f", 0.25, " 0.3"},
        {"%#.0f", 2.5, "3."},
        {"%#.3g", 1.0, "1.00"},
        {"%#g", 0.5, "0.500000"},
        {"%G", 1e-10, "1E-10"},
        {"%E", 12345.6789, "1.234568E+04"},
        {"%e", 1e30, "1.000000e+30"},
        {"%g", 1e30, "1e+30"},
        {"%e", 1e-300, "1.000000e-300"},
        {"%f", 0.0, "0.000000"},
        {"%f", -0.0, "-0.000000"},
        {"%g", -0.0, "-0"},
        {"%e", 0.0, "0.000000e+00"},
        {"%.1f", -0.04, "-0.0"},
        {"%.0f", 0.49999999999999994, "0"},
        {"%.0f", 1e22, "10000000000000000000000"},
        {"%.3f", 1e-5, "0.000"},
        {"%.4f", 0.00005, "0.0001"},           // 0.00005 lies above the tie in binary
        {"%.5f", 0.000005, "0.00001"},
        {"%g", 100000.0, "100000"},
        {"%g", 1000000.0, "1e+06"},
        {"%g", 0.0001, "0.0001"},
        {"%g", 0.00001, "1e-05"},
        {"%.0g", 2.5, "3"},
        {"%10.3e", -2.5e-7, "-2.500e-07"},
        {"%12.4E", 6.02214076e23, "  6.0221E+23"},
    };
    for (const Case& c : cases) EXPECT_EQ(F(c.fmt, c.value), c.expect) << c.fmt << " " << c.value;
}

// True when v is an exact decimal tie where the conversion cuts it: its exact
// expansion, from significant digit n on, reads 5 followed by zeros only.
bool Is_Tie(double v, char conv, int prec) {
    char exact[1200];
    snprintf(exact, sizeof exact, "%.1100e", std::fabs(v));
    std::string digits(1, exact[0]);
    const char* e = std::strchr(exact, 'e');
    digits.append(exact + 2, (size_t)(e - (exact + 2)));
    int exp10 = atoi(e + 1);
    int n = conv == 'f' ? exp10 + 1 + prec : conv == 'e' ? prec + 1 : (prec ? prec : 1);
    if (n < 0 || (size_t)n >= digits.size() || digits[(size_t)n] != '5') return false;
    return digits.find_first_not_of('0', (size_t)n + 1) == std::string::npos;
}

TEST(CrtPrintf, NonTiesMatchGlibc) {
    struct Fmt {
        const char* fmt;
        char conv;
        int prec;
    };
    const Fmt fmts[] = {{"%f", 'f', 6},        {"%.2f", 'f', 2},       {"%.0f", 'f', 0},
                        {"%.10f", 'f', 10},    {"%e", 'e', 6},         {"%.3e", 'e', 3},
                        {"%.0e", 'e', 0},      {"%g", 'g', 6},         {"%.3g", 'g', 3},
                        {"%.12g", 'g', 12},    {"%#g", 'g', 6},        {"%+012.4f", 'f', 4},
                        {"%-14.5e|", 'e', 5},  {"%.17g", 'g', 17},     {"%.20f", 'f', 20},
                        {"%a", 'a', 0}};
    srand(12345);
    int ties = 0;
    for (int i = 0; i < 3000; ++i) {
        double mag = std::pow(10.0, (rand() % 40) - 20);
        double v = ((double)rand() / RAND_MAX - 0.5) * mag;
        for (const Fmt& f : fmts) {
            std::string ours = F(f.fmt, v), theirs = Glibc(f.fmt, v);
            if (ours == theirs) continue;
            if (f.conv != 'a' && Is_Tie(v, f.conv, f.prec)) {
                ++ties;  // rounded away from zero where glibc rounds to even
                continue;
            }
            ADD_FAILURE() << f.fmt << " " << std::string(Glibc("%.60e", v)) << " ours " << ours
                          << " glibc " << theirs;
        }
    }
    EXPECT_GT(ties, 0);  // large values are exact ties at high precision
    const double specials[] = {INFINITY, -INFINITY, NAN, 1e308, 4.9e-324, 2.2250738585072014e-308};
    for (double v : specials)
        for (const Fmt& f : fmts) EXPECT_EQ(F(f.fmt, v), Glibc(f.fmt, v)) << f.fmt << " " << v;
    EXPECT_EQ(F("%8.2F", INFINITY), "     INF");
}

// Integers are written by hand where the C library's conversion is plain: %d with a width and
// the flags '-' or '0', and the fixed and exponent notation of an integer-valued double below
// 2^64. Each gives the C library's bytes at the edges (zero, signs, the int range, widths
// below, at and beyond the digits, powers of two up to 2^64, 2^53 + 1 neighbours).
TEST(CrtPrintf, IntegersByHandMatchGlibc) {
    const int ints[] = {0, 1, -1, 9, 10, -10, 99999, -100000, 2147483647, -2147483647 - 1};
    const char* int_fmts[] = {"%d", "%i", "%1d", "%5d", "%-5d|", "%05d", "%011d", "%-012d|",
                              "%0-6d|", "%40d", "%41d", "%+d", "% d", "%.3d", "%hd", "%hhd"};
    for (int v : ints)
        for (const char* f : int_fmts) {
            char ours[128], theirs[128];
            EXPECT_EQ(crt_snprintf(ours, sizeof ours, f, v), snprintf(theirs, sizeof theirs, f, v));
            EXPECT_STREQ(ours, theirs) << f << " " << v;
        }
    const double whole[] = {1.0, -1.0, 12.0, 100.0, 4294967296.0, 9007199254740992.0,
                            9007199254740994.0, -123456789012.0, 9223372036854775808.0,
                            18446744071562067968.0, 18446744073709549568.0,
                            18446744073709551616.0,  // 2^64: by the C library
                            36893488147419103232.0, 1e300};
    const char* float_fmts[] = {"%.0f", "%.2f", "%f", "%12.1f", "%-8.0f|", "%e", "%.3e", "%g",
                                "%.17g"};
    for (double v : whole)
        for (const char* f : float_fmts) {
            const std::string ours = F(f, v), theirs = Glibc(f, v);
            EXPECT_EQ(ours, theirs) << f << " " << Glibc("%.1f", v);
        }
}

// Fixed notation of moderate values takes an integer path: its text must be the exact
// expansion's, byte for byte, at the edges of that path (ties at every precision, carries into a
// new digit, the largest values it takes and the smallest, zero of both signs, flags).
TEST(CrtPrintf, FixedFastPathMatchesExactExpansion) {
    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.5,
                             2.5,
                             0.125,
                             -0.125,
                             1.125,
                             0.375,
                             1234.125,
                             9.995,
                             9.5,
                             99.95,
                             0.05,
                             0.045,
                             1e-5,
                             4.9e-324,
                             5.421010862427522e-20,  // 2^-64: the smallest the path shifts
                             1.0842021724855044e-19, // 2^-63
                             0.1,
                             0.7,
                             1.0 / 3.0,
                             -2.0 / 3.0,
                             123456789.0,
                             9007199254740993.0,
                             4611686018427387904.0,  // 2^62
                             9.2233720368547748e18,  // 2^63: beyond the path
                             1.8446744073709552e19,
                             1e300,
                             std::ldexp(1.0, -30) * 3,
                             std::ldexp(1.0, -60) * 5,
                             std::nextafter(0.125, 1.0),
                             std::nextafter(0.125, 0.0)};
    const char* fmts[] = {"%.0f", "%.1f", "%.2f", "%.3f",   "%f",     "%.9f",   "%.15f",
                          "%.19f", "%.20f", "%+.2f", "% .1f", "%#.0f", "%10.3f", "%-12.4f|",
                          "%012.2f", "%F"};
    for (double v : values)
        for (const char* f : fmts) {
            Crt_Printf_Exact_Only(true);
            const std::string exact = F(f, v);
            Crt_Printf_Exact_Only(false);
            EXPECT_EQ(F(f, v), exact) << f << " " << Glibc("%.25e", v);
        }
    // Values by the long double conversion, where the significand has 64 bits.
    char fast[64], exact[64];
    const long double lds[] = {0.125L, 2.5L, 1.0L / 3.0L, 12345.6785L, 9.2233720368547758e18L};
    for (long double v : lds)
        for (int prec : {0, 2, 3, 19}) {
            Crt_Printf_Exact_Only(true);
            crt_snprintf(exact, sizeof exact, "%.*Lf", prec, v);
            Crt_Printf_Exact_Only(false);
            crt_snprintf(fast, sizeof fast, "%.*Lf", prec, v);
            EXPECT_STREQ(fast, exact) << prec;
        }
}

// The same at every precision 0..15 over generated edges: (2k+1) / 2^(p+1) is an exact tie at
// precision p, its neighbours one ulp away lie just off it (the rest half an ulp of the scaled
// value off the half), with both signs, under widths, flags and large exponents.
TEST(CrtPrintf, FixedFastPathEdgesByPrecision) {
    std::vector<double> values = {0.0, -0.0, 1e15, 1e17, 1e18, 1.8e19, 1e22, 1e-17, 1e-19,
                                  std::ldexp(1.0, 60), std::ldexp(1.0, 63), std::ldexp(1.0, 64),
                                  std::ldexp(1.0, -64), std::ldexp(1.0, -70), 2.2250738585072014e-308};
    for (int p = 0; p <= 15; ++p)
        for (double k : {0.0, 1.0, 4.0, 9.0, 12345.0, 999999.0}) {
            const double tie = (2.0 * k + 1.0) * std::ldexp(1.0, -(p + 1));
            for (double v : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)}) {
                values.push_back(v);
                values.push_back(-v);
            }
        }
    // 10^m - 2^-j: nines that carry into a new digit at the precisions below j.
    for (double ten : {10.0, 100.0, 1000.0})
        for (int j = 1; j <= 20; j += 3) values.push_back(ten - std::ldexp(1.0, -j));
    const int widths[] = {0, 1, 8, 30};
    const char* flags[] = {"", "-", "0", "+", " ", "#"};
    char fmt[32];
    for (double v : values)
        for (int prec = 0; prec <= 15; ++prec)
            for (int w : widths)
                for (const char* fl : flags) {
                    snprintf(fmt, sizeof fmt, "%%%s%d.%df|", fl, w, prec);
                    Crt_Printf_Exact_Only(true);
                    const std::string exact = F(fmt, v);
                    Crt_Printf_Exact_Only(false);
                    ASSERT_EQ(F(fmt, v), exact) << fmt << " " << Glibc("%.25e", v);
                }
    // Independent values of the ties: away from zero at the precision of the tie.
    const Case ties[] = {{"%.0f", 0.5, "1"},          {"%.1f", -0.25, "-0.3"},
                         {"%.3f", 0.0625, "0.063"},   {"%.4f", 1.03125, "1.0313"},
                         {"%.5f", -0.015625, "-0.01563"}, {"%.15f", std::ldexp(3.0, -16),
                                                        "0.000045776367188"}};
    for (const Case& c : ties) EXPECT_EQ(F(c.fmt, c.value), c.expect) << c.fmt;
}

TEST(CrtPrintf, LongDouble) {
    char buf[64];
    crt_snprintf(buf, sizeof buf, "%.2Lf %.1Le", 1.125L, 2.25L);
    EXPECT_STREQ(buf, "1.13 2.3e+00");
}

TEST(CrtPrintf, OtherConversionsMatchGlibc) {
    char ours[256], theirs[256];
    int32_t n32 = -123456;
    long l = 1234567890123L;
    long long ll = -9876543210LL;
    size_t z = 42;
    intmax_t j = -7;
    ptrdiff_t t = 99;
    const char* fmt = "[%d|%5i|%-5d|%+d|% d|%05d|%.3d|%x|%#X|%#o|%hhd|%hu|%ld|%lld|%zu|%jd|%td]";
    int a = crt_snprintf(ours, sizeof ours, fmt, n32, 42, 7, 7, 7, -42, 5, 255u, 255u, 8u, 300,
                         70000, l, ll, z, j, t);
    int b = snprintf(theirs, sizeof theirs, fmt, n32, 42, 7, 7, 7, -42, 5, 255u, 255u, 8u, 300,
                     70000, l, ll, z, j, t);
    EXPECT_STREQ(ours, theirs);
    EXPECT_EQ(a, b);
    const char* fmt2 = "[%c|%-3c|%s|%8s|%-8s|%.2s|%*d|%-*d|%.*f|%%]";
    a = crt_snprintf(ours, sizeof ours, fmt2, 'x', 'y', "abc", "abc", "abc", "abc", 6, 12, 6, 12,
                     2, 1.5);
    b = snprintf(theirs, sizeof theirs, fmt2, 'x', 'y', "abc", "abc", "abc", "abc", 6, 12, 6, 12,
                 2, 1.5);
    EXPECT_STREQ(ours, theirs);
    EXPECT_EQ(a, b);
    // Pointers as the original prints them: upper-case hex, zero-filled, no "0x".
    crt_snprintf(ours, sizeof ours, "%p", (void*)(uintptr_t)0xabcdef);
    EXPECT_EQ(std::string(ours), std::string(2 * sizeof(void*) - 6, '0') + "ABCDEF");
    // A negative * width means left-justified; a negative * precision none.
    crt_snprintf(ours, sizeof ours, "[%*d|%.*f]", -4, 1, -1, 0.5);
    EXPECT_STREQ(ours, "[1   |0.500000]");
    // An unknown or cut-off directive stays as text and the buffer is terminated.
    const char* bad = "a%yb%";
    EXPECT_EQ(crt_snprintf(ours, sizeof ours, bad, 1), 5);
    EXPECT_STREQ(ours, "a%yb%");
    // CP850 bytes pass through unchanged.
    crt_snprintf(ours, sizeof ours, "«%s» \xCE" "b", "Größe");
    EXPECT_STREQ(ours, "\xAE" "Gr\x94\xE1" "e\xAF \xCE" "b");
}

TEST(CrtPrintf, BufferVariants) {
    char small[6];
    EXPECT_EQ(crt_snprintf(small, sizeof small, "%.2f", 1234.125), 7);
    EXPECT_STREQ(small, "1234.");
    EXPECT_EQ(crt_snprintf(nullptr, 0, "%d", 12345), 5);
    char big[32];
    EXPECT_EQ(crt_sprintf(big, "%s=%.1f", "x", 0.25), 5);
    EXPECT_STREQ(big, "x=0.3");
    int count = 0;
    crt_sprintf(big, "abc%n%d", &count, 5);
    EXPECT_EQ(count, 3);

    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(crt_fprintf(f, "%.2f\n", 0.125), 5);
    rewind(f);
    char line[16] = {0};
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "0.13\n");
    fclose(f);
}

std::string Columns(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Columns(const char* fmt, ...) {
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    crt_vsnprintf_columns(buf, sizeof buf, nullptr, fmt, ap);
    va_end(ap);
    return buf;
}

// Number columns of a listing line: a number that fills or overflows its width right after
// another number gets one blank in front, which the line gives back at its next run of blanks;
// numbers that fit, and everything that is not a number after a number, stay as printed.
TEST(CrtPrintfColumns, NumberThatFillsItsWidthStaysApart) {
    const struct {
        const char* what;
        std::string got;
        const char* expect;
    } cases[] = {
        {"every value fits", Columns("%9.1f%9.2f%9.2f", 0.0, -4247.44, 0.0),
         "      0.0 -4247.44     0.00"},
        {"fills its width", Columns("%9.2f%9.2f%9.2f", 0.0, -25484.62, 0.0),
         "     0.00 -25484.62    0.00"},
        {"overflows its width", Columns("%8.2f%8.2f%8.2f", 141.61, 236516.58, 1.0),
         "  141.61 236516.58   1.00"},
        {"two in a row, both given back",
         Columns("%7.1f%7.1f%7.1f%9.1f|", 1.0, -1234.5, -99999.5, 1.0),
         "    1.0 -1234.5 -99999.5    1.0|"},
        {"last column: nothing to give back", Columns("%8.2f%8.2f|", 1.0, -1234.56),
         "    1.00 -1234.56|"},
        {"given back at the text's blanks", Columns("%8.2f%8.2f  %s", 1.0, -1234.56, "Lf1"),
         "    1.00 -1234.56 Lf1"},
        {"signed", Columns("%+8.2f%+8.2f", 1.0, 12345.5), "   +1.00 +12345.50"},
        {"integer then float", Columns("%4d%8.2f", 12, -12345.67), "  12 -12345.67"},
        {"float then integer", Columns("%6.1f%5d", 1.5, 123456), "   1.5 123456"},
        {"integers", Columns(" %4d%5d/%4.1f", 1, 12345, 2.5), "    1 12345/ 2.5"},
        {"exponent", Columns("%10.3e%9.2e", 1.0, -1.5e100), " 1.000e+00 -1.50e+100"},
        {"markup between", Columns("%8.2f\xCE" "b%8.2f\xCE" "r", 1.0, -1234.56),
         "    1.00\xCE" "b -1234.56\xCE" "r"},
        {"markup as text", Columns("%8.2f%s%8.2f", 1.0, "\xCE" "u", -1234.56),
         "    1.00\xCE" "u -1234.56"},
        {"inline cell graphic", Columns("%8.2f\xCE{U1 2}%8.2f", 1.0, -1234.56),
         "    1.00\xCE{U1 2} -1234.56"},
        {"text between", Columns("%8.2f%s%8.2f", 1.0, "ab", -1234.56), "    1.00ab-1234.56"},
        {"text after", Columns("%5d%s", 1, "12.5"), "    112.5"},
        {"tab code between", Columns("%5d\xCE" "t%5d", 1, 12345), "    1\xCE" "t12345"},
        {"literal blank between", Columns("%8.2f %8.2f", 1.0, -1234.56), "    1.00 -1234.56"},
        {"left-justified before", Columns("%-8.2f%8.2f", 1.0, -1234.56), "1.00    -1234.56"},
        {"hex codes are no numbers", Columns("%4x%4x", 0x1234u, 0xabcdu), "1234abcd"},
        {"a line end ends the line", Columns("%8.2f%8.2f\n%8.2f%8.2f", 1.0, -1234.56, -1234.56, 1.0),
         "    1.00 -1234.56\n-1234.56    1.00"},
        {"percent between", Columns("%5d%%%5d", 1, 12345), "    1%12345"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expect) << c.what;
}

// A line goes on from one call to the next: the state handed over, and a stream written on at
// the position where the last such call ended; any other text written between starts anew.
TEST(CrtPrintfColumns, LineGoesOnAcrossCalls) {
    CrtColumnLine line;
    char a[32], b[32], c[32];
    crt_snprintf_columns(a, sizeof a, &line, "%8.2f", 1.0);
    crt_snprintf_columns(b, sizeof b, &line, "%8.2f%8.2f", -1234.56, 1.0);
    crt_snprintf_columns(c, sizeof c, &line, "%8.2f\n", -1234.56);
    EXPECT_EQ(std::string(a) + b + c, "    1.00 -1234.56   1.00 -1234.56\n");
    crt_snprintf_columns(a, sizeof a, &line, "%8.2f", -1234.56);
    EXPECT_STREQ(a, "-1234.56");

    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    crt_fprintf_columns(f, " %4d ", 1);
    crt_fprintf_columns(f, "%8.2f", 1.0);
    crt_fprintf_columns(f, "%9.1f%9.2f  %s\n", -125484.6, 0.0, "Eg");
    crt_fprintf_columns(f, "%8.2f", 1.0);
    fputs("x", f);
    crt_fprintf_columns(f, "%8.2f\n", -1234.56);
    crt_fprintf_columns(f, "%8.2f", 1.0);
    crt_fprintf(f, "%8.2f\n", -1234.56);  // the plain family knows no columns
    rewind(f);
    char text[256] = {0};
    const size_t n = fread(text, 1, sizeof text - 1, f);
    fclose(f);
    EXPECT_EQ(std::string(text, n), "    1     1.00 -125484.6    0.00  Eg\n"
                                    "    1.00x-1234.56\n"
                                    "    1.00-1234.56\n");
}

// A number field's format: one floating conversion with its flags, width, precision and length,
// text and "%%" around it; no second conversion, no other conversion, nothing cut off.
TEST(CrtPrintf, NumberFormatTakesOneFloatingConversion) {
    const struct {
        const char* fmt;
        bool ok;
    } cases[] = {
        {"%g", true},          {"%-+ #08.3f", true},  {"%lf", true},
        {"%.2E cm", true},     {"100%% = %G", true},  {"a %e %%", true},
        {nullptr, false},      {"", false},           {"text", false},
        {"%%", false},         {"%f %f", false},      {"%d", false},
        {"%s", false},         {"%f%d", false},       {"%", false},
        {"%5.", false},        {"%.2hf", false},      {"%*f", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(crt_number_format_ok(c.fmt), c.ok) << (c.fmt ? c.fmt : "(null)");
}

}  // namespace
