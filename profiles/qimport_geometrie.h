// Geometry of imported 7J-TIRL sections for a caller that draws or dimensions them: the wall
// lines of one loaded thin-walled section with the sides and corners of each wall rectangle, the
// outline polygons of one loaded thick-walled section with edge normals and corner bisectors
// (coordinates from the section's centroid), and a small preview of a section's picture block.
// Every query refuses (0) another section than the loaded one, an index outside its range and a
// side or corner above 4.
#ifndef PROFILES_QIMPORT_GEOMETRIE_H
#define PROFILES_QIMPORT_GEOMETRIE_H

struct ImportQuerschnitt;

enum { IMPORT_POLYGONE_MAX = 99 };

// Loads the nodes and lines of the thin-walled section (the held count at once when it is
// loaded already); the line count, 0 on failure (a line of an unknown node fails the load).
int Load_Import_Linien(const ImportQuerschnitt* section);
// 4 for a line (0-based) of the loaded section, else 0.
int Get_Import_Linie_Eckenzahl(const ImportQuerschnitt* section, int line);
// Unit normal of side 0..4 (0 and 4 the side to the right of the line, 1 the end, 2 the left
// side, 3 the start) as {0, ny, nz}; 0 for a line of no length.
int Get_Import_Linie_Normale(const ImportQuerschnitt* section, int line, int side, double out[3]);
// Corner 0..4 of the wall rectangle (0 and 4 at the start on the right, then counter-clockwise)
// as {0, y, z} with its diagonal direction {0, dy, dz}; flag 1. 0 for a line of no length.
int Get_Import_Linie_Ecke(const ImportQuerschnitt* section, int line, int corner, int* flag,
                         double point[3], double direction[3]);
// Loads the polygons of the thick-walled section (at most 99); their number, 0 on failure.
int Load_Import_Polygone(const ImportQuerschnitt* section);
int Get_Import_Polygon_Punktzahl(const ImportQuerschnitt* section, int polygon);
// Unit normal {0, ny, nz} of the edge from point k to the next (the last to the first).
int Get_Import_Polygon_Normale(const ImportQuerschnitt* section, int polygon, int edge,
                               double out[3]);
// Vertex k (0..count; count is vertex 0 again) as {0, y, z} with the unit bisector {0, dy, dz}
// of its two edges and its sign (+-1; 0 and no direction for a straight or degenerate vertex).
int Get_Import_Polygon_Ecke(const ImportQuerschnitt* section, int polygon, int vertex,
                            int* sign, double point[3], double direction[3]);
// The section's picture block fitted into the screen rectangle with the margin; kind filter 3
// any kind, else only a section of that kind.
void Draw_Import_Vorschau(const ImportQuerschnitt* section, int x0, int y0, int x1, int y1,
                          int margin, int filter);

#endif
