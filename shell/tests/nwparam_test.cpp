// The member's proof-parameter record: what "nwp2.xtr" holds and how a run reads it back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appextr_points.h"
#include "juvlib/juv_files.h"
#include "shell/input01_sheets.h"
#include "shell/bauteil.h"
#include "dozuriro/model/nchwdata.h"
#include "shell/nwparam.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Offsets are in bytes. memcpy is used because the string data need not be aligned for an int;
// nothing checks the range, so four bytes must remain from the offset on.
int32_t Int_At(const std::string& s, size_t offset)
{
    int32_t v = 0;
    std::memcpy(&v, s.data() + offset, sizeof v);
    return v;
}

float Float_At(const std::string& s, size_t offset)
{
    float v = 0;
    std::memcpy(&v, s.data() + offset, sizeof v);
    return v;
}

// Each test works on files in its own temporary folder, while the reader, window start, shape and
// angle are globals that must be put back afterwards.
class NwParam : public ::testing::Test {
protected:
    TempDir dir;
    // The prefix ends in B001 without a separator, so "nwp2.xtr" becomes "B001nwp2.xtr" inside the
    // folder.
    void SetUp() override { Set_File_Prefix((dir.path + "/B001").c_str()); }
    void TearDown() override
    {
        // The reader keeps its file and last record between calls, so it is closed here, before
        // the folder's own destructor runs.
        Close_Nachweisparameter_Datei();
        XtrPunkte.fensterStart = 0;
        ModulIndex = 0;
        SchnittgroessenWinkel = 0.0;
        Set_File_Prefix("");
    }
    // Writes records with int 0 = kind and float 80 = angle, cut to `bytes`.
    void Put_Records(std::initializer_list<std::pair<int32_t, float>> records, size_t bytes)
    {
        std::string s;
        for (auto r : records) {
            NachweisParameterSatz satz = {};
            satz.ints[0] = r.first;
            satz.floats[80] = r.second;
            satz.tail[4] = r.first * 10;
            s.append(reinterpret_cast<const char*>(&satz), sizeof satz);
        }
        // A record has 400 bytes. A length of 800 keeps both whole, 799 spoils only the second,
        // and 399 leaves not even the first complete.
        s.resize(bytes);
        FILE* f = Open_Prefixed_File("nwp2.xtr", "wb");
        // A fatal assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(nullptr, f);
        std::fwrite(s.data(), 1, s.size(), f);
        std::fclose(f);
    }
};

TEST_F(NwParam, WriterGivesTheMembersRecord)
{
    // Expected values per shape and angle: int 5 is the shape plus 1, float 20 the shape plus 0.1,
    // and float 80 the angle in radians, so 90 degrees give 1.5707963.
    struct Fall {
        int shape;
        double angle;
        int32_t int5;
        float float20;
        float float80;
    } faelle[] = {
        {0, 0.0, 1, 0.1f, 0.0f},
        {3, 90.0, 4, 3.1f, 1.5707963f},
        {4, -45.0, 5, 4.1f, -0.78539819f},
    };
    for (const Fall& f : faelle) {
        ModulIndex = f.shape;
        SchnittgroessenWinkel = f.angle;
        // Asks for one record of 400 bytes, filled by the given function; the size of the file is
        // checked against that below.
        XtrSatzSchreiber desc = {1, 400, Get_Nachweisparameter_Satz};
        ASSERT_EQ(1, Write_Xtr_Records("nwp2.xtr", &desc));
        const std::string s = dir.Read("B001nwp2.xtr");
        ASSERT_EQ(400u, s.size()) << f.shape;
        EXPECT_EQ(7, Int_At(s, 0)) << f.shape;
        EXPECT_EQ(f.int5, Int_At(s, 5 * 4)) << f.shape;
        // The floats start after nine ints of four bytes, at byte 36, so float 20 lies at 36 + 80
        // = 116.
        EXPECT_EQ(f.float20, Float_At(s, 36 + 20 * 4)) << f.shape;
        EXPECT_EQ(f.float20, Float_At(s, 36 + 21 * 4)) << f.shape;
        EXPECT_EQ(1.0f, Float_At(s, 36 + 23 * 4)) << f.shape;
        EXPECT_EQ(1.0f, Float_At(s, 36 + 24 * 4)) << f.shape;
        EXPECT_EQ(0.1f, Float_At(s, 36 + 25 * 4)) << f.shape;
        // The angle is a computed conversion, so a few units in the last place are allowed; the
        // fields above are compared exactly.
        EXPECT_FLOAT_EQ(f.float80, Float_At(s, 36 + 80 * 4)) << f.shape;
        // Every other byte is zero.
        std::string rest = s;
        // Blanks the eight fields checked above. What is left must be zero, so a new field written
        // by the record function fails here until it is added to this list.
        for (size_t off : {0, 20, 36 + 80, 36 + 84, 36 + 92, 36 + 96, 36 + 100, 36 + 320})
            std::memset(&rest[off], 0, 4);
        EXPECT_EQ(std::string(400, '\0'), rest) << f.shape;
    }
}

