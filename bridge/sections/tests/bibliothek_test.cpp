// The section library: defaults, the input-file section in versions 1 to 5 with its failure
// codes and limits, and the host record files of the proof run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/sections/br_dat01.h"
#include "bridge/options/br_global.h"
#include "bridge/options/br_optionen.h"
#include "juvlib/juv_damage_test.h"
#include "juvlib/juv_heap.h"
#include "bridge/testing/proof_fixture.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"
#include "juv_test_paths.h"

namespace {

// True when a logged call holds the text.
bool Logged(const char* text)
{
    for (const std::string& line : ZW_Get_Call_Log())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// The text of a stream from its start.
std::string Text_Of(FILE* f)
{
    std::rewind(f);
    std::string s;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
    return s;
}

FILE* Stream_Of(const std::string& text)
{
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

int Read_Text(const std::string& text)
{
    FILE* f = Stream_Of(text);
    const int rc = Read_BrueckenQuerschnitt_Lib(f);
    std::fclose(f);
    return rc;
}

std::vector<std::string> Lines_Of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// The library section of the five default sections as the writer gives it.
std::string Default_Section()
{
    Free_BrueckenQuerschnitte();
    Create_Default_BrueckenQuerschnitte();
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_BrueckenQuerschnitt_Lib(f), 0);
    std::string s = Text_Of(f);
    std::fclose(f);
    return s;
}

// Line ranges of the records of a written section: first line of each record, then the end.
std::vector<int> Record_Starts(const std::vector<std::string>& lines)
{
    std::vector<int> starts;
    for (int i = 2; i < static_cast<int>(lines.size()); ++i)
        if (lines[i].rfind("Voreinstellung", 0) == 0) starts.push_back(i);
    starts.push_back(static_cast<int>(lines.size()));
    return starts;
}

// A record of the default section rewritten to an older version: v4 drops the web lines, v3
// also the two dimension values, v2 also the creep blocks (32 lines at the end).
std::vector<std::string> Downgrade(std::vector<std::string> rec, int points, int version)
{
    const int werte = 1 + points;
    if (version < 5) rec.erase(rec.begin() + werte + 1, rec.begin() + werte + 3);
    if (version < 4) {
        std::string& v = rec[werte];
        for (int k = 0; k < 2; ++k) v.erase(v.rfind(' '));
    }
    if (version < 3) rec.erase(rec.end() - 32, rec.end());
    return rec;
}

struct Bibliothek : ::testing::Test {
    ProofDir dir;
    void SetUp() override { Free_BrueckenQuerschnitte(); }
    void TearDown() override { Free_BrueckenQuerschnitte(); }
};

const char* const kNamen[5] = {"Voreinstellung RE   ", "Voreinstellung PB   ",
                               "Voreinstellung DT   ", "Voreinstellung HK   ",
                               "Voreinstellung KR   "};

TEST_F(Bibliothek, FileWithoutTheSectionGetsTheFiveDefaults)
{
    EXPECT_EQ(Read_Text("OPTIONEN 2\n1 1\n"), 0);
    ASSERT_EQ(BrueckenQuerschnittAnzahl, 5);
    EXPECT_EQ(BrueckenQuerschnittZaehler, 5);
    for (int t = 0; t < 5; ++t) {
        EXPECT_STREQ(BrueckenQuerschnitte[t].name, kNamen[t]);
        EXPECT_EQ(BrueckenQuerschnitte[t].typ, t);
        EXPECT_EQ(BrueckenQuerschnitte[t].id, t);
        EXPECT_EQ(BrueckenQuerschnitte[t].aktiv, 1);
    }
    EXPECT_EQ(Get_BrueckenQuerschnitt(5), nullptr);
    EXPECT_EQ(Get_BrueckenQuerschnitt(-1), nullptr);
}

TEST_F(Bibliothek, WrittenSectionHasOneTokenNamesAndItsCaseAndIndexLines)
{
    const std::vector<std::string> lines = Lines_Of(Default_Section());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "BRIDGE_QUERSCHNITTS_LIB 5");
    EXPECT_EQ(lines[1], "5 5");
    EXPECT_EQ(lines[2], "Voreinstellung\xFE" "RE\xFE\xFE\xFE 0 1 0 0 4");
    // The in-memory name keeps its blanks.
    EXPECT_STREQ(BrueckenQuerschnitte[0].name, kNamen[0]);
    const std::vector<int> s = Record_Starts(lines);
    ASSERT_EQ(s.size(), 6u);
    // Rectangle: head, 4 points, values, 2 web lines, web pairs, layer counts, 6 layers, 32 creep.
    EXPECT_EQ(s[1] - s[0], 1 + 4 + 1 + 2 + 1 + 1 + 6 + 32);
    // T-beam: 2 overhang rows, 20 + 20 cases with 2 overhang lines each, 14 layers.
    EXPECT_EQ(s[2] - s[1], 1 + 10 + 1 + 2 + 2 + 1 + 40 * 3 + 1 + 14 + 32);
    // Box girder: 6 overhang rows, cases with 6 lines each, 36 layers.
    EXPECT_EQ(s[4] - s[3], 1 + 36 + 1 + 2 + 6 + 1 + 40 * 7 + 1 + 36 + 32);
    // The ring has no overhangs: its web index list is an empty line.
    EXPECT_EQ(lines[s[4] + 1 + 32 + 1 + 2], "");
}

TEST_F(Bibliothek, WrittenAndReadBackGivesTheSameRecords)
{
    const std::string text = Default_Section();
    std::vector<BrueckenQuerschnitt> vorher(5);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(Copy_BrueckenQuerschnitt(&(vorher[i] = {}), &BrueckenQuerschnitte[i],
                                           BrueckenQuerschnitte[i].id), 0);
    BrueckenQuerschnitte[2].normFamilie = 1;
    EXPECT_EQ(Read_Text("x\n" + text), 0);
    ASSERT_EQ(BrueckenQuerschnittAnzahl, 5);
    for (int i = 0; i < 5; ++i) {
        const BrueckenQuerschnitt& a = vorher[i];
        const BrueckenQuerschnitt& b = BrueckenQuerschnitte[i];
        EXPECT_STREQ(a.name, b.name);
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(b.normFamilie, 0);
        ASSERT_EQ(a.anzPunkte, b.anzPunkte);
        for (int p = 0; p < a.anzPunkte; ++p) {
            EXPECT_NEAR(a.konturY[p], b.konturY[p], 1e-6);
            EXPECT_NEAR(a.konturZ[p], b.konturZ[p], 1e-6);
        }
        EXPECT_EQ(std::memcmp(&a.kriechen4227, &b.kriechen4227, sizeof a.kriechen4227), 0);
        EXPECT_NEAR(+a.werte.flaeche, +b.werte.flaeche, 1e-9);
        EXPECT_EQ(+a.werte.anzEckpaare, +b.werte.anzEckpaare);
        const int lagen = a.bewehrung.anzRandlagen + a.bewehrung.anzZusatzlagen;
        for (int l = 0; l < lagen; ++l)
            EXPECT_NEAR(+a.bewehrung.bewehrungslagen[l].lageY2,
                        +b.bewehrung.bewehrungslagen[l].lageY2, 1e-6);
        Free_Querschnitt_Arrays(&vorher[i]);
    }
    // Written again and read once more, the text stays (the outline went through its six
    // decimals once).
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_BrueckenQuerschnitt_Lib(f), 0);
    const std::string zweimal = Text_Of(f);
    std::rewind(f);
    EXPECT_EQ(Read_BrueckenQuerschnitt_Lib(f), 0);
    std::fclose(f);
    f = std::tmpfile();
    ASSERT_EQ(Write_BrueckenQuerschnitt_Lib(f), 0);
    EXPECT_TRUE(Text_Of(f) == zweimal);
    std::fclose(f);
}

