// Outline contours of a wall model: the outline pieces of the thin-walled run collected as open
// segments in centroid coordinates and joined into closed rings, outer rings and holes, for the
// contour store; the point-in-ring test; and the four-arc replacement of an ellipse.
//
// Resolution option of the outline: 1 face arcs at twice their subdivisions; 2 face arcs as three
// circular arcs each (kept as arcs in the store); other values face arcs at their subdivisions;
// fillets at their subdivisions unless the option without its bit 2 is 0 (then two chords).
#ifndef PROFILES_KONTUR_UMRISS_H
#define PROFILES_KONTUR_UMRISS_H

struct ProfilWandmodell;
struct KonturPunkt;

// Runs the thin-walled section on the model and fills the segment table: two segments per line
// (along one face from the start node to the end node, along the other back). The number of
// segments, 0 when there is no line or no outline.
int Calc_Wandmodell_Umrisssegmente(const ProfilWandmodell* model, int option);
// Joins the segments into rings and fills the contour store; the number of contours.
int Build_Kontur_Speicher_aus_Segmenten(const ProfilWandmodell* model, int option);
// 1 when (y, z) lies inside the ring (closed from its last point to its first), 0 outside or
// within 0.001 of a vertex in both coordinates.
int Is_Punkt_In_Kontur(const KonturPunkt* ring, double y, double z);
// The point (c along the y half axis b, r along the z half axis a) at which the arc through the
// end of the y axis and the arc through the end of the z axis touch on the ellipse; also b - c
// and a - r. At most 50 secant steps.
void Calc_Oval_Ersatzboegen(double a, double b, double* c, double* r, double* b_c, double* a_r);

#endif
