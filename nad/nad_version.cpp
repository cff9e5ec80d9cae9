// Version text of an installed program of the suite, read from EXEC/<program>/VERSION.
#include "nad/nad_version.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_formula.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// The path of `name` in `dir`: as given when it exists, else the entry that
// matches ignoring case (folder names are not case sensitive on the host).
std::string Find_In(const std::string& dir, const char* name)
{
    std::string exact = dir + "/" + name;
    if (crt_access(exact.c_str(), 0) == 0) return exact;
    char found[4096];
    if (crt_find_nocase(dir.c_str(), name, found, sizeof found)) return found;
    return exact;
}

void Drop_Line_End(char* text)
{
    size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '\n') text[--n] = '\0';
    if (n > 0 && text[n - 1] == '\r') text[--n] = '\0';
}

}  // namespace

const char* Read_Version_File(const char* program)
{
    static char version[256];
    const char* exec = JUVGetEnv("EXEC");
    if (exec == nullptr || program == nullptr) return nullptr;

    std::string dir = exec;
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    std::string path = Find_In(Find_In(dir, program), "VERSION");
    FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return nullptr;

    version[0] = '\0';
    if (crt_fgets_line(version, sizeof version, f) != nullptr) {
        // A first line longer than the buffer: the rest of it is skipped.
        if (std::strchr(version, '\n') == nullptr) {
            char rest[256];
            while (crt_fgets_line(rest, sizeof rest, f) != nullptr && !std::strchr(rest, '\n')) {
            }
        }
        Drop_Line_End(version);
        char line[256];
        while (crt_fgets_line(line, sizeof line, f) != nullptr) {
            size_t n = std::strlen(version);
            for (const char* p = std::strchr(line, '<'); p != nullptr; p = std::strchr(p + 1, '<')) {
                // Two characters of the line (not its end) over the last two of the text.
                if (n < 2 || p[1] == '\0' || p[1] == '\n' || p[1] == '\r' || p[2] == '\0' ||
                    p[2] == '\n' || p[2] == '\r')
                    continue;
                version[n - 2] = p[1];
                version[n - 1] = p[2];
            }
        }
    }
    std::fclose(f);
    return version;
}

void Register_Nad_Version(void) { ZavVersionDienst = {Read_Version_File}; }
