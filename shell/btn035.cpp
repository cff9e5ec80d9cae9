// Start-up of the module, look of the user interface, installation check,
// signals and the main button bar.
#include "shell/btn035.h"

#include <cctype>
#include <cerrno>
#include <cfenv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "stbem/drivers/bemessung_objekt.h"
#include "bridge/options/br_objektauswahl.h"
#include "bridge/materials/bridge_grades.h"
#include "shell/btn035_bilder.h"
#include "platform/msvcrt/cp850.h"
#include "dozuriro/model/dz_export.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_hooks.h"
#include "shell/input01.h"
#include "shell/modul.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_registry.h"
#include "nad/nad_version.h"
#include "nachweise/proof_editor/nchw_records.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "profiles/profil.h"
#include "profiles/stguete.h"
#include "itools/tool_progress.h"
#include "itools/txt_blocks.h"
#include "shell/nwlauf.h"
#include "platform/zelkwin/zelkwin.h"
#include "dozuriro/model/zelknchw_edit.h"

const int BildschirmBreite = 792;
const int BildschirmHoehe = 545;

UmgebungsPfadeSatz UmgebungsPfade;
int HauptKnoepfe[HAUPTKNOEPFE];

namespace {

// ---- Arguments ---------------------------------------------------------------------------------

// On standard output for the help, on standard error with a refusal.
void Print_Usage(const char* program, FILE* out = stderr) {
    std::fprintf(out, "usage: %s Bauteilkennung Nachweistyp ProcNr\n", program ? program : "btn035");
}

// "--help": the usage line, the three arguments, the host variables and an example.
void Print_Hilfe(const char* program) {
    static const char* const kText[] = {
        "  Bauteilkennung  component id: 1 to 7 letters, digits, '_' or '-', not starting with",
        "                  '-'; with the process number it names the component's files",
        "                  (BR12 and 07: BR12_07.INP, BR12_07.ZAV, ...)",
        "  Nachweistyp     proof type: 31 rectangle, 32 T-beam, 33 I-section, 34 circular ring,",
        "                  35 box girder",
        "  ProcNr          process number, a whole number from 0",
        "The current folder is the work folder: the component's files are read and written there.",
        "Host variables (folders, each must be set):",
        "  DATA  the shared data: NAD/ with the shipped national annexes",
        "  EXEC  the program folder",
        "  TEMP  a scratch folder",
        "  DRAM  a scratch folder of the run: the action library, the user annexes",
        "The private data path (NACH0035.DEF, pictures, templates) is the host's data path of the",
        "current object (headless: ZW_CUROB_DATAPATH, default data/ of the checkout).",
        "Exit code: 1 when the session saved the input file, else 0 (also after every refusal);",
        "the headless layer ends with 3 when its event script ran dry, 4 when a line of it failed.",
        "Example, in a copy of examples/BR12 (checkout $R, empty folders $T and $D):",
        "  DATA=$R/data EXEC=$R/build/shell TEMP=$T DRAM=$D ZW_EVENTS=session.events "
        "$R/build/shell/btn035 BR12 35 07",
        "Or from the checkout: scripts/run-example [--keep] [BR12|BR14|BR16] sets all of this",
        "up in a scratch folder and shows what the session did.",
    };
    Print_Usage(program, stdout);
    for (const char* line : kText) crt_printf("%s\n", line);
}

// A whole argument as an integer: digits with an optional sign, nothing before or after (a
// blank in front is refused as one behind).
int Read_Int_Argument(const char* text, int* value) {
    if (!text || !*text || std::isspace((unsigned char)text[0])) return 0;
    char* end = nullptr;
    errno = 0;
    long long n = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX) return 0;
    *value = (int)n;
    return 1;
}

bool Is_Kennungszeichen(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-';
}

// The process number: the whole argument a number from 0 to INT_MAX.
int Read_ProzessNr(const char* text, int* value) {
    int n = 0;
    if (!Read_Int_Argument(text, &n) || n < 0) return 0;
    *value = n;
    return 1;
}

void Format_Name(char* buf, const char* fmt, int nn) {
    crt_snprintf(buf, PROZESS_DATEINAME_MAX, fmt, nn);
}

// ---- Look ------------------------------------------------------------------------------------------

