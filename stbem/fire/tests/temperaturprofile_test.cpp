// Store of temperature fields: matching tolerances, the wrap at 100 fields, the text stream
// round trip, the question before writing, and damaged streams.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "juvlib/juv_heap.h"
#include "stbnch/proofs/brand.h"
#include "juvlib/juv_heap_test.h"
#include "stbem/fire/temperaturprofile.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// The store is shared by the whole process, so each test starts and ends with an empty one.
// Records built by a test belong to the fixture, which frees their points at the end.
class Temperaturprofile : public ::testing::Test {
protected:
    void SetUp() override { Clear_Temperaturprofile(); }
    void TearDown() override
    {
        for (BrandRecord& r : records) Free_Brand_Record(&r);
        Clear_Temperaturprofile();
    }
    // A 30 × 60 rectangle with a field of n points whose temperatures start at t0.
    BrandRecord& Record(int n, double t0)
    {
        // The returned reference points into the vector. It stays valid while later records are
        // added only because the constructor reserves room for 200; growth beyond that would move
        // the records.
        records.emplace_back();
        BrandRecord& r = records.back();
        // Everything not set below is zero. Two untouched records therefore have the same match
        // data, and a test changes just the input it is about.
        r = BrandRecord{};
        r.sectionKind = 0;
        r.exposure = 0x0B;
        r.duration = 90;
        r.zoneCount = 5;
        r.dimension1 = 30;
        r.dimension2 = 60;
        r.density = 2300;
        r.convection = 25;
        r.emissivity = 0.7;
        r.moisture = 1.5;
        r.reserved = 1;
        r.conductivityFactor = 0.5;
        r.field.status = 1;
        r.field.pointCount = n;
        r.field.dy = 2.5;
        r.field.dz = 1.25;
        r.field.timeStep = 0.75;
        r.field.orientation = 90;
        // Taken from the library heap, which the block counts in the tests below observe.
        r.field.points = static_cast<TemperaturPunkt*>(JUV_CALLOC(n, sizeof(TemperaturPunkt)));
        for (int i = 0; i < n; ++i) {
            TemperaturPunkt& p = r.field.points[i];
            p.number = i + 1;
            p.flags = i == 0 ? 0x19 : 0;
            p.state = 1;
            p.y = 2.5 * i;
            p.z = 0;
            // Steps of 1/8 are exact in binary and need three decimals at most, so values survive
            // the six-decimal text without rounding and can be compared exactly.
            p.temperature = t0 + 0.125 * i;
            // The points form a single row: left and right are indices of the adjoining points, -1
            // at the ends, and there is nothing above or below.
            p.left = i - 1;
            p.right = i + 1 < n ? i + 1 : -1;
            p.up = p.down = -1;
        }
        return r;
    }
    std::string Text(FILE* f)
    {
        // Rewinding before and after lets a test look at the text and then hand the same stream to
        // a read function, which starts at the count line.
        std::rewind(f);
        std::string s;
        int c;
        while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
        std::rewind(f);
        return s;
    }
    std::vector<BrandRecord> records = std::vector<BrandRecord>();

    // Must be at least the number of records one test creates, or references returned earlier
    // would dangle.
    Temperaturprofile() { records.reserve(200); }
};

