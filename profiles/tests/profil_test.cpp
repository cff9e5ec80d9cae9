// Profile tables: records of the profile manager's table, the lookup by name and alternative
// name, the section values of both tables, the search of "PROFIL", the family numbers, the
// registered profiles and the short answer record. Synthetic tables in a temporary DATA folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "dozuriro/thin_walled/dwqb.h"
#include "profiles/profil.h"
#include "profiles/tests/profil_tabellen.h"
#include "profiles/profiles_test.h"
#include "dozuriro/model/profilwerte.h"
#include "platform/zelkwin/zw_log.h"

namespace {

ManagerSatz Satz(int familie, const std::string& name, const std::string& alt = "", int drehung = 0)
{
    ManagerSatz r;
    r.familie = familie;
    r.name = name;
    r.alternativ = alt;
    r.drehung = drehung;
    for (int i = 0; i < 39; ++i) r.werte[i] = static_cast<float>(i + 1);
    return r;
}

// A small manager table in case-insensitive name order.
std::vector<ManagerSatz> Tabelle(void)
{
    return {Satz(0, "HEA 100", "", 1),       Satz(0, "heb 300", "HEB300", 2),
            Satz(0, "IPE 200", "I200", 3),    Satz(3, "L 50x5", "", 4),
            Satz(9, "RD 20", "Rundstahl", 5), Satz(4, "RR 100x5", "", 6),
            Satz(1, "U 100", "", 7),          Satz(6, "Z 100", "Zett", 0)};
}

struct Profiltabellen : ProfilUmgebung {
    void Manager_Aktiv(void)
    {
        Werkzeug(exec + "/Galtrix", "exit 0");
        Enable_Profilmanager();
    }
};

TEST_F(Profiltabellen, RecordFieldsNamesAndValueCorrections)
{
    ManagerSatz z = Satz(6, "Z 80", "Zed", 5);
    z.kopf = 54;
    z.flags = 0xB5;  // bits 7 and 5..0: 1, 0, 6, 5
    z.werte[1] = 10.0f;
    z.werte[2] = 4.0f;
    z.werte[12] = 30.0f;
    const std::string bytes = Manager_Bytes(z);
    FILE* f = Stream_Of(bytes);
    StahlprofilEintrag r = {};
    ASSERT_EQ(1, Read_Stahlprofil_Eintrag(f, &r));
    EXPECT_STREQ("Z 80", r.name);
    EXPECT_STREQ("Zed", r.alternativname);
    EXPECT_EQ('Z', r.familie);
    EXPECT_EQ(54, r.kopfwert);
    EXPECT_EQ(1, r.merker_7);
    EXPECT_EQ(0, r.merker_6);
    EXPECT_EQ(6, r.feld_3_5);
    EXPECT_EQ(5, r.feld_0_2);
    EXPECT_EQ(16.0f, r.werte[1]);  // Z: 2 x 10 - 4
    EXPECT_FLOAT_EQ(3.0f, r.werte[12]);
    EXPECT_FLOAT_EQ(1.4f, r.werte[13]);
    EXPECT_EQ(0, Read_Stahlprofil_Eintrag(f, &r));  // end of the file
    std::fclose(f);

    // A family code of 10 or more keeps the letter the record held; names over 39 bytes make a
    // record without names; an empty name is null.
    ManagerSatz keep = Satz(12, "", "X");
    f = Stream_Of(Manager_Bytes(keep));
    ASSERT_EQ(1, Read_Stahlprofil_Eintrag(f, &r));
    EXPECT_EQ('Z', r.familie);
    EXPECT_EQ(nullptr, r.name);
    EXPECT_STREQ("X", r.alternativname);
    std::fclose(f);
    std::string lang = Manager_Bytes(Satz(0, "A"));
    lang[1] = 30;
    lang[2] = 10;
    f = Stream_Of(lang);
    EXPECT_EQ(1, Read_Stahlprofil_Eintrag(f, &r));
    EXPECT_EQ(nullptr, r.name);
    EXPECT_EQ(nullptr, r.alternativname);
    std::fclose(f);
    // A record without names releases the names r held.
    f = Stream_Of(Manager_Bytes(Satz(0, "", "")));
    Read_Stahlprofil_Eintrag(f, &r);
    std::fclose(f);
}

// Finiteness is judged on the values as the record hands them out, after the last step that
// changes one: a family 'Z' record with a finite w1 near the float limit, whose 2 w1 - w2 is
// not finite, is read without names; the tenth of a finite value stays finite and keeps them.
TEST_F(Profiltabellen, ValuesMadeInfiniteByTheCorrectionsGiveARecordWithoutNames)
{
    const float grenze = std::numeric_limits<float>::max();
    struct Fall {
        int familie;
        float w1, w2, w12;
        bool namen;
    } const faelle[] = {{6, grenze, 0.0f, 1.0f, false},                // Z: 2 w1 beyond the range
                        {6, 0.6f * grenze, -0.6f * grenze, 1.0f, false}, // Z: 2 w1 - w2 as well
                        {0, grenze, 0.0f, 1.0f, true},                   // not Z: w1 as it is
                        {6, 2.0f, 0.0f, grenze, true}};                  // a tenth of it
    for (const Fall& c : faelle) {
        ManagerSatz z = Satz(c.familie, "Z 80", "Zed");
        z.werte[1] = c.w1;
        z.werte[2] = c.w2;
        z.werte[12] = c.w12;
        FILE* f = Stream_Of(Manager_Bytes(z));
        StahlprofilEintrag r = {};
        ASSERT_EQ(1, Read_Stahlprofil_Eintrag(f, &r)) << c.w1;
        std::fclose(f);
        EXPECT_EQ(c.namen, r.name != nullptr) << c.familie << " " << c.w1 << " " << c.w2;
        EXPECT_EQ(c.namen, r.alternativname != nullptr) << c.familie << " " << c.w1;
        if (c.namen) {
            for (float w : r.werte) EXPECT_TRUE(std::isfinite(w)) << c.w1;
        }
        f = Stream_Of(Manager_Bytes(Satz(0, "", "")));  // releases the names r holds
        Read_Stahlprofil_Eintrag(f, &r);
        std::fclose(f);
    }
}

TEST_F(Profiltabellen, ProfilesAreFoundByNameOrAlternativeNameAndKept)
{
    Manager_Tabelle(Tabelle());
    struct Fall {
        const char* key;
        const char* name;
    } const faelle[] = {
        {"hea 100", "HEA 100"},   // first record
        {"Z 100", "Z 100"},       // last record
        {"HEB 300", "heb 300"},   // any case
        {"IPE 200", "IPE 200"},   {"L 50X5", "L 50x5"}, {"RD 20", "RD 20"},
        {"RR 100x5", "RR 100x5"}, {"U 100", "U 100"},
        {"i200", "IPE 200"},      // by the alternative name, through the full scan
        {"ZETT", "Z 100"},
    };
    for (const Fall& c : faelle) {
        const StahlprofilEintrag* r = Find_Profil(c.key);
        ASSERT_NE(nullptr, r) << c.key;
        EXPECT_STREQ(c.name, r->name) << c.key;
    }
    EXPECT_EQ(nullptr, Find_Profil("IPE 220"));
    EXPECT_EQ(nullptr, Find_Profil(nullptr));
    // Found records stay: the table is not read again.
    const StahlprofilEintrag* ipe = Find_Profil("IPE 200");
    std::remove((data + "/ProfilData.bin").c_str());
    EXPECT_EQ(ipe, Find_Profil("I200"));
    EXPECT_EQ(nullptr, Find_Profil("Rundstahl2"));
}

// One damaged record of "ProfilData.bin" (name lengths beyond its 39 name bytes, a value NaN or
// infinite) ended the reading: every profile after it was lost to the scan of the alternative
// names, and the search by halves broke off on it. It is now a record without names: at every
// place in the table the other profiles are found by both names, the damaged one by neither.
TEST_F(Profiltabellen, ADamagedRecordHidesNoOtherProfile)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Schaden {
        const char* name;
        int len1, len2;  // stored name lengths, -1 as they are
        int wert;        // index of a value NaN or infinite, -1 none
        float w;
    } const schaeden[] = {{"names 30 + 10", 30, 10, -1, 0.0f}, {"value NaN", -1, -1, 20, nan}, {"value inf", -1, -1, 0, -inf}};
    for (const Schaden& d : schaeden) {
        for (size_t stelle : {0u, 1u, 3u, 7u}) {
            Reset_Profil_Zustand();
            std::vector<ManagerSatz> t = Tabelle();
            std::string bytes;
            for (size_t i = 0; i < t.size(); ++i) {
                std::string b = Manager_Bytes(t[i]);
                if (i == stelle) {
                    if (d.len1 >= 0) b[1] = static_cast<char>(d.len1), b[2] = static_cast<char>(d.len2);
                    if (d.wert >= 0) {
                        std::string w;
                        Put_Float(&w, d.w);
                        b.replace(44 + 4 * d.wert, 4, w);
                    }
                }
                bytes += b;
            }
            Datei(data + "/ProfilData.bin", bytes);
            for (size_t i = 0; i < t.size(); ++i) {
                for (const std::string& key : {t[i].name, t[i].alternativ}) {
                    if (key.empty()) continue;
                    const StahlprofilEintrag* r = Find_Profil(key.c_str());
                    if (i == stelle) {
                        EXPECT_EQ(nullptr, r) << d.name << " at " << stelle << ": " << key;
                    } else {
                        ASSERT_NE(nullptr, r) << d.name << " at " << stelle << ": " << key;
                        EXPECT_EQ(t[i].name, r->name) << d.name << " at " << stelle;
                        EXPECT_EQ(t[i].werte[20], r->werte[20]);
                    }
                }
            }
        }
    }
}

