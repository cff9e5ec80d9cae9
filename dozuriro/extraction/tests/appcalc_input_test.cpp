// The library's calculation-input writer, read back by the calculation input reader, its timber
// forms, and the swap of the current trees.
#include "dozuriro/extraction/appcalc_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dozuriro/extraction/dz_calcinput.h"
#include "dozuriro/model/dz_model.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/nchwdata.h"
#include "dozuriro/model/nwgnzelk.h"
#include "dozuriro/model/zelkgpfc.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Handed to both proof readers as their run callback. It answers null for each code, so no group
// run comes from it and the tests see only what was read from the file.
NachweisGruppenLauf* No_Run(int32_t)
{
    return nullptr;
}

// Leaves out the load case with id 202.
int Skip_202(void* target, void*)
{
    // The answer -1 drops the entry and 1 keeps it. The target arrives untyped and is taken as a
    // load case; the second argument, the filter's own pointer, is not used.
    return static_cast<Lastfall*>(target)->header.id == 202 ? -1 : 1;
}

bool Contains(const std::string& text, const std::string& part)
{
    // A plain substring search. The expected pieces therefore include their line breaks, so that
    // neighbouring lines are pinned in their order and a number cannot match in the middle of a
    // longer line.
    return text.find(part) != std::string::npos;
}

// Actions G (id 11, permanent, class 0), Q (12, class 2, category 3) and W (13, class 7);
// groups of Q: a folder (30) holding a sub-group (1000); load cases 101 of G, 201 (typed 31, in
// the sub-group) and 202 of Q.
struct Writer : testing::Test {
    // The fixture owns tree and list and frees them in TearDown. The pointers to actions and load
    // cases below are borrowed from the tree and end with it.
    Einwirkungsbaum* tree = nullptr;
    Nachweisliste* list = nullptr;
    Einwirkung* g = nullptr;
    Einwirkung* q = nullptr;
    Einwirkung* w = nullptr;
    Lastfall* lf201 = nullptr;
    Lastfall* lf202 = nullptr;
    // Filled by Round_Trip only. In a test that does not call it both stay null, and TearDown
    // passes them on even so.
    Einwirkungsbaum* back_tree = nullptr;
    Nachweisliste* back_list = nullptr;

    void SetUp() override
    {
        tree = Create_Einwirkungsbaum();
        g = Add_Einwirkung(tree, 0, 1, 1, 11, 1, "G", 0, nullptr);
        q = Add_Einwirkung(tree, 1, 2, 3, 12, 2, "Q", 0, nullptr);
        // The empty name is deliberate: PlainSectionsReadBackIntact expects it in the text as a
        // quoted blank.
        w = Add_Einwirkung(tree, 1, 2, 1, 13, 3, "", 0, nullptr);
        // The class decides which duration cases an action joins or opens. G keeps the value it
        // was created with, which the timber tests use as class 0.
        q->codeBits = 2;
        w->codeBits = 7;
        Lastfallgruppe* folder = Add_Lastfallgruppe(q, 30, 5, 1, 1, "Ordner", 0, nullptr, nullptr);
        // The folder has to exist before this call because it is passed as the parent. The round
        // trip must rebuild this nesting in the tree read back.
        Lastfallgruppe* sub = Add_Lastfallgruppe(q, 1000, 6, 2, 2, "Alt", 0, nullptr, folder);
        Add_Lastfall(g, 1, 101, 1, "Eigengewicht", 0, nullptr, nullptr);
        // This is the only load case placed in a group. Its type 31 differs from the 1 of the
        // others, so a lost type or group link shows up after reading.
        lf201 = Add_Lastfall(q, 31, 201, 2, "Verkehr", 0, nullptr, sub);
        lf202 = Add_Lastfall(q, 1, 202, 3, "Wind", 0, nullptr, nullptr);
        list = Create_Nachweisliste();
    }
    void TearDown() override
    {
        // The data records are reached through the list, so they go before it. The lists in turn
        // go before the trees, because the entries of their proofs point at actions and load cases
        // there.
        Free_Nachweis_Daten_All(list);
        Free_Nachweisliste(list);
        Free_Einwirkungsbaum(tree);
        Free_Nachweis_Daten_All(back_list);
        Free_Nachweisliste(back_list);
        Free_Einwirkungsbaum(back_tree);
    }

