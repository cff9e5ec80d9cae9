// Register dialogs: modal property sheets of one or more pages, each page a
// scrollable view area filled by the caller's callback, with a row of
// register tabs when there are several pages. Dialogs nest (one level per
// open dialog, at most five).
#ifndef UI_DIALOGS_H
#define UI_DIALOGS_H

#include "itools/ui_valuefields.h"

enum { REGISTER_DIALOG_DEPTH = 5 };

typedef void (*RegisterStatusFct)(char* text);  // fills at most 199 characters
typedef void (*RegisterSheetFct)(int x1, int y1, int x2, int y2);
typedef int (*RegisterButtonFct)(int number);   // non-zero: handled
typedef int (*RegisterDecisionFct)(void);       // non-zero keeps the dialog open
typedef int (*RegisterPageChangeFct)(int old_page, int new_page);  // non-zero vetoes
typedef void (*RegisterRoundFct)(int page);
typedef void (*RegisterCloseFct)(void);
typedef void (*RegisterListFct)(int list);
typedef void (*RegisterFillFct)(int area, int list);
typedef int (*RegisterPageAcceptFct)(int list);  // non-zero refuses the commit

struct RegisterDialog {
    int kind;           // button set and frame
    int capacity;       // extra sheet items
    char title[100];
    int height, width;  // wanted page area
    int top, bottom, left, right;
    int tab_height;     // 0: 30
    int tab_width;      // 0: computed
    char tab_picture[100];
    char help[52];      // empty: no help button
    RegisterStatusFct status;
    RegisterSheetFct sheet;
    RegisterButtonFct button;
    RegisterDecisionFct accept;
    RegisterDecisionFct cancel;
    RegisterPageChangeFct page_change;
    RegisterRoundFct round;
    RegisterCloseFct close;
    int last_page;      // in: first page; out: page shown at the end
    int preset_button;  // >= 0: the first round acts as if pressed
};

struct RegisterPage {
    int kind;  // 1 normal, 0 tab disabled, -2 no tab and no area
    char upper_caption[50];
    char caption[50];
    int caption_colour, disabled_colour;  // host colour codes
    int area_x, area_y, area_width, area_height;
    int hslider, vslider;
    int scroll_x, scroll_y;  // pixel origin restored when > 0, stored at the end
    int list_word;
    int list_width;
    int list_left;
    int list_top;
    ValueFieldRowFct list_fct;
    RegisterListFct created;
    RegisterFillFct fill;
    RegisterPageAcceptFct accept;
};

void Init_Register_Dialog(RegisterDialog* dialog);
void Init_Register_Pages(int count, RegisterPage* pages);
// 1 confirmed, 0 cancelled (0 at once for count < 1).
int Run_Register_Dialog(RegisterDialog* dialog, int count, RegisterPage* pages);
int Run_Page_Dialog(RegisterDialog* dialog, RegisterPage* page);
int Run_Compact_Register_Dialog(int height, int width, const char* title, int count,
                                RegisterPage* pages, RegisterStatusFct status, const char* help);

// The innermost dialog.
void Set_Page_Kind(int page, int kind);
int Get_Page_Kind(int page);
void Select_Register_Page(int page);
int Get_Selected_Register_Page(void);
void Set_Page_Refresh(int page, int flag);
int Commit_All_Levels(void);
void Get_Dialog_Position(int* x, int* y);
void Request_Dialog_Cancel(void);
void Request_Dialog_Accept(void);
void Request_Page_Rebuild(void);
void Set_Mouse_Jump(int value);
void Set_Mouse_Jump_On(void);
void Set_Mouse_Jump_Off(void);
int Get_Dialog_Depth(void);
// View area of a page of the innermost dialog (-1 none).
int Get_Dialog_Page_Area(int page);

#endif
