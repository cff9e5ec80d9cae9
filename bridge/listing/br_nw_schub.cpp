// Proof listing of shear and torsion per web.
#include "bridge/listing/br_nwlisten.h"

#include <cmath>
#include <string>

#include "bridge/listing/br_eingabe.h"
#include "bridge/options/br_optionen.h"
#include "bridge/proofs/br_verdikte.h"
#include "bridge/proofs/brnach_schub.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "nad/nad_registry.h"
#include "nachweise/proof_editor/nchw_codes.h"

namespace {

const char* const kSituation[3] = {"ständige u. vorüberg. Situation", "außergewöhnliche Situation",
                                   "Erdbeben"};

const char* Situation(int s) { return s >= 1 && s <= 3 ? kSituation[s - 1] : ""; }

const double kGrad = 57.29577951308232;

}  // namespace

namespace {

// The row label without its padding.
std::string Zeilenname(const SchubnachweisZeile& r)
{
    std::string name(r.label);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    name.erase(0, name.find_first_not_of(' '));
    return name;
}

// The first row that gives a record its value; -1 when none does.
template <class Gibt>
int Zeile_Mit(const SchubnachweisErgebnis* e, Gibt gibt)
{
    for (int i = 0; i < e->count; ++i)
        if (gibt(e->rows[i])) return i;
    return -1;
}

// " (θ<index> = 30.8°)": the strut angle a resistance takes.
std::string Winkel_Text(const char* theta, const char* index, double grad)
{
    char text[64];
    crt_snprintf(text, sizeof text, " (%s%s = %.1lf°)", theta, index, grad);
    return text;
}

// The values V_Rd,ct of the row with the largest shear force takes, so that it can be
// recomputed: the depth d_sl of the tension steel with k = 1 + sqrt(200 / d_sl) and the ratio
// rho_l it gives, the web width and sigma_cp = -N / A_c.
void Print_V_Rd_ct_Werte(FILE* fp, const SchubnachweisErgebnis* e, int web)
{
    int m = -1;
    for (int i = 0; i < e->count; ++i)
        if (std::isfinite(e->rows[i].V_red) && e->rows[i].d_w[web] > 0.0 &&
            (m < 0 || std::fabs(e->rows[i].V_red) > std::fabs(e->rows[m].V_red)))
            m = i;
    if (m < 0) return;
    const SchubnachweisZeile& r = e->rows[m];
    const std::string name = Zeilenname(r);
    const double sigma_cp = -r.sigma_cd;
    Print_To_Stream(fp, " V╬\\Rd,ct╬r (%s): d╬\\sl╬r = %.1lf cm, k = %.3lf, b╬\\w╬r = %.1lf cm, %s╬\\l╬r = %.5lf, %s╬\\cp╬r = %.2lf MN/m╬/2╬r\n",
                    name.c_str(), r.d_w[web], Calc_Kappa_Schub(r.d_w[web]), r.b_w3[web], BR_RHO, r.rho_l[web],
                    BR_SIGMA, sigma_cp);
    const double flaeche = 0.1 * r.b_w3[web] * r.d_w[web];
    if (r.V_Rd_ct_min[web] >= r.V_Rd_ct[web])
        Print_To_Stream(fp, "  %s V╬\\Rd,ct╬r = (v╬\\min╬r + 0.12 %s╬\\cp╬r) b╬\\w╬r d╬\\sl╬r = (%.4lf + 0.12 x %.2lf) x %.1lf x %.1lf / 10 = %.1lf kN\n",
                        BR_FOLGERUNG, BR_SIGMA, r.v_min[web], sigma_cp, r.b_w3[web], r.d_w[web],
                        r.V_Rd_ct[web]);
    else
        Print_To_Stream(fp, "  %s V╬\\Rd,ct╬r = [%.4lf k (100 %s╬\\l╬r f╬\\ck╬r)╬/1/3╬r + %.2lf %s╬\\cp╬r] b╬\\w╬r d╬\\sl╬r = %.4lf MN/m╬/2╬r x %.1lf x %.1lf / 10 = %.1lf kN\n",
                        BR_FOLGERUNG, e->c_rd_c, BR_RHO, e->k1, BR_SIGMA,
                        flaeche > 0.0 ? r.V_Rd_ct[web] / flaeche : 0.0, r.b_w3[web], r.d_w[web],
                        r.V_Rd_ct[web]);
}

// The rows that held a fixed angle in the range (bit `bit` of SchubnachweisZeile::gehalten) with
// the angle they took: "min Qζ (30.7°), min Mη (30.5°)"; "" when none did.
template <class Winkel>
std::string Gehaltene_Zeilen(const SchubnachweisErgebnis* e, int bit, Winkel winkel)
{
    std::string text;
    for (int i = 0; i < e->count; ++i) {
        if (!(e->rows[i].gehalten & bit)) continue;
        char w[48];
        crt_snprintf(w, sizeof w, " (%.1lf°)", winkel(e->rows[i]));
        text += (text.empty() ? "" : ", ") + Zeilenname(e->rows[i]) + w;
    }
    return text;
}

// The options in force, one line each: a fixed strut angle with the range of the family's rule
// it is held in, and where it was held at what; the torsion's limit to 39.8°, which acts only
// above 39.6°.
void Print_Schub_Optionen(FILE* fp, const SchubnachweisErgebnis* e, int k, bool ec)
{
    if (e->theta_fest && !(std::fabs(e->theta_option) < 0.00001)) {
        const NadEC2Parameter* nad = ec ? Get_NAD_EC2() : nullptr;
        // The range as words, no relation between numbers: the verdicts' relations are the checks.
        if (!ec || !nad)
            Print_To_Stream(fp, " Option: Druckstrebenneigung fest vorgegeben mit %s = %.1lf°, gehalten auf cot %s von 0.58 bis "
                                "(1.2 - 1.4 %s╬\\cd╬r/f╬\\cd╬r)/(1 - V╬\\Rd,c╬r/V╬\\Ed╬r), höchstens 1.75 (DIN FB 102, II-4.3.2.4.4 (3), Gl. (4.120))\n",
                            BR_THETA, e->theta_option, BR_THETA, BR_SIGMA);
        else if (nad->Basis != 0)
            Print_To_Stream(fp, " Option: Druckstrebenneigung fest vorgegeben mit %s = %.1lf°, gehalten auf cot %s von %.2lf bis "
                                "(1.2 - 1.4 %s╬\\cd╬r/f╬\\cd╬r)/(1 - V╬\\Rd,cc╬r/V╬\\Ed╬r), höchstens %.2lf (DIN EN 1992-1-1/NA, Gl. (6.7aDE))\n",
                            BR_THETA, e->theta_option, BR_THETA, nad->Cot_Theta_min_Bruecke, BR_SIGMA,
                            nad->Cot_Theta_max_Bruecke);
        else
            Print_To_Stream(fp, " Option: Druckstrebenneigung fest vorgegeben mit %s = %.1lf°, gehalten auf cot %s von %.2lf bis %.2lf "
                                "(EN 1992-1-1, 6.2.3 (2), Gl. (6.7N))\n",
                            BR_THETA, e->theta_option, BR_THETA, nad->Cot_Theta_min_Bruecke, nad->Cot_Theta_max_Bruecke);
        const std::string steg = Gehaltene_Zeilen(e, 1 << k, [k](const SchubnachweisZeile& r) { return r.theta_steg_deg[k]; });
        const std::string wand = Gehaltene_Zeilen(e, 4, [](const SchubnachweisZeile& r) { return r.theta_deg; });
        if (steg.empty() && wand.empty())
            Print_To_Stream(fp, "  %s %s = %.1lf° in allen Zeilen innerhalb der Grenzen\n", BR_FOLGERUNG, BR_THETA, e->theta_option);
        if (!steg.empty()) Print_To_Stream(fp, "  %s %s gehalten: %s\n", BR_FOLGERUNG, BR_THETA, steg.c_str());
        if (!wand.empty()) Print_To_Stream(fp, "  %s %s╬\\T╬r gehalten: %s\n", BR_FOLGERUNG, BR_THETA, wand.c_str());
    }
    if (e->theta_grenze)
        Print_To_Stream(fp, " Option: Torsion: Druckstrebenneigung auf 39.8° begrenzt (cot %s╬\\T╬r = 1.2), wirksam bei %s über 39.6°, hier %s = %.1lf°%s\n",
                        BR_THETA, BR_THETA, BR_THETA, e->theta_option, e->theta_option > 39.6 ? "" : ": ohne Wirkung");
}

}  // namespace

