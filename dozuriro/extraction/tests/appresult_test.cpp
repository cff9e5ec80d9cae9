// Partial safety factors, result records and object classes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appresult.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// The factors are read once and kept for the whole process until a reset. Resetting before and
// after each test, together with restoring the prefix, keeps one test's file from feeding the
// next.
struct SafetyFactors : testing::Test {
    TempDir dir;
    std::string oldPrefix;
    void SetUp() override
    {
        // Taken before the new prefix is set, so that TearDown can put back exactly what was
        // there.
        oldPrefix = Get_File_Prefix();
        Set_File_Prefix((dir.path + "/B001").c_str());
        Reset_Teilsicherheitsbeiwerte();
    }
    void TearDown() override
    {
        Reset_Teilsicherheitsbeiwerte();
        Set_File_Prefix(oldPrefix.c_str());
    }
    // Returns all factors as one vector for comparison. The start value -7 is no factor, so an
    // entry that the call leaves unwritten shows up as a difference.
    std::vector<double> Get(int type, int* result = nullptr)
    {
        std::vector<double> out(TEILSICHERHEITEN, -7.0);
        int r = Get_Teilsicherheitsbeiwerte(type, out.data());
        if (result) *result = r;
        return out;
    }
};

using V = std::vector<double>;

// Returns 2 rather than 1, so that the test can see the last answer of a visitor come back as the
// result of the walk.
int Count_Visitor(Ergebnissatz*, void* user)
{
    ++*static_cast<int*>(user);
    return 2;
}

// Frees records with an even wert, stops at wert 99.
int Drop_Even(Ergebnissatz* r, void*)
{
    // An answer of 0 ends the walk, and the records behind this one are not visited.
    if (r->wert == 99) return 0;
    // Any negative answer frees the record. The value -3 lets the test see that the walk returns
    // it as 3.
    return r->wert % 2 == 0 ? -3 : 1;
}

// Moves odd, frees wert 4, keeps the others.
int Select(Ergebnissatz* r, void*)
{
    if (r->wert == 4) return -1;
    // For the filter 1 moves a record to the new list and 0 leaves it in place; 0 does not stop
    // here as it does in a walk.
    return r->wert % 2;
}

// Collects the values from front to back and checks the links on the way: each vorher must name
// the record before it, and ende the last one. An empty list needs kopf and ende both null.
std::vector<int> Werte(const Ergebnisliste& list)
{
    std::vector<int> w;
    const Ergebnissatz* last = nullptr;
    for (Ergebnissatz* r = list.kopf; r; r = r->naechster) {
        EXPECT_EQ(last, r->vorher);
        w.push_back(r->wert);
        last = r;
    }
    EXPECT_EQ(last, list.ende);
    return w;
}

struct ResultRecords : testing::Test {
    // New records join a process-wide list, which has to be empty again before the next test
    // counts it.
    void TearDown() override { Free_Alle_Ergebnissaetze(); }
    // Creates the records in the process-wide list and then takes that whole list over. Records
    // that were there before come along in front, and the process-wide list is empty afterwards.
    Ergebnisliste Make(std::vector<int> werte)
    {
        for (int w : werte) Create_Ergebnissatz(1, w, 1, 0, 0, 0, 1);
        Ergebnisliste l;
        Save_Ergebnisliste(&l);
        return l;
    }
};

} // namespace

TEST_F(SafetyFactors, DefaultsByProofType)
{
    int result = -1;
    // The first call after a reset has to read and answers 0; later calls take the kept values and
    // answer 1.
    EXPECT_EQ((V{1, 1, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}), Get(31, &result));
    EXPECT_EQ(0, result);  // the call that read
    // Types 9 and 1 share a set of their own, with 0 and 1.75 in front and 1 in all other places.
    EXPECT_EQ((V{0, 1.75, 1, 1, 1, 1, 1, 1, 1, 1}), Get(9, &result));
    EXPECT_EQ(1, result);
    EXPECT_EQ((V{0, 1.75, 1, 1, 1, 1, 1, 1, 1, 1}), Get(1));
    EXPECT_EQ(V(10, 1.0), Get(30));
    EXPECT_EQ(V(10, 1.0), Get(2));
    // Without an output array the call still answers 1, unlike the variant that takes a record,
    // which answers 0.
    EXPECT_EQ(1, Get_Teilsicherheitsbeiwerte(31, nullptr));
}

