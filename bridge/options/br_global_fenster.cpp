// The window "GLOBALE EINSTELLUNGEN" of a bridge component with its option and factor buttons,
// and its sub-windows "BAUSTOFFE", "Optionen Spannungsberechnungen" and "Lastfaktoren".
#include "bridge/options/br_global_fenster.h"

#include "bridge/options/br_faktorfenster.h"
#include "bridge/options/br_faktorsaetze.h"
#include "bridge/options/br_global.h"
#include "bridge/options/br_optionsfenster.h"
#include "nachweise/proof_editor/kombi_bruecke.h"
#include "nachweise/proof_editor/kriech.h"
#include "nad/nad_registry.h"
#include "nad/nad_select.h"
#include "itools/view_area.h"
#include "itools/view_click.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const char* const kHilfe = "GLOBALOPTIONS_FB";

FensterMitte g_haupt = {-1, -1}, g_baustoffe = {-1, -1}, g_spannungen = {-1, -1},
             g_lastfaktoren = {-1, -1};

// Enable flags of the option buttons, kept from one opening to the next.
int g_fb_frei = 1, g_nad_frei = 1, g_relaxation_frei = 1;
int g_grau = -1;

// Identities of the option buttons, stored in the selection word by a click.
enum {
    KNOPF_TRAGFAEHIGKEIT = 1,
    KNOPF_SPANNUNGEN,
    KNOPF_RELAXATION,
    KNOPF_KRIECHEN,
    KNOPF_BAUSTOFFE,
    KNOPF_EINWIRKUNGEN,
    KNOPF_KOMBINATION,
    KNOPF_NAD
};

struct Zustand {
    int nr;        // host application number
    int typ;       // bridge type + 1
    int norm;      // code family 0, 1, 3
    int auswahl;   // selection word
};

bool Mit_Norm(int nr) { return nr == 53 || nr == 67; }
bool Kurz(int nr) { return nr == 114 || nr == 115; }

void Flagge(int x1, int y1, int, int, void*) { Draw_Active_NAD_Flag(x1, y1); }

void Brueckentyp(int area, Zustand& z)
{
    static const char* const kTypen[3] = {"Straßenbrücke", "Geh- und Radwegbrücke",
                                          "Eisenbahnbrücke"};
    Draw_Caption_Underlined(area, 15, 20, 0x11000, BLACK_CI, 2, "%s", "Brückentyp");
    for (int i = 0; i < 3; ++i)
        Add_View_Radio_Button(area, 45, 43 + 17 * i, kTypen[i], 0x1000, BLACK_CI, i + 1, &z.typ,
                              nullptr);
}

// Without the code-family group every button is enabled.
void Knopf(int area, int x, int y, const char* text, int frei, int id, Zustand& z, int w = 180)
{
    Draw_Button300(area, x, y, w, text, 0x1000, BLACK_CI, Mit_Norm(z.nr) ? frei : 1, id,
                   &z.auswahl);
}

// The factor groups: DIN Fachbericht from y0 (caption), Eurocode beside it.
void Beiwerte(int area, Zustand& z, int y0)
{
    Draw_Caption_Underlined(area, 15, y0, 0x11000, BLACK_CI, 2, "%s", "Sicherheitsbeiwerte Fb 101/102");
    Knopf(area, 25, y0 + 28, "Baustoffe", g_fb_frei, KNOPF_BAUSTOFFE, z);
    Knopf(area, 25, y0 + 52, "Einwirkungen", g_fb_frei, KNOPF_EINWIRKUNGEN, z);
    Knopf(area, 25, y0 + 76, "Kombinationsbeiwerte", g_fb_frei, KNOPF_KOMBINATION, z);
    Draw_Caption_Underlined(area, 240, y0, 0x11000, BLACK_CI, 2, "%s", "Sicherheitsbeiwerte Eurocode");
    Add_View_Text(area, 250, y0 + 20, "Die Lastfaktoren werden dem nationalen", 0x41006, BLACK_CI, 0);
    Add_View_Text(area, 250, y0 + 32, "Anwendungsdokument entnommen.", 0x41006, BLACK_CI, 0);
    Add_View_Text(area, 250, y0 + 50, "aktuell:", 0x41006, BLACK_CI, 0);
    Add_View_Callback_Area(area, 295, y0 + 39, 310, y0 + 51, nullptr, Flagge);
    const char* name = Get_Active_NAD_Name();
    Add_View_Text(area, 327, y0 + 50, name ? name : "", 0x41003, BLACK_CI, 0);
    Knopf(area, 250, y0 + 75, "bearbeiten", g_nad_frei, KNOPF_NAD, z, 182);
}

