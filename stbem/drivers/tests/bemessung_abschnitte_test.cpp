// The run callback over its drivers, the post-processing of an element's sections, the failure
// masks and the two result hooks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_objekt.h"
#include "stbnch/proofs/brand.h"
#include "record/detailtabellen.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/nchwdata.h"
#include "stbem/fire/temperaturprofile.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// The proof-parameter record of the element: a rectangle b × h (cm), element kind 0.
int32_t Ints[NW_PARAMETER_INTS];
// Widths and heights stand here in cm. Reals[0] and Reals[1] span the section and Reals[105] holds
// the maximum ratio in percent; Ints[5] picks the section form.
float Reals[240];
NachweisParameterAnhang Anhang;

// Answers for every point with the same three statics, so a test changes the section simply by
// writing into Ints and Reals before the next call.
int Parameter_Hook(int, int32_t** ints, float** reals, NachweisParameterAnhang** tail)
{
    *ints = Ints;
    *reals = Reals;
    *tail = &Anhang;
    return 1;
}

// The sections of one element: each with its state, forces, results and collective.
struct Element {
    // The three vectors run in parallel, one entry per section, and own the memory that the
    // entries of eintraege point to.
    std::vector<AbschnittZustand> zustand;
    std::vector<std::vector<double>> werte, ergebnisse;
    std::vector<Abschnitt> eintraege;
    AbschnittsListe liste = {0, 0, nullptr};
    // Only the addresses count: sections that share a pointer into this array belong to one
    // collective. There are four, so k must stay within 0 to 3.
    int kollektive[4] = {};

    // One section of collective k with leading component t and flags.
    void Add(int k, int t, uint32_t flags, std::initializer_list<std::pair<int, double>> r = {})
    {
        // The section starts active; a test that wants it skipped sets aktiv to 0 afterwards.
        zustand.push_back({1, static_cast<int32_t>(flags)});
        werte.emplace_back(16, 0.0);
        // 36 result slots, zero except for the pairs handed in, so r may only name slots 0 to 35.
        ergebnisse.emplace_back(36, 0.0);
        for (const auto& p : r) ergebnisse.back()[p.first] = p.second;
        eintraege.push_back({t, 1, 0.0, nullptr, nullptr, nullptr, &kollektive[k], nullptr});
    }
    // Links the entries to their state, forces and results. This waits until the sections are
    // complete because a further Add may move the vectors' storage; after another Add the list has
    // to be fetched again.
    AbschnittsListe* List()
    {
        for (size_t i = 0; i < eintraege.size(); ++i) {
            eintraege[i].zustand = &zustand[i];
            eintraege[i].werte = werte[i].data();
            eintraege[i].nachweisWerte = ergebnisse[i].data();
        }
        liste.anzahl = static_cast<int32_t>(eintraege.size());
        liste.eintraege = eintraege.data();
        return &liste;
    }
    uint32_t Flags(int i) const { return static_cast<uint32_t>(zustand[i].bits); }
    double R(int i, int slot) const { return ergebnisse[i][slot]; }
};

// Saves the global hooks and gives each test a cleared parameter record with a 10 x 10 cm
// rectangle. With 0.01 m² of concrete, 1 cm² of steel is exactly 1 %, which keeps the expected
// ratios easy to read.
class Sections : public testing::Test {
protected:
    void SetUp() override
    {
        gesichert_ = XtrHooks;
        XtrHooks.nachweisParameter = Parameter_Hook;
        std::memset(Ints, 0, sizeof Ints);
        std::memset(Reals, 0, sizeof Reals);
        Ints[0] = 3;
        Ints[5] = 1;
        Rechteck(10.0f, 10.0f);  // 0.01 m²
        Ergebnis_Layout_Version = 1;
    }
    void TearDown() override
    {
        XtrHooks = gesichert_;
        Ergebnis_Layout_Version = 0;
        // The run callback test swaps in scripted drivers; the table is global, so the real ones
        // go back in after each test.
        BemessungTreiber = {Calc_Bemessung_15, Calc_Bemessung_21};
    }
    static void Rechteck(float b, float h) { Reals[0] = b, Reals[1] = h; }
    ExtraktionsHooks gesichert_;
};

