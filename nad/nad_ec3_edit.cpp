// Editor page of the Eurocode 3 block of an annex: the EN 1993-1-1 rows and the EN 1993-1-8, 1-5,
// 1-9 and 6 sections, and the choice of row groups for the current application.
#include "nad/nad_ec3_edit.h"

#include "nad/nad_app.h"
#include "nad/nad_page.h"
#include "nad/nad_rows.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

// Builds the page along a running y: each half starts at *py, adds its rows and hands back the y
// below them, so the second half follows wherever the first ended. Which rows appear depends on
// nine rule flags held in this global; the halves only read it, so Select_NAD_EC3_Rules has to run
// before them. Fields get the addresses of the block's own values, not copies. Open states and the
// edit flag are process-wide and therefore common to all pages built here.
NadEC3RegelSatz NadEC3Regeln;

namespace {

// Open states of the sections, for the process; the enable flags of the two halves.
int Offen_1_1 = 1, Offen_1_8 = 1, Offen_1_5 = 0, Offen_1_9 = 0, Offen_6 = 0;
// Schalter_1 serves the EN 1993-1-1 section, Schalter_8 the other four together.
int Schalter_1 = 1, Schalter_8 = 1;
// The input items get the address of this flag, not its value, so it is one flag for both halves
// although each half sets it anew.
int Editierbar = 1;

const int TEXT = NAD_FONT_TEXT, KLEIN = NAD_FONT_KLEIN;

void Field(int area, int x, int y, double* v) {
    Add_View_Float_Field(area, x, y, v, "%5.2f", 0, BLACK_CI, &Editierbar);
}

// A value row of one γ factor: the symbol with its index, the field and the explanation.
int Gamma_Row(int area, int y, const char* index, double* v, const char* explanation,
              bool teil8) {
    y = teil8 ? Add_NAD_EC3_8_Row(area, y, 18, "", "", explanation, KLEIN)
              : Add_NAD_EC3_1_Row(area, y, 18, nullptr, nullptr, explanation, KLEIN);
    // y is now below the 18 high row, so y - 18 is its top, where symbol and field go. Another row
    // height would have to be changed in all these places.
    Add_NAD_Symbol(area, 67, y - 18, "└", index);
    Field(area, 136, y - 18, v);
    return y;
}

int Two_Lines(int area, int y, const char* clause, const char* p1, const char* p2,
              const char* e1, const char* e2) {
    // The second lines go 11 below the top of this same row, half its height of 22, so the row's
    // result is not used. A null p2 or e2 leaves its second line empty.
    Add_NAD_EC3_1_Row(area, y, 22, clause, p1, e1, KLEIN);
    if (p2) Add_View_Text(area, 67, y + 11, p2, KLEIN, BLACK_CI, 0);
    if (e2) Add_View_Text(area, 206, y + 11, e2, KLEIN, BLACK_CI, 0);
    return y + 22;
}

}  // namespace

void Select_NAD_EC3_Rules(void) {
    NadEC3RegelSatz& r = NadEC3Regeln;
    // The position in this table is the row number asked for in group 3 below, so the order is
    // fixed: entry 0 is Teilsicherheit, entry 5 BDK_f, entry 8 Kranbahnen.
    int32_t* const flags[9] = {&r.Teilsicherheit, &r.Zeile_GammaM2, &r.Schrauben,
                               &r.Anschluesse,    &r.Aussergewoehnlich, &r.BDK_f,
                               &r.Plattenbeulen,  &r.Ermuedung,     &r.Kranbahnen};
    for (int32_t* f : flags) *f = 0;
    // Row masks have the last word: with them neither the application number nor alleZeilen is
    // looked at.
    if (Has_NAD_Row_Masks()) {
        for (int i = 0; i < 9; ++i) *flags[i] = Is_NAD_Row_Enabled(3, i) != 0;
        return;
    }
    // An application without a case keeps all flags at 0 unless alleZeilen is set. No case sets
    // Ermuedung or Kranbahnen, so those sections need a row mask or alleZeilen.
    switch (Get_Application_Number()) {
    case 150: r.Anschluesse = r.Schrauben = r.Zeile_GammaM2 = r.Teilsicherheit = 1; break;
    case 151: r.BDK_f = r.Aussergewoehnlich = r.Zeile_GammaM2 = r.Teilsicherheit = 1; break;
    case 152:
    case 153: r.Schrauben = r.Zeile_GammaM2 = r.Teilsicherheit = 1; break;
    case 154: r.Plattenbeulen = r.Schrauben = r.Zeile_GammaM2 = r.Teilsicherheit = 1; break;
    // Zeile_GammaM2 stays 0 here, so the factor loops stop after M0 and M1.
    case 34:
    case 242: r.Aussergewoehnlich = r.Teilsicherheit = 1; break;
    default: break;
    }
    if (AnwendungsRegister.alleZeilen)
        for (int32_t* f : flags) *f = 1;
}

