// Provenance grid: cells, entry pool, chain operations, labels and the swap form.
#include "dozuriro/model/extrinfo.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

const int32_t kInt32Max = 0x7fffffff;

// ---- Pool ------------------------------------------------------------------------------------
//
// The pool as the operations see it is poolSize entries chained as the algorithms say. It is
// stored with two marks so that neither growth nor reset touches entries nobody uses: entries
// from linked on are free and chained in index order (next i + 1, -1 for the last), from written
// on they also hold nothing (kind 0, factors 0, no object). Entries are settled, that is made
// to hold what the marks imply, before they are changed or taken. The block beyond poolSize is
// room to grow into; blocks of released grids are kept for the next grid of the same shape while
// any grid lives, so that a pass does not take fresh memory for every grid.

const int32_t kMaxEntries = kInt32Max / static_cast<int32_t>(sizeof(ExtrInfoEntry));

bool Valid_Index(const ExtrInfoGrid* g, int32_t index)
{
    return index >= 0 && index < g->poolSize;
}

int32_t Chained_Next(const ExtrInfoGrid* g, int32_t index)
{
    return index + 1 < g->poolSize ? index + 1 : -1;
}

// A valid entry as it stands.
ExtrInfoEntry Entry_At(const ExtrInfoGrid* g, int32_t index)
{
    ExtrInfoEntry e =
        index < g->written ? g->pool[index] : ExtrInfoEntry{0, 0.0f, 0.0f, nullptr, -1};
    if (index >= g->linked)
        e.next = Chained_Next(g, index);
    return e;
}

// The next index of Entry_At(g, index).
int32_t Next_Index(const ExtrInfoGrid* g, int32_t index)
{
    if (index >= g->linked)
        return Chained_Next(g, index);
    return index < g->written ? g->pool[index].next : -1;
}

// Settles the entries below end (within the pool).
__attribute__((noinline)) void Settle(ExtrInfoGrid* g, int32_t end)
{
    for (int32_t i = g->linked; i < end; ++i) {
        if (i >= g->written)
            g->pool[i] = ExtrInfoEntry{0, 0.0f, 0.0f, nullptr, Chained_Next(g, i)};
        else
            g->pool[i].next = Chained_Next(g, i);
    }
    if (end > g->linked)
        g->linked = end;
    if (end > g->written)
        g->written = end;
}

// A valid entry, settled, to be changed in place.
ExtrInfoEntry& Stored(ExtrInfoGrid* g, int32_t index)
{
    if (index >= g->linked)
        Settle(g, index + 1);
    return g->pool[index];
}

// Blocks of released grids, by the shape of the grid that had them.
struct Spare {
    int32_t rows;
    int32_t extremeColumns;
    int32_t plainColumns;
    int32_t capacity;
    ExtrInfoEntry* pool;
};
const int kSpares = 16;
Spare g_spares[kSpares];
int64_t g_live_grids = 0;
int g_spares_held = 0;  // holds of Hold_ExtrInfo_Spares

void Free_Spares()
{
    for (Spare& s : g_spares) {
        JUV_FREE(s.pool);
        s = Spare{};
    }
}

// Keeps the block of a released grid, in place of the smallest kept one when every place is
// taken; frees what is not kept.
void Keep_Spare(const ExtrInfoGrid* g)
{
    if (!g->pool)
        return;
    Spare* slot = &g_spares[0];
    for (Spare& s : g_spares) {
        if (!s.pool) {
            slot = &s;
            break;
        }
        if (s.capacity < slot->capacity)
            slot = &s;
    }
    if (slot->pool && slot->capacity >= g->capacity) {
        JUV_FREE(g->pool);
        return;
    }
    JUV_FREE(slot->pool);
    *slot = Spare{g->rows, g->extremeColumns, g->plainColumns, g->capacity, g->pool};
}

// A kept block for a new grid of the same shape.
void Take_Spare(ExtrInfoGrid* g)
{
    for (Spare& s : g_spares) {
        if (s.pool && s.rows == g->rows && s.extremeColumns == g->extremeColumns &&
            s.plainColumns == g->plainColumns) {
            g->pool = s.pool;
            g->capacity = s.capacity;
            s = Spare{};
            return;
        }
    }
}

// Makes the block hold size entries (more than the pool); untouched on failure. The block grows
// by half of itself at least, so that growing in small steps moves it only now and then.
bool Grow_Block(ExtrInfoGrid* g, int64_t size)
{
    if (size <= g->poolSize || size > kMaxEntries)
        return false;
    if (size > g->capacity) {
        int64_t capacity = static_cast<int64_t>(g->capacity) + g->capacity / 2;
        if (capacity < size)
            capacity = size;
        if (capacity > kMaxEntries)
            capacity = kMaxEntries;
        void* block = JUV_REALLOC(
            g->pool, static_cast<size_t>(capacity) * sizeof(ExtrInfoEntry));
        if (!block)
            return false;
        g->pool = static_cast<ExtrInfoEntry*>(block);
        g->capacity = static_cast<int32_t>(capacity);
    }
    return true;
}

// Resizes the pool to size entries; the pool is untouched on failure.
bool Resize_Pool(ExtrInfoGrid* g, int64_t size)
{
    if (!Grow_Block(g, size))
        return false;
    // The last entry's implicit end of chain must not follow the pool's new end.
    Settle(g, g->poolSize);
    g->poolSize = static_cast<int32_t>(size);
    return true;
}

// The step of the pool's growth.
int64_t Growth_Step(const ExtrInfoGrid* g)
{
    return 2 * static_cast<int64_t>(g->rows) + 100;
}

// An empty free list grows by 2 x rows + 100 entries. Kept out of the appends (a rare step),
// so that they stay short.
__attribute__((noinline, cold)) bool Grow_Free_List(ExtrInfoGrid* g)
{
    const int32_t old = g->poolSize;
    if (!Resize_Pool(g, static_cast<int64_t>(old) + Growth_Step(g)))
        return false;
    *g->freeCell = ExtrInfoCell{g->poolSize - old, old, g->poolSize - 1, g};
    return true;
}

// The free list's first entry, for the caller to write whole at once.
bool Take_Entry(ExtrInfoGrid* g, int32_t* index)
{
    ExtrInfoCell* f = g->freeCell;
    if (f->count <= 0 && !Grow_Free_List(g))
        return false;
    const int32_t i = f->first;
    if (!Valid_Index(g, i))
        return false;
    const int32_t next = Stored(g, i).next;
    if (--f->count == 0) {
        f->first = -1;
        f->last = -1;
    } else {
        f->first = next;
    }
    *index = i;
    return true;
}

