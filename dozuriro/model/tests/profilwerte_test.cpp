// Profile section values: shape mapping, stress points, stress evaluation and the moves of
// internal forces between points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/thin_walled/dwqb.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_notbuilt.h"
#include "dozuriro/model/profilwerte.h"

namespace {

// Collects the model's linked nodes in list order. The pointers belong to the model, so take a new
// snapshot after each calculation.
std::vector<const DwqbKnoten*> Nodes()
{
    std::vector<const DwqbKnoten*> v;
    for (const DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) v.push_back(k);
    return v;
}

std::vector<const DwqbLinie*> Lines()
{
    std::vector<const DwqbLinie*> v;
    for (const DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) v.push_back(l);
    return v;
}

TEST(ProfilForm, ShapesNameAndNormaliseTheirValues)
{
    const float v[8] = {10, 20, 3, 4, 5, 6, 7, 8};
    struct Case {
        int32_t code;
        int n;
        const char* name;
    } cases[] = {
        {1, 4, "I-Querschnitt  "}, {14, 4, "I-Querschnitt  "}, {2, 4, "T-Querschnitt  "},
        {4, 4, "M-Querschnitt  "}, {7, 4, "R-Querschnitt  "},  {6, 4, "Z-Querschnitt  "},
        {13, 6, "Q22"},            {8, 8, "Q31"},              {9, 8, "Q23"},
        {10, 8, "Q24"},            {0, 4, ""},                 {12, 4, ""},
    };
    for (const Case& c : cases) {
        float out[8];
        // Filled beforehand so that the codes without a name are seen to overwrite it with an
        // empty string. The longest names have 15 characters and fill the buffer exactly with
        // their terminator.
        char name[16] = "old";
        ASSERT_EQ(c.n, Map_Profil_Form(c.code, out, v, name)) << c.code;
        EXPECT_STREQ(c.name, name) << c.code;
        for (int i = 0; i < 8; ++i) {
            // Places beyond the shape's own count must be cleared to 0. Code 6 is the one case
            // that changes a value: its second comes back as 37 instead of 20.
            const float expected = i >= c.n ? 0.0f : (c.code == 6 && i == 1) ? 37.0f : v[i];
            EXPECT_EQ(expected, out[i]) << c.code << " value " << i;
        }
    }
}

// The results live in a global store, so it is reset on both sides of each test to keep values
// from leaking into the next.
struct Store : testing::Test {
    void SetUp() override { Reset_Profil_Ergebnisse(); }
    void TearDown() override { Reset_Profil_Ergebnisse(); }
    ProfilSpannungspunkt& Point(int i)
    {
        // The evaluation covers as many points as this count says, so touching a point raises it
        // far enough to include that point. It is not lowered again.
        if (ProfilErgebnis.anzahl[2] <= i)
            ProfilErgebnis.anzahl[2] = i + 1;
        return ProfilErgebnis.punkte[i];
    }
};

TEST_F(Store, StressPointsGiveFactorAndInterpolatedWallValues)
{
    // Started off with wrong values to show that a failed request still writes its outputs: factor
    // 1 and two wall values of 0.
    double f = 0, w1 = -1, w2 = -1;
    EXPECT_EQ(-2, Get_Profil_Spannungspunkt(0, &f, &w1, &w2));
    EXPECT_EQ(1.0, f);
    EXPECT_EQ(0.0, w1 + w2);
    EXPECT_EQ(1.0, ProfilErgebnis.cosHaupt);

    ProfilSpannungspunkt& p = Point(0);
    p = {3, 0.5, {0.25, 1.0}, {1, 2}, {3, 4}, {}, {}};
    EXPECT_EQ(3, Get_Profil_Spannungspunkt(0, &f, &w1, &w2));
    EXPECT_DOUBLE_EQ(1.0, f);  // factors below 1 count as 1
    // The first pair holds positions on the line, the next two the wall values at its start and
    // end. The first wall gives 1 + 0.25 x (3 - 1) = 1.5 and the second 2 + 1 x (4 - 2) = 4, each
    // then multiplied by 10.
    EXPECT_DOUBLE_EQ(15.0, w1);
    EXPECT_DOUBLE_EQ(40.0, w2);
    p.faktor = 2.5;
    Get_Profil_Spannungspunkt(0, &f, &w1, &w2);
    EXPECT_DOUBLE_EQ(2.5, f);
    EXPECT_EQ(-2, Get_Profil_Spannungspunkt(1, &f, &w1, &w2));
    // Outputs may be null when the index is out of range.
    EXPECT_EQ(-2, Get_Profil_Spannungspunkt(-1, nullptr, nullptr, nullptr));
}

// N 1, Vy 3, Vz 4, T -2, My 6, Mz 8, warping torsion 0.5, bimoment 0.25; principal axes turned
// by cos 0.6, sin 0.8. One point reads one resolved force through one coefficient.
TEST_F(Store, SectionKindResolvesTheInternalForces)
{
    // The order matters: the first four index sigma directly, the last four index tau after VY is
    // subtracted.
    enum { N, MY, MZ, B, VY, VZ, T, TW };
    struct Case {
        int32_t kind;
        int coefficient;
        // On turned axes My becomes 6 x 0.6 + 8 x 0.8 = 10 and Mz becomes 8 x 0.6 - 6 x 0.8 = 0;
        // likewise Vy 5 and Vz 0. Kinds that keep the axes read 6, 8 and 3. T goes in as -2 and is
        // read as 2, and the kinds 0, 8 and -1 yield no stress.
        double expected;
    } cases[] = {
        {1, MY, 6},  {1, MZ, 8},   {1, VY, 3},  {1, T, 2},   {1, TW, 0.5}, {1, B, 0.25},
        {3, N, 1},   {2, MY, 10},  {2, MZ, 0},  {2, VY, 5},  {2, VZ, 0},   {4, MY, 10},
        {4, MZ, -5}, {5, VY, 5},   {5, VZ, 0},  {5, MY, 6},  {5, T, 2},    {6, MY, 10},
        {6, VY, 5},  {7, MY, 10},  {7, MZ, 0},  {7, VY, 5},  {0, N, 0},    {0, MY, 0},
        {8, VY, 0},  {-1, N, 0},
    };
    for (const Case& c : cases) {
        Reset_Profil_Ergebnisse();
        ProfilErgebnis.art = c.kind;
        ProfilErgebnis.cosHaupt = 0.6;
        ProfilErgebnis.sinHaupt = 0.8;
        // Large enough for kind 4 to apply the correction pair, which turns its Mz from 0 into -5.
        // The pair is set for all kinds but must not affect the others.
        ProfilErgebnis.kontrollwert = 0.002;
        ProfilErgebnis.korrektur[0] = 1;
        ProfilErgebnis.korrektur[1] = 2;
        ProfilSpannungspunkt& p = Point(0);
        if (c.coefficient < VY)
            p.sigma[c.coefficient] = 1;
        else
            p.tau[c.coefficient - VY] = 1;
        Calc_Profil_Spannungen(1, 3, 4, -2, 6, 8, 0.5, 0.25);
        // With one point the extreme is that point's stress, whatever its sign: kind 4 reports a
        // largest sigma of -5, so the search does not start from 0.
        const double got = c.coefficient < VY ? ProfilErgebnis.sigmaMax : ProfilErgebnis.tauExtrem;
        EXPECT_NEAR(c.expected, got, 1e-12) << "kind " << c.kind << " coefficient " << c.coefficient;
    }
    // Kind 4 leaves the moments alone while the control value is small.
    Reset_Profil_Ergebnisse();
    ProfilErgebnis.art = 4;
    ProfilErgebnis.cosHaupt = 1;
    ProfilErgebnis.kontrollwert = -0.001;
    ProfilErgebnis.korrektur[0] = ProfilErgebnis.korrektur[1] = 1;
    Point(0).sigma[2] = 1;
    Calc_Profil_Spannungen(0, 0, 0, 0, 6, 8, 0, 0);
    // Coefficient 2 reads Mz, which arrives as the plain 8 because the axes are not turned and the
    // correction is skipped.
    EXPECT_DOUBLE_EQ(8, ProfilErgebnis.sigmaMax);
}

TEST_F(Store, ExtremesKeepThePointWhereTheyOccur)
{
    ProfilErgebnis.art = 1;
    Point(0) = {1, 1, {}, {}, {}, {1, 0, 0, 0}, {0, 0, 0, 0}};     // sigma = N
    Point(1) = {1, 1, {}, {}, {}, {-2, 0, 0, 0}, {0, 1, 0, 0}};    // sigma = -2N, tau = Vz
    Point(2) = {1, 1, {}, {}, {}, {0, 0, 0, 0}, {0, 0, 0, -3}};    // tau = -3 Tw
    Point(3) = {1, 1, {}, {}, {}, {0.5, 0, 0, 0}, {0, 0, 0, 0}};   // below point 0
    // N is 2, Vz 1.5 and the warping torsion 1, so the points carry sigma 2, -4, 0 and 1 and tau
    // 0, 1.5, -3 and 0.
    Calc_Profil_Spannungen(2, 0, 1.5, 0, 0, 0, 1, 0);
    const ProfilErgebnisSpeicher& e = ProfilErgebnis;
    EXPECT_DOUBLE_EQ(2, e.sigmaMax);
    EXPECT_EQ(0, e.sigmaMaxPunkt);
    EXPECT_DOUBLE_EQ(-4, e.sigmaMin);
    EXPECT_EQ(1, e.sigmaMinPunkt);
    // The shear extreme is chosen by magnitude but stored with its sign: -3 wins over 1.5.
    EXPECT_DOUBLE_EQ(-3, e.tauExtrem);
    EXPECT_EQ(2, e.tauExtremPunkt);
    // The comparison stress is the root of sigma squared plus three times tau squared. Point 2
    // gives 3 x 9 = 27, ahead of point 1 with 16 + 6.75 = 22.75.
    EXPECT_DOUBLE_EQ(std::sqrt(27.0), e.vergleichMax);
    EXPECT_EQ(2, e.vergleichMaxPunkt);

    // Without warping torsion point 2 carries nothing; point 1 leads the comparison stress.
    Calc_Profil_Spannungen_Ohne_Woelbtorsion(2, 0, 1.5, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(1.5, e.tauExtrem);
    EXPECT_DOUBLE_EQ(std::sqrt(16 + 3 * 2.25), e.vergleichMax);
    EXPECT_EQ(1, e.vergleichMaxPunkt);

    // With no points left, the earlier extremes must be cleared and not linger from the previous
    // call.
    ProfilErgebnis.anzahl[2] = 0;
    Calc_Profil_Spannungen(2, 0, 1.5, 0, 0, 0, 1, 0);
    EXPECT_EQ(0.0, e.sigmaMax + e.sigmaMin + e.tauExtrem + e.vergleichMax);
    EXPECT_EQ(0, e.sigmaMaxPunkt + e.sigmaMinPunkt + e.tauExtremPunkt + e.vergleichMaxPunkt);
}

TEST(ProfilSchnittgroessen, MovesAndTurnsBetweenPoints)
{
    const double origin[2] = {0, 0}, p1[2] = {1, 2}, p2[2] = {4, -1};
    // The order is N, Vy, Vz, T, My, Mz and two further values that neither moving nor turning
    // changes.
    const double in[8] = {10, 3, 4, 5, 6, 7, 8, 9};
    double out[8], back[8];

    // Moved from the origin to (1, 2): the lever arm of the forces is (-1, -2).
    Transform_Schnittgroessen(origin, 0.0, p1, nullptr, in, out);
    // With the arm (dy, dz), T gains dy x Vz - dz x Vy = -4 + 6, My gains N x dz = -20 and Mz
    // loses N x dy = -10, which adds 10. N and the shear forces stay.
    const double moved[8] = {10, 3, 4, 5 - 4 + 6, 6 - 20, 7 + 10, 8, 9};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(moved[i], out[i]) << i;

    // A quarter turn on the spot.
    Transform_Schnittgroessen(origin, M_PI / 2, origin, nullptr, in, out);
    // Shear forces and bending moments turn alike: (3, 4) becomes (4, -3) and (6, 7) becomes (7,
    // -6). T is unaffected, as the point has not moved.
    const double turned[8] = {10, 4, -3, 5, 7, -6, 8, 9};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(turned[i], out[i], 1e-12) << i;

    // Back again gives the forces it started from.
    Transform_Schnittgroessen(p2, 0.7, p1, nullptr, in, out);
    // Takes the same points and angle as the forward call, not negated ones; the reversal happens
    // inside.
    Transform_Schnittgroessen_Zurueck(p2, 0.7, p1, nullptr, out, back);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(in[i], back[i], 1e-12) << i;

    // Turned first, then moved from p1 to p2 (lever arm (-3, 3)).
    Transform_Schnittgroessen_Punkte(nullptr, M_PI / 2, p1, p2, in, out);
    // The arm acts on forces already turned, Vy 4 and Vz -3: T is 5 + 9 - 12 = 2, My 7 + 30 = 37
    // and Mz -6 + 30 = 24. Moving before turning would combine the arm with the old forces and
    // give other moments.
    const double both[8] = {10, 4, -3, 5 - 3 * -3 - 3 * 4, 7 + 30, -6 + 30, 8, 9};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(both[i], out[i], 1e-12) << i;
}

// ---- Profile parameter record and section values ------------------------------------------

TEST(ProfilParameterSatz, CompareCopyAndFreeTakeTheDataBuffer)
{
    ProfilParameter a = {}, b = {};
    EXPECT_EQ(0, Compare_DWQB_Parameter(nullptr, nullptr));
    EXPECT_EQ(-1, Compare_DWQB_Parameter(nullptr, &b));
    EXPECT_EQ(1, Compare_DWQB_Parameter(&a, nullptr));
    EXPECT_EQ(0, Copy_DWQB_Parameter(nullptr, &a));

    char data[5] = "abcd";
    a.schluessel = 3;
    // Counts the four letters without the terminator, so the comparison covers these bytes alone.
    a.laenge = 4;
    a.daten = data;
    a.kapazitaet = 4;
    ASSERT_EQ(1, Copy_DWQB_Parameter(&b, &a));
    ASSERT_NE(static_cast<void*>(data), b.daten);  // a buffer of its own
    EXPECT_EQ(4, b.kapazitaet);
    EXPECT_EQ(0, Compare_DWQB_Parameter(&a, &b));
    static_cast<char*>(b.daten)[3] = 'e';
    EXPECT_EQ(-1, Compare_DWQB_Parameter(&a, &b));
    a.werte[35] = 1.0f;  // last value of the block counts
    // The data of a is still the smaller one, yet the result flips to 1: the value block is
    // compared before the buffer.
    EXPECT_EQ(1, Compare_DWQB_Parameter(&a, &b));
    // With length 0 the bytes left in the kept buffer no longer count, so the records compare
    // equal although b still holds its old data.
    a.laenge = 0;
    EXPECT_EQ(1, Copy_DWQB_Parameter(&b, &a));  // keeps its buffer
    EXPECT_EQ(0, Compare_DWQB_Parameter(&a, &b));
    Free_DWQB_Parameter(&b);
    EXPECT_EQ(nullptr, b.daten);
    // The first call cleared the pointer, so a second one finds nothing to free and says so with
    // 0.
    EXPECT_EQ(0, Free_DWQB_Parameter(&b));
}

struct Profil : testing::Test {
    ProfilParameter param = {};
    ProfilNameSatz name = {' ', "  HEB 200  "};
    FILE* messages = nullptr;
    // Also called again inside loops to start a case afresh. It replaces the message file without
    // closing the old one, so such callers close it first.
    void SetUp() override
    {
        Reset_Profil_Ergebnisse();
        Invalidate_Profil_Cache();
        Init_DWQB();
        messages = std::tmpfile();
        ASSERT_NE(nullptr, messages);
    }
    void TearDown() override
    {
        std::fclose(messages);
        // The cached parameters may own a data buffer; it is released before the cache is marked
        // invalid.
        Free_DWQB_Parameter(&ProfilCache);
        Invalidate_Profil_Cache();
        Reset_Profil_Ergebnisse();
    }
    // Reads from the start and stops at the end of the file, so it can be called at any point and
    // returns all messages so far.
    std::string Messages()
    {
        std::string text;
        std::rewind(messages);
        for (int c; (c = std::fgetc(messages)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }
    int Direct(float area)
    {
        // The key -1 selects values given directly: area, moment of inertia and two section
        // moduli, in metres. The store holds centimetres, so 0.005 becomes 50, 2e-5 becomes 2000
        // and 4e-4 becomes 400.
        param.schluessel = -1;
        const float source[4] = {area, 2e-5f, 4e-4f, 3e-4f};
        return Calc_Profil_Querschnittswerte_Ohne_Bezug(&param, &name, source, 1, nullptr,
                                                        messages);
    }
    // Looks up profile P1 in the given text. The stream is passed on at its end, so the reader has
    // to go back to the start itself. Key and name stay changed afterwards, which matters to a
    // test that then repeats a direct request.
    int Block(const char* text)
    {
        FILE* fp = std::tmpfile();
        std::fputs(text, fp);
        param.schluessel = 99;
        std::strcpy(name.name, "P1");
        const int status = Calc_Profil_Querschnittswerte_Ohne_Bezug(&param, &name, nullptr, 1,
                                                                    fp, messages);
        std::fclose(fp);
        return status;
    }
};

TEST_F(Profil, DirectValuesAreConvertedAndCachedUntilInvalidated)
{
    Add_DWQB_Knoten(-99, 0, 0);  // marks the wall model: direct values must not rebuild it
    ASSERT_EQ(0, Direct(0.005f));
    const ProfilErgebnisSpeicher& e = ProfilErgebnis;
    EXPECT_EQ(1, e.art);
    EXPECT_NEAR(50.0, e.flaeche, 1e-4);
    EXPECT_NEAR(2000.0, e.traegheit[0], 1e-2);
    EXPECT_NEAR(400.0, e.widerstand[0], 1e-3);
    EXPECT_NEAR(-300.0, e.widerstand[1], 1e-3);  // second modulus negative
    // Without walls there are just two stress points, one for each section modulus.
    ASSERT_EQ(2, e.anzahl[2]);
    EXPECT_EQ(PROFIL_KEINE_LINIE, e.punkte[1].linienArt);
    Calc_Profil_Spannungen(0, 0, 0, 0, 1200, 0, 0, 0);
    // My 1200 divided by the moduli 400 and -300 gives 3 and -4; the negative second modulus is
    // what puts the two edges on opposite sides.
    EXPECT_NEAR(3.0, e.sigmaMax, 1e-6);
    EXPECT_NEAR(-4.0, e.sigmaMin, 1e-6);
    ASSERT_EQ(1u, Nodes().size());  // no wall model
    EXPECT_EQ(-99, Nodes()[0]->id);

    ProfilErgebnis.flaeche = -7;  // marks the store: an equal request must not rebuild it
    ASSERT_EQ(0, Direct(0.005f));
    EXPECT_EQ(-7, e.flaeche);
    // A different area is a different request, so the marked store is rebuilt.
    ASSERT_EQ(0, Direct(0.006f));
    EXPECT_NEAR(60.0, e.flaeche, 1e-4);
    ProfilErgebnis.flaeche = -7;
    Invalidate_Profil_Cache();
    ASSERT_EQ(0, Direct(0.006f));
    EXPECT_NEAR(60.0, e.flaeche, 1e-4);

    // An early end leaves the kind 0, and the next equal request is computed again.
    std::strcpy(name.name, "P1");
    EXPECT_EQ(PROFIL_FEHLER_BLOCK, Block(""));
    EXPECT_EQ(0, e.art);
    // Block left P1 in the name. With the old name back, the request equals the last successful
    // one, and a stale cache hit would leave the kind at 0.
    std::strcpy(name.name, "  HEB 200  ");
    ASSERT_EQ(0, Direct(0.006f));
    EXPECT_EQ(1, e.art);
    EXPECT_EQ("", Messages());
}

// The P0 entry has to be skipped to reach P1, whose name line carries more text. Line ends are
// mixed, the title is longer than the store keeps, and the node ids have a gap, so lines must find
// their nodes by id. Nodes give id, y and z; lines give id, two node ids and a thickness.
const char kBlock[] =
    "P0\n"
    "2\n"
    "P1 section\r\n"
    " 3 0\r\n"
    " 'Ein sehr langer Titel des Profils'\n"
    " 3\n"
    " 1 0.0 -10.0\n"
    " 2 0.0 10.0\n"
    " 7 5.0 10.0\n"
    " 2\n"
    " 1 1 2 0.8\n"
    " 2 2 7 1.2\n";

TEST_F(Profil, SectionBlockBuildsItsNodesAndLines)
{
    EXPECT_NE(PROFIL_FEHLER_BLOCK, Block(kBlock));
    const auto k = Nodes();
    ASSERT_EQ(3u, k.size());
    EXPECT_EQ(7, k[2]->id);
    EXPECT_DOUBLE_EQ(5.0, k[2]->y);  // a block is taken as it stands, not moved
    EXPECT_DOUBLE_EQ(-10.0, k[0]->z);
    const auto l = Lines();
    ASSERT_EQ(2u, l.size());
    EXPECT_EQ(2, l[1]->anfang->id);
    EXPECT_EQ(7, l[1]->ende->id);
    // The block has one thickness per line, which is used at both ends.
    EXPECT_NEAR(1.2, l[1]->t1, 1e-6);
    EXPECT_NEAR(1.2, l[1]->t2, 1e-6);
    EXPECT_EQ(DWQB_STATUS_OK, Get_DWQB_Status());
    // The section was calculated: A = 0.8 x 20 + 1.2 x 5 = 22 (cm2).
    EXPECT_NEAR(22.0, Dwqb_Export.werte[DWQB_A], 1e-5);
    const ProfilErgebnisSpeicher& e = ProfilErgebnis;
    // Cut off after 27 characters.
    EXPECT_STREQ("Ein sehr langer Titel des P", e.titel);
    EXPECT_EQ(3, e.knotenAnzahl);
    EXPECT_EQ(2, e.linienAnzahl);
    EXPECT_EQ("", Messages());
}

// Places the nodes in a row at y = 1, 2, 3 and so on. All lines join nodes 1 and 2, or with
// bad_node run from 1 to 999, an id that none of the blocks used here contains.
std::string Block_With(int nodes, int lines, bool bad_node = false)
{
    std::string text = "P1\n1\n'T'\n" + std::to_string(nodes) + "\n";
    for (int i = 1; i <= nodes; ++i)
        text += std::to_string(i) + " " + std::to_string(i) + ".0 0.0\n";
    text += std::to_string(lines) + "\n";
    for (int i = 1; i <= lines; ++i)
        text += std::to_string(i) + " 1 " + std::to_string(bad_node ? 999 : 2) + " 1.0\n";
    return text;
}

TEST_F(Profil, SectionBlockLimitsAndMalformedBlocksLeaveTheStoreEmpty)
{
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {Block_With(100, 100), ""},
        {Block_With(101, 1), " Es sind zuviele Knoten im 7J-TIRL-Profil vorhanden.\n"},
        {Block_With(2, 101), " Es sind zuviele Kanten im 7J-TIRL-Profil vorhanden.\n"},
        {Block_With(2, 1, true), ""},
        {"P1\n1\n'T'\n2\n1 0 0\n", ""},          // short
        {"P1\n1\nT\n", ""},                     // no title
        {"P2\n1\n'T'\n0\n0\n", ""},             // other profile
    };
    for (const Case& c : cases) {
        std::fclose(messages);
        // Clears the model, the cache and the store left by the previous case, so that an empty
        // result below belongs to this block.
        SetUp();
        const int status = Block(c.text.c_str());
        const bool read = c.text == cases[0].text;
        EXPECT_EQ(read, status != PROFIL_FEHLER_BLOCK) << c.text.substr(0, 20);
        EXPECT_EQ(c.message, Messages()) << c.text.substr(0, 20);
        // Also holds for a block that fails halfway: nodes or lines read before the fault must not
        // remain in the model.
        EXPECT_EQ(read ? 100u : 0u, Lines().size());
        if (!read) {
            EXPECT_EQ(0, ProfilErgebnis.art);
        }
        EXPECT_EQ(read ? 100 : 0, ProfilErgebnis.anzahl[0]);
    }
    // Without a message file nothing is written anywhere.
    FILE* keep = messages;
    messages = nullptr;
    EXPECT_EQ(PROFIL_FEHLER_BLOCK, Block(Block_With(101, 1).c_str()));
    // Put back because TearDown closes this file.
    messages = keep;
}

TEST_F(Profil, ShapesBuildTheirWallModelByFamily)
{
    struct Case {
        int32_t kind;
        int nodes, lines;
    } cases[] = {
        {1, 6, 5}, {14, 6, 5}, {2, 4, 3}, {3, 4, 3},  {4, 4, 4},  {5, 3, 2},  {6, 4, 3},
        {7, 16, 16}, {8, 10, 10}, {9, 11, 10}, {10, 10, 10}, {13, 6, 5}, {0, 0, 0},
    };
    const float dims[8] = {20, 10, 1, 2, 0.5f, 0.6f, 0.7f, 0.8f};
    for (const Case& c : cases) {
        std::fclose(messages);
        SetUp();
        param.schluessel = c.kind;
        const int status =
            Calc_Profil_Querschnittswerte_Ohne_Bezug(&param, &name, dims, 1, nullptr, messages);
        // Kind 0 has no wall model and is the one case that must end with the model error. For the
        // others the check asks merely that this error does not occur.
        EXPECT_EQ(c.nodes == 0, status == PROFIL_FEHLER_MODELL) << c.kind;
        ASSERT_EQ(static_cast<size_t>(c.nodes), Nodes().size()) << c.kind;
        ASSERT_EQ(static_cast<size_t>(c.lines), Lines().size()) << c.kind;
        // Each line contributes its start and its end as stress points, so the five lines of kind
        // 1 give ten.
        EXPECT_EQ(2 * c.lines, ProfilErgebnis.anzahl[2]) << c.kind;
        // Every line joins two distinct existing nodes and has a positive thickness.
        for (const DwqbLinie* l : Lines()) {
            ASSERT_TRUE(l->anfang && l->ende) << c.kind << " line " << l->id;
            EXPECT_NE(l->anfang, l->ende);
            EXPECT_GE(l->anfang->id, 1);
            EXPECT_LE(l->ende->id, c.nodes);
            EXPECT_GT(l->t, 0.0) << c.kind << " line " << l->id;
        }
        EXPECT_EQ(DWQB_STATUS_OK, Get_DWQB_Status()) << c.kind;
    }
}

TEST_F(Profil, CircleFromItsDiametersTakesTheBasicShapeValues)
{
    const float dims[4] = {20, 10, 0, 0};  // outer and inner diameter
    param.schluessel = 12;
    // Succeeds although no lines are built, unlike kind 0 above, because the values come from the
    // ring formulas.
    EXPECT_EQ(0, Calc_Profil_Querschnittswerte_Ohne_Bezug(&param, &name, dims, 1, nullptr, messages));
    EXPECT_TRUE(Nodes().empty());  // no wall model
    // Ring: A = pi (20^2 - 10^2)/4 = 235.619, I = pi (20^4 - 10^4)/64 = 7363.1.
    EXPECT_NEAR(235.619449, ProfilErgebnis.flaeche, 1e-3);
    EXPECT_NEAR(7363.107782, ProfilErgebnis.traegheit[0], 1e-2);
}

TEST_F(Profil, IShapeLayoutTurnAndReferenceOffsets)
{
    const float dims[4] = {20, 10, 1, 2};  // height, width, web, flange
    param.schluessel = 1;
    name.vorzeichen = '-';
    const double reference[3] = {3, 4, 0.5};
    Calc_Profil_Querschnittswerte(reference, &param, &name, dims, 1, nullptr, messages);
    const auto k = Nodes();
    ASSERT_EQ(6u, k.size());
    const auto l = Lines();
    ASSERT_EQ(5u, l.size());
    // Nodes 1 to 3 lie on one flange and 4 to 6 on the other, so 2 and 5 are the middles. Their
    // distance is the height less one flange thickness, 20 - 2 = 18.
    EXPECT_EQ(2, l[4]->anfang->id);  // web joins the flange middles
    EXPECT_EQ(5, l[4]->ende->id);
    EXPECT_DOUBLE_EQ(1.0, l[4]->t1);
    EXPECT_DOUBLE_EQ(2.0, l[0]->t1);
    // The flange tip (-5, -9) is turned by a quarter (extents still 0), then moved by (3, 4)
    // and turned by 0.5; the exported node table moves with the model.
    const double y = 9.0 + 3, z = -5.0 + 4;
    EXPECT_NEAR(y * std::cos(0.5) - z * std::sin(0.5), k[0]->y, 1e-12);
    EXPECT_NEAR(y * std::sin(0.5) + z * std::cos(0.5), k[0]->z, 1e-12);
    // The web's shape follows its moved nodes: it still joins them, with its length of 18.
    EXPECT_NEAR(l[4]->anfang->y, l[4]->form.y1, 1e-12);
    EXPECT_NEAR(l[4]->ende->z, l[4]->form.z2, 1e-12);
    EXPECT_NEAR(18.0, l[4]->form.laenge, 1e-12);
    EXPECT_NEAR(y * std::cos(0.5) - z * std::sin(0.5), ProfilErgebnis.knoten[0].y, 1e-12);
    EXPECT_NEAR(y * std::sin(0.5) + z * std::cos(0.5), ProfilErgebnis.knoten[0].z, 1e-12);
    double f, w1, w2;
    // Points come in pairs per line, so index 9 = 2 x 4 + 1 is the end of the fifth line. Its
    // thickness of 1 is returned as 10, as wall values are multiplied by 10.
    EXPECT_EQ(0, Get_Profil_Spannungspunkt(9, &f, &w1, &w2));  // end of the web
    EXPECT_DOUBLE_EQ(10.0, w1);
}

TEST_F(Profil, UnknownFamilyBuildsNothing)
{
    // Preset to a nonzero value so that the 0 below proves the call wrote it.
    int32_t known = 5;
    const float dims[4] = {20, 10, 1, 2};
    EXPECT_EQ(0, Build_Profil_Wandlinien(1, "XYZ 100", dims, &known));
    EXPECT_EQ(0, known);
    EXPECT_TRUE(Nodes().empty());
}

} // namespace