// Drivers with scripted codes; the calls are counted.
int Codes[3];
int Aufrufe;
// The mode is the index into Codes, so the uniaxial driver serves entries 0 and 1 and the biaxial
// one entry 2.
int Uniaxial(Bemessungsfall*, int, AbschnittsListe*, int mode, FILE*)
{
    ++Aufrufe;
    return Codes[mode];
}
int Biaxial(Bemessungsfall*, int, AbschnittsListe*, FILE*)
{
    ++Aufrufe;
    return Codes[2];
}

// The table expects the smallest nonzero code as result: 2, 0, 4 gives 2 and 0, 5, 3 gives 3. A
// negative code wins and ends the run at once, so -3 in first place leaves one call and -1 in
// second place two.
TEST_F(Sections, RunCallbackCombinesTheDriverCodes)
{
    BemessungTreiber = {Uniaxial, Biaxial};
    const uint32_t code = 31;
    Bemessungsfall fall = {code, nullptr, nullptr};
    struct Fall {
        int c[3];
        int result, calls;
        bool rounded;
    } faelle[] = {
        {{0, 0, 0}, 0, 3, true},   {{2, 0, 4}, 2, 3, true},   {{0, 5, 3}, 3, 3, true},
        {{-3, 2, 2}, -3, 1, false}, {{0, -1, 2}, -1, 2, false}, {{4, 0, -2}, -2, 3, false},
    };
    for (const Fall& f : faelle) {
        Element e;
        // 0.0004 is a marker: the rounding turns it into 0, so its survival shows that the
        // post-processing did not run.
        e.Add(0, -1, AB_BIEGUNG, {{0, 0.0004}});
        std::memcpy(Codes, f.c, sizeof Codes);
        Aufrufe = 0;
        EXPECT_EQ(f.result, Calc_Stahlbeton_Bemessung(&fall, 0, e.List())) << f.c[0] << f.c[1];
        EXPECT_EQ(f.calls, Aufrufe);
        // The post-processing runs only when no driver stopped the run.
        EXPECT_EQ(f.rounded ? 0.0 : 0.0004, e.R(0, 0)) << f.c[0] << f.c[1] << f.c[2];
    }
}

TEST_F(Sections, NoCaseNoDesign)
{
    Element e;
    EXPECT_EQ(0, Calc_Stahlbeton_Bemessung(nullptr, 0, e.List()));
}

TEST_F(Sections, RegistrationHandsOverTheStoreOfTemperatureFields)
{
    // Cleared first, so that the pointers checked below can only come from the registration.
    BrandProfilspeicher = {nullptr, nullptr};
    Register_Bemessung_Objekt();
    EXPECT_EQ(&Find_Temperaturprofil, BrandProfilspeicher.finden);
    EXPECT_EQ(&Store_Temperaturprofil, BrandProfilspeicher.speichern);
}

// Areas lose what lies below a thousandth: 3.1234 becomes 3.123, and 0.0009 becomes 0 rather than
// 0.001. Of the negative values, -0.05 in slot 1 goes to 0, while -1 in slot 2 and -0.5 in slot 17
// stay. In slot 32, 1.0005 drops to 1 but 1.001 is kept, so a slight excess does not count as
// exceeding 1.
TEST_F(Sections, RoundingOfTheLayerAndShearSlots)
{
    Bemessungsfall fall = {31, nullptr, nullptr};
    Element e;
    e.Add(0, -1, AB_BIEGUNG | AB_SCHUB,
          {{0, 0.0004}, {1, -0.05}, {2, -1.0}, {3, 2.0004}, {15, 0.0009}, {16, 3.1234},
           {17, -0.5}, {32, 1.0005}});
    // Each further case sits in a collective of its own, so that no section influences another
    // through the steps that work per collective.
    e.Add(1, -1, AB_BIEGUNG | AB_SCHUB, {{32, 1.001}});
    e.Add(2, -1, AB_BIEGUNG | AB_SCHUB, {{32, 0.0005}});
    e.Add(3, 7, AB_BIEGUNG, {{0, 0.0004}});   // Vy takes part in a bending design
    ASSERT_EQ(1, Round_Bemessung_Results(&fall, 0, e.List()));
    EXPECT_EQ(0.0, e.R(0, 0));
    EXPECT_EQ(0.0, e.R(0, 1));
    EXPECT_EQ(-1.0, e.R(0, 2));
    EXPECT_DOUBLE_EQ(2.0, e.R(0, 3));
    EXPECT_EQ(0.0, e.R(0, 15));
    EXPECT_DOUBLE_EQ(3.123, e.R(0, 16));
    EXPECT_EQ(-0.5, e.R(0, 17));
    EXPECT_EQ(1.0, e.R(0, 32));
    EXPECT_EQ(1.001, e.R(1, 32));
    EXPECT_EQ(0.0, e.R(2, 32));
    EXPECT_EQ(0.0, e.R(3, 0));
}

