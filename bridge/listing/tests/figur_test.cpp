// Input listing per section shape: scale and window of the figures, which blocks each extent
// writes, the ring's inner contour and the two box-girder figures.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/listing/tests/figur_lesen.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/proofs/qeltnchw_intern.h"
#include "bridge/proofs/tests/element_lauf.h"
#include "itools/geo_clip.h"

namespace {

// An element with an owned outline (variant 0 and the effective variants alike).
struct Figurelement : Element {
    std::vector<double> y, z;
    Figurelement(int shape, int norm, std::vector<double> py, std::vector<double> pz)
        : Element(shape, norm), y(std::move(py)), z(std::move(pz))
    {
        for (NachweisUmriss& u : inp.querschnitt.umriss) {
            u.y = y.data();
            u.z = z.data();
            u.anzahl = static_cast<int>(y.size());
        }
    }
};

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// The window line of the n-th figure (paper cm: x1 x2 y1 y2).
std::string Fenster(const std::string& text, int n)
{
    size_t p = 0;
    for (int i = 0; i <= n; ++i) {
        p = text.find("#SHOWGRAFIC", p);
        if (p == std::string::npos) return "";
        p += 1;
    }
    const std::vector<std::string> l = Lines(text.substr(p));
    return l.size() > 4 ? l[4] : "";
}

Figurelement Rechteck()
{
    Figurelement e(QUERSCHNITT_RECHTECK, 1, {0, 100, 100, 0}, {0, 0, 200, 200});
    e.inp.querschnitt.werte[0].hoehe = 200.0;
    return e;
}

}  // namespace

using FigurTest = ListingTest;

TEST_F(FigurTest, ScaleIsTheFirstOfTheListThatFits)
{
    // 1/s <= min(7.3 / 100, 6.9 / 200) = 0.0345 -> s >= 28.99: 30.
    EXPECT_EQ(Br_Massstab(7.3, 6.9, 100, 200), 30);
    // 15.8 / 400 = 0.0395 -> s >= 25.3: 30; 10.8 / 100 fits 1:10.
    EXPECT_EQ(Br_Massstab(15.8, 10.8, 400, 100), 30);
    EXPECT_EQ(Br_Massstab(15.8, 10.8, 10, 10), 1);
    // 7.3 / 1e6 needs 1:136986: beyond the list, drawn at 1:10000.
    EXPECT_EQ(Br_Massstab(7.3, 6.9, 1e6, 1e6), 10000);
    // The window height keeps 2.5 s: (20 + 2.2 * 30) / 30 = 2.87 stays, (10 + 30) / 30 < 2.5.
    EXPECT_DOUBLE_EQ(Br_Fensterhoehe(20, 66, 30), 86);
    EXPECT_DOUBLE_EQ(Br_Fensterhoehe(10, 30, 30), 75);
}

TEST_F(FigurTest, RectangleWindowAndBlocksPerExtent)
{
    Figurelement e = Rechteck();
    Print_Eingabedaten_Rechteck(&e.inp, 1, nullptr, 0, out.f, 1);
    const std::string t = out.Text();
    // s = 30: window 100 + 1.5·30 = 145 cm by 200 + 1.1·30 = 233 cm, at 1/30 on paper.
    EXPECT_EQ(Fenster(t, 0), "0.000000 4.833333 0.000000 7.766667");
    EXPECT_EQ(Count(t, "#SHOWGRAFIC"), 1);
    EXPECT_NE(t.find("Torsionsquerschnitt"), std::string::npos);
    EXPECT_NE(t.find("Bezeichnung der Eckpunkte"), std::string::npos);
    EXPECT_NE(t.find("Betonstahlbewehrung"), std::string::npos);

    ZavCapture zwei;
    Print_Eingabedaten_Rechteck(&e.inp, 1, nullptr, 0, zwei.f, 2);
    const std::string t2 = zwei.Text();
    EXPECT_EQ(Count(t2, "#SHOWGRAFIC"), 1);
    EXPECT_EQ(t2.find("Bezeichnung der Eckpunkte"), std::string::npos);

    ZavCapture drei;
    Print_Eingabedaten_Rechteck(&e.inp, 1, nullptr, 0, drei.f, 3);
    const std::string t3 = drei.Text();
    EXPECT_EQ(Count(t3, "#SHOWGRAFIC"), 0);
    EXPECT_EQ(t3.find("Bezeichnung der Eckpunkte"), std::string::npos);
    EXPECT_NE(t3.find("Materialdaten"), std::string::npos);
}

TEST_F(FigurTest, CreepBlockNeedsTendonLayers)
{
    Figurelement e = Rechteck();
    e.inp.norm = 0;
    e.inp.querschnitt.kriechen4227.anzSpalten = 1;
    Print_Eingabedaten_Rechteck(&e.inp, 1, nullptr, 0, out.f, 3);
    EXPECT_EQ(out.Text().find("Kriech- und Schwind"), std::string::npos);
    e.Spannglieder(1);
    e.inp.querschnitt.kriechen4227.anzSpalten = 1;
    ZavCapture mit;
    Print_Eingabedaten_Rechteck(&e.inp, 1, nullptr, 0, mit.f, 3);
    EXPECT_NE(mit.Text().find("Kriech- und Schwind"), std::string::npos);
}

