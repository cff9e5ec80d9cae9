// Tests of the window graphics layer: initialisation, window corners, frames, clipped drawing,
// markers, polygons, texts and numbers, colours, saving the area, logos, messages and keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "zelklib/zelk_status.h"
#include "zelklib/zelk_window.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_host_test.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// By-value forms of the by-reference entry points.
void Window(int n, int type, int x1, int y1, int x2, int y2, int colour, int save)
{
    // The entry points take addresses, so the wrappers pass those of their own parameters.
    // Anything a call wrote through them would end in these copies and not reach the test.
    XINITW(&n, &type, &x1, &y1, &x2, &y2, &colour, &save);
}
void Line(int w, int c, int x1, int y1, int x2, int y2) { XLINE(&w, &c, &x1, &y1, &x2, &y2); }
void Rect(int w, int c, int x1, int y1, int x2, int y2) { XRECTE(&w, &c, &x1, &y1, &x2, &y2); }
void Symbol(int w, int c, int s, int x, int y) { XSYMB(&w, &c, &s, &x, &y); }
void Clear(int w, int mode) { XCLW(&w, &mode); }
void Exit_Window(int w) { XEXITW(&w); }
void Text(int w, int font, int c, int x, int y, const char* t, int n)
{
    // The text goes in as a pointer with a length n, so it needs no terminating zero.
    XTEXT(&w, &font, &c, &x, &y, t, n);
}
void Number(int w, int font, int c, int x, int y, int v) { XNUMB(&w, &font, &c, &x, &y, &v); }
void Colour(int i, int r, int g, int b) { XCOLOR(&i, &r, &g, &b); }
// Points are collected first and drawn later: Start_Poly sets the first point, Add_Poly appends,
// and Draw_Poly or Fill_Poly names the window. The coordinates are therefore relative to whichever
// window is given at drawing time.
void Start_Poly(int x, int y) { XSTPLY(&x, &y); }
void Add_Poly(int x, int y) { XDFPLY(&x, &y); }
void Draw_Poly(int w, int c) { XDRPLY(&w, &c); }
void Fill_Poly(int w, int c) { XFIPLY(&w, &c); }
void Logo(int w, int p, int x, int y) { XLOGO(&w, &p, &x, &y); }

// Starts a test with the graphics layer closed, the debug flag unset and an empty call log; a test
// then calls Init or XINITS itself. Checks read three sources: XLayer for the records, ZW_Pixel
// for the drawn result, and the call log for the calls made to the platform layer.
class XLayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("ZELKDBG");
        XEXITS();
        ZW_Reset_Layer();
        // Cleared last, so the calls made by XEXITS and the reset do not count in the test.
        ZW_Clear_Call_Log();
    }
    void TearDown() override
    {
        XEXITS();
        unsetenv("ZELKDBG");
    }
    // The flag is set before XINITS runs, and the log is cleared after it, so counts in a test
    // start behind the initialisation.
    static void Init(bool debug)
    {
        if (debug)
            setenv("ZELKDBG", "", 1);
        int w = 0, h = 0;
        XINITS(&w, &h);
        ZW_Clear_Call_Log();
    }
    // Texts shown in the debug bar since the last clear of the call log.
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> out;
        // Messages are told from other texts by their position alone: x 20 and two pixels below
        // the middle of the screen. A test that draws its own text there would find it among the
        // messages.
        const std::string prefix = "pxText(20," + std::to_string(NPIXEL_Y / 2 + 2) + ",\"";
        // The text ends at the last quote followed by a comma, searched from the right, so a quote
        // and comma inside a message do not cut it short.
        for (const std::string& c : ZW_Get_Call_Log())
            if (c.compare(0, prefix.size(), prefix) == 0)
                out.push_back(c.substr(prefix.size(), c.rfind("\",") - prefix.size()));
        return out;
    }
    // Returns the argument lists of the logged calls to one function, in call order:
    // "pxLine(110,120,110,120)" gives "110,120,110,120". The bracket in the prefix keeps a longer
    // name with the same beginning from matching.
    static std::vector<std::string> Calls(const char* name)
    {
        std::vector<std::string> out;
        const std::string prefix = std::string(name) + "(";
        for (const std::string& c : ZW_Get_Call_Log())
            if (c.compare(0, prefix.size(), prefix) == 0)
                out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
        return out;
    }
};

