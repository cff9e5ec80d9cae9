// Listing of the Eurocode 3 parameters of the active annex: one table per part of EN 1993 that the
// current application uses.
#include "nad/nad_ec3_list.h"

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_app.h"
#include "nad/nad_ec3_edit.h"
#include "nad/nad_registry.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

// The block when the file and the block are there, with the rules chosen.
const NadEC3Parameter* Block(FILE* fp) {
    // Without a file the block is not fetched and the rule flags stay as they are.
    if (!fp) return nullptr;
    const NadEC3Parameter* b = Get_NAD_EC3();
    // Each table function comes through here, so the flags are fresh for it even when it is called
    // alone. A non-null result means they may be read.
    if (b) Select_NAD_EC3_Rules();
    return b;
}

// Prints one complete table with the title of the EN part and the annex name, then opens a second
// one and leaves it open for the rows. Callers therefore test block and flags first and call End
// after the last row.
void Frame(FILE* fp, int dokument) {
    crt_fprintf(fp, "#SHOWTABLE\n0 0 1\n");
    crt_fprintf(fp, " %s", Get_Norm_Dokument_Titel(dokument, 0, 0));
    crt_fprintf(fp, ", NA %s", Get_Active_NAD_Name());
    crt_fprintf(fp, "\n0 0 -1 -1\n#END_OF_TEXT\n");
    ZAV_setYPositionCM(fp, 1, -0.5);
    crt_fprintf(fp, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    crt_fprintf(fp, " Kapitel      Wert                          Bedeutung\n");
}

void Factor(FILE* fp, const char* index, double v, const char* meaning) {
    char symbol[40];
    // Symbol and markup add 5 bytes to the index where └ takes one byte. "M3,ser" then fills
    // exactly the 11 that the field below allows; a longer index would lose its closing mark. The
    // markup bytes count towards the padding, which matters when columns are aligned.
    crt_snprintf(symbol, sizeof symbol, "└\xCE\\%s\xCEr", index);
    crt_fprintf(fp, "              %-11.11s = %-5.2lf               %-40s\n", symbol, v, meaning);
}

void End(FILE* fp) { crt_fprintf(fp, "#END_OF_TEXT\n"); }

}  // namespace

