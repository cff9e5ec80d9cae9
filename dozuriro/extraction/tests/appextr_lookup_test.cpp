// Point lookups, load-case lookups, record builders and parameter-record packers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_lookup.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/model/loadcase.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Builds the byte image of a system file in memory. Each writer appends to the string and returns
// the same object, so a whole record can be written as one chain in file order.
struct Words {
    std::string s;
    // Appends the low byte first whatever the byte order of the host: 0x0102 becomes 02 01 00 00.
    // The cast to unsigned keeps the shifts well defined for negative values and for words with
    // the top bit set.
    Words& I(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff);
        return *this;
    }
    // Copies the bit pattern through memcpy instead of converting the value, so 2.0f goes out as
    // the word 0x40000000.
    Words& F(float v)
    {
        uint32_t b;
        std::memcpy(&b, &v, 4);
        return I(static_cast<int32_t>(b));
    }
    // Puts the length in front of the bytes. An empty string therefore still costs one zero word,
    // which a reader of blocks has to consume.
    Words& B(const std::string& bytes)
    {
        I(static_cast<int32_t>(bytes.size()));
        s += bytes;
        return *this;
    }
};

// Section points (member, s, block): 0 (4, 2.0) detail 7; 1 (4, 3.0) detail 3, export 9, block
// "ab"; 2 (2, 2.5) detail 5, not in the one-entry member table; 3 (4, 2.5) no numbers; 4
// (marked 4, 2.6) export 11. Nodes: 0 (10) none; 1 (10) export 2; 2 (20) detail 1.
std::string System()
{
    Words w;
    // Bit 0 beside the flag bit announces a block behind each point and node. Then follow the
    // member table size 1, five points, the node table size 2 and three nodes. The size of 1 is
    // what keeps member 2 out of the table, since member 4 comes first.
    w.I(XTR_FLAG_BIT | 1).I(1).I(5).I(2).I(3);
    const int32_t members[5] = {4, 4, 2, 4, -4};
    const float s[5] = {2.0f, 3.0f, 2.5f, 2.5f, 2.6f};
    for (int i = 0; i < 5; ++i) w.I(members[i]).F(s[i]).B(i == 1 ? "ab" : "");
    // Five pairs of point index and number. The flag bit in the second word turns the number into
    // an export number, so point 1 gets both detail 3 and export 9.
    w.I(5).I(0).I(7).I(1).I(3).I(1).I(XTR_FLAG_BIT | 9).I(2).I(5).I(4).I(XTR_FLAG_BIT | 11);
    const int32_t nodes[3] = {10, 10, 20};
    for (int i = 0; i < 3; ++i) {
        w.I(nodes[i]);
        // Coordinate c of node i is 10 * i + c, so the last one of node 2 is 24.
        for (int c = 0; c < 5; ++c) w.F(10.0f * i + c);
        w.B(i == 2 ? "xyz" : "");
    }
    w.I(2).I(1).I(XTR_FLAG_BIT | 2).I(2).I(1);
    return w.s;
}

// Three ascending number lists, in the order section detail, node detail, node export. The zeros
// lie beyond the list lengths that SetUp passes. The array is writable because one test alters an
// entry.
int32_t g_nummern[3][3] = {{3, 5, 7}, {1, 0, 0}, {2, 0, 0}};
// Runs parallel to g_nummern: the sequence number stands at the index where the number was found,
// so section detail 7 at index 2 gives 3.
int32_t g_lauf[3][3] = {{1, 2, 3}, {4, 0, 0}, {6, 0, 0}};

// Loads the system and points the global number lists at the static arrays above. After the read
// the windows cover the whole system, so a test that sets none can use system indexes.
struct Lookups : testing::Test {
    ErgebnisausgabeZustand saved;
    void SetUp() override
    {
        XtrVorgaben = {1, 5};
        XtrVergleichsKoordinaten = 1;
        File fp(Stream_Of(System()));
        ASSERT_EQ(1, Read_Xtr_System(fp.get()));
        // Kept before the lists are replaced, so that TearDown can take the pointers to this
        // file's arrays out of the global again.
        saved = XtrAusgabe;
        XtrAusgabe.schnittDetail = {3, g_nummern[0], g_lauf[0]};
        XtrAusgabe.knotenDetail = {1, g_nummern[1], g_lauf[1]};
        // Left empty on purpose: point 1 has export number 9, and its sequence lookup must still
        // fail for want of a list.
        XtrAusgabe.schnittExport = {0, nullptr, nullptr};
        XtrAusgabe.knotenExport = {1, g_nummern[2], g_lauf[2]};
    }
    void TearDown() override
    {
        XtrAusgabe = saved;
        // One test sets this to 0, which would change the distances in the tests after it.
        XtrVergleichsKoordinaten = 1;
        Free_Xtr_System();
    }
};

} // namespace

