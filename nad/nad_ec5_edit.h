// Editor page of the Eurocode 5 block of an annex: eight collapsible sections of number fields
// laid over the pictures of one strip, the clause table of the base standard, and the choice of
// sections for the current application, which the EC5 listing shares.
#ifndef NAD_EC5_EDIT_H
#define NAD_EC5_EDIT_H

#include <cstdint>

#include "nad/nad_ec5.h"

struct NadEC5RegelSatz {
    int32_t Kippschlankheit;     // 0: lateral buckling, and the page's head line
    int32_t Materialsicherheit;  // 1
    int32_t Modifikation;        // 2
    int32_t Verformung;          // 3
    int32_t Verformungsgrenzen;  // 4
    int32_t Rissfaktor;          // 5
    int32_t Nettodurchbiegung;   // 6
    int32_t Grundnorm;           // 7: the clause table
    int32_t Torsion;             // 8
};
extern NadEC5RegelSatz NadEC5Regeln;

void Select_NAD_EC5_Rules(void);
// Builds the page on the block (fields editable unless edit is 0) and updates the area.
void Edit_NAD_EC5(int area, NadEC5Parameter* block, int edit);
// Draws picture *number (1 to 9) of the strip at (x1, y1); nothing for another number.
void Draw_NAD_EC5_Bild(int x1, int y1, int x2, int y2, void* number);
// Change function of the crack-factor check box: Kcr_Verfahren 2 when ticked, else 1.
void Set_NAD_EC5_Kcr_Verfahren(int state);
int Add_NAD_EC5_Row(int area, int y, int height, const char* clause, const char* parameter,
                    const char* explanation, int font);

#endif
