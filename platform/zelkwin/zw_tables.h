// Tables of property sheets: number and text columns of a fixed number of rows;
// string lists of property sheets: coloured entries.
//
// The headless library keeps the cells and entries and draws them: lists as a
// field with the chosen entry that opens to its rows, tables as fields of
// 15-pixel rows below each column's position, the values of the rows in use in
// the column's format. Tables are not edited by presses (a "cell" script event
// fills a cell); a list entry can be picked by two presses (open, pick).
// Table and column handles are numbered apart from the sheet items (from
// 100001) and stay valid for the rest of the process. Rows count from 0.
#ifndef ZW_TABLES_H
#define ZW_TABLES_H

// A table of at most max_rows rows (visible_rows of them shown) on the current
// sheet; 0 when max_rows < 1.
int Add_Tabel_to_PS(int visible_rows, int max_rows);
// A number column at (x, y) of `width` characters showing its cells with fmt,
// and a text column of `width` characters; 0 for an unknown table.
int Add_Doub_Column_to_Tabel(int table, int x, int y, int width, const char* fmt);
int Add_Text_Column_to_Tabel(int table, int x, int y, int width);
// Puts a value or a copy of a text (null: empty) into a cell of a column of
// the matching kind. 1 on success, 0 for an unknown column, a column of the
// other kind or a row outside 0 .. max_rows - 1 (nothing is stored then).
int Fill_Doub_Column_of_Tabel(int column, int row, double value);
int Fill_Text_Column_of_Tabel(int column, int row, const char* text);
// The cell's value or text; 0.0 or "" for a cell never filled and for the
// cases Fill refuses. The text stays valid until the cell is filled again.
double Get_Doub_Column_of_Tabel(int column, int row);
const char* Get_Text_Column_of_Tabel(int column, int row);
// Number of rows in use: the highest filled row + 1 (0 for an unknown table).
int Inquire_Tabel_Length(int table);
// A column of row numbers (1 in row 0, ...), read with Get_Doub_Column_of_Tabel;
// it cannot be filled and does not count for the rows in use.
int Add_Count_Column_to_Tabel(int table, int x, int y, int width);
// Empties every cell of the table; no row is in use afterwards.
void Destroy_Tabel_Contents(int table);
// Checks the table after its cells were changed: the rows in use end with the
// last row holding a number other than 0 or a text. Returns that count.
int Re_Check_Tabel(int table);

// A string list at (x, y) with return code id, a drop-down list: it shows the
// chosen entry in a box `width` characters of the normal font wide (5 pixels a
// character and 4 of margin each side, 20 pixels high) with a drop button at its
// right. A press on an active list opens it below the box (above it when the
// screen has no room below): `rows` rows of 16 pixels (rows 1: as many as it has
// entries, up to 10); the next press picks the entry of the row under the
// pointer and returns id; a press elsewhere or Esc closes it unchanged, other
// events close it and stay queued. chosen is the caller's index of the chosen
// entry. A "choose" script event sets it and returns id while the list is
// active on the current sheet. The list handle (numbered with the table
// handles); Change_Activity_PS works on it and on table handles.
int Add_Stringlist_to_PS(int x, int y, int id, int width, int rows, int* chosen);
// Appends an entry (colour index, copy of the text; null: empty). 1, or 0 for
// an unknown list.
int Fill_Stringlist_of_PS(int list, int colour, const char* text);
// Keeps the first `keep` entries and sets the capacity (at least keep).
void Truncate_Stringlist_of_PS(int list, int keep, int capacity);
void Resize_Stringlist_of_PS(int list, int capacity);

// Step buttons at the right edge of a list in place of its drop button: a press
// on the upper or lower button moves the choice by one and returns the list's
// code.
void Add_SingleStep_to_Stringlist(int list);
// Return code of a table column (a "cell" script event fills it and returns the code) and its
// colour while inactive.
void Set_Tabel_Column_ReturnCode(int column, int code);
void Set_Column_Deactiv_Color(int column, int colour);

// ---- Pick lists of text columns (zw_sheet_select.cpp) ----------------------------------------
// Binds a pick list of count texts (copied) to a text column: its cells are chosen from it.
// 1, or 0 for no column handle or an empty list.
int Connect_SelectMenue_to_TabelColumn(int column, const char* const* texts, int count);
// Entry `index` of the column's pick list; null outside the list.
const char* Check_SelectMenue_Text(int column, int index);
// Position of the text in the column's pick list (trailing blanks do not count), -1 when absent.
int SelectMenue_Text_Index(int column, const char* text);
// Text an empty cell of the column shows (copied); kept for the tests.
void Set_Text_Column_Defaultstring(int column, const char* text);
// The table keeps its number of rows (no rows are added by editing): logged only.
void Set_Tabel_to_Constant_Size(int table);

#endif
