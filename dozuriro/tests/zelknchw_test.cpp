// The action tree as "EINWIRK-2003" section.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dz_zelknchw_notbuilt.h"
#include "juv_heap_test.h"
#include "loadcase.h"
#include "loadnchw.h"
#include "zelknchw.h"
#include "zw_test_files.h"

namespace {

// Gives each test an empty action tree of its own and puts the former global tree and proof list
// back afterwards. The count of heap blocks before and after shows whether the test left memory
// behind.
struct Section2003 : testing::Test {
    int32_t blocks = 0;
    Einwirkungsbaum* saved_tree = nullptr;
    Nachweisliste* saved_list = nullptr;

    void SetUp() override
    {
        Register_LoadModel_Module_Ops(nullptr);
        saved_tree = AktuellerEinwirkungsbaum;
        saved_list = AktuelleNachweisliste;
        // Counted before the tree is created, so that TearDown has to find the same number once
        // tree and list are freed.
        blocks = JUVHeap_Test_Count();
        AktuellerEinwirkungsbaum = Create_Einwirkungsbaum();
        AktuelleNachweisliste = nullptr;
        // This value is the last number of the section's header line. The tests change it, so it
        // is set anew each time.
        NachweisModulParameter.einwirkTyp = 5;
    }
    void TearDown() override
    {
        Free_Einwirkungsbaum(AktuellerEinwirkungsbaum);
        // Frees a proof list that a test has put into the global pointer.
        Free_Nachweisliste(AktuelleNachweisliste);
        EXPECT_EQ(blocks, JUVHeap_Test_Count()) << "tracked blocks left";
        AktuellerEinwirkungsbaum = saved_tree;
        AktuelleNachweisliste = saved_list;
    }

    static std::string Written()
    {
        File fp(std::tmpfile());
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a string.
        EXPECT_EQ(1, Write_Einwirkungsbaum_2003(fp.get()));
        return All_Of(fp.get());
    }
    // Hands back the plain result, 1 or 0, since some tests expect the read to fail.
    static int Read(const std::string& text)
    {
        File fp(Stream_Of(text));
        return Read_Einwirkungsbaum_2003(fp.get());
    }

