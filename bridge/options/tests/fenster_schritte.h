// Drives nested sheets step by step: each step runs when a sheet waits with an empty queue, may
// look at what the sheet shows and queues the events of the next action.
#ifndef BRIDGE_TESTS_FENSTER_SCHRITTE_H
#define BRIDGE_TESTS_FENSTER_SCHRITTE_H

#include <functional>
#include <string>
#include <vector>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

std::vector<std::function<void()>> g_schritte;
size_t g_schritt = 0;

void Schritte(std::vector<std::function<void()>> schritte)
{
    g_schritte = std::move(schritte);
    g_schritt = 0;
    Define_Call_Allways_Function([] {
        if (ZW_Queued_Events() > 0 || ZW_Sheet_Depth() == 0 || g_schritt >= g_schritte.size()) return;
        g_schritte[g_schritt++]();
    });
    Activate_Call_Allways_Function(1);
}

void End_Schritte(void)
{
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    g_schritte.clear();
}

// The number field of the current sheet that reports id.
ZWItemInfo Feld(int id)
{
    for (const ZWItemInfo& i : ZW_Sheet_Items())
        if (i.kind == "float" && i.code == id) return i;
    ADD_FAILURE() << "no field " << id;
    return ZWItemInfo{};
}

int Farbe(int id) { return ZW_Float_Button_Color(Feld(id).handle); }

void Drueck(int x, int y)
{
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    ZW_Push_Event(("press " + at).c_str());
    ZW_Push_Event(("release " + at).c_str());
}

// Types value into the number field id.
void Tippen(int id, const char* value)
{
    const ZWItemInfo i = Feld(id);
    Drueck((i.x1 + i.x2) / 2, (i.y1 + i.y2) / 2);
    ZW_Push_Event((std::string("value ") + value).c_str());
}

void Knopf(int id) { ZW_Push_Event(("button " + std::to_string(id)).c_str()); }

}  // namespace

#endif
