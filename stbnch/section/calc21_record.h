// The record of one biaxial design case of the reinforced-concrete engine (Calc21Record): the
// section (parametric rectangle, T- or I-section, or a polygon section as a section model), the
// single bars, the reinforcement groups with their limits, the material set, the force records,
// the options of the design, of the serviceability proofs, of the shear and the fire design, the
// working values of the core and the results; its force and result arrays on the tracked heap
// (source name "calc_21"). Units: dimensions, axis distances and bar coordinates cm (z from the
// upper edge, bars from mid-height), given areas cm², areas handed to the model m², forces kN
// and kNm, stresses MN/m².
#ifndef CALC21_RECORD_H
#define CALC21_RECORD_H

#include <cstdint>

#include "material/stbmat.h"

struct PluvenQuerschnitt;

enum { CALC21_MAX_GRUPPEN = 64, CALC21_MAX_STAEBE = 64 };
// Group slots of a section model: the concrete, part, steel and extra groups in the record's layout.
enum { CALC21_MAX_SLOTS = 135 };

// Section types and calculation kinds.
enum { Q21_RECHTECK = 0, Q21_PLATTENBALKEN = 1, Q21_I = 2, Q21_POLYGON = 3 };
enum { B21_BEMESSUNG = 0, B21_NACHWEIS = 1, B21_DEHNUNG = 2, B21_ABFRAGE = 3, B21_GEBRAUCH = 4 };

// Status flags of a result record.
enum {
    E21_MINDEST = 0x1,
    E21_HOECHST = 0x2,
    E21_NICHT_KONVERGIERT = 0x08,
    E21_KEINE_LOESUNG = 0x10,
    E21_HOECHST_LETZTE_STUFE = 0x40,
    E21_FAKTOR_KLEIN = 0x80,
    E21_MINDEST_DRUCKGLIED = 0x10000,
    E21_DRUCKGLIED = 0x40000,
    E21_ZUGGURT = 0x80000,
    E21_ZWEIACHSIG = 0x100000,
    E21_OHNE_KLASSEN_DRUCK = 0x200000,
    E21_KLEINE_AUSMITTE_ZUG = 0x400000,
    E21_OHNE_KLASSEN_ZUG = 0x1000000,
    E21_SCHUB = 0x4000000,
    // findings of the shear design of the record
    E21_SCHUB_STREBE = 0x200,          // shear above the strut resistance (or invalid input)
    E21_SCHUB_TORSION = 0x400,         // torsion cannot be designed
    E21_SCHUB_MINDEST = 0x800,         // minimum links govern (old code: section in compression)
    E21_SCHUB_ZUG = 0x1000,            // section in tension
    E21_SCHUB_INTERAKTION = 0x4000,    // interaction of shear and torsion exceeded
    E21_SCHUB_REDUZIERT = 0x8000000,   // uncracked part reduces the unreinforced section
    E21_SCHUB_UNGERISSEN = 0x10000000, // torsion on the uncracked section needs reinforcement
    E21_SCHUB_VMIN = 0x40000000        // the minimum of VRd,ct governs
};

// Single bar: group number (1-based), y, z from mid-height (cm), diameter (0.1 or less: absent).
struct Calc21Stab {
    int32_t Gruppe;
    double y, z, Durchmesser;
};

struct Calc21Gruppe {
    int32_t Klasse;              // design class, 0 not designed
    double As_min;               // cm²; the given area of a fixed group
    double As_max;               // cm²
    double Gewicht;              // driver's factor; polygons: negative means 1
    double Grenzdurchmesser;     // crack proof
    double Brandwert;
    int32_t Klasse_Wirksam;      // set by the entry
    double Startflaeche;         // m²; -0.0001 marks to be designed
    double Startgewicht;         // of a designed group
};

// Force record: 0 load factor (the core's gamma), 1..3 N, My, Mz, 4 factor of the second part,
// 5..7 its N, My, Mz, 8 global safety factor of the case, 9..11 Vy, Vz, T.
struct Calc21Schnittgroesse {
    double w[12];
};
static_assert(sizeof(Calc21Schnittgroesse) == 96, "twelve doubles");