    // The id serves as the number too. The integer count matters for code 222: a record with fewer
    // than four integers gets its deflection parts by default, a longer one chooses them by its
    // values.
    Nachweis* Proof(int32_t id, int32_t code, int n_ints = 10)
    {
        NachweisDaten* nd = Create_NachweisDaten(code, 10, n_ints, nullptr);
        return Create_Nachweis_In(list, 0, id, id, "Nachweis", code, nd);
    }
    // An extremization over G, Q and W with the factors (1, 1, 1, 1), (1.5, 0, 0.7, 0.9) and
    // (1.5, 0, 0.6, 0.8).
    Extremierung* Over_Actions(Nachweis* proof)
    {
        Extremierung* e = Create_Extremierung_In(proof, NW_EINTRAG_EINWIRKUNG, 5, 1, "Ext");
        // Factors are passed first to fourth but written fourth to first. W's (1.5, 0, 0.6, 0.8)
        // appears in the plain order as "13 0.8000 0.6000 0.0000 1.5000".
        Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, g, 1, 1, 1, 1);
        Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, q, 1.5, 0, 0.7, 0.9);
        Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, w, 1.5, 0, 0.6, 0.8);
        return e;
    }
    // Writes the proof section alone and returns its text. Neither the list nor the trees read
    // back are changed, so two calls with different options can be compared directly.
    std::string Section(const NachweisEingabeOptionen* options,
                        const NachweisEintragFilter* filter = nullptr)
    {
        File f(std::tmpfile());
        EXPECT_EQ(1, Write_Nachweise_Section(f.get(), list, filter, options));
        // The stream stands at its end after the write. C also requires a positioning call between
        // writing to a stream and reading from it.
        std::rewind(f.get());
        return Rest_Of(f.get());
    }
    // Writes everything and reads it back into back_tree and back_list.
    std::string Round_Trip(const NachweisEingabeOptionen* options,
                           const NachweisEintragFilter* filter = nullptr)
    {
        File f(std::tmpfile());
        // The load model goes first because the proof section names actions and load cases by id
        // alone. Reading follows the same order, so that back_tree is there when those ids are
        // looked up.
        EXPECT_EQ(1, Write_Lastmodell_Eingabe(f.get(), tree, nullptr));
        EXPECT_EQ(1, Write_Nachweise_Section(f.get(), list, filter, options));
        std::rewind(f.get());
        const std::string text = Rest_Of(f.get());
        // Fetching the text has used up the stream, so it is rewound again before the readers
        // start.
        std::rewind(f.get());
        EXPECT_EQ(1, Read_Einwirkungsbaum_Input(f.get(), &back_tree));
        // The reader resolves the targets in back_tree, not in the original tree. The tests
        // compare against objects of back_tree for that reason.
        EXPECT_EQ(1, Read_Nachweise_Section(f.get(), back_tree, &back_list, No_Run, nullptr,
                                            nullptr, 0, 0));
        return text;
    }
};

// Timber bit alone and no parameter callback; Flag_B_Zero further down shows the other way, with a
// callback that changes the parameters.
const NachweisEingabeOptionen kHolz = {NW_EINGABE_HOLZ, nullptr};

