#include "zw_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// The waiting animation logs from its own thread.
std::mutex& log_mutex() {
    static std::mutex m;
    return m;
}

std::vector<std::string>& log_lines() {
    static std::vector<std::string> lines;
    return lines;
}

FILE* log_file() {
    static bool opened = false;
    static FILE* f = nullptr;
    if (!opened) {
        opened = true;
        const char* path = std::getenv("ZW_CALL_LOG");
        if (path && *path) f = std::fopen(path, "w");
    }
    return f;
}

}  // namespace

void ZW_Log_Call(const char* name, const char* argfmt, ...) {
    std::string line = name ? name : "?";
    line += '(';
    if (argfmt) {
        char buf[1024];
        va_list ap;
        va_start(ap, argfmt);
        std::vsnprintf(buf, sizeof buf, argfmt, ap);
        va_end(ap);
        line += buf;
    }
    line += ')';
    std::lock_guard<std::mutex> hold(log_mutex());
    log_lines().push_back(line);
    if (FILE* f = log_file()) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fflush(f);
    }
}

const std::vector<std::string>& ZW_Get_Call_Log() { return log_lines(); }

void ZW_Clear_Call_Log() {
    std::lock_guard<std::mutex> hold(log_mutex());
    log_lines().clear();
}

int ZW_Count_Calls(const char* name) {
    std::lock_guard<std::mutex> hold(log_mutex());
    size_t n = std::strlen(name);
    int count = 0;
    for (const std::string& l : log_lines())
        if (l.compare(0, n, name) == 0 && l.size() > n && l[n] == '(') ++count;
    return count;
}

std::string ZW_Last_Call(const char* name) {
    std::lock_guard<std::mutex> hold(log_mutex());
    size_t n = std::strlen(name);
    const std::vector<std::string>& lines = log_lines();
    for (size_t i = lines.size(); i-- > 0;)
        if (lines[i].compare(0, n, name) == 0 && lines[i].size() > n && lines[i][n] == '(')
            return lines[i];
    return std::string();
}