// One stored field, approached first by a record with small deviations and then by records that
// each differ in a single input.
TEST_F(Temperaturprofile, MatchWithinTheTolerances)
{
    ASSERT_EQ(1, Store_Temperaturprofil(&Record(3, 100)));
    EXPECT_EQ(1, Get_Temperaturprofil_Anzahl());

    // Has a single point of its own at 0 °C, so the three points and the 100.25 below can only
    // come from the store.
    BrandRecord& near = Record(1, 0);
    near.dimension1 += 0.05;    // below 0.1 cm
    near.density += 0.0005;     // below 0.001
    // -1 is a wildcard in the search; on a match it is replaced by the status of the stored field,
    // here 1.
    near.field.status = -1;     // any stored status
    near.method = 1;            // not part of the match
    near.isothermTemperature = 500;
    EXPECT_EQ(1, Find_Temperaturprofil(&near));
    // An assertion that ends the test, since points[2] is read below.
    ASSERT_EQ(3, near.field.pointCount);
    EXPECT_EQ(1, near.field.status);
    EXPECT_DOUBLE_EQ(100.25, near.field.points[2].temperature);
    EXPECT_DOUBLE_EQ(1.25, near.field.dz);
    EXPECT_DOUBLE_EQ(0.75, near.field.timeStep);
    EXPECT_EQ(90, near.field.orientation);

    struct Fall {
        const char* what;
        void (*change)(BrandRecord&);
    } faelle[] = {
        {"width 0.1", [](BrandRecord& r) { r.dimension1 += 0.1; }},
        {"density 0.001", [](BrandRecord& r) { r.density += 0.001; }},
        {"duration", [](BrandRecord& r) { r.duration = 60; }},
        {"strength class", [](BrandRecord& r) { r.strengthClass = 1; }},
        {"status", [](BrandRecord& r) { r.field.status = 2; }},
        {"conductivity factor", [](BrandRecord& r) { r.conductivityFactor = 0.6; }},
    };
    // Each case takes a fresh record, so deviations do not add up.
    for (const Fall& f : faelle) {
        BrandRecord& r = Record(1, 0);
        f.change(r);
        EXPECT_EQ(0, Find_Temperaturprofil(&r)) << f.what;
        // A miss leaves the record's own field as it was.
        EXPECT_EQ(1, r.field.pointCount) << f.what;
    }
}

// The return value tells the caller whether a field was loaded (0) or not (1). The first call
// stores, the second loads, and the third finds nothing and has nothing to store.
TEST_F(Temperaturprofile, FindOrStoreReusesTheStoredField)
{
    BrandRecord& first = Record(4, 300);
    EXPECT_EQ(1, Find_Or_Store_Temperaturprofil(&first));
    EXPECT_EQ(1, Get_Temperaturprofil_Anzahl());
    BrandRecord& second = Record(1, 0);
    // The points must be freed before the assignment overwrites the pointer, or the block would be
    // lost.
    Free_Brand_Record(&second);
    second = records[0];
    // The assignment copied the pointer of the first record. Without this reset both records would
    // own the same points and the fixture would free them twice.
    second.field.points = nullptr;
    second.field.pointCount = 0;
    second.field.status = -1;
    EXPECT_EQ(0, Find_Or_Store_Temperaturprofil(&second));
    ASSERT_EQ(4, second.field.pointCount);
    // Fourth point of the first field: 300 + 3 · 0.125.
    EXPECT_DOUBLE_EQ(300.375, second.field.points[3].temperature);
    EXPECT_EQ(1, Get_Temperaturprofil_Anzahl());
    // No points and no match: nothing stored.
    BrandRecord& empty = Record(1, 0);
    // A different duration keeps this record from matching the stored 90-minute field.
    empty.duration = 30;
    JUV_FREE(empty.field.points);
    // Cleared so that the fixture does not free the block a second time.
    empty.field.points = nullptr;
    empty.field.pointCount = 0;
    EXPECT_EQ(1, Find_Or_Store_Temperaturprofil(&empty));
    EXPECT_EQ(0, Store_Temperaturprofil(&empty));
    EXPECT_EQ(1, Get_Temperaturprofil_Anzahl());
}

