// Management window, tree, pages, renumbering and deletion of the actions editor.
#include <string>
#include <vector>

#include "nachweise/actions/assistent.h"
#include "nachweise/actions/einwirk_baum.h"
#include "nachweise/actions/einwirk_extern.h"
#include "nachweise/actions/einwirk_fenster.h"
#include "nachweise/actions/einwirk_seiten.h"
#include "nachweise/actions/einwirk_struktur.h"
#include "nachweise/actions/einwirk_typen.h"
#include "nachweise/actions/einwirk_uebersicht.h"
#include "nachweise/testing/nachweise_fixture.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Stored names are padded with blanks to a fixed width; only the trailing ones go, so blanks
// inside a name stay and a name of blanks becomes empty.
std::string Trim(const char* s)
{
    std::string t = s;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// Reads the tree as it stands, from the first row to the last, so order and nesting can be
// compared as a flat list of texts.
std::vector<std::string> Rows()
{
    std::vector<std::string> v;
    for (int i = 0; i < getTreeViewRowCount(EinwirkBaum); ++i)
        v.push_back(getTreeViewItem(getTreeViewRow(EinwirkBaum, i))->text);
    return v;
}

class Window : public EditorTest {
protected:
    void TearDown() override
    {
        // The tree items point to the records (item->object), so the tree goes before the base
        // fixture tears down.
        Delete_Einwirk_Baum();
        EditorTest::TearDown();
    }
};

// Ends the window with "Bearbeitung beenden" after the queued events.
int Finish(EinwirkArgs* args = nullptr)
{
    // The end button joins the queue behind whatever the test has pushed, so a test must push its
    // own events before calling this. Without it the window would have no event left that ends it.
    ZW_Push_Event("button 12");
    return Edit_Einwirkungen(args);
}

TEST_F(Window, EmptyStructureShowsOnlyTheRoot)
{
    Build_Einwirk_Baum(1);
    // The groups for imperfections and for cases without a proof are missing as well: they appear
    // only once they have members.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Gesamte Belastung"}));
}

TEST_F(Window, TreeOrderSubfoldersBeforeOwnCasesAndGroupsLast)
{
    EinwirkungsKnoten* a = Action(1, 2, 8, "Wind");
    LastfallordnerKnoten* f = Folder("Ordner", 1, 0, a);
    Folder("Unter", 0, 0, a, f);
    Case(1, "im Ordner", a, f);
    // The last folder in the list is "Unter", created just above as a subfolder of "Ordner".
    Case(2, "im Unterordner", a, EinwirkungsListen.ordnerLetzter);
    Case(3, "direkt", a);
    Case(4, "frei", nullptr);
    Create_ImperfektionsKnoten()->nummer = 1;
    // State 2 means open. The action and both folders need it, as the expected rows include what
    // lies inside them.
    a->baumzustand = 2;
    for (LastfallordnerKnoten* o = EinwirkungsListen.ordnerErster; o; o = o->nachfolger) o->baumzustand = 2;
    Build_Einwirk_Baum(1);
    // Within a folder the subfolder with its case comes before the folder's own case, and the
    // cases directly under the action follow its folders. The row "1: " is the imperfection, which
    // has a number but no name.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Gesamte Belastung", "1: Wind", "Ordner", "Unter",
                                                "2: im Unterordner", "1: im Ordner", "3: direkt",
                                                "Imperfektionen", "1: ", "Lastfälle ohne Nachweis",
                                                "4: frei"}));
}

TEST_F(Window, SelectedLoadCaseIsSelectedAgainAfterARebuild)
{
    EinwirkungsKnoten* a = Action(1, 1, 1, "G");
    a->baumzustand = 0;  // closed: showing the case opens it
    LastfallKnoten* c = Case(7, "Eg", a);
    // The selection is kept as ids, not as a pointer into the tree, and so can be set before any
    // tree exists.
    Set_Aktuelle_Einwirk_Auswahl(a->id, c->id, -1);
    Build_Einwirk_Baum(1);
    TreeViewElement* sel = getTreeViewSelection(EinwirkBaum);
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(getTreeViewItem(sel)->object, c);
    // After the items are removed the selection is set again before the rebuild, which has to find
    // the case by its id a second time.
    Remove_Einwirk_Baumelemente(0);
    Set_Aktuelle_Einwirk_Auswahl(a->id, c->id, -1);
    Build_Einwirk_Baum(0);
    EXPECT_EQ(getTreeViewItem(getTreeViewSelection(EinwirkBaum))->object, c);
}

