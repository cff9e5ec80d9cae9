// Host export format: sections, objects, parameter records, documents and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/model/dz_model.h"
#include "juvlib/juv_export.h"
#include "juvlib/juv_heap_test.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// A model record as far as the export reads it: its leading header.
JUVParamHeader Record(int32_t number, int32_t id, const char* name = nullptr)
{
    // The record borrows the name: the const_cast only fits the field type, and callers pass
    // string literals, so such a record must never reach a function that releases its name. Type
    // stays 0 and an omitted name stays null.
    return JUVParamHeader{0, number, id, const_cast<char*>(name), nullptr};
}

// Builds a point with handler code 1, which also gives it a data block, and the layout the label
// and frame functions read: ints[1] is the number of coordinates, reals 0 to 2 the position. Reals
// 3 to 11 are left as the resize made them, and LocationFrames relies on their being zero. The
// caller must release the result with Free_JUVExport_Object.
JUVExportObject* Point(int32_t number, int32_t id, int dim, double x, double y, double z)
{
    JUVExportObject* p = Create_JUVExport_Object(JUV_EXPORT_POINT, number, id, nullptr, 1, nullptr);
    // A failed resize still returns the object, with its vector not filled, so that the caller can
    // release it.
    if (!p || !Resize_JUVParamVector(&p->vector, 3, 12, 0))
        return p;
    p->vector.ints[0] = number;
    p->vector.ints[1] = dim;
    p->vector.reals[0] = x;
    p->vector.reals[1] = y;
    p->vector.reals[2] = z;
    return p;
}

// Brackets each test with a count of the heap blocks. A test therefore also checks ownership:
// whatever it creates must be released, either by itself or by the object that took it over, and
// functions that return null must have cleaned up after themselves.
struct Export : testing::Test {
    int32_t blocks_before = 0;
    void SetUp() override
    {
        // The end object is kept for the process: make it before counting.
        File f(tmpfile());
        Write_JUVExport_End(f.get(), 1);
        blocks_before = JUVHeap_Test_Count();
    }
    // An ASSERT that leaves a test early skips its release calls, so this count may fail as well.
    // Look at the first failure before searching for a leak.
    void TearDown() override { EXPECT_EQ(blocks_before, JUVHeap_Test_Count()) << "heap blocks"; }
};

} // namespace

TEST_F(Export, SectionKeywords)
{
    // Index 0 and index 5 lie outside the four sections, 1 to 4, and give the placeholder keyword
    // instead of null.
    const char* names[] = {"#DXP_??????", "#DXP_HEADER", "#DXP_EINWNCHW", "#DXP_OBJECTS",
                           "#DXP_PARAM", "#DXP_??????"};
    for (int i = 0; i <= 5; ++i)
        EXPECT_STREQ(names[i], Get_JUVExport_Section_Name(i));
    File f(tmpfile());
    // The keyword comes with a line break before and after it, so it stands on a line of its own
    // whatever was written last.
    EXPECT_EQ(1, Write_JUVExport_Section(f.get(), 3));
    EXPECT_EQ("\n#DXP_OBJECTS\n", All_Of(f.get()));
    EXPECT_EQ(0, Write_JUVExport_Section(nullptr, 3));
    // A stream that cannot be written must give 0, just as a null stream does.
    File ro(Read_Only_Stream());
    EXPECT_EQ(0, Write_JUVExport_Section(ro.get(), 1));
}

TEST_F(Export, TheEndObjectReadsBackAsWritten)
{
    File f(tmpfile());
    ASSERT_EQ(1, Write_JUVExport_End(f.get(), 3));
    ASSERT_EQ(1, Write_JUVExport_End(f.get(), 2));
    // The argument becomes the number in the header line, 3 and then 2, while type 0x1, the name
    // and id -1 stay fixed. Next come handler code 0 and the three vector counts. The second call
    // shows that the end object kept for the process is renumbered on each write.
    EXPECT_EQ("\n0x1 3 «End_Of_JUVExportBlock» -1 0\n0\n0 0 0\n"
              "\n0x1 2 «End_Of_JUVExportBlock» -1 0\n0\n0 0 0\n",
              All_Of(f.get()));
    rewind(f.get());
    JUVExportObject* end = Read_JUVExport_Object(f.get());
    ASSERT_NE(nullptr, end);
    EXPECT_EQ(1, end->header.type);
    EXPECT_EQ(3, end->header.number);
    EXPECT_EQ(-1, end->header.id);
    EXPECT_STREQ("End_Of_JUVExportBlock", end->header.name);
    // Handler code 0 in the text gives an object without operations.
    EXPECT_EQ(nullptr, end->ops);
    EXPECT_EQ(0, end->vector.n_int + end->vector.n_real + end->vector.n_text);
    Free_JUVExport_Object(end);
    // No repositioning in between: the first read must stop exactly where the next object begins.
    end = Read_JUVExport_Object(f.get());
    ASSERT_NE(nullptr, end);
    EXPECT_EQ(2, end->header.number);
    Free_JUVExport_Object(end);
}

