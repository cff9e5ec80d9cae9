// Editor page and listing of the masonry (Eurocode 6) block of an annex: the four partial
// factors γM of EN 1996-1-1, the accidental and seismic ones only for the applications that need
// them.
#ifndef NAD_EC6_EDIT_H
#define NAD_EC6_EDIT_H

#include <cstdint>
#include <cstdio>

#include "nad/nad_ec69.h"

struct NadEC6RegelSatz {
    int32_t EC6_GZT;     // the rows of 2.4.3 and 2.4.4
    int32_t EC6_Sonder;  // the accidental and seismic rows of 2.4.3
};
extern NadEC6RegelSatz NadEC6Regeln;

void Select_NAD_EC6_Rules(void);
void Edit_NAD_EC6(int area, NadEC6Parameter* block, int edit);
int Add_NAD_EC6_Row(int area, int y, int height, const char* clause, const char* parameter,
                    const char* explanation, int font);
// 0 for a null file, else 1.
int Print_NAD_EC6(FILE* fp);

#endif
