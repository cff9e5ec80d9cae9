// The national annex record and the annex file "NAD/Version 1": writing, reading with sections
// in any order, loading onto a record, user annex files under DRAM/NADS, the one-time conversion
// of the older multi-annex file DRAM/NADs-EC2.DEF and the annex list that read it directly.
#ifndef NAD_FILE_H
#define NAD_FILE_H

#include <cstdint>
#include <cstdio>

#include "nad/nad_ec0.h"
#include "nad/nad_ec1.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec69.h"

enum { NAD_NAME_LAENGE = 28 };  // 27 characters and the end

struct NadDatensatz {
    int32_t code;      // row of the flag strip: 19 standard parameters, 18 "Deutschland"
    int32_t benutzer;  // 1 when loaded from a numbered user annex file
    int32_t basis;     // 0 Eurocode-recommended values, non-zero German national annex
    char name[NAD_NAME_LAENGE];
    NadLastfaktoren ec0;
    NadWuslTabellen ec1;  // not part of the annex file
    NadEC2Parameter ec2;
    NadEC3Parameter ec3;
    NadEC5Parameter ec5;
    NadEC6Parameter ec6;
    NadEC9Parameter ec9;
};

// Copies a name into the record's field, cut to 27 characters.
void Set_NAD_Name(NadDatensatz* record, const char* name);

void Write_NAD_File(FILE* fp, const NadDatensatz* record);
// 1 when the file begins with "NAD/Version"; sections that are missing leave their blocks.
int Read_NAD_File(FILE* fp, NadDatensatz* record);
// number not 0: DRAM/NADS/<number>.NAD, else DATA/NAD/<stem>.NAD; then the EC1 values of the
// annex and its basis handed to the blocks. 1 when loaded.
int Load_NAD(int number, const char* stem, NadDatensatz* record);
// Writes DRAM/NADS/<number>.NAD from the record; a null record deletes the file. 0 on failure.
int Save_User_NAD(int number, const NadDatensatz* record);

// Seeks a line beginning with title (lines up to 299 characters): 1 found (stream behind it, a
// number right after the title stored in *version when given), 2 at a line beginning with stop,
// 0 at the end; with 2 and 0 the stream is put back where it stood.
int Seek_NAD_Block_Title(FILE* fp, const char* title, const char* stop, int* version);

// Converts DRAM/NADs-EC2.DEF once per installation into DRAM/NADS/1.NAD, 2.NAD, ...
void Safeguard_Proper_Version(void);

// ---- Annex list of the old multi-annex file (kept for other programs of the suite) -------------

enum { NAD_ALT_NAME_LAENGE = 26, NAD_ALT_PAARE = 28, NAD_ALT_TRIPEL = 12 };

// Load factors of the first format: group 1 as 28 pairs, group 2 as 12 triples.
struct NadAltLastfaktoren {
    double paare[NAD_ALT_PAARE][2];
    double tripel[NAD_ALT_TRIPEL][3];
};

struct NadAltKnoten {
    int32_t code;
    int32_t art;  // 0 built-in, 1 from the old file, 2 project-local definitions
    char name[NAD_ALT_NAME_LAENGE];
    NadEC2Parameter ec2;
    NadEC3Parameter ec3;
    NadEC5Parameter ec5;
    NadAltLastfaktoren lastfaktoren;
    NadAltKnoten* vorgaenger;
    NadAltKnoten* nachfolger;
};

void Init_Old_Lastfaktoren(NadAltLastfaktoren* block);
// "%d" version, 7 pairs, 21 more pairs when the version is above 0, then 12 triples; 1 complete.
int Read_Old_Lastfaktoren(FILE* fp, NadAltLastfaktoren* block);
// The standard node and one node per "#NAD" record of DRAM/NADs-EC2.DEF; the number of nodes.
int Build_Old_NAD_List(void);
// A project section "ACTIV_NAD_EC2" becomes the current node, or an equal older node does.
int Read_ACTIV_NAD_EC2(FILE* project);
const char* Get_Old_Active_NAD_Name(void);
void Free_Old_NAD_List(void);

#endif
