// The run-time's file calls as the system makes them: names in code page 850.
// The link redirects fopen, remove and rename of every object to these
// (-Wl,--wrap, platform/msvcrt/CMakeLists.txt); each turns the name into the
// file system's UTF-8 (Cp850_Path_To_Utf8) and calls the C library.
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "platform/msvcrt/cp850.h"

extern "C" {
FILE* __real_fopen(const char* name, const char* mode);
int __real_remove(const char* name);
int __real_rename(const char* from, const char* to);

FILE* __wrap_fopen(const char* name, const char* mode) {
    if (!name) return __real_fopen(name, mode);
    return __real_fopen(Cp850_Path_To_Utf8(name).c_str(), mode);
}

int __wrap_remove(const char* name) {
    if (!name) return __real_remove(name);
    std::string path = Cp850_Path_To_Utf8(name);
    int rc = __real_remove(path.c_str());
    // The viewer's text renderings of a listing go with it (zelkgrft.h); its pages (PDF) stay.
    size_t n = path.size();
    if (rc == 0 && n >= 4 && strcasecmp(path.c_str() + n - 4, ".ZAV") == 0) {
        __real_remove((path + ".txt").c_str());
        __real_remove((path + ".print.txt").c_str());
    }
    return rc;
}

int __wrap_rename(const char* from, const char* to) {
    if (!from || !to) return __real_rename(from, to);
    return __real_rename(Cp850_Path_To_Utf8(from).c_str(), Cp850_Path_To_Utf8(to).c_str());
}
}
