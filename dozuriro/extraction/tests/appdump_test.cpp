// Detail-point and control-point readers and the record lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appdump.h"
#include "dozuriro/extraction/appextr_points.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Section points: member 4 at s = 2 (detail), 4 at 3 (detail), 7 at 0 (export only),
// 7 at 1 (detail). Nodes: 10 (nothing), 10 (export), 20 (detail).
struct DetailPoints : testing::Test {
    // The vectors are parallel, one entry per point, and memberIndex selects an entry of members:
    // point 3 has memberIndex 1, so it lies on members[1] = 7 at s[3] = 1.0. In detail and
    // exportNr, -1 stands for no number. The global tables take raw pointers to these vectors, so
    // they must not be resized during a test.
    std::vector<int32_t> members{4, 7}, memberIndex{0, 0, 1, 1}, detail{1, 2, -1, 3},
        exportNr{-1, -1, 5, -1};
    std::vector<float> s{2.0f, 3.0f, 0.0f, 1.0f};
    // Built like the section arrays: nodeIndex {0, 0, 1} selects from nodes, so number 10 occurs
    // at two nodes and only the second of them has an export number.
    std::vector<int32_t> nodes{10, 20}, nodeIndex{0, 0, 1}, nodeDetail{-1, -1, 6},
        nodeExport{-1, 4, -1};

    void SetUp() override
    {
        // The record lists are global, so they are reset before each test as well as after it.
        Reset_Detailpunkte();
        XtrPunkte = XtrPunktTabellen{};
        XtrPunkte.punktAnzahl = 4;
        // One float per point, so koordinaten[i] is directly the s of point i.
        XtrPunkte.koordinatenJePunkt = 1;
        XtrPunkte.punkte.stabIndex = memberIndex.data();
        XtrPunkte.punkte.detailNr = detail.data();
        XtrPunkte.punkte.exportNr = exportNr.data();
        XtrPunkte.punkte.koordinaten = s.data();
        XtrPunkte.stabAnzahl = 2;
        XtrPunkte.stabNummern = members.data();
        XtrPunkte.knotenAnzahl = 3;
        XtrPunkte.knoten.stabIndex = nodeIndex.data();
        XtrPunkte.knoten.detailNr = nodeDetail.data();
        XtrPunkte.knoten.exportNr = nodeExport.data();
        XtrPunkte.knotenTabAnzahl = 2;
        XtrPunkte.knotenNummern = nodes.data();
    }
    void TearDown() override
    {
        Reset_Detailpunkte();
        // The tables point into vectors that end with the fixture, so they are emptied before
        // those go away.
        XtrPunkte = XtrPunktTabellen{};
    }
};

// Returns 1 for success and 0 for a fault. A null section or node leaves the library's own
// defaults in force for that kind of point.
int Read(const std::string& content, const Detailpunkt* section = nullptr,
         const Detailpunkt* node = nullptr)
{
    File fp(Stream_Of(content));
    return Read_Detailpunkte(fp.get(), nullptr, section, node);
}

// 100 is the kind accepted for section points and 101 the kind for nodes; groups of another kind
// in the text are read past.
int Control(const std::string& content)
{
    File fp(Stream_Of(content));
    return Read_Kontrollpunkte(fp.get(), nullptr, 100, nullptr, 101, nullptr);
}

// Both ends are included: 0 to 4 gives five words.
std::vector<int32_t> Words(const Detailpunkt* r, int from, int to)
{
    return std::vector<int32_t>(r->worte + from, r->worte + to + 1);
}

} // namespace

