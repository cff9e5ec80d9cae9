// Frame and shared row writers of the proof listings.
#include "bridge/listing/br_nwzeilen.h"

#include <cmath>
#include <cstdlib>

#include "bridge/listing/br_eckspannungen.h"
#include "bridge/listing/br_eingabe.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "nachweise/proof_editor/nchw_codes.h"

void Print_Nachweis_Urteil_Kopf(FILE* fp)
{
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
}

void Print_Nachweis_Fehler(FILE* fp)
{
    Print_Nachweis_Urteil_Kopf(fp);
    Print_To_Stream(fp, " ╬bFehler, der Nachweis konnte nicht geführt werden!╬r\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

void Print_Nachweis_Abgewaehlt(FILE* fp, const char* was)
{
    Print_Nachweis_Urteil_Kopf(fp);
    Print_To_Stream(fp, " %s abgewählt\n", was);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

void Print_Nachweis_Nicht_Endlich(FILE* fp, const char* const* zeilen, int anzahl)
{
    Print_Nachweis_Urteil_Kopf(fp);
    for (int i = 0; i < anzahl; ++i)
        Print_To_Stream(fp, " ╬bNachweis nicht erfüllt: Werte, die keine endlichen Zahlen sind, in %s╬r\n", zeilen[i]);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

void Br_Block_Ohne_Urteil(std::string* block)
{
    if (!block) return;
    std::string ohne;
    for (size_t a = 0; a < block->size();) {
        size_t e = block->find('\n', a);
        e = e == std::string::npos ? block->size() : e + 1;
        const std::string zeile = block->substr(a, e - a);
        if (zeile.find("erfüllt") == std::string::npos) ohne += zeile;
        a = e;
    }
    *block = ohne;
    *block += "#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";
    *block += " ╬bNachweis nicht geführt: Werte, die keine endlichen Zahlen sind╬r\n#END_OF_TEXT\n";
}

void Print_Urteil_Ohne_Werte(FILE* fp, const char* groesse, const char* pruefung)
{
    Print_To_Stream(fp, " ╬b%s╬r╬b: keine Werte  %s  %s nicht geführt╬r\n", groesse, BR_FOLGERUNG, pruefung);
}

void Print_Nachweis_Ohne_Zustand(FILE* fp, int code)
{
    Print_Nachweis_Urteil_Kopf(fp);
    Print_To_Stream(fp,
                    " ╬bNicht geführt: der Spannungszustand fehlt, der Nachweis \"%s\" ist nicht gewählt╬r\n",
                    Is_Eurocode_Code(code) ? "Randspannungen, charakteristische Komb. (EC 2)"
                                           : "Randspannungen, seltene Kombination (DIN FB 102)");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

void Print_Querkraft_Torsion_Row(FILE* fp, SchubnachweisZeile row, double d, int web, const BrVerdiktFolge* f,
                                 size_t marke)
{
    const int w = web == 1 ? 1 : 0;
    const double v = std::fabs(row.V_red);
    const bool querkraft = !(v < 0.00001);  // a force that is no number is listed
    if (querkraft) {
        Print_To_Stream(fp, " %s %7.1lf%8.1lf%8.1lf%9.4lf%10.1lf %s%9.1lf", row.label, d, row.x,
                        row.b_w1[w], row.rho_l[w] * 100.0, v,
                        Br_Marke(f, marke + 2 * (size_t)w).zeichen, row.V_Rd_ct[w]);
        Print_To_Stream(fp, " %8.2lf", row.asw_v[w]);
    } else {
        Print_To_Stream(fp, "%30s", "");
    }
    bool strebe = false;
    if (!(std::fabs(row.T) < 0.00001)) {
        Print_To_Stream(fp, "%8.1lf%8.2lf%8.2lf", row.T, row.asw_t, row.asl_t);
        if (querkraft) {
            Print_To_Stream(fp, "%6.2lf %s 1%8.2lf╬r", row.interaction,
                            Br_Marke(f, marke + 2 * (size_t)w + 1).zeichen,
                            row.asw_total[w]);
            strebe = true;
        }
    } else {
        Print_To_Stream(fp, "%22s", "");
    }
    if (!strebe) Print_To_Stream(fp, "             %8.2lf╬r", row.asw_total[w]);
    // The strut angle of the web (V_Rd,max, as_bQ) and, with torsion, that of the walls (as_bT, A_sl).
    if (querkraft) Print_To_Stream(fp, "%6.1lf", row.theta_steg_deg[w]);
    else Print_To_Stream(fp, "%6s", "");
    if (!(std::fabs(row.T) < 0.00001)) Print_To_Stream(fp, "%6.1lf╬r\n", row.theta_deg);
    else Print_To_Stream(fp, "╬r\n");
}

namespace {

// The three forms of a minimum-reinforcement row; values in column order (v[10] the required,
// v[11] the provided area).
void Mindestbewehrung_Zeile(FILE* fp, const char* name, double sigma_slt, const double v[12], bool ausreichend,
                            bool reicht)
{
    if (ausreichend) {
        Print_To_Stream(fp, " %s %6.1lf     ¾     -1.0                  %s        Mindestbewehrung    ausreichend",
                        name, sigma_slt, BR_FOLGERUNG);
    } else if (reicht) {
        Print_To_Stream(fp, " %s %+6.1lf%6.1lf %8.1lf%6.1lf%6.2lf%6.2lf%6.2lf%7.1lf%6.2lf%7.2lf%9.2lf %s%8.2lf",
                        name, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                        BR_KLEINER_GLEICH, v[11]);
    } else {
        Print_To_Stream(fp, " %s %+6.1lf%6.1lf %8.1lf%6.1lf%6.2lf%6.2lf%6.2lf%7.1lf%6.2lf%7.2lf╬b%9.2lf >%8.2lf╬r",
                        name, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                        v[11]);
    }
    Print_To_Stream(fp, "\n");
}

const char* Name_Von(const char* name) { return name ? name : ""; }

}  // namespace

void Print_Mindestbewehrung_FB_Rows(FILE* fp, const Bewehrungsort* rows, int count, const BrVerdiktFolge* f,
                                    size_t marke)
{
    for (int i = 0; i < count; ++i) {
        const Bewehrungsort& r = rows[i];
        const double v[12] = {r.sigma_rand, r.h_ct, r.A_ct, r.sigma_c, r.k1, r.k_c, r.k,
                              r.sigma_s, r.xi1, r.A_p, r.A_s_min, r.A_s_vorh};
        Mindestbewehrung_Zeile(fp, Name_Von(r.name), r.sigma_rand, v, Br_Marke(f, marke + 2 * (size_t)i).erfuellt,
                               Br_Marke(f, marke + 2 * (size_t)i + 1).erfuellt);
    }
}

void Print_Mindestbewehrung_4227_Rows(FILE* fp, const RissZone4227* rows, int count, const BrVerdiktFolge* f,
                                      size_t marke)
{
    for (int i = 0; i < count; ++i) {
        const RissZone4227& r = rows[i];
        // The ratios times the tension-zone area; k_1 is the slot the proof leaves at 0.
        const double v[12] = {r.sigma_rand, r.x_ct, r.A_ct, r.sigma_rand, r.null1, r.k_c, r.k_d,
                              r.sigma_s, r.spannglied_faktor, r.rho_p * r.A_ct,
                              r.rho_erf * r.A_ct, r.rho_s * r.A_ct};
        Mindestbewehrung_Zeile(fp, Name_Von(r.name), r.sigma_rand, v, Br_Marke(f, marke + 2 * (size_t)i).erfuellt,
                               Br_Marke(f, marke + 2 * (size_t)i + 1).erfuellt);
    }
}

void Print_Eckspannungen_Grenzwert_Row(FILE* fp, int code, const SpannungsnachweisZeile2* row,
                                       double l_c, double l_s, const BrVerdiktFolge* f, size_t marke)
{
    if (row->eta_c < 0.0) {
        Print_To_Stream(fp, " %s   Traglast überschritten!\n", row->label);
        return;
    }
    const char* z1 = Br_Marke(f, marke).zeichen;
    const char* z2 = Br_Marke(f, marke + 1).zeichen;
    const char* z3 = Br_Marke(f, marke + 2).zeichen;
    const double* s = row->sigma_c;
    if (code == NWCODE_FB_SPANNUNGEN_SELTEN || code == NWCODE_EC_SPANNUNGEN_SELTEN)
        Print_To_Stream(fp, " %s%8.2lf%8.2lf%8.2lf%8.2lf%8.2lf %s %.1lf%9.2lf %s %.0lf%4d%9.2lf %s %.0lf%4d\n",
                        row->label, s[0], s[1], s[2], s[3], row->sigma_c_min, z1, -l_c,
                        row->sigma_s_min, z2, -l_s, row->lage_s_min + 1, row->sigma_s_max, z3, l_s,
                        row->lage_s_max + 1);
    else
        Print_To_Stream(fp, " %s%8.2lf%8.2lf%8.2lf%8.2lf%8.2lf %s %.1lf\n", row->label, s[0], s[1],
                        s[2], s[3], row->sigma_c_min, z1, -l_c);
}

void Print_Zustand_Row(FILE* fp, int code, double f_ctm, double sigma_max, bool zustand_I, double alter)
{
    if (code == NWCODE_FB_ERMUEDUNG_VEREINFACHT || code == NWCODE_EC_ERMUEDUNG_VEREINFACHT) {
        Print_Zustand_Null_Row(fp, sigma_max, zustand_I);
        return;
    }
    const bool bau = code == NWCODE_FB_SPANNUNGEN_BAU || code == NWCODE_EC_SPANNUNGEN_BAU;
    const char* prefix = bau ? " " : "Aus seltener Einwirkungskombination: ";
    // A construction stage takes the tensile strength at its age (the limit line gives t).
    char fest[160];
    if (bau && alter >= 0.0)
        crt_snprintf(fest, sizeof fest, "f╬\\ctm╬r(t) = %.1lf MN/m╬/2╬r,  f╬\\ctm╬r(t) = ╗╬\\cc╬r(t) x f╬\\ctm╬r (EC2 3.1.2 (9))", f_ctm);
    else
        crt_snprintf(fest, sizeof fest, "f╬\\ctm╬r = %.1lf MN/m╬/2╬r", f_ctm);
    if (zustand_I)
        Print_To_Stream(fp, "  %s%s╬\\max╬r = %.2lf MN/m╬/2╬r %s %s  %s  Querschnitt ist in ╬u Zustand I  ╬r\n",
                        prefix, BR_SIGMA, sigma_max, BR_KLEINER_GLEICH, fest, BR_FOLGERUNG);
    else
        Print_To_Stream(fp, "  %s%s╬\\max╬r = %.2lf MN/m╬/2╬r %s %s  %s  Querschnitt ist in ╬u Zustand II  ╬r\n",
                        prefix, BR_SIGMA, sigma_max, ">", fest, BR_FOLGERUNG);
}

void Print_Zustand_Null_Row(FILE* fp, double sigma_max, bool zustand_I)
{
    if (zustand_I)
        Print_To_Stream(fp, "  %s%s╬\\max╬r = %.2lf MN/m╬/2╬r %s %.2lf MN/m╬/2╬r  %s  Querschnitt ist in ╬u Zustand I  ╬r\n",
                        " ", BR_SIGMA, sigma_max, BR_KLEINER_GLEICH, 0.0, BR_FOLGERUNG);
    else
        Print_To_Stream(fp, "  %s%s╬\\max╬r = %.2lf MN/m╬/2╬r %s %.2lf MN/m╬/2╬r  %s  Querschnitt ist in ╬u Zustand II  ╬r\n",
                        " ", BR_SIGMA, sigma_max, ">", 0.0, BR_FOLGERUNG);
}

void Print_Ermuedung_Stahl_Rows(FILE* fp, const double* range, const double* minimum, double l,
                                const double* maximum, const double* f_min, const double* f_max,
                                int n1, int n2, int n3, const NachweisBewehrungslage* positions,
                                const BrVerdiktFolge* f, size_t marke)
{
    const int n = n1 + n2 + n3;
    for (int i = 0; i < n; ++i) {
        if (!(positions[i].flaeche[0] > 0.0)) continue;
        double min[2], max[2];
        const char* z[2];
        for (int s = 0; s < 2; ++s) {
            const int k = 2 * i + s;
            // The stresses before the bond factor (none where it is 0).
            min[s] = f_min[k] > 0.0 ? minimum[k] / f_min[k] : minimum[k];
            max[s] = f_max[k] > 0.0 ? maximum[k] / f_max[k] : maximum[k];
            z[s] = Br_Marke(f, marke + (size_t)k).zeichen;
        }
        const bool gut = Br_Marke(f, marke + (size_t)(2 * i)).erfuellt && Br_Marke(f, marke + (size_t)(2 * i + 1)).erfuellt;
        Print_To_Stream(fp,
                        gut ? "  %3d %6.2lf%8.2lf %5.2lf%8.2lf%8.2lf %s %3.0lf %5.2lf%8.2lf %5.2lf%8.2lf%8.2lf %s %3.0lf\n"
                            : "  %3d %6.2lf%8.2lf %5.2lf%8.2lf%8.2lf %s %3.0lf %5.2lf%8.2lf %5.2lf%8.2lf%8.2lf %s %3.0lf╬r\n",
                        i + 1, f_min[2 * i], min[0], f_max[2 * i], max[0], range[2 * i], z[0], l,
                        f_min[2 * i + 1], min[1], f_max[2 * i + 1], max[1], range[2 * i + 1], z[1],
                        l);
    }
}

void Print_Rissbreite_Rows(FILE* fp, const Rissbreitenort* rows, int count, double w_zul,
                           const char* name, const BrVerdiktFolge* f, size_t marke, bool zustand_I)
{
    if (count > 0 && rows[0].eta < 0.0) {
        Print_To_Stream(fp, " %s          Traglast   überschritten!\n", name);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const Rissbreitenort& r = rows[i];
        if (zustand_I)
            Print_To_Stream(fp, " %s  %s %7.1lf%8.1lf  %-43s  %6.2lf  %s%6.2lf", name, Name_Von(r.name), r.h_c_ef,
                            r.phi_s, "Zustand I (ungerissen)", r.w_k, BR_KLEINER_GLEICH, w_zul);
        else if (Br_Marke(f, marke + (size_t)i).erfuellt)
            Print_To_Stream(fp, " %s  %s %7.1lf%8.1lf%+8.1lf%8.3lf%9.3lf%10.3lf%10.1lf  %6.2lf  %s%6.2lf",
                            name, Name_Von(r.name), r.h_c_ef, r.phi_s, r.sigma_s, r.rho_eff * 100.0,
                            r.rho_tot * 100.0, r.eps_diff * 1000.0, r.s_r_max, r.w_k,
                            BR_KLEINER_GLEICH, w_zul);
        else
            Print_To_Stream(fp, " %s  %s %7.1lf%8.1lf%+8.1lf%8.3lf%9.3lf%10.3lf%10.1lf  ╬u%6.2lf  >%6.2lf╬r",
                            name, Name_Von(r.name), r.h_c_ef, r.phi_s, r.sigma_s, r.rho_eff * 100.0,
                            r.rho_tot * 100.0, r.eps_diff * 1000.0, r.s_r_max, r.w_k, w_zul);
        Print_To_Stream(fp, "\n");
    }
}

// ---- Rows by the listing level ------------------------------------------------------------------

int Br_Hat_Ergebnis(const void* row)
{
    const Abschnitt* a = static_cast<const Abschnitt*>(row);
    return a && a->zustand && a->zustand->aktiv ? 1 : 0;
}

int Br_Gruppen_Kopf(FILE* fp, const void* row, const void** last)
{
    return row ? Print_Kombinationsgruppe_Kopf(fp, static_cast<const Abschnitt*>(row), last) : 0;
}

int Br_Gruppe_Wechselt(const void* row, const void* last)
{
    const void* probe = last;
    return row && Check_Kombinationsgruppe_Wechsel(static_cast<const Abschnitt*>(row), &probe) == 2;
}
