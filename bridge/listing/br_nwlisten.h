// Listing writers of the bridge proofs, one per proof code family. Each writes into the result
// listing of the element's detail point, lists the rows the element's listing level asks for
// (1 every row with a result, 2 the governing row of each extremization or collective, 3 the
// governing row) and closes with the verdicts it is handed (made from the record before it
// runs, bridge/proofs/br_verdikte.h), deciding none; a record without rows writes the error block.
#ifndef BR_NWLISTEN_H
#define BR_NWLISTEN_H

#include <cstdio>

#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/proofs/br_hauptzug.h"
#include "bridge/listing/br_nwzeilen.h"

// Section record of the writers that pass it through unread.
typedef void ElementQuerschnitt;

// One-byte glyphs of the listing font beside those of br_listenteile.h.
#define BR_XI "\xD1"
#define BR_RHO "\xCB"
#define BR_PROMILLE "\x89"
#define BR_TAU "\xD6"
#define BR_THETA "\xCA"
#define BR_LAMBDA "\xC5"

// Concrete stresses after DIN 4227 (321-324); klasse the Table 9 column 1-4, typ the section
// shape.
void Print_Nachweis_Betonspannungen(FILE* fp, int code, int level, SpannungsnachweisErgebnis* e,
                                    const Spanngliedzusammenfassung* sp, int klasse,
                                    int volle_vorspannung, int typ, BrVerdiktFolge* f);

// Ultimate bending (301; 331-333, 531-533): the rows, the index of the row whose utilisation the
// verdict prints, the largest utilisation, the situation 1-3, the switch of the additional
// reinforcement and per position (n1 + n2) its additional area (cm²). The row with the largest
// utilisation gets the mark 1.
void Print_Nachweis_Bruchsicherheit_4227(FILE* fp, int level, int count, NachweisZeile* rows,
                                         int index, double eta_max, int situation, int schalter,
                                         int n1, int n2, const double* zulage, BrVerdiktFolge* f);
void Print_Nachweis_Biegung_Situation(FILE* fp, int level, int count, NachweisZeile* rows,
                                      int index, double eta_max, int situation, int schalter,
                                      int n1, int n2, const double* zulage, BrVerdiktFolge* f);

// The x/d option of 331-333, 531-533 (grenze the limit, 0 without the option): the option, with
// the German annex's clause for a Eurocode code under the annex, and its verdict on the record's
// largest x/d (none where the load capacity is exceeded).
void Print_Nachweis_Biegung_x_d(FILE* fp, double grenze, int eurocode, BrVerdiktFolge* f);

// Minimum reinforcement for crack control (351-355, 551); k_c below 0.1 (-1.0: computed) lists
// "Biegezwang".
void Print_Nachweis_Mindestbewehrung_FB(FILE* fp, int level, MindestbewehrungsErgebnis* e,
                                        double k_c, BrVerdiktFolge* f);

// ---- Serviceability: decompression, cracks, edge stresses -------------------------------------

// Decompression (371-373, 571, 572): the construction stage (bauzustand non-zero) against the
// record's permissible stress, else against 0.
void Print_Nachweis_Dekompression(FILE* fp, int level, DekompressionsErgebnis* e,
                                  const ElementQuerschnitt* q, const Spanngliedzusammenfassung* sp,
                                  BrVerdiktFolge* f);
// Crack proof with minimum reinforcement after DIN 4227 (311).
void Print_Nachweis_Mindestbewehrung_4227(FILE* fp, int level, RissnachweisErgebnis4227* e, BrVerdiktFolge* f);
// Crack width (351-355, 551); fulfilled for a verdict value in 0 .. 1.
void Print_Nachweis_Rissbreite(FILE* fp, int level, RissbreitenErgebnis* e, BrVerdiktFolge* f);
// Edge stresses of the rare combination with the state I / II sentence (350, 550); the
// tendons-present flag is the record's context word.
void Print_Nachweis_Randspannungen_Selten(FILE* fp, int level, RandspannungsErgebnis* e,
                                          const ElementQuerschnitt* q,
                                          const Spanngliedzusammenfassung* sp, BrVerdiktFolge* f);

// ---- Permissible stresses and tendon stresses ----------------------------------------------------

// Permissible concrete (and for 361, 561 steel) stresses (360-362, 561, 562); t the concrete age
// in days.
void Print_Nachweis_Zul_Spannungen(FILE* fp, int code, double t, int level,
                                   SpannungsberechnungErgebnis* e, const RandspannungsErgebnis* r,
                                   const ElementQuerschnitt* q, const Spanngliedzusammenfassung* sp,
                                   BrVerdiktFolge* f);
