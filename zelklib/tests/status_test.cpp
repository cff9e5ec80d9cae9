// Tests of the run status files and the error stop: the ".ERF" and ".RTI" files, abort codes,
// and the signal handler with its error numbers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "zelklib/zelk_status.h"
#include "zelklib/tests/zelk_test_util.h"
#include "zelklib/zelk_window.h"
#include "platform/zelkwin/zw_test.h"

namespace {

using Lines = std::vector<std::string>;

// Gives a test a zeroed RunStatusState and a scratch directory. SetUp and TearDown both run Reset,
// so streams a test leaves open get closed. With no Set_Job the stem and job text are empty, which
// is why many tests look for ".ERF", ".RTI" and a "HIST" line with two blanks.
class RunStatusFiles : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    // Streams are closed before the memset, since zeroing first would lose the FILE pointers and
    // leave them open. Afterwards both pointers are null, so a second Reset closes nothing.
    static void Reset()
    {
        if (RunStatusState.error_list)
            fclose(RunStatusState.error_list);
        if (RunStatusState.run_info)
            fclose(RunStatusState.run_info);
        memset(&RunStatusState, 0, sizeof RunStatusState);
    }
    // Handle_Run_Status takes its code by pointer; this form lets a test pass a literal.
    static void Code(int code) { Handle_Run_Status(&code); }
    // Call it before Code(99) opens the files, because their names come from the stem. job_length
    // sets how much of the job text reaches the "HIST" line.
    static void Set_Job(const char* stem, const char* job)
    {
        snprintf(RunStatusState.stem, sizeof RunStatusState.stem, "%s", stem);
        snprintf(RunStatusState.job, sizeof RunStatusState.job, "%s", job);
        RunStatusState.job_length = static_cast<int>(strlen(job));
    }

    // Built before SetUp and destroyed after TearDown, so the status files are closed before the
    // directory object goes.
    ScratchDir dir_;
};

// Standard output of a child that dies is read through its standard error.
void Stdout_To_Stderr()
{
    // Text already buffered goes to the old output first. After dup2 descriptor 1 points to
    // standard error, the stream that EXPECT_EXIT compares with its pattern.
    fflush(stdout);
    dup2(2, 1);
}

TEST_F(RunStatusFiles, DoneWithSaveMarkers)
{
    // 99 opens the two files and -99 closes them with a normal end.
    Code(99);
    ASSERT_TRUE(File_Exists(".ERF"));
    // Slots with a nonzero value give a "SAVE" line with the slot index, not the value: slot 7
    // holding 3 prints "SAVE  7", and slot 5 holding 0 prints nothing.
    RunStatusState.save[2] = 1;
    RunStatusState.save[7] = 3;
    RunStatusState.save[5] = 0;
    Code(-99);
    EXPECT_FALSE(File_Exists(".ERF"));
    EXPECT_EQ(File_Lines(".RTI"), (Lines{"SAVE  2", "SAVE  7", "STAT 1", "HIST  durchgeführt"}));
    EXPECT_EQ(RunStatusState.open, 0);
}

TEST_F(RunStatusFiles, WarningsKeepTheErrorList)
{
    // The trailing blanks of the stem do not reach the file names: "AB  " gives "AB.ERF".
    Set_Job("AB  ", "Lauf 1 und mehr");
    RunStatusState.job_length = 6;  // only "Lauf 1"
    Code(99);
    fprintf(RunStatusState.error_list, "Warnung 12\n");
    // A negative code other than -99 counts a warning, which turns the end into "STAT 2" and
    // "bedingt durchgeführt".
    Code(-5);
    Code(99);  // already open: the warning stays counted
    Code(-99);
    EXPECT_EQ(File_Lines("AB.ERF"), (Lines{"Warnung 12"}));
    EXPECT_EQ(File_Lines("AB.RTI"), (Lines{"STAT 2", "HIST Lauf 1 bedingt durchgeführt"}));
}

TEST_F(RunStatusFiles, OpeningReplacesAndClosingWhileClosedDoesNothing)
{
    // Neither the close nor the warning may create a file while the status is closed.
    Code(-99);
    Code(-3);
    EXPECT_FALSE(File_Exists(".RTI"));
    {
        // A leftover ".RTI" with foreign text shows that opening starts afresh: "alt" must not
        // appear in the lines read below.
        FILE* f = fopen(".RTI", "w");
        fputs("alt\n", f);
        fclose(f);
    }
    Code(99);  // the warning counted while closed is cleared
    Code(-99);
    EXPECT_EQ(File_Lines(".RTI"), (Lines{"STAT 1", "HIST  durchgeführt"}));
    Code(0);
    EXPECT_EQ(RunStatusState.open, 0);
}