TEST_F(Bibliothek, BoxGirderWithGivenWallThicknessesReadsBack)
{
    // The default box girder with both wall thicknesses given (t = 35 cm after DIN, 25 cm after
    // EC 2): the section values are computed again when the section is read. The edge distances
    // of the EC 2 torsion take the given thickness, and W_T = 2 A_m t (Bredt) over the same
    // enclosed area gives W_T,EC2 / W_T,DIN = 25 / 35.
    Default_Section();
    QuerschnittsWerte& w = BrueckenQuerschnitte[3].werte;
    ASSERT_EQ(QUERSCHNITT_HOHLKASTEN, BrueckenQuerschnitte[3].typ);
    w.wanddickeDINManuell = w.wanddickeEC2Manuell = 1;
    w.wanddickeDIN = 35.0;
    w.wanddickeEC2 = 25.0;
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_BrueckenQuerschnitt_Lib(f), 0);
    std::rewind(f);
    EXPECT_EQ(Read_BrueckenQuerschnitt_Lib(f), 0);
    std::fclose(f);
    const QuerschnittsWerte& r = BrueckenQuerschnitte[3].werte;
    EXPECT_EQ(1, +r.wanddickeEC2Manuell);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(25.0, +r.randabstandEC2[k]) << k;
    ASSERT_GT(+r.torsionsWiderstandDIN, 0.0);
    EXPECT_NEAR(25.0 / 35.0, r.torsionsWiderstandEC2 / r.torsionsWiderstandDIN, 1e-12);
}

