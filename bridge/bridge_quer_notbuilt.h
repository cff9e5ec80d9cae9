// Pages and small sheets of the cross-section library sheet that are not built yet: the page
// fields and pictures, the geometry, effective-width and torsion checks, the web coordinates
// sheet, the reinforcement page with its sheets, the data check and the preview listing. Each
// reports that it is not built and returns its failure value.
#ifndef BRIDGE_QUER_NOTBUILT_H
#define BRIDGE_QUER_NOTBUILT_H

#include "br_querschnitt.h"

// ---- Geometry page ---------------------------------------------------------------------------

// The page fields of the shape's pages beyond the rectangle's and the ring's dimensions.
void Add_Querschnitt_Seitenfelder(int type, int x0, int y0);
// Left values onto the right ones when "Symmetrischer Querschnitt" is on.
void Set_Symmetrie_Editwerte(int type);
// Mirrors the dimensions of a T-beam or an I-section at the z axis.
void Mirror_Querschnitt_Editwerte(int type);
// Picture view of the box girder after one of its view controls.
void Change_Geometrie_Ansicht(int control, int* view);
// Draws the page: non-zero when a check found a fault.
int Draw_Geometrie_Seite(int type, int view);
int Check_Geometrie_Plattenbalken(int* thin);
int Check_Geometrie_DoppelT(int* thin);
int Check_Geometrie_Hohlkasten(void);
int Check_Mitwirkende_Breiten(int type, int notes);

// ---- Effective widths, reinforcement, section values -----------------------------------------

void Show_Mitwirkende_Breiten_DIN1075(int type, int view);
void Show_Mitwirkende_Breiten_EC2(int type, int view);
// Working outline of the reinforcement page: 0, else 1 or 2.
int Alloc_Arbeitsumriss(int type);
void Free_Arbeitsumriss(void);
void Init_Bewehrung_Page(int type, int x0, int y0, int x1, int y1);
void Draw_Bewehrung_Page(int type, int view);
// Layer popup of a hot spot: 1 when the layer changed.
int Show_Bewehrungslage_Info(int type, double outer_d, double inner_d, BewehrungsKopf* block,
                             int layer, int hx0, int hy0, int hx1, int hy1);
// Presets sheet of the first n layers: 1 on OK.
int Edit_Bewehrung_Vorgabe(int type, BewehrungsKopf* block, int n);
void Draw_Querschnittswerte_Seite(int type, int norm);
// Torsion check code (1, 10, 100, 1000 summed), 0 when every value is positive.
int Check_Torsionswerte(void);
// Torsion moduli of the section-values page recomputed for record index.
void Recalc_Torsion_Edit(int index, int type);

// ---- Small sheets and the preview ------------------------------------------------------------

// Web corners of a box girder: 1 after OK.
int Edit_Stegkoordinaten(int side, const double* y, const double* z, int n, double* corner_y,
                         double* corner_z, int* automatic);
// The data check sheet: its fault score.
int Check_Querschnitt_Daten(int type);
// Preview listing of one section: 0.
int Preview_BrueckenQuerschnitt(int family, BrueckenQuerschnitt section);

// ---- Member sections -------------------------------------------------------------------------

struct MaterialNachweisOptionen;
// The sheet "Querschnittsverwaltung" of a member's start and end section: 1 after OK.
int Edit_Stab_Querschnitte(int type, int32_t ids[2], MaterialNachweisOptionen* member,
                           double ecc_l[2], double ecc_m[2], double ecc_n[2],
                           int32_t* reinforcement);
// A section "%s l=%5.2lfm" between two sections at `distance` of `length`, its id in *id: 0,
// non-zero when none was made.
int Create_Intermediate_Querschnitt(int32_t* id, int start_id, int end_id, double length,
                                    double distance, int reinforcement);

#endif
