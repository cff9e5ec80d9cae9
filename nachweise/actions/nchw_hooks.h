// Extension points that the editors call at fixed places, for programs that embed them. In this
// module they do nothing, create no extra records and free only what is there.
#ifndef NCHW_HOOKS_H
#define NCHW_HOOKS_H

#include <cstdio>

struct LastfallKnoten;
struct ImperfektionsKnoten;

// The proof section reader when no section is present; the proof listing.
void Read_Nachweise_Hook(FILE* fp);
void Print_Nachweise_Hook(FILE* fp);
// The action section reader when no section is present.
void Do_Nothing_Einwirk_Reader_Hook(FILE* fp);
// Extra records of new load cases and imperfections: null.
void* Create_Lastfall_Extra_Hook(LastfallKnoten* load_case);
void* Create_Imperfektion_Extra_Hook(ImperfektionsKnoten* imperfection);
// Free the node's extra record when there is one and clear the pointer.
void Free_Lastfall_Extra(LastfallKnoten* load_case);
void Free_Imperfektion_Extra(ImperfektionsKnoten* imperfection);
void Nachweis_Hook_Leer_1(void);
void Nachweis_Hook_Leer_2(void);
void Nachweis_Hook_Leer_3(void);

#endif
