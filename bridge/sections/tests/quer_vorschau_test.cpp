// The preview listing of a library section: scale choice, heading, effective-width, section-value
// and reinforcement tables, the preview file, and the figures of the five shapes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "itools/tests/zav_capture.h"
#include "bridge/sections/br_quer_vorschau.h"
#include "juvlib/juv_files.h"
#include "itools/zav_legend.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

struct Text {
    double x, y;
    std::string text;
};
struct Kreis {
    double x, y, d;
};

// Texts (codes 9 and 10) and filled circles (code 18 with 32 points) of a figure, in paper cm.
struct Figurinhalt {
    std::vector<Text> texte;
    std::vector<Kreis> kreise;
    explicit Figurinhalt(const std::string& listing)
    {
        for (const std::string& l : Lines(listing)) {
            int code = 0;
            double x = 0, y = 0;
            if (std::sscanf(l.c_str(), " %d %lf %lf", &code, &x, &y) != 3) continue;
            if (code == 9 || code == 10) {
                const size_t a = l.find('\xAE'), b = l.rfind('\xAF');
                if (a != std::string::npos && b != std::string::npos && b > a)
                    texte.push_back({x, y, l.substr(a + 1, b - a - 1)});
            } else if (code == 18 && l.compare(0, 7, " 18 32 ") == 0) {
                std::istringstream in(l.substr(7));
                double px[32], py[32];
                int n = 0;
                while (n < 32 && in >> px[n] >> py[n]) ++n;
                if (n != 32) continue;
                Kreis k{0, 0, px[0] - px[16]};
                for (int i = 0; i < 32; ++i) {
                    k.x += px[i] / 32;
                    k.y += py[i] / 32;
                }
                kreise.push_back(k);
            }
        }
    }
    // Paper diameter of the filled circle under the number text (0 when none).
    double Kreis_Unter(const std::string& number) const
    {
        for (const Text& t : texte) {
            if (t.text != number) continue;
            for (const Kreis& k : kreise)
                if (std::fabs(k.x - t.x) < 2e-6 && std::fabs(k.y - t.y) < 2e-6) return k.d;
        }
        return 0;
    }
    bool Hat_Text(const std::string& text) const
    {
        for (const Text& t : texte)
            if (t.text == text) return true;
        return false;
    }
};

int Anzahl(const std::string& s, const std::string& part)
{
    int n = 0;
    for (size_t p = s.find(part); p != std::string::npos; p = s.find(part, p + 1)) ++n;
    return n;
}

struct Sektion {
    BrueckenQuerschnitt q{};
    explicit Sektion(int shape) { EXPECT_EQ(Init_BrueckenQuerschnitt_Default(shape, &q, 1), 0); }
    ~Sektion() { Free_Querschnitt_Arrays(&q); }
    void Alle_Lagen(double area)
    {
        for (int i = 0; i < q.bewehrung.anzRandlagen + q.bewehrung.anzZusatzlagen; ++i)
            q.bewehrung.bewehrungslagen[i].lagenFlaeche = area;
    }
};

class Vorschau : public ZavListingTest {
protected:
    void SetUp() override
    {
        ZavListingTest::SetUp();
        Clear_Zav_Legend();
    }
    void TearDown() override
    {
        Clear_Zav_Legend();
        ZavListingTest::TearDown();
    }
};

// The first N of the series with 1/N <= min(wb / b, hb / h), as the figures choose it.
double Massstab(double wb, double hb, double b, double h)
{
    return Massstabsreihe[Get_Querschnitt_Massstab(wb, hb, b, h)];
}