TEST_F(Export, HeaderObjectOfTheCurrentObject)
{
    // With no header object given, the writer builds one from these variables. The number and the
    // id end up as integers 1 and 2, the others as texts.
    setenv("ZW_CUROB_APPNR", "61", 1);
    setenv("ZW_CUROB_ID", "4711", 1);
    setenv("ZW_CUROB_FILERNAME", "Filer", 1);
    setenv("ZW_CUROB_NAME", "Bauteil", 1);
    setenv("ZW_CUROB_PROGRAMNAME", "Prog", 1);
    File f(tmpfile());
    ASSERT_EQ(1, Write_JUVExport_Header(f.get(), nullptr));
    // Clearing the variables here also serves the second half of the test: when h is written
    // again, its values can no longer come from the environment.
    unsetenv("ZW_CUROB_APPNR");
    unsetenv("ZW_CUROB_ID");
    unsetenv("ZW_CUROB_FILERNAME");
    unsetenv("ZW_CUROB_NAME");
    unsetenv("ZW_CUROB_PROGRAMNAME");
    EXPECT_EQ(0u, All_Of(f.get()).find("\n0x2 1 «JUVExportObject_Header» 0 0\n0\n3 0 6\n"
                                       " 1 61 4711\n«Filer»\n«Bauteil»\n"));

    rewind(f.get());
    JUVExportObject* h = Read_JUVExportObject_Header(f.get());
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(3, h->vector.n_int);
    EXPECT_EQ(0, h->vector.n_real);
    EXPECT_EQ(6, h->vector.n_text);
    EXPECT_EQ(4711, Get_JUVParamVector_Int(&h->vector, 2));
    EXPECT_STREQ("Prog", Get_JUVParamVector_String(&h->vector, 3));

    // A given header object is written as it stands.
    File g(tmpfile());
    ASSERT_EQ(1, Write_JUVExport_Header(g.get(), h));
    Free_JUVExport_Object(h);
    rewind(g.get());
    h = Read_JUVExportObject_Header(g.get());
    ASSERT_NE(nullptr, h);
    EXPECT_STREQ("Bauteil", Get_JUVParamVector_String(&h->vector, 1));
    Free_JUVExport_Object(h);

    // Any other object is not a header.
    JUVExportObject* p = Point(1, 1, 1, 0, 0, 0);
    File o(tmpfile());
    Write_JUVExport_Object(o.get(), p);
    Free_JUVExport_Object(p);
    rewind(o.get());
    // The point is read and then refused because it is not a header. The block count at the end of
    // the test shows that the refused object was released too.
    EXPECT_EQ(nullptr, Read_JUVExportObject_Header(o.get()));
}

TEST_F(Export, ObjectsWithTextAndDataRoundTrip)
{
    JUVExportObject* p = Point(7, 70, 3, 1.5, -2.25, 0.125);
    ASSERT_NE(nullptr, p);
    // Handler code 1 makes the creation supply a JUVExportData block when the data argument is
    // null, which is why the cast is valid here.
    JUVExportData* d = static_cast<JUVExportData*>(p->data);
    ASSERT_NE(nullptr, d);
    d->flags = JUV_EXPORT_DATA_VECTOR;
    ASSERT_EQ(1, Resize_JUVParamVector(&d->vector, 1, 1, 1));
    d->vector.ints[0] = 9;
    d->vector.reals[0] = 0.5;
    ASSERT_EQ(1, Set_JUVExport_Object_Text(p, "Zeile 1\nZeile 2"));

    File f(tmpfile());
    ASSERT_EQ(1, Write_JUVExport_Object(f.get(), p));
    ASSERT_EQ(1, Write_JUVExport_End(f.get(), 3));
    const std::string text = All_Of(f.get());
    // 268435457 is 2^28 + 1: bit 28 announces a text block and the rest is the handler code.
    EXPECT_NE(std::string::npos, text.find("\n268435457\n"));  // code 1 with the text bit
    // TXB15 gives the length in bytes: 7 for each of the two lines and 1 for the break between
    // them. The break is stored as byte 1, so the text occupies a single line of the file, and
    // reading turns it back into a line break.
    EXPECT_NE(std::string::npos, text.find("TXB15\n«Zeile 1\x01Zeile 2»\n#DXP_OBJECT_EOC\n"));
    // After the flag line come the counts 1 1 1, then the integer, the real and the text, which
    // was never set and is written as an empty pair of quotes. Reals carry six decimals, so the
    // test uses values such as 0.5 and -2.25 that survive the round trip unchanged.
    EXPECT_NE(std::string::npos, text.find("\n1\n1 1 1\n 9\n 5.000000e-01\n«»\n\n#DXP_OBJECT_EOD\n"));

    rewind(f.get());
    JUVExportObject* q = Read_JUVExport_Object(f.get());
    ASSERT_NE(nullptr, q);
    EXPECT_EQ(JUV_EXPORT_POINT, q->header.type);
    EXPECT_EQ(7, q->header.number);
    EXPECT_EQ(70, q->header.id);
    ASSERT_NE(nullptr, q->ops);
    EXPECT_EQ(1, q->ops->code);  // the text bit is gone
    EXPECT_STREQ("Zeile 1\nZeile 2", Get_JUVExport_Object_Text(q));
    EXPECT_EQ(12, q->vector.n_real);
    EXPECT_DOUBLE_EQ(-2.25, Get_JUVExport_Object_Real(q, JUV_EXPORT_POINT, 1));
    const JUVExportData* e = static_cast<const JUVExportData*>(q->data);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(1, e->flags);
    EXPECT_EQ(9, Get_JUVParamVector_Int(&e->vector, 0));
    EXPECT_DOUBLE_EQ(0.5, Get_JUVParamVector_Real(&e->vector, 0));
    Free_JUVExport_Object(q);
    // The stream stands behind the object.
    q = Read_JUVExport_Object(f.get());
    ASSERT_NE(nullptr, q);
    EXPECT_EQ(JUV_EXPORT_END_OBJECT, q->header.type);
    Free_JUVExport_Object(q);
    Free_JUVExport_Object(p);
}

TEST_F(Export, AnUnknownHandlerCodeIsReadWithoutData)
{
    // Code 7 has no handler, so the reader keeps the header and vector, skips the data lines up to
    // the end marker and leaves the stream at the next object. Lines ending in CR LF and in LF are
    // mixed on purpose: both must be accepted.
    File f(Stream_Of("\r\n0x4 1 «P» 11 0\r\n7\r\n1 0 0\r\n 3\r\nfremde Daten\r\n"
                     "#DXP_OBJECT_EOD\r\n"
                     "\n0x3 2 «S» 12 0\n0\n0 0 0\n"));
    JUVExportObject* a = Read_JUVExport_Object(f.get());
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(nullptr, a->ops);
    EXPECT_EQ(nullptr, a->data);
    EXPECT_EQ(3, Get_JUVExport_Object_Int(a, JUV_EXPORT_POINT, 0));
    // The getters take the expected type and return 0 when the object has another one, so a
    // point's integer 3 is never taken for a section value.
    EXPECT_EQ(0, Get_JUVExport_Object_Int(a, JUV_EXPORT_SECTION, 0));  // other type
    JUVExportObject* b = Read_JUVExport_Object(f.get());
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(12, b->header.id);
    Free_JUVExport_Object(a);
    Free_JUVExport_Object(b);

    // A broken object is released: no end marker, a missing data flag.
    File g(Stream_Of("\n0x4 1 «P» 11 0\n7\n0 0 0\n"));
    // An unknown handler depends on the end marker to know where its data stops; without one the
    // object cannot be delimited and null is returned.
    EXPECT_EQ(nullptr, Read_JUVExport_Object(g.get()));
    // Code 1 is known, so after the vector a flag line must follow. Here the stream ends first.
    File h(Stream_Of("\n0x4 1 «P» 11 0\n1\n2 0 0\n 1 2\n"));
    EXPECT_EQ(nullptr, Read_JUVExport_Object(h.get()));
}

