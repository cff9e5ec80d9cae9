// Load model text form and tree copy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "juvlib/juv_heap_test.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadcase_text.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Data items of code 100 carry one tracked int, written as "%d\n".
void* Int_Create(void*)
{
    // The block comes from the tracked heap, so an item that is never freed shows up in the block
    // count that TearDown compares. A failed allocation is passed on as null.
    int32_t* v = static_cast<int32_t*>(JUV_MALLOC(sizeof(int32_t)));
    if (v)
        *v = 0;
    return v;
}
void Int_Free(void* data, const ObjDataOps*)
{
    JUV_FREE(data);
}
void* Int_Read(FILE* fp, void*)
{
    int v;
    // The leading space in the format skips the line break left over from the item's code line.
    // With no number left the result is null, which is how the "item data missing" text gets
    // refused.
    if (std::fscanf(fp, " %d", &v) != 1)
        return nullptr;
    int32_t* data = static_cast<int32_t*>(Int_Create(nullptr));
    *data = v;
    return data;
}
int Int_Write(FILE* fp, void* data, const ObjDataOps*)
{
    // The result is 1 or 0, not a character count. An item without data writes nothing and reports
    // failure.
    return data && crt_fprintf(fp, "%d\n", *static_cast<int32_t*>(data)) >= 0;
}
// One shared table, not const and at a fixed address, so tests can check which ops an item got by
// comparing pointers.
ObjDataOps g_int_ops = {100, Int_Create, Int_Free, Int_Read, Int_Write, {nullptr}};
// Actions, groups and load cases: their own record as user data, nothing in the text.
void* Self(void* record)
{
    return record;
}
void* Self_Read(FILE*, void* record)
{
    return record;
}
// Success without output: an open stream is all it asks for, so the user data of these records
// leaves no trace in the expected texts.
int Nothing_Written(FILE* fp, void*, const ObjDataOps*)
{
    return fp != nullptr;
}
// The free slot stays null because the user data is the record itself. There is no second block to
// release.
ObjDataOps g_self_ops = {0, Self, nullptr, Self_Read, Nothing_Written, {nullptr}};

ObjDataOps* Self_Getter(int32_t)
{
    return &g_self_ops;
}
ObjDataOps* Int_Getter(int32_t)
{
    return &g_int_ops;
}
// The fourth slot serves the load case items. The first three share one getter, because actions,
// groups and load cases are treated alike here.
const LoadModelOpsFactory kModule = {Self_Getter, Self_Getter, Self_Getter, Int_Getter};

// The check is EXPECT and not ASSERT because gtest's fatal macros need a function returning void.
// After a failed write the text is still returned, so the caller's comparison shows how far it
// got.
std::string Text_Of(Einwirkungsbaum* tree)
{
    File fp(std::tmpfile());
    EXPECT_EQ(1, Write_Einwirkungsbaum(fp.get(), tree));
    return All_Of(fp.get());
}

// Gives null when the text is refused. Otherwise the caller owns the tree and has to free it
// before TearDown counts the blocks.
Einwirkungsbaum* Tree_Of(const std::string& text)
{
    File fp(Stream_Of(text));
    return Read_Einwirkungsbaum(fp.get());
}

// Each test starts with an empty tree and the module's ops registered, and must end with as many
// tracked blocks as it began with. A second tree that a test forgets to free therefore fails that
// test, even if its own checks passed.
struct LoadText : testing::Test {
    int32_t blocks = 0;
    Einwirkungsbaum* tree = nullptr;

    void SetUp() override
    {
        Register_LoadModel_Module_Ops(&kModule);
        // Counted after the registration and before the tree is made, so the difference in
        // TearDown covers the tree and whatever the test adds.
        blocks = JUVHeap_Test_Count();
        tree = Create_Einwirkungsbaum();
    }
    void TearDown() override
    {
        // The tree has to go before the count is compared, or its own blocks would be reported as
        // left over.
        Free_Einwirkungsbaum(tree);
        EXPECT_EQ(blocks, JUVHeap_Test_Count()) << "tracked blocks left";
        Register_LoadModel_Module_Ops(nullptr);
    }

