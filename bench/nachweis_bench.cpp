// The whole proof calculation of a generated box-girder member with the DIN 4227 proofs
// (bending failure, cracks, principal tension in service and at failure, concrete stresses
// I-IV) as a session runs it: the calculation input with the editor exchange and its
// read-backs, the read-back load model, the exchange files and the pass. Per size (elements x
// load cases: 10 x 10, 50 x 25, 100 x 50, 200 x 100, then 10 elements with 100 ... 1600 load
// cases; 3200, 6400 and 12800 on request), in processor time: the calculation input, the pass
// and the whole calculation, each per element and load case for the pass and the whole; the
// shares of the pass inside the solver calls of the proof routines and inside the file calls
// (record files and stdio streams); the peak memory above the start of the pass and the
// process's peak; the number of point windows the pass was cut into, and a hash of the results
// (every row's state bits, utilisation and values, independent of the order in which the
// windows hand the rows out). Each size runs in its own process and work folder.
//   build/bench/nachweis_bench [rows]     (default: the first nine rows; 12: all, 1: the smallest)
//   build/bench/nachweis_bench E L        (E elements, L load cases)
// NACHWEIS_BENCH_KEEP=1 keeps the work folders and their listings under /tmp;
// NACHWEIS_BENCH_EINPROZESS=1 runs the sizes in the program's own process (for profilers);
// NACHWEIS_BENCH_STATUS=file writes every result row of the (last) size to the file, one a line:
// code, element, row, active word, state bits and utilisation (hexadecimal float), ordered by
// proof (in the order the pass first computes them), element and row.
//
// The example mode runs the session of an example component through the module (as the host
// starts it) and compares what its calculation produced with a reference folder: the listing,
// the exchange files of the pass and the state words and utilisation of every result row
// ("status.txt"). Exit code 0 when every file is equal byte for byte.
//   build/bench/nachweis_bench beispiel EXAMPLE REFERENCE [neu]   ("neu" writes the reference)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <x86intrin.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appextr_points.h"
#include "bridge/sections/br_dat01.h"
#include "bridge/options/br_optionen.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proof_section/brqinp.h"
#include "shell/btn035.h"
#include "record/detailtabellen.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "shell/modul.h"
#include "dozuriro/model/nchwdata.h"
#include "shell/nwhooks.h"
#include "shell/nwlauf.h"
#include "shell/nwmodul.h"
#include "shell/nwparam.h"
#include "bridge/proofs/qeltnchw.h"
#include "dozuriro/section_model/xpluven.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// Processor time of the process so far.
double Prozessor_Sekunden(void)
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

// ---- Measuring points: time inside wrapped calls, the outermost call of each kind counted ----
// Counted in processor time-stamp ticks (far cheaper than the clock for the many small stream
// calls) and given as shares of the pass's ticks.

struct Messstelle {
    uint64_t ticks = 0;
    int tiefe = 0;
};
Messstelle g_mathe, g_io;
bool g_messen = false;  // only the pass is measured

struct Messung {
    Messstelle& stelle;
    bool aussen;
    uint64_t t0 = 0;
    explicit Messung(Messstelle& s) : stelle(s), aussen(s.tiefe++ == 0 && g_messen)
    {
        if (aussen) t0 = __rdtsc();
    }
    ~Messung()
    {
        if (aussen) stelle.ticks += __rdtsc() - t0;
        --stelle.tiefe;
    }
};

// ---- Results of the pass: every row the element driver leaves ----

// The rows' hash is the sum of one hash per row, so that it does not depend on the order in
// which the windows of the pass hand the rows out; a row names its element by its index in the
// member, not in the window.
uint64_t g_hash = 0;
long g_zeilen = 0;
int g_fenster = 0;        // windows seen (changes of the first element of the window)
int g_fensterStart = -1;
std::string g_statusName;  // rows of the run, one a line, ordered when the file is closed
FILE* g_status = nullptr;
std::vector<int32_t> g_codes;  // proof codes in the order the pass first computes them

