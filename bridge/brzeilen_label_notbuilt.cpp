// The criterion label of a result row, in an object of its own beside the row placeholder.
#include "brzeilen_notbuilt.h"

#include "juv_notbuilt.h"

void Format_Extremierung_Label(int, int, char*)
{
    JUV_NOT_YET_BUILT();
}
