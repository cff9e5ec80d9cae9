// Tests of the plot-viewer file: colour and grey tables, extent, lines, areas, texts, curved
// shapes, groups, setters, closing and reopening, and the unchanged listing.
#include "itools/zav_plotfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "itools/tool_strings.h"
#include "itools/zav_arrows.h"
#include "itools/zav_curves.h"
#include "itools/zav_diagram.h"
#include "itools/zav_dimension.h"
#include "itools/zav_grafik.h"

namespace {

// A memory stream; Close_Plot_File may close it.
struct Stream {
    // Members are initialised in declaration order, so data and size must precede f. The library
    // keeps their addresses and writes through them at each flush and close, so a Stream must not
    // be copied or moved.
    char* data = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&data, &size);
    // Set by a test once Close_Plot_File has closed f; it keeps Text() and the destructor from
    // touching that FILE again.
    bool closed = false;
    // The order matters: fclose may still write to the buffer, which has to be freed by the caller
    // afterwards.
    ~Stream() {
        if (!closed) std::fclose(f);
        std::free(data);
    }
    std::string Text() {
        if (!closed) std::fflush(f);
        return std::string(data, size);
    }
};

const char* const ENTITIES = "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n";

// The graphics and plot-file states are global, so they are cleaned on both sides of a test.
// TearDown runs before the members are destroyed, so the reset comes before plot and listing close
// their streams.
class ZavPlotFile : public testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        Reset_Zav_GrafikState();
        Reset_PlotDatei();
        Set_Zav_PlotMirror(nullptr);
    }
    // Opens the plot file over (0,0)-(10,10) at scale 1 and the listing block.
    void Open(double y1 = 0, double y2 = 10) {
        // The plot window stays (0,0)-(10,10); y1 and y2 reach only the listing figure, so
        // Open(10, 0) turns its y axis round. Pen and filling have to be set after this call,
        // since opening puts them back to 0.
        Open_Plot_File_Grey(plot.f, 0, 0, 10, 10, 1, 0, "t");
        Begin_Zav_Grafik(listing.f, 0, y1, 10, y2, 1, 0, nullptr);
    }
    // The entities written after the opening.
    std::string Entities() {
        std::string t = plot.Text();
        size_t p = t.find(ENTITIES);
        // A missing head gives "?", so a test that expects no entities fails instead of passing on
        // an empty file.
        return p == std::string::npos ? "?" : t.substr(p + std::string(ENTITIES).size());
    }
    Stream plot, listing;
};

TEST_F(ZavPlotFile, ColourTablesAreWrittenByteExactly) {
    Open_Plot_File_Color(plot.f, -2, -1, 18, 9, 0.5, 0, "Plan %d", 3);
    std::string e = "zelk-Kurvoskop (1.0)A\nPlan 3\n10.000000 5.000000\n0\n\n*TABLES\n"
                    "-colors 5\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                    " 5  255 255 0\n-pens 42\n";
    const char* widths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                             "0.750000", "1.000000", "0.020000"};
    char b[200];
    // Pen numbers run through the seven widths colour by colour: 7 * colour + width index. Colour
    // 5 with the last width gives 7 * 5 + 6 = 41, the highest of the 42 pens.
    for (int i = 0; i <= 5; i++)
        for (int j = 0; j < 7; j++) {
            std::snprintf(b, sizeof b, " %d  %s %d\n", 7 * i + j, widths[j], i);
            e += b;
        }
    e += "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n"
         "-fonts 12\n"
         " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
         " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
         " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
         " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
         " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
         " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
         " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
         " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
         " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
         " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
         " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
         " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
         "-fillings 18\n";
    // Each colour has three fillings, 18 in all. The first two use the last pen of the colour, 7 *
    // i + 6, the third its first pen, 7 * i; for colour 1 these are pens 13 and 7.
    for (int i = 0; i <= 5; i++) {
        std::snprintf(b, sizeof b,
                      " %d -45.000000 1   0 1.000000 %d 0\n"
                      " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n"
                      " %d 0.000000 1   0 0.010000 %d 0\n",
                      3 * i, 7 * i + 6, 3 * i + 1, 7 * i + 6, 7 * i + 6, 3 * i + 2, 7 * i);
        e += b;
    }
    // The scale 0.5 appears as 100 / 0.5 = 200. The offsets bring the lower window corner (-2,-1)
    // to the origin: 2 * 0.5 = 1 and 1 * 0.5 = 0.5.
    e += "-coordinates 1\n 0 «1:200» 200 0 1.000000 0.500000 0 0.0 0.0 0 0.0 0.0\n"
         "-layers 5\n 0 «Folie 1» 1 1 «Schnitt»\n 1 «Folie 2» 1 1 «Bewehrung»\n"
         " 2 «Folie 3» 1 1 «Vermaßung»\n 3 «Folie 4» 1 1 «Schraffur»\n"
         " 4 «Folie 5» 1 1 «Texte»\n*EOT\n\n";
    e += ENTITIES;
    EXPECT_EQ(plot.Text(), e);
    EXPECT_EQ(plot.Text().substr(0, 21), "zelk-Kurvoskop (1.0)A");
    EXPECT_EQ(Is_Plot_File_Open(), 1);
}

