// Result matrices and the kernels that move whole value vectors between them.
//
// A row is one result point. It holds a plain vector of n values, or two extreme planes: block j
// (n values at plane + j x n) of the minimum plane is the vector of the state in which value j is
// smallest, so its entry j is that minimum; the maximum plane likewise. An extreme value always
// travels with its associated values.
//
// Every kernel takes (source, source column offset, n, target, target row offset, target column
// offset, ...) and processes each source row i into target row (row offset + i). Factors f1, f2
// are alternatives: rows go into planes with the factor that gives the smaller leading value into
// the minimum and the larger into the maximum; on a tie the minimum takes f2 and the maximum f1.
// Merges replace a block only on a strictly smaller minimum or strictly greater maximum.
//
// Provenance twins also keep the cells of an ExtrInfoGrid: the extreme cell (row, column + j,
// plane) belongs to block j of that plane, a plain row's provenance is its plain cell (row, 0).
// They do that only when all their provenance arguments are non-null, and otherwise behave as
// their plain kernel.
//
// Flagged variants move vectors unchanged and take only source rows whose flag is non-zero;
// flags and target flags are indexed by the source row.
//
// The kernels check nothing but n > 0: the caller guarantees the sizes of matrices, flag arrays
// and grids. They allocate nothing.
#ifndef DZ_ERGMATRIX_H
#define DZ_ERGMATRIX_H

#include <cstdint>

#include "dozuriro/model/extrinfo.h"

struct ErgebnisMatrix {
    double* werte;          // first value of row 0; owned by whoever made the matrix
    int32_t zeilen;         // rows (result points)
    int32_t spalten;        // values per point; the kernels take the count from their caller
    int32_t zeilenabstand;  // doubles between the starts of two rows
    int32_t minOffset;      // minimum plane inside a row, in doubles
    int32_t maxOffset;      // maximum plane inside a row, in doubles
};

// Row access: null for a null matrix or values, or a row outside 0..zeilen-1.
double* Get_Ergebnis_Zeile(const ErgebnisMatrix* matrix, int row);
double* Get_Ergebnis_MinZeile(const ErgebnisMatrix* matrix, int row);
double* Get_Ergebnis_MaxZeile(const ErgebnisMatrix* matrix, int row);

// Plain rows into plain rows: := f x source, += f x source.
void Copy_Ergebnis_Rows(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                        int dst_row, int dst_col, double f);
void Add_Ergebnis_Rows(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                       int dst_row, int dst_col, double f);
// The target's plain cell (row, 0) := (appended with) the entry.
void Copy_Ergebnis_Rows_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                             int dst_row, int dst_col, double f, const ExtrInfoEntry* entry,
                             ExtrInfoGrid* grid);
void Add_Ergebnis_Rows_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                            int dst_row, int dst_col, double f, const ExtrInfoEntry* entry,
                            ExtrInfoGrid* grid);

// Plain rows into planes: one state sets, is added to, or is merged into both planes.
void Init_Extrem_From_Rows(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                           int dst_row, int dst_col, double f1, double f2);
// With f2 exactly 0 only one plane changes: the minimum when f1 x v < 0, else the maximum.
void Add_Extrem_From_Rows(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                          int dst_row, int dst_col, double f1, double f2);
void Merge_Extrem_From_Rows(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                            int dst_row, int dst_col, double f1, double f2);
void Merge_Extrem_From_Rows_Scaled(const ErgebnisMatrix* src, int src_col, int n,
                                   ErgebnisMatrix* dst, int dst_row, int dst_col, double f1,
                                   double f2);
void Merge_Extrem_From_Rows_Plain(const ErgebnisMatrix* src, int src_col, int n,
                                  ErgebnisMatrix* dst, int dst_row, int dst_col);

// Entry twins: a written block's cell gets the entry of the factor used (entry1 for f1, entry2
// for f2): set by init and merge, appended by add.
void Init_Extrem_From_Rows_Info(const ErgebnisMatrix* src, int src_col, int n,
                                ErgebnisMatrix* dst, int dst_row, int dst_col, double f1,
                                double f2, const ExtrInfoEntry* entry1,
                                const ExtrInfoEntry* entry2, ExtrInfoGrid* grid);
