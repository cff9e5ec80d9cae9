// Input file and tendon table: the material law of the prestressing steel, the
// section "SPANNSTAHL", the sections "OPTIONEN", the families of old files,
// read errors, values that are no finite numbers and the round trip of the example component.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "bridge/bridge_dienste.h"
#include "bridge/options/br_global.h"
#include "nachweise/proof_editor/kriech.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/loadcase.h"
#include "shell/btn035.h"
#include "dozuriro/model/dz_model.h"
#include "shell/input01.h"
#include "juvlib/juv_damage_test.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap_test.h"
#include "shell/bauteil.h"
#include "shell/nwmodul.h"
#include "nachweise/nachweise.h"
#include "nad/nad_registry.h"
#include "shell/tests/shell_test_util.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"
#include "juv_test_paths.h"
#include "shell/tests/input01_fixture.h"

TEST(TendonLaw, ForceAndStressBelowAndAboveTheYieldStrain) {
    struct Fall {
        double gamma, eps, sigma, force, inverse_tol;
    };
    // n·A = 3 cm²; above εy the force is 0.1 kN per N/mm² and cm² as below it.
    const Fall faelle[] = {
        {1.0, 5.0, 975.0, 292.5, 1e-9},
        {1.0, 10.0, 1522.8169014084508, 456.8450704225353, 1e-6},
        {1.0, 30.0, 1627.3170731707316, 488.19512195121956, 0.05},  // ten steps only
        {1.15, 10.0, 1331.8061583502404, 399.54184750507216, 1e-6},
    };
    EXPECT_NEAR(7.69, Calc_Fliessdehnung(E, FY, 1.0), 0.005);
    for (const Fall& f : faelle) {
        EXPECT_NEAR(f.sigma, Calc_Spannstahlspannung(f.eps, E, FY, FU, f.gamma), 1e-9) << f.eps;
        EXPECT_NEAR(f.force, Calc_Spannkraft(f.eps, E, FY, FU, f.gamma, 3.0), 1e-9) << f.eps;
        // The inverses return the strain (ten fixed-point steps above εy).
        const double tol = f.inverse_tol;
        EXPECT_NEAR(f.eps, Calc_Dehnung_aus_Spannung(f.sigma, E, FY, FU, f.gamma), tol);
        EXPECT_NEAR(f.eps, Calc_Dehnung_aus_Kraft(f.force, E, FY, FU, f.gamma, 3.0), tol);
        EXPECT_NEAR(f.sigma, Calc_Spannung_aus_Kraft(f.force, E, FY, FU, f.gamma, 3.0), tol);
        EXPECT_NEAR(f.force, Calc_Kraft_aus_Spannung(f.sigma, E, FY, FU, f.gamma, 3.0), tol);
    }
    EXPECT_EQ(0.0, Calc_Dehnung_aus_Kraft(100.0, E, FY, FU, 1.0, 0.0));
}

TEST(TendonLaw, FatigueRangesFollowFlagsAAndB) {
    struct Fall {
        int a, b;
        double r1, r2;
    };
    // gamma_s,fat = 1.15 by default: 120 / 1.15, 71.3 / 1.15, 185 / 1.15, 110 / 1.15; with flag A
    // 0.8 times the unfactored ranges.
    const Fall faelle[] = {{1, 0, 96.0, 57.04}, {0, 0, 104.347826087, 62.0}, {1, 1, 148.0, 88.0},
                           {0, 1, 160.869565217, 95.652173913}};
    const BrueckenGlobaleinstellungen saved = Globaleinstellungen;
    Globaleinstellungen = GlobaleinstellungenVorgabe;
    for (const Fall& f : faelle) {
        Spannstahltyp t{};
        t.flags[0] = f.a;
        t.flags[6] = f.b;
        t.ermuedung[0] = t.ermuedung[1] = -1.0;
        Calc_Spannstahl_Ermuedung(&t);
        EXPECT_NEAR(f.r1, t.ermuedung[0], 1e-9) << f.a << f.b;
        EXPECT_NEAR(f.r2, t.ermuedung[1], 1e-9) << f.a << f.b;
    }
    Globaleinstellungen = saved;
}

// The Eurocode family takes the prestressing-steel factor of the active annex: gamma_s of the
// bridge factors in the persistent and transient situation (EN 1992-2 2.4.2.4: 1.15).
TEST(TendonLaw, EurocodeFactorFromTheNationalAnnex) {
    NadEC2Parameter* ec2 = Get_NAD_EC2();
    ASSERT_NE(nullptr, ec2);
    const double saved = ec2->Gamma_s_Bruecke[0];
    EXPECT_DOUBLE_EQ(1.15, Get_Spannstahl_Gamma(NORM_EUROCODE));
    ec2->Gamma_s_Bruecke[0] = 1.2;
    EXPECT_DOUBLE_EQ(1.2, Get_Spannstahl_Gamma(NORM_EUROCODE));
    EXPECT_DOUBLE_EQ(1.0, Get_Spannstahl_Gamma(NORM_DIN4227));
    ec2->Gamma_s_Bruecke[0] = saved;
}

TEST_F(InputFile, TendonSectionWritesTheExampleLayerAndReadsItBack) {
    Fill_Beispiel(&inp.spannstahl);
    FILE* fp = Open_Prefixed_File("BrAp.tmp", "w");
    ASSERT_NE(nullptr, fp);
    EXPECT_EQ(0, Write_Spannstahl_Section(fp, &inp.spannstahl, NORM_DIN4227));
    std::fclose(fp);
    EXPECT_DOUBLE_EQ(292.5, inp.spannstahl.lagen[0].d9);
    EXPECT_DOUBLE_EQ(975.0, inp.spannstahl.lagen[0].d10);
    std::string text = dir.Read("BR12BrAp.tmp");
    EXPECT_EQ(0u, text.find("SPANNSTAHL 1\n1 1 \n  1    2    3 Litze\xFE" "150   \n"
                            "  4    12345    6 St\xFE" "1570/1770     0.9000     1.1000"));
    EXPECT_NE(std::string::npos, text.find("\n  7        8 \xFE   9  10    0.250    9.250 "));
    EXPECT_NE(std::string::npos,
              text.find("\nLage\xFE" "1 0 2.000000 0.000000 10.000000 40.000000 60.000000 "
                        "5.000000 0.000000 0.000000 292.500000 975.000000\n"));

    Spannstahltabelle back{};
    EXPECT_EQ(0, Read_Spannstahl_File("BrAp.tmp", &back));
    ASSERT_EQ(1, back.anzahl);
    ASSERT_NE(nullptr, back.typen);
    EXPECT_EQ(1, back.allokiert);
    EXPECT_EQ(1, back.eingabeModus);
    const Spannstahltyp& t = back.typen[0];
    EXPECT_STREQ("Litze 150", t.kopfName);
    EXPECT_STREQ("St 1570/1770", t.typName);
    EXPECT_STREQ("", t.hullrohrName);
    EXPECT_EQ(12345, t.verfahren[1]);
    EXPECT_DOUBLE_EQ(1.5, t.flaeche);
    EXPECT_NEAR(57.04, t.ermuedung[1], 1e-9);
    for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(i + 0.25, t.hullrohrWerte[i]) << i;
    const Spannstahllage& l = back.lagen[0];
    EXPECT_STREQ("Lage 1", l.name);
    EXPECT_DOUBLE_EQ(10.0, l.d1);
    EXPECT_DOUBLE_EQ(60.0, l.d2);
    EXPECT_DOUBLE_EQ(40.0, l.d3);
    EXPECT_DOUBLE_EQ(292.5, l.d9);
    Free_Spannstahllagen(&back);

    // An empty table: the two header lines, read back with null arrays.
    Spannstahltabelle empty{};
    empty.eingabeModus = 2;
    EXPECT_EQ(0, Write_Spannstahl_File("BrAp.tmp", &empty, NORM_DIN4227));
    EXPECT_EQ("SPANNSTAHL 1\n0 2 \n", dir.Read("BR12BrAp.tmp"));
    back = Spannstahltabelle{};
    EXPECT_EQ(0, Read_Spannstahl_File("BrAp.tmp", &back));
    EXPECT_EQ(0, back.anzahl);
    EXPECT_EQ(nullptr, back.lagen);
    EXPECT_EQ(nullptr, back.typen);
    EXPECT_EQ(1, Read_Spannstahl_File("fehlt.tmp", &back));
}

