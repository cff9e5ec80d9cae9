// Host menus, the special-character dialog, the host's always function and
// the host window's size limits.
#ifndef ZW_HOST_EXT_H
#define ZW_HOST_EXT_H

// ---- Host menu (zw_menu.cpp) ---------------------------------------------------------------
// One entry of a menu table. text2 is the second text, shown right-aligned
// (may be null). A disabled entry (enable 0) is drawn grey and cannot be
// chosen. An entry with a sub-menu (sub, sub_count > 0) opens it instead of
// running an action.
struct MenueEntry {
    const char* text;
    const char* text2;
    void (*action)(void);
    int enable;
    MenueEntry* sub;
    int sub_count;
};

// Shows the menu of count entries at the pointer (kept on the screen) and
// waits (zw_queue.h):
//   menu N          chooses entry N (from 1); 0 cancels; a disabled entry or
//                   a number outside the menu ends the session (ZW_Refuse_Event)
//   press/rpress on an entry   chooses it as menu N does
//   key Esc         cancels (other keys end the session)
//   release, rrelease, move, wait   taken; close: the close function
//   anything else   cancels; the event stays queued
//   empty queue     the close function is called, then cancels
// A sub-menu opens right of its entry and waits the same way; cancelling it
// cancels the whole menu. The menu is removed from the screen (and both
// mouse buttons count as released) before the chosen entry's action runs.
// Returns the number of the chosen entry within its own (sub-)menu, 0 when
// cancelled.
int Menue_Manager(MenueEntry* entries, int count);

// Special-character dialog: a table of the characters 128..255 centred on
// the screen. Waits for:
//   value TEXT      a character code 1..255 (decimal or 0x hexadecimal), or a
//                   single character; other texts end the session
//   press on a cell of the table   that character
//   key Esc         -1 (other keys end the session)
//   release, rrelease, move, wait   taken; close: the close function
//   anything else   -1; the event stays queued
//   empty queue     the close function is called, then -1
// Returns the code, or -1 when nothing was chosen.
int Get_UserSelected_SpecialCharacter(void);

// ---- Always function and window limits (zw_host_ext.cpp) ---------------------------------
// The function the sheet loops call before each event while it is activated
// (null: none). Defining does not activate it.
void Define_Call_Allways_Function(void (*fct)(void));
// 1 activates, 0 deactivates the always function.
void Activate_Call_Allways_Function(int on);
// Smallest and largest size of the host window; the headless layer has no
// window, so they are only kept and logged.
void JUVSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);

// ---- Host file dialog (zw_filedlg.cpp) ------------------------------------------------------
// Record of the host's file-name dialog: flags, title, start folder, filter text and the
// caller's buffer for the chosen name (size bytes with the terminator).
struct JUVFileNameEx {
    int flags;
    const char* title;
    const char* start;
    const char* filter;
    char* buffer;
    int size;
};
void InitJUVGetFileNameEx(JUVFileNameEx* rec, int flags, const char* title, const char* start,
                          const char* filter, char* buffer, int size);
// Shows the dialog centred on the screen and waits:
//   value TEXT      the chosen file name (cut to the buffer)
//   key Esc         cancels (other keys end the session)
//   release, rrelease, move, wait   taken; close: the close function
//   anything else   cancels; the event stays queued
//   empty queue     the close function is called, then cancels
// Returns 1 with the name in the buffer, 0 when cancelled (the buffer unchanged).
int JUVGetFileNameEx(JUVFileNameEx* rec);

#endif
