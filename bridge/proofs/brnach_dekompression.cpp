// Decompression proof and concrete tensile stress at the edge nearest to the prestressing steel
// (codes 371-373 by requirement class, 571 and 572 by load situation).
#include "bridge/proofs/brnach_dekompression.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bridge/proofs/brnach_zeile.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proofs/brzeilen.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"
#include "dozuriro/model/nchwdata.h"
#include "nachweise/proof_editor/nchw_codes.h"

namespace {

const char* const kKlassen[5] = {"A", "B", "C", "D", "E"};
const char* const kSituationen571[4] = {"längs mit Vorspannung Endzustand", "längs mit Vorspannung Bauzustand",
                                        "quer ohne Vorspannung", "quer mit Vorspannung"};
const char* const kSituationen572[5] = {"längs statisch unbestimmt", "längs statisch bestimmt", "längs Bauzustand",
                                        "quer ohne Vorspannung", "quer mit Vorspannung"};

// Appends a row with the label and `zusatz` after it, the corner stresses as passed, and sigma_max:
// the largest stress of the edges nearest to the tendons (0 for an invalid edge), or with
// `zugrand` of every edge; `rand` the edge that gives it.
DekompressionsZeile& Zeile(InpDatensatz* inp, const Abschnitt* row, int criterion, int minmax, int element,
                           DekompressionsErgebnis* erg, const double* sigma, const char* zusatz, bool zugrand,
                           bool* kante)
{
    DekompressionsZeile& z = Append_Ergebnis_Zeile(&erg->rows, &erg->count, row, criterion, minmax, element,
                                                   "Dekompressionsnachweis 001 %d", "Dekompressionsnachweis 002 %d",
                                                   "Calc_Nachweis_Dekompression");
    if (zusatz) {
        const size_t n = std::strlen(z.label);
        if (n + 1 < sizeof z.label) {
            z.label[n] = ' ';
            std::strncpy(z.label + n + 1, zusatz, sizeof z.label - n - 2);
        }
    }
    for (int k = 0; k < 4; ++k) z.sigma_ein[k] = sigma[k];
    double min = 0.0;
    z.rand = inp->spannstahl.naechsteSeite;
    *kante = Calc_Randspannung_Kante(z.rand, sigma, z.sigma, &z.sigma_max, &min) == 0;
    if (!*kante) {
        z.sigma_max = 0.0;
        return z;
    }
    // Edges as near as the nearest one are checked as well, in the construction stage every
    // edge: the larger stress governs.
    const int seiten = zugrand ? 15 : Spannstahl_Naechste_Seiten(inp);
    for (int k = 0; k < 4; ++k) {
        double max = 0.0, out[4];
        if ((seiten >> k & 1) && Calc_Randspannung_Kante(k, sigma, out, &max, &min) == 0 &&
            Br_Groesser(max, z.sigma_max)) {
            z.sigma_max = max;
            z.rand = k;
        }
    }
    return z;
}

// A stress that is no number gives no number.
double Zug_Ausnutzung(double sigma, double zul) { return zul != 0.0 && !(sigma <= 0.0) ? sigma / zul : 0.0; }

// The governing row: the first with the largest utilisation.
void Massgebend(DekompressionsErgebnis* erg)
{
    erg->eta_max = -1e21;
    for (int i = 0; i < erg->count; ++i)
        if (Br_Groesser(erg->rows[i].eta, erg->eta_max)) {
            erg->eta_max = erg->rows[i].eta;
            erg->governing = i;
            erg->sigma_max = erg->rows[i].sigma_max;
        }
}

// The construction stage's limit 0.85 f_ctk;0.05(t) at the concrete's age t at prestressing:
// f_ctk;0.05(t) = beta_cc(t) f_ctk;0.05 below 28 days with the section's cement (EN 1992-1-1
// 3.1.2 (9), alpha = 1), as the compression limit and the state decision of the construction
// stage take f_ck(t) and f_ctm(t). The age goes into the record.
double Bauzustand_Zul(const InpDatensatz* inp, DekompressionsErgebnis* erg)
{
    const KuSParameterEC2& kus = inp->querschnitt.kriechenEC2;
    erg->alter = kus.t0;
    const double f_ctk005 = Calc_f_ctk005(inp->querschnitt.material.beton.f_ck, 2200.0);
    return 0.00085 * Calc_f_ctm_t(kus.t0, kus.zementKlasse, f_ctk005);
}

}  // namespace

int Dekompression_Regel(const DekompressionsErgebnis* erg)
{
    if (!erg) return DEKOMPRESSION_UNBEKANNT;
    const int code = erg->bauzustand, situation = erg->situation;
    if (code != NWCODE_EC_DEKOMPRESSION_I && code != NWCODE_EC_DEKOMPRESSION_II)
        return code != 0 ? DEKOMPRESSION_ZUG : DEKOMPRESSION_RAND;
    const bool bahn = NachweisGlobaleinstellungen.werte.brueckenTyp == 2;
    // The recommended values (EN 1992-2 Table 7.101N): a member with bonded tendons stays
    // decompressed, on the road as on the rail; one without prestress has no limit of its
    // concrete tension there. The construction stage follows below.
    const NadEC2Parameter* nad = Get_NAD_EC2();
    if (nad && nad->Basis == 0) {
        const bool vorgespannt = code == NWCODE_EC_DEKOMPRESSION_I ? situation == 1 || situation == 4
                                                                   : situation == 1 || situation == 2 || situation == 5;
        const bool ohne = code == NWCODE_EC_DEKOMPRESSION_I ? situation == 3 : situation == 4;
        if (vorgespannt) return DEKOMPRESSION_RAND;
        if (ohne) return DEKOMPRESSION_UNBEKANNT;
    }
    if (code == NWCODE_EC_DEKOMPRESSION_I) {
        if (situation == 1 || (situation == 4 && bahn)) return DEKOMPRESSION_RAND;
        if (situation == 2) return DEKOMPRESSION_ZUG;
        if (situation == 3 || situation == 4) return DEKOMPRESSION_SORTE;
        return DEKOMPRESSION_UNBEKANNT;
    }
    if (situation == 1 || situation == 2 || situation == 5) return DEKOMPRESSION_RAND;
    if (situation == 3) return DEKOMPRESSION_ZUG;
    if (situation == 4) return DEKOMPRESSION_SORTE;
    return DEKOMPRESSION_UNBEKANNT;
}

