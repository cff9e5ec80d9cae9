// Listing of the load structure: the table of the alternative-group texts and the stripe graphic
// of actions, folders, load cases and imperfections with their superposition properties.
#include "nachweise/actions/einwirk_print.h"

#include <cstring>

#include "nachweise/actions/einwirk_seiten.h"
#include "nachweise/actions/einwirk_typen.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// Stack of the vertical tree lines still running at the current depth, as x positions. An entry of
// 0 keeps its slot but is not drawn, which lets a line end at a last child while pushes and pops
// stay balanced.
enum { OFFENE_LINIEN_MAX = 29 };
int g_linien[OFFENE_LINIEN_MAX];
int g_n_linien = 0;

void Linie_Oeffnen(int x)
{
    // A full stack drops the column silently; callers compare g_n_linien before and after to learn
    // whether there is anything to pop.
    if (g_n_linien < OFFENE_LINIEN_MAX) g_linien[g_n_linien++] = x;
}

void Offene_Linien(FILE* fp)
{
    for (int i = 0; i < g_n_linien; ++i)
        if (g_linien[i] != 0) crt_fprintf(fp, " 1 %d 0 %d 58\n", g_linien[i], g_linien[i]);
}

void Nummer_Name(char* out, size_t size, int nummer, const char* name)
{
    // The trimmed name is cut to 39 characters: 12 and " Schnee " give "12: Schnee".
    char t[40];
    Einwirk_Trim(name, t, sizeof t);
    crt_snprintf(out, size, "%d: %s", nummer, t);
}

// The last direct child of a folder (subfolder or, when any, load case); null without one.
const void* Letztes_Kind(const LastfallordnerKnoten* folder, const EinwirkungsKnoten* action)
{
    // Folders are printed before load cases, so a direct load case overrides a folder found first.
    // With folder null the direct children of the action count: folders without parent and load
    // cases without folder.
    const void* last = nullptr;
    for (LastfallordnerKnoten* f = EinwirkungsListen.ordnerErster; f; f = f->nachfolger)
        if (folder ? f->oberordner == folder && f != folder : f->einwirkung == action && !f->oberordner) last = f;
    for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger)
        if (folder ? c->ordner == folder : c->einwirkung == action && !c->ordner) last = c;
    return last;
}

}  // namespace

const char* Get_Brueckenordner_Typname(const LastfallordnerKnoten* folder)
{
    // The text stays valid until the next call. A null folder becomes -1 and ends, like a type
    // outside 0 to 26, at the question marks.
    static char buffer[64];
    const int t = folder ? folder->brueckentyp : -1;
    crt_snprintf(buffer, sizeof buffer, "Brückenbau: %s", t >= 0 && t <= 26 ? BrueckenOrdnerTypen[t] : " ??? ");
    return buffer;
}

const char* Get_Ordnerart_Text(const LastfallordnerKnoten* folder)
{
    // Null stands for a missing parent folder. The bridge text comes from the other function's own
    // buffer, so the copy below never overlaps.
    static char buffer[64];
    const char* t;
    if (!folder) t = "additiv";
    else if (folder->art == 0) t = "allgemein additiv";
    else if (folder->art == 1) t = "allgemein alternativ";
    else if (folder->art == 2) t = Get_Brueckenordner_Typname(folder);
    else if (folder->art == 999) t = "additiv (abschnittsweise aufzuteilen)";
    else t = "?????";
    crt_snprintf(buffer, sizeof buffer, "%s", t);
    return buffer;
}

