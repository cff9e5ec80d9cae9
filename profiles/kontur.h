// The contour store: the closed outline of one cross-section as contours, each an outer ring
// with its holes, every ring a closed polygon whose edges may be circular arcs. Filled from a
// wall model, from a circle or ring by ring by a caller, read point by point, written as filled
// polygons into a graphics block of the listing, or extruded into the faces of a straight member.
//
// A caller builds rings in the order Begin_Kontur_Segmente, then per ring Next_Kontur_Segment,
// Add_Kontur_Punkt for its points and Close_Kontur_Segment, and at the end Build_Konturen.
// One store for the program; main thread only.
#ifndef PROFILES_KONTUR_H
#define PROFILES_KONTUR_H

#include <cstdint>
#include <cstdio>

struct ProfilWandmodell;

// A point of a ring. w is the arc height of the edge to the next point: 0 straight, positive
// bulging towards side 1 of the edge (its direction turned from +y towards +z).
struct KonturPunkt {
    double y, z, w;
    KonturPunkt* vorher;
    KonturPunkt* nachher;
};

// A ring: a closed list whose last point repeats its first; the point count leaves the
// repetition out. The area is positive for an outer ring, negative for a hole.
struct KonturRing {
    int32_t punktanzahl;
    double flaeche;
    KonturPunkt* punkte;
    KonturRing* naechster;  // the next ring of the same contour (holes follow the outer ring)
};

// A contour: its outer ring and hole count rings behind it.
struct Kontur {
    int32_t loecher;
    KonturRing* ring;
    double flaeche;  // outer ring plus the (negative) holes
};

// A ring while the store is being built: its last point and whether it has been closed.
struct KonturSegment {
    KonturPunkt* ende;
    int32_t geschlossen;
};

struct KonturSpeicher {
    KonturRing* ringe;
    KonturSegment* segmente;  // one per reserved ring while rings are being built
    int32_t ringanzahl;
    Kontur* konturen;
    int32_t konturanzahl;
    double y_min, y_max, z_min, z_max;
    double flaeche;            // sum of the contour areas
    int32_t aktueller_ring;    // 1-based; negative once closed; 0 before the first
    int32_t bogenmodus;        // below 2: arcs become straight edges when a ring is closed
};

// Releases the store and fills it from the model's outline (option: the resolution of arcs and
// fillets, see kontur_umriss.h); the number of contours, 0 for a null model or no outline.
int Build_Kontur_Speicher_Modell(const ProfilWandmodell* model, int option);
int Get_Kontur_Anzahl(void);
// 0 without contours; else 1 and the extents of all points.
int Get_Kontur_Grenzen(double* y_min, double* y_max, double* z_min, double* z_max);
// Holes of a contour; 0 outside the contours.
int Get_Kontur_Lochanzahl(int kontur);
// Points of ring r (0 the outer ring, 1 .. holes the holes); 0 outside.
int Get_Kontur_Ring_Punktanzahl(int kontur, int ring);
// 1 with the point for 0 <= punkt < the ring's point count; else 0 and the outputs untouched.
int Get_Kontur_Punkt(int kontur, int ring, int punkt, double* y, double* z, double* w);
void Free_Kontur_Speicher(void);
// One circular contour of the diameter: 60 points (mode 1), two half-circle arcs (mode 2) or 24
// points (any other mode).
void Set_Kontur_Kreis(double durchmesser, int modus);
// Releases the store and reserves that many empty rings; 1, or 0 when memory runs out.
int Begin_Kontur_Segmente(int ringe, int bogenmodus);
// Makes the next ring current; its number.
int Next_Kontur_Segment(void);
// Appends a point to the current ring while it is open; otherwise nothing.
void Add_Kontur_Punkt(double y, double z, double w);
// Closes the current ring: its repeated first point, its area, the orientation (positive or
// negative reverses a ring of the other sign; 0 keeps it) and, in arc modes below 2, its arcs
// replaced by straight edges (about one point per 15 degrees in mode 0, per 6 degrees in 1).
void Close_Kontur_Segment(int orientierung);
// The closed rings as contours with holes; the number of contours.
int Build_Konturen(void);
// The contours as filled polygons fitted into the rectangle of the open graphics block.
void Write_Kontur_Grafik(FILE* file, double x0, double y0, double x1, double y1);
// The faces of a straight member from start to end with this section (rebuilt from the model
// when one is given): side faces, start faces and end faces of group g. rahmen holds the member
// axis, the section's y and its z direction; a section point (y, z) lies at
// point + 0.01 (y Y + z Z). The store is released afterwards.
void Write_Kontur_Volumen(const ProfilWandmodell* model, FILE* file, int gruppe, int option,
                          const double start[3], const double ende[3], const double rahmen[9]);

#endif