// Without options the section takes the plain form. The test checks single lines of the text
// first, then the load model read back, then the proof with its extremization and collective.
TEST_F(Writer, PlainSectionsReadBackIntact)
{
    Nachweis* proof = Proof(7, 350);
    NachweisDaten* nd = static_cast<NachweisDaten*>(proof->userData);
    // One real and one integer at different positions, so a shifted or swapped array would be
    // noticed.
    nd->reals[0] = 2.5;
    nd->ints[1] = 4;
    // Entry kind and flags share one word. It appears in the text as 528 and must come back with
    // the same bits.
    const int32_t type = NW_EINTRAG_LASTFALL | EXTREMIERUNG_LEITEND_ALLEIN | NW_ERDBEBEN;
    Extremierung* e = Create_Extremierung_In(proof, type, 5, 1, "Last'fall");
    // Four different factors make any exchange visible: 1.35, 1.0, 0.5, 0.7 turn into "0.7000
    // 0.5000 1.0000 1.3500" and have to return to their own fields.
    Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, lf201, 1.35, 1.0, 0.5, 0.7);
    Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, lf202, 1.5, 0.0, 0.6, 0.8);
    Lastkollektiv* c = Create_Lastkollektiv_In(proof, NW_EINTRAG_EINWIRKUNG | NW_AUSSERGEWOEHNLICH,
                                               8, 1, "K");
    Add_Lastkollektiv_Eintrag(c, NW_EINTRAG_EINWIRKUNG, q, 1.5, 0.7);
    Nachweis* off = Proof(9, 350);
    Set_Nachweis_Active(off, 0);

    // The filter goes to the proof section only. Load case 202 disappears from the extremization,
    // and the entry count in its header line drops to 1, but the load model still contains it.
    const NachweisEintragFilter filter = {Skip_202, nullptr};
    const std::string text = Round_Trip(nullptr, &filter);
    EXPECT_TRUE(Contains(text, "13 1 0 3 ' ' /\n"));  // empty name as a blank
    // The load case line refers to its action by id, here 12 for Q, which is how the reader finds
    // the owner again.
    EXPECT_TRUE(Contains(text, "201 2 12 1 'Verkehr' 2 /\n"));
    EXPECT_TRUE(Contains(text, "5 528 1 'Last fall' /\n201 0.7000 0.5000 1.0000 1.3500 /\n"));

    // Fatal checks stand before each use of a pointer or index that a failed read would leave
    // invalid.
    ASSERT_NE(nullptr, back_tree);
    ASSERT_EQ(3, Count_Einwirkungen(back_tree));
    EXPECT_EQ(1, Get_Einwirkung(back_tree, 0)->kind);
    EXPECT_EQ(2, Get_Einwirkung(back_tree, 1)->kind);
    Einwirkung* bq = Find_Einwirkung_ById(back_tree, 12);
    ASSERT_EQ(2, Count_Lastfallgruppen(bq));
    EXPECT_EQ(30, Get_Lastfallgruppe(bq, 0)->header.type);
    EXPECT_EQ(5, Get_Lastfallgruppe(bq, 0)->attribute);
    EXPECT_EQ(1000, Get_Lastfallgruppe(bq, 1)->header.type);
    // The parent must be the folder of the tree read back, so the link has been rebuilt and not
    // just the two groups.
    EXPECT_EQ(Get_Lastfallgruppe(bq, 0), Get_Lastfallgruppe(bq, 1)->parent);
    Lastfall* b201 = Find_Lastfall_ById(back_tree, 201);
    ASSERT_NE(nullptr, b201);
    EXPECT_EQ(31, b201->header.type);
    EXPECT_EQ(bq, b201->owner);
    EXPECT_EQ(Get_Lastfallgruppe(bq, 1), b201->group);
    // All three load cases are present although the filter dropped 202, since the model was
    // written without a filter.
    EXPECT_EQ(3, Count_All_Lastfaelle(back_tree));

    ASSERT_EQ(1, Count_Nachweisliste(back_list));  // the switched-off proof is not written
    Nachweis* bp = Get_Nachweis(back_list, 0);
    const NachweisDaten* bnd = static_cast<NachweisDaten*>(bp->userData);
    EXPECT_EQ(7, bp->header.id);
    EXPECT_EQ(350, bnd->code);
    EXPECT_DOUBLE_EQ(2.5, bnd->reals[0]);
    EXPECT_EQ(4, bnd->ints[1]);
    Extremierung* be = Get_Extremierung(bp, 0);
    EXPECT_EQ(type, be->header.type);
    EXPECT_STREQ("Last fall", be->header.name);  // an apostrophe would end the name
    ASSERT_EQ(1, Count_Extremierung_Eintraege(be));  // 202 filtered out
    ExtremierungsEintrag* x = Get_Extremierung_Eintrag(be, 0);
    // The target is the load case object of back_tree found above by its id.
    EXPECT_EQ(b201, x->target);
    EXPECT_DOUBLE_EQ(1.35, x->factor1);
    EXPECT_DOUBLE_EQ(1.0, x->factor2);
    EXPECT_DOUBLE_EQ(0.5, x->factor3);
    EXPECT_DOUBLE_EQ(0.7, x->factor4);
    Lastkollektiv* bc = Get_Lastkollektiv(bp, 0);
    EXPECT_EQ(NW_EINTRAG_EINWIRKUNG | NW_AUSSERGEWOEHNLICH, bc->header.type);
    LastkollektivEintrag* y = Get_Lastkollektiv_Eintrag(bc, 0);
    EXPECT_EQ(bq, y->target);
    EXPECT_DOUBLE_EQ(1.5, y->factor1);
    EXPECT_DOUBLE_EQ(0.7, y->factor2);
}

