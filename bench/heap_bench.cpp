// Tracked heap: cost of its checks for many live blocks (the checks of its operations and the
// explicit checks of the callers), and opening and saving a large input file (actions with many
// load cases; then the same with proofs of bending failure after DIN 4227 whose extremizations
// name them).
//   build/bench/heap_bench [load cases]     (default 15000: input files of about 1.3 MB)
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shell/btn035.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "shell/modul.h"
#include "shell/nwmodul.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

double Seconds_Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Row(const char* what, long n, double seconds) {
    crt_printf("| %-48s | %9ld | %9.3f |\n", what, n, seconds);
}

// n blocks made, then released in the given order (oldest or newest first).
double Heap_Run(int n, bool oldest_first) {
    std::vector<void*> blocks(static_cast<size_t>(n));
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) blocks[static_cast<size_t>(i)] = JUV_MALLOC(24 + i % 40);
    for (int i = 0; i < n; ++i) JUV_FREE(blocks[static_cast<size_t>(oldest_first ? i : n - 1 - i)]);
    return Seconds_Since(start);
}

// `checks` explicit checks while n blocks are live.
double Check_Run(int n, int checks) {
    std::vector<void*> blocks(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) blocks[static_cast<size_t>(i)] = JUV_MALLOC(24 + i % 40);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < checks; ++i) JUV_CHECK_ALLOC();
    const double seconds = Seconds_Since(start);
    for (int i = 0; i < n; ++i) JUV_FREE(blocks[static_cast<size_t>(i)]);
    return seconds;
}

void Free_Trees(void) {
    for (NormSatz& s : NormSaetze) {
        Free_Einwirkungsbaum(s.einwirkungen);
        Free_Nachweisliste(s.nachweise);
        s = NormSatz{nullptr, nullptr};
    }
    AktuellerEinwirkungsbaum = nullptr;
    AktuelleNachweisliste = nullptr;
}

// DIN 4227 pair of `cases` load cases in actions of 50 and, with proofs, one proof per action
// whose extremization names each load case of the action; the other families empty.
void Build_Model(int cases, bool proofs) {
    Free_Trees();
    Einwirkungsbaum* tree = Create_Einwirkungsbaum();
    Nachweisliste* list = Create_Nachweisliste();
    const int per_action = 50;
    int id = 1;
    for (int a = 0; a * per_action < cases; ++a) {
        std::string name = "Einwirkung " + std::to_string(a + 1);
        Einwirkung* action = Add_Einwirkung(tree, 1, 2, 1, 1000 + a, a + 1, name.c_str(), 0,
                                            nullptr);
        std::string pname = "Nachweis " + std::to_string(a + 1);
        Extremierung* e = nullptr;
        if (proofs) {
            Nachweis* proof =
                Create_Nachweis_In(list, 1, 5000 + a, a + 1, pname.c_str(), 301, nullptr);
            e = Create_Extremierung_In(proof, 1, 9000 + a, 1, "Extremierung");
        }
        for (int k = 0; k < per_action && a * per_action + k < cases; ++k, ++id) {
            std::string lname = "Lastfall " + std::to_string(id);
            Lastfall* lf = Add_Lastfall(action, 1, 20000 + id, id, lname.c_str(), 0, nullptr,
                                        nullptr);
            if (e) Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, lf, 1.35, 1.0, 0.0, 0.0);
        }
    }
    NormSaetze[NORMSATZ_DIN4227] = NormSatz{tree, list};
    for (int slot : {NORMSATZ_FB102, NORMSATZ_EUROCODE})
        NormSaetze[slot] = NormSatz{Create_Einwirkungsbaum(), Create_Nachweisliste()};
    Set_Aktuellen_NormSatz(NORM_DIN4227);
}

double Save(const char* name) {
    auto start = std::chrono::steady_clock::now();
    FILE* fp = Open_Prefixed_File(name, "w");
    if (!fp || Write_Inp_Datei(fp, &InpDaten) != 0) {
        std::fprintf(stderr, "heap_bench: saving %s failed\n", name);
        std::exit(1);
    }
    std::fclose(fp);
    return Seconds_Since(start);
}

double Open(const char* name) {
    Free_Trees();
    auto start = std::chrono::steady_clock::now();
    FILE* fp = Open_Prefixed_File(name, "r");
    if (!fp || Read_Inp_Datei(fp, &InpDaten) != 0 || Inp_Datei_Lesefehler()) {
        std::fprintf(stderr, "heap_bench: reading %s failed\n", name);
        std::exit(1);
    }
    std::fclose(fp);
    Set_Aktuellen_NormSatz(InpDaten.norm);
    return Seconds_Since(start);
}

}  // namespace

int main(int argc, char** argv) {
    const int cases = argc > 1 ? std::atoi(argv[1]) : 15000;
    char folder[] = "/tmp/heap_bench.XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) {
        std::perror("heap_bench");
        return 1;
    }
    // The host's folders: the annex store is made under DRAM when a file is read.
    for (const char* name : {"DATA", "DRAM", "TEMP"}) setenv(name, folder, 1);
    std::printf("| %-48s | %9s | %9s |\n", "step", "count", "seconds");
    std::printf("|%s|%s|%s|\n", std::string(50, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str());
    for (int n : {10000, 50000}) {
        Row("heap: make blocks, release oldest first", n, Heap_Run(n, true));
        Row("heap: make blocks, release newest first", n, Heap_Run(n, false));
    }
    for (int n : {1000, 10000, 50000}) {
        std::string what = "heap: explicit checks, " + std::to_string(n) + " live blocks";
        Row(what.c_str(), 10000, Check_Run(n, 10000));
    }

    std::strcpy(Bauteilkennung, "BENCH");
    Build_Prozess_Datei_Namen("BENCH", 7);
    Set_File_Prefix("BENCH");
    Init_Nachweis_Modul();
    std::memset(&InpDaten, 0, sizeof InpDaten);
    // Load cases alone take about half the bytes: twice as many make a file of the same size.
    for (bool proofs : {false, true}) {
        const int n = proofs ? cases : 2 * cases;
        Build_Model(n, proofs);
        Save(ProzessDateiNamen.InpDatei);
        struct stat st {};
        stat(("BENCH" + std::string(ProzessDateiNamen.InpDatei)).c_str(), &st);
        const char* kind = proofs ? "load cases named by proofs" : "load cases";
        std::string what = std::string("input file of ") + kind + ": bytes";
        Row(what.c_str(), static_cast<long>(st.st_size), 0.0);
        double open = Open(ProzessDateiNamen.InpDatei);
        Row("  open", n, open);
        double save = Save("_07.neu");
        Row("  save", n, save);
        Row("  open and save", n, open + save);
    }
    Free_Trees();
    std::system(("rm -rf " + std::string(folder)).c_str());
    return 0;
}
