// Result-matrix kernels. Row addresses are formed in pointer-width arithmetic, so a large matrix
// cannot wrap an int product.
#include "dozuriro/model/ergmatrix.h"

#include <cstddef>
#include <cstring>

namespace {

enum Op { OP_SET, OP_ADD, OP_MERGE };

// Where the provenance of a written block comes from.
enum InfoMode {
    INFO_NONE,
    INFO_ENTRIES,  // entry1 / entry2 by the factor used
    INFO_GRID      // the source grid's cell, scaled by the factor used
};

struct Info {
    InfoMode mode;
    const ExtrInfoEntry* entry1;
    const ExtrInfoEntry* entry2;
    const ExtrInfoGrid* src;
    ExtrInfoGrid* dst;
};

Info No_Info()
{
    return Info{INFO_NONE, nullptr, nullptr, nullptr, nullptr};
}

Info Entry_Info(const ExtrInfoEntry* e1, const ExtrInfoEntry* e2, ExtrInfoGrid* grid)
{
    if (!e1 || !e2 || !grid)
        return No_Info();
    return Info{INFO_ENTRIES, e1, e2, nullptr, grid};
}

Info Grid_Info(const ExtrInfoGrid* src, ExtrInfoGrid* dst)
{
    if (!src || !dst)
        return No_Info();
    return Info{INFO_GRID, nullptr, nullptr, src, dst};
}

double* Row(const ErgebnisMatrix* m, int row)
{
    return m->werte + static_cast<ptrdiff_t>(row) * m->zeilenabstand;
}

bool Has_Rows(const ErgebnisMatrix* src, int n)
{
    return src && n > 0 && src->zeilen > 0;
}

// dst := f x src over n values; f exactly 1 copies bytes.
void Scaled(double* dst, const double* src, int n, double f, bool one)
{
    if (one) {
        std::memmove(dst, src, static_cast<size_t>(n) * sizeof(double));
        return;
    }
    for (int k = 0; k < n; ++k)
        dst[k] = f * src[k];
}

// Two values a step where the blocks do not overlap (the compiler pairs them; each value is the
// same product and sum as one at a time).
void Add_Scaled_Apart(double* __restrict dst, const double* __restrict src, int n, double f)
{
    int k = 0;
    for (; k + 2 <= n; k += 2) {
        const double a = dst[k] + f * src[k];
        const double b = dst[k + 1] + f * src[k + 1];
        dst[k] = a;
        dst[k + 1] = b;
    }
    for (; k < n; ++k)
        dst[k] += f * src[k];
}

void Add_Scaled(double* dst, const double* src, int n, double f)
{
    if (dst + n <= src || src + n <= dst) {
        Add_Scaled_Apart(dst, src, n, f);
        return;
    }
    for (int k = 0; k < n; ++k)
        dst[k] += f * src[k];
}

// Provenance of one written block of a plane: target cell (row, column, plane); which is 1 or 2
// (the factor used), f that factor; src_row/src_col/src_plane name the source cell of a grid
// twin (src_plane < 0: the plain cell (src_row, 0)).
void Record(const Info& info, Op op, int row, int column, int plane, int which, double f,
            int src_row, int src_col, int src_plane)
{
    if (info.mode == INFO_NONE)
        return;
    ExtrInfoCell* cell = Get_ExtrInfo_Cell(info.dst, row, column, plane);
    if (!cell)
        return;
    if (info.mode == INFO_ENTRIES) {
        const ExtrInfoEntry* e = which == 1 ? info.entry1 : info.entry2;
        if (op == OP_ADD)
            Append_ExtrInfo_Plain(e, cell);
        else
            Set_ExtrInfo_Plain(e, cell);
        return;
    }
    const ExtrInfoCell* from = src_plane < 0
                                   ? Get_ExtrInfo_PlainCell(info.src, src_row, 0)
                                   : Get_ExtrInfo_Cell(info.src, src_row, src_col, src_plane);
    if (!from)
        return;
    if (op == OP_ADD)
        Add_ExtrInfo_Chain(from, cell, static_cast<float>(f));
    else
        Copy_ExtrInfo_Chain(from, cell, static_cast<float>(f));
}

// dst += p over N values (a multiple of four; p apart from dst), four a step and unrolled whole:
// the compiler pairs them, or takes all four at once where the processor has the wider registers
// (each value is the same sum).
template <int N>
inline __attribute__((always_inline)) void Add_Values_Of(double* __restrict dst,
                                                         const double* __restrict p)
{
    static_assert(N % 4 == 0, "four values a step");
#pragma GCC unroll 16
    for (int k = 0; k < N; k += 4) {
        const double a = dst[k] + p[k];
        const double b = dst[k + 1] + p[k + 1];
        const double c = dst[k + 2] + p[k + 2];
        const double d = dst[k + 3] + p[k + 3];
        dst[k] = a;
        dst[k + 1] = b;
        dst[k + 2] = c;
        dst[k + 3] = d;
    }
}

// dst += p over n values (p apart from dst), as Add_Values_Of four a step.
inline __attribute__((always_inline)) void Add_Values(double* __restrict dst,
                                                      const double* __restrict p, int n)
{
    int k = 0;
    for (; k + 4 <= n; k += 4)
        Add_Values_Of<4>(dst + k, p + k);
    for (; k < n; ++k)
        dst[k] += p[k];
}

// Block j of the minimum plane mn += the scaled copy with the smaller leading value j (p2 on a
// tie), block j of the maximum plane mx += the other (n blocks of n values each).
#if defined(__x86_64__) || defined(__i386__)
#define ERG_WIDE_CLONES __attribute__((target_clones("avx", "default")))
#else
#define ERG_WIDE_CLONES
#endif
template <int N>
inline __attribute__((always_inline)) void Add_Into_Blocks_Of(double* mn, double* mx,
                                                              const double* p1, const double* p2)
{
    for (int j = 0; j < N; ++j) {
        const bool f2_high = p2[j] > p1[j];
        Add_Values_Of<N>(mn + j * N, f2_high ? p1 : p2);
        Add_Values_Of<N>(mx + j * N, f2_high ? p2 : p1);
    }
}

// The 16 values of a state in the module's runs: with the count fixed every block is a few wide
// adds without a loop of its own.
const int kZustandWerte = 16;

ERG_WIDE_CLONES void Add_Into_Blocks(double* mn, double* mx, const double* p1, const double* p2,
                                     int n)
{
    if (n == kZustandWerte) {
        Add_Into_Blocks_Of<kZustandWerte>(mn, mx, p1, p2);
        return;
    }
    for (int j = 0; j < n; ++j) {
        const bool f2_high = p2[j] > p1[j];
        Add_Values(mn + static_cast<ptrdiff_t>(j) * n, f2_high ? p1 : p2, n);
        Add_Values(mx + static_cast<ptrdiff_t>(j) * n, f2_high ? p2 : p1, n);
    }
}

// p1 := f1 x x and p2 := f2 x x over N values; with the count fixed the products go in pairs.
template <int N>
inline __attribute__((always_inline)) void Scale_Both_Of(const double* __restrict x, double f1,
                                                         double f2, double* __restrict p1,
                                                         double* __restrict p2)
{
    for (int k = 0; k < N; ++k) {
        p1[k] = f1 * x[k];
        p2[k] = f2 * x[k];
    }
}

// States of up to this many values are added with their two scaled copies made once.
const int kScaledOnce = 64;

// The add of one plain state x into both planes of row r with an entry per cell (Row_Into_Planes
// with OP_ADD, f2 not 0 and entries), the 2 x n entries taken in one run of fresh entries. Each
// value is the same product and sum as there. False, with nothing changed, when the row's cells
// or the grid's free list do not allow the run.
bool Add_Row_In_Run(const double* x, double* mn, double* mx, int n, double f1, double f2,
                    const Info& info, int r, int dst_col)
{
    ExtrInfoGrid* g = info.dst;
    const uint32_t composite = EXTRINFO_KETTE | EXTRINFO_QUELLE;
    if (n > kScaledOnce || (info.entry1->kind & composite) || (info.entry2->kind & composite) ||
        !g->cells || r < 0 || r >= g->rows || dst_col < 0 ||
        static_cast<int64_t>(dst_col) + n > g->extremeColumns)
        return false;
    // The scaled copies are made before anything is written: x must not be part of the planes.
    const double* lo = mn < mx ? mn : mx;
    const double* hi = (mn < mx ? mx : mn) + static_cast<ptrdiff_t>(n) * n;
    if (!(x + n <= lo || hi <= x))
        return false;
    ExtrInfoRun run;
    if (!Open_ExtrInfo_Run(g, 2 * n, &run))
        return false;
    ExtrInfoCell* cmin = g->cells + static_cast<ptrdiff_t>(r) * g->cellsPerRow + dst_col;
    ExtrInfoCell* cmax = cmin + g->extremeColumns;
    // Every cell with a chain (all but the first state): each entry goes to the end of one.
    // The cells' counts and ends in one sweep of minima and maxima: where every cell has a
    // chain, all fit the run (Fits_ExtrInfo_Run) when the highest end lies below it.
    int32_t lowest = cmin[0].count;
    int32_t longest_before = 0;
    uint32_t highest_last = 0;
    for (int j = 0; j < n; ++j) {
        const int32_t a = cmin[j].count, b = cmax[j].count;
        const uint32_t la = static_cast<uint32_t>(cmin[j].last);
        const uint32_t lb = static_cast<uint32_t>(cmax[j].last);
        lowest = a < lowest ? a : lowest;
        lowest = b < lowest ? b : lowest;
        longest_before = a > longest_before ? a : longest_before;
        longest_before = b > longest_before ? b : longest_before;
        highest_last = la > highest_last ? la : highest_last;
        highest_last = lb > highest_last ? lb : highest_last;
    }
    const bool chained = lowest > 0;
    if (chained) {
        if (highest_last >= static_cast<uint32_t>(run.first))
            return false;
    } else {
        for (int j = 0; j < n; ++j)
            if (!Fits_ExtrInfo_Run(&run, cmin + j) || !Fits_ExtrInfo_Run(&run, cmax + j))
                return false;
    }
    double p1[kScaledOnce], p2[kScaledOnce];
    if (n == kZustandWerte)
        Scale_Both_Of<kZustandWerte>(x, f1, f2, p1, p2);
    else
        for (int k = 0; k < n; ++k) {
            p1[k] = f1 * x[k];
            p2[k] = f2 * x[k];
        }
    Add_Into_Blocks(mn, mx, p1, p2, n);
    // The entries as the run stores them (end of chain), copied whole: the minimum cell's entry,
    // then the maximum cell's, column by column, the longest chain noted once at the end. Which
    // goes where follows the signs of the values: the pair is taken by index, not by a branch.
    ExtrInfoEntry e1 = *info.entry1, e2 = *info.entry2;
    e1.next = -1;
    e2.next = -1;
    // Both orders of the column's two entries, by f2_high.
    const ExtrInfoEntry e[2][2] = {{e2, e1}, {e1, e2}};
    ExtrInfoEntry* pool = g->pool;
    const int32_t at = run.first;
    int32_t longest = g->longestChain;
    if (chained) {
        // Each cell's fields are read before anything of the column is written.
        for (int j = 0; j < n; ++j) {
            const int f2_high = p2[j] > p1[j];
            const int32_t i = at + 2 * j;
            ExtrInfoCell* a = cmin + j;
            ExtrInfoCell* b = cmax + j;
            const int32_t a_last = a->last, a_count = a->count;
            const int32_t b_last = b->last, b_count = b->count;
            std::memcpy(pool + i, e[f2_high], 2 * sizeof(ExtrInfoEntry));
            pool[a_last].next = i;
            pool[b_last].next = i + 1;
            a->count = a_count + 1;
            a->last = i;
            b->count = b_count + 1;
            b->last = i + 1;
        }
        if (longest_before + 1 > longest)
            longest = longest_before + 1;
    } else {
        for (int j = 0; j < n; ++j) {
            const int f2_high = p2[j] > p1[j];
            const int32_t i = at + 2 * j;
            std::memcpy(pool + i, e[f2_high], 2 * sizeof(ExtrInfoEntry));
            Link_ExtrInfo_Run_Entry(pool, cmin + j, i, &longest);
            Link_ExtrInfo_Run_Entry(pool, cmax + j, i + 1, &longest);
        }
    }
    g->longestChain = longest;
    run.next = at + 2 * n;
    Close_ExtrInfo_Run(&run);
    return true;
}

// One plain state x (n values) into the planes of target row r.
void Row_Into_Planes(const double* x, double* mn, double* mx, int n, double f1, double f2,
                     bool ones, Op op, const Info& info, int r, int dst_col, int src_row)
{
    const bool add_one = op == OP_ADD && f2 == 0.0;
    if (op == OP_ADD && !add_one && info.mode == INFO_ENTRIES &&
        Add_Row_In_Run(x, mn, mx, n, f1, f2, info, r, dst_col))
        return;
    for (int j = 0; j < n; ++j) {
        const double v = x[j];
        const bool f2_high = f2 * v > f1 * v;
        const double fl = f2_high ? f1 : f2;
        const double fh = f2_high ? f2 : f1;
        const int wl = f2_high ? 1 : 2;
        const int wh = f2_high ? 2 : 1;
        double* bmin = mn + static_cast<ptrdiff_t>(j) * n;
        double* bmax = mx + static_cast<ptrdiff_t>(j) * n;
        switch (op) {
        case OP_SET:
            Scaled(bmin, x, n, fl, ones);
            Scaled(bmax, x, n, fh, ones);
            Record(info, op, r, dst_col + j, EXTRINFO_MIN, wl, fl, src_row, 0, -1);
            Record(info, op, r, dst_col + j, EXTRINFO_MAX, wh, fh, src_row, 0, -1);
            break;
        case OP_ADD:
            if (add_one) {
                const int plane = f1 * v < 0.0 ? EXTRINFO_MIN : EXTRINFO_MAX;
                Add_Scaled(plane == EXTRINFO_MIN ? bmin : bmax, x, n, f1);
                Record(info, op, r, dst_col + j, plane, 1, f1, src_row, 0, -1);
            } else {
                Add_Scaled(bmin, x, n, fl);
                Add_Scaled(bmax, x, n, fh);
                Record(info, op, r, dst_col + j, EXTRINFO_MIN, wl, fl, src_row, 0, -1);
                Record(info, op, r, dst_col + j, EXTRINFO_MAX, wh, fh, src_row, 0, -1);
            }
            break;
        case OP_MERGE: {
            const bool new_max = fh * v > bmax[j];
            const bool new_min = fl * v < bmin[j];
            if (new_max) {
                Scaled(bmax, x, n, fh, ones);
                Record(info, op, r, dst_col + j, EXTRINFO_MAX, wh, fh, src_row, 0, -1);
            }
            if (new_min) {
                Scaled(bmin, x, n, fl, ones);
                Record(info, op, r, dst_col + j, EXTRINFO_MIN, wl, fl, src_row, 0, -1);
            }
            break;
        }
        }
    }
}

// Source and target planes of one row pair.
struct Planes {
    const double* smin;
    const double* smax;
    double* dmin;
    double* dmax;
};

Planes Row_Planes(const ErgebnisMatrix* src, int i, int src_col, ErgebnisMatrix* dst, int r,
                  int dst_col)
{
    const double* s = Row(src, i);
    double* d = Row(dst, r);
    return Planes{s + src->minOffset + src_col, s + src->maxOffset + src_col,
                  d + dst->minOffset + dst_col, d + dst->maxOffset + dst_col};
}

// A factor's candidate: the source block it scales, that block's plane and its leading value.
struct Candidate {
    const double* block;
    int plane;
    double value;
    double f;
};

// The planes of source row i into those of target row r. Each element of both written blocks
// is computed before either is written, so a source that is the target row itself stays sound.
void Planes_Into_Planes(const Planes& p, int n, double f1, double f2, bool ones, Op op,
                        const Info& info, int i, int src_col, int r, int dst_col)
{
    if (ones && op == OP_SET) {
        const size_t bytes = static_cast<size_t>(n) * static_cast<size_t>(n) * sizeof(double);
        std::memmove(p.dmin, p.smin, bytes);
        std::memmove(p.dmax, p.smax, bytes);
        for (int j = 0; j < n; ++j) {
            Record(info, op, r, dst_col + j, EXTRINFO_MIN, 0, 1.0, i, src_col + j, EXTRINFO_MIN);
            Record(info, op, r, dst_col + j, EXTRINFO_MAX, 0, 1.0, i, src_col + j, EXTRINFO_MAX);
        }
        return;
    }
    for (int j = 0; j < n; ++j) {
        const ptrdiff_t at = static_cast<ptrdiff_t>(j) * n;
        const double* bmin = p.smin + at;
        const double* bmax = p.smax + at;
        const double m = bmin[j];
        const double M = bmax[j];
        const Candidate l1 = f1 >= 0.0 ? Candidate{bmin, EXTRINFO_MIN, f1 * m, f1}
                                       : Candidate{bmax, EXTRINFO_MAX, f1 * M, f1};
        const Candidate h1 = f1 >= 0.0 ? Candidate{bmax, EXTRINFO_MAX, f1 * M, f1}
                                       : Candidate{bmin, EXTRINFO_MIN, f1 * m, f1};
        const Candidate l2 = f2 >= 0.0 ? Candidate{bmin, EXTRINFO_MIN, f2 * m, f2}
                                       : Candidate{bmax, EXTRINFO_MAX, f2 * M, f2};
        const Candidate h2 = f2 >= 0.0 ? Candidate{bmax, EXTRINFO_MAX, f2 * M, f2}
                                       : Candidate{bmin, EXTRINFO_MIN, f2 * m, f2};
        Candidate lo = l2;
        Candidate hi = h1;
        if (h2.value > l1.value) {
            if (l2.value > l1.value)
                lo = l1;
            if (h2.value > h1.value)
                hi = h2;
        }
        double* tmin = p.dmin + at;
        double* tmax = p.dmax + at;
        bool write_min = true;
        bool write_max = true;
        if (op == OP_MERGE) {
            write_min = lo.value < tmin[j];
            write_max = hi.value > tmax[j];
        }
        for (int k = 0; k < n; ++k) {
            const double a = lo.f * lo.block[k];
            const double b = hi.f * hi.block[k];
            if (op == OP_ADD) {
                tmin[k] += a;
                tmax[k] += b;
            } else {
                if (write_min)
                    tmin[k] = a;
                if (write_max)
                    tmax[k] = b;
            }
        }
        if (write_min)
            Record(info, op, r, dst_col + j, EXTRINFO_MIN, 0, lo.f, i, src_col + j, lo.plane);
        if (write_max)
            Record(info, op, r, dst_col + j, EXTRINFO_MAX, 0, hi.f, i, src_col + j, hi.plane);
    }
}

void Rows_To_Planes(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                    int dst_row, int dst_col, double f1, double f2, Op op, const Info& info)
{
    if (!Has_Rows(src, n))
        return;
    const bool ones = f1 == 1.0 && f2 == 1.0;
    for (int i = 0; i < src->zeilen; ++i) {
        const int r = dst_row + i;
        double* d = Row(dst, r);
        Row_Into_Planes(Row(src, i) + src_col, d + dst->minOffset + dst_col,
                        d + dst->maxOffset + dst_col, n, f1, f2, ones, op, info, r, dst_col, i);
    }
}

void Planes_To_Planes(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                      int dst_row, int dst_col, double f1, double f2, Op op, const Info& info)
{
    if (!Has_Rows(src, n))
        return;
    const bool ones = f1 == 1.0 && f2 == 1.0;
    for (int i = 0; i < src->zeilen; ++i) {
        const int r = dst_row + i;
        Planes_Into_Planes(Row_Planes(src, i, src_col, dst, r, dst_col), n, f1, f2, ones, op, info,
                           i, src_col, r, dst_col);
    }
}

// Flagged rows (from plain rows or from planes), vectors unchanged.
void Masked(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst, int dst_row,
            int dst_col, const int* flags, int* dst_flags, bool merge, bool from_planes,
            const Info& info)
{
    if (!Has_Rows(src, n) || !flags)
        return;
    for (int i = 0; i < src->zeilen; ++i) {
        if (flags[i] == 0)
            continue;
        const Op op = merge && !(dst_flags && dst_flags[i] == 0) ? OP_MERGE : OP_SET;
        const int r = dst_row + i;
        if (from_planes) {
            Planes_Into_Planes(Row_Planes(src, i, src_col, dst, r, dst_col), n, 1.0, 1.0, true, op,
                               info, i, src_col, r, dst_col);
        } else {
            double* d = Row(dst, r);
            Row_Into_Planes(Row(src, i) + src_col, d + dst->minOffset + dst_col,
                            d + dst->maxOffset + dst_col, n, 1.0, 1.0, true, op, info, r, dst_col,
                            i);
        }
        if (dst_flags)
            dst_flags[i] = merge ? (dst_flags[i] | flags[i]) : flags[i];
    }
}

void Plain_Rows(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst, int dst_row,
                int dst_col, double f, bool add, const ExtrInfoEntry* entry, ExtrInfoGrid* grid)
{
    if (!Has_Rows(src, n))
        return;
    const bool one = f == 1.0;
    const bool info = entry && grid;
    for (int i = 0; i < src->zeilen; ++i) {
        const int r = dst_row + i;
        const double* x = Row(src, i) + src_col;
        double* t = Row(dst, r) + dst_col;
        if (add)
            Add_Scaled(t, x, n, f);
        else
            Scaled(t, x, n, f, one);
        if (info) {
            ExtrInfoCell* cell = Get_ExtrInfo_PlainCell(grid, r, 0);
            if (!cell)
                continue;
            if (add)
                Append_ExtrInfo_Plain(entry, cell);
            else
                Set_ExtrInfo_Plain(entry, cell);
        }
    }
}

double* Row_Part(const ErgebnisMatrix* matrix, int row, int offset)
{
    if (!matrix || !matrix->werte || row < 0 || row >= matrix->zeilen)
        return nullptr;
    return Row(matrix, row) + offset;
}

} // namespace

