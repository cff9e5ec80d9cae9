// Global bridge settings (defaults, "_BOP.EIN") and the member record (defaults, copies, the
// input-file form of formats 0 to 8 and its read errors). Stresses kN/m², angles degrees.
#include "bridge/options/br_global.h"
#include "bridge/options/br_optionen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "juvlib/juv_heap.h"
#include "bridge/testing/work_dir.h"
#include "dozuriro/model/nchwdata.h"
#include "platform/zelkwin/zw_log.h"

namespace {

double Double_At(const void* record, int offset)
{
    double v;
    std::memcpy(&v, static_cast<const unsigned char*>(record) + offset, 8);
    return v;
}

int32_t Int_At(const void* record, int offset)
{
    int32_t v;
    std::memcpy(&v, static_cast<const unsigned char*>(record) + offset, 4);
    return v;
}

struct Optionen {
    MaterialNachweisOptionen* o = Create_MaterialNachweisOptionen();
    ~Optionen() { JUV_FREE(o); }
};

// Lines 2 and 3 of the input-file form with values that differ from the defaults.
const char kZeile2[] = " 0 0 0 0 0 0 75.0 7 3 1 1 9 12.5 1\n";
const char kZeile3[] = " 3 12 0 0 0 0 60.0 0 0.4 0.9 2 0 0 1 0 0 1 0 1 40.0 0 5\n";

std::string Read_Text(const std::string& text, MaterialNachweisOptionen* o, std::string* rest)
{
    File f(Stream_Of(text));
    Read_MaterialNachweisOptionen(f.get(), 0, o);
    if (rest) *rest = Rest_Of(f.get());
    return text;
}

}  // namespace

TEST(GlobalSettings, DefaultImageAndOffsets)
{
    const BrueckenGlobaleinstellungen& g = GlobaleinstellungenVorgabe;
    EXPECT_EQ(Int_At(&g, 0), 0);                // road bridge
    EXPECT_EQ(Int_At(&g, 8), 1);                // moment on the effective section
    EXPECT_EQ(Int_At(&g, 12 + 4 * 4), 1);       // prestress with subsequent bond: gross
    EXPECT_EQ(Int_At(&g, 12 + 4 * 19), 5);      // reserved entries
    EXPECT_EQ(Double_At(&g, 92 + 8), 1.3);      // gamma_c accidental
    EXPECT_EQ(Double_At(&g, 124 + 8), 1.0);     // gamma_s accidental
    // Tab. C.1 / G.1: settlement 1.0 on road bridges, 1.5 on railway bridges; traffic 1.45.
    EXPECT_EQ(+g.teilsicherheitsbeiwerte[0][0][5], 1.0);
    EXPECT_EQ(Double_At(&g, 156 + 2 * 192 + 5 * 8), 1.5);
    EXPECT_EQ(Double_At(&g, 156 + 2 * 192 + 6 * 8), 1.45);
    EXPECT_EQ(+g.teilsicherheitsbeiwerte[1][1][10], 1.0);  // gamma_A
    // Tab. G.2 psi1 of gr 21 - gr 27 and Tab. D.2 psi1' of gr 2.
    EXPECT_EQ(Double_At(&g, 732 + 2 * 416 + 1 * 104 + 9 * 8), 0.7);
    EXPECT_EQ(+g.kombinationsbeiwerte[1][3][2], 1.0);
    EXPECT_EQ(Double_At(&g, 2032 + 16), 0.6);   // psi1 LM 71, three tracks
    EXPECT_EQ(Double_At(&g, 2056 + 8), 1.1);    // r_sup subsequent bond
    EXPECT_EQ(Double_At(&g, 2072), 0.95);
    EXPECT_EQ(Int_At(&g, 2088), 2);
    EXPECT_EQ(Int_At(&g, 2116), 2);
    EXPECT_EQ(Double_At(&g, 2124), 10.0);       // alpha = Es / Ecm
    EXPECT_EQ(std::memcmp(&Globaleinstellungen, &g, sizeof g), 0);
}

