// Reports of functions whose subsystem is not built yet: one line on standard error per function
// and process, a count of the calls of each function and the reset of both.
#include "juvlib/juv_notbuilt.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace {

std::mutex g_guard;
std::map<std::string, int> g_calls;

}  // namespace

void Report_Not_Yet_Built(const char* function) {
    // Once per function and process, so the module's own messages stay readable.
    std::string name = function ? function : "?";
    {
        std::lock_guard<std::mutex> hold(g_guard);
        if (g_calls[name]++ > 0) return;
    }
    std::fprintf(stderr, "%s: not yet built\n", name.c_str());
}

int Count_Not_Yet_Built(const char* function) {
    std::lock_guard<std::mutex> hold(g_guard);
    auto it = g_calls.find(function ? function : "?");
    return it == g_calls.end() ? 0 : it->second;
}

void Reset_Not_Yet_Built_Reports(void) {
    std::lock_guard<std::mutex> hold(g_guard);
    g_calls.clear();
}
