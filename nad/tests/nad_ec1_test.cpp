// Eurocode 1 block: table definitions, value records keyed by annex name, the basis step,
// comparison, copy and the writer.
#include "nad/nad_ec1.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "nad/tests/nad_test_util.h"

namespace {

const char* const Definitionen =
    "Kopf\n"
    "#TAB 1\nSchneelast\nZone\n 1 2 3 4\n 15 26 7 8\n 2 2 real\n"
    "#TAB2\nWind\nZone\n 0 0 0 0\n 0 0 0 0\n 3 1 real\n"
    "#TAB 8\nEC\nacht\n 0 0 0 0\n 0 0 0 0\n 1 1 real\n"
    "#TAB 9\nNA\nneun\n 0 0 0 0\n 0 0 0 0\n 1 1 real\n";

struct WuslFixture : testing::Test {
    TempDir data, dram;
    EnvGuard data_env{"DATA", data.path.c_str()};
    EnvGuard dram_env{"DRAM", dram.path.c_str()};
    NadWuslTabellen block = {};
    void SetUp() override {
        ASSERT_EQ(0, mkdir((data.path + "/NAD").c_str(), 0777));
        data.Put("NAD/WUSL-Tabs.def", Definitionen);
    }
    void TearDown() override { Free_WUSL_Tabellen(&block); }
};

TEST_F(WuslFixture, DefinitionsGiveTheTableShapes) {
    EXPECT_EQ(4, Read_WUSL_Tabs_Def(&block));
    const WuslTabelle* t = block.tabellen[0];
    ASSERT_NE(nullptr, t);
    EXPECT_STREQ("Schneelast", t->titel1);
    EXPECT_STREQ("Zone", t->titel2);
    EXPECT_STREQ("real", t->art);
    EXPECT_EQ(2, t->spalten);
    EXPECT_EQ(2, t->zeilen);
    EXPECT_EQ(14, t->layout[4]);  // 15 - 1
    EXPECT_EQ(24, t->layout[5]);  // 26 - 2
    EXPECT_EQ(7, t->layout[6]);
    EXPECT_EQ(nullptr, block.tabellen[3]);
    ASSERT_NE(nullptr, block.tabellen[8]);
    // An incomplete definition ends the reading.
    data.Put("NAD/WUSL-Tabs.def", "#TAB 3\nA\nB\n 1 2 3\n#TAB 4\nC\nD\n 0 0 0 0\n 0 0 0 0\n 1 1 r\n");
    EXPECT_EQ(0, Read_WUSL_Tabs_Def(&block));
    EXPECT_EQ(nullptr, block.tabellen[0]);
    EXPECT_EQ(nullptr, block.tabellen[3]);
    data.Put("NAD/WUSL-Tabs.def", "");
    std::remove((data.path + "/NAD/WUSL-Tabs.def").c_str());
    EXPECT_EQ(0, Read_WUSL_Tabs_Def(&block));
}

TEST_F(WuslFixture, RecordsByNamePrefixInFileOrder) {
    ASSERT_EQ(4, Read_WUSL_Tabs_Def(&block));
    data.Put("NAD/WUSL-Tabs.val",
             "#NAD\nEC-Standardparameter\n1\n~DATA\n0 2 2\n~TAB1\nStandard\n 1 2\n 3 4\n"
             "~TAB4\nnicht definiert\n 9 9\n"
             "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n"
             "#NAD\nDeutschland\n2\n~DATA\n0 1 2\n~TAB 1\nDE\n 5 6\n 7 8\n"
             "#NAD\nDeutschland (alt)\n3\n~TAB2\nalt\n 0.5 0.25 0.125\n~TAB99\n 0 0\n"
             "#NAD\nSchweiz\n4\n~DATA\n0 3 3\n");
    char path[600];
    crt_snprintf(path, sizeof path, "%s/NAD/WUSL-Tabs.val", data.path.c_str());
    EXPECT_EQ(1, Find_WUSL_NAD_Record(path, "EC-Standardparameter", &block));
    EXPECT_EQ(1, block.version);
    EXPECT_EQ(2, block.option1);
    EXPECT_EQ(1, block.tabellen[0]->hatWerte);
    EXPECT_DOUBLE_EQ(4, block.tabellen[0]->werte[3]);
    // Count 12 reads ten numbers; the two further ones stay in the file.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(i + 1, block.liste[i]) << i;
    // "Deutschland (alt)" is applied for "Deutschland" too, after the first record.
    EXPECT_EQ(1, Find_WUSL_NAD_Record(path, "Deutschland", &block));
    EXPECT_EQ(3, block.version);
    EXPECT_EQ(1, block.option1);
    EXPECT_DOUBLE_EQ(8, block.tabellen[0]->werte[3]);
    EXPECT_STREQ("DE", block.tabellen[0]->wertTitel);
    EXPECT_DOUBLE_EQ(0.125, block.tabellen[1]->werte[2]);
    EXPECT_EQ(1, block.liste[0]);  // count 0 reads nothing
    EXPECT_EQ(2, block.option2);  // the record "Schweiz" is not applied
    EXPECT_EQ(0, Find_WUSL_NAD_Record("/nicht/da", "Deutschland", &block));
}

TEST_F(WuslFixture, BasisStepDropsOneOfTablesEightAndNine) {
    ASSERT_EQ(4, Read_WUSL_Tabs_Def(&block));
    data.Put("NAD/WUSL-Tabs.val", "#NAD\nX\n1\n~TAB8\nacht\n 8\n~TAB9\nneun\n 9\n");
    char path[600];
    crt_snprintf(path, sizeof path, "%s/NAD/WUSL-Tabs.val", data.path.c_str());
    Find_WUSL_NAD_Record(path, "X", &block);
    Adjust_NAD_EC1_Tables(&block, 0);
    EXPECT_EQ(1, block.version);
    EXPECT_EQ(0, block.tabellen[7]->hatWerte);
    EXPECT_EQ(nullptr, block.tabellen[7]->wertTitel);
    EXPECT_EQ(1, block.tabellen[8]->hatWerte);
    Find_WUSL_NAD_Record(path, "X", &block);
    Adjust_NAD_EC1_Tables(&block, 1);
    EXPECT_EQ(2, block.version);
    EXPECT_EQ(1, block.tabellen[7]->hatWerte);
    EXPECT_EQ(0, block.tabellen[8]->hatWerte);
}

TEST_F(WuslFixture, CopyCompareAndSaveRoundTrip) {
    ASSERT_EQ(4, Read_WUSL_Tabs_Def(&block));
    NadWuslTabellen other = {};
    ASSERT_EQ(4, Read_WUSL_Tabs_Def(&other));
    block.tabellen[0]->werte[1] = 2.5;
    block.tabellen[0]->hatWerte = 1;
    block.liste[3] = 7;
    block.option2 = 1;
    block.version = 2;
    EXPECT_EQ(1, Compare_NAD_EC1(&block, &other));
    Copy_NAD_EC1(&other, &block);
    EXPECT_EQ(0, Compare_NAD_EC1(&block, &other));
    EXPECT_STREQ("benutzerdefiniert, editierbar", other.tabellen[0]->wertTitel);
    other.tabellen[0]->werte[1] = 2.50005;
    EXPECT_EQ(0, Compare_NAD_EC1(&block, &other));
    other.tabellen[0]->werte[1] = 2.6;
    EXPECT_EQ(1, Compare_NAD_EC1(&block, &other));
    // Written to the user file and found again by name.
    ASSERT_EQ(1, Save_WUSL_NAD(0, "Meins", &block));
    EXPECT_EQ("#NAD\nMeins\n2\n\n~DATA\n1 0 1\n\n~TAB1\n\n  0.000  2.500\n  0.000  0.000\n\n"
              "~TAB99\n 10 0 0 0 0 7 0 0 0 0 0 0\n\n",
              dram.Read("WUSL-NADs.def"));
    Free_WUSL_Tabellen(&other);
    ASSERT_EQ(4, Read_WUSL_Tabs_Def(&other));
    Load_NAD_EC1(3, "Meins", &other);
    EXPECT_EQ(0, Compare_NAD_EC1(&block, &other));
    EXPECT_EQ(2, other.version);
    Free_WUSL_Tabellen(&other);
}

}  // namespace