TEST_F(Bibliothek, VersionOneGetsPresetsAndCreepDefaults)
{
    // A 100 x 50 cm rectangle: area 0.5 m², height 50 cm after the section values.
    std::string text =
        "BRIDGE_QUERSCHNITTS_LIB 1\n1 1\nAlt\xFE" "Rechteck 0 0 7 0 4\n"
        "0 0\n100 0\n100 50\n0 50\n"
        "0 4 0 10 0 0 10 0 0 0.5 0 0 0 0 0 0\n"
        "0 0 1 1 2 2 3 3\n"
        "4 2 0\n";
    for (int l = 0; l < 6; ++l) text += "15 20 0 0 0 0 0 0 5 0 3 2 2 0 0 0 0 0 0 0\n";
    EXPECT_EQ(Read_Text(text), 0);
    ASSERT_EQ(BrueckenQuerschnittAnzahl, 5);  // the other shapes get their defaults
    const BrueckenQuerschnitt& q = BrueckenQuerschnitte[0];
    EXPECT_STREQ(q.name, "Alt Rechteck");
    EXPECT_EQ(q.aktiv, 0);
    EXPECT_EQ(q.id, 7);
    const BewehrungsKopf& b = q.bewehrung;
    EXPECT_EQ(b.vorgabeModus, 1);
    EXPECT_EQ(b.vorgabeDurchmesser, 3);
    EXPECT_DOUBLE_EQ(b.vorgabeWert, 15.0);
    EXPECT_DOUBLE_EQ(b.vorgabeAbstand, 15.0);
    EXPECT_DOUBLE_EQ(b.vorgabeRandabstand, 5.0);
    EXPECT_EQ(+b.bewehrungslagen[0].modus, 1);  // input mode 0 reads as 1
    EXPECT_EQ(+q.kriechen4227.lage, 2);
    EXPECT_DOUBLE_EQ(+q.kriechen4227.epsS0, -32.0);
    EXPECT_DOUBLE_EQ(+q.kriechenEC2.rh, 70.0);
    EXPECT_DOUBLE_EQ(+q.werte.flaeche, 0.5);
    EXPECT_DOUBLE_EQ(+q.werte.hoehe, 50.0);
    // The appended defaults take the ids from the counter read.
    EXPECT_EQ(BrueckenQuerschnitte[1].id, 1);
    EXPECT_EQ(BrueckenQuerschnittZaehler, 5);
}

TEST_F(Bibliothek, OlderVersionsFillWhatTheyLack)
{
    std::vector<std::string> lines = Lines_Of(Default_Section());
    const std::vector<int> s = Record_Starts(lines);
    std::vector<std::string> box(lines.begin() + s[3], lines.begin() + s[4]);
    std::vector<std::string> ring(lines.begin() + s[4], lines.begin() + s[5]);
    // Version 3 ring whose first point lies at y 45: D = 2 x 45 = 90 cm.
    ring[1] = "45.000000 80.000000";
    std::string v3 = "BRIDGE_QUERSCHNITTS_LIB 3\n1 9\n" + Join(Downgrade(ring, 32, 3));
    EXPECT_EQ(Read_Text(v3), 0);
    EXPECT_EQ(BrueckenQuerschnitte[0].typ, 4);
    EXPECT_DOUBLE_EQ(+BrueckenQuerschnitte[0].werte.hoehe, 90.0);
    EXPECT_DOUBLE_EQ(+BrueckenQuerschnitte[0].werte.innenDurchmesser, 0.0);

    // Version 4 box girder with its web corners spoilt in memory: computed again, flags 1.
    std::string v4 = "BRIDGE_QUERSCHNITTS_LIB 4\n1 9\n" + Join(Downgrade(box, 36, 4));
    EXPECT_EQ(Read_Text(v4), 0);
    const BrueckenQuerschnitt& q = BrueckenQuerschnitte[0];
    ASSERT_EQ(q.typ, 3);
    EXPECT_EQ(+q.werte.stegLinksManuell, 1);
    EXPECT_EQ(+q.werte.stegRechtsManuell, 1);
    for (int side = 0; side < 2; ++side) {
        double ey[4], ez[4];
        Calc_Steg_Coordinates(side, q.konturY, q.konturZ, q.anzPunkte, ey, ez);
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(+q.werte.stegY[side][k], ey[k]);
            EXPECT_DOUBLE_EQ(+q.werte.stegZ[side][k], ez[k]);
        }
    }
}