// Owned array: kind word, count, elements.
struct Calc21Feld {
    int32_t Art;
    int32_t Anzahl;
    void* Daten;
};

struct Calc21Ergebnis {
    uint32_t flags;
    uint32_t flags2;  // bit 2: compression member or maximum reinforcement exceeded
    double gamma;
    double eps[4];  // per mille: first-pair min, second-pair min, second-pair max, first-pair max
    double winkel;  // direction of the strain plane, degrees 0..360
    double As[CALC21_MAX_GRUPPEN];  // cm²
    double t, z, x, d;              // relative capacity; lever arm, compression and total depth (cm)
    double schub[9];                // shear values (SCHUB21_...); the two strut angles start at -1
    int32_t worte[2];               // shear range per direction
    double werte[9];                // lever arms, torsion and interaction (SCHUB21_...)
    double As_2[CALC21_MAX_GRUPPEN];
    double brand_ausnutzung;
    double As_brand[CALC21_MAX_GRUPPEN];
};

// Per-group results of the biaxial proofs (stresses kN/m², areas cm², crack widths mm).
struct Calc21Gruppenergebnis {
    // crack proof
    double sigma_s_riss, lim_d_s, sigma_sr, s_max, k_c, A_ct, A_ceff, w, k_zwang, eps_diff, s_rmax;
    // fatigue proof: largest and smallest steel stress times the range factor, first and last pass
    double sigma_fat_max_eingang, sigma_fat_min_eingang, sigma_fat_max, sigma_fat_min;
    // stress proof: largest and smallest steel stress, first and last pass
    double sigma_s_max_eingang, sigma_s_max, sigma_s_min_eingang, sigma_s_min;
    int32_t massgebend_spannung;  // combination of the last raise; starts at -1
    int32_t massgebend_riss;      // starts at -1
    // fire design: the group's reduced yield and proof strength, modulus and offset strain
    double brand_stahl[4];
};

struct Calc21Brandergebnis {
    int32_t anzahl[4];
    double* feld[2];
    double abminderung[6];
    char* puffer[2];
    double werte[19];
};

struct Calc21Meldungen {
    int32_t Anzahl;
    char Text[15][101];
};

struct Calc21Stabzahl {
    int32_t Anzahl;
    int32_t reserve[3];
};

