// Provenance of extreme values: a grid with one cell per value of a result buffer, each cell a
// chain of entries in one growable entry pool of the grid.
//
// Cell order of a row: the minimum cells of the extreme columns, then their maximum cells, then
// the plain cells; row r starts at cell r x cellsPerRow. The last cell of the grid is the free
// list of the pool. Cells and entries refer to entries by pool index, so a pool that moves on
// growth keeps every chain valid. The pool grows by 2 x rows + 100 entries and never shrinks.
// Read the pool's entries directly only where a cell's chain holds them: free entries that were
// never taken since the growth or reset are kept implicitly (see capacity, linked, written).
//
// Entries are handed in by value and copied. Composite kinds are expanded by the append and
// never stored: a chain reference (EXTRINFO_KETTE, object an ExtrInfoCell of any grid) appends
// that chain with every factor1 multiplied by the composite's factor1; a source
// (EXTRINFO_QUELLE, object an ExtrInfoSource) appends proof, extremization, group, collective
// entries, the collective's terms and the detail cell's chain as its bits select.
#ifndef DZ_EXTRINFO_H
#define DZ_EXTRINFO_H

#include <cstdint>
#include <cstdio>

struct ExtrInfoGrid;
struct Nachweis;
struct Extremierung;
struct Lastkollektiv;
struct LastkollektivGruppe;

// Entry kinds as stored.
enum : uint32_t {
    EXTRINFO_KOLLEKTIV_TERM = 0x1000,  // Lastkollektiv with factor1, factor2: "Lk%d"
    EXTRINFO_LASTFALL_TERM = 0x2000,   // Lastfall: "Lf%d", or "Ip%d" for an imperfection
    EXTRINFO_EINWIRKUNG_TERM = 0x4000, // Einwirkung: "Ew%d"
    EXTRINFO_NACHWEIS = 0x8000,        // Nachweis: "Nw%d:"
    EXTRINFO_EXTREMIERUNG = 0x10000,   // Extremierung; factor1 component, factor2 min(0)/max
    EXTRINFO_LASTKOLLEKTIV = 0x20000,  // Lastkollektiv: "Lk%d:"
    EXTRINFO_GRUPPE = 0x40000          // LastkollektivGruppe; factor1 component, factor2 selector
};

// Composite kind bits (expanded by the append).
enum : uint32_t {
    EXTRINFO_NUR_TERME = 0x8000000,         // source: no group or collective entry beside a collective
    EXTRINFO_KETTE = 0x10000000,            // chain reference: object is an ExtrInfoCell
    EXTRINFO_QUELLE = 0x20000000,           // source: object is an ExtrInfoSource
    EXTRINFO_KOLLEKTIV_TERME = 0x40000000   // source: the collective's entries as terms
};

// Planes of Get_ExtrInfo_Cell: 1 the maximum cell, any other value the minimum cell.
enum { EXTRINFO_MIN = 0, EXTRINFO_MAX = 1 };

// Label flags.
enum {
    EXTRINFO_OHNE_NACHWEIS = 0x1,
    EXTRINFO_OHNE_EXTREMIERUNG = 0x2,
    EXTRINFO_OHNE_LASTKOLLEKTIV = 0x4,
    EXTRINFO_MIT_NAMEN = 0x8,  // "[min|max name]"; only with a names array
    EXTRINFO_OHNE_GRUPPE = 0x10
};

// Packed to 4 bytes: the pool holds an entry per term of every chain, and without the padding
// around the pointer an entry takes 24 bytes instead of 32.
#pragma pack(push, 4)
struct ExtrInfoEntry {
    uint32_t kind;
    float factor1;
    float factor2;
    void* object;  // model object (or cell, source), not owned
    int32_t next;  // pool index of the next entry of the chain or free list, -1 at the end
};
#pragma pack(pop)
static_assert(sizeof(ExtrInfoEntry) == 24, "a pool entry is 24 bytes");

struct ExtrInfoCell {
    int32_t count;  // entries in the chain
    int32_t first;  // pool index, -1 for none
    int32_t last;   // pool index, -1 for none
    ExtrInfoGrid* grid;
};

