// Load-case result reader, its views, group references, titles and the proof-parameter access.
#include "dozuriro/extraction/appextr_results.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appextr_points.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_param.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/nchwdata.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Value of case k, row r, column c in the test files.
double Wert(int k, int r, int c)
{
    // Case k lies in its own thousand: with rows up to 69 and columns up to 15 the rest stays
    // below 1000. Row 2, column 0 of the second case is 2020.
    return 1000.0 * (k + 1) + 10.0 * r + c;
}

// A result file: header {n, 0, R, V, B, D}, the ids, then each case block of B doubles (rows
// of V values, the rest of the block -1).
void Write_File(const std::string& path, const std::vector<int32_t>& ids, int r, int v, int b)
{
    FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, fp);
    int32_t n = static_cast<int32_t>(ids.size());
    // The last word is the byte position of the first block: six header words plus four bytes for
    // each id, so 36 for three cases.
    int32_t header[6] = {n, 0, r, v, b, 24 + 4 * n};
    for (int32_t w : header) Put_Xtr_Int32(fp, w);
    for (int32_t id : ids) Put_Xtr_Int32(fp, id);
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < b; ++i)
            Put_Xtr_Double(fp, i < r * v ? Wert(k, i / v, i % v) : -1.0);
    std::fclose(fp);
}

// Keeps the files of a test in a temporary directory and hands the record to
// Close_Xtr_Ergebnisdatei at the end, also when the test has closed it already.
struct Reader : testing::Test {
    TempDir dir;
    XtrErgebnisDatei file = {};
    // The reader puts this prefix in front of the names it is given. Path builds the same name, so
    // tests write exactly the file that is then opened.
    void SetUp() override { Set_File_Prefix((dir.path + "/B001").c_str()); }
    void TearDown() override
    {
        Close_Xtr_Ergebnisdatei(&file);
        Set_File_Prefix("");
    }
    std::string Path(const char* name) const { return dir.path + "/B001" + name; }
    double At(int k, int r, int c) const
    {
        // Cases lie fallAbstand values apart and rows zeilenAbstand apart. Both come from the
        // record, because the loaded row can be wider than the one asked for. Here r counts from
        // the first row of the window.
        return file.fenster[k * file.fallAbstand + r * file.zeilenAbstand + c];
    }
};

} // namespace

TEST_F(Reader, WindowsReadEveryLayout)
{
    // v is the number of stored values in a row and b the block size. The second case adds five
    // padding values of -1 behind the rows, so reading across a block boundary without skipping
    // them shows at once.
    struct Case {
        const char* what;
        int v, b, columns, first, count;
    } cases[] = {
        {"whole blocks in one read", 16, 3 * 16, 16, 0, 3},
        {"padded blocks, a part of the rows", 16, 3 * 16 + 5, 16, 1, 2},
        {"fewer columns than requested", 12, 3 * 12, 16, 0, 3},
        {"fewer columns requested than stored", 16, 3 * 16, 12, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(Path("lfr2.xtr"), {100003, 200007, -5}, 3, c.v, c.b);
        ASSERT_EQ(1, Open_Xtr_Ergebnisdatei("lfr2.xtr", &file));
        ASSERT_EQ(1, Load_Xtr_Ergebnisfenster(c.columns, c.first, c.count, &file, nullptr));
        ASSERT_EQ(3, file.fensterFaelle);
        // The row distance is the larger of stored and requested width. Twelve stored and sixteen
        // requested leave four zero columns; sixteen stored and twelve requested still keep all
        // sixteen.
        ASSERT_EQ(std::max(c.v, c.columns), file.zeilenAbstand);
        for (int k = 0; k < 3; ++k)
            for (int r = 0; r < c.count; ++r)
                for (int col = 0; col < file.zeilenAbstand; ++col)
                    ASSERT_EQ(col < c.v ? Wert(k, c.first + r, col) : 0.0, At(k, r, col))
                        << k << " " << r << " " << col;
        // Closed on each pass, since the next one writes a new file under the same name.
        Close_Xtr_Ergebnisdatei(&file);
    }
}

// A window of more values than one read block takes holds them all in order, and a file cut in
// the middle of a value fails the window.
TEST_F(Reader, LargeWindowsReadEveryValueAndACutFileFails)
{
    // 3 cases x 70 rows x 16 columns make 3360 values without padding.
    Write_File(Path("lfr2.xtr"), {100001, 100002, 100003}, 70, 16, 70 * 16);
    ASSERT_EQ(1, Open_Xtr_Ergebnisdatei("lfr2.xtr", &file));
    ASSERT_EQ(1, Load_Xtr_Ergebnisfenster(16, 0, 70, &file, nullptr));
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 70; ++r)
            for (int c = 0; c < 16; ++c)
                ASSERT_EQ(Wert(k, r, c), At(k, r, c)) << k << " " << r << " " << c;
    Close_Xtr_Ergebnisdatei(&file);
    const std::string whole = [&] {
        FILE* fp = std::fopen(Path("lfr2.xtr").c_str(), "rb");
        std::string content = All_Of(fp);
        std::fclose(fp);
        return content;
    }();
    FILE* fp = std::fopen(Path("lfr2.xtr").c_str(), "wb");
    // Three bytes less leave five of the eight bytes of the last value.
    std::fwrite(whole.data(), 1, whole.size() - 3, fp);
    std::fclose(fp);
    // Opening still succeeds because header and ids are intact; the damage comes to light when the
    // values are loaded.
    ASSERT_EQ(1, Open_Xtr_Ergebnisdatei("lfr2.xtr", &file));
    EXPECT_EQ(0, Load_Xtr_Ergebnisfenster(16, 0, 70, &file, nullptr));
    // A failed load leaves no partly filled window behind.
    EXPECT_EQ(nullptr, file.fenster);
}

