// Corner stresses of the load-case rows. Rectangle 80 x 120 cm (corners (0, 0), (80, 0),
// (80, 120), (0, 120)), gross values as stored: A 0.96, I_y 1152, I_z 512, centroid (40, 60);
// sigma = N / (1000 A) + M_y / (10 I_y) (z - 60) + M_z / (10 I_z) (y - 40) in MN/m².
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proofs/tests/element_lauf.h"
#include "dozuriro/model/nchwdata.h"

namespace {

// N -960 kN: -1.0; M_y 1152 kNm: -/+ 6 at the top/bottom; M_z 512 kNm: -/+ 4 left/right.
void Zeile(double* row, double n, double my, double mz)
{
    for (int k = 0; k < ZEILE_WERTE; ++k) row[k] = k >= ZEILE_N && k <= ZEILE_MZ ? 0.0 : 99.0;
    row[ZEILE_N] = n;
    row[ZEILE_MY] = my;
    row[ZEILE_MZ] = mz;
}

void Erwarte(const double* row, double s1, double s2, double s3, double s4, double tol = 1e-12)
{
    EXPECT_NEAR(row[12], s1, tol);
    EXPECT_NEAR(row[13], s2, tol);
    EXPECT_NEAR(row[14], s3, tol);
    EXPECT_NEAR(row[15], s4, tol);
}

// Runs the hook during a calculation; the text of the stop, empty when it returned.
std::string Stop_Text(int case_index, double* row)
{
    Set_Nachweis_Berechnung_Laeuft(1);
    try {
        Calc_Bruecke_Eckspannungen(case_index, 0, row);
    } catch (const NachweisAbbruch& a) {
        EXPECT_EQ(a.nummer, 9903);
        return a.text;
    }
    Set_Nachweis_Berechnung_Laeuft(0);
    return "";
}

TEST(CornerStresses, RectangleFromNormalForceAndBothMoments)
{
    ElementLauf e;
    e.Fall(0, 7, e.Ordner(3));
    double row[ZEILE_WERTE];
    Zeile(row, -960.0, 1152.0, 512.0);
    EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 1);
    Erwarte(row, -1 - 6 - 4, -1 - 6 + 4, -1 + 6 + 4, -1 + 6 - 4);
    EXPECT_EQ(row[ZEILE_N], -960.0);  // forces stay
    EXPECT_EQ(row[0], 99.0);

    // The force angle turns the moments: 90 degrees makes M_y 1152 an M_z.
    ElementLauf::reals[PARAM_WINKEL] = static_cast<float>(M_PI / 2);
    const double a = ElementLauf::reals[PARAM_WINKEL];
    Zeile(row, 0.0, 1152.0, 0.0);
    EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 1);
    const double my = 1152.0 * std::cos(a), mz = 1152.0 * std::sin(a);
    auto s = [&](double y, double z) { return my / 11520.0 * (z - 60) + mz / 5120.0 * (y - 40); };
    Erwarte(row, s(0, 0), s(80, 0), s(80, 120), s(0, 120));
    // 0.00001 is not small: M_z 512000 gives M_y' = -512000 sin(0.00001).
    ElementLauf::reals[PARAM_WINKEL] = 0.00001f;
    const double b = ElementLauf::reals[PARAM_WINKEL];
    Zeile(row, 0.0, 0.0, 512000.0);
    EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 1);
    const double my2 = -512000.0 * std::sin(b), mz2 = 512000.0 * std::cos(b);
    auto t = [&](double y, double z) { return my2 / 11520.0 * (z - 60) + mz2 / 5120.0 * (y - 40); };
    Erwarte(row, t(0, 0), t(80, 0), t(80, 120), t(0, 120), 1e-9);
    EXPECT_GT(std::fabs(my2 / 11520.0 * 60), 0.02);
}

