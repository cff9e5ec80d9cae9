// Exchange with the editors through the system file, argument records and picture buttons.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "juvlib/juv_files.h"
#include "juvlib/juv_heap_test.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "nachweise/proof_editor/nchw_records.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "nad/nad_registry.h"
#include "dozuriro/model/zelknchw.h"
#include "dozuriro/model/zelknchw_edit.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// As the module does at its start: the proof types come from the module's definition file,
// whichever test reads a proof list first; the national annex that every proof exchange reads is
// active before the tests count heap blocks.
struct ModuleDefinitionFile : ::testing::Environment {
    void SetUp() override
    {
        NachweisModulParameter.defDateiName = "NACH0035.DEF";
        Init_Nachweis_DefFile();
        Get_NAD_EC0();
    }
};
::testing::Environment* const kDefinitionFile =
    ::testing::AddGlobalTestEnvironment(new ModuleDefinitionFile);

struct EditorExchange : testing::Test {
    TempDir dir;
    int32_t blocks = 0;
    Einwirkungsbaum* saved_tree = nullptr;
    Nachweisliste* saved_list = nullptr;
    NachweisModulParameterSatz saved_param = {};

    void SetUp() override {
        Register_LoadModel_Module_Ops(nullptr);
        saved_tree = AktuellerEinwirkungsbaum;
        saved_list = AktuelleNachweisliste;
        saved_param = NachweisModulParameter;
        blocks = JUVHeap_Test_Count();
        Set_File_Prefix((dir.path + "/B001").c_str());
        NachweisModulParameter.einwirkModus = 8;
        NachweisModulParameter.einwirkTyp = 5;
        NachweisModulParameter.nachweisModus = 128;
        AktuellerEinwirkungsbaum = Create_Einwirkungsbaum();
        AktuelleNachweisliste = nullptr;
    }
    void TearDown() override {
        Free_Einwirkungsbaum(AktuellerEinwirkungsbaum);
        Free_Nachweisliste(AktuelleNachweisliste);
        EXPECT_EQ(blocks, JUVHeap_Test_Count()) << "tracked blocks left";
        AktuellerEinwirkungsbaum = saved_tree;
        AktuelleNachweisliste = saved_list;
        NachweisModulParameter = saved_param;
        Set_File_Prefix("");
        unsetenv("EXEC");
    }

    bool Work_File_Left() const { return Exists_Prefixed_File("KLEP.TMP"); }

    // Actions 1 (load cases 11, 12), 2 (none) and 3 (load case 31).
    static void Build(Einwirkungsbaum* t) {
        Einwirkung* a1 = Add_Einwirkung(t, 0, 1, 1, 1, 1, "G", 0, nullptr);
        Add_Lastfall(a1, 1, 11, 11, "G1", 0, nullptr, nullptr);
        Add_Lastfall(a1, 1, 12, 12, "G2", 0, nullptr, nullptr);
        Add_Einwirkung(t, 1, 2, 1, 2, 2, "Q", 0, nullptr);
        Einwirkung* a3 = Add_Einwirkung(t, 1, 2, 1, 3, 3, "W", 0, nullptr);
        Add_Lastfall(a3, 1, 31, 31, "W1", 0, nullptr, nullptr);
    }
    // An external actions editor that replaces the work file by the section of `tree`.
    void Install_Editor(Einwirkungsbaum* tree) {
        Einwirkungsbaum* current = AktuellerEinwirkungsbaum;
        AktuellerEinwirkungsbaum = tree;
        std::string section;
        {
            File fp(std::tmpfile());
            ASSERT_EQ(1, Write_Einwirkungsbaum_2003(fp.get()));
            section = All_Of(fp.get());
        }
        AktuellerEinwirkungsbaum = current;
        const std::string data = dir.Put("edited.txt", section.c_str());
        const std::string program =
            dir.Put("MARSOLT.EXE", ("#!/bin/sh\ncp '" + data + "' \"$1\"\n").c_str());
        chmod(program.c_str(), 0755);
        setenv("EXEC", dir.path.c_str(), 1);
    }
};

