// Member tables of the proof listing for a structure of several members: per proof the table of
// the members to be checked with their materials and the proof's options, the table of the
// members' concrete sections, the listing of all active library sections; and the small member
// services around them (the member's option sheet, its record in the material record file, the
// description, check and indices of its sections, the global settings window).
//
// A structure with free materials (free concrete or free reinforcing steel at any member) lists
// every material part in the wide layout with the free-material columns; members without them
// leave those columns blank. Proof codes 531 .. 573 are listed as their DIN Fachbericht twins,
// the code minus 200.
#ifndef BR_STAB_TABELLEN_H
#define BR_STAB_TABELLEN_H

#include <cstdio>

struct MaterialNachweisOptionen;

enum {
    STAB_FORMNAME = 16,     // bytes of a shape name
    STAB_BESCHREIBUNG = 64  // bytes of a member's section description
};

// The members of the structure, reachable one after the other; the free-material counts run
// over them at every call of Print_Stab_Tabelle. Empty by default.
struct StabListe {
    const MaterialNachweisOptionen* const* stab;
    int anzahl;
};
extern StabListe Tragwerksstaebe;

// Member 0 with a proof number: the table head of the code; a member number: the member's
// row; member 0 and proof 0: the end of the table. mindestbewehrung and rissbreite are the
// proof's two switches of the crack table.
void Print_Stab_Tabelle(FILE* fp, int code, int nachweis, int stab,
                        const MaterialNachweisOptionen* o, int mindestbewehrung, int rissbreite);
// Material part of a row and the column heading (without line end); free concrete and free
// steel counts of the structure.
void Print_Stab_Zeile(FILE* fp, int freieBetone, int freieStaehle, int stab,
                      const MaterialNachweisOptionen* o);
void Print_Stab_Kopf(FILE* fp, int freieBetone, int freieStaehle);

// Table "Betonquerschnitte (Brückenbau)": the head without a record, else the rows of the
// member's start and end section (E and G in MN/m², alpha_T in 1e-5/K).
void Print_Betonquerschnitte(FILE* fp, int stab, double E, double G, double alphaT, int shape,
                             MaterialNachweisOptionen* o);
// Every active library section through the printer of its shape (rings only under host
// applications 53 and 67).
void Print_Aktive_Querschnitte(FILE* fp);

// The member option sheet of the host application (10 DIN Fachbericht / Eurocode, 11 DIN 4227):
// 1 after OK, 0 after cancel and under other applications.
int Edit_Stab_Nachweisoptionen(MaterialNachweisOptionen* o);
// The record as the next record of "Brd1.ein" (numbered from 0 in call order) and its lines.
void Write_Stab_Materialsatz(FILE* fp, MaterialNachweisOptionen* o);
// Shape name, the member's section description ("<start>" or "<start> (1) bis <end> (2)") and
// the mean section area in cm²; the default sections first when the library is empty.
void Get_Stab_Querschnitt_Text(int shape, MaterialNachweisOptionen* o, char* formName,
                               char* beschreibung, double* flaeche);
// The default sections when the library is empty; a start or end id that names no section of
// the shape becomes the shape number.
void Check_Stab_Querschnitte(int shape, MaterialNachweisOptionen* o);
// "    <start index> <end index> /" after the check (-1 for a section still missing).
void Write_Stab_Querschnitt_Indizes(FILE* fp, int shape, MaterialNachweisOptionen* o);
// The global settings window without a code family or trees.
int Edit_Globaleinstellungen_Default(void);

#endif
