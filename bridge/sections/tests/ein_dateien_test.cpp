// The host record files as the calculation step writes them ("Brq1.ein", "Brgl.ein",
// "Brd1.ein") read back by the proof side, whole and damaged.
#include "bridge/sections/br_dat01.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/proof_section/brqinp.h"
#include "juvlib/juv_damage_test.h"
#include "dozuriro/model/nchwdata.h"
#include "bridge/testing/proof_fixture.h"
#include "platform/zelkwin/zw_test.h"

// In a running calculation a record is read as the open record file has it, also again; the
// next calculation (after Close_Br_Record_Files) reads the file as it then stands, and a record
// the file holds only in part leaves each caller's bytes as they are.
TEST(RecordFiles, MaterialRecordsOfACalculationFollowTheFile)
{
    ProofDir dir;
    MaterialNachweisOptionen o = {};
    o.betonSorte = 11;
    Write_Test_Brd1(1, o);
    MaterialTeil1 t1;
    MaterialTeil2 t2;
    MaterialNachweisOptionen back = {};
    auto sorte = [&](int n) {
        EXPECT_EQ(Read_Material_Record(n, &t1, &t2), 0);
        Join_Material_Teile(&back, t1, t2);
        return back.betonSorte;
    };
    Set_Nachweis_Berechnung_Laeuft(1);
    EXPECT_EQ(sorte(1), 11);
    EXPECT_EQ(sorte(1), 11);
    for (unsigned char fill : {0x11, 0x22}) {
        std::memset(&t1, fill, sizeof t1);
        EXPECT_EQ(Read_Material_Record(5, &t1, &t2), 0);
        EXPECT_EQ(t1.bytes[0], fill);
    }
    Set_Nachweis_Berechnung_Laeuft(0);
    Close_Br_Record_Files();
    o.betonSorte = 12;
    Write_Test_Brd1(1, o);
    Set_Nachweis_Berechnung_Laeuft(1);
    EXPECT_EQ(sorte(1), 12);
    o.betonSorte = 13;
    ASSERT_EQ(Write_Material_File(1, &o), 0);
    Set_Nachweis_Berechnung_Laeuft(0);
    Close_Br_Record_Files();
    Set_Nachweis_Berechnung_Laeuft(1);
    EXPECT_EQ(sorte(1), 13);
    Set_Nachweis_Berechnung_Laeuft(0);
    Close_Br_Record_Files();
}

namespace {

// Replaces a file's bytes.
void Put_Bytes(const char* name, const std::string& bytes)
{
    FILE* f = std::fopen(name, "wb");
    ASSERT_NE(f, nullptr) << name;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace

// The host record files as the calculation step writes them (a library of the five shapes, the
// settings, a member record), damaged: prefixes cut every 16 bytes and bad words at every 16th
// word (Brq1.ein: 40, to bound the test's time). Each read ends with what the file holds or its
// message: at most the five sections, each with the point and layer counts of its shape; the
// settings' stress-strain law in 1..3 when read; the member record read, or refused when the
// file's mark is gone.
TEST(ProofLibrary, DamagedHostRecordFilesReadOrReport)
{
    ProofDir dir;
    Bibliotheksquerschnitt q[5] = {Bibliotheksquerschnitt(0), Bibliotheksquerschnitt(1),
                                   Bibliotheksquerschnitt(2), Bibliotheksquerschnitt(3),
                                   Bibliotheksquerschnitt(4)};
    BrueckenQuerschnitt bib[5];
    for (int k = 0; k < 5; ++k) bib[k] = q[k].q;
    BrueckenQuerschnitte = bib;
    BrueckenQuerschnittAnzahl = 5;
    ASSERT_EQ(Write_Querschnitt_File(), 0);
    BrueckenQuerschnitte = nullptr;
    BrueckenQuerschnittAnzahl = 0;
    ASSERT_EQ(Write_Global_Settings_File(), 0);
    MaterialNachweisOptionen o = {};
    o.buegelneigung = 45.0;
    Reset_Material_File_State();
    ASSERT_EQ(Write_Material_File(0, &o), 0);
    Close_Br_Record_Files();
    const std::string brq1 = JUV_Read_File("BR12Brq1.ein"), brgl = JUV_Read_File("BR12Brgl.ein"),
                      brd1 = JUV_Read_File("BR12Brd1.ein");
    ASSERT_FALSE(brq1.empty() || brgl.empty() || brd1.empty());
    Read_Querschnitt_Files();
    ASSERT_EQ(NachweisQuerschnittAnzahl, 5);

    for (const JUVDamagedCopy& c : JUV_Binary_Damaged_Copies(brq1, 40)) {
        Put_Bytes("BR12Brq1.ein", c.text);
        Read_Querschnitt_Files();
        ASSERT_LE(NachweisQuerschnittAnzahl, 5) << c.what;
        for (int s = 0; s < NachweisQuerschnittAnzahl; ++s) {
            const BrueckenQuerschnitt& b = NachweisQuerschnitte[s];
            EXPECT_EQ(b.anzPunkte, bib[b.typ >= 0 && b.typ < 5 ? b.typ : s].anzPunkte) << c.what;
            EXPECT_EQ(b.bewehrung.anzRandlagen + b.bewehrung.anzZusatzlagen,
                      bib[b.typ >= 0 && b.typ < 5 ? b.typ : s].bewehrung.anzRandlagen +
                          bib[b.typ >= 0 && b.typ < 5 ? b.typ : s].bewehrung.anzZusatzlagen)
                << c.what;
            EXPECT_LT(std::strlen(b.name), sizeof b.name) << c.what;
        }
    }
    Put_Bytes("BR12Brq1.ein", brq1);
    setenv("ZW_CUROB_APPNR", "67", 1);  // the settings are read again on every call
    for (const JUVDamagedCopy& c : JUV_Binary_Damaged_Copies(brgl, 16)) {
        Put_Bytes("BR12Brgl.ein", c.text);
        NachweisGlobaleinstellungen.gelesen = 0;
        Read_Querschnitt_Files();
        const NachweisGlobaleinstellungenSatz& s = NachweisGlobaleinstellungen;
        if (s.gelesen == 0) continue;
        EXPECT_EQ(s.gelesen, 2132) << c.what;
        EXPECT_GE(s.werte.spannungsDehnungslinie, 1) << c.what;
        EXPECT_LE(s.werte.spannungsDehnungslinie, 3) << c.what;
    }
    unsetenv("ZW_CUROB_APPNR");
    for (const JUVDamagedCopy& c : JUV_Binary_Damaged_Copies(brd1, 16)) {
        Put_Bytes("BR12Brd1.ein", c.text);
        MaterialTeil1 t1;
        MaterialTeil2 t2;
        for (int n : {0, 1, 0x7FFFFFFF}) {
            const int rc = Read_Material_Record(n, &t1, &t2);
            EXPECT_TRUE(rc == 0 || rc == 2) << c.what;  // 2: the file's mark is gone
        }
        Close_Br_Record_Files();
    }
    Free_Nachweis_Querschnitte();
}