TEST_F(Profiltabellen, TableNamesAreMatchedIgnoringCase)
{
    Manager_Tabelle(Tabelle(), "PROFILDATA.BIN");
    EXPECT_NE(nullptr, Find_Profil("U 100"));
}

TEST_F(Profiltabellen, ManagerValuesAreMappedAndCached)
{
    Manager_Aktiv();
    ManagerSatz r = Satz(0, "IPE 200");
    r.werte[21] = -3.0f;  // delivered at 20: stays negative
    r.werte[31] = -5.0f;  // delivered at 30: 0
    Manager_Tabelle({r});
    float v[PROFIL_DATEN_WERTE];
    char code[5];
    ASSERT_EQ(PROFIL_MANAGER, Get_Profil_Daten("  IPE 200 ", v, code));
    EXPECT_STREQ("0   ", code);
    EXPECT_EQ(1.0f, v[0]);                     // werte[0]
    EXPECT_EQ(9.0f, v[8]);                     // werte[8]
    EXPECT_FLOAT_EQ(1.3f, v[11]);              // werte[12] = 13, x 0.1
    EXPECT_EQ(-3.0f, v[20]);
    EXPECT_EQ(28.0f, v[26]);                   // werte[27]
    EXPECT_EQ(30.0f, v[27]);                   // werte[29]
    EXPECT_EQ(0.0f, v[28]);
    EXPECT_EQ(0.0f, v[30]);
    EXPECT_EQ(35.0f, v[33]);                   // werte[34]
    EXPECT_EQ(0.0f, v[34]);
    // The same name again reads no table: the answer comes from the cache.
    std::remove((data + "/ProfilData.bin").c_str());
    v[0] = 0.0f;
    ASSERT_EQ(PROFIL_MANAGER, Get_Profil_Daten("IPE 200", v, code));
    EXPECT_EQ(1.0f, v[0]);
    // Unknown to the manager: zeros and "ERR".
    ASSERT_EQ(0, Get_Profil_Daten("IPE 220", v, code));
    EXPECT_STREQ("ERR", code);
    EXPECT_EQ(0.0f, v[0]);
}