TEST_F(EditorExchange, ActionsArgumentRecordFromTheModuleSettings) {
    Build(AktuellerEinwirkungsbaum);
    Einwirkung* action = Get_Einwirkung(AktuellerEinwirkungsbaum, 0);
    EinwirkAuswahl selection;
    Init_EinwirkAuswahl(&selection, action, Get_Lastfall(action, 1));
    EinwirkArgs args;
    Build_EinwirkArgs(&selection, &args);
    EXPECT_EQ(0xBE8, args.flags);
    EXPECT_EQ(1, args.einwirkung_id);
    EXPECT_EQ(12, args.lastfall_id);
    EXPECT_EQ(1, args.geschuetzte_einwirkung_id);
    EXPECT_EQ(12, args.geschuetzter_lastfall_id);
    EXPECT_EQ(-1, args.imperfektion_id);
    EXPECT_EQ(-1, args.geschuetzte_imperfektion_id);
    ASSERT_EQ(1, args.kategorieAnzahl);
    ASSERT_EQ(3, args.lastfallArtAnzahl);
    EXPECT_EQ(999, args.lastfallArten[1]);
    ASSERT_EQ(4, args.ordnerArtAnzahl);
    EXPECT_EQ(0, args.ordnerArten[0]);
    EXPECT_EQ(999, args.ordnerArten[1]);
    EXPECT_EQ(2, args.ordnerArten[3]);

    // Mode bit 0x20: the alternative structure type's bits are the categories.
    NachweisModulParameter.einwirkModus = 0x20;
    NachweisModulParameter.einwirkTypAlt = 0x2D;  // bits 0, 2, 3, 5
    Init_EinwirkAuswahl(&selection, nullptr, nullptr);
    Build_EinwirkArgs(&selection, &args);
    EXPECT_EQ(-1, args.einwirkung_id);
    EXPECT_EQ(-1, args.lastfall_id);
    ASSERT_EQ(4, args.kategorieAnzahl);
    EXPECT_EQ(0, args.kategorien[0]);
    EXPECT_EQ(2, args.kategorien[1]);
    EXPECT_EQ(3, args.kategorien[2]);
    EXPECT_EQ(5, args.kategorien[3]);
}

TEST_F(EditorExchange, ProofsArgumentRecord) {
    AktuelleNachweisliste = Create_Nachweisliste();
    Nachweis* proof = Create_Nachweis_In(AktuelleNachweisliste, 0, 7, 4, "N", 0, nullptr);
    ASSERT_NE(nullptr, proof);
    NachweisArgs current = {};
    for (int i = 0; i < 4; ++i) current.werte[i] = 10 + i;
    AktuelleNachweisArgs = &current;
    NachweisAuswahl selection = {128, proof, nullptr, nullptr, nullptr, nullptr};
    NachweisArgs args;
    Build_NachweisArgs(&selection, &args);
    AktuelleNachweisArgs = nullptr;
    EXPECT_EQ(128 | 0x80, args.modus);
    EXPECT_EQ(4, args.nachweis);
    EXPECT_EQ(-1, args.extremierung);
    EXPECT_EQ(-1, args.lastkollektiv);
    EXPECT_EQ(-1, args.gruppe);
    EXPECT_EQ(10, args.werte[0]);
    EXPECT_EQ(13, args.werte[3]);
}

TEST_F(EditorExchange, ReselectionAfterAnEdit) {
    Build(AktuellerEinwirkungsbaum);
    const Einwirkungsbaum* t = AktuellerEinwirkungsbaum;
    EinwirkArgs left = {};
    left.einwirkung_id = 3;
    left.lastfall_id = 31;
    struct Case {
        int32_t action, load_case;
        const EinwirkArgs* args;
        int32_t want_action, want_load_case;  // -1: none
    } cases[] = {
        {1, 12, nullptr, 1, 12},   // still there
        {1, 99, nullptr, 1, 11},   // load case gone: its action and the action's first
        {2, 99, nullptr, 2, -1},   // an action without load cases
        {9, 99, nullptr, 1, 11},   // both gone: the first action with load cases
        {-1, -1, &left, 3, 31},    // none given: what the editor left
        {-1, -1, nullptr, 1, 11},
    };
    for (const Case& c : cases) {
        EinwirkAuswahl selection;
        Init_EinwirkAuswahl(&selection, nullptr, nullptr);
        Reselect_EinwirkAuswahl(&selection, t, c.action, c.load_case, c.args);
        EXPECT_EQ(c.want_action, selection.einwirkung ? selection.einwirkung->header.number : -1)
            << c.action << "/" << c.load_case;
        EXPECT_EQ(c.want_load_case, selection.lastfall ? selection.lastfall->header.number : -1)
            << c.action << "/" << c.load_case;
    }
}

