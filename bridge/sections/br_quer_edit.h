// The cross-section library sheet: its state with the working copy, the edit values its page
// fields are bound to, the section name sheet, the section lists, the outline built from the
// edit values, the torsion constant of the edit values and the storing of an edited section.
#ifndef BR_QUER_EDIT_H
#define BR_QUER_EDIT_H

#include "bridge/proof_section/br_querschnitt.h"

enum {
    QE_FELD_ERSTES = 295,              // lowest field id of the pages
    QE_FELD_LETZTES = 626,
    QE_FELDER = QE_FELD_LETZTES - QE_FELD_ERSTES + 1,
    QE_SPERREN = 3                     // blocking areas over the tabs, the list, the commands
};

// The sheet's state: sheet place and working copy live across calls (the working copy only
// while the sheet is open); the edit values are what the page fields edit.
struct QuerschnittEditorZustand {
    int mitteX, mitteY;
    int mitteGesetzt;
    int warnfarbe;                     // colour of implausible fields
    BrueckenQuerschnitt* arbeitskopie;
    int arbeitsAnzahl;                 // records of the working copy, deleted ones included
    int arbeitsZaehler;                // id of the next new record
    int listenZeile;                   // selected row of the section list
    int listenAnzahl;                  // rows of the list
    int ursprungX, ursprungY;          // top-left corner of the sheet
    int seite;                         // register page 1 .. 5

    // Edit values. Geometry per shape and field id (cm): Geometrie_Wert.
    double geometrie[5][QE_FELDER];
    int aktiv;                         // "aktiv" box: 1 when the record's status is 1
    int symmetrisch;                   // "Symmetrischer Querschnitt"
    int modus1075, modusEC2;           // mode of effective-width case 0 of each code
    int system;                        // shared system, span and location of case 0
    double spannweite, stelle;
    double b1075[KRAGARME_MAX], bm1075[KRAGARME_MAX];
    double bEC2[KRAGARME_MAX], beffiEC2[KRAGARME_MAX];
    int breitenAuswahl;                // four-way choice of the effective-width pages
    int t1Gesetzt, t2Gesetzt;          // wall thickness entered (DIN 4227, EC 2 rows)
    double t1, t2;                     // cm
    double itDm4;                      // I_T (field 502), dm⁴
    double abminderung;                // reduction factor of I_T (field 503)
    double itCalDm4;                   // I_T times the reduction, dm⁴ (shown only)
    double wt1, wt2;                   // torsion moduli, cm³ (shown only)

    // Widget handles of the open sheet.
    int liste;
    int aktivBox;
    int knoepfe[7];                    // 253, 86, 214, 377, 23, 215, 88
    int sperren[QE_SPERREN];           // areas 612, 613, 614
    int register_;
    int mitglieder[5];                 // 10001 .. 10005
    int felder[QE_FELDER];             // geometry fields of the sheet's shape by id
};
extern QuerschnittEditorZustand QuerschnittEditor;

// The geometry edit value of a shape's field id; a scratch cell for ids outside the pages.
double& Geometrie_Wert(int shape, int id);

// Edit values of working-copy record index (then its section values are recomputed).
void Load_Querschnitt_Editwerte(int index);
// Effective-width case 0 of working-copy record index from the edit values.
void Store_Mitwirkend1075_Editwerte(int index, int type);
void Store_MitwirkendEC2_Editwerte(int index, int type);

// Outline of the shape from its geometry edit values (the symmetric copies first when the
// "Symmetrischer Querschnitt" value is set); the ring's diameters go to *height and *inner.
void Build_Querschnittsumriss(int shape, int ignored, double* y, double* z, int n, double* height,
                              double* inner);
// I_T of the shape's geometry edit values into the I_T cell (dm⁴) and I_T times the reduction
// into its cell; a box girder with walls of no length keeps both.
void Calc_Torsion_IT_Edit(int shape);
// The edit values into working-copy record index, which is then recomputed (outline, layers,
// section values, effective widths): the result of the EC 2 effective widths.
int Store_Querschnitt_Edit(int index);

// Sheet "NEUER QUERSCHNITT" / "NAME ÄNDERN" / "NAME DER KOPIE": 1 with the 20 characters of the
// field in name (at least 21 bytes), 0 after cancel (name unchanged).
int Edit_Querschnitt_Name(const char* title, char* name);

// The working copy's sections of the type into the sheet's list (rows into index, -1 ending
// it); *row the row of the given id when it is listed active, else 0. Returns 0.
int Fill_Querschnitt_Liste(int type, int id, int* index, int* row);
// The library's sections of the type into a member sheet's list; the index array grown to
// the library count + 1 (null after message 303). *row the given id's row, else the last.
int* Fill_Stab_Querschnitt_Liste(int type, int id, int list, int* count, int* index, int* row);
// Hot spots of the reinforcement picture that exist for the type and the view.
void Activate_Bewehrung_Bereiche(int type, int view);
// The tendon input when none is installed: does nothing.
int Keine_Spannglied_Eingabe(BrueckenQuerschnitt* section);

// The library sheet "BRÜCKENBAUQUERSCHNITTE": 1 confirmed (library replaced), 0 cancelled or
// not opened.
int Edit_BrueckenQuerschnitte(int type, int member_id, int start, int norm, int grade);

#endif
