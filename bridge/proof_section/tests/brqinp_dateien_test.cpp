// Element record files of a run, the member records of "Brd1.ein", the host record file names,
// and the proof side's copies of the section library and the global settings.
#include "bridge/proof_section/brqinp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "juvlib/juv_damage_test.h"
#include "dozuriro/model/nchwdata.h"
#include "bridge/testing/proof_fixture.h"

namespace {

struct Lesen {
    int h;
    explicit Lesen(const char* name) : h(vioOpen(name, 0, 0)) {}
    ~Lesen() { vioClose(h); }
};

}  // namespace

TEST(RecordFiles, WritingARecordPadsTheRecordsBeforeIt)
{
    ProofDir dir;
    ASSERT_FALSE(dir.path.empty());
    const double payload[3] = {1.0, 2.0, 3.0};
    EXPECT_EQ(Write_Br_Record(BR_DATEI_KS00, payload, sizeof payload, 5), 0);
    ASSERT_TRUE(dir.Has("BR12BrKS00.tmp"));
    double back[3] = {};
    EXPECT_EQ(Read_Br_Record(BR_DATEI_KS00, back, sizeof back, 5), 0);
    EXPECT_EQ(back[2], 3.0);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(Read_Br_Record(BR_DATEI_KS00, back, 8, n), 3) << n;
    EXPECT_EQ(Read_Br_Record(BR_DATEI_KS00, back, 8, 6), 3);  // missing
    // 1896 bytes asked of a record with 24: short.
    NachweisWertesatz bloecke[3];
    EXPECT_EQ(Read_Br_Record(BR_DATEI_KS00, bloecke, sizeof bloecke, 5), 4);
    EXPECT_EQ(Close_Br_Record_Files(), 1);
    EXPECT_EQ(Close_Br_Record_Files(), 0);
    // On the disk: records 0 to 4 of 4 bytes holding -1, record 5 its number and the payload.
    Lesen r("BR12BrKS00.tmp");
    ASSERT_EQ(vioNumRec(r.h), 6);
    for (int n = 0; n < 5; ++n) {
        int32_t v = 0;
        EXPECT_EQ(vioRecLen(r.h, n), 4);
        vioRdPrt(r.h, n, 0, &v, 4);
        EXPECT_EQ(v, -1);
    }
    EXPECT_EQ(vioRecLen(r.h, 5), 28);
    // The record goes into the file with one write: one entry {record 5, kind 0 (write), 28
    // bytes} behind the five padding entries of 4 bytes (12-byte heads, 8-byte file mark).
    std::string roh;
    if (FILE* fp = std::fopen("BR12BrKS00.tmp", "rb")) {
        for (int c; (c = std::fgetc(fp)) != EOF;) roh += static_cast<char>(c);
        std::fclose(fp);
    }
    ASSERT_EQ(roh.size(), 8u + 5 * 16 + 12 + 28);
    int32_t kopf[3];
    std::memcpy(kopf, roh.data() + 8 + 5 * 16, sizeof kopf);
    EXPECT_EQ(kopf[0], 5);
    EXPECT_EQ(kopf[1], 0);
    EXPECT_EQ(kopf[2], 28);
}

