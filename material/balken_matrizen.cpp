// Beam-element matrices, Hermite interpolation and key-sorted pairs.
#include "material/balken_matrizen.h"

#include <algorithm>

namespace {

const int N12 = 12;

void Null(double* a, int n) { std::fill(a, a + n, 0.0); }

// Assigns, does not add, so each matrix has to be cleared first and each pair of places set once.
// On the diagonal both writes hit the same cell.
void Symm(double* m, int r, int c, double v)
{
    m[r * N12 + c] = v;
    m[c * N12 + r] = v;
}

double Mittel(const double* props, int k) { return 0.5 * (props[k] + props[k + 6]); }

// Compares keys only. Pairs with equal keys count as equivalent whatever their value, and the
// stable order rests on that.
bool Kleiner(const SchluesselPaar& a, const SchluesselPaar& b) { return a.key < b.key; }

// Stable merge of [lo, mid) and [mid, hi) by rotations, without a buffer.
void Mische(SchluesselPaar* a, int lo, int mid, int hi)
{
    if (lo >= mid || mid >= hi) return;
    // Neither side is empty, so each holds one pair. They are swapped only if the right key is
    // strictly smaller, which keeps equal keys in order.
    if (hi - lo == 2) {
        if (Kleiner(a[mid], a[lo])) std::swap(a[lo], a[mid]);
        return;
    }
    int cut1, cut2;
    // The longer side is halved and the matching cut in the other side is found by binary search.
    // lower_bound leaves right-hand pairs equal to a[cut1] behind it; upper_bound leaves left-hand
    // pairs equal to a[cut2] before it. Exchanging the two searches would break stability.
    if (mid - lo > hi - mid) {
        cut1 = lo + (mid - lo) / 2;
        cut2 = static_cast<int>(std::lower_bound(a + mid, a + hi, a[cut1], Kleiner) - a);
    } else {
        cut2 = mid + (hi - mid) / 2;
        cut1 = static_cast<int>(std::upper_bound(a + lo, a + mid, a[cut2], Kleiner) - a);
    }
    // Swaps the blocks [cut1, mid) and [mid, cut2). For keys 1 4 6 | 2 5, cut1 is 1 and cut2 is 4,
    // which gives 1 2 4 6 5 with neu = 2. What remains is merging 1 | 2 and 4 6 | 5.
    std::rotate(a + cut1, a + mid, a + cut2);
    const int neu = cut1 + (cut2 - mid);
    Mische(a, lo, cut1, neu);
    Mische(a, neu, cut2, hi);
}

void Sortiere(SchluesselPaar* a, int lo, int hi)
{
    // Short ranges use insertion sort, which stops at an equal key and so is stable as well.
    if (hi - lo <= 16) {
        for (int i = lo + 1; i < hi; ++i)
            for (int j = i; j > lo && Kleiner(a[j], a[j - 1]); --j) std::swap(a[j], a[j - 1]);
        return;
    }
    const int mid = lo + (hi - lo) / 2;
    Sortiere(a, lo, mid);
    Sortiere(a, mid, hi);
    Mische(a, lo, mid, hi);
}

}  // namespace

void Calc_Balken_Massenmatrix(const void*, const double* props, const double* L, double* m)
{
    Null(m, N12 * N12);
    const double l = *L;
    // Axial and torsional: M/3 on the diagonal, M/6 coupling.
    for (int k : {0, 3}) {
        const double M = Mittel(props, k) * l;
        // A mass of zero or less leaves the rows of this direction at zero.
        if (M <= 0.0) continue;
        // For M = 6 the diagonal gets 2 and the coupling 1; the four entries add up to M.
        Symm(m, k, k, M * 0.33333333333333);
        Symm(m, k + 6, k + 6, M * 0.33333333333333);
        Symm(m, k, k + 6, M * 0.16666666666667);
    }
    // Bending: v with θz (sign +1), w with θy (sign -1).
    struct Ebene {
        int t, r;  // translation and rotation at node i
        // The sign enters only the terms that couple translation and rotation, because the
        // rotation has the opposite sense in the second plane. Pure translation and pure rotation
        // terms are the same in both planes.
        double s;
    } const ebenen[] = {{1, 5, 1.0}, {2, 4, -1.0}};
    for (const Ebene& e : ebenen) {
        const double M = Mittel(props, e.t) * l;
        if (M <= 0.0) continue;
        const int t = e.t, r = e.r, tj = e.t + 6, rj = e.r + 6;
        // The four translation entries, 2 · (0.3714 + 0.1286), again add up to M, so a rigid shift
        // moves the whole mass.
        Symm(m, t, t, M * 0.37142857142857);
        Symm(m, tj, tj, M * 0.37142857142857);
        Symm(m, t, tj, M * 0.12857142857143);
        Symm(m, t, r, e.s * M * l * 0.05238095238095);
        Symm(m, tj, rj, -e.s * M * l * 0.05238095238095);
        Symm(m, t, rj, -e.s * M * l * 0.03095238095238);
        Symm(m, r, tj, e.s * M * l * 0.03095238095238);
        Symm(m, r, r, M * l * l * 0.00952380952381);
        Symm(m, rj, rj, M * l * l * 0.00952380952381);
        Symm(m, r, rj, -M * l * l * 0.00714285714286);
    }
}

