// The element run of the bridge proofs: one proof of one element over its result rows with its
// listing block, the hooks of the proof groups with the accumulation of an element's governing
// values, and the listing and framework hooks of the proofs (input description, rule line,
// summary, row warnings). The listing writers of bridge/listing are called here.
#ifndef QELTNCHW_ELEMENT_H
#define QELTNCHW_ELEMENT_H

#include <cstdint>

#include "bridge/proofs/qeltnchw.h"
#include "record/detailtabellen.h"

// ---- Result rows of an element and the proof driver ------------------------------------------

struct NachweisDaten;
struct ExtrInfoCell;
struct ExtrInfoGrid;
struct Lastfallgruppe;

// State bits of a row.
enum {
    ABSCHNITT_ERGEBNIS = 0x01,
    ABSCHNITT_ZULAGE = 0x04,           // additional reinforcement, not a box girder
    ABSCHNITT_ZULAGE_KASTEN = 0x200000,
    ABSCHNITT_WARNUNG = 0x80000,
    WARNUNG_SCHUB = 0x11080000,        // kind 1: shear and torsion proof failed
    WARNUNG_ZUSTAND = 0x12080041,      // kind 2: stored stress state missing, U = -1
    WARNUNG_BIEGUNG = 0x14080000,      // kind 4: bending capacity message 6205
    WARNUNG_ZUSTAND_II = 0x18080000    // kind 8: cracked-state calculation failed
};

// One bridge proof of one element (element index of the extraction window) over its rows: the
// rows' value vectors and state bits, the stored stress states and the listing block. The
// verdicts of the block are made from the proof's record (the comparisons its listing prints),
// listed or not: every verdict with a ratio
// (acting over resisting, required over provided) enters the utilisation of the rows, so that
// the element's U is at least each such ratio and exceeds 1 exactly when a verdict fails; a
// verdict that fails without a number (a row beyond the load capacity) gives the rows the proof
// could not compute BRUECKE_TRAGLAST; the check of the largest ratio is noted for the summary
// (Note_Bruecke_Pruefung, "Traglast überschritten" for such a verdict). A proof
// the options ask for that gives no result row (its listing says it could not be made) sets the
// utilisation of every active row not already negative to BRUECKE_NICHT_GEFUEHRT (state bits
// 0x41, as a row with a utilisation). 0.
int Calc_Bruecke_Element_Nachweis(NachweisDaten* nd, int element, AbschnittsListe* rows);
// Utilisation of a row whose proof could not be made for the element: not determinable, and
// the accumulation names the proof in the element's summary.
constexpr double BRUECKE_NICHT_GEFUEHRT = -2.0;
// Utilisation of a row beyond the load capacity (its proof marks it: the cracked section or the
// bending failure state carries no such load): above 1 and above any ratio a verdict prints, so
// that it governs; the element's summary shows it as "U > 1".
constexpr double BRUECKE_TRAGLAST = 1000.0;
// A row of a proof whose values (the forces and corner stresses the code reads, or the results
// of its value vector) are no finite numbers fails: its utilisation and every such result become
// -1 (not determinable), the proof's listing says that it is not fulfilled and names the row, and
// the element's summary names the proof as not proven.

// Forgets the driver's material record (a new run).
void Reset_Bruecke_Element_Nachweis(void);

// ---- Proof groups ------------------------------------------------------------------------------

// Slots of the governing values of an element.
enum {
    AUSNUTZUNG_AST = 5, AUSNUTZUNG_ASBQ = 6, AUSNUTZUNG_ASBT = 7, AUSNUTZUNG_U = 8,
    AUSNUTZUNG_AS1 = 9, AUSNUTZUNG_KASTEN1 = 15, AUSNUTZUNG_KASTEN2 = 16
};