// Under code 121 an extremization is split into one sub-extremization for each duration class that
// opens a case. G (class 0) opens kmod 0.60 and Q (class 2) opens 0.80. W (class 7) opens none but
// takes part in both, so the cases hold two and three entries.
TEST_F(Writer, DurationSplitOfCode121ByClass)
{
    Over_Actions(Proof(1, 121));
    const std::string text = Round_Trip(&kHolz);
    // The parent keeps its count of 3 and gains the number of cases after the name. In the vector
    // "1.3000 0.6000 1.3000" the middle value is the kmod of the case.
    EXPECT_TRUE(Contains(text, "5 1 3 'Ext' 2 /\n  2 / \n"
                               "  1 1 2 'Fall 1 (kmod=0.60)' 1 /\n"
                               "  0 3 0 1.3000 0.6000 1.3000 \n"
                               "  11 1.0000 1.0000 1.0000 1.0000 /\n"
                               "  13 0.8000 0.6000 0.0000 1.5000 /\n"
                               "  2 1 3 'Fall 2 (kmod=0.80)' 1 /\n"))
        << text;

    Extremierung* be = Get_Extremierung(Get_Nachweis(back_list, 0), 0);
    ASSERT_EQ(2, Count_Sub_Extremierungen(be));
    EXPECT_EQ(3, Count_Extremierung_Eintraege(be));
    Extremierung* s1 = Get_Sub_Extremierung(be, 0);
    Extremierung* s2 = Get_Sub_Extremierung(be, 1);
    EXPECT_EQ(2, Count_Extremierung_Eintraege(s1));
    EXPECT_EQ(3, Count_Extremierung_Eintraege(s2));
    // Guards the access below: the kmod is the second of three reals.
    ASSERT_GE(s2->params.n_real, 3);
    EXPECT_DOUBLE_EQ(0.8, s2->params.reals[1]);
}

// Code 124 gives a single case with kmod 1.00 and all three actions, with no split by class,
// although the actions are the same as for code 121.
TEST_F(Writer, Code124TakesTheFixedSituation)
{
    Nachweis* p = Proof(1, 124);
    Over_Actions(p);
    Lastkollektiv* c = Create_Lastkollektiv_In(p, NW_EINTRAG_EINWIRKUNG, 8, 1, "K");
    Add_Lastkollektiv_Eintrag(c, NW_EINTRAG_EINWIRKUNG, q, 1.5, 0.7);
    const std::string text = Round_Trip(&kHolz);
    // The collective carries the same vector as the case, closed by its own "/ #EOF" line ahead of
    // the entries. Its two factors are also written in reverse: (1.5, 0.7) becomes "0.7000
    // 1.5000".
    EXPECT_TRUE(Contains(text, "8 1 1 'K' 1 /\n0 3 0 0.0000 1.0000 1.0000 \n/ #EOF\n"
                               "12 0.7000 1.5000 /\n"))
        << text;
    EXPECT_TRUE(Contains(text, "  1 / \n  1 1 3 'Fall 1 (kmod=1.00)' 1 /\n"
                               "  0 3 0 0.0000 1.0000 1.0000 \n"))
        << text;
    EXPECT_EQ(1, Count_Sub_Extremierungen(Get_Extremierung(Get_Nachweis(back_list, 0), 0)));
}

// One list holds three proofs so that a single text shows the parts of code 122, the default parts
// of code 222 and the parts chosen through the integers.
TEST_F(Writer, DeflectionPartsOfCodes122And222)
{
    Over_Actions(Proof(1, 122));
    Over_Actions(Proof(2, 222, 2));   // fewer than four ints: parts B and C
    Nachweis* p3 = Proof(3, 222);     // switches from the ints: A only
    // This record has the default ten integers, enough for them to be used as switches. Only the
    // first is set, which asks for part A.
    static_cast<NachweisDaten*>(p3->userData)->ints[0] = 1;
    Over_Actions(p3);
    const std::string text = Round_Trip(&kHolz);
    // 122 (kdef 0.6): G as zeros in part A and (kdef, kdef, f2, f1) in part B; Q with c = 0.8.
    EXPECT_TRUE(Contains(text, "  1 1 3 'Teil A: wQ,inst < wA,req' 1 /\n  1 0 0   1 \n"
                               "  11 0.0 0.0 0.0 0.0 /\n"))
        << text;
    // For Q the creep share is 0.8 x 0.6 = 0.48. It is added to the third and fourth factor, 0.7 +
    // 0.48 = 1.18 and 0.9 + 0.48 = 1.38, while 0 and 1.5 stay as given.
    EXPECT_TRUE(Contains(text, "  2 1 3 'Teil B: wfin - wG,inst < wB,req' 1 /\n  1 0 0   2 \n"
                               "  11 0.6000 0.6000 1.0000 1.0000 /\n"
                               "  12 1.3800 1.1800 0.0000 1.5000 /\n"))
        << text;
    // 222 takes kdef and flag B from the annex's EC5 block: kdef of service class 1 is 0.6
    // (EN 1995-1-1 Tab. 3.2), the net-deflection combination 1 makes part C as part B. G:
    // 1 + 0.6 = 1.6; Q (category 3, psi2 0.8): 1 + 0.8 * 0.6 = 1.48 and 0.7 + 0.48 = 1.18;
    // W (category 1, psi2 0.3): 1 + 0.18 = 1.18 and 0.6 + 0.18 = 0.78.
    EXPECT_TRUE(Contains(text, "5 1 3 'Ext' 2 /\n  2 / \n  1 1 3 'Teil B: wfin' 1 /\n"
                               "  1 0 0   2 \n  11 1.6000 1.6000 1.0000 1.0000 /\n"
                               "  12 1.4800 1.1800 0.0000 1.5000 /\n"
                               "  13 1.1800 0.7800 0.0000 1.5000 /\n"
                               "  2 1 3 'Teil C: wnet,fin' 1 /\n  1 0 0   3 \n"
                               "  11 1.6000 1.6000"))
        << text;
    // Part A of code 222 passes the factors on unchanged, G included, whereas part A of code 122
    // writes G as zeros.
    EXPECT_TRUE(Contains(text, "  1 / \n  1 1 3 'Teil A: winst' 1 /\n  1 0 0   1 \n"
                               "  11 1.0000 1.0000 1.0000 1.0000 /\n"
                               "  12 0.9000 0.7000 0.0000 1.5000 /\n"
                               "  13 0.8000 0.6000 0.0000 1.5000 /\n/ #EOF\n"))
        << text;
    ASSERT_EQ(3, Count_Nachweisliste(back_list));
    // Two parts for the proof with the short record, one for the proof with the switch set.
    EXPECT_EQ(2, Count_Sub_Extremierungen(Get_Extremierung(Get_Nachweis(back_list, 1), 0)));
    EXPECT_EQ(1, Count_Sub_Extremierungen(Get_Extremierung(Get_Nachweis(back_list, 2), 0)));
}

