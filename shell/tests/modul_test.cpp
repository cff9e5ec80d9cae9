// Module driver: shape index, tree pairs of the code families, saving, and the
// calculation's abort through the proof message log.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "platform/msvcrt/crt_test.h"
#include "dozuriro/extraction/appextr_viewer.h"
#include "nachweise/actions/assistent.h"
#include "bridge/options/br_global.h"
#include "shell/btn035.h"
#include "dozuriro/model/dz_model.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "shell/modul.h"
#include "shell/nwalt.h"
#include "shell/nwlauf.h"
#include "dozuriro/model/nchwdata.h"
#include "shell/tests/shell_test_util.h"
#include "dozuriro/model/zelknchw.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

const char* const kEndeMitSpeichern[] = {"button 8", "button 1"};

// The end dialog with its switch turned to "do not save".
void Push_Ende_Ohne_Speichern(void) {
    std::string click = "click " + std::to_string(NPIXEL_X / 2 + 60) + " " +
                        std::to_string(NPIXEL_Y / 2);
    ZW_Push_Event("button 8");
    ZW_Push_Event(click.c_str());
    ZW_Push_Event("button 1");
}

int Count_Logged(const char* text) {
    int n = 0;
    for (const std::string& line : ZW_Get_Call_Log()) n += line.find(text) != std::string::npos;
    return n;
}

struct Driver : ::testing::Test {
    WorkDir dir;
    void SetUp() override {
        ASSERT_FALSE(dir.path.empty());
        ZW_Reset_Layer();
        Init_Prop_Sheets();
        std::strcpy(Bauteilkennung, "BR12");
        Build_Prozess_Datei_Namen("BR12", 7);
        Set_Module_File_Names(ProzessDateiNamen.TxtDatei, ProzessDateiNamen.ZavDatei);
        for (NormSatz& s : NormSaetze) s = NormSatz{nullptr, nullptr};
        Draw_Hauptknoepfe();
    }
    void TearDown() override {
        Exit_Prop_Sheets();
        Free_NormSaetze_Des_Tests();
        if (MaterialNachweisOptionenHalter) JUV_FREE(MaterialNachweisOptionenHalter);
        MaterialNachweisOptionenHalter = nullptr;
    }
    template <size_t N>
    void Push(const char* const (&events)[N]) {
        for (const char* e : events) ASSERT_TRUE(ZW_Push_Event(e)) << e;
    }
};

}  // namespace

TEST_F(Driver, ProofTypePositionGivesTheShapeIndex) {
    const int types[] = {31, 32, 33, 34, 35, 30, 36};
    const int positions[] = {0, 1, 2, 3, 4, -1, -1};
    const int shapes[] = {0, 1, 2, 4, 3};
    const char* const pictures[] = {"BETN_035", "BETN_036", "BETN_037", "BETN_038", "BETN_039"};
    const char* const forms[] = {"Rechteck", "Plattenbalken", "Doppel-T", "Kreisring", "Hohlkasten"};
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(positions[i], Get_Nachweistyp_Position(types[i])) << types[i];
        if (positions[i] < 0) continue;
        Push_Ende_Ohne_Speichern();
        ZW_Clear_Call_Log();
        EXPECT_EQ(0, Run_Modul(positions[i]));
        EXPECT_EQ(shapes[i], ModulIndex) << types[i];
        EXPECT_EQ(shapes[i], QuerschnittsTyp);
        for (const NachweisWertesatz& w : InpDaten.querschnitt.werte) EXPECT_EQ(shapes[i], w.typ);
        EXPECT_LT(0, Count_Logged(pictures[i])) << types[i];
        EXPECT_EQ(1, Count_Logged((std::string("Schema des Querschnittstyps ") + forms[i] +
                                   ", nicht das eingegebene Bauteil").c_str()))
            << types[i];
        Draw_Hauptknoepfe();
    }
}

