// Frame, radio buttons and button row shared by the two creep and shrinkage sheets.
#include "bridge/materials/br_kus_blatt.h"

#include "platform/zelkwin/zelkwin.h"

KuSBlatt Open_KuS_Sheet(int* cx, int* cy, int width, int height, int items)
{
    if (*cx < 0) {
        *cx = NPIXEL_X / 2;
        *cy = NPIXEL_Y / 2;
    }
    KuSBlatt b = {*cx - width / 2, *cy - height / 2, 0, 0};
    b.x2 = b.x1 + width - 1;
    b.y2 = b.y1 + height - 1;
    Check_Prop_Sheet_Frames(&b.x1, &b.y1, &b.x2, &b.y2);
    Define_Prop_Sheet(b.x1, b.y1, b.x2, b.y2, 1, 0, "KRIECHEN UND SCHWINDEN", items, 1);
    return b;
}

void Add_KuS_Buttons(const KuSBlatt& b, const char* help_key)
{
    const int yb = b.y2 - 38;
    const int abbruch = Add_Single_Button_to_PS(b.x1 + 10, yb, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((b.x1 + b.x2) / 2 - 12, yb, 0, 0, 0, help_key);
    Add_Single_Button_to_PS(b.x2 - 56, yb, 1, 3, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(abbruch);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
}

void Close_KuS_Sheet(const KuSBlatt& b, int* cx, int* cy)
{
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    *cx = (b.x1 + b.x2) / 2 + dx;
    *cy = (b.y1 + b.y2) / 2 + dy;
    Undefine_Prop_Sheet();
}

int Add_KuS_Radio(int x, int y, int code, int value, int* shared, const char* text)
{
    const int h = Add_Alternativ_Button_to_PS(x, y, RADIO_BUTTON_LAYOUT, code, value, shared);
    Add_Aligned_Connected_Text_to_Button_of_PS(h, x + 18, y + 11, text, 0x1000, BLACK_CI);
    return h;
}

void Draw_KuS_Symbol(int x, int y, const char* text, const char* index)
{
    Draw_Funny_Text_to_PS(x, y, text, 0x1000, 0);
    if (!index || !*index) return;
    int left = 0, right = 0;
    Pop_RFont(0x1000);
    pxQTxX(text, -1, &left, &right);
    Push_RFont();
    Draw_Funny_Text_to_PS(x + right + 1, y + 3, index, 0x1002, 0);
}

void Draw_KuS_Einheit(int x, int y, const char* unit)
{
    if (unit) {
        Draw_Funny_Text_to_PS(x, y, unit, 0x1000, 0);
        return;
    }
    Draw_Funny_Text_to_PS(x, y, "x 10", 0x1000, 0);
    Draw_Funny_Text_to_PS(x + 21, y - 6, "-5", 0x1002, 0);
}
