// Section model elements: numbering, searches, reference counts, adders by kind, release.
#include <gtest/gtest.h>

#include "juvlib/juv_heap_test.h"
#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/tests/xpluven_fixture.h"

namespace {

// Walks five nodes through one section and shows that the id given at creation, the number given
// on adding and the list index are three separate keys. The nodes end up in the section's list, so
// the test does not free them itself.
TEST(PluvenElemente, NumberingRaisesTheCounterAndSearchesFindTheFirst)
{
    PluvenTestQuerschnitt t;
    PluvenQuerschnitt* q = t.q;
    PluvenQuerschnittsknoten* a = Pluven_Create_Querschnittsknoten(10, 0, 0);
    PluvenQuerschnittsknoten* b = Pluven_Create_Querschnittsknoten(11, 1, 0);
    PluvenQuerschnittsknoten* c = Pluven_Create_Querschnittsknoten(12, 2, 0);
    PluvenQuerschnittsknoten* d = Pluven_Create_Querschnittsknoten(13, 3, 0);
    // Takes the id 10 of the first node on purpose: adding it succeeds all the same, so ids need
    // not be unique, and the id search further down has two candidates.
    PluvenQuerschnittsknoten* e = Pluven_Create_Querschnittsknoten(10, 4, 0);
    // The nodes arrive without a number and get 1, 2 and 3 from the section's counter in the order
    // of adding.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(1, Pluven_Add_Querschnittsknoten(q, i == 0 ? a : i == 1 ? b : c));
    EXPECT_EQ(3, Pluven_Get_Element_Nummer(c));
    Pluven_Set_Element_Nummer(d, 7);
    EXPECT_EQ(1, Pluven_Add_Querschnittsknoten(q, d));
    EXPECT_EQ(7, q->max_nummer);  // a given number above the counter raises it
    EXPECT_EQ(1, Pluven_Add_Querschnittsknoten(q, e));
    EXPECT_EQ(8, Pluven_Get_Element_Nummer(e));
    EXPECT_EQ(5, Pluven_Count_Querschnittsknoten(q));

    // Changing a number after adding is not checked against the list. The node c at index 2 and e
    // at index 4 now share number 3, and the search returns c.
    Pluven_Set_Element_Nummer(e, 3);  // two elements with number 3: the first is found
    EXPECT_EQ(c, Pluven_Find_Querschnittsknoten_Nummer(q, 3));
    EXPECT_EQ(a, Pluven_Find_Querschnittsknoten_Id(q, 10));
    EXPECT_EQ(nullptr, Pluven_Find_Querschnittsknoten_Id(q, 99));
    // Indexes count from 0 in the order of adding, so the fourth node has index 3. With five
    // nodes, index 5 is the first one past the end and gives null.
    EXPECT_EQ(3, Pluven_Find_Querschnittsknoten_Index(q, d));
    EXPECT_EQ(-1, Pluven_Find_Querschnittsknoten_Index(q, nullptr));
    EXPECT_EQ(nullptr, Pluven_Get_Querschnittsknoten(q, 5));
    EXPECT_EQ(0, Pluven_Add_Querschnittsknoten(nullptr, a));
    EXPECT_EQ(0, Pluven_Add_Querschnittsknoten(q, nullptr));
    EXPECT_EQ(0, Pluven_Count_Querschnittsknoten(nullptr));
}

// Follows the reference counts of two nodes, an edge and a line while edges and groups are built,
// changed and freed. Users such as edges, groups and entries raise a count; membership in the
// section's own lists does not.
TEST(PluvenElemente, AddersRefuseTheWrongKindAndCountReferences)
{
    PluvenTestQuerschnitt t;
    PluvenSpannungsdehnungslinie* l = t.Linie("B35");
    PluvenQuerschnittsknoten* k1 = t.Knoten(0, 0);
    PluvenQuerschnittsknoten* k2 = t.Knoten(1, 0);
    PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(1, k1, k2, 0.0);
    Pluven_Add_Querschnittskante(t.q, e);
    // The node is already in the section's list, yet its count is 1: that one reference comes from
    // the edge.
    EXPECT_EQ(1, Pluven_Get_Element_Referenzen(k1));
    EXPECT_EQ(0, e->bogen);
    Pluven_Set_Querschnittskante_Stich(e, 0.1);
    EXPECT_EQ(1, e->bogen);
    // A missing end node makes the creation fail. The count of 2 checked for k1 further down also
    // shows that the failed call kept no reference to it.
    EXPECT_EQ(nullptr, Pluven_Create_Querschnittskante(2, k1, nullptr, 0.0));

    PluvenQuerschnittsgruppe* fl = Pluven_Create_Querschnittsflaeche(1, l);
    PluvenQuerschnittsgruppe* pg = Pluven_Create_Querschnittspunktgruppe(2, l);
    PluvenQuerschnittsgruppe* lg = Pluven_Create_Querschnittsliniengruppe(3, l);
    Pluven_Add_Querschnittsgruppe(t.q, fl);
    Pluven_Add_Querschnittsgruppe(t.q, pg);
    Pluven_Add_Querschnittsgruppe(t.q, lg);
    EXPECT_EQ(3, Pluven_Get_Element_Referenzen(l));
    // Each refused call must leave the counts alone, or the totals of 2 for the node and the edge
    // below would be too high.
    EXPECT_EQ(nullptr, Pluven_Add_Querschnittspunkt(fl, k1, 1.0));  // no point entry in an area
    EXPECT_EQ(0, Pluven_Add_Querschnittsflaeche_Kante(pg, e));      // no boundary edge in a point group
    EXPECT_EQ(nullptr, Pluven_Add_Querschnittslinie(pg, e, 0.1));
    EXPECT_EQ(1, Pluven_Add_Querschnittsflaeche_Kante(fl, e));
    PluvenPunktEintrag* p = Pluven_Add_Querschnittspunkt(pg, k1, 1e-4);
    ASSERT_NE(nullptr, p);
    PluvenLinienEintrag* le = Pluven_Add_Querschnittslinie(lg, e, 0.02);
    ASSERT_NE(nullptr, le);
    EXPECT_EQ(2, Pluven_Get_Element_Referenzen(k1));  // edge and point entry
    EXPECT_EQ(2, Pluven_Get_Element_Referenzen(e));   // area and line entry
    // The same setter serves both entry kinds: it writes the area of a point entry and the
    // thickness of a line entry.
    Pluven_Set_Eintrag_Wert(p, 2e-4);
    Pluven_Set_Eintrag_Wert(le, 0.03);
    EXPECT_DOUBLE_EQ(2e-4, Pluven_Get_Querschnittspunkt(pg, 0)->flaeche);
    EXPECT_DOUBLE_EQ(0.03, Pluven_Get_Querschnittslinie(lg, 0)->dicke);
    EXPECT_EQ(e, Pluven_Get_Querschnittsflaeche_Kante(fl, 0));
    EXPECT_EQ(0, Pluven_Count_Querschnittspunkte(fl));
    EXPECT_EQ(1, Pluven_Count_Querschnittsflaeche_Kanten(fl));
    EXPECT_EQ(nullptr, Pluven_Get_Querschnittspunkt(pg, 1));

    // Moving an edge's start node moves the reference.
    EXPECT_EQ(1, Pluven_Set_Querschnittskante_Anfang(e, k2));
    // k1 drops from 2 to 1 because the point entry still uses it; k2 rises from 1 to 2, being both
    // start and end of the edge now.
    EXPECT_EQ(1, Pluven_Get_Element_Referenzen(k1));
    EXPECT_EQ(2, Pluven_Get_Element_Referenzen(k2));

    // Releasing a group gives its references back.
    ASSERT_EQ(pg, Pluven_Remove_Querschnittsgruppe(t.q, 1));
    // Removing takes the group out of the list without freeing it, so the caller has to. Freeing
    // then lowers k1 from 1 to 0 and the line from 3 to 2.
    Pluven_Free_Querschnittsgruppe(pg);
    EXPECT_EQ(0, Pluven_Get_Element_Referenzen(k1));
    EXPECT_EQ(2, Pluven_Get_Element_Referenzen(l));
    EXPECT_EQ(2, Pluven_Count_Querschnittsgruppen(t.q));
}

// Compares the heap's allocation count before and after whole life cycles, so a block left behind
// by any of the builders shows up as a difference.
TEST(PluvenElemente, ReleaseFreesEverythingUnlessKept)
{
    const int32_t vorher = JUVHeap_Test_Count();
    {
        // The inner block matters: the fixture's destructor releases the section at its end,
        // before the count is compared.
        PluvenTestQuerschnitt t;
        PluvenSpannungsdehnungslinie* beton = t.Linie("B35");
        PluvenSpannungsdehnungslinie* stahl = t.Linie("BSt 500 S");
        // A line linked to one earlier in the list (and one linked to a later one).
        Pluven_Link_Spannungsdehnungslinie(stahl, beton, -1.0);
        // Together with the link above this makes a cycle, so the release has to cope with links
        // in both directions of the list.
        Pluven_Link_Spannungsdehnungslinie(beton, stahl, 0.5);
        t.Rechteck(beton, 0, 0, 0.3, 0.5);
        t.Punkt(stahl, 0.05, 0.05, 5e-4);
        t.Kreis(beton, 1, 1, 0.1);
        t.Linienzug(stahl, 0, 0, 1, 0, 0.01);
        PluvenQuerschnittsknoten* frei = t.Knoten(9, 9);
        ASSERT_EQ(frei,
                  Pluven_Remove_Querschnittsknoten(t.q, Pluven_Find_Querschnittsknoten_Index(t.q, frei)));
        Pluven_Free_Querschnittsknoten(frei);  // handed back to the caller
        // Updating and building the hull before the release brings memory they may attach to the
        // section into the count as well.
        Pluven_Update_Querschnitt(t.q, 0);
        Pluven_Convex_Hull(t.q);
    }
    EXPECT_EQ(vorher, JUVHeap_Test_Count());

    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(5, 24);
    ASSERT_NE(nullptr, Pluven_Get_Querschnitt_Zusatzblock(q));
    // Writes the last of the 24 extra bytes; finding the 7 again after the first release shows
    // that the block survived it.
    static_cast<char*>(Pluven_Get_Querschnitt_Zusatzblock(q))[23] = 7;
    Pluven_Add_Querschnittsknoten(q, Pluven_Create_Querschnittsknoten(1, 0, 0));
    q->flags |= PLUVEN_F_BEHALTEN;
    Pluven_Release_Querschnitt(q);  // kept
    EXPECT_EQ(1, Pluven_Count_Querschnittsknoten(q));
    EXPECT_EQ(7, static_cast<char*>(Pluven_Get_Querschnitt_Zusatzblock(q))[23]);
    // With the flag cleared the next release frees the section; otherwise the count would stay
    // above its starting value.
    q->flags &= ~static_cast<uint32_t>(PLUVEN_F_BEHALTEN);
    Pluven_Release_Querschnitt(q);
    EXPECT_EQ(vorher, JUVHeap_Test_Count());

    PluvenQuerschnitt* ohne = Pluven_Create_Querschnitt(6, 0);
    EXPECT_EQ(nullptr, Pluven_Get_Querschnitt_Zusatzblock(ohne));
    Pluven_Release_Querschnitt(ohne);
    Pluven_Release_Querschnitt(nullptr);
}

// Forces the next allocation to fail before each creating call and expects null, with nothing left
// allocated at the end.
TEST(PluvenElemente, FailedAllocationsGiveNull)
{
    const int32_t vorher = JUVHeap_Test_Count();
    // The dump stream is switched off during the forced failures and put back afterwards, so other
    // tests find it as it was.
    FILE* alt = Set_Heap_Dump_Stream(nullptr);
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr, Pluven_Create_Querschnitt(1, 0));
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr, Pluven_Create_Querschnittspunktgruppe(1, nullptr));
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr,
              Pluven_Clone_Spannungsdehnungslinie(Pluven_Find_Predefined_Spannungsdehnungslinie("B35")));
    // Disarms the failure counter so that no pending failure reaches a later test.
    JUVHeap_Test_Fail_Next_Allocations(0);
    Set_Heap_Dump_Stream(alt);
    EXPECT_EQ(vorher, JUVHeap_Test_Count());
}

