// Run status files, error stop and signal recording of the numeric library.
#include "zelklib/zelk_status.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "juvlib/juv_hooks.h"
#include "platform/msvcrt/msvcrt.h"
#include "zelklib/zelk_window.h"
#include "platform/zelkwin/zelkwin.h"

// Writes the status files of a run, ends the process on errors and turns signals into such error
// stops. Handle_Run_Status opens the files, counts warnings and closes with the final status;
// positive codes and Stop_With_Error end in End_With_Error, which exits. Once SIGHND has installed
// the handlers, Record_Signal either runs Signal_Handler at once or leaves the signal in
// g_pending_signal, where Handle_Pending_Signal finds it during normal program flow.
// RunStatusState is shared with the calling program, which fills in names and markers.
RunStatus RunStatusState = {90, 89, nullptr, nullptr, 0, 0, {0}, 0, {0}, {0}};

namespace {

const int kSigBreak = SIGQUIT;  // the keyboard break request of this system

// These three are written in signal handlers and read by normal code, hence volatile sig_atomic_t.
volatile sig_atomic_t g_break_count = 0;
volatile sig_atomic_t g_pending_signal = 0;
volatile sig_atomic_t g_pending_subcode = 0;
bool g_installed = false;
bool g_handler_ran = false;
char g_sighnd_name[5] = "";

// A stem "AB  " with ".ERF" gives "AB.ERF"; an empty or blank stem leaves just the ending.
std::string File_Name(const char* ending)
{
    std::string stem;
    for (int i = 0; i < 4 && RunStatusState.stem[i] != '\0'; ++i)
        stem += RunStatusState.stem[i];
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    return stem + ending;
}

// Both files at their start; earlier contents are replaced.
void Open_Files(void)
{
    // A failed fopen leaves null, and the writers here test for it, so the run goes on without
    // that file.
    RunStatusState.error_list = fopen(File_Name(".ERF").c_str(), "w");
    RunStatusState.run_info = fopen(File_Name(".RTI").c_str(), "w");
}

void Close_Error_List(bool remove_it)
{
    if (RunStatusState.error_list)
        fclose(RunStatusState.error_list);
    RunStatusState.error_list = nullptr;
    if (remove_it)
        remove(File_Name(".ERF").c_str());
}

// "HIST <job><ending>", then closes the run information.
void Write_Hist_And_Close(const char* ending)
{
    FILE* f = RunStatusState.run_info;
    if (f) {
        // The job length is held to 0..255 and strnlen stops at an earlier end of the text: 300
        // becomes 255, a negative length writes no job text.
        int n = RunStatusState.job_length;
        if (n < 0)
            n = 0;
        if (n > RUN_STATUS_JOB_MAX)
            n = RUN_STATUS_JOB_MAX;
        int len = static_cast<int>(strnlen(RunStatusState.job, n));
        crt_fprintf(f, "HIST %.*s%s\n", len, RunStatusState.job, ending);
        fclose(f);
    }
    RunStatusState.run_info = nullptr;
    RunStatusState.open = 0;
}

// "STAT 3" has to come before the history line, because Write_Hist_And_Close closes the stream.
void Write_Aborted(void)
{
    Close_Error_List(false);
    if (RunStatusState.run_info)
        crt_fprintf(RunStatusState.run_info, "STAT 3\n");
    Write_Hist_And_Close(" abgebrochen");
}

[[noreturn]] void End_With_Error(int number)
{
    // Graphics mode is left before the message is printed. The exit status is 0 even for an error
    // stop, so it does not reveal the abort.
    XEXITS();
    crt_printf("Abbruch wegen FEHLER %d .\n\n", number);
    fflush(stdout);
    exit(0);
}

int Fpe_Subcode(const siginfo_t* info)
{
    if (!info || info->si_code <= 0)
        return 0x8c;  // sent by a process: explicitly raised
    // Integer and floating division share a code: FPE_INTDIV gives 0x83, which Fpe_Number turns
    // into error -6.
    switch (info->si_code) {
    case FPE_FLTINV: return 0x81;
    case FPE_INTDIV:
    case FPE_FLTDIV: return 0x83;
    case FPE_INTOVF:
    case FPE_FLTOVF: return 0x84;
    case FPE_FLTUND: return 0x85;
    case FPE_FLTRES: return 0x86;
    default: return 0;
    }
}

// A raised SIGFPE is recorded for the next poll. A processor trap would repeat at once and
// abort() ends the process when the handler returns: their error stop runs here.
void Record_Signal(int sig, siginfo_t* info, void*)
{
    const bool trap = info && info->si_code > 0;
    const int sub = sig == SIGFPE ? Fpe_Subcode(info) : 0;
    if (trap || sig == SIGABRT) {
        Signal_Handler(sig, sub);
        // The error stop ran already: let the default action end the process.
        signal(sig, SIG_DFL);
        return;
    }
    // The first recorded signal is kept. The sub-code is stored before the signal, since a nonzero
    // g_pending_signal tells Handle_Pending_Signal that both are set.
    if (g_pending_signal == 0) {
        g_pending_subcode = sub;
        g_pending_signal = sig;
    }
}

// Callers pass either action or handler and null for the other; action is the form that receives
// siginfo_t.
void Install(int sig, void (*action)(int, siginfo_t*, void*), void (*handler)(int))
{
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    if (action) {
        sa.sa_sigaction = action;
        sa.sa_flags = SA_SIGINFO;
    } else {
        sa.sa_handler = handler;
    }
    // Added with |= to keep SA_SIGINFO, without which Record_Signal would not get its details.
    sa.sa_flags |= SA_RESTART;
    sigaction(sig, &sa, nullptr);
}

// A sub-code without a case, such as the 0 from Fpe_Subcode, gives -15.
int Fpe_Number(int subcode)
{
    switch (subcode) {
    case 0x81: return -4;
    case 0x82: return -5;
    case 0x83: return -6;
    case 0x84: return -7;
    case 0x85: return -8;
    case 0x86: return -9;
    case 0x87: return -10;
    case 0x88: return -11;
    case 0x8a: return -12;
    case 0x8b: return -13;
    case 0x8c: return -14;
    default: return -15;
    }
}

} // namespace