// "PROFIL" of n records P0001, P0002, ... whose first value is the record number.
void PROFIL_Tabelle(ProfilUmgebung* u, int n, const std::string& tail = "")
{
    std::string bytes;
    float w[35] = {};
    for (int i = 1; i <= n; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%04d", i);
        w[0] = static_cast<float>(i);
        bytes += PROFIL_Bytes(name, w, "123D");
    }
    u->Datei(u->data + "/PROFIL", bytes + tail);
}

TEST_F(Profiltabellen, PROFILSearchFindsEveryRecordWithinElevenPasses)
{
    PROFIL_Tabelle(this, 2364);
    FILE* f = std::fopen((data + "/PROFIL").c_str(), "rb");
    ASSERT_NE(nullptr, f);
    int elfte = 0;
    for (int i = 1; i <= 2364; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "p%04d", i);  // the key's case does not matter
        float v[35];
        char code[5];
        ASSERT_EQ(i, Find_Profil_In_Tabelle(key, f, 2364, v, code)) << i;
        EXPECT_EQ(static_cast<float>(i), v[0]);
        EXPECT_STREQ("123D", code);
        if (Get_Profil_Suchdurchgang() == 11) {
            EXPECT_EQ(1146, i);
            ++elfte;
        }
    }
    EXPECT_EQ(1, elfte);
    char key[] = "P9999";
    float v[35];
    char code[5];
    EXPECT_EQ(0, Find_Profil_In_Tabelle(key, f, 2364, v, code));
    EXPECT_STREQ("ERR", code);
    EXPECT_EQ(1, Is_Profil_Nicht_In_Tabelle(key, f, 2364, v, code));
    std::fclose(f);
}