TEST_F(ZavPlotFile, GreyTablesDiffer) {
    Get_PlotDatei()->colors = 7;
    Open_Plot_File_Grey(plot.f, 0, 0, 4, 2, 1, 0, "%s", "G");
    std::string t = plot.Text();
    EXPECT_EQ(Get_PlotDatei()->colors, 5);
    // The pieces cover the counts that depart from the colour tables: 43 pens instead of 42, 5
    // line types instead of 4, 8 fillings instead of 18. Blanks are part of the match, and they
    // differ from the colour tables too.
    const char* parts[] = {
        "\n*TABLES\n-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n"
        " 4  198 198 198\n 5  230 230 230\n-pens 43\n 0  0.180000 0\n",
        " 41  0.020000 5\n 42  0.0001 5\n\n-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n"
        "2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n-fonts 12\n"
        "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n",
        "  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
        " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
        " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
        "-fillings 8\n 0 00.0 1 0 0.20000 2 0\n",
        " 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n"
        " 7 0.000000 1   0 10000.000000 1 4\n-coordinates 1\n 0 «1:100» 100 0 ",
    };
    for (const char* p : parts) EXPECT_NE(t.find(p), std::string::npos) << p;
}

TEST_F(ZavPlotFile, TurnedWindowGivesTheExtentAndOffsets) {
    // A quarter turn: the window (-1,0)-(3,2) becomes x 0..2, y -3..1.
    Open_Plot_File_Color(plot.f, -1, 0, 3, 2, 2, 1.5707963267948966, "r");
    std::string t = plot.Text();
    // The turned window is 2 wide and 4 high; times the scale 2 that is 4 by 8.
    EXPECT_EQ(t.substr(0, t.find("*TABLES")), "zelk-Kurvoskop (1.0)A\nr\n4.000000 8.000000\n0\n\n");
    // The smallest x is 0 and needs no shift; the smallest y is -3, so the offset is 3 * 2 = 6.
    EXPECT_NE(t.find(" 0 «1:50» 50 0 0.000000 6.000000 0"), std::string::npos);
}

TEST_F(ZavPlotFile, LineInReversedFigure) {
    Open(10, 0);
    Draw_Zav_Line(1, 2, 3, 4);
    // The figure runs from y = 10 down to 0, so 2 becomes 10 - 2 = 8 and 4 becomes 6. The start
    // point is written inside the line entity, the end point as the reference #2 and then as a
    // -point line.
    EXPECT_EQ(Entities(), "-line @1 ( @1 1.000000 8.000000 ) #2 0 0 1 0.0\n-point @2 3.000000 6.000000\n");
    EXPECT_EQ(Get_PlotDatei()->next_entity, 2);
    EXPECT_EQ(Get_PlotDatei()->next_point, 3);
    // The listing is written as before.
    EXPECT_NE(listing.Text().find(" 1  1.000000 2.000000 3.000000 4.000000\n"), std::string::npos);
}

TEST_F(ZavPlotFile, AreasNumberTheirEdges) {
    Open();
    PlotDatei* p = Get_PlotDatei();
    p->next_entity = 5;
    p->next_point = 9;
    Set_Plot_Pen(3);
    Set_Plot_Filling(2);
    double x[3] = {0, 4, 4}, y[3] = {0, 0, 3};
    Write_Zav_FillPolygon(3, x, y);
    // Each edge is a line entity that holds its start point and names the next one. The last edge
    // points back to #9 instead of a new point 12, which closes the polygon. In "/ 0 2" the 0
    // counts the holes and the 2 is the filling.
    EXPECT_EQ(Entities(),
              "-area / 0 2\n 3 0 ( @5 ( @9 0.000000 0.000000 ) #10 3 0 1 0.0 )\n"
              " 0 ( @6 ( @10 4.000000 0.000000 ) #11 3 0 1 0.0 )\n"
              " 0 ( @7 ( @11 4.000000 3.000000 ) #9 3 0 1 0.0 )\n");
    EXPECT_EQ(p->next_entity, 8);
    EXPECT_EQ(p->next_point, 12);
}