void Print_Ordner_Streifen(FILE* fp, LastfallordnerKnoten* folder, int x, int is_last)
{
    // Prints the folder's stripe, then its subfolders recursively, then its load cases. The caller
    // must have pushed the parent's column x - 20, and zeroed it when is_last, or the line would
    // run on below the last child. A folder at 45 opens column 70; its subfolders stand at 90, and
    // 90 - 20 is 70 again.
    const void* last = Letztes_Kind(folder, nullptr);
    char name[40];
    Einwirk_Trim(folder->bezeichnung, name, sizeof name);
    crt_fprintf(fp, "58 58\n");
    crt_fprintf(fp, "27 %d 53 %%FONT%%\\LCSEFOLDER.OCM\n", x);
    crt_fprintf(fp, "7 4\n");
    crt_fprintf(fp, " 2 %d 16 \xAE%s\xAF\n", x + 90, name);
    crt_fprintf(fp, " 2 %d 16 \xAE%s\xAF\n", x + 91, name);
    // The surrounding folder decides how this one is superposed, so the parent's kind is printed
    // here; the folder's own kind appears at its children.
    const char* art = Get_Ordnerart_Text(folder->oberordner);
    crt_fprintf(fp, " 2 900 16 \xAE%s\xAF\n", art);
    crt_fprintf(fp, " 2 901 16 \xAE%s\xAF\n", art);
    Offene_Linien(fp);
    const int b = x - 20;
    // The last child's line covers only 30 to 58 and ends at the branch to the symbol.
    if (is_last) crt_fprintf(fp, " 1 %d 30 %d 58\n", b, b);
    else crt_fprintf(fp, " 1 %d  0 %d 58\n", b, b);
    crt_fprintf(fp, " 1 %d 30 %d 30\n", b, x);
    crt_fprintf(fp, "0\n");
    // At a full stack the push does nothing, and the comparison with mark keeps the zeroing and
    // the pop below away from an ancestor's entry.
    const int mark = g_n_linien;
    Linie_Oeffnen(x + 25);
    for (LastfallordnerKnoten* f = EinwirkungsListen.ordnerErster; f; f = f->nachfolger) {
        // Skipping a folder that is its own parent prevents an endless recursion.
        if (f->oberordner != folder || f == folder) continue;
        // Zeroed before the call, so that the whole subtree of the last child leaves this column
        // out.
        if (f == last && g_n_linien > mark) g_linien[g_n_linien - 1] = 0;
        Print_Ordner_Streifen(fp, f, x + 45, f == last);
    }
    // Popped before the load cases, which draw this column themselves, in full or half height.
    if (g_n_linien > mark) --g_n_linien;
    // Fetched after the recursion, which overwrites the shared static buffer at each level.
    const char* eigen = Get_Ordnerart_Text(folder);
    char eigen_kopie[64];
    crt_snprintf(eigen_kopie, sizeof eigen_kopie, "%s", eigen);
    for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger) {
        if (c->ordner != folder) continue;
        char text[48];
        Nummer_Name(text, sizeof text, c->nummer, c->bezeichnung);
        crt_fprintf(fp, "58 58\n");
        crt_fprintf(fp, "27 %d 53 %%FONT%%\\LOADCASE.OCM\n", x + 45);
        crt_fprintf(fp, "7 4\n");
        crt_fprintf(fp, " 2 %d 16 \xAE%s\xAF\n", x + 135, text);
        crt_fprintf(fp, " 2 900 16 \xAE%s\xAF\n", eigen_kopie);
        Offene_Linien(fp);
        const int d = x + 25;
        if (c == last) crt_fprintf(fp, " 1 %d 30 %d 58\n", d, d);
        else crt_fprintf(fp, " 1 %d  0 %d 58\n", d, d);
        crt_fprintf(fp, " 1 %d 30 %d 30\n", d, x + 45);
        crt_fprintf(fp, "0\n");
    }
}

