// Action library "Einwirk.def": reading its index; saving, loading, renaming and deleting
// entries through a checked copy renamed over the library; and the sheet "Import / Export".
#include "nachweise/actions/einwirk_bibl.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "nachweise/actions/einwirk.h"
#include "nachweise/actions/einwirk_baum.h"
#include "nachweise/actions/einwirk_io.h"
#include "nachweise/actions/einwirk_seiten.h"
#include "nachweise/actions/einwirk_sort.h"
#include "nachweise/actions/einwirk_struktur.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

EinwirkDefIndexSatz EinwirkDefIndex;

namespace {

const char kDatei[] = "Einwirk.def";
const char kKopie[] = "Einwirk.de#";

std::string Pfad(const char* file)
{
    const char* dram = JUVGetEnv("DRAM");
    if (!dram || !*dram) return std::string();
    std::string p = dram;
    if (p.back() != '/' && p.back() != '\\') p += '/';
    return p + file;
}

// Next character with CR read as a blank.
int Zeichen(FILE* fp)
{
    const int c = std::fgetc(fp);
    return c == '\r' ? ' ' : c;
}

void Zeile_Ueberspringen(FILE* fp)
{
    int c;
    while ((c = Zeichen(fp)) != EOF && c != '\n') {
    }
}

// A number of the entry header: 1 read, 0 none there, -1 digits that no entry number can be
// (beyond the int range, or INT_MAX, which leaves no number for the next entry); its digits are
// read all the same and the first 40 characters of it kept in text.
int Zahl_Lesen(FILE* fp, int* value, char* text = nullptr)
{
    int c;
    while ((c = Zeichen(fp)) == ' ' || c == '\t') {
    }
    bool neg = false;
    if (c == '-' || c == '+') {
        neg = c == '-';
        c = Zeichen(fp);
    }
    if (c < '0' || c > '9') {
        if (c != EOF) std::ungetc(c, fp);
        return 0;
    }
    int64_t v = 0;
    bool zu_lang = false;
    int n = 0;
    if (text && neg) text[n++] = '-';
    for (; c >= '0' && c <= '9'; c = Zeichen(fp)) {
        if (text && n < 40) text[n++] = static_cast<char>(c);
        if (v > (int64_t{INT_MAX} + 1) / 10) zu_lang = true;
        else v = v * 10 + (c - '0');
    }
    if (text) text[n] = '\0';
    if (c != EOF) std::ungetc(c == ' ' ? ' ' : c, fp);
    if (neg) v = -v;
    if (zu_lang || v < INT_MIN || v >= INT_MAX) return -1;
    *value = static_cast<int>(v);
    return 1;
}

// «name», blanks and line ends skipped before «; the name cut to 31 characters.
bool Name_Lesen(FILE* fp, char* name)
{
    int c;
    while ((c = Zeichen(fp)) == ' ' || c == '\t' || c == '\n') {
    }
    if (c != 0xAE) {
        if (c != EOF) std::ungetc(c, fp);
        return false;
    }
    int n = 0;
    while ((c = Zeichen(fp)) != EOF && c != 0xAF && c != '\n')
        if (n < 31) name[n++] = static_cast<char>(c);
    name[n] = '\0';
    return true;
}

void Fehler(const char* what)
{
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(1);
    Fill_Message("Die Einwirkungsbibliothek konnte nicht");
    Fill_Message(what);
    Fill_Message("Die bisherige Bibliothek bleibt erhalten.");
    Draw_Message();
}

// Copies the bytes [from, to) of in (to < 0: to its end) to out.
bool Kopieren(FILE* in, FILE* out, long from, long to)
{
    if (std::fseek(in, from, SEEK_SET) != 0) return false;
    char buf[4096];
    long left = to < 0 ? -1 : to - from;
    while (left != 0) {
        const size_t want = left < 0 || left > (long)sizeof buf ? sizeof buf : (size_t)left;
        const size_t got = std::fread(buf, 1, want, in);
        if (got == 0) break;
        if (std::fwrite(buf, 1, got, out) != got) return false;
        if (left > 0) left -= (long)got;
    }
    return !std::ferror(in);
}

// Writes the copy through fill, checks it and renames it over the library.
template <typename Fill>
bool Ersetzen(const char* what, Fill fill)
{
    const std::string lib = Pfad(kDatei), copy = Pfad(kKopie);
    if (lib.empty()) return false;
    FILE* out = std::fopen(copy.c_str(), "wb");
    if (!out) {
        Fehler(what);
        return false;
    }
    FILE* in = std::fopen(lib.c_str(), "rb");
    bool ok = fill(in, out);
    if (in) std::fclose(in);
    ok = ok && std::fflush(out) == 0 && !std::ferror(out);
    ok = std::fclose(out) == 0 && ok;
    if (ok) ok = std::rename(copy.c_str(), lib.c_str()) == 0;
    if (!ok) {
        std::remove(copy.c_str());
        Fehler(what);
    }
    return ok;
}


}  // namespace

