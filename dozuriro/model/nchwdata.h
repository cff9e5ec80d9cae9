// Proof messages, message blocks and the proof data record.
//
// The proof message log writes the warnings and errors of a calculation into "nw.erf" and the
// status lines "STAT 2" / "STAT 3" into "nw.rti"; the message-block file "NWEP.TMP" collects the
// text of one object (section point or node) between start and end lines. All three files carry
// the component's file-name prefix (Open_Prefixed_File).
//
// Ending on an error. A message of kind 3 ends the process with exit code 0, except while a
// calculation runs (Set_Nachweis_Berechnung_Laeuft(1)): then the log, after writing the message
// and "STAT 3", clears the running flag and throws NachweisAbbruch, so that the engineer's
// unsaved input survives. Contract of the calculation driver:
//   Set_Nachweis_Berechnung_Laeuft(1);
//   try { ...the whole calculation... }
//   catch (const NachweisAbbruch&) { ...undo what the run changed... }
//   Set_Nachweis_Berechnung_Laeuft(0);
// The exception is caught there and nowhere else. The frames between the driver and the log
// unwind without their own clean-up, so the catch undoes what a run changes: the module's own
// action tree and proof list become current again (the run's copies are freed), and the run's
// work files are closed and removed (Close_NWEP_File for the block file); then it returns to
// the main loop. The log's files stay open and keep what was written.
#ifndef NCHWDATA_H
#define NCHWDATA_H

#include <cstdint>
#include <cstdio>

// ---- Proof message log -----------------------------------------------------------------------

enum {
    NW_MELDUNG_KEINE = 0,    // nothing is written
    NW_MELDUNG_WARNUNG = 1,  // number written negated, "STAT 2"
    NW_MELDUNG_FEHLER = 3    // number written as it is, "STAT 3", then the process ends
};

enum { NW_MESSAGE_NAME_MAX = 50, NW_ABBRUCH_TEXT_MAX = 256 };

// Thrown by Log_Nachweis_Message for a kind-3 message while a calculation runs.
struct NachweisAbbruch {
    int nummer;                      // the message number (low 16 bits)
    char text[NW_ABBRUCH_TEXT_MAX];  // name (when set) and text as logged, cut to fit
};

// Writes one numbered message (number 0: text only). Kind 0 writes nothing; kind 3 does not
// return (exit code 0, or NachweisAbbruch during a calculation). 1 when the message was
// written, else 0.
int Log_Nachweis_Message(int number, int kind, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The name printed after the number of every message: the first 50 characters of text (empty
// for null). Returns the stored name, null for null.
const char* Set_Nachweis_MessageName(const char* text);
// Running flag of a calculation: set returns the previous value, Is the current one.
int Set_Nachweis_Berechnung_Laeuft(int running);
int Is_Nachweis_Berechnung_Laeuft(void);
// Closes both files of the log and forgets their state; the next message opens them anew in
// the folder of the current prefix.
void Close_Nachweis_Message_Log(void);

// ---- Message blocks --------------------------------------------------------------------------
// Start line "#{" id "-" group "-" kind, end line "#}" likewise: id as "%6.6d" ("******" when
// negative), group "%2.2d", kind "%4.4d". Blocks do not nest: one block is open at a time,
// whichever file it was opened in.

enum { NW_BLOCK_SCHNITT = 100, NW_BLOCK_KNOTEN = 101 };

// Opens the block file (mode null: "w+") and clears the open block; when it is already open,
// only seeks to its end. The file, null when it cannot be opened.
FILE* Open_NWEP_File(const char* mode);
FILE* Get_NWEP_File(void);
// Ends an open block, closes and deletes the block file. 0 when it was not open or deleted,
// 1 when the deletion failed.
int Close_NWEP_File(void);
// Closes (when open) and deletes the block file; 1 when the deletion failed.
int Remove_NWEP_File(void);

// Ends the open block and starts (id, group, kind) in fp. 1 when the start line was written or
// that block is already open in fp, 0 for a null file, a negative group or a failed write.
int Begin_Message_Block(FILE* fp, int id, int group, int kind);
int Begin_NWEP_Block(int id, int group, int kind);  // 0 when the block file is not open
// Writes the end line of the open block into the file it was opened in. 0 for a null fp or a
// failed write, 1 otherwise (also when no block is open).
int End_Message_Block(FILE* fp);
int End_NWEP_Block(void);  // 0 when the block file is not open
// Copies every line of source (from its start) into the block file, each behind prefix
// (null: none). 0 when either file is missing, else 1 when the block file shows no error.
int Append_File_To_NWEP(FILE* source, const char* prefix);
// Copies the text of every block (id, group, kind) of source into target, in file order,
// without the marker lines. 1, or 0 at the first failed write or for a null file.
int Copy_Message_Block(FILE* source, FILE* target, int id, int group, int kind);
int Copy_NWEP_Block(FILE* target, int id, int group, int kind);  // 0 when not open
// Marker text in a static buffer: which 1 start line, 2 end line, 0 the id part alone, any
// other value the same layout behind "#?".
const char* Format_Message_Block_Marker(int id, int group, int kind, int which);

// ---- Proof data record -----------------------------------------------------------------------

// Run description of a proof type, of which only the leading words are read here.
struct NachweisDatenBeschreibung {
    int32_t punkte;      // result points of the current window
    int32_t* stabIndex;  // member index per point, or null
    int32_t staebe;      // member count: the number of extra ints of a proof data record
};

// Type description of a proof type code, or null.
typedef NachweisDatenBeschreibung* (*NachweisBeschreibungFct)(int32_t code);

// The user data of a proof. All numbers lie in one zeroed block that begins at reals: the
// reals, then the ints, then the extra ints.
struct NachweisDaten {
    int32_t code;       // proof type code
    int32_t nReals;
    double* reals;
    int32_t nInts;
    int32_t* ints;
    int32_t* zusatzInts;                    // beschreibung->staebe of them
    NachweisDatenBeschreibung* beschreibung;  // not owned, or null
    void* benutzer;                           // left to the owner of the record; 0 when made
};

// Negative counts count as 0; lookup may be null. Null when a block cannot be had.
NachweisDaten* Create_NachweisDaten(int32_t code, int32_t n_reals, int32_t n_ints,
                                    NachweisBeschreibungFct lookup);
// Frees the number block and the record (not benutzer); null is accepted.
void Free_NachweisDaten(NachweisDaten* data);

#endif
