// Paged record storage: page layout, files, round trips and the error stop.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "juvlib/juv_files.h"
#include "bridge/materials/vspg2/seitenspeicher.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

struct Paged : testing::Test {
    TempDir tmp;
    const std::string& dir = tmp.path;
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        Set_File_Prefix((dir + "/BR12").c_str());
        SeitenspeicherParameterblock = SeitenspeicherParameter{0, nullptr};
    }
    void TearDown() override {
        const int32_t null = 0;
        Init_Paged_Storage(&null, &null, &null);  // closes the files
        Set_File_Prefix("");
    }
    static void Init(int32_t n, int32_t b, int32_t r) { Init_Paged_Storage(&n, &b, &r); }
    static void Put(int32_t i, const std::vector<int32_t>& v) {
        const int32_t b = static_cast<int32_t>(v.size());
        Write_Paged_Record(v.data(), &i, &b);
    }
    static std::vector<int32_t> Get(int32_t i, int32_t b) {
        std::vector<int32_t> v(static_cast<size_t>(b), -1);
        Read_Paged_Record(v.data(), &i, &b);
        return v;
    }
    static std::vector<int32_t> Record(int32_t i, int b) {
        std::vector<int32_t> v;
        for (int k = 0; k < b; ++k) v.push_back(1000 * i + k);
        return v;
    }
    std::string File(int n) const { return dir + "/BR12CMS" + std::to_string(n) + ".TMP"; }
    long Size(int n) const {
        struct stat st;
        return stat(File(n).c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
    }
};

TEST(PagedStorage, NothingIsSelectedBeforeTheFirstInit) {
    // The process-wide storage starts without pages and without a current file.
    EXPECT_EQ(Seitenspeicherzustand.aktuelleDatei, -1);
    if (Seitenspeicherzustand.saetzeProDatei == 0) {
        EXPECT_EQ(Select_Paged_Record(0), 0);
    }
}

TEST_F(Paged, PageLayoutFollowsTheBudget) {
    // 100 words of 8 bytes hold 200 integers: 20 records of 10 per page, 800 bytes a page,
    // 2e9 / 800 = 2 500 000 pages a file.
    Init(100, 10, 100);
    const Seitenspeicher& s = Seitenspeicherzustand;
    EXPECT_EQ(s.saetzeProSeite, 20);
    EXPECT_EQ(s.seitenBytes, 800);
    EXPECT_EQ(s.saetzeProDatei, 20 * 2500000);
    ASSERT_EQ(Select_Paged_Record(25), 1);
    EXPECT_EQ(s.aktuelleDatei, 0);
    EXPECT_EQ(s.seitenAnfang, 20);  // record 25 on page 1 of file 0

    // Budget larger than needed: one page of all records; no budget: one record a page.
    Init(7, 3, 1000);
    EXPECT_EQ(s.saetzeProSeite, 7);
    EXPECT_EQ(s.seitenBytes, 7 * 12);
    Init(7, 3, 0);
    EXPECT_EQ(s.saetzeProSeite, 1);
    EXPECT_EQ(s.seitenBytes, 12);
    // Record length 0: pages of the whole count (one record when the count is 0), no buffer.
    Init(30, 0, 100);
    EXPECT_EQ(s.saetzeProSeite, 30);
    EXPECT_EQ(s.satzlaenge, 0);
    EXPECT_EQ(s.seitenBytes, 0);
    Init(-5, 0, 100);
    EXPECT_EQ(s.saetze, 0);
    EXPECT_EQ(s.saetzeProSeite, 1);
}

TEST_F(Paged, RecordsSurvivePagingThroughTheFile) {
    Init(100, 10, 100);
    for (int i = 0; i < 100; ++i) Put(i, Record(i, 10));
    // Pages 0 .. 3 went to the file when the next page was taken; page 4 is still in memory.
    EXPECT_EQ(Size(0), 4 * 800);
    for (int i = 99; i >= 0; --i) EXPECT_EQ(Get(i, 10), Record(i, 10)) << i;
    EXPECT_EQ(Size(0), 5 * 800);
    // The bytes of record 25 lie at page 1 (offset 800) plus 5 records of 40 bytes.
    std::ifstream in(File(0), std::ios::binary);
    in.seekg(800 + 5 * 40);
    int32_t first = 0;
    in.read(reinterpret_cast<char*>(&first), 4);
    EXPECT_EQ(first, 25000);
}

