// Transient temperature field of a 30 × 60 cm rectangle heated on three sides for a 90-minute
// standard fire, on three grids: time per field (median of the runs), grid points, the last time
// step, heap allocations per field and the temperature at the middle point.
//   build/bench/heat_bench [runs]     (default 5)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "stbnch/proofs/heat.h"

#include "bench/allokationen.h"
#include "platform/msvcrt/msvcrt.h"

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // Allocations count the field's five blocks and what the progress window draws through the
    // platform layer; the time loop itself allocates nothing.
    std::printf("| grid      | points | last step min | ms per field | allocations | core degC |\n");
    std::printf("|-----------|--------|---------------|--------------|-------------|-----------|\n");
    const int grids[3][2] = {{6, 12}, {12, 24}, {24, 48}};
    for (const auto& g : grids) {
        TemperaturfeldRecord r{};
        Init_Temperaturfeld_Record(&r);
        r.kind = TF_RECHTECK;
        r.width = 30;
        r.height = 60;
        r.nx = g[0];
        r.ny = g[1];
        r.exposure = BRAND_SEITE_LINKS | BRAND_SEITE_RECHTS | BRAND_SEITE_UNTEN;
        r.duration = 90;
        std::vector<double> ms;
        long allok = 0;
        for (int i = 0; i < runs; ++i) {
            const long a0 = Allokationen;
            const auto s = std::chrono::steady_clock::now();
            if (Calc_Temperaturfeld(&r) != 1) {
                std::printf("field of %d x %d failed\n", g[0], g[1]);
                return 1;
            }
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s)
                             .count());
            allok = Allokationen - a0;
        }
        std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
        const int mitte = (r.pointCount / 2);
        crt_printf("| %3d x %-3d | %6d | %13.4f | %12.2f | %11ld | %9.1f |\n", g[0], g[1],
                   r.pointCount, r.timeStep, ms[runs / 2], allok, r.points[mitte].temperature);
        Init_Temperaturfeld_Record(&r);
    }
    return 0;
}