TEST_F(Temperaturprofile, TheHundredAndFirstFieldEmptiesTheStore)
{
    // Taken before the record is built; its point array therefore counts as one extra block at the
    // end.
    const int32_t blocks = JUVHeap_Test_Count();
    BrandRecord& r = Record(2, 20);
    for (int i = 0; i < 100; ++i) {
        // A distinct duration for each slot lets a later search tell which entry it reached. One
        // record can serve for all 100, because the store keeps its own copy of the points.
        r.duration = i + 1;
        ASSERT_EQ(1, Store_Temperaturprofil(&r));
    }
    EXPECT_EQ(100, Get_Temperaturprofil_Anzahl());
    EXPECT_EQ(1, Get_Temperaturprofil_Status());
    // No free slot is left for this one, so the store starts again with it as the single entry.
    r.duration = 500;
    ASSERT_EQ(1, Store_Temperaturprofil(&r));
    EXPECT_EQ(1, Get_Temperaturprofil_Anzahl());
    r.duration = 50;  // was in slot 49, no longer reachable
    EXPECT_EQ(0, Find_Temperaturprofil(&r));
    r.duration = 500;
    EXPECT_EQ(1, Find_Temperaturprofil(&r));
    // Clearing frees every slot, also those behind the count.
    Clear_Temperaturprofile();
    EXPECT_EQ(0, Get_Temperaturprofil_Anzahl());
    EXPECT_EQ(-1, Get_Temperaturprofil_Status());
    // Everything the 101 store calls allocated is gone.
    EXPECT_EQ(blocks + 1, JUVHeap_Test_Count());  // the record's own points
}

// -1 has two meanings here: an empty store and stored fields that differ. Only the count tells
// them apart.
TEST_F(Temperaturprofile, StatusSharedByAllFields)
{
    EXPECT_EQ(-1, Get_Temperaturprofil_Status());
    BrandRecord& a = Record(2, 20);
    Store_Temperaturprofil(&a);
    a.duration = 30;
    Store_Temperaturprofil(&a);
    EXPECT_EQ(1, Get_Temperaturprofil_Status());
    a.duration = 60;
    // The third entry has status 2 against 1 and 1. The earlier entries keep their 1 although the
    // same record is changed, as they are copies.
    a.field.status = 2;
    Store_Temperaturprofil(&a);
    EXPECT_EQ(-1, Get_Temperaturprofil_Status());
}

TEST_F(Temperaturprofile, EmptyStoreWritesItsCountAndReturnsZero)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(nullptr, f);
    // 0 is returned although the count line was written: it means no entry followed.
    EXPECT_EQ(0, Write_Temperaturprofile(f));
    EXPECT_EQ(" 0\n", Text(f));
    // Reads back the line just written, since Text left the stream at its start.
    EXPECT_EQ(1, Read_Temperaturprofile(f));  // a count of 0 reads as success
    EXPECT_EQ(1, Write_Temperaturprofile(nullptr));
    EXPECT_EQ(1, Read_Temperaturprofile(nullptr));
    std::fclose(f);
}

// Pins the text format, on which files from earlier runs depend. The exposure 0x0B appears as 11
// and the flags 0x19 as 25. The field line holds status, point count, orientation, the two grid
// steps and the time step; a point line starts with number, flags and state and ends with the
// neighbour indices.
TEST_F(Temperaturprofile, EntryText)
{
    Store_Temperaturprofil(&Record(2, 846.5));
    FILE* f = std::tmpfile();
    ASSERT_EQ(1, Write_Temperaturprofile(f));
    EXPECT_EQ(" 1\n"
              "#TEMP_0\n"
              " 0 30.000000 60.000000 5 11 1.500000 90 2300.000000 25.000000 0.700000 0 0 0 0 0\n"
              " 0 0.500000 1 0.000000 0.000000\n"
              " 1 2 90 2.500000 1.250000 0.750000\n"
              " 1 25 1 0.000000 0.000000 846.500000 -1 1 -1 -1\n"
              " 2 0 1 2.500000 0.000000 846.625000 0 -1 -1 -1\n",
              Text(f));
    std::fclose(f);
}