void Handle_Run_Status(const int* code_ptr)
{
    // Comes first, so a recorded signal stops the run before a closing call can write a good
    // status.
    Handle_Pending_Signal();
    RunStatusState.error_unit = 90;
    RunStatusState.info_unit = 89;
    if (!code_ptr)
        return;
    const int code = *code_ptr;
    // 99 and -99 are tested before the signs, so they count neither as error nor as warning.
    // Opening clears the warnings and save markers; markers set earlier are lost.
    if (code == 99) {
        if (RunStatusState.open)
            return;
        Open_Files();
        RunStatusState.warnings = 0;
        memset(RunStatusState.save, 0, sizeof RunStatusState.save);
        RunStatusState.open = 1;
    } else if (code == -99) {
        if (!RunStatusState.open)
            return;
        FILE* f = RunStatusState.run_info;
        // Without warnings the error list is deleted and the saved sets are listed, "SAVE  3" for
        // save[3]; with warnings the list stays and no SAVE lines are written.
        if (RunStatusState.warnings == 0) {
            Close_Error_List(true);
            if (f) {
                for (int n = 1; n <= RUN_STATUS_SAVE_MARKERS; ++n)
                    if (RunStatusState.save[n] > 0)
                        crt_fprintf(f, "SAVE%3d\n", n);
                crt_fprintf(f, "STAT 1\n");
            }
            Write_Hist_And_Close(" durchgeführt");
        } else {
            Close_Error_List(false);
            if (f)
                crt_fprintf(f, "STAT 2\n");
            Write_Hist_And_Close(" bedingt durchgeführt");
        }
    } else if (code > 0) {
        if (RunStatusState.open)
            Write_Aborted();
        End_With_Error(code);
    } else if (code < 0) {
        ++RunStatusState.warnings;
    }
}

void Stop_With_Error(const int* number_ptr)
{
    const int number = number_ptr ? *number_ptr : 0;
    if (!RunStatusState.open) {
        // Nothing was opened: the host still gets the abort in both files.
        Open_Files();
        RunStatusState.open = 1;
    }
    // Written before Write_Aborted, which closes the error list.
    if (RunStatusState.error_list)
        crt_fprintf(RunStatusState.error_list, "#NO %5d\n", number);
    Write_Aborted();
    End_With_Error(number);
}

void SIGHND(const char* name, int length)
{
    if (g_installed)
        return;
    // At most four characters, which leaves room for the end mark in the five bytes; a negative
    // length counts as 4.
    int n = length < 0 ? 4 : (length < 4 ? length : 4);
    int k = 0;
    if (name)
        for (; k < n && name[k] != '\0'; ++k)
            g_sighnd_name[k] = name[k];
    g_sighnd_name[k] = '\0';
    // Set before the handlers go in: Signal_Handler exits with status 3 when it finds this false.
    g_installed = true;
    crt_printf("SIGHND(%s)\n", g_sighnd_name);
    fflush(stdout);
    Install(SIGABRT, Record_Signal, nullptr);
    Install(SIGFPE, Record_Signal, nullptr);
    Install(kSigBreak, nullptr, Count_Break_Signal);
    Install(SIGINT, nullptr, Count_Break_Signal);
    Reset_Float_State();
}

void Signal_Handler(int sig, int subcode)
{
    // Guards against a second error stop while the first one is running.
    if (g_handler_ran)
        return;
    g_handler_ran = true;
    // All four signals are ignored from here on, so another one cannot interrupt the error stop.
    signal(SIGABRT, SIG_IGN);
    signal(kSigBreak, SIG_IGN);
    signal(SIGFPE, SIG_IGN);
    signal(SIGINT, SIG_IGN);
    if (sig == SIGFPE)
        Reset_Float_State();
    crt_printf("Signal_Handler %#x %#x\n", sig, subcode);
    fflush(stdout);
    if (!g_installed)
        exit(3);
    int number = 0;
    if (sig == SIGABRT)
        number = -1;
    else if (sig == kSigBreak)
        number = -2;
    else if (sig == SIGINT)
        number = -3;
    else if (sig == SIGFPE)
        number = Fpe_Number(subcode);
    Stop_With_Error(&number);
}

// Only counts. Zelk_Check_Break and XGETK act on the count; Handle_Pending_Signal does not look at
// it.
void Count_Break_Signal(int)
{
    g_break_count = g_break_count + 1;
}

int Break_Count(void)
{
    return g_break_count;
}

int Handle_Pending_Signal(void)
{
    int sig = g_pending_signal;
    if (sig == 0)
        return 0;
    Signal_Handler(sig, g_pending_subcode);
    // Reached only when Signal_Handler had already run, as its first run ends the process.
    return 1;
}

// The flag makes repeated calls harmless: graphics mode is left only once.
void XEXITS(void)
{
    if (XLayer.initialised)
        Exit_Grafik_Mode();
    XLayer.initialised = 0;
}