TEST_F(Window, NewActionsNumbersAndTheFinishingButton)
{
    EinwirkungsKnoten* g = Action(1, 1, 1, "G");
    ZW_Push_Event("button 2");
    ZW_Push_Event("value Wind");  // the cursor is in the new action's name
    ZW_Push_Event("button 2");
    EinwirkArgs args = EinwirkArgsStandard;
    // Ending with the finishing button returns 1 and writes the ids of the last shown element to
    // args; cancelling returns 0 and leaves them.
    EXPECT_EQ(Finish(&args), 1);
    ASSERT_EQ(EinwirkungsListen.einwirkungAnzahl, 3);
    EinwirkungsKnoten* second = g->nachfolger;
    EXPECT_EQ(Trim(second->bezeichnung), "Wind");
    // An action added after others starts in category 2; the first one of an empty structure gets
    // 1, as the next test shows.
    EXPECT_EQ(second->kategorie, 2);
    EXPECT_EQ(second->nummer, 2);
    // Each new action continues the numbering, so the two presses give 2 and 3 after the existing
    // 1.
    EXPECT_EQ(second->nachfolger->nummer, 3);
    EXPECT_EQ(args.einwirkung_id, second->nachfolger->id);  // last shown
}

TEST_F(Window, FirstActionOfAnEmptyStructureGetsCategoryOne)
{
    const int none[10] = {};
    Set_Assistent_Seiten(none, 0, 10);  // no scheme: the assistant shows no window
    ZW_Push_Event("button 2");
    Finish();
    // Stops the test here if no action was made, as the next line reads through the pointer.
    ASSERT_NE(EinwirkungsListen.einwirkungErster, nullptr);
    EXPECT_EQ(EinwirkungsListen.einwirkungErster->kategorie, 1);
}

// The notice on proofs already defined follows the count the proof editor hands over (a
// stand-in here); unregistered, no proofs are counted.
TEST_F(Window, ProofNoticeOnlyWithProofsCounted)
{
    // This local type hides the helper Case() inside the test, so load cases cannot be created
    // here.
    struct Case {
        int (*count)(void);
        bool notice;
    };
    // Lambdas without a capture convert to the plain function pointer that the hook takes.
    const Case cases[] = {{nullptr, false}, {[] { return 0; }, false}, {[] { return 2; }, true}};
    for (const Case& c : cases) {
        // All three rows run within one test, so each has to start from fresh records by itself.
        Reset();
        Action(1, 1, 1, "G");
        EinwirkNachweis.anzahl_nachweise = c.count;
        EXPECT_EQ(Finish(), 1);
        // The hook is global, so it is taken out directly after the session and before anything
        // else can ask for the count.
        EinwirkNachweis.anzahl_nachweise = nullptr;
        bool shown = false;
        for (const std::string& line : ZW_Get_Call_Log())
            if (line.find("Es sind bereits Nachweise definiert!") != std::string::npos) shown = true;
        EXPECT_EQ(c.notice, shown) << (c.count ? c.count() : -1);
        // TearDown runs only once after the loop, so the tree of each pass is deleted here, before
        // the next Reset() removes the records behind it.
        Delete_Einwirk_Baum();
    }
}

TEST_F(Window, NumberZeroKeepsTheOldNumberAndCancelKeepsTheIds)
{
    EinwirkungsKnoten* a = Action(4, 1, 1, "G");
    // The 629 x 529 window centred on the 792 x 545 screen: left 82, top 8; the number field
    // of the action page at (82 + 70 + 271, 8 - 2 + 101).
    const char* click = "click 425 109";
    // The number field belongs to the action page, so the action must be selected before the
    // click. 425, 109 lies two pixels inside the field's corner at 423, 107.
    ZW_Push_Event("tree select 4: G");
    ZW_Push_Event(click);
    ZW_Push_Event("value 0");
    ZW_Push_Event(click);
    ZW_Push_Event("value 6");
    EinwirkArgs args = EinwirkArgsStandard;
    // An id that no record has, so any write to args on cancelling would show.
    args.einwirkung_id = 99;
    // Button 10 cancels. Finish() is not used, as it would queue the finishing button as well.
    ZW_Push_Event("button 10");
    EXPECT_EQ(Edit_Einwirkungen(&args), 0);
    EXPECT_EQ(args.einwirkung_id, 99);  // cancelled: the ids stay
    // Input goes into the record as soon as it is made. Cancelling does not take it back; it only
    // leaves the ids in args alone.
    EXPECT_EQ(a->nummer, 6);            // 0 was refused, 6 taken
}

