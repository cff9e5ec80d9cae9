// Start-up hooks.
#include "juvlib/juv_hooks.h"

#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

void Init_JUV_Hooks(void) {
    JUVSetStdioFctPtr(crt_stdio_table());
    Set_MouseWheel_Activity(1);
}

int Reset_Float_State(void) { return 0; }
