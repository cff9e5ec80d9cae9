// Biaxial design driver: the codes and elements it leaves alone, the set-up checks of the
// section and its groups, the limits and the shared option message, the bending write-back and
// listing with a scripted calculation, and one whole design through the calculation entry
// checked by an own fibre integration of the stored areas.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "stbnch/calc/tests/fasern21.h"
#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbem/drivers/tests/biaxial_fixture.h"
#include "stbnch/calc/calc21_nachweise.h"
#include "record/detailtabellen.h"
#include "dozuriro/extraction/dz_detail.h"
#include "juvlib/juv_notbuilt.h"
#include "dozuriro/model/loadnchw.h"
#include "stbem/drivers/tests/driver_fixtures.h"
#include "stbem/drivers/tests/parameter_hook.h"
#include "platform/msvcrt/zw_test_files.h"

#define MK "\xCE"

namespace {

int32_t* const Ints = TestParameter::Ints();
float* const Reals = TestParameter::Reals();
int Gefragt = 0;

// The shared parameter hook, counting the questions.
int Parameter_Hook(int point, int32_t** ints, float** reals, NachweisParameterAnhang** tail)
{
    ++Gefragt;
    return TestParameter::Hook(point, ints, reals, tail);
}

std::vector<int> Gruppenzahlen;  // Gruppen_Anzahl per call of the calculation
std::function<void(Calc21Record*)> Ergebnis;

int Rechnung(Calc21Record* r, FILE*, int)
{
    Gruppenzahlen.push_back(r->Gruppen_Anzahl);
    if (Ergebnis) Ergebnis(r);
    return 0;
}

class Biaxial : public BiaxialFixture {
protected:
    Biaxial() : BiaxialFixture(Rechnung) { detail_datei_ = false; }
    void SetUp() override
    {
        BiaxialFixture::SetUp();
        XtrHooks.nachweisParameter = Parameter_Hook;
        Reals[35] = 8;  // concrete class (30-family numbering)
        Reals[36] = 1;
        Gefragt = 0;
        Gruppenzahlen.clear();
        Ergebnis = nullptr;
    }
    using BiaxialFixture::Rechteck;
    // 30 cm wide, h high, every axis distance a (cm).
    static void Rechteck(float h, float a) { Rechteck(30, h, a); }
};

TEST_F(Biaxial, CodesAndElementsLeftAlone)
{
    // Mapped codes 7, 8 (old) and 17 (72) end before the parameter record is asked for.
    for (uint32_t code : {7u, 8u, 72u}) {
        Element e;
        e.Add({0, 0, 0, 0, 50, 20});
        EXPECT_EQ(0, Run(code, e)) << code;
        EXPECT_EQ(0, Gefragt) << code;
    }
    // Element kind 3, a polygon section of kind 2, a T-section of kind 6: 0, sections untouched.
    struct Fall {
        int kind, form;
    } faelle[] = {{3, 1}, {2, 5}, {6, 2}};
    for (const Fall& f : faelle) {
        Ints[7] = f.kind, Ints[5] = f.form;
        Element e;
        e.Add({0, 0, 0, 0, 50, 20});
        EXPECT_EQ(0, Run(31, e)) << f.kind;
        EXPECT_EQ(0u, e.Flags(0));
        EXPECT_EQ(0.0, e.R(0, 4));
    }
    EXPECT_TRUE(Gruppenzahlen.empty());
}

TEST_F(Biaxial, SectionChecks)
{
    const char* bezug = " Abbruch: Achsabstände in Bezug auf die Querschnittsabmessungen überprüfen !\n";
    const char* masse = " Abbruch: Querschnittsabmessungen überprüfen !\n";
    struct Fall {
        float h, a, f24;
        const char* text;  // null: accepted
    } faelle[] = {
        {10.0005f, 5, 0, bezug},      // h - 0.0005
        {10.002f, 5, 0, nullptr},     // h - 0.002
        {50, 5, 4, masse},            // group mode 4
        {50, 5, 3, nullptr},
    };
    for (const Fall& f : faelle) {
        Rechteck(f.h, f.a);
        Reals[24] = f.f24;
        Element e;
        e.Add({0, 0, 0, 0, 50, 20});
        std::rewind(listing_);
        Gruppenzahlen.clear();
        const int r = Run(31, e);
        if (f.text) {
            EXPECT_EQ(2, r) << f.h;
            EXPECT_EQ(f.text, Listing().substr(0, std::strlen(f.text))) << f.h;
            EXPECT_TRUE(Gruppenzahlen.empty());
        } else {
            EXPECT_EQ(0, r) << f.h;
            EXPECT_EQ(std::vector<int>{4}, Gruppenzahlen) << f.h;
        }
    }
}

TEST_F(Biaxial, PolygonGroupCount)
{
    Ints[7] = 6, Ints[5] = 5;
    Reals[24] = 4;  // not checked for a polygon section
    std::vector<ExterneGruppe> gruppen(65, ExterneGruppe{1, 50.0, 1.0});
    // A fresh run: the driver creates the record and its material set again.
    Free_Material_Set(&Calc21_Daten.Materialien);
    Reset_Bemessung_21();
    for (int n : {65, 64}) {
        Externer_Querschnitt = {};
        Externer_Querschnitt.Gruppenzahl = n;
        Externer_Querschnitt.Gruppenliste = gruppen.data();
        Element e;
        e.Add({0, 0, 0, 0, 50, 20});
        std::rewind(listing_);
        Gruppenzahlen.clear();
        const int r = Run(31, e);
        if (n == 65) {
            EXPECT_EQ(2, r);
            EXPECT_EQ(" Abbruch: Bewehrungsgruppen überprüfen !\n", Listing());
            EXPECT_TRUE(Gruppenzahlen.empty());
        } else {
            EXPECT_EQ(std::vector<int>{64}, Gruppenzahlen);
            EXPECT_EQ(50.0, Calc21_Daten.Gruppen[63].As_max);
        }
    }
    // The material lines of the model take 63 steel entries.
    EXPECT_EQ(63, Calc21_Daten.Materialien.Anzahl_Stahl);
}

TEST_F(Biaxial, MaximumRatioAndGroupLimits)
{
    // 30 x 50 cm: Ac = 0.15 m²; a group may hold max % x Ac.
    struct Fall {
        float f105;
        double max, as_max;  // %, cm²
    } faelle[] = {{0.05f, 8.0, 120.0}, {4.0f, 4.0, 60.0}};
    for (const Fall& f : faelle) {
        Reals[105] = f.f105;
        Element e;
        e.Add({0, 0, 0, 0, 50, 20});
        Run(31, e);
        EXPECT_DOUBLE_EQ(f.max, Calc21_Daten.Hoechstbewehrung) << f.f105;
        EXPECT_NEAR(f.as_max, Calc21_Daten.Gruppen[3].As_max, 1e-4) << f.f105;
    }
}

TEST_F(Biaxial, OptionMessageOncePerRunSharedWithTheUniaxialDriver)
{
    Hinweis_Einstellungen_Gezeigt = 0;
    testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
        Element e;
        e.Add({0, 0, 0, 0, 50, 20});
        EXPECT_EQ(0, Run(31, e, {0, 2}));  // o1 = 2 is out of range
    }
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string text = u8"Nachweis Biegebemessung DIN 1045-1\nBitte überprüfen Sie";
    const size_t p = err.find(text);
    EXPECT_NE(std::string::npos, p) << err;
    EXPECT_EQ(std::string::npos, err.find(text, p + 1));
    EXPECT_EQ(1, Hinweis_Einstellungen_Gezeigt);  // the uniaxial driver does not show it again
    testing::internal::CaptureStderr();
}