TEST_F(InputFile, DamagedTendonLinesAreReadErrors) {
    Fill_Beispiel(&inp.spannstahl);
    FILE* fp = Open_Prefixed_File("BrAp.tmp", "w");
    ASSERT_NE(nullptr, fp);
    Write_Spannstahl_Section(fp, &inp.spannstahl, NORM_DIN4227);
    std::fclose(fp);
    const std::string good = dir.Read("BR12BrAp.tmp");
    const std::string long_name(40, 'X');
    const std::string cases[] = {
        good.substr(0, good.rfind("Lage")),                           // layer line missing
        good.substr(0, good.find(" 96.00")) + " x\n",                  // procedure line short
        [&] {  // a type name longer than its field
            std::string s = good;
            size_t at = s.find("St\xFE");
            return s.replace(at, 12, long_name);
        }(),
    };
    for (const std::string& c : cases) {
        dir.Put("BR12BrAp.tmp", c.c_str());
        ZW_Clear_Call_Log();
        Spannstahltabelle back{};
        EXPECT_EQ(0, Read_Spannstahl_File("BrAp.tmp", &back));
        EXPECT_EQ(1, Count_Logged("Lesefehler !!!")) << c;
        ASSERT_NE(nullptr, back.typen);
        EXPECT_GT(sizeof back.typen[0].typName, std::strlen(back.typen[0].typName));
        Free_Spannstahllagen(&back);
    }
}

// Every prefix, every single-line deletion and bad values at every line of the tendon file of
// three example layers: each read ends with the layers read or "Lesefehler"; what was read,
// written and read again is written the same.
TEST_F(InputFile, DamagedCopiesOfTheTendonFileReadOrReport) {
    const std::string section = Beispiel_Abschnitt();
    const size_t body = section.find('\n', section.find('\n') + 1) + 1;
    std::string good = "SPANNSTAHL 1\n3 1 \n";
    for (int i = 0; i < 3; ++i) good += section.substr(body);
    for (const JUVDamagedCopy& c : JUV_Damaged_Copies(good, 1)) {
        dir.Put("BR12BrAp.tmp", c.text.c_str());
        ZW_Clear_Call_Log();
        Spannstahltabelle back{};
        EXPECT_EQ(0, Read_Spannstahl_File("BrAp.tmp", &back)) << c.what;
        EXPECT_LE(back.anzahl, 3) << c.what;
        FILE* fp = Open_Prefixed_File("BrAp.tmp", "w");
        ASSERT_NE(nullptr, fp);
        Write_Spannstahl_Section(fp, &back, NORM_DIN4227);
        std::fclose(fp);
        const std::string once = dir.Read("BR12BrAp.tmp");
        Spannstahltabelle again{};
        EXPECT_EQ(0, Read_Spannstahl_File("BrAp.tmp", &again));
        fp = Open_Prefixed_File("BrAp.tmp", "w");
        Write_Spannstahl_Section(fp, &again, NORM_DIN4227);
        std::fclose(fp);
        EXPECT_EQ(dir.Read("BR12BrAp.tmp"), once) << c.what;
        Free_Spannstahllagen(&back);
        Free_Spannstahllagen(&again);
    }
}

TEST_F(InputFile, OptionsGiveCodeFamilyAndCoordinateSystem) {
    struct Fall {
        const char* section;
        int coords_before, norm, coords;
    };
    const Fall faelle[] = {
        {"OPTIONEN 1\n3\n", 2, 3, 2},   // version 1: no coordinate system, 2 stays
        {"OPTIONEN 1\n3\n", 7, 3, 1},   // ... and an invalid one becomes 1
        {"OPTIONEN 2\n1 2\n", 1, 1, 2},
    };
    for (const Fall& f : faelle) {
        TearDown();
        std::memset(&inp, 0, sizeof inp);
        SchnittgroessenKoordinatensystem = f.coords_before;
        EXPECT_EQ(0, Read(Kopf("50000.000000", 3) + f.section + kLeereTabelle)) << f.section;
        EXPECT_EQ(f.norm, inp.norm) << f.section;
        EXPECT_EQ(f.coords, SchnittgroessenKoordinatensystem) << f.section;
        EXPECT_EQ(0, Inp_Datei_Lesefehler());
    }
    // A section that stands after the later sections is found all the same.
    TearDown();
    EXPECT_EQ(0, Read(Kopf("50000.000000", 3) + kLeereTabelle + "OPTIONEN 2\n1 2\n"));
    EXPECT_EQ(1, inp.norm);
    // A value that does not read, a code family or coordinate system outside its set and the
    // section missing in front of the tendons are read errors, named by line and word.
    const struct {
        const char* section;
        const char* meldung;
    } fehler[] = {
        {"OPTIONEN 2\nx\n", "Zeile 12, Wort 1: 'x' ist keine ganze Zahl."},
        {"OPTIONEN 2\n1 7\n", "Zeile 12, Wort 2: '7' ist als Koordinatensystem der "
                               "Schnittgrößen nicht zulässig"},
        {"OPTIONEN 2\n2 1\n", "Zeile 12, Wort 1: '2' ist als Normfamilie nicht zulässig"},
        {"", "Zeile 11: Schlüsselwort OPTIONEN erwartet,"},
    };
    for (const auto& f : fehler) {
        TearDown();
        ZW_Clear_Call_Log();
        EXPECT_EQ(101, Read(Kopf("50000.000000", 3) + f.section + kLeereTabelle)) << f.section;
        EXPECT_EQ(1, Count_Logged("Lesefehler !!!"));
        const std::vector<std::string> lines = ZW_Message_Lines();
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), f.meldung)) << f.section;
    }
}

TEST_F(InputFile, TwoFamilyFileReadsAnEmptyEurocodePairAndSavesThree) {
    const std::string file = Kopf("45000.000000", 2) + "OPTIONEN 2\n1 1\n" + kLeereTabelle;
    EXPECT_EQ(0, Read(file));
    EXPECT_DOUBLE_EQ(45000.0, InpVersion);
    for (const NormSatz& s : NormSaetze) {
        ASSERT_NE(nullptr, s.einwirkungen);
        ASSERT_NE(nullptr, s.nachweise);
    }
    EXPECT_EQ(NormSaetze[NORMSATZ_EUROCODE].einwirkungen, AktuellerEinwirkungsbaum);
    EXPECT_EQ(nullptr, AktuelleNachweisliste);
    Set_Aktuellen_NormSatz(inp.norm);
    EXPECT_EQ(0, Write(ProzessDateiNamen.InpDatei));
    // The five default sections stand between the proof lists and the options.
    const std::string kopf = Kopf("50000.000000", 3);
    // Then the global settings at their defaults with three empty standard creep lists.
    const std::string ende = "OPTIONEN 2\n1 1\nSPANNSTAHL 1\n0 0 \nBRIDGE_GLOBAL_BRIDGE_OPTIONS 8\n";
    const std::string saved = dir.Read("BR12_07.INP");
    ASSERT_GT(saved.size(), kopf.size() + ende.size());
    EXPECT_EQ(kopf, saved.substr(0, kopf.size()));
    EXPECT_EQ(0u, saved.find("BRIDGE_QUERSCHNITTS_LIB 5\n5 5\n", kopf.size()) - kopf.size());
    const size_t options = saved.find("OPTIONEN 2\n1 1\n");
    ASSERT_NE(std::string::npos, options);
    EXPECT_EQ(ende, saved.substr(options, ende.size()));
    EXPECT_NE(std::string::npos, saved.find(" \n \n 0 1\n 0 1\n 0 1\n\n\nACTIV_NADNAME\n", options));
    EXPECT_FALSE(dir.Has("BR12_07.INP.bak"));
}

