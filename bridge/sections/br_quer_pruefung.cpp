// The data check sheet: a legend, then one line per finding in three sections (dimensions,
// effective widths, section values), each closed by a status line when it found no fault, every
// finding also on standard error; and the plausibility checks of a calculation's input, reported
// in the listing and on standard error.
#include "bridge/sections/br_quer_pruefung.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "bridge/sections/br_dat01.h"
#include "bridge/options/br_optionen.h"
#include "bridge/sections/br_quer_edit.h"
#include "bridge/sections/br_quer_seiten.h"
#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "nachweise/proof_editor/kombi_pruefung.h"
#include "platform/msvcrt/cp850.h"
#include "itools/geo_clip.h"
#include "platform/msvcrt/msvcrt.h"
#include "bridge/materials/spannstahl.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

struct Mitte {
    int x, y, gesetzt;
};
Mitte g_mitte = {0, 0, 0};

const int kFett = 0x11000, kNormal = 0x1000, kBlass = 0x1002;
const char kStatus = 6;  // the status mark of the sheet font

// The lines written into the area, with the warning count of the current section.
struct Befundliste {
    int area;
    int y;
    int gruen;
    int warnungen;  // of the current section
    int gesamt;     // warnings of all sections
};

// A finding goes to standard error too, as the texts of message boxes do: a batch run shows what
// the engineer would see.
void Melden(const char* art, const char* text)
{
    const std::string zeile = std::string("btn035: Datenprüfung: ") + art + ": " + text;
    std::fprintf(stderr, "%s\n", Cp850_To_Utf8(zeile.c_str()).c_str());
}

void Warnung(Befundliste& b, const char* text)
{
    Melden("Warnung", text);
    Add_View_Text(b.area, 10, b.y, text, kFett, BLACK_CI, 0);
    b.y += 15;
    ++b.warnungen;
    ++b.gesamt;
}

void Meldung(Befundliste& b, const char* text)
{
    Melden("Meldung", text);
    Add_View_Text(b.area, 10, b.y, text, kNormal, BLACK_CI, 0);
    b.y += 12;
}

// Closes a section: its status line when it found no fault, else 5 extra pixels.
void Abschluss(Befundliste& b, const char* status)
{
    if (b.warnungen == 0) {
        char text[64];
        crt_sprintf(text, "%s %c", status, kStatus);
        Add_View_Text(b.area, 10, b.y, text, kNormal, b.gruen, 0);
        b.y += 20;
    } else {
        b.y += 5;
    }
    b.warnungen = 0;
}

void Negative_Masse(Befundliste& b, int n)
{
    char text[64];
    if (n == 1) crt_sprintf(text, "%d negatives Maß eingegeben.", 1);
    else crt_sprintf(text, "%d negative Maße eingegeben.", n);
    Warnung(b, text);
}

// Dimensions: the score it adds beyond its one warning.
// The outline the page's values give, when it is not a sound member: one warning (1).
int Umriss_Der_Felder(Befundliste& b, int type)
{
    double y[40], z[40];
    const int n[5] = {4, 10, 12, 36, 32};
    if (type < 0 || type >= 5) return 0;
    double h = 0.0, d = 0.0;
    Build_Querschnittsumriss(type, -1, y, z, n[type], &h, &d);
    char grund[200], text[240];
    if (!Find_Umriss_Fehler(type, y, z, n[type], grund, sizeof grund)) return 0;
    crt_sprintf(text, "%s; kein Nachweis wird geführt.", grund);
    Warnung(b, text);
    return 1;
}

