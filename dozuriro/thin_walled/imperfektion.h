// Imperfections in the load-case number space: imperfection k is stored and referred to under
// the load-case id k + 50000 (an id of exactly 50000 is still a load case). The records examined
// carry a JUVParamHeader at their head.
#ifndef IMPERFEKTION_H
#define IMPERFEKTION_H

#include <cstdint>

enum { IMPERFEKTION_OFFSET = 50000 };

// 1 when the record exists and its header id is above 50000, else 0.
int Is_Imperfektion(const void* record);
// Header id - 50000 (resp. header number - 50000) of an imperfection, else -1.
int32_t Get_Imperfektion_Nummer(const void* record);
int32_t Get_Imperfektion_Nummer_B(const void* record);
// k + 50000.
int32_t Get_Imperfektion_Id(int32_t number);
int32_t Get_Imperfektion_Id_B(int32_t number);

#endif
