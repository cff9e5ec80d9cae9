// Text buttons drawn like links and sheet texts with listing markup, built on the escape areas
// and the px drawing of the sheets.
#include <string>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"

int Add_HTMLStyle_Button_to_PS(int x, int y, int id, const char* text)
{
    ZW_Log_Call("Add_HTMLStyle_Button_to_PS", "%d,%d,%d,%s", x, y, id, ZW_Log_Text(text).c_str());
    int left = 0, right = 0;
    pxQTxX(text ? text : "", -1, &left, &right);
    const int baseline = y + RFONT_HEIGHT;
    pxFgc(BLUE_CI);
    pxText(x, baseline, text ? text : "", -1);
    pxLine(x, baseline + 1, x + right, baseline + 1);
    return Add_Escape_Area_to_PS(x, y, x + (right > 0 ? right : 1), baseline + 2, id);
}

int Draw_Special_Text_to_PS(int x, int y, const char* text, int flag, int colour)
{
    ZW_Log_Call("Draw_Special_Text_to_PS", "%d,%d,%s,%d,%d", x, y, ZW_Log_Text(text).c_str(), flag,
                colour);
    std::string plain;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (static_cast<unsigned char>(*p) == 0xCE) {
            if (p[1]) ++p;  // the markup code after the escape byte
            continue;
        }
        plain += *p;
    }
    pxFgc(colour);
    pxText(x, y, plain.c_str(), -1);
    int left = 0, right = 0;
    pxQTxX(plain.c_str(), -1, &left, &right);
    return right;
}
