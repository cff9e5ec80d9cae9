// The sections of a member (start and end section, which may differ for a haunched member):
// opening the member's section sheet, naming its sections, splitting it at an intermediate
// section, and what a frame model asks of them (outlines and edges, edge normals, corner
// directions, edge points for stresses); the symbols and colour tables of the section pictures
// and the guarded read and write of the library section.
//
// Offsets are from the section's centroid, in cm unless stated; directions and normals are
// unit vectors (x, y, z) with x = 0.
#ifndef BR_STAB_QUERSCHNITT_H
#define BR_STAB_QUERSCHNITT_H

#include <cstdio>

struct MaterialNachweisOptionen;

// Library index of the section of the shape with the id, -1 when there is none.
int Find_Stab_Querschnitt(int shape, int id);

// The member's section sheet; the five default sections first when the library is empty.
void Edit_Stab_Querschnitte_Member(int shape, MaterialNachweisOptionen* member);
// Three text lines (shape name, "Anfang <start>", "Ende   <end>") at x 110 from *y on, *y
// advanced by 14 before the second and third; nothing when a section is missing.
void Add_Stab_Querschnitt_Texts(int area, int* y, int shape, const MaterialNachweisOptionen* member);
// Splits the member of length a at b from its start; the following member starts at the split.
// Returns the section id of the split point.
int Split_Stab_Querschnitt(double a, double b, MaterialNachweisOptionen* member,
                           MaterialNachweisOptionen* next);

int Get_Umriss_Anzahl(int shape, const MaterialNachweisOptionen* member);
int Get_Kanten_Anzahl(int shape, int outline, const MaterialNachweisOptionen* member);
// Unit outward normal of an edge into normal[1], normal[2] (normal[0] = 0): 1, or 0 for an edge
// or outline outside the table.
int Get_Kanten_Normale(int shape, const MaterialNachweisOptionen* member, int outline, int edge,
                       double normal[3]);
// Orientation of the outline (1 outer, -1 inner, 0 ring), the corner's offset and its bisector
// direction, for the start (which 0) or end section (1): 1, or 0 for a corner outside the table.
int Get_Ecken_Richtung(int shape, const MaterialNachweisOptionen* member, int outline,
                       int corner, int which, int* orientation, double offset[3],
                       double direction[3]);
// Edge points for stresses in the vertical and horizontal direction; 1.
int Get_Randpunkt_Anzahl(int shape, int* vertical, int* horizontal);
// Distance (m) of an edge point from the centroid at the member start and end, and its flag:
// 1, or 0 for a point outside the table (nothing written).
int Get_Randpunkt_Abstand(int shape, const MaterialNachweisOptionen* member, int direction,
                          int point, double* at_start, double* at_end, int* flag);
int Get_Konstante_Vier(void);

// Four section symbols of 48 x 48 pixels with two grey masks each.
void Fill_Querschnitt_Symbole(int list);
// Drawing description of a section picture: one of the colour tables.
struct QuerschnittZeichnung {
    const int* farben;
    int anzahl;
};
// Description 0 .. 3 (the colour tables filled on the first call); null for other numbers.
const QuerschnittZeichnung* Get_Querschnitt_Farbtabelle(int n);
// Releases a run-time heap block; null is ignored.
void Free_Block(void* p);

// The library section; reading shows "Fehler beim Einlesen der Querschnittsdaten" on failure.
int Write_Querschnitte(FILE* fp);
void Read_Querschnitte(FILE* fp);

#endif
