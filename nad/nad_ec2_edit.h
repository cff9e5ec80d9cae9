// Editor area of the Eurocode 2 block of an annex: three collapsible parts (EN 1992-1-1,
// EN 1992-1-2, EN 1992-2) with one group of rows per clause, number fields and value/function
// switches bound to the block, and the choice of groups for the current application, which the
// EC2 listing shares.
#ifndef NAD_EC2_EDIT_H
#define NAD_EC2_EDIT_H

#include <cstdint>

#include "nad/nad_ec2.h"

// Rule positions: 27 the fire part, 30 the building rows of EN 1992-1-1, 31 the bridge part;
// the others one clause group each.
enum {
    NAD_EC2_REGELN = 33,
    NAD_EC2_BRAND = 27,
    NAD_EC2_HOCHBAU = 30,
    NAD_EC2_BRUECKE = 31
};
extern int32_t NadEC2Regeln[NAD_EC2_REGELN];

// Sets the rule positions from the row masks of the current application, else from its number.
int Select_NAD_EC2_Rules(void);
// One row band (when height is not 0) with the clause, parameter and explanation texts that
// are not empty; y + height.
int Add_NAD_EC2_Row(int area, int y, int height, const char* clause, const char* parameter,
                    const char* explanation, int style);
// Fills the area with the groups of the block (fields editable unless editable is 0); 1 when
// the area exists.
int Fill_NAD_EC2_Area(int area, NadEC2Parameter* block, int editable);

#endif