uint64_t Hash(uint64_t h, const void* p, size_t n)
{
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

void Zeilen_Merken(const NachweisDaten* nd, int element, const AbschnittsListe* rows)
{
    if (!rows) return;
    const int32_t code = nd ? nd->code : -1;
    if (std::find(g_codes.begin(), g_codes.end(), code) == g_codes.end()) g_codes.push_back(code);
    if (ErsterStapelpunkt != g_fensterStart) {
        g_fensterStart = ErsterStapelpunkt;
        ++g_fenster;
    }
    const int32_t im_bauteil = Get_Absolute_Element_Index(element);
    for (int i = 0; i < rows->anzahl; ++i) {
        const Abschnitt& a = rows->eintraege[i];
        const int32_t aktiv = a.zustand ? a.zustand->aktiv : -1;
        const int32_t bits = a.zustand ? a.zustand->bits : 0;
        const double u = a.nachweisWerte ? a.nachweisWerte[0] : 0.0;
        const int32_t kopf[5] = {code, im_bauteil, i, aktiv, bits};
        uint64_t h = Hash(1469598103934665603ull, kopf, sizeof kopf);
        h = Hash(h, &u, sizeof u);
        if (a.werte) h = Hash(h, a.werte, sizeof(double) * NW_ZEILE_WERTE);
        g_hash += h;
        ++g_zeilen;
        if (g_status)
            crt_fprintf(g_status, "%d %d %d %d 0x%08x %a\n", (int)code, (int)im_bauteil, i,
                        (int)aktiv, (unsigned)bits, u);
    }
}

void Status_Oeffnen(const std::string& name)
{
    g_statusName = name;
    g_status = name.empty() ? nullptr : std::fopen(name.c_str(), "w");
}

// Closes the row file and orders its lines by proof, element and row (stable: rows of one key
// keep the order of the pass).
void Status_Schliessen(void)
{
    if (!g_status) return;
    std::fclose(g_status);
    g_status = nullptr;
    struct Zeile {
        size_t proof;
        long element, row;
        std::string text;
    };
    std::vector<Zeile> zeilen;
    std::ifstream in(g_statusName);
    for (std::string text; std::getline(in, text);) {
        long code = 0, element = 0, row = 0;
        std::istringstream(text) >> code >> element >> row;
        const size_t proof = std::find(g_codes.begin(), g_codes.end(), (int32_t)code) - g_codes.begin();
        zeilen.push_back({proof, element, row, text});
    }
    in.close();
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) {
        if (a.proof != b.proof) return a.proof < b.proof;
        if (a.element != b.element) return a.element < b.element;
        return a.row < b.row;
    });
    std::ofstream out(g_statusName, std::ios::trunc);
    for (const Zeile& z : zeilen) out << z.text << '\n';
}

// ---- Example mode: the files of the pass kept before the module removes them ----

std::string g_behalten;  // folder that receives them, empty: none kept

bool Endet_Mit(const std::string& s, const char* ende)
{
    const size_t n = std::strlen(ende);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower((unsigned char)s[s.size() - n + i]) != std::tolower((unsigned char)ende[i]))
            return false;
    return true;
}

void Behalte(const std::string& name)
{
    if (g_behalten.empty()) return;
    std::error_code ec;
    std::filesystem::copy_file(name, g_behalten + "/" + name,
                               std::filesystem::copy_options::overwrite_existing, ec);
}

// The files of the work folder that end in `ende` (any case), but the point records of the
// last proof ("temp.xtr"): a scratch file whose extreme-value grids carry the process's object
// tokens, numbered by address, so that they follow the allocator; the state words of its rows
// are those of "status.txt".
void Behalte_Alle(const char* ende)
{
    if (g_behalten.empty()) return;
    DIR* d = opendir(".");
    if (!d) return;
    while (dirent* e = readdir(d))
        if (Endet_Mit(e->d_name, ende) && !Endet_Mit(e->d_name, "temp.xtr")) Behalte(e->d_name);
    closedir(d);
}

}  // namespace

// ---- Link-time wraps (bench/CMakeLists.txt): measuring points and kept files ----

#define BENCH_WRAP(stelle, ret, sym, params, args) \
    extern "C" ret __real_##sym params;               \
    extern "C" ret __wrap_##sym params                \
    {                                                 \
        Messung bench_messung(stelle);                \
        return __real_##sym args;                     \
    }

