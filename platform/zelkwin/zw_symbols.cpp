// Symbol lists of property sheets in the headless library: counts of symbols and masks per list.
#include "platform/zelkwin/zw_symbols.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/zelkwin/zw_log.h"

namespace {

std::mutex g_mutex;
// Per list: the number of masks of each symbol.
std::map<int, std::vector<int>> g_symbols;

}  // namespace

int Fill_Symbollist_of_PS(int list, const unsigned char* bits, int a, int b, int width,
                          int height, int c, int colour) {
    ZW_Log_Call("Fill_Symbollist_of_PS", "%d %d %d %d %d %d %d", list, a, b, width, height, c,
                colour);
    if (!bits || width < 1 || height < 1) return -1;
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<int>& symbols = g_symbols[list];
    symbols.push_back(0);
    return static_cast<int>(symbols.size()) - 1;
}

int Add_Colored_Mask_to_Symbollist_of_PS(int list, int symbol, const unsigned char* mask,
                                         int colour) {
    ZW_Log_Call("Add_Colored_Mask_to_Symbollist_of_PS", "%d %d %d", list, symbol, colour);
    std::lock_guard<std::mutex> lock(g_mutex);
    auto l = g_symbols.find(list);
    if (!mask || l == g_symbols.end() || symbol < 0 || symbol >= static_cast<int>(l->second.size()))
        return 0;
    ++l->second[static_cast<size_t>(symbol)];
    return 1;
}
