// Result-viewer files: names, row writers, object files over batches, the proof index, the
// group-run summary and their suppression through hook slot 46.
#include "dozuriro/extraction/appextr_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/nchwdata.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Renders one row into a temporary stream and returns the text. The value format is process-wide,
// so the old one is put back before the text is read, and one case cannot change the format of the
// next.
std::string Zeile2(int32_t format, int row, int32_t flags, const ErgebnisSpalte* columns,
                   int count, const double* first, const double* second)
{
    int32_t old = Get_Kaldoren_Wertformat();
    Set_Kaldoren_Wertformat(format);
    File fp(std::tmpfile());
    Write_Kaldoren_Zeile2(fp.get(), row, flags, columns, count, first, second);
    Set_Kaldoren_Wertformat(old);
    return All_Of(fp.get());
}

// Hook answers.
int g_keine_datei = 0;
// The answer comes from a global because the hook is a plain function pointer; a test changes
// g_keine_datei between calls instead of installing another hook.
int Keine_Datei(Nachweis*, int, int)
{
    return g_keine_datei;
}

// Column 0 of the state vector and column 1 of the proof values; for planes the diagonal
// entries 0 (minimum) and 1 (maximum).
const ErgebnisSpalte kKollektivSpalten[] = {{0, 0}, {1, 1}};
const ErgebnisSpalte kEbenenSpalten[] = {{2, 0}, {3, 1}};
// Lends out the static arrays, so the caller gets pointers it must not free. The collective and
// run codes read two separate value rows, every other code reads minimum and maximum planes.
int Spalten(int code, int32_t, int* count, const ErgebnisSpalte** columns)
{
    *count = 2;
    *columns = code == KALDOREN_SPALTEN_LASTKOLLEKTIV || code == KALDOREN_SPALTEN_LAUF
                   ? kKollektivSpalten
                   : kEbenenSpalten;
    return 1;
}

// Makes the kind readable in the index text: the expected lines "10 «Extremierung»", "20
// «Lastkollektiv»" and "30 «Zusammenfassung Nachweis»" stand for kinds 1, 2 and 3.
int Index_Nummer(int kind, NachweisDaten*)
{
    return 10 * kind;
}

// Two points of a three-point system: point 0 (marked, one row) and point 1 in the first batch,
// point 2 in the second.
struct Viewer : testing::Test {
    TempDir dir;
    // The sign is the mark: -1 gives point 0 a single output row, while the positive entries give
    // points 1 and 2 two rows each. A batch of points 0 and 1 therefore writes rows 1 to 3.
    int32_t stab[3] = {-1, 1, 2};
    Nachweis* proof = nullptr;
    Lastkollektiv* lk = nullptr;
    NachweisDaten nd = {};
    // Two rows of {state 0, state 1, proof 0, proof 1}.
    double werte[8] = {1.5, 0, 0, -2.5, 3.0, 0, 0, 4.0};
    // One flag word for each point of the window, not for each written row; both rows of a point
    // show the same word.
    int32_t flags[2] = {0, 0};
    LastkollektivErgebnis result = {};

    void SetUp() override
    {
        Set_File_Prefix((dir.path + "/B001").c_str());
        XtrPunkte = {};
        XtrPunkte.punktAnzahl = 3;
        XtrPunkte.stabSigned = stab;
        // The first batch stops before point 2, so the collective is not yet at the last point of
        // the system.
        Window(0, 2);
        XtrHooks = {};
        XtrHooks.schnittSpalten = Spalten;
        XtrHooks.indexNummer = Index_Nummer;
        g_keine_datei = 0;
        // Mode 1 starts files with a head and allows the index; with mode 0 rows are only appended
        // and no index opens.
        Init_Ergebnisdateien_Modus(1);
        Set_Kaldoren_Wertformat(6);
        proof = Create_Nachweis(0, 7, 1, "Biegung", 0, nullptr);
        lk = Create_Lastkollektiv_In(proof, 0, 3, 1, "LK drei");
        nd.code = 5;
        result.hatWerte = 1;
        // Both views share werte with a row step of 4. The chosen columns take werte[0] and
        // werte[3] for the first point, 1.5 and -2.5, and werte[4] and werte[7] for the second,
        // 3.0 and 4.0.
        result.zustand = {werte, 2, 2, 4, 0, 0};
        result.nachweiswerte = {werte + 2, 2, 2, 4, 0, 0};
        result.zeilenFlags = flags;
    }
    void TearDown() override
    {
        Close_Kaldoren_Index();
        // The block stream belongs to the test that set it and is closed when the test body ends,
        // so the borrowed pointer has to go before the next test.
        XtrKollektivBlockDatei = nullptr;
        Free_Nachweis(proof);
        XtrHooks = {};
        XtrPunkte = {};
        Set_File_Prefix("");
    }
    // Start, count and the shifted sign pointer have to move together: fStabSigned is indexed from
    // 0 inside the batch, so Window(2, 1) points it at stab[2].
    void Window(int first, int count)
    {
        XtrPunkte.fensterStart = first;
        XtrPunkte.fensterAnzahl = count;
        XtrPunkte.fStabSigned = stab + first;
    }
    // A file that does not exist reads as an empty string, which the tests use to prove that none
    // was written.
    std::string Read(const char* name) const
    {
        return dir.Read((std::string("B001") + name).c_str());
    }
    // Counts by extension, so a message log in the same directory does not disturb the number of
    // viewer files.
    int Viewer_Files() const
    {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path))
            if (e.path().extension() == ".QKV") ++n;
        return n;
    }
};

} // namespace