TEST_F(InputFile, DamagedProofListKeepsTheRestAtItsDefaults) {
    std::string file = Kopf("50000.000000", 3);
    size_t second = file.find(kLeereListe) + std::strlen(kLeereListe);
    file.replace(second, std::strlen(kLeereListe), "1 0\nkaputt\n");
    file += "OPTIONEN 2\n3 2\nSPANNSTAHL 1\n0 1 \n";
    ZW_Clear_Call_Log();
    EXPECT_EQ(101, Read(file));
    EXPECT_EQ(1, Count_Logged("Lesefehler !!!"));
    EXPECT_NE(nullptr, NormSaetze[NORMSATZ_DIN4227].nachweise);
    EXPECT_EQ(0, inp.norm);
    EXPECT_EQ(0, inp.spannstahl.eingabeModus);
    EXPECT_EQ(1, Inp_Datei_Lesefehler());

    // The word the read stopped at is named; the save would lose what stood behind it and
    // keeps the old file as it is.
    const std::vector<std::string> lines = ZW_Message_Lines();
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(),
                                     "Zeile 8, Wort 1: 'kaputt' ist keine ganze Zahl."));
    Set_Aktuellen_NormSatz(inp.norm);
    EXPECT_EQ(102, Write("_07.neu"));
    EXPECT_EQ(file, dir.Read("BR12_07.INP"));
    EXPECT_FALSE(dir.Has("BR12_07.INP.bak"));
}

TEST_F(InputFile, LostTendonSectionIsAReadErrorAndTheSaveKeepsTheOldFile) {
    const std::string section = Beispiel_Abschnitt();
    const std::string rest = section.substr(section.find('\n') + 1);
    // The keyword line missing or cut: the layers behind it would be dropped silently.
    for (const std::string& head : {std::string(), std::string("SPANNST\n")}) {
        TearDown();
        ZW_Clear_Call_Log();
        const std::string file = Kopf("50000.000000", 3) + "OPTIONEN 2\n0 1\n" + head + rest;
        testing::internal::CaptureStderr();
        EXPECT_EQ(101, Read(file)) << head;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(1, Count_Logged("Lesefehler !!!")) << head;
        EXPECT_EQ(1, Inp_Datei_Lesefehler());
        EXPECT_EQ(nullptr, inp.spannstahl.lagen);
        // The line where the keyword stood to be is named with what stands there.
        const std::vector<std::string> lines = ZW_Message_Lines();
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(),
                                         "Zeile 13: Schlüsselwort SPANNSTAHL erwartet,"))
            << head;
        // The member options sit behind the tendon table: without it they are not read.
        EXPECT_EQ(std::string::npos, err.find("Read_MaterialNachweisOptionen")) << err;
        Set_Aktuellen_NormSatz(inp.norm);
        EXPECT_EQ(102, Write("_07.neu"));
        EXPECT_EQ(file, dir.Read("BR12_07.INP"));
        EXPECT_FALSE(dir.Has("BR12_07.INP.bak"));
    }
    // A file without options and tendons is complete.
    TearDown();
    ZW_Clear_Call_Log();
    EXPECT_EQ(0, Read(Kopf("50000.000000", 3)));
    EXPECT_EQ(0, Count_Logged("Lesefehler !!!"));
    EXPECT_EQ(0, Inp_Datei_Lesefehler());
}

TEST_F(InputFile, TendonCountIsCheckedBeforeTheArraysAreMade) {
    const std::string section = Beispiel_Abschnitt();
    const size_t body = section.find('\n', section.find('\n') + 1) + 1;
    const std::string layer = section.substr(body);
    struct Fall {
        int count, layers;  // in the header, in the file
        bool read;
    };
    const Fall faelle[] = {
        {3, 3, true},
        {50, 50, true},        // as many as the sheet takes
        {51, 51, false},       // more than the sheet takes
        {2000000, 1, false},   // far more than the file holds: nothing is allocated
        {2, 1, false},         // the second layer is missing (one layer kept)
    };
    for (const Fall& f : faelle) {
        std::string text = "SPANNSTAHL 1\n" + std::to_string(f.count) + " 1 \n";
        for (int i = 0; i < f.layers; ++i) text += layer;
        dir.Put("BR12BrAp.tmp", text.c_str());
        ZW_Clear_Call_Log();
        Spannstahltabelle back{};
        EXPECT_EQ(0, Read_Spannstahl_File("BrAp.tmp", &back));
        EXPECT_EQ(f.read ? 0 : 1, Count_Logged("Lesefehler !!!")) << f.count;
        const int kept = f.read ? f.count : f.count == 2 ? 2 : 0;
        EXPECT_EQ(kept, back.anzahl) << f.count;
        EXPECT_EQ(kept > 0, back.lagen != nullptr) << f.count;
        Free_Spannstahllagen(&back);
    }
}

TEST(TendonArrays, MissingMemoryIsShownBeforeTheSessionEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            WorkDir dir;
            ZW_Reset_Layer();
            Set_File_Prefix("BR12");
            Spannstahltabelle t{};
            t.anzahl = t.allokiert = 3;
            JUVHeap_Test_Fail_Next_Allocations(1);
            Alloc_Spannstahllagen(&t);
            std::_Exit(7);
        },
        testing::ExitedWithCode(0), "Die Aktion erfordert eine Speicherkapazit");
}


// A damaged line in the middle of the library section (the ring's values of the example): the
// section is reported, the sections behind it (tendons, member options) are read as they
// stand, and the first save keeps the damaged file as the backup.
TEST_F(InputFile, DamagedLibrarySectionIsReportedAndTheSaveKeepsTheOldFile) {
    std::string file = Example_Inp();
    ASSERT_FALSE(file.empty());
    const size_t ring = file.find("Voreinstellung\xFE" "RE");
    ASSERT_NE(std::string::npos, ring);
    const size_t line = file.find('\n', file.find('\n', ring) + 1) + 1;  // its second point
    file.replace(line, file.find('\n', line) - line, "80.0 x");
    Halter h;
    for (NachweisWertesatz& w : inp.querschnitt.werte) w.typ = 3;
    ZW_Clear_Call_Log();
    // The read stops at the word, names it and its place; the save keeps the file as it is.
    EXPECT_EQ(101, Read(file));
    EXPECT_EQ(1, Inp_Datei_Lesefehler());
    const std::string zeile =
        "Zeile " + std::to_string(std::count(file.begin(), file.begin() + line, '\n') + 1) +
        ", Wort 2: 'x' ist keine Zahl.";
    const std::vector<std::string> lines = ZW_Message_Lines();
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), zeile)) << zeile;
    Set_Aktuellen_NormSatz(inp.norm);
    EXPECT_EQ(102, Write("_07.neu"));
    EXPECT_EQ(file, dir.Read("BR12_07.INP"));
    EXPECT_FALSE(dir.Has("BR12_07.INP.bak"));
}

// A file that ends inside the library section (in the middle of the box girder's record, or at
// the line before its head) has lost the tendons and member options behind it: the read reports
// the library, and the save is refused with its reason, so the file on disk stays as it is
// instead of one that reads as whole with defaults in their place.
TEST_F(InputFile, FileCutInsideTheLibraryIsNotSaved) {
    const std::string whole = Example_Inp();
    const size_t box = whole.find("Voreinstellung\xFE" "HK");
    ASSERT_NE(std::string::npos, box);
    for (size_t cut : {box + 200, box}) {
        TearDown();
        SetUp();
        const std::string file = whole.substr(0, cut);
        Halter h;
        ZW_Clear_Call_Log();
        testing::internal::CaptureStderr();
        EXPECT_EQ(0, Read(file)) << cut;
        EXPECT_EQ(1, Inp_Datei_Lesefehler()) << cut;
        EXPECT_LE(1, Count_Logged("Fehler in der Querschnittsbibliothek")) << cut;
        EXPECT_EQ(0, inp.spannstahl.anzahl);
        Set_Aktuellen_NormSatz(inp.norm);
        EXPECT_EQ(102, Write("_07.neu")) << cut;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos,
                  err.find("Die Eingabedatei endet in der Querschnittsbibliothek:\n"
                           "Spannglieder und Bauteiloptionen dahinter fehlen.\n"
                           "Die Eingabe wird nicht gespeichert.\n"))
            << err;
        EXPECT_EQ(file, dir.Read("BR12_07.INP")) << cut;
        EXPECT_FALSE(dir.Has("BR12_07.INP.bak")) << cut;
    }
    // The whole file read after such a read saves again.
    TearDown();
    SetUp();
    Halter h;
    EXPECT_EQ(0, Read(whole));
    EXPECT_EQ(0, Inp_Datei_Lesefehler());
    Set_Aktuellen_NormSatz(inp.norm);
    EXPECT_EQ(0, Write("_07.neu"));
}

