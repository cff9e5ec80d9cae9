// Tendon-procedure database and the choice of one tendon type from it. The database holds the
// makers, their procedures (approvals, bond, steel and geometry values) and per procedure its
// ducts; it is read from the maker's file "SPANN_03" under DATA and the user file of the same
// name under DRAM. A selection records one maker, procedure and duct with copies of their
// values; the selection sheet "Spannverfahren" lets the engineer choose them, look at their
// properties and start the maker's tool for editing the procedures.
//
// Entry classes: 0 maker's file (black), 1 user-defined (blue), 2 red, 3 green. Forces in MN,
// stresses and moduli in MN/m², areas in cm², duct sizes and eccentricities in cm, radii in m,
// angular deviations in °/m, wire diameters in mm.
#ifndef GLIED_H
#define GLIED_H

#include <cstdint>
#include <cstdio>

enum {
    SPANNVERFAHREN_NICHT_GEWAEHLT = 99999,  // index of a type not chosen from the database
    SPANNVERFAHREN_NAME = 24                // names of at most 23 characters
};

// Duct of a procedure; werte: unplanned angular deviation, area, eccentricity on the weak axis,
// width (circle: outer diameter), minimum radius, friction coefficient on the weak axis,
// eccentricity, height, minimum radius, friction coefficient on the strong axis.
struct Huellrohr {
    int32_t klasse;
    int32_t verfahrenNummer;
    int32_t typ;    // 1 standard, 2 coupling
    int32_t form;   // 1 circle, 2 oval, 3 rectangle
    double werte[10];
    char name[SPANNVERFAHREN_NAME];
};

// Procedure; ganzzahlen: approval DIN 4227, DIN Fachbericht 102, DIN 1045-1, ETAG 013,
// DIN EN 1992, bond type (1 immediate, 2 subsequent, 3 none, 4 external), tendon type (1-5),
// bundle flag, duct count; werte: permissible force after DIN 4227 and after DIN Fachbericht 102,
// E, f_p0,1k, f_pk, steel area, a reserve value, wire diameter.
struct Spannverfahren {
    int32_t klasse;
    int32_t nummer;
    int32_t herstellerNummer;
    int32_t ganzzahlen[9];
    double werte[8];
    char name[SPANNVERFAHREN_NAME];
    Huellrohr* huellrohre;  // ganzzahlen[8] of them (tracked heap)
};

struct Spannverfahrenshersteller {
    int32_t klasse;
    int32_t nummer;
    int32_t anzahl;  // procedures
    char name[SPANNVERFAHREN_NAME];
    Spannverfahren* verfahren;  // tracked heap
};

struct SpannverfahrenDatenbank {
    Spannverfahrenshersteller* hersteller;  // tracked heap
    int32_t anzahl;
};
extern SpannverfahrenDatenbank Spannverfahrensdaten;

enum {
    SV_ZULASSUNG_4227 = 0, SV_ZULASSUNG_FB = 1, SV_ZULASSUNG_1045 = 2, SV_ZULASSUNG_ETAG = 3,
    SV_ZULASSUNG_EN = 4, SV_VERBUND = 5, SV_SPANNGLIEDTYP = 6, SV_BUENDEL = 7,
    SV_HUELLROHRE = 8
};

// The choice of one maker, procedure and duct with copies of their values.
struct SpannverfahrenAuswahl {
    int32_t herstellerIndex, verfahrenIndex, huellrohrIndex;
    int32_t lage;                  // 1: the weak duct axis lies horizontally, 2: the strong one
    int32_t herstellerKlasse;      // 1 when the maker index is invalid
    int32_t herstellerReserve;     // kept in the text form only
    int32_t herstellerReserve2;    // 0
    char herstellerName[SPANNVERFAHREN_NAME];
    int32_t verfahrenReserve;      // 0
    int32_t verfahrenKlasse;       // 1 when maker or procedure index is invalid
    int32_t verfahrenReserve2;     // kept in the text form only
    int32_t ganzzahlen[9];         // as Spannverfahren::ganzzahlen
    double werte[8];               // as Spannverfahren::werte
    char verfahrenName[SPANNVERFAHREN_NAME];
    int32_t huellrohrReserve;      // 0
    int32_t huellrohrKlasse;       // 1 when maker or procedure index is invalid
    int32_t spanngliedTyp;         // second copy of the tendon type
    int32_t huellrohrForm;         // 0 without duct
    double huellrohrWerte[10];     // as Huellrohr::werte; 0 without duct
    char huellrohrName[SPANNVERFAHREN_NAME];  // "ohne Hüllrohr" without duct
};

// Releases the database and reads both files: 1, or 0 after a message (missing maker's file,
// format error; the database is then empty).
int Read_Spannverfahren_Database(void);
// Releases every maker, procedure and duct.
void Free_Spannverfahren_Database(void);
// Copies names and values of the entries at the selection's three indices.
void Fill_Spannverfahren_Selection(SpannverfahrenAuswahl* selection);
// A selection on the tracked heap with indices 0, 0, 0 and layer 1, filled; null when out of
// memory. Free_Spannverfahren_Selection takes a selection or null.
SpannverfahrenAuswahl* Create_Spannverfahren_Selection(void);
void Free_Spannverfahren_Selection(SpannverfahrenAuswahl* selection);
// The selection sheet; on confirmation the selection holds the new choice.
void Edit_Spannverfahren_Selection(SpannverfahrenAuswahl* selection);
// Text form: the three names, then one line of the indices, classes and values. The reader
// follows the version of the data-file level being read (Get_Data_Version); 0, or 1 when a
// value cannot be read.
int Write_Spannverfahren_Auswahl(FILE* fp, const SpannverfahrenAuswahl* selection);
int Read_Spannverfahren_Auswahl(FILE* fp, SpannverfahrenAuswahl* selection);
// Minimum radii (m): layer 1 the weak-axis radius first, any other layer the strong-axis one.
void Get_Spannglied_Min_Radien(const SpannverfahrenAuswahl* selection, double* first,
                               double* second);
// The three names at (x, y), (x, y + 14), (x, y + 28) over a box in the menu colour; the
// names only when all three indices are valid.
void Draw_Spannverfahren_Names(int x, int y, const SpannverfahrenAuswahl* selection);

#endif