// The same marker value tells which components take part. With Ints[7] at 0 both 7 and 14 are
// passed over; with 3, component 14 is rounded to 0 and 7 is still left alone.
TEST_F(Sections, CrackProofSkipsTheShearComponents)
{
    Bemessungsfall fall = {32, nullptr, nullptr};  // crack proof
    Element e;
    e.Add(0, 7, AB_RISS, {{0, 0.0004}});
    e.Add(0, 14, AB_RISS, {{0, 0.0004}});
    Round_Bemessung_Results(&fall, 0, e.List());
    EXPECT_EQ(0.0004, e.R(0, 0));
    EXPECT_EQ(0.0004, e.R(1, 0));
    Ints[7] = 3;  // a plate: components 12 to 19 take part
    Round_Bemessung_Results(&fall, 0, e.List());
    EXPECT_EQ(0.0004, e.R(0, 0));
    EXPECT_EQ(0.0, e.R(1, 0));
}

TEST_F(Sections, EnvelopeOfTheRatioPerCollective)
{
    // The limit is compared with a small margin, as 8.999 %. Both blocks below stay clear of that
    // edge.
    Reals[105] = 9.0f;  // maximum ratio 9 %, area 0.01 m²: 9 cm²
    Bemessungsfall fall = {31, nullptr, nullptr};
    {
        // 10 and 12 cm² in one collective: 12 % > 8.999 %.
        Element e;
        e.Add(0, 10, AB_BIEGUNG, {{0, 10.0}, {4, 0.0}});
        e.Add(0, 11, AB_BIEGUNG, {{0, 12.0}, {4, 0.0}});
        Round_Bemessung_Results(&fall, 0, e.List());
        EXPECT_EQ(AB_GRAD_GRENZE | AB_BIEGUNG, e.Flags(0));
        EXPECT_EQ(AB_GRAD_GRENZE | AB_BIEGUNG, e.Flags(1));
        EXPECT_DOUBLE_EQ(10.0, e.R(0, 4));  // 10 cm² · 0.01 / 0.01 m² = 10 %
        EXPECT_DOUBLE_EQ(12.0, e.R(1, 4));
    }
    {
        // 5 cm² bottom in one extremization, 5 cm² top in the other: each 5 %, together 10 %;
        // the next collective and the torsion bars of a third stay apart.
        Element e;
        // The envelope takes the largest value of each slot over the collective: 5 from the first
        // section and 5 from the second make 10 %, so both sections are marked although neither
        // exceeds 9 % alone.
        e.Add(0, 10, AB_BIEGUNG, {{0, 5.0}});
        e.Add(0, 11, AB_BIEGUNG, {{1, 5.0}});
        e.Add(1, 10, AB_BIEGUNG, {{0, 5.0}});
        e.Add(1, 11, AB_BIEGUNG | AB_SCHUB, {{15, 3.0}});
        e.Add(2, 10, AB_BIEGUNG, {{0, 5.0}});
        // Without the -1 in slot 2 this pair would reach 10 % like the first one; the
        // undeterminable area is what keeps both flags clear.
        e.Add(2, 11, AB_BIEGUNG, {{1, 5.0}, {2, -1.0}});  // not determinable: no envelope
        Round_Bemessung_Results(&fall, 0, e.List());
        EXPECT_EQ(AB_GRAD_GRENZE | AB_BIEGUNG, e.Flags(0));
        EXPECT_EQ(AB_GRAD_GRENZE | AB_BIEGUNG, e.Flags(1));
        EXPECT_EQ(AB_BIEGUNG, e.Flags(2));  // 5 + 3 = 8 %
        EXPECT_EQ(AB_BIEGUNG | AB_SCHUB, e.Flags(3));
        EXPECT_EQ(AB_BIEGUNG, e.Flags(4));
        EXPECT_EQ(AB_BIEGUNG, e.Flags(5));
    }
}