TEST_F(SafetyFactors, FileVersionsAndRereadAfterReset)
{
    // A V1 file holds three pairs, which replace entries 2 to 7; the last pair keeps its default
    // 1.5 and 1.15. Only V2 brings a fourth pair for entries 8 and 9.
    dir.Put("B001_BOP.EIN", "V1\n 1.40  1.10  1.20  1.05  1.35  1.12 \n");
    EXPECT_EQ((V{1, 1, 1.4, 1.1, 1.2, 1.05, 1.35, 1.12, 1.5, 1.15}), Get(331));

    dir.Put("B001_BOP.EIN", "V2\n 1.60  1.20  1.30  1.00  1.50  1.15  1.70  1.25\n");
    EXPECT_EQ(1.4, Get(331)[2]);  // not read again within a calculation
    // Needed to make the changed file count: until now the values of the V1 file stayed in use
    // although the file was already replaced.
    Reset_Teilsicherheitsbeiwerte();
    EXPECT_EQ((V{1, 1, 1.6, 1.2, 1.3, 1.0, 1.5, 1.15, 1.7, 1.25}), Get(331));

    struct Case {
        const char* text;
        V pairs;
    } cases[] = {
        {"x2\n 1.6 1.2\n", {1.5, 1.15, 1.3, 1.0}},            // unreadable version line
        {"V2\n 1.6 1.2 1.7\n", {1.6, 1.2, 1.3, 1.0}},         // half a pair
    };
    // Factors are taken over in pairs. For "1.6 1.2 1.7" the first pair counts, while the lone 1.7
    // is dropped and the second pair stays at 1.3 and 1.0. A bad version line leaves every pair at
    // its default.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dir.Put("B001_BOP.EIN", c.text);
        Reset_Teilsicherheitsbeiwerte();
        V got = Get(40);
        EXPECT_EQ(c.pairs, V(got.begin() + 2, got.begin() + 6));
    }
    std::remove((dir.path + "/B001_BOP.EIN").c_str());  // a file gone: defaults again
    Reset_Teilsicherheitsbeiwerte();
    EXPECT_EQ(1.5, Get(40)[2]);
}

TEST_F(SafetyFactors, FromARecordBlock)
{
    // The tens digit shows the target pair. The block holds the fourth pair before the third, so
    // 31 and 32 from places 8 and 9 end up in entries 6 and 7, and 41 and 42 in entries 8 and 9.
    double block[10] = {0, 0, 11, 12, 21, 22, 41, 42, 31, 32};
    const void* record[9] = {};
    double out[TEILSICHERHEITEN];
    ASSERT_EQ(1, Get_Teilsicherheitsbeiwerte_Aus_Satz(record, 35, out));
    EXPECT_EQ((V{1, 1, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}), V(out, out + 10));
    // Entry 8 of the record points to the block. While it is null, the defaults are used.
    record[8] = block;
    Get_Teilsicherheitsbeiwerte_Aus_Satz(record, 35, out);
    EXPECT_EQ((V{1, 1, 11, 12, 21, 22, 31, 32, 41, 42}), V(out, out + 10));
    Get_Teilsicherheitsbeiwerte_Aus_Satz(record, 9, out);
    // Type 9 keeps its fixed set even though the record now has a block.
    EXPECT_EQ(1.75, out[1]);
    EXPECT_EQ(0, Get_Teilsicherheitsbeiwerte_Aus_Satz(record, 9, nullptr));
}