// Colour from a look variable: exactly three integers, else the default.
void Set_Look_Farbe(int index, const char* variable, int r, int g, int b) {
    int rr, gg, bb;
    const char* v = JUVGetEnv(variable);
    if (v && std::sscanf(v, "%d%d%d", &rr, &gg, &bb) == 3) {
        r = rr;
        g = gg;
        b = bb;
    }
    pxSCR(index, r, g, b);
}

int Get_Look_Zahl(const char* variable, int deflt) {
    int value;
    const char* v = JUVGetEnv(variable);
    return v && std::sscanf(v, "%d", &value) == 1 ? value : deflt;
}

// A path from the host into its buffer; 0 when missing, empty or too long.
// Every work file of the component goes into the current folder: one that takes no file ends the
// session before anything is shown, with one line on standard error.
int Is_Arbeitsordner_Beschreibbar(void) {
    // The probe is a new file of its own: a name already taken (a planted link among them) is
    // never opened, and only the file this process made is removed.
    int error = EEXIST;
    for (int n = 0; n < 100 && error == EEXIST; ++n) {
        char probe[64];
        crt_snprintf(probe, sizeof probe, ".btn035-%ld-%d.tmp", (long)getpid(), n);
        const int fd = open(probe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            error = errno;
            continue;
        }
        struct stat made, named;
        if (fstat(fd, &made) == 0 && lstat(probe, &named) == 0 && made.st_dev == named.st_dev &&
            made.st_ino == named.st_ino)
            unlink(probe);
        close(fd);
        return 1;
    }
    char cwd[UMGEBUNGS_PFAD_MAX];
    if (!getcwd(cwd, sizeof cwd)) std::strcpy(cwd, ".");
    std::fprintf(stderr, "btn035: Arbeitsordner %s ist nicht beschreibbar (%s)\n",
                 Cp850_To_Utf8(cwd).c_str(), std::strerror(error));
    return 0;
}

// ---- One session per component ----------------------------------------------------------------

// The lock file of the component and its descriptor while this process holds it.
char g_sperre[BAUTEILKENNUNG_MAX + 8];
int g_sperre_fd = -1;

// At the end of the process: the lock file goes while it is still held, so no other process
// takes a name that is about to vanish (a taker checks that its file is still the named one).
void Release_Bauteil_Sperre(void) {
    if (g_sperre_fd < 0) return;
    unlink(g_sperre);
    close(g_sperre_fd);
    g_sperre_fd = -1;
}

// ---- Installation -------------------------------------------------------------------------------

// A named installation folder that does not exist: one line on standard error.
int Is_Ordner_Da(const char* path, const char* what) {
    if (crt_is_dir(path)) return 1;
    std::fprintf(stderr, "btn035: Ordner %s (%s) fehlt\n", Cp850_To_Utf8(path).c_str(), what);
    return 0;
}

int Copy_Pfad(char* buf, const char* value) {
    buf[0] = '\0';
    if (!value || !*value || std::strlen(value) >= UMGEBUNGS_PFAD_MAX) return 0;
    std::memcpy(buf, value, std::strlen(value) + 1);
    return 1;
}

}  // namespace

// ---- Start-up ----------------------------------------------------------------------------------------

int Is_Bauteilkennung_Gueltig(const char* id) {
    if (!id) return 0;
    size_t n = std::strlen(id);
    // A leading '-' would make the work file names read as options of a command.
    if (n < 1 || n > BAUTEILKENNUNG_MAX || id[0] == '-') return 0;
    for (size_t i = 0; i < n; ++i) {
        char c = id[i];
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) return 0;
    }
    return 1;
}

std::string Get_Bauteilkennung_Fehler(const char* id) {
    // Standard output is read outside the system: UTF-8 around the id as given.
    std::string text = Cp850_To_Utf8("Bauteilkennung \"") + (id ? id : "") + "\" ";
    size_t n = id ? std::strlen(id) : 0;
    size_t bad = 0;
    while (bad < n && Is_Kennungszeichen(id[bad])) ++bad;
    char why[120];
    if (n == 0)
        crt_snprintf(why, sizeof why, "ist leer");
    else if (n > BAUTEILKENNUNG_MAX)
        crt_snprintf(why, sizeof why, "hat %d Zeichen, erlaubt sind höchstens %d", (int)n,
                     BAUTEILKENNUNG_MAX);
    else if (id[0] == '-')
        crt_snprintf(why, sizeof why, "beginnt mit '-'");
    else if (bad < n)
        crt_snprintf(why, sizeof why,
                     "enthält an Stelle %d ein Zeichen außer A-Z, a-z, 0-9, '_' und '-'",
                     (int)bad + 1);
    else
        crt_snprintf(why, sizeof why, "ist nicht zulässig");
    return text + Cp850_To_Utf8(why);
}

