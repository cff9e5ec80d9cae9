// Paged record storage: an array of fixed-length integer records kept in up to ten temporary
// files "CMS<n>.TMP" (n = 0 .. 9, named behind the file-name prefix) with one page in memory.
// Record i lies in file i / records per file, on page (i mod records per file) / records per
// page, at the page number times the page size in bytes. Arguments are passed by reference, as
// numeric code passes them. Every failure is an error stop (number 1001) that ends the process.
#ifndef SEITENSPEICHER_H
#define SEITENSPEICHER_H

#include <cstdint>
#include <cstdio>

enum {
    SEITENSPEICHER_DATEIEN = 10,
    SEITENSPEICHER_FEHLER = 1001,
    SEITENSPEICHER_DATEI_MAX = 2000000000  // bytes a storage file stays below
};

// What the calling program shares with the storage: the record length Open_Paged_Storage
// takes and the stream the error stop writes its line to (none: no line).
struct SeitenspeicherParameter {
    int32_t satzlaenge;
    FILE* meldungen;
};
extern SeitenspeicherParameter SeitenspeicherParameterblock;

struct SeitenspeicherDatei {
    FILE* datei;
    int64_t laenge;  // bytes written so far
};

struct Seitenspeicher {
    int32_t satzlaenge;       // integers per record; 0 when none
    int32_t saetze;           // records 0 .. saetze - 1 may be addressed
    int32_t saetzeProSeite;   // at least 1
    int32_t saetzeProDatei;   // records per page times pages per file, at least 1
    unsigned char* seite;     // page buffer (tracked heap)
    int64_t seitenKapazitaet; // bytes of the buffer
    int64_t seitenBytes;      // bytes of one page
    int32_t seitenAnfang;     // index of the first record in the buffer
    int32_t gueltig;          // records of the page that hold data
    int32_t geaendert;        // 1 when the page was written to since it was loaded
    int32_t aktuelleDatei;    // -1 none
    SeitenspeicherDatei aktuell;
    SeitenspeicherDatei dateien[SEITENSPEICHER_DATEIEN];
    int32_t geoeffnet;        // files opened, 0 .. 10
    int32_t neueDatei;        // -1 after Check_Storage_Status ("NEW") and Open_Paged_Storage
};
extern Seitenspeicher Seitenspeicherzustand;

// count records of length integers in pages that fit into budget words of 8 bytes; closes the
// storage files and empties the page.
void Init_Paged_Storage(const int32_t* count, const int32_t* length, const int32_t* budget);
// As Init_Paged_Storage with the record length of SeitenspeicherParameterblock.
void Open_Paged_Storage(const int32_t* unused, const int32_t* count, const int32_t* budget);
// The new-file flag becomes -1 when the status text begins with "NEW".
void Check_Storage_Status(const int32_t* unused, const char* status);
// Copies one record out of or into the storage; length must be the record length.
void Read_Paged_Record(int32_t* destination, const int32_t* index, const int32_t* length);
void Write_Paged_Record(const int32_t* source, const int32_t* index, const int32_t* length);
// 1 when the record's page is in the buffer; 0 when the record lies beyond ten files or a file
// cannot be opened.
int Select_Paged_Record(int32_t index);
// Loads the page of the record from the current file.
void Load_Storage_Page(int32_t index);
void Finish_Paged_Storage(void);
// Writes "#NO 1001" to the shared message stream and stops the run with status 1001.
[[noreturn]] void Stop_Paged_Storage(void);

#endif
