// Concrete and steel at elevated temperature: reduction tables, curves and thermal strains.
#include "stbnch/proofs/brand_abminderung.h"

#include "material/ctools.h"

// Turns a temperature into reduction factors and strains for concrete, reinforcing steel and
// prestressing steel. Each table holds one value per entry of this temperature row, so a single
// index serves the row and the table together. Calc_Beton_Abminderung and Calc_Stahl_Abminderung
// pick a table or a closed formula from the caller's switches and write through the pointers that
// are not null. Get_Temperatur_Zur_Abminderung runs the lookup backwards, from a factor to a
// temperature. All data is constant, so the calls need no order.
const double Brand_Tabelle_Temperatur[BRAND_TABELLE_WERTE] = {
    20, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
const double Brand_Tabelle_Beton_Silikat[BRAND_TABELLE_WERTE] = {
    1.00, 1.00, 0.95, 0.85, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0};
const double Brand_Tabelle_Beton_Kalk[BRAND_TABELLE_WERTE] = {
    1.00, 1.00, 0.97, 0.91, 0.85, 0.74, 0.60, 0.43, 0.27, 0.15, 0.06, 0.02, 0};
const double Brand_Tabelle_Beton_Silikat_Alt[BRAND_TABELLE_WERTE] = {
    1.00, 0.95, 0.90, 0.85, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0};
const double Brand_Tabelle_Beton_Kalk_Alt[BRAND_TABELLE_WERTE] = {
    1.00, 0.97, 0.94, 0.91, 0.85, 0.74, 0.60, 0.43, 0.27, 0.15, 0.06, 0.02, 0};
// The row is strengthClass - 1; the aggregate plays no part in these rows.
const double Brand_Tabelle_Hochfest[3][BRAND_TABELLE_WERTE] = {
    {1.00, 0.90, 0.90, 0.85, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0},
    {1.00, 0.75, 0.75, 0.75, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0},
    {1.00, 0.75, 0.70, 0.65, 0.45, 0.30, 0.25, 0.20, 0.15, 0.08, 0.04, 0.01, 0}};
// Strains are plain numbers here and become per mille in Calc_Beton_Abminderung. The closing 0 is
// interpolated like any other entry, so 1150 °C gives 0.0125, half the value at 1100 °C.
const double Brand_Tabelle_Eps_c1[BRAND_TABELLE_WERTE] = {
    0.0025, 0.0040, 0.0055, 0.0070, 0.0100, 0.0150, 0.0250,
    0.0250, 0.0250, 0.0250, 0.0250, 0.0250, 0};
const double Brand_Tabelle_Eps_c1_Alt[BRAND_TABELLE_WERTE] = {
    0.0025, 0.0035, 0.0045, 0.0060, 0.0075, 0.0095, 0.0125,
    0.0140, 0.0145, 0.0150, 0.0150, 0.0150, 0};
const double Brand_Tabelle_Eps_cu1[BRAND_TABELLE_WERTE] = {
    0.0200, 0.0225, 0.0250, 0.0275, 0.0300, 0.0325, 0.0350,
    0.0375, 0.0400, 0.0425, 0.0450, 0.0475, 0};
const double Brand_Tabelle_Fsy_Warm[BRAND_TABELLE_WERTE] = {
    1, 1, 1, 1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
const double Brand_Tabelle_Fsy_Kalt[BRAND_TABELLE_WERTE] = {
    1, 1, 1, 1, 0.94, 0.67, 0.40, 0.12, 0.11, 0.08, 0.05, 0.03, 0};
const double Brand_Tabelle_Fsp_Warm[BRAND_TABELLE_WERTE] = {
    1, 1, 0.81, 0.61, 0.42, 0.36, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0};
const double Brand_Tabelle_Fsp_Kalt[BRAND_TABELLE_WERTE] = {
    1, 0.96, 0.92, 0.81, 0.63, 0.44, 0.26, 0.08, 0.06, 0.05, 0.03, 0.02, 0};
const double Brand_Tabelle_Es_Warm[BRAND_TABELLE_WERTE] = {
    1, 1, 0.90, 0.80, 0.70, 0.60, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0};
const double Brand_Tabelle_Es_Kalt[BRAND_TABELLE_WERTE] = {
    1, 1, 0.87, 0.72, 0.56, 0.40, 0.24, 0.08, 0.06, 0.05, 0.03, 0.02, 0};
const double Brand_Tabelle_Fsy_X[BRAND_TABELLE_WERTE] = {
    1, 1, 1, 1, 0.90, 0.70, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
const double Brand_Tabelle_Fsp_X[BRAND_TABELLE_WERTE] = {
    1, 1, 0.87, 0.74, 0.70, 0.51, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0};
const double Brand_Tabelle_Es_X[BRAND_TABELLE_WERTE] = {
    1, 1, 0.95, 0.90, 0.75, 0.60, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0};

namespace {

const double* const T = Brand_Tabelle_Temperatur;
const int kLetzter = BRAND_TABELLE_WERTE - 1;

// Reduction of reinforcing steel (hot-rolled) or prestressing steel by the curves.
double Stahl_Kurve(double theta, int steelKind)
{
    // The pieces meet at their limits, so the factor has no jump: 0.7 at 400 °C, 0.57 at 500 °C,
    // 0.1 at 700 °C and 0 at 1200 °C. Changing one piece means checking both neighbours.
    if (steelKind <= 0) {
        if (theta <= 100) return 1.0;
        if (theta <= 400) return 0.7 + 0.3 * (400 - theta) / 300;
        if (theta <= 500) return 0.57 + 0.13 * (500 - theta) / 100;
        if (theta <= 700) return 0.1 + 0.47 * (700 - theta) / 200;
        if (theta <= 1200) return 0.1 * (1200 - theta) / 500;
        return 0.0;
    }
    // These pieces join as well: 0.7 at 400 °C from both sides, 0.1 at 650 °C from both sides, and
    // 0 at 1200 °C.
    if (theta <= 100) return 1.0;
    if (theta <= 400) return (1100 - theta) / 1000;
    if (theta <= 650) return (8300 - 12 * theta) * 0.0002;
    if (theta <= 1200) return (1200 - theta) / 5500;
    return 0.0;
}

}  // namespace

double Interpolate_Temperaturtabelle(const double* table, double theta)
{
    // The two early returns keep θ inside the row, so the search below finds an interval with a
    // left neighbour at i - 1.
    if (theta < T[0]) return table[0];
    if (theta >= T[kLetzter]) return table[kLetzter];
    // Stops at the first support above θ; a θ equal to a support starts the next interval. For 250
    // °C i ends at 3, and Brand_Tabelle_Beton_Silikat gives 0.90, midway between 0.95 and 0.85.
    int i = 1;
    while (i < kLetzter && !(theta < T[i])) ++i;
    double y = 0.0;
    if (!Interpolate_Linear_Checked(T[i - 1], table[i - 1], T[i], table[i], theta, &y)) return 0.0;
    return y;
}

double Get_Temperatur_Zur_Abminderung(const double* table, double k)
{
    // A k equal to the first value goes on to the loop, which passes any plateau. With
    // Brand_Tabelle_Beton_Silikat, k = 1.0 gives 100 °C, the end of the plateau, and not 20 °C.
    if (k > table[0]) return T[0];
    for (int i = 1; i <= kLetzter; ++i) {
        // The strict comparison means table[i - 1] >= k > table[i], so the two factors differ and
        // the interpolation has a real interval. This relies on a table that does not rise.
        if (k > table[i]) {
            double theta = 0.0;
            // Factor and temperature swap their roles here: k = 0.5 lies between 0.60 and 0.45 in
            // Brand_Tabelle_Beton_Silikat and gives about 567 °C.
            if (!Interpolate_Linear_Checked(table[i - 1], T[i - 1], table[i], T[i], k, &theta))
                return 0.0;
            return theta;
        }
    }
    return T[kLetzter];
}

double Get_Betonabminderung(int aggregate, int strengthClass, int concreteModel, double theta)
{
    if (concreteModel <= 0) {
        if (strengthClass <= 0)
            return Interpolate_Temperaturtabelle(
                aggregate == 1 ? Brand_Tabelle_Beton_Kalk : Brand_Tabelle_Beton_Silikat, theta);
        if (strengthClass <= 3)
            return Interpolate_Temperaturtabelle(Brand_Tabelle_Hochfest[strengthClass - 1], theta);
        // A strength class above 3 has no row, and the factor 0 leaves the concrete without
        // strength.
        return 0.0;
    }
    // The curve reads neither aggregate nor strength class. Both sloping pieces give 0.8 at 400
    // °C, and the second ends at 0 at 900 °C.
    if (concreteModel == 2) {
        if (theta <= 100) return 1.0;
        if (theta <= 400) return (1600 - theta) / 1500;
        if (theta <= 900) return (900 - theta) / 625;
        return 0.0;
    }
    // The strength class is not read here, and an aggregate other than 1 takes the siliceous row.
    return Interpolate_Temperaturtabelle(
        aggregate == 1 ? Brand_Tabelle_Beton_Kalk_Alt : Brand_Tabelle_Beton_Silikat_Alt, theta);
}

void Calc_Beton_Abminderung(double theta, int aggregate, int strengthClass, int concreteModel,
                            double* fc, double* fct, double* eps_c1, double* eps_cu1,
                            double* eps_th)
{
    if (fc) *fc = Get_Betonabminderung(aggregate, strengthClass, concreteModel, theta);
    if (fct) {
        // Falls in a straight line from 1 at 100 °C to 0 at 600 °C, for example 0.5 at 350 °C; the
        // clamp keeps higher temperatures from giving a negative strength.
        const double k = 1.0 - (theta - 100) / 500;
        *fct = theta <= 100 ? 1.0 : (k > 0.0 ? k : 0.0);
    }
    if (eps_c1) {
        if (concreteModel <= 0)
            *eps_c1 = Interpolate_Temperaturtabelle(Brand_Tabelle_Eps_c1, theta) * 1000;
        else if (theta < 20)
            *eps_c1 = 2.5;
        else if (theta < 1200)
            *eps_c1 = Interpolate_Temperaturtabelle(Brand_Tabelle_Eps_c1_Alt, theta) * 1000;
        else
            *eps_c1 = 0.0;
    }
    if (eps_cu1) *eps_cu1 = Interpolate_Temperaturtabelle(Brand_Tabelle_Eps_cu1, theta) * 1000;
    if (eps_th) *eps_th = Calc_Temperaturdehnung_Beton(theta, aggregate) * 1000;
}

void Calc_Stahl_Abminderung(double theta, int coldWorked, int steelKind, int model, int classX,
                            double* fy, double* fp, double* Es, double* eps_th)
{
    if (model == 0) {
        if (fy) {
            // For fy the X table needs both classX and steelKind at or below 0. Otherwise
            // coldWorked decides.
            const double* t = steelKind <= 0 && classX ? Brand_Tabelle_Fsy_X
                              : coldWorked             ? Brand_Tabelle_Fsy_Kalt
                                                       : Brand_Tabelle_Fsy_Warm;
            *fy = Interpolate_Temperaturtabelle(t, theta);
        }
        if (fp) {
            // For fp classX alone is enough and goes before coldWorked.
            const double* t = classX       ? Brand_Tabelle_Fsp_X
                              : coldWorked ? Brand_Tabelle_Fsp_Kalt
                                           : Brand_Tabelle_Fsp_Warm;
            *fp = Interpolate_Temperaturtabelle(t, theta);
        }
    } else if (fy && fp) {
        *fy = *fp = Stahl_Kurve(theta, steelKind);
    }
    // The modulus comes from the tables even when model selects the curves for the strengths.
    if (Es) {
        const double* t = classX       ? Brand_Tabelle_Es_X
                          : coldWorked ? Brand_Tabelle_Es_Kalt
                                       : Brand_Tabelle_Es_Warm;
        *Es = Interpolate_Temperaturtabelle(t, theta);
    }
    if (eps_th) {
        // The parabola starts at 0 at 20 °C and reaches about 11.01 per mille at 750 °C. The
        // plateau of 11 then holds until the straight line takes over with the same value at 860
        // °C.
        if (theta <= 20)
            *eps_th = 0.0;
        else if (theta <= 750)
            *eps_th = (-2.416e-4 + 1.2e-5 * theta + 0.4e-8 * theta * theta) * 1000;
        else if (theta <= 860)
            *eps_th = 11.0;
        else
            *eps_th = (2e-5 * theta - 6.2e-3) * 1000;
    }
}

double Calc_Temperaturdehnung_Beton(double theta, int aggregate)
{
    if (theta < 20) return 0.0;
    switch (aggregate) {
    case 0:
        // The cubic reaches about 0.01401 at 700 °C, so the change to the constant is nearly
        // smooth.
        return theta < 700 ? -1.8e-4 + 9e-6 * theta + 2.3e-11 * theta * theta * theta : 0.014;
    case 1:
        return theta < 805 ? -1.2e-4 + 6e-6 * theta + 1.4e-11 * theta * theta * theta : 0.012;
    case 2:
        return 8e-6 * (theta - 20);
    default:
        return 0.0;
    }
}
