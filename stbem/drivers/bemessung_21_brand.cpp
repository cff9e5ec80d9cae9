// Fire steps of the biaxial design driver: the fire settings of a fire design case and the
// fire evaluation of a section by the tables of the code, with its print-file block.
#include "bemessung_21.h"
#include "juv_notbuilt.h"

void Setup_Brand_21(Bemessung21Fall*, Calc21Record*) { JUV_NOT_YET_BUILT(); }

void Check_Brand_21(Bemessung21Fall*, Calc21Record*, int, Abschnitt*) { JUV_NOT_YET_BUILT(); }
