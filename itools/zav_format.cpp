// The text anchor code of listing graphics texts from the horizontal and vertical selectors.
#include "itools/zav_format.h"

int Zav_Text_Anchor(int h, int v) {
    int hb = h == 0 ? ZAV_ANCHOR_H_08 : h == 4 ? ZAV_ANCHOR_H_CENTRE : ZAV_ANCHOR_H_20;
    int vb = v == 1 ? ZAV_ANCHOR_V_04 : v == 4 ? ZAV_ANCHOR_V_CENTRE : ZAV_ANCHOR_V_01;
    return ZAV_ANCHOR_BASE + hb + vb;
}
