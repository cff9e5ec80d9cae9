// Record files: numbered records of any length, partial reads, appends, replacement, reopening,
// and the positioning of their streams.
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_vio_test.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

struct TempName {
    std::string name;
    explicit TempName(const char* base) : name(std::string(base) + std::to_string(getpid())) {
        std::remove(name.c_str());
    }
    ~TempName() { std::remove(name.c_str()); }
    const char* c() const { return name.c_str(); }
};

TEST(RecordFiles, RecordsOfAnyLengthSurviveReopening)
{
    TempName f("vio_a_");
    EXPECT_EQ(vioExist(f.c()), 0);
    EXPECT_EQ(vioOpen(f.c(), 2, 0), -1);  // missing
    ASSERT_EQ(vioCreat(f.c(), 0, 0), 0);
    EXPECT_EQ(vioExist(f.c()), 1);
    int h = vioOpen(f.c(), 2, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioNumRec(h), 0);
    const int32_t n = 7;
    EXPECT_EQ(vioWrite(h, 0, &n, 4), 4);
    EXPECT_EQ(vioWrite(h, 3, "abc", 3), 3);  // records 1 and 2 come empty
    EXPECT_EQ(vioApp(h, 3, "defg", 4), 4);
    EXPECT_EQ(vioWrite(h, 1, nullptr, 0), 0);
    EXPECT_EQ(vioNumRec(h), 4);
    EXPECT_EQ(vioSync(h), 0);
    EXPECT_EQ(vioClose(h), 0);
    EXPECT_EQ(vioNumRec(h), -1);

    h = vioOpen(f.c(), 0, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioNumRec(h), 4);
    EXPECT_EQ(vioRecLen(h, 1), 0);
    EXPECT_EQ(vioRecLen(h, 2), 0);
    EXPECT_EQ(vioRecLen(h, 3), 7);
    char buf[16] = {};
    EXPECT_EQ(vioRdPrt(h, 3, 2, buf, 4), 4);  // across the appended run
    EXPECT_STREQ(buf, "cdef");
    std::memset(buf, 0, sizeof buf);
    EXPECT_EQ(vioRdPrt(h, 3, 5, buf, 10), 2);  // short at the end
    EXPECT_STREQ(buf, "fg");
    EXPECT_EQ(vioRdPrt(h, 3, 7, buf, 1), 0);
    EXPECT_EQ(vioRdPrt(h, 9, 0, buf, 1), 0);  // missing record
    int32_t back = 0;
    EXPECT_EQ(vioRead(h, 0, &back), 4);
    EXPECT_EQ(back, 7);
    EXPECT_EQ(vioWrite(h, 0, &n, 4), -1);  // read only
    EXPECT_EQ(vioClose(h), 0);
}

TEST(RecordFiles, RewriteReplacesAndATornTailIsCut)
{
    TempName f("vio_b_");
    ASSERT_EQ(vioCreat(f.c(), 0, 0), 0);
    int h = vioOpen(f.c(), 2, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioWrite(h, 0, "old", 3), 3);
    EXPECT_EQ(vioWrite(h, 0, "newer", 5), 5);
    char buf[8] = {};
    EXPECT_EQ(vioRdPrt(h, 0, 0, buf, 8), 5);  // the read follows the write at once
    EXPECT_STREQ(buf, "newer");
    EXPECT_EQ(vioClose(h), 0);

    // A half-written entry (header without its bytes) at the end is dropped on opening.
    FILE* fp = std::fopen(f.c(), "ab");
    ASSERT_NE(fp, nullptr);
    const unsigned char torn[12] = {1, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0};
    std::fwrite(torn, 1, sizeof torn, fp);
    std::fclose(fp);
    h = vioOpen(f.c(), 2, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioNumRec(h), 1);
    EXPECT_EQ(vioApp(h, 0, "!", 1), 1);
    EXPECT_EQ(vioClose(h), 0);
    h = vioOpen(f.c(), 0, 0);
    std::memset(buf, 0, sizeof buf);
    EXPECT_EQ(vioRead(h, 0, buf), 6);
    EXPECT_STREQ(buf, "newer!");
    vioClose(h);

    // A file that is not a record file does not open.
    fp = std::fopen(f.c(), "wb");
    std::fputs("plain text", fp);
    std::fclose(fp);
    EXPECT_EQ(vioOpen(f.c(), 0, 0), -1);
    EXPECT_EQ(vioClose(-1), -1);
    EXPECT_EQ(vioWrite(12345, 0, "x", 1), -1);
}

