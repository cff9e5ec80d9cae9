// Tests of the host services: directory search, spawning tools, user settings, the current
// object's data, the stdio table, file copies, clipboard, memory, title and help.
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zw_host.h"
#include "platform/zelkwin/zw_host_test.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_stdio.h"

#include <gtest/gtest.h>

#include "platform/msvcrt/zw_test_files.h"
#include "juv_test_paths.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {


std::vector<std::string> All_Hits(const char* pattern) {
    std::vector<std::string> names;
    DOSFindData fd;
    if (DOSFindFirstFile(pattern, &fd) == 0) {
        // A successful first call has already filled fd, so its name is stored before the next hit
        // is asked for.
        do names.push_back(fd.name);
        while (DOSFindNext(&fd) == 0);
    }
    DOSFindClose(&fd);
    return names;
}

TEST(HostFind, WildcardsIgnoreCaseOverOneDirectory) {
    TempDir d;
    d.Put("sys2.xtr", "12345");
    d.Put("NWP2.XTR", "");
    d.Put("sys2.txt", "");
    d.Put("APP0053.DEF", "");
    // The directory and the one inside it both bear on the counts below: Tools may appear as a
    // hit, but x.xtr must not.
    mkdir((d.path + "/Tools").c_str(), 0755);
    mkdir((d.path + "/Tools/x.xtr").c_str(), 0755);  // one level only

    // Windows-style separator
    EXPECT_EQ(All_Hits((d.path + "\\*.XTR").c_str()),
              (std::vector<std::string>{"NWP2.XTR", "sys2.xtr"}));

    DOSFindData fd;
    ASSERT_EQ(DOSFindFirstFile((d.path + "/SYS?.xtr").c_str(), &fd), 0);
    EXPECT_STREQ(fd.name, "sys2.xtr");
    EXPECT_EQ(fd.size, 5);
    EXPECT_TRUE(fd.attrib & DOS_ATTR_ARCHIVE);
    EXPECT_FALSE(fd.attrib & DOS_ATTR_DIRECTORY);
    // An exhausted search keeps answering -1, so one call too many does no damage.
    EXPECT_EQ(DOSFindNext(&fd), -1);
    EXPECT_EQ(DOSFindNext(&fd), -1);
    DOSFindClose(&fd);

    EXPECT_EQ(All_Hits((d.path + "/app*.def").c_str()), (std::vector<std::string>{"APP0053.DEF"}));
    // Four files and the directory Tools make 5; the entries for the directory itself and its
    // parent are not reported.
    EXPECT_EQ(All_Hits((d.path + "/*.*").c_str()).size(), 5u);
    ASSERT_EQ(DOSFindFirstDirectory((d.path + "/*.*").c_str(), &fd), 0);  // "*.*" matches "Tools"
    EXPECT_STREQ(fd.name, "Tools");
    EXPECT_TRUE(fd.attrib & DOS_ATTR_DIRECTORY);
    EXPECT_EQ(DOSFindNext(&fd), -1);
    DOSFindClose(&fd);

    EXPECT_EQ(DOSFindFirstFile((d.path + "/*.ZAV").c_str(), &fd), -1);
    EXPECT_EQ(DOSFindNext(&fd), -1);
    DOSFindClose(&fd);  // closing a search that found nothing is harmless
    EXPECT_EQ(DOSFindFirstFile((d.path + "/nodir/*.*").c_str(), &fd), -1);

    // Two searches at once keep their own positions.
    DOSFindData a, b;
    ASSERT_EQ(DOSFindFirstFile((d.path + "/*.xtr").c_str(), &a), 0);
    ASSERT_EQ(DOSFindFirstFile((d.path + "/*.xtr").c_str(), &b), 0);
    EXPECT_NE(a.handle, b.handle);
    // Each search has two hits. If the position were shared, this call would use up the second hit
    // and the same call for b would return -1.
    EXPECT_EQ(DOSFindNext(&a), 0);
    EXPECT_EQ(DOSFindNext(&b), 0);
    EXPECT_STREQ(a.name, b.name);
    DOSFindClose(&a);
    DOSFindClose(&b);
}

