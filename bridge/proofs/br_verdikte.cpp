// The verdicts of the bridge proofs' blocks made from their result records.
#include "bridge/proofs/br_verdikte.h"

#include <cmath>

#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proofs/br_tab9.h"
#include "bridge/proofs/brnach01.h"
#include "bridge/proofs/brnach_betonspannungen.h"
#include "bridge/proofs/brnach_dekompression.h"
#include "bridge/proofs/brnach_ermuedung.h"
#include "bridge/proofs/brnach_robustheit.h"
#include "bridge/proofs/brnach_schub.h"
#include "nachweise/proof_editor/nchw_codes.h"
#include "record/detailtabellen.h"

namespace {

// A result row whose source row is active (the rows a listing shows at level 1).
bool Hat_Ergebnis(const void* row)
{
    // Result records keep their source row as an untyped pointer, so this cast requires that it
    // really points to an Abschnitt.
    const Abschnitt* a = static_cast<const Abschnitt*>(row);
    return a && a->zustand && a->zustand->aktiv;
}

// An index outside the rows falls back to row 0. Callers must have ruled out an empty record
// first.
int Gueltig(int index, int count) { return index >= 0 && index < count ? index : 0; }

}  // namespace

// ---- Fatigue and robustness --------------------------------------------------------------------

void Br_Verdikte_Ermuedung(const ErmuedungsErgebnis* e, int stufe, int spannlagen, BrVerdikte* v)
{
    // Leaving here adds neither verdicts nor marks.
    if (!e || e->count < 1 || !e->rows || e->nicht_gefuehrt == ERMUEDUNG_NICHT_GEFUEHRT_SPANNLAGEN) return;
    // This state yields a single failing verdict without a ratio, and none of the marks below are
    // made.
    if (e->state == 2 && e->state2_failed == 128) {
        Br_Verdikt_Ohne_Quote_In(v, false, "Ermüdung");
        return;
    }
    // The marks: the concrete's comparisons, then each steel point's and each tendon layer's range.
    auto marke = [v](double wert, int sw, double grenze, int sg) {
        if (v) v->marken.push_back(Br_Urteil(wert, sw, grenze, sg, BR_HOECHSTENS));
    };
    // Marks are read back by position, so their order is fixed: eight for the concrete corners,
    // two for the struts, one per steel point, then one per possible tendon layer.
    for (int c = 0; c < 4; ++c) {
        marke(e->c_quote[c], 2, e->c_schranke[c], 2);
        marke(e->c_schranke[c], 2, 0.9, 1);
    }
    marke(e->v_quote, 2, e->v_schranke, 2);
    marke(e->v_schranke, 2, 0.9, 1);
    // A missing range array still produces one mark per point with the value 0, which keeps the
    // tendon marks behind it in place.
    for (int p = 0; p < e->punkte; ++p) marke(e->s_range ? e->s_range[p] : 0.0, 2, e->delta_sigma_s_allowed, 0);
    for (int j = 0; j < BR_SPANNLAGEN_MAX; ++j) marke(e->p_range[j], 2, e->delta_sigma_p_allowed[j], 0);
    // The steel rows list the points' stresses and ranges, the concrete rows the corners' and the
    // struts' stresses and ratios: a value that is no finite number leaves the block not made.
    auto endlich = [](const double* a, int n) {
        // A null array counts as finite, because there is nothing in it to list.
        for (int i = 0; a && i < n; ++i)
            if (!std::isfinite(a[i])) return false;
        return true;
    };
    const double* punkte[5] = {e->s_range, e->s_min, e->s_max, e->s_bond_min, e->s_bond_max};
    // Only the tendon layers in use are tested for finite values, although marks exist for all
    // BR_SPANNLAGEN_MAX.
    bool alle = endlich(e->p_range, spannlagen < BR_SPANNLAGEN_MAX ? spannlagen : BR_SPANNLAGEN_MAX);
    for (const double* a : punkte) alle = alle && endlich(a, e->punkte);
    // The strut values are tested only if Ermuedung_Steg_Grund gives no reason against the web,
    // the same condition under which their verdict is made further down.
    const double strebe[4] = {e->max_sigma_cV, e->min_sigma_cV, e->v_quote, e->v_schranke};
    if (stufe == 1)
        alle = alle && endlich(e->c_max, 4) && endlich(e->c_min, 4) && endlich(e->c_quote, 4) &&
               endlich(e->c_schranke, 4) && (Ermuedung_Steg_Grund(e->steg_fehler) || endlich(strebe, 4));
    if (v && !alle) v->nicht_endlich = true;
    // Made at every listing level: a listing that leaves the block out leaves the verdicts in U.
    if (stufe == 1) {
        // An invalid corner index falls back to corner 0, so the verdict never reads outside the
        // four corners.
        const int ecke = e->governing_corner >= 0 && e->governing_corner < 4 ? e->governing_corner : 0;
        Br_Verdikt_In(v, e->c_eta[ecke], 2, 1.0, 1, BR_HOECHSTENS, "Betonermüdung unter Druckbeanspruchung", nullptr);
        // The struts of a record whose web they could not be proved in are not judged.
        if (!Ermuedung_Steg_Grund(e->steg_fehler))
            Br_Verdikt_In(v, e->eta_strut, 2, 1.0, 1, BR_HOECHSTENS, "Betonermüdung unter Querkraftbeanspruchung", nullptr);
    }
    // A permissible range of 0 or less means no steel verdict, which also keeps the ratio's
    // divisor positive.
    if (e->delta_sigma_s_allowed > 0.0) {
        // Without a range array or a governing point the range counts as 0 and the check passes.
        const double range = e->s_range && e->governing_point >= 0 ? e->s_range[e->governing_point] : 0.0;
        Br_Verdikt_In(v, range, 2, e->delta_sigma_s_allowed, 0, BR_HOECHSTENS, "Betonstahlermüdung", nullptr);
    }
    if (spannlagen < 1) return;
    // The governing layer selects both the range and its own limit. The limit is printed without
    // decimals: 162.6 shows as 163, so a range of 162.80 passes and its ratio of 1.001 is capped
    // at 1.
    const int t = e->governing_tendon >= 0 && e->governing_tendon < BR_SPANNLAGEN_MAX ? e->governing_tendon : 0;
    if (e->delta_sigma_p_allowed[t] > 0.0)
        Br_Verdikt_In(v, e->p_range[t], 2, e->delta_sigma_p_allowed[t], 0, BR_HOECHSTENS, "Spannstahlermüdung", nullptr);
}