std::string Einwirk_Def_Pfad(void) { return Pfad(kDatei); }

int Read_Einwirk_Def_Index(void)
{
    EinwirkDefIndexSatz& x = EinwirkDefIndex;
    x.anzahl = 0;
    x.eintraege.clear();
    const std::string lib = Pfad(kDatei);
    if (lib.empty()) return 0;
    FILE* fp = std::fopen(lib.c_str(), "rb");
    if (!fp) return 0;
    std::string uebergangen;  // numbers of the entries left out
    int c;
    while ((c = Zeichen(fp)) != EOF) {
        if (c == '\n') continue;
        if (c != '#') {
            Zeile_Ueberspringen(fp);
            continue;
        }
        EinwirkDefEintrag e;
        std::memset(&e, 0, sizeof e);
        e.offset = std::ftell(fp);
        char nummer[41];
        const int gelesen = Zahl_Lesen(fp, &e.nummer, nummer);
        if (gelesen == 0) break;
        if (gelesen < 0) {
            // The entry cannot be numbered: it is left out, the others are read.
            uebergangen += uebergangen.empty() ? "" : ", ";
            uebergangen += nummer;
            Zeile_Ueberspringen(fp);
            continue;
        }
        if (Zahl_Lesen(fp, &e.version) != 1) e.version = 1;
        if (!Name_Lesen(fp, e.name) || !e.name[0]) break;
        x.eintraege.push_back(e);
        Zeile_Ueberspringen(fp);
    }
    std::fclose(fp);
    if (!uebergangen.empty())
        PrintMessage("Einwirkungsbibliothek: Einträge mit zu großer Nummer werden übergangen:\n%s",
                     uebergangen.c_str());
    x.anzahl = (int)x.eintraege.size();
    return x.anzahl;
}

int Save_Einwirk_Def_Eintrag(const char* name)
{
    Read_Einwirk_Def_Index();
    int nummer = 0;
    for (const EinwirkDefEintrag& e : EinwirkDefIndex.eintraege)
        if (e.nummer + 1 > nummer) nummer = e.nummer + 1;
    const bool ok = Ersetzen("gespeichert werden.", [&](FILE* in, FILE* out) {
        if (in && !Kopieren(in, out, 0, -1)) return false;
        crt_fprintf(out, "\n#%d %d \xAE%s\xAF\n", nummer, 7, name);
        EinwirkBibliothek.bibliotheksmodus = 1;
        const int w = Write_EINWIRK_2003(out);
        EinwirkBibliothek.bibliotheksmodus = 0;
        return w == 1;
    });
    Read_Einwirk_Def_Index();
    return ok ? 1 : 0;
}

