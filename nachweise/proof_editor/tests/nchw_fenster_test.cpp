// Proofs management window: tree, pages, adding and deleting, the options window and the
// collective limit.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "nachweise/proof_editor/lkom_seite.h"
#include "nachweise/proof_editor/nchw_baum.h"
#include "nachweise/proof_editor/nchw_einstellungen.h"
#include "nachweise/proof_editor/nchw_fenster.h"
#include "nachweise/proof_editor/nchw_neu.h"
#include "nachweise/proof_editor/nchw_optionen.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "juvlib/txt_readers.h"
#include "itools/view_area.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_host_ext.h"

namespace {

// Returns the tree's row texts from top to bottom, or an empty vector while no tree exists. Row 0
// is the root "Nachweise", so the first proof stands at index 1.
std::vector<std::string> Rows()
{
    std::vector<std::string> v;
    for (int i = 0; NachweisBaum && i < getTreeViewRowCount(NachweisBaum); ++i)
        v.push_back(getTreeViewItem(getTreeViewRow(NachweisBaum, i))->text);
    return v;
}

// Texts drawn on the screen (pxText) since the last clear of the call log (the log is UTF-8).
bool Drawn(const std::string& text)
{
    // The text must fill a whole quoted argument of the call: searching for "2 Lastkollektive"
    // does not match a drawn "12 Lastkollektive".
    for (const std::string& line : ZW_Get_Call_Log())
        if (line.rfind("pxText(", 0) == 0 && line.find(",\"" + text + "\",") != std::string::npos) return true;
    return false;
}

// Compares whole lines of the message. A sentence that the box breaks over two lines has to be
// checked line by line.
bool Message_Has(const std::string& line)
{
    for (const std::string& l : ZW_Message_Lines())
        if (l == line) return true;
    return false;
}

// Type number that Filter turns down. It is global because the filter is a plain function pointer
// and can carry no state. TearDown leaves it set but resets NachweisEditorArgs, so later tests run
// without the filter.
int g_filter_refuses = 0;
// Returns 0 for the refused type number and 1 for the others; with g_filter_refuses at 30, type 30
// gives 0 and type 20 gives 1.
int Filter(int code) { return code != g_filter_refuses; }

// The editor keeps its lists, its shown page and its remembered selection in global variables.
// SetUp therefore gives each test the same types and actions, and TearDown puts the globals back
// so that one test cannot influence the next.
class Verwaltung : public ProofTest {
protected:
    // The three type lines differ, apart from the type number, in their third and fourth numbers:
    // 1 1 for type 20, 0 0 for type 30 and 0 1 for type 31. These decide whether a proof admits
    // rules and collectives.
    void SetUp() override
    {
        ProofTest::SetUp();
        // 20 admits rules and collectives, 30 neither, 31 only collectives.
        Types(Type("20 1 1 1 1 1 1 1 2 2 1") + Type("30 1 0 0 1 1 1 1 2 2 1") +
              Type("31 1 0 1 1 1 1 1 2 2 1"));
        Case(10, "G", Action(1, 1, 1, "G"));
        Case(20, "Q", Action(2, 2, 2, "Nutzlast"));
        // Comes after both load cases are defined, so that the published actions cover them. The
        // window refuses to open without actions.
        Publish_Einwirkungen(0);
    }
    void TearDown() override
    {
        // Tree items point at proofs and their children through their object field, so the tree
        // goes before the base class clears up.
        Delete_Nachweis_Tree();
        NachweisBaumErlaubt = 0;
        NachweisEditorArgs = NachweisArgs{};
        Clear_Nachweis_Buttons();
        // -1 is the default and means that no limit is checked.
        Set_LastkollektivGrenze(-1, "");
        NachweisGenerierungFuerNeue = 0;
        Delete_Nachweis_Eigenschaften();
        // The remembered numbers choose the selection at the next tree build. 0 can be a real
        // number, as the rebuild test shows, so "nothing remembered" has to be -1.
        GemerkterNachweis = GemerkteExtremierung = GemerktesLastkollektiv = -1;
        GemerkteGenerierungsvorschrift = -1;
        LastkollektivTabellenModus = 0;
        ProofTest::TearDown();
    }
    // A sheet with the page controls, so that the pages can be shown outside the window.
    void Pages()
    {
        // The page controls belong to this sheet, so it is defined before they are laid out. A
        // test that calls Pages ends with Undefine_Prop_Sheet to take it down again.
        Define_Prop_Sheet(0, 0, 691, 438, 1, 0, "Test", 10, 1);
        Layout_Nachweis_Seiten(0, 0);
        // Without this permission Build_Nachweis_Tree builds nothing.
        NachweisBaumErlaubt = 1;
    }
};

// ---- tree ----------------------------------------------------------------------------------------

TEST_F(Verwaltung, TreeListsProofsWithTheirChildrenAndLeavesRefusedTypesOut)
{
    // The blanks around the name check that the tree shows it trimmed: the row reads "1: Biegung".
    NachweisKnoten* a = Proof(1, 20, "  Biegung  ");
    Rule(a, 1, 0, {});
    Collective(a, 3, {});
    Append_GenerierungsvorschriftKnoten(a)->nummer = 2;
    Set_Stored_Name(a->generierungErste->name, KIND_NAME_LAENGE, "Regel G");
    NachweisKnoten* b = Proof(2, 30, "Schub");
    Rule(b, 1, 0, {});
    // State 2 is also what a proof gets from the new-proof dialog. Both proofs have it here, so
    // the expected list includes their children.
    a->baumzustand = b->baumzustand = 2;
    NachweisBaumErlaubt = 1;
    Build_Nachweis_Tree(1);
    // Each row is the number, a colon and the name. Below a proof come its rules, then its
    // collectives, then its generation rules, and only after these the next proof.
    EXPECT_EQ((std::vector<std::string>{"Nachweise", "1: Biegung", "1: Regel", "3: Kollektiv", "2: Regel G",
                                        "2: Schub", "1: Regel"}),
              Rows());
    g_filter_refuses = 30;
    NachweisEditorArgs.filter = Filter;
    Build_Nachweis_Tree(1);
    EXPECT_EQ((std::vector<std::string>{"Nachweise", "1: Biegung", "1: Regel", "3: Kollektiv", "2: Regel G"}),
              Rows());
    // Both nodes had rows in the first build. The rebuild has to clear their pointers as well, or
    // they would refer to elements of the old tree.
    EXPECT_EQ(nullptr, b->baumelement);
    EXPECT_EQ(nullptr, b->extremierungErste->baumelement);
    // Not allowed: nothing is built.
    Delete_Nachweis_Tree();
    // The old tree is deleted first, so a null pointer afterwards shows that the build itself
    // declined.
    NachweisBaumErlaubt = 0;
    Build_Nachweis_Tree(1);
    EXPECT_EQ(nullptr, NachweisBaum);
}

TEST_F(Verwaltung, RebuildKeepsTheSelectionOnTheSameProofAndChildByNumber)
{
    NachweisKnoten* a = Proof(1, 20, "A");
    NachweisKnoten* b = Proof(2, 20, "B");
    Collective(b, 5, {});
    LastkollektivKnoten* k7 = Collective(b, 7, {});
    (void)a;
    Pages();
    // Showing the page makes this collective the current object; the build that follows selects
    // its row.
    Show_Lastkollektiv_Page(k7);
    Build_Nachweis_Tree(1);
    TreeViewElement* sel = getTreeViewSelection(NachweisBaum);
    ASSERT_NE(nullptr, sel);
    EXPECT_EQ(k7, getTreeViewItem(sel)->object);
    // The proof's number changes place in the list; the same collective is selected again.
    b->nummer = 0;
    // With number 0, proof B sorts ahead of proof A, so its rows move to the top of the list.
    Sort_Nachweise();
    // The selection is found again by number and not by pointer or row. Proof B now has number 0,
    // so the remembered proof number has to follow; the remembered collective number 7 is still
    // right.
    GemerkterNachweis = 0;
    Remove_Nachweis_Tree_Items(0);
    Build_Nachweis_Tree(0);
    sel = getTreeViewSelection(NachweisBaum);
    ASSERT_NE(nullptr, sel);
    EXPECT_EQ(k7, getTreeViewItem(sel)->object);
    EXPECT_EQ("0: B", Rows()[1]);
    Undefine_Prop_Sheet();
}

// A positive stored count is exact, while zero or a negative one means "more than its absolute
// value": 12 is drawn as "12 Lastkollektive", -5 as "über 5 Lastkollektive". At 3001 the page
// gives up on the number, whichever the sign.
TEST_F(Verwaltung, GenerationRulePageShowsTheCountOrTooMany)
{
    NachweisKnoten* p = Proof(1, 20);
    GenerierungsvorschriftKnoten* g = Append_GenerierungsvorschriftKnoten(p);
    Pages();
    const struct {
        int stored;
        const char* text;
    } cases[] = {{12, "12 Lastkollektive"}, {-5, u8"über 5 Lastkollektive"}, {0, u8"über 0 Lastkollektive"},
                 {-3001, "zu viele Lastkollektive"}, {3001, "zu viele Lastkollektive"}};
    for (const auto& c : cases) {
        // Empties the log for each case; otherwise the text "zu viele Lastkollektive" of the
        // fourth case would also satisfy the fifth.
        ZW_Clear_Call_Log();
        g->kollektivAnzahl = c.stored;
        Show_Generierungsvorschrift_Page(g);
        EXPECT_TRUE(Drawn(c.text)) << c.stored;
        EXPECT_EQ(g, GezeigteGenerierungsvorschrift);
    }
    Undefine_Prop_Sheet();
}

// ---- adding --------------------------------------------------------------------------------------

// The new-proof sheet of definitions without a structure tree: 600 x 420, centred on 1024 x 768,
// so its number field stands at (227, 226).
TEST_F(Verwaltung, NewProofGetsTheStandardRule)
{
    ZWScreenSize screen("1024x768");
    Pages();
    // Events are queued before the call because the dialog runs its own event loop and takes them
    // from the queue. Entry 0 of the type list is type 20 and entry 1 is type 30.
    ZW_Push_Event("choose 13 0");  // type 20
    ZW_Push_Event("button 1");
    ASSERT_EQ(1, New_Nachweis_Dialog());
    NachweisKnoten* p = NachweisKnotenListe.erster;
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1, p->nummer);
    EXPECT_EQ(20, p->typ->typnummer);
    EXPECT_EQ(1, p->flags);
    EXPECT_EQ(2, p->baumzustand);
    EXPECT_EQ("N", std::string(Get_Trimmed_Copy(p->name)));  // blank name: the type's name
    // The rule is created together with the proof, because type 20 admits rules. The proof of type
    // 30 further down gets none.
    ASSERT_EQ(1, p->extremierungAnzahl);
    const ExtremierungsKnoten* e = p->extremierungErste;
    EXPECT_EQ(std::string("Standardkombination           "), e->name);  // 19 + 11 blanks = 30
    EXPECT_EQ(1, e->nummer);
    EXPECT_EQ(1, e->faktormodus);
    EXPECT_EQ(0, e->automatikart);
    EXPECT_EQ(0, e->teilfaktorwahl[0]);
    EXPECT_EQ(0, e->teilfaktorwahl[1]);
    EXPECT_EQ(e->regel[0], e->regel[1]);
    EXPECT_EQ(p, GezeigterNachweis);
    // A second proof takes the next number; type 30 admits nothing: no children.
    ZW_Push_Event("choose 13 1");
    ZW_Push_Event("button 1");
    ASSERT_EQ(1, New_Nachweis_Dialog());
    NachweisKnoten* q = NachweisKnotenListe.letzter;
    EXPECT_EQ(2, q->nummer);
    EXPECT_EQ(nullptr, q->extremierungErste);
    EXPECT_EQ(nullptr, q->lastkollektivErstes);
    EXPECT_EQ(nullptr, q->generierungErste);
    Undefine_Prop_Sheet();
}

