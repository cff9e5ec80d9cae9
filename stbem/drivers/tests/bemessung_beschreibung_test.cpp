// Section and case description of a result point: the shape lines, the stop after a user-defined
// section, the spiral-confined circle and the maximum ratio; the material lines, the blocks of the
// bending and shear design of the current and the old codes, the crack, fatigue and stress proofs
// with their given reinforcement and stress-strain line, the state-II line, the fire settings, the
// old listing modes; the prestrain list and its line breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_beschreibung.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "dozuriro/extraction/dz_detail.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec69.h"
#include "stbem/drivers/tests/parameter_hook.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/msvcrt/msvcrt.h"

#define MK "\xCE"

namespace {

class Beschreibung : public testing::Test {
protected:
    void SetUp() override
    {
        hooks_ = XtrHooks;
        XtrHooks.nachweisParameter = TestParameter::Hook;
        std::memset(TestParameter::Ints(), 0, NW_PARAMETER_INTS * sizeof(int32_t));
        std::memset(TestParameter::Reals(), 0, 1024 * sizeof(float));
        fp_ = std::tmpfile();
        NachweisListing = fp_;
    }
    void TearDown() override
    {
        NachweisListing = nullptr;
        std::fclose(fp_);
        XtrHooks = hooks_;
    }
    std::string Text(int form, int kind, std::initializer_list<std::pair<int, float>> p)
    {
        std::fclose(fp_);
        fp_ = std::tmpfile();
        NachweisListing = fp_;
        TestParameter::Ints()[5] = form;
        TestParameter::Ints()[7] = kind;
        std::memset(TestParameter::Reals(), 0, 1024 * sizeof(float));
        for (const auto& v : p) TestParameter::Reals()[v.first] = v.second;
        Print_Querschnitt_Beschreibung_Hook(0);
        return All_Of(fp_);
    }
    FILE* fp_ = nullptr;
    ExtraktionsHooks hooks_;
};

TEST_F(Beschreibung, ShapesAndTheirStops)
{
    EXPECT_EQ("   Benutzerdefinierter Querschnitt aus 7J-TIRL\n", Text(99, 2, {{0, 30}, {105, 4}}));
    EXPECT_EQ("   Allgemeiner Querschnitt\n", Text(-1, 2, {}));
    // A web (40 cm) wider than the plate (30 cm): "Über".
    EXPECT_EQ("   Plattenbalken (Überzug):  b" MK "\\Steg" MK "r = 40.0 cm,  h" MK "\\gesamt" MK
              "r = 60.0 cm,  b" MK "\\Platte" MK "r = 30.0 cm,  h" MK "\\Platte" MK "r = 15.0 cm\n"
              "   Achsabstände:  oben = 4.0 cm,  unten = 6.0 cm\n",
              Text(2, 1, {{0, 30}, {1, 60}, {2, 40}, {3, 15}, {7, 4}, {9, 6}}));
    // Rectangle of a plate: four distances; the maximum ratio 0.1 is not printed, 4 % is.
    const std::string rechteck =
        "   Rechteck:  b = 30.0 cm,  h = 50.0 cm\n"
        "   Achsabstände:  oben = 4.0 cm,  unten = 5.0 cm,  links = 6.0 cm,  rechts = 7.0 cm\n";
    EXPECT_EQ(rechteck, Text(1, 2, {{0, 30}, {1, 50}, {7, 4}, {9, 5}, {11, 6}, {13, 7}, {105, 0.1f}}));
    EXPECT_EQ(rechteck + "   Maximaler (rechnerischer) Bewehrungsgrad:  max \xCB = 4.0 %\n",
              Text(1, 2, {{0, 30}, {1, 50}, {7, 4}, {9, 5}, {11, 6}, {13, 7}, {105, 4}}));
    // Spiral-confined circle with its buckling length.
    EXPECT_EQ("   Kreis:  r = 25.0 cm\n"
              "   Wendelbewehrung:  h" MK "\\sa" MK "r = 4.0 cm,  r" MK "\\w" MK "r = 20.0 cm,  d" MK
              "\\sw" MK "r = 10 mm,  s" MK "\\w" MK "r = 5.0 cm,  s" MK "\\K" MK "r = 3.50 m\n",
              Text(4, 0, {{0, 25}, {7, 4}, {9, 20}, {11, 10}, {13, 5}, {14, 3.5f}, {15, 2}}));
    // A polygon section outside element kind 6 prints only the indent.
    EXPECT_EQ("   ", Text(5, 2, {}));
}

// Sets parameter n of the layout in the test record.
void Setze(int layout, int n, float v)
{
    static float probe[1024];
    for (int p = 0; p < 1024; ++p) {
        std::fill(probe, probe + 1024, 0.0f);
        probe[p] = 1.0f;
        if (Get_Param_By_Layout(probe, layout, n) == 1.0f) {
            TestParameter::Reals()[p] = v;
            return;
        }
    }
    ADD_FAILURE() << "no position for parameter " << n << " in layout " << layout;
}

// The input class of generation 1 that names catalogue entry want.
int Klasse_Fuer(int want, bool stahl)
{
    for (int a = 0; a < 64; ++a) {
        int32_t leicht = 0;
        if (stahl ? Convert_Stahl_Class(a, 1) == want : (Convert_Material_Class(a, 1, &leicht) == want && !leicht))
            return a;
    }
    ADD_FAILURE() << "no class for " << want;
    return 0;
}

using Werte = std::initializer_list<std::pair<int, float>>;

// The first line of text that starts with anfang and the n - 1 lines after it, with their line
// ends; empty when no line starts so.
std::string Zeile(const std::string& text, const std::string& anfang, int n = 1)
{
    size_t pos = 0;
    while (pos < text.size()) {
        if (text.compare(pos, anfang.size(), anfang) == 0) {
            size_t end = pos;
            for (int k = 0; k < n && end < text.size(); ++k) {
                const size_t nl = text.find('\n', end);
                end = nl == std::string::npos ? text.size() : nl + 1;
            }
            return text.substr(pos, end - pos);
        }
        const size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return "";
}

class Fallbeschreibung : public Beschreibung {
protected:
    void SetUp() override
    {
        Beschreibung::SetUp();
        XtrPunkte = {};
        Reset_Schnittmaxima();
        Init_Schnittmaxima(2, 12);
        brand_ = Brand_Einstellungen;
        extern_ = Externer_Querschnitt;
    }
    void TearDown() override
    {
        Reset_Schnittmaxima();
        Brand_Einstellungen = brand_;
        Externer_Querschnitt = extern_;
        Beschreibung::TearDown();
    }
    // The whole case description of a section of shape form and element kind kind under proof
    // code code in mode mode: a C25/30 with B500A under the current codes, parameters p through the
    // code's layout, then the floats r as stored.
    std::string Alles(uint32_t code, int kind, int form, Werte p, Werte r = {}, int mode = 1)
    {
        std::fclose(fp_);
        fp_ = std::tmpfile();
        NachweisListing = fp_;
        TestParameter::Ints()[0] = 3;
        TestParameter::Ints()[5] = form;
        TestParameter::Ints()[7] = kind;
        std::memset(TestParameter::Reals(), 0, 1024 * sizeof(float));
        uint32_t mapped = code;
        int32_t f60 = 0, f40 = 0, f90 = 0;
        const int neu = Map_Nachweis_Code(&mapped, &f60, &f40, nullptr, &f90);
        const int layout = Get_Parameter_Layout(neu, f60, f40, f90);
        if (neu) {
            Setze(layout, 35, static_cast<float>(Klasse_Fuer(8, false)));
            Setze(layout, 36, static_cast<float>(Klasse_Fuer(3, true)));
        }
        for (const auto& v : p) Setze(layout, v.first, v.second);
        for (const auto& v : r) TestParameter::Reals()[v.first] = v.second;
        Bemessungsfall fall{code, faktoren_, optionen_};
        Print_Bemessungsfall_Beschreibung(0, &fall, 0, 0, 0, mode);
        return All_Of(fp_);
    }
    // A rectangle's case description after the title line.
    std::string Fall_Text(uint32_t code, int kind, Werte p, Werte r = {})
    {
        const std::string all = Alles(code, kind, 1, p, r);
        const size_t nl = all.find('\n');
        return nl == std::string::npos ? all : all.substr(nl + 1);
    }
    // Stirrups a_sb0 (cm²/m) stored for the result point.
    static void Buegel(double a) { Maxima({{10, a}}); }
    // Section maxima of the result point: places 4 .. 7 raise the given layers, 10 the stirrups.
    static void Maxima(std::initializer_list<std::pair<int, double>> w)
    {
        double maxima[12] = {};
        for (const auto& v : w) maxima[v.first] = v.second;
        Update_Schnittmaxima(0, maxima, 12);
    }
    // n reinforcement groups of the polygon section with the areas 1, 2, … cm².
    void Gruppen(int n)
    {
        for (int i = 0; i < 10; ++i) gruppen_[i] = {0, i + 1.0, 0.0};
        Externer_Querschnitt.Gruppenzahl = n;
        Externer_Querschnitt.Gruppenliste = gruppen_;
    }
    void Optionen(std::initializer_list<int32_t> o)
    {
        std::fill(optionen_, optionen_ + 7, 0);
        int k = 0;
        for (int32_t w : o) optionen_[k++] = w;
    }
    double faktoren_[10] = {};
    int32_t optionen_[7] = {};
    BrandEinstellungen brand_;
    ExternerQuerschnitt extern_;
    ExterneGruppe gruppen_[10];
};

TEST_F(Fallbeschreibung, UserDefinedSectionAndKind5PrintNoCase)
{
    TestParameter::Ints()[5] = 99;
    TestParameter::Ints()[7] = 2;
    Bemessungsfall fall{31, faktoren_, optionen_};
    Print_Querschnitt_Beschreibung_Hook(0);
    Print_Bemessungsfall_Hook(0, &fall, 0, 0, 0);
    EXPECT_EQ("   Benutzerdefinierter Querschnitt aus 7J-TIRL\n", All_Of(fp_));
    EXPECT_EQ("", Fall_Text(31, 5, {}));
}

#define CM2 " cm" MK "/2" MK "r"
#define LAGEN(o, u) "A" MK "\\s0o" MK "r = " o CM2 ",  A" MK "\\s0u" MK "r = " u CM2
#define VIER(a, b, c, d)                                                                          \
    "A" MK "\\s01" MK "r = " a CM2 ",  A" MK "\\s02" MK "r = " b CM2 ",  A" MK "\\s03" MK "r = " c CM2 \
    ",  A" MK "\\s04" MK "r = " d CM2
#define RINGE(a, i) "A" MK "\\s0a" MK "r = " a CM2 "  (A" MK "\\s0i" MK "r = " i CM2 ")"

const char* const kExtremiert =
    "   Der Nachweis wird extremierungsweise geführt; die Teilergebnisse werden anschließend extremiert.\n";
const char* const kKontrolle =
    "   Zur Kontrolle der Grundbewehrung erfolgt vorab eine Bemessung der Nachweis-Schnittgrößen - \n"
    "   der Startvektor der Bewehrung wird ggf. angepasst (Bemess. mit Bew.-Typ Z, ohne Mindestbew.)\n";

// Given layers b45 .. b48 = 2, 3, 4, 5 cm²: a beam (kinds 0, 1, 3) has L1 = L2 = b48/2 = 2.5 and
// L3 = L4 = b46/2 = 1.5, a plate (kind 2) L1 = b47 = 4, L2 = b48 = 5, L3 = b46 = 3, L4 = b45 = 2.
const Werte kLagen = {{45, 2}, {46, 3}, {47, 4}, {48, 5}};

TEST_F(Fallbeschreibung, BendingDesignAndStressProof)
{
    const std::string material = "   Material: C25/30,;   B500A    \n";
    optionen_[1] = 1;
    // Tension reinforcement of a beam (P24 = 1) with the minimum reinforcement of girders (P38 = 2);
    // beams list top L3 + L4 = 3 cm² and bottom L1 + L2 = 5 cm².
    EXPECT_EQ(material + "   Biegebemessung Bewehrungstyp Z (Zugbewehrung), Mindestbewehrung (für Träger)\n"
                         "   Grundbewehrung: " LAGEN("3.00", "5.00") "\n",
              Fall_Text(31, 0, {{24, 1}, {38, 2}}, kLagen));
    // Element kinds 3 and 7 list L2 over L1.
    EXPECT_EQ("   Grundbewehrung: " LAGEN("2.50", "2.50") "\n",
              Zeile(Alles(31, 3, 1, {{24, 1}}, kLagen), "   Grundbewehrung"));
    // A plate (kind 2) with P24 = 3: variable reinforcement, four layers; no minimum reinforcement
    // without P38.
    optionen_[1] = 0;
    EXPECT_EQ(material + "   Biegebemessung Bewehrungstyp O (Bewehrung variabel)\n"
                         "   Grundbewehrung: " VIER("4.00", "5.00", "3.00", "2.00") "\n",
              Fall_Text(31, 2, {{24, 3}}, kLagen));
    // Stress proof with both limits, 15 and 400 MN/m²; the type line opens the block, the given
    // reinforcement and the stress-strain line follow it.
    optionen_[0] = optionen_[1] = 1;
    EXPECT_EQ(material +
                  "   Bewehrungstyp S (symmetrische Bewehrung)\n"
                  "   Betondruckspannung lim \xCC" MK "\\c" MK "r = 15.0 MN/m" MK "/2" MK
                  "r,  Stahlzugspannung lim \xCC" MK "\\s" MK "r = 400.0 MN/m" MK "/2" MK "r\n"
                  "   Grundbewehrung: " LAGEN("3.00", "5.00") "\n"
                  "   Die Spannungsdehnungslinie des Betons wird nach 9.1.6 angenommen.\n" +
                  kExtremiert,
              Fall_Text(34, 0, {{57, 15}, {58, 400}}, kLagen));
    // Control word of the stress proof (word 2): the control design with the letter of P24 = 1.
    optionen_[0] = optionen_[1] = 0;
    optionen_[2] = 1;
    const std::string ohne = "   Grundbewehrung: " LAGEN("0.00", "0.00") "\n"
                             "   Die Spannungsdehnungslinie des Betons wird nach 9.1.6 angenommen.\n";
    EXPECT_EQ(material + "   Bewehrungstyp Z (Zugbewehrung)\n   nicht geführt !\n" + ohne + kKontrolle + kExtremiert,
              Fall_Text(34, 0, {{24, 1}}));
    optionen_[2] = 0;
    EXPECT_EQ(material + "   Bewehrungstyp S (symmetrische Bewehrung)\n   nicht geführt !\n" + ohne + kExtremiert,
              Fall_Text(34, 0, {}));
}

TEST_F(Fallbeschreibung, ShearDesignOptions)
{
    const float stahl = static_cast<float>(Klasse_Fuer(3, true));
    const std::string kopf = "   Material: C25/30,;   B500A     (Biegung+Schub)\n";
    optionen_[0] = 1;
    // Beam, strut angle 40°, lever arm from the bending design, V_Rd,ct minimum kept (word 4 clear).
    EXPECT_EQ(kopf + "   Biegebemessung Bewehrungstyp Z (Zugbewehrung)\n"
                     "   Grundbewehrung: " LAGEN("0.00", "0.00") "\n"
                     "   Schubbemessung: ohne Mindestbewehrung, Druckstrebenwinkel \xB0 = 40°\n"
                     "    Innerer Hebelarm z aus Biegebemessung\n"
                     "    Der Mindestwert von V" MK "\\Rdct" MK "r soll eingehalten werden.\n"
                     "    Bei angehängten Lasten ist die Aufhängebewehrung separat zu ermitteln.\n",
              Fall_Text(31, 0, {{37, stahl}, {24, 1}, {104, 40}}));
    // Slab (P20 = 2) of a plate: minimal angle, z = 0.9 d limited by the cover, stirrups at 45°;
    // the given stirrups 3.5 cm²/m stand before the closing note.
    optionen_[2] = 1;
    optionen_[5] = 1;
    Buegel(3.5);
    EXPECT_EQ(kopf + "   Biegebemessung Bewehrungstyp C (Bewehrung symmetrisch)\n"
                     "   Grundbewehrung: " VIER("0.00", "0.00", "0.00", "0.00") "\n"
                     "   Schubbemessung: ohne Mindestbewehrung, Druckstrebenwinkel \xB0 = 0° (minimal)\n"
                     "    Innerer Hebelarm z = 0.9 d ¾ d - 2 c" MK "\\v,D" MK "r, Annahme: c" MK "\\v,D" MK "r = 3 cm\n"
                     "    Winkel der Querkraftbewehrung \xBA" MK "\\q" MK "r = 45.0°\n"
                     "    Grundbewehrung: a" MK "\\sq0" MK "r = 3.50" CM2 "/m\n"
                     "    Bei angehängten Lasten ist die Aufhängebewehrung separat zu ermitteln.\n",
              Fall_Text(31, 2, {{37, stahl}, {20, 2}, {115, 45}}));
}

TEST_F(Fallbeschreibung, OldCodesBendingAndShearDesign)
{
    // B25 with BSt 420, stirrups BSt 500, γ = 1.75; symmetric reinforcement of a compression member,
    // a slab with staggered span reinforcement (k2), full shear cover in shear range 2.
    faktoren_[0] = faktoren_[1] = 1.75;
    Optionen({1, 1});
    EXPECT_EQ("   Material: B25, BSt 420 (Biegung), BSt 500 (Schub)      Biegebemessung (\xC0" MK "\\b" MK
              "r = 1.75) Bewehrungstyp S (symmetrische Bewehrung), Druckglied (min A" MK "\\s" MK
              "r=0.8%*A" MK "\\b,stat" MK "r)\n"
              "   Grundbewehrung: " LAGEN("3.00", "5.00") "\n"
              "   Schubbemessung (\xC0" MK "\\s" MK "r = 1.75): Platte, gestaffelte Feldbewehrung, Schubbewehrung für \xD6" MK
              "\\0" MK "r > k" MK "\\2" MK "r \xD6" MK "\\011" MK "r\n"
              "   ggf. Nachweis der Hauptdrucksp. nach E.Grasser, BK'85 (Heft 320, DAfStb)\n"
              "    Annahme: Biegeglied im Zustand 2, volle Schubdeckung im Schubbereich 2 (z = 7./8. h" MK "\\stat" MK
              "r), Fertigteil mit Ortbetonergänzung\n",
              Alles(1, 0, 1, {}, {{25, 1}, {26, 1}, {27, 2}, {24, 0}, {32, 2}, {17, 2}, {28, 1}, {29, 2}, {31, 1},
                                  {45, 2}, {46, 3}, {47, 4}, {48, 5}}));
    // A beam with a variable factor, reduced shear cover; element kind 6 has no type line.
    faktoren_[0] = 0;
    Optionen({1, 0});
    EXPECT_EQ("   Schubbemessung (\xC0" MK "\\s" MK "r = 1.75): Balken, ggf. Nachweis der Hauptdrucksp. nach Heft 400, DAfStb\n"
              "    Annahme: Biegeglied im Zustand 2, verminderte Schubdeckung (z = 7./8. h" MK "\\stat" MK "r)\n",
              Zeile(Alles(1, 0, 1, {}, {{17, 1}}), "   Schubbemessung", 2));
    Optionen({});
    EXPECT_EQ("   Material: B15, BSt 220/340      Biegebemessung (\xC0" MK "\\b" MK "r variabel) Druckglied (min A" MK
              "\\s" MK "r=0.8% A" MK "\\s,st.erf." MK "r)\n"
              "   Grundbewehrung: Rechteck: A" MK "\\s01" MK "r = 0.00" CM2 "\n",
              Alles(1, 6, 1, {}, {{32, 2}}));
    EXPECT_EQ("   Material: B15, BSt 220/340      Biegebemessung (\xC0" MK "\\b" MK
              "r variabel) Bewehrungstyp S (symmetrische Bewehrung), Biegeglied (keine Mindestbew.)\n",
              Zeile(Alles(1, 0, 1, {}), "   Material"));
}

TEST_F(Fallbeschreibung, UnreinforcedSectionAndUserConcrete)
{
    EXPECT_EQ("   Material: C25/30,;   unbewehrt\n    Nachweis für unbewehrten Beton\n", Fall_Text(31, 0, {{38, -1}}));
    // User-defined concrete of the 40-family (fck 30, 2400 kg/m³, Ecm 33000 MN/m²) under a crack
    // proof with the line for the internal forces (word 4 = 1): fcm = fck + 8 = 38 MN/m²,
    // εc1 = 0.7·38^0.31 = 2.162 ‰, k = 1.05·Ecm·εc1/fcm = 1.05·33000·0.002162/38 = 1.97.
    const Werte beton = {{35, static_cast<float>(Klasse_Fuer(30, false))},
                         {55, 2400}, {86, 30}, {87, 0.85f}, {88, 2}, {89, 3.5f}, {90, 2}, {106, 33000}, {216, 2.9f}};
    const std::string kopf = "   Material:\n    Beton mit \xCB" MK "\\c" MK "r = 2400 kg/m" MK "/3" MK "r, f" MK "\\ck" MK
                             "r = 30.0 MN/m" MK "/2" MK "r, \xBA = 0.850, \xBE" MK "\\c2" MK "r = 2.0\x89, \xBE" MK
                             "\\c2u" MK "r = 3.5\x89, n" MK "\\c" MK "r = 2.00,\n"
                             "    E" MK "\\cm" MK "r = 33000.0 MN/m" MK "/2" MK "r, f" MK "\\ctm" MK "r = 2.9 MN/m" MK "/2" MK "r";
    Optionen({1, 0, 0, 0, 1});
    EXPECT_EQ(kopf + " (f" MK "\\cm" MK "r = 38.0 MN/m" MK "/2" MK "r, k" MK "\\c" MK "r = 1.97);   B500A    \n",
              Zeile(Alles(42, 0, 1, beton), "   Material", 3));
    // The design line (word 4 = 0) and the bending design print no fcm and k.
    Optionen({1});
    EXPECT_EQ(kopf + ";   B500A    \n", Zeile(Alles(42, 0, 1, beton), "   Material", 3));
    Optionen({0, 0, 0, 0, 1});
    EXPECT_EQ(kopf + ";   B500A    \n", Zeile(Alles(41, 0, 1, beton), "   Material", 3));
}

TEST_F(Fallbeschreibung, CrackProofBlock)
{
    // 30-family, method 1 on exposure row 0, restraint by tension (self-induced) with
    // k_z,t = 1.0, slowly hardening concrete, the line for the internal forces.
    Optionen({1, 0, 1, 0, 1});
    EXPECT_EQ("   Material: C25/30,;   B500A    \n"
              "   Bewehrungstyp Z (Zugbewehrung)\n"
              "   Verfahren nach DIN 1045-1, 11.2 (ohne direkte Berechnung), Expos.-Kl. nach Tab.19, Zeile 1 (Stb), w" MK
              "\\k" MK "r = 0.40 mm\n"
              "   Faktoren zur Berücksichtigung des Betonalters k" MK "\\z,t" MK "r = 0.50 (Zwang), k" MK "\\z,t0" MK
              "r = 0.65 (Last)\n"
              "   Grenzdurchmesser d" MK "\\sro" MK "r = 12 mm,  d" MK "\\sru" MK "r = 16 mm\n"
              "   Erstrissbildung aus Zugzwang (selbst induz.)\n"
              "   Für die Begrenzung der Rissbreite gilt k" MK "\\z,t" MK "r = 1.0\n"
              "   Langsam erhärtender Beton (Reduktion der Mindestbewehrung)\n"
              "   Langfristige Lasteinwirkung\n"
              "   Grundbewehrung: " LAGEN("3.00", "5.00") "\n"
              "   Die Spannungsdehnungslinie des Betons wird nach 9.1.5 angenommen.\n" +
                  std::string(kExtremiert),
              Fall_Text(32, 0, {{24, 1}, {39, 0}, {103, 0.5f}, {178, 0.65f}, {60, 12}, {62, 16}, {100, 1}, {117, 1}, {150, 1}},
                        kLagen));
    // Four layers: d_sr1 .. d_sr4 are the parameters 62, 63, 61, 60.
    EXPECT_EQ("   Grenzdurchmesser d" MK "\\sr1" MK "r = 16 mm,  d" MK "\\sr2" MK "r = 20 mm,  d" MK "\\sr3" MK
              "r = 14 mm,  d" MK "\\sr4" MK "r = 12 mm\n",
              Zeile(Alles(32, 2, 1, {{60, 12}, {61, 14}, {62, 16}, {63, 20}}), "   Grenzdurchmesser"));
}

TEST_F(Fallbeschreibung, CrackProofMethodLine)
{
    const std::string wk = "w" MK "\\k" MK "r = ";
    const std::string wcal = "w" MK "\\cal" MK "r = ";
    struct Fall {
        uint32_t code;
        int methode;
        Werte p, r;
        std::string zeile;  // after "   Verfahren nach "
    } faelle[] = {
        {32, 1, {{39, 2}}, {}, "DIN 1045-1, 11.2 (ohne direkte Berechnung), Expos.-Kl. nach Tab.19, Zeile 3 (Stb), " + wk + "0.30 mm"},
        {32, 4, {{39, 3}}, {}, "DIN 1045-1, 11.2 (direkte Berechnung), Anforderungskl. A-D nach Tab.18, " + wk + "0.20 mm"},
        {32, 1, {{39, 4}}, {}, "DIN 1045-1, 11.2 (ohne direkte Berechnung), geringere Rissbreiten: " + wk + "0.15 mm"},
        {32, 1, {{39, 5}}, {}, "DIN 1045-1, 11.2 (ohne direkte Berechnung), geringere Rissbreiten: " + wk + "0.10 mm"},
        {32, 1, {{39, -1.1f}, {59, 0.25f}}, {}, "DIN 1045-1, 11.2 (ohne direkte Berechnung), Rissbreite 0.25 mm"},
        {62, 1, {{39, 1}}, {}, "DIN-Fb 102, 4.4.2 (ohne direkte Berechnung), Anforderungsklassen E nach Tabelle 4.118, " + wk + "0.30 mm"},
        {62, 4, {{39, 3}}, {}, "DIN-Fb 102, 4.4.2 (direkte Berechnung), Anforderungskl. A-D nach Tab.4.118, " + wk + "0.20 mm"},
        // The EC 2 layouts answer -1.1 for the requirement row: float 39 = 3 is not read.
        {42, 1, {{59, 0.3f}}, {{39, 3}}, "EC 2, 7.3 (ohne direkte Berechnung), Rissbreite 0.30 mm"},
        {92, 4, {{59, 0.2f}}, {{39, 0}}, "EC 2, 7.3 (direkte Berechnung), Rissbreite 0.20 mm"},
        {32, 2, {{59, 0.25f}, {40, 1}}, {}, "P. Schießl, Heft 400, DAfStb, Rissbreite 0.25 mm, schlechte Verbundeigenschaften"},
        {42, 3, {{59, 0.2f}}, {}, "P. Noakowski, Beton- und Stahlbetonbau 80, Rissbreite 0.20 mm, gute Verbundeigenschaften"},
        // Old codes: floats 53 and 34 (width, bond) and 33 (environment row).
        {2, 3, {}, {{53, 0.2f}, {34, 1}}, "P. Noakowski, Beton- und Stahlbetonbau 80, Rissbreite 0.20 mm, schlechte Verbundeigenschaften"},
        {2, 1, {}, {{33, 0}}, "DIN 1045, 17.6, Umweltbedingung nach Tabelle 10, Zeile 1, " + wcal + "0.40 mm"},
        {2, 4, {}, {{33, 2}}, "DIN 1045, 17.6, Umweltbedingung nach Tabelle 10, Zeile 3, " + wcal + "0.25 mm"},
        {2, 1, {}, {{33, 4}}, "DIN 1045, 17.6, Umweltbedingung nach Tabelle 17.6-1, Heft 400, DAfStb, " + wcal + "0.20 mm"},
        {2, 1, {}, {{33, 5}}, "DIN 1045, 17.6, Umweltbedingung nach Tabelle 17.6-1, Heft 400, DAfStb, " + wcal + "0.15 mm"},
    };
    for (const Fall& f : faelle) {
        Optionen({f.methode});
        EXPECT_EQ("   Verfahren nach " + f.zeile + "\n", Zeile(Alles(f.code, 0, 1, f.p, f.r), "   Verfahren"))
            << f.code << " method " << f.methode;
    }
    // Any other method prints no method line.
    Optionen({0});
    EXPECT_EQ("", Zeile(Alles(32, 0, 1, {}), "   Verfahren"));
}

TEST_F(Fallbeschreibung, CrackProofRestraint)
{
    const std::string kzt = "   Für die Begrenzung der Rissbreite gilt k" MK "\\z,t" MK "r = 1.0\n";
    const std::string hinweis = "   Hinweis: keine Ermittlung der Mindestbewehrung infolge Zwang !\n";
    struct Fall {
        uint32_t code;
        int kind, wort2;
        Werte p, r;
        std::string erstriss;  // the first-crack line, or the note
        bool mit_kzt;
    } faelle[] = {
        {42, 0, 1, {{100, 11}}, {}, "   Erstrissbildung aus Zugzwang\n", false},
        {32, 0, 1, {{100, 11}}, {}, "   Erstrissbildung aus Zugzwang (außerhalb induz.)\n", false},
        {32, 0, 1, {{100, 2}, {117, 1}}, {}, "   Erstrissbildung aus Biegezwang (selbst induz.)\n", true},
        {92, 0, 1, {{100, 12}, {117, 1}}, {}, "   Erstrissbildung aus Biegezwang\n", true},
        {62, 0, 1, {{100, 1}}, {}, "   Erstrissbildung aus Zugzwang (selbst induz.)\n", true},
        {32, 3, 1, {{100, 12}}, {}, "   Erstrissbildung aus Biegezwang (außerhalb induz.)\n", true},
        {32, 3, 1, {{100, 13}, {117, 1}}, {}, "   Erstrissbildung ohne Zwang\n", false},
        {32, 0, 0, {{100, 1}}, {}, hinweis, false},
        {32, 0, 1, {{100, 0.5f}}, {}, hinweis, false},
        // Old codes: restraint kind float 99.
        {2, 0, 0, {}, {{99, 2}}, "   Erstrissbildung aus Biegezwang\n", false},
        {2, 0, 0, {}, {{99, 0}}, hinweis, false},
    };
    for (const Fall& f : faelle) {
        Optionen({1, 0, f.wort2});
        const std::string text = Alles(f.code, f.kind, 1, f.p, f.r);
        const std::string anfang = f.erstriss.substr(0, 10);
        EXPECT_EQ(f.erstriss, Zeile(text, anfang)) << f.code << " kind " << f.kind;
        EXPECT_EQ(f.mit_kzt ? kzt : "", Zeile(text, "   Für die")) << f.code << " kind " << f.kind;
    }
    // Method 4 with short-term loading; the crack option of element kind 6.
    Optionen({4, 0, 1});
    Brand_Einstellungen.Rissoption = 1;
    EXPECT_EQ("   Erstrissbildung ohne Zwang\n"
              "   Mindestzugfestigkeit des Betons berücksichtigen, wenn k" MK "\\zt" MK "r ‗ 1\n"
              "   Kurzfristige Lasteinwirkung\n",
              Zeile(Alles(32, 6, 1, {{100, 3}, {138, 1}}), "   Erstriss", 3));
}

TEST_F(Fallbeschreibung, StressStrainLine)
{
    struct Fall {
        uint32_t code;
        std::initializer_list<int32_t> o;
        std::string linie;  // "" for none
    } faelle[] = {
        {32, {1, 0, 0, 0, 0}, "nach 9.1.6"},
        {32, {1, 0, 0, 0, 1}, "nach 9.1.5"},
        {32, {1, 0, 0, 0, 2}, "linear mit ║ = E" MK "\\s" MK "r/E" MK "\\cm" MK "r"},
        {63, {0, 1, 0, 1}, "nach 4.2.1.3.3 a)"},
        {64, {1, 0, 0, 0}, "nach 4.2.1.3.3 b)"},
        {44, {1, 0, 0, 0}, "nach 3.1.7"},
        {92, {1, 0, 0, 0, 1}, "nach 3.1.5"},
        {35, {0, 0, 0, 1, 1}, "nach 9.1.6"},  // mapped code 5: always the design line
        {37, {0, 1}, " zur Schnittgrößenermittlung wird nach 9.1.5"},
        {98, {0, 2}, " zur Schnittgrößenermittlung wird linear mit ║ = E" MK "\\s" MK "r/E" MK "\\cm" MK "r"},
        {31, {0, 0, 0, 0, 1}, ""},
        {72, {0, 0}, ""},
        {2, {1, 0, 0, 0, 1}, ""},
    };
    for (const Fall& f : faelle) {
        Optionen(f.o);
        const std::string text = Alles(f.code, 0, 1, {});
        const std::string linie = f.linie.empty() || f.linie[0] == ' ' ? f.linie : " wird " + f.linie;
        EXPECT_EQ(f.linie.empty() ? "" : "   Die Spannungsdehnungslinie des Betons" + linie + " angenommen.\n",
                  Zeile(text, "   Die Spannungsdehnungslinie"))
            << f.code;
    }
}

TEST_F(Fallbeschreibung, GivenReinforcementOfTheProofs)
{
    const std::string asb0 = ",  a" MK "\\sb0" MK "r = 2.50" CM2 "/m";
    Buegel(2.5);
    struct Fall {
        uint32_t code;
        int kind, form;
        std::initializer_list<int32_t> o;
        Werte p;
        std::string werte;  // after "   Grundbewehrung: "
    } faelle[] = {
        {33, 0, 1, {0, 1}, {}, LAGEN("3.00", "5.00")},
        // Shear fatigue (word 4) adds the stirrups; kind 4 reads word 5 outside the EC 2 families.
        {33, 0, 1, {0, 1, 0, 0, 1}, {}, LAGEN("3.00", "5.00") + asb0},
        {33, 4, 1, {0, 1, 0, 0, 1}, {}, VIER("4.00", "5.00", "3.00", "2.00")},
        {33, 4, 1, {0, 1, 0, 0, 0, 1}, {}, VIER("4.00", "5.00", "3.00", "2.00") + asb0},
        {43, 4, 1, {0, 1, 0, 0, 1}, {}, VIER("4.00", "5.00", "3.00", "2.00") + asb0},
        {33, 3, 1, {0, 1, 0, 0, 1}, {}, LAGEN("3.00", "5.00")},
        // A ring (inner radius 10 cm): outer b46, inner b48; element kind 3 folds both into the outer.
        {32, 0, 4, {1}, {{0, 30}, {1, 10}}, RINGE("3.00", "5.00")},
        {32, 3, 4, {1}, {{0, 30}, {1, 10}}, RINGE("8.00", "0.00")},
    };
    for (const Fall& f : faelle) {
        Optionen(f.o);
        EXPECT_EQ("   Grundbewehrung: " + f.werte + "\n", Zeile(Alles(f.code, f.kind, f.form, f.p, kLagen), "   Grundbewehrung"))
            << f.code << " kind " << f.kind;
    }
    // The polygon of element kind 6 lists the stored layer values up to the group count, and never
    // more than the four layers: 2 groups, then 9 groups over three stored values.
    Maxima({{4, 1.5}, {5, 2.5}, {6, 3.5}});
    Optionen({1});
    Gruppen(2);
    EXPECT_EQ("   Grundbewehrung: A" MK "\\s01" MK "r = 1.50" CM2 ",  A" MK "\\s02" MK "r = 2.50" CM2 "\n",
              Zeile(Alles(32, 6, 5, {}), "   Grundbewehrung"));
    Gruppen(9);
    EXPECT_EQ("   Grundbewehrung: A" MK "\\s01" MK "r = 1.50" CM2 ",  A" MK "\\s02" MK "r = 2.50" CM2 ",  A" MK
              "\\s03" MK "r = 3.50" CM2 "\n",
              Zeile(Alles(32, 6, 5, {}), "   Grundbewehrung"));
}

TEST_F(Fallbeschreibung, StateTwoLine)
{
    const std::string kopf = "   Berechnung nach Zustand 2 mit Grundbewehrung: ";
    Gruppen(5);
    struct Fall {
        int kind, form;
        Werte p;
        std::string zeilen;
        int n;
    } faelle[] = {
        {0, 1, {}, kopf + LAGEN("3.00", "5.00") "\n", 1},
        {0, 4, {{0, 30}, {1, 10}}, kopf + RINGE("3.00", "5.00") "\n", 1},
        {2, 1, {}, kopf + "\n   " VIER("4.00", "5.00", "3.00", "2.00") "\n", 2},
        {6, 1, {}, kopf + "\n   Rechteck: " VIER("0.00", "0.00", "0.00", "0.00") "\n", 2},
        // The polygon lists its five group areas, broken after the third.
        {6, 5, {}, kopf + "A" MK "\\s01" MK "r = 1.00" CM2 ",  A" MK "\\s02" MK "r = 2.00" CM2 ",  A" MK "\\s03" MK
                       "r = 3.00" CM2 ",  \n     A" MK "\\s04" MK "r = 4.00" CM2 ",  A" MK "\\s05" MK "r = 5.00" CM2 "\n",
         2},
    };
    Optionen({0});
    for (const Fall& f : faelle)
        EXPECT_EQ(f.zeilen, Zeile(Alles(37, f.kind, f.form, f.p, kLagen), "   Berechnung", f.n)) << f.kind << "/" << f.form;
}

class Brandbeschreibung : public Fallbeschreibung {
protected:
    void SetUp() override
    {
        Fallbeschreibung::SetUp();
        BrandEinstellungen& b = Brand_Einstellungen;
        b = {};
        b.Zonen = 10;
        b.Dauer = 90;
        b.Feuchte = 3.0;
        b.Leitfaehigkeit = 1;
        b.Rohdichte = 2300;
        b.Grenztemperatur = 500;
        b.Klasse = 2;
        b.Knicklaenge = 3.5;
    }
    // A solid circle (r = 30 cm, outer layer b46 = 3 cm²) of element kind 0 with tension
    // reinforcement (type Z) under proof code code.
    std::string Kreis(uint32_t code) { return Alles(code, 0, 4, {}, {{0, 30}, {24, 1}, {46, 3}}); }
};

const char* const kNorm = "   Festigkeitsabminderung nach DIN EN 1992-1-2, 3.2.2 (Beton) und 3.2.3 (Bewehrung).\n";

TEST_F(Brandbeschreibung, CircleOfABendingDesign)
{
    EXPECT_EQ("   Material: C25/30,;   B500A    \n"
              "   Biegebemessung (Brandschutz) Bewehrungstyp Z (Außenbewehrung)\n"
              "   Zonenmethode (10 Zonen)\n"
              "   Branddauer 90 min, Betonfeuchte 3.0%, obere Grenze der thermischen Leitfähigkeit\n"
              "   Normalbeton mit quarzhaltigen Zuschlägen, ╦" MK "\\c" MK "r = 2300 kg/m·, warmgewalzter Bewehrungsstahl\n"
              "   Annahme: Betontemperatur des kältesten Querschnittspunkts (Punkt M)\n"
              "   Festigkeitsabminderung mit dem genauen ('Heiß') Verfahren\n"
              "   Grundbewehrung: " RINGE("3.00", "0.00") "\n" +
                  std::string(kNorm),
              Kreis(71));
    // Given temperatures replace the method, duration and assumption lines; the ineffective edge
    // is not listed then, the damaged edge is.
    Brand_Einstellungen.Temperaturen_Gegeben = 1;
    Brand_Einstellungen.Betontemperatur = 400;
    Brand_Einstellungen.Stahltemperatur = 350;
    Brand_Einstellungen.Schaedigungstiefe = 1.5;
    Brand_Einstellungen.Randstreifen = 0.5;
    EXPECT_EQ("   Temperaturen Beton ░" MK "\\c" MK "r = 400°C, Stahl ░" MK "\\s" MK "r = 350°C\n"
              "   statisch unwirksamer Rand a" MK "\\z" MK "r = 1.50 cm\n"
              "   Normalbeton mit quarzhaltigen Zuschlägen, ╦" MK "\\c" MK "r = 2300 kg/m·, warmgewalzter Bewehrungsstahl\n"
              "   Festigkeitsabminderung mit dem genauen ('Heiß') Verfahren\n",
              Zeile(Kreis(71), "   Temperaturen", 4));
}

TEST_F(Brandbeschreibung, RectangleOfKind0PrintsNoFireSettings)
{
    const std::string text = Alles(71, 0, 1, {{24, 1}});
    EXPECT_EQ("   Material: C25/30,;   B500A    \n"
              "   Biegebemessung (Brandschutz) Bewehrungstyp Z (Zugbewehrung)\n"
              "   Grundbewehrung: " LAGEN("0.00", "0.00") "\n",
              text);
}

TEST_F(Brandbeschreibung, Kind6WithTheAnnexConductivity)
{
    NadEC2Parameter nad{};
    nad.Form_Lambda_c = 2;
    Externer_Querschnitt.Anhang = &nad;
    Brand_Einstellungen.Seiten = 1 | 8;
    Brand_Einstellungen.Zuschlag = 1;
    Brand_Einstellungen.Stahlart = 1;
    Brand_Einstellungen.Randstreifen = 0.5;
    Optionen({0, 0, 0, 1});  // word 3: the simplified strength reduction of element kind 6
    EXPECT_EQ("   Material: C25/30,;   B500A    \n"
              "   Biegebemessung (Brandschutz)\n"
              "   Zonenmethode (10 Zonen), Beflammung von links, unten,\n"
              "   Branddauer 90 min, Betonfeuchte 3.0%, Grenze der thermischen Leitfähigkeit s. NAD\n"
              "   Normalbeton mit kalksteinhaltigen Zuschlägen, ╦" MK "\\c" MK
              "r = 2300 kg/m·, kaltverformter Bewehrungsstahl, statisch unwirksamer Rand a" MK "\\z" MK "r = 0.50 cm\n"
              "   Annahme: Betontemperatur des kältesten Querschnittspunkts (Punkt M)\n"
              "   Festigkeitsabminderung mit dem vereinfachten ('Kalt') Verfahren\n"
              "   Grundbewehrung: Rechteck: A" MK "\\s01" MK "r = 0.00" CM2 "\n"
              "   Festigkeitsabminderung nach DIN EN 1992-1-1, 3.1.5 (Beton) und 3.2 (Bewehrung).\n",
              Alles(81, 6, 1, {}));
    EXPECT_EQ(1, Brand_Einstellungen.Einstellung);
    // The 30-family keeps the word of the settings; Zilch/Müller/Reitmayer breaks the line.
    Optionen({0, 3});
    EXPECT_NE(std::string::npos,
              Alles(71, 6, 1, {}).find("   Zonenmeth. n. Zilch/Müller/Reitmayer (10 Zonen),\n   Beflammung von links, unten,\n"
                                       "   Branddauer 90 min, Betonfeuchte 3.0%, obere Grenze"));
}

TEST_F(Brandbeschreibung, RuleAndMethodLine)
{
    struct Fall {
        uint32_t code;
        int regel, verfahren;
        std::string zeile;
        bool mit_norm;  // the closing rule line
    } faelle[] = {
        {81, 3, 0, "   Gleichung (5.7):  FWK  R 90  , l" MK "\\0,fi" MK "r = 3.50 m\n", false},
        {71, 0, 5, "   Gleichung (5.7):  FWK  R 90  , l" MK "\\0,fi" MK "r = 3.50 m\n", true},
        {81, 2, 0, "   Tabelle 5.2a:  FWK  R 90  , l" MK "\\0,fi" MK "r = 3.50 m\n", false},
        {71, 2, 0, "   DIN 4102-4, Tabelle 31:  FWK F 90-A , l" MK "\\col,fi" MK "r = 3.50 m\n", false},
        {71, 0, 4, "   DIN 4102-4, Tabelle 31:  FWK F 90-A , l" MK "\\col,fi" MK "r = 3.50 m\n", true},
        {71, 0, 3, "   Zonenmethode n. Zilch/Müller/Reitmayer (10 Zonen)\n", false},
        {71, 0, 2, "   Zonenmethode n. Cyllok/Achenbach (10 Zonen)\n", false},
        {71, 0, 1, "   Isothermenmethode (░" MK "\\crit" MK "r = 500°C)\n", true},
    };
    for (const Fall& f : faelle) {
        Optionen({f.regel, f.verfahren});
        const std::string text = Kreis(f.code);
        EXPECT_EQ(f.zeile, Zeile(text, "   Biegebemessung", 2).substr(Zeile(text, "   Biegebemessung").size()))
            << f.code << " " << f.regel << "/" << f.verfahren;
        EXPECT_EQ(f.mit_norm ? kNorm : "", Zeile(text, "   Festigkeitsabminderung nach")) << f.regel << "/" << f.verfahren;
        // Tables and the equation leave out the calculation lines.
        const bool tabelle = f.regel >= 2 || f.verfahren >= 4;
        EXPECT_EQ(tabelle, Zeile(text, "   Branddauer").empty()) << f.regel << "/" << f.verfahren;
    }
    // A required class outside the text table.
    Brand_Einstellungen.Klasse = 5;
    Optionen({2, 0});
    EXPECT_EQ("   DIN 4102-4, Tabelle 31:  FWK ---, l" MK "\\col,fi" MK "r = 3.50 m\n", Zeile(Kreis(71), "   DIN 4102"));
}

TEST_F(Brandbeschreibung, StrengthReduction)
{
    const std::string vorverformung = "thermisch bedingte Vorverformungen nicht berücksichtigen";
    struct Fall {
        int wort, wort2, option, verfahren;
        std::string zeile;  // "" for none
    } faelle[] = {
        {0, 0, 0, 0, "   Festigkeitsabminderung mit dem genauen ('Heiß') Verfahren\n"},
        {1, 1, 0, 0, "   Festigkeitsabminderung mit dem vereinfachten ('Kalt') Verfahren, " + vorverformung + "\n"},
        {2, 0, 1, 1, "   Festigkeitsabminderung mit dem vereinfachten ('Kalt') Verfahren, " + vorverformung + "\n"},
        {-1, 0, 1, 0, "   " + vorverformung + "\n"},
        {-1, 1, 0, 0, "   " + vorverformung + "\n"},
        {-1, 0, 0, 0, ""},
        {0, 1, 1, 2, ""},
        {0, 1, 1, 3, ""},
    };
    for (const Fall& f : faelle) {
        Brand_Einstellungen.Einstellung = f.wort;
        Brand_Einstellungen.Option = f.option;
        Optionen({0, f.verfahren, f.wort2});
        const std::string text = Kreis(71);
        const std::string zeile = Zeile(text, "   Festigkeitsabminderung mit") + Zeile(text, "   thermisch");
        EXPECT_EQ(f.zeile, zeile) << f.wort << "/" << f.wort2 << "/" << f.option << "/" << f.verfahren;
    }
    // The rule line: the simplified reduction of DIN 1045-1 or EN 1992-1-1, the draft standard.
    struct Regel {
        uint32_t code;
        int regel, wort;
        std::string zeile;
    } regeln[] = {
        {71, 0, 1, "   Festigkeitsabminderung nach DIN 1045-1 - 9.1.5 (Beton) und 9.2.3 (Bewehrung).\n"},
        {81, 0, 1, "   Festigkeitsabminderung nach DIN EN 1992-1-1, 3.1.5 (Beton) und 3.2 (Bewehrung).\n"},
        {81, 0, 2, kNorm},
        {71, 1, 0, "   Festigkeitsabminderung nach DIN ENV 1992-1-2 (Vornorm, 5.97), Anhang A.\n"},
    };
    for (const Regel& r : regeln) {
        Brand_Einstellungen.Einstellung = r.wort;
        Brand_Einstellungen.Option = 0;
        Optionen({r.regel});
        EXPECT_EQ(r.zeile, Zeile(Kreis(r.code), "   Festigkeitsabminderung nach")) << r.code << "/" << r.wort;
    }
    // The draft standard has no conductivity text.
    EXPECT_EQ("   Vornorm, Branddauer 90 min, Betonfeuchte 3.0%,\n", Zeile(Kreis(71), "   Vornorm"));
}

TEST_F(Brandbeschreibung, BucklingSafety)
{
    Gruppen(10);
    Brand_Einstellungen.Seiten = 4;
    EXPECT_EQ("   Material: C25/30,;   B500A    \n"
              "   Berechnung nach Zustand 2 mit Grundbewehrung: A" MK "\\s01" MK "r = 1.00" CM2 ",  A" MK "\\s02" MK
              "r = 2.00" CM2 ",  A" MK "\\s03" MK "r = 3.00" CM2 ",  \n     A" MK "\\s04" MK "r = 4.00" CM2 ",  A" MK
              "\\s05" MK "r = 5.00" CM2 ",  A" MK "\\s06" MK "r = 6.00" CM2 ",  A" MK "\\s07" MK "r = 7.00" CM2
              ",  A" MK "\\s08" MK "r = 8.00" CM2 " ...\n"
              "   Zonenmethode (10 Zonen), Beflammung von oben,\n"
              "   Branddauer 90 min, Betonfeuchte 3.0%, obere Grenze der thermischen Leitfähigkeit\n"
              "   Normalbeton mit quarzhaltigen Zuschlägen, ╦" MK "\\c" MK "r = 2300 kg/m·, warmgewalzter Bewehrungsstahl\n"
              "   Annahme: Betontemperatur des kältesten Querschnittspunkts (Punkt M)\n"
              "   Festigkeitsabminderung mit dem genauen ('Heiß') Verfahren\n" +
                  std::string(kNorm),
              Alles(72, 0, 1, {}));
    // A circle ends the method line; given temperatures with the damaged edge on one line.
    Gruppen(2);
    Optionen({0, 2});
    EXPECT_EQ("   Zonenmeth. n. Cyllok/Achenbach (10 Zonen),\n"
              "   Branddauer 90 min, Betonfeuchte 3.0%, obere Grenze der thermischen Leitfähigkeit\n",
              Zeile(Alles(82, 0, 4, {}, {{0, 30}}), "   Zonenmeth.", 2));
    Brand_Einstellungen.Temperaturen_Gegeben = 1;
    Brand_Einstellungen.Betontemperatur = 400;
    Brand_Einstellungen.Stahltemperatur = 350;
    Brand_Einstellungen.Schaedigungstiefe = 1.5;
    Optionen({0, 0});
    EXPECT_EQ("   Temperaturen Beton ░" MK "\\c" MK "r = 400°C, Stahl ░" MK "\\s" MK "r = 350°C, gesch.Rand a" MK "\\z" MK
              "r = 1.50 cm\n"
              "   Normalbeton mit quarzhaltigen Zuschlägen, ╦" MK "\\c" MK "r = 2300 kg/m·, warmgewalzter Bewehrungsstahl\n",
              Zeile(Alles(72, 0, 1, {}), "   Temperaturen", 2));
}

TEST_F(Fallbeschreibung, OldListingModes)
{
    // Mode 0: the old heading with the shear design of BSt 420 and γ = 1.75; symmetric
    // reinforcement of a compression member; a plate's L1 = 4 and L2 = 5 cm² as two layers.
    faktoren_[1] = 1.75;
    Optionen({1});
    EXPECT_EQ("   Material: B25, BSt 420 (Biegung), BSt 420 (Schub)      Biegebemessung (\xC0" MK "\\b" MK
              "r variabel) und Schubbemessung (\xC0" MK "\\s" MK "r = 1.75, BSt 420):\n"
              "   Symmetrische Bewehrung, Druckglied\n"
              "   Grundbewehrung: " LAGEN("4.00", "5.00") "\n",
              Alles(1, 2, 1, {}, {{25, 1}, {26, 1}, {27, 1}, {16, 1}, {17, 2}, {18, 1}, {45, 2}, {46, 3}, {47, 4}, {48, 5}},
                    0));
    // Mode 2: the type line with the member kind and four layers.
    Optionen({});
    EXPECT_EQ("   Material: B15, BSt 220/340      Biegebemessung (\xC0" MK "\\b" MK "r variabel)\n"
              "   Bewehrungstyp N (Bewehrung einachsig), Biegeglied\n"
              "   Grundbewehrung: " VIER("4.00", "5.00", "3.00", "2.00") "\n",
              Alles(1, 2, 1, {}, {{24, 1}, {45, 2}, {46, 3}, {47, 4}, {48, 5}}, 2));
    // Mode 2, stress proof: the short form of crack and fatigue proof (floats 29 and 31 carry
    // +0.1), the given layers, and the control design always.
    Optionen({2});
    EXPECT_EQ("   Material: C25/30,;   B500A    \n"
              "   Rissnachweis nach Heft 400, DAfStb: Rissbreite 0.25 mm\n"
              "Schwingnachweis: Schwingbreite 180 MN/m" MK "/2" MK "r\n"
              "   Grundbewehrung: " VIER("4.00", "5.00", "3.00", "2.00") "\n"
              "   Zur Kontrolle der Grundbewehrung erfolgt vorab eine Bemessung der Nachweis-Schnittgrößen - \n"
              "   der Startvektor der Bewehrung wird ggf. angepasst (Bemess. mit Bew.-Typ N, ohne Mindestbew.)\n" +
                  std::string(kExtremiert),
              Alles(34, 2, 1, {}, {{24, 1}, {29, 0.35f}, {31, 180.1f}, {45, 2}, {46, 3}, {47, 4}, {48, 5}}, 2));
    // Mode 0 of a circle: the environment row of DIN 1045 and the ring line.
    Optionen({1});
    const std::string kreis = Alles(35, 0, 4, {{0, 30}}, {{23, 2}, {46, 3}}, 0);
    EXPECT_EQ("   Rissnachweis nach DIN 1045: Umweltbedingung nach Tabelle 10, Zeile 2\n"
              "Schwingnachweis: Schwingbreite -0 MN/m" MK "/2" MK "r\n"
              "   Grundbewehrung: " RINGE("3.00", "0.00") "\n",
              Zeile(kreis, "   Rissnachweis", 3));
}

TEST_F(Fallbeschreibung, NormVariantIsRestored)
{
    const int alt = Get_Norm_Variante();
    Set_Norm_Variante(1);
    optionen_[5] = 2;  // norm choice of the bending design of a beam: variant 0
    Fall_Text(31, 0, {});
    EXPECT_EQ(1, Get_Norm_Variante());
    Set_Norm_Variante(alt);
}

TEST(Vordehnung, ThirteenGroupsBreakAfterTheSixthAndTwelfth)
{
    FILE* fp = std::tmpfile();
    double v[13];
    for (int i = 0; i < 13; ++i) v[i] = -0.5 * (i + 1);  // -0.5 .. -6.5 ‰, printed negated
    Print_Vordehnung_Bewehrung(fp, "  ", v, 13);
    std::string want = "  Vordehnung der Bewehrung: ";
    char item[64];
    for (int i = 0; i < 13; ++i) {
        if (i == 6 || i == 12) want += "\n  ";
        else if (i > 0) want += ", ";
        crt_snprintf(item, sizeof item, " ¥" MK "\\sV%d" MK "r = %.3fë", i + 1, 0.5 * (i + 1));
        want += item;
    }
    want += "\n";
    EXPECT_EQ(want, All_Of(fp));
    std::fclose(fp);
}

}  // namespace
