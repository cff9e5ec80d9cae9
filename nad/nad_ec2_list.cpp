// Listing of the Eurocode 2 parameters of the active annex: the EN 1992-1-1, EN 1992-1-2 and
// EN 1992-2 tables of the groups the current application uses.
#include "nad/nad_ec2_list.h"

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_app.h"
#include "nad/nad_ec2_edit.h"
#include "nad/nad_registry.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

// Prints the Eurocode 2 values of the active annex as tables in the text format of the print
// library. Print_NAD_EC2 writes the heading, sets the rule positions and then outputs the general,
// fire and bridge tables, the last two only when their rule is on. The rules, seen here through R,
// are shared with the editor and must be set by Select_NAD_EC2_Rules before a row function looks
// at them. Form fields decide whether a row shows a fixed value or a factor with its formula; the
// formulas are printed, not evaluated.
const int32_t* const R = NadEC2Regeln;

// Needs a variable named fp in the calling function. In the texts a \xCE escape takes in all hex
// digits that follow it, so the character directly behind it must not be one; the backslash, slash
// and r used here end it.
#define P(...) crt_fprintf(fp, __VA_ARGS__)

// Opens a table with the column headings and leaves it open: whoever prints this must finish the
// rows with #END_OF_TEXT.
const char* const SPALTEN = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                            " Kapitel      Wert                          Bedeutung\n";

// ν_V, ν_T and ν1: the value, or its factor of (1 - fck/250).
void Ny_Row(FILE* fp, const char* head, int32_t form, double v, const char* meaning) {
    // Form 1 is a fixed value, other forms a factor. With 0.6 and an fck of 30 the printed formula
    // stands for 0.6 * (1 - 0.12) = 0.528. The blanks behind the value differ so that the meaning
    // starts in about the same column.
    if (form == 1)
        P("%s = %-5.3lf                    ", head, v);
    else
        P("%s = %-5.3lf(1 - f\xCE\\ck\xCEr/250)       ", head, v);
    P("%s\n", meaning);
}

// Shear resistance rows for buildings and bridges alike; the caller supplies the clause and the
// matching set of values. C_Rd,c is stored without the safety factor: 0.18 is shown over gamma_c,
// which gives 0.12 at 1.5.
void Querkraft_Rows(FILE* fp, const char* clause, double crdc, int32_t form_min, double ny_min,
                    double k1) {
    P(" %-12s C\xCE\\Rd,c\xCEr = %5.2lf / └\xCE\\c\xCEr            Beiwerte zur Ermittlung des "
      "Querkraftwiderstandes\n", clause, crdc);
    // As a fixed value the minimum stands alone. As a coefficient it is divided by gamma_c like
    // C_Rd,c and needs four decimals, since 0.0525 would not survive three.
    if (form_min == 1)
        P("              Ã\xCE\\min\xCEr = %-5.3lf                  \n", ny_min);
    else
        P("              Ã\xCE\\min\xCEr = %6.4lf/└\xCE\\c\xCEr k\xCE/3/2\xCEr f\xCE\\ck\xCEr\xCE/1/2\xCEr  \n",
          ny_min);
    P("              k\xCE\\1\xCEr = %-5.2lf                    \n", k1);
}

// Strut rows shared by the building and bridge tables. Only the clause of the stress state
// coefficient differs between them, so it alone is a parameter. The limits are cotangents: 1.0 is
// a strut at 45 degrees and 2.5 one at about 21.8 degrees, so the lower limit is the steeper
// strut.
void Druckstreben_Rows(FILE* fp, double cmin, double cmax, const char* cw_clause, double cw,
                       int32_t form, double ny1) {
    P(" 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n", cmin);
    P("              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n", cmax);
    P(" %-12s Ó\xCE\\cw\xCEr = %-5.2lf                   Beiwert zur Berücksichtigung des "
      "Spannungszustands im Druckgurt\n", cw_clause, cw);
    Ny_Row(fp, "              Ã\xCE\\1\xCEr", form, ny1,
           "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit");
}

