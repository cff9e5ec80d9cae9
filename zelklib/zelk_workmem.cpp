// Work-block allocator.
#include "zelklib/zelk_workmem.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/zelkwin/zelkwin.h"

namespace {

const int kSlots = 10;
const int32_t kStep = 200000;

struct WorkState {
    bool initialised;
    void* block[kSlots];
    int32_t bytes[kSlots];
    int hint;
    int32_t budget;  // bytes still available under ZELKMEM, -1 none
};

WorkState W = {false, {}, {}, 0, -1};

// Budget from ZELKMEM (megabytes): -1 when unset, not a number or not positive;
// values of 2048 MB and more are held as the largest 32-bit byte count.
int32_t Read_Budget() {
    const char* s = std::getenv("ZELKMEM");
    if (!s) return -1;
    char* end = nullptr;
    errno = 0;
    long long mb = std::strtoll(s, &end, 10);
    if (end == s || mb <= 0) return -1;
    if (errno == ERANGE || mb >= 2048) return INT32_MAX;
    return static_cast<int32_t>(mb << 20);
}

void Init() {
    W.initialised = true;
    for (int i = 0; i < kSlots; ++i) {
        W.block[i] = nullptr;
        W.bytes[i] = 0;
    }
    W.budget = Read_Budget();
    W.hint = 0;
}

// Upper limit of a probe: the host's figure, else the physical memory.
int32_t Probe_Limit(int32_t available) {
    if (available > 0) return available;
    long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page <= 0) return INT32_MAX;
    long long phys = static_cast<long long>(pages) * page;
    return phys > INT32_MAX ? INT32_MAX : static_cast<int32_t>(phys);
}

struct ProbeLimit {
    int32_t limit;
};

// Allocates and frees `bytes` at once; never beyond the limit (the system
// would promise address space it cannot back).
bool Probe(int32_t bytes, void* user) {
    if (bytes < 0 || bytes > static_cast<ProbeLimit*>(user)->limit) return false;
    void* p = std::malloc(static_cast<size_t>(bytes));
    if (!p) return false;
    std::free(p);
    return true;
}

}  // namespace

int Alloc_Work_Block(const void* base, int size, int count, ptrdiff_t* offset) {
    if (size <= 0 || count <= 0 || !base) return -1;
    int slot;
    if (!W.initialised) {
        Init();
        slot = 0;
    } else {
        if (W.hint >= kSlots) return -1;
        slot = W.hint;
        while (slot < kSlots && W.block[slot]) ++slot;
        if (slot >= kSlots) return -1;
    }
    long long need = (static_cast<long long>(count) + 1) * size - 1;
    if (need > INT32_MAX) return -1;  // beyond the 32-bit byte count
    int32_t bytes = static_cast<int32_t>(need);
    W.bytes[slot] = bytes;
    if (W.budget >= 0 && bytes > W.budget) return -1;
    void* p = std::malloc(static_cast<size_t>(bytes));
    if (!p) return -1;
    if (W.budget >= 0) W.budget -= bytes;
    if (offset) {
        intptr_t d = static_cast<intptr_t>(reinterpret_cast<uintptr_t>(p) -
                                           reinterpret_cast<uintptr_t>(base));
        // Rounded up on either side of the base.
        *offset = d >= 0 ? (d + size - 1) / size : -((-d) / size);
    }
    W.block[slot] = p;
    if (slot == W.hint) W.hint = slot + 1;
    return slot;
}

int Free_Work_Block(int slot) {
    if (!W.initialised || static_cast<unsigned>(slot) >= static_cast<unsigned>(kSlots) ||
        !W.block[slot])
        return -1;
    std::free(W.block[slot]);
    W.block[slot] = nullptr;
    if (W.budget >= 0) {
        long long b = static_cast<long long>(W.budget) + W.bytes[slot];
        W.budget = b > INT32_MAX ? INT32_MAX : static_cast<int32_t>(b);
    }
    if (slot < W.hint) W.hint = slot;
    return 0;
}

void Free_All_Work_Blocks(void) {
    if (!W.initialised) return;
    for (int i = 0; i < kSlots; ++i)
        if (W.block[i]) Free_Work_Block(i);
}

int Work_Block_Answer(int32_t bytes, int size) {
    if (size <= 0) return -1;
    long long q = (static_cast<long long>(bytes) - size + 1) / size;
    return q < 0 ? -1 : static_cast<int>(q);
}

int32_t Largest_Work_Bytes(int32_t available, int32_t budget, bool (*probe)(int32_t, void*),
                           void* user) {
    const bool has_budget = budget >= 0;
    long long lo = 0, hi = 0, cand;
    if (available <= 0) {
        cand = 2000000;
    } else if (has_budget && budget < available) {
        if (probe(budget, user)) return budget;
        cand = budget / 2;
    } else if (!probe(available, user)) {
        cand = available / 2;
    } else {
        if (budget == available) return available;
        if (available > INT32_MAX - kStep || !probe(available + kStep, user)) return available;
        lo = available + kStep;
        cand = 2 * lo;
        if (cand > INT32_MAX) return static_cast<int32_t>(lo);
    }
    for (;;) {
        if (has_budget && cand > budget) {
            if (probe(budget, user)) return budget;
            hi = budget;
            break;
        }
        if (!probe(static_cast<int32_t>(cand), user)) {
            hi = cand;
            break;
        }
        lo = cand;
        if (has_budget && cand == budget) return budget;
        if (cand <= 0 || 2 * cand > INT32_MAX) return static_cast<int32_t>(lo);
        cand *= 2;
    }
    while (hi > lo + kStep) {
        long long mid = (lo + hi) / 2;
        if (probe(static_cast<int32_t>(mid), user))
            lo = mid;
        else
            hi = mid;
    }
    return static_cast<int32_t>(lo);
}

namespace {

// The probing search with the budget `budget` (-1 none), in elements of `size` bytes.
int Largest_Block_Within(int size, int32_t budget) {
    int32_t available = Available_Extended_Memory();
    ProbeLimit limit = {Probe_Limit(available)};
    int32_t bytes = Largest_Work_Bytes(available, budget, Probe, &limit);
    int n = Work_Block_Answer(bytes, size);
    return n < 0 ? 0 : n;
}

}  // namespace

int Get_Largest_Work_Block(int size) {
    if (!W.initialised) Init();
    if (size <= 0) return -1;
    return Largest_Block_Within(size, W.budget);
}

int Get_Largest_Work_Block_Upto(int size, int32_t bytes) {
    if (!W.initialised) Init();
    if (size <= 0) return -1;
    const int32_t cap = bytes < 0 ? 0 : bytes;
    return Largest_Block_Within(size, W.budget >= 0 && W.budget < cap ? W.budget : cap);
}

int Has_Work_Budget(void) {
    if (!W.initialised) Init();
    return W.budget >= 0 ? 1 : 0;
}

void Reset_Work_Blocks_For_Test(void) {
    Free_All_Work_Blocks();
    W.initialised = false;
    W.hint = 0;
    W.budget = -1;
}