TEST_F(FigurTest, RingInnerContourFromFiveCentimetres)
{
    std::vector<double> y(32), z(32);
    Create_Circle_Polygon(32, 100.0, 50.0, 50.0, y.data(), z.data());
    auto listing = [&](double inner) {
        Figurelement e(QUERSCHNITT_KREISRING, 1, y, z);
        e.inp.querschnitt.werte[0].hoehe = 100.0;
        e.inp.querschnitt.werte[0].innenDurchmesser = inner;
        ZavCapture c;
        Print_Eingabedaten_Kreisring(&e.inp, 1, nullptr, 0, c.f, 2);
        return c.Text();
    };
    const std::string voll = listing(0.0);
    // Below 5 cm the ring is a full circle: the same figure as without an inner diameter.
    EXPECT_EQ(listing(4.99), voll);
    // From 5 cm the inner circle is filled white (pattern 0) and dimensioned twice.
    const std::string hohl = listing(5.0);
    EXPECT_EQ(Count(voll, " 20  0\n"), 0);
    EXPECT_EQ(Count(hohl, " 20  0\n"), 1);
    EXPECT_GT(Count(hohl, "\n 18 "), Count(voll, "\n 18 "));
    // s from 3.65 / 50 and 3.45 / 50: 1/s <= 0.069 -> 15; window 100 + 1.7·15 = 125.5 cm.
    EXPECT_EQ(Fenster(voll, 0), "0.000000 8.366667 0.000000 7.766667");
}

TEST_F(FigurTest, BoxGirderFigureBAtEveryExtent)
{
    // 36 outline points: axis top 0 (y 0), flange tip 4 at y 500, bottom 10 at z 200, the
    // left extreme 15 at y -300.
    std::vector<double> y(36, 0.0), z(36, 0.0);
    y[4] = 500.0;
    y[15] = -300.0;
    z[10] = 200.0;
    Figurelement e(QUERSCHNITT_HOHLKASTEN, 1, y, z);
    Print_Eingabedaten_Hohlkasten(&e.inp, 1, nullptr, 0, out.f, 3);
    const std::string t = out.Text();
    // Figure B: 500 × 200 cm -> 1/s <= min(15.1 / 500, 11.6 / 200) = 0.0302: s = 40;
    // window 500 + 2.9·40 = 616 by 200 + 3.4·40 = 336 cm.
    ASSERT_EQ(Count(t, "#SHOWGRAFIC"), 1);
    EXPECT_EQ(Fenster(t, 0), "0.000000 15.400000 0.000000 8.400000");
    // Both per-web blocks, none of the detail tables.
    EXPECT_EQ(Count(t, "Betonstahlbewehrung"), 2);
    EXPECT_EQ(t.find("Eckpunktkoordinaten"), std::string::npos);

    ZavCapture zwei;
    Print_Eingabedaten_Hohlkasten(&e.inp, 1, nullptr, 0, zwei.f, 2);
    const std::string t2 = zwei.Text();
    // Figure A first: 300 × 200 cm -> 0.0503: s = 20; 300 + 58 = 358 by 200 + 68 = 268 cm.
    ASSERT_EQ(Count(t2, "#SHOWGRAFIC"), 2);
    EXPECT_EQ(Fenster(t2, 0), "0.000000 17.900000 0.000000 13.400000");
    EXPECT_EQ(Fenster(t2, 1), "0.000000 15.400000 0.000000 8.400000");

    ZavCapture eins;
    Print_Eingabedaten_Hohlkasten(&e.inp, 1, nullptr, 0, eins.f, 1);
    EXPECT_NE(eins.Text().find("Eckpunktkoordinaten"), std::string::npos);
    EXPECT_NE(eins.Text().find("   36       0.0       0.0\n"), std::string::npos);
}

namespace {

// The torsion core of the figure: the 4-gon filled with pattern 19, as its box.
bool Torsionskern(const std::string& text, Box* kern)
{
    const size_t p = text.find(" 20  19\n");
    if (p == std::string::npos) return false;
    const size_t q = text.find(" 18 4 ", p);
    if (q == std::string::npos) return false;
    std::istringstream in(text.substr(q + 6, text.find('\n', q) - q - 6));
    for (int i = 0; i < 4; ++i) {
        double x = 0, y = 0;
        if (!(in >> x >> y)) return false;
        kern->Dazu(x, y);
    }
    return true;
}

}  // namespace