const char* Dekompression_Pruefung(const DekompressionsErgebnis* erg)
{
    switch (Dekompression_Regel(erg)) {
    case DEKOMPRESSION_ZUG:
        return erg->bauzustand == 1 ? "Nachweis der Dekompression im Bauzustand"
                                    : "Nachweis der Betonzugspannungen im Bauzustand";
    case DEKOMPRESSION_SORTE: return "Nachweis der Betonzugspannungen";
    default: return "Dekompression";
    }
}

int Calc_Randspannung_Kante(int kante, const double* sigma, double* out, double* max, double* min)
{
    static const int ecken[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
    if (kante < 0 || kante > 3) return 1;
    for (int k = 0; k < 4; ++k) out[k] = sigma[k];
    const double a = sigma[ecken[kante][0]], b = sigma[ecken[kante][1]];
    *max = Br_Max(a, b);
    *min = Br_Min(a, b);
    return 0;
}

double Dekompression_Ausnutzung(double sigma)
{
    if (!std::isfinite(sigma)) return std::nan("");
    if (sigma > 0.0) return sigma + 1.0;
    if (sigma >= -50.0) return std::pow(1.2, sigma);
    return 0.0;
}

double Zul_Zugspannung_Betonsorte(double f_ck)
{
    static const double sorte[4][2] = {{30.0, 4.0}, {35.0, 5.0}, {40.0, 5.5}, {45.0, 6.0}};
    for (const auto& s : sorte)
        if (std::fabs(f_ck - s[0]) <= 1.0) return s[1];
    return f_ck >= 49.0 ? 6.5 : 0.0;
}

int Calc_Nachweis_Dekompression(InpDatensatz* inp, int modus, int klasse, const Abschnitt* row,
                                int criterion, int minmax, int element,
                                DekompressionsErgebnis* erg, const double* sigma)
{
    bool kante = false;
    DekompressionsZeile& z = Zeile(inp, row, criterion, minmax, element, erg, sigma,
                                   klasse >= 0 && klasse < 5 ? kKlassen[klasse] : nullptr, modus == 2, &kante);
    erg->bauzustand = modus == 2 ? 1 : 0;
    erg->situation = klasse;
    erg->alter = -1.0;
    erg->sigma_zul = modus == 2 ? Bauzustand_Zul(inp, erg) : 0.0;
    if (kante) z.eta = modus == 2 ? Zug_Ausnutzung(z.sigma_max, erg->sigma_zul) : Dekompression_Ausnutzung(z.sigma_max);
    Massgebend(erg);
    return 0;
}

int Calc_Nachweis_Dekompression_EC2(InpDatensatz* inp, int code, int situation,
                                    const Abschnitt* row, int criterion, int minmax, int element,
                                    DekompressionsErgebnis* erg, const double* sigma)
{
    const char* text = nullptr;
    if (code == NWCODE_EC_DEKOMPRESSION_I && situation >= 1 && situation <= 4)
        text = kSituationen571[situation - 1];
    if (code == NWCODE_EC_DEKOMPRESSION_II && situation >= 1 && situation <= 5)
        text = kSituationen572[situation - 1];
    erg->bauzustand = code;
    erg->situation = situation;
    const int regel = Dekompression_Regel(erg);
    bool kante = false;
    DekompressionsZeile& z = Zeile(inp, row, criterion, minmax, element, erg, sigma, text, regel == DEKOMPRESSION_ZUG,
                                   &kante);

    const double sorte = Zul_Zugspannung_Betonsorte(0.001 * inp->querschnitt.material.beton.f_ck);
    erg->alter = -1.0;
    erg->sigma_zul = regel == DEKOMPRESSION_ZUG ? Bauzustand_Zul(inp, erg)
                     : regel == DEKOMPRESSION_SORTE ? sorte : 0.0;
    if (kante) {
        switch (regel) {
        case DEKOMPRESSION_RAND: z.eta = Dekompression_Ausnutzung(z.sigma_max); break;
        case DEKOMPRESSION_ZUG: z.eta = Zug_Ausnutzung(z.sigma_max, erg->sigma_zul); break;
        // A grade without a permissible tensile stress cannot be checked.
        case DEKOMPRESSION_SORTE: z.eta = sorte == 0.0 ? -1.0 : Zug_Ausnutzung(z.sigma_max, sorte); break;
        default: z.eta = -1.0; break;
        }
    } else if (regel == DEKOMPRESSION_UNBEKANNT) {
        z.eta = -1.0;
    }
    Massgebend(erg);
    return 0;
}