TEST(RecordFiles, TableEntriesAndTheResultRecords)
{
    ProofDir dir;
    EXPECT_EQ(Open_Br_Record_File(8, 1, 2), -1);
    EXPECT_EQ(Open_Br_Record_File(-1, 1, 2), -1);
    EXPECT_EQ(Br_Record_File_Exists(0), 0);
    unsigned char r350[BR_ERGEBNIS_BYTES], back[BR_ERGEBNIS_BYTES] = {};
    for (int i = 0; i < BR_ERGEBNIS_BYTES; ++i) r350[i] = static_cast<unsigned char>(i);
    Write_Br350_Record(r350, 2);
    Write_Br550_Record(r350, 0);
    EXPECT_EQ(Br_Record_File_Exists(BR_DATEI_350), 1);
    EXPECT_EQ(Read_Br350_Record(back, 2), 0);
    EXPECT_EQ(std::memcmp(back, r350, sizeof back), 0);
    EXPECT_EQ(Read_Br550_Record(back, 1), 3);
    // An open entry is handed out as it stands.
    const int h = Open_Br_Record_File(BR_DATEI_350, 0, 2);
    EXPECT_GE(h, 0);
    EXPECT_EQ(Open_Br_Record_File(BR_DATEI_350, 1, 2), h);
    EXPECT_EQ(Close_Br_Record_Files(), 2);

    // A file that does not open stays failed until the files are closed.
    dir.Put("BR12Brqu.tmp", "no record file");
    EXPECT_EQ(Open_Br_Record_File(BR_DATEI_QUERSCHNITTSWERTE, 1, 2), -1);
    EXPECT_EQ(Write_Br_Record(BR_DATEI_QUERSCHNITTSWERTE, r350, 8, 0), 1);
    EXPECT_EQ(Read_Br_Record(BR_DATEI_QUERSCHNITTSWERTE, back, 8, 0), 2);
    EXPECT_EQ(Close_Br_Record_Files(), 1);
    EXPECT_EQ(Write_Br_Record(BR_DATEI_QUERSCHNITTSWERTE, r350, 8, 0), 0);  // created anew
    EXPECT_EQ(Close_Br_Record_Files(), 1);

    // Names take the whole prefix; a name that does not fit 261 bytes opens nothing.
    char name[BR_NAME_MAX];
    ASSERT_NE(Build_Br_Dateiname(name, "Brq1.ein"), nullptr);
    EXPECT_STREQ(name, "BR12Brq1.ein");
    Set_File_Prefix("BR12345");
    ASSERT_NE(Build_Br_Dateiname(name, "Brgl.ein"), nullptr);
    EXPECT_STREQ(name, "BR12345Brgl.ein");
    Set_File_Prefix(std::string(255, 'x').c_str());
    EXPECT_EQ(Build_Br_Dateiname(name, "Brd1.ein"), nullptr);
    EXPECT_EQ(Open_Br_Record_File(BR_DATEI_KS01, 1, 2), -1);
    EXPECT_EQ(Write_Br_Record(BR_DATEI_KS01, r350, 8, 0), 1);
    EXPECT_EQ(Close_Br_Record_Files(), 1);
    Set_File_Prefix("BR12");
}

TEST(RecordFiles, MaterialRecordsComeInRadians)
{
    ProofDir dir;
    MaterialTeil1 t1;
    MaterialTeil2 t2;
    std::memset(&t1, 0x55, sizeof t1);
    EXPECT_EQ(Read_Material_Record(0, &t1, &t2), 1);
    EXPECT_EQ(t1.bytes[0], 0x55);  // untouched
    MaterialNachweisOptionen o = {};
    o.buegelneigung4227 = 90.0;
    o.buegelneigung = 45.0;
    o.betonSorte = 11;
    Write_Test_Brd1(1, o);
    EXPECT_EQ(Read_Material_Record(1, &t1, &t2), 0);
    MaterialNachweisOptionen back = {};
    Join_Material_Teile(&back, t1, t2);
    EXPECT_EQ(back.buegelneigung4227, 1.5707963267948966);
    EXPECT_EQ(back.buegelneigung, 45.0 * 0.017453292519943295);
    EXPECT_EQ(back.betonSorte, 11);
    // A record the file does not hold leaves the angles of the last read as they are.
    EXPECT_EQ(Read_Material_Record(5, &t1, &t2), 0);
    Join_Material_Teile(&back, t1, t2);
    EXPECT_EQ(back.buegelneigung4227, 1.5707963267948966);
}

