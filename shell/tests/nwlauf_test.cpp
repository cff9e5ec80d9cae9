// Calculation pass: run records by proof code, proof classes and family bits, the batch size
// and the work memory of the point windows, the computed load cases of "CALCLOADS", the whole
// calculation over an empty proof list and the restore after a broken-off calculation, a proof
// run that reaches the listing, and a member computed in point windows as in one.
#include <dirent.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appcalc_input.h"
#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "bridge/sections/br_dat01.h"
#include "bridge/options/br_optionen.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/element/qeltnchw_element.h"
#include "shell/btn035.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_damage_test.h"
#include "juvlib/juv_files.h"
#include "juv_test_paths.h"
#include "nad/nad_registry.h"
#include "platform/msvcrt/crt_test.h"
#include "record/laufzustand.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "shell/bauteil.h"
#include "dozuriro/model/nchwdata.h"
#include "shell/nwhooks.h"
#include "shell/nwlauf.h"
#include "shell/nwmodul.h"
#include "shell/nwparam.h"
#include "shell/tests/shell_test_util.h"
#include "bridge/materials/spannstahl.h"
#include "zelklib/zelk_workmem.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

TEST(NachweisLauf, RunRecordByProofCode) {
    struct Fall {
        int code;
        NachweisGruppenLauf* run;
    };
    const Fall faelle[] = {
        {999, &LaufParametersatz},         {5, &LaufStandard},
        {0, &LaufStandard},                {300, &LaufStandard},
        {400, &LaufStandard},              {530, &LaufStandard},
        {600, &LaufStandard},              {345, &NachweisGruppenLaeufe[0]},
        {399, &NachweisGruppenLaeufe[0]},  {599, &NachweisGruppenLaeufe[0]},
        {342, &NachweisGruppenLaeufe[4]},  {543, &NachweisGruppenLaeufe[4]},
        {301, &NachweisGruppenLaeufe[1]},  {537, &NachweisGruppenLaeufe[2]},
        {541, &NachweisGruppenLaeufe[3]},  {562, &NachweisGruppenLaeufe[5]},
        {311, &NachweisGruppenLaeufe[6]},  {561, &NachweisGruppenLaeufe[7]},
        {364, &NachweisGruppenLaeufe[8]},  {573, &NachweisGruppenLaeufe[9]},
        {580, &NachweisGruppenLaeufe[10]}, {316, &NachweisGruppenLaeufe[11]},
        {317, &NachweisGruppenLaeufe[12]}, {324, &NachweisGruppenLaeufe[13]}};
    for (const Fall& f : faelle) EXPECT_EQ(f.run, Get_NachweisGruppenLauf(f.code)) << f.code;

    const int widths[NW_BRUECKEN_GRUPPEN] = {1, 7, 7, 7, 15, 6, 19, 8, 5, 2, 2, 4, 10, 5};
    for (int i = 0; i < NW_BRUECKEN_GRUPPEN; ++i) {
        const NachweisGruppenLauf& run = NachweisGruppenLaeufe[i];
        ASSERT_EQ(&NachweisGruppenTabelle[i], run.gruppe) << i;
        EXPECT_EQ(widths[i], run.gruppe->anzahl) << i;
        EXPECT_EQ(Calc_Bruecke_NachweisGruppe, run.gruppe->element);
        EXPECT_EQ(nullptr, run.gruppe->extremZustand);
        EXPECT_EQ(Set_Bruecke_Warnwerte, run.gruppe->jeZeile);
        EXPECT_EQ(&QuellenLastfaelle, run.quellen);
        EXPECT_EQ(&ModulAusgabeCallbacks, run.ausgabe);
    }
    EXPECT_EQ(&ModulStandardGruppe, LaufParametersatz.gruppe);
    EXPECT_EQ(&ModulStandardGruppe, LaufStandard.gruppe);
    EXPECT_EQ(&QuellenLastfaelle, LaufParametersatz.quellen);
    EXPECT_EQ(&QuellenLastfaelleKollektive, LaufStandard.quellen);
    EXPECT_EQ(nullptr, QuellenLastfaelle.kollektive);
    EXPECT_NE(nullptr, QuellenLastfaelleKollektive.kollektivPunkt);
    EXPECT_EQ(0, ModulStandardGruppe.akkumulieren(1, nullptr, 0, nullptr, nullptr, nullptr,
                                                  nullptr));
}

TEST(NachweisLauf, ProofClassTable) {
    const int klassen[][2] = {
        {1, 1},     {3, 1},     {4, 0},     {301, 331}, {302, 0},   {331, 331}, {333, 331},
        {334, 0},   {531, 331}, {534, 0},   {311, 351}, {353, 351}, {354, 0},   {355, 351},
        {555, 351}, {316, 316}, {317, 317}, {321, 321}, {324, 321}, {325, 0},   {336, 336},
        {538, 336}, {341, 341}, {541, 341}, {342, 342}, {343, 342}, {543, 342}, {350, 350},
        {360, 350}, {362, 350}, {562, 350}, {361, 361}, {561, 361}, {363, 0},   {364, 364},
        {564, 364}, {371, 371}, {373, 371}, {573, 371}, {574, 0},   {380, 380}, {580, 380},
        {581, 0},   {999, 0},   {0, 0}};
    for (const auto& k : klassen) EXPECT_EQ(k[1], Get_Nachweistyp_Class(k[0])) << k[0];
}

TEST(NachweisLauf, FamilyBits) {
    const unsigned int bits[][2] = {
        {1, 0x10000008u},   {9, 0x20000008u},   {10, 0x10000008u},  {11, 0x10000004u},
        {12, 0x20000004u},  {21, 0x10000004u},  {24, 0x20000004u},  {25, 0x20000004u},
        {30, 0x10000004u},  {31, 0x10000010u},  {39, 0x20000010u},  {901, 0x10000040u},
        {903, 0x20000040u}, {904, 0x20000040u}, {910, 0x10000040u}, {991, 0x10000100u},
        {998, 0x20000100u}, {999, 0x10000100u}, {301, 0x10000001u}, {330, 0x10000001u},
        {331, 0x10000002u}, {399, 0x10000002u}, {531, 0x10002000u}, {599, 0x10002000u},
        {0, 0x40000000u},   {40, 0x40000000u},  {600, 0x40000000u}};
    for (const auto& b : bits) EXPECT_EQ(b[1], Get_Nachweis_Familienbits((int)b[0])) << b[0];

    // The visitor ors and always continues; a proof without data counts as type 0.
    NachweisFamilien = 0x8;
    Nachweis proof = {};
    EXPECT_EQ(1, Collect_Nachweis_Familien(&proof, nullptr, nullptr));
    EXPECT_EQ(0x40000008u, NachweisFamilien);
    NachweisFamilien = 0;
}

