/*
 * Reports the call as not yet built and returns null for whatever point is asked.
 */
#include "material_notbuilt.h"

#include "juv_notbuilt.h"

const BemessungsFlags* Get_Bemessung_Flags(int) {
    JUV_NOT_YET_BUILT();
    return nullptr;
}
