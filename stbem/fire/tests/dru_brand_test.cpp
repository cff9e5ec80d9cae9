// Fire output: the palette and colour ramp, the row plot and the stress-strain plot byte for
// byte, the section figure of a rectangle with hand-computed placement, the field figure of a
// cool field, the layer records and the null stream.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "stbem/fire/dru_brand.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/section_model/xpluven.h"
#include "itools/zav_grafik.h"

namespace {

// Scratch stream for one print call. The file is binary and disappears on closing, so the bytes
// compared are exactly those printed, and each Strom starts empty.
struct Strom {
    FILE* f = std::tmpfile();
    ~Strom() { std::fclose(f); }
    std::string Text()
    {
        // The flush and rewind are what the C library requires between writing and reading the
        // same stream. Afterwards the position is at the end again.
        std::fflush(f);
        std::rewind(f);
        std::string s;
        // An int, so that a byte 0xFF in the output stays distinct from EOF.
        int c;
        while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
        return s;
    }
};

// A row of temperatures at z 0 followed by a second row.
std::vector<TemperaturPunkt> Zeilen(int cols, int rows, double dy, double dz, double t0, double dt)
{
    // Row-major grid: column i of row j sits at j * cols + i. The temperature depends on the
    // column only, so Zeilen(3, 2, 5, 5, 100, 50) gives 100, 150, 200 in both rows.
    std::vector<TemperaturPunkt> p(cols * rows);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            TemperaturPunkt& q = p[j * cols + i];
            // Point numbers count from 1, while the neighbour fields below are indices from 0,
            // with -1 for no neighbour. In a 3 × 2 grid, index 4 has number 5, left 3, right 5,
            // down 1 and up -1.
            q.number = j * cols + i + 1;
            q.state = 1;
            q.y = i * dy;
            q.z = j * dz;
            q.temperature = t0 + dt * i;
            q.left = i > 0 ? j * cols + i - 1 : -1;
            q.right = i < cols - 1 ? j * cols + i + 1 : -1;
            q.down = j > 0 ? (j - 1) * cols + i : -1;
            q.up = j < rows - 1 ? (j + 1) * cols + i : -1;
            // The flags combine, so a corner carries two of them: index 0 is both left and bottom
            // edge.
            q.flags = (i == 0 ? TP_RAND_LINKS : 0) | (i == cols - 1 ? TP_RAND_RECHTS : 0) |
                      (j == 0 ? TP_RAND_UNTEN : 0) | (j == rows - 1 ? TP_RAND_OBEN : 0);
        }
    return p;
}

// Covers both ends of the palette and the step from a value to one of ten ramp colours. The
// palette is set up first, because the look-ups below read it.
TEST(DruBrand, PaletteAndColourRamp)
{
    Init_Brand_Farben();
    struct Fall {
        // The last case is the first index past the palette: all three components come back as -1,
        // which no real colour has.
        int i, r, g, b;
    } faelle[] = {{0, 0, 0, 0}, {4, 255, 50, 50}, {14, 185, 80, 0}, {29, 252, 250, 236}, {30, -1, -1, -1}};
    for (const Fall& f : faelle) {
        int r, g, b;
        Get_Brand_Farbe(f.i, &r, &g, &b);
        EXPECT_EQ(f.r, r) << f.i;
        EXPECT_EQ(f.g, g) << f.i;
        EXPECT_EQ(f.b, b) << f.i;
    }
    // Index 30 leaves the drawing colour alone.
    Set_Brand_Farbe(4);
    Set_Brand_Farbe(30);
    Set_Brand_Farbe(-1);
    // Still colour 4 after two refused indices, one just above the palette and one below it.
    const ZavGrafikColor c = Get_Zav_GrafikState()->color50;
    EXPECT_EQ(255, c.r);
    EXPECT_EQ(50, c.g);
    EXPECT_EQ(50, c.b);
    // Ramp step: ⌊θ/100⌋ within 0 … 9, 1000 °C and more in the last, negative in the first;
    // strain mode 2·trunc(ε).
    struct Stufe {
        double v;
        // In strain mode 3.7 is cut to 3 and doubled to 6. 5.2 would give 10 and is held at 9, and
        // -2.5 gives -4 and is held at 0.
        int strain, stufe;
    } stufen[] = {{0, 0, 0},   {99.9, 0, 0}, {100, 0, 1},  {950, 0, 9}, {1000, 0, 9},
                  {1450, 0, 9}, {-40, 0, 0},  {3.7, 1, 6}, {5.2, 1, 9}, {-2.5, 1, 0}};
    for (const Stufe& s : stufen) EXPECT_EQ(s.stufe, Get_Brand_Farbstufe(s.v, s.strain)) << s.v;
}