TEST_F(Window, FlagMakesNewLoadCaseNeedAnAction)
{
    EinwirkungsKnoten* a = Action(1, 1, 1, "G");
    EinwirkArgs args = EinwirkArgsStandard;
    // With this flag a new load case can be made only while an action is chosen, so button 3 is
    // greyed on the root page.
    args.flags = 0x80;
    // The statement runs in a child process that ends with code 4. Its event queue goes with it,
    // so the events pushed below start from an empty queue.
    EXPECT_EXIT(  // root page: the button is greyed, a script cannot press it
        {
            ZW_Push_Event("button 3");
            Finish(&args);
        },
        ::testing::ExitedWithCode(4), "has button 3 greyed or hidden");
    ZW_Push_Event("tree select 1: G");
    ZW_Push_Event("button 3");
    Finish(&args);
    // Guards the read through lastfallErster on the next line.
    ASSERT_EQ(EinwirkungsListen.lastfallAnzahl, 1);
    EXPECT_EQ(EinwirkungsListen.lastfallErster->einwirkung, a);
}

TEST_F(Window, NewLoadCaseLandsInTheCurrentFolder)
{
    EinwirkungsKnoten* a = Action(1, 1, 1, "G");
    LastfallordnerKnoten* f = Folder("Ordner", 0, 0, a);
    f->baumzustand = 2;
    a->baumzustand = 2;
    ZW_Push_Event("tree select Ordner");
    ZW_Push_Event("button 3");
    Finish();
    ASSERT_EQ(EinwirkungsListen.lastfallAnzahl, 1);
    // The new case takes both the selected folder and that folder's action, so the two links
    // agree.
    EXPECT_EQ(EinwirkungsListen.lastfallErster->ordner, f);
    EXPECT_EQ(EinwirkungsListen.lastfallErster->einwirkung, a);
}

TEST_F(Window, ProtectedActionCannotBeDeletedByButtonOrKey)
{
    EinwirkungsKnoten* a = Action(1, 1, 1, "G");
    EinwirkArgs args = EinwirkArgsStandard;
    // The flag works together with the id set on the next line: it protects this one action.
    args.flags = 0x200;
    args.geschuetzte_einwirkung_id = a->id;
    // The delete button is greyed: a script cannot press it.
    EXPECT_EXIT(
        {
            ZW_Push_Event("tree select 1: G");
            ZW_Push_Event("button 5");
            Finish(&args);
        },
        ::testing::ExitedWithCode(4), "has button 5 greyed or hidden");
    // The delete key asks nothing (a question would take the end button and end the session).
    ZW_Push_Event("tree select 1: G");
    ZW_Push_Event("key del");
    Finish(&args);
    EXPECT_EQ(EinwirkungsListen.einwirkungAnzahl, 1);
}

TEST_F(Window, ClosingAnActionNodeStoresItsState)
{
    EinwirkungsKnoten* a = Action(1, 1, 1, "G");
    a->baumzustand = 2;
    // The node needs a child, as one without any has nothing to close.
    Case(1, "Eg", a);
    // The event toggles the node: it starts open with state 2, so this closes it and 0 is stored.
    ZW_Push_Event("tree open 1: G");
    Finish();
    EXPECT_EQ(a->baumzustand, 0);
}

TEST_F(Window, FolderActionChangeMovesTheSubtree)
{
    EinwirkungsKnoten* a = Action(1, 1, 1, "G");
    EinwirkungsKnoten* b = Action(2, 2, 8, "W");
    // A chain of three folders, Oben, Mitte and Unten, with the case in the lowest one, so the
    // change has to reach down through more than one level.
    LastfallordnerKnoten* p = Folder("Oben", 0, 0, a);
    LastfallordnerKnoten* f = Folder("Mitte", 0, 0, a, p);
    LastfallordnerKnoten* u = Folder("Unten", 0, 0, a, f);
    LastfallKnoten* c = Case(1, "x", a, u);
    a->baumzustand = p->baumzustand = 2;
    ZW_Push_Event("tree select Mitte");
    // Entry 1 counts from zero in the list of actions: 0 is "G", 1 is "W".
    ZW_Push_Event("choose 25 1");
    Finish();
    EXPECT_EQ(f->einwirkung, b);
    // "Oben" stays with the first action. A folder and its parent must share one action, so
    // "Mitte" is cut off from it and becomes a top folder of the second.
    EXPECT_EQ(f->oberordner, nullptr);
    // Everything below the moved folder follows, so the subfolder and its case name the same
    // action as "Mitte".
    EXPECT_EQ(u->einwirkung, b);
    EXPECT_EQ(c->einwirkung, b);
}

