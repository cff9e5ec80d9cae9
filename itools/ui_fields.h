// Input fields of the widget layer: text, number, integer and list fields,
// check boxes, radio options, picture buttons and framed labels, added to the
// current view area (content coordinates, y the text baseline). Each returns
// the width in pixels the caller advances by, 0 without a current area.
//
// Enable flags (the caller's int): 1 editable; -1 shown but locked; any other
// value locked and drawn in the disabled colour.
//
// Registries, per dialog level (1..5; 0 outside any dialog): the doubles shown
// scaled by a factor, the ints edited through a double and the doubles held
// inside limits. Committing or leaving a level writes its factor and integer
// entries back and drops them. Each registry keeps at most 99 entries; a field
// added to a full registry is shown but not registered (with a warning).
#ifndef UI_FIELDS_H
#define UI_FIELDS_H

enum { FIELD_REGISTRY_MAX = 99, FIELD_LEVEL_MAX = 5, TEXT_FIELD_PAD_MAX = 266 };

// Rectangle (content coordinates) and enable value of the field added last.
struct FieldRect {
    int left, top, right, bottom;
    int state;
};
extern FieldRect LastFieldRect;

struct FactorFieldEntry {
    double* value;
    double factor;
};
struct IntFieldEntry {
    int* value;
    double edit;
};
struct LimitFieldEntry {
    double* value;
    double minimum, maximum;
};

// ---- Dialog levels ----------------------------------------------------------------------
// Opens the next level; 0 (and a warning) when 5 levels are open, else 1.
int Push_Field_Level(void);
// Writes back the innermost level's factor and integer entries and drops all
// three kinds of entries of that level; then closes it (nothing at level 0).
void Pop_Field_Level(void);
int Get_Field_Level(void);
// Page accept callbacks of a level, run by Commit_Level_Fields; the dialog
// runner sets it. fct(level) returns the first non-zero page result.
void Set_Level_Accept_Fct(int (*fct)(int level));
// Writes back and drops the innermost level's factor and integer entries,
// then runs the accept callbacks of `level`; their first non-zero result, else 0.
int Commit_Level_Fields(int level);
// Entries registered in all levels together.
int Factor_Field_Count(void);
int Int_Field_Count(void);
int Limit_Field_Count(void);

// ---- Text fields -------------------------------------------------------------------------
// Text field on the caller's buffer at (x + 7, y) in font 0; n is not used.
int Add_Text_Field(int x, int y, char* buffer, int n, const int* enable);
// Pads the buffer (size bytes) in place to n characters, left-justified and
// cut after n, never past size - 1 nor TEXT_FIELD_PAD_MAX; then Add_Text_Field.
int Add_Padded_Text_Field(int x, int y, char* buffer, int size, int n, const int* enable);
// Padded to max(n, length) (within size), n characters shown; width 8 n + 19.
int Add_Text_Field_Width(int x, int y, char* buffer, int size, int length, int n,
                         const int* enable);

// ---- Toggles -------------------------------------------------------------------------------
int Add_Radio_Option(int x, int y, const char* label, int value, int* shared, int* enable);
int Add_Check_Box(int x, int y, const char* label, int* state, const int* enable);

// ---- Number fields --------------------------------------------------------------------------
// Format "%c.df"; a factor other than 1 shows the double multiplied by it
// until the level is committed.
int Add_Number_Field(int x, int y, double* value, double factor, int c, int d,
                     const int* enable);
int Add_Plain_Number_Field(int x, int y, double* value, int c, int d, const int* enable);
int Add_Colored_Number_Field(int x, int y, double* value, int c, int d, int colour,
                             const int* enable);
int Add_Labelled_Number_Field(int x, int y, const char* label, double* value, int c, int d,
                              const char* unit, const int* enable);
int Add_Symbol_Number_Field(int x, int y, const char* symbol, const char* index, double* value,
                            double factor, int c, int d, const char* unit, const int* enable);
// Limits in shown units; a notice (when name is given) for a value outside
// them at d decimals, then the shown value is clamped.
int Add_Limited_Number_Field(int x, int y, double* value, double factor, int c, int d,
                             double minimum, double maximum, const char* name,
                             const int* enable);
// Density in kg/m3, held within 500..2200 after every edit.
int Add_Density_Field(int x, int y, double* value, const int* enable);
int Add_Int_Field(int x, int y, int* value, int c, const int* enable);
int Add_Limited_Int_Field(int x, int y, int* value, int c, int minimum, int maximum,
                          const int* enable);
// Drop-down over count texts lying stride bytes apart; colours null: the
// field's colour. Nothing (0) for count < 1 or stride < 2.
int Add_List_Field(int x, int y, const char* texts, const int* colours, int stride, int count,
                   int* index, const int* enable);

// ---- Labels ------------------------------------------------------------------------------------
int Add_Underlined_Text(int x, int y, const char* text, const int* enable);
int Add_Framed_Text(int x, int y, const char* text, const int* enable);
int Add_Framed_Shadow_Text(int x, int y, const char* text, const int* enable);

// ---- Picture controls (explicit area) ------------------------------------------------------------
// hmode 1: x is the right end, 4: the centre; vmode 2: y is the bottom, 4: the centre.
void Add_Picture_Button(int area, double x, double y, double w, double h, int vmode, int hmode,
                        const char* picture, const char* disabled_picture, int colour,
                        int* object, int value, int enabled);
// Pictures: selected+enabled, clear+enabled, selected+disabled, clear+disabled.
void Add_Radio_Picture(int area, double x, double y, int value, int* shared,
                       const char* const pictures[4], int* enable);
void Add_Check_Picture(int area, double x, double y, int* state, const char* const pictures[4],
                       int* enable);

// ---- Registries ----------------------------------------------------------------------------------
// Change callback of density fields: clamps to the innermost level's limits.
void Clamp_Limited_Field(double* value);
void Set_Int_Field_Value(int* value, int v);
// -99999999 when the int is not registered.
int Get_Int_Field_Value(const int* value);

#endif