// Three base-36 digits reach 36 * 36 * 36 - 1 = 46655, written ZZZ; 36 is 1 * 36 + 0 and gives
// 010. The next counter no longer fits and is written in decimal after an underscore.
TEST(ViewerName, BaseThirtySixThenDecimal)
{
    struct Case {
        int32_t counter;
        const char* name;
    } cases[] = {{0, "N000.QKV"},    {36, "N010.QKV"},    {1295, "N0ZZ.QKV"},
                 {46655, "NZZZ.QKV"}, {46656, "N_46656.QKV"}};
    for (const Case& c : cases) {
        char name[16];
        EXPECT_STREQ(c.name, Format_Kaldoren_Name(name, sizeof name, 'N', c.counter));
    }
}

TEST(ViewerRows, HeadValuesClampingAndLineBreaks)
{
    // In order: 1e31 is limited to 1e30, -1e31 to -1e30, a negative index prints a bare 0, the
    // tiny -3e-31 becomes zero without a sign, and the unknown kind 7 prints a zero value.
    const ErgebnisSpalte columns[] = {{0, 0}, {1, 0}, {0, -1}, {0, 1}, {7, 0}};
    const double first[] = {1e31, -3e-31};
    const double second[] = {-1e31};
    EXPECT_EQ(" 12 0\n 1.00000e+30 -1.00000e+30 0 0.00000e+00 0.00000e+00\n",
              Zeile2(6, 12, 0, columns, 5, first, second));
    // One line: the values follow the head, one line break at the end.
    EXPECT_EQ(" 1 12 0 1.00000e+30\n", Zeile2(0x100007, 12, 0, columns, 1, first, second));
    // No head at all with format 0; a row of empty columns has no line end.
    EXPECT_EQ(" 0 0", Zeile2(0, 3, 0, columns + 2, 1, first, second) + " 0");

    // Twelve written values: a break after the tenth and one at the end.
    ErgebnisSpalte twelve[12];
    // Every column points at first[1], the tiny value, so all twelve print as the same zero and
    // only the line breaks matter.
    for (ErgebnisSpalte& c : twelve) c = {0, 1};
    std::string ten;
    for (int k = 0; k < 10; ++k) ten += " 0.00000e+00";
    EXPECT_EQ(" 1 0\n" + ten + "\n 0.00000e+00 0.00000e+00\n",
              Zeile2(6, 1, 0, twelve, 12, first, second));
    // The bit 0x100000 removes the break after the head and the one after the tenth value; the
    // break at the end of the row stays.
    EXPECT_EQ(" 1 0" + ten + " 0.00000e+00 0.00000e+00\n",
              Zeile2(0x100006, 1, 0, twelve, 12, first, second));

    // Plain rows are not clamped and always end with a line break.
    File fp(std::tmpfile());
    // Only one value row is passed here and the kind of a column is ignored: {1, 0} reads first[0]
    // just as {0, 0} does, hence 1e31 twice.
    Write_Kaldoren_Zeile(fp.get(), 2, 4, columns, 3, first);
    EXPECT_EQ(" 2 4\n 1.00000e+31 1.00000e+31 0\n", All_Of(fp.get()));
}

