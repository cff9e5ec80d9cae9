#include "nachweise_notbuilt.h"

#include "juv_notbuilt.h"

int Edit_Nachweise(NachweisArgs*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Register_Nachweis_Button(const char*, const char*, void (*)(void)) {
    JUV_NOT_YET_BUILT();
    return 0;
}

void Remove_Nachweis_Tree_Items(int) { JUV_NOT_YET_BUILT(); }
void Build_Nachweis_Tree(int) { JUV_NOT_YET_BUILT(); }

int Redraw_Extremierung_Sheet(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}
