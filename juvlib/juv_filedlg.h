// Dialogs and boxes of the component files: the module picture, the end of
// editing, message boxes for read, write and data errors, the key question,
// the caption box and the showing of texts and table files as listing tables.
#ifndef JUV_FILEDLG_H
#define JUV_FILEDLG_H

#include <cstdio>

// Fills the area below the button bar and draws name + ".BMP" from the private
// data path, or name + ".RPC" at (x, y) when there is no bitmap.
void Draw_Module_Picture(const char* name, int x, int y);
// "BEARBEITUNG BEENDEN": 1 save, 0 do not save, -1 cancelled.
int Ask_Finish_Editing(void);
int Show_Read_Error(void);   // "Lesefehler !!!", 101
int Show_Write_Error(void);  // "Schreibfehler !!!", 102
int Show_Data_Error(void);   // "Datenfehler !!!", 103
// Takes every pending key; when one is `key`, asks the question: 1 yes, 0 no;
// -1 when the key was not among them.
int Ask_On_Key(const char* question, int key);
// Framed, filled box with a caption; -10000 as text or fill colour leaves that out.
void Draw_Caption_Box(int left, int top, int right, int bottom, const char* text, int text_flags,
                      int frame_style, int font, int text_colour, int fill_colour);

// Listing tables shown in a table sheet: the sheet's result, 0 when not shown.
int Show_ZAV_Table_File(const char* path, const char* title);
int Show_Text_File(const char* path, const char* title);
int Show_Text(const char* text, const char* title);
// Ends an error table (Open_Error_Table) and shows it as "Fehlermeldungen".
int Show_Error_Table(FILE* table);

#endif