TEST_F(Profiltabellen, PROFILValuesByNameAndTheKeyCutAtItsBlank)
{
    std::string bytes;
    const char* names[] = {"HEA", "HEB", "HEB300", "IPE"};
    float w[35] = {};
    for (int i = 0; i < 4; ++i) {
        w[0] = 10.0f * (i + 1);
        bytes += PROFIL_Bytes(names[i], w, "000D");
    }
    Datei(data + "/PROFIL", bytes);
    float v[35];
    char code[5];
    EXPECT_EQ(2, Get_Profil_Daten("HEB 300", v, code));  // searched as HEB
    EXPECT_NE(std::string::npos, ZW_Last_Call("JUVGetEnv").find("\"DATA\""));  // from the host
    EXPECT_EQ(20.0f, v[0]);
    EXPECT_EQ(3, Get_Profil_Daten("heb300", v, code));
    EXPECT_EQ(0, Get_Profil_Daten("HEM", v, code));
    EXPECT_STREQ("ERR", code);
    // Without DATA nothing is touched.
    unsetenv("DATA");
    v[0] = 7.0f;
    std::strcpy(code, "abc");
    EXPECT_EQ(0, Get_Profil_Daten("IPE", v, code));
    EXPECT_EQ(7.0f, v[0]);
    EXPECT_STREQ("abc", code);
}

TEST_F(Profiltabellen, AShortPROFILIsSearchedOnlyToItsEnd)
{
    // 2363 whole records and a fragment behind them that starts with a name.
    PROFIL_Tabelle(this, 2363, "P2364           ");
    float v[35];
    char code[5];
    EXPECT_EQ(2363, Get_Profil_Daten("P2363", v, code));
    EXPECT_EQ(1, Get_Profil_Daten("P0001", v, code));
    EXPECT_EQ(1146, Get_Profil_Daten("P1146", v, code));
    EXPECT_EQ(0, Get_Profil_Daten("P2364", v, code));  // the fragment is no record
}

TEST_F(Profiltabellen, FamilyNumbersFromTheNameOrTheRecordLetter)
{
    struct Fall {
        const char* name;
        int typ;
    } const faelle[] = {
        {"IPE 200", 1}, {"HEB 300", 1}, {"D 20", 1}, {"S 100", 1}, {"W 8", 1},
        {"T 50", 2},    {"1/2 IPE 300", 2}, {"\xAB IPE 300", 2},
        {"U 100", 3},   {"C 100", 3},   {"M 1", 4},  {"RR 100", 4}, {"rr 100", 4},
        {"QR 80", 4},   {"Q 80", 0},    {"RO 48.3", 7}, {"R 20", 7},
        {"L 50", 5},    {"Z 100", 6},   {" IPE 200", 0}, {"X 1", 0}, {"", 0},
    };
    for (const Fall& c : faelle) EXPECT_EQ(c.typ, Get_Profil_Typ(c.name)) << c.name;
    EXPECT_EQ(0, Get_Profil_Typ(nullptr));

    // With the profile manager the record letter decides; 'E' falls back to the name.
    Manager_Aktiv();
    Manager_Tabelle({Satz(8, "IFL 20"), Satz(7, "RE 100"), Satz(0, "XD 1")});
    EXPECT_EQ(11, Get_Profil_Typ("  IFL 20"));
    EXPECT_EQ(7, Get_Profil_Typ("RE 100"));
    EXPECT_EQ(1, Get_Profil_Typ("XD 1"));
}

