/*
 * Placeholder object selection: both list calls report and return the caller's own pointer,
 * freeing nothing, and the number check answers 0.
 */
#include "bridge_faktor_notbuilt.h"

#include "juv_notbuilt.h"

NachweisObjektListenSatz NachweisObjektListen = {};

int32_t* Apply_Object_Selection(int32_t* list, int) {
    JUV_NOT_YET_BUILT();
    return list;
}

int32_t* Select_Nachweis_Objects(int, const char*, int32_t* current) {
    JUV_NOT_YET_BUILT();
    return current;
}

int Is_Selectable_Object(int, int)
{
    JUV_NOT_YET_BUILT();
    return 0;
}