// The solvers and resultant queries of the section model that the proof routines call.
BENCH_WRAP(g_mathe, int, _Z28Pluven_Solve_DehnungszustandP17PluvenQuerschnittPK17PluvenResultantendPK23PluvenIterationsVorgabeP24PluvenIterationsErgebnisi,
           (PluvenQuerschnitt* q, const PluvenResultanten* t, double f, const PluvenIterationsVorgabe* v, PluvenIterationsErgebnis* e, int fl),
           (q, t, f, v, e, fl))
BENCH_WRAP(g_mathe, int, _Z39Pluven_Solve_Dehnungszustand_AuslastungP17PluvenQuerschnittPK17PluvenResultantendPK23PluvenIterationsVorgabeP24PluvenIterationsErgebnisid,
           (PluvenQuerschnitt* q, const PluvenResultanten* t, double f, const PluvenIterationsVorgabe* v, PluvenIterationsErgebnis* e, int fl, double u),
           (q, t, f, v, e, fl, u))
BENCH_WRAP(g_mathe, int, _Z34Pluven_Solve_Dehnungszustand_RetryP17PluvenQuerschnittPK17PluvenResultantendPK23PluvenIterationsVorgabeP28PluvenGleichgewichtsErgebnisi,
           (PluvenQuerschnitt* q, const PluvenResultanten* t, double f, const PluvenIterationsVorgabe* v, PluvenGleichgewichtsErgebnis* e, int fl),
           (q, t, f, v, e, fl))
BENCH_WRAP(g_mathe, int, _Z26Pluven_Solve_GleichgewichtP17PluvenQuerschnittPK17PluvenResultantenPK23PluvenIterationsVorgabedP28PluvenGleichgewichtsErgebnisi,
           (PluvenQuerschnitt* q, const PluvenResultanten* t, const PluvenIterationsVorgabe* v, double f, PluvenGleichgewichtsErgebnis* e, int fl),
           (q, t, v, f, e, fl))
BENCH_WRAP(g_mathe, int, _Z25Pluven_Solve_BruchzustandP17PluvenQuerschnittPK17PluvenResultantenPK23PluvenIterationsVorgabedPKdddP24PluvenIterationsErgebnisid,
           (PluvenQuerschnitt* q, const PluvenResultanten* t, const PluvenIterationsVorgabe* v, double f, const double* s, double y, double z, PluvenIterationsErgebnis* e, int fl, double u),
           (q, t, v, f, s, y, z, e, fl, u))
BENCH_WRAP(g_mathe, int, _Z41Pluven_Solve_Bruchzustand_DehnungsbereichP17PluvenQuerschnittPK17PluvenResultantenPK23PluvenIterationsVorgabedPKdddP29PluvenDehnungsbereichErgebnisi,
           (PluvenQuerschnitt* q, const PluvenResultanten* t, const PluvenIterationsVorgabe* v, double f, const double* s, double y, double z, PluvenDehnungsbereichErgebnis* e, int fl),
           (q, t, v, f, s, y, z, e, fl))
BENCH_WRAP(g_mathe, int, _Z34Pluven_Solve_Bruchzustand_SkaliertP17PluvenQuerschnittPK17PluvenResultantendPK23PluvenIterationsVorgabeP29PluvenDehnungsbereichErgebnisi,
           (PluvenQuerschnitt* q, const PluvenResultanten* t, double f, const PluvenIterationsVorgabe* v, PluvenDehnungsbereichErgebnis* e, int fl),
           (q, t, f, v, e, fl))
BENCH_WRAP(g_mathe, int, _Z20Pluven_Calc_TraglastP17PluvenQuerschnittPK17PluvenResultantenPKdPK23PluvenIterationsVorgabeP24PluvenIterationsErgebnis,
           (PluvenQuerschnitt* q, const PluvenResultanten* t, const double* b, const PluvenIterationsVorgabe* v, PluvenIterationsErgebnis* e),
           (q, t, b, v, e))
BENCH_WRAP(g_mathe, int, _Z23Pluven_Calc_ResultantenP17PluvenQuerschnittPK20PluvenDehnungsvektordP17PluvenResultanten,
           (PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double x, PluvenResultanten* r), (q, v, x, r))
BENCH_WRAP(g_mathe, int, _Z29Pluven_Calc_Extreme_DehnungenP17PluvenQuerschnittPK20PluvenDehnungsvektorP17PluvenExtremwerte,
           (PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, PluvenExtremwerte* e), (q, v, e))