// A tendon layer below the 120 cm deep rectangle (z = 200 cm) refuses the element's proofs, yet
// the load case's stresses are those of its forces on the section: M_y = 1152 kNm on
// I_y = 1152 dm4 gives sigma = M / I (z - 60 cm) = -6 MN/m2 at the top, +6 at the bottom, in and
// outside the creep pass (there the stage's own forces come on top and are not looked at here).
TEST(CornerStresses, TendonLayerOutsideTheSectionKeepsTheLoadCaseStresses)
{
    ElementLauf e;
    ElementLauf::Spannglied(40.0, 200.0);
    e.Fall(0, 7, e.Ordner(3));
    double row[ZEILE_WERTE];
    Zeile(row, 0.0, 1152.0, 0.0);
    EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 1);
    Erwarte(row, -6.0, -6.0, 6.0, 6.0, 1e-9);
    NachweisLaufModus = NW_LAUF_KRIECHEN;
    Zeile(row, 0.0, 1152.0, 0.0);
    EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 1);
    Erwarte(row, -6.0, -6.0, 6.0, 6.0, 1e-9);
}

// The 80 x 120 cm rectangle with its third corner moved to (-40, 120): edge 2-3 cuts edge 4-1 at
// (0, 80), the outline (2400 cm2 by its points) is no member; the data check refuses its proofs.
// Its rows get no stresses, in and outside the creep pass, and the section says so; the sound
// rectangle's say they are determined (M_y = 1152 kNm: -6 / +6 MN/m2 at the top / bottom).
TEST(CornerStresses, SelfCuttingOutlineGivesNoStressesAndSaysSo)
{
    double row[ZEILE_WERTE];
    {
        ElementLauf e;
        e.Fall(0, 7, e.Ordner(3));
        Zeile(row, 0.0, 1152.0, 0.0);
        EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 1);
        Erwarte(row, -6.0, -6.0, 6.0, 6.0, 1e-9);
        EXPECT_EQ(Is_Bruecke_Eckspannungen_Ermittelbar(0), 1);
    }
    ElementLauf e;
    BrueckenQuerschnitt& q = e.bibs[QUERSCHNITT_RECHTECK]->q;
    q.konturY[2] = -40.0;
    e.Write_Files();
    e.Fall(0, 7, e.Ordner(3));
    for (int modus : {0, (int)NW_LAUF_KRIECHEN}) {
        NachweisLaufModus = modus;
        Zeile(row, 0.0, 1152.0, 0.0);
        EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 0) << modus;
        Erwarte(row, 0.0, 0.0, 0.0, 0.0);
    }
    EXPECT_EQ(Is_Bruecke_Eckspannungen_Ermittelbar(0), 0);
}

TEST(CornerStresses, SmallForcesOutsideTheCreepPassGiveZerosWithoutLoading)
{
    ElementLauf e;
    e.Fall(0, 7, e.Ordner(3));
    double row[ZEILE_WERTE];
    Zeile(row, 0.000009, 0.0, 0.0);
    EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 0);
    Erwarte(row, 0, 0, 0, 0);
    EXPECT_FALSE(e.Has("BR12Brq2.tmp"));
    // Not a bridge element: the stresses keep their values.
    ElementLauf::ints[0] = 3;
    Zeile(row, -960.0, 0.0, 0.0);
    EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 0);
    EXPECT_EQ(row[12], 99.0);
}

TEST(CornerStresses, LoadTypeSelectsTheValueKind)
{
    // Load type 3 takes entry 9 of the settings: kind 0 has no values, so its stresses are 0;
    // load type 0 (no folder of kind 1000, or -1) keeps kind 1. Folders 100000 and 100001 are
    // passed over.
    ElementLauf e;
    e.settings.querschnittswerteJeLastfall[9] = 0;
    e.Write_Files();
    e.Fall(0, 7, e.Ordner(3, e.Ordner(100000)));
    e.Fall(1, 8, e.Ordner(100001, e.Ordner(3)));
    e.Fall(2, 9, e.Ordner(-1));
    e.Fall(3, 10, e.Ordner(3, nullptr, 1));
    double row[ZEILE_WERTE];
    for (int i = 0; i < 4; ++i) {
        Zeile(row, -960.0, 0.0, 0.0);
        EXPECT_EQ(Calc_Bruecke_Eckspannungen(i, 0, row), 1);
        const double s = i < 2 ? 0.0 : -1.0;
        Erwarte(row, s, s, s, s);
    }
}