// Part C without flag B 1: (c, c, (1 + kdef) f2, (1 + kdef) f1), c = 1 for permanent actions;
// kdef 0.6 from the annex (service class 1), so 1 + kdef = 1.6.
int Flag_B_Zero(HolzParameter* r, Nachweisliste* list, int32_t code)
{
    // The callback starts from the standard values for the code and then changes only flagB.
    // Without this call the other parameters, kdef among them, would not be set.
    Init_Holz_Parameter(r, list, code);
    r->flagB = 0;
    return 1;
}

TEST_F(Writer, Code222PartCWithoutFlagAndCollectiveDeflectionForm)
{
    // Two integers again, so the parts are chosen by default and part C is among them.
    Nachweis* p = Proof(2, 222, 2);
    Over_Actions(p);
    Lastkollektiv* c = Create_Lastkollektiv_In(p, NW_EINTRAG_EINWIRKUNG, 8, 1, "K");
    Add_Lastkollektiv_Eintrag(c, NW_EINTRAG_EINWIRKUNG, g, 1.35, 1.0);
    Add_Lastkollektiv_Eintrag(c, NW_EINTRAG_EINWIRKUNG, q, 1.5, 0.7);
    // The second bit brings the collective into the deflection form, with "1 0 0   2" as its
    // parameter line, where the collectives under kHolz carry a vector of three reals.
    const NachweisEingabeOptionen options = {NW_EINGABE_HOLZ | NW_EINGABE_HOLZ_DURCHBIEGUNG,
                                             Flag_B_Zero};
    const std::string text = Round_Trip(&options);
    // G: 1.6 x 1.0; Q: c = 0.8, 1.6 x 1.5 = 2.4. The collective: G 1 + 0.6, Q 0.7 + 0.8 x 0.6.
    EXPECT_TRUE(Contains(text, "  1 0 0   3 \n  11 1.0000 1.0000 1.6000 1.6000 /\n"
                               "  12 0.8000 0.8000 0.0000 2.4000 /\n"))
        << text;
    EXPECT_TRUE(Contains(text, "8 1 2 'K' 1 /\n  1 0 0   2 \n/ #EOF\n"
                               "  11 1.6000 1.3500 /\n  12 1.1800 1.5000 /\n"))
        << text;
    EXPECT_EQ(2, Count_Lastkollektiv_Eintraege(Get_Lastkollektiv(Get_Nachweis(back_list, 0), 0)));
}

