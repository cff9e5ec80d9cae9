// Call log of the platform layer: quoted argument texts, the optional file named by ZW_CALL_LOG
// (buffered, flushed at exit, at std::quick_exit and at a sanitizer's report), the lines a test holds in memory under a
// lock, and the lookups the tests use.
#include "platform/zelkwin/zw_log.h"

#include "platform/msvcrt/cp850.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <errno.h>
#include <unistd.h>

// The sanitizers end a process that they report without running the exit handlers.
extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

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

bool& log_held() {
    static bool held = false;
    return held;
}

// Nobody reads the log: no file (looked for already) and nothing held. Set under the lock, read
// without it by every call.
std::atomic<bool> g_log_unread{false};

// The file of ZW_CALL_LOG and the lines not yet written to it. The lines go out when the buffer
// is full, at exit and when a crash handler flushes them (ZW_Flush_Call_Log).
struct LogFile {
    bool opened = false;
    int fd = -1;
    size_t used = 0;
    char buffer[1 << 16];
};
LogFile g_log;

// write(2) only, so that a signal handler may call it.
void write_all(const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(g_log.fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += (size_t)n;
    }
}

void write_buffer() {
    write_all(g_log.buffer, g_log.used);
    g_log.used = 0;
}

void flush_at_exit() {
    std::lock_guard<std::mutex> hold(log_mutex());
    ZW_Flush_Call_Log();
}

bool log_file() {
    if (!g_log.opened) {
        g_log.opened = true;
        const char* path = std::getenv("ZW_CALL_LOG");
        FILE* f = path && *path ? std::fopen(path, "w") : nullptr;
        if (f) {
            g_log.fd = ::dup(fileno(f));
            std::fclose(f);
        }
        if (g_log.fd >= 0) {
            std::atexit(flush_at_exit);
            // A crash handler ends the process with std::quick_exit.
            std::at_quick_exit(ZW_Flush_Call_Log);
            if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(ZW_Flush_Call_Log);
        }
    }
    return g_log.fd >= 0;
}

void append_line(const std::string& line) {
    if (g_log.used + line.size() + 1 > sizeof g_log.buffer) write_buffer();
    if (line.size() + 1 > sizeof g_log.buffer) {
        // A line longer than the buffer goes out by itself.
        const std::string whole = line + '\n';
        write_all(whole.data(), whole.size());
        return;
    }
    std::memcpy(g_log.buffer + g_log.used, line.data(), line.size());
    g_log.used += line.size();
    g_log.buffer[g_log.used++] = '\n';
}

}  // namespace

std::string ZW_Log_Text(const char* text) {
    if (!text) return "null";
    std::string out = "\"";
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p) {
        switch (*p) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (*p < 0x20 || *p == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", *p);
                out += hex;
            } else {
                out += (char)*p;
            }
        }
    }
    return out + "\"";
}

bool ZW_Log_Unread(void) { return g_log_unread.load(std::memory_order_acquire); }

void ZW_Log_Call(const char* name, const char* argfmt, ...) {
    // Nobody reads the log: nothing is formatted.
    if (g_log_unread.load(std::memory_order_acquire)) return;
    {
        std::lock_guard<std::mutex> hold(log_mutex());
        const bool read = log_held() || log_file();
        g_log_unread.store(!read, std::memory_order_release);
        if (!read) return;
    }
    std::string line = name ? name : "?";
    line += '(';
    if (argfmt) {
        va_list ap, again;
        va_start(ap, argfmt);
        va_copy(again, ap);
        char small[512];
        int n = std::vsnprintf(small, sizeof small, argfmt, ap);
        if (n >= (int)sizeof small) {
            std::string big((size_t)n + 1, '\0');
            std::vsnprintf(&big[0], big.size(), argfmt, again);
            big.resize((size_t)n);
            line += big;
        } else if (n > 0) {
            line += small;
        }
        va_end(again);
        va_end(ap);
    }
    line += ')';
    std::string escaped;
    for (char c : line) {
        if (c == '\n') escaped += "\\n";
        else if (c == '\r') escaped += "\\r";
        else escaped += c;
    }
    // The system's texts are code page 850; a line that is UTF-8 already (paths from the
    // environment) stays as it is.
    line = Is_Valid_Utf8(escaped.c_str()) ? escaped : Cp850_To_Utf8(escaped.c_str());
    std::lock_guard<std::mutex> hold(log_mutex());
    if (log_held()) log_lines().push_back(line);
    if (log_file()) append_line(line);
}

void ZW_Flush_Call_Log(void) {
    if (g_log.fd >= 0 && g_log.used > 0) write_buffer();
}

void ZW_Hold_Call_Log(bool hold) {
    std::lock_guard<std::mutex> lock(log_mutex());
    log_held() = hold;
    g_log_unread.store(false, std::memory_order_release);  // looked at again by the next call
    if (!hold) log_lines().clear();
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