    // Two actions: "G" (permanent) with groups 1 and 2, group 1 inside the later group 2, and
    // load cases of parameter kinds 0 and 2 with items; the imperfection action with one
    // imperfection of kind 1.
    void Build()
    {
        Einwirkung* g = Add_Einwirkung(tree, 0, 1, 3, 11, 1, "Eigengewicht Brücke", 0, nullptr);
        g->codeBits = 0x1000005;
        // A note of two lines, so the text form has to carry a line break inside a string.
        Set_Obj_ParamText(strdup("erste Zeile\nzweite Zeile"), g);
        Lastfallgruppe* g1 = Add_Lastfallgruppe(g, 30, 2, 1, 1, "Ordner 1", 0, nullptr, nullptr);
        Lastfallgruppe* g2 = Add_Lastfallgruppe(g, 1000, 1, 2, 2, "Ordner 2", 0, nullptr, nullptr);
        // Group 1 stands before its parent in the list. A reader meets parent number 2 before
        // group 2 exists, so it can link parents only once the later group is known.
        g1->parent = g2;
        Lastfall* lf1 = Add_Lastfall(g, 1, 101, 1, "Ausbau", 0, nullptr, g1);
        *static_cast<int32_t*>(Add_LastfallDaten(lf1, 100, nullptr)->userData) = -1250;
        // Nobody sets this second item, so it keeps the 0 from Int_Create.
        Add_LastfallDaten(lf1, 100, nullptr);
        // The counterpart to the first load case: empty name, no group and no items, but a
        // parameter vector.
        Lastfall* lf2 = Add_Lastfall(g, 33, 102, 2, "", 0, nullptr, nullptr);
        JUVParamVector v;
        Init_JUVParamVector(&v);
        Resize_JUVParamVector(&v, 2, 1, 1);
        v.ints[0] = 4;
        v.reals[0] = 0.125;
        v.texts[0] = JUV_STRDUP("Größe");
        // The local vector is freed right after this call while tests go on reading lf2->params,
        // so the load case must not depend on v any longer.
        ASSERT_EQ(1, Set_Lastfall_Params(lf2, 2, &v));
        Free_JUVParamVector(&v);
        Einwirkung* imp = Add_Einwirkung(tree, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0,
                                         nullptr);
        // This flag, not the name, marks the action that LM_COPY_OHNE_IMPERFEKTIONEN leaves out.
        // It is or-ed in to keep the flags that Add_Einwirkung has set.
        imp->flags |= EINWIRKUNG_IMPERFEKTION;
        Lastfall* i1 = Add_Lastfall(imp, 1, 50001, 50001, "Schiefstellung", 0, nullptr, nullptr);
        i1->paramKind = 1;
    }
};

