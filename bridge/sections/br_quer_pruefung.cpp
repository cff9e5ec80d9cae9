// The data check sheet: a legend, then one line per finding in three sections (dimensions,
// effective widths, section values), each closed by a status line when it found no fault.
#include "br_quer_pruefung.h"

#include "br_quer_edit.h"
#include "br_quer_seiten.h"
#include "br_querschnitt.h"
#include "msvcrt.h"
#include "view_area.h"
#include "view_items.h"
#include "zelkwin.h"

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

void Warnung(Befundliste& b, const char* text)
{
    Add_View_Text(b.area, 10, b.y, text, kFett, BLACK_CI, 0);
    b.y += 15;
    ++b.warnungen;
    ++b.gesamt;
}

void Meldung(Befundliste& b, const char* text)
{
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
int Abmessungen(Befundliste& b, int type)
{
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