TEST_F(Verwaltung, AProofPageReplacesTheStartPage)
{
    // The start page's third line runs from page x 370 at baseline 168; the proof page writes
    // nothing right of its options button (x 273 .. 398) at that height.
    ZWScreenSize screen("1024x768");
    Pages();
    Show_Start_Seite();
    // Counts black pixels in a strip of 13 rows by 131 columns, measured from the page's corner.
    // It reads the screen itself, since the call log would not show whether old text was really
    // erased.
    auto ink = [] {
        int n = 0;
        for (int y = NachweisSeiteY + 158; y <= NachweisSeiteY + 170; ++y)
            for (int x = NachweisSeiteX + 400; x <= NachweisSeiteX + 530; ++x) n += ZW_Pixel(x, y) == BLACK_CI;
        return n;
    };
    // Proves that the start page left text in the strip. Without this check a count of 0 at the
    // end could also mean that nothing had ever been drawn there.
    EXPECT_GT(ink(), 20);
    ZW_Push_Event("choose 13 0");
    ZW_Push_Event("button 1");
    ASSERT_EQ(1, New_Nachweis_Dialog());
    EXPECT_EQ(0, ink());
    Undefine_Prop_Sheet();
}

TEST_F(Verwaltung, ProofNumberZeroIsRefused)
{
    ZWScreenSize screen("1024x768");
    Pages();
    // The point lies 8 pixels right of and 6 below the corner (227, 226) of the number field. That
    // corner comes from the centred sheet: (1024 - 600) / 2 + 15 = 227 and (768 - 420) / 2 + 52 =
    // 226.
    ZW_Push_Event("click 235 232");
    ZW_Push_Event("value 0");
    ZW_Push_Event("button 1");
    // Answers the message box that the number 0 brings up.
    ZW_Push_Event("key enter");
    EXPECT_EQ(0, New_Nachweis_Dialog());
    EXPECT_EQ(nullptr, NachweisKnotenListe.erster);
    EXPECT_TRUE(Message_Has("Nachweisnummer muß"));
    EXPECT_TRUE(Message_Has("größer als 0 sein!"));
    // Cancel makes none either.
    ZW_Push_Event("button 2");
    EXPECT_EQ(0, New_Nachweis_Dialog());
    EXPECT_EQ(nullptr, NachweisKnotenListe.erster);
    Undefine_Prop_Sheet();
}

