// Input file, tendon table and its text form, material law of the prestressing steel.
#include "shell/input01.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bridge/bridge_dienste.h"
#include "dozuriro/model/zelknchw_edit.h"
#include "dozuriro/model/dz_model.h"
#include "itools/ui_comment.h"
#include "juvlib/juv_filedlg.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_notbuilt.h"
#include "juvlib/juv_wortarten.h"
#include "dozuriro/model/loadcase.h"
#include "shell/bauteil.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/nachweise.h"
#include "nad/nad_registry.h"
#include "dozuriro/model/nchwdata.h"
#include "shell/nwmodul.h"
#include "itools/tool_strings.h"
#include "juvlib/txt_readers.h"

int SchnittgroessenKoordinatensystem = 1;
int64_t DoppelteLastfallnummernVergleiche = 0;

namespace {

enum { INP_VERSION_EURO = 49999, OPTIONEN_VERSION = 2 };
constexpr double kInpVersion = 50000.0;

int g_lesefehler = 0;  // the last read met an error
// The conversions of the last read from older versions, for the open's box and the listing.
std::vector<std::string> g_umsetzungen;
// The last read met a damaged library and no section behind it: the file ends inside the
// library, and the tendons and member options that stood behind it are lost.
int g_ende_in_bibliothek = 0;
// The last read stopped in front of the library: the sections in memory are not the file's.
int g_bibliothek_ungelesen = 0;

const char kNichtEndlichGelesen[] = "Die Eingabedatei hält Werte, die keine endlichen Zahlen sind:";
const char kNichtEndlichFolge[] =
    "Sie sind nicht nachweisbar; gespeichert wird erst, wenn sie berichtigt sind.";
const char kNichtEndlichNichtGespeichert[] =
    "Die Eingabe wird nicht gespeichert, Werte sind keine endlichen Zahlen:";

// Code families in the order of the file.
const int kNormen[NORMSAETZE] = {NORM_DIN4227, NORM_FB102, NORM_EUROCODE};

int Shape_Index(const InpDatensatz* inp) {
    int shape = inp->querschnitt.werte[0].typ;
    return shape >= 0 && shape < BRUECKEN_QUERSCHNITTS_FORMEN ? shape : 0;
}

MaterialNachweisOptionen* Optionen(void) {
    return MaterialNachweisOptionenHalter ? MaterialNachweisOptionenHalter->optionen : nullptr;
}

void Replace_Tree(int slot, Einwirkungsbaum* tree) {
    if (NormSaetze[slot].einwirkungen != tree) Free_Einwirkungsbaum(NormSaetze[slot].einwirkungen);
    NormSaetze[slot].einwirkungen = tree;
}

void Replace_List(int slot, Nachweisliste* list) {
    if (NormSaetze[slot].nachweise != list) Free_Nachweisliste(NormSaetze[slot].nachweise);
    NormSaetze[slot].nachweise = list;
}

// The current proof list of the input file; without one an empty list, so the
// file keeps its three lists.
int Write_Aktuelle_Nachweisliste(FILE* fp) {
    if (AktuelleNachweisliste) return Write_Nachweisliste_WithOps(fp, AktuelleNachweisliste, nullptr);
    Nachweisliste* empty = Create_Nachweisliste();
    int ok = empty && Write_Nachweisliste_WithOps(fp, empty, nullptr);
    Free_Nachweisliste(empty);
    return ok;
}

int Write_Fehler(void) {
    Show_Write_Error();
    return 102;
}

// The file being read, and the line of the first word read that was none of its kind (0:
// none): the input is not saved while it stands uncorrected in the file.
FILE* g_lesedatei = nullptr;
int g_wort_zeile = 0;
// The last read named values that are no finite numbers or too large: saved once corrected.
int g_nicht_endlich_gelesen = 0;

// Line and word (from 1) of the byte offset in the file.
void Find_Zeile_Und_Wort(FILE* fp, int64_t stelle, int* zeile, int* wort) {
    *zeile = 1;
    *wort = 1;
    if (!fp || std::fseek(fp, 0, SEEK_SET) != 0) return;
    bool im_wort = false;
    for (int64_t i = 0; i < stelle; ++i) {
        const int c = std::getc(fp);
        if (c == EOF) break;
        if (c == '\n') {
            ++*zeile;
            *wort = 1;
            im_wort = false;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (im_wort) ++*wort;
            im_wort = false;
        } else {
            im_wort = true;
        }
    }
    if (im_wort) ++*wort;  // the place lies inside a word: the one behind it is meant
}

// The text of the kept word that lies outside its kind.
void Wortart_Text(const Wortfehler* w, int zeile, int wort, char (*text)[200]) {
    const Wortart& a = Wortarten[w->art];
    if (a.form == WORTART_SCHLUESSEL) {
        if (w->art == WA_DATEIENDE)
            crt_snprintf(text[0], sizeof text[0], "Zeile %d: %s erwartet,", zeile, a.name);
        else
            crt_snprintf(text[0], sizeof text[0], "Zeile %d: Schlüsselwort %s erwartet,", zeile,
                         a.name);
        if (w->wort[0])
            crt_snprintf(text[1], sizeof text[1], "gefunden '%s'.", w->wort);
        else
            crt_snprintf(text[1], sizeof text[1], "die Datei endet dort.");
    } else if (w->wort[0]) {
        crt_snprintf(text[0], sizeof text[0], "Zeile %d, Wort %d: '%s' ist als %s nicht zulässig",
                     zeile, wort, w->wort, a.name);
        crt_snprintf(text[1], sizeof text[1], "(zulässig: %s).", a.gueltig);
    } else {
        crt_snprintf(text[0], sizeof text[0], "Zeile %d: Wort %d fehlt (%s,", zeile, wort, a.name);
        crt_snprintf(text[1], sizeof text[1], "zulässig: %s).", a.gueltig);
    }
}

int Lese_Fehler(void) {
    g_lesefehler = 1;
    const Wortfehler* w = Get_Wortfehler();
    if (!w->gesetzt) return Show_Read_Error();
    if (g_wort_zeile > 0) return 101;  // named already
    int zeile = 0, wort = 0;
    Find_Zeile_Und_Wort(g_lesedatei, w->stelle, &zeile, &wort);
    g_wort_zeile = zeile;
    char text[2][200] = {"", ""};
    if (w->art >= 0 && w->art < WORTARTEN)
        Wortart_Text(w, zeile, wort, text);
    else if (w->wort[0])
        crt_snprintf(text[0], sizeof text[0], "Zeile %d, Wort %d: '%s' ist keine %s.", zeile, wort,
                     w->wort, w->soll);
    else
        crt_snprintf(text[0], sizeof text[0], "Zeile %d: Wort %d fehlt (eine %s).", zeile, wort,
                     w->soll);
    Init_Message();
    Fill_Message("Lesefehler !!!");
    Fill_Message(text[0]);
    if (text[1][0]) Fill_Message(text[1]);
    Fill_Message("Die Eingabedatei ist bis dort gelesen; gespeichert wird erst, wenn sie");
    Fill_Message("berichtigt ist.");
    Draw_Message();
    return 101;
}

// ---- Values that are no finite numbers

const char* const kKraftNamen[SCHNITTGROESSEN] = {"N", "Qy", "Qz", "T", "My", "Mz"};
enum { NICHT_ENDLICH_ZEILEN = 8 };

struct NichtEndlich {
    std::vector<std::string> zeilen;
    int anzahl;
};

void Add_Nicht_Endlich(NichtEndlich* n, const std::string& zeile) {
    if (++n->anzahl <= NICHT_ENDLICH_ZEILEN) n->zeilen.push_back(zeile);
}

int Note_Nicht_Endliche_Kraefte(Lastfall* load_case, int*, void* user) {
    NichtEndlich* n = static_cast<NichtEndlich*>(user);
    for (int i = 0; LastfallDaten* item = Get_LastfallDaten(load_case, i); ++i) {
        if (!item->ops || item->ops->code != SCHNITTGROESSEN_CODE || !item->userData) continue;
        const double* f = static_cast<const LastfallSchnittgroessen*>(item->userData)->kraefte;
        for (int k = 0; k < SCHNITTGROESSEN; ++k) {
            if (std::isfinite(f[k])) continue;
            char text[120];
            crt_snprintf(text, sizeof text, "Lastfall %d (%s): %s ist keine endliche Zahl",
                         (int)load_case->header.id,
                         load_case->header.name ? load_case->header.name : "", kKraftNamen[k]);
            Add_Nicht_Endlich(n, text);
        }
    }
    return 1;
}

// One line without its end; false at the end of the file.
bool Lies_Zeile(FILE* fp, std::string* line) {
    line->clear();
    int c = std::getc(fp);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::getc(fp)) *line += static_cast<char>(c);
    return true;
}

