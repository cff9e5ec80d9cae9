// Test and scripting access to the window library (tests only; system code
// never includes this header).
#ifndef ZW_TEST_H
#define ZW_TEST_H

#include <cstdlib>
#include <string>
#include <vector>

// Back to the start state: empty queue and key buffer (the ZW_EVENTS script is
// not loaded again), mouse released at (0, 0), no close function, no sheets,
// no saved rectangles, default palette and colour variables, font 0x1000,
// cleared screen of the ZW_SCREEN size, screenshot numbering from 1 (folder
// from ZW_SHOTS), starved-wait counter 0. The call log is kept.
void ZW_Reset_Layer(void);

// Screen size ZW_SCREEN ("WxH") for the life of the object, for tests written
// for another screen than the default; the layer is reset to it, and to the
// previous setting at the end.
struct ZWScreenSize {
    std::string old;
    bool had;
    explicit ZWScreenSize(const char* size) {
        const char* v = std::getenv("ZW_SCREEN");
        had = v != nullptr;
        old = v ? v : "";
        setenv("ZW_SCREEN", size, 1);
        ZW_Reset_Layer();
    }
    ~ZWScreenSize() {
        if (had) setenv("ZW_SCREEN", old.c_str(), 1);
        else unsetenv("ZW_SCREEN");
        ZW_Reset_Layer();
    }
};

// Queue one script line (syntax in zw_queue.h); false when it cannot be read.
// Texts: UTF-8 (u8"..." literals), or the project's code page 850 literals,
// which are not valid UTF-8 and are taken as they stand.
bool ZW_Push_Event(const char* line);
// Queue every line of a script file; false when it cannot be opened.
bool ZW_Load_Event_Script(const char* path);
int ZW_Queued_Events(void);

// Screen.
int ZW_Pixel(int x, int y);  // colour index, -1 outside the screen
void ZW_Pixel_RGB(int x, int y, int* r, int* g, int* b);
// Texts and lines drawn pixel by pixel, glyphs made with the font size set for each one (true),
// or by row runs and spans (false, the start state); the glyphs are made again.
void ZW_Set_Plain_Drawing(bool plain);
// Writes the screen as a palette PNG (the screen's 256 colours); a screen equal to the last one
// written gets the same bytes without encoding them again. True on success.
bool ZW_Write_Screenshot(const char* path);
// Folder of the numbered shots (empty: none); overrides ZW_SHOTS.
void ZW_Set_Shot_Folder(const char* folder);
int ZW_Screenshot_Count(void);  // shots written since the reset
std::string ZW_Last_Screenshot(void);

// Entries of a sheet string list (zw_tables.h), in order.
struct ZWListEntry {
    int colour;
    std::string text;
};
std::vector<ZWListEntry> ZW_Stringlist_Entries(int list);
// Activity of a string list (Change_Activity_PS), 0 for an unknown handle.
int ZW_Stringlist_Activity(int list);

// Return code and inactive colour of a table column (0 and -1 until set or for an unknown
// column).
struct ZWColumnInfo {
    int code;
    int deactiv_colour;
};
ZWColumnInfo ZW_Tabel_Column_Info(int column);

// Sheet items, for assertions.
struct ZWItemInfo {
    int handle;
    int sheet;          // handle of its sheet
    std::string kind;   // "sheet", "text", "switch", "ok", "cancel", "help", "button",
                        // "escape", "area", "vslider", "hslider", "float", "choice",
                        // "conntext", "label", "register", "member", "slide",
                        // "menubar", "menu"
    int x1, y1, x2, y2;
    int code;           // return code (buttons, escape areas)
    int activity;
    std::string text;   // title, text, caption or help topic
    int value;          // switch: the int it points to; area: scroll x
    int value2;         // area: scroll y
    int content_w, content_h;  // areas
};
// The items of the current sheet (first the sheet itself), empty when none.
std::vector<ZWItemInfo> ZW_Sheet_Items(void);
// Any item by handle (kind empty when unknown).
ZWItemInfo ZW_Item(int handle);
int ZW_Sheet_Depth(void);
// Background colour set by Set_Float_Button_Color (-8 normal, also for other items).
int ZW_Float_Button_Color(int handle);

// Stepper of a float field (Add_SingleStep_to_Float): false when it has none.
bool ZW_Float_Steps(int handle, double* min, double* step, double* max);

// Message boxes: the lines and the title of the last box filled.
std::vector<std::string> ZW_Message_Lines(void);
std::string ZW_Message_Title(void);

// Fonts.
struct ZWFontMetrics {
    int height, ascent, width, space;
};
ZWFontMetrics ZW_Font_Metrics(int fontcode);

// Look settings as last handed to the library (zw_look.h); zeros and null
// until set.
struct ZWLook {
    int menue_colours[6] = {0};
    int menue_shadow[4] = {0};
    int menue_spaces[5] = {0};
    int menue_font = 0;
    double menue_click_time = 0.0;
    int sheet_base[4] = {0};
    int sheet_colours[14] = {0};
    int sheet_shadow[4] = {0};
    int calc_colours[8] = {0};
    int calc_shadow[4] = {0};
    int calc_position[2] = {0};
    int calc_base[4] = {0};
    int busy_colours[7] = {0};
    void (*screen_care)(void) = nullptr;
    int screen_care_delay = 0;
    bool screen_care_on = false;
    double double_click_time = 0.0;
    int double_click_key = 0;
};
ZWLook ZW_Get_Look(void);
// Back to the start state of the look and removes the signal response.
void ZW_Reset_Look(void);

#endif
