// Result points: the system file reader, point windows and the section-maxima store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/dz_detail.h"
#include "juvlib/juv_files.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Collects file content as bytes. Unlike a length-prefixed writer it leaves block lengths to the
// caller, which lets the tests state lengths that do not match the content.
struct Words {
    std::string s;
    // Low byte first, independent of the host. The cast to unsigned lets words such as
    // XTR_FLAG_BIT or INT32_MIN be shifted byte by byte.
    Words& I(int32_t v)
    {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff);
        return *this;
    }
    Words& F(float v)
    {
        uint32_t b;
        std::memcpy(&b, &v, 4);
        return I(static_cast<int32_t>(b));
    }
    Words& Raw(const char* bytes)
    {
        s += bytes;
        return *this;
    }
};

// A system of section points with the given signed member numbers at s = 0, 1, 2 ..., no
// blocks, then the assignment pairs.
std::string System(int32_t members, const std::vector<int32_t>& numbers,
                   const std::vector<std::pair<int32_t, int32_t>>& pairs = {})
{
    Words w;
    // The header without a flag word: member table size, point count, node table size and node
    // count. The nodes are zero here, so nothing follows the point assignments.
    w.I(members).I(static_cast<int32_t>(numbers.size())).I(0).I(0);
    for (size_t i = 0; i < numbers.size(); ++i) w.I(numbers[i]).F(static_cast<float>(i));
    // A system without points has no assignment section either, not even a count of zero.
    if (!numbers.empty()) {
        w.I(static_cast<int32_t>(pairs.size()));
        for (auto& p : pairs) w.I(p.first).I(p.second);
    }
    return w.s;
}

// Parses the content from a stream. The results stay in the global XtrPunkte after the stream is
// gone, and another call replaces them.
int Read(const std::string& content)
{
    File fp(Stream_Of(content));
    return Read_Xtr_System(fp.get());
}

// A null table gives an empty vector, so a missing table shows as a failed comparison and not as a
// crash.
std::vector<int32_t> Ints(const int32_t* p, int n)
{
    return p ? std::vector<int32_t>(p, p + n) : std::vector<int32_t>();
}

// Clears the maxima store before and after each test, because Init_Schnittmaxima keeps the first
// setup for as long as the store exists.
struct Points : testing::Test {
    void SetUp() override
    {
        XtrVorgaben = {1, 5};
        Reset_Schnittmaxima();
    }
    void TearDown() override
    {
        Free_Xtr_System();
        Reset_Schnittmaxima();
    }
};

} // namespace

TEST_F(Points, MembersAreNumberedByTheirSortedTable)
{
    // The sign is just a mark on the point; the absolute value is the member. The runs appear in
    // the order 3, 1, 2.
    ASSERT_EQ(1, Read(System(3, {3, -1, 1, -1, 1, -2, 2})));
    const XtrPunktTabellen& t = XtrPunkte;
    EXPECT_EQ(7, t.punktAnzahl);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Ints(t.stabNummern, t.stabAnzahl));
    // For each sorted member, its place in order of first appearance: member 1 came second, so 1;
    // member 2 came third, so 2; member 3 came first, so 0.
    EXPECT_EQ((std::vector<int32_t>{1, 2, 0}), Ints(t.stabReihenfolge, t.stabAnzahl));
    // Zero-based positions in the sorted table: member 3 is at 2, member 1 at 0 and member 2 at 1,
    // with or without the mark.
    EXPECT_EQ((std::vector<int32_t>{2, 0, 0, 0, 0, 1, 1}), Ints(t.punkte.stabIndex, 7));
    EXPECT_EQ((std::vector<int32_t>{3, -1, 1, -1, 1, -2, 2}), Ints(t.stabSigned, 7));
    EXPECT_FLOAT_EQ(6.0f, t.punkte.koordinaten[6]);
    EXPECT_EQ((std::vector<int32_t>(7, -1)), Ints(t.punkte.detailNr, 7));

    // A member table of two records only the first two runs; the others have no member.
    ASSERT_EQ(1, Read(System(2, {3, -1, 1, -2, 2})));
    EXPECT_EQ((std::vector<int32_t>{1, 3}), Ints(XtrPunkte.stabNummern, XtrPunkte.stabAnzahl));
    // Members 3 and 1 fill the table of two and are then sorted, so 3 gets index 1. Member 2 comes
    // too late, and its points get -1 while the read still succeeds.
    EXPECT_EQ((std::vector<int32_t>{1, 0, 0, -1, -1}), Ints(XtrPunkte.punkte.stabIndex, 5));
}