TEST_F(Bibliothek, DamagedRecordIsReportedAndTheOthersReadAsTheyStand)
{
    const std::vector<std::string> lines = Lines_Of(Default_Section());
    const std::vector<int> s = Record_Starts(lines);
    struct Fall {
        const char* was;
        int zeile;                // line of record 2 (I-section) to replace
        const char* text;
        int code;
    };
    // Record 2 lines: 0 head, 1..12 points, 13 values, 14/15 webs, 16..19 overhang rows, 20 web
    // pairs, then 40 cases of 5 lines, the layer-count line and 18 layers.
    const int lagen = 21 + 200;
    // A record whose head cannot be read is left out; the others keep their places.
    const Fall ohne_kopf[] = {
        {"short head", 0, "Kaputt 2 1", 1},
        {"unknown shape", 0, "Voreinstellung\xFE" "DT 7 1 2 0 12", 1},
    };
    for (const Fall& f : ohne_kopf) {
        SCOPED_TRACE(f.was);
        std::vector<std::string> l = lines;
        l[s[2] + f.zeile] = f.text;
        ZW_Clear_Call_Log();
        EXPECT_EQ(Read_Text(Join(l)), f.code);
        EXPECT_TRUE(Logged("Querschnitt 3 ist fehlerhaft und wird nicht gelesen"));
        ASSERT_EQ(BrueckenQuerschnittAnzahl, 5);
        const int typen[5] = {0, 1, 3, 4, 2};  // the I-section's default comes last
        for (int i = 0; i < 5; ++i) EXPECT_EQ(BrueckenQuerschnitte[i].typ, typen[i]) << i;
        EXPECT_EQ(BrueckenQuerschnitte[2].id, 3);
        EXPECT_EQ(BrueckenQuerschnitte[4].id, 5);  // the counter read from the head
        EXPECT_EQ(BrueckenQuerschnittZaehler, 6);
    }
    const Fall faelle[] = {
        {"outline point", 3, "300 x", 2},
        {"sixteen values", 13, "4 8 0 10 x", 3},
        {"seven overhangs", 13, "7 8 0 10 0 0 10 0 0 0.5 0 0 0 0 0 0 130 0", 3},
        {"seventeen web pairs", 13, "4 17 0 10 0 0 10 0 0 0.5 0 0 0 0 0 0 130 0", 3},
        {"web line", 14, "0 1 2 x", 1},
        {"nine pairs", 16, "9 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9", 4},
        {"overhang pair", 16, "4 10 x", 5},
        {"web pair", 20, "3 1 x", 6},
        {"DIN 1075 case head", 21, "1 x", 7},
        {"DIN 1075 overhang line", 22, "5 -", 8},
        {"EC2 case head", 121, "1 x", 9},
        {"EC2 overhang line", 122, "5 5 -", 10},
        {"layer counts of another shape", lagen, "12 2 0 1 15 15 3 5", 12},
        {"short layer", lagen + 1, "15 20 245", 13},
        {"value that is no number", 3, "300 1e999", 17},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<std::string> l = lines;
        l[s[2] + f.zeile] = f.text;
        l[s[2] + 1] = "290.000000 0.000000";  // a value the defaults do not have
        ZW_Clear_Call_Log();
        EXPECT_EQ(Read_Text(Join(l)), f.code);
        EXPECT_TRUE(Logged("Querschnitt 3 (Voreinstellung DT) ist fehlerhaft und erh"));
        // Every record keeps its place; the damaged one has the defaults of its shape with the
        // name and id of its head, the ones behind it are read as they stand.
        ASSERT_EQ(BrueckenQuerschnittAnzahl, 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(BrueckenQuerschnitte[i].typ, i);
            EXPECT_EQ(BrueckenQuerschnitte[i].id, i);
        }
        EXPECT_STREQ(BrueckenQuerschnitte[2].name, kNamen[2]);
        EXPECT_NE(BrueckenQuerschnitte[2].konturY[0], 290.0);
        EXPECT_EQ(BrueckenQuerschnittZaehler, 5);
    }
    // A line left over behind the record.
    std::vector<std::string> l = lines;
    l[s[3] - 1] += "\n1 2";
    EXPECT_EQ(Read_Text(Join(l)), 14);
    EXPECT_EQ(BrueckenQuerschnitte[3].typ, 3);
    // A name token over 21 characters: the record gets the defaults and the name cut to 20.
    l = lines;
    l[s[2]] = "Einsehrlangername_0123456789 2 1 2 0 12";
    EXPECT_EQ(Read_Text(Join(l)), 1);
    EXPECT_STREQ(BrueckenQuerschnitte[2].name, "Einsehrlangername_01");
    EXPECT_EQ(BrueckenQuerschnitte[3].typ, 3);
    // Version 1 layer-count line of another shape: code 11.
    std::vector<std::string> rect(lines.begin() + s[0], lines.begin() + s[1]);
    rect = Downgrade(rect, 4, 2);
    rect[1 + 4 + 1 + 1] = "3 2 0";
    EXPECT_EQ(Read_Text("BRIDGE_QUERSCHNITTS_LIB 1\n1 1\n" + Join(rect)), 11);
}