TEST_F(EditorExchange, ExternalActionsEditorReadsBackAndReselects) {
    Build(AktuellerEinwirkungsbaum);
    // The editor removes load case 12 and action 3.
    Einwirkungsbaum* edited = Create_Einwirkungsbaum();
    Einwirkung* a1 = Add_Einwirkung(edited, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Add_Lastfall(a1, 1, 11, 11, "G1", 0, nullptr, nullptr);
    Add_Einwirkung(edited, 1, 2, 1, 2, 2, "Q", 0, nullptr);
    Install_Editor(edited);
    Free_Einwirkungsbaum(edited);

    Einwirkung* action = Get_Einwirkung(AktuellerEinwirkungsbaum, 0);
    EinwirkAuswahl selection;
    Init_EinwirkAuswahl(&selection, action, Get_Lastfall(action, 1));
    selection.modus |= EDITOR_EXTERN;
    EXPECT_EQ(1, Run_Einwirkungen_Editor(&selection));
    EXPECT_EQ(2, Count_Einwirkungen(AktuellerEinwirkungsbaum));
    EXPECT_EQ(nullptr, Find_Lastfall_ByNr(AktuellerEinwirkungsbaum, 12));
    ASSERT_NE(nullptr, selection.lastfall);
    EXPECT_EQ(11, selection.lastfall->header.number);
    EXPECT_EQ(1, selection.einwirkung->header.number);
    EXPECT_FALSE(Work_File_Left());
}

TEST_F(EditorExchange, FailuresLeaveTheTreesAndNoWorkFile) {
    Build(AktuellerEinwirkungsbaum);
    EinwirkAuswahl selection;
    Init_EinwirkAuswahl(&selection, nullptr, nullptr);
    selection.modus |= EDITOR_EXTERN;
    // No editor program (EXEC unset, then a directory without it).
    EXPECT_EQ(0, Run_Einwirkungen_Editor(&selection));
    setenv("EXEC", dir.path.c_str(), 1);
    EXPECT_EQ(0, Run_Einwirkungen_Editor(&selection));
    // The editor windows end without acceptance.
    EXPECT_EQ(0, Run_Einwirkungen_Editor(nullptr));
    EXPECT_EQ(0, Open_Nachweise_Editor(nullptr));
    EXPECT_EQ(3, Count_Einwirkungen(AktuellerEinwirkungsbaum));
    EXPECT_EQ(3, Count_All_Lastfaelle(AktuellerEinwirkungsbaum));
    EXPECT_FALSE(Work_File_Left());

    // Without the proof-type definitions the editor holds no proofs: nothing is read back, the
    // model's list keeps its proof and the refresh fails.
    AktuelleNachweisliste = Create_Nachweisliste();
    Nachweisliste* list = AktuelleNachweisliste;
    ASSERT_NE(nullptr, Create_Nachweis_In(list, 0, 7, 1, "Spannungen", 301, nullptr));
    Free_Nachweise_Und_Typen();
    Set_Nachweis_Def_Name("fehlt.def");
    EXPECT_EQ(0, Sync_Nachweise_With_Editor());
    EXPECT_EQ(list, AktuelleNachweisliste);
    EXPECT_EQ(1, Count_Nachweisliste(AktuelleNachweisliste));
    EXPECT_FALSE(Work_File_Left());
    Set_Nachweis_Def_Name("NACH0035.DEF");

    // A work-file name over 260 characters.
    Set_File_Prefix((dir.path + "/" + std::string(260, 'x')).c_str());
    EXPECT_EQ(0, Sync_Nachweise_With_Editor());
    EXPECT_EQ(0, Run_Einwirkungen_Editor(nullptr));
    EXPECT_EQ(list, AktuelleNachweisliste);
    EXPECT_EQ(3, Count_Einwirkungen(AktuellerEinwirkungsbaum));
}

// A work file that cannot be made: in a folder read-only from the start (not for root, who
// writes there all the same) and where a folder bears its name. Neither editor opens, a box
// says why and names the file, and the tree stays.
TEST_F(EditorExchange, WorkFileThatCannotBeMadeIsExplained) {
    Build(AktuellerEinwirkungsbaum);
    const std::string folder = dir.path + "/nur_lesen";
    ASSERT_EQ(0, mkdir(folder.c_str(), 0555));
    const std::string probe = folder + "/probe";
    FILE* writable = std::fopen(probe.c_str(), "w");
    if (writable) {
        std::fclose(writable);
        std::remove(probe.c_str());
    }
    const struct {
        std::string prefix;
        const char* why;
    } cases[] = {
        {folder + "/B001", writable ? nullptr : "schreibgeschützt"},
        {dir.path + "/B002", "Ordner trägt ihren Namen"},
    };
    ASSERT_EQ(0, mkdir((dir.path + "/B002KLEP.TMP").c_str(), 0755));
    const struct {
        const char* name;
        int (*run)();
    } editors[] = {
        {"Einwirkungseditor", [] { return Run_Einwirkungen_Editor(nullptr); }},
        {"Nachweiseditor", [] { return Run_Nachweise_Editor(nullptr); }},
    };
    for (const auto& e : editors) {
        for (const auto& c : cases) {
            if (!c.why) continue;
            Set_File_Prefix(c.prefix.c_str());
            Init_Message();
            EXPECT_EQ(0, e.run());
            std::string text;
            for (const std::string& l : ZW_Message_Lines()) text += l + "\n";
            EXPECT_NE(std::string::npos, text.find(e.name)) << text;
            EXPECT_NE(std::string::npos, text.find(c.prefix + "KLEP.TMP")) << text;
            EXPECT_NE(std::string::npos, text.find(c.why)) << text;
            EXPECT_EQ(3, Count_Einwirkungen(AktuellerEinwirkungsbaum));
        }
        // The folder in the work file's place stays.
        struct stat st = {};
        EXPECT_EQ(0, stat((dir.path + "/B002KLEP.TMP").c_str(), &st));
        EXPECT_TRUE(S_ISDIR(st.st_mode));
    }
    chmod(folder.c_str(), 0755);
}

TEST_F(EditorExchange, DefinitionFileHandedOverOnce) {
    NachweisModulParameter.defDateiName = "NACH0035.DEF";
    NachweisModulParameter.defDateiGemeldet = 0;
    Init_Nachweis_DefFile();
    EXPECT_EQ(1, NachweisModulParameter.defDateiGemeldet);
    EXPECT_EQ(1, Init_Nachweis_DefFile());
}

TEST_F(EditorExchange, SelectionListsFollowTheFlags) {
    Build(AktuellerEinwirkungsbaum);
    Einwirkung* imp = Add_Einwirkung(AktuellerEinwirkungsbaum, 1, 2, 1, 4, 4, "Imperfektionen",
                                     0, nullptr);
    imp->flags |= EINWIRKUNG_IMPERFEKTION;
    Lastfall* i3 = Add_Lastfall(imp, 1, 50003, 50003, "Schiefstellung", 0, nullptr, nullptr);
    Einwirkung* w = Get_Einwirkung(AktuellerEinwirkungsbaum, 2);
    const int list = Add_Stringlist_to_PS(5, 57, 10, 16, 10, nullptr);

    EXPECT_EQ(2, Fill_Einwirkungen_Liste(list, AktuellerEinwirkungsbaum, w, 6));
    std::vector<ZWListEntry> e = ZW_Stringlist_Entries(list);
    ASSERT_EQ(4u, e.size());
    const char* texts[] = {"1: G", "2: Q", "3: W", "Imperfektionen"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i], e[i].text) << i;
    EXPECT_EQ(BLACK_CI, e[0].colour);
    EXPECT_EQ(RED_CI, e[1].colour);  // no load cases

    // Imperfections left out, ids alone; the list is emptied first.
    EXPECT_EQ(0, Fill_Einwirkungen_Liste(list, AktuellerEinwirkungsbaum, imp, 0x10002));
    e = ZW_Stringlist_Entries(list);
    ASSERT_EQ(3u, e.size());
    EXPECT_EQ("3", e[2].text);
    EXPECT_EQ(2, Fill_Einwirkungen_Liste(list, AktuellerEinwirkungsbaum, w, 0));
    EXPECT_EQ("?????", ZW_Stringlist_Entries(list)[0].text);

    EXPECT_EQ(0, Fill_Lastfaelle_Liste(list, imp, i3, 6));
    EXPECT_EQ("3: Schiefstellung", ZW_Stringlist_Entries(list)[0].text);

    EXPECT_EQ(2, Find_Einwirkung_Listenindex(AktuellerEinwirkungsbaum, w, 0x10000));
    EXPECT_EQ(0, Find_Einwirkung_Listenindex(AktuellerEinwirkungsbaum, imp, 0x10000));
    EXPECT_EQ(imp, Get_Einwirkung_Listeneintrag(AktuellerEinwirkungsbaum, 0, 0x20000));
    EXPECT_EQ(nullptr, Get_Einwirkung_Listeneintrag(AktuellerEinwirkungsbaum, 3, 0x10000));
    Einwirkung* g = Get_Einwirkung(AktuellerEinwirkungsbaum, 0);
    EXPECT_EQ(1, Find_Lastfall_Listenindex(g, Get_Lastfall(g, 1), 0));
    EXPECT_EQ(nullptr, Get_Lastfall_Listeneintrag(imp, 0, 0x10000));
}

