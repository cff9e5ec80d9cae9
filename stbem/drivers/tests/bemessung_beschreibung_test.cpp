// Section description of a result point: the shape lines, the stop after a user-defined section,
// the spiral-confined circle and the maximum ratio.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "appextr_results.h"
#include "bemessung_beschreibung.h"
#include "dz_detail.h"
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

}  // namespace
