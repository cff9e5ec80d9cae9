// Bridge cross-section records and sheets, member proof-option sheets, global settings sheet
// and input-file sections: what the module shell calls of them. The sheets and services
// declared here report that they are not built yet and return their failure value.
#ifndef BRIDGE_NOTBUILT_H
#define BRIDGE_NOTBUILT_H

#include <cstdint>
#include <cstdio>

#include "br_dat01.h"
#include "br_quer_edit.h"
#include "br_global.h"
#include "br_optionen.h"
#include "brnach02.h"
#include "br_querschnitt.h"
#include "brqinp.h"

struct Einwirkungsbaum;
struct Nachweisliste;
struct InpDatensatz;

// ---- Member material and proof options ---------------------------------------------------------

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

// ---- Input-file section of the global settings -------------------------------------------------

// "BRIDGE_GLOBAL_BRIDGE_OPTIONS" by keyword into Globaleinstellungen.
void Read_Global_Bridge_Options(FILE* fp);
// Appends "BRIDGE_GLOBAL_BRIDGE_OPTIONS" (version 8); negative when a write failed.
int Write_Global_Bridge_Options(FILE* fp);

#endif