// The section as the writer writes the library now.
std::string Written_Section()
{
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_BrueckenQuerschnitt_Lib(f), 0);
    const std::string s = Text_Of(f);
    std::fclose(f);
    return s;
}

// Every single-line deletion, bad values at every 11th line and prefixes cut at every 10th line
// of the example's library section (974 lines: the strides bound the test's time): each read
// ends with the records read or its message, every shape keeps a record, and what was read,
// written and read again is written the same.
TEST_F(Bibliothek, DamagedCopiesOfTheExampleSectionReadOrReport)
{
    const std::string path = std::string(JUV_SOURCE_ROOT) + "/examples/BR12/BR12_07.INP";
    FILE* src = std::fopen(path.c_str(), "rb");
    ASSERT_NE(src, nullptr) << path;
    const std::string file = Text_Of(src);
    std::fclose(src);
    const size_t from = file.find("BRIDGE_QUERSCHNITTS_LIB");
    const size_t to = file.find("\nOPTIONEN");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string before = file.substr(0, from), section = file.substr(from, to + 1 - from),
                      after = file.substr(to + 1);
    EXPECT_EQ(Read_Text(file), 0);
    ASSERT_EQ(BrueckenQuerschnittAnzahl, 5);

    std::vector<JUVDamagedCopy> copies = JUV_Line_Deletions(section);
    for (JUVDamagedCopy& c : JUV_Bad_Values(section, 11)) copies.push_back(c);
    for (JUVDamagedCopy& c : copies) c.text = before + c.text + after;
    for (const JUVDamagedCopy& c : JUV_Prefixes(file.substr(0, to + 1), 10))
        if (c.text.size() > from + 30) copies.push_back(c);  // cut inside the section
    int damaged = 0;
    Set_File_Prefix("fehlt/BR12");  // the record file beside each write is not needed here
    for (const JUVDamagedCopy& c : copies) {
        ZW_Reset_Layer();  // the messages of the copies before
        const int rc = Read_Text(c.text);
        const bool reported = Logged("Querschnittsbibliothek") || Logged("Kriech- und Schwind");
        if (rc != 0) {
            ++damaged;
            EXPECT_TRUE(reported) << c.what;
        }
        ASSERT_GE(BrueckenQuerschnittAnzahl, 5) << c.what;
        bool shapes[5] = {};
        for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i) shapes[BrueckenQuerschnitte[i].typ] = true;
        for (bool b : shapes) EXPECT_TRUE(b) << c.what;
        const std::string once = Written_Section();
        EXPECT_EQ(Read_Text(once), 0) << c.what;
        EXPECT_TRUE(Written_Section() == once) << c.what;
    }
    Set_File_Prefix("BR12");
    EXPECT_GT(damaged, static_cast<int>(copies.size()) / 2);
}

