#include "nachweise_print_notbuilt.h"

#include "juv_notbuilt.h"

void Print_Nachweise(FILE*) { JUV_NOT_YET_BUILT(); }
