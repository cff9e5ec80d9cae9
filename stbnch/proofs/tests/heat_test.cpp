// Transient temperature field: thermal properties against EN 1992-1-2 3.3, the standard fire
// curve of EN 1991-1-2 on prescribed surfaces, a one-dimensional strip against a hand-stepped
// explicit scheme, grid geometry and flags, symmetry, cancel and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stbnch/proofs/heat.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_heap_test.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Standard fire curve, EN 1991-1-2 (3.4): 20 + 345·log10(8t + 1).
double Einheitstemperatur(double theta0, double t) { return theta0 + 345 * std::log10(8 * t + 1); }

struct Feld {
    TemperaturfeldRecord r{};
    Feld() { Init_Temperaturfeld_Record(&r); }
    Feld(int kind, double width, double height, int nx, int ny, int exposure)
    {
        Init_Temperaturfeld_Record(&r);
        r.kind = kind;
        r.width = width;
        r.height = height;
        r.nx = nx;
        r.ny = ny;
        r.exposure = exposure;
    }
    ~Feld() { Init_Temperaturfeld_Record(&r); }
    const TemperaturPunkt& At(int col, int row, int cols) const { return r.points[row * cols + col]; }
};

TEST(Heat, SpecificHeatOfTheStandard)
{
    // EN 1992-1-2 3.3.2: 900 up to 100 °C, peak 1470 (u 1.5 %) or 2020 (u 3 %) up to 115 °C,
    // 1000 at 200 °C, 1000 + (θ - 200)/2 up to 400 °C, 1100 above; dry: 900 + (θ - 100).
    struct Fall {
        double theta, u, cp;
    } faelle[] = {{50, 1.5, 900}, {110, 1.5, 1470}, {110, 3.0, 2020}, {110, 1.0, 1280},
                  {200, 1.5, 1000}, {300, 1.5, 1050}, {600, 1.5, 1100}, {150, 0.0, 950},
                  {1500, 1.5, 1100}};
    for (const Fall& f : faelle)
        EXPECT_NEAR(f.cp, Calc_Beton_Waermekapazitaet(0, 0, f.theta, f.u), 1e-9) << f.theta;
    // Peak falls linearly from 115 to 200 °C: halfway 1235 for u 1.5.
    EXPECT_NEAR(1235, Calc_Beton_Waermekapazitaet(1, 0, 157.5, 1.5), 1e-9);
    EXPECT_DOUBLE_EQ(840, Calc_Beton_Waermekapazitaet(2, 0, 500, 1.5));
    EXPECT_DOUBLE_EQ(0, Calc_Beton_Waermekapazitaet(3, 0, 500, 1.5));
    // Alternative model: 900 + 80·(θ/120) - 4·(θ/120)²; at 60 °C 939, peak curve meets it at
    // 200 °C (1022.22).
    EXPECT_NEAR(939, Calc_Beton_Waermekapazitaet(0, 1, 60, 1.5), 1e-9);
    EXPECT_NEAR(1022.2222, Calc_Beton_Waermekapazitaet(0, 1, 200, 1.5), 1e-4);
    EXPECT_NEAR(900 + 487.5, Calc_Beton_Waermekapazitaet(0, 1, 100.0001, 1.0), 0.01);
}