void Note_Length(ExtrInfoGrid* g, const ExtrInfoCell* cell)
{
    if (cell->count > g->longestChain)
        g->longestChain = cell->count;
}

bool Usable(const ExtrInfoCell* cell)
{
    return cell && cell->grid && cell->grid->freeCell && cell != cell->grid->freeCell;
}

// An append that takes its entry from wherever the free list starts.
__attribute__((noinline)) int Append_Taken(ExtrInfoCell* cell, uint32_t kind, float f1, float f2,
                                           void* object)
{
    if (!Usable(cell))
        return 0;
    ExtrInfoGrid* g = cell->grid;
    if (cell->count > 0 && !Valid_Index(g, cell->last))
        return 0;
    int32_t i;
    if (!Take_Entry(g, &i))
        return 0;
    g->pool[i] = ExtrInfoEntry{kind, f1, f2, object, -1};
    if (cell->count > 0) {
        Stored(g, cell->last).next = i;
        ++cell->count;
    } else {
        cell->first = i;
        cell->count = 1;
    }
    cell->last = i;
    Note_Length(g, cell);
    return 1;
}

int Append_Plain(ExtrInfoCell* cell, uint32_t kind, float f1, float f2, void* object)
{
    if (cell && Append_ExtrInfo_Fresh(cell, kind, f1, f2, object))
        return 1;
    return Append_Taken(cell, kind, f1, f2, object);
}

int Append(const ExtrInfoEntry* entry, ExtrInfoCell* cell);

// Up to count entries of a chain of the grid source, from its entry *from on, appended to a
// cell of another grid in one run of the target's fresh entries: the same as appending them one
// after the other, each factor1 multiplied by factor. Stops before a composite entry, an index
// outside the source pool or the end of the fresh entries; *from then names the next source
// entry. The number appended.
int32_t Append_Fresh_Run(const ExtrInfoGrid* source, int32_t* from, int32_t count, float factor,
                         ExtrInfoCell* cell)
{
    ExtrInfoGrid* g = cell->grid;
    const ExtrInfoCell* f = g ? g->freeCell : nullptr;
    if (!f || g == source || cell == f || count < 1 ||
        (cell->count > 0 && (cell->last < 0 || cell->last >= g->linked)))
        return 0;
    // Room for the whole chain where the free list is fresh, else the fresh entries there are.
    if (f->count < count)
        Reserve_ExtrInfo_Fresh(g, count);
    ExtrInfoRun run;
    if (!Open_ExtrInfo_Run(g, count < f->count ? count : f->count, &run))
        return 0;
    const int32_t at = run.first;
    const int32_t most = run.end - at;
    ExtrInfoEntry* to = g->pool + at;
    // Chains hold settled entries (below the source's linked mark); any other index is left to
    // the caller's entry-by-entry path.
    const ExtrInfoEntry* pool = source->pool;
    const uint32_t settled = static_cast<uint32_t>(source->linked);
    int32_t i = *from;
    int32_t m = 0;
    // Each entry is copied whole and then given its factor and its place in the run; a composite
    // one is not written (the entries of the run beyond those taken must stay as they are).
    for (; m < most && static_cast<uint32_t>(i) < settled; ++m) {
        if (pool[i].kind & (EXTRINFO_KETTE | EXTRINFO_QUELLE))
            break;
        ExtrInfoEntry* t = to + m;
        std::memcpy(t, pool + i, sizeof(ExtrInfoEntry));
        t->factor1 *= factor;
        i = t->next;
        t->next = at + m + 1;
    }
    if (m == 0)
        return 0;
    to[m - 1].next = -1;
    if (cell->count > 0)
        g->pool[cell->last].next = at;
    else
        cell->first = at;
    cell->count += m;
    cell->last = at + m - 1;
    Note_Length(g, cell);
    run.next = at + m;
    Close_ExtrInfo_Run(&run);
    *from = i;
    return m;
}

// The chain of source, each factor1 multiplied by factor. The entries are copied out one by one
// (or a run at a time into another grid): appending may move the pool, and the source may be the
// target itself.
int Append_Chain(const ExtrInfoCell* source, ExtrInfoCell* cell, float factor)
{
    if (!source)
        return 0;
    if (source->count <= 0)
        return 1;
    const ExtrInfoGrid* g = source->grid;
    if (!g)
        return 0;
    const int32_t count = source->count;
    int32_t i = source->first;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t run = Append_Fresh_Run(g, &i, count - k, factor, cell);
        if (run > 0) {
            k += run - 1;
            continue;
        }
        if (!Valid_Index(g, i))
            return 0;
        ExtrInfoEntry e = Entry_At(g, i);
        e.factor1 *= factor;
        i = e.next;
        if (!Append(&e, cell))
            return 0;
    }
    return 1;
}

// The collective's entries as action and load-case terms.
int Append_Terms(const Lastkollektiv* collective, ExtrInfoCell* cell, bool scaled, float factor)
{
    const int n = Count_Lastkollektiv_Eintraege(collective);
    for (int k = 0; k < n; ++k) {
        const LastkollektivEintrag* le = Get_Lastkollektiv_Eintrag(collective, k);
        if (!le)
            continue;
        uint32_t kind;
        if (le->kind == NW_EINTRAG_EINWIRKUNG)
            kind = EXTRINFO_EINWIRKUNG_TERM;
        else if (le->kind == NW_EINTRAG_LASTFALL)
            kind = EXTRINFO_LASTFALL_TERM;
        else
            continue;
        const float f1 = scaled ? static_cast<float>(factor * le->factor1)
                                : static_cast<float>(le->factor1);
        const ExtrInfoEntry e{kind, f1, static_cast<float>(le->factor2), le->target, -1};
        if (!Append(&e, cell))
            return 0;
    }
    return 1;
}