    // Actions 1 "G" (permanent) and an unnumbered one, folders 1 and 2 (2 inside 1), load cases
    // of types 1, 0 and 33, two imperfections and notes on one object of each kind.
    void Build()
    {
        Einwirkungsbaum* t = AktuellerEinwirkungsbaum;
        Einwirkung* g = Add_Einwirkung(t, 0, 1, 1, 10, 1, "Ständige Lasten", 0, nullptr);
        g->flags |= 0x10000;
        // Together with the flag above, these bits appear in the line of action 1 as 1 3 1 after
        // the first four numbers. Action 2, without them, shows 0 0 0.
        g->codeBits = 0x1000003;
        Set_Obj_ParamText(strdup("Notiz G"), g);
        Einwirkung* q = Add_Einwirkung(t, 1, 0, 0, 20, 0, "", 0, nullptr);
        Lastfallgruppe* f1 = Add_Lastfallgruppe(q, 30, 3, 1, 1, "Ordner A", 0, nullptr, nullptr);
        Lastfallgruppe* f2 = Add_Lastfallgruppe(q, 1000, 1, 2, 2, "Ordner B", 0, nullptr, f1);
        Set_Obj_ParamText(strdup("Notiz Ordner B"), f2);
        // The load case types 1, 0 and 33 are written as the number pairs 1 1, 999 1 and 2 4.
        Add_Lastfall(g, 1, 101, 1, "Eigengewicht", 0, nullptr, nullptr);
        Add_Lastfall(q, 0, 201, 2, "Wind", 0, nullptr, f2);
        // Number 0 is a gap: the writer gives this load case the next number, 3.
        Lastfall* lf = Add_Lastfall(q, 33, 202, 0, "Temperatur", 0, nullptr, nullptr);
        Set_Obj_ParamText(strdup("Notiz LF"), lf);
        Einwirkung* imp = Add_Einwirkung(t, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0,
                                         nullptr);
        // The flag moves this action out of the action list. The header counts 2 actions, and the
        // two load cases below go into the imperfection list.
        imp->flags |= EINWIRKUNG_IMPERFEKTION;
        Lastfall* i1 = Add_Lastfall(imp, 1, 50001, 50001, "Vorkrümmung", 0, nullptr, nullptr);
        JUVParamVector v;
        Init_JUVParamVector(&v);
        // Space for two entries. The first has its integer at ints[5] and its value at reals[2],
        // the second at ints[6] and reals[3]; they become the lines "11 1.500000" and "12
        // -2.500000".
        Init_Imperfektion_Parameter_N(&v, 2);
        v.ints[1] = 7;
        v.ints[5] = 11;
        v.ints[6] = 12;
        v.reals[0] = 0.25;
        v.reals[2] = 1.5;
        v.reals[3] = -2.5;
        Set_Imperfektion_Parameter(i1, &v);
        // The vector is freed at once, yet its values are expected in the written text, so the
        // load case must hold its own copy.
        Free_Imperfektion_Parameter(&v);
        Lastfall* i2 = Add_Lastfall(imp, 1, 50002, 0, "Schief", 0, nullptr, nullptr);
        // Without a vector the writer falls back on defaults: no entries, then 1 1 0.100000
        // 2.500000.
        i2->paramKind = 2;  // without vector
        Set_Obj_ParamText(strdup("Notiz I"), i2);
    }
};

// Even an empty tree writes its header, the end marks of the four lists and the ten numbered
// texts. The type 2 set here has to show up as the last header number.
TEST_F(Section2003, EmptyTree)
{
    NachweisModulParameter.einwirkTyp = 2;
    EXPECT_EQ("\nEINWIRK-2003 7\n 0 0 0 0 0 0 0 2\n -1\n -1\n -1\n -1\n"
              " 0 «»\n 1 «»\n 2 «»\n 3 «»\n 4 «»\n 5 «»\n 6 «»\n 7 «»\n 8 «»\n 9 «»\n"
              " -1\n -1\n",
              Written());
}

TEST_F(Section2003, WrittenLinesAndNumbering)
{
    // In the expected text, folders and load cases name their action by its position from 0, so
    // action 2 appears as 1. They name folders by number, with 0 for none. Notes start with the
    // kind of object and its position from 0; the figure after TXB is the text length, 14 for
    // "Notiz Ordner B".
    Build();
    const std::string text = Written();
    EXPECT_EQ("\nEINWIRK-2003 7\n"
              " 2 2 3 3 2 2 2 5\n"
              " 1 10 1 1 1 3 1 2 «Ständige Lasten»\n"
              " 2 20 2 1 0 0 0 2 « »\n"
              " -1\n"
              " 1 3 0 0 0 1 2 «Ordner A»\n"
              " 2 1 0 0 1 1 2 «Ordner B»\n"
              " -1\n"
              " 1 101 1 1 0 0 «Eigengewicht»\n"
              " 2 201 999 1 1 2 «Wind»\n"
              " 3 202 2 4 1 0 «Temperatur»\n"
              " -1\n"
              " 1 1 2 2 7 1 0.250000 2.500000 «Vorkrümmung»\n"
              " 11 1.500000\n"
              " 12 -2.500000\n"
              " 2 2 2 0 1 1 0.100000 2.500000 «Schief»\n"
              " -1\n"
              " 0 «»\n 1 «»\n 2 «»\n 3 «»\n 4 «»\n 5 «»\n 6 «»\n 7 «»\n 8 «»\n 9 «»\n -1\n"
              " 1 0 TXB7\n«Notiz G»\n"
              " 2 1 TXB14\n«Notiz Ordner B»\n"
              " 3 2 TXB8\n«Notiz LF»\n"
              " 4 1 TXB7\n«Notiz I»\n"
              " -1\n",
              text);
    // The gaps were filled in the tree itself, so a second write is the same.
    EXPECT_EQ(2, Get_Einwirkung(AktuellerEinwirkungsbaum, 1)->header.number);
    // The kind was 0 when the action was built; the writer has replaced it by 2.
    EXPECT_EQ(2, Get_Einwirkung(AktuellerEinwirkungsbaum, 1)->kind);
    EXPECT_EQ(text, Written());
}

TEST_F(Section2003, ReadBackIntoAnEmptyTreeGivesTheSameSection)
{
    Build();
    const std::string text = Written();
    // Tree and type are removed first, so that whatever is found afterwards must come from the
    // text.
    Free_Einwirkungsbaum(AktuellerEinwirkungsbaum);
    AktuellerEinwirkungsbaum = nullptr;
    NachweisModulParameter.einwirkTyp = 0;
    ASSERT_EQ(1, Read(text));
    ASSERT_NE(nullptr, AktuellerEinwirkungsbaum);
    EXPECT_EQ(5, NachweisModulParameter.einwirkTyp);
    EXPECT_EQ(text, Written());

    Einwirkungsbaum* t = AktuellerEinwirkungsbaum;
    Einwirkung* q = Get_Einwirkung(t, 1);
    Lastfall* wind = Get_Lastfall(q, 0);
    // The 999 in the text has to turn back into type 0.
    EXPECT_EQ(0, wind->header.type);
    EXPECT_EQ(q, wind->owner);
    ASSERT_NE(nullptr, wind->group);
    EXPECT_EQ(1000, wind->group->header.type);
    EXPECT_EQ(Get_Lastfallgruppe(q, 0), wind->group->parent);
    EXPECT_EQ(33, Get_Lastfall(q, 1)->header.type);
    Einwirkung* imp = Get_Einwirkung(t, 2);
    // The text has no line for this action; the reader creates it with its fixed id and flag.
    EXPECT_EQ(9999999, imp->header.id);
    EXPECT_TRUE(imp->flags & EINWIRKUNG_IMPERFEKTION);
    Lastfall* i1 = Get_Lastfall(imp, 0);
    // The text holds only the number 1 for this load case, and the id comes back as 50001.
    EXPECT_EQ(50001, i1->header.id);
    ASSERT_NE(nullptr, i1->params);
    // Five fixed integers and one for each of the two entries.
    EXPECT_EQ(7, i1->params->n_int);
    EXPECT_EQ(12, i1->params->ints[6]);
    EXPECT_DOUBLE_EQ(-2.5, i1->params->reals[3]);
}

// The pointers are taken before the read and compared afterwards. That shows that records named in
// the text are updated in place, while those it leaves out are deleted together with the
// references to them.
TEST_F(Section2003, ReadKeepsNamedRecordsAndRemovesTheOthers)
{
    Build();
    Einwirkungsbaum* t = AktuellerEinwirkungsbaum;
    Einwirkung* g = Get_Einwirkung(t, 0);
    Lastfall* eigen = Get_Lastfall(g, 0);
    Lastfall* wind = Get_Lastfall(Get_Einwirkung(t, 1), 0);
    // A proof that refers to Wind and to Eigengewicht.
    AktuelleNachweisliste = Create_Nachweisliste();
    Nachweis* p = Create_Nachweis_In(AktuelleNachweisliste, 0, 1, 1, "P", 391, nullptr);
    Extremierung* e = Create_Extremierung_In(p, 2, 1, 1, "E");
    Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, wind, 1, 1, 1, 1);
    Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, eigen, 1, 1, 1, 1);

    // Action 1 comes back with a new id and name and now holds the folder; Wind is gone.
    ASSERT_EQ(1, Read("EINWIRK-2003 6\n 1 1 1 1 0 0 1 5\n"
                      " 1 77 1 1 0 0 0 2 «Neu»\n -1\n"
                      " 0 1 0 0 0 0 2 «F»\n -1\n"
                      " 1 101 1 1 0 1 «Eigengewicht»\n -1\n -1\n"));
    ASSERT_EQ(1, Count_Einwirkungen(t));
    EXPECT_EQ(g, Get_Einwirkung(t, 0));
    // The action was found by its number 1, since its id changed from 10 to 77.
    EXPECT_EQ(77, g->header.id);
    EXPECT_STREQ("Neu", g->header.name);
    // The three zeros in the action's line clear the flag and the code bits that Build had set.
    EXPECT_EQ(0u, g->flags & 0x10000);
    EXPECT_EQ(0u, g->codeBits);
    ASSERT_EQ(1, Count_Lastfaelle(g));
    EXPECT_EQ(eigen, Get_Lastfall(g, 0));
    ASSERT_EQ(1, Count_Lastfallgruppen(g));
    EXPECT_EQ(Get_Lastfallgruppe(g, 0), eigen->group);
    // The folder comes with number 0 and gets the free number 1, which the load case line already
    // uses to refer to it.
    EXPECT_EQ(1, eigen->group->header.number);
    ASSERT_EQ(1, Count_Extremierung_Eintraege(e)) << "the entry of Wind went with it";
    EXPECT_EQ(eigen, Get_Extremierung_Eintrag(e, 0)->target);
}