TEST(CornerStresses, BoxGirderTakesOutlinePoints16_4_9_11)
{
    ElementLauf e(QUERSCHNITT_HOHLKASTEN);
    e.Fall(0, 7, e.Ordner(0));
    double row[ZEILE_WERTE];
    Zeile(row, 0.0, 1000.0, 0.0);
    EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 1);
    // The section as the loader gives it: sigma = M_y / (10 I_y) (z - z_s) at each point.
    InpDatensatz inp = {};
    MaterialTeil1 t1;
    MaterialTeil2 t2;
    ASSERT_EQ(Read_Material_Record(0, &t1, &t2), 0);
    Load_NachweisQuerschnitt(&inp, 1, 0, 3, 3, 0.0, 0, 1.0, t1, t2);
    const NachweisWertesatz& w = inp.querschnitt.werte[0];
    const NachweisUmriss& u = inp.querschnitt.umriss[0];
    const int punkte[4] = {16, 4, 9, 11};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(row[12 + k], 1000.0 / (10.0 * NW_Iy(w, 1)) * (u.z[punkte[k]] - NW_Zs(w, 1)),
                    1e-9)
            << k;
    EXPECT_NE(row[12], row[14]);
    Free_NachweisQuerschnitt(&inp);
}

// The default ring (solid circle D = 80 cm around (40, 40)): A = pi 0.8² / 4 = 0.502655 m²,
// I_y = I_z = pi 80⁴ / 64 = 2 010 619 cm⁴ = 201.062 (10⁴ cm⁴). The corners are the top (40, 0),
// the right (80, 40), the bottom (40, 80) and the left (0, 40) point, as the listing names them;
// sigma = N / (1000 A) + M_y / (10 I) (z - 40) + M_z / (10 I) (y - 40) in MN/m². The second case
// is the example's box-girder moment of 12 211.75 kNm on this ring: -242.95 at the top, +242.95 at
// the bottom, 0 at the sides (the four points near the bottom gave +202.7 ... +243.7 before).
TEST(CornerStresses, RingTakesTopRightBottomAndLeft)
{
    const double pi = 3.14159265358979323846;
    const double a = pi * 0.8 * 0.8 / 4.0, i = pi * std::pow(80.0, 4) / 64.0 / 1e4;
    struct Fall {
        double n, my, mz;
    } faelle[] = {{-1000.0, 1000.0, 500.0}, {0.0, 12211.75, 0.0}};
    for (const Fall& f : faelle) {
        ElementLauf e(QUERSCHNITT_KREISRING);
        e.Fall(0, 7, e.Ordner(0));
        double row[ZEILE_WERTE];
        Zeile(row, f.n, f.my, f.mz);
        EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 1);
        auto s = [&](double y, double z) {
            return f.n / (1000.0 * a) + f.my / (10.0 * i) * (z - 40.0) + f.mz / (10.0 * i) * (y - 40.0);
        };
        Erwarte(row, s(40, 0), s(80, 40), s(40, 80), s(0, 40), 1e-9);
    }
    double row[ZEILE_WERTE];
    ElementLauf e(QUERSCHNITT_KREISRING);
    e.Fall(0, 7, e.Ordner(0));
    Zeile(row, 0.0, 12211.75, 0.0);
    Calc_Bruecke_Eckspannungen(0, 0, row);
    Erwarte(row, -242.95, 0.0, 242.95, 0.0, 0.005);
}