int Append_Source(const ExtrInfoSource* s, uint32_t kind, float factor, ExtrInfoCell* cell)
{
    if (!s)
        return 0;
    const bool terms_only = (kind & EXTRINFO_NUR_TERME) != 0;
    // A collective entry carries the factors of the entry made just before it.
    float last1 = 1.0f;
    float last2 = 1.0f;
    auto add = [&](uint32_t k, float f1, float f2, void* object) {
        const ExtrInfoEntry e{k, f1, f2, object, -1};
        if (!Append(&e, cell))
            return false;
        last1 = f1;
        last2 = f2;
        return true;
    };
    const float i1 = static_cast<float>(s->index1);
    const float i2 = static_cast<float>(s->index2);
    if (s->proof && !add(EXTRINFO_NACHWEIS, 1.0f, 1.0f, s->proof))
        return 0;
    if (s->extremization && !add(EXTRINFO_EXTREMIERUNG, i1, i2, s->extremization))
        return 0;
    if (s->group && !(s->collective && terms_only) && !add(EXTRINFO_GRUPPE, i1, i2, s->group))
        return 0;
    if (s->collective && !terms_only &&
        !add(EXTRINFO_LASTKOLLEKTIV, last1, last2, s->collective))
        return 0;
    if (s->collective && (kind & EXTRINFO_KOLLEKTIV_TERME) &&
        !Append_Terms(s->collective, cell, false, 1.0f))
        return 0;
    if (s->detailCell && !Append_Chain(s->detailCell, cell, factor))
        return 0;
    return 1;
}

int Append(const ExtrInfoEntry* entry, ExtrInfoCell* cell)
{
    if (!entry || !Usable(cell))
        return 0;
    if (entry->kind & EXTRINFO_KETTE)
        return Append_Chain(static_cast<const ExtrInfoCell*>(entry->object), cell,
                            entry->factor1);
    if (entry->kind & EXTRINFO_QUELLE)
        return Append_Source(static_cast<const ExtrInfoSource*>(entry->object), entry->kind,
                             entry->factor1, cell);
    return Append_Plain(cell, entry->kind, entry->factor1, entry->factor2, entry->object);
}

// The cell's chain goes to the front of the free list.
int Clear(ExtrInfoCell* cell)
{
    if (!Usable(cell))
        return 0;
    ExtrInfoGrid* g = cell->grid;
    if (cell->count > 0) {
        if (!Valid_Index(g, cell->first) || !Valid_Index(g, cell->last))
            return 0;
        ExtrInfoCell* f = g->freeCell;
        if (f->count > 0) {
            Stored(g, cell->last).next = f->first;
        } else {
            Stored(g, cell->last).next = -1;
            f->last = cell->last;
        }
        f->first = cell->first;
        f->count += cell->count;
    }
    cell->count = 0;
    cell->first = -1;
    cell->last = -1;
    return 1;
}

ExtrInfoCell* Cell_At(const ExtrInfoGrid* g, int row, int64_t offset)
{
    if (!g || !g->cells || row < 0 || row >= g->rows)
        return nullptr;
    return g->cells + static_cast<int64_t>(row) * g->cellsPerRow + offset;
}

// ---- Labels ----------------------------------------------------------------------------------

int32_t Object_Id(const void* object)
{
    return static_cast<const JUVParamHeader*>(object)->id;
}

std::string Factor_Text(float f)
{
    char buf[64];
    crt_snprintf(buf, sizeof buf, "%.3f", static_cast<double>(f));
    std::string s(buf);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    return s;
}

// The text, then the number as "%d" writes it.
void Append_Zahl(std::string& out, const char* text, int value)
{
    char digits[12];
    char* const end = digits + sizeof digits;
    char* p = end;
    uint32_t u = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (value < 0)
        *--p = '-';
    out += text;
    out.append(p, static_cast<size_t>(end - p));
}

void Append_Term_Object(std::string& out, const ExtrInfoEntry& e)
{
    if (!e.object) {
        out += "??";
    } else if (e.kind & EXTRINFO_LASTFALL_TERM) {
        const int32_t id = Object_Id(e.object);
        if (id > IMPERFEKTION_ID_OFFSET)
            Append_Zahl(out, "Ip", id - IMPERFEKTION_ID_OFFSET);
        else
            Append_Zahl(out, "Lf", id);
    } else if (e.kind & EXTRINFO_EINWIRKUNG_TERM) {
        Append_Zahl(out, "Ew", Object_Id(e.object));
    } else if (e.kind & EXTRINFO_KOLLEKTIV_TERM) {
        Append_Zahl(out, "Lk", Object_Id(e.object));
    } else {
        out += "??";
    }
}

void Append_Names(std::string& out, const ExtrInfoEntry& e, const char* const* names)
{
    const int selector = static_cast<int>(e.factor2 + 0.5f);
    const int index = static_cast<int>(e.factor1 + 0.5f);
    const char* name = index >= 0 && names[index] ? names[index] : "";
    out += "[";
    out += selector ? "max" : "min";
    out += " ";
    out += name;
    out += "]";
}

// The label of a valid cell into out, in one pass of appends; false when the chain leaves the
// pool. Once the text holds `grenze` characters the rest of the chain is only checked (the text
// only grows, so what it holds is the label's beginning).
bool Build_Label(const ExtrInfoCell* cell, int flags, const char* const* names, size_t grenze,
                 std::string& out)
{
    const ExtrInfoGrid* g = cell->grid;
    if (!names)
        flags &= ~EXTRINFO_MIT_NAMEN;
    bool wrote_term = false;
    bool in_paren = false;
    int32_t i = cell->first;
    for (int32_t k = 0; k < cell->count; ++k) {
        if (!Valid_Index(g, i))
            return false;
        if (out.size() >= grenze) {
            // The text is full: the rest of the chain is only followed.
            for (; k < cell->count; ++k) {
                if (!Valid_Index(g, i))
                    return false;
                i = Next_Index(g, i);
            }
            break;
        }
        const ExtrInfoEntry e = Entry_At(g, i);
        const bool has_next = k + 1 < cell->count;
        ExtrInfoEntry following{};
        const ExtrInfoEntry* next = nullptr;
        if (has_next && Valid_Index(g, e.next)) {
            following = Entry_At(g, e.next);
            next = &following;
        }
        const bool same_next =
            next && next->factor1 == e.factor1 && next->factor2 == e.factor2;
        const uint32_t piece = e.kind & (EXTRINFO_NACHWEIS | EXTRINFO_EXTREMIERUNG |
                                         EXTRINFO_LASTKOLLEKTIV | EXTRINFO_GRUPPE);
        if (piece && in_paren) {
            out += ")";
            in_paren = false;
        }
        if (e.kind & EXTRINFO_NACHWEIS) {
            if (e.object && !(flags & EXTRINFO_OHNE_NACHWEIS)) {
                Append_Zahl(out, "Nw", Object_Id(e.object));
                out += ":";
            }
        } else if (e.kind & EXTRINFO_EXTREMIERUNG) {
            if (e.object && !(flags & EXTRINFO_OHNE_EXTREMIERUNG)) {
                const Extremierung* x = static_cast<const Extremierung*>(e.object);
                if (Get_Extremierung_Parent(x)) {
                    char path[256];
                    Format_Extremierung_Path(path, sizeof path, x);
                    out += "Ex";
                    out += path;
                } else {
                    Append_Zahl(out, "Ex", Object_Id(x));
                }
                if (flags & EXTRINFO_MIT_NAMEN)
                    Append_Names(out, e, names);
                out += ":";
            }
        } else if (e.kind & EXTRINFO_LASTKOLLEKTIV) {
            if (e.object && !(flags & EXTRINFO_OHNE_LASTKOLLEKTIV)) {
                Append_Zahl(out, "Lk", Object_Id(e.object));
                out += ":";
            }
        } else if (e.kind & EXTRINFO_GRUPPE) {
            if (e.object && !(flags & EXTRINFO_OHNE_GRUPPE)) {
                Append_Zahl(out, "Gr", Object_Id(e.object));
                if (e.factor2 < 0.0f) {
                    Append_Zahl(out, "[", static_cast<int>(e.factor1 + 0.5f) + 1);
                    out += "]";
                } else if (flags & EXTRINFO_MIT_NAMEN) {
                    Append_Names(out, e, names);
                }
                out += ":";
            }
        } else if (e.factor1 * e.factor2 != 0.0f) {
            if (wrote_term)
                out += "+";
            if (!in_paren) {
                std::string factors;
                if (e.factor2 != 1.0f)
                    factors = Factor_Text(e.factor2);
                if (e.factor1 != 1.0f) {
                    if (!factors.empty())
                        factors += "*";
                    factors += Factor_Text(e.factor1);
                }
                if (!factors.empty()) {
                    out += factors;
                    if (same_next) {
                        out += "*(";
                        in_paren = true;
                    } else {
                        out += "*";
                    }
                }
            }
            Append_Term_Object(out, e);
            wrote_term = true;
            if (in_paren && !same_next) {
                out += ")";
                in_paren = false;
            }
        }
        i = e.next;
    }
    if (in_paren)
        out += ")";
    return true;
}

