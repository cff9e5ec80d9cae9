// Principal stress listings: the table rows and their markers, the titles by permissible value,
// the stirrup table after a failing tensile check, the figure at level 1 and the section sketch.
// Stresses MN/m², static moments cm³ (printed dm³), stirrups cm²/m.
#include <cmath>

#include "bridge/listing/br_nwlisten.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/listing/tests/nw_schreiber.h"
#include "bridge/listing/tests/nw_gruppen.h"

namespace {

// Two rows: row 0 governs every kind with max sigma 1.0, row 1 has -1.5.
struct Schub4227 {
    SchubZeile4227 rows[2]{};
    SchubErgebnis4227 e{};
    Schub4227()
    {
        for (int i = 0; i < 2; ++i) {
            Label(rows[i], i == 0 ? " max Vz" : " min T ");
            for (SchubMaximum4227& m : rows[i].max) {
                m.wert = i == 0 ? 1.0 : -1.5;
                m.normal[0] = -2.5, m.S[0] = 45000.0, m.tau = 1.2, m.tau_T = 0.3, m.z = 50.0, m.b = 30.0;
            }
        }
        e.count = 2, e.rows = rows;
        e.grenze_gebrauch = 1.2;
        e.T3 = e.T3b = 1.4, e.T2 = 1.8, e.T1 = 11.0;
        e.zonengrenze = 2.5, e.min_buegel = 3.0;
    }
};

}  // namespace

using NwHauptzugTest = ListingTest;

TEST_F(NwHauptzugTest, ServiceTablesMarkersPerLevel)
{
    Schub4227 f;
    Schreibe_Hauptzug_Gebrauch(out.f, 2, &f.e, nullptr);
    const std::string t = out.Text();
    EXPECT_TRUE(Has(t, "#END_OF_TEXT\n#SHOWTABLE\n 0 1 1\n Nachweis der Hauptzugspannungen im Gebrauchszustand\n"
                       " ╬\\zul╬r \xCC = 1.20 MN/m╬/2╬r╬b\n 0 0 -1 -1\n#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n 8.0 32.5 54.5\n"
                       "  ╬bTyp        z       b      Sy      \xCC╬\\x╬r     \xD6╬\\Q╬r     \xD6╬\\T╬r     ╬\\max╬r\xCC╬\\Q╬r\n"));
    // Governing row bold (1.0 within 1.2); -1.5 is no tension and is not marked.
    EXPECT_EQ(Count(t, "  max Vz    50.0    30.0   45.00   -2.50  +1.20  +0.30  ╬b  1.00╬r\n"), 3);
    EXPECT_EQ(Count(t, "  min T     50.0    30.0   45.00   -2.50  +1.20  +0.30   -1.50╬r\n"), 3);
    EXPECT_FALSE(Has(t, "#SHOWGRAFIC"));
    EXPECT_TRUE(Has(t, " ╬bNachweis der Hauptzugspannungen im Gebrauchszustand erfüllt╬r\n#END_OF_TEXT\n"));

    // Level 3: one row per table without bold; level 1 adds the figure after the tables.
    ZavCapture l3, l1;
    Schreibe_Hauptzug_Gebrauch(l3.f, 3, &f.e, nullptr);
    EXPECT_EQ(Count(l3.Text(), "  max Vz "), 3);
    EXPECT_EQ(Count(l3.Text(), "  min T "), 0);
    EXPECT_EQ(Count(l3.Text(), "+0.30    1.00╬r\n"), 3);
    Schreibe_Hauptzug_Gebrauch(l1.f, 1, &f.e, nullptr);
    const std::string s1 = l1.Text();
    ASSERT_TRUE(Has(s1, "#SHOWGRAFIC"));
    EXPECT_LT(s1.rfind("╬\\max╬r\xCC╬\\QT╬r"), s1.find("#SHOWGRAFIC"));
    EXPECT_EQ(Count(s1, " -1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"), 1);
}

