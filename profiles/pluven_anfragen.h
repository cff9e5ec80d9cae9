// Design requests that the nonlinear section model dispatches for its current section: the
// strain plane of a direction with its resultants, the strain state for given forces (cracked
// and plain), the reinforcement and capacity search, and the compression and tension
// resultants. Each fills the 535 doubles of a request result; 1 on success, 0 on failure (also
// for a force, direction or search value that is NaN or infinite).
// The current section they work on is selected, asked and released here too.
// Beside them: the builder of a plain reinforced-concrete section from a polygon and bars, a
// strain-state solve for given forces, and the lookup of a predefined stress-strain line.
//
// Result positions (requests 1-4): 0-2 given forces, 3-5 resultants about the concrete
// centroid, 6 load factor, 8 direction (deg), 9 neutral-axis angle (deg), 10-11 its foot point,
// 12 strain at the origin, 14-17 steel minimum, concrete minimum, concrete maximum, steel
// maximum, 18 steel factor, 20-21 centroid, 22 + k stress and 278 + k strain at evaluation
// point k (at most PLUVEN_MAX_AUSWERTEPUNKTE; a section with more fails the request).
// Request 5: 3-5 compression resultant and its point, 6-8 tension resultant and its point,
// 9 lever arm, 10 depth of the compression point below the neutral axis, 11 depth between the
// two edge points. Units as in the section model (m, mm/m, kN/m2, kN, kNm).
#ifndef PROFILES_PLUVEN_ANFRAGEN_H
#define PROFILES_PLUVEN_ANFRAGEN_H

#include <cstdint>

#include "dozuriro/section_model/xpluven.h"

enum { PLUVEN_MAX_AUSWERTEPUNKTE = 256 };

// Request 1: direction record {angle in radians, strain 1, strain 2}, mode 16 or 32.
int Pluven_Calc_Request_Richtung(PluvenQuerschnitt* q, const double* richtung, int modus,
                                 double* ergebnis);
// Request 5: as request 1, then compression and tension resultants, lever arm and depths.
int Pluven_Calc_Request_Richtung_Resultanten(PluvenQuerschnitt* q, const double* richtung,
                                             int modus, double* ergebnis);
// Request 3: forces {N, My, Mz} about the concrete centroid.
int Pluven_Calc_Request_Schnittgroessen(PluvenQuerschnitt* q, const double* kraefte,
                                        double* ergebnis);
// Request 2: forces {N, My, Mz}, the cracked state.
int Pluven_Calc_Request_Schnittgroessen_Gerissen(PluvenQuerschnitt* q, const double* kraefte,
                                                 double* ergebnis);
// Request 4: forces and the search record {steel factor, upper factor of the capacity search,
// steel area, safety factor (below 0.0001: from the largest steel strain)}.
int Pluven_Calc_Request_Traglast(PluvenQuerschnitt* q, const double* kraefte,
                                 const double* suche, double* ergebnis);

// The main path of request 4 with the caller's centroid values {area, y_s, z_s}: the forces
// are used as given, positions 20 and 21 stay unwritten, no capacity search follows.
int Pluven_Calc_Bewehrungsfaktor(PluvenQuerschnitt* q, const double* kraefte, const double* suche,
                                 const double* schwerpunkt, double* ergebnis);
// Safety factor of the old code from the largest steel strain (mm/m): 2.1 for a negative
// strain, 1.75 from 3 mm/m on, linear between.
double Pluven_Sicherheitsbeiwert_Stahldehnung(double eps_s_max);

// Number of evaluation points of the section, -1 for a group of another kind, an empty entry
// list or a missing entry.
int Count_Pluven_Auswertepunkte(const PluvenQuerschnitt* q);
// Stresses and strains at the evaluation points (positions 22 and 278 on).
int Calc_Pluven_Punktwerte(PluvenQuerschnitt* q, const PluvenDehnungszustand* z, double* ergebnis);
// Compression edge point (smallest strain of the area and circle groups) to 13-14 and tension
// edge point (largest strain of the point and line groups) to 15-16.
int Find_Pluven_Randpunkte(PluvenQuerschnitt* q, const PluvenDehnungszustand* z, double* ergebnis);

// A section of one area group (the polygon of n points, id 1) and one point group per bar
// (ids 2, 3, ...); null lines take copies of "B25" and "BSt 500 SA". Null on failure or for a
// point, bar or area that is not finite.
PluvenQuerschnitt* Build_Pluven_Stahlbetonquerschnitt(int32_t id, int n, const double* ys,
                                                      const double* zs, int m, const double* bar_ys,
                                                      const double* bar_zs, const double* bar_areas,
                                                      const PluvenSpannungsdehnungslinie* beton,
                                                      const PluvenSpannungsdehnungslinie* stahl);
// The strain state of the forces {N, My, Mz} (the first four doubles of the solve); 1/0.
int Solve_Pluven_Dehnungszustand_Kraefte(PluvenQuerschnitt* q, const double* kraefte,
                                         PluvenDehnungsvektor* zustand);

// The predefined stress-strain line of that name, null when there is none: the section model's
// own lookup.
inline constexpr auto& Pluven_Get_Predefined_Spannungsdehnungslinie =
    Pluven_Find_Predefined_Spannungsdehnungslinie;

// The current section (not owned). Select: a set section is forgotten first when reset is
// non-zero; null gives 0; else it becomes current with the force-origin mode (1 forces as given,
// 0 moments about the concrete centroid): 1. Release: 1 when one was set.
int Pluven_Select_Current_Querschnitt(int unused1, int unused2, int unused3, PluvenQuerschnitt* q,
                                      int mode, int reset);
int Pluven_Release_Current_Querschnitt(void);
// Request 1 direction state, 2 strain state of the forces in the cracked state, 3 the same,
// 4 capacity, 5 direction with compression and tension resultants, on the six request values;
// always 1, the answer cleared on failure or without a current section.
int Pluven_Query_Current_Querschnitt(int code, const double* anfrage, PluvenRequestErgebnis* antwort);

#endif