void Zeichnen(int area, Zustand& z)
{
    Clear_Scrollable_View_Area(area);
    Brueckentyp(area, z);
    if (Kurz(z.nr)) {
        Add_View_Line(area, 15, 97, 450, 97, g_grau);
        Add_View_Line(area, 225, 97, 225, 217, g_grau);
        Draw_Caption_Underlined(area, 240, 20, 0x11000, BLACK_CI, 2, "%s", "Nachweisoptionen");
        Knopf(area, 250, 50, "Tragfähigkeitsnachweise", 1, KNOPF_TRAGFAEHIGKEIT, z);
        Beiwerte(area, z, 117);
        Update_Scrollable_View_Area(area);
        return;
    }
    if (Mit_Norm(z.nr)) {
        static const char* const kNormen[3] = {"DIN 4227", "DIN Fachbericht 102", "Eurocode"};
        static const int kWerte[3] = {0, 1, 3};
        Draw_Caption_Underlined(area, 15, 107, 0x11000, BLACK_CI, 2, "%s", "Norm");
        for (int i = 0; i < 3; ++i)
            Add_View_Radio_Button(area, 45, 130 + 17 * i, kNormen[i], 0x1000, BLACK_CI, kWerte[i],
                                  &z.norm, nullptr);
        g_fb_frei = z.norm == 1;
        g_nad_frei = z.norm == 3;
        g_relaxation_frei = z.norm == 1 || z.norm == 3;
    }
    Draw_Caption_Underlined(area, 240, 20, 0x11000, BLACK_CI, 2, "%s", "Berechnungsptionen");
    Knopf(area, 250, 50, "Tragfähigkeitsnachweise", 1, KNOPF_TRAGFAEHIGKEIT, z);
    Knopf(area, 250, 74, "Spannungsberechnungen", 1, KNOPF_SPANNUNGEN, z);
    Knopf(area, 250, 98, "Relaxationsansatz", g_relaxation_frei, KNOPF_RELAXATION, z);
    Knopf(area, 250, 122, "Kriecherzeugende Lasten", 1, KNOPF_KRIECHEN, z);
    Add_View_Line(area, 15, 180, 450, 180, g_grau);
    Add_View_Line(area, 225, 10, 225, 317, g_grau);
    Beiwerte(area, z, 202);
    Update_Scrollable_View_Area(area);
}

// The full creep list of a code family (slots: self-weight, then full list per family).
void Kriech_Liste(int norm, const char* title)
{
    const int slot = norm == BR_NORM_4227 ? 1 : norm == BR_NORM_FB ? 3 : 5;
    KriechLastfallListen[slot] = Edit_Kriech_Lastfaelle(title, KriechLastfallListen[slot]);
}

void Kriecherzeugende_Lasten(const Zustand& z)
{
    const char* const lang = "Kriecherzeugende Lasten/Quasiständige Einwirkungen";
    if (Mit_Norm(z.nr)) {
        Update_KriechLastfallListen(z.norm);
        Kriech_Liste(z.norm, z.norm == BR_NORM_4227 ? "Kriecherzeugende Lasten" : lang);
        return;
    }
    if (z.nr == 10) Update_KriechLastfallListen(z.norm);
    if (z.nr == 11) Update_KriechLastfallListen(BR_NORM_4227);
    Kriech_Liste(BR_NORM_FB, lang);
}