TEST_F(XLayerTest, InitialisationSetsColoursAndWindowZero)
{
    // The variables must be set before XINITS, which reads them, and are removed straight after
    // it. A BUTTON.CI left behind would change colour 10, whose default red of 177 UserColours
    // relies on.
    setenv("ZW_CUROB_NAME", "Bauteil 7", 1);
    setenv("BUTTON.CI", "1 2 3", 1);
    setenv("MENUE.CI", "1 2", 1);  // not three numbers: default
    int w = 0, h = 0;
    XINITS(&w, &h);
    unsetenv("BUTTON.CI");
    unsetenv("MENUE.CI");
    unsetenv("ZW_CUROB_NAME");
    EXPECT_EQ(w, NPIXEL_X);
    EXPECT_EQ(h, NPIXEL_Y);
    EXPECT_EQ(XLayer.initialised, 1);
    EXPECT_EQ(MENUE_SHAD_CI, 12);
    EXPECT_EQ(BUTTON_CI, 10);
    EXPECT_EQ(MENUE_CI, 11);
    EXPECT_EQ(MENUE_SUN_CI, 13);
    EXPECT_EQ(MENUE_LIN_CI, 14);
    EXPECT_EQ(YELLOW_CI, 15);
    // Index 10 shows the three numbers from BUTTON.CI, while index 11 shows the default because
    // MENUE.CI held two numbers.
    struct Rgb {
        int index, r, g, b;
    } expected[] = {{12, 97, 76, 52},   {10, 1, 2, 3},    {11, 148, 116, 79}, {13, 229, 175, 113},
                    {14, 46, 36, 24},   {0, 0, 0, 0},     {15, 230, 230, 0}};
    for (const Rgb& e : expected) {
        int r, g, b;
        pxQCR(e.index, &r, &g, &b);
        // Packs the three parts into one number, so a single comparison covers them all: 1, 2, 3
        // becomes 65536 + 512 + 3 = 66051.
        EXPECT_EQ(r * 65536 + g * 256 + b, e.r * 65536 + e.g * 256 + e.b) << e.index;
    }
    // Window 0 is the whole screen and is defined by XINITS itself. Corners are inclusive, hence
    // the -1.
    const XWindowRecord& screen = XLayer.windows[0];
    EXPECT_EQ(screen.defined, 1);
    EXPECT_EQ(screen.x2, NPIXEL_X - 1);
    EXPECT_EQ(screen.y2, NPIXEL_Y - 1);
    EXPECT_EQ(screen.colour, GetJUVColor(-6));
    EXPECT_EQ(ZW_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2), GetJUVColor(-6));
    EXPECT_STREQ(ZW_Get_Frame_Title(), "Bauteil 7");
    // With flags of 0 or 1 the sum says that two of these three indices are taken, not which two.
    EXPECT_EQ(XLayer.colour_flags[0] + XLayer.colour_flags[5] + XLayer.colour_flags[12], 2);
    EXPECT_EQ(ZW_Count_Calls("initDOSCritErr"), 1);
}

TEST_F(XLayerTest, MessagesOnlyWithTheDebugFlag)
{
    // Without the flag both wrong calls stay silent and wait for no key.
    Init(false);
    Window(0, 1, 10, 10, 20, 20, 1, 0);
    int w = 0, h = 0;
    XINITS(&w, &h);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ZW_Count_Calls("getkey"), 0);

    // The layer has to be closed first, since XINITS on an open layer just reports that it is
    // already initialised.
    XEXITS();
    Init(true);
    XINITS(&w, &h);
    Window(0, 1, 10, 10, 20, 20, 1, 0);
    Window(3, 4, 10, 10, 20, 20, 1, 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "XINITS: Grafic-System ist bereits initialisiert",
                              "XINITW: Window-Nr. out of Range (<1 or >20)",
                              "XINITW: nicht definierter Window-Typ"}));
    // Each message waits for one key, so three messages make three getkey calls.
    EXPECT_EQ(ZW_Count_Calls("getkey"), 3);
    // The debug bar is put back.
    EXPECT_EQ(ZW_Pixel(5, NPIXEL_Y / 2), GetJUVColor(-6));
}

