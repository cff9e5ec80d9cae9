// Records of the proofs editor.
#include <cstdlib>

#include "nachweise/actions/einwirk_fenster.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"

namespace {

using ProofRecords = ProofEditorTest;

TEST_F(ProofRecords, ConstructorsLinkAndCount)
{
    NachweisKnoten* p = Create_NachweisKnoten();
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(p, NachweisKnotenListe.erster);
    // One record is appended to the empty list and one is prepended, so both ends and the link
    // between them are checked with two records.
    ExtremierungsKnoten* last = Append_ExtremierungsKnoten(p);
    ExtremierungsKnoten* first = Prepend_ExtremierungsKnoten(p);
    EXPECT_EQ(first, p->extremierungErste);
    EXPECT_EQ(last, p->extremierungLetzte);
    EXPECT_EQ(last, first->nachfolger);
    EXPECT_EQ(p, last->owner);
    EXPECT_EQ(2, p->extremierungAnzahl);
    LastkollektivKnoten* c = Append_LastkollektivKnoten(p);
    GenerierungsvorschriftKnoten* g = Append_GenerierungsvorschriftKnoten(p);
    ASSERT_TRUE(c && g);
    // New generation rules start with 1 in both fields. Sections of version 2, which have no
    // factor block, depend on these defaults.
    EXPECT_EQ(1, g->standardFaktoren);
    EXPECT_EQ(1, g->situationOderBasis);
    EXPECT_EQ(nullptr, g->faktorTabellen[2]);
    EXPECT_EQ(1, p->lastkollektivAnzahl);
    EXPECT_EQ(1, p->generierungAnzahl);
    g->nummer = 4;
    Append_GenerierungsvorschriftKnoten(p)->nummer = 9;
    EXPECT_EQ(9, Max_Generierungsvorschrift_Nummer(p));
    // Without a proof the highest number is 0, so adding one gives 1 as the first number.
    EXPECT_EQ(0, Max_Generierungsvorschrift_Nummer(nullptr));

    Free_Extr(first);
    EXPECT_EQ(last, p->extremierungErste);
    // The successor becomes the head and must lose its back link, which would otherwise point to
    // freed memory.
    EXPECT_EQ(nullptr, last->vorgaenger);
    EXPECT_EQ(1, p->extremierungAnzahl);
    Free_LastkollektivKnoten(c);
    EXPECT_EQ(nullptr, p->lastkollektivErstes);
    EXPECT_EQ(0, p->lastkollektivAnzahl);
}

TEST_F(ProofRecords, RuleWithoutOwnerIsFreedWithAConsoleLine)
{
    // The zeroed record has no owner, so there is no list to unlink it from. Freeing must cope
    // with that and report it on the console.
    ExtremierungsKnoten* rule = static_cast<ExtremierungsKnoten*>(std::calloc(1, sizeof *rule));
    rule->zeilen = static_cast<LastfallFaktorZeile*>(std::calloc(2, sizeof(LastfallFaktorZeile)));
    testing::internal::CaptureStdout();
    Free_Extr(rule);
    EXPECT_EQ("Free_Extr: keine Nachweiszuordnung\n", testing::internal::GetCapturedStdout());
}

TEST_F(ProofRecords, FreeingEmptiesTheListAndTheShownRecords)
{
    NachweisKnoten dummy = {};
    // This record lives on the stack and is not in the list. Free_Nachweise may therefore clear
    // the pointer but must not free what it points to.
    GezeigterNachweis = &dummy;
    Free_Nachweise();
    EXPECT_EQ(nullptr, GezeigterNachweis);

    NachweisKnoten* p = Create_NachweisKnoten();
    p->anmerkung = strdup("Notiz");
    // The note, objects, rows and factor table are allocated one by one, so freeing the proof has
    // to go through its lists and also through the blocks that hang from them.
    p->objekte[1] = static_cast<ObjektAuswahl*>(std::calloc(3, sizeof(ObjektAuswahl)));
    Append_ExtremierungsKnoten(p)->zeilen =
        static_cast<LastfallFaktorZeile*>(std::calloc(1, sizeof(LastfallFaktorZeile)));
    GenerierungsvorschriftKnoten* g = Append_GenerierungsvorschriftKnoten(p);
    g->faktorTabellen[0] = static_cast<LkomFaktorSatz*>(std::calloc(2, sizeof(LkomFaktorSatz)));
    GezeigteGenerierungsvorschrift = g;
    GezeigtesLastkollektiv = Append_LastkollektivKnoten(p);
    // A second, empty proof makes the freeing walk on past the first.
    Create_NachweisKnoten();
    Free_Nachweise();
    EXPECT_EQ(nullptr, NachweisKnotenListe.erster);
    EXPECT_EQ(nullptr, NachweisKnotenListe.letzter);
    EXPECT_EQ(nullptr, GezeigteGenerierungsvorschrift);
    EXPECT_EQ(nullptr, GezeigtesLastkollektiv);
    EXPECT_EQ(0, Count_Nachweise());
}

// The actions window counts the proofs of the list once the proof editor registered.
TEST_F(ProofRecords, ActionsWindowCountsTheProofsAfterRegistration)
{
    Create_NachweisKnoten();
    Create_NachweisKnoten();
    Register_Nachweis_Anzahl_Einwirk();
    ASSERT_NE(nullptr, EinwirkNachweis.anzahl_nachweise);
    EXPECT_EQ(2, EinwirkNachweis.anzahl_nachweise());
    Free_Nachweise();
    // The hook counts at the time of the call; the same pointer gives 2 before the freeing and 0
    // after it.
    EXPECT_EQ(0, EinwirkNachweis.anzahl_nachweise());
    // The hook is global and is emptied here so that it does not stay registered for later tests.
    EinwirkNachweis = {};
}

TEST_F(ProofRecords, CountsAndPositions)
{
    NachweisTyp linear = {}, nonlinear = {}, both = {};
    linear.typnummer = 301;
    linear.rechenmodus = 1;
    nonlinear.typnummer = 350;
    nonlinear.rechenmodus = 2;
    both.typnummer = 301;
    // The mode is a set of bits: 1 linear, 2 nonlinear, and 3 for both.
    both.rechenmodus = 3;
    NachweisKnoten* a = Create_NachweisKnoten();
    NachweisKnoten* b = Create_NachweisKnoten();
    NachweisKnoten* c = Create_NachweisKnoten();
    Create_NachweisKnoten();  // no type
    a->typ = &linear;
    a->flags = 1;
    b->typ = &nonlinear;
    b->flags = 2;  // a flags word other than 0 counts as active for the type count
    c->typ = &both;
    EXPECT_EQ(4, Count_Nachweise());
    // Here bit 1 of the flags decides, so b with its 2 does not count, while the count by type
    // accepts b because its word is not 0.
    EXPECT_EQ(1, Count_Active_Nachweise());
    EXPECT_EQ(1, Count_Active_Nachweise_of_Typ(301));
    EXPECT_EQ(1, Count_Active_Nachweise_of_Typ(350));
    int32_t lin = 0, nonlin = 0;
    Count_Nachweise_By_Rechenmodus(&lin, &nonlin);
    // Linear are a and c, nonlinear are b and c. The type with mode 3 counts on both sides and the
    // proof without a type on neither.
    EXPECT_EQ(2, lin);
    EXPECT_EQ(2, nonlin);
    NachweisKnoten outside = {};
    EXPECT_EQ(0, Index_Of_Nachweis(a));
    EXPECT_EQ(2, Index_Of_Nachweis(c));
    // A proof outside the list also gives 0, the index of the first proof, so the result alone
    // does not tell the two apart.
    EXPECT_EQ(0, Index_Of_Nachweis(&outside));
    EXPECT_EQ(301, Get_Nachweis_Typnummer(a));
    EXPECT_EQ(0, Get_Nachweis_Typnummer(NachweisKnotenListe.letzter));
    // The type records are locals of this test, so the proofs that point to them are freed before
    // they go out of scope.
    Free_Nachweise();
}

}  // namespace
