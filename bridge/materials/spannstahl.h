// Tendon data of the component: the tendon layers and types of the member, their section
// "SPANNSTAHL" in the input file and the tendon file, and the material law of the prestressing
// steel.
#ifndef SPANNSTAHL_H
#define SPANNSTAHL_H

#include <cstdint>
#include <cstdio>

// Code families of a component.
enum { NORM_DIN4227 = 0, NORM_FB102 = 1, NORM_EUROCODE = 3 };

// Input modes of the tendon layers and the most layers the tendon sheet takes.
enum {
    SPANNSTAHL_DEHNUNG = 1,
    SPANNSTAHL_KRAFT = 2,
    SPANNSTAHL_SPANNUNG = 3,
    SPANNSTAHL_AUSNUTZUNG = 4,
    SPANNSTAHL_ZEILEN_MAX = 50
};

// One tendon layer. Coordinates in cm from reference point 1.
struct Spannstahllage {
    int32_t index;  // running number (the writer writes the array index)
    double d1;      // y
    double d2;      // z as entered
    double d3;      // depth: section height minus z (ring: d2)
    double d4, d5, d6;  // carried through unchanged
    double d7;      // number of tendons
    double d8;      // prestrain in per mille
    double d9;      // prestressing force in kN (computed by the writer)
    double d10;     // steel stress in N/mm² (computed by the writer)
    char name[32];  // "Lage %d" padded or cut to 15 characters
};

// One tendon type (from the tendon-procedure database).
struct Spannstahltyp {
    // type header
    int32_t kopf[3];
    char kopfName[28];
    // procedure
    int32_t verfahren[3];
    char typName[28];
    double zulKraft4227;  // admissible force of one tendon, MN
    double zulKraftFB;    // the same after DIN Fachbericht 102 and Eurocode, MN
    double eModul;        // E, N/mm²
    double fp01k;         // 0.1 % proof stress, N/mm²
    double fpk;           // tensile strength, N/mm²
    double flaeche;       // area of one tendon, cm²
    double ermuedung[2];  // fatigue stress ranges (computed)
    double weitererWert;
    double nullWert;      // always 0
    int32_t flags[9];     // [0] flag A, [4] annex flag, [6] flag B
    // duct
    int32_t hullrohr[2];
    char hullrohrName[24];
    int32_t hullrohr2[2];
    double hullrohrWerte[10];
};

// Tendon layers of the member; layer i goes with type i. The proof side adds the web side
// nearest to the tendon centroid, the centroid (cm) and the mean modulus (N/mm²).
struct Spannstahltabelle {
    int32_t allokiert;     // type records allocated
    int32_t anzahl;        // tendon layers
    int32_t reserviert;
    int32_t eingabeModus;  // 1 prestrain, 2 force, 3 steel stress, 4 P/Pzul
    int32_t naechsteSeite; // 0 top, 1 right, 2 bottom, 3 left edge of web 1
    double yp, zp;
    double eModul;
    Spannstahllage* lagen;
    Spannstahltyp* typen;
};

// ---- Tendon table --------------------------------------------------------------------------

// Allocates the layer and type arrays for the table's counts (null arrays for 0);
// out of memory ends the process with message 9901 (outside a calculation after the
// box about missing memory).
void Alloc_Spannstahllagen(Spannstahltabelle* table);
// Frees both arrays; the counts stay.
void Free_Spannstahllagen(Spannstahltabelle* table);

// The section "SPANNSTAHL": 0, or 102 after a failed write (shown).
int Write_Spannstahl_Section(FILE* fp, Spannstahltabelle* table, int norm);
// The layers behind the header line, for table->anzahl layers: 0, or 101 at the
// first line that does not read (shown, unless the input file's reader names the word kept);
// the table then holds what was read. A count
// above SPANNSTAHL_ZEILEN_MAX or beyond what the rest of the file can hold is a read
// error before anything is allocated (the table is then empty).
int Read_Spannstahl_Table(FILE* fp, Spannstahltabelle* table);
// The first layer (from 1) holding a value that is no finite number, with the value's name in
// *name (may be null); 0 when every value is finite. The reader takes such values as they are.
int Find_Nicht_Endliche_Spannstahllage(const Spannstahltabelle* table, const char** name);
// Writes the section into prefix + name: 0, 1 when it cannot be opened.
int Write_Spannstahl_File(const char* name, Spannstahltabelle* table, int norm);
// Reads the section from prefix + name: 1 when it cannot be opened, else 0.
int Read_Spannstahl_File(const char* name, Spannstahltabelle* table);

// Whether a layer carries tendons (a count above 0): a layer of none carries no steel and the
// checks of its place pass it by.
inline bool Traegt_Spannstahl(const Spannstahllage& l) { return l.d7 > 0.0; }

// Distance of a circular ring's tendon layer from the outer edge, cm: its ring distance d5 where
// one is given, else its depth h (d3), which the tendon sheet sets for a ring. The layer's
// tendons lie evenly on the circle of the outer radius minus this distance.
double Ring_Randabstand(const Spannstahllage& l);

// The fatigue stress ranges of a type from its flags A and B.
void Calc_Spannstahl_Ermuedung(Spannstahltyp* type);

// ---- Material law of the prestressing steel --------------------------------------------------
// E, fy (= fp0.1k), fu (= fpk) in N/mm², gamma the partial factor, strains in
// per mille, na = number of tendons × area of one tendon in cm², forces in kN.

double Get_Spannstahl_Gamma(int norm);
double Calc_Fliessdehnung(double e, double fy, double gamma);
double Calc_Spannstahlspannung(double eps, double e, double fy, double fu, double gamma);
double Calc_Spannkraft(double eps, double e, double fy, double fu, double gamma, double na);
double Calc_Dehnung_aus_Spannung(double sigma, double e, double fy, double fu, double gamma);
double Calc_Dehnung_aus_Kraft(double force, double e, double fy, double fu, double gamma,
                              double na);
double Calc_Spannung_aus_Kraft(double force, double e, double fy, double fu, double gamma,
                               double na);
double Calc_Kraft_aus_Spannung(double sigma, double e, double fy, double fu, double gamma,
                               double na);

#endif
