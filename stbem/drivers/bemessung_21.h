// Biaxial design driver of the reinforced-concrete engine (Calc_Bemessung_21): the design
// sections of one element designed for axial force with bending about both axes on one cross-
// section (rectangle, T- or I-section, or the polygon section of element kind 6) through the
// biaxial calculation record: the acceptance of the element, the case set-up (options, annex
// factors, materials, section, groups and their limits, given reinforcement), the situation
// passes with their force records, and the write-back and listing of the bending results. The
// shear, fire and serviceability steps are called through the functions at the end.
#ifndef BEMESSUNG_21_H
#define BEMESSUNG_21_H

#include <cstdint>
#include <cstdio>
#include <vector>

#include "stbnch/section/calc21_record.h"

struct Abschnitt;
struct AbschnittsListe;
struct Bemessungsfall;
struct NadEC2Parameter;
struct PluvenQuerschnitt;

// ---- Globals of the driver ---------------------------------------------------------------------

// The one biaxial calculation record of the run.
extern Calc21Record Calc21_Daten;
// The calculation entry the driver calls (Calc_21_Nachweise unless replaced).
typedef int (*Calc21RechnungFct)(Calc21Record* r, FILE* fehler, int option);
extern Calc21RechnungFct Bemessung21_Rechnung;
// Set once "_EC2.NAD" was tried in this run.
extern int32_t Bemessung21_Anhang_Gelesen;

// One reinforcement group of a polygon section as its owner supplies it.
struct ExterneGruppe {
    int32_t Klasse;
    double As_max;  // cm²
    double Anteil;
};

// The record of the component that owns element kind 6; zero (no polygon section) unless that
// component fills it. The driver writes only Modell back.
struct ExternerQuerschnitt {
    NadEC2Parameter* Anhang;
    PluvenQuerschnitt* Modell;
    int32_t Betonteil_Anzahl;
    int32_t Gruppenzahl;
    int32_t Punktstahl_Anzahl, Linienstahl_Anzahl;
    const ExterneGruppe* Gruppenliste;  // Gruppenzahl entries
    int32_t Anordnung;
    // Substitute rectangle of the shear proof (cm): width, height, wall thickness (0 solid), the
    // four axis distances top, bottom, left, right.
    double Schub_Breite, Schub_Hoehe, Schub_Dicke;
    double Schub_Achsabstaende[4];
};
extern ExternerQuerschnitt Externer_Querschnitt;

// ---- Driver ------------------------------------------------------------------------------------

// Designs the sections of one element biaxially. 0 when the element is not the driver's or all
// went through, an error class 2 .. 6 after the sections were marked, a negative result of the
// calculation at once, 1 when a polygon model was lost, else the last code of the calculation.
int Calc_Bemessung_21(Bemessungsfall* fall, int point, AbschnittsListe* list, FILE* listing);

// Forgets the record and the once-per-run state (a new run).
void Reset_Bemessung_21(void);

// ---- Working state of one call -----------------------------------------------------------------

struct Bemessung21Schnitt {
    int index;  // in the list
    double N, My, Mz, Vy, Vz, T;
};

struct Bemessung21Fall {
    Bemessungsfall* fall;
    int point;
    AbschnittsListe* list;
    FILE* listing;
    // Code
    uint32_t code;  // after the map
    int neu, f60, f40, f90;
    int layout, generation;
    int modus;  // 1 bending, 2 crack, 3 fatigue, 4 stress
    int brand;  // fire design
    // Section
    const int32_t* ints;
    const float* reals;
    int kind, form;
    // Case
    double faktoren[10];
    uint32_t o[7];
    int schub_a, schub_b, linie, schub_ermuedung, variant;
    int unbewehrt;
    double L[4], Z, S;  // given areas A_s01 .. A_s04, further area (cm²), stirrups (cm²/m)
    double lastfaktor, gamma_global;
    double kraftfaktor;  // on N, My and Mz
    int rechnen;         // calculation switch of the mode
    // Pass
    int passes, situation;
    int letzter_code;
    int designed;  // modes 2 .. 4: the design ran before the proof
    int biegung_versagt;
    std::vector<Bemessung21Schnitt> schnitte;

    float P(int n) const;  // parameter n of the layout
    float F(int n) const { return reals[n]; }
};

// ---- Steps ---------------------------------------------------------------------------------------

// The case set-up up to the proof force arrays: 0 to go on, else the error class (the sections
// are marked and the message written) or -1 when the call ends with 0.
int Setup_Bemessung_21(Bemessung21Fall* c, Calc21Record* r);
// Partial factors and material laws of the pass; 0, or 1 on a material error.
int Setup_Materialgesetze_21(Bemessung21Fall* c, Calc21Record* r);
// Writes the abort message, marks the sections with the error class and returns it.
int Abbruch_Bemessung_21(Bemessung21Fall* c, const char* message, int error_class);
// 1 when the section takes part: active, admitted by the section-kind filter and its proof bit of
// the mode not set.
int Nimmt_Teil_21(const Bemessung21Fall* c, const Abschnitt* a);

// The given reinforcement into the result slots of the sections (before the passes).
void Write_Vorgabe_21(Bemessung21Fall* c, Calc21Record* r);
// The force records of the pass; the collected sections into c->schnitte.
void Load_Schnittgroessen_21(Bemessung21Fall* c, Calc21Record* r);
// Fire, hot-design and minimum areas into the results (from_minimum: only the minimum step),
// the shear switch again, then the write-back and listing (sets c->biegung_versagt).
void Write_Biegung_21(Bemessung21Fall* c, Calc21Record* r, int from_minimum);

// Steps of other parts of the driver.
// Fire settings of a fire design case.
void Setup_Brand_21(Bemessung21Fall* c, Calc21Record* r);
// Shear and torsion pass after the bending write-back.
void Calc_Schub_21(Bemessung21Fall* c, Calc21Record* r);
// Fire evaluation of result k of a section (fire tables of element kind 6): slots 13, 30 and
// 32, and the section's block in the print file when it governs.
void Check_Brand_21(Bemessung21Fall* c, Calc21Record* r, int k, Abschnitt* a);
// Fire lines of the detail block of result k: the hot design's reduced section and prestrains
// (before the failure lines), the fire area line of element kind 6 (without its line end), and
// the fire lines after the totals.
enum { BRAND21_ZEILEN_HEISS = 1, BRAND21_ZEILE_FLAECHEN = 2, BRAND21_ZEILEN_SUMME = 3 };
void Print_Brand_21(const Bemessung21Fall* c, const Calc21Record* r, int k, FILE* fp, int step);
// Serviceability proofs of modes 2 .. 4 with the input (designed: raised) areas; the driver's
// result: the last code of the design, or the negative code of a stopped calculation.
int Calc_Gebrauch_21(Bemessung21Fall* c, Calc21Record* r, int designed);

#endif
