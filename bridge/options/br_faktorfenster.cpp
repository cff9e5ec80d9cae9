// The factor windows after DIN Fachbericht 101 and 102: partial factors for actions with the
// scatter factors of prestress, and the combination factors with psi0 of temperature and psi1 of
// railway traffic by the number of loaded tracks; the footnote buttons of their tables.
#include "bridge/options/br_faktorfenster.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <vector>

#include "bridge/options/br_global.h"
#include "bridge/options/br_optionsfenster.h"
#include "itools/raster_bild.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const char* const kHilfe = "SICHERHEITSBEIWERTE_FB";
const double kStandardGleise[3] = {0.8, 0.7, 0.6};

FensterMitte g_einwirkung = {-1, -1}, g_streuung = {-1, -1}, g_kombination = {-1, -1},
             g_psi0 = {-1, -1}, g_psi1 = {-1, -1};

// Working copies of the actions window (T[t][s][c] of one bridge type).
double g_T[2][TEILSICHERHEIT_SPALTEN];
// Working copies of the combination window (K[t][r][c]) and its three track values.
double g_K[4][KOMBINATION_SPALTEN];
double g_gleise[3];

}  // namespace


namespace {

// One sub-row of the actions window: the action (first sub-row only), the sub-row, the
// designation's index behind the gamma, the column c and the field ids of S/V and A (0 none).
struct EinwirkungZeile {
    const char* aktion;
    const char* unter;
    const char* index;
    int c, id_sv, id_a;
};
const EinwirkungZeile kEinwirkungen[13] = {
    {"Dauernde Einwirkungen", "ungünstig", "Gsup", 0, 11, 13},
    {nullptr, "günstig", "Ginf", 1, 12, 14},
    {"Horizontaler Erddruck", "ungünstig", "Gsup", 2, 28, 0},
    {nullptr, "günstig", "Ginf", 3, 76, 0},
    {"Vorspannung", nullptr, "P", 4, 34, 35},
    {"Setzungen", nullptr, "Gset", 5, 40, 0},
    {"Verkehr", "ungünstig", "Q", 6, 49, 51},
    {nullptr, "günstig", nullptr, 7, 50, 52},
    {"Temperatur", "ungünstig", "Q", 8, 53, 55},
    {nullptr, "günstig", nullptr, 9, 54, 56},
    {"Andere variable Einw.", "ungünstig", "Q", 10, 59, 61},
    {nullptr, "günstig", nullptr, 11, 60, 62},
    {"Außergewöhnliche Einw.", nullptr, "A", 10, 0, 69},
};

// Scatter factors of prestress: rSup, rInf of immediate/no bond and of subsequent bond.
int Edit_Streuung_Vorspannung(void)
{
    static double sup[2], inf[2];
    const double standard_sup[2] = {1.05, 1.1}, standard_inf[2] = {0.95, 0.9};
    for (int i = 0; i < 2; ++i) {
        sup[i] = Globaleinstellungen.rSup[i];
        inf[i] = Globaleinstellungen.rInf[i];
    }
    OptionsFenster f = {};
    Open_Options_Fenster(&f, &g_streuung, 312, 204, "STREUUNG DER VORSPANNUNG", 8);
    Draw_Options_Tabelle(&f, 166, 96);
    Draw_Options_Text(&f, 15, 60, "Vorspannung", 4096);
    Draw_Options_Text(&f, 15, 74, "gem. 2.5.4.2 (4)", 4096);
    Draw_Options_Text_Index(&f, 190, 85, "r", "sup", 4096);
    Draw_Options_Text_Index(&f, 250, 85, "r", "inf", 4096);
    Draw_Funny_Line_to_PS(f.x1 + 8, f.y1 + 97, f.x2 - 9, f.y1 + 97, BLACK_CI);
    const char* const zeilen[2][2] = {{"Sofortiger/ohne", "Verbund"}, {"Nachträglicher", "Verbund"}};
    for (int i = 0; i < 2; ++i) {
        const int y = 106 + 30 * i;
        Draw_Options_Text(&f, 15, y + 10, zeilen[i][0], 4096);
        Draw_Options_Text(&f, 15, y + 22, zeilen[i][1], 4096);
        Add_Options_Feld(&f, 180, y + 4, 4, "%4.2f", &sup[i], standard_sup[i], 11 + i, true);
        Add_Options_Feld(&f, 240, y + 4, 4, "%4.2f", &inf[i], standard_inf[i], 13 + i, true);
    }
    Add_Options_Knoepfe(&f, 174, 17, 19, -1, kHilfe);
    Add_Standard_Knopf(&f, 123, 174, 21, "Werte gem. DIN FB 102\neinsetzen");
    return Run_Options_Fenster(&f, &g_streuung, [&](int code) {
        if (code == 21) {
            for (int i = 0; i < 2; ++i) sup[i] = standard_sup[i], inf[i] = standard_inf[i];
            Refresh_Options_Felder(&f);
        }
        if (code == 17) return 0;
        if (code != 19) return -1;
        for (int i = 0; i < 2; ++i) {
            Globaleinstellungen.rSup[i] = sup[i];
            Globaleinstellungen.rInf[i] = inf[i];
        }
        return 1;
    });
}

}  // namespace