TEST_F(LoadText, RoundTripIsByteIdenticalAndKeepsTheRecords)
{
    Build();
    const std::string text = Text_Of(tree);
    Einwirkungsbaum* back = Tree_Of(text);
    ASSERT_NE(nullptr, back);
    // Writing the tree again compares everything the text carries in one go. The checks below add
    // what equal text can't show: that owner, group and parent pointers lead into the new tree.
    EXPECT_EQ(text, Text_Of(back));

    Einwirkung* g = Get_Einwirkung(back, 0);
    EXPECT_STREQ("Eigengewicht Brücke", g->header.name);
    EXPECT_STREQ("erste Zeile\nzweite Zeile", g->header.text);
    EXPECT_EQ(0x1000005u, g->codeBits);
    EXPECT_EQ(3, g->attribute);
    EXPECT_EQ(g, g->userData);  // the module's read slot answered
    Lastfallgruppe* g1 = Get_Lastfallgruppe(g, 0);
    EXPECT_EQ(Get_Lastfallgruppe(g, 1), g1->parent);
    EXPECT_EQ(g, g1->owner);
    Lastfall* lf1 = Get_Lastfall(g, 0);
    EXPECT_EQ(g1, lf1->group);
    EXPECT_EQ(g, lf1->owner);
    ASSERT_EQ(2, Count_LastfallDaten(lf1));
    EXPECT_EQ(-1250, *static_cast<int32_t*>(Get_LastfallDaten(lf1, 0)->userData));
    EXPECT_EQ(lf1, Get_LastfallDaten(lf1, 0)->owner);
    Lastfall* lf2 = Get_Lastfall(g, 1);
    ASSERT_EQ(2, lf2->paramKind);
    ASSERT_NE(nullptr, lf2->params);
    EXPECT_EQ(2, lf2->params->n_int);
    EXPECT_EQ(4, lf2->params->ints[0]);
    EXPECT_DOUBLE_EQ(0.125, lf2->params->reals[0]);
    EXPECT_STREQ("Größe", lf2->params->texts[0]);
    EXPECT_EQ(1, Get_Lastfall(Get_Einwirkung(back, 1), 0)->paramKind);
    Free_Einwirkungsbaum(back);
}

TEST_F(LoadText, WrittenLinesOfActionGroupAndLoadCase)
{
    Einwirkung* a = Add_Einwirkung(tree, 1, 2, 1, 5, 3, "Verkehr", 0, nullptr);
    Lastfallgruppe* grp = Add_Lastfallgruppe(a, 30, 4, 1, 7, "Ordner", 0, nullptr, nullptr);
    Add_Lastfall(a, 1, 9, 9, "LF", 0, nullptr, grp);
    // Header lines give the last number argument first, then the name, then the number before it:
    // 5 and 3 become "3 «Verkehr» 5". The group's 30 appears as 0x1e and its -1 means no parent.
    // The load case's 7 names its group by number, not by position.
    EXPECT_EQ("1\n"
              "0x1 3 «Verkehr» 5 0\n0 2 1 1 0\n"
              "1\n0x1e 7 «Ordner» 1 0\n-1\n0 4\n"
              "1\n0x1 9 «LF» 9 0\n7\n0\n0\n",
              Text_Of(tree));
}

TEST_F(LoadText, ReadingOlderAndDamagedTexts)
{
    // An empty tree.
    Einwirkungsbaum* empty = Tree_Of("0\n");
    // A count of 0 is a valid tree without actions, unlike the empty text below, which has no
    // count and is refused.
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0, Count_Einwirkungen(empty));
    Free_Einwirkungsbaum(empty);

    // An action line with the table code alone: no group list, everything else 0, and the
    // group list flag set afterwards.
    Einwirkungsbaum* old = Tree_Of("1\n0x1 4 «A» 4 0\n0\n1\n0x1 8 «L» 8 0\n0\n0\n");
    // After the table code 0 the next 1 is already the count of load cases. The load case has no
    // group line either: its two zeros are its table code and its item count.
    ASSERT_NE(nullptr, old);
    Einwirkung* a = Get_Einwirkung(old, 0);
    EXPECT_EQ(0, a->kind);
    EXPECT_EQ(0, a->attribute);
    EXPECT_EQ(0u, a->codeBits);
    EXPECT_EQ(static_cast<uint32_t>(EINWIRKUNG_MIT_GRUPPEN), a->flags);
    EXPECT_EQ(1, Count_Lastfaelle(a));
    Free_Einwirkungsbaum(old);

    // A complete action with its full second line, so each text built on it goes on with the group
    // count.
    const char* head = "1\n0x1 1 «A» 1 0\n0 2 1 1 0\n";
    // Each text breaks one rule. The short vector announces 2 integers and brings 1, and the last
    // text announces 2 load cases and ends after the first. The numbers 7 match no group in their
    // text.
    const struct {
        const char* what;
        std::string text;
    } broken[] = {
        {"missing count", ""},
        {"load case names group 7", std::string(head) + "0\n1\n0x1 2 «L» 2 0\n7\n0\n0\n"},
        {"group names parent 7", std::string(head) + "1\n0x0 1 «G» 1 0\n7\n0 0\n0\n"},
        {"parameter kind 3", std::string(head) + "0\n1\n0x1 2 «L» 2 0\n-1\n0 3\n0\n"},
        {"short vector", std::string(head) + "0\n1\n0x1 2 «L» 2 0\n-1\n0 2\n2 0 0\n 1\n"},
        {"item data missing", std::string(head) + "0\n1\n0x1 2 «L» 2 0\n-1\n0\n1\n100\n"},
        {"text ends", std::string(head) + "0\n2\n0x1 2 «L» 2 0\n-1\n0\n0\n"},
    };
    // Not zero, since the fixture's own tree is alive. A refused text must return to this count,
    // which means the reader frees the records it had already built.
    const int32_t before = JUVHeap_Test_Count();
    for (const auto& c : broken) {
        EXPECT_EQ(nullptr, Tree_Of(c.text)) << c.what;
        EXPECT_EQ(before, JUVHeap_Test_Count()) << c.what << ": blocks left";
    }
}