TEST(NachweisLauf, BatchSize) {
    struct Fall {
        int32_t p;
        double w, d;
        int32_t b;
    };
    const Fall faelle[] = {
        {1, 1e9, 2673, 1},      // one point: one batch whatever the block
        {1, 0, 2673, 1},
        {10, 0, 0, 10},         // D <= 0: b = P
        {10, 5, -3, 10},
        {10, 100, 100, 1},      // W < 2D: raised to 1
        {10, 1000, 100, 5},
        {9, 800, 100, 3},       // 4 -> three batches of 3
        {10, 800, 100, 4},      // 4 -> three batches, ceil(10 / 3) = 4
        {10, 1e12, 1, 10},      // far more room than points
        {0, 1000, 100, 1}};
    for (const Fall& f : faelle)
        EXPECT_EQ(f.b, Get_Nachweis_Blockgroesse(f.p, f.w, f.d)) << f.p << " " << f.w << " " << f.d;
}

// Without a budget in ZELKMEM the windows get the default work memory, with one the largest
// block within it (1 MB: more than the default).
TEST(NachweisLauf, WorkMemoryOfThePointWindows) {
    const char* saved = std::getenv("ZELKMEM");
    const std::string wert = saved ? saved : "";
    unsetenv("ZELKMEM");
    Reset_Work_Blocks_For_Test();
    EXPECT_EQ(NW_FENSTER_BUDGET / 8 - 1, Get_Nachweis_Arbeitsspeicher());
    setenv("ZELKMEM", "1", 1);
    Reset_Work_Blocks_For_Test();
    EXPECT_EQ(131071, Get_Nachweis_Arbeitsspeicher());
    if (saved) setenv("ZELKMEM", wert.c_str(), 1);
    else unsetenv("ZELKMEM");
    Reset_Work_Blocks_For_Test();
}

