// Detail records of result points: the option words that decide what a detail point's output
// holds, read from the calculation input ("DETAILPOINTS", "CONTROLPOINTS") for nodes and for
// section points on members, and the default records for points without one.
//
// A record names its point by the whole-system index (word 0); the lookups take window-relative
// indexes. Records are kept only for points that exist in the point tables with a detail (or,
// for control points, a detail or export) number, so the point tables must be read first.
#ifndef DZ_APPDUMP_H
#define DZ_APPDUMP_H

#include <cstdint>
#include <cstdio>

enum {
    DETAILPUNKT_WORTE = 26,
    DETAILPUNKT_OPTIONEN = 18,  // option words 1 .. 18
    DETAILPUNKT_ART = 19,       // kind code of the block (control points)
    DETAILPUNKT_NUMMER = 20,    // member or node number from the file (control points)
    DETAILPUNKT_MARKEN = 21,    // 1: second number set, 2: third number set (control points)
    DETAILPUNKT_VIERTE = 22,    // the line's fourth number (control points)
    DETAILPUNKT_POSITION = 23,  // position on the member, float32 bits (control points)
    DETAILPUNKT_TEXT = 25,      // the point's text
    DETAILPUNKT_KOORDINATEN = 20  // coordinates kept per section line
};

// 26 words: 0 whole-system index (-1 in a default record), 1..18 option words, 19..23 control
// point data, 25 the point's text (owned by the record, malloc'd; a pointer kept as a word of its
// own here).
struct Detailpunkt {
    int32_t worte[DETAILPUNKT_TEXT];
    char* text;
};

// Growable record list.
struct DetailpunktListe {
    int32_t anzahl;
    int32_t kapazitaet;
    Detailpunkt* saetze;
};

extern DetailpunktListe SchnittDetailpunkte;
extern DetailpunktListe KnotenDetailpunkte;
// Records of points without one of their own; their text is always null.
extern Detailpunkt SchnittDetailVorgabe;
extern Detailpunkt KnotenDetailVorgabe;

// Empties both lists, installs the given defaults (null keeps the current one) and reads the
// section under keyword (null: "DETAILPOINTS"), searched from the start of the file. 1 when the
// section is missing or was read, 0 on a fault (the records read so far stay).
int Read_Detailpunkte(FILE* fp, const char* keyword, const Detailpunkt* section_default,
                      const Detailpunkt* node_default);
// The general form: node and section parts under keywords of their own (each then starting with
// 0 and the count), node lines with node_numbers floats after the node number, section lines with
// section_coordinates coordinates.
int Read_Detailpunkte_Ex(FILE* fp, const char* section_keyword, int section_coordinates,
                         const Detailpunkt* section_default, const char* node_keyword,
                         int node_numbers, const Detailpunkt* node_default);
// "CONTROLPOINTS" (keyword null) with version 0 or 1 and blocks of kind codes: the lines of the
// section kind become section-point records, those of the node kind node records, others are
// dropped. Empties both lists and installs the defaults as Read_Detailpunkte does.
int Read_Kontrollpunkte(FILE* fp, const char* keyword, int section_kind,
                        const Detailpunkt* section_default, int node_kind,
                        const Detailpunkt* node_default);

// The record of the section point (node) at the window index: the first in list order whose
// word 0 is the index plus the window start, else the default record. Never null.
const Detailpunkt* Get_Schnitt_Detailpunkt(int section);
const Detailpunkt* Get_Knoten_Detailpunkt(int node);

// Frees the texts of all records and sets both counts to 0.
void Free_Detailpunkte(void);
// Free_Detailpunkte, releases both lists and restores the library's default records.
void Reset_Detailpunkte(void);

#endif
