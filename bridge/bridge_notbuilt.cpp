#include "bridge_notbuilt.h"

#include "juv_notbuilt.h"

void Edit_Stab_Nachweisoptionen_4227(MaterialNachweisOptionen*) { JUV_NOT_YET_BUILT(); }

void Edit_Stab_Nachweisoptionen_FB(MaterialNachweisOptionen*) { JUV_NOT_YET_BUILT(); }