TEST_F(Window, RenumberingFollowsTheTreeOrder)
{
    EinwirkungsKnoten* a = Action(1, 1, 1, "A");
    EinwirkungsKnoten* b = Action(2, 2, 8, "B");
    // The old numbers run against the tree order on purpose; the free case has 1 but must end up
    // last.
    LastfallKnoten* frei = Case(1, "frei", nullptr);
    LastfallKnoten* a_direkt = Case(2, "a direkt", a);
    LastfallordnerKnoten* af = Folder("af", 0, 0, a);
    LastfallordnerKnoten* au = Folder("au", 0, 0, a, af);
    LastfallKnoten* a_f = Case(3, "a f", a, af);
    LastfallKnoten* a_u = Case(4, "a u", a, au);
    LastfallordnerKnoten* bf = Folder("bf", 0, 0, b);
    LastfallordnerKnoten* bu = Folder("bu", 0, 0, b, bf);
    LastfallKnoten* b_f = Case(5, "b f", b, bf);
    LastfallKnoten* b_u = Case(6, "b u", b, bu);
    // Action by action, the cases of subfolders come first, then those of the folder itself, then
    // those directly under the action, and the free ones at the end. So "a u" goes from 4 to 1, "a
    // f" from 3 to 2, and "frei" from 1 to 6.
    Renumber_Lastfaelle();
    EXPECT_EQ(a_u->nummer, 1);
    EXPECT_EQ(a_f->nummer, 2);
    EXPECT_EQ(a_direkt->nummer, 3);
    EXPECT_EQ(b_u->nummer, 4);
    EXPECT_EQ(b_f->nummer, 5);
    EXPECT_EQ(frei->nummer, 6);
}

TEST_F(Window, DeletingAnActionLeavesItsCasesWithoutAction)
{
    EinwirkungsKnoten* a = Action(1, 1, 1, "A");
    LastfallordnerKnoten* f = Folder("f", 0, 0, a);
    Folder("u", 0, 0, a, f);
    LastfallKnoten* c1 = Case(1, "x", a, f);
    LastfallKnoten* c2 = Case(2, "y", a);
    a->baumzustand = 2;
    ZW_Push_Event("tree select 1: A");
    ZW_Push_Event("button 5");
    // Deleting an action asks first. The answer must be queued ahead of the finishing button,
    // which the question would otherwise take.
    ZW_Push_Event("answer yes");
    Finish();
    EXPECT_EQ(EinwirkungsListen.einwirkungAnzahl, 0);
    // Both folders go with their action, the subfolder too.
    EXPECT_EQ(EinwirkungsListen.ordnerAnzahl, 0);
    EXPECT_EQ(EinwirkungsListen.ordnerErster, nullptr);
    EXPECT_EQ(EinwirkungsListen.lastfallAnzahl, 2);
    // The cases are kept, so c1 and c2 are still valid here. Their links to the action and the
    // folder must be cleared, as both records are gone.
    EXPECT_EQ(c1->einwirkung, nullptr);
    EXPECT_EQ(c1->ordner, nullptr);
    EXPECT_EQ(c2->einwirkung, nullptr);
    EXPECT_EQ(EinwirkFenster.seite, SEITE_KEINE);  // the window has ended
}

TEST_F(Window, OhneNachweisPageDeletesAllFreeCasesWithoutAsking)
{
    EinwirkungsKnoten* a = Action(1, 1, 1, "A");
    Case(1, "x", a);
    Case(2, "frei", nullptr);
    Case(3, "frei2", nullptr);
    ZW_Push_Event(u8"tree select Lastfälle ohne Nachweis");
    // No answer is queued, as no question comes up; only the case that belongs to an action
    // remains out of three.
    ZW_Push_Event("button 5");
    Finish();
    EXPECT_EQ(EinwirkungsListen.lastfallAnzahl, 1);
}