// The two entries differ in inputs and in point count (3 and 5), so a mix-up between them would
// show.
TEST_F(Temperaturprofile, RoundTripGivesTheSameStore)
{
    BrandRecord& a = Record(3, 20);
    Store_Temperaturprofil(&a);
    BrandRecord& b = Record(5, 400);
    b.sectionKind = 2;
    b.flangeWidth = 80;
    b.flangeThickness = 12.5;
    b.strengthClass = 2;
    b.conductivityMode = 1;
    Store_Temperaturprofil(&b);
    FILE* f = std::tmpfile();
    ASSERT_EQ(1, Write_Temperaturprofile(f));
    const std::string written = Text(f);
    // Empties the store, so that the entries found below come from the stream and not from memory.
    Clear_Temperaturprofile();
    ASSERT_EQ(1, Read_Temperaturprofile(f));
    EXPECT_EQ(2, Get_Temperaturprofil_Anzahl());
    // Each entry is found again with its field.
    BrandRecord& pa = Record(1, 0);
    EXPECT_EQ(1, Find_Temperaturprofil(&pa));
    EXPECT_EQ(3, pa.field.pointCount);
    BrandRecord& pb = Record(1, 0);
    // Repeats the five inputs set on b; leaving one out would make the search miss.
    pb.sectionKind = 2;
    pb.flangeWidth = 80;
    pb.flangeThickness = 12.5;
    pb.strengthClass = 2;
    pb.conductivityMode = 1;
    ASSERT_EQ(1, Find_Temperaturprofil(&pb));
    ASSERT_EQ(5, pb.field.pointCount);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(b.field.points[i].temperature, pb.field.points[i].temperature);
        EXPECT_EQ(b.field.points[i].right, pb.field.points[i].right);
        EXPECT_EQ(b.field.points[i].flags, pb.field.points[i].flags);
    }
    // Writing again gives the same text; reading it once more stores nothing twice.
    FILE* g = std::tmpfile();
    Write_Temperaturprofile(g);
    // Equal text shows that no value was lost and that the order of the entries was kept.
    EXPECT_EQ(written, Text(g));
    EXPECT_EQ(1, Read_Temperaturprofile(g));
    // While reading, each entry is first searched for in the store; both match, so the count stays
    // at 2.
    EXPECT_EQ(2, Get_Temperaturprofil_Anzahl());
    std::fclose(f);
    std::fclose(g);
}

// Six entries are enough to bring up the question, while the tests with one or two entries write
// without it. The answer decides whether the stream gets the fields or only an empty count.
TEST_F(Temperaturprofile, WritingMoreThanFiveAsksFirst)
{
    BrandRecord& r = Record(2, 20);
    for (int i = 0; i < 6; ++i) {
        r.duration = 10 * (i + 1);
        Store_Temperaturprofil(&r);
    }
    FILE* f = std::tmpfile();
    // The answer has to be queued before the call, because the question is asked inside it.
    ZW_Push_Event("answer yes");
    // Yes empties the store before the count is written, so the stream holds 0 and the result is
    // that of an empty store.
    EXPECT_EQ(0, Write_Temperaturprofile(f));
    EXPECT_EQ(" 0\n", Text(f));
    EXPECT_EQ((std::vector<std::string>{
                  "Es befinden sich 6 Temperaturprofile im Programmspeicher.",
                  "Sollen alle gespeicherten Temperaturprofile gel\x94scht werden?"}),
              ZW_Message_Lines());
    std::fclose(f);

    // The store was emptied above, so the six fields are entered again for the second answer.
    for (int i = 0; i < 6; ++i) {
        r.duration = 10 * (i + 1);
        Store_Temperaturprofil(&r);
    }
    f = std::tmpfile();
    ZW_Push_Event("answer no");
    EXPECT_EQ(1, Write_Temperaturprofile(f));
    // No keeps the fields in memory as well as writing them.
    EXPECT_EQ(6, Get_Temperaturprofil_Anzahl());
    std::fclose(f);
}

