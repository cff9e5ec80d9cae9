// State check of the proof definitions: the checks of proofs, rules, collectives and chosen
// objects, and the window that shows their findings.
#include "nachweise/proof_editor/nchw_zustand.h"

#include <cstdarg>
#include <cstdlib>

#include "nachweise/actions/einwirk_check.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/nchw_neu.h"
#include "nachweise/proof_editor/nchw_objektliste.h"
#include "nachweise/proof_editor/nchw_records.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "nachweise/actions/ueberlagerung.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const char kStatusZeichen = 6;
enum { GRUPPEN = 100 };

void Line(int area, int* y, int font, const char* format, ...) __attribute__((format(printf, 4, 5)));
void Line(int area, int* y, int font, const char* format, ...)
{
    char text[240];
    va_list args;
    va_start(args, format);
    crt_vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Add_View_Text(area, 10, *y, text, font, BLACK_CI, 0);
    *y += 15;
}

void Status_Line(int area, int* y, const char* format)
{
    char line[80];
    crt_snprintf(line, sizeof line, format, kStatusZeichen);
    Add_View_Text(area, 10, *y, line, ZUSTAND_NORMAL, ZustandStatusFarbe, 0);
    *y += 20;
}

// The end of a check: the status line when it found nothing, else 5 pixels more.
int Finish(int area, int* y, int found, const char* status)
{
    if (found == 0) Status_Line(area, y, status);
    else *y += 5;
    return found;
}

int Slots(const NachweisKnoten* p)
{
    const int n = p->typ ? p->typ->objektslots : 0;
    return n < 0 ? 0 : n > NACHWEIS_OBJEKTSLOTS ? NACHWEIS_OBJEKTSLOTS : n;
}

const char* Slot_Text(const NachweisKnoten* p, int s) { return p->typ ? p->typ->objekttext[s] : ""; }

}  // namespace

int Check_Nachweise_Zustand(int area, int* y)
{
    int found = 0;
    for (const NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) {
        if (p->flags == 0) {
            Line(area, y, ZUSTAND_NORMAL, "Der Nachweis %d ist deaktiviert.", p->nummer);
            ++found;
            continue;
        }
        const bool rules = p->extremierungErste != nullptr;
        const bool others = p->lastkollektivErstes || p->generierungErste;
        if (rules && ExtremierungenSchreiben == 0 && !others) {
            Line(area, y, ZUSTAND_FETT, "Dem Nachweis %d sind keine Lastkollektive zugeordnet.", p->nummer);
            Add_View_Text(area, 10, *y,
                          "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an",
                          ZUSTAND_HINWEIS, ZustandHinweisFarbe, 0);
            *y += 15;
            ++found;
        }
        if (!rules && !others) {
            Line(area, y, ZUSTAND_FETT,
                 "Dem Nachweis %d sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
                 p->nummer);
            ++found;
        }
        const int slots = Slots(p);
        if (slots == 0) continue;
        bool provides = false;
        for (int s = 0; s < slots; ++s) {
            const int mode = p->objektmodus[s];
            if (mode == 0 || (mode == 2 && p->objekte[s])) provides = true;
            if (mode == 2 && !p->objekte[s]) {
                Line(area, y, ZUSTAND_FETT, "Dem Nachweis %d sind keine %s zugeordnet.", p->nummer,
                     Slot_Text(p, s));
                ++found;
            }
        }
        if (!provides) {
            Line(area, y, ZUSTAND_FETT, "Der Nachweis %d wird mit 0 Objekten geführt.", p->nummer);
            ++found;
        }
    }
    return Finish(area, y, found, "Nachweise %c");
}

int Check_Extremierungen_Zustand(int area, int* y)
{
    int found = 0;
    for (const NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) {
        for (const ExtremierungsKnoten* e = p->extremierungErste; e; e = e->nachfolger) {
            if (e->zeilenAnzahl <= 0 || !e->zeilen) {
                Line(area, y, ZUSTAND_FETT, "Nachweis %d - Extremierung %d: Die Tabelle ist leer.",
                     p->nummer, e->nummer);
                ++found;
                continue;
            }
            if (e->faktormodus != 2) continue;
            const bool cases = e->basis[0] != 0;
            for (int32_t i = 0; i < e->zeilenAnzahl; ++i) {
                const int32_t id = e->zeilen[i].id;
                if (cases ? Find_Lastfall_Zeile(id) != nullptr : Find_Einwirkungs_Zeile(id) != nullptr) continue;
                Line(area, y, ZUSTAND_FETT,
                     cases ? "Nachweis %d - Extremierung %d: Der Lastfall %d existiert nicht."
                           : "Nachweis %d - Extremierung %d: Die Einwirkung %d existiert nicht.",
                     p->nummer, e->nummer, id);
                ++found;
            }
            int n = 0, rule = 0, basis = 0, kind = 0, comb = 0;
            LastfallFaktorZeile* standard = Build_Nachweis_Faktor_Rows(p, &n, &rule, &basis, &kind, &comb);
            if (Compare_Faktor_Rows(standard, n, e->zeilen, e->zeilenAnzahl)) {
                Line(area, y, ZUSTAND_NORMAL,
                     "Nachweis %d - Extremierung %d: Der Tabelleninhalt entspricht nicht dem Standard.",
                     p->nummer, e->nummer);
                ++found;
            }
            std::free(standard);
        }
    }
    return Finish(area, y, found, "Extremierungen %c");
}

