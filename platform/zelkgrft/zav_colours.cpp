// The colours of table sheets, kept for the process.
#include "platform/zelkgrft/zelkgrft.h"

#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_screen.h"

namespace {

int g_colours[8];
bool g_colours_set = false;

// Fills the table on first need only. The setter raises the same flag, so colours set before the
// first read survive it.
void default_colours() {
    if (g_colours_set) return;
    const int defaults[8] = {WHITE_CI, WHITE_CI, BLACK_CI, BLACK_CI,
                             BUTTON_CI, LGREY_CI, BLUE_CI, RED_CI};
    for (int i = 0; i < 8; ++i) g_colours[i] = defaults[i];
    g_colours_set = true;
}

}  // namespace

// Copies eight entries out, so the caller's array must hold that many; a null array gives 0 and
// leaves the defaults unloaded.
int getZAVTableColours(int colours[8]) {
    ZW_Log_Call("getZAVTableColours", nullptr);
    if (!colours) return 0;
    default_colours();
    for (int i = 0; i < 8; ++i) colours[i] = g_colours[i];
    return 1;
}

int setZAVTableColours(const int colours[8]) {
    if (!colours) {
        ZW_Log_Call("setZAVTableColours", "null");
        return 0;
    }
    ZW_Log_Call("setZAVTableColours", "%d, %d, %d, %d, %d, %d, %d, %d", colours[0], colours[1],
                colours[2], colours[3], colours[4], colours[5], colours[6], colours[7]);
    for (int i = 0; i < 8; ++i) g_colours[i] = colours[i];
    // Without this, the next getZAVTableColours would put the defaults over the colours just
    // stored.
    g_colours_set = true;
    return 1;
}