// A tendon count the file cannot hold is refused; the member options behind the table are
// read from their own place, and the component opens; a count above the layers the file holds
// stops the read at the first word of the options that is none of a layer's.
TEST_F(InputFile, TendonCountTheFileCannotHoldIsRefusedAndTheRestRead) {
    for (const char* count : {"2000000", "7"}) {
        TearDown();
        SetUp();
        std::string file = Example_Inp();
        const size_t at = file.find("SPANNSTAHL");
        ASSERT_NE(std::string::npos, at);
        const size_t line = file.find('\n', at) + 1;
        file.replace(line, file.find(' ', line) - line, count);
        Halter h;
        for (NachweisWertesatz& w : inp.querschnitt.werte) w.typ = 3;
        ZW_Clear_Call_Log();
        const int rc = Read(file);
        EXPECT_EQ(1, Inp_Datei_Lesefehler()) << count;
        EXPECT_LE(1, Count_Logged("Lesefehler !!!")) << count;
        if (rc == 0) {
            EXPECT_EQ(3, h.satz.optionen->querschnittId[0]) << count;
        } else {
            // More layers than the file holds: the member options' words stand where a layer's
            // are read, and the read stops at the first that is none.
            EXPECT_EQ(101, rc) << count;
            Set_Aktuellen_NormSatz(inp.norm);
            EXPECT_EQ(102, Write("_07.neu")) << count;
        }
    }
}

// A component without a library gets the default sections; saved, read and saved again it is
// byte for byte the same (the ring's values included).
TEST_F(InputFile, DefaultLibrarySavedTwiceIsTheSame) {
    std::string file = Example_Inp();
    const size_t from = file.find("BRIDGE_QUERSCHNITTS_LIB");
    const size_t to = file.find("\nOPTIONEN");
    ASSERT_NE(std::string::npos, from);
    file.erase(from, to + 1 - from);
    std::string saved[3];
    for (std::string& s : saved) {
        TearDown();
        SetUp();
        Halter h;
        for (NachweisWertesatz& w : inp.querschnitt.werte) w.typ = 3;
        EXPECT_EQ(0, Read(&s == &saved[0] ? file : saved[&s - saved - 1]));
        Set_Aktuellen_NormSatz(inp.norm);
        EXPECT_EQ(0, Write("_07.neu"));
        s = dir.Read("BR12_07.neu");
    }
    EXPECT_TRUE(saved[1] == saved[0]);
    EXPECT_TRUE(saved[2] == saved[1]);
}

// The example component's input file, every section filled (action trees and proof lists of
// three code families, the cross-section library, the options, the tendon table, the member
// options and the global settings with the creep lists and the annex), reads without error, is
// written back byte for byte and reads back to the same records.
TEST_F(InputFile, ExampleInputFileRoundTripsByteForByte) {
    const std::string path = std::string(JUV_SOURCE_ROOT) + "/examples/BR12/BR12_07.INP";
    FILE* src = std::fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, src) << path;
    std::string original;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, src)) > 0;) original.append(buf, n);
    std::fclose(src);

    MaterialNachweisOptionenHalterSatz halter = {Create_MaterialNachweisOptionen()};
    ASSERT_NE(nullptr, halter.optionen);
    MaterialNachweisOptionenHalter = &halter;
    for (NachweisWertesatz& w : inp.querschnitt.werte) w.typ = 3;
    ZW_Clear_Call_Log();
    EXPECT_EQ(0, Read(original));
    EXPECT_EQ(0, Inp_Datei_Lesefehler());
    EXPECT_EQ(0, ZW_Count_Calls("PrintMessage"));  // the global settings were found
    // Two layers of two tendons of 16 strands of 1.5 cm2 at 4.9 per mille x 195000 = 955.5 MN/m2.
    ASSERT_EQ(2, inp.spannstahl.anzahl);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(2 * 16 * 1.5 * 955.5 / 10.0, inp.spannstahl.lagen[i].d9, 1e-9) << i;
    EXPECT_EQ(3, halter.optionen->querschnittId[0]);
    const MaterialNachweisOptionen optionen = *halter.optionen;
    const BrueckenGlobaleinstellungen global = Globaleinstellungen;
    Set_Aktuellen_NormSatz(inp.norm);
    EXPECT_EQ(0, Write("_07.neu"));
    const std::string saved = dir.Read("BR12_07.neu");
    EXPECT_EQ(original, saved);

    // Read back: every record as after the first read.
    TearDown();
    SetUp();
    JUV_FREE(halter.optionen);
    halter.optionen = Create_MaterialNachweisOptionen();
    Globaleinstellungen.brueckenTyp = 2;
    for (NachweisWertesatz& w : inp.querschnitt.werte) w.typ = 3;
    EXPECT_EQ(0, Read(saved));
    // Every field but gevoutetBewehrung: the constructor leaves it unset and the input file
    // does not hold it (it is set just before the record-file write).
    EXPECT_EQ(0, std::memcmp(&optionen, halter.optionen, offsetof(MaterialNachweisOptionen, gevoutetBewehrung)));
    EXPECT_EQ(0, std::memcmp(&global, &Globaleinstellungen, sizeof global));
    for (int slot : {1, 3, 5}) {
        ASSERT_NE(nullptr, KriechLastfallListen[slot]) << slot;
        EXPECT_EQ(0, KriechLastfallListen[slot]->anzahl);
        EXPECT_EQ(1, KriechLastfallListen[slot]->typ);
    }
    ASSERT_EQ(2, inp.spannstahl.anzahl);
    MaterialNachweisOptionenHalter = nullptr;
    JUV_FREE(halter.optionen);
    Globaleinstellungen = GlobaleinstellungenVorgabe;
}

namespace {

TEST(LastfallZeilen, BridgeFoldersOfTheSplitKindsAddFiveRows) {
    const EinwirkungsListenSatz saved = EinwirkungsListen;
    LastfallordnerKnoten plain = {}, split = {};
    split.art = 2;
    split.brueckentyp = 25;
    plain.art = 2;
    plain.brueckentyp = 3;
    LastfallKnoten c = {}, b = {}, a = {};
    a.ordner = &split;
    a.nachfolger = &b;
    b.ordner = &plain;
    b.nachfolger = &c;
    EinwirkungsListen.lastfallErster = &a;
    EinwirkungsListen.imperfektionAnzahl = 4;
    EXPECT_EQ(3 + 5, Count_Lastfall_Zeilen(1));
    EXPECT_EQ(4, Count_Lastfall_Zeilen(2));
    EXPECT_EQ(0, Count_Lastfall_Zeilen(3));
    EinwirkungsListen = saved;
}

}  // namespace

// The example component with the shipped DIN 4227 action tree (9 actions, 245 lines) in its
// first family and two proofs over its load cases, as the writer writes it, without the
// library section (its own test damages that; the writer writes the default one).
static std::string InputFile_With_Actions_And_Proofs(InputFile* t) {
    std::string file = Example_Inp();
    const size_t from = file.find("BRIDGE_QUERSCHNITTS_LIB");
    file.erase(from, file.find("\nOPTIONEN") + 1 - from);
    std::string tree = JUV_Read_File(std::string(JUV_SOURCE_ROOT) + "/data/4227einw.inp");
    if (tree.empty() || tree.back() != '\n') return "";
    tree.pop_back();
    file = JUV_Replace_Line(file, 1, tree);
    if (t->Read(file) != 0) return "";
    Set_Aktuellen_NormSatz(t->inp.norm);
    Init_Nachweis_Modul();
    Lastfall* a = Find_Lastfall_ByNr(AktuellerEinwirkungsbaum, 1);
    Lastfall* b = Find_Lastfall_ByNr(AktuellerEinwirkungsbaum, 3);
    if (!a || !b) return "";
    for (int32_t n = 1; n <= 2; ++n) {
        Nachweis* p = Create_Nachweis_In(AktuelleNachweisliste, 0, n, n, "Spannungen", 301, nullptr);
        Extremierung* e = Create_Extremierung_In(p, NW_EINTRAG_LASTFALL, 11, 1, "max");
        Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, a, 1.35, 1.0, 1.0, 1.0);
        Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, b, 1.0, 1.0, 1.0, 1.0);
        Lastkollektiv* c = Create_Lastkollektiv_In(p, 2, 1000000 + n, 1000000 + n, "LK");
        Add_Lastkollektiv_Eintrag(c, NW_EINTRAG_LASTFALL, a, 1.35, 0.8);
    }
    if (t->Write("_07.INP") != 0) return "";
    return t->dir.Read("BR12_07.INP");
}

