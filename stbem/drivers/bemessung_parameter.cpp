// Proof-code map, parameter layouts, the block conversion and the class conversions of the
// reinforced-concrete engine: table logic without state.
#include "stbem/drivers/bemessung_parameter.h"

#include <cstring>

#include "platform/zelkwin/zelkwin.h"

namespace {

// Translates numbers between the numbering schemes of the proof codes. A proof code is reduced to
// a mapped code and a family flag, these select a parameter layout and a class generation, and the
// layout turns a parameter number into a position in the stored block. Separate switch tables
// carry concrete and steel classes to the current catalogue and back. Nothing is kept between
// calls; the steel conversions also ask the host for its application number.
const int KEIN = -1;     // the layout has no such parameter
const int OHNE = -9999;  // a row without key, never matched

// One row of a layout table: key, position in layout 0, position in layouts 4 and 21.
struct Zeile {
    int schluessel, alt, neu;
};

// The first 23 rows are the ones layout 0 can see, and Get_Param_By_Layout passes that count as
// well as the total of 61. A row inserted or moved across this border needs the counts there
// adjusted. Key 20, for example, is read at position 17 in layout 0 and at 122 in layouts 4 and
// 21.
const Zeile kParameter[61] = {
    {20, 17, 122}, {21, 18, 125}, {22, 19, 126}, {23, KEIN, 127}, {35, 25, 119}, {36, 26, 120},
    {37, 27, 121}, {OHNE, 28, KEIN}, {OHNE, 29, KEIN}, {OHNE, 30, KEIN}, {OHNE, 31, KEIN},
    {38, 32, 123}, {39, 33, KEIN}, {40, 34, 128}, {60, 49, 157}, {61, 50, 158}, {62, 51, 159},
    {63, 52, 160}, {59, 53, 156}, {56, 54, 153}, {100, 99, 129}, {103, 102, 174},
    {117, 116, 146},
    // rows outside layout 0
    {55, KEIN, 152}, {57, KEIN, 154}, {58, KEIN, 155}, {86, KEIN, 161}, {87, KEIN, 162},
    {88, KEIN, 163}, {89, KEIN, 164}, {90, KEIN, 165}, {91, KEIN, 166}, {92, KEIN, 167},
    {93, KEIN, 168}, {94, KEIN, 169}, {95, KEIN, 170}, {96, KEIN, 171}, {97, KEIN, 172},
    {98, KEIN, 173}, {101, KEIN, 130}, {104, KEIN, 175}, {106, KEIN, 176}, {107, KEIN, 131},
    {113, KEIN, 132}, {114, KEIN, 133}, {115, KEIN, 177}, {118, KEIN, KEIN}, {199, KEIN, 200},
    {203, KEIN, 204}, {206, KEIN, 207}, {209, KEIN, 202}, {148, KEIN, 149}, {212, KEIN, 214},
    {213, KEIN, 215}, {150, KEIN, 151}, {210, KEIN, 211}, {216, KEIN, 217}, {178, KEIN, 179},
    {134, KEIN, 135}, {136, KEIN, 137}, {138, KEIN, 139}};

// Same arrangement for the integer words: 17 rows for layout 0, 30 in all, both repeated in
// Get_Int_Param_By_Layout.
const Zeile kGanzzahl[30] = {
    {27, 13, 46}, {28, 14, 47}, {29, 15, 48}, {30, 16, 49}, {OHNE, 17, KEIN}, {OHNE, 18, KEIN},
    {OHNE, 19, KEIN}, {OHNE, 21, KEIN}, {40, 20, 57}, {38, 37, 56}, {31, 22, 50}, {32, 23, 51},
    {33, KEIN, 52}, {35, 24, KEIN}, {36, 25, 54}, {34, 26, 53}, {79, 78, 55},
    // rows outside layout 0
    {42, KEIN, 59}, {43, KEIN, 60}, {44, KEIN, 61}, {45, KEIN, 62}, {77, KEIN, KEIN},
    {80, KEIN, 81}, {41, KEIN, 58}, {OHNE, KEIN, KEIN}, {84, KEIN, 83}, {85, KEIN, 86},
    {63, KEIN, 64}, {65, KEIN, 66}, {67, KEIN, 68}};

// Here 8 rows belong to layout 0 and 35 exist in all, as passed by Get_Zusatz_Param_By_Layout.
const Zeile kZusatz[35] = {
    {54, 53, 82}, {32, 21, 63}, {33, 22, 64}, {34, 23, 65}, {35, 24, 66}, {31, 25, 62},
    {51, 50, 80}, {28, 26, 59},
    // rows outside layout 0
    {27, KEIN, 58}, {36, KEIN, 67}, {37, KEIN, 68}, {38, KEIN, 69}, {39, KEIN, 70},
    {40, KEIN, 71}, {41, KEIN, 72}, {42, KEIN, 73}, {43, KEIN, 74}, {44, KEIN, 75},
    {45, KEIN, 76}, {46, KEIN, 77}, {47, KEIN, 78}, {48, KEIN, 79}, {52, KEIN, 81},
    {56, KEIN, 83}, {57, KEIN, 84}, {108, KEIN, 107}, {111, KEIN, 113}, {112, KEIN, 114},
    {109, KEIN, 110}, {29, KEIN, 60}, {30, KEIN, 61}, {115, KEIN, 119}, {116, KEIN, 117},
    {85, KEIN, 86}, {88, KEIN, 89}};

// Position of parameter n in the layout, KEIN when it has none; layouts 1 and 2 are direct.
int Position(const Zeile* table, int rows, int rows_alt, int layout, int n)
{
    // The number is returned unchecked, so for these two layouts the caller must keep n inside the
    // stored block. A negative n still ends as 0, because the getters treat a negative position as
    // missing.
    if (layout == LAYOUT_30 || layout == LAYOUT_60) return n;
    if (layout != LAYOUT_ALT && layout != LAYOUT_40 && layout != LAYOUT_90) return KEIN;
    for (int i = 0; i < rows; ++i) {
        if (table[i].schluessel != n) continue;
        // A key found beyond the layout 0 rows counts as missing there, whatever its alt column
        // says.
        if (layout == LAYOUT_ALT) return i < rows_alt ? table[i].alt : KEIN;
        return table[i].neu;
    }
    return KEIN;
}

// The family of a proof code: mapped code, result, family flag (0 none, 40, 60, 90).
struct Familie {
    int code, ergebnis, flag;
};

// base + 1 .. base + last and base + 7 .. base + 9.
bool Im_Bereich(int c, int base, int last)
{
    // For base 30 and last 5 this admits 31 to 35 and 37 to 39 but not 36; with last 4, as for
    // base 60, 65 is excluded too.
    const int k = c - base;
    return (k >= 1 && k <= last) || (k >= 7 && k <= 9);
}

Familie Finde_Familie(uint32_t code)
{
    // Large unsigned values become -1 before the cast, so they cannot turn into a matching number;
    // -1 falls through to the default row of zeros.
    const int c = code > 1000u ? -1 : static_cast<int>(code);
    // These codes map to themselves with result 0, which later selects LAYOUT_ALT and class
    // generation 0.
    if (c == 1 || c == 2 || c == 3 || c == 7 || c == 8 || c == 9) return {c, 0, 0};
    if (Im_Bereich(c, 30, 5)) return {c - 30, 1, 0};
    if (Im_Bereich(c, 40, 5)) return {c - 40, 1, 40};
    if (Im_Bereich(c, 60, 4)) return {c - 60, 1, 60};
    if (Im_Bereich(c, 90, 4)) return {c - 90, 1, 90};
    switch (c) {
    // The pairs 71/81 and 72/82 share a mapped code; only the flag 40 tells them apart afterwards,
    // so callers that need the layout must keep the flags as well.
    case 71: return {11, 1, 0};
    case 81: return {11, 1, 40};
    case 72: return {17, 1, 0};
    case 82: return {17, 1, 40};
    default: return {0, 0, 0};
    }
}

void Setze(int32_t* p, int32_t v)
{
    if (p) *p = v;
}

}  // namespace

