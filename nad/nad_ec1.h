// Eurocode 1 block of a national annex: up to ten value tables ("WUSL" tables) whose shape comes
// from DATA/NAD/WUSL-Tabs.def and whose values come from a table-value file keyed by the annex
// name (DATA/NAD/WUSL-Tabs.val for the built-in annexes, DRAM/WUSL-NADs.def for user annexes).
#ifndef NAD_EC1_H
#define NAD_EC1_H

#include <cstdint>
#include <cstdio>

enum { NAD_WUSL_TABELLEN = 10, NAD_WUSL_LAYOUT = 8 };

// One table (tracked heap; owned by its block).
struct WuslTabelle {
    char* titel1;
    char* titel2;
    char* wertTitel;  // title line of the values read, or null
    char* art;        // the kind word of the definition
    int32_t spalten;
    int32_t zeilen;
    int32_t hatWerte;
    int32_t layout[NAD_WUSL_LAYOUT];  // numbers 5 and 6 as differences to 1 and 2
    double* werte;                    // zeilen x spalten, row by row
};

struct NadWuslTabellen {
    int32_t version;  // record version; 1 or 2 after the basis step
    int32_t option1;  // second number of "~DATA"; compared with 2 for actions but type 7
    int32_t option2;  // third number of "~DATA"; compared with 2 for actions of type 7
    int32_t liste[NAD_WUSL_TABELLEN];  // the numbers of "~TAB99"
    WuslTabelle* tabellen[NAD_WUSL_TABELLEN];  // table i from "#TAB i+1"; null when undefined
};

// Defines the tables from the definition file; their number, 0 when the file is missing.
int Read_WUSL_Tabs_Def(NadWuslTabellen* block);
void Free_WUSL_Tabellen(NadWuslTabellen* block);
// Applies every record of the value file whose name line begins with the name, in file order;
// 0 when the file cannot be opened.
int Find_WUSL_NAD_Record(const char* path, const char* name, NadWuslTabellen* block);
void Load_NAD_EC1_Standard(NadWuslTabellen* block);
// User annexes (number not 0) from the user file, built-ins from the standard one.
void Load_NAD_EC1(int number, const char* name, NadWuslTabellen* block);
// Basis step: German annex (non-zero) record version 2 and table 9 without values; Eurocode
// values record version 1 and table 8 without values.
void Adjust_NAD_EC1_Tables(NadWuslTabellen* block, int basis);
// 1 when they differ.
int Compare_NAD_EC1(const NadWuslTabellen* a, const NadWuslTabellen* b);
void Copy_NAD_EC1(NadWuslTabellen* dst, const NadWuslTabellen* src);
void Write_WUSL_Values(FILE* fp, const NadWuslTabellen* block);
// Writes a record to DRAM/WUSL-NADs.def (appended with append set, else the file rewritten);
// 0 when it cannot be opened.
int Save_WUSL_NAD(int append, const char* name, const NadWuslTabellen* block);

#endif