void Load_Einwirkungsbeiwerte_Edit(int t, const BrueckenGlobaleinstellungen* source)
{
    if (t < 0 || t >= BRUECKENTYPEN || !source) return;
    for (const EinwirkungZeile& z : kEinwirkungen) {
        if (z.id_sv) g_T[0][z.c] = source->teilsicherheitsbeiwerte[t][0][z.c];
        if (z.id_a) g_T[1][z.c] = source->teilsicherheitsbeiwerte[t][1][z.c];
    }
}

int Edit_Einwirkungsbeiwerte_FB(int t)
{
    if (t < 0 || t >= BRUECKENTYPEN) return 0;
    OptionsFenster f = {};
    Open_Options_Fenster(&f, &g_einwirkung, 398, 502,
            t == BRUECKE_EISENBAHN ? "EINWIRKUNGEN EISENBAHN" : "EINWIRKUNGEN STRASSE/RADWEG", 40);
    Draw_Options_Tabelle(&f, 462, 96);
    Draw_Options_Text(&f, 15, 60, "Einwirkung", 4096);
    Draw_Options_Text(&f, 15, 74, t == BRUECKE_EISENBAHN ? "gem. Tabelle G.1" : "gem. Tabelle C.1", 4096);
    Draw_Options_Text(&f, 165, 60, "Bezeichnung", 4096);
    Draw_Options_Text(&f, 245, 60, "Bemessungssituation", 4096);
    Draw_Options_Text(&f, 256, 88, "S/V", 4096);
    Draw_Options_Text(&f, 316, 88, "A", 4096);
    Draw_Funny_Line_to_PS(f.x1 + 160, f.y1 + 40, f.x1 + 160, f.y1 + 461, BLACK_CI);
    Draw_Funny_Line_to_PS(f.x1 + 240, f.y1 + 40, f.x1 + 240, f.y1 + 461, BLACK_CI);
    Draw_Funny_Line_to_PS(f.x1 + 240, f.y1 + 70, f.x2 - 9, f.y1 + 70, BLACK_CI);
    Draw_Funny_Line_to_PS(f.x1 + 8, f.y1 + 97, f.x2 - 9, f.y1 + 97, BLACK_CI);
    Load_Einwirkungsbeiwerte_Edit(t, &Globaleinstellungen);
    const BrueckenGlobaleinstellungen& v = GlobaleinstellungenVorgabe;
    int zwilling[2] = {0, 0};  // the two fields of T[t][1][10]
    int y = 104;
    for (const EinwirkungZeile& z : kEinwirkungen) {
        if (z.aktion) {
            if (y > 104) Draw_Funny_Line_to_PS(f.x1 + 8, f.y1 + y - 3, f.x2 - 9, f.y1 + y - 3, BLACK_CI);
            Draw_Options_Text(&f, 15, y + (z.unter ? 8 : 12), z.aktion, 4096);
        }
        if (z.unter) Draw_Aligned_Funny_Text_to_PS(f.x1 + 155, f.y1 + y + 21, z.unter, 4096, 2, 512);
        if (z.index) Draw_Options_Text_Index(&f, 180, y + 12, "└", z.index, 4096);
        if (z.id_sv)
            Add_Options_Feld(&f, 250, y, 4, "%4.2f", &g_T[0][z.c], v.teilsicherheitsbeiwerte[t][0][z.c], z.id_sv, true);
        if (z.id_a) {
            const int h = Add_Options_Feld(&f, 305, y, 4, "%4.2f", &g_T[1][z.c], v.teilsicherheitsbeiwerte[t][1][z.c], z.id_a, true);
            if (z.id_a == 61) zwilling[0] = h;
            if (z.id_a == 69) zwilling[1] = h;
        }
        if (z.c == 4 && z.id_a == 35) {
            const int b = Add_Single_Button_to_PS(f.x1 + 345, f.y1 + y - 3, 1, 72, nullptr,
                                                  SYMBOLIC_MORE_RASTER, 0);
            Set_Comment_to_Button_PS(b, "Beiwerte zur Streuung\nder Vorspannung");
        }
        y += 27;
    }
    Add_Options_Knoepfe(&f, 470, 17, 19, -1, kHilfe);
    Add_Standard_Knopf(&f, 123, 470, 71, "Standardwerte gemäß\nDIN-FB 101 setzen");
    return Run_Options_Fenster(&f, &g_einwirkung, [&](int code) {
        switch (code) {
        case 17: return 0;
        case 61:
        case 69:
            // Both fields edit one copy: the other shows the new value too.
            Refresh_Button_of_PS(zwilling[code == 61 ? 1 : 0]);
            return -1;
        case 71:
            Load_Einwirkungsbeiwerte_Edit(t, &GlobaleinstellungenVorgabe);
            Refresh_Options_Felder(&f);
            return -1;
        case 72: Edit_Streuung_Vorspannung(); return -1;
        case 19:
            for (const EinwirkungZeile& z : kEinwirkungen) {
                if (z.id_sv) Globaleinstellungen.teilsicherheitsbeiwerte[t][0][z.c] = g_T[0][z.c];
                if (z.id_a) Globaleinstellungen.teilsicherheitsbeiwerte[t][1][z.c] = g_T[1][z.c];
            }
            return 1;
        default: return -1;
        }
    });
}

