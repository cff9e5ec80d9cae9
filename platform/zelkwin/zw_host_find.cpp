// Directory search with Windows wildcards over one directory.
#include "platform/zelkwin/zw_host.h"

#include "platform/msvcrt/cp850.h"
#include "platform/zelkwin/zw_log.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Search {
    bool used = false;
    std::vector<DOSFindData> hits;
    size_t next = 0;
};

std::vector<Search>& Searches() {
    static std::vector<Search> table;
    return table;
}

// '*' any run, '?' any one character, ASCII case ignored.
bool Match(const char* pat, const char* name) {
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pat == '*') {
            star = pat++;
            resume = name;
        } else if (*pat == '?' ||
                   std::tolower((unsigned char)*pat) == std::tolower((unsigned char)*name)) {
            ++pat;
            ++name;
        } else if (star) {
            pat = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pat == '*') ++pat;
    return *pat == '\0';
}

// A trailing ".*" also matches a name without extension ("*.*" matches all).
bool Match_Name(const std::string& pat, const char* name) {
    if (Match(pat.c_str(), name)) return true;
    if (pat.size() >= 2 && pat.compare(pat.size() - 2, 2, ".*") == 0 && !std::strchr(name, '.'))
        return Match(pat.substr(0, pat.size() - 2).c_str(), name);
    return false;
}

int Find_First(const char* fname, const char* pattern, DOSFindData* fd, bool dirs_only) {
    int handle = -1;
    if (pattern && *pattern && fd) {
        std::string p(pattern);
        for (char& c : p)
            if (c == '\\') c = '/';
        size_t slash = p.rfind('/');
        std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
        std::string pat = slash == std::string::npos ? p : p.substr(slash + 1);
        std::vector<DOSFindData> hits;
        // Names in code page 850 for the system, UTF-8 for the file system.
        std::string native_dir = Cp850_Path_To_Utf8(dir.c_str());
        if (DIR* dp = opendir(native_dir.c_str())) {
            while (struct dirent* e = readdir(dp)) {
                if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
                std::string entry = Utf8_Name_To_Cp850(e->d_name);
                if (!Match_Name(pat, entry.c_str())) continue;
                std::string full = native_dir + "/" + e->d_name;
                struct stat st;
                if (stat(full.c_str(), &st) != 0) continue;
                bool is_dir = S_ISDIR(st.st_mode);
                if (!is_dir && (dirs_only || !S_ISREG(st.st_mode))) continue;
                if (entry.size() >= sizeof fd->name) continue;
                DOSFindData h;
                std::memset(&h, 0, sizeof h);
                std::strcpy(h.name, entry.c_str());
                h.attrib = is_dir ? DOS_ATTR_DIRECTORY : DOS_ATTR_ARCHIVE;
                if (e->d_name[0] == '.') h.attrib |= DOS_ATTR_HIDDEN;
                if (access(full.c_str(), W_OK) != 0) h.attrib |= DOS_ATTR_READONLY;
                h.size = is_dir ? 0 : (int64_t)st.st_size;
                hits.push_back(h);
            }
            closedir(dp);
        }
        std::sort(hits.begin(), hits.end(), [](const DOSFindData& a, const DOSFindData& b) {
            return std::strcmp(a.name, b.name) < 0;
        });
        if (!hits.empty()) {
            std::vector<Search>& t = Searches();
            size_t slot = 0;
            while (slot < t.size() && t[slot].used) ++slot;
            if (slot == t.size()) t.emplace_back();
            t[slot].used = true;
            t[slot].hits = hits;
            t[slot].next = 1;
            *fd = hits[0];
            handle = (int)slot;
        }
        fd->handle = handle;
    }
    ZW_Log_Call(fname, "%s -> %d", ZW_Log_Text(pattern).c_str(), handle);
    return handle >= 0 ? 0 : -1;
}

}  // namespace

int DOSFindFirstFile(const char* pattern, DOSFindData* fd) {
    return Find_First("DOSFindFirstFile", pattern, fd, false);
}

int DOSFindFirstDirectory(const char* pattern, DOSFindData* fd) {
    return Find_First("DOSFindFirstDirectory", pattern, fd, true);
}

int DOSFindNext(DOSFindData* fd) {
    std::vector<Search>& t = Searches();
    int handle = fd ? fd->handle : -1;
    int found = 0;
    if (handle >= 0 && (size_t)handle < t.size() && t[(size_t)handle].used && fd) {
        Search& s = t[(size_t)handle];
        if (s.next < s.hits.size()) {
            *fd = s.hits[s.next++];
            fd->handle = handle;
            found = 1;
        }
    }
    ZW_Log_Call("DOSFindNext", "%d -> %d", handle, found);
    return found ? 0 : -1;
}

void DOSFindClose(DOSFindData* fd) {
    int handle = fd ? fd->handle : -1;
    ZW_Log_Call("DOSFindClose", "%d", handle);
    if (fd) fd->handle = -1;
    std::vector<Search>& t = Searches();
    if (handle >= 0 && (size_t)handle < t.size()) {
        t[(size_t)handle].used = false;
        t[(size_t)handle].hits.clear();
    }
}
