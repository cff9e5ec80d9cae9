// Sections of a member: the member sheet of its start and end sections with reference points,
// eccentricities and the haunch switch, the shape popup that opens the library sheet, the
// intermediate section of a haunched member, the offset of a member end's reference point, the
// member that uses a section and the layers outside an outline.
#ifndef BR_QUER_STAB_H
#define BR_QUER_STAB_H

#include "bridge/proof_section/br_querschnitt.h"

// Member sheet of one shape: 1 after confirmation (values stored back), 0 after cancel. ids,
// points, l, m and n hold the start and end values; the reinforcement source is 1 (start) or 2.
int Edit_Stab_Querschnitte(int shape, int ids[2], int points[2], double l[2], double m[2],
                           double n[2], int* bewehrung_aus);
// Popup of four shape buttons; opens the library sheet for the chosen shape.
int Select_BrueckenQuerschnitt_Typ(void);

// A new library section between the sections at positions a (start) and b (end) of one shape,
// at x along the member of length L, layers from the start (c = 1) or the end; *new_index its
// position, -1 when none was created. Returns 0.
int Create_Intermediate_Querschnitt(int* new_index, int a, int b, double L, double x, int c);

struct MaterialNachweisOptionen;
// Offset (dy, dz) of the reference point of member end e (0 start, 1 end) from the centroid of
// its section, and its value l as r (cm).
void Calc_Querschnitt_Bezugspunkt(int shape, const MaterialNachweisOptionen* m, int e, double* r,
                                  double* dy, double* dz);
// The member that uses the section id: 0 under the host applications 53 and 67, else -1 (the
// module keeps no member list).
int Find_Stab_Of_Querschnitt(int id);
// Layers whose start point does not lie inside the polygon of n points.
int Count_Lagen_Outside_Umriss(const double* y, const double* z, int n, const BewehrungsKopf* kopf);

#endif