TEST_F(RunStatusFiles, PositiveCodeAbortsWithExitZero)
{
    // EXPECT_EXIT runs its block in a child process, so RunStatusState in the test itself stays
    // unchanged. What can be checked afterwards is the exit status, the output and the files on
    // disk.
    Set_Job("JOB", "Test");
    EXPECT_EXIT(
        {
            Stdout_To_Stderr();
            Code(99);
            Code(-1);
            Code(7);
        },
        testing::ExitedWithCode(0), "Abbruch wegen FEHLER 7 \\.");
    EXPECT_TRUE(File_Exists("JOB.ERF"));
    // The error list is empty yet kept, unlike after a normal end. The abort also outranks the
    // warning counted by -1: "STAT 3", not "STAT 2".
    EXPECT_EQ(File_Lines("JOB.ERF"), Lines{});
    EXPECT_EQ(File_Lines("JOB.RTI"), (Lines{"STAT 3", "HIST Test abgebrochen"}));
}

TEST_F(RunStatusFiles, PositiveCodeWhileClosedWritesNoFiles)
{
    // The empty pattern matches any output, so this checks the exit status alone.
    EXPECT_EXIT(Code(12), testing::ExitedWithCode(0), "");
    EXPECT_FALSE(File_Exists(".ERF"));
    EXPECT_FALSE(File_Exists(".RTI"));
}

TEST_F(RunStatusFiles, StopWithErrorOpensClosedFiles)
{
    int number = 42;
    EXPECT_EXIT(Stop_With_Error(&number), testing::ExitedWithCode(0), "");
    // The number is right-aligned in five columns after "#NO ", so 42 follows four blanks.
    EXPECT_EQ(File_Lines(".ERF"), (Lines{"#NO    42"}));
    EXPECT_EQ(File_Lines(".RTI"), (Lines{"STAT 3", "HIST  abgebrochen"}));
}

TEST_F(RunStatusFiles, DivisionByZeroSignal)
{
    // SIGHND prints the first four characters of the name, "RECH". Signal 8 with sub-code 0x83
    // becomes error -6, which appears both in the abort line and in ".ERF".
    EXPECT_EXIT(
        {
            Stdout_To_Stderr();
            SIGHND("RECHNER", 7);
            Code(99);
            Signal_Handler(SIGFPE, 0x83);
        },
        testing::ExitedWithCode(0),
        "SIGHND\\(RECH\\)\nSignal_Handler 0x8 0x83\nAbbruch wegen FEHLER -6 \\.\n\n");
    EXPECT_EQ(File_Lines(".ERF"), (Lines{"#NO    -6"}));
    EXPECT_EQ(File_Lines(".RTI"), (Lines{"STAT 3", "HIST  abgebrochen"}));
}

TEST(SignalHandler, ErrorNumbers)
{
    // For SIGFPE the sub-code selects the number. SIGTERM has number 0 and still ends through the
    // error stop, with "#NO     0" written.
    struct Case {
        int sig, sub, number;
    } cases[] = {{SIGABRT, 0, -1}, {SIGQUIT, 0, -2}, {SIGINT, 0, -3},   {SIGFPE, 0x81, -4},
                 {SIGFPE, 0x88, -11}, {SIGFPE, 0x8a, -12}, {SIGFPE, 0x8c, -14},
                 {SIGFPE, 0x89, -15}, {SIGTERM, 0, 0}};
    for (const Case& c : cases) {
        // A new directory per case keeps the ".ERF" of one case from satisfying the check of the
        // next.
        ScratchDir dir;
        EXPECT_EXIT(
            {
                Stdout_To_Stderr();
                SIGHND("T", 1);
                Signal_Handler(c.sig, c.sub);
            },
            testing::ExitedWithCode(0), "FEHLER " + std::to_string(c.number) + " ")
            << c.sig << " " << c.sub;
        char line[16];
        snprintf(line, sizeof line, "#NO %5d", c.number);
        EXPECT_EQ(File_Lines(".ERF"), (Lines{line}));
    }
}

TEST(SignalHandler, WithoutInstalledHandlersEndsWithThree)
{
    // Without SIGHND the handler skips the error stop: exit status 3 and no status file.
    ScratchDir dir;
    EXPECT_EXIT(Signal_Handler(SIGFPE, 0x83), testing::ExitedWithCode(3), "");
    EXPECT_FALSE(File_Exists(".RTI"));
}

