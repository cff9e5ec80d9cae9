// The host's always function and window size limits.
#include "platform/zelkwin/zw_host_ext.h"

#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_queue.h"

namespace {

void (*g_always)(void) = nullptr;
bool g_always_on = false;
bool g_always_running = false;
int g_min_max[4] = {0, 0, 0, 0};

}  // namespace

void ZW_Reset_Host_Ext(void) {
    g_always = nullptr;
    g_always_on = false;
    g_always_running = false;
    for (int& v : g_min_max) v = 0;
    ZW_Reset_Text_State();
}

void ZW_Call_Always_Function(void) {
    if (!g_always || !g_always_on || g_always_running) return;
    g_always_running = true;
    g_always();
    g_always_running = false;
}

void Define_Call_Allways_Function(void (*fct)(void)) {
    ZW_Log_Call("Define_Call_Allways_Function", "%s", fct ? "fct" : "null");
    g_always = fct;
}

void Activate_Call_Allways_Function(int on) {
    ZW_Log_Call("Activate_Call_Allways_Function", "%d", on);
    g_always_on = on != 0;
}

void JUVSetMinMaxSize(int min_width, int min_height, int max_width, int max_height) {
    ZW_Log_Call("JUVSetMinMaxSize", "%d,%d,%d,%d", min_width, min_height, max_width, max_height);
    g_min_max[0] = min_width;
    g_min_max[1] = min_height;
    g_min_max[2] = max_width;
    g_min_max[3] = max_height;
}
