// Imperfection records in the load-case number space: the test whether a record is one, and
// conversions between imperfection numbers and their load-case ids (offset 50000).
#include "dozuriro/thin_walled/imperfektion.h"

#include "juvlib/juv_param.h"

int Is_Imperfektion(const void* record) {
    return record && static_cast<const JUVParamHeader*>(record)->id > IMPERFEKTION_OFFSET;
}

int32_t Get_Imperfektion_Nummer(const void* record) {
    if (!Is_Imperfektion(record)) return -1;
    return static_cast<const JUVParamHeader*>(record)->id - IMPERFEKTION_OFFSET;
}

int32_t Get_Imperfektion_Nummer_B(const void* record) {
    if (!Is_Imperfektion(record)) return -1;
    return static_cast<const JUVParamHeader*>(record)->number - IMPERFEKTION_OFFSET;
}

int32_t Get_Imperfektion_Id(int32_t number) { return number + IMPERFEKTION_OFFSET; }

int32_t Get_Imperfektion_Id_B(int32_t number) { return number + IMPERFEKTION_OFFSET; }
