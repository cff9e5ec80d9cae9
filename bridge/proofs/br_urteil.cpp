// The verdicts of the bridge proofs: comparisons on the printed numbers, a block's verdicts with
// the sequence its writer reads them in, and the stirrups of code 317.
#include "bridge/proofs/br_urteil.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bridge/sections/br_listenteile.h"
#include "platform/msvcrt/msvcrt.h"

// Rounds by printing and parsing back, so a comparison uses exactly the digits the reader sees,
// including the way the runtime's formatter treats halves.
double Br_Gedruckt(double wert, int stellen)
{
    // NaN and infinity go back unchanged, so the finite test in Br_Urteil still recognises them.
    if (!std::isfinite(wert)) return wert;
    char text[64];
    crt_snprintf(text, sizeof text, "%.*lf", stellen < 0 ? 0 : stellen, wert);
    return std::strtod(text, nullptr);
}

BrUrteil Br_Urteil(double wert, int stellen_wert, double grenze, int stellen_grenze, int art)
{
    // The two numbers may be rounded to different decimals. A value of 1.004 with two decimals
    // against 1.0 with one compares as 1.00 and 1.0 and passes; 1.006 becomes 1.01 and fails.
    const double w = Br_Gedruckt(wert, stellen_wert), g = Br_Gedruckt(grenze, stellen_grenze);
    const bool endlich = std::isfinite(w) && std::isfinite(g);
    if (art == BR_MINDESTENS) {
        const bool ok = endlich && w >= g;
        return {ok, ok ? BR_GROESSER_GLEICH : "<"};
    }
    const bool ok = endlich && w <= g;
    return {ok, ok ? BR_KLEINER_GLEICH : ">"};
}

namespace {

// The ratio of a comparison (not negative), or -1 when it has none. A failing verdict whose
// values round across the limit takes the ratio of its printed numbers.
double Quote(double w, double g, int art)
{
    // A return of -1 means "no ratio" to Br_Verdikt_In and Notiere, so a real ratio must never be
    // negative here.
    if (!std::isfinite(w) || !std::isfinite(g)) return -1.0;
    if (art == BR_MINDESTENS) {
        // With two negative numbers the quotient is positive: -12 against -10 gives 1.2, while any
        // tension gives 0.
        if (g < 0.0) return w < 0.0 ? w / g : 0.0;  // a compression at least -|limit|
        if (g == 0.0) return w >= 0.0 ? 0.0 : 1.0 - w;
        return w > 0.0 ? g / w : -1.0;
    }
    // Division by zero is avoided by noting 1 + w, so an excess of 0.3 over a zero limit becomes
    // 1.3 and ranks as a failure.
    if (g == 0.0) return w > 0.0 ? 1.0 + w : 0.0;
    if (g < 0.0) return -1.0;
    return w > 0.0 ? w / g : 0.0;
}

void Notiere(BrVerdikte* v, double q, bool erfuellt, const char* pruefung, const void* zeile)
{
    if (!v) return;
    ++v->anzahl;
    if (!erfuellt) v->nicht_erfuellt = true;
    // Without a ratio only the count and the flags change; the row gets no entry in zeilen.
    if (q < 0.0) {
        if (!erfuellt) v->ohne_quote = true;
        return;
    }
    // A null pruefung means that no ratio has been taken yet, so the first one is accepted even
    // when it is 0. Equal ratios later on keep the earlier check's name.
    if (v->pruefung == nullptr || q > v->quote) {
        v->quote = q;
        v->pruefung = pruefung;
    }
    // Rows are identified by pointer, one entry each holding the largest ratio. Null is a key like
    // the others and gathers the verdicts that name no row.
    for (auto& z : v->zeilen)
        if (z.first == zeile) {
            if (q > z.second) z.second = q;
            return;
        }
    v->zeilen.push_back({zeile, q});
}

}  // namespace

BrUrteil Br_Verdikt_In(BrVerdikte* v, double wert, int stellen_wert, double grenze, int stellen_grenze,
                       int art, const char* pruefung, const void* zeile)
{
    const BrUrteil u = Br_Urteil(wert, stellen_wert, grenze, stellen_grenze, art);
    // The verdict enters the list before the finite test below. The list therefore stays complete
    // for the writer's sequence even when the verdict is not counted.
    if (v) v->liste.push_back({false, wert, stellen_wert, grenze, stellen_grenze, art, pruefung, zeile, u.erfuellt, -1});
    // A value that is no finite number fails the row that holds it, not through the verdict.
    if (!std::isfinite(wert) || !std::isfinite(grenze)) {
        if (v) v->nicht_endlich = true;
        return u;
    }
    // The ratio starts from the unrounded numbers and is corrected only where it contradicts the
    // printed outcome. A pass is capped at 1. A failure needs more than 1: 2.346 against 2.349,
    // printed as 2.35 and 2.3, gives 0.999 unrounded, so 2.35 / 2.3 = 1.02 is taken instead. If
    // the printed numbers give no such ratio either, the failure is noted without one.
    double q = Quote(wert, grenze, art);
    if (q >= 0.0) {
        const double gedruckt = Quote(Br_Gedruckt(wert, stellen_wert), Br_Gedruckt(grenze, stellen_grenze), art);
        if (u.erfuellt) q = q < 1.0 ? q : 1.0;
        else if (!(q > 1.0)) q = gedruckt > 1.0 ? gedruckt : -1.0;
    }
    Notiere(v, q, u.erfuellt, pruefung, zeile);
    return u;
}

