// Strain state for given forces: round trips from chosen planes, the limit checks, the residual
// of the solver and the step-wise searches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/msvcrt/zw_test_files.h"
#include "stbnch/section/dehnung_iteration.h"
#include "stbnch/section/dehnungszustand.h"
#include "stbnch/section/querschnitt_kontext.h"
#include "stbnch/section/tests/rechteck.h"
#include "stbnch/section/schnittgroessen.h"

namespace {


const double kAreas[2] = {0.0005, 0.0015};
const double kDepths[2] = {0.05, 0.45};

struct Ebene {
    double top, bottom;
};

void Kraefte(const QuerschnittKontext& q, Ebene e, double* N, double* M)
{
    Calc_Schnittgroessen_Dehnungsebene(&q, kAreas, kDepths, 2, e.top, e.bottom, 0, N, M);
}

TEST(Dehnungszustand, RoundTripsFromChosenPlanes)
{
    const QuerschnittKontext q = Rechteck(1.05);
    // Bending with compression, bending with tension, cracked tension, compression, and a
    // moment of the other sign (kN, kNm from the planes themselves).
    const Ebene ebenen[] = {{-0.002, 0.004}, {-0.001, 0.012}, {0.0005, 0.006},
                            {-0.0015, -0.0008}, {0.003, -0.0025}};
    for (const Ebene& e : ebenen) {
        double N, M;
        Kraefte(q, e, &N, &M);
        double t = 0, b = 0;
        ASSERT_EQ(DEHNUNGSZUSTAND_OK, Calc_Dehnungszustand(&q, kAreas, kDepths, 2, N, M, 0, &t, &b))
            << e.top << " " << e.bottom;
        double NR, MR;
        Kraefte(q, {t, b}, &NR, &MR);
        EXPECT_LE(std::hypot(NR - N, MR - M), 0.0025) << e.top;
        EXPECT_NEAR(e.top, t, 1e-6);
        EXPECT_NEAR(e.bottom, b, 1e-6);
    }
}

TEST(Dehnungszustand, ConcreteLimitOfTheCompressedEdge)
{
    const QuerschnittKontext q = Rechteck(1.05);
    double N, M, t, b;
    // εcu at the top passes, 1.0011 εcu exceeds the limit by more than 0.1 %.
    Kraefte(q, {-0.0035, 0.006}, &N, &M);
    EXPECT_EQ(DEHNUNGSZUSTAND_OK, Calc_Dehnungszustand(&q, kAreas, kDepths, 2, N, M, 0, &t, &b));
    EXPECT_NEAR(-0.0035, t, 1e-7);
    Kraefte(q, {-0.0035 * 1.0011, 0.006}, &N, &M);
    EXPECT_EQ(DEHNUNGSZUSTAND_GRENZE, Calc_Dehnungszustand(&q, kAreas, kDepths, 2, N, M, 0, &t, &b));
    EXPECT_NEAR(-0.0035 * 1.0011, t, 1e-7);  // the strains are written all the same
    // Both edges at εc2 or beyond: the limit is the line through the less compressed edge and
    // the pivot, so uniform εc2 passes and uniform 2.1 ‰ does not.
    Kraefte(q, {-0.002, -0.002}, &N, &M);
    EXPECT_EQ(DEHNUNGSZUSTAND_OK, Calc_Dehnungszustand(&q, kAreas, kDepths, 2, N, M, 0, &t, &b));
    Kraefte(q, {-0.0021, -0.0021}, &N, &M);
    EXPECT_EQ(DEHNUNGSZUSTAND_GRENZE, Calc_Dehnungszustand(&q, kAreas, kDepths, 2, N, M, 0, &t, &b));
}

TEST(Dehnungszustand, SteelLimitOfTheGoverningLayersOwnLaw)
{
    // Law 1 (upper layer) allows 50 ‰, law 2 (the governing lower layer) 10 ‰: a plane with 20 ‰
    // in the lower layer violates its own limit.
    QuerschnittKontext q = Rechteck(1.05);
    q.stahl[0].eps_su = 0.05;
    q.stahl[1].eps_su = 0.01;
    const Ebene e = {-0.003, -0.003 + 0.023 / 0.9};
    double N, M, t, b;
    Kraefte(q, e, &N, &M);
    EXPECT_EQ(DEHNUNGSZUSTAND_GRENZE, Calc_Dehnungszustand(&q, kAreas, kDepths, 2, N, M, 0, &t, &b));
    EXPECT_NEAR(e.bottom, b, 1e-6);
    // Swapped, the same plane keeps the lower layer's 50 ‰.
    std::swap(q.stahl[0].eps_su, q.stahl[1].eps_su);
    Kraefte(q, e, &N, &M);
    EXPECT_EQ(DEHNUNGSZUSTAND_OK, Calc_Dehnungszustand(&q, kAreas, kDepths, 2, N, M, 0, &t, &b));
}

TEST(Dehnungszustand, ForcesBeyondTheCapacityHaveNoValidState)
{
    const QuerschnittKontext q = Rechteck(1.05);
    double t = 1, b = 1;
    // Twice the squash load.
    const int r = Calc_Dehnungszustand(&q, kAreas, kDepths, 2, -2.0 * (17000.0 * 0.15 + 0.002 * 434783.0), 0.0, 0, &t, &b);
    EXPECT_NE(DEHNUNGSZUSTAND_OK, r);
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_TRUE(std::isfinite(b));
    EXPECT_EQ(DEHNUNGSZUSTAND_KEIN, Calc_Dehnungszustand(&q, kAreas, kDepths, 65, 0.0, 0.0, 0, &t, &b));
}

TEST(Dehnungszustand, WithoutLayersTheContextsLevelsAreChecked)
{
    QuerschnittKontext q = Rechteck(1.05);
    q.feste_lagen = 2;
    q.feste_flaeche[0] = 0.0015;
    q.feste_tiefe[0] = 0.45;
    q.feste_flaeche[1] = 0.0005;
    q.feste_tiefe[1] = 0.05;
    q.stahl[1].eps_su = 0.01;  // the bottom level's limit
    double N, M, t, b;
    const Ebene e = {-0.002, -0.002 + 0.014 / 0.9};  // 12 ‰ at the bottom level
    Calc_Schnittgroessen_Dehnungsebene(&q, nullptr, nullptr, 0, e.top, e.bottom, 0, &N, &M);
    EXPECT_EQ(DEHNUNGSZUSTAND_GRENZE, Calc_Dehnungszustand(&q, nullptr, nullptr, 0, N, M, 0, &t, &b));
    EXPECT_NEAR(e.bottom, b, 1e-6);
}

TEST(Dehnungszustand, PureTensionStartsFromTheSteelLimit)
{
    const QuerschnittKontext q = Rechteck(1.05);
    const double gleich[2] = {0.001, 0.001};
    double N, M, t, b;
    Calc_Schnittgroessen_Dehnungsebene(&q, gleich, kDepths, 2, 0.004, 0.004, 0, &N, &M);
    ASSERT_NEAR(0.0, M, 1e-9);
    ASSERT_EQ(DEHNUNGSZUSTAND_OK, Calc_Dehnungszustand(&q, gleich, kDepths, 2, N, 0.0, 0, &t, &b));
    EXPECT_NEAR(0.004, t, 1e-6);
    EXPECT_NEAR(0.004, b, 1e-6);
}

TEST(Dehnungszustand, ResidualStopsTheSolverWithinTheTolerance)
{
    const QuerschnittKontext q = Rechteck(1.05);
    double N, M;
    Kraefte(q, {-0.001, -0.001}, &N, &M);
    DehnungszustandEingabe = {&q, kAreas, kDepths, 2, 0, N + 0.001, M, 6.25e-6, 0, 0};
    const double x[2] = {-0.001, 0.0};
    double r[2];
    int stop = 1;
    Dehnungszustand_Residuum(nullptr, x, r, &stop);
    EXPECT_NEAR(0.001, -r[0], 1e-9);
    EXPECT_NEAR(0.0, r[1], 1e-9);
    EXPECT_EQ(-1, stop);
    DehnungszustandEingabe.N = N + 0.01;
    stop = 1;
    Dehnungszustand_Residuum(nullptr, x, r, &stop);
    EXPECT_EQ(1, stop);
    // The evaluation limit.
    DehnungszustandEingabe.max_auswertungen = 3;
    Dehnungszustand_Residuum(nullptr, x, r, &stop);
    EXPECT_EQ(-2, stop);
}

TEST(Dehnungszustand, StepwiseSearchesFindTheState)
{
    const QuerschnittKontext q = Rechteck(1.05);
    const Ebene e = {-0.0018, 0.005};
    double N, M;
    Kraefte(q, e, &N, &M);
    double t, b, NR, MR;
    EXPECT_EQ(DEHNUNG_GEFUNDEN, Iterate_Dehnungszustand(&q, kAreas, kDepths, 2, N, M, 0, &t, &b));
    Kraefte(q, {t, b}, &NR, &MR);
    EXPECT_LT(std::fabs(NR - N), 0.0025);
    EXPECT_LT(std::fabs(MR - M), 0.0025);
    EXPECT_EQ(DEHNUNG_GEFUNDEN,
              Iterate_Dehnungszustand(&q, kAreas, kDepths, 2, N, M, DEHNUNG_LETZTER_WECHSEL, &t, &b));
    Kraefte(q, {t, b}, &NR, &MR);
    EXPECT_LT(std::fabs(NR - N), 0.0025);

    // The compass search and the secant iteration have no caller in the engine and stall on
    // steep states; each finds a state of its reach (a bending state with compression, one at
    // the ultimate limit).
    Kraefte(q, {-0.001, 0.001}, &N, &M);
    EXPECT_EQ(0, Suche_Dehnungszustand_Muster(&q, kAreas, kDepths, 2, N, M, 0, &t, &b));
    Kraefte(q, {t, b}, &NR, &MR);
    EXPECT_LE(std::hypot(NR - N, MR - M), 0.0025);
    Kraefte(q, {-0.0035, 0.01}, &N, &M);
    EXPECT_EQ(0, Iterate_Dehnungszustand_Sekante(&q, kAreas, kDepths, 2, N, M, 0, &t, &b));
    Kraefte(q, {t, b}, &NR, &MR);
    EXPECT_LT(std::fabs(NR - N), 0.0025);
    EXPECT_LT(std::fabs(MR - M), 0.0025);

    double N2, M2;
    Kraefte(q, e, &N, &M);
    Calc_Schnittgroessen_Zweilagig(&q, kAreas[0], kAreas[1], e.top, e.bottom, 0, &N2, &M2);
    EXPECT_DOUBLE_EQ(N, N2);
    EXPECT_DOUBLE_EQ(M, M2);
}

TEST(Dehnungszustand, StepwiseSearchOnTheUltimateBoundary)
{
    // The state lies 0.05 % beyond εcu: the search finds it, the check refuses it, and the
    // ultimate plane in the direction of the forces (λ within 0.995 .. 1.005) replaces it.
    const QuerschnittKontext q = Rechteck(1.05);
    double N, M, t, b;
    Kraefte(q, {-0.0035 * 1.0005, 0.008}, &N, &M);
    EXPECT_EQ(DEHNUNG_BRUCHRAND, Iterate_Dehnungszustand(&q, kAreas, kDepths, 2, N, M, 0, &t, &b));
    EXPECT_NEAR(-0.0035, t, 1e-9);
    EXPECT_NEAR(0.008, b, 0.0002);
    // Far beyond: no state and no ultimate plane in reach.
    EXPECT_GT(Iterate_Dehnungszustand(&q, kAreas, kDepths, 2, 3.0 * N, 3.0 * M, 0, &t, &b), 0);
}

TEST(Dehnungszustand, GridDumpWritesBothFiles)
{
    const TempDir tmp;
    const std::string& ordner = tmp.path;
    ASSERT_FALSE(ordner.empty());
    const char* alt = std::getenv("TEMP");
    const std::string gesichert = alt ? alt : "";
    setenv("TEMP", ordner.c_str(), 1);
    const QuerschnittKontext q = Rechteck(1.05);
    testing::internal::CaptureStdout();
    Dump_Dehnungszustand_Raster(&q, kAreas, kDepths, 2, -100.0, 50.0, 0);
    const std::string summe = testing::internal::GetCapturedStdout();
    if (alt) setenv("TEMP", gesichert.c_str(), 1); else unsetenv("TEMP");
    std::ifstream f1(ordner + "/f2.dat"), f2(ordner + "/f2b.dat");
    std::string zeile;
    int zeilen = 0;
    while (std::getline(f1, zeile)) ++zeilen;
    EXPECT_GT(zeilen, 100);
    double et, eb, f;
    ASSERT_TRUE(f2 >> et >> eb >> f);
    EXPECT_NEAR(-3.5, et, 1e-9);  // per mille, the grid starts at εcu
    EXPECT_NE(std::string::npos, summe.find("epsm (min/max)    "));
    EXPECT_NE(std::string::npos, summe.find("f2 (min/max)      "));
}

}  // namespace
