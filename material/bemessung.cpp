// Engine glue of the reinforced-concrete engine: run callback, forwarders, output options, the
// parametric section of an element's proof-parameter record, and the extreme-value merge.
#include "material/bemessung.h"

#include <algorithm>

#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_results.h"
#include "record/detailtabellen.h"
#include "dozuriro/extraction/dz_engine.h"
#include "dozuriro/extraction/nwgncalc.h"

namespace {

const double kPi = 3.141592653589793;

// The parametric section of an element: concrete area (m²) and the basic reinforcement of the
// four sides (cm²).
struct ParamQuerschnitt {
    // While this is false, area and sides are zero and must not be taken for real values.
    bool parametrisch;
    double flaeche;
    double seiten[4];
};

// A section is parametric for element kind 3, arrangement 0 to 4 and shape 1 to 4.
ParamQuerschnitt Lese_Querschnitt(int element)
{
    ParamQuerschnitt q = {false, 0.0, {0.0, 0.0, 0.0, 0.0}};
    int32_t* ints = nullptr;
    float* reals = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    // A failed lookup and a missing array are treated alike: the section counts as not parametric.
    if (!Get_Schnitt_Nachweisparameter(element, &ints, &reals, &tail) || !ints || !reals) return q;
    const int32_t form = ints[5], anordnung = ints[7];
    if (ints[0] != 3 || anordnung < 0 || anordnung > 4 || form < 1 || form > 4) return q;
    q.parametrisch = true;
    double r[6], b[4];
    for (int k = 0; k < 6; ++k) r[k] = reals[k];
    for (int k = 0; k < 4; ++k) b[k] = reals[45 + k];  // b45 .. b48
    switch (form) {
    // The factor turns cm² into m²: 30 by 50 gives 0.15.
    case 1: q.flaeche = r[0] * r[1] * 0.0001; break;
    // A web of width r2 below a plate r0 wide and r3 thick, with total height r1. For 100, 60, 30
    // and 20 the area is 40 · 30 + 100 · 20 = 3200 cm², that is 0.32 m².
    case 2: q.flaeche = ((r[1] - r[3]) * r[2] + r[0] * r[3]) * 0.0001; break;
    case 3: q.flaeche = (r[0] * r[1] + r[2] * r[3] + r[4] * r[5]) * 0.0001; break;
    default:  // r0 and r1 are diameters
        // With r1 = 0 the ring becomes a full circle; diameters 50 and 30 give about 0.126 m².
        q.flaeche = kPi / 4.0 * (r[0] * r[0] - r[1] * r[1]) * 0.0001;
        break;
    }
    if (form == 4) {
        q.seiten[0] = b[1];
        // The second layer counts only if there is an inner opening. Sides 2 and 3 stay zero for
        // this shape.
        q.seiten[1] = r[1] >= 0.001 ? b[3] : 0.0;
    } else if (anordnung == 2 || anordnung == 4) {
        // These two arrangements carry a separate value for each side, stored in a different order
        // than the sides have here.
        q.seiten[0] = b[2];
        q.seiten[1] = b[3];
        q.seiten[2] = b[1];
        q.seiten[3] = b[0];
    } else {
        // The remaining arrangements hold one total per pair of opposite places, which is shared
        // equally: 8 cm² become 4 and 4.
        q.seiten[0] = q.seiten[1] = b[3] / 2.0;
        q.seiten[2] = q.seiten[3] = b[1] / 2.0;
    }
    return q;
}

bool Ist_Code(int code, const int* codes, int n)
{
    // n has to equal the length of the list, so a code added to one of the lists below also needs
    // a new count at its call.
    return std::find(codes, codes + n, code) != codes + n;
}

// Codes whose design results 15 to 17 (torsion and links) enter the extreme values.
bool Mit_Schub(int code)
{
    static const int kCodes[] = {1, 9, 31, 39, 41, 49, 51, 59, 61, 69, 91, 99};
    return Ist_Code(code, kCodes, 12);
}

// Codes that feed the section maxima store, and those of them that bring layer and shear values.
bool In_Schnittmaxima(int code)
{
    return (code >= 1 && code <= 3) || (code >= 31 && code <= 35) || (code >= 41 && code <= 44) ||
           code == 51 || code == 52 || (code >= 61 && code <= 64) || (code >= 91 && code <= 94);
}
bool Biegung(int code)
{
    // Each of these codes also passes In_Schnittmaxima, which is tested first; a code added only
    // here would have no effect.
    static const int kCodes[] = {1, 31, 41, 51, 61, 91};
    return Ist_Code(code, kCodes, 6);
}

// The larger value wins, a failure (negative) always enters, a stored failure stays failed.
bool Merge(double* e, double x)
{
    // From 2, a 5 leads to 5 and a -1 to -1; from -1, a 5 changes nothing. An equal value returns
    // false, so the earlier origin is kept.
    if ((*e >= 0.0 && x > *e) || x < 0.0) {
        *e = x;
        return true;
    }
    return false;
}

struct Herkunft {
    const ExtrInfoCell* zelle;
    ExtrInfoGrid* raster;
    int element;
    void Kopieren(int platz) const
    {
        // Callers that do not track origins pass no cell, and the values are merged just the same.
        if (zelle) Copy_Nachweis_ExtrInfo(zelle, raster, element, platz);
    }
};

void Merge_Platz(double* e, int platz, double x, const Herkunft& h)
{
    // The origin is copied only when the value was replaced, so both continue to describe the same
    // design case.
    if (Merge(&e[platz], x)) h.Kopieren(platz);
}

}  // namespace

