// Drives a sheet by its items: each press goes to the item as the sheet shows it when its loop
// waits next, then the final button (0: none, the empty queue cancels).
#ifndef BRIDGE_TESTS_SHEET_CLICKS_H
#define BRIDGE_TESTS_SHEET_CLICKS_H

#include <string>
#include <vector>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

ZWItemInfo Item_Of(const char* kind, int code)
{
    for (const ZWItemInfo& i : ZW_Sheet_Items())
        if (i.kind == kind && i.code == code) return i;
    return ZWItemInfo{};
}

struct Klick {
    const char* kind;
    int code;
    const char* value;  // typed into a float field, or null
};

// Pushes a press on each item as the sheet shows it when the loop reaches it.
void Click_Through(const std::vector<Klick>& clicks, int final_button)
{
    static std::vector<Klick> pending;
    static int last;
    pending = clicks;
    last = final_button;
    Define_Call_Allways_Function([] {
        if (ZW_Queued_Events() > 0 || ZW_Sheet_Depth() == 0) return;
        if (pending.empty()) {
            if (last) ZW_Push_Event(("button " + std::to_string(last)).c_str());
            last = 0;
            return;
        }
        const Klick k = pending.front();
        pending.erase(pending.begin());
        const ZWItemInfo i = Item_Of(k.kind, k.code);
        const std::string at = std::to_string((i.x1 + i.x2) / 2) + " " + std::to_string((i.y1 + i.y2) / 2);
        ZW_Push_Event(("press " + at).c_str());
        ZW_Push_Event(("release " + at).c_str());
        if (k.value) ZW_Push_Event((std::string("value ") + k.value).c_str());
    });
    Activate_Call_Allways_Function(1);
}

void End_Clicks(void)
{
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
}

}  // namespace

#endif