TEST_F(DetailPoints, WithoutSectionEveryPointUsesItsDefault)
{
    // Words 3, 7 and 9 matter here: 0, 0 and 1. The library's section default has 1, 0 and 0, so
    // words 3 and 9 tell the two apart.
    Detailpunkt section = {{-1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, nullptr};
    EXPECT_EQ(1, Read("#NACHWEISE\n0\n"));
    EXPECT_EQ(0, SchnittDetailpunkte.anzahl);
    EXPECT_EQ(0, KnotenDetailpunkte.anzahl);
    // Word 0 is the index of the point the record belongs to; -1 marks a default. The library's
    // section and node defaults differ in words 7, 16 and 17.
    const Detailpunkt* r = Get_Schnitt_Detailpunkt(0);
    EXPECT_EQ((std::vector<int32_t>{-1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 0}),
              Words(r, 0, 18));
    EXPECT_EQ((std::vector<int32_t>{-1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2, 1, 1, 1, 1, 1, 0, 0, 0}),
              Words(Get_Knoten_Detailpunkt(2), 0, 18));

    EXPECT_EQ(1, Read("", &section, nullptr));  // given defaults replace the library's
    EXPECT_EQ(0, Get_Schnitt_Detailpunkt(1)->worte[3]);
    EXPECT_EQ(1, Get_Schnitt_Detailpunkt(1)->worte[9]);
    // No node default was given, so word 7 is the library's 1 and not the 0 of the section default
    // passed in.
    EXPECT_EQ(1, Get_Knoten_Detailpunkt(0)->worte[7]);
}

TEST_F(DetailPoints, RecordsOfPointsWithDetailNumbers)
{
    // Nodes come first, then sections. A node line is number, word count, words; a section line
    // has the coordinate between number and count. Text before the keyword and after a count is
    // passed over. A section record goes to the nearest point of its member: 0.9 on member 7 is
    // 0.1 from point 3 but 0.9 from point 2.
    ASSERT_EQ(1, Read("x\nDETAILPOINTS\n"
                      "3 nodes\n"
                      "20 25 0x10 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n"
                      "10 2 5 5\n"             // node 10 has no detail number: dropped
                      "20 4 7 8 rest\n"        // second record of node 20, never found
                      "4 points\n"
                      "4 2.5 3 9 9 9\n"        // equal distance to s = 2 and 3: the first
                      "4 2.0 1 8\n"            // the same point again
                      "9 0.0 1 5\n"            // no point on member 9: dropped
                      "7 0.9 2 6 7 junk\n"));
    ASSERT_EQ(2, KnotenDetailpunkte.anzahl);
    const Detailpunkt* n = Get_Knoten_Detailpunkt(2);
    EXPECT_EQ(2, n->worte[0]);
    EXPECT_EQ(16, n->worte[1]);
    EXPECT_EQ(18, n->worte[18]);  // 25 words count as 18; the rest of the line is skipped
    EXPECT_EQ(0, n->worte[19]);
    EXPECT_EQ(-1, Get_Knoten_Detailpunkt(0)->worte[0]);

    ASSERT_EQ(3, SchnittDetailpunkte.anzahl);
    // The line gave three words, so word 4 keeps its default 1. The later record for the same
    // point, with the 8, is stored too, but the lookup returns the first one.
    EXPECT_EQ((std::vector<int32_t>{0, 9, 9, 9, 1}), Words(Get_Schnitt_Detailpunkt(0), 0, 4));
    EXPECT_EQ(-1, Get_Schnitt_Detailpunkt(1)->worte[0]);
    EXPECT_EQ((std::vector<int32_t>{3, 6, 7, 1}), Words(Get_Schnitt_Detailpunkt(3), 0, 3));

    // With a window start of 3, index 0 means point 3, while word 0 of the record still holds the
    // absolute index.
    XtrPunkte.fensterStart = 3;  // lookups are window-relative
    XtrPunkte.knotenFensterStart = 2;
    EXPECT_EQ(3, Get_Schnitt_Detailpunkt(0)->worte[0]);
    EXPECT_EQ(2, Get_Knoten_Detailpunkt(0)->worte[0]);
}

TEST_F(DetailPoints, FewerWordsThanCountedAreZero)
{
    // Four words are announced but reading stops at x, so words 3 and 4 become 0. Word 5 lies
    // beyond the count and keeps its default 1.
    ASSERT_EQ(1, Read("DETAILPOINTS\n1\n20 4 7 8 x\n0\n"));
    EXPECT_EQ((std::vector<int32_t>{7, 8, 0, 0, 1}), Words(Get_Knoten_Detailpunkt(2), 1, 5));
}

TEST_F(DetailPoints, FaultsKeepTheRecordsReadSoFar)
{
    // The two numbers are the records expected after the failure. Nodes are read first, so a fault
    // among them leaves the section list empty.
    struct Case {
        const char* text;
        int nodes, sections;
    } cases[] = {
        {"DETAILPOINTS\n", 0, 0},                          // no node count
        {"DETAILPOINTS\n2\n20 1 5\n20 3\n", 1, 0},         // line without option words
        {"DETAILPOINTS\n2\n20 1 5\n", 1, 0},               // line without numbers
        {"DETAILPOINTS\n1\n20 1 5\nx\n", 1, 0},            // no section count
        {"DETAILPOINTS\n0\n2\n4 2 1 3\n4 x\n", 0, 1},      // coordinate missing
        {"DETAILPOINTS\n0\n1\n4 2 0 3\n", 0, 0},           // word count 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(0, Read(c.text));
        EXPECT_EQ(c.nodes, KnotenDetailpunkte.anzahl);
        EXPECT_EQ(c.sections, SchnittDetailpunkte.anzahl);
    }
}

TEST_F(DetailPoints, EachListGrowsToItsOwnCount)
{
    // The third and fourth lines add points 3 and 0; point 0 is thus stored twice, and each record
    // takes its own place.
    ASSERT_EQ(1, Read("DETAILPOINTS\n0\n4\n4 2 1 1\n4 3 1 2\n7 1 1 3\n4 2 1 4\n"));
    EXPECT_EQ(4, SchnittDetailpunkte.kapazitaet);
    ASSERT_EQ(1, Read("DETAILPOINTS\n5\n20 1 1\n20 1 2\n20 1 3\n20 1 4\n20 1 5\n0\n"));
    EXPECT_EQ(5, KnotenDetailpunkte.anzahl);
    EXPECT_GE(KnotenDetailpunkte.kapazitaet, 5);
    EXPECT_EQ(0, SchnittDetailpunkte.anzahl);  // emptied by the new read
}

TEST_F(DetailPoints, GeneralFormWithKeywordsOfItsOwn)
{
    // The 2 passed for each kind is the number of coordinates on a line, so "20 1.5 2.5 1 3" is
    // node 20, two coordinates, one word, 3. The section line matches s = 3.0 at point 1 whatever
    // its second coordinate 99.0.
    File fp(Stream_Of("KNOTEN\n0 1\n20 1.5 2.5 1 3\n"
                      "SCHNITTE\n0 1\n4 3.0 99.0 2 4 5\n"));
    ASSERT_EQ(1, Read_Detailpunkte_Ex(fp.get(), "SCHNITTE", 2, nullptr, "KNOTEN", 2, nullptr));
    EXPECT_EQ(3, Get_Knoten_Detailpunkt(2)->worte[1]);
    EXPECT_EQ((std::vector<int32_t>{1, 4, 5}), Words(Get_Schnitt_Detailpunkt(1), 0, 2));

    // Without the section keyword, or with the node keyword twice, the node part is all.
    ASSERT_EQ(1, Read_Detailpunkte_Ex(fp.get(), nullptr, 1, nullptr, "KNOTEN", 2, nullptr));
    // The same stream is read a second time and KNOTEN is found again, so a read does not depend
    // on where the last one stopped.
    EXPECT_EQ(1, KnotenDetailpunkte.anzahl);
    EXPECT_EQ(0, SchnittDetailpunkte.anzahl);
    // After an own keyword the first number must be 0.
    File bad(Stream_Of("KNOTEN\n1\n20 1 3\n"));
    EXPECT_EQ(0, Read_Detailpunkte_Ex(bad.get(), nullptr, 1, nullptr, "KNOTEN", 0, nullptr));
}

TEST_F(DetailPoints, ControlPointsCarryTheirLineData)
{
    // A version comes first, then groups headed by kind and record count, ended by 0. The number
    // after TXB is the text length: TXB5 announces the five characters of Hallo. Dropped records
    // must still be consumed with their text and word lines, or the next record would be read from
    // the wrong place.
    ASSERT_EQ(1, Control("CONTROLPOINTS\n1\n"
                         "100 3\n"
                         "7 1 0 42 0.0 TXB5\n«Hallo»\n2 11 12\n"   // export point: kept
                         "9 0 0 0 0.0 TXB3\n«weg»\n1 1\n"          // no such member: dropped
                         "4 0 5 0 2.9 TXB0\n1 13\n"
                         "102 1\n20 0 0 0 0.0 TXB0\n1 1\n"          // other kind: dropped
                         "101 1\n10 0 0 0 0.0 TXB0\n1 14\n"         // the node with export
                         "0\n"));
    ASSERT_EQ(2, SchnittDetailpunkte.anzahl);
    const Detailpunkt* r = Get_Schnitt_Detailpunkt(2);
    EXPECT_EQ((std::vector<int32_t>{2, 11, 12}), Words(r, 0, 2));
    // Words 19 and up carry the line data: the kind, then member 7 and the numbers 1 and 42 from
    // its line.
    EXPECT_EQ((std::vector<int32_t>{100, 7, 1, 42}), Words(r, 19, 22));
    ASSERT_NE(nullptr, r->text);
    EXPECT_STREQ("Hallo", r->text);
    // Position 2.9 is nearest to s = 3, which is point 1. TXB0 has no text line, so the text
    // pointer stays null.
    const Detailpunkt* q = Get_Schnitt_Detailpunkt(1);
    EXPECT_EQ(2, q->worte[DETAILPUNKT_MARKEN]);
    float position;
    // The word holds the bit pattern of a float, so it is copied out bytewise; a conversion from
    // int would give another number.
    std::memcpy(&position, &q->worte[DETAILPUNKT_POSITION], sizeof position);
    EXPECT_FLOAT_EQ(2.9f, position);
    EXPECT_EQ(nullptr, q->text);
    // Node number 10 fits nodes 0 and 1. Only node 1 has an export number, so the record lands
    // there.
    EXPECT_EQ(14, Get_Knoten_Detailpunkt(1)->worte[1]);
    EXPECT_EQ(101, Get_Knoten_Detailpunkt(1)->worte[DETAILPUNKT_ART]);

    Free_Detailpunkte();
    EXPECT_EQ(0, SchnittDetailpunkte.anzahl);
    // With the list emptied, the lookup falls back to the default, which has no text. Pointers
    // fetched earlier, such as r, must not be used from here on.
    EXPECT_EQ(nullptr, Get_Schnitt_Detailpunkt(2)->text);
}

TEST_F(DetailPoints, ControlPointFaults)
{
    // A missing keyword is not a fault, and neither is a group with no records.
    EXPECT_EQ(1, Control("nothing\n"));
    EXPECT_EQ(0, Control("CONTROLPOINTS\n2\n0\n"));  // version
    EXPECT_EQ(1, Control("CONTROLPOINTS\n0\n100 0\n0\n"));
    // The second record breaks off after three numbers: the read fails but the first record stays.
    EXPECT_EQ(0, Control("CONTROLPOINTS\n0\n100 2\n7 1 0 0 0.0 TXB0\n1 3\n7 1 0\n"));
    EXPECT_EQ(1, SchnittDetailpunkte.anzahl);
    // The word count 0 comes after the text was already read; the record is then not kept.
    EXPECT_EQ(0, Control("CONTROLPOINTS\n0\n100 1\n7 1 0 0 0.0 TXB2\n«ab»\n0\n"));
    EXPECT_EQ(0, SchnittDetailpunkte.anzahl);
}