TEST_F(Bibliothek, ShortCreepBlockGetsItsDefaultsAndAMessage)
{
    std::vector<std::string> lines = Lines_Of(Default_Section());
    lines[lines.size() - 3] = "1";  // the ring's EC2 temperature table, last rows
    lines.resize(lines.size() - 2);
    BrueckenQuerschnitte[4].kriechenEC2.rh = 55.0;
    ZW_Clear_Call_Log();
    EXPECT_EQ(Read_Text(Join(lines)), 16);  // read, but not as it stands: the save keeps a backup
    ASSERT_EQ(BrueckenQuerschnittAnzahl, 5);
    EXPECT_DOUBLE_EQ(+BrueckenQuerschnitte[4].kriechenEC2.rh, 70.0);
    EXPECT_TRUE(Logged("Kriech- und Schwinddaten unvollst"));
}

TEST_F(Bibliothek, NewerSectionVersionEndsTheProgram)
{
    EXPECT_EXIT(
        {
            Read_Text("BRIDGE_QUERSCHNITTS_LIB 6\n1 1\n");
            std::exit(5);
        },
        ::testing::ExitedWithCode(0), "");
    ZW_Clear_Call_Log();
    // The message as the child showed it, checked in this process on the same text.
    PrintMessage("Fehler! Falsche Programmversion %d < Datensatz Version %d => Programmabbruch!", 5,
                 6);
    EXPECT_TRUE(Logged("Fehler! Falsche Programmversion 5 < Datensatz Version 6 => Programmabbruch!"));
}

TEST_F(Bibliothek, AppendTakesTheCounterAsId)
{
    Create_Default_BrueckenQuerschnitte();
    BrueckenQuerschnittZaehler = 7;
    ASSERT_EQ(Append_BrueckenQuerschnitt(1, "Neu"), 0);
    EXPECT_EQ(BrueckenQuerschnitte[5].id, 7);
    EXPECT_STREQ(BrueckenQuerschnitte[5].name, "Neu                 ");
    EXPECT_EQ(BrueckenQuerschnittZaehler, 8);
    int pos = -1;
    EXPECT_EQ(Find_BrueckenQuerschnitt(1, 7, &pos), 5);
    EXPECT_EQ(pos, 1);  // the T-beam default met before it
    EXPECT_EQ(Find_BrueckenQuerschnitt(1, 99, &pos), 5);
    EXPECT_EQ(pos, 6);
}

TEST_F(Bibliothek, FailedWriteReturnsOneAndWritesNoRecordFile)
{
    Create_Default_BrueckenQuerschnitte();
    const std::string path = dir.Put("ro.txt", "");
    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Write_BrueckenQuerschnitt_Lib(f), 1);
    std::fclose(f);
    EXPECT_FALSE(dir.Has("BR12Brq1.ein"));
}

// ---- Record files -------------------------------------------------------------------------------

int Record_Length(const char* name, int record)
{
    const int h = vioOpen(name, 0, 0);
    const int n = h >= 0 ? vioRecLen(h, record) : -2;
    if (h >= 0) vioClose(h);
    return n;
}

TEST_F(Bibliothek, SectionFileOfTheDefaultsHasTheStoredRecordSizes)
{
    Create_Default_BrueckenQuerschnitte();
    ASSERT_EQ(Write_Querschnitt_File(), 0);
    const int h = vioOpen("BR12Brq1.ein", 0, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioNumRec(h), 6);
    int32_t n = 0;
    EXPECT_EQ(vioRdPrt(h, 0, 0, &n, 4), 4);
    EXPECT_EQ(n, 5);
    // 22 + 24 + 16 n + 1284 + 12 + 136 m + 848, plus 5760 for shapes 1 to 3.
    const int laengen[5] = {3070, 10014, 10590, 13422, 2974};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(vioRecLen(h, i + 1), laengen[i]) << i;
    unsigned char name[22];
    EXPECT_EQ(vioRdPrt(h, 1, 0, name, 22), 22);
    EXPECT_EQ(std::memcmp(name, "Voreinstellung\xFE" "RE\xFE\xFE\xFE", 20), 0);
    EXPECT_EQ(name[20], 0);
    vioClose(h);
    EXPECT_STREQ(BrueckenQuerschnitte[0].name, kNamen[0]);

    // The proof side reads the file back.
    ASSERT_EQ(Write_Global_Settings_File(), 0);
    Read_Querschnitt_Files();
    ASSERT_EQ(NachweisQuerschnittAnzahl, 5);
    EXPECT_STREQ(NachweisQuerschnitte[3].name, kNamen[3]);
    EXPECT_EQ(NachweisQuerschnitte[3].anzPunkte, 36);
}