struct ExtrInfoGrid {
    int32_t rows;
    int32_t extremeColumns;
    int32_t plainColumns;
    int32_t cellsPerRow;   // plainColumns + 2 x extremeColumns
    int32_t longestChain;  // largest count any cell reached since the last reset
    int32_t poolSize;
    ExtrInfoCell* cells;   // rows x cellsPerRow + 1, owned
    ExtrInfoCell* freeCell;  // the last cell: free list of the pool
    ExtrInfoEntry* pool;   // poolSize entries, owned; null while empty
    // Storage of the pool, not part of its contents: the block holds capacity entries (it may
    // come from a released grid of the same shape); from linked on the entries are free, the
    // tail of the free list in index order, without their next being stored; from written on
    // they hold nothing yet (kind 0, factors 0, no object), whatever the block holds there.
    int32_t capacity;
    int32_t linked;
    int32_t written;
};

// A source of extreme values as the extremization engine names it.
struct ExtrInfoSource {
    ExtrInfoCell* detailCell;  // a cell whose chain continues the trace, or null
    int32_t index1;            // component index
    int32_t index2;            // minimum/maximum selector
    Lastkollektiv* collective;
    Extremierung* extremization;
    LastkollektivGruppe* group;
    Nachweis* proof;
};

// Lifecycle. Negative counts count as 0; Init does not release what the record held before.
int Init_ExtrInfo(int32_t rows, int32_t extreme_columns, int32_t plain_columns,
                  ExtrInfoGrid* grid);  // 1, or 0
ExtrInfoGrid* Create_ExtrInfo(int32_t rows, int32_t extreme_columns, int32_t plain_columns);
void Exit_ExtrInfo(ExtrInfoGrid* grid);  // frees pool and cells; the record stays
void Free_ExtrInfo(ExtrInfoGrid* grid);  // frees pool, cells and record
int Reset_ExtrInfo(ExtrInfoGrid* grid);  // every entry back to the free list; 1, or 0
// The blocks of released grids are kept for new grids of the same shape while any grid lives;
// while a hold is on (holds nest), after the last one too: a pass releases its grids at the
// end of every point window and builds them anew in the next. The end of the last hold frees
// the kept blocks where no grid lives.
void Hold_ExtrInfo_Spares(int hold);
// Exchanges cells and pools of two grids of one shape (each cell then names its new grid): 1,
// or 0 (nothing changed) for a null grid, one without cells, or grids of different shapes.
int Swap_ExtrInfo(ExtrInfoGrid* a, ExtrInfoGrid* b);

// Cells; null outside the grid. The extreme cell is looked up by every kernel step, so it is
// defined here.
inline ExtrInfoCell* Get_ExtrInfo_Cell(const ExtrInfoGrid* grid, int row, int column, int plane)
{
    if (!grid || !grid->cells || column < 0 || column >= grid->extremeColumns || row < 0 ||
        row >= grid->rows)
        return nullptr;
    return grid->cells + static_cast<int64_t>(row) * grid->cellsPerRow +
           (plane == EXTRINFO_MAX ? grid->extremeColumns : 0) + column;
}
ExtrInfoCell* Get_ExtrInfo_Cell2(const ExtrInfoGrid* grid, int row, int column, int plane);
ExtrInfoCell* Get_ExtrInfo_PlainCell(const ExtrInfoGrid* grid, int row, int column);
ExtrInfoCell* Get_ExtrInfo_PlainCell_B(const ExtrInfoGrid* grid, int row, int column);

// Chains; 1, or 0 on failure (the entries appended so far stay).
int Append_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell);
int Prepend_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell);
int Set_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell);
int Clear_ExtrInfo_Cell(ExtrInfoCell* cell);
int Add_ExtrInfo_Chain(const ExtrInfoCell* source, ExtrInfoCell* target, float factor);
int Copy_ExtrInfo_Chain(const ExtrInfoCell* source, ExtrInfoCell* target, float factor);
int Add_ExtrInfo_Lastkollektiv(const Lastkollektiv* collective, ExtrInfoCell* cell, float factor);
int Add_ExtrInfo_Source(Nachweis* proof, Extremierung* extremization, Lastkollektiv* collective,
                        LastkollektivGruppe* group, int32_t index1, int32_t index2, uint32_t kind,
                        ExtrInfoCell* cell);