// Words of the input file from its section library on that read as numbers and are no finite
// ones (the readers take them with "%lf"): each named by its line and the section it stands in.
void Note_Nicht_Endliche_Woerter(FILE* fp, NichtEndlich* n) {
    static const struct {
        const char* keyword;
        const char* name;
    } kAbschnitte[] = {
        {"BRIDGE_QUERSCHNITTS_LIB", "Querschnitte"},
        {"OPTIONEN", "Optionen"},
        {"SPANNSTAHL", "Spannstahl und Bauteiloptionen"},
        {"BRIDGE_GLOBAL_BRIDGE_OPTIONS", "Teilsicherheits- und Kombinationsbeiwerte"},
        {"ACTIV_NADNAME", "Anhang"},
    };
    if (!fp || std::fseek(fp, 0, SEEK_SET) != 0) return;
    const char* abschnitt = nullptr;
    std::string line;
    for (int nr = 1; Lies_Zeile(fp, &line); ++nr) {
        for (const auto& a : kAbschnitte) {
            const size_t k = std::strlen(a.keyword);
            if (line.compare(0, k, a.keyword) == 0 &&
                (line.size() == k || std::isspace((unsigned char)line[k])))
                abschnitt = a.name;
        }
        if (!abschnitt) continue;  // the action trees and proof lists are checked by their records
        size_t at = 0;
        while (at < line.size()) {
            while (at < line.size() && std::isspace((unsigned char)line[at])) ++at;
            size_t end = at;
            while (end < line.size() && !std::isspace((unsigned char)line[end])) ++end;
            if (end == at) break;
            const std::string word = line.substr(at, end - at);
            char* rest = nullptr;
            const double v = std::strtod(word.c_str(), &rest);
            if (rest != word.c_str() && *rest == '\0' && !std::isfinite(v)) {
                char text[160];
                crt_snprintf(text, sizeof text, "%s, Zeile %d: %s ist keine endliche Zahl",
                             abschnitt, nr, word.c_str());
                Add_Nicht_Endlich(n, text);
            }
            at = end;
        }
    }
}

