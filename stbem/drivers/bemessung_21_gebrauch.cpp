// Serviceability proofs of the biaxial design driver: the proof reinforcement (the input areas
// raised to the designed ones), the crack, stress and fatigue settings of the record, the crack
// and stress proofs per load collective and the fatigue proof over all sections, the results in
// the sections' slots and flags, and the listing of each proof.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dozuriro/extraction/appextr_end.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_texte.h"
#include "record/detailtabellen.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_para.h"

namespace {

const int kGruppen = 4;  // groups of the proof areas

// Anything below 0.002 in magnitude becomes exactly zero, so -0.0015 gives 0.0 while 0.002 itself
// is kept. Ermuedung depends on this, because it compares the forces with 0.0 exactly to find
// unloaded sections.
double Null_Klein(double v) { return std::fabs(v) < 0.002 ? 0.0 : v; }

// The state of one proof run over the sections.
struct Gebrauch {
    Bemessung21Fall* c;
    Calc21Record* r;
    uint32_t bit;       // 0x4 crack, 0x8 fatigue, 0x20 stress
    int spalte;         // column of the proof's extra area in Gruppenwerte
    // Filled once by Nachweisflaechen before the first calculation and not changed afterwards.
    // Slots, listing and record all start from these values.
    double A[kGruppen]; // proof areas (cm²)
    int aus_kontrolle;  // raised to the check design
    int n;              // groups listed and stored
    // Gruppe clears this before it stores the sections of a group, so one failed group does not
    // mark the next. Within a group it stays set, and Abschluss then leaves the later sections
    // unreset too.
    bool versagt;       // the group (fatigue: the element) failed
    // Stays set for the rest of the run: once one section fails this way, each section stored
    // after it is marked as failed as well.
    bool ermuedung_1a;  // fatigue: failed by calculation, value or concrete
    // Zero unless a calculation returned a negative code. Positive codes do not end up here; they
    // are stored as failures of the sections.
    int abbruch;        // negative code of a calculation
};

// In group 0 a value below -0.1 serves as the mark of a failed proof, which the store and listing
// functions test before they use the increments.
double Zuwachs(const Gebrauch& g, int j) { return g.r->Gruppenwerte[j][g.spalte]; }

bool Mehr(const Gebrauch& g)
{
    // Only positive increments count, so a negative failure mark is not mistaken for additional
    // reinforcement.
    for (int j = 0; j < g.n; ++j)
        if (Zuwachs(g, j) > 0.0) return true;
    return false;
}

// ---- Proof reinforcement and settings ------------------------------------------------------------

void Nachweisflaechen(Gebrauch& g, int designed)
{
    // Must run while c->schnitte still holds the sections of the design run, since Ergebnisse[k]
    // belongs to schnitte[k]; Gruppe and Ermuedung clear that list. It also needs g.bit and g.n to
    // be set already.
    Bemessung21Fall* c = g.c;
    Calc21Record* r = g.r;
    for (int j = 0; j < kGruppen; ++j) g.A[j] = c->L[j];
    g.aus_kontrolle = 0;
    if (designed && r->Ergebnisse) {
        for (size_t k = 0; k < c->schnitte.size(); ++k) {
            const Abschnitt* a = &c->list->eintraege[c->schnitte[k].index];
            const Calc21Ergebnis& e = r->Ergebnisse[k];
            // Sections that already carry this proof's bit, and results with one of the 0xDA flags
            // set, have no say in the proof areas.
            if ((Flags(a) & g.bit) || (e.flags & 0xDAu)) continue;
            // Takes the maximum over the sections with a margin of 0.002. With an input area of
            // 5.00, a designed 5.001 changes nothing, while 5.010 raises the area to 5.012 and
            // marks it as coming from the check design. A later section with 5.013 then no longer
            // raises it.
            for (int j = 0; j < g.n; ++j)
                if (e.As[j] > g.A[j] + 0.002) g.A[j] = e.As[j] + 0.002, g.aus_kontrolle = 1;
        }
        // Tiny positive areas are lifted to 0.002, but a zero area stays zero, so an unreinforced
        // group does not gain steel here.
        for (double& v : g.A)
            if (v > 0.0 && v < 0.002) v = 0.002;
    }
    // Hands the areas to the calculation as lower bounds. The increments it returns are added to
    // these same areas later.
    for (int j = 0; j < g.n; ++j) r->Gruppen[j].As_min = g.A[j];
}

// Fills the crack part of the record from the case. The final Riss_Option and
// Riss_Worte[RISS21_LAST] also steer Riss_Speichern and Riss_Liste: an option below 2 brings in
// the minimum reinforcement, a nonzero load word the limit diameters.
void Riss_Einstellungen(const Bemessung21Fall* c, Calc21Record* r)
{
    r->Rissnachweis = 1;
    r->Riss_Verfahren = static_cast<int32_t>(c->o[0]);
    r->Riss_Klasse = static_cast<int32_t>(c->P(39));
    r->Riss_Treiberoption = static_cast<int32_t>(c->P(40));
    int32_t* w = r->Riss_Worte;
    if (c->neu) {
        const int v = static_cast<int>(c->P(100));
        // Without option word 2 the value is 2, which means no minimum reinforcement. Otherwise
        // parameter values 1 to 3 give 0 to 2, and 11 to 13 give the same 0 to 2 with
        // RISS21_ZWANG_AUSSEN set.
        r->Riss_Option = c->o[2] ? (v < 4 ? v - 1 : v - 11) : 2;
        w[RISS21_ZWANG_AUSSEN] = v > 3 ? 1 : 0;
        if (c->f60)
            w[RISS21_LAST] = c->kind == 4 ? 1 : static_cast<int32_t>(c->o[3]);
        else
            w[RISS21_LAST] = c->o[3] ? static_cast<int32_t>(c->P(117)) : 0;
    } else {
        r->Riss_Option = static_cast<int32_t>(c->F(99)) - 1;
        w[RISS21_ZWANG_AUSSEN] = 0;
        w[RISS21_LAST] = c->f60 ? 1 : static_cast<int32_t>(c->F(116));
    }
    // Swaps 0 and 1 and leaves other values alone, so a parameter value of 1 (0 after the
    // subtraction) ends up as 1. The else matters: with two independent tests a 1 would become 0
    // and then 1 again.
    if (r->Riss_Option == 1)
        r->Riss_Option = 0;
    else if (r->Riss_Option == 0)
        r->Riss_Option = 1;
    w[RISS21_KURZZEITIG] = static_cast<int32_t>(c->P(138));
    w[RISS21_BEMESSUNGSMODUS] = 1;
    w[RISS21_MIN_ZUGFESTIGKEIT] = c->kind == 6 ? Brand_Einstellungen.Rissoption : 0;
    w[RISS21_LANGSAM_ERHAERTEND] = static_cast<int32_t>(c->P(150));
    // A factor under 0.001, such as an unset zero, is replaced by 1.0. The second factor is then
    // held at or above this one, so an unset value there falls back to the first.
    const double kzt = c->P(103) < 0.001f ? 1.0 : c->P(103);
    r->Riss_Treiberwerte[RISS21_K_ZT] = kzt;
    r->Riss_Treiberwerte[RISS21_K_ZT0] = std::max(static_cast<double>(c->P(178)), kzt);
    r->Riss_Breite = c->P(59);
    r->Riss_Wert = 0.0;
    // The parameters are not in group order: groups 0, 1, 2 and 3 read 62, 63, 61 and 60. The loop
    // also stops at the record's own number of groups.
    const int durchmesser[kGruppen] = {62, 63, 61, 60};
    for (int j = 0; j < kGruppen && j < r->Gruppen_Anzahl; ++j)
        r->Gruppen[j].Grenzdurchmesser = c->P(durchmesser[j]);
    // The crack proof scales the forces of the design list once more: by the same factor.
    Rissnachweis_Kraftfaktor_21 = c->kraftfaktor;
}

void Spannung_Einstellungen(const Bemessung21Fall* c, Calc21Record* r)
{
    r->Spannungsnachweis = 1;
    r->Spannung_Option = 1;
    r->Spannung_Optionen[SPANNUNG21_ZUSTAND_I] = r->Spannung_Optionen[SPANNUNG21_ZUSTAND_I_QUERSCHNITT] = 0;
    r->Spannung_Optionen[SPANNUNG21_STAHL] = static_cast<int32_t>(c->o[1]);
    r->Spannung_Optionen[SPANNUNG21_BETON] = static_cast<int32_t>(c->o[0]);
    // The limits double as switches. A check that is off gets 0.0, and Spannung_Speichern treats a
    // limit of 0.001 or less as not requested. The sign of the input does not matter: -18 and 18
    // both give 18.
    r->Spannung_Beton_Grenze = c->o[0] ? std::fabs(c->P(57)) : 0.0;
    r->Spannung_Stahl_Grenze = c->o[1] ? std::fabs(c->P(58)) : 0.0;
    r->Spannung_Beton_Relativ = r->Spannung_Stahl_Relativ = 1;
    r->Spannung_Beton_Faktor = r->Spannung_Stahl_Faktor = 0.0;
}

// Fills the fatigue part of the record. It reads the partial factors in r->Materialien, so these
// must be set beforehand, and Ermuedung relies on Ermuedung_Querkraft from here when it decides
// whether to load shear forces.
void Ermuedung_Einstellungen(const Bemessung21Fall* c, Calc21Record* r)
{
    r->Ermuedungsnachweis = 1;
    r->Ermuedung_Option = 1;
    r->Ermuedung_Variante = 0;
    r->Ermuedung_Pruefen = static_cast<int32_t>(c->o[1]);
    r->Ermuedung_Reserve[ERMUEDUNG21_BETON] = c->neu && c->o[2] ? 1 : 0;
    r->Ermuedung_Reserve[ERMUEDUNG21_T0] = static_cast<int32_t>(c->P(101));
    // All stress ranges are cleared first, so that afterwards only the one belonging to the chosen
    // branch carries an input value and nothing remains from an earlier use of the record.
    r->Schwingbreite_Alt = r->Schwingbreite_1 = r->Schwingbreite_2 = r->Schwingbreite_Stahl = 0.0;
    if (c->neu)
        r->Schwingbreite_1 = c->P(56);
    else
        r->Schwingbreite_Alt = c->F(54);
    r->Ermuedung_Gamma_S = Ermuedung_Teilsicherheit(c->faktoren[7], r->Materialien.Gamma_S);
    r->Ermuedung_Gamma_C = Ermuedung_Teilsicherheit(c->faktoren[6], r->Materialien.Gamma_C);
    // The stirrup check needs three things at once: the neu branch, the steel check and
    // schub_ermuedung. The next line depends on this result, so the order must stay.
    r->Ermuedung_Querkraft = c->neu && r->Ermuedung_Pruefen && c->schub_ermuedung ? 1 : 0;
    r->Schwingbreite_Q1 = r->Ermuedung_Querkraft ? c->P(210) : 0.0;
    r->Schwingbreite_Q2 = 0.0;
}

// ---- Force records ---------------------------------------------------------------------------------

// The proof forces of section i (shear forces only for the stirrups' fatigue).
Bemessung21Schnitt Kraefte(const Bemessung21Fall* c, int i, bool querkraft)
{
    // The axial force and moments are scaled by kraftfaktor, the shear forces are not. Small
    // values are cut after scaling: 0.0015 with a factor of 2 becomes 0.003 and is kept. The list
    // index i goes into the result so the section can be found again.
    const double* w = c->list->eintraege[i].werte;
    const double f = c->kraftfaktor;
    return {i, Null_Klein(f * w[6]), Null_Klein(f * w[10]), Null_Klein(f * w[11]),
            querkraft ? Null_Klein(w[7]) : 0.0, querkraft ? Null_Klein(w[8]) : 0.0, 0.0};
}

// Appends the force record of s to the record and s to c->schnitte.
void Lade(Gebrauch& g, const Bemessung21Schnitt& s)
{
    const double werte[12] = {g.c->lastfaktor, s.N, s.My, s.Mz, 0.0, 0.0, 0.0, 0.0, 0.0, s.Vy, s.Vz, 0.0};
    // The target position is the current size of c->schnitte, so the copy has to come before the
    // push_back. This keeps force record k and schnitte[k] in step, which the store functions need
    // when they compare k with the governing section.
    std::copy(werte, werte + 12, Get_Calc21_Schnittgroessen(&g.r->Schnittgroessen)[g.c->schnitte.size()].w);
    g.c->schnitte.push_back(s);
    g.r->Schnittgroessen.Anzahl = static_cast<int32_t>(g.c->schnitte.size());
}

// ---- Slots -------------------------------------------------------------------------------------------

// The proof areas into slots 0 to 3 and 9 to 12.
void Nachweis_Slots(const Gebrauch& g, double* e)
{
    // Slots 9 to 12 keep the starting areas while Zuwachs_Slots raises slots 0 to 3. All four
    // groups are written, including those beyond g.n.
    for (int j = 0; j < kGruppen; ++j) e[j] = e[9 + j] = g.A[j];
}

// Slots 5 to 8 the extra areas, slots 0 to 3 the totals, slot 4 the ratio; true when the ratio is
// above the maximum.
bool Zuwachs_Slots(const Gebrauch& g, double* e)
{
    for (int j = 0; j < kGruppen; ++j) {
        e[5 + j] = j < g.n ? Zuwachs(g, j) : 0.0;
        // Adds onto what is already in the slot, so Nachweis_Slots must have run just before; a
        // second call without it would count the increments twice.
        e[j] += e[5 + j];
    }
    const double ac = g.r->Betonflaeche;
    // With areas in cm² and the concrete area in m² the ratio is in percent: 40 cm² on 0.25 m²
    // gives 40 * 0.01 / 0.25 = 1.6. A concrete area of zero gives a ratio of 0 instead of a
    // division by zero.
    e[4] = ac > 0.0 ? (e[0] + e[1] + e[2] + e[3]) * 0.01 / ac : 0.0;
    // The margin of 0.001 makes reaching the maximum count as well: 8.0 against a maximum of 8.0
    // returns true.
    return e[4] > g.r->Hoechstbewehrung - 0.001;
}

// A section not governing any group goes back to the proof areas (the input areas raised by the
// check design: less would understate what the design asked for); the areas of the check design.
void Abschluss(const Gebrauch& g, double* e, bool massgebend)
{
    const double* L = g.c->L;
    // This reset must come before the subtraction below, which works on the final totals. After a
    // failure the slots keep what the store function wrote.
    if (!massgebend && !g.versagt) {
        for (int j = 0; j < kGruppen; ++j) e[j] = g.A[j];
        e[4] = 0.0;
    }
    // Relates the result to the input areas again. With input 5, check design 6 and increment 2, a
    // governing section ends with total 8, start 5 and increment 3; one that does not govern ends
    // with 6, 5 and 1.
    if (g.aus_kontrolle) {
        for (int j = 0; j < kGruppen; ++j) e[9 + j] = L[j];
        if (!g.versagt)
            for (int j = 0; j < kGruppen; ++j) e[5 + j] = e[j] - L[j];
    }
}

// Stores the crack proof of one section; k is its position in c->schnitte and code the result of
// the calculation shared by the whole group. Nachweis_Slots comes first because Zuwachs_Slots adds
// to its values, and Abschluss last because it depends on g.versagt.
void Riss_Speichern(Gebrauch& g, Abschnitt* a, int k, int code)
{
    const Calc21Record* r = g.r;
    double* e = a->nachweisWerte;
    const bool minimum = r->Riss_Option <= 1;
    const bool durchmesser = r->Riss_Worte[RISS21_LAST] != 0;
    Nachweis_Slots(g, e);
    Oder(a, 0x4u | (minimum ? 0x204u : 0u) | (durchmesser ? 0x400u : 0u));
    // Either a nonzero code or the failure mark in group 0 makes the proof fail. The result slots
    // then hold -1, which keeps them apart from a genuine zero result.
    if (code != 0 || Zuwachs(g, 0) < -0.1) {
        if (minimum)
            for (int j = 14; j <= 17; ++j) e[j] = -1.0;
        if (g.c->neu && durchmesser)
            for (int j = 18; j <= 21; ++j) e[j] = -1.0;
        // All failures stored in the three proofs share the bit 0x80. The upper part depends on
        // the cause: a ratio at the maximum gives 0x19000080 in each proof, while the other
        // failures have a value of their own per proof.
        Oder(a, 0x1c000080u);
        g.versagt = true;
    } else {
        const bool grad = Zuwachs_Slots(g, e);
        for (int j = 0; minimum && j < kGruppen; ++j) e[14 + j] = j < g.n ? r->Gruppenwerte[j][GRUPPE21_ZWANG] : 0.0;
        if (grad) {
            Oder(a, 0x19000080u);
            g.versagt = true;
        }
        for (int j = 0; g.c->neu && durchmesser && j < g.n; ++j) {
            const Calc21Gruppenergebnis& x = r->Gruppenergebnisse[j];
            // A steel stress of 0.001 or less yields no limit diameter, so the chosen diameter
            // itself is stored and counts as just met. Riss_Liste applies the same rule, and the
            // two have to agree.
            e[18 + j] = x.sigma_s_riss > 0.001 ? x.lim_d_s : r->Gruppen[j].Grenzdurchmesser;
        }
    }
    bool massgebend = false;
    // massgebend_riss holds the position of the section that governed a group. Governing one group
    // is enough for this section to keep its raised areas.
    for (int j = 0; j < kGruppen; ++j) massgebend = massgebend || r->Gruppenergebnisse[j].massgebend_riss == k;
    Abschluss(g, e, massgebend);
}

// That one of the two steel stresses (kN/m²) with the larger magnitude.
double Groesser(double mx, double mi) { return std::fabs(mx) >= std::fabs(mi) ? mx : mi; }

// Stores the stress proof of one section in the same sequence as Riss_Speichern. Stresses are
// written only when the proof holds; on failure the slots are set to zero or left untouched.
void Spannung_Speichern(Gebrauch& g, Abschnitt* a, int k, int code)
{
    const Calc21Record* r = g.r;
    double* e = a->nachweisWerte;
    const bool stahl = r->Spannung_Stahl_Grenze > 0.001, beton = r->Spannung_Beton_Grenze > 0.001;
    Nachweis_Slots(g, e);
    Oder(a, 0x20u | (stahl ? 0x200u : 0u) | (beton ? 0x400u : 0u));
    const bool fehler = code != 0 || Zuwachs(g, 0) < -0.1;
    // Compression is negative and in kN/m², the limit positive and in MN/m². A stress of -18500
    // against 18 gives 18.5 - 18 = 0.5 and fails, while -18005 exceeds it by only 0.005 and
    // passes.
    const bool ueber = beton && -0.001 * r->sigma_c_min - r->Spannung_Beton_Grenze > 0.01;
    if (fehler || ueber) {
        if (stahl && fehler)
            for (int j = 14; j <= 17; ++j) e[j] = 0.0;
        if (beton) e[18] = 0.0;
        Oder(a, 0x1e000080u);
        g.versagt = true;
    } else if (Zuwachs_Slots(g, e)) {
        Oder(a, 0x19000080u);
        g.versagt = true;
    } else {
        for (int j = 0; stahl && j < kGruppen; ++j) {
            const Calc21Gruppenergebnis& x = r->Gruppenergebnisse[j];
            e[14 + j] = j < g.n ? 0.001 * Groesser(x.sigma_s_max, x.sigma_s_min) : 0.0;
        }
        if (beton) e[18] = 0.001 * r->sigma_c_min;
    }
    bool massgebend = false;
    for (int j = 0; j < kGruppen; ++j) massgebend = massgebend || r->Gruppenergebnisse[j].massgebend_spannung == k;
    Abschluss(g, e, massgebend);
}

// Unlike the other two proofs this one has a single result for all sections together, so each
// section gets the same proof values and there is no position k to compare.
void Ermuedung_Speichern(Gebrauch& g, Abschnitt* a, int code)
{
    const Bemessung21Fall* c = g.c;
    const Calc21Record* r = g.r;
    double* e = a->nachweisWerte;
    const bool beton = r->Ermuedung_Reserve[ERMUEDUNG21_BETON] != 0;
    Nachweis_Slots(g, e);
    Oder(a, 0x8u);
    if (!c->neu || r->Ermuedung_Pruefen) {
        Oder(a, 0x208u);
        const bool gueltig = Zuwachs(g, 0) > -0.1;
        // The return value is not needed here, because the ratio left in slot 4 is tested further
        // down, after the failures that take precedence.
        if (gueltig) Zuwachs_Slots(g, e);
        for (int j = 0; j < kGruppen; ++j) {
            const Calc21Gruppenergebnis& x = r->Gruppenergebnisse[j];
            const bool wert = gueltig && j < g.n;
            // Slots 14 to 17 take the stress range; the neu branch adds the lower stresses in 19
            // to 22 and the upper ones in 24 to 27. Slots 18, 23 and 28 between them belong to the
            // concrete. The meaning of a slot therefore depends on the proof that wrote it.
            e[14 + j] = wert ? (x.sigma_fat_max - x.sigma_fat_min) * 0.001 : 0.0;
            if (c->neu) {
                e[24 + j] = wert ? x.sigma_fat_max * 0.001 : 0.0;
                e[19 + j] = wert ? x.sigma_fat_min * 0.001 : 0.0;
            }
        }
    }
    if (beton) {
        Oder(a, 0x400u);
        e[18] = r->U_c_21;
        // The sign is turned, so compression is stored as a positive value, whereas
        // Ermuedung_Liste prints the same stresses with their original sign.
        e[23] = -0.001 * r->sigma_cd_max_21;
        e[28] = -0.001 * r->sigma_cd_min_21;
    }
    if (r->Ermuedung_Querkraft) {
        Oder(a, 0x2u);
        // The larger range of the two stirrup directions, and never less than zero.
        e[29] = std::max({0.0, r->sigma_sw_y_max_21 - r->sigma_sw_y_min_21,
                          r->sigma_sw_z_max_21 - r->sigma_sw_z_min_21});
        e[32] = c->S;
        const double erf = r->a_sw_fat_21;
        e[30] = erf > -0.1 ? erf : -1.0;
        // The stirrup area still missing: 4.5 required with 3.0 present gives 1.5, and 2.0
        // required gives 0. If no required area was found, both this slot and the one before hold
        // -1.
        e[31] = erf > -0.1 ? std::max(0.0, erf - c->S) : -1.0;
    }
    // These failures are tested before the reinforcement ratio, so a section that meets both
    // conditions gets only the flags of this branch.
    if (g.ermuedung_1a || code != 0 || Zuwachs(g, 0) < -0.1 || (beton && r->U_c_21 > 1.001)) {
        Oder(a, 0x1a000080u);
        g.ermuedung_1a = g.versagt = true;
    } else if (e[4] > r->Hoechstbewehrung - 0.001) {
        Oder(a, 0x19000080u);
        g.versagt = true;
    }
    // Passed as governing in every case, since the stress range comes from the sections together
    // and none of them may fall back to the smaller proof areas.
    Abschluss(g, e, true);
}

// ---- Listing -----------------------------------------------------------------------------------------

void Ueberschrift(const Gebrauch& g, const char* text) { Begin_Detailpunkt_Text(g.c->point, text); }

// The force line of a section (and the shear forces of the fatigue proof).
void Kraftzeilen(const Gebrauch& g, const Bemessung21Schnitt& s, bool querkraft)
{
    FILE* fp = ErgebnisListing;
    if (!fp) return;
    const char* index = g.c->neu ? "Ed" : "";
    crt_fprintf(fp,
                "%sNachweisschnittgrößen:  N" MK "\\%s" MK "r = %.2f kN,  M" MK "\\%s%s" MK
                "r = %.2f kNm,  M" MK "\\%s%s" MK "r = %.2f kNm\n",
                In, index, s.N, kY, index, s.My, kZ, index, s.Mz);
    if (!querkraft) return;
    const char v = g.c->neu ? 'V' : 'Q';
    crt_fprintf(fp, "%s                        (%c" MK "\\%s%s" MK "r = %.2f kN,  %c" MK "\\%s%s" MK "r = %.2f kN",
                In, v, kY, index, s.Vy, v, kZ, index, s.Vz);
    crt_fprintf(fp, ")\n");
}

// Heading and input reinforcement of a proof block; the stream, or null when no block is open.
FILE* Kopf(const Gebrauch& g, const char* titel, bool ermuedung)
{
    const Calc21Record* r = g.r;
    Ueberschrift(g, titel);
    FILE* fp = ErgebnisListing;
    if (!fp) return nullptr;
    if (ermuedung && g.c->neu) Print_Ermuedung_Faktoren(fp, r->Ermuedung_Gamma_C, r->Ermuedung_Gamma_S);
    Ueberschrift(g, "Eingangsbewehrung in cm" MK "/2" MK "r" MK "b:");
    crt_fprintf(fp, "%s", In);
    // Outside the fatigue proof the list ends at the first group whose area is not above 0.001;
    // the fatigue proof lists all groups, including empty ones.
    for (int j = 0; j < g.n && (ermuedung || g.A[j] > 0.001); ++j)
        crt_fprintf(fp, "%sA" MK "\\s0%d" MK "r = %.2f", j ? ",  " : "", j + 1, g.A[j]);
    if (g.aus_kontrolle) crt_fprintf(fp, " (aus Kontrollbemessung !)");
    if (ermuedung && g.c->S > 0.01) crt_fprintf(fp, ",  a" MK "\\sb0" MK "r = %.2f cm" MK "/2" MK "r/m", g.c->S);
    crt_fprintf(fp, "\n");
    return fp;
}

// The extra areas and the resulting reinforcement under their headings; index is the subscript
// behind "A_s" ("r" crack, σ stress and fatigue), einheit follows each extra area.
void Zuwachs_Zeilen(const Gebrauch& g, FILE* fp, const char* zuwachs, const char* bewehrung,
                    const char* index, const char* einheit)
{
    Ueberschrift(g, zuwachs);
    crt_fprintf(fp, "%s", In);
    for (int j = 0; j < g.n; ++j)
        crt_fprintf(fp, "%s%sA" MK "\\s%s%d" MK "r = %.2f%s", j ? ",  " : "", kDelta, index, j + 1, Zuwachs(g, j),
                    einheit);
    crt_fprintf(fp, "\n");
    Ueberschrift(g, bewehrung);
    crt_fprintf(fp, "%s", In);
    double summe = 0.0;
    for (int j = 0; j < g.n; ++j) {
        // The total is computed from the record rather than read from the slots, because Abschluss
        // may have set the slots of a section that does not govern back to the proof areas.
        const double a = g.A[j] + Zuwachs(g, j);
        summe += a;
        crt_fprintf(fp, "%sA" MK "\\s%s%d" MK "r = %.2f", j ? ",  " : "", index, j + 1, a);
    }
    Print_Grad_Ende(fp, summe, g.r->Betonflaeche, g.r->Hoechstbewehrung);
}

// The extra areas of the stress and fatigue proofs.
void Zuwachs_Zeilen_Sigma(const Gebrauch& g, FILE* fp)
{
    Zuwachs_Zeilen(g, fp, "Bewehrungszuwachs in cm" MK "/2" MK "r:", "Bewehrung in cm" MK "/2" MK "r:", kSigma, "");
}

void Riss_Liste(const Gebrauch& g)
{
    const Calc21Record* r = g.r;
    FILE* fp = Kopf(g, "Zweiachsiger Gebrauchsfähigkeitsnachweis:", false);
    if (!fp) return;
    const bool mehr = Mehr(g);
    const char* index = mehr ? "r" : "0";
    if (r->Riss_Option < 2) {
        Ueberschrift(g, "Mindestbewehrung (Zwang) in cm" MK "/2" MK "r/m:");
        bool fehlt = false;
        // One negative value in a group is enough to replace the whole line by the message that no
        // minimum could be determined.
        for (int j = 0; j < g.n; ++j) fehlt = fehlt || r->Gruppenwerte[j][GRUPPE21_ZWANG] < -0.001;
        if (fehlt) {
            crt_fprintf(fp, "%smin A" MK "\\sr" MK "r nicht ermittelbar !\n", In);
        } else {
            crt_fprintf(fp, "%s", In);
            for (int j = 0; j < g.n; ++j)
                crt_fprintf(fp, "%smin A" MK "\\sr%d" MK "r = %.2f", j ? ",  " : "", j + 1,
                            r->Gruppenwerte[j][GRUPPE21_ZWANG]);
            crt_fprintf(fp, "\n");
        }
    }
    if (r->Riss_Worte[RISS21_LAST]) {
        Ueberschrift(g, "Maximale Stahlspannungen in MN/m" MK "/2" MK "r:");
        char infolge[32] = "";
        if (mehr) crt_snprintf(infolge, sizeof infolge, "infolge A" MK "\\s%s" MK "r:  ", index);
        crt_fprintf(fp, "%s%s", In, infolge);
        // This stress is printed without the factor 0.001 used for the other steel stresses, so it
        // is already in MN/m².
        for (int j = 0; j < g.n; ++j)
            crt_fprintf(fp, "%s%s" MK "\\r%d" MK "r = %.2f", j ? ",  " : "", kSigma, j + 1,
                        r->Gruppenergebnisse[j].sigma_s_riss);
        crt_fprintf(fp, "\n");
        Ueberschrift(g, "Grenzdurchmesser in mm:");
        crt_fprintf(fp, "%s", In);
        for (int j = 0; j < g.n; ++j) {
            const Calc21Gruppenergebnis& x = r->Gruppenergebnisse[j];
            const double ds = r->Gruppen[j].Grenzdurchmesser;
            const double d = x.sigma_s_riss > 0.001 ? x.lim_d_s : ds;
            crt_fprintf(fp, "%slim d" MK "\\sr%d" MK "r = %.1f %s %.0f", j ? ",  " : "", j + 1, d,
                        Get_Relation_Sign_GE(static_cast<float>(d), static_cast<float>(ds)), ds);
        }
        crt_fprintf(fp, "\n");
    }
    if (Zuwachs(g, 0) < -0.1) {
        Ueberschrift(g, "Fehler !");
    } else if (mehr) {
        Zuwachs_Zeilen(g, fp, "Bewehrungszuwachs:", "Bewehrung in cm" MK "/2" MK "r/m:", "r",
                       " cm" MK "/2" MK "r");
    }
    crt_fprintf(fp, "\n");
}

void Spannung_Liste(const Gebrauch& g)
{
    const Calc21Record* r = g.r;
    FILE* fp = Kopf(g, "Zweiachsiger Gebrauchsfähigkeitsnachweis:", false);
    if (!fp) return;
    Ueberschrift(g, "Maximale Stahlzugspannungen, minimale Betondruckspannungen in MN/m" MK "/2" MK "r:");
    // The stresses under the input reinforcement are always listed; those under the raised
    // reinforcement follow only if some group received an increment.
    crt_fprintf(fp, "%saus Eingangsbew.:  ", In);
    for (int j = 0; j < g.n; ++j) {
        const Calc21Gruppenergebnis& x = r->Gruppenergebnisse[j];
        crt_fprintf(fp, "%s%s" MK "\\s0%d" MK "r = %.2f", j ? ",  " : "", kSigma, j + 1,
                    0.001 * Groesser(x.sigma_s_max_eingang, x.sigma_s_min_eingang));
    }
    crt_fprintf(fp, ",  %s" MK "\\c0" MK "r = %.2f\n", kSigma, 0.001 * r->sigma_c_min_eingang);
    if (Zuwachs(g, 0) < -0.1) {
        Ueberschrift(g, "Fehler !");
    } else if (Mehr(g)) {
        crt_fprintf(fp, "%saus erf. Bewehrung:  ", In);
        const double grenze_s = r->Spannung_Stahl_Grenze, grenze_c = r->Spannung_Beton_Grenze;
        // The checks asked for: option word 1 the steel, option word 0 the concrete.
        const bool stahl = g.c->o[1] != 0, beton = g.c->o[0] != 0;
        if (stahl) {
            for (int j = 0; j < g.n; ++j) {
                const Calc21Gruppenergebnis& x = r->Gruppenergebnisse[j];
                const double s = 0.001 * Groesser(x.sigma_s_max, x.sigma_s_min);
                crt_fprintf(fp, "%s%s" MK "\\s%d" MK "r = %.2f %s %.1f", j ? ",  " : "", kSigma, j + 1, s,
                            Get_Relation_Sign_LE(static_cast<float>(s), static_cast<float>(grenze_s)), grenze_s);
            }
            crt_fprintf(fp, "\n");
        }
        if (beton) {
            // When a steel line came first, the concrete value goes on a line of its own and is
            // indented to stand below it; otherwise it continues the line already begun.
            if (stahl) crt_fprintf(fp, "%s                     ", In);
            const double sc = 0.001 * r->sigma_c_min;
            // Both sides are negative here, hence the comparison with greater or equal: -17.2
            // against a limit of 18 is met because -17.2 >= -18.0.
            crt_fprintf(fp, "%s" MK "\\c" MK "r = %.2f %s %.1f\n", kSigma, sc,
                        Get_Relation_Sign_GE(static_cast<float>(sc), static_cast<float>(-grenze_c)), -grenze_c);
        }
        Zuwachs_Zeilen_Sigma(g, fp);
    }
    crt_fprintf(fp, "\n");
}

// One line of stress ranges of groups von and von + 1 (kN/m² in, MN/m² listed), with the limit
// comparison when grenze is given.
void Schwing_Zeile(const Gebrauch& g, FILE* fp, int von, bool eingang, const double* grenze)
{
    // Prints at most two groups, so callers use von = 0 and, with more than two groups, von = 2
    // for a second line. Input reinforcement is marked by a leading zero in the name: group 1 is
    // "01" there and "1" otherwise.
    for (int j = von; j < von + 2 && j < g.n; ++j) {
        const Calc21Gruppenergebnis& x = g.r->Gruppenergebnisse[j];
        const double mx = 0.001 * (eingang ? x.sigma_fat_max_eingang : x.sigma_fat_max);
        const double mi = 0.001 * (eingang ? x.sigma_fat_min_eingang : x.sigma_fat_min);
        char name[8];
        crt_snprintf(name, sizeof name, eingang ? "0%d" : "%d", j + 1);
        if (j > von) crt_fprintf(fp, ",  ");
        Print_Schwingbreite(fp, name, mx, mi);
        if (grenze)
            crt_fprintf(fp, " %s %.2f",
                        Get_Relation_Sign_LE(static_cast<float>(mx - mi), static_cast<float>(*grenze)), *grenze);
    }
    crt_fprintf(fp, "\n");
}

void Ermuedung_Liste(const Gebrauch& g)
{
    const Bemessung21Fall* c = g.c;
    const Calc21Record* r = g.r;
    FILE* fp = Kopf(g, c->neu ? "Zweiachsiger Tragfähigkeitsnachweis:" : "Zweiachsiger Gebrauchsfähigkeitsnachweis:",
                    true);
    if (!fp) return;
    // Falls back to 1.0 when no partial factor is set, which keeps the divisions below defined.
    const double gs = r->Ermuedung_Gamma_S > 0.001 ? r->Ermuedung_Gamma_S : 1.0;
    if (!c->neu || r->Ermuedung_Pruefen) {
        // Only the neu branch reduces the limit by the partial factor: 195 / 1.15 gives about
        // 169.6, while the other branch compares with the full 195.
        const double grenze = c->neu ? r->Schwingbreite_Stahl / gs : r->Schwingbreite_Stahl;
        if (c->neu) {
            Ueberschrift(g, "Ermüdungsnachweis für die Längsbewehrung:");
            crt_fprintf(fp, "%sMaterialgrenzwert:  %s%s" MK "\\s,fat" MK "r = %.2lf MN/m" MK "/2" MK "r\n", In,
                        kDelta, kSigma, grenze);
        }
        Ueberschrift(g, "Maximale Stahlspannungsdifferenz in MN/m" MK "/2" MK "r:");
        crt_fprintf(fp, "%saus Eingangsbew.:  ", In);
        Schwing_Zeile(g, fp, 0, true, nullptr);
        if (g.n > 2) {
            crt_fprintf(fp, "%s                   ", In);
            Schwing_Zeile(g, fp, 2, true, nullptr);
        }
        if (Zuwachs(g, 0) < -0.1) {
            Ueberschrift(g, "Fehler !");
        } else if (Mehr(g)) {
            crt_fprintf(fp, "%saus erf. Bewehrung:  ", In);
            Schwing_Zeile(g, fp, 0, false, &grenze);
            if (g.n > 2) {
                crt_fprintf(fp, "%s                     ", In);
                Schwing_Zeile(g, fp, 2, false, &grenze);
            }
            Zuwachs_Zeilen_Sigma(g, fp);
        }
    }
    if (r->Ermuedung_Querkraft) {
        // The stirrup direction with the larger stress range.
        const bool y = r->sigma_sw_y_max_21 - r->sigma_sw_y_min_21 >= r->sigma_sw_z_max_21 - r->sigma_sw_z_min_21;
        // Upper and lower stress must come from the same direction, otherwise the listed range
        // would belong to neither. If both ranges are equal, y is taken.
        Print_Ermuedung_Buegel(c->point, fp, r->Schwingbreite_Querkraft / gs, c->S, r->a_sw_fat_21,
                               y ? r->sigma_sw_y_max_21 : r->sigma_sw_z_max_21,
                               y ? r->sigma_sw_y_min_21 : r->sigma_sw_z_min_21);
    }
    if (r->Ermuedung_Reserve[ERMUEDUNG21_BETON]) {
        // A utilisation within 0.01 of its limit is listed as the limit, unless it fails the
        // proof: a failed concrete check is never listed as met.
        const double grenze = r->grenze_c_21;
        // The same threshold as in Ermuedung_Speichern, so the listing and the stored flags agree
        // on whether the concrete fails.
        const bool ueberschritten = r->U_c_21 > 1.001;
        // With a limit of 1.0, a utilisation of 0.995 is listed as 1.0, but 1.005 is listed
        // unchanged because it is above 1.001.
        const double U = std::fabs(r->U_c_21 - grenze) < 0.01 && !ueberschritten ? grenze : r->U_c_21;
        Print_Ermuedung_Beton(c->point, fp, "Obere bzw. untere Betonspannung:", r->f_cd_fat_21,
                              0.001 * r->sigma_cd_min_21, 0.001 * r->sigma_cd_max_21, ",equ", U, grenze, "");
    }
}

// ---- Proof runs ----------------------------------------------------------------------------------------

// One group of sections of the same load collective; false when none was left (or a calculation
// was stopped).
bool Gruppe(Gebrauch& g)
{
    // Collects, calculates, stores and lists one group per call. The caller repeats it until no
    // section is left, which works only because the store functions set the proof's bit and
    // Nimmt_Teil_21 then has to refuse the section.
    Bemessung21Fall* c = g.c;
    c->schnitte.clear();
    const void* schluessel = nullptr;
    for (int i = 0; c->list && i < c->list->anzahl; ++i) {
        const Abschnitt* a = &c->list->eintraege[i];
        if (!Nimmt_Teil_21(c, a)) continue;
        // The first section accepted fixes the collective. Testing for an empty list instead of a
        // null key means that sections whose objekt is null also form a proper group.
        if (c->schnitte.empty()) schluessel = a->objekt;
        if (a->objekt == schluessel) Lade(g, Kraefte(c, i, false));
    }
    if (c->schnitte.empty()) return false;
    const int code = Bemessung21_Rechnung(g.r, c->listing, 0);
    // Only a negative code stops the run. A positive one is passed to the store functions, which
    // mark the sections as failed, and the next group is still calculated.
    if (code < 0) {
        g.abbruch = code;
        return false;
    }
    g.versagt = false;
    for (size_t k = 0; k < c->schnitte.size(); ++k) {
        const Bemessung21Schnitt& s = c->schnitte[k];
        Abschnitt* a = &c->list->eintraege[s.index];
        if (c->modus == 2)
            Riss_Speichern(g, a, static_cast<int>(k), code);
        else
            Spannung_Speichern(g, a, static_cast<int>(k), code);
        Oeffne_Abschnitt_Block(c->point, a);
        Kraftzeilen(g, s, false);
    }
    if (c->modus == 2)
        Riss_Liste(g);
    else
        Spannung_Liste(g);
    return true;
}

// The fatigue proof over all sections; false when it did not run.
bool Ermuedung(Gebrauch& g)
{
    Bemessung21Fall* c = g.c;
    const bool querkraft = g.r->Ermuedung_Querkraft != 0;
    c->schnitte.clear();
    // Lade sets this count only when a section is loaded. Without the reset, a run with no loaded
    // section would leave the count of the previous calculation in the record.
    g.r->Schnittgroessen.Anzahl = 0;
    for (int i = 0; c->list && i < c->list->anzahl; ++i) {
        if (!Nimmt_Teil_21(c, &c->list->eintraege[i])) continue;
        const Bemessung21Schnitt s = Kraefte(c, i, querkraft);
        // Sections without forces are left out of the calculation and do not count towards the two
        // states it needs. They still receive the common result in the loop below.
        if (s.N != 0.0 || s.My != 0.0 || s.Mz != 0.0 || s.Vy != 0.0 || s.Vz != 0.0) Lade(g, s);
    }
    // A single cycle state is no stress range: the sections only get their fatigue bit.
    const bool rechnen = c->schnitte.size() > 1;
    const int code = rechnen ? Bemessung21_Rechnung(g.r, c->listing, 0) : 0;
    if (code < 0) {
        g.abbruch = code;
        return false;
    }
    // Runs over the whole list and not over c->schnitte, so that the sections left out as unloaded
    // are stored as well. Their forces are therefore formed anew for the listing.
    for (int i = 0; c->list && i < c->list->anzahl; ++i) {
        Abschnitt* a = &c->list->eintraege[i];
        if (!Nimmt_Teil_21(c, a)) continue;
        if (!rechnen) {
            Oder(a, AB_ERMUEDUNG);
            continue;
        }
        Ermuedung_Speichern(g, a, code);
        Oeffne_Abschnitt_Block(c->point, a);
        Kraftzeilen(g, Kraefte(c, i, querkraft), true);
    }
    if (rechnen) Ermuedung_Liste(g);
    return rechnen;
}

}  // namespace

