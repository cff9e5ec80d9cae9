// Material choice of one component: a concrete grade and the grades of the bending and the
// shear reinforcement, held as grades of DIN 1045 (7.88) for DIN 4227 and as grades of
// DIN 1045-1 / DIN Fachbericht 102 / Eurocode 2; its construction per code family, its
// versioned text form, the notes of a replaced grade, the material partial factors per design
// situation and the listing blocks of grades, materials and partial factors.
//
// Code families here: 0 DIN 4227, 1 DIN Fachbericht 102, any other value Eurocode.
// Concrete codes: 0-4 B15 .. B55, 5-19 C12/15 .. C100/115, 20 free (999 in the text form).
// Steel codes: 0-2 BSt 220/340, BSt 420 S, BSt 500 S, 3-4 BSt 500 (A)/(B) ("B500A"/"B500B"
// under Eurocode), 5 free (999 in the text form).
#ifndef BAUTEIL_MATERIAL_H
#define BAUTEIL_MATERIAL_H

#include <cstdint>
#include <cstdio>

#include "bridge/materials/bridge_grades.h"

enum {
    BAUTEIL_BETON_FREI = 20,
    BAUTEIL_STAHL_FREI = 5,
    BAUTEIL_CODE_FREI_TEXT = 999,
    BEMESSUNGSSITUATIONEN = 5  // persistent/transient, accidental, earthquake, fatigue, fire
};

struct BauteilMaterial {
    int32_t betonCode;
    int32_t biegeStahlCode;
    int32_t schubStahlCode;
    BetonSorteAlt betonAlt;
    BetonstahlSorteAlt biegeStahlAlt;
    BetonstahlSorteAlt schubStahlAlt;
    BetonSorte beton;
    BetonstahlSorte biegeStahl;
    BetonstahlSorte schubStahl;
    int32_t reserve[5];  // cleared by the constructor and the reader
};

// gamma_c and gamma_s of the five design situations.
struct Materialsicherheitsbeiwerte {
    double gamma_c[BEMESSUNGSSITUATIONEN];
    double gamma_s[BEMESSUNGSSITUATIONEN];
};

// The process-wide default factor set.
struct MaterialbeiwerteVorgabe {
    int norm;
    char nadName[100];
    Materialsicherheitsbeiwerte beiwerte;
    int gefuellt;  // 1 once filled
};
extern MaterialbeiwerteVorgabe MaterialbeiwerteStandard;

// Defaults of the family; 0.
int Init_BauteilMaterial(BauteilMaterial* m, int norm);
// Text form on the versioned data file being read / written: 0, or 1 when a token cannot be
// read (what was built so far stays) or a write failed.
int Read_BauteilMaterial(BauteilMaterial* m, int norm);
int Write_BauteilMaterial(const BauteilMaterial* m, int newer_family);
// The three codes and the six grade records.
void Copy_BauteilMaterial(BauteilMaterial* to, const BauteilMaterial* from);
// Init_Betonstahl_BSt500_Grade named "B500A" (0) or "B500B" (1); above 1 unchanged.
void Init_Betonstahl_B500_Grade(BetonstahlSorte* s, int index);
// The older grade index of a code; with a text a note is issued when the grade is replaced.
int Map_Beton_Code_Alt(int code, const char* text);
int Map_Betonstahl_Code_Alt(int code, const char* text);

// Partial factors of the family (the third argument is not used).
void Get_Materialsicherheitsbeiwerte(int norm, int unused, Materialsicherheitsbeiwerte* out);
void Copy_Materialsicherheitsbeiwerte(Materialsicherheitsbeiwerte* to,
                                      const Materialsicherheitsbeiwerte* from);
// Text form (structure version 1.0; situations 0 to 3): 0, 1 on failure.
int Read_Materialsicherheitsbeiwerte(Materialsicherheitsbeiwerte* b);
int Write_Materialsicherheitsbeiwerte(const Materialsicherheitsbeiwerte* b);
// Family 2, "Deutschland", the factors of family 2.
void Init_Materialsicherheitsbeiwerte_Default(void);
// Name and short name of a design situation ("???" for others); the buffer is overwritten by
// the next call.
const char* Get_Bemessungssituation_Name(int situation);
const char* Get_Bemessungssituation_Kurzname(int situation);

// ---- Listing blocks ----------------------------------------------------------------------------
void Print_BetonSorte(FILE* fp, const BetonSorte* b);
// type 0 no prefix, 1 bending, 2 shear reinforcement.
void Print_BetonstahlSorte(FILE* fp, const BetonstahlSorte* s, int type);
void Print_BauteilMaterial(FILE* fp, const BauteilMaterial* m, int newer_family,
                           const char* title);
void Print_Material_Mit_Beiwerten(FILE* fp, const BetonSorte* b, const BetonstahlSorte* s,
                                  double gamma_c, double gamma_s);
void Print_Material_Kurz_Mit_Beiwerten(FILE* fp, const BetonSorte* b, const BetonstahlSorte* s,
                                       double gamma_c, double gamma_s);
// Heading and table of the factors of the situations whose flag is set (all five for null);
// a factor that differs from the family's reference is marked.
void Print_Materialsicherheitsbeiwerte(FILE* fp, int level, const Materialsicherheitsbeiwerte* b,
                                       int norm, int unused, const int* situations);

#endif