// The detail listing of point 0 goes to a file of its own.
class BiaxialListing : public Biaxial {
protected:
    BiaxialListing() { detail_datei_ = true; }
};

TEST_F(BiaxialListing, BendingWriteBackAndListing)
{
    // Given areas 1, 2, 3, 4 cm² (A_s01 = F47, A_s02 = F48, A_s03 = F46, A_s04 = F45); designed
    // 5, 1, 0, 6 cm²: increments 4, 0, 0, 2, totals 5, 2, 3, 6 = 16 cm² on 0.15 m² = 1.0667 %.
    Reals[47] = 1, Reals[48] = 2, Reals[46] = 3, Reals[45] = 4;
    Ergebnis = [](Calc21Record* r) {
        const double as[4] = {5, 1, 0, 6};
        for (int g = 0; g < 4; ++g) r->Ergebnisse[0].As[g] = as[g];
        r->Ergebnisse[0].eps[0] = -3.5, r->Ergebnisse[0].eps[2] = 12.5, r->Ergebnisse[0].eps[3] = 1.0;
        r->Ergebnisse[0].winkel = 30.0;
    };
    Element e;
    e.Add({-100, 0, 0, 0, 50, 20});
    EXPECT_EQ(0, Run(31, e));
    const double soll[9] = {5, 2, 3, 6, 16.0 * 0.01 / 0.15, 4, 0, 0, 2};
    for (int j = 0; j < 9; ++j) EXPECT_NEAR(soll[j], e.R(0, j), 1e-12) << j;
    EXPECT_EQ(6.0, e.R(0, 24));
    EXPECT_EQ(AB_BIEGUNG, e.Flags(0));
    const std::string text = Detail();
    for (const char* line :
         {"   Zweiachsige Biegebemessung:\n",
          "   Bemessungsschnittgrößen:  N" MK "\\Ed" MK "r = -100.00 kN,  M" MK "\\\xC1" "Ed" MK
          "r = 50.00 kNm,  M" MK "\\\xD3" "Ed" MK "r = 20.00 kNm\n",
          "   Biegebemessung:  A" MK "\\sb1" MK "r = 5.00 cm" MK "/2" MK "r,  A" MK "\\sb2" MK
          "r = 1.00 cm" MK "/2" MK "r,  A" MK "\\sb3" MK "r = 0.00 cm" MK "/2" MK "r,  A" MK
          "\\sb4" MK "r = 6.00 cm" MK "/2" MK "r\n",
          "   incl. Grundbewehrung:  A" MK "\\s1" MK "r = 5.00 cm" MK "/2" MK "r,  A" MK "\\s2" MK
          "r = 2.00 cm" MK "/2" MK "r,  A" MK "\\s3" MK "r = 3.00 cm" MK "/2" MK "r,  A" MK "\\s4" MK
          "r = 6.00 cm" MK "/2" MK "r,  \xCB" MK "\\s" MK "r = 1.07%\n"})
        EXPECT_NE(std::string::npos, text.find(line)) << line << "\n[" << text << "]";
}

