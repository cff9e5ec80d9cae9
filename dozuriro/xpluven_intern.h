// Helpers shared by the modules of the PLUVEN section model; not for callers of the library.
#ifndef DZ_XPLUVEN_INTERN_H
#define DZ_XPLUVEN_INTERN_H

#include "xpluven.h"

// Directions differing from 0 by at most this much count as not turned.
#define PLUVEN_WINKEL_EPS 1e-10

// Material kind of a line (0 for none).
int Pluven_Material_Art(const PluvenSpannungsdehnungslinie* l);
// Concrete-like: kind 1, or a kind other than 1 and 2 with a negative limit strain.
int Pluven_Linie_Betonartig(const PluvenSpannungsdehnungslinie* l);
// Angle moved into [0, 2 pi).
double Pluven_Winkel_Positiv(double a);

// First segment whose upper bound is not below the strain; null above the last bound.
const PluvenSegment* Pluven_Find_Segment(const PluvenGesetz* g, double eps);
// Stress and tangent of a segment at a strain inside it (a negative type gives 0 and 0).
double Pluven_Segment_Spannung(const PluvenSegment* s, double eps);
double Pluven_Segment_Tangente(const PluvenSegment* s, double eps);

// The kernel of the group's kind; 0 for a kind outside 0 to 3.
int Pluven_Kern(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
                PluvenResultantenMatrix* acc, int mask, const PluvenVordehnung* p);

// The section turned by phi about its origin (the update run), and back to the saved system.
struct PluvenDrehung {
    PluvenKoordinatensystem alt;
};
void Pluven_Drehe_Querschnitt(PluvenQuerschnitt* q, double phi, PluvenDrehung* d);
void Pluven_Drehung_Zurueck(PluvenQuerschnitt* q, const PluvenDrehung* d);
// Turns (My, Mz) of local results back by phi, with rows and columns 1 and 2 of the matrix.
void Pluven_Drehe_Resultate(PluvenResultantenMatrix* m, double phi, int mit_matrix);

// Effective plane of a group in the section's current system, which the caller has turned by the
// vector's direction (the vector's own direction is not read): the vector's strain and
// curvature, the line prestrain (when `mit_linie` and non-zero, times the prestrain factor) and
// minus lambda times the group prestrain (when it takes part). The plane's direction is the
// further turn it needs (0 for a plain state); its curvature is never negative.
struct PluvenWirksameEbene {
    PluvenDehnungsvektor ebene;
    PluvenVordehnung vd;  // group prestrain in the current system
    int vd_aktiv;
};
void Pluven_Wirksame_Ebene(const PluvenQuerschnitt* q, const PluvenSpannungsdehnungslinie* l,
                           const PluvenQuerschnittsgruppe* g, const PluvenDehnungsvektor* v, int mit_linie,
                           PluvenWirksameEbene* out);
// 1 when the plane has curvature and a direction further than PLUVEN_WINKEL_EPS from 0.
int Pluven_Ebene_Gedreht(const PluvenDehnungsvektor* e);
// The vector with a negative curvature turned by pi (curvature negated).
PluvenDehnungsvektor Pluven_Normiere_Dehnungsvektor(const PluvenDehnungsvektor* v);

#endif
