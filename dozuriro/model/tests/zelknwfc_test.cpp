// Proof handler table, text form of the proof data and the proof parameter table.
#include "dozuriro/model/zelknwfc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "juvlib/juv_heap_test.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Exercises the proof data handler table and the row and pair table behind it: creation, the text
// form, refusal of broken text, and growth on demand. The ProofData fixture holds one proof whose
// userData is filled by the handler's create or read; its teardown frees that record and compares
// heap block counts, so each fixture test is also a leak check. The NwfcTabelle tests work on a
// bare table without a proof. Row contents are compared with this default row, ten times -1 and
// then two zeros.
const std::vector<int32_t> kDefaultRow = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0};

// Copies the fixed array of a row into a vector so that EXPECT_EQ compares the values instead of
// the pointers.
std::vector<int32_t> Row(const NwfcZeile* row)
{
    return std::vector<int32_t>(row->werte, row->werte + NWFC_ZEILE_WERTE);
}

struct ProofData : testing::Test {
    // The one handler table is shared by all tests; what a test creates through it goes into
    // proof.userData, where TearDown finds it.
    ObjDataOps* ops = Get_Nwfc_Ops();
    Nachweis proof{};
    int32_t blocks = 0;
    void SetUp() override
    {
        proof.typeCode = 331;
        proof.ops = ops;
        blocks = JUVHeap_Test_Count();
    }
    void TearDown() override
    {
        // Frees before counting. userData may be null here, for instance after a failed read, so
        // the handler's free must accept null.
        ops->free(proof.userData, ops);
        EXPECT_EQ(blocks, JUVHeap_Test_Count());
    }
    NachweisDaten* Data() { return static_cast<NachweisDaten*>(proof.userData); }
    NwfcTabelle* Table() { return Get_NachweisDaten_Tabelle(Data()); }
    std::string Write(void* data)
    {
        File f{std::tmpfile()};
        EXPECT_EQ(1, ops->write(f.get(), data, ops));
        return All_Of(f.get());
    }
    // Reads text into the proof; what is left of the text afterwards.
    std::string Read(const std::string& text)
    {
        File f{Stream_Of(text)};
        // EXPECT_EQ takes proof.userData by reference and so sees the value that read stored
        // there. The check therefore holds for success (same record) and for failure (null on both
        // sides).
        EXPECT_EQ(proof.userData, ops->read(f.get(), &proof));
        return Rest_Of(f.get());
    }
};

} // namespace

TEST_F(ProofData, CreateMakesTenRealsTenIntsAndAnEmptyTable)
{
    EXPECT_EQ(0, ops->code);
    proof.userData = ops->create(&proof);
    ASSERT_NE(nullptr, Data());
    EXPECT_EQ(331, Data()->code);
    EXPECT_EQ(10, Data()->nReals);
    EXPECT_EQ(10, Data()->nInts);
    EXPECT_EQ(nullptr, Data()->beschreibung);
    // The additional ints start directly behind the ten regular ones.
    EXPECT_EQ(Data()->ints + 10, Data()->zusatzInts);
    NwfcTabelle* t = Table();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(0, t->zeilenBenutzt + t->zeilenAngelegt + t->eintraegeBenutzt + t->eintraegeAngelegt);
    EXPECT_EQ(nullptr, t->zeilen);
    EXPECT_EQ(nullptr, t->eintraege);
    ops->free(nullptr, ops);
}

TEST_F(ProofData, TextFormRoundTrip)
{
    proof.userData = ops->create(&proof);
    for (int i = 0; i < 10; ++i) Data()->ints[i] = i + 1;
    Data()->reals[0] = 0.5;
    Data()->reals[9] = -1.125;
    NwfcZeile* e = Get_Nwfc_Zeile_Grow(Table(), 0);
    e->werte[0] = 7;
    // Asking for a run of two pairs for row 1 also creates that row and puts the run's start, 0,
    // into its second value. This is the 0 after 1000001 in the expected text.
    NwfcEintrag* run = Get_Nwfc_Zeile_Eintrag_Grow(Table(), 1, 2);
    Get_Nwfc_Zeile_Grow(Table(), 1)->werte[0] = 1000001;
    run[0] = {5, 1};
    run[1] = {-2, 3};
    const std::string text =
        "10 1 2 3 4 5 6 7 8 9 10\n"
        "10 0.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
        "-1.125000\n"
        "2 12\n"
        "7 -1 -1 -1 -1 -1 -1 -1 -1 -1 0 0\n"
        "1000001 0 -1 -1 -1 -1 -1 -1 -1 -1 0 0\n"
        "2 2\n"
        "5 1\n"
        "-2 3\n";
    EXPECT_EQ(text, Write(Data()));

    Nachweis copy{};
    copy.typeCode = 355;
    // The marker behind the text shows where reading stops: directly after the last pair value,
    // with the line break still unread.
    File f{Stream_Of(text + "#EOC\n")};
    void* read = ops->read(f.get(), &copy);
    ASSERT_EQ(read, copy.userData);
    // The record takes its code from the proof that reads it, here 355; the text itself holds no
    // code.
    EXPECT_EQ(355, static_cast<NachweisDaten*>(read)->code);
    EXPECT_EQ(text, Write(read));
    EXPECT_EQ("\n#EOC\n", Rest_Of(f.get()));
    ops->free(read, ops);
}