void Br_Verdikte_Robustheit(const RobustheitsErgebnis* e, int auswahl, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    const char* const pruefung = "Robustheitsbewehrung";
    // With auswahl 0 edges 1 and 3 are left out of the verdicts; the marks further down still
    // cover all four edges.
    auto gelistet_rand = [auswahl](int j) { return auswahl != 0 || (j != 1 && j != 3); };
    bool gelistet = false;
    for (int i = 0; i < e->count; ++i) {
        const RobustheitsZeile& r = e->rows[i];
        // Rows whose section state is not active are skipped, but they keep their marks below.
        if (!Hat_Ergebnis(r.source_row)) continue;
        // Set even if the row ends up with no verdict, so the fallback on eta_max is used only
        // when no row is active.
        gelistet = true;
        bool traglast = false;
        for (int j = 0; j < 4; ++j)
            if (gelistet_rand(j) && Robustheit_Traglast(r, j)) traglast = true;
        // A row beyond the load capacity fails the proof; its reinforcement is not judged.
        if (traglast) {
            // One verdict stands for the row, however many of its edges are beyond the load
            // capacity.
            Br_Verdikt_Ohne_Quote_In(v, false, pruefung);
            continue;
        }
        // Only an edge whose printed stress is above zero is judged: 0.004 prints as 0.00 and
        // needs no reinforcement, 0.006 prints as 0.01 and is compared by area.
        for (int j = 0; j < 4; ++j)
            if (gelistet_rand(j) && !Br_Urteil(r.sigma_nHP[j], 2, 0.0, 1, BR_HOECHSTENS).erfuellt)
                Br_Verdikt_In(v, r.A_s_erf[j], 2, r.A_s_vorh[j], 2, BR_HOECHSTENS, pruefung, r.source_row);
    }
    // The marks: per row and edge no tension at the edge's midpoint, and the required area at
    // most the provided one.
    for (int i = 0; v && i < e->count; ++i)
        for (int j = 0; j < 4; ++j) {
            // Every row contributes eight marks, so those of row i and edge j begin at 8 * i + 2 *
            // j within the block.
            v->marken.push_back(Br_Urteil(e->rows[i].sigma_nHP[j], 2, 0.0, 1, BR_HOECHSTENS));
            v->marken.push_back(Br_Urteil(e->rows[i].A_s_erf[j], 2, e->rows[i].A_s_vorh[j], 2, BR_HOECHSTENS));
        }
    // Six decimals keep the rounding from hiding a small excess: 1.0004 still fails here, where
    // two decimals would pass it.
    if (!gelistet) Br_Verdikt_In(v, e->eta_max, 6, 1.0, 6, BR_HOECHSTENS, pruefung, nullptr);
}

// ---- The state row and the minimum reinforcement's places --------------------------------------

void Br_Verdikte_Zustand(const RandspannungsErgebnis* r, bool gegen_null, BrVerdikte* v)
{
    // The state goes straight into v, so without v there is nothing to do. A missing edge-stress
    // record counts as stress 0.
    if (!v) return;
    const double sigma = r ? r->sigma_max : 0.0;
    // The strength is rounded to one decimal and the stress to two. A stress of 2.63 against a
    // strength of 2.64 compares as 2.63 and 2.6, so the section does not count as state I.
    v->zustand_I = gegen_null ? Br_Urteil(sigma, 2, 0.0, 2, BR_HOECHSTENS).erfuellt
                              : Br_Urteil(sigma, 2, r ? r->f_ctm : 0.0, 1, BR_HOECHSTENS).erfuellt;
}