namespace {

// A new lock file under a name of its own, holding the process number and locked: its
// descriptor, or -1 (errno set).
int New_Sperre(const char* name) {
    const int fd = open(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    char pid[24];
    const int n = crt_snprintf(pid, sizeof pid, "%ld\n", (long)getpid());
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || pwrite(fd, pid, (size_t)n, 0) != n) {
        const int error = errno;
        unlink(name);
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

}  // namespace

int Take_Bauteil_Sperre(const char* id) {
    // The host's file system does not tell case: "lc31" and "LC31" are one component, with one
    // lock, named in capitals.
    crt_snprintf(g_sperre, sizeof g_sperre, "%s.LCK", id ? id : "");
    for (char* c = g_sperre; *c; ++c) *c = (char)std::toupper((unsigned char)*c);
    char neu[sizeof g_sperre + 32];
    crt_snprintf(neu, sizeof neu, "%s.%ld.tmp", g_sperre, (long)getpid());
    for (;;) {
        // The lock is never written into: a new file, linked under the name when it is free,
        // or renamed over a lock that no process holds.
        int fd = open(g_sperre, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0 && errno != ENOENT) {
            std::fprintf(stderr, "btn035: Sperrdatei %s nicht anlegbar (%s)\n", g_sperre,
                         std::strerror(errno));
            return 0;
        }
        if (fd >= 0) {
            struct stat st;
            if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                close(fd);
                std::fprintf(stderr, "btn035: Sperrdatei %s %s\n", g_sperre,
                             Cp850_To_Utf8("ist keine gewöhnliche Datei").c_str());
                return 0;
            }
            if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int error = errno;
                char pid[24] = "";
                const ssize_t n = pread(fd, pid, sizeof pid - 1, 0);
                pid[n > 0 ? n : 0] = '\0';
                pid[std::strcspn(pid, "\n")] = '\0';
                close(fd);
                if (error == EWOULDBLOCK)
                    std::fprintf(stderr, "btn035: Bauteil %s wird bereits bearbeitet%s%s%s\n", id,
                                 *pid ? " (Prozess " : "", pid, *pid ? ")" : "");
                else
                    std::fprintf(stderr, "btn035: Sperrdatei %s nicht sperrbar (%s)\n", g_sperre,
                                 std::strerror(error));
                return 0;
            }
            // A second name of the file (a hard link to the input, say) is no lock of this
            // module: it stays as it is.
            if (fstat(fd, &st) != 0 || st.st_nlink != 1) {
                close(fd);
                std::fprintf(stderr, "btn035: Sperrdatei %s hat mehr als einen Namen\n",
                             g_sperre);
                return 0;
            }
        }
        const int mine = New_Sperre(neu);
        if (mine < 0) {
            const int error = errno;
            if (fd >= 0) close(fd);
            std::fprintf(stderr, "btn035: Sperrdatei %s nicht anlegbar (%s)\n", g_sperre,
                         std::strerror(error));
            return 0;
        }
        // Free: linked under the name, which fails when another process was quicker. Stale:
        // replaced while its lock is held, so no other process takes it meanwhile.
        const bool taken = fd < 0 ? link(neu, g_sperre) == 0 : rename(neu, g_sperre) == 0;
        const int error = errno;
        if (fd < 0 || !taken) unlink(neu);
        if (fd >= 0) close(fd);
        if (!taken && error != EEXIST) {
            close(mine);
            std::fprintf(stderr, "btn035: Sperrdatei %s nicht anlegbar (%s)\n", g_sperre,
                         std::strerror(error));
            return 0;
        }
        // The holder before may have removed the name meanwhile.
        struct stat held, named;
        if (taken && fstat(mine, &held) == 0 && lstat(g_sperre, &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            g_sperre_fd = mine;
            std::atexit(Release_Bauteil_Sperre);
            std::at_quick_exit(Release_Bauteil_Sperre);
            return 1;
        }
        close(mine);
    }
}

int Is_Anwendung_Bekannt(int nummer) { return nummer == 53 || nummer == 67; }

void Build_Prozess_Datei_Namen(const char* id, int nn) {
    ProzessDateiNamenSatz& n = ProzessDateiNamen;
    Format_Name(n.InpDatei, "_%02d.INP", nn);
    Format_Name(n.ZavDatei, "_%02d.ZAV", nn);
    Format_Name(n.ErrDatei, "_%02d.ERR", nn);
    Format_Name(n.ErgDatei, "_%02d.ERG", nn);
    Format_Name(n.TxtDatei, "_%02d.TXT", nn);
    Format_Name(n.LstDatei, "~%02d.LST", nn);
    Format_Name(n.TmpDatei, "~%02d.TMP", nn);
    crt_snprintf(n.EinDatei, PROZESS_DATEINAME_MAX, "%s~%02d.EIN", id ? id : "", nn);
    crt_snprintf(n.AusDatei, PROZESS_DATEINAME_MAX, "%s~%02d.AUS", id ? id : "", nn);
}

int Get_Nachweistyp_Position(int type) {
    return type >= 31 && type <= 35 ? type - 31 : -1;
}

void Start_Modul(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : nullptr;
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        Print_Hilfe(program);
        std::exit(0);
    }
    if (argc < 4 || !Is_Bauteilkennung_Gueltig(argv[1])) {
        Print_Usage(program);
        if (argc >= 4) std::fprintf(stderr, "%s\n", Get_Bauteilkennung_Fehler(argv[1]).c_str());
        std::exit(0);
    }
    if (argc > 4) {
        Print_Usage(program);
        std::fprintf(stderr, "%d Argumente angegeben, erwartet werden 3\n", argc - 1);
        std::exit(0);
    }
    std::strcpy(Bauteilkennung, argv[1]);
    int type, nn;
    if (!Read_Int_Argument(argv[2], &type)) {
        std::fprintf(stderr, "Nachweistyp nicht lesbar\n");
        std::exit(0);
    }
    if (Get_Nachweistyp_Position(type) < 0) {
        Print_Usage(program);
        std::fprintf(stderr, "Nachweistyp %d ist unbekannt, erlaubt sind 31 bis 35\n", type);
        std::exit(0);
    }
    if (!Read_ProzessNr(argv[3], &nn)) {
        std::fprintf(stderr, "ProzessNr nicht lesbar\n");
        std::exit(0);
    }
    if (!Is_Arbeitsordner_Beschreibbar()) std::exit(0);
    const int anwendung = CurOb_Application_Number();
    if (!Is_Anwendung_Bekannt(anwendung)) {
        std::fprintf(stderr,
                     "btn035: Anwendungsnummer %d des aktuellen Objekts ist nicht die dieses "
                     "Moduls (53 oder 67)\n",
                     anwendung);
        std::exit(0);
    }
    if (!Take_Bauteil_Sperre(Bauteilkennung)) std::exit(0);
    Build_Prozess_Datei_Namen(Bauteilkennung, nn);
    Set_Module_File_Names(ProzessDateiNamen.TxtDatei, ProzessDateiNamen.ZavDatei);

