// Result-viewer files of the extraction: per proof object a value file, the summary of a group
// run ("BEMS.QKV"), and the default end-of-object output callbacks that write them.
//
// Data files are named by a letter and a per-kind counter ("N000.QKV" ... "NZZZ.QKV", then
// "N_46656.QKV"); every batch of points of a pass appends its rows to the files of the first
// batch. Hook slot 46 is asked before every file; bit 0 of its answer suppresses the file.
#ifndef APPEXTR_VIEWER_H
#define APPEXTR_VIEWER_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/extraction/appextr_results.h"

// Clears the five file counters and their saved copies; the append flag becomes !flag.
// Returns the new append flag.
int Init_Ergebnisdateien_Modus(int flag);
// Value format flag word (default 6); Set returns the flags set.
int32_t Set_Kaldoren_Wertformat(int32_t flags);
int32_t Get_Kaldoren_Wertformat(void);
// The four object-file counters (proof summary, group, collective, extremization): saved by
// the start of a result run, restored by every batch.
void Save_Ergebnisdatei_Zaehler(void);
void Restore_Ergebnisdatei_Zaehler(void);

// Default of hook slot 3: "BEMS.QKV" and the run's detail and export blocks of the record.
int Write_Gruppenlauf_Zusammenfassung(NachweisGruppenErgebnis* record);

// Bits of the value format flag word.
enum {
    KALDOREN_SPALTENZAHL = 0x1,     // column count in the row head
    KALDOREN_ZEILENNUMMER = 0x2,    // row number
    KALDOREN_ZEILENFLAGS = 0x4,     // row flag word
    KALDOREN_EINZEILIG = 0x100000   // no line breaks inside a row
};

// Row flag bit of a row that is reported.
enum { KALDOREN_ZEILE_MELDEN = 0x10000000 };

// File kinds as hook slots 45 and 46 see them.
enum {
    KALDOREN_LAUF = 0,          // summary of a group run
    KALDOREN_EXTREMIERUNG = 1,
    KALDOREN_LASTKOLLEKTIV = 2,
    KALDOREN_NACHWEIS = 3,      // proof summary
    KALDOREN_GRUPPE = 4,
    KALDOREN_INDEX = 5
};

// Column codes of hook slots 4 and 5.
enum {
    KALDOREN_SPALTEN_LASTKOLLEKTIV = 6,
    KALDOREN_SPALTEN_EXTREMIERUNG = 7,
    KALDOREN_SPALTEN_LAUF = 8,
    KALDOREN_SPALTEN_GRUPPE = 14,
    KALDOREN_SPALTEN_NACHWEIS = 15
};

// Name of a data file: letter, counter in three base-36 digits below 46656, else "_%d"; then
// ".QKV". size >= 16 holds every name. Returns name.
char* Format_Kaldoren_Name(char* name, int size, char letter, int32_t counter);

// The open text block file of the collectives ("lkex.xtr"), null when none; the calculation
// pass sets it for its proof run.
extern FILE* XtrKollektivBlockDatei;

// Head of a new file from slot 45 (or Get_Ergebnis_Titel): "KALDOREN 200", «number», «title»,
// «subtitle» when given; null or empty texts as " ". 1 when written without a stream error, 0
// when the title callback refuses (nothing written) or the stream shows an error.
int Write_Kaldoren_Kopf(FILE* fp, void* object, int kind);

// A plane with its entry stride: value count + 1, so that entry k x stride is the diagonal
// entry k.
struct KaldorenEbene {
    int32_t abstand;
    const double* werte;
};

// Row writers. The head follows the value format flag word; then one entry per column.
// Plain values (group-run summary): " 0" for an empty column, 0 below 1e-30, no clamping.
void Write_Kaldoren_Zeile(FILE* fp, int row, int32_t row_flags, const ErgebnisSpalte* columns,
                          int count, const double* values);