void Print_NAD_EC3_1(FILE* fp) {
    const NadEC3Parameter* b = Block(fp);
    if (!b) return;
    const NadEC3RegelSatz& r = NadEC3Regeln;
    const NadEC3_1Parameter& p = b->EC3_1;
    // Opened before a flag is tested, so this table appears with its heading even when no flag is
    // set; the other parts print nothing then.
    Frame(fp, 12);
    const char* const erkl[3] = {"Querschnittsversagen", "Stabilitätsversagen",
                                 "Bruchversagen infolge Zug"};
    const char* const index[3] = {"M0", "M1", "M2"};
    if (r.Teilsicherheit) {
        crt_fprintf(fp, r.Schrauben
                            ? " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"
                            : " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
        // Zeile_GammaM2 decides between M0 and M1 alone and all three, as on the editor page.
        for (int i = 0; i < (r.Zeile_GammaM2 ? 3 : 2); ++i) Factor(fp, index[i], p.GammaM[i], erkl[i]);
        if (r.Zeile_GammaM2 && r.Schrauben) {
            crt_fprintf(fp, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
            crt_fprintf(fp, "                                            Schweißnähten, Blechen auf Lochleibung\n");
        }
        // Nested in the Teilsicherheit rows, so the accidental factors are listed only together
        // with the persistent ones, as for application 151, which sets both flags.
        if (r.Aussergewoehnlich) {
            crt_fprintf(fp, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n");
            for (int i = 0; i < (r.Zeile_GammaM2 ? 3 : 2); ++i)
                Factor(fp, index[i], p.GammaM_A[i], erkl[i]);
        }
    }
    if (r.BDK_f) {
        crt_fprintf(fp, " 6.3.2.2(2)   Faktor f zur Modifizierung    Knicklinien Biegedrillknicken\n");
        // These texts are themselves the format string, so a percent sign added to them would have
        // to be doubled.
        crt_fprintf(fp, p.ChiLT_f ? "              von ╝\xCE\\LT\xCEr ansetzen              Allgemeiner Fall\n"
                                  : "              von ╝\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n");
    }
    End(fp);
}

void Print_NAD_EC3_Anschluesse(FILE* fp) {
    const NadEC3Parameter* b = Block(fp);
    // Block has just refreshed the flags, so they can be tested here. Leaving before Frame keeps
    // an unused part from printing an empty table.
    if (!b || !NadEC3Regeln.Teilsicherheit || !NadEC3Regeln.Anschluesse) return;
    const NadEC3_8Parameter& p = b->EC3_8;
    Frame(fp, 13);
    crt_fprintf(fp, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n");
    Factor(fp, "M3", p.GammaM3, "Gleitfestigkeit (Kat.C, GZT)");
    Factor(fp, "M3,ser", p.GammaM3ser, "Gleitfestigkeit (Kat.B, GZG)");
    Factor(fp, "M4", p.GammaM4, "Injektionsschrauben");
    Factor(fp, "M6,ser", p.GammaM6ser, "Bolzen (GZG)");
    End(fp);
}

void Print_NAD_EC3_Plattenbeulen(FILE* fp) {
    const NadEC3Parameter* b = Block(fp);
    if (!b || !NadEC3Regeln.Plattenbeulen) return;
    Frame(fp, 24);
    crt_fprintf(fp, " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
                b->EC3_8.Schubverzerrung_Anmerkung);
    crt_fprintf(fp, " 5.1(2)       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
                b->EC3_8.Eta);
    End(fp);
}

void Print_NAD_EC3_Ermuedung(FILE* fp) {
    const NadEC3Parameter* b = Block(fp);
    if (!b || !NadEC3Regeln.Ermuedung) return;
    const double* g = b->EC3_8.GammaMf;
    Frame(fp, 26);
    crt_fprintf(fp, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n");
    crt_fprintf(fp, "              niedrig        hoch           \n");
    // Columns are the consequence, lines the concept. With the standard values this line shows
    // 1.00 and 1.15 from g[0] and g[2], the next one 1.15 and 1.35 from g[1] and g[3].
    crt_fprintf(fp, "              └\xCE\\Mf\xCEr = %-5.2lf    └\xCE\\Mf\xCEr = %-5.2lf    Schadenstoleranz\n",
                g[0], g[2]);
    crt_fprintf(fp, "              └\xCE\\Mf\xCEr = %-5.2lf    └\xCE\\Mf\xCEr = %-5.2lf    Versagen ohne Vorankündigung\n",
                g[1], g[3]);
    End(fp);
}

void Print_NAD_EC3_Kranbahnen(FILE* fp) {
    const NadEC3Parameter* b = Block(fp);
    if (!b || !NadEC3Regeln.Kranbahnen) return;
    Frame(fp, 27);
    crt_fprintf(fp, " 7.5(1)       └\xCE\\M,ser\xCEr  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
                b->EC3_8.GammaMser);
    End(fp);
}

int Print_NAD_EC3(FILE* fp) {
    // Only the test counts here, as each table function fetches the block again. Returning 0 means
    // that nothing was printed.
    if (!Block(fp)) return 0;
    ZAV_setFlags(fp, 896);
    ZAV_setMarginsCM(fp, 1, 0.0, 0.0);
    ZAV_reserveSpaceCM(fp, 6.0);
    // This heading table is closed by its own end mark before the first part opens its frame.
    crt_fprintf(fp, "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    crt_fprintf(fp, " %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Active_NAD_Name());
    ZAV_setYPositionCM(fp, 1, -0.5);
    // Each part decides by its own flags whether it prints, so the result is 1 even when the EN
    // 1993-1-1 table is the only one.
    Print_NAD_EC3_1(fp);
    Print_NAD_EC3_Anschluesse(fp);
    Print_NAD_EC3_Plattenbeulen(fp);
    Print_NAD_EC3_Ermuedung(fp);
    Print_NAD_EC3_Kranbahnen(fp);
    return 1;
}
