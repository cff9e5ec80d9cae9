// Serviceability proofs of the biaxial design driver with a scripted calculation: the crack and
// stress proofs per load collective, the proof reinforcement from the check design, the failure
// masks, the fatigue proof over all sections with its steel, stirrup and concrete parts, and
// their listings. The stresses the scripted core returns are hand values of a 30 x 50 cm
// rectangle in state II (transformed section, Es/Ecm = 200000/33000) and of a truss with 45°
// struts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_points.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbem/drivers/tests/biaxial_fixture.h"
#include "stbnch/calc/calc21_nachweise.h"
#include "stbem/drivers/tests/driver_fixtures.h"
#include "juvlib/juv_notbuilt.h"
#include "stbem/drivers/tests/parameter_hook.h"

#define MK "\xCE"

namespace {

int32_t* const Ints = TestParameter::Ints();
float* const Reals = TestParameter::Reals();

// State II of the 30 x 50 cm rectangle, d = 45 cm, under M with the tension steel As (m²): the
// neutral axis from b x²/2 = αe As (d - x), z = d - x/3, σs = M / (As z), σc = -2 M / (b x z),
// σs2 of a compression bar 5 cm from the top = αe σc (x - 0.05) / x; stresses in kN/m².
struct Zustand2 {
    double x, z, sigma_s, sigma_c, sigma_s2;
};
Zustand2 Rechteck_Zustand_II(double As, double M)
{
    const double b = 0.30, d = 0.45, ae = 200000.0 / 33000.0;
    const double p = ae * As;
    const double x = (-p + std::sqrt(p * p + 2.0 * b * p * d)) / b;
    const double z = d - x / 3.0;
    const double sc = -2.0 * M / (b * x * z);
    return {x, z, M / (As * z), sc, ae * sc * (x - 0.05) / x};
}

// What the scripted calculation saw at each call.
struct Aufruf {
    int art, anzahl;
    std::vector<std::array<double, 12>> kraefte;
    double As_min[4];
    double kraftfaktor;
};
std::vector<Aufruf> Aufrufe;
std::function<int(Calc21Record*, int)> Antwort;  // (record, index of the call) -> code
Calc21Record Gesehen;                             // the record at the last proof call

int Rechnung(Calc21Record* r, FILE*, int)
{
    Aufruf a = {r->Berechnungsart, r->Schnittgroessen.Anzahl, {}, {}, Rissnachweis_Kraftfaktor_21};
    const Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
    for (int i = 0; i < r->Schnittgroessen.Anzahl; ++i) {
        std::array<double, 12> w;
        std::copy(k[i].w, k[i].w + 12, w.begin());
        a.kraefte.push_back(w);
    }
    for (int j = 0; j < 4; ++j) a.As_min[j] = r->Gruppen[j].As_min;
    Aufrufe.push_back(a);
    // As the entry does: working values and proof results cleared.
    std::memset(r->Gruppenwerte, 0, sizeof r->Gruppenwerte);
    Reset_Calc21_Nachweisergebnisse(r);
    const int code = Antwort ? Antwort(r, static_cast<int>(Aufrufe.size()) - 1) : 0;
    if (r->Berechnungsart == B21_GEBRAUCH) Gesehen = *r;
    return code;
}

std::vector<int> Arten()
{
    std::vector<int> v;
    for (const Aufruf& a : Aufrufe) v.push_back(a.art);
    return v;
}

class Gebrauch21 : public BiaxialFixture {
protected:
    Gebrauch21() : BiaxialFixture(Rechnung) {}
    void SetUp() override
    {
        BiaxialFixture::SetUp();
        Reals[35] = 10;  // C30/37
        Reals[36] = 2;
        Vorgabe(5, 5, 0.5, 0.5);
        Aufrufe.clear();
        Antwort = nullptr;
    }
    void TearDown() override
    {
        Rissnachweis_Kraftfaktor_21 = 0.7;
        Reset_Schnittmaxima();
        BiaxialFixture::TearDown();
    }
    int Run(uint32_t code, Element& e, std::initializer_list<int32_t> o, bool gleich = false)
    {
        Fall(code, o);
        AbschnittsListe* l = e.List();
        // Sections 0 and 2 of one load collective when asked.
        if (gleich && l->anzahl > 2) l->eintraege[2].objekt = l->eintraege[0].objekt;
        return Rechne(l);
    }
    // A fresh detail file and call list for the next run.
    void Neu()
    {
        Aufrufe.clear();
        BiaxialFixture::Neu();
    }
    static size_t Anzahl(const std::string& text, const std::string& teil)
    {
        size_t n = 0;
        for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
        return n;
    }
};

// ---- Crack proof ---------------------------------------------------------------------------------

// Crack proof by the crack width (o0 = 1), restraint and limiting diameters asked for (o2, o3,
// P100 = 2, P117 = 1), no calculation switch: the input areas 5, 5, 0.5, 0.5 cm².
void Riss_Parameter()
{
    Reals[21] = 1;
    Reals[100] = 2, Reals[117] = 1, Reals[59] = 0.3f;
    Reals[62] = 16, Reals[63] = 16, Reals[61] = 12, Reals[60] = 12;
}

// The crack results of 10 cm² at the bottom under M = 80 kNm: σs = 194.51 MN/m², limiting
// diameter 25.96 mm (EC2 table 7.2N, wk = 0.3 mm, between 160 and 200 MN/m²); restraint minimum
// 0.75 cm² per corner (kc k fct,eff Act / σs = 0.4 · 0.86 · 2.9 · 0.075 / 500 = 1.496 cm² per
// edge); the top corners raised from 0.5 to 0.75 cm².
int Riss_Antwort(Calc21Record* r, int)
{
    const Zustand2 s = Rechteck_Zustand_II(10e-4, 80.0);
    for (int j = 0; j < 4; ++j) {
        r->Gruppenwerte[j][GRUPPE21_ZWANG] = 0.75;
        r->Gruppenwerte[j][GRUPPE21_RISS] = j < 2 ? 0.0 : 0.25;
        r->Gruppenergebnisse[j].sigma_s_riss = j < 2 ? 0.001 * s.sigma_s : 0.0;
        r->Gruppenergebnisse[j].lim_d_s = j < 2 ? 25.96 : 0.0;
        r->Gruppenergebnisse[j].massgebend_riss = 0;
    }
    return 0;
}

TEST_F(Gebrauch21, CrackProofOneCalculationPerLoadCollective)
{
    Riss_Parameter();
    Antwort = Riss_Antwort;
    Element e;
    e.Add({-100, 0, 0, 0, 80, 20});
    e.Add({50, 0, 0, 0, -60, 10});  // a load collective of its own
    e.Add({0, 0, 0, 0, 40, 0});     // with section 0
    EXPECT_EQ(0, Run(32, e, {1, 0, 1, 1}, true));
    // Sections 0 and 2 first, then section 1: two proof calculations.
    ASSERT_EQ((std::vector<int>{B21_GEBRAUCH, B21_GEBRAUCH}), Arten());
    ASSERT_EQ(2, Aufrufe[0].anzahl);
    EXPECT_EQ(1, Aufrufe[1].anzahl);
    const std::array<double, 12> k0 = {1, -100, 80, 20, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::array<double, 12> k2 = {1, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(k0, Aufrufe[0].kraefte[0]);
    EXPECT_EQ(k2, Aufrufe[0].kraefte[1]);
    EXPECT_EQ(1.0, Aufrufe[0].kraftfaktor);  // the crack proof takes the forces as loaded
    // Settings: restraint variant 2 - 1 = 1 swapped to 0, the diameter check from P117, the bar
    // diameters of groups 1 .. 4 from P62, P63, P61, P60.
    EXPECT_EQ(1, Gesehen.Rissnachweis);
    EXPECT_EQ(0, Gesehen.Riss_Option);
    EXPECT_EQ(1, Gesehen.Riss_Worte[RISS21_LAST]);
    EXPECT_EQ(12.0, Gesehen.Gruppen[2].Grenzdurchmesser);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0x604u, e.Flags(i)) << i;
    // Governing section 0 (and section 1 of its own group): 5, 5, 0.75, 0.75 = 11.5 cm² on
    // 0.15 m² = 0.7667 %; section 2 governs nothing and keeps the input areas with ratio 0.
    for (int i : {0, 1}) {
        const double soll[22] = {5, 5, 0.75, 0.75, 11.5 * 0.01 / 0.15, 0, 0, 0.25, 0.25, 5, 5, 0.5, 0.5,
                                 0, 0.75, 0.75, 0.75, 0.75, 25.96, 25.96, 12, 12};
        for (int j = 0; j < 22; ++j)
            if (j != 13) {
                EXPECT_NEAR(soll[j], e.R(i, j), 1e-12) << i << " slot " << j;
            }
    }
    const double eingang[5] = {5, 5, 0.5, 0.5, 0};
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(eingang[j], e.R(2, j), 1e-6) << j;
    const std::string t = Detail();
    EXPECT_EQ(2u, Anzahl(t, "  " MK "bZweiachsiger Gebrauchsfähigkeitsnachweis:" MK "r\n"));
    Enthaelt(t, {
        "   Nachweisschnittgrößen:  N" MK "\\Ed" MK "r = -100.00 kN,  M" MK "\\\xC1" "Ed" MK "r = 80.00 kNm,  M" MK
        "\\\xD3" "Ed" MK "r = 20.00 kNm\n",
        "  " MK "bEingangsbewehrung in cm" MK "/2" MK "r" MK "b:" MK "r\n"
        "   A" MK "\\s01" MK "r = 5.00,  A" MK "\\s02" MK "r = 5.00,  A" MK "\\s03" MK "r = 0.50,  A" MK "\\s04" MK
        "r = 0.50\n",
        "  " MK "bMindestbewehrung (Zwang) in cm" MK "/2" MK "r/m:" MK "r\n   min A" MK "\\sr1" MK "r = 0.75,  min A" MK
        "\\sr2" MK "r = 0.75,  min A" MK "\\sr3" MK "r = 0.75,  min A" MK "\\sr4" MK "r = 0.75\n",
        "   infolge A" MK "\\sr" MK "r:  \xCC" MK "\\r1" MK "r = 194.51,  \xCC" MK "\\r2" MK "r = 194.51,  \xCC" MK
        "\\r3" MK "r = 0.00,  \xCC" MK "\\r4" MK "r = 0.00\n",
        // an unstressed group lists its bar diameter
        "   lim d" MK "\\sr1" MK "r = 26.0 > 16,  lim d" MK "\\sr2" MK "r = 26.0 > 16,  lim d" MK "\\sr3" MK
        "r = 12.0 \xF2 12,  lim d" MK "\\sr4" MK "r = 12.0 \xF2 12\n",
        "   \xA3" "A" MK "\\sr1" MK "r = 0.00 cm" MK "/2" MK "r,  \xA3" "A" MK "\\sr2" MK "r = 0.00 cm" MK "/2" MK
        "r,  \xA3" "A" MK "\\sr3" MK "r = 0.25 cm" MK "/2" MK "r,  \xA3" "A" MK "\\sr4" MK "r = 0.25 cm" MK "/2" MK "r\n",
        "  " MK "bBewehrung in cm" MK "/2" MK "r/m:" MK "r\n   A" MK "\\sr1" MK "r = 5.00,  A" MK "\\sr2" MK
        "r = 5.00,  A" MK "\\sr3" MK "r = 0.75,  A" MK "\\sr4" MK "r = 0.75\n",
    });
}

TEST_F(Gebrauch21, CrackSwitchOffLeavesTheElement)
{
    Riss_Parameter();
    Reals[21] = 0;
    Element e;
    e.Add({-100, 0, 0, 0, 80, 20});
    EXPECT_EQ(0, Run(32, e, {1, 1, 1, 1}));
    EXPECT_TRUE(Aufrufe.empty());
    EXPECT_EQ(0u, e.Flags(0));
    EXPECT_EQ(0.0, e.R(0, 0));
}

// Restraint variant and external-restraint flag by o2 and P100 (then 1 and 0 swapped), and the
// crack-proof force factor: 0 without the loads (o3 = 0), as the loaded forces.
TEST_F(Gebrauch21, CrackSettings)
{
    struct Fall {
        int o2, o3;
        float p100;
        int option, aussen;
        double faktor, My;
    } faelle[] = {
        {0, 1, 2, 2, 0, 1.0, 80},  // without o2: variant 2
        {1, 1, 1, 1, 0, 1.0, 80},  // 1 - 1 = 0 becomes 1
        {1, 1, 3, 2, 0, 1.0, 80},
        {1, 0, 12, 0, 1, 0.0, 0},  // 12 - 11 = 1 becomes 0, restraint from outside
    };
    Riss_Parameter();
    for (const Fall& f : faelle) {
        Reals[100] = f.p100;
        Aufrufe.clear();
        Element e;
        e.Add({0, 0, 0, 0, 80, 0});
        Run(32, e, {1, 0, f.o2, f.o3});
        ASSERT_EQ(1u, Aufrufe.size()) << f.p100;
        EXPECT_EQ(f.option, Gesehen.Riss_Option) << f.p100;
        EXPECT_EQ(f.aussen, Gesehen.Riss_Worte[RISS21_ZWANG_AUSSEN]) << f.p100;
        EXPECT_EQ(f.faktor, Aufrufe[0].kraftfaktor) << f.p100;
        EXPECT_EQ(f.My, Aufrufe[0].kraefte[0][2]) << f.p100;
    }
}

// With the calculation switch (o1) the safety proof of the input areas fails (smallest capacity
// factor 0.8), the design runs and the proof starts from the input areas raised to the designed ones: 2.0 under
// 3.0 gives 3.002, 0.001 stays below the step and becomes 0.002, 1.0 under 1.001 stays, 0 under
// 0.0025 gives 0.0045; a failed design result (0x10) does not count.
TEST_F(Gebrauch21, ProofAreasFromTheCheckDesign)
{
    Riss_Parameter();
    Vorgabe(2.0f, 0.001f, 1.0f, 0.0f);
    Antwort = [](Calc21Record* r, int) {
        if (r->Berechnungsart == B21_NACHWEIS) r->Summenwerte[SUMME21_TRAGFAEHIGKEIT] = 0.8;
        if (r->Berechnungsart == B21_BEMESSUNG) {
            const double as[2][4] = {{3.0, 0.0005, 1.001, 0.0025}, {9, 9, 9, 9}};
            for (int k = 0; k < 2; ++k)
                for (int j = 0; j < 4; ++j) r->Ergebnisse[k].As[j] = as[k][j];
            r->Ergebnisse[1].flags = E21_KEINE_LOESUNG;
        }
        for (int j = 0; j < 4; ++j) r->Gruppenergebnisse[j].massgebend_riss = 0;
        return 0;
    };
    Element e;
    e.Add({0, 0, 0, 0, 80, 0});
    e.Add({0, 0, 0, 0, 90, 0});
    e.Add({0, 0, 0, 0, 70, 0});  // with section 0; governs no group
    EXPECT_EQ(0, Run(32, e, {1, 1, 1, 1}, true));
    ASSERT_EQ((std::vector<int>{B21_NACHWEIS, B21_BEMESSUNG, B21_GEBRAUCH, B21_GEBRAUCH}), Arten());
    const double soll[4] = {3.002, 0.002, 1.0, 0.0045};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(soll[j], Aufrufe[2].As_min[j], 1e-9) << j;
        EXPECT_NEAR(soll[j], e.R(0, j), 1e-9) << j;
        EXPECT_NEAR(Reals[j == 0 ? 47 : j == 1 ? 48 : j == 2 ? 46 : 45], e.R(0, 9 + j), 1e-9) << j;
        EXPECT_NEAR(soll[j] - e.R(0, 9 + j), e.R(0, 5 + j), 1e-9) << j;
        // The third section governs no group: it keeps the proof areas the check design asked
        // for, not the smaller input areas.
        EXPECT_NEAR(soll[j], e.R(2, j), 1e-9) << j;
        EXPECT_NEAR(soll[j] - e.R(2, 9 + j), e.R(2, 5 + j), 1e-9) << j;
    }
    EXPECT_EQ(0.0, e.R(2, 4));
    Enthaelt(Detail(), {"   A" MK "\\s01" MK "r = 3.00,  A" MK "\\s02" MK "r = 0.00,  A" MK "\\s03" MK "r = 1.00,  A" MK
                        "\\s04" MK "r = 0.00 (aus Kontrollbemessung !)\n"});
}

// Failures of the crack proof on one section: the calculation's code, a failure marker in the
// first group's extra area, a ratio above 8 % - 0.001 (110 cm² extra: 121.5 cm² on 0.15 m² =
// 8.10 %), and a stopped calculation whose code is the driver's result.
TEST_F(Gebrauch21, CrackFailures)
{
    struct Fall {
        int code;
        double zuwachs;
        int ergebnis;
        uint32_t flags;
        double slot14, slot18;
        const char* zeile;
    } faelle[] = {
        {1, 0.0, 0, 0x1c000684u, -1.0, -1.0, nullptr},
        {0, -1.0, 0, 0x1c000684u, -1.0, -1.0, "  " MK "bFehler !" MK "r\n"},
        {0, 110.0, 0, 0x19000684u, 0.75, 25.96, "r = 0.75,  ã = 8.10% > max ã\n"},
        {-1, 0.0, -1, 0x0u, 0.0, 0.0, nullptr},
    };
    Riss_Parameter();
    for (const Fall& f : faelle) {
        Antwort = [&f](Calc21Record* r, int i) {
            Riss_Antwort(r, i);
            r->Gruppenwerte[0][GRUPPE21_RISS] = f.zuwachs;
            return f.code;
        };
        Neu();
        Element e;
        e.Add({-100, 0, 0, 0, 80, 20});
        EXPECT_EQ(f.ergebnis, Run(32, e, {1, 0, 1, 1})) << f.code << " " << f.zuwachs;
        EXPECT_EQ(f.flags, e.Flags(0)) << std::hex << f.code << " " << f.zuwachs;
        EXPECT_EQ(f.slot14, e.R(0, 14)) << f.code << " " << f.zuwachs;
        EXPECT_EQ(f.slot18, e.R(0, 18)) << f.code << " " << f.zuwachs;
        if (f.zeile) Enthaelt(Detail(), {f.zeile});
    }
}

// ---- Stress proof --------------------------------------------------------------------------------

// 10 cm² at the bottom (input 5, 5, 0, 0), raised by 0.5 cm² per bottom group by the proof: from
// the input σs = 194.51, σc = -11.17 MN/m², from the designed 11 cm² σs = 177.52, σc = -10.76.
TEST_F(Gebrauch21, StressProofLimits)
{
    struct Fall {
        float p57;  // concrete limit (MN/m²), 0: not checked
        uint32_t flags;
        double slot18;
    } faelle[] = {
        {0, 0x220u, 7.0},                  // no 0x400, slot 18 untouched
        {13.5f, 0x620u, -10.7645},         // 0.45 fck
        {10.755f, 0x620u, -10.7645},       // exceeded by 0.0095: within 0.01
        {10.5f, 0x1e0006a0u, 0.0},         // exceeded by 0.26
    };
    Reals[23] = 1, Reals[58] = 400;  // steel limit 0.8 fyk
    Vorgabe(5, 5, 0, 0);
    Antwort = [](Calc21Record* r, int) {
        const Zustand2 ein = Rechteck_Zustand_II(10e-4, 80.0), erf = Rechteck_Zustand_II(11e-4, 80.0);
        for (int j = 0; j < 2; ++j) {
            Calc21Gruppenergebnis& g = r->Gruppenergebnisse[j];
            g.sigma_s_max_eingang = g.sigma_s_min_eingang = ein.sigma_s;
            g.sigma_s_max = g.sigma_s_min = erf.sigma_s;
            r->Gruppenwerte[j][GRUPPE21_SPANNUNG] = 0.5;
        }
        r->sigma_c_min_eingang = ein.sigma_c;
        r->sigma_c_min = erf.sigma_c;
        for (int j = 0; j < 4; ++j) r->Gruppenergebnisse[j].massgebend_spannung = 0;
        return 0;
    };
    for (const Fall& f : faelle) {
        Reals[57] = f.p57;
        Neu();
        Element e;
        e.Add({0, 0, 0, 0, 80, 0});
        e.ergebnisse[0][18] = 7.0;
        EXPECT_EQ(0, Run(34, e, {f.p57 > 0 ? 1 : 0, 1})) << f.p57;
        EXPECT_EQ(f.flags, e.Flags(0)) << std::hex << f.p57;
        EXPECT_NEAR(f.slot18, e.R(0, 18), 1e-4) << f.p57;
        if (f.flags & 0x10000000u) continue;
        // Steel stresses of the designed areas: 177.52 MN/m² at the bottom, none at the top.
        const double stahl[4] = {177.5185, 177.5185, 0, 0};
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(stahl[j], e.R(0, 14 + j), 1e-4) << f.p57;
        EXPECT_NEAR(11.0 * 0.01 / 0.15, e.R(0, 4), 1e-12);
    }
    // The listing of the 0.45 fck case (a group without area stops the input items).
    Reals[57] = 13.5f;
    Neu();
    Element e;
    e.Add({0, 0, 0, 0, 80, 0});
    Run(34, e, {1, 1});
    Enthaelt(Detail(), {
        "   A" MK "\\s01" MK "r = 5.00,  A" MK "\\s02" MK "r = 5.00\n",
        "   aus Eingangsbew.:  \xCC" MK "\\s01" MK "r = 194.51,  \xCC" MK "\\s02" MK "r = 194.51,  \xCC" MK "\\s03" MK
        "r = 0.00,  \xCC" MK "\\s04" MK "r = 0.00,  \xCC" MK "\\c0" MK "r = -11.17\n",
        "   aus erf. Bewehrung:  \xCC" MK "\\s1" MK "r = 177.52 < 400.0,  \xCC" MK "\\s2" MK "r = 177.52 < 400.0,  \xCC" MK
        "\\s3" MK "r = 0.00 < 400.0,  \xCC" MK "\\s4" MK "r = 0.00 < 400.0\n"
        "                        \xCC" MK "\\c" MK "r = -10.76 > -13.5\n",
        "   \xA3" "A" MK "\\s\xCC" "1" MK "r = 0.50,  \xA3" "A" MK "\\s\xCC" "2" MK "r = 0.50,",
        "   A" MK "\\s\xCC" "1" MK "r = 5.50,  A" MK "\\s\xCC" "2" MK "r = 5.50,  A" MK "\\s\xCC" "3" MK "r = 0.00,  A" MK
        "\\s\xCC" "4" MK "r = 0.00\n",
    });
}

// ---- Fatigue proof -------------------------------------------------------------------------------

// Fatigue proof of the longitudinal steel (o1) with the range ΔσRsk = 175 MN/m² (P56) and
// γs,fat = 1.15: limit 152.17 MN/m².
void Ermuedung_Parameter()
{
    Reals[22] = 1, Reals[56] = 175;
}

// Steel stresses of each record of 10 cm² at the bottom: σs at the bottom, σs2 at the top (kN/m²),
// from the moment My of the record; the range factor 1.
void Ermuedung_Spannungen(Calc21Record* r)
{
    const Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
    for (int j = 0; j < 4; ++j) {
        Calc21Gruppenergebnis& g = r->Gruppenergebnisse[j];
        double mx = -1e30, mi = 1e30;
        for (int i = 0; i < r->Schnittgroessen.Anzahl; ++i) {
            const Zustand2 s = Rechteck_Zustand_II(10e-4, k[i].w[2]);
            const double v = j < 2 ? s.sigma_s : s.sigma_s2;
            mx = std::max(mx, v), mi = std::min(mi, v);
        }
        g.sigma_fat_max = g.sigma_fat_max_eingang = mx;
        g.sigma_fat_min = g.sigma_fat_min_eingang = mi;
    }
    r->Schwingbreite_Stahl = r->Schwingbreite_1;  // the entry's choice
}

TEST_F(Gebrauch21, FatigueOfEqualRecordsPasses)
{
    Ermuedung_Parameter();
    Antwort = [](Calc21Record* r, int) {
        Ermuedung_Spannungen(r);
        return 0;
    };
    Element e;
    e.Add({0, 0, 0, 0, 80, 20});
    e.Add({0, 0, 0, 0, 80, 20});
    EXPECT_EQ(0, Run(33, e, {0, 1}));
    ASSERT_EQ(1u, Aufrufe.size());
    ASSERT_EQ(2, Aufrufe[0].anzahl);
    EXPECT_EQ(Aufrufe[0].kraefte[0], Aufrufe[0].kraefte[1]);
    EXPECT_EQ(1.15, Gesehen.Ermuedung_Gamma_S);  // Faktoren [7]
    EXPECT_EQ(1.5, Gesehen.Ermuedung_Gamma_C);   // Faktoren [6]
    const Zustand2 s = Rechteck_Zustand_II(10e-4, 80.0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(0x208u, e.Flags(i)) << i;
        for (int j = 0; j < 4; ++j) {
            const double sigma = 0.001 * (j < 2 ? s.sigma_s : s.sigma_s2);
            EXPECT_EQ(0.0, e.R(i, 5 + j)) << j;
            EXPECT_EQ(0.0, e.R(i, 14 + j)) << j;  // no stress range
            EXPECT_NEAR(sigma, e.R(i, 24 + j), 1e-9) << j;
            EXPECT_NEAR(sigma, e.R(i, 19 + j), 1e-9) << j;
        }
    }
    const std::string t = Detail();
    Enthaelt(t, {
        "  " MK "bZweiachsiger Tragfähigkeitsnachweis:" MK "r\n   Materialsicherheitsbeiwerte:  \xC0" MK "\\c,fat" MK
        "r = 1.50,  \xC0" MK "\\s,fat" MK "r = 1.15\n",
        "   Materialgrenzwert:  \xA3\xCC" MK "\\s,fat" MK "r = 152.17 MN/m" MK "/2" MK "r\n",
        // a negative stress in parentheses
        "   aus Eingangsbew.:  \xA3\xCC" MK "\\01" MK "r = 194.51 - 194.51 = 0.00,  \xA3\xCC" MK "\\02" MK
        "r = 194.51 - 194.51 = 0.00\n"
        "                      \xA3\xCC" MK "\\03" MK "r = (-38.54) - (-38.54) = 0.00,  \xA3\xCC" MK "\\04" MK
        "r = (-38.54) - (-38.54) = 0.00\n",
    });
    EXPECT_EQ(std::string::npos, t.find("aus erf. Bewehrung")) << t;
    EXPECT_EQ(std::string::npos, t.find("Querkraftbewehrung")) << t;
}

// A section without forces gives no record: one record is no stress cycle, so no proof runs and
// both sections only get their fatigue bit.
TEST_F(Gebrauch21, FatigueWithOneRecordDoesNotRun)
{
    Ermuedung_Parameter();
    Element e;
    e.Add({0, 0, 0, 0, 80, 20});
    e.Add({0, 0, 0, 0, 0.001, 0});
    EXPECT_EQ(0, Run(33, e, {0, 1}));
    EXPECT_TRUE(Aufrufe.empty());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(AB_ERMUEDUNG, e.Flags(i)) << i;
        EXPECT_EQ(0.0, e.R(i, 14)) << i;
    }
    EXPECT_EQ(std::string::npos, Detail().find("Nachweis")) << Detail();
}

