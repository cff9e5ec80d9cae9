// Heap allocation counter of a benchmark program: malloc, calloc and realloc are wrapped at
// link time (-Wl,--wrap=malloc,--wrap=calloc,--wrap=realloc), operator new here. Included by the
// one source file of a benchmark.
#ifndef BENCH_ALLOKATIONEN_H
#define BENCH_ALLOKATIONEN_H

#include <cstdlib>
#include <new>

namespace {
long Allokationen = 0;
}
extern "C" {
void* __real_malloc(size_t);
void* __real_calloc(size_t, size_t);
void* __real_realloc(void*, size_t);
void* __wrap_malloc(size_t n) { ++Allokationen; return __real_malloc(n); }
void* __wrap_calloc(size_t n, size_t s) { ++Allokationen; return __real_calloc(n, s); }
void* __wrap_realloc(void* p, size_t n) { ++Allokationen; return __real_realloc(p, n); }
}
void* operator new(size_t n)
{
    ++Allokationen;
    if (void* p = __real_malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

#endif
