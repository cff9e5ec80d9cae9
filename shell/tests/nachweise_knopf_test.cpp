// The proofs button of the main window: a scripted session in the proofs window whose result the
// model takes back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "shell/btn035.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "shell/modul.h"
#include "nachweise/proof_editor/nchw_baum.h"
#include "nachweise/proof_editor/nchw_records.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "shell/nwmodul.h"
#include "juvlib/txt_readers.h"
#include "itools/view_area.h"
#include "shell/tests/shell_test_util.h"
#include "dozuriro/model/zelknchw.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_host_ext.h"
#include "platform/zelkwin/zw_test.h"
#include "juv_test_paths.h"

namespace {

// The end dialog with its switch turned to "do not save".
void Push_Ende_Ohne_Speichern(void) {
    std::string click = "click " + std::to_string(NPIXEL_X / 2 + 60) + " " + std::to_string(NPIXEL_Y / 2);
    ZW_Push_Event("button 8");
    ZW_Push_Event(click.c_str());
    ZW_Push_Event("button 1");
}

ZWItemInfo g_name_field;
void Find_Name_Field(void) {
    const ZWItemInfo it = ZW_Item(NachweisSeitenKnoepfe.nName);
    if (it.kind == "edit") g_name_field = it;
}

struct ProofsButton : ::testing::Test {
    WorkDir dir;
    Einwirkungsbaum* tree = nullptr;
    void SetUp() override {
        ASSERT_FALSE(dir.path.empty());
        setenv("ZW_CUROB_DATAPATH", (std::string(JUV_SOURCE_ROOT) + "/data").c_str(), 1);
        ZW_Reset_Layer();
        Init_Prop_Sheets();
        Init_Nachweis_Modul();
        Free_Nachweis_Typen();
        Set_Nachweis_Def_Name("NACH0035.DEF");
        std::strcpy(Bauteilkennung, "BR12");
        Build_Prozess_Datei_Namen("BR12", 7);
        for (NormSatz& s : NormSaetze) s = NormSatz{nullptr, nullptr};
        InpDaten.norm = NORM_DIN4227;
        NormVorher = NORM_DIN4227;
        tree = Create_Einwirkungsbaum();
        Einwirkung* g = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "G", 0, nullptr);
        Add_Lastfall(g, 1, 1, 1, "Eigengewicht", 0, nullptr, nullptr);
        NormSaetze[NORMSATZ_DIN4227].einwirkungen = tree;
        NormSaetze[NORMSATZ_DIN4227].nachweise = Create_Nachweisliste();
        Draw_Hauptknoepfe();
    }
    void TearDown() override {
        Exit_Prop_Sheets();
        Free_NormSaetze_Des_Tests();
        Free_Nachweise_Und_Typen();
        unsetenv("ZW_CUROB_DATAPATH");
    }
};

// The type window of the shipped definitions (590 x 386, centred on 1024 x 768) opens "DIN 4227"
// and takes its first type, 301; the proof's name is typed on its page.
TEST_F(ProofsButton, OpensTheWindowAndTheModelTakesTheProofsBack) {
    ZWScreenSize screen("1024x768");
    Draw_Hauptknoepfe();
    // A first visit, cancelled, shows where the page puts the name field; nothing comes back.
    Define_Call_Allways_Function(Find_Name_Field);
    Activate_Call_Allways_Function(1);
    ZW_Push_Event("button 10");
    ZW_Push_Event("button 8");
    Push_Ende_Ohne_Speichern();
    Edit_Hauptfenster();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    ASSERT_EQ("edit", g_name_field.kind);
    EXPECT_EQ(0, Count_Nachweisliste(NormSaetze[NORMSATZ_DIN4227].nachweise));

    const std::string name = "click " + std::to_string(g_name_field.x1 + 5) + " " +
                             std::to_string(g_name_field.y1 + 5);
    Draw_Hauptknoepfe();  // the end took the main bar down
    ZW_Push_Event("button 10");
    ZW_Push_Event("button 1");       // "einen neuen Nachweis erzeugen"
    ZW_Push_Event("click 250 261");  // opens "DIN 4227"
    ZW_Push_Event("click 260 275");  // its first type
    ZW_Push_Event("wait");
    ZW_Push_Event("button 1");
    ZW_Push_Event(name.c_str());
    ZW_Push_Event("value Spannungen Feld");
    ZW_Push_Event("button 11");  // "Ende Nachweise"
    Push_Ende_Ohne_Speichern();
    Edit_Hauptfenster();
    EXPECT_EQ(0, ZW_Queued_Events());
    const Nachweisliste* list = NormSaetze[NORMSATZ_DIN4227].nachweise;
    ASSERT_EQ(1, Count_Nachweisliste(list));
    const Nachweis* p = Get_Nachweis(list, 0);
    EXPECT_EQ(1, p->header.number);
    ASSERT_NE(nullptr, p->header.name);
    EXPECT_EQ("Spannungen Feld", std::string(p->header.name).substr(0, 15));
    EXPECT_EQ(301, p->typeCode);
    EXPECT_EQ(1, Count_Extremierungen(p));  // the standard rule of the new proof
}