int Abmessungen(Befundliste& b, int type)
{
    Umriss_Der_Felder(b, type);
    if (type == QUERSCHNITT_HOHLKASTEN) {
        const int seiten = Check_Geometrie_Hohlkasten();
        if (seiten > 0) {
            Warnung(b, "Kantenlänge < 1 cm!");
            b.warnungen = 0;  // the next section follows without the extra pixels
            return seiten;    // with the warning: the sides plus one
        }
        Abschluss(b, "Abmessungen");
        return 0;
    }
    int duenn = 0, n = 0;
    switch (type) {
    case QUERSCHNITT_RECHTECK: n = Check_Geometrie_Rechteck(); break;
    case QUERSCHNITT_PLATTENBALKEN: n = Check_Geometrie_Plattenbalken(&duenn); break;
    case QUERSCHNITT_DOPPELT: n = Check_Geometrie_DoppelT(&duenn); break;
    case QUERSCHNITT_KREISRING: n = Check_Geometrie_Kreisring(); break;
    default: break;
    }
    if (n > 0) Negative_Masse(b, n);
    if (duenn) Meldung(b, "Plattendicke < 15 cm");
    Abschluss(b, "Abmessungen");
    return n;  // with the warning: n plus one
}

void Mitwirkende_Breiten(Befundliste& b, int type)
{
    MitwirkendeBreitenBefund f{};
    if (type == QUERSCHNITT_PLATTENBALKEN || type == QUERSCHNITT_DOPPELT) Check_Mitwirkende_Breiten(type, &f);
    const QuerschnittEditorZustand& e = QuerschnittEditor;
    char text[128];
    if (f.ortFehler) {
        crt_sprintf(text, "Qrt s = %.0lf cm (l = %.0lf cm) außerhalb des zulässigen Bereichs.", e.stelle,
                    e.spannweite);
        Warnung(b, text);
    }
    if (f.negativ > 0) Negative_Masse(b, f.negativ);
    if (f.breiteFehler) Meldung(b, "Gurtbreite kleiner als die mitwirkende Breite.");
    if (f.kurzeStuetzweite) {
        crt_sprintf(text, "Stützweite l = %.0lf cm < 200 cm.", e.spannweite);
        Meldung(b, text);
    }
    Abschluss(b, "Mitwirkende Breiten");
}

void Querschnittswerte(Befundliste& b)
{
    const int code = Check_Torsionswerte();  // 1 t DIN 4227, 10 t EC 2, 100 I_T, 1000 reduction
    if (code / 1000 % 10) Warnung(b, "Abminderungsfaktor für It <= 0.");
    if (code / 100 % 10) Warnung(b, "It <= 0.");
    if (code % 100) Warnung(b, "Dicke t des Torsionshohlkastens <= 0.");
    Abschluss(b, "Querschnittswerte");
}

}  // namespace

int Check_Querschnitt_Daten(int type)
{
    if (!g_mitte.gesetzt) g_mitte = {NPIXEL_X / 2, NPIXEL_Y / 2, 1};
    const int w = NPIXEL_X > 574 ? 560 : NPIXEL_X - 15;
    const int h = NPIXEL_Y > 364 ? 350 : NPIXEL_Y - 15;
    int x1 = g_mitte.x - w / 2, y1 = g_mitte.y - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_mitte.x = (x1 + x2) / 2;
    g_mitte.y = (y1 + y2) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Überpüfung des aktuellen Zustandes", 0, 1);
    Set_Windows_Break_Button(1);

    Befundliste b{};
    b.area = Create_Scrollable_View_Area(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);
    b.gruen = Nearest_Color_Index(0, 120, 0);
    const int blau = Nearest_Color_Index(30, 160, 180);
    Add_View_Bitmap(b.area, "checkpic.bmp", 8, 15, 80, 70, Nearest_Color_Index(255, 255, 0));
    Add_View_Text(b.area, 70, 20, "fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)",
                  kFett, BLACK_CI, 0);
    Add_View_Text(b.area, 80, 35, "normal gesetzte Meldungen (weisen auf aussergewöhnliche Zustände hin)",
                  kNormal, BLACK_CI, 0);
    Add_View_Text(b.area, 90, 50, "Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)",
                  kNormal, b.gruen, 0);
    Add_View_Text(b.area, 100, 63, "blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)",
                  kBlass, blau, 0);
    Add_View_Line(b.area, 10, 73, 510, 73, BLACK_CI);

    b.y = 105;
    int score = Abmessungen(b, type);
    if (type != QUERSCHNITT_RECHTECK) Mitwirkende_Breiten(b, type);
    Querschnittswerte(b);
    score += b.gesamt;
    if (b.gesamt == 0) {
        b.y += 10;
        Add_View_Text(b.area, 10, b.y, "keine auf Fehler hinweisende Datenzustände entdeckt.", kFett,
                      b.gruen, 0);
    }

    Activate_Prop_Sheet();
    Update_Scrollable_View_Area(b.area);
    int dx0 = 0, dy0 = 0;
    Prop_Sheet_Displacement(&dx0, &dy0);
    Edit_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    g_mitte.x += dx - dx0;
    g_mitte.y += dy - dy0;
    Delete_Scrollable_View_Area(b.area);
    Undefine_Prop_Sheet();
    return score;
}

