#include "juv_notbuilt.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace {

std::mutex g_guard;
std::set<std::string> g_reported;

}  // namespace

void Report_Not_Yet_Built(const char* function) {
    // Once per function and process, so the module's own messages stay readable.
    std::string name = function ? function : "?";
    {
        std::lock_guard<std::mutex> hold(g_guard);
        if (!g_reported.insert(name).second) return;
    }
    std::fprintf(stderr, "%s: not yet built\n", name.c_str());
}

void Reset_Not_Yet_Built_Reports(void) {
    std::lock_guard<std::mutex> hold(g_guard);
    g_reported.clear();
}
