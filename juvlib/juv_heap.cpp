// Tracked heap: blocks with trailers in one chain, an index of the blocks with the place of their
// allocation, the scheduled and explicit chain checks and the reports.
#include "juvlib/juv_heap.h"
#include "juvlib/juv_heap_test.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <unordered_map>

#include "platform/msvcrt/msvcrt.h"

namespace {

// Where a block was (re)allocated: the caller's texts (literals), kept with the index.
struct Herkunft {
    const char* file;
    int line;
    const char* func;
};

struct HeapState {
    JUVHeapBlock* oldest;
    JUVHeapBlock* newest;
    int32_t count;
    uint32_t total;  // kept unsigned so that damaged sizes wrap instead of overflowing
    int32_t serial;
    int32_t reports;
    bool has_damaged;
    JUVHeapBlock damaged;           // copy of the trailer found damaged
    uintptr_t damaged_addr;         // its address
    Herkunft damaged_origin;        // where it was allocated (file null: not known)
    int32_t mode;
    int32_t group;
    int pad;
    int words_before;
    int words_after;
    int words_after_per_byte;
    bool guards_set;
    FILE* stream;
    bool stream_set;
    int fail_next;  // test hook: run-time allocations still to fail
    int64_t since_check;  // operations since the last walk of the whole chain
    int64_t visits;       // trailers visited by walks and searches (test hook)
    bool exit_check_set;
    // Explicit checks of a long chain: the newest block at the last one (the blocks newer than
    // it are new since), and the next block of the round through the rest (null: the oldest).
    JUVHeapBlock* mark;
    JUVHeapBlock* cursor;
};

HeapState H;

// A chain of up to kShortChain blocks is walked at every operation; a longer one once the
// operations since the last walk, times kVisitsPerOperation, reach its block count, so that
// the walks cost about kVisitsPerOperation trailer visits per operation. An explicit check of a
// longer chain checks the blocks made since the previous explicit check and the next kSlice
// blocks of a round through the chain: its cost does not grow with the chain, and every block is
// checked within count / kSlice explicit checks.
const int64_t kShortChain = 64;
const int64_t kVisitsPerOperation = 8;
const int kSlice = 16;
const int kBehalten = 32 * 1024 * 1024;

struct Eintrag {
    JUVHeapBlock* trailer;
    Herkunft herkunft;
    size_t platz;  // bytes the run-time gave the block (a reallocation keeps room to grow)
};

// Trailer, origin and room of each tracked begin pointer, so that a release does not search the
// chain.
std::unordered_map<const void*, Eintrag>& Index() {
    static auto* index = new std::unordered_map<const void*, Eintrag>();
    return *index;
}

// Origin of the block with trailer t (by its begin, else by a search of the index: only for a
// damaged block); file null when unknown.
Herkunft Origin_Of(const JUVHeapBlock* t, const void* begin) {
    auto it = Index().find(begin);
    if (it != Index().end() && it->second.trailer == t) return it->second.herkunft;
    for (const auto& e : Index())
        if (e.second.trailer == t) return e.second.herkunft;
    return Herkunft{nullptr, 0, nullptr};
}

const size_t kTrailer = sizeof(JUVHeapBlock);

const char* Text(const char* s) { return s ? s : "?????"; }

void Check_At_Exit();

void Init_Stream() {
    if (!H.stream_set) {
        H.stream = stdout;
        H.stream_set = true;
    }
    if (!H.exit_check_set) {
        H.exit_check_set = true;
        std::atexit(Check_At_Exit);
        // The calculation releases and takes large pools and buffers all the time: memory that
        // went back to the system costs a page fault per page when it is taken again, so up to
        // kBehalten bytes released stay with the process (and blocks up to that size come from
        // its heap).
        mallopt(M_TRIM_THRESHOLD, kBehalten);
        mallopt(M_MMAP_THRESHOLD, kBehalten);
    }
}

JUVHeapBlock Load(const JUVHeapBlock* t) {
    JUVHeapBlock b;
    std::memcpy(&b, t, sizeof b);
    return b;
}

void Store(JUVHeapBlock* t, const JUVHeapBlock& b) { std::memcpy(t, &b, sizeof b); }

JUVHeapBlock* Older_Of(const JUVHeapBlock* t) {
    JUVHeapBlock* p;
    std::memcpy(&p, reinterpret_cast<const char*>(t) + offsetof(JUVHeapBlock, older), sizeof p);
    return p;
}

JUVHeapBlock* Newer_Of(const JUVHeapBlock* t) {
    JUVHeapBlock* p;
    std::memcpy(&p, reinterpret_cast<const char*>(t) + offsetof(JUVHeapBlock, newer), sizeof p);
    return p;
}

void Set_Older(JUVHeapBlock* t, JUVHeapBlock* p) {
    std::memcpy(reinterpret_cast<char*>(t) + offsetof(JUVHeapBlock, older), &p, sizeof p);
}

void Set_Newer(JUVHeapBlock* t, JUVHeapBlock* p) {
    std::memcpy(reinterpret_cast<char*>(t) + offsetof(JUVHeapBlock, newer), &p, sizeof p);
}

void Mark_Reported(JUVHeapBlock* t) {
    JUVHeapBlock b = Load(t);
    b.state |= JUV_HEAP_REPORTED;
    std::memcpy(reinterpret_cast<char*>(t) + offsetof(JUVHeapBlock, state), &b.state,
                sizeof b.state);
}

void Remember(JUVHeapBlock* t, const JUVHeapBlock& b) {
    H.has_damaged = true;
    H.damaged = b;
    H.damaged_addr = reinterpret_cast<uintptr_t>(t);
    H.damaged_origin = Origin_Of(t, b.begin);
}

// Front guard length for a block of `size` bytes (size as stored, may be damaged).
uint32_t Front_Len(int32_t size) {
    uint32_t n = 4u * static_cast<uint32_t>(H.words_before);
    if (H.pad) n += static_cast<uint32_t>(size) % 4u;
    return n;
}

// Back guard length in bytes; false when it does not fit a size_t.
bool Back_Len(size_t size, size_t* out) {
    size_t words;
    if (__builtin_mul_overflow(size, static_cast<size_t>(H.words_after_per_byte), &words) ||
        __builtin_add_overflow(words, static_cast<size_t>(H.words_after), &words) ||
        __builtin_mul_overflow(words, size_t{4}, out))
        return false;
    return true;
}

// Bytes of the whole block for `size` user bytes; false when it cannot be had.
bool Block_Bytes(size_t size, size_t* bytes) {
    size_t back;
    if (size > static_cast<size_t>(INT32_MAX) || !Back_Len(size, &back)) return false;
    size_t n = size + Front_Len(static_cast<int32_t>(size)) + kTrailer;
    return !__builtin_add_overflow(n, back, bytes);
}

void* Run_Malloc(size_t n) {
    if (H.fail_next > 0) {
        --H.fail_next;
        return nullptr;
    }
    return std::malloc(n);
}

void* Run_Realloc(void* p, size_t n) {
    if (H.fail_next > 0) {
        --H.fail_next;
        return nullptr;
    }
    return std::realloc(p, n);
}

// Writes trailer and guards of a block of `size` bytes at `mem` and links it as the newest.
JUVHeapBlock* Write_Block(void* mem, int32_t size, int32_t id, const Herkunft& herkunft,
                          size_t platz) {
    char* user = static_cast<char*>(mem);
    uint32_t front = Front_Len(size);
    JUVHeapBlock* t = reinterpret_cast<JUVHeapBlock*>(user + size + front);
    JUVHeapBlock b;
    std::memset(&b, 0, sizeof b);
    b.key = JUV_HEAP_KEY;
    b.id = id;
    b.group = H.group;
    b.state = 0;
    b.size = size;
    b.begin = mem;
    b.older = H.newest;
    b.newer = nullptr;
    Store(t, b);
    if (H.newest)
        Set_Newer(H.newest, t);
    else
        H.oldest = t;
    H.newest = t;
    Index()[mem] = Eintrag{t, herkunft, platz};
    std::memset(user + size, 'v', front);
    size_t back = 0;
    Back_Len(static_cast<size_t>(size), &back);
    const int32_t key = JUV_HEAP_KEY;
    char* g = reinterpret_cast<char*>(t) + kTrailer;
    for (size_t i = 0; i + 4 <= back; i += 4) std::memcpy(g + i, &key, 4);
    return t;
}

// Trailer and guards of one block (nothing for a block already reported). A damaged trailer
// is remembered for the report and marked as reported.
int Check_Block(JUVHeapBlock* t) {
    JUVHeapBlock b = Load(t);
    if (b.state & JUV_HEAP_REPORTED) return 0;
    uintptr_t addr = reinterpret_cast<uintptr_t>(t);
    const uint32_t front_len = Front_Len(b.size);
    uintptr_t end = reinterpret_cast<uintptr_t>(b.begin) + static_cast<uint32_t>(b.size) + front_len;
    if (b.key != JUV_HEAP_KEY || !b.begin || b.size < 0 || end != addr) {
        Remember(t, b);
        Mark_Reported(t);
        return JUV_HEAP_ERR_BLOCK;
    }
    // Without guard words the trailer is the whole check.
    if (front_len == 0 && H.words_after == 0 && H.words_after_per_byte == 0) return 0;
    int bits = 0;
    const char* front = static_cast<const char*>(b.begin) + b.size;
    for (uint32_t i = 0, m = front_len; i < m; ++i)
        if (front[i] != 'v') {
            bits |= JUV_HEAP_ERR_FRONT_GUARD;
            break;
        }
    size_t back = 0;
    Back_Len(static_cast<size_t>(b.size), &back);
    const char* g = reinterpret_cast<const char*>(t) + kTrailer;
    for (size_t i = 0; i + 4 <= back; i += 4) {
        int32_t w;
        std::memcpy(&w, g + i, 4);
        if (w != JUV_HEAP_KEY) {
            bits |= JUV_HEAP_ERR_BACK_GUARD;
            break;
        }
    }
    return bits;
}

int Check_Heap_Chain() {
    if (!H.oldest) return H.count != 0 ? JUV_HEAP_ERR_CHAIN : 0;
    if (H.count == 0) {
        Mark_Reported(H.oldest);
        return JUV_HEAP_ERR_CHAIN;
    }
    int bits = 0;
    int64_t n = 1;
    JUVHeapBlock* t = H.oldest;
    for (; t; t = Newer_Of(t), ++n) {
        ++H.visits;
        if (n == static_cast<int64_t>(H.count) + 1) {
            Mark_Reported(t);
            return bits | JUV_HEAP_ERR_CHAIN;
        }
        int e = Check_Block(t);
        if (e & JUV_HEAP_ERR_BLOCK) return bits | e;
        bits |= e;
    }
    if (n - 1 != H.count) bits |= JUV_HEAP_ERR_CHAIN;
    return bits;
}

int Run_Check() {
    if (H.mode & JUV_HEAP_NOCHECK) return 0;
    H.since_check = 0;
    return Check_Heap_Chain();
}

// Checks the blocks from t on towards the newer end, at most `limit` of them (negative: up to the
// newest, but never more than the count, which only a damaged chain exceeds). *next receives the
// block after the last one checked.
int Check_From(JUVHeapBlock* t, int64_t limit, JUVHeapBlock** next) {
    int bits = 0;
    const int64_t most = limit < 0 ? static_cast<int64_t>(H.count) : limit;
    for (int64_t n = 0; t; ++n) {
        if (n == most) {
            if (limit < 0) bits |= JUV_HEAP_ERR_CHAIN;  // more blocks than counted
            break;
        }
        ++H.visits;
        const int e = Check_Block(t);
        bits |= e;
        if (e & JUV_HEAP_ERR_BLOCK) break;  // the next check goes on from it (now skipped)
        t = Newer_Of(t);
    }
    *next = t;
    return bits;
}

// The check of JUVCheckAlloc: the whole chain while it is short; else the blocks made since the
// previous explicit check and the next slice of the round through the chain.
int Explicit_Check() {
    if (H.count <= kShortChain) {
        H.mark = H.newest;
        H.cursor = nullptr;
        return Run_Check();
    }
    JUVHeapBlock* next = nullptr;
    int bits = Check_From(H.mark ? Newer_Of(H.mark) : H.oldest, -1, &next);
    if (bits & (JUV_HEAP_ERR_BLOCK | JUV_HEAP_ERR_CHAIN)) return bits;
    H.mark = H.newest;
    bits |= Check_From(H.cursor ? H.cursor : H.oldest, kSlice, &next);
    H.cursor = next;
    return bits;
}

// The chain check of an allocation, release or reallocation, when one is due.
int Scheduled_Check() {
    if (H.mode & JUV_HEAP_NOCHECK) return 0;
    const int64_t count = H.count;
    if (count > kShortChain && ++H.since_check * kVisitsPerOperation < count) return 0;
    return Run_Check();
}

void Print_State(FILE* f, const char* file, int line, const char* func) {
    crt_fprintf(f, "*** JUVAllocDumpState: Function=\"%s\", File=\"%s\", Line=%d:\n", Text(func),
                Text(file), line);
    crt_fprintf(f, "    Anzahl Speicherbloecke = %d\n", H.count);
    crt_fprintf(f, "    Allokierter Speicher = %d Bytes\n", static_cast<int32_t>(H.total));
}

// The six field lines of a trailer, on standard output.
void Print_Fields(const JUVHeapBlock& b, uintptr_t addr) {
    uintptr_t begin = addr - static_cast<uint32_t>(b.size) - Front_Len(b.size);
    crt_printf("        Key:   0x%x\n", static_cast<uint32_t>(b.key));
    crt_printf("        ID:    %d\n", b.id);
    crt_printf("        group: %d\n", b.group);
    crt_printf("        size:  %d\n", b.size);
    crt_printf("        ptr:   %p\n", b.begin);
    crt_printf("        begin: %p\n", reinterpret_cast<void*>(begin));
    std::fflush(stdout);
}

void Report_Heap_Error(int bits, const char* op, const char* file, int line, const char* func) {
    FILE* f = H.stream;
    if (f) {
        Print_State(f, file, line, func);
        std::fflush(f);
        crt_fprintf(f, "*** Function=\"%s (%s)\", File=\"%s\", Line=%d:\n", Text(func), Text(op),
                    Text(file), line);
        if (bits & JUV_HEAP_ERR_HEAP) crt_fprintf(f, "    Heap fehlerhaft\n");
        if (bits & JUV_HEAP_ERR_CHAIN) crt_fprintf(f, "    Speicherkette fehlerhaft\n");
        if (bits & JUV_HEAP_ERR_NOT_FOUND) crt_fprintf(f, "    Speicherinfo nicht gefunden\n");
        if (bits & JUV_HEAP_ERR_BLOCK) {
            crt_fprintf(f, "    Speicherblock fehlerhaft\n");
            if (H.has_damaged) {
                std::fflush(f);
                Print_Fields(H.damaged, H.damaged_addr);
                const Herkunft& o = H.damaged_origin;
                if (o.file) {
                    crt_printf("        alloc: Function=\"%s\", File=\"%s\", Line=%d\n",
                               Text(o.func), o.file, o.line);
                    std::fflush(stdout);
                }
            }
        }
        if (bits & JUV_HEAP_ERR_FRONT_GUARD)
            crt_fprintf(f, "    Bereich vor Speicherblock unzulaessig\n");
        if (bits & JUV_HEAP_ERR_BACK_GUARD)
            crt_fprintf(f, "    Bereich nach Speicherblock unzulaessig\n");
        if (bits & JUV_HEAP_ERR_ALLOC)
            crt_fprintf(f, "    Speicher kann nicht allokiert werden\n");
        std::fflush(f);
    }
    if (bits & JUV_HEAP_ERR_BLOCK) H.has_damaged = false;
    ++H.reports;
}

// Searches the trailer of `p` from the newest block; on a miss adds 4 (5 when
// more than count trailers were passed). *newer receives the trailer visited
// before the hit (the hit's newer neighbour).
JUVHeapBlock* Search_Block(const void* p, int* bits, JUVHeapBlock** newer) {
    int64_t visited = 0;
    JUVHeapBlock* prev = nullptr;
    for (JUVHeapBlock* t = H.newest; t; t = Older_Of(t)) {
        ++H.visits;
        if (++visited > H.count) {
            *bits |= JUV_HEAP_ERR_NOT_FOUND | JUV_HEAP_ERR_CHAIN;
            return nullptr;
        }
        if (Load(t).begin == p) {
            *newer = prev;
            return t;
        }
        prev = t;
    }
    *bits |= JUV_HEAP_ERR_NOT_FOUND;
    return nullptr;
}

// As Search_Block, through the index when the block's trailer and its newer neighbour agree;
// otherwise (damage) by the search.
JUVHeapBlock* Find_Block(const void* p, int* bits, JUVHeapBlock** newer) {
    auto it = Index().find(p);
    if (it != Index().end()) {
        JUVHeapBlock* t = it->second.trailer;
        JUVHeapBlock b = Load(t);
        if (b.key == JUV_HEAP_KEY && b.begin == p) {
            JUVHeapBlock* n = Newer_Of(t);
            if (n ? Older_Of(n) == t : H.newest == t) {
                *newer = n;
                return t;
            }
        }
    }
    return Search_Block(p, bits, newer);
}

// Older neighbour of `t` found by walking from the oldest trailer, without
// trusting t's own links. False when t is not reached.
bool Find_Older(const JUVHeapBlock* t, JUVHeapBlock** older) {
    JUVHeapBlock* prev = nullptr;
    int64_t steps = 0;
    for (JUVHeapBlock* w = H.oldest; w && steps <= static_cast<int64_t>(H.count) + 1;
         w = Newer_Of(w), ++steps) {
        ++H.visits;
        if (w == t) {
            *older = prev;
            return true;
        }
        prev = w;
    }
    return false;
}

// Takes `t` out of the chain. With intact links its own older link is used;
// otherwise the older neighbour is found by a walk. False when that fails.
bool Unlink(JUVHeapBlock* t, JUVHeapBlock* newer, bool trust_links, JUVHeapBlock** older_out) {
    JUVHeapBlock* older = nullptr;
    if (trust_links)
        older = Older_Of(t);
    else if (!Find_Older(t, &older))
        return false;
    if (older)
        Set_Newer(older, newer);
    else
        H.oldest = newer;
    if (newer)
        Set_Older(newer, older);
    else
        H.newest = older;
    // The explicit checks' mark and cursor never point at a block out of the chain.
    if (H.mark == t) H.mark = older;
    if (H.cursor == t) H.cursor = newer;
    *older_out = older;
    return true;
}

// Puts `t` back between its former neighbours.
void Relink(JUVHeapBlock* t, JUVHeapBlock* older, JUVHeapBlock* newer) {
    Set_Older(t, older);
    Set_Newer(t, newer);
    if (older)
        Set_Newer(older, t);
    else
        H.oldest = t;
    if (newer)
        Set_Older(newer, t);
    else
        H.newest = t;
}

void* Alloc_Tracked(const char* op, const char* file, int line, const char* func, size_t size) {
    int e = Scheduled_Check();
    size_t bytes;
    void* m = Block_Bytes(size, &bytes) ? Run_Malloc(bytes) : nullptr;
    if (!m) {
        Report_Heap_Error(e | JUV_HEAP_ERR_ALLOC, op, file, line, func);
        return nullptr;
    }
    Write_Block(m, static_cast<int32_t>(size), ++H.serial, Herkunft{file, line, func}, bytes);
    ++H.count;
    H.total += static_cast<uint32_t>(size);
    if (e) Report_Heap_Error(e, op, file, line, func);
    return m;
}

void Free_Tracked(const char* op, const char* file, int line, const char* func, void* p) {
    if (!p) return;
    int e = 0;
    JUVHeapBlock* newer = nullptr;
    JUVHeapBlock* t = Find_Block(p, &e, &newer);
    if (!t) {
        Report_Heap_Error(e, op, file, line, func);
        return;
    }
    e |= Scheduled_Check();
    JUVHeapBlock b = Load(t);
    JUVHeapBlock* older = nullptr;
    --H.count;
    H.total -= static_cast<uint32_t>(b.size);
    if (b.key == JUV_HEAP_KEY) {
        // The block's own guards, whether or not the chain was walked.
        if (!(H.mode & JUV_HEAP_NOCHECK))
            e |= Check_Block(t) & (JUV_HEAP_ERR_FRONT_GUARD | JUV_HEAP_ERR_BACK_GUARD);
        Unlink(t, newer, true, &older);
        Index().erase(p);
        std::free(p);
        if (e) Report_Heap_Error(e, op, file, line, func);
        return;
    }
    // Damaged trailer: released only once nothing links to it any more.
    Remember(t, b);
    if (Unlink(t, newer, false, &older)) {
        Index().erase(p);
        std::free(p);
    }
    Report_Heap_Error(e | JUV_HEAP_ERR_BLOCK, op, file, line, func);
}

void* Realloc_Tracked(const char* op, const char* file, int line, const char* func, void* p,
                      size_t size) {
    int e = Scheduled_Check();
    JUVHeapBlock* t = nullptr;
    JUVHeapBlock* newer = nullptr;
    JUVHeapBlock* older = nullptr;
    JUVHeapBlock old;
    std::memset(&old, 0, sizeof old);
    bool intact = false, unlinked = false;
    Eintrag bisher{nullptr, Herkunft{nullptr, 0, nullptr}, 0};
    if (p) {
        auto it = Index().find(p);
        if (it != Index().end()) bisher = it->second;
    }
    if (p) {
        t = Find_Block(p, &e, &newer);
        if (t) {
            old = Load(t);
            if (old.key == JUV_HEAP_KEY) {
                if (!(H.mode & JUV_HEAP_NOCHECK))
                    e |= Check_Block(t) & (JUV_HEAP_ERR_FRONT_GUARD | JUV_HEAP_ERR_BACK_GUARD);
                intact = unlinked = Unlink(t, newer, true, &older);
            } else {
                Remember(t, old);
                e |= JUV_HEAP_ERR_BLOCK;
                unlinked = Unlink(t, newer, false, &older);
                if (!unlinked) {
                    // Still linked: moving the memory would leave the chain dangling.
                    Report_Heap_Error(e | JUV_HEAP_ERR_CHAIN, op, file, line, func);
                    return nullptr;
                }
                --H.count;
                H.total -= static_cast<uint32_t>(old.size);
            }
        }
    }
    if (unlinked) Index().erase(p);
    size_t bytes = 0, platz = 0;
    void* m = nullptr;
    if (Block_Bytes(size, &bytes)) {
        if (intact && bytes <= bisher.platz) {
            // Within the room the block has: it stays where it is.
            m = p;
            platz = bisher.platz;
        } else {
            // A block that grows by reallocation gets half as much again, so that a caller
            // growing it in small steps moves it only now and then.
            platz = intact && bytes <= SIZE_MAX / 3 ? bytes + bytes / 2 : bytes;
            m = Run_Realloc(p, platz);
        }
    }
    if (!m) {
        // The old block is still valid: it stays tracked where it was.
        if (unlinked) {
            Relink(t, older, newer);
            Index()[p] = Eintrag{t, bisher.herkunft, bisher.platz};
            if (!intact) {
                ++H.count;
                H.total += static_cast<uint32_t>(old.size);
            }
        }
        Report_Heap_Error(e | JUV_HEAP_ERR_ALLOC, op, file, line, func);
        return nullptr;
    }
    const Herkunft herkunft{file, line, func};
    if (intact) {
        Write_Block(m, static_cast<int32_t>(size), old.id, herkunft, platz);
        H.total += static_cast<uint32_t>(size) - static_cast<uint32_t>(old.size);
    } else {
        Write_Block(m, static_cast<int32_t>(size), ++H.serial, herkunft, platz);
        ++H.count;
        H.total += static_cast<uint32_t>(size);
    }
    if (e) Report_Heap_Error(e, op, file, line, func);
    return m;
}

bool Plain() { return (H.mode & JUV_HEAP_PLAIN) != 0; }

// The whole chain once more when the process ends.
void Check_At_Exit() {
    if (!H.stream || (H.mode & JUV_HEAP_NOCHECK)) return;
    int e = Check_Heap_Chain();
    if (e) Report_Heap_Error(e, "JUVCheckAlloc", "(Prozessende)", 0, "exit");
}

}  // namespace