// Three collectives show how the vector is chosen: one without entries, one marked accidental and
// one ordinary. The same proof is then written without the timber bit.
TEST_F(Writer, CollectiveVectorsAndPlainFormWithoutTimberBit)
{
    Nachweis* p = Proof(1, 121);
    Over_Actions(p);
    // Without entries no action supplies a kmod, so the middle value is 0.0000 while the two
    // 1.3000 remain.
    Create_Lastkollektiv_In(p, NW_EINTRAG_EINWIRKUNG, 8, 1, "leer");
    Lastkollektiv* a = Create_Lastkollektiv_In(p, NW_EINTRAG_EINWIRKUNG | NW_AUSSERGEWOEHNLICH, 9,
                                               2, "A");
    // Q alone would give 0.80. The accidental mark takes precedence and yields the vector 1.0,
    // 1.1, 1.0.
    Add_Lastkollektiv_Eintrag(a, NW_EINTRAG_EINWIRKUNG, q, 1.0, 1.0);
    Lastkollektiv* n = Create_Lastkollektiv_In(p, NW_EINTRAG_EINWIRKUNG, 10, 3, "N");
    Add_Lastkollektiv_Eintrag(n, NW_EINTRAG_EINWIRKUNG, g, 1.35, 1.0);
    // G stands for 0.60 and Q for 0.80; the collective takes the larger, hence 0.8000 in its
    // vector.
    Add_Lastkollektiv_Eintrag(n, NW_EINTRAG_EINWIRKUNG, q, 1.5, 1.0);
    const std::string text = Round_Trip(&kHolz);
    EXPECT_TRUE(Contains(text, "8 1 0 'leer' 1 /\n0 3 0 1.3000 0.0000 1.3000 \n/ #EOF\n")) << text;
    EXPECT_TRUE(Contains(text, "9 257 1 'A' 1 /\n0 3 0 1.0000 1.1000 1.0000 \n/ #EOF\n"
                               "12 1.0000 1.0000 /\n"))
        << text;
    EXPECT_TRUE(Contains(text, "10 1 2 'N' 1 /\n0 3 0 1.3000 0.8000 1.3000 \n")) << text;
    EXPECT_EQ(3, Count_Lastkollektive(Get_Nachweis(back_list, 0)));

    // Bit 0 clear: the whole section is plain, whatever the other bits.
    const NachweisEingabeOptionen no_timber = {NW_EINGABE_HOLZ_DURCHBIEGUNG, nullptr};
    const std::string plain = Section(&no_timber);
    // The deflection bit alone must give exactly the text written without options. The next two
    // checks confirm that this text is the plain form, with no parameter block and no case count
    // after the name.
    EXPECT_EQ(Section(nullptr), plain);
    EXPECT_FALSE(Contains(plain, "#EOF"));
    EXPECT_TRUE(Contains(plain, "5 1 3 'Ext' /\n11 1.0000"));
}

TEST_F(Writer, MissingDataRecordEndsTheWrite)
{
    Nachweis* p = Proof(1, 350);
    Free_NachweisDaten(static_cast<NachweisDaten*>(p->userData));
    // TearDown goes through the data records of the list once more. A pointer left standing here
    // would be freed twice.
    p->userData = nullptr;
    File f(std::tmpfile());
    EXPECT_EQ(0, Write_Nachweise_Section(f.get(), list, nullptr, nullptr));
    // A null stream or a null tree is answered with 0 as well, like the missing record.
    EXPECT_EQ(0, Write_Nachweise_Section(nullptr, list, nullptr, nullptr));
    EXPECT_EQ(0, Write_Lastmodell_Eingabe(f.get(), nullptr, nullptr));
}