void Br_Marken_Mindestbewehrung(double sigma_slt, double erf, double vorh, BrVerdikte* v)
{
    // Both marks are written even if the first one passes, so each place takes exactly two
    // positions.
    if (!v) return;
    v->marken.push_back(Br_Urteil(sigma_slt, 1, -1.0, 1, BR_HOECHSTENS));
    v->marken.push_back(Br_Urteil(erf, 2, vorh, 2, BR_HOECHSTENS));
}

// ---- Concrete stresses, bending and minimum reinforcement --------------------------------------

namespace {

// A compressive check of the concrete stresses: its utilisation, its Table 9 row and its name.
struct Druckpruefung {
    // Here eta is the index into the record's table of governing rows, and zeile is the Table 9
    // row, counted from 1.
    int eta, zeile;
    const char* name;
};

// The order of the entries is the order in which the verdicts are made and later handed to the
// writer. The row numbers follow no sequence: the first entry uses row 4, which gives 15.0 in
// column 2.
const Druckpruefung kDruck[7] = {
    {ETA_E_MIN, 4, "Eckdruckspannung"},
    {ETA_R_MIN, 2, "Randdruckspannung"},
    {ETA_M_MIN, TAB9_MITTIG_DRUCK, "mittige Druckspannung"},
    {ETA_VR_MIN, 6, "Randdruckspannung in der vorgedrückten Zugzone"},
    {ETA_VE_MIN, 8, "Eckdruckspannung in der vorgedrückten Zugzone"},
    {ETA_VG_MIN, 7, "Druckspannung in der vorgedrückten Zugzone am Gurt"},
    {ETA_G_MIN, 3, "Druckspannung am Gurt"},
};

// No Table 9 row is stored, because it depends on the code and the prestress and is found from
// Zugzeile_Tab9 plus the position in kZug.
struct Zugpruefung {
    int eta;
    const char* name;
};

// The order centric, edge, corner must stay, since entry k is checked against the k-th row after
// the first tensile row.
const Zugpruefung kZug[3] = {
    {ETA_M_MAX, "mittige Zugspannung"}, {ETA_R_MAX, "Randzugspannung"}, {ETA_E_MAX, "Eckzugspannung"}};

}  // namespace

// Compressive checks come first, then the three tensile ones. klasse must be 1 to 4, because
// Get_Zul_Spannung_Tab9 ends the run on any other column.
void Br_Verdikte_Betonspannungen(const SpannungsnachweisErgebnis* e, int code, const Spanngliedzusammenfassung* sp,
                                 int klasse, int volle_vorspannung, int typ, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    // A missing tendon summary, or an edge outside 0 to 3, is treated as edge 0.
    const int zone = sp && sp->rand >= 0 && sp->rand <= 3 ? sp->rand : 0;
    const bool gurt = typ == QUERSCHNITT_PLATTENBALKEN || typ == QUERSCHNITT_DOPPELT;
    for (const Druckpruefung& d : kDruck) {
        // This flange check needs a flanged section with the tendons' edge at 0; a
        // QUERSCHNITT_DOPPELT section also takes it at edge 2.
        if (d.eta == ETA_VG_MIN && !(gurt && (zone == 0 || (typ == QUERSCHNITT_DOPPELT && zone == 2))))
            continue;
        if (d.eta == ETA_G_MIN && !gurt) continue;
        // If no governing row is recorded, the stress is taken as 0, so the check is still noted
        // and passes without naming a row.
        const SpannungsnachweisZeile* r = Br_Spannungszeile(e, d.eta);
        const double sigma = r ? Br_Druckspannung(*r, d.eta) : 0.0;
        // A least stress that is tensile has no compression to check.
        if (Br_Gedruckt(sigma, 2) > 0.0) continue;
        // The magnitude is compared, since the table limits are positive: -12.4 against 15.0 gives
        // a ratio of 0.83.
        Br_Verdikt_In(v, std::fabs(sigma), 2, Get_Zul_Spannung_Tab9(d.zeile, klasse), 1, BR_HOECHSTENS, d.name,
                      r ? r->source_row : nullptr);
    }
    const int erste = Zugzeile_Tab9(code, volle_vorspannung);
    for (int k = 0; k < 3; ++k) {
        const SpannungsnachweisZeile* r = Br_Spannungszeile(e, kZug[k].eta);
        // Compression at the governing place gives the ratio 0. Where the table limit is 0.0, as
        // in rows 27 to 29, a tension of 0.25 gives 1 + 0.25 = 1.25.
        Br_Verdikt_In(v, r ? Br_Zugspannung(*r, kZug[k].eta) : 0.0, 2, Get_Zul_Spannung_Tab9(erste + k, klasse), 1,
                      BR_HOECHSTENS, kZug[k].name, r ? r->source_row : nullptr);
    }
}