// The texts of the view areas while the type window waits.
std::vector<std::string> g_typ_texte;
void Merke_Typ_Texte(void) {
    const std::vector<ZWItemInfo> items = ZW_Sheet_Items();
    if (items.empty() || items[0].text != "einen neuen Nachweis hinzufügen") return;
    g_typ_texte.clear();
    for (int a = 0; a < VIEW_AREA_COUNT; ++a)
        if (const ScrollViewArea* area = View_Area_Record(a))
            for (const ScrollViewItem* it = area->first; it; it = it->next)
                if (it->kind == VIEW_TEXT && it->text) g_typ_texte.push_back(it->text);
}

// A DIN Fachbericht 102 box girder of category C with tendons: the type window offers exactly the
// codes the member admits, in the family's one group. Among 351 to 355 only 353 (the category's
// decompression, 350 + 3), among 371 to 373 only 373 (370 + 3, with tendons); 341, 364 and 380
// need tendons, which the member has; no DIN 4227 (301 to 324) and no Eurocode code (531 to 572).
TEST_F(ProofsButton, TheTypeWindowOffersOnlyTheCodesTheMemberAdmits) {
    InpDaten.norm = NORM_FB102;
    NormVorher = NORM_FB102;
    FbKategorie = 3;
    SpannstahlAnzahl = 2;
    Einwirkungsbaum* fb = Create_Einwirkungsbaum();
    Add_Lastfall(Add_Einwirkung(fb, 0, 1, 1, 1, 1, "G", 0, nullptr), 1, 1, 1, "Eigengewicht", 0, nullptr,
                 nullptr);
    NormSaetze[NORMSATZ_FB102].einwirkungen = fb;
    NormSaetze[NORMSATZ_FB102].nachweise = Create_Nachweisliste();
    g_typ_texte.clear();
    Define_Call_Allways_Function(Merke_Typ_Texte);
    Activate_Call_Allways_Function(1);
    ZW_Push_Event("button 10");
    ZW_Push_Event("button 1");  // "einen neuen Nachweis erzeugen"
    ZW_Push_Event("tree open DIN Fachbericht 102");
    ZW_Push_Event("wait");
    ZW_Push_Event("button 2");  // cancelled
    ZW_Push_Event("button 11");
    Push_Ende_Ohne_Speichern();
    Edit_Hauptfenster();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    EXPECT_EQ(0, ZW_Queued_Events());
    std::set<int> codes;
    std::vector<std::string> others;
    for (const std::string& text : g_typ_texte) {
        int code = 0;
        for (const NachweisTyp* t = NachweisTypListe.erster; t && !code; t = t->nachfolger)
            if (text == Get_Trimmed_Copy(t->bezeichnung)) code = t->typnummer;
        if (code) codes.insert(code);
        else others.push_back(text);
    }
    EXPECT_EQ((std::set<int>{331, 332, 333, 336, 337, 338, 341, 342, 343, 350, 353, 360, 361, 362, 364,
                             373, 380}),
              codes);
    EXPECT_EQ((std::vector<std::string>{"Auswahl der Nachweistypen", "-", "DIN Fachbericht 102"}), others);
    NormVorher = NORM_DIN4227;
    InpDaten.norm = NORM_DIN4227;
    FbKategorie = 3;
    SpannstahlAnzahl = 0;
}

}  // namespace