TEST(HolzParameterInit, RecordsByCodeAndServiceClass)
{
    Nachweisliste* list = Create_Nachweisliste();
    // The list needs its parameter record attached by hand, since the snow flag and the service
    // class are read from it.
    list->ops = Get_NachweislistenParameter_Ops();
    list->userData = Create_NachweislistenParameter(list);
    NachweislistenParameter* params = static_cast<NachweislistenParameter*>(list->userData);
    params->schnee = 1;
    // Out of range on purpose. Code 121 ignores it and reports class 0, code 999 limits it to 2,
    // and Get_Nutzungsklasse returns the raw 5.
    params->holz[0] = 5;

    HolzParameter r;
    ASSERT_EQ(1, Init_Holz_Parameter(&r, list, 121));
    EXPECT_DOUBLE_EQ(0.6, r.kdef);
    EXPECT_EQ(5, r.klassen);
    EXPECT_EQ(0, r.nutzungsklasse);
    EXPECT_EQ(0, r.flagA);
    EXPECT_DOUBLE_EQ(0.2, HolzKategorieFaktoren2[6]);  // snow flag

    ASSERT_EQ(1, Init_Holz_Parameter(&r, list, 999));
    EXPECT_DOUBLE_EQ(1.0, r.kdef);
    EXPECT_EQ(6, r.klassen);
    EXPECT_EQ(2, r.nutzungsklasse);  // limited
    EXPECT_EQ(1, r.flagB);
    EXPECT_EQ(5, Get_Nutzungsklasse(list));
    // The lower limit: -3 comes back as 0 for code 223.
    params->holz[0] = -3;
    Init_Holz_Parameter(&r, list, 223);
    EXPECT_EQ(0, r.nutzungsklasse);

    // HolzKategorieFaktoren2 is a global table that Init_Holz_Parameter adjusts to the snow flag.
    // Clearing the flag and calling it again puts entry 6 back to 0.0, so later tests do not
    // inherit 0.2.
    params->schnee = 0;
    Init_Holz_Parameter(&r, list, 125);
    EXPECT_DOUBLE_EQ(0.0, HolzKategorieFaktoren2[6]);  // defaults back
    const NachweisEingabeOptionen bit1 = {NW_EINGABE_HOLZ | NW_EINGABE_HOLZ_DURCHBIEGUNG, nullptr};
    // With no callback the standard value 1 for code 222 stays, and the deflection bit of the
    // options is added to flagB.
    Call_Holz_Parameter(&bit1, &r, list, 222);
    EXPECT_EQ(1 | HOLZ_FLAG_B_DURCHBIEGUNG, r.flagB);
    EXPECT_EQ(0, Get_Nutzungsklasse(nullptr));
    Free_Nachweisliste(list);
}

TEST_F(Writer, FindKmodAnswersPerClass)
{
    Nachweis* p = Proof(1, 121);
    Extremierung* e = Over_Actions(p);
    HolzParameter r;
    Init_Holz_Parameter(&r, list, 121);
    // Start values that no valid answer has, so the checks below prove that the outputs were
    // written.
    double kmod = -1, f1 = -1, f2 = -1;
    // No action of class 1 is present, hence -1. The kmod of the class, 0.7, is still delivered,
    // with factor 0.
    EXPECT_EQ(-1, Find_Holz_kmod(121, e, 1, &kmod, &f1, &f2, nullptr, &r));
    EXPECT_DOUBLE_EQ(0.7, kmod);
    EXPECT_DOUBLE_EQ(0.0, f1);
    // Class 2 is found through Q, and the factor becomes 1.3.
    EXPECT_EQ(1, Find_Holz_kmod(121, e, 2, &kmod, &f1, &f2, nullptr, &r));
    EXPECT_DOUBLE_EQ(1.3, f1);
    // Seismic extremization: only class 0, with the values of preset 2.
    e->header.type |= NW_ERDBEBEN;
    // Q is still there, but its class no longer opens a case once the extremization is marked
    // seismic.
    EXPECT_EQ(-1, Find_Holz_kmod(121, e, 2, &kmod, &f1, &f2, nullptr, &r));
    EXPECT_EQ(1, Find_Holz_kmod(121, e, 0, &kmod, &f1, &f2, nullptr, &r));
    EXPECT_DOUBLE_EQ(1.1, kmod);
    EXPECT_DOUBLE_EQ(1.3, f2);
    // Load-case entries stand for their action; filtered ones do not count.
    Extremierung* lf = Create_Extremierung_In(p, NW_EINTRAG_LASTFALL, 6, 2, "LF");
    // Load case 202 belongs to Q and therefore counts for class 2. With the filter applied no
    // entry is left, and the same question gives -1.
    Add_Extremierung_Eintrag(lf, NW_EINTRAG_LASTFALL, lf202, 1, 1, 1, 1);
    const NachweisEintragFilter filter = {Skip_202, nullptr};
    EXPECT_EQ(1, Find_Holz_kmod(121, lf, 2, &kmod, &f1, &f2, nullptr, &r));
    EXPECT_EQ(-1, Find_Holz_kmod(121, lf, 2, &kmod, &f1, &f2, &filter, &r));
}

// ---- Swap of the current trees -----------------------------------------------------------------

struct Swap : Writer {
    // Declared before path because members are initialized in this order and path is built from
    // the directory name.
    TempDir dir;
    std::string path = dir.path + "/NWIN.TMP";
    Einwirkungsbaum* old_tree = nullptr;
    Nachweisliste* old_list = nullptr;

    void SetUp() override
    {
        // The base fixture must run first: it creates the tree and list that are made current
        // below.
        Writer::SetUp();
        old_tree = AktuellerEinwirkungsbaum;
        old_list = AktuelleNachweisliste;
        AktuellerEinwirkungsbaum = tree;
        AktuelleNachweisliste = list;
    }
    void TearDown() override
    {
        // Undoes a swap that a test may have left open. The previous globals are then put back
        // before the base fixture frees tree and list, so the globals never point at freed
        // objects.
        Restore_Nachweis_Eingabe(nullptr);
        AktuellerEinwirkungsbaum = old_tree;
        AktuelleNachweisliste = old_list;
        Writer::TearDown();
    }
};