void Br_Verdikte_Biegung(int count, const NachweisZeile* rows, int index, double eta_max, bool fb, BrVerdikte* v)
{
    if (count < 1 || !rows) return;
    // A row beyond the load capacity governs (the first of them).
    auto rang = [&](int i) { return rows[i].eta_biegung < 0 ? HUGE_VAL : rows[i].eta_biegung; };
    int best = -1;
    double max = -1.0;
    // The overall eta_max can signal a failure by itself only when fb is set; otherwise the rows
    // alone decide.
    bool traglast = fb && eta_max < -0.5;
    for (int i = 0; i < count; ++i) {
        if (Br_Groesser(rang(i), max)) {
            max = rang(i);
            best = i;
        }
        if (rows[i].eta_biegung < -0.5) traglast = true;
    }
    if (best < 0) best = 0;
    // A valid index from the caller has priority; the row found by the search serves only when
    // there is none.
    const NachweisZeile& zeile = index >= 0 && index < count ? rows[index] : rows[best];
    const double wert = zeile.eta_biegung;
    const char* const pruefung = "Tragfähigkeit Biegung";
    // The negated comparison also sends NaN, and values between -0.5 and 0 that did not set
    // traglast, to the verdict without a ratio.
    if (traglast || !(wert >= 0.0)) Br_Verdikt_Ohne_Quote_In(v, false, pruefung);
    else Br_Verdikt_In(v, wert, 2, 1.0, 0, BR_HOECHSTENS, pruefung, zeile.source_row);
}

const char* const kDehnungsverhaeltnis = "Dehnungsverhältnis x/d";

// Null means that the check is not made: no positive limit, an invalid index, or bending beyond
// the load capacity in any row. The returned pointer refers into the caller's rows and is valid
// only as long as they are.
const NachweisZeile* Br_Zeile_x_d(int count, const NachweisZeile* rows, int index, double grenze, double eta_max)
{
    if (grenze <= 0.0 || count < 1 || !rows || eta_max < -0.5 || index < 0 || index >= count) return nullptr;
    for (int i = 0; i < count; ++i)
        if (rows[i].eta_biegung < -0.5) return nullptr;
    return &rows[index];
}

void Br_Verdikte_Biegung_x_d(int count, const NachweisZeile* rows, int index, double grenze, double eta_max,
                             BrVerdikte* v)
{
    // Both the decision to check and the row come from Br_Zeile_x_d, so any code that asks the
    // same function gets the same answer.
    const NachweisZeile* z = Br_Zeile_x_d(count, rows, index, grenze, eta_max);
    if (z) Br_Verdikt_In(v, z->x_d, 2, grenze, 2, BR_HOECHSTENS, kDehnungsverhaeltnis, z->source_row);
}

void Br_Verdikte_Mindestbewehrung_FB(const MindestbewehrungsErgebnis* e, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    // The cap keeps k inside the fixed array of places in every row.
    const int orte = e->places < BR_ORTE_MAX ? e->places : BR_ORTE_MAX;
    // Without places there is nothing to judge one by one, so the record's overall utilisation is
    // judged instead.
    if (orte == 0) Br_Verdikt_In(v, e->eta_max, 6, 1.0, 6, BR_HOECHSTENS, kMindestbewehrung, nullptr);
    for (int i = 0; i < e->count; ++i)
        for (int k = 0; k < orte; ++k) {
            const Bewehrungsort& o = e->rows[i].orte[k];
            // The return value is not needed, because a failure is already recorded in v.
            Br_Mindestbewehrung_Verdikt_In(v, o.sigma_rand, o.A_s_min, o.A_s_vorh, e->rows[i].source_row);
        }
    // The marks run over all BR_ORTE_MAX places, used or not, so those of row i and place k begin
    // at 2 * (i * BR_ORTE_MAX + k) within the block.
    for (int i = 0; i < e->count; ++i)
        for (int k = 0; k < BR_ORTE_MAX; ++k) {
            const Bewehrungsort& o = e->rows[i].orte[k];
            Br_Marken_Mindestbewehrung(o.sigma_rand, o.A_s_min, o.A_s_vorh, v);
        }
}

// ---- Serviceability ----------------------------------------------------------------------------

void Br_Verdikte_Dekompression(const DekompressionsErgebnis* e, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    // One row decides the verdict, the governing one; the other rows appear only as marks.
    const DekompressionsZeile& r = e->rows[Gueltig(e->governing, e->count)];
    const int regel = Dekompression_Regel(e);
    // These two rules allow a stress up to sigma_zul. The others compare with zero, where a
    // tension of 0.30 is noted as 1.30.
    if (regel == DEKOMPRESSION_ZUG || regel == DEKOMPRESSION_SORTE)
        Br_Verdikt_In(v, r.sigma_max, 2, e->sigma_zul, 2, BR_HOECHSTENS, Dekompression_Pruefung(e), r.source_row);
    else
        Br_Verdikt_In(v, r.sigma_max, 2, 0.0, 0, BR_HOECHSTENS, "Dekompression", r.source_row);
    // The marks compare with sigma_zul under every rule, including those whose verdict is made
    // against zero.
    for (int i = 0; v && i < e->count; ++i)
        v->marken.push_back(Br_Urteil(e->rows[i].sigma_max, 2, e->sigma_zul, 2, BR_HOECHSTENS));
}