TEST(Heat, ConductivityLimitsOfTheStandard)
{
    // EN 1992-1-2 3.3.3 at 500 °C: upper 2 - 0.2451·5 + 0.0107·25 = 1.042,
    // lower 1.36 - 0.136·5 + 0.0057·25 = 0.8225.
    EXPECT_NEAR(1.042, Calc_Beton_Waermeleitfaehigkeit(0, 1, 0, 500, 500, 1, 0), 1e-12);
    EXPECT_NEAR(0.8225, Calc_Beton_Waermeleitfaehigkeit(0, 0, 0, 500, 500, 1, 0), 1e-12);
    EXPECT_NEAR(0.93225, Calc_Beton_Waermeleitfaehigkeit(0, 1, 0, 500, 500, 0, 0.5), 1e-12);
    // Mean over two temperatures: lower limit at 20 °C 1.333028.
    EXPECT_NEAR((1.333028 + 0.8225) / 2, Calc_Beton_Waermeleitfaehigkeit(0, 0, 0, 20, 500, 1, 0),
                1e-12);
    // Capped at 1200 °C; lightweight 1 - θ/1600 up to 800 °C, 0.5 above.
    EXPECT_DOUBLE_EQ(Calc_Beton_Waermeleitfaehigkeit(0, 0, 0, 1200, 1200, 1, 0),
                     Calc_Beton_Waermeleitfaehigkeit(0, 0, 0, 1500, 1500, 1, 0));
    EXPECT_NEAR(0.75, Calc_Beton_Waermeleitfaehigkeit(2, 0, 0, 400, 400, 0, 0), 1e-12);
    EXPECT_DOUBLE_EQ(0.5, Calc_Beton_Waermeleitfaehigkeit(2, 0, 1, 900, 900, 0, 0));
    // Alternative model, siliceous at 240 °C (m = 2): 2 - 0.48 + 0.048.
    EXPECT_NEAR(1.568, Calc_Beton_Waermeleitfaehigkeit(0, 0, 1, 240, 240, 0, 0), 1e-12);
}

TEST(Heat, InitKeepsTheThreeSelectorsAndFreesPoints)
{
    TemperaturfeldRecord r{};
    r.aggregate = 1;
    r.conductivityLimit = 1;
    r.propertyModel = 1;
    r.nx = 7;
    r.points = static_cast<TemperaturPunkt*>(JUV_CALLOC(3, sizeof(TemperaturPunkt)));
    const int32_t blocks = JUVHeap_Test_Count();
    Init_Temperaturfeld_Record(&r);
    EXPECT_EQ(blocks - 1, JUVHeap_Test_Count());
    EXPECT_EQ(nullptr, r.points);
    EXPECT_EQ(1, r.aggregate);
    EXPECT_EQ(1, r.conductivityLimit);
    EXPECT_EQ(1, r.propertyModel);
    EXPECT_EQ(0, r.nx);
    EXPECT_DOUBLE_EQ(1.5, r.moisture);
    EXPECT_DOUBLE_EQ(30, r.duration);
    EXPECT_DOUBLE_EQ(20, r.initialTemperature);
    EXPECT_DOUBLE_EQ(2300, r.density);
    EXPECT_DOUBLE_EQ(25, r.convection);
    EXPECT_DOUBLE_EQ(0.7, r.emissivity);
    EXPECT_EQ(1, r.reserved);
}

// A strip 20 cm wide heated from both sides, surfaces following the fire curve.
TEST(Heat, PrescribedSurfacesFollowTheFireCurveForOneStepBeyondTheDuration)
{
    Feld f(TF_RECHTECK, 20, 30, 8, 12, BRAND_SEITE_LINKS | BRAND_SEITE_RECHTS);  // 2.5 cm grid
    f.r.convection = 0;
    f.r.emissivity = 0;
    ASSERT_EQ(1, Calc_Temperaturfeld(&f.r));
    EXPECT_EQ(1, f.r.status);
    const int cols = 9, rows = 13;
    ASSERT_EQ(cols * rows, f.r.pointCount);
    EXPECT_DOUBLE_EQ(2.5, f.r.dy);
    EXPECT_DOUBLE_EQ(2.5, f.r.dz);
    EXPECT_DOUBLE_EQ(1.0, f.r.timeStep);  // 31 steps of one minute
    // 20 + 345·log10(249) = 846.69 °C at 31 min.
    EXPECT_NEAR(846.69, Einheitstemperatur(20, 31), 0.005);
    for (int row = 0; row < rows; ++row) {
        EXPECT_NEAR(Einheitstemperatur(20, 31), f.At(0, row, cols).temperature, 1e-9) << row;
        EXPECT_NEAR(Einheitstemperatur(20, 31), f.At(8, row, cols).temperature, 1e-9) << row;
    }
    // Strip mode: every row shows the third row's temperatures and is active again.
    for (int row = 3; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            EXPECT_DOUBLE_EQ(f.At(col, 2, cols).temperature, f.At(col, row, cols).temperature);
            EXPECT_EQ(1, f.At(col, row, cols).state);
        }
    // Symmetric, hottest at the faces, the core still warmer than at the start.
    for (int col = 0; col < cols; ++col)
        EXPECT_NEAR(f.At(col, 1, cols).temperature, f.At(8 - col, 1, cols).temperature, 1e-9);
    EXPECT_GT(f.At(4, 1, cols).temperature, 20.0);
    EXPECT_LT(f.At(4, 1, cols).temperature, f.At(3, 1, cols).temperature);
    // The top row carries the insulated top edge; the rows below it do not.
    EXPECT_TRUE(f.At(4, rows - 1, cols).flags & TP_RAND_OBEN);
    EXPECT_FALSE(f.At(4, 2, cols).flags & TP_RAND_OBEN);
}