    Register_Schicht_Dienste();
    Init_JUV_Hooks();
    if (Init_Grafik_Mode() != 0) std::exit(0);
    Init_Mouse_Move_Restriction(0, 0, BildschirmBreite, BildschirmHoehe);
    Init_Mouse_Position(BildschirmBreite / 2, BildschirmHoehe / 2);
    Init_RFont();
    Init_Prop_Sheets();
    Install_Signal_Handlers(Exit_Modul);
    Init_Oberflaeche();
    if (Check_Umgebung() != 0) Exit_Modul();
    Init_Helpview(UmgebungsPfade.PrivatDatenPfad, "BETON_BTN_035.HLP");
    Read_Position_Info(Bauteilkennung);
    char position_file[JUV_PATH_MAX];
    if (Get_Position_File_Name(Bauteilkennung, position_file, sizeof position_file) &&
        crt_access(position_file, 0) != 0)
        Set_Positionsdatei_Fehlt(position_file);
    JUVSetCloseFct(Ask_Bearbeitung_Abbrechen);

    char title[80];
    crt_snprintf(title, sizeof title, " Position %s:%s", Position.number, Position.title);
    JUVSetFrameTitle(title);
    Draw_Hauptknoepfe();

    char helpfile[UMGEBUNGS_PFAD_MAX + 16];
    crt_snprintf(helpfile, sizeof helpfile, "%s/BTN_035.hlp", UmgebungsPfade.PrivatDatenPfad);
    int position = Get_Nachweistyp_Position(type);
    if (position < 0) {
        ExitCode = 0;
        Exit_Modul();
    }
    Append_Helpfile(helpfile);
    ExitCode = Run_Modul(position);
    Exit_Modul();
}