TEST_F(NwHauptzugTest, UltimateStateTitlesAndStirrups)
{
    struct Fall {
        double eta_zug, T3b, qt, a_summe;
        bool tabelle;
        const char* summe;
    };
    // The stirrup table follows only a failing tensile check (a printed maximum above its
    // limit: 1.00 > 0.00 for T, 1.81 > 1.80 for QT); its total is never below min 3.0.
    const Fall faelle[] = {{1.0, 1.4, 1.8, 2.0, false, nullptr},
                           {1.01, 0.0, 1.0, 2.0, true, "= 3.00  cm╬/2╬r╬b╬u/m (2-schnittig) ╬r\n#END_OF_TEXT\n"},
                           {1.5, 1.4, 1.81, 4.25, true, "= 4.25  cm╬/2╬r╬b╬u/m (2-schnittig) ╬r\n#END_OF_TEXT\n"}};
    for (const Fall& c : faelle) {
        Schub4227 f;
        f.e.eta_zug = c.eta_zug;
        f.e.T3b = c.T3b;
        f.rows[0].max[SCHUB4227_ZUG_QT].wert = c.qt;
        f.rows[0].a_summe = c.a_summe;
        f.rows[0].theta = std::atan(0.4);  // 21.8 degrees
        f.rows[0].rand = 3.1, f.rows[0].Q = 850.0, f.rows[0].tau_max = 1.25, f.rows[0].z = 127.5;
        f.rows[0].b_tau_max = 30.0;
        f.rows[1].zone_b = 1;
        HauptzugQuerschnitt q{};
        q.I_z = 12.345, q.A_kern = 1500.0;
        ZavCapture z;
        Schreibe_Hauptzug_Bruchzustand(z.f, 1, &f.e, &q);
        const std::string t = z.Text();
        EXPECT_EQ(Has(t, "ist ausreichend"), !c.tabelle) << c.eta_zug;
        EXPECT_EQ(Has(t, " Erforderliche Bügelbewehrung╬r\n"), c.tabelle);
        // A permissible value of 0 drops the title of the torsion table, not the table.
        EXPECT_EQ(Has(t, " Nachweis der Hauptzugspannungen aus Torsion \n ╬\\zul╬r \xCC = 1.40 MN/m╬/2╬r╬b\n"), c.T3b > 0);
        // The tensile tables name each row's zone (DIN 4227 12.3.1); the compressive ones not.
        EXPECT_EQ(Count(t, "╬\\max╬r\xCC╬\\T╬r  ╬bZone╬r\n"), 1);
        EXPECT_EQ(Count(t, "╬\\max╬r\xCC╬\\T╬r\n"), 1);
        EXPECT_EQ(Count(t, "╬r     a\n"), 3);
        EXPECT_EQ(Count(t, "╬r     b\n"), 3);
        // The basis of the shear stresses, in the title of the first table.
        EXPECT_TRUE(Has(t, "#SHOWTABLE\n 0 1 3\n Nachweis der Hauptzugspannungen aus Querkraft\n"));
        EXPECT_TRUE(Has(t, " S╬\\y╬r, b und I╬\\y╬r = 0.00 dm╬/4╬r des mitwirkenden Bruttoquerschnitts in den Stegniveaus\n"));
        // Above the limits without shear reinforcement the stirrups are designed: no failure.
        EXPECT_EQ(Has(t, "ohne Nachweis der Schubbewehrung \x88 Schubbewehrung nachzuweisen (12.4)"), c.tabelle);
        EXPECT_FALSE(Has(t, "nicht erfüllt"));
        EXPECT_TRUE(Has(t, " Nachweis der Hauptdruckspannungen aus Querkraft + Torsion \n ╬\\zul╬r \xCC = 11.00 MN/m╬/2╬r╬b\n"));
        EXPECT_EQ(Count(t, "#SHOWGRAFIC"), 2);
        if (c.tabelle) {
            EXPECT_TRUE(Has(t, " I╬\\z╬r = 12.345 dm╬/4╬r, A╬\\Kern╬r = 1500.0 cm╬/2╬r, zul \xCC╬\\bu╬r = 2.5 MN/m╬/2╬r gem. 12.3.1(2) für Zona a\n"));
            // Zone a row: sigma 3.10, |Q| 850.0, tau 1.250, z_k 127.5, b_o 30.0, z_max 50.0,
            // S_y 45.00 dm³, theta 21.8 degrees.
            EXPECT_TRUE(Has(t, "  max Vz    3.10 a      850.0    1.250    127.5    30.0  50.0    45.00  21.8"));
            EXPECT_TRUE(Has(t, "  min T     0.00 b        0.0    0.000      0.0     0.0    -       -     0.0"));
            EXPECT_TRUE(Has(t, c.summe));
        } else {
            EXPECT_TRUE(Has(t, "         \x88 ╬b╬u ╬\\min╬r╬b╬ua╬\\s,Bü╬r╬b╬u = 3.00 cm╬/2╬r╬b╬u/m ╬r ist ausreichend  ╬r\n"));
        }
        EXPECT_TRUE(Has(t, " ╬b╬\\max╬r╬b\xCC╬\\Q╬r╬b = 1.00 \xF3 1.40 MN/m╬/2╬r╬b;  ╬b╬\\max╬r╬b\xCC╬\\T╬r╬b = 1.00 "));
    }
}

