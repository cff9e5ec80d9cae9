// The component's input file "_%02d.INP" and the internal-force and tendon-layer sheets.
#ifndef INPUT01_H
#define INPUT01_H

#include <cstdint>
#include <cstdio>

#include "bridge/proof_section/inpdaten.h"

// Coordinate system of the internal forces on the loads sheet: 1 or 2.
extern int SchnittgroessenKoordinatensystem;

// ---- Input file ----------------------------------------------------------------------------

// Reads the open input file from its start: 0, or 101 after a read error
// (already shown as "Lesefehler !!!").
int Read_Inp_Datei(FILE* fp, InpDatensatz* inp);
// Writes the input file: 0; 1 when nothing could be written (the caller shows
// the box); 102 after a later write error (already shown as "Schreibfehler !!!") or when a
// value is no finite number (shown, nothing written).
// After a read with errors (a word outside its kind, a section missing or damaged, a record that
// failed its check) nothing is written (102, the refusal shown): the old file stays as it is.
int Write_Inp_Datei(FILE* fp, InpDatensatz* inp);
// Values that would read back as if they were numbers: the internal forces of every family's
// load cases and the tendon layers that are no finite numbers, and (with `datei`, an input file)
// every word of its sections from the section library on that reads as a number that is not
// finite. Each is named in a box under `kopf` (with `fuss`, may be null, below); returns how
// many there are. Read_Inp_Datei shows them (with its file) and counts them as a read error;
// Write_Inp_Datei shows them and writes nothing (102).
int Show_Nicht_Endliche_Eingabe(const InpDatensatz* inp, const char* kopf, const char* fuss,
                                FILE* datei = nullptr);
// The input file just written at `path`: when a word of its sections reads as a number that is
// not finite, the file is removed and the refusal shown; how many there are.
int Check_Geschriebene_Inp_Datei(const char* path);
// Load-case numbers that stand twice in a family's action tree, named in a box (Read_Inp_Datei
// shows it after reading); how many there are.
int Show_Doppelte_Lastfallnummern(void);
// The comparisons of load cases the check has made, counted for the test that holds it to
// n log n.
extern int64_t DoppelteLastfallnummernVergleiche;
// 1 when the last Read_Inp_Datei met an error; the driver sets it for the legacy reader (and
// clears the conversions below).
int Inp_Datei_Lesefehler(void);
void Set_Inp_Datei_Lesefehler(int error);
// 1 when the open file holds a keyword line of a section that follows the proof lists
// ("OPTIONEN 2"): it is laid out as the current reader reads it, whatever its version line says.
// The stream keeps its place.
int Inp_Datei_Hat_Abschnitte(FILE* fp);
// The conversions the last read made of an older version (the file's, a section's): one line
// each, for the box at the open (Show_Inp_Datei_Umsetzungen, shown by Read_Inp_Datei after a
// read without error) and the listing's check of the input.
void Note_Inp_Datei_Umsetzung(const char* text);
int Inp_Datei_Umsetzungen(void);
const char* Inp_Datei_Umsetzung(int i);
int Show_Inp_Datei_Umsetzungen(void);

// Rows the editor's lists ask for (kind 1: a row per load case, 5 more for a load case in a
// bridge folder of kind 4, 5, 25 or 26; kind 2: the imperfections); 0 for other kinds.
int Count_Lastfall_Zeilen(int kind);

// ---- Sheets --------------------------------------------------------------------------------

// The internal-force sheet.
int Edit_Schnittgroessen(void);
// The tendon-layer sheet of the member's section: 1 after OK, 0 when cancelled.
int Edit_Spannstahllagen(BrueckenQuerschnitt* section);
// Hands the tendon-layer sheet to the cross-section sheets (SpanngliedEingabe of
// record/modul_dienste.h); Register_Schicht_Dienste calls it.
void Register_Spannglied_Eingabe(void);

#endif