void Br_Verdikte_Mindestbewehrung_4227(const RissnachweisErgebnis4227* e, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    // Clamped to 0 to 6, so a negative count also takes the branch without zones.
    const int orte = e->zones < 0 ? 0 : e->zones < 6 ? e->zones : 6;
    if (orte == 0) Br_Verdikt_In(v, e->wert, 6, 1.0, 6, BR_HOECHSTENS, kMindestbewehrung, nullptr);
    for (int i = 0; i < e->count; ++i)
        for (int k = 0; k < orte; ++k) {
            const RissZone4227& z = e->rows[i].orte[k];
            // The record holds ratios, so each is multiplied by the tensile zone's area A_ct to
            // compare areas. With an A_ct of 2000, ratios of 0.004 and 0.005 become 8.00 and
            // 10.00, a ratio of 0.8.
            Br_Mindestbewehrung_Verdikt_In(v, z.sigma_rand, z.rho_erf * z.A_ct, z.rho_s * z.A_ct, e->rows[i].source_row);
        }
    // Covers the whole array of zones in each row, not just the ones judged above, so the position
    // of a mark does not depend on zones.
    for (int i = 0; i < e->count; ++i)
        for (const RissZone4227& z : e->rows[i].orte)
            Br_Marken_Mindestbewehrung(z.sigma_rand, z.rho_erf * z.A_ct, z.rho_s * z.A_ct, v);
}

void Br_Verdikte_Rissbreite(const RissbreitenErgebnis* e, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    const int orte = e->places < 0 ? 0 : e->places < BR_ORTE_MAX ? e->places : BR_ORTE_MAX;
    const char* const pruefung = "Beschränkung der Rissbreite";
    // A negative or NaN utilisation fails the block as a whole. The loop below still runs and adds
    // the verdicts of the rows.
    if (!(e->eta_max >= 0.0)) Br_Verdikt_Ohne_Quote_In(v, false, pruefung);
    else if (orte == 0) Br_Verdikt_In(v, e->eta_max, 6, 1.0, 6, BR_HOECHSTENS, pruefung, nullptr);
    for (int i = 0; i < e->count; ++i) {
        const RissbreitenZeile& r = e->rows[i];
        // A row beyond the load capacity has a negative utilisation at its first place.
        if (orte > 0 && r.orte[0].eta < 0.0) {
            // One failing verdict replaces those of all the row's places, since crack widths
            // beyond the load capacity are not judged.
            Br_Verdikt_Ohne_Quote_In(v, false, pruefung);
            continue;
        }
        for (int k = 0; k < orte; ++k)
            Br_Verdikt_In(v, r.orte[k].w_k, 2, e->w_zul, 2, BR_HOECHSTENS, pruefung, r.source_row);
    }
    // The verdicts above also work without v, but the marks and the state need it.
    if (!v) return;
    for (int i = 0; i < e->count; ++i)
        for (const Rissbreitenort& o : e->rows[i].orte) v->marken.push_back(Br_Urteil(o.w_k, 2, e->w_zul, 2, BR_HOECHSTENS));
    // Taken from this record's own largest stress and strength, so no separate edge-stress record
    // is needed.
    v->zustand_I = Br_Urteil(e->sigma_max, 2, e->f_ctm, 1, BR_HOECHSTENS).erfuellt;
}

void Br_Verdikte_Randspannungen(const RandspannungsErgebnis* e, BrVerdikte* v)
{
    // This block has only a state and marks. It adds no verdict and therefore leaves the
    // utilisation unchanged.
    if (!v || !e) return;
    Br_Verdikte_Zustand(e, false, v);
    // The test for rows sits in the loop condition, so a record without rows still gets its state
    // set above.
    for (int i = 0; e->rows && i < e->count; ++i)
        v->marken.push_back(Br_Urteil(e->rows[i].sigma_max, 2, e->f_ctm, 1, BR_HOECHSTENS));
}

namespace {

// The marks of the rows, three to a row.
void Zul_Marken(const SpannungsberechnungErgebnis* e, BrVerdikte* v)
{
    if (!v) return;
    // The limits are stored as positive magnitudes. Compression is compared with the negated limit
    // as a lower bound: -14.2 is at least -15.0 and passes.
    const double l_c = e->sigma_c_zul, l_s = e->sigma_s_zul;
    for (int i = 0; i < e->count; ++i) {
        const SpannungsnachweisZeile2& r = e->rows[i];
        v->marken.push_back(Br_Urteil(r.sigma_c_min, 2, -l_c, 1, BR_MINDESTENS));
        v->marken.push_back(Br_Urteil(r.sigma_s_min, 2, -l_s, 0, BR_MINDESTENS));
        v->marken.push_back(Br_Urteil(r.sigma_s_max, 2, l_s, 0, BR_HOECHSTENS));
    }
}

}  // namespace