// Every prefix (cut at every line), every single-line deletion and bad values at every 5th line
// of the action trees and proof lists (from the version line to the library section): each read ends
// with the component read or "Lesefehler !!!"; a component read without error is written, read
// and written again the same; one read with an error is not saved.
TEST_F(InputFile, DamagedActionsAndProofsReadOrReport) {
    const std::string good = InputFile_With_Actions_And_Proofs(this);
    ASSERT_FALSE(good.empty());
    const size_t to = good.find("BRIDGE_QUERSCHNITTS_LIB");
    ASSERT_NE(std::string::npos, to);
    ASSERT_NE(std::string::npos, good.find("Spannungen"));
    const std::string section = good.substr(0, to), after = good.substr(to);
    std::vector<JUVDamagedCopy> copies = JUV_Line_Deletions(section);
    for (JUVDamagedCopy& c : JUV_Bad_Values(section, 5)) copies.push_back(c);
    for (JUVDamagedCopy& c : copies) c.text += after;
    for (JUVDamagedCopy& c : JUV_Prefixes(section)) copies.push_back(c);
    int reported = 0;
    for (const JUVDamagedCopy& c : copies) {
        TearDown();
        SetUp();
        Halter h;
        ZW_Clear_Call_Log();
        const int rc = Read(c.text);
        if (rc != 0 || Inp_Datei_Lesefehler()) {
            ++reported;
            EXPECT_EQ(1, Inp_Datei_Lesefehler()) << c.what;
            EXPECT_LE(1, Count_Logged("Lesefehler")) << c.what;
            if (rc != 0) continue;
            // Read with an error that a record check found: never saved.
            Set_Aktuellen_NormSatz(inp.norm);
            EXPECT_EQ(102, Write("_07.neu")) << c.what;
            EXPECT_FALSE(dir.Has("BR12_07.INP.bak")) << c.what;
            continue;
        }
        Set_Aktuellen_NormSatz(inp.norm);
        ASSERT_EQ(0, Write("_07.neu")) << c.what;
        const std::string once = dir.Read("BR12_07.neu");
        TearDown();
        SetUp();
        EXPECT_EQ(0, Read(once)) << c.what;
        EXPECT_EQ(0, Inp_Datei_Lesefehler()) << c.what;
        Set_Aktuellen_NormSatz(inp.norm);
        ASSERT_EQ(0, Write("_07.neu")) << c.what;
        EXPECT_TRUE(once == dir.Read("BR12_07.neu")) << c.what;
    }
    EXPECT_GT(reported, 0);
}

namespace {

void Setze_Lastfall_1(Lastfall*, int row, double* forces, void*) {
    const double f[6] = {0.0, 0.0, 1189.12, 0.0, 11211.75, 0.0};  // load case 1 of the example
    if (row == 0) std::memcpy(forces, f, sizeof f);
}

}  // namespace

// Load case 1's Qz or the first layer's strand modulus written as a value that is no finite
// number: the read names it (load case and force, layer and value) and counts as a read error;
// the save then writes nothing, so that the value never reads back as if it were valid.
TEST_F(InputFile, ValuesThatAreNoFiniteNumbersAreNamedAndNeverSaved) {
    std::string good = InputFile_With_Actions_And_Proofs(this);
    ASSERT_FALSE(good.empty());
    {
        Halter h;
        TearDown();
        SetUp();
        ASSERT_EQ(0, Read(good));
        Set_Aktuellen_NormSatz(inp.norm);
        Visit_Schnittgroessen(Setze_Lastfall_1, nullptr);
        ASSERT_EQ(0, Write("_07.INP"));
        good = dir.Read("BR12_07.INP");
    }
    const size_t qz = good.find(" 1189.1200 "), e = good.find("195000.00");
    ASSERT_NE(std::string::npos, qz);
    ASSERT_NE(std::string::npos, e);
    // The layer's E is named by its record and by its line of the file.
    const struct {
        const char* what;
        std::string text;
        const char* named;
        size_t lines;
    } faelle[] = {
        {"Qz nan", std::string(good).replace(qz + 1, 9, "nan"), "): Qz ist keine endliche Zahl", 3},
        {"Qz -inf", std::string(good).replace(qz + 1, 9, "-inf"), "): Qz ist keine endliche Zahl", 3},
        {"E nan", std::string(good).replace(e, 9, "nan"),
         "Spannstahl, Lage 1: E-Modul ist keine endliche Zahl", 4},
    };
    for (const auto& f : faelle) {
        TearDown();
        SetUp();
        Halter h;
        ZW_Clear_Call_Log();
        EXPECT_EQ(0, Read(f.text)) << f.what;
        EXPECT_EQ(1, Inp_Datei_Lesefehler()) << f.what;
        std::vector<std::string> lines = ZW_Message_Lines();
        ASSERT_EQ(f.lines, lines.size()) << f.what;
        EXPECT_NE(std::string::npos, lines[1].find(f.named)) << f.what << ": " << lines[1];
        if (f.lines == 4) {
            EXPECT_EQ(0u, lines[2].find("Spannstahl und Bauteiloptionen, Zeile ")) << lines[2];
        }
        if (f.what[0] == 'Q') {
            EXPECT_EQ(0u, lines[1].find("Lastfall 1 (")) << lines[1];
        }
        Set_Aktuellen_NormSatz(inp.norm);
        ZW_Clear_Call_Log();
        EXPECT_EQ(102, Write("_07.neu")) << f.what;
        EXPECT_EQ("", dir.Read("BR12_07.neu")) << f.what;
        EXPECT_FALSE(dir.Has("BR12_07.INP.bak")) << f.what;
        lines = ZW_Message_Lines();
        ASSERT_EQ(3u, lines.size()) << f.what;
        EXPECT_NE(std::string::npos, lines[0].find("nicht gespeichert")) << lines[0];
        EXPECT_NE(std::string::npos, lines[1].find(f.named)) << f.what << ": " << lines[1];
    }
}

namespace {

// The kind of each word of a line: 'i' a whole number, 'f' another number, 'w' a word.
std::string Zeilenart(const std::string& zeile) {
    std::istringstream in(zeile);
    std::string art;
    for (std::string w; in >> w;) {
        char* rest = nullptr;
        std::strtod(w.c_str(), &rest);
        art += rest == w.c_str() || *rest ? 'w' : w.find_first_of(".eE") == std::string::npos ? 'i' : 'f';
    }
    return art;
}

// The words of `text` from its section library on that read whole as numbers: their offsets.
// With `einmal`, only the words of the first line of a run of lines of the same kinds (the rows
// of a table, read by one loop), and of none that stands the same before it in the file.
std::vector<size_t> Zahlwoerter(const std::string& text, bool einmal = false) {
    std::vector<size_t> at;
    std::set<std::string> gesehen;
    std::string vorher;
    size_t start = text.find("\nBRIDGE_QUERSCHNITTS_LIB");
    while (start != std::string::npos && start < text.size()) {
        if (text[start] == '\n') ++start;
        size_t stop = text.find('\n', start);
        if (stop == std::string::npos) stop = text.size();
        const std::string zeile = text.substr(start, stop - start), art = Zeilenart(zeile);
        const bool nehmen = !einmal || (art != vorher && gesehen.insert(zeile).second);
        if (einmal) gesehen.insert(zeile);
        vorher = art;
        for (size_t i = start; nehmen && i < stop;) {
            while (i < stop && std::isspace((unsigned char)text[i])) ++i;
            size_t end = i;
            while (end < stop && !std::isspace((unsigned char)text[end])) ++end;
            if (end == i) break;
            char* rest = nullptr;
            const std::string word = text.substr(i, end - i);
            std::strtod(word.c_str(), &rest);
            if (rest != word.c_str() && *rest == '\0') at.push_back(i);
            i = end;
        }
        start = stop;
    }
    return at;
}

bool Hat_Nicht_Endliches_Wort(const std::string& text) {
    for (size_t at : Zahlwoerter(text)) {
        size_t end = at;
        while (end < text.size() && !std::isspace((unsigned char)text[end])) ++end;
        if (!std::isfinite(std::strtod(text.substr(at, end - at).c_str(), nullptr))) return true;
    }
    return false;
}

}  // namespace