TEST_F(XLayerTest, WindowCornersAreLimitedAndOrdered)
{
    Init(true);
    // Limiting and ordering both apply: x 5000 becomes NPIXEL_X - 2 and x 0 becomes 1, then the
    // pair is swapped, as is y 30 and 10. The limits leave one pixel at the screen edge, where the
    // frame of a window would lie.
    Window(4, 3, 5000, 30, 0, 10, 7, 0);
    // A reference, so the checks after the second XINITW see the record as it is then.
    const XWindowRecord& w = XLayer.windows[4];
    EXPECT_EQ(w.defined, 1);
    EXPECT_EQ(w.x1, 1);
    EXPECT_EQ(w.x2, NPIXEL_X - 2);
    EXPECT_EQ(w.y1, 10);
    EXPECT_EQ(w.y2, 30);
    Window(4, 1, 100, 100, 200, 200, 3, 1);  // already defined: unchanged
    EXPECT_EQ(w.x1, 1);
    EXPECT_EQ(w.type, 3);
    EXPECT_EQ(Messages(), std::vector<std::string>{"XINITW: Window ist bereits definiert"});
}

TEST_F(XLayerTest, RaisedAndSunkenFrames)
{
    Init(false);
    // Type 1 fills with GetJUVColor(-1) and ignores the colour passed in. The frame lies one pixel
    // outside the corners: 99 on the left and top for corner 100, 201 and 151 on the right and
    // bottom.
    Window(1, 1, 100, 100, 200, 150, GREEN_CI, 0);
    EXPECT_EQ(ZW_Pixel(150, 120), GetJUVColor(-1));
    EXPECT_EQ(ZW_Pixel(99, 99), GetJUVColor(-2));    // top left
    EXPECT_EQ(ZW_Pixel(99, 150), GetJUVColor(-2));   // left
    EXPECT_EQ(ZW_Pixel(150, 151), GetJUVColor(-3));  // bottom
    EXPECT_EQ(ZW_Pixel(201, 100), GetJUVColor(-3));  // right
    // Type 2 swaps the two frame colours, which makes the window look sunken, and fills with the
    // given colour.
    Window(2, 2, 300, 100, 400, 150, GREEN_CI, 0);
    EXPECT_EQ(ZW_Pixel(350, 120), GREEN_CI);
    EXPECT_EQ(ZW_Pixel(350, 99), GetJUVColor(-3));
    EXPECT_EQ(ZW_Pixel(401, 120), GetJUVColor(-2));
    Window(3, 3, 500, 100, 600, 150, GREEN_CI, 0);
    EXPECT_EQ(ZW_Pixel(550, 120), GetJUVColor(-6));  // plain: nothing drawn
}

TEST_F(XLayerTest, DrawingIsRelativeAndClippedToTheWindow)
{
    Init(false);
    Window(1, 3, 100, 100, 300, 200, WHITE_CI, 0);
    // Relative x from -5 to 10 is 95 to 110 on the screen; the part left of 100 is clipped away.
    Line(1, RED_CI, -5, 5, 10, 5);
    EXPECT_EQ(ZW_Pixel(99, 105), GetJUVColor(-6));  // outside the drawing area
    EXPECT_EQ(ZW_Pixel(100, 105), RED_CI);
    EXPECT_EQ(ZW_Pixel(110, 105), RED_CI);
    // Covers 110 to 112 by 120 to 122. The pixel checked is the centre, so the rectangle must be
    // filled and not just outlined.
    Rect(1, BLUE_CI, 10, 20, 12, 22);
    EXPECT_EQ(ZW_Pixel(111, 121), BLUE_CI);
    EXPECT_EQ(ZW_Last_Call("pxView"), "pxView(100,100,300,200)");

    // Type 3 drew nothing when it was defined, yet its colour was stored: clearing fills the area
    // with WHITE_CI.
    Clear(1, 0);
    EXPECT_EQ(ZW_Pixel(110, 105), WHITE_CI);
    // Paints the whole window red, so a pixel missed by the wipe would show.
    Rect(1, RED_CI, 0, 0, 200, 100);
    Clear(1, 1);  // the wipe covers every pixel too
    // Samples a grid instead of testing every pixel, with steps of 7 and 9; ASSERT stops at the
    // first wrong one.
    for (int y = 100; y <= 200; y += 7)
        for (int x = 100; x <= 300; x += 9)
            ASSERT_EQ(ZW_Pixel(x, y), WHITE_CI) << x << "," << y;

}