void Ausfuehren(Zustand& z)
{
    switch (z.auswahl) {
    case KNOPF_TRAGFAEHIGKEIT: Edit_Last_Faktoren(); break;
    case KNOPF_SPANNUNGEN: Edit_Spannungs_Optionen(); break;
    case KNOPF_RELAXATION: Edit_Relaxationsansatz(); break;
    case KNOPF_KRIECHEN: Kriecherzeugende_Lasten(z); break;
    case KNOPF_BAUSTOFFE: Edit_Baustoff_Beiwerte(); break;
    case KNOPF_EINWIRKUNGEN: Edit_Einwirkungsbeiwerte_FB(z.typ - 1); break;
    case KNOPF_KOMBINATION: Edit_Kombinationsbeiwerte_FB(z.typ - 1); break;
    case KNOPF_NAD:
        Select_NAD();
        AktiveNadLastfaktoren = Get_NAD_EC0();
        break;
    default: break;
    }
    z.auswahl = 0;
}

}  // namespace

int Edit_Global_Settings(int* norm, Einwirkungsbaum**, Einwirkungsbaum**, Einwirkungsbaum**,
                         Einwirkungsbaum**, Nachweisliste**, Nachweisliste**, Nachweisliste**,
                         Nachweisliste**)
{
    Zustand z = {};
    z.nr = CurOb_Application_Number();
    const int oben = Mit_Norm(z.nr) ? 240 : Kurz(z.nr) ? 150 : 205;
    int x1, y1, x2, y2;
    Get_Fenster_Mitte_Rahmen(&g_haupt, 240, 239, oben, oben - 1, &x1, &y1, &x2, &y2);
    if (g_grau < 0) g_grau = Nearest_RGB_Color(150, 150, 150);
    AktiveNadLastfaktoren = Get_NAD_EC0();
    z.typ = Globaleinstellungen.brueckenTyp + 1;
    const bool speichern = norm && Mit_Norm(z.nr);
    z.norm = speichern ? *norm : z.nr == 10 ? Warn_Uniform_E_Modulus(0) : 0;
    int notiert = z.norm;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "GLOBALE EINSTELLUNGEN", 50, 1);
    Add_Single_Button_to_PS(x1 + 14, y2 - 29, 1, 9, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    const int hilfe = Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 29, 1, 0, 0, kHilfe);
    Add_Single_Button_to_PS(x2 - 40, y2 - 29, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 30, y2 - 45, 1));
    const int area = Create_Scrollable_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
    Move_Mouse_Cursor_to_Button_of_PS(hilfe);
    Activate_Prop_Sheet();
    for (;;) {
        // A changed code family is stored at once, before the next wait.
        if (speichern && z.norm != notiert) {
            *norm = z.norm;
            notiert = z.norm;
        }
        Zeichnen(area, z);
        const int code = Edit_Prop_Sheet();
        if (code == 8 || code == 9) break;
        if (code == 1) {
            Handle_Scrollable_View_Area_Click(area);
            Ausfuehren(z);
        }
    }
    Keep_Fenster_Mitte(&g_haupt);
    Delete_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Globaleinstellungen.brueckenTyp = z.typ - 1;
    const BrueckenGlobaleinstellungen kopie = Globaleinstellungen;
    Set_Kombi_Globaleinstellungen(&kopie);
    return 1;
}

