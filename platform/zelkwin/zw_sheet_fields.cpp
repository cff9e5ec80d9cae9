// The look colour of the section sheets.
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_screen.h"
#include "platform/zelkwin/zw_sheets.h"

int GetVAVColor(int code) {
    ZW_Log_Call("GetVAVColor", "%d", code);
    return code == -1 ? MENUE_CI : GetJUVColor(code);
}
