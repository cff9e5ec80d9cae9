// Tracked heap: every block carries a trailer behind the caller's bytes and all
// live blocks hang in one chain. A release checks its block's trailer and guards;
// the whole chain is walked at every operation while it is short, for a longer
// chain at a rate that keeps the cost per operation bounded, and once more when
// the process ends. An explicit check walks a short chain whole; in a longer one
// it checks the blocks made since the previous explicit check and the next slice
// of a round through the chain, so its cost does not grow with the chain and
// every block is checked within a bounded number of explicit checks.
// Damage is reported on the report stream (standard output unless set) with the
// caller's file, line and function; a damaged block also with the file, line and
// function of its allocation (the callers' texts are literals, kept by pointer).
// No operation stops the process.
#ifndef JUV_HEAP_H
#define JUV_HEAP_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Trailer of a block. It lies directly behind the user bytes (and the front
// guard), so it is never assumed aligned: it is copied in and out with memcpy.
struct JUVHeapBlock {
    int32_t key;    // JUV_HEAP_KEY while intact
    int32_t id;     // serial number of the allocation, 1 for the first
    int32_t group;  // group in force at (re)allocation
    int32_t state;  // JUV_HEAP_REPORTED once reported as damaged
    int32_t size;   // number of user bytes
    void* begin;          // first user byte
    JUVHeapBlock* older;  // next older trailer (null for the oldest)
    JUVHeapBlock* newer;  // next newer trailer (null for the newest)
};
static_assert(sizeof(JUVHeapBlock) == 48, "trailer: five 32-bit words, padding, three pointers");

enum {
    JUV_HEAP_KEY = 0x0EDCBA98,
    JUV_HEAP_REPORTED = 0x10000,
    JUV_HEAP_PLAIN = 0x10000000,  // mode bit: plain run-time calls, no tracking
    JUV_HEAP_NOCHECK = 0x3        // mode bits: any of them switches the chain check off
};

// Error bits of the chain check and the reports.
enum {
    JUV_HEAP_ERR_CHAIN = 0x01,
    JUV_HEAP_ERR_BLOCK = 0x02,
    JUV_HEAP_ERR_NOT_FOUND = 0x04,
    JUV_HEAP_ERR_FRONT_GUARD = 0x08,
    JUV_HEAP_ERR_BACK_GUARD = 0x10,
    JUV_HEAP_ERR_ALLOC = 0x20,
    JUV_HEAP_ERR_HEAP = 0x40
};

void* JUVMalloc(const char* file, int line, const char* func, size_t size);
void* JUVCalloc(const char* file, int line, const char* func, size_t count, size_t size);
void* JUVRealloc(const char* file, int line, const char* func, void* ptr, size_t size);
char* JUVStrdup(const char* file, int line, const char* func, const char* text);
void JUVFree(const char* file, int line, const char* func, void* ptr);

// Error bits of the explicit check (0 when intact), reported when non-zero.
int JUVCheckAlloc(const char* file, int line, const char* func);
// Block count and byte total, then a check.
void JUVAllocDumpState(const char* file, int line, const char* func);
// The blocks of one group (negative: all), newest first.
void _JUVAllocDumpGroup(const char* file, int line, const char* func, int group);
// The block of one pointer.
void _JUVAllocDumpBlock(const char* file, int line, const char* func, const char* label,
                        const void* ptr);

// As JUVFree / JUVRealloc, reporting under `op` and ignoring the plain mode.
void Free_Heap_Block_Named(const char* op, const char* file, int line, const char* func,
                           void* ptr);
void* Realloc_Heap_Block_Named(const char* op, const char* file, int line, const char* func,
                               void* ptr, size_t size);

// Each returns the previous setting.
int32_t Set_Heap_Mode(int32_t mode);
int32_t Set_Heap_Group(int32_t group);
// Guard sizes: only the first call takes effect, and only before the first
// tracked allocation (blocks already made carry no guards).
void Set_Heap_Guards(int pad, int words_before, int words_after, int words_after_per_byte);
// Report stream (null silences all reports); returns the previous one.
FILE* Set_Heap_Dump_Stream(FILE* stream);

// Call-site forms: the caller's file and line, the function name "null".
#define JUV_MALLOC(n) JUVMalloc(__FILE__, __LINE__, "null", (n))
#define JUV_CALLOC(n, s) JUVCalloc(__FILE__, __LINE__, "null", (n), (s))
#define JUV_REALLOC(p, n) JUVRealloc(__FILE__, __LINE__, "null", (p), (n))
#define JUV_STRDUP(t) JUVStrdup(__FILE__, __LINE__, "null", (t))
#define JUV_FREE(p) JUVFree(__FILE__, __LINE__, "null", (p))
#define JUV_CHECK_ALLOC() JUVCheckAlloc(__FILE__, __LINE__, "null")

#endif
