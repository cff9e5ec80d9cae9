// Print files of the reinforced-concrete engine: ten slots that map object numbers to the small
// listing files "bem%d.zav" holding the governing design section of an object, the open print
// file with its governing values, and the error listing "_%3.3d.ERR" of a design case. All names
// carry the host's file-name prefix.
#ifndef BEMESSUNG_DATEIEN_H
#define BEMESSUNG_DATEIEN_H

#include <cstdint>
#include <cstdio>

enum { BEM_ZAV_SLOTS = 10 };

// Object number owning each slot; -1 free.
extern int32_t Bem_Zav_Objekte[BEM_ZAV_SLOTS];
// The open print file, null when none is open.
extern FILE* Bem_Zav_Datei;
// File position just after the head of the open file; 0 when closed.
extern int32_t Bem_Zav_Textanfang;
// Governing fire-class value and utilisation written so far (0 after every open).
extern double Bem_Zav_Klasse;
extern double Bem_Zav_Ausnutzung;

// Prefixed name of the object's slot file in a static buffer (overwritten by the next call).
// Without a slot, allocate non-zero gives the object the lowest free slot. Null when the object
// has no slot (and none was given), the number is negative or the name does not fit.
const char* Get_Bem_Zav_Name(int object, int allocate);
// Opens the object's slot file ("w", an open print file is closed first) and writes the head with
// the title (may be null); the text start, or 0 when the file cannot be opened or the number is
// negative. With all slots taken by other objects nothing is opened and the object number is
// returned.
int Open_Bem_Zav(int object, const char* title);
// Writes "#END_OF_TEXT" and closes an open print file; 0.
int Close_Bem_Zav(void);
// Starts the text of the open print file anew: the file is cut back to its head, so that the
// block written next is its whole text (a shorter block leaves nothing of a longer one). The
// stream positioned at the text start, or null when no print file is open or it cannot be
// rewritten (the print file is then closed).
FILE* Begin_Bem_Zav_Text(void);
// Closes an open print file, removes the ten slot files and frees every slot; the result of the
// last removal (0 removed, 1 failed).
int Remove_Bem_Zav(void);

// Name "_%3.3d.ERR" of a case's error listing into buf (at least 14 bytes); null for a case
// number outside 0 .. 99999999.
char* Get_Case_Err_Name(char* buf, int size, int case_number);
// The error listing of the case: the given stream when the case number is the remembered one,
// else the given stream is closed and the prefixed file is opened "w+" (null when it cannot be
// opened or the number is refused).
FILE* Open_Case_Err_File(FILE* current, int case_number);
// Forgets the remembered case number (tests, a new run).
void Reset_Case_Err_File(void);

#endif