double* Get_Ergebnis_Zeile(const ErgebnisMatrix* matrix, int row)
{
    return Row_Part(matrix, row, 0);
}

double* Get_Ergebnis_MinZeile(const ErgebnisMatrix* matrix, int row)
{
    return matrix ? Row_Part(matrix, row, matrix->minOffset) : nullptr;
}

double* Get_Ergebnis_MaxZeile(const ErgebnisMatrix* matrix, int row)
{
    return matrix ? Row_Part(matrix, row, matrix->maxOffset) : nullptr;
}

void Copy_Ergebnis_Rows(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                        int dst_row, int dst_col, double f)
{
    Plain_Rows(src, src_col, n, dst, dst_row, dst_col, f, false, nullptr, nullptr);
}

void Add_Ergebnis_Rows(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                       int dst_row, int dst_col, double f)
{
    Plain_Rows(src, src_col, n, dst, dst_row, dst_col, f, true, nullptr, nullptr);
}

void Copy_Ergebnis_Rows_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                             int dst_row, int dst_col, double f, const ExtrInfoEntry* entry,
                             ExtrInfoGrid* grid)
{
    Plain_Rows(src, src_col, n, dst, dst_row, dst_col, f, false, entry, grid);
}

void Add_Ergebnis_Rows_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                            int dst_row, int dst_col, double f, const ExtrInfoEntry* entry,
                            ExtrInfoGrid* grid)
{
    Plain_Rows(src, src_col, n, dst, dst_row, dst_col, f, true, entry, grid);
}

