// The collective-list group type: reading, writing and the handler slots.
#include <gtest/gtest.h>

#include <string>

#include "dozuriro/model/dz_model.h"
#include "dozuriro/model/nwgncalc_lists.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Joins the lines of the logged message with newlines, so that a message of several lines can be
// compared as one string.
std::string Last_Message()
{
    std::string text;
    for (const std::string& line : ZW_Message_Lines())
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// Action 3 with the load cases 12 and imperfection 3 (id 50003); a group 9 numbered 41 of
// proof 77 with the collective-list table.
struct Lists : testing::Test {
    Einwirkungsbaum* tree = Create_Einwirkungsbaum();
    Nachweis* proof = Create_Nachweis(0, 77, 1, "N", 0, nullptr);
    LastkollektivGruppe* group = Create_LastkollektivGruppe(0, 9, 41, "G", 0, nullptr);
    Lastfall* lf12 = nullptr;
    Lastfall* imp3 = nullptr;
    Einwirkung* action = nullptr;

    void SetUp() override
    {
        action = Add_Einwirkung(tree, 1, 2, 1, 3, 1, "W", 0, nullptr);
        // The ids matter to the texts below: a file names load case 12 as 12, but the imperfection
        // with id 50003 as -3.
        lf12 = Add_Lastfall(action, 1, 12, 1, "LF12", 0, nullptr, nullptr);
        imp3 = Add_Lastfall(action, 1, 50003, 50003, "I3", 0, nullptr, nullptr);
        // The proof is reached through owner: collectives added to the group take it over, and
        // some error messages name its id 77.
        group->owner = proof;
        group->ops = &LastkollektivListenOps;
    }
    void TearDown() override
    {
        // The group goes first, because its collectives point to the proof and to actions and load
        // cases of the tree.
        Free_LastkollektivGruppe(group);
        Free_Nachweis(proof);
        Free_Einwirkungsbaum(tree);
    }
    // The list is resolved against group and tree but not attached to the group. The caller owns
    // it and must free or adopt it.
    LastkollektivListe* Read(const char* text)
    {
        File fp(Stream_Of(text));
        return Read_LastkollektivListe(fp.get(), group, tree);
    }
    // Reads text as the group's list (1 on success).
    bool Adopt(const char* text)
    {
        LastkollektivListe* list = Read(text);
        if (!list)
            return false;
        // From here the list belongs to the group. An earlier list would be overwritten without
        // being freed, so call this once per test.
        group->userData = list;
        return true;
    }
};

TEST_F(Lists, ReadNumbersFromTheGroupAndResolvesEntries)
{
    // A collective's head holds id, code, entry count and name, then optionally 1 if a parameter
    // vector follows. An entry holds the target's number and two factors. In the third collective
    // "1 1 0" announces one integer and one real, 4 and 0.25.
    ASSERT_TRUE(Adopt("3 /\n"
                      "5 769 1 'Wind  ' /\n"    // 0x301: actions, accidental, seismic
                      "3 2.0 0.5 /\n"
                      "6 0 2 'Mit Imperfektion' 0\n"
                      "12 1.0 1.5 /\n"
                      "-3 1.0 1.5 /\n"
                      "7 256 0 'Vektor' 1\n"
                      "1 1 0\n 4\n 0.25\n"
                      " / #EOF\n"));
    ASSERT_EQ(3, Count_Gruppe_Lastkollektive(group));
    // Numbers continue from the group's own 41 by position; the ids 5, 6 and 7 in the file play no
    // part.
    const int32_t numbers[3] = {41, 42, 43};
    // The code splits at 256: the quotient moves to bit 20 and up, the remainder picks 1 for
    // actions or 2 for load cases. 769 = 3 * 256 + 1 gives 0x300001, 0 gives 0x2 and 256 gives
    // 0x100002.
    const int32_t types[3] = {0x300001, 0x2, 0x100002};
    for (int i = 0; i < 3; ++i) {
        Lastkollektiv* c = Get_Gruppe_Lastkollektiv(group, i);
        ASSERT_NE(nullptr, c);
        EXPECT_EQ(numbers[i], c->header.number);
        EXPECT_EQ(types[i], c->header.type);
        EXPECT_EQ(proof, c->owner);
        EXPECT_EQ(group, c->group);
    }
    Lastkollektiv* wind = Get_Gruppe_Lastkollektiv(group, 0);
    // The blanks that pad the name inside the quotes are cut off.
    EXPECT_STREQ("Wind", wind->header.name);
    LastkollektivEintrag* e = Get_Lastkollektiv_Eintrag(wind, 0);
    EXPECT_EQ(action, e->target);
    EXPECT_EQ(NW_EINTRAG_EINWIRKUNG, e->kind);
    // The file gives factor2 before factor1: "3 2.0 0.5" is factor2 = 2.0 and factor1 = 0.5.
    EXPECT_DOUBLE_EQ(0.5, e->factor1);
    EXPECT_DOUBLE_EQ(2.0, e->factor2);

    Lastkollektiv* imp = Get_Gruppe_Lastkollektiv(group, 1);
    ASSERT_EQ(2, Count_Lastkollektiv_Eintraege(imp));
    EXPECT_EQ(lf12, Get_Lastkollektiv_Eintrag(imp, 0)->target);
    e = Get_Lastkollektiv_Eintrag(imp, 1);
    // -3 in the file is looked up as load case id 50003, that is 50000 + 3.
    EXPECT_EQ(imp3, e->target);
    EXPECT_DOUBLE_EQ(1.5, e->factor1);
    EXPECT_DOUBLE_EQ(1.0, e->factor2);

    Lastkollektiv* vec = Get_Gruppe_Lastkollektiv(group, 2);
    EXPECT_EQ(4, Get_JUVParamVector_Int(&vec->params, 0));
    EXPECT_DOUBLE_EQ(0.25, Get_JUVParamVector_Real(&vec->params, 0));
    EXPECT_EQ(nullptr, Get_Gruppe_Lastkollektiv(group, 3));
}

TEST_F(Lists, EmptyCountReadsAsEmptyList)
{
    LastkollektivListe* list = Read("0 /\n");
    // An empty list is a valid object; null is kept for files that cannot be read. As it was not
    // adopted, the test frees it.
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(0, Count_LastkollektivListe(list));
    EXPECT_EQ(0, list->typeCode);
    Free_LastkollektivListe(list);
}

TEST_F(Lists, WriteGivesTheTextFormAndReadsBack)
{
    ASSERT_TRUE(Adopt("2 /\n"
                      "5 512 1 'Erdbeben' /\n"  // remainder 0: load cases
                      "12 1.35 0.5 /\n"
                      "6 257 1 '' /\n"
                      "3 1.0 1.5 /\n"));
    EXPECT_EQ(0x200002, Get_Gruppe_Lastkollektiv(group, 0)->header.type);
    File out(std::tmpfile());
    ASSERT_EQ(1, Write_LastkollektivListe(out.get(), group));
    const std::string text = All_Of(out.get());
    // The writer keeps the order of the input, factor2 first, and prints factors with six
    // decimals. The codes come back from the type words: 0x200002 gives 512 again.
    EXPECT_EQ("2 /\n"
              "5 512 1 'Erdbeben' /\n"
              "12 1.350000 0.500000 /\n"
              "6 257 1 '' /\n"
              "3 1.000000 1.500000 /\n",
              text);

    // The second list stays outside the group, so both exist at once and can be compared item by
    // item.
    LastkollektivListe* again = Read(text.c_str());
    ASSERT_NE(nullptr, again);
    for (int i = 0; i < 2; ++i) {
        const Lastkollektiv* a = Get_Gruppe_Lastkollektiv(group, i);
        const Lastkollektiv* b = Get_LastkollektivListe_Item(again, i);
        EXPECT_EQ(a->header.id, b->header.id);
        EXPECT_EQ(a->header.type, b->header.type);
        EXPECT_STREQ(a->header.name, b->header.name);
        const LastkollektivEintrag* ea = Get_Lastkollektiv_Eintrag(a, 0);
        const LastkollektivEintrag* eb = Get_Lastkollektiv_Eintrag(b, 0);
        // Both lists were resolved against the same tree, so equal targets means the same object,
        // not just equal numbers.
        EXPECT_EQ(ea->target, eb->target);
        EXPECT_DOUBLE_EQ(ea->factor1, eb->factor1);
        EXPECT_DOUBLE_EQ(ea->factor2, eb->factor2);
    }
    Free_LastkollektivListe(again);
}

TEST_F(Lists, WriterFlagsFromTypeWords)
{
    // Adding needs a list to add to, so the group first gets an empty one.
    ASSERT_TRUE(Adopt("0 /\n"));
    LastkollektivListe* list = static_cast<LastkollektivListe*>(group->userData);
    const int32_t types[2] = {0x100002, 0x200001};
    for (int i = 0; i < 2; ++i) {
        Lastkollektiv* c = Create_Lastkollektiv(types[i], i + 1, i + 1, "K");
        // On success the collective passes to the group, which also hands it the proof as owner.
        ASSERT_EQ(1, Add_Gruppe_Lastkollektiv(group, c));
        EXPECT_EQ(proof, c->owner);
    }
    EXPECT_EQ(2, Count_LastkollektivListe(list));
    File out(std::tmpfile());
    ASSERT_EQ(1, Write_LastkollektivGruppe_Export(out.get(), group));
    // The way back from type word to code: 0x100002 is 1 * 256 + 0 = 256, and 0x200001 is 2 * 256
    // + 1 = 513.
    EXPECT_EQ("2 /\n1 256 0 'K' /\n2 513 0 'K' /\n", All_Of(out.get()));
}

TEST_F(Lists, FaultsShowTheirMessageAndGiveNull)
{
    struct Case {
        const char* text;
        // A missing action is reported with the group's id, a missing load case or imperfection
        // with the proof's. An empty file and an unreadable parameter vector end without a
        // message.
        const char* message;  // null: no message
    } cases[] = {
        {"", nullptr},
        {"1 /\n5 x\n", "Lesefehler: Lastkollektivgruppe 9: 1. Lastkollektiv."},
        {"1 /\n5 1 1 'A' /\n12 1.0\n", "Lesefehler: Lastkollektivgruppe 9: Lastkollektiv 5."},
        {"2 /\n5 1 0 'A' /\n6 1 1 'B' /\n4 1 1 /\n",
         "Fehler: Lastkollektivgruppe 9: Lastkollektiv 6: Einwirkung 4 existiert nicht."},
        {"1 /\n5 0 1 'A' /\n13 1 1 /\n",
         "Fehler: Nachweis 77: Lastkollektiv 5: Lastfall 13 existiert nicht."},
        {"1 /\n5 0 1 'A' /\n-4 1 1 /\n",
         "Fehler: Nachweis 77: Lastkollektiv 5: Imperfektion -4 existiert nicht."},
        {"1 /\n5 0 0 'A' 1\n2 x\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, a case that shows nothing would be judged by the message of the case
        // before it.
        ZW_Clear_Call_Log();
        EXPECT_EQ(nullptr, Read(c.text));
        if (c.message)
            EXPECT_EQ(c.message, Last_Message());
        else
            EXPECT_EQ(0, ZW_Count_Calls("PrintMessage"));
    }
}

TEST_F(Lists, SlotsAnswerOnlyForAListOfTheTablesCode)
{
    ASSERT_TRUE(Adopt("1 /\n5 0 0 'A' /\n"));
    EXPECT_EQ(1, Count_Listen_Lastkollektive(group, &LastkollektivListenOps));
    EXPECT_EQ(nullptr, Get_Listen_Lastkollektiv(group, -1, &LastkollektivListenOps));
    EXPECT_EQ(nullptr, Get_Listen_Lastkollektiv(group, 1, &LastkollektivListenOps));
    // A copy of the table that differs in its code alone, so the refusals below come from
    // comparing that code with the list's.
    ObjDataOps other = LastkollektivListenOps;
    other.code = 100;
    EXPECT_EQ(0, Count_Listen_Lastkollektive(group, &other));
    EXPECT_EQ(nullptr, Get_Listen_Lastkollektiv(group, 0, &other));
    EXPECT_EQ(0, Get_Listen_Flags(group, &LastkollektivListenOps));

    // The default group type is this table with flags 1.
    group->ops = Get_Default_Gruppe_TypeOps();
    EXPECT_EQ(1, Count_Gruppe_Lastkollektive(group));
    EXPECT_EQ(1, Get_Gruppe_Flags(group));

    group->ops = &other;  // no list of this type: nothing is added
    Lastkollektiv* c = Create_Lastkollektiv(2, 8, 8, "B");
    EXPECT_EQ(0, Add_Gruppe_Lastkollektiv(group, c));
    // The refused collective still belongs to the test, which has to free it.
    Free_Lastkollektiv(c);
    // other is a local variable and is gone when TearDown frees the group, so the group must not
    // keep pointing to it.
    group->ops = &LastkollektivListenOps;

    EXPECT_EQ(nullptr, Create_LastkollektivListe(nullptr));
    EXPECT_EQ(0, Free_LastkollektivListe(nullptr));
    EXPECT_EQ(nullptr, Read_LastkollektivListe_Handler(nullptr, nullptr, tree));
}

} // namespace
