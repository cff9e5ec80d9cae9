// Services of the module that the layers beneath the shell call: the common exit routine with
// the process's exit code, the tendon input the section sheets open, and the trace of the
// library sheet.
#ifndef MODUL_DIENSTE_H
#define MODUL_DIENSTE_H

struct BrueckenQuerschnitt;

// Exit code of the process: 1 when the input was saved, 0 otherwise.
extern int ExitCode;

// Closes the property sheets and the graphics mode and ends the process with ExitCode.
[[noreturn]] void Exit_Modul(void);

// The cross-section sheets open the tendon-layer sheet through this table (null: none); the
// shell fills it at start-up (Register_Spannglied_Eingabe of input01.h).
typedef int (*SpanngliedEingabeFct)(BrueckenQuerschnitt* section);
struct SpanngliedEingabeDienst {
    SpanngliedEingabeFct oeffnen;
};
extern SpanngliedEingabeDienst SpanngliedEingabe;

// Takes a text and does nothing (the library sheet's trace on confirm).
void Trace_Text(const char* text);

#endif