void Calc_Balken_Lastvektor(const void*, const double* e, const void*, const double* props,
                            const double* L, double* v)
{
    Null(v, N12);
    const double l = *L;
    // M already contains the length once. With l = 2 and both ends at 3 it is 6.
    const double M = l * Mittel(props, 2);
    if (M <= 0.0) return;
    const double D = -l * l * M;
    // Only places 8 and 10, w and θy of node j, are filled. Continuing with M = 6, l = 2, e[0] =
    // e[6] = 1 and e[3] = e[9] = 0 gives v[8] = 12 and v[10] = -12.
    v[8] = l * M * (0.5 * e[0] + 0.5 * e[6]) + D * (0.08333333333333 * e[3] - 0.08333333333333 * e[9]);
    v[10] = -l * (l * M * (0.35 * e[0] + 0.15 * e[6]) + D * (0.05 * e[3] - 0.03333333333333 * e[9]));
}

void Calc_Balken_Geometriematrix(const void*, const double* N, const double* L, double* m)
{
    Null(m, N12 * N12);
    // Written as a negation so that a NaN length is caught too, and the division below cannot meet
    // zero.
    if (!(*L > 0.0)) return;
    const double c = *N / *L;
    if (c == 0.0) return;
    for (int k : {1, 2}) {
        // Only v and w of both nodes take part. N = 10 and L = 2 give 5 on the diagonal and -5 in
        // the coupling, so equal displacement of both nodes causes no force.
        m[k * N12 + k] = c;
        m[(k + 6) * N12 + k + 6] = c;
        Symm(m, k, k + 6, -c);
    }
}

void Calc_Hermite_Interpolation(const double* xi, const double* h, double* out)
{
    const double x = *xi, x2 = x * x, x3 = x2 * x;
    // At xi = 0 this yields h[0] and at xi = 1 h[2]. In the middle the factors are 0.5, 0.125, 0.5
    // and -0.125.
    out[0] = (2 * x3 - 3 * x2 + 1) * h[0] + (x3 - 2 * x2 + x) * h[1] + (3 * x2 - 2 * x3) * h[2] +
             (x3 - x2) * h[3];
    // Derivative of the line above with respect to xi, so the slopes h[1] and h[3] must refer to
    // xi and not to the length.
    out[1] = (6 * x2 - 6 * x) * h[0] + (3 * x2 - 4 * x + 1) * h[1] + (6 * x - 6 * x2) * h[2] +
             (3 * x2 - 2 * x) * h[3];
}

void Sort_Schluessel_Paare(SchluesselPaar* pairs, const int* count)
{
    if (!pairs || !count || *count < 2) return;
    Sortiere(pairs, 0, *count);
}

void Find_Schluessel_Bereich(const int32_t* key, const SchluesselPaar* pairs, const int* count,
                             int* first, int* number)
{
    *first = 0;
    *number = 0;
    // The outputs are already zero here, so an early return means an empty range. The other
    // pointers must be valid.
    if (!pairs || *count < 1) return;
    // The value 0 has no influence, as only keys are compared.
    const SchluesselPaar k{*key, 0};
    // Requires pairs in the order made by Sort_Schluessel_Paare. For keys 2 5 5 9 and key 5, lo is
    // at index 1 and hi at 3, so first is 1 and number 2.
    const SchluesselPaar* lo = std::lower_bound(pairs, pairs + *count, k, Kleiner);
    const SchluesselPaar* hi = std::upper_bound(lo, pairs + *count, k, Kleiner);
    if (lo == hi) return;
    *first = static_cast<int>(lo - pairs);
    *number = static_cast<int>(hi - lo);
}
