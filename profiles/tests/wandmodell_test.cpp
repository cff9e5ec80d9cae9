// Wall-centre-line models: the generic setters, the models of rolled profiles by family letter,
// the four-arc ellipse, and the section values of an IPE-like and an HEB-like profile run
// through the thin-walled section against closed forms. Lengths in mm.
#include <gtest/gtest.h>

#include <cmath>

#include "dozuriro/thin_walled/dwqb.h"
#include "profiles/kontur_umriss.h"
#include "profiles/profil.h"
#include "profiles/wandmodell.h"
#include "profiles/wandmodell_grafik.h"

namespace {

const double kPi = 3.14159265358979323846;

StahlprofilEintrag Profil(int32_t familie, double h, double b, double s, double t, double r1 = 0,
                          double r2 = 0, double r3 = 0, double p = 0, double q = 0, int kopf = 0)
{
    StahlprofilEintrag r = {};
    r.familie = familie;
    r.kopfwert = kopf;
    r.werte[0] = static_cast<float>(h);
    r.werte[1] = static_cast<float>(b);
    r.werte[2] = static_cast<float>(s);
    r.werte[3] = static_cast<float>(t);
    r.werte[26] = static_cast<float>(r1);
    r.werte[27] = static_cast<float>(r2);
    r.werte[28] = static_cast<float>(r3);
    r.werte[37] = static_cast<float>(p);
    r.werte[38] = static_cast<float>(q);
    return r;
}

struct Modell {
    ProfilWandmodell* m;
    explicit Modell(ProfilWandmodell* model) : m(model) {}
    ~Modell() { Free_Wandmodell(m); }
    const WandmodellKnoten& K(int i) const { return *m->Knoten[i]; }
    const WandmodellLinie& L(int j) const { return *m->Linien[j]; }
};

TEST(Wandmodell, SettersCountLineEndsAndRefuseWhatIsOutside)
{
    Modell a(Create_Wandmodell(3, 2));
    ASSERT_NE(nullptr, a.m);
    EXPECT_EQ(1, Set_Wandmodell_Knoten(a.m, 2, 1.5, -2.5));
    EXPECT_EQ(0, Set_Wandmodell_Knoten(a.m, 3, 9, 9));
    EXPECT_EQ(0, Set_Wandmodell_Knoten(a.m, -1, 9, 9));
    EXPECT_EQ(0, Set_Wandmodell_Knoten(nullptr, 0, 9, 9));
    EXPECT_EQ(1.5, a.K(2).Y);
    EXPECT_EQ(0, a.K(2).Linienzahl);
    // Arguments in order: arc height first, then thicknesses, cut angles and the radii.
    ASSERT_EQ(1, Set_Wandmodell_Linie(a.m, 0, 0, 2, 0.5, 1, 2, 3, 4, 5, 6, 7, 8));
    const WandmodellLinie& l = a.L(0);
    EXPECT_EQ(0.5, l.Bogenstich);
    EXPECT_EQ(1.0, l.Dicke_Anfang);
    EXPECT_EQ(2.0, l.Dicke_Ende);
    EXPECT_EQ(3.0, l.Schnittwinkel_Anfang);
    EXPECT_EQ(4.0, l.Schnittwinkel_Ende);
    EXPECT_EQ(5.0, l.Ausrundung_Anfang_Seite1);
    EXPECT_EQ(6.0, l.Ausrundung_Ende_Seite1);
    EXPECT_EQ(7.0, l.Ausrundung_Anfang_Seite2);
    EXPECT_EQ(8.0, l.Ausrundung_Ende_Seite2);
    ASSERT_EQ(1, Set_Wandmodell_Linie(a.m, 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0));  // again
    EXPECT_EQ(2, a.K(0).Linienzahl);
    EXPECT_EQ(2, a.K(2).Linienzahl);
    EXPECT_EQ(0, Set_Wandmodell_Linie(a.m, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(0, Set_Wandmodell_Linie(a.m, 1, 0, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(0, Set_Wandmodell_Linie(nullptr, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(0, a.K(1).Linienzahl);

    // The property record of the thin-walled section: radians, start radii before end radii.
    double w[9];
    Get_Wandmodell_DWQB_Werte(&a.L(0), w);
    Set_Wandmodell_Linie(a.m, 1, 0, 1, 0.5, 1, 2, 90, 45, 5, 6, 7, 8);
    Get_Wandmodell_DWQB_Werte(&a.L(1), w);
    const double expected[9] = {1, 2, 0.5, kPi / 2, kPi / 4, 5, 7, 6, 8};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(expected[i], w[i], 1e-15) << i;

    // Models without nodes or lines free what they have.
    Free_Wandmodell(Create_Wandmodell(0, 3));
    Free_Wandmodell(Create_Wandmodell(2, 0));
    Free_Wandmodell(nullptr);
}

TEST(Wandmodell, DoubleTWithParallelAndSlopedFlanges)
{
    StahlprofilEintrag p = Profil('D', 200, 100, 6, 10, 12, 3);
    Modell a(Build_Profil_Wandmodell(&p));
    ASSERT_NE(nullptr, a.m);
    ASSERT_EQ(6, a.m->Knotenanzahl);
    ASSERT_EQ(5, a.m->Linienanzahl);
    const double nodes[6][3] = {{1, 100, 5}, {3, 50, 5}, {1, 0, 5}, {1, 100, 195}, {3, 50, 195}, {1, 0, 195}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(nodes[i][0], a.K(i).Linienzahl) << i;
        EXPECT_EQ(nodes[i][1], a.K(i).Y) << i;
        EXPECT_EQ(nodes[i][2], a.K(i).Z) << i;
    }
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(j == 2 ? 6.0 : 10.0, a.L(j).Dicke_Anfang) << j;
        EXPECT_EQ(a.L(j).Dicke_Anfang, a.L(j).Dicke_Ende) << j;
        EXPECT_EQ(0.0, a.L(j).Schnittwinkel_Anfang) << j;
    }
    EXPECT_EQ(3.0, a.L(0).Ausrundung_Anfang_Seite2);  // toe radius at the tip
    EXPECT_EQ(12.0, a.L(0).Ausrundung_Ende_Seite2);   // root radius at the web
    EXPECT_EQ(12.0, a.L(2).Ausrundung_Ende_Seite1);

    // 14 % slope: delta = atan(0.14) / 2 = 0.0695472 rad (3.98475 deg), tan delta = 0.0696595;
    // tip z = 5 - 0.5 x 0.0696595 x 50 = 3.25851, junction z = 6.74149, symmetric about t/2.
    StahlprofilEintrag s = Profil('D', 200, 100, 6, 10, 12, 3, 0, 14);
    Modell b(Build_Profil_Wandmodell(&s));
    EXPECT_NEAR(3.25851, b.K(0).Z, 1e-4);
    EXPECT_NEAR(6.74149, b.K(1).Z, 1e-4);
    EXPECT_NEAR(200 - 3.25851, b.K(3).Z, 1e-4);
    EXPECT_NEAR(5.0, (b.K(0).Z + b.K(1).Z) / 2, 1e-12);
    EXPECT_NEAR(2 * 3.25851 / std::cos(0.0695472), b.L(0).Dicke_Anfang, 1e-4);
    EXPECT_NEAR(2 * 6.74149 / std::cos(0.0695472), b.L(0).Dicke_Ende, 1e-4);
    EXPECT_NEAR(3.98475, b.L(0).Schnittwinkel_Anfang, 1e-4);
    EXPECT_NEAR(-3.98475, b.L(1).Schnittwinkel_Anfang, 1e-4);
}

TEST(Wandmodell, ChannelTakesItsFlangeThicknessWhereItsSeriesSays)
{
    // b 80, s 6: L = 77; with p 8: tan delta = tan(atan(0.08) / 2) = 0.0399680.
    const double tan_d = std::tan(std::atan(0.08) / 2);
    struct Fall {
        int kopf;
        double h;
        double rho;  // fraction of L from the tip
    } const faelle[] = {{16, 200, 0.5}, {15, 320, 0.5}, {54, 320, 0.5}, {15, 300, 40.0 / 77},
                        {0, 320, 40.0 / 77}};
    for (const Fall& c : faelle) {
        StahlprofilEintrag p = Profil('U', c.h, 80, 6, 10, 0, 0, 0, 8, 0, c.kopf);
        Modell a(Build_Profil_Wandmodell(&p));
        ASSERT_EQ(4, a.m->Knotenanzahl) << c.kopf;
        EXPECT_EQ(77.0, a.K(1).Y);
        EXPECT_EQ(0.0, a.K(0).Y);
        EXPECT_NEAR(5 - c.rho * tan_d * 77, a.K(0).Z, 1e-9) << c.kopf << " " << c.h;
        EXPECT_NEAR(5 + (1 - c.rho) * tan_d * 77, a.K(1).Z, 1e-9) << c.kopf << " " << c.h;
        EXPECT_EQ(2, a.K(1).Linienzahl);
    }
}

TEST(Wandmodell, OtherFamiliesAndTheOnesWithoutModel)
{
    struct Fall {
        int32_t familie;
        int knoten, linien;
    } const faelle[] = {{'T', 4, 3}, {'U', 4, 3}, {'Z', 4, 3}, {'L', 3, 2}, {'R', 4, 4},
                        {'K', 2, 2}, {'E', 4, 4}, {'F', 2, 1}};
    for (const Fall& c : faelle) {
        StahlprofilEintrag p = Profil(c.familie, 100, 60, 5, 8, 4, 2, 1);
        Modell a(Build_Profil_Wandmodell(&p));
        ASSERT_NE(nullptr, a.m) << static_cast<char>(c.familie);
        EXPECT_EQ(c.knoten, a.m->Knotenanzahl);
        EXPECT_EQ(c.linien, a.m->Linienanzahl);
        for (int j = 0; j < a.m->Linienanzahl; ++j) EXPECT_EQ(0, a.L(j).Umrisspunktanzahl);
    }
    for (int32_t f : {int32_t{'O'}, int32_t{'X'}, int32_t{0}}) {
        StahlprofilEintrag p = Profil(f, 100, 60, 5, 8);
        EXPECT_EQ(nullptr, Build_Profil_Wandmodell(&p)) << f;
    }
    EXPECT_EQ(nullptr, Build_Profil_Wandmodell(nullptr));

    // Negative radii count as 0; an angle of series 60 carries outer radii on side 2.
    StahlprofilEintrag l60 = Profil('L', 100, 60, 5, 0, 6, 3, 2, 0, 0, 60);
    Modell a(Build_Profil_Wandmodell(&l60));
    EXPECT_EQ(3.0, a.L(0).Ausrundung_Anfang_Seite2);
    EXPECT_EQ(2.0, a.L(0).Ausrundung_Ende_Seite2);
    StahlprofilEintrag l0 = Profil('L', 100, 60, 5, 0, -6, 3, 2);
    Modell b(Build_Profil_Wandmodell(&l0));
    EXPECT_EQ(0.0, b.L(0).Ausrundung_Anfang_Seite2);
    EXPECT_EQ(0.0, b.L(0).Ausrundung_Ende_Seite2);
    EXPECT_EQ(0.0, b.L(0).Ausrundung_Ende_Seite1);  // r1 -6: 0
    EXPECT_EQ(57.5, b.K(0).Y);                     // b - s/2

    // The circular hollow section: two half circles of radius (h - s)/2.
    StahlprofilEintrag k = Profil('K', 100, 0, 5, 0);
    Modell c(Build_Profil_Wandmodell(&k));
    EXPECT_EQ(97.5, c.K(0).Y);
    EXPECT_EQ(2.5, c.K(1).Y);
    EXPECT_EQ(-47.5, c.L(0).Bogenstich);
    EXPECT_EQ(1, c.L(1).Anfangsknoten);
}

TEST(Wandmodell, FourArcEllipseTouchesTheEllipse)
{
    // Half axes a = 50 (z) and b = 80 (y): the junction (c, r) lies on the ellipse and the two
    // arcs through the axis ends meet there: (R1 - d1)(R2 - d2) = c r.
    const double cases[][2] = {{50, 80}, {80, 50}, {30, 31}, {20, 100}};
    for (const auto& ab : cases) {
        const double a = ab[0], b = ab[1];
        double c, r, bc, ar;
        Calc_Oval_Ersatzboegen(a, b, &c, &r, &bc, &ar);
        EXPECT_NEAR(1.0, c * c / (b * b) + r * r / (a * a), 1e-12) << a << " " << b;
        const double d1 = b - c, d2 = a - r;
        const double R1 = (d1 * d1 + r * r) / (2 * d1), R2 = (d2 * d2 + c * c) / (2 * d2);
        EXPECT_NEAR(c * r, (R1 - d1) * (R2 - d2), 1e-6 * a * b) << a << " " << b;
        EXPECT_EQ(b - c, bc);
        EXPECT_EQ(a - r, ar);
    }
    // A circle meets the condition everywhere; a degenerate ellipse ends all the same.
    double c, r, bc, ar;
    Calc_Oval_Ersatzboegen(40, 40, &c, &r, &bc, &ar);
    EXPECT_NEAR(40.0, std::hypot(c, r), 1e-9);
    Calc_Oval_Ersatzboegen(0, 0, &c, &r, &bc, &ar);
}

// Section values of the I shape after its thin-walled run (the detailed model: outline with
// fillets; torsion and warping from the centre lines).
struct Werte {
    double A, I1, I2, IT, CM;
};

Werte Rechne(const StahlprofilEintrag& p)
{
    Init_DWQB();
    Modell m(Build_Profil_Wandmodell(&p));
    Run_Wandmodell_DWQB(m.m);
    const double* w = Dwqb_Export.werte;
    return {w[DWQB_A], std::fmax(w[DWQB_I1], w[DWQB_I2]), std::fmin(w[DWQB_I1], w[DWQB_I2]),
            w[DWQB_IT], w[DWQB_CM]};
}

void Vergleiche(const Werte& v, const Werte& soll, const char* name)
{
    EXPECT_NEAR(soll.A, v.A, 0.01 * soll.A) << name;
    EXPECT_NEAR(soll.I1, v.I1, 0.01 * soll.I1) << name;
    EXPECT_NEAR(soll.I2, v.I2, 0.01 * soll.I2) << name;
    if (soll.IT > 0) {
        EXPECT_NEAR(soll.IT, v.IT, 0.01 * soll.IT) << name;
    }
    if (soll.CM > 0) {
        EXPECT_NEAR(soll.CM, v.CM, 0.01 * soll.CM) << name;
    }
}

TEST(Wandmodell, SectionValuesOfRolledIShapesMatchClosedForms)
{
    struct Form {
        const char* name;
        double h, b, s, t, r;
    } const formen[] = {{"IPE 200", 200, 100, 5.6, 8.5, 12}, {"HEB 300", 300, 300, 11, 19, 27}};
    for (const Form& f : formen) {
        const double h = f.h, b = f.b, s = f.s, t = f.t, hw = h - 2 * t, hm = h - t;
        // Without fillets: the exact rectangles; St. Venant torsion sum L t^3 / 3 over the
        // centre lines (flanges b, web h - t); warping t b^3 (h - t)^2 / 24.
        const Werte soll = {2 * b * t + hw * s, (b * h * h * h - (b - s) * hw * hw * hw) / 12,
                            (2 * t * b * b * b + hw * s * s * s) / 12,
                            (2 * b * t * t * t + hm * s * s * s) / 3, t * b * b * b * hm * hm / 24};
        Vergleiche(Rechne(Profil('D', h, b, s, t)), soll, f.name);
        // With root fillets r: area + (4 - pi) r^2; second moments with the fillet terms
        // 0.03 r^4 + 0.2146 r^2 (h - 2t - 0.4468 r)^2 and 0.03 r^4 + 0.2146 r^2 (s + 0.4468 r)^2.
        const double r = f.r;
        const Werte mit = {soll.A + (4 - kPi) * r * r,
                           soll.I1 + 0.03 * r * r * r * r + 0.2146 * r * r * std::pow(hw - 0.4468 * r, 2),
                           soll.I2 + 0.03 * r * r * r * r + 0.2146 * r * r * std::pow(s + 0.4468 * r, 2), 0, 0};
        Vergleiche(Rechne(Profil('D', h, b, s, t, r)), mit, f.name);
    }
    // The catalogue values of the two profiles (cm2, cm4) confirm the fillet forms.
    const Werte ipe = Rechne(Profil('D', 200, 100, 5.6, 8.5, 12));
    EXPECT_NEAR(28.5, ipe.A / 100, 0.1);
    EXPECT_NEAR(1943.0, ipe.I1 / 1e4, 10.0);
    EXPECT_NEAR(142.0, ipe.I2 / 1e4, 1.0);
    const Werte heb = Rechne(Profil('D', 300, 300, 11, 19, 27));
    EXPECT_NEAR(149.1, heb.A / 100, 0.5);
    EXPECT_NEAR(25170.0, heb.I1 / 1e4, 100.0);
    EXPECT_NEAR(8563.0, heb.I2 / 1e4, 40.0);
}

} // namespace
