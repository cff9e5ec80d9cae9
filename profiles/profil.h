// Rolled-steel profiles in the host's profile tables: the profile manager's binary table
// "ProfilData.bin" (200-byte records in case-insensitive name order, found records kept for the
// run) and the older fixed-record table "PROFIL" (160-byte records in name order), both in the
// host's data directory DATA. Answers a profile's section values, classifies a name into a
// family number and keeps a table of registered profiles with short codes.
//
// Family numbers: 1 double-T, 2 tee, 3 channel, 4 rectangular hollow, 5 angle, 6 zed, 7 circular
// hollow, 11 flat bar, 12 round bar, 0 none. Main thread only.
#ifndef PROFILES_PROFIL_H
#define PROFILES_PROFIL_H

#include <cstdint>
#include <cstdio>

enum {
    PROFIL_DATEN_WERTE = 35,    // values of Get_Profil_Daten
    STAHLPROFIL_WERTE = 39,     // values of a "ProfilData.bin" record
    STAHLPROFIL_SATZ = 200,     // bytes of a "ProfilData.bin" record
    PROFIL_SATZ = 160,          // bytes of a "PROFIL" record
    PROFIL_KENNWERTE = 27,
    PROFIL_MANAGER = 0x10000,   // result of Get_Profil_Daten for a profile-manager profile
    PROFIL_REGISTRIERT = 0x20000
};

// A profile record of "ProfilData.bin" in memory.
struct StahlprofilEintrag {
    char* name;               // owned; null for an empty name
    char* alternativname;     // owned; null for an empty name
    StahlprofilEintrag* next; // list of loaded profiles
    int32_t familie;          // family letter: D U T L R K Z E F O
    int32_t kopfwert;         // head value (the profile series)
    int32_t merker_7, merker_6, feld_3_5, feld_0_2;  // fields of the flag byte
    float werte[STAHLPROFIL_WERTE];  // [12], [13] x 0.1 on reading; Z: [1] := 2 [1] - [2]
};

// The short answer of Get_Profil_Kennwerte (one instance for the module).
struct ProfilKennwerte {
    int32_t familie;
    char name[16];
    float werte[PROFIL_KENNWERTE];
};

// One row of the registered-profile table.
struct RegistriertesProfil {
    int32_t code;      // PROFIL_REGISTRIERT | number, numbers from 1
    int32_t familie;   // family number
    char name[36];     // trimmed name, at most 35 characters
    float werte[PROFIL_DATEN_WERTE];
};

// Enables the profile manager for the run (one-way) and makes the thin-walled routines keep
// their results.
void Enable_Profilmanager(void);
// 0 while not enabled; else whether the manager is installed (checked once).
int Is_Profilmanager_Verfuegbar(void);
// 1 when the manager's program is executable in the host's program directory EXEC; cached.
int Check_Profilmanager_Installiert(void);

// One 200-byte record at the file's position into record (its names replaced). 1, or 0 for a
// short read. A record whose two name lengths exceed the 39 name bytes or whose values are not
// all finite is read as a record without names.
int Read_Stahlprofil_Eintrag(FILE* file, StahlprofilEintrag* record);
// The record of that name, else of that alternative name (any case), read from "ProfilData.bin"
// into a new record (the search by halves first, then the whole table by both names); null when
// none.
StahlprofilEintrag* Load_Stahlprofil(const char* key);
// A loaded record of that name or alternative name (any case), else Load_Stahlprofil, the new
// record kept in the list; null when none.
StahlprofilEintrag* Find_Profil(const char* key);

// 35 section values and a 4-character code of the blank-trimmed name: PROFIL_MANAGER for a
// profile of the profile manager, the 1-based record number for one of "PROFIL", 0 when none or
// a table cannot be opened (code "ERR" and values 0 when a table said no). One profile cached.
int Get_Profil_Daten(const char* name, float* values, char* code);
// Search of "PROFIL" (open file of count records) for the key, which is cut at its first blank
// in the caller's buffer: the 1-based record number with its values and code, or 0 (values 0,
// code "ERR"; also for a record whose values are not all finite).
int Find_Profil_In_Tabelle(char* key, FILE* file, int count, float* values, char* code);
// 1 when Find_Profil_In_Tabelle gives no record.
int Is_Profil_Nicht_In_Tabelle(char* key, FILE* file, int count, float* values, char* code);

// Family number of the name: from the record letter of the profile manager's profile, else from
// the first letter of the name as given; 0 for null.
int Get_Profil_Typ(const char* name);

// Registers the profile of the name; its code, or 0 when it is unknown or the table cannot grow.
int32_t Register_Profil(const char* name);
// The registered profile of the trimmed name, or of the code: min(count, 35) values (the rest up
// to count 0), the family number and (by code) the name; its code, or 0.
int32_t Get_Registriertes_Profil(const char* name, float* values, int count, int32_t* family);
int32_t Get_Registriertes_Profil_Nr(int32_t code, char* name, int name_size, float* values,
                                    int count, int32_t* family);

// Family letter, name and 27 values of the profile; null when unknown or a value of "PROFIL" is
// not finite. The answer is the module's one record, valid until the next call.
ProfilKennwerte* Get_Profil_Kennwerte(const char* name);
// The same from the profile manager's table into record; 1/0.
int Get_Profil_Kennwerte_Neu(const char* name, ProfilKennwerte* record);

// Forms for callers that pass a text with its length (at most 35 characters are taken); each
// delivers its result through its first argument.
void Get_Profil_Daten_Festtext(int* result, float* values, const char* text, int length);
void Register_Profil_Festtext(int32_t* code, const char* text, int length);
void Get_Registriertes_Profil_Festtext(int32_t* code, float* values, int count, int32_t* family,
                                       const char* text, int length);
// The name comes back padded with blanks to length (no terminator).
void Get_Registriertes_Profil_Nr_Festtext(int32_t* result, int32_t code, float* values, int count,
                                          int32_t* family, char* text, int length);

// Hands Is_Querschnittsprogramm_Verfuegbar, Get_Profil_Typ, Get_Profil_Daten and
// Hand_Profil_Wandmodell to the profile section values (ProfilBibliothek).
void Register_Profil_Querschnittswerte(void);

#endif