// The entries start out null, and the functions below test the one they need before calling it.
// They can therefore run before an engine is connected.
BemessungsEinstiege BemessungEinstieg = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

const BemessungsFlags* Get_Bemessung_Flags(int point)
{
    return BemessungEinstieg.flags ? BemessungEinstieg.flags(point) : nullptr;
}

int Get_Querschnitt_Flaeche(int element, double* out, int request)
{
    const ParamQuerschnitt q = Lese_Querschnitt(element);
    // request is the number of values wanted, area first and then the sides. Outside 1 to 5
    // nothing is written, but the return value still tells whether the section is parametric.
    if (out && request >= 1 && request <= 5) {
        const double werte[5] = {q.flaeche, q.seiten[0], q.seiten[1], q.seiten[2], q.seiten[3]};
        for (int k = 0; k < request; ++k) out[k] = q.parametrisch ? werte[k] : 0.0;
    }
    return q.parametrisch ? 1 : 0;
}

int Get_Querschnitt_Grundbewehrung(int element, double* out, int count)
{
    if (!out) return 0;
    double maxima[12];
    // Without stored maxima the basic reinforcement alone determines the result.
    if (!Get_Schnittmaxima(element, maxima, 12)) std::fill(maxima, maxima + 12, 0.0);
    const ParamQuerschnitt q = Lese_Querschnitt(element);
    // Places 4 to 7 of the store are the side values written by Update_Bemessung_Extremwerte. The
    // larger of stored and basic reinforcement is returned.
    for (int k = 0; k < 4; ++k)
        out[k] = q.parametrisch ? std::max(q.seiten[k], maxima[4 + k]) : maxima[4 + k];
    out[4] = maxima[9];
    // out needs five places in any case; the sixth is written only if count allows it.
    if (count > 5) out[5] = maxima[10];
    return 1;
}

int Update_Bemessung_Extremwerte(int not_first, int code, int element, const double* r, double* e,
                                 const ExtrInfoCell* cell, ExtrInfoGrid* grid)
{
    const Herkunft h = {cell, grid, element};
    if (not_first) {
        for (int k = 0; k < 5; ++k) {
            // Place 4 is merged without an origin, because it is a ratio that is worked out again
            // below from several places.
            if (k < 4)
                Merge_Platz(e, k, r[k], h);
            else
                Merge(&e[k], r[k]);
        }
        if (Mit_Schub(code)) {
            Merge_Platz(e, 6, r[16], h);
            Merge_Platz(e, 5, r[15], h);
            Merge_Platz(e, 7, r[17], h);
        } else if (code == 33 || code == 43 || code == 63) {
            // These codes deliver the value for place 6 at r[30] instead of r[16]; places 5 and 7
            // are left unchanged.
            Merge_Platz(e, 6, r[30], h);
        }
    } else {
        // The first case is taken over as it is, failures included, so e needs no preparation but
        // must have eight places.
        for (int k = 0; k < 5; ++k) e[k] = r[k];
        for (int k = 0; k < 4; ++k) h.Kopieren(k);
        const bool schub = Mit_Schub(code);
        for (int k = 5; k < 8; ++k) {
            // Codes without shear results set these places to zero, so that later merges do not
            // compare with undefined values.
            e[k] = schub ? r[10 + k] : 0.0;
            if (schub) h.Kopieren(k);
        }
    }

    int result = 1;
    const ParamQuerschnitt q = Lese_Querschnitt(element);
    // The area is a divisor below, hence the test for a positive value. For other sections e[4]
    // keeps the merged ratio.
    if (q.parametrisch && q.flaeche > 0.0) {
        // One failed part makes the whole ratio a failure. As Merge keeps failures, later calls
        // for this element's e end here too.
        if (e[4] < 0.0 || e[0] < 0.0 || e[1] < 0.0 || e[2] < 0.0 || e[3] < 0.0 || e[5] < 0.0) {
            e[4] = -1.0;
            result = BEMESSUNG_GRAD_FEHLER;
        } else {
            // Reinforcement in cm² times 0.01 over concrete in m² is a percentage: 15 cm² in 0.15
            // m² gives 1.0. The sum uses the extremes of each place, which may come from different
            // cases.
            const double grad = (e[0] + e[1] + e[2] + e[3] + e[5]) * 0.01 / q.flaeche;
            e[4] = std::max(e[4], grad);
        }
    }

    if (In_Schnittmaxima(code)) {
        // Layout of the store: 0 to 3 are r[0] to r[3], 4 to 7 the sides, 8 is r[4], and 9 to 11
        // are r[15] to r[17]. Get_Querschnitt_Grundbewehrung reads by these places.
        double v[12] = {};
        for (int k = 0; k < 4; ++k) v[k] = r[k];
        v[8] = r[4];
        if (Biegung(code)) {
            // The basic reinforcement is a lower limit for each side. Codes outside Biegung leave
            // places 4 to 7 and 9 to 11 at zero.
            for (int k = 0; k < 4; ++k)
                v[4 + k] = q.parametrisch ? std::max(r[21 + k], q.seiten[k]) : r[21 + k];
            for (int k = 0; k < 3; ++k) v[9 + k] = r[15 + k];
        }
        // Failures are marked by negative values; here they become zero, so the store receives no
        // marks and a failure shows only in e and in the result.
        for (double& x : v) x = std::max(x, 0.0);
        Update_Schnittmaxima(element, v, 12);
    }
    return result;
}