void* JUVMalloc(const char* file, int line, const char* func, size_t size) {
    Init_Stream();
    if (Plain()) return std::malloc(size);
    return Alloc_Tracked("JUVMalloc", file, line, func, size);
}

void* JUVCalloc(const char* file, int line, const char* func, size_t count, size_t size) {
    Init_Stream();
    if (Plain()) return std::calloc(count, size);
    size_t n;
    if (__builtin_mul_overflow(count, size, &n)) {
        Report_Heap_Error(Run_Check() | JUV_HEAP_ERR_ALLOC, "JUVCalloc", file, line, func);
        return nullptr;
    }
    void* m = Alloc_Tracked("JUVCalloc", file, line, func, n);
    if (m) std::memset(m, 0, n);
    return m;
}

void* JUVRealloc(const char* file, int line, const char* func, void* ptr, size_t size) {
    Init_Stream();
    if (Plain()) return std::realloc(ptr, size);
    return Realloc_Tracked("JUVRealloc", file, line, func, ptr, size);
}

char* JUVStrdup(const char* file, int line, const char* func, const char* text) {
    Init_Stream();
    if (!text) return nullptr;
    size_t n = std::strlen(text) + 1;
    char* m = static_cast<char*>(Plain() ? std::malloc(n)
                                         : Alloc_Tracked("JUVStrdup", file, line, func, n));
    if (m) std::memcpy(m, text, n);
    return m;
}