TEST_F(NwParam, ReaderKeepsTheRecordOfThePointUntilTheNextRun)
{
    Put_Records({{7, 0.5f}, {3, 1.5f}}, 800);
    ASSERT_EQ(1, Open_Nachweisparameter_Datei());
    int32_t* ints = nullptr;
    float* floats = nullptr;
    NachweisParameterAnhang* tail = nullptr;

    ASSERT_EQ(1, Read_Nachweisparameter_Record(0, &ints, &floats, &tail));
    EXPECT_EQ(7, ints[0]);
    // Kind 7 leaves int 7 as it stands in the file; compare kind 3 below.
    EXPECT_EQ(0, ints[7]);
    EXPECT_EQ(0.5f, floats[80]);
    EXPECT_EQ(70, tail->ints[4]);
    EXPECT_EQ(0, tail->text[19]);

    // A second request for the same point does not read again.
    ints[0] = 99;
    EXPECT_EQ(1, Read_Nachweisparameter_Record(0, &ints, &floats, &tail));
    // The 99 is still there, so the pointers lead into the reader's own buffer and the caller's
    // changes last until another record is loaded.
    EXPECT_EQ(99, ints[0]);

    // The window start counts: index 0 of a window starting at 1 is record 1; kind 3 gets
    // int 7 = 4.
    XtrPunkte.fensterStart = 1;
    // The index is 0 as before but the point is another, so the kept record must be recognised by
    // window start plus index, not by the index alone.
    ASSERT_EQ(1, Read_Nachweisparameter_Record(0, &ints, &floats, &tail));
    EXPECT_EQ(3, ints[0]);
    EXPECT_EQ(4, ints[7]);
    EXPECT_EQ(1.5f, floats[80]);

    // The next run reads the file anew.
    Close_Nachweisparameter_Datei();
    Put_Records({{7, 0.25f}, {7, 2.0f}}, 800);
    ASSERT_EQ(1, Open_Nachweisparameter_Datei());
    // The window start is still 1, so this is the same point as the last request before closing.
    // Getting 2.0 and not 1.5 proves that closing dropped the kept record.
    ASSERT_EQ(1, Read_Nachweisparameter_Record(0, &ints, &floats, &tail));
    EXPECT_EQ(7, ints[0]);
    EXPECT_EQ(2.0f, floats[80]);
}