// ---- Load-case numbers

struct LastfallNummern {
    std::vector<std::pair<int, const char*>> faelle;  // number and name, in the tree's order
};

int Note_Lastfallnummer(Lastfall* load_case, int*, void* user) {
    LastfallNummern* n = static_cast<LastfallNummern*>(user);
    n->faelle.emplace_back((int)load_case->header.number,
                           load_case->header.name ? load_case->header.name : "");
    return 1;
}

// A line for each load case whose number an earlier one of the tree has, with the first of that
// number, in the tree's order: the cases sorted by number and place, so that each case's
// neighbour before it tells whether its number stood before, and which case first had it.
void Add_Doppelte_Lastfallnummern(const LastfallNummern& n, const char* norm,
                                  std::vector<std::string>* zeilen) {
    const auto& f = n.faelle;
    std::vector<size_t> ordnung(f.size());
    for (size_t k = 0; k < ordnung.size(); ++k) ordnung[k] = k;
    std::sort(ordnung.begin(), ordnung.end(), [&f](size_t a, size_t b) {
        ++DoppelteLastfallnummernVergleiche;
        return f[a].first != f[b].first ? f[a].first < f[b].first : a < b;
    });
    std::vector<std::pair<size_t, size_t>> paare;  // the later case and the first of its number
    for (size_t k = 1, erster = 0; k < ordnung.size(); ++k) {
        if (f[ordnung[k]].first != f[ordnung[k - 1]].first) erster = k;
        else paare.emplace_back(ordnung[k], ordnung[erster]);
    }
    std::sort(paare.begin(), paare.end());
    for (const auto& p : paare) {
        char text[200];
        crt_snprintf(text, sizeof text, "%s: Lastfall %d (%s) und Lastfall %d (%s)", norm,
                     f[p.first].first, f[p.second].second, f[p.first].first, f[p.first].second);
        zeilen->push_back(text);
    }
}

}  // namespace

int Show_Doppelte_Lastfallnummern(void) {
    static const char* const kNormNamen[NORMSAETZE] = {"DIN 4227", "DIN FB 102", "Eurocode 2"};
    std::vector<std::string> zeilen;
    for (int i = 0; i < NORMSAETZE; ++i) {
        if (!NormSaetze[i].einwirkungen) continue;
        LastfallNummern n;
        Visit_Lastfaelle(NormSaetze[i].einwirkungen, Note_Lastfallnummer, &n);
        Add_Doppelte_Lastfallnummern(n, kNormNamen[i], &zeilen);
    }
    if (zeilen.empty()) return 0;
    Init_Message();
    Fill_Message("Die Eingabedatei hält doppelte Lastfallnummern:");
    const int shown = (int)zeilen.size() < NICHT_ENDLICH_ZEILEN ? (int)zeilen.size()
                                                                : NICHT_ENDLICH_ZEILEN;
    for (int i = 0; i < shown; ++i) Fill_Message(zeilen[(size_t)i].c_str());
    if ((int)zeilen.size() > shown) {
        char text[60];
        crt_snprintf(text, sizeof text, "... und %d weitere", (int)zeilen.size() - shown);
        Fill_Message(text);
    }
    Fill_Message("Die Berechnung kann deren Ergebnisse nicht zuordnen.");
    Draw_Message();
    return (int)zeilen.size();
}

namespace {

int Show_Nicht_Endlich(const NichtEndlich& n, const char* kopf, const char* fuss) {
    if (n.anzahl == 0) return 0;
    Init_Message();
    Fill_Message(kopf);
    for (const std::string& zeile : n.zeilen) Fill_Message(zeile.c_str());
    if (n.anzahl > NICHT_ENDLICH_ZEILEN) {
        char text[60];
        crt_snprintf(text, sizeof text, "... und %d weitere", n.anzahl - NICHT_ENDLICH_ZEILEN);
        Fill_Message(text);
    }
    if (fuss) Fill_Message(fuss);
    Draw_Message();
    return n.anzahl;
}

}  // namespace