TEST_F(Biaxial, FailureMasksOfTheResults)
{
    // 30 x 50 cm, maximum ratio 8 %: 8 % - 0.0005 of 0.15 m² is 119.9925 cm² in one group.
    struct Fall {
        uint32_t status;
        double as;
        uint32_t mask;
    } faelle[] = {
        {0x0, 10.0, 0x0},
        {0x0, 119.9925, 0x11000080u},
        {0x08, 10.0, 0x12000080u},
        {0x40, 10.0, 0x11000080u},
        {0x48, 10.0, 0x13000080u},
        {0x10, 10.0, 0x12000080u},
    };
    for (const Fall& f : faelle) {
        Ergebnis = [&f](Calc21Record* r) {
            r->Ergebnisse[0].flags = f.status;
            r->Ergebnisse[0].As[0] = f.as;
        };
        Element e;
        e.Add({0, 0, 0, 0, 50, 20});
        EXPECT_EQ(0, Run(31, e));
        EXPECT_EQ(AB_BIEGUNG | f.mask, e.Flags(0)) << std::hex << f.status << " " << f.as;
    }
}

TEST_F(Biaxial, FatigueProofNeedsTwoRecords)
{
    // Fatigue proof (code 33) with its proof switch: one section gets the fatigue bit and no
    // calculation is made.
    Reals[22] = 1;
    Element e;
    e.Add({0, 0, 0, 0, 50, 20});
    EXPECT_EQ(0, Run(33, e, {1}));
    EXPECT_EQ(AB_ERMUEDUNG, e.Flags(0));
    EXPECT_TRUE(Gruppenzahlen.empty());
}

// C30/37 and B500B on 30 x 50 cm, every axis distance 5 cm, under My = 150 kNm, Mz = 80 kNm,
// N = 0 through the calculation entry: the four corner areas the driver stores carry the moments
// by an own fibre integration with the laws of the material set (load factor 1.0 within 0.5 %).
TEST_F(Biaxial, DesignThroughTheEntryCarriesItsForces)
{
    Bemessung21_Rechnung = Calc_21_Nachweise;
    Reals[35] = 10;  // C30/37
    Reals[36] = 2;   // BSt 500
    // The same partial factors in the three situations: the set keeps those of the last pass.
    for (int j = 2; j < 10; j += 2) faktoren_[j] = 1.5, faktoren_[j + 1] = 1.15;
    Element e;
    e.Add({0, 0, 0, 0, 150, 80});
    EXPECT_EQ(0, Run(31, e)) << Listing();
    EXPECT_EQ(AB_BIEGUNG, e.Flags(0));
    const MaterialSet& m = Calc21_Daten.Materialien;
    const BetonKlasse& b = m.Beton[0];
    const MaterialKlasse& s = m.Stahl[0];
    EXPECT_NEAR(0.85 * 30.0 / 1.5, b.Fcd, 1e-9);  // alpha_cc fck / gamma_c, MN/m²
    EXPECT_NEAR(500.0 / 1.15, s.Fyd, 1e-9);
    const Gesetze21 g = {b.Fcd * 1000.0, b.Eps_c, b.Eps_cu, 2.0, s.Fyd * 1000.0, s.Fyd * 1000.0 / s.Es,
                         s.Ftd * 1000.0, s.Eps_uk};
    const Fasern21 fa = {g, {{0.10, 0.45, e.R(0, 21) * 1e-4}, {-0.10, 0.45, e.R(0, 22) * 1e-4},
                             {-0.10, 0.05, e.R(0, 23) * 1e-4}, {0.10, 0.05, e.R(0, 24) * 1e-4}}};
    EXPECT_NEAR(1.0, fa.Lastfaktor(150.0, 80.0), 0.005);
}

}  // namespace
