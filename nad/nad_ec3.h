// Eurocode 3 block of a national annex: partial factors of EN 1993-1-1 and the joints, plated
// elements, fatigue and crane-runway parts (EN 1993-1-8, 1-5, 1-9, 6).
#ifndef NAD_EC3_H
#define NAD_EC3_H

#include <cstdint>
#include <cstdio>

struct NadEC3_1Parameter {
    int32_t Version;     // of the text read; current 2
    double GammaM[3];    // gamma_M0..M2, persistent and transient
    double GammaM_A[3];  // gamma_M0..M2, accidental
    int32_t ChiLT_f;     // 1: modification factor f on chi_LT
};

struct NadEC3_8Parameter {
    int32_t Version;  // of the text read; current 4
    double GammaM3;
    double GammaM4;
    double GammaM5;
    double GammaM6ser;
    double GammaM7;
    double GammaM3ser;
    int32_t Schubverzerrung_Anmerkung;  // note 2 or 3 of the shear lag rule
    double Eta;
    double GammaMf[4];  // damage tolerant / safe life, low then high consequence
    double GammaMser;
};

struct NadEC3Parameter {
    int32_t Basis;
    NadEC3_1Parameter EC3_1;
    NadEC3_8Parameter EC3_8;
};

void Init_NAD_EC3_Standard(NadEC3Parameter* block);
void Init_NAD_EC3_Deutschland(NadEC3Parameter* block);
void Write_NAD_EC3(FILE* fp, const NadEC3Parameter* block);
// Abschnittsmodus non-zero: the "#EC3" section of an annex file; zero: inside an old "#NAD"
// record. 0 after a complete read.
int Read_NAD_EC3(FILE* fp, NadEC3Parameter* block, int Abschnittsmodus);
void Set_NAD_EC3_Basis(NadEC3Parameter* block, int basis);
// 1 different, 0 equal.
int Compare_NAD_EC3(const NadEC3Parameter* a, const NadEC3Parameter* b);
void Copy_NAD_EC3(NadEC3Parameter* dst, const NadEC3Parameter* src);
int Check_NAD_EC3(void);

void Init_NAD_EC3_1_Standard(NadEC3_1Parameter* block);
void Init_NAD_EC3_1_Deutschland(NadEC3_1Parameter* block);
void Write_NAD_EC3_1(FILE* fp, const NadEC3_1Parameter* block);
int Read_NAD_EC3_1(FILE* fp, NadEC3_1Parameter* block);  // 0 success, 1 failure
int Compare_NAD_EC3_1(const NadEC3_1Parameter* a, const NadEC3_1Parameter* b);
void Copy_NAD_EC3_1(NadEC3_1Parameter* dst, const NadEC3_1Parameter* src);
int Check_NAD_EC3_1(void);

void Init_NAD_EC3_8_Standard(NadEC3_8Parameter* block);
void Init_NAD_EC3_8_Deutschland(NadEC3_8Parameter* block);
void Write_NAD_EC3_8(FILE* fp, const NadEC3_8Parameter* block);
int Read_NAD_EC3_8(FILE* fp, NadEC3_8Parameter* block);  // 0 success, 1 failure
int Compare_NAD_EC3_8(const NadEC3_8Parameter* a, const NadEC3_8Parameter* b);
void Copy_NAD_EC3_8(NadEC3_8Parameter* dst, const NadEC3_8Parameter* src);
int Check_NAD_EC3_8(void);

#endif