TEST_F(FigurTest, TorsionCoreIsTheProofsWallCentreLine)
{
    // Bars 5 cm from every face. The core drawn is the one the shear and torsion proof takes:
    // DIN 4227 and DIN FB 102, II-4.3.3.1 (4.43): the core through the bars' axes (5 cm);
    // a chosen wall thickness t: t / 2; EN 1992-1-1, 6.3.2 (1), Fig. 6.11: the centre-line of
    // walls t_ef = A/u >= 2 a thick, t_ef / 2 from the faces.
    // Rectangle 80/120: A/u = 9600 / 400 = 24 cm >= 10: 12 cm.
    // T-beam and I-section 200/150, web 60 cm wide: the web's rectangle 60/150, A/u = 9000 / 420
    // = 21.43 cm.
    const double t_T = 60.0 * 150.0 / 420.0;
    struct Fall {
        int shape, norm, gewaehlt;
        double d;  // cm from every face
    } faelle[] = {
        {QUERSCHNITT_RECHTECK, 3, 0, 12.0},  {QUERSCHNITT_RECHTECK, 1, 0, 5.0},
        {QUERSCHNITT_RECHTECK, 1, 1, 10.0},  {QUERSCHNITT_RECHTECK, 0, 0, 5.0},
        {QUERSCHNITT_RECHTECK, 3, 1, 10.0},  {QUERSCHNITT_PLATTENBALKEN, 3, 0, t_T / 2.0},
        {QUERSCHNITT_PLATTENBALKEN, 1, 0, 5.0},  {QUERSCHNITT_DOPPELT, 3, 0, t_T / 2.0},
        {QUERSCHNITT_DOPPELT, 0, 0, 5.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "shape " << f.shape << ", norm " << f.norm << ", chosen "
                                        << f.gewaehlt);
        const bool rechteck = f.shape == QUERSCHNITT_RECHTECK;
        // The web between y 70 and 130 below a flange 20 cm thick with haunches; the I-section's
        // bottom flange 160 cm wide and 20 cm thick.
        Figurelement e =
            rechteck ? Figurelement(f.shape, f.norm, {0, 80, 80, 0}, {0, 0, 120, 120})
            : f.shape == QUERSCHNITT_PLATTENBALKEN
                ? Figurelement(f.shape, f.norm, {0, 200, 200, 120, 130, 130, 70, 70, 80, 0},
                               {0, 0, 20, 20, 30, 150, 150, 30, 20, 20})
                : Figurelement(f.shape, f.norm, {0, 200, 200, 130, 130, 180, 180, 20, 20, 70, 70, 0},
                               {0, 0, 20, 20, 130, 130, 150, 150, 130, 130, 20, 20});
        const double B = rechteck ? 80.0 : 200.0, H = rechteck ? 120.0 : 150.0;
        const double y0 = rechteck ? 0.0 : 70.0, y1 = rechteck ? 80.0 : 130.0;
        NachweisQuerschnitt& nq = e.inp.querschnitt;
        for (NachweisWertesatz& w : nq.werte) {
            w.hoehe = H;
            w.breite = B;
            w.ak = (y1 - y0 - 10.0) * (H - 10.0);  // the core through the bars' axes, cm²
        }
        for (int k = 0; k < 4; ++k) nq.stege.steg[0][STEG_RAND + k] = 5.0;
        nq.stege.steg[0][STEG_HOEHE] = H;
        nq.stege.steg[0][STEG_BREITE] = y1 - y0;
        nq.stege.wanddickeDINManuell = nq.stege.wanddickeEC2Manuell = f.gewaehlt;
        nq.stege.wanddickeDIN = nq.stege.wanddickeEC2 = 20.0;
        ZavCapture c;
        if (rechteck)
            Print_Eingabedaten_Rechteck(&e.inp, 1, nullptr, 0, c.f, 2);
        else if (f.shape == QUERSCHNITT_PLATTENBALKEN)
            Print_Eingabedaten_Plattenbalken(&e.inp, 1, nullptr, 0, c.f, 2);
        else
            Print_Eingabedaten_DoppelT(&e.inp, 1, nullptr, 0, c.f, 2);
        const std::string text = c.Text();
        const std::vector<Figur> figuren = Figuren(text);
        ASSERT_EQ(1u, figuren.size());
        const Figur& g = figuren[0];
        ASSERT_FALSE(rechteck ? g.boxen.empty() : g.polygone.empty());
        const Box papier = Umgebung(rechteck ? g.boxen[0] : g.polygone[0]);
        const double k = (papier.x1 - papier.x0) / B;  // paper cm per cm
        Box kern;
        ASSERT_TRUE(Torsionskern(text, &kern));
        EXPECT_NEAR(kern.x0, papier.x0 + (y0 + f.d) * k, 1e-4);
        EXPECT_NEAR(kern.x1, papier.x0 + (y1 - f.d) * k, 1e-4);
        EXPECT_NEAR(kern.y1, papier.y1 - f.d * k, 1e-4);
        EXPECT_NEAR(kern.y0, papier.y1 - (H - f.d) * k, 1e-4);
    }
}
