// Creep-producing load-case lists: the text form, keeping a list in step with the load cases,
// the normalisation after an edit, and the sheet run by script.
#include "nachweise/proof_editor/kriech.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"
#include "itools/tool_progress.h"

namespace {

class Kriech : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        EinwirkungsKnoten* g = Action(1, 1, 1, "G");
        Case(10, "LF10", g);
        Case(20, "LF20", g);
        Case(30, "LF30", g);
    }
    static KriechLastfallListe* List(int typ, std::initializer_list<KriechLastfallEintrag> rows)
    {
        KriechLastfallListe* l = static_cast<KriechLastfallListe*>(std::calloc(1, sizeof *l));
        l->typ = typ;
        ProofTest::Set_Rows(&l->eintraege, &l->anzahl, rows);
        return l;
    }
};

TEST_F(Kriech, TextFormRoundsToTwoDecimals)
{
    KriechLastfallListe* l = List(0, {{10, 0.123, 1.456, 0}, {20, 1, 1, 1}});
    File fp(std::tmpfile());
    Write_Kriech_Lastfaelle(fp.get(), l);
    EXPECT_EQ(" 2 0\n 10 0.12 1.46\n 20 1.00 1.00\n", All_Of(fp.get()));
    std::rewind(fp.get());
    KriechLastfallListe* back = Read_Kriech_Lastfaelle(fp.get(), l);  // frees l
    ASSERT_NE(nullptr, back);
    ASSERT_EQ(2, back->anzahl);
    EXPECT_DOUBLE_EQ(0.12, back->eintraege[0].faktor1);
    EXPECT_DOUBLE_EQ(1.46, back->eintraege[0].faktor2);
    Free_KriechLastfallListe(back);
    // An empty user-defined list, and a head that cannot be read.
    KriechLastfallListe* empty = List(0, {});
    File e(std::tmpfile());
    Write_Kriech_Lastfaelle(e.get(), empty);
    EXPECT_EQ(" 0 0\n", All_Of(e.get()));
    std::rewind(e.get());
    KriechLastfallListe* none = Read_Kriech_Lastfaelle(e.get(), empty);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0, none->anzahl);
    EXPECT_EQ(nullptr, none->eintraege);
    Free_KriechLastfallListe(none);
    File bad(Stream_Of("x\n"));
    EXPECT_EQ(nullptr, Read_Kriech_Lastfaelle(bad.get(), nullptr));
}

TEST_F(Kriech, SyncFollowsTheLoadCases)
{
    // Load case 99 is gone; 30 comes first in the list but keeps the row order.
    KriechLastfallListe* l = List(0, {{30, 0.5, 1.0, 0}, {99, 1, 1, 1}, {10, 1, 1.35, 0}});
    l = Sync_Kriech_Lastfaelle(l);
    ASSERT_NE(nullptr, l);
    ASSERT_EQ(2, l->anzahl);
    EXPECT_EQ(10, l->eintraege[0].lastfall);
    EXPECT_DOUBLE_EQ(1.35, l->eintraege[0].produkt);
    EXPECT_EQ(30, l->eintraege[1].lastfall);
    Free_KriechLastfallListe(l);
    // No list: none while the standard factors were never set; other types give none.
    EXPECT_EQ(nullptr, Sync_Kriech_Lastfaelle(nullptr));
    EXPECT_EQ(nullptr, Sync_Kriech_Lastfaelle(List(5, {{10, 1, 1, 1}})));
    // With the bridge factor rows a standard list is built from the folder codes.
    double psi[30] = {1.0}, gamma[30] = {1.35};
    Set_FB_Faktor_Rows(30, psi, gamma);
    Free_Einwirkungen();
    Bridge_Case(7, 101, Action(1, 1, 1, "G"));
    l = Sync_Kriech_Lastfaelle(nullptr);
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(1, l->typ);
    ASSERT_EQ(1, l->anzahl);
    EXPECT_EQ(7, l->eintraege[0].lastfall);
    Free_KriechLastfallListe(l);
}

