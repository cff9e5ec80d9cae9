// The general proof settings: their defaults and the file of the concrete material factors.
#include <string>
#include <unistd.h>

#include "nachweise/actions/nchw_settings.h"
#include "nachweise/testing/nachweise_fixture.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

using ProofSettings = EditorTest;

TEST_F(ProofSettings, SettingsStartWithTheirDefaults)
{
    const AllgemeineNachweiseinstellungenSatz& s = AllgemeineNachweiseinstellungen;
    EXPECT_EQ(0, s.UeberNN1000m);
    EXPECT_EQ(4, s.din18800Prinzip);
    EXPECT_EQ(1, s.gammaGWahl);
    EXPECT_DOUBLE_EQ(0.6, s.kdef);
    EXPECT_EQ(0, s.AutomatischeExtremierungen);
    EXPECT_DOUBLE_EQ(1.1, s.kmod[4]);
    EXPECT_DOUBLE_EQ(150.0, s.spannweitenTeiler[1]);
    EXPECT_EQ(31, NachweisEditorOptionen);
    EXPECT_EQ(1, ExtremierungenSchreiben);
    double g1 = 0, g2 = 0, g3 = 0;
    Get_Holz_Gamma_M(&g1, &g2, &g3);
    EXPECT_DOUBLE_EQ(1.3, g1);
    EXPECT_DOUBLE_EQ(1.0, g3);
}

TEST_F(ProofSettings, MaterialFactorFileOnlyWithItsOption)
{
    TempDir dir;
    char cwd[4096];
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    ASSERT_EQ(0, chdir(dir.path.c_str()));
    Set_NachweisEditorOptionen(0x1B);  // bit 4 clear
    EXPECT_EQ(0, Write_BOP_File("BR12"));
    EXPECT_EQ("", dir.Read("BR12_BOP.EIN"));
    Set_NachweisEditorOptionen(31);
    AllgemeineNachweiseinstellungen.din1045Faktoren[0] = 1.125;  // a tie: rounds away from zero
    EXPECT_EQ(1, Write_BOP_File("BR12_07"));
    EXPECT_EQ("V2\n 1.13  1.15  1.30  1.00  1.50  1.15  1.50  1.15\n", dir.Read("BR12_BOP.EIN"));
    ASSERT_EQ(0, chdir(cwd));
}

}  // namespace
