// Holds nothing but the generator call, so that a test may link its own generator instead.
#include "nachweise_groups_notbuilt.h"

#include "juv_notbuilt.h"

int Write_Lkom_Generierungsvorschrift(int, int, FILE*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}
