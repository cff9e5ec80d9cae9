// Mouse, keys and the host's message loop. All input comes from one event
// queue, fed by the event script (ZW_EVENTS) and by tests (zw_test.h); see
// zw_queue.h for the script syntax and what each waiting call does with
// the events.
#ifndef ZW_EVENTS_H
#define ZW_EVENTS_H

#include <cstdint>

// Mouse state: buttons 1 pressed / 0 released, pointer position, wheel
// movement of the last event step (positive = away from the user).
extern int M_LEFT, M_RIGHT, M_XPOS, M_YPOS, M_SCROLL;

// Key codes as delivered by hitkey/getkey.
enum {
    ZW_KEY_BACKSPACE = 8, ZW_KEY_TAB = 9, ZW_KEY_ENTER = 13, ZW_KEY_ESC = 27,
    ZW_KEY_F1 = 315, ZW_KEY_HOME = 327, ZW_KEY_UP = 328, ZW_KEY_PGUP = 329,
    ZW_KEY_LEFT = 331, ZW_KEY_RIGHT = 333, ZW_KEY_END = 335, ZW_KEY_DOWN = 336,
    ZW_KEY_PGDN = 337, ZW_KEY_INS = 338, ZW_KEY_DEL = 339
};

// One mouse step: takes the next queued mouse event (press, release, move,
// wheel) and updates the state; 1 when one was taken. When the next event is
// not a mouse event or the queue is empty, pressed buttons are released, the
// pointer leaves to (-10000, -10000) and 0 is returned (a wait for the
// release or for the pointer to leave never hangs); a "wait" event is taken.
// M_SCROLL is 0 unless the step took a wheel event.
int Get_Mouse_Event(void);

// Message record of GetJUVMessage. word[0] the kind (ZW_MSG_...), word[1] x,
// word[2] y, word[3] key code or wheel steps, word[6] wait time in ms
// (input; used with mask bit 0x40000000).
struct JUVMessage {
    int32_t word[8];
};
enum {
    ZW_MSG_NONE = 0, ZW_MSG_MOVE = 1, ZW_MSG_LEFT_DOWN = 2, ZW_MSG_LEFT_UP = 3,
    ZW_MSG_RIGHT_DOWN = 4, ZW_MSG_RIGHT_UP = 5, ZW_MSG_WHEEL = 6, ZW_MSG_KEY = 7,
    ZW_MSG_LEAVE = 8
};
// Event classes of the mask.
enum {
    ZW_MASK_NOWAIT = 0x1, ZW_MASK_MOVE = 0x2, ZW_MASK_RIGHT = 0x8, ZW_MASK_LEFT = 0x20,
    ZW_MASK_WHEEL = 0x4000, ZW_MASK_KEY = 0x10000, ZW_MASK_TIMER = 0x40000000
};
void InitJUVMessage(JUVMessage* msg);
// One step of the host's message loop; msg may be null. Returns the kind of
// the message (also in msg->word[0]):
// - a mouse event is taken and applied (whatever the mask);
// - a key or typed text is taken into the key buffer when the mask has
//   ZW_MASK_KEY (ZW_MSG_KEY);
// - "wait" is taken (ZW_MSG_NONE); "close" is taken and calls the close
//   function (ZW_MSG_NONE);
// - with ZW_MASK_NOWAIT and nothing for it: ZW_MSG_NONE at once, pressed
//   buttons released;
// - anything else (an event for a sheet, a message box or a field edit, a
//   key without ZW_MASK_KEY, or an empty queue after the close function
//   returned): ZW_MSG_LEAVE, the event stays queued, the pointer is put far
//   outside the screen (-10000, -10000) and, when the mask has ZW_MASK_LEFT,
//   the left button shows a press (released by the next Get_Mouse_Event), so
//   hover waits and pop-ups end and the sheet sees the event.
int GetJUVMessage(int32_t mask, JUVMessage* msg);

// Next key without taking it, -1 when none waits (a queued key or typed text
// at the head of the queue becomes waiting).
int hitkey(void);
// Takes the next key; when none waits, Esc (27) after the empty-queue rule of
// the modal waits.
int getkey(void);

// Pointer placement and look (no physical pointer: the position variables
// change, within the move restriction).
void msStCu(int x, int y);
void Set_MouseWheel_Activity(int on);
void setMouseCursor(int shape);
int Query_Mouse_Cursor(void);
void Save_Mouse_Position(void);     // stack of 16
void Restore_Mouse_Position(void);
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);  // confines, stack of 16
void Push_Mouse_Move_Restriction(void);                           // lifts the last one
void Init_Mouse_Position(int x, int y);

// The host's close request: the modal waits call fct when the event queue is
// empty (or for a "close" event); fct may end the process. Null removes it.
void JUVSetCloseFct(int (*fct)(void));

#endif