int Show_Nicht_Endliche_Eingabe(const InpDatensatz* inp, const char* kopf, const char* fuss,
                                FILE* datei) {
    NichtEndlich n = {{}, 0};
    for (NormSatz& s : NormSaetze)
        if (s.einwirkungen) Visit_Lastfaelle(s.einwirkungen, Note_Nicht_Endliche_Kraefte, &n);
    const char* name = nullptr;
    if (int lage = Find_Nicht_Endliche_Spannstahllage(&inp->spannstahl, &name)) {
        char text[120];
        crt_snprintf(text, sizeof text, "Spannstahl, Lage %d: %s ist keine endliche Zahl", lage,
                     name);
        Add_Nicht_Endlich(&n, text);
    }
    char faktor[120];
    if (Find_Nicht_Endliche_Globaleinstellung(faktor, sizeof faktor)) {
        char text[200];
        crt_snprintf(text, sizeof text, "%s ist keine endliche Zahl", faktor);
        Add_Nicht_Endlich(&n, text);
    }
    Note_Nicht_Endliche_Woerter(datei, &n);
    return Show_Nicht_Endlich(n, kopf, fuss);
}

int Check_Geschriebene_Inp_Datei(const char* path) {
    NichtEndlich n = {{}, 0};
    if (FILE* fp = path ? std::fopen(path, "r") : nullptr) {
        Note_Nicht_Endliche_Woerter(fp, &n);
        std::fclose(fp);
    }
    if (n.anzahl == 0) return 0;
    std::remove(path);
    return Show_Nicht_Endlich(n, kNichtEndlichNichtGespeichert,
                              "Die Eingabedatei bleibt, wie sie war.");
}

int Inp_Datei_Lesefehler(void) { return g_lesefehler; }

void Set_Inp_Datei_Lesefehler(int error) {
    g_lesefehler = error != 0;
    g_umsetzungen.clear();
    g_wort_zeile = 0;
    g_nicht_endlich_gelesen = 0;
    g_bibliothek_ungelesen = 0;
}

// ---- Input file --------------------------------------------------------------------------------

