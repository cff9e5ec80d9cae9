// Corner stresses of a design section: the normal stresses of the gross concrete section at its
// four corners under N, My and Mz, for the parametric shapes and for a polygon section through its
// nonlinear section model.
#ifndef BEMESSUNG_ECKSPANNUNGEN_H
#define BEMESSUNG_ECKSPANNUNGEN_H

#include <cstdint>

struct NachweisParameterAnhang;
struct PluvenQuerschnitt;

// σ1 bottom +y, σ2 bottom −y, σ3 top −y, σ4 top +y in MN/m² (tension positive) from N (kN), My,
// Mz (kNm), the point's words and parameters (cm) and, for a polygon section, its model (may be
// null). The outputs become 0 first; 1 when computed or all forces are below 0.001, 0 when the
// section cannot be evaluated.
int Calc_Eckspannungen(double N, double My, double Mz, const int32_t* ints,
                       const NachweisParameterAnhang* tail, const float* reals,
                       PluvenQuerschnitt* model, double* s1, double* s2, double* s3, double* s4);

#endif
