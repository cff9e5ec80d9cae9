#include "nad_notbuilt.h"

#include "juv_notbuilt.h"

int Read_NAD_File(FILE*, NadDatensatz*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

const NadBlock* Get_NAD_EC2(void) {
    JUV_NOT_YET_BUILT();
    return nullptr;
}