TEST_F(Reader, IdsSplitIntoNumberAndKindAndExtraCasesStayZero)
{
    // The id 200007 splits at 100000 into kind 2 and number 7. A negative id such as -5 stays
    // whole and gets kind 0.
    Write_File(Path("lfr2.xtr"), {200007, -5}, 2, 4, 8);
    const int32_t extra[] = {100012, 300001};
    XtrZusatzFaelle zusatz = {nullptr, 2, extra};
    ASSERT_EQ(1, Open_Xtr_Ergebnisdatei_Ex("lfr2.xtr", &zusatz, &file));
    // The two extra cases are listed after the two from the file.
    ASSERT_EQ(4, file.faelle);
    const int32_t numbers[] = {7, -5, 12, 1}, kinds[] = {2, 0, 1, 3};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(numbers[k], file.fallNummern[k]) << k;
        EXPECT_EQ(kinds[k], file.fallArten[k]) << k;
    }
    ASSERT_EQ(1, Load_Xtr_Ergebnisfenster(4, 0, 2, &file, nullptr));
    // The extra cases have no block in the file, so their part of the window must hold zeros and
    // not a neighbour's values.
    for (int k = 2; k < 4; ++k)
        for (int i = 0; i < 8; ++i) EXPECT_EQ(0.0, At(k, i / 4, i % 4));

    // A file of no cases with only the extra ones.
    Close_Xtr_Ergebnisdatei(&file);
    Write_File(Path("lkr2.xtr"), {}, 2, 4, 8);
    ASSERT_EQ(1, Open_Xtr_Ergebnisdatei_Ex("lkr2.xtr", &zusatz, &file));
    ASSERT_EQ(1, Load_Xtr_Ergebnisfenster(4, 0, 2, &file, nullptr));
    EXPECT_EQ(2, file.fensterFaelle);
    for (int i = 0; i < 2 * file.fallAbstand; ++i) EXPECT_EQ(0.0, file.fenster[i]);
}