TEST_F(XLayerTest, WindowChecksReportTheirRoutine)
{
    Init(true);
    // Two kinds of refusal: 5 is a valid number with no window defined, while 22 and -1 lie
    // outside 0 to 20.
    Line(5, RED_CI, 0, 0, 10, 10);
    Line(22, RED_CI, 0, 0, 10, 10);
    Rect(-1, RED_CI, 0, 0, 10, 10);
    Exit_Window(6);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"XLINE: Uninitialized Window: 5",
                                        "XLINE: Window_Index (22) - Out of Range",
                                        "XRECTE: Window_Index (-1) - Out of Range",
                                        "XEXITW: Window ist nicht initialsiert"}));
    EXPECT_EQ(ZW_Count_Calls("pxLine"), 0);
    // Returns 1 for a usable window and 0 for a refused one. Both calls come after the message
    // comparison, so what they report does not disturb it.
    EXPECT_EQ(Check_X_Window("XTEST", 0), 1);
    EXPECT_EQ(Check_X_Window("XTEST", 21), 0);
}

TEST_F(XLayerTest, BeforeInitialisation)
{
    // Opened and closed again, so the calls below meet a layer that was shut down, with the debug
    // flag still set.
    Init(true);
    XEXITS();
    EXPECT_EQ(ZW_Count_Calls("Exit_Grafik_Mode"), 1);
    ZW_Clear_Call_Log();
    Line(0, RED_CI, 0, 0, 10, 10);
    Rect(0, RED_CI, 0, 0, 10, 10);  // silent
    Clear(0, 0);                    // silent
    Text(0, 0, RED_CI, 0, 0, "A", 1);
    Colour(3, 1, 2, 3);
    XFLUSH();
    XMSG("x", 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "XLINE: Grafic-System ist nicht initialisiert",
                              "XTEXT: Grafic-System ist nicht initialisiert",
                              "XCOLOR: Grafikfunktionen nicht initialsiert",
                              "XFLUSH: Grafic-System ist nicht initialisiert",
                              "XMSG: Grafic-System ist nicht initialisiert"}));
    // Five messages draw one bar each. A sixth pxRect would mean that Rect had drawn although the
    // layer is closed.
    EXPECT_EQ(ZW_Count_Calls("pxRect"), 5);  // the debug bars only
}

TEST_F(XLayerTest, MarkerSymbols)
{
    Init(true);
    Window(1, 3, 100, 100, 300, 200, WHITE_CI, 0);
    // The centre 50,50 lies at 150,150 on the screen, and a size of 7 reaches 3 pixels to either
    // side: 147 to 153.
    Symbol(1, RED_CI, 15, 50, 50);  // cross 7
    EXPECT_EQ(ZW_Last_Call("pxMask"), "pxMask(147,147,153,153,1)");
    EXPECT_EQ(ZW_Pixel(147, 147), RED_CI);
    EXPECT_EQ(ZW_Pixel(150, 150), RED_CI);
    EXPECT_EQ(ZW_Pixel(153, 153), RED_CI);
    // A pixel beside the diagonal keeps the background, so the mask paints its set points and
    // leaves the rest alone.
    EXPECT_EQ(ZW_Pixel(148, 147), GetJUVColor(-6));
    Symbol(1, BLUE_CI, 0, 60, 50);  // one pixel
    EXPECT_EQ(ZW_Pixel(160, 150), BLUE_CI);
    EXPECT_EQ(ZW_Pixel(159, 150), GetJUVColor(-6));
    // 32 is refused while 0 is accepted as a symbol above.
    Symbol(1, RED_CI, 32, 50, 50);
    EXPECT_EQ(Messages(), std::vector<std::string>{"XSYMB: Symbol-Number out of Range"});
}

TEST_F(XLayerTest, PolygonBuffer)
{
    Init(true);
    Window(1, 3, 100, 100, 300, 200, WHITE_CI, 0);
    // Before Start_Poly there is no point to draw, so both calls report this and draw nothing.
    Fill_Poly(1, RED_CI);
    Draw_Poly(1, RED_CI);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"XFIPLY: Es ist kein Polygonzug definiert",
                                                    "XDRPLY: Es ist kein Polygonzug definiert"}));
    Start_Poly(10, 20);
    ZW_Clear_Call_Log();
    // A polygon of one point still gives one line, from the point to itself, which sets a single
    // pixel.
    Draw_Poly(1, RED_CI);
    EXPECT_EQ(Calls("pxLine"), std::vector<std::string>{"110,120,110,120"});
    EXPECT_EQ(ZW_Pixel(110, 120), RED_CI);

    Add_Poly(50, 20);
    Add_Poly(50, 60);
    // With the window offset the triangle has its corners at 110,120, 150,120 and 150,160; the
    // pixel 140,130 lies inside it.
    Fill_Poly(1, BLUE_CI);
    EXPECT_EQ(ZW_Pixel(140, 130), BLUE_CI);
    EXPECT_EQ(XLayer.poly_x[1], 50);  // the offset is taken off again
    ZW_Clear_Call_Log();
    // Three points give three lines, the last one closing the figure back to the first point.
    // Correct corners here also show that the fill before did not leave its offset in the buffer.
    Draw_Poly(1, GREEN_CI);
    EXPECT_EQ(Calls("pxLine"), (std::vector<std::string>{"110,120,150,120", "150,120,150,160",
                                                         "150,160,110,120"}));

    // Starts at 3 because three points are already stored, and fills the buffer exactly. Each
    // point stores its own index, so the last entry must be X_POLYGON_MAX - 1.
    for (int i = 3; i < X_POLYGON_MAX; ++i)
        Add_Poly(i, i);
    EXPECT_EQ(XLayer.poly_count, X_POLYGON_MAX);
    ZW_Clear_Call_Log();
    // One point too many is refused with a message; neither the count nor the last stored point
    // may change.
    Add_Poly(1, 1);
    EXPECT_EQ(XLayer.poly_count, X_POLYGON_MAX);
    EXPECT_EQ(XLayer.poly_x[X_POLYGON_MAX - 1], X_POLYGON_MAX - 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"XDFPLY: Zu viele Punkte im Polygonzug"});
}

