// Allocation helpers over the tracked heap that end the process when memory runs out.
#include "itools/tool_alloc.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "juvlib/juv_heap.h"
#include "itools/tool_message.h"

namespace {

int g_block_count = 0;
size_t g_extra = 0;
bool g_exiting = false;

const char kOutOfMemory[] = "Speicher nicht aussreichend!";

}  // namespace

void Exit_Out_Of_Memory(void)
{
    // Showing the message may itself need memory; a second failure on that
    // road must not recurse.
    if (!g_exiting) {
        g_exiting = true;
        bool on_stderr = Message_Reaches_Box();
        Output_Message("%s", kOutOfMemory);
        // The box is mirrored on standard error; every other output (console,
        // collection, screen, nowhere) is not, so say it there as well.
        if (!on_stderr) {
            fputs(kOutOfMemory, stderr);
            fputc('\n', stderr);
        }
    } else {
        fputs(kOutOfMemory, stderr);
        fputc('\n', stderr);
    }
    fflush(stdout);
    fflush(stderr);
    exit(0);
}

void* Check_Allocated(void* ptr)
{
    if (ptr == nullptr) Exit_Out_Of_Memory();
    return ptr;
}

void Set_Tool_Alloc_Extra(int bytes)
{
    g_extra = bytes < 0 ? 0 : static_cast<size_t>(bytes);
}

void* Tool_Realloc(void* ptr, size_t size)
{
    if (size > SIZE_MAX - g_extra) Exit_Out_Of_Memory();
    size_t total = size + g_extra;
    if (total == 0) return nullptr;
    void* p = JUV_REALLOC(ptr, total);
    Check_Allocated(p);
    if (ptr == nullptr) ++g_block_count;
    return p;
}

double** Alloc_Double_Matrix(double** ptr, int rows, int cols)
{
    if (rows <= 0 || cols <= 0) return nullptr;
    size_t r = static_cast<size_t>(rows), c = static_cast<size_t>(cols);
    if (c > (SIZE_MAX / sizeof(double)) / r) Exit_Out_Of_Memory();
    size_t head = r * sizeof(double*);
    size_t body = r * c * sizeof(double);
    if (body > SIZE_MAX - head) Exit_Out_Of_Memory();
    char* block = static_cast<char*>(Tool_Realloc(ptr, head + body));
    double** rowp = reinterpret_cast<double**>(block);
    double* data = reinterpret_cast<double*>(block + head);
    for (size_t i = 0; i < r; ++i) rowp[i] = data + i * c;
    return rowp;
}

void Copy_Double_Array(int n, double** array, const double* values)
{
    if (array == nullptr) return;
    if (n < 1) {
        Free_And_Null(array);
        return;
    }
    double* p = static_cast<double*>(Tool_Realloc(*array, static_cast<size_t>(n) * sizeof(double)));
    if (values != nullptr) memmove(p, values, static_cast<size_t>(n) * sizeof(double));
    *array = p;
}

void Free_And_Null(void** ptr)
{
    if (ptr == nullptr || *ptr == nullptr) return;
    JUV_FREE(*ptr);
    *ptr = nullptr;
    --g_block_count;
}

void Reset_Tool_Block_Count(void)
{
    g_block_count = 0;
}

int Get_Tool_Block_Count(void)
{
    return g_block_count;
}