TEST_F(Profiltabellen, RegisteredProfilesKeepTheirCode)
{
    Manager_Aktiv();
    Manager_Tabelle({Satz(0, "IPE 200"), Satz(1, "U 100")});
    const int32_t a = Register_Profil(" IPE 200 ");
    EXPECT_EQ(PROFIL_REGISTRIERT | 1, a);
    EXPECT_EQ(a, Register_Profil("IPE 200"));
    const int32_t b = Register_Profil("U 100");
    EXPECT_EQ(PROFIL_REGISTRIERT | 2, b);
    EXPECT_EQ(0, Register_Profil("HEB 999"));
    float v[40];
    int32_t family = -1;
    EXPECT_EQ(b, Get_Registriertes_Profil("U 100", v, 40, &family));
    EXPECT_EQ(3, family);
    EXPECT_EQ(1.0f, v[0]);
    EXPECT_EQ(0.0f, v[39]);  // beyond the 35 values
    char name[4];
    EXPECT_EQ(a, Get_Registriertes_Profil_Nr(a, name, sizeof name, v, 2, &family));
    EXPECT_STREQ("IPE", name);
    EXPECT_EQ(1, family);
    EXPECT_EQ(0, Get_Registriertes_Profil_Nr(PROFIL_REGISTRIERT | 3, name, 4, v, 2, &family));

    int32_t code = 0;
    Register_Profil_Festtext(&code, "U 100xxx", 5);
    EXPECT_EQ(b, code);
    char text[10];
    Get_Registriertes_Profil_Nr_Festtext(&code, a, v, 1, &family, text, 10);
    EXPECT_EQ(a, code);
    EXPECT_EQ("IPE 200   ", std::string(text, 10));
    Get_Registriertes_Profil_Festtext(&code, v, 1, &family, "IPE 200", 7);
    EXPECT_EQ(a, code);
    int result = 0;
    Get_Profil_Daten_Festtext(&result, v, "U 100", 5);
    EXPECT_EQ(PROFIL_MANAGER, result);
}

TEST_F(Profiltabellen, ShortRecordOfBothTables)
{
    float w[35] = {};
    w[0] = 200.0f;
    w[26] = 27.0f;
    w[27] = 28.0f;
    Datei(data + "/PROFIL", PROFIL_Bytes("HEA100", w, "001D") + PROFIL_Bytes("IPE200", w, "002T"));
    const ProfilKennwerte* k = Get_Profil_Kennwerte("  ipe2 ");
    ASSERT_NE(nullptr, k);
    EXPECT_EQ('T', k->familie);
    EXPECT_STREQ("IPE2           ", k->name);
    EXPECT_EQ(200.0f, k->werte[0]);
    EXPECT_EQ(27.0f, k->werte[26]);
    EXPECT_EQ(nullptr, Get_Profil_Kennwerte("HEB"));
    // A value of "PROFIL" that is not finite is refused where it is read: the profile is not
    // found, by the short record or by the values of the search.
    float schlecht[35] = {};
    schlecht[3] = std::numeric_limits<float>::quiet_NaN();
    Datei(data + "/PROFIL", PROFIL_Bytes("HEA100", schlecht, "001D") + PROFIL_Bytes("IPE200", w, "002T"));
    EXPECT_EQ(nullptr, Get_Profil_Kennwerte("HEA100"));
    EXPECT_NE(nullptr, Get_Profil_Kennwerte("IPE200"));
    {
        float v[35];
        char code[5];
        FILE* tabelle = std::fopen((data + "/PROFIL").c_str(), "rb");
        ASSERT_NE(nullptr, tabelle);
        char key1[] = "HEA100", key2[] = "IPE200";
        EXPECT_EQ(0, Find_Profil_In_Tabelle(key1, tabelle, 2, v, code));
        EXPECT_STREQ("ERR", code);
        EXPECT_EQ(0.0f, v[3]);
        EXPECT_EQ(2, Find_Profil_In_Tabelle(key2, tabelle, 2, v, code));
        std::fclose(tabelle);
    }
    Datei(data + "/PROFIL", PROFIL_Bytes("HEA100", w, "001D") + PROFIL_Bytes("IPE200", w, "002T"));
    EXPECT_EQ(nullptr, Get_Profil_Kennwerte("   "));
    EXPECT_EQ(nullptr, Get_Profil_Kennwerte(nullptr));
    int result = 0;
    Get_Profil_Daten_Festtext(&result, w, "HEA100", 6);
    EXPECT_EQ(-1, result);  // only with the profile manager

    Manager_Aktiv();
    Manager_Tabelle({Satz(0, "IPE 200", "I 200"), Satz(1, "U 100")});
    k = Get_Profil_Kennwerte("IPE 200");
    ASSERT_NE(nullptr, k);
    EXPECT_EQ('D', k->familie);
    EXPECT_STREQ("I 200", k->name);
    EXPECT_EQ(9.0f, k->werte[8]);
    EXPECT_EQ(11.0f, k->werte[9]);  // werte[10]
    k = Get_Profil_Kennwerte("U 100");
    ASSERT_NE(nullptr, k);
    EXPECT_STREQ("neues Profil   ", k->name);
}