// Records read ahead are the file's: requests in any order, within and beyond a block of
// records read together, hand out each point's own record, and one past the end fails.
TEST_F(NwParam, RecordsReadAheadAreThoseOfTheirPoints)
{
    std::string s;
    // Float 80 holds the record's own number, so a record handed out for the wrong point is
    // noticed.
    for (int k = 0; k < 40; ++k) {
        NachweisParameterSatz satz = {};
        satz.ints[0] = 7;
        satz.floats[80] = static_cast<float>(k);
        s.append(reinterpret_cast<const char*>(&satz), sizeof satz);
    }
    FILE* f = Open_Prefixed_File("nwp2.xtr", "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(s.data(), 1, s.size(), f);
    std::fclose(f);
    ASSERT_EQ(1, Open_Nachweisparameter_Datei());
    int32_t* ints = nullptr;
    float* floats = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    // The order jumps back and forth, passes from 15 to 16, reaches the last record 39 and ends at
    // 0 again, so neither a forward-only reader nor a stale block would pass.
    for (int k : {0, 17, 3, 15, 16, 31, 2, 39, 38, 20, 0}) {
        ASSERT_EQ(1, Read_Nachweisparameter_Record(k, &ints, &floats, &tail)) << k;
        EXPECT_EQ(static_cast<float>(k), floats[80]) << k;
    }
    XtrPunkte.fensterStart = 30;
    ASSERT_EQ(1, Read_Nachweisparameter_Record(5, &ints, &floats, &tail));
    EXPECT_EQ(35.0f, floats[80]);
    EXPECT_EXIT(
        {
            Set_Nachweis_Berechnung_Laeuft(1);
            try {
                // Window start 30 plus 10 is record 40, one past the last. With the calculation
                // marked as running, the failed read throws instead of returning.
                Read_Nachweisparameter_Record(10, &ints, &floats, &tail);
            } catch (const NachweisAbbruch&) {
                // The buffer held 35 from the request before, so a zero shows that the failed read
                // cleared it. Code 1 means a leftover value, code 2 that nothing was thrown.
                std::exit(floats[80] == 0.0f ? 42 : 1);
            }
            std::exit(2);
        },
        testing::ExitedWithCode(42), "");
}

TEST_F(NwParam, FailedReadZeroesTheRecordAndLogsAnError)
{
    struct Fall {
        size_t bytes;   // length of the file, 0: not opened
        int index;      // window index of the failing request
        // Points are counted from 1 in the message, so index 0 is reported as "Punkt 1".
        const char* message;
    } faelle[] = {
        {399, 0, "Punkt 1"},
        {799, 1, "Punkt 2"},
        {0, 0, "Punkt 1"},
    };
    for (const Fall& f : faelle) {
        // For length 0 a complete file is written all the same; the child does not open it, so
        // that case tests an unopened reader and not a missing file.
        Put_Records({{7, 0.5f}, {7, 1.5f}}, f.bytes ? f.bytes : 800);
        // The child ends with 42 only when the request failed, handed out the buffers and left
        // no value of the record read before.
        EXPECT_EXIT(
            {
                int32_t* ints = nullptr;
                float* floats = nullptr;
                NachweisParameterAnhang* tail = nullptr;
                if (f.bytes) {
                    if (!Open_Nachweisparameter_Datei()) std::exit(3);
                    // Reads the good record first, so the buffers hold 7 and 0.5 and the check for
                    // zeros after the failure means something.
                    if (f.index > 0 && !Read_Nachweisparameter_Record(0, &ints, &floats, &tail))
                        std::exit(4);
                }
                Set_Nachweis_Berechnung_Laeuft(1);
                int ok = -1;
                try {
                    ok = Read_Nachweisparameter_Record(f.index, &ints, &floats, &tail);
                } catch (const NachweisAbbruch&) {
                    const bool zero = ints && floats && tail && ints[0] == 0 &&
                                      floats[80] == 0.0f && tail->ints[4] == 0;
                    // Each way out has its own code: 1 buffers not zeroed, 2 read succeeded, 3
                    // file not opened, 4 first record not read, 5 failure returned without an
                    // exception.
                    std::exit(zero ? 42 : 1);
                }
                std::exit(ok == 0 ? 5 : 2);
            },
            testing::ExitedWithCode(42), "")
            << f.bytes;
        // The child wrote the log to disk before it ended, so the parent can read it here.
        EXPECT_NE(std::string::npos, dir.Read("B001nw.erf").find(f.message)) << f.bytes;
        // Removed so that the next case cannot pass on the message of this one.
        std::remove((dir.path + "/B001nw.erf").c_str());
    }

    // Through the engine's accessor: without a file the request ends the calculation.
    const ExtraktionsHooks registered = XtrHooks;
    // Clears the other hooks, so that only the parameter reader is reachable through the accessor;
    // the saved set is put back at the end.
    XtrHooks = {};
    XtrHooks.nachweisParameter = Read_Nachweisparameter_Record;
    EXPECT_EXIT(
        {
            int32_t* ints = nullptr;
            float* floats = nullptr;
            NachweisParameterAnhang* tail = nullptr;
            Set_Nachweis_Berechnung_Laeuft(1);
            try {
                // The file from the last pass exists, but no reader was opened in this process, so
                // the request fails and must end in the exception.
                Get_Schnitt_Nachweisparameter(0, &ints, &floats, &tail);
            } catch (const NachweisAbbruch&) {
                std::exit(42);
            }
            std::exit(2);
        },
        testing::ExitedWithCode(42), "");
    // The loop removed its logs, so this message can only come from the accessor's request.
    EXPECT_NE(std::string::npos, dir.Read("B001nw.erf").find("Nachweisparameter (Punkt 1)"));
    XtrHooks = registered;
}

} // namespace
