// Start-up hooks.
#include "juv_hooks.h"

#include "msvcrt.h"
#include "zelkwin.h"

void Init_JUV_Hooks(void) {
    JUVSetStdioFctPtr(crt_stdio_table());
    Set_MouseWheel_Activity(1);
}

int Reset_Float_State(void) { return 0; }
