// Drives nested sheets step by step: each step runs when a sheet waits on an empty queue and
// pushes the events of one action (a press on the n-th item of a kind and code, a typed value,
// a string-list choice, a table cell or a button code).
#ifndef BRIDGE_TESTS_SHEET_STEPS_H
#define BRIDGE_TESTS_SHEET_STEPS_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

using Schritt = std::function<void()>;

inline std::vector<Schritt>& Schritte(void)
{
    static std::vector<Schritt> s;
    return s;
}

inline ZWItemInfo Nth_Item(const char* kind, int code, int nth)
{
    for (const ZWItemInfo& i : ZW_Sheet_Items())
        if (i.kind == kind && i.code == code && nth-- == 0) return i;
    return ZWItemInfo{};
}

inline void Drive(std::vector<Schritt> steps)
{
    Schritte() = std::move(steps);
    Define_Call_Allways_Function([] {
        if (ZW_Queued_Events() > 0 || ZW_Sheet_Depth() == 0 || Schritte().empty()) return;
        const Schritt s = Schritte().front();
        Schritte().erase(Schritte().begin());
        s();
    });
    Activate_Call_Allways_Function(1);
}

inline void End_Drive(void)
{
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    Schritte().clear();
}

// A press on the n-th item of the kind with that code; a value is typed into a field.
inline Schritt Press(const char* kind, int code, const char* value = nullptr, int nth = 0)
{
    const std::string k = kind, v = value ? value : "";
    const bool typed = value != nullptr;
    return [k, code, v, typed, nth] {
        const ZWItemInfo i = Nth_Item(k.c_str(), code, nth);
        const std::string at =
            std::to_string((i.x1 + i.x2) / 2) + " " + std::to_string((i.y1 + i.y2) / 2);
        ZW_Push_Event(("press " + at).c_str());
        ZW_Push_Event(("release " + at).c_str());
        if (typed) ZW_Push_Event(("value " + v).c_str());
    };
}

inline Schritt Event(const std::string& line)
{
    return [line] { ZW_Push_Event(line.c_str()); };
}

// A check run when the step comes due, then the step.
inline Schritt Then(std::function<void()> check, Schritt step)
{
    return [check, step] {
        check();
        step();
    };
}

inline Schritt Button(int code) { return Event("button " + std::to_string(code)); }

}  // namespace

#endif