TEST_F(Lookups, WindowAccessorsAreWindowRelative)
{
    // Start 1 and length 3: relative index i now stands for point 1 + i.
    Set_Schnitt_Fenster(1, 3);  // points 1, 2, 3
    int32_t member = -99;
    float* xyz = nullptr;
    ASSERT_EQ(1, Get_Schnitt_Stab(0, &member, &xyz));
    EXPECT_EQ(4, member);
    ASSERT_NE(nullptr, xyz);
    EXPECT_FLOAT_EQ(3.0f, xyz[0]);
    // Outside the window, and a point whose member is not in the table: outputs untouched.
    for (int index : {-1, 3, 1}) {
        // Indexes -1 and 3 would be points 0 and 4, which exist in the system, so a bounds check
        // against the whole table instead of the window shows up here. Index 1 is point 2, whose
        // member 2 found no room in the table. The outputs are preset again on each pass to prove
        // that a failure leaves them alone.
        member = -99;
        xyz = nullptr;
        EXPECT_EQ(0, Get_Schnitt_Stab(index, &member, &xyz)) << index;
        EXPECT_EQ(-99, member);
        EXPECT_EQ(nullptr, xyz);
    }
    EXPECT_EQ(3, Get_Schnitt_DetailNr(0));
    EXPECT_EQ(9, Get_Schnitt_ExportNr(0));
    EXPECT_EQ(-1, Get_Schnitt_DetailNr(2));
    EXPECT_EQ(-1, Get_Schnitt_DetailNr(3));
    EXPECT_EQ(-1, Get_Schnitt_ExportNr(-1));
    // Point 2 still gives its coordinates although the member lookup for it fails; the two do not
    // depend on each other.
    EXPECT_FLOAT_EQ(2.5f, Get_Schnitt_Koordinaten(1)[0]);
    // Compares addresses, not values: both accessors must lead to the same storage.
    EXPECT_EQ(Get_Schnitt_Koordinaten(2), Get_Schnitt_Koordinaten2(2));
    EXPECT_EQ(nullptr, Get_Schnitt_Koordinaten(3));
    ASSERT_NE(nullptr, Get_Schnitt_Block(0));
    EXPECT_EQ(0, std::memcmp("ab", Get_Schnitt_Block(0), 2));
    // A block of length zero is reported as null, just like an index outside the window.
    EXPECT_EQ(nullptr, Get_Schnitt_Block(1));
    EXPECT_EQ(nullptr, Get_Schnitt_Block(3));

    // Nodes have a window of their own. Relative index 1 is now node 2, with number 20 and fifth
    // coordinate 10 * 2 + 4 = 24.
    Set_Knoten_Fenster(1, 2);  // nodes 1, 2
    int32_t node = 0;
    ASSERT_EQ(1, Get_Knoten_Nummer(1, &node, &xyz));
    EXPECT_EQ(20, node);
    EXPECT_FLOAT_EQ(24.0f, xyz[4]);
    EXPECT_EQ(0, Get_Knoten_Nummer(2, &node, &xyz));
    EXPECT_EQ(2, Get_Knoten_ExportNr(0));
    EXPECT_EQ(1, Get_Knoten_DetailNr(1));
    EXPECT_EQ(-1, Get_Knoten_DetailNr(0));
    EXPECT_FLOAT_EQ(10.0f, Get_Knoten_Koordinaten(0)[0]);
    EXPECT_EQ(Get_Knoten_Koordinaten(1), Get_Knoten_Koordinaten2(1));
    EXPECT_EQ(0, std::memcmp("xyz", Get_Knoten_Block(1), 3));
    EXPECT_EQ(nullptr, Get_Knoten_Block(2));
}