// A record a running calculation holds is handed out again without a look at the file (it is
// there even when the file has gone since); a record not held yet is looked for in the file.
TEST(RecordFiles, HeldMaterialRecordsAreNotReadAgain)
{
    ProofDir dir;
    MaterialNachweisOptionen o = {};
    o.betonSorte = 11;
    Write_Test_Brd1(1, o);
    o.betonSorte = 13;
    Write_Test_Brd1(2, o);
    MaterialTeil1 t1;
    MaterialTeil2 t2;
    MaterialNachweisOptionen back = {};
    Set_Nachweis_Berechnung_Laeuft(1);
    ASSERT_EQ(Read_Material_Record(1, &t1, &t2), 0);
    Close_Br_Record_Files();  // no handle keeps the file
    Set_Nachweis_Berechnung_Laeuft(1);
    ASSERT_EQ(Read_Material_Record(1, &t1, &t2), 0);
    ASSERT_EQ(std::remove("BR12Brd1.ein"), 0);
    std::memset(&t1, 0, sizeof t1);
    EXPECT_EQ(Read_Material_Record(1, &t1, &t2), 0);
    Join_Material_Teile(&back, t1, t2);
    EXPECT_EQ(back.betonSorte, 11);
    EXPECT_EQ(Read_Material_Record(2, &t1, &t2), 1);
    Set_Nachweis_Berechnung_Laeuft(0);
    EXPECT_EQ(Read_Material_Record(1, &t1, &t2), 1);
    Close_Br_Record_Files();
}

TEST(ProofLibrary, SectionsAndSettingsAreReadBack)
{
    ProofDir dir;
    Bibliotheksquerschnitt rechteck(QUERSCHNITT_RECHTECK), balken(QUERSCHNITT_PLATTENBALKEN);
    std::memcpy(balken.q.name, "Feld 1              ", 21);
    balken.q.bewehrung.brueckenArt = 2;
    balken.q.bewehrung.bewehrungslagen[13].abstand = 12.5;
    Write_Test_Brq1({&rechteck.q, &balken.q});
    BrueckenGlobaleinstellungen g = GlobaleinstellungenVorgabe;
    g.querschnittswerteJeLastfall[5] = 3;
    g.querschnittswerteJeLastfall[6] = 4;
    g.spannungsDehnungslinie = 7;
    Write_Test_Brgl(g);

    Read_Querschnitt_Files();
    ASSERT_EQ(NachweisQuerschnittAnzahl, 2);
    const BrueckenQuerschnitt& b = NachweisQuerschnitte[1];
    EXPECT_STREQ(b.name, "Feld 1              ");  // 0xFE read back as blanks
    EXPECT_EQ(b.typ, QUERSCHNITT_PLATTENBALKEN);
    EXPECT_EQ(b.anzPunkte, 10);
    EXPECT_EQ(b.konturY[4], 450.0);
    EXPECT_EQ(b.bewehrung.anzRandlagen, 12);
    EXPECT_EQ(b.bewehrung.brueckenArt, 2);
    EXPECT_EQ(b.bewehrung.bewehrungslagen[13].abstand, 12.5);
    EXPECT_EQ(+b.werte.anzKragarme, 2);
    EXPECT_EQ(+b.mitwBreitenEC2[19].spannweite, 3000.0);
    EXPECT_EQ(+b.kriechenEC2.rh, +balken.q.kriechenEC2.rh);
    EXPECT_EQ(+b.werte.zs, +balken.q.werte.zs);

    const NachweisGlobaleinstellungenSatz& s = NachweisGlobaleinstellungen;
    EXPECT_EQ(s.gelesen, 2132);
    EXPECT_EQ(s.werte.spannungsDehnungslinie, 2);  // outside 1..3
    // Load types 25 and 26 from entry 5, 12..17 and 20..24 from entry 6, 3 from entry 9.
    EXPECT_EQ(s.querschnittswerteJeLasttyp[25], 3);
    EXPECT_EQ(s.querschnittswerteJeLasttyp[26], 3);
    EXPECT_EQ(s.querschnittswerteJeLasttyp[12], 4);
    EXPECT_EQ(s.querschnittswerteJeLasttyp[24], 4);
    EXPECT_EQ(s.querschnittswerteJeLasttyp[4], 5);
    EXPECT_EQ(s.querschnittswerteJeLasttyp[0], 2);

    // Outside 53 and 67 the settings read once stay.
    setenv("ZW_CUROB_APPNR", "11", 1);
    g.brueckenTyp = 2;
    Write_Test_Brgl(g);
    Read_Querschnitt_Files();
    EXPECT_EQ(NachweisGlobaleinstellungen.werte.brueckenTyp, 0);
    setenv("ZW_CUROB_APPNR", "67", 1);
    Read_Querschnitt_Files();
    EXPECT_EQ(NachweisGlobaleinstellungen.werte.brueckenTyp, 2);
}

