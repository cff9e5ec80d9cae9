// Calculation progress window.
#include "dozuriro/extraction/nwgncalc.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "dozuriro/model/nchwdata.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// DEFAULT_WIDTH is DEFAULT_LABEL_WIDTH plus the 316 pixels that Open_Fortschritt adds to a
// caller's label width (115 + 316 = 431), so these values must change together. BAR_LINES matches
// the bar rectangles, whose rows y1 + 15 to y1 + 25 make 11.
enum {
    LABEL_FONT = 4096,
    TEXT_FONT = 4098,
    DEFAULT_LABEL_WIDTH = 115,
    DEFAULT_WIDTH = 431,
    HEIGHT = 134,
    HEIGHT_ESC = 152,
    ROW_STEP = 40,
    BAR_LINES = 11,
    LABEL_MAX = 80
};

const char* const kDefaultLabels[FORTSCHRITT_BALKEN] = {"Nachweise", "Teilnachweise",
                                                        "Nachweispunkte"};

// Both corners belong to the rectangle, so its width is x2 - x1 + 1.
struct Rect {
    int x1, y1, x2, y2;
};

struct Bar {
    Rect r;
    // Painting resumes here; it lags behind the last value while the growth is too small to be
    // drawn.
    int reached;          // pixel column reached
    float last;           // last value
    float pixelsPerUnit;
    float start;
};

// What a text line shows: unknown (after opening), nothing, or the text.
struct Zeile {
    bool bekannt;
    bool leer;
    std::string text;
};

// All zero means closed: no flags set and every text line unknown. Opening and closing both reset
// the whole record.
struct Window {
    int open;
    int32_t flags;
    char labels[FORTSCHRITT_BALKEN][LABEL_MAX];
    int32_t labelWidth;
    int32_t dx, dy, extra;
    Rect frame;
    Bar bars[FORTSCHRITT_BALKEN];
    Rect lines[FORTSCHRITT_BALKEN];
    Zeile shown[FORTSCHRITT_BALKEN];
};

Window g_win = {};

// Palette colours, looked up once on the first painting.
bool g_colours_known = false;
int g_shades[6];
int g_black;

void Look_Up_Colours(void)
{
    if (g_colours_known) return;
    static const int rgb[6][3] = {{26, 16, 149},   {59, 51, 166},   {91, 87, 183},
                                  {125, 119, 198}, {157, 153, 213}, {190, 187, 228}};
    for (int i = 0; i < 6; ++i) g_shades[i] = Nearest_Color_Index(rgb[i][0], rgb[i][1], rgb[i][2]);
    g_black = Nearest_Color_Index(0, 0, 0);
    g_colours_known = true;
}

// Guards the public calls that take a bar or line index, which is why updates to a closed window
// do nothing.
bool Valid(int index)
{
    return g_win.open && index >= 0 && index < FORTSCHRITT_BALKEN;
}

// Leaves the foreground colour changed, so text drawn afterwards must set its own.
void Fill(const Rect& r, int colour)
{
    pxFgc(colour);
    pxRect(r.x1, r.y1, r.x2, r.y2);
}

// Columns from..to of the bar in the six shades, from the edges towards the middle line.
void Paint_Stretch(const Bar& bar, int from, int to)
{
    Look_Up_Colours();
    for (int j = 0; j < BAR_LINES; ++j) {
        // Row j and row 10 - j share a shade: rows 0 and 10 take shade 0, the middle row 5 takes
        // shade 5.
        pxFgc(g_shades[std::min(j, BAR_LINES - 1 - j)]);
        pxLine(from, bar.r.y1 + j, to, bar.r.y1 + j);
    }
}

// Empties the key queue. Other keys are dropped, and after a "no" the loop goes on, so a second
// waiting Esc asks again.
void Esc_Poll(void)
{
    while (hitkey() != -1) {
        if (getkey() != ZW_KEY_ESC) continue;
        Init_Message();
        Fill_Message("Soll die Berechnung abgebrochen werden ?");
        if (Answer_is_Yes(0))
            Log_Nachweis_Message(0, 3, "**** Abbruch der Berechnung durch Anwender ****");
    }
}

} // namespace

