// Thin-walled run of a wall model, its screen drawing with the ruler, the drawing settings, the
// listing graphics, and the round bar drawn without a model.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "profiles/profil.h"
#include "profiles/tests/profil_tabellen.h"
#include "profiles/wandmodell.h"
#include "profiles/wandmodell_formen.h"
#include "profiles/wandmodell_grafik.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

int Punkte(const ProfilWandmodell* m)
{
    int n = 0;
    for (int j = 0; j < m->Linienanzahl; ++j) n += m->Linien[j]->Umrisspunktanzahl;
    return n;
}

TEST(Wandmodellgrafik, RunGivesEveryLineItsOutlineAndTheModelItsExtents)
{
    // Plate 100 high, 10 thick, centre line at y = 5: outline y 0..10, z 0..100.
    ProfilWandmodell* m = Build_Wandmodell_Blech(100, 10);
    ASSERT_EQ(1, Run_Wandmodell_DWQB(m));
    const WandmodellLinie& l = *m->Linien[0];
    ASSERT_GE(l.Umrisspunktanzahl, 4);
    EXPECT_NEAR(0.0, m->Y_Min, 1e-9);
    EXPECT_NEAR(10.0, m->Y_Max, 1e-9);
    EXPECT_NEAR(0.0, m->Z_Min, 1e-9);
    EXPECT_NEAR(100.0, m->Z_Max, 1e-9);
    for (int k = 0; k < l.Umrisspunktanzahl; ++k) {
        const bool face = std::fabs(l.Umriss_Y[k]) < 1e-9 || std::fabs(l.Umriss_Y[k] - 10) < 1e-9;
        const bool end = std::fabs(l.Umriss_Z[k]) < 1e-9 || std::fabs(l.Umriss_Z[k] - 100) < 1e-9;
        EXPECT_TRUE(face || end) << k;  // every point on the rectangle
    }
    const int n = l.Umrisspunktanzahl;
    Run_Wandmodell_DWQB(m);  // again: the outline is replaced, not added to
    EXPECT_EQ(n, m->Linien[0]->Umrisspunktanzahl);
    Free_Wandmodell(m);
    EXPECT_EQ(0, Run_Wandmodell_DWQB(nullptr));
}

TEST(Wandmodellgrafik, FreeEndsAreClosedAndJunctionsStayOpen)
{
    Set_Wandmodell_Farben(WANDMODELL_FARBE_VORGABE, WANDMODELL_FARBE_VORGABE, 0, 0, 0);
    // One line, both ends free: every outline edge is drawn.
    ProfilWandmodell* blech = Build_Wandmodell_Blech(100, 10);
    Draw_Wandmodell(blech, 100, 50, 300, 250);
    EXPECT_EQ(Punkte(blech), ZW_Count_Calls("pxLine"));
    EXPECT_EQ(1, ZW_Count_Calls("pxFill"));
    EXPECT_EQ(0, ZW_Count_Calls("Draw_Lineal"));  // ruler off
    // A tee: each of its three lines ends once at the junction, whose two edges stay open.
    ProfilWandmodell* t = Build_Wandmodell_T(100, 80, 10, 6);
    ZW_Clear_Call_Log();
    Draw_Wandmodell(t, 100, 50, 300, 250);
    EXPECT_EQ(Punkte(t) - 3 * 2, ZW_Count_Calls("pxLine"));
    EXPECT_EQ(3, ZW_Count_Calls("pxFill"));
    // The same rule in the listing.
    File f(std::tmpfile());
    Write_Wandmodell_Grafik(f.get(), t, 0, 0, 8, 10);
    int edges = 0, polys = 0;
    for (const std::string& s : Zeilen(All_Of(f.get()))) {
        edges += s.rfind("1 ", 0) == 0;
        polys += s.rfind(" 18 ", 0) == 0;
    }
    EXPECT_EQ(Punkte(t) - 6, edges);
    EXPECT_EQ(3, polys);
    Free_Wandmodell(blech);
    Free_Wandmodell(t);
    EXPECT_EQ(0, Draw_Wandmodell_Geprueft(nullptr, 0, 0, 10, 10));
}

TEST(Wandmodellgrafik, RulerAndTheFitOfTheRectangle)
{
    const int c1 = Nearest_RGB_Color(237, 228, 203), c2 = Nearest_RGB_Color(168, 137, 57);
    EXPECT_EQ(1, Set_Wandmodell_Farben(5, 6, 1, WANDMODELL_FARBE_VORGABE, WANDMODELL_FARBE_VORGABE));
    // A square tube 100 x 100 in a rectangle twice as wide as high fits by its height: scale 2.
    ProfilWandmodell* m = Build_Wandmodell_Rechteckrohr(100, 100, 10, 10);
    ASSERT_EQ(1, Draw_Wandmodell_Geprueft(m, 50, 40, 450, 240));
    EXPECT_EQ("Set_Lineal_Type(15)", ZW_Last_Call("Set_Lineal_Type"));
    EXPECT_EQ("Set_Lineal_Color(" + std::to_string(c1) + ", " + std::to_string(c2) + ", 4)",
              ZW_Last_Call("Set_Lineal_Color"));
    EXPECT_EQ("Set_Lineal_Viewport(17, 30, 20, 270, 260)", ZW_Last_Call("Set_Lineal_Viewport"));
    EXPECT_EQ(1, ZW_Count_Calls("Draw_Lineal"));
    // The ruler's transforms: model y runs to the left from Y_Max, z down from Z_Min.
    EXPECT_EQ(50, Calc_Lineal_Bild_X(100.0));
    EXPECT_EQ(250, Calc_Lineal_Bild_X(0.0));
    EXPECT_EQ(40, Calc_Lineal_Bild_Y(0.0));
    EXPECT_EQ(140, Calc_Lineal_Bild_Y(50.0));
    EXPECT_NEAR(25.0, Calc_Lineal_Modell_Y(200), 1e-9);
    EXPECT_NEAR(50.0, Calc_Lineal_Modell_Z(140), 1e-9);
    // Wall and hole have the fill and the screen's own colour.
    EXPECT_EQ(5, ZW_Pixel(245, 140));  // in the right wall (y 0..10)
    EXPECT_NE(5, ZW_Pixel(150, 140));  // in the cell
    Free_Wandmodell(m);
}