TEST_F(Profiltabellen, TheProfileManagerCountsOnlyWhenEnabledAndInstalled)
{
    EXPECT_EQ(0, Is_Profilmanager_Verfuegbar());  // not enabled
    Enable_Profilmanager();
    EXPECT_EQ(1, DwqbSteuerung[0]);
    Datei(exec + "/galtrix", "not executable");
    EXPECT_EQ(0, Is_Profilmanager_Verfuegbar());
    Werkzeug(exec + "/galtrix", "exit 0");
    EXPECT_EQ(0, Is_Profilmanager_Verfuegbar());  // checked once
    Reset_Profil_Zustand();
    Enable_Profilmanager();
    EXPECT_EQ(1, Is_Profilmanager_Verfuegbar());  // found in any case
    Reset_Profil_Zustand();
    unsetenv("EXEC");
    EXPECT_EQ(0, Check_Profilmanager_Installiert());
}

// The section values of the proof model take a rolled profile of the table through the
// registered profile library: its family, its data and its wall model handed over node by node
// and line by line. Without fillets the I shape is its three rectangles: A = 2 b t + (h - 2 t) s.
TEST_F(Profiltabellen, SectionValuesOfARolledProfileComeThroughTheRegisteredLibrary)
{
    ManagerSatz ipe = Satz(0, "IPE 200");
    for (float& w : ipe.werte) w = 0.0f;
    ipe.werte[0] = 200.0f;  // h, b, s, t in mm
    ipe.werte[1] = 100.0f;
    ipe.werte[2] = 6.0f;
    ipe.werte[3] = 10.0f;
    Manager_Tabelle({ipe});
    Manager_Aktiv();
    ProfilParameter param = {};
    param.anzahl = 1;
    ProfilNameSatz name = {' ', "IPE 200"};
    FILE* messages = std::tmpfile();
    ASSERT_NE(nullptr, messages);
    auto rechne = [&] {
        Free_DWQB_Parameter(&ProfilCache);
        Invalidate_Profil_Cache();
        Reset_Profil_Ergebnisse();
        Init_DWQB();
        return Calc_Profil_Querschnittswerte_Ohne_Bezug(&param, &name, nullptr, 1, nullptr,
                                                        messages);
    };

    ASSERT_EQ(0, rechne());
    const ProfilErgebnisSpeicher& e = ProfilErgebnis;
    EXPECT_NEAR(2 * 100 * 10 + 180 * 6, Dwqb_Export.werte[DWQB_A], 0.01 * 3080);
    // Flange tip, web junction, flange tip at the top and at the bottom, numbered from 1 and
    // moved so that the centre of the outline (50, 100) lies at the origin.
    ASSERT_EQ(6, e.knotenAnzahl);
    const double knoten[6][2] = {{50, -95}, {0, -95}, {-50, -95}, {50, 95}, {0, 95}, {-50, 95}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(i + 1, e.knoten[i].id) << i;
        EXPECT_NEAR(knoten[i][0], e.knoten[i].y, 1e-9) << i;
        EXPECT_NEAR(knoten[i][1], e.knoten[i].z, 1e-9) << i;
    }
    ASSERT_EQ(5, e.linienAnzahl);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(j + 1, e.linien[j].id) << j;
        EXPECT_EQ(j == 2 ? 6.0 : 10.0, e.linien[j].dicke) << j;
    }
    EXPECT_EQ(2, e.linien[2].anfang);  // the web joins the two junctions
    EXPECT_EQ(5, e.linien[2].ende);

    // Unregistered, no profile name is known.
    const ProfilBibliothekDienste registriert = ProfilBibliothek;
    ProfilBibliothek = ProfilBibliothekDienste{};
    EXPECT_EQ(PROFIL_FEHLER_NAME, rechne());
    ProfilBibliothek = registriert;
    EXPECT_EQ(0, e.art);
    std::rewind(messages);
    char line[64] = "";
    ASSERT_NE(nullptr, std::fgets(line, sizeof line, messages));
    EXPECT_STREQ(" Profil nicht bekannt.\n", line);
    std::fclose(messages);
    Free_DWQB_Parameter(&ProfilCache);
    Invalidate_Profil_Cache();
    Reset_Profil_Ergebnisse();
}

} // namespace