// A return of 0 means that nothing was touched, where a processed list returns 1. The marker is
// checked after both calls, so it covers the polygon as well as the tiny rectangle.
TEST_F(Sections, NoAreaNoPostProcessing)
{
    Bemessungsfall fall = {31, nullptr, nullptr};
    Element e;
    e.Add(0, -1, AB_BIEGUNG, {{0, 0.0004}});
    Ints[5] = 5;  // polygon section: no area
    EXPECT_EQ(0, Round_Bemessung_Results(&fall, 0, e.List()));
    Ints[5] = 1;
    Rechteck(0.3f, 0.3f);  // 0.09 cm²
    EXPECT_EQ(0, Round_Bemessung_Results(&fall, 0, e.List()));
    EXPECT_EQ(0.0004, e.R(0, 0));
}

TEST_F(Sections, ShearCompanionsOfOneCollective)
{
    Bemessungsfall fall = {31, nullptr, nullptr};
    Element e;
    // Same link value 4 cm²/m: the larger V (slot 29) with its capacities goes to both.
    e.Add(0, 8, AB_BIEGUNG | AB_SCHUB, {{16, 4.0}, {29, 100.0}, {19, 50.0}, {20, 400.0}});
    // This section governs with 150 against 100, so its 60 and 450 replace the 50 and 400 of the
    // first one. The three values move together and stay a matching set.
    e.Add(0, 9, AB_BIEGUNG | AB_SCHUB, {{16, 4.0}, {29, 150.0}, {19, 60.0}, {20, 450.0}});
    e.Add(1, 8, AB_BIEGUNG | AB_SCHUB, {{16, 4.0}, {29, 300.0}, {19, 70.0}, {20, 500.0}});
    Round_Bemessung_Results(&fall, 0, e.List());
    EXPECT_EQ(150.0, e.R(0, 29));
    EXPECT_EQ(60.0, e.R(0, 19));
    EXPECT_EQ(450.0, e.R(0, 20));
    EXPECT_EQ(150.0, e.R(1, 29));
    EXPECT_EQ(300.0, e.R(2, 29));  // another collective
}

// Only the first of the three sections may receive the mask: the second is excluded by its
// component, the third because it is inactive. The function hands the class back unchanged, and
// classes 1 and 7 set no bits.
TEST_F(Sections, FailureMasksOfTheErrorClasses)
{
    struct Fall {
        int klasse;
        uint32_t maske;
    } faelle[] = {{2, 0x18000081u}, {3, 0x1e0000a0u}, {4, 0x1c000084u}, {5, 0x1a000088u},
                  {6, 0x10000081u}, {7, 0u}, {1, 0u}};
    for (const Fall& f : faelle) {
        Element e;
        e.Add(0, 6, 0);
        e.Add(0, 7, 0);  // Vy: not in a crack proof
        e.Add(0, 10, 0);
        e.zustand[2].aktiv = 0;
        EXPECT_EQ(f.klasse, Set_Abschnitt_Proof_Flags(f.klasse, e.List(), 2, 0));
        EXPECT_EQ(f.maske, e.Flags(0));
        EXPECT_EQ(0u, e.Flags(1));
        EXPECT_EQ(0u, e.Flags(2));
    }
    // A missing list is reported with 1, whatever class was passed.
    EXPECT_EQ(1, Set_Abschnitt_Proof_Flags(2, nullptr, 1, 0));
    Element e;
    e.Add(0, -1, 0);
    e.Add(0, -1, 0);
    // Called for its side effect: the entries are used directly below and need their state
    // pointers set.
    e.List();
    Set_Abschnitt_Proof_Bit(&e.eintraege[0], 1, 1, 1);
    Set_Abschnitt_Proof_Bit(&e.eintraege[1], 5, 0, 0);
    // 0x4003 is bits 0, 1 and 14; 0x400000 is bit 22 alone.
    EXPECT_EQ(0x4003u, e.Flags(0));
    EXPECT_EQ(0x400000u, e.Flags(1));
}