TEST(Heat, StripAgainstAHandSteppedExplicitScheme)
{
    // Constant properties: lightweight concrete above 800 °C (λ 0.5 W/(mK), cp 840 J/(kgK)),
    // density constant in the alternative model (2000 kg/m³). Nodes 2 cm apart, Δt 60 s:
    // r = λ/(ρ·cp)·Δt/Δx² = 0.5/(2000·840)·60/0.02² = 0.0446428…; faces prescribed.
    Feld f(TF_RECHTECK, 16, 4, 8, 2, BRAND_SEITE_LINKS | BRAND_SEITE_RECHTS);
    f.r.aggregate = 2;
    f.r.propertyModel = 1;
    f.r.density = 2000;
    f.r.initialTemperature = 850;
    f.r.duration = 10;
    f.r.convection = 0;
    f.r.emissivity = 0;
    ASSERT_EQ(1, Calc_Temperaturfeld(&f.r));
    ASSERT_EQ(27, f.r.pointCount);

    const double r = 0.5 / (2000.0 * 840.0) * 60.0 / (0.02 * 0.02);
    std::vector<double> T(9, 850.0), N(9);
    for (int step = 1; step <= 11; ++step) {  // t = 0 … 10 < 10.001: eleven steps
        for (int i = 1; i < 8; ++i) N[i] = T[i] + r * (T[i - 1] - 2 * T[i] + T[i + 1]);
        N[0] = N[8] = Einheitstemperatur(850, step);
        T = N;
    }
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(T[i], f.At(i, row, 9).temperature, 1e-8) << row << " " << i;
    EXPECT_GT(T[1], T[2]);
}

TEST(Heat, ConvectionAndRadiationHeatTheFaceBelowTheGas)
{
    Feld f(TF_RECHTECK, 20, 20, 8, 8, 0x0F);
    f.r.duration = 30;
    ASSERT_EQ(1, Calc_Temperaturfeld(&f.r));
    const int cols = 9;
    ASSERT_EQ(81, f.r.pointCount);
    const double corner = f.At(0, 0, cols).temperature;
    const double face = f.At(4, 0, cols).temperature;
    const double core = f.At(4, 4, cols).temperature;
    EXPECT_LT(corner, Einheitstemperatur(20, 31));
    EXPECT_GT(corner, face);
    EXPECT_GT(face, core);
    EXPECT_GT(core, 19.999);
    // Symmetric in both directions and along the diagonal.
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < cols; ++i) {
            const double t = f.At(i, j, cols).temperature;
            EXPECT_NEAR(t, f.At(8 - i, j, cols).temperature, 1e-6);
            EXPECT_NEAR(t, f.At(i, 8 - j, cols).temperature, 1e-6);
            EXPECT_NEAR(t, f.At(j, i, cols).temperature, 1e-6);
        }
    EXPECT_EQ(TP_RAND_LINKS | TP_RAND_UNTEN | TP_AUSSENECKE, f.At(0, 0, cols).flags);
    EXPECT_EQ(TP_RAND_UNTEN, f.At(4, 0, cols).flags);
    EXPECT_EQ(0, f.At(4, 4, cols).flags);
    // Numbering and neighbours in row order from the bottom.
    const TemperaturPunkt& p = f.At(3, 2, cols);
    EXPECT_EQ(2 * cols + 3 + 1, p.number);
    EXPECT_EQ(2 * cols + 2, p.left);
    EXPECT_EQ(2 * cols + 4, p.right);
    EXPECT_EQ(3 * cols + 3, p.up);
    EXPECT_EQ(1 * cols + 3, p.down);
    EXPECT_EQ(-1, f.At(0, 0, cols).left);
    EXPECT_EQ(-1, f.At(0, 0, cols).down);
    EXPECT_DOUBLE_EQ(7.5, p.y);
    EXPECT_DOUBLE_EQ(5.0, p.z);
}