// Three points make two segments. Each appears once as a pair of y values (0 to 5, 5 to 10) and
// once as a pair of temperatures (100 to 150, 150 to 200), and the minimum and maximum come from
// the same row.
TEST(DruBrand, RowPlotByteForByte)
{
    // Row z 0 of a 3 × 2 grid at 5 cm: 100, 150, 200 °C over a width of 10 cm.
    std::vector<TemperaturPunkt> p = Zeilen(3, 2, 5, 5, 100, 50);
    Strom s;
    Print_Temperaturverlauf(s.f, 6.0, (int)p.size(), p.data(), 0.0);
    const std::string soll =
        "#SHOWXYPLOT\n0 0 0\n"
        "0 2.50 6.00 0\n2 0 10.000000\n"
        "-1 0.000000 -1 5.000000\n"
        "-1 5.000000 -1 10.000000\n"
        "64 1\n"
        "0 1 1\n \xCEHTemperatur\n in \xF8" "C\n"
        "58 2 100.000000 200.000000\n"
        "0 0 2\n Max: 200.00\xF8" "C\n Min: 100.00\xF8" "C\n0\n"
        "100.000000 150.000000\n150.000000 200.000000\n"
        "0 0 0\n0\n"
        "0.000000 0.000000\n0.000000 0.000000\n";
    EXPECT_EQ(soll, s.Text());
    Strom leer;
    // z 2.5 lies between the rows at 0 and 5, and the plot does not interpolate: without a
    // matching row not even the header is written.
    Print_Temperaturverlauf(leer.f, 6.0, (int)p.size(), p.data(), 2.5);  // no row there
    EXPECT_EQ("", leer.Text());
    // A null stream only has to return without a crash; there is nothing to compare.
    Print_Temperaturverlauf(nullptr, 6.0, (int)p.size(), p.data(), 0.0);
}

// Covers the two forms of the plot: a strain range of zero width, which needs no line at all, and
// a sampled line.
TEST(DruBrand, StressStrainPlotForms)
{
    // εmin = εmax: the empty form with count -1.
    Strom s;
    Print_Spannungsdehnungslinie(s.f, 12, 8, 0, nullptr, "B", 1.0, 1.0);
    EXPECT_EQ("#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie B\n"
              "0 2.00 12.00 8.00\n-1 1.000000 1.000000\n64 1\n"
              "0 2 2\n \xCC in MN/m\xCE/2\xCEr\n \xBE in \x89\n min \xCC = 0.0\n max \xCC = 0.0\n"
              "61 1 0.000000 0.000000\n0 0 0\n0\n",
              s.Text());
    // A line with limit strain 10 ‰ over -5 … 5 ‰: steps of 10/100 = 0.1 ‰, 100 of them.
    PluvenLinienParameter par{};
    par.epsu = 10;
    par.betaD = 20000;
    par.epsD = -2;
    par.exponent = 2;
    PluvenSpannungsdehnungslinie* l = Pluven_Create_Spannungsdehnungslinie(1, PLUVEN_BETON, "C", &par);
    Strom t;
    Print_Spannungsdehnungslinie(t.f, 12, 8, 0, l, "C", -5, 5);
    const std::string text = t.Text();
    // Only the start is checked: the count of 100 steps, the strain range, and the first segment
    // from -5 to -4.9.
    EXPECT_NE(std::string::npos, text.find("0 2.00 12.00 8.00\n100 -5.000000 5.000000\n-1 -5.000000 -1 -4.900000\n"));
    // No section holds this line, so the test frees it itself.
    Pluven_Free_Spannungsdehnungslinie(l);
}

