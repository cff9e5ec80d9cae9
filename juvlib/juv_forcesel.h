// Exchange with the host's internal-force selection tool Trovex: the tool
// shows the internal forces of a component's exchange file (".EX2"), the user
// picks sets, and the tool's result file "Trovex.res" in TEMP is read into a
// table of result rows. Single selection, or several named sets at once
// ("MULTICUT"). Rows and sets are read with the accessors below; an index
// outside the table, or a table that was not read completely, gives the null
// result.
#ifndef JUV_FORCESEL_H
#define JUV_FORCESEL_H

#include <cstdio>

#include "juvlib/juv_tools.h"

struct JUVExportObject;

enum {
    TROVEX_MAX_SETS = 10,         // set names of a multiple selection
    TROVEX_MAX_ROWS = 1000000,    // rows of a result file
    TROVEX_MAX_VALUES = 1024,     // values per row
    TROVEX_MAX_CELLS = 8388608    // rows x values
};

// One result row.
struct TrovexErgebnisZeile {
    int number;
    float value;
    float* values;  // K values
    char* text1;    // null when empty
    char* text2;
    char* info[5];  // single selection only
};

// 1 when Trovex.exe exists in the EXEC directory and is executable.
int Check_Trovex_Installed(void);
// Single selection for a component (null: the remembered one after asking, or
// a new selection). a, b, c, d are passed to the tool. The number of rows N,
// or 0.
int Import_BeamCutResults(const BauteilAuswahl* component, int a, int b, int c, int d);
int Import_BeamCutResults_Ask(int a, int b, int c, int d);
// Multiple selection of n (at most TROVEX_MAX_SETS) named sets; more names
// print a message and import nothing. The number of rows N, or 0.
int Import_BeamCutMultiResults0(const BauteilAuswahl* component, int a, int b, int c, int d,
                                int n, const char* const names[]);
int Import_BeamCutMultiResults_Ask(int a, int b, int c, int d, int n, const char* const names[]);

// Values per row K of the table (0 when not complete): the size that
// Get_Trovex_Row_Values fills.
int Get_Trovex_Value_Count(void);
// Copies the K values of a row; 1, or 0.
int Get_Trovex_Row_Values(int row, float* values);
int Get_Trovex_Row_Id(int row);
float Get_Trovex_Row_Value(int row);
const char* Get_Trovex_Row_Text1(int row);
const char* Get_Trovex_Row_Text2(int row);
const char* Get_Trovex_Row_Info1(int row);
const char* Get_Trovex_Row_Info2(int row);
const char* Get_Trovex_Row_Info3(int row);
const char* Get_Trovex_Row_Info4(int row);
const char* Get_Trovex_Row_Info5(int row);
// The export object and the number of rows of set `index` of a multiple selection.
JUVExportObject* Get_Trovex_Set_Object(int index);
int Get_Trovex_Set_Row_Count(int index);

// Frees the rows and the table.
void Free_Trovex_Table(void);
// Frees the table and the set objects; N, K and the number of sets become 0.
void Free_Trovex_Results(void);

// Tests: forgets the remembered component.
void Forget_Trovex_Component_For_Test(void);
// Tests: reads a result file as the imports do (sets < 0: single selection,
// else a multiple selection of that many sets) after freeing the table; N or 0.
int Read_Trovex_File_For_Test(FILE* f, int sets);

#endif