int Add_NAD_EC3_1_Row(int area, int y, int height, const char* clause, const char* parameter,
                      const char* explanation, int font) {
    return Add_NAD_Page_Row(NAD_ZEILE_EC3_1, area, y, height, clause, parameter, explanation, font);
}

int Add_NAD_EC3_8_Row(int area, int y, int height, const char* clause, const char* parameter,
                      const char* explanation, int font) {
    // Null texts become empty ones here, while Add_NAD_EC3_1_Row passes null on.
    return Add_NAD_Page_Row(NAD_ZEILE_EC3_8, area, y, height, clause ? clause : "",
                            parameter ? parameter : "", explanation ? explanation : "", font);
}

void Add_NAD_EC3_1_Seite(int area, int* py, NadEC3_1Parameter* b, int edit) {
    Editierbar = edit != 0;
    const NadEC3RegelSatz& r = NadEC3Regeln;
    int y = Add_NAD_Section(area, *py, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &Offen_1_1,
                            &Schalter_1);
    // A closed section ends right below its title; the gap of 30 follows open sections only.
    if (!Offen_1_1) {
        *py = y;
        return;
    }
    y = Add_NAD_EC3_1_Row(area, y, 23, "6.1", nullptr, "Allgemeines", TEXT);
    const char* const erkl[3] = {"Querschnittsversagen", "Stabilitätsversagen",
                                 "Bruchversagen infolge Zug"};
    const char* const index[3] = {"M0", "M1", "M2"};
    if (r.Teilsicherheit) {
        // With Schrauben set, the words for the persistent situation are left out and the bolt and
        // weld lines come after the M2 row instead.
        y = Two_Lines(area, y, "(1)", r.Schrauben ? nullptr : "ständige und vorüber-",
                      r.Schrauben ? nullptr : "gehende Situation", "Teilsicherheitsbeiwerte für",
                      "Baustahl");
        for (int i = 0; i < (r.Zeile_GammaM2 ? 3 : 2); ++i)
            y = Gamma_Row(area, y, index[i], &b->GammaM[i], erkl[i], false);
        if (r.Zeile_GammaM2 && r.Schrauben) {
            y = Add_NAD_EC3_1_Row(area, y, 18, nullptr, nullptr, "Beanspruchbarkeit von Schraube,", KLEIN);
            y = Add_NAD_EC3_1_Row(area, y, 18, nullptr, nullptr, "Schweißnaht, Blech auf Lochleibung", KLEIN);
        }
    }
    if (r.Aussergewoehnlich) {
        y = Two_Lines(area, y, nullptr, "außergewöhnliche", "Situation", nullptr, nullptr);
        for (int i = 0; i < (r.Zeile_GammaM2 ? 3 : 2); ++i)
            y = Gamma_Row(area, y, index[i], &b->GammaM_A[i], erkl[i], false);
    }
    if (r.BDK_f) {
        y = Add_NAD_EC3_1_Row(area, y, 18, "6.3.2.2", nullptr, "Knicklinien Biegedrillknicken", TEXT);
        // The result is dropped because y must stay at the top of this row: the symbol, which sits
        // in the blank gap of the second line, and the check box are placed 11 below it. The 22
        // are added by hand afterwards.
        Two_Lines(area, y, "(2)", "Faktor f zur Modifizierung", "von          ansetzen",
                  "Allgemeiner Fall", nullptr);
        Add_NAD_Symbol(area, 83, y + 11, "╝", "LT");
        Add_View_Check_Box(area, 62, y + 11, "", TEXT, BLACK_CI, &b->ChiLT_f, &Editierbar);
        y += 22;
    }
    *py = y + 30;
}