TEST_F(NwHauptzugTest, ShearPlusTorsionPerWeb)
{
    HauptzugZeile rows[1]{};
    Label(rows[0], " max Vz");
    rows[0].steg[0].sigma_1 = 2.0, rows[0].steg[1].sigma_1 = 1.1;
    HauptzugErgebnis e{};
    e.count = 1, e.rows = rows, e.f_ctk005 = 2.0, e.eta_max = 1.0;
    Schreibe_Hauptzug_QT(out.f, 3, 2, &e, 0.0, 200.0, nullptr);
    const std::string t = out.Text();
    EXPECT_TRUE(Has(t, " Nachweis der Hauptzugspannungen aus Querkraft + Torsion , Steg links\n f╬\\ctk;005╬r = 2.00 MN/m╬/2╬r╬b\n"));
    EXPECT_TRUE(Has(t, " Nachweis der Hauptzugspannungen aus Querkraft + Torsion , Steg rechts\n"));
    EXPECT_TRUE(Has(t, " ╬b\xCC╬\\ QT,max╬r╬b = 2.00 MN/m╬/2╬r╬b \xF3 2.00 MN/m╬/2╬r╬b  \x88  Nachweis der Hauptzugspannungen erfüllt\n"));
    // Without f_ctk;0.05 the tables have no title; one web has no side.
    e.f_ctk005 = 0.0, e.eta_max = 1.2;
    ZavCapture c;
    Schreibe_Hauptzug_QT(c.f, 3, 1, &e, 0.0, 200.0, nullptr);
    EXPECT_FALSE(Has(c.Text(), "aus Querkraft + Torsion"));
    EXPECT_TRUE(Has(c.Text(), "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n"));
    EXPECT_TRUE(Has(c.Text(), "= 2.00 MN/m╬/2╬r╬b > 0.00 MN/m╬/2╬r╬b  \x88  Nachweis der Hauptzugspannungen nicht erfüllt!\n"));
}

// The ring is sketched with its hole (white fill, pattern 0) only from an inner diameter of 5 cm.
TEST_F(NwHauptzugTest, SketchOfRingAndFlatOutline)
{
    double x[32], y[32];
    for (int i = 0; i < 32; ++i) {
        const double a = 3.14159265358979323846 / 2 + i * 3.14159265358979323846 / 16;
        x[i] = 50.0 * std::cos(a), y[i] = 50.0 * std::sin(a);
    }
    for (double d : {4.99, 5.0}) {
        ZavCapture c;
        Begin_Zav_Grafik(c.f, 0, 0, 17.2, 3.7, 1.0, 0, nullptr);
        EXPECT_EQ(Draw_Querschnitt_Skizze(QUERSCHNITT_KREISRING, 100.0, d, x, y, 32, 3.4, 17.0), 1);
        EXPECT_EQ(Has(c.Text(), " 20  0\n"), d >= 5.0) << d;
    }
    // A flat outline and a figure without height above the base draw nothing.
    const double fx[4] = {0, 100, 100, 0}, fy[4] = {10, 10, 10, 10};
    const double ry[4] = {0, 0, 200, 200};
    ZavCapture c;
    Begin_Zav_Grafik(c.f, 0, 0, 17.2, 3.7, 1.0, 0, nullptr);
    EXPECT_EQ(Draw_Querschnitt_Skizze(QUERSCHNITT_RECHTECK, 200.0, 0.0, fx, fy, 4, 3.4, 17.0), 0);
    EXPECT_EQ(Draw_Querschnitt_Skizze(QUERSCHNITT_RECHTECK, 200.0, 0.0, fx, ry, 4, 0.286, 17.0), 0);
    // Rectangle 100 x 200 cm: scale min(6 / 100, 3.114 / 200) = 0.01557, so the dashed level
    // lines lie at 0.286 and 0.286 + 3.114 = 3.4.
    ZavCapture r;
    Begin_Zav_Grafik(r.f, 0, 0, 17.2, 3.7, 1.0, 0, nullptr);
    EXPECT_EQ(Draw_Querschnitt_Skizze(QUERSCHNITT_RECHTECK, 200.0, 0.0, fx, ry, 4, 3.4, 17.0), 1);
    EXPECT_TRUE(Has(r.Text(), " 38 2 0.1 0.1 0\n"));
    EXPECT_EQ(Count(r.Text(), " 1  0.000000 3.400000 17.000000 3.400000\n"), 2);
    EXPECT_EQ(Count(r.Text(), " 1  0.000000 0.286000 17.000000 0.286000\n"), 2);
}

TEST_F(NwHauptzugTest, RecordsWithoutRowsWriteTheErrorBlock)
{
    const char* fehler = "#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
                         " ╬bFehler, der Nachweis konnte nicht geführt werden!╬r\n#END_OF_TEXT\n";
    SchubErgebnis4227 s{};
    HauptzugErgebnis h{};
    ZavCapture a, b, c;
    Schreibe_Hauptzug_Gebrauch(a.f, 1, &s, nullptr);
    Schreibe_Hauptzug_Bruchzustand(b.f, 1, &s, nullptr);
    Schreibe_Hauptzug_QT(c.f, 1, 1, &h, 0.0, 1.0, nullptr);
    EXPECT_EQ(a.Text(), fehler);
    EXPECT_EQ(b.Text(), fehler);
    EXPECT_EQ(c.Text(), fehler);
}
