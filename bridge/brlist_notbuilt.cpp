/*
 * Reports the loss table as not built and answers 0 without using its arguments.
 */
#include "brlist_notbuilt.h"

#include "juv_notbuilt.h"

int Print_Spannkraftverlust_KuS(FILE*, const KuSVerlustEingabe*, const KuSVerlustLage*, int)
{
    JUV_NOT_YET_BUILT();
    return 0;
}