int Map_Nachweis_Code(uint32_t* code, int32_t* f60, int32_t* f40, int32_t* f3, int32_t* f90)
{
    // The flags are cleared before the null test, so they are defined even when no code is given.
    Setze(f60, 0), Setze(f40, 0), Setze(f3, 0), Setze(f90, 0);
    if (!code) return 0;
    const Familie f = Finde_Familie(*code);
    Setze(f60, f.flag == 60), Setze(f40, f.flag == 40), Setze(f90, f.flag == 90);
    *code = static_cast<uint32_t>(f.code);
    return f.ergebnis;
}

int Get_Nachweis_Code_Basis(uint32_t code) { return Finde_Familie(code).code; }

int Get_Parameter_Layout(int mapped_result, int f60, int f40, int f90)
{
    // A result of 0 overrides every flag. The flags are then tested in the order 60, 40, 90, and a
    // family code without a flag falls to LAYOUT_30.
    if (!mapped_result) return LAYOUT_ALT;
    if (f60) return LAYOUT_60;
    if (f40) return LAYOUT_40;
    if (f90) return LAYOUT_90;
    return LAYOUT_30;
}

int Get_Klassen_Generation(int mapped_result, int f60, int f40, int f90)
{
    if (!mapped_result) return 0;
    // The 40-family shares generation 1 with the 30-family although its parameter layout differs,
    // so layout and generation must be derived separately.
    if (f60 || f90) return 4;
    (void)f40;
    return 1;
}

