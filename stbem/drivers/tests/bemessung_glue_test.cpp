// Engine glue: the output options of a point, the parametric section of an element's
// proof-parameter record, the basic reinforcement, and the merge of design results into the
// element's extreme values and the section maxima store.
#include <gtest/gtest.h>

#include <cstring>

#include "dozuriro/extraction/appdump.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_results.h"
#include "material/bemessung.h"
#include "stbem/drivers/bemessung_objekt.h"
#include "juvlib/juv_notbuilt.h"

namespace {

// The record before any question (read before the tests run).
const int32_t kPunktAmStart = BemessungObjektFlags.punkt;

// Proof-parameter records of elements 0 and 1, handed out through the result engine's hook.
int32_t Ints[2][NW_PARAMETER_INTS];
float Reals[2][NW_PARAMETER_FLOATS];
NachweisParameterAnhang Anhang[2];

int Parameter_Hook(int section, int32_t** ints, float** reals, NachweisParameterAnhang** tail)
{
    const int i = section == 1 ? 1 : 0;
    *ints = Ints[i];
    *reals = Reals[i];
    *tail = &Anhang[i];
    return 1;
}

class Glue : public testing::Test {
protected:
    void SetUp() override
    {
        gesichert_ = XtrHooks;
        XtrHooks.nachweisParameter = Parameter_Hook;
        std::memset(Ints, 0, sizeof Ints);
        std::memset(Reals, 0, sizeof Reals);
        XtrPunkte = {};
        Reset_Schnittmaxima();
        Init_Schnittmaxima(2, 12);
    }
    void TearDown() override
    {
        XtrHooks = gesichert_;
        Reset_Schnittmaxima();
    }
    // A reinforced-concrete element with a parametric section: shape, arrangement, dimensions.
    static void Element(int e, int form, int anordnung, std::initializer_list<float> masse)
    {
        Ints[e][0] = 3;
        Ints[e][5] = form;
        Ints[e][7] = anordnung;
        int k = 0;
        for (float m : masse) Reals[e][k++] = m;
    }
    static void Grundbewehrung(int e, float b45, float b46, float b47, float b48)
    {
        Reals[e][45] = b45, Reals[e][46] = b46, Reals[e][47] = b47, Reals[e][48] = b48;
    }
    ExtraktionsHooks gesichert_;
};

TEST(BemessungFlags, OptionsFromTheDetailWords)
{
    EXPECT_EQ(-1, kPunktAmStart);
    const Detailpunkt gesichert = SchnittDetailVorgabe;
    struct Fall {
        int w11, w12, w13, w14, w18;
        int tabellen, flags, modus;
    } faelle[] = {
        {0, 1, 1, 3, 1, 0, 0, 3},  // word 11 off: no mode and no flag word, the value stays
        {1, 0, 0, 0, 0, 1, 0, 0},
        {1, 1, 0, 2, 0, 3, 0, 2},
        {1, 0, 1, 0, 0, 5, 0, 0},
        {1, 1, 1, 9, 1, 7, 0x10000, 9},
        {5, 7, 9, 1, 2, 7, 0x10000, 1},  // any nonzero word switches
    };
    for (const Fall& f : faelle) {
        SchnittDetailVorgabe.worte[11] = f.w11;
        SchnittDetailVorgabe.worte[12] = f.w12;
        SchnittDetailVorgabe.worte[13] = f.w13;
        SchnittDetailVorgabe.worte[14] = f.w14;
        SchnittDetailVorgabe.worte[18] = f.w18;
        Reset_Bemessung_Object_Flags();  // the options are kept per point
        const BemessungsFlags* b = Get_Bemessung_Flags(0);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(&BemessungObjektFlags, b);
        EXPECT_EQ(0, b->punkt);
        EXPECT_EQ(f.tabellen, b->tabellen) << f.w11 << f.w12 << f.w13;
        EXPECT_EQ(f.flags, b->flags);
        EXPECT_EQ(f.modus, b->modus);
    }
    EXPECT_NE(nullptr, Get_Bemessung_Flags(-1));  // never null
    SchnittDetailVorgabe = gesichert;
}

TEST_F(Glue, AreaOfTheParametricShapes)
{
    struct Fall {
        int form;
        std::initializer_list<float> masse;
        double flaeche;  // m²
    } faelle[] = {
        {1, {30, 60}, 0.18},
        {2, {100, 60, 30, 15}, (45 * 30 + 100 * 15) * 1e-4},  // flange 100 × 15 on a web 30
        {3, {80, 15, 25, 50, 60, 20}, (1200 + 1250 + 1200) * 1e-4},
        {4, {50, 0}, 0.19634954},  // a 50 cm circle: π/4 · 0.5²
        {4, {50, 30}, 3.141592653589793 / 4 * (0.25 - 0.09)},
    };
    for (const Fall& f : faelle) {
        Element(0, f.form, 0, f.masse);
        double out[5] = {-9, -9, -9, -9, -9};
        ASSERT_EQ(1, Get_Querschnitt_Flaeche(0, out, 1)) << f.form;
        EXPECT_NEAR(f.flaeche, out[0], 1e-7) << f.form;
        EXPECT_EQ(-9, out[1]);
    }
    // Request 6 writes nothing and still reports the parametric section.
    double out[5] = {-9, -9, -9, -9, -9};
    EXPECT_EQ(1, Get_Querschnitt_Flaeche(0, out, 6));
    EXPECT_EQ(-9, out[0]);
    EXPECT_EQ(1, Get_Querschnitt_Flaeche(0, out, 0));
    // The bridge element kind 7: no parametric section, zeros for the request.
    Ints[0][0] = 7;
    EXPECT_EQ(0, Get_Querschnitt_Flaeche(0, out, 5));
    for (double v : out) EXPECT_EQ(0.0, v);
    // Shape or arrangement outside their ranges, or no record.
    Element(0, 5, 0, {30, 60});
    EXPECT_EQ(0, Get_Querschnitt_Flaeche(0, out, 1));
    Element(0, 1, 5, {30, 60});
    EXPECT_EQ(0, Get_Querschnitt_Flaeche(0, out, 1));
    XtrHooks.nachweisParameter = nullptr;  // no record reader outside a run
    EXPECT_EQ(0, Get_Querschnitt_Flaeche(0, out, 1));
}

TEST_F(Glue, SideValuesOfTheBasicReinforcement)
{
    struct Fall {
        int form, anordnung;
        float innen;
        double s[4];
    } faelle[] = {
        {1, 0, 0, {4, 4, 3, 3}},  // the totals b48 and b46 halved
        {2, 3, 0, {4, 4, 3, 3}},
        {3, 2, 0, {7, 8, 6, 5}},  // the four values as they are
        {1, 4, 0, {7, 8, 6, 5}},
        {4, 0, 30, {6, 8, 0, 0}},  // ring: b46 outside, b48 inside
        {4, 2, 0, {6, 0, 0, 0}},   // solid circle: no inner ring even with b48 set
    };
    for (const Fall& f : faelle) {
        Element(0, f.form, f.anordnung, {50, f.innen, 30, 15, 40, 10});
        Grundbewehrung(0, 5, 6, 7, 8);
        double out[5];
        ASSERT_EQ(1, Get_Querschnitt_Flaeche(0, out, 5));
        for (int k = 0; k < 4; ++k) EXPECT_EQ(f.s[k], out[k + 1]) << f.form << "/" << f.anordnung << " S" << k + 1;
    }
}

TEST_F(Glue, BasicReinforcementRaisedToTheStoredMaxima)
{
    Element(0, 1, 2, {30, 60});
    Grundbewehrung(0, 5, 6, 7, 8);
    double maxima[12] = {0, 0, 0, 0, 9, 1, 7.5, 0, 0, 2.5, 3.5, 0};
    ASSERT_EQ(1, Update_Schnittmaxima(0, maxima, 12));
    double out[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(1, Get_Querschnitt_Grundbewehrung(0, out, 5));
    EXPECT_EQ(9.0, out[0]);   // max(S1 7, 9)
    EXPECT_EQ(8.0, out[1]);   // max(S2 8, 1)
    EXPECT_EQ(7.5, out[2]);   // max(S3 6, 7.5)
    EXPECT_EQ(5.0, out[3]);
    EXPECT_EQ(2.5, out[4]);
    EXPECT_EQ(-1.0, out[5]);  // only with a count above 5
    EXPECT_EQ(1, Get_Querschnitt_Grundbewehrung(0, out, 6));
    EXPECT_EQ(3.5, out[5]);
    // Without a parametric section the stored values alone.
    Ints[0][0] = 7;
    Get_Querschnitt_Grundbewehrung(0, out, 6);
    EXPECT_EQ(1.0, out[1]);
    EXPECT_EQ(0, Get_Querschnitt_Grundbewehrung(0, nullptr, 6));
}

TEST_F(Glue, MergeOfOneLoadCombination)
{
    struct Fall {
        double alt, neu, ergebnis;
    } regel[] = {{2, 3, 3}, {3, 2, 3}, {2, -1, -1}, {-1, 5, -1}, {-1, -2, -2}, {0, 0, 0}};
    Element(1, 4, 0, {0, 0});  // parametric, but of no area: the ratio is left alone
    for (const Fall& f : regel) {
        double r[31] = {};
        double e[8] = {f.alt, 0, 0, 0, 0, 0, 0, 0};
        r[0] = f.neu;
        EXPECT_EQ(1, Update_Bemessung_Extremwerte(1, 2, 1, r, e, nullptr, nullptr));
        EXPECT_EQ(f.ergebnis, e[0]) << f.alt << " with " << f.neu;
    }
}

TEST_F(Glue, RatioOfTheExtremeValues)
{
    Element(0, 1, 0, {30, 60});  // 0.18 m²
    double r[31] = {};
    r[0] = 10, r[1] = 12, r[15] = 3, r[16] = 4, r[17] = 5;
    double e[8];
    // First result of a bending design: places 5 to 7 from 15 to 17; ratio (10 + 12 + 3) · 0.01 /
    // 0.18 = 1.3889 %.
    EXPECT_EQ(1, Update_Bemessung_Extremwerte(0, 1, 0, r, e, nullptr, nullptr));
    EXPECT_EQ(3.0, e[5]);
    EXPECT_EQ(4.0, e[6]);
    EXPECT_EQ(5.0, e[7]);
    EXPECT_NEAR(25.0 * 0.01 / 0.18, e[4], 1e-12);
    // A failed layer forces the ratio to -1 and stays through the later combinations.
    r[2] = -1;
    EXPECT_EQ(BEMESSUNG_GRAD_FEHLER, Update_Bemessung_Extremwerte(1, 1, 0, r, e, nullptr, nullptr));
    EXPECT_EQ(-1.0, e[2]);
    EXPECT_EQ(-1.0, e[4]);
    EXPECT_EQ(0x11000081, BEMESSUNG_GRAD_FEHLER);
    r[2] = 20;
    EXPECT_EQ(BEMESSUNG_GRAD_FEHLER, Update_Bemessung_Extremwerte(1, 1, 0, r, e, nullptr, nullptr));
    EXPECT_EQ(-1.0, e[2]);
    // Code 33 keeps its extreme in place 6 from result 30; its first result has places 5 to 7 at 0.
    double f[8];
    r[2] = 0;
    r[30] = 35;
    Update_Bemessung_Extremwerte(0, 33, 0, r, f, nullptr, nullptr);
    EXPECT_EQ(0.0, f[5]);
    EXPECT_EQ(0.0, f[6]);
    EXPECT_EQ(0.0, f[7]);
    Update_Bemessung_Extremwerte(1, 33, 0, r, f, nullptr, nullptr);
    EXPECT_EQ(35.0, f[6]);
    EXPECT_EQ(0.0, f[5]);
    // The bridge element: no ratio is formed.
    Ints[0][0] = 7;
    double g[8] = {};
    Update_Bemessung_Extremwerte(0, 33, 0, r, g, nullptr, nullptr);
    EXPECT_EQ(0.0, g[4]);
}

TEST_F(Glue, SectionMaximaOfABendingDesign)
{
    Element(0, 1, 2, {30, 60});
    Grundbewehrung(0, 5, 6, 7, 8);  // S1..S4 = 7, 8, 6, 5
    double r[31] = {};
    r[0] = 2, r[1] = -1, r[2] = 4, r[3] = 1, r[4] = 0.8;
    r[15] = 1.5, r[16] = 2.5, r[17] = -3;
    r[21] = 9, r[22] = 1, r[23] = 6.5, r[24] = 2;
    double e[8];
    Update_Bemessung_Extremwerte(0, 31, 0, r, e, nullptr, nullptr);
    double m[12];
    ASSERT_EQ(1, Get_Schnittmaxima(0, m, 12));
    const double erwartet[12] = {2, 0, 4, 1, 9, 8, 6.5, 5, 0.8, 1.5, 2.5, 0};  // negatives as 0
    for (int k = 0; k < 12; ++k) EXPECT_EQ(erwartet[k], m[k]) << k;
    // A code of the set without layer values: places 4 to 7 and 9 to 11 stay as they were.
    r[21] = 20;
    r[0] = 3;
    Update_Bemessung_Extremwerte(0, 2, 0, r, e, nullptr, nullptr);
    Get_Schnittmaxima(0, m, 12);
    EXPECT_EQ(3.0, m[0]);
    EXPECT_EQ(9.0, m[4]);
    // Codes outside the set leave the store alone.
    r[0] = 30;
    Update_Bemessung_Extremwerte(0, 36, 0, r, e, nullptr, nullptr);
    Get_Schnittmaxima(0, m, 12);
    EXPECT_EQ(3.0, m[0]);
}

TEST_F(Glue, RunCallbackAndForwarders)
{
    Reset_Not_Yet_Built_Reports();
    testing::internal::CaptureStderr();
    EXPECT_EQ(1, Run_Bemessung_Element(nullptr, 0, nullptr));
    EXPECT_EQ(0, Count_Not_Yet_Built("Calc_Bemessung_21"));  // the biaxial driver is built
    const int32_t code = 1;
    int32_t flags = 0x80;
    double werte[36] = {};
    EXPECT_EQ(0, Bemessung_Clear_Failed_Results(&code, 0, &flags, werte));
    EXPECT_EQ(-1.0, werte[8]);  // a failed design: the main slots are not determinable
    EXPECT_EQ(1, Bemessung_Clear_Failed_Results(&code, 0, &flags, nullptr));
    EXPECT_EQ(0, Bemessung_Calc_Bewehrungsgrad(&code, 0, &flags, 36, werte, werte));
    EXPECT_EQ(0, Bemessung_Print_Bewehrung_Section(0, nullptr, nullptr, nullptr, 0, 0, 36, werte,
                                                   werte, 36, werte, werte, nullptr));
    EXPECT_EQ(0, Bemessung_Print_Gesamtbewehrung(0, 0, werte, nullptr));
    double v[16];
    for (double& x : v) x = 7;
    EXPECT_EQ(1, Bemessung_Calc_Eckspannungen(nullptr, 0, v));
    for (int k = 12; k < 16; ++k) EXPECT_EQ(0.0, v[k]);
    EXPECT_EQ(7.0, v[6]);
    EXPECT_EQ(1, Bemessung_Noop());
    const std::string meldungen = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string::npos, meldungen.find("Calc_Bemessung_21"));
    Reset_Not_Yet_Built_Reports();
}

}  // namespace