// Bit 7 marks the failure: 0x3 leaves every slot alone, 0x83 clears the bending and the shear
// slots. Where a cause bit is set, it decides which group is cleared; causes 24 and 26 together
// clear the union of both. Slot 4, the ratio, falls in each failing case since it depends on all
// the areas.
TEST(FailedResults, SlotsOfTheFailureCauses)
{
    Ergebnis_Layout_Version = 1;
    Bemessung_Fehler_Gemeldet = 1;  // no report in this test
    const int32_t code = 31;
    struct Fall {
        uint32_t flags;
        std::vector<int> minus;  // slots that become -1
    } faelle[] = {
        {0x3u, {}},  // no failure: nothing
        {0x83u, {0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17, 32}},
        {0x81u | AB_URSACHE_24, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {0x81u | AB_URSACHE_24 | AB_URSACHE_26, {0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17, 32}},
        {0x80u | AB_URSACHE_26, {4, 15, 16, 17, 32}},
        {0x81u | AB_URSACHE_25,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 21, 22, 23, 24, 25, 26, 27, 28}},
    };
    for (const Fall& f : faelle) {
        // 7 differs from both -1 and 0, so a slot that was wrongly zeroed shows up as well.
        std::vector<double> r(36, 7.0);
        int32_t flags = static_cast<int32_t>(f.flags);
        EXPECT_EQ(0, Clear_Failed_Bemessung_Results(&code, 0, &flags, r.data()));
        for (int k = 0; k < 36; ++k) {
            const bool minus = std::find(f.minus.begin(), f.minus.end(), k) != f.minus.end();
            EXPECT_EQ(minus ? -1.0 : 7.0, r[k]) << std::hex << f.flags << std::dec << " slot " << k;
        }
    }
    EXPECT_EQ(1, Clear_Failed_Bemessung_Results(&code, 0, nullptr, nullptr));
    // These tests run without the fixture, so the global layout version is put back by hand.
    Ergebnis_Layout_Version = 0;
}

TEST(FailedResults, OnlyTheFirstFailureOfTheRunIsLogged)
{
    // The log is written under the file prefix, so the prefix points to a temporary directory and
    // any log still open is closed before the first message.
    TempDir dir;
    Set_File_Prefix((dir.path + "/").c_str());
    Close_Nachweis_Message_Log();
    Bemessung_Fehler_Gemeldet = 0;
    const int32_t code = 41;
    std::vector<double> r(36, 1.0);
    // Failed without a cause among 24 to 26: cleared, never logged.
    int32_t f = static_cast<int32_t>(0xC1u);
    Clear_Failed_Bemessung_Results(&code, 0, &f, r.data());
    EXPECT_EQ(0, Bemessung_Fehler_Gemeldet);
    for (int i = 0; i < 3; ++i) {
        // Built afresh in each round, so that all three calls start from the same flags; the
        // single line expected in the file then comes from the latch Bemessung_Fehler_Gemeldet.
        int32_t g = static_cast<int32_t>(0xC1u | AB_URSACHE_24 | AB_VERSAGT);
        Clear_Failed_Bemessung_Results(&code, 0, &g, r.data());
    }
    EXPECT_EQ(1, Bemessung_Fehler_Gemeldet);
    Close_Nachweis_Message_Log();
    EXPECT_EQ("\n#NO -6122  Biegebemessung 0 0.00\n", dir.Read("nw.erf"));
    Set_File_Prefix("");
}

TEST_F(Sections, RatioRowsOfTheExtremizationMatrices)
{
    // Matrices of 36 x 36, row by row, with the slot as row: m[slot * n + column]. The areas lie
    // on the diagonal, each in a different column, and column 4 has none in these rows, so the 7 %
    // at (4, 4) must gather the diagonal values of the other columns.
    const int n = 36;
    std::vector<double> a(36 * n, 0.0), b(36 * n, 0.0);
    for (std::vector<double>* m : {&a, &b}) {
        (*m)[0 * n + 0] = 4.0;
        (*m)[1 * n + 1] = 2.0;
        (*m)[15 * n + 15] = 1.0;
    }
    const int32_t code = 31;
    int32_t f = 0x3;
    Calc_Bewehrungsgrad(&code, 0, &f, n, a.data(), b.data());
    // (4 + 2 + 1) cm² · 0.01 / 0.01 m² = 7 %.
    EXPECT_DOUBLE_EQ(7.0, a[4 * n + 4]);
    EXPECT_DOUBLE_EQ(7.0, b[4 * n + 4]);
    f = 0x83;  // failed: the ratio rows stay
    // A value the calculation would not produce: had the row been computed again, it would read 7.
    a[4 * n + 4] = 0.5;
    Calc_Bewehrungsgrad(&code, 0, &f, n, a.data(), b.data());
    EXPECT_EQ(0.5, a[4 * n + 4]);
}

}  // namespace