struct Calc21Record {
    // Section
    int32_t Querschnittstyp;
    int32_t Bewehrungsanordnung;
    double Hoehe;               // polygon: additional concrete part groups
    double Flanschdicke_Oben;   // polygon: point-steel groups
    double Flanschdicke_Unten;  // polygon: line-steel groups
    double Breite;              // polygon: 1 when a concrete group follows the steel groups
    double Flanschbreite_Oben, Flanschbreite_Unten;
    double Achsabstand_Oben, Achsabstand_Unten, Achsabstand_YP, Achsabstand_YM;
    PluvenQuerschnitt* Polygonmodell;
    int32_t Reserve_Querschnitt[6];
    int32_t Gruppe_Beton, Gruppe_Betonteile, Gruppe_Punktstahl, Gruppe_Linienstahl,
        Gruppe_Zusatzbeton, Gruppe_Ende;
    int32_t gruppe_verdraengt;  // slot of the first displaced-concrete group (one per group), -1 none
    double Reserve_Werte[5];
    double Betonflaeche;  // m²
    double Traegheit_Y, Traegheit_Z;
    double Schwerpunkt_Y, Schwerpunkt_Z;  // cm
    int32_t Stab_Anzahl;
    Calc21Stab Staebe[CALC21_MAX_STAEBE];
    // Materials, forces, calculation kind, limits
    MaterialSet Materialien;
    Calc21Feld Schnittgroessen;  // Calc21Schnittgroesse
    int32_t Berechnungsart;
    int32_t Treiber_Option;
    int32_t Mindestbewehrung_Prozent, Hoechstbewehrung_Prozent;
    int32_t Bewehrung_Option;
    double Mindestbewehrung, Hoechstbewehrung, Grenz_Druckzonenhoehe, Schub_Wert;
    // Fire settings
    double Brand_Wert, Brand_Lastniveau, Brand_Faktor, Brand_Knicklaenge;
    int32_t Brand_Tabellen, Brand_Bauteil, Brand_Klasse, Brand_Tabelle, Brandbemessung,
        Brand_Verfahren, Brand_Flags;
    int32_t Brand_Zonen, Brand_Zonenoption, Brand_Dauer, Brand_Seiten, Brand_Zuschlag,
        Brand_Stahlart, Brand_Leitfaehigkeit_Grenze, Brand_Schaden_Rand, Brand_Unwirksam_Rand,
        Brand_Worte[6];
    double Brand_Feuchte, Brand_Temperatur, Brand_Stahltemperatur, Brand_Kritische_Temperatur,
        Brand_Rohdichte, Brand_Seitenabminderung[4], Brand_Verhaeltnis, Brand_Grenzwert,
        Brand_Reserve;
    // Damaged and statically ineffective edge (cm), heat transfer (W/m²K) and emissivity of the
    // hot design.
    double Brand_Schaedigungstiefe, Brand_Randstreifen, Brand_Waermeuebergang, Brand_Emissivitaet;
    int32_t Abfrage_Variante;
    int32_t Gruppen_Anzahl;
    Calc21Gruppe Gruppen[CALC21_MAX_GRUPPEN];
    // Proof settings
    double Buegel_Bestand;
    int32_t Gruppen_Modus;
    int32_t Rissnachweis, Riss_Verfahren, Riss_Klasse, Riss_Treiberoption, Riss_Option;
    int32_t Riss_Worte[6];  // [3] starts at 1
    double Riss_Treiberwerte[2], Riss_Zul_Dehnung, Riss_Breite, Riss_Wert;
    int32_t Ermuedungsnachweis, Ermuedung_Variante, Ermuedung_Pruefen, Ermuedung_Reserve[2],
        Ermuedung_Querkraft, Ermuedung_Option;
    double Ermuedung_Gamma_S, Ermuedung_Gamma_C;
    double Schwingbreite_Alt, Schwingbreite_1, Schwingbreite_2, Schwingbreite_Q1, Schwingbreite_Q2;
    int32_t Schubbemessung;
    int32_t Schub_Schalter, Schub_Verfahren, Buegel_Stahlklasse, Schub_Optionen[8];
    double Schub_Winkel, Schub_Werte[3], Schub_Wert_2, Schub_Breite, Schub_Hoehe,
        Schub_Achsabstaende[4], Schub_Hohlwerte[4];
    int32_t Spannungsnachweis, Spannung_Optionen[4], Spannung_Beton_Relativ,
        Spannung_Stahl_Relativ, Spannung_Option;
    double Spannung_Stahl_Grenze, Spannung_Beton_Grenze, Spannung_Beton_Faktor,
        Spannung_Stahl_Faktor;
    double Abfrage_Y, Abfrage_Z, Abfrage_Winkel;
    int32_t Abfrage_Modus;
    Calc21Feld Riss_Schnittgroessen, Ermuedung_Schnittgroessen, Spannung_Schnittgroessen,
        Zusatz_Schnittgroessen;
    double Bewehrungsgrad_Min, Bewehrungsgrad_Max;
    double Schwingbreite_Stahl, Schwingbreite_Querkraft;
    int32_t Fall_Wort, Reserve_Wort;
    Calc21Ergebnis* Ergebnisse;
    // Working values and results
    double Gruppenwerte[CALC21_MAX_GRUPPEN][8];
    double Summenwerte[31];
    Calc21Brandergebnis Brand_Ergebnis;
    Calc21Gruppenergebnis Gruppenergebnisse[CALC21_MAX_GRUPPEN];
    int32_t Kern_Worte[5];
    Calc21Stabzahl Gruppen_Stabzahl[CALC21_MAX_GRUPPEN];
    Calc21Feld Kernfelder[3];
    double Kernwert;
    Calc21Meldungen Meldungen_1, Meldungen_2;
    // Results of the biaxial proofs: smallest concrete stress of the last and the first pass of
    // the stress proof (kN/m²); links and status of the core's shear design (cm²/m; below -0.1
    // failed); the fatigue proof's concrete (MN/m², stresses kN/m²), links and struts.
    double sigma_c_min, sigma_c_min_eingang;
    double a_sw_schub, schub_status;
    double f_cd_fat_21, sigma_cd_min_21, sigma_cd_max_21, U_c_21, E_cd_max_21, grenze_c_21, a_sw_fat_21,
        strebe_min_21, strebe_max_21, V_Rdct_min_21, V_Rdct_max_21, U_v_21, E_v_21, grenze_v_21,
        sigma_sw_y_max_21, sigma_sw_y_min_21, sigma_sw_z_max_21, sigma_sw_z_min_21;
};

