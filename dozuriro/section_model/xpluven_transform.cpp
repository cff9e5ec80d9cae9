// Strain vectors and resultants moved between coordinate systems, and sums of resultants.
#include <cmath>

#include "dozuriro/section_model/xpluven.h"

namespace {

// The target system, inverted first when flag bit 1 is set.
PluvenKoordinatensystem Zielsystem(double y0, double z0, double theta, int flags)
{
    const PluvenKoordinatensystem s = {y0, z0, theta};
    PluvenKoordinatensystem t = s;
    Pluven_Copy_Koordinatensystem(&s, &t, flags);
    return t;
}

}  // namespace

// The strain plane is evaluated at the new origin: eps0 = 1, kappa = 0.5, alpha = 0, y0 = 2 gives
// 2. Curvature and lambda do not depend on the system. The new angle is not brought back into a
// fixed range.
int Pluven_Transform_Dehnungsvektor(const PluvenDehnungsvektor* in, double y0, double z0, double theta,
                                    PluvenDehnungsvektor* out, int flags)
{
    if (!in || !out) return 0;
    const PluvenKoordinatensystem s = Zielsystem(y0, z0, theta, flags);
    // Working from a copy lets in and out be the same object.
    const PluvenDehnungsvektor v = *in;
    out->eps0 = v.eps0 + v.kappa * (s.y0 * std::cos(v.alpha) + s.z0 * std::sin(v.alpha));
    out->alpha = v.alpha - s.theta;
    out->kappa = v.kappa;
    out->lambda = v.lambda;
    return 1;
}

// A null system returns 0 and leaves out untouched; in and out are checked by the call below.
int Pluven_Transform_Dehnungsvektor_Record(const PluvenDehnungsvektor* in, const PluvenKoordinatensystem* s,
                                           PluvenDehnungsvektor* out, int flags)
{
    if (!s) return 0;
    return Pluven_Transform_Dehnungsvektor(in, s->y0, s->z0, s->theta, out, flags);
}

int Pluven_Transform_Resultanten(const PluvenResultanten* in, double y0, double z0, double theta,
                                 PluvenResultanten* out, int flags)
{
    if (!in || !out) return 0;
    const PluvenKoordinatensystem s = Zielsystem(y0, z0, theta, flags);
    const PluvenResultanten r = *in;
    // Shift first, turn second. With N = 10, y0 = 1, z0 = 2, the moments My = 50 and Mz = 5 become
    // 30 and 15 about the new origin. N and R4 pass unchanged.
    const double my = r.My - s.z0 * r.N, mz = r.Mz + s.y0 * r.N;
    *out = r;
    out->My = my;
    out->Mz = mz;
    if (s.theta != 0.0) {
        const double c = std::cos(s.theta), sn = std::sin(s.theta);
        out->My = c * my + sn * mz;
        out->Mz = c * mz - sn * my;
    }
    return 1;
}

int Pluven_Transform_Resultanten_Record(const PluvenResultanten* in, const PluvenKoordinatensystem* s,
                                        PluvenResultanten* out, int flags)
{
    if (!s) return 0;
    return Pluven_Transform_Resultanten(in, s->y0, s->z0, s->theta, out, flags);
}

// Inverse of Pluven_Transform_Resultanten when given the same system and flags: the turn is undone
// first, then the shift, since the shift is expressed in the unturned axes.
int Pluven_Back_Transform_Resultanten(const PluvenResultanten* in, double y0, double z0, double theta,
                                      PluvenResultanten* out, int flags)
{
    if (!in || !out) return 0;
    const PluvenKoordinatensystem s = Zielsystem(y0, z0, theta, flags);
    const PluvenResultanten r = *in;
    double my = r.My, mz = r.Mz;
    if (s.theta != 0.0) {
        const double c = std::cos(s.theta), sn = std::sin(s.theta);
        my = c * r.My - sn * r.Mz;
        mz = c * r.Mz + sn * r.My;
    }
    *out = r;
    // Continues the example of the forward direction: 30 + 2 * 10 gives 50 again, and 15 - 1 * 10
    // gives 5.
    out->My = my + s.z0 * r.N;
    out->Mz = mz - s.y0 * r.N;
    return 1;
}

int Pluven_Back_Transform_Resultanten_Record(const PluvenResultanten* in, const PluvenKoordinatensystem* s,
                                             PluvenResultanten* out, int flags)
{
    if (!s) return 0;
    return Pluven_Back_Transform_Resultanten(in, s->y0, s->z0, s->theta, out, flags);
}

// A null summand counts as zero, so two nulls give a zero sum and still return 1. Both operands
// are copied before out is written, so out may be one of them.
int Pluven_Add_Resultanten(const PluvenResultanten* a, const PluvenResultanten* b, PluvenResultanten* out)
{
    if (!out) return 0;
    const PluvenResultanten n = {0.0, 0.0, 0.0, 0.0};
    const PluvenResultanten x = a ? *a : n, y = b ? *b : n;
    *out = PluvenResultanten{x.N + y.N, x.My + y.My, x.Mz + y.Mz, x.R4 + y.R4};
    return 1;
}

int Pluven_Add_Resultantenmatrizen(const PluvenResultantenMatrix* a, const PluvenResultantenMatrix* b,
                                   PluvenResultantenMatrix* out)
{
    if (!out) return 0;
    // The sum is built locally and stored at the end, because out may be a or b and their entries
    // are read throughout the loop.
    PluvenResultantenMatrix s = {};
    Pluven_Add_Resultanten(a ? &a->r : nullptr, b ? &b->r : nullptr, &s.r);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) s.k[i][j] = (a ? a->k[i][j] : 0.0) + (b ? b->k[i][j] : 0.0);
    *out = s;
    return 1;
}