namespace {

// Arrow to the right and the footnote number in parentheses, 45 x 17 pixels, 6 bytes a row.
struct Fussnotenbild {
    unsigned char bits[17 * 6];
    RasterPicture bild;
};

void Punkt(unsigned char* bits, int x, int y) { Raster_Punkt(bits, 6, 45, 17, x, y); }

void Zeichen(unsigned char* bits, int x0, const char* const* zeilen)
{
    for (int y = 0; y < 7; ++y)
        for (int x = 0; zeilen[y][x]; ++x)
            if (zeilen[y][x] == '1') Punkt(bits, x0 + x, 5 + y);
}

const RasterPicture* Fussnote(int nummer)
{
    static Fussnotenbild bilder[2];
    Fussnotenbild& b = bilder[nummer == 5 ? 1 : 0];
    if (b.bild.bits) return &b.bild;
    static const char* const kAuf[7] = {"01", "10", "10", "10", "10", "10", "01"};
    static const char* const kZu[7] = {"10", "01", "01", "01", "01", "01", "10"};
    static const char* const kEins[7] = {"00100", "01100", "00100", "00100", "00100", "00100", "01110"};
    static const char* const kFuenf[7] = {"11111", "10000", "11110", "00001", "00001", "10001", "01110"};
    for (int x = 3; x <= 22; ++x)
        for (int y = 7; y <= 9; ++y) Punkt(b.bits, x, y);
    for (int i = 0; i <= 6; ++i)
        for (int y = 2 + i; y <= 14 - i; ++y) Punkt(b.bits, 22 + i, y);
    Zeichen(b.bits, 32, kAuf);
    Zeichen(b.bits, 35, nummer == 5 ? kFuenf : kEins);
    Zeichen(b.bits, 41, kZu);
    b.bild = RasterPicture{45, 17, 6, b.bits};
    return &b.bild;
}

// A button with a footnote picture that opens a further window.
void Fussnoten_Knopf(const OptionsFenster& f, int x, int y, int id, int nummer, const char* kommentar)
{
    const int b = Add_Single_Button_to_PS(f.x1 + x, f.y1 + y, 1, id, nullptr, Fussnote(nummer), 0);
    Change_Action_State_PS(b, 0);
    Reset_Button_Frame(b);
    Set_Comment_to_Button_PS(b, kommentar);
}

// Labels of the combination rows per bridge type (null: not shown), the index behind a label.
struct KombiText {
    const char* text;
    const char* index;
};
const KombiText kKombiZeilen[BRUECKENTYPEN][KOMBINATION_SPALTEN] = {
    {{" gr 1  /   TS", nullptr}, {"(LM 1) /  UDL", nullptr}, {" Einzelachse (LM 2)", nullptr},
     {" gr 2 (Horiz. Last)", nullptr}, {" gr 3 (Fußg. Last)", nullptr}, {}, {}, {}, {}, {},
     {" Horizontallsten", nullptr}, {"F", "Wk"}, {"T", "k"}},
    {{" gr 1", nullptr}, {" Q", "fwk"}, {" gr 2", nullptr}, {}, {}, {}, {}, {}, {}, {}, {},
     {"F", "Wk"}, {"T", "k"}},
    {{"LM 71", nullptr}, {"SW/0", nullptr}, {"SW/2", nullptr}, {"Unbeladener Zug", nullptr},
     {"Seitenstoß", nullptr}, {"Lasten auf nicht öffentlichen Gehwegen", nullptr},
     {"Lasten auf Hinterfüllung", nullptr}, {"Aerodynamische Einwirkungen", nullptr},
     {"gr 11 - gr 17 (1 Gleis)", nullptr}, {"gr 21 - gr 27 (2 Gleise)", nullptr},
     {"gr 31 (3 Gleise und mehr)", nullptr}, {"F", "Wk"}, {"T", "k"}},
};
// Field ids of psi0, psi1, psi2, psi1' per row (row 12: psi0 is button 161).
const int kKombiIds[KOMBINATION_SPALTEN][4] = {
    {11, 12, 14, 28},     {85, 86, 87, 89},     {91, 92, 93, 95},     {97, 156, 157, 158},
    {103, 104, 105, 107}, {109, 110, 111, 113}, {115, 116, 117, 119}, {121, 122, 123, 125},
    {127, 128, 129, 131}, {133, 134, 135, 137}, {139, 140, 141, 143}, {145, 146, 147, 149},
    {161, 152, 153, 154}};
// Group captions at the left edge: text lines and the rows they span.
struct KombiGruppe {
    int typ;
    const char* zeile1;
    const char* zeile2;
    int von, bis;
};
const KombiGruppe kKombiGruppen[] = {
    {0, "Verkehrslasten", nullptr, 0, 4},      {0, "Horizontall.", nullptr, 10, 10},
    {1, "Verkehrslasten", nullptr, 0, 2},      {2, "Einzelne Verkehrs-", "Einwirkung", 0, 7},
    {2, "Lastgruppen", nullptr, 8, 10},        {-1, "Wind", nullptr, 11, 11},
    {-1, "Temp.", nullptr, 12, 12}};

// Number of loaded tracks of the live record, 0 when outside 1 to 3.
int Gleisanzahl(void)
{
    const int n = Globaleinstellungen.anzahlBelasteterGleise;
    return n >= 1 && n <= 3 ? n : 0;
}

}  // namespace