TEST_F(Points, AssignmentPairsGiveDetailAndExportNumbers)
{
    // Pairs 1 and 3 name points -1 and 3, which do not exist. They are skipped without failing the
    // read.
    ASSERT_EQ(1, Read(System(1, {1, 1, 1},
                             {{2, 7}, {-1, 5}, {0, XTR_FLAG_BIT | 4}, {3, 9}, {0, 3}, {2, 8}})));
    const XtrPunktFelder& f = XtrPunkte.punkte;
    // Point 2 is assigned 7 and later 8; the last pair wins.
    EXPECT_EQ((std::vector<int32_t>{3, -1, 8}), Ints(f.detailNr, 3));
    // The position is the index of the winning pair in the file. Skipped pairs count as well,
    // which is why the last pair has position 5.
    EXPECT_EQ((std::vector<int32_t>{4, -1, 5}), Ints(f.detailPos, 3));
    EXPECT_EQ((std::vector<int32_t>{4, -1, -1}), Ints(f.exportNr, 3));
    EXPECT_EQ((std::vector<int32_t>{2, -1, -1}), Ints(f.exportPos, 3));
    // Points with a number, not pairs: point 2 got two.
    EXPECT_EQ(2, XtrPunkte.schnittDetailAnzahl);
    EXPECT_EQ(1, XtrPunkte.schnittExportAnzahl);
}

TEST_F(Points, FlagWordWithoutBlockBitReadsNoBlocks)
{
    Words w;
    // The coordinate is followed directly by the assignment count. Were that zero taken for a
    // block length, the count would be missing and the read would fail.
    w.I(XTR_FLAG_BIT).I(1).I(1).I(0).I(0).I(-1).F(0.5f).I(0);
    ASSERT_EQ(1, Read(w.s));
    EXPECT_EQ(1, XtrPunkte.punktAnzahl);
    EXPECT_EQ(nullptr, XtrPunkte.punkte.bloecke[0]);
    EXPECT_FLOAT_EQ(0.5f, XtrPunkte.punkte.koordinaten[0]);
}

TEST_F(Points, NodesAreReadAfterThePoints)
{
    Words w;
    w.I(XTR_FLAG_BIT | 1).I(1).I(1).I(2).I(2);
    // The block length of 2 sits between the coordinate and the raw bytes.
    w.I(-5).F(1.0f).I(2).Raw("AB");         // point, block "AB"
    w.I(1).I(0).I(11);                     // point assignment
    // A node has five coordinates where a section point has one. Node 40 has an empty block, node
    // 30 a block of one byte.
    w.I(40).F(1).F(2).F(3).F(4).F(5).I(0); // node 40
    w.I(30).F(6).F(7).F(8).F(9).F(10).I(1).Raw("Z");
    // The nodes have their own assignment list, whose indexes count nodes and start again at 0.
    w.I(2).I(1).I(XTR_FLAG_BIT | 2).I(0).I(17);
    ASSERT_EQ(1, Read(w.s));
    const XtrPunktTabellen& t = XtrPunkte;
    EXPECT_EQ(2, t.punkte.blockLaenge[0]);
    EXPECT_EQ(0, std::memcmp("AB", t.punkte.bloecke[0], 2));
    EXPECT_EQ(11, t.punkte.detailNr[0]);
    EXPECT_EQ(2, t.knotenAnzahl);
    EXPECT_EQ((std::vector<int32_t>{30, 40}), Ints(t.knotenNummern, t.knotenTabAnzahl));
    // Node 0 has number 40, the second in the sorted table; node 1 has number 30, the first.
    EXPECT_EQ((std::vector<int32_t>{1, 0}), Ints(t.knoten.stabIndex, 2));
    EXPECT_EQ((std::vector<int32_t>{17, -1}), Ints(t.knoten.detailNr, 2));
    EXPECT_EQ((std::vector<int32_t>{-1, 2}), Ints(t.knoten.exportNr, 2));
    // Coordinates lie five to a node, so index 9 is 1 * 5 + 4, the last one of node 1.
    EXPECT_FLOAT_EQ(10.0f, t.knoten.koordinaten[9]);
    EXPECT_EQ(1, t.knotenDetailAnzahl);
    EXPECT_EQ(1, t.knotenExportAnzahl);

    Set_Knoten_Fenster(1, 1);
    EXPECT_EQ(1, t.knotenFensterStart);
    // The window's arrays start at its first node, so index 0 here is the first coordinate of node
    // 1.
    EXPECT_FLOAT_EQ(6.0f, t.knotenFenster.koordinaten[0]);
    EXPECT_EQ('Z', t.knotenFenster.bloecke[0][0]);
}