// Gives the extreme cells of target row `row` the chains of the same cells of source row
// `source_row`, each factor1 multiplied by factor: the same chains as Copy_ExtrInfo_Chain cell
// by cell, taken in one sweep of the source pool in index order (so they lie in the target pool
// as in the source). Only where that holds all of it: another grid of as many extreme columns,
// whose settled entries are all of those cells' chains, every target cell of the row empty and
// the target's free list fresh (or grown to hold the entries). Into a pool without settled
// entries with a factor of 1 the entries go as one block, their factors as they are. 1 when
// done, 0 with nothing changed but a reserve.
int Copy_ExtrInfo_Extreme_Row(const ExtrInfoGrid* source, int32_t source_row,
                              ExtrInfoGrid* target, int32_t row, float factor);
// 1 where Copy_ExtrInfo_Extreme_Row would find its source and target as it needs them (the
// free list aside), else 0.
int Fits_ExtrInfo_Extreme_Row(const ExtrInfoGrid* source, int32_t source_row,
                              const ExtrInfoGrid* target, int32_t row);
// The same chains as Copy_ExtrInfo_Extreme_Row with a factor of 1 (the factors as they are),
// without copying, between grids of one shape: the target, which must have no settled entry,
// takes the source's pool and the source, reset, the target's. 1 when done, 0 with nothing
// changed.
int Move_ExtrInfo_Extreme_Row(ExtrInfoGrid* source, int32_t source_row, ExtrInfoGrid* target,
                              int32_t row);

// Where the free list is fresh (it starts at the linked mark, or it is empty with every entry
// taken) but holds fewer than count entries: grows the pool in the steps the takes would grow it
// in until it holds count, so that the entries the appends come to are the same. 1 when the
// free list then holds count fresh entries, else 0 (a failed step changes nothing).
int Reserve_ExtrInfo_Fresh(ExtrInfoGrid* grid, int32_t count);
// Makes the grid's block hold at least count entries, so that its pool grows up to them without
// moving; the pool and its entries stay as they are. 1, or 0 (nothing changed).
int Reserve_ExtrInfo_Block(ExtrInfoGrid* grid, int32_t count);

// A run of fresh entries for at most count appends of plain entries to cells of one grid: the
// same as Append_ExtrInfo_Fresh entry after entry, with the checks made once. Open_ExtrInfo_Run
// gives false, with nothing changed but a reserve, unless the free list is fresh and holds (or is
// grown to hold) count entries; every cell appended to must then be one of the grid's cells
// other than the free cell and fit the run (Fits_ExtrInfo_Run); Close_ExtrInfo_Run settles the
// grid's marks and free list. Nothing else may touch the grid while the run is open.
struct ExtrInfoRun {
    ExtrInfoGrid* grid;
    int32_t first;  // the first entry of the run
    int32_t next;   // the entry the next append takes
    int32_t end;    // the entries of the run end before this one
};

inline bool Open_ExtrInfo_Run(ExtrInfoGrid* g, int32_t count, ExtrInfoRun* run)
{
    const ExtrInfoCell* f = g ? g->freeCell : nullptr;
    if (!f || count < 1 || (f->count < count && !Reserve_ExtrInfo_Fresh(g, count)) ||
        f->first != g->linked || static_cast<int64_t>(g->linked) + count > g->poolSize)
        return false;
    *run = ExtrInfoRun{g, g->linked, g->linked, g->linked + count};
    return true;
}

// A cell of the run's grid (other than its free cell) that the run may append to: its chain, if
// it has one, ends below the run.
inline bool Fits_ExtrInfo_Run(const ExtrInfoRun* run, const ExtrInfoCell* cell)
{
    return cell->count == 0 ||
           (cell->count > 0 &&
            static_cast<uint32_t>(cell->last) < static_cast<uint32_t>(run->first));
}

// Makes entry i (of the run, already written) the end of a fitting cell's chain; *longest takes
// the chain's new length where it is longer.
inline void Link_ExtrInfo_Run_Entry(ExtrInfoEntry* pool, ExtrInfoCell* cell, int32_t i,
                                    int32_t* longest)
{
    if (cell->count > 0)
        pool[cell->last].next = i;
    else
        cell->first = i;
    const int32_t count = cell->count + 1;
    cell->count = count;
    cell->last = i;
    if (count > *longest)
        *longest = count;
}