TEST(NachweisLauf, BridgeHooks) {
    EXPECT_EQ(0, Bruecke_Hook_False(nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(1, Bruecke_Hook_True());
    double a = 2.0, b = 3.0;
    int32_t flags = 0x7FFFF;
    EXPECT_EQ(0, Set_Bruecke_Warnwerte(nullptr, 0, &flags, 0, &a, &b));
    EXPECT_EQ(2.0, a);
    EXPECT_EQ(3.0, b);
    flags = 0x80000;
    EXPECT_EQ(0, Set_Bruecke_Warnwerte(nullptr, 0, &flags, 0, &a, &b));
    EXPECT_EQ(-1.0, a);
    EXPECT_EQ(-1.0, b);

    Lastfallgruppe group = {};
    group.header.type = 30;
    EXPECT_EQ(30, Classify_Lastfallgruppe(&group, nullptr));
    group.header.type = 1;
    EXPECT_EQ(1, Classify_Lastfallgruppe(&group, nullptr));
    group.header.type = 0;
    EXPECT_EQ(1, Classify_Lastfallgruppe(&group, nullptr));
}

struct Rechenlastfaelle : ::testing::Test {
    WorkDir dir;
    Einwirkungsbaum* tree = nullptr;
    void SetUp() override {
        ASSERT_FALSE(dir.path.empty());
        Set_File_Prefix("RL01");
        tree = Create_Einwirkungsbaum();
        Einwirkung* action = Add_Einwirkung(tree, 1, 0, 0, 1, 1, "G", 0, nullptr);
        for (int i = 1; i <= 7; ++i) Add_Lastfall(action, 1, i, i, "LF", 0, nullptr, nullptr);
    }
    void TearDown() override {
        Free_Rechenlastfaelle();
        Free_Einwirkungsbaum(tree);
    }
    FILE* Input(const char* text) {
        dir.Put("RL01NWIN.TMP", text);
        return Open_Prefixed_File("NWIN.TMP", "r");
    }
};

TEST_F(Rechenlastfaelle, ReadsEntriesWithNamesAndCases) {
    FILE* fp = Input(
        "\nLOADCASES\n 0 /\n\nCALCLOADS\n 2 /\n"
        " 11 5 0 100001 0 'Vorspannung  t0' /\n"
        " 12 6 5 100002 2 '   K+S t=oo  ' /\n\nLOADBOXES\n 0 /\n");
    ASSERT_NE(nullptr, fp);
    EXPECT_EQ(1, Read_Rechenlastfaelle(fp, tree));
    std::fclose(fp);
    ASSERT_EQ(2, RechenLastfaelleAnzahl);
    const RechenLastfall& a = RechenLastfaelle[0];
    const RechenLastfall& b = RechenLastfaelle[1];
    EXPECT_EQ(100001, a.header.type);
    EXPECT_EQ(11, a.header.id);
    EXPECT_EQ(5, a.header.number);
    EXPECT_STREQ("Vorspannung  t0", a.header.name);
    EXPECT_STREQ("K+S t=oo", b.header.name);
    EXPECT_EQ(6, b.zielIndex);
    EXPECT_EQ(5, b.quellIndex);
    EXPECT_EQ(2, b.art);
    EXPECT_EQ(Find_Lastfall_ByNr(tree, 6), a.zielLastfall);
    EXPECT_EQ(Find_Lastfall_ByNr(tree, 1), a.quellLastfall);
    EXPECT_EQ(Find_Lastfall_ByNr(tree, 7), b.zielLastfall);
    EXPECT_NE(nullptr, b.zielLastfall);
    ASSERT_NE(nullptr, RechenLastfallIds);
    EXPECT_EQ(11, RechenLastfallIds[0]);
    EXPECT_EQ(12, RechenLastfallIds[1]);

    // Without the section there are none, and nothing is reported.
    Free_Rechenlastfaelle();
    fp = Input("\nLOADCASES\n 0 /\n");
    EXPECT_EQ(1, Read_Rechenlastfaelle(fp, tree));
    std::fclose(fp);
    EXPECT_EQ(0, RechenLastfaelleAnzahl);
    EXPECT_EQ(nullptr, RechenLastfaelle);
}

TEST_F(Rechenlastfaelle, BrokenLineReleasesEverything) {
    const char* const texte[] = {
        "CALCLOADS\n 2 /\n 11 5 0 100001 0 'A' /\n 12 6 5 100002 /\n",
        "CALCLOADS\n 1 /\n 11 5 0 100001 0 A /\n",
        "CALCLOADS\n 1 /\n 11 5 0 100001 0 'A\n",
        "CALCLOADS\n /\n"};
    for (const char* text : texte) {
        FILE* fp = Input(text);
        ASSERT_NE(nullptr, fp);
        Set_Nachweis_Berechnung_Laeuft(1);
        bool aborted = false;
        try {
            Read_Rechenlastfaelle(fp, tree);
        } catch (const NachweisAbbruch&) {
            aborted = true;
        }
        Set_Nachweis_Berechnung_Laeuft(0);
        std::fclose(fp);
        EXPECT_TRUE(aborted) << text;
        EXPECT_EQ(0, RechenLastfaelleAnzahl) << text;
        EXPECT_EQ(nullptr, RechenLastfaelle) << text;
    }
}

// The whole calculation in a work folder of component "BR12", position 7.
struct Berechnung : ::testing::Test {
    WorkDir dir;
    Einwirkungsbaum* baum = nullptr;
    Nachweisliste* liste = nullptr;
    void SetUp() override {
        ASSERT_FALSE(dir.path.empty());
        ZW_Reset_Layer();
        std::strcpy(Bauteilkennung, "BR12");
        Build_Prozess_Datei_Namen("BR12", 7);
        Set_File_Prefix("BR12");
        Set_Module_File_Names(ProzessDateiNamen.TxtDatei, ProzessDateiNamen.ZavDatei);
        std::strcpy(Position.number, "12");
        std::strcpy(Position.title, "Feldträger");
        AktuellerEinwirkungsbaum = baum = Create_Einwirkungsbaum();
        AktuelleNachweisliste = liste = Create_Nachweisliste();
    }
    void TearDown() override {
        Free_Einwirkungsbaum(AktuellerEinwirkungsbaum);
        Free_Nachweisliste(AktuelleNachweisliste);
        AktuellerEinwirkungsbaum = nullptr;
        AktuelleNachweisliste = nullptr;
    }
    Lastfall* g1 = nullptr;
    // A proof over the load case "g1" of the action "Eigengewicht" (made with the first proof).
    // The proof goes into the current list (an exchange with the proofs editor may have replaced it).
    void Add_Nachweis(int32_t number, const char* name, int32_t code) {
        if (!g1) {
            Init_Nachweis_Modul();
            Einwirkung* g = Add_Einwirkung(baum, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
            g1 = Add_Lastfall(g, 1, 1, 1, "g1", 0, nullptr, nullptr);
        }
        Nachweis* p = Create_Nachweis_In(AktuelleNachweisliste, 0, number, number, name, code, nullptr);
        ASSERT_NE(nullptr, p);
        ASSERT_NE(nullptr, p->userData);
        Extremierung* e = Create_Extremierung_In(p, NW_EINTRAG_LASTFALL, 11, 1, "max");
        Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, g1, 1.35, 1.0, 1.0, 1.0);
        letzter = static_cast<NachweisDaten*>(p->userData);
    }
    NachweisDaten* letzter = nullptr;  // the proof data of the last proof added
    // The calculation input with the trees swapped out. The action and proof sections come
    // from the editors (not built); the library writer writes the same grammar from the trees.
    void Write_Eingabe(const char* extra) {
        ASSERT_EQ(1, Write_Nachweis_Eingabe("NWIN.TMP"));
        FILE* fp = Open_Prefixed_File("NWIN.TMP", "w");
        ASSERT_NE(nullptr, fp);
        EXPECT_EQ(1, Write_Lastmodell_Eingabe(fp, ModulEinwirkungsbaum, nullptr));
        EXPECT_EQ(1, Write_Nachweise_Section(fp, ModulNachweisliste, nullptr, nullptr));
        std::fputs(extra, fp);
        std::fclose(fp);
    }
    // The proof run over that input (inside the caller's calculation).
    void Run_Durchgang(void) {
        ASSERT_EQ(1, Read_Eingabe_Einwirkungen());
        ASSERT_NE(0, Write_Xtr_Systempunkt());
        ASSERT_NE(0, Write_Xtr_Nachweisparameter());
        ASSERT_NE(0, Write_Xtr_Lastfallergebnisse());
        NachweisLaufModus = 0;
        ErsterDurchgang = 0;
        Calc_Nachweis_Durchgang();
    }
    // The host files of the proof side as the calculation step writes them: one default
    // section per shape (the sections are numbered by shape), the settings, default options.
    // The code family the sections of the host files carry (the defaults': Eurocode).
    int familie = NORM_EUROCODE;
    void Write_Host_Dateien(void) {
        BrueckenQuerschnitt q[5] = {};
        for (int k = 0; k < 5; ++k) {
            Init_BrueckenQuerschnitt_Default(k, &q[k], k + 1);
            q[k].normFamilie = familie;
        }
        BrueckenQuerschnitt* bib = BrueckenQuerschnitte;
        const int n = BrueckenQuerschnittAnzahl;
        BrueckenQuerschnitte = q;
        BrueckenQuerschnittAnzahl = 5;
        EXPECT_EQ(0, Write_Querschnitt_File());
        BrueckenQuerschnitte = bib;
        BrueckenQuerschnittAnzahl = n;
        for (BrueckenQuerschnitt& x : q) Free_Querschnitt_Arrays(&x);
        EXPECT_EQ(0, Write_Global_Settings_File());
        MaterialNachweisOptionen* o = Create_MaterialNachweisOptionen();
        ASSERT_NE(nullptr, o);
        Reset_Material_File_State();
        EXPECT_EQ(0, Write_Material_File(0, o));
        JUV_FREE(o);
        // As a calculation begins: the run reads the files just written.
        Close_Br_Record_Files();
    }
    // The input, then the proof run to the listing, which is returned.
    std::string Run_Bis_Listing(void) {
        Write_Host_Dateien();
        Write_Eingabe("");
        NachweisListingName = ProzessDateiNamen.ZavDatei;
        Set_Nachweis_Berechnung_Laeuft(1);
        try {
            Run_Durchgang();
        } catch (const NachweisAbbruch& a) {
            ADD_FAILURE() << "broken off with message " << a.nummer;
        }
        Set_Nachweis_Berechnung_Laeuft(0);
        NachweisListingName = nullptr;
        Restore_Modul_Baeume("NWIN.TMP");
        EXPECT_EQ(baum, AktuellerEinwirkungsbaum);
        EXPECT_TRUE(ZW_Message_Lines().empty());
        return dir.Read("BR12_07.ZAV");
    }
    // Runs a step of the calculation and aborts the run: the message that broke it off, empty
    // when it ran to its end.
    template <typename Step>
    static std::string Abbruch_Text(Step step) {
        std::string text;
        Set_Nachweis_Berechnung_Laeuft(1);
        try {
            step();
        } catch (const NachweisAbbruch& a) {
            text = a.text;
        }
        Set_Nachweis_Berechnung_Laeuft(0);
        Abort_Nachweis_Lauf();
        Close_Nachweis_Message_Log();
        return text;
    }
    // Names of the folder's files that end with ".xtr" in any case, or are the run's files.
    std::string Work_Files() const {
        std::string out;
        DIR* d = opendir(dir.path.c_str());
        if (!d) return "?";
        while (dirent* entry = readdir(d)) {
            const std::string name = entry->d_name;
            std::string lower = name;
            for (char& c : lower) c = (char)std::tolower((unsigned char)c);
            if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".xtr") == 0) out += name + " ";
            if (name == "BR12NWIN.TMP" || name == "BR12KLEP.TMP") out += name + " ";
        }
        closedir(d);
        return out;
    }
};