// A stream of one entry with the given point lines (field header for n points).
FILE* Stream(const std::string& text)
{
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

// Count line, entry token and both input lines, with the same inputs as Record. A case appends the
// field line (status, point count, orientation, steps) and its point lines.
const char kKopf[] =
    " 1\n#TEMP_0\n 0 30 60 5 11 1.5 90 2300 25 0.7 0 0 0 0 0\n 0 0.5 1 0 0\n";

// Each text breaks one rule of the format. A refused entry must leave no trace: result 0, nothing
// stored and no block kept, even when the damage lies after points were already allocated. With
// two points, for example, the valid neighbour indices are -1, 0 and 1, so the 2 in the second
// point line is refused.
TEST_F(Temperaturprofile, DamagedStreamsAreRefused)
{
    // Taken before the loop, so memory kept from any case would also show in the cases after it.
    const int32_t blocks = JUVHeap_Test_Count();
    struct Fall {
        const char* what;
        std::string text;
    } faelle[] = {
        {"count too large", " 5000\n#TEMP_0\n"},
        {"negative count", " -3\n"},
        {"no count", "#TEMP_0\n"},
        {"neighbour beyond the points",
         std::string(kKopf) + " 1 2 2 0 0 0\n 1 0 1 0 0 20 -1 1 -1 -1\n 2 0 1 1 0 20 0 2 -1 -1\n"},
        {"neighbour below -1",
         std::string(kKopf) + " 1 1 0 0 0 0\n 1 0 1 0 0 20 -2 -1 -1 -1\n"},
        {"point count above the largest grid", std::string(kKopf) + " 1 2000000 0 1 1 1\n"},
        {"short point line", std::string(kKopf) + " 1 2 0 1 1 1\n 1 0 1 0 0 20 -1 1 -1 -1\n 2 0\n"},
        {"short header", std::string(kKopf) + " 1 2 0\n"},
        {"short entry", " 1\n#TEMP_0\n 0 30 60 5\n"},
        // NaN or infinite values: matched to no section, they would heat nothing right.
        {"temperature NaN", std::string(kKopf) + " 1 1 0 2.5 2.5 1\n 1 25 1 0 0 nan -1 -1 -1 -1\n"},
        {"temperature inf", std::string(kKopf) + " 1 1 0 2.5 2.5 1\n 1 25 1 0 0 inf -1 -1 -1 -1\n"},
        {"point y -inf", std::string(kKopf) + " 1 1 0 2.5 2.5 1\n 1 25 1 -inf 0 20 -1 -1 -1 -1\n"},
        {"grid step NaN", std::string(kKopf) + " 1 1 0 nan 2.5 1\n 1 25 1 0 0 20 -1 -1 -1 -1\n"},
        {"time step inf", std::string(kKopf) + " 1 0 0 2.5 2.5 inf\n"},
        {"dimension inf", " 1\n#TEMP_0\n 0 inf 60 5 11 1.5 90 2300 25 0.7 0 0 0 0 0\n 0 0.5 1 0 0\n 1 0 0 1 1 1\n"},
        {"density NaN", " 1\n#TEMP_0\n 0 30 60 5 11 1.5 90 nan 25 0.7 0 0 0 0 0\n 0 0.5 1 0 0\n 1 0 0 1 1 1\n"},
        {"flange width NaN", " 1\n#TEMP_0\n 0 30 60 5 11 1.5 90 2300 25 0.7 0 0 0 0 0\n 0 0.5 1 nan 0\n 1 0 0 1 1 1\n"},
    };
    for (const Fall& c : faelle) {
        FILE* f = Stream(c.text);
        EXPECT_EQ(0, Read_Temperaturprofile(f)) << c.what;
        EXPECT_EQ(0, Get_Temperaturprofil_Anzahl()) << c.what;
        EXPECT_EQ(blocks, JUVHeap_Test_Count()) << c.what;
        std::fclose(f);
    }
    // An over-long token is read in bounded pieces; each piece counts as one entry.
    FILE* f = Stream(" 2\n#" + std::string(300, 'X') + "\n");
    // The count of 2 is used up by pieces of the 301-character token, so reading ends without an
    // entry.
    EXPECT_EQ(0, Read_Temperaturprofile(f));
    EXPECT_EQ(0, Get_Temperaturprofil_Anzahl());
    std::fclose(f);
    // A well-formed entry after a skipped token is stored.
    f = Stream(" 2\nrest\n" + std::string(kKopf).substr(3) + " 1 1 0 2.5 2.5 1\n"
               " 1 25 1 0 0 846.5 -1 -1 -1 -1\n");
    // The count is 2 because the token "rest" uses up the first turn; with 1 the entry behind it
    // would not be reached. The substr(3) drops the header's own count line.
    EXPECT_EQ(1, Read_Temperaturprofile(f));
    EXPECT_EQ(1, Get_Temperaturprofil_Anzahl());
    std::fclose(f);
}

// Lack of memory is not treated as a damaged stream: reading reports 1 and leaves a field without
// points. The point lines are still consumed, so whatever follows is read from the right place.
TEST_F(Temperaturprofile, FieldWithoutMemoryIsReadWithoutPoints)
{
    FILE* f = Stream(" 1 2 0 1 1 1\n 1 0 1 0 0 20 -1 1 -1 -1\n 2 0 1 1 0 20 0 -1 -1 -1\n 7\n");
    Temperaturfeld field{};
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(1, Read_Temperaturfeld(f, &field));
    // Withdraws the failure request, so that no later allocation is affected.
    JUVHeap_Test_Fail_Next_Allocations(0);
    EXPECT_EQ(0, field.pointCount);
    EXPECT_EQ(nullptr, field.points);
    // 7 stands directly behind the second point line; any other value would mean that the reader
    // stopped early or went too far.
    int next = 0;
    EXPECT_EQ(1, std::fscanf(f, "%d", &next));  // the point lines were read past
    EXPECT_EQ(7, next);
    std::fclose(f);
}

// Copies six points over an array of two, then into a field that was cleared. Had the array not
// grown, points[5] would lie outside it.
TEST_F(Temperaturprofile, CopyGrowsTheDestination)
{
    BrandRecord& big = Record(6, 500);
    Temperaturfeld small{};
    small.pointCount = 2;
    small.points = static_cast<TemperaturPunkt*>(JUV_CALLOC(2, sizeof(TemperaturPunkt)));
    ASSERT_EQ(1, Copy_Temperaturfeld(&small, &big.field));
    EXPECT_EQ(6, small.pointCount);
    EXPECT_DOUBLE_EQ(500.625, small.points[5].temperature);
    // Releases the points and leaves the field usable as a destination again.
    Clear_Temperaturfeld(&small);
    EXPECT_EQ(0, Copy_Temperaturfeld(nullptr, &big.field));
    EXPECT_EQ(0, Copy_Temperaturfeld(&small, nullptr));
    // Into an empty field.
    ASSERT_EQ(1, Copy_Temperaturfeld(&small, &big.field));
    EXPECT_EQ(6, small.pointCount);
    EXPECT_EQ(90, small.orientation);
    EXPECT_DOUBLE_EQ(2.5, small.dy);
    Clear_Temperaturfeld(&small);
}

}  // namespace

