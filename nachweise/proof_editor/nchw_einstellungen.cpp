// The sheet "Allgemeine Nachweiseinstellungen": the layout of the general proof settings, the
// standard values of the codes, and taking the new values over on OK.
#include "nachweise/proof_editor/nchw_einstellungen.h"

#include "nachweise/proof_editor/lkom_seite.h"
#include "nachweise/proof_editor/nchw_auto.h"
#include "nachweise/proof_editor/nchw_baum.h"
#include "nachweise/proof_editor/nchw_io.h"
#include "nachweise/proof_editor/nchw_optionen.h"
#include "nachweise/proof_editor/nchw_records.h"
#include "itools/view_area.h"
#include "itools/view_click.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

enum { kOk = 1, kCancel = 2, kArea = 100 };

// Working copy of the sheet: the settings, the DIN 1045-1 box, the four Eurocode boxes and the
// enable words of the governed fields.
struct Arbeit {
    AllgemeineNachweiseinstellungenSatz s;
    int din1045Standard;
    int euro[4];
    int frei1045, freiGammaM, freiKmod, freiGrenzen;
    int ein;
};
Arbeit g;

const DropDownEntry kKlassen[3] = {{0, "1"}, {0, "2"}, {0, "3"}};

void Rahmen(int area, int x, int* y, const char* title, int height)
{
    Add_View_Rectangle(area, x, *y, x + 430, *y + height, LGREY_CI);
    Add_View_Rectangle(area, x + 1, *y + 1, x + 429, *y + height - 1, WHITE_CI);
    Add_View_Text(area, x + 8, *y + 14, title, 0x11000, BLACK_CI, 0);
    *y += 22;
}

void Text(int area, int x, int* y, const char* text)
{
    Add_View_Text(area, x, *y, text, 0x1000, BLACK_CI, 0);
    *y += 13;
}

void Feld(int area, int x, int y, double* v, const char* fmt, int* enable)
{
    Add_View_Float_Field(area, x, y - 10, v, fmt, 0x1000, BLACK_CI, enable);
}

