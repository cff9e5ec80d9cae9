// The look colour of the section sheets.
#include "zw_log.h"
#include "zw_screen.h"
#include "zw_sheets.h"

int GetVAVColor(int code) {
    ZW_Log_Call("GetVAVColor", "%d", code);
    return code == -1 ? MENUE_CI : GetJUVColor(code);
}
