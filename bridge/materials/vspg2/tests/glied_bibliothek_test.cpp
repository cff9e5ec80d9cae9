// Tendon library in fixed tables: reading both files, full tables, the user file and the
// transfer file byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bridge/materials/vspg2/glied_bibliothek.h"
#include "bridge/materials/vspg2/tests/glied_db.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

const SpanngliedBibliothekSatz& B = SpanngliedBibliothek;

std::string Read_File(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// User file of version 3: maker 1000, a procedure 1000 of it, a procedure of the unknown maker
// 999 (dropped), a procedure 210 of maker 1000 (the number of a maker's procedure too), a duct
// of procedure 1000 and one of number 210 (copied into both procedures 210).
const char kBenutzerdatei[] =
    " 3\n"
    " 1         1001 benutzerdefinierte Hersteller\n"
    "  1 1000    0 Eigene\xFE" "Firma\n"
    " 3         1003 benutzerdefinierte Spannglieder\n"
    " 1 Spannglied\n"
    "  1 1000 1000 Mein\xFETyp 0.5 0.6 195000 1500 1770 1.5 0 5.0 1 1 0 0 1 -1.0 2 1 0 1\n"
    " 1 Spannglied\n"
    "  1 1001 999 Waise 1 1 1 1 1 1 1 1 1 1 1 1 1 -1.0 1 1 1 0\n"
    " 1 Spannglied\n"
    "  1 210 1000 Zweit 1 1 1 1 1 1 1 1 1 1 1 1 1 -1.0 1 1 1 0\n"
    " 2 benutzerdefinierte Huellrohre\n"
    " 0 Huellrohr\n"
    "  1 1000 Rohr\xFE" "50 1 1 0.5 0.5 0.3 19.6 5.0 4.0 0.2 5.0 4.0 0.2\n"
    " 0 Huellrohr\n"
    "  1 210 Zusatz 1 2 1 2 3 4 5 6 7 8 9 10\n";

TEST(SpanngliedBibliothek, BothFilesFillTheTablesInFileOrder) {
    GliedDatenbank db(Glied_Herstellerdatei(), kBenutzerdatei);
    EXPECT_EQ(Read_Spanngliedbibliothek(), 0);
    EXPECT_EQ(B.versionHersteller, 3);
    EXPECT_EQ(B.versionBenutzer, 3);
    EXPECT_EQ(B.naechsterHersteller, 1001);
    EXPECT_EQ(B.naechstesVerfahren, 1003);
    ASSERT_EQ(B.herstellerAnzahl, 3);
    EXPECT_STREQ(B.hersteller[0].name, "Hersteller A");
    EXPECT_STREQ(B.hersteller[2].name, "Eigene Firma");
    EXPECT_EQ(B.hersteller[2].anzahl, 2);  // its two procedures
    ASSERT_EQ(B.verfahrenAnzahl, 5);       // 3 of the maker's file, 2 user procedures
    const char* namen[5] = {"Typ A1", "Typ B1", "St 1570/1770", "Mein Typ", "Zweit"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(B.verfahren[i].name, namen[i]) << i;
    const BibliothekVerfahren& s = B.verfahren[2];
    EXPECT_EQ(s.nummer, 210);
    EXPECT_EQ(s.herstellerNummer, 20);
    EXPECT_EQ(s.werte[5], 15.0);
    EXPECT_EQ(s.werte[7], 7.5);
    const int32_t zul[5] = {0, 1, 1, 1, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.zulassungen[i], zul[i]) << i;
    EXPECT_EQ(s.verbund, 2);
    EXPECT_EQ(s.buendel, 1);
    // Its two ducts of the maker's file and the user duct 210; the ducts' reals stay in file
    // order (eccentricity weak axis first).
    ASSERT_EQ(s.huellrohrAnzahl, 3);
    EXPECT_STREQ(s.huellrohre[1].name, "Oval 40x90");
    const double oval[10] = {1.1, 2.3, 0.25, 31.0, 4.0, 3.5, 0.19, 9.0, 7.0, 0.22};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.huellrohre[1].werte[i], oval[i]) << i;
    EXPECT_STREQ(s.huellrohre[2].name, "Zusatz");
    // The user procedure 210 has the copy as well; procedure 1000 has its duct.
    ASSERT_EQ(B.verfahren[4].huellrohrAnzahl, 1);
    EXPECT_STREQ(B.verfahren[4].huellrohre[0].name, "Zusatz");
    ASSERT_EQ(B.verfahren[3].huellrohrAnzahl, 1);
    EXPECT_EQ(B.verfahren[3].huellrohre[0].werte[3], 19.6);
    EXPECT_EQ(B.verfahren[3].zusatzwert, -1.0);  // the real the database skips is kept
}

// A user duct of a number two procedures share is kept by both and written once: saving and
// reading again leaves one copy in each.
TEST(SpanngliedBibliothek, SharedDuctNumberSurvivesASaveOnce) {
    GliedDatenbank db(Glied_Herstellerdatei(), kBenutzerdatei);
    ASSERT_EQ(Read_Spanngliedbibliothek(), 0);
    for (int runde = 0; runde < 2; ++runde) {
        ASSERT_EQ(Write_Benutzer_Spanngliedbibliothek(), 0);
        ASSERT_EQ(Read_Spanngliedbibliothek(), 0);
        ASSERT_EQ(B.verfahrenAnzahl, 5);
        EXPECT_EQ(B.verfahren[2].huellrohrAnzahl, 3) << runde;  // two of the maker's, "Zusatz"
        EXPECT_EQ(B.verfahren[4].huellrohrAnzahl, 1) << runde;
        EXPECT_EQ(B.verfahren[3].huellrohrAnzahl, 1) << runde;
    }
    EXPECT_NE(Read_File(db.dir / "dram" / "SPANN_03").find(" 2 benutzerdefinierte Huellrohre\n"),
              std::string::npos);
}

TEST(SpanngliedBibliothek, MissingFilesAndBadFilesAreReported) {
    {
        unsetenv("DATA");
        EXPECT_EQ(Read_Spanngliedbibliothek(), 0);
        EXPECT_EQ(ZW_Message_Lines(), (std::vector<std::string>{
                                          "JUV ist nicht korrekt installiert!",
                                          "vermisse DATA-Environmentvariable."}));
        EXPECT_EQ(B.naechsterHersteller, 1000);
        EXPECT_EQ(B.naechstesVerfahren, 1000);
    }
    {
        // No maker's file: the message, then the user makers are still read.
        GliedDatenbank db(Glied_Herstellerdatei(), kBenutzerdatei);
        std::filesystem::remove(db.dir / "data" / "SPANN_03");
        EXPECT_EQ(Read_Spanngliedbibliothek(), 0);
        EXPECT_EQ(ZW_Message_Lines(),
                  (std::vector<std::string>{"Dateieröffnungsfehler:",
                                            "Kann Spanngliedbibliothek ZELK nicht lesen!"}));
        ASSERT_EQ(B.herstellerAnzahl, 1);
        EXPECT_EQ(B.verfahrenAnzahl, 2);
    }
    {
        // A word for a number: format error, empty tables.
        GliedDatenbank db("3 1\n0 10 1 A\nx\n0 100 10 P 1 1 zwei 1 1 1 0 1 1 1 1 1 0 1 0 0\nx\n");
        EXPECT_EQ(Read_Spanngliedbibliothek(), 0);
        EXPECT_EQ(ZW_Message_Title(), "Formatfehler");
        EXPECT_EQ(B.herstellerAnzahl, 0);
        EXPECT_EQ(B.verfahrenAnzahl, 0);
    }
}

// A maker's file of version 3 with the given procedure counts; procedure j of maker i has the
// number 100 i + j and ducts[i] ducts.
std::string Herstellerdatei(const std::vector<int>& verfahren, const std::vector<int>& rohre) {
    std::string s = "3 " + std::to_string(verfahren.size()) + "\n";
    for (size_t i = 0; i < verfahren.size(); ++i)
        s += "0 " + std::to_string(i) + " " + std::to_string(verfahren[i]) + " H" +
             std::to_string(i) + "\n";
    s += "x\n";
    for (size_t i = 0; i < verfahren.size(); ++i)
        for (int j = 0; j < verfahren[i]; ++j) {
            const std::string nr = std::to_string(100 * i + j);
            s += "0 " + nr + " " + std::to_string(i) + " P" + nr +
                 " 1 1 1 1 1 1 0 1 1 1 1 1 1 0.5 2 1 0 " + std::to_string(rohre[i]) + "\n";
            for (int r = 0; r < rohre[i]; ++r)
                s += "0 " + nr + " R" + std::to_string(r) + " 1 1 1 2 3 4 5 6 7 8 9 10\n";
            s += "x\n";
        }
    return s;
}

TEST(SpanngliedBibliothek, FullTablesDropTheExcessWithTheFormatMessage) {
    struct Fall {
        const char* what;
        std::vector<int> verfahren, rohre;
        int hersteller, verfahrenGesamt, rohreErstes;
    };
    const Fall faelle[] = {
        {"51 makers", std::vector<int>(51, 1), std::vector<int>(51, 0), 50, 50, 0},
        {"12 ducts", {1, 1}, {12, 0}, 2, 2, 10},
        {"501 procedures", {300, 201}, {1, 0}, 2, 500, 1},
    };
    for (const Fall& f : faelle) {
        const std::string text = Herstellerdatei(f.verfahren, f.rohre);
        GliedDatenbank db(text.c_str());
        Init_Message();
        Set_Message_Title("");
        EXPECT_EQ(Read_Spanngliedbibliothek(), 0);
        EXPECT_EQ(ZW_Message_Title(), "Formatfehler") << f.what;
        EXPECT_EQ(B.herstellerAnzahl, f.hersteller) << f.what;
        EXPECT_EQ(B.verfahrenAnzahl, f.verfahrenGesamt) << f.what;
        EXPECT_EQ(B.verfahren[0].huellrohrAnzahl, f.rohreErstes) << f.what;
        EXPECT_EQ(B.verfahren[B.verfahrenAnzahl - 1].herstellerNummer, f.hersteller - 1)
            << f.what;
    }
    // Exactly full: no message.
    const std::string text = Herstellerdatei(std::vector<int>(50, 1), std::vector<int>(50, 10));
    GliedDatenbank db(text.c_str());
    Init_Message();
    Set_Message_Title("");
    Read_Spanngliedbibliothek();
    EXPECT_EQ(ZW_Message_Title(), "");
    EXPECT_EQ(B.herstellerAnzahl, 50);
    EXPECT_EQ(B.verfahren[49].huellrohrAnzahl, 10);
}

// The tables of the maker's file cut to maker 0 and procedure 0, then one user maker,
// procedure and duct (class 1).
void Fill_User_Tables() {
    Read_Spanngliedbibliothek();
    SpanngliedBibliothekSatz& b = SpanngliedBibliothek;
    b.naechsterHersteller = 1001;
    b.naechstesVerfahren = 1002;
    b.hersteller[1] = BibliothekHersteller{1, 1000, 1, "Eigene Firma"};
    b.herstellerAnzahl = 2;
    BibliothekVerfahren& s = b.verfahren[1];
    s = BibliothekVerfahren{};
    s.klasse = 1;
    s.nummer = 1000;
    s.herstellerNummer = 1000;
    std::strcpy(s.name, "Mein Typ");
    const double w[8] = {0.5, 0.6, 195000, 1500, 1770, 1.5, 0, 5.0};
    std::memcpy(s.werte, w, sizeof w);
    s.zusatzwert = 7.25;
    const int32_t z[5] = {1, 1, 0, 0, 1};
    std::memcpy(s.zulassungen, z, sizeof z);
    s.verbund = 2;
    s.spanngliedTyp = 1;
    s.huellrohrAnzahl = 1;
    BibliothekHuellrohr& r = s.huellrohre[0];
    r = BibliothekHuellrohr{1, 1000, "Rohr 50", 1, 1, {0.5, 0.5, 0.3, 19.6, 5.0, 4.0, 0.2, 5.0,
                                                      4.0, 0.2}};
    b.verfahrenAnzahl = 2;
}

// Lines of the formats, worked out by hand: maker "%3d %4d %4d %s", procedure with %10.4lf,
// %12.2lf, %9.3lf, %8.2lf, %2d, %5.1lf, %3d fields, duct with %8.3lf, %6.3lf, %8.2lf fields.
const char kHerstellerZeile[] = "  1 1000    1 Eigene\xFE" "Firma\n";
const char kVerfahrenAnfang[] =
    "  1     1000 1000 Mein\xFETyp     0.5000     0.6000    195000.00      1500.00      1770.00"
    "     1.500     0.00     5.00  1  1  0  0  1";
const char kHuellrohrZeile[] =
    "  1     1000 Rohr\xFE" "50   1   1    0.500    0.500  0.300    19.60    5.000     4.00"
    "  0.200    5.000     4.00  0.200\n";

TEST(SpanngliedBibliothek, UserFileByteForByte) {
    GliedDatenbank db(Glied_Herstellerdatei());
    {
        // No user entries (classes 0, 2, 3 only): the version and the three count lines.
        Read_Spanngliedbibliothek();
        ASSERT_EQ(Write_Benutzer_Spanngliedbibliothek(), 0);
        EXPECT_EQ(Read_File(db.dir / "dram" / "SPANN_03"),
                  " 3\n"
                  " 0         1000 benutzerdefinierte Hersteller\n"
                  " 0         1000 benutzerdefinierte Spannglieder\n"
                  " 0 benutzerdefinierte Huellrohre\n");
    }
    Fill_User_Tables();
    ASSERT_EQ(Write_Benutzer_Spanngliedbibliothek(), 0);
    const std::string erwartet = std::string(" 3\n") +
                                 " 1         1001 benutzerdefinierte Hersteller\n" +
                                 kHerstellerZeile +
                                 " 1         1002 benutzerdefinierte Spannglieder\n" +
                                 " 1 Spannglied\n" + kVerfahrenAnfang +
                                 "  -1.0  2  1  0   1\n" + " 1 benutzerdefinierte Huellrohre\n" +
                                 " 0 Huellrohr\n" + kHuellrohrZeile;
    EXPECT_EQ(Read_File(db.dir / "dram" / "SPANN_03"), erwartet);
    // The names are encoded in the tables themselves; Decode_Library_Name turns them back.
    char name[BIBLIOTHEK_NAME];
    std::strcpy(name, B.hersteller[1].name);
    EXPECT_STREQ(name, "Eigene\xFE" "Firma");
    EXPECT_EQ(Decode_Library_Name(name), 12);
    EXPECT_STREQ(name, "Eigene Firma");
    // Read back beside the maker's file: the user entries come again.
    Read_Spanngliedbibliothek();
    ASSERT_EQ(B.herstellerAnzahl, 3);
    EXPECT_STREQ(B.hersteller[2].name, "Eigene Firma");
    EXPECT_EQ(B.naechsterHersteller, 1001);
    EXPECT_EQ(B.naechstesVerfahren, 1002);
    ASSERT_EQ(B.verfahrenAnzahl, 4);
    EXPECT_STREQ(B.verfahren[3].name, "Mein Typ");
    EXPECT_EQ(B.verfahren[3].werte[2], 195000.0);
    ASSERT_EQ(B.verfahren[3].huellrohrAnzahl, 1);
    EXPECT_EQ(B.verfahren[3].huellrohre[0].werte[3], 19.6);

    // DRAM not set: the installation message, nothing written.
    unsetenv("DRAM");
    EXPECT_EQ(Write_Benutzer_Spanngliedbibliothek(), 0);
    EXPECT_EQ(ZW_Message_Lines(), std::vector<std::string>{"JUV ist nicht korrekt installiert!"});
    setenv("DRAM", (db.dir / "fehlt").c_str(), 1);
    EXPECT_EQ(Write_Benutzer_Spanngliedbibliothek(), 1);
    EXPECT_EQ(ZW_Message_Lines().back(),
              "Kann benutzerdefinierte Spanngliedbibliothek nicht anlegen!");
}

TEST(SpanngliedBibliothek, TransferFileAtTheGivenPath) {
    GliedDatenbank db(Glied_Herstellerdatei());
    Fill_User_Tables();
    const std::string pfad = (db.dir / "transfer.txt").string();
    ASSERT_EQ(Write_Spannglied_Transfer(pfad.c_str(), 1, 1, 0), 0);
    // The kept real as it stands (7.25 -> "  7.2" with %5.1lf, ties away from zero: 7.3).
    EXPECT_EQ(Read_File(pfad), std::string(kHerstellerZeile) + kVerfahrenAnfang +
                                   "   7.3  2  1  0   1\n" + kHuellrohrZeile);
    // Indices outside the tables write nothing.
    const std::string nichts = (db.dir / "nichts.txt").string();
    const int faelle[][3] = {{2, 1, 0}, {-1, 1, 0}, {1, 2, 0}, {1, 1, 1}, {0, 0, 1}, {1, 1, -1}};
    for (const auto& f : faelle) {
        EXPECT_EQ(Write_Spannglied_Transfer(nichts.c_str(), f[0], f[1], f[2]), 1);
        EXPECT_FALSE(std::filesystem::exists(nichts));
    }
    EXPECT_EQ(Write_Spannglied_Transfer(nullptr, 1, 1, 0), 1);
    EXPECT_EQ(ZW_Message_Lines(), (std::vector<std::string>{
                                      "Dateieröffnungsfehler:",
                                      "Kann temporäre Übergabedatei nicht anlegen!"}));
}

}  // namespace