TEST(GlobalSettings, BopFileHoldsTheEightMaterialFactors)
{
    WorkDir dir;
    ASSERT_FALSE(dir.path.empty());
    Globaleinstellungen = GlobaleinstellungenVorgabe;
    EXPECT_EQ(Write_Teilsicherheitsbeiwerte_File(), 1);
    EXPECT_EQ(dir.Read("BR12_BOP.EIN"),
              "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.50  1.15\n");
    // Ties round away from zero: 1.125 gives 1.13.
    Globaleinstellungen.gammaStahl[3] = 1.125;
    EXPECT_EQ(Write_Teilsicherheitsbeiwerte_File(), 1);
    EXPECT_EQ(dir.Read("BR12_BOP.EIN"),
              "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.50  1.13\n");
    Globaleinstellungen = GlobaleinstellungenVorgabe;
    Set_File_Prefix("missing/BR12");
    EXPECT_EQ(Write_Teilsicherheitsbeiwerte_File(), 0);
    Set_File_Prefix("BR12");
}

TEST(MemberRecord, DefaultsAndCopies)
{
    Optionen a;
    ASSERT_NE(a.o, nullptr);
    const MaterialNachweisOptionen& o = *a.o;
    EXPECT_EQ(+o.bewehrungAus, 1);
    EXPECT_EQ(Int_At(&o, 108), 2);               // B35
    EXPECT_EQ(Int_At(&o, 136), 8);               // C25/30
    EXPECT_EQ(Int_At(&o, 140), 3);               // category C
    EXPECT_EQ(Double_At(&o, 96), 90.0);
    EXPECT_EQ(Double_At(&o, 184), 0.3);
    EXPECT_EQ(Double_At(&o, 236), 30.0);
    EXPECT_EQ(Double_At(&o, 256), 4.5);
    EXPECT_EQ(Double_At(&o, 360), 31500000.0);
    EXPECT_EQ(Double_At(&o, 392), 200000000.0);
    EXPECT_EQ(Int_At(&o, 252), 2);

    a.o->querschnittId[0] = 4;
    a.o->betonSorte = 12;
    a.o->gevoutetBewehrung = 2;
    MaterialNachweisOptionen* b = Copy_MaterialNachweisOptionen(a.o);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::memcmp(b, a.o, sizeof *b), 0);
    // The option blocks only: the member part of the target stays.
    b->querschnittId[0] = 1;
    b->betonSorte = 5;
    b->gevoutetBewehrung = 0;
    Copy_Nachweisoptionen(a.o, b);
    EXPECT_EQ(+b->querschnittId[0], 1);
    EXPECT_EQ(+b->betonSorte, 12);
    EXPECT_EQ(+b->gevoutetBewehrung, 2);
    Copy_Nachweisoptionen(nullptr, b);
    Copy_Nachweisoptionen(a.o, nullptr);
    JUV_FREE(b);
}