int Ask_Bearbeitung_Abbrechen(void) {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (Answer_is_Yes(1)) {
        ExitCode = 0;
        Exit_Modul();
    }
    return 0;
}

int Check_Umgebung(void) {
    UmgebungsPfadeSatz& p = UmgebungsPfade;
    if (Copy_Pfad(p.PrivatDatenPfad, CurOb_Privat_Datapath()) &&
        Copy_Pfad(p.DataPfad, JUVGetEnv("DATA")) && Copy_Pfad(p.ExecPfad, JUVGetEnv("EXEC")) &&
        Copy_Pfad(p.TempPfad, JUVGetEnv("TEMP"))) {
        // Both data folders hold files every session reads (the proof definitions, the annexes).
        int da = Is_Ordner_Da(p.PrivatDatenPfad, "private Daten") &
                 Is_Ordner_Da(p.DataPfad, "DATA");
        // Every Eurocode value comes from the annex files: none is taken from elsewhere.
        if (da)
            for (const std::string& fehlt : Find_Fehlende_NAD_Dateien()) {
                std::fprintf(stderr, "btn035: %s\n", Cp850_To_Utf8(fehlt.c_str()).c_str());
                da = 0;
            }
        return da ? 0 : 2;
    }
    Init_Message();
    Fill_Message("ABBRUCH");
    Fill_Message("JUV ist nicht korrekt installiert");
    Fill_Message("(DATA, EXEC oder/und TEMP unbekannt)");
    Draw_Message();
    return 1;
}

// ---- Look ------------------------------------------------------------------------------------------

void Register_Schicht_Dienste(void) {
    Register_Text_Bloecke();
    Register_JUVExport_Modell();
    Register_Nad_Version();
    Register_Nachweis_Werte_NAD();
    Register_Nachweis_Anzahl_Einwirk();
    Register_Bemessung_Objekt();
    Register_Stahlgueten_DWQB();
    Register_Profil_Querschnittswerte();
    Register_Grade_Sheets();
    Register_Objektauswahl_Nachweise();
    Register_Nachweis_Lauf();
    Register_Spannglied_Eingabe();
}

void Init_Oberflaeche(void) {
    pxSCR(0, 0, 0, 0);
    BLACK_CI = 0;
    pxBgc(BLACK_CI);
    pxCls();
    pxSCR(1, 255, 255, 255);
    WHITE_CI = 1;
    pxSCR(2, 129, 129, 129);
    DGREY_CI = MGREY_CI = 2;
    pxSCR(3, 129, 0, 0);
    pxSCR(4, 0, 139, 0);
    GREEN_CI = 4;
    pxSCR(5, 129, 129, 0);
    pxSCR(7, 0, 0, 129);
    BLUE_CI = 7;
    pxSCR(8, 240, 175, 0);
    pxSCR(9, 194, 194, 194);
    LGREY_CI = EDIT_BG_CI = 9;
    pxSCR(10, 255, 0, 0);
    RED_CI = 10;
    pxSCR(12, 255, 255, 0);
    YELLOW_CI = 12;
    Set_Look_Farbe(14, "BUTTON.CI", 177, 139, 95);
    BUTTON_CI = 14;
    Set_Look_Farbe(13, "MENUE.CI", 148, 116, 79);
    MENUE_CI = 13;
    Set_Look_Farbe(11, "SHADOW.CI", 97, 76, 52);
    MENUE_SHAD_CI = 11;
    Set_Look_Farbe(15, "SUNNY.CI", 229, 175, 113);
    MENUE_SUN_CI = 15;
    Set_Look_Farbe(6, "DARK.CI", 46, 36, 24);
    MENUE_LIN_CI = 6;

    const int menue = MENUE_CI, shadow = MENUE_SHAD_CI, sun = MENUE_SUN_CI,
              line = MENUE_LIN_CI, button = BUTTON_CI;
    Set_Menue_Colours(menue, shadow, sun, line, WHITE_CI, button);
    Set_Menue_Shadow(7, 7, line, 28);
    Set_Prop_Sheet_Screen_Base(5, 5, BildschirmBreite - 12, BildschirmHoehe - 12);
    Set_Prop_Sheet_Colours(menue, sun, line, button, 0, shadow, 1, LGREY_CI, 0, sun, shadow, 1, 0,
                           1);
    Set_Prop_Sheet_Shadow(7, 7, line, 28);
    Set_Calculator_Colours(menue, line, sun, line, 1, button, shadow, line);
    Set_Calculator_Shadow(7, 7, line, 28);
    Set_Calculator_Position(50, 50);
    Set_Calc_Sheet_Screen_Base(5, 5, BildschirmBreite - 12, BildschirmHoehe - 12);
    Set_Busy_Button_Colours(menue, sun, line, button, shadow, 0, 5);
    Activate_Call_Allways_Function(0);

    Set_Menue_Spaces(7, 5, 9, 7, Get_Look_Zahl("MENUE.SPACE", 9));
    Set_Menue_Font(Get_Look_Zahl("MENUE.FONT", 0));
    if (Get_Look_Zahl("SCREENSAVE.FUNC", 1) != 0)
        Define_Screen_Care_Function(Play_Balls, Get_Look_Zahl("SCREENSAVE.DELAY", 120));
    else
        Define_Screen_Care_Function(nullptr, 0);
    Activate_Screen_Care_Function(1);
    Config_Mouse_Event(Get_Look_Zahl("MOUSE.DCDT", 3) * 0.1, Get_Look_Zahl("MOUSE.CKEY", 0));
    Set_Menue_Click_Time(Get_Look_Zahl("MENUE.CLKT", 2) * 0.1);

    BUTTON_CI = GetJUVColor(-4);
    MENUE_CI = GetJUVColor(-1);
    MENUE_SHAD_CI = GetJUVColor(-15);
    MENUE_LIN_CI = GetJUVColor(-3);
    MENUE_SUN_CI = GetJUVColor(-2);
}