TEST_F(ResultRecords, CreateNumbersAndViews)
{
    Ergebnissatz* a = Create_Ergebnissatz(3, 4, 2, 2, 5, 6, 3);
    // Negative counts are taken as 0: the record is created and numbered, but has no rows,
    // collectives or flags.
    Ergebnissatz* b = Create_Ergebnissatz(3, 5, -1, -1, -1, -1, -2);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->nummer + 1, b->nummer);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}),
              std::vector<int32_t>(a->kollektivNummern, a->kollektivNummern + 3));
    EXPECT_EQ(0, a->kollektivA[2] + a->kollektivB[2]);
    // Two rows of six values make 12 values for each collective.
    EXPECT_EQ(12, a->kollektivAbstand);
    EXPECT_EQ(0, b->zeilen + b->kollektive + b->flagAnzahl);
    EXPECT_EQ(2, Count_Ergebnissaetze());
    EXPECT_EQ(3, Count_Ergebnis_Kollektive());

    ErgebnisMatrix m;
    ASSERT_EQ(1, Get_Ergebnissatz_Kollektiv(a, 2, &m));
    // Collective 2 starts at 2 * 12 = 24. The view points into the record and does not copy.
    EXPECT_EQ(a->kollektivDaten + 24, m.werte);
    EXPECT_EQ(2, m.zeilen);
    EXPECT_EQ(6, m.spalten);
    ASSERT_EQ(1, Get_Ergebnissatz_Zeile_Extrem(a, 1, 1, &m));
    // Collective 1 and row 1 start at 12 + 6 = 18. The six columns are split into three minimum
    // and three maximum values, so maxOffset is 3 and the write below lands at 18 + 3 = 21.
    EXPECT_EQ(a->kollektivDaten + 18, m.werte);
    EXPECT_EQ((std::vector<int32_t>{1, 3, 6, 0, 3}),
              (std::vector<int32_t>{m.zeilen, m.spalten, m.zeilenabstand, m.minOffset,
                                    m.maxOffset}));
    m.werte[m.maxOffset] = 7.0;  // writes inside the record's block
    EXPECT_EQ(7.0, a->kollektivDaten[21]);
    // Collectives count from 0, so 3 is one too many. The view is cleared as well, so it no longer
    // points at the row fetched before.
    EXPECT_EQ(0, Get_Ergebnissatz_Kollektiv_Extrem(a, 3, &m));
    EXPECT_EQ(nullptr, m.werte);
    EXPECT_EQ(0, Get_Ergebnissatz_Zeile(a, 0, 2, &m));

    // Flags lie by collective, row and word: 2 rows of 2 words give a step of 4 for each
    // collective and 2 for each row.
    a->flags[0 * 4 + 1 * 2 + 0] = 0x4;  // collective 0, row 1
    a->flags[0 * 4 + 0 * 2 + 0] = 0x1;
    a->flags[2 * 4 + 1 * 2 + 1] = 0x8;  // collective 2, row 1, word 1
    // Joins the rows of each collective with OR, word by word. Collective 0 gets 4 | 1 = 5 in word
    // 0, and collective 2 gets 8 in word 1, which is entry 2 * 2 + 1 = 5.
    Combine_Ergebnissatz_Flags(a);
    EXPECT_EQ((std::vector<int32_t>{5, 0, 0, 0, 0, 8}),
              std::vector<int32_t>(a->kombiFlags, a->kombiFlags + 6));

    Free_Ergebnissatz(a);
    EXPECT_EQ(1, Count_Ergebnissaetze());
}