TEST_F(Berechnung, EmptyProofListLeavesTheHeadOnlyTwice) {
    dir.Put("BR12alt.XTR", "x");
    dir.Put("BR12lkr2.xtr", "x");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(1, Run_Nachweisberechnung()) << pass;
        EXPECT_EQ(baum, AktuellerEinwirkungsbaum);
        // The exchange with the proofs editor gives the module a new, equal list.
        ASSERT_NE(nullptr, AktuelleNachweisliste);
        EXPECT_EQ(0, Count_Nachweisliste(AktuelleNachweisliste));
        EXPECT_EQ(nullptr, ModulEinwirkungsbaum);
        EXPECT_EQ(nullptr, ModulNachweisliste);
        EXPECT_EQ(0, Are_Baeume_Getauscht());
        EXPECT_EQ(nullptr, NachweisListingName);
        EXPECT_EQ("", Work_Files()) << pass;
        EXPECT_EQ(0, NachweisLaufModus);  // the proof run came last
        EXPECT_EQ(0, ErsterDurchgang);
    }
    // The listing holds only what the listing head wrote and the input check's warning that no
    // load case carries internal forces.
    FILE* head = Open_Listing(Position.number, Position.title, 1);
    ASSERT_NE(nullptr, head);
    std::fclose(head);
    const std::string only_head = dir.Read("BR12_07.ZAV");
    EXPECT_FALSE(only_head.empty());
    EXPECT_EQ(1, Run_Nachweisberechnung());
    EXPECT_EQ(only_head + "\n#SHOWTABLE\n1 0 0\n Prüfung der Eingabedaten\n0 0 -1 -1\n"
                          "  \xCE" "bWarnung:\xCE" "r Keine Lastfälle mit Schnittgrößen\n#END_OF_TEXT\n",
              dir.Read("BR12_07.ZAV"));
}

// The input check's stand: the default sections, a rectangle member and its material options;
// Lauf() runs the check into a listing text, its standard error into *fehler.
struct Eingabepruefung {
    MaterialNachweisOptionen o{};
    MaterialNachweisOptionenHalterSatz halter{&o};
    Eingabepruefung() {
        Free_BrueckenQuerschnitte();
        Create_Default_BrueckenQuerschnitte();
        MaterialNachweisOptionenHalter = &halter;
        ModulIndex = QUERSCHNITT_RECHTECK;
    }
    ~Eingabepruefung() {
        MaterialNachweisOptionenHalter = nullptr;
        Free_BrueckenQuerschnitte();
    }
    std::string Lauf(std::string* fehler) {
        char* text = nullptr;
        size_t laenge = 0;
        FILE* fp = open_memstream(&text, &laenge);
        ::testing::internal::CaptureStderr();
        Pruefe_Berechnungseingabe(fp);
        *fehler = ::testing::internal::GetCapturedStderr();
        std::fclose(fp);
        const std::string listing(text);
        std::free(text);
        return listing;
    }
};