TEST_F(Reader, BadFilesFailAndAMissingFileReadsAsEmpty)
{
    // Writes the words just as given, so that a header can contradict itself or end early.
    auto words = [&](std::vector<int32_t> w) {
        FILE* fp = std::fopen(Path("lfr2.xtr").c_str(), "wb");
        for (int32_t x : w) Put_Xtr_Int32(fp, x);
        std::fclose(fp);
    };
    const std::vector<int32_t> bad[] = {
        {-1, 0, 1, 1, 1, 24},      // negative count
        {1, 0, 2, 4, 7, 28, 1},    // block shorter than R x V
        {3, 0, 1, 1, 1, 36, 1},    // ids missing
        {1, 0, 1},                 // short header
    };
    for (const auto& w : bad) {
        words(w);
        // All four are refused on opening. The second needs 2 x 4 = 8 values but states a block of
        // 7; the third announces three ids and holds one.
        EXPECT_EQ(0, Open_Xtr_Ergebnisdatei("lfr2.xtr", &file)) << w[0];
        EXPECT_EQ(nullptr, file.datei);
        EXPECT_EQ(0, file.faelle);
    }
    // A missing file replaces an open one by an empty record.
    Write_File(Path("lfr2.xtr"), {100001}, 1, 1, 1);
    ASSERT_EQ(1, Open_Xtr_Ergebnisdatei("lfr2.xtr", &file));
    EXPECT_EQ(1, Open_Xtr_Ergebnisdatei("fehlt.xtr", &file));
    EXPECT_EQ(nullptr, file.datei);
    EXPECT_EQ(0, file.faelle);
    // With no cases the rows asked for are not checked against anything: the load succeeds and
    // there is no window.
    EXPECT_EQ(1, Load_Xtr_Ergebnisfenster(16, 0, 5, &file, nullptr));
    EXPECT_EQ(nullptr, file.fenster);
    EXPECT_EQ(0, Open_Xtr_Ergebnisdatei(nullptr, &file));
}

TEST_F(Reader, WindowOutsideTheRowsOrARefusedRowFails)
{
    Write_File(Path("lfr2.xtr"), {100001, 100002}, 3, 2, 6);
    ASSERT_EQ(1, Open_Xtr_Ergebnisdatei("lfr2.xtr", &file));
    // Two rows from row 2 would need a fourth row in a file of three.
    EXPECT_EQ(0, Load_Xtr_Ergebnisfenster(2, 2, 2, &file, nullptr));
    EXPECT_EQ(0, Load_Xtr_Ergebnisfenster(2, -1, 1, &file, nullptr));
    EXPECT_EQ(nullptr, file.fenster);

    // Static, because a lambda used as a plain callback cannot capture a local vector.
    static std::vector<std::string> calls;
    calls.clear();
    // The hook gets the row itself and may change it. A return other than 0 accepts the row.
    auto hook = [](int k, int r, double* row) {
        calls.push_back(std::to_string(k) + "/" + std::to_string(r));
        row[1] = -row[0];
        return 1;
    };
    ASSERT_EQ(1, Load_Xtr_Ergebnisfenster(2, 1, 2, &file, hook));
    // The hook runs case by case, with rows counted from the start of the window: file row 1
    // arrives as row 0.
    EXPECT_EQ((std::vector<std::string>{"0/0", "0/1", "1/0", "1/1"}), calls);
    // Window row 1 is file row 2, so the changed value is -2020.
    EXPECT_EQ(-Wert(1, 2, 0), At(1, 1, 1));

    // Accepts the whole of the first case and refuses the second. The rows already accepted are
    // given up with the rest.
    auto refuse = [](int k, int, double*) { return k == 0 ? 1 : 0; };
    EXPECT_EQ(0, Load_Xtr_Ergebnisfenster(2, 0, 3, &file, refuse));
    EXPECT_EQ(nullptr, file.fenster);
}