void Br_Verdikte_Zul_Spannungen(const SpannungsberechnungErgebnis* e, int code, bool zustand, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    // Made before the load capacity is tested, so the marks exist even if the function returns
    // early.
    Zul_Marken(e, v);
    // A row's concrete utilisation below -0.1 is beyond the load capacity.
    for (int i = 0; i < e->count; ++i)
        if (e->rows[i].eta_c < -0.1) {
            // A single such row stands for the whole block: one failing verdict, and neither the
            // concrete nor the steel is judged.
            Br_Verdikt_Ohne_Quote_In(v, false, "zulässige Spannungen");
            return;
        }
    // Both numbers are negative, so the ratio comes out positive: -14.4 against -18.0 gives 0.8.
    Br_Verdikt_In(v, e->sigma_c_min, 2, -e->sigma_c_zul, 1, BR_MINDESTENS, "zulässige Betondruckspannungen",
                  e->rows[Gueltig(e->zeile_c, e->count)].source_row);
    // Only the two rare-combination codes judge the reinforcement, the second one only when
    // zustand is set.
    const bool stahl = code == NWCODE_EC_SPANNUNGEN_SELTEN || (zustand && code == NWCODE_FB_SPANNUNGEN_SELTEN);
    // A reinforcement check no row entered is not made.
    if (stahl && !Br_Leer(e->leer, SPANNUNG_LEER_STAHL))
        Br_Verdikt_In(v, e->sigma_s_betrag, 2, e->sigma_s_zul, 1, BR_HOECHSTENS, "zulässige Betonstahlspannungen",
                      e->rows[Gueltig(e->zeile_s, e->count)].source_row);
}


void Br_Verdikte_Spannstahlspannungen(const SpannungsberechnungErgebnis* e, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    // The marks of every layer of every row, and that of a layer the row does not name (zeros).
    for (int i = 0; v && i < e->count; ++i) {
        // Each row takes BR_SPANNLAGEN_MAX + 1 marks, the last being the extra one below, so the
        // marks of row i begin at i * (BR_SPANNLAGEN_MAX + 1) within the block.
        for (int k = 0; k < BR_SPANNLAGEN_MAX; ++k)
            v->marken.push_back(Br_Urteil(e->rows[i].sigma_p[k], 1, e->sigma_p_zul[k], 1, BR_HOECHSTENS));
        v->marken.push_back(Br_Urteil(0.0, 1, 0.0, 1, BR_HOECHSTENS));
    }
    const char* const pruefung = "zulässige Spannstahlspannungen";
    // A tendon utilisation below -0.5 marks a row beyond the load capacity.
    for (int i = 0; i < e->count; ++i)
        if (e->rows[i].eta_p < -0.5) {
            // The marks are already complete at this point; only the comparison of stresses is
            // dropped.
            Br_Verdikt_Ohne_Quote_In(v, false, pruefung);
            return;
        }
    const SpannungsnachweisZeile2& r = e->rows[Gueltig(e->zeile_p, e->count)];
    // Without a valid layer, 0 is compared with 0, which passes with the ratio 0. The same test
    // guards both array reads below.
    const bool ok = r.lage_p >= 0 && r.lage_p < BR_SPANNLAGEN_MAX;
    Br_Verdikt_In(v, ok ? r.sigma_p[r.lage_p] : 0.0, 2, ok ? e->sigma_p_zul[r.lage_p] : 0.0, 1, BR_HOECHSTENS, pruefung,
                  r.source_row);
}

// ---- Principal stresses ------------------------------------------------------------------------

namespace {

// The largest value of kind k (tensile or compressive) over the rows.
double Hz_Maximum(const SchubErgebnis4227* e, bool druck, int k)
{
    // The three kinds lie next to each other in the enum, so k is simply added to the first
    // tensile or compressive kind. That order must not change.
    const int g = Gueltig(druck ? e->zeile_druck_art[k] : e->zeile_zug_art[k], e->count);
    return e->rows[g].max[(druck ? SCHUB4227_BUE_Q : SCHUB4227_ZUG_Q) + k].wert;
}

// The marks of every row of the three kinds against their limits.
void Hz_Marken(const SchubErgebnis4227* e, bool druck, const double zul[3], BrVerdikte* v)
{
    if (!v) return;
    // Kind is the outer loop, so the mark of kind k and row i stands at k * count + i within this
    // group.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < e->count; ++i)
            v->marken.push_back(Br_Urteil(e->rows[i].max[(druck ? SCHUB4227_BUE_Q : SCHUB4227_ZUG_Q) + k].wert, 2,
                                          zul[k], 2, BR_HOECHSTENS));
}

// The maxima of the three kinds against their limits.
void Hz_Verdikte(const SchubErgebnis4227* e, bool druck, const double zul[3], BrVerdikte* v)
{
    static const char* const kZug[3] = {"Hauptzugspannungen aus Querkraft", "Hauptzugspannungen aus Torsion",
                                        "Hauptzugspannungen aus Querkraft + Torsion"};
    static const char* const kDruck[3] = {"Hauptdruckspannungen aus Querkraft", "Hauptdruckspannungen aus Torsion",
                                          "Hauptdruckspannungen aus Querkraft + Torsion"};
    for (int k = 0; k < 3; ++k) {
        const int g = Gueltig(druck ? e->zeile_druck_art[k] : e->zeile_zug_art[k], e->count);
        // The value comes from Hz_Maximum, which picks the row by the same index rule, so the
        // source row named is the one that supplied the stress.
        Br_Verdikt_In(v, Hz_Maximum(e, druck, k), 2, zul[k], 2, BR_HOECHSTENS, druck ? kDruck[k] : kZug[k],
                      e->rows[g].source_row);
    }
}

}  // namespace