TEST_F(LoadText, WriteFactoryWithoutItemGetterDropsItemData)
{
    Build();
    const LoadModelOpsFactory no_items = {Self_Getter, Self_Getter, Self_Getter, nullptr};
    File fp(std::tmpfile());
    ASSERT_EQ(1, Write_Einwirkungsbaum_WithOps(fp.get(), tree, &no_items));
    // The factory handed in applies to that one call, and the global is null again afterwards.
    EXPECT_EQ(nullptr, LoadModelWriteOpsFactory);
    const std::string text = All_Of(fp.get());
    EXPECT_EQ(std::string::npos, text.find("100\n")) << text;

    const LoadModelOpsFactory* installed = LoadModelCurrentOpsFactory;
    // All_Of has read the stream, so it must go back to the start before the tree can be read from
    // it.
    std::rewind(fp.get());
    Einwirkungsbaum* back = Read_Einwirkungsbaum_WithOps(fp.get(), &NullOpsFactory);
    EXPECT_EQ(installed, LoadModelCurrentOpsFactory);
    ASSERT_NE(nullptr, back);
    // The item record itself survives. Only its ops and data are missing, so the number of items
    // stays the same.
    LastfallDaten* item = Get_LastfallDaten(Get_Lastfall(Get_Einwirkung(back, 0), 0), 0);
    EXPECT_EQ(nullptr, item->ops);
    EXPECT_EQ(nullptr, item->userData);
    EXPECT_EQ(nullptr, Get_Einwirkung(back, 0)->userData);
    Free_Einwirkungsbaum(back);
}

TEST_F(LoadText, WriteFailsOnBrokenRecords)
{
    Build();
    Lastfall* lf2 = Get_Lastfall(Get_Einwirkung(tree, 0), 1);
    // Kept so the vector can be put back. That leaves the kind as the only fault in the next check
    // and lets TearDown free the vector with the tree.
    JUVParamVector* params = lf2->params;
    lf2->params = nullptr;  // kind 2 without vector
    File fp(std::tmpfile());
    EXPECT_EQ(0, Write_Einwirkungsbaum(fp.get(), tree));
    lf2->params = params;
    lf2->paramKind = 3;
    EXPECT_EQ(0, Write_Einwirkungsbaum(fp.get(), tree));
    lf2->paramKind = 2;
    // The tree has actions at 0 and 1, so index 2 adds a third, empty slot behind them.
    Set_JUVPtrArray_Item(tree->actions, 2, nullptr);  // a null slot
    EXPECT_EQ(0, Write_Einwirkungsbaum(fp.get(), tree));
    EXPECT_EQ(0, Write_Einwirkungsbaum(nullptr, tree));
}