// A sequence lookup takes two steps: the point gives its number, then the sorted list gives the
// position of that number and with it the entry of the parallel list. Failure in either step gives
// -1.
TEST_F(Lookups, SequenceNumbersFollowTheSortedLists)
{
    // Detail numbers 7, 3, 5 on points 0, 1, 2: the sequence numbers 3, 1, 2.
    EXPECT_EQ(3, Get_Schnitt_DetailFolge(0));
    EXPECT_EQ(1, Get_Schnitt_DetailFolge(1));
    EXPECT_EQ(2, Get_Schnitt_DetailFolge(2));
    EXPECT_EQ(-1, Get_Schnitt_DetailFolge(3));  // no number
    EXPECT_EQ(-1, Get_Schnitt_ExportFolge(1));  // number, but no list
    EXPECT_EQ(-1, Get_Knoten_DetailFolge(1));
    // Node 2 has detail number 1, the sole entry of its list, and the parallel entry is 4.
    EXPECT_EQ(4, Get_Knoten_DetailFolge(2));
    EXPECT_EQ(6, Get_Knoten_ExportFolge(1));
    EXPECT_EQ(-1, Get_Knoten_ExportFolge(9));   // outside the window
    // The list becomes 3, 6, 7 and so stays ascending, which keeps it valid for a search by order.
    g_nummern[0][1] = 6;                        // 5 no longer listed
    EXPECT_EQ(-1, Get_Schnitt_DetailFolge(2));
    // The array is static and shared by the fixture's tests, so the entry must go back. The check
    // before it is an EXPECT, so this line is reached even when that check fails.
    g_nummern[0][1] = 5;
}

TEST_F(Lookups, NearestSectionPointOnTheMember)
{
    const float at25 = 2.5f, at29 = 2.9f;
    // The window holds just point 3, yet the results below are indexes into the whole system.
    Set_Schnitt_Fenster(3, 1);  // searches ignore the window
    // Points 0 and 1 are equally near 2.5: the first wins; point 3 has no number.
    EXPECT_EQ(0, Find_Schnitt_Detail(4, &at25));
    // At 2.9 point 1 is 0.1 away and point 0 is 0.9 away.
    EXPECT_EQ(1, Find_Schnitt_Detail(4, &at29));
    EXPECT_EQ(4, Find_Schnitt_Export(4, &at25));  // marked point, member read through the table
    // Point 3 lies exactly at 2.5 but has no number, so it is no candidate. Point 4 at 2.6 counts
    // through its export number and is nearer than points 0 and 1.
    EXPECT_EQ(4, Find_Schnitt_Punkt(4, &at25));
    EXPECT_EQ(1, Find_Schnitt_Punkt(4, &at29));
    // Point 2 of member 2 has detail 5 and lies exactly at 2.5. It is still not found, because the
    // search goes through the member table.
    EXPECT_EQ(-1, Find_Schnitt_Detail(2, &at25));  // member not in the table
    EXPECT_EQ(-1, Find_Schnitt_Export(3, &at25));
    // With no coordinate compared, the first candidate in file order wins: point 0 for either kind
    // of number, point 1 for export numbers.
    XtrVergleichsKoordinaten = 0;  // every candidate at distance 0
    EXPECT_EQ(0, Find_Schnitt_Punkt(4, &at29));
    EXPECT_EQ(1, Find_Schnitt_Export(4, &at25));
}

TEST_F(Lookups, FirstNodeWithTheWantedNumber)
{
    // Number 10 stands on nodes 0 and 1. Node 0 has neither detail nor export number and is passed
    // over, also by the general search below.
    EXPECT_EQ(1, Find_Knoten_Export(10));
    EXPECT_EQ(-1, Find_Knoten_Detail(10));
    EXPECT_EQ(1, Find_Knoten_Punkt(10));
    EXPECT_EQ(2, Find_Knoten_Detail(20));
    EXPECT_EQ(-1, Find_Knoten_Export(20));
    EXPECT_EQ(-1, Find_Knoten_Punkt(30));
}