// A transfer that starts where the stream stands is not positioned; one elsewhere, and the
// first after a change between reading and writing, is.
TEST(RecordFiles, TransfersSeekOnlyWhereThePositionChanges)
{
    TempName f("vio_c_");
    ASSERT_EQ(vioCreat(f.c(), 0, 0), 0);
    int h = vioOpen(f.c(), 2, 0);
    ASSERT_GE(h, 0);
    char block[100];
    for (int i = 0; i < 100; ++i) block[i] = static_cast<char>(i);
    long seeks = ZW_Vio_Seeks();
    for (int r = 0; r < 3; ++r) EXPECT_EQ(vioWrite(h, r, block, 100), 100);
    EXPECT_EQ(vioApp(h, 2, "xyz", 3), 3);
    EXPECT_EQ(ZW_Vio_Seeks() - seeks, 1);  // to the end of the log, once
    // The first read after the writes is positioned, even where the stream stands.
    char buf[110] = {};
    seeks = ZW_Vio_Seeks();
    EXPECT_EQ(vioRdPrt(h, 2, 100, buf, 3), 3);
    EXPECT_STREQ(buf, "xyz");
    EXPECT_EQ(ZW_Vio_Seeks() - seeks, 1);
    EXPECT_EQ(vioClose(h), 0);

    h = vioOpen(f.c(), 0, 0);
    ASSERT_GE(h, 0);
    // Record 0 in four parts one after the other: positioned once.
    seeks = ZW_Vio_Seeks();
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(vioRdPrt(h, 0, 25 * k, buf + 25 * k, 25), 25);
    }
    EXPECT_EQ(std::memcmp(buf, block, 100), 0);
    EXPECT_EQ(ZW_Vio_Seeks() - seeks, 1);
    // Record 1 lies behind the header of its entry; record 0 again lies before the stream.
    seeks = ZW_Vio_Seeks();
    EXPECT_EQ(vioRead(h, 1, buf), 100);
    EXPECT_EQ(vioRdPrt(h, 0, 0, buf, 10), 10);
    EXPECT_EQ(vioRdPrt(h, 0, 10, buf + 10, 90), 90);
    EXPECT_EQ(ZW_Vio_Seeks() - seeks, 2);
    EXPECT_EQ(std::memcmp(buf, block, 100), 0);
    // Record 2: its two runs, written and appended, are positioned each.
    seeks = ZW_Vio_Seeks();
    std::memset(buf, 0, sizeof buf);
    EXPECT_EQ(vioRead(h, 2, buf), 103);
    EXPECT_EQ(std::memcmp(buf, block, 100), 0);
    EXPECT_STREQ(buf + 100, "xyz");
    EXPECT_EQ(ZW_Vio_Seeks() - seeks, 2);
    EXPECT_EQ(vioClose(h), 0);
}

// A record number far beyond what the file fills (a damaged 36-byte file) costs no index slots
// for the numbers below it; the number 2^31 - 1, whose count would overflow, ends the log as
// damage, the entries before it kept.
TEST(RecordFiles, HugeRecordNumbersAreNoIndexSize)
{
    TempName f("vio_c_");
    for (uint32_t satz : {100000000u, 0x7FFFFFFFu}) {
        FILE* fp = std::fopen(f.c(), "wb");
        ASSERT_NE(fp, nullptr);
        std::fwrite("ZWVIO\x1a\x01\0", 1, 8, fp);
        const unsigned char first[12] = {0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0};
        std::fwrite(first, 1, 12, fp);
        std::fwrite("good", 1, 4, fp);
        unsigned char kopf[12] = {0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0};
        for (int i = 0; i < 4; ++i) kopf[i] = static_cast<unsigned char>(satz >> (8 * i));
        std::fwrite(kopf, 1, 12, fp);
        std::fwrite("huge", 1, 4, fp);
        std::fclose(fp);
        const int h = vioOpen(f.c(), 0, 0);
        ASSERT_GE(h, 0) << satz;
        char buf[8] = {};
        EXPECT_EQ(vioRead(h, 0, buf), 4);
        EXPECT_STREQ(buf, "good");
        if (satz == 100000000u) {
            EXPECT_EQ(vioNumRec(h), 100000001);
            EXPECT_EQ(vioRecLen(h, 5000), 0);  // a number below without an entry: empty
            std::memset(buf, 0, sizeof buf);
            EXPECT_EQ(vioRead(h, 100000000, buf), 4);
            EXPECT_STREQ(buf, "huge");
        } else {
            EXPECT_EQ(vioNumRec(h), 1);
        }
        vioClose(h);
    }
    ASSERT_EQ(vioCreat(f.c(), 0, 0), 0);
    const int h = vioOpen(f.c(), 2, 0);
    EXPECT_EQ(vioWrite(h, 0x7FFFFFFF, "x", 1), -1);
    EXPECT_EQ(vioNumRec(h), 0);
    vioClose(h);
}

}  // namespace