TEST(SignalHandler, SecondSighndPrintsNothing)
{
    // "|end|" must follow the first SIGHND line directly, so any output of the second call would
    // break the match.
    EXPECT_EXIT(
        {
            Stdout_To_Stderr();
            SIGHND("AAAAAA", -1);
            SIGHND("BBBB", 4);
            fprintf(stderr, "|end|");
            exit(0);
        },
        testing::ExitedWithCode(0), "SIGHND\\(AAAA\\)\n\\|end\\|");
}

// The handler only records; the error stop runs at the next poll.
TEST(SignalHandler, RaisedSignalStopsAtTheNextPoll)
{
    ScratchDir dir;
    // "|recorded|" ahead of the handler's line proves that raise() returned first. A raised SIGFPE
    // arrives with sub-code 0x8c and so ends as -14, not as the -6 of a real division by zero.
    EXPECT_EXIT(
        {
            Stdout_To_Stderr();
            SIGHND("T", 1);
            EXPECT_EQ(Handle_Pending_Signal(), 0);
            raise(SIGFPE);
            fprintf(stderr, "|recorded|\n");
            Handle_Pending_Signal();
        },
        testing::ExitedWithCode(0), "\\|recorded\\|\nSignal_Handler 0x8 0x8c\n.*FEHLER -14 ");
    EXPECT_EQ(File_Lines(".ERF"), (Lines{"#NO   -14"}));
}

// Volatile keeps the compiler from working out 7 / 0 itself or dropping the unused quotient.
volatile int g_divisor = 0;
volatile int g_quotient = 0;

// The sanitizer check is switched off here so that the division reaches the processor and traps,
// instead of being reported by the sanitizer.
__attribute__((noinline, no_sanitize("integer-divide-by-zero"))) void Divide_By_Zero()
{
    g_quotient = 7 / g_divisor;
}

// abort() and a processor trap cannot be resumed: their error stop runs in the handler, so
// the host finds "#NO" and "STAT 3" instead of empty files.
TEST_F(RunStatusFiles, RealAbortAndTrapStopWithTheirNumbers)
{
    struct Case {
        void (*fault)();
        const char* number_line;
        const char* output;
    } cases[] = {
        {[] { abort(); }, "#NO    -1", "Signal_Handler 0x6 0\nAbbruch wegen FEHLER -1 "},
        {Divide_By_Zero, "#NO    -6", "Signal_Handler 0x8 0x83\nAbbruch wegen FEHLER -6 "},
    };
    for (const Case& c : cases) {
        // Should a fault return, the block ends with status 9 and the case fails.
        EXPECT_EXIT(
            {
                Stdout_To_Stderr();
                SIGHND("RECHNER", 7);
                Code(99);
                c.fault();
                fprintf(stderr, "|resumed|\n");
                exit(9);
            },
            testing::ExitedWithCode(0), c.output)
            << c.number_line;
        EXPECT_EQ(File_Lines(".ERF"), (Lines{c.number_line}));
        EXPECT_EQ(File_Lines(".RTI"), (Lines{"STAT 3", "HIST  abgebrochen"}));
    }
}

TEST(SignalHandler, CountedBreakStopsTheNextDrawingCall)
{
    ScratchDir dir;
    // Both SIGINTs are only counted, which "|breaks 2|" shows; XLINE then runs the error stop with
    // -3. If XLINE returned, the block would run to its end and the death test would fail.
    EXPECT_EXIT(
        {
            Stdout_To_Stderr();
            ZW_Reset_Layer();
            SIGHND("T", 1);
            int w = 0;
            int h = 0;
            XINITS(&w, &h);
            raise(SIGINT);
            raise(SIGINT);
            fprintf(stderr, "|breaks %d|\n", Break_Count());
            int win = 0;
            int colour = 1;
            int a = 0;
            int b = 10;
            XLINE(&win, &colour, &a, &a, &b, &b);
            fprintf(stderr, "|not reached|\n");
        },
        testing::ExitedWithCode(0), "\\|breaks 2\\|\nSignal_Handler 0x2 0\n.*FEHLER -3 ");
    EXPECT_EQ(File_Lines(".ERF"), (Lines{"#NO    -3"}));
    EXPECT_EQ(File_Lines(".RTI"), (Lines{"STAT 3", "HIST  abgebrochen"}));
}

} // namespace
