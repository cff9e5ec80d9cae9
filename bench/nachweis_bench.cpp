// Whole proof calculation pass of a generated box-girder member with the DIN 4227 proofs
// (bending failure, cracks, principal tension in service and at failure, concrete stresses
// I-IV), for elements x load cases 10 x 10, 50 x 25 and 100 x 50: the time of the pass, per
// element and load case, and the time of merely writing and reading the pass's exchange files
// and a listing of the same size. Each size runs in its own process and work folder.
//   build/bench/nachweis_bench [rows]     (default 3: all sizes; 1: the smallest only)
//   build/bench/nachweis_bench E L        (E elements, L load cases)
// NACHWEIS_BENCH_KEEP=1 keeps the work folders and their listings under /tmp.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "appcalc.h"
#include "appcalc_input.h"
#include "br_dat01.h"
#include "br_optionen.h"
#include "br_querschnitt.h"
#include "btn035.h"
#include "juv_files.h"
#include "juv_heap.h"
#include "loadcase.h"
#include "loadnchw.h"
#include "modul.h"
#include "nchwdata.h"
#include "nwhooks.h"
#include "nwlauf.h"
#include "nwmodul.h"
#include "nwparam.h"
#include "qeltnchw.h"
#include "zelkwin.h"
#include "zw_test.h"

namespace {

const int32_t kCodes[] = {301, 311, 316, 317, 321, 322, 323, 324};
constexpr double kSpannweite = 30.0;  // m, member length over the elements

int g_elemente = 0;
int g_faelle = 0;

double Sekunden_Seit(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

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

// Reads the whole file; its bytes.
long Lies(const char* name)
{
    FILE* fp = std::fopen(name, "rb");
    if (!fp) return 0;
    char buf[65536];
    long n = 0;
    for (size_t k; (k = std::fread(buf, 1, sizeof buf, fp)) > 0;) n += (long)k;
    std::fclose(fp);
    return n;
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
    if (Write_Nachweis_Eingabe("NWIN.TMP") != 1) return 1;
    FILE* fp = Open_Prefixed_File("NWIN.TMP", "w");
    if (!fp) return 1;
    Write_Lastmodell_Eingabe(fp, ModulEinwirkungsbaum, nullptr);
    Write_Nachweise_Section(fp, ModulNachweisliste, nullptr, nullptr);
    std::fclose(fp);

    NachweisListingName = ProzessDateiNamen.ZavDatei;
    Set_Nachweis_Berechnung_Laeuft(1);
    int ok = Read_Eingabe_Einwirkungen() == 1;
    auto t0 = std::chrono::steady_clock::now();
    ok = ok && Write_Exchange_Files();
    const double t_schreiben = Sekunden_Seit(t0);
    double t_lauf = 0;
    try {
        NachweisLaufModus = 0;
        ErsterDurchgang = 0;
        t0 = std::chrono::steady_clock::now();
        Calc_Nachweis_Durchgang();
        t_lauf = Sekunden_Seit(t0);
    } catch (const NachweisAbbruch& a) {
        std::fprintf(stderr, "broken off with message %d\n", (int)a.nummer);
        ok = 0;
    }
    Set_Nachweis_Berechnung_Laeuft(0);
    NachweisListingName = nullptr;

    // The same files once more, written and read back, with a copy of the listing.
    char sys[JUV_PATH_MAX + 1], nwp[JUV_PATH_MAX + 1], lfr[JUV_PATH_MAX + 1];
    char zav[JUV_PATH_MAX + 1];
    Build_Prefixed_Name(sys, "sys2.xtr", (int)sizeof sys);
    Build_Prefixed_Name(nwp, "nwp2.xtr", (int)sizeof nwp);
    Build_Prefixed_Name(lfr, "lfr2.xtr", (int)sizeof lfr);
    Build_Prefixed_Name(zav, ProzessDateiNamen.ZavDatei, (int)sizeof zav);
    const long listing = Datei_Groesse(zav);
    const long xtr = Datei_Groesse(sys) + Datei_Groesse(nwp) + Datei_Groesse(lfr);
    std::vector<char> kopie(listing > 0 ? (size_t)listing : 1, 'x');
    t0 = std::chrono::steady_clock::now();
    ok = ok && Write_Exchange_Files();
    // A copy stands in for the listing, which goes first (a long listing is large).
    if (!std::getenv("NACHWEIS_BENCH_KEEP")) std::remove(zav);
    if (FILE* out = std::fopen("listing.kopie", "wb")) {
        std::fwrite(kopie.data(), 1, (size_t)listing, out);
        std::fclose(out);
    }
    const long gelesen = Lies(sys) + Lies(nwp) + Lies(lfr) + Lies("listing.kopie");
    const double t_io = Sekunden_Seit(t0);
    ok = ok && gelesen == xtr + listing && listing > 0;

    const std::vector<std::string> zeilen = ZW_Message_Lines();
    for (const std::string& z : zeilen) std::fprintf(stderr, "message: %s\n", z.c_str());
    const int meldungen = (int)zeilen.size();
    Restore_Modul_Baeume("NWIN.TMP");
    Free_Nachweisliste(AktuelleNachweisliste);
    Free_Einwirkungsbaum(AktuellerEinwirkungsbaum);

    const double produkt = (double)elemente * faelle;
    std::printf("%5d %5d %7.0f %10.4f %10.2f %10.4f %7.3f %9ld %9ld %5d%s\n", elemente, faelle,
                produkt, t_lauf, 1e6 * t_lauf / produkt, t_io, t_schreiben, xtr / 1024,
                listing / 1024, meldungen, ok ? "" : "  FAILED");
    std::fflush(stdout);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    int sizes[][2] = {{10, 10}, {50, 25}, {100, 50}};
    int rows = argc > 1 ? std::atoi(argv[1]) : 3;
    if (argc > 2) {  // one size of one's own
        sizes[0][0] = rows;
        sizes[0][1] = std::atoi(argv[2]);
        if (sizes[0][0] < 1 || sizes[0][1] < 1) return 2;
        rows = 1;
    }
    if (rows < 1 || rows > 3) rows = 3;
    std::printf("proof pass of a box girder, DIN 4227 (%d codes)\n",
                (int)(sizeof kCodes / sizeof kCodes[0]));
    std::printf("%5s %5s %7s %10s %10s %10s %7s %9s %9s %5s\n", "elem", "lf", "e*lf", "pass [s]",
                "us/(e*lf)", "io [s]", "xtr [s]", "xtr [kB]", "zav [kB]", "msgs");
    int failed = 0;
    for (int r = 0; r < rows; ++r) {
        char tmpl[] = "/tmp/juv_bench_XXXXXX";
        const char* dir = mkdtemp(tmpl);
        if (!dir) return 2;
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir) != 0) _exit(2);
            setenv("DRAM", dir, 1);  // the host's folders of the run
            setenv("TEMP", dir, 1);
            std::exit(Run_Groesse(sizes[r][0], sizes[r][1]));  // the leak check runs
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%5d %5d  FAILED (status %d)\n", sizes[r][0], sizes[r][1], status);
            failed = 1;
        }
        std::error_code ec;
        if (!std::getenv("NACHWEIS_BENCH_KEEP")) std::filesystem::remove_all(dir, ec);
    }
    return failed;
}