TEST_F(ZavPlotFile, BoxesAndHoles) {
    Open();
    // The corners come in unsorted; the expected edges start at the smallest, (0,1), and go on to
    // (0,5), (2,5) and (2,1).
    Fill_Zav_Rect(2, 5, 0, 1);
    // The hole is given from (2,2) to (1,1) and sorted likewise. Its edges continue the numbering
    // but close on their own first point #9.
    Fill_Zav_Rect_Hole(0, 0, 4, 4, 2, 2, 1, 1);
    Fill_Zav_Rect_Hole(0, 0, 4, 4, 0, 1, 2, 2);  // touches the outer box: no hole
    EXPECT_EQ(Entities(),
              "-area / 0 0\n 4 0 ( @1 ( @1 0.000000 1.000000 ) #2 0 0 0 0.0 )\n"
              " 0 ( @2 ( @2 0.000000 5.000000 ) #3 0 0 0 0.0 )\n"
              " 0 ( @3 ( @3 2.000000 5.000000 ) #4 0 0 0 0.0 )\n"
              " 0 ( @4 ( @4 2.0000 1.0000 ) #1 0 0 0 0.0 )\n"
              "-area / 1 0\n 4 0 ( @5 ( @5 0.000000 0.000000 ) #6 0 0 0 0.0 )\n"
              " 0 ( @6 ( @6 0.000000 4.000000 ) #7 0 0 0 0.0 )\n"
              " 0 ( @7 ( @7 4.000000 4.000000 ) #8 0 0 0 0.0 )\n"
              " 0 ( @8 ( @8 4.0000 0.0000 ) #5 0 0 0 0.0 )\n"
              " 4 0 ( @9 ( @9 1.000000 1.000000 ) #10 0 0 0 0.0 )\n"
              " 0 ( @10 ( @10 1.000000 2.000000 ) #11 0 0 0 0.0 )\n"
              " 0 ( @11 ( @11 2.000000 2.000000 ) #12 0 0 0 0.0 )\n"
              " 0 ( @12 ( @12 2.000000 1.000000 ) #9 0 0 0 0.0 )\n"
              "-area / 0 0\n 4 0 ( @13 ( @13 0.000000 0.000000 ) #14 0 0 0 0.0 )\n"
              " 0 ( @14 ( @14 0.000000 4.000000 ) #15 0 0 0 0.0 )\n"
              " 0 ( @15 ( @15 4.000000 4.000000 ) #16 0 0 0 0.0 )\n"
              " 0 ( @16 ( @16 4.0000 0.0000 ) #13 0 0 0 0.0 )\n");
}

TEST_F(ZavPlotFile, NoFillingWritesNoArea) {
    Open();
    // -3 is raised to -1, the value for no filling. The circle and the ring then leave out their
    // group brackets too.
    Set_Plot_Filling(-3);
    EXPECT_EQ(Get_PlotDatei()->filling, -1);
    double x[3] = {0, 1, 1}, y[3] = {0, 0, 1};
    Write_Zav_FillPolygon(3, x, y);
    Fill_Zav_Rect(0, 0, 1, 1);
    Fill_Zav_Circle(1, 1, 2);
    Fill_Zav_Ring(1, 1, 2, 1);
    EXPECT_EQ(Entities(), "");
}