namespace {

// 1 when a reader met a word that was none of its kind: the read stops there.
bool Wort_Gestoppt(void) { return Get_Wortfehler()->gesetzt != 0; }

// ---- Sections behind the proof lists
//
// Each section stands from its keyword line on. Text that no section reads, a section missing
// where the writer puts it (one that a section behind it shows lost) and a version word outside
// its kind are read errors; a section of an older version is read as its version gives it, and
// the conversion is noted.

enum Abschnitt { AB_BIBLIOTHEK, AB_OPTIONEN, AB_SPANNSTAHL, AB_GLOBAL, AB_ANHANG, ABSCHNITTE };

struct AbschnittArt {
    const char* wort;
    int schluessel;  // its keyword kind
    int version;     // its version kind, -1 without a version word
};
const AbschnittArt kAbschnittArten[ABSCHNITTE] = {
    {"BRIDGE_QUERSCHNITTS_LIB", WA_SCHLUESSEL_BIBLIOTHEK, WA_VERSION_BIBLIOTHEK},
    {"OPTIONEN", WA_SCHLUESSEL_OPTIONEN, WA_VERSION_OPTIONEN},
    {"SPANNSTAHL", WA_SCHLUESSEL_SPANNSTAHL, WA_VERSION_SPANNSTAHL},
    {"BRIDGE_GLOBAL_BRIDGE_OPTIONS", WA_SCHLUESSEL_GLOBAL, WA_VERSION_GLOBAL},
    {"ACTIV_NADNAME", WA_SCHLUESSEL_ANHANG, -1},
};
// The newest version of each kind is the one the writer writes.
static_assert(Wortarten[WA_VERSION_BIBLIOTHEK].bereiche[0][1] == QUERSCHNITT_LIB_VERSION, "");
static_assert(Wortarten[WA_VERSION_OPTIONEN].bereiche[0][1] == OPTIONEN_VERSION, "");
static_assert(Wortarten[WA_VERSION_GLOBAL].bereiche[0][1] == GLOBALE_OPTIONEN_VERSION, "");
static_assert(Wortarten[WA_INP_VERSION].groesste == kInpVersion, "");
static_assert(Wortarten[WA_ANZAHL_SPANNSTAHLLAGEN].bereiche[0][1] == SPANNSTAHL_ZEILEN_MAX, "");

struct Abschnitte {
    int64_t stelle[ABSCHNITTE];   // of the first keyword line of each, -1 when there is none
    int version[ABSCHNITTE];
    std::vector<int64_t> zeilen;  // every keyword line, in the order of the file
    int64_t ende;                 // of the file
};

std::string Erstes_Wort(const std::string& line) {
    size_t a = 0;
    while (a < line.size() && std::isspace((unsigned char)line[a])) ++a;
    size_t b = a;
    while (b < line.size() && !std::isspace((unsigned char)line[b])) ++b;
    return line.substr(a, b - a);
}

// The keyword lines from `von` on (a line whose first word is a section's keyword).
void Finde_Abschnitte(FILE* fp, int64_t von, Abschnitte* a) {
    for (int i = 0; i < ABSCHNITTE; ++i) a->stelle[i] = -1, a->version[i] = 0;
    a->zeilen.clear();
    fseeko(fp, von, SEEK_SET);
    std::string line;
    for (int64_t at = von; Lies_Zeile(fp, &line); at = ftello(fp)) {
        if (line.empty() || std::isspace((unsigned char)line[0])) continue;
        const std::string wort = Erstes_Wort(line);
        for (int i = 0; i < ABSCHNITTE; ++i) {
            if (wort != kAbschnittArten[i].wort) continue;
            a->zeilen.push_back(at);
            if (a->stelle[i] < 0) {
                a->stelle[i] = at;
                a->version[i] = std::atoi(line.c_str() + wort.size());
            }
        }
    }
    a->ende = ftello(fp);
}

// The first character that is no blank from `von` on, with the rest of its line; false at the
// file's end (*stelle then at the end).
bool Naechster_Text(FILE* fp, int64_t von, int64_t bis, int64_t* stelle, std::string* text) {
    fseeko(fp, von, SEEK_SET);
    int c = 0;
    int64_t at = von;
    while (at < bis && (c = std::getc(fp)) != EOF && std::isspace(c)) ++at;
    *stelle = at;
    text->clear();
    if (at >= bis || c == EOF) return false;
    *text += static_cast<char>(c);
    while ((c = std::getc(fp)) != EOF && c != '\n' && c != '\r') *text += static_cast<char>(c);
    return true;
}

// The text from `von` up to the next keyword line is blank; else it is kept as the place where
// `erwartet` (a keyword kind) stood to be, and false.
bool Pruefe_Luecke(FILE* fp, const Abschnitte& a, int64_t von, int erwartet) {
    int64_t bis = a.ende;
    for (int64_t z : a.zeilen)
        if (z >= von && z < bis) bis = z;
    int64_t stelle = 0;
    std::string text;
    if (!Naechster_Text(fp, von, bis, &stelle, &text)) return true;
    Note_Schluessel_Fehlt(stelle, text.c_str(), erwartet);
    return false;
}

// Section s, absent: false (kept) when a section behind it shows it lost; `von` is the end of
// the text read before it, where it stood to be.
bool Pruefe_Fehlend(FILE* fp, const Abschnitte& a, int s, int64_t von) {
    bool verloren = false;
    switch (s) {
    case AB_OPTIONEN: verloren = a.stelle[AB_SPANNSTAHL] >= 0; break;
    case AB_SPANNSTAHL: verloren = a.stelle[AB_OPTIONEN] >= 0; break;
    case AB_GLOBAL: verloren = a.stelle[AB_ANHANG] >= 0; break;
    case AB_ANHANG:
        verloren = a.stelle[AB_GLOBAL] >= 0 && a.version[AB_GLOBAL] >= GLOBALE_OPTIONEN_VERSION;
        break;
    default: break;
    }
    if (!verloren) return true;
    int64_t stelle = 0;
    std::string text;
    Naechster_Text(fp, von, a.ende, &stelle, &text);
    Note_Schluessel_Fehlt(stelle, text.c_str(), kAbschnittArten[s].schluessel);
    return false;
}

// The version word of section s's keyword line by its kind: false (kept) outside it; an older
// version is noted as converted.
bool Pruefe_Version(FILE* fp, const Abschnitte& a, int s) {
    const int art = kAbschnittArten[s].version;
    if (art < 0) return true;
    fseeko(fp, a.stelle[s], SEEK_SET);
    std::string line;
    Lies_Zeile(fp, &line);
    FILE* mem = fmemopen(&line[0], line.size(), "r");
    if (!mem) return true;
    char wort[64];
    int version = 0;
    Set_Wort_Versatz(a.stelle[s]);
    const int n = Scan_Words(mem, "%63s %d", wort, &version);
    Set_Wort_Versatz(0);
    std::fclose(mem);
    if (n < 2) {
        if (!Wort_Gestoppt())
            Note_Wortart_Fehlt(nullptr, a.stelle[s] + static_cast<int64_t>(line.size()), art);
        return false;
    }
    if (!Check_Wortart(1, version, art)) return false;
    const int aktuell = static_cast<int>(Wortarten[art].bereiche[0][1]);
    if (version < aktuell) {
        char text[160];
        crt_snprintf(text, sizeof text, "Abschnitt %s der Version %d gelesen, als Version %d "
                     "umgesetzt", kAbschnittArten[s].wort, version, aktuell);
        g_umsetzungen.push_back(text);
    }
    return true;
}

// Section s before its reader: missing or with a version outside its kind, false (kept);
// *da whether it is there.
bool Vor_Abschnitt(FILE* fp, const Abschnitte& a, int s, int64_t von, bool* da) {
    *da = a.stelle[s] >= 0;
    return *da ? Pruefe_Version(fp, a, s) : Pruefe_Fehlend(fp, a, s, von);
}

// Section "OPTIONEN" behind its keyword line: 0, or 1 when a word is none of its kind.
int Read_Optionen(FILE* fp, InpDatensatz* inp) {
    int version = 0;
    if (!Find_Keyword_Line("OPTIONEN", fp, &version)) return 0;
    int32_t norm = 0;
    if (Scan_Words(fp, "%d", &norm) != 1 || !Check_Wortart(0, norm, WA_NORMFAMILIE)) return 1;
    inp->norm = norm;
    if (version < 2) {
        // No coordinate system in the file: a valid one stays.
        if (SchnittgroessenKoordinatensystem != 1 && SchnittgroessenKoordinatensystem != 2)
            SchnittgroessenKoordinatensystem = 1;
        return 0;
    }
    int coords = 0;
    if (Scan_Words(fp, "%d", &coords) != 1 || !Check_Wortart(0, coords, WA_KOORDINATENSYSTEM))
        return 1;
    SchnittgroessenKoordinatensystem = coords;
    return 0;
}

// Section "SPANNSTAHL" behind its keyword line: 0, or 1 when its header or a layer does not
// read (a word kept, or shown).
int Read_Spannstahl(FILE* fp, Spannstahltabelle* table) {
    if (!Find_Keyword_Line("SPANNSTAHL", fp, nullptr)) return 0;
    int32_t count = 0, mode = 0;
    if (Scan_Words(fp, "%d %d", &count, &mode) != 2 ||
        !Check_Wortart(0, count, WA_ANZAHL_SPANNSTAHLLAGEN) ||
        !Check_Wortart(1, mode, WA_SPANNSTAHL_EINGABEMODUS))
        return 1;
    table->anzahl = count;
    table->eingabeModus = mode;
    return Read_Spannstahl_Table(fp, table) != 0;
}

int Read_Inp_Abschnitte(FILE* fp, InpDatensatz* inp) {
    g_lesefehler = 0;
    g_ende_in_bibliothek = 0;
    g_bibliothek_ungelesen = 1;
    g_wort_zeile = 0;
    g_nicht_endlich_gelesen = 0;
    g_lesedatei = fp;
    g_umsetzungen.clear();
    Clear_Wortfehler();
    std::rewind(fp);
    // A version line that is no number (or no finite one) cannot say how the file is laid out.
    if (Scan_Words(fp, "%lf", &InpVersion) != 1 || !std::isfinite(InpVersion) ||
        !Check_Wortart(0, InpVersion, WA_INP_VERSION))
        return Lese_Fehler();
    int trees = InpVersion > INP_VERSION_EURO ? NORMSAETZE : NORMSATZ_EUROCODE;
    if (InpVersion < kInpVersion) {
        char text[160];
        crt_snprintf(text, sizeof text, "Eingabedatei der Version %.0f gelesen, als Version %.0f "
                     "umgesetzt%s", InpVersion, kInpVersion,
                     trees < NORMSAETZE ? " (Eurocode 2 ohne Einwirkungen und Nachweise)" : "");
        g_umsetzungen.push_back(text);
    }

    for (int i = 0; i < trees; ++i) {
        Einwirkungsbaum* tree = Read_Einwirkungsbaum_WithOps(fp, nullptr);
        if (!tree) return Lese_Fehler();
        Replace_Tree(i, tree);
    }
    for (int i = 0; i < trees; ++i) {
        AktuellerEinwirkungsbaum = NormSaetze[i].einwirkungen;
        AktuelleNachweisliste = nullptr;  // the slots own the lists read so far
        if (!Read_Nachweisliste_Input(fp)) return Lese_Fehler();
        Replace_List(i, AktuelleNachweisliste);
        AktuelleNachweisliste = nullptr;
    }
    if (trees < NORMSAETZE) {
        Einwirkungsbaum* tree = Create_Einwirkungsbaum();
        Nachweisliste* list = Create_Nachweisliste();
        if (!tree || !list) Exit_Memory_Shortage();
        Replace_Tree(NORMSATZ_EUROCODE, tree);
        Replace_List(NORMSATZ_EUROCODE, list);
        AktuellerEinwirkungsbaum = tree;
    }
    // A reader that stopped at a word (a record check among them) stops the read.
    if (Wort_Gestoppt()) return Lese_Fehler();

    // The sections, each checked for the text between it and the next.
    Abschnitte a;
    int64_t ende = static_cast<int64_t>(ftello(fp));
    Finde_Abschnitte(fp, ende, &a);
    if (!Pruefe_Luecke(fp, a, ende, WA_SCHLUESSEL_BIBLIOTHEK)) return Lese_Fehler();
    bool da = false;
    int shape = Shape_Index(inp);
    if (!Vor_Abschnitt(fp, a, AB_BIBLIOTHEK, ende, &da)) return Lese_Fehler();
    // A damaged library section is read as far as it goes; the save keeps the old file.
    const bool bibliothek_fehler = Read_BrueckenQuerschnitt_Lib(fp) != 0;
    g_bibliothek_ungelesen = 0;
    if (bibliothek_fehler) g_lesefehler = 1;
    if (Wort_Gestoppt()) return Lese_Fehler();
    if (da) ende = static_cast<int64_t>(ftello(fp));
    if (da && !Pruefe_Luecke(fp, a, ende, WA_SCHLUESSEL_OPTIONEN)) return Lese_Fehler();
    if (const BrueckenQuerschnitt* section = Get_BrueckenQuerschnitt(shape)) {
        Set_NachweisQuerschnitt_Type(inp, section);
        Init_NachweisQuerschnitt(inp);
        Copy_NachweisQuerschnitt(shape, inp);
    }

    if (!Vor_Abschnitt(fp, a, AB_OPTIONEN, ende, &da)) return Lese_Fehler();
    const bool optionen = da;
    if (da) {
        if (Read_Optionen(fp, inp) != 0) return Lese_Fehler();
        ende = static_cast<int64_t>(ftello(fp));
        if (!Pruefe_Luecke(fp, a, ende, WA_SCHLUESSEL_SPANNSTAHL)) return Lese_Fehler();
    }
    g_ende_in_bibliothek = bibliothek_fehler && !optionen;

    if (!Vor_Abschnitt(fp, a, AB_SPANNSTAHL, ende, &da)) return Lese_Fehler();
    if (da) {
        // The member options follow the tendon table; without it they keep their defaults.
        // Without a member record (no module) they are read past.
        MaterialNachweisOptionen* optionen = Optionen();
        MaterialNachweisOptionen* ohne = optionen ? nullptr : Create_MaterialNachweisOptionen();
        if (Read_Spannstahl(fp, &inp->spannstahl) != 0 ||
            Read_MaterialNachweisOptionen(fp, shape, optionen ? optionen : ohne) != 0)
            g_lesefehler = 1;
        JUV_FREE(ohne);
        if (Wort_Gestoppt()) return Lese_Fehler();
        ende = static_cast<int64_t>(ftello(fp));
        if (!Pruefe_Luecke(fp, a, ende, WA_SCHLUESSEL_GLOBAL)) return Lese_Fehler();
    }

    if (!Vor_Abschnitt(fp, a, AB_GLOBAL, ende, &da)) return Lese_Fehler();
    int64_t ende_anhang = -1;
    if (da) {
        // The reader takes the annex's name behind the settings (from version 8): the stream
        // stands behind it then.
        int64_t ende_global = ende;
        if (Read_Global_Bridge_Options(fp, &ende_global) != 0) g_lesefehler = 1;
        if (Wort_Gestoppt()) return Lese_Fehler();
        if (a.stelle[AB_ANHANG] >= 0 && a.version[AB_GLOBAL] >= GLOBALE_OPTIONEN_VERSION)
            ende_anhang = static_cast<int64_t>(ftello(fp));
        ende = ende_global;
        if (!Pruefe_Luecke(fp, a, ende, WA_SCHLUESSEL_ANHANG)) return Lese_Fehler();
    }
    if (!Vor_Abschnitt(fp, a, AB_ANHANG, ende, &da)) return Lese_Fehler();
    if (ende_anhang >= 0) ende = ende_anhang;
    if (!Pruefe_Luecke(fp, a, ende, WA_DATEIENDE)) return Lese_Fehler();
    return 0;
}

}  // namespace

