// Tests of the tool launchers with fake tools in scratch EXEC and TEMP directories: extraction
// from an archive, component selection, the photo viewer, plan editing and the picture sheet.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "juvlib/juv_tools.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Checks the launchers from both ends: a fake tool records the arguments it was started with, and
// the platform layer's call log shows the drawing, cursor and process calls made around it. The
// fixture points EXEC and TEMP at fresh directories, resets the layer and empties the log. A test
// then writes the script it needs, calls the launcher and compares its result, the recorded
// arguments and the logged calls. The script has to exist before the launcher runs, and the log
// has to be cleared after any preparation that would itself be logged.
Lines Read_Lines(const std::string& path)
{
    Lines out;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

// A scratch EXEC and TEMP directory with fake tools (shell scripts).
class ToolTest : public testing::Test {
protected:
    void SetUp() override
    {
        exec_ = root_ + "/exec";
        temp_ = root_ + "/temp";
        fs::create_directory(exec_);
        fs::create_directory(temp_);
        setenv("EXEC", exec_.c_str(), 1);
        setenv("TEMP", temp_.c_str(), 1);
        ZW_Reset_Layer();
        Init_Grafik_Mode();
        // Comes last so that calls logged while setting up do not enter a test's counts.
        ZW_Clear_Call_Log();
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so the scratch paths must not outlive the
        // test.
        unsetenv("EXEC");
        unsetenv("TEMP");
    }
    // An executable script in EXEC that writes its arguments (one a line) to
    // <name>.args and then runs body.
    void Tool(const std::string& name, const std::string& body)
    {
        const std::string path = exec_ + "/" + name;
        std::ofstream out(path);
        // The redirection truncates, so the .args file holds only the latest run. Arguments are
        // saved before body runs, so they are there even if body exits early or fails.
        out << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << path
            << ".args'\n"
            << body << "\n";
        // The script must be completely written before a launcher can execute it.
        out.close();
        chmod(path.c_str(), 0755);
    }
    Lines Args(const std::string& name) { return Read_Lines(exec_ + "/" + name + ".args"); }
    // Waits until the file exists, at most a minute.
    static bool Wait_For_File(const std::string& path)
    {
        for (int i = 0; i < 6000 && !fs::exists(path); ++i) usleep(10000);
        return fs::exists(path);
    }
    // Returns the argument text of each logged call, so setMouseCursor(6) yields 6. The
    // parenthesis in the prefix keeps longer names out: JUVSpawnv does not match JUVSpawnvToFile.
    static Lines Calls(const char* name)
    {
        Lines out;
        const std::string prefix = std::string(name) + "(";
        for (const std::string& c : ZW_Get_Call_Log())
            if (c.compare(0, prefix.size(), prefix) == 0)
                out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
        return out;
    }

    TempDir dir_;
    // Refers into dir_, which must stay declared before it so that the path is constructed first.
    const std::string& root_ = dir_.path;
    std::string exec_, temp_;
};

TEST_F(ToolTest, ExtractChecksInOrderWithoutStartingAnything)
{
    const std::string archive = root_ + "/bauteil.7z";
    std::ofstream(archive) << "x";
    const std::string missing = root_ + "/fehlt";
    // Most calls here carry more than one fault, so the status returned reveals the order of the
    // checks. Archive and target are both missing here, and the archive is reported.
    EXPECT_EQ(Extract_With_7za(missing.c_str(), "AAAA.EX2", missing.c_str()),
              EXTRACT_ARCHIVE_NOT_READABLE);
    EXPECT_EQ(Extract_With_7za(nullptr, "AAAA.EX2", temp_.c_str()), EXTRACT_ARCHIVE_NOT_READABLE);
    EXPECT_EQ(Extract_With_7za(archive.c_str(), "AAAA.EX2", missing.c_str()),
              EXTRACT_TARGET_NOT_WRITABLE);
    unsetenv("EXEC");
    unsetenv("TEMP");
    // EXEC, TEMP and the member name are all bad: EXEC is reported first, then TEMP once EXEC is
    // back, and the member only when both are set.
    EXPECT_EQ(Extract_With_7za(archive.c_str(), "../x", temp_.c_str()), EXTRACT_NO_EXEC);
    setenv("EXEC", exec_.c_str(), 1);
    EXPECT_EQ(Extract_With_7za(archive.c_str(), "../x", temp_.c_str()), EXTRACT_NO_TEMP);
    setenv("TEMP", temp_.c_str(), 1);
    // Rejected are path separators, a drive prefix, a leading - or @, the dot names, an empty name
    // and a line break.
    for (const char* member : {"../AAAA.EX2", "a/b", "a\\b", "C:x", "-ofremd", "@liste", "..",
                               ".", "", "a\nb"})
        EXPECT_EQ(Extract_With_7za(archive.c_str(), member, temp_.c_str()), EXTRACT_BAD_MEMBER)
            << member;
    EXPECT_EQ(Extract_With_7za(archive.c_str(), nullptr, temp_.c_str()), EXTRACT_BAD_MEMBER);
    EXPECT_EQ(ZW_Count_Calls("JUVSpawnvToFile"), 0);
    EXPECT_EQ(ZW_Count_Calls("JUVSpawnv"), 0);
    // Even the busy cursor must not appear when a check fails.
    EXPECT_EQ(ZW_Count_Calls("setMouseCursor"), 0);
}

TEST_F(ToolTest, ExtractPassesEachArgumentAsItIs)
{
    Tool("7za", "echo 'Everything is Ok'; exit 0");
    // The space and semicolon would split the name or start a second command if the launcher built
    // a shell command line.
    const std::string archive = root_ + "/Bau teil;rm -rf x.7z";
    std::ofstream(archive) << "x";
    // A shape other than the default shows that the launcher restores the previous cursor: 6 while
    // the tool runs, then 2. The log is cleared next so that this call is not counted.
    setMouseCursor(2);
    ZW_Clear_Call_Log();
    EXPECT_EQ(Extract_With_7za(archive.c_str(), "AA AA*.EX2", temp_.c_str()), EXTRACT_OK);
    EXPECT_EQ(Args("7za"), (Lines{"e", archive, "AA AA*.EX2", "-o" + temp_, "-y"}));
    // The protocol name contains the id of the calling process, which here is the test itself.
    const std::string log = temp_ + "/7zprot_" + std::to_string(getpid()) + ".txt";
    EXPECT_EQ(Read_Lines(log), Lines{"Everything is Ok"});
    EXPECT_EQ(Calls("setMouseCursor"), (Lines{"6", "2"}));

    // An archive name that the archiver would take for a switch.
    const fs::path cwd = fs::current_path();
    // The name must be relative to begin with a dash, so the test moves into the directory that
    // holds the file. The launcher is expected to put ./ in front of it.
    fs::current_path(root_);
    std::ofstream("-y") << "x";
    Tool("7za", "echo 'ERROR: kaputt'; exit 2");
    EXPECT_EQ(Extract_With_7za("-y", "AAAA.EX2", temp_.c_str()), EXTRACT_ARCHIVER_ERROR);
    EXPECT_EQ(Args("7za"), (Lines{"e", "./-y", "AAAA.EX2", "-o" + temp_, "-y"}));
    // Only the second run's output is left, so the protocol is overwritten and not appended to. It
    // is also kept when the archiver fails.
    EXPECT_EQ(Read_Lines(log), Lines{"ERROR: kaputt"});
    // The working directory is shared by the whole process, so later tests need it back.
    fs::current_path(cwd);
}

TEST_F(ToolTest, ComponentSelectionReadsTheToolsFile)
{
    // Guillemets are the code page 850 bytes 0xAE and 0xAF.
    Tool("Quorvane.exe",
         "printf '3 4\\n\\256Name eins\\257 \\256' > \"$TEMP/Quorvane.tmp\"\n"
         "printf '%050d' 7 >> \"$TEMP/Quorvane.tmp\"\n"
         "printf '\\257\\n\\t\\256n3\\257 \\256/pfad/bauteil\\257 \\256\\257 \\256n6\\257 1\\n"
         "\\256/pfad/archiv.7z\\257\\n' >> \"$TEMP/Quorvane.tmp\"");
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // Remembers the centre pixel, which the waiting box covers, to prove later that the background
    // came back.
    const int before = ZW_Pixel(cx, cy);
    BauteilAuswahl* s = Select_Component(3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Args("Quorvane.exe"), Lines{"3"});
    EXPECT_EQ(s->a, 3);
    EXPECT_EQ(s->b, 4);
    EXPECT_STREQ(s->name1, "Name eins");
    // The script pads 7 to 50 digits, 49 zeros and the 7; the field keeps the first 39, so the 7
    // is lost.
    EXPECT_EQ(std::string(s->name2), std::string(39, '0'));  // cut to the field
    EXPECT_STREQ(s->name3, "n3");
    EXPECT_STREQ(s->path, "/pfad/bauteil");
    // An empty pair of guillemets still counts as a field, so the texts after it do not shift.
    EXPECT_STREQ(s->name5, "");
    EXPECT_STREQ(s->name6, "n6");
    EXPECT_EQ(s->packed, 1);
    EXPECT_STREQ(s->archive, "/pfad/archiv.7z");
    // The launcher deletes the tool's file after reading it, so a later run cannot pick up an old
    // selection.
    EXPECT_FALSE(fs::exists(temp_ + "/Quorvane.tmp"));

    // The waiting box: drawn, waited 30 times for the tool's window, removed.
    const int w = NPIXEL_X, h = NPIXEL_Y;
    EXPECT_EQ(ZW_Last_Call("Save_Screen_Rectangle"),
              "Save_Screen_Rectangle(" + std::to_string(w / 2 - 130) + "," +
                  std::to_string(h / 2 - 30) + "," + std::to_string(w / 2 + 130) + "," +
                  std::to_string(h / 2 + 30) + ")");
    Lines texts = Calls("pxText");
    ASSERT_EQ(texts.size(), 2u);
    // The length 32 counts characters; the umlaut takes two bytes in the logged UTF-8 text but
    // counts once.
    EXPECT_EQ(texts[1], std::to_string(w / 2 - 109) + "," + std::to_string(h / 2 - 10) +
                            u8",\"Bitte wählen Sie ein Bauteil aus\",32");
    // The fake tool opens no window, so the search runs through all its attempts.
    EXPECT_EQ(Calls("JUVSleep"), Lines(30, "100"));
    EXPECT_EQ(Calls("FindJUVWindow").front(), "\"JUV - Bauteilauswahl\", 20");
    EXPECT_EQ(Calls("setMouseCursor"), (Lines{"6", "0"}));
    EXPECT_EQ(ZW_Pixel(cx, cy), before);

    // A file without texts: nothing of the previous selection stays.
    Tool("Quorvane.exe", "printf '5 6 X' > \"$TEMP/Quorvane.tmp\"");
    // The X is not an opening guillemet, so reading stops after the two numbers and the remaining
    // fields must come out empty or 0.
    s = Select_Component(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->a, 5);
    EXPECT_STREQ(s->name1, "");
    EXPECT_STREQ(s->archive, "");
    EXPECT_EQ(s->packed, 0);
}

TEST_F(ToolTest, ToolsNeedTheExecDirectory)
{
    unsetenv("EXEC");
    EXPECT_EQ(Select_Component(3), nullptr);
    EXPECT_EQ(Edit_Plan("a", "b"), 0);
    EXPECT_EQ(Edit_Plan_Default("a"), 0);
    // The viewer launcher's result is not checked here; its failure shows in the message lines.
    Start_Photo_Viewer("bild.jpg");
    EXPECT_EQ(ZW_Message_Lines(),
              (Lines{"Installationsfehler", "Das EXEC-Verzeichnis", "ist nicht ermittelbar!"}));
    setenv("EXEC", exec_.c_str(), 1);
    // EXEC is valid now, but no viewer script was created, so a different message is expected.
    Start_Photo_Viewer("bild.jpg");
    EXPECT_EQ(ZW_Message_Lines(), (Lines{"Installationsproblem", "Das JUV-Werkzeug",
                                         "- ZOVIKAM -", "ist nicht installiert!"}));
    EXPECT_EQ(ZW_Count_Calls("JUVSpawnv"), 0);
}

TEST_F(ToolTest, PhotoViewerIsBroughtForwardWhileItRuns)
{
    // The viewer writes its arguments, says it has started and runs until the test lets it go.
    Tool("ZOVIKAM.EXE", ": > \"$EXEC/started\"\n"
                        "while [ ! -e \"$EXEC/release\" ]; do sleep 0.01; done\n"
                        ": > \"$EXEC/done\"");
    Start_Photo_Viewer("bild 1.jpg");
    EXPECT_EQ(ZW_Count_Calls("JUVSpawnv"), 1);
    // The first viewer is still waiting for the release file, so its window is shown and no second
    // process starts.
    Start_Photo_Viewer("bild 2.jpg");
    EXPECT_EQ(ZW_Count_Calls("JUVSpawnv"), 1);
    EXPECT_EQ(ZW_Count_Calls("ShowJUVProcessWindow"), 1);
    // The bounds only guard against a viewer that never starts or ends.
    EXPECT_TRUE(Wait_For_File(exec_ + "/started"));
    EXPECT_EQ(Args("ZOVIKAM.EXE"), Lines{"bild 1.jpg"});
    std::ofstream(exec_ + "/release").close();
    // Waits for the script's last step, so that it no longer needs the scratch directory when the
    // test ends.
    EXPECT_TRUE(Wait_For_File(exec_ + "/done"));
}

TEST_F(ToolTest, PlanEditingWithTwoArguments)
{
    // An empty body ends at once, so the launcher's wait for the tool is short.
    Tool("Kurvoskop.exe", "");
    EXPECT_EQ(Edit_Plan("plan.dat", "-neu"), 1);
    EXPECT_EQ(Args("Kurvoskop.exe"), (Lines{"plan.dat", "-neu"}));
    Lines texts = Calls("pxText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], std::to_string(NPIXEL_X / 2 - 130) + "," +
                            std::to_string(NPIXEL_Y / 2 - 10) +
                            ",\"Warte auf Ende des Planerstellungsmoduls\",40");
}

TEST_F(ToolTest, PictureSheet)
{
    // Selects buffer 1 and keeps the previous one for the end. The sheet should switch to 0 and
    // back to 1, and clearing the log keeps this call out of that sequence.
    const int prev = pxBuff(1);
    ZW_Clear_Call_Log();
    Show_Picture_Sheet("Bild", "fehlt.bmp", 200, 100);
    // A picture of 200 by 100 gives a sheet of 204 by 166, centred on the screen. Corners are
    // inclusive, so the right edge is left + 203 and the bottom edge top + 165.
    const int left = (NPIXEL_X - 204) / 2, top = (NPIXEL_Y - 166) / 2;
    EXPECT_EQ(ZW_Last_Call("Define_Prop_Sheet"),
              "Define_Prop_Sheet(" + std::to_string(left) + "," + std::to_string(top) + "," +
                  std::to_string(left + 203) + "," + std::to_string(top + 165) +
                  ",0,0,\"Bild\",0,0)");
    const int bx = NPIXEL_X / 2 - 18, by = top + 165 - 29;
    EXPECT_EQ(ZW_Last_Call("Add_Single_Button_to_PS"),
              "Add_Single_Button_to_PS(" + std::to_string(bx) + "," + std::to_string(by) +
                  ",0,32,null,picture,0)");
    // The mouse is placed inside the button, 10 right of and 5 below its corner.
    EXPECT_EQ(ZW_Last_Call("msStCu"),
              "msStCu(" + std::to_string(bx + 10) + "," + std::to_string(by + 5) + ")");
    // The picture keeps its size: left + 2 to left + 201 is 200 pixels, top + 32 to top + 131 is
    // 100.
    EXPECT_EQ(ZW_Last_Call("pxDrawTransparentDIB"),
              "pxDrawTransparentDIB(\"fehlt.bmp\"," + std::to_string(left + 2) + "," +
                  std::to_string(top + 32) + "," + std::to_string(left + 201) + "," +
                  std::to_string(top + 131) + ",0,0,-1,0,0)");
    EXPECT_EQ(Calls("pxBuff"), (Lines{"0", "1"}));
    EXPECT_EQ(ZW_Count_Calls("Edit_Prop_Sheet"), 1);
    // Depth 0 means that the sheet was closed again after its single edit call.
    EXPECT_EQ(ZW_Sheet_Depth(), 0);
    pxBuff(prev);
}

} // namespace
