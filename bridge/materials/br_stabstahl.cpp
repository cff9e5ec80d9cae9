// Reinforcing-bar arithmetic: the standard bar diameters, areas of bars and bundles, and bar
// counts and spacings for an area, a width, a length or a circle.
#include "bridge/materials/br_stabstahl.h"

#include <climits>
#include <cmath>

#include "itools/tool_strings.h"

const double Stabstahl_Durchmesser[STABSTAHL_DURCHMESSER] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                             0.016, 0.020, 0.025, 0.028, 0.032};

namespace {

const double kPi = 3.141592653589793;
const double kPi4 = 0.7853981633974483;

// Integer part toward zero, held within the int range (0 for NaN).
int Ganzzahl(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

double Stab_Flaeche(double d) { return kPi4 * d * d; }

// k times the area of n bars of index i, the area rounded to 6 decimals.
double Lagen_Flaeche(double n, int i, int k)
{
    return k * Round_Decimals(n * Stab_Flaeche(Stabstahl_Durchmesser[i]), 6);
}

bool Null(double a) { return a > -1e-8 && a < 1e-8; }

}  // namespace

double Round_Down_Bar_Diameter(double d)
{
    for (int i = STABSTAHL_DURCHMESSER - 1; i >= 0; --i)
        if (Stabstahl_Durchmesser[i] < d) return Stabstahl_Durchmesser[i];
    return -1.0;
}

double Calc_Bar_Axis_Distance(double a, double b, int count, double d)
{
    return count == 0 || count == 1 ? a + b + d / 2.0 : a + b + d;
}

int Calc_Bar_Count(double area, double d) { return Ganzzahl(std::ceil(area / Stab_Flaeche(d))); }

int Calc_Bundle_Count(double area, double d, int n)
{
    return Ganzzahl(std::ceil(area / (std::abs(n) * Stab_Flaeche(d))));
}

double Calc_Bar_Spacing_Rounded(double area_per_length, double d)
{
    if (Null(area_per_length)) return 0.0;
    const double s = Stab_Flaeche(d) / area_per_length * 100.0;
    const double ganz = std::floor(s);
    return (s - ganz > 0.4999 ? ganz + 0.5 : ganz) / 100.0;
}

int Find_Bar_Diameter(double area, int n, int k)
{
    for (int i = 0; i < STABSTAHL_DURCHMESSER; ++i)
        if (Lagen_Flaeche(n, i, k) >= area) return i;
    return -1;
}

int Find_Bar_Count_And_Diameter(double area, int n, int first, int last, int k, int* count,
                                int* index)
{
    if (first > last || first < 0 || last >= STABSTAHL_DURCHMESSER || k <= 0) return -1;
    // The largest bars of the range at the largest count bound the search.
    if (!std::isfinite(area) || Lagen_Flaeche(INT_MAX, last, k) < area) return -1;
    for (;; ++n) {
        for (int i = first; i <= last; ++i) {
            if (Lagen_Flaeche(n, i, k) >= area) {
                if (count) *count = n;
                if (index) *index = i;
                return n;
            }
        }
    }
}

double Calc_Bar_Area(double n, double d) { return Round_Decimals(n * Stab_Flaeche(d), 6); }

double Calc_Bundle_Area(int n, int m, double d)
{
    const double e = std::sqrt(static_cast<double>(m)) * d;
    const double a = n * kPi4 * e * e;
    return a > 0.0 ? a : 0.0;
}

double Calc_Bar_Spacing(double area_per_length, double d)
{
    if (Null(area_per_length)) return 0.0;
    return Round_Decimals(Stab_Flaeche(d) / area_per_length, 6);
}

int Calc_Bar_Count_Over_Length(double length, double spacing)
{
    const int n = Ganzzahl(length / spacing + 1.0);
    return n < 2 ? 2 : n;
}

int Calc_Bar_Count_In_Width(double width, double cover, double spacing, double d)
{
    const double frei = width - 2.0 * cover - d;
    if (d + spacing > frei) return 0;
    return Ganzzahl(frei / (d + spacing));
}

double Calc_Bar_Spacing_On_Circle(int n, double r)
{
    return n <= 0 ? 1e100 : 2.0 * r * std::sin(kPi / n);
}

double Calc_Bar_Spacing_Over_Length(int n, double length)
{
    return n <= 1 ? 1e100 : length / (n - 1);
}

int Calc_Bar_Count_On_Circle(double spacing, double r)
{
    return Ganzzahl(kPi / std::asin(spacing / (2.0 * r)));
}