// The input check before the run: a box-girder member (id 3) computed as a rectangle (the
// section at position 0), a tendon layer at z = 180 cm below the 120 cm rectangle and one load
// case whose forces are all zero give three warning lines in the listing, each also on standard
// error; plausible input gives none.
TEST_F(Berechnung, InputCheckWarnsInTheListingAndOnStandardError) {
    Eingabepruefung pruefung;
    Spannstahllage lage{};
    lage.d1 = 40.0, lage.d7 = 64.0;
    InpDaten.spannstahl.anzahl = 1, InpDaten.spannstahl.lagen = &lage;
    Init_Nachweis_Modul();
    Einwirkung* g = Add_Einwirkung(baum, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
    LastfallSchnittgroessen* r = Create_Lastfall_Schnittgroessen(Add_Lastfall(g, 1, 1, 1, "g1", 0, nullptr, nullptr));
    ASSERT_NE(nullptr, r);
    const struct {
        int id;
        double z, my;
        int warnungen;
    } faelle[] = {{3, 180.0, 0.0, 3}, {0, 100.0, 1000.0, 0}};
    for (const auto& f : faelle) {
        pruefung.o.querschnittId[0] = pruefung.o.querschnittId[1] = f.id;
        lage.d2 = f.z;
        r->kraefte[SG_MY] = f.my;
        std::string fehler;
        const std::string listing = pruefung.Lauf(&fehler);
        int zeilen = 0;
        for (size_t p = listing.find("Warnung:"); p != std::string::npos; p = listing.find("Warnung:", p + 1)) ++zeilen;
        EXPECT_EQ(f.warnungen, zeilen) << listing;
        int stderr_zeilen = 0;
        for (size_t p = fehler.find("btn035: Warnung: "); p != std::string::npos; p = fehler.find("btn035: Warnung: ", p + 1))
            ++stderr_zeilen;
        EXPECT_EQ(f.warnungen, stderr_zeilen) << fehler;
        if (f.warnungen) {
            EXPECT_NE(std::string::npos, listing.find("Querschnitt \"Voreinstellung HK\" (Hohlkasten) des Stabes passt nicht zur Nachweisart")) << listing;
            EXPECT_NE(std::string::npos, listing.find("Spannstahllage 1 (y = 40.0 cm, z = 180.0 cm) liegt außerhalb")) << listing;
            EXPECT_NE(std::string::npos, listing.find("Alle Schnittgrößen der Lastfälle sind null")) << listing;
        } else {
            EXPECT_EQ("", listing);
        }
    }
    InpDaten.spannstahl = Spannstahltabelle{};
}

// A Eurocode member whose annex could not be loaded (here "Deutschland" without DATA) is
// computed with the recommended values: the input check says so in the listing's head.
TEST_F(Berechnung, InputCheckNamesAnAnnexThatWasNotLoaded) {
    Eingabepruefung pruefung;
    const int norm = InpDaten.norm;
    InpDaten.norm = NORM_EUROCODE;
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    const char* vorher = std::getenv("DATA");
    const std::string alt = vorher ? vorher : "";
    for (const char* daten : {"", data.c_str()}) {
        setenv("DATA", daten, 1);
        Activate_NAD_Checked("Deutschland");
        std::string fehler;
        const std::string listing = pruefung.Lauf(&fehler);
        const char* warnung = "Das nationale Anwendungsdokument \xAE" "Deutschland\xAF ist nicht lesbar: "
                              "gerechnet wird mit den Empfehlungswerten der Eurocodes.";
        EXPECT_EQ(!*daten, listing.find(warnung) != std::string::npos) << listing;
        EXPECT_EQ(!*daten, fehler.find(u8"«Deutschland» ist nicht lesbar") != std::string::npos)
            << fehler;
    }
    if (vorher)
        setenv("DATA", alt.c_str(), 1);
    else
        unsetenv("DATA");
    InpDaten.norm = norm;
}

// The load cases without forces are named by their shown numbers (ids), also where these lie
// apart from the tree's numbers.
TEST_F(Berechnung, InputCheckNamesLoadCasesWithoutForcesByTheirShownNumbers) {
    Eingabepruefung pruefung;
    Init_Nachweis_Modul();
    Einwirkung* g = Add_Einwirkung(baum, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
    LastfallSchnittgroessen* r =
        Create_Lastfall_Schnittgroessen(Add_Lastfall(g, 1, 7, 1, "g1", 0, nullptr, nullptr));
    ASSERT_NE(nullptr, r);
    r->kraefte[SG_MY] = 100.0;
    for (int k = 0; k < 2; ++k)
        ASSERT_NE(nullptr, Create_Lastfall_Schnittgroessen(
                               Add_Lastfall(g, 1, 5000 + k, 2 + k, "T", 0, nullptr, nullptr)));
    std::string fehler;
    const std::string listing = pruefung.Lauf(&fehler);
    EXPECT_NE(std::string::npos,
              listing.find("Bei 2 von 3 Lastfällen sind alle Schnittgrößen null: 5000-5001"))
        << listing;
}

// An exchange file on a full disk (each in turn written to a device that takes no byte): the
// pass ends with the message that names the file, not with a listing that looks complete.
TEST_F(Berechnung, ExchangeFileOnAFullDiskEndsThePassWithItsMessage) {
    for (const char* datei : {"sys2.xtr", "nwp2.xtr", "lfr2.xtr"}) {
        crt_test_full_disk((std::string("BR12") + datei).c_str());
        const std::string text = Abbruch_Text([] { Run_Nachweisberechnung(); });
        crt_test_full_disk(nullptr);
        EXPECT_EQ(std::string("Schreibfehler in der Datei ") + datei + " !!!", text) << datei;
        EXPECT_EQ(baum, AktuellerEinwirkungsbaum) << datei;
    }
}

TEST_F(Berechnung, InputSwapsTreesAndAbortRestoresThem) {
    ASSERT_EQ(1, Write_Nachweis_Eingabe("NWIN.TMP"));
    EXPECT_TRUE(dir.Has("BR12NWIN.TMP"));
    EXPECT_FALSE(dir.Has("BR12KLEP.TMP"));
    EXPECT_EQ(1, Are_Baeume_Getauscht());
    EXPECT_EQ(baum, ModulEinwirkungsbaum);
    Nachweisliste* const modul_liste = ModulNachweisliste;  // the exchange's copy of liste
    EXPECT_NE(nullptr, modul_liste);
    EXPECT_EQ(nullptr, AktuellerEinwirkungsbaum);
    EXPECT_EQ(nullptr, AktuelleNachweisliste);

    // The read-back trees are the run's and go when the module's come back.
    ASSERT_EQ(1, Read_Eingabe_Einwirkungen());
    EXPECT_NE(nullptr, AktuellerEinwirkungsbaum);
    EXPECT_NE(baum, AktuellerEinwirkungsbaum);
    AktuelleNachweisliste = Create_Nachweisliste();
    dir.Put("BR12sys2.xtr", "x");
    NachweisListingName = ProzessDateiNamen.ZavDatei;
    Abort_Nachweis_Lauf();
    EXPECT_EQ(baum, AktuellerEinwirkungsbaum);
    EXPECT_EQ(modul_liste, AktuelleNachweisliste);
    EXPECT_EQ(0, Are_Baeume_Getauscht());
    EXPECT_EQ(nullptr, NachweisListingName);
    EXPECT_EQ("", Work_Files());
    EXPECT_EQ(0, Restore_Modul_Baeume("NWIN.TMP"));  // nothing swapped any more
}

// Streams open in this process.
int Open_Streams(void) {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++n;
        closedir(d);
    }
    return n;
}

// A step that meets a severity-3 message while it has a stream open leaves it to the abort.
TEST_F(Berechnung, BrokenOffStepsLeaveNoStreamOpen) {
    struct Fall {
        const char* what;
        void (*step)(Berechnung&);
    } faelle[] = {
        {"unreadable actions",
         [](Berechnung& b) {
             ASSERT_EQ(1, Write_Nachweis_Eingabe("NWIN.TMP"));
             b.dir.Put("BR12NWIN.TMP", "\nEINWIRK\n x /\n");
             Read_Eingabe_Einwirkungen();
         }},
        {"editor exchange fails while the input is written",
         [](Berechnung& b) {
             // "KLEP.TMP" cannot be made: a folder of that name that is not empty.
             mkdir((b.dir.path + "/BR12KLEP.TMP").c_str(), 0755);
             b.dir.Put("BR12KLEP.TMP/x", "x");
             Write_Nachweis_Eingabe("NWIN.TMP");
         }},
        {"broken computed load cases in the proof run",
         [](Berechnung& b) {
             b.Add_Nachweis(1, "Spannungen", 301);
             b.Write_Eingabe("\nCALCLOADS\n /\n");
             b.Run_Durchgang();
         }},
    };
    for (const Fall& f : faelle) {
        Close_Nachweis_Message_Log();  // the log's files stay open by design
        const int vorher = Open_Streams();
        bool broken_off = false;
        Set_Nachweis_Berechnung_Laeuft(1);
        try {
            f.step(*this);
        } catch (const NachweisAbbruch&) {
            broken_off = true;
        }
        Set_Nachweis_Berechnung_Laeuft(0);
        // The exchange with the proofs editor may have given the module a list of its own.
        Nachweisliste* const erwartet =
            Are_Baeume_Getauscht() ? ModulNachweisliste : AktuelleNachweisliste;
        Abort_Nachweis_Lauf();
        Close_Nachweis_Message_Log();
        EXPECT_TRUE(broken_off) << f.what;
        EXPECT_EQ(vorher, Open_Streams()) << f.what;
        EXPECT_EQ(baum, AktuellerEinwirkungsbaum) << f.what;
        EXPECT_NE(nullptr, AktuelleNachweisliste) << f.what;
        EXPECT_EQ(erwartet, AktuelleNachweisliste) << f.what;
    }
}

}  // namespace

