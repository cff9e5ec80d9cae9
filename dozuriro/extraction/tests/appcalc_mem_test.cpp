// In-memory result exchange: records filled from the writer descriptors, views of a record.
#include <gtest/gtest.h>

#include <vector>

#include "dozuriro/extraction/appcalc_mem.h"

namespace {

// Three points with coordinates (i, 10 i); point 1 fails.
int Point(int index, XtrPunktSatz* point)
{
    // Returns before touching the record. The build goes on regardless: a failed point costs only
    // its own row, while a failed case row makes the whole build fail.
    if (index == 1) return 0;
    point->stab = 1;
    point->koordinaten[0] = index;
    point->koordinaten[1] = 10.0 * index;
    return 1;
}

// The second id is 100012, which a view splits into kind 1 and number 12. The others lie below
// XTR_ID_BASIS and have kind 0.
const int32_t kIds[3] = {7, 1 * XTR_ID_BASIS + 12, 50003};
int32_t Id(int k) { return kIds[k]; }
int32_t Kind(int k) { return 40 + k; }

// Case k, row r: {100 k + 10 r, 100 k + 10 r + 1}.
double g_row[2];
// Case whose rows fail; -1 lets them all succeed. SetUp resets it, so a test may leave it set.
int g_fail_case = -1;
const double* Row(int k, int r)
{
    if (k == g_fail_case) return nullptr;
    g_row[0] = 100.0 * k + 10.0 * r;
    g_row[1] = g_row[0] + 1.0;
    // One buffer serves all calls, so a caller must copy the values before it asks for the next
    // row. Case 1, row 2 gives {120, 121}.
    return g_row;
}

const XtrSystemSchreiber kPoints = {1, 3, 2, 0, Point, nullptr};
const XtrErgebnisSchreiber kCases = {3, 3, 2, Id, Kind, Row};

struct MemoryExchange : testing::Test {
    void SetUp() override { g_fail_case = -1; }
    // Frees whatever records a test has built, so the tests do not free them one by one.
    void TearDown() override { Free_Alle_Ergebnissaetze(); }
};

} // namespace

TEST_F(MemoryExchange, RecordFromDescriptors)
{
    Ergebnissatz* r = Build_Ergebnissatz(5, 6, &kPoints, &kCases);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(3, r->kollektive);
    EXPECT_EQ(3, r->zeilen);
    EXPECT_EQ(2, r->werteAnzahl);
    EXPECT_EQ(2, r->kollektivWerte);
    EXPECT_EQ(0, r->flagAnzahl);
    // Point 1 failed: its row keeps zeros.
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0, 2, 20}), std::vector<double>(r->werte, r->werte + 6));
    EXPECT_EQ((std::vector<int32_t>{7, 100012, 50003}),
              std::vector<int32_t>(r->kollektivNummern, r->kollektivNummern + 3));
    EXPECT_EQ((std::vector<int32_t>{40, 41, 42}),
              std::vector<int32_t>(r->kollektivA, r->kollektivA + 3));
    // The values of case k start k strides into the block and lie there row by row.
    const double* c2 = r->kollektivDaten + 2 * r->kollektivAbstand;
    EXPECT_EQ((std::vector<double>{200, 201, 210, 211, 220, 221}), std::vector<double>(c2, c2 + 6));

    // Only the points: the case values stay zero.
    Ergebnissatz* p = Build_Ergebnissatz_Punkte(5, 6, &kPoints, &kCases);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0.0, p->kollektivDaten[7]);
    // The case numbers are filled in even though the case values are not fetched.
    EXPECT_EQ(50003, p->kollektivNummern[2]);

    EXPECT_EQ(nullptr, Build_Ergebnissatz(5, 6, nullptr, &kCases));
    EXPECT_EQ(nullptr, Build_Ergebnissatz_Punkte(5, 6, &kPoints, nullptr));
    const int before = Count_Ergebnissaetze();
    // The failure comes after the record has been created, so the count shows whether it was given
    // back.
    g_fail_case = 1;
    EXPECT_EQ(nullptr, Build_Ergebnissatz(5, 6, &kPoints, &kCases));
    EXPECT_EQ(before, Count_Ergebnissaetze());  // the failed record is freed
}

