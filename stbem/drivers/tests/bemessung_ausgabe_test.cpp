// Reinforcement summaries of a result point and the warning log of failed points.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appdump.h"
#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_objekt.h"
#include "dozuriro/extraction/dz_detail.h"
#include "dozuriro/model/extrinfo.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/nchwdata.h"
#include "stbem/drivers/tests/parameter_hook.h"
#include "platform/msvcrt/zw_test_files.h"

// Checks the text that the reinforcement summaries and the failure log write for one result point.
// The fixture points the global hook at the test parameter record and both listings at temporary
// files. A test sets the element kind in that record, prints a result block or a proof summary,
// and compares exactly the bytes this call wrote. A value of -1 stands for a result that could not
// be determined, so the cases vary which slot holds it. The log test needs no fixture and reads
// its file back from a temporary directory.
#define MK "\xCE"

namespace {

int32_t* const Ints = TestParameter::Ints();
float* const Reals = TestParameter::Reals();
int (*const Parameter_Hook)(int, int32_t**, float**, NachweisParameterAnhang**) = TestParameter::Hook;

class Summaries : public testing::Test {
protected:
    void SetUp() override
    {
        // The hooks and the detail defaults are process-wide, so they are saved before anything is
        // changed and TearDown puts them back for the next test.
        gesichert_ = XtrHooks;
        detail_ = SchnittDetailVorgabe;
        XtrHooks.nachweisParameter = Parameter_Hook;
        std::memset(Ints, 0, sizeof(int32_t) * NW_PARAMETER_INTS);
        Ints[0] = 3;
        Ints[5] = 1;
        // Layout version 1 places the shear results in slots 15 to 17; version 0 has them in 10 to
        // 12.
        Ergebnis_Layout_Version = 1;
        Reset_Bemessung_Object_Flags();
        ErgebnisListing = std::tmpfile();
        NachweisListing = std::tmpfile();
    }
    void TearDown() override
    {
        std::fclose(ErgebnisListing);
        std::fclose(NachweisListing);
        ErgebnisListing = NachweisListing = nullptr;
        XtrHooks = gesichert_;
        SchnittDetailVorgabe = detail_;
        Reset_Bemessung_Object_Flags();
        Ergebnis_Layout_Version = 0;
    }
    // The result block of maxima given as {slot, value} (stride 2, the rest 0).
    std::string Block(int code, int flags, std::initializer_list<std::pair<int, double>> slots,
                      ExtrInfoGrid* grid = nullptr)
    {
        // 36 slots of stride 2 need 72 doubles, so a slot number must stay below 36; slot 16, for
        // instance, lands at index 32.
        std::vector<double> mx(72, 0.0), mn(72, 0.0);
        for (const auto& s : slots) mx[2 * s.first] = s.second;
        NachweisDaten nd = {};
        nd.code = code;
        std::rewind(ErgebnisListing);
        Print_Bewehrung_Section(0, &nd, nullptr, nullptr, -1, flags, 36, nullptr, nullptr, 2,
                                mn.data(), mx.data(), grid);
        return Geschrieben(ErgebnisListing);
    }
    static std::string Geschrieben(FILE* fp)
    {
        // The file may still hold the tail of a longer earlier print. The write position marks the
        // end of the current text, so it is taken before the file is read and the string is cut
        // there; the final rewind lets the next print start at offset 0.
        const long n = std::ftell(fp);
        std::string s = All_Of(fp);
        s.resize(static_cast<size_t>(n));
        std::rewind(fp);
        return s;
    }
    ExtraktionsHooks gesichert_;
    Detailpunkt detail_;
};

// Expected shear values 4, 5 and 6 come from slots 16, 17 and 15 in that order. The line end is
// left out because some cases append the strut angle and AB.
const std::string kSchub = "   Schubbewehrung:   a" MK "\\sbQ" MK "r = 4.00 cm" MK "/2" MK
                           "r/m,  a" MK "\\sbT" MK "r = 5.00 cm" MK "/2" MK "r/m,  A" MK "\\sT" MK
                           "r = 6.00 cm" MK "/2" MK "r";

TEST_F(Summaries, ResultBlockByElementKind)
{
    // Kind 3: top = As4 + As3 = 7, bottom = As1 + As2 = 3.
    Ints[7] = 3;
    EXPECT_EQ("   Gesamtbewehrung:  A" MK "\\so" MK "r = 7.00 cm" MK "/2" MK "r,  A" MK "\\su" MK
              "r = 3.00 cm" MK "/2" MK "r\n   Bewehrungsgrad:   \xC6" MK "\\s" MK "r = 0.25%\n",
              Block(31, 0x1, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0.25}}));
    // Kind 2: the four layers; a ratio of -1 gives no ratio line.
    Ints[7] = 2;
    EXPECT_EQ("   Gesamtbewehrung:  A" MK "\\s1" MK "r = 1.00 cm" MK "/2" MK "r,  A" MK "\\s2" MK
              "r = 2.00 cm" MK "/2" MK "r,  A" MK "\\s3" MK "r = 3.00 cm" MK "/2" MK "r,  A" MK
              "\\s4" MK "r = 4.00 cm" MK "/2" MK "r\n",
              Block(31, 0x1, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, -1}}));
}