// ---- Plausibility of a calculation's input ----------------------------------------------------

namespace {

const char* const kFormen[5] = {"Rechteck", "Plattenbalken", "Doppel-T", "Hohlkasten", "Kreisring"};

const char* Form(int typ) { return typ >= 0 && typ < 5 ? kFormen[typ] : "unbekannte Form"; }

// The record's name without its padding.
std::string Name(const BrueckenQuerschnitt& q)
{
    std::string n(q.name, strnlen(q.name, sizeof q.name));
    while (!n.empty() && n.back() == ' ') n.pop_back();
    return n;
}

void Befund(std::vector<std::string>* befunde, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    crt_vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (befunde) befunde->push_back(text);
}

}  // namespace

int Check_Querschnitt_Umriss(const BrueckenQuerschnitt* q, std::vector<std::string>* befunde)
{
    if (!q) return 0;
    char grund[200];
    if (Find_Umriss_Fehler(q->typ, q->konturY, q->konturZ, q->anzPunkte, grund, sizeof grund)) {
        Befund(befunde, "Querschnitt \"%s\" (%s): %s; kein Nachweis wird geführt", Name(*q).c_str(), Form(q->typ), grund);
        return 1;
    }
    if (q->typ != QUERSCHNITT_HOHLKASTEN || q->anzPunkte <= 10) return 0;
    for (int s = 0; s < 2; ++s) {
        // The value block is packed: its corners are read by value.
        double ey[4], ez[4];
        for (int k = 0; k < 4; ++k) ey[k] = q->werte.stegY[s][k], ez[k] = q->werte.stegZ[s][k];
        if (!Find_Steg_Fehler(ey, ez, q->konturZ[0], q->konturZ[10], grund, sizeof grund)) continue;
        Befund(befunde, "Querschnitt \"%s\" (%s), Stegkoordinaten %s: %s; kein Nachweis wird geführt", Name(*q).c_str(),
               Form(q->typ), s == 0 ? "links" : "rechts", grund);
        return 1;
    }
    return 0;
}

int Check_Spannglieder_Im_Querschnitt(const BrueckenQuerschnitt* q, const Spannstahltabelle* sp,
                                      std::vector<std::string>* befunde)
{
    if (!q || !sp || !sp->lagen || !q->konturY || !q->konturZ || q->anzPunkte < 3) return 0;
    int n = 0;
    for (int i = 0; i < sp->anzahl; ++i) {
        // A layer of no tendons carries no steel: where it stands does not matter.
        if (!Traegt_Spannstahl(sp->lagen[i])) continue;
        const double y = sp->lagen[i].d1, z = sp->lagen[i].d2;
        if (q->typ == QUERSCHNITT_KREISRING) {
            // A ring's layer is a circle at its depth h from the outer edge, within the wall.
            const double h = Ring_Randabstand(sp->lagen[i]);
            if (h > 0.0 && h < (q->werte.hoehe - q->werte.innenDurchmesser) / 2.0) continue;
            Befund(befunde, "Spannstahllage %d (h = %.1lf cm) liegt außerhalb des Querschnitts \"%s\" (%s)",
                   i + 1, h, Name(*q).c_str(), Form(q->typ));
            ++n;
            continue;
        }
        if (Classify_Point_In_Polygon(q->anzPunkte, q->konturY, q->konturZ, y, z) != 0) continue;
        Befund(befunde, "Spannstahllage %d (y = %.1lf cm, z = %.1lf cm) liegt außerhalb des Querschnitts \"%s\" (%s)",
               i + 1, y, z, Name(*q).c_str(), Form(q->typ));
        ++n;
    }
    return n;
}