TEST(VorschauMassstab, FirstScaleOfTheSeriesThatFitsTheDrawingBox)
{
    struct Fall {
        double wb, hb, b, h, n;
    };
    const Fall faelle[] = {
        {7.3, 6.9, 100, 50, 15},       // m = min(0.073, 0.138) = 0.073; 1/10 > m >= 1/15
        {15.8, 10.8, 400, 150, 30},    // m = 0.0395: 1/25 = 0.04 too large, 1/30 fits
        {15.1, 11.6, 600, 300, 40},    // m = min(0.02517, 0.03867): 1/40 = 0.025
        {7.3, 6.9, 0.5, 0.5, 1},       // larger than 1 : 1 fits
        {7.3, 6.9, 1e6, 1e6, 10000},   // nothing fits: 1 : 10000
        {7.3, 6.9, -10, 50, 10000},    // no valid scale: 1 : 10000
    };
    for (const Fall& f : faelle) EXPECT_EQ(Massstab(f.wb, f.hb, f.b, f.h), f.n) << f.b << " x " << f.h;
    EXPECT_EQ(Massstabsreihe[0], 1);
    EXPECT_EQ(Massstabsreihe[20], 225);
    EXPECT_EQ(Massstabsreihe[QUER_MASSSTAEBE - 1], 10000);
}

TEST_F(Vorschau, HeadingNamesShapeNameCodeAndScale)
{
    Sektion s(0);
    std::memcpy(s.q.name, "Feld Nord           ", 21);
    struct Fall {
        int family, full;
        const char* code;  // code line, empty when none
    };
    const Fall faelle[] = {{0, 1, " DIN 4227\n"}, {1, 1, " DIN Fachbericht 102\n"},
                           {3, 1, " DIN EN 1992\n"}, {2, 1, ""}, {3, 0, ""}};
    for (const Fall& f : faelle) {
        Capture c;
        Print_Querschnitt_Kopf(f.family, &s.q, c.f, 4, f.full);
        const std::string expected = std::string("#SETMARGINS\n1 0.000000 0.000000\n#SHOWTABLE\n") +
                                     (f.full ? " 1 1 1\n" : " 1 0 1\n") +
                                     " Rechteckquerschnitt : Feld Nord           \n" + f.code +
                                     " Geometrie Ma\xE1stab 1:15\n 0 0 -1 -1\n#END_OF_TEXT\n";
        EXPECT_EQ(c.Text(), expected) << f.family;
    }
    Capture c;
    s.q.typ = 7;
    Print_Querschnitt_Kopf(0, &s.q, c.f, 30, 1);
    EXPECT_NE(c.Text().find(" unbekannter Typ : "), std::string::npos);
    EXPECT_NE(c.Text().find("1:10000\n"), std::string::npos);
}

TEST_F(Vorschau, SectionValuesKeepTheirLabelsAndSkipEmptyLines)
{
    QuerschnittsWerte w{};
    w.ys = 50;
    w.zs = 25;
    w.iy = 1.0e6;  // cm4 = 100 dm4
    w.iz = 4.0e6;  // cm4 = 400 dm4
    w.flaeche = 0.5;                  // m2 = 5000 cm2
    w.torsionsWiderstandDIN = 1234.5;  // cm3
    w.torsionsWiderstandEC2 = 99.0;
    Print_Querschnittswerte(0, out.f, w);
    const std::string t = out.Text();
    EXPECT_NE(t.find(" \xCE" "bQuerschnittswerte\xCEr (Koordinatenursprung oben links)\xCEr\n"), std::string::npos);
    EXPECT_NE(t.find("   y\xCE\\s\xCEr  =        50.00 cm    z\xCE\\s\xCEr  =        25.00 cm\n"), std::string::npos);
    // The label I_y carries 0.0001 Iz and I_z carries 0.0001 Iy.
    EXPECT_NE(t.find("   I\xCE\\y\xCEr  =     400.0000 dm\xCE/4\xCEr   I\xCE\\z\xCEr  =     100.0000 dm\xCE/4\xCEr\n"),
              std::string::npos);
    EXPECT_EQ(t.find("I\xCE\\yz"), std::string::npos);  // angle 0, Iyz 0: no principal lines
    EXPECT_NE(t.find("   W\xCE\\t\xCEr  =     1234.500 cm\xCE/3\xCEr   A   =      5000.00 cm\xCE/2\xCEr\n"),
              std::string::npos);
    // I_T = 0: the second table keeps only its frame lines.
    EXPECT_NE(t.find("#SETYPOS\n1 -0.5\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n#END_OF_TEXT\n"), std::string::npos);

    // phi = 0.1 rad: I1 = (Iy sin² + Iz cos²), I2 = (Iz sin² + Iy cos²) with sin² 0.1 = 0.00996671:
    // 1e6 * 0.00996671 + 4e6 * 0.99003329 = 3 970 100 cm4; 4e6 * 0.00996671 + 1e6 * 0.99003329
    // = 1 029 900 cm4; 0.1 rad = 5.73 degrees. Family 3 lists W_T of the second group.
    w.hauptachsenWinkel = 0.1;
    w.torsionskonstante = 250000;  // cm4 = 25 dm4
    w.torsionsAbminderung = 0.5;
    Capture c;
    Print_Querschnittswerte(3, c.f, w);
    const std::string u = c.Text();
    EXPECT_NE(u.find("   I\xCE\\\xC1\xCEr  =     397.0100 dm\xCE/4\xCEr   I\xCE\\\xD1\xCEr  =     102.9900 dm\xCE/4\xCEr\n"),
              std::string::npos);
    EXPECT_NE(u.find("   I\xCE\\yz\xCEr =       0.0000 dm\xCE/4\xCEr   \xBA   =         5.73 \xCE/o\xCEr\n"), std::string::npos);
    EXPECT_NE(u.find("W\xCE\\t\xCEr  =       99.000 cm"), std::string::npos);
    EXPECT_NE(u.find("   I\xCE\\t,cal\xCEr = 0.50 x 25.0000 = 12.5000 dm\xCE/4\xCEr\n"), std::string::npos);
}

