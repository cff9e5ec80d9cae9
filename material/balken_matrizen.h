// Beam-element kit of a straight space-frame element with twelve degrees of freedom (node i u,
// v, w, θx, θy, θz, then node j): the consistent mass matrix, a partial load vector, the
// geometric stiffness of the normal force, the cubic Hermite interpolation along the element,
// and sorting and searching of (key, value) pairs by key. Every argument by pointer; no state,
// no allocation. Matrices 12 × 12 row by row.
#ifndef BALKEN_MATRIZEN_H
#define BALKEN_MATRIZEN_H

#include <cstdint>

struct SchluesselPaar {
    int32_t key;
    int32_t value;
};

// props: twelve values, six per node; places 0 … 3 (6 … 9) are the masses per length for u, v,
// w and the rotary mass for θx. Each block uses the mean of its two ends.
void Calc_Balken_Massenmatrix(const void* unused, const double* props, const double* L,
                              double* matrix);
void Calc_Balken_Lastvektor(const void* unused1, const double* e, const void* unused2,
                            const double* props, const double* L, double* vector);
// N tension positive; zero for L ≤ 0.
void Calc_Balken_Geometriematrix(const void* unused, const double* N, const double* L,
                                 double* matrix);
// hermite: value and slope at the start, value and slope at the end; out: value, slope (d/dξ).
void Calc_Hermite_Interpolation(const double* xi, const double* hermite, double* out);
// Ascending by key; pairs of equal keys keep their order.
void Sort_Schluessel_Paare(SchluesselPaar* pairs, const int* count);
// The run of pairs with the key in sorted pairs: its first index and length (0, 0 when none).
void Find_Schluessel_Bereich(const int32_t* key, const SchluesselPaar* pairs, const int* count,
                             int* first, int* number);

#endif