void JUVFree(const char* file, int line, const char* func, void* ptr) {
    Init_Stream();
    if (Plain()) {
        std::free(ptr);
        return;
    }
    Free_Tracked("JUVFree", file, line, func, ptr);
}

void Free_Heap_Block_Named(const char* op, const char* file, int line, const char* func,
                           void* ptr) {
    Init_Stream();
    Free_Tracked(op, file, line, func, ptr);
}

void* Realloc_Heap_Block_Named(const char* op, const char* file, int line, const char* func,
                               void* ptr, size_t size) {
    Init_Stream();
    return Realloc_Tracked(op, file, line, func, ptr, size);
}

int JUVCheckAlloc(const char* file, int line, const char* func) {
    Init_Stream();
    if (!H.stream || (H.mode & JUV_HEAP_NOCHECK)) return 0;
    int e = Explicit_Check();
    if (e) Report_Heap_Error(e, "JUVCheckAlloc", file, line, func);
    return e;
}

void JUVAllocDumpState(const char* file, int line, const char* func) {
    Init_Stream();
    if (!H.stream) return;
    Print_State(H.stream, file, line, func);
    std::fflush(H.stream);
    int e = Run_Check();
    if (e) Report_Heap_Error(e, "JUVCheckAlloc", file, line, func);
}

