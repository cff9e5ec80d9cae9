// Prestressing data files: units, elements, tendons at a position, tabulated block values,
// malformed files and the one-time reading (lengths in the unit of the files).
#include "bridge/materials/vspgnchw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bridge/testing/work_dir.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// The work folder with the prestressing data freed before and after.
struct ProofDir : WorkDir {
    ProofDir() { Free_Vorspannung_Data(); }
    ~ProofDir() { Free_Vorspannung_Data(); }
};

// One tendon record after its mark: integer A, real B, four names between integers and reals.
std::string Spannglied(const std::string& name1)
{
    return "0 1 2.5 \xAE" + name1 +
           "\xAF 1 2 3 4 5 6 \xAE" "n2\xAF 1 2 3 4 5 6 7 8 9 10 11 12 1.0 2.0 3.0 1 2 3 4 5 "
           "\xAE" "n3\xAF 1 2 3 4 1 2 3 4 5 1 2 3 4 5 \xAE" "n4\xAF\n";
}

// Unit 1 with elements 100 (length 5) and 101; tendon 0 runs 0 - 2.5 - 5 through element 100;
// block 1 has two segments on element 100 and none on 101.
void Write_Data(const ProofDir& dir, const std::string& index_name = "BR120000.VSP",
                const std::string& extra_point = "")
{
    dir.Put(index_name.c_str(), "1 7 2 10 20 30 40 \xAEStab A\xAF 100 5.0 101 5.0\n");
    const std::string unit = "0\n" + Spannglied("Spg 1") + "-1\n" +
                             "0 0 0.0 1 1 1 1 1\n0 0 2.5 2 2 2 2 2\n0 0 5.0 3 3 3 3 3\n" +
                             extra_point + "-1\n" +
                             "1\n2\n0.0 1 1 1 1 1 1 2.5 2 2 2 2 2 2\n"
                             "2.5 10 10 10 10 10 10 5.0 20 20 20 20 20 20\n0\n";
    dir.Put("BR120001.VSP", unit.c_str());
}

}  // namespace

TEST(PrestressingData, TendonsAtAPosition)
{
    ProofDir dir;
    Write_Data(dir);
    int punkte = 0, einheit = -1;
    double laenge = 0.0;
    ASSERT_EQ(Get_Vorspannung_Element(100, &punkte, &einheit, &laenge), 1);
    EXPECT_EQ(punkte, 3);
    EXPECT_EQ(einheit, 0);
    EXPECT_EQ(laenge, 5.0);
    EXPECT_EQ(Get_Vorspannung_Element(999, &punkte, &einheit, &laenge), 0);
    int flags[4] = {};
    ASSERT_EQ(Get_Vorspannung_Element_Flags(101, flags), 1);
    EXPECT_EQ(flags[0], 10);
    EXPECT_EQ(flags[3], 40);

    VorspannLage* liste = nullptr;
    // Between two points of the tendon: one entry at d = 1.25, values interpolated.
    ASSERT_EQ(Get_Vorspannung_Spannglieder(100, 0, 0.25, &liste), 1);
    EXPECT_EQ(liste[0].position, 1.25);
    EXPECT_EQ(liste[0].werte[4], 1.5);
    EXPECT_STREQ(liste[0].spannglied->name1, "Spg 1");
    // On a point: at the start side it counts when the next point is the same tendon, at the end
    // side when the previous one is.
    EXPECT_EQ(Get_Vorspannung_Spannglieder(100, 0, 0.0, &liste), 1);
    EXPECT_EQ(liste[0].werte[0], 1.0);
    EXPECT_EQ(Get_Vorspannung_Spannglieder(100, 1, 0.5, &liste), 1);
    EXPECT_EQ(liste[0].werte[0], 2.0);
    EXPECT_EQ(Get_Vorspannung_Spannglieder(100, 1, 1.0, &liste), 1);
    EXPECT_EQ(liste[0].werte[0], 3.0);
    EXPECT_EQ(Get_Vorspannung_Spannglieder(101, 0, 0.5, &liste), 0);
}

