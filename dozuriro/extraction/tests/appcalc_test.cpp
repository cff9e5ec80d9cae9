// Exchange files: byte layouts of the writers, refusals, the incremental result file and the
// collective walks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_results.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Expected file content, built word by word (little-endian).
struct Bytes {
    std::string s;
    Bytes& I(int32_t v)
    {
        // Shifting puts the low byte first on any host. The cast to unsigned gives negative values
        // a defined pattern: -1 becomes four bytes of ff.
        for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff);
        return *this;
    }
    Bytes& F(float v)
    {
        uint32_t b;
        // Copies the bit pattern; a cast would convert the number instead.
        std::memcpy(&b, &v, 4);
        return I(static_cast<int32_t>(b));
    }
    Bytes& D(double v)
    {
        uint64_t b;
        std::memcpy(&b, &v, 8);
        // The low word goes first, which together with I() gives the eight bytes of a
        // little-endian double.
        I(static_cast<int32_t>(b & 0xffffffffu));
        return I(static_cast<int32_t>(b >> 32));
    }
    Bytes& Raw(const std::string& t)
    {
        s += t;
        return *this;
    }
};

int32_t Word(const std::string& s, size_t offset)
{
    uint32_t v = 0;
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into the higher
    // bytes. The caller must make sure that four bytes follow the offset.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[offset + i])) << (8 * i);
    return static_cast<int32_t>(v);
}

struct Exchange : testing::Test {
    TempDir dir;
    // The prefix is put directly in front of each name, so "sys2.xtr" becomes B001sys2.xtr in the
    // test directory.
    void SetUp() override { Set_File_Prefix((dir.path + "/B001").c_str()); }
    std::string File_Of(const char* name) { return dir.Read((std::string("B001") + name).c_str()); }
    bool Exists(const char* name)
    {
        return std::filesystem::exists(dir.path + "/B001" + name);
    }
};

// The member's system: one point on member 1 (marked), at s = 0, with detail number 1.
int Member_Point(int, XtrPunktSatz* p)
{
    // The sign carries the mark: the reader keeps -1 as the signed number and derives member
    // number 1 from it.
    p->stab = -1;
    p->koordinaten[0] = 0.0;
    return 1;
}
int Member_Detail(int, XtrZuordnung* pair)
{
    *pair = {0, 1};
    return 1;
}

int Two_Points(int i, XtrPunktSatz* p)
{
    p->stab = i == 0 ? 4 : -4;
    p->koordinaten[0] = i == 0 ? 0.1 : 2.5;  // 0.1 goes to the nearest float32
    return 1;
}
int Failing_Point(int i, XtrPunktSatz* p)
{
    p->stab = 1;
    // The record is filled in both cases, but only point 0 is reported as good. The writer must
    // stop before point 1.
    return i == 0;
}
int Blocks(int i, XtrBytes* b)
{
    // Static, because the writer uses the pointer after this function has returned.
    static const char bytes[] = "abc";
    *b = i == 0 ? XtrBytes{3, bytes} : XtrBytes{0, nullptr};
    return 1;
}
int Detail_Of_1(int, XtrZuordnung* pair)
{
    *pair = {1, 7};
    return 1;
}
int Export_Of_0(int, XtrZuordnung* pair)
{
    *pair = {0, 12};  // the writer marks it as an export number
    return 1;
}

// Load-case results: id 100000 k + k + 1, value 10 k + column in the columns 6 to 11.
double g_row[16];
int32_t Case_Id(int k)
{
    // For k = 2 this is 200003: kind 2, number 3.
    return k * XTR_ID_BASIS + k + 1;
}
const double* Case_Row(int k, int)
{
    for (int v = 0; v < 16; ++v) g_row[v] = v >= 6 && v <= 11 ? 10.0 * k + v : 0.0;
    return g_row;
}
const double* No_Row(int, int)
{
    return nullptr;
}

} // namespace

