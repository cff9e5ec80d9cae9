// Text boxes and notes lists: nine line stores (0..8) collect short lines
// and print them as a list (bulleted, numbered, as warnings or as
// paragraph-table lines) or inside a framed box. Pictures from the host's
// picture directory become small graphics blocks.
//
// A line whose first character is "+" continues the line before: it is
// printed indented, without bullet or number and without the "+".
#ifndef ZAV_TEXTBOX_H
#define ZAV_TEXTBOX_H

#include <cstdio>

enum {
    ZAV_BOX_STORES = 9,
    ZAV_BOX_LINES = 100,     // lines of one store
    ZAV_BOX_LINE_SIZE = 300  // bytes of one line: 299 characters and the terminator
};

// Kinds of notes lists.
enum {
    ZAV_NOTIZ_PLAIN = 0,    // " %s"
    ZAV_NOTIZ_BULLET = 1,   // raised small o as bullet
    ZAV_NOTIZ_NUMBERED = 2, // line index in front
    ZAV_NOTIZ_WARNING = 3,  // " >>> %s !"
    ZAV_NOTIZ_TABLE = 4     // paragraph-table lines, no block of its own
};

// Operations on an index outside 0..8 do nothing (queries: "?????" and 0).
void Clear_Zav_Box(int index);
// Appends a printf line cut to 299 characters; a full store ignores it.
void Add_Zav_Box_Line(int index, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The stored text; "?????" for a bad store index or a line not stored.
const char* Get_Zav_Box_Line(int index, int line);
int Get_Zav_Box_Count(int index);
// Largest MT_String_Length of a store's lines.
int Get_Zav_Box_Width(int index);

void Print_Zav_Notiz_Liste(int index, int kind, FILE* file);
// The store inside a frame of `width` cm (negative: 0.18 cm per character
// of the widest line), normal (0.38 cm) and small (0.286 cm) lines.
void Print_Zav_Box(FILE* file, int index, double width);
void Print_Zav_Box_Small(FILE* file, int index, double width);

// Pictures of the host's FONT directory; the prefix keeps 99 characters.
void Set_Zav_BildPfad(const char* prefix);
void Print_Zav_Bild(FILE* file, double width, double height, const char* name);
void Print_Zav_Bild_Rahmen(FILE* file, double width, double height, const char* name);

// Test support: all stores empty, no picture prefix.
void Reset_Zav_Boxes(void);

#endif