TEST(Heat, TBeamFlangeEndsExchangeNoHeat)
{
    // Web 20 wide, 30 below a flange 60 wide and 10 thick; heated from below and the sides.
    // 2.5 cm grid.
    Feld f(TF_PLATTENBALKEN, 20, 30, 24, 16,
           BRAND_SEITE_LINKS | BRAND_SEITE_RECHTS | BRAND_SEITE_UNTEN);
    f.r.flangeWidth = 60;
    f.r.flangeHeight = 10;
    ASSERT_EQ(1, Calc_Temperaturfeld(&f.r));
    const int cols = 25, rows = 17;
    ASSERT_EQ(cols * rows, f.r.pointCount);
    // Web columns 8 … 16 below z 30, flange rows from z 30 (row 12) up.
    EXPECT_EQ(0, f.At(7, 0, cols).state);
    EXPECT_EQ(1, f.At(8, 0, cols).state);
    EXPECT_EQ(1, f.At(0, 12, cols).state);
    EXPECT_EQ(0, f.At(0, 11, cols).state);
    // The free flange ends are marked, the flange underside beside the web is not.
    EXPECT_TRUE(f.At(0, 14, cols).flags & TP_NICHT_BEFLAMMT);
    EXPECT_TRUE(f.At(24, 14, cols).flags & TP_NICHT_BEFLAMMT);
    EXPECT_FALSE(f.At(4, 12, cols).flags & TP_NICHT_BEFLAMMT);
    EXPECT_TRUE(f.At(4, 12, cols).flags & TP_RAND_UNTEN);
    // Inner corner where the web meets the flange underside.
    EXPECT_EQ(TP_RAND_LINKS | TP_RAND_UNTEN | TP_INNENECKE, f.At(8, 12, cols).flags);
    EXPECT_EQ(TP_RAND_UNTEN, f.At(7, 12, cols).flags);
    // Symmetric about the web axis; the unheated top stays cooler than the web bottom.
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            EXPECT_NEAR(f.At(i, j, cols).temperature, f.At(24 - i, j, cols).temperature, 1e-6);
    EXPECT_GT(f.At(12, 0, cols).temperature, f.At(12, 16, cols).temperature);
    EXPECT_GT(f.At(4, 12, cols).temperature, f.At(4, 16, cols).temperature);
}