TEST_F(Paged, RecordsSpreadOverSeveralFiles) {
    Init(300, 2, 10);  // 10 records a page
    Seitenspeicherzustand.saetzeProDatei = 30;  // three pages a file
    for (int i = 0; i < 300; ++i) Put(i, Record(i, 2));
    EXPECT_EQ(Seitenspeicherzustand.geoeffnet, 10);
    EXPECT_GT(Size(9), 0);
    for (int i = 0; i < 300; i += 7) EXPECT_EQ(Get(i, 2), Record(i, 2)) << i;
    EXPECT_EQ(Get(0, 2), Record(0, 2));
    EXPECT_EQ(Get(299, 2), Record(299, 2));
    EXPECT_GT(Size(5), 0);
    // Ten files of 30 records: record 300 would need an eleventh.
    EXPECT_EQ(Select_Paged_Record(300), 0);
    EXPECT_EQ(Select_Paged_Record(-1), 0);
}

TEST_F(Paged, UnwrittenRecordsOfAFreshPageHoldNoData) {
    Init(100, 10, 100);
    Put(5, Record(5, 10));
    EXPECT_EQ(Get(3, 10), std::vector<int32_t>(10, 0));  // below the last written record
    EXPECT_EXIT(Get(7, 10), testing::ExitedWithCode(0), "");
    // Once the page went to the file and came back, all its records can be read.
    Put(45, Record(45, 10));
    EXPECT_EQ(Get(7, 10), std::vector<int32_t>(10, 0));
    EXPECT_EQ(Get(5, 10), Record(5, 10));
}

TEST_F(Paged, StatusTextAndOpenSetTheNewFileFlag) {
    struct Fall {
        const char* text;
        int32_t flag;
    };
    const Fall faelle[] = {{"NEW", -1}, {"NEWFILE", -1}, {"new", 0}, {"NE", 0}, {"OLD", 0},
                           {" NEW", 0}, {nullptr, 0}};
    for (const Fall& f : faelle) {
        Seitenspeicherzustand.neueDatei = 0;
        Check_Storage_Status(nullptr, f.text);
        EXPECT_EQ(Seitenspeicherzustand.neueDatei, f.flag) << (f.text ? f.text : "null");
    }
    Seitenspeicherzustand.neueDatei = 0;
    SeitenspeicherParameterblock.satzlaenge = 4;
    const int32_t n = 12, r = 8;
    Open_Paged_Storage(nullptr, &n, &r);
    EXPECT_EQ(Seitenspeicherzustand.neueDatei, -1);
    EXPECT_EQ(Seitenspeicherzustand.satzlaenge, 4);
    EXPECT_EQ(Seitenspeicherzustand.saetzeProSeite, 4);  // 16 integers a page
    Put(11, Record(11, 4));
    EXPECT_EQ(Get(11, 4), Record(11, 4));
}

TEST_F(Paged, WrongAccessesStopTheRun) {
    const std::string meldungen = dir + "/meldungen.txt";
    auto stopped = [&](void (*access)(void)) {
        FILE* f = std::fopen(meldungen.c_str(), "w");
        SeitenspeicherParameterblock.meldungen = f;
        EXPECT_EXIT(access(), testing::ExitedWithCode(0), "");
        std::fclose(f);
        SeitenspeicherParameterblock.meldungen = nullptr;
        std::ifstream in(meldungen);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    Init(100, 10, 100);
    EXPECT_EQ(stopped([] { Get(3, 9); }), "#NO 1001\n");       // wrong record length
    EXPECT_EQ(stopped([] { Get(100, 10); }), "#NO 1001\n");    // beyond the count
    EXPECT_EQ(stopped([] { Put(-1, Record(0, 10)); }), "#NO 1001\n");
    EXPECT_EQ(stopped([] { Get(0, 10); }), "#NO 1001\n");      // nothing written yet
    EXPECT_EQ(stopped([] { Load_Storage_Page(0); }), "#NO 1001\n");  // no current file
    Init(10, 0, 100);  // no record length: every access stops
    EXPECT_EQ(stopped([] { Get(0, 0); }), "#NO 1001\n");
    EXPECT_EQ(stopped([] { Put(0, {}); }), "#NO 1001\n");
    // A prefix whose directory is missing: the storage file cannot be opened.
    Init(10, 1, 100);
    Set_File_Prefix("/nonexistent-dir/BR12");
    EXPECT_EQ(Select_Paged_Record(0), 0);
    EXPECT_EQ(stopped([] { Put(0, {1}); }), "#NO 1001\n");
    Finish_Paged_Storage();
}

}  // namespace