// The same for 560-562 without the state row.
void Print_Nachweis_Zul_Spannungen_ZustandII(FILE* fp, int code, double t, int level,
                                             SpannungsberechnungErgebnis* e,
                                             const ElementQuerschnitt* q,
                                             const Spanngliedzusammenfassung* sp, BrVerdiktFolge* f);
// Tendon stresses per layer (364, 564); a row with a tendon utilisation below 0.1 is listed as
// beyond the load capacity.
void Print_Nachweis_Spannstahlspannungen(FILE* fp, int level, SpannungsberechnungErgebnis* e,
                                         const RandspannungsErgebnis* r,
                                         const Spanngliedzusammenfassung* sp, BrVerdiktFolge* f);
// The same without the state row.
void Print_Nachweis_Spannstahlspannungen_Alt(FILE* fp, int level, SpannungsberechnungErgebnis* e,
                                             const Spanngliedzusammenfassung* sp, BrVerdiktFolge* f);

// ---- Fatigue and robustness --------------------------------------------------------------------

// Fatigue stage 1 (342, 542): the concrete at the four corners (typ 4 names the ring's points),
// then the reinforcing and the prestressing steel; level 3 the compact row, 4 and higher
// nothing. Stage 2 (343, 543): the steel tables. The edge-stress record gives sigma_max.
void Print_Nachweis_Ermuedung_1(FILE* fp, int level, ErmuedungsErgebnis* e,
                                const RandspannungsErgebnis* r, const BewehrungsSatz* b,
                                const Spanngliedzusammenfassung* sp, int typ, BrVerdiktFolge* f);
void Print_Nachweis_Ermuedung_2(FILE* fp, int level, ErmuedungsErgebnis* e,
                                const RandspannungsErgebnis* r, const BewehrungsSatz* b,
                                const Spanngliedzusammenfassung* sp, int typ, BrVerdiktFolge* f);
// A fatigue proof of a foot bridge: the line of the proof's heading with the reason and the
// clause why it is not required (einzug: the heading's indentation).
void Print_Nachweis_Ermuedung_Nicht_Erforderlich(FILE* fp, bool eurocode, const char* einzug);
// Robustness reinforcement (341, 541): every row with a result; edge selection 0 the top and
// bottom edges, else all four.
void Print_Nachweis_Robustheit(FILE* fp, int level, int auswahl, RobustheitsErgebnis* e, BrVerdiktFolge* f);

// ---- Shear and torsion, principal stresses ------------------------------------------------------

struct MaterialNachweisOptionen;

// Shear and torsion per web (336-338, 536-538; 536-538 with the Eurocode texts): rows of the
// level, the shear, torsion and interaction verdicts and, while every verdict holds, the strut
// and stirrup angles with the required stirrups. Webs beyond the second use the second web's
// values.
void Print_Nachweis_Querkraft_Torsion(FILE* fp, int level, SchubnachweisErgebnis* e, int stege,
                                      const MaterialNachweisOptionen* o, int code, BrVerdiktFolge* f);

// Sketch of the section in a figure part: scaled into 6.0 wide and H - 0.286 high (0.286
// above the base), filled and outlined, with dashed level lines to x = W. 1 drawn, 0 not.
int Draw_Querschnitt_Skizze(int typ, double h, double d, const double* x, const double* y, int n,
                            double H, double W);
// Principal tensile stresses in service after DIN 4227 (316): tables Q, T, QT and, at level 1,
// the figure.
void Print_Nachweis_Hauptzug_Gebrauch(FILE* fp, int level, SchubErgebnis4227* e,
                                      const HauptzugQuerschnitt* q, BrVerdiktFolge* f);
// Principal tensile and compressive stresses in the ultimate state (317) with the required
// stirrups when the tensile check fails.
void Print_Nachweis_Hauptzug_Bruchzustand(FILE* fp, int level, SchubErgebnis4227* e,
                                          const HauptzugQuerschnitt* q, BrVerdiktFolge* f);
// Principal tensile stress from shear force plus torsion against f_ctk;0.05 per web (380);
// skala and hoehe are the coordinate range handed to the diagrams.
void Print_Nachweis_Hauptzug_QT(FILE* fp, int level, int stege, HauptzugErgebnis* e, double skala,
                                double hoehe, const HauptzugQuerschnitt* q, BrVerdiktFolge* f);

#endif
