// User comment of an object: the sheet on which it is written, its listing
// block (logo and text wrapped to the page width) and the wrapping itself.
// A comment is a plain code-page-850 text allocated with malloc/strdup.
#ifndef UI_COMMENT_H
#define UI_COMMENT_H

#include <cstdio>

// Runs the comment sheet; returns a new copy (the old text freed) after
// "bestätigen", else the argument unchanged.
char* Edit_User_Comment(char* text, const char* title);
// Writes the text line by line through Print_Zav_Text, wrapped to the
// current wrap width (pixels of the current font).
void Write_Wrapped_Listing_Text(FILE* f, const char* text);
// Logo graphics block and the text beside it; nothing for a null, empty,
// " " or "\n" comment.
void Write_User_Comment_Block(FILE* f, const char* text);
// The text alone, wider, without the logo.
void Write_User_Comment_Text(FILE* f, const char* text);
// The same wrapping into a view area: one text item per non-empty line; *y
// grows by step after every line.
void Add_Wrapped_View_Text(int area, int x, int width, int* y, const char* text, int font,
                           int colour, int step);
// Message box about missing memory, then the process ends with code 0.
[[noreturn]] void Exit_Memory_Shortage(void);
// The box of Exit_Memory_Shortage alone, for callers that end the session their own way.
void Show_Memory_Shortage(void);

// Current wrap width in pixels (600 initially).
int Get_Comment_Wrap_Width(void);

#endif