TEST_F(Export, CreatingAndReleasingObjects)
{
    int caller_data = 5;
    // With handler code 0 the data pointer stays the caller's. The address of a local variable
    // makes the point: releasing it would be an error.
    JUVExportObject* o = Create_JUVExport_Object(3, 1, 2, "S", 0, &caller_data);
    ASSERT_NE(nullptr, o);
    EXPECT_EQ(nullptr, o->ops);
    EXPECT_EQ(&caller_data, o->data);  // kept, never released here
    Free_JUVExport_Object(o);

    // With handler code 1 the object takes over the block that is passed in. It is not released
    // separately here, so Free_JUVExport_Object must do it or the block count fails.
    void* data = Create_JUVExport_Data(nullptr);
    o = Create_JUVExport_Object(3, 1, 2, nullptr, 1, data);
    ASSERT_NE(nullptr, o);
    EXPECT_EQ(data, o->data);
    EXPECT_EQ(nullptr, o->header.name);
    EXPECT_EQ(1, Set_JUVExport_Object_Text(o, "x"));
    // An empty text removes the stored one, so the getter returns null afterwards, not an empty
    // string.
    EXPECT_EQ(1, Set_JUVExport_Object_Text(o, ""));
    EXPECT_EQ(nullptr, Get_JUVExport_Object_Text(o));
    EXPECT_EQ(0, Set_JUVExport_Object_Text(nullptr, "x"));
    Free_JUVExport_Object(o);

    // Memory runs out: null, and nothing stays allocated.
    FILE* reports = Set_Heap_Dump_Stream(nullptr);
    // One allocation is made to fail, then the setting goes back to 0 so that later calls are not
    // hit. The previous dump stream is put back as well, since the setting outlives this call.
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr, Create_JUVExport_Object(3, 1, 2, "S", 1, nullptr));
    JUVHeap_Test_Fail_Next_Allocations(0);
    Set_Heap_Dump_Stream(reports);
    Free_JUVExport_Object(nullptr);

    File ro(Read_Only_Stream());
    JUVExportObject* p = Point(1, 1, 1, 0, 0, 0);
    EXPECT_EQ(0, Write_JUVExport_Object(ro.get(), p));
    EXPECT_EQ(0, Write_JUVExport_Object(nullptr, p));
    Free_JUVExport_Object(p);
}

