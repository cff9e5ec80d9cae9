// Message output of the shared libraries. A printf-style text goes, by a
// process-wide mode, to a host message box, the console, a collection slot,
// nowhere, or the current view area as screen text. Leading codes '^' plus a
// letter ('b' bold, '2' half line step, 'p' font switch) are honoured on the
// screen and dropped elsewhere.
#ifndef TOOL_MESSAGE_H
#define TOOL_MESSAGE_H

enum {
    MESSAGE_MODE_BOX = 0,
    MESSAGE_MODE_CONSOLE = 1,
    MESSAGE_MODE_COLLECT = 2,
    MESSAGE_MODE_NOWHERE = 3,
    MESSAGE_MODE_SCREEN = 4
};

enum {
    MESSAGE_SLOTS = 10,
    MESSAGE_TITLE_SIZE = 200,  // 199 characters and the terminator
    MESSAGE_LINE_SIZE = 500,   // one collected line: text, line end, terminator
    MESSAGE_TEXT_MAX = 500     // characters of one formatted message
};

struct MessageSlot {
    int used;                       // 0: the slot is free
    char title[MESSAGE_TITLE_SIZE];
    int count;                      // lines stored
    int capacity;                   // lines the block holds (grows by 10)
    char* lines;                    // capacity records of MESSAGE_LINE_SIZE bytes
    int symbol;                     // host message symbol, -1 none
};

struct MessageCollection {
    int mode;            // MESSAGE_MODE_...
    int messages_on;     // 0: every output operation returns at once
    int console;         // on: modes 0 and 4 become 1
    int screen_x;        // position of the next screen-text line
    int screen_y;
    MessageSlot slots[MESSAGE_SLOTS];
    int current;         // current slot
    int background;      // colour index of the collection window, -1 default
    int window_width;    // width of the collection window at its last display
    int too_wide;        // the lines were wider than that
    int show_check_box;
    int check_box_state;
};

extern MessageCollection MessageState;

// Returns the length of the text output; 0 when messages are off or the format is empty.
int Output_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same in `mode` for this one message.
int Output_Message_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Collect_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "^bFEHLER: %s!", "^bWARNUNG: %s!", "^bHINWEIS: %s." in `mode` (negative: current).
int Output_Error(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Output_Warning(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Output_Notice(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Output_Error_Now(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Output_Warning_Now(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Output_Notice_Now(const char* format, ...) __attribute__((format(printf, 1, 2)));

void Set_Message_Mode(int mode);
void Switch_Messages_Off(void);
void Switch_Messages_On(void);
void Set_Message_Console(int on);
// 1 when a message output now would go to the host message box.
int Message_Reaches_Box(void);

// Text items in the current view area, with 0xCE markup ('C' colour, 'B' bold);
// returns the width of the last piece.
int Draw_Screen_Text(int x, int y, const char* text);

// Collection slots 0..9. Operations on an index outside 0..9 answer 2, on a
// free slot 1, else 0.
int Open_Message_Collection(void);  // index of the slot taken, -1 when all are in use
int Select_Message_Collection(int index);
int Set_Message_Collection_Title(int index, const char* title);
int Get_Message_Collection_Count(int index);  // 0 for a free slot or a bad index
int Get_Current_Collection_Count(void);
void Set_Message_Collection_Background(int color);  // negative: the default
int Set_Message_Collection_Symbol(int index, int symbol);  // <= 0: none
void Close_Message_Collection(int index);

#endif
