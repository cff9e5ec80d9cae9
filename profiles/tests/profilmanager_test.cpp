// Profile-manager client with a stand-in tool: the argument vector of both forms, the refused
// presets and filters, the answer of the transfer file and the answer that is no answer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "profiles/profil.h"
#include "profiles/tests/profil_tabellen.h"
#include "profiles/profilmanager.h"
#include "platform/zelkwin/zw_log.h"

namespace {

std::vector<std::string> Dateizeilen(const std::string& path)
{
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

struct Profilmanager : ProfilUmgebung {
    std::string Antwortdatei() const { return temp + "/PROFIL"; }
    // A tool that lists its arguments (the program first) and writes answer (when given) as the
    // transfer file.
    void Tool(const std::string& name, const char* answer)
    {
        std::string body = "for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > '" + root.path +
                           "/args'\n";
        if (answer) body += "printf '" + std::string(answer) + "' > \"$TEMP/PROFIL\"\n";
        Werkzeug(exec + "/" + name, body);
    }
    std::vector<std::string> Args() const { return Dateizeilen(root.path + "/args"); }
    bool Da(const std::string& path) const { return access(path.c_str(), F_OK) == 0; }
};

TEST_F(Profilmanager, NewerFormPassesPresetAndFilterAsArgumentsOfTheirOwn)
{
    Tool("Galtrix", "  HEB 300\\n");
    Enable_Profilmanager();
    EXPECT_EQ(7, Set_Profilmanager_Vorgabe("IPE 200"));
    const char* answer = Start_Profilmanager(1);
    ASSERT_NE(nullptr, answer);
    EXPECT_STREQ("HEB 300", answer);
    EXPECT_FALSE(Da(Antwortdatei()));  // deleted after reading
    const std::string program = exec + "/Galtrix";
    EXPECT_EQ((std::vector<std::string>{program, "TRANSFER", "DEFAULT=IPE~200"}), Args());
    EXPECT_EQ("JUVSpawnv(1, \"" + program + "\", \"" + program + "\", \"TRANSFER\", \"DEFAULT=IPE~200\")",
              ZW_Last_Call("JUVSpawnv"));
    EXPECT_EQ("FindJUVWindow(\"JUV - Profilmanager 2.0\", 23)", ZW_Last_Call("FindJUVWindow"));

    Set_Profilmanager_Filter("I*; H*");
    Start_Profilmanager(1);
    EXPECT_EQ((std::vector<std::string>{program, "TRANSFER", "DEFAULT=IPE~200", "FILTER=I*; H*"}), Args());
    Set_Profilmanager_Vorgabe(nullptr);
    Start_Profilmanager(1);
    EXPECT_EQ((std::vector<std::string>{program, "TRANSFER", "FILTER=I*; H*"}), Args());
}

TEST_F(Profilmanager, RefusedPresetsAndFiltersAreNotPassed)
{
    Tool("Galtrix", "X\\n");
    Enable_Profilmanager();
    const std::string lang(91, 'A'), zu_lang(265, 'F');
    for (const char* bad : {"IPE\" 200", "IPE' 200", "IPE\n200", "IPE\t200", lang.c_str()}) {
        Set_Profilmanager_Vorgabe("HEB 100");
        EXPECT_EQ(-1, Set_Profilmanager_Vorgabe(bad)) << bad;
        Start_Profilmanager(1);
        EXPECT_EQ((std::vector<std::string>{exec + "/Galtrix", "TRANSFER"}), Args()) << bad;
    }
    for (const char* bad : {"H\"*", "H'*", "H\r*", zu_lang.c_str()}) {
        Set_Profilmanager_Filter("H*");
        Set_Profilmanager_Filter(bad);
        Start_Profilmanager(1);
        EXPECT_EQ((std::vector<std::string>{exec + "/Galtrix", "TRANSFER"}), Args()) << bad;
    }
    Set_Profilmanager_Filter(std::string(264, 'F').c_str());
    Start_Profilmanager(1);
    EXPECT_EQ(3u, Args().size());
    EXPECT_EQ(90, Set_Profilmanager_Vorgabe(std::string(90, 'B').c_str()));
}

TEST_F(Profilmanager, OlderFormGetsNeitherPresetNorFilter)
{
    Tool("PROFILE", "U 100\\r\\n");
    Set_Profilmanager_Vorgabe("IPE 200");
    Set_Profilmanager_Filter("I*");
    const char* answer = Start_Profilmanager(1);  // the manager is not enabled
    ASSERT_NE(nullptr, answer);
    EXPECT_STREQ("U 100", answer);
    EXPECT_EQ((std::vector<std::string>{exec + "/PROFILE", "TRANSFER"}), Args());
    EXPECT_EQ("FindJUVWindow(\"JUV - Profilmanager\", 19)", ZW_Last_Call("FindJUVWindow"));
}

TEST_F(Profilmanager, OnlyLineEndsAreStrippedAndAnEmptyAnswerIsNone)
{
    struct Fall {
        const char* answer;  // printf text of the tool
        const char* result;
    } const faelle[] = {
        {"HEB 300", "HEB 300"},            // no line end: nothing of the name is lost
        {"  RO 48.3x2.6  \\r\\n", "RO 48.3x2.6"},
        {"HEA 100\\nIPE 200\\n", "HEA 100"},  // the first line
        {"", nullptr},                     // an empty file
    };
    Enable_Profilmanager();
    for (const Fall& c : faelle) {
        Tool("Galtrix", c.answer);
        const char* answer = Start_Profilmanager(1);
        if (c.result) {
            ASSERT_NE(nullptr, answer) << c.answer;
            EXPECT_STREQ(c.result, answer);
        } else {
            EXPECT_EQ(nullptr, answer) << c.answer;
        }
        EXPECT_FALSE(Da(Antwortdatei())) << c.answer;
    }
}

TEST_F(Profilmanager, AnAnswerFromBeforeTheStartIsNotRead)
{
    Enable_Profilmanager();
    Tool("Galtrix", nullptr);  // the user closes the tool without choosing
    Datei(Antwortdatei(), "IPE 200\n");
    EXPECT_EQ(nullptr, Start_Profilmanager(1));
    EXPECT_FALSE(Da(Antwortdatei()));  // removed before the start
}

// A file that cannot be removed: the immutable attribute (needs the right to set it).
bool Unloeschbar(const std::string& path, bool on)
{
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return ok;
}

TEST_F(Profilmanager, AStaleAnswerThatCannotBeRemovedIsNotReadEither)
{
    Enable_Profilmanager();
    Tool("Galtrix", nullptr);
    Datei(Antwortdatei(), "IPE 200\n");
    if (!Unloeschbar(Antwortdatei(), true)) GTEST_SKIP() << "no immutable files here";
    const char* answer = Start_Profilmanager(1);
    const bool still_there = Da(Antwortdatei());
    Unloeschbar(Antwortdatei(), false);
    EXPECT_EQ(nullptr, answer);
    EXPECT_TRUE(still_there);
}

TEST_F(Profilmanager, StartOnlyAndMissingProgramDirectory)
{
    const std::string lief = root.path + "/lief";
    Werkzeug(exec + "/PROFILE", "touch '" + lief + "'");
    EXPECT_EQ(nullptr, Start_Profilmanager(0));  // returns without waiting for the tool
    for (int i = 0; i < 1000 && !Da(lief); ++i) usleep(10000);  // the tool's own end
    EXPECT_TRUE(Da(lief));
    const std::string program = exec + "/PROFILE";
    EXPECT_EQ("JUVSpawnv(1, \"" + program + "\", \"" + program + "\")", ZW_Last_Call("JUVSpawnv"));
    unsetenv("EXEC");
    ZW_Clear_Call_Log();
    EXPECT_EQ(nullptr, Start_Profilmanager(1));
    EXPECT_EQ(0, ZW_Count_Calls("JUVSpawnv"));
}

} // namespace