TEST_F(ResultRecords, WalksFreeAndStop)
{
    for (int w : {1, 2, 3, 4}) Create_Ergebnissatz(0, w, 1, 1, 1, 1, 1);
    int n = 0;
    EXPECT_EQ(2, For_Each_Ergebnissatz(Count_Visitor, &n));
    EXPECT_EQ(4, n);
    // The last visited record has wert 4, so the final answer -3 comes back as 3. Records 2 and 4
    // are freed during the walk, which therefore must not read a record after its visitor has run.
    EXPECT_EQ(3, For_Each_Ergebnissatz(Drop_Even, nullptr));  // last result made positive
    EXPECT_EQ(2, Count_Ergebnissaetze());

    // The surviving records 1 and 3 move into this list ahead of the three new ones.
    Ergebnisliste l = Make({5, 99, 7});
    EXPECT_EQ(0, Count_Ergebnissaetze());
    // Stops at 99 with the result 0. The records 1, 3 and 5 before it are odd, so nothing was
    // freed.
    EXPECT_EQ(0, For_Each_In_Ergebnisliste(&l, Drop_Even, nullptr));
    EXPECT_EQ((std::vector<int>{1, 3, 5, 99, 7}), Werte(l));
    Restore_Ergebnisliste(&l);
    EXPECT_EQ(5, Count_Ergebnissaetze());
    // Restoring a null list leaves the process-wide list empty.
    Restore_Ergebnisliste(nullptr);
    EXPECT_EQ(0, Count_Ergebnissaetze());
}

TEST_F(ResultRecords, ListsSpliceRemoveAndFilter)
{
    Ergebnisliste t = Make({1, 2, 3});
    Ergebnisliste s = Make({8, 9});
    Ergebnissatz* first = t.kopf;
    // The records of s go in behind first in their own order, and s is left empty, so no record
    // belongs to two lists.
    ASSERT_EQ(1, Splice_Ergebnisliste_Nach(&t, &s, first));
    EXPECT_EQ((std::vector<int>{1, 8, 9, 2, 3}), Werte(t));
    EXPECT_EQ(nullptr, s.kopf);

    s = Make({6});
    // Without a position, Nach appends at the end and Vor puts the records at the front.
    ASSERT_EQ(1, Splice_Ergebnisliste_Nach(&t, &s, nullptr));
    s = Make({0});
    ASSERT_EQ(1, Splice_Ergebnisliste_Vor(&t, &s, nullptr));
    s = Make({7});
    ASSERT_EQ(1, Splice_Ergebnisliste_Vor(&t, &s, t.ende));
    EXPECT_EQ((std::vector<int>{0, 1, 8, 9, 2, 3, 7, 6}), Werte(t));

    Ergebnisliste other = Make({4});
    // A position is looked up in the target list; a record of another list is refused with 0.
    EXPECT_EQ(0, Splice_Ergebnisliste_Vor(&t, &s, other.kopf));  // not in the target
    EXPECT_EQ(0, Remove_Ergebnissatz(&t, other.kopf));
    // Removes the first and then the last record, the two cases in which kopf or ende has to move;
    // Werte checks both ends afterwards.
    ASSERT_EQ(1, Remove_Ergebnissatz(&t, t.kopf));
    ASSERT_EQ(1, Remove_Ergebnissatz(&t, t.ende));
    EXPECT_EQ((std::vector<int>{1, 8, 9, 2, 3, 7}), Werte(t));
    Splice_Ergebnisliste_Nach(&t, &other, nullptr);

    // From 1, 8, 9, 2, 3, 7, 4 the odd values move to the new list in their old order, 4 is freed,
    // and 8 and 2 stay.
    Ergebnisliste picked = Filter_Ergebnisliste(&t, Select, nullptr);
    EXPECT_EQ((std::vector<int>{1, 9, 3, 7}), Werte(picked));
    EXPECT_EQ((std::vector<int>{8, 2}), Werte(t));
    // The lists made here were taken out of the process-wide list, so TearDown does not reach
    // their records.
    Free_Ergebnisliste(&picked);
    Free_Ergebnisliste(&t);
    EXPECT_EQ(nullptr, t.kopf);
}

// Only the last two digits count: 112 is treated as 12 and belongs to class 11, 217 as 17 to class
// 15. Codes outside the grouped ranges, such as 2, 24 or 60, are their own class.
TEST(ObjectClass, ByTypeCodeModulo100)
{
    const int cases[][2] = {{6, 7},   {9, 7},   {10, 11}, {112, 11}, {14, 15}, {217, 15},
                            {20, 21}, {23, 21}, {118, 18}, {2, 2},   {60, 60}, {24, 24}};
    for (auto& c : cases) EXPECT_EQ(c[1], Get_Objekt_Klasse(c[0])) << c[0];
}

