// Serviceability stage of the uniaxial core: the chain of the proofs with routines of the test
// that answer given reinforcement (the increments, the -5 marks after a failed layer, the totals,
// the material factors during the chain), and the depth of the compression zone: the closed
// cases of the strain plane and a cracked slab strip by the transformed section
// x = k d, k = √(2nρ + (nρ)²) − nρ.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "stbnch/calc/calc15_gebrauch.h"
#include "stbnch/section/calc15_record.h"
#include "stbnch/section/querschnitt_kontext.h"
#include "material/stbmat.h"
#include "material/stbmat_gesetze.h"

namespace {

// What the test routines answer: per proof the reinforcement per layer (a value below 0 answers a
// failed layer; NAN: the input unchanged) and a result code; what they saw.
struct Antwort {
    double v[4];
    int code;
    int aufrufe;
    double ein[4];
    double gamma_c;  // the set's γc during the call
};
Antwort antworten[4];

int Antworten(int p, Calc15Record* r, double* v)
{
    Antwort& a = antworten[p];
    ++a.aufrufe;
    a.gamma_c = r->Materialien.Gamma_C;
    for (int j = 0; j < 4; ++j) {
        a.ein[j] = v[j];
        if (!std::isnan(a.v[j])) v[j] = a.v[j];
    }
    return a.code;
}

int Riss(Calc15Record* r, const Calc15Lastsatz*, double, double, double, double*, double*, int,
         int, double* v, double*, double*, double*, double*, const double*, void*)
{
    return Antworten(0, r, v);
}
int Ermuedung(Calc15Record* r, const Calc15Lastsatz*, double, double, double*, double*, int, int,
              double* v, double*, const double*, void*)
{
    return Antworten(1, r, v);
}
int Spannung(Calc15Record* r, const Calc15Lastsatz*, double, double, double*, double*, int, int,
             int, double* v, double*, const double*, void*)
{
    return Antworten(2, r, v);
}
int Dichtheit(Calc15Record* r, const Calc15Lastsatz*, double, double, double*, double*, int, int,
              double* v, double*, const double*, void*)
{
    return Antworten(3, r, v);
}
const Calc15Nachweiskette kTest = {Riss, Ermuedung, Spannung, Dichtheit};

struct Kette {
    std::unique_ptr<Calc15Record> rec{new Calc15Record()};
    double mindest[4] = {0.0, 0.0, 0.0, 0.0};
    Kette()
    {
        Calc15Record* r = rec.get();
        Init_Calc15_Record(r);
        Clear_Material_Set(&r->Materialien);
        r->Querschnittstyp = QT_RECHTECK;
        r->Breite = 30.0;
        r->Hoehe = 60.0;
        r->Rissnachweis = r->Ermuedungsnachweis = r->Spannungsnachweis = 0;
        r->Dichtheitsnachweis = 0;
        r->As_Biegung[0] = 10.0;
        r->As_Biegung[1] = 4.0;
        r->As_Summe = 0.0;
        for (Antwort& a : antworten) {
            a = Antwort{};
            for (double& x : a.v) x = NAN;
        }
    }
    ~Kette() { Free_Material_Set(&rec->Materialien); }
    int run() { return Calc_Gebrauchsnachweise_15(rec.get(), 1, 2, mindest, nullptr, nullptr, nullptr, &kTest); }
};

}  // namespace

TEST(Gebrauchskette, StressProofAnsweringItsInput)
{
    // Only the stress proof, answering As: no increment, the totals are the bending areas.
    Kette k;
    Calc15Record* r = k.rec.get();
    r->Spannungsnachweis = 1;
    EXPECT_EQ(0, k.run());
    EXPECT_EQ(1, antworten[2].aufrufe);
    EXPECT_EQ(0, antworten[0].aufrufe);
    EXPECT_EQ(0.0, r->As_Zuwachs_Spannung[0]);
    EXPECT_EQ(0.0, r->As_Zuwachs_Spannung[1]);
    EXPECT_EQ(10.0, r->As_Gesamt[0]);
    EXPECT_EQ(4.0, r->As_Gesamt[1]);
    EXPECT_EQ(14.0, r->As_Summe);
}

