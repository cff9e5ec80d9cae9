// Action library "Einwirk.def" in the directory named by DRAM: its index and the sheet
// "Import / Export" that saves the current structure as an entry, loads, renames and deletes
// entries. An entry is a header line "#<number> <version> «<name>»" and an "EINWIRK-2003" body
// in library mode. Files are read in binary mode, CR counting as a blank, so offsets hold for
// files of either line end. Every change is written to "Einwirk.de#", flushed, checked and then
// renamed over the library; on an error the old library stays and a box says so.
#ifndef EINWIRK_BIBL_H
#define EINWIRK_BIBL_H

#include <string>
#include <vector>

struct EinwirkDefEintrag {
    int nummer;
    int version;  // 1 when the header gives none
    long offset;  // file position just after the "#"
    char name[32];
};
struct EinwirkDefIndexSatz {
    int anzahl;
    std::vector<EinwirkDefEintrag> eintraege;
};
extern EinwirkDefIndexSatz EinwirkDefIndex;

// The library's path, empty when DRAM is not set.
std::string Einwirk_Def_Pfad(void);
// Rebuilds the index; the number of entries. An entry whose number is no int (or INT_MAX, which
// leaves no number for the next) is left out with a message.
int Read_Einwirk_Def_Index(void);
// Appends the current structure as an entry named name (number: the highest + 1, 0 for the
// first); 1 on success.
int Save_Einwirk_Def_Eintrag(const char* name);
// Replaces the lists by the entry at index position k; 1 on success.
int Load_Einwirk_Def_Eintrag(int k);
int Rename_Einwirk_Def_Eintrag(int k, const char* name);
int Delete_Einwirk_Def_Eintrag(int k);
// The sheet.
void Edit_Einwirk_Bibliothek(void);

#endif
