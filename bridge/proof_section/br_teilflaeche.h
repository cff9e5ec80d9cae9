// Part areas of a loaded proof cross-section within a depth x (cm from the top edge for parts at
// the top, from the bottom edge for parts at the bottom; areas cm²): straight-sided parts in
// closed form, the slab and cantilever parts of the box girder by a polygon difference with a
// strip, the ring by its circle segment; and the reinforcement of one side lying within a depth.
#ifndef BR_TEILFLAECHE_H
#define BR_TEILFLAECHE_H

#include <cstddef>

struct InpDatensatz;
struct NachweisUmriss;
struct NachweisWertesatz;

// Number of points of the outer ring of A minus B written over A's arrays (closing point
// included), 0 when the difference is empty; area (may be null) receives the summed area of all
// result polygons. -1 for an invalid input ring (fewer than 3 distinct finite points, an area
// below 1e-5, a self-intersection), a failure of the polygon library or a ring longer than
// capacity; A's arrays are then unchanged. A spike of a ring (a point where it folds back along
// its last edge) is dropped before.
int Polygon_Difference(int na, double* ya, double* za, int capacity, int nb, const double* yb,
                       const double* zb, double* area);

// Area of part `code` within depth x on outline variant 1 (DIN 1075 widths) or 2 (EC2 widths).
// A failed polygon difference writes proof message 9902 (kind 3) and ends the calculation.
double Calc_Part_Area_at_Depth(InpDatensatz* inp, int code, double x, int variant);

// Box-girder parts 0-5 (cantilevers, top slab halves, bottom slab halves) within x; 0 for a part
// without area; -1 when the polygon difference fails.
double Calc_Hohlkasten_Part_Area(InpDatensatz* inp, int code, int variant, double x);

// The T-beam, I-section and box-girder branches of Calc_Part_Area_at_Depth on outline variant
// `variant` with the part areas and height of the value block `werte`, without the minimum
// flange sizes; 0 for a variant outside 0-2, no block or an outline too short for the shape.
double Calc_Plattenbalken_Part_Area_at_Depth(const InpDatensatz* inp, int code, double x,
                                             int variant, const NachweisWertesatz* werte);
double Calc_Doppel_T_Part_Area_at_Depth(const InpDatensatz* inp, int code, double x, int variant,
                                        const NachweisWertesatz* werte);
double Calc_Hohlkasten_Part_Area_at_Depth(const InpDatensatz* inp, int code, double x,
                                          int variant, const NachweisWertesatz* werte);

// Whether every part 0-5 of a box outline (as Calc_Hohlkasten_Part_Area takes them) with area is a
// simple polygon once its spikes are dropped: 0; else 1 with the part named in `text` (at most
// `groesse` bytes). A part without area (a slab or haunch of 0) is no fault.
int Find_Hohlkasten_Teil_Fehler(const NachweisUmriss& u, char* text, size_t groesse);

// The 36-point box outline (outer ring 0-20, cell 21-35) with the parts beyond the six widths
// removed (0 left cantilever from the left web's outer face, 1 top slab left of the axis from
// the left web's inner face, 2 bottom slab left, 3 top slab right, 4 right cantilever, 5 bottom
// slab right; a width of 0 or less cuts nothing). The rest goes into the target (at most 36
// points, the cell and separate pieces joined to the first ring as the outline joins its cell;
// a single ring closed implicitly). 0; -1 for an invalid outline, a failure of the polygon
// library or a rest of more than 36 points, the target then unchanged.
int Cut_Hohlkasten_Outline(const double* y, const double* z, int anzahl, NachweisUmriss* ziel,
                           const double breiten[6]);

// Reinforcement layers of side 0 top, 1 right, 2 bottom, 3 left (box girder: web 0, 1 or, for any
// other w, both) lying within x of the face: their area and area-weighted mean position; for the
// ring the arc of reinforcement independently of x. Both 0 for a side above 3.
void Sum_Bewehrung_within_Depth(InpDatensatz* inp, int side, int web, double x, double* area,
                                double* position);

#endif