TEST(MemberRecord, Format8RoundTripKeepsAllButTheHaunchFlag)
{
    Optionen a, b;
    MaterialNachweisOptionen& o = *a.o;
    o.bezugspunkt[0] = 3;
    o.querschnittId[0] = 2;
    o.querschnittId[1] = 7;
    o.bewehrungAus = 2;
    o.exzentrizitaetL[1] = -1.25;
    o.exzentrizitaetM[0] = 2.5;
    o.exzentrizitaetN[1] = 0.125;
    o.vorspanngrad = 1;
    o.buegelneigung4227 = 45.0;
    o.reserveA = 9;
    o.querVorspannkraft = 250.5;
    o.betonSorte = 20;
    o.kategorie = 5;
    o.robustheit = 3;  // both bits survive
    o.biegungSituationen[2] = 0;
    o.druckstrebenneigung = 38.5;
    o.hebelarmArt = 1;
    o.nomC = 5.5;
    o.mindestquerkraftPlatte = 1;
    o.plattenBH = 4.5;
    o.kcArt = 2;
    o.kc = 0.75;
    o.ermuedungSpannstahl[1] = 1.25;
    o.reserveD[0] = 2.0;
    o.freierBeton.E = 30000000.0;
    o.freierStahl.epsSu = 0.05;
    o.gevoutetBewehrung = 2;
    b.o->gevoutetBewehrung = 0;

    File f(std::tmpfile());
    Write_MaterialNachweisOptionen(f.get(), 0, a.o);
    const std::string text = All_Of(f.get());
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "8  2 7 3 0 0.000000 -1.250000 2.500000 0.000000 0.000000 0.125000 2\n");
    int lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 6);
    std::rewind(f.get());
    Read_MaterialNachweisOptionen(f.get(), 0, b.o);
    EXPECT_EQ(std::memcmp(a.o, b.o, 400), 0);
    EXPECT_EQ(+b.o->robustheit, 3);
    EXPECT_EQ(+b.o->gevoutetBewehrung, 0);
    Write_MaterialNachweisOptionen(f.get(), 0, nullptr);
    Read_MaterialNachweisOptionen(f.get(), 0, nullptr);
}

TEST(MemberRecord, OlderFormatsFillWhatTheyLack)
{
    Optionen a;
    MaterialNachweisOptionen& o = *a.o;
    // Format 3: m and n eccentricities only, the l eccentricities stay; eight material values
    // (E of the concrete stays).
    o.exzentrizitaetL[0] = 7.0;
    o.exzentrizitaetL[1] = 8.0;
    o.bewehrungAus = 2;
    o.freierBeton.E = 12345.0;
    std::string rest;
    Read_Text(std::string("3 5 6 1 2 11.5 12.5 13.5 14.5\n") + kZeile2 + kZeile3 +
                  " 1.1 1.2 1.3 1.4 1.5 1.6\n 20000 -0.0021 -0.0034 1.9 450000 480000 0.02 "
                  "195000000\nNEXT",
              a.o, &rest);
    EXPECT_EQ(rest, "\nNEXT");
    EXPECT_EQ(+o.querschnittId[0], 5);
    EXPECT_EQ(+o.bezugspunkt[1], 2);
    EXPECT_EQ(+o.exzentrizitaetL[0], 7.0);
    EXPECT_EQ(+o.exzentrizitaetL[1], 8.0);
    EXPECT_EQ(+o.exzentrizitaetM[0], 11.5);
    EXPECT_EQ(+o.exzentrizitaetN[1], 14.5);
    EXPECT_EQ(+o.bewehrungAus, 1);
    EXPECT_EQ(+o.buegelneigung4227, 75.0);
    EXPECT_EQ(+o.reserveB, 9);
    EXPECT_EQ(+o.querVorspannung, 1);
    EXPECT_EQ(+o.betonSorte, 12);
    EXPECT_EQ(+o.robustheit, 2);
    EXPECT_EQ(+o.kategorie, 5);
    EXPECT_EQ(+o.reserveD[1], 1.6);
    EXPECT_EQ(+o.hebelarmArt, 2);
    EXPECT_EQ(+o.nomC, 4.5);
    EXPECT_EQ(+o.freierBeton.fck, 20000.0);
    EXPECT_EQ(+o.freierBeton.E, 12345.0);
    EXPECT_EQ(+o.freierStahl.Es, 195000000.0);

    // Format 6: line 5 with two values, then nine material values.
    Read_Text(std::string("6 1 1 0 0 1 2 3 4 5 6\n") + kZeile2 + kZeile3 +
                  " 1.1 1.2 1.3 1.4 1.5 1.6\n 1 0.85\n 1 2 3 4 5 6 7 8 9\n",
              a.o, nullptr);
    EXPECT_EQ(+o.exzentrizitaetL[0], 1.0);
    EXPECT_EQ(+o.bewehrungAus, 1);
    EXPECT_EQ(+o.hebelarmArt, 1);
    EXPECT_EQ(+o.hebelarmFaktor, 0.85);
    EXPECT_EQ(+o.plattenBH, 5.0);
    EXPECT_EQ(+o.freierBeton.E, 5.0);
    EXPECT_EQ(+o.freierStahl.Es, 9.0);

    // Format 0: fixed fatigue values, eight material values and 33 lines of the old layout.
    std::string alt = std::string("0 3 4\n") + kZeile2 + kZeile3 + " 1 2 3 4 5 6 7 8\n";
    for (int i = 0; i < 32; ++i) alt += "old line\n";
    Read_Text(alt + "NEXT", a.o, &rest);
    EXPECT_EQ(rest, "NEXT");
    EXPECT_EQ(+o.ermuedungSpannstahl[0], 1.5);
    EXPECT_EQ(+o.reserveD[0], 1.3);
    EXPECT_EQ(+o.freierBeton.E, 5.0);
    EXPECT_EQ(+o.freierStahl.Es, 8.0);

    // No number at the position: the record stays.
    Read_Text("SECTION", a.o, &rest);
    EXPECT_EQ(+o.querschnittId[0], 3);
}

