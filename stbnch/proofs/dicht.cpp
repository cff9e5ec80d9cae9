// Watertightness proof: the uncracked check by the flexural tensile strength, then the strain
// plane of the cracked rectangle, the depth of its compression zone and the growth of the tension
// reinforcement until the zone is deep enough.
#include "stbnch/proofs/dicht.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "stbnch/section/dehnungszustand.h"
#include "juvlib/juv_heap.h"
#include "stbnch/section/param_querschnitt.h"
#include "stbnch/section/querschnitt_kontext.h"
#include "material/stbmat.h"

namespace {

// Computes the depth of the compression zone of a rectangle and, in design mode, raises the
// reinforcement until that depth reaches x_erf. Calc_Dichtheitsnachweis may first accept the
// section as uncracked through Ungerissen. Otherwise it loops: solve the strain plane, turn it
// into a depth with Druckzone, enlarge the steel areas with Anheben, and solve again. Results and
// failure codes go back into the record, with As1 doubling as the failure mark.
const double kDelta = 0.1;  // reinforcement increment (cm²)

// Index 0 is the bottom layer (As1), index 1 the top layer (As2). Calls share these arrays and
// must not overlap.
double Flaechen[2], Tiefen[2];

// An area near 0 would not grow by a factor, so it starts at kDelta instead.
double Anheben(double a, double f) { return a < 0.001 ? kDelta : a * f; }

// Uncracked check; true when the section stays uncracked.
bool Ungerissen(DichtheitsnachweisRecord* r, double A, double I, double zs)
{
    const double fctm = r->material_set->Beton[0].Fctm;
    const double fctk = 700.0 * fctm;
    // The size factor grows as the section gets thinner: h = 100 cm gives 1.13, h = 25 cm gives
    // 1.26.
    const double ffl = (1.0 + 0.13 * std::sqrt(100.0 / r->h)) * fctk;
    r->ausnutzung = 0.0;
    if (fctk > 0.001 && ffl > 0.001) {
        // The bending part takes the amount of M, while N keeps its sign, so compression lowers
        // the utilisation.
        double u = r->gamma * (std::fabs(r->M) * zs * 0.01 / (I * 1e-8)) / ffl +
                   r->N / (A * 1e-4 * fctk / r->gamma);
        // Snapping to 1 lets a utilisation up to 0.1 % above the limit pass.
        if (u > 0.999 && u < 1.001) u = 1.0;
        r->ausnutzung = u;
    }
    return r->ausnutzung <= 1.0;
}

// Depth of the compression zone (mm) of the plane with edge strains et (top) and eb (bottom).
double Druckzone(double et, double eb, double h_mm)
{
    const double g = 0.00001;
    // The order of these tests matters: an unstrained section and a fully compressed one both
    // count as full depth, and after them the edges differ in sign.
    if (std::fabs(et) <= g && std::fabs(eb) <= g) return h_mm;
    if (et > g && eb > g) return 0.0;
    if (et < g && eb < g) return h_mm;
    // By similar triangles: et = -1, eb = 3 and a height of 400 mm give 1/4 of the height, 100 mm.
    if (et <= eb) return et / (et - eb) * h_mm;
    return eb / (eb - et) * h_mm;
}

}  // namespace

DichtheitsnachweisRecord* Init_Dichtheitsnachweis_Record(DichtheitsnachweisRecord* r)
{
    if (!r) return r;
    std::memset(r, 0, sizeof *r);
    r->material_set = nullptr;
    r->bemessungsmodus = 1;
    return r;
}

