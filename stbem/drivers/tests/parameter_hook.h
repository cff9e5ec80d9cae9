// The proof-parameter record of the tests' result point: words and floats that the tests fill,
// handed out by the parameter hook of the extraction hooks.
#ifndef STBEM_TEST_PARAMETER_HOOK_H
#define STBEM_TEST_PARAMETER_HOOK_H

#include <algorithm>
#include <cstdint>

#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_parameter.h"

struct TestParameter {
    static int32_t* Ints()
    {
        static int32_t ints[NW_PARAMETER_INTS];
        return ints;
    }
    static float* Reals()
    {
        static float reals[1024];
        return reals;
    }
    // Sets parameter n of the layout in the floats; false when the layout has no place for it.
    static bool Setze(int layout, int n, float v)
    {
        static float probe[1024];
        for (int p = 0; p < 1024; ++p) {
            std::fill(probe, probe + 1024, 0.0f);
            probe[p] = 1.0f;
            if (Get_Param_By_Layout(probe, layout, n) == 1.0f) {
                Reals()[p] = v;
                return true;
            }
        }
        return false;
    }
    static int Hook(int, int32_t** ints, float** reals, NachweisParameterAnhang** tail)
    {
        static NachweisParameterAnhang anhang;
        *ints = Ints();
        *reals = Reals();
        *tail = &anhang;
        return 1;
    }
};

#endif
