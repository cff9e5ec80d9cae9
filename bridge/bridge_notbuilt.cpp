#include "bridge_notbuilt.h"

#include "juv_notbuilt.h"

int Edit_Global_Settings(int*, Einwirkungsbaum**, Einwirkungsbaum**, Einwirkungsbaum**,
                         Einwirkungsbaum**, Nachweisliste**, Nachweisliste**, Nachweisliste**,
                         Nachweisliste**) {
    JUV_NOT_YET_BUILT();
    return 0;
}
