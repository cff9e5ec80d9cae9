// Grade pickers of the widget layer: lists of concrete and reinforcing-steel
// grades with colours, separators and an entry for a free definition, the
// drop-down field over them and the parameter fields of a free grade.
#ifndef UI_GRADES_H
#define UI_GRADES_H

// Entry flags.
enum {
    GRADE_OLD_CONCRETE = 0x1,
    GRADE_LIGHTWEIGHT = 0x2,
    GRADE_FREE_CONCRETE = 0x4,
    GRADE_OLD_STEEL = 0x10,
    GRADE_FREE_STEEL = 0x20,
    GRADE_SEPARATOR = 0x1000
};

// Option bits of the concrete list.
enum { GRADE_WITH_OLD = 1, GRADE_WITH_LIGHTWEIGHT = 2, GRADE_WITH_FREE = 4, GRADE_WITH_ALPHA = 8 };

enum { GRADE_CONCRETE_TEXT = 9, GRADE_STEEL_TEXT = 13 };

struct GradeList {
    int kind;          // the argument the list was made with (0 = short list)
    int alpha_line;    // 1: the concrete section shows the reduction-factor line
    int count;
    int entry_length;  // bytes per entry text
    char* texts;       // count * entry_length characters
    int* colours;      // colour index per entry
    int* flags;        // GRADE_... per entry
    int* values;       // grade number per entry, -1 for separators
};

// Full flag 0: the short list (old grades with bit 1, else nothing).
GradeList* Create_Concrete_Grade_List(int full, int options);
// Kind 0: the three old steels; 1: with BSt 500 (A)/(B) and "frei"; 2: with B500A/B500B.
GradeList* Create_Steel_Grade_List(int kind);
void Free_Grade_List(GradeList* list);
// Index of the first entry with the value (and a flag of a non-zero mask); 0 when none.
int Find_Grade_Entry(const GradeList* list, int value, int mask);
// value := -1, flags := 0; inside the list a separator gives the nearest
// entry before it that is none.
void Get_Grade_Entry(const GradeList* list, int index, int* value, int* flags);
// Text of entry i (null outside the list).
const char* Grade_Entry_Text(const GradeList* list, int i);

// ---- Fields on the current view area (ui_grade_sheets.cpp) ----------------------------------
struct BetonSorte;
struct BetonstahlSorte;

// The standard grades of the materials library, which registers them at start-up: a concrete
// grade by index (lightweight flag and density), a reinforcing steel by index, and the modulus of
// a concrete strength (kN/m²). Unregistered, a free definition starts from the record as it was
// handed in and an automatic modulus keeps its value.
struct GradeSortenDienste {
    void (*beton)(BetonSorte* grade, int index, int lightweight, double density);
    void (*betonstahl)(BetonstahlSorte* grade, int index);
    double (*e_modul)(double f_ck);
};
extern GradeSortenDienste GradeSorten;

// 0: the parameter fields of a free grade appear inline; set: a link opens
// the free-definition dialog.
void Set_Grade_Define_Link(int flag);
// Moves *index back over separators, then a list field over the entries.
int Add_Grade_List_Field(int x, int y, GradeList* list, int* index, const int* enable);
int Add_Concrete_Grade_Field(int unused1, int x, int y, int unused2, GradeList* list, int* index);
int Add_Steel_Grade_Field(int unused1, int x, int y, int unused2, GradeList* list, int* index);
int Add_Concrete_Grade_Section(int area, int x, int y, BetonSorte* grade, GradeList* list,
                               int* index);
// Height added below the list line.
int Add_Concrete_Grade_Body(int area, int x, int y, BetonSorte* grade, GradeList* list,
                            int* index);
int Add_Steel_Grade_Section(int area, int x, int y, BetonstahlSorte* grade, GradeList* list,
                            int* index);
int Add_Concrete_Parameter_Fields(int area, int x, int y, BetonSorte* grade);  // 183
int Add_Steel_Parameter_Fields(int area, int x, int y, BetonstahlSorte* grade);  // 107
// Free-definition dialogs on the record (reset to C25/30 or BSt 500 (A)
// first through GradeSorten); 1 confirmed, 0 cancelled (the reset grade is kept).
int Edit_Free_Concrete(BetonSorte* grade);
int Edit_Free_Steel(BetonstahlSorte* grade);
void Fill_Concrete_Parameter_Page(int area);
void Fill_Steel_Parameter_Page(int area);

#endif