TEST_F(EditorExchange, ProofListOfTheInputFile) {
    Build(AktuellerEinwirkungsbaum);
    // No proof list in the file: none is current afterwards.
    AktuelleNachweisliste = Create_Nachweisliste();
    {
        File fp(Stream_Of("nichts\n"));
        EXPECT_EQ(0, Read_Nachweisliste_Input(fp.get()));
    }
    EXPECT_EQ(nullptr, AktuelleNachweisliste);
    EXPECT_EQ(1, Write_Nachweisliste_Input(stdout));  // nothing to write

    Nachweisliste* list = Create_Nachweisliste();
    Create_Nachweis_In(list, 0, 7, 1, "Spannungen", 301, nullptr);
    Create_Nachweis_In(list, 0, 8, 2, "Dekompression", 331, nullptr);
    AktuelleNachweisliste = list;
    std::string text;
    {
        File fp(std::tmpfile());
        ASSERT_EQ(1, Write_Nachweisliste_Input(fp.get()));
        text = All_Of(fp.get());
    }
    {
        File fp(Stream_Of(text));
        ASSERT_EQ(1, Read_Nachweisliste_Input(fp.get()));
    }
    ASSERT_NE(nullptr, AktuelleNachweisliste);
    EXPECT_EQ(2, Count_Nachweisliste(AktuelleNachweisliste));

    // A broken append keeps the list as it was.
    {
        File fp(Stream_Of(text.substr(0, text.size() * 3 / 4)));
        EXPECT_EQ(0, Append_Nachweisliste_Input(fp.get()));
    }
    EXPECT_EQ(2, Count_Nachweisliste(AktuelleNachweisliste));
    {
        File fp(Stream_Of(text));
        EXPECT_EQ(1, Append_Nachweisliste_Input(fp.get()));
    }
    EXPECT_EQ(4, Count_Nachweisliste(AktuelleNachweisliste));
    EXPECT_FALSE(Work_File_Left());
}