TEST(MemberRecordDeath, ShortReadsAndUnknownFormatsEndTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Fall {
        std::string text, message;
    };
    const Fall faelle[] = {
        {std::string("8 1 1 0 0 0 0 0 0 0 0 1\n") + kZeile2 + kZeile3, "Fehler 3 beim"},
        {"8 1 1 0 0 0 0 0 0 0 0 1\n 1 2 3\n", "Fehler 1 beim"},
        {std::string("8 1 1 0 0 0 0 0 0 0 0 1\n") + kZeile2 + " 1 2\n", "Fehler 2 beim"},
        {std::string("8 1 1 0 0 0 0 0 0 0 0 1\n") + kZeile2 + kZeile3 + " 1 1 1 1 1 1\n 2 0.9\n",
         "Fehler 4b beim"},
        {std::string("5 1 1 0 0 0 0 0 0 0 0\n") + kZeile2 + kZeile3 + " 1 1 1 1 1 1\n 2\n",
         "Fehler 4a beim"},
        {std::string("7 1 1 0 0 0 0 0 0 0 0 1\n") + kZeile2 + kZeile3 + " 1 1 1 1 1 1\n 2 0.9\n 1\n",
         "Fehler 5 beim"},
        {std::string("2 1 1\n") + kZeile2 + kZeile3 + " 1 1 1 1 1 1\n 1 2\n", "Fehler 6 beim"},
        // A factor or a material value that is no finite number is refused as its line.
        {std::string("8 1 1 0 0 0 0 0 0 0 0 1\n") + kZeile2 + kZeile3 + " 1.3 nan 1.5 1.5 1.3 1.3\n",
         "Fehler 3 beim"},
        {std::string("8 1 1 0 0 0 0 0 0 0 0 1\n") + kZeile2 + kZeile3 +
             " 1 1 1 1 1 1\n 2 0.9 4.5 0 5 1 0.4\n 20000 2 3.5 2 inf 500 525 25 200000\n",
         "Fehler 5 beim"},
        // A format number outside 0..8 would be read on from the wrong place.
        {"9 1 1 0 0 0 0 0 0 0 0 1\n", "Fehler 0 beim"},
        {"-1\n", "Fehler 0 beim"}};
    for (const Fall& f : faelle)
        EXPECT_EXIT(
            {
                Optionen a;
                Read_Text(f.text, a.o, nullptr);
                std::exit(3);
            },
            ::testing::ExitedWithCode(0), f.message + " Einlesen der Materialeinstellungen")
            << f.text;
}