BENCH_WRAP(g_mathe, int, _Z33Pluven_Calc_Druck_Zug_ResultantenP17PluvenQuerschnittPK20PluvenDehnungsvektordP25PluvenDruckZugResultanten,
           (PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double x, PluvenDruckZugResultanten* r), (q, v, x, r))
BENCH_WRAP(g_mathe, int, _Z35Pluven_Calc_GrenzdehnungsausnutzungP17PluvenQuerschnittPK20PluvenDehnungsvektorP16PluvenAusnutzung,
           (PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, PluvenAusnutzung* a), (q, v, a))

// Record files of the host library.
BENCH_WRAP(g_io, int, _Z7vioOpenPKcii, (const char* n, int m, int f), (n, m, f))
BENCH_WRAP(g_io, int, _Z8vioCreatPKcii, (const char* n, int a, int b), (n, a, b))
BENCH_WRAP(g_io, int, _Z9vioUnlinkPKc, (const char* n), (n))
BENCH_WRAP(g_io, int, _Z8vioExistPKc, (const char* n), (n))
BENCH_WRAP(g_io, int, _Z8vioWriteiiPKvi, (int h, int r, const void* d, int s), (h, r, d, s))
BENCH_WRAP(g_io, int, _Z6vioAppiiPKvi, (int h, int r, const void* d, int s), (h, r, d, s))
BENCH_WRAP(g_io, int, _Z8vioRdPrtiiiPvi, (int h, int r, int o, void* b, int s), (h, r, o, b, s))
BENCH_WRAP(g_io, int, _Z7vioReadiiPv, (int h, int r, void* b), (h, r, b))
BENCH_WRAP(g_io, int, _Z7vioSynci, (int h), (h))
BENCH_WRAP(g_io, int, _Z8vioClosei, (int h), (h))
// Streams (listing, exchange files, work files); fopen and remove carry the name conversion.
BENCH_WRAP(g_io, size_t, fread, (void* p, size_t s, size_t n, FILE* f), (p, s, n, f))
BENCH_WRAP(g_io, size_t, fwrite, (const void* p, size_t s, size_t n, FILE* f), (p, s, n, f))
BENCH_WRAP(g_io, int, fputs, (const char* s, FILE* f), (s, f))
BENCH_WRAP(g_io, char*, fgets, (char* s, int n, FILE* f), (s, n, f))
BENCH_WRAP(g_io, int, fflush, (FILE* f), (f))
BENCH_WRAP(g_io, int, fseek, (FILE* f, long o, int w), (f, o, w))
BENCH_WRAP(g_io, int, fclose, (FILE* f), (f))

// The element driver: its rows afterwards.
extern "C" int __real__Z29Calc_Bruecke_Element_NachweisP13NachweisDateniP15AbschnittsListe(
    NachweisDaten* nd, int element, AbschnittsListe* rows);
extern "C" int __wrap__Z29Calc_Bruecke_Element_NachweisP13NachweisDateniP15AbschnittsListe(
    NachweisDaten* nd, int element, AbschnittsListe* rows)
{
    const int rc =
        __real__Z29Calc_Bruecke_Element_NachweisP13NachweisDateniP15AbschnittsListe(nd, element, rows);
    Zeilen_Merken(nd, element, rows);
    return rc;
}

// Removal of work files: the pass's exchange files and the listing are kept first.
extern "C" int __real__Z21Remove_Prefixed_FilesPKc(const char* pattern);
extern "C" int __wrap__Z21Remove_Prefixed_FilesPKc(const char* pattern)
{
    if (pattern && Endet_Mit(pattern, ".xtr")) Behalte_Alle(".xtr");
    return __real__Z21Remove_Prefixed_FilesPKc(pattern);
}
extern "C" int __real__Z20Remove_Prefixed_FilePKc(const char* name);
extern "C" int __wrap__Z20Remove_Prefixed_FilePKc(const char* name)
{
    if (name && Endet_Mit(name, ".zav")) Behalte(std::string(Get_File_Prefix()) + name);
    return __real__Z20Remove_Prefixed_FilePKc(name);
}