// A section that cannot be read leaves the tree as it was.
TEST_F(Section2003, FailedReadLeavesTheTreeUntouched)
{
    Build();
    const std::string before = Written();
    Einwirkung* first = Get_Einwirkung(AktuellerEinwirkungsbaum, 0);
    // Each text fails at a different point: no section, an unknown version 8, a list without its
    // end, a line with too few numbers, a folder in an action that does not exist, and a note cut
    // off before its text.
    const char* broken[] = {
        "",
        "EINWIRK-2003 8\n 0 0 0 0 0 0 0 5\n -1\n -1\n -1\n -1\n",
        "EINWIRK-2003 6\n 1 1 0 0 0 0 0 5\n 1 1 1 1 0 0 0 2 «A»\n",               // no -1
        "EINWIRK-2003 6\n 1 1 0 0 0 0 0 5\n 1 1 1 1 0 0 «A»\n -1\n -1\n -1\n -1\n",  // short
        "EINWIRK-2003 6\n 1 1 0 0 0 0 1 5\n 1 1 1 1 0 0 0 2 «A»\n -1\n"
        " 0 1 0 0 0 4 2 «F»\n -1\n -1\n -1\n",                                     // action 4
        "EINWIRK-2003 7\n 0 0 0 0 0 0 0 5\n -1\n -1\n -1\n -1\n -1\n 1 0 TXB3\n",    // notes end
    };
    for (const char* text : broken) {
        EXPECT_EQ(0, Read(text)) << text;
        // The same pointer and the same written text together show that neither the tree nor its
        // contents were exchanged. The block count in TearDown also catches records left over from
        // the failed attempt.
        EXPECT_EQ(first, Get_Einwirkung(AktuellerEinwirkungsbaum, 0)) << text;
        EXPECT_EQ(before, Written()) << text;
    }
    // Without a tree to begin with, a failed read must not leave a new one behind.
    Free_Einwirkungsbaum(AktuellerEinwirkungsbaum);
    AktuellerEinwirkungsbaum = nullptr;
    EXPECT_EQ(0, Read(""));
    EXPECT_EQ(nullptr, AktuellerEinwirkungsbaum);
}

TEST_F(Section2003, OlderVersionsAndSkippedLines)
{
    // Version 4: six integers per action, the fifth the flag; a load case of kind 5 and one of
    // an action position that does not exist are skipped.
    ASSERT_EQ(1, Read("EINWIRK-2003 4\n 1 1 3 1 0 0 0 0\n 4 40 1 2 1 2 «A»\n -1\n -1\n"
                      " 1 1 5 1 0 0 «X»\n 2 2 1 1 3 0 «Y»\n 3 3 1 1 0 0 «Z»\n -1\n -1\n"));
    Einwirkung* a = Get_Einwirkung(AktuellerEinwirkungsbaum, 0);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(0, a->header.type) << "kind 1 is permanent";
    EXPECT_EQ(2, a->attribute);
    EXPECT_EQ(0x10000u, a->flags & 0x10000);
    // Of the three load cases X, Y and Z only the last is valid.
    ASSERT_EQ(1, Count_Lastfaelle(a));
    EXPECT_STREQ("Z", Get_Lastfall(a, 0)->header.name);
    // The 0 at the end of the header replaces the 5 from SetUp.
    EXPECT_EQ(0, NachweisModulParameter.einwirkTyp);
}

} // namespace
