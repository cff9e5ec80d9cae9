// Tests of the directory calls of the runtime layer: existence and mkdir, the case-free path
// lookup and code-page names stored as UTF-8.
#include "platform/msvcrt/msvcrt.h"

#include <gtest/gtest.h>

#include "platform/msvcrt/zw_test_files.h"

#include <string>
#include <sys/stat.h>

namespace {

TEST(CrtDirs, ExistsAndMkdir) {
    TempDir d;
    const std::string sub = d.path + "/NADS";
    EXPECT_EQ(0, crt_is_dir(sub.c_str()));
    EXPECT_EQ(0, crt_mkdir(sub.c_str()));
    EXPECT_EQ(1, crt_is_dir(sub.c_str()));
    EXPECT_EQ(-1, crt_mkdir(sub.c_str()));  // exists already
    EXPECT_EQ(-1, crt_mkdir((d.path + "/a/b").c_str()));  // no parent
    EXPECT_EQ(0, crt_is_dir(d.Put("f", "x").c_str()));  // a file is no directory
    // Backslashes are separators.
    std::string win = d.path + "\\NADS";
    EXPECT_EQ(1, crt_is_dir(win.c_str()));
    EXPECT_EQ(0, crt_is_dir(nullptr));
    EXPECT_EQ(-1, crt_mkdir(""));
}

TEST(CrtDirs, PathLookupIgnoresCasePerComponent) {
    TempDir d;
    ASSERT_EQ(0, crt_mkdir((d.path + "/nad").c_str()));
    d.Put("nad/standard.nad", "x");
    char out[512];
    // Every component found ignoring case.
    EXPECT_EQ(1, crt_find_path_nocase(d.path.c_str(), "NAD\\Standard.NAD", out, sizeof out));
    EXPECT_EQ(d.path + "/nad/standard.nad", out);
    // A missing file keeps its spelling behind the directory found.
    EXPECT_EQ(0, crt_find_path_nocase(d.path.c_str(), "NAD/Deutschland.NAD", out, sizeof out));
    EXPECT_EQ(d.path + "/nad/Deutschland.NAD", out);
    // Missing directory: the rest as given.
    EXPECT_EQ(0, crt_find_path_nocase((d.path + "/").c_str(), "NADS/1.NAD", out, sizeof out));
    EXPECT_EQ(d.path + "/NADS/1.NAD", out);
    // The exact spelling wins when it exists.
    ASSERT_EQ(0, crt_mkdir((d.path + "/NAD").c_str()));
    EXPECT_EQ(1, crt_find_path_nocase(d.path.c_str(), "NAD", out, sizeof out));
    EXPECT_EQ(d.path + "/NAD", out);
    EXPECT_EQ(-1, crt_find_path_nocase(d.path.c_str(), "NAD", out, 4));  // does not fit
    EXPECT_EQ(-1, crt_find_path_nocase(nullptr, "NAD", out, sizeof out));
}

TEST(CrtDirs, CodePageNamesAreUtf8OnDisk) {
    TempDir d;
    const std::string oel = d.path + "/\x99l";  // "Öl" in code page 850
    EXPECT_EQ(0, crt_mkdir(oel.c_str()));
    struct stat st;
    EXPECT_EQ(0, stat((d.path + u8"/Öl").c_str(), &st));
    EXPECT_EQ(1, crt_is_dir(oel.c_str()));
    FILE* f = std::fopen((d.path + u8"/Öl/Größe.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // Found ignoring the case of the ASCII letters, and given in the system's spelling.
    char out[400];
    ASSERT_EQ(1, crt_find_path_nocase(d.path.c_str(), "\x99L/GR\x94\xE1" "E.TXT", out, sizeof out));
    EXPECT_EQ(std::string(out), oel + "/Gr\x94\xE1" "e.txt");
}

}  // namespace