TEST_F(Points, ShortOrDamagedFilesGiveZeroAndKeepCompletePoints)
{
    // 16 bytes of header, three points of 8 bytes up to byte 40, then 12 bytes for the count and
    // one pair: 52 in all. The loop cuts the file at each shorter length.
    const std::string whole = System(1, {-1, 2, 3}, {{0, 1}});
    for (size_t n = 0; n < whole.size(); ++n) {
        EXPECT_EQ(0, Read(whole.substr(0, n))) << n;
        // The points are read only when all of them fit; a cut in the pairs keeps them.
        EXPECT_EQ(n < 40 ? 0 : 3, XtrPunkte.punktAnzahl) << n;
        EXPECT_EQ(0, XtrPunkte.fensterStart);
        // Even after a failed read the window matches the points that were kept, so window
        // accessors stay in range.
        EXPECT_EQ(XtrPunkte.punktAnzahl, XtrPunkte.fensterAnzahl);
    }
    EXPECT_EQ(1, Read(whole));
    // A null stream fails too, and it clears the tables of the successful read before it.
    EXPECT_EQ(0, Read_Xtr_System(nullptr));
    EXPECT_EQ(0, XtrPunkte.punktAnzahl);

    // Counts that the file cannot hold are refused before they size anything.
    struct Case { const char* what; std::string bytes; } cases[] = {
        {"huge point count", Words().I(1).I(0x7fffffff).I(0).I(0).I(1).F(0).s},
        {"negative point count", Words().I(1).I(-1).I(0).I(0).s},
        {"negative member count", Words().I(-3).I(1).I(0).I(0).I(1).F(0).I(0).s},
        {"huge node count", Words().I(1).I(0).I(5).I(0x40000000).s},
        {"huge assignment count", Words().I(1).I(1).I(0).I(0).I(1).F(0).I(0x7fffffff).s},
        {"huge block", Words().I(XTR_FLAG_BIT | 1).I(1).I(1).I(0).I(0).I(1).F(0).I(0x7ffffff0).s},
        {"member number without an absolute value", System(1, {INT32_MIN}, {})},
    };
    // The sizes are picked to be hard on arithmetic: 0x40000000 four-byte entries make 2^32 bytes,
    // which is 0 in 32 bits. INT32_MIN has no positive counterpart, so it cannot serve as a marked
    // member number.
    for (const Case& c : cases) EXPECT_EQ(0, Read(c.bytes)) << c.what;
    // A member capacity far above the points needs no large table.
    EXPECT_EQ(1, Read(System(0x0fffffff, {4})));
    EXPECT_EQ(1, XtrPunkte.stabAnzahl);
}

