// The module's common exit routine, its exit code, the tendon-input table of the section sheets
// and the trace of the library sheet.
#include "record/modul_dienste.h"

#include <cstdio>
#include <cstdlib>

#include "platform/zelkwin/zelkwin.h"

int ExitCode = 0;

SpanngliedEingabeDienst SpanngliedEingabe = {nullptr};

void Exit_Modul(void) {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    std::fflush(stdout);
    std::exit(ExitCode);
}

void Trace_Text(const char*) {}
