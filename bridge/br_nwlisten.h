// Listing writers of the bridge proofs, one per proof code family. Each writes into the result
// listing of the element's detail point, lists the rows the element's listing level asks for
// (1 every row with a result, 2 the governing row of each extremization or collective, 3 the
// governing row) and closes with its verdict; a record without rows writes the error block.
#ifndef BR_NWLISTEN_H
#define BR_NWLISTEN_H

#include <cstdio>

#include "br_ergebnisse.h"
#include "br_nwzeilen.h"

// 1 when the row's provenance (an Abschnitt) has a result.
int Br_Hat_Ergebnis(const void* row);
// The group heading of the row's provenance when it differs from *last.
void Br_Gruppen_Kopf(FILE* fp, const void* row, const void** last);

// First Table 9 row of the tensile checks (centric, edge, corner follow): 27 for codes up to
// 323 and 30 for 324 with full prestress, 9 higher with limited prestress.
int Zugzeile_Tab9(int code, int volle_vorspannung);
// Concrete stresses after DIN 4227 (321-324); klasse the Table 9 column 1-4, typ the section
// shape.
void Print_Nachweis_Betonspannungen(FILE* fp, int code, int level, SpannungsnachweisErgebnis* e,
                                    const Spanngliedzusammenfassung* sp, int klasse,
                                    int volle_vorspannung, int typ);

// Ultimate bending (301; 331-333, 531-533): the rows, the index of the row whose utilisation the
// verdict prints, the largest utilisation, the situation 1-3, the switch of the additional
// reinforcement and per position (n1 + n2) its additional area (cm²). The row with the largest
// utilisation gets the mark 1.
void Print_Nachweis_Bruchsicherheit_4227(FILE* fp, int level, int count, NachweisZeile* rows,
                                         int index, double eta_max, int situation, int schalter,
                                         int n1, int n2, const double* zulage);
void Print_Nachweis_Biegung_Situation(FILE* fp, int level, int count, NachweisZeile* rows,
                                      int index, double eta_max, int situation, int schalter,
                                      int n1, int n2, const double* zulage);

// Minimum reinforcement for crack control (351-355, 551); k_c below 0.1 (-1.0: computed) lists
// "Biegezwang".
void Print_Nachweis_Mindestbewehrung_FB(FILE* fp, int level, MindestbewehrungsErgebnis* e,
                                        double k_c);

#endif