namespace {

// Proof 3 " Biegung " with extremization 5 (sub-extremization 12 without name), collective 8,
// group 4 with collective 9; action 5 (number 2) with load case 3 and an imperfection action.
struct Labels : testing::Test {
    Nachweis* proof = nullptr;
    Extremierung* ex = nullptr;
    Extremierung* sub = nullptr;
    Lastkollektiv* lk = nullptr;
    Lastkollektiv* grouped = nullptr;
    LastkollektivGruppe* group = nullptr;
    Einwirkungsbaum* tree = nullptr;
    Einwirkung* action = nullptr;
    Einwirkung* imperfections = nullptr;
    Lastfall* lf = nullptr;
    Lastfall* unnamed = nullptr;
    Lastfall* imperfection = nullptr;

    void SetUp() override
    {
        // The blanks around the name are deliberate: the labels must show it trimmed.
        proof = Create_Nachweis(0, 3, 3, " Biegung ", 331, nullptr);
        ASSERT_NE(nullptr, proof);
        ex = Create_Extremierung_In(proof, 0, 5, 5, "Ex A");
        sub = Create_Extremierung(0, 12, 12, "");
        ASSERT_TRUE(ex && sub);
        ASSERT_EQ(1, Add_Sub_Extremierung(ex, sub));
        lk = Create_Lastkollektiv_In(proof, 0, 8, 8, "LK acht");
        grouped = Create_Lastkollektiv_In(proof, 0, 9, 9, nullptr);
        group = Create_LastkollektivGruppe_In(proof, 0, 4, 4, "Gen", 0, nullptr);
        ASSERT_TRUE(lk && grouped && group);
        // The collective was created in the proof itself; setting the group by hand is enough for
        // the short label to name the group as well.
        grouped->group = group;

        tree = Create_Einwirkungsbaum();
        ASSERT_NE(nullptr, tree);
        action = Add_Einwirkung(tree, 1, 2, 1, 5, 2, "Verkehr", 0, nullptr);
        imperfections = Add_Einwirkung(tree, 1, 2, 1, 9999999, 9999999, "Imperfektionen", 0,
                                       nullptr);
        ASSERT_TRUE(action && imperfections);
        // The flag, not the number, makes the labels say "Imperfektionen" instead of "Einwirkung"
        // with a number.
        imperfections->flags |= EINWIRKUNG_IMPERFEKTION;
        lf = Add_Lastfall(action, 1, 3, 3, "LM1", 0, nullptr, nullptr);
        unnamed = Add_Lastfall(action, 1, 6, 6, "  ", 0, nullptr, nullptr);
        // Labels show the number above 50000, so 50004 appears as imperfection 4.
        imperfection = Add_Lastfall(imperfections, 1, 50004, 50004, "Schief", 0, nullptr, nullptr);
        ASSERT_TRUE(lf && unnamed && imperfection);
    }
    void TearDown() override
    {
        // Takes back the link set by hand before the proof with its collectives and groups is
        // freed.
        if (grouped) grouped->group = nullptr;
        Free_Nachweis(proof);
        Free_Einwirkungsbaum(tree);
    }
};

} // namespace

