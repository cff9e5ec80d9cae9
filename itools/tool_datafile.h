// Versioned text data files: line-oriented text of blank-separated fields whose reader accepts
// files of older program versions. The file starts with its data version; nested structures may
// carry versions of their own; a field introduced after the version stored in the file is not
// read but set to its default. A file newer than the program is refused with a message box.
//
// Field types: 'c' one character, 'd' a real, 'i' an integer, 's' a word without blanks,
// 't' a text whose blanks are stored as the byte 0x8C (an empty text as a single blank).
// A '#' where a value is expected starts a comment that runs to the end of its line.
//
// One file is read and one written at a time; the caller opens and closes the streams.
// Backup and comparison copies of the caller's data go through the caller's writer function.
#ifndef TOOL_DATAFILE_H
#define TOOL_DATAFILE_H

#include <cstdio>

enum {
    DATA_VERSION_LEVELS = 20,  // data version and up to 19 nested structure versions
    DATA_TEXT_MAX = 255,       // characters of a 't' field written
    DATA_PATH_SIZE = 260       // bytes of a backup path
};

// ---- Reading ---------------------------------------------------------------------------------

// Reads past every byte below '!' and every comment; the first other byte is pushed back.
void Skip_Data_Comments(FILE* fp);
// Starts reading fp at level 0 with its data version: 1 when it cannot be read, -1 when it is
// exactly -1, 2 when it is newer than `program_version` (after the message box), else 0.
int Open_Data_Version(FILE* fp, double program_version);
// One level deeper with the version read there: 1 when it cannot be read or all levels are in
// use (the level then stays), 2 when it is newer than `program_version`, else 0.
int Read_Structure_Version(double program_version);
// One level back (never below level 0).
void Pop_Structure_Version(void);
double Get_Data_Version(void);
void Set_Data_Version(double version);
// Reads one field of `type` into target. A field whose `field_version` is newer than the
// current level's version is not read: 'c' gets 0, 's' and 't' the empty text, 'd' deflt, 'i'
// deflt rounded half away from zero. `size` is the byte size of the target for 's' and 't'
// (at most size - 1 characters are kept; a longer word is skipped to its end and fails) and is
// not used for the other types. 0 on success, 1 on failure or an unknown type.
int Read_Data_Field(void* target, int type, double field_version, double deflt, int size);
// The next integer, or 1 when none can be read.
int Read_Data_Int(void);
// As Read_Data_Field for 'i', returning the value (1 when none can be read).
int Read_Data_Int_Versioned(double field_version, double deflt);
// Every 0x8C becomes a blank, a single blank the empty text; the length.
int Restore_Text_Blanks(char* text);
// Position of the stream being read (-1 without one) / sets it from the start (0 on success).
long Tell_Data_File(void);
int Seek_Data_File(long position);
FILE* Get_Data_Read_File(void);
FILE* Get_Data_Write_File(void);

// ---- Writing ---------------------------------------------------------------------------------

// Remembers fp as the stream being written and writes the data version; 0 on success, 1 on
// failure (also for the other writers).
int Write_Data_Version(FILE* fp, double version);
int Write_Structure_Version(double version);
void Close_Structure_Version(void);
int Write_Data_Comment(const char* text);
// An empty text becomes a single blank (the text needs room for two bytes), every blank the
// byte 0x8C; the length.
int Protect_Text_Blanks(char* text);
// 'c' " %c ", 'd' " %e ", 'i' " %d ", 's' " %s ", 't' the first 255 characters protected.
int Write_Data_Field(const void* value, int type);
int End_Data_Line(void);

// ---- Backup and comparison copies ------------------------------------------------------------
// Every operation answers 1 while the copies are switched off (Open_Data_Backup: null).

// Writes the caller's data into fp; 0 on success.
typedef int (*DataWriterFct)(FILE* fp);

// Paths "<dir><name>.bak", ".clcbak" and ".cmp"; 0 on success, 1 when a path does not fit
// (no names are kept then).
int Set_Data_Backup_Names(DataWriterFct writer, const char* dir, const char* name);
void Switch_Off_Data_Backups(void);
void Stop_Data_Backups(void);
int Exists_Data_Backup(void);
FILE* Open_Data_Backup(void);
// The writer's result; 1 without a writer or when the file cannot be opened.
int Write_Data_Copy(const char* path);
int Write_Data_Backup(void);
int Write_Data_Calc_Backup(void);
// 0 when both files exist and are equal byte by byte, else 1.
int Files_Differ(const char* path_a, const char* path_b);
// Writes the data into the ".cmp" path and compares it with path: 0 equal, else 1.
int Compare_Data_Copy(const char* path);
int Compare_Data_Calc_Backup(void);
int Compare_Data_Backup(void);
int Remove_Data_Backups(void);

#endif
