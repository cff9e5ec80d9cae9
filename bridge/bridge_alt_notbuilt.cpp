/*
 * Both functions ignore their arguments and merely report being not built.
 */
#include "bridge_alt_notbuilt.h"

#include "juv_notbuilt.h"

void Init_BauteilMaterial(InpDatensatz*, int) { JUV_NOT_YET_BUILT(); }
void Read_BauteilMaterial(InpDatensatz*, int) { JUV_NOT_YET_BUILT(); }