TEST_F(Exchange, MemberSystemFileIs36BytesAndReadsBack)
{
    XtrSystemSchreiber desc = {1, 1, 1, 1, Member_Point, Member_Detail};
    ASSERT_EQ(1, Write_Xtr_System("sys2.xtr", &desc));
    const std::string file = File_Of("sys2.xtr");
    EXPECT_EQ(36u, file.size());
    // Nine words of four bytes: four for the header, two for the point, one for the number of
    // assignments and two for the pair.
    EXPECT_EQ(Bytes().I(1).I(1).I(0).I(0).I(-1).F(0.0f).I(1).I(0).I(1).s, file);

    FILE* fp = Open_Prefixed_File("sys2.xtr", "rb");
    ASSERT_NE(nullptr, fp);
    // The file holds no coordinate count, so the reader has to be told how many floats belong to a
    // point.
    XtrVorgaben.KoordinatenJePunkt = 1;
    EXPECT_EQ(1, Read_Xtr_System(fp));
    std::fclose(fp);
    EXPECT_EQ(1, XtrPunkte.punktAnzahl);
    EXPECT_EQ(-1, XtrPunkte.stabSigned[0]);
    EXPECT_EQ(0, XtrPunkte.punkte.stabIndex[0]);
    EXPECT_EQ(1, XtrPunkte.stabAnzahl);
    EXPECT_EQ(1, XtrPunkte.stabNummern[0]);
    EXPECT_EQ(1, XtrPunkte.punkte.detailNr[0]);
    EXPECT_EQ(0, XtrPunkte.punkte.detailPos[0]);
    EXPECT_EQ(1, XtrPunkte.schnittDetailAnzahl);
    // The reader fills the global XtrPunkte, which is released here so that nothing carries over
    // into the next test.
    Free_Xtr_System();
}

TEST_F(Exchange, SystemWithoutPointsHasHeaderAndAssignmentCountOnly)
{
    // With both counts at zero the callbacks may be null. The coordinate count is accepted but
    // leaves no trace in the five words.
    XtrSystemSchreiber desc = {3, 0, 1, 0, nullptr, nullptr};
    ASSERT_EQ(1, Write_Xtr_System("sys2.xtr", &desc));
    EXPECT_EQ(Bytes().I(3).I(0).I(0).I(0).I(0).s, File_Of("sys2.xtr"));
}

TEST_F(Exchange, SystemWriterRefusesWhatTheReaderWouldMisread)
{
    struct Case {
        const char* what;
        XtrSystemSchreiber desc;
    } cases[] = {
        {"member count taken for the flag word", {XTR_FLAG_BIT, 1, 1, 0, Member_Point, nullptr}},
        {"negative member count", {-1, 1, 1, 0, Member_Point, nullptr}},
        {"negative point count", {1, -1, 1, 0, Member_Point, nullptr}},
        {"too many coordinates", {1, 1, XTR_MAX_KOORDINATEN + 1, 0, Member_Point, nullptr}},
        {"points without callback", {1, 1, 1, 0, nullptr, nullptr}},
        {"assignments without callback", {1, 1, 1, 1, Member_Point, nullptr}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, Write_Xtr_System("sys2.xtr", &c.desc)) << c.what;
        // The descriptor is checked before the file is opened, so a refusal does not even leave an
        // empty one.
        EXPECT_FALSE(Exists("sys2.xtr")) << c.what;
    }
    XtrSystemSchreiber ok = {1, 1, 1, 1, Member_Point, Member_Detail};
    EXPECT_EQ(0, Write_Xtr_System(nullptr, &ok));
    EXPECT_EQ(0, Write_Xtr_System("sys2.xtr", nullptr));
}

TEST_F(Exchange, FailingCallbackLeavesThePartialFile)
{
    XtrSystemSchreiber desc = {1, 2, 1, 0, Failing_Point, nullptr};
    EXPECT_EQ(0, Write_Xtr_System("sys2.xtr", &desc));
    // Header and first point are already on disk when the second point fails. The file announces
    // two points but holds one, so a caller must heed the return value.
    EXPECT_EQ(Bytes().I(1).I(2).I(0).I(0).I(1).F(0.0f).s, File_Of("sys2.xtr"));
}