TEST_F(Driver, EveryFamilyHasEmptyTreesAndItsPairIsCurrent) {
    Push_Ende_Ohne_Speichern();
    EXPECT_EQ(0, Run_Modul(0));
    for (const NormSatz& s : NormSaetze) {
        EXPECT_NE(nullptr, s.einwirkungen);
        EXPECT_NE(nullptr, s.nachweise);
    }
    EXPECT_NE(NormSaetze[0].einwirkungen, NormSaetze[2].einwirkungen);
    EXPECT_EQ(NormSaetze[NORMSATZ_DIN4227].einwirkungen, AktuellerEinwirkungsbaum);
    EXPECT_EQ(NormSaetze[NORMSATZ_DIN4227].nachweise, AktuelleNachweisliste);
    // Any family but 0 and 1 uses the Eurocode slot; storing back keeps the others.
    const int families[] = {0, 1, 3, 7};
    const int slots[] = {0, 1, 2, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(slots[i], Get_NormSatz_Index(families[i]));
    Nachweisliste* fb = NormSaetze[NORMSATZ_FB102].nachweise;
    Set_Aktuellen_NormSatz(NORM_EUROCODE);
    AktuelleNachweisliste = nullptr;
    Store_Aktuellen_NormSatz(NORM_EUROCODE);
    EXPECT_EQ(nullptr, NormSaetze[NORMSATZ_EUROCODE].nachweise);
    EXPECT_EQ(fb, NormSaetze[NORMSATZ_FB102].nachweise);
}

TEST_F(Driver, ExistingInputFileIsReadBeforeTheLoop) {
    // A version line alone: the reader meets the missing action trees.
    dir.Put("BR12_07.INP", " 50000.000000\n");
    ZW_Push_Event("key enter");
    Push_Ende_Ohne_Speichern();
    ZW_Clear_Call_Log();
    EXPECT_EQ(0, Run_Modul(1));
    EXPECT_EQ(1, Inp_Datei_Lesefehler());
    EXPECT_EQ(1, Count_Logged("Lesefehler !!!"));
    EXPECT_DOUBLE_EQ(50000.0, InpVersion);
}

// A box girder whose version line was lowered below the legacy threshold (or is no version at
// all): its sections show the current layout, so the line is named (line 1, word 1) and the save
// refused; the old converter never sees it.
const char kNichtUmgesetzt[] = " 40000.000000\n0\n0\n0\n0 0\n0x0 0 «» 0 0\n0 0\n0x0 0 «» 0 0\n"
                              "0 0\n0x0 0 «» 0 0\nOPTIONEN 2\n0 1\nSPANNSTAHL 1\n0 1 \n";
// The same with its version: read without error.
const char kGuteDatei[] = " 50000.000000\n0\n0\n0\n0 0\n0x0 0 «» 0 0\n0 0\n0x0 0 «» 0 0\n"
                          "0 0\n0x0 0 «» 0 0\nOPTIONEN 2\n0 1\nSPANNSTAHL 1\n0 1 \n";

TEST_F(Driver, ModernFileWithAVersionBelowTheOldFormatIsNamedAndNotSaved) {
    for (const char* version : {" 40000.000000", " -1", " 40426.999"}) {
        std::string old = kNichtUmgesetzt;
        old.replace(0, old.find('\n'), version);
        dir.Put("BR12_07.INP", old.c_str());
        ZW_Push_Event("key enter");  // the read error
        Push(kEndeMitSpeichern);
        ZW_Push_Event("key enter");  // the refused save
        ZW_Clear_Call_Log();
        EXPECT_EQ(0, Run_Modul(4)) << version;
        EXPECT_EQ(3, ModulIndex);
        EXPECT_EQ(1, Count_Logged("Lesefehler !!!")) << version;
        const std::string named = std::string("Zeile 1, Wort 1: '") + (version + 1) +
                                  "' ist als Version der Eingabedatei nicht";
        EXPECT_EQ(1, Count_Logged(named.c_str())) << version;
        // Not converted: the templates' actions are not there.
        EXPECT_EQ(0, AlteInpDateiKonvertiert) << version;
        EXPECT_EQ(old, dir.Read("BR12_07.INP")) << version;
        EXPECT_FALSE(dir.Has("BR12_07.INP.bak")) << version;
        TearDown();
        SetUp();
    }
}

// Without an input file the main window says, until its first button, that the file was not
// found and a new component of the default family begins; standard error has the same lines. An
// input file that exists gives no such note.
TEST_F(Driver, MissingInputFileIsSaidAtTheStart) {
    Push_Ende_Ohne_Speichern();
    ZW_Clear_Call_Log();
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, Run_Modul(0));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find("Die Eingabedatei BR12_07.INP wurde nicht gefunden:\n"
                                          "ein neues Bauteil beginnt (DIN 4227).\n"))
        << err;
    EXPECT_EQ(1, Count_Logged("Show_Message"));
    EXPECT_EQ(1, Count_Logged("Quit_Message"));

    TearDown();
    SetUp();
    dir.Put("BR12_07.INP", " 50000.000000\n");
    ZW_Push_Event("key enter");  // the read error of the short file
    Push_Ende_Ohne_Speichern();
    ZW_Clear_Call_Log();
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, Run_Modul(0));
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string::npos, err.find("nicht gefunden")) << err;
    EXPECT_EQ(0, Count_Logged("Show_Message"));
}

