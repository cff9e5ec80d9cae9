// The swap form of a provenance grid as the tests compare it.
#ifndef DZ_EXTRINFO_FORM_TEST_H
#define DZ_EXTRINFO_FORM_TEST_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dozuriro/model/extrinfo.h"
#include "platform/msvcrt/zw_test_files.h"

// The swap form of a grid without the owner word of its cells (the grid's address), so that the
// forms of two grids compare.
inline std::string Swap_Form_Without_Owner(const ExtrInfoGrid* g)
{
    File fp(std::tmpfile());
    EXPECT_EQ(1, Write_ExtrInfo(fp.get(), g));
    std::string form = All_Of(fp.get());
    const size_t cells = static_cast<size_t>(g->rows) * g->cellsPerRow + 1;
    for (size_t c = 0; c < cells; ++c)
        for (size_t k = 0; k < 4; ++k)
            form.at(4 + 16 * c + 12 + k) = 0;
    return form;
}

#endif