// The extended form adds a byte block after each point and export pairs after the detail pairs.
// The flag bit in the first word tells the reader which form it has.
TEST_F(Exchange, ExtendedSystemCarriesBlocksDetailsAndExports)
{
    XtrSystemSchreiberEx desc = {1, 1, 2, 1, 1, 1, Two_Points, Blocks, Detail_Of_1, Export_Of_0};
    ASSERT_EQ(1, Write_Xtr_System_Ex("sys2.xtr", &desc));
    // A block is its length followed by the raw bytes without padding, so the words after "abc"
    // are no longer aligned. The pair count of 2 covers details and exports together.
    EXPECT_EQ(Bytes()
                  .I(XTR_FLAG_BIT | 1).I(1).I(2).I(0).I(0)
                  .I(4).F(0.1f).I(3).Raw("abc")
                  .I(-4).F(2.5f).I(0)
                  .I(2).I(1).I(7).I(0).I(XTR_FLAG_BIT | 12)
                  .s,
              File_Of("sys2.xtr"));

    FILE* fp = Open_Prefixed_File("sys2.xtr", "rb");
    ASSERT_NE(nullptr, fp);
    ASSERT_EQ(1, Read_Xtr_System(fp));
    std::fclose(fp);
    EXPECT_EQ(3, XtrPunkte.punkte.blockLaenge[0]);
    EXPECT_EQ(0, std::memcmp("abc", XtrPunkte.punkte.bloecke[0], 3));
    EXPECT_EQ(nullptr, XtrPunkte.punkte.bloecke[1]);
    EXPECT_EQ(7, XtrPunkte.punkte.detailNr[1]);
    EXPECT_EQ(0, XtrPunkte.punkte.detailPos[1]);
    EXPECT_EQ(12, XtrPunkte.punkte.exportNr[0]);
    // The position counts through the common list of pairs: the detail pair has 0 and the export
    // pair has 1. The export number 12 is back without its flag bit.
    EXPECT_EQ(1, XtrPunkte.punkte.exportPos[0]);
    EXPECT_FLOAT_EQ(0.1f, XtrPunkte.punkte.koordinaten[0]);
    Free_Xtr_System();

    // Without a block flag the first word is bit 28 alone and no block follows.
    desc.blockFlag = 0;
    // With both counts at zero the two pair callbacks stay set but add nothing; the pair count in
    // the file is 0.
    desc.detailAnzahl = desc.exportAnzahl = 0;
    ASSERT_EQ(1, Write_Xtr_System_Ex("sys2.xtr", &desc));
    EXPECT_EQ(Bytes().I(XTR_FLAG_BIT).I(1).I(2).I(0).I(0).I(4).F(0.1f).I(-4).F(2.5f).I(0).s,
              File_Of("sys2.xtr"));
}

TEST_F(Exchange, ProofParameterRecordsLieAt400ByteSteps)
{
    // Static, so that the lambdas below can reach the records without a capture and still convert
    // to plain function pointers.
    static NachweisParameterSatz recs[2];
    std::memset(recs, 0, sizeof recs);
    recs[0].ints[0] = 7;
    recs[0].ints[5] = 4;
    recs[0].floats[20] = 3.1f;
    recs[0].floats[80] = 1.5707963f;
    recs[1].ints[0] = 3;
    recs[1].tail[4] = -9;
    XtrSatzSchreiber desc = {2, 400, [](int i) -> const void* { return &recs[i]; }};
    ASSERT_EQ(1, Write_Xtr_Records("nwp2.xtr", &desc));
    const std::string file = File_Of("nwp2.xtr");
    ASSERT_EQ(800u, file.size());
    EXPECT_EQ(7, Word(file, 0));
    EXPECT_EQ(4, Word(file, 20));
    float f;
    // The floats begin at byte 36, after nine integers. Entry 80 is thus at 36 + 320 = 356, and
    // the last tail word at 396 closes the record of 400.
    std::memcpy(&f, file.data() + 36 + 4 * 20, 4);
    EXPECT_EQ(3.1f, f);
    std::memcpy(&f, file.data() + 36 + 4 * 80, 4);
    EXPECT_EQ(1.5707963f, f);
    EXPECT_EQ(3, Word(file, 400));
    EXPECT_EQ(-9, Word(file, 400 + 396));

    XtrSatzSchreiber failing = {2, 400, [](int i) -> const void* { return i ? nullptr : &recs[0]; }};
    EXPECT_EQ(0, Write_Xtr_Records("nwp2.xtr", &failing));
    // The first record stays in the file when the second callback returns null.
    EXPECT_EQ(400u, File_Of("nwp2.xtr").size());
}

