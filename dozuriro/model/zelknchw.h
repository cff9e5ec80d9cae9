// The current action tree as the section "EINWIRK-2003" of the system file through which the
// trees are exchanged with the actions editor.
//
// Section (version 7 written, 3 to 7 read):
//   "EINWIRK-2003 7"
//   count line: actions, highest action number, load cases, highest load-case number,
//               imperfections, highest imperfection number, folders, structure type
//   action lines " -1", folder lines " -1", load-case lines " -1", imperfection lines " -1",
//   (version 7) ten alternative-group texts " -1", notes " -1"
// Names stand between « and »; an empty name is written as one blank.
#ifndef ZELKNCHW_H
#define ZELKNCHW_H

#include <cstdint>
#include <cstdio>

#include "juvlib/juv_param.h"
#include "dozuriro/model/loadcase.h"

// The imperfection action made by the reader.
enum { IMPERFEKTIONEN_ID = 9999999 };

// Appends the section of AktuellerEinwirkungsbaum. Unnumbered actions, load cases and
// imperfections get the next free numbers and actions their default kind and attribute, in the
// tree itself. 1, or 0 when the stream shows an error.
int Write_Einwirkungsbaum_2003(FILE* fp);
// Brings AktuellerEinwirkungsbaum (made when there is none) into line with the section found
// in fp (searched from its start): actions and load cases named again by number keep their
// records, the others are removed with the proof list's references to them, folders are
// rebuilt. 1 when the section was read to its end. A section that cannot be read leaves the
// tree as it was and gives 0.
int Read_Einwirkungsbaum_2003(FILE* fp);
// Null-safe entries: 0 for a null file.
int Put_Einwirkungsbaum_2003(FILE* fp);
int Get_Einwirkungsbaum_2003(FILE* fp);

// Constructors of the reader (the load model's).
Einwirkung* Make_Einwirkung(int32_t type, int32_t kind, int32_t attribute, int32_t id,
                            int32_t number, const char* name, int32_t code, void* user_data);
Lastfallgruppe* Make_Lastfallgruppe(int32_t type, int32_t attribute, int32_t id, int32_t number,
                                    const char* name, int32_t code, void* user_data,
                                    Einwirkung* owner, Lastfallgruppe* parent);
Lastfall* Make_Lastfall(int32_t type, int32_t id, int32_t number, const char* name, int32_t code,
                        void* user_data, Einwirkung* owner, Lastfallgruppe* group);

// Parameter vector of an imperfection: ints {n, a1, a2, 5, 2, n point ints}, reals {r1, r2,
// n point reals}. Default: {0, 1, 1, 5, 2}, {0.1, 2.5}. 1, or 0 without memory.
int Init_Imperfektion_Parameter(JUVParamVector* vector);
int Init_Imperfektion_Parameter_N(JUVParamVector* vector, int n);  // n < 0 counts as 0
void Free_Imperfektion_Parameter(JUVParamVector* vector);
// The load case's parameters with kind 2 (a copy of the vector).
int Set_Imperfektion_Parameter(Lastfall* load_case, const JUVParamVector* vector);

// The current proof list as the section "NACHWEISE-2003" (version 5 written, 3 to 5 read),
// after "EINWIRK-2003". Values the proof model has no field for travel in each proof's
// parameter table (zelknwfc.h).
//   "NACHWEISE-2003 <proofs>", "5"
//   per proof: nine integers and «name»; three object lists; the object slots (count, ids);
//   extremization lines (13 integers, «name») with their entries; load-collective lines
//   (12 integers, «name») with their entries; generated groups; the note as a text block
//   then "Snow:" and, with global proof parameters, "Para:", "Holz:", "more:".
enum { NW_2003_OBJEKTE_MAX = 20 };

// Appends the section of AktuelleNachweisliste (none: 0 proofs). 1, or 0 when the stream shows
// an error.
int Write_Nachweisliste_2003(FILE* fp);
// Reads the section found in fp (searched from its start) into a new proof list whose entries
// point into AktuellerEinwirkungsbaum; on success it becomes AktuelleNachweisliste and the old
// one is freed (1). On any failure the old list stays current and unchanged (0).
int Read_Nachweisliste_2003(FILE* fp);
// Null-safe entry: 0 for a null file.
int Put_Nachweisliste_2003(FILE* fp);

#endif
