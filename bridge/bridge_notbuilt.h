// Bridge cross-section records and sheets, member proof-option sheets, global settings sheet
// and input-file sections: what the module shell calls of them. The sheets and services
// declared here report that they are not built yet and return their failure value.
#ifndef BRIDGE_NOTBUILT_H
#define BRIDGE_NOTBUILT_H

#include <cstdint>
#include <cstdio>

#include "br_global.h"
#include "br_optionen.h"
#include "br_querschnitt.h"
#include "brqinp.h"

struct Einwirkungsbaum;
struct Nachweisliste;
struct InpDatensatz;

// ---- Cross-section records -------------------------------------------------------------------

enum { BRUECKEN_QUERSCHNITTS_FORMEN = 5 };
// One record per shape index (0 rectangle, 1 T-beam, 2 I-section, 3 box girder, 4 ring).
extern BrueckenQuerschnitt BrueckenQuerschnitte[BRUECKEN_QUERSCHNITTS_FORMEN];

// Makes sure there is a section of each of the five shapes.
void Create_Default_BrueckenQuerschnitte(void);
// The cross-section sheets; non-zero when the member's section changed.
int Edit_BrueckenQuerschnitte(int shape1, int shape2, int shape3, int norm, int kus_value);
// Host record files of the proof run, named through Build_Br_Dateiname; 0 on success.
int Write_Global_Settings_File(void);
int Write_Querschnitt_File(void);

// ---- Member material and proof options ---------------------------------------------------------

// Record n of "Brd1.ein" from the member record.
int Write_Material_File(int mode, MaterialNachweisOptionen* options);
// The member proof-option sheets; they change the record in place.
void Edit_Stab_Nachweisoptionen_4227(MaterialNachweisOptionen* options);
void Edit_Stab_Nachweisoptionen_FB(MaterialNachweisOptionen* options);

// ---- Global bridge settings --------------------------------------------------------------------

// The sheet "GLOBALE EINSTELLUNGEN"; it may change the code family.
int Edit_Global_Settings(int* norm, Einwirkungsbaum** current_tree, Einwirkungsbaum** tree_4227,
                         Einwirkungsbaum** tree_fb, Einwirkungsbaum** tree_ec,
                         Nachweisliste** current_list, Nachweisliste** list_4227,
                         Nachweisliste** list_fb, Nachweisliste** list_ec);
// Installs the family's factor set and drops stale entries of the creep load-case lists.
void Update_KriechLastfallListen(int norm);

// ---- Input-file sections of the cross-sections, the member options and the global settings ----

// "BRIDGE_QUERSCHNITTS_LIB" by keyword into BrueckenQuerschnitte: 0, non-zero on failure.
int Read_BrueckenQuerschnitt_Lib(FILE* fp);
// Writes "BRIDGE_QUERSCHNITTS_LIB" (version 5) with every section: 0, 1 when a write failed.
int Write_BrueckenQuerschnitt_Lib(FILE* fp);
// "BRIDGE_GLOBAL_BRIDGE_OPTIONS" by keyword into Globaleinstellungen.
void Read_Global_Bridge_Options(FILE* fp);
// Appends "BRIDGE_GLOBAL_BRIDGE_OPTIONS" (version 8); negative when a write failed.
int Write_Global_Bridge_Options(FILE* fp);

// ---- Partial factors ---------------------------------------------------------------------------

// Partial factor of steel: kind 1 basic combination, 4 fatigue.
double Get_Gamma_s(int kind, BrueckenGlobaleinstellungen settings);

#endif