// ---- Main button bar -------------------------------------------------------------------------------

namespace {

struct Hauptknopf {
    int id, x;
    const char* tooltip;
};
const Hauptknopf kHauptknoepfe[] = {
    {3, 8, "Berechnungsoptionen"},
    {1, 53, "Geometriedaten festlegen"},
    {4, 143, "Lastangaben"},
    {2, 233, "Material auswählen\nNachweisoptionen"},
    {5, 310, "Berechnung durchführen\nErgebnisse einsehen"},
    {6, 363, "Ergebnisse drucken"},
    {7, 408, "Hilfe"},
    {8, 453, "Ende"},
};

}  // namespace

void Draw_Hauptknoepfe(void) {
    const int w = BildschirmBreite, h = BildschirmHoehe;
    pxBgc(MENUE_CI);
    pxCls();
    Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, nullptr, 20, -2);
    pxDrawTransparentDIB("mainbuts2.bmp", 7, 3, 577, 43, 201, -1, 192, 192, 192);
    for (const Hauptknopf& k : kHauptknoepfe) {
        int handle =
            Add_Single_Button_to_PS(k.x, 4, 1, k.id, nullptr, Get_Hauptknopf_Bild(k.id), 0);
        HauptKnoepfe[k.id - 1] = handle;
        Set_Button_State(handle, 1, k.tooltip);
    }
    HauptKnoepfe[8] = Add_Einwirkungen_Button(98, 4, 40, 30, 1, 9);
    HauptKnoepfe[9] = Add_Nachweise_Button(188, 4, 40, 30, 1, 10);
    pxFgc(MENUE_CI);
    pxRect(363, 3, w - 7, 40);
    Change_Position_PS(HauptKnoepfe[5], w - 138, 4);
    Change_Position_PS(HauptKnoepfe[6], w - 93, 4);
    Change_Position_PS(HauptKnoepfe[7], w - 48, 4);
    Draw_Funny_Area_to_PS(4, 5, 40, w - 6, h - 6, 1);
}

void Wipe_Bildschirm(void) {
    const int w = BildschirmBreite, h = BildschirmHoehe;
    pxFgc(DGREY_CI);
    for (int d = 0; 2 * d < h && 2 * d < w; d += 5) {
        pxLine(d, d, w - 1 - d, d);
        pxLine(d, h - 1 - d, w - 1 - d, h - 1 - d);
        pxLine(d, d, d, h - 1 - d);
        pxLine(w - 1 - d, d, w - 1 - d, h - 1 - d);
        pxFlsh();
    }
    pxRect(0, 0, w - 1, h - 1);
}

void Show_Global_Help(void) { Helpview("GLOBAL_HELP"); }