void Layout(int area)
{
    Apply_Nachweiseinstellungen_Standard(&g.s, g.din1045Standard);
    g.frei1045 = !g.din1045Standard;
    g.freiGammaM = !g.s.gammaMStandard;
    g.freiKmod = !g.s.kmodStandard;
    g.freiGrenzen = !g.s.grenzwerteStandard;
    g.ein = 1;
    Clear_Scrollable_View_Area(area);
    const int32_t o = NachweisEditorOptionen;
    const int x = 5;
    int y = 5;
    if (o & 0x20) {
        Rahmen(area, x, &y, "Tragfähigkeitsnachweise nach Eurocode", 300);
        const int y0 = y - 22;
        Text(area, x + 10, &y, "automatische Einrichtung von Extremalbildungs-");
        Text(area, x + 10, &y, "vorschriften bei linearer Schnittgrößenermittlung:");
        static const char* const box[4] = {"ständige und vorübergeh. Bemessungssituation",
                                           "außergewöhnliche Bemessungssituation",
                                           "Sonderfall: Norddeutsche Tiefebene", "Erdbeben"};
        static const char* const info[4][3] = {
            {"Standardnachweis, unverzichtbarer Normalfall,", "Sonderlasten bleiben unberücksichtigt", nullptr},
            {"nur relevant (dann aber unverzichtbar) wenn Lastfälle", "vom Typ Sonderlast definiert sind. Diese werden mit",
             "abgeminderten Sicherheitsfaktoren nachgewiesen."},
            {"außergewöhnliche Bemessungssituation für Orte der", "Norddeutschen Tiefebene mit 2,3-fachen Schneelasten",
             "und abgeminderten Sicherheitsfaktoren."},
            {"nur relevant (dann aber unverzichtbar) wenn Lastfälle", "vom Typ Erdbeben definiert sind.", nullptr}};
        for (int i = 0; i < 4; ++i) {
            y += 6;
            Add_View_Check_Box(area, x + 10, y, box[i], 0x1000, BLACK_CI, &g.euro[i], &g.ein);
            y += 14;
            for (const char* l : info[i])
                if (l) Text(area, x + 30, &y, l);
        }
        y = y0 + 305;
    }
    if (o & 1) {
        Rahmen(area, x, &y, "Höhe über NN:", 92);
        Text(area, x + 10, &y, "Zur Festlegung der Kombinationsbeiwerte für");
        Text(area, x + 10, &y, "Schneeeinwirkungen nach DIN 1055-100.");
        Text(area, x + 10, &y, "Das Bauwerk wird erstellt");
        Add_View_Radio_Button(area, x + 20, y + 4, "über NN + 1000m", 0x1000, BLACK_CI, 1, &g.s.UeberNN1000m, &g.ein);
        Add_View_Radio_Button(area, x + 200, y + 4, "bis  NN + 1000m", 0x1000, BLACK_CI, 0, &g.s.UeberNN1000m, &g.ein);
        y += 25;
    }
    if (o & 0x10) {
        Rahmen(area, x, &y, "Holzbau", 50);
        Add_View_Text(area, x + 10, y + 4, "Nutzungsklasse des Bauwerks:", 0x1000, BLACK_CI, 0);
        Add_View_List_Choice(area, x + 200, y - 8, kKlassen, 0x1000, 3, 3, &g.s.nutzungsklasse, &g.ein);
        y += 30;
    }
    if (o & 2) {
        Rahmen(area, x, &y, "DIN 18800 (Stahlbau):", 110);
        Text(area, x + 10, &y, "Bei Nachweisen nach DIN 18800 werden die");
        Text(area, x + 10, &y, "Schnittgrößen kombiniert nach den Regeln");
        y += 4;
        Add_View_Radio_Button(area, x + 20, y, "gemäß DIN 18800", 0x1000, BLACK_CI, 4, &g.s.din18800Prinzip, &g.ein);
        y += 14;
        Text(area, x + 40, &y, "Prinzip: Haupt- und Nebenkombinationen");
        y += 4;
        Add_View_Radio_Button(area, x + 20, y, "gemäß DIN 1055-100", 0x1000, BLACK_CI, 1, &g.s.din18800Prinzip, &g.ein);
        y += 14;
        Text(area, x + 40, &y, "Prinzip: führende und nichtführ. Einwirkungen");
        y += 14;
    }
    if (o & 4) {
        Rahmen(area, x, &y, "DIN 1045-1 (Stahlbeton):", 130);
        Text(area, x + 10, &y, "Für Tragfähigkeitsnachweise nach DIN 1045-1");
        Add_View_Check_Box(area, x + 10, y + 4, "standard", 0x1000, BLACK_CI, &g.din1045Standard, &g.ein);
        y += 20;
        Add_View_Text(area, x + 10, y, "Bemessungssituation", 0x1000, BLACK_CI, 0);
        Add_View_Text(area, x + 250, y, "\xC0" "c", 0x1000, BLACK_CI, 0);
        Add_View_Text(area, x + 320, y, "\xC0s", 0x1000, BLACK_CI, 0);
        y += 16;
        static const char* const zeile[4] = {"ständig u. vorübergehend", "Ermüdungsnachweis", "Erdbeben",
                                             "außergewöhnlich"};
        static const int index[4] = {0, 2, 3, 1};  // rows in the order of the settings record
        for (int i = 0; i < 4; ++i) {
            Add_View_Text(area, x + 20, y, zeile[i], 0x1000, BLACK_CI, 0);
            Feld(area, x + 240, y, &g.s.din1045Faktoren[2 * index[i]], "%5.2f", &g.frei1045);
            Feld(area, x + 310, y, &g.s.din1045Faktoren[2 * index[i] + 1], "%5.2f", &g.frei1045);
            y += 16;
        }
        y += 8;
    }
    if (o & 0x10) {
        Rahmen(area, x, &y, "DIN 1052:2008 (Holzbau)", 330);
        Text(area, x + 10, &y, "Materialsicherheitsbeiwerte:");
        Add_View_Check_Box(area, x + 250, y - 13, "standard", 0x1000, BLACK_CI, &g.s.gammaMStandard, &g.ein);
        static const char* const gm[3] = {"ständig u. vorübergehend", "Erdbeben", "außergewöhnlich"};
        for (int i = 0; i < 3; ++i) {
            Add_View_Text(area, x + 20, y + 3, gm[i], 0x1000, BLACK_CI, 0);
            Feld(area, x + 240, y + 3, &g.s.gammaM[i], "%5.2f", &g.freiGammaM);
            y += 16;
        }
        y += 6;
        Text(area, x + 10, &y, "Modifikationsbeiwerte:");
        Add_View_Check_Box(area, x + 250, y - 13, "standard", 0x1000, BLACK_CI, &g.s.kmodStandard, &g.ein);
        Text(area, x + 20, &y, "Lasteinwirkungsdauer");
        static const char* const kled[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
        for (int i = 0; i < 5; ++i) {
            Add_View_Text(area, x + 30, y + 3, kled[i], 0x1000, BLACK_CI, 0);
            Feld(area, x + 240, y + 3, &g.s.kmod[i], "%5.2f", &g.freiKmod);
            y += 16;
        }
        Add_View_Text(area, x + 20, y + 3, "Verform.-beiwert:", 0x1000, BLACK_CI, 0);
        Feld(area, x + 240, y + 3, &g.s.kdef, "%5.2f", &g.freiKmod);
        y += 22;
        Text(area, x + 10, &y, "Grenzwerte für Gebrauchstauglichkeitsnachweise:");
        Add_View_Check_Box(area, x + 10, y + 4, "nach Norm empfohlene Richtwerte verwenden", 0x1000, BLACK_CI,
                           &g.s.grenzwerteStandard, &g.ein);
        y += 20;
        static const char* const gw[2] = {"für seltene Bemessungssituation:", "für quasiständige Bemessungssituation:"};
        for (int i = 0; i < 2; ++i) {
            Text(area, x + 20, &y, gw[i]);
            for (int j = 0; j < 2; ++j) {
                Add_View_Text(area, x + 30, y + 3, j ? "Kragarm: l  /" : "l  /", 0x1000, BLACK_CI, 0);
                Feld(area, x + 240, y + 3, &g.s.spannweitenTeiler[2 * i + j], "%3.0f", &g.freiGrenzen);
                y += 16;
            }
        }
        y += 10;
    }
    if (o & 8) {
        Rahmen(area, x, &y, "DIN 1055-100", 80);
        Text(area, x + 10, &y, "Teilsicherheitsbeiwerte \xC0G,sup / \xC0G,inf");
        Text(area, x + 10, &y, "für die Standardkombination nach DIN 1055-100");
        static const char* const wahl[3] = {"1.35 / 1.00", "1.10 / 0.90", "1.05 / 0.95"};
        for (int i = 0; i < 3; ++i)
            Add_View_Radio_Button(area, x + 20 + 120 * i, y + 6, wahl[i], 0x1000, BLACK_CI, i + 1, &g.s.gammaGWahl,
                                  &g.ein);
        y += 30;
    }
    Update_Scrollable_View_Area(area);
}

}  // namespace