TEST_F(Points, WindowsFollowTheWindowRule)
{
    ASSERT_EQ(1, Read(System(1, {1, 1, 1, 1, 1}, {{3, 30}, {4, 40}})));
    // The range is cut to the five points at both ends: from -2 with 4 covers -2 to 1 and leaves
    // two points from 0. A start beyond the end stops at 5, a negative count gives an empty
    // window, and start plus count must not overflow.
    struct Case { int first, count, start, size; } cases[] = {
        {3, 10, 3, 2}, {7, 2, 5, 0}, {-2, 4, 0, 2}, {-9, 4, 0, 0}, {1, -3, 1, 0},
        {0, 5, 0, 5}, {-1, 0x7fffffff, 0, 5}, {0x7fffffff, 0x7fffffff, 5, 0}};
    for (const Case& c : cases) {
        Set_Schnitt_Fenster(c.first, c.count);
        EXPECT_EQ(c.start, XtrPunkte.fensterStart) << c.first << "," << c.count;
        EXPECT_EQ(c.size, XtrPunkte.fensterAnzahl) << c.first << "," << c.count;
    }
    Set_Schnitt_Fenster(3, 10);
    // Detail 30 belongs to point 3, the first one in the window.
    EXPECT_EQ(30, XtrPunkte.fenster.detailNr[0]);
    EXPECT_EQ(40, XtrPunkte.fenster.detailNr[1]);
    EXPECT_FLOAT_EQ(4.0f, XtrPunkte.fenster.koordinaten[1]);
    EXPECT_EQ(1, XtrPunkte.fStabSigned[0]);
}

TEST_F(Points, DetailBlocksReachTheListingInDetailNumberOrder)
{
    // Two points with detail numbers 7 and 3: their blocks are written in point order and
    // collected by ascending detail number.
    TempDir dir;
    Set_File_Prefix((dir.path + "/B001").c_str());
    ASSERT_EQ(1, Read(System(1, {-1, 1}, {{0, 7}, {1, 3}})));
    FILE* nwdp = Open_NWDP_File(nullptr);
    ASSERT_NE(nullptr, nwdp);
    std::vector<int32_t> details;
    for (int i = 0; i < XtrPunkte.punktAnzahl; ++i) {
        const int32_t nr = XtrPunkte.punkte.detailNr[i];
        details.push_back(nr);
        // Starting a block while the one before is still open is allowed; the loop relies on it,
        // and just the last block is closed by hand.
        Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT);
        std::fprintf(nwdp, "Detailpunkt %d\n", nr);
    }
    End_NWDP_Block();
    std::sort(details.begin(), details.end());
    File listing(std::tmpfile());
    // The blocks are fetched by number, 3 before 7, while the file is still open. That is why the
    // file is closed after the copy.
    for (int32_t nr : details) Copy_NWDP_Block(listing.get(), nr, 0, DETAIL_KIND_SCHNITT);
    EXPECT_EQ("Detailpunkt 3\nDetailpunkt 7\n", All_Of(listing.get()));
    EXPECT_EQ(0, Close_NWDP_File());
}

TEST_F(Points, SegmentsOpenAtEveryOtherMarkedPoint)
{
    ASSERT_EQ(1, Read(System(3, {3, -1, 1, -1, 1, -2, 2})));
    ASSERT_EQ(1, Init_Schnittmaxima(9, 2));
    // Marks stand at points 1, 3 and 5. The first opens segment 0, the second ends its stretch
    // without opening a new one, and the third opens segment 1. Point 0 lies before the first
    // mark, and rows 7 and 8 have no point, so they get -1.
    EXPECT_EQ((std::vector<int32_t>{-1, 0, 0, 0, 0, 1, 1, -1, -1}),
              Ints(XtrSchnittmaxima.segment, 9));
    // A second setup reports success but changes nothing: the store keeps its nine rows.
    EXPECT_EQ(1, Init_Schnittmaxima(3, 12));  // once per process
    EXPECT_EQ(9, XtrSchnittmaxima.zeilen);

    const double a[] = {1, 5}, b[] = {2, 3};
    Update_Schnittmaxima(5, a, 2);
    Update_Schnittmaxima(6, b, 2);
    double rows[3][3];
    std::memset(rows, 0xff, sizeof rows);
    int written = -1;
    // Segment 1 holds rows 5 and 6. The store is two values wide and the caller asks for three, so
    // the third column is filled with zeros over the 0xff.
    EXPECT_EQ(2, Get_Segment_Schnittmaxima(1, &rows[0][0], 3, 3, &written));
    EXPECT_EQ(2, written);
    EXPECT_EQ((std::vector<double>{1, 5, 0, 2, 3, 0}),
              std::vector<double>(&rows[0][0], &rows[0][0] + 6));
    // The return value is the number of rows in the segment, the last argument the number that
    // fitted. A caller can tell from the difference that its buffer was too small.
    EXPECT_EQ(4, Get_Segment_Schnittmaxima(0, &rows[0][0], 1, 1, &written));
    EXPECT_EQ(1, written);
    // -1 marks rows without a segment and cannot be used to ask for them.
    EXPECT_EQ(0, Get_Segment_Schnittmaxima(-1, &rows[0][0], 3, 3, &written));
    const int seg = 1, width = 3, max_rows = 1;
    // The same call with its numbers passed by address.
    EXPECT_EQ(2, Get_Segment_Schnittmaxima_Ref(&seg, &rows[0][0], &width, &max_rows, &written));
    EXPECT_EQ(1, written);
}