float Get_Param_By_Layout(const float* params, int layout, int n)
{
    // Parameters 55 and 87 have no position in layout 0, and 39 has none in layouts 4 and 21. The
    // fixed values are returned before the lookup, which would give 0, and they apply even when
    // params is null.
    if (layout == LAYOUT_ALT && n == 55) return 2200.0f;
    if (layout == LAYOUT_ALT && n == 87) return 1.0f;
    if ((layout == LAYOUT_40 || layout == LAYOUT_90) && n == 39) return -1.1f;
    const int p = Position(kParameter, 61, 23, layout, n);
    return p < 0 || !params ? 0.0f : params[p];
}

int Get_Int_Param_By_Layout(const int32_t* words, int layout, int n)
{
    // Word 35 has no position in layouts 4 and 21; without this line the lookup would report it as
    // 0 instead of -1.
    if ((layout == 3 || layout == LAYOUT_40 || layout == LAYOUT_90) && n == 35) return -1;
    const int p = Position(kGanzzahl, 30, 17, layout, n);
    return p < 0 || !words ? 0 : words[p];
}

float Get_Zusatz_Param_By_Layout(const float* params, int layout, int n)
{
    const int p = Position(kZusatz, 35, 8, layout, n);
    return p < 0 || !params ? 0.0f : params[p];
}

