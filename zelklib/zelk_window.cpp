// Window graphics layer of the numeric library.
#include "zelklib/zelk_window.h"

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "juvlib/juv_hooks.h"
#include "juvlib/juv_param.h"
#include "platform/msvcrt/msvcrt.h"
#include "zelklib/zelk_internal.h"
#include "zelklib/zelk_status.h"
#include "platform/zelkwin/zelkwin.h"

// Draws windows, lines, symbols, polygons, logos and text for numeric code through the px
// functions. XINITS comes first: it enters graphics mode, sets the palette and makes window 0 the
// whole screen; XINITW then adds windows, whose records are kept in XLayer until XEXITW clears
// them. Line, rectangle, symbol, polygon and text calls check the window, set the view to it and
// add its corner to their coordinates. Zelk_Check_Break at the head of the drawing calls ends the
// process there after a break request or a recorded signal. Failed checks return without drawing
// in the window, and Zelk_Message shows their text only with the debug flag.
XLayerState XLayer;

namespace {

// Marker symbols: 7 x 7 pixels, one byte a row, bit 7 the leftmost pixel.
const unsigned char kSymbols[32][7] = {
    {0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x38, 0x38, 0x38, 0x00, 0x00},
    {0x00, 0x10, 0x38, 0x7c, 0x38, 0x10, 0x00}, {0x00, 0x38, 0x7c, 0x7c, 0x7c, 0x38, 0x00},
    {0x00, 0x7c, 0x7c, 0x7c, 0x7c, 0x7c, 0x00}, {0x10, 0x38, 0x7c, 0xfe, 0x7c, 0x38, 0x10},
    {0x38, 0x7c, 0xfe, 0xfe, 0xfe, 0x7c, 0x38}, {0x7c, 0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0x7c},
    {0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0xfe}, {0x00, 0x00, 0x10, 0x38, 0x10, 0x00, 0x00},
    {0x00, 0x10, 0x10, 0x7c, 0x10, 0x10, 0x00}, {0x10, 0x10, 0x10, 0xfe, 0x10, 0x10, 0x10},
    {0x38, 0x38, 0xfe, 0xfe, 0xfe, 0x38, 0x38}, {0x00, 0x00, 0x28, 0x10, 0x28, 0x00, 0x00},
    {0x00, 0x44, 0x28, 0x10, 0x28, 0x44, 0x00}, {0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82},
    {0x00, 0x6c, 0x7c, 0x38, 0x7c, 0x6c, 0x00}, {0xc6, 0xee, 0x7c, 0x38, 0x7c, 0xee, 0xc6},
    {0x10, 0x54, 0x38, 0xfe, 0x38, 0x54, 0x10}, {0x00, 0x00, 0x10, 0x28, 0x10, 0x00, 0x00},
    {0x00, 0x10, 0x28, 0x44, 0x28, 0x10, 0x00}, {0x10, 0x28, 0x44, 0x82, 0x44, 0x28, 0x10},
    {0x10, 0x38, 0x6c, 0xc6, 0x6c, 0x38, 0x10}, {0x00, 0x38, 0x44, 0x44, 0x44, 0x38, 0x00},
    {0x38, 0x44, 0x82, 0x82, 0x82, 0x44, 0x38}, {0x00, 0x38, 0x7c, 0x6c, 0x7c, 0x38, 0x00},
    {0x38, 0x7c, 0xee, 0xc6, 0xee, 0x7c, 0x38}, {0x7c, 0xfe, 0xc6, 0xc6, 0xc6, 0xfe, 0x7c},
    {0x00, 0x00, 0x38, 0x28, 0x38, 0x00, 0x00}, {0x00, 0x7c, 0x44, 0x44, 0x44, 0x7c, 0x00},
    {0xfe, 0x82, 0x82, 0x82, 0x82, 0x82, 0xfe}, {0xfe, 0xfe, 0xc6, 0xc6, 0xc6, 0xfe, 0xfe},
};

// Vector logos of the sibling products, program numbers 1..9.
const char* const kLogoFiles[9] = {
    "ZLOGO01.RPC", "ZLOGO02.RPC", "ZLOGO03.RPC", "ZLOGO04.RPC", "ZLOGO05.RPC",
    "ZLOGO06.RPC", "ZLOGO07.RPC", "ZLOGO08.RPC", "ZLOGO09.RPC",
};

// One palette entry: the slot, the global that receives the slot number, and the default colour,
// which an environment variable may replace.
struct ColourSetup {
    int index;
    int* variable;
    const char* env;  // null: none
    int r, g, b;
};

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

void Set_Colour(const ColourSetup& c)
{
    *c.variable = c.index;
    int r = c.r, g = c.g, b = c.b;
    if (c.env) {
        const char* value = JUVGetEnv(c.env);
        int v[3];
        // All three numbers or none: "200 100" yields only two, so the defaults stay. Reading into
        // v keeps such a partial result away from r, g and b.
        if (value && sscanf(value, "%d%d%d", &v[0], &v[1], &v[2]) == 3) {
            r = v[0];
            g = v[1];
            b = v[2];
        }
    }
    pxSCR(c.index, r, g, b);
}

// The first `length` characters of text (up to its end).
std::string Text_Of(const char* text, int length)
{
    if (!text || length <= 0)
        return std::string();
    // The length is an upper limit; the text may end earlier with a zero byte and needs none
    // within the length.
    return std::string(text, strnlen(text, static_cast<size_t>(length)));
}

bool Initialised_Or_Report(const char* name)
{
    if (XLayer.initialised)
        return true;
    Zelk_Message("%s: Grafic-System ist nicht initialisiert", name);
    return false;
}

void Line(int x1, int y1, int x2, int y2, int ci)
{
    pxFgc(ci);
    pxLine(x1, y1, x2, y2);
}

void Fill(int x1, int y1, int x2, int y2, int ci)
{
    pxFgc(ci);
    pxRect(x1, y1, x2, y2);
}

// Text drawing of XTEXT, XTEXTR and XNUMB after the font check.
void Draw_Window_Text(const char* name, int window, int font, int colour, int x, int y,
                      const std::string& text)
{
    if (!Zelk_Window_Ok(name, window))
        return;
    // The record and the view are used only after the window check, which keeps the index inside
    // the array.
    Zelk_View_Window(window);
    const XWindowRecord& w = XLayer.windows[window];
    pxSFnt(font);
    pxFgc(colour);
    pxText(w.x1 + x, w.y1 + y, text.c_str(), static_cast<int>(text.size()));
}

void Text_Checked(int window, int font, int colour, int x, int y, const std::string& text)
{
    Zelk_Check_Break();
    if (!Initialised_Or_Report("XTEXT"))
        return;
    // Bit 0x1000 is hidden from the range check but passed on to pxSFnt: 0x1001 is tested as font
    // 1 and accepted, 3 is refused.
    int base = font & ~0x1000;
    if (base < 0 || base > 2) {
        Zelk_Message("XTEXT: unknown Font-Number");
        return;
    }
    Draw_Window_Text("XTEXT", window, font, colour, x, y, text);
}

// Polygon points offset by the window's corner.
void Offset_Polygon(int window, int* xs, int* ys)
{
    // The stored points stay relative, so the same polygon can be drawn in several windows. Both
    // target arrays need room for poly_count values.
    const XWindowRecord& w = XLayer.windows[window];
    for (int i = 0; i < XLayer.poly_count; ++i) {
        xs[i] = XLayer.poly_x[i] + w.x1;
        ys[i] = XLayer.poly_y[i] + w.y1;
    }
}

// Does no checks itself, which lets XINITS clear window 0 before the layer counts as initialised.
void Clear_Window(int window)
{
    const XWindowRecord& w = XLayer.windows[window];
    Zelk_View_Window(window);
    Fill(w.x1, w.y1, w.x2, w.y2, w.colour);
}

} // namespace