// Uses a node that belongs to no section, so its number stays 0, which the number match relies on,
// and the test has to free it itself.
TEST(PluvenElemente, HeaderAccessorsAndMatchRules)
{
    PluvenQuerschnittsknoten* k = Pluven_Create_Querschnittsknoten(-4, 1.5, 2.5);
    EXPECT_STREQ("Querschnittsknoten", Pluven_Get_Element_Typ(k)->name);
    EXPECT_STREQ("N", Pluven_Get_Element_Typ(k)->code);
    EXPECT_EQ(-4, Pluven_Get_Element_Id(k));
    EXPECT_DOUBLE_EQ(1.5, k->y_akt);
    Pluven_Set_Querschnittsknoten_Koordinaten(k, 3, 4);
    EXPECT_DOUBLE_EQ(3, k->y);
    EXPECT_DOUBLE_EQ(1.5, k->y_akt);  // current coordinates follow with the next update
    Pluven_Ref_Element(k);
    Pluven_Ref_Element(k);
    Pluven_Unref_Element(k);
    EXPECT_EQ(1, Pluven_Get_Element_Referenzen(k));
    int32_t id = -4, nr = 0;
    EXPECT_EQ(1, Pluven_Match_Element_Id(k, &id));
    EXPECT_EQ(1, Pluven_Match_Element_Nummer(k, &nr));
    EXPECT_EQ(1, Pluven_Match_Element(k, k));
    PluvenElement kopie;
    Pluven_Copy_Element_Header(&kopie, k);
    // The header copy takes over the count of 1 as a plain value, left by two references taken and
    // one given back.
    EXPECT_EQ(1, kopie.referenzen);
    EXPECT_EQ(0, Pluven_Get_Element_Id(nullptr));
    Pluven_Free_Querschnittsknoten(k);
}

}  // namespace