namespace {

const int32_t kCodes[] = {301, 311, 316, 317, 321, 322, 323, 324};
constexpr double kSpannweite = 30.0;  // m, member length over the elements

int g_elemente = 0;
int g_faelle = 0;

// ---- Exchange-file callbacks of the generated member ----

int Punkt(int index, XtrPunktSatz* point)
{
    point->stab = -1;
    point->koordinaten[0] = kSpannweite * index / (g_elemente > 1 ? g_elemente - 1 : 1);
    return 1;
}

int Zuordnung(int index, XtrZuordnung* pair)
{
    pair->punkt = index;
    pair->wert = index + 1;  // its own detail number
    return 1;
}

// A simply supported girder: load case c carries (c + 1) / L of the full load; M = q x (l - x)/2,
// V = q (l/2 - x), a constant prestressing force.
const double* Zeile(int case_index, int row)
{
    static double zeile[NW_ZEILE_WERTE];
    std::memset(zeile, 0, sizeof zeile);
    const double x = kSpannweite * row / (g_elemente > 1 ? g_elemente - 1 : 1);
    const double q = 40.0 * (case_index + 1) / g_faelle;  // kN/m
    zeile[NW_KRAFT_ERSTER + SG_N] = -2000.0;
    zeile[NW_KRAFT_ERSTER + SG_VZ] = q * (kSpannweite / 2 - x);
    zeile[NW_KRAFT_ERSTER + SG_MY] = q * x * (kSpannweite - x) / 2;
    return zeile;
}

int Write_Exchange_Files(void)
{
    // The first element is the detailed one; NACHWEIS_BENCH_DETAILS=all details every element.
    const char* details = std::getenv("NACHWEIS_BENCH_DETAILS");
    const int32_t paare = details && std::strcmp(details, "all") == 0 ? g_elemente : 1;
    const XtrSystemSchreiber sys = {1, g_elemente, 1, paare, Punkt, Zuordnung};
    const XtrSatzSchreiber nwp = {g_elemente, 400, Get_Nachweisparameter_Satz};
    const XtrErgebnisSchreiber lfr = {Count_All_Lastfaelle(ModulEinwirkungsbaum), g_elemente,
                                      NW_ZEILE_WERTE, Get_Lastfall_Id, nullptr, Zeile};
    return Write_Xtr_System("sys2.xtr", &sys) && Write_Xtr_Records("nwp2.xtr", &nwp) &&
           Write_Xtr_Results("lfr2.xtr", &lfr);
}

long Datei_Groesse(const char* name)
{
    struct stat st;
    return stat(name, &st) == 0 ? (long)st.st_size : 0;
}

// Bytes of the element record files of the run in the current folder, the calculation input
// aside.
long Satzdateien_Groesse(void)
{
    long n = 0;
    DIR* d = opendir(".");
    if (!d) return 0;
    while (dirent* e = readdir(d))
        if (Endet_Mit(e->d_name, ".tmp") && !Endet_Mit(e->d_name, "NWIN.TMP"))
            n += Datei_Groesse(e->d_name);
    closedir(d);
    return n;
}

// A field of /proc/self/status in kB, -1 when missing.
long Status_KB(const char* feld)
{
    FILE* fp = std::fopen("/proc/self/status", "r");
    if (!fp) return -1;
    char zeile[256];
    long kb = -1;
    const size_t n = std::strlen(feld);
    while (std::fgets(zeile, sizeof zeile, fp))
        if (std::strncmp(zeile, feld, n) == 0 && zeile[n] == ':') kb = std::atol(zeile + n + 1);
    std::fclose(fp);
    return kb;
}

// Lets the peak resident size start again from the current one; false when the kernel refuses.
bool Reset_Peak(void)
{
    const int fd = open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0) return false;
    const bool ok = write(fd, "5", 1) == 1;
    close(fd);
    return ok;
}

// The host files of the proof side: the five default sections, the settings, default options.
void Write_Host_Dateien(void)
{
    BrueckenQuerschnitt q[5] = {};
    for (int k = 0; k < 5; ++k) Init_BrueckenQuerschnitt_Default(k, &q[k], k + 1);
    BrueckenQuerschnitte = q;
    BrueckenQuerschnittAnzahl = 5;
    Write_Querschnitt_File();
    BrueckenQuerschnitte = nullptr;
    BrueckenQuerschnittAnzahl = 0;
    for (BrueckenQuerschnitt& x : q) Free_Querschnitt_Arrays(&x);
    Write_Global_Settings_File();
    MaterialNachweisOptionen* o = Create_MaterialNachweisOptionen();
    Reset_Material_File_State();
    Write_Material_File(0, o);
    JUV_FREE(o);
}