void Load_Kombinationsbeiwerte_Edit(int t, const BrueckenGlobaleinstellungen* source,
                                    const double* tracks)
{
    if (t < 0 || t >= BRUECKENTYPEN || !source || !tracks) return;
    for (int i = 0; i < 3; ++i) g_gleise[i] = tracks[i];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < KOMBINATION_SPALTEN; ++c)
            if (r != 0 || c != 12) g_K[r][c] = source->kombinationsbeiwerte[t][r][c];
    const int n = Gleisanzahl();
    if (t == BRUECKE_EISENBAHN && n > 0) g_K[1][0] = g_K[1][6] = g_gleise[n - 1];
}

namespace {

// A small psi window: n rows "psi  text" with the index behind the psi, fields 3 .. 2 + n over
// werte; cancel 6, OK 8. 1 on OK (werte keep the edits), 0 on cancel.
int Psi_Fenster(FensterMitte* m, int w, int h, const char* title, int style,
                const char* const* zeilen, int n, const char* index, int feld_x, double* werte,
                const double* standards)
{
    OptionsFenster f = {};
    Open_Options_Fenster(&f, m, w, h, title, style);
    Draw_Options_Tabelle(&f, h - 38, 0);
    for (int i = 0; i < n; ++i) {
        const int y = 50 + 25 * i;
        Draw_Options_Text(&f, 15, y + 12, zeilen[i], 4096);
        Draw_Options_Text(&f, 15 + Get_Button_Text_Width("©", 4096) - 2, y + 15, index, 4098);
        Add_Options_Feld(&f, feld_x, y, 4, "%4.2f", &werte[i], standards[i], 3 + i, true);
    }
    Add_Options_Knoepfe(&f, h - 30, 6, 8, -1, kHilfe);
    return Run_Options_Fenster(&f, m, [](int code) { return code == 6 ? 0 : code == 8 ? 1 : -1; });
}

}  // namespace