TEST_F(XLayerTest, TextsAndNumbers)
{
    Init(true);
    Window(1, 3, 100, 100, 300, 200, WHITE_CI, 0);
    // The length decides how much is drawn: 3 of "Abcdef" gives "Abc". Position 5,20 becomes
    // 105,120.
    Text(1, 0x1001, RED_CI, 5, 20, "Abcdef", 3);
    EXPECT_EQ(ZW_Last_Call("pxSFnt"), "pxSFnt(0x1001)");
    EXPECT_EQ(ZW_Last_Call("pxText"), "pxText(105,120,\"Abc\",3)");
    // Without a terminating zero, reading past the given length would leave the array.
    const char unterminated[4] = {'x', 'y', 'z', 'w'};
    Text(1, 2, RED_CI, 5, 20, unterminated, 4);
    EXPECT_EQ(ZW_Last_Call("pxText"), "pxText(105,120,\"xyzw\",4)");
    ZW_Clear_Call_Log();
    // Font 3 is unknown to XTEXT. XNUMB refuses 0x1001, a font that XTEXT accepted above.
    Text(1, 3, RED_CI, 5, 20, "A", 1);
    Number(1, 0x1001, RED_CI, 5, 20, 17);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"XTEXT: unknown Font-Number",
                                                    "XNUMB: unknown Font-Number"}));
    ZW_Clear_Call_Log();
    // The length passed on includes the sign: "-42" has 3 characters.
    Number(1, 1, BLUE_CI, 5, 40, -42);
    EXPECT_EQ(Calls("pxText"), std::vector<std::string>{"105,140,\"-42\",3"});
    EXPECT_EQ(pxQFgc(), BLUE_CI);

    ZW_Clear_Call_Log();
    int w = 1, font = 0, x = 10, y = 30;
    // The relief effect is the same text drawn twice, first at the given position in
    // GetJUVColor(-2), then one pixel up and to the left in GetJUVColor(-3). The order matters,
    // since the second copy lies on top.
    XTEXTR(&w, &font, &x, &y, "Relief", 6);
    EXPECT_EQ(Calls("pxText"),
              (std::vector<std::string>{"110,130,\"Relief\",6", "109,129,\"Relief\",6"}));
    std::vector<std::string> fg = Calls("pxFgc");
    // ASSERT, because the lines below index both entries.
    ASSERT_EQ(fg.size(), 2u);
    EXPECT_EQ(fg[0], std::to_string(GetJUVColor(-2)));
    EXPECT_EQ(fg[1], std::to_string(GetJUVColor(-3)));
}

TEST_F(XLayerTest, UserColours)
{
    Init(true);
    // Parts outside 0 to 255 are limited, not refused: 300 becomes 255 and -5 becomes 0.
    Colour(3, 300, -5, 128);
    int r, g, b;
    pxQCR(3, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 128);
    EXPECT_EQ(XLayer.colour_flags[3], 1);
    // Index 10 belongs to BUTTON_CI, so the call is refused and the red part stays at its default
    // of 177.
    Colour(10, 1, 1, 1);
    pxQCR(10, &r, &g, &b);
    EXPECT_EQ(r, 177);
    EXPECT_EQ(Messages(), std::vector<std::string>{"XCOLOR: Color-Index out of Range (<1 or >10)"});
}