TEST_F(Driver, PartialNewFileOfAKilledSaveIsRemovedAtTheStart) {
    dir.Put("BR12_07.INP.neu", " 50000.000000\n0\n");
    Push_Ende_Ohne_Speichern();
    EXPECT_EQ(0, Run_Modul(0));
    EXPECT_FALSE(dir.Has("BR12_07.INP.neu"));
}

// The run files a killed calculation left in the work folder go at the next start, in either
// case of their names; the component's own files and those of another component stay.
TEST_F(Driver, RunFilesOfAKilledCalculationAreRemovedAtTheStart) {
    const char* const run[] = {"BR12NWIN.TMP", "BR12KLEP.TMP", "BR12NWLB.ZAV", "BR12sys2.xtr",
                               "BR12LFR2.XTR", "BR12temp.xtr", "BR12Brq1.ein", "BR12Brd1.ein",
                               "BR12BrAp.tmp", "BR12NWEP.TMP", "BR12ZELKNWER.TMP", "BR12KuS.tmp"};
    const char* const kept[] = {"BR12_07.ZAV", "BR12_07.TXT", "BR13NWIN.TMP", "BR13sys2.xtr"};
    for (const char* name : run) dir.Put(name, "x");
    for (const char* name : kept) dir.Put(name, "x");
    Push_Ende_Ohne_Speichern();
    EXPECT_EQ(0, Run_Modul(0));
    for (const char* name : run) EXPECT_FALSE(dir.Has(name)) << name;
    for (const char* name : kept) EXPECT_TRUE(dir.Has(name)) << name;
}

TEST_F(Driver, CancelledEndGoesBackToTheLoop) {
    const char* const events[] = {"button 8", "button 3"};
    Push(events);
    Push_Ende_Ohne_Speichern();
    ZW_Clear_Call_Log();
    EXPECT_EQ(0, Run_Modul(0));
    EXPECT_EQ(0, ZW_Queued_Events());
    EXPECT_EQ(2, Count_Logged("BEARBEITUNG BEENDEN"));
}