TEST(HostFind, NamesInCodePage850) {
    TempDir d;
    // The disk holds UTF-8 names, while callers pass and receive single bytes of code page 850, so
    // names are converted in both directions.
    mkdir((d.path + u8"/Brücke").c_str(), 0755);
    FILE* f = std::fopen((d.path + u8"/Brücke/Größe.txt").c_str(), "w");  // as the disk has it
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // The folder in the system's spelling; the hit in code page 850 and found again by it.
    const std::string dir = d.path + "/Br\x81" "cke";
    // In code page 850 \x94 is ö and \xE1 is ß. The literal is split before the "e" because a hex
    // escape takes in every hex digit that follows, and "e" is one.
    EXPECT_EQ(All_Hits((dir + "/GR\x94*.TXT").c_str()),
              (std::vector<std::string>{"Gr\x94\xE1" "e.txt"}));
    // The target \x8E is Ä. The copy has to convert both names, or the search after it would not
    // list the new file in this spelling.
    EXPECT_EQ(JUVCopyFile((dir + "/Gr\x94\xE1" "e.txt").c_str(), (dir + "/\x8E.txt").c_str(), 1), 1);
    EXPECT_EQ(All_Hits((dir + "/*.txt").c_str()),
              (std::vector<std::string>{"Gr\x94\xE1" "e.txt", "\x8E.txt"}));
}

TEST(HostSpawn, RunsToolWithArgumentVectorAndReportsMissingTool) {
    // The vector starts with the program name and ends with a null pointer. The tool compares its
    // first and third operand and exits with 0 if they are equal; had the blank or semicolon split
    // an argument, it would not exit with 0.
    const char* same[] = {"test", "a b;c", "=", "a b;c", nullptr};  // no shell splitting
    EXPECT_EQ(JUVSpawnv(JUV_SPAWN_WAIT, "/usr/bin/test", same), 0);
    EXPECT_NE(ZW_Last_Call("JUVSpawnv").find("\"a b;c\""), std::string::npos);
    const char* differ[] = {"test", "a", "=", "b", nullptr};
    // In wait mode the result is the tool's own exit code, here 1 because "a" and "b" differ. That
    // keeps -1 free for a tool that could not be started.
    EXPECT_EQ(JUVSpawnv(JUV_SPAWN_WAIT, "/usr/bin/test", differ), 1);
    EXPECT_EQ(JUVSpawnv(JUV_SPAWN_WAIT, "/bin/true", nullptr), 0);
    EXPECT_EQ(JUVSpawnv(JUV_SPAWN_WAIT, "/no/such/TOOL.EXE", same), -1);
    EXPECT_EQ(JUVSpawnv(JUV_SPAWN_WAIT, "\\no\\such\\TOOL.EXE", same), -1);
    // An unknown mode is refused even though the program exists.
    EXPECT_EQ(JUVSpawnv(7, "/bin/true", nullptr), -1);

    int h = JUVSpawnv(JUV_SPAWN_HANDLE, "/bin/true", nullptr);
    ASSERT_GT(h, 0);
    int ended = 0;
    // Polls for about 2 seconds at most, 200 times 10 milliseconds, so a process that is never
    // reported as ended fails the test instead of hanging it.
    for (int i = 0; i < 200 && !ended; ++i) {
        ended = CheckJUVProcess(h);
        if (!ended) JUVSleep(10);
    }
    EXPECT_EQ(ended, 1);
}

