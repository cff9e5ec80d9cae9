// The table sheet.
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkgrft/zgrft_internal.h"

#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_screen.h"
#include "platform/zelkwin/zw_sheets.h"

namespace {

const int kOkCode = 1;
const int kBreakCode = 2;

}  // namespace

int ZAVTablePropSheet(const char* title, int flag, ZAVTable* table, const int geometry[12]) {
    ZW_Log_Call("ZAVTablePropSheet", "%s, %d, %s", ZW_Log_Text(title).c_str(), flag,
                table ? "table" : "null");
    if (!table) return 0;
    int x1 = 20, y1 = 20, x2 = NPIXEL_X - 21, y2 = NPIXEL_Y - 21;
    if (geometry) {
        x1 = geometry[1];
        y1 = geometry[2];
        x2 = geometry[3];
        y2 = geometry[4];
    }
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, title ? title : "", 0, 0);
    int step = RFONT_HEIGHT + RFONT_SPACE;
    if (step <= 0) step = 16;
    // Below the title bar, above the button row; lines that do not fit are cut off.
    int y = y1 + 30 + step;
    int last = y2 - 50;
    for (const std::string& line : Zg_Table_Lines(table)) {
        if (y > last) break;
        if (!line.empty()) Add_Text_to_PS(x1 + 10, y, line.c_str());
        y += step;
    }
    Add_OK_Button_to_PS((x1 + x2) / 2 - 20, y2 - 40, kOkCode);
    Set_Windows_Break_Button(kBreakCode);
    Activate_Prop_Sheet();
    int rc;
    do {
        rc = Edit_Prop_Sheet();
    } while (rc == 0);
    Undefine_Prop_Sheet();
    return rc;
}