TEST_F(Driver, SavingReplacesTheInputFileThenDropsTheListing) {
    dir.Put("BR12_07.INP", kGuteDatei);
    dir.Put("BR12_07.ZAV", "#CONTENTS\n");
    Push(kEndeMitSpeichern);
    EXPECT_EQ(1, Run_Modul(4));
    // Written anew: with the section library and the global settings behind the proof lists.
    const std::string saved = dir.Read("BR12_07.INP");
    EXPECT_EQ(0u, saved.find(" 50000.000000\n"));
    EXPECT_NE(std::string::npos, saved.find("\nBRIDGE_QUERSCHNITTS_LIB 5\n"));
    EXPECT_NE(std::string::npos, saved.find("\nBRIDGE_GLOBAL_BRIDGE_OPTIONS 8\n"));
    EXPECT_FALSE(dir.Has("BR12_07.INP.bak"));
    EXPECT_FALSE(dir.Has("BR12_07.ZAV"));
    EXPECT_FALSE(dir.Has("BR12_07.INP.neu"));
}

// A read that stopped in front of the section library (here in the first action): the save is
// refused with its box, and the old file stays as it is, without a backup.
TEST_F(Driver, ReadStoppedInFrontOfTheLibraryKeepsTheOldFile) {
    dir.Put("BR12_07.INP", " 50000.000000\n1\n");
    ZW_Push_Event("key enter");  // the read error
    Push(kEndeMitSpeichern);
    ZW_Push_Event("key enter");  // the refused save
    ZW_Clear_Call_Log();
    EXPECT_EQ(0, Run_Modul(0));
    EXPECT_EQ(1, Count_Logged("Lesefehler !!!"));
    EXPECT_EQ(0, Count_Logged("Schreibfehler !!!"));
    EXPECT_EQ(" 50000.000000\n1\n", dir.Read("BR12_07.INP"));
    EXPECT_FALSE(dir.Has("BR12_07.INP.bak"));
    EXPECT_FALSE(dir.Has("BR12_07.INP.neu"));
}

TEST_F(Driver, FailedWriterKeepsTheOldFilesAndShowsOneMessage) {
    // The new file cannot be opened (the driver shows the box), or every write
    // fails (the writer shows it).
    const int results[] = {1, 102};
    const std::string neu = dir.path + "/BR12_07.INP.neu";
    for (int result : results) {
        dir.Put("BR12_07.INP", kGuteDatei);
        dir.Put("BR12_07.ZAV", "#CONTENTS\n");
        if (result == 1) {
            ASSERT_EQ(0, mkdir(neu.c_str(), 0755));
        } else {
            crt_test_full_disk("BR12_07.INP.neu");
        }
        Push(kEndeMitSpeichern);
        ZW_Push_Event("key enter");
        ZW_Clear_Call_Log();
        EXPECT_EQ(0, Run_Modul(4)) << result;
        crt_test_full_disk(nullptr);
        EXPECT_EQ(kGuteDatei, dir.Read("BR12_07.INP")) << result;
        EXPECT_EQ("#CONTENTS\n", dir.Read("BR12_07.ZAV")) << result;
        if (result == 1) {
            EXPECT_EQ(0, rmdir(neu.c_str()));
        }
        EXPECT_FALSE(dir.Has("BR12_07.INP.neu")) << result;
        EXPECT_EQ(1, Count_Logged("Schreibfehler !!!")) << result;
        Draw_Hauptknoepfe();
    }
}