TEST_F(Verwaltung, NewCollectiveIsSortedBetweenItsNeighbours)
{
    NachweisKnoten* p = Proof(1, 20);
    Collective(p, 1, {});
    Collective(p, 3, {});
    Pages();
    Show_Nachweis_Page(p);
    // Proposed number 4; typed 2.
    const int x1 = (NPIXEL_X - 400) / 2, y1 = (NPIXEL_Y - 260) / 2;
    const std::string click = "click " + std::to_string(x1 + 115) + " " + std::to_string(y1 + 42);
    ZW_Push_Event(click.c_str());
    ZW_Push_Event("value 2");
    ZW_Push_Event("button 1");
    ASSERT_EQ(1, Add_Lastkollektiv_Dialog());
    std::vector<int> numbers;
    // Follows the chain from the first node, so the check covers the links as well as the numbers.
    // A node appended at the end would give 1, 3, 2.
    for (LastkollektivKnoten* k = p->lastkollektivErstes; k; k = k->nachfolger) numbers.push_back(k->nummer);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), numbers);
    EXPECT_EQ(3, p->lastkollektivAnzahl);
    LastkollektivKnoten* k = p->lastkollektivErstes->nachfolger;
    // The name was filled in with the proposed number 4. Typing 2 into the number field afterwards
    // does not change it.
    EXPECT_EQ("Lastkollektiv 4", std::string(Get_Trimmed_Copy(k->name)));  // proposed with the first number
    EXPECT_EQ(2, k->regel[0]);
    EXPECT_EQ(2, k->regel[1]);
    EXPECT_EQ(k, GezeigtesLastkollektiv);
    Undefine_Prop_Sheet();
}

TEST_F(Verwaltung, AddingNeedsAProofThatAdmitsIt)
{
    Proof(1, 30);
    Pages();
    // The only proof is of type 30, which admits neither kind, so both dialogs answer with a
    // message. The queued key closes it.
    ZW_Push_Event("key enter");
    EXPECT_EQ(0, Add_Extremierung_Dialog());
    EXPECT_TRUE(Message_Has("dem im aktuellen Rechenmodus eine"));
    ZW_Push_Event("key enter");
    EXPECT_EQ(0, Add_Lastkollektiv_Dialog());
    EXPECT_TRUE(Message_Has("Lastkollektiv zugeordnet werden kann."));
    // A proof of type 31 admits collectives but no rules: choosing proof 1 (type 30) is refused
    // and the sheet stays open.
    NachweisKnoten* q = Proof(2, 31);
    // These five events serve a single run of the dialog: entry 0 is proof 1 and is refused, Enter
    // closes the message, then entry 1 is proof 2 and is accepted.
    ZW_Push_Event("choose 13 0");
    ZW_Push_Event("button 1");
    ZW_Push_Event("key enter");
    ZW_Push_Event("choose 13 1");
    ZW_Push_Event("button 1");
    EXPECT_EQ(1, Add_Lastkollektiv_Dialog());
    EXPECT_TRUE(Message_Has("kein Lastkollektiv zugeordnet werden!"));
    EXPECT_EQ(1, q->lastkollektivAnzahl);
    // The refused attempt must not leave a collective behind in proof 1.
    EXPECT_EQ(0, NachweisKnotenListe.erster->lastkollektivAnzahl);
    Undefine_Prop_Sheet();
}

// ---- deleting ------------------------------------------------------------------------------------

