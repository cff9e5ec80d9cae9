// Listing of the sections imported from 7J-TIRL: name, drawing and tables of node coordinates,
// wall lines and section values. Thin-walled sections in a simple layout drawn from their NODES
// and LINES blocks or in a full layout through a wall model of their NEWLINES block;
// thick-walled sections by their values only.
#ifndef PROFILES_QIMPORT_LISTE_H
#define PROFILES_QIMPORT_LISTE_H

#include <cstdio>

struct ImportQuerschnitt;

// Options: bit 0x1 the full thin-walled layout, bit 0x2 with shear centre and warping values.
enum { IMPORT_MODELL = 0x1, IMPORT_WOELB = 0x2 };

// Scale factor of the size number of the simple drawing (1710 at start).
void Set_Import_Grafikfaktor(int factor);
// Every section with a print mark, in list order, by its kind.
void Print_Import_Querschnitte(FILE* file, int options);
void Print_Import_Querschnitte_Einfach(FILE* file);
// One section as thin-walled, whatever its kind.
void Print_Import_Querschnitt(FILE* file, const ImportQuerschnitt* section, int options);
// Nothing when the data, its node block or its line block is missing or inconsistent, or the
// section has no extent.
void Print_Import_Duennwandig(FILE* file, const ImportQuerschnitt* section);
void Print_Import_Duennwandig_Modell(FILE* file, const ImportQuerschnitt* section, int options);
void Print_Import_Dickwandig(FILE* file, const ImportQuerschnitt* section);
// An axis arrow from (y0, z0) towards (y1, z1) inside the window, with its label.
void Write_Import_Achspfeil(FILE* file, double y0, double z0, double y1, double z1,
                           const char* label, double ymin, double ymax, double zmin, double zmax,
                           double scale, double size);
// The listing-table colours of the import, set once a run; the host's answer.
int Set_Import_Tabellenfarben(void);

#endif