void Br_Verdikte_Hauptzug_Gebrauch(const SchubErgebnis4227* e, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    // In service all three kinds share one limit; the array only fits the helpers, which take a
    // limit per kind.
    const double zul[3] = {e->grenze_gebrauch, e->grenze_gebrauch, e->grenze_gebrauch};
    Hz_Marken(e, false, zul, v);
    Hz_Verdikte(e, false, zul, v);
}

void Br_Verdikte_Hauptzug_Bruchzustand(const SchubErgebnis4227* e, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    // The tensile limits follow the order Q, T, QT, the same as in Get_Schubbruch_4227_Buegel;
    // compression uses T1 for all three.
    const double zug[3] = {e->T3, e->T3b, e->T2}, druck[3] = {e->T1, e->T1, e->T1};
    Hz_Marken(e, false, zug, v);
    Hz_Marken(e, true, druck, v);
    // These three marks follow 6 * count row marks, tension before compression, and show whether
    // each tensile maximum passes.
    for (int k = 0; v && k < 3; ++k) v->marken.push_back(Br_Urteil(Hz_Maximum(e, false, k), 2, zug[k], 2, BR_HOECHSTENS));
    double a_sQ = 0.0, a_sT = 0.0;
    // Exceeding a tensile limit is not a failure by itself here. It means that stirrups are
    // designed, and only a negative a_sQ makes the block fail.
    const bool zug_ok = Get_Schubbruch_4227_Buegel(e, &a_sQ, &a_sT) == 1;
    bool endlich = true;
    // Tested separately because a maximum that is not finite also makes zug_ok false; without this
    // test it would be reported under the stirrups' name.
    for (int k = 0; k < 3; ++k) endlich = endlich && std::isfinite(Hz_Maximum(e, false, k));
    // A tensile maximum that is no number fails the block by itself; above the limits without
    // shear reinforcement the stirrups are designed, and stirrups not determinable fail.
    if (!endlich) Br_Verdikt_Ohne_Quote_In(v, false, "Hauptzugspannungen");
    else if (!zug_ok && a_sQ < 0.0) Br_Verdikt_Ohne_Quote_In(v, false, "erforderliche Schubbewehrung");
    // The compression verdicts are made in every case, also after a tensile failure.
    Hz_Verdikte(e, true, druck, v);
}

void Br_Verdikte_Hauptzug_QT(const HauptzugErgebnis* e, int stege, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    // The first web's marks for all rows come before the second web's, which exist only from two
    // webs on.
    for (int w = 0; v && w < (stege >= 2 ? 2 : 1); ++w)
        for (int i = 0; i < e->count; ++i)
            v->marken.push_back(Br_Urteil(e->rows[i].steg[w].sigma_1, 2, e->f_ctk005, 2, BR_HOECHSTENS));
    const HauptzugZeile& r = e->rows[Gueltig(e->governing, e->count)];
    // The governing web is stored as a number in steg_massgebend; above 0.5 it means the second
    // web, and a section with fewer than two webs stays with the first.
    const double wert = r.steg[stege >= 2 && r.steg_massgebend > 0.5 ? 1 : 0].sigma_1;
    Br_Verdikt_In(v, wert, 2, e->f_ctk005, 2, BR_HOECHSTENS, "Hauptzugspannungen aus Querkraft + Torsion", nullptr);
}

// ---- Shear force and torsion -------------------------------------------------------------------

namespace {

}  // namespace