// One size, in the current (fresh) folder: prints its table row; 0 on success.
int Run_Groesse(int elemente, int faelle)
{
    g_elemente = elemente;
    g_faelle = faelle;
    // The services a session registers at its start: the listing and the utilisations are a
    // session's.
    Register_Schicht_Dienste();
    std::strcpy(Bauteilkennung, "BR12");
    Build_Prozess_Datei_Namen("BR12", 7);
    Set_File_Prefix("BR12");
    Set_Module_File_Names(ProzessDateiNamen.TxtDatei, ProzessDateiNamen.ZavDatei);
    std::strcpy(Position.number, "12");
    std::strcpy(Position.title, "Hohlkasten");
    NormVorher = NORM_DIN4227;
    ModulIndex = QUERSCHNITT_HOHLKASTEN;  // every element's record names the box girder
    AktuellerEinwirkungsbaum = Create_Einwirkungsbaum();
    AktuelleNachweisliste = Create_Nachweisliste();
    Init_Nachweis_Modul();

    Einwirkung* g = Add_Einwirkung(AktuellerEinwirkungsbaum, 0, 1, 1, 1, 1, "Lasten", 0, nullptr);
    std::vector<Lastfall*> lf;
    for (int c = 1; c <= faelle; ++c) {
        char name[32];
        std::snprintf(name, sizeof name, "LF%d", c);
        lf.push_back(Add_Lastfall(g, 1, c, c, name, 0, nullptr, nullptr));
    }
    int nummer = 0;
    for (int32_t code : kCodes) {
        ++nummer;
        Nachweis* p = Create_Nachweis_In(AktuelleNachweisliste, 0, nummer, nummer, "Nachweis",
                                         code, nullptr);
        if (!p) return 1;
        Extremierung* e = Create_Extremierung_In(p, NW_EINTRAG_LASTFALL, 11, 1, "max");
        for (Lastfall* l : lf) Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, l, 1.35, 1, 1, 1);
    }

    Write_Host_Dateien();
    // The whole calculation as a session runs it: the calculation input with the editor
    // exchange and its read-backs, the read-back load model, the exchange files, the pass.
    const double cpu0 = Prozessor_Sekunden();
    if (Write_Nachweis_Eingabe("NWIN.TMP") != 1) return 1;
    const double t_eingabe = Prozessor_Sekunden() - cpu0;

    NachweisListingName = ProzessDateiNamen.ZavDatei;
    if (const char* status = std::getenv("NACHWEIS_BENCH_STATUS")) Status_Oeffnen(status);
    Set_Nachweis_Berechnung_Laeuft(1);
    int ok = Read_Eingabe_Einwirkungen() == 1;
    ok = ok && Write_Exchange_Files();
    double t_lauf = 0;
    uint64_t ticks_lauf = 0;
    const long hwm_vorher = Status_KB("VmHWM");
    const bool peak_neu = Reset_Peak();
    const long rss0 = Status_KB("VmRSS");
    const double cpu_lauf0 = Prozessor_Sekunden();
    try {
        NachweisLaufModus = 0;
        ErsterDurchgang = 0;
        g_messen = true;
        const uint64_t tsc0 = __rdtsc();
        Calc_Nachweis_Durchgang();
        ticks_lauf = __rdtsc() - tsc0;
        g_messen = false;
    } catch (const NachweisAbbruch& a) {
        g_messen = false;
        std::fprintf(stderr, "broken off with message %d\n", (int)a.nummer);
        ok = 0;
    }
    const double cpu1 = Prozessor_Sekunden();
    t_lauf = cpu1 - cpu_lauf0;
    const double t_ganz = cpu1 - cpu0;
    const long hwm = Status_KB("VmHWM");
    const long peak = hwm - rss0;
    const long hwm_prozess = hwm > hwm_vorher ? hwm : hwm_vorher;
    Set_Nachweis_Berechnung_Laeuft(0);
    NachweisListingName = nullptr;
    Status_Schliessen();

    char zav[JUV_PATH_MAX + 1];
    Build_Prefixed_Name(zav, ProzessDateiNamen.ZavDatei, (int)sizeof zav);
    const long listing = Datei_Groesse(zav);
    const long saetze = Satzdateien_Groesse();
    ok = ok && listing > 0;

    const std::vector<std::string> zeilen = ZW_Message_Lines();
    for (const std::string& z : zeilen) std::fprintf(stderr, "message: %s\n", z.c_str());
    const int meldungen = (int)zeilen.size();
    Restore_Modul_Baeume("NWIN.TMP");
    Free_Nachweisliste(AktuelleNachweisliste);
    Free_Einwirkungsbaum(AktuellerEinwirkungsbaum);

    const double produkt = (double)elemente * faelle;
    const double tick_anteil = ticks_lauf > 0 ? 100.0 / (double)ticks_lauf : 0.0;
    crt_printf("%5d %5d %7.0f %8.3f %8.3f %7.1f %8.3f %7.1f %6.1f %5.1f %8ld %7.0f %8ld %4d %8ld "
               "%8ld %4d  %016" PRIx64 " %7ld%s%s\n",
               elemente, faelle, produkt, t_eingabe, t_lauf, 1e6 * t_lauf / produkt, t_ganz,
               1e6 * t_ganz / produkt, tick_anteil * (double)g_mathe.ticks,
               tick_anteil * (double)g_io.ticks, peak, 1024.0 * peak / produkt, hwm_prozess,
               g_fenster, saetze / 1024, listing / 1024, meldungen, g_hash, g_zeilen,
               peak_neu ? "" : "  (peak since start)", ok ? "" : "  FAILED");
    std::fflush(stdout);
    return ok ? 0 : 1;
}