TEST_F(Window, BridgeFamilyShowsOnlyFourCategoryLabels)
{
    EinwirkungsListen.darstellungsnorm = 5;
    // Fills the label table for the family set just before, so the family has to be set first.
    Set_Einwirkungstyp_Texte(0);
    for (int k = 0; k < 7; ++k) {
        const bool shown = k == 0 || k == 1 || k == 4 || k == 5;
        // A label that is not used holds a single blank, not an empty string.
        EXPECT_EQ(std::string(EinwirkungstypTexte[k]) != " ", shown) << k;
    }
    for (int t = 7; t < 18; ++t) EXPECT_STREQ(EinwirkungstypTexte[t], " ");
    EinwirkungsListen.darstellungsnorm = 0;
    EXPECT_STREQ(Get_Einwirkungstyp_Name(2, 8), "veränderliche Windlasten");
    // A type without a name in the current family gives question marks instead of an empty text or
    // a null pointer.
    EXPECT_STREQ(Get_Einwirkungstyp_Name(2, 12), "????????");
    EinwirkungsListen.darstellungsnorm = 1;
    EXPECT_STREQ(Get_Einwirkungstyp_Name(7, 1), "????????");
}

TEST_F(Window, BridgeFamilyLoadCaseOutsideFoldersShowsTheWarningAndNoTypeList)
{
    EinwirkungsListen.darstellungsnorm = 5;
    EinwirkungsKnoten* a = Action(1, 1, 1, "G");
    Case(1, "Eg", a);
    a->baumzustand = 2;
    EinwirkArgs args = EinwirkArgsStandard;
    // Together with the list of permitted categories below, which holds just category 5.
    args.flags = 0x20;
    args.kategorieAnzahl = 1;
    args.kategorien[0] = 5;
    ZW_Push_Event("tree select 1: Eg");
    ZW_Push_Event("wait");
    ZW_Push_Event("button 12");
    // Starts with a value other than 0, so the 0 expected at the end has to come from the list
    // itself.
    int type_list_activity = 99;
    bool warning = false;
    // Inspect while the page is shown: the window runs to its end, so look at the log.
    Edit_Einwirkungen(&args);
    for (const std::string& line : ZW_Get_Call_Log())
        if (line.find(u8"spezifischen Lastfallordner zugeordnet") != std::string::npos) warning = true;
    // Activity 0 means hidden. It can still be read after the window has ended, unlike the page
    // itself, which only the log shows.
    type_list_activity = ZW_Stringlist_Activity(EinwirkSeiten.l_typ);
    EXPECT_TRUE(warning);
    EXPECT_EQ(type_list_activity, 0);
}

// The controls of the shown page: no two that are not hidden overlap, and the texts of hidden
// controls leave no grey ghost on the screen.
struct Seitenbild {
    // -1 stands for not measured yet. The callback uses it to run just once, and a test that
    // expects 0 fails if the callback never got to measure.
    int ueberlappend = -1;
    int geister = -1;
};
// Global because the callback takes no arguments and returns nothing.
Seitenbild g_bild;

void Seite_Ansehen(void)
{
    // Once, when the window waits after the page of the last "tree select".
    const std::vector<ZWItemInfo> items = ZW_Sheet_Items();
    // One queued event means that only the finishing button is left, so the last page is on the
    // screen. The title check keeps out other sheets that may be open at that moment.
    if (g_bild.geister >= 0 || ZW_Queued_Events() != 1 || items.empty() ||
        items[0].text != "Verwaltung der Einwirkungen")
        return;
    std::vector<ZWItemInfo> controls;
    // Hidden controls have activity 0 and may share their place with others, so they are left out
    // of the comparison.
    for (const ZWItemInfo& i : items)
        if (i.activity != 0 && (i.kind == "list" || i.kind == "choice" || i.kind == "float" ||
                                i.kind == "edit"))
            controls.push_back(i);
    g_bild.ueberlappend = 0;
    for (size_t a = 0; a < controls.size(); ++a)
        for (size_t b = a + 1; b < controls.size(); ++b) {
            const ZWItemInfo &p = controls[a], &q = controls[b];
            // Adds 1 for each pair that meets in both directions. The corners belong to the
            // controls, so x ranges 10 to 20 and 20 to 30 already overlap.
            g_bild.ueberlappend += p.x1 <= q.x2 && q.x1 <= p.x2 && p.y1 <= q.y2 && q.y1 <= p.y2;
        }
    // The grey pixels of a connected text whose button (left of it on its row) is hidden.
    g_bild.geister = 0;
    for (const ZWItemInfo& t : items) {
        if (t.kind != "conntext" || t.text == " ") continue;
        bool hidden_owner = false;
        // The text has no link to its button, so the owner is found by position: a hidden choice
        // to the left whose rows, widened by 2 pixels, contain the top of the text. A button at
        // 100 to 110 takes tops from 98 to 112.
        for (const ZWItemInfo& o : items)
            if (o.activity == 0 && o.kind == "choice" && o.x1 < t.x1 && t.y1 >= o.y1 - 2 &&
                t.y1 <= o.y2 + 2)
                hidden_owner = true;
        if (!hidden_owner) continue;
        // Any grey pixel left in the text's rectangle was drawn before its button was hidden and
        // not cleared.
        for (int y = t.y1; y <= t.y2; ++y)
            for (int x = t.x1; x <= t.x2; ++x) g_bild.geister += ZW_Pixel(x, y) == DGREY_CI;
    }
}