int Check_Lastkollektive_Zustand(int area, int* y)
{
    UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    const int32_t cases = u.lastfaelle ? u.lastfallAnzahl : 0;
    int found = 0;
    for (const NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) {
        for (const LastkollektivKnoten* k = p->lastkollektivErstes; k; k = k->nachfolger) {
            // Counters of every collective start at 0, also those of one without rows.
            for (int32_t i = 0; i < cases; ++i) u.lastfaelle[i].vorkommen = 0;
            if (k->zeilenAnzahl <= 0 || !k->zeilen) {
                Line(area, y, ZUSTAND_NORMAL, "Nachweis %d - Lastkollektiv %d: Die Tabelle ist leer.",
                     p->nummer, k->nummer);
                ++found;
                continue;
            }
            int imperfections = 0;
            for (int32_t r = 0; r < k->zeilenAnzahl; ++r) {
                const int32_t id = k->zeilen[r].id;
                if (id > 0) {
                    if (LastfallZeile* c = Find_Lastfall_Zeile(id)) {
                        ++c->vorkommen;
                        continue;
                    }
                    Line(area, y, ZUSTAND_FETT, "Nachweis %d - Lastkollektiv %d: Der Lastfall %d existiert nicht.",
                         p->nummer, k->nummer, id);
                } else if (id < 0) {
                    if (Find_Imperfektions_Zeile(-id)) {
                        ++imperfections;
                        continue;
                    }
                    Line(area, y, ZUSTAND_FETT,
                         "Nachweis %d - Lastkollektiv %d: Die Imperfektion %d existiert nicht.", p->nummer,
                         k->nummer, id);
                } else {
                    Line(area, y, ZUSTAND_FETT, "Nachweis %d - Lastkollektiv %d: Nulleintrag in Nummernspalte.",
                         p->nummer, k->nummer);
                }
                ++found;
            }
            int tally[GRUPPEN + 1] = {};
            for (int32_t i = 0; i < cases; ++i) {
                const LastfallZeile& c = u.lastfaelle[i];
                const bool permanent = c.einwirkungZeile && c.einwirkungZeile->typcode == 1;
                if (c.vorkommen == 0 && permanent && Get_Nachweis_Typnummer(p) != 989) {
                    Line(area, y, ZUSTAND_NORMAL,
                         "Nachweis %d - Lastkollektiv %d:  LF:%d (ständige Last) ist nicht aufgeführt.",
                         p->nummer, k->nummer, c.nummer);
                    ++found;
                }
                if (c.vorkommen > 1) {
                    Line(area, y, ZUSTAND_NORMAL, "Nachweis %d - Lastkollektiv %d:  LF:%d ist mehrfach aufgeführt.",
                         p->nummer, k->nummer, c.nummer);
                    ++found;
                }
                if (c.vorkommen > 0 && c.gruppe >= 1 && c.gruppe <= GRUPPEN) ++tally[c.gruppe];
            }
            for (int g = 1; g <= GRUPPEN; ++g) {
                if (tally[g] <= 1) continue;
                Line(area, y, ZUSTAND_NORMAL,
                     "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Lastfälle der alt. Gruppe %c aufgeführt.",
                     p->nummer, k->nummer, 'A' + g - 1);
                ++found;
            }
            if (imperfections > 1) {
                Line(area, y, ZUSTAND_NORMAL, "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Imperfektionen aufgeführt.",
                     p->nummer, k->nummer);
                ++found;
            }
        }
    }
    return Finish(area, y, found, "Lastkollektive %c");
}

int Check_Nachweisobjekte_Zustand(int area, int* y)
{
    int found = 0;
    for (const NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) {
        for (int s = 0; s < Slots(p); ++s) {
            const ObjektAuswahl* list = p->objekte[s];
            if (p->objektmodus[s] != 2 || !list) continue;
            for (int32_t i = 1; i <= list[0]; ++i) {
                if (NachweisObjektAuswahl.waehlbar &&
                    NachweisObjektAuswahl.waehlbar(list[i], p->typ->objektart[s]))
                    continue;
                Line(area, y, ZUSTAND_FETT, "Nachweis %d: Objektnr. %d (Typ:%s) existiert nicht.", p->nummer,
                     list[i], Slot_Text(p, s));
                ++found;
            }
        }
    }
    return Finish(area, y, found, "Nachweisobjekte %c");
}

namespace {

int g_centre_x = 0, g_centre_y = 0;

int Run_Checks(int area, int* y)
{
    int found = Check_Nachweise_Zustand(area, y);
    found += Check_Extremierungen_Zustand(area, y);
    found += Check_Lastkollektive_Zustand(area, y);
    found += Check_Nachweisobjekte_Zustand(area, y);
    return found;
}

}  // namespace

int Run_Nachweis_Zustandspruefung(int area, int* y)
{
    Set_Zustand_Farben();
    const int found = Run_Checks(area, y);
    Check_LastkollektivGrenze();
    return found;
}

void Show_Nachweis_Zustandspruefung(void)
{
    const int width = NPIXEL_X <= 574 ? NPIXEL_X - 15 : 560;
    const int height = NPIXEL_Y <= 364 ? NPIXEL_Y - 15 : 350;
    Show_Zustands_Fenster(width, height, 1, &g_centre_x, &g_centre_y, Run_Checks);
}