void Init_Extrem_From_Rows(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                           int dst_row, int dst_col, double f1, double f2)
{
    Rows_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_SET, No_Info());
}

void Add_Extrem_From_Rows(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                          int dst_row, int dst_col, double f1, double f2)
{
    Rows_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_ADD, No_Info());
}

void Merge_Extrem_From_Rows(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                            int dst_row, int dst_col, double f1, double f2)
{
    if (f1 == 1.0 && f2 == 1.0)
        Merge_Extrem_From_Rows_Plain(src, src_col, n, dst, dst_row, dst_col);
    else
        Merge_Extrem_From_Rows_Scaled(src, src_col, n, dst, dst_row, dst_col, f1, f2);
}

void Merge_Extrem_From_Rows_Scaled(const ErgebnisMatrix* src, int src_col, int n,
                                   ErgebnisMatrix* dst, int dst_row, int dst_col, double f1,
                                   double f2)
{
    Rows_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_MERGE, No_Info());
}

void Merge_Extrem_From_Rows_Plain(const ErgebnisMatrix* src, int src_col, int n,
                                  ErgebnisMatrix* dst, int dst_row, int dst_col)
{
    Rows_To_Planes(src, src_col, n, dst, dst_row, dst_col, 1.0, 1.0, OP_MERGE, No_Info());
}