// Shows the tree elements' pages one after the other in the management window and looks at the
// last one (g_bild).
void Seiten_Zeigen(const std::vector<const char*>& seiten)
{
    for (const char* seite : seiten) ZW_Push_Event((std::string("tree select ") + seite).c_str());
    // This keeps the window open for one more round after the last page, with just the finishing
    // button behind it, which is the moment the callback looks for.
    ZW_Push_Event("wait");
    ZW_Push_Event("button 12");
    // Back to -1, as the callback would skip its work while the result of an earlier call is still
    // there.
    g_bild = Seitenbild{};
    Define_Call_Allways_Function(Seite_Ansehen);
    Activate_Call_Allways_Function(1);
    Edit_Einwirkungen(nullptr);
    // Switched off before the pointer is removed, so the callback cannot be called once it is
    // null.
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
}

TEST_F(Window, PagesNeitherOverlapNorLeaveGhosts)
{
    // DIN 1055-100: the action page shows all category and type labels; the load case of the
    // action outside folders, alternative, shows its three lists and the ten group choices.
    EinwirkungsListen.darstellungsnorm = 0;
    EinwirkungsKnoten* a = Action(1, 2, 1, "Nutzlast");
    LastfallKnoten* c = Case(1, "Stellung 1", a);
    // Makes the case an alternative one, which brings the ten group choices onto its page.
    c->typ = 2;
    a->baumzustand = 2;
    Seiten_Zeigen({"1: Nutzlast", "1: Stellung 1"});
    EXPECT_EQ(g_bild.ueberlappend, 0);
    EXPECT_EQ(g_bild.geister, 0);
}