namespace {

Nachweisliste* g_getauscht = nullptr;

// The proofs editor's read-back: the current proof list is replaced and the old one freed.
void Nachweisliste_Zuruecklesen(void) {
    FILE* f = std::tmpfile();
    ASSERT_NE(nullptr, f);
    ASSERT_EQ(1, Write_Nachweisliste_2003(f));
    std::rewind(f);
    ASSERT_EQ(1, Read_Nachweisliste_2003(f));
    std::fclose(f);
}

// A calculation whose editor exchange replaces the proof list, that writes its input (the
// module's trees swapped out), reads trees of its own, leaves work files and then meets an
// error of severity 3.
int Abbrechende_Berechnung(void) {
    Nachweisliste* vorher = AktuelleNachweisliste;
    Nachweisliste_Zuruecklesen();
    EXPECT_NE(vorher, AktuelleNachweisliste);
    EXPECT_EQ(1, Write_Nachweis_Eingabe("NWIN.TMP"));
    // The input's exchange with the proofs editor hands the module a list of its own again.
    g_getauscht = ModulNachweisliste;
    EXPECT_NE(nullptr, g_getauscht);
    AktuellerEinwirkungsbaum = Create_Einwirkungsbaum();
    AktuelleNachweisliste = Create_Nachweisliste();
    if (FILE* f = Open_Prefixed_File("sys2.xtr", "wb")) std::fclose(f);
    Log_Nachweis_Message(4711, NW_MELDUNG_FEHLER, "Querschnitt %d nicht lesbar", 3);
    ADD_FAILURE() << "the log returned";
    return 1;
}

// The pass logs its own errors with number 0.
int Abbruch_Ohne_Nummer(void) {
    Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Fehler beim Lesen der Einwirkungen !!!");
    return 1;
}

int Volle_Berechnung(void) { return 1; }

}  // namespace

TEST_F(Driver, CalculationAbortKeepsTheSessionGoing) {
    Set_File_Prefix("BR12");
    InpDaten.norm = NORM_DIN4227;
    Einwirkungsbaum* baum = Create_Einwirkungsbaum();
    AktuellerEinwirkungsbaum = baum;
    AktuelleNachweisliste = Create_Nachweisliste();
    ZW_Push_Event("key enter");
    ZW_Clear_Call_Log();
    EXPECT_EQ(0, Run_Berechnung(5, Abbrechende_Berechnung));
    // The module's trees as the exchange left them are current and stored in the family's set.
    EXPECT_EQ(baum, AktuellerEinwirkungsbaum);
    EXPECT_EQ(g_getauscht, AktuelleNachweisliste);
    EXPECT_EQ(baum, NormSaetze[NORMSATZ_DIN4227].einwirkungen);
    EXPECT_EQ(g_getauscht, NormSaetze[NORMSATZ_DIN4227].nachweise);
    EXPECT_EQ(0, Is_Nachweis_Berechnung_Laeuft());
    EXPECT_FALSE(dir.Has("BR12NWIN.TMP"));
    EXPECT_FALSE(dir.Has("BR12sys2.xtr"));
    EXPECT_EQ("STAT 3\n", dir.Read("BR12nw.rti"));
    std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("Querschnitt 3 nicht lesbar", lines[1]);
    EXPECT_EQ(0, ZW_Count_Calls("Quick_ZAV_View"));

    // The box shows the message that ended this calculation, not an older one of the log.
    ZW_Push_Event("key enter");
    EXPECT_EQ(0, Run_Berechnung(5, Abbruch_Ohne_Nummer));
    lines = ZW_Message_Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("Fehler beim Lesen der Einwirkungen !!!", lines[1]);

    // A calculation that runs to its end shows (5) or prints (6) the listing.
    EXPECT_EQ(1, Run_Berechnung(5, Volle_Berechnung));
    EXPECT_EQ(1, Run_Berechnung(6, Volle_Berechnung));
    EXPECT_NE(std::string::npos, ZW_Last_Call("Quick_ZAV_View").find("BR12_07.ZAV"));
    EXPECT_EQ(1, ZW_Count_Calls("Quick_ZAV_Print"));
    // Stored back into the family's slot, which the fixture releases.
    EXPECT_EQ(baum, NormSaetze[NORMSATZ_DIN4227].einwirkungen);
}