// A hollow ring D = 100 cm, d = 60 cm about (50, 50), in metres: A = pi (1.0² - 0.6²) / 4 =
// 0.502655 m², I = pi (1.0⁴ - 0.6⁴) / 64 = 0.0427257 m⁴, r = 0.5 m; sigma = N / A ± M r / I with
// N, M in MN, MNm. N = -1000 kN, M_y = 1000 kNm, M_z = 500 kNm: top -1.989 - 11.703 = -13.692,
// right -1.989 + 5.851 = +3.862, bottom +9.713, left -7.841 MN/m².
TEST(CornerStresses, HollowRingAgainstTheClosedForm)
{
    const double pi = 3.14159265358979323846;
    const double a = pi * (1.0 - 0.36) / 4.0, i = pi * (1.0 - 0.1296) / 64.0, r = 0.5;
    const double n = -1.0, my = 1.0, mz = 0.5;
    ElementLauf e(QUERSCHNITT_KREISRING);
    BrueckenQuerschnitt& q = e.bibs[QUERSCHNITT_KREISRING]->q;
    q.werte.hoehe = 100.0;
    q.werte.innenDurchmesser = 60.0;
    Create_Circle_Polygon(32, 100.0, 50.0, 50.0, q.konturY, q.konturZ);
    Calc_Querschnittswerte(&q);
    e.Write_Files();
    e.Fall(0, 7, e.Ordner(0));
    double row[ZEILE_WERTE];
    Zeile(row, n * 1000.0, my * 1000.0, mz * 1000.0);
    EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 1);
    Erwarte(row, n / a - my * r / i, n / a + mz * r / i, n / a + my * r / i, n / a - mz * r / i, 1e-9);
    Erwarte(row, -13.692, 3.862, 9.713, -7.841, 0.0005);
}

TEST(CornerStresses, CreepPassAddsTheForcesOfThePrestressingStage)
{
    // Tendon layer at (40, 100) of bond kind 1: stage 0 holds N = -292.5 and
    // M_y = (60 - 100) 292.5 / 100 = -117. With them the row has sigma = -292.5 / 960 +
    // -117 / 11520 (z - 60): 0.3046875 at the top, -0.9140625 at the bottom.
    ElementLauf e;
    ElementLauf::Spannglied(40.0, 100.0);
    // Prestressing load case: its box (100002) under its own folder (100000) under folder 4.
    Lastfallgruppe* stufe = e.Ordner(4);
    e.Fall(0, 7, e.Ordner(100002, e.Ordner(100000, stufe)));
    e.Fall(1, 8, stufe);  // no prestressing load case: nothing added
    NachweisLaufModus = NW_LAUF_KRIECHEN;
    double row[ZEILE_WERTE];
    for (const char* app : {"53", "67"}) {
        setenv("ZW_CUROB_APPNR", app, 1);
        Zeile(row, 0.0, 0.0, 0.0);
        EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 1) << app;
        EXPECT_NEAR(row[ZEILE_N], -292.5, 1e-9);
        EXPECT_NEAR(row[ZEILE_MY], -117.0, 1e-9);
        EXPECT_EQ(row[ZEILE_MZ], 0.0);
        EXPECT_EQ(row[ZEILE_QY], 0.0);
        Erwarte(row, 0.3046875, 0.3046875, -0.9140625, -0.9140625, 1e-9);
    }
    Zeile(row, 0.0, 0.0, 0.0);
    EXPECT_EQ(Calc_Bruecke_Eckspannungen(1, 0, row), 0);
    Erwarte(row, 0, 0, 0, 0);
    // Application 1: the stage belongs to load case -1 (no prestressing data), this one is 1.
    setenv("ZW_CUROB_APPNR", "1", 1);
    Zeile(row, 0.0, 0.0, 0.0);
    EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 0);
    EXPECT_EQ(row[ZEILE_N], 0.0);
    Erwarte(row, 0, 0, 0, 0);
}

TEST(CornerStresses, CreepPassAddsTheStageForcesInTheRowsAxes)
{
    // The stage's M_y = -117 kNm is P e about the section's y axis, the axis of the row's M_y: at
    // any force angle the row gets N - 292.5, M_y - 117 and M_z + 0; its shear Q_y 10 stays. The
    // stresses take the row's forces turned by the angle, as for any load case.
    for (double winkel : {0.000638, M_PI / 2}) {
        ElementLauf e;
        ElementLauf::Spannglied(40.0, 100.0);
        e.Fall(0, 7, e.Ordner(100002, e.Ordner(4)));
        NachweisLaufModus = NW_LAUF_KRIECHEN;
        ElementLauf::reals[PARAM_WINKEL] = static_cast<float>(winkel);
        const double a = ElementLauf::reals[PARAM_WINKEL], c = std::cos(a), s = std::sin(a);
        double row[ZEILE_WERTE];
        Zeile(row, 0.0, 50.0, 0.0);
        row[ZEILE_QY] = 10.0;
        EXPECT_EQ(Calc_Bruecke_Eckspannungen(0, 0, row), 1);
        EXPECT_NEAR(row[ZEILE_N], -292.5, 1e-9);
        EXPECT_NEAR(row[ZEILE_MY], 50.0 - 117.0, 1e-9);
        EXPECT_NEAR(row[ZEILE_MZ], 0.0, 1e-9);
        EXPECT_NEAR(row[ZEILE_QY], 10.0, 1e-9);
        EXPECT_NEAR(row[ZEILE_QZ], 0.0, 1e-9);
        const double my = -67.0 * c, mz = -67.0 * s;
        auto sigma = [&](double y, double z) {
            return -292.5 / 960.0 + my / 11520.0 * (z - 60) + mz / 5120.0 * (y - 40);
        };
        Erwarte(row, sigma(0, 0), sigma(80, 0), sigma(80, 120), sigma(0, 120), 1e-9);
    }
}