TEST(LoadCaseLookups, GlobalTreeAndOwningAction)
{
    // The tree is a process-wide global, so the test swaps in its own and puts the earlier one
    // back before freeing its own.
    Einwirkungsbaum* saved = AktuellerEinwirkungsbaum;
    AktuellerEinwirkungsbaum = nullptr;
    EXPECT_EQ(nullptr, Find_Lastfall_Global(3));
    EXPECT_STREQ(" --", Format_Lastfall_Einwirkung(3));

    Einwirkungsbaum* tree = Create_Einwirkungsbaum();
    ASSERT_NE(nullptr, tree);
    Einwirkung* action = Add_Einwirkung(tree, 1, 2, 1, 5, 1, "Verkehr", 0, nullptr);
    ASSERT_NE(nullptr, action);
    Lastfall* lf = Add_Lastfall(action, 1, 3, 3, "LM1", 0, nullptr, nullptr);
    ASSERT_NE(nullptr, lf);
    AktuellerEinwirkungsbaum = tree;
    EXPECT_EQ(lf, Find_Lastfall_Global(3));
    // The 5 given to Add_Einwirkung, right-aligned to three characters. The dashes for a missing
    // action have the same width, so columns stay aligned.
    EXPECT_STREQ("  5", Format_Lastfall_Einwirkung(3));
    EXPECT_STREQ(" --", Format_Lastfall_Einwirkung(4));
    // The load case is still found in the tree, but without an owner there is no action number to
    // print.
    lf->owner = nullptr;
    EXPECT_STREQ(" --", Format_Lastfall_Einwirkung(3));
    lf->owner = action;
    AktuellerEinwirkungsbaum = saved;
    Free_Einwirkungsbaum(tree);
}

TEST(RecordBuilders, PlainColumnsClampAndCopyFlags)
{
    // Two rows of three values in each matrix.
    double a[6] = {1.0, 1e-31, 2e30, 4.0, 5.0, -5e30};
    double b[6] = {10.0, 11.0, 12.0, 13.0, 14.0, 15.0};
    ErgebnisMatrix m1 = {a, 2, 3, 3, 0, 0}, m2 = {b, 2, 3, 3, 0, 0};
    // Each entry names a matrix, 0 or 1, and a column in it. The last two, column -1 and column 3
    // of a three-column matrix, are out of range and must give zero.
    const ErgebnisSpalte cols[6] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {0, -1}, {0, 3}};
    const int32_t flags[4] = {0x1, 0x4, 0x2, 0x0};  // two per row
    const double reals[2] = {0.5, 0.25};
    const int32_t words[3] = {17, 18, 19};
    // Five rows are asked for, but the matrices hold two and the flags and reals cover just two,
    // so the row limit also bounds what is read from those arrays.
    Ergebnissatz* r = Build_Ergebnissatz2(8, 9, 5, flags, 2, reals, 1, &m1, &m2, cols, 6, words);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(8, r->art);
    EXPECT_EQ(9, r->wert);
    EXPECT_EQ(2, r->zeilen);  // limited by the first matrix
    EXPECT_EQ(1, r->kollektive);
    EXPECT_EQ(6, r->kollektivWerte);
    const std::vector<double> got(r->kollektivDaten, r->kollektivDaten + 12);
    // Row 0 picks 1, 1e-31, 2e30 and 12. The tiny value becomes 0, the huge one is cut to 1e30,
    // and row 1 shows the same limit on the negative side.
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 1e30, 12.0, 0.0, 0.0,  //
                                   4.0, 5.0, -1e30, 15.0, 0.0, 0.0}),
              got);
    EXPECT_EQ(0.5, r->werte[0]);
    EXPECT_EQ(0.25, r->werte[1]);
    EXPECT_EQ(0x2, r->flags[2]);
    // The combined flags join the rows flag by flag with OR: 0x1 | 0x2 = 0x3 for the first and 0x4
    // | 0x0 = 0x4 for the second.
    EXPECT_EQ(0x3, r->kombiFlags[0]);
    EXPECT_EQ(0x4, r->kombiFlags[1]);
    EXPECT_EQ(17, r->kollektivNummern[0]);
    EXPECT_EQ(18, r->kollektivA[0]);
    EXPECT_EQ(19, r->kollektivB[0]);
    Free_Ergebnissatz(r);

    // Plane kinds are not filled by the plain builder; negative rows give an empty record.
    const ErgebnisSpalte plane = {2, 0};
    r = Build_Ergebnissatz2(0, 0, 1, nullptr, 0, nullptr, 0, &m1, &m2, &plane, 1, nullptr);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(0.0, r->kollektivDaten[0]);
    // Without the three words the number falls back to 1, not 0.
    EXPECT_EQ(1, r->kollektivNummern[0]);
    Free_Ergebnissatz(r);
    r = Build_Ergebnissatz2(0, 0, -3, nullptr, 0, nullptr, 0, &m1, &m2, cols, 6, nullptr);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(0, r->zeilen);
    Free_Ergebnissatz(r);
}