// Collectives: kinds 0 / 1 from the first / second vector, values clamped to +-1e30; a line
// break after every tenth written value.
void Write_Kaldoren_Zeile2(FILE* fp, int row, int32_t row_flags, const ErgebnisSpalte* columns,
                           int count, const double* first, const double* second);
// Extremizations, groups, proof summaries: planes[0..3] = minimum and maximum state planes,
// minimum and maximum proof-value planes of the point's row.
void Write_Kaldoren_Zeile4(FILE* fp, int row, int32_t row_flags, const ErgebnisSpalte* columns,
                           int count, const KaldorenEbene planes[4]);
// The same choice of values into out; an empty column leaves its entry unchanged.
void Select_Kaldoren_Werte2(double* out, const ErgebnisSpalte* columns, int count,
                            const double* first, const double* second);
void Select_Kaldoren_Werte4(double* out, const ErgebnisSpalte* columns, int count,
                            const KaldorenEbene planes[4]);

// A flagged row: slot 42 (member number, coordinates, flag word, proof id, kind word, object
// id), or warning 6999 "%d %s %d %d %d" when the slot is empty or does not handle it.
void Report_Kaldoren_Zeile(NachweisDaten* nd, Nachweis* proof, int point, int32_t row_flags,
                           const char* kind, int32_t object_id);

// The collective's file ("N"), written only with file flag 1; progress either way. 1.
int Write_Lastkollektiv_Ansicht(NachweisDaten* nd, Nachweis* proof, Lastkollektiv* lk,
                                LastkollektivErgebnis* result, int file_flag);
// Rows of an extremization file into fp (null: nothing); part is passed on unchanged.
int Write_Extremierung_Werte(FILE* fp, NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                             const ErgebnisMatrix* states, const ErgebnisMatrix* proof_values,
                             const int32_t* row_flags, int part);

// Proof index ("A"): closes a still-open index, then opens the proof's one when slot 46
// allows it and the run writes new files from the first points. 1 when opened.
int Open_Kaldoren_Index(NachweisDaten* nd, Nachweis* proof);
// Closes the open sections and the index ("-1" lines); nothing without an open index.
void Close_Kaldoren_Index(void);
// End of a proof: the proof summary file ("T") with its index section, then the index is
// closed. For the end of Exit_Nachweis_Ausgabe. 1.
int Write_Nachweis_Ansicht(NachweisDaten* nd, Nachweis* proof, NachweisErgebnis* result);

// Default output callbacks of slots 2, 4, 7, 8 and 12. All return 1.
int Exit_Extremierung_Ausgabe(NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                              ExtremierungErgebnis* result, void* user, int part);
int Exit_Lastkollektiv_Ausgabe(NachweisDaten* nd, Nachweis* proof, Lastkollektiv* lk,
                               LastkollektivErgebnis* result, void* user, int part);
int Exit_GruppenLastkollektiv_Ausgabe(NachweisDaten* nd, Nachweis* proof,
                                      LastkollektivGruppe* group, Lastkollektiv* lk,
                                      LastkollektivErgebnis* result, void* user, int part);
int Exit_LastkollektivGruppe_Ausgabe(NachweisDaten* nd, Nachweis* proof,
                                     LastkollektivGruppe* group,
                                     LastkollektivGruppeErgebnis* result, void* user, int part);
int Exit_ExtremierungTotal_Ausgabe(NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                                   NachweisErgebnis* total, void* user, int part);

// A load-case result source with two getters (id, number, user word, row view).
typedef int (*LastfallQuelleFct)(int32_t id, int32_t number, void* user, ErgebnisMatrix* row);
struct LastfallQuelle {
    LastfallQuelleFct erste;
    LastfallQuelleFct zweite;
    void* benutzer;
};
// The first / second getter of the source (a LastfallQuelle) for the load case; 0 when the
// source, the load case or the getter is missing. They fit the superposition's load-case
// callback.
int Call_Lastfall_Quelle(Lastfall* load_case, void* source, ErgebnisMatrix* row);
int Call_Lastfall_Quelle2(Lastfall* load_case, void* source, ErgebnisMatrix* row);

#endif