int Load_Einwirk_Def_Eintrag(int k)
{
    if (k < 0 || k >= EinwirkDefIndex.anzahl) return 0;
    const EinwirkDefEintrag e = EinwirkDefIndex.eintraege[(size_t)k];
    const std::string lib = Pfad(kDatei);
    if (lib.empty()) return 0;
    FILE* fp = std::fopen(lib.c_str(), "rb");
    if (!fp) return 0;
    std::fseek(fp, e.offset, SEEK_SET);
    Zeile_Ueberspringen(fp);
    Remove_Einwirk_Baumelemente(0);
    EinwirkBibliothek.bibliotheksmodus = 1;
    EinwirkBibliothek.bibliotheksversion = e.version;
    Read_EINWIRK_2003(fp);
    EinwirkBibliothek.bibliotheksmodus = 0;
    std::fclose(fp);
    const int erlaubt = EinwirkEditorEinstellungen.zulaessige_imperfektionstypen;
    for (ImperfektionsKnoten* i = EinwirkungsListen.imperfektionErster; i;) {
        ImperfektionsKnoten* next = i->nachfolger;
        const int bit = i->typ == 1 ? 1 : i->typ == 2 ? 2 : 0;
        if (!(erlaubt & bit)) Free_Imperfektion_Knoten(i);
        i = next;
    }
    Sort_Einwirkungen_Nach_Nummer();
    return 1;
}

int Rename_Einwirk_Def_Eintrag(int k, const char* name)
{
    if (k < 0 || k >= EinwirkDefIndex.anzahl || !name || !*name) return 0;
    const EinwirkDefEintrag e = EinwirkDefIndex.eintraege[(size_t)k];
    const bool ok = Ersetzen("umbenannt werden.", [&](FILE* in, FILE* out) {
        if (!in || !Kopieren(in, out, 0, e.offset - 1)) return false;
        crt_fprintf(out, "#%d %d \xAE%s\xAF\n", e.nummer, e.version, name);
        std::fseek(in, e.offset, SEEK_SET);
        Zeile_Ueberspringen(in);
        return Kopieren(in, out, std::ftell(in), -1);
    });
    Read_Einwirk_Def_Index();
    return ok ? 1 : 0;
}

// Start of an entry: its "#", or the line end written before it with the header.
long Eintrag_Beginn(FILE* in, long offset)
{
    long start = offset - 1;
    for (int i = 0; i < 2 && start > 0; ++i) {
        std::fseek(in, start - 1, SEEK_SET);
        const int c = std::fgetc(in);
        if (c != '\n' && c != '\r') break;
        --start;
        if (c == '\n') break;
    }
    return start;
}

int Delete_Einwirk_Def_Eintrag(int k)
{
    if (k < 0 || k >= EinwirkDefIndex.anzahl) return 0;
    const long off = EinwirkDefIndex.eintraege[(size_t)k].offset;
    const long next_off = k + 1 < EinwirkDefIndex.anzahl ? EinwirkDefIndex.eintraege[(size_t)k + 1].offset : -1;
    const bool ok = Ersetzen("geändert werden.", [&](FILE* in, FILE* out) {
        if (!in) return false;
        const long start = Eintrag_Beginn(in, off);
        const long next = next_off < 0 ? -1 : Eintrag_Beginn(in, next_off);
        if (!Kopieren(in, out, 0, start)) return false;
        return next < 0 || Kopieren(in, out, next, -1);
    });
    Read_Einwirk_Def_Index();
    return ok ? 1 : 0;
}

// ---- sheet ---------------------------------------------------------------------------------

namespace {
int g_mx = -1, g_my = -1;
int g_reiter = 1;
}  // namespace