TEST_F(Verwaltung, DeletingShowsTheSuccessorElseThePredecessorElseTheStartPage)
{
    NachweisKnoten* a = Proof(1, 20, "A");
    NachweisKnoten* b = Proof(2, 20, "B");
    Rule(b, 1, 0, {});
    Rule(b, 2, 0, {});
    Pages();
    // Deleting the first rule shows the second.
    Show_Extremierung_Page(b->extremierungErste);
    // The answer to the confirmation question must be waiting before the call. What gets deleted
    // is the object whose page is shown.
    ZW_Push_Event("answer yes");
    ASSERT_EQ(1, Delete_Current_Object());
    ASSERT_NE(nullptr, GezeigteExtremierung);
    EXPECT_EQ(2, GezeigteExtremierung->nummer);
    EXPECT_EQ(1, b->extremierungAnzahl);
    // No keeps it.
    ZW_Push_Event("answer no");
    // The shown object is now rule 2, which the first deletion moved to. A refused question
    // returns 0 and leaves the list as it was.
    EXPECT_EQ(0, Delete_Current_Object());
    EXPECT_EQ(1, b->extremierungAnzahl);
    // The last proof: its predecessor.
    Show_Nachweis_Page(b);
    ZW_Push_Event("answer yes");
    ASSERT_EQ(1, Delete_Current_Object());
    EXPECT_EQ(a, GezeigterNachweis);
    // Proof B still had rule 2 when it was deleted. No row of that rule is left, so the children
    // leave the tree with their proof.
    EXPECT_EQ((std::vector<std::string>{"Nachweise", "1: A"}), Rows());
    // The only proof: the start page.
    ZW_Push_Event("answer yes");
    ASSERT_EQ(1, Delete_Current_Object());
    EXPECT_EQ(nullptr, NachweisKnotenListe.erster);
    EXPECT_EQ(nullptr, GezeigterNachweis);
    // With no proof left there is neither a successor nor a predecessor to show, so the
    // shown-proof pointer is cleared and the start page takes over.
    EXPECT_EQ(1, StartSeiteGezeigt);
    Undefine_Prop_Sheet();
}

// ---- collective limit ----------------------------------------------------------------------------

TEST_F(Verwaltung, CollectiveLimitCountsCollectivesGeneratedOnesAndOnePerProof)
{
    // The total is the number of collectives, plus what the generation rules are expected to
    // yield, plus one for each proof. A negative stored count n contributes |n| + 1, the smallest
    // number above |n|.
    NachweisKnoten* p = Proof(1, 20);
    for (int i = 1; i <= 3; ++i) Collective(p, i, {});
    GenerierungsvorschriftKnoten* g = Append_GenerierungsvorschriftKnoten(p);
    g->kollektivAnzahl = 10;
    EXPECT_EQ(14, Count_LastkollektivGrenze());  // 3 + 10 + 1
    // Stored as -5 ("über 5"): at least 6.
    g->kollektivAnzahl = -5;
    EXPECT_EQ(10, Count_LastkollektivGrenze());  // 3 + 6 + 1
    // A second proof without anything counts 1.
    Proof(2, 20);
    EXPECT_EQ(11, Count_LastkollektivGrenze());

    // The default -1: no warning.
    EXPECT_EQ(0, Check_LastkollektivGrenze());
    Set_LastkollektivGrenze(11, "Testprogramm");
    // A total equal to the limit is still allowed: 11 collectives against a limit of 11 give no
    // warning, against 10 they do.
    EXPECT_EQ(0, Check_LastkollektivGrenze());
    Set_LastkollektivGrenze(10, "Testprogramm");
    // Queued only for the check that does warn. For the earlier calls, which open no box, the key
    // would stay behind in the queue.
    ZW_Push_Event("key enter");
    EXPECT_EQ(1, Check_LastkollektivGrenze());
    EXPECT_EQ("Warnung", ZW_Message_Title());
    EXPECT_TRUE(Message_Has("Das Programm Testprogramm beschränkt die mögliche Anzahl der Lastkollektive"));
    EXPECT_TRUE(Message_Has("auf insgesamt 10. Es sind aktuell 11 Lastkollektive definiert."));
}


// ---- the window ----------------------------------------------------------------------------------

TEST_F(Verwaltung, WithoutActionsOrLoadCasesTheWindowEndsAtOnce)
{
    // Takes away the actions but leaves the load cases, so the first message is about the actions.
    Reset_Einwirkungs_Zeilen(0);
    ZW_Push_Event("key enter");
    EXPECT_EQ(0, Edit_Nachweise(nullptr));
    EXPECT_EQ((std::vector<std::string>{"Es sind aktuell", "(noch) keine", "Einwirkungen", "definiert!"}),
              ZW_Message_Lines());
    EXPECT_EQ(0, ZW_Sheet_Depth());
    // The actions are published again so that the first check passes and the one for missing load
    // cases is reached.
    Publish_Einwirkungen(0);
    Reset_Lastfall_Zeilen(0);
    ZW_Push_Event("key enter");
    EXPECT_EQ(0, Edit_Nachweise(nullptr));
    // Both messages are built alike; the third line names what is missing.
    EXPECT_EQ("Lastfälle", ZW_Message_Lines()[2]);
    // Each call used up exactly one key: one message box was shown and nothing waited for further
    // input.
    EXPECT_EQ(0, ZW_Queued_Events());
}

// A session: a new proof (type 20 in the window's own sheet), its name typed on its page, and
// the end with "Ende Nachweise" or with "Nachweisbearbeitung abbrechen".
TEST_F(Verwaltung, SessionAddsAProofRenamesItAndEnds)
{
    ZWScreenSize screen("1024x768");
    // Where the window puts the proof page's name field (a first call that is cancelled).
    static ZWItemInfo name_field;
    // The position of the name field is known only while the window is open, so a callback reads
    // it from inside the event loop. The callback is a plain function pointer and cannot capture,
    // hence the static variable.
    Define_Call_Allways_Function([] { name_field = ZW_Item(NachweisSeitenKnoepfe.nName); });
    Activate_Call_Allways_Function(1);
    ZW_Push_Event("button 8");
    EXPECT_EQ(0, Edit_Nachweise(nullptr));
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    // Stops here if the callback never saw the field; the click computed from it would otherwise
    // go to a meaningless place.
    ASSERT_EQ("edit", name_field.kind);
    const std::string click = "click " + std::to_string(name_field.x1 + 5) + " " + std::to_string(name_field.y1 + 5);
    for (int ende : {11, 8}) {
        // The proof of the first round would otherwise still be in the list, and the new one would
        // not be the first.
        Free_Nachweise();
        NachweisArgs args = NachweisArgsStandard;
        // The first "button 1" belongs to the window and opens the new-proof sheet; the second one
        // is the OK of that sheet. Button codes are looked up in the sheet that is open at the
        // time.
        ZW_Push_Event("button 1");
        ZW_Push_Event("choose 13 0");
        ZW_Push_Event("button 1");
        ZW_Push_Event(click.c_str());
        ZW_Push_Event("value Biegung 'oben'");
        ZW_Push_Event(ende == 11 ? "button 11" : "button 8");
        const int result = Edit_Nachweise(&args);
        EXPECT_EQ(ende == 11 ? 1 : 0, result);
        // Holds for both ways out: cancelling returns 0 and leaves args.nachweis at -1, but the
        // proof added during the session stays in the list under its new name.
        ASSERT_NE(nullptr, NachweisKnotenListe.erster);
        const NachweisKnoten* p = NachweisKnotenListe.erster;
        EXPECT_EQ("Biegung `oben`", std::string(Get_Trimmed_Copy(p->name)));  // apostrophes replaced
        EXPECT_EQ(ende == 11 ? 1 : -1, args.nachweis);
        EXPECT_EQ(0, ZW_Sheet_Depth());
        // However it ends, the window removes its tree and its sheet, clears its open flag and
        // leaves no event over.
        EXPECT_EQ(nullptr, NachweisBaum);
        EXPECT_EQ(0, NachweisVerwaltungOffen);
        EXPECT_EQ(0, ZW_Queued_Events());
    }
}

