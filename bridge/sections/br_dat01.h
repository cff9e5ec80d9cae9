// The component's bridge cross-section library: one heap array of section records with its count
// and id counter, the five default sections, the input-file section "BRIDGE_QUERSCHNITTS_LIB"
// (read in versions 1 to 5, written as version 5) and the host record files of the proof run
// ("Brq1.ein" sections, "Brgl.ein" global settings, "Brd1.ein" member options).
#ifndef BR_DAT01_H
#define BR_DAT01_H

#include <cstdio>

#include "bridge/proof_section/br_querschnitt.h"

struct MaterialNachweisOptionen;

enum {
    BRUECKEN_QUERSCHNITTS_FORMEN = 5,
    QUERSCHNITT_LIB_VERSION = 5,
    KRAGARM_PAARE_MAX = 8,
    STEG_PAARE_MAX = 16
};

// The library in array order; the member's section is the record at ModulIndex.
extern BrueckenQuerschnitt* BrueckenQuerschnitte;
extern int BrueckenQuerschnittAnzahl;
// The id the next appended section receives.
extern int BrueckenQuerschnittZaehler;

// The record at a position of the library; null outside 0 .. count - 1.
BrueckenQuerschnitt* Get_BrueckenQuerschnitt(int position);
// Frees every record's arrays and the array; count and id counter 0.
void Free_BrueckenQuerschnitte(void);

// Web corners of a box girder from its outline, for each web whose automatic flag is set.
void Calc_Automatische_Stegecken(BrueckenQuerschnitt* q);

// Appends a section of the shape with its defaults, the next id and the name ("%-20s"): 0, 2
// when the array could not be grown (message 302, library unchanged).
int Append_BrueckenQuerschnitt(int type, const char* name);
// Appends "Voreinstellung RE" .. "Voreinstellung KR" for each shape 0 .. 4 without a record.
void Create_Default_BrueckenQuerschnitte(void);
// Position of the section of the shape with the id (see the library's state rules); *position
// counts the sections of the shape met before it.
int Find_BrueckenQuerschnitt(int type, int id, int* position);

// Reads the input-file section into the library (the defaults when the file holds none): 0, or
// the code of the first damaged record. Each record is read from its own lines, up to the next
// section's keyword line; a damaged one is reported and keeps its place with the defaults of its
// shape (left out when its head is damaged too), the others are read as they stand. Every shape
// has a record afterwards. A section version above 5 ends the process with exit code 0 after the
// message.
int Read_BrueckenQuerschnitt_Lib(FILE* fp);
// Writes the section (version 5), then "Brq1.ein": 0, 1 when a write failed (no record file).
int Write_BrueckenQuerschnitt_Lib(FILE* fp);

// ---- Host record files -------------------------------------------------------------------------

// "Brq1.ein": record 0 the count, record i + 1 the library record at position i. 0 written, 1
// when the file could not be opened or a write failed (message shown).
int Write_Querschnitt_File(void);
// "Brgl.ein": record 0 the 2132 bytes of Globaleinstellungen. 0 written, 1 as above.
int Write_Global_Settings_File(void);
// Record n of "Brd1.ein": the 336 stored bytes of the member record (its reinforcement source of
// a haunched member set first). The file is renewed on the first write of the process and always
// under the host applications 53 and 67. 0 written, 1 as above (and for a null record).
int Write_Material_File(int n, MaterialNachweisOptionen* options);
// The next Write_Material_File renews "Brd1.ein" again (a new process; tests).
void Reset_Material_File_State(void);

#endif