// The actions button offers the three bridge schemes of the component's code family; every
// family sets all eight scheme words, so no scheme of another family stays offered.
TEST_F(Driver, ActionsButtonOffersTheBridgeSchemesOfTheFamily) {
    struct Row {
        int norm;
        int words[8];
    } rows[] = {{NORM_DIN4227, {0, 0, 0, 0, 1, 1, 0, 1}},
                {NORM_FB102, {0, 1, 0, 1, 0, 0, 1, 0}},
                {NORM_EUROCODE, {0, 1, 0, 1, 0, 0, 1, 0}}};
    for (const Row& r : rows) {
        const int all[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        Set_Assistent_Seiten(all, 0, 10);
        InpDaten.norm = r.norm;
        ZW_Push_Event("button 9");
        ZW_Push_Event("button 1");   // the assistant is cancelled
        ZW_Push_Event("button 10");  // and the editor
        Push_Ende_Ohne_Speichern();
        Edit_Hauptfenster();
        int words[10] = {}, current = -1, count = 0;
        Get_Assistent_Seiten(words, &current, &count, 10);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(r.words[i], words[i]) << r.norm << " slot " << i;
        EXPECT_EQ(-1, AssistentSchemaTabelle.auswahl) << r.norm;  // slot 0 is never offered
        Draw_Hauptknoepfe();
    }
    InpDaten.norm = NORM_DIN4227;
}

// The real pass broken off after it switched the viewer's value format: the exchange file
// "sys2.xtr" cannot be written or read (a folder of that name that cannot be removed).
TEST_F(Driver, BrokenOffPassGivesBackTheValueFormat) {
    Set_File_Prefix("BR12");
    InpDaten.norm = NORM_DIN4227;
    AktuellerEinwirkungsbaum = Create_Einwirkungsbaum();
    AktuelleNachweisliste = Create_Nachweisliste();
    ASSERT_EQ(0, mkdir((dir.path + "/BR12sys2.xtr").c_str(), 0755));
    dir.Put("BR12sys2.xtr/x", "x");
    const int32_t format = Get_Kaldoren_Wertformat();
    Set_Kaldoren_Wertformat(2);
    ZW_Push_Event("key enter");
    EXPECT_EQ(0, Run_Berechnung(5, Run_Nachweisberechnung));
    EXPECT_EQ(2, Get_Kaldoren_Wertformat());
    Set_Kaldoren_Wertformat(format);
    std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(2u, lines.size());
    // The write of the exchange file fails first and names it.
    EXPECT_EQ("Schreibfehler in der Datei sys2.xtr !!!", lines[1]);
    EXPECT_EQ(0, Are_Baeume_Getauscht());
    EXPECT_EQ(NormSaetze[NORMSATZ_DIN4227].nachweise, AktuelleNachweisliste);
}

// "Berechnungsoptionen" opens "GLOBALE EINSTELLUNGEN"; choosing "Eurocode" there makes the
// Eurocode pair of trees current.
TEST_F(Driver, CalculationOptionsChangeTheCodeFamily) {
    Globaleinstellungen = GlobaleinstellungenVorgabe;
    ZW_Push_Event("button 3");
    // The window spans 480 x 480 pixels around the screen centre; its view area starts at
    // (10, 42) inside, the radio button "Eurocode" at (45, 164) of the view.
    const std::string eurocode = "click " + std::to_string(NPIXEL_X / 2 - 240 + 10 + 50) + " " +
                                 std::to_string(NPIXEL_Y / 2 - 240 + 42 + 160);
    ZW_Push_Event(eurocode.c_str());
    ZW_Push_Event("button 8");
    Push_Ende_Ohne_Speichern();
    ZW_Clear_Call_Log();
    EXPECT_EQ(0, Run_Modul(0));
    EXPECT_EQ(1, Count_Logged("GLOBALE EINSTELLUNGEN"));
    EXPECT_EQ(NORM_EUROCODE, InpDaten.norm);
    EXPECT_EQ(NormSaetze[NORMSATZ_EUROCODE].einwirkungen, AktuellerEinwirkungsbaum);
    EXPECT_EQ(NormSaetze[NORMSATZ_EUROCODE].nachweise, AktuelleNachweisliste);
    // The tests after this one compute under DIN 4227.
    InpDaten.norm = NORM_DIN4227;
    NormVorher = NORM_DIN4227;
}
