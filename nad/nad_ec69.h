// Masonry (Eurocode 6) and aluminium (Eurocode 9) blocks of a national annex, the Eurocode use
// counts of the current proofs, the norm variant and the fire pre-standard mark.
#ifndef NAD_EC69_H
#define NAD_EC69_H

#include <cstdint>
#include <cstdio>

// Basis words of every annex block: 0 the Eurocode-recommended values, non-zero the German
// national annex.
struct NadEC6Parameter {
    int32_t Basis;
    double GammaM_ST;   // ultimate limit state, persistent and transient
    double GammaM_A;    // accidental
    double GammaM_E;    // seismic
    double GammaM_GZG;  // serviceability
};

enum { NAD_EC9_FAKTOREN = 8 };
struct NadEC9Parameter {
    int32_t Basis;
    int32_t Version;  // of the text read; current 2
    double GammaM[NAD_EC9_FAKTOREN];
};

void Init_NAD_EC6_Standard(NadEC6Parameter* block);
NadEC6Parameter* Init_NAD_EC6_Deutschland(NadEC6Parameter* block);
void Set_NAD_EC6_Basis(NadEC6Parameter* block, int basis);
void Write_NAD_EC6(FILE* fp, const NadEC6Parameter* block);
void Read_NAD_EC6(FILE* fp, NadEC6Parameter* block);
// 1 when both exist, the bases are equal and every factor lies within 0.0001; else 0.
int Equal_NAD_EC6(const NadEC6Parameter* a, const NadEC6Parameter* b);
void Copy_NAD_EC6(NadEC6Parameter* dst, const NadEC6Parameter* src);

void Init_NAD_EC9_Standard(NadEC9Parameter* block);
NadEC9Parameter* Init_NAD_EC9_Deutschland(NadEC9Parameter* block);
void Set_NAD_EC9_Basis(NadEC9Parameter* block, int basis);
void Write_NAD_EC9(FILE* fp, const NadEC9Parameter* block);
void Read_NAD_EC9(FILE* fp, NadEC9Parameter* block);
int Equal_NAD_EC9(const NadEC9Parameter* a, const NadEC9Parameter* b);
void Copy_NAD_EC9(NadEC9Parameter* dst, const NadEC9Parameter* src);

// Active proofs of the current proof definitions in the proof-type groups of a Eurocode.
int Count_EC2_Nachweise(void);
int Count_EC3_Nachweise(void);
int Count_EC5_Nachweise(void);
int Count_EC6_Nachweise(void);  // always 0
int Count_Nachweise_988_999(void);

// Edition set of the standards (1 unless set otherwise).
int Set_Norm_Variante(int variante);
int Get_Norm_Variante(void);
// Non-null: the literature of the EC 2 fire part names the pre-standard edition.
const void* Set_Vornorm_Brandfall(const void* mark);
const void* Get_Vornorm_Brandfall(void);

#endif