int Calc_Dichtheitsnachweis(int, DichtheitsnachweisRecord* r)
{
    if (!r) return 1;
    r->x = r->x_0 = 0.0;
    MaterialSet* m = r->material_set;
    if (r->x_erf >= 0.001) {
        if (std::fabs(r->N) < 0.001 && std::fabs(r->M) < 0.001) {
            // -1 marks a section without forces, and the test after the calculation reads it
            // before comparing depths.
            r->x = -1.0;
            return r->As1 < -0.1 ? 1 : 0;
        }
        const double h_mm = 10.0 * r->h;
        // A zone cannot be deeper than the section, so a larger demand is cut to the full height,
        // also in the caller's record.
        if (r->x_erf > h_mm - 0.001) r->x_erf = h_mm;
        QuerschnittKontext* ctx =
            m && m->Anzahl_Beton > 0 && m->Beton && m->Anzahl_Stahl > 0 && m->Stahl
                ? static_cast<QuerschnittKontext*>(
                      JUVCalloc(__FILE__, __LINE__, __func__, 1, sizeof(QuerschnittKontext)))
                : nullptr;
        double A = 0.0, I = 0.0, zs = 0.0, Iz = 0.0, frei = 0.0;
        bool ok = ctx != nullptr;
        if (ok) {
            Calc_Param_Querschnittswerte(0, r->h, r->b, 0, 0, 0, 0, &A, &I, &zs, &Iz, &frei);
            Init_QuerschnittKontext(ctx);
            const int abzug = m->Betonabzug;
            // The deduction is off just for the setup and gets its old value back on success and
            // failure alike, because the material set belongs to the caller.
            m->Betonabzug = 0;
            ok = Setup_QuerschnittKontext(ctx, 0, r->h, r->b, 0, 0, 0, 0, r->d2, r->d1, zs, m) &&
                 A > 0.0 && I > 0.0;
            m->Betonabzug = abzug;
        }
        if (!ok) {
            r->As1 = -1.0;
        } else {
            ctx->zs = zs * 0.01;
            Tiefen[0] = ctx->d_unten;
            Tiefen[1] = ctx->d_oben;
            bool ungerissen = false;
            if (r->bemessen == 1 && r->x_erf_bezogen == 1 && r->ungerissen_nachweis)
                ungerissen = Ungerissen(r, A, I, zs);
            else
                r->ausnutzung = 2.0;
            if (ungerissen) {
                r->x = r->x_0 = h_mm;
            } else {
                int pass = 0;
                bool erster = true;
                for (; pass < 1000; ++pass) {
                    // Steel filling the whole gross area ends the search as failed with -2.
                    if (r->As1 + r->As2 >= A) {
                        r->As1 = -2.0;
                        break;
                    }
                    if (r->As1 + r->As2 < 0.001) {
                        // Without steel, the edge stresses of the gross section in N/mm² show
                        // which layer to start. With N = 0, M = 50, b = 100 and h = 30, the bottom
                        // edge gets 3.33, so As1 starts at 0.1.
                        const double s_oben = 10.0 * r->N / A - 1000.0 * zs * r->M / I;
                        const double s_unten = 10.0 * r->N / A + 1000.0 * (r->h - zs) * r->M / I;
                        if (s_oben > 0.001) r->As2 = kDelta;
                        if (s_unten > 0.001) r->As1 = kDelta;
                    }
                    Flaechen[0] = r->As1 * 1e-4;
                    Flaechen[1] = r->As2 * 1e-4;
                    double et = 0.0, eb = 0.0;
                    if (Calc_Dehnungszustand(ctx, Flaechen, Tiefen, 2, r->N, r->M, 0, &et, &eb) !=
                        DEHNUNGSZUSTAND_OK) {
                        // Even after a failed solution the edge strains tell which side is in
                        // tension. Those layers grow by a fixed step, since there is no depth to
                        // derive a factor from.
                        const bool oben = et > 0.001, unten = eb > 0.001;
                        if (r->bemessungsmodus == 0 || (!oben && !unten)) {
                            // This return skips the common release at the end, so the context has
                            // to be freed here.
                            JUVFree(__FILE__, __LINE__, __func__, ctx);
                            r->As1 = -1.0;
                            r->x = 0.0;
                            return 1;
                        }
                        if (oben) r->As2 += kDelta;
                        if (unten) r->As1 += kDelta;
                        continue;
                    }
                    // Levelling nearly equal strains sends the pass into the branch that raises
                    // both layers.
                    if (std::fabs(et - eb) < 2.384185791015625e-7) et = eb = (et + eb) / 2.0;
                    const double x = Druckzone(et, eb, h_mm);
                    r->x = x;
                    if (erster) r->x_0 = x;
                    erster = false;
                    // Besides ending a plain check, this keeps x away from 0 before the division
                    // below.
                    if (!r->bemessen || x < 0.001 || x > h_mm - 0.001) break;
                    if (x >= r->x_erf || r->bemessungsmodus == 0) break;
                    const double q = r->x_erf / x;
                    // The root damps the growth and the floor of 1.1 keeps it moving; both agree
                    // at q = 1.21. A demand of 50 mm against 30 mm gives a factor of 1.29.
                    const double f = q >= 1.21 ? std::sqrt(q) : 1.1;
                    if (r->symmetrisch || std::fabs(et - eb) < 2.842170943040401e-14) {
                        r->As1 = Anheben(r->As1, f);
                        r->As2 = Anheben(r->As2, f);
                        if (r->symmetrisch) r->As1 = r->As2 = std::max(r->As1, r->As2);
                    } else {
                        // A compressed top edge means the bottom layer is the tension steel, and
                        // the reverse holds for the next line.
                        if (et < 1.4210854715202004e-14) r->As1 = Anheben(r->As1, f);
                        if (eb < 1.4210854715202004e-14) r->As2 = Anheben(r->As2, f);
                    }
                    if (r->bemessungsmodus == 2) break;
                }
                // The counter gets to 1000 just when no break has ended the loop.
                if (pass >= 1000) r->As1 = -2.0;
            }
        }
        if (ctx) JUVFree(__FILE__, __LINE__, __func__, ctx);
    }
    if (r->x < -0.1) return r->As1 < -0.1 ? 1 : 0;
    // A section without any compression zone passes when the record allows it; other depths below
    // the demand fail.
    if (r->x < r->x_erf && !(r->x_null_zulassen && r->x < 0.001)) {
        r->As1 = -1.0;
        return 1;
    }
    return r->As1 < -0.1 ? 1 : 0;
}
