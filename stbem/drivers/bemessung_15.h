// Uniaxial design driver of the reinforced-concrete engine (Calc_Bemessung_15): the design
// sections of one element designed for bending with axial force about one axis through the
// uniaxial calculation record, the case set-up (options, annex factors, materials, geometry and
// its checks, given reinforcement, minimum and maximum reinforcement, the shear and fire
// settings), the design-situation passes with their force records, and the write-back and
// listing of the bending results. The steps of the shear and torsion pass, the fire resistance
// check, the serviceability proofs and the design request are called through the functions at
// the end.
#ifndef BEMESSUNG_15_H
#define BEMESSUNG_15_H

#include <cstdint>
#include <cstdio>
#include <vector>

#include "stbnch/section/calc15_record.h"

struct Abschnitt;
struct AbschnittsListe;
struct Bemessungsfall;
struct MaterialSet;
struct NadEC2Parameter;

// ---- Globals of the driver ---------------------------------------------------------------------

// The one uniaxial calculation record of the run.
extern Calc15Record Calc15_Daten;
// 0 uniaxial, 2 biaxial driver; read by the calculation cores.
extern int32_t Bemessungstreiber_Art;
// Factor on N, My and Mz of every section (0 for the crack proof of new codes without o3).
extern double Normalkraft_Faktor;
// Small-eccentricity limits of the core: tension 0.2 for plate-like and kind-6 elements, else 0
// (the core's own variable); compression 0.3.
extern double Exzentrizitaet_Zug_Grenze;
extern double Exzentrizitaet_Druck_Grenze;
// Set once the option message was shown.
extern int32_t Hinweis_Einstellungen_Gezeigt;
// The engine's annex record (EC2 block); null once "_EC2.NAD" could not be opened.
extern NadEC2Parameter* Bemessung_Nad;
// The calculation entry the driver calls (Calc_15_Nachweise unless replaced).
typedef int (*Calc15RechnungFct)(Calc15Record* r, FILE* listing);
extern Calc15RechnungFct Bemessung15_Rechnung;

// Fire settings of the current design case; the host fills them (nothing in this module does).
struct BrandEinstellungen {
    double Buegel;               // stirrups used for element kind 6 (cm²/m)
    int32_t Stuetzenpruefung;    // column-check word of kind 6
    int32_t Verfahren;           // fire method word (0 none)
    int32_t Temperaturen_Gegeben;
    int32_t Zonen;
    int32_t Dauer;               // min
    int32_t Seiten;              // 1 left, 2 right, 4 top, 8 bottom
    double Feuchte;              // %
    int32_t Zuschlag;            // 0 quartz, 1 limestone
    int32_t Stahlart;            // 0 hot-rolled, 1 cold-worked
    int32_t Leitfaehigkeit;      // 1 upper, 0 lower limit
    double Betontemperatur, Stahltemperatur;  // °C, when given
    double Schaedigungstiefe;    // a_z (cm)
    int32_t Einstellung;
    double Randstreifen;         // statically ineffective edge (cm)
    int32_t Option;
    double Grenztemperatur;      // θcrit (°C)
    double Knicklaenge;          // l0,fi (m)
    int32_t Klasse;              // required class 0 .. 5
    double Rohdichte;            // kg/m³
    int32_t Bauteilcode;         // member code of the fire tables (kind 6)
    int32_t Rissoption;          // crack option of kind 6
};
extern BrandEinstellungen Brand_Einstellungen;
// The annex record that comes with the fire settings (element kind 6); null when absent.
extern NadEC2Parameter* Brand_Nad;

// ---- Shared with the biaxial driver -----------------------------------------------------------

// The host message on option words out of range, once per run (nachweis: the proof's name).
void Zeige_Hinweis_Einstellungen(const char* nachweis, int f60);
// The annex of a case of the 40- and 90-families, its factors into faktoren [2] .. [9]: for
// element kind 6 its owner's annex record eigener, for the case alone; without one (and for
// every other kind) the annex of the run, "_EC2.NAD" read once (*gelesen set). A file that
// cannot be opened leaves Bemessung_Nad null and the factors as they are: null, as while
// Bemessung_Nad is null.
const NadEC2Parameter* Lese_Bemessung_Anhang(int kind, const NadEC2Parameter* eigener, int32_t* gelesen,
                                             double* faktoren);
// fck (N/mm²) of a concrete class index for the partial factors; user_fck above index 29.
double Bemessung_Fck(int klasse, double user_fck);

