// Busy buttons and scales of the window graphics layer.
#include "zelklib/zelk_busy.h"

#include <chrono>

#include "zelklib/zelk_internal.h"
#include "zelklib/zelk_window.h"
#include "platform/zelkwin/zelkwin.h"

// Runs small animated buttons and progress bars on the screen from state records held in two fixed
// arrays. XDEFBB and XDEFBS turn window coordinates into screen pixels and store them, XINIBB
// starts a button and may attach a scale, and XSHWBB or XWAIT move it on through Step_Button once
// its due time has come. XEXIBB draws the tick, frees the scale and leaves the button undefined,
// so the order is define, start, step, end. The state fields guard that order: starting, stepping
// or ending a button in the wrong state draws nothing.
BusyButton BusyButtons[BUSY_BUTTONS];
BusyScale BusyScales[BUSY_SCALES];
int BusyInterval = 200;

namespace {

// Ball offsets of the twelve phases, clockwise from the top.
const int kPhaseDx[12] = {0, 3, 5, 6, 5, 3, 0, -3, -5, -6, -5, -3};
// Paired by index with kPhaseDx: phase 0 is (0, -6), phase 3 is (6, 0). Offsets reach 6 and the
// ball 2 more, so it stays within 8 pixels of the centre, inside the 9-pixel face that XINIBB
// fills.
const int kPhaseDy[12] = {-6, -5, -3, 0, 3, 5, 6, 5, 3, 0, -3, -5};

const unsigned char kBall[5] = {0x70, 0xb8, 0xf8, 0xf8, 0x70};

// Stands before kTick, which takes its address; its null link ends the layer list.
const MaskImageLayer kTickShade = {
    0,
    {
        0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u,
        0x00000000u, 0x00000000u, 0x00000002u, 0x00000002u,
        0x00000002u, 0x00000006u, 0x0000000Cu, 0x00000018u,
        0x00000030u, 0x00000020u, 0x00000060u, 0x000000C0u,
        0x00000180u, 0x00000300u, 0x00000200u, 0x00000600u,
        0x00000C00u, 0x00001800u, 0x00001000u, 0x00003000u,
        0x00006000u, 0x0000C000u, 0x00018000u, 0x00030000u,
        0x000E0000u, 0x00000000u, 0x00000000u, 0x00000000u,
    },
    nullptr,
};

const MaskImageLayer kTick = {
    0,
    {
        0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u,
        0x00000038u, 0x0000007Cu, 0x000000FCu, 0x000001FCu,
        0x000003FCu, 0x000007F8u, 0x000007F0u, 0x00000FE0u,
        0x00001FC0u, 0x00003FC0u, 0x00003F80u, 0x0E007F00u,
        0x1F00FE00u, 0x1F81FC00u, 0x1FC3FC00u, 0x1FE3F800u,
        0x0FF7F000u, 0x07FFE000u, 0x03FFE000u, 0x01FFC000u,
        0x00FF8000u, 0x007F0000u, 0x003E0000u, 0x001C0000u,
        0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u,
    },
    &kTickShade,
};

// Clock ticks of 1 ms: the steady clock, or the clock a test installed.
int Steady_Now(void)
{
    using namespace std::chrono;
    // The first call sets the origin, so ticks start near 0; an int holds a little under 25 days
    // of them.
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

// Never null: Zelk_Set_Uhr puts Steady_Now back when it is given null, so Now can call it
// unchecked.
int (*Zelk_Uhr)(void) = Steady_Now;

int Now(void) { return Zelk_Uhr(); }

// The due tick itself counts: with due = 400 the step runs at 400, not at 399.
bool Due(const BusyButton& b)
{
    return Now() - b.due >= 0;
}

// Leaves the foreground colour at ci; the former colour is not put back.
void Fill(int x1, int y1, int x2, int y2, int ci)
{
    pxFgc(ci);
    pxRect(x1, y1, x2, y2);
}

void Line(int x1, int y1, int x2, int y2, int ci)
{
    pxFgc(ci);
    pxLine(x1, y1, x2, y2);
}

// Only the first failed check is reported. Callers index BusyButtons after a true result, which
// means 0 to 19.
bool Button_Number_Ok(const char* name, int n)
{
    if (!XLayer.initialised) {
        Zelk_Message("%s: Grafic-System ist nicht initialisiert", name);
        return false;
    }
    if (n < 0 || n >= BUSY_BUTTONS) {
        Zelk_Message("%s: Busy-Button-Number out of Range (<0 or >19)", name);
        return false;
    }
    return true;
}

// Empties the bar but not the frame one pixel outside it. The field done stays as it is; XDEFBS
// and XINIBB set it to 0 before the bar fills again.
void Clear_Scale(BusyScale* s)
{
    Fill(s->x1, s->y1, s->x2, s->y2, GetJUVColor(-1));
}

// One step of a running button: the scale to the count, the ball one phase on.
void Step_Button(BusyButton& b, int count)
{
    // Positions are stored as screen pixels, and an earlier call may have left the view on a
    // window.
    Zelk_View_Screen();
    pxFlsh();
    if (b.total != 0 && b.scale) {
        BusyScale* s = b.scale;
        // The count is cut to the total so the bar cannot pass x2, and the product is formed in 64
        // bits because count times width can exceed an int. With x1 = 100, x2 = 300, total = 50
        // and count = 20, w is 20 * 200 / 50 = 80.
        int c = count < b.total ? count : b.total;
        int w = static_cast<int>(static_cast<int64_t>(c) * (s->x2 - s->x1) / b.total);
        // Just the new strip is painted, and a smaller count changes nothing. XWAIT relies on this
        // when it steps with count 0.
        if (w > s->done) {
            Fill(s->x1 + s->done, s->y1, s->x1 + w, s->y2, GetJUVColor(-6));
            s->done = w;
        }
    }
    // The old ball is painted over in the face colour before the phase changes; afterwards its
    // position would be lost.
    Draw_Busy_Ball(b.cx + kPhaseDx[b.phase], b.cy + kPhaseDy[b.phase], GetJUVColor(-4));
    b.phase = (b.phase + 1) % 12;
    Draw_Busy_Ball(b.cx + kPhaseDx[b.phase], b.cy + kPhaseDy[b.phase], BLACK_CI);
    // Counted from now, not from the old due time, so a late step is not followed by a burst of
    // catching up.
    b.due = Now() + BusyInterval;
    pxFlsh();
}

} // namespace

// XEXIBB subtracts these offsets and Draw_Mask_Image adds them again, so they cancel out there.
const MaskImage BusyTickImage = {39, 35, 32, 32, &kTick};

// Draws nothing and keeps an installed clock; the fresh records have state 0 and no scale.
void Zelk_Reset_Busy(void)
{
    for (BusyButton& b : BusyButtons)
        b = BusyButton();
    for (BusyScale& s : BusyScales)
        s = BusyScale();
    BusyInterval = 200;
}

void XDEFBB(const int* window, const int* button, const int* x, const int* y)
{
    if (!Button_Number_Ok("XDEFBB", *button) || !Zelk_Window_Ok("XDEFBB", *window))
        return;
    const XWindowRecord& w = XLayer.windows[*window];
    BusyButton& b = BusyButtons[*button];
    // The frame reaches 10 pixels from the centre: with w.x1 = 50 and x = 5, cx is 65 and the
    // frame runs from 55 to 75.
    b.cx = w.x1 + *x + 10;
    b.cy = w.y1 + *y + 10;
    Zelk_View_Window(*window);
    // Light above and left, dark below and right makes the button look raised; XEXIBB draws the
    // same lines with the colours swapped.
    const int light = GetJUVColor(-2), dark = GetJUVColor(-3);
    Line(b.cx - 10, b.cy + 10, b.cx + 10, b.cy + 10, dark);
    Line(b.cx + 10, b.cy - 10, b.cx + 10, b.cy + 10, dark);
    Line(b.cx - 10, b.cy - 10, b.cx + 10, b.cy - 10, light);
    Line(b.cx - 10, b.cy - 10, b.cx - 10, b.cy + 10, light);
    pxFlsh();
    b.state = 1;
    b.total = 0;
}

void XDEFBS(const int* window, const int* scale, const int* x1, const int* y1, const int* x2,
            const int* y2)
{
    if (!XLayer.initialised) {
        Zelk_Message("XDEFBS: Grafic-System ist nicht initialisiert");
        return;
    }
    if (*scale < 0 || *scale >= BUSY_SCALES) {
        Zelk_Message("XDEFBS: Busy_Scale_Number out of Range (<0 or >9)");
        return;
    }
    if (!Zelk_Window_Ok("XDEFBS", *window))
        return;
    const XWindowRecord& w = XLayer.windows[*window];
    BusyScale& s = BusyScales[*scale];
    s.x1 = w.x1 + *x1;
    s.y1 = w.y1 + *y1;
    s.x2 = w.x1 + *x2;
    s.y2 = w.y1 + *y2;
    Zelk_View_Window(*window);
    pxFlsh();
    Clear_Scale(&s);
    const int shade = GetJUVColor(-3), sun = GetJUVColor(-2);
    // The frame lies one pixel outside the bar, so neither clearing nor filling touches it.
    Line(s.x1 - 1, s.y1 - 1, s.x2 + 1, s.y1 - 1, shade);
    Line(s.x1 - 1, s.y1 - 1, s.x1 - 1, s.y2 + 1, shade);
    Line(s.x1 - 1, s.y2 + 1, s.x2 + 1, s.y2 + 1, sun);
    Line(s.x2 + 1, s.y1 - 1, s.x2 + 1, s.y2 + 1, sun);
    pxFlsh();
    s.done = 0;
    s.state = 1;
}

void XINIBB(const int* button, const int* total, const int* scale)
{
    if (!XLayer.initialised) {
        Zelk_Message("XINIBB: Grafic-System ist nicht initialisiert");
        return;
    }
    if (*button < 0 || *button >= BUSY_BUTTONS) {
        Zelk_Message("XINIBB: Busy-Button-Number out of Range (<0 or >19)");
        return;
    }
    BusyButton& b = BusyButtons[*button];
    if (b.state == 0) {
        Zelk_Message("XINIBB: Busy-Button nicht definiert");
        return;
    }
    Zelk_View_Screen();
    pxFlsh();
    // A restart first gives back the old scale, emptied and merely defined.
    if (b.state == 2 && b.scale) {
        Clear_Scale(b.scale);
        b.scale->state = 1;
    }
    // The button runs from here on, whatever the scale checks below find: a bad scale number only
    // sets total to 0, and the ball circles without a bar.
    b.state = 2;
    b.phase = 0;
    b.due = Now() + BusyInterval;
    b.scale = nullptr;
    b.total = *total;
    Fill(b.cx - 9, b.cy - 9, b.cx + 9, b.cy + 9, GetJUVColor(-4));
    Draw_Busy_Ball(b.cx, b.cy, GetJUVColor(-6));
    Draw_Busy_Ball(b.cx + kPhaseDx[0], b.cy + kPhaseDy[0], BLACK_CI);
    // Without a total the scale argument is not read.
    if (b.total == 0) {
        pxFlsh();
        return;
    }
    if (*scale < 0 || *scale >= BUSY_SCALES) {
        Zelk_Message("XINIBB: Scale-Number out of Range (<0 or >9)");
        b.total = 0;
        return;
    }
    BusyScale& s = BusyScales[*scale];
    if (s.state == 0) {
        Zelk_Message("XINIBB: Scale-Area nicht definiert");
        b.total = 0;
        return;
    }
    s.state = 2;
    s.done = 0;
    b.scale = &s;
    Clear_Scale(&s);
    pxFlsh();
}

void XSHWBB(const int* button, const int* count)
{
    if (!XLayer.initialised) {
        Zelk_Message("XSHWBB: Grafic-System ist nicht initialisiert");
        return;
    }
    if (*button < 0 || *button >= BUSY_BUTTONS) {
        Zelk_Message("XSHWBB: Busy-Button-Number out of Range (<0 or >19)");
        return;
    }
    BusyButton& b = BusyButtons[*button];
    if (b.state == 0) {
        Zelk_Message("XSHWBB: Busy-Button (%d) ist nicht definiert0", *button);
        return;
    }
    if (b.state == 1) {
        Zelk_Message("XSHWBB: Busy-Button (%d) ist nicht initialisiert", *button);
        return;
    }
    // Calls before the due time draw nothing, so a computation may report as often as it likes; a
    // step shows the count passed with that call.
    if (Due(b))
        Step_Button(b, *count);
}

void Zelk_Set_Uhr(int (*now)(void)) { Zelk_Uhr = now ? now : Steady_Now; }

void XWAIT(const int* t)
{
    if (*t < 1)
        return;
    // Hundredths of a second become milliseconds: t = 50 waits 500. The loop polls until the clock
    // passes end, so an installed test clock must advance between calls.
    const int end = Now() + 10 * *t;
    // One message per button and wait; a due button stays due while the layer is closed and would
    // report on every round.
    bool reported[BUSY_BUTTONS] = {false};
    while (Now() - end < 0) {
        for (int i = 0; i < BUSY_BUTTONS; ++i) {
            BusyButton& b = BusyButtons[i];
            if (b.state != 2 || !Due(b))
                continue;
            if (!XLayer.initialised) {
                if (!reported[i])
                    Zelk_Message("XSHWBB: Grafic-System ist nicht initialisiert");
                reported[i] = true;
                continue;
            }
            Step_Button(b, 0);
        }
    }
}

void XEXIBB(const int* button)
{
    if (!Button_Number_Ok("XEXIBB", *button))
        return;
    BusyButton& b = BusyButtons[*button];
    if (b.state != 2) {
        Zelk_Message("XEXIBB: wrong Busy-Button Status");
        return;
    }
    Zelk_View_Screen();
    pxFlsh();
    Fill(b.cx - 9, b.cy - 9, b.cx + 9, b.cy + 9, GetJUVColor(-6));
    const int sun = GetJUVColor(-2), shade = GetJUVColor(-3);
    Line(b.cx - 10, b.cy + 10, b.cx + 10, b.cy + 10, sun);
    Line(b.cx + 10, b.cy - 10, b.cx + 10, b.cy + 10, sun);
    Line(b.cx - 10, b.cy - 10, b.cx + 10, b.cy - 10, shade);
    Line(b.cx - 10, b.cy - 10, b.cx - 10, b.cy + 10, shade);
    // The tick's top-left corner at (cx - 8, cy - 19).
    Draw_Mask_Image(&BusyTickImage, b.cx - 8 - BusyTickImage.x_offset,
                    b.cy - 19 - BusyTickImage.y_offset);
    if (b.scale) {
        Clear_Scale(b.scale);
        b.scale->state = 1;
        b.scale = nullptr;
    }
    // Undefined, not just stopped: XINIBB refuses the button until XDEFBB has run again.
    b.state = 0;
    pxFlsh();
}

void Draw_Mask_Image(const MaskImage* image, int x, int y)
{
    if (!image)
        return;
    const int x1 = x + image->x_offset, y1 = y + image->y_offset;
    // The layers change the foreground colour, so it is kept here and put back after the last one.
    const int fg = pxQFgc();
    bool first = true;
    for (const MaskImageLayer* l = image->layers; l; l = l->next) {
        pxFgc(first ? YELLOW_CI : BLACK_CI);
        pxMask(x1, y1, x1 + image->width - 1, y1 + image->height - 1, l->rows, 4);
        first = false;
    }
    pxFgc(fg);
}

// Also erases: Step_Button calls it with the face colour at the old position. The colour stays
// set.
void Draw_Busy_Ball(int x, int y, int colour)
{
    pxFgc(colour);
    pxMask(x - 2, y - 2, x + 2, y + 2, static_cast<const void*>(kBall), 1);
}