TEST_F(Vorschau, ReinforcementRowsMarkAShortfallAboveOneHundredthSquareCentimetre)
{
    Bewehrungslage l[12] = {};
    l[0] = {};
    l[0].abstand = 15.0;
    l[0].randabstand = 5.0;
    l[0].durchmesser = 3;  // 12 mm
    l[0].lagenFlaeche = 5.0;
    l[0].flaeche2 = 5.02;  // short by 0.02 cm2
    l[1] = l[0];
    l[1].flaeche2 = 4.0;
    l[2] = l[0];
    l[2].lagenFlaeche = 0;  // no area: no row, the number stays unused
    l[11] = l[1];
    l[11].durchmesser = 10;  // 28 mm
    for (int i = 0; i < 12; ++i) Print_Betonstahl_Zeile(out.f, l, i);
    EXPECT_EQ(out.Text(), "    1   12/15.0    5.0 \xCEu    5.00 <   5.02\xCEr\n"
                          "    2   12/15.0    5.0     5.00 \xF2   4.00\n"
                          "   12   28/15.0    5.0     5.00 \xF2   4.00\n");
    Capture c;
    Print_Betonstahl_Kopf(c.f, 6);  // (6 + 4) * 0.375 = 3.75 cm kept together
    EXPECT_EQ(c.Text().rfind("#RESERVESPACE\n3.75\n", 0), 0u);
    EXPECT_NE(c.Text().find(" Pos.   \x8C / s"), std::string::npos);
}

TEST_F(Vorschau, EffectiveWidthRows)
{
    MitwirkendeBreite1075 din[MITW_BREITE_FAELLE] = {};
    din[0].modus = 1;
    din[0].system = 0;
    din[0].spannweite = 3000;
    din[0].stelle = 1500;
    din[0].kragarmBreite[0] = 20;  // b <= 0.3 h (h = 100): b_F = b_S = b_m = b, a = c = ratio = 1
    din[0].kragarmBreite[1] = 0;   // no width: no row
    Print_Mitwirkende_Breiten_DIN1075(out.f, din, 2, 100);
    const std::string t = out.Text();
    EXPECT_NE(t.find(" Endzustand   li oben  Einfeld    3000.0 1500.0    1.0    1.0   1.00   1.00   1.00   1.00   20.0 \xCEu  20.0\xCEr\n"),
              std::string::npos);
    EXPECT_EQ(t.find("re oben"), std::string::npos);
    EXPECT_DOUBLE_EQ(din[0].mitwBreite[0], 20.0);
    EXPECT_NE(t.find(" 0 0 -1 -1 3\n12.4 20.5 32.0\n"), std::string::npos);

    MitwirkendeBreiteEC2 ec2[MITW_BREITE_FAELLE] = {};
    ec2[0].modus = 3;            // given effective width: short row even without an overhang
    ec2[0].mitwBreite[1] = 120;
    Capture c;
    Print_Mitwirkende_Breiten_EC2(c.f, ec2, 2);
    EXPECT_NE(c.Text().find(" Endzustand   re oben   " + std::string(34, ' ') + "   \xCEu120.00\xCEr\n"),
              std::string::npos);
    ec2[0].modus = 1;
    ec2[0].system = 3;
    ec2[0].spannweite = 800;
    ec2[0].stelle = 0;
    ec2[0].kragarmBreite[0] = 150;
    ec2[0].voutenZuschlag[0] = 10;
    ec2[0].mitwBreite[0] = 96.5;
    Capture d;
    Print_Mitwirkende_Breiten_EC2(d.f, ec2, 2);
    EXPECT_NE(d.Text().find(" Endzustand   li oben  Kragarm       800.0      0.0   150.0 \xCEu   96.5\xCEr\n"),
              std::string::npos);
    EXPECT_EQ(d.Text().find("re oben"), std::string::npos);
}

