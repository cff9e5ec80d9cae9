// Own fibre integration of a 30 x 50 cm rectangle (y -0.15..0.15, z 0..0.5 m, 60 x 100 fibres)
// with four bars, for the tests of the biaxial calculation: the forces of a strain plane, the
// ultimate plane of a direction at N = 0 and the load factor of a pair of moments. Laws:
// parabola of degree n to eps_c2, plateau fcd to eps_cu; steel elastic to eps_y, then linear to
// ft at the limit eps_su. Strains per mille, stresses kN/m², forces kN and kNm.
#ifndef FASERN21_H
#define FASERN21_H

#include <algorithm>
#include <cmath>

struct Gesetze21 {
    double fcd, eps_c2, eps_cu, n;
    double fy, eps_y, ft, eps_su;

    double Beton(double e) const
    {
        if (e >= 0.0) return 0.0;
        if (e > eps_c2) return -fcd * (1.0 - std::pow(1.0 - e / eps_c2, n));
        return -fcd;
    }
    double Stahl(double e) const
    {
        const double a = std::fabs(e);
        const double s = a <= eps_y ? fy / eps_y * a : fy + (ft - fy) * (a - eps_y) / (eps_su - eps_y);
        return e < 0.0 ? -s : s;
    }
};

struct Fasern21 {
    Gesetze21 g;
    double bars[4][3];  // y, z, area m²

    void Kraefte(double t, double e0, double k, double* R) const
    {
        R[0] = R[1] = R[2] = 0.0;
        const int ny = 60, nz = 100;
        const double dy = 0.3 / ny, dz = 0.5 / nz;
        for (int i = 0; i < ny; ++i)
            for (int j = 0; j < nz; ++j) {
                const double y = -0.15 + (i + 0.5) * dy, z = (j + 0.5) * dz;
                const double s = g.Beton(e0 + k * (y * std::cos(t) + z * std::sin(t))) * dy * dz;
                R[0] += s, R[1] += s * z, R[2] -= s * y;
            }
        for (const auto& b : bars) {
            const double s = g.Stahl(e0 + k * (b[0] * std::cos(t) + b[1] * std::sin(t))) * b[2];
            R[0] += s, R[1] += s * b[1], R[2] -= s * b[0];
        }
    }
    // The ultimate plane of direction t with N = 0 (concrete edge at eps_cu or steel at eps_su).
    void Bruch(double t, double* R) const
    {
        double uc = 1e9, us = -1e9;
        for (double y : {-0.15, 0.15})
            for (double z : {0.0, 0.5}) uc = std::min(uc, y * std::cos(t) + z * std::sin(t));
        for (const auto& b : bars) us = std::max(us, b[0] * std::cos(t) + b[1] * std::sin(t));
        double lo = -1.0, hi = 1.0;
        for (int it = 0; it < 50; ++it) {
            const double m = 0.5 * (lo + hi);
            const double ec = m <= 0.0 ? g.eps_cu : g.eps_cu * (1.0 - m);
            const double es = m <= 0.0 ? g.eps_su * (1.0 + m) : g.eps_su;
            const double k = (es - ec) / (us - uc);
            Kraefte(t, ec - k * uc, k, R);
            (R[0] < 0.0 ? lo : hi) = m;
        }
    }
    // Load factor of the moments (My, Mz) at N = 0: the ultimate moment along them over theirs;
    // -1 when no direction is found.
    double Lastfaktor(double My, double Mz) const
    {
        double R[3];
        auto f = [&](double t) {
            Bruch(t, R);
            return R[1] * Mz - R[2] * My;
        };
        double t0 = 0.0, f0 = f(t0);
        for (int i = 1; i <= 72; ++i) {
            double t1 = i * 2.0 * M_PI / 72;
            const double f1 = f(t1);
            const bool gleich = R[1] * My + R[2] * Mz > 0.0;
            if (gleich && (f0 <= 0.0) != (f1 <= 0.0)) {
                double a = t0;
                const bool fa = f0 <= 0.0;
                for (int it = 0; it < 40; ++it) {
                    const double tm = 0.5 * (a + t1);
                    ((f(tm) <= 0.0) == fa ? a : t1) = tm;
                }
                Bruch(0.5 * (a + t1), R);
                return std::hypot(R[1], R[2]) / std::hypot(My, Mz);
            }
            t0 = t1, f0 = f1;
        }
        return -1.0;
    }
};

#endif