void Init_Extrem_From_Rows_Info(const ErgebnisMatrix* src, int src_col, int n,
                                ErgebnisMatrix* dst, int dst_row, int dst_col, double f1,
                                double f2, const ExtrInfoEntry* entry1,
                                const ExtrInfoEntry* entry2, ExtrInfoGrid* grid)
{
    Rows_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_SET,
                   Entry_Info(entry1, entry2, grid));
}

void Add_Extrem_From_Rows_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                               int dst_row, int dst_col, double f1, double f2,
                               const ExtrInfoEntry* entry1, const ExtrInfoEntry* entry2,
                               ExtrInfoGrid* grid)
{
    Rows_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_ADD,
                   Entry_Info(entry1, entry2, grid));
}

void Merge_Extrem_From_Rows_Info(const ErgebnisMatrix* src, int src_col, int n,
                                 ErgebnisMatrix* dst, int dst_row, int dst_col, double f1,
                                 double f2, const ExtrInfoEntry* entry1,
                                 const ExtrInfoEntry* entry2, ExtrInfoGrid* grid)
{
    Rows_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_MERGE,
                   Entry_Info(entry1, entry2, grid));
}

void Init_Extrem_From_Rows_InfoGrid(const ErgebnisMatrix* src, int src_col, int n,
                                    ErgebnisMatrix* dst, int dst_row, int dst_col, double f1,
                                    double f2, const ExtrInfoGrid* src_grid,
                                    ExtrInfoGrid* dst_grid)
{
    Rows_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_SET,
                   Grid_Info(src_grid, dst_grid));
}

