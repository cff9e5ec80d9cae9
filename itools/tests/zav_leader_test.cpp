// Tests of the leaders, point symbols and hatched bands, in the listing and in the plot file.
#include "itools/zav_leader.h"

#include <gtest/gtest.h>

#include <string>

#include "itools/tests/zav_figure_fixture.h"

namespace {

using ZavLeader = ZavFigure;

// The text of the only code 10 line.
std::string Leader_Text(FigureCapture& c) {
    std::vector<std::string> t = c.Lines(" 10 ");
    // Returning a marker with the count makes the caller's comparison fail with a readable
    // message, and t[0] is not touched when there is no text line at all.
    if (t.size() != 1) return "<" + std::to_string(t.size()) + " texts>";
    size_t a = t[0].find("«"), b = t[0].rfind("»");
    return t[0].substr(a + 1, b - a - 1);
}

TEST_F(ZavLeader, Leader) {
    Begin();
    // Trailing blanks go; three characters make a leg of 4 h / sy.
    Draw_Zav_Leaderf(0, 0, 10, 10, 0.3, "%s   ", "abc");
    // Coordinates are printed times 0.1, so (10, 10) appears as 1, 1. The leg is the text height
    // times the length plus one: 0.3 x (3 + 1) = 1.2, hence from 1.0 to 2.2. The text starts 0.6
    // heights along the leg and 0.2 heights above it, at 1.18 and 1.06.
    EXPECT_EQ(out.Body(),
              " 30\n 4 1\n 38 0   0\n"
              " 1  0.000000 0.000000 1.000000 1.000000\n"
              " 1  1.000000 1.000000 2.200000 1.000000\n"
              " 14 0.000000 0\n 10 1.180000 1.060000 1.180000 1.060000 225 «abc»\n"
              " 31\n");

    // The leg end nearer to the start: the leader runs to it, the text ends there.
    FigureCapture c;
    Begin_Zav_Grafik(c.f, 0, 100, 100, 0, 0.1, 0, nullptr);  // y down
    // The start lies to the right, so the leader stops at the right end of the leg: 1.0 + 0.3 x (1
    // + 1) = 1.6. The text is placed 0.18 before that end with code 228 instead of 225, and its y
    // is 1.0 - 0.06 = 0.94 because y runs down.
    Draw_Zav_Leaderf(40, 10, 10, 10, 0.3, "%d", 7);
    EXPECT_EQ(c.Lines(" 1  "), (std::vector<std::string>{
                                   " 1  4.000000 1.000000 1.600000 1.000000",
                                   " 1  1.000000 1.000000 1.600000 1.000000"}));
    EXPECT_EQ(c.Lines(" 10 ")[0], " 10 1.420000 0.940000 1.420000 0.940000 228 «7»");
}

TEST_F(ZavLeader, TextIsBoundedAndNeverAFormat) {
    Begin();
    std::string longer(400, 'w');
    Draw_Zav_Leaderf(0, 0, 10, 10, 0.3, "%s", longer.c_str());
    EXPECT_EQ(Leader_Text(out), std::string(255, 'w'));
    // The leg follows the cut length.
    EXPECT_EQ(out.Lines(" 1  ")[1], " 1  1.000000 1.000000 77.800000 1.000000");

    FigureCapture c;
    Begin_Zav_Grafik(c.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    // The argument is expanded once by "%s", then trimmed of its trailing blanks. If the result
    // were used as a format again, its conversions would read arguments that were not passed.
    Draw_Zav_Leaderf(0, 0, 10, 10, 0.3, "%s", "50%s %n %d  ");
    EXPECT_EQ(Leader_Text(c), "50%s %n %d");
    Draw_Zav_Leaderf_Triangle(0, 0, 10, 10, 1, 0.3, "%s", "%x%%");
    // The stream now holds the texts of both leaders, so Leader_Text, which insists on one, cannot
    // be used here.
    std::vector<std::string> t = c.Lines(" 10 ");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NE(t[1].find("«%x%%»"), std::string::npos);
    FigureCapture e;
    Begin_Zav_Grafik(e.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    // A null format still writes its text line, with nothing in it; Leader_Text would otherwise
    // return "<0 texts>".
    Draw_Zav_Leaderf(0, 0, 10, 10, 0.3, nullptr);
    EXPECT_EQ(Leader_Text(e), "");
}

TEST_F(ZavLeader, LeaderTriangle) {
    Begin();
    Draw_Zav_Leaderf_Triangle(0, 0, 10, 10, 0, 0.3, "AB");
    // The triangle is written twice, first as a filled area with corners 0.3 apart along x and y,
    // then as three outline strokes after the " 4 2" record.
    EXPECT_EQ(out.Body(),
              " 30\n 4 1\n 38 0   0\n 13 0.300000\n"
              " 1  0.000000 0.000000 1.000000 1.000000\n"
              " 1  1.000000 1.000000 1.984000 1.000000\n"
              " 14 0.000000 0\n 10 1.030000 1.060000 1.030000 1.060000 225 «AB»\n"
              " 20  1\n"
              " 18 3 1.576000 1.060000 1.876000 1.060000 1.576000 1.360000 \n"
              " 4 2\n"
              " 1  1.576000 1.060000 1.876000 1.060000\n"
              " 1  1.876000 1.060000 1.576000 1.360000\n"
              " 1  1.576000 1.060000 1.576000 1.360000\n"
              " 31\n");
    FigureCapture c;
    Begin_Zav_Grafik(c.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    // With 1 as the fifth argument both the area and the outline are gone, which leaves the leader
    // and the leg as the two lines. The pattern record " 20  1" is written all the same.
    Draw_Zav_Leaderf_Triangle(0, 0, 10, 10, 1, 0.3, "AB");
    EXPECT_EQ(c.Count(" 18"), 0);
    EXPECT_EQ(c.Count(" 4 2"), 0);
    EXPECT_EQ(c.Count(" 1  "), 2);
    EXPECT_EQ(c.Count(" 20  1"), 1);
}

TEST_F(ZavLeader, LeaderPlotSettings) {
    Begin();
    Open_Plot();
    Set_Plot_Font(1);
    Set_Plot_Filling(2);
    Draw_Zav_Leaderf(0, 0, 10, 10, 0.3, "x");
    EXPECT_NE(plot.Text().find("-text / 1 2 4 "), std::string::npos) << plot.Text();
    EXPECT_EQ(Get_PlotDatei()->font, 1);  // the figure part restores them
    EXPECT_EQ(Get_PlotDatei()->filling, 2);
}

TEST_F(ZavLeader, PointSymbols) {
    Begin();
    // Type 8 lies past the last type of the table below: the figure is opened and closed and the
    // width record is set, but nothing is drawn.
    Draw_Zav_PointSymbol(99, 8, 2, 50, 50, 0);
    EXPECT_EQ(out.Body(), " 30\n 6 0.020000\n 31\n");

    // Expected numbers of area and line records per type. The second blank in the key " 1  " keeps
    // the " 10 " and " 18 " records out of the line count.
    struct Case { int type; int polygons; int lines; } cases[] = {
        {0, 4, 1}, {1, 5, 1}, {2, 1, 2}, {3, 2, 2}, {4, 0, 5}, {5, 0, 3}, {6, 1, 4}, {7, 1, 2}};
    for (const Case& c : cases) {
        FigureCapture k;
        Begin_Zav_Grafik(k.f, 0, 0, 100, 100, 0.1, 0, nullptr);
        Draw_Zav_PointSymbol(0, c.type, 2, 50, 50, 1);
        EXPECT_EQ(k.Count(" 18 "), c.polygons) << c.type;
        EXPECT_EQ(k.Count(" 1  "), c.lines) << c.type;
    }
    // Hexagon corners of type 2.
    FigureCapture h;
    Begin_Zav_Grafik(h.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    // The centre is printed as 5, 5 and the corner distance is 0.1, so the first corner is 5 + 0.1
    // x cos 30° = 5.0866 and 5 - 0.1 x sin 30° = 4.95.
    Draw_Zav_PointSymbol(0, 2, 2, 50, 50, 0);
    EXPECT_EQ(h.Lines(" 18 ")[0], " 18 6 5.086600 4.950000 5.000000 4.900000 4.913400 4.950000 "
                                   "4.913400 5.050000 5.000000 5.100000 5.086600 5.050000 ");
    EXPECT_EQ(h.Lines(" 20 ")[0], " 20  43");
    // Without fill patterns: pattern 0 and no areas.
    FigureCapture n;
    Begin_Zav_Grafik(n.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    Set_Zav_FillPatternsOn(0);
    // Type 1 has five areas in the table above; its five pattern records remain, each with pattern
    // 0.
    Draw_Zav_PointSymbol(0, 1, 2, 50, 50, 0);
    EXPECT_EQ(n.Count(" 18 "), 0);
    EXPECT_EQ(n.Count(" 20  0"), 5);
}

TEST_F(ZavLeader, PointSymbolStripesFollowTheYAxis) {
    for (bool down : {false, true}) {
        FigureCapture k, p;
        // Both passes start from the same state, so any difference comes from the direction of the
        // y axis.
        Reset_All();
        if (down)
            Begin_Zav_Grafik(k.f, 0, 100, 100, 0, 0.1, 0, nullptr);
        else
            Begin_Zav_Grafik(k.f, 0, 0, 100, 100, 0.1, 0, nullptr);
        // The plot file gets the same limits in both passes; the order of its fills has to follow
        // the axis of the figure.
        Open_Plot_File(p.f, 0, 0, 100, 100, 0.1, 0, "", nullptr);
        Draw_Zav_PointSymbol(0, 1, 2, 50, 50, 0);
        std::vector<std::string> pat = k.Lines(" 20 ");
        // Turning the axis reverses the three middle stripes: 19, 11, 1 becomes 1, 11, 19. The
        // first and last patterns stay where they are, and the plot fills below change in the same
        // way.
        std::vector<std::string> want =
            down ? std::vector<std::string>{" 20  1", " 20  1", " 20  11", " 20  19", " 20  20"}
                 : std::vector<std::string>{" 20  1", " 20  19", " 20  11", " 20  1", " 20  20"};
        EXPECT_EQ(pat, want) << down;
        std::string t = p.Text();
        std::vector<std::string> fill;
        // "-area / 0 " has 10 characters, so q + 10 is the fill number, taken as a single digit.
        for (size_t q = t.find("-area / 0 "); q != std::string::npos; q = t.find("-area / 0 ", q + 1))
            fill.push_back(t.substr(q + 10, 1));
        EXPECT_EQ(fill, down ? (std::vector<std::string>{"4", "4", "3", "1", "3"})
                             : (std::vector<std::string>{"4", "1", "3", "4", "3"}));
        // p goes out of scope at the end of the pass, so the plot state has to let go of its
        // stream first.
        Reset_PlotDatei();
    }
}

TEST_F(ZavLeader, HatchedBand) {
    Begin();
    Draw_Zav_HatchedBand(0, 0, 10, 0, 1, 0);
    EXPECT_EQ(out.Body(),
              " 30\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
              " 18 4 0.000000 -0.100000 1.000000 -0.100000 1.000000 0.000000 0.000000 0.000000 \n"
              " 31\n");
    // For this line, sides 0 and 2 put the band at negative y and sides 1 and 3 at positive y.
    // Side 5 gives it no height: all four corners lie on the line.
    struct Case { int side; const char* band; } cases[] = {
        {1, " 18 4 0.000000 0.000000 1.000000 0.000000 1.000000 0.100000 0.000000 0.100000 "},
        {2, " 18 4 0.000000 -0.100000 1.000000 -0.100000 1.000000 0.000000 0.000000 0.000000 "},
        {3, " 18 4 0.000000 0.000000 1.000000 0.000000 1.000000 0.100000 0.000000 0.100000 "},
        {5, " 18 4 0.000000 0.000000 1.000000 0.000000 1.000000 0.000000 0.000000 0.000000 "}};
    for (const Case& c : cases) {
        FigureCapture k;
        Begin_Zav_Grafik(k.f, 0, 0, 100, 100, 0.1, 0, nullptr);
        Draw_Zav_HatchedBand(0, 0, 10, 0, 1, c.side);
        EXPECT_EQ(k.Lines(" 18 ")[0], c.band) << c.side;
    }
    // A line running upwards: side 0 lies to the left.
    FigureCapture u;
    Begin_Zav_Grafik(u.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    // Side 0 is not a fixed hand of the direction of travel: it lay to the right of the horizontal
    // line above, but lies to the left here.
    Draw_Zav_HatchedBand(0, 0, 0, 10, 1, 0);
    EXPECT_EQ(u.Lines(" 18 ")[0],
              " 18 4 -0.100000 -0.000000 0.000000 0.000000 0.000000 1.000000 -0.100000 1.000000 ");
}

TEST_F(ZavLeader, HatchedBandStrokesInThePlotFile) {
    Begin();
    Open_Plot();
    Set_Plot_Pen(4);
    Draw_Zav_HatchedBand(0, 0, 10, 0, 1, 1);
    std::string t = plot.Text();
    int lines = 0;
    for (size_t q = t.find("-line "); q != std::string::npos; q = t.find("-line ", q + 1)) lines++;
    EXPECT_EQ(lines, 11);
    EXPECT_NE(t.find("-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 -0.997021 0.997021\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(Get_PlotDatei()->pen, 4);

    // Zero width: no steps, so no strokes, and the call ends.
    Draw_Zav_HatchedBand(0, 0, 10, 0, 0, 1);
    // The plot file still holds the strokes of the first band, so a count of 11 again means that
    // the second call added none.
    std::string t2 = plot.Text();
    int lines2 = 0;
    for (size_t q = t2.find("-line "); q != std::string::npos; q = t2.find("-line ", q + 1)) lines2++;
    EXPECT_EQ(lines2, 11);
}

}  // namespace