TEST_F(ZavPlotFile, TextsCarryAnchorAndAngle) {
    Open();
    Set_Plot_Font(4);
    Set_Zav_TextAngle(0.3);
    Draw_Zav_Text(1, 2, "ab");
    Draw_Zav_Text_Angled(1, 2, "");
    // The two numbers behind the coordinates choose the anchor: 0 and 3 give 1 in the file, 2 and
    // 1 give 9. An unknown selector falls back to 5, as in Draw_Zav_Text.
    Draw_Zav_Textf(1, 2, 0, 3, "%d", 7);
    Draw_Zav_Textf(1, 2, 2, 1, "x");
    Draw_Zav_Textf(1, 2, 3, 4, "y");  // unknown selector
    Draw_Zav_Text_Horizontalf(1, 2, 4, 4, "z");
    // The second number behind the slash is the text length plus one: 3 for "ab", 1 for the empty
    // text, which still gets its entity.
    EXPECT_EQ(Entities(),
              "-text / 1 3 4 2 1 5 1.000000 2.000000 17.188734 1.2 0. 0.\n    «ab»\n"
              "-text / 1 1 4 2 1 7 1.000000 2.000000 17.188734 1.2 0. 0.\n    «»\n"
              "-text / 1 2 4 2 1 1 1.000000 2.000000 17.188734 1.2 0. 0.\n    «7»\n"
              "-text / 1 2 4 2 1 9 1.000000 2.000000 17.188734 1.2 0. 0.\n    «x»\n"
              "-text / 1 2 4 2 1 5 1.000000 2.000000 17.188734 1.2 0. 0.\n    «y»\n"
              "-text / 1 2 4 2 1 5 1.000000 2.000000 17.188734 1.2 0. 0.\n    «z»\n");

    // These calls bring their own anchor and angle: despite the 0.3 radians set above they write
    // 0, or 90 for the vertical text.
    struct Case { void (*draw)(double, double, const char*); const char* tail; } cases[] = {
        {Draw_Zav_Text_Plain, " 7 3.000000 7.000000 0. "},
        {Draw_Zav_Text_Anchor212, " 6 3.000000 7.000000 0. "},
        {Draw_Zav_Text_Horizontal, " 5 3.000000 7.000000 0. "},
        {Draw_Zav_Text_Vertical, " 5 3.000000 7.000000 90. "},
        {Draw_Zav_Text_Anchor226, " 8 3.000000 7.000000 0. "},
        {Draw_Zav_Text_Anchor202, " 2 3.000000 7.000000 0. "},
    };
    for (const Case& c : cases) {
        size_t before = plot.Text().size();
        c.draw(3, 7, "abc");
        std::string e = std::string("-text / 1 4 4 2 1") + c.tail + "1.2 0. 0.\n    «abc»\n";
        EXPECT_EQ(plot.Text().substr(before), e);
    }
}

TEST_F(ZavPlotFile, CurvedShapes) {
    Open();
    Set_Plot_Filling(1);
    // The third argument is the diameter: 2 gives radius 1, so the two half circles meet at (1,2)
    // and (1,0). The second half ends at #1 and closes the circle.
    Fill_Zav_Circle(1, 1, 2);
    EXPECT_EQ(Entities(),
              "-opengroup\n-area / 0 1\n 2 0 ( @1 ( @1 1.000000 2.000000 ) #2 0 0 0 1.000000 )\n"
              " 0 ( @2 ( @2 1.000000 0.000000 ) #1 0 0 0 1.000000 )\n-closegroup\n");

    size_t before = plot.Text().size();
    // Diameters 4 and 2 become radii 2 and 1; the inner circle counts as a hole, hence "/ 1".
    Fill_Zav_Ring(0, 0, 4, 2);
    EXPECT_EQ(plot.Text().substr(before),
              "-opengroup\n-area / 1 1\n"
              " 2 0 ( @3 ( @3 0.000000 2.000000 ) #4 0 0 0 2.000000 )\n"
              " 0 ( @4 ( @4 0.000000 -2.000000 ) #3 0 0 0 2.000000 )\n"
              " 2 0 ( @5 ( @5 0.000000 1.000000 ) #6 0 0 0 1.000000 )\n"
              " 0 ( @6 ( @6 0.000000 -1.000000 ) #5 0 0 0 1.000000 )\n-closegroup\n");

    before = plot.Text().size();
    double x[3] = {0, 6, 0}, y[3] = {0, 0, 6};
    int counts[1] = {3};
    double hx[3] = {1, 2, 1}, hy[3] = {1, 1, 2};
    // The bar is given by its area: pi gives the radius sqrt(pi / pi) = 1.
    double bx[1] = {3}, by[1] = {1}, area[1] = {3.141592653589793};
    // The triangle and the bar both count as holes, hence "/ 2". Here no group brackets surround
    // the arcs.
    Fill_Zav_Section(3, x, y, 1, counts, hx, hy, 1, bx, by, area);
    EXPECT_EQ(plot.Text().substr(before),
              "-area / 2 1\n 3 0 ( @7 ( @7 0.000000 0.000000 ) #8 0 0 0 0.0 )\n"
              " 0 ( @8 ( @8 6.000000 0.000000 ) #9 0 0 0 0.0 )\n"
              " 0 ( @9 ( @9 0.000000 6.000000 ) #7 0 0 0 0.0 )\n"
              " 3 0 ( @10 ( @10 1.000000 1.000000 ) #11 0 0 0 0.0 )\n"
              " 0 ( @11 ( @11 2.000000 1.000000 ) #12 0 0 0 0.0 )\n"
              " 0 ( @12 ( @12 1.000000 2.000000 ) #10 0 0 0 0.0 )\n"
              " 2 0 ( @13 ( @13 3.000000 2.000000 ) #14 0 0 0 1.000000 )\n"
              " 0 ( @14 ( @14 3.000000 0.000000 ) #13 0 0 0 1.000000 )\n");

    // Arcs bracket their lines; the round arc and the sector write only the brackets;
    // the filled slot writes nothing.
    before = plot.Text().size();
    Draw_Zav_Arc(0, 0, 2, 0, 10);
    std::string arc = plot.Text().substr(before);
    EXPECT_EQ(arc.substr(0, 16), "-opengroup\n-line");
    EXPECT_EQ(arc.substr(arc.size() - 12), "-closegroup\n");
    before = plot.Text().size();
    Draw_Zav_Arc_Round(0, 0, 2, 0, 90);
    Fill_Zav_Sector(0, 0, 2, 0, 90);
    Fill_Zav_Slot(0, 0, 4, 2);
    EXPECT_EQ(plot.Text().substr(before), "-opengroup\n-closegroup\n-opengroup\n-closegroup\n");
}