TEST(Wandmodellgrafik, AModelWithoutOutlineDrawsNothing)
{
    ProfilWandmodell* m = Create_Wandmodell(2, 0);
    Draw_Wandmodell(m, 0, 0, 100, 100);
    EXPECT_EQ(0, ZW_Count_Calls("pxFill"));
    File f(std::tmpfile());
    Write_Wandmodell_Grafik(f.get(), m, 0, 0, 1, 1);
    EXPECT_EQ("", All_Of(f.get()));
    Write_Wandmodell_Grafik(nullptr, m, 0, 0, 1, 1);
    Free_Wandmodell(m);
}

TEST(Wandmodellgrafik, ListingCodesOfAPlate)
{
    // Plate 100 x 10 into 0..1 x 0..10: scale 0.1, x = (10 - y) 0.1, y = (100 - z) 0.1.
    ProfilWandmodell* m = Build_Wandmodell_Blech(100, 10);
    File f(std::tmpfile());
    Write_Wandmodell_Grafik(f.get(), m, 0, 0, 1, 20);
    const std::vector<std::string> l = Zeilen(All_Of(f.get()));
    const int n = m->Linien[0]->Umrisspunktanzahl;
    ASSERT_EQ(static_cast<size_t>(1 + 6 + n + 3 + n), l.size());
    const std::vector<std::string> kopf = {" 4 2", " 61", " 50 79 133 162", " 59", " 20 33", " 60",
                                           " 18 " + std::to_string(n)};
    for (size_t i = 0; i < kopf.size(); ++i) EXPECT_EQ(kopf[i], l[i]);
    bool ecke[4] = {};
    for (int k = 0; k < n; ++k) {
        double x, y;
        ASSERT_EQ(2, std::sscanf(l[7 + k].c_str(), "%lf %lf", &x, &y));
        EXPECT_GE(x, -1e-9);
        EXPECT_LE(x, 1 + 1e-9);
        EXPECT_GE(y, -1e-9);
        EXPECT_LE(y, 10 + 1e-9);
        for (int c = 0; c < 4; ++c)
            ecke[c] |= std::fabs(x - (c & 1)) < 1e-6 && std::fabs(y - 10 * (c >> 1)) < 1e-6;
    }
    for (bool e : ecke) EXPECT_TRUE(e);
    EXPECT_EQ(" 61", l[7 + n]);
    EXPECT_EQ(" 50 0 0 0", l[8 + n]);
    EXPECT_EQ(" 60", l[9 + n]);
    Free_Wandmodell(m);
}

struct Profilgrafik : ProfilUmgebung {};

TEST_F(Profilgrafik, RoundBarsAreA60GonAndUnknownNamesDrawNothing)
{
    ManagerSatz o;
    o.familie = 9;  // 'O'
    o.name = "RD 20";
    o.werte[0] = 20.0f;
    ManagerSatz u;
    u.familie = 15;  // no family letter: no model
    u.name = "XX 1";
    ManagerSatz d;
    d.familie = 0;
    d.name = "ZZ 200";
    d.werte[0] = 200;
    d.werte[1] = 100;
    d.werte[2] = 6;
    d.werte[3] = 10;
    Manager_Tabelle({o, u, d});
    Set_Wandmodell_Farben(3, 0, 1, 1, 2);
    Draw_Profil("RD 20", 0, 0, 100, 100);  // radius 10: scale 5
    EXPECT_EQ("Set_Lineal_Viewport(17, -20, -20, 120, 120)", ZW_Last_Call("Set_Lineal_Viewport"));
    EXPECT_EQ(3, ZW_Pixel(50, 50));
    Set_Wandmodell_Farben(3, 0, 0, 1, 2);
    ZW_Clear_Call_Log();
    Draw_Profil("RD 20", 0, 0, 100, 100);
    EXPECT_EQ(1, ZW_Count_Calls("pxFill"));
    EXPECT_EQ(60, ZW_Count_Calls("pxLine"));
    File f(std::tmpfile());
    Write_Profil_Grafik(f.get(), "RD 20", 0, 0, 2, 2);
    const std::vector<std::string> l = Zeilen(All_Of(f.get()));
    ASSERT_EQ(1u + 6 + 60 + 3 + 60, l.size());
    EXPECT_EQ(" 18 60", l[6]);
    EXPECT_EQ(" 0.000000 1.000000", l[7]);  // (r, 0) with Y_Max = Z_Max = r, scale 0.1
    ZW_Clear_Call_Log();
    Draw_Profil("XX 1", 0, 0, 100, 100);
    Draw_Profil("nicht da", 0, 0, 100, 100);
    EXPECT_EQ(0, ZW_Count_Calls("pxFill"));
    Draw_Profil("ZZ 200", 0, 0, 100, 100);  // through its wall model
    EXPECT_EQ(5, ZW_Count_Calls("pxFill"));
}

} // namespace