void Apply_Nachweiseinstellungen_Standard(AllgemeineNachweiseinstellungenSatz* s, int din1045_standard)
{
    if (din1045_standard) {
        static const double f[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
        for (int i = 0; i < 8; ++i) s->din1045Faktoren[i] = f[i];
    }
    if (s->gammaMStandard) {
        s->gammaM[0] = 1.3;
        s->gammaM[1] = 1.3;
        s->gammaM[2] = 1.0;
    }
    if (s->kmodStandard) {
        static const double k12[5] = {0.6, 0.7, 0.8, 0.9, 1.1}, k3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
        static const double kdef[3] = {0.6, 0.8, 2.0};
        const int klasse = s->nutzungsklasse >= 0 && s->nutzungsklasse <= 2 ? s->nutzungsklasse : 0;
        for (int i = 0; i < 5; ++i) s->kmod[i] = klasse == 2 ? k3[i] : k12[i];
        s->kdef = kdef[klasse];
    }
    if (s->grenzwerteStandard) {
        static const double l[6] = {300, 150, 200, 100, 200, 100};
        for (int i = 0; i < 6; ++i) s->spannweitenTeiler[i] = l[i];
    }
}

void Edit_Allgemeine_Nachweiseinstellungen(void)
{
    if (NachweisEditorOptionen == 0) return;
    AllgemeineNachweiseinstellungenSatz& a = AllgemeineNachweiseinstellungen;
    if ((NachweisEditorOptionen & 0x20) && !NachweisKnotenListe.erster) a.AutomatischeExtremierungen = 11;
    g = Arbeit{};
    g.s = a;
    if (g.s.UeberNN1000m == -1) g.s.UeberNN1000m = 0;
    static const int bits[4] = {1, 2, 4, 8};
    for (int i = 0; i < 4; ++i) g.euro[i] = (a.AutomatischeExtremierungen & bits[i]) ? 1 : 0;

    const int w = 480, h = 460;
    int x1 = (NPIXEL_X - w) / 2, y1 = (NPIXEL_Y - h) / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Allgemeine Nachweiseinstellungen", 10, 1);
    Add_Cancel_Button_to_PS(x1 + 10, y2 - 34, kCancel);
    Add_Help_to_PS((x1 + x2) / 2 - 12, y2 - 34, 0, 0, 0, NachweisHilfe);
    Add_OK_Button_to_PS(x2 - 50, y2 - 34, kOk);
    Add_Escape_Area_to_PS(x1 + 10, y1 + 35, x2 - 28, y2 - 45, kArea);
    const int area = Create_Scrollable_View_Area(x1 + 10, y1 + 35, x2 - 28, y2 - 45, 0, 1);
    Activate_Prop_Sheet();
    if (area >= 0) Layout(area);
    int code;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == kOk || code == kCancel) break;
        if (code == kArea && area >= 0 && Handle_Scrollable_View_Area_Click(area)) Layout(area);
    }
    if (area >= 0) Delete_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    if (code != kOk) return;
    Apply_Nachweiseinstellungen_Standard(&g.s, g.din1045Standard);
    g.s.UeberNN1000m = g.s.UeberNN1000m == 1 ? 1 : 0;
    g.s.din18800Prinzip = g.s.din18800Prinzip == 4 ? 4 : 1;
    g.s.AutomatischeExtremierungen = 0;
    for (int i = 0; i < 4; ++i)
        if (g.euro[i]) g.s.AutomatischeExtremierungen |= bits[i];
    a = g.s;
    Update_Nachweis_Faktoren();
    Redraw_Extremierung_Sheet();
    if (GezeigterNachweis) Show_Nachweis_Eigenschaften();
}
