// Editor page of the Eurocode 3 block of an annex: the EN 1993-1-1 half on the EC3_1 sub-block
// and the EN 1993-1-8, 1-5, 1-9 and 6 sections on the EC3_8 sub-block, with the choice of row
// groups for the current application, which the EC3 listing shares.
#ifndef NAD_EC3_EDIT_H
#define NAD_EC3_EDIT_H

#include <cstdint>

#include "nad/nad_ec3.h"

struct NadEC3RegelSatz {
    int32_t Teilsicherheit;      // 6.1(1), persistent and transient
    int32_t Zeile_GammaM2;       // the γM2 rows
    int32_t Schrauben;           // bolt and weld wording; with it the EN 1993-1-8 section
    int32_t Anschluesse;         // EN 1993-1-8
    int32_t Aussergewoehnlich;   // accidental rows of 6.1(1)
    int32_t BDK_f;               // 6.3.2.2(2)
    int32_t Plattenbeulen;       // EN 1993-1-5
    int32_t Ermuedung;           // EN 1993-1-9
    int32_t Kranbahnen;          // EN 1993-6
};
extern NadEC3RegelSatz NadEC3Regeln;

void Select_NAD_EC3_Rules(void);
// Clears the area, builds both halves and updates it.
void Edit_NAD_EC3(int area, NadEC3Parameter* block, int edit);
// One half from *y; *y returns below it.
void Add_NAD_EC3_1_Seite(int area, int* y, NadEC3_1Parameter* block, int edit);
void Add_NAD_EC3_8_Seite(int area, int* y, NadEC3_8Parameter* block, int edit);
int Add_NAD_EC3_1_Row(int area, int y, int height, const char* clause, const char* parameter,
                      const char* explanation, int font);
int Add_NAD_EC3_8_Row(int area, int y, int height, const char* clause, const char* parameter,
                      const char* explanation, int font);

#endif
