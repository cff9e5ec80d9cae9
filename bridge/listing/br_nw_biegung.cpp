// Proof listings of the concrete stresses after DIN 4227, of the ultimate bending and of the
// minimum crack reinforcement.
#include "bridge/listing/br_nwlisten.h"

#include <cmath>

#include "bridge/listing/br_eckspannungen.h"
#include "bridge/listing/br_eingabe.h"
#include "bridge/proofs/br_tab9.h"
#include "bridge/proofs/br_verdikte.h"
#include "bridge/proofs/brnach_betonspannungen.h"
#include "itools/tool_strings.h"
#include "nad/nad_registry.h"
#include "platform/zelkgrft/zelkgrft.h"

// ---- Concrete stresses after DIN 4227 ----------------------------------------------------------

namespace {

// Indexed by the edge number, which runs round the section from the top (0) over the right web (1)
// and the bottom (2) to the left web (3). The flange checks further down rely on 0 and 2 being top
// and bottom.
const char* const kZugzone[4] = {"oben", "Steg rechts", "unten", "Steg links"};

// A compressive check: its utilisation, Table 9 row, the subscript of its stress and the passing
// and failing lines.
struct Druckpruefung {
    // The passing and failing texts carry their Table 9 row as fixed text, so zeile reaches just
    // the line for a missing compression. A changed row number has to be changed in all three
    // places.
    int eta, zeile;
    const char* index;
    const char* ok;
    const char* nicht;
    // The name under which the check asks for its verdict; it is not printed itself.
    const char* name;
};

// The order of the entries is both the order of the printed lines and the order in which the
// verdicts are requested from the sequence. Each pair of texts has to keep the same five
// conversions in the same order: symbol, stress, sign, limit, arrow.
const Druckpruefung kDruck[7] = {
    {ETA_E_MIN, 4, "e ,min", " ╬b|%s╬\\e ,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  4)  Nachweis der Eckdruckspannung erfüllt ╬r\n",
     " ╬b|%s╬\\e ,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  4) ╬u Nachweis der Eckdruckspannung nicht erfüllt!╬r\n", "Eckdruckspannung"},
    {ETA_R_MIN, 2, "r ,min", " ╬b|%s╬\\r ,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  2)  Nachweis der Randdruckspannung erfüllt ╬r\n",
     " ╬b|%s╬\\r ,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  2) ╬u Nachweis der Randdruckspannung nicht erfüllt!╬r\n", "Randdruckspannung"},
    {ETA_M_MIN, TAB9_MITTIG_DRUCK, "m ,min", " ╬b|%s╬\\m ,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  1)  Nachweis der mittigen Druckspannung erfüllt ╬r\n",
     " ╬b|%s╬\\m ,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  1) ╬u Nachweis der mittigen Druckruckspannung nicht erfüllt!╬r\n", "mittige Druckspannung"},
    {ETA_VR_MIN, 6, "vr,min", " ╬b|%s╬\\vr,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  6)  Nachweis der Randdruckspannung in der vorgedrückten Zugzone erfüllt╬r\n",
     " ╬b|%s╬\\vr,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  6) ╬u Nachweis der Randdruckspannung in der vorgedrückten Zugzone nicht erfüllt!╬r\n", "Randdruckspannung in der vorgedrückten Zugzone"},
    {ETA_VE_MIN, 8, "ve,min", " ╬b|%s╬\\ve,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  8)  Nachweis der Eckdruckspannung in der vorgedrückten Zugzone erfüllt╬r\n",
     " ╬b|%s╬\\ve,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  8) ╬u Nachweis der Eckdruckspannung in der vorgedrückten Zugzone nicht erfüllt!╬r\n", "Eckdruckspannung in der vorgedrückten Zugzone"},
    {ETA_VG_MIN, 7, "vG,min", " ╬b|%s╬\\vG,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  7)  Nachweis der Druckspannung in der vorgedrückten Zugzone am Gurt erfüllt╬r\n",
     " ╬b|%s╬\\vG,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  7) ╬u Nachweis der Druckspannung in der vorgedrückten Zugzone am Gurt nicht erfüllt!╬r\n", "Druckspannung in der vorgedrückten Zugzone am Gurt"},
    {ETA_G_MIN, 3, "G ,min", " ╬b|%s╬\\G ,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  3)  Nachweis der Druckspannung am Gurt erfüllt╬r\n",
     " ╬b|%s╬\\G ,min╬r╬b| =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile  3) ╬u Nachweis der Druckspannung am Gurt nicht erfüllt!╬r\n", "Druckspannung am Gurt"},
};

// A tensile check has no row number of its own, as its row depends on the code and the degree of
// prestress. Its texts therefore take the row as a sixth value.
struct Zugpruefung {
    int eta;
    const char* ok;
    const char* nicht;
    const char* name;
};

// The position in this table is added to the first tensile row of Table 9, so the order centric,
// edge, corner must stay. With a first row of 10 the three lines name rows 10, 11 and 12.
const Zugpruefung kZug[3] = {
    {ETA_M_MAX, "  ╬b%s╬\\m ,max╬r╬b  =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile %2d)  Nachweis der mittigen Zugspannung erfüllt╬r\n",
     "  ╬b%s╬\\m ,max╬r╬b  =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile %2d) ╬u Nachweis der mittigen Zugspannung nicht erfüllt!╬r\n", "mittige Zugspannung"},
    {ETA_R_MAX, "  ╬b%s╬\\r ,max╬r╬b  =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile %2d)  Nachweis der Randzugspannung erfüllt╬r\n",
     "  ╬b%s╬\\r ,max╬r╬b  =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile %2d) ╬u Nachweis der Randzugspannung nicht erfüllt!╬r\n", "Randzugspannung"},
    {ETA_E_MAX, "  ╬b%s╬\\e ,max╬r╬b  =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile %2d)  Nachweis der Eckzugspannung erfüllt╬r\n",
     "  ╬b%s╬\\e ,max╬r╬b  =%6.2lf  %s  %4.1lf %s (Tab. 9, Zeile %2d) ╬u Nachweis der Eckzugspannung nicht erfüllt!╬r\n", "Eckzugspannung"},
};

// A least stress that is tensile has no compression to check: the line says so instead.
const char* const kKeineDruckspannung =
    " ╬b%s╬\\%s╬r╬b  =%+6.2lf  >   0.0 %s (Tab. 9, Zeile %2d)  keine Druckspannung, Nachweis entfällt╬r\n";

// Gives just the opening mark; the row format writes the closing ╬r behind the value whether or
// not a mark was opened.
const char* Marke(bool b) { return b ? "╬b" : ""; }

}  // namespace