TEST_F(Kriech, NormalisationByEditMode)
{
    Publish_Einwirkungen(0);
    KriechLastfallListe* l = List(0, {{10, 0, 0.8, 0}, {20, 0, 0, 0}});
    Load_Kriech_Arbeitstabelle(l);
    Free_KriechLastfallListe(l);
    KriechEditierModus = 0;
    Normiere_Kriech_Faktoren();
    EXPECT_DOUBLE_EQ(1.0, KriechArbeitstabelle[0].faktor1);  // 0 becomes 1
    EXPECT_DOUBLE_EQ(0.8, KriechArbeitstabelle[0].produkt);
    EXPECT_DOUBLE_EQ(1.0, KriechArbeitstabelle[1].produkt);
    EXPECT_EQ(0.0, KriechArbeitstabelle[2].produkt) << "not activated";
    // Editing factors: 0.8 gives 0.80 / 1.00, 1.2 gives 1.00 / 1.20.
    KriechEditierModus = 1;
    KriechArbeitstabelle[0].produkt = 0.8;
    KriechArbeitstabelle[1].produkt = 1.2;
    Normiere_Kriech_Faktoren();
    EXPECT_DOUBLE_EQ(0.8, KriechArbeitstabelle[0].faktor1);
    EXPECT_DOUBLE_EQ(1.0, KriechArbeitstabelle[0].faktor2);
    EXPECT_DOUBLE_EQ(1.0, KriechArbeitstabelle[1].faktor1);
    EXPECT_DOUBLE_EQ(1.2, KriechArbeitstabelle[1].faktor2);
}

// The sheet, centred on the screen, and the title of menu `index` on its menu bar.
std::string Menu_Title(int index)
{
    static const char* const kPrefix[] = {"", "Typ   ", "Typ   Ansicht   ", "Typ   Ansicht   Bearbeiten   "};
    const int x1 = NPIXEL_X / 2 - 225, y1 = NPIXEL_Y / 2 - 220;
    const int x = x1 + 3 + 6 + Get_Text_Width_In_Font(kPrefix[index], 0x1000) + 4;
    return "press " + std::to_string(x) + " " + std::to_string(y1 + 33);
}

TEST_F(Kriech, SheetRunByScript)
{
    // Without load cases only the message.
    Free_Einwirkungen();
    EXPECT_EQ(nullptr, Edit_Kriech_Lastfaelle("Kriecherzeugende Lasten", nullptr));
    ASSERT_EQ(1u, ZW_Message_Lines().size());
    EXPECT_EQ("Es sind zur Zeit keine Lastfälle definiert!", ZW_Message_Lines()[0]);

    // "Auswahl" / "alle Lastfälle aktivieren", then OK: every load case with coefficients 1.
    EinwirkungsKnoten* g = Action(1, 1, 1, "G");
    for (int n : {10, 20, 30}) Case(n, "LF", g);
    ZW_Push_Event(Menu_Title(3).c_str());
    ZW_Push_Event("menu 1");
    ZW_Push_Event("button 1");
    KriechLastfallListe* l = Edit_Kriech_Lastfaelle("Kriecherzeugende Lasten", nullptr);
    EXPECT_EQ(0, ZW_Queued_Events());
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(0, l->typ);
    ASSERT_EQ(3, l->anzahl);
    EXPECT_DOUBLE_EQ(1.0, l->eintraege[2].produkt);
    EXPECT_EQ(0, KriechAnsichtFilter);

    // "Ansicht" / "nur aktivierte", "Bearbeiten" / "Faktoren editieren"; cancel keeps the list.
    ZW_Push_Event(Menu_Title(1).c_str());
    ZW_Push_Event("menu 2");
    ZW_Push_Event(Menu_Title(2).c_str());
    ZW_Push_Event("menu 2");
    ZW_Push_Event("button 2");
    KriechLastfallListe* same = Edit_Kriech_Lastfaelle("Kriecherzeugende Lasten", l);
    EXPECT_EQ(1, KriechAnsichtFilter);
    EXPECT_EQ(1, KriechEditierModus);
    ASSERT_NE(nullptr, same);
    EXPECT_EQ(3, same->anzahl);
    Free_KriechLastfallListe(same);

    // A standard list: its entries cannot be edited, the menu entries are disabled.
    double psi[30] = {1.0}, gamma[30] = {1.0};
    Set_FB_Faktor_Rows(30, psi, gamma);
    KriechLastfallListe* standard = List(1, {});
    EXPECT_EXIT(  // a disabled entry cannot be chosen: the session ends
        {
            ZW_Push_Event(Menu_Title(3).c_str());
            ZW_Push_Event("menu 2");
            Edit_Kriech_Lastfaelle("Kriecherzeugende Lasten", standard);
        },
        ::testing::ExitedWithCode(4), "entry 2 of the menu is disabled");
    ZW_Push_Event(Menu_Title(3).c_str());
    ZW_Push_Event("key esc");
    ZW_Push_Event("button 1");
    standard = Edit_Kriech_Lastfaelle("Kriecherzeugende Lasten", standard);
    ASSERT_NE(nullptr, standard);
    EXPECT_EQ(1, standard->typ);
    EXPECT_EQ(0, standard->anzahl) << "no load case in a bridge folder";
    Free_KriechLastfallListe(standard);
}

}  // namespace
