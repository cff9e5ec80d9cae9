// Allocation helpers over the tracked heap. They never hand back a failed
// allocation: when memory runs out they show "Speicher nicht aussreichend!"
// and end the process with exit code 0.
#ifndef TOOL_ALLOC_H
#define TOOL_ALLOC_H

#include <cstddef>

// Shows the out-of-memory message and ends the process (exit code 0).
[[noreturn]] void Exit_Out_Of_Memory(void);

// The pointer itself; a null pointer ends the process through Exit_Out_Of_Memory.
void* Check_Allocated(void* ptr);
template <typename T>
inline T* Check_Allocated(T* ptr)
{
    return static_cast<T*>(Check_Allocated(static_cast<void*>(ptr)));
}

// Extra bytes added to every Tool_Realloc request (negative becomes 0).
void Set_Tool_Alloc_Extra(int bytes);

// size + extra bytes through the tracked heap; null (and nothing allocated)
// when that sum is 0. A null ptr counts as a new block.
void* Tool_Realloc(void* ptr, size_t size);

// One block: `rows` row pointers followed by rows x cols reals, each row
// pointer set to its row. Null when rows or cols is not positive.
double** Alloc_Double_Matrix(double** ptr, int rows, int cols);

// Reallocates *array to n reals, copies n values into it and stores the new
// pointer. n < 1 releases the array and stores null.
void Copy_Double_Array(int n, double** array, const double* values);

// Releases *ptr through the tracked heap when it is not null and sets it to null.
void Free_And_Null(void** ptr);
template <typename T>
inline void Free_And_Null(T** ptr)
{
    if (ptr == nullptr) return;
    void* p = const_cast<void*>(static_cast<const void*>(*ptr));
    Free_And_Null(&p);
    *ptr = nullptr;
}

// Count of blocks handed out by these helpers and not yet released.
void Reset_Tool_Block_Count(void);
int Get_Tool_Block_Count(void);

#endif
