// Signals of a session: the handlers, the waiting signal and its dialog "SIGNAL EMPFANGEN",
// the main loop's return point after a floating-point fault, and the immediate end on SIGINT
// and SIGTERM.
#ifndef SIGNALE_H
#define SIGNALE_H

#include <csetjmp>
#include <csignal>

#include "platform/zelkwin/zelkwin.h"

// Signal numbers and floating-point sub-codes as the signal dialog names them.
enum {
    MODUL_SIGINT = 2, MODUL_SIGFPE = 8, MODUL_SIGBREAK = 21, MODUL_SIGABRT = 22,
    FPE_SUB_INVALID = 129, FPE_SUB_ZERODIVIDE = 131, FPE_SUB_OVERFLOW = 132,
    FPE_SUB_UNDERFLOW = 133, FPE_SUB_INEXACT = 134, FPE_SUB_EXPLICITGEN = 140
};
// Exit codes of a session ended by SIGINT and SIGTERM (128 + the signal's number).
enum { MODUL_EXIT_SIGINT = 130, MODUL_EXIT_SIGTERM = 143 };
// A signal waiting for its dialog (flag, number, sub-code), watched by the
// modal waits of the window library.
extern SignalResponseState SignalZustand;
// 1 after a floating-point fault of the program itself: the work cannot go on
// after it, so its dialog ends with the abort routine.
extern volatile sig_atomic_t SignalFatal;

// Installs the handlers for SIGABRT, SIGQUIT (control break) and SIGFPE with `abort_fct` as
// the dialog's abort routine (floating-point traps stay masked) and registers SignalZustand
// with the dialog in the window library's event loop. SIGINT and SIGTERM end the process at
// once: one line on standard error, exit code MODUL_EXIT_SIGINT or MODUL_EXIT_SIGTERM, the work
// folder as a kill leaves it.
void Install_Signal_Handlers(void (*abort_fct)(void));
// Records a signal (module numbering) for the dialog.
void Catch_Signal(int signal, int subcode);
// Shows the dialog of a waiting signal, if any (the main loop, after a
// floating-point fault).
void Check_Signal_Response(void);
// The dialog "SIGNAL EMPFANGEN". After a fatal signal it ends with the abort routine.
void Show_Signal_Dialog(void);
// The text "TYP: ..." of a signal.
const char* Get_Signal_Typ_Text(int signal, int subcode);
// Return point of the main loop for a floating-point fault (null: none; the
// process then ends at once with exit code 0).
void Set_Signal_Ruecksprung(sigjmp_buf* target);

#endif