int Open_Fortschritt(const FortschrittVorgaben* record)
{
    if (g_win.open) return 1;
    Window& w = g_win;
    // The zeroing also terminates the labels: strncpy below copies at most 79 characters and
    // leaves the last byte 0.
    w = Window{};
    w.flags = record ? record->flags : 0;
    w.labelWidth = DEFAULT_LABEL_WIDTH;
    int width = DEFAULT_WIDTH;
    for (int i = 0; i < FORTSCHRITT_BALKEN; ++i) {
        const char* text = kDefaultLabels[i];
        // A null entry keeps its default label. The flag can only be set when there is a record,
        // as flags is 0 without one.
        if ((w.flags & FORTSCHRITT_TEXTE) && record->texte[i]) text = record->texte[i];
        std::strncpy(w.labels[i], text, LABEL_MAX - 1);
    }
    if (w.flags & FORTSCHRITT_TEXTE) {
        w.labelWidth = std::max(record->labelBreite, 0);
        width = w.labelWidth + 316;
    }
    if (w.flags & FORTSCHRITT_VERSATZ) {
        w.dx = record->xVersatz;
        w.dy = record->yVersatz;
        w.extra = record->zusatzBreite;
        width += w.extra;
    }
    const bool esc = (w.flags & FORTSCHRITT_ESC) != 0;
    const int height = esc ? HEIGHT_ESC : HEIGHT;
    // Centred on the full width, including any extra width, before the offset is applied. A 1280
    // pixel screen and the default width give 640 - 215 = 425.
    int x1 = NPIXEL_X / 2 - width / 2 + w.dx;
    int y1 = NPIXEL_Y / 2 - height / 2 + w.dy;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    // Takes the corners by address and may change them, so bars, lines and labels are placed from
    // x1 and y1 only after this call.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    w.frame = {x1, y1, x2, y2};
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, nullptr, 0, 0);
    Activate_Prop_Sheet();
    w.open = 1;

    for (int i = 0; i < FORTSCHRITT_BALKEN; ++i) {
        Bar& bar = w.bars[i];
        // By default the bar runs from x1 + 132 to x1 + 416, a span of 284 pixels. A different
        // label width leaves that span alone because the window grows with it; the extra width
        // lengthens the bar.
        bar.r = {x1 + w.labelWidth + 17, y1 + 15 + ROW_STEP * i, x1 + width - 15,
                 y1 + 25 + ROW_STEP * i};
        bar.reached = bar.r.x1;
        w.lines[i] = {x1 + 21, y1 + 32 + ROW_STEP * i, x1 + width - 15, y1 + 47 + ROW_STEP * i};
        Draw_Funny_Area_to_PS(2, bar.r.x1 - 1, bar.r.y1 - 1, bar.r.x2 + 1, bar.r.y2 + 1, 0);
        Fill(bar.r, WHITE_CI);
    }
    Pop_RFont(LABEL_FONT);
    pxFgc(BLACK_CI);
    for (int i = 0; i < FORTSCHRITT_BALKEN; ++i)
        pxBTxt(x1 + 8, (w.bars[i].r.y1 + w.bars[i].r.y2) / 2, w.labels[i], 10);
    Push_RFont();
    if (esc) {
        Pop_RFont(TEXT_FONT);
        pxFgc(BLACK_CI);
        pxBTxt(x1 + width / 2, y2 - 11, "Esc-Taste  >>>>  Abbruch der Berechnung", 210);
        Push_RFont();
    }
    while (hitkey() != -1) getkey();
    return 1;
}

int Open_Fortschritt_Standard(void)
{
    return Open_Fortschritt(nullptr);
}

void Close_Fortschritt(void)
{
    // Closing a window that is not open must not take another sheet away.
    if (!g_win.open) return;
    Undefine_Prop_Sheet();
    // Forgetting the shown texts matters: the next window starts blank, and a remembered text
    // would be skipped as already displayed.
    g_win = Window{};
}

void Set_Fortschritt_Bereich(int bar, float start, float end)
{
    if (!Valid(bar)) return;
    Bar& b = g_win.bars[bar];
    // With the default span of 284, a range of 0 to 100 gives 2.84 pixels per unit. An empty or
    // reversed range gives 0, which avoids the division and keeps the bar at its left edge.
    b.pixelsPerUnit = start < end ? static_cast<float>(b.r.x2 - b.r.x1) / (end - start) : 0.0f;
    b.last = start;
    b.start = start;
    Fill(b.r, WHITE_CI);
    b.reached = b.r.x1;
}

