// Point-wise proof evaluation: every point of the window is superposed once for all objects of
// a proof, evaluated by the element run hook, written to "temp.xtr" and kept in memory with the
// window's other point records; the objects' results are then built from the kept records.
#ifndef DZ_PUNKTE_H
#define DZ_PUNKTE_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/extraction/dz_calcinput.h"

// Creates *result unless given; 1 on success. A result created by then is handed back also on
// failure (the caller finishes it).
int Fill_Nachweis_Node_Data(Nachweis* proof, NachweisErgebnis** result, int index);

// One state of a point: an extreme state (j, plane) of an extremization or group, or the state
// of a collective.
struct PunktDatenSlot {
    int32_t spalte;           // leading value j; -1 for a collective slot
    int32_t ebene;            // 0 minimum, 1 maximum; -1 for a collective slot
    int32_t kollektivId;      // collective slots, set by the superposition; else -1
    int32_t kollektivNummer;
    int32_t* status;          // [0] has-values, [1] proof flags (ORed flag words)
    double* zustand;          // n values
    double* nachweiswerte;    // d values
    void* objekt;             // Extremierung* or Lastkollektiv*
    ExtrInfoCell* herkunft;   // null without provenance
};

// The states of one point for all objects of a proof. Slots: per extremization 2 x n extreme
// slots ((j, min), (j, max) for j = 0 .. n-1), per collective one, per group 2 x n extreme
// slots and one per collective of the group. Value block: per object its minimum states, its
// maximum states, its collective states, its extreme proof values (interleaved by j and plane)
// and its collective proof values; then two int32 status words per slot.
struct PunktDaten {
    int32_t punkt;             // window index of the point held
    int32_t slotAnzahl;        // g
    PunktDatenSlot* slots;
    double* werteBlock;        // (n + d) x g doubles, then g status pairs
    int32_t werteKapazitaet;   // bytes; only grows
    int32_t slotKapazitaet;    // slots; only grows
    int32_t werteAnzahl;       // (n + d) x g
    int32_t statusAnzahl;      // 2 x g
    ExtrInfoGrid* gitter;      // grids built in place, only while provenance is recorded
    int32_t gitterAnzahl;
};

// Sizes the record for the proof (values per state of its sources, proof values of its
// evaluation set), zeroes it and fills every slot. 0 when memory runs out (the record's blocks
// are then released) or the proof has no run record.
int Prepare_Punktdaten(Nachweis* proof, PunktDaten* record);
// As Prepare_Punktdaten; 0 for a null argument.
int Create_Punktdaten(Nachweis* proof, PunktDaten* record);
// Clears pointers, capacities and the grid count (what the record held is not released).
void Init_Punktdaten(PunktDaten* record);
// Zeroes values and status words and empties every grid.
void Clear_Punktdaten(PunktDaten* record);
// Releases slots, value block and grids; the pointers are cleared.
void Free_Punktdaten(PunktDaten* record);
// One point record: int32 point index, the value block, the status words, then with grids each
// grid's swap form. 1, or 0 on a short write or read (a record read short must not be used).
int Write_Punktdaten(FILE* fp, const PunktDaten* record);
int Read_Punktdaten(FILE* fp, PunktDaten* record);

#endif
