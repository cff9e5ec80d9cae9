// Small drawing aids of property sheets: field boxes and texts, the sheet zoom, the pop-up sheets
// of picture buttons, the "optische Kontrolle" button, bit arrays and colour lightness.
#include "itools/draw_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "juvlib/juv_heap.h"
#include "itools/tool_alloc.h"
#include "itools/tool_progress.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Field box: right edge truncated to a whole pixel.
void Field_Box(int x, int y, double width_chars)
{
    // Eight pixels a character: x 10 with 2.6 characters gives 30.8 and ends at pixel 30.
    pxRect(x - 1, y + 3, static_cast<int>(x + 8 * width_chars), y - 10);
}

void Side_Frame(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

int Step(int from, int to, float fraction)
{
    return static_cast<int>(std::lround(from + (to - from) * fraction));
}

int Round_Component(double c)
{
    double v = c * 255.0;
    return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

}  // namespace

void Draw_Field_Background(int x, int y, double width_chars)
{
    int kept = pxQFgc();
    pxFgc(GetJUVColor(-1));
    Field_Box(x, y, width_chars);
    pxFgc(kept);
}

// Unlike Draw_Field_Background, this leaves the new colour set for whatever is drawn next.
void Fill_Field_Box(int x, int y, double width_chars, int ci)
{
    pxFgc(GetJUVColor(ci));
    Field_Box(x, y, width_chars);
}

void Draw_Text_In_Color(int x, int y, const char* text, int font, int ci)
{
    int kept = pxQFgc();
    Pop_RFont(font);
    pxFgc(GetJUVColor(ci));
    if (text == nullptr) text = "";
    pxText(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
    pxFgc(kept);
}

void Draw_Field_Text(int x, int y, const char* text, int font, int state)
{
    // State 0 takes the colour Draw_Field_Background fills with, so on such a box the text does
    // not show.
    int ci = state == -1 ? -6 : (state == 0 ? -1 : -9);
    Draw_Text_In_Color(x, y, text, font, ci);
}

// The bit 0x10000 is no part of the font number: it is taken out before the font is set and widens
// the result by 2. A text 40 wide gives 43, or 45 with the bit.
int Get_Font_Label_Width(const char* text, int font)
{
    int extra = 0;
    if (font & 0x10000) {
        font &= ~0x10000;
        extra = 2;
    }
    Pop_RFont(font);
    int width = Get_Text_Width(text);
    Push_RFont();
    return width + 3 + extra;
}

// Seven frames lead from the first rectangle to the second, both ends included. Each is drawn
// twice around the sleep, and the two calls have to stay identical. The colour is put back as
// found, while the mode is simply set to 0.
void Animate_Sheet_Zoom(int x1, int y1, int x2, int y2, int tx1, int ty1, int tx2, int ty2)
{
    int kept = pxQFgc();
    pxFgc(1);
    pxSBop(3);
    for (int i = 0; i <= 6; i++) {
        float f = static_cast<float>(i) / 6.0f;
        int a = Step(x1, tx1, f), b = Step(y1, ty1, f);
        int c = Step(x2, tx2, f), d = Step(y2, ty2, f);
        Side_Frame(a, b, c, d);
        pxFlsh();
        JUVSleep(10);
        Side_Frame(a, b, c, d);
    }
    pxFgc(kept);
    pxSBop(0);
}

namespace {

// Buttons are numbered from 1, so 99 stays distinct from them only with fewer than 99 pictures.
enum { PICTURE_CHOICE_OUTSIDE = 99, PICTURE_DIB_MODE = 201 };

// Pointer offset from the sheet's corner when a sheet was last left (0, 0: not yet).
struct PointerOffset {
    int x, y;
};
// Rows and columns remember separate offsets, each shared by all sheets of its direction.
PointerOffset Row_Offset = {0, 0};
PointerOffset Column_Offset = {0, 0};

// Geometry of one picture-choice sheet, relative to its upper left corner.
struct ChoiceLayout {
    int width, height;
    int title_x1, title_x2;  // the title is drawn at both (bold)
    int button_x, button_y;  // first button
    int step_x, step_y;      // to the next button
    int strip_x2, strip_y2;  // far corner of the picture strip
    int pointer_x, pointer_y;  // first pointer position
    bool column;
};

int Round_Half(double v)
{
    return static_cast<int>(std::lround(v));
}

ChoiceLayout Row_Layout(const PictureChoice& c, int title_width, int font_height)
{
    ChoiceLayout l;
    // Gaps of 5 lie between the cells: three cells 20 wide take 70, and 86 with the margins.
    int cells = c.count * c.cell_width + 5 * (c.count - 1);
    int buttons = cells + 16;
    int p;
    if (buttons < title_width) {
        l.width = title_width + 16;
        l.title_x1 = 8;
        // A wider title sets the width and the cells are centred under it: title 100 and cells 70
        // give width 116, p 23 and button_x 22.
        p = Round_Half((title_width + 16 - cells) / 2.0);
        l.button_x = p - 1;
    } else {
        l.width = buttons;
        l.title_x1 = Round_Half((buttons - title_width) / 2.0);
        l.button_x = 7;
        p = 8;
    }
    l.title_x2 = l.title_x1 - 1;
    l.height = font_height + 20 + c.cell_height;
    l.button_y = font_height + 12;
    l.step_x = c.cell_width + 5;
    l.step_y = 0;
    // Without pictures `cells` is -5, so the width of one cell is used.
    l.strip_x2 = l.button_x + (c.count > 0 ? cells : c.cell_width);
    l.strip_y2 = l.button_y + c.cell_height;
    l.pointer_x = p + c.cell_width / 2;
    l.pointer_y = font_height + 12 + c.cell_height / 2;
    l.column = false;
    return l;
}

ChoiceLayout Column_Layout(const PictureChoice& c, int title_width, int font_height)
{
    ChoiceLayout l;
    l.width = std::max(c.cell_width + 16, title_width + 16);
    for (int i = 0; i < c.count; i++) {
        const char* comment = c.comments ? c.comments[i] : nullptr;
        // The 21 is 8 left of the comment, 5 between it and the button, and 8 at the right edge. A
        // comment 60 wide and cells of 20 give width 101, with the text from 8 to 68 and the
        // button from 73.
        l.width = std::max(l.width, c.cell_width + 21 + Get_Text_Width(comment));
    }
    l.height = c.count * c.cell_height + 5 * c.count + font_height + 15;
    l.title_x1 = 8;
    l.title_x2 = 9;
    l.button_x = l.width - 8 - c.cell_width;
    l.button_y = font_height + 12;
    l.step_x = 0;
    l.step_y = c.cell_height + 5;
    l.strip_x2 = l.button_x + c.cell_width;
    l.strip_y2 = l.button_y +
                 (c.count > 0 ? c.count * c.cell_height + 5 * (c.count - 1) : c.cell_height);
    l.pointer_x = c.cell_width / 2 + 8;
    l.pointer_y = font_height + 12 + c.cell_height / 2;
    l.column = true;
    return l;
}

int Run_Picture_Choice(const PictureChoice& c, bool column, PointerOffset* offset)
{
    const char* title = c.title ? c.title : "";
    // Set before measuring and kept until the labels are drawn, so the widths in the layout match
    // the drawn text.
    Pop_RFont(0);
    int title_width = Get_Text_Width(title);
    int font_height = RFONT_HEIGHT;
    ChoiceLayout l = column ? Column_Layout(c, title_width, font_height)
                            : Row_Layout(c, title_width, font_height);

    int x1 = c.sheet_x, y1 = c.sheet_y, x2 = c.sheet_x + l.width, y2 = c.sheet_y + l.height;
    // The corners go in by address and may come back changed, so everything below is placed from
    // x1 and y1, not from sheet_x and sheet_y.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Animate_Sheet_Zoom(c.anchor_x, c.anchor_y, c.anchor_x + l.width / 2,
                       c.anchor_y + l.height / 2, x1, y1, x2, y2);
    Define_Prop_Sheet(x1, y1, x2, y2, c.count, 0, "", 0, 0);

    int n = c.count > 0 ? c.count : 0;
    int* buttons = static_cast<int*>(Check_Allocated(
        JUVCalloc(__FILE__, __LINE__, "Run_Picture_Choice", n > 0 ? n : 1, sizeof(int))));
    for (int i = 0; i < n; i++) {
        int bx = x1 + l.button_x + i * l.step_x, by = y1 + l.button_y + i * l.step_y;
        buttons[i] = Add_Single_Button_to_PS(bx, by, 1, i + 1, nullptr, nullptr, 0);
        Change_Action_State_PS(buttons[i], 0);
        Reset_Button_Frame(buttons[i]);
        Set_Comment_to_Button_PS(buttons[i], c.comments ? c.comments[i] : nullptr);
    }
    // A click anywhere outside the buttons, on the sheet or beside it, ends with 99.
    Add_Escape_Area_to_PS(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, PICTURE_CHOICE_OUTSIDE);
    Add_Escape_Area_to_PS(x1, y1, x2, y2, PICTURE_CHOICE_OUTSIDE);

    // The sheet is drawn first, then the title, the pictures and the labels on it.
    Activate_Prop_Sheet();
    pxFgc(BLACK_CI);
    pxText(x1 + l.title_x1, y1 + font_height + 6, title, -1);
    pxText(x1 + l.title_x2, y1 + font_height + 6, title, -1);
    if (c.picture)
        pxDrawTransparentDIB(c.picture, x1 + l.button_x, y1 + l.button_y, x1 + l.strip_x2,
                             y1 + l.strip_y2, PICTURE_DIB_MODE, -1, 192, 192, 192);
    for (int i = 0; i < n; i++) Snap_Colored_Layout_of_Single_Button(buttons[i]);
    if (column) {
        for (int i = 0; i < n; i++) {
            const char* comment = c.comments ? c.comments[i] : nullptr;
            if (comment)
                pxText(x1 + 8, y1 + l.button_y + i * l.step_y + (font_height + c.cell_height) / 2 + 1,
                       comment, -1);
        }
    }
    Push_RFont();

    if (offset->x == 0 && offset->y == 0)
        msStCu(x1 + l.pointer_x, y1 + l.pointer_y);
    else
        msStCu(x1 + offset->x, y1 + offset->y);

    pxBuff(pxBuff(0));
    int result = Edit_Prop_Sheet();
    GetJUVMessage(1, nullptr);
    // Kept relative to the corner: a pointer at 130 on a sheet at 100 gives 30, and a next sheet
    // at 200 puts it at 230.
    offset->x = M_XPOS - x1;
    offset->y = M_YPOS - y1;
    Undefine_Prop_Sheet();
    JUVFree(__FILE__, __LINE__, "Run_Picture_Choice", buttons);
    // Picture numbers 1 to count pass unchanged; count + 1, which no picture has, becomes -1.
    return result == c.count + 1 ? -1 : result;
}

}  // namespace

int Run_Picture_Choice_Row(PictureChoice choice)
{
    return Run_Picture_Choice(choice, false, &Row_Offset);
}

int Run_Picture_Choice_Column(PictureChoice choice)
{
    return Run_Picture_Choice(choice, true, &Column_Offset);
}

// With (0, 0) in both, the next sheet of either direction takes the pointer position of its
// layout.
void Forget_Picture_Choice_Pointer(void)
{
    Row_Offset = Column_Offset = {0, 0};
}

int Add_Visual_Check_Button(int x, int y, int id)
{
    int button = Add_Single_Button_to_PS(x, y, 1, id, nullptr, nullptr, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}

// The bits start at 0 whatever `value` is, as that is only stored. The old bytes pointer is
// overwritten without being released, so an array in use has to be freed first.
int Init_Bit_Array(BitArray* array, int bits, int value)
{
    if (bits < 0) bits = 0;
    array->bits = bits;
    array->value = value;
    array->position = 0;
    // Rounded up to whole bytes, so 9 bits take 2. The cast keeps the addition from overflowing
    // int.
    size_t n = (static_cast<size_t>(bits) + 7) / 8;
    // At least one byte, so that an empty array is not taken for a failed allocation.
    array->bytes = static_cast<unsigned char*>(
        Check_Allocated(JUVCalloc(__FILE__, __LINE__, "Init_Bit_Array", n > 0 ? n : 1, 1)));
    return 0;
}

// Goes to hue, saturation and lightness, scales the lightness and goes back: (50, 150, 50) at 20
// percent gives (60, 180, 60). Black stays black. Results can pass 255, as grey 200 at 50 percent
// gives 300, so callers have to clamp them.
void Change_RGB_Lightness(int* r, int* g, int* b, double percentage)
{
    double rr = *r / 255.0, gg = *g / 255.0, bb = *b / 255.0;
    double v = std::fmax(rr, std::fmax(gg, bb));
    double m = std::fmin(rr, std::fmin(gg, bb));
    double l = (v + m) / 2.0;
    double h = 0.0, s = 0.0;
    // Black would divide by v + m and grey by d, both 0 there, so these colours keep h and s at 0.
    if (l > 0.0) {
        double d = v - m;
        if (d > 0.0) {
            s = l <= 0.5 ? d / (v + m) : d / (2.0 - v - m);
            double r2 = (v - rr) / d, g2 = (v - gg) / d, b2 = (v - bb) / d;
            if (rr == v)
                h = gg == m ? 5.0 + b2 : 1.0 - g2;
            else if (gg == v)
                h = bb == m ? 1.0 + r2 : 3.0 - b2;
            else
                h = rr == m ? 3.0 + g2 : 5.0 - r2;
            h /= 6.0;
        }
    }

    l *= 1.0 + percentage * 0.01;

    double V = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    if (V <= 0.0) {
        rr = gg = bb = 0.0;
    } else {
        // Lightness is the mean of the largest and smallest component, so this is the new smallest
        // one.
        double M = 2.0 * l - V;
        double sv = (V - M) / V;
        double h6 = 6.0 * h;
        int sextant = static_cast<int>(h6);
        // The hue's share of its sextant, scaled to V - M: `up` climbs from M by it and `down`
        // drops from V.
        double f = V * sv * (h6 - sextant);
        double up = M + f, down = V - f;
        switch (sextant) {
        case 0: rr = V; gg = up; bb = M; break;
        case 1: rr = down; gg = V; bb = M; break;
        case 2: rr = M; gg = V; bb = up; break;
        case 3: rr = M; gg = down; bb = V; break;
        case 4: rr = up; gg = M; bb = V; break;
        case 5: rr = V; gg = M; bb = down; break;
        default: break;  // the components as they came
        }
    }
    *r = Round_Component(rr);
    *g = Round_Component(gg);
    *b = Round_Component(bb);
}

int Clamp_Color_Component(int c)
{
    return c < 0 ? 0 : (c > 255 ? 255 : c);
}

int Change_Color_Lightness(int ci, double percentage)
{
    int r = 0, g = 0, b = 0;
    pxQCR(ci, &r, &g, &b);
    Change_RGB_Lightness(&r, &g, &b, percentage);
    // Limited before the search, since lightening can push components past 255.
    return Nearest_Color_Index(Clamp_Color_Component(r), Clamp_Color_Component(g),
                               Clamp_Color_Component(b));
}