TEST_F(Labels, LongLabelsByFlagsAndTypeCode)
{
    // For objects of a proof the low digit of the flags selects the proof's part and the high
    // digit the object's own; in each, 1 stands for the number and 2 for the name. So 0x12 on lk
    // gives the proof's name and the collective's number, "Biegung: Lastkollektiv 8".
    struct Case {
        int flags, code;
        const void* object;
        const char* text;
    } cases[] = {
        {0x33, 7, ex, "Nachweis 3: Biegung: Extremierung 5: Ex A"},
        {0x30, 106, sub, "Extremierung 5/12"},
        {0x11, 6, sub, "Nachweis 3: Extremierung 5/12"},
        {0x21, 14, proof, "Nachweis 3: Zusammenfassung"},
        {0x13, 17, proof, "Nachweis 3: Biegung"},
        {0x12, 10, lk, "Biegung: Lastkollektiv 8"},
        {0x30, 13, grouped, "Lastkollektiv 9"},
        {0x31, 20, group, "Nachweis 3: Lastkollektiv-Generierung 4: Gen"},
        {0x20, 5, nullptr, "Zusammenfassung aller Nachweise"},
        {0x30, 2, lf, "Einwirkung 2: Lastfall 3: LM1"},
        {0x21, 2, lf, "Einwirkung 2: LM1"},
        {0x20, 2, unnamed, "Einwirkung 2"},
        {0x30, 2, imperfection, "Imperfektion 4: Schief"},
        {0x20, 2, imperfection, "Schief"},
        {0x30, 60, imperfections, "Imperfektionen"},
        {0x30, 60, action, "Einwirkung 2: Verkehr"},
        {0x10, 60, action, "Einwirkung 2"},
    };
    char buf[80];
    for (const Case& c : cases) {
        // Filling the buffer first shows that the function ends its text itself, and that it
        // leaves an empty string even when it answers 0.
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(1, Format_Objekt_Label(buf, sizeof buf, c.flags, c.code, c.object)) << c.text;
        EXPECT_STREQ(c.text, buf);
    }
    // Nothing to write, another type code, a missing object.
    const Case empty[] = {{0x10, 5, nullptr, ""}, {0x01, 60, imperfections, ""},
                          {0x01, 2, lf, ""},      {0x33, 99, proof, ""},
                          {0x33, 24, group, ""},  {0x33, 7, nullptr, ""}};
    for (const Case& c : empty) {
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(0, Format_Objekt_Label(buf, sizeof buf, c.flags, c.code, c.object)) << c.code;
        EXPECT_STREQ("", buf);
    }
    // Cut to the buffer.
    ASSERT_EQ(1, Format_Objekt_Label(buf, 10, 0x33, 7, ex));
    // Ten bytes hold nine characters and the end mark. A shortened label still counts as written.
    EXPECT_STREQ("Nachweis ", buf);
    EXPECT_EQ(0, Format_Objekt_Label(buf, 0, 0x33, 7, ex));
}

// Short labels take no flags. A sub-extremization appears with its own number 12 only, where the
// long label has 5/12, and a collective shows its group as LG4 only if it has one.
TEST_F(Labels, ShortLabels)
{
    struct Case {
        int code;
        const void* object;
        const char* text;
    } cases[] = {
        {2, lf, "E2/L3"},          {102, imperfection, "I4"}, {5, nullptr, "Zusammenfassung"},
        {8, ex, "NW3/EX5"},        {9, sub, "NW3/EX12"},      {11, lk, "NW3/LK8"},
        {12, grouped, "NW3/LG4/LK9"}, {15, proof, "Nachw. 3"}, {21, group, "NW3/LG4"},
        {60, action, "Einw. 2"},   {60, imperfections, "Imperf."},
    };
    char buf[40];
    for (const Case& c : cases) {
        EXPECT_EQ(1, Format_Objekt_Kurzlabel(buf, sizeof buf, c.code, c.object)) << c.text;
        EXPECT_STREQ(c.text, buf);
    }
    EXPECT_EQ(0, Format_Objekt_Kurzlabel(buf, sizeof buf, 99, proof));
    EXPECT_EQ(0, Format_Objekt_Kurzlabel(buf, sizeof buf, 8, nullptr));
    // Four bytes leave room for three characters, so the label is cut inside its first part and
    // the answer is still 1.
    ASSERT_EQ(1, Format_Objekt_Kurzlabel(buf, 4, 12, grouped));
    EXPECT_STREQ("NW3", buf);
}