void Print_Nachweis_Betonspannungen(FILE* fp, int code, int level, SpannungsnachweisErgebnis* e,
                                    const Spanngliedzusammenfassung* sp, int klasse,
                                    int volle_vorspannung, int typ, BrVerdiktFolge* f)
{
    // Leaves before a table is begun or a verdict is taken from f.
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    // A missing tendon summary or an edge outside 0 to 3 is treated as edge 0, the top, and this
    // choice also decides below whether the flange check applies.
    const int zone = sp && sp->rand >= 0 && sp->rand <= 3 ? sp->rand : 0;
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 2 0\n");
    Print_To_Stream(fp, " ╬bNachweis der Betonspannungen╬r\n");
    Print_To_Stream(fp, " Schwerpunkt Spannstahl: ");
    Print_To_Stream(fp, " y╬\\s╬r = %.1lf cm, ", sp ? sp->y_s : 0.0);
    Print_To_Stream(fp, " z╬\\s╬r = %.1lf cm ", sp ? sp->z_s : 0.0);
    Print_To_Stream(fp, " %s╬u vorgedrückte Zugzone %s ╬r\n", BR_FOLGERUNG, kZugzone[zone]);
    Print_To_Stream(fp, " 1 1 -1 -1 4\n 8.0 39.5 55.5 87.5\n");
    const char* s = BR_SIGMA;
    Print_To_Stream(fp, "  ╬bTyp       %s╬\\e1╬r     %s╬\\e2╬r     %s╬\\e3╬r     %s╬\\e4╬r   %s╬\\e,min╬r  %s╬\\e,max╬r    %s╬\\r1╬r     %s╬\\r2╬r     %s╬\\r3╬r     %s╬\\r4╬r   %s╬\\r,min╬r   %s╬\\r,max╬r\n",
                    s, s, s, s, s, s, s, s, s, s, s, s);
    Print_To_Stream(fp, "           MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r\n");
    // Starts at null and is handed by address to each heading call, so it has to live outside the
    // loop to carry its state from row to row.
    const void* last = nullptr;
    for (int i = 0; i < e->count; ++i) {
        const SpannungsnachweisZeile& r = e->rows[i];
        // Levels 2 and 3 print the group headings without stress rows. Level 1 prints heading and
        // stresses, but just for rows whose source has a result. Other levels leave the table
        // empty.
        if (level == 2 || level == 3) {
            Br_Gruppen_Kopf(fp, r.source_row, &last);
        } else if (level == 1 && Br_Hat_Ergebnis(r.source_row)) {
            Br_Gruppen_Kopf(fp, r.source_row, &last);
            // e->zeile holds, for each extreme, the index of the row that supplies it. If
            // e->zeile[ETA_E_MIN] is 4, the least corner stress of the fifth row is the one
            // marked.
            Print_To_Stream(fp, " %s%+8.2lf%+8.2lf%+8.2lf%+8.2lf%s%+8.2lf╬r%s%+8.2lf╬r%+8.2lf%+8.2lf%+8.2lf%+8.2lf%s%+8.2lf╬r%s%+8.2lf╬r\n",
                            r.label, r.sigma_e[0], r.sigma_e[1], r.sigma_e[2], r.sigma_e[3],
                            Marke(e->zeile[ETA_E_MIN] == i), r.sigma_e_min,
                            Marke(e->zeile[ETA_E_MAX] == i), r.sigma_e_max, r.sigma_r[0],
                            r.sigma_r[1], r.sigma_r[2], r.sigma_r[3],
                            Marke(e->zeile[ETA_R_MIN] == i), r.sigma_r_min,
                            Marke(e->zeile[ETA_R_MAX] == i), r.sigma_r_max);
        }
    }
    Print_Nachweis_Urteil_Kopf(fp);
    // These two section types have a flange at the top, and the double one has another at the
    // bottom.
    const bool gurt = typ == QUERSCHNITT_PLATTENBALKEN || typ == QUERSCHNITT_DOPPELT;
    for (const Druckpruefung& d : kDruck) {
        // The flange check in the precompressed zone applies where that zone lies at a flange.
        // With zone 2 a QUERSCHNITT_PLATTENBALKEN skips it and a QUERSCHNITT_DOPPELT keeps it;
        // zones 1 and 3 skip it for both. The skip comes before the verdict is requested, so the
        // sequence is not asked for a check that does not apply.
        if (d.eta == ETA_VG_MIN && !(gurt && (zone == 0 || (typ == QUERSCHNITT_DOPPELT && zone == 2))))
            continue;
        if (d.eta == ETA_G_MIN && !gurt) continue;
        // A check without a verdict here has a tensile least stress: no compression to check.
        const BrVerdikt* u = Br_Naechster_Verdikt_Falls(f, d.name);
        if (!u) {
            // The stress comes from the row that governs this check; if there is none, 0.0 is
            // printed.
            const SpannungsnachweisZeile* r = Br_Spannungszeile(e, d.eta);
            Print_To_Stream(fp, kKeineDruckspannung, BR_SIGMA, d.index, r ? Br_Druckspannung(*r, d.eta) : 0.0,
                            BR_FOLGERUNG, d.zeile);
            continue;
        }
        // Text, sign and limit are taken from the same verdict, so the line cannot contradict its
        // own comparison.
        Print_To_Stream(fp, u->erfuellt ? d.ok : d.nicht, BR_SIGMA, u->wert, Br_Zeichen(*u), u->grenze, BR_FOLGERUNG);
    }
    const int erste = Zugzeile_Tab9(code, volle_vorspannung);
    for (int k = 0; k < 3; ++k) {
        const Zugpruefung& z = kZug[k];
        const int zeile = erste + k;
        // Unlike the compressive checks, these three request their verdict without allowing for a
        // missing one.
        const BrVerdikt& u = Br_Naechster_Verdikt(f, z.name);
        Print_To_Stream(fp, u.erfuellt ? z.ok : z.nicht, BR_SIGMA, u.wert, Br_Zeichen(u), u.grenze,
                        BR_FOLGERUNG, zeile);
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

// ---- Ultimate bending --------------------------------------------------------------------------

namespace {

const char* const kSituation[3] = {"ständige u. vorüberg. Situation", "außergewöhnliche Situation",
                                   "Erdbeben"};

// Situations count from 1, so 1 picks entry 0. Any other number gives an empty text, which drops
// out of the printed sentence.
const char* Situation(int s) { return s >= 1 && s <= 3 ? kSituation[s - 1] : ""; }

void Biegezeile(FILE* fp, const NachweisZeile& r)
{
    // A negative utilisation is the mark of a row beyond the load capacity. Its strains and forces
    // are replaced by a message.
    if (r.eta_biegung < 0)
        Print_To_Stream(fp, " %s                     Traglast überschritten!\n", r.label);
    else
        Print_To_Stream(fp, " %s%8.2lf%7.2lf%11.1lf%7.1lf%10.1lf%7.1lf%9.1lf%10.1lf%10.1lf%8.2lf\n",
                        r.label, r.eps_c_min, r.eps_s_max, r.F_c, r.x_druck, r.F_t, r.z_hebel,
                        r.N, r.My, r.Mz, r.eta_biegung);
}

// Common body of both bending listings. It finds the governing row, prints the rows the level asks
// for, then the additional steel if there is any, and last the verdict from f. With fb set, the
// verdict names the design situation, and an exceeded load capacity suppresses the table of
// additional steel.
void Biegung(FILE* fp, int level, int count, NachweisZeile* rows, int index, double eta_max,
             int situation, int schalter, int n1, int n2, const double* zulage, bool fb, BrVerdiktFolge* f)
{
    if (count < 1 || !rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    int best = -1;
    // Starts below zero so that a row with a utilisation of exactly 0 can still become the
    // governing one.
    double max = -1.0;
    bool traglast = fb && eta_max < -0.5;
    // A row beyond the load capacity governs (the first of them).
    auto rang = [&](int i) { return rows[i].eta_biegung < 0 ? HUGE_VAL : rows[i].eta_biegung; };
    // Utilisations of 0.8, -1, 0.9 and -1 rank as 0.8, infinite, 0.9 and infinite. Row 1 takes
    // over from row 0 and stays, since the second infinite rank is not greater than the first.
    for (int i = 0; i < count; ++i) {
        if (Br_Groesser(rang(i), max)) {
            max = rang(i);
            best = i;
        }
        if (rows[i].eta_biegung < -0.5) traglast = true;
    }
    // Reached with -1 if no rank compared greater, as with NaN values; the first row then stands
    // in, so that the index below is valid.
    if (best < 0) best = 0;
    // Set at any level, even one that prints no rows.
    rows[best].gelistet = 1;
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 1 0\n");
    Print_To_Stream(fp, " Bruchsicherheitsnachweis\n");
    Print_To_Stream(fp, " 1 1 -1 -1 6\n 8.0 22.5 51.5 57.5 86.5 95.5\n");
    // The governing row alone decides between the two sets of heading symbols for the whole table.
    if (rows[best].art != 0)
        Print_To_Stream(fp, "  ╬bTyp        %s╬\\b╬r     %s╬\\s╬r       D╬\\bu╬r    h╬\\Dbu╬r      Z╬\\vu╬r      z       N╬\\Ed╬r      M╬\\mEd╬r      M╬\\nEd╬r  M╬\\Ed╬r/M╬\\Eds╬r\n",
                        BR_EPSILON, BR_EPSILON);
    else
        Print_To_Stream(fp, "  ╬bTyp        %s╬\\b╬r     %s╬\\s╬r       D╬\\bu╬r    h╬\\Dbu╬r      Z╬\\vu╬r      z       N         M╬\\m╬r       M╬\\n╬r      M/M╬\\u╬r\n",
                        BR_EPSILON, BR_EPSILON);
    Print_To_Stream(fp, " ╬_╬b     ╬r╬_       ë      ë       kN       cm        kN      cm       kN       kNm       kNm      -╬r\n");
    const void* last = nullptr;
    if (level == 3) {
        Br_Gruppen_Kopf(fp, rows[best].source_row, &last);
        Biegezeile(fp, rows[best]);
    } else if (level == 2) {
        // Prints one row for each run of neighbouring rows with the same source, the one of
        // highest rank. For sources A, A, B with 0.4, 0.7, 0.5 these are rows 1 and 2. Rows of one
        // source must be adjacent, otherwise the source gets a line for each of its runs.
        for (int i = 0; i < count;) {
            int g = i, j = i + 1;
            while (j < count && rows[j].source_row == rows[i].source_row) {
                if (Br_Groesser(rang(j), rang(g))) g = j;
                ++j;
            }
            Br_Gruppen_Kopf(fp, rows[g].source_row, &last);
            Biegezeile(fp, rows[g]);
            // Continues at the first row of the next run, which is at least one further on, so the
            // loop ends.
            i = j;
        }
    } else if (level == 1) {
        for (int i = 0; i < count; ++i) {
            if (!Br_Hat_Ergebnis(rows[i].source_row)) continue;
            Br_Gruppen_Kopf(fp, rows[i].source_row, &last);
            Biegezeile(fp, rows[i]);
        }
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");

    // zulage has to hold n1 + n2 values, the two groups one after the other.
    const int n = n1 + n2;
    bool tabelle = false;
    // The table needs the option, the array and one area above 0.0001. The areas 0, 0.00005 and
    // 1.2 give a table with position 3 alone, because the smaller value would print as 0.00.
    if (n > 0 && schalter && zulage && !(fb && traglast))
        for (int k = 0; k < n; ++k)
            if (zulage[k] > 0.0001) tabelle = true;
    if (tabelle) {
        Br_Titelblock(fp, " ╬bErforderliche Zulagebewehrung╬r\n");
        ZAV_setYPositionCM(fp, 1, -0.6);
        ZAV_setMarginsCM(fp, 1, 0.4, 0);
        Print_To_Stream(fp, "#SHOWTABLE\n");
        Print_To_Stream(fp, " 0 0 0\n");
        Print_To_Stream(fp, " 1 1 -1 -1 1\n5.5\n");
        Print_To_Stream(fp, " Pos.    ╬\\%s╬rA╬\\s╬r\n", BR_DELTA);
        Print_To_Stream(fp, "   -     cm╬/2╬r\n");
        // Uses the same threshold as the search above. The number is the index plus one, so
        // skipped positions leave gaps in the numbering.
        for (int k = 0; k < n; ++k)
            if (zulage[k] > 0.0001) Print_To_Stream(fp, " %3d%9.2lf\n", k + 1, zulage[k]);
        Print_To_Stream(fp, "#END_OF_TEXT\n");
    }
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    // The utilisation against 1; a block beyond the load capacity has it without a number.
    const BrVerdikt& u = Br_Naechster_Verdikt(f, "Tragfähigkeit Biegung");
    const double wert = u.wert;
    // A verdict without a ratio goes to the next branch even if it is marked as fulfilled, because
    // there is no number to print here.
    if (u.erfuellt && !u.ohne_quote) {
        // With additional steel the ratio and the verdict take two lines, and the situation is
        // named even when fb is not set.
        if (tabelle) {
            Print_To_Stream(fp, "  ╬b╬\\max╬r╬bM╬\\Ed╬r╬b / M╬\\Eds╬r╬b = %.2lf  %s  %.0lf  %s╬r\n", wert,
                            BR_KLEINER_GLEICH, 1.0, BR_FOLGERUNG);
            Print_To_Stream(fp, " ╬b╬u Nachweis der Tragfähigkeit Biegung %s ╬_mit Zulagebewehrung╬r╬b╬u erfüllt ╬r\n",
                            Situation(situation));
        } else if (fb) {
            Print_To_Stream(fp, " ╬b╬\\max╬r╬bM╬\\Ed╬r╬b/M╬\\Eds╬r╬b = %.2lf  %s  %.0lf %s ╬u Nachweis der Tragfähigkeit Biegung %s erfüllt ╬r\n",
                            wert, BR_KLEINER_GLEICH, 1.0, BR_FOLGERUNG, Situation(situation));
        } else {
            Print_To_Stream(fp, " ╬b╬\\max╬r╬bM╬\\Ed╬r╬b/M╬\\Eds╬r╬b = %.2lf  %s  %.0lf %s ╬u Nachweis der Tragfähigkeit Biegung erfüllt ╬r\n",
                            wert, BR_KLEINER_GLEICH, 1.0, BR_FOLGERUNG);
        }
        // The option in force, where no position needs additional steel.
        if (!tabelle && schalter) Print_To_Stream(fp, " Option: erforderliche Zulagebewehrung ermitteln: keine erforderlich\n");
    } else if (u.ohne_quote) {
        // A row without a utilisation: the line shows no number for it.
        Print_To_Stream(fp, " ╬b╬\\max╬r╬bM╬\\Ed╬r╬b/M╬\\Eds╬r╬b nicht ermittelbar %s ╬u Nachweis der Tragfähigkeit Biegung%s%s nicht erfüllt! ╬r\n",
                        BR_FOLGERUNG, fb ? " " : "", fb ? Situation(situation) : "");
        // Applies when a table was printed or the option is on, so the reader of a failed proof
        // learns that the steel area does not settle it.
        if (tabelle || schalter)
            Print_To_Stream(fp, " ╬b╬u Zulagebewehrung╬r╬b╬u nicht ermittelbar ╬r\n");
    } else {
        if (fb)
            Print_To_Stream(fp, " ╬b╬\\max╬r╬bM╬\\Ed╬r╬b/M╬\\Eds╬r╬b = %.2lf  %s  %.0lf %s ╬u Nachweis der Tragfähigkeit Biegung %s nicht erfüllt! ╬r\n",
                            wert, Br_Zeichen(u), 1.0, BR_FOLGERUNG, Situation(situation));
        else
            Print_To_Stream(fp, " ╬b╬\\max╬r╬bM╬\\Ed╬r╬b/M╬\\Eds╬r╬b = %.2lf  %s  %.0lf %s ╬u Nachweis der Tragfähigkeit Biegung nicht erfüllt! ╬r\n",
                            wert, Br_Zeichen(u), 1.0, BR_FOLGERUNG);
        if (tabelle || schalter)
            Print_To_Stream(fp, " ╬b╬u Zulagebewehrung╬r╬b╬u nicht ermittelbar ╬r\n");
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

}  // namespace

// Passes false for fb. eta_max then has no influence, and rows beyond the load capacity do not
// suppress the additional steel.
void Print_Nachweis_Bruchsicherheit_4227(FILE* fp, int level, int count, NachweisZeile* rows,
                                         int index, double eta_max, int situation, int schalter,
                                         int n1, int n2, const double* zulage, BrVerdiktFolge* f)
{
    Biegung(fp, level, count, rows, index, eta_max, situation, schalter, n1, n2, zulage, false, f);
}

// Passes true for fb, so an eta_max below -0.5 counts as an exceeded load capacity even if no row
// shows it.
void Print_Nachweis_Biegung_Situation(FILE* fp, int level, int count, NachweisZeile* rows,
                                      int index, double eta_max, int situation, int schalter,
                                      int n1, int n2, const double* zulage, BrVerdiktFolge* f)
{
    Biegung(fp, level, count, rows, index, eta_max, situation, schalter, n1, n2, zulage, true, f);
}

void Print_Nachweis_Biegung_x_d(FILE* fp, double grenze, int eurocode, BrVerdiktFolge* f)
{
    // A limit of zero or less means that the option is off: nothing is printed and no verdict is
    // taken.
    if (grenze <= 0.0) return;
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    // The German annex gives the limit; the recommended values and DIN FB 102 name none.
    const NadEC2Parameter* nad = eurocode ? Get_NAD_EC2() : nullptr;
    Print_To_Stream(fp, " Option: Dehnungsverhältnis x/d %s %.2lf einhalten%s, d bis zur Zugresultierenden\n",
                    BR_KLEINER_GLEICH, grenze, nad && nad->Basis != 0 ? " (DIN EN 1992-1-1/NA 5.4 (NA.5))" : "");
    // Without a verdict the load capacity is exceeded: no strain state to read.
    const BrVerdikt* u = Br_Naechster_Verdikt_Falls(f, kDehnungsverhaeltnis);
    if (!u) {
        Print_To_Stream(fp, " x/d nicht ermittelbar (Traglast überschritten)\n");
    } else {
        // The printed limit is the argument, while the sign and the result belong to the verdict.
        // Both agree when the caller passes the limit that the proof used.
        Print_To_Stream(fp, " ╬b╬\\max╬r╬bx/d = %.2lf  %s  %.2lf %s ╬u Dehnungsverhältnis x/d %s ╬r\n", u->wert,
                        Br_Zeichen(*u), grenze, BR_FOLGERUNG, u->erfuellt ? "eingehalten" : "nicht eingehalten!");
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

// ---- Minimum crack reinforcement ---------------------------------------------------------------

namespace {

// The first mark of a row's places.
size_t Marke_Ort(int zeile) { return 2 * (size_t)BR_ORTE_MAX * (size_t)zeile; }

}  // namespace

void Print_Nachweis_Mindestbewehrung_FB(FILE* fp, int level, MindestbewehrungsErgebnis* e,
                                        double k_c, BrVerdiktFolge* f)
{
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    // A governing index outside the rows falls back to the first row.
    const int g = e->governing >= 0 && e->governing < e->count ? e->governing : 0;
    e->rows[g].gelistet = 1;
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    ZAV_reserveSpaceCM(fp, 2.775);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 1 1\n");
    Print_To_Stream(fp, " Nachweis der Mindestbewehrung zur Begrenzung der Rissbreite\n");
    Print_To_Stream(fp, " k╬\\z,t╬r = %.2lf %s f╬\\ct,eff╬r = %.2lf, ", e->k_zt, BR_FOLGERUNG, e->f_ct_eff);
    // The cause of the restraint that the size factor k was taken for.
    const char* const zwang = e->zwang == ZWANG_VON_AUSSEN ? "k für Zwang von außen" : "k für Zwang aus dem Bauteil selbst";
    // A k_c below 0.1 stands for no given value, and the line names bending restraint instead. A
    // k_c of 0.4 prints as 0.40 with the note that it was given.
    if (k_c < 0.1)
        Print_To_Stream(fp, "Biegezwang, %s\n", zwang);
    else
        Print_To_Stream(fp, "k╬\\c╬r = %.2lf (vorgegeben), %s\n", k_c, zwang);
    Print_To_Stream(fp, " 1 1 -1 -1 6\n 17.5 17.8 24.5 51.5 63.5 83.5\n");
    Print_To_Stream(fp, " Ort                %s╬\\slt╬r    h╬\\ct╬r     A╬\\ct╬r    %s╬\\c╬r    k╬\\1╬r    k╬\\c╬r    k     %s╬\\s╬r     %s╬\\1╬r    A╬\\p╬r      ╬\\erf╬rA╬\\s╬r    ╬\\vorh╬rA╬\\s╬r\n",
                    BR_SIGMA, BR_SIGMA, BR_SIGMA, "\xD1");
    Print_To_Stream(fp, "                    MN/m╬/2╬r   cm      cm╬/2╬r  MN/m╬/2╬r   -     -     -    MN/m╬/2╬r   -     cm╬/2╬r      cm╬/2╬r       cm╬/2╬r\n");
    // The place arrays and the marks are laid out for BR_ORTE_MAX places a row, so a larger count
    // is cut to that.
    const int orte = e->places < BR_ORTE_MAX ? e->places : BR_ORTE_MAX;
    const void* last = nullptr;
    if (level == 3) {
        Br_Gruppen_Kopf(fp, e->rows[g].source_row, &last);
        // The offset of the row's marks goes along with its places, so that the signs printed
        // belong to this row and not to the first one.
        Print_Mindestbewehrung_FB_Rows(fp, e->rows[g].orte, orte, f, Marke_Ort(g));
    } else if (level == 2) {
        // Same walk over runs of equal sources as in the bending table, here by the largest
        // eta_max. On a tie the earlier row stays.
        for (int i = 0; i < e->count;) {
            int b = i, j = i + 1;
            while (j < e->count && e->rows[j].source_row == e->rows[i].source_row) {
                if (Br_Groesser(e->rows[j].eta_max, e->rows[b].eta_max)) b = j;
                ++j;
            }
            Br_Gruppen_Kopf(fp, e->rows[b].source_row, &last);
            Print_Mindestbewehrung_FB_Rows(fp, e->rows[b].orte, orte, f, Marke_Ort(b));
            i = j;
        }
    } else if (level == 1) {
        for (int i = 0; i < e->count; ++i) {
            if (!Br_Hat_Ergebnis(e->rows[i].source_row)) continue;
            Br_Gruppen_Kopf(fp, e->rows[i].source_row, &last);
            Print_Mindestbewehrung_FB_Rows(fp, e->rows[i].orte, orte, f, Marke_Ort(i));
        }
    }
    Print_Nachweis_Urteil_Kopf(fp);
    // The verdicts of the places in tension, row by row; without places the record's one.
    bool erfuellt = true;
    if (orte == 0) erfuellt = Br_Naechster_Verdikt(f, kMindestbewehrung).erfuellt;
    for (int i = 0; i < e->count; ++i)
        for (int k = 0; k < orte; ++k)
            if (!Br_Marke(f, Marke_Ort(i) + 2 * (size_t)k).erfuellt)
                erfuellt = Br_Naechster_Verdikt(f, kMindestbewehrung).erfuellt && erfuellt;
    if (erfuellt)
        Print_To_Stream(fp, "  ╬b Nachweis der Mindestbewehrung zur Rissbreitenbeschränkung erfüllt ╬r\n");
    else
        Print_To_Stream(fp, "  ╬b Nachweis der Mindestbewehrung zur Rissbreitenbeschränkung nicht erfüllt! ╬r\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}