namespace {

// Runs the real fire design twice with equal inputs. The first run computes and stores its field,
// the second takes it from the store, and both must arrive at the same temperature.
TEST_F(Temperaturprofile, FireDesignStoresAndReusesItsFieldThroughTheRegistration)
{
    Register_Temperaturprofilspeicher();
    auto Bemessung = [](BrandRecord* r) {
        // Drops the points from Record, and the status -1 then accepts a stored field of any
        // status. The inputs that follow are the same for both records.
        Free_Brand_Record(r);
        r->field.status = -1;
        r->dimension1 = 20;
        r->dimension2 = 20;
        r->exposure = 0x0F;
        r->zoneCount = 3;
        r->duration = 30;
        r->density = 2300;
        r->convection = 25;
        r->emissivity = 0.7;
        r->moisture = 1.5;
        r->governingMode = 1;
        return Calc_Brandbemessung(r);
    };
    BrandRecord& a = Record(1, 0);
    BrandRecord& b = Record(1, 0);
    ASSERT_EQ(1, Bemessung(&a));
    EXPECT_EQ(1, Get_Temperaturprofil_Anzahl());
    ASSERT_EQ(1, Bemessung(&b));
    EXPECT_EQ(1, Get_Temperaturprofil_Anzahl());
    // The message set-up belongs to a computation, so a single call shows that the second design
    // did not compute its field again.
    EXPECT_EQ(1, ZW_Count_Calls("Init_Message"));  // one computation
    ASSERT_EQ(a.field.pointCount, b.field.pointCount);
    EXPECT_DOUBLE_EQ(a.temperatureM, b.temperatureM);
    // The hooks are global and would outlive the test; clearing them detaches the store from later
    // fire designs.
    BrandProfilspeicher = {nullptr, nullptr};
}

}  // namespace