TEST_F(XLayerTest, RemovingWindows)
{
    Init(false);
    // A red area under both windows shows what comes back when they are removed.
    Rect(0, RED_CI, 0, 0, 400, 400);
    // The last argument is 1, so the screen below is saved, frame included; window 2 passes 0 and
    // has nothing to restore.
    Window(1, 1, 100, 100, 200, 150, GREEN_CI, 1);
    Window(2, 2, 250, 100, 300, 150, GREEN_CI, 0);
    Exit_Window(1);
    EXPECT_EQ(ZW_Pixel(150, 120), RED_CI);  // saved screen back
    EXPECT_EQ(ZW_Pixel(99, 99), RED_CI);
    Exit_Window(2);
    EXPECT_EQ(ZW_Pixel(260, 120), GetJUVColor(-6));  // background over the grown area
    EXPECT_EQ(ZW_Pixel(249, 99), GetJUVColor(-6));
    // The cleared area is the window plus one pixel for the frame: 249,99 is background, and
    // 248,98 is still red.
    EXPECT_EQ(ZW_Pixel(248, 98), RED_CI);
    EXPECT_EQ(XLayer.windows[1].defined + XLayer.windows[2].defined, 0);
}

TEST_F(XLayerTest, SaveAndRestoreTheDrawingArea)
{
    Init(true);
    Window(1, 2, 100, 100, 200, 150, GREEN_CI, 0);
    int w = 1;
    EXPECT_EQ(XSAVE(&w), 0);
    // Relative 0,0 to 100,50 covers the window completely, so the green seen later can come only
    // from the saved copy.
    Rect(1, RED_CI, 0, 0, 100, 50);
    EXPECT_EQ(ZW_Pixel(150, 120), RED_CI);
    EXPECT_EQ(XRSTO(&w), 0);
    EXPECT_EQ(ZW_Pixel(150, 120), GREEN_CI);
    int undefined = 7;
    EXPECT_EQ(XSAVE(&undefined), -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"XRSTO: Uninitialized Window: 7"});
}

TEST_F(XLayerTest, Logos)
{
    Init(false);
    Window(1, 3, 100, 100, 200, 150, GREEN_CI, 0);
    // XLOGO opens the view to the whole screen and passes 10,20 on without the window offset. The
    // logo number goes into the file name with two digits: 2 gives "ZLOGO02.RPC".
    Logo(1, 2, 10, 20);
    EXPECT_EQ(ZW_Last_Call("pxView"), "pxView(0,0," + std::to_string(NPIXEL_X - 1) + "," +
                                          std::to_string(NPIXEL_Y - 1) + ")");
    EXPECT_EQ(ZW_Count_Calls("Set_RPC_Color"), 1);
    EXPECT_EQ(ZW_Last_Call("Draw_RPC_File"), "Draw_RPC_File(\"ZLOGO02.RPC\",10,20)");
    // Number 10 takes another path: a bitmap with a transparent colour in place of an RPC file.
    Logo(1, 10, 10, 20);
    EXPECT_EQ(ZW_Last_Call("pxDrawTransparentDIB"),
              "pxDrawTransparentDIB(\"ZARIDEZO.RED\",10,20,90,77,210,0,192,192,192)");
}

TEST_F(XLayerTest, MessageLinesAndKeys)
{
    Init(false);
    testing::internal::CaptureStdout();
    // The length governs the output: 2 prints "ab" and a line end, -1 prints nothing at all, and
    // 400 is cut to X_MESSAGE_MAX.
    XPRINT("abcdef", 2);
    XPRINT("nie", -1);
    XPRINT(std::string(400, 'x').c_str(), 400);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "ab\n" + std::string(X_MESSAGE_MAX, 'x') + "\n");

    ZW_Push_Event("key 65");
    EXPECT_EQ(XGETK(), 65);
    // The temporary vector supplies an address for the value -1 and lives until the end of the
    // statement, long enough for the call.
    EXPECT_EQ(Get_Host_Color_Ref(std::vector<int>{-1}.data()), MENUE_CI);
    EXPECT_EQ(Always_One(), 1);
}

TEST_F(XLayerTest, CtrlCKeyStops)
{
    Init(false);
    // Key code 3 is Ctrl-C. XGETK does not return it as a key, but treats it as a request to stop.
    ZW_Push_Event("key 3");
    // Without installed handlers the stop ends the process with status 3.
    EXPECT_EXIT(XGETK(), testing::ExitedWithCode(3), "");
}

} // namespace