int Read_Inp_Datei(FILE* fp, InpDatensatz* inp) {
    // Every word by its kind while the file is read.
    Set_Wortarten_Aktiv(1);
    const int rc = Read_Inp_Abschnitte(fp, inp);
    Set_Wortarten_Aktiv(0);
    g_lesedatei = nullptr;
    // Also after a read error: the words the readers stopped at are named.
    if (Show_Nicht_Endliche_Eingabe(inp, kNichtEndlichGelesen, kNichtEndlichFolge, fp)) {
        g_lesefehler = 1;
        g_nicht_endlich_gelesen = 1;
    }
    Show_Doppelte_Lastfallnummern();
    Show_Inp_Datei_Umsetzungen();
    return rc;
}

int Inp_Datei_Wortfehler_Zeile(void) { return g_wort_zeile; }

int Inp_Datei_Hat_Abschnitte(FILE* fp) {
    if (!fp) return 0;
    const off_t here = ftello(fp);
    Abschnitte a;
    Finde_Abschnitte(fp, 0, &a);
    fseeko(fp, here, SEEK_SET);
    return a.zeilen.empty() ? 0 : 1;
}

void Note_Inp_Datei_Umsetzung(const char* text) {
    if (text) g_umsetzungen.push_back(text);
}

int Inp_Datei_Umsetzungen(void) { return static_cast<int>(g_umsetzungen.size()); }