TEST_F(EditorExchange, RebuildLeavesTheGivenAndTheCurrentPair) {
    Build(AktuellerEinwirkungsbaum);
    Nachweisliste* current = Create_Nachweisliste();
    AktuelleNachweisliste = current;
    Nachweisliste* given = Create_Nachweisliste();
    Einwirkungsbaum* tree = Create_Einwirkungsbaum();
    Nachweisliste* rebuilt = Rebuild_Nachweisliste(given, tree);
    EXPECT_EQ(current, AktuelleNachweisliste);
    EXPECT_NE(given, rebuilt);
    Free_Nachweisliste(rebuilt);
    Free_Nachweisliste(given);
    Free_Einwirkungsbaum(tree);
    EXPECT_EQ(1, Pass_Trees_To_Editors());
    EXPECT_FALSE(Work_File_Left());
}

TEST_F(EditorExchange, SmallChecks) {
    EXPECT_EQ(1, Ask_Unzulaessiger_Lastfall(1, 2));
    ZW_Reset_Layer();
    ZW_Push_Event("answer no");
    EXPECT_EQ(0, Ask_Unzulaessiger_Lastfall(1, 0));
    ZW_Push_Event("answer yes");
    EXPECT_EQ(-1, Ask_Unzulaessiger_Lastfall(0, 0));

    Build(AktuellerEinwirkungsbaum);
    Einwirkung* g = Get_Einwirkung(AktuellerEinwirkungsbaum, 0);
    Lastfallgruppe* folder = Add_Lastfallgruppe(g, 1000, 3, 1, 1, "Ordner", 0, nullptr, nullptr);
    Lastfall* lf = Get_Lastfall(g, 0);
    EXPECT_EQ(-1, Get_Lastfall_Gruppenkennung(lf));
    lf->group = folder;
    EXPECT_EQ(104, Get_Lastfall_Gruppenkennung(lf));
    folder->header.type = 0;
    EXPECT_EQ(3, Get_Lastfall_Gruppenkennung(lf));

    NachweisModulParameter.nachweisFilter = nullptr;
    EXPECT_EQ(1, Check_Nachweistyp(345));
    NachweisModulParameter.nachweisFilter = [](int code) { return code == 391 ? 1 : 0; };
    EXPECT_EQ(0, Check_Nachweistyp(345));
    EXPECT_EQ(0, Check_Nachweis_Typ_Of(nullptr));
}