void Merge_Extrem_From_Rows_InfoGrid(const ErgebnisMatrix* src, int src_col, int n,
                                     ErgebnisMatrix* dst, int dst_row, int dst_col, double f1,
                                     double f2, const ExtrInfoGrid* src_grid,
                                     ExtrInfoGrid* dst_grid)
{
    Rows_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_MERGE,
                   Grid_Info(src_grid, dst_grid));
}

void Copy_Extrem_Planes(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                        int dst_row, int dst_col, double f1, double f2)
{
    Planes_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_SET, No_Info());
}

void Add_Extrem_Planes(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                       int dst_row, int dst_col, double f1, double f2)
{
    Planes_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_ADD, No_Info());
}

void Merge_Extrem_Planes(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                         int dst_row, int dst_col, double f1, double f2)
{
    Planes_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_MERGE, No_Info());
}

void Copy_Extrem_Planes_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                             int dst_row, int dst_col, double f1, double f2,
                             const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid)
{
    Planes_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_SET,
                     Grid_Info(src_grid, dst_grid));
}

void Add_Extrem_Planes_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                            int dst_row, int dst_col, double f1, double f2,
                            const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid)
{
    Planes_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_ADD,
                     Grid_Info(src_grid, dst_grid));
}

void Merge_Extrem_Planes_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                              int dst_row, int dst_col, double f1, double f2,
                              const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid)
{
    Planes_To_Planes(src, src_col, n, dst, dst_row, dst_col, f1, f2, OP_MERGE,
                     Grid_Info(src_grid, dst_grid));
}