TEST_F(Verwaltung, ProofPageSwitchesTheProofOffAndOn)
{
    // The check box "aktiviert" of the shown proof, clicked once per call.
    NachweisKnoten* p = Proof(1, 20, "A");
    static ZWItemInfo box;
    // Reads the check box's position during a first session that is cancelled, as the click needs
    // real coordinates.
    Define_Call_Allways_Function([] { box = ZW_Item(NachweisSeitenKnoepfe.nAktiviert); });
    Activate_Call_Allways_Function(1);
    NachweisArgs args = NachweisArgsStandard;
    args.nachweis = 1;
    ZW_Push_Event("button 8");
    Edit_Nachweise(&args);
    ASSERT_EQ(1, box.activity);
    const std::string click = "click " + std::to_string(box.x1 + 3) + " " + std::to_string(box.y1 + 3);
    // The proof starts active, so the first click clears bit 0 of the flags and the second sets it
    // again.
    for (int32_t expected : {0, 1}) {
        // Edit_Nachweise writes the last shown selection back into args, so the start proof is
        // named afresh for each call.
        args.nachweis = 1;
        ZW_Push_Event(click.c_str());
        ZW_Push_Event("button 11");
        EXPECT_EQ(1, Edit_Nachweise(&args));
        EXPECT_EQ(expected, p->flags & 1);
    }
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
}

TEST_F(Verwaltung, StartArgumentsSelectTheProofAndFlagsLockTheButtons)
{
    Proof(1, 20, "A");
    NachweisKnoten* b = Proof(2, 20, "B");
    Rule(b, 4, 0, {});
    NachweisArgs args = NachweisArgsStandard;
    // The two flags together lock the buttons for new proofs and for generation; the remaining
    // four stay usable.
    args.modus = 0x2 | 0x20;
    args.nachweis = 2;
    args.extremierung = 4;
    std::vector<int> activity;
    static std::vector<int>* seen;
    seen = &activity;
    // Each button is noted as its code times 10, plus 1 if it can be pressed: 21 is button 2
    // enabled, 10 is button 1 locked. The list is emptied on each call, so the last state before
    // the window closes remains.
    Define_Call_Allways_Function([] {
        seen->clear();
        for (const ZWItemInfo& it : ZW_Sheet_Items())
            if (it.kind == "button" && it.code >= 1 && it.code <= 6) seen->push_back(it.code * 10 + (it.activity == 1));
    });
    Activate_Call_Allways_Function(1);
    ZW_Push_Event("button 11");
    EXPECT_EQ(1, Edit_Nachweise(&args));
    // The callback writes through a static pointer into a local vector and has to be switched off
    // before that vector goes out of scope.
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    EXPECT_EQ(2, Count_Nachweise());
    EXPECT_EQ(2, args.nachweis);
    EXPECT_EQ(4, args.extremierung);
    // New proof and generation locked, rules, collectives and settings free, the rule may be
    // deleted (the buttons in their order on the bar).
    EXPECT_EQ((std::vector<int>{10, 21, 31, 50, 61, 41}), activity);
}

TEST_F(Verwaltung, ExtraButtonsAtMostFourAndTheirPictureFoundIgnoringCase)
{
    ZWScreenSize screen("1024x768");
    // A 4 x 4 red picture at "nad/NAD-EC2-button.BMP" of the private data path.
    std::string bmp = "BM";
    // Appends the value with its lowest byte first, as the BMP format stores numbers: 102 becomes
    // the bytes 66 00 00 00 in hexadecimal.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { bmp += static_cast<char>(v & 0xFF); bmp += static_cast<char>(v >> 8); };
    // File size 54 + 48 = 102, with the pixels starting at byte 54 behind both headers. A row has
    // 4 pixels of 3 bytes, which makes 12; that is already a multiple of 4, so no padding is
    // needed and 4 rows take 48 bytes.
    u32(54 + 48); u32(0); u32(54); u32(40); u32(4); u32(4); u16(1); u16(24); u32(0); u32(48);
    u32(2835); u32(2835); u32(0); u32(0);
    // BMP stores blue, green, red, so 00 00 FF is red. The explicit length 3 is needed because a
    // string built from the bare literal would end at its first zero byte.
    for (int i = 0; i < 16; ++i) bmp += std::string("\x00\x00\xFF", 3);
    std::filesystem::create_directory(dir.path + "/nad");
    if (FILE* f = std::fopen((dir.path + "/nad/NAD-EC2-button.BMP").c_str(), "wb")) {
        std::fwrite(bmp.data(), 1, bmp.size(), f);
        std::fclose(f);
    }
    static int calls;
    calls = 0;
    // The registered name differs from the file in upper and lower case and in the path separator;
    // the picture must be found all the same.
    EXPECT_EQ(1, Register_Nachweis_Button("NAD\\Nad-EC2-Button.bmp", "Parameter", [] { ++calls; }));
    // Fills the places up to four. A picture that does not exist and a null callback are both
    // accepted.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(1, Register_Nachweis_Button("x.bmp", "x", nullptr));
    // The callback adds 100, so even a single call of the refused button would show in the count
    // that is checked at the end.
    EXPECT_EQ(0, Register_Nachweis_Button("fifth.bmp", "fifth", [] { calls += 100; }));
    EXPECT_EQ(4, Count_Nachweis_Buttons());
    static int red;
    red = 0;
    Define_Call_Allways_Function([] {
        // The picture inside the first extra button, from 2 pixels past its corner.
        for (const ZWItemInfo& it : ZW_Sheet_Items())
            if (it.kind == "button" && it.code == 47) {
                int r = 0, g = 0, b = 0;
                // The picture begins 2 pixels inside the button, so an offset of 3 hits its second
                // row and column, clear of the frame.
                ZW_Pixel_RGB(it.x1 + 3, it.y1 + 3, &r, &g, &b);
                red = r == 255 && g == 0 && b == 0;
            }
    });
    Activate_Call_Allways_Function(1);
    ZW_Push_Event("button 47");
    ZW_Push_Event("button 51");  // the fifth would have been 51: the tree has no event waiting
    ZW_Push_Event("button 11");
    EXPECT_EQ(1, Edit_Nachweise(nullptr));
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(1, red);
}