void Stuetzen_Row(FILE* fp, int32_t form, double faktor, double untergrenze) {
    // The line is left open here, because the lower bound and the meaning still follow.
    if (form == 1)
        P(" 9.5.2(2)     A\xCE\\s,min\xCEr = %-5.2lf        ", faktor);
    else
        P(" 9.5.2(2)     A\xCE\\s,min\xCEr = %5.3lf N\xCE\\Ed\xCEr/f\xCE\\yd\xCEr", faktor);
    // A bound of zero means there is none and gets no line. Otherwise the break comes first, so
    // the meaning below ends up beside the bound; 0.002, for instance, is printed as a share of
    // the concrete area.
    if (untergrenze > 0.0001) P("\n                     ‗ %-5.3lf A\xCE\\c\xCEr     ", untergrenze);
    P("        Mindestbewehrung für Stützen [cm²]\n");
}

// The meaning is too long for its column, so the last word goes to a second line with empty clause
// and value columns.
void Ermuedung_Row(FILE* fp, const char* clause, double k1) {
    P(" %-12s k\xCE\\1\xCEr = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der "
      "Bemessungsfestigkeit des\n", clause, k1);
    P("                                                      Betons\n");
}

// ν_l of 11.6.1(2) and of torsion: the value times η1, or its factor of (1 - flck/250).
void Ny_l_Row(FILE* fp, const char* head, int32_t form, double v, const char* meaning) {
    // With 0.5 and an flck of 25 the second form stands for 0.5 * (1 - 0.1) = 0.45, still to be
    // multiplied by the factor η1.
    if (form == 1)
        P("%s = %-5.3lf ┴\xCE\\1\xCEr                 ", head, v);
    else
        P("%s = %5.3lf ┴\xCE\\1\xCEr (1 - f\xCE\\lck\xCEr/250)  ", head, v);
    P("%s\n", meaning);
}

// Prints the document title as a small closed table and then opens the value table. The caller
// adds the rows and must write #END_OF_TEXT itself. The space is requested first, so that it
// covers the title and the start of the table.
void Table_Head(FILE* fp, int dokument) {
    ZAV_reserveSpaceCM(fp, 4.0);
    P("#SHOWTABLE\n0 0 1\n");
    P(" %s\n", Get_Norm_Dokument_Titel(dokument, 0, 0));
    P("0 0 -1 -1\n#END_OF_TEXT\n");
    ZAV_setYPositionCM(fp, 1, -0.5);
    ZAV_setMarginsCM(fp, 1, 0.0, 0.0);
    P("%s", SPALTEN);
}