TEST(PrestressingData, BlockValuesAtASegmentBoundary)
{
    ProofDir dir;
    Write_Data(dir);
    double v[6];
    // d = 2.5 ends segment 1 and starts segment 2: side 0 takes the next, side 1 the previous.
    ASSERT_EQ(Get_Vorspannung_Spannglied_Values(100, 1, 0, 0.5, v), 1);
    EXPECT_EQ(v[0], 10.0);
    ASSERT_EQ(Get_Vorspannung_Spannglied_Values(100, 1, 1, 0.5, v), 1);
    EXPECT_EQ(v[5], 2.0);
    // Inside segment 2 at d = 3.75: g = (5 - 3.75)/2.5 = 0.5, the mean of 10 and 20.
    ASSERT_EQ(Get_Vorspannung_Spannglied_Values(100, 1, 1, 0.75, v), 1);
    EXPECT_EQ(v[2], 15.0);
    EXPECT_EQ(Get_Vorspannung_Spannglied_Values(101, 1, 0, 0.5, v), 2);  // no segment
    EXPECT_EQ(Get_Vorspannung_Spannglied_Values(100, 3, 0, 0.5, v), 1);  // block not given
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(Get_Vorspannung_Spannglied_Values(555, 1, 0, 0.5, v), 0);

    int units = 0, elements = 0, tendons = 0, second = 0;
    EXPECT_EQ(Get_Vorspannung_Counts(&units, &elements, &tendons), 1);
    EXPECT_EQ(units, 1);
    EXPECT_EQ(elements, 2);
    EXPECT_EQ(tendons, 1);
    char name[20];
    ASSERT_EQ(Get_Vorspannung_Stabzug(0, &second, &elements, &tendons, name), 1);
    EXPECT_EQ(second, 7);
    EXPECT_STREQ(name, "Stab A");
    EXPECT_EQ(Get_Vorspannung_Stabzug(1, &second, &elements, &tendons, name), 0);

    // Read once a process: changed files are not read again until the data are released.
    std::remove("BR120001.VSP");
    EXPECT_EQ(Get_Vorspannung_Spannglied_Values(100, 1, 0, 0.5, v), 1);
    Free_Vorspannung_Data();
    EXPECT_EQ(Get_Vorspannung_Spannglied_Values(100, 1, 0, 0.5, v), 0);
}

TEST(PrestressingData, FilesFoundIgnoringCaseAndNamesCutToFit)
{
    ProofDir dir;
    const std::string lang(40, 'x');
    dir.Put("br120000.vsp", ("1 7 1 10 20 30 40 \xAE" + lang + "\xAF 100 5.0\n").c_str());
    dir.Put("Br120001.Vsp", ("0\n" + Spannglied(lang) + "-1\n-1\n").c_str());
    int units = 0, elements = 0, tendons = 0, second = 0;
    EXPECT_EQ(Get_Vorspannung_Counts(&units, &elements, &tendons), 1);
    EXPECT_EQ(tendons, 1);
    char name[20];
    ASSERT_EQ(Get_Vorspannung_Stabzug(0, &second, &elements, &tendons, name), 1);
    EXPECT_EQ(std::string(name), std::string(19, 'x'));
    VorspannLage* liste = nullptr;
    EXPECT_EQ(Get_Vorspannung_Spannglieder(100, 0, 0.5, &liste), 0);
}

TEST(PrestressingData, PointOfAnUnknownElementInvalidatesWithTheBoxOnly)
{
    ProofDir dir;
    ZW_Reset_Layer();
    Write_Data(dir, "BR120000.VSP", "7 0 1.0 1 1 1 1 1\n");
    ::testing::internal::CaptureStdout();
    int punkte = 0, einheit = 0;
    double laenge = 0.0;
    EXPECT_EQ(Get_Vorspannung_Element(100, &punkte, &einheit, &laenge), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");  // no "ERR", no key wait
    EXPECT_EQ(ZW_Message_Title(), "Fehlermeldung");
    ASSERT_FALSE(ZW_Message_Lines().empty());
    EXPECT_EQ(ZW_Message_Lines()[0], "Initialisierung der Vorspannungsdaten fehlgeschlagen");
}

TEST(PrestressingData, OlderIndexRecordsAndMissingFiles)
{
    ProofDir dir;
    // No index file: no data, no message, every lookup answers 0.
    ZW_Reset_Layer();
    int flags[4] = {5, 5, 5, 5};
    EXPECT_EQ(Get_Vorspannung_Element_Flags(100, flags), 0);
    EXPECT_EQ(flags[0], 5);
    EXPECT_TRUE(ZW_Message_Lines().empty());
    Free_Vorspannung_Data();

    // A record without the settings, then one with them: -1 for the first unit, the warning.
    dir.Put("BR120000.VSP", "1 0 1 \xAE" "alt\xAF 100 5.0\n2 0 1 1 2 3 4 \xAE" "neu\xAF 200 4.0\n");
    dir.Put("BR120001.VSP", "0\n-1\n-1\n");
    dir.Put("BR120002.VSP", "0\n-1\n-1\n");
    EXPECT_EQ(Get_Vorspannung_Element_Flags(100, flags), 1);
    EXPECT_EQ(flags[0], -1);
    EXPECT_EQ(flags[3], -1);
    EXPECT_EQ(Get_Vorspannung_Element_Flags(200, flags), 1);
    EXPECT_EQ(flags[2], 3);
    EXPECT_EQ(ZW_Message_Title(), "Versionskonflikt entdeckt:");
    Free_Vorspannung_Data();

    // A tendon list that runs into the end of the file makes the data invalid.
    dir.Put("BR120000.VSP", "1 0 1 1 2 3 4 \xAEu\xAF 100 5.0\n");
    dir.Put("BR120001.VSP", ("0\n" + Spannglied("a")).c_str());
    EXPECT_EQ(Get_Vorspannung_Element_Flags(100, flags), 0);
}
