// String, number and array helpers: bit flags, angles, rounding, minima and
// maxima, blank protection and white space, substrings, word lists, number
// words, version tails, the null-safe stream print, interpolation, the stack
// of property-sheet callbacks, comparators and tolerant sorting.
#ifndef TOOL_STRINGS_H
#define TOOL_STRINGS_H

#include <cstdio>

// ---- bits, angles, numbers ------------------------------------------------

// Bit numbers are taken mod 32.
int Test_Bit(int word, int bit);
int Set_Bit(int* word, int bit);    // returns 1
int Clear_Bit(int* word, int bit);  // returns 1
// Sets the bit when flag is non-zero, else clears it; returns the new word.
int Put_Bit(int flag, int* word, int bit);

double Normalize_Angle_360(double degrees);  // [0, 360)
double Normalize_Angle_180(double degrees);  // [-180, 180)

void Exchange_Doubles(double* a, double* b);
void Swap_Doubles(double* a, double* b);
void Fill_Doubles(int n, double* values, double value);

// Index of the first smallest / first largest value into whichever pointer is
// not null; returns n, or 0 when n <= 0 or both pointers are null.
int Find_Min_Max_Index(int n, const double* values, int* min_index, int* max_index);
// First smallest (largest) value and its index (index may be null); for n <= 0
// the result is 1e31 (-1e31) with index 0.
double Find_Min_Double(const double* values, int n, int* index);
double Find_Max_Double(const double* values, int n, int* index);
// Index of the first largest (flag set) or smallest value; 0 when n < 2.
int Find_Extreme_Index(int n, const double* values, int largest);

// 1 when none of the n values is NaN or infinite.
int All_Finite(const double* values, int n);
// x rounded to n decimal places, halves upward (-2.5 at n = 0 gives -2).
double Round_Decimals(double x, int n);
// 0 for x <= 0, x*x for y == 2, else x to the power y.
double Pow_NonNegative(double x, double y);
// End ordinates of a linear distribution over length whose resultant acts at
// distance from the start; both 0 when |length| < 1e-5.
void Trapezoid_From_Resultant(double* start, double* end, double resultant, double distance,
                              double length);

// ---- texts ----------------------------------------------------------------

// Removes trailing blanks in place; returns how many.
int Trim_Trailing_Blanks(char* text);
// Removes trailing blanks and line ends in place; index of the last remaining
// character, -1 when none remains.
int Trim_Line_End(char* text);
// Blank <-> byte 0xFE, so a text reads back as one "%s" token; return the length.
int Protect_Blanks(char* text);
int Restore_Blanks(char* text);
// Each run of white space becomes one blank, in place (null stays null).
char* Collapse_Whitespace(char* text);
// The same on a malloc'ed copy (the caller frees it with free).
char* Copy_Collapse_Whitespace(const char* text);
// Every occurrence of character[0] replaced by replacement; *count gets the
// number of occurrences. None (or a null or empty text): the text itself;
// otherwise a malloc'ed text (the caller frees it with free).
char* Replace_Char_By_String(char* text, const char* character, const char* replacement,
                             int* count);
// Fills with blanks up to length n and cuts the text at n (text holds n + 1 bytes).
char* Pad_String(char* text, int n);
// Position of the first occurrence of pattern at or behind offset; -1 when
// there is none, 0 when the offset lies beyond the end of the text.
int Find_Substring_From(int offset, const char* text, const char* pattern);
int Count_Words(const char* text);
// The white-space separated words as malloc'ed texts in a malloc'ed array;
// 1 on success, 0 for a text without words or when memory runs out.
int Split_Words(const char* text, int* count, char*** words);

// Substrings in a ring of eight result buffers: valid for eight further calls.
char* Left_String(const char* text, int n);
char* Right_String(const char* text, int n);
// From position on, at most n characters; null when position is not inside the text.
char* Mid_String(const char* text, int position, int n);
// Releases a ring result whose buffer was newly allocated by its last use.
void Free_Ring_String(char* text);