// Every number of the sections of BR14's and BR16's input files (cross-sections, tendons, ducts,
// layers, member materials and options, factors, settings; of a table's rows the first) made nan
// in turn: the open names it
// (or the reader's box for its section shows and ends the session), and a save either is refused
// or writes a file without it after a box. The cases run in a child that reports each outcome; a
// reader that ends the process goes on in a new child from the next case.
// A load case's value that is no finite number is named by the load case's shown number (its
// id), also apart from the tree's number.
TEST_F(InputFile, ValueThatIsNoFiniteNumberNamesTheShownNumber) {
    Init_Nachweis_Modul();
    Einwirkungsbaum* tree = Create_Einwirkungsbaum();
    NormSaetze[0].einwirkungen = tree;
    Einwirkung* a = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "G", 0, nullptr);
    LastfallSchnittgroessen* r =
        Create_Lastfall_Schnittgroessen(Add_Lastfall(a, 1, 5000, 2, "T", 0, nullptr, nullptr));
    ASSERT_NE(nullptr, r);
    r->kraefte[2] = std::nan("");
    ZW_Clear_Call_Log();
    EXPECT_NE(0, Show_Nicht_Endliche_Eingabe(&inp, "Kopf", "Fuss", nullptr));
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(0u, lines[1].find("Lastfall 5000 (T): ")) << lines[1];
}

TEST_F(InputFile, NanInEveryNumberOfTheExampleFilesIsNamedAndNeverSavedSilently) {
    for (const char* name : {"BR14", "BR16"}) {
        const std::string original = JUV_Read_File(std::string(JUV_SOURCE_ROOT) + "/examples/" +
                                                   name + "/" + name + "_07.INP");
        const std::vector<size_t> woerter = Zahlwoerter(original, true);
        ASSERT_GT(woerter.size(), 500u) << name;
        const int shape = std::string(name) == "BR14" ? 0 : 3;
        auto Fall = [&](size_t k) {
            size_t end = woerter[k];
            while (end < original.size() && !std::isspace((unsigned char)original[end])) ++end;
            return std::string(original).replace(woerter[k], end - woerter[k], "nan");
        };
        // 'R' refused as it was, 'S' saved without it after a box, 'X' saved silently or changed.
        std::string ergebnis(woerter.size(), '-');
        int kinder = 0;
        for (size_t start = 0; start < woerter.size();) {
            const std::string bericht = dir.path + "/bericht";
            std::fflush(stdout);
            std::remove(bericht.c_str());
            pid_t pid = fork();
            if (pid == 0) {
                const int null = open("/dev/null", O_WRONLY);
                dup2(null, 2);
                // A reader that ends the process: the child ends there at once, without the
                // exit work of the test program.
                std::atexit([] { std::_Exit(0); });
                FILE* out = std::fopen(bericht.c_str(), "w");
                for (size_t k = start; k < woerter.size(); ++k) {
                    TearDown();
                    SetUp();
                    Halter h;
                    Modul_Der_Form(shape, false);
                    const std::string text = Fall(k);
                    std::fprintf(out, "%zu ", k);
                    std::fflush(out);
                    ZW_Clear_Call_Log();
                    Read(text);
                    const int boxen = ZW_Count_Calls("Draw_Message") + ZW_Count_Calls("PrintMessage");
                    Set_Aktuellen_NormSatz(inp.norm);
                    // The save's writer and its check of the written file (without its rename).
                    const int rc = Write("_07.neu");
                    const bool refused = rc == 102 || Check_Geschriebene_Inp_Datei("BR12_07.neu") != 0;
                    char c = 'X';
                    if (refused) c = 'R';
                    if (!refused && rc == 0 && boxen > 0 && !Hat_Nicht_Endliches_Wort(dir.Read("BR12_07.neu")))
                        c = 'S';
                    std::remove("BR12_07.neu");
                    std::remove("BR12_07.INP.bak");
                    std::fprintf(out, "%c\n", c);
                    std::fflush(out);
                }
                std::fclose(out);
                std::_Exit(0);
            }
            int status = 0;
            ASSERT_EQ(pid, waitpid(pid, &status, 0));
            size_t last = start;
            bool offen = false;
            std::istringstream in(dir.Read("bericht"));
            for (std::string line; std::getline(in, line);) {
                size_t k = std::strtoul(line.c_str(), nullptr, 10);
                const size_t blank = line.find(' ');
                offen = blank == std::string::npos || blank + 1 >= line.size();
                if (!offen) ergebnis[k] = line[blank + 1];
                last = k;
            }
            ++kinder;
            // A case the child did not finish ended the process at open, with the reader's message.
            if (offen) {
                ergebnis[last] = 'E';
                start = last + 1;
            } else {
                start = woerter.size();
            }
        }
        std::printf("%s: %zu cases, %d children, %zd refused, %zd saved after a box, %zd ended\n", name,
                    woerter.size(), kinder, std::count(ergebnis.begin(), ergebnis.end(), 'R'),
                    std::count(ergebnis.begin(), ergebnis.end(), 'S'),
                    std::count(ergebnis.begin(), ergebnis.end(), 'E'));
        for (size_t k = 0; k < woerter.size(); ++k) {
            if (ergebnis[k] == 'R' || ergebnis[k] == 'S' || ergebnis[k] == 'E') continue;
            const size_t line = (size_t)std::count(original.begin(), original.begin() + woerter[k], '\n') + 1;
            ADD_FAILURE() << name << " line " << line << " word at " << woerter[k] << ": " << ergebnis[k];
        }
    }
}

// Two load cases of one number in a family's tree: the open names both (the calculation could
// not tell their results apart).
TEST_F(InputFile, DuplicateLoadCaseNumbersAreNamedAtOpen) {
    std::string good = InputFile_With_Actions_And_Proofs(this);
    ASSERT_FALSE(good.empty());
    TearDown();
    SetUp();
    Halter h;
    ASSERT_EQ(0, Read(good));
    Set_Aktuellen_NormSatz(inp.norm);
    EXPECT_TRUE(ZW_Message_Lines().empty());
    Lastfall* drei = Find_Lastfall_ByNr(AktuellerEinwirkungsbaum, 3);
    ASSERT_NE(nullptr, drei);
    drei->header.number = 1;
    const std::string name1 = Find_Lastfall_ByNr(AktuellerEinwirkungsbaum, 1)->header.name;
    const std::string name3 = drei->header.name;
    ASSERT_EQ(0, Write("_07.INP"));
    const std::string doppelt = dir.Read("BR12_07.INP");
    TearDown();
    SetUp();
    Halter h2;
    ZW_Clear_Call_Log();
    ASSERT_EQ(0, Read(doppelt));
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("Die Eingabedatei hält doppelte Lastfallnummern:", lines[0]);
    EXPECT_EQ("DIN 4227: Lastfall 1 (" + name1 + ") und Lastfall 1 (" + name3 + ")", lines[1]);
}