// Follows one full exchange: the write parks the current trees and leaves the globals null, the
// readers fill them from the file, and the restore brings the parked ones back and deletes the
// file.
TEST_F(Swap, WriteReadBackAndRestore)
{
    Over_Actions(Proof(1, 121));
    // Nothing has been swapped yet, so there is nothing to restore and the answer is 0.
    EXPECT_EQ(0, Restore_Nachweis_Eingabe(path.c_str()));
    ASSERT_EQ(1, Write_Nachweis_Eingabe(path.c_str(), nullptr, nullptr, &kHolz));
    EXPECT_EQ(nullptr, AktuellerEinwirkungsbaum);
    EXPECT_EQ(nullptr, AktuelleNachweisliste);

    File f(std::fopen(path.c_str(), "r"));
    // The tree must be current before the proofs are read, since they refer to its actions. The
    // second reader opens the file by name itself.
    ASSERT_EQ(1, Read_Einwirkungsbaum_Input(f.get(), &AktuellerEinwirkungsbaum));
    ASSERT_EQ(1, Read_Nachweis_Informationen(path.c_str(), No_Run, 0));
    ASSERT_EQ(1, Count_Nachweisliste(AktuelleNachweisliste));
    Nachweis* back = Get_Nachweis(AktuelleNachweisliste, 0);
    EXPECT_EQ(2, Count_Sub_Extremierungen(Get_Extremierung(back, 0)));

    // A second write restores first, then swaps again.
    ASSERT_EQ(1, Write_Nachweis_Eingabe_Std(path.c_str(), nullptr, nullptr));
    EXPECT_EQ(nullptr, AktuelleNachweisliste);
    EXPECT_EQ(1, Restore_Nachweis_Eingabe(path.c_str()));
    // The pointers are compared, not the contents: the original objects come back, not copies read
    // from the file.
    EXPECT_EQ(tree, AktuellerEinwirkungsbaum);
    EXPECT_EQ(list, AktuelleNachweisliste);
    EXPECT_FALSE(std::filesystem::exists(path));
    // A restore takes effect once; the second call finds nothing parked.
    EXPECT_EQ(0, Restore_Nachweis_Eingabe(path.c_str()));

    // A null name swaps only.
    EXPECT_EQ(1, Write_Nachweis_Eingabe(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, AktuellerEinwirkungsbaum);
    EXPECT_EQ(1, Restore_Nachweis_Eingabe(nullptr));
    EXPECT_EQ(tree, AktuellerEinwirkungsbaum);
}

int Failing_Extra(FILE*)
{
    // Makes the write fail after the swap has begun, which the test below needs to see the trees
    // put back.
    return 0;
}

// Each EXPECT_EXIT body runs in a child process. The prefix, the running flag and the globals
// changed there do not reach the parent, which can only judge the exit code and the files left on
// disk.
TEST_F(Swap, FailuresRestoreTheTreesAndEndTheRun)
{
    // Inside a calculation the error comes back as the exception: the trees are already back.
    EXPECT_EXIT(
        {
            Set_File_Prefix((dir.path + "/").c_str());
            Set_Nachweis_Berechnung_Laeuft(1);
            try {
                Write_Nachweis_Eingabe(path.c_str(), nullptr, Failing_Extra, nullptr);
            } catch (const NachweisAbbruch&) {
                // This has to be checked inside the child, whose memory is gone afterwards. Code
                // 42 stands for the expected state, 1 for a missing exception or a wrong state.
                if (AktuellerEinwirkungsbaum == tree && AktuelleNachweisliste == list &&
                    !std::filesystem::exists(path))
                    std::exit(42);
            }
            std::exit(1);
        },
        testing::ExitedWithCode(42), "");
    // The message is in the error file under the prefix set in the child; the parent reads it from
    // the shared directory.
    EXPECT_TRUE(
        Contains(dir.Read("nw.erf"), "Fehler beim Schreiben der Nachweis-Eingabedatei !!!"));

    EXPECT_EXIT(
        {
            Set_File_Prefix((dir.path + "/").c_str());
            Read_Nachweis_Informationen((dir.path + "/fehlt.tmp").c_str(), No_Run, 0);
            std::exit(1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(Contains(dir.Read("nw.erf"), "Fehler beim Lesen der Nachweisinformationen !!!"));
}

} // namespace