void Print_Nachweis_Querkraft_Torsion(FILE* fp, int level, SchubnachweisErgebnis* e, int stege,
                                      const MaterialNachweisOptionen* o, int code, BrVerdiktFolge* f)
{
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    if (stege < 1) return;
    const bool ec = code >= NWCODE_EC_QUERKRAFT_STAENDIG && code <= NWCODE_EC_QUERKRAFT_ERDBEBEN;
    const char* situation = Situation(e->kind);
    SchubnachweisZeile* rows = e->rows;
    const int g = e->governing >= 0 && e->governing < e->count ? e->governing : 0;
    bool erfuellt = true;
    size_t je_zeile = 4 * (size_t)e->count;  // the mark of the next force verdict
    for (int w = 0; w < stege; ++w) {
        const int k = w < 2 ? w : 1;  // per-web values: more webs count as the second
        rows[g].gelistet = 1;
        Print_To_Stream(fp, "#END_OF_TEXT\n");
        Print_To_Stream(fp, "#SHOWTABLE\n");
        Print_To_Stream(fp, " 0 1 1\n");
        if (stege == 1 || w > 1)
            Print_To_Stream(fp, " Nachweis der Tragsicherheit für Querkraft und Torsion\n");
        else
            Print_To_Stream(fp, w == 0 ? " Nachweis der Tragsicherheit für Querkraft und Torsion linker Steg\n"
                                       : " Nachweis der Tragsicherheit für Querkraft und Torsion rechter Steg\n");
        if (o && o->hebelarmArt == 2) {
            // The lever arm of the first row that designs: a row whose forces are all below
            // 1e-5 has none.
            auto ohne_kraft = [](const SchubnachweisZeile& r) {
                return std::fabs(r.T) < 0.00001 && std::fabs(r.Vy) < 0.00001 && std::fabs(r.Vz) < 0.00001;
            };
            int h = 0;
            while (h < e->count && ohne_kraft(rows[h])) ++h;
            if (h < e->count)
                Print_To_Stream(fp, " nom╬\\c╬r = %.1lf %s z = %.2lf d = %.1lf cm, ", o->nomC, BR_FOLGERUNG,
                                o->hebelarmFaktor, rows[h].z);
            else
                Print_To_Stream(fp, " nom╬\\c╬r = %.1lf %s z = %.2lf d, ", o->nomC, BR_FOLGERUNG, o->hebelarmFaktor);
        }
        const bool platte = o && o->mindestquerkraftPlatte;
        const double bh = o ? o->plattenBH : 0.0;
        if (ec) {
            if (platte)
                Print_To_Stream(fp, "Mindestquerkraftbewehrung gemäß EC2, 6.2.1(4) u. 9.3.2(2) als Platte mit b/h = %.2lf (vorgegeben)\n", bh);
            else
                Print_To_Stream(fp, "Mindestquerkraftbewehrung gemäß EC2, 6.2.1(4)\n");
        } else if (platte) {
            Print_To_Stream(fp, "Mindestquerkraftbewehrung gemäß Fb 102, II-5.4.3.3 (2)*P als Platte mit b/h = %.2lf (vorgegeben)\n", bh);
        } else {
            Print_To_Stream(fp, "Mindestquerkraftbewehrung gemäß Fb 102, II-5.4.3.3 (2)*P\n");
        }
        Print_To_Stream(fp, " 1 1 -1 -1 6 0 0 0 0 0 0 0 %d\n 8.0 41.0 71.5 95.5 106.5 122.0\n", 2);
        const char* nr = Schub_Interaktion_Gleichung(e->interaktion) + 10;  // after "Gleichung "
        const std::string gleichung = e->interaktion == SCHUB_INTERAKTION_NA ? std::string(nr) : "Gl(" + std::string(nr) + ")";
        Print_To_Stream(fp, "  ╬bTyp        d       h╬\\bz╬r╬b    b╬\\w╬r╬b       %s╬\\l╬r╬b      |V╬\\red╬r╬b|     V╬\\Rd,ct╬r╬b  ╬\\erf╬r╬bas╬\\bQ╬r╬b   T╬\\Ed╬r╬b    ╬\\erf╬r╬bas╬\\bT╬r╬b  ╬\\erf╬r╬bA╬\\sl╬r╬b %-11s%s a╬\\sb╬r   %s    %s╬\\T╬r\n",
                        BR_RHO, gleichung.c_str(), BR_SUMME, BR_THETA, BR_THETA);
        Print_To_Stream(fp, "%s", " ╬r            cm      cm     cm      x 100      kN         kN     cm╬/2╬r/m    KNm     cm╬/2╬r/m╬r    cm╬/2╬r        -     cm╬/2╬r/m\n      °     °");
        Br_Zeilen_Nach_Level(
            fp, level, e->count, g, [&](int i) { return rows[i].source_row; },
            [&](int i) { return rows[i].eta[k]; },
            [&](int i) { Print_Querkraft_Torsion_Row(fp, rows[i], e->d, k, f, 4 * (size_t)i); });
        Print_Nachweis_Urteil_Kopf(fp);
        Print_Schub_Optionen(fp, e, k, ec);
        // Each row holds against its own resistance: the verdict judges the largest force against
        // the least resistance of all rows where that holds, else the row of the largest ratio.
        const std::string querkraft = std::string("Querkrafttragf. ") + situation;
        if (const BrVerdikt* uv = Br_Naechster_Verdikt_Falls(f, "Querkrafttragfähigkeit")) {
            const char* const v_name = Br_Marke(f, je_zeile++).erfuellt ? "V╬\\red╬r╬b" : "V╬\\red,max╬r╬b";
            const int zv = uv->zeile_nr;
            const std::string wv = zv < 0 ? "" : Winkel_Text(BR_THETA, "", rows[zv].theta_steg_deg[k]);
            Print_To_Stream(fp, uv->erfuellt ? " ╬b%s = %.1lf kN %s V╬\\rd,max╬r╬b = %.1lf kN%s  %s  Querkrafttragf. %s erfüllt\n"
                                             : " ╬b%s = %.1lf kN %s V╬\\rd,max╬r╬b = %.1lf kN%s  %s  Querkrafttragf. %s nicht erfüllt!\n",
                            v_name, uv->wert, Br_Zeichen(*uv), uv->grenze, wv.c_str(), BR_FOLGERUNG, situation);
            erfuellt = uv->erfuellt && erfuellt;
        } else {
            // A verdict whose records no row entered is not made.
            Print_Urteil_Ohne_Werte(fp, "V╬\\red,max╬r╬b, V╬\\rd,max", querkraft.c_str());
            erfuellt = false;
        }
        Print_V_Rd_ct_Werte(fp, e, k);
        const std::string torsion = std::string("Torsionstragf. ") + situation;
        if (const BrVerdikt* ut = Br_Naechster_Verdikt_Falls(f, "Torsionstragfähigkeit")) {
            const char* const t_name = Br_Marke(f, je_zeile++).erfuellt ? "T╬\\Ed╬r╬b" : "T╬\\Ed,max╬r╬b";
            const int zt = ut->zeile_nr;
            const std::string wt = zt < 0 ? "" : Winkel_Text(BR_THETA, "╬\\T╬r╬b", rows[zt].theta_deg);
            Print_To_Stream(fp, ut->erfuellt ? " ╬b%s = %.1lf kNm %s T╬\\rd,max╬r╬b = %.1lf kNm%s  %s  Torsionstragf. %s erfüllt\n"
                                             : " ╬b%s = %.1lf kNm %s T╬\\rd,max╬r╬b = %.1lf kNm%s  %s  Torsionstragf. %s nicht erfüllt!\n",
                            t_name, ut->wert, Br_Zeichen(*ut), ut->grenze, wt.c_str(), BR_FOLGERUNG, situation);
            erfuellt = ut->erfuellt && erfuellt;
        } else {
            Print_Urteil_Ohne_Werte(fp, "T╬\\Ed,max╬r╬b, T╬\\rd,max", torsion.c_str());
            erfuellt = false;
        }
        if (!Br_Leer(e->leer, SCHUB_LEER_T))
            Print_To_Stream(fp, ec ? " Torsion: t╬\\eff╬r = %.1lf cm, A╬\\k╬r = %.1lf cm╬/2╬r, u╬\\k╬r = %.1lf cm (EN 1992-1-1, 6.3.2(1))\n"
                                   : " Torsion: t╬\\eff╬r = %.1lf cm, A╬\\k╬r = %.1lf cm╬/2╬r, u╬\\k╬r = %.1lf cm (DIN FB 102, 4.3.3.1)\n",
                            e->t_eff, e->A_k, e->u_k);
        const char* name = Schub_Interaktion_Gleichung(e->interaktion);
        if (const BrVerdikt* ui = Br_Naechster_Verdikt_Falls(f, name)) {
            const std::string kurz = e->interaktion == SCHUB_INTERAKTION_NA ? std::string(nr) : std::string("Gl.") + nr;
            Print_To_Stream(fp, " ╬b╬\\max╬r╬b (%s) = %.2lf %s 1  %s  Nachweis nach %s %s %s\n", kurz.c_str(), ui->wert,
                            Br_Zeichen(*ui), BR_FOLGERUNG, name, situation, ui->erfuellt ? "erfüllt" : "nicht erfüllt");
            erfuellt = ui->erfuellt && erfuellt;
        }
        if (erfuellt) {
            // The strut angles of the row whose stirrups the line states.
            const int za = Zeile_Mit(e, [&](const SchubnachweisZeile& r) { return r.asw_total[k] == e->max_asw_total[k]; });
            if (za < 0) {
                Print_To_Stream(fp, " \n ╬bDruckstrebenneigung %s = %.0lf°, ", BR_THETA, std::atan(e->tan_theta) * kGrad);
            } else {
                const SchubnachweisZeile& r = rows[za];
                Print_To_Stream(fp, " \n ╬bDruckstrebenneigung %s = %.1lf°", BR_THETA, r.theta_steg_deg[k]);
                if (!(std::fabs(r.T) < 0.00001))
                    Print_To_Stream(fp, ", %s╬\\T╬r╬b = %.1lf°", BR_THETA, r.theta_deg);
                Print_To_Stream(fp, " (%s), ", Zeilenname(r).c_str());
            }
            Print_To_Stream(fp, "Schubbügelneigung %s = %.0lf°, Mindestschubbewehrung min a╬\\sbQ╬r╬b = %.2lf cm╬/2╬r╬b/m\n",
                            BR_BETA, e->alpha_deg, e->min_asw[k]);
            Print_To_Stream(fp, "  ╬b%s Bügelbew. ╬u erf a╬\\sb╬r╬b╬u = %.2lf cm╬/2╬r╬b╬u/m (%.2lf cm╬/2╬r╬b╬u/m je Stegseite) ",
                            BR_FOLGERUNG, e->max_asw_total[k], e->max_asw_total[k] * 0.5);
            if (e->max_asl_t > 0.0)
                Print_To_Stream(fp, "╬r╬b, Längsbew. ╬u erf A╬\\slT╬r╬b╬u = %.2lf cm╬/2╬r╬b╬u \n", e->max_asl_t);
            else
                Print_To_Stream(fp, "\n");
        }
        Print_To_Stream(fp, "#END_OF_TEXT\n");
    }
}