// The preview file in a scratch folder as the working directory.
class VorschauDatei : public Vorschau {
protected:
    void SetUp() override
    {
        Vorschau::SetUp();
        ASSERT_FALSE(folder.path.empty());
        ASSERT_NE(getcwd(old, sizeof old), nullptr);
        ASSERT_EQ(chdir(folder.path.c_str()), 0);
        ZW_Clear_Call_Log();
    }
    void TearDown() override
    {
        if (chdir(old) != 0) ADD_FAILURE();
        Set_File_Prefix("");
        Vorschau::TearDown();
    }
    static std::string Read(const char* name)
    {
        FILE* f = std::fopen(name, "rb");
        if (!f) return "";
        std::string s;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        std::fclose(f);
        return s;
    }
    static bool Logged(const std::string& text)
    {
        for (const std::string& l : ZW_Get_Call_Log())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    TempDir folder;
    char old[4096];
};

TEST_F(VorschauDatei, UnknownShapeWritesAnEmptyListingAndShowsIt)
{
    Set_File_Prefix("BR12X");
    Sektion s(0);
    s.q.typ = 5;
    EXPECT_EQ(Preview_BrueckenQuerschnitt(3, s.q), 0);
    s.q.typ = 0;
    EXPECT_EQ(Read("BR12BrOL.tmp"), "#SETFLAGS\n640\n#SETLAYOUT\n4115\n");
    EXPECT_TRUE(Logged("Quick_ZAV_View"));

    Set_File_Prefix("AB");  // shorter than four characters: used whole
    EXPECT_EQ(Preview_BrueckenQuerschnitt(3, s.q), 0);
    const std::string t = Read("ABBrOL.tmp");
    EXPECT_NE(t.find(" Rechteckquerschnitt : Voreinstellung RE"), std::string::npos);
    EXPECT_NE(t.find("Abstand Stabstahlschwerpunkt zum Querschnittsrand"), std::string::npos);

    ZW_Clear_Call_Log();
    Set_File_Prefix("no/x");  // folder "no" does not exist
    EXPECT_EQ(Preview_BrueckenQuerschnitt(3, s.q), 1);
    EXPECT_TRUE(Logged("Fehler! Druckdatei no/xBrOL.tmp kann nicht angelegt werden"));
    EXPECT_FALSE(Logged("Quick_ZAV_View"));
}

// Number circles are 0.34 N (layers 1 to 9) or 0.42 N (from 10) in section units, so 0.34 and
// 0.42 cm on paper at any scale.
TEST_F(Vorschau, RectangleFigureDimensionsTorsionSectionAndLayers)
{
    Sektion s(0);
    const double y[4] = {0, 100, 100, 0}, z[4] = {0, 0, 50, 50};
    std::memcpy(s.q.konturY, y, sizeof y);
    std::memcpy(s.q.konturZ, z, sizeof z);
    s.q.werte.hoehe = 50;
    s.Alle_Lagen(3.0);
    Print_Rechteck_Querschnitt(0, s.q, out.f, 1);
    const std::string t = out.Text();
    const Figurinhalt fig(t);
    // 100 x 50 in 7.3 x 6.9 cm: 1 : 15.
    EXPECT_NE(t.find(" Geometrie Ma\xE1stab 1:15\n"), std::string::npos);
    EXPECT_TRUE(fig.Hat_Text("Torsionsquerschnitt"));
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(fig.Kreis_Unter(std::to_string(i)), 0.34, 1e-6) << i;
    EXPECT_LT(t.find("Betonstahl"), t.find("Querschnittswerte"));
    EXPECT_EQ(Anzahl(t, "\n -1\n"), 1);  // one figure end

    Capture c;
    Print_Rechteck_Querschnitt(0, s.q, c.f, 0);  // short form: no torsion section, no layers
    const Figurinhalt kurz(c.Text());
    EXPECT_FALSE(kurz.Hat_Text("Torsionsquerschnitt"));
    EXPECT_EQ(kurz.Kreis_Unter("1"), 0);
    EXPECT_EQ(c.Text().find("Betonstahl"), std::string::npos);
    EXPECT_NE(c.Text().find("Querschnittswerte"), std::string::npos);
}

TEST_F(Vorschau, TBeamLeavesOutATorsionSectionWhoseCornerCannotBeFormed)
{
    Sektion s(1);
    s.Alle_Lagen(2.0);
    Print_Plattenbalken_Querschnitt(3, s.q, out.f, 1);
    const Figurinhalt fig(out.Text());
    EXPECT_TRUE(fig.Hat_Text("Torsions-"));
    EXPECT_TRUE(fig.Hat_Text("B m links"));
    EXPECT_TRUE(fig.Hat_Text("B m rechts"));
    EXPECT_NEAR(fig.Kreis_Unter("9"), 0.34, 1e-6);
    EXPECT_NEAR(fig.Kreis_Unter("10"), 0.42, 1e-6);
    EXPECT_NE(out.Text().find(" DIN EN 1992\n"), std::string::npos);
    EXPECT_NE(out.Text().find("b\xCE\\eff,i"), std::string::npos);  // family 3: EC 2 table

    // Web side P6 -> P7 made horizontal: parallel to the web bottom P5 -> P6.
    s.q.konturZ[7] = s.q.konturZ[6];
    Capture c;
    Print_Plattenbalken_Querschnitt(0, s.q, c.f, 1);
    const Figurinhalt ohne(c.Text());
    EXPECT_FALSE(ohne.Hat_Text("Torsions-"));
    EXPECT_TRUE(ohne.Hat_Text("B m rechts"));
    EXPECT_NE(c.Text().find("DIN 1075"), std::string::npos);  // family 0: DIN 1075 table

    // Haunch line P7 -> P8 vertical and the left limit right of P8: the limit line cannot meet
    // the haunch, so that part is left out; the right part stays.
    Sektion v(1);
    v.q.konturY[8] = v.q.konturY[7];
    v.q.mitwBreitenEC2[0].mitwBreite[0] = -10;
    Capture d;
    Print_Plattenbalken_Querschnitt(3, v.q, d.f, 1);
    const Figurinhalt teil(d.Text());
    EXPECT_FALSE(teil.Hat_Text("B m links"));
    EXPECT_TRUE(teil.Hat_Text("B m rechts"));
    EXPECT_TRUE(teil.Hat_Text("Torsions-"));
}

TEST_F(Vorschau, RingWithASmallInnerDiameterIsDrawnSolid)
{
    Sektion s(4);
    s.Alle_Lagen(10.0);
    s.q.werte.innenDurchmesser = 4.9;
    Print_Kreisring_Querschnitt(0, s.q, out.f, 1);
    const Figurinhalt voll(out.Text());
    EXPECT_NEAR(voll.Kreis_Unter("1"), 0.34, 1e-6);
    EXPECT_EQ(voll.Kreis_Unter("2"), 0);
    EXPECT_EQ(out.Text().find("Abstand Stabstahlschwerpunkt"), std::string::npos);

    s.q.werte.innenDurchmesser = 5.0;
    Capture c;
    Print_Kreisring_Querschnitt(0, s.q, c.f, 1);
    const Figurinhalt hohl(c.Text());
    EXPECT_NEAR(hohl.Kreis_Unter("1"), 0.34, 1e-6);
    EXPECT_NEAR(hohl.Kreis_Unter("2"), 0.34, 1e-6);
}

TEST_F(Vorschau, BoxGirderHalvesTablesAndPointTable)
{
    Sektion s(3);
    s.Alle_Lagen(2.0);
    const double* y = s.q.konturY;
    const double* z = s.q.konturZ;

    s.q.symmetrisch = 1;
    Print_Hohlkasten_Querschnitt(0, s.q, out.f, 1);
    std::string t = out.Text();
    EXPECT_EQ(Anzahl(t, "#SHOWGRAFIC"), 1);
    EXPECT_EQ(Anzahl(t, "Stegkoordinaten"), 1);
    EXPECT_EQ(Anzahl(t, "Betonstahl"), 1);
    EXPECT_EQ(Anzahl(t, "Mitwirkende Breiten"), 1);
    // 17 rows announced: (17 + 4) * 0.375 = 7.875 cm.
    EXPECT_NE(t.find("#RESERVESPACE\n7.875\n"), std::string::npos);
    // Point table: heading, two head lines and 36 rows in the section's own coordinates.
    const size_t p = t.find("Eckpunktkoordinaten");
    ASSERT_NE(p, std::string::npos);
    const size_t body = t.find(" Pkt.      y         z\n   -       cm        cm\n", p);
    ASSERT_NE(body, std::string::npos);
    const std::string rest = t.substr(body, t.find("#END_OF_TEXT", body) - body);
    EXPECT_EQ(Anzahl(rest, "\n"), 2 + 36);
    char first[64];
    crt_snprintf(first, sizeof first, "    1%10.1f%10.1f\n", y[0], z[0]);
    EXPECT_NE(rest.find(first), std::string::npos);
    // Reinforcement rows: layers 10 .. 27 (numbers 11 .. 28) without layer 20 (number 21).
    const size_t r = t.find(" Pos.   ");
    const std::string rows = t.substr(r, t.find("#END_OF_TEXT", r) - r);
    EXPECT_EQ(Anzahl(rows, "\n"), 2 + 17);
    EXPECT_NE(rows.find("\n   11 "), std::string::npos);
    EXPECT_NE(rows.find("\n   28 "), std::string::npos);
    EXPECT_EQ(rows.find("\n   21 "), std::string::npos);
    // The first half draws layers 10 .. 27, layer 20 included, in circles of 0.42 N.
    const Figurinhalt eins(t);
    EXPECT_NEAR(eins.Kreis_Unter("11"), 0.42, 1e-6);
    EXPECT_NEAR(eins.Kreis_Unter("21"), 0.42, 1e-6);
    EXPECT_EQ(eins.Kreis_Unter("1"), 0);
    EXPECT_TRUE(eins.Hat_Text("Steg"));
    EXPECT_TRUE(eins.Hat_Text("B m unten"));

    s.q.symmetrisch = 0;
    Capture c;
    Print_Hohlkasten_Querschnitt(3, s.q, c.f, 1);
    t = c.Text();
    EXPECT_EQ(Anzahl(t, "#SHOWGRAFIC"), 2);
    EXPECT_EQ(Anzahl(t, "Stegkoordinaten"), 2);
    EXPECT_EQ(Anzahl(t, "Betonstahl"), 2);
    EXPECT_EQ(Anzahl(t, "Abstand Stabstahlschwerpunkt"), 0);  // legend written by the preview
    const Figurinhalt zwei(t);
    EXPECT_NEAR(zwei.Kreis_Unter("1"), 0.34, 1e-6);
    EXPECT_NEAR(zwei.Kreis_Unter("10"), 0.42, 1e-6);
    EXPECT_NEAR(zwei.Kreis_Unter("35"), 0.42, 1e-6);
    EXPECT_EQ(zwei.Kreis_Unter("36"), 0);  // layer 35 is never drawn
}

}  // namespace