namespace {

TEST_F(Berechnung, ProofRunReachesTheListing) {
    Add_Nachweis(1, "Spannungen", 301);
    const std::string listing = Run_Bis_Listing();
    // The member's detail block: cross-section, load-case results, the proof's heading.
    size_t at = 0;
    for (const char* want : {" Querschnittsbeschreibung\n", " Lastfallergebnisse\n", "  g1\n",
                             " Nachweis 1:  Spannungen\n", "Ergebnisse der Lastkombinationen"}) {
        at = listing.find(want, at);
        ASSERT_NE(std::string::npos, at) << want << "\n" << listing;
    }
}

// The proofs of a calculation take the application number read when it started; a nested
// hold keeps it, and after the calculation each call asks the host again.
TEST_F(Berechnung, ApplicationNumberHeldForOneCalculation) {
    const char* before = std::getenv("ZW_CUROB_APPNR");
    const std::string saved = before ? before : "";
    setenv("ZW_CUROB_APPNR", "11", 1);
    ASSERT_EQ(1, Hold_Lauf_Anwendungsnummer());
    setenv("ZW_CUROB_APPNR", "10", 1);
    EXPECT_EQ(11, Get_Lauf_Anwendungsnummer());
    EXPECT_EQ(0, Hold_Lauf_Anwendungsnummer());
    EXPECT_EQ(11, Get_Lauf_Anwendungsnummer());
    Release_Lauf_Anwendungsnummer();
    EXPECT_EQ(10, Get_Lauf_Anwendungsnummer());
    if (before) setenv("ZW_CUROB_APPNR", saved.c_str(), 1);
    else unsetenv("ZW_CUROB_APPNR");
    Add_Nachweis(1, "Spannungen", 301);
    Run_Bis_Listing();
    setenv("ZW_CUROB_APPNR", "67", 1);
    EXPECT_EQ(67, Get_Lauf_Anwendungsnummer());
    if (before) setenv("ZW_CUROB_APPNR", saved.c_str(), 1);
    else unsetenv("ZW_CUROB_APPNR");
}

// The listing on a full disk (a device that takes no byte): the proof run ends with the message that
// names it instead of a listing that breaks off unnoticed.
TEST_F(Berechnung, ListingOnAFullDiskEndsThePassWithItsMessage) {
    Add_Nachweis(1, "Spannungen", 301);
    Write_Host_Dateien();
    Write_Eingabe("");
    crt_test_full_disk("BR12_07.ZAV");
    NachweisListingName = ProzessDateiNamen.ZavDatei;
    const std::string text = Abbruch_Text([this] { Run_Durchgang(); });
    crt_test_full_disk(nullptr);
    EXPECT_EQ(std::string("Schreibfehler in der Datei ") + ProzessDateiNamen.ZavDatei + " !!!",
              text);
    EXPECT_EQ(baum, AktuellerEinwirkungsbaum);
}

// The module's code filter (DIN 4227 here) refuses the Fachbericht code 331: the run skips that
// proof and computes the others (codes of the module's definition file, which the exchange with
// the proofs editor keeps); the element's summary names it as not proven, with the reason.
TEST_F(Berechnung, ProofOfARefusedCodeIsNotComputedButNamed) {
    NormVorher = familie = NORM_DIN4227;
    Add_Nachweis(1, "Spannungen", 301);
    Add_Nachweis(2, "Abgelehnt", 331);
    Add_Nachweis(3, "Zweite", 311);
    const std::string listing = Run_Bis_Listing();
    EXPECT_NE(std::string::npos, listing.find(" Nachweis 1:  Spannungen\n")) << listing;
    EXPECT_NE(std::string::npos, listing.find(" Nachweis 3:  Zweite\n")) << listing;
    EXPECT_EQ(std::string::npos, listing.find(" Nachweis 2:  Abgelehnt\n")) << listing;
    EXPECT_NE(std::string::npos,
              listing.find("  Ausnutzung nicht ermittelbar !\n"
                           "  Nicht nachgewiesen: Nachweis 2 (Abgelehnt), nicht geführt: Nachweistyp 331 "
                           "gehört zu DIN FB 102, das Bauteil wird nach DIN 4227 nachgewiesen\n"))
        << listing;
}

// A DIN FB 102 member of requirement class C whose input holds the crack-width proofs of class A
// (refused) and of class C (both its parts on, not made without a stress state): the run lists no
// block of the refused one, and the summary names it as not proven with its reason.
TEST_F(Berechnung, RefusedCrackWidthProofOfAClassCMemberIsNamed) {
    NormVorher = familie = NORM_FB102;
    FbKategorie = 3;
    Add_Nachweis(1, "Rissbreite A", 351);
    Add_Nachweis(2, "Rissbreite C", 353);
    ASSERT_GT(letzter->nInts, 1);
    letzter->ints[0] = letzter->ints[1] = 1;
    const std::string listing = Run_Bis_Listing();
    NormVorher = NORM_DIN4227;
    EXPECT_EQ(std::string::npos, listing.find(" Nachweis 1:  Rissbreite A\n")) << listing;
    EXPECT_NE(std::string::npos, listing.find(" Nachweis 2:  Rissbreite C\n")) << listing;
    EXPECT_NE(std::string::npos,
              listing.find("  Nicht nachgewiesen: Nachweis 1 (Rissbreite A), nicht geführt: "
                           "Anforderungsklasse A des Nachweises, das Bauteil hat Anforderungsklasse C\n"))
        << listing;
}

}  // namespace