int Run_Bemessung_Element(Bemessungsfall* fall, int element, AbschnittsListe* list)
{
    // The combination results are written before the design entry is called, and progress is
    // reported last. Without an entry the design step is skipped, yet progress still advances and
    // the result is 1.
    Write_Element_Kombination_Results(element, list);
    if (BemessungEinstieg.bemessung) BemessungEinstieg.bemessung(fall, element, list);
    Set_Fortschritt_Punkt(element);
    return 1;
}

int Bemessung_Clear_Failed_Results(const int32_t* code, int point, int32_t* flags, double* results)
{
    const BemessungsEinstiege& e = BemessungEinstieg;
    // The result 0 also stands for an entry that is not set, so callers cannot tell the two cases
    // apart.
    return e.fehler_loeschen ? e.fehler_loeschen(code, point, flags, results) : 0;
}

int Bemessung_Calc_Bewehrungsgrad(const int32_t* code, int point, int32_t* flags, int n,
                                  double* first, double* second)
{
    const BemessungsEinstiege& e = BemessungEinstieg;
    return e.bewehrungsgrad ? e.bewehrungsgrad(code, point, flags, n, first, second) : 0;
}

int Bemessung_Print_Bewehrung_Section(int point, NachweisDaten* nd, Nachweis* proof, void* user,
                                      int part, int flags, int n, const double* minimum,
                                      const double* maximum, int stride,
                                      const double* proof_minimum, const double* proof_maximum,
                                      ExtrInfoGrid* provenance)
{
    const BemessungsEinstiege& e = BemessungEinstieg;
    return e.bewehrung_drucken ? e.bewehrung_drucken(point, nd, proof, user, part, flags, n, minimum,
                                                     maximum, stride, proof_minimum, proof_maximum,
                                                     provenance)
                               : 0;
}

int Bemessung_Print_Gesamtbewehrung(int point, int flags, const double* values,
                                    ExtrInfoGrid* provenance)
{
    const BemessungsEinstiege& e = BemessungEinstieg;
    return e.gesamtbewehrung ? e.gesamtbewehrung(point, flags, values, provenance) : 0;
}

int Bemessung_Calc_Eckspannungen(void*, int element, double* v)
{
    // Without values or entry v stays unchanged, and the result is 1 as after a calculation.
    if (!v || !BemessungEinstieg.eckspannungen) return 1;
    int32_t* ints = nullptr;
    float* reals = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    Get_Schnitt_Nachweisparameter(element, &ints, &reals, &tail);
    // v serves both ways: places 6, 10 and 11 are inputs and 12 to 15 receive the results, so it
    // needs at least 16 places.
    BemessungEinstieg.eckspannungen(v[6], v[10], v[11], ints, tail, reals, nullptr, &v[12], &v[13],
                                    &v[14], &v[15]);
    return 1;
}

int Bemessung_Noop(void) { return 1; }
