// Menu bars of the property sheets: the titles are items of the sheet; a press on one runs its
// menu through the host menu's wait.
#include "platform/zelkwin/zw_sheet_menu.h"

#include <map>
#include <string>
#include <vector>

#include "platform/zelkwin/zw_core.h"
#include "platform/zelkwin/zw_host_ext.h"
#include "platform/zelkwin/zw_log.h"

namespace {

const int kFont = 0x1000;
const int kBarHeight = 20;

struct Menue {
    PSMenueEintrag* entries = nullptr;
    int count = 0;
    void (*prepare)(void) = nullptr;
    void (*handler)(int) = nullptr;
};

std::map<int, Menue> g_menus;      // by title handle
std::map<int, std::string> g_bars;  // bar text by bar handle

}  // namespace

int Add_Menubar_to_PS(const char* text) {
    ZW_Log_Call("Add_Menubar_to_PS", "\"%s\"", text ? text : "");
    int x1, y1, x2, y2;
    if (!ZW_Item_Rect(0, &x1, &y1, &x2, &y2)) return 0;
    const int h = ZW_Add_Menu_Item(0, x1 + 3, y1 + 23, x2 - 3, y1 + 23 + kBarHeight, text, 0);
    if (h) g_bars[h] = text ? text : "";
    return h;
}

int Add_Menue_to_Menubar(int bar, int index, PSMenueEintrag* entries, int count,
                         void (*prepare)(void), void (*handler)(int code), int id) {
    ZW_Log_Call("Add_Menue_to_Menubar", "%d,%d,%d,%d", bar, index, count, id);
    auto b = g_bars.find(bar);
    int x1, y1, x2, y2;
    if (b == g_bars.end() || index < 0 || !ZW_Item_Rect(bar, &x1, &y1, &x2, &y2)) return 0;
    // The index-th run of non-blanks of the bar text.
    const std::string& t = b->second;
    size_t start = 0, end = 0;
    for (int k = 0; k <= index; ++k) {
        start = t.find_first_not_of(' ', end);
        if (start == std::string::npos) return 0;
        end = t.find(' ', start);
        if (end == std::string::npos) end = t.size();
    }
    const int left = x1 + 6 + zw_text_width(t.c_str(), static_cast<int>(start), kFont);
    const int right = x1 + 6 + zw_text_width(t.c_str(), static_cast<int>(end), kFont);
    const int h = ZW_Add_Menu_Item(bar, left - 2, y1, right + 2, y2,
                                   t.substr(start, end - start).c_str(), id);
    if (h) g_menus[h] = Menue{entries, count, prepare, handler};
    return h;
}

bool ZW_Run_Sheet_Menu(int handle) {
    auto m = g_menus.find(handle);
    if (m == g_menus.end() || !m->second.entries || m->second.count < 1) return false;
    const Menue menu = m->second;
    if (menu.prepare) menu.prepare();
    std::vector<MenueEntry> shown(static_cast<size_t>(menu.count));
    for (int i = 0; i < menu.count; ++i)
        shown[i] = MenueEntry{menu.entries[i].text, nullptr, nullptr, menu.entries[i].enable,
                              nullptr, 0};
    const int n = Menue_Manager(shown.data(), menu.count);
    if (n < 1 || n > menu.count) return false;
    if (menu.handler) menu.handler(menu.entries[n - 1].code);
    return true;
}

void ZW_Reset_Sheet_Menus(void) {
    g_menus.clear();
    g_bars.clear();
}
