// Multi-line text editor item of the view areas (kind 19): wrapping, caret,
// selection, keys, clipboard and the fill and position bars. The item's
// builders and its drawing entry are declared in view_items.h.
#ifndef VIEW_EDITOR_H
#define VIEW_EDITOR_H

#include "itools/view_items.h"

// State block of the editor being edited, null otherwise.
extern TextEditorState* Current_Text_Editor;

// Caret at its line; the second erases the caret drawn before.
void Draw_Text_Editor_Cursor(TextEditorState* st);
void Redraw_Text_Editor_Cursor(TextEditorState* st);
// Caret to the character boundary under the mouse.
void Place_Text_Editor_Cursor(TextEditorState* st);
// Caret up (lines < 0) or down by lines, keeping its pixel column.
void Move_Text_Editor_Cursor(TextEditorState* st, int lines);
void Delete_Text_Editor_Selection(TextEditorState* st);
// Action of the editor's pop-up menu entry "Sonderzeichen".
void Insert_Text_Editor_Special_Character(void);
void Draw_Text_Editor_Scrollbar(TextEditorState* st);
// Width of the first k characters in the current editor's font (font 0:
// cells of 8 pixels).
void Measure_Text_Editor_Text(const char* text, int k, int* extent);

#endif
