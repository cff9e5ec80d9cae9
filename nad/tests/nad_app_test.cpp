// Application registry files, document titles and literature references.
#include "nad/nad_app.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "nad/nad_ec69.h"
#include "nad/nad_registry.h"
#include "nad/tests/nad_test_util.h"
#include "juv_test_paths.h"

namespace {

struct AppRegistry : testing::Test {
    TempDir exec;
    EnvGuard exec_env{"EXEC", exec.path.c_str()};
    EnvGuard app_env{"ZW_CUROB_APPNR", "53"};
    void Put(const char* dir, const char* file, const char* text) {
        std::filesystem::create_directories(exec.path + "/" + dir);
        exec.Put((std::string(dir) + "/" + file).c_str(), text);
    }
    void SetUp() override { Free_Application_Registry(); }
    void TearDown() override { Free_Application_Registry(); }
};

TEST_F(AppRegistry, RowMasksAndPartMasks) {
    Put("prog1", "APP0053.DEF", "#NAME «Statik»\n#NADS -1\n1\n0\n1110 0 0 0\n0 0 0 0\n");
    Put("prog2", "APP0000.DEF", "#NADS 5\n");        // number 0: ignored
    Put("prog3", "APP0067.DEF", "#NADS 12\n#SERVICE «Dienst»\n#GROUP x y\n«Gruppe»\n");
    Put("prog4", "APP0068.DEF", "#NAME «ohne»\n");   // no #NADS: ignored
    Put("prog5", "APP0069.DEF", "#NADS 0\n");        // 0: ignored
    Put("prog5", "README.TXT", "#NADS 3\n");
    Load_Application_Registry();
    const NadAnwendungsRegister& r = AnwendungsRegister;
    ASSERT_EQ(2, r.anzahl);
    const NadAnwendung& a = r.eintraege[0];
    EXPECT_STREQ("STATIK", a.name);
    EXPECT_STREQ("Bauteil", a.service);
    EXPECT_EQ(53, a.nummer);
    EXPECT_EQ(1, a.hatZeilenMasken);
    EXPECT_EQ(0x5, a.teilMaske);  // bits 0 and 2
    EXPECT_STREQ("1", a.zeilenMaske[0]);
    EXPECT_EQ(nullptr, a.zeilenMaske[1]);
    EXPECT_STREQ("1110", a.zeilenMaske[2]);
    EXPECT_EQ(nullptr, a.zeilenMaske[3]);
    const NadAnwendung& b = r.eintraege[1];
    EXPECT_STREQ("PROG3", b.name);  // the folder name
    EXPECT_STREQ("Gruppe", b.service);
    EXPECT_EQ(12, b.teilMaske);
    EXPECT_EQ(0, b.hatZeilenMasken);
    // The host's application 53 is registered: optimised for it.
    EXPECT_EQ(1, r.optimieren);
    EXPECT_EQ(0, r.auswahl);
    EXPECT_EQ(53, Get_Application_Number());
    EXPECT_EQ(5, r.teilMaske);
    EXPECT_EQ(0, r.alleZeilen);
}

TEST_F(AppRegistry, UnknownApplicationShowsAllRows) {
    Put("prog3", "APP0067.DEF", "#NADS 12\n");
    EnvGuard other("ZW_CUROB_APPNR", "70");
    Load_Application_Registry();
    EXPECT_EQ(1, AnwendungsRegister.anzahl);
    EXPECT_EQ(0, AnwendungsRegister.optimieren);
    EXPECT_EQ(0, Get_Application_Number());
    EXPECT_EQ(NAD_ALLE_TEILE, AnwendungsRegister.teilMaske);
    EXPECT_EQ(1, AnwendungsRegister.alleZeilen);
}

TEST_F(AppRegistry, WithoutExecNothingIsLoaded) {
    EnvGuard no_exec("EXEC", nullptr);
    Load_Application_Registry();
    EXPECT_EQ(0, AnwendungsRegister.geladen);
    EXPECT_EQ(0, AnwendungsRegister.anzahl);
}

TEST(NormTitel, TitlesWithAndWithoutEdition) {
    struct Case {
        int nummer, ausgabe, kurz;
        const char* titel;
    } cases[] = {
        {13, 1, 1, "EC 3-1-8 (12.10)"},
        {13, 0, 0, "DIN EN 1993-1-8 (EC 3, Anschlüsse)"},
        {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {1, 1, 1, "DIN 1045-1 (7.01)"},
        {4, 1, 0, "DIN EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
        {4, 1, 1, "EC 2 (1.11)"},
        {3, 1, 0, "ÖNORM B 4700 (6.01)"},
        {25, 1, 1, "DIN 18800 (11.08)"},
        {29, 1, 0, "DIN EN 1999-1-1 (EC 9, 3.14)"},
        {14, 1, 0, ""},
        {28, 0, 0, ""},
        {30, 0, 0, ""},
        {-1, 1, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.titel, Get_Norm_Dokument_Titel(c.nummer, c.ausgabe, c.kurz)) << c.nummer;
    Set_Norm_Variante(0);
    EXPECT_STREQ("DIN 1045-1 (8.08)", Get_Norm_Dokument_Titel(1, 1, 0));
    EXPECT_STREQ("DIN-Fb 102 (3.09)", Get_Norm_Dokument_Titel(2, 1, 1));
    EXPECT_STREQ("DIN 1055-100 (3.01)", Get_Norm_Dokument_Titel(8, 1, 0));
    Set_Norm_Variante(1);
}

TEST(NormLiteratur, AnnexLinesOnlyWithDeutschland) {
    TempDir dram;
    EnvGuard data_env("DATA", (std::string(JUV_SOURCE_ROOT) + "/data").c_str());
    EnvGuard dram_env("DRAM", dram.path.c_str());
    NormLiteraturZeile* lines = nullptr;
    Activate_NAD_Checked("Deutschland");
    ASSERT_EQ(3, Get_Norm_Literatur(11, &lines));
    EXPECT_STREQ("DIN EN 1990/NA, Nationaler Anhang zur DIN EN 1990, Ausgabe Dezember 2010",
                 lines[2]);
    EXPECT_EQ(6, Get_Norm_Literatur(19, &lines));
    Activate_NAD_Checked("EC-Standardparameter");
    EXPECT_EQ(2, Get_Norm_Literatur(11, &lines));
    EXPECT_EQ(3, Get_Norm_Literatur(20, &lines));
    EXPECT_STREQ("  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;", lines[1]);
    EXPECT_EQ(0, Get_Norm_Literatur(6, &lines));
    EXPECT_EQ(nullptr, lines);
    EXPECT_EQ(1, Get_Norm_Literatur(30, &lines));
    EXPECT_STREQ("", lines[0]);
    // Variants: the pre-standard of the fire part, DIN 1045-1 of 2008.
    int mark = 1;
    Set_Vornorm_Brandfall(&mark);
    Get_Norm_Literatur(10, &lines);
    EXPECT_EQ(0, std::strncmp(lines[0], "DIN V ENV 1992-1-2", 18));
    Set_Vornorm_Brandfall(nullptr);
    EXPECT_EQ(4, Get_Norm_Literatur(1, &lines));
    Set_Norm_Variante(0);
    EXPECT_EQ(3, Get_Norm_Literatur(1, &lines));
    Set_Norm_Variante(1);
    // No line of any document is cut by the line width.
    Activate_NAD_Checked("Deutschland");
    for (int n = 0; n < 30; ++n) {
        const int count = Get_Norm_Literatur(n, &lines);
        for (int i = 0; i < count; ++i)
            EXPECT_LT(std::strlen(lines[i]), size_t(NORM_LITERATUR_BREITE - 1)) << n << " " << i;
    }
    Activate_NAD_Checked(nullptr);
}

}  // namespace