// ---- Swap form -------------------------------------------------------------------------------

// Object addresses become 32-bit tokens of this process: 0 for null, else a slot number.
struct TokenTable {
    std::vector<void*> objects;
    std::unordered_map<void*, uint32_t> tokens;
};

TokenTable g_tokens;

TokenTable& Tokens()
{
    return g_tokens;
}

// Tokens of recently written objects by address: the grids of a pass name the same objects (a
// few thousand load cases and proof objects) again and again, so most tokens are found here
// without a look-up in the table.
const int kTokenBits = 13;
const int kTokenCache = 1 << kTokenBits;
struct TokenCache {
    void* object[kTokenCache];
    uint32_t token[kTokenCache];
};
TokenCache g_token_cache;

uint32_t Token_Of(void* object)
{
    if (!object)
        return 0;
    // Model objects lie at regular distances: a multiplicative hash spreads them over the slots.
    const size_t slot = static_cast<size_t>(
        (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object)) * 0x9E3779B97F4A7C15ull) >>
        (64 - kTokenBits));
    if (g_token_cache.object[slot] == object)
        return g_token_cache.token[slot];
    TokenTable& t = Tokens();
    auto it = t.tokens.find(object);
    uint32_t token;
    if (it != t.tokens.end()) {
        token = it->second;
    } else {
        t.objects.push_back(object);
        token = static_cast<uint32_t>(t.objects.size());
        t.tokens.emplace(object, token);
    }
    g_token_cache.object[slot] = object;
    g_token_cache.token[slot] = token;
    return token;
}

// The token of the object that followed each token when it was last written: the grids of a
// pass name their objects in the same order (the load cases of a state after one another), so
// the next token is mostly found by the last one, in a table read in order. A fixed table (the
// swap form takes no memory of its own beyond it); later tokens are looked up.
const uint32_t kTokenFolge = 1u << 14;
struct TokenFolge {
    void* object[kTokenFolge];
    uint32_t token[kTokenFolge];
};
TokenFolge g_token_folge;

uint32_t Token_After(uint32_t previous, void* object)
{
    TokenFolge& f = g_token_folge;
    if (previous < kTokenFolge && f.object[previous] == object && object)
        return f.token[previous];
    const uint32_t token = Token_Of(object);
    if (previous < kTokenFolge) {
        f.object[previous] = object;
        f.token[previous] = token;
    }
    return token;
}

bool Object_Of(uint32_t token, void** object)
{
    const TokenTable& t = Tokens();
    if (token == 0) {
        *object = nullptr;
        return true;
    }
    if (token > t.objects.size())
        return false;
    *object = t.objects[token - 1];
    return true;
}

// Little-endian words; on a little-endian host one unaligned move each.
void Put_U32(unsigned char* p, uint32_t v)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(p, &v, sizeof v);
#else
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
#endif
}

uint32_t Get_U32(const unsigned char* p)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
#else
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
#endif
}

#if !(defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__)
uint32_t Float_Bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
#endif

float Bits_Float(uint32_t u)
{
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

bool Read_Words(FILE* fp, uint32_t* words, int n)
{
    unsigned char buf[20];
    if (std::fread(buf, 4, static_cast<size_t>(n), fp) != static_cast<size_t>(n))
        return false;
    for (int k = 0; k < n; ++k)
        words[k] = Get_U32(buf + 4 * k);
    return true;
}

// Cells and entries go to and come from the stream a chunk of records at a time.
const size_t kChunkBytes = 8192;
const size_t kEntryBytes = 20;

struct SwapOut {
    FILE* fp;
    bool ok;
    size_t used;
    unsigned char bytes[kChunkBytes];
};

void Flush_Out(SwapOut* out)
{
    if (out->ok && out->used > 0 && std::fwrite(out->bytes, 1, out->used, out->fp) != out->used)
        out->ok = false;
    out->used = 0;
}

void Put_Words(SwapOut* out, const uint32_t* words, int n)
{
    if (out->used + 4 * static_cast<size_t>(n) > kChunkBytes)
        Flush_Out(out);
    unsigned char* at = out->bytes + out->used;
    for (int k = 0; k < n; ++k)
        Put_U32(at + 4 * k, words[k]);
    out->used += 4 * static_cast<size_t>(n);
}

// The first three words of an entry's record: kind and factors. On a little-endian host they
// are the entry's first 12 bytes as stored.
void Put_Head(unsigned char* p, const ExtrInfoEntry& e)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    static_assert(offsetof(ExtrInfoEntry, factor1) == 4 && offsetof(ExtrInfoEntry, factor2) == 8,
                  "kind and factors lead the entry");
    std::memcpy(p, &e, 12);
#else
    Put_U32(p, e.kind);
    Put_U32(p + 4, Float_Bits(e.factor1));
    Put_U32(p + 8, Float_Bits(e.factor2));
#endif
}

