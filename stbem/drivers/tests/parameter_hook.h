// The proof-parameter record of the tests' result point: words and floats that the tests fill,
// handed out by the parameter hook of the extraction hooks.
#ifndef STBEM_TEST_PARAMETER_HOOK_H
#define STBEM_TEST_PARAMETER_HOOK_H

#include <cstdint>

#include "appextr_results.h"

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
