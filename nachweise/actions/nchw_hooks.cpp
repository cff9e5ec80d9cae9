// Empty extension points of the editors; the extra records of load cases and imperfections are
// only freed when present.
#include "nachweise/actions/nchw_hooks.h"

#include <cstdlib>

#include "nachweise/actions/einwirk.h"

void Read_Nachweise_Hook(FILE*) {}
void Print_Nachweise_Hook(FILE*) {}
void Do_Nothing_Einwirk_Reader_Hook(FILE*) {}

void* Create_Lastfall_Extra_Hook(LastfallKnoten*) { return nullptr; }
void* Create_Imperfektion_Extra_Hook(ImperfektionsKnoten*) { return nullptr; }

void Free_Lastfall_Extra(LastfallKnoten* load_case)
{
    if (!load_case || !load_case->zusatz) return;
    std::free(load_case->zusatz);
    load_case->zusatz = nullptr;
}

void Free_Imperfektion_Extra(ImperfektionsKnoten* imperfection)
{
    if (!imperfection || !imperfection->zusatz) return;
    std::free(imperfection->zusatz);
    imperfection->zusatz = nullptr;
}

void Nachweis_Hook_Leer_1(void) {}
void Nachweis_Hook_Leer_2(void) {}
void Nachweis_Hook_Leer_3(void) {}
