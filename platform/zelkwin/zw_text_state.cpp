// Scalable text state of the window library over the raster fonts.
#include <cmath>

#include "platform/zelkwin/zw_core.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_queue.h"
#include "platform/zelkwin/zw_screen.h"

namespace {

// Keeps one text state for the process: the setters log and store, and the measuring and drawing
// calls read it when they run, so set values hold until changed or reset. Height picks a raster
// font; orientation takes effect only while drawing.
constexpr double kPi = 3.141592653589793;

struct TextState {
    double expansion = 1.0;
    double spacing = 0.0;
    double height = 12.0;
    double orientation = 0.0;
};
TextState g_text;

// Two sizes only: the default 12.0 gives 0x1000, 11.9 gives 0x1002.
int height_font(void) { return g_text.height >= 12.0 ? 0x1000 : 0x1002; }

}  // namespace

void ZW_Reset_Text_State(void) { g_text = TextState(); }

void pxExpF(double expansion) {
    ZW_Log_Call("pxExpF", "%g", expansion);
    g_text.expansion = expansion;
}

void pxSpac(double spacing) {
    ZW_Log_Call("pxSpac", "%g", spacing);
    g_text.spacing = spacing;
}

void pxChH(double height) {
    ZW_Log_Call("pxChH", "%g", height);
    g_text.height = height;
}

void pxOrnt(double radians) {
    ZW_Log_Call("pxOrnt", "%g", radians);
    g_text.orientation = radians;
}

// Width is measured in the raster font, while height returns the value set by pxChH. Either
// pointer may be null.
void pxQGTX(const char* text, double* width, double* height) {
    ZW_Log_Call("pxQGTX", "%s", ZW_Log_Text(text).c_str());
    if (width) *width = text ? zw_text_width(text, -1, height_font()) : 0.0;
    if (height) *height = g_text.height;
}

void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int code) {
    ZW_Log_Call("pxGBTt", "%d,%d,%d,%d,%s,%d", x1, y1, x2, y2, ZW_Log_Text(text).c_str(), code);
    double deg = std::fmod(g_text.orientation * 180.0 / kPi, 360.0);
    // fmod keeps the sign; without this, -90 degrees would give a negative index into turn instead
    // of quarter 3.
    if (deg < 0) deg += 360.0;
    // Rounds to the nearest quarter; % 4 brings 350 degrees, rounded up to 4, back to 0.
    int quarter = static_cast<int>(std::floor(deg / 90.0 + 0.5)) % 4;
    static const int turn[4] = {0, 0x100, 0x200, 0x400};
    Pop_RFont(height_font());
    pxBTxt((x1 + x2) / 2, (y1 + y2) / 2, text, (code % 1000) | turn[quarter]);
    Push_RFont();
}