TEST_F(Exchange, LoadCaseResultsForThreeCasesAre420Bytes)
{
    XtrErgebnisSchreiber desc = {3, 1, 16, Case_Id, nullptr, Case_Row};
    ASSERT_EQ(1, Write_Xtr_Results("lfr2.xtr", &desc));
    const std::string file = File_Of("lfr2.xtr");
    // 24 bytes of header, 3 x 4 for the ids and 3 x 16 x 8 for the values give 420. The sixth
    // header word, 36, is the offset at which the values start.
    ASSERT_EQ(420u, file.size());
    Bytes expected;
    expected.I(3).I(0).I(1).I(16).I(16).I(36).I(1).I(100002).I(200003);
    for (int k = 0; k < 3; ++k)
        for (int v = 0; v < 16; ++v) expected.D(v >= 6 && v <= 11 ? 10.0 * k + v : 0.0);
    EXPECT_EQ(expected.s, file);
    // The id of case 2 splits into kind 2, number 3.
    EXPECT_EQ(2, Word(file, 32) / XTR_ID_BASIS);
    EXPECT_EQ(3, Word(file, 32) % XTR_ID_BASIS);

    XtrErgebnisSchreiber none = {0, 1, 16, Case_Id, nullptr, Case_Row};
    ASSERT_EQ(1, Write_Xtr_Results("lfr2.xtr", &none));
    EXPECT_EQ(Bytes().I(0).I(0).I(1).I(16).I(16).I(24).s, File_Of("lfr2.xtr"));

    // In the second entry rows times values is 2^32, which does not fit into 32 bits. The others
    // have a negative case count or lack a callback they need.
    XtrErgebnisSchreiber refused[] = {{-1, 1, 16, Case_Id, nullptr, Case_Row},
                                      {1, 0x10000, 0x10000, Case_Id, nullptr, Case_Row},
                                      {1, 1, 16, nullptr, nullptr, Case_Row},
                                      {1, 1, 16, Case_Id, nullptr, nullptr}};
    for (const XtrErgebnisSchreiber& d : refused) EXPECT_EQ(0, Write_Xtr_Results("lkr2.xtr", &d));
    EXPECT_FALSE(Exists("lkr2.xtr"));
    XtrErgebnisSchreiber failing = {2, 1, 16, Case_Id, nullptr, No_Row};
    EXPECT_EQ(0, Write_Xtr_Results("lfr2.xtr", &failing));
    // Header and both ids, 24 + 8 bytes, are written before the first row is fetched.
    EXPECT_EQ(32u, File_Of("lfr2.xtr").size());
}

