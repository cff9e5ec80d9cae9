// A whole session of the module, as the host runs it, on the three examples with their load
// structure scaled: 1, 10, 30 and 100 times the load cases the assistant generates. The load
// cases are added through the actions editor's library: a first session generates the
// example's structure and saves it as a library entry, the entry is given copies of one load
// case with forces (of a folder "Temperatur…", else the last) numbered on from the highest,
// appended to the list as the editor appends a new one, and the force file a copy of that load
// case's line for each; and the measured session loads the
// entry instead of the generated structure. Per example and size, each in its own btn035
// process (processor time of the whole process, user + system, and its peak memory):
//   session   the example's script: editors with their exchange, forces import, proofs,
//             calculation with its listing, save;
//   open+save the saved input opened and saved again;
//   calc+save the saved input opened, calculated with its listing, saved;
// and the FNV-1a hash of the outputs (the listing texts the session showed and the saved input).
//   build/bench/session_bench [EXAMPLE…] [-f FACTOR…]   (default BR12 BR14 BR16, 1 10 30 100)
// SESSION_BENCH_KEEP=1 keeps the work folders under /tmp; SESSION_BENCH_BTN035=path runs another
// build's module.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/msvcrt/msvcrt.h"

namespace fs = std::filesystem;

namespace {

struct Lauf {
    int rc = -1;
    double cpu = 0;   // s
    long maxrss = 0;  // KB
};

std::string Lesen(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Schreiben(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::string::size_type a = 0;
    while (a < text.size()) {
        std::string::size_type e = text.find('\n', a);
        if (e == std::string::npos) e = text.size();
        z.push_back(text.substr(a, e - a));
        a = e + 1;
    }
    return z;
}

uint64_t Fnv(uint64_t h, const std::string& s)
{
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The module of this build, or SESSION_BENCH_BTN035 (another build's, to compare).
std::string Programm()
{
    const char* p = std::getenv("SESSION_BENCH_BTN035");
    return p && *p ? p : BTN035_EXE;
}

// Runs btn035 in work/run with the events file; processor time and peak memory of the child.
Lauf Starten(const std::string& work, const std::vector<std::string>& args, const std::string& events)
{
    Lauf l;
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir((work + "/run").c_str()) != 0) _exit(127);
        const std::string root = JUV_INSTALL_ROOT;
        const std::string exe = Programm();
        setenv("DATA", (root + "/data").c_str(), 1);
        setenv("EXEC", fs::path(exe).parent_path().c_str(), 1);
        setenv("TEMP", (work + "/temp").c_str(), 1);
        setenv("DRAM", (work + "/dram").c_str(), 1);
        setenv("ZW_CUROB_DATAPATH", (root + "/data").c_str(), 1);
        setenv("ZW_SCREEN", "792x545", 1);
        setenv("ZW_EVENTS", events.c_str(), 1);
        setenv("ZW_SHOTS", (work + "/shots").c_str(), 1);
        setenv("ZW_CALL_LOG", (work + "/calls.log").c_str(), 1);
        const int out = open((work + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open((work + "/messages.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) _exit(127);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(exe.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage ru {};
    if (pid < 0 || wait4(pid, &status, 0, &ru) != pid) return l;
    l.rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    l.cpu = (double)ru.ru_utime.tv_sec + ru.ru_utime.tv_usec * 1e-6 + (double)ru.ru_stime.tv_sec +
            ru.ru_stime.tv_usec * 1e-6;
    l.maxrss = ru.ru_maxrss;
    return l;
}

// The example's script with the lines given put before the "button 12" that ends the actions
// editor (the first after "button 9"); cut there when schluss is set.
std::string Skript(const std::string& text, const std::vector<std::string>& einschub, bool schluss)
{
    std::string out;
    bool im_editor = false, fertig = false;
    for (const std::string& z : Zeilen(text)) {
        const std::string w = z.substr(0, z.find('#'));
        std::istringstream s(w);
        std::string a, b;
        s >> a >> b;
        if (!fertig && a == "button" && b == "9") im_editor = true;
        if (!fertig && im_editor && a == "button" && b == "12") {
            for (const std::string& e : einschub) out += e + "\n";
            fertig = true;
            if (schluss) {
                out += z + "\n";
                break;
            }
        }
        out += z + "\n";
    }
    return out;
}

// The force file's lines of numbers, one per load case in the order of their numbers.
std::vector<size_t> Kraftzeilen(const std::vector<std::string>& z, std::vector<bool>* null)
{
    std::vector<size_t> daten;
    for (size_t i = 0; i < z.size(); ++i) {
        double v[6];
        if (std::sscanf(z[i].c_str(), "%lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6) {
            daten.push_back(i);
            if (null) null->push_back(v[0] == 0 && v[1] == 0 && v[2] == 0 && v[3] == 0 && v[4] == 0 && v[5] == 0);
        }
    }
    return daten;
}

// The library's only entry with "zusatz" copies of one load case appended to the list, as the
// editor appends a new one: the first load case with forces of a folder "Temperatur…", else the
// last load case with forces. Returns the load case's position among the load cases (their
// numbers ascend in the generated structure, as the force file's lines), -1 on failure.
int Eintrag_Skalieren(std::string& bibliothek, const std::vector<bool>& null, int zusatz, int* nach)
{
    std::vector<std::string> z = Zeilen(bibliothek);
    size_t i = 1;
    while (i < z.size() && z[i].rfind("#", 0) != 0) ++i;
    if (i + 1 >= z.size()) return -1;
    const size_t kopf = i + 1;
    int n[8];
    if (std::sscanf(z[kopf].c_str(), "%d %d %d %d %d %d %d %d", &n[0], &n[1], &n[2], &n[3], &n[4],
                    &n[5], &n[6], &n[7]) != 8)
        return -1;
    size_t k = kopf + 1;
    while (k < z.size() && z[k] != " -1") ++k;  // actions
    const size_t ordner_a = k + 1;
    k = ordner_a;
    while (k < z.size() && z[k] != " -1") ++k;  // folders
    std::vector<std::string> ordner(z.begin() + (long)ordner_a, z.begin() + (long)k);
    const size_t lf_a = k + 1;
    k = lf_a;
    while (k < z.size() && z[k] != " -1") ++k;  // load cases
    const size_t lf_e = k;
    if (lf_e == lf_a || lf_e >= z.size() || null.size() != lf_e - lf_a) return -1;
    std::vector<int> temperatur;  // running numbers of the folders, from 1
    for (size_t f = 0; f < ordner.size(); ++f)
        if (ordner[f].find("Temperatur") != std::string::npos) temperatur.push_back((int)f + 1);
    size_t vorlage = 0, letzte = 0;
    int max_nummer = 0;
    for (size_t c = lf_a; c < lf_e; ++c) {
        int id, nummer, typ, gruppe, einw, ord;
        if (std::sscanf(z[c].c_str(), "%d %d %d %d %d %d", &id, &nummer, &typ, &gruppe, &einw, &ord) != 6 ||
            nummer <= max_nummer)
            return -1;
        max_nummer = nummer;
        if (null[c - lf_a]) continue;
        letzte = c;
        if (!vorlage && std::find(temperatur.begin(), temperatur.end(), ord) != temperatur.end()) vorlage = c;
    }
    if (!vorlage) vorlage = letzte;
    if (!vorlage) return -1;
    int id, nummer, typ, gruppe, einw, ord;
    std::sscanf(z[vorlage].c_str(), "%d %d %d %d %d %d", &id, &nummer, &typ, &gruppe, &einw, &ord);
    const std::string name = z[vorlage].substr(z[vorlage].find('\xAE'));
    const int nr = max_nummer + 1;
    std::vector<std::string> neu;
    for (int j = 0; j < zusatz; ++j) {
        char b[96];
        std::snprintf(b, sizeof b, " %d %d %d %d %d %d ", n[3] + 1 + j, nr + j, typ, gruppe, einw, ord);
        neu.push_back(b + name);
    }
    // The module takes the force file in the order of the tree: the copies behind the last load
    // case of the folder.
    *nach = 0;
    for (size_t c = lf_a; c < lf_e; ++c) {
        int a[6];
        std::sscanf(z[c].c_str(), "%d %d %d %d %d %d", &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
        if (a[5] == ord) *nach = (int)(c - lf_a);
    }
    z.insert(z.begin() + (long)lf_e, neu.begin(), neu.end());
    n[2] += zusatz;
    n[3] += zusatz;
    char b[160];
    std::snprintf(b, sizeof b, " %d %d %d %d %d %d %d %d", n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
    z[kopf] = b;
    std::string out;
    for (const std::string& l : z) out += l + "\n";
    bibliothek = out;
    return (int)(vorlage - lf_a);
}

// The force file with a copy of the load case's line for each load case added.
std::string Kraefte_Skalieren(const std::string& text, int position, int nach, int zusatz)
{
    std::vector<std::string> z = Zeilen(text);
    const std::vector<size_t> daten = Kraftzeilen(z, nullptr);
    if (position < 0 || (size_t)position >= daten.size() || (size_t)nach >= daten.size()) return text;
    const std::string zeile = z[daten[(size_t)position]];
    z.insert(z.begin() + (long)daten[(size_t)nach] + 1, (size_t)zusatz, zeile);
    std::string out;
    for (const std::string& l : z) out += l + "\n";
    return out;
}

uint64_t Ausgaben_Hash(const std::string& work, const std::string& inp)
{
    uint64_t h = 1469598103934665603ull;
    std::vector<std::string> listen;
    for (const auto& e : fs::directory_iterator(work + "/shots")) {
        const std::string n = e.path().filename().string();
        if (n.rfind("listing-", 0) == 0 && n.size() > 4 && n.substr(n.size() - 4) == ".txt")
            listen.push_back(e.path().string());
    }
    std::sort(listen.begin(), listen.end());
    for (const std::string& l : listen) h = Fnv(h, Lesen(l));
    return Fnv(h, Lesen(work + "/run/" + inp));
}

struct Ergebnis {
    Lauf lauf[3];
    uint64_t hash[3] = {0, 0, 0};
    int lastfaelle = 0;
};

bool Leeren(const std::string& work)
{
    std::error_code ec;
    for (const char* d : {"shots", "temp"}) {
        fs::remove_all(work + "/" + d, ec);
        fs::create_directories(work + "/" + d, ec);
    }
    return !ec;
}

bool Messen(const std::string& beispiel, int faktor, Ergebnis* r)
{
    const std::string root = JUV_INSTALL_ROOT;
    const std::string quelle = root + "/examples/" + beispiel;
    char tmpl[] = "/tmp/session_bench_XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    const std::string work = tmpl;
    std::error_code ec;
    for (const char* d : {"run", "temp", "dram", "shots"}) fs::create_directories(work + "/" + d, ec);
    fs::copy(quelle, work + "/run", fs::copy_options::recursive, ec);
    if (ec) return false;
    std::vector<std::string> args;
    {
        std::istringstream s(Lesen(quelle + "/start"));
        std::string a;
        while (s >> a) args.push_back(a);
    }
    if (args.size() != 3) return false;
    const std::string inp = args[0] + "_" + args[2] + ".INP";
    const std::string skript = Lesen(quelle + "/session.events");
    // The example's structure into the library, scaled there.
    const std::string prep = work + "/prep.events";
    Schreiben(prep, Skript(skript, {"button 1", "button 10001", "field 102 Basis", "button 101"}, true));
    Lauf l = Starten(work, args, prep);
    std::string bibl = Lesen(work + "/dram/Einwirk.def");
    if (bibl.empty()) {
        std::fprintf(stderr, "session_bench: %s: no library entry (exit code %d)\n", beispiel.c_str(), l.rc);
        return false;
    }
    int basis = 0;
    {
        std::vector<std::string> z = Zeilen(bibl);
        for (size_t i = 0; i + 1 < z.size(); ++i)
            if (z[i].rfind("#", 0) == 0) {
                int a[4];
                if (std::sscanf(z[i + 1].c_str(), "%d %d %d %d", &a[0], &a[1], &a[2], &a[3]) == 4) basis = a[2];
                break;
            }
    }
    r->lastfaelle = basis * faktor;
    const std::string kraefte = Lesen(quelle + "/schnittgroessen.txt");
    std::vector<bool> null;
    Kraftzeilen(Zeilen(kraefte), &null);
    int nach = 0;
    const int position = Eintrag_Skalieren(bibl, null, basis * (faktor - 1), &nach);
    if (position < 0) {
        std::fprintf(stderr, "session_bench: %s: library entry not readable\n", beispiel.c_str());
        return false;
    }
    Schreiben(work + "/dram/Einwirk.def", bibl);
    Schreiben(work + "/run/schnittgroessen.txt",
              Kraefte_Skalieren(kraefte, position, nach, basis * (faktor - 1)));
    fs::remove(work + "/run/" + inp, ec);
    fs::copy_file(quelle + "/" + inp, work + "/run/" + inp, ec);
    Leeren(work);

    const std::string sitzung = work + "/session.events";
    Schreiben(sitzung, Skript(skript, {"button 1", "button 10002", "choose 202 0", "button 201", "answer yes"}, false));
    r->lauf[0] = Starten(work, args, sitzung);
    r->hash[0] = Ausgaben_Hash(work, inp);
    const std::string gespeichert = Lesen(work + "/run/" + inp);

    const std::string oeffnen = work + "/open.events";
    Schreiben(oeffnen, "wait\nbutton 8\nanswer yes\nbutton 1\n");
    Leeren(work);
    r->lauf[1] = Starten(work, args, oeffnen);
    r->hash[1] = Ausgaben_Hash(work, inp);

    const std::string rechnen = work + "/calc.events";
    Schreiben(rechnen, "wait\nbutton 5\nbutton 8\nanswer yes\nbutton 1\n");
    Schreiben(work + "/run/" + inp, gespeichert);
    Leeren(work);
    r->lauf[2] = Starten(work, args, rechnen);
    r->hash[2] = Ausgaben_Hash(work, inp);

    if (std::getenv("SESSION_BENCH_KEEP"))
        std::fprintf(stderr, "session_bench: %s x%d kept in %s\n", beispiel.c_str(), faktor, work.c_str());
    else
        fs::remove_all(work, ec);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> beispiele;
    std::vector<int> faktoren;
    bool f = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-f") == 0) {
            f = true;
        } else if (f) {
            faktoren.push_back(std::atoi(argv[i]));
        } else {
            beispiele.push_back(argv[i]);
        }
    }
    if (beispiele.empty()) beispiele = {"BR12", "BR14", "BR16"};
    if (faktoren.empty()) faktoren = {1, 10, 30, 100};
    static const char* const namen[3] = {"session", "open+save", "calc+save"};
    std::printf("| example | size | load cases | run | exit | CPU s | peak MB | hash |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    int fehler = 0;
    for (const std::string& b : beispiele)
        for (int k : faktoren) {
            Ergebnis r;
            if (!Messen(b, k, &r)) {
                ++fehler;
                continue;
            }
            for (int j = 0; j < 3; ++j)
                crt_printf("| %s | %dx | %d | %s | %d | %.2f | %.1f | %016" PRIx64 " |\n", b.c_str(), k,
                           r.lastfaelle, namen[j], r.lauf[j].rc, r.lauf[j].cpu, r.lauf[j].maxrss / 1024.0,
                           r.hash[j]);
            std::fflush(stdout);
        }
    return fehler ? 1 : 0;
}