void Edit_Baustoff_Beiwerte(void)
{
    static const double kStandardBeton[4] = {1.5, 1.3, 1.5, 1.5};
    static const double kStandardStahl[4] = {1.15, 1.0, 1.15, 1.15};
    static double beton[4], stahl[4];
    for (int i = 0; i < 4; ++i) {
        beton[i] = Globaleinstellungen.gammaBeton[i];
        stahl[i] = Globaleinstellungen.gammaStahl[i];
    }
    OptionsFenster f = {};
    Open_Options_Fenster(&f, &g_baustoffe, 314, 286, "BAUSTOFFE", 12);
    Draw_Options_Tabelle(&f, 247, 96);
    Draw_Options_Text(&f, 15, 60, "Kombination", 4096);
    Draw_Options_Text(&f, 15, 74, "gem. Tabelle 2.3", 4096);
    Draw_Options_Text(&f, 148, 60, "Beton", 4096);
    Draw_Options_Text_Index(&f, 155, 85, "└", "c", 4096);
    Draw_Options_Text(&f, 225, 60, "Beton- oder", 4096);
    Draw_Options_Text(&f, 225, 72, "Spannstahl", 4096);
    Draw_Options_Text_Index(&f, 245, 88, "└", "s", 4096);
    Draw_Funny_Line_to_PS(f.x1 + 135, f.y1 + 40, f.x1 + 135, f.y1 + 246, BLACK_CI);
    Draw_Funny_Line_to_PS(f.x1 + 215, f.y1 + 40, f.x1 + 215, f.y1 + 246, BLACK_CI);
    static const char* const kZeilen[4][2] = {{"Grund-", "Kombination"},
                                              {"Außergewöhnliche", "Kombination"},
                                              {"Nachweis der", "Ermüdung"},
                                              {"Erdbeben", nullptr}};
    static const int kHoehe[4] = {105, 145, 183, 220};
    static const int kIdBeton[4] = {11, 12, 25, 30}, kIdStahl[4] = {13, 14, 26, 31};
    for (int i = 0; i < 4; ++i) {
        const int y = kHoehe[i];
        Draw_Funny_Line_to_PS(f.x1 + 8, f.y1 + y - 8, f.x2 - 9, f.y1 + y - 8, BLACK_CI);
        Draw_Options_Text(&f, 15, y + 6, kZeilen[i][0], 4096);
        if (kZeilen[i][1]) Draw_Options_Text(&f, 15, y + 18, kZeilen[i][1], 4096);
        const int dx = i == 2 ? 1 : 0;
        Add_Options_Feld(&f, 148 + dx, y, 4, "%4.2f", &beton[i], kStandardBeton[i], kIdBeton[i], true);
        Add_Options_Feld(&f, 238 + dx, y, 4, "%4.2f", &stahl[i], kStandardStahl[i], kIdStahl[i], true);
    }
    Add_Options_Knoepfe(&f, 257, 17, 19, 277, "SICHERHEITSBEIWERTE_FB");
    Add_Standard_Knopf(&f, 123, 257, 21, "Werte gem. DIN FB 102\neinsetzen");
    Run_Options_Fenster(&f, &g_baustoffe, [&](int code) {
        if (code == 21) {
            for (int i = 0; i < 4; ++i) beton[i] = kStandardBeton[i], stahl[i] = kStandardStahl[i];
            Refresh_Options_Felder(&f);
        }
        if (code == 17) return 0;
        if (code != 19) return -1;
        for (int i = 0; i < 4; ++i) {
            Globaleinstellungen.gammaBeton[i] = beton[i];
            Globaleinstellungen.gammaStahl[i] = stahl[i];
        }
        return 1;
    });
}