// Run hook of every bridge proof group; point_data is the engine's point record. 1.
int Calc_Bruecke_NachweisGruppe(NachweisDaten* nd, int32_t element, void* point_data);
// Accumulate hook: mode 0 takes the row's values over, another mode keeps the governing ones,
// a negative value once stored stays. A utilisation BRUECKE_NICHT_GEFUEHRT notes the current
// proof of the engine for the element's summary. 1.
int32_t Update_Bruecke_Ausnutzung(int32_t mode, NachweisDaten* nd, int32_t element,
                                  const double* values, double* governing, ExtrInfoCell* source,
                                  ExtrInfoGrid* grid);
// The proofs noted as not proven, per element (absolute index): number and name of the proof (0
// and the code's text "Nachweistyp <code>" when the engine names none) and the reason (null:
// "der Nachweis konnte nicht geführt werden"); a proof is kept once, with its first stated
// reason (a stated reason replaces the generic one). Reset forgets them and the
// governing proofs (a new pass of the proofs).
void Note_Bruecke_Nicht_Gefuehrt(int element, int nummer, const char* name, const char* grund);
int Get_Bruecke_Nicht_Gefuehrt(int element, int index, int* nummer, const char** name,
                               const char** grund);
void Reset_Bruecke_Nicht_Gefuehrt(void);
// The check of a proof's block whose verdict gives the element's (absolute index) utilisation
// of that proof (null: none names it); the last note of the proof counts.
void Note_Bruecke_Pruefung(int element, const NachweisDaten* nd, const char* pruefung);
// The proof that gave the element's (absolute index) largest utilisation, as the accumulation
// noted it: 1 with its number, name and the check of its block that gives it (null when none
// is noted), 0 when none is known.
int Get_Bruecke_Massgebend(int element, int* nummer, const char** name, const char** pruefung = nullptr);
// 1 when the element's (absolute index) shear stirrups a_sbQ came from the shear and torsion
// proof of a box girder: the sum of both webs, with a_sbT per wall; 0 otherwise.
int Get_Bruecke_Schub_Stegsumme(int element);
// Per-extreme-state hook: 0.
int32_t Bruecke_Hook_False(NachweisDaten* nd, int32_t row, int32_t* flags, double* values);
// Per-row hook: with ABSCHNITT_WARNUNG in *flags both values become -1.0, BRUECKE_TRAGLAST
// when the warnings are only of rows beyond the load capacity (WARNUNG_BIEGUNG,
// WARNUNG_ZUSTAND_II); 0.
int32_t Set_Bruecke_Warnwerte(NachweisDaten* nd, int32_t row, int32_t* flags, int32_t d,
                              double* first, double* second);

// ---- Listing and framework hooks ----------------------------------------------------------------

struct Nachweis;

// Input description of an element into the proof listing.
int Print_Bruecke_Querschnittsbeschreibung(int element);
void Print_Bruecke_Eingabedaten(int element);
// The rule line of a proof; the other arguments are ignored. 1 when a line was written.
int Print_Bruecke_Nachweis_Note(int element, NachweisDaten* nd, Nachweis* proof, void* unused1,
                                int unused2);
int Print_Bruecke_Nachweis_Regel(int element, NachweisDaten* nd);
// Summary lines of an element from its governing values (determinable: above -0.1), the
// utilisation with the proof that governs it and the check of its block ("(Nachweis n: name;
// check)"), then one line per proof noted as not proven; the
// proofs of the current list that the calculation's proof filter refused are noted first, with
// the reason Check_Bruecke_Nachweiscode gives for the element's member. With a proof not proven the utilisation is not determinable. 1, 0 when the
// listing is not open.
int Print_Bruecke_Zusammenfassung(int element, int flags, const double* values,
                                  ExtrInfoGrid* provenance);
// Summary hook: does nothing; 0.
int Bruecke_Summary_Hook(int element);
// Always 1 (per-row check of kind-12 result rows).
int Bruecke_Hook_True(void);
// The warning of a row: the lowest of the kind bits 1, 2, 4, 8 gives message 6203 .. 6206. 1
// when a message was written.
int Log_Bruecke_Warning(int element, float* position, int kinds, int a, const char* text, int b);
// A folder of kind 1000 under a proof: 1 allowed, 30 not allowed.
int Check_Bruecke_Node_Kind(Lastfallgruppe* folder, void* proof);

#endif
