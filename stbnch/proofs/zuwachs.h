// Growth of a reinforcement layer shared by the stress and fatigue proofs: the factor by which a
// layer of area a (cm²) grows when its stress or range ratio r exceeds 1, with the increment delta
// (cm²) and the area threshold a_min (cm²) of the section; erste on the first pass.
#ifndef ZUWACHS_H
#define ZUWACHS_H

#include <cmath>

inline double Zuwachs_Faktor(double r, double a, double a_min, bool erste, double delta)
{
    const double f0 = delta / a >= 0.000999999999999889 ? 1.0 + delta / a : 1.001;
    const double w = std::sqrt(r);
    if (f0 > w) return f0;
    if (erste && r > 1.21) return 1.1;
    if (a > a_min && r > 2.25) return 1.5;
    return w;
}

#endif