TEST_F(Bibliothek, SettingsFileHoldsOneRecordOfTheSettings)
{
    const BrueckenGlobaleinstellungen vorher = Globaleinstellungen;
    Globaleinstellungen = GlobaleinstellungenVorgabe;
    Globaleinstellungen.brueckenTyp = 2;
    ASSERT_EQ(Write_Global_Settings_File(), 0);
    ASSERT_EQ(Write_Global_Settings_File(), 0);
    const int h = vioOpen("BR12Brgl.ein", 0, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioNumRec(h), 1);
    std::vector<unsigned char> bytes(2132);
    EXPECT_EQ(vioRead(h, 0, bytes.data()), 2132);
    vioClose(h);
    EXPECT_EQ(std::memcmp(bytes.data(), &Globaleinstellungen, 2132), 0);
    Globaleinstellungen = vorher;
}

TEST_F(Bibliothek, MaterialFileIsRenewedOnceAndAlwaysUnderTheModulesApplications)
{
    MaterialNachweisOptionen* o = Create_MaterialNachweisOptionen();
    ASSERT_NE(o, nullptr);
    o->bewehrungAus = 2;
    o->querschnittId[0] = o->querschnittId[1] = 3;
    setenv("ZW_CUROB_APPNR", "10", 1);
    Reset_Material_File_State();
    ASSERT_EQ(Write_Material_File(1, o), 0);
    EXPECT_EQ(o->gevoutetBewehrung, 0);  // one section at both ends
    EXPECT_EQ(Record_Length("BR12Brd1.ein", 1), 336);
    o->querschnittId[1] = 4;
    ASSERT_EQ(Write_Material_File(0, o), 0);
    EXPECT_EQ(o->gevoutetBewehrung, 2);
    // The second write keeps record 1.
    EXPECT_EQ(Record_Length("BR12Brd1.ein", 1), 336);
    MaterialTeil1 t1;
    MaterialTeil2 t2;
    ASSERT_EQ(Read_Material_Record(0, &t1, &t2), 0);
    int32_t letzte = -1;
    std::memcpy(&letzte, t2.bytes + 268, 4);
    EXPECT_EQ(letzte, 2);
    Close_Br_Record_Files();

    setenv("ZW_CUROB_APPNR", "53", 1);
    ASSERT_EQ(Write_Material_File(1, o), 0);
    ASSERT_EQ(Write_Material_File(0, o), 0);
    EXPECT_EQ(Record_Length("BR12Brd1.ein", 1), -1);  // renewed by the second write
    EXPECT_EQ(Record_Length("BR12Brd1.ein", 0), 336);
    JUV_FREE(o);
}

TEST_F(Bibliothek, FileThatCannotBeOpenedShowsItsText)
{
    Create_Default_BrueckenQuerschnitte();
    Set_File_Prefix("fehlt/BR12");
    ZW_Clear_Call_Log();
    EXPECT_EQ(Write_Querschnitt_File(), 1);
    EXPECT_EQ(Write_Global_Settings_File(), 1);
    MaterialNachweisOptionen* o = Create_MaterialNachweisOptionen();
    EXPECT_EQ(Write_Material_File(0, o), 1);
    JUV_FREE(o);
    EXPECT_TRUE(Logged("Querschnittsdatei BRQ1 kann nicht ge"));
    EXPECT_TRUE(Logged("Globaleinstellungsdatei Brglob kann nicht ge"));
    EXPECT_TRUE(Logged("Materialdatei BRD1 kann nicht geoeffnet werden"));
    Set_File_Prefix("BR12");
}

}  // namespace