void Add_NAD_EC3_8_Seite(int area, int* py, NadEC3_8Parameter* b, int edit) {
    Editierbar = edit != 0;
    const NadEC3RegelSatz& r = NadEC3Regeln;
    int y = *py;
    // All three flags are needed; among the cases of Select_NAD_EC3_Rules only 150 sets them
    // together. GammaM5 and GammaM7 get no row, though both are stored and compared.
    if (r.Teilsicherheit && r.Schrauben && r.Anschluesse) {
        y = Add_NAD_Section(area, y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", &Offen_1_8, &Schalter_8);
        if (Offen_1_8) {
            y = Add_NAD_EC3_8_Row(area, y, 18, "2.2", "", "Allgemeine Anforderungen", TEXT);
            y = Add_NAD_EC3_8_Row(area, y, 18, "(2)", "", "Teilsicherheitsbeiwerte für", KLEIN);
            y = Add_NAD_EC3_8_Row(area, y, 18, "", "", "Anschlüsse", KLEIN);
            y = Gamma_Row(area, y, "M3", &b->GammaM3, "Gleitfestigkeit (Kat.C, GZT)", true);
            y = Gamma_Row(area, y, "M3,ser", &b->GammaM3ser, "Gleitfestigkeit (Kat.B, GZG)", true);
            y = Gamma_Row(area, y, "M4", &b->GammaM4, "Injektionsschrauben", true);
            y = Gamma_Row(area, y, "M6,ser", &b->GammaM6ser, "Bolzen (GZG)", true);
            y = Add_NAD_EC3_8_Row(area, y, 7, "", "", "", TEXT) + 30;
        }
    }
    if (r.Plattenbeulen) {
        y = Add_NAD_Section(area, y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &Offen_1_5, &Schalter_8);
        if (Offen_1_5) {
            y = Add_NAD_EC3_8_Row(area, y, 18, "3.3", "", "Schubverzerrungen", TEXT);
            // y is not moved by this row, so both buttons land on it; they share one value and
            // stand for 2 and 3. The 30 added after them is the row height, not a gap.
            Add_NAD_EC3_8_Row(area, y, 30, "(1)", "Anmerk.", "Anmerkungen", TEXT);
            Add_View_Radio_Button(area, 142, y, "2", TEXT, BLACK_CI, 2, &b->Schubverzerrung_Anmerkung,
                                  &Editierbar);
            Add_View_Radio_Button(area, 182, y, "3", TEXT, BLACK_CI, 3, &b->Schubverzerrung_Anmerkung,
                                  &Editierbar);
            y += 30;
            y = Add_NAD_EC3_8_Row(area, y, 18, "5.1", "", "Schubbeulen", TEXT);
            y = Add_NAD_EC3_8_Row(area, y, 18, "(2)", "", "Beiwert", TEXT);
            Add_View_Text(area, 67, y - 18, "┴", TEXT, BLACK_CI, 0);
            Field(area, 136, y - 18, &b->Eta);
            y += 30;
        }
    }
    if (r.Ermuedung) {
        y = Add_NAD_Section(area, y, "EN 1993-1-9 (Eurocode 3, Ermüdung)", &Offen_1_9, &Schalter_8);
        if (Offen_1_9) {
            y = Add_NAD_EC3_8_Row(area, y, 18, "3", "", "Bemessungskonzepte", TEXT);
            y = Add_NAD_EC3_8_Row(area, y, 18, "(7)", "     Schadensfolgen       ",
                                  "Teilsicherheitsbeiwerte für", KLEIN);
            y = Add_NAD_EC3_8_Row(area, y, 18, "", "  niedrig             hoch",
                                  "die Ermüdungsfestigkeit", KLEIN);
            // Placed 9 below the top of the first of two 18 high rows, so one symbol serves both.
            Add_NAD_Symbol(area, 37, y + 9, "└", "Mf");
            y = Add_NAD_EC3_8_Row(area, y, 18, "", "", "Schadenstoleranz", KLEIN);
            // The left column is low consequence, the right one high: this row takes indexes 0 and
            // 2, the next one 1 and 3.
            Field(area, 67, y - 18, &b->GammaMf[0]);
            Field(area, 136, y - 18, &b->GammaMf[2]);
            y = Add_NAD_EC3_8_Row(area, y, 18, "", "", "Versagen ohne Vorankündigung", KLEIN);
            Field(area, 67, y - 18, &b->GammaMf[1]);
            Field(area, 136, y - 18, &b->GammaMf[3]);
            y += 30;
        }
    }
    if (r.Kranbahnen) {
        y = Add_NAD_Section(area, y, "EN 1993-6 (Eurocode 3, Kranbahnen)", &Offen_6, &Schalter_8);
        if (Offen_6) {
            y = Add_NAD_EC3_8_Row(area, y, 18, "7.5", "", "Elastisches Verhalten", TEXT);
            Add_NAD_EC3_8_Row(area, y, 18, "(1)", "", "Materialsicherheit (GZG)", TEXT);
            Add_NAD_Symbol(area, 67, y, "└", "M,ser");
            Field(area, 136, y, &b->GammaMser);
            // 18 for the row, whose result was not used above, and 30 of gap.
            y += 48;
        }
    }
    *py = y;
}

void Edit_NAD_EC3(int area, NadEC3Parameter* block, int edit) {
    // A missing area or block leaves everything as it was, the rule flags included.
    if (!View_Area_Record(area) || !block) return;
    NAD_Seiten_Look();
    Select_NAD_EC3_Rules();
    // The clearing has to come before the first row is added, and the update after the last.
    Clear_Scrollable_View_Area(area);
    int y = 20;
    Add_NAD_EC3_1_Seite(area, &y, &block->EC3_1, edit);
    Add_NAD_EC3_8_Seite(area, &y, &block->EC3_8, edit);
    Update_Scrollable_View_Area(area);
}
