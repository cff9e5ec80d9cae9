// Detail blocks: markers, the one open block, collecting the blocks of a point.
#include <gtest/gtest.h>

#include <string>

#include "dozuriro/extraction/dz_detail.h"
#include "juvlib/juv_files.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Each test runs on a freshly opened NWDP file. The prefix is set before the open so that the file
// lands in the test's own directory. TearDown also runs after tests that have already closed or
// removed the file, so Remove_NWDP_File is called again there.
struct Detail : testing::Test {
    TempDir dir;
    FILE* nwdp = nullptr;
    void SetUp() override
    {
        Set_File_Prefix((dir.path + "/B001").c_str());
        nwdp = Open_NWDP_File(nullptr);
        ASSERT_NE(nullptr, nwdp);
    }
    void TearDown() override { Remove_NWDP_File(); }
    std::string Copy(int32_t object, int32_t group = 0, int32_t kind = DETAIL_KIND_SCHNITT)
    {
        // The copy goes to its own stream, so the NWDP file can be copied from repeatedly. The
        // answer 1 is also expected when no block matches; an empty text is then the sole sign of
        // it.
        File out(std::tmpfile());
        EXPECT_EQ(1, Copy_NWDP_Block(out.get(), object, group, kind));
        return All_Of(out.get());
    }
};

} // namespace

TEST_F(Detail, InterleavedBlocksAreCollectedInFileOrder)
{
    ASSERT_EQ(1, Begin_NWDP_Block(7, 0, 100));
    std::fputs("sieben a\n", nwdp);
    // No End call stands between the blocks: a Begin with other numbers writes the end line of the
    // open block before its own begin line.
    ASSERT_EQ(1, Begin_NWDP_Block(3, 0, 100));
    std::fputs("drei\n", nwdp);
    ASSERT_EQ(1, Begin_NWDP_Block(7, 0, 100));
    std::fputs("sieben b\n", nwdp);
    ASSERT_EQ(1, End_NWDP_Block());

    EXPECT_EQ("#{000007-00-0100\nsieben a\n#}000007-00-0100\n"
              "#{000003-00-0100\ndrei\n#}000003-00-0100\n"
              "#{000007-00-0100\nsieben b\n#}000007-00-0100\n",
              All_Of(nwdp));
    EXPECT_EQ("sieben a\nsieben b\n", Copy(7));
    EXPECT_EQ("drei\n", Copy(3));
    EXPECT_EQ("", Copy(7, 0, DETAIL_KIND_KNOTEN));
    EXPECT_EQ("", Copy(9));
}

TEST_F(Detail, ReopeningTheOpenBlockWritesNothing)
{
    ASSERT_EQ(1, Begin_NWDP_Block(5, 0, 101));
    std::fputs("a\n", nwdp);
    EXPECT_EQ(1, Begin_NWDP_Block(5, 0, 101));
    std::fputs("b\n", nwdp);
    End_NWDP_Block();
    EXPECT_EQ(1, End_NWDP_Block());  // nothing open any more
    EXPECT_EQ("#{000005-00-0101\na\nb\n#}000005-00-0101\n", All_Of(nwdp));
}

TEST_F(Detail, NegativeGroupEndsTheBlockAndOpensNone)
{
    Begin_NWDP_Block(4, 0, 100);
    std::fputs("im Block\n", nwdp);
    // The answer 0 says that no block is open now, although ending block 4 worked. Text written
    // from here on lies between blocks, and Copy leaves it out.
    EXPECT_EQ(0, Begin_NWDP_Block(4, -1, 100));
    std::fputs("ausserhalb\n", nwdp);
    EXPECT_EQ(1, End_NWDP_Block());
    EXPECT_EQ("#{000004-00-0100\nim Block\n#}000004-00-0100\nausserhalb\n", All_Of(nwdp));
    EXPECT_EQ("im Block\n", Copy(4));
}

