#include "juv_notbuilt.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

void Report_Not_Yet_Built(const char* function) {
    // Once per function and process, so the module's own messages stay readable.
    static std::mutex guard;
    static std::set<std::string> reported;
    std::string name = function ? function : "?";
    {
        std::lock_guard<std::mutex> hold(guard);
        if (!reported.insert(name).second) return;
    }
    std::fprintf(stderr, "%s: not yet built\n", name.c_str());
}
