// Run status of a batch component and the error stop of the numeric library.
// The component reports through two text files named after it: the error list
// "<stem>.ERF" and the run information "<stem>.RTI" (final "STAT 1" done,
// "STAT 2" done with warnings, "STAT 3" aborted). Arguments are passed by
// reference, as numeric code passes them.
//
// Signals: SIGHND installs handlers for SIGABRT and SIGFPE (with its sub-code)
// and counts break requests (SIGINT, SIGQUIT). A signal that cannot be resumed
// (a trap raised by the processor, any SIGABRT) gets its error stop in the
// handler. A SIGFPE raised by a process is only recorded; its error stop runs
// at the next call of Handle_Pending_Signal, Handle_Run_Status or of the window
// graphics layer.
#ifndef ZELK_STATUS_H
#define ZELK_STATUS_H

#include <cstdint>
#include <cstdio>

enum {
    RUN_STATUS_SAVE_MARKERS = 10,  // result sets 1..10
    RUN_STATUS_JOB_MAX = 255       // characters of the job text
};

// Process-wide status; the calling program fills stem, job text and the save
// markers (after opening) before it closes.
struct RunStatus {
    int32_t error_unit;  // 90 (set again on every call)
    int32_t info_unit;   // 89
    FILE* error_list;    // open "<stem>.ERF"; callers write their error lines to it
    FILE* run_info;      // open "<stem>.RTI"
    int open;            // both files open
    int warnings;
    int save[RUN_STATUS_SAVE_MARKERS + 1];  // save[n] > 0: result set n (1..10) was saved
    int job_length;                         // characters of job used; none when negative
    char job[RUN_STATUS_JOB_MAX + 1];
    char stem[5];  // file stem, up to four characters (trailing blanks are dropped)
};

extern RunStatus RunStatusState;

// 99 opens both files (at their start), -99 closes them with the final status,
// > 0 stops with that error number (does not return), < 0 counts a warning,
// 0 nothing.
void Handle_Run_Status(const int* code);
// Writes "#NO" and the number to the error list, "STAT 3" to the run
// information (opening both first when they are closed) and ends the process
// with exit status 0.
[[noreturn]] void Stop_With_Error(const int* number);

// Installs the recording handlers once; prints "SIGHND(<first four
// characters of name>)". length is the text's length (negative: up to its end).
void SIGHND(const char* name, int length);
// Turns a signal into an error stop: SIGABRT -1, SIGQUIT (break) -2, SIGINT -3,
// SIGFPE by sub-code -4 .. -15, others 0. Ends the process (exit status 3 when
// SIGHND was not called); returns only when it has already run once.
void Signal_Handler(int signal, int subcode);
// Handler of break requests: counts them (Break_Count).
void Count_Break_Signal(int signal);
// Break requests counted so far.
int Break_Count(void);
// Runs the error stop of a recorded SIGABRT or SIGFPE; 0 when none is pending.
int Handle_Pending_Signal(void);

// Leaves the graphics mode if the window graphics layer entered it.
void XEXITS(void);

#endif