TEST_F(Detail, MarkersKeepWideNumbersInFull)
{
    Begin_NWDP_Block(1234567, 0, 100);
    End_NWDP_Block();
    EXPECT_EQ("#{1234567-00-0100\n#}1234567-00-0100\n", All_Of(nwdp));

    // Type 0 gives the bare object number without group and kind, 1 and 2 give the begin and end
    // line, and another value such as 7 shows up as "#?".
    struct Case { int type; const char* text; } cases[] = {
        {0, "000042"}, {1, "#{000042-03-0100"}, {2, "#}000042-03-0100"}, {7, "#?000042-03-0100"}};
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, Format_Block_Marker(42, 3, 100, c.type)) << c.type;
}

TEST_F(Detail, LongLinesAreCopiedInPiecesAndAPieceMayBeAMarker)
{
    // The filler is exactly one piece long, so what follows it starts the next piece. In the
    // second line that piece begins with the end marker of block 2, and the copy stops there: the
    // rest of that line and "danach" are missing from the expected text.
    const std::string fill(199, 'x');
    Begin_NWDP_Block(2, 0, 100);
    // A 210-character line, then a line whose second piece reads like the end line of block 2.
    std::fputs((fill + "0123456789\n").c_str(), nwdp);
    std::fputs((fill + "#}000002-00-0100 spaeter\n").c_str(), nwdp);
    std::fputs("danach\n", nwdp);
    End_NWDP_Block();
    EXPECT_EQ(fill + "0123456789\n" + fill, Copy(2));
}

TEST_F(Detail, OpeningInAnotherFileEndsTheBlockInItsOwnFile)
{
    File other(std::tmpfile());
    Begin_NWDP_Block(1, 0, 100);
    // Equal numbers count as the open block only within the same stream. Here the block in nwdp
    // gets its end line first, then the other file gets its begin line.
    EXPECT_EQ(1, Begin_Detail_Block(other.get(), 1, 0, 100));  // same numbers, other file
    std::fputs("anderswo\n", other.get());
    EXPECT_EQ(1, End_Detail_Block(other.get()));
    EXPECT_EQ("#{000001-00-0100\n#}000001-00-0100\n", All_Of(nwdp));
    EXPECT_EQ("#{000001-00-0100\nanderswo\n#}000001-00-0100\n", All_Of(other.get()));

    EXPECT_EQ(0, Begin_Detail_Block(nullptr, 1, 0, 100));
    EXPECT_EQ(0, End_Detail_Block(nullptr));
}

TEST_F(Detail, AppendPrefixesEveryLineOnce)
{
    // The 250 characters exceed one piece, yet the prefix may appear just once per line. "zwei"
    // has no newline, so the test writes one before End to put the end marker on its own line.
    File text(Stream_Of("eins\n" + std::string(250, 'z') + "\nzwei"));
    Begin_NWDP_Block(6, 0, 100);
    EXPECT_EQ(1, Append_File_To_NWDP(text.get(), "> "));
    std::fputs("\n", nwdp);
    End_NWDP_Block();
    EXPECT_EQ("> eins\n> " + std::string(250, 'z') + "\n> zwei\n", Copy(6));
    EXPECT_EQ(0, Append_File_To_NWDP(nullptr, nullptr));
}

TEST_F(Detail, CloseEndsTheOpenBlockAndDeletesTheFile)
{
    // The name is kept as a string before the close, for the check that the file is gone.
    const std::string path = std::string(Get_Prefixed_Name("NWDP.TMP"));
    EXPECT_EQ(nwdp, Open_NWDP_File("w+"));  // already open: the same stream
    Begin_NWDP_Block(9, 0, 100);
    EXPECT_EQ(0, Close_NWDP_File());
    EXPECT_EQ(nullptr, Get_NWDP_File());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(0, Begin_NWDP_Block(9, 0, 100));
    EXPECT_EQ(0, Copy_NWDP_Block(stdout, 9, 0, 100));
    EXPECT_EQ(0, Close_NWDP_File());
}

TEST_F(Detail, RemovedFileIsNotWrittenByALaterBlock)
{
    Begin_NWDP_Block(9, 0, 100);
    EXPECT_EQ(0, Remove_NWDP_File());
    File other(std::tmpfile());
    // The block left open in the removed file is forgotten, not ended into the closed stream.
    EXPECT_EQ(1, Begin_Detail_Block(other.get(), 2, 0, 100));
    End_Detail_Block(other.get());
    EXPECT_EQ("#{000002-00-0100\n#}000002-00-0100\n", All_Of(other.get()));
}
