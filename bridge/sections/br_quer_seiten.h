// Register pages of the cross-section library sheet: the fields of every page with their ids,
// places and formats; the geometry page with its picture, views, symmetry, mirror and value
// checks; the effective-width pages after DIN 1075 and EC 2; the reinforcement page with its
// layer information box, layer sheet and presets sheet; the section-value page with its torsion
// check and recomputation; the web coordinates sheet of the box girder.
//
// Positions are pixels from the sheet's top-left corner (QuerschnittEditor.ursprungX/Y); the
// fields edit the edit values of QuerschnittEditor; lengths in cm.
#ifndef BR_QUER_SEITEN_H
#define BR_QUER_SEITEN_H

#include "bridge/proof_section/br_querschnitt.h"

// ---- Page fields -------------------------------------------------------------------------------

// Every field of the shape's five pages on the open sheet with top-left corner (x0, y0); the
// handles of ids 295 .. 626 also go to QuerschnittEditor.felder.
void Add_Querschnitt_Seitenfelder(int type, int x0, int y0);
// Handle of a page field by id (0 when the sheet has none).
int Querschnitt_Feld(int id);
// Draws every page field again from its edit value.
void Refresh_Querschnitt_Seitenfelder(void);
// Hides every page field that is not on the page (1 .. 5); the page's drawing sets the rest.
void Hide_Querschnitt_Seitenfelder(int page);

// ---- Geometry page -----------------------------------------------------------------------------

// Left values onto the right ones when "Symmetrischer Querschnitt" is on.
void Set_Symmetrie_Editwerte(int type);
// Mirrors the dimensions of a T-beam or an I-section at the z axis.
void Mirror_Querschnitt_Editwerte(int type);
// Picture view of the box girder after one of its view controls (479, 480, 616, 617).
void Change_Geometrie_Ansicht(int control, int* view);
// True for the fields whose change recomputes I_T and redraws the geometry page.
bool Ist_Geometrie_Feld(int id);
// Draws the page: non-zero when a check of the page found a fault.
int Draw_Geometrie_Seite(int type, int view);
// Value checks: the number of faulty fields (coloured), *thin 1 for a slab thinner than 15 cm.
int Check_Geometrie_Plattenbalken(int* thin);
int Check_Geometrie_DoppelT(int* thin);
// Sides (0 .. 2) of the box girder whose inner upper haunch corner has an edge below 1 cm.
int Check_Geometrie_Hohlkasten(void);
// Rectangle and ring tests: the number of faulty fields (coloured).
int Check_Geometrie_Rechteck(void);
int Check_Geometrie_Kreisring(void);

// Findings of the effective-width check of case 0.
struct MitwirkendeBreitenBefund {
    int ortFehler;       // location s below 0 or beyond l
    int negativ;         // negative inputs (span, widths)
    int kurzeStuetzweite;// span below 200 cm
    int breiteFehler;    // an effective width beyond its overhang
};
void Check_Mitwirkend1075_Plattenbalken(MitwirkendeBreitenBefund* notes);
void Check_Mitwirkend1075_DoppelT(MitwirkendeBreitenBefund* notes);
// The whole check of case 0 for T-beams and I-sections (notes may be null): the location
// faults plus the negative inputs, the count the sheet adds to its plausibility count.
int Check_Mitwirkende_Breiten(int type, MitwirkendeBreitenBefund* notes);

// ---- Effective-width pages -----------------------------------------------------------------------

void Show_Mitwirkende_Breiten_DIN1075(int type, int view);
void Show_Mitwirkende_Breiten_EC2(int type, int view);

// ---- Reinforcement page --------------------------------------------------------------------------

// Working outline of the reinforcement page.
struct Arbeitsumriss {
    double* y;
    double* z;
    int anzahl;
};
extern Arbeitsumriss BewehrungsUmriss;
// 0, else 1 (y) or 2 (z) after the memory message.
int Alloc_Arbeitsumriss(int type);
void Free_Arbeitsumriss(void);
void Init_Bewehrung_Page(int type, int x0, int y0, int x1, int y1);
void Draw_Bewehrung_Page(int type, int view);
// Bar symbols of one layer line (variant 0 normal, 1 highlighted); -1 for n = -1, else 0.
int Draw_Lage_Symbole(int n, int x0, int y0, int x1, int y1, int variant);
// Hot spot rectangle of layer event id (400 .. 434), sheet coordinates; false when none.
bool Bewehrung_Hotspot(int type, int id, int* x1, int* y1, int* x2, int* y2);
// Layer information box of a hot spot: 1 when the layer changed through the layer sheet.
int Show_Bewehrungslage_Info(int type, double outer_d, double inner_d, BewehrungsKopf* block,
                             int layer, int hx0, int hy0, int hx1, int hy1);
// Layer sheet "BST_INPUT_FB": 1 on OK, 0 on cancel or for a layer shorter than 3 cm.
int Edit_Bewehrungslage(Bewehrungslage* layer, double cmax);
// Presets sheet of the first n layers (outer and inner diameter for the ring's layers): 1 on OK.
int Edit_Bewehrung_Vorgabe(int type, BewehrungsKopf* block, int n, double outer_d,
                           double inner_d);

// ---- Section-value page --------------------------------------------------------------------------

void Draw_Querschnittswerte_Seite(int type, int norm);
// Torsion check code (1, 10, 100, 1000 summed), 0 when every value is positive.
int Check_Torsionswerte(void);
// Torsion moduli of the section-value page recomputed from the edit values of record index.
void Recalc_Torsion_Edit(int index, int type);

// ---- Web coordinates sheet -----------------------------------------------------------------------

// Web corners of a box girder: 1 after OK (corners and flag written), 0 after cancel.
int Edit_Stegkoordinaten(int side, const double* y, const double* z, int n, double* corner_y,
                         double* corner_z, int* automatic);

#endif