void Edit_Last_Faktoren(void)
{
    static double setzung, temperatur;
    setzung = Globaleinstellungen.abminderungSetzung;
    temperatur = Globaleinstellungen.abminderungTemperatur;
    OptionsFenster f = {};
    Open_Options_Fenster(&f, &g_lastfaktoren, 197, 175, "Lastfaktoren", 12);
    Draw_Options_Tabelle(&f, 137, 60);
    Draw_Options_Text(&f, 15, 55, "Abminderungsfaktor infolge:", 4096);
    Draw_Options_Text(&f, 25, 86, "Setzung", 4096);
    Draw_Options_Text(&f, 25, 116, "Temperatur", 4096);
    const int s = Add_Options_Feld(&f, 120, 74, 5, "%5.3f", &setzung, 0.0, 6, false);
    const int t = Add_Options_Feld(&f, 120, 104, 5, "%5.3f", &temperatur, 0.0, 7, false);
    Add_SingleStep_to_Float(s, 0.0, 0.1, 1.0);
    Add_SingleStep_to_Float(t, 0.0, 0.1, 1.0);
    Add_Options_Knoepfe(&f, 145, 2, 4, -1, kHilfe);
    Run_Options_Fenster(&f, &g_lastfaktoren, [&](int code) {
        if (code == 2) return 0;
        if (code != 4) return -1;
        Globaleinstellungen.abminderungSetzung = setzung;
        Globaleinstellungen.abminderungTemperatur = temperatur;
        return 1;
    });
}

namespace {

const char* const kQuerschnittsarten[5] = {"Brutto      ", "Netto       ", "ideell Ap   ",
                                          "ideell As   ", "ideell Ap+As"};
enum { ARTEN_ZEILEN = 12 };

// Radio button with its text; the text acts as the button.
int Auswahl_Knopf(const OptionsFenster& f, int x, int y, int id, int value, int* shared,
                  const char* text)
{
    const int b = Add_Alternativ_Button_to_PS(f.x1 + x, f.y1 + y, RADIO_BUTTON_LAYOUT, id, value, shared);
    if (text) Add_Aligned_Connected_Text_to_Button_of_PS(b, f.x1 + x + 20, f.y1 + y + 10, text, 0x1000, BLACK_CI);
    return b;
}

}  // namespace