// Word w of a record of the stream.
inline uint32_t Wort(const unsigned char* record, int w)
{
    return Get_U32(record + 4 * w);
}

// Reads count records of N words and hands each to take in order (as its bytes, read with
// Wort); false when the stream ends early or take refuses a record. The stream is then left
// where reading record by record would have left it: after the refused record, or at the end.
template <int N, typename Take>
bool Read_Records(FILE* fp, int64_t count, Take take)
{
    unsigned char bytes[kChunkBytes];
    const size_t size = 4 * static_cast<size_t>(N);
    const int64_t per_chunk = static_cast<int64_t>(kChunkBytes / size);
    for (int64_t done = 0; done < count;) {
        const int64_t want = count - done < per_chunk ? count - done : per_chunk;
        const size_t got = std::fread(bytes, 1, static_cast<size_t>(want) * size, fp);
        const int64_t whole = static_cast<int64_t>(got / size);
        for (int64_t k = 0; k < whole; ++k) {
            if (!take(bytes + static_cast<size_t>(k) * size)) {
                const size_t after = static_cast<size_t>(k + 1) * size;
                std::fseek(fp, -static_cast<long>(got - after), SEEK_CUR);
                return false;
            }
        }
        if (whole < want)
            return false;
        done += want;
    }
    return true;
}

int64_t Cell_Count(const ExtrInfoGrid* g)
{
    return static_cast<int64_t>(g->rows) * g->cellsPerRow + 1;
}

// The usual form of a grid read back: every chain steps through the pool by a stride of its
// own (the appends of one pass take the cells in turn). True only where Consistent holds too;
// false sends it to the full walk.
bool Consistent_Strided(const ExtrInfoGrid* g, int32_t stored)
{
    const int64_t cells = Cell_Count(g);
    int64_t total = 0;
    for (int64_t c = 0; c < cells; ++c) {
        const ExtrInfoCell& cell = g->cells[c];
        if (cell.count == 0) {
            if (cell.first != -1 || cell.last != -1)
                return false;
            continue;
        }
        if (cell.count < 0 || cell.count > stored || cell.first < 0 || cell.last < 0 ||
            cell.first >= stored || cell.last >= stored)
            return false;
        const int32_t steps = cell.count - 1;
        const int64_t stride =
            steps > 0 ? static_cast<int64_t>(g->pool[cell.first].next) - cell.first : 0;
        if ((steps > 0 && stride <= 0) || cell.first + stride * steps != cell.last)
            return false;
        int64_t bad = 0;
        int64_t at = cell.first;
        for (int32_t k = 0; k < steps; ++k, at += stride)
            bad |= static_cast<int64_t>(g->pool[at].next) ^ (at + stride);
        if (bad != 0 || g->pool[cell.last].next != -1)
            return false;
        total += cell.count;
    }
    return total == stored;
}

// Every chain (free list included) walks inside the pool to its last entry, and together the
// chains hold every entry once. Every entry below stored is settled. The chains are walked a
// batch of cells at a time, a step of each in turn, so that the steps of one chain need not wait
// for the entries of another.
bool Consistent(const ExtrInfoGrid* g, int32_t stored)
{
    if (Consistent_Strided(g, stored))
        return true;
    const int kBatch = 64;
    const int64_t cells = Cell_Count(g);
    int64_t total = 0;
    int32_t at[kBatch];
    int32_t left[kBatch];
    int32_t last[kBatch];
    int active[kBatch];
    for (int64_t c0 = 0; c0 < cells; c0 += kBatch) {
        int n = 0;
        for (int64_t c = c0; c < cells && c < c0 + kBatch; ++c) {
            const ExtrInfoCell& cell = g->cells[c];
            if (cell.count < 0 || cell.count > stored)
                return false;
            if (cell.count == 0) {
                if (cell.first != -1 || cell.last != -1)
                    return false;
                continue;
            }
            at[n] = cell.first;
            left[n] = cell.count - 1;
            last[n] = cell.last;
            active[n] = n;
            ++n;
            total += cell.count;
        }
        for (int walking = n; walking > 0;) {
            for (int a = 0; a < walking;) {
                const int m = active[a];
                if (left[m] == 0) {
                    active[a] = active[--walking];
                    continue;
                }
                const int32_t i = at[m];
                if (i < 0 || i >= stored)
                    return false;
                at[m] = g->pool[i].next;
                --left[m];
                ++a;
            }
        }
        for (int m = 0; m < n; ++m) {
            const int32_t i = at[m];
            if (i < 0 || i >= stored || i != last[m] || g->pool[i].next != -1)
                return false;
        }
    }
    return total == stored;
}

bool Read_Body(FILE* fp, ExtrInfoGrid* g)
{
    uint32_t w[5];
    if (!Read_Words(fp, w, 1) || static_cast<int32_t>(w[0]) != Cell_Count(g))
        return false;
    const int64_t cells = Cell_Count(g);
    int64_t c = 0;
    auto take_cell = [&](const unsigned char* cw) {
        g->cells[c++] = ExtrInfoCell{static_cast<int32_t>(Wort(cw, 0)), static_cast<int32_t>(Wort(cw, 1)),
                                     static_cast<int32_t>(Wort(cw, 2)), g};
        return true;
    };
    if (!Read_Records<4>(fp, cells, take_cell) || !Read_Words(fp, w, 1))
        return false;
    const int32_t stored = static_cast<int32_t>(w[0]);
    if (stored < 0 || (stored > g->poolSize && !Resize_Pool(g, stored)))
        return false;
    int32_t i = 0;
    // Neighbouring entries mostly name the same object: its token is looked up once.
    uint32_t token = 0;
    void* object = nullptr;
    ExtrInfoEntry* pool = g->pool;
    auto take_entry = [&](const unsigned char* ew) {
        const int32_t next = static_cast<int32_t>(Wort(ew, 4));
        const uint32_t t = Wort(ew, 3);
        if ((t != token && !Object_Of(t, &object)) || next < -1 || next >= stored)
            return false;
        token = t;
        pool[i] = ExtrInfoEntry{Wort(ew, 0), Bits_Float(Wort(ew, 1)), Bits_Float(Wort(ew, 2)), object, next};
        ++i;
        return true;
    };
    const bool whole = Read_Records<5>(fp, stored, take_entry);
    // Read in index order from 0: every entry below i is settled.
    if (i > g->linked)
        g->linked = i;
    if (i > g->written)
        g->written = i;
    if (!whole || !Consistent(g, stored))
        return false;
    if (stored < g->poolSize) {
        // Entries beyond the stored pool are still chained in order by the reset.
        ExtrInfoCell* f = g->freeCell;
        if (f->count > 0)
            Stored(g, f->last).next = stored;
        else
            f->first = stored;
        f->last = g->poolSize - 1;
        f->count += g->poolSize - stored;
    }
    return true;
}

} // namespace