TEST_F(Window, PageChangesInEitherOrderLeaveNoOverlapNorGhost)
{
    // One structure with a folder; the page shown last is looked at after the others of the
    // sequence were shown before it, in both families.
    struct {
        // The family, set before the records are made, because it decides which controls a page
        // shows.
        int norm;
        std::vector<const char*> pages;
    } faelle[] = {
        {0, {"1: Nutzlast", "Ordner", "1: Stellung 1"}},
        {0, {"1: Stellung 1", "Ordner", "1: Nutzlast"}},
        {0, {"2: Stellung 2", "1: Stellung 1", "Ordner"}},
        {5, {"Ordner", "1: Stellung 1", "1: Nutzlast"}},
        {5, {"1: Nutzlast", "2: Stellung 2", "Ordner"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.norm);
        // Names the page that was looked at, so a failure can be told from the other sequences.
        SCOPED_TRACE(f.pages.back());
        EinwirkungsListen.darstellungsnorm = f.norm;
        EinwirkungsKnoten* a = Action(1, 2, 1, "Nutzlast");
        LastfallordnerKnoten* o = Folder("Ordner", 2, 1, a);
        o->baumzustand = 2;
        LastfallKnoten* c = Case(1, "Stellung 1", a, o);
        c->typ = 2;
        Case(2, "Stellung 2", a);
        a->baumzustand = 2;
        Seiten_Zeigen(f.pages);
        EXPECT_EQ(g_bild.ueberlappend, 0);
        EXPECT_EQ(g_bild.geister, 0);
        Delete_Einwirk_Baum();
        // The framework calls these two only around the whole test, so each pass ends and starts
        // the fixture itself. The last SetUp() is matched by the framework's own TearDown() after
        // the test.
        TearDown();
        SetUp();
    }
}

TEST_F(Window, SmallLookups)
{
    EinwirkungsKnoten* a = Action(1, 2, 8, "W");
    LastfallordnerKnoten* f = Folder("B", 2, 12, a);
    LastfallKnoten* c = Case(5, "p", a, f);
    int nummer, typ, gruppe, en;
    char name[32], ename[32], ttext[80];
    Get_Lastfall_Beschreibung(c->id, &nummer, name, &typ, &gruppe, &en, ename, ttext);
    EXPECT_EQ(nummer, 5);
    EXPECT_EQ(typ, 3);
    EXPECT_EQ(gruppe, 99);
    EXPECT_STREQ(name, "p");
    // The groups run from 0 to 9, so 10 is the first index outside: reading gives an empty text
    // and writing returns 0 without storing.
    EXPECT_STREQ(Get_AlternativGruppenText(10), "");
    EXPECT_EQ(Set_AlternativGruppenText(10, "x"), 0);
    EditorTest::Reset();
    // With 0 as the first argument the case gets the next number; the value returned, 1 and then
    // 2, equals it.
    EXPECT_EQ(Add_Lastfall_Extern(0, "ext", 2), 1);
    EXPECT_EQ(Add_Lastfall_Extern(0, "ext", 0), 2);
    EXPECT_EQ(EinwirkungsListen.lastfallErster->nummer, 1);
    EXPECT_EQ(EinwirkungsListen.lastfallLetzter->nummer, 2);
    EXPECT_EQ(EinwirkungsListen.lastfallErster->markiert, 1);
    EXPECT_EQ(EinwirkungsListen.lastfallLetzter->markiert, 1);
    // With 1 as the second argument only the mark is cleared and the case stays; with 0, as below,
    // the case is removed from the list.
    Remove_Lastfall_Extern(1, 1);
    EXPECT_EQ(EinwirkungsListen.lastfallErster->markiert, 0);
    Remove_Lastfall_Extern(1, 0);
    EXPECT_EQ(EinwirkungsListen.lastfallAnzahl, 1);
}

TEST_F(Window, OverviewNumbersEndBeforeTheirNames)
{
    // "%3d" bold ends at x 22 of the view area (8, 40 in the sheet), the name starts at 35: on the
    // row of baseline 42 no ink between them.
    EinwirkungsKnoten* a = Action(1, 1, 1, "G");
    Case(12, "Eg", a);
    // Static because the lambda below has no capture and could not reach ordinary local variables.
    static int zwischen, nummer;
    zwischen = nummer = -1;
    Define_Call_Allways_Function([] {
        // Copied out, as the vector it comes from is gone at the end of this statement.
        const ZWItemInfo s = ZW_Sheet_Items()[0];
        const int x0 = s.x1 + 8, y0 = s.y1 + 40;
        // The callback may run many times, so each run counts afresh and the last picture decides.
        zwischen = nummer = 0;
        for (int y = y0 + 32; y <= y0 + 45; ++y) {
            // Columns 24 to 34 are the gap between the end of the number at 22 and the start of
            // the name at 35; the next loop counts the ink of the number itself.
            for (int x = x0 + 24; x <= x0 + 34; ++x) zwischen += ZW_Pixel(x, y) == BLACK_CI;
            for (int x = x0 + 12; x <= x0 + 23; ++x) nummer += ZW_Pixel(x, y) == BLACK_CI;
        }
    });
    Activate_Call_Allways_Function(1);
    Show_Lastfall_Uebersicht();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    // Shows that a number was drawn at all; on a blank view the gap would be empty too.
    EXPECT_GT(nummer, 5);
    EXPECT_EQ(zwischen, 0);
}

TEST_F(Window, OverviewHeight)
{
    int w, h;
    Get_Lastfall_Uebersicht_Groesse(0, &w, &h);
    EXPECT_EQ(h, 105);  // 105 + 17 * 0
    // Must be in place before the next call, because the height is limited by the current screen.
    ZWScreenSize screen("1024x768");
    Get_Lastfall_Uebersicht_Groesse(60, &w, &h);
    EXPECT_EQ(h, 753);  // 105 + 17 * 60 = 1125, limited to 768 - 15
    EXPECT_EQ(w, 700);
}

}  // namespace