TEST_F(Exchange, IncrementalFileTakesCasesInAnyOrder)
{
    XtrErgebnisSchreiber desc = {6, 1, 16, Case_Id, nullptr, Case_Row};
    FILE* fp = Create_Xtr_Ergebnisdatei("lkr2.xtr", &desc);
    ASSERT_NE(nullptr, fp);
    // The test reads the file through a second handle, so the buffered bytes must be on disk
    // first. The same holds after each step below.
    std::fflush(fp);
    std::string file = File_Of("lkr2.xtr");
    ASSERT_EQ(48u, file.size());
    // A new file reports 0 cases and has each id slot set to -1. The data offset of 48 already
    // allows for all six slots.
    EXPECT_EQ(Bytes().I(0).I(0).I(1).I(16).I(16).I(48).I(-1).I(-1).I(-1).I(-1).I(-1).I(-1).s, file);

    // The first word is the highest slot used so far plus one: slot 1 gives 2, slot 5 gives 6, and
    // writing slot 1 again leaves 6.
    struct Step { int index; int32_t word0; } steps[] = {{1, 2}, {5, 6}, {1, 6}};
    for (const Step& s : steps) {
        ASSERT_EQ(1, Write_Xtr_Ergebnisfall(fp, s.index, &desc)) << s.index;
        std::fflush(fp);
        EXPECT_EQ(s.word0, Word(File_Of("lkr2.xtr"), 0)) << s.index;
    }
    file = File_Of("lkr2.xtr");
    ASSERT_EQ(48u + 6 * 128, file.size());
    EXPECT_EQ(Case_Id(5), Word(file, 24 + 4 * 5));
    // Slot 2 was never written and keeps -1, although the case count now includes it.
    EXPECT_EQ(-1, Word(file, 24 + 4 * 2));
    double v;
    // Slot 5 starts 5 x 128 bytes into the data; column 7 of case 5 is 10 x 5 + 7 = 57.
    std::memcpy(&v, file.data() + 48 + 5 * 128 + 8 * 7, 8);
    EXPECT_EQ(57.0, v);

    // Refusals leave the file as it is.
    XtrErgebnisSchreiber other_columns = {6, 1, 12, Case_Id, nullptr, Case_Row};
    XtrErgebnisSchreiber beyond_ids = {7, 1, 16, Case_Id, nullptr, Case_Row};
    EXPECT_EQ(0, Write_Xtr_Ergebnisfall(fp, 6, &desc));
    EXPECT_EQ(0, Write_Xtr_Ergebnisfall(fp, -1, &desc));
    EXPECT_EQ(0, Write_Xtr_Ergebnisfall(fp, 0, &other_columns));
    EXPECT_EQ(0, Write_Xtr_Ergebnisfall(fp, 6, &beyond_ids));  // slot 6 would reach the data
    std::fflush(fp);
    EXPECT_EQ(file, File_Of("lkr2.xtr"));
    EXPECT_EQ(1, Finish_Xtr_Ergebnisdatei(fp));

    // A header whose block length is not R x V is refused.
    std::string bad = file;
    // Byte 16 is the low byte of the fifth word, the block length, which turns from 16 into 17
    // while rows and values still say 1 x 16.
    bad[16] = 17;
    FILE* tampered = Open_Prefixed_File("lkr2.xtr", "w+b");
    std::fwrite(bad.data(), 1, bad.size(), tampered);
    EXPECT_EQ(0, Write_Xtr_Ergebnisfall(tampered, 0, &desc));
    std::fclose(tampered);
    EXPECT_EQ(bad, File_Of("lkr2.xtr"));
}

namespace {

// Proof list: proof 1 (code 5, collectives 11, 12), proof 2 switched off (collective 21),
// proof 3 (code 7, collective 31).
struct ProofList {
    // Created before the constructor body runs, which adds the proofs to it; the destructor frees
    // the list.
    Nachweisliste* list = Create_Nachweisliste();
    ProofList()
    {
        struct P { int32_t type; int32_t code; std::vector<int32_t> lks; } proofs[] = {
            {0, 5, {11, 12}}, {NACHWEIS_AUS, 5, {21}}, {0, 7, {31}}};
        int id = 1;
        for (const P& p : proofs) {
            Nachweis* n = Create_Nachweis_In(list, p.type, id, id, "N", p.code, nullptr);
            ++id;
            for (int32_t nr : p.lks) Create_Lastkollektiv_In(n, 0, nr, nr, "LK");
        }
    }
    ~ProofList() { Free_Nachweisliste(list); }
};

std::vector<int32_t> g_computed;
int Compute(Lastkollektiv* lk, void* arg)
{
    // Noted before the result is decided, so a failing collective appears in the list too.
    g_computed.push_back(lk->header.number);
    return lk->header.number != *static_cast<int32_t*>(arg);
}
int Code_5_Only(int32_t code)
{
    return code == 5;
}
// No collective has the number 0, so with this argument the computation always succeeds.
int32_t g_current = 0;
int32_t Collective_Id(int k)
{
    return XTR_ID_BASIS + k;
}
const double* Collective_Row(int k, int)
{
    static double row[2];
    row[0] = k;
    // Shows the number computed last. It matches the row only if each collective is computed right
    // before its row is written, and not all of them in advance.
    row[1] = g_computed.empty() ? 0 : g_computed.back();
    return row;
}

} // namespace