void Br_Verdikt_Ohne_Quote_In(BrVerdikte* v, bool erfuellt, const char* pruefung)
{
    if (v) v->liste.push_back({true, 0.0, 0, 0.0, 0, BR_HOECHSTENS, pruefung, nullptr, erfuellt, -1});
    Notiere(v, -1.0, erfuellt, pruefung, nullptr);
}

const BrVerdikt& Br_Naechster_Verdikt(BrVerdiktFolge* f, const char* pruefung)
{
    // Static, because a reference to it is returned and must outlive the call.
    static const BrVerdikt kKeiner = {true, 0.0, 0, 0.0, 0, BR_HOECHSTENS, "", nullptr, false, -1};
    // The position advances only on a match by text. After a mismatch the same verdict is still
    // waiting, so a later request for its check can find it.
    if (f && f->v && f->gedruckt < f->v->liste.size()) {
        const BrVerdikt& v = f->v->liste[f->gedruckt];
        if (v.pruefung && pruefung && std::strcmp(v.pruefung, pruefung) == 0) {
            ++f->gedruckt;
            return v;
        }
    }
    if (f) f->abweichend = true;
    return kKeiner;
}

const BrVerdikt* Br_Naechster_Verdikt_Falls(BrVerdiktFolge* f, const char* pruefung)
{
    // Unlike Br_Naechster_Verdikt, a mismatch here is a normal answer and leaves abweichend
    // untouched.
    if (!f || !f->v || f->gedruckt >= f->v->liste.size()) return nullptr;
    const BrVerdikt& v = f->v->liste[f->gedruckt];
    if (!v.pruefung || !pruefung || std::strcmp(v.pruefung, pruefung) != 0) return nullptr;
    ++f->gedruckt;
    return &v;
}

const char* Br_Zeichen(const BrVerdikt& v)
{
    if (v.art == BR_MINDESTENS) return v.erfuellt ? BR_GROESSER_GLEICH : "<";
    return v.erfuellt ? BR_KLEINER_GLEICH : ">";
}

bool Br_Zustand_I(const BrVerdiktFolge* f) { return !f || !f->v || f->v->zustand_I; }

BrUrteil Br_Marke(const BrVerdiktFolge* f, size_t i)
{
    // Index i counts from the block's own first mark, so two blocks can share one marken list.
    if (f && f->v && f->erste_marke + i < f->v->marken.size()) return f->v->marken[f->erste_marke + i];
    return {false, ">"};
}

const char* const kMindestbewehrung = "Mindestbewehrung zur Rissbreitenbeschränkung";

bool Br_Mindestbewehrung_Verdikt_In(BrVerdikte* v, double sigma_slt, double erf, double vorh, const void* zeile)
{
    // A place that passes by its edge stress adds nothing to the list, so the number of verdicts
    // varies with the stresses. With one decimal -0.96 prints as -1.0 and passes; -0.94 prints as
    // -0.9 and goes on to the area check.
    if (Br_Urteil(sigma_slt, 1, -1.0, 1, BR_HOECHSTENS).erfuellt) return true;
    return Br_Verdikt_In(v, erf, 2, vorh, 2, BR_HOECHSTENS, kMindestbewehrung, zeile).erfuellt;
}

namespace {

// The governing row of a kind (the first when the index is out of range).
int Zeile(int i, int count) { return i >= 0 && i < count ? i : 0; }

// The largest principal tensile stress of kind k over the rows.
double Zug_Maximum(const SchubErgebnis4227* e, int k)
{
    // Reads the row recorded as governing for this kind instead of searching all rows, so the
    // record's indices must be set first.
    return e->rows[Zeile(e->zeile_zug_art[k], e->count)].max[SCHUB4227_ZUG_Q + k].wert;
}

}  // namespace

int Get_Schubbruch_4227_Buegel(const SchubErgebnis4227* e, double* a_sQ, double* a_sT)
{
    *a_sQ = *a_sT = -1.0;
    if (!e || e->count < 1 || !e->rows) return -1;
    // The order must match the kinds Q, T and QT, because k selects both the limit here and the
    // maximum in Zug_Maximum.
    const double zug[3] = {e->T3, e->T3b, e->T2};
    bool erfuellt = true;
    for (int k = 0; k < 3; ++k)
        erfuellt = erfuellt && Br_Urteil(Zug_Maximum(e, k), 2, zug[k], 2, BR_HOECHSTENS).erfuellt;
    if (erfuellt) {
        *a_sQ = e->min_buegel;
        *a_sT = 0.0;
        return 1;
    }
    // The negated comparison also catches NaN. One such row leaves both outputs at -1 although the
    // return value is 0, so callers must look at the outputs too.
    for (int i = 0; i < e->count; ++i)
        if (!(e->rows[i].a_summe >= 0.0)) return 0;
    // With a_summe 8, a_T 3 and min_buegel 10, torsion gets 3 and shear 10 - 3 = 7, which together
    // give the minimum of 10.
    const SchubZeile4227& r = e->rows[Zeile(e->zeile_buegel, e->count)];
    *a_sT = r.a_T;
    *a_sQ = Br_Max(r.a_summe, e->min_buegel) - r.a_T;
    return 0;
}