// ---- Example mode ----

std::string Lies_Datei(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Dateien_In(const std::string& ordner)
{
    std::vector<std::string> namen;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(ordner, ec))
        if (e.is_regular_file()) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The child: the module as the host starts it, in the work folder `run`.
[[noreturn]] void Start_Beispiel(const std::string& arbeit, const std::string& daten)
{
    const std::string run = arbeit + "/run";
    if (chdir(run.c_str()) != 0) _exit(120);
    setenv("DATA", daten.c_str(), 1);
    setenv("ZW_CUROB_DATAPATH", daten.c_str(), 1);
    setenv("EXEC", run.c_str(), 1);
    setenv("TEMP", (arbeit + "/temp").c_str(), 1);
    setenv("DRAM", (arbeit + "/dram").c_str(), 1);
    setenv("ZW_SCREEN", "792x545", 1);
    setenv("ZW_EVENTS", (run + "/session.events").c_str(), 1);
    unsetenv("ZW_SHOTS");
    unsetenv("ZW_CALL_LOG");
    const int out = open((arbeit + "/ausgabe.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) _exit(121);
    dup2(out, 1);
    dup2(out, 2);
    g_behalten = arbeit + "/behalten";
    Status_Oeffnen(g_behalten + "/status.txt");
    std::istringstream start(Lies_Datei("start"));
    std::vector<std::string> args = {"btn035"};
    for (std::string a; start >> a;) args.push_back(a);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::atexit(Status_Schliessen);
    Start_Modul((int)args.size(), argv.data());
}

int Run_Beispiel(const std::string& beispiel, const std::string& referenz, bool neu)
{
    char tmpl[] = "/tmp/juv_beispiel_XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) return 2;
    const std::string arbeit = dir;
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* sub : {"/run", "/temp", "/dram", "/behalten"}) fs::create_directory(arbeit + sub, ec);
    fs::copy(beispiel, arbeit + "/run", fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "nachweis_bench: %s cannot be copied: %s\n", beispiel.c_str(),
                     ec.message().c_str());
        return 2;
    }
    const std::string daten = std::string(JUV_INSTALL_ROOT) + "/data";
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) Start_Beispiel(arbeit, daten);
    int status = 0;
    waitpid(pid, &status, 0);
    int fehler = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) {
        std::printf("the session ended with status %d (saved: exit code 1); its output:\n%s\n",
                    status, Lies_Datei(arbeit + "/ausgabe.txt").c_str());
        fehler = 1;
    }
    const std::vector<std::string> erhalten = Dateien_In(arbeit + "/behalten");
    if (neu && !fehler) {
        fs::create_directories(referenz, ec);
        for (const std::string& alt : Dateien_In(referenz)) fs::remove(referenz + "/" + alt, ec);
        for (const std::string& n : erhalten)
            fs::copy_file(arbeit + "/behalten/" + n, referenz + "/" + n, ec);
        std::printf("reference written: %s (%zu files)\n", referenz.c_str(), erhalten.size());
    } else if (!fehler) {
        const std::vector<std::string> soll = Dateien_In(referenz);
        if (soll != erhalten) {
            std::printf("the files differ from the reference's:\n ");
            for (const std::string& n : erhalten) std::printf(" %s", n.c_str());
            std::printf("\n instead of\n ");
            for (const std::string& n : soll) std::printf(" %s", n.c_str());
            std::printf("\n");
            fehler = 1;
        }
        for (const std::string& n : soll) {
            const std::string a = Lies_Datei(referenz + "/" + n);
            const std::string b = Lies_Datei(arbeit + "/behalten/" + n);
            size_t k = 0;
            while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
            const bool gleich = a == b;
            std::printf("%-24s %9zu bytes  %s", n.c_str(), b.size(), gleich ? "equal" : "DIFFERS");
            if (!gleich) std::printf(" from byte %zu", k);
            std::printf("\n");
            if (!gleich) fehler = 1;
        }
    }
    if (!fehler && !std::getenv("NACHWEIS_BENCH_KEEP")) fs::remove_all(arbeit, ec);
    else std::printf("work folder kept: %s\n", arbeit.c_str());
    return fehler;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "beispiel") == 0) {
        if (argc < 4) {
            std::fprintf(stderr, "usage: nachweis_bench beispiel EXAMPLE REFERENCE [neu]\n");
            return 2;
        }
        return Run_Beispiel(argv[2], argv[3], argc > 4 && std::strcmp(argv[4], "neu") == 0);
    }
    // The last three rows only on request (rows 10 to 12).
    std::vector<std::pair<int, int>> sizes = {{10, 10},   {50, 25},   {100, 50},  {200, 100},
                                              {10, 100},  {10, 200},  {10, 400},  {10, 800},
                                              {10, 1600}, {10, 3200}, {10, 6400}, {10, 12800}};
    int rows = argc > 1 ? std::atoi(argv[1]) : 9;
    if (argc > 2) {  // one size of one's own
        sizes = {{rows, std::atoi(argv[2])}};
        if (sizes[0].first < 1 || sizes[0].second < 1) return 2;
        rows = 1;
    }
    if (rows < 1 || rows > (int)sizes.size()) rows = (int)sizes.size();
    std::printf("proof pass of a box girder, DIN 4227 (%d codes)\n",
                (int)(sizeof kCodes / sizeof kCodes[0]));
    std::printf("processor time: the calculation input with its read-backs, the pass, the whole "
                "calculation\n");
    std::printf("%5s %5s %7s %8s %8s %7s %8s %7s %6s %5s %8s %7s %8s %4s %8s %8s %4s  %-16s %7s\n",
                "elem", "lf", "e*lf", "input[s]", "pass[s]", "us/e*lf", "whole[s]", "us/e*lf",
                "math%", "io%", "peak[kB]", "B/e*lf", "hwm [kB]", "win", "rec [kB]", "zav [kB]",
                "msgs", "results", "rows");
    int failed = 0;
    for (int r = 0; r < rows; ++r) {
        char tmpl[] = "/tmp/juv_bench_XXXXXX";
        const char* dir = mkdtemp(tmpl);
        if (!dir) return 2;
        std::fflush(stdout);
        const bool einprozess = std::getenv("NACHWEIS_BENCH_EINPROZESS") != nullptr;
        const pid_t pid = einprozess ? 0 : fork();
        if (pid == 0) {
            if (chdir(dir) != 0) _exit(2);
            setenv("DRAM", dir, 1);  // the host's folders of the run
            setenv("TEMP", dir, 1);
            const int rc = Run_Groesse(sizes[r].first, sizes[r].second);
            std::error_code ec;
            if (einprozess && !std::getenv("NACHWEIS_BENCH_KEEP") && chdir("/") == 0)
                std::filesystem::remove_all(dir, ec);
            std::exit(rc);  // the leak check runs
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%5d %5d  FAILED (status %d)\n", sizes[r].first, sizes[r].second, status);
            failed = 1;
        }
        std::error_code ec;
        if (!std::getenv("NACHWEIS_BENCH_KEEP")) std::filesystem::remove_all(dir, ec);
    }
    return failed;
}
