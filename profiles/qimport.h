// Cross-sections imported from the sibling program 7J-TIRL: starting the program with a section
// through the transfer file prefix + "XPRT.TMP", the module-wide list of imported sections (in
// creation order), their conversion file of the component, their values by key and their data
// blocks line by line, and a section described by the calling program handed to 7J-TIRL.
//
// Conversion file: the first four characters of the file prefix, a number when one >= 0 is given,
// the extension (".VNQ" at start); the head line "VANTO-QUER-ConversionFile V.1", then per
// section "\n@SYNC<b>@\n", "<kind> <data length> «<name>»" directly followed by the data and a
// line end. Main thread only.
#ifndef PROFILES_QIMPORT_H
#define PROFILES_QIMPORT_H

#include <cstdint>

enum { IMPORT_NAME = 24, IMPORT_TEXT_MAX = 99 };

// One imported section. Kind 1 thin-walled, 2 thick-walled (other values as read).
struct ImportQuerschnitt {
    int32_t Typ;
    int32_t Datenlaenge;  // characters of Daten including its terminator
    int32_t Benutzung;    // use count
    int32_t Druckmarke;   // nonzero: listed
    char Name[IMPORT_NAME + 4];
    char* Daten;          // owned: the whole transfer file of the section
    ImportQuerschnitt* vorher;
    ImportQuerschnitt* nachher;
};

// A section described by the calling program: name (or null), object number, counts, and the
// callbacks that give node and line i (0-based) with the user data; a callback's 0 stops.
struct ImportBeschreibung {
    const char* name;
    int32_t nummer;
    int32_t knoten;
    int32_t linien;
    int (*knoten_fn)(int index, int32_t* nummer, double* y, double* z, void* user);
    int (*linie_fn)(int index, int32_t* nummer, int32_t* anfang, int32_t* ende, double* dicke,
                    void* user);
    void* user;
};

// Extension of the conversion file and the caller name passed to 7J-TIRL (at most 99 characters
// kept; null changes nothing).
void Set_Import_Dateiendung(const char* text);
void Set_Import_Programmname(const char* text);
// Enables the import for the run and makes the thin-walled routines keep their results.
void Enable_Querschnittsimport(void);
// 0 while the import is not enabled; else whether 7J-TIRL is installed.
int Is_Querschnittsprogramm_Verfuegbar(void);
// 1 when the program and its modeller are executable in the folder "7J-TIRL" of EXEC; cached.
int Check_Querschnittsprogramm_Installiert(void);
// The same for the modeller alone, with its own cache.
int Check_Querschnittsmodeller_Installiert(void);

// A new empty section at the end of the list; null when memory runs out.
ImportQuerschnitt* Create_Import_Querschnitt(void);
// Unlinks the section and frees it with its data.
void Delete_Import_Querschnitt(ImportQuerschnitt* section);
// A new section with the kind, length, name and a copy of the data; null for null.
ImportQuerschnitt* Copy_Import_Querschnitt(const ImportQuerschnitt* section);
// Fills the section from the transfer file (its name cleaned as in the renaming); on any
// failure kind 0, no name, no data.
void Read_Import_Transferdatei(ImportQuerschnitt* section);
// Starts 7J-TIRL (waiting for it) with the section's data when its kind is in the mask; the
// section, or a new one, filled from the transfer file it leaves; the given section (or null)
// when none comes back; null when 7J-TIRL is missing.
ImportQuerschnitt* Run_Querschnittsprogramm(int32_t mask, ImportQuerschnitt* section);
// Removes every section of use count 0.
void Delete_Unbenutzte_Import_Querschnitte(void);
ImportQuerschnitt* Add_Import_Benutzung(ImportQuerschnitt* section, int32_t n);
// 0 when kind, data length, name and data agree, else 1.
int Compare_Import_Querschnitte(const ImportQuerschnitt* a, const ImportQuerschnitt* b);
// An equal other section (taking over the use count; the section itself removed), or the section.
ImportQuerschnitt* Merge_Import_Querschnitt(ImportQuerschnitt* section);
int32_t Get_Import_Typ(const ImportQuerschnitt* section);
const char* Get_Import_Name(const ImportQuerschnitt* section);
int Get_Import_Anzahl(void);
// 1-based position in the list, 0 when not in it; the section at a position, null outside.
int Get_Import_Nummer(const ImportQuerschnitt* section);
ImportQuerschnitt* Get_Import_Querschnitt(int position);
// The number behind the four-character key in the first such line after the line "VALUES"; 1,
// or 0 without data, VALUES line or such a line.
int Get_Import_Wert(const ImportQuerschnitt* section, const char* key, double* value);
// 1 when a line of the data begins with the keyword: the number right after it into number
// (when not null) and the line cursor on the following line. 0 otherwise.
int Find_Import_Abschnitt(const ImportQuerschnitt* section, const char* keyword, int* number);
// The line at the cursor without its line end (valid until the next call), the cursor moved on;
// null at the end.
const char* Get_Import_Naechste_Zeile(void);
// Saves the list into the conversion file of the number (written beside it as name + ".tmp"
// and renamed over it, so a failure leaves the stored sections as they were); an empty list
// only deletes the file. Each name is written as the reader takes it (24 characters, guillemets
// and control characters as blanks), a section without data with the length 0.
void Write_Import_Konvertierungsdatei(int number);
// Replaces the list by the sections of the conversion file; the number read, 0 without a file.
// A damaged block is left out and the reading goes on at the next one.
int Read_Import_Konvertierungsdatei(int number);
// The first 24 characters of the name (guillemets and control characters as blanks), padded
// with blanks, as the name and in the data's name line; 1, or 0 when the data has no name line
// between guillemets.
int Rename_Import_Querschnitt(ImportQuerschnitt* section, const char* name);
// Hands the described section to 7J-TIRL through the transfer file (its name cleaned as above)
// and reads it back into a new section; null for an invalid description, a failed callback or
// write, or a transfer file that does not come back as a section.
ImportQuerschnitt* Export_Import_Querschnitt(const ImportBeschreibung* description);
void Clear_Import_Druckmarken(void);
void Set_Import_Druckmarke(ImportQuerschnitt* section);
// A message box of one line.
void Show_Import_Meldung(const char* text);
void Do_Nothing_Import(void);

#endif