// ---- Lifecycle -------------------------------------------------------------------------------

int Init_ExtrInfo(int32_t rows, int32_t extreme_columns, int32_t plain_columns,
                  ExtrInfoGrid* grid)
{
    if (!grid)
        return 0;
    const int64_t r = rows > 0 ? rows : 0;
    const int64_t e = extreme_columns > 0 ? extreme_columns : 0;
    const int64_t p = plain_columns > 0 ? plain_columns : 0;
    const int64_t per_row = p + 2 * e;
    std::memset(grid, 0, sizeof *grid);
    if (per_row > kInt32Max || r * per_row + 1 > kInt32Max)
        return 0;
    const int64_t cells = r * per_row + 1;
    const int64_t bytes = cells * static_cast<int64_t>(sizeof(ExtrInfoCell));
    if (bytes > kInt32Max)
        return 0;
    grid->cells = static_cast<ExtrInfoCell*>(JUV_MALLOC(static_cast<size_t>(bytes)));
    if (!grid->cells)
        return 0;
    grid->rows = static_cast<int32_t>(r);
    grid->extremeColumns = static_cast<int32_t>(e);
    grid->plainColumns = static_cast<int32_t>(p);
    grid->cellsPerRow = static_cast<int32_t>(per_row);
    for (int64_t c = 0; c < cells; ++c)
        grid->cells[c] = ExtrInfoCell{0, -1, -1, grid};
    grid->freeCell = grid->cells + (cells - 1);
    Take_Spare(grid);
    ++g_live_grids;
    return 1;
}

ExtrInfoGrid* Create_ExtrInfo(int32_t rows, int32_t extreme_columns, int32_t plain_columns)
{
    ExtrInfoGrid* grid = static_cast<ExtrInfoGrid*>(JUV_MALLOC(sizeof(ExtrInfoGrid)));
    if (!grid)
        return nullptr;
    if (!Init_ExtrInfo(rows, extreme_columns, plain_columns, grid)) {
        JUV_FREE(grid);
        return nullptr;
    }
    return grid;
}

void Exit_ExtrInfo(ExtrInfoGrid* grid)
{
    if (!grid)
        return;
    if (!grid->cells) {
        JUV_FREE(grid->pool);
    } else if (--g_live_grids > 0 || g_spares_held > 0) {
        Keep_Spare(grid);
    } else {
        // The last grid: nothing is kept beyond the grids' lifetime.
        JUV_FREE(grid->pool);
        Free_Spares();
    }
    JUV_FREE(grid->cells);
    grid->pool = nullptr;
    grid->cells = nullptr;
    grid->freeCell = nullptr;
    grid->poolSize = 0;
    grid->capacity = 0;
    grid->linked = 0;
    grid->written = 0;
}

void Free_ExtrInfo(ExtrInfoGrid* grid)
{
    if (!grid)
        return;
    Exit_ExtrInfo(grid);
    JUV_FREE(grid);
}

void Hold_ExtrInfo_Spares(int hold)
{
    if (hold) {
        ++g_spares_held;
    } else if (g_spares_held > 0 && --g_spares_held == 0 && g_live_grids == 0) {
        Free_Spares();
    }
}

int Reset_ExtrInfo(ExtrInfoGrid* grid)
{
    if (!grid || !grid->cells || !grid->freeCell)
        return 0;
    grid->longestChain = 0;
    const int64_t cells = static_cast<int64_t>(grid->rows) * grid->cellsPerRow;
    for (int64_t c = 0; c < cells; ++c)
        grid->cells[c] = ExtrInfoCell{0, -1, -1, grid};
    grid->linked = 0;  // every entry free, chained in index order
    if (grid->poolSize > 0)
        *grid->freeCell = ExtrInfoCell{grid->poolSize, 0, grid->poolSize - 1, grid};
    else
        *grid->freeCell = ExtrInfoCell{0, -1, -1, grid};
    return 1;
}

int Reserve_ExtrInfo_Block(ExtrInfoGrid* grid, int32_t count)
{
    if (!grid || !grid->cells)
        return 0;
    return count <= grid->capacity || Grow_Block(grid, count) ? 1 : 0;
}

int Reserve_ExtrInfo_Fresh(ExtrInfoGrid* grid, int32_t count)
{
    ExtrInfoCell* f = grid ? grid->freeCell : nullptr;
    if (!f || count < 1)
        return 0;
    // Fresh: the free list starts at the linked mark, or it is empty with every entry taken.
    if (f->count > 0 ? f->first != grid->linked : grid->linked != grid->poolSize)
        return 0;
    while (f->count < count) {
        // The steps the takes would grow the pool in once the list runs empty; the entries
        // join its untouched tail, so nothing is settled.
        const int32_t old = grid->poolSize;
        const int64_t size = static_cast<int64_t>(old) + Growth_Step(grid);
        if (!Grow_Block(grid, size))
            return 0;
        grid->poolSize = static_cast<int32_t>(size);
        if (f->count == 0)
            f->first = old;
        f->count += grid->poolSize - old;
        f->last = grid->poolSize - 1;
    }
    return 1;
}

int Swap_ExtrInfo(ExtrInfoGrid* a, ExtrInfoGrid* b)
{
    if (!a || !b || !a->cells || !b->cells || a->rows != b->rows ||
        a->extremeColumns != b->extremeColumns || a->plainColumns != b->plainColumns)
        return 0;
    if (a == b)
        return 1;
    const ExtrInfoGrid kept = *a;
    *a = *b;
    *b = kept;
    const int64_t cells = Cell_Count(a);
    for (int64_t c = 0; c < cells; ++c) {
        a->cells[c].grid = a;
        b->cells[c].grid = b;
    }
    return 1;
}

// ---- Cells -----------------------------------------------------------------------------------

ExtrInfoCell* Get_ExtrInfo_Cell2(const ExtrInfoGrid* grid, int row, int column, int plane)
{
    return Get_ExtrInfo_Cell(grid, row, column, plane);
}