TEST_F(Summaries, ResultBlockLayerNotDeterminable)
{
    Ints[7] = 3;
    // One negative layer (slot 2) replaces the whole block: neither the ratio 0.5 nor the shear
    // value in slot 16 is printed. Adding bit 0x1000000 to the flags selects the wording with the
    // maximum ratio.
    EXPECT_EQ("   Gesamtbewehrung nicht ermittelbar !\n",
              Block(31, 0x3, {{0, 1}, {1, 2}, {2, -1}, {3, 3}, {4, 0.5}, {16, 1}}));
    EXPECT_EQ("   Gesamtbewehrung nicht ermittelbar (max. Bewehrungsgrad erreicht) !\n",
              Block(31, 0x1000003, {{0, 1}, {1, 2}, {2, -1}, {3, 3}}));
}

TEST_F(Summaries, ResultBlockShearLine)
{
    Ints[7] = 3;
    const std::string lagen = "   Gesamtbewehrung:  A" MK "\\so" MK "r = 0.00 cm" MK "/2" MK
                              "r,  A" MK "\\su" MK "r = 1.00 cm" MK "/2" MK "r\n";
    // The first element spells out the pair type because auto cannot deduce it from nested braces
    // alone.
    const auto slots = {std::pair<int, double>{0, 1},
                        {15, 6},
                        {16, 4},
                        {17, 5},
                        {18, 2},
                        {30, 35.5},
                        {4, -1}};
    // Slots 30 (angle) and 18 (AB) are printed for code 31; code 1 gets the same values and leaves
    // both out.
    EXPECT_EQ(lagen + kSchub + ",  \xB0 = 35.50°,  AB = 2\n", Block(31, 0x3, slots));
    EXPECT_EQ(lagen + kSchub + "\n", Block(1, 0x3, slots));
    // A torsion value not determinable.
    EXPECT_EQ(lagen + "   Schubbewehrung nicht ermittelbar !\n",
              Block(31, 0x3, {{0, 1}, {15, 6}, {16, 4}, {17, -1}, {4, -1}}));
    // The old result layout: slots 11, 12, 10.
    Ergebnis_Layout_Version = 0;
    EXPECT_EQ(lagen + kSchub + "\n", Block(31, 0x3, {{0, 1}, {10, 6}, {11, 4}, {12, 5}, {4, -1}}));
}

TEST_F(Summaries, ResultBlockAsProvenanceTable)
{
    // Words 11 and 18 are set before the first print, while the flags are still in the state SetUp
    // reset them to.
    SchnittDetailVorgabe.worte[11] = 1;
    SchnittDetailVorgabe.worte[18] = 1;
    ExtrInfoGrid* grid = Create_ExtrInfo(1, 36, 8);
    Ints[5] = 4;  // ring: two lines
    const std::string s = Block(31, 0x3, {{0, 1}, {1, 2}, {15, 6}, {16, 4}, {17, -1}}, grid);
    EXPECT_NE(std::string::npos, s.find("A" MK "\\sa" MK "r = 1.00 cm" MK "/2" MK "r")) << s;
    EXPECT_NE(std::string::npos, s.find("A" MK "\\si" MK "r = 2.00 cm" MK "/2" MK "r")) << s;
    EXPECT_EQ(std::string::npos, s.find("Gesamtbewehrung:"));
    EXPECT_NE(std::string::npos, s.find("   Schubbewehrung nicht ermittelbar !\n")) << s;
    Free_ExtrInfo(grid);
    // Without the option word the table form is not asked for.
    SchnittDetailVorgabe.worte[18] = 0;
    Reset_Bemessung_Object_Flags();
    double v[8] = {};
    // The last argument is just the non-null address of v, not a real grid, so this case depends
    // on the option word being checked before the grid is used.
    EXPECT_EQ(1, Print_Gesamtbewehrung_Werte(NachweisListing, 0, Get_Bemessung_Object_Flags(0),
                                             0, 1, v, reinterpret_cast<ExtrInfoGrid*>(v)));
}