// Words of the record that the biaxial proofs read by position.
enum {
    // Riss_Worte
    RISS21_ZWANG_AUSSEN = 0,
    RISS21_KURZZEITIG = 1,
    RISS21_LAST = 2,            // the proof under loads is made
    RISS21_BEMESSUNGSMODUS = 3, // 0 check, 1 iterate, 2 one step
    RISS21_MIN_ZUGFESTIGKEIT = 4,
    RISS21_LANGSAM_ERHAERTEND = 5,
    // Riss_Treiberwerte: age factors for restraint and for load
    RISS21_K_ZT = 0,
    RISS21_K_ZT0 = 1,
    // Spannung_Optionen
    SPANNUNG21_STAHL = 0,
    SPANNUNG21_BETON = 1,
    SPANNUNG21_ZUSTAND_I = 2,
    SPANNUNG21_ZUSTAND_I_QUERSCHNITT = 3,  // 0 gross, 1 net concrete, 2 ideal section
    // Ermuedung_Reserve
    ERMUEDUNG21_BETON = 0,
    ERMUEDUNG21_T0 = 1,  // days
    // Schub_Werte: the given longitudinal tension steel of the shear design (cm²)
    SCHUB21_ASL = 0,
    // Schub_Optionen: the word that asks for the lever arm from the cover Schub_Wert
    SCHUB21_HEBELREGEL = 4,
    // Summenwerte: the crack proof's effective tensile strengths (MN/m²)
    SUMME21_F_CTEFF_ZWANG = 1,
    SUMME21_F_CTEFF_RISS = 2,
    // Gruppenwerte columns: design area, crack-proof restraint minimum, crack-proof extra,
    // fatigue-proof extra, stress-proof extra (cm²)
    GRUPPE21_BEMESSUNG = 0,
    GRUPPE21_ZWANG = 1,         // crack proof: restraint minimum
    GRUPPE21_RISS_LAST = 2,     // crack proof: area under the loads
    GRUPPE21_RISS = 3,
    GRUPPE21_ERMUEDUNG = 4,
    GRUPPE21_SPANNUNG = 5,      // stress-proof extra (cm²)
    // Summenwerte: the total area of the groups (cm²)
    SUMME21_GESAMT = 0,
    // Summenwerte: the smallest capacity factor of a check of given reinforcement (1000000 with
    // no record that has forces)
    SUMME21_TRAGFAEHIGKEIT = 3
};