void Edit_Einwirk_Bibliothek(void)
{
    Read_Einwirk_Def_Index();
    int x1, y1, x2, y2;
    Einwirk_Blatt_Rahmen(&g_mx, &g_my, 310, 255, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Import / Export", 10, 1);
    pxDrawTransparentDIB("copysave.bmp", x1 + 5, y1 + 25, x1 + 45, y1 + 60, 0, 0, 192, 192, 192);
    const int reg = Add_Register_to_PS(x1 + 5, y1 + 65, x2 - 5, y2 - 5, y1 + 85);
    static const char* const tipps[4] = {"sichern", "laden", "umbenennen", "löschen"};
    int member[4];
    for (int i = 0; i < 4; ++i) {
        member[i] = Add_Member_to_Register(reg, x1 + 5 + 75 * i, x1 + 75 + 75 * i, 10001 + i);
        Set_Comment_to_Button_PS(member[i], tipps[i]);
    }
    char neu[29] = "", umbenannt[29] = "";
    int wahl_laden = 0, wahl_umbenennen = 0, wahl_loeschen = 0;
    const int f_neu = Add_Text_to_PS(x1 + 20, y1 + 160, 28, 102, neu);
    const int ok_neu = Add_Single_Button_to_PS(x2 - 50, y1 + 190, 0, 101, "OK", nullptr, 0);
    const int l_laden = Add_Stringlist_to_PS(x1 + 20, y1 + 140, 202, 23, 5, &wahl_laden);
    const int ok_laden = Add_Single_Button_to_PS(x2 - 50, y1 + 190, 0, 201, "OK", nullptr, 0);
    const int l_umb = Add_Stringlist_to_PS(x1 + 20, y1 + 120, 302, 23, 5, &wahl_umbenennen);
    const int f_umb = Add_Text_to_PS(x1 + 20, y1 + 200, 28, 301, umbenannt);
    const int l_loe = Add_Stringlist_to_PS(x1 + 20, y1 + 140, 402, 23, 5, &wahl_loeschen);
    // As wide as its caption, inside the sheet's right edge.
    const int ok_loe = Add_Single_Button_to_PS(x2 - 70, y1 + 190, 0, 401, "entfernen", nullptr, 0);
    Set_Windows_Break_Button(500);
    auto fuellen = [&]() {
        for (int l : {l_laden, l_umb, l_loe}) {
            Truncate_Stringlist_of_PS(l, 0, EinwirkDefIndex.anzahl + 1);
            for (const EinwirkDefEintrag& e : EinwirkDefIndex.eintraege) Fill_Stringlist_of_PS(l, BLACK_CI, e.name);
        }
    };
    std::vector<int> texte;
    auto zeigen = [&]() {
        for (int h : texte) Change_Activity_PS(h, 0);
        texte.clear();
        const bool da = EinwirkDefIndex.anzahl > 0;
        const int r = g_reiter;
        Set_Selected_Register_Member(member[r - 1]);
        Change_Activity_PS(f_neu, r == 1 ? 1 : 0);
        Change_Activity_PS(ok_neu, r == 1 ? 1 : 0);
        Change_Activity_PS(l_laden, r == 2 ? (da ? 1 : -1) : 0);
        Change_Activity_PS(ok_laden, r == 2 ? (da ? 1 : -1) : 0);
        Change_Activity_PS(l_umb, r == 3 ? (da ? 1 : -1) : 0);
        Change_Activity_PS(f_umb, r == 3 ? (da ? 1 : -1) : 0);
        Change_Activity_PS(l_loe, r == 4 ? (da ? 1 : -1) : 0);
        Change_Activity_PS(ok_loe, r == 4 ? (da ? 1 : -1) : 0);
        static const char* const t[4][3] = {
            {"Sie können die aktuellen Defintionen", "von Einwirkungen und Lastfällen", "schreibtischbezogen speichern."},
            {"Sie können bereits gespeicherte", "Defintionen laden. Hierdurch werden", "die aktuellen Definitionen überschrieben."},
            {"Sie können bereits gespeicherte", "Defintionen umbenennen.", ""},
            {"Sie können gespeicherte Definitionen", "löschen, wenn Sie sie nicht mehr benötigen.", ""}};
        for (int i = 0; i < 3; ++i)
            if (*t[r - 1][i]) texte.push_back(Draw_Funny_Text_to_PS(x1 + 60, y1 + 100 + 13 * i, t[r - 1][i], 0x1000, 0));
        if (r == 1) texte.push_back(Draw_Funny_Text_to_PS(x1 + 20, y1 + 155, "Bezeichnung", 0x1000, 0));
        if (r == 3 && da) {
            texte.push_back(Draw_Funny_Text_to_PS(x1 + 20, y1 + 115, "Auswahl", 0x1000, 0));
            texte.push_back(Draw_Funny_Text_to_PS(x1 + 20, y1 + 195, "aktuelle Bezeichnung", 0x1000, 0));
            Einwirk_Trim(EinwirkDefIndex.eintraege[(size_t)wahl_umbenennen].name, umbenannt, sizeof umbenannt);
            Refresh_Button_of_PS(f_umb);
        }
    };
    fuellen();
    Activate_Prop_Sheet();
    zeigen();
    msStCu((x1 + x2) / 2, (y1 + y2) / 2);
    bool geladen = false;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 500) break;
        if (code >= 10001 && code <= 10004) {
            g_reiter = code - 10000;
            zeigen();
        } else if (code == 101) {
            char name[29];
            Einwirk_Trim(neu, name, sizeof name);
            if (!*name) {
                Init_Message();
                Fill_Message("Bitte wählen Sie eine lesbare Bezeichnung.");
                Draw_Message();
                continue;
            }
            if (Einwirk_Def_Pfad().empty()) continue;
            if (Save_Einwirk_Def_Eintrag(name)) break;
        } else if (code == 201) {
            if (wahl_laden < 0 || wahl_laden >= EinwirkDefIndex.anzahl || Einwirk_Def_Pfad().empty()) continue;
            if (EinwirkungsListen.einwirkungErster || EinwirkungsListen.lastfallErster) {
                Init_Message();
                Set_Message_Title("Warnung");
                Set_Message_Symbol(1);
                static const char* const t[] = {"Es sind bereits Einwirkungen und/oder Lastfälle",
                                                "definiert! Das gespeicherte Belastungsschema",
                                                "wird die aktuellen Definitionen überschreiben!", " ",
                                                "Wenn bereits Lastbilder definiert sind, werden",
                                                "diese entweder gelöscht oder falsch zugeordnet.", " ",
                                                "Wollen Sie das wirklich?"};
                for (const char* line : t) Fill_Message(line);
                if (!Answer_is_Yes(0)) continue;
            }
            Hide_Einwirk_Seiten();
            if (Load_Einwirk_Def_Eintrag(wahl_laden)) {
                geladen = true;
                break;
            }
        } else if (code == 302) {
            if (wahl_umbenennen >= 0 && wahl_umbenennen < EinwirkDefIndex.anzahl) {
                Einwirk_Trim(EinwirkDefIndex.eintraege[(size_t)wahl_umbenennen].name, umbenannt, sizeof umbenannt);
                Refresh_Button_of_PS(f_umb);
            }
        } else if (code == 301) {
            char name[29];
            Einwirk_Trim(umbenannt, name, sizeof name);
            if (*name && Rename_Einwirk_Def_Eintrag(wahl_umbenennen, name)) fuellen();
        } else if (code == 401) {
            Init_Message();
            Fill_Message("Eintrag wirklich löschen?");
            if (Answer_is_Yes(0) && Delete_Einwirk_Def_Eintrag(wahl_loeschen)) {
                fuellen();
                wahl_loeschen = 0;
                zeigen();
            }
        }
    }
    Undefine_Prop_Sheet();
    if (geladen && EinwirkFenster.offen) {
        Build_Einwirk_Baum(0);
        redrawTreeView(EinwirkBaum);
        Show_Wurzel_Seite();
    }
}