// Makes a separate block for the copy, so both trees can free their items independently. The
// source data must not be null.
void* Dup_Int(void* data, const ObjDataOps*, ObjDataOps*)
{
    int32_t* v = static_cast<int32_t*>(JUV_MALLOC(sizeof(int32_t)));
    *v = *static_cast<int32_t*>(data);
    return v;
}

// Copy flags: what each leaves out.
TEST_F(LoadText, CopyByFlags)
{
    Build();
    const LoadModelCopyCallbacks dup = {nullptr, nullptr, nullptr, Dup_Int};
    // The counts after the number of actions belong to the first action and its first load case;
    // grouped tells whether that load case keeps its group.
    const struct {
        int flags;
        int actions, cases0, groups0, items0;
        bool grouped;
    } cases[] = {
        {0, 2, 2, 2, 2, true},
        {LM_COPY_NICHTS, 0, 0, 0, 0, false},
        {LM_COPY_OHNE_GRUPPEN, 2, 2, 0, 2, false},
        {LM_COPY_OHNE_LASTFAELLE, 2, 0, 2, 0, false},
        {LM_COPY_OHNE_DATEN, 2, 2, 2, 0, true},
        {LM_COPY_OHNE_IMPERFEKTIONEN, 1, 2, 2, 2, true},
    };
    for (const auto& c : cases) {
        Einwirkungsbaum* copy = Copy_Einwirkungsbaum(tree, nullptr, &dup, c.flags);
        ASSERT_NE(nullptr, copy) << c.flags;
        EXPECT_EQ(c.actions, Count_Einwirkungen(copy)) << c.flags;
        if (c.actions) {
            Einwirkung* a = Get_Einwirkung(copy, 0);
            EXPECT_NE(Get_Einwirkung(tree, 0), a);
            EXPECT_EQ(c.cases0, Count_Lastfaelle(a)) << c.flags;
            EXPECT_EQ(c.groups0, Count_Lastfallgruppen(a)) << c.flags;
            // Without load cases this is null, and the item count of a null load case is expected
            // to be 0.
            Lastfall* lf = Get_Lastfall(a, 0);
            EXPECT_EQ(c.items0, Count_LastfallDaten(lf)) << c.flags;
            if (lf) {
                EXPECT_EQ(c.grouped, lf->group != nullptr) << c.flags;
                if (c.grouped) {
                    // The group must be the copy's own. A pointer left on the source's group would
                    // dangle once that tree is freed.
                    EXPECT_EQ(Get_Lastfallgruppe(a, 0), lf->group);
                }
                EXPECT_EQ(a, lf->owner);
            }
            if (c.groups0) {
                EXPECT_EQ(Get_Lastfallgruppe(a, 1), Get_Lastfallgruppe(a, 0)->parent);
            }
        }
        if (c.flags == 0) {
            // Everything but the notes, which a copy does not take.
            char* note = Get_Einwirkung(tree, 0)->header.text;
            Get_Einwirkung(tree, 0)->header.text = nullptr;
            EXPECT_EQ(Text_Of(tree), Text_Of(copy));
            // Put back so the tree owns its note again, for the rows that follow and for the final
            // free.
            Get_Einwirkung(tree, 0)->header.text = note;
        }
        Free_Einwirkungsbaum(copy);
    }
}

int g_copied = 0;
// Adds 1 to the value, so an item that went through this callback can be told from one copied in
// another way.
void* Count_Copy(void* data, const ObjDataOps* source_ops, ObjDataOps* target_ops)
{
    ++g_copied;
    EXPECT_EQ(&g_int_ops, source_ops);
    EXPECT_EQ(nullptr, target_ops);  // the copy factory has no item getter
    int32_t* v = static_cast<int32_t*>(JUV_MALLOC(sizeof(int32_t)));
    *v = *static_cast<int32_t*>(data) + 1;
    return v;
}