int Convert_Parameterblock(float* record, int size, int offset, int shape)
{
    // The ring values go to the 15 places before the block, the current numbering reaches 202.
    if (!record || offset < 15 || offset + 203 > size) return 1;
    // The offset of at least 15 is what makes the negative indices p[-15] to p[-1] below valid
    // places of the record.
    float* p = record + offset;
    // The old and new ranges overlap, so every move reads from this snapshot. Moving in place
    // would destroy sources: the copy to positions 5 to 7, for example, overwrites the old value 5
    // that belongs at position 11.
    float alt[186];
    std::memcpy(alt, p, sizeof alt);
    // Clears the old 186 places; positions 186 to 202 need no clearing because the last block copy
    // fills 136 to 202. Places that receive nothing, such as 48 to 68 and 92 to 96, stay 0.
    std::memset(p, 0, sizeof alt);
    auto kopie = [&](int ziel, int von, int anzahl) {
        for (int k = 0; k < anzahl; ++k) p[ziel + k] = alt[von + k];
    };
    kopie(0, 0, 1);
    kopie(2, 13, 2);
    kopie(5, 23, 3);
    kopie(8, 1, 1);
    kopie(9, 3, 3);
    kopie(12, 7, 5);
    kopie(17, 15, 5);
    kopie(22, 21, 1);
    kopie(24, 27, 1);
    p[27] = alt[71];
    p[28] = alt[73];
    p[29] = alt[77];
    p[30] = alt[76];
    p[31] = alt[79];
    p[32] = alt[78];
    kopie(33, 84, 15);
    p[69] = 0.0f;
    kopie(70, 99, 13);
    kopie(83, 28, 3);
    kopie(86, 112, 2);
    kopie(88, 115, 3);
    p[91] = alt[31];
    kopie(97, 32, 2);
    p[99] = alt[118];
    kopie(100, 34, 36);
    kopie(136, 119, 67);
    // The second value decides: both above 0.2 give 2.1, only b gives 1.1, and a alone still gives
    // 0.1.
    auto lagen = [](float a, float b) {
        if (a > 0.2f && b > 0.2f) return 2.1f;
        return b > 0.2f ? 1.1f : 0.1f;
    };
    p[1] = lagen(alt[12], alt[6]);
    p[4] = lagen(alt[22], alt[20]);
    // Anything below -0.1 is unified to -1.1, while values from -0.1 upwards pass unchanged.
    p[23] = alt[26] >= -0.1f ? alt[26] : -1.1f;
    p[-9] = alt[70];
    // Shape 4 takes values 70 and 72 in the opposite order to the other shapes and also sets
    // p[-1], which the other branch leaves as the record held it.
    if (shape == 4) {
        p[25] = alt[72];
        p[26] = alt[70];
        p[-1] = 0.1f;
        // p[-15] lies before the cleared range, so this reads what the caller stored there. It
        // must be filled before the conversion.
        if (p[-15] == 0.0f) {
            p[-7] = 0.0f;
            if (alt[2] > 0.2f) {
                p[-1] = 2.1f;
                // The old value is halved here, so 30 becomes 15; the neighbouring ring values are
                // copied as they are.
                p[-7] = alt[80] * 0.5f;
                p[-5] = alt[81];
                p[-3] = alt[82];
                p[-2] = alt[83];
            } else {
                p[-1] = 1.1f;
            }
        } else {
            p[-7] = alt[72];
        }
    } else {
        p[25] = alt[70];
        p[26] = alt[72];
        p[-7] = alt[72];
        p[-5] = alt[71];
        p[-3] = alt[73];
    }
    return 0;
}

int Convert_Material_Class(int a, int g, int32_t* lightweight)
{
    Setze(lightweight, 0);
    // Negative classes are settled first, since the upper-bound tests below would otherwise take
    // them for small valid numbers.
    if (a < 0) {
        if (g == 0) return 1;
        if (g == 5 || g == 7) return -1;
        return a;
    }
    switch (g) {
    case 0: return a < 5 ? a : 1;
    case 1:
    case 2:
    case 4:
    case 7:
    case 10:
        if (a < 5) return a;
        // Class 5 stays 5 and class 6 also becomes 5, as 6 to 20 shift down by one. The way back
        // therefore returns 6 for catalogue class 5.
        if (a == 5) return g == 7 ? -1 : 5;
        if (a <= 20) return a - 1;
        if (g == 7) return -1;
        if (a == 21) return 21;
        // Classes 22 to 32 land on the same numbers as the normal ones, 5 to 15, so only the flag
        // keeps them apart: 25 becomes 8 with lightweight 1, while 9 becomes 8 with 0. Generation
        // 4 gives 30 for all of them and leaves the flag 0.
        if (a <= 32) {
            if (g == 4) return 30;
            Setze(lightweight, 1);
            return a - 17;
        }
        if (a == 33) return g == 4 ? 30 : 33;
        // Generation 10 alone continues here: 34 to 43 become 20 to 29, for example 36 becomes 22.
        if (g == 10 && a <= 43) return a - 14;
        if (g == 10 && a == 44) return 44;
        return 30;
    case 3:
        if (a <= 14) return a + 5;
        if (a == 15) return 15;
        if (a == 16) return 20;
        if (a <= 25) return a + 4;
        return a == 26 ? 26 : 30;
    // Generation 5 knows 0 to 14 only, giving 5 to 19; anything above is reported as -1.
    case 5: return a <= 14 ? a + 5 : -1;
    case 6:
        if (a <= 14) return a + 5;
        if (a == 15) return 15;
        return a == 16 ? 30 : a;
    default: return a;
    }
}

