// Work blocks: large working arrays for numeric code, addressed as an element
// offset from a base array the caller holds. Ten slots; an optional budget in
// megabytes from the environment variable ZELKMEM.
#ifndef ZELK_WORKMEM_H
#define ZELK_WORKMEM_H

#include <cstddef>
#include <cstdint>

// A block for `count` elements of `size` bytes; *offset receives k such that
// base + k * size is its first element. The slot 0..9, or -1.
int Alloc_Work_Block(const void* base, int size, int count, ptrdiff_t* offset);
// 0, or -1 for a slot that is not in use (or before the first allocation).
int Free_Work_Block(int slot);
void Free_All_Work_Blocks(void);
// The largest element count that Alloc_Work_Block could have now (at least 0),
// or -1 when size <= 0. Nothing it allocates outlives the call.
int Get_Largest_Work_Block(int size);

// As Get_Largest_Work_Block, but no larger than `bytes` (negative: 0): the probe asks for no
// more than that.
int Get_Largest_Work_Block_Upto(int size, int32_t bytes);
// 1 when ZELKMEM sets a budget (read on the first call of any operation), else 0.
int Has_Work_Budget(void);

// Largest element count whose block fits into `bytes` bytes.
int Work_Block_Answer(int32_t bytes, int size);
// The probing search behind Get_Largest_Work_Block: the largest byte count for
// which probe(bytes, user) succeeds, as far as 200,000-byte steps tell, given
// the host's available memory `available` (<= 0 unknown) and the budget
// `budget` (-1 none). The result is at most the budget when one is set.
int32_t Largest_Work_Bytes(int32_t available, int32_t budget, bool (*probe)(int32_t, void*),
                           void* user);

// Tests only: frees every block and forgets the state, so that the next call
// initialises again (and reads ZELKMEM again).
void Reset_Work_Blocks_For_Test(void);

#endif