// The check sorts the load cases once (n log n comparisons, not n² / 2 against every number
// seen) and still names every later case of a number with the first of it, in the tree's
// order: 10 to 10^5 load cases numbered out of order, the last one with the first's number, two
// in the middle with the second's; and 1000 cases of one number, of which the box shows 8.
TEST_F(InputFile, DuplicateLoadCaseNumbersAreFoundInNLogNComparisons) {
    Init_Nachweis_Modul();
    for (const int n : {10, 1000, 100000}) {
        Einwirkungsbaum* tree = Create_Einwirkungsbaum();
        Einwirkungsbaum* vorher = NormSaetze[0].einwirkungen;
        NormSaetze[0].einwirkungen = tree;
        Einwirkung* a = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "G", 0, nullptr);
        auto nummer = [n](int k) { return 1 + (int)((int64_t)k * 7919 % n); };  // 7919 is prime
        const int mitte = n / 2;
        for (int k = 0; k < n; ++k) {
            const int nr = k == n - 1 ? nummer(0) : k == mitte || k == mitte + 1 ? nummer(1) : nummer(k);
            Add_Lastfall(a, 1, k + 1, nr, ("L" + std::to_string(k)).c_str(), 0, nullptr, nullptr);
        }
        ZW_Clear_Call_Log();
        DoppelteLastfallnummernVergleiche = 0;
        EXPECT_EQ(3, Show_Doppelte_Lastfallnummern()) << n;
        const double log2n = std::log2((double)n);
        EXPECT_LE(DoppelteLastfallnummernVergleiche, (int64_t)(3.0 * n * log2n)) << n;
        const std::vector<std::string> lines = ZW_Message_Lines();
        auto paar = [&](int spaet, int frueh) {
            const int nr = nummer(frueh);
            return "DIN 4227: Lastfall " + std::to_string(nr) + " (L" + std::to_string(frueh) +
                   ") und Lastfall " + std::to_string(nr) + " (L" + std::to_string(spaet) + ")";
        };
        ASSERT_EQ(5u, lines.size()) << n;
        EXPECT_EQ(paar(mitte, 1), lines[1]) << n;
        EXPECT_EQ(paar(mitte + 1, 1), lines[2]) << n;
        EXPECT_EQ(paar(n - 1, 0), lines[3]) << n;
        EXPECT_EQ("Die Berechnung kann deren Ergebnisse nicht zuordnen.", lines[4]);
        NormSaetze[0].einwirkungen = vorher;
        Free_Einwirkungsbaum(tree);
    }
    Einwirkungsbaum* tree = Create_Einwirkungsbaum();
    Einwirkungsbaum* vorher = NormSaetze[0].einwirkungen;
    NormSaetze[0].einwirkungen = tree;
    Einwirkung* a = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "G", 0, nullptr);
    for (int k = 0; k < 1000; ++k)
        Add_Lastfall(a, 1, k + 1, 1, ("L" + std::to_string(k)).c_str(), 0, nullptr, nullptr);
    ZW_Clear_Call_Log();
    EXPECT_EQ(999, Show_Doppelte_Lastfallnummern());
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(11u, lines.size());
    EXPECT_EQ("DIN 4227: Lastfall 1 (L0) und Lastfall 1 (L1)", lines[1]);
    EXPECT_EQ("DIN 4227: Lastfall 1 (L0) und Lastfall 1 (L8)", lines[8]);
    EXPECT_EQ("... und 991 weitere", lines[9]);
    NormSaetze[0].einwirkungen = vorher;
    Free_Einwirkungsbaum(tree);
}

// The lever-arm factor z/d outside the member sheet's range 0.05 ... 0.95 is named at open and
// takes the nearer bound (z/d = 0 would give V_Rd,max from z = 0).
TEST_F(InputFile, LeverArmFactorOutsideTheSheetsRangeIsNamedAndBounded) {
    const std::string original =
        JUV_Read_File(std::string(JUV_SOURCE_ROOT) + "/examples/BR16/BR16_07.INP");
    const std::string zeile = "\n 2 0.900000 4.500000 ";
    const size_t at = original.find(zeile);
    ASSERT_NE(std::string::npos, at);
    const struct {
        const char* wert;
        double genommen;
    } faelle[] = {{"0.000000", 0.05}, {"0.990000", 0.95}, {"0.050000", 0.05}, {"0.950000", 0.95}};
    for (const auto& f : faelle) {
        TearDown();
        SetUp();
        Halter h;
        for (NachweisWertesatz& w : inp.querschnitt.werte) w.typ = 3;
        ZW_Clear_Call_Log();
        EXPECT_EQ(0, Read(std::string(original).replace(at + 4, 8, f.wert))) << f.wert;
        const double faktor = h.satz.optionen->hebelarmFaktor;  // a copy: the record is packed
        EXPECT_EQ(f.genommen, faktor) << f.wert;
        const bool innen = std::strcmp(f.wert, "0.050000") == 0 || std::strcmp(f.wert, "0.950000") == 0;
        EXPECT_EQ(innen ? 0 : 1, Count_Logged("Hebelarm z/d")) << f.wert;
        EXPECT_EQ(innen ? 0 : 1, Inp_Datei_Lesefehler()) << f.wert;
    }
}

namespace {


// One integer word of a file: its place, line and word (from 1) and its kind (the keyword line
// above it, the kinds of the words of its line, its place in the line).
struct GanzesWort {
    size_t at, end;
    int zeile, wort;
    std::string art;
    bool bibliothek;  // in the section library
};

std::vector<GanzesWort> Ganze_Woerter(const std::string& text) {
    std::vector<GanzesWort> woerter;
    std::string abschnitt = "Baeume";
    bool bibliothek = false;
    int zeile = 1;
    for (size_t anfang = 0; anfang < text.size(); ++zeile) {
        size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::vector<std::pair<size_t, size_t>> w;
        for (size_t a = anfang; a < ende;) {
            while (a < ende && std::isspace((unsigned char)text[a])) ++a;
            size_t b = a;
            while (b < ende && !std::isspace((unsigned char)text[b])) ++b;
            if (b > a) w.emplace_back(a, b);
            a = b;
        }
        std::string art;
        std::vector<size_t> ganze;
        bool im_text = false;
        for (size_t k = 0; k < w.size(); ++k) {
            const std::string t = text.substr(w[k].first, w[k].second - w[k].first);
            if (im_text || t.find('\xAE') != std::string::npos) {
                im_text = t.find('\xAF') == std::string::npos;
                art += 't';
                continue;
            }
            char* rest = nullptr;
            std::strtol(t.c_str(), &rest, 0);
            const bool ganz = *rest == '\0' && (std::isdigit((unsigned char)t[0]) || t[0] == '-');
            art += ganz ? 'i' : std::isalpha((unsigned char)t[0]) || t[0] == '#' ? 'w' : 'f';
            if (ganz) ganze.push_back(k);
        }
        // A keyword line opens a section; its version word is the keyword reader's.
        if (!w.empty() && art[0] == 'w' && std::isupper((unsigned char)text[w[0].first]) &&
            text.compare(w[0].first, 4, "#EOC") != 0) {
            abschnitt = text.substr(w[0].first, w[0].second - w[0].first);
            if (abschnitt == "BRIDGE_QUERSCHNITTS_LIB") bibliothek = true;
            if (abschnitt == "OPTIONEN") bibliothek = false;
            // A record's head: name, shape, status, id, symmetry and point count.
            if (!bibliothek || w.size() != 6) ganze.clear();
        }
        for (size_t k : ganze)
            woerter.push_back({w[k].first, w[k].second, zeile, (int)k + 1,
                               abschnitt + " " + art + " " + std::to_string(k), bibliothek});
        anfang = ende + 1;
    }
    return woerter;
}

}  // namespace

// Every kind of integer word of the three examples' saved inputs (ids, counts, codes and flags
// of the action trees, load cases, proof lists, section library, options, tendons, member
// options and global settings), made "nan", "x", empty and a 20-digit number: the read stops
// and names the line and the word, and the save is refused with the file as it was.
TEST_F(InputFile, EveryIntegerWordOfTheSavedExamplesIsReadWholeOrStopsTheRead) {
    std::set<std::string> gesehen;
    int faelle = 0;
    for (const char* name : {"BR12", "BR14", "BR16"}) {
        const std::string gespeichert = Gespeicherte_Eingabe(name);
        ASSERT_FALSE(gespeichert.empty()) << name;
        const int typ = std::string(name) == "BR14" ? 31 : 35;
        const int position = Get_Nachweistyp_Position(typ);
        const int shape = position == 3 ? 4 : position == 4 ? 3 : position;
        for (const GanzesWort& w : Ganze_Woerter(gespeichert)) {
            if (!gesehen.insert(w.art).second) continue;
            for (const std::string ersatz : {"nan", "x", "", "12345678901234567890"}) {
                TearDown();
                SetUp();
                Halter h;
                Modul_Der_Form(shape, true);
                std::string text = gespeichert;
                text.replace(w.at, w.end - w.at, ersatz);
                const std::string fall = std::string(name) + " Zeile " + std::to_string(w.zeile) +
                                         " Wort " + std::to_string(w.wort) + " (" + w.art +
                                         ") \"" + ersatz + "\"";
                ++faelle;
                std::remove("BR12_07.INP.bak");
                ZW_Clear_Call_Log();
                testing::internal::CaptureStderr();
                Read(text);
                EXPECT_EQ(1, Inp_Datei_Lesefehler()) << fall;
                if (!ersatz.empty()) {
                    const std::string genannt = "Zeile " + std::to_string(w.zeile) + ", Wort " +
                                                std::to_string(w.wort) + ": '" + ersatz +
                                                "' ist keine ganze Zahl.";
                    // The library's readers take a record's words as they come: a word of
                    // it that is none is named as no number.
                    const std::string zahl = genannt.substr(0, genannt.size() - 12) + " Zahl.";
                    EXPECT_EQ(1, Count_Logged(genannt.c_str()) +
                                     (w.bibliothek ? Count_Logged(zahl.c_str()) : 0))
                        << fall;
                }
                Erwarte_Verweigert(text, fall);
                testing::internal::GetCapturedStderr();
            }
        }
    }
    std::printf("%zu kinds of integer words, %d cases\n", gesehen.size(), faelle);
}