TEST_F(ZavPlotFile, GroupsRestoreThePlotSettings) {
    Open();
    Set_Plot_Pen(3);
    Set_Plot_Font(2);
    Begin_Zav_Group();
    Set_Plot_Pen(5);
    Set_Plot_Font(9);
    Set_Plot_LineType(2);
    Set_Plot_Filling(4);
    End_Zav_Group();
    PlotDatei* p = Get_PlotDatei();
    EXPECT_EQ(p->pen, 3);
    EXPECT_EQ(p->font, 2);
    EXPECT_EQ(p->line_type, 0);
    EXPECT_EQ(p->filling, 0);
}

TEST_F(ZavPlotFile, SettersClamp) {
    PlotDatei* p = Get_PlotDatei();
    // The field pointers are taken once and p is read again after Open(), so Get_PlotDatei has to
    // return one lasting object. The ranges are pens 0 to 41, fillings -1 to 17, line types 0 to 3
    // and fonts 0 to 11.
    struct Case { void (*set)(int); int* field; int in, out; } cases[] = {
        {Set_Plot_Pen, &p->pen, -1, 0},          {Set_Plot_Pen, &p->pen, 100, 41},
        {Set_Plot_Pen, &p->pen, 41, 41},         {Set_Plot_Filling, &p->filling, -3, -1},
        {Set_Plot_Filling, &p->filling, 18, 17}, {Set_Plot_Filling, &p->filling, 0, 0},
        {Set_Plot_LineType, &p->line_type, -2, 0}, {Set_Plot_LineType, &p->line_type, 4, 3},
        {Set_Plot_Font, &p->font, 12, 11},       {Set_Plot_Font, &p->font, -1, 0},
    };
    for (const Case& c : cases) {
        c.set(c.in);
        EXPECT_EQ(*c.field, c.out) << c.in;
    }
    Set_Plot_Layer(2);  // no plot file: nothing
    Open();
    // Layers are limited to 0 to 4, so 9 is written as 4. This setter writes its line at once,
    // which takes an open file.
    Set_Plot_Layer(9);
    Set_Plot_Layer(-1);
    EXPECT_EQ(Entities(), "-setlayer 4\n-setlayer 0\n");
    // Opening sets the settings to 0.
    EXPECT_EQ(p->pen, 0);
    EXPECT_EQ(p->filling, 0);
}