ExtrInfoCell* Get_ExtrInfo_PlainCell(const ExtrInfoGrid* grid, int row, int column)
{
    if (!grid || column < 0 || column >= grid->plainColumns)
        return nullptr;
    return Cell_At(grid, row, 2 * static_cast<int64_t>(grid->extremeColumns) + column);
}

ExtrInfoCell* Get_ExtrInfo_PlainCell_B(const ExtrInfoGrid* grid, int row, int column)
{
    return Get_ExtrInfo_PlainCell(grid, row, column);
}

// ---- Chains ----------------------------------------------------------------------------------

int Append_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell)
{
    return Append(entry, cell);
}

int Prepend_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell)
{
    if (!entry || !Usable(cell))
        return 0;
    const ExtrInfoCell kept = *cell;
    cell->count = 0;
    cell->first = -1;
    cell->last = -1;
    const int ok = Append(entry, cell);
    if (kept.count > 0) {
        if (cell->count > 0) {
            Stored(cell->grid, cell->last).next = kept.first;
            cell->count += kept.count;
            cell->last = kept.last;
        } else {
            *cell = kept;
        }
    }
    Note_Length(cell->grid, cell);
    return ok;
}

int Set_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell)
{
    if (!entry || !Clear(cell))
        return 0;
    return Append(entry, cell);
}

int Clear_ExtrInfo_Cell(ExtrInfoCell* cell)
{
    return Clear(cell);
}

int Add_ExtrInfo_Chain(const ExtrInfoCell* source, ExtrInfoCell* target, float factor)
{
    if (!Usable(target))
        return 0;
    return Append_Chain(source, target, factor);
}

int Copy_ExtrInfo_Chain(const ExtrInfoCell* source, ExtrInfoCell* target, float factor)
{
    if (!source || !Usable(target))
        return 0;
    if (source == target) {
        // Its own chain, scaled in place.
        ExtrInfoGrid* g = target->grid;
        int32_t i = target->first;
        for (int32_t k = 0; k < target->count; ++k) {
            if (!Valid_Index(g, i))
                return 0;
            ExtrInfoEntry& e = Stored(g, i);
            e.factor1 *= factor;
            i = e.next;
        }
        return 1;
    }
    if (!Clear(target))
        return 0;
    return Append_Chain(source, target, factor);
}

namespace {

// The extreme cells of source row source_row hold every settled entry of source (the chains are
// disjoint and hold only settled entries, so as many as the settled ones are all of them), and
// the extreme cells of target row `row` are empty: the row's chains can go over whole.
bool Whole_Extreme_Row(const ExtrInfoGrid* source, int32_t source_row, const ExtrInfoGrid* target,
                       int32_t row)
{
    if (!source || !target || source == target || !source->cells || !target->cells ||
        !source->freeCell || !target->freeCell ||
        source->extremeColumns != target->extremeColumns || source_row < 0 ||
        source_row >= source->rows || row < 0 || row >= target->rows)
        return false;
    const int32_t cells = 2 * source->extremeColumns;
    const ExtrInfoCell* from = Cell_At(source, source_row, 0);
    const ExtrInfoCell* to = Cell_At(target, row, 0);
    int64_t entries = 0;
    for (int32_t c = 0; c < cells; ++c) {
        if (to[c].count != 0)
            return false;
        entries += from[c].count > 0 ? from[c].count : 0;
    }
    return entries == source->linked;
}

// The row's cells of the source into those of the target, their indices moved by `at`; the
// longest chain noted.
void Take_Row_Cells(const ExtrInfoCell* from, ExtrInfoCell* to, int32_t cells, int32_t at,
                    ExtrInfoGrid* target)
{
    for (int32_t c = 0; c < cells; ++c) {
        if (from[c].count <= 0)
            continue;
        to[c] = ExtrInfoCell{from[c].count, from[c].first + at, from[c].last + at, target};
        Note_Length(target, to + c);
    }
}

} // namespace

int Copy_ExtrInfo_Extreme_Row(const ExtrInfoGrid* source, int32_t source_row,
                              ExtrInfoGrid* target, int32_t row, float factor)
{
    if (!Whole_Extreme_Row(source, source_row, target, row))
        return 0;
    const int32_t entries = source->linked;
    if (entries == 0)
        return 1;
    ExtrInfoRun run;
    if (!Open_ExtrInfo_Run(target, entries, &run))
        return 0;
    const int32_t at = run.first;
    const ExtrInfoEntry* e = source->pool;
    ExtrInfoEntry* t = target->pool + at;
    if (at == 0 && factor == 1.0f) {
        // The entries keep their indices and factors: the block as it is.
        std::memcpy(t, e, static_cast<size_t>(entries) * sizeof(ExtrInfoEntry));
    } else {
        for (int32_t k = 0; k < entries; ++k) {
            std::memcpy(t + k, e + k, sizeof(ExtrInfoEntry));
            t[k].factor1 *= factor;
            if (t[k].next >= 0)
                t[k].next += at;
        }
    }
    Take_Row_Cells(Cell_At(source, source_row, 0), Cell_At(target, row, 0),
                   2 * source->extremeColumns, at, target);
    run.next = at + entries;
    Close_ExtrInfo_Run(&run);
    return 1;
}

int Fits_ExtrInfo_Extreme_Row(const ExtrInfoGrid* source, int32_t source_row,
                              const ExtrInfoGrid* target, int32_t row)
{
    return Whole_Extreme_Row(source, source_row, target, row) ? 1 : 0;
}

int Move_ExtrInfo_Extreme_Row(ExtrInfoGrid* source, int32_t source_row, ExtrInfoGrid* target,
                              int32_t row)
{
    // A target without settled entries has no chains: its pool holds nothing to keep. The
    // blocks go on by shape (see Keep_Spare), so only grids of one shape exchange them.
    if (!source || !target || target->linked != 0 || source->rows != target->rows ||
        source->plainColumns != target->plainColumns)
        return 0;
    if (!Whole_Extreme_Row(source, source_row, target, row))
        return 0;
    // The pools change places with their marks and free lists; each free cell stays with its
    // grid.
    ExtrInfoGrid kept = *target;
    const ExtrInfoCell free_kept = *target->freeCell;
    target->poolSize = source->poolSize;
    target->pool = source->pool;
    target->capacity = source->capacity;
    target->linked = source->linked;
    target->written = source->written;
    *target->freeCell = ExtrInfoCell{source->freeCell->count, source->freeCell->first,
                                     source->freeCell->last, target};
    source->poolSize = kept.poolSize;
    source->pool = kept.pool;
    source->capacity = kept.capacity;
    source->linked = kept.linked;
    source->written = kept.written;
    *source->freeCell = ExtrInfoCell{free_kept.count, free_kept.first, free_kept.last, source};
    Take_Row_Cells(Cell_At(source, source_row, 0), Cell_At(target, row, 0),
                   2 * source->extremeColumns, 0, target);
    // The source keeps no chain: every cell empty, every entry of its new pool free.
    return Reset_ExtrInfo(source);
}

