// Menu bars of property sheets: a strip below the sheet's title with the menu titles, each title
// opening a menu of entries whose code goes to the program's handler.
#ifndef ZW_SHEET_MENU_H
#define ZW_SHEET_MENU_H

// One entry of a sheet menu (the program's array): its text, the code handed to the handler and
// whether it can be chosen.
struct PSMenueEintrag {
    const char* text;
    int code;
    int enable;
};

// The menu bar of the current sheet, 20 pixels high below the title bar, showing text: the menu
// titles separated by runs of blanks. The bar's handle, 0 without a sheet.
int Add_Menubar_to_PS(const char* text);
// Menu under title `index` (0-based) of the bar: a press on the title calls prepare (may be
// null; it may change the enable flags), then shows the entries and waits as Menue_Manager does
// ("menu N" chooses entry N, Esc or a press beside it cancels). A choice calls handler with the
// entry's code and Edit_Prop_Sheet returns id; after a cancel the sheet waits on. The title's
// handle (kind "menu" for the tests), 0 for an unknown bar or index.
int Add_Menue_to_Menubar(int bar, int index, PSMenueEintrag* entries, int count,
                         void (*prepare)(void), void (*handler)(int code), int id);

#endif
