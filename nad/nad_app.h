// Application registry of the suite (EXEC/<program>/APP<nnnn>.DEF: which national annex
// parameters a program uses), and the titles and literature references of standard documents.
#ifndef NAD_APP_H
#define NAD_APP_H

#include <cstdint>

enum { NAD_EUROCODES = 10, NAD_ALLE_TEILE = 623 };  // 623: Eurocodes 0, 1, 2, 3, 5, 6 and 9

struct NadAnwendung {
    char* name;                     // upper case
    char* service;                  // "Bauteil" unless the file names one
    char* zeilenMaske[NAD_EUROCODES];  // '0'/'1' per editor row, or null
    int32_t teilMaske;              // bit i: Eurocode i is used
    int32_t nummer;                 // the four digits after "APP"
    int32_t hatZeilenMasken;
};

struct NadAnwendungsRegister {
    int32_t anzahl;
    NadAnwendung* eintraege;  // tracked heap
    int32_t geladen;
    int32_t optimieren;        // 1 when the current application was found
    int32_t auswahl;           // selected entry
    int32_t nummer;            // current application number; -1 before it is determined
    int32_t teilMaske;         // current part mask
    int32_t alleZeilen;        // show all rows (the negation of optimieren)
};
extern NadAnwendungsRegister AnwendungsRegister;

// Reads every registry file once per process and determines the current application.
void Load_Application_Registry(void);
int Get_Application_Number(void);
// Gives the registry back (the next load reads the files again).
void Free_Application_Registry(void);

// Title of document 0 to 29, with the edition in parentheses (mit_ausgabe 1) and in the short
// form (kurz 1); empty for numbers without a title. Static text.
const char* Get_Norm_Dokument_Titel(int nummer, int mit_ausgabe, int kurz);

enum { NORM_LITERATUR_ZEILEN = 10, NORM_LITERATUR_BREITE = 110 };
typedef char NormLiteraturZeile[NORM_LITERATUR_BREITE];
// Literature references of a document in ten static lines; *zeilen points to the first one
// (null for the numbers 6 and 7). Returns the number of lines.
int Get_Norm_Literatur(int nummer, NormLiteraturZeile** zeilen);

#endif