void Br_Verdikte_Querkraft_Torsion(const SchubnachweisErgebnis* e, int stege, int /*code*/, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows || stege < 1) return;
    // The marks of every row and web: the shear force against V_Rd,ct, the interaction against 1.
    for (int i = 0; v && i < e->count; ++i)
        for (int w = 0; w < 2; ++w) {
            // Four marks per row, two for each web, made even for a single web. The interaction
            // belongs to the row and is the same in both pairs.
            const SchubnachweisZeile& r = e->rows[i];
            v->marken.push_back(Br_Urteil(std::fabs(r.V_red), 1, r.V_Rd_ct[w], 1, BR_HOECHSTENS));
            v->marken.push_back(Br_Urteil(r.interaction, 2, 1.0, 0, BR_HOECHSTENS));
        }
    // Returns the first row that satisfies the condition, or -1, which zeile_nr uses for "no row
    // named".
    auto erste_mit = [e](auto gibt) {
        for (int i = 0; i < e->count; ++i)
            if (gibt(e->rows[i])) return i;
        return -1;
    };
    // A verdict judges the largest force against the least resistance of all rows where that
    // holds, else the row of the largest ratio (marked: a row of its own); it names the row.
    auto verdikt = [&](double kraft, double widerstand, int zeile, bool je_zeile, const char* pruefung) {
        Br_Verdikt_In(v, kraft, 1, widerstand, 1, BR_HOECHSTENS, pruefung, nullptr);
        if (!v) return;
        // The entry just added by Br_Verdikt_In is the last one in the list, so nothing may be
        // added between the two calls.
        v->liste.back().zeile_nr = zeile;
        // This mark is no comparison: its flag says whether the verdict judges a row of its own,
        // and its sign is empty.
        v->marken.push_back({je_zeile, ""});
    };
    for (int w = 0; w < stege; ++w) {
        const int k = w < 2 ? w : 1;  // per-web values: more webs count as the second
        // With several webs each is given half of the shear force, so a V_red of 600 counts as 300
        // per web.
        const double teil = stege > 1 ? 0.5 : 1.0;  // the proof's share of each web
        double v_red = e->max_ved[k], v_rd = e->min_vrdmax[k];
        // The row is found by exact equality, so it is named only if the record's minimum is bit
        // for bit the value in that row.
        int zv = erste_mit([&](const SchubnachweisZeile& r) { return r.V_Rd_max[k] == v_rd; });
        // The largest force and the least resistance may come from different rows. With forces 500
        // and 100 against resistances 900 and 450, 500 exceeds 450 although both rows hold. Only
        // after such a failure is a single row looked for, and its number, force and resistance
        // can replace the values compared.
        const bool je_zeile_v = !Br_Urteil(v_red, 1, v_rd, 1, BR_HOECHSTENS).erfuellt &&
                                Br_Massgebende_Schubzeile(e, [&](const SchubnachweisZeile& r, double* f, double* wi) {
                                    *f = teil * std::fabs(r.V_red), *wi = r.V_Rd_max[k];
                                }, &zv, &v_red, &v_rd);
        // Shifting by k turns the first web's flags into those of web k. The verdict is left out
        // if the record marks its values as empty.
        if (!Br_Leer(e->leer, (SCHUB_LEER_VED | SCHUB_LEER_VRDMAX) << k))
            verdikt(v_red, v_rd, zv, je_zeile_v, "Querkrafttragfähigkeit");
        // Torsion has no value per web, so with several webs the same verdict is repeated in each
        // pass.
        double t_ed = e->max_t, t_rd = e->min_trdmax;
        int zt = erste_mit([&](const SchubnachweisZeile& r) { return r.T_Rd_max == t_rd; });
        const bool je_zeile_t = !Br_Urteil(t_ed, 1, t_rd, 1, BR_HOECHSTENS).erfuellt &&
                                Br_Massgebende_Schubzeile(e, [&](const SchubnachweisZeile& r, double* f, double* wi) {
                                    *f = std::fabs(r.T), *wi = r.T_Rd_max;
                                }, &zt, &t_ed, &t_rd);
        if (!Br_Leer(e->leer, SCHUB_LEER_T | SCHUB_LEER_TRDMAX))
            verdikt(t_ed, t_rd, zt, je_zeile_t, "Torsionstragfähigkeit");
        // No verdict is made for an interaction of 0, a negative one or NaN.
        if (e->max_interaction > 0.0)
            Br_Verdikt_In(v, e->max_interaction, 2, 1.0, 0, BR_HOECHSTENS, Schub_Interaktion_Gleichung(e->interaktion),
                          nullptr);
    }
}

double Br_Zugspannung(const SpannungsnachweisZeile& r, int eta)
{
    // The centric stress has one field for tension and compression; Br_Druckspannung reads the
    // same sigma_m for ETA_M_MIN.
    return eta == ETA_M_MAX ? r.sigma_m : eta == ETA_R_MAX ? r.sigma_r_max : r.sigma_e_max;
}

double Br_Druckspannung(const SpannungsnachweisZeile& r, int eta)
{
    // The default stands for the flange check ETA_G_MIN; a new compressive kind needs its own case
    // or it would read the flange stress.
    switch (eta) {
    case ETA_E_MIN: return r.sigma_e_min;
    case ETA_R_MIN: return r.sigma_r_min;
    case ETA_M_MIN: return r.sigma_m;
    case ETA_VR_MIN: return r.sigma_vr;
    case ETA_VE_MIN: return r.sigma_ve;
    case ETA_VG_MIN: return r.sigma_vG;
    default: return r.sigma_G_min;
    }
}

const SpannungsnachweisZeile* Br_Spannungszeile(const SpannungsnachweisErgebnis* e, int eta)
{
    // Neither e nor eta is checked here, so the record must exist and eta must be a valid index
    // into zeile. An invalid row number gives null, which Br_Verdikte_Betonspannungen treats as
    // stress 0.
    const int r = e->zeile[eta];
    return r >= 0 && r < e->count ? &e->rows[r] : nullptr;
}
