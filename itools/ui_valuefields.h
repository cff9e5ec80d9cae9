// Value-field lists: editable tables in a scrollable view area. A list owns
// fixed-size row records, drawn one below the other by the caller's row
// function, with optional per-row delete and duplicate buttons, an append
// button under the last row, row numbers and column header buttons whose
// menu sorts or fills a column. Presses on the buttons change the rows and
// tell the caller to rebuild the area. Lists are indices 0..54; an index
// outside that range or a free slot makes every operation do nothing.
#ifndef UI_VALUEFIELDS_H
#define UI_VALUEFIELDS_H

enum { VALUE_FIELD_LIST_COUNT = 55, VALUE_FIELD_FORMAT_MAX = 35 };

// fn(request, area, x, y, record): adds the row's items at (x, y); request is 1.
typedef void (*ValueFieldRowFct)(int request, int area, int x, int y, void* record);

struct ValueFieldRow {
    void* record;
    ValueFieldRow* prev;
    ValueFieldRow* next;
};

struct ValueFieldColumn {
    char format[VALUE_FIELD_FORMAT_MAX + 1];
    int x, y;  // header centre (content coordinates)
    int word;  // caller's
    int offset;  // of the column's double in a record
    int sortable;
    int fillable;
    ValueFieldColumn* next;
};

struct ValueFieldButton {
    int on, dx, dy;
};

struct ValueFieldList {
    int in_use;
    int area;
    int row_count;
    int record_size;
    int top, left, right;
    int row_height;
    int append_request;
    int row_limit;  // 0: none
    ValueFieldButton del, dup, append, numbers;
    int delete_request;     // 1-based row whose delete button was pressed, 0 none
    int duplicate_request;  // the same for the duplicate button
    ValueFieldRowFct row_fct;
    ValueFieldColumn* first_column;
    ValueFieldColumn* last_column;
    int column_request;  // 1-based column whose header was pressed, 0 none
    ValueFieldRow* row_template;
    ValueFieldRow* first_row;
    ValueFieldRow* last_row;
    ValueFieldRow* cursor;
};

extern ValueFieldList ValueFieldLists[VALUE_FIELD_LIST_COUNT];
// List and column of the column menu while it is open (-1 / null otherwise).
extern int ValueFieldMenuList;
extern ValueFieldColumn* ValueFieldMenuColumn;

int Create_Value_Field_List(int area, int top, int left, int right, int row_height,
                            int record_size, ValueFieldRowFct fct);
void Move_Value_Field_List(int list, int top, int left);
// which: 1 delete, 2 duplicate, 3 append, 4 row numbers.
void Set_Value_Field_List_Button(int list, int which, int dx, int dy);
void Set_Value_Field_Row_Limit(int list, int limit);
void Set_Value_Field_Row_Template(int list, const void* record);
// flags: bit 1 sortable, bit 2 fillable; format null: "%14.8f".
void Add_Value_Field_Column(int list, int x, int y, int word, int flags, const char* format,
                            int offset);
void Append_Value_Field_Row(int list, const void* record);
void Clear_Value_Field_Rows(int list);
int Count_Value_Field_Rows(int list);
// 1-based position of the row holding that record, 0 when none.
int Find_Value_Field_Row(int list, const void* record);
void* First_Value_Field_Row(int list);
void* Next_Value_Field_Row(int list);
void Draw_Value_Field_List(int list);
// 0 not the list's event, 1 handled, 2 rows changed (rebuild the area).
int Handle_Value_Field_List_Click(int list);
void Free_Value_Field_List(int list);
void Free_Value_Field_Lists_Of_Area(int area);

// Menu actions on the menu's list and column.
void Sort_Value_Field_Column_Ascending(void);
void Sort_Value_Field_Column_Descending(void);
void Fill_Value_Field_Column(void);
// The fill itself: choice 1 every row, 2 the rows ceil(first)..floor(last)
// (from 1); row j of the filled ones gets start + j * increment.
void Fill_Value_Field_Column_Rows(int list, const ValueFieldColumn* column, int choice,
                                  double start, double increment, double first, double last);

#endif
