// Text-file keyword and line readers, trimmed and padded copies, small string converters.
// Text is code page 850; the guillemets « and » are the bytes 0xAE and 0xAF.
// Operations that return a copy return a static buffer of their own (at most 511 characters),
// valid until the next call of the same operation. Main thread only.
#ifndef TXT_READERS_H
#define TXT_READERS_H

#include <cstdio>

// Rewinds fp and finds the first line piece (pieces of at most 510 characters) that begins with
// keyword. When number is not null and a decimal integer follows the keyword in that piece, it is
// stored there. 1 when found (stream behind the piece), else 0.
int Find_Keyword_Line(const char* keyword, FILE* fp, int* number);

// Skips blanks, tabs and line ends; reads «text» into buf (at least 256 bytes), at most 255
// characters. Returns the number of characters stored, or -1 when the next character is no «
// (that character is consumed).
int Read_Guillemet_String(FILE* fp, char* buf);

// Reads past blanks, tabs and line ends; returns the first other character (consumed) or -1.
int Skip_Blanks(FILE* fp);

// Reads one line of at most size-1 characters without its line end; null at the end of the file
// or for bad arguments.
char* Read_Text_Line(char* buf, int size, FILE* fp);

// Copy without leading and trailing blanks.
char* Get_Trimmed_Copy(const char* text);
// Length without trailing blanks.
int Get_Trimmed_Length(const char* text);
// Copy of exactly min(width, 511) characters, cut or filled with blanks.
char* Get_Padded_Copy(const char* text, int width);

// In place; return the length of the text.
int Blanks_To_Question_Marks(char* text);
int Question_Marks_To_Blanks(char* text);

// German letters between Windows-1252 and code page 850.
char* Ansi_To_Oem_Umlauts(const char* text);
char* Oem_To_Ansi_Umlauts(const char* text);
// German letters (code page 850) as HTML character references.
char* Umlauts_To_Html_Entities(const char* text);
// Every apostrophe replaced by the acute accent 0xB4.
char* Apostrophes_To_Acute(const char* text);

// 1 when name (without directory) is an acceptable file name; with show set a refusal is also
// shown in a message box.
int Check_File_Name(const char* name, int show);

// 1 for x >= 0, else -1 (also for NaN).
int Get_Sign(double x);

#endif
