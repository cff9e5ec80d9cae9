// The proof sections of the system file: "NACHWEISE-2003" (version 5; versions 1..4 and
// "NACHWEISE-2001" are read) with all proofs, their rules, collectives, generation rules and notes
// and the general proof settings; "NACHWEISE-ARGS" with the call arguments of the proofs editor;
// "NACHWEISE-STATE" with its state between calls. The load and proof model reads and writes the
// same layout. Also the mapping of a proof's option values between descriptor order and the
// position order of the calculation side.
#ifndef NCHW_IO_H
#define NCHW_IO_H

#include <cstdint>
#include <cstdio>

// Proof-type filter handed to the proofs editor: 1 when the proof code may be offered.
typedef int (*NachweisTypFilter)(int code);

// "NACHWEISE-ARGS": a flag word, eight values (-1 for each one not given; the editor may leave
// the number of its current proof in nachweis), and a tenth word that is not stored.
struct NachweisArgs {
    int32_t modus;
    int32_t nachweis;
    int32_t extremierung;
    int32_t lastkollektiv;
    int32_t gruppe;
    int32_t werte[4];
    NachweisTypFilter filter;
};
extern const NachweisArgs NachweisArgsStandard;
// The record the writer uses when the caller passes none.
extern const NachweisArgs* AktuelleNachweisArgs;

enum { NACHWEIS_STATE_DATEI = 260, NACHWEIS_STATE_HILFE = 52, NACHWEIS_STATE_PROGRAMM = 50 };

// "NACHWEISE-STATE".
struct NachweisState {
    int32_t editorOptionen;
    int32_t lkomGrenzen[4];   // as Get_Lkom_Limits returns them
    int32_t anmerkungen;      // non-zero: the notes dialog is offered
    int32_t lkomVorgaben[5];  // as Get_Lkom_Defaults returns them
    int32_t generierungNeu;   // a new proof without rules gets a default generation rule
    char definitionsdatei[NACHWEIS_STATE_DATEI];
    char faktordatei[NACHWEIS_STATE_DATEI];
    int32_t extremierungenSchreiben;
    char hilfe[NACHWEIS_STATE_HILFE];
    int32_t lastkollektivGrenze;
    char programm[NACHWEIS_STATE_PROGRAMM];
};

// The state the section carries: the notes switch, the default generation rule of new proofs,
// the help key of the proof windows (at most 49 characters, "XNCHW_GLOBAL"), the collective
// limit (-1 none) and the program named in its warning (at most 49 characters).
extern int32_t NachweisAnmerkungenAnbieten;
extern int32_t NachweisGenerierungFuerNeue;
extern char NachweisHilfe[50];
extern int32_t LastkollektivGrenze;
extern char NachweisProgrammname[50];

// Applies the national annex's factors, then writes the section: 1, or 0 for a null file or a
// stream error.
int Write_NACHWEISE_2003(FILE* fp);
// Replaces the proof list by the section's proofs and sets the general proof settings. 0 when
// the proof-type definitions cannot be loaded (the old proofs stay), else 1.
int Read_NACHWEISE_2003(FILE* fp);

// args null: the record AktuelleNachweisArgs points to. 1, 0 for a null file or a stream error.
int Write_NACHWEISE_ARGS(FILE* fp, const NachweisArgs* args);
// A heap copy of the standard record with the section's values; null when missing or unreadable.
NachweisArgs* Read_NACHWEISE_ARGS(FILE* fp);
void Free_NachweisArgs(NachweisArgs* args);

// 0 for a null record, else 1.
int Get_Nachweise_State(NachweisState* state);
int Set_Nachweise_State(const NachweisState* state);
// 0 for a null file or record (or a stream error), else 1.
int Write_NACHWEISE_STATE(FILE* fp, const NachweisState* state);
// 0 when the section is missing or a value cannot be read.
int Read_NACHWEISE_STATE(FILE* fp, NachweisState* state);

// Option values in descriptor order into the positions 1..n_out of out (out[p - 1]): the index of
// the last position filled, 0 when none or for an unknown type number.
int Map_Nachweis_Objekte_In(int32_t typnummer, const int32_t* values, int32_t n_values,
                            int32_t* out, int32_t n_out);
// Values in position order into descriptor order: min(option count, n_out), 0 for an unknown type.
int Map_Nachweis_Objekte_Out(int32_t typnummer, const int32_t* values, int32_t n_values,
                             int32_t* out, int32_t n_out);

#endif