// The values of the fire table check of one section.
struct BrandTabellenPruefung {
    int tabelle;       // 31, 57 (equation (5.7)) or 521
    int gefordert;     // required class 0 .. 5, none outside
    int f40;           // 40-family: the lines name table 5.2a
    int mu_fi;         // utilisation symbol μfi (40- and 90-families), else α1
    int kreis;
    double b_min, groesser, a;  // smaller and larger dimension, axis distance (cm)
    int bauteil;       // member code of the tables
    double l0fi;       // m
    double As, Ac;     // cm²
    double U;          // load level μfi = η_fi · N_Ed / N_Rd (EN 1992-1-2 5.3.2(3)); -1 failed
    double zul;        // allowed load level
    double fyd, fcd, alpha_cc;  // N/mm²
};
// The check's values of a material set, the utilisation U that the core took under the share
// anteil of the design forces (stored as the load level η_fi · U / anteil; a negative U, a failed
// check, as it is), the allowed load level and the concrete area (m²); the rest 0.
BrandTabellenPruefung Init_Brand_Tabellenpruefung(const MaterialSet& m, double U, double anteil, double zul,
                                                  double Ac);
// Class index the section reaches in the table of its code, at least the required class when one
// is given; -1 for none or a lower one; a utilisation that is not determinable reaches none.
int Get_Brand_Klasse_Erreicht(const BrandTabellenPruefung& t);
// The table check of a section with utilisation U into its slots: 30 the class reached + 0.1
// (verfehlt when the load level is above the allowed one or no class is reached), 32 U and 13 the
// load level over the allowed one; a missed class keeps slot 13 in 32. When the print file is open and the
// section governs, its text is started anew with the section's heading and the stream returned
// (null otherwise). End_Brand_Zav_Block ends that block after the driver's reinforcement line:
// the fire lines, the raised reinforcement (erhoehung), and keeps slots 30 and 32 as the governing
// values.
FILE* Check_Brand_Tabelle(const BrandTabellenPruefung& t, int point, double U, double* res, double verfehlt);
void End_Brand_Zav_Block(FILE* fp, const BrandTabellenPruefung& t, int zweiachsig, bool erhoehung,
                         const double* res);
// The fire lines of the table check; a class below the required one is stated with the minimums
// of the required class and the check as not kept. The uniaxial and the biaxial listing
// (zweiachsig) differ in where the utilisation is stated first and in the wording of its verdict
// line.
void Print_Brand_Tabellennachweis(FILE* fp, const BrandTabellenPruefung& t, int zweiachsig);
// The utilisation line of the column check (U not determinable below 0.001).
void Print_Brand_Ausnutzung(FILE* fp, double U);
// The line of the hot design's concrete prestrain (‰, printed negated), the direction of its
// curvature (radians) and the curvature (1/m).
void Print_Brand_Vordehnung_Beton(FILE* fp, double vordehnung, double richtung, double kruemmung);

// The code and parameters of a case as the material set-up reads them.
struct BemessungMaterialVorgabe {
    const float* reals;
    int layout, neu, f60, f40, f90, generation, variant;
    const NadEC2Parameter* anhang;  // the annex of the case, into the set's annex block; may be null
    float P(int n) const;           // parameter n of the layout
};
// The classes, the header of the material set (norm variant set) and its concrete and steel
// entries.
void Setup_Bemessung_Material(MaterialSet* m, const BemessungMaterialVorgabe& v);
// Partial factors of the situation (berechnet: from the case's factors of situation 0, 1 or 2,
// else 1.0 or the annex's), user-defined materials and the laws; 0, or 1 on a material error.
int Setup_Bemessung_Gesetze(MaterialSet* m, const BemessungMaterialVorgabe& v, bool berechnet,
                            int situation, const double* faktoren, int unbewehrt);

// Pieces of the serviceability proofs. A fatigue partial factor: the case's factor, below 0.001
// that of the material set, below 0.001 again 1.0.
double Ermuedung_Teilsicherheit(double faktor, double satz);
// Opens the detail block of a section in every pass of both drivers: its load collective or its
// extremization.
void Oeffne_Abschnitt_Block(int point, const Abschnitt* a);
// ",  ã = …% > max ã" when summe (cm²) on betonflaeche (m²) exceeds the maximum ratio - 0.001,
// then the line end.
void Print_Grad_Ende(FILE* fp, double summe, double betonflaeche, double hoechst);
// One stress range "Δσ_x = max - min = range" (MN/m²), a negative stress in parentheses.
void Print_Schwingbreite(FILE* fp, const char* x, double mx, double mi);
// "γc,fat = …,  γs,fat = …" of a fatigue block.
void Print_Ermuedung_Faktoren(FILE* fp, double gamma_c, double gamma_s);
// Fatigue block of the stirrups: limit, given and required stirrups (cm²/m), the two stirrup
// stresses (MN/m²).
void Print_Ermuedung_Buegel(int point, FILE* fp, double grenze, double vorhanden, double erf,
                            double mx, double mi);