TEST(RecordBuilders, ExtremePlaneColumns)
{
    // One row, two values per block: minimum plane (4 doubles) at 0, maximum plane at 4.
    double a[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The negated copy of the first matrix, so the sign of a result tells which matrix it came
    // from.
    double b[8] = {-1, -2, -3, -4, -5, -6, -7, -8};
    // The row distance of 8 covers both 2 x 2 planes. The last two fields are the offsets of the
    // minimum and maximum plane inside a row.
    ErgebnisMatrix m1 = {a, 1, 2, 8, 0, 4}, m2 = {b, 1, 2, 8, 0, 4};
    const ErgebnisSpalte cols[8] = {
        {2, 1},  {3, 0},  {4, 0},  {5, 1},  // diagonal entries
        {9, (1 << 16) | 0}, {12, (0 << 16) | 1},  // column 1 of block 0 (min), 0 of block 1 (max)
        {9, (2 << 16) | 0}, {0, 0}};  // column outside the block, plain kind
    Ergebnissatz* r = Build_Ergebnissatz4(1, 2, 1, nullptr, 0, nullptr, 0, &m1, &m2, cols, 8,
                                          nullptr);
    ASSERT_NE(nullptr, r);
    const std::vector<double> got(r->kollektivDaten, r->kollektivDaten + 8);
    // Diagonal entry k of a plane is at k * 3: kind 2 with k = 1 gives a[3] = 4, kind 5 gives b[4
    // + 3] = -8. The packed form holds the column in the high half and the row in the low half:
    // row 1, column 0 of the second maximum plane is b[4 + 2] = -7.
    EXPECT_EQ((std::vector<double>{4, 5, -1, -8, 2, -7, 0, 0}), got);
    Free_Ergebnissatz(r);
}

TEST(Packers, AreasTakeAtMostTheirSizeAndAreZeroFilled)
{
    // More than the 100 integers that fit, so that the cut at the end of the area is visible.
    std::vector<int32_t> ints(150);
    for (int i = 0; i < 150; ++i) ints[i] = i + 1;
    const float values[2] = {1.5f, 2.5f};
    const unsigned char bytes[3] = {'a', 'b', 'c'};
    NachweisparameterA a;
    // Filling with 0xff first makes an area that was not cleared stand out from one holding zeros.
    std::memset(&a, 0xff, sizeof a);
    ASSERT_EQ(1, Pack_Nachweisparameter_A(&a, ints.data(), 150, values, 2, bytes, 3));
    EXPECT_EQ(1, a.ints[0]);
    EXPECT_EQ(100, a.ints[99]);
    EXPECT_EQ(2.5f, a.werte[1]);
    EXPECT_EQ(0.0f, a.werte[2]);
    EXPECT_EQ(0.0f, a.werte[129]);
    EXPECT_EQ('c', a.bytes[2]);
    EXPECT_EQ(0, a.bytes[3]);
    EXPECT_EQ(0, a.bytes[19]);

    NachweisparameterB b;
    std::memset(&b, 0xff, sizeof b);
    // A negative count, a null source with a positive count and a count of zero all mean nothing
    // to copy. The call still succeeds and clears the whole record.
    ASSERT_EQ(1, Pack_Nachweisparameter_B(&b, ints.data(), -1, nullptr, 5, bytes, 0));
    const NachweisparameterB zero = {};
    EXPECT_EQ(0, std::memcmp(&zero, &b, sizeof b));
    // The integer area of this record takes 10 of the 12 values offered.
    ASSERT_EQ(1, Pack_Nachweisparameter_B(&b, ints.data(), 12, values, 2, bytes, 3));
    EXPECT_EQ(10, b.ints[9]);
    EXPECT_EQ(1.5f, b.werte[0]);
    EXPECT_EQ(0.0f, b.werte[229]);
    EXPECT_EQ(0, b.bytes[39]);
    EXPECT_EQ(0, Pack_Nachweisparameter_A(nullptr, ints.data(), 1, values, 1, bytes, 1));
    EXPECT_EQ(0, Pack_Nachweisparameter_B(nullptr, ints.data(), 1, values, 1, bytes, 1));
}