TEST(Gebrauchskette, IncrementsOfTheChain)
{
    // Minimum 12 cm² raises layer 1 (10 before); a bending value of -1 is not raised. Crack
    // answers 14 / 4 (+2 on 12), fatigue 14 / 5.5 (+1.5 on layer 2, input 14 / 4), stress
    // 14.0005 / 5.5 (below 0.001: 0), watertightness only with variant 1.
    Kette k;
    Calc15Record* r = k.rec.get();
    k.mindest[0] = 12.0;
    k.mindest[1] = 1.0;
    r->Rissnachweis = r->Ermuedungsnachweis = r->Spannungsnachweis = r->Dichtheitsnachweis = 1;
    antworten[0].v[0] = 14.0;
    antworten[0].v[1] = 4.0;
    antworten[1].v[0] = 14.0;
    antworten[1].v[1] = 5.5;
    antworten[2].v[0] = 14.0005;
    antworten[2].v[1] = 5.5;
    EXPECT_EQ(0, k.run());
    EXPECT_EQ(10.0, r->As_Biegung_Vorher[0]);
    EXPECT_EQ(12.0, r->As_Biegung[0]);
    EXPECT_EQ(4.0, r->As_Biegung[1]);
    EXPECT_EQ(2.0, r->As_Zuwachs_Riss[0]);
    EXPECT_EQ(0.0, r->As_Zuwachs_Riss[1]);
    EXPECT_EQ(14.0, antworten[1].ein[0]);
    EXPECT_EQ(4.0, antworten[1].ein[1]);
    EXPECT_EQ(1.5, r->As_Zuwachs_Ermuedung[1]);
    EXPECT_EQ(0.0, r->As_Zuwachs_Spannung[0]);
    EXPECT_EQ(0, antworten[3].aufrufe);
    EXPECT_EQ(14.0, r->As_Gesamt[0]);
    EXPECT_EQ(5.5, r->As_Gesamt[1]);
    EXPECT_EQ(12.0 + 4.0 + 2.0 + 1.5, r->As_Summe);
    // A failed bending layer stays -1 and makes its total -1.
    Kette f;
    f.rec->As_Biegung[1] = -1.0;
    f.mindest[1] = 3.0;
    EXPECT_EQ(1, f.run());
    EXPECT_EQ(-1.0, f.rec->As_Biegung[1]);
    EXPECT_EQ(-1.0, f.rec->As_Gesamt[1]);
}

TEST(Gebrauchskette, FailedCrackLayerEndsTheChain)
{
    // The crack proof answers -1 for layer 2: -1 as the crack increment of layer 1 (layer 2
    // keeps its value), -5 for layer 1 of the later active proofs, total -1, result 1.
    Kette k;
    Calc15Record* r = k.rec.get();
    r->Rissnachweis = r->Ermuedungsnachweis = r->Spannungsnachweis = r->Dichtheitsnachweis = 1;
    r->Dichtheit_Variante = 1;
    r->As_Zuwachs_Riss[1] = 0.25;
    antworten[0].v[0] = 12.0;
    antworten[0].v[1] = -1.0;
    antworten[0].code = 1;
    EXPECT_EQ(1, k.run());
    EXPECT_EQ(-1.0, r->As_Zuwachs_Riss[0]);
    EXPECT_EQ(0.25, r->As_Zuwachs_Riss[1]);
    EXPECT_EQ(-5.0, r->As_Zuwachs_Ermuedung[0]);
    EXPECT_EQ(-5.0, r->As_Zuwachs_Spannung[0]);
    EXPECT_EQ(-5.0, r->As_Zuwachs_Dichtheit[0]);
    EXPECT_EQ(0, antworten[1].aufrufe + antworten[2].aufrufe + antworten[3].aufrufe);
    EXPECT_EQ(-1.0, r->As_Gesamt[0]);
    EXPECT_EQ(4.25, r->As_Gesamt[1]);
}