TEST_F(Export, KeyLines)
{
    // Each row gives a line, the expected result, the whole key and what must be left in the
    // stream. Words not read keep -1, also after a failure: 4;2 stores 4 and stops at the
    // semicolon, while 4|0x1 stores 4 and 0 and stops at the x. Fewer than seven words are enough
    // for success, and an eighth is ignored.
    struct Case {
        const char* line;
        int result;
        std::vector<int32_t> key;
        const char* rest;
    } cases[] = {
        {"5|3|-1\nX", 1, {5, 3, -1, -1, -1, -1, -1}, "X"},
        {"1|2|3|4|5|6|7|8\nX", 1, {1, 2, 3, 4, 5, 6, 7}, "X"},
        {"1|2|3|4|5|6|7\r\nX", 1, {1, 2, 3, 4, 5, 6, 7}, "X"},
        {"4|0x1\n", 0, {4, 0, -1, -1, -1, -1, -1}, nullptr},
        {"4;2\n", 0, {4, -1, -1, -1, -1, -1, -1}, nullptr},
        {"", 0, {-1, -1, -1, -1, -1, -1, -1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        File f(Stream_Of(c.line));
        int32_t key[JUV_EXPORT_KEY_WORDS];
        EXPECT_EQ(c.result, Read_JUVExportParam_Key(f.get(), key));
        EXPECT_EQ(c.key, std::vector<int32_t>(key, key + JUV_EXPORT_KEY_WORDS));
        // The rest is checked for the rows that succeed: the line must be consumed to its end,
        // including surplus words and a CR, so that the next read starts at X.
        if (c.rest) {
            EXPECT_EQ(c.rest, Rest_Of(f.get()));
        }
    }
    const int32_t key[JUV_EXPORT_KEY_WORDS] = {5, 3, -1, 7, 0, 0, 2};
    File f(tmpfile());
    EXPECT_EQ(1, Write_JUVExportParam_Key(f.get(), key));
    EXPECT_EQ("5|3|-1|7|0|0|2\n", All_Of(f.get()));
}

TEST_F(Export, ParameterRecordsAreReadByPattern)
{
    File f(tmpfile());
    // The types alternate so that a pattern for type 3 has to skip the record in the middle and
    // still find the one behind it.
    const int32_t types[3] = {3, 4, 3};
    for (int i = 0; i < 3; ++i) {
        JUVExportParam* p = Create_JUVExportParam();
        ASSERT_NE(nullptr, p);
        p->head.key[0] = 10 + i;
        p->head.key[1] = types[i];
        p->head.key[6] = 1;
        ASSERT_EQ(1, Resize_JUVExportParam(p, 0, 2, 0));
        // The first real repeats the loop index, which later tells which record was read last.
        p->head.vector.reals[0] = i;
        ASSERT_EQ(1, Write_JUVExportParam(f.get(), p));
        Free_JUVExportParam(p);
    }
    EXPECT_EQ(0u, All_Of(f.get()).find("\n<DXP\n10|3|-1|-1|-1|-1|1\n0 2 0\n 0.000000e+00 "
                                       "0.000000e+00\n\n<DXP\n11|4|"));

    rewind(f.get());
    // In a pattern, -1 accepts any value, so only word 1 is compared, and it must be 3.
    const int32_t pattern[JUV_EXPORT_KEY_WORDS] = {-1, 3, -1, -1, -1, -1, -1};
    JUVExportParam p;
    Init_JUVExportParam(&p);
    std::vector<int32_t> ids;
    // The same record is filled again by each successful read. The call that finds nothing more
    // leaves it alone, so after the loop it still holds record 12 with its real 2.0.
    while (Read_JUVExportParam(f.get(), pattern, &p))
        ids.push_back(p.head.key[0]);
    EXPECT_EQ((std::vector<int32_t>{10, 12}), ids);
    EXPECT_DOUBLE_EQ(2.0, Get_JUVExportParam_Real(&p, 0));
    EXPECT_EQ(3, Get_JUVExportParam_Key(&p, 1));
    // A key has words 0 to 6; index 7 gives 0 and does not read past the array.
    EXPECT_EQ(0, Get_JUVExportParam_Key(&p, 7));
    // The record lives on the stack, so only its vector is released. It can be read into again
    // without another Init, as the next loop does. Records from Create_JUVExportParam need
    // Free_JUVExportParam instead.
    Free_JUVExportParam_Vector(&p);

    rewind(f.get());
    int n = 0;
    // A null pattern accepts each record, so all three are counted.
    while (Read_JUVExportParam(f.get(), nullptr, &p))
        ++n;
    EXPECT_EQ(3, n);
    Free_JUVExportParam_Vector(&p);

    EXPECT_EQ(1, Match_JUVExportParam_Key(p.head.key, nullptr));
    const int32_t key[JUV_EXPORT_KEY_WORDS] = {1, 3, 5, 1, 0, 0, 0};
    EXPECT_EQ(1, Match_JUVExportParam_Key(key, pattern));
    const int32_t other[JUV_EXPORT_KEY_WORDS] = {1, 4, 5, 1, 0, 0, 0};
    EXPECT_EQ(0, Match_JUVExportParam_Key(other, pattern));
}

TEST_F(Export, ValueTablesAndValues)
{
    // The argument is the value kind kept in key word 6. Kinds 0 and 2 share one table, kinds 1
    // and 3 the other, and 4 has none.
    const JUVExportValueTable* local = Get_JUVExport_Value_Table(2);
    const JUVExportValueTable* member = Get_JUVExport_Value_Table(1);
    ASSERT_NE(nullptr, local);
    ASSERT_NE(nullptr, member);
    EXPECT_EQ(local, Get_JUVExport_Value_Table(0));
    EXPECT_EQ(member, Get_JUVExport_Value_Table(3));
    EXPECT_EQ(nullptr, Get_JUVExport_Value_Table(4));
    EXPECT_EQ(2, local->word);
    EXPECT_EQ(13, member->count);
    // Codes and positions are different things: in this table code 24 stands at position 12, and
    // code 0 does not occur, which gives -1.
    EXPECT_EQ(12, Find_JUVExport_Value_Index(local, 24));
    EXPECT_EQ(-1, Find_JUVExport_Value_Index(local, 0));
    const JUVExportValueRow* vm = Find_JUVExport_Value_Entry(member, 7);
    ASSERT_NE(nullptr, vm);
    EXPECT_STREQ("V\xC1", vm->name);
    EXPECT_STREQ("kN", vm->unit);
    EXPECT_STREQ("\x89", Find_JUVExport_Value_Entry(local, 16)->unit);

    JUVExportParam p;
    Init_JUVExportParam(&p);
    // Kind 3 selects the table with 13 entries, so the vector gets 13 reals. Each is 100 plus its
    // position, so that a result names the place it was read from.
    p.head.key[6] = 3;
    p.head.key[4] = 0;
    ASSERT_EQ(1, Resize_JUVExportParam(&p, 1, 13, 2));
    for (int i = 0; i < 13; ++i)
        p.head.vector.reals[i] = 100 + i;
    p.head.vector.ints[0] = 42;
    // The text must be a heap copy because releasing the vector releases its texts too.
    p.head.vector.texts[1] = JUV_STRDUP("LK");
    // Codes 11 and 0 stand at positions 11 and 0 and give 111 and 100. Code 99 is not in the
    // table: its value becomes 0, yet the call still returns 1.
    const int32_t codes[3] = {11, 0, 99};
    double values[3] = {-1, -1, -1};
    EXPECT_EQ(1, Get_JUVExportParam_Values(&p, codes, 3, values));
    EXPECT_EQ((std::vector<double>{111, 100, 0}), std::vector<double>(values, values + 3));
    // Without codes the values are taken in table order, so the second is the real at position 1.
    EXPECT_EQ(1, Get_JUVExportParam_Values(&p, nullptr, 2, values));
    EXPECT_EQ(101, values[1]);
    // For this kind the factor is the last of the 13 reals, 100 + 12.
    EXPECT_DOUBLE_EQ(112, Get_JUVExportParam_Kmod(&p));
    EXPECT_EQ(42, Get_JUVExportParam_Kind_Int(&p));
    EXPECT_STREQ("LK", Get_JUVExportParam_Name(&p));
    EXPECT_STREQ(nullptr, Get_JUVExportParam_Key_Text(&p));  // text 0 unset
    // Key word 4 at -1 means that no name applies, so null comes back although text 1 is still
    // set.
    p.head.key[4] = -1;
    EXPECT_EQ(nullptr, Get_JUVExportParam_Name(&p));

    p.head.key[6] = 1;  // kinds 0 and 1 carry no kmod, kind integer or texts
    EXPECT_EQ(0, Get_JUVExportParam_Kmod(&p));
    EXPECT_EQ(0, Get_JUVExportParam_Kind_Int(&p));
    p.head.key[6] = 7;  // no table: every value 0
    EXPECT_EQ(0, Get_JUVExportParam_Values(&p, codes, 3, values));
    EXPECT_EQ((std::vector<double>{0, 0, 0}), std::vector<double>(values, values + 3));
    Free_JUVExportParam_Vector(&p);
}

TEST_F(Export, LocationFrames)
{
    JUVExportObject* s = Create_JUVExport_Object(JUV_EXPORT_SECTION, 1, 1, nullptr, 1, nullptr);
    ASSERT_EQ(1, Resize_JUVParamVector(&s->vector, 3, 16, 0));
    // Layout of a section's reals as used here: 1 to 3 are the origin, 4 to 12 the three axes one
    // after another, and 13 an angle in radians.
    double* r = s->vector.reals;
    r[1] = 1, r[2] = 2, r[3] = 3;
    const double axes[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    for (int i = 0; i < 9; ++i)
        r[4 + i] = axes[i];
    // The result holds the origin in f[0] to f[2] and the axes row by row in f[3] to f[11].
    double f[12];
    const std::vector<double> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    auto origin = [&] { return std::vector<double>(f, f + 3); };
    auto axes_of = [&] { return std::vector<double>(f + 3, f + 12); };

    r[13] = 1e-12;  // below the threshold: identity axes
    EXPECT_EQ(1, Get_JUVExport_Location_Frame(s, f, 2, 0));
    EXPECT_EQ((std::vector<double>{1, 2, 3}), origin());
    EXPECT_EQ(identity, axes_of());

    // Mode 2 ignores the stored axes and turns the identity about x. At 90 degrees the second axis
    // becomes (0, cos, sin) = (0, 0, 1), seen in f[7] and f[8], and the third (0, -sin, cos),
    // whose -1 is f[10].
    r[13] = std::acos(-1.0) / 2;
    Get_JUVExport_Location_Frame(s, f, 2, 0);
    EXPECT_NEAR(0.0, f[7], 1e-12);
    EXPECT_NEAR(1.0, f[8], 1e-12);
    EXPECT_NEAR(-1.0, f[10], 1e-12);
    Get_JUVExport_Location_Frame(s, f, 0, 0);  // the stored axes
    EXPECT_EQ(std::vector<double>(axes, axes + 9), axes_of());
    Get_JUVExport_Location_Frame(s, f, 1, 0);  // (y, z) of each axis turned by 90 degrees
    // Mode 1 combines both: (0, 1, 0) becomes (0, 0, 1), (0, 0, 1) becomes (0, -1, 0), and (1, 0,
    // 0) has no y or z part to turn. The cosine of the computed angle is not exactly 0, hence the
    // tolerance.
    const double turned[9] = {0, 0, 1, 0, -1, 0, 1, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(turned[i], f[3 + i], 1e-12) << i;
    Get_JUVExport_Location_Frame(s, f, 0, 1);  // transposed
    const double transposed[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    EXPECT_EQ(std::vector<double>(transposed, transposed + 9), axes_of());
    Free_JUVExport_Object(s);

    // For a point the origin is reals 0 to 2, and the axes are copied from its own reals even in
    // mode 2, so neither the angle nor the identity comes into play.
    JUVExportObject* p = Point(1, 1, 3, 4, 5, 6);
    Get_JUVExport_Location_Frame(p, f, 2, 0);
    EXPECT_EQ((std::vector<double>{4, 5, 6}), origin());
    EXPECT_EQ(std::vector<double>(9, 0.0), axes_of());  // reals 3 to 11 of the point
    Free_JUVExport_Object(p);

    // Without an object the call returns 0 but still fills in identity axes, so the caller has a
    // usable rotation.
    EXPECT_EQ(0, Get_JUVExport_Location_Frame(nullptr, f, 0, 0));
    EXPECT_EQ(identity, axes_of());
}

TEST_F(Export, SectionData)
{
    JUVExportObject* s = Create_JUVExport_Object(JUV_EXPORT_SECTION, 1, 1, nullptr, 1, nullptr);
    JUVExportSectionData in = {{1, 2, 3, 4, 5}, {0.5, 1, 2, 3, 4, 5, 6, 7.25}, "Steg"};
    JUVExportSectionData out;
    // An object with a data block but no stored values counts as success, and out, which was not
    // initialized, is filled with zeros.
    EXPECT_EQ(1, Get_JUVExport_Section_Data(s, &out));  // nothing stored yet: zeros
    EXPECT_EQ(0, out.ints[0]);
    ASSERT_EQ(1, Set_JUVExport_Section_Data(s, &in));
    EXPECT_EQ(1, static_cast<JUVExportData*>(s->data)->flags);

    // Through the text form and back.
    File f(tmpfile());
    ASSERT_EQ(1, Write_JUVExport_Object(f.get(), s));
    rewind(f.get());
    JUVExportObject* t = Read_JUVExport_Object(f.get());
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(1, Get_JUVExport_Section_Data(t, &out));
    EXPECT_EQ(5, out.ints[4]);
    EXPECT_DOUBLE_EQ(7.25, out.reals[7]);
    EXPECT_STREQ("Steg", out.text);

    // Passing null clears the flag, so the values no longer count as stored and the next read
    // gives an empty text.
    ASSERT_EQ(1, Set_JUVExport_Section_Data(t, nullptr));
    EXPECT_EQ(0, static_cast<JUVExportData*>(t->data)->flags);
    Get_JUVExport_Section_Data(t, &out);
    EXPECT_STREQ("", out.text);

    // Storing needs both a section and a data block: the point fails for its type, the bare
    // section because handler code 0 gave it no block.
    JUVExportObject* p = Point(1, 1, 1, 0, 0, 0);
    EXPECT_EQ(0, Set_JUVExport_Section_Data(p, &in));
    JUVExportObject* bare = Create_JUVExport_Object(JUV_EXPORT_SECTION, 1, 1, nullptr, 0, nullptr);
    EXPECT_EQ(0, Set_JUVExport_Section_Data(bare, &in));
    EXPECT_EQ(0, Get_JUVExport_Section_Data(bare, &out));
    for (JUVExportObject* o : {s, t, p, bare})
        Free_JUVExport_Object(o);
}

TEST_F(Export, LocationLabels)
{
    JUVExportParam param;
    Init_JUVExportParam(&param);
    // With a null buffer the label is returned in storage that the caller does not release. A
    // missing object or record gives the question marks, never null.
    EXPECT_STREQ("????", Get_JUVExport_Location_Label(&param, nullptr, 0));
    EXPECT_STREQ("????", Get_JUVExport_Location_Label(nullptr, nullptr, 0));

    struct Case {
        int dim;
        const char* label;
    } cases[] = {
        {1, "Punkt 8 bei x = 1.13 m"},
        {2, "Punkt 8 bei x = 1.13 m, y = -2.00 m"},
        {3, "Punkt 8 bei x = 1.13 m, y = -2.00 m, z = 0.50 m"},
        {0, "Punkt 8"},
    };
    for (const Case& c : cases) {
        // The dimension decides how many coordinates appear, and 0 leaves the number alone. 1.125
        // is exact in binary and thus a true tie: rounding to even would give 1.12, so the
        // expected 1.13 fixes that a half is rounded up.
        JUVExportObject* p = Point(8, 80, c.dim, 1.125, -2.0, 0.5);
        param.object = p;
        EXPECT_STREQ(c.label, Get_JUVExport_Location_Label(&param, nullptr, 0));
        Free_JUVExport_Object(p);
    }

    // An empty name counts as no name, so the label is built from the header number 4, the integer
    // 12 and the real 3.5.
    JUVExportObject* s = Create_JUVExport_Object(JUV_EXPORT_SECTION, 4, 40, "", 1, nullptr);
    Resize_JUVParamVector(&s->vector, 3, 16, 0);
    s->vector.ints[0] = 12;
    s->vector.reals[0] = 3.5;
    param.object = s;
    char buf[64];
    EXPECT_STREQ("Schnitt 4: Stab 12 bei s = 3.50 m", Get_JUVExport_Location_Label(&param, buf, 64));
    // Ten bytes hold nine characters and the terminating zero, which is exactly the length of the
    // expected text.
    EXPECT_STREQ("Schnitt 4", Get_JUVExport_Location_Label(&param, buf, 10));  // cut to the buffer
    Set_JUVParamHeader(3, 4, 40, "Feldmitte", &s->header);
    EXPECT_STREQ("Feldmitte", Get_JUVExport_Location_Label(&param, buf, 64));
    // Once the section has a name, the label returns the name alone, while the text function goes
    // on describing the position.
    EXPECT_STREQ("Schnitt 4: Stab 12 bei s = 3.50 m", Get_JUVExport_Location_Text(&param, buf, 64));
    s->header.type = 5;
    EXPECT_STREQ("????", Get_JUVExport_Location_Label(&param, buf, 64));
    EXPECT_STREQ("????", Get_JUVExport_Location_Text(&param, buf, 64));
    Free_JUVExport_Object(s);
}

TEST_F(Export, LoadCombinationAndContainerLabels)
{
    // The label functions see containers and load combinations through void pointers and need just
    // the leading header, so plain header records on the stack are enough.
    JUVParamHeader action = Record(3, 30, "Verkehr");
    JUVParamHeader load_case = Record(12, 120, "LM1");
    JUVParamHeader proof = Record(2, 20, "Spannungen");
    JUVParamHeader unnumbered = Record(0, 5, "");

    JUVExportParam p;
    Init_JUVExportParam(&p);
    p.head.key[6] = 2;
    Resize_JUVExportParam(&p, 0, 0, 2);
    p.head.vector.texts[1] = JUV_STRDUP("eine sehr lange Zusatzbezeichnung");

    // The type goes to key word 3 and tells how the two pointers are read. With word4 at 0 the
    // second text appears in brackets, cut to 19 characters; at -1 it is left out. Flags 3 reduce
    // both labels to the bare kind, and flag 4 in the second row keeps the name behind the
    // brackets. Number 0 with an empty name is dropped, as in the row for type 4.
    struct Case {
        int32_t type;
        void* container;
        void* loadcomb;
        int32_t word4;
        int flags;
        const char* loadcomb_label;
        const char* container_label;
    } cases[] = {
        {1, &action, &load_case, -1, 0, "Lastfall 12: LM1", "Einwirkung 3: Verkehr"},
        {1, &action, &load_case, 0, 4, "Lastfall 12 [eine sehr lange Zus]: LM1",
         "Einwirkung 3: Verkehr"},
        {1, &action, &load_case, -1, 3, "Lastfall", "Einwirkung"},
        {3, &action, &action, 0, 0, "Einwirkung 3 [eine sehr lange Zus]", "Einwirkung 3: Verkehr"},
        {4, &proof, &unnumbered, -1, 0, "Extremierung", "Nachweis 2: Spannungen"},
        {8, &proof, &proof, -1, 0, "Zusammenfassung Nachweis 2", "Nachweis 2: Spannungen"},
        {9, &proof, &proof, -1, 0, "", "Zusammenfassung"},
        {0, nullptr, nullptr, -1, 0, "", "System"},
        {11, &proof, &proof, -1, 0, "", "????"},
        {1, nullptr, nullptr, -1, 0, "????", "????"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadcomb_label);
        // One record serves all rows, so these four assignments must replace everything a row
        // depends on.
        p.head.key[3] = c.type;
        p.head.key[4] = c.word4;
        p.container = c.container;
        p.loadcomb = c.loadcomb;
        EXPECT_STREQ(c.loadcomb_label, Get_JUVExportParam_Loadcomb_Label(&p, nullptr, 0, c.flags));
        // Masking with 3 keeps flag 4 away from the container label, so it is tested with the load
        // combination label alone.
        EXPECT_STREQ(c.container_label,
                     Get_JUVExportParam_Container_Label(&p, nullptr, 0, c.flags & 3));
    }
    char small[8];
    p.head.key[3] = 1;
    p.container = &action;
    p.loadcomb = &load_case;
    EXPECT_STREQ("Lastfal", Get_JUVExportParam_Loadcomb_Label(&p, small, sizeof small, 0));
    EXPECT_STREQ("????", Get_JUVExportParam_Loadcomb_Label(nullptr, nullptr, 0, 0));
    Free_JUVExportParam_Vector(&p);
}

TEST_F(Export, OrderingOfObjectsAndParameterRecords)
{
    // Type is compared first, so c leads with type 3 despite its higher number 7. Objects a and b
    // agree in type and number, and the ids 3 and 9 put b before a.
    JUVExportObject* a = Create_JUVExport_Object(4, 2, 9, nullptr, 0, nullptr);
    JUVExportObject* b = Create_JUVExport_Object(4, 2, 3, nullptr, 0, nullptr);
    JUVExportObject* c = Create_JUVExport_Object(3, 7, 1, nullptr, 0, nullptr);
    JUVPtrArray list;
    Init_JUVPtrArray(&list, 0);
    for (JUVExportObject* o : {a, b, c})
        Append_To_ObjList(&list, o);
    Sort_JUVPtrArray(&list, Compare_JUVExport_Objects);
    EXPECT_EQ((std::vector<void*>{c, b, a}), std::vector<void*>(list.items, list.items + 3));
    // Clearing the array drops the pointers but not the objects: all three are used again below
    // and released at the end.
    Clear_JUVPtrArray(&list);

    JUVParamHeader action1 = Record(1, 10), action2 = Record(2, 20);
    JUVParamHeader lc1 = Record(5, 50), lc2 = Record(6, 60), proof = Record(1, 100);
    // The key words and the pointers must agree, since the comparison uses both: types and word 4
    // come from the key, numbers from the records pointed to.
    auto make = [&](int32_t obj_type, JUVExportObject* obj, int32_t lc_type, void* container,
                    void* loadcomb, int32_t word4) {
        JUVExportParam* p = Create_JUVExportParam();
        p->head.key[1] = obj_type;
        p->head.key[3] = lc_type;
        p->head.key[4] = word4;
        p->object = obj;
        p->container = container;
        p->loadcomb = loadcomb;
        return p;
    };
    // Expected order, shuffled before sorting.
    std::vector<JUVExportParam*> expected = {
        make(3, c, 1, &action1, &lc1, 0),     // object type 3 first
        make(4, b, 1, &action1, &lc1, 0),     // then by the object's number (both 2)
        make(4, b, 1, &action1, &lc2, 0),     //   same action: by the load case's number
        make(4, b, 3, &action2, &action2, 0), //   class 1, action number 2
        make(4, b, 8, &proof, &proof, 0),     //   class 2 after class 1
        make(4, b, 8, &proof, &proof, 1),     //   key word 4 last
        make(4, b, 1, nullptr, &lc1, 0),      //   without a container after those with one
    };
    std::vector<JUVExportParam*> shuffled = {expected[5], expected[2], expected[6], expected[0],
                                             expected[4], expected[3], expected[1]};
    Init_JUVPtrArray(&list, 0);
    for (JUVExportParam* p : shuffled)
        Append_To_ObjList(&list, p);
    Sort_JUVPtrArray(&list, Compare_JUVExportParams);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(expected[i], list.items[i]) << i;
    Clear_JUVPtrArray(&list);
    // Parameter records merely borrow their object: b is shared by six of them and c is used by
    // one, so the objects are released afterwards, once each.
    for (JUVExportParam* p : expected)
        Free_JUVExportParam(p);
    for (JUVExportObject* o : {a, b, c})
        Free_JUVExport_Object(o);
}

TEST_F(Export, DocumentListsAndLookups)
{
    JUVExportDocument doc;
    ASSERT_EQ(1, Init_JUVExport_Document(&doc));
    // Both objects have id 9 on purpose. A search by id alone returns the first in the list, b,
    // whereas the searches by type and id further down must tell them apart.
    JUVExportObject* a = Create_JUVExport_Object(4, 2, 9, "A", 1, nullptr);
    JUVExportObject* b = Create_JUVExport_Object(3, 1, 9, "B", 1, nullptr);
    ASSERT_EQ(1, Append_JUVExport_Document_Object(&doc, a));
    ASSERT_EQ(1, Insert_JUVExport_Document_Object(&doc, 0, b));
    EXPECT_EQ(2, Count_JUVExport_Document_Objects(&doc));
    EXPECT_EQ(b, Get_JUVExport_Document_Object(&doc, 0));
    EXPECT_EQ(1, Find_JUVExport_Document_Object_Index(&doc, a));
    EXPECT_EQ(b, Find_JUVExport_Document_Object_ById(&doc, 9));
    EXPECT_EQ(a, Find_JUVExport_Document_Object_ByNr(&doc, 2));
    EXPECT_EQ(a, Find_JUVExport_Document_Object_ByName(&doc, "A"));
    EXPECT_EQ(1, Swap_JUVExport_Document_Objects(&doc, 0, 1));
    EXPECT_EQ(a, Get_JUVExport_Document_Object(&doc, 0));
    EXPECT_EQ(1, Sort_JUVExport_Document_Objects_ById(&doc));

    EXPECT_EQ(a, Find_JUVExport_Object(4, 9, &doc));
    EXPECT_EQ(nullptr, Find_JUVExport_Object(4, 8, &doc));
    // Word 0 of the key is the object's id and word 1 its type.
    int32_t key[JUV_EXPORT_KEY_WORDS] = {9, 3, -1, -1, -1, -1, -1};
    EXPECT_EQ(b, Find_JUVExportParam_Obj(key, &doc));
    key[1] = 5;
    // A failed lookup reports to standard output, so the capture must start before the call and is
    // ended by fetching the text.
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, Find_JUVExportParam_Obj(key, &doc));
    EXPECT_EQ("Find_JUVExportParam_Obj: (type=5, ID=9) nicht gefunden\n",
              testing::internal::GetCapturedStdout());

    // Load combinations: "System" names none, the summary is the proof list itself.
    JUVParamHeader list_record = Record(0, 0);
    // The list is replaced by a header record on the stack, which is enough because the lookup
    // hands out its address.
    doc.proofs = reinterpret_cast<Nachweisliste*>(&list_record);
    // Both pointers start out non-null, so that finding null after the call proves that it was
    // stored.
    void* container = &key;
    void* loadcomb = &key;
    int32_t lc_key[JUV_EXPORT_KEY_WORDS] = {9, 3, 1, 0, -1, -1, 0};
    // Word 2 is the id and word 3 the type. For type 0 two null pointers are a valid answer, so
    // success has to be read from the return value and not from the pointers.
    EXPECT_EQ(1, Find_JUVExportParam_Loadcomb(lc_key, &doc, &container, &loadcomb));
    EXPECT_EQ(nullptr, container);
    EXPECT_EQ(nullptr, loadcomb);
    lc_key[3] = 9;
    EXPECT_EQ(1, Find_JUVExportParam_Loadcomb(lc_key, &doc, &container, &loadcomb));
    EXPECT_EQ(&list_record, container);
    EXPECT_EQ(&list_record, loadcomb);
    lc_key[3] = 12;
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, Find_JUVExportParam_Loadcomb(lc_key, &doc, &container, &loadcomb));
    EXPECT_EQ("Find_JUVExportParam_Loadcomb: (type=12, ID=1) nicht gefunden\n",
              testing::internal::GetCapturedStdout());
    // A failed search resets the container left over from the previous call, so no stale pointer
    // remains.
    EXPECT_EQ(nullptr, container);
    // The stack record is detached before the document is cleared and released, so the release
    // code never sees it.
    doc.proofs = nullptr;

    JUVExportParam* p = Create_JUVExportParam();
    JUVExportParam* q = Create_JUVExportParam();
    ASSERT_EQ(1, Append_JUVExport_Document_Param(&doc, p));
    ASSERT_EQ(1, Insert_JUVExport_Document_Param(&doc, 0, q));
    EXPECT_EQ(2, Count_JUVExport_Document_Params(&doc));
    EXPECT_EQ(1, Find_JUVExport_Document_Param_Index(&doc, p));
    EXPECT_EQ(1, Swap_JUVExport_Document_Params(&doc, 0, 1));
    EXPECT_EQ(p, Get_JUVExport_Document_Param(&doc, 0));
    // Removing hands the record back to the caller, who must release it. The document still owns
    // q, a and b, which are released together with its lists.
    EXPECT_EQ(p, Remove_JUVExport_Document_Param(&doc, 0));
    Free_JUVExportParam(p);

    Clear_JUVExport_Document_Lists(&doc);
    EXPECT_EQ(0, Count_JUVExport_Document_Objects(&doc));
    EXPECT_EQ(0, Count_JUVExport_Document_Params(&doc));
    Free_JUVExport_Document(&doc);
    EXPECT_EQ(nullptr, doc.objects);
    // Without a document the count and the append give 0, but the index search gives -1, because 0
    // would be a valid position.
    EXPECT_EQ(0, Count_JUVExport_Document_Objects(nullptr));
    EXPECT_EQ(-1, Find_JUVExport_Document_Object_Index(nullptr, a));
    EXPECT_EQ(0, Append_JUVExport_Document_Param(nullptr, nullptr));
}

// Writes the sections in file order, closing the first three with an end object that carries the
// section's number, then checks the order of the marks and finally reads from the file.
TEST_F(Export, AnExportFileInSectionOrder)
{
    TempDir dir;
    const std::string path = dir.path + "/ergebnis.EX2";
    FILE* fp = fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, fp);
    ASSERT_EQ(1, Write_JUVExport_Section(fp, JUV_EXPORT_HEADER));
    ASSERT_EQ(1, Write_JUVExport_Header(fp, nullptr));
    ASSERT_EQ(1, Write_JUVExport_End(fp, JUV_EXPORT_HEADER));
    ASSERT_EQ(1, Write_JUVExport_Section(fp, JUV_EXPORT_EINWNCHW));
    // Having nothing to write counts as success, so the section consists of its keyword and its
    // end object.
    ASSERT_EQ(1, Write_JUVExport_EinwNchw(fp, nullptr, nullptr));  // nothing to write
    ASSERT_EQ(1, Write_JUVExport_End(fp, JUV_EXPORT_EINWNCHW));
    ASSERT_EQ(1, Write_JUVExport_Section(fp, JUV_EXPORT_OBJECTS));
    JUVExportObject* p = Point(1, 10, 1, 2.0, 0, 0);
    ASSERT_EQ(1, Write_JUVExport_Object(fp, p));
    Free_JUVExport_Object(p);
    ASSERT_EQ(1, Write_JUVExport_End(fp, JUV_EXPORT_OBJECTS));
    ASSERT_EQ(1, Write_JUVExport_Section(fp, JUV_EXPORT_PARAM));
    JUVExportParam* param = Create_JUVExportParam();
    // Words 0 and 1 repeat the id 10 and type 4 of the point written above, which is how a record
    // names its object.
    const int32_t key[JUV_EXPORT_KEY_WORDS] = {10, 4, 0, 0, 0, 0, 0};
    memcpy(param->head.key, key, sizeof key);
    ASSERT_EQ(1, Write_JUVExportParam(fp, param));
    Free_JUVExportParam(param);
    // Closing flushes the buffered output; the file is read through its path right afterwards.
    fclose(fp);

    const std::string text = dir.Read("ergebnis.EX2");
    size_t at = 0;
    for (const char* mark : {"#DXP_HEADER", "JUVExportObject_Header", "End_Of_JUVExportBlock",
                             "#DXP_EINWNCHW", "End_Of_JUVExportBlock", "#DXP_OBJECTS",
                             "0x4 1 «» 10 0", "End_Of_JUVExportBlock", "#DXP_PARAM", "<DXP"}) {
        const size_t next = text.find(mark, at);
        ASSERT_NE(std::string::npos, next) << mark;
        // The search resumes one character behind the last hit, so each of the repeated end marks
        // must be matched by a further end object.
        at = next + 1;
    }
    File f(fopen(path.c_str(), "r"));
    ASSERT_TRUE(Find_JUVExport_Section(f.get(), JUV_EXPORT_OBJECTS, 1));
    JUVExportObject* q = Read_JUVExport_Object(f.get());
    ASSERT_NE(nullptr, q);
    EXPECT_EQ(10, q->header.id);
    Free_JUVExport_Object(q);
    // The header lies before the current position, so the last argument 1 must make the search
    // begin at the start of the file.
    ASSERT_TRUE(Find_JUVExport_Section(f.get(), JUV_EXPORT_HEADER, 1));
    EXPECT_FALSE(Find_JUVExport_Section(f.get(), 7, 0));

    // Reading the whole document needs the action tree: a failed read leaves nothing behind.
    JUVExportDocument doc;
    // The document was not initialized, so the failing read itself must set its members to null.
    // That is what makes the release at the end valid after three failed reads.
    EXPECT_EQ(0, Read_JUVExport_Document(path.c_str(), nullptr, &doc, nullptr, nullptr));
    EXPECT_EQ(nullptr, doc.header);
    EXPECT_EQ(nullptr, doc.objects);
    EXPECT_EQ(0, Read_JUVExport_Document(nullptr, nullptr, &doc, nullptr, nullptr));
    EXPECT_EQ(0, Read_JUVExport_Document((dir.path + "/fehlt").c_str(), nullptr, &doc, nullptr,
                                         nullptr));
    Free_JUVExport_Document(&doc);

    JUVExportParam* none = nullptr;
    EXPECT_EQ(0, Write_JUVExportParam(nullptr, none));
}