TEST(Heat, RingGridAndInnerSurface)
{
    Feld f(TF_RING, 40, 20, 16, 16, 0x0F);  // diameters 40 and 20 cm, 2.5 cm grid
    f.r.duration = 15;
    ASSERT_EQ(1, Calc_Temperaturfeld(&f.r));
    const int cols = 17;
    ASSERT_EQ(cols * cols, f.r.pointCount);
    EXPECT_EQ(0, f.At(8, 8, cols).state);  // centre: hole
    EXPECT_EQ(0, f.At(0, 0, cols).state);  // outside the circle
    EXPECT_EQ(1, f.At(0, 8, cols).state);  // outer face at y 0
    EXPECT_EQ(1, f.At(4, 8, cols).state);  // inner face at r 10
    EXPECT_TRUE(f.At(4, 8, cols).flags & TP_RING_INNEN);
    EXPECT_FALSE(f.At(0, 8, cols).flags & TP_RING_INNEN);
    // The inner face sees 20 °C: cooler than the outer face, not heated above the middle.
    EXPECT_GT(f.At(0, 8, cols).temperature, f.At(2, 8, cols).temperature);
    EXPECT_GE(f.At(2, 8, cols).temperature, f.At(4, 8, cols).temperature);
    EXPECT_NEAR(f.At(0, 8, cols).temperature, f.At(16, 8, cols).temperature, 1e-6);
    EXPECT_NEAR(f.At(0, 8, cols).temperature, f.At(8, 0, cols).temperature, 1e-6);
}

TEST(Heat, EscWithYesCancelsAndLeavesNoPoints)
{
    const int32_t blocks = JUVHeap_Test_Count();
    Feld f(TF_RECHTECK, 20, 20, 4, 4, 0x0F);
    ZW_Clear_Call_Log();
    ZW_Push_Event("key esc");
    ZW_Push_Event("answer yes");
    EXPECT_EQ(-1, Calc_Temperaturfeld(&f.r));
    EXPECT_EQ(nullptr, f.r.points);
    EXPECT_EQ(0, f.r.pointCount);
    EXPECT_EQ(0, f.r.status);
    EXPECT_EQ(blocks, JUVHeap_Test_Count());
    EXPECT_EQ((std::vector<std::string>{"Soll die Temperaturermittlung abgebrochen werden?"}),
              ZW_Message_Lines());
    EXPECT_EQ(1, ZW_Count_Calls("Quit_Message"));
    // The question came at the first minute after t = 1.
    EXPECT_NE(std::string::npos,
              ZW_Last_Call("pxBTxt").find("\"Temperaturprofil .. 2 min\""));

    // Esc answered no: the computation runs to its end.
    ZW_Clear_Call_Log();
    ZW_Push_Event("key esc");
    ZW_Push_Event("answer no");
    EXPECT_EQ(1, Calc_Temperaturfeld(&f.r));
    EXPECT_EQ(25, f.r.pointCount);
    EXPECT_NE(std::string::npos, ZW_Last_Call("pxBTxt").find("\"Temperaturprofil fertig\""));
}

TEST(Heat, ProgressWindow)
{
    ZW_Clear_Call_Log();
    Open_Temperatur_Fortschritt();
    Show_Temperatur_Fortschritt("Temperaturprofil .. 5 min");
    Close_Temperatur_Fortschritt();
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    EXPECT_EQ("Set_Message_Position(" + std::to_string(cx - 165) + "," + std::to_string(cy - 50) +
                  ")",
              ZW_Last_Call("Set_Message_Position"));
    EXPECT_EQ("Set_Message_Symbol(4,1,0,0)", ZW_Last_Call("Set_Message_Symbol"));
    EXPECT_EQ((std::vector<std::string>{"  Bitte      ", "  etwas      ", "  Geduld ...."}),
              ZW_Message_Lines());
    EXPECT_EQ(1, ZW_Count_Calls("Show_Message"));
    EXPECT_EQ("pxBTxt(" + std::to_string(cx - 22) + "," + std::to_string(cy + 28) +
                  ",\"Temperaturprofil .. 5 min\",68)",
              ZW_Last_Call("pxBTxt"));
    EXPECT_EQ(1, ZW_Count_Calls("Quit_Message"));
}