const char* Inp_Datei_Umsetzung(int i) {
    return i >= 0 && i < Inp_Datei_Umsetzungen() ? g_umsetzungen[static_cast<size_t>(i)].c_str()
                                                 : "";
}

int Show_Inp_Datei_Umsetzungen(void) {
    if (g_umsetzungen.empty() || g_lesefehler) return 0;
    Init_Message();
    Fill_Message("Die Eingabedatei ist in einer älteren Form gespeichert:");
    for (const std::string& u : g_umsetzungen) Fill_Message(u.c_str());
    Fill_Message("Gespeichert wird sie in der neuen Form.");
    Draw_Message();
    return static_cast<int>(g_umsetzungen.size());
}

int Write_Inp_Datei(FILE* fp, InpDatensatz* inp) {
    // Saved, the defaults would stand in for what the cut took, in a file that reads as whole.
    if (g_ende_in_bibliothek) {
        Init_Message();
        Fill_Message("Die Eingabedatei endet in der Querschnittsbibliothek:");
        Fill_Message("Spannglieder und Bauteiloptionen dahinter fehlen.");
        Fill_Message("Die Eingabe wird nicht gespeichert.");
        Draw_Message();
        return 102;
    }
    // What stood behind a word that was none of its kind is not read: saved, it would be lost.
    if (g_wort_zeile > 0) {
        char text[120];
        crt_snprintf(text, sizeof text, "Die Eingabedatei ist nur bis Zeile %d gelesen (Lesefehler):",
                     g_wort_zeile);
        Init_Message();
        Fill_Message(text);
        Fill_Message("Die Eingabe wird nicht gespeichert, bis die Datei berichtigt ist.");
        Fill_Message("Die Eingabedatei bleibt, wie sie war.");
        Draw_Message();
        return 102;
    }
    // Saved, the sections in memory would stand in for the file's library.
    if (g_bibliothek_ungelesen) {
        Init_Message();
        Fill_Message("Die Eingabedatei ist nur bis vor die Querschnittsbibliothek gelesen");
        Fill_Message("(Lesefehler): die Querschnitte sind nicht gelesen.");
        Fill_Message("Die Eingabe wird nicht gespeichert, bis die Datei berichtigt ist.");
        Fill_Message("Die Eingabedatei bleibt, wie sie war.");
        Draw_Message();
        return 102;
    }
    Store_Aktuellen_NormSatz(inp->norm);
    // A value that is no finite number would read back as if it were one.
    if (Show_Nicht_Endliche_Eingabe(inp, kNichtEndlichNichtGespeichert,
                                    "Die Eingabedatei bleibt, wie sie war."))
        return 102;
    // The open named such values of the file that the readers did not keep: the box promised
    // that the input is saved once they are corrected in the file.
    if (g_nicht_endlich_gelesen) {
        Init_Message();
        Fill_Message(kNichtEndlichNichtGespeichert);
        Fill_Message("die beim Öffnen genannten Werte der Eingabedatei.");
        Fill_Message("Die Eingabedatei bleibt, wie sie war.");
        Draw_Message();
        return 102;
    }
    // A file read with an error (a record that failed its check among them): the save would
    // write what the reader put in its place.
    if (g_lesefehler) {
        Init_Message();
        Fill_Message("Die Eingabedatei ist mit Lesefehlern geöffnet:");
        Fill_Message("Die Eingabe wird nicht gespeichert, bis die Datei berichtigt ist.");
        Fill_Message("Die Eingabedatei bleibt, wie sie war.");
        Draw_Message();
        return 102;
    }
    if (crt_fprintf(fp, " %lf\n", kInpVersion) < 0) return 1;

    for (const NormSatz& s : NormSaetze)
        if (!Write_Einwirkungsbaum_WithOps(fp, s.einwirkungen, nullptr)) return Write_Fehler();
    for (int norm : kNormen) {
        Set_Aktuellen_NormSatz(norm);
        Sync_Nachweise_With_Editor();
        Store_Aktuellen_NormSatz(norm);
        Update_KriechLastfallListen(norm);
        if (!Write_Aktuelle_Nachweisliste(fp)) return Write_Fehler();
    }

    int shape = Shape_Index(inp);
    Write_BrueckenQuerschnitt_Lib(fp);
    if (crt_fprintf(fp, "OPTIONEN %d\n", OPTIONEN_VERSION) < 0 ||
        crt_fprintf(fp, "%d %d\n", inp->norm, SchnittgroessenKoordinatensystem) < 0)
        return Write_Fehler();
    if (Write_Spannstahl_Section(fp, &inp->spannstahl, inp->norm) != 0) return 102;
    Write_MaterialNachweisOptionen(fp, shape, Optionen());
    Write_Global_Bridge_Options(fp);
    Free_NachweisQuerschnitt(inp);
    // A write that failed only in the stream's buffer is a failed save too.
    if (std::fflush(fp) != 0 || std::ferror(fp)) return Write_Fehler();
    return 0;
}

int Count_Lastfall_Zeilen(int kind) {
    if (kind == 2) return EinwirkungsListen.imperfektionAnzahl;
    if (kind != 1) return 0;
    int rows = 0;
    for (const LastfallKnoten* k = EinwirkungsListen.lastfallErster; k; k = k->nachfolger) {
        ++rows;
        const LastfallordnerKnoten* folder = k->ordner;
        if (folder && folder->art == 2) {
            const int t = folder->brueckentyp;
            if (t == 4 || t == 5 || t == 25 || t == 26) rows += 5;
        }
    }
    return rows;
}
