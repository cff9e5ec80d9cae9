// The stress-strain line of a concrete or steel law as an x-y plot block of the listing, and the
// normal stress of a plane stress state on a plane at a given angle. Strains plain, stresses in
// kN/m² (the plot writes per mille and MN/m²).
#ifndef LINIENPLOT_H
#define LINIENPLOT_H

#include <cstdio>

struct BetonGesetz;
struct StahlGesetz;

// Writes the plot block into the open listing stream (nothing for a null stream). The concrete
// law takes precedence; without either law the curve is the zero line. `reserve` is not used.
void Plot_Spannungsdehnungslinie(FILE* f, double breite, double hoehe, double reserve, const BetonGesetz* beton,
                                 const StahlGesetz* stahl, const char* titel, double eps_min, double eps_max);

// Normal stress on the plane at alpha (degrees, any finite size) of the state (sx, sy, txy); NaN
// for an angle that is not finite.
void Calc_Ebenenspannung(double* sigma, double sx, double sy, double txy, double alpha);

#endif