TEST_F(Verwaltung, StandardButtonAsksBeforeItReplacesUserRows)
{
    NachweisKnoten* p = Proof(1, 20, "A");
    ExtremierungsKnoten* e = Rule(p, 1, 0, {{99, 0.5, 0.5, 2.0, 2.0}});
    e->faktormodus = 2;
    int n = 0, regel = 0, basis = 0, klasse = 0, kombination = 0;
    // Builds the rows the button is expected to put in, for comparison. The caller owns the
    // returned array and releases it with free at the end.
    LastfallFaktorZeile* standard = Build_Nachweis_Faktor_Rows(p, &n, &regel, &basis, &klasse, &kombination);
    ASSERT_NE(nullptr, standard);
    // Compare_Faktor_Rows returns 1 for different rows and 0 for equal ones. They must differ at
    // the start, or the equality after "yes" would prove nothing.
    ASSERT_EQ(1, Compare_Faktor_Rows(standard, n, e->zeilen, e->zeilenAnzahl));
    NachweisArgs args = NachweisArgsStandard;
    args.nachweis = 1;
    args.extremierung = 1;
    // No: the rule stays user-defined with its row.
    ZW_Push_Event("button 27");
    ZW_Push_Event("answer no");
    ZW_Push_Event("button 11");
    ASSERT_EQ(1, Edit_Nachweise(&args));
    EXPECT_EQ(2, e->faktormodus);
    ASSERT_EQ(1, e->zeilenAnzahl);
    EXPECT_EQ(99, e->zeilen[0].id);
    EXPECT_EQ((std::vector<std::string>{"Soll der Tabelleninhalt auf", "\"Standard\"", "zurückgesetzt werden?"}),
              ZW_Message_Lines());
    // Yes: the standard rows and factor mode 1.
    ZW_Push_Event("button 27");
    ZW_Push_Event("answer yes");
    ZW_Push_Event("button 11");
    ASSERT_EQ(1, Edit_Nachweise(&args));
    EXPECT_EQ(1, e->faktormodus);
    EXPECT_EQ(0, Compare_Faktor_Rows(standard, n, e->zeilen, e->zeilenAnzahl));
    // Along with the rows the rule takes over the combination rule that Build_Nachweis_Faktor_Rows
    // reported.
    EXPECT_EQ(regel, e->regel[1]);
    EXPECT_EQ(0, e->teilfaktorwahl[0]);
    std::free(standard);
}

TEST_F(Verwaltung, DuplicateTakesTheNextNumberAndTheRows)
{
    NachweisKnoten* p = Proof(1, 20, "A");
    // The last value of a row is its factor, here the product of the two before it: 1.0 * 1.35 =
    // 1.35 and 0.7 * 1.5 = 1.05.
    Collective(p, 2, {{10, 0, 1.0, 1.35, 1.35}, {20, 0, 0.7, 1.5, 1.05}});
    // Leaves a gap after 2, so the test can tell "largest number plus one", which is 6, from
    // "number of the original plus one", which would be 3.
    Collective(p, 5, {});
    NachweisArgs args = NachweisArgsStandard;
    args.nachweis = 1;
    args.lastkollektiv = 2;
    ZW_Push_Event("button 35");  // "Lastkollektiv duplizieren"
    ZW_Push_Event("button 11");
    ASSERT_EQ(1, Edit_Nachweise(&args));
    ASSERT_EQ(3, p->lastkollektivAnzahl);
    const LastkollektivKnoten* d = p->lastkollektivLetztes;
    EXPECT_EQ(6, d->nummer);  // largest number 5 + 1
    EXPECT_EQ(std::string("Lastkollektiv 6") + std::string(15, ' '), d->name);  // 15 + 15 = 30
    ASSERT_EQ(2, d->zeilenAnzahl);
    EXPECT_EQ(20, d->zeilen[1].id);
    EXPECT_DOUBLE_EQ(1.05, d->zeilen[1].faktor);
    // With a shared array, editing or freeing the rows of one collective would also hit the other.
    EXPECT_NE(p->lastkollektivErstes->zeilen, d->zeilen);  // its own copy
    EXPECT_EQ(6, args.lastkollektiv);  // shown last
}

TEST_F(Verwaltung, DeleteKeyAndCursorKeysWorkOnTheTree)
{
    Proof(1, 20, "A");
    Proof(2, 20, "B");
    NachweisArgs args = NachweisArgsStandard;
    args.nachweis = 1;
    // The window opens with proof 1 selected, so one step down reaches proof 2; the delete key
    // then acts on the selected row.
    ZW_Push_Event("key down");  // proof 2
    ZW_Push_Event("key del");
    ZW_Push_Event("answer yes");
    ZW_Push_Event("button 11");
    ASSERT_EQ(1, Edit_Nachweise(&args));
    ASSERT_EQ(1, Count_Nachweise());
    EXPECT_EQ(1, NachweisKnotenListe.erster->nummer);
    // After the last proof is deleted its predecessor is shown, and that is the number the window
    // reports back.
    EXPECT_EQ(1, args.nachweis);
}

