// Tests of the internal-force selection with fake tools: single and multiple selection, the
// checks of counts and result files, refusal without the tool, and the exchange file of a
// packed component extracted per process.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "juvlib/juv_export.h"
#include "juvlib/juv_forcesel.h"
#include "juvlib/juv_tools.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Opened in binary so no line-end translation hides a stray character. A missing file gives an
// empty list, and a final newline adds no empty last element.
Lines Read_Lines(const std::string& path)
{
    Lines out;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

// The text form of a point object with the given id.
std::string Object_Text(int id)
{
    JUVExportObject* object = Create_JUVExport_Object(JUV_EXPORT_POINT, id, id, "P", 1, nullptr);
    // The temporary file has no name to clean up and disappears with fclose, so parallel test runs
    // cannot collide.
    FILE* f = tmpfile();
    Write_JUVExport_Object(f, object);
    Free_JUVExport_Object(object);
    std::string text;
    // The stream changes from writing to reading here, which C allows only after a flush or a
    // positioning call. It also puts the read position back at the start.
    rewind(f);
    // c is an int so that a byte of value 255 stays distinct from EOF.
    for (int c; (c = fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    fclose(f);
    return text;
}

int Object_Id(const JUVExportObject* object)
{
    // Null maps to -1, so a missing set object fails a comparison with an expected id instead of
    // crashing the test.
    return object ? object->header.id : -1;
}

// Fixture with a directory of its own per test. Its exec and temp subdirectories are published
// through EXEC and TEMP; shell scripts placed in exec stand in for the real tools, and the code
// under test finds them through the environment.
class ForceSelection : public testing::Test {
protected:
    void SetUp() override
    {
        exec_ = root_ + "/exec";
        temp_ = root_ + "/temp";
        fs::create_directory(exec_);
        fs::create_directory(temp_);
        setenv("EXEC", exec_.c_str(), 1);
        setenv("TEMP", temp_.c_str(), 1);
        // The results, the remembered component and the call log belong to the process, not to the
        // fixture. Without these resets a test would see what the previous one left.
        ZW_Reset_Layer();
        ZW_Clear_Call_Log();
        Free_Trovex_Results();
        Forget_Trovex_Component_For_Test();
        // Zeroing also sets packed to 0, so a test gets a component that is not packed unless it
        // says otherwise.
        memset(&component_, 0, sizeof component_);
        strcpy(component_.name1, "Riegel");
        // strcpy checks no length: the root directory plus "/bauteil" has to fit into the record's
        // path field.
        strcpy(component_.path, (root_ + "/bauteil").c_str());
    }
    void TearDown() override
    {
        Free_Trovex_Results();
        unsetenv("EXEC");
        unsetenv("TEMP");
    }
    // Installs a script that first writes its arguments, one per line, to <name>.args and then
    // runs body. The redirection truncates, so Args sees the latest run only. The path stands in
    // single quotes and must not contain one itself.
    void Tool(const std::string& name, const std::string& body)
    {
        const std::string path = exec_ + "/" + name;
        std::ofstream out(path);
        out << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << path
            << ".args'\n"
            << body << "\n";
        // The script has to be closed before it is started: closing flushes it, and a file still
        // open for writing cannot be executed.
        out.close();
        chmod(path.c_str(), 0755);
    }
    // A Trovex that answers with `content`.
    void Trovex_Answers(const std::string& content)
    {
        const std::string answer = root_ + "/answer.res";
        // The temporary stream closes at the end of the statement, so the answer is complete on
        // disk before a script copies it.
        std::ofstream(answer, std::ios::binary) << content;
        // $TEMP is left for the shell to expand when the tool runs, so the answer lands where the
        // started process is told to put it.
        Tool("Trovex.exe", "cp '" + answer + "' \"$TEMP/Trovex.res\"");
    }
    Lines Args(const std::string& name) { return Read_Lines(exec_ + "/" + name + ".args"); }
    // Feeds content straight to the parser, without a tool. The tests pass sets = -1 for the "V:"
    // format of a single selection and the expected number of sets for a MULTICUT file.
    int Read(const std::string& content, int sets)
    {
        const std::string path = root_ + "/direct.res";
        std::ofstream(path, std::ios::binary) << content;
        FILE* f = fopen(path.c_str(), "r");
        int n = Read_Trovex_File_For_Test(f, sets);
        if (f)
            fclose(f);
        return n;
    }

    // dir_ must stay declared before root_, because members are initialised in declaration order
    // and root_ refers to dir_.path.
    TempDir dir_;
    const std::string& root_ = dir_.path;
    std::string exec_, temp_;
    BauteilAuswahl component_;
};

// Two rows of three values. Each row goes on with an id, a number and two texts; the info block
// then gives five texts per row. The second row is broken after its values, so reading must not
// depend on line ends.
const char kSingle[] = "V: 2\n"
                       "2 3\n"
                       "1.5 2.5 3.5 7 0.25 «Text A» «»\n"
                       "4 5 6\n8 0.5 «B» «C»\n"
                       "2 Info\n"
                       "«i1» «» «i3» «i4» «i5»\n"
                       "«j1» «j2» «j3» «j4» «j5»\n";

TEST_F(ForceSelection, SingleSelectionThenTheSameComponentAgain)
{
    Trovex_Answers(kSingle);
    // The result is the number of rows, 2 here; the four numbers reach the tool as text after the
    // exchange file's name.
    EXPECT_EQ(Import_BeamCutResults(&component_, 1, -2, 3, 4), 2);
    EXPECT_EQ(Args("Trovex.exe"), (Lines{component_.path + std::string(".EX2"), "1", "-2", "3",
                                         "4"}));
    // The title is in the Windows code page; the call log shows its characters.
    EXPECT_EQ(ZW_Last_Call("FindJUVWindow"), u8"FindJUVWindow(\"JUV - Schnittgrößenauswahl\", 26)");
    EXPECT_EQ(Get_Trovex_Value_Count(), 3);
    float v[3] = {0, 0, 0};
    ASSERT_EQ(Get_Trovex_Row_Values(1, v), 1);
    EXPECT_EQ(v[0], 4.0f);
    EXPECT_EQ(v[2], 6.0f);
    EXPECT_EQ(Get_Trovex_Row_Id(0), 7);
    EXPECT_EQ(Get_Trovex_Row_Value(1), 0.5f);
    EXPECT_STREQ(Get_Trovex_Row_Text1(0), "Text A");
    // An empty pair of guillemets reads as null, not as an empty string; Info2 of row 0 below
    // behaves the same.
    EXPECT_EQ(Get_Trovex_Row_Text2(0), nullptr);
    EXPECT_STREQ(Get_Trovex_Row_Text2(1), "C");
    EXPECT_STREQ(Get_Trovex_Row_Info1(0), "i1");
    EXPECT_EQ(Get_Trovex_Row_Info2(0), nullptr);
    EXPECT_STREQ(Get_Trovex_Row_Info5(1), "j5");
    // Outside the table.
    EXPECT_EQ(Get_Trovex_Row_Values(2, v), 0);
    EXPECT_EQ(Get_Trovex_Row_Id(-1), 0);
    EXPECT_EQ(Get_Trovex_Row_Text1(2), nullptr);
    EXPECT_EQ(Get_Trovex_Set_Object(0), nullptr);

    // Without a record: the remembered component after asking.
    ZW_Push_Event("answer yes");
    // Clears the spawn of the first import, so that the count of 1 below belongs to the second one
    // alone.
    ZW_Clear_Call_Log();
    EXPECT_EQ(Import_BeamCutResults_Ask(5, 6, 7, 8), 2);
    EXPECT_EQ(ZW_Message_Lines(), (Lines{"Gleiches Bauteil", "(Riegel)", "wie zuvor?"}));
    EXPECT_EQ(Args("Trovex.exe").front(), component_.path + std::string(".EX2"));
    EXPECT_EQ(ZW_Count_Calls("JUVSpawnv"), 1);  // no component selection

    Free_Trovex_Results();
    EXPECT_EQ(Get_Trovex_Row_Id(0), 0);
    EXPECT_EQ(Get_Trovex_Value_Count(), 0);
}

TEST_F(ForceSelection, CountsAreCheckedBeforeTheySizeAnything)
{
    struct Case {
        const char* file;
        // Expected return value: the row count, or 0 for a refused file. Faults in the info block
        // do not cost the rows already read, hence the 1 in the last three cases.
        int rows;
    } cases[] = {
        {"V: 1\n-1 3\n", 0},
        {"V: 1\n1 -3\n", 0},
        {"V: 1\n2000000000 6\n", 0},
        {"V: 1\n1 2000000000\n", 0},
        {"V: 1\n900000 1000\n", 0},
        {"1 1\n3 7 0.5 «a» «b»\n", 0},                   // no version
        {"V: 1\n2 1\n3 7 0.5 «a» «b»\n", 0},             // ends early
        {"V: 1\n1 1\n3 7 0.5 «a» b\n", 0},               // no guillemet
        {"V: 1\n0 4\n", 0},
        {"V: 1\n1 1\n3 7 0.5 «a» «b»\n", 1},             // no info block
        {"V: 1\n1 1\n3 7 0.5 «a» «b»\n2 Info\n«x»\n", 1}, // info count not N
        {"V: 1\n1 1\n3 7 0.5 «a» «b»\n1 Info\n«x» «y»\n", 1},
    };
    // Each Read replaces the shared results and the checks after the loop look at the last entry,
    // so new cases belong before it.
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.file, -1), c.rows) << c.file;
    // The last file: what was read of the incomplete info block stays.
    EXPECT_STREQ(Get_Trovex_Row_Text2(0), "b");
    EXPECT_STREQ(Get_Trovex_Row_Info1(0), "x");
    EXPECT_STREQ(Get_Trovex_Row_Info2(0), "y");
    EXPECT_EQ(Get_Trovex_Row_Info3(0), nullptr);
}

std::string Multi_File()
{
    // "RESULTS 1 2" gives the rows per set: id 101 belongs to set 0, ids 102 and 103 to set 1. A
    // row carries six values per set, so 12 for two sets.
    return "MULTICUT 2\n" + Object_Text(7) + Object_Text(9) +
           "\nRESULTS 1 2\n"
           "1 2 3 4 5 6 7 8 9 10 11 12 101 1.5 «a» «b»\n"
           "0 0 0 0 0 0 0 0 0 0 0 0 102 2.5 «c» «»\n"
           "12 11 10 9 8 7 6 5 4 3 2 1 103 3.5 «e» «f»\n";
}

TEST_F(ForceSelection, MultipleSelection)
{
    Trovex_Answers(Multi_File());
    const char* names[] = {"Satz 1", "-Satz 2"};
    // The result counts the rows of both sets, 1 + 2 = 3. The number of names goes to the tool
    // ahead of the names themselves.
    EXPECT_EQ(Import_BeamCutMultiResults0(&component_, 0, 0, 0, 1, 2, names), 3);
    EXPECT_EQ(Args("Trovex.exe"), (Lines{component_.path + std::string(".EX2"), "0", "0", "0",
                                         "1", "2", "Satz 1", "-Satz 2"}));
    EXPECT_EQ(Get_Trovex_Value_Count(), 12);
    EXPECT_EQ(Object_Id(Get_Trovex_Set_Object(0)), 7);
    EXPECT_EQ(Object_Id(Get_Trovex_Set_Object(1)), 9);
    EXPECT_EQ(Get_Trovex_Set_Object(2), nullptr);
    EXPECT_EQ(Get_Trovex_Set_Row_Count(1), 2);
    EXPECT_EQ(Get_Trovex_Set_Row_Count(-1), 0);
    float v[12];
    // Row indices run through all sets: index 2 is the second row of set 1.
    ASSERT_EQ(Get_Trovex_Row_Values(2, v), 1);
    EXPECT_EQ(v[0], 12.0f);
    EXPECT_EQ(v[11], 1.0f);
    EXPECT_EQ(Get_Trovex_Row_Id(2), 103);
    EXPECT_EQ(Get_Trovex_Row_Info1(0), nullptr);

    // A new multiple import replaces the set objects (the old ones are released).
    EXPECT_EQ(Read(Multi_File(), 2), 3);
    EXPECT_EQ(Object_Id(Get_Trovex_Set_Object(1)), 9);
    Free_Trovex_Results();
    EXPECT_EQ(Get_Trovex_Set_Object(0), nullptr);
    EXPECT_EQ(Get_Trovex_Set_Row_Count(0), 0);
}

TEST_F(ForceSelection, MultipleSelectionFileChecks)
{
    const std::string one = Object_Text(1), two = Object_Text(2);
    EXPECT_EQ(Read("MULTICUT 3\n" + one + "RESULTS 0\n", 1), 0);  // not n sets
    EXPECT_EQ(Read("MULTICUT 1\n" + one + "RESULTS -1\n", 1), 0);
    // The row counts are summed over the sets: 900000 + 900000 rows of 12 values would be
    // 21,600,000 values.
    EXPECT_EQ(Read("MULTICUT 2\n" + one + two + "RESULTS 900000 900000\n", 2), 0);
    EXPECT_EQ(Read("MULTICUT 2\n" + one + "RESULTS 1 1\n", 2), 0);  // an object missing
    EXPECT_EQ(Read("MULTICUT 1\n" + one + "RESULTS 2\n1 2 3 4 5 6 101 1.5 «a» «b»\n", 1),
              0);  // ends early
    // Numbers on the lines after the keywords.
    EXPECT_EQ(Read("MULTICUT\n1\n" + Object_Text(4) +
                       "RESULTS\n1\n1 2 3 4 5 6 101 1.5 «a» «b»\n",
                   1),
              1);
    EXPECT_EQ(Object_Id(Get_Trovex_Set_Object(0)), 4);
    EXPECT_EQ(Get_Trovex_Value_Count(), 6);
}

TEST_F(ForceSelection, RefusedWithoutStartingTheTool)
{
    const char* names[11] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    // The refusal is printed to stdout, so the capture must be running before the call and is
    // collected before the next one.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&component_, 0, 0, 0, 0, 11, names), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_EQ(Import_BeamCutMultiResults0(&component_, 0, 0, 0, 0, -1, names), 0);
    EXPECT_EQ(Import_BeamCutMultiResults0(&component_, 0, 0, 0, 0, 2, nullptr), 0);
    unsetenv("EXEC");
    EXPECT_EQ(Import_BeamCutResults(&component_, 0, 0, 0, 0), 0);
    EXPECT_EQ(Check_Trovex_Installed(), 0);
    // EXEC is restored so that the missing TEMP is the only reason left for the refusal.
    setenv("EXEC", exec_.c_str(), 1);
    unsetenv("TEMP");
    EXPECT_EQ(Import_BeamCutResults(&component_, 0, 0, 0, 0), 0);
    // Covers all refusals above at once, since the log was last cleared in SetUp.
    EXPECT_EQ(ZW_Count_Calls("JUVSpawnv"), 0);

    // TEMP is still unset here. The answer changes from 0 to 1 with the tool file alone, so the
    // check does not need TEMP.
    EXPECT_EQ(Check_Trovex_Installed(), 0);
    Tool("Trovex.exe", "");
    EXPECT_EQ(Check_Trovex_Installed(), 1);
}

TEST_F(ForceSelection, PackedComponentUsesAPerProcessExchangeFile)
{
    // 7za "extracts" by creating the member in the -o directory.
    Tool("7za", "for a in \"$@\"; do case \"$a\" in -o*) touch \"${a#-o}/$3\";; esac; done");
    // Trovex checks its exchange file and answers nothing (the user cancelled).
    Tool("Trovex.exe", "test -f \"$1\" && echo da > \"$TEMP/seen\"");
    std::ofstream(temp_ + "/Trovex.res") << "V: 1\n1 0\n5 0.5 «alt» «alt»\n";
    const std::string archive = root_ + "/projekt.7z";
    std::ofstream(archive) << "x";
    component_.packed = 1;
    strcpy(component_.archive, archive.c_str());
    EXPECT_EQ(Import_BeamCutResults(&component_, 0, 0, 0, 0), 0);
    // The process id in the directory name keeps two programs that share one TEMP from overwriting
    // each other's exchange file.
    const std::string dir = temp_ + "/trovex_" + std::to_string(getpid());
    EXPECT_EQ(Args("7za"), (Lines{"e", archive, "AAAA.EX2", "-o" + dir, "-y"}));
    EXPECT_EQ(Args("Trovex.exe").front(), dir + "/AAAA.EX2");
    EXPECT_TRUE(fs::exists(temp_ + "/seen"));
    EXPECT_FALSE(fs::exists(dir));  // removed after the tool
    EXPECT_FALSE(fs::exists(temp_ + "/Trovex.res"));  // the stale answer is not taken

    // A failed extraction starts nothing.
    Tool("7za", "exit 2");
    ZW_Clear_Call_Log();
    EXPECT_EQ(Import_BeamCutResults(&component_, 0, 0, 0, 0), 0);
    EXPECT_EQ(ZW_Count_Calls("JUVSpawnv"), 0);
    // The directory must be gone after a failed extraction too, not just after a normal run.
    EXPECT_FALSE(fs::exists(dir));
}

} // namespace
