// Thin-walled section calculation, as the profile section values call it: the one global
// thin-walled section, its calculation and exports, the basic-shape and profile-shape formulas,
// and the profile parameter record.
//
// The calculation is not built yet: those calls report that and return their failure value.
// They keep a record of what they were given (DwqbProtokoll), so that the model a caller builds
// can be inspected. The parameter record and its compare, copy and free are plain data handling
// and work.
#ifndef DWQB_NOTBUILT_H
#define DWQB_NOTBUILT_H

#include <cstddef>
#include <cstdint>

enum { PROFIL_NAME_MAX = 36, PROFIL_WERTE_MAX = 36 };
enum { DWQB_LINIE_WERTE = 9 };

// The profile parameter record: the request and cache key of a profile calculation. The block
// from schluessel to laenge is compared and copied as a whole; laenge bytes of daten follow it.
struct ProfilParameter {
    int32_t schluessel;              // profile key or kind
    int32_t anzahl;                  // 1 or more: the profile is looked up by its name
    char name[PROFIL_NAME_MAX];      // trimmed, zero-filled (not always terminated)
    int32_t vorzeichen;              // sign character of the name ('-': quarter turn)
    int32_t ergebnisArt;             // requested result kind
    int32_t formelBits;              // single values to take from the closed formulas
    float werte[PROFIL_WERTE_MAX];   // section values or dimensions
    double bezug[3];                 // reference offsets dy, dz, angle
    int32_t bezugGesetzt;            // 1 when the offsets are taken
    int32_t laenge;                  // byte length of the data buffer
    int32_t kapazitaet;              // bytes allocated for the data buffer
    void* daten;
};
enum { PROFIL_PARAMETER_BLOCK = offsetof(ProfilParameter, kapazitaet) };
static_assert(PROFIL_PARAMETER_BLOCK == 232, "58 words without padding");

// Orders two records: both null 0, only a null -1, only b null 1; else the bytes of the blocks,
// then (equal blocks with a length > 0) the data buffers, a null buffer first.
int Compare_DWQB_Parameter(const ProfilParameter* a, const ProfilParameter* b);
// Copies the block and the data, growing the destination's buffer to the length when it is
// smaller. 1; 0 when either is null or without memory (the destination length is then 0).
int Copy_DWQB_Parameter(ProfilParameter* destination, const ProfilParameter* source);
// Releases the data buffer. 0.
int Free_DWQB_Parameter(ProfilParameter* record);

// Closed-formula section values of a profile shape.
struct ProfilQuerschnittswerte {
    int32_t inhalt;  // 2 section values computed, 4 torsion constant computed
    double b, h, A, y_s, z_s, I_T, phi, I_1, I_2, W_1p, W_1n, W_2p, W_2n;
};

void Init_DWQB(void);
void* Add_DWQB_Knoten(int32_t id, double y, double z);
void* Add_DWQB_Linie(int32_t id, int32_t kind, int32_t start, int32_t end,
                     const double values[DWQB_LINIE_WERTE]);
void* Add_DWQB_Linie_Dicke(int32_t id, int32_t start, int32_t end, double thickness);
// move = {dy, dz, angle}: every node moved, then turned about the origin.
int Transform_DWQB_Knoten(const double move[3]);
// The extents of the wall outlines; all 0 while not built. 1 when computed, 0 otherwise.
int Calc_DWQB_Outline_Extents(double* y_min, double* y_max, double* z_min, double* z_max);
// 0 or a status; not built: 1 (no section).
int Run_DWQB_Calculation(void);
// Into the profile result store. 0, or 10 (11) when an exported line is missing.
int Export_DWQB_Querschnittswerte(void);
int Export_DWQB_Linien_Results(void);
// Section values of a basic shape (1 to 4, 99) into values[0..count-1]; 0, not built -1.
int Calc_Grundform_Querschnittswerte(int32_t shape, const float* dimensions, double* values,
                                     int count);
// Closed-formula values of a profile shape (0 to 12); non-zero when it delivered values.
int Calc_Profilform_Querschnittswerte(int32_t shape, const float* values, int32_t flags,
                                      ProfilQuerschnittswerte* out);

// What the calls above were given since the last Init_DWQB (or Clear_DWQB_Protokoll).
enum { DWQB_PROTOKOLL_MAX = 400 };
struct DwqbProtokollKnoten {
    int32_t id;
    double y, z;
};
struct DwqbProtokollLinie {
    int32_t id, art, anfang, ende;
    double werte[DWQB_LINIE_WERTE];
};
struct DwqbProtokoll {
    int32_t inits, laeufe;  // Init_DWQB and Run_DWQB_Calculation calls (cleared only by Clear)
    int32_t knotenAnzahl, linienAnzahl, transformAnzahl;
    DwqbProtokollKnoten knoten[DWQB_PROTOKOLL_MAX];
    DwqbProtokollLinie linien[DWQB_PROTOKOLL_MAX];
    double transform[4][3];  // the first four moves
};
const DwqbProtokoll* Get_DWQB_Protokoll(void);
void Clear_DWQB_Protokoll(void);

#endif