TEST(CornerStresses, InadmissibleLoadTypesStopTheCalculation)
{
    ElementLauf e;
    e.Fall(0, 7, e.Ordner(27));
    e.Fall(1, 8, e.Ordner(100000));         // the chain ends while passing over
    e.Fall(2, 9, e.Ordner(100002, e.Ordner(3)));  // prestressing without a stage
    e.Fall(3, 10, e.Ordner(-2));
    double row[ZEILE_WERTE];
    const std::string text = "Unzul\x84ssiger_Lasttyp";
    for (int i : {0, 1, 3}) {
        Zeile(row, -960.0, 0.0, 0.0);
        EXPECT_NE(Stop_Text(i, row).find(text), std::string::npos) << i;
    }
    // Outside the creep pass the prestressing case without stage is a load case of type 3.
    Zeile(row, -960.0, 0.0, 0.0);
    EXPECT_EQ(Stop_Text(2, row), "");
    EXPECT_NEAR(row[12], -1.0, 1e-12);
    NachweisLaufModus = NW_LAUF_KRIECHEN;
    EXPECT_NE(Stop_Text(2, row).find(text), std::string::npos);
    EXPECT_NE(e.Read("BR12nw.erf").find("9903"), std::string::npos);
}

}  // namespace

namespace {

TEST(InterpolatedSectionValues, WeightedBetweenStartAndEndSection)
{
    // Start section 0 (rectangle), end section 1 (T-beam), c = 0.25: 0.25 start + 0.75 end;
    // lengths in m.
    ElementLauf e;
    ElementLauf::reals[PARAM_START] = 0.0f;
    ElementLauf::reals[PARAM_ENDE] = 1.0f;
    ElementLauf::reals[PARAM_STELLE] = 0.25f;
    const QuerschnittsWerte& a = e.bibs[0]->q.werte;
    const QuerschnittsWerte& b = e.bibs[1]->q.werte;
    double v[17];
    EXPECT_EQ(Calc_Element_Querschnittswerte_Interpoliert(0, 17, v), 17);
    EXPECT_NEAR(v[0], 0.25 * a.flaeche + 0.75 * b.flaeche, 1e-12);
    EXPECT_NEAR(v[5], (0.25 * a.zs + 0.75 * b.zs) * 0.01, 1e-12);
    double teile = 0.0;
    for (double t : b.teilFlaeche) teile += t;
    EXPECT_NEAR(v[15], 0.75 * teile, 1e-9);  // the rectangle has no parts
    EXPECT_EQ(Calc_Element_Querschnittswerte_Interpoliert(0, 3, v), 3);
    EXPECT_EQ(Calc_Element_Querschnittswerte_Interpoliert(0, 18, v), 0);
    EXPECT_EQ(Calc_Element_Querschnittswerte_Interpoliert(0, 0, v), 0);
    ElementLauf::reals[PARAM_ENDE] = 5.0f;  // no such section
    EXPECT_EQ(Calc_Element_Querschnittswerte_Interpoliert(0, 1, v), 0);
    ElementLauf::ints[0] = 3;
    EXPECT_EQ(Calc_Element_Querschnittswerte_Interpoliert(0, 1, v), 0);
}

}  // namespace