// Builds the section bottom up: stress-strain lines, nodes, edges, then the groups that refer to
// them. It is printed twice, without and with the point table.
TEST(DruBrand, SectionFigureOfARectangle)
{
    // Rectangle 40 × 60 cm, one bar at (15, 25) cm. Cell m = max(40/16, 60/5) = 12 cm; extent
    // 12·(40/12 + 1) = 52 by 12·(60/12 + 1) = 72; head trunc(1743.7534875069746 · 4.3333 · 6)
    // = 45337; origin (20 + 6, 30 + 6): corner (20, 30) at (6, 6), the bar at (11, 11).
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(1, 0);
    PluvenLinienParameter par{};
    PluvenSpannungsdehnungslinie* beton = Pluven_Create_Spannungsdehnungslinie(1, PLUVEN_BETON, "C", &par);
    PluvenSpannungsdehnungslinie* stahl = Pluven_Create_Spannungsdehnungslinie(2, PLUVEN_STAHL, "S", &par);
    Pluven_Add_Spannungsdehnungslinie(q, beton);
    Pluven_Add_Spannungsdehnungslinie(q, stahl);
    // Corners in metres; the figure and the table show centimetres, so 0.2 becomes 20.
    const double ecken[4][2] = {{0.2, 0.3}, {-0.2, 0.3}, {-0.2, -0.3}, {0.2, -0.3}};
    PluvenQuerschnittsknoten* k[4];
    for (int i = 0; i < 4; ++i) {
        k[i] = Pluven_Create_Querschnittsknoten(i + 1, ecken[i][0], ecken[i][1]);
        Pluven_Add_Querschnittsknoten(q, k[i]);
    }
    PluvenQuerschnittsgruppe* flaeche = Pluven_Create_Querschnittsflaeche(1, beton);
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the ring: the fourth edge runs from k[3] back to k[0]. Each edge is
        // entered both in the section and in the area.
        PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(i + 1, k[i], k[(i + 1) % 4], 0);
        Pluven_Add_Querschnittskante(q, e);
        Pluven_Add_Querschnittsflaeche_Kante(flaeche, e);
    }
    Pluven_Add_Querschnittsgruppe(q, flaeche);
    PluvenQuerschnittsgruppe* stab = Pluven_Create_Querschnittspunktgruppe(2, stahl);
    // Number 5 continues after the four corners and is the number expected in the bar's table row.
    PluvenQuerschnittsknoten* b = Pluven_Create_Querschnittsknoten(5, 0.15, 0.25);
    Pluven_Add_Querschnittsknoten(q, b);
    Pluven_Add_Querschnittspunkt(stab, b, 0.0001);
    Pluven_Add_Querschnittsgruppe(q, stab);

    Strom s;
    Print_Brand_Querschnitt(s.f, q, 0, 1, 0, 0, "kalt");
    const std::string text = s.Text();
    // Position 0 is required, not merely a match: the caption table must come before the graphic.
    EXPECT_EQ(0u, text.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n kalt\n#END_OF_TEXT\n"));
    // Both axes are mirrored: a point (y, z) is drawn at (26 - y, 36 - z). Corner (-20, 30) lands
    // at (46, 6) and (20, -30) at (6, 66). The bar is drawn as two strokes reaching 0.3 to either
    // side of (11, 11).
    EXPECT_NE(std::string::npos,
              text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n 45337\n 0.0 52.0 0.0 72.0\n"
                        " 6 0.02\n 20 20\n 21 1\n 18 4\n 6.0 6.0\n 46.0 6.0\n 46.0 66.0\n 6.0 66.0\n"
                        " 19 10.7 11.0 11.3 11.0 0.3\n 19 10.7 11.0 11.3 11.0 -0.3\n-1\n"));
    EXPECT_EQ(std::string::npos, text.find("Punktkoordinaten"));

    // The table switch keeps its value between calls, so it is set back to 0 below; otherwise
    // later prints would carry the table too.
    Set_Brand_Punkttabelle(1);
    Strom t;
    Print_Brand_Querschnitt(t.f, q, 0, 1, 0, 0, "kalt");
    const std::string tab = t.Text();
    EXPECT_NE(std::string::npos, tab.find("   1   20.0   30.0   ---- B\n"));
    EXPECT_NE(std::string::npos, tab.find("\xCE{\xCEL}   5   15.0   25.0    1   E\n"));
    Set_Brand_Punkttabelle(0);
    Pluven_Release_Querschnitt(q);
}

