// Button and box calls of the window library used by the widget routines:
// logged; the headless library keeps no tool-tips or button frames.
#include "platform/zelkwin/zw_core.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_screen.h"
#include "platform/zelkwin/zw_sheets.h"

// Logs every call with its arguments; most calls end there, while one hands its button on to the
// sheet code and one paints a box straight to the screen.
void msVisi(int mode)
{
    ZW_Log_Call("msVisi", "%d", mode);
}

void Reset_Button_Frame(int handle)
{
    ZW_Log_Call("Reset_Button_Frame", "%d", handle);
}

void Change_Action_State_PS(int handle, int state)
{
    ZW_Log_Call("Change_Action_State_PS", "%d,%d", handle, state);
}

void Snap_Colored_Layout_of_Single_Button(int handle)
{
    ZW_Log_Call("Snap_Colored_Layout_of_Single_Button", "%d", handle);
    ZW_Snap_Button_Layout(handle);
}

void Set_Comment_to_Button_PS(int handle, const char* text)
{
    ZW_Log_Call("Set_Comment_to_Button_PS", "%d,%s", handle, ZW_Log_Text(text).c_str());
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2)
{
    ZW_Log_Call("Draw_Prop_Sheet_Box", "%d,%d,%d,%d", x1, y1, x2, y2);
    // Corners may come in either order; sorting them keeps the inner frame's +1 and -1 pointing
    // inwards.
    if (x1 > x2) { int t = x1; x1 = x2; x2 = t; }
    if (y1 > y2) { int t = y1; y1 = y2; y2 = t; }
    // The fill comes first because it covers the whole rectangle and would paint over both frames.
    zw_fill(x1, y1, x2, y2, MENUE_CI);
    ZW_Draw_Frame(x1, y1, x2, y2, MENUE_LIN_CI, MENUE_LIN_CI);
    // One pixel inside the outer line: a box 10..50 gets this frame at 11..49.
    ZW_Draw_Frame(x1 + 1, y1 + 1, x2 - 1, y2 - 1, MENUE_SUN_CI, MENUE_SHAD_CI);
}
