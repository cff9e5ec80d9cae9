// Material lines of the nonlinear section model for a material set: creating the concrete and
// steel lines from the model's predefined lines, writing the set's laws into the groups' lines
// (design, switched partial factors, fire), the concrete displaced by the bars, the steel areas
// of the groups and the capacity check of a given reinforcement.
//
// Slots: an array of group pointers the caller keeps; the functions fill it from a first slot on
// and address the groups through it. Strengths go into the lines in kN/m² (MN/m² × 1000),
// strains in per mille. The high byte of a line's type word is the marker byte.
#ifndef PLUVEN_MATERIAL_H
#define PLUVEN_MATERIAL_H

#include "dozuriro/section_model/xpluven.h"

struct MaterialSet;

enum { PLUVEN_MAX_STAHL = 63 };  // steel entries a set may carry into the model

// A new concrete line (the caller frees it), or null when no predefined line is found.
PluvenSpannungsdehnungslinie* Create_Pluven_Beton_Linie(int newer, int klasse, double fcd, double eps_c,
                                                        double eps_cu, double eps_v, double n, double p9,
                                                        double p10, int marker);
// A new steel line, or null.
PluvenSpannungsdehnungslinie* Create_Pluven_Stahl_Linie(int newer, int sorte, double fyd, double ftd,
                                                        double eps_uk, double eps_v, double es, int marker);
// Writes the set's lines into the concrete, further concrete, steel and extra groups (section
// group indices) and records them in the slots from `erster_slot`. 0, or 1 for a set without
// exactly one concrete entry, more than 63 steel entries, a line not obtained or a null section.
int Create_Pluven_Material_Linien(PluvenQuerschnittsgruppe** slots, PluvenQuerschnitt* q, const MaterialSet* set,
                                  int erster_slot, int erste_betongruppe, int anzahl_beton,
                                  int erste_stahlgruppe, int anzahl_stahl, int extra_gruppe, int extra,
                                  int* anzahl);

// Groups of negative concrete at the bars (slots may be null); the group count afterwards, 0
// when a group cannot be created.
int Add_Pluven_Verdraengter_Beton(PluvenQuerschnittsgruppe** slots, PluvenQuerschnitt* q, int erster_slot);
PluvenQuerschnittsgruppe** Remove_Pluven_Verdraengter_Beton(PluvenQuerschnittsgruppe** slots,
                                                            PluvenQuerschnitt* q, int anzahl, int erster_slot);
// Links every bar line to the first concrete line with factor -1, or removes the links.
int Link_Pluven_Stahl_Beton(PluvenQuerschnitt* q);
int Unlink_Pluven_Stahl(PluvenQuerschnitt* q);

// Switches the set to the factors 1 and writes the switched laws into the slots' lines.
int Set_Pluven_Factored_Materials(MaterialSet* set, PluvenQuerschnittsgruppe** slots, int beton_slot,
                                  int erster_beton_slot, int anzahl_beton, int erster_stahl_slot,
                                  int anzahl_stahl, int extra_slot, int extra, int erster_verdraengt_slot,
                                  int beton_marker, int stahl_marker);
// Restores the set and writes its laws back with cleared markers; 0 when nothing was switched.
int Reset_Pluven_Factored_Materials(MaterialSet* set, PluvenQuerschnittsgruppe** slots, int beton_slot,
                                    int erster_beton_slot, int anzahl_beton, int erster_stahl_slot,
                                    int anzahl_stahl, int extra_slot, int extra, int erster_verdraengt_slot);
// Concrete law of entry 0 into every concrete line; the steel entries in order into the steel
// lines, mode 5 with the fire values.
void Assign_Pluven_Part_Materials(const MaterialSet* set, PluvenQuerschnitt* q, int beton_marker, int modus);

// Area i (a weight on the entries' own areas) spread over steel group i's entries, following the
// reinforcement factor; below 1e-4 the group carries no steel; without areas every group keeps
// its own. The group count.
int Set_Pluven_Bewehrungsflaechen(const double* flaechen, PluvenQuerschnitt* q);
// Capacity of the areas on the current section for the request {N, My, Mz, γ, bound, bound}:
// 0 sufficient (areas scaled by the request's factor), 3 no load factor, 5 no forces, 6 request
// failed, 7 load factor below 0.995.
int Calc_Pluven_Tragsicherheit(double* flaechen, PluvenQuerschnitt* q, double* anfrage,
                               PluvenRequestErgebnis* antwort);

#endif
