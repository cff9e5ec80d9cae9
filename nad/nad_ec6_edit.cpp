// Editor page and listing of the masonry (Eurocode 6) block of an annex: its partial factors and
// the choice of rows for the current application.
#include "nad/nad_ec6_edit.h"

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_app.h"
#include "nad/nad_page.h"
#include "nad/nad_registry.h"
#include "nad/nad_rows.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

// Shows the masonry factors as an editable page and prints them as a table, both with the same
// choice of rows. Edit_NAD_EC6 and Print_NAD_EC6 each call Select_NAD_EC6_Rules first, which
// refills the shared NadEC6Regeln; the code that adds the rows then reads it. The page works on
// the block handed in, the listing on the active block from Get_NAD_EC6.
NadEC6RegelSatz NadEC6Regeln;

namespace {

// The page helpers get the addresses of these, so they must outlive a single call. Offen decides
// whether the rows are drawn, and Editierbar is set anew by each Edit_NAD_EC6 that gets past its
// checks.
int Offen = 1, Schalter = 1, Editierbar = 1;

// The field gets the address of the block's own double, not of a copy.
void Value_Row(int area, int y, double* v, const char* explanation) {
    Add_NAD_EC6_Row(area, y, 18, "", "", explanation, NAD_FONT_KLEIN);
    Add_View_Float_Field(area, 106, y, v, "%5.2f", 0, BLACK_CI, &Editierbar);
}

}  // namespace

void Select_NAD_EC6_Rules(void) {
    NadEC6RegelSatz& r = NadEC6Regeln;
    r.EC6_GZT = r.EC6_Sonder = 0;
    // Row masks, where present, decide alone; the application number then has no say.
    if (Has_NAD_Row_Masks()) {
        r.EC6_GZT = Is_NAD_Row_Enabled(6, 0) != 0;
        r.EC6_Sonder = Is_NAD_Row_Enabled(6, 1) != 0;
        return;
    }
    r.EC6_GZT = 1;
    const int nummer = Get_Application_Number();
    // Without masks the accidental and seismic rows appear for applications 100 and 94 only.
    r.EC6_Sonder = nummer == 100 || nummer == 94;
}

int Add_NAD_EC6_Row(int area, int y, int height, const char* clause, const char* parameter,
                    const char* explanation, int font) {
    return Add_NAD_Page_Row(NAD_ZEILE_EC6, area, y, height, clause ? clause : "",
                            parameter ? parameter : "", explanation ? explanation : "", font);
}

void Edit_NAD_EC6(int area, NadEC6Parameter* b, int edit) {
    // Checked before the page is cleared, so a missing area or block leaves the page as it was.
    if (!View_Area_Record(area) || !b) return;
    const NadSeitenLook& look = NAD_Seiten_Look();
    Select_NAD_EC6_Rules();
    Editierbar = edit != 0;
    Clear_Scrollable_View_Area(area);
    const int y = Add_NAD_Section(area, 20, "EN 1996-1-1 (Eurocode 6)", &Offen, &Schalter);
    if (Offen && NadEC6Regeln.EC6_GZT) {
        const int k = NAD_FONT_KLEIN;
        Add_NAD_EC6_Row(area, y, 18, "2.4.3", "", "Materialsicherheitsbeiwerte", NAD_FONT_TEXT);
        Add_View_Text(area, 206, y + 11, "im Grenzzustand der Tragfähigkeit", k, BLACK_CI, 0);
        Add_NAD_EC6_Row(area, y + 27, 18, "(1)", "", "Bemessungssituation:", NAD_FONT_TEXT);
        Add_View_Text(area, 127, y + 27, "└", NAD_FONT_TEXT, BLACK_CI, 0);
        Add_View_Text(area, 135, y + 29, "M", k, BLACK_CI, 0);
        Add_View_Line(area, 67, y + 32, 186, y + 32, look.grau);
        // The factor rows stand 18 apart: with the special rows at 127, 145 and 163 the spacer
        // comes at 181, without them at 145.
        int v = 127;
        Value_Row(area, v, &b->GammaM_ST, "ständig und vorübergehend");
        if (NadEC6Regeln.EC6_Sonder) {
            Value_Row(area, v += 18, &b->GammaM_A, "außergewöhnlich");
            Value_Row(area, v += 18, &b->GammaM_E, "Erdbeben");
        }
        // The serviceability part is placed from the y returned here, so it moves up when the two
        // special rows are left out.
        v = Add_NAD_EC6_Row(area, v + 18, 6, "", "", "", k) + 12;
        Add_NAD_EC6_Row(area, v, 18, "2.4.4", "", "Materialsicherheitsbeiwert", NAD_FONT_TEXT);
        Add_View_Text(area, 206, v + 11, "im Grenzzustand der Gebrauchstaugl.", k, BLACK_CI, 0);
        Add_View_Float_Field(area, 106, v, &b->GammaM_GZG, "%5.2f", 0, BLACK_CI, &Editierbar);
        Add_NAD_EC6_Row(area, v + 30, 6, "", "", "", k);
    }
    Update_Scrollable_View_Area(area);
}

int Print_NAD_EC6(FILE* fp) {
    if (!fp) return 0;
    const NadEC6Parameter* b = Get_NAD_EC6();
    // The result is also 0 without an active block, before anything is written.
    if (!b) return 0;
    Select_NAD_EC6_Rules();
    ZAV_setFlags(fp, 896);
    ZAV_reserveSpaceCM(fp, 6.0);
    crt_fprintf(fp, "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    crt_fprintf(fp, " %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Active_NAD_Name());
    ZAV_setYPositionCM(fp, 1, -0.5);
    crt_fprintf(fp, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n",
                Get_Norm_Dokument_Titel(22, 0, 0));
    ZAV_setYPositionCM(fp, 1, -0.5);
    ZAV_setMarginsCM(fp, 1, 0.0, 0.0);
    crt_fprintf(fp, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    crt_fprintf(fp, " Kapitel      Wert                          Bedeutung\n");
    if (NadEC6Regeln.EC6_GZT) {
        // Shared by three rows, so the arguments must be a double and then a text. %-5.2lf pads to
        // five places, 1.5 to "1.50 ", which keeps the dash in its column.
        const char* const row = "              └\xCE\\M\xCEr = %-5.2lf                    - %s\n";
        crt_fprintf(fp, " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n");
        crt_fprintf(fp, "                                            im Grenzzustand der Tragfähigkeit für die\n");
        crt_fprintf(fp, row, b->GammaM_ST, "ständige und vorübergehende Bemessungssituation");
        if (NadEC6Regeln.EC6_Sonder) {
            crt_fprintf(fp, row, b->GammaM_A, "außergewöhnliche Bemessungssituation");
            crt_fprintf(fp, row, b->GammaM_E, "Erdbeben-Bemessungssituation");
        }
        crt_fprintf(fp, " 2.4.4        └\xCE\\M\xCEr = %-5.2lf                    im Grenzzustand der "
                        "Gebrauchstauglichkeit\n", b->GammaM_GZG);
    }
    // Stands outside the condition because the table opened above must be closed even when no
    // factor rows are printed.
    crt_fprintf(fp, "#END_OF_TEXT\n");
    return 1;
}