// Fatigue block of the concrete: fcd,fat, the lower and upper stress (MN/m²), the suffix of the
// stresses, the utilisation and its limit, and a text behind the limit.
void Print_Ermuedung_Beton(int point, FILE* fp, const char* ueberschrift, double fcd, double s_min,
                           double s_max, const char* equ, double U, double grenze,
                           const char* zusatz);

// ---- Driver ------------------------------------------------------------------------------------

// Designs the sections of one element about axis mode 0 or 1 (see the engine entry). 0 when
// nothing was to be done or all went through, an error class 2 .. 6 after the sections were
// marked, a negative result of the calculation entry at once, its positive result when a
// bending design with fire design or of element kind 6 failed, 1 when a proof or request failed.
int Calc_Bemessung_15(Bemessungsfall* fall, int point, AbschnittsListe* list, int mode,
                      FILE* listing);

// Shear-force share (kN) of inclined top and bottom chords t1 .. t4: h, a_o, a_u and e_N (line
// of N from the top edge) in cm, M in kNm, N in kN.
double Calc_Querkraft_Gurtneigung(double h, double a_o, double a_u, double e_N, double M,
                                  double N, double t1, double t2, double t3, double t4);

// ---- Working state of one call -----------------------------------------------------------------

// One collected section: its index in the list and its design forces.
struct Bemessung15Schnitt {
    int index;
    double N, M, V, T;
};

struct Bemessung15Fall {
    Bemessungsfall* fall;
    int point;
    AbschnittsListe* list;
    int mode;
    FILE* listing;
    // Code
    uint32_t code;  // after the map
    int neu, f60, f40, f90;
    int layout, generation;
    int art;        // proof kind 1, 2, 3, 4, 7, 8
    int brand;      // fire design
    // Section
    const int32_t* ints;
    const float* reals;
    int kind, form;
    // Case
    double faktoren[10];
    uint32_t o[7];
    int flag, second, third, variant;
    int anordnung;
    int unbewehrt;
    int kontroll;  // preceding bending design
    int umschnuert;  // spiral confinement asked for by the case
    double L[4], Z, S;
    int gurtneigung;
    double t[4], e_N;
    double lastfaktor, gamma_global;
    int schub_gefragt;  // shear design asked for by the case
    // Pass
    int situation;
    int rechnung;       // result of the last bending calculation
    int biegung_versagt;
    int beendet;        // the passes ended the call
    std::vector<Bemessung15Schnitt> schnitte;

    float P(int n) const;  // parameter n of the layout
    float F(int n) const { return reals[n]; }
};

// ---- Steps ---------------------------------------------------------------------------------------

// The case set-up up to the material laws: 0 to go on, -1 when nothing is to be done (the call
// returns 0), else the error class (the sections are marked and the message written).
int Setup_Bemessung_15(Bemessung15Fall* c, Calc15Record* r);
// Partial factors and material laws of the pass's situation; 0, or 1 on a material error.
int Setup_Materialgesetze_15(Bemessung15Fall* c, Calc15Record* r);
// Writes the abort message, marks the sections with the error class and returns it.
int Abbruch_Bemessung_15(Bemessung15Fall* c, const char* message, int error_class);
// 1 when the section takes part: active and admitted by the section-kind filter.
int Nimmt_Teil_15(const Bemessung15Fall* c, const Abschnitt* a);

// Write-back and listing of the bending results of the collected sections (sets
// c->biegung_versagt).
void Write_Biegung_15(Bemessung15Fall* c, Calc15Record* r);

// Steps of other parts of the driver.
// Shear and torsion pass after the bending write-back.
void Calc_Schub_15(Bemessung15Fall* c, Calc15Record* r);
// Tabular fire resistance check of section k (slots 13, 30, 32, the print file).
void Check_Feuerwiderstand_15(Bemessung15Fall* c, Calc15Record* r, int k, Abschnitt* a);
// Fire lines of a section's block: step 5 the prestrains of the design by calculation, step 12
// the tabular check.
void Print_Brand_15(const Bemessung15Fall* c, const Calc15Record* r, int k, FILE* fp, int step);
// Serviceability proofs (proof kinds 2 .. 4); the driver's result.
int Calc_Gebrauch_15(Bemessung15Fall* c, Calc15Record* r);
// Design request of proof kinds 7 and 8; the driver's result.
int Calc_Anfrage_15(Bemessung15Fall* c, Calc15Record* r);
// Section words and parameters of the design request (proof kinds 7, 8); 0 without.
int Get_Anfrage_Parameter_15(const int32_t** ints, const float** reals);

#endif