TEST(EditorButtons, PictureButtonsOfTheMainWindow) {
    ZW_Clear_Call_Log();
    const int actions = Add_Einwirkungen_Button(98, 4, 40, 30, 1, 9);
    const int proofs = Add_Nachweise_Button(188, 4, 40, 30, 1, 10);
    EXPECT_NE(actions, proofs);
    std::string log;
    for (const std::string& line : ZW_Get_Call_Log()) log += line + "\n";
    for (const char* want : {"Add_Single_Button_to_PS(98,4,1,9,null,picture,0)",
                             "Add_Single_Button_to_PS(188,4,1,10,null,picture,0)",
                             "Draw_TreeViewImage(image, 118, 19,", "Draw_TreeViewImage(image, 208, 19,",
                             "Snap_Colored_Layout_of_Single_Button("})
        EXPECT_NE(std::string::npos, log.find(want)) << want << "\n" << log;
    EXPECT_EQ(2, ZW_Count_Calls("Draw_TreeViewImage"));
    EXPECT_EQ(2, ZW_Count_Calls("Set_Comment_to_Button_PS"));
}

TEST(EditorButtons, PicturesStayOnTheButtonsWhenTheSheetIsDrawnAgain) {
    ZW_Reset_Layer();
    Define_Prop_Sheet(0, 0, 300, 60, 0, 0, nullptr, 20, -2);
    Add_Einwirkungen_Button(98, 4, 40, 30, 1, 9);
    Add_Nachweise_Button(188, 4, 40, 30, 1, 10);
    Activate_Prop_Sheet();  // every item drawn again
    // 24 x 20 pictures centred in the buttons: the yellow of a folder, the paper of a sheet.
    EXPECT_EQ(Nearest_Color_Index(224, 192, 64), ZW_Pixel(118 - 12 + 2, 19 - 10 + 1));
    EXPECT_EQ(Nearest_Color_Index(255, 251, 240), ZW_Pixel(208 - 12 + 3, 19 - 10 + 1));
    EXPECT_EQ(BUTTON_CI, ZW_Pixel(118 - 12 + 0, 19 - 10 + 0));  // no pixel: the button face
    Undefine_Prop_Sheet();
}

}  // namespace