TEST(ViewerRows, PlaneKindsTakeDiagonalAndAssociatedEntries)
{
    // 2 x 2 planes: minimum states, maximum states, minimum and maximum proof values.
    const double min[] = {1, 2, 3, 4}, max[] = {5, 6, 7, 8}, pmin[] = {9, 10, 11, 12},
                 pmax[] = {13, 14, 15, 16};
    // The 3 is the step between diagonal entries of a 2 x 2 plane, so diagonal entry 1 of min is
    // min[3] = 4.
    const KaldorenEbene planes[4] = {{3, min}, {3, max}, {3, pmin}, {3, pmax}};
    // Kinds 2 to 5 pick a diagonal entry from the four planes in turn. Kinds 9 and 12 address a
    // full entry of the first and last plane, row in the low word and column in the high word: (0
    // << 16) | 1 on pmax is index 1 * 2 + 0 = 2, so 15. Kinds 0 and 13 give 0.
    const ErgebnisSpalte columns[] = {{2, 1},  {3, 0},  {4, 1},  {5, 1},  {0, 0},
                                      {9, (1 << 16) | 1}, {12, (0 << 16) | 1}, {13, 0}};
    double out[8];
    // The fill value shows that kinds without a plane are really written as 0 and not just
    // skipped.
    for (double& v : out) v = -99;
    Select_Kaldoren_Werte4(out, columns, 8, planes);
    const double expected[8] = {4, 5, 12, 16, 0, 4, 15, 0};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(expected[k], out[k]) << k;

    const ErgebnisSpalte two[] = {{1, 0}, {0, -1}};
    const double a[] = {1}, b[] = {2};
    out[1] = -99;
    Select_Kaldoren_Werte2(out, two, 2, a, b);
    EXPECT_EQ(2, out[0]);
    EXPECT_EQ(-99, out[1]);  // an empty column leaves its entry
}

TEST_F(Viewer, CollectiveFileContinuesOverBatches)
{
    // Has to come before the first output, because writing a collective moves the counter on to
    // the next name.
    Save_Ergebnisdatei_Zaehler();
    ASSERT_EQ(1, Exit_Lastkollektiv_Ausgabe(&nd, proof, lk, &result, nullptr, -1));
    const std::string first =
        "KALDOREN 200\n«3»\n«LK drei»\n« »\n"
        " 1 0\n 1.50000e+00 -2.50000e+00\n"
        " 2 0\n 3.00000e+00 4.00000e+00\n 3 0\n 3.00000e+00 4.00000e+00\n";
    EXPECT_EQ(first, Read("N000.QKV"));

    // Second batch: the same name again, appended without a head, rows numbered on.
    Restore_Ergebnisdatei_Zaehler();
    // Row 0 of the result now belongs to point 2, so the changed werte[0] turns up in both rows of
    // that point, numbered 4 and 5 after the three rows of the first batch.
    Window(2, 1);
    werte[0] = 7.0;
    ASSERT_EQ(1, Exit_Lastkollektiv_Ausgabe(&nd, proof, lk, &result, nullptr, -1));
    EXPECT_EQ(first + " 4 0\n 7.00000e+00 -2.50000e+00\n 5 0\n 7.00000e+00 -2.50000e+00\n",
              Read("N000.QKV"));
    EXPECT_EQ(1, Viewer_Files());

    // Without the restore the next collective takes the next name.
    ASSERT_EQ(1, Exit_Lastkollektiv_Ausgabe(&nd, proof, lk, &result, nullptr, -1));
    EXPECT_FALSE(Read("N001.QKV").empty());
    // A collective of a group writes no file.
    ASSERT_EQ(1, Exit_GruppenLastkollektiv_Ausgabe(&nd, proof, nullptr, lk, &result, nullptr, -1));
    EXPECT_EQ(2, Viewer_Files());
}

namespace {
std::string g_meldung;
int g_gemeldet = 0;
// Collects each call as text, so that number, order and arguments of the reports can be compared
// at once. The return value decides what follows: 1 means handled, 0 leads to the warning in the
// log.
int Zeilen_Meldung(int member, float*, int flags, int proof_id, const char* kind, int id)
{
    g_meldung += std::to_string(member) + " " + std::to_string(flags) + " " +
                 std::to_string(proof_id) + " " + kind + " " + std::to_string(id) + ";";
    return g_gemeldet;
}
} // namespace

