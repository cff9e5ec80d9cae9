// Small drawing aids of property sheets: the box and text of an input field,
// coloured text, the zooming frame of a pop-up sheet, the "optische
// Kontrolle" button, a small bit array and the lightness change of a colour
// in the HLS model. Coordinates are screen pixels (y downwards); texts are
// drawn with their base line at y.
#ifndef DRAW_HELPERS_H
#define DRAW_HELPERS_H

#include <cstdint>

// Field background: filled in the host colour -1 from (x - 1, y + 3) to
// (x + 8 * width, y - 10); the drawing colour is kept.
void Draw_Field_Background(int x, int y, double width_chars);
// The same box in colour ci, which stays set.
void Fill_Field_Box(int x, int y, double width_chars, int ci);
// Text in a font and colour; font and drawing colour are restored.
void Draw_Text_In_Color(int x, int y, const char* text, int font, int ci);
// Field text in the colour of its state: -1 inactive (host colour -6),
// 0 normal (-1), any other value highlighted (-9).
void Draw_Field_Text(int x, int y, const char* text, int font, int state);

// Width of a label in a font: the text width + 3; with the flag 0x10000 in
// the font number (cleared for the measurement) + 2 more.
int Get_Font_Label_Width(const char* text, int font);

// Zooming frame from the start to the target rectangle: seven exclusive-or
// frames, each drawn, flushed, held 10 ms and removed.
void Animate_Sheet_Zoom(int x1, int y1, int x2, int y2, int tx1, int ty1, int tx2, int ty2);

// A pop-up sheet of picture buttons that zooms open from the anchor.
struct PictureChoice {
    int anchor_x, anchor_y;   // the point the sheet zooms open from
    int sheet_x, sheet_y;     // the wanted upper left corner
    const char* title;
    int cell_width, cell_height;  // one picture button
    int count;                // number of buttons
    const char* const* comments;  // count tip texts (also the labels of the column form)
    const char* picture;      // bitmap file with all pictures side by side (row) or stacked (column)
};
// Button number 1..count, -1 for the sheet's break, or the sheet's other result
// (99 for a click outside the buttons).
int Run_Picture_Choice_Row(PictureChoice choice);
int Run_Picture_Choice_Column(PictureChoice choice);
// The next sheets put the pointer on their first button again, as at the start of a session.
void Forget_Picture_Choice_Pointer(void);

// The "optische Kontrolle" button of a sheet; returns the host button.
int Add_Visual_Check_Button(int x, int y, int id);

struct BitArray {
    int32_t bits;      // bit count
    int32_t value;     // kept as given
    int32_t position;  // 0 after Init_Bit_Array
    unsigned char* bytes;  // ceil(bits / 8) zero bytes on the tracked heap
};
// Returns 0. A failed allocation ends the process (out-of-memory message).
int Init_Bit_Array(BitArray* array, int bits, int value);

// Lightness change by a percentage (HLS model of Foley and van Dam). The
// components are 0..255 on entry; the results are not limited to 0..255.
void Change_RGB_Lightness(int* r, int* g, int* b, double percentage);
// The colour index nearest to the colour ci changed by the percentage (the
// changed components limited to 0..255 first).
int Change_Color_Lightness(int ci, double percentage);
// A colour component limited to 0..255.
int Clamp_Color_Component(int c);

#endif
