// A wall model as a picture: the thin-walled run that turns every wall line into an outline
// polygon, the screen drawing of a model or of a profile by name (filled outlines with the
// ruler round them) and the drawing codes of a model or profile in a graphics block of the
// listing. Round bars, which have no model, are drawn as a 60-sided polygon.
//
// Screen: x = x0 + (Y_Max - y) scale, y = y0 + (z - Z_Min) scale (y runs to the left, z down).
// Listing: x = x0 + (Y_Max - y) scale, y = y0 + (Z_Max - z) scale.
#ifndef PROFILES_WANDMODELL_GRAFIK_H
#define PROFILES_WANDMODELL_GRAFIK_H

#include <cstdio>

struct ProfilWandmodell;

// Default of a colour argument of Set_Wandmodell_Farben.
enum { WANDMODELL_FARBE_VORGABE = 0x40000000 };

// Runs the thin-walled section on the model, replaces the outlines of all lines and sets the
// extents; the number of lines (0 for null).
int Run_Wandmodell_DWQB(ProfilWandmodell* model);
// Fill and edge colour on screen, the ruler switch and the ruler's two colours; a colour
// WANDMODELL_FARBE_VORGABE takes its default. Returns the ruler switch.
int Set_Wandmodell_Farben(int fill, int edge, int ruler, int ruler_1, int ruler_2);
// Runs the model and draws it fitted into the screen rectangle (nothing for a flat outline).
void Draw_Wandmodell(ProfilWandmodell* model, int x0, int y0, int x1, int y1);
// 0 for a null model, else Draw_Wandmodell and 1.
int Draw_Wandmodell_Geprueft(ProfilWandmodell* model, int x0, int y0, int x1, int y1);
// The profile of the name drawn through its model (a round bar without one).
void Draw_Profil(const char* name, int x0, int y0, int x1, int y1);
// Drawing codes of the model fitted into the rectangle of the open graphics block.
void Write_Wandmodell_Grafik(FILE* file, ProfilWandmodell* model, double x0, double y0,
                             double x1, double y1);
void Write_Profil_Grafik(FILE* file, const char* name, double x0, double y0, double x1,
                         double y1);

// Transforms of the ruler of the last screen drawing.
int Calc_Lineal_Bild_X(double y);
int Calc_Lineal_Bild_Y(double z);
double Calc_Lineal_Modell_Y(int x);
double Calc_Lineal_Modell_Z(int y);

#endif