TEST_F(Reader, ViewsPointIntoTheWindow)
{
    Write_File(Path("lfr2.xtr"), {100004, 100009}, 3, 16, 48);
    ASSERT_EQ(1, Open_Xtr_Ergebnisdatei("lfr2.xtr", &file));
    ASSERT_EQ(1, Load_Xtr_Ergebnisfenster(16, 1, 2, &file, nullptr));

    // The two offsets are set by the caller. The lookups fill in the other fields and leave these
    // as they are, which is checked further down.
    ErgebnisMatrix view = {nullptr, 0, 0, 0, 3, 5};
    // The case is named twice: by its number 9 and by its position 2, counted from 1. Row 0 of the
    // view is file row 1, where the window starts, so the value is 2010.
    ASSERT_EQ(1, Get_Lastfall_Ergebnis(9, 2, &file, 2, 16, &view));
    EXPECT_EQ(2, view.zeilen);
    EXPECT_EQ(16, view.zeilenabstand);
    EXPECT_EQ(Wert(1, 1, 0), view.werte[0]);
    EXPECT_EQ(Wert(1, 2, 15), view.werte[16 + 15]);
    EXPECT_EQ(3, view.minOffset);

    // The third argument picks a row, counted from 0 within the window. Row 1 is file row 2, value
    // 1020, and the view has this one row.
    ASSERT_EQ(1, Get_Lastfall_Ergebnis_Punkt(4, 1, 1, &file, 2, 12, &view));
    EXPECT_EQ(1, view.zeilen);
    EXPECT_EQ(12, view.spalten);
    EXPECT_EQ(Wert(0, 2, 0), view.werte[0]);

    // No rows: an empty view, whatever the position.
    ASSERT_EQ(1, Get_Lastfall_Ergebnis(9, 3, &file, 0, 16, &view));
    EXPECT_EQ(nullptr, view.werte);
    EXPECT_EQ(0, view.spalten);
    EXPECT_EQ(5, view.maxOffset);
}

TEST_F(Reader, ViewOutsideTheWindowIsAnError)
{
    struct Case {
        int number, position, rows;
        const char* message;
    } cases[] = {
        {9, 3, 1, "\n#TX\nFehler beim Lesen der Lastfallergebnisse (LF 9) !!!\n"},
        {5, 2, 1, "\n#TX\nFehler beim Lesen der Lastfallergebnisse (LF 5) !!!\n"},  // not case 9
        {0, 1, 4, "\n#TX\nFehler beim Lesen der Lastfallergebnisse !!!\n"},  // rows beyond
    };
    Write_File(Path("lfr2.xtr"), {100004, 100009}, 3, 16, 48);
    // Each call runs in a child process because the error ends the program. Exit code 5 would mean
    // the call had returned, so the expected code 0 shows that the error path was taken.
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                ASSERT_EQ(1, Open_Xtr_Ergebnisdatei("lfr2.xtr", &file));
                ASSERT_EQ(1, Load_Xtr_Ergebnisfenster(16, 0, 3, &file, nullptr));
                if (c.number == 0) file.fallNummern[0] = 0;
                ErgebnisMatrix view = {};
                Get_Lastfall_Ergebnis(c.number, c.position, &file, c.rows, 16, &view);
                std::exit(5);
            },
            testing::ExitedWithCode(0), "");
        // The child's message is read from disk by the parent. The third case sets the stored
        // number to 0 so that it matches and just the row count of 4 out of 3 is wrong; the text
        // then leaves out the load case.
        EXPECT_EQ(c.message, dir.Read("B001nw.erf"));
    }
}

TEST(GroupReference, PackedIdsCarryTheirGroup)
{
    int32_t group = -1, id = -1;
    int32_t packed = Pack_Gruppen_Referenz(3, 17);
    // The sign tells a packed reference from a plain id, so plain ids must not be negative.
    EXPECT_LT(packed, 0);
    EXPECT_EQ(1, Unpack_Gruppen_Referenz(packed, &group, &id));
    EXPECT_EQ(3, group);
    EXPECT_EQ(17, id);
    // The largest parts are 8191 = 2^13 - 1 and 262143 = 2^18 - 1. With the sign they use all 32
    // bits, so neither part can grow without taking room from the other.
    EXPECT_EQ(1, Unpack_Gruppen_Referenz(Pack_Gruppen_Referenz(8191, 262143), &group, &id));
    EXPECT_EQ(8191, group);
    EXPECT_EQ(262143, id);
    // A plain id comes back unchanged with group 0, so callers can use the outputs without looking
    // at the result first.
    EXPECT_EQ(0, Unpack_Gruppen_Referenz(17, &group, &id));
    EXPECT_EQ(0, group);
    EXPECT_EQ(17, id);
}