void Add_Extrem_From_Rows_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                               int dst_row, int dst_col, double f1, double f2,
                               const ExtrInfoEntry* entry1, const ExtrInfoEntry* entry2,
                               ExtrInfoGrid* grid);
void Merge_Extrem_From_Rows_Info(const ErgebnisMatrix* src, int src_col, int n,
                                 ErgebnisMatrix* dst, int dst_row, int dst_col, double f1,
                                 double f2, const ExtrInfoEntry* entry1,
                                 const ExtrInfoEntry* entry2, ExtrInfoGrid* grid);
// Grid twins: a written block's cell := the source row's plain cell (i, 0), scaled by the factor
// used.
void Init_Extrem_From_Rows_InfoGrid(const ErgebnisMatrix* src, int src_col, int n,
                                    ErgebnisMatrix* dst, int dst_row, int dst_col, double f1,
                                    double f2, const ExtrInfoGrid* src_grid,
                                    ExtrInfoGrid* dst_grid);
void Merge_Extrem_From_Rows_InfoGrid(const ErgebnisMatrix* src, int src_col, int n,
                                     ErgebnisMatrix* dst, int dst_row, int dst_col, double f1,
                                     double f2, const ExtrInfoGrid* src_grid,
                                     ExtrInfoGrid* dst_grid);

// Planes into planes, each factor applied to the source block that gives its low or high
// candidate (a negative factor turns a maximum into a minimum).
void Copy_Extrem_Planes(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                        int dst_row, int dst_col, double f1, double f2);
void Add_Extrem_Planes(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                       int dst_row, int dst_col, double f1, double f2);
void Merge_Extrem_Planes(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                         int dst_row, int dst_col, double f1, double f2);
// The chosen source block's cell is copied (appended by add) into the written block's cell,
// scaled by the factor used.
void Copy_Extrem_Planes_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                             int dst_row, int dst_col, double f1, double f2,
                             const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid);
void Add_Extrem_Planes_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                            int dst_row, int dst_col, double f1, double f2,
                            const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid);
void Merge_Extrem_Planes_Info(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                              int dst_row, int dst_col, double f1, double f2,
                              const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid);

// Flagged variants. A merge copies a row whose target flag is still 0 (with a target flag
// array), and afterwards target flag |= flag; init and copy set target flag := flag.
void Init_Extrem_From_Rows_Masked(const ErgebnisMatrix* src, int src_col, int n,
                                  ErgebnisMatrix* dst, int dst_row, int dst_col, const int* flags,
                                  int* dst_flags);
void Merge_Extrem_From_Rows_Masked(const ErgebnisMatrix* src, int src_col, int n,
                                   ErgebnisMatrix* dst, int dst_row, int dst_col,
                                   const int* flags, int* dst_flags);
void Copy_Extrem_Planes_Masked(const ErgebnisMatrix* src, int src_col, int n, ErgebnisMatrix* dst,
                               int dst_row, int dst_col, const int* flags, int* dst_flags);
void Merge_Extrem_Planes_Masked(const ErgebnisMatrix* src, int src_col, int n,
                                ErgebnisMatrix* dst, int dst_row, int dst_col, const int* flags,
                                int* dst_flags);
void Init_Extrem_From_Rows_Masked_Info(const ErgebnisMatrix* src, int src_col, int n,
                                       ErgebnisMatrix* dst, int dst_row, int dst_col,
                                       const int* flags, int* dst_flags,
                                       const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid);
void Merge_Extrem_From_Rows_Masked_Info(const ErgebnisMatrix* src, int src_col, int n,
                                        ErgebnisMatrix* dst, int dst_row, int dst_col,
                                        const int* flags, int* dst_flags,
                                        const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid);
void Copy_Extrem_Planes_Masked_Info(const ErgebnisMatrix* src, int src_col, int n,
                                    ErgebnisMatrix* dst, int dst_row, int dst_col,
                                    const int* flags, int* dst_flags,
                                    const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid);
void Merge_Extrem_Planes_Masked_Info(const ErgebnisMatrix* src, int src_col, int n,
                                     ErgebnisMatrix* dst, int dst_row, int dst_col,
                                     const int* flags, int* dst_flags,
                                     const ExtrInfoGrid* src_grid, ExtrInfoGrid* dst_grid);

#endif
