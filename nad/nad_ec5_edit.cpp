// Editor page of the Eurocode 5 block of an annex: the collapsible sections laid over the strip
// pictures, the clause table, and the choice of sections for the current application.
#include "nad/nad_ec5_edit.h"

#include "nad/nad_app.h"
#include "nad/nad_page.h"
#include "nad/nad_rows.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

NadEC5RegelSatz NadEC5Regeln;

namespace {

enum { BILDER = 9 };

struct Bild {
    int top, bottom, width;
};
const Bild STREIFEN[BILDER + 1] = {{0, 0, 0},       {0, 130, 368},   {142, 237, 368},
                                   {244, 304, 368}, {310, 415, 368}, {418, 541, 368},
                                   {540, 697, 376}, {700, 829, 376}, {832, 944, 376},
                                   {940, 1049, 376}};
// The picture number each picture area hands to the draw function.
int BildNummer[BILDER + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

int Offen[BILDER] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
int Schalter = 1;
int Editierbar = 1;
// Fields of the crack factors: editable only with Kcr_Verfahren 1 at the build.
int KcrEditierbar = 1;
int KcrHaken = 0;
NadEC5Parameter* Block = nullptr;

const int TEXT = NAD_FONT_TEXT, KLEIN = NAD_FONT_KLEIN;

void Field(int area, int x, int y, double* v, const char* format = "%4.2f",
           int* enable = &Editierbar) {
    Add_View_Float_Field(area, x, y, v, format, 0, BLACK_CI, enable);
}

// Picture k at y; returns the y below it.
int Picture(int area, int y, int k) {
    const Bild& b = STREIFEN[k];
    Add_View_Callback_Area(area, 16, y, 410, y + b.bottom - b.top, &BildNummer[k], Draw_NAD_EC5_Bild);
    return y + b.bottom - b.top;
}

// Rows of the fields laid over a picture: n rows from y0, step dy.
void Column(int area, int x, int y0, int dy, double* const* v, int n, const char* format,
            int* enable = &Editierbar) {
    for (int i = 0; i < n; ++i) Field(area, x, y0 + dy * i, v[i], format, enable);
}

int Clause_Table(int area, int y, NadEC5Parameter* b) {
    struct Gamma {
        double* v;
        const char* name;
    };
    auto gamma = [&](const char* clause, double* v, const char* name) {
        y = Add_NAD_EC5_Row(area, y, 18, clause, nullptr, name, KLEIN);
        Add_NAD_Symbol(area, 67, y - 18, "└", "M");
        Field(area, 136, y - 18, v, "%5.2f");
    };
    auto check = [&](const char* clause, int32_t* v, const char* option, const char* name) {
        y = Add_NAD_EC5_Row(area, y, 18, clause, nullptr, name, KLEIN);
        Add_View_Check_Box(area, 62, y - 18, "", TEXT, BLACK_CI, v, &Editierbar);
        Add_View_Text(area, 67, y - 18, option, KLEIN, BLACK_CI, 0);
    };
    auto head = [&](const char* clause, const char* name) {
        y = Add_NAD_EC5_Row(area, y, 18, clause, nullptr, name, TEXT);
    };
    head("2.3.1.2", "Zuordnung von Einwirkungen zu");
    check("(2)P", &b->Tab_NA1_KLED, "      Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer");
    head("2.4.1", "Teilsicherheitsbeiwerte");
    const Gamma g[] = {{&b->GammaM_Vollholz, "Vollholz"},
                       {&b->GammaM_BSH, "Brettschichtholz"},
                       {&b->GammaM_LVL, "LVL, Sperrholz, OSB"},
                       {&b->GammaM_Spanplatten, "Spanplatten"},
                       {&b->GammaM_HarteFaserplatten, "Harte Faserplatten"},
                       {&b->GammaM_MittelharteFaserplatten, "Mittelharte Faserplatten"},
                       {&b->GammaM_MDF, "MDF-Faserplatten"},
                       {&b->GammaM_WeicheFaserplatten, "Weiche Faserplatten"},
                       {&b->GammaM_Verbindungen, "Verbindungen"},
                       {&b->GammaM_Nagelplatten, "Nagelplatten"},
                       {&b->GammaM_Aussergewoehnlich, "Außergewöhnliche Kombinationen"}};
    for (const Gamma& e : g) gamma(&e == g ? "Tab. 2.3" : nullptr, e.v, e.name);
    if (b->Basis == 0) {
        head("8.3.1.2", "Holz-Holz-Nagelverbindungen");
        y = Add_NAD_EC5_Row(area, y, 18, "(2)", nullptr, "Voll- und Brettschichtholz", KLEIN);
        Add_NAD_Symbol(area, 67, y - 18, "k", "cr");
        Field(area, 136, y - 18, &b->Kcr_VollBSH, "%5.2f");
        y = Add_NAD_EC5_Row(area, y, 18, nullptr, nullptr, "Andere", KLEIN);
        Add_NAD_Symbol(area, 67, y - 18, "k", "cr");
        Field(area, 136, y - 18, &b->Kcr_Andere, "%5.2f");
        return y;
    }
    gamma(nullptr, &b->GammaM_StahlVerbindungen, "Stahl in Verbindungen");
    gamma(nullptr, &b->GammaM_Gipskarton, "Gipskarton, etc.");
    check("3.1.3", &b->Tab_NA4_kmod, "      Tabelle NA.4 anwenden", "Modifikationsbeiwerte");
    check("8.3.2", &b->Tab_NA15, "      Tabelle NA.15 anwenden", "fax, fhead für profilierte Nägel");
    head("8.3.1.2", "Holz-Holz-Nagelverbindungen");
    check("(2)P", &b->NA11_Einschlagtiefe, "      NA.11 anwenden", "Einschlagtiefen > 4 d");
    head("6.1.7", "GZT: Schub");
    y = Add_NAD_EC5_Row(area, y, 18, "(2)", nullptr, nullptr, KLEIN);
    KcrHaken = b->Kcr_Verfahren == 2;
    Add_View_Check_Box(area, 62, y - 18, "", TEXT, BLACK_CI, &KcrHaken, &Editierbar);
    Set_View_Item_Callback(area, Set_NAD_EC5_Kcr_Verfahren);
    Add_NAD_Symbol(area, 75, y - 18, "k", "   cr nach NA-DE anwenden");
    head("8.5.3", "Gewindestangen zulassen");
    check("(2)", &b->Gewindestangen_NA, "      Gewindestangen nach NA-DE", nullptr);
    head("6.3.3", "Biegedrillknicknachweis");
    check("(7)", &b->BDK_NA, "      Biegedrillknicken nach NA-DE", nullptr);
    head("8.2.4", "Verbindungsmittel");
    check("(1)", &b->Verbindungsmittel_NA, "      Vereinfachtes Verfahren nach NA-DE", nullptr);
    head("9.2.4.2", "Wandscheiben Verfahren A");
    check(nullptr, &b->NA20_Abminderung, "      NA.20 anwenden", "Abminderung d. Tragfähigkeit");
    check(nullptr, &b->NA21_Erhoehung, "      NA.21 anwenden", "Erhöhung d. Tragfähigkeit");
    check(nullptr, &b->NA816_Zugverbindung, "      NA.8.1.6 anwenden", "Zugverbindungen");
    check(nullptr, &b->NA7_Bohrloch, "      NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil");
    return y;
}

}  // namespace

void Select_NAD_EC5_Rules(void) {
    NadEC5RegelSatz& r = NadEC5Regeln;
    int32_t* const flags[BILDER] = {&r.Kippschlankheit,    &r.Materialsicherheit, &r.Modifikation,
                                    &r.Verformung,         &r.Verformungsgrenzen, &r.Rissfaktor,
                                    &r.Nettodurchbiegung,  &r.Grundnorm,          &r.Torsion};
    for (int32_t* f : flags) *f = 1;
    if (Has_NAD_Row_Masks()) {
        for (int i = 0; i < BILDER; ++i) *flags[i] = Is_NAD_Row_Enabled(5, i) != 0;
        return;
    }
    const int nummer = Get_Application_Number();
    if (AnwendungsRegister.alleZeilen) return;
    int basis = 1, grundnorm = 1, torsion = 1;
    if (nummer == 220) grundnorm = torsion = 0;
    if (nummer == 242) grundnorm = 0;
    if (nummer >= 73 && nummer <= 76) basis = torsion = 0;
    for (int i = 0; i < 7; ++i) *flags[i] = basis;
    r.Grundnorm = grundnorm;
    r.Torsion = torsion;
}

void Draw_NAD_EC5_Bild(int x1, int y1, int, int, void* number) {
    if (!number) return;
    const int k = *static_cast<const int*>(number);
    if (k <= 0 || k > BILDER) return;
    const Bild& b = STREIFEN[k];
    pxDrawPartialTransparentDIB("NAD\\EC5VantoNads.bmp", 0, b.top, b.width, b.bottom, x1, y1,
                                x1 + b.width, y1 + b.bottom - b.top, 201, -1, 255, 251, 240);
}

void Set_NAD_EC5_Kcr_Verfahren(int state) {
    if (Block) Block->Kcr_Verfahren = state ? 2 : 1;
}

int Add_NAD_EC5_Row(int area, int y, int height, const char* clause, const char* parameter,
                    const char* explanation, int font) {
    return Add_NAD_Page_Row(NAD_ZEILE_EC5, area, y, height, clause, parameter, explanation, font);
}

void Edit_NAD_EC5(int area, NadEC5Parameter* b, int edit) {
    if (!View_Area_Record(area) || !b) return;
    NAD_Seiten_Look();
    Select_NAD_EC5_Rules();
    Block = b;
    Editierbar = edit != 0;
    KcrEditierbar = Editierbar && b->Kcr_Verfahren == 1;
    Clear_Scrollable_View_Area(area);
    const NadEC5RegelSatz& r = NadEC5Regeln;
    int y = 20;
    if (r.Kippschlankheit) {
        Add_View_Text(area, 6, 20, "Parameter für alle zelk-Stabwerksprogramme", 0x21004, BLACK_CI, 0);
        y += 25;
    }
    // A section: its title bar and check box; false when closed (25 units).
    auto section = [&](int index, const char* title) {
        Add_View_Rectangle(area, 4, y - 13, 382, y + 6, NAD_Seiten_Look().titel);
        Add_View_Check_Box(area, 26, y, title, NAD_FONT_TITEL, BLACK_CI, &Offen[index], &Schalter);
        if (!Offen[index]) {
            y += 25;
            return false;
        }
        y += 20;
        return true;
    };
    if (r.Materialsicherheit && section(1, "Materialsicherheitsbeiwerte")) {
        const int p5 = y;
        y = Picture(area, y, 5);
        double* const v[3] = {&b->GammaM_Vollholz, &b->GammaM_BSH, &b->GammaM_Aussergewoehnlich};
        Column(area, 201, p5 + 50, 22, v, 3, "%4.2f");
        const int p8 = y + 4;
        y = Picture(area, p8, 8);
        Field(area, 201, p8 + 60, &b->GammaM_Brand);
        y += 20;
    }
    if (r.Modifikation && section(2, "Modifikationsbeiwerte")) {
        Add_View_Text(area, 16, y + 8, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):",
                      0x41006, BLACK_CI, 0);
        const int p1 = y + 14;
        y = Picture(area, p1, 1);
        for (int k = 0; k < NAD_EC5_KLED; ++k)
            for (int n = 0; n < NAD_EC5_NKL; ++n)
                Field(area, 94 + 54 * n, p1 + 42 + 18 * k, &b->Kmod[k][n]);
        Add_View_Text(area, 16, y + 14, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):",
                      0x41006, BLACK_CI, 0);
        const int p2 = y + 20;
        y = Picture(area, p2, 2);
        Add_View_Check_Box(area, 38, p2 + 60, "                                   ", TEXT, BLACK_CI,
                           &b->Kmod_NA1_b, &Editierbar);
        y += 20;
    }
    if (r.Verformung && section(3, "Verformungsbeiwerte")) {
        Add_View_Text(area, 16, y + 8, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):",
                      0x41006, BLACK_CI, 0);
        const int p3 = y + 14;
        y = Picture(area, p3, 3);
        for (int n = 0; n < NAD_EC5_NKL; ++n) Field(area, 92 + 54 * n, p3 + 42, &b->Kdef[n]);
        y += 20;
    }
    if (r.Verformungsgrenzen && section(4, "Verformungsgrenzwerte")) {
        Add_View_Text(area, 16, y + 8, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:", 0x41006,
                      BLACK_CI, 0);
        const int p4 = y + 14;
        y = Picture(area, p4, 4);
        for (int i = 0; i < 3; ++i) {
            Field(area, 106, p4 + 50 + 21 * i, &b->W_Grenze[i][0], "%3.0f");
            Field(area, 170, p4 + 50 + 21 * i, &b->W_Grenze[i][1], "%3.0f");
        }
        y += 20;
    }
    if (r.Rissfaktor && section(5, "Tragfähigkeit: Rissfaktor")) {
        const int p6 = y;
        y = Picture(area, y, 6);
        Add_View_Radio_Button(area, 114, p6 + 70, "        ", TEXT, BLACK_CI, 1, &b->Kcr_Verfahren,
                              &Editierbar);
        Add_View_Radio_Button(area, 114, p6 + 120, "        ", TEXT, BLACK_CI, 2, &b->Kcr_Verfahren,
                              &Editierbar);
        Field(area, 187, p6 + 70, &b->Kcr_VollBSH, "%4.2f", &KcrEditierbar);
        Field(area, 187, p6 + 92, &b->Kcr_Andere, "%4.2f", &KcrEditierbar);
        y += 20;
    }
    if (r.Torsion && section(8, "Tragfähigkeit: Nachweis der Torsionsspannungen")) {
        const int p9 = y;
        y = Picture(area, y, 9);
        Field(area, 290, p9 + 60, &b->Kshape_Faktor);
        Field(area, 290, p9 + 82, &b->Kshape_Max);
        y += 20;
    }
    if (r.Nettodurchbiegung && section(6, "Gebrauchstauglichkeit: 3. Teilnachweis")) {
        const int p7 = y;
        y = Picture(area, y, 7);
        Add_View_Radio_Button(area, 160, p7 + 70, "                  ", TEXT, BLACK_CI, 1,
                              &b->Wnetfin_Kombination, &Editierbar);
        Add_View_Radio_Button(area, 160, p7 + 100, "                  ", TEXT, BLACK_CI, 2,
                              &b->Wnetfin_Kombination, &Editierbar);
        y += 20;
    }
    if (r.Kippschlankheit &&
        section(0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit")) {
        Add_View_Text(area, 16, y + 8, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)",
                      0x41006, BLACK_CI, 0);
        Add_View_Text(area, 16, y + 30, "Faktor                   (nur für Brettschichtholz)", TEXT,
                      BLACK_CI, 0);
        Field(area, 76, y + 30, &b->BDK_Faktor_NCI);
        y += 60;
    }
    if (r.Grundnorm) {
        const int top = Add_NAD_Section(area, y, "EN 1995-1-1 (Eurocode 5, Grundnorm)", &Offen[7],
                                        &Schalter);
        y = Offen[7] ? Clause_Table(area, top, b) + 20 : y + 25;
    }
    Update_Scrollable_View_Area(area);
}