int Edit_Psi1_Gleise(void)
{
    static double w[3];
    for (int i = 0; i < 3; ++i) w[i] = g_gleise[i];
    const char* const zeilen[3] = {"©  bei einem belasteten Gleis", "©  bei zwei belasteten Gleisen",
                                   "©  bei drei oder mehr belasteten Gleisen"};
    if (!Psi_Fenster(&g_psi1, 317, 167, "© 1", 6, zeilen, 3, "1", 250, w, kStandardGleise)) return 0;
    for (int i = 0; i < 3; ++i) g_gleise[i] = w[i];
    return 1;
}

int Edit_Psi0_Temperatur(int t, double* uls, double* sls)
{
    if (!uls || !sls) return 0;
    (void)t;  // the standards are the same for every bridge type
    static double w[2];
    w[0] = *uls;
    w[1] = *sls;
    const double standard[2] = {0.8, 0.0};
    const char* const zeilen[2] = {"©  für Tragfähigkeitsnachweise", "©  für Gebrauchsnachweise"};
    if (!Psi_Fenster(&g_psi0, 280, 140, "©o TEMPERATUR", 5, zeilen, 2, "o", 215, w, standard)) return 0;
    *uls = w[0];
    *sls = w[1];
    return 1;
}

int Edit_Kombinationsbeiwerte_FB(int t)
{
    if (t < 0 || t >= BRUECKENTYPEN) return 0;
    static const char* const kTabelle[3] = {"Einwirkungen gemäß Tab. C.2", "Einwirkungen gemäß Tab. D.2",
                                            "Einwirkungen gemäß Tab. G.2"};
    OptionsFenster f = {};
    Open_Options_Fenster(&f, &g_kombination, 536, 444, "©-FAKTOREN", 75);
    Draw_Options_Tabelle(&f, 400, 76);
    Draw_Options_Text(&f, 100, 62, kTabelle[t], 4096);
    const char* const koepfe[4][2] = {{"©", "o"}, {"©", "1"}, {"©", "2"}, {"©'", "1"}};
    const int spalte[4] = {300, 350, 440, 490};
    for (int r = 0; r < 4; ++r) Draw_Options_Text_Index(&f, spalte[r] + 8, 68, koepfe[r][0], koepfe[r][1], 4097);
    Draw_Funny_Line_to_PS(f.x1 + 8, f.y1 + 77, f.x2 - 9, f.y1 + 77, BLACK_CI);
    const double gleise[3] = {Globaleinstellungen.psi1LM71[0], Globaleinstellungen.psi1LM71[1],
                              Globaleinstellungen.psi1LM71[2]};
    Load_Kombinationsbeiwerte_Edit(t, &Globaleinstellungen, gleise);
    const BrueckenGlobaleinstellungen& v = GlobaleinstellungenVorgabe;
    int zeile_y[KOMBINATION_SPALTEN] = {0};
    int gleisfelder[2] = {0, 0};
    int y = 84;
    for (int c = 0; c < KOMBINATION_SPALTEN; ++c) {
        const KombiText& k = kKombiZeilen[t][c];
        if (!k.text) continue;
        zeile_y[c] = y;
        Draw_Options_Text_Index(&f, 100, y + 12, k.text, k.index, 4096);
        for (int r = 0; r < 4; ++r) {
            if (c == 3 && t == BRUECKE_EISENBAHN && r > 0) break;
            const int id = kKombiIds[c][r];
            if (c == 12 && r == 0) {
                Fussnoten_Knopf(f, spalte[0], y - 1, 161, 5, "Psi gemäß Tab C.2/G.2 5)");
                continue;
            }
            const bool gleis = t == BRUECKE_EISENBAHN && r == 1 && (c == 0 || c == 6);
            if (gleis) {
                const int h = Add_Float_to_PS(f.x1 + spalte[r], f.y1 + y, 4, "%4.2f", -2, id, &g_K[r][c]);
                gleisfelder[c == 0 ? 0 : 1] = h;
                Change_Activity_PS(h, -2);
                Fussnoten_Knopf(f, spalte[r] + 33, y - 1, c == 0 ? 159 : 160, 1,
                                "Psi gemäß Tab G.2 1)");
                continue;
            }
            Add_Options_Feld(&f, spalte[r], y, 4, "%4.2f", &g_K[r][c], v.kombinationsbeiwerte[t][r][c], id, true);
        }
        y += 22;
    }
    for (const KombiGruppe& g : kKombiGruppen) {
        if (g.typ >= 0 && g.typ != t) continue;
        if (!zeile_y[g.von] || !zeile_y[g.bis]) continue;
        const int mitte = (zeile_y[g.von] + zeile_y[g.bis]) / 2 + 12;
        Draw_Aligned_Funny_Text_to_PS(f.x1 + 52, f.y1 + mitte - (g.zeile2 ? 6 : 0), g.zeile1, 4096, 2, 256);
        if (g.zeile2) Draw_Aligned_Funny_Text_to_PS(f.x1 + 52, f.y1 + mitte + 6, g.zeile2, 4096, 2, 256);
        Draw_Funny_Line_to_PS(f.x1 + 8, f.y1 + zeile_y[g.bis] + 20, f.x2 - 9, f.y1 + zeile_y[g.bis] + 20,
                              BLACK_CI);
    }
    Add_Options_Knoepfe(&f, 410, 17, 19, -1, kHilfe);
    Add_Standard_Knopf(&f, 123, 410, 71, "Standardwerte gemäß\nDIN-FB 101 setzen");
    auto zeigen = [&]() {
        Refresh_Options_Felder(&f);
        for (int h : gleisfelder)
            if (h) Refresh_Button_of_PS(h);
    };
    // The read-only track fields follow the track values at once.
    auto gleise_folgen = [&]() {
        const int n = Gleisanzahl();
        if (t == BRUECKE_EISENBAHN && n > 0) g_K[1][0] = g_K[1][6] = g_gleise[n - 1];
    };
    return Run_Options_Fenster(&f, &g_kombination, [&](int code) {
        switch (code) {
        case 17: return 0;
        case 71:
            Load_Kombinationsbeiwerte_Edit(t, &GlobaleinstellungenVorgabe, kStandardGleise);
            zeigen();
            return -1;
        case 159:
        case 160:
            if (Edit_Psi1_Gleise()) {
                gleise_folgen();
                zeigen();
            }
            return -1;
        case 161: {
            double uls = Globaleinstellungen.psi0TemperaturTragfaehigkeit[t];
            double sls = Globaleinstellungen.psi0TemperaturGebrauch[t];
            if (Edit_Psi0_Temperatur(t, &uls, &sls)) {
                Globaleinstellungen.psi0TemperaturTragfaehigkeit[t] = uls;
                Globaleinstellungen.psi0TemperaturGebrauch[t] = sls;
            }
            return -1;
        }
        case 19:
            for (int i = 0; i < 3; ++i) Globaleinstellungen.psi1LM71[i] = g_gleise[i];
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < KOMBINATION_SPALTEN; ++c)
                    if (r != 0 || c != 12) Globaleinstellungen.kombinationsbeiwerte[t][r][c] = g_K[r][c];
            return 1;
        default: return -1;
        }
    });
}
