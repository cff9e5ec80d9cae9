// Proof cross-section preparation and member material that the reader of old input files
// calls. They report that they are not built yet.
#ifndef BRIDGE_ALT_NOTBUILT_H
#define BRIDGE_ALT_NOTBUILT_H

struct InpDatensatz;

// Defaults of the member material for the code family, and its versioned read from the data
// file being read.
void Init_BauteilMaterial(InpDatensatz* inp, int norm);
void Read_BauteilMaterial(InpDatensatz* inp, int norm);
// Corner points, decomposition into parts and part values of the proof cross-section.
void Calc_Nachweis_Eckpunkte(InpDatensatz* inp, void* unused);
void Decompose_NachweisQuerschnitt(InpDatensatz* inp);
void Calc_Nachweis_Part_Values(InpDatensatz* inp, int mode);

#endif