TEST_F(MemoryExchange, PutCaseChecksIndexesAndKeepsWithinTheDescriptor)
{
    // Four rows, three values and two collectives: larger than the descriptor's 3 x 2, so the copy
    // has to step by the record's row width.
    Ergebnissatz* r = Create_Ergebnissatz(0, 0, 4, 0, 0, 3, 2);
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(1, Put_Ergebnissatz_Fall(r, 1, 99, 2, &kCases, 2));
    EXPECT_EQ(99, r->kollektivNummern[1]);
    EXPECT_EQ(2, r->kollektivA[1]);
    // The descriptor delivers 3 rows of 2 values: the third column and fourth row stay zero.
    const double* c1 = r->kollektivDaten + r->kollektivAbstand;
    EXPECT_EQ((std::vector<double>{200, 201, 0, 210, 211, 0, 220, 221, 0, 0, 0, 0}),
              std::vector<double>(c1, c1 + 12));
    EXPECT_EQ(0.0, r->kollektivDaten[0]);

    // The refusals cover a null record or descriptor, a collective outside 0 to 1 and a case
    // outside 0 to 2.
    struct Case {
        Ergebnissatz* record;
        int collective;
        const XtrErgebnisSchreiber* desc;
        int index;
    } refused[] = {{nullptr, 0, &kCases, 0}, {r, 0, nullptr, 0}, {r, 2, &kCases, 0},
                   {r, -1, &kCases, 0},      {r, 0, &kCases, 3}, {r, 0, &kCases, -1}};
    for (const Case& c : refused)
        EXPECT_EQ(0, Put_Ergebnissatz_Fall(c.record, c.collective, 5, 5, c.desc, c.index));
    // Collective 0 still has the number from its creation, not the 5 of the refused calls.
    EXPECT_EQ(1, r->kollektivNummern[0]);
    g_fail_case = 0;
    EXPECT_EQ(0, Put_Ergebnissatz_Fall(r, 0, 5, 5, &kCases, 0));
}

TEST_F(MemoryExchange, ViewReadsThroughTheUsualWindow)
{
    Ergebnissatz* r = Build_Ergebnissatz(0, 0, &kPoints, &kCases);
    ASSERT_NE(nullptr, r);
    XtrErgebnisDatei view;
    ASSERT_EQ(1, Open_Ergebnissatz_Ansicht(r, &view));
    EXPECT_EQ(3, view.faelle);
    EXPECT_EQ(3, view.zeilen);
    EXPECT_EQ(2, view.werte);
    // Here the stored 100012 is already split into number 12 and, below, kind 1.
    EXPECT_EQ((std::vector<int32_t>{7, 12, 50003}),
              std::vector<int32_t>(view.fallNummern, view.fallNummern + 3));
    EXPECT_EQ((std::vector<int32_t>{0, 1, 0}),
              std::vector<int32_t>(view.fallArten, view.fallArten + 3));

    // Two moves in a row: the second starts from the unshifted buffer.
    ASSERT_EQ(1, Set_Ergebnissatz_Fenster(2, 2, 1, &view));
    // The window starts at row 1 and spans two rows. Were the offsets of both calls added up, it
    // would start at row 3, past the data.
    ASSERT_EQ(1, Set_Ergebnissatz_Fenster(2, 1, 2, &view));
    ErgebnisMatrix m = {};
    ASSERT_EQ(1, Get_Lastfall_Ergebnis(12, 2, &view, 2, 2, &m));
    // Window row 0 is record row 1, so case 1 gives 100 + 10 = 110; the last of the four values is
    // row 2, column 1, which is 121.
    EXPECT_EQ(110.0, m.werte[0]);
    EXPECT_EQ(121.0, m.werte[3]);
    ASSERT_EQ(1, Get_Lastfall_Ergebnis_Punkt(50003, 3, 1, &view, 1, 2, &m));
    // Window row 1 is record row 2: 200 + 20 for case 2.
    EXPECT_EQ(220.0, m.werte[0]);

    // Refused windows leave an empty one; a reset brings the buffer back to the first row.
    for (auto w : {std::vector<int>{3, 0, 1}, {2, 2, 2}, {2, -1, 1}, {-1, 0, 1}, {2, 0, -1}}) {
        // With three rows, {2, 2, 2} fails because rows 2 and 3 would be needed; the others have a
        // case beyond the last or a negative argument.
        EXPECT_EQ(0, Set_Ergebnissatz_Fenster(w[0], w[1], w[2], &view));
        EXPECT_EQ(0, view.fensterZeilen);
        EXPECT_EQ(r->kollektivDaten, view.fenster);
    }
    ASSERT_EQ(1, Set_Ergebnissatz_Fenster(1, 2, 1, &view));
    Reset_Ergebnissatz_Fenster(&view);
    EXPECT_EQ(r->kollektivDaten, view.fenster);
    EXPECT_EQ(0, view.fensterFaelle);

    // Closing clears the view's own pointers and counts; the record behind it must remain usable.
    Close_Ergebnissatz_Ansicht(&view);
    EXPECT_EQ(nullptr, view.fenster);
    EXPECT_EQ(nullptr, view.fallNummern);
    EXPECT_EQ(0, view.faelle);
    EXPECT_EQ(1, Count_Ergebnissaetze());  // the record stays with its owner
    EXPECT_EQ(110.0, r->kollektivDaten[r->kollektivAbstand + 2]);

    // A null record gives an empty view.
    ASSERT_EQ(1, Open_Ergebnissatz_Ansicht(nullptr, &view));
    EXPECT_EQ(0, view.faelle);
    EXPECT_EQ(nullptr, view.fenster);
    // An empty window on an empty view is accepted, not refused.
    EXPECT_EQ(1, Set_Ergebnissatz_Fenster(0, 0, 0, &view));
    Close_Ergebnissatz_Ansicht(&view);
}
