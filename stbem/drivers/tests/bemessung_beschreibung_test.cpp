// Section and case description of a result point: the shape lines, the stop after a user-defined
// section, the spiral-confined circle and the maximum ratio; the material line and the blocks of
// the bending design and the stress proof; the prestrain list and its line breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "appextr_points.h"
#include "appextr_results.h"
#include "bemessung_15.h"
#include "bemessung_21.h"
#include "bemessung_beschreibung.h"
#include "bemessung_parameter.h"
#include "dz_detail.h"
#include "nad_ec2.h"
#include "nad_ec69.h"
#include "parameter_hook.h"
#include "zw_test_files.h"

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

// The full line of text that starts with anfang, with its line end; empty when there is none.
std::string Zeile(const std::string& text, const std::string& anfang)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size() - 1;
        if (text.compare(pos, anfang.size(), anfang) == 0) return text.substr(pos, nl - pos + 1);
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
    static void Buegel(double a)
    {
        double maxima[12] = {};
        maxima[10] = a;
        Update_Schnittmaxima(0, maxima, 12);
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
        std::snprintf(item, sizeof item, " ¥" MK "\\sV%d" MK "r = %.3fë", i + 1, 0.5 * (i + 1));
        want += item;
    }
    want += "\n";
    EXPECT_EQ(want, All_Of(fp));
    std::fclose(fp);
}

}  // namespace
