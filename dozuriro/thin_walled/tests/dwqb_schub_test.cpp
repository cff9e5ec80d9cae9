// Thin-walled section, detailed-model values: part section values from area moments, warping
// ordinates along a line, shear centre and warping constant of a record, line shear values.
// Lengths in m.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dozuriro/thin_walled/dwqb.h"
#include "dozuriro/thin_walled/dwqb_intern.h"

namespace {

TEST(DwqbSchub, PartValuesOfARectangleFromItsMoments)
{
    // Rectangle b = 2 (y) x h = 1 (z) from the origin: moments y^p z^q of b^(p+1) h^(q+1) /
    // ((p+1)(q+1)); Iy = b h^3/12, Iz = h b^3/12, symmetric: no Wagner terms.
    const double b = 2.0, h = 1.0;
    auto m = [&](int p, int q) { return std::pow(b, p + 1) * std::pow(h, q + 1) / ((p + 1) * (q + 1)); };
    double in[16] = {m(0, 0), m(1, 0), m(0, 1), m(2, 0), m(1, 1), m(0, 2), m(3, 0), m(2, 1), m(1, 2),
                     m(0, 3), 0.0, 2.0, 0.0, 1.0, 0.1, 0.2};
    double out[DWQB_TEILWERTE];
    Calc_Teil_Querschnittswerte(in, out);
    EXPECT_DOUBLE_EQ(2.0, out[0]);
    EXPECT_DOUBLE_EQ(1.0, out[1]);
    EXPECT_DOUBLE_EQ(0.5, out[2]);
    EXPECT_NEAR(b * h * h * h / 12.0, out[8], 1e-12);
    EXPECT_NEAR(h * b * b * b / 12.0, out[9], 1e-12);
    EXPECT_NEAR(0.0, out[10], 1e-12);
    EXPECT_EQ(0.0, out[11]);
    EXPECT_NEAR(0.0, out[14], 1e-12);
    EXPECT_NEAR(0.0, out[15], 1e-12);
    EXPECT_DOUBLE_EQ(-1.0, out[16]);   // y min from the centroid
    EXPECT_DOUBLE_EQ(0.5, out[19]);    // z max
    EXPECT_EQ(0.1, out[20]);           // the pair passed through
    EXPECT_NEAR(-1.0 / 3.0, out[22], 1e-12);  // Iy / z min
    EXPECT_NEAR(2.0 / 3.0, out[25], 1e-12);   // Iz / y max

    double zero[16] = {};
    Calc_Teil_Querschnittswerte(zero, out);  // no area: no division
    EXPECT_EQ(0.0, out[1]);
}

TEST(DwqbSchub, WarpingOrdinateAlongALineWithACellFlow)
{
    Init_DWQB();
    Add_DWQB_Knoten(1, 1, 0);
    Add_DWQB_Knoten(2, 1, 1);
    DwqbLinie* l = Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    DwqbLinienErgebnis r = {};
    l->ergebnis = &r;
    r.linienWerte[DWQB_L_OMEGA_A] = 0.25;
    // Sectorial area from the origin lambda (y1 dz - z1 dy) = lambda; plus the start value.
    EXPECT_NEAR(0.25, Calc_Linie_Woelbordinate(l, -1.0), 1e-12);
    EXPECT_NEAR(0.75, Calc_Linie_Woelbordinate(l, 0.0), 1e-12);
    // psi = 0.5 subtracts psi x integral ds/t = 0.5 x 10 over the whole line.
    r.linienWerte[DWQB_L_PSI] = 0.5;
    EXPECT_NEAR(1.25 - 5.0, Calc_Linie_Woelbordinate(l, 1.0), 1e-9);
    EXPECT_NEAR(0.75 - 2.5, Calc_Linie_Woelbordinate(l, 0.0), 1e-9);

    // Six-point flows: the line values at s = -1, +1 and v + d at the inner points, 1/t.
    double* q = r.fluss[DWQB_FLUSS_QZ];
    q[DWQB_F_ANFANG] = 1.0;
    q[DWQB_F_ENDE] = 3.0;
    q[DWQB_F_ABWEICHUNG + 1] = 0.5;  // at s = -0.2
    double out[5];
    ASSERT_EQ(1, Calc_DWQB_Linie_Schubwerte(l, -1.0, 0, 0.0, out));
    EXPECT_NEAR(1.0, out[1], 1e-12);
    ASSERT_EQ(1, Calc_DWQB_Linie_Schubwerte(l, -0.2, 0, 0.0, out));
    EXPECT_NEAR(1.8 + 0.5, out[1], 1e-12);
    EXPECT_NEAR(10.0, out[4], 1e-12);
    ASSERT_EQ(1, Calc_DWQB_Linie_Schubwerte(l, 1.0, 0, std::atan(1.0) * 2.0, out));
    EXPECT_NEAR(3.0, out[0], 1e-12);  // qz turned by -pi/2 into the first component
    ASSERT_EQ(1, Get_DWQB_Linie_Schubfluss(l, 1.0, 0, 0.0, out));
    EXPECT_NEAR(30.0, out[1], 1e-9);  // as a stress: q / t
    EXPECT_EQ(0, Calc_DWQB_Linie_Schubwerte(nullptr, 0.0, 0, 0.0, out));
    l->ergebnis = nullptr;
    Init_DWQB();
}

TEST(DwqbSchub, DoublySymmetricIHasItsShearCentreAtTheCentroid)
{
    // Flanges 2 x 0.2 at z = +-1, web 0.1, centroid at the origin. omega = -y z on the flanges:
    // integral omega^2 = 2 x 0.2 x 2/3 = t_f h^2 b^3 / 24; integral omega y = omega z = 0.
    double w[DWQB_ERGEBNIS_WERTE] = {};
    double* m = w + DWQB_E_MITTE;
    m[0] = 1.0;
    m[3] = 0.8 / 3.0;               // y^2
    m[5] = 0.8 + 0.2 / 3.0;         // z^2
    w[DWQB_E_WOELB + 3] = 0.8 / 3.0;
    w[DWQB_E_ST_VENANT] = 0.006;
    DwqbTorsionsKontext c;
    Calc_Schubmittelpunkt_Werte(w, &c);
    EXPECT_EQ(0.0, c.a);
    EXPECT_EQ(0.0, c.b);
    EXPECT_NEAR(0.8 / 3.0, c.CM, 1e-12);

    // A warping constant below A 1e-6 (torsion terms) becomes 0 (plates meeting in a point).
    w[DWQB_E_WOELB + 3] = 1e-12;
    Calc_Schubmittelpunkt_Werte(w, &c);
    EXPECT_EQ(0.0, c.CM);
}

} // namespace
