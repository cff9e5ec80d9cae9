// Store of computed temperature fields: up to 100 fire design records with the inputs that
// determine a field and the field itself, found again for a later design case with the same
// section, fire and material data, and written to and read from a text stream ("#TEMP_%d"
// entries) so that fields survive between runs. Module-wide state, main thread only.
#ifndef TEMPERATURPROFILE_H
#define TEMPERATURPROFILE_H

#include <cstdio>

#include "stbnch/proofs/brand_record.h"

enum { TEMPERATURPROFILE_MAX = 100 };

// 1 when a stored field matching the record was copied into it, else 0 (also for lack of memory).
int Find_Temperaturprofil(BrandRecord* record);
// 1 when the record's field was stored, 0 when it has no points. The 101st field empties the
// store first (it then holds the new field only).
int Store_Temperaturprofil(const BrandRecord* record);
// 0 when a match was loaded; 1 otherwise, after storing the record's field when it has points.
int Find_Or_Store_Temperaturprofil(BrandRecord* record);
// Status shared by all stored fields, -1 when none is stored or they differ.
int Get_Temperaturprofil_Status(void);
// Number of stored fields.
int Get_Temperaturprofil_Anzahl(void);
// Frees every slot and empties the store.
void Clear_Temperaturprofile(void);
// When fields are stored: asks the engineer and empties the store on yes.
void Ask_Clear_Temperaturprofile(void);

// The whole store. Write: 1 for a null stream, 0 when the count line fails or the store is
// empty, else the result of the last entry. Read: 1 for a null stream, 0 for a missing or
// impossible count, else the result of the last entry read (1 for an empty store); entries
// without a match are stored.
int Write_Temperaturprofile(FILE* stream);
int Read_Temperaturprofile(FILE* stream);
// One entry: the inputs of the match and the field. 1 when written or read in full.
int Write_Temperaturprofil(FILE* stream, const BrandRecord* record);
int Read_Temperaturprofil(FILE* stream, BrandRecord* record);
// The field part of an entry. Reading refuses (0) a point count above the largest grid and
// neighbour indices outside -1 … pointCount - 1.
int Write_Temperaturfeld(FILE* stream, const Temperaturfeld* field);
int Read_Temperaturfeld(FILE* stream, Temperaturfeld* field);
// Copies the field values and points; the destination's array grows when it is smaller.
// 1, or 0 for a null pointer or lack of memory.
int Copy_Temperaturfeld(Temperaturfeld* destination, const Temperaturfeld* source);

// Hands the look-up and the storing of this store to the fire design of a section.
void Register_Temperaturprofilspeicher(void);

#endif