// "keiner", "einer", "zwei" ... "neun" for 0 to 9, else the number; static buffer.
const char* Get_Number_Word(int number);
// Reads "%d%c%d%c%4s" from the word behind the last blank: first number, second
// number, tag (5 bytes). Without such a blank: 0, 0 and "???". Returns the
// number of fields read.
int Parse_Version_Tail(const char* text, int* first, int* second, char* tag);
// 1 when a is newer, -1 when older (second number, then first); else the byte
// comparison of the tags.
int Compare_Version_Tails(const char* a, const char* b);

// Formatted print of listing text; a null stream writes nothing and gives 0. Number columns that
// fill their width stay apart by a blank (crt_vfprintf_columns).
int Print_To_Stream(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Replaces pattern by replacement in every line of a text file; returns the
// number of replacements.
int Replace_In_File(const char* path, const char* pattern, const char* replacement);

// 1 when the cross-section program is installed (EXEC/7J-TIRL/T.exe); found once.
int Is_Section_Program_Installed(void);

// ---- interpolation ----------------------------------------------------------

double Interpolate_Unsorted(int n, const double* keys, const double* values, double x);
// Row-major table of rows x stride reals; monotonic key column.
double Interpolate_Table_Column(const double* table, int rows, int stride, double x, int key_column,
                                int value_column, int extrapolate);
// table[0] unused, table[1..columns] the column keys, then per row its key and
// `columns` values.
double Interpolate_Table_2D(const double* table, int rows, int columns, double row_key,
                            double column_key, int extrapolate);

// ---- property-sheet callback stack --------------------------------------------

typedef void (*CallSometimesFunc)(void);

void Push_CallSometimesFunc(CallSometimesFunc callback);
void Pop_CallSometimesFunc(void);
void Suspend_CallSometimesFunc(void);
void Resume_CallSometimesFunc(void);
void Clear_CallSometimesFunc(void);

// ---- comparators (qsort style) ----------------------------------------------

int Compare_Doubles_Ascending(const void* a, const void* b);
int Compare_Doubles_Descending(const void* a, const void* b);
// Items are pairs of reals, ordered by the second.
int Compare_Pairs_Second_Ascending(const void* a, const void* b);
int Compare_Pairs_Second_Descending(const void* a, const void* b);
// Equal within +-1e-5.
int Compare_Doubles_Tolerant_Ascending(const void* a, const void* b);
int Compare_Doubles_Tolerant_Descending(const void* a, const void* b);
// int indices into the real array of the sort context, equal within +-1e-5.
int Compare_Index_Ascending(const void* a, const void* b);
int Compare_Index_Descending(const void* a, const void* b);
// int indices into the int array of the sort context.
int Compare_Int_Index_Ascending(const void* a, const void* b);
int Compare_Int_Index_Descending(const void* a, const void* b);

// Arrays the index comparators look into (kept until replaced).
void Set_Sort_Context(const double* values);
void Set_Sort_Context_Ints(const int* values);

// ---- sorting ----------------------------------------------------------------

// Fills index with 0..n-1 and sorts it by the values (tolerance 1e-5).
void Sort_Index_Ascending(const double* values, int* index, int n);
void Sort_Index_By_Values(int n, const double* values, int* index, int ascending);
void Sort_Index_By_Ints(int n, const int* values, int* index, int ascending);
void Sort_Doubles_Tolerant(int n, double* values, int ascending);
// Sorts in place and removes near-duplicates (difference to the sorted
// neighbour rounds to 0 at `decimals`); returns the number kept.
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals);
// Sorts (key, second) pairs by key; with subsort > 0, runs of keys equal at
// `decimals` are ordered ascending by their second values.
void Sort_Pairs_By_Key(int n, double* keys, int ascending, double* second, int subsort,
                       int decimals);

#endif