// ---- options ---------------------------------------------------------------------------------------

class Optionen : public Verwaltung {
protected:
    // The option names stand between the bytes AE and AF. The literals are split after \xAE
    // because a hex escape takes in all hex digits that follow: "\xAEA" would be read as one
    // escape and not as the byte AE and the letter A.
    void SetUp() override
    {
        Verwaltung::SetUp();
        // A; B depends on A; C on B; a radio group (descriptors 3, 4, 5) of the values 10, 20, 30.
        Types(Type("40 1 1 1 1 1 1 1 2 2 1",
                   "  1 L 1 # 0 \xAE" "A\xAF\n"
                   "  2 L 1 ( 1 0 ) 0 \xAE" "B\xAF\n"
                   "  3 L 1 ( 2 0 ) 0 \xAE" "C\xAF\n"
                   "  4 A 20 7 10 # 0 \xAE" "R1\xAF\n"
                   "  5 A 0 7 20 # 0 \xAE" "R2\xAF\n"
                   "  6 A 0 7 30 # 0 \xAE" "R3\xAF\n",
                   "2\n 1 0 \xAEStäbe\xAF\n 2 2 \xAEKnoten\xAF"));
    }
};

TEST_F(Optionen, DependentSwitchesFollowTheirChain)
{
    const NachweisTyp* t = Find_Nachweis_Typ(40);
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(6, t->optionsanzahl);
    // Arrays count from 0 while the type's descriptors count from 1, so A, B and C are v[0] to
    // v[2] and the radio group begins at v[3].
    int32_t v[NACHWEIS_OPTIONEN_MAX] = {1, 1, 1, 10, 0, 0};
    int32_t act[NACHWEIS_OPTIONEN_MAX] = {};
    Start_Optionen_Aktivitaet(t, v, act);
    EXPECT_EQ(1, act[0]);
    EXPECT_EQ(1, act[1]);
    EXPECT_EQ(1, act[2]);
    // Clearing A disables B and C.
    v[0] = 0;
    // B keeps its value 1 while A is cleared, yet C is disabled too. The update must therefore
    // look at whether B is enabled itself and not only at its value. Disabled is -1, enabled is 1.
    Update_Optionen_Aktivitaet(t, v, act);
    EXPECT_EQ(-1, act[1]);
    EXPECT_EQ(-1, act[2]);
    // Setting A again enables B, and C only while B is set.
    v[0] = 1;
    v[1] = 0;
    Update_Optionen_Aktivitaet(t, v, act);
    EXPECT_EQ(1, act[1]);
    EXPECT_EQ(-1, act[2]);
    v[1] = 1;
    Update_Optionen_Aktivitaet(t, v, act);
    EXPECT_EQ(1, act[2]);
    // The radio buttons depend on nothing.
    EXPECT_EQ(1, act[3]);
    // Index 5 is the third radio button; its group starts at index 3, the place where the group's
    // chosen value is kept.
    EXPECT_EQ(3, First_Option_Of_Gruppe(t, 5));
}

std::vector<int> g_activity;
// Runs on each pass of the event loop and starts the list anew, so it ends with the state just
// before the window closed. Only the option controls are of kind "choice"; the push buttons are
// left out.
void Record_Activity(void)
{
    g_activity.clear();
    for (const ZWItemInfo& it : ZW_Sheet_Items())
        if (it.kind == "choice") g_activity.push_back(it.activity);
}

// The window "Nachweisoptionen" is centred on 1024 x 768 at the type's size; the controls stand
// at x1 + 15, y1 + 46 + 19 i.
TEST_F(Optionen, WindowStoresTheRadioValueAtTheGroupsFirstDescriptor)
{
    ZWScreenSize screen("1024x768");
    Pages();
    NachweisKnoten* p = Proof(1, 40);
    p->optionen[0] = p->optionen[1] = p->optionen[2] = 1;
    p->optionen[3] = 20;
    p->optionen[4] = 99;  // not a first descriptor: becomes 0
    Show_Nachweis_Page(p);
    const NachweisTyp* t = p->typ;
    const int x1 = (1024 - t->fensterbreite) / 2, y1 = (768 - t->fensterhoehe) / 2;
    // Aims 4 pixels inside control i. For the third radio button, i = 5, the click is at y1 + 46 +
    // 95 + 4 = y1 + 145.
    auto at = [&](int i) {
        return "click " + std::to_string(x1 + 15 + 4) + " " + std::to_string(y1 + 46 + 19 * i + 4);
    };
    ZW_Push_Event(at(0).c_str());  // A off
    ZW_Push_Event("wait");
    ZW_Push_Event(at(5).c_str());  // R3
    ZW_Push_Event("button 999");
    Define_Call_Allways_Function(Record_Activity);
    Activate_Call_Allways_Function(1);
    Edit_Nachweis_Optionen();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    // After A was cleared and before OK: B and C disabled, the radio buttons enabled.
    EXPECT_EQ((std::vector<int>{1, -1, -1, 1, 1, 1}), g_activity);
    EXPECT_EQ(0, p->optionen[0]);
    // Clearing A only disables B; the stored value of B survives and applies again once A is set.
    EXPECT_EQ(1, p->optionen[1]);
    // The group stores the value of the chosen button, 30, and not its position. The entries of
    // the other two radio buttons are set to 0.
    EXPECT_EQ(30, p->optionen[3]);
    EXPECT_EQ(0, p->optionen[4]);
    EXPECT_EQ(0, p->optionen[5]);
    Undefine_Prop_Sheet();
}