void Set_Fortschritt_Wert(int bar, float value)
{
    if (!Valid(bar)) return;
    Bar& b = g_win.bars[bar];
    // Stored even when nothing is painted, so that Step_Fortschritt keeps counting through steps
    // too small to see.
    b.last = value;
    const double offset = static_cast<double>(value - b.start) * b.pixelsPerUnit;
    // Limited to the bar while still a double, before the conversion to int. In the 0 to 100
    // example, value 50 lands at x1 + 142 and value 200 at x2.
    const double column = std::min<double>(b.r.x1 + std::max(offset, 0.0), b.r.x2);
    const int reached = static_cast<int>(column);
    // Redrawn when it has grown by a 32nd of its width or reached its end: a few dozen times
    // per range however many steps it takes.
    const int stufe = std::max(1, (b.r.x2 - b.r.x1) / 32);
    // A span of 284 needs 284 / 32 = 8 new pixels. Smaller growth adds up because reached stays
    // put until painting. A lower value erases nothing; only setting a new range clears the bar.
    if (reached > b.reached && (reached - b.reached >= stufe || reached >= b.r.x2)) {
        Paint_Stretch(b, b.reached, reached);
        b.reached = reached;
    }
    // Runs on every call, painted or not, so Esc is noticed between redraws.
    if (g_win.flags & FORTSCHRITT_ESC) Esc_Poll();
}

void Step_Fortschritt(int bar)
{
    // Checked here as well because the last value is read from the array before
    // Set_Fortschritt_Wert can test the index.
    if (!Valid(bar)) return;
    Set_Fortschritt_Wert(bar, g_win.bars[bar].last + 1.0f);
}

void Set_Fortschritt_Punkt(int n)
{
    Set_Fortschritt_Wert(2, static_cast<float>(n) + 1.0f);
}

void Step_Fortschritt_Punkt(void)
{
    Step_Fortschritt(2);
}

void Set_Fortschritt_Text(int line, const char* text)
{
    if (!Valid(line)) return;
    // A line that shows the text already is left as it is.
    Zeile& z = g_win.shown[line];
    // Null and an empty string both store an empty text, so leer has to tell them apart.
    if (z.bekannt && (text ? !z.leer && z.text == text : z.leer)) return;
    z.bekannt = true;
    z.leer = !text;
    z.text = text ? text : "";
    const Rect& r = g_win.lines[line];
    // Wipes the old text; for a null text this is all that is drawn.
    Fill(r, GetJUVColor(-1));
    if (!text) return;
    Look_Up_Colours();
    Pop_RFont(TEXT_FONT);
    pxFgc(g_black);
    pxBTxt(r.x1 + 4, r.y1, r.x2, r.y2, text, 110);
    Push_RFont();
}

namespace {

// Bar 0 is left alone and keeps its progress across the reading and calculation phases.
void Init_Lesen_Rechnen(const char* title, float start, float end)
{
    Set_Fortschritt_Text(0, title);
    Set_Fortschritt_Text(1, nullptr);
    Set_Fortschritt_Text(2, nullptr);
    Set_Fortschritt_Bereich(1, 0.0f, 1.0f);
    Set_Fortschritt_Bereich(2, start, end);
}

} // namespace

void Init_Fortschritt_Einlesen(float start, float end)
{
    Init_Lesen_Rechnen("Einlesen der Lastfallergebnisse", start, end);
}

void Init_Fortschritt_Berechnung(float start, float end)
{
    Init_Lesen_Rechnen("Berechnung der Lastfallergebnisse", start, end);
}

void Show_Fortschritt_Schreiben(void)
{
    if (g_win.flags & FORTSCHRITT_OHNE_SCHREIBEN) return;
    Set_Fortschritt_Text(1, "Die Ergebnisse werden geschrieben");
}

void Show_Fortschritt_Knoten(void)
{
    Set_Fortschritt_Text(1, "Die Knotenergebnisse werden berechnet");
}

// The result is 1 whatever the user answered, so it cannot be used to detect a cancel.
int Check_Fortschritt_Abbruch(void)
{
    if (g_win.open && (g_win.flags & FORTSCHRITT_ESC)) Esc_Poll();
    return 1;
}
