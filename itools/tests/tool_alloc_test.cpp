// Tests of the allocation helpers: block counts, extra bytes, matrices, array copies and the end of
// the process when memory runs out.
#include <gtest/gtest.h>

#include <cstdint>

#include "itools/tool_alloc.h"
#include "itools/tool_message.h"

namespace {

const char kOutOfMemory[] = "Speicher nicht aussreichend!";

}  // namespace

TEST(ToolAlloc, ReallocCountsNewBlocksOnly)
{
    Set_Tool_Alloc_Extra(0);
    int start = Get_Tool_Block_Count();
    EXPECT_EQ(Tool_Realloc(nullptr, 0), nullptr);
    EXPECT_EQ(Get_Tool_Block_Count(), start);

    char* p = static_cast<char*>(Tool_Realloc(nullptr, 16));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Get_Tool_Block_Count(), start + 1);
    p[15] = 'x';
    p = static_cast<char*>(Tool_Realloc(p, 4000));
    EXPECT_EQ(p[15], 'x');
    p[3999] = 'y';
    EXPECT_EQ(Get_Tool_Block_Count(), start + 1);

    Free_And_Null(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Get_Tool_Block_Count(), start);
    Free_And_Null(&p);  // already null: nothing
    EXPECT_EQ(Get_Tool_Block_Count(), start);

    Reset_Tool_Block_Count();
    EXPECT_EQ(Get_Tool_Block_Count(), 0);
}

TEST(ToolAlloc, ExtraBytesNeverNegative)
{
    Set_Tool_Alloc_Extra(-5);
    EXPECT_EQ(Tool_Realloc(nullptr, 0), nullptr);
    Set_Tool_Alloc_Extra(8);
    char* p = static_cast<char*>(Tool_Realloc(nullptr, 0));
    ASSERT_NE(p, nullptr);  // the extra bytes alone are a block
    p[7] = 1;
    Free_And_Null(&p);
    Set_Tool_Alloc_Extra(0);
}

TEST(ToolAlloc, DoubleMatrixIsOneBlock)
{
    EXPECT_EQ(Alloc_Double_Matrix(nullptr, 0, 4), nullptr);
    EXPECT_EQ(Alloc_Double_Matrix(nullptr, 3, 0), nullptr);
    double** m = Alloc_Double_Matrix(nullptr, 3, 4);
    ASSERT_NE(m, nullptr);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = r * 10 + c;
    EXPECT_EQ(m[1] - m[0], 4);
    EXPECT_EQ(reinterpret_cast<char*>(m[0]), reinterpret_cast<char*>(m) + 3 * sizeof(double*));
    EXPECT_EQ(m[2][3], 23.0);
    m = Alloc_Double_Matrix(m, 5, 2);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) m[r][c] = r;
    EXPECT_EQ(m[4][1], 4.0);
    Free_And_Null(&m);
}

TEST(ToolAlloc, CopyDoubleArray)
{
    const double v[] = {1, 2, 3};
    double* a = nullptr;
    Copy_Double_Array(3, &a, v);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[2], 3.0);
    Copy_Double_Array(1, &a, v + 1);
    EXPECT_EQ(a[0], 2.0);
    int count = Get_Tool_Block_Count();
    Copy_Double_Array(0, &a, v);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(Get_Tool_Block_Count(), count - 1);
}

// The message reaches standard error whatever the output mode.
TEST(ToolAllocDeathTest, OutOfMemoryEndsWithMessage)
{
    EXPECT_EXIT(
        {
            Set_Message_Mode(MESSAGE_MODE_BOX);
            Check_Allocated(nullptr);
        },
        testing::ExitedWithCode(0), kOutOfMemory);
    const int modes[] = {MESSAGE_MODE_CONSOLE, MESSAGE_MODE_COLLECT, MESSAGE_MODE_NOWHERE,
                         MESSAGE_MODE_SCREEN};
    for (int mode : modes)
        EXPECT_EXIT(
            {
                Set_Message_Mode(mode);
                Check_Allocated(nullptr);
            },
            testing::ExitedWithCode(0), kOutOfMemory)
            << "mode " << mode;
    EXPECT_EXIT(
        {
            Switch_Messages_Off();
            Exit_Out_Of_Memory();
        },
        testing::ExitedWithCode(0), kOutOfMemory);
}

// The tracked heap refuses the size; nothing is asked of the run-time allocator.
TEST(ToolAllocDeathTest, FailedReallocEndsTheProcess)
{
    EXPECT_EXIT(
        {
            Set_Message_Mode(MESSAGE_MODE_NOWHERE);
            Tool_Realloc(nullptr, SIZE_MAX / 2);
        },
        testing::ExitedWithCode(0), kOutOfMemory);
}