TEST(Gebrauchskette, FactorsDuringTheChainAndAPositiveCode)
{
    // Partial-factor set: γc 1.0 while the proofs run, restored afterwards, also when the fatigue
    // routine answers the code 3 without a failed layer (the chain ends with it).
    Kette k;
    Calc15Record* r = k.rec.get();
    MaterialSet& m = r->Materialien;
    Create_Material_Set(&m, 1, 1);
    m.Normfamilie = 1;
    m.Gamma_C = 1.5;
    m.Gamma_S = 1.15;
    m.Beton[0].Klassenindex = 9;
    m.Beton[0].Rohdichte = 2200.0;
    m.Stahl[0].Klassenindex = 4;
    Calc_Materialgesetze(&m, 0);
    const double fcd = m.Beton[0].Fcd;
    r->Rissnachweis = r->Ermuedungsnachweis = r->Spannungsnachweis = 1;
    antworten[1].code = 3;
    EXPECT_EQ(3, k.run());
    EXPECT_EQ(1.0, antworten[0].gamma_c);
    EXPECT_EQ(1.0, antworten[1].gamma_c);
    EXPECT_EQ(0, antworten[2].aufrufe);
    EXPECT_EQ(1.5, m.Gamma_C);
    EXPECT_EQ(fcd, m.Beton[0].Fcd);
}

TEST(Druckzone, DepthOfTheStrainPlane)
{
    struct {
        double e_top, e_bottom, h_k, x;
    } faelle[] = {
        {-0.002, 0.003, 0.5, 200.0},    // 500 · 0.002 / 0.005
        {0.003, -0.002, 0.5, 200.0},    // compressed at the bottom
        {-0.001, -0.002, 0.5, 500.0},   // wholly compressed
        {0.001, 0.0005, 0.5, 0.0},      // wholly in tension
        {0.0, 0.0, 0.5, 500.0},         // no strain
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(f.x, Calc_Druckzonenhoehe_15(f.e_top, f.e_bottom, f.h_k), 1e-9) << f.e_top;
}

TEST(Druckzone, CrackedSlabStripAndCompression)
{
    // Slab strip 100 × 30 cm, total 5 cm² at d 25 cm, the context's default laws (parabola fc
    // 17500 kN/m², εc2 -2 ‰: initial modulus 17.5 GN/m²; Es 210 GN/m²): n 12, ρ 0.002,
    // k = √(0.048 + 0.024²) − 0.024 = 0.1964, x = 49.1 mm under M 5 kNm; N -100 kN compresses
    // the whole depth: 300 mm. A record without forces is skipped.
    std::unique_ptr<Calc15Record> rec{new Calc15Record()};
    Calc15Record* r = rec.get();
    Init_Calc15_Record(r);
    Clear_Material_Set(&r->Materialien);
    r->Querschnittstyp = QT_RECHTECK;
    r->Breite = 100.0;
    r->Hoehe = 30.0;
    r->As_Gesamt[0] = 5.0;
    r->As_Gesamt[1] = 0.0;
    std::vector<Calc15Kraft> k(3, Calc15Kraft{});
    k[0].w[0] = k[1].w[0] = k[2].w[0] = 1.0;
    k[0].w[2] = 5.0;
    k[1].w[1] = -100.0;
    r->Schnittgroessen.Anzahl = 3;
    r->Schnittgroessen.Kraefte = k.data();
    QuerschnittKontext ctx;
    Init_QuerschnittKontext(&ctx);
    ctx.h = 0.3;
    ctx.zs = 0.15;
    ctx.unten[0] = 0.3;
    ctx.breite_oben[0] = ctx.breite_unten[0] = ctx.achse[0] = 1.0;
    ctx.d_oben = 0.05;
    ctx.d_unten = 0.25;
    Calc_Druckzone_Dichtheit_15(r, &ctx, 1, 2, 0);
    EXPECT_NEAR(49.1, r->Druckzone_Min, 49.1 * 0.015);
    EXPECT_NEAR(300.0, r->Druckzone_Max, 1e-6);
    EXPECT_EQ(-0.002, ctx.beton.eps_c2);
    r->Schnittgroessen.Anzahl = 0;
    r->Schnittgroessen.Kraefte = nullptr;
}