// Concrete fatigue (o2) of the records My = 80 and 40 kNm: σc = 11.17 and 5.58 MN/m²; the
// utilisation 1.0005 passes and is listed as its limit; 1.002 fails the element (both sections)
// and is listed as exceeded, never as met.
TEST_F(Gebrauch21, FatigueOfTheConcrete)
{
    Ermuedung_Parameter();
    for (double U : {1.0005, 1.002}) {
        Antwort = [U](Calc21Record* r, int) {
            Ermuedung_Spannungen(r);
            r->f_cd_fat_21 = 12.716;  // 0.85 · 0.85 · 30 / 1.5 · (1 - 30 / 250)
            r->sigma_cd_max_21 = -Rechteck_Zustand_II(10e-4, 80.0).sigma_c;
            r->sigma_cd_min_21 = -Rechteck_Zustand_II(10e-4, 40.0).sigma_c;
            r->U_c_21 = U, r->grenze_c_21 = 1.0;
            return 0;
        };
        Neu();
        Element e;
        e.Add({0, 0, 0, 0, 80, 0});
        e.Add({0, 0, 0, 0, 40, 0});
        EXPECT_EQ(0, Run(33, e, {0, 1, 1}));
        ASSERT_EQ(1u, Aufrufe.size());
        EXPECT_EQ(1, Gesehen.Ermuedung_Reserve[ERMUEDUNG21_BETON]);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(U > 1.001 ? 0x1a000688u : 0x608u, e.Flags(i)) << U << " " << i;
            EXPECT_EQ(U, e.R(i, 18));
            EXPECT_NEAR(-11.165, e.R(i, 23), 1e-3);
            EXPECT_NEAR(-5.583, e.R(i, 28), 1e-3);
        }
        const std::string zeilen = std::string("   Materialgrenzwert: f" MK "\\cd,fat" MK "r = 12.72 MN/m" MK "/2" MK "r\n"
                            "  " MK "bObere bzw. untere Betonspannung:" MK "r\n"
                            "   \xCC" MK "\\cd,min,equ" MK "r = 5.58 N/mm" MK "/2" MK "r,  \xCC" MK "\\cd,max,equ" MK
                            "r = 11.17 N/mm" MK "/2" MK "r  \x88  U" MK "\\c" MK "r = 1.00 ") +
                                (U > 1.001 ? "> 1.00 " MK "b!!" MK "r\n" : "\xF3 1.00\n");
        Enthaelt(Detail(), {zeilen.c_str()});
    }
}

