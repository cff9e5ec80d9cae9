// Proof-code map, parameter layouts, the old-block conversion and the class conversions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "stbem/drivers/bemessung_parameter.h"

namespace {

// Each row sends one code through Map_Nachweis_Code, then feeds its result and family flags into
// Get_Parameter_Layout and Get_Klassen_Generation, so the table checks the whole chain. Code 71,
// for example, becomes 11 with result 1 and no family flag, which gives LAYOUT_30 and generation
// 1.
TEST(NachweisCode, FamiliesAndTheirFlags)
{
    struct Fall {
        uint32_t code;
        int mapped, result, f60, f40, f90, layout, generation;
    } faelle[] = {
        {1, 1, 0, 0, 0, 0, LAYOUT_ALT, 0},    {9, 9, 0, 0, 0, 0, LAYOUT_ALT, 0},
        {31, 1, 1, 0, 0, 0, LAYOUT_30, 1},    {39, 9, 1, 0, 0, 0, LAYOUT_30, 1},
        {45, 5, 1, 0, 1, 0, LAYOUT_40, 1},    {64, 4, 1, 1, 0, 0, LAYOUT_60, 4},
        {69, 9, 1, 1, 0, 0, LAYOUT_60, 4},    {94, 4, 1, 0, 0, 1, LAYOUT_90, 4},
        {71, 11, 1, 0, 0, 0, LAYOUT_30, 1},   {81, 11, 1, 0, 1, 0, LAYOUT_40, 1},
        {72, 17, 1, 0, 0, 0, LAYOUT_30, 1},   {82, 17, 1, 0, 1, 0, LAYOUT_40, 1},
        // codes without a family: 0, the code word cleared
        {36, 0, 0, 0, 0, 0, LAYOUT_ALT, 0},   {46, 0, 0, 0, 0, 0, LAYOUT_ALT, 0},
        {65, 0, 0, 0, 0, 0, LAYOUT_ALT, 0},   {66, 0, 0, 0, 0, 0, LAYOUT_ALT, 0},
        {95, 0, 0, 0, 0, 0, LAYOUT_ALT, 0},   {96, 0, 0, 0, 0, 0, LAYOUT_ALT, 0},
        {4, 0, 0, 0, 0, 0, LAYOUT_ALT, 0},    {0xFFFFFFFFu, 0, 0, 0, 0, 0, LAYOUT_ALT, 0},
    };
    for (const Fall& f : faelle) {
        uint32_t code = f.code;
        // No row expects 7, so an output that the map leaves unwritten fails the test, also for
        // the codes with result 0.
        int32_t f60 = 7, f40 = 7, f3 = 7, f90 = 7;
        const int r = Map_Nachweis_Code(&code, &f60, &f40, &f3, &f90);
        EXPECT_EQ(f.result, r) << f.code;
        EXPECT_EQ(static_cast<uint32_t>(f.mapped), code) << f.code;
        EXPECT_EQ(f.f60, f60) << f.code;
        EXPECT_EQ(f.f40, f40) << f.code;
        EXPECT_EQ(0, f3);
        EXPECT_EQ(f.f90, f90) << f.code;
        // Takes the untouched f.code, because Map_Nachweis_Code has already overwritten the copy
        // in code.
        EXPECT_EQ(f.mapped, Get_Nachweis_Code_Basis(f.code));
        EXPECT_EQ(f.layout, Get_Parameter_Layout(r, f60, f40, f90)) << f.code;
        EXPECT_EQ(f.generation, Get_Klassen_Generation(r, f60, f40, f90)) << f.code;
    }
}

// Every place of the record holds its own index, so an expected value mostly names the place read:
// number 20 of LAYOUT_ALT comes from index 17. 2200 and -1.1 are no index of the record, so those
// rows expect a value that is not simply copied from it.
TEST(ParameterLayout, PositionsOfTheFamilies)
{
    std::vector<float> p(240);
    for (int k = 0; k < 240; ++k) p[k] = static_cast<float>(k);
    struct Fall {
        int layout, n;
        float value;
    } faelle[] = {
        {LAYOUT_ALT, 55, 2200.0f}, {LAYOUT_ALT, 87, 1.0f},  {LAYOUT_ALT, 57, 0.0f},
        {LAYOUT_ALT, 20, 17.0f},   {LAYOUT_ALT, 117, 116.0f}, {LAYOUT_ALT, 23, 0.0f},
        {LAYOUT_40, 23, 127.0f},   {LAYOUT_40, 118, 0.0f},  {LAYOUT_40, 39, -1.1f},
        {LAYOUT_90, 86, 161.0f},   {LAYOUT_90, 98, 173.0f}, {LAYOUT_90, 138, 139.0f},
        {LAYOUT_60, 118, 118.0f},  {LAYOUT_30, 5, 5.0f},    {3, 20, 0.0f},
        {LAYOUT_40, 999, 0.0f},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.value, Get_Param_By_Layout(p.data(), f.layout, f.n)) << f.layout << " " << f.n;

    // The words hold their index too, so the -1 expected below is not an entry of the record.
    std::vector<int32_t> w(100);
    for (int k = 0; k < 100; ++k) w[k] = k;
    EXPECT_EQ(13, Get_Int_Param_By_Layout(w.data(), LAYOUT_ALT, 27));
    EXPECT_EQ(78, Get_Int_Param_By_Layout(w.data(), LAYOUT_ALT, 79));
    EXPECT_EQ(0, Get_Int_Param_By_Layout(w.data(), LAYOUT_ALT, 42));  // row 18, outside layout 0
    EXPECT_EQ(-1, Get_Int_Param_By_Layout(w.data(), LAYOUT_40, 35));
    EXPECT_EQ(-1, Get_Int_Param_By_Layout(w.data(), 3, 35));
    EXPECT_EQ(0, Get_Int_Param_By_Layout(w.data(), 3, 27));
    EXPECT_EQ(68, Get_Int_Param_By_Layout(w.data(), LAYOUT_90, 67));
    EXPECT_EQ(24, Get_Int_Param_By_Layout(w.data(), LAYOUT_ALT, 35));
    // This getter reads the float record p, which still holds index = value: number 54 of
    // LAYOUT_ALT is found at index 53.
    EXPECT_EQ(53, Get_Zusatz_Param_By_Layout(p.data(), LAYOUT_ALT, 54));
    EXPECT_EQ(0, Get_Zusatz_Param_By_Layout(p.data(), LAYOUT_ALT, 27));
    EXPECT_EQ(79, Get_Zusatz_Param_By_Layout(p.data(), LAYOUT_40, 48));
    EXPECT_EQ(89, Get_Zusatz_Param_By_Layout(p.data(), LAYOUT_90, 88));
}

TEST(ParameterLayout, OldBlockStaysInsideItsRecord)
{
    // The conversion writes the ring values into the 15 places before the block: an offset
    // below 15 (or a record too short for the new numbering) is refused and nothing changes.
    std::vector<float> rec(260, 5.0f);
    EXPECT_EQ(1, Convert_Parameterblock(rec.data(), 260, 14, 1));
    EXPECT_EQ(1, Convert_Parameterblock(rec.data(), 260, 0, 4));
    // The converted block reaches from p[-15] to p[202]. At offset 15 that needs 15 + 203 = 218
    // places, so 217 is one too few.
    EXPECT_EQ(1, Convert_Parameterblock(rec.data(), 217, 15, 1));
    for (float v : rec) EXPECT_EQ(5.0f, v);

    // The old block has 186 values, each holding its old position, so an expected value below
    // tells where it came from. The next lines overwrite a few of them to steer the layer values.
    for (int k = 0; k < 186; ++k) rec[20 + k] = static_cast<float>(k);
    rec[20 + 12] = 1.0f, rec[20 + 6] = 1.0f;   // both old layer values present: 2.1
    rec[20 + 22] = 0.0f, rec[20 + 20] = 1.0f;  // only the second: 1.1
    rec[20 + 26] = -5.0f;
    // An ASSERT, since the checks below mean nothing on a block that was not converted.
    ASSERT_EQ(0, Convert_Parameterblock(rec.data(), 260, 20, 1));
    const float* p = rec.data() + 20;
    EXPECT_EQ(0.0f, p[0]);
    EXPECT_FLOAT_EQ(2.1f, p[1]);
    EXPECT_EQ(13.0f, p[2]);
    EXPECT_FLOAT_EQ(1.1f, p[4]);
    EXPECT_EQ(1.0f, p[8]);
    EXPECT_FLOAT_EQ(-1.1f, p[23]);
    EXPECT_EQ(70.0f, p[25]);
    EXPECT_EQ(72.0f, p[26]);
    EXPECT_EQ(84.0f, p[33]);
    EXPECT_EQ(0.0f, p[69]);
    // The last old value, 185, moves 17 places on to p[202]. The place behind it, rec[20 + 203],
    // must keep its 5.
    EXPECT_EQ(185.0f, p[202]);
    EXPECT_EQ(69.0f, p[135]);
    // Negative indices reach the ring values before the block: with offset 20, p[-9] is rec[11].
    EXPECT_EQ(70.0f, p[-9]);
    EXPECT_EQ(72.0f, p[-7]);
    EXPECT_EQ(71.0f, p[-5]);
    EXPECT_EQ(73.0f, p[-3]);
    EXPECT_EQ(5.0f, p[-15]);  // read only
    EXPECT_EQ(5.0f, rec[20 + 203]);
}

// The same conversion with 4 as last argument, at offset 15, the smallest one accepted. Old values
// 70 and 72 land in p[26] and p[25], the other way round than in the test above, and the places
// before the block are filled from other old positions.
TEST(ParameterLayout, OldCircleBlock)
{
    std::vector<float> rec(240, 0.0f);
    for (int k = 0; k < 186; ++k) rec[15 + k] = static_cast<float>(k);
    rec[15 + 2] = 1.0f;  // outer and inner ring
    ASSERT_EQ(0, Convert_Parameterblock(rec.data(), 240, 15, 4));
    const float* p = rec.data() + 15;
    EXPECT_EQ(72.0f, p[25]);
    EXPECT_EQ(70.0f, p[26]);
    EXPECT_FLOAT_EQ(2.1f, p[-1]);
    EXPECT_EQ(40.0f, p[-7]);  // old 80 × 0.5
    EXPECT_EQ(81.0f, p[-5]);
    EXPECT_EQ(82.0f, p[-3]);
    EXPECT_EQ(83.0f, p[-2]);
}

// A row reads: class a of generation g gives klasse and the flag leicht. The back conversion needs
// the generation as well, because 30 is reached from 16 in 6, 25 in 4, 27 in 3 and 45 in 10.
TEST(KlassenGeneration, ConcreteClasses)
{
    struct Fall {
        int a, g, klasse, leicht;
    } faelle[] = {
        {25, 1, 8, 1},  {40, 10, 26, 0}, {16, 6, 30, 0}, {3, 0, 3, 0},   {7, 0, 1, 0},
        {-2, 0, 1, 0},  {-2, 5, -1, 0},  {-2, 4, -2, 0}, {5, 7, -1, 0},  {12, 4, 11, 0},
        {25, 4, 30, 0}, {21, 2, 21, 0},  {44, 10, 44, 0}, {45, 10, 30, 0}, {14, 3, 19, 0},
        {16, 3, 20, 0}, {20, 3, 24, 0},  {27, 3, 30, 0}, {15, 5, -1, 0}, {20, 6, 20, 0},
        {8, 99, 8, 0},
    };
    for (const Fall& f : faelle) {
        // 9 is no valid expectation, so the flag must be written even where the class is refused
        // with a negative result.
        int32_t lw = 9;
        EXPECT_EQ(f.klasse, Convert_Material_Class(f.a, f.g, &lw)) << f.a << " in " << f.g;
        EXPECT_EQ(f.leicht, lw) << f.a << " in " << f.g;
    }
    EXPECT_EQ(25, Convert_Material_Class_Back(8, 1, 1));
    EXPECT_EQ(34, Convert_Material_Class_Back(30, 2, 0));
    EXPECT_EQ(45, Convert_Material_Class_Back(30, 10, 0));
}

// The same class and generation give 13 or 7 depending on ZW_CUROB_APPNR. Both settings are
// checked in one run, so the variable has to be evaluated anew after it changes; a value kept from
// the first call would fail the second half.
TEST(KlassenGeneration, SteelClassesFollowTheHostApplication)
{
    const char* alt = std::getenv("ZW_CUROB_APPNR");
    // Copied before the first setenv, which may invalidate the text behind alt. Afterwards alt
    // serves only as the mark that the variable existed.
    const std::string gesichert = alt ? alt : "";
    setenv("ZW_CUROB_APPNR", "53", 1);
    EXPECT_EQ(0, Is_Erweiterte_Stahl_Anwendung());
    EXPECT_EQ(13, Convert_Stahl_Class(4, 1));
    EXPECT_EQ(13, Convert_Stahl_Class(7, 2));
    EXPECT_EQ(13, Convert_Stahl_Class(10, 10));
    EXPECT_EQ(2, Convert_Stahl_Class(5, 0));
    EXPECT_EQ(-1, Convert_Stahl_Class(3, 5));
    EXPECT_EQ(3, Convert_Stahl_Class(2, 7));
    EXPECT_EQ(-1, Convert_Stahl_Class(3, 7));
    setenv("ZW_CUROB_APPNR", "50", 1);
    EXPECT_EQ(1, Is_Erweiterte_Stahl_Anwendung());
    EXPECT_EQ(7, Convert_Stahl_Class(4, 1));
    EXPECT_EQ(7, Convert_Stahl_Class(7, 2));
    EXPECT_EQ(7, Convert_Stahl_Class(10, 10));
    EXPECT_EQ(4, Convert_Stahl_Class_Back(7, 1));
    // A variable that was not set is removed again instead of being left empty, so later tests see
    // the same environment.
    if (alt)
        setenv("ZW_CUROB_APPNR", gesichert.c_str(), 1);
    else
        unsetenv("ZW_CUROB_APPNR");
}

}  // namespace
