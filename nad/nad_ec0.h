// Eurocode 0 block of a national annex: partial factors for actions and combination coefficients
// of EN 1990 for buildings and bridges, its text form, and the transfer of the building part into
// the proof factors.
#ifndef NAD_EC0_H
#define NAD_EC0_H

#include <cstdint>
#include <cstdio>

// 384 eight-byte slots; slot 0 holds the format word in its first four bytes, slots 1 to 383 are
// doubles in seven groups (the index functions below give the slot).
enum { NAD_EC0_SLOTS = 384 };
struct NadLastfaktoren {
    double slot[NAD_EC0_SLOTS];
};
static_assert(sizeof(NadLastfaktoren) == 384 * 8, "384 eight-byte slots");

enum {
    NAD_EC0_SITUATIONEN = 4,     // persistent/transient, accidental, seismic, serviceability
    NAD_EC0_HB_ARTEN = 7,        // action kinds of buildings
    NAD_EC0_KATEGORIEN = 12,     // building categories
    NAD_EC0_BR_ARTEN = 15,       // action kinds of bridges
    NAD_EC0_STRASSE_ZEILEN = 14,
    NAD_EC0_FUSS_ZEILEN = 7,
    NAD_EC0_BAHN_ZEILEN = 31
};

// Group 1: gamma_sup of situation s and kind k (gamma_inf in the next slot).
inline int NAD_EC0_Hochbau_Gamma(int s, int k) { return 1 + 14 * s + 2 * k; }
// Group 2: psi_0 of category c (psi_1, psi_2, psi_2,E in the next three slots).
inline int NAD_EC0_Hochbau_Psi(int c) { return 57 + 4 * c; }
// Group 3: gamma_sup of situation s and bridge kind k (gamma_inf next).
inline int NAD_EC0_Bruecke_Gamma(int s, int k) { return 105 + 30 * s + 2 * k; }
// Groups 4 to 6: psi_0 of a row of road, foot and railway bridges (psi_1, psi_2 next).
inline int NAD_EC0_Strasse_Psi(int r) { return 225 + 3 * r; }
inline int NAD_EC0_Fuss_Psi(int r) { return 267 + 3 * r; }
inline int NAD_EC0_Bahn_Psi(int r) { return 288 + 3 * r; }
// Group 7: factor a for 1, 2, 3 or more loaded tracks (i 0 to 2).
inline int NAD_EC0_Faktor_a(int i) { return 381 + i; }

int32_t Get_NAD_EC0_Format(const NadLastfaktoren* block);
void Set_NAD_EC0_Format(NadLastfaktoren* block, int32_t format);

// Labels of the groups, as the editor and the listing show them.
extern const char* const NadEC0_Situationen[NAD_EC0_SITUATIONEN];
extern const char* const NadEC0_Hochbau_Arten[NAD_EC0_HB_ARTEN];
extern const char* const NadEC0_Kategorien[NAD_EC0_KATEGORIEN];
extern const char* const NadEC0_Kategorie_Buchstaben[NAD_EC0_KATEGORIEN];
extern const char* const NadEC0_Bruecke_Arten[NAD_EC0_BR_ARTEN];
extern const char* const NadEC0_Strassenbruecken[NAD_EC0_STRASSE_ZEILEN];
extern const char* const NadEC0_Fussgaengerbruecken[NAD_EC0_FUSS_ZEILEN];
extern const char* const NadEC0_Eisenbahnbruecken[NAD_EC0_BAHN_ZEILEN];

// Format word 0 and the standard values.
void Init_NAD_Lastfaktoren(NadLastfaktoren* block);
void Write_NAD_Lastfaktoren(FILE* fp, const NadLastfaktoren* block);
// Mode 1: body of the "#EC0" section; 0: the load-factor part of an old "#NAD" record. Fills only
// what it reads; 1 when the body was read to its end, else 0.
int Read_NAD_Lastfaktoren(FILE* fp, NadLastfaktoren* block, int mode);
// 1 when one of the 383 values differs by more than 0.0001.
int Compare_NAD_Lastfaktoren(const NadLastfaktoren* a, const NadLastfaktoren* b);
void Copy_NAD_Lastfaktoren(NadLastfaktoren* dst, const NadLastfaktoren* src);
int Return_Zero_NAD_EC0(void);
// The building part of the active annex into the proof factors, then the proofs refreshed.
int Apply_NAD_Lastfaktoren(void);

// What the annex blocks ask of the proof editor above them, which registers its functions at
// start-up. Unregistered, the site lies below NN + 1000 m, no proof is active and the factors are
// not applied (Apply_NAD_Lastfaktoren answers 0).
enum { NAD_EC0_GAMMA_WERTE = 6, NAD_EC0_PSI_WERTE = 11 };
enum {
    NAD_ZEILE_GAMMA_SUP_NORM, NAD_ZEILE_GAMMA_INF_NORM, NAD_ZEILE_GAMMA_SUP_SPEC,
    NAD_ZEILE_GAMMA_INF_SPEC, NAD_ZEILE_GAMMA_SUP_ERDBEBEN, NAD_ZEILE_GAMMA_INF_ERDBEBEN,
    NAD_ZEILE_GAMMA_SUP_GEBRAUCH, NAD_ZEILE_GAMMA_INF_GEBRAUCH, NAD_ZEILE_PSI_0, NAD_ZEILE_PSI_1,
    NAD_ZEILE_PSI_2, NAD_ZEILE_PSI_2_ERDBEBEN, NAD_EC0_ZEILEN
};
struct NadNachweisDienste {
    int (*ueber_nn_1000m)(void);       // 1 when the site lies above NN + 1000 m
    double* (*zeile)(int zeile);       // a Eurocode row NAD_ZEILE_... of the proof factors
    int (*faktoren_neu)(void);         // after new rows: factors updated, rule page redrawn
    int (*aktive_nachweise)(int typ);  // number of active proofs of a type
};
extern NadNachweisDienste NadNachweis;

#endif
