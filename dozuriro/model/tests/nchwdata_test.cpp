// Proof message log, message blocks and the proof data record.
#include "dozuriro/model/nchwdata.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "juvlib/juv_files.h"
#include "juvlib/juv_heap_test.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// The log keeps its state for the whole process, so every log scenario runs in a child
// process of its own and the files are inspected afterwards.
struct MessageLog : testing::Test {
    TempDir dir;
    std::string prefix = dir.path + "/B001";
    bool Exists(const char* name) const
    {
        return std::filesystem::exists(dir.path + "/B001" + name);
    }
    std::string Read(const char* name) const
    {
        return dir.Read((std::string("B001") + name).c_str());
    }
};

// Block tests work in the parent on a prefixed temporary directory.
struct MessageBlocks : testing::Test {
    TempDir dir;
    File other{std::tmpfile()};
    void SetUp() override { Set_File_Prefix((dir.path + "/").c_str()); }
    void TearDown() override
    {
        Remove_NWEP_File();
        Set_File_Prefix("");
    }
    std::string Block_File() { return All_Of(Get_NWEP_File()); }
};

} // namespace

TEST_F(MessageLog, WarningsThenErrorWriteBothFilesAndEndWithZero)
{
    EXPECT_EXIT(
        {
            Set_File_Prefix(prefix.c_str());
            Log_Nachweis_Message(6106, NW_MELDUNG_WARNUNG, "Wert %.2f", 1.125);
            Log_Nachweis_Message(0, NW_MELDUNG_WARNUNG, "Nur Text");
            Log_Nachweis_Message(70000, NW_MELDUNG_WARNUNG, "kurz");  // low 16 bits: 4464
            Log_Nachweis_Message(9901, NW_MELDUNG_FEHLER, "%s %d", "Abbruch", 7);
            std::exit(5);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ("STAT 2\nSTAT 3\n", Read("nw.rti"));
    EXPECT_EQ("\n#NO -6106  Wert 1.13\n"
              "\n#TX\nNur Text\n"
              "\n#NO -4464  kurz\n"
              "\n#NO 9901  Abbruch 7\n",
              Read("nw.erf"));
}

TEST_F(MessageLog, KindZeroCreatesNothingAndTextErrorEnds)
{
    EXPECT_EXIT(
        {
            Set_File_Prefix(prefix.c_str());
            Log_Nachweis_Message(6106, NW_MELDUNG_KEINE, "nichts");
            if (Exists("nw.erf") || Exists("nw.rti")) std::exit(6);
            Set_Nachweis_MessageName("Q1");
            Log_Nachweis_Message(12, NW_MELDUNG_WARNUNG, "mit Name");
            Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Fehlertext");
            std::exit(5);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ("STAT 2\nSTAT 3\n", Read("nw.rti"));
    EXPECT_EQ("\n#NO -12 Q1 mit Name\n\n#TX\nFehlertext\n", Read("nw.erf"));
}

TEST_F(MessageLog, ErrorDuringCalculationUnwindsInsteadOfEnding)
{
    // The child exits with 42 only when the error came back as the exception, the running
    // flag was cleared, and both files already hold the message.
    EXPECT_EXIT(
        {
            Set_File_Prefix(prefix.c_str());
            Set_Nachweis_Berechnung_Laeuft(1);
            try {
                Log_Nachweis_Message(6201, NW_MELDUNG_FEHLER, "Schubbruch 001 %d", 4);
            } catch (const NachweisAbbruch& e) {
                if (e.nummer == 6201 && !Is_Nachweis_Berechnung_Laeuft() &&
                    Read("nw.rti") == "STAT 3\n" &&
                    Read("nw.erf") == "\n#NO 6201  Schubbruch 001 4\n")
                    std::exit(42);
                std::exit(7);
            }
            std::exit(8);
        },
        testing::ExitedWithCode(42), "");
    // Outside a calculation the next error ends the process; the status line is not repeated.
    EXPECT_EXIT(
        {
            Set_File_Prefix(prefix.c_str());
            Set_Nachweis_Berechnung_Laeuft(1);
            try {
                Log_Nachweis_Message(1, NW_MELDUNG_FEHLER, "erster");
            } catch (const NachweisAbbruch&) {
            }
            Log_Nachweis_Message(2, NW_MELDUNG_FEHLER, "zweiter");
            std::exit(5);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ("STAT 3\n", Read("nw.rti"));
    EXPECT_EQ("\n#NO 1  erster\n\n#NO 2  zweiter\n", Read("nw.erf"));
}

TEST_F(MessageLog, UnwritableLogReportsOnceThenStaysSilent)
{
    // The child sees its own message boxes on standard error and exits with 42 when the
    // failure was shown once, for the first message, and both warnings returned 0.
    EXPECT_EXIT(
        {
            std::string err = dir.path + "/stderr.txt";
            if (!std::freopen(err.c_str(), "w", stderr)) std::exit(9);
            Set_File_Prefix((dir.path + "/fehlt/B001").c_str());
            int first = Log_Nachweis_Message(6106, NW_MELDUNG_WARNUNG, "a");
            int second = Log_Nachweis_Message(6107, NW_MELDUNG_WARNUNG, "b");
            std::fflush(stderr);
            std::string shown = dir.Read("stderr.txt");
            const char* box = "Fehler beim Schreiben der Fehlermeldung ";
            size_t at = shown.find(box);
            bool once = at != std::string::npos && shown.find(box, at + 1) == std::string::npos;
            if (first == 0 && second == 0 && once && shown.find("6106 !!!") != std::string::npos &&
                shown.find("No such file") != std::string::npos)
                std::exit(42);
            std::exit(6);
        },
        testing::ExitedWithCode(42), "");
    // An error still ends the process when its message cannot be written.
    EXPECT_EXIT(
        {
            Set_File_Prefix((dir.path + "/fehlt/B001").c_str());
            Log_Nachweis_Message(6108, NW_MELDUNG_FEHLER, "c");
            std::exit(5);
        },
        testing::ExitedWithCode(0), "Fehler beim Schreiben der Fehlermeldung 6108 !!!");
}

TEST(MessageName, KeepsFiftyCharacters)
{
    std::string longname(60, 'n');
    EXPECT_EQ(std::string(50, 'n'), Set_Nachweis_MessageName(longname.c_str()));
    EXPECT_STREQ("Q1", Set_Nachweis_MessageName("Q1"));
    EXPECT_EQ(nullptr, Set_Nachweis_MessageName(nullptr));
    EXPECT_STREQ("", Set_Nachweis_MessageName(""));
}

TEST(MessageBlockMarker, Layouts)
{
    struct Case {
        int id, group, kind, which;
        const char* text;
    } cases[] = {
        {17, 3, 100, 1, "#{000017-03-0100"},
        {17, 3, 100, 2, "#}000017-03-0100"},
        {17, 3, 100, 0, "000017"},
        {17, 3, 100, 7, "#?000017-03-0100"},
        {-3, 0, 101, 1, "#{******-00-0101"},
        {1234567, 12, 5, 2, "#}1234567-12-0005"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, Format_Message_Block_Marker(c.id, c.group, c.kind, c.which))
            << c.id << " " << c.which;
}

TEST_F(MessageBlocks, WithoutBlockFileEveryOperationGivesZero)
{
    EXPECT_EQ(nullptr, Get_NWEP_File());
    EXPECT_EQ(0, Begin_NWEP_Block(1, 0, 100));
    EXPECT_EQ(0, End_NWEP_Block());
    EXPECT_EQ(0, Copy_NWEP_Block(other.get(), 1, 0, 100));
    EXPECT_EQ(0, Append_File_To_NWEP(other.get(), nullptr));
    EXPECT_EQ(0, Close_NWEP_File());
    EXPECT_EQ(0, Begin_Message_Block(nullptr, 1, 0, 100));
    EXPECT_EQ(0, End_Message_Block(nullptr));
    EXPECT_EQ(0, Copy_Message_Block(nullptr, other.get(), 1, 0, 100));
}

TEST_F(MessageBlocks, StartingABlockEndsTheOpenOneInItsOwnFile)
{
    ASSERT_NE(nullptr, Open_NWEP_File(nullptr));
    EXPECT_EQ(1, Begin_NWEP_Block(17, 3, 100));
    std::fputs("text\n", Get_NWEP_File());
    EXPECT_EQ(1, Begin_NWEP_Block(17, 3, 100));  // already open: nothing written
    EXPECT_EQ(1, Begin_Message_Block(other.get(), 5, 1, 101));
    EXPECT_EQ(1, End_Message_Block(Get_NWEP_File()));  // the end line goes into `other`
    EXPECT_EQ(1, End_Message_Block(Get_NWEP_File()));  // no block open
    EXPECT_EQ(0, Begin_Message_Block(other.get(), 6, -1, 100));  // negative group: no line
    EXPECT_EQ(1, End_Message_Block(other.get()));
    EXPECT_EQ("#{000017-03-0100\ntext\n#}000017-03-0100\n", Block_File());
    EXPECT_EQ("#{000005-01-0101\n#}000005-01-0101\n", All_Of(other.get()));
}

TEST_F(MessageBlocks, CopyTakesEveryBlockOfTheKeyAndNoMarkers)
{
    ASSERT_NE(nullptr, Open_NWEP_File("w+"));
    FILE* nwep = Get_NWEP_File();
    Begin_NWEP_Block(-3, 2, 100);
    std::fputs("erste\n", nwep);
    Begin_NWEP_Block(-3, 2, 101);
    std::fputs("knoten\n", nwep);
    Begin_NWEP_Block(-3, 2, 100);
    std::fputs(("zweite " + std::string(300, 'x') + " #}******-02-0100\n").c_str(), nwep);
    End_NWEP_Block();

    EXPECT_EQ(1, Copy_NWEP_Block(other.get(), -3, 2, 100));
    EXPECT_EQ("erste\nzweite " + std::string(300, 'x') + " #}******-02-0100\n",
              All_Of(other.get()));
    File none{std::tmpfile()};
    EXPECT_EQ(1, Copy_NWEP_Block(none.get(), 9, 2, 100));
    EXPECT_EQ("", All_Of(none.get()));

    // After a copy the block file is written at its end again, also after Open_NWEP_File.
    Begin_NWEP_Block(4, 0, 100);
    End_NWEP_Block();
    std::rewind(nwep);
    EXPECT_EQ(nwep, Open_NWEP_File(nullptr));
    std::fputs("ende\n", nwep);
    std::string all = Block_File();
    EXPECT_EQ("#{000004-00-0100\n#}000004-00-0100\nende\n", all.substr(all.size() - 39));
}

TEST_F(MessageBlocks, AppendPrefixesEveryLine)
{
    ASSERT_NE(nullptr, Open_NWEP_File(nullptr));
    std::string longline(700, 'l');
    File source{Stream_Of("a\r\n" + longline + "\nb")};
    std::fgetc(source.get());  // the copy starts at the beginning all the same
    EXPECT_EQ(1, Append_File_To_NWEP(source.get(), "> "));
    EXPECT_EQ(1, Append_File_To_NWEP(source.get(), nullptr));
    EXPECT_EQ("> a\n> " + longline + "\n> b" + "a\n" + longline + "\nb", Block_File());
}

TEST_F(MessageBlocks, CloseEndsTheOpenBlockAndDeletesTheFile)
{
    ASSERT_NE(nullptr, Open_NWEP_File(nullptr));
    Begin_Message_Block(other.get(), 8, 0, 100);
    EXPECT_EQ(0, Close_NWEP_File());
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/NWEP.TMP"));
    EXPECT_EQ(nullptr, Get_NWEP_File());
    EXPECT_EQ("#{000008-00-0100\n#}000008-00-0100\n", All_Of(other.get()));
    EXPECT_EQ(1, Remove_NWEP_File());  // nothing left to delete
}

TEST_F(MessageBlocks, RemovedBlockFileLeavesNoOpenBlockBehind)
{
    ASSERT_NE(nullptr, Open_NWEP_File(nullptr));
    Begin_NWEP_Block(1, 0, 100);
    EXPECT_EQ(0, Remove_NWEP_File());
    // The next block must not write into the closed stream.
    EXPECT_EQ(1, Begin_Message_Block(other.get(), 2, 0, 100));
    EXPECT_EQ("#{000002-00-0100\n", All_Of(other.get()));
    End_Message_Block(other.get());
}

namespace {
NachweisDatenBeschreibung g_four_members = {0, nullptr, 4};
NachweisDatenBeschreibung g_negative_members = {0, nullptr, -2};
NachweisDatenBeschreibung* Four_Members(int32_t) { return &g_four_members; }
NachweisDatenBeschreibung* Negative_Members(int32_t) { return &g_negative_members; }
NachweisDatenBeschreibung* No_Description(int32_t) { return nullptr; }
} // namespace

TEST(NachweisDaten, OneZeroedBlockOfRealsIntsAndExtraInts)
{
    struct Case {
        int32_t reals, ints;
        NachweisBeschreibungFct lookup;
        int32_t want_reals, want_ints, want_extra;
    } cases[] = {
        {2, 3, Four_Members, 2, 3, 4},
        {10, 10, nullptr, 10, 10, 0},
        {-1, -5, No_Description, 0, 0, 0},
        {1, 0, Negative_Members, 1, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t blocks = JUVHeap_Test_Count();
        NachweisDaten* d = Create_NachweisDaten(331, c.reals, c.ints, c.lookup);
        ASSERT_NE(nullptr, d);
        EXPECT_EQ(331, d->code);
        EXPECT_EQ(c.want_reals, d->nReals);
        EXPECT_EQ(c.want_ints, d->nInts);
        EXPECT_EQ(reinterpret_cast<char*>(d->reals) + 8 * c.want_reals,
                  reinterpret_cast<char*>(d->ints));
        EXPECT_EQ(d->ints + c.want_ints, d->zusatzInts);
        EXPECT_EQ(c.lookup == Four_Members || c.lookup == Negative_Members,
                  d->beschreibung != nullptr);
        EXPECT_EQ(nullptr, d->benutzer);
        JUVHeapBlock block;
        ASSERT_GE(JUVHeap_Test_Block(d->reals, &block), 0);
        int32_t used = 8 * c.want_reals + 4 * (c.want_ints + c.want_extra);
        EXPECT_GE(block.size, used);
        const char* bytes = reinterpret_cast<const char*>(d->reals);
        EXPECT_EQ(std::string(used, '\0'), std::string(bytes, used));
        Free_NachweisDaten(d);
        EXPECT_EQ(blocks, JUVHeap_Test_Count());
    }
    Free_NachweisDaten(nullptr);
}

TEST(NachweisDaten, NoMemoryGivesNullAndLeavesNothing)
{
    int32_t blocks = JUVHeap_Test_Count();
    FILE* quiet = Set_Heap_Dump_Stream(nullptr);
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr, Create_NachweisDaten(1, 10, 10, nullptr));
    EXPECT_EQ(blocks, JUVHeap_Test_Count());
    Set_Heap_Dump_Stream(quiet);
}