void _JUVAllocDumpGroup(const char* file, int line, const char* func, int group) {
    Init_Stream();
    FILE* f = H.stream;
    if (!f) return;
    int e = Run_Check();
    if (e) {
        Report_Heap_Error(e, "JUVAllocDumpGroup", file, line, func);
        return;
    }
    crt_fprintf(f, "*** _JUVAllocDumpGroup(%d): Function=\"%s\", File=\"%s\", Line=%d:\n", group,
                Text(func), Text(file), line);
    int n = 0;
    int64_t steps = 0;
    for (JUVHeapBlock* t = H.newest; t && steps <= H.count; t = Older_Of(t), ++steps) {
        JUVHeapBlock b = Load(t);
        if (group >= 0 && b.group != group) continue;
        crt_fprintf(f, "    Speicherblock %d:\n", ++n);
        std::fflush(f);
        Print_Fields(b, reinterpret_cast<uintptr_t>(t));
    }
    Print_State(f, file, line, func);
    std::fflush(f);
}

void _JUVAllocDumpBlock(const char* file, int line, const char* func, const char* label,
                        const void* ptr) {
    Init_Stream();
    FILE* f = H.stream;
    if (!f) return;
    int e = 0;
    JUVHeapBlock* newer = nullptr;
    JUVHeapBlock* t = Find_Block(ptr, &e, &newer);
    if (!t) {
        Report_Heap_Error(e, "JUVAllocDumpBlock", file, line, func);
        return;
    }
    crt_fprintf(f, "*** _JUVAllocDumpBlock(%s=0x%p): Function=\"%s\", File=\"%s\", Line=%d:\n",
                Text(label), ptr, Text(func), Text(file), line);
    std::fflush(f);
    Print_Fields(Load(t), reinterpret_cast<uintptr_t>(t));
    Print_State(f, file, line, func);
    std::fflush(f);
}