TEST(Heat, RefusedInputs)
{
    Feld f;
    f.r.kind = TF_RECHTECK;
    f.r.width = 20;
    f.r.height = 20;
    f.r.nx = 0;
    f.r.ny = 4;
    ZW_Clear_Call_Log();
    EXPECT_EQ(0, Calc_Temperaturfeld(&f.r));
    EXPECT_EQ(0, ZW_Count_Calls("Init_Message"));  // before the window opens
    f.r.nx = 4;
    f.r.kind = 3;
    EXPECT_EQ(0, Calc_Temperaturfeld(&f.r));
    f.r.kind = TF_RECHTECK;
    f.r.width = 0.02;  // dy 0.005 cm
    EXPECT_EQ(0, Calc_Temperaturfeld(&f.r));
    f.r.width = 20;
    f.r.aggregate = 3;  // no heat capacity
    EXPECT_EQ(0, Calc_Temperaturfeld(&f.r));
    f.r.aggregate = 0;
    f.r.nx = 2000;  // more points than a field may have
    f.r.ny = 2000;
    EXPECT_EQ(0, Calc_Temperaturfeld(&f.r));
    EXPECT_EQ(0, ZW_Count_Calls("Init_Message"));
    f.r.nx = f.r.ny = 4;
    // A time of fire not above 0 or beyond R 360 (10⁵ min stepped for hours), and values that are
    // not numbers (a NaN density gave NaN temperatures): refused before the window opens.
    const double nan = std::nan("");
    struct {
        const char* was;
        double TemperaturfeldRecord::*feld;
        double wert;
    } faelle[] = {{"duration 0", &TemperaturfeldRecord::duration, 0.0},
                  {"duration -5", &TemperaturfeldRecord::duration, -5.0},
                  {"duration NaN", &TemperaturfeldRecord::duration, nan},
                  {"duration 1e5", &TemperaturfeldRecord::duration, 1e5},
                  {"duration 361", &TemperaturfeldRecord::duration, 361.0},
                  {"density NaN", &TemperaturfeldRecord::density, nan},
                  {"density 0", &TemperaturfeldRecord::density, 0.0},
                  {"moisture NaN", &TemperaturfeldRecord::moisture, nan},
                  {"convection inf", &TemperaturfeldRecord::convection, HUGE_VAL},
                  {"width NaN", &TemperaturfeldRecord::width, nan}};
    for (const auto& c : faelle) {
        Feld g(TF_RECHTECK, 20, 20, 4, 4, 0x0F);
        g.r.*c.feld = c.wert;
        EXPECT_EQ(0, Calc_Temperaturfeld(&g.r)) << c.was;
        EXPECT_EQ(nullptr, g.r.points) << c.was;
        EXPECT_EQ(0, g.r.status) << c.was;
    }
    EXPECT_EQ(0, ZW_Count_Calls("Init_Message"));

    // A failed allocation: nothing computed, nothing left behind.
    f.r.nx = f.r.ny = 4;
    const int32_t blocks = JUVHeap_Test_Count();
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(0, Calc_Temperaturfeld(&f.r));
    JUVHeap_Test_Fail_Next_Allocations(0);
    EXPECT_EQ(blocks, JUVHeap_Test_Count());
    EXPECT_EQ(nullptr, f.r.points);
    // A second run frees the first result before it computes.
    ASSERT_EQ(1, Calc_Temperaturfeld(&f.r));
    const int32_t with_field = JUVHeap_Test_Count();
    ASSERT_EQ(1, Calc_Temperaturfeld(&f.r));
    EXPECT_EQ(with_field, JUVHeap_Test_Count());
}


TEST(Heat, FineGridShrinksTheTimeStepBelowTheStabilityLimit)
{
    // 1 cm grid, siliceous concrete at 20 °C: Δtc = 2·1²·2300·900/(9.6e6·1.333) = 0.3235 min
    // (lower conductivity limit 1.36 - 0.136·0.2 + 0.0057·0.04 = 1.333028 W/(mK)).
    Feld f(TF_RECHTECK, 10, 10, 10, 10, 0x0F);
    f.r.duration = 5;
    f.r.conductivityMode = 1;
    ASSERT_EQ(1, Calc_Temperaturfeld(&f.r));
    EXPECT_LE(f.r.timeStep, 2.0 * 2300 * 900 / (9.6e6 * 1.333028) + 0.0001);
    EXPECT_GT(f.r.timeStep, 0.0001);
}

}  // namespace