void Print_Einwirkungen(FILE* fp)
{
    if (!fp) return;
    Update_KLED_Vorschlaege();
    bool tabelle = false;
    for (int g = 0; g < ALTERNATIV_GRUPPEN; ++g) {
        // Three characters precede the text in each slot, so a length of 3 or less means an
        // unnamed group. The table head waits for the first named group; without one no table
        // appears.
        const char* text = AlternativGruppenTexte[g] + 3;
        if (std::strlen(AlternativGruppenTexte[g]) <= 3) continue;
        if (!tabelle) {
            crt_fprintf(fp, "#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n 7\n Gruppe  Bezeichnung\n");
            tabelle = true;
        }
        crt_fprintf(fp, "    %c    %s\n", 'A' + g, text);
    }
    if (tabelle) crt_fprintf(fp, "#END_OF_TEXT\n\n");
    crt_fprintf(fp, "#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n");
    crt_fprintf(fp, " Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und Lastfälle zueinander in einer Baumstruktur dargestellt. Auf der\n");
    crt_fprintf(fp, " rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden Objekten zugeordnet angegeben. Ein Lastfallordner entspricht\n");
    crt_fprintf(fp, " überlagerungstechnisch einer Extremierung der in ihm definierten Objekte und kann seinerseits wiederum additiv oder alternativ überlagert werden.\n");
    crt_fprintf(fp, "0 0 0\n-2\n0 2200 0 85\n7 4\n 2 0 46 \xAEverwendete Symbole:\xAF\n");
    // The literal is split after \xAE because a hex escape swallows all hex digits that follow,
    // and the E of the word is one. The b of "bleibt" further down needs the same split.
    crt_fprintf(fp, "27 500 89 %%FONT%%\\EINWIRKUNG.OCM\n 2 590 46 \xAE" "Einwirkung\xAF\n");
    crt_fprintf(fp, "27 860 87 %%FONT%%\\LCSEFOLDER.OCM\n 2 950 46 \xAELastfallordner\xAF\n");
    crt_fprintf(fp, "27 1285 87 %%FONT%%\\LOADCASE.OCM\n 2 1360 46 \xAELastfall\xAF\n");
    crt_fprintf(fp, "27 1550 89 %%FONT%%\\IMPRFOLDER.OCM\n 2 1640 46 \xAEImperfektionsfälle\xAF\n");
    crt_fprintf(fp, " 1 0 15 2200 15\n0\n");
    const EinwirkungsListenSatz& l = EinwirkungsListen;
    for (EinwirkungsKnoten* a = l.einwirkungErster; a; a = a->nachfolger) {
        const void* last = Letztes_Kind(nullptr, a);
        char text[48], typ[80];
        Nummer_Name(text, sizeof text, a->nummer, a->bezeichnung);
        std::strncpy(typ, Get_Einwirkungstyp_Name(a->kategorie, a->typ), sizeof typ - 1);
        typ[sizeof typ - 1] = '\0';
        crt_fprintf(fp, "65 260\n27 0 59 %%FONT%%\\EINWIRKUNG.OCM\n7 4\n");
        crt_fprintf(fp, " 2 90 16 \xAE%s\xAF\n 2 92 16 \xAE%s\xAF\n", text, text);
        crt_fprintf(fp, " 2 900 16 \xAE%s\xAF\n 2 902 16 \xAE%s\xAF\n", typ, typ);
        crt_fprintf(fp, "0\n");
        // Each action starts with an empty stack, so its column 25 is entry 0 and can be zeroed by
        // index below.
        g_n_linien = 0;
        Linie_Oeffnen(25);
        for (LastfallordnerKnoten* f = l.ordnerErster; f; f = f->nachfolger) {
            if (f->einwirkung != a || f->oberordner) continue;
            if (f == last) g_linien[0] = 0;
            Print_Ordner_Streifen(fp, f, 45, f == last);
        }
        for (LastfallKnoten* c = l.lastfallErster; c; c = c->nachfolger) {
            if (c->einwirkung != a || c->ordner) continue;
            Nummer_Name(text, sizeof text, c->nummer, c->bezeichnung);
            crt_fprintf(fp, "58 58\n27 45 53 %%FONT%%\\LOADCASE.OCM\n7 4\n");
            crt_fprintf(fp, " 2 135 16 \xAE%s\xAF\n", text);
            crt_fprintf(fp, "2 900 16 \xAE");
            // Groups count from 1: group 3 prints C.
            if (c->typ == 2) crt_fprintf(fp, "alternativ in Gruppe %c", 'A' + c->gruppe - 1);
            else if (c->typ == 999) crt_fprintf(fp, "additiv (abschnittsweise aufzuteilen)");
            else if (c->typ == 1) crt_fprintf(fp, "additiv");
            else crt_fprintf(fp, "?????");
            crt_fprintf(fp, "\xAF\n");
            crt_fprintf(fp, c == last ? " 1 25 30 25 58\n" : " 1 25  0 25 58\n");
            crt_fprintf(fp, " 1 25 30 45 30\n0\n");
        }
    }
    for (LastfallKnoten* c = l.lastfallErster; c; c = c->nachfolger) {
        // Load cases without an action were passed over by the loops above and follow here at the
        // left margin.
        if (c->einwirkung) continue;
        char text[48];
        Nummer_Name(text, sizeof text, c->nummer, c->bezeichnung);
        crt_fprintf(fp, "58 58\n27 0 53 %%FONT%%\\LOADCASE.OCM\n7 4\n 2 90 16 \xAE%s\xAF\n", text);
        crt_fprintf(fp, "2 900 16 \xAE" "bleibt bei den Nachweisen unberücksichtigt\xAF\n0\n");
    }
    if (l.imperfektionErster) {
        crt_fprintf(fp, "58 58\n27 0 53 %%FONT%%\\IMPRFOLDER.OCM\n7 4\n");
        crt_fprintf(fp, " 2 90 16 \xAEImperfektionsfälle\xAF\n 2 92 16 \xAEImperfektionsfälle\xAF\n0\n");
        for (ImperfektionsKnoten* i = l.imperfektionErster; i; i = i->nachfolger) {
            char text[48];
            Nummer_Name(text, sizeof text, i->nummer, i->bezeichnung);
            crt_fprintf(fp, "58 58\n27 45 53 %%FONT%%\\IMPERFEKTION.OCM\n7 4\n 2 135 16 \xAE%s\xAF\n", text);
            crt_fprintf(fp, i->nachfolger ? " 1 25  0 25 58\n" : " 1 25 30 25 58\n");
            crt_fprintf(fp, " 1 25 30 45 30\n0\n");
        }
    }
}