int Add_ExtrInfo_Lastkollektiv(const Lastkollektiv* collective, ExtrInfoCell* cell, float factor)
{
    if (!collective || !Usable(cell))
        return 0;
    return Append_Terms(collective, cell, true, factor);
}

int Add_ExtrInfo_Source(Nachweis* proof, Extremierung* extremization, Lastkollektiv* collective,
                        LastkollektivGruppe* group, int32_t index1, int32_t index2, uint32_t kind,
                        ExtrInfoCell* cell)
{
    if (!Usable(cell))
        return 0;
    const ExtrInfoSource source{nullptr, index1, index2, collective, extremization, group, proof};
    return Append_Source(&source, kind, 1.0f, cell);
}

// ---- Swap form -------------------------------------------------------------------------------

int Write_ExtrInfo(FILE* fp, const ExtrInfoGrid* grid)
{
    if (!fp || !grid || !grid->cells)
        return 0;
    const int64_t cells = Cell_Count(grid);
    SwapOut out;
    out.fp = fp;
    out.ok = true;
    out.used = 0;
    const uint32_t count = static_cast<uint32_t>(cells);
    Put_Words(&out, &count, 1);
    const uint32_t grid_token = Token_Of(const_cast<ExtrInfoGrid*>(grid));
    for (int64_t c = 0; c < cells && out.ok; ++c) {
        const ExtrInfoCell& cell = grid->cells[c];
        const uint32_t cw[4] = {static_cast<uint32_t>(cell.count),
                                static_cast<uint32_t>(cell.first),
                                static_cast<uint32_t>(cell.last), grid_token};
        Put_Words(&out, cw, 4);
    }
    const uint32_t pool = static_cast<uint32_t>(grid->poolSize);
    Put_Words(&out, &pool, 1);
    // Neighbouring entries mostly name the same object: its token is looked up once.
    void* object = nullptr;
    uint32_t token = 0;
    for (int32_t i = 0; i < grid->poolSize && out.ok;) {
        const size_t room = (kChunkBytes - out.used) / kEntryBytes;
        if (room == 0) {
            Flush_Out(&out);
            continue;
        }
        const int32_t end = grid->poolSize - i < static_cast<int64_t>(room)
                                ? grid->poolSize
                                : i + static_cast<int32_t>(room);
        unsigned char* at = out.bytes + out.used;
        auto put = [&](const ExtrInfoEntry& e) {
            if (e.object != object) {
                object = e.object;
                token = Token_After(token, object);
            }
            Put_Head(at, e);
            Put_U32(at + 12, token);
            Put_U32(at + 16, static_cast<uint32_t>(e.next));
            at += kEntryBytes;
        };
        // The settled entries as they are stored, the rest as they stand.
        const int32_t settled = end < grid->linked ? end : grid->linked;
        for (const ExtrInfoEntry* e = grid->pool + i; i < settled; ++i, ++e)
            put(*e);
        for (; i < end; ++i)
            put(Entry_At(grid, i));
        out.used = static_cast<size_t>(at - out.bytes);
    }
    Flush_Out(&out);
    return !out.ok || std::ferror(fp) ? 0 : 1;
}

int Read_ExtrInfo(FILE* fp, ExtrInfoGrid* grid)
{
    if (!fp || !Reset_ExtrInfo(grid))
        return 0;
    if (!Read_Body(fp, grid)) {
        Reset_ExtrInfo(grid);
        return 0;
    }
    return 1;
}

// ---- Labels ----------------------------------------------------------------------------------

int Format_ExtrInfo_Label(char* buffer, int size, const ExtrInfoCell* cell, int flags,
                          const char* const* names)
{
    if (!buffer || size < 1)
        return -1;
    buffer[0] = '\0';
    if (!cell || !cell->grid)
        return -1;
    if (cell->count <= 0)
        return 0;
    if (!Valid_Index(cell->grid, cell->first))
        return -1;
    std::string label;
    label.reserve(static_cast<size_t>(size) + 64);
    const bool whole = Build_Label(cell, flags, names, static_cast<size_t>(size), label);
    int length = static_cast<int>(label.size());
    if (length > size - 1) {
        const int dots = size >= 4 ? 3 : size - 1;
        label.resize(static_cast<size_t>(size - 1 - dots));
        label.append(static_cast<size_t>(dots), '.');
        length = size - 1;
    }
    std::memcpy(buffer, label.data(), label.size());
    buffer[label.size()] = '\0';
    return whole ? length : -1;
}

int Print_ExtrInfo_Label(FILE* fp, const ExtrInfoCell* cell, int flags, const char* prefix,
                         int first_width, const char* continuation_prefix,
                         int continuation_width, char fill, const char* const* names)
{
    if (!fp)
        return 0;
    char label[1000];
    const int result = Format_ExtrInfo_Label(label, sizeof label, cell, flags, names);
    if (result < 0 && label[0] == '\0')
        return 0;
    if (label[0] == '\0')
        return 1;
    if (prefix)
        crt_fprintf_columns(fp, "%s", prefix);  // gives back a blank owed by the row's numbers
    int width = first_width;
    if (width < 1) {
        if (continuation_width < 1)
            return std::ferror(fp) || result < 0 ? 0 : 1;
        std::fputs("\n", fp);
        if (continuation_prefix)
            std::fputs(continuation_prefix, fp);
        width = continuation_width;
    }
    const char* rest = label;
    while (static_cast<int>(std::strlen(rest)) > width) {
        int cut = width;
        for (int k = width - 1; k > 0; --k) {
            if (rest[k] == '+') {
                cut = k;
                break;
            }
        }
        std::fwrite(rest, 1, static_cast<size_t>(cut), fp);
        if (cut < width && fill)
            for (int k = cut; k < width; ++k)
                std::fputc(fill, fp);
        rest += cut;
        if (continuation_width < 1)
            return std::ferror(fp) || result < 0 ? 0 : 1;
        std::fputs("\n", fp);
        if (continuation_prefix)
            std::fputs(continuation_prefix, fp);
        width = continuation_width;
    }
    std::fputs(rest, fp);
    return std::ferror(fp) || result < 0 ? 0 : 1;
}