void Init_Extrem_From_Rows_Masked(const ErgebnisMatrix* src, int src_col, int n,
                                  ErgebnisMatrix* dst, int dst_row, int dst_col, const int* flags,
                                  int* dst_flags)
{
    Masked(src, src_col, n, dst, dst_row, dst_col, flags, dst_flags, false, false, No_Info());
}

void Merge_Extrem_From_Rows_Masked(const ErgebnisMatrix* src, int src_col, int n,
                                   ErgebnisMatrix* dst, int dst_row, int dst_col,
                                   const int* flags, int* dst_flags)
{
    Masked(src, src_col, n, dst, dst_row, dst_col, flags, dst_flags, true, false, No_Info());
}

void Copy_Extrem_Planes_Masked(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                               int dst_row, int dst_col, const int* flags, int* dst_flags)
{
    Masked(src, src_col, n, dst, dst_row, dst_col, flags, dst_flags, false, true, No_Info());
}

void Merge_Extrem_Planes_Masked(const ErgebnisMatrix* src, int src_col, int n,
                                ErgebnisMatrix* dst, int dst_row, int dst_col, const int* flags,
                                int* dst_flags)
{
    Masked(src, src_col, n, dst, dst_row, dst_col, flags, dst_flags, true, true, No_Info());
}