// The corner temperatures of a cell average 35 °C in the left column and 65 °C in the right, so no
// cell reaches the second ramp step.
TEST(DruBrand, CoolFieldIsDrawnInTheFirstRampColourOnly)
{
    // 3 × 3 points at 10 cm, 20 … 80 °C: four cells, all centres below 100 °C.
    std::vector<TemperaturPunkt> p = Zeilen(3, 3, 10, 10, 20, 30);
    Strom s;
    Print_Temperaturfeld_Grafik_Einfach(s.f, 10, 10, 0.5, (int)p.size(), p.data(), 20, 10, 3, 0, 0);
    const std::string text = s.Text();
    // Marks where the field drawing starts; the counts below begin here, so the lines before it
    // cannot add to them.
    size_t pos = text.find(" 4 0\n 20 0\n 21 0\n 23 0 0\n 7 7\n");
    ASSERT_NE(std::string::npos, pos);
    int zellen = 0, dreiecke = 0;
    for (size_t i = text.find("\n50 ", pos); i != std::string::npos; i = text.find("\n50 ", i + 1)) {
        // Twelve characters are one whole colour line with both line breaks. The closing break may
        // also open the next match, which is why the search moves on by one character only.
        EXPECT_EQ("\n50 0 0 250\n", text.substr(i, 12));
        ++zellen;
    }
    for (size_t i = text.find(" 45 ", pos); i != std::string::npos; i = text.find(" 45 ", i + 1)) ++dreiecke;
    EXPECT_EQ(4, zellen);
    // Four triangles for each of the four cells.
    EXPECT_EQ(16, dreiecke);
    EXPECT_EQ(" -1\n", text.substr(text.size() - 4));
    // Setting the environment variable DRU_DUMP prints the drawing to the console for viewing.
    if (std::getenv("DRU_DUMP")) std::fputs(text.c_str(), stdout);
    Print_Temperaturfeld_Grafik_Einfach(nullptr, 10, 10, 0.5, (int)p.size(), p.data(), 20, 10, 3, 0, 0);
}

TEST(DruBrand, LayerRecords)
{
    // b starts without values, so what is read from it below must come from the copy.
    LagenBrandwerte a[2] = {{1, 2.0, 3.0, 4.0}, {2, 5.0, 6.0, 7.0}}, b[2];
    EXPECT_EQ(1, Copy_Lagen_Brandwerte(b, a, 2));
    EXPECT_EQ(2, b[1].nummer);
    EXPECT_EQ(7.0, b[1].wert);
    // A count of 0 copies nothing and reports 0, the same as a null destination.
    EXPECT_EQ(0, Copy_Lagen_Brandwerte(b, a, 0));
    EXPECT_EQ(0, Copy_Lagen_Brandwerte(nullptr, a, 2));
    Clear_Lagen_Brandwerte(2, b);
    EXPECT_EQ(0, b[0].nummer);
    EXPECT_EQ(0.0, b[1].y);
}

}  // namespace
