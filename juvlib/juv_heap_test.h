// Test hooks of the tracked heap; for tests only.
#ifndef JUV_HEAP_TEST_H
#define JUV_HEAP_TEST_H

#include <cstdint>

#include "juvlib/juv_heap.h"

// The next n run-time allocations of the tracked heap fail.
void JUVHeap_Test_Fail_Next_Allocations(int n);
// Adds delta to the block count (to provoke a count that disagrees with the chain).
void JUVHeap_Test_Shift_Count(int32_t delta);
int32_t JUVHeap_Test_Count(void);
int32_t JUVHeap_Test_Total(void);
int32_t JUVHeap_Test_Reports(void);
// Trailers visited so far by chain walks and pointer searches.
int64_t JUVHeap_Test_Visits(void);
// Copies the trailer of `ptr` into *out and returns its position from the
// newest block (0 = newest), or -1 when it is not in the chain.
int JUVHeap_Test_Block(const void* ptr, JUVHeapBlock* out);

#endif