// A grade or kind outside its table (-1, far below, one past the end) is refused with its
// message and takes its default; the other values of the record are read as they stand.
TEST(MemberRecord, GradesOutsideTheirTablesAreRefused)
{
    struct Fall {
        int32_t MaterialNachweisOptionen::*feld;
        int32_t wert, vorgabe;
        const char* meldung;
    };
    const Fall faelle[] = {
        {&MaterialNachweisOptionen::betonstahlSorte, -1, 4, "Betonstahlsorte -1 ist unbekannt"},
        {&MaterialNachweisOptionen::betonstahlSorte, 6, 4, "Betonstahlsorte 6 ist unbekannt"},
        {&MaterialNachweisOptionen::betonSorte, -1000000, 8, "Betonsorte -1000000 ist unbekannt"},
        {&MaterialNachweisOptionen::betonSorte, 21, 8, "Betonsorte 21 ist unbekannt"},
        {&MaterialNachweisOptionen::betonsorte4227, 5, 2, "Betonsorte (DIN 4227) 5 ist unbekannt"},
        {&MaterialNachweisOptionen::betonstahl4227, -1, 2, "Betonstahlsorte (DIN 4227) -1 ist"},
        {&MaterialNachweisOptionen::kategorie, 0, 3, "Anforderungsklasse 0 ist unbekannt"},
        {&MaterialNachweisOptionen::vorspanngrad, 2, 0, "Vorspanngrad 2 ist unbekannt"},
        {&MaterialNachweisOptionen::kcArt, 0, 1, "Ermittlung von kc 0 ist unbekannt"},
        {&MaterialNachweisOptionen::hebelarmArt, 3, 2, "Ermittlung des Hebelarms 3 ist"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        Optionen a, b;
        a.o->*f.feld = f.wert;
        a.o->kzt = 0.75;
        File out(std::tmpfile());
        Write_MaterialNachweisOptionen(out.get(), 0, a.o);
        std::rewind(out.get());
        ZW_Clear_Call_Log();
        EXPECT_EQ(Read_MaterialNachweisOptionen(out.get(), 0, b.o), 1);
        EXPECT_EQ(b.o->*f.feld, f.vorgabe);
        EXPECT_EQ(b.o->kzt, 0.75);
        bool logged = false;
        for (const std::string& line : ZW_Get_Call_Log())
            logged = logged || line.find(f.meldung) != std::string::npos;
        EXPECT_TRUE(logged);
    }
    // The defaults themselves read without a message.
    Optionen a, b;
    File out(std::tmpfile());
    Write_MaterialNachweisOptionen(out.get(), 0, a.o);
    std::rewind(out.get());
    EXPECT_EQ(Read_MaterialNachweisOptionen(out.get(), 0, b.o), 0);
}

// The proof side takes the grades from the record file: one outside its table ends the run
// with its message instead of reading outside the grade table.
TEST(MemberRecord, RecordFileGradeOutsideItsTableEndsTheRun)
{
    Optionen a;
    a.o->betonstahlSorte = -1000000;
    MaterialTeil1 t1;
    MaterialTeil2 t2;
    std::memcpy(t1.bytes, reinterpret_cast<unsigned char*>(a.o) + MATERIAL_TEIL1, sizeof t1);
    std::memcpy(t2.bytes, reinterpret_cast<unsigned char*>(a.o) + MATERIAL_TEIL2, sizeof t2);
    MaterialNachweisOptionen o = {};
    Set_Nachweis_Berechnung_Laeuft(1);
    std::string text;
    try {
        Join_Material_Teile(&o, t1, t2);
    } catch (const NachweisAbbruch& e) {
        text = e.text;
    }
    Set_Nachweis_Berechnung_Laeuft(0);
    EXPECT_NE(text.find("Betonstahlsorte -1000000 ist unbekannt"), std::string::npos) << text;
}
