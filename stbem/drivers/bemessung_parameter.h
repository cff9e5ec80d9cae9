// Design case of the reinforced-concrete engine and the tables that read it: the proof-code map
// with its code families, the parameter layouts of the families (a parameter number of the current
// numbering to a position of the stored block), the conversion of an old-numbering parameter block
// and the conversions of concrete and steel class numbers between the class generations.
#ifndef BEMESSUNG_PARAMETER_H
#define BEMESSUNG_PARAMETER_H

#include <cstdint>

// One design case as the proof framework hands it to the run callback.
struct Bemessungsfall {
    uint32_t Nachweiscode;
    const double* Faktoren;  // 10: load and global factor, then γc/γs of four situations
    const int32_t* Optionen; // 7 option words of the proof
};

// Layouts of the parameter block by code family.
enum {
    LAYOUT_ALT = 0,   // old codes
    LAYOUT_30 = 1,    // 30-family, 71, 72
    LAYOUT_60 = 2,    // 60-family
    LAYOUT_40 = 4,    // 40-family, 81, 82
    LAYOUT_90 = 21    // 90-family
};

// Maps the proof code to its mapped code (an unknown code becomes 0, in *code as well). Result 1
// for a code of a family (31 .. 99), else 0; f60, f40, f90 mark the family, the third flag is
// never set. Null flags are skipped.
int Map_Nachweis_Code(uint32_t* code, int32_t* f60, int32_t* f40, int32_t* f3, int32_t* f90);
// The mapped code alone.
int Get_Nachweis_Code_Basis(uint32_t code);
// Layout and class generation of the flags of Map_Nachweis_Code (its result first).
int Get_Parameter_Layout(int mapped_result, int f60, int f40, int f90);
int Get_Klassen_Generation(int mapped_result, int f60, int f40, int f90);

// Parameter n of the current numbering from the stored floats of the layout; 0 where the layout
// has none.
float Get_Param_By_Layout(const float* params, int layout, int n);
int Get_Int_Param_By_Layout(const int32_t* words, int layout, int n);
float Get_Zusatz_Param_By_Layout(const float* params, int layout, int n);

// Rewrites the 186 old-numbering parameters that start at record[offset] into the current
// numbering (positions offset .. offset + 202, and offset - 15 .. offset - 1 for the ring
// values). 0, or 1 without change when the offset is below 15 or the record (size floats) does
// not hold position offset + 202.
int Convert_Parameterblock(float* record, int size, int offset, int shape);

// Concrete class a of generation g to the current catalogue (-1 where the generation has none);
// *lightweight 1 for a lightweight class (may be null).
int Convert_Material_Class(int a, int g, int32_t* lightweight);
int Convert_Stahl_Class(int a, int g);
int Convert_Material_Class_Back(int a, int g, int lightweight);
int Convert_Stahl_Class_Back(int a, int g);
// 1 when the host's application number is 32, 50, 56 or 58 (the extended steel catalogue).
int Is_Erweiterte_Stahl_Anwendung(void);

#endif