int Check_Stab_Querschnitt(int shape, const MaterialNachweisOptionen* o,
                           std::vector<std::string>* befunde)
{
    if (!o) return 0;
    const BrueckenQuerschnitt* gerechnet = Get_BrueckenQuerschnitt(shape);
    const bool gevoutet = o->querschnittId[0] != o->querschnittId[1];
    int n = 0;
    for (int k = 0; k < (gevoutet ? 2 : 1); ++k) {
        const int id = o->querschnittId[k];
        if (gerechnet && gerechnet->id == id && gerechnet->typ == shape) continue;
        const char* welcher = !gevoutet ? "Querschnitt" : k == 0 ? "Anfangsquerschnitt" : "Endquerschnitt";
        const BrueckenQuerschnitt* gewaehlt = nullptr;
        for (int i = 0; i < BrueckenQuerschnittAnzahl && !gewaehlt; ++i)
            if (BrueckenQuerschnitte[i].id == id) gewaehlt = &BrueckenQuerschnitte[i];
        char was[96];
        if (gewaehlt)
            crt_snprintf(was, sizeof was, "%s \"%s\" (%s)", welcher, Name(*gewaehlt).c_str(), Form(gewaehlt->typ));
        else
            crt_snprintf(was, sizeof was, "%s Nr. %d", welcher, id);
        if (!gerechnet)
            Befund(befunde, "%s des Stabes: die Bibliothek enthält keinen Querschnitt der Nachweisart (%s)", was, Form(shape));
        else
            Befund(befunde, "%s des Stabes %s: gerechnet wird mit \"%s\" (%s) der Nachweisart (%s)", was,
                   gewaehlt ? "passt nicht zur Nachweisart" : "fehlt in der Bibliothek",
                   Name(*gerechnet).c_str(), Form(gerechnet->typ), Form(shape));
        ++n;
    }
    return n;
}

int Check_Schnittgroessen(const double* kraefte, int anzahl, std::vector<std::string>* befunde)
{
    for (int i = 0; kraefte && i < anzahl; ++i)
        if (kraefte[i] != 0.0) return 0;
    Befund(befunde, anzahl > 0 ? "Alle Schnittgrößen der Lastfälle sind null"
                               : "Keine Lastfälle mit Schnittgrößen");
    return 1;
}

int Check_Schnittgroessen_Nullfaelle(const double* kraefte, const int* nummern, int faelle,
                                     std::vector<std::string>* befunde)
{
    std::vector<int> null;
    for (int f = 0; kraefte && f < faelle; ++f) {
        const double* z = kraefte + 6 * f;
        if (z[0] == 0.0 && z[1] == 0.0 && z[2] == 0.0 && z[3] == 0.0 && z[4] == 0.0 && z[5] == 0.0)
            null.push_back(nummern ? nummern[f] : f + 1);
    }
    if (null.empty() || (int)null.size() == faelle) return 0;
    // The numbers as runs "a-b", at most a dozen of them.
    const std::string liste = Lastfall_Laeufe(null, 12);
    char text[96];
    crt_snprintf(text, sizeof text, "Bei %d von %d Lastfällen sind alle Schnittgrößen null: ",
                 (int)null.size(), faelle);
    Befund(befunde, "%s%s", text, liste.c_str());
    return 1;
}

void Print_Eingabe_Warnung(FILE* fp, const std::string& befund)
{
    if (fp) crt_fprintf(fp, "  \xCE" "bWarnung:\xCE" "r %s\n", befund.c_str());
    std::fprintf(stderr, "btn035: Warnung: %s\n", Cp850_To_Utf8(befund.c_str()).c_str());
}
