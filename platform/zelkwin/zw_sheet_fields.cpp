// Logical buttons, list arrows and the look colour of the section sheets.
#include "zw_log.h"
#include "zw_screen.h"
#include "zw_sheets.h"

int Add_Logical_Button_to_PS(int x, int y, int id, int* value) {
    ZW_Log_Call("Add_Logical_Button_to_PS", "%d,%d,%d,%d", x, y, id, value ? *value : 0);
    return Add_Alternativ_Button_to_PS(x, y, CHBOX_BUTTON_LAYOUT, id, 1, value);
}

void Add_SingleStep_to_Stringlist(int list) {
    ZW_Log_Call("Add_SingleStep_to_Stringlist", "%d", list);
}

int GetVAVColor(int code) {
    ZW_Log_Call("GetVAVColor", "%d", code);
    return code == -1 ? MENUE_CI : GetJUVColor(code);
}
