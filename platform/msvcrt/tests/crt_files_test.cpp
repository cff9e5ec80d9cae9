// Tests of the file calls of the runtime layer: full paths, access modes, temporary names, line
// reads, code-page names on disk and the removal of a listing with its text renderings.
#include "platform/msvcrt/msvcrt.h"

#include <gtest/gtest.h>

#include "platform/msvcrt/zw_test_files.h"

#include <dirent.h>
#include <cstdlib>
#include <cstring>
#include <set>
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

// Entry names of a directory as the file system holds them.
std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (struct dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

TEST(CrtFiles, CodePageNamesAreUtf8OnDisk) {
    TempDir d;
    const std::string cp = d.path + "/Gr\x94\xE1" "e.txt";  // "Größe.txt" in code page 850
    FILE* f = std::fopen(cp.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("1 2 3 4 5 6\n", f);
    std::fclose(f);
    EXPECT_EQ(Entries(d.path), (std::set<std::string>{u8"Größe.txt"}));
    EXPECT_EQ(crt_access(cp.c_str(), 4), 0);
    char found[300];
    ASSERT_EQ(crt_find_nocase(d.path.c_str(), "GR\x94\xE1" "E.TXT", found, sizeof found), 1);
    EXPECT_EQ(std::string(found), cp);  // the entry's code-page spelling
    EXPECT_EQ(std::rename(cp.c_str(), (d.path + "/\x8E" "nderung.txt").c_str()), 0);
    EXPECT_EQ(Entries(d.path), (std::set<std::string>{u8"Änderung.txt"}));
    char* tmp = crt_tempnam((d.path + "/\x8E" "nderung.txt").c_str(), "x");
    free(tmp);  // not a folder: the system's temporary folder
    EXPECT_EQ(std::remove((d.path + "/\x8E" "nderung.txt").c_str()), 0);
    EXPECT_TRUE(Entries(d.path).empty());
    // A temporary name in a folder with a code-page name, in that spelling.
    const std::string sub = d.path + "/\x99l";  // "Öl"
    ASSERT_EQ(mkdir((d.path + u8"/Öl").c_str(), 0777), 0);
    tmp = crt_tempnam(sub.c_str(), "nw");
    ASSERT_NE(tmp, nullptr);
    EXPECT_EQ(std::string(tmp).compare(0, sub.size() + 3, sub + "/nw"), 0) << tmp;
    free(tmp);
}

TEST(CrtFiles, RemovingAListingRemovesItsTextRenderings) {
    TempDir d;
    for (const char* n : {"B_07.ZAV", "B_07.ZAV.txt", "B_07.ZAV.print.txt", "B_07.TXT",
                          "B_07.ZAV.pdf", "B_07.ZAV.print.pdf"})
        d.Put(n, "x");
    EXPECT_EQ(std::remove((d.path + "/B_07.ZAV").c_str()), 0);
    // The printed pages stay beside the component.
    EXPECT_EQ(Entries(d.path),
              (std::set<std::string>{"B_07.TXT", "B_07.ZAV.pdf", "B_07.ZAV.print.pdf"}));
    EXPECT_NE(std::remove((d.path + "/B_07.ZAV").c_str()), 0);  // gone already
}

}  // namespace