TEST(ResultTitle, KindsGiveTheirTitles)
{
    Nachweis* proof = Create_Nachweis(0, 12, 1, "Spannungen", 0, nullptr);
    ASSERT_NE(nullptr, proof);
    // Kinds 0 and 3 give the summary title with number 0, even when a proof is passed. Kind 5 puts
    // the number in the title and the name in the subtitle, while kind 1 uses the name as the
    // title.
    struct Case {
        void* object;
        int kind, result, number;
        const char *title, *subtitle;
    } cases[] = {
        {nullptr, 0, 1, 0, "Zusammenfassung", ""},
        {proof, 3, 1, 0, "Zusammenfassung", ""},
        {proof, 5, 1, 12, "Nachweis 12", "Spannungen"},
        {proof, 1, 1, 12, "Spannungen", ""},
        {nullptr, 2, 0, -1, nullptr, nullptr},
        {proof, 6, 0, -1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Preset so that the two failing cases can show that the number is left untouched.
        int number = -1;
        const char* title = nullptr;
        const char* subtitle = nullptr;
        EXPECT_EQ(c.result, Get_Ergebnis_Titel(c.object, c.kind, &number, &title, &subtitle))
            << c.kind;
        EXPECT_EQ(c.number, number) << c.kind;
        if (c.title) {
            EXPECT_STREQ(c.title, title) << c.kind;
            EXPECT_STREQ(c.subtitle, subtitle) << c.kind;
        }
    }
    Free_Nachweis(proof);
}

namespace {

// Stands in for the buffers of the caller's side: integers, reals and a tail, handed out by
// address.
struct ParameterPuffer {
    int32_t ints[NW_PARAMETER_INTS];
    float floats[NW_PARAMETER_FLOATS];
    NachweisParameterAnhang tail;
} g_puffer;
// The hook's answer; the last test sets it to 0 in the child process to imitate a failed read.
int g_parameter_ok = 1;

// Hands out the addresses of g_puffer, not copies, and does so even when it reports failure. That
// lets the code under test clear the very buffers this file can inspect.
int Parameter_Hook(int, int32_t** ints, float** reals, NachweisParameterAnhang** tail)
{
    *ints = g_puffer.ints;
    *reals = g_puffer.floats;
    *tail = &g_puffer.tail;
    return g_parameter_ok;
}

} // namespace

TEST(ProofParameters, AFailedReadZeroesTheRecordAndStopsTheCalculation)
{
    int32_t* ints = nullptr;
    float* floats = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    // Without a hook the call gives 0 and leaves the pointers alone.
    XtrHooks = {};
    EXPECT_EQ(0, Get_Schnitt_Nachweisparameter(0, &ints, &floats, &tail));
    EXPECT_EQ(nullptr, ints);

    XtrHooks.nachweisParameter = Parameter_Hook;
    // One value in each of the three areas. The child process starts with them in place, so they
    // serve as the remains of an earlier record.
    g_puffer.ints[0] = 7;
    g_puffer.floats[85] = 1.5f;
    g_puffer.tail.ints[4] = 3;
    ASSERT_EQ(1, Get_Schnitt_Nachweisparameter(0, &ints, &floats, &tail));
    EXPECT_EQ(7, ints[0]);
    EXPECT_EQ(1.5f, floats[85]);

    TempDir dir;
    std::string prefix = dir.path + "/B001";
    // The child ends with 42 only when the error came back and no value of the previous
    // record is left in the buffers.
    EXPECT_EXIT(
        {
            Set_File_Prefix(prefix.c_str());
            g_parameter_ok = 0;
            Set_Nachweis_Berechnung_Laeuft(1);
            try {
                // While a calculation is marked as running, the failed read leaves by exception
                // instead of ending the program.
                Get_Schnitt_Nachweisparameter(0, &ints, &floats, &tail);
            } catch (const NachweisAbbruch&) {
                ParameterPuffer zero = {};
                // 1 means that old values survived. Reaching the exit behind the handler gives 2,
                // when no exception came.
                std::exit(std::memcmp(&zero, &g_puffer, sizeof zero) == 0 ? 42 : 1);
            }
            std::exit(2);
        },
        testing::ExitedWithCode(42), "");
    // Index 0 is reported as point 1; the message counts from one.
    EXPECT_EQ("\n#TX\nFehler beim Lesen der Nachweisparameter (Punkt 1) !!!\n",
              dir.Read("B001nw.erf"));
    // The hooks are global, so the test's own function must not stay registered.
    XtrHooks = {};
}