TEST_F(LoadText, CopyWithFactoryAndCallbacksAndSummary)
{
    Build();
    // A summary made by hand.
    tree->summary = Create_Einwirkung(0, 1, 1, 0, 0, "Summe", 0, nullptr);
    Add_Lastfall(tree->summary, 98, 0, 0, "S", 0, nullptr, nullptr);

    const LoadModelOpsFactory plain = {nullptr, nullptr, nullptr, nullptr};
    LoadModelCopyCallbacks calls = {nullptr, nullptr, nullptr, Count_Copy};
    g_copied = 0;
    const LoadModelOpsFactory* installed = LoadModelCurrentOpsFactory;
    Einwirkungsbaum* copy =
        Copy_Einwirkungsbaum(tree, &plain, &calls, LM_COPY_SUMME | LM_COPY_OHNE_IMPERFEKTIONEN);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(installed, LoadModelCurrentOpsFactory);
    ASSERT_NE(nullptr, copy->summary);
    EXPECT_STREQ("Summe", copy->summary->header.name);
    EXPECT_EQ(0, Count_Einwirkungen(copy)) << "permanent and imperfection actions left out";
    // No action was copied and the summary's load case has no items, so the callback had nothing
    // to do.
    EXPECT_EQ(0, g_copied);
    Free_Einwirkungsbaum(copy);

    copy = Copy_Einwirkungsbaum(tree, &plain, &calls,
                                LM_COPY_SUMME | LM_COPY_STAENDIGE | LM_COPY_OHNE_IMPERFEKTIONEN);
    ASSERT_NE(nullptr, copy);
    ASSERT_EQ(1, Count_Einwirkungen(copy));
    // Both items belong to the first load case of the permanent action; the second load case has
    // none.
    EXPECT_EQ(2, g_copied);
    Lastfall* lf = Get_Lastfall(Get_Einwirkung(copy, 0), 0);
    // -1250 from Build plus the 1 that Count_Copy adds.
    EXPECT_EQ(-1249, *static_cast<int32_t*>(Get_LastfallDaten(lf, 0)->userData));
    // The plain factory falls back to the module's getters for tables.
    EXPECT_EQ(&g_int_ops, Get_LastfallDaten(lf, 0)->ops);
    Free_Einwirkungsbaum(copy);
}

// A load case with a sub-action takes the sub-action's items, its own ones only with 0x10.
TEST_F(LoadText, CopySubActionItems)
{
    Build();
    Lastfall* lf = Get_Lastfall(Get_Einwirkung(tree, 0), 1);
    lf->subAction = Create_Einwirkung(1, 2, 1, 77, 77, "Unter", 0, nullptr);
    Lastfall* sub = Add_Lastfall(lf->subAction, 1, 1, 1, "U", 0, nullptr, nullptr);
    Add_LastfallDaten(sub, 100, nullptr);
    Add_LastfallDaten(sub, 100, nullptr);
    Add_LastfallDaten(sub, 100, nullptr);
    Add_LastfallDaten(lf, 100, nullptr);
    // The load case has 1 item, its sub-action 3. Flags 0 ignore the sub-action and give 1, the
    // sub-action flag replaces that with 3, and both flags together give 3 + 1 = 4.
    const struct {
        int flags;
        int items;
    } cases[] = {{0, 1},
                 {LM_COPY_UNTEREINWIRKUNG, 3},
                 {LM_COPY_UNTEREINWIRKUNG | LM_COPY_EIGENE_DATEN, 4}};
    for (const auto& c : cases) {
        Einwirkungsbaum* copy = Copy_Einwirkungsbaum(tree, nullptr, nullptr, c.flags);
        ASSERT_NE(nullptr, copy);
        Lastfall* copied = Get_Lastfall(Get_Einwirkung(copy, 0), 1);
        EXPECT_EQ(c.items, Count_LastfallDaten(copied)) << c.flags;
        // The items move up into the copied load case; the sub-action itself is not carried over.
        EXPECT_EQ(nullptr, copied->subAction);
        Free_Einwirkungsbaum(copy);
    }
}

} // namespace