TEST_F(Optionen, SlotListsAndButtonsAreBottomAligned)
{
    const struct {
        int slots, list, slot;
    } cases[] = {{3, 0, 0}, {3, 2, 2}, {2, 0, -1}, {2, 1, 0}, {2, 2, 1}, {1, 1, -1}, {1, 2, 0}, {0, 2, -1}};
    // With n slots the three lists are filled from the bottom, so slot = list - (3 - n), and a
    // negative result becomes -1. For two slots, list 0 has none, list 1 is slot 0 and list 2 is
    // slot 1.
    for (const auto& c : cases) EXPECT_EQ(c.slot, Nachweis_Slot_Of(c.list, c.slots)) << c.slots << " " << c.list;
    // The type has two slots: the third list sets slot 1 (its objects are chosen in mode 2).
    Pages();
    NachweisKnoten* p = Proof(1, 40);
    Show_Nachweis_Page(p);
    NachweisSeitenFelder.slotModus[2] = 2;
    Set_Nachweis_Slot_Modus(21);
    EXPECT_EQ(2, p->objektmodus[1]);
    EXPECT_EQ(0, p->objektmodus[0]);
    EXPECT_EQ(1, ZW_Item(NachweisSeitenKnoepfe.nSlotKnopf[2]).activity);
    EXPECT_EQ(0, ZW_Item(NachweisSeitenKnoepfe.nSlotKnopf[0]).activity);  // no slot behind it
    Undefine_Prop_Sheet();
}

TEST_F(Optionen, InactiveProofShowsTheRedLineAndEverythingLower)
{
    Pages();
    NachweisKnoten* p = Proof(1, 40);
    // Returns the y position of the type heading, or -1 without an area or heading. If both calls
    // returned -1 the comparison would still fail, since it asks for a difference of 20.
    auto first_heading_y = [&]() {
        const ScrollViewArea* a = View_Area_Record(Nachweis_Eigenschaften_Area());
        for (const ScrollViewItem* it = a ? a->first : nullptr; it; it = it->next)
            if (it->kind == VIEW_TEXT && std::string(it->text) == "NACHWEISTYP:") return it->y;
        return -1;
    };
    Show_Nachweis_Page(p);
    const int active = first_heading_y();
    // Clears the active bit; the page has to be shown again for the red line to be added and the
    // items below it to move down by 20.
    p->flags = 0;
    Show_Nachweis_Page(p);
    EXPECT_EQ(active + 20, first_heading_y());
    Undefine_Prop_Sheet();
}

}  // namespace

// ---- general settings sheet ----------------------------------------------------------------------

namespace {

TEST_F(Verwaltung, SettingsStandardValuesFollowTheServiceClass)
{
    AllgemeineNachweiseinstellungenSatz s = AllgemeineNachweiseinstellungenStandard;
    s.kmodStandard = 1;
    s.gammaMStandard = 1;
    s.grenzwerteStandard = 1;
    // The stored class counts from 0, so value 2 stands for service class 3. The first two classes
    // share their kmod values and differ only in kdef, 0.6 against 0.8.
    const struct {
        int klasse;
        double kmod[5], kdef;
    } cases[] = {{0, {0.6, 0.7, 0.8, 0.9, 1.1}, 0.6},
                 {1, {0.6, 0.7, 0.8, 0.9, 1.1}, 0.8},
                 {2, {0.5, 0.55, 0.65, 0.7, 0.9}, 2.0}};  // service class 3
    for (const auto& c : cases) {
        s.nutzungsklasse = c.klasse;
        Apply_Nachweiseinstellungen_Standard(&s, 0);
        for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(c.kmod[i], s.kmod[i]) << c.klasse << " " << i;
        EXPECT_DOUBLE_EQ(c.kdef, s.kdef) << c.klasse;
    }
    EXPECT_DOUBLE_EQ(1.3, s.gammaM[0]);
    EXPECT_DOUBLE_EQ(1.3, s.gammaM[1]);
    EXPECT_DOUBLE_EQ(1.0, s.gammaM[2]);
    const double limits[6] = {300, 150, 200, 100, 200, 100};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(limits[i], s.spannweitenTeiler[i]);
    // DIN 1045-1: γc / γs persistent 1.5 / 1.15, accidental 1.3 / 1.0, fatigue and seismic 1.5 / 1.15.
    Apply_Nachweiseinstellungen_Standard(&s, 1);
    const double f[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(f[i], s.din1045Faktoren[i]);
    // Unticked boxes leave the values.
    s.kmodStandard = 0;
    // 0.33 occurs in none of the classes, so it could not come back by chance if the standard
    // values were applied after all.
    s.kmod[0] = 0.33;
    Apply_Nachweiseinstellungen_Standard(&s, 0);
    EXPECT_DOUBLE_EQ(0.33, s.kmod[0]);
}

TEST_F(Verwaltung, SettingsSheetOpensOnlyWithOptionsAndPresetsTheEurocodeRules)
{
    NachweisEditorOptionen = 0;
    // Set to 0 so that the preset 11 in the second part can be recognised as a change made by the
    // call.
    AllgemeineNachweiseinstellungen.AutomatischeExtremierungen = 0;
    Edit_Allgemeine_Nachweiseinstellungen();
    EXPECT_EQ(0, ZW_Count_Calls("Define_Prop_Sheet"));
    // With the Eurocode group and no proof yet the rules are preset to 11, even on cancel.
    NachweisEditorOptionen = 31 | 0x20;
    AllgemeineNachweiseinstellungen.gammaGWahl = 2;
    // Cancels the sheet. The preset is written regardless, while the stored choice 2 for gammaG
    // must come through unchanged.
    ZW_Push_Event("button 2");
    Edit_Allgemeine_Nachweiseinstellungen();
    EXPECT_EQ(11, AllgemeineNachweiseinstellungen.AutomatischeExtremierungen);
    EXPECT_EQ(2, AllgemeineNachweiseinstellungen.gammaGWahl);
    EXPECT_NE(std::string::npos, ZW_Last_Call("Define_Prop_Sheet").find("Allgemeine Nachweiseinstellungen"));
    // With a proof: OK keeps a stored altitude of -1 as 0 and takes the four boxes as they were.
    Proof(1, 20);
    AllgemeineNachweiseinstellungen.UeberNN1000m = -1;
    // Unlike the preset 11, so that a preset applied by mistake would show. With a proof in the
    // list the stored value 8 has to stay.
    AllgemeineNachweiseinstellungen.AutomatischeExtremierungen = 8;
    ZW_Push_Event("button 1");
    Edit_Allgemeine_Nachweiseinstellungen();
    EXPECT_EQ(0, AllgemeineNachweiseinstellungen.UeberNN1000m);
    EXPECT_EQ(8, AllgemeineNachweiseinstellungen.AutomatischeExtremierungen);
}

}  // namespace
