// Forces of the bar directions of a reinforcement net (not built yet).
#include "netzkraefte.h"

#include <initializer_list>

#include "juv_notbuilt.h"

void Transform_Netz_Kraefte(double, double, double, double, double, double* f1, double* f2,
                            double* g1, double* g2, double* nc, double* nc2, int)
{
    JUV_NOT_YET_BUILT();
    // A null pointer is skipped, so a caller may leave out results it does not need; the others
    // are set to zero.
    for (double* p : {f1, f2, g1, g2, nc, nc2})
        if (p) *p = 0.0;
}

// Same zero results and null handling as Transform_Netz_Kraefte.
void Transform_Netz_Kraefte_Min(double, double, double, double, double, double* f1, double* f2,
                                double* g1, double* g2, double* nc, double* nc2, int)
{
    JUV_NOT_YET_BUILT();
    for (double* p : {f1, f2, g1, g2, nc, nc2})
        if (p) *p = 0.0;
}

void Transform_Netz_Kraefte_2Lagen(double, double, double, double, double, double, double,
                                   double, double* out)
{
    JUV_NOT_YET_BUILT();
    // The whole block is cleared, so a non-null out needs room for sixteen values.
    if (out)
        for (int k = 0; k < 16; ++k) out[k] = 0.0;
}