TEST_F(Exchange, CollectiveWalkCoversActiveProofsInOrder)
{
    ProofList p;
    ASSERT_NE(nullptr, p.list);
    EXPECT_EQ(3, Count_Xtr_Lastkollektive(p.list, nullptr));
    EXPECT_EQ(2, Count_Xtr_Lastkollektive(p.list, Code_5_Only));
    EXPECT_EQ(0, Count_Xtr_Lastkollektive(nullptr, nullptr));

    Lastkollektiv* lk31 = Get_Lastkollektiv(Get_Nachweis(p.list, 2), 0);
    Lastkollektiv* lk21 = Get_Lastkollektiv(Get_Nachweis(p.list, 1), 0);
    // The index counts only collectives of active proofs that pass the code filter: 11, 12 and 31
    // are 0, 1 and 2.
    EXPECT_EQ(2, Find_Xtr_Lastkollektiv_Index(p.list, nullptr, lk31));
    EXPECT_EQ(-1, Find_Xtr_Lastkollektiv_Index(p.list, Code_5_Only, lk31));
    EXPECT_EQ(-1, Find_Xtr_Lastkollektiv_Index(p.list, nullptr, lk21));  // proof switched off

    XtrErgebnisSchreiber file = {3, 1, 2, Collective_Id, nullptr, Collective_Row};
    // Two files are described but the second descriptor is null, so its name must not be opened.
    XtrLastkollektivSchreiber desc = {2, {&file, nullptr}, Compute, &g_current};
    const char* names[] = {"lkr2.xtr", "unused.xtr"};
    g_computed.clear();
    ASSERT_EQ(1, Write_Xtr_Lastkollektiv_Ergebnisse(names, &desc, p.list, nullptr));
    EXPECT_EQ((std::vector<int32_t>{11, 12, 31}), g_computed);
    EXPECT_FALSE(Exists("unused.xtr"));
    Bytes expected;
    expected.I(3).I(0).I(1).I(2).I(2).I(36).I(100000).I(100001).I(100002);
    // Each row pairs the running index with the collective just computed: (0, 11), (1, 12), (2,
    // 31).
    expected.D(0).D(11).D(1).D(12).D(2).D(31);
    EXPECT_EQ(expected.s, File_Of("lkr2.xtr"));

    // A failing computation ends the walk with 0.
    int32_t fail_at = 12;
    desc.argument = &fail_at;
    g_computed.clear();
    EXPECT_EQ(0, Write_Xtr_Lastkollektiv_Ergebnisse(names, &desc, p.list, nullptr));
    // Collective 12 was tried and failed, and 31 was not reached.
    EXPECT_EQ((std::vector<int32_t>{11, 12}), g_computed);
    desc.rechne = nullptr;
    EXPECT_EQ(0, Write_Xtr_Lastkollektiv_Ergebnisse(names, &desc, p.list, nullptr));
    // More cases than the capacity of a file: the case cannot be written.
    file.fallAnzahl = 2;
    // The working computation is put back so that the capacity of two cases is the only reason
    // left for the 0.
    desc.rechne = Compute;
    desc.argument = &g_current;
    EXPECT_EQ(0, Write_Xtr_Lastkollektiv_Ergebnisse(names, &desc, p.list, nullptr));
}

TEST_F(Exchange, CollectiveBlocksAreEmptyAndNumberedByTheHook)
{
    ProofList p;
    File out(std::tmpfile());
    ASSERT_EQ(1, Write_Xtr_Lastkollektiv_Bloecke(out.get(), p.list));
    const std::string zero = "#{0000000000\n0 0 0 0 0 0 0 0 0\n0\n#}0000000000\n";
    // Three equal blocks, one for each collective of the two active proofs; without the hook they
    // are all numbered 0.
    EXPECT_EQ(zero + zero + zero, All_Of(out.get()));

    // The number the viewer looks a block up by (the hook of the result engine).
    XtrHooks.kollektivBlock = [](Lastkollektiv* lk) { return lk->header.number - 1; };
    File numbered(std::tmpfile());
    ASSERT_EQ(1, Write_Xtr_Lastkollektiv_Bloecke(numbered.get(), p.list));
    // The hook is global, so it is taken out again before the checks and cannot affect other
    // tests.
    XtrHooks.kollektivBlock = nullptr;
    const std::string text = All_Of(numbered.get());
    // Collective 11 becomes block 10, padded to ten digits. Number 20, which collective 21 would
    // have, must be absent because its proof is switched off.
    EXPECT_EQ(0u, text.find("#{0000000010\n"));
    EXPECT_NE(std::string::npos, text.find("#}0000000030\n"));
    EXPECT_EQ(std::string::npos, text.find("0000000020"));
    EXPECT_EQ(0, Write_Xtr_Lastkollektiv_Bloecke(nullptr, p.list));
}