TEST_F(ZavPlotFile, CloseEndsTheFileAndTheMirroring) {
    Open();
    Draw_Zav_Line(0, 0, 1, 1);
    Close_Plot_File();
    // This must be noted before the next Text(), which would otherwise flush a closed stream.
    plot.closed = true;
    EXPECT_EQ(Is_Plot_File_Open(), 0);
    std::string t = plot.Text();
    EXPECT_EQ(t.substr(t.size() - 6), "*EOI\n\n");
    Draw_Zav_Line(0, 0, 1, 1);
    Draw_Zav_Text(0, 0, "x");
    Close_Plot_File();  // nothing more
    EXPECT_EQ(plot.Text(), t);

    // A null stream closes without writing.
    Stream other;
    Open_Plot_File_Color(other.f, 0, 0, 1, 1, 1, 0, "a");
    // The stream given up here is not closed for the caller: other stays marked as open and its
    // destructor closes it.
    Open_Plot_File(nullptr, 0, 0, 1, 1, 1, 0, "b", Write_Plot_Tables_Color);
    EXPECT_EQ(Is_Plot_File_Open(), 0);
    Draw_Zav_Line(0, 0, 1, 1);
    EXPECT_EQ(other.Text().find("-line @"), std::string::npos);
}

TEST_F(ZavPlotFile, ReopeningReplacesTheStream) {
    Stream first;
    Open_Plot_File_Grey(first.f, 0, 0, 1, 1, 1, 0, "a");
    Open_Plot_File_Grey(plot.f, 0, 0, 1, 1, 1, 0, "b");
    EXPECT_EQ(first.Text().find("*EOI"), std::string::npos);
    Begin_Zav_Grafik(listing.f, 0, 0, 1, 1, 1, 0, nullptr);
    Draw_Zav_Line(0, 0, 1, 1);
    EXPECT_EQ(first.Text().find("-line @"), std::string::npos);
    EXPECT_EQ(Entities().substr(0, 11), "-line @1 ( ");
}

// The same figures with and without a plot file: the listing bytes do not
// change, and every listing line has its line entity.
TEST_F(ZavPlotFile, MirroringLeavesTheListingUnchanged) {
    // Both runs draw through this one function, so their calls cannot drift apart. The figure is
    // reversed in y, turned by 0.2 and scaled by 0.5, so the mirroring meets all three at once.
    auto draw = [](FILE* f) {
        Begin_Zav_Grafik(f, 0, 20, 30, 0, 0.5, 0.2, nullptr);
        Draw_Zav_Dimension_Scaled(1, 1, 13.3, 1, 0.1, 1, 0);
        double v[4] = {-1, 2, 3, 0.5};
        Draw_Zav_Diagram(2, 2, 10, 8, 0, 1, v, 4, "q", "T", 0.3);
        Draw_Zav_Arrow(5, 5, 1, 0.5, "F");
        Draw_Zav_LabelLine(1, 9, 8, 12, "", "Steg");
        Fill_Zav_Circle(3, 3, 1);
        Draw_Zav_Arc(3, 3, 2, 10, 100);
        Print_To_Stream(f, " -1\n");
    };
    Stream plain;
    draw(plain.f);
    // Clears what the first run left in the graphics state, so that both listings start from the
    // same settings.
    Reset_Zav_GrafikState();
    Open_Plot_File_Color(plot.f, 0, 0, 30, 20, 0.5, 0.2, "Bild");
    Set_Plot_Filling(3);
    draw(listing.f);
    Close_Plot_File();
    plot.closed = true;
    EXPECT_EQ(listing.Text(), plain.Text());
    int lines = 0;
    // The two blanks behind the 1 keep codes such as 13 and 14 out; p++ moves the search off the
    // current hit.
    for (size_t p = 0; (p = plain.Text().find("\n 1  ", p)) != std::string::npos; p++) lines++;
    int entities = 0;
    std::string t = plot.Text();
    for (size_t p = 0; (p = t.find("\n-line @", p)) != std::string::npos; p++) entities++;
    EXPECT_EQ(entities, lines);
    EXPECT_NE(t.find("-area / 0 3\n 6 0 ( @"), std::string::npos);  // the diagram polygon
    EXPECT_NE(t.find("\n    «Steg»\n"), std::string::npos);
    // The arc comes last in draw, so its closing bracket stands directly before the end mark: 12 +
    // 6 = 18 characters.
    EXPECT_EQ(t.substr(t.size() - 18), "-closegroup\n*EOI\n\n");
}

}  // namespace