void Edit_Spannungs_Optionen(void)
{
    BrueckenGlobaleinstellungen& g = Globaleinstellungen;
    static double alpha;
    alpha = g.alphaWert;
    int normalkraft = g.querschnittNormalkraft + 1, moment = g.querschnittMoment + 1;
    int linie = g.spannungsDehnungslinie, alpha_art = g.alphaVorgabe;
    OptionsFenster f = {};
    Open_Options_Fenster(&f, &g_spannungen, 409, 533, "Optionen Spannungsberechnungen", 20);
    Draw_Options_Tabelle(&f, 318, 58);
    Draw_Options_Text(&f, 15, 54, "Stahl- und Betonspannungen in Zustand I", 0x11000);
    Draw_Options_Text(&f, 25, 74, "Querschnittswerte", 4096);
    Draw_Options_Text(&f, 155, 74, "Lastfall", 4096);
    const int tabelle = Add_Tabel_to_PS(ARTEN_ZEILEN, ARTEN_ZEILEN);
    Add_Count_Column_to_Tabel(tabelle, f.x1 + 25, f.y1 + 81, 2);
    const int spalte = Add_Text_Column_to_Tabel(tabelle, f.x1 + 33, f.y1 + 81, 12);
    Connect_SelectMenue_to_TabelColumn(spalte, kQuerschnittsarten, 5);
    Set_Tabel_Column_ReturnCode(spalte, 30);
    Set_Text_Column_Defaultstring(spalte, Check_SelectMenue_Text(spalte, 0));
    static const char* const kLastfaelle[ARTEN_ZEILEN][2] = {
        {"G", "1"}, {"G", "2"}, {"G", "3"}, {"Vorspannung mit sofortigem Verbund", nullptr},
        {"Vorspannung mit nachträglichem Verbund", nullptr}, {"Vorspannung ohne Verbund", nullptr},
        {"Verkehr", nullptr}, {"Stützensenkung", nullptr}, {"Temperatur", nullptr},
        {"Horizontaler Erddruck", nullptr}, {"Wind", nullptr}, {"Außergewöhnliche Einw.", nullptr}};
    for (int i = 0; i < ARTEN_ZEILEN; ++i) {
        Draw_Options_Text_Index(&f, 155, 94 + 14 * i, kLastfaelle[i][0], kLastfaelle[i][1], 4096);
        // A kind the pick list does not know becomes "ideell Ap+As" in the record at once.
        int32_t& art = g.querschnittswerteJeLastfall[i];
        if (art < 1 || art > 5) art = 5;
        Fill_Text_Column_of_Tabel(spalte, i, Check_SelectMenue_Text(spalte, art - 1));
    }
    Set_Tabel_to_Constant_Size(tabelle);
    Draw_Options_Text(&f, 150, 272, "Normalkraft              Moment", 4096);
    Draw_Options_Text(&f, 25, 292, "Vollquerschnitt", 4096);
    Draw_Options_Text(&f, 25, 310, "mitwirkender Querschnitt", 4096);
    Auswahl_Knopf(f, 165, 281, 48, 1, &normalkraft, nullptr);
    Auswahl_Knopf(f, 165, 299, 49, 2, &normalkraft, nullptr);
    Auswahl_Knopf(f, 255, 281, 50, 1, &moment, nullptr);
    Auswahl_Knopf(f, 255, 299, 51, 2, &moment, nullptr);

    Draw_Funny_Area_to_PS(6, f.x1 + 7, f.y1 + 326, f.x2 - 7, f.y1 + 490, 0);
    pxFgc(GetJUVColor(BUTTON_CI));
    pxRect(f.x1 + 8, f.y1 + 327, f.x2 - 9, f.y1 + 345);
    Draw_Options_Text(&f, 15, 341, "Stahl- und Betonspannungen in Zustand II", 0x11000);
    Draw_Options_Text(&f, 15, 363, "Spannungsdehnungslinie für Beton", 4096);
    Auswahl_Knopf(f, 25, 370, 60, 1, &linie, "Parabel-Rechteck gemäß EC2, 3.1.7, Bild 3.3");
    Auswahl_Knopf(f, 25, 390, 62, 2, &linie, "Gemäß EC2, 3.1.5, Bild 3.2");
    Auswahl_Knopf(f, 25, 410, 61, 3, &linie, "linear mit");
    const int berechnen = Auswahl_Knopf(f, 45, 430, 65, 1, &alpha_art, "║ berechnen");
    const int vorgeben = Auswahl_Knopf(f, 45, 452, 67, 2, &alpha_art, "║ vorgeben mit:");
    const int feld = Add_Options_Feld(&f, 160, 450, 6, "%6.2f", &alpha, 0.0, 69, false);
    Add_Options_Knoepfe(&f, 500, 23, 25, -1, kHilfe);
    // alpha is asked for only with the linear line, its value only when given.
    auto aktivitaet = [&]() {
        const bool linear = linie == 3;
        Change_Activity_PS(berechnen, linear ? 1 : -1);
        Change_Activity_PS(vorgeben, linear ? 1 : -1);
        Change_Activity_PS(feld, linear && alpha_art == 2 ? 1 : -1);
    };
    aktivitaet();
    Run_Options_Fenster(&f, &g_spannungen, [&](int code) {
        if (code == 23) return 0;
        if (code == 25) {
            for (int i = 0; i < ARTEN_ZEILEN; ++i) {
                const int k = SelectMenue_Text_Index(spalte, Get_Text_Column_of_Tabel(spalte, i));
                if (k >= 0) g.querschnittswerteJeLastfall[i] = k + 1;
            }
            g.alphaWert = alpha;
            g.querschnittNormalkraft = normalkraft - 1;
            g.querschnittMoment = moment - 1;
            g.spannungsDehnungslinie = linie;
            g.alphaVorgabe = alpha_art;
            return 1;
        }
        aktivitaet();
        return -1;
    });
}