// Places of the shear design's results in the result record. The core designs the resultant
// shear once and writes its values to both directions y and z. The old code keeps its stresses
// (MN/m²) in the same places: the shear stress (principal tensile stress of a compressed
// section) for V_Rd,ct, the second shear stress for V_Rd,max, the principal compressive stress
// for the compression depth, the torsion stress for T_Rd,max.
enum {
    // Calc21Ergebnis.schub: kN, degrees, cm²/m
    SCHUB21_VRDCT_Y = 0, SCHUB21_VRDCT_Z = 1,    // resistance without links
    SCHUB21_THETA_Y = 2, SCHUB21_THETA_Z = 3,    // strut angle
    SCHUB21_VRDMAX_Y = 4, SCHUB21_VRDMAX_Z = 5,  // strut resistance
    SCHUB21_VEDTV_Y = 6, SCHUB21_VEDTV_Z = 7,    // shear-torsion sum
    SCHUB21_BUEGEL = 8,                          // links a_sbQ
    // Calc21Ergebnis.worte: shear range
    SCHUB21_BEREICH_Y = 0, SCHUB21_BEREICH_Z = 1,
    // Calc21Ergebnis.werte: cm, kNm (old code: torsion stress MN/m²), cm²/m, cm²
    SCHUB21_HEBEL_Y = 0, SCHUB21_DRUCKZONE_Y = 1, SCHUB21_HEBEL_Z = 2, SCHUB21_DRUCKZONE_Z = 3,
    SCHUB21_TORSION = 4,                         // torsion capacity TRd,max
    SCHUB21_BUEGEL_T = 5,                        // torsion links a_sbT
    SCHUB21_LAENGS_T = 6,                        // torsion longitudinal steel A_sT
    SCHUB21_INTERAKTION_Y = 7, SCHUB21_INTERAKTION_Z = 8
};
// Fire settings and fire results that the biaxial driver and the core share by position.
enum {
    // Brand_Worte: the hot-design words copied from the fire settings
    BRAND21_BETONGESETZ = 0,     // concrete law variant
    BRAND21_HOCHFEST = 1,        // high-strength switch
    BRAND21_OPTION_3 = 2,
    BRAND21_EINSTELLUNG = 3,     // the further setting of the fire settings
    BRAND21_ZONENVERFAHREN = 4,
    BRAND21_OPTION = 5,
    // Brand_Flags (0: no hot design)
    BRAND21_OHNE_VORDEHNUNG = 0x1,  // free thermal strains of concrete and steel left out
    BRAND21_HEISS = 0x2             // hot design asked for (the fire results: calc21_brand.h)
};

// Set by the biaxial design driver for each case: the factor on the design forces of the crack
// proof (0.7 until set) and the analysis kind (2 for the biaxial driver).
extern double Rissnachweis_Kraftfaktor_21;
extern int32_t Bemessung_Analyseart;

// The record's reinforcement is four corner groups at the axis distances (rectangle with
// arrangement 0 or 1, T- or I-section with single corner bars).
bool Is_Calc21_Eckbewehrung(const Calc21Record* r);
// The smaller width of a T- or I-section (web or flange), the width of a rectangle (cm).
double Get_Calc21_Kleinste_Breite(const Calc21Record* r);
// Slot of the first of the n displaced-concrete groups (one per steel group), or -1 when there
// are none or they do not all lie within the CALC21_MAX_SLOTS slots.
int Get_Calc21_Verdraengt(const Calc21Record* r, int n);
// Clears the per-group results (both words -1) and the proof results.
void Reset_Calc21_Nachweisergebnisse(Calc21Record* r);

// Every field zero, the start weights of the 64 groups 1.0, the crack, fatigue and stress
// options that start at 1 set, message lists, owned arrays and proof force descriptors empty.
void Init_Calc21_Record(Calc21Record* r);
// The same for the next case, keeping the polygon model, the material set, the force records,
// the four proof force descriptors, the results, the working values and the tail.
void Reset_Calc21_Record(Calc21Record* r);

// Frees the array of the slot and clears it; 0.
int Free_Calc21_Feld(void** slot);
// Frees the old array and allocates max(n, 1) zeroed force records; -1 on success, 1 on failure.
int Alloc_Calc21_Schnittgroessen(Calc21Feld* f, int n);
// Allocates max(n, 1) reset result records, then frees the old ones; -1, or 1 keeping the old.
int Alloc_Calc21_Ergebnisse(Calc21Ergebnis** slot, int n);
void Free_Calc21_Schnittgroessen(Calc21Feld* f);
void Free_Calc21_Ergebnisse(Calc21Ergebnis** slot);
// Zero, the two strut angles -1; null is ignored.
void Reset_Calc21_Ergebnis(Calc21Ergebnis* e);
// The force records of a descriptor.
Calc21Schnittgroesse* Get_Calc21_Schnittgroessen(const Calc21Feld* f);

#endif
