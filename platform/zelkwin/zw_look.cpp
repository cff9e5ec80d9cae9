// Look settings of menus, sheets, calculator and busy buttons, screen care,
// mouse timing and the signal response of the modal waits.
#include "platform/zelkwin/zw_look.h"

#include <cstddef>
#include <initializer_list>

#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_queue.h"
#include "platform/zelkwin/zw_test.h"

namespace {

ZWLook g_look;
SignalResponseState* g_signal_state = nullptr;
void (*g_signal_fct)(void) = nullptr;
bool g_signal_running = false;

template <size_t N>
void keep(int (&dst)[N], std::initializer_list<int> values) {
    size_t i = 0;
    for (int v : values)
        if (i < N) dst[i++] = v;
}

}  // namespace

void ZW_Reset_Look(void) {
    g_look = ZWLook();
    g_signal_state = nullptr;
    g_signal_fct = nullptr;
    g_signal_running = false;
}

ZWLook ZW_Get_Look(void) { return g_look; }

// ---- Menus ----------------------------------------------------------------------------

void Set_Menue_Colours(int menue, int shadow, int sun, int line, int white, int button) {
    ZW_Log_Call("Set_Menue_Colours", "%d,%d,%d,%d,%d,%d", menue, shadow, sun, line, white,
                button);
    keep(g_look.menue_colours, {menue, shadow, sun, line, white, button});
}

void Set_Menue_Shadow(int dx, int dy, int colour, int shade) {
    ZW_Log_Call("Set_Menue_Shadow", "%d,%d,%d,%d", dx, dy, colour, shade);
    keep(g_look.menue_shadow, {dx, dy, colour, shade});
}

void Set_Menue_Spaces(int a, int b, int c, int d, int e) {
    ZW_Log_Call("Set_Menue_Spaces", "%d,%d,%d,%d,%d", a, b, c, d, e);
    keep(g_look.menue_spaces, {a, b, c, d, e});
}

void Set_Menue_Font(int font) {
    ZW_Log_Call("Set_Menue_Font", "%d", font);
    g_look.menue_font = font;
}

void Set_Menue_Click_Time(double seconds) {
    ZW_Log_Call("Set_Menue_Click_Time", "%g", seconds);
    g_look.menue_click_time = seconds;
}

// ---- Property sheets, calculator, busy buttons ------------------------------------------

void Set_Prop_Sheet_Screen_Base(int x, int y, int width, int height) {
    ZW_Log_Call("Set_Prop_Sheet_Screen_Base", "%d,%d,%d,%d", x, y, width, height);
    keep(g_look.sheet_base, {x, y, width, height});
}

void Set_Prop_Sheet_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
                            int c9, int c10, int c11, int c12, int c13, int c14) {
    ZW_Log_Call("Set_Prop_Sheet_Colours", "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", c1, c2,
                c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14);
    keep(g_look.sheet_colours, {c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14});
}

void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int shade) {
    ZW_Log_Call("Set_Prop_Sheet_Shadow", "%d,%d,%d,%d", dx, dy, colour, shade);
    keep(g_look.sheet_shadow, {dx, dy, colour, shade});
}

void Set_Calculator_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8) {
    ZW_Log_Call("Set_Calculator_Colours", "%d,%d,%d,%d,%d,%d,%d,%d", c1, c2, c3, c4, c5, c6, c7,
                c8);
    keep(g_look.calc_colours, {c1, c2, c3, c4, c5, c6, c7, c8});
}

void Set_Calculator_Shadow(int dx, int dy, int colour, int shade) {
    ZW_Log_Call("Set_Calculator_Shadow", "%d,%d,%d,%d", dx, dy, colour, shade);
    keep(g_look.calc_shadow, {dx, dy, colour, shade});
}

void Set_Calculator_Position(int x, int y) {
    ZW_Log_Call("Set_Calculator_Position", "%d,%d", x, y);
    keep(g_look.calc_position, {x, y});
}

void Set_Calc_Sheet_Screen_Base(int x, int y, int width, int height) {
    ZW_Log_Call("Set_Calc_Sheet_Screen_Base", "%d,%d,%d,%d", x, y, width, height);
    keep(g_look.calc_base, {x, y, width, height});
}

void Set_Busy_Button_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7) {
    ZW_Log_Call("Set_Busy_Button_Colours", "%d,%d,%d,%d,%d,%d,%d", c1, c2, c3, c4, c5, c6, c7);
    keep(g_look.busy_colours, {c1, c2, c3, c4, c5, c6, c7});
}

// ---- Screen care -----------------------------------------------------------------------

void Define_Screen_Care_Function(void (*fct)(void), int delay) {
    ZW_Log_Call("Define_Screen_Care_Function", "%s,%d",
                !fct ? "null" : fct == Play_Balls ? "Play_Balls" : "fct", delay);
    g_look.screen_care = fct;
    g_look.screen_care_delay = delay;
}

void Activate_Screen_Care_Function(int on) {
    ZW_Log_Call("Activate_Screen_Care_Function", "%d", on);
    g_look.screen_care_on = on != 0;
}

void Play_Balls(void) { ZW_Log_Call("Play_Balls", nullptr); }

// ---- Mouse -----------------------------------------------------------------------------

void Config_Mouse_Event(double dclick_seconds, int key) {
    ZW_Log_Call("Config_Mouse_Event", "%g,%d", dclick_seconds, key);
    g_look.double_click_time = dclick_seconds;
    g_look.double_click_key = key;
}

// ---- Signal response ---------------------------------------------------------------------

void Put_Signal_Response_to_Event_Loop(SignalResponseState* state, void (*fct)(void)) {
    ZW_Log_Call("Put_Signal_Response_to_Event_Loop", "%s,%s", state ? "state" : "null",
                fct ? "fct" : "null");
    g_signal_state = state && fct ? state : nullptr;
    g_signal_fct = state && fct ? fct : nullptr;
}

void ZW_Signal_Response(void) {
    if (!g_signal_state || !g_signal_fct || g_signal_running || !g_signal_state->flag) return;
    g_signal_running = true;
    g_signal_fct();
    g_signal_running = false;
}