TEST_F(ProofData, NullRecordAndRecordWithoutTable)
{
    // The four lines are the int count, the real count, rows with columns, and pairs with columns.
    // Without rows or pairs the column count is written as 0 too.
    EXPECT_EQ("0\n0\n0 0\n0 0\n", Write(nullptr));
    EXPECT_EQ("\n", Read("0\n0\n0 0\n0 0\n"));
    ASSERT_NE(nullptr, Table());
    EXPECT_EQ(0, Table()->zeilenBenutzt);
    EXPECT_EQ(0, Table()->eintraegeBenutzt);

    NachweisDaten* bare = Create_NachweisDaten(1, 0, 2, nullptr);
    bare->ints[1] = 4;
    EXPECT_EQ("2 0 4\n0\n0 0\n0 0\n", Write(bare));
    Free_NachweisDaten(bare);
}

// Surplus values must be read and dropped, or the following counts would be taken from the wrong
// place. Here 10 of 12 ints, 12 of 14 row columns and 2 of 3 pair columns are kept, while the
// eight reals not given stay 0.
TEST_F(ProofData, ReadKeepsWhatFitsAndConsumesTheRest)
{
    std::string row14 = " 14 -1 1 2 3 4 5 6 7 8 9 10 11 12";  // 14 columns, first 12 kept
    EXPECT_EQ(" MARK",
              Read("12 1 2 3 4 5 6 7 8 9 10 11 12\n"
                   "2 1.5 2.5\n"
                   "1 14\n" + row14 + "\n"
                   "2 3\n 4 9 99\n 5 8 88 MARK"));
    NachweisDaten* d = Data();
    EXPECT_EQ(10, d->ints[9]);
    EXPECT_DOUBLE_EQ(2.5, d->reals[1]);
    EXPECT_EQ(0.0, d->reals[2]);
    EXPECT_EQ((std::vector<int32_t>{14, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
              Row(Get_Nwfc_Zeile(Table(), 0)));
    ASSERT_EQ(2, Table()->eintraegeBenutzt);
    EXPECT_EQ(5, Table()->eintraege[1].nummer);
    EXPECT_EQ(8, Table()->eintraege[1].wert);
}

TEST_F(ProofData, TextEndingEarlyOrRefusedCountsFailTheRead)
{
    // The first text promises three rows and ends inside the second; the next promises four ints
    // and gives two.
    const std::string cases[] = {
        "10 1 2 3 4 5 6 7 8 9 10\n1 2.0\n3 12\n 1 2 3 4 5 6 7 8 9 10 11 12\n 4 5",
        "4 1 2",
        "0\n0\n10000000 0\n0 0\n",     // rows without columns
        "0\n0\n5000 12\n 1 2 3\n0 0\n",  // more rows than the file holds
        "0\n0\n0 12\n2000000 2\n 1 2\n",  // more pairs than the stated maximum
        "0\n0\n0 12\n",                  // the pairs are missing
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        proof.userData = ops->create(&proof);  // given up with the failed read
        Read(text);
        EXPECT_EQ(nullptr, proof.userData);
    }
    EXPECT_EQ(blocks, JUVHeap_Test_Count());  // nothing sized by the refused counts is left
}

TEST(NwfcTabelle, RowsGrowAndReadAccessGivesDefaults)
{
    int32_t blocks = JUVHeap_Test_Count();
    NwfcTabelle* t = Create_Nwfc_Tabelle();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(kDefaultRow, Row(Get_Nwfc_Zeile(nullptr, 0)));
    EXPECT_EQ(kDefaultRow, Row(Get_Nwfc_Zeile(t, 0)));
    EXPECT_EQ(nullptr, Get_Nwfc_Zeile_Grow(nullptr, 0));
    EXPECT_EQ(nullptr, Get_Nwfc_Zeile_Grow(t, -1));
    EXPECT_EQ(0, Reserve_Nwfc_Zeilen(nullptr, 3));

    // Index 4 gives 5 used rows and 14 allocated ones, ten beyond the index. The spare rows
    // already hold the defaults, which the check on row 13 shows.
    NwfcZeile* row = Get_Nwfc_Zeile_Grow(t, 4);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(14, t->zeilenAngelegt);
    EXPECT_EQ(5, t->zeilenBenutzt);
    EXPECT_EQ(kDefaultRow, Row(&t->zeilen[13]));
    row->werte[0] = 42;
    EXPECT_EQ(42, Get_Nwfc_Zeile(t, 4)->werte[0]);
    EXPECT_EQ(kDefaultRow, Row(Get_Nwfc_Zeile(t, 5)));

    Get_Nwfc_Zeile_Grow(t, 1);  // the used count follows the index, also downwards
    EXPECT_EQ(2, t->zeilenBenutzt);
    EXPECT_EQ(kDefaultRow, Row(Get_Nwfc_Zeile(t, 4)));
    EXPECT_EQ(1, Reserve_Nwfc_Zeilen(t, 20));
    EXPECT_EQ(20, t->zeilenAngelegt);
    EXPECT_EQ(2, t->zeilenBenutzt);

    // Row 40 lies beyond the 20 allocated rows, so the request needs memory and fails. The table
    // must keep its old counts, and the heap dump is silenced meanwhile.
    JUVHeap_Test_Fail_Next_Allocations(1);
    FILE* quiet = Set_Heap_Dump_Stream(nullptr);
    EXPECT_EQ(nullptr, Get_Nwfc_Zeile_Grow(t, 40));
    Set_Heap_Dump_Stream(quiet);
    EXPECT_EQ(20, t->zeilenAngelegt);
    EXPECT_EQ(2, t->zeilenBenutzt);

    EXPECT_EQ(0, Free_Nwfc_Tabelle(t));
    EXPECT_EQ(blocks, JUVHeap_Test_Count());
}

TEST(NwfcTabelle, RunsOfEntryPairs)
{
    NwfcTabelle* t = Create_Nwfc_Tabelle();
    EXPECT_EQ(nullptr, Get_Nwfc_Zeile_Eintrag(t, 0));
    EXPECT_EQ(nullptr, Get_Nwfc_Zeile_Eintrag_Grow(nullptr, 0, 2));

    NwfcEintrag* a = Get_Nwfc_Zeile_Eintrag_Grow(t, 0, 3);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(23, t->eintraegeAngelegt);  // used + n + 20
    EXPECT_EQ(3, t->eintraegeBenutzt);
    EXPECT_EQ(0, Get_Nwfc_Zeile(t, 0)->werte[1]);
    EXPECT_EQ(-1, a[2].nummer);
    EXPECT_EQ(1, a[2].wert);
    NwfcEintrag* b = Get_Nwfc_Zeile_Eintrag_Grow(t, 2, 2);
    EXPECT_EQ(3, Get_Nwfc_Zeile(t, 2)->werte[1]);
    EXPECT_EQ(5, t->eintraegeBenutzt);
    // A mark that has to survive the enlargement below.
    b[0].nummer = 9;

    // A row that has a run keeps it, whatever n is asked for.
    NwfcEintrag* again = Get_Nwfc_Zeile_Eintrag_Grow(t, 2, 40);
    // Compared through t->eintraege because growing may move the array. The run still starts at 3,
    // and 40 pairs from there need at least 43 allocated.
    EXPECT_EQ(&t->eintraege[3], again);
    EXPECT_EQ(5, t->eintraegeBenutzt);
    EXPECT_GE(t->eintraegeAngelegt, 43);
    EXPECT_EQ(9, Get_Nwfc_Zeile_Eintrag(t, 2)->nummer);
    EXPECT_EQ(nullptr, Get_Nwfc_Zeile_Eintrag(t, 1));  // row without run

    // A run start outside the used pairs (as a damaged file may give) is no run.
    Get_Nwfc_Zeile_Grow(t, 3)->werte[1] = 1000;
    EXPECT_EQ(nullptr, Get_Nwfc_Zeile_Eintrag(t, 3));
    // The invalid start 1000 is replaced: the new run begins at the used count, 5, and raises it
    // to 6.
    NwfcEintrag* fresh = Get_Nwfc_Zeile_Eintrag_Grow(t, 3, 1);
    EXPECT_EQ(&t->eintraege[5], fresh);
    EXPECT_EQ(5, Get_Nwfc_Zeile(t, 3)->werte[1]);

    EXPECT_EQ(1, Reserve_Nwfc_Eintraege(t, 100));
    EXPECT_EQ(-1, t->eintraege[99].nummer);
    EXPECT_EQ(1, t->eintraege[99].wert);
    EXPECT_EQ(6, t->eintraegeBenutzt);
    Free_Nwfc_Tabelle(t);
}