int Is_Erweiterte_Stahl_Anwendung(void)
{
    const int n = CurOb_Application_Number();
    return n == 32 || n == 50 || n == 56 || n == 58;
}

namespace {

// Pairs {from, to}, -1 terminated; the class itself when not listed.
int Nach_Tabelle(int a, const int (*pairs)[2], int fallback)
{
    // The terminator is found by its negative key, so a negative class can never match a row and
    // returns the fallback.
    for (; pairs[0][0] >= 0; ++pairs)
        if (pairs[0][0] == a) return pairs[0][1];
    return fallback;
}

}  // namespace

int Convert_Stahl_Class(int a, int g)
{
    // The host is asked only for generations 1, 2 and 10, the ones with two tables.
    const bool ext = (g == 1 || g == 2 || g == 10) && Is_Erweiterte_Stahl_Anwendung();
    switch (g) {
    case 0: return a < 3 ? a : 2;
    case 1: {
        // The two tables give different results for the same number: class 4 becomes 7 in the
        // extended one and 13 in the other. Class_Back must therefore run under the same
        // application number as the forward conversion.
        static const int e[][2] = {{2, 3}, {4, 7}, {5, 9}, {9, 6}, {7, 13}, {-1, 0}};
        static const int s[][2] = {{2, 3}, {4, 13}, {6, 6}, {-1, 0}};
        return Nach_Tabelle(a, ext ? e : s, a);
    }
    case 2: {
        static const int e[][2] = {{4, 3}, {5, 4}, {14, 6}, {12, 13}, {-1, 0}};
        static const int s[][2] = {{4, 3}, {5, 4}, {9, 6}, {7, 13}, {-1, 0}};
        return Nach_Tabelle(a, ext ? e : s, a);
    }
    case 3: {
        static const int t[][2] = {{0, 3}, {2, 11}, {3, 12}, {5, 13}, {-1, 0}};
        return Nach_Tabelle(a, t, a);
    }
    case 4: {
        static const int t[][2] = {{2, 3}, {4, 13}, {6, 6}, {-1, 0}};
        return Nach_Tabelle(a, t, a);
    }
    case 5: return a == 0 ? 4 : -1;
    case 6: {
        static const int t[][2] = {{0, 4}, {2, 13}, {-1, 0}};
        return Nach_Tabelle(a, t, a);
    }
    // Classes 0 and 1 keep their number, 2 becomes 3, and everything else, negative input
    // included, becomes -1.
    case 7: return a == 0 || a == 1 ? a : a == 2 ? 3 : -1;
    case 10: {
        static const int e[][2] = {{4, 3}, {5, 4}, {7, 11}, {8, 12}, {10, 7}, {11, 8}, {12, 9},
                                   {13, 10}, {17, 5}, {18, 6}, {15, 13}, {-1, 0}};
        static const int s[][2] = {{4, 3}, {5, 4}, {7, 11}, {8, 12}, {10, 13}, {12, 5},
                                   {13, 6}, {-1, 0}};
        return Nach_Tabelle(a, ext ? e : s, a);
    }
    default: return a;
    }
}