namespace {

// Replaces a file's bytes.
void Put_Bytes(const std::string& name, const std::string& bytes) {
    FILE* f = std::fopen(name.c_str(), "wb");
    ASSERT_NE(nullptr, f) << name;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The exchange files of a proof run over one proof, damaged one at a time (the system points,
// the proof parameters and the load-case results: prefixes and bad words at every 32nd byte and
// word; the calculation input: its lines at a stride of 3), each read by the proof pass: the
// pass ends, or breaks off with its message, every time; the whole files read again run through.
TEST_F(Berechnung, DamagedExchangeFilesEndThePassOrAreReported) {
    Add_Nachweis(1, "Spannungen", 301);
    Write_Host_Dateien();
    Write_Eingabe("");
    NachweisListingName = ProzessDateiNamen.ZavDatei;
    Set_Nachweis_Berechnung_Laeuft(1);
    ASSERT_EQ(1, Read_Eingabe_Einwirkungen());
    ASSERT_NE(0, Write_Xtr_Systempunkt());
    ASSERT_NE(0, Write_Xtr_Nachweisparameter());
    ASSERT_NE(0, Write_Xtr_Lastfallergebnisse());
    struct Datei {
        const char* name;
        bool text;
    };
    const Datei dateien[] = {{"BR12sys2.xtr", false}, {"BR12nwp2.xtr", false},
                             {"BR12lfr2.xtr", false}, {"BR12NWIN.TMP", true}};
    for (const Datei& d : dateien) {
        const std::string good = JUV_Read_File(d.name);
        ASSERT_FALSE(good.empty()) << d.name;
        const std::vector<JUVDamagedCopy> copies =
            d.text ? JUV_Damaged_Copies(good, 3, 3) : JUV_Binary_Damaged_Copies(good, 32);
        for (const JUVDamagedCopy& c : copies) {
            Put_Bytes(d.name, c.text);
            Set_Nachweis_Berechnung_Laeuft(1);  // a break-off clears it
            NachweisLaufModus = 0;
            ErsterDurchgang = 0;
            try {
                Calc_Nachweis_Durchgang();
            } catch (const NachweisAbbruch& a) {
                EXPECT_NE('\0', a.text[0]) << d.name << ", " << c.what;
            }
        }
        Put_Bytes(d.name, good);
    }
    // The whole files again: the pass runs through.
    Set_Nachweis_Berechnung_Laeuft(1);
    NachweisLaufModus = 0;
    ErsterDurchgang = 0;
    EXPECT_NO_THROW(Calc_Nachweis_Durchgang());
    Set_Nachweis_Berechnung_Laeuft(0);
    NachweisListingName = nullptr;
    Restore_Modul_Baeume("NWIN.TMP");
}

}  // namespace

namespace {

// A box girder of 12 elements, every one a detail point, under 20 load cases with two proofs,
// computed by the pass in a child process of its own (a process holds one calculation's state):
// cut into the point windows of the default work memory, the pass writes the listing and the
// element files it writes in one window, byte for byte.
struct Fensterweise : Berechnung {
    // The member's size and proofs (the counting test sets its own before its runs).
    static inline int kElemente = 12;
    static inline int kFaelle = 20;
    static inline std::vector<int32_t> kCodes = {301, 321};
    static int Punkt(int index, XtrPunktSatz* point) {
        point->stab = -1;
        point->koordinaten[0] = 30.0 * index / (kElemente - 1);
        return 1;
    }
    static int Zuordnung(int index, XtrZuordnung* pair) {
        pair->punkt = index;
        pair->wert = index + 1;
        return 1;
    }
    // Load case c carries (c + 1) / 20 of 40 kN/m on a simply supported span of 30 m, with a
    // constant prestressing force.
    static const double* Zeile(int case_index, int row) {
        static double zeile[NW_ZEILE_WERTE];
        std::memset(zeile, 0, sizeof zeile);
        const double x = 30.0 * row / (kElemente - 1);
        const double q = 40.0 * (case_index + 1) / kFaelle;
        zeile[NW_KRAFT_ERSTER + SG_N] = -2000.0;
        zeile[NW_KRAFT_ERSTER + SG_VZ] = q * (15.0 - x);
        zeile[NW_KRAFT_ERSTER + SG_MY] = q * x * (30.0 - x) / 2;
        return zeile;
    }
    // The calculation in the current folder; the point count of the last window into
    // "fenster.txt" (the run's end goes back to the member's start with the last window's
    // count). True when it ran to its end.
    bool Lauf(void) {
        NormVorher = NORM_DIN4227;
        ModulIndex = QUERSCHNITT_HOHLKASTEN;
        Init_Nachweis_Modul();
        Einwirkung* g = Add_Einwirkung(baum, 0, 1, 1, 1, 1, "Lasten", 0, nullptr);
        std::vector<Lastfall*> faelle;
        for (int c = 1; c <= kFaelle; ++c) {
            const std::string name = "LF" + std::to_string(c);
            faelle.push_back(Add_Lastfall(g, 1, c, c, name.c_str(), 0, nullptr, nullptr));
        }
        int nummer = 0;
        for (int32_t code : kCodes) {
            ++nummer;
            Nachweis* p = Create_Nachweis_In(AktuelleNachweisliste, 0, nummer, nummer, "Nachweis",
                                             code, nullptr);
            if (!p) return false;
            Extremierung* e = Create_Extremierung_In(p, NW_EINTRAG_LASTFALL, 11, 1, "max");
            for (Lastfall* l : faelle) Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, l, 1.35, 1, 1, 1);
        }
        Write_Host_Dateien();
        Write_Eingabe("");
        NachweisListingName = ProzessDateiNamen.ZavDatei;
        Set_Nachweis_Berechnung_Laeuft(1);
        bool ok = Read_Eingabe_Einwirkungen() == 1;
        const XtrSystemSchreiber sys = {1, kElemente, 1, kElemente, Punkt, Zuordnung};
        const XtrSatzSchreiber nwp = {kElemente, 400, Get_Nachweisparameter_Satz};
        const XtrErgebnisSchreiber lfr = {Count_All_Lastfaelle(ModulEinwirkungsbaum), kElemente,
                                          NW_ZEILE_WERTE, Get_Lastfall_Id, nullptr, Zeile};
        ok = ok && Write_Xtr_System("sys2.xtr", &sys) && Write_Xtr_Records("nwp2.xtr", &nwp) &&
             Write_Xtr_Results("lfr2.xtr", &lfr);
        QuerschnittArbeit = QuerschnittZaehler{};
        try {
            NachweisLaufModus = 0;
            ErsterDurchgang = 0;
            ok = ok && Calc_Nachweis_Durchgang() == 1;
        } catch (const NachweisAbbruch&) {
            ok = false;
        }
        const QuerschnittZaehler arbeit = QuerschnittArbeit;
        Set_Nachweis_Berechnung_Laeuft(0);
        NachweisListingName = nullptr;
        Restore_Modul_Baeume("NWIN.TMP");
        FILE* fp = std::fopen("fenster.txt", "w");
        if (!fp) return false;
        std::fprintf(fp, "%d", (int)XtrPunkte.fensterAnzahl);
        std::fclose(fp);
        // The preparation of the pass: builds, checks and copies of sections, material reads.
        fp = std::fopen("arbeit.txt", "w");
        if (!fp) return false;
        std::fprintf(fp, "%lld %lld %lld %lld", (long long)arbeit.aufbauten,
                     (long long)arbeit.pruefungen, (long long)arbeit.kopien,
                     (long long)arbeit.materialsaetze);
        std::fclose(fp);
        return ok && ZW_Message_Lines().empty();
    }
    // Lauf in the subfolder `name` of the work folder with ZELKMEM as given (null: unset); the
    // child's exit code.
    int Lauf_Im_Kind(const std::string& name, const char* zelkmem) {
        const std::string ordner = dir.path + "/" + name;
        if (mkdir(ordner.c_str(), 0755) != 0) return -1;
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            int rc = 2;
            if (chdir(ordner.c_str()) == 0) {
                setenv("DRAM", ordner.c_str(), 1);
                setenv("TEMP", ordner.c_str(), 1);
                if (zelkmem) setenv("ZELKMEM", zelkmem, 1);
                else unsetenv("ZELKMEM");
                Reset_Work_Blocks_For_Test();
                rc = Lauf() ? 0 : 1;
            }
            std::fflush(nullptr);
            _exit(rc);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Datei(const std::string& name, const char* datei) const {
        return dir.Read((name + "/" + datei).c_str());
    }
};

TEST_F(Fensterweise, PointWindowsGiveTheResultsOfOneWindow) {
    const char* saved = std::getenv("ZELKMEM");
    const std::string zelkmem = saved ? saved : "";
    ASSERT_EQ(0, Lauf_Im_Kind("ganz", "64"));
    ASSERT_EQ(0, Lauf_Im_Kind("standard", nullptr));
    if (saved) setenv("ZELKMEM", zelkmem.c_str(), 1);
    // A budget of 64 MB makes one window; the default work memory two of six points (20 cases:
    // 2993 doubles a point, 65535 doubles, b = 10, two windows, evened out to 6).
    EXPECT_EQ("12", Datei("ganz", "fenster.txt"));
    EXPECT_EQ("6", Datei("standard", "fenster.txt"));
    const std::string listing = Datei("ganz", "BR12_07.ZAV");
    EXPECT_NE(std::string::npos, listing.find("Lf20")) << "the listing names the load cases";
    for (const char* datei : {"BR12_07.ZAV", "BR12Brq2.tmp", "BR12Brqu.tmp"})
        EXPECT_TRUE(Datei("ganz", datei) == Datei("standard", datei)) << datei;
}

// The pass prepares an element's section once, not once per load-case row: a box girder of 10
// elements under 160 load cases with the eight proofs of the benchmark, in the point windows of
// the default work memory. Each element's section is built and checked at most once; the
// copies the proofs take of it (one per proof and element, and the listing's) and the material
// records read are the same as under 16 load cases. A check per row would make 1600 checks.
TEST_F(Fensterweise, ThePassPreparesEachElementOnceNotPerLoadCase) {
    struct Groesse {  // the fixture's member again at the end
        ~Groesse() { kElemente = 12, kFaelle = 20, kCodes = {301, 321}; }
    } groesse;
    kElemente = 10;
    kCodes = {301, 311, 316, 317, 321, 322, 323, 324};
    struct Arbeit {
        long long aufbauten = -1, pruefungen = -1, kopien = -1, materialsaetze = -1;
    } arbeit[2];
    const int faelle[2] = {160, 16};
    for (int k = 0; k < 2; ++k) {
        kFaelle = faelle[k];
        const std::string name = "faelle" + std::to_string(kFaelle);
        ASSERT_EQ(0, Lauf_Im_Kind(name, nullptr)) << kFaelle;
        std::sscanf(Datei(name, "arbeit.txt").c_str(), "%lld %lld %lld %lld", &arbeit[k].aufbauten,
                    &arbeit[k].pruefungen, &arbeit[k].kopien, &arbeit[k].materialsaetze);
    }
    const Arbeit& a = arbeit[0];
    EXPECT_GE(a.aufbauten, 1);
    EXPECT_LE(a.aufbauten, 10);
    EXPECT_GE(a.pruefungen, 1);
    EXPECT_LE(a.pruefungen, 10);
    EXPECT_GE(a.kopien, 1);
    EXPECT_EQ(a.kopien, arbeit[1].kopien);
    EXPECT_EQ(a.materialsaetze, arbeit[1].materialsaetze);
    EXPECT_EQ(a.aufbauten, arbeit[1].aufbauten);
    EXPECT_EQ(a.pruefungen, arbeit[1].pruefungen);
}

}  // namespace
