// Directory services of the run-time: existence test, creation, and the lookup
// of installation paths whose components may differ in case.
#include "platform/msvcrt/msvcrt.h"

#include "platform/msvcrt/cp850.h"
#include "platform/msvcrt/crt_internal.h"

#include <cstring>
#include <dirent.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>

namespace {

bool Exists(const std::string& p) {
    struct stat st;
    return stat(Crt_Native(p).c_str(), &st) == 0;
}

// The entry of `dir` equal to `name` ignoring case (the smallest such name, so
// the answer does not depend on the directory order), in code page 850; empty when none.
std::string Entry_Nocase(const std::string& dir, const std::string& name) {
    std::string found;
    if (DIR* dp = opendir(dir.empty() ? "." : Crt_Native(dir).c_str())) {
        while (struct dirent* e = readdir(dp)) {
            std::string entry = Utf8_Name_To_Cp850(e->d_name);
            if (strcasecmp(entry.c_str(), name.c_str()) != 0) continue;
            if (found.empty() || entry < found) found = entry;
        }
        closedir(dp);
    }
    return found;
}

}  // namespace

int crt_is_dir(const char* path) {
    if (!path || !*path) return 0;
    struct stat st;
    return stat(Crt_Native(Crt_Slashes(path)).c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

int crt_mkdir(const char* path) {
    if (!path || !*path) return -1;
    return mkdir(Crt_Native(Crt_Slashes(path)).c_str(), 0777) == 0 ? 0 : -1;
}

int crt_find_path_nocase(const char* dir, const char* rel, char* out, int size) {
    if (!dir || !rel || !out || size <= 0) return -1;
    std::string cur = Crt_Slashes(dir);
    while (cur.size() > 1 && cur.back() == '/') cur.pop_back();
    std::string r = Crt_Slashes(rel);
    bool all = true;
    size_t pos = 0;
    while (pos < r.size()) {
        size_t next = r.find('/', pos);
        if (next == std::string::npos) next = r.size();
        std::string comp = r.substr(pos, next - pos);
        pos = next + 1;
        if (comp.empty() || comp == ".") continue;
        std::string base = cur.empty() ? std::string() : (cur == "/" ? "/" : cur + "/");
        if (all && !Exists(base + comp)) {
            std::string entry = comp == ".." ? std::string() : Entry_Nocase(cur, comp);
            if (entry.empty())
                all = false;
            else
                comp = entry;
        }
        cur = base + comp;
    }
    if (cur.size() + 1 > (size_t)size) return -1;
    std::memcpy(out, cur.c_str(), cur.size() + 1);
    return all ? 1 : 0;
}