void Brand_Rows(FILE* fp, const NadEC2Parameter* b) {
    // Class 1 is X, other values count as N. Both texts have 16 characters and fill the field
    // exactly.
    P(" 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
      b->Betonstahl_Klasse == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    P("                                            beziehung bei erhöhten Temperaturen\n");
    // Form 1 leaves the choice between the two limit curves to the design options, so there is no
    // number to print. Otherwise the factor interpolates: 0 gives the lower limit, 1 the upper
    // limit and 0.5 the middle.
    if (b->Form_Lambda_c == 1) {
        P(" 3.3.3(1)     ┼\xCE\\c\xCEr = ┼\xCE\\co\xCEr oder ┼\xCE\\cu\xCEr             ");
        P("thermische Leitfähigkeit des Betons\n");
        P("              s. Bemessungsoptionen         ┼\xCE\\co\xCEr oberer Grenzwert, ┼\xCE\\cu\xCEr "
          "unterer Grenzwert n. 3.3.3(2)\n");
    } else {
        P(" 3.3.3(1)     ┼\xCE\\c\xCEr = ┼\xCE\\cu\xCEr + %5.3lf (┼\xCE\\co\xCEr-┼\xCE\\cu\xCEr)    ",
          b->Faktor_Lambda_c);
        P("thermische Leitfähigkeit des Betons\n");
        P("                                            ┼\xCE\\co\xCEr oberer Grenzwert, ┼\xCE\\cu\xCEr "
          "unterer Grenzwert n. 3.3.3(2)\n");
    }
    P(" 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
      b->Hochfest_Klasse);
    P("                                                              Festigkeitsreduktion\n");
    // The two rows from here on have rules of their own; those above appear whenever the fire
    // table is printed.
    if (R[28])
        P(" 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die "
          "Querschnittsreduktion\n", b->K_Querschnittsreduktion);
    if (R[29]) {
        P(" 6.4.2.2(2)   k\xCE\\m\xCEr = %-5.3lf                    hochfester Beton: Beiwert für die "
          "Momententragfähigkeit\n", b->K_m);
        P("                                                              bei Brandbeanspruchung in der "
          "Zugzone\n");
    }
}

// Rows for values that bridges hold separately. They use the same rule positions as their building
// counterparts in Print_NAD_EC2_Teil1_1, so a position switched off there also disappears here.
void Bruecke_Rows(FILE* fp, const NadEC2Parameter* b) {
    if (R[2])
        P(" 3.1.6(101)P  Ó\xCE\\cc\xCEr = %-5.2lf                   Abminderungsbeiwert für die "
          "Betondruckfestigkeit\n", b->Alpha_cc_Bruecke);
    if (R[3])
        P(" 3.1.6(102)P  Ó\xCE\\ct\xCEr = %-5.2lf                   Abminderungsbeiwert für die "
          "Betonzugfestigkeit\n", b->Alpha_ct_Bruecke);
    if (R[10]) {
        Querkraft_Rows(fp, "6.2.2(101)", b->C_Rd_c_Bruecke, b->Form_Ny_min_Bruecke,
                       b->Ny_min_Bruecke, b->K1_Querkraft_Bruecke);
        Druckstreben_Rows(fp, b->Cot_Theta_min_Bruecke, b->Cot_Theta_max_Bruecke, "6.2.3(103)",
                          b->Alpha_cw_Bruecke, b->Form_Ny_1_Bruecke, b->Ny_1_Bruecke);
    }
    if (R[17]) Ermuedung_Row(fp, "6.8.7(101)", b->K1_Ermuedung_Bruecke);
    // The stress limits have no rule of their own and follow the one for the concrete compressive
    // strength. k1 and k2 are limits for concrete, k3 and k4 for reinforcing steel, k5 for
    // prestressing steel.
    if (R[2]) {
        P(" 7.2(102)     k\xCE\\1\xCEr = %-5.2lf                    Beiwert zur Ermittlung der zul. "
          "Betondruckspannung\n", b->K1_Spannung);
        P(" 7.2(3)       k\xCE\\2\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
          "Betondruckspannung für\n", b->K2_Spannung);
        P("                                                        lineares Kriechen\n");
        P(" 7.2(3)       k\xCE\\3\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
          "Stahlspannung\n", b->K3_Spannung);
        P(" 7.2(3)       k\xCE\\4\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
          "Stahlspannung für\n", b->K4_Spannung);
        P("                                                        indirekte Einwirkungen\n");
        P(" 7.2(3)       k\xCE\\5\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
          "Spannstahlspannung\n", b->K5_Spannung);
    }
    if (R[25])
        Stuetzen_Row(fp, b->Form_As_min_Stuetze_Bruecke, b->Faktor_As_min_Stuetze_Bruecke,
                     b->Untergrenze_As_min_Stuetze_Bruecke);
}

}  // namespace