// ---- Shared helpers ------------------------------------------------------------

void Zelk_Check_Break(void)
{
    // The count does not tell SIGINT from SIGQUIT; either request goes on as SIGINT and gives
    // error number -3.
    if (Break_Count() > 0)
        Signal_Handler(SIGINT, 0);
    Handle_Pending_Signal();
}

void Zelk_Message(const char* format, ...)
{
    if (!XLayer.debug)
        return;
    char buf[512];
    va_list ap;
    va_start(ap, format);
    crt_vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    // Waits for a key, so with the debug flag set a reported check halts the program until one is
    // pressed.
    Show_Debug_Message(buf);
}

// Callers take a reference to the window record only after a 1 from here; window 0 passes once
// XINITS has defined it.
int Zelk_Window_Ok(const char* name, int window)
{
    if (window < 0 || window >= X_WINDOWS) {
        Zelk_Message("%s: Window_Index (%d) - Out of Range", name, window);
        return 0;
    }
    if (!XLayer.windows[window].defined) {
        Zelk_Message("%s: Uninitialized Window: %d", name, window);
        return 0;
    }
    return 1;
}

void Zelk_View_Screen(void)
{
    // The corners are inclusive, hence the last pixel and not the size.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

void Zelk_View_Window(int window)
{
    const XWindowRecord& w = XLayer.windows[window];
    pxView(w.x1, w.y1, w.x2, w.y2);
}

// ---- Entry points ----------------------------------------------------------------

void XINITS(int* width, int* height)
{
    // A second call changes nothing but still returns the screen size; either pointer may be null.
    if (XLayer.initialised) {
        Zelk_Message("XINITS: Grafic-System ist bereits initialisiert");
        if (width)
            *width = NPIXEL_X;
        if (height)
            *height = NPIXEL_Y;
        return;
    }
    Init_JUV_Hooks();
    // Only tested for null; the text of the value is not looked at.
    XLayer.debug = JUVGetEnv("ZELKDBG") != nullptr;
    Init_Grafik_Mode();
    initDOSCritErr();
    const ColourSetup colours[] = {
        {12, &MENUE_SHAD_CI, "SHADOW.CI", 97, 76, 52},
        {10, &BUTTON_CI, "BUTTON.CI", 177, 139, 95},
        {11, &MENUE_CI, "MENUE.CI", 148, 116, 79},
        {13, &MENUE_SUN_CI, "SUNNY.CI", 229, 175, 113},
        {14, &MENUE_LIN_CI, "DARK.CI", 46, 36, 24},
        {0, &BLACK_CI, nullptr, 0, 0, 0},
        {15, &YELLOW_CI, nullptr, 230, 230, 0},
    };
    Set_Colour(colours[0]);
    XLayer.background = GetJUVColor(-6);
    // The screen's record is filled by hand because XINITW accepts only 1 to 20. With saved = 0 it
    // has no picture to put back.
    XWindowRecord& screen = XLayer.windows[0];
    screen.defined = 1;
    screen.type = 0;
    screen.x1 = 0;
    screen.y1 = 0;
    screen.x2 = NPIXEL_X - 1;
    screen.y2 = NPIXEL_Y - 1;
    screen.saved = 0;
    screen.colour = XLayer.background;
    JUVSetFrameTitle(CurOb_Basicname());
    Clear_Window(0);
    for (size_t i = 1; i < sizeof colours / sizeof colours[0]; ++i)
        Set_Colour(colours[i]);
    // Marks the slots that the table above sets, 0 and 10 to 15; XCOLOR marks a further slot when
    // it sets it.
    for (int i = 0; i < 16; ++i)
        XLayer.colour_flags[i] = (i == 0 || i >= 10) ? 1 : 0;
    // Starts at 1 so that the screen's record, just set up, stays defined.
    for (int i = 1; i < X_WINDOWS; ++i)
        XLayer.windows[i] = XWindowRecord();
    Zelk_Reset_Busy();
    XLayer.poly_count = 0;
    // Set after windows, busy displays and polygon are ready, since entry points take this flag as
    // leave to draw.
    XLayer.initialised = 1;
    if (width)
        *width = NPIXEL_X;
    if (height)
        *height = NPIXEL_Y;
}

void XCOLOR(const int* index, const int* red, const int* green, const int* blue)
{
    if (!XLayer.initialised) {
        Zelk_Message("XCOLOR: Grafikfunktionen nicht initialsiert");
        return;
    }
    // Slots 10 to 15 hold the layer's own colours and cannot be changed here.
    if (*index < 0 || *index > 9) {
        Zelk_Message("XCOLOR: Color-Index out of Range (<1 or >10)");
        return;
    }
    // Out-of-range parts are pulled to the nearest limit: 300 becomes 255 and -5 becomes 0.
    pxSCR(*index, Clamp(*red, 0, 255), Clamp(*green, 0, 255), Clamp(*blue, 0, 255));
    XLayer.colour_flags[*index] = 1;
}

void XINITW(const int* window, const int* type, const int* px1, const int* py1, const int* px2,
            const int* py2, const int* colour, const int* save)
{
    Zelk_Check_Break();
    if (!XLayer.initialised) {
        Zelk_Message("XINITW: Grafikfunktionen nicht initialsiert");
        return;
    }
    if (*type < 1 || *type > 3) {
        Zelk_Message("XINITW: nicht definierter Window-Typ");
        return;
    }
    if (*window < 1 || *window > 20) {
        Zelk_Message("XINITW: Window-Nr. out of Range (<1 or >20)");
        return;
    }
    XWindowRecord& w = XLayer.windows[*window];
    if (w.defined) {
        Zelk_Message("XINITW: Window ist bereits definiert");
        return;
    }
    // The limits leave one pixel free on each side for the frame: px1 = 0 becomes 1, and the frame
    // line falls on 0.
    int x1 = Clamp(*px1, 1, NPIXEL_X - 2), x2 = Clamp(*px2, 1, NPIXEL_X - 2);
    int y1 = Clamp(*py1, 1, NPIXEL_Y - 2), y2 = Clamp(*py2, 1, NPIXEL_Y - 2);
    // The corners may come in any order; later code relies on x1 <= x2 and y1 <= y2.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    int saved = 0;
    // Has to run before anything is drawn, and takes in the frame, so that XEXITW can bring back
    // what was underneath.
    if (*save)
        saved = Save_Screen_Rectangle(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
    Zelk_View_Screen();
    // Type 3 draws nothing; it only records the area, which may still be saved.
    if (*type == 1 || *type == 2) {
        // Type 2 uses the two edge colours the other way round, so it looks sunken where type 1
        // looks raised.
        int light = GetJUVColor(*type == 1 ? -2 : -3);
        int dark = GetJUVColor(*type == 1 ? -3 : -2);
        Fill(x1, y1, x2, y2, *type == 1 ? GetJUVColor(-1) : *colour);
        Line(x1 - 1, y1 - 1, x2, y1 - 1, light);
        Line(x1 - 1, y1 - 1, x1 - 1, y2, light);
        Line(x1, y2 + 1, x2 + 1, y2 + 1, dark);
        Line(x2 + 1, y1, x2 + 1, y2 + 1, dark);
        pxFlsh();
    }
    // The record is written only after the checks have passed; a refused call leaves the number
    // free.
    w.defined = 1;
    w.type = *type;
    w.x1 = x1;
    w.y1 = y1;
    w.x2 = x2;
    w.y2 = y2;
    w.saved = saved;
    // Used by later clears. A type 1 window is first filled with GetJUVColor(-1), whatever colour
    // is given.
    w.colour = *colour;
}

void XCLW(const int* window, const int* mode)
{
    Zelk_Check_Break();
    if (!XLayer.initialised || !Zelk_Window_Ok("XCLW", *window))
        return;
    // Mode 0 fills the window at once; any other value wipes it line by line.
    if (*mode == 0) {
        Clear_Window(*window);
    } else {
        Zelk_View_Window(*window);
        Wipe_X_Window(*window);
    }
}

// Draws in the current view; XCLW sets it to the window before the call.
void Wipe_X_Window(int window)
{
    if (window < 0 || window >= X_WINDOWS)
        return;
    const XWindowRecord& w = XLayer.windows[window];
    pxFgc(w.colour);
    // Pass i draws the rows and columns i, i + 15, i + 30 and so on from the corner. In a window
    // 40 pixels high, pass 0 draws rows 0, 15 and 30, pass 1 rows 1, 16 and 31; after 15 passes
    // the whole area is covered.
    for (int i = 0; i < 15; ++i) {
        for (int y = w.y1 + i; y <= w.y2; y += 15)
            pxLine(w.x1, y, w.x2, y);
        for (int x = w.x1 + i; x <= w.x2; x += 15)
            pxLine(x, w.y1, x, w.y2);
    }
    pxFlsh();
}

void XLINE(const int* window, const int* colour, const int* x1, const int* y1, const int* x2,
           const int* y2)
{
    Zelk_Check_Break();
    if (!Initialised_Or_Report("XLINE") || !Zelk_Window_Ok("XLINE", *window))
        return;
    Zelk_View_Window(*window);
    const XWindowRecord& w = XLayer.windows[*window];
    // Both ends are relative to the window: with w.x1 = 100, an x1 of 10 lands on screen column
    // 110.
    Line(w.x1 + *x1, w.y1 + *y1, w.x1 + *x2, w.y1 + *y2, *colour);
}

void XRECTE(const int* window, const int* colour, const int* x1, const int* y1, const int* x2,
            const int* y2)
{
    Zelk_Check_Break();
    if (!XLayer.initialised || !Zelk_Window_Ok("XRECTE", *window))
        return;
    Zelk_View_Window(*window);
    const XWindowRecord& w = XLayer.windows[*window];
    Fill(w.x1 + *x1, w.y1 + *y1, w.x1 + *x2, w.y1 + *y2, *colour);
}

void XSYMB(const int* window, const int* colour, const int* symbol, const int* x, const int* y)
{
    Zelk_Check_Break();
    if (!Initialised_Or_Report("XSYMB"))
        return;
    // Checked before the number indexes the 32 symbols.
    if (*symbol < 0 || *symbol > 31) {
        Zelk_Message("XSYMB: Symbol-Number out of Range");
        return;
    }
    if (!Zelk_Window_Ok("XSYMB", *window))
        return;
    Zelk_View_Window(*window);
    const XWindowRecord& w = XLayer.windows[*window];
    int cx = w.x1 + *x, cy = w.y1 + *y;
    pxFgc(*colour);
    // Three pixels to each side make the 7 x 7 field, so the given point is the symbol's middle
    // pixel.
    pxMask(cx - 3, cy - 3, cx + 3, cy + 3, static_cast<const void*>(kSymbols[*symbol]), 1);
}

// Starts a new polygon; the count of 1 drops former points. XINITS sets the count to 0, so points
// given before it are lost.
void XSTPLY(const int* x, const int* y)
{
    XLayer.poly_x[0] = *x;
    XLayer.poly_y[0] = *y;
    XLayer.poly_count = 1;
}

void XDFPLY(const int* x, const int* y)
{
    // A full polygon keeps its points and refuses further ones, so poly_count never goes past the
    // arrays.
    if (XLayer.poly_count >= X_POLYGON_MAX) {
        Zelk_Message("XDFPLY: Zu viele Punkte im Polygonzug");
        return;
    }
    XLayer.poly_x[XLayer.poly_count] = *x;
    XLayer.poly_y[XLayer.poly_count] = *y;
    ++XLayer.poly_count;
}

void XFIPLY(const int* window, const int* colour)
{
    Zelk_Check_Break();
    if (!Initialised_Or_Report("XFIPLY"))
        return;
    if (XLayer.poly_count < 1) {
        Zelk_Message("XFIPLY: Es ist kein Polygonzug definiert");
        return;
    }
    if (!Zelk_Window_Ok("XFIPLY", *window))
        return;
    Zelk_View_Window(*window);
    // Sized for the largest polygon, as XDFPLY lets the count grow no further. The stored points
    // remain, so XDRPLY can outline the same polygon afterwards.
    int xs[X_POLYGON_MAX], ys[X_POLYGON_MAX];
    Offset_Polygon(*window, xs, ys);
    pxFgc(*colour);
    pxFill(XLayer.poly_count, xs, ys);
}

void XDRPLY(const int* window, const int* colour)
{
    Zelk_Check_Break();
    if (!Initialised_Or_Report("XDRPLY"))
        return;
    if (XLayer.poly_count == 0) {
        Zelk_Message("XDRPLY: Es ist kein Polygonzug definiert");
        return;
    }
    if (!Zelk_Window_Ok("XDRPLY", *window))
        return;
    Zelk_View_Window(*window);
    int xs[X_POLYGON_MAX], ys[X_POLYGON_MAX];
    Offset_Polygon(*window, xs, ys);
    pxFgc(*colour);
    const int n = XLayer.poly_count;
    for (int i = 0; i < n; ++i) {
        // The remainder closes the outline: with n = 4 the lines run 0-1, 1-2, 2-3 and 3-0. A
        // single point gives a line from the point to itself.
        int j = (i + 1) % n;
        pxLine(xs[i], ys[i], xs[j], ys[j]);
    }
}

void XLOGO(const int* window, const int* program, const int* x, const int* y)
{
    Zelk_Check_Break();
    if (!Initialised_Or_Report("XLOGO") || !Zelk_Window_Ok("XLOGO", *window))
        return;
    // The position is passed on without the window's corner and so means screen pixels; the window
    // itself is only checked.
    Zelk_View_Screen();
    if (*program >= 1 && *program <= 9) {
        // Looked up on first use and then kept; -1 in c[0] marks them as not yet fetched. Later
        // palette changes do not alter the choice.
        static int c[4] = {-1, -1, -1, -1};
        if (c[0] < 0) {
            c[0] = Nearest_Color_Index(33, 33, 40);
            c[1] = Nearest_Color_Index(80, 80, 95);
            c[2] = Nearest_Color_Index(145, 145, 170);
            c[3] = Nearest_Color_Index(190, 190, 220);
        }
        Set_RPC_Color(-1, c[2], -1, c[1], c[0], -1, c[3]);
        Draw_RPC_File(kLogoFiles[*program - 1], *x, *y);
    } else {
        pxDrawTransparentDIB("ZARIDEZO.RED", *x, *y, *x + 80, *y + 57, 210, 0, 192, 192, 192);
    }
    pxFlsh();
}

void XTEXT(const int* window, const int* font, const int* colour, const int* x, const int* y,
           const char* text, int length)
{
    Text_Checked(*window, *font, *colour, *x, *y, Text_Of(text, length));
}

void XTEXTR(const int* window, const int* font, const int* x, const int* y, const char* text,
            int length)
{
    const std::string t = Text_Of(text, length);
    // The order matters: the second text lies one pixel up and left and covers the first, which
    // shows only as an edge below and to the right.
    Text_Checked(*window, *font, GetJUVColor(-2), *x, *y, t);
    Text_Checked(*window, *font, GetJUVColor(-3), *x - 1, *y - 1, t);
}

void XNUMB(const int* window, const int* font, const int* colour, const int* x, const int* y,
           const int* number)
{
    Zelk_Check_Break();
    if (!Initialised_Or_Report("XNUMB"))
        return;
    // Plain numbers 0 to 2 only; the 0x1000 bit that XTEXT accepts is refused here.
    if (*font < 0 || *font > 2) {
        Zelk_Message("XNUMB: unknown Font-Number");
        return;
    }
    // Enough for the longest int: "-2147483648" takes 11 characters and the end mark.
    char buf[16];
    crt_snprintf(buf, sizeof buf, "%d", *number);
    Draw_Window_Text("XNUMB", *window, *font, *colour, *x, *y, buf);
}

void XEXITW(const int* window)
{
    Zelk_Check_Break();
    if (!Initialised_Or_Report("XEXITW"))
        return;
    if (*window < 0 || *window >= X_WINDOWS || !XLayer.windows[*window].defined) {
        Zelk_Message("XEXITW: Window ist nicht initialsiert");
        return;
    }
    XWindowRecord& w = XLayer.windows[*window];
    Zelk_View_Screen();
    // Either way covers the frame too, one pixel beyond the area. The saved picture dates from
    // XINITW, so anything drawn there since then disappears.
    if (w.saved)
        Restore_Screen_Rectangle(w.saved);
    else
        Fill(w.x1 - 1, w.y1 - 1, w.x2 + 1, w.y2 + 1, XLayer.background);
    // Makes the number free for XINITW and forgets the saved picture, so it cannot be restored
    // twice.
    w = XWindowRecord();
    pxFlsh();
}

int XSAVE(const int* window)
{
    Zelk_Check_Break();
    if (!Zelk_Window_Ok("XRSTO", *window))
        return -1;
    const XWindowRecord& w = XLayer.windows[*window];
    // Copies the area without its frame, unlike the picture that XINITW saves.
    return Copy_Screen_Rectangle(w.x1, w.y1, w.x2, w.y2) != 0 ? -1 : 0;
}

int XRSTO(const int* window)
{
    Zelk_Check_Break();
    if (!Zelk_Window_Ok("XRSTO", *window))
        return -1;
    const XWindowRecord& w = XLayer.windows[*window];
    // Pastes at the place of the window given now; a nonzero result becomes -1.
    return Paste_Screen_Rectangle(w.x1, w.y1, w.x2, w.y2) != 0 ? -1 : 0;
}

void XFLUSH(void)
{
    if (XLayer.initialised)
        pxFlsh();
    else
        Zelk_Message("XFLUSH: Grafic-System ist nicht initialisiert");
}

// Shows text only with the debug flag, and then waits for a key in Show_Debug_Message.
void XMSG(const char* text, int length)
{
    if (!XLayer.initialised) {
        Zelk_Message("XMSG: Grafic-System ist nicht initialisiert");
        return;
    }
    if (length < 0)
        return;
    char buf[X_MESSAGE_MAX + 1];
    Copy_Bounded(text, buf, sizeof buf, length);
    Show_Debug_Message(buf);
}

// Goes to standard output and needs no graphics. The flush brings the line out at once even when
// the output is buffered.
void XPRINT(const char* text, int length)
{
    if (length < 0)
        return;
    char buf[X_MESSAGE_MAX + 1];
    Copy_Bounded(text, buf, sizeof buf, length);
    crt_printf("%s\n", buf);
    fflush(stdout);
}

int XGETK(void)
{
    int key = getkey();
    // Tested after the key has been read, so a break that arrives during the wait is noticed
    // before the key is returned. Key code 3 is treated as a break too.
    if (Break_Count() > 0 || key == 3)
        Signal_Handler(SIGINT, 0);
    Handle_Pending_Signal();
    return key;
}

int Get_Host_Color_Ref(const int* code)
{
    return GetJUVColor(*code);
}

void Show_Debug_Message(const char* text)
{
    if (!XLayer.debug)
        return;
    const int w = NPIXEL_X, h = NPIXEL_Y;
    int v[4];
    // A message can come in the middle of drawing, so view and foreground colour are kept and put
    // back at the end.
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    const int fg = pxQFgc();
    Zelk_View_Screen();
    // The bar is 26 rows high; with h = 480 it covers rows 225 to 250. Its pixels are saved before
    // the fill.
    int saved = Save_Screen_Rectangle(0, h / 2 - 15, w - 1, h / 2 + 10);
    Fill(0, h / 2 - 15, w - 1, h / 2 + 10, GetJUVColor(-2));
    pxFgc(GetJUVColor(-3));
    pxText(20, h / 2 + 2, text ? text : "", -1);
    pxFlsh();
    // Keeps the bar visible until a key is pressed; the next line removes it.
    getkey();
    Restore_Screen_Rectangle(saved);
    pxView(v[0], v[1], v[2], v[3]);
    pxFgc(fg);
}

int Check_X_Window(const char* name, int window)
{
    // A null name becomes an empty text because the messages print it with %s.
    return Zelk_Window_Ok(name ? name : "", window);
}

int Always_One(void)
{
    return 1;
}