TEST_F(Viewer, FlaggedRowsAreReported)
{
    // The printed word 268435461 is the report bit 268435456 plus 5.
    flags[1] = KALDOREN_ZEILE_MELDEN | 5;
    XtrHooks.zeilenMeldung = Zeilen_Meldung;
    g_meldung.clear();
    g_gemeldet = 1;
    ASSERT_EQ(1, Exit_Lastkollektiv_Ausgabe(&nd, proof, lk, &result, nullptr, -1));
    // Point 1 has two rows, each reported.
    EXPECT_EQ("1 268435461 7 Lastkollektiv 3;1 268435461 7 Lastkollektiv 3;", g_meldung);
    // The row in the file keeps the report bit; only the warning text drops it.
    EXPECT_NE(std::string::npos, Read("N000.QKV").find(" 2 268435461\n"));

    // Not handled: warning 6999 with the flag word without the report bit.
    g_gemeldet = 0;
    EXPECT_EXIT(
        {
            Exit_Lastkollektiv_Ausgabe(&nd, proof, lk, &result, nullptr, -1);
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
    // The log was written by the child process. Its exit code 3 proves that the output call
    // returned after the warning instead of ending the program.
    std::string log = Read("nw.erf");
    EXPECT_NE(std::string::npos, log.find("#NO -6999 ")) << log;
    EXPECT_NE(std::string::npos, log.find(" 7 Lastkollektiv 3 1 5\n")) << log;
}

TEST_F(Viewer, IndexListsTheFilesOfAProof)
{
    Extremierung* ex = Create_Extremierung_In(proof, 0, 4, 1, "Ex vier");
    // Planes of 2 x 2 values: minimum at 0, maximum at 4; proof values likewise at 8 and 12.
    double planes[2][16] = {};
    planes[0][3] = -6;  // minimum diagonal entry 1 is not a column; maximum entry 1 is
    // The maximum plane starts at 4 and its diagonal entry 1 lies 3 further on, so 4 + 3 = 7.
    // Column {3, 1} picks this 8 for row 1 of X000.QKV.
    planes[0][7] = 8;
    ExtremierungErgebnis er = {};
    er.zustaende = {planes[0], 2, 2, 16, 0, 4};
    er.nachweiswerte = {planes[0] + 8, 2, 2, 16, 0, 4};
    NachweisErgebnis total = {};
    total.zustaende = er.zustaende;
    total.nachweiswerte = er.nachweiswerte;

    // The index has to be open before the outputs, since each of them adds its own block while it
    // writes its file.
    ASSERT_EQ(1, Open_Kaldoren_Index(&nd, proof));
    Exit_Extremierung_Ausgabe(&nd, proof, ex, &er, nullptr, -1);
    Exit_Lastkollektiv_Ausgabe(&nd, proof, lk, &result, nullptr, -1);
    Exit_ExtremierungTotal_Ausgabe(&nd, proof, ex, &total, nullptr, -1);
    // Comes last: it adds the summary block and then the second -1 that ends the index.
    ASSERT_EQ(1, Write_Nachweis_Ansicht(&nd, proof, &total));
    EXPECT_EQ("KALDOREN 200\n0\n7 «Nachweis 7» «Biegung»\n"
              "1\n10 «Extremierung»\n0 «X000.QKV»\n-1\n"
              "1\n20 «Lastkollektiv»\n0 «N000.QKV»\n-1\n"
              "1\n10 «Extremierung»\n0 «X001.QKV»\n-1\n"
              "1\n30 «Zusammenfassung Nachweis»\n0 «T000.QKV»\n-1\n-1\n",
              Read("A000.QKV"));
    EXPECT_EQ("KALDOREN 200\n«4»\n«Ex vier»\n« »\n"
              " 1 0\n 0.00000e+00 8.00000e+00\n"
              " 2 0\n 0.00000e+00 0.00000e+00\n 3 0\n 0.00000e+00 0.00000e+00\n",
              Read("X000.QKV"));
    // Position 0 means that the file starts with this head; the rows after it are not compared.
    EXPECT_EQ(0, Read("T000.QKV").find("KALDOREN 200\n«0»\n«Zusammenfassung»\n« »\n"));

    // A sub-extremization gets no file of its own.
    Extremierung* sub = Create_Extremierung(0, 9, 1, "Teil");
    // Attaching sub to ex is what makes it a sub-extremization; the same output call gives ex a
    // file and sub none.
    ASSERT_EQ(1, Add_Sub_Extremierung(ex, sub));
    Exit_Extremierung_Ausgabe(&nd, proof, sub, &er, nullptr, -1);
    EXPECT_TRUE(Read("X002.QKV").empty());
}

TEST_F(Viewer, HookFiveSuppressesEveryFile)
{
    XtrHooks.keineDatei = Keine_Datei;
    // Bit 0 is set, so each writer below must leave the directory without a viewer file, even the
    // run summary that has a real row to write.
    g_keine_datei = 1;
    ExtremierungErgebnis er = {};
    NachweisErgebnis total = {};
    LastkollektivGruppeErgebnis gr = {};
    NachweisGruppenErgebnis run = {};
    double row[2] = {1, 2};
    run.hatWerte = 1;
    run.werte = row;
    run.zeilen = 1;
    run.zeilenabstand = 2;
    Extremierung* ex = Create_Extremierung_In(proof, 0, 4, 1, "Ex");
    EXPECT_EQ(0, Open_Kaldoren_Index(&nd, proof));
    Exit_Extremierung_Ausgabe(&nd, proof, ex, &er, nullptr, -1);
    Exit_ExtremierungTotal_Ausgabe(&nd, proof, ex, &total, nullptr, -1);
    Exit_Lastkollektiv_Ausgabe(&nd, proof, lk, &result, nullptr, -1);
    Exit_LastkollektivGruppe_Ausgabe(&nd, proof, nullptr, &gr, nullptr, -1);
    Write_Nachweis_Ansicht(&nd, proof, &total);
    Write_Gruppenlauf_Zusammenfassung(&run);
    EXPECT_EQ(0, Viewer_Files());

    // Bit 0 alone decides.
    g_keine_datei = 2;
    Write_Gruppenlauf_Zusammenfassung(&run);
    // The run has one row for a window of two points, so point 1 still gets its two rows, filled
    // with zeros.
    EXPECT_EQ("KALDOREN 200\n«0»\n«Zusammenfassung»\n« »\n"
              " 1 0\n 1.00000e+00 2.00000e+00\n"
              " 2 0\n 0.00000e+00 0.00000e+00\n 3 0\n 0.00000e+00 0.00000e+00\n",
              Read("BEMS.QKV"));
}

TEST_F(Viewer, CollectiveTakesItsTextBlockAtTheLastPoint)
{
    File blocks(Stream_Of("#{0000000001\nanderer\n#}0000000001\n"
                          "#{0000000000\nzeile eins\n" + std::string(250, 'x') + "\n"
                          "#}0000000000\nnach\n"));
    XtrKollektivBlockDatei = blocks.get();
    // The window now reaches the last point of the system, which is the condition for copying the
    // text block.
    Window(0, 3);
    result.zustand.zeilen = result.nachweiswerte.zeilen = 2;
    // Three points need three flag words; the two words of the fixture would be read past their
    // end.
    int32_t three_flags[3] = {};
    result.zeilenFlags = three_flags;
    Exit_Lastkollektiv_Ausgabe(&nd, proof, lk, &result, nullptr, -1);
    std::string text = Read("N000.QKV");
    // Measured from the first block line to the end of the file: 11 characters for "zeile eins"
    // with its break and 251 for the long line with its own. The long line is not cut, and neither
    // the end marker nor later text follows.
    EXPECT_EQ(text.size() - text.find("zeile eins\n"), 11 + 251u) << text;
    EXPECT_EQ(std::string::npos, text.find("anderer"));
    EXPECT_EQ(std::string::npos, text.find("nach"));
}

TEST_F(Viewer, AppendingRunsAndRefusedTitlesWriteNoHead)
{
    Init_Ergebnisdateien_Modus(0);
    Exit_Lastkollektiv_Ausgabe(&nd, proof, lk, &result, nullptr, -1);
    // The file starts directly with row 1, without the head lines.
    EXPECT_EQ(0, Read("N000.QKV").find(" 1 0\n"));
    EXPECT_EQ(0, Open_Kaldoren_Index(&nd, proof));  // no index while appending

    File fp(std::tmpfile());
    XtrHooks.ergebnisTitel = [](void*, int, int*, const char**, const char**) { return 0; };
    // A title hook that answers 0 refuses the head. Nothing reaches the stream, which the later
    // comparison of the whole text confirms, as it starts with the head of the second call.
    EXPECT_EQ(0, Write_Kaldoren_Kopf(fp.get(), lk, KALDOREN_LASTKOLLEKTIV));
    XtrHooks.ergebnisTitel = [](void*, int, int* n, const char** t, const char** s) {
        *n = 2;
        *t = "";
        *s = nullptr;
        return 1;
    };
    EXPECT_EQ(1, Write_Kaldoren_Kopf(fp.get(), lk, KALDOREN_LASTKOLLEKTIV));
    EXPECT_EQ("KALDOREN 200\n«2»\n« »\n", All_Of(fp.get()));
}
