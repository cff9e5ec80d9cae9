// The section model of a parametric biaxial section (rectangle, T- or I-section): one concrete
// area group (id 1) bounded by straight edges and one steel group per reinforcement group (ids
// 2, 3, ...) of point entries of 1 cm² or line entries carrying 1 cm² each; and the ranking of
// the reinforcement groups into design classes. Model coordinates in m: y across, z down from
// the upper edge.
#ifndef CALC21_MODELL_H
#define CALC21_MODELL_H

#include <cstdint>

#include "stbnch/section/calc21_record.h"
#include "dozuriro/section_model/xpluven.h"

// Builds the model of the record's parametric section with the concrete line and one steel line
// per steel group (anzahl_stahl of them: 4, or the highest bar group number for single bars).
// The model takes over the lines (also on failure). slots[0] receives the concrete group,
// slots[1 ...] the steel groups in id order. Null on failure or for a polygon.
PluvenQuerschnitt* Create_Calc21_Querschnittsmodell(const Calc21Record* r, PluvenSpannungsdehnungslinie* beton,
                                                    PluvenSpannungsdehnungslinie* const* stahl, int anzahl_stahl,
                                                    PluvenQuerschnittsgruppe** slots);
// Number of points by which the start value of a designed group (1-based) is multiplied: 2 for
// every group of a T-section with arrangement 0, 2 for the first two and 4 for the others of an
// I-section with arrangement 0, else 1.
int Get_Calc21_Gruppenpunkte(const Calc21Record* r, int gruppe);

// Ranks the reinforcement groups for the design by writing classes into klassen (only entries
// above 0 change). modus in/out: 0 all 1, 1 by the z sides, 2 by the y sides (rectangles), 3 by
// the state-I stress at the groups; below 0 nothing. Forces kN, kNm; A m², Iy, Iz m⁴; ys, zs m.
// max_spannung (may be null): the largest mean stress (kN/m²). Returns the highest class.
int Classify_Bewehrungsgruppen(int typ, int anordnung, PluvenQuerschnittsgruppe* const* slots, int erster_punkt,
                               int erster_linie, double N, double My, double Mz, int* modus, int anzahl,
                               int32_t* klassen, double A, double Iy, double Iz, double ys, double zs,
                               double* max_spannung);

#endif
