#include "msvcrt.h"

#include <gtest/gtest.h>

#include "zw_test_files.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {


TEST(CrtFiles, FullpathResolvesLexically) {
    char buf[300];
    EXPECT_STREQ(crt_fullpath(buf, "/a/b/../c/./d", sizeof buf), "/a/c/d");
    char cwd[256];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(std::string(crt_fullpath(buf, "C:\\x\\..\\y\\", sizeof buf)),
              std::string(cwd) + "/C:/y");
    EXPECT_EQ(std::string(crt_fullpath(buf, "rel/f.txt", sizeof buf)), std::string(cwd) + "/rel/f.txt");
    EXPECT_EQ(crt_fullpath(buf, "/abc/def", 5), nullptr);  // does not fit
    EXPECT_EQ(crt_fullpath(buf, "", sizeof buf), nullptr);
    char* m = crt_fullpath(nullptr, "/x/../", 0);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m, "/");
    free(m);
}

TEST(CrtFiles, AccessModesAndCaseFreeLookup) {
    TempDir d;
    std::string f = d.Put("Sys2.XTR", "x");
    chmod(f.c_str(), 0644);
    EXPECT_EQ(crt_access(f.c_str(), 0), 0);
    EXPECT_EQ(crt_access(f.c_str(), 6), 0);
    EXPECT_EQ(crt_access(f.c_str(), 1), -1);
    chmod(f.c_str(), 0755);
    EXPECT_EQ(crt_access(f.c_str(), 1), 0);
    EXPECT_EQ(crt_access((d.path + "\\Sys2.XTR").c_str(), 4), 0);  // backslash separator
    EXPECT_EQ(crt_access((d.path + "/missing").c_str(), 0), -1);

    char out[300];
    ASSERT_EQ(crt_find_nocase(d.path.c_str(), "sys2.xtr", out, sizeof out), 1);
    EXPECT_EQ(std::string(out), d.path + "/Sys2.XTR");
    EXPECT_EQ(crt_find_nocase(d.path.c_str(), "nwp2.xtr", out, sizeof out), 0);
    EXPECT_EQ(crt_find_nocase(d.path.c_str(), "sys2.xtr", out, 4), 0);
}

TEST(CrtFiles, TempnamGivesUnusedNameInDir) {
    TempDir d;
    char* n = crt_tempnam(d.path.c_str(), "JUV_");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(std::string(n).rfind(d.path + "/JUV_", 0), 0u);
    EXPECT_NE(crt_access(n, 0), 0);
    free(n);
    EXPECT_EQ(crt_tempnam(d.path.c_str(), "../x"), nullptr);
}

TEST(CrtFiles, FgetsLineDropsCrBeforeLf) {
    FILE* f = tmpfile();
    fputs("ab\r\ncd\nlong\r\n\r", f);
    rewind(f);
    char buf[16];
    ASSERT_NE(crt_fgets_line(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "ab\n");
    ASSERT_NE(crt_fgets_line(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "cd\n");
    ASSERT_NE(crt_fgets_line(buf, 6, f), nullptr);  // CR at the buffer's end, LF behind it
    EXPECT_STREQ(buf, "long\n");
    ASSERT_NE(crt_fgets_line(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "\r");  // a lone CR at the end stays
    EXPECT_EQ(crt_fgets_line(buf, sizeof buf, f), nullptr);
    fclose(f);
}

}  // namespace