TEST_F(Summaries, ProofSummary)
{
    // The proof values are packed differently from the result block: v[0] to v[3] are the layers,
    // v[4] the ratio, v[5] the torsion steel A_sT, v[6] and v[7] the stirrups for shear and
    // torsion. Kind 0 sums like a beam, top 4 + 3 = 7 and bottom 1 + 2 = 3.
    struct Fall {
        int kind, flags;
        double v[8];
        std::string text;
    } faelle[] = {
        {0, 0x3, {1, 2, 3, 4, 0.5, 6, 4, 5},
         "  Gesamtbewehrung:  A" MK "\\so" MK "r = 7.00 cm" MK "/2" MK "r,  A" MK "\\su" MK
         "r = 3.00 cm" MK "/2" MK "r\n" +
             kSchub.substr(1) + "\n  Bewehrungsgrad:   \xC6" MK "\\s" MK "r = 0.50%\n"},
        {2, 0x3, {1, 2, 3, 4, -1, 6, -1, 5},
         "  Gesamtbewehrung:  A" MK "\\s1" MK "r = 1.00 cm" MK "/2" MK "r,  A" MK "\\s2" MK
         "r = 2.00 cm" MK "/2" MK "r,  A" MK "\\s3" MK "r = 3.00 cm" MK "/2" MK "r,  A" MK
         "\\s4" MK "r = 4.00 cm" MK "/2" MK "r\n  Schubbewehrung nicht ermittelbar !\n"},
        {2, 0x3, {1, -1, 3, 4, 0.5, 6, 4, 5}, "  Gesamtbewehrung nicht ermittelbar !\n"},
    };
    for (const Fall& f : faelle) {
        Ints[7] = f.kind;
        EXPECT_EQ(1, Print_Gesamtbewehrung(0, f.flags, f.v, nullptr));
        EXPECT_EQ(f.text, Geschrieben(NachweisListing)) << f.kind;
    }
    std::fclose(NachweisListing);
    NachweisListing = nullptr;
    EXPECT_EQ(0, Print_Gesamtbewehrung(0, 0x3, faelle[0].v, nullptr));
    // TearDown closes this listing unconditionally, so a valid file must be open again after the
    // null case.
    NachweisListing = std::tmpfile();
}

TEST(FailureLog, MessagesByCause)
{
    TempDir dir;
    Set_File_Prefix((dir.path + "/B001").c_str());
    Close_Nachweis_Message_Log();
    // Causes are bit masks, but the messages are not simply one per bit. 7 = 4 + 2 + 1 logs 6107,
    // 6108 and then 6106, while 11 = 8 + 2 + 1 logs 6104 and 6106, without the 6109 that 8 gives
    // alone. The order of the numbers matters, since the whole file is compared.
    struct Fall {
        int causes;
        std::vector<int> numbers;
    } faelle[] = {{0, {6105}},       {1, {6106}},       {6, {6107, 6108}}, {7, {6107, 6108, 6106}},
                  {8, {6109}},       {9, {6106}},       {11, {6104, 6106}}, {12, {6103}},
                  {15, {6110, 6106}}, {0x10, {6102}},   {0x18, {6101}},    {0x13, {6107, 6106}}};
    std::string expected;
    for (const Fall& f : faelle) {
        EXPECT_EQ(1, Log_Bemessung_Result(12, 3.5, f.causes, 31, "Biegung", 2));
        // Each message is an entry of its own with a leading and a trailing line end; the code,
        // name and variant come before the first two arguments, 12 and 3.5.
        for (int n : f.numbers) expected += "\n#NO -" + std::to_string(n) + "  31 Biegung 2 12 3.50\n";
    }
    // Closing the log first makes sure buffered entries have reached the file before it is read.
    Close_Nachweis_Message_Log();
    EXPECT_EQ(expected, dir.Read("B001nw.erf"));
    Set_File_Prefix("");
}

}  // namespace