// Stirrup fatigue (o1 and o4) under Vz = 80 and 20 kN, truss with θ = 45° and z = 0.9 d = 40.5 cm:
// with a_sb0 = 5 cm²/m σsw = V / (a_sw z) = 395.06 and 98.77 MN/m², range 296.30 against
// ΔσRsk / γs,fat = 70 / 1.15 = 60.87 MN/m², so a_sw,fat = 5 · 296.30 / 60.87 = 24.34 cm²/m.
TEST_F(Gebrauch21, FatigueOfTheStirrups)
{
    Ermuedung_Parameter();
    Reals[210] = 70;
    Reset_Schnittmaxima();
    Init_Schnittmaxima(1, 12);
    for (double a_sb0 : {0.0, 5.0}) {
        double maxima[12] = {};
        maxima[10] = a_sb0;
        Update_Schnittmaxima(0, maxima, 12);
        Antwort = [](Calc21Record* r, int) {
            Ermuedung_Spannungen(r);
            r->Schwingbreite_Querkraft = r->Schwingbreite_Q1;
            const double asw = r->Buegel_Bestand;
            const double mx = asw > 0.0 ? 0.001 * 80.0 / (asw * 1e-4 * 0.405) : 0.0;
            const double mi = asw > 0.0 ? 0.001 * 20.0 / (asw * 1e-4 * 0.405) : 0.0;
            r->sigma_sw_z_max_21 = mx, r->sigma_sw_z_min_21 = mi;
            r->a_sw_fat_21 = asw > 0.0 ? asw * (mx - mi) / (70.0 / 1.15) : 0.0;
            return 0;
        };
        Neu();
        Element e;
        e.Add({0, 0, 80, 0, 80, 0});
        e.Add({0, 0, 20, 0, 40, 0});
        EXPECT_EQ(0, Run(33, e, {0, 1, 0, 0, 1}));
        ASSERT_EQ(1u, Aufrufe.size());
        EXPECT_EQ(80.0, Aufrufe[0].kraefte[0][10]);  // Vz of the record
        EXPECT_EQ(0x20au, e.Flags(0));
        const std::string t = Detail();
        Enthaelt(t, {"   Nachweisschnittgrößen:  N" MK "\\Ed" MK "r = 0.00 kN,  M" MK "\\\xC1" "Ed" MK "r = 80.00 kNm,  M" MK
                     "\\\xD3" "Ed" MK "r = 0.00 kNm\n                           (V" MK "\\\xC1" "Ed" MK "r = 0.00 kN,  V" MK
                     "\\\xD3" "Ed" MK "r = 80.00 kN)\n",
                     "   Materialgrenzwert:  \xA3\xCC" MK "\\sv,fat" MK "r = 60.87 MN/m" MK "/2" MK "r\n"});
        if (a_sb0 == 0.0) {
            Enthaelt(t, {"   keine Bügelbewehrung vorhanden !\n"});
            EXPECT_EQ(std::string::npos, t.find(MK "\\v" MK "r")) << t;
            continue;
        }
        EXPECT_NEAR(296.296, e.R(0, 29), 1e-3);
        EXPECT_NEAR(24.3386, e.R(0, 30), 1e-4);
        EXPECT_NEAR(19.3386, e.R(0, 31), 1e-4);
        EXPECT_EQ(5.0, e.R(0, 32));
        Enthaelt(t, {"   aus erf. Bewehrung:  \xA3\xCC" MK "\\v" MK "r = 395.06 - 98.77 = 296.30 > 60.87\n",
                     "   \xA3" "a" MK "\\sQ" MK "r = 19.34\n", "   a" MK "\\sQ" MK "r = 24.34\n",
                     ",  a" MK "\\sb0" MK "r = 5.00 cm" MK "/2" MK "r/m\n"});
    }
}

}  // namespace
