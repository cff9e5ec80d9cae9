// Proof cross-section preparation, member material and creep-and-shrinkage defaults that the
// reader of old input files calls. They report that they are not built yet.
#ifndef BRIDGE_ALT_NOTBUILT_H
#define BRIDGE_ALT_NOTBUILT_H

struct InpDatensatz;

// Defaults of the member material for the code family, and its versioned read from the data
// file being read.
void Init_BauteilMaterial(InpDatensatz* inp, int norm);
void Read_BauteilMaterial(InpDatensatz* inp, int norm);
// Defaults of the creep and shrinkage blocks after DIN 4227 and after Eurocode 2.
void Init_KuS_Parameter_4227(InpDatensatz* inp);
void Init_KuS_Parameter_EC2(InpDatensatz* inp);
// Corner points, decomposition into parts and part values of the proof cross-section.
void Calc_Nachweis_Eckpunkte(InpDatensatz* inp, void* unused);
void Decompose_NachweisQuerschnitt(InpDatensatz* inp);
void Calc_Nachweis_Part_Values(InpDatensatz* inp, int mode);

#endif