TEST_F(Points, MaximaRiseOnlyOnStrictlyGreaterValues)
{
    double out[4];
    EXPECT_EQ(0, Get_Schnittmaxima(0, out, 4));  // not set up
    EXPECT_EQ(0, Update_Schnittmaxima(0, out, 4));
    ASSERT_EQ(1, Read(System(1, {1, 1, 1})));
    ASSERT_EQ(1, Init_Schnittmaxima(3, 2));

    // The stored values start at 0. The first column rises to 2 and stays there; the second sees
    // -1, -0.5 and -3, none above 0, so it remains 0.
    const double first[] = {2.0, -1.0}, equal[] = {2.0, -0.5}, lower[] = {1.0, -3.0};
    EXPECT_EQ(1, Update_Schnittmaxima(1, first, 2));
    EXPECT_EQ(1, Update_Schnittmaxima(1, equal, 2));
    EXPECT_EQ(1, Update_Schnittmaxima(1, lower, 2));
    // A row outside the store is no error for the caller, unlike a store that was not set up.
    EXPECT_EQ(1, Update_Schnittmaxima(7, first, 2));  // outside: ignored
    std::memset(out, 0xff, sizeof out);
    EXPECT_EQ(1, Get_Schnittmaxima(1, out, 4));
    EXPECT_EQ((std::vector<double>{2.0, 0.0, 0.0, 0.0}), std::vector<double>(out, out + 4));
    EXPECT_EQ(0, Get_Schnittmaxima(1, nullptr, 4));

    // The window start moves the rows.
    Set_Schnitt_Fenster(1, 2);
    // With the window at 1, index 0 reads row 1 and -2 would be row -1, before the system.
    const int zero = 0, two = 2;
    EXPECT_EQ(1, Get_Schnittmaxima_Ref(&zero, out, &two));
    EXPECT_EQ(2.0, out[0]);
    EXPECT_EQ(1, Get_Schnittmaxima(-2, out, 2));  // before the first point: zeros
    EXPECT_EQ(0.0, out[0]);

    // Export and import merge by the same rule, rows from the start of the system.
    SchnittmaximaKopie* copy = Export_Schnittmaxima();
    ASSERT_NE(nullptr, copy);
    // Three rows of two values, one row after the other, so werte[2] is the first value of row 1.
    EXPECT_EQ(6, copy->anzahl);
    copy->werte[0] = 9.0;   // row 0
    copy->werte[2] = -4.0;  // row 1, below the stored 2
    Free_Schnittmaxima_Werte();
    // The window still starts at 1, yet the copied row 0 goes to row 0 of the system. After the
    // release the merge starts from zeros: 9 is taken and -4 is not.
    EXPECT_EQ(1, Import_Schnittmaxima(copy));
    Free_Schnittmaxima_Kopie(copy);
    Set_Schnitt_Fenster(0, 3);
    EXPECT_EQ(1, Get_Schnittmaxima(0, out, 1));
    EXPECT_EQ(9.0, out[0]);
    EXPECT_EQ(1, Get_Schnittmaxima(1, out, 1));
    EXPECT_EQ(0.0, out[0]);  // the values were released before the merge
}