TEST(HostSettings, UserStringsFromFileWithCrLf) {
    TempDir d;
    // Covers a comment, blanks around name and value, CR LF line ends and a line without "=",
    // which is skipped without spoiling the rest.
    std::string f = d.Put("user.ini", "# look\r\nUseSheetOkShortKey=1\r\n UseSheetHelpShortKey = 0 \r\n"
                                      "Long=abcdefghij\r\nbroken line\r\n");
    setenv("ZW_USER_SETTINGS", f.c_str(), 1);
    char buf[21];
    EXPECT_NE(JUVGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "1");
    EXPECT_NE(JUVGetUserString("UseSheetHelpShortKey", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "0");
    // A buffer of 5 takes 4 characters and the terminator. A shortened value still counts as
    // found.
    EXPECT_NE(JUVGetUserString("Long", buf, 5), 0);
    EXPECT_STREQ(buf, "abcd");
    // A missing name returns 0 and also empties the buffer, so the "abcd" from the call before
    // does not linger.
    EXPECT_EQ(JUVGetUserString("UseSheetJumpShortKey", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    unsetenv("ZW_USER_SETTINGS");
    // The name was found a moment ago, so the answer follows the variable at each call and is not
    // remembered.
    EXPECT_EQ(JUVGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);

    // An over-long line is refused whole, with its line number, once: its tail is no setting.
    f = d.Put("long.ini", ("Kommentar=" + std::string(1013, 'x') + "UseSheetOkShortKey=1\n" +
                           "Kurz=" + std::string(1018, 'y') + "\n")
                              .c_str());
    setenv("ZW_USER_SETTINGS", f.c_str(), 1);
    testing::internal::CaptureStderr();
    // "Kommentar=" and 1013 characters make 1023, so the setting's name starts right behind the
    // limit. A reader that took the line in pieces of 1023 would mistake the rest for a line of
    // its own.
    EXPECT_EQ(JUVGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
    EXPECT_EQ(JUVGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 1 of " + f + " is longer than 1023 characters"), std::string::npos)
        << err;
    // Searches again behind the first match: the second call above must not repeat the warning.
    EXPECT_EQ(err.find("line 1", err.find("line 1") + 1), std::string::npos) << err;
    EXPECT_NE(JUVGetUserString("Kurz", buf, sizeof buf), 0);  // 1023 characters are a line
    unsetenv("ZW_USER_SETTINGS");

    setenv("ZW_HOST_TEST_VAR", "x", 1);
    EXPECT_STREQ(JUVGetEnv("ZW_HOST_TEST_VAR"), "x");
    unsetenv("ZW_HOST_TEST_VAR");
    EXPECT_EQ(JUVGetEnv("ZW_HOST_TEST_VAR"), nullptr);
}

TEST(HostCurOb, DefaultsAndOverrides) {
    unsetenv("ZW_CUROB_APPNR");
    unsetenv("ZW_CUROB_DATAPATH");
    unsetenv("ZW_CUROB_NAME");
    EXPECT_EQ(CurOb_Application_Number(), 53);
    EXPECT_EQ(std::string(CurOb_Privat_Datapath()), std::string(JUV_SOURCE_ROOT) + "/data");
    EXPECT_STREQ(CurOb_Basicname(), "");
    EXPECT_EQ(CurOb_Object_Id(), 0);

    setenv("ZW_CUROB_APPNR", "67", 1);
    setenv("ZW_CUROB_DATAPATH", "/srv/juv", 1);
    setenv("ZW_CUROB_NAME", "B001", 1);
    // The id may be written in hexadecimal: 0x10 is 16.
    setenv("ZW_CUROB_ID", "0x10", 1);
    EXPECT_EQ(CurOb_Application_Number(), 67);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/srv/juv");
    EXPECT_STREQ(CurOb_Basicname(), "B001");
    EXPECT_EQ(CurOb_Object_Id(), 16);
    // Text that is no number falls back to the default 53 rather than to 0.
    setenv("ZW_CUROB_APPNR", "abc", 1);
    EXPECT_EQ(CurOb_Application_Number(), 53);
    EXPECT_EQ(ZW_Last_Call("CurOb_Application_Number"), "CurOb_Application_Number(-> 53)");
    unsetenv("ZW_CUROB_APPNR");
    unsetenv("ZW_CUROB_DATAPATH");
    unsetenv("ZW_CUROB_NAME");
    unsetenv("ZW_CUROB_ID");
}

// The numbers of the current object follow every way the environment changes between calls.
TEST(HostCurOb, NumbersFollowEnvironmentChanges) {
    unsetenv("ZW_CUROB_APPNR");
    unsetenv("ZW_CUROB_ID");
    // putenv keeps the pointer and not a copy, so these arrays must be static and writable. The
    // test later changes the environment by writing into them.
    static char put_appnr[] = "ZW_CUROB_APPNR=41";
    static char put_id[] = "ZW_CUROB_ID=7";
    static char** saved_environ = nullptr;
    static char own_appnr[] = "ZW_CUROB_APPNR=12";
    static char* own_environ[] = {own_appnr, nullptr};
    // Steps build on each other: each one changes the environment the previous one left, so their
    // order matters. The changes are plain function pointers, so their lambdas capture nothing and
    // reach only the static variables.
    struct Step {
        const char* what;
        void (*change)();
        int appnr;
        int id;
    };
    // Index 16 is the last digit of "ZW_CUROB_APPNR=41", so writing '2' gives 42, and index 12 is
    // the digit of the id. Index 3 lies in the name, so an 'X' there hides the variable and the
    // default 53 returns. No library call announces these writes, so a remembered value would be
    // stale.
    const Step steps[] = {
        {"unset", [] {}, 53, 0},
        {"again", [] {}, 53, 0},
        {"set", [] { setenv("ZW_CUROB_APPNR", "60", 1); }, 60, 0},
        {"set other", [] { setenv("ZW_HOST_TEST_OTHER", "1", 1); }, 60, 0},
        {"replaced", [] { setenv("ZW_CUROB_APPNR", "61", 1); }, 61, 0},
        {"unset other", [] { unsetenv("ZW_HOST_TEST_OTHER"); }, 61, 0},
        {"put", [] { putenv(put_appnr); putenv(put_id); }, 41, 7},
        {"rewritten in place", [] { put_appnr[16] = '2'; put_id[12] = '9'; }, 42, 9},
        {"name rewritten", [] { put_appnr[3] = 'X'; }, 53, 9},
        {"replaced again", [] { put_appnr[3] = 'C'; setenv("ZW_CUROB_APPNR", "42", 1); }, 42, 9},
        {"own array", [] { saved_environ = environ; environ = own_environ; }, 12, 0},
        {"empty array", [] { own_environ[0] = nullptr; }, 53, 0},
        {"no array", [] { environ = nullptr; }, 53, 0},
    };
    for (const Step& st : steps) {
        st.change();
        EXPECT_EQ(CurOb_Application_Number(), st.appnr) << st.what;
        EXPECT_EQ(CurOb_Object_Id(), st.id) << st.what;
    }
    // The last step left environ null, so the real array must be back before the variables are
    // removed from it.
    environ = saved_environ;
    unsetenv("ZW_CUROB_APPNR");
    unsetenv("ZW_CUROB_ID");
    EXPECT_EQ(CurOb_Application_Number(), 53);
    EXPECT_EQ(CurOb_Object_Id(), 0);
}

TEST(HostStdio, TableRoutesPrintfThroughCrtRounding) {
    JUVSetStdioFctPtr(crt_stdio_table());
    ASSERT_NE(JUV_STDIO_FCT, nullptr);
    EXPECT_EQ(JUV_STDIO_FCT->count, 18);
    FILE* f = JUV_STDIO_FCT->fopen("/dev/null", "r");
    ASSERT_NE(f, nullptr);
    JUV_STDIO_FCT->fclose(f);
    f = tmpfile();
    ASSERT_NE(f, nullptr);
    // Halves round away from zero: 1.125 gives 1.13 and 2.5 gives 3, where glibc's own printf
    // gives 1.12 and 2. The text "1.13 3" and the newline make 7 characters.
    EXPECT_EQ(JUV_STDIO_FCT->fprintf(f, "%.2f %.0f\n", 1.125, 2.5), 7);
    // Standard C requires repositioning between writing to a stream and reading from it.
    JUV_STDIO_FCT->fseek(f, 0, SEEK_SET);
    double a = 0, b = 0;
    EXPECT_EQ(JUV_STDIO_FCT->fscanf(f, "%lf %lf", &a, &b), 2);
    EXPECT_DOUBLE_EQ(a, 1.13);
    EXPECT_DOUBLE_EQ(b, 3.0);
    fclose(f);
    char buf[32];
    JUV_STDIO_FCT->sprintf(buf, "%.1f", 0.25);
    EXPECT_STREQ(buf, "0.3");
    int n = 0;
    EXPECT_EQ(JUV_STDIO_FCT->sscanf("0x1f", "%i", &n), 1);
    EXPECT_EQ(n, 31);
    // The table pointer is global, so it is cleared for the tests that follow.
    JUVSetStdioFctPtr(nullptr);
}

TEST(HostFiles, CopyFlagAndSelfCopy) {
    TempDir d;
    std::string src = d.Put("a.txt", "new");
    d.Put("b.txt", "old");
    std::string dst = d.path + "\\b.txt";
    EXPECT_EQ(JUVCopyFile(src.c_str(), dst.c_str(), 1), 0);  // flag: keep an existing target
    EXPECT_EQ(d.Read("b.txt"), "old");
    // Without the flag an existing target is overwritten. A result of 0 means that nothing was
    // copied, as in the refused calls here.
    EXPECT_NE(JUVCopyFile(src.c_str(), dst.c_str(), 0), 0);
    EXPECT_EQ(d.Read("b.txt"), "new");
    EXPECT_NE(JUVCopyFile(src.c_str(), (d.path + "/c.txt").c_str(), 1), 0);
    EXPECT_EQ(d.Read("c.txt"), "new");
    EXPECT_EQ(JUVCopyFile(src.c_str(), src.c_str(), 0), 0);  // onto itself: refused, kept
    EXPECT_EQ(d.Read("a.txt"), "new");
    EXPECT_EQ(JUVCopyFile((d.path + "/none").c_str(), dst.c_str(), 0), 0);
    EXPECT_EQ(JUVCopyFile(src.c_str(), (d.path + "/nodir/x").c_str(), 0), 0);
    // Only a.txt, b.txt and c.txt remain, so the refused copies left no partial file behind.
    EXPECT_EQ(All_Hits((d.path + "/*").c_str()).size(), 3u);  // no leftovers
}

TEST(HostServices, ClipboardNumbersMemoryTitleHelp) {
    ZW_Clear_Call_Log();
    char buf[8];
    EXPECT_EQ(JUVGetClipboardText(buf, sizeof buf), 0);
    JUVSetClipboardText("Zeile 1\r\nZeile 2");
    // The buffer of 8 holds 7 characters and the terminator, so the text is cut just before the
    // line break and the result counts what was stored.
    EXPECT_EQ(JUVGetClipboardText(buf, sizeof buf), 7);
    EXPECT_STREQ(buf, "Zeile 1");
    JUVSetClipboardText(nullptr);
    EXPECT_EQ(JUVGetClipboardText(buf, sizeof buf), 0);

    char num[300];
    // The third argument is a minimum width and the last one the number of decimals. With 16 as
    // the second argument 12.5 becomes 13 despite 3 decimals, and halves again round away from
    // zero. A number wider than its field is not cut, and a null buffer still yields a text.
    EXPECT_STREQ(formatNumber(3.0, 0, 6, 2, 2, num), "  3.00");
    EXPECT_STREQ(formatNumber(1.125, 0, 8, 0, 2, num), "    1.13");
    EXPECT_STREQ(formatNumber(12.5, 16, 5, 0, 3, num), "   13");
    EXPECT_STREQ(formatNumber(-0.5, 16, 0, 0, 0, num), "-1");
    EXPECT_STREQ(formatNumber(2e100, 0, 8, 0, 2, num), "2.00e+100");  // bounded text
    EXPECT_STREQ(formatNumber(123456.0, 0, 3, 0, 1, nullptr), "123456.0");

    int32_t mem = Available_Extended_Memory();
    EXPECT_GT(mem, 0);
    // The upper bound is 1610612736 bytes, which still fits a signed 32-bit integer.
    EXPECT_LE(mem, 1536 * 1024 * 1024);

    JUVSetFrameTitle(" Position 12:Stütze");
    EXPECT_STREQ(ZW_Get_Frame_Title(), " Position 12:Stütze");
    Init_Helpview("/data", "BETON_BTN_035.HLP");
    Append_Helpfile("/data/extra.hlp");
    Helpview("GLOBAL_BTN_035");
    EXPECT_EQ(ZW_Last_Call("Helpview"), "Helpview(\"GLOBAL_BTN_035\")");
    EXPECT_EQ(ZW_Last_Call("Init_Helpview"), "Init_Helpview(\"/data\", \"BETON_BTN_035.HLP\")");
    EXPECT_EQ(ZW_Count_Calls("Append_Helpfile"), 1);
}

}  // namespace