inline void Append_ExtrInfo_Run(ExtrInfoRun* run, ExtrInfoCell* cell, const ExtrInfoEntry* e)
{
    ExtrInfoEntry* pool = run->grid->pool;
    const int32_t i = run->next++;
    pool[i] = ExtrInfoEntry{e->kind, e->factor1, e->factor2, e->object, -1};
    Link_ExtrInfo_Run_Entry(pool, cell, i, &run->grid->longestChain);
}

inline void Close_ExtrInfo_Run(ExtrInfoRun* run)
{
    ExtrInfoGrid* g = run->grid;
    ExtrInfoCell* f = g->freeCell;
    f->count -= run->next - run->first;
    g->linked = run->next;
    if (g->written < g->linked)
        g->written = g->linked;
    if (f->count == 0) {
        f->first = -1;
        f->last = -1;
    } else {
        f->first = run->next;
    }
}

// The append of a plain entry where the free list is fresh: its first entry is taken without
// settling anything (after a reserve where the list is empty). False, with nothing changed but
// a reserve, in every other case. The kernels append millions of entries a pass, so it is
// defined here.
inline bool Append_ExtrInfo_Fresh(ExtrInfoCell* cell, uint32_t kind, float factor1,
                                  float factor2, void* object)
{
    ExtrInfoGrid* g = cell->grid;
    ExtrInfoRun run;
    if (!g || cell == g->freeCell || !Open_ExtrInfo_Run(g, 1, &run) ||
        !Fits_ExtrInfo_Run(&run, cell))
        return false;
    const ExtrInfoEntry e{kind, factor1, factor2, object, -1};
    Append_ExtrInfo_Run(&run, cell, &e);
    Close_ExtrInfo_Run(&run);
    return true;
}

// Append_ExtrInfo_Entry and Set_ExtrInfo_Entry, fresh entries of plain kinds taken inline.
inline int Append_ExtrInfo_Plain(const ExtrInfoEntry* entry, ExtrInfoCell* cell)
{
    if (entry && cell && !(entry->kind & (EXTRINFO_KETTE | EXTRINFO_QUELLE)) &&
        Append_ExtrInfo_Fresh(cell, entry->kind, entry->factor1, entry->factor2, entry->object))
        return 1;
    return Append_ExtrInfo_Entry(entry, cell);
}
inline int Set_ExtrInfo_Plain(const ExtrInfoEntry* entry, ExtrInfoCell* cell)
{
    if (entry && cell && cell->count == 0 &&
        !(entry->kind & (EXTRINFO_KETTE | EXTRINFO_QUELLE)) &&
        Append_ExtrInfo_Fresh(cell, entry->kind, entry->factor1, entry->factor2, entry->object))
        return 1;
    return Set_ExtrInfo_Entry(entry, cell);
}

// Swap form of one run (little-endian): cell count, cells of 16 bytes, pool size, entries of 20
// bytes. Object addresses are written as tokens that only this process can turn back into
// addresses; Read_ExtrInfo reads the form back into the grid that wrote it and fails, leaving
// the grid reset, on other dimensions or damaged data.
int Write_ExtrInfo(FILE* fp, const ExtrInfoGrid* grid);
int Read_ExtrInfo(FILE* fp, ExtrInfoGrid* grid);

// Label of a cell such as "Nw1:Ex2:Lk3:1.35*Lf7+Ew2". names: a name per component index, needed
// only with EXTRINFO_MIT_NAMEN. The length written, or -1 (the text so far kept); a label that
// does not fit is cut and ends in dots.
int Format_ExtrInfo_Label(char* buffer, int size, const ExtrInfoCell* cell, int flags,
                          const char* const* names);
// Writes the label after prefix, first_width characters on the first line, then lines of
// continuation_prefix and continuation_width characters, broken before a "+" where one lies in
// the line; fill pads a broken line (0: none). An empty label writes nothing. 1, or 0.
int Print_ExtrInfo_Label(FILE* fp, const ExtrInfoCell* cell, int flags, const char* prefix,
                         int first_width, const char* continuation_prefix,
                         int continuation_width, char fill, const char* const* names);

#endif