void Init_Extrem_From_Rows_Masked_Info(const ErgebnisMatrix* src, int src_col, int n,
                                       ErgebnisMatrix* dst, int dst_row, int dst_col,
                                       const int* flags, int* dst_flags,
                                       const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid)
{
    Masked(src, src_col, n, dst, dst_row, dst_col, flags, dst_flags, false, false,
           Grid_Info(src_grid, dst_grid));
}

void Merge_Extrem_From_Rows_Masked_Info(const ErgebnisMatrix* src, int src_col, int n,
                                        ErgebnisMatrix* dst, int dst_row, int dst_col,
                                        const int* flags, int* dst_flags,
                                        const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid)
{
    Masked(src, src_col, n, dst, dst_row, dst_col, flags, dst_flags, true, false,
           Grid_Info(src_grid, dst_grid));
}

void Copy_Extrem_Planes_Masked_Info(const ErgebnisMatrix* src, int src_col, int n,
                                    ErgebnisMatrix* dst, int dst_row, int dst_col,
                                    const int* flags, int* dst_flags,
                                    const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid)
{
    Masked(src, src_col, n, dst, dst_row, dst_col, flags, dst_flags, false, true,
           Grid_Info(src_grid, dst_grid));
}

void Merge_Extrem_Planes_Masked_Info(const ErgebnisMatrix* src, int src_col, int n,
                                     ErgebnisMatrix* dst, int dst_row, int dst_col,
                                     const int* flags, int* dst_flags,
                                     const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid)
{
    Masked(src, src_col, n, dst, dst_row, dst_col, flags, dst_flags, true, true,
           Grid_Info(src_grid, dst_grid));
}
