// Client of the host's profile manager: preset and filter, the tool's start, the waiting window
// with its animation and the answer in the transfer file.
#include "profiles/profilmanager.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/msvcrt/cp850.h"
#include "juvlib/juv_heap.h"
#include "profiles/profil.h"
#include "profiles/profiles_intern.h"
#include "profiles/profiles_test.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const char kTitelNeu[] = "JUV - Profilmanager 2.0";
const char kTitelAlt[] = "JUV - Profilmanager";
const int kVorgabeMax = 90, kFilterMax = 264, kPfadMax = 259, kAntwortMax = 100;
const int kBilder = 18;

struct Zustand {
    char* vorgabe = nullptr;
    char* filter = nullptr;
    char antwort[kAntwortMax + 1] = "";
} g;

// A value the tool can take as one argument: no quotes, no control characters, not too long.
bool Zulaessig(const char* text, int max)
{
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p, ++n)
        if (*p < 0x20 || *p == 0x7f || *p == '"' || *p == '\'') return false;
    return n <= max;
}

void Ersetze(char** slot, const char* text)
{
    JUV_FREE(*slot);
    *slot = text ? JUV_STRDUP(text) : nullptr;
}

// What identifies one state of a file: whether it exists, and its identity, size and times.
struct Dateistand {
    bool da = false;
    struct stat st = {};
};

Dateistand Stand(const std::string& path)
{
    Dateistand s;
    s.da = stat(Cp850_Path_To_Utf8(path.c_str()).c_str(), &s.st) == 0;
    return s;
}

bool Gleich(const Dateistand& a, const Dateistand& b)
{
    return a.da == b.da && (!a.da || (a.st.st_dev == b.st.st_dev && a.st.st_ino == b.st.st_ino &&
                                       a.st.st_size == b.st.st_size &&
                                       a.st.st_mtim.tv_sec == b.st.st_mtim.tv_sec &&
                                       a.st.st_mtim.tv_nsec == b.st.st_mtim.tv_nsec &&
                                       a.st.st_ctim.tv_sec == b.st.st_ctim.tv_sec &&
                                       a.st.st_ctim.tv_nsec == b.st.st_ctim.tv_nsec));
}

void Schon_Aktiv(void)
{
    Init_Message();
    Fill_Message("Der Profilmanager ist bereits aktiv.");
    Fill_Message("Bitte schließen Sie das Fenster");
    Fill_Message("und versuchen es erneut.");
    Draw_Message();
}

// The waiting window while the tool runs: up to 30 checks for its window (fewer when the tool
// ends first), the animation while the window is open; then the tool's end.
void Warten(const char* title, int length, int handle)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int saved = Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    Pop_RFont(4096);
    pxFgc(BLACK_CI);
    pxText(cx - 25, cy - 5, "Warte auf Antwort", 17);
    pxText(cx - 25, cy + 13, "des Profilmanagers", 18);
    Push_RFont();
    int checks = 0;
    while (checks < 30 && !FindJUVWindow(title, length) && !CheckJUVProcess(handle)) {
        JUVSleep(100);
        ++checks;
    }
    int r, gr, b;
    pxQCR(201, &r, &gr, &b);
    for (int k = checks < kBilder ? checks : 0; FindJUVWindow(title, length); k = (k + 1) % kBilder) {
        pxDrawPartialTransparentDIB("Anima1.bmp", 63 * k, 0, 63 * k + 62, 62, cx - 100, cy - 30,
                                    cx - 38, cy + 32, 0, 0, r, gr, b);
        pxFlsh();
        JUVSleep(60);
    }
    Restore_Screen_Rectangle(saved);
    while (!CheckJUVProcess(handle)) JUVSleep(20);
}

} // namespace

int Set_Profilmanager_Vorgabe(const char* name)
{
    if (!name) {
        Ersetze(&g.vorgabe, nullptr);
        return 0;
    }
    if (!Zulaessig(name, kVorgabeMax)) {
        Ersetze(&g.vorgabe, nullptr);
        return -1;
    }
    std::string v(name);
    for (char& c : v)
        if (c == ' ') c = '~';
    Ersetze(&g.vorgabe, v.c_str());
    return g.vorgabe ? static_cast<int>(v.size()) : 0;
}

void Set_Profilmanager_Filter(const char* text)
{
    Ersetze(&g.filter, text && Zulaessig(text, kFilterMax) ? text : nullptr);
}

const char* Start_Profilmanager(int select)
{
    const char* exec = JUVGetEnv("EXEC");
    if (!exec) return nullptr;
    const bool neu = Is_Profilmanager_Verfuegbar() == 1;
    const char* title = neu ? kTitelNeu : kTitelAlt;
    const int length = neu ? 23 : 19;
    if (FindJUVWindow(title, length)) {
        Schon_Aktiv();
        return nullptr;
    }
    if (select == 0) {
        const std::string program = Profiles_Host_Pfad(exec, "PROFILE");
        if (program.size() > static_cast<size_t>(kPfadMax)) return nullptr;
        const char* argv[] = {program.c_str(), nullptr};
        std::fflush(nullptr);
        JUVSpawnv(JUV_SPAWN_NOWAIT, program.c_str(), argv);
        return nullptr;
    }
    const std::string program = Profiles_Host_Pfad(exec, neu ? "Galtrix" : "PROFILE");
    if (program.size() > static_cast<size_t>(kPfadMax)) return nullptr;
    std::string vorgabe, filter;
    const char* argv[5] = {program.c_str(), "TRANSFER", nullptr, nullptr, nullptr};
    int n = 2;
    if (neu && g.vorgabe) argv[n++] = (vorgabe = std::string("DEFAULT=") + g.vorgabe).c_str();
    if (neu && g.filter) argv[n++] = (filter = std::string("FILTER=") + g.filter).c_str();

    // An answer from before the start is no answer: it goes, and one that stays is not read.
    const char* temp = JUVGetEnv("TEMP");
    const std::string answer = temp ? Profiles_Host_Pfad(temp, "PROFIL") : std::string();
    if (temp) std::remove(answer.c_str());
    const Dateistand vorher = temp ? Stand(answer) : Dateistand{};
    std::fflush(nullptr);
    const int handle = JUVSpawnv(JUV_SPAWN_NOWAIT, program.c_str(), argv);
    Warten(title, length, handle);

    if (!temp) return nullptr;
    // The tool may have written the name in another case.
    const std::string written = Profiles_Host_Pfad(temp, "PROFIL");
    const Dateistand nachher = Stand(written);
    if (!nachher.da || (written == answer && vorher.da && Gleich(vorher, nachher))) return nullptr;
    FILE* f = std::fopen(written.c_str(), "r");
    if (!f) return nullptr;
    char line[kAntwortMax + 2];
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    std::remove(written.c_str());
    if (!read) return nullptr;
    size_t len = std::strlen(line);
    while (len > 0 && (line[len - 1] == '\n' || line[len - 1] == '\r')) line[--len] = '\0';
    std::strncpy(g.antwort, Get_Trimmed_Copy(line), kAntwortMax);
    g.antwort[kAntwortMax] = '\0';
    return g.antwort;
}

void Reset_Profilmanager_Zustand(void)
{
    JUV_FREE(g.vorgabe);
    JUV_FREE(g.filter);
    g.vorgabe = g.filter = nullptr;
    g.antwort[0] = '\0';
}