// Runs the one proof selected by c->modus and returns a negative code if a calculation was
// stopped, otherwise c->letzter_code. Groups stored before a stop keep their slots and flags.
int Calc_Gebrauch_21(Bemessung21Fall* c, Calc21Record* r, int designed)
{
    static const uint32_t kBit[5] = {0, 0, AB_RISS, AB_ERMUEDUNG, AB_SPANNUNG};
    static const int kSpalte[5] = {0, 0, GRUPPE21_RISS, GRUPPE21_ERMUEDUNG, GRUPPE21_SPANNUNG};
    // Also guards the two tables above, which have entries for 0 to 4 only.
    if (c->modus < 2 || c->modus > 4) return c->letzter_code;
    Gebrauch g = {};
    g.c = c, g.r = r;
    g.bit = kBit[c->modus];
    g.spalte = kSpalte[c->modus];
    // Limits the groups to the size of the arrays in Gebrauch and the slots, whatever the record
    // says.
    g.n = std::min(r->Gruppen_Anzahl, static_cast<int32_t>(kGruppen));
    Nachweisflaechen(g, designed);
    // All three proofs are switched off first, so that at most the one for this modus is active in
    // the calculation, and only if its parameter is nonzero.
    r->Rissnachweis = r->Ermuedungsnachweis = r->Spannungsnachweis = 0;
    if (c->modus == 2 && c->P(21) != 0.0f) Riss_Einstellungen(c, r);
    if (c->modus == 3 && c->P(22) != 0.0f) Ermuedung_Einstellungen(c, r);
    if (c->modus == 4 && c->P(23) != 0.0f) Spannung_Einstellungen(c, r);
    bool gelaufen = true;
    if (c->modus == 3)
        gelaufen = Ermuedung(g);
    else
        while (Gruppe(g)) {
        }
    if (g.abbruch < 0) return g.abbruch;
    // The closing blank line is left out when the fatigue proof did not calculate, since it then
    // wrote no listing either.
    if (gelaufen && Get_Detailpunkt_Flags(c->point) && ErgebnisListing) crt_fprintf(ErgebnisListing, "\n");
    return c->letzter_code;
}