// Prints the general table in clause order, which is not the order of the rule numbers. Without a
// file or an active block it returns before a table is opened.
void Print_NAD_EC2_Teil1_1(FILE* fp) {
    const NadEC2Parameter* b = Get_NAD_EC2();
    if (!fp || !b) return;
    // Selected here as well, so that the function also works when it is called without
    // Print_NAD_EC2.
    Select_NAD_EC2_Rules();
    // When the building rows are off, values that have a bridge counterpart are left out here and
    // come from Bruecke_Rows instead. Rows without such a counterpart do not ask for hb.
    const bool hb = R[NAD_EC2_HOCHBAU] != 0;
    P("#SHOWTABLE\n0 0 1\n");
    P(" %s", Get_Norm_Dokument_Titel(4, 0, 0));
    P(", NA %s", Get_Active_NAD_Name());
    P("\n0 0 -1 -1\n#END_OF_TEXT\n");
    ZAV_setYPositionCM(fp, 1, -0.5);
    P("%s", SPALTEN);
    // The building factors win when both kinds are selected; the bridge factors appear here only
    // if the building rows are off.
    const double* gc = hb ? b->Gamma_c : b->Gamma_c_Bruecke;
    const double* gs = hb ? b->Gamma_s : b->Gamma_s_Bruecke;
    if (R[0]) {
        P(" 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n");
        // One format for the four situations, so their columns line up. It takes two doubles and a
        // text, in that order.
        const char* const fmt = "              └\xCE\\c\xCEr = %-5.2lf  └\xCE\\s\xCEr = %-5.2lf        %s\n";
        P(fmt, gc[0], gs[0], "ständige und vorübergehende Bemessungssituation");
        // The further situations depend on rule 0 as well, being nested in its block. The indices
        // 1 to 3 follow the order of the arrays: fatigue, seismic, accidental.
        if (R[1]) {
            P(fmt, gc[1], gs[1], "Bemessungssituation für Ermüdung");
            P(fmt, gc[2], gs[2], "Bemessungssituation für Erdbeben");
            P(fmt, gc[3], gs[3], "außergewöhnliche Bemessungssituation");
        }
        P(" 2.4.2.4(2)   └\xCE\\c\xCEr = %-5.2lf  └\xCE\\s\xCEr = %-5.2lf        Grenzzustand der "
          "Gebrauchstauglichkeit\n", b->Gamma_c_GZG, b->Gamma_s_GZG);
        // Scatter of the prestress sits in the general table but is shown for bridges only. The
        // values are multipliers: 1.05 and 0.95 turn a force of 1000 into 1050 and 950.
        if (R[NAD_EC2_BRUECKE]) {
            P(" 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
            P("              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    Sofortiger oder ohne "
              "Verbund\n", b->R_sup_sofort, b->R_inf_sofort);
            P("              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    Nachträglicher "
              "Verbund\n", b->R_sup_nachtraeglich, b->R_inf_nachtraeglich);
        }
    }
    if (R[2] && hb)
        P(" 3.1.6(1)P    Ó\xCE\\cc\xCEr = %-5.2lf                   Abminderungsbeiwert für die "
          "Betondruckfestigkeit\n", b->Alpha_cc);
    if (R[3] && hb)
        P(" 3.1.6(2)P    Ó\xCE\\ct\xCEr = %-5.2lf                   Abminderungsbeiwert für die "
          "Betonzugfestigkeit\n", b->Alpha_ct);
    if (R[6]) {
        P(" 4.4.1.2(5)   Exp.Kl.  C\xCE\\min,dur\xCEr  úc\xCE\\dur,└\xCEr    Mindestbetondeckung in "
          "Abhängigkeit von der\n");
        // One row per exposure class. The first two rows also carry the explanations of the two
        // value columns, and the second one the clause of the addition; the others hold numbers
        // only.
        for (int i = 0; i < NAD_EC2_EXPOSITIONSKLASSEN; ++i) {
            if (i == 0)
                P("              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C\xCE\\min,dur\xCEr [cm]\n",
                  b->Expositionsklasse[i], b->C_min_dur[i], b->Delta_c_dur_gamma[i]);
            else if (i == 1)
                P(" 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives "
                  "Sicherheitselement úc\xCE\\dur,└\xCEr [cm]\n",
                  b->Expositionsklasse[i], b->C_min_dur[i], b->Delta_c_dur_gamma[i]);
            else
                P("              %5s      %-5.2lf     %-5.2lf    \n", b->Expositionsklasse[i],
                  b->C_min_dur[i], b->Delta_c_dur_gamma[i]);
        }
        P(" 4.4.1.2(7)   úc\xCE\\dur,st\xCEr  = %-5.2lf             Mindestbetondeckung: Verwendung "
          "von rostfreiem Stahl [cm]\n", b->Delta_c_dur_st);
        P(" 4.4.1.2(8)   úc\xCE\\dur,add\xCEr = %-5.2lf             Mindestbetondeckung: Beton mit "
          "zusätzlichem Schutz [cm]\n", b->Delta_c_dur_add);
        P(" 4.4.1.3(1)P  úc\xCE\\dev\xCEr     = %-5.2lf             Vorhaltemaß für die Betondeckung "
          "[cm]\n", b->Delta_c_dev);
    }
    // The block stores the denominator, printed without decimals: 200 appears as 1/200, an
    // inclination of 0.005.
    if (R[32])
        P(" 5.2(6)       ░\xCE\\0\xCEr = 1/%-5.0lf                  Imperfektion: Grundwert der "
          "Schiefstellung\n", b->Theta_0_Nenner);
    if (R[7]) {
        P(" 5.5(4)       k\xCE\\1\xCEr = %-5.2lf                    Umlagerung: Beiwerte zur "
          "Ermittlung des erlaubten\n", b->K1_Umlagerung);
        // k2 and k4 have separate forms and may differ. In the formula an ultimate strain of
        // 0.0035 makes the bracket 0.6 + 0.4 = 1.0, so the factor itself applies; a smaller strain
        // raises it.
        if (b->Form_K2 == 1)
            P("              k\xCE\\2\xCEr = %-5.2lf                    ", b->K2_Umlagerung);
        else
            P("              k\xCE\\2\xCEr = %-5.2lf(0.6+0.0014/¥\xCE\\cu2\xCEr)   ", b->K2_Umlagerung);
        P("            Umlagerungsverhältnisses\n");
        P("              k\xCE\\3\xCEr = %-5.2lf                                \n", b->K3_Umlagerung);
        if (b->Form_K4 == 1)
            P("              k\xCE\\4\xCEr = %-5.2lf                    ", b->K4_Umlagerung);
        else
            P("              k\xCE\\4\xCEr = %-5.2lf(0.6+0.0014/¥\xCE\\cu2\xCEr)   ", b->K4_Umlagerung);
        P("            \n");
        P("              k\xCE\\5\xCEr = %-5.2lf                                \n", b->K5_Umlagerung);
        P("              k\xCE\\6\xCEr = %-5.2lf                                \n", b->K6_Umlagerung);
    }
    if (R[8]) {
        // A fixed value comes first, even on the German basis. Without one, that basis only refers
        // to its annex, and otherwise the value is divided by the root of n: 16 with n = 0.25
        // gives 32.
        if (b->Form_Lambda_lim == 1)
            P(" 5.8.3.1(1)   ┼\xCE\\lim\xCEr = %-5.2lf                  ", b->Lambda_lim);
        else if (b->Basis != 0)
            P(" 5.8.3.1(1)   ┼\xCE\\lim\xCEr s. NA-DE                 ");
        else
            P(" 5.8.3.1(1)   ┼\xCE\\lim\xCEr = %-5.2lf / n\xCE/1/2\xCEr           ", b->Lambda_lim);
        P("Grenzwert der Schlankheit für Einzeldruckglieder\n");
    }
    if (R[9]) {
        P(" 5.8.6(3)     └\xCE\\cE\xCEr = %-5.2lf                   Teilsicherheitsbeiwert für den "
          "E-Modul beim Nachweis\n", b->Gamma_cE);
        P("                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
    if (R[10] && hb) Querkraft_Rows(fp, "6.2.2(1)", b->C_Rd_c, b->Form_Ny_min, b->Ny_min, b->K1_Querkraft);
    // Printed for bridges too, as Bruecke_Rows has no row for it. Form_Ny applies to shear here
    // and to torsion below, so the two change their form together.
    if (R[10])
        Ny_Row(fp, " 6.2.2(6)     Ã\xCE\\V\xCEr", b->Form_Ny, b->Ny_V,
               "Festigkeitsabminderungsbeiwert für Querkraft");
    if (R[11])
        Ny_Row(fp, " 6.3.2(4)     Ã\xCE\\T\xCEr", b->Form_Ny, b->Ny_T,
               "Festigkeitsabminderungsbeiwert für Torsion");
    // Separate from the other building shear rows only to keep the clauses in order, 6.2.2(6)
    // before 6.2.3.
    if (R[10] && hb)
        Druckstreben_Rows(fp, b->Cot_Theta_min, b->Cot_Theta_max, "6.2.3(3)", b->Alpha_cw,
                          b->Form_Ny_1, b->Ny_1);
    // Flange connections are a part of shear design and need both rules; the same goes for the
    // joints below.
    if (R[10] && R[15]) {
        P(" 6.2.4(4)     cot ░\xCE\\fz\xCEr = %-5.2lf               Anschlüsse: Druckstrebenneigung "
          "für Zuggurte\n", b->Cot_Theta_f_Zuggurt);
        P("              cot ░\xCE\\fd\xCEr = %-5.2lf               Anschlüsse: Druckstrebenneigung "
          "für Druckgurte\n", b->Cot_Theta_f_Druckgurt);
        P(" 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare "
          "Zugspannung ohne\n", b->K_Anschluss);
        P("                                                        Anschlussbewehrung\n");
    }
    if (R[10] && R[16])
        for (int i = 0; i < NAD_EC2_FUGENARTEN; ++i) {
            // Only the first joint type carries the clause and the heading. The format adds an e
            // to the name, so Fugenart must hold the uninflected word: glatt becomes glatte Fugen.
            if (i == 0)
                P(" 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte "
                  "für %se Fugen\n", b->Fuge_c[i], b->Fuge_My[i], b->Fuge_Ny[i], b->Fugenart[i]);
            else
                P("              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n",
                  b->Fuge_c[i], b->Fuge_My[i], b->Fuge_Ny[i], b->Fugenart[i]);
        }
    if (R[17])
        P(" 6.8.4(1)     └\xCE\\F,fat\xCEr = %-5.2lf                Ermüdung: Sicherheitsbeiwert für "
          "die Einwirkungen\n", b->Gamma_F_fat);
    // The action factor above holds for both kinds of structure, while the strength coefficient
    // has a bridge value of its own and is therefore tied to hb.
    if (R[17] && hb) Ermuedung_Row(fp, "6.8.7(1)", b->K1_Ermuedung);
    if (R[18]) {
        const char* const weiter = "                                                   "
                                   "abgeschlossenem Rissbild\n";
        P(" 7.3.4(3)     k\xCE\\3\xCEr = %-5.2lf                    Risse: Beiwert zur Ermittlung "
          "des maximalen Rissabstands bei\n", b->K3_Riss);
        P("%s", weiter);
        // Three decimals here, since a value such as 0.425 would be rounded by the two used for
        // k3.
        P("              k\xCE\\4\xCEr = %-5.3lf                    Risse: Beiwert zur Ermittlung "
          "des maximalen Rissabstands bei\n", b->K4_Riss);
        P("%s", weiter);
    }
    if (R[19]) {
        // The names must stand in the index order of K_Biegeschlankheit. The field below pads and
        // cuts them to 11 bytes, so a longer name would lose its end.
        const char* const systeme[NAD_EC2_SYSTEME] = {"Einfeld", "Endfeld", "Mittelfeld",
                                                      "Flachdecke", "Kragträger"};
        P(" 7.4.2(2)     K\xCE\\%-11.11s\xCEr = %-5.2lf          Verformungen ohne direkte "
          "Berechnung (Biegeschlankheit):\n", systeme[0], b->K_Biegeschlankheit[0]);
        P("              K\xCE\\%-11.11s\xCEr = %-5.2lf          Beiwert zur Berücksichtigung des "
          "statischen Systems\n", systeme[1], b->K_Biegeschlankheit[1]);
        // Starts at 2 because the first two systems were printed above together with the two lines
        // of explanation.
        for (int i = 2; i < NAD_EC2_SYSTEME; ++i)
            P("              K\xCE\\%-11.11s\xCEr = %-5.2lf\n", systeme[i], b->K_Biegeschlankheit[i]);
    }
    if (R[20]) {
        P(" 8.2(2)       k\xCE\\1\xCEr = %-5.2lf                    Stababstände: Beiwert für den "
          "lichten Abstand zwischen\n", b->K1_Stababstand);
        P("                                                          parallelen Betonstählen oder "
          "Stahllagen\n");
    }
    if (R[21]) {
        // Same order of choice as for the limiting slenderness: fixed value, reference to the
        // German annex, formula.
        if (b->Form_As_min_Balken == 1)
            P(" 9.2.1.1(1)   A\xCE\\s,min\xCEr = %-5.2lf cm²            ", b->Faktor_As_min_Balken);
        else if (b->Basis != 0)
            P(" 9.2.1.1(1)   A\xCE\\s,min\xCEr s. NA-DE               ");
        else {
            P(" 9.2.1.1(1)   A\xCE\\s,min\xCEr = %5.2lf f\xCE\\ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d\n",
              b->Faktor_As_min_Balken);
            // This bound is a constant of the text, not a value of the block. With a factor of
            // 0.26, fctm = 2.2 and fyk = 500 the first term is 0.00114, so the bound governs; with
            // fctm = 2.9 it is 0.00151 and the first term does.
            P("                     ‗ 0.0013 b\xCE\\t\xCEr d          ");
        }
        P("Mindestbewehrung für Balken und Platten [cm²]\n");
    }
    if (R[22]) {
        P(" 9.2.1.2(1)   ╗\xCE\\1\xCEr = %-5.2lf                    Mindeststützmomente an "
          "gelenkigen Endauflagern:\n", b->Beta_1);
        P("                                            Anteil des größten Feldmoments am "
          "Stützmoment\n");
    }
    if (R[23]) {
        P(" 9.2.1.4(1)   ╗\xCE\\2\xCEr = %-5.2lf                    Verankerung der unteren "
          "Bewehrung an Endauflagern:\n", b->Beta_2);
        P("                                            Mindestanteil der größten Feldbewehrung an "
          "der unteren Bew.\n");
    }
    if (R[24]) {
        // In the formula 0.08 with fck = 25 and fyk = 500 stands for 0.08 * 5 / 500 = 0.0008.
        if (b->Form_Rho_w_min == 1)
            P(" 9.2.2(5)     ╦\xCE\\w,min\xCEr = %-5.3lf                ", b->Rho_w_min);
        else if (b->Basis != 0)
            P(" 9.2.2(5)     ╦\xCE\\w,min\xCEr s. NA-DE               ");
        else
            P(" 9.2.2(5)     ╦\xCE\\w,min\xCEr = %5.3lf f\xCE\\ck\xCEr\xCE/1/2\xCEr / f\xCE\\yk\xCEr   ",
              b->Rho_w_min);
        P("Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    if (R[25] && hb)
        Stuetzen_Row(fp, b->Form_As_min_Stuetze, b->Faktor_As_min_Stuetze,
                     b->Untergrenze_As_min_Stuetze);
    if (R[26]) {
        // The fixed value is an area, the factor a share of the concrete area: 0.002 of 2000 cm²
        // is 4 cm².
        if (b->Form_As_vmin_Wand == 1)
            P(" 9.6.2(1)     A\xCE\\s,vmin\xCEr = %-5.2lf               ", b->Faktor_As_vmin_Wand);
        else if (b->Basis != 0)
            P(" 9.6.2(1)     A\xCE\\s,vmin\xCEr s. NA-DE              ");
        else
            P(" 9.6.2(1)     A\xCE\\s,vmin\xCEr = %5.3lf A\xCE\\c\xCEr            ", b->Faktor_As_vmin_Wand);
        P("Vertikale Mindestbewehrung für Wände [cm²]\n");
    }
    // Rule 4 comes this late because lightweight concrete belongs to section 11 of the standard.
    if (R[4]) {
        P(" 11.3.5(1)    Ó\xCE\\lcc\xCEr = %-5.2lf                  Leichtbeton: Abminderungsbeiwert "
          "für die Betondruckfestigkeit\n", b->Alpha_lcc);
        P(" 11.3.5(2)    Ó\xCE\\lct\xCEr = %-5.2lf                  Leichtbeton: Abminderungsbeiwert "
          "für die Betonzugfestigkeit\n", b->Alpha_lct);
    }
    if (R[14]) {
        P(" 11.6.1(1)    C\xCE\\lRd,c\xCEr = %4.2lf / └\xCE\\c\xCEr            Leichtbeton: Beiwerte zur "
          "Ermittlung des Querkraftwiderstandes\n", b->C_lRd_c);
        // Unlike the minimum for normal concrete in Querkraft_Rows, the coefficient is shown
        // without division by gamma_c.
        if (b->Form_Ny_l_min == 1)
            P("              Ã\xCE\\l,min\xCEr = %-5.3lf                ", b->Ny_l_min);
        else
            P("              Ã\xCE\\l,min\xCEr = %6.4lf k\xCE/3/2\xCEr f\xCE\\lck\xCEr\xCE/1/2\xCEr  ", b->Ny_l_min);
        P("             \n");
        P("              k\xCE\\l1\xCEr = %4.2lf                                 \n", b->K_l1);
        Ny_l_Row(fp, " 11.6.1(2)    Ã\xCE\\l\xCEr", b->Form_Ny_l, b->Ny_l_V,
                 "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft");
    }
    // Torsion has its own rule but shares Form_Ny_l with the shear row. It stands between the two
    // blocks of rule 14 to keep both ν_l rows together, and leaves the clause column empty.
    if (R[12])
        Ny_l_Row(fp, "              Ã\xCE\\l\xCEr", b->Form_Ny_l, b->Ny_l_T,
                 "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion");
    if (R[14]) {
        if (b->Form_Ny_1l == 1)
            P(" 11.6.2(1)    Ã\xCE\\1l\xCEr = %-5.3lf ┴\xCE\\1\xCEr                ", b->Ny_1l);
        else
            P(" 11.6.2(1)    Ã\xCE\\1l\xCEr = %5.3lf ┴\xCE\\1\xCEr (1 - f\xCE\\lck\xCEr/250) ", b->Ny_1l);
        P("Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        P("                                                         Querkrafttragfähigkeit\n");
    }
    if (R[5]) {
        P(" 12.3.1(1)    Ó\xCE\\cc,pl\xCEr = %-5.2lf                unbew.Beton: Abminderungsbeiwert "
          "für die Betondruckfestigkeit\n", b->Alpha_cc_pl);
        P("              Ó\xCE\\ct,pl\xCEr = %-5.2lf                unbew.Beton: Abminderungsbeiwert "
          "für die Betonzugfestigkeit\n", b->Alpha_ct_pl);
    }
    if (R[13]) {
        // There is no form field for this value; the basis alone decides between the reference and
        // the number.
        if (b->Basis != 0)
            P(" 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE                   unbew.Beton: Beiwert zur "
              "Ermittlung der Bemessungsspannung\n");
        else
            P(" 12.6.3(2)    k\xCE\\p\xCEr = %-5.2lf                    unbew.Beton: Beiwert zur "
              "Ermittlung der Bemessungsspannung\n", b->K_p);
        P("                                                         bei der Querkraftbemessung\n");
    }
    // Closes the table opened with SPALTEN at the start.
    P("#END_OF_TEXT\n");
}

// Returns 0 only without a file. Without an active block the heading is still printed and the
// result is 1, as the tables are simply left out.
int Print_NAD_EC2(FILE* fp) {
    if (!fp) return 0;
    ZAV_setFlags(fp, 896);
    ZAV_reserveSpaceCM(fp, 6.0);
    P("#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    P(" %s\n", Get_Active_NAD_Name());
    P("0 0 -1 -1\n#END_OF_TEXT\n");
    ZAV_setYPositionCM(fp, 1, -0.5);
    Select_NAD_EC2_Rules();
    Print_NAD_EC2_Teil1_1(fp);
    const NadEC2Parameter* b = Get_NAD_EC2();
    // The fire table is independent of the building rows and needs only its rule and a block.
    // Table_Head opens it and the end mark below closes it, as with the bridge table.
    if (R[NAD_EC2_BRAND] && b) {
        Table_Head(fp, 10);
        Brand_Rows(fp, b);
        P("#END_OF_TEXT\n");
    }
    if (R[NAD_EC2_BRUECKE] && b) {
        Table_Head(fp, 21);
        Bruecke_Rows(fp, b);
        P("#END_OF_TEXT\n");
    }
    return 1;
}