int32_t Set_Heap_Mode(int32_t mode) {
    Init_Stream();
    int32_t old = H.mode;
    H.mode = mode;
    return old;
}

int32_t Set_Heap_Group(int32_t group) {
    Init_Stream();
    int32_t old = H.group;
    H.group = group;
    return old;
}

void Set_Heap_Guards(int pad, int words_before, int words_after, int words_after_per_byte) {
    Init_Stream();
    // Blocks already tracked carry the old layout; the check would misread them.
    if (H.guards_set || H.oldest) return;
    H.guards_set = true;
    H.pad = pad ? 1 : 0;
    H.words_before = words_before > 0 ? words_before : 0;
    H.words_after = words_after > 0 ? words_after : 0;
    H.words_after_per_byte = words_after_per_byte > 0 ? words_after_per_byte : 0;
}

FILE* Set_Heap_Dump_Stream(FILE* stream) {
    FILE* old = H.stream_set ? H.stream : stdout;
    H.stream = stream;
    H.stream_set = true;
    return old;
}

// ---- test hooks ----

void JUVHeap_Test_Fail_Next_Allocations(int n) { H.fail_next = n; }

void JUVHeap_Test_Shift_Count(int32_t delta) { H.count += delta; }

int32_t JUVHeap_Test_Count(void) { return H.count; }

int32_t JUVHeap_Test_Total(void) { return static_cast<int32_t>(H.total); }

int32_t JUVHeap_Test_Reports(void) { return H.reports; }

int64_t JUVHeap_Test_Visits(void) { return H.visits; }

int JUVHeap_Test_Block(const void* ptr, JUVHeapBlock* out) {
    int pos = 0;
    int64_t steps = 0;
    for (JUVHeapBlock* t = H.newest; t && steps <= H.count; t = Older_Of(t), ++steps, ++pos) {
        JUVHeapBlock b = Load(t);
        if (b.begin == ptr) {
            if (out) *out = b;
            return pos;
        }
    }
    return -1;
}