int Convert_Material_Class_Back(int a, int g, int lightweight)
{
    switch (g) {
    case 0: return a < 5 ? a : 1;
    case 1:
    case 2:
        if (a >= 0 && a <= 4) return a;
        // The flag reverses the choice made by Convert_Material_Class: catalogue class 8 returns
        // to 25 when lightweight, else to 9. A caller that drops the flag gets the normal class.
        if (a >= 5 && a <= 29) return lightweight ? a + 17 : a + 1;
        return a == 30 ? 34 : a;
    case 3:
        if (a >= 5 && a <= 19) return a - 5;
        if (a >= 20 && a <= 29) return a - 6;
        return a == 30 ? 27 : a;
    case 4:
        if (a >= 0 && a <= 4) return a;
        if (a >= 5 && a <= 29) return a + 1;
        return a == 30 ? 22 : a;
    case 5: return a >= 5 && a <= 29 ? a - 5 : -1;
    case 6:
        if (a >= 5 && a <= 29) return a - 5;
        return a == 30 ? 16 : a;
    case 7:
        if (a >= 0 && a <= 4) return a;
        return a >= 5 && a <= 29 ? a + 1 : -1;
    case 10:
        if (a >= 0 && a <= 4) return a;
        if (a >= 5 && a <= 19) return lightweight ? a + 17 : a + 1;
        // Reverses the shift by 14 of the forward conversion, so 22 returns to 36; the lightweight
        // flag plays no part in this range.
        if (a >= 20 && a <= 29) return a + 14;
        return a == 30 ? 45 : a;
    default: return a;
    }
}

int Convert_Stahl_Class_Back(int a, int g)
{
    const bool ext = (g == 1 || g == 2 || g == 10) && Is_Erweiterte_Stahl_Anwendung();
    switch (g) {
    case 0: return a > 2 ? 2 : a;
    case 1:
        if (a == 0 || a == 1) return a;
        // Several catalogue classes fall on one old number, so a class converted back and forward
        // again may change: 4 gives 2, which goes forward to 3.
        if (a >= 2 && a <= 4) return 2;
        if (ext) {
            static const int e[][2] = {{7, 4}, {8, 4}, {9, 5}, {10, 5}, {13, 7}, {6, 9}, {-1, 0}};
            return Nach_Tabelle(a, e, a);
        }
        if (a == 13) return 4;
        return a >= 7 && a <= 10 ? 3 : a;
    case 2:
        // These numbers are the same for both steel catalogues and are settled before the split,
        // so the tables below need not list them.
        if (a >= 0 && a <= 2) return a;
        if (a == 3) return 4;
        if (a == 4) return 5;
        if (ext) {
            if (a >= 7 && a <= 10) return a;
            static const int e[][2] = {{13, 12}, {6, 14}, {-1, 0}};
            return Nach_Tabelle(a, e, a);
        } else {
            // Pairs share a target here: 7 and 9 give 5, 8 and 10 give 6.
            static const int s[][2] = {{13, 7}, {6, 9}, {7, 5}, {9, 5}, {8, 6}, {10, 6}, {-1, 0}};
            return Nach_Tabelle(a, s, a);
        }
    case 3:
        if (a >= 3 && a <= 10) return 0;
        if (a == 11 || a == 12) return a - 5;
        return a == 13 ? 5 : a;
    case 4:
        if (a == 0 || a == 1) return a;
        if (a >= 2 && a <= 4) return 2;
        return a == 13 ? 4 : a;
    case 5: return a >= 3 && a <= 12 ? 0 : -1;
    case 6:
        if (a >= 3 && a <= 12) return 0;
        return a == 13 ? 2 : a;
    case 7: return a >= 2 && a <= 4 ? 2 : a;
    case 10: {
        if (a == 0 || a == 1) return a;
        if (a == 3) return 4;
        if (a == 4) return 5;
        // Together with the two tests above, this table undoes the extended forward table row by
        // row, for example 10 to 7 and back to 10. A change in one must be mirrored in the other.
        static const int e[][2] = {{7, 10}, {8, 11}, {9, 12}, {10, 13}, {11, 7}, {12, 8},
                                   {13, 15}, {5, 17}, {6, 18}, {-1, 0}};
        static const int s[][2] = {{11, 7}, {12, 8}, {13, 10}, {5, 12}, {6, 13}, {7, 5},
                                   {9, 5}, {8, 6}, {10, 6}, {-1, 0}};
        return Nach_Tabelle(a, ext ? e : s, a);
    }
    default: return a;
    }
}