// Single-line deletions in front of the section library of BR14's saved input: a read
// that stops there has not read the library, and the save, which would write the sections in
// memory in its place, is refused with the file as it was. Some of them stop at no word.
TEST_F(InputFile, ReadStoppedInFrontOfTheLibraryIsNotSaved) {
    const std::string gespeichert = Gespeicherte_Eingabe("BR14");
    ASSERT_FALSE(gespeichert.empty());
    const size_t lib = gespeichert.find("BRIDGE_QUERSCHNITTS_LIB");
    ASSERT_NE(std::string::npos, lib);
    const int shape = Get_Nachweistyp_Position(31);
    int gestoppt = 0, ohne_wort = 0;
    const std::vector<JUVDamagedCopy> copies = JUV_Line_Deletions(gespeichert.substr(0, lib));
    for (size_t i = 0; i < copies.size(); i += 5) {  // every 5th line
        JUVDamagedCopy c = copies[i];
        c.text += gespeichert.substr(lib);
        TearDown();
        SetUp();
        Halter h;
        Modul_Der_Form(shape, true);
        std::remove("BR12_07.INP.bak");
        ZW_Clear_Call_Log();
        testing::internal::CaptureStderr();
        const int rc = Read(c.text);
        const bool wort = Get_Wortfehler()->gesetzt != 0;
        int geschrieben = -1;
        if (rc != 0) {
            Set_Aktuellen_NormSatz(inp.norm);
            geschrieben = Write("_07.neu");
        }
        const std::string err = testing::internal::GetCapturedStderr();
        if (rc == 0) continue;
        ++gestoppt;
        EXPECT_EQ(1, Inp_Datei_Lesefehler()) << c.what;
        EXPECT_EQ(102, geschrieben) << c.what;
        EXPECT_TRUE(c.text == dir.Read("BR12_07.INP")) << c.what;
        EXPECT_FALSE(dir.Has("BR12_07.INP.bak")) << c.what;
        std::remove("BR12_07.neu");
        if (wort) continue;
        ++ohne_wort;
        EXPECT_NE(std::string::npos,
                  err.find("Die Eingabedatei ist nur bis vor die Querschnittsbibliothek gelesen\n"
                           "(Lesefehler): die Querschnitte sind nicht gelesen.\n"))
            << c.what;
    }
    EXPECT_GT(gestoppt, 0);
    EXPECT_GT(ohne_wort, 0);
    std::printf("%d reads stopped in front of the library, %d at no word\n", gestoppt, ohne_wort);
}

// A finite value beyond what the module computes with (1e308 in a force, in BR16's row of
// fatigue factors of the member options, in a global factor) is named at open with its line
// and word, and the input is not saved with it.
TEST_F(InputFile, FiniteValuesBeyondTheBoundAreNamedAtOpenAndNeverSaved) {
    const std::string gespeichert = Gespeicherte_Eingabe("BR16");
    ASSERT_FALSE(gespeichert.empty());
    const struct {
        const char* zeile_beginnt;  // the line, by its first words
        int wort;
    } faelle[] = {
        {"6 0.0000 0.0000 -4247.4400", 4},                                  // Qz of a load case
        {" 1.300000 1.300000 1.500000 1.500000 1.300000 1.300000", 1},     // fatigue factor
        {"0 0 1 2 0.600000 0.600000 1.000000", 7},                          // reserve factor
    };
    for (const auto& f : faelle) {
        TearDown();
        SetUp();
        Halter h;
        Modul_Der_Form(3, true);
        const size_t zeile = gespeichert.find(std::string("\n") + f.zeile_beginnt);
        ASSERT_NE(std::string::npos, zeile) << f.zeile_beginnt;
        size_t at = zeile + 1;
        for (int k = 1;; ++k) {
            while (gespeichert[at] == ' ') ++at;
            if (k == f.wort) break;
            while (gespeichert[at] != ' ') ++at;
        }
        std::string text = gespeichert;
        text.replace(at, text.find_first_of(" \n", at) - at, "1e308");
        const int nr = (int)std::count(text.begin(), text.begin() + (long)at, '\n') + 1;
        ZW_Clear_Call_Log();
        testing::internal::CaptureStderr();
        Read(text);
        EXPECT_EQ(1, Inp_Datei_Lesefehler()) << f.zeile_beginnt;
        const std::string genannt = "Zeile " + std::to_string(nr) + ", Wort " +
                                    std::to_string(f.wort) +
                                    ": '1e308' ist keine Zahl vom Betrag bis 1e12.";
        EXPECT_EQ(1, Count_Logged(genannt.c_str())) << genannt;
        Set_Aktuellen_NormSatz(inp.norm);
        EXPECT_EQ(102, Write("_07.neu")) << f.zeile_beginnt;
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(dir.Has("BR12_07.INP.bak"));
    }
}

// Read, save, read and save again gives the same file twice: the three examples' saved inputs
// and their variants with one integer word of each kind set to 0 and to 1 (those that read
// without an error).
TEST_F(InputFile, ReadSaveReadSaveOfTheSavedExamplesAndTheirVariantsIsTheSame) {
    std::set<std::string> gesehen;
    int gelesen = 0;
    for (const char* name : {"BR12", "BR14", "BR16"}) {
        const std::string gespeichert = Gespeicherte_Eingabe(name);
        ASSERT_FALSE(gespeichert.empty()) << name;
        const int position = Get_Nachweistyp_Position(std::string(name) == "BR14" ? 31 : 35);
        const int shape = position == 3 ? 4 : position == 4 ? 3 : position;
        auto Gespeichert = [&](const std::string& text, std::string* aus) {
            TearDown();
            SetUp();
            Halter h;
            Modul_Der_Form(shape, true);
            std::remove("BR12_07.INP.bak");
            if (Read(text) != 0 || Inp_Datei_Lesefehler()) return false;
            Set_Aktuellen_NormSatz(inp.norm);
            if (Write("_07.neu") != 0) return false;
            *aus = dir.Read("BR12_07.neu");
            std::remove("BR12_07.neu");
            return true;
        };
        std::vector<std::string> faelle = {gespeichert};
        for (const GanzesWort& w : Ganze_Woerter(gespeichert)) {
            // The library's records as one: their words are of the same kinds.
            const std::string art = w.bibliothek ? w.art.substr(w.art.find(' ')) : w.art;
            if (!gesehen.insert(art).second) continue;
            for (const char* wert : {"0", "1"}) {
                if (gespeichert.compare(w.at, w.end - w.at, wert) == 0) continue;
                faelle.push_back(std::string(gespeichert).replace(w.at, w.end - w.at, wert));
            }
        }
        for (size_t k = 0; k < faelle.size(); ++k) {
            testing::internal::CaptureStderr();
            std::string einmal, zweimal;
            const bool ok = Gespeichert(faelle[k], &einmal);
            if (k == 0) {
                EXPECT_TRUE(ok) << name;
            }
            if (!ok) {
                testing::internal::GetCapturedStderr();
                continue;
            }
            ++gelesen;
            const bool ok2 = Gespeichert(einmal, &zweimal);
            const std::string err2 = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(ok2) << name << " case " << k << "\n" << err2;
            if (einmal != zweimal) {
                size_t d = 0;
                while (d < einmal.size() && d < zweimal.size() && einmal[d] == zweimal[d]) ++d;
                const size_t zeile = (size_t)std::count(einmal.begin(), einmal.begin() + (long)d, '\n') + 1;
                ADD_FAILURE() << name << " case " << k << ": the second save differs from line " << zeile;
            }
        }
    }
    EXPECT_GT(gelesen, 3);
}