// A 40-byte "Brq1.ein" that names 100 000 000 sections, one of them under its number: the count
// is cut to what the file can hold before the library is allocated, with a message.
TEST(ProofLibrary, CountTheFileCannotHoldIsCutBeforeTheAllocation)
{
    ProofDir dir;
    ASSERT_EQ(vioCreat("BR12Brq1.ein", 0, 0), 0);
    const int h = vioOpen("BR12Brq1.ein", 2, 0);
    const int32_t n = 100000000;
    vioWrite(h, 0, &n, 4);
    vioWrite(h, n, "x", 1);
    vioClose(h);
    ZW_Reset_Layer();
    Read_Querschnitt_Files();
    EXPECT_EQ(NachweisQuerschnittAnzahl, 0);
    bool gemeldet = false;
    for (const std::string& l : ZW_Message_Lines())
        gemeldet = gemeldet || l.find("nennt 100000000 Querschnitte und fasst 0") != std::string::npos;
    EXPECT_TRUE(gemeldet);
}

TEST(ProofLibrary, RecordsOfAnotherLayoutAreRefused)
{
    ProofDir dir;
    Bibliotheksquerschnitt a(QUERSCHNITT_DOPPELT), b(QUERSCHNITT_KREISRING);
    struct Fall {
        int points, layers;
    } faelle[] = {{14, -1}, {-1, 18}};
    for (const Fall& f : faelle) {
        Write_Test_Brq1({&a.q, &b.q}, f.points, f.layers);
        ZW_Reset_Layer();
        Read_Querschnitt_Files();
        // The first section is another layout: the library ends before it, with a message.
        EXPECT_EQ(NachweisQuerschnittAnzahl, 0) << f.points;
        bool gemeldet = false;
        for (const std::string& l : ZW_Message_Lines())
            gemeldet = gemeldet || l.find("Querschnitt 1 der Querschnittsdatei BRQ1") != std::string::npos;
        EXPECT_TRUE(gemeldet);
    }
    // A record that ends early is refused the same way; the sections before it stay.
    Write_Test_Brq1({&a.q, &b.q});
    const int h = vioOpen("BR12Brq1.ein", 2, 0);
    vioWrite(h, 2, "short", 5);
    vioClose(h);
    Read_Querschnitt_Files();
    EXPECT_EQ(NachweisQuerschnittAnzahl, 1);
    EXPECT_EQ(NachweisQuerschnitte[0].anzPunkte, 12);

    // No file: the message, and the library stays.
    std::remove("BR12Brq1.ein");
    ZW_Reset_Layer();
    Read_Querschnitt_Files();
    EXPECT_EQ(NachweisQuerschnittAnzahl, 1);
    ASSERT_FALSE(ZW_Message_Lines().empty());
    EXPECT_EQ(ZW_Message_Lines()[0], "Fehler! Querschnittsdatei BRQ1 kann nicht geöffnet werden");
}
