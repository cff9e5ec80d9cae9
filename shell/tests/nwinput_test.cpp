// Calculation input: sections of the actions editor's lists, computed prestress load cases,
// creep-producing collectives, the module's extreme-value rule and load-collective lines, and the
// agreement of the load-case lines with the load-case result file.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/dz_calcinput.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/zelknchw.h"
#include "shell/bauteil.h"
#include "nachweise/actions/einwirk_io.h"
#include "nachweise/nachweise.h"
#include "shell/nwhooks.h"
#include "shell/nwinput.h"
#include "shell/nwlauf.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

template <typename Node>
void Link(std::deque<Node>& nodes, Node*& first, Node*& last) {
    first = last = nullptr;
    for (Node& n : nodes) {
        n.vorgaenger = last;
        n.nachfolger = nullptr;
        (last ? last->nachfolger : first) = &n;
        last = &n;
    }
}

// The actions editor's lists of one test; emptied again at the end.
class Eingabe : public ::testing::Test {
protected:
    std::deque<EinwirkungsKnoten> actions;
    std::deque<LastfallordnerKnoten> folders;
    std::deque<LastfallKnoten> cases;

    EinwirkungsKnoten* Action(int number, int category, int cls, const char* name) {
        EinwirkungsKnoten a = {};
        std::strcpy(a.bezeichnung, name);
        a.id = a.nummer = number;
        a.kategorie = category;
        a.typ = cls;
        actions.push_back(a);
        return &actions.back();
    }
    LastfallordnerKnoten* Folder(const char* name, int art, int type, EinwirkungsKnoten* action,
                                 LastfallordnerKnoten* parent = nullptr, int running = 0) {
        LastfallordnerKnoten f = {};
        std::strcpy(f.bezeichnung, name);
        f.art = art;
        f.brueckentyp = type;
        f.einwirkung = action;
        f.oberordner = parent;
        f.laufnummer = running;
        folders.push_back(f);
        return &folders.back();
    }
    // Id and shown number alike unless `shown` gives the shown number.
    LastfallKnoten* Case(int number, const char* name, LastfallordnerKnoten* folder,
                         EinwirkungsKnoten* action, int alt_group = 0, int shown = 0) {
        LastfallKnoten c = {};
        std::strcpy(c.bezeichnung, name);
        c.id = number;
        c.nummer = shown ? shown : number;
        c.typ = alt_group ? 2 : 1;
        c.gruppe = alt_group;
        c.ordner = folder;
        c.einwirkung = action;
        cases.push_back(c);
        return &cases.back();
    }
    void Publish() {
        Link(actions, EinwirkungsListen.einwirkungErster, EinwirkungsListen.einwirkungLetzter);
        Link(folders, EinwirkungsListen.ordnerErster, EinwirkungsListen.ordnerLetzter);
        Link(cases, EinwirkungsListen.lastfallErster, EinwirkungsListen.lastfallLetzter);
    }
    std::string Write() {
        Publish();
        File fp(std::tmpfile());
        EXPECT_EQ(1, Write_Einwirkungen_Eingabe(fp.get()));
        return All_Of(fp.get());
    }
    // The lists an earlier exchange of this process filled are freed first: the fixture links
    // nodes of its own.
    void SetUp() override { Free_Einwirkungen(); }
    void TearDown() override {
        EinwirkungsListen = EinwirkungsListenSatz{};
        for (int i = 0; i < ALTERNATIV_GRUPPEN; ++i) {
            char tag[4] = {static_cast<char>('A' + i), ':', ' ', 0};
            std::strcpy(AlternativGruppenTexte[i], tag);
        }
        AktuellerEinwirkungsbaum = nullptr;
    }
};

// The lines of a section after its keyword and count line.
std::vector<std::string> Section_Lines(const std::string& text, const char* keyword) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line) && line != keyword) {}
    if (!std::getline(in, line)) return lines;
    const int count = std::atoi(line.c_str());
    for (int i = 0; i < count && std::getline(in, line); ++i) lines.push_back(line);
    return lines;
}

std::vector<int> Numbers(const std::string& line, int n) {
    std::istringstream in(line);
    std::vector<int> v(n);
    for (int& x : v) in >> x;
    return v;
}

TEST_F(Eingabe, WritesSectionsWithoutPrestress) {
    EinwirkungsKnoten* g = Action(1, 1, 1, "Eigengewicht");
    EinwirkungsKnoten* q = Action(4, 2, 8, "Wind");
    q->ermuedungsrelevant = 1;
    LastfallordnerKnoten* fg = Folder("Ordner G", 2, 0, g);
    LastfallordnerKnoten* loose = Folder("lose", 0, 0, nullptr, nullptr, 2);
    LastfallordnerKnoten* fq = Folder("Ordner Q", 1, 0, q, fg);
    Case(1, "LF1", fg, g);
    Case(7, "LF7", fq, q, 3);
    Case(3, "ohne Einwirkung", loose, nullptr);
    std::strcpy(AlternativGruppenTexte[0], "A: Wind links");
    std::strcpy(AlternativGruppenTexte[3], "D: Schnee");
    const std::string text = Write();
    EXPECT_EQ(
        "\nEINWIRK\n 2 /\n 1 0 0 0 'Eigengewicht' /\n 4 1 7 1 'Wind' /\n"
        "\nLOADCASES\n 3 /\n 1 0 1 0 'LF1' 1 /\n 7 3 4 1 'LF7' 2 /\n 3 0 0 0 'ohne Einwirkung' 0 /\n"
        "\nLOADBOXES\n 2 /\n 2 0 1 0 'Ordner G' /\n 1 0 4 1 'Ordner Q' /\n"
        "\nALTGROUPS\n 2 /\n 1 'Wind links'\n 4 'Schnee'\n -1\n",
        text);
    EXPECT_EQ(1, folders[0].laufnummer);
    EXPECT_EQ(2, folders[1].laufnummer);  // a folder without action keeps its number
    EXPECT_EQ(2, folders[2].laufnummer);
}

TEST_F(Eingabe, TreeLoadCasesTakeTheEditorsOfTheirNumberInListOrder) {
    // The tree over two actions holds the number 2 twice and 9 that the editor does not list;
    // the editor lists 2 twice and 5 that the tree does not hold.
    Einwirkungsbaum* tree = Create_Einwirkungsbaum();
    Einwirkung* ta = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "A", 0, nullptr);
    Einwirkung* tb = Add_Einwirkung(tree, 0, 2, 1, 2, 2, "B", 0, nullptr);
    Add_Lastfall(ta, 1, 2, 2, "T2", 0, nullptr, nullptr);
    Add_Lastfall(ta, 1, 1, 1, "T1", 0, nullptr, nullptr);
    Add_Lastfall(tb, 1, 2, 2, "T2b", 0, nullptr, nullptr);
    Add_Lastfall(tb, 1, 9, 9, "T9", 0, nullptr, nullptr);
    AktuellerEinwirkungsbaum = tree;
    EinwirkungsKnoten* g = Action(1, 1, 1, "G");
    Case(5, "x5", nullptr, g);
    Case(2, "b2", nullptr, g);
    Case(1, "a1", nullptr, g);
    Case(2, "c2", nullptr, g);
    EXPECT_EQ((std::vector<std::string>{" 2 0 1 0 'b2' 0 /", " 1 0 1 0 'a1' 0 /",
                                        " 2 0 1 0 'c2' 0 /", " 9 0 0 0 'T9' 0 /",
                                        " 5 0 1 0 'x5' 0 /"}),
              Section_Lines(Write(), "LOADCASES"));
    Free_Einwirkungsbaum(tree);
}

TEST_F(Eingabe, FolderWithoutActionGivesNoGroup) {
    EinwirkungsKnoten* g = Action(1, 1, 1, "G");
    Folder("G", 0, 0, g);
    LastfallordnerKnoten* loose = Folder("lose", 0, 0, nullptr, nullptr, 2);
    Case(5, "LF5", loose, g);
    EXPECT_EQ(std::vector<std::string>{" 5 0 1 0 'LF5' 0 /"},
              Section_Lines(Write(), "LOADCASES"));
}

TEST_F(Eingabe, ComputedCasesOfTwoPrestressingLoadCases) {
    EinwirkungsKnoten* g = Action(1, 1, 1, "G");
    EinwirkungsKnoten* p = Action(2, 5, 1, "P");
    LastfallordnerKnoten* fg = Folder("G1", 2, 0, g);
    LastfallordnerKnoten* fp1 = Folder("Vorspannung", 2, 5, p);
    LastfallordnerKnoten* fp2 = Folder("extern", 2, 26, p, fp1);
    Case(1, "LF1", fg, g);
    Case(10, "V1", fp1, p);
    Case(4, "LF4", fg, g);
    Case(11, "V2", fp2, p);
    const std::string text = Write();
    // F = 3, L = 4, M = 11.
    EXPECT_EQ((std::vector<std::string>{" 1 0 1 0 'LF1' 1 /", " 10 0 2 4 'P`: V1' 5 /",
                                        " 4 0 1 0 'LF4' 1 /", " 11 0 2 4 'P`: V2' 8 /"}),
              Section_Lines(text, "LOADCASES"));
    EXPECT_EQ((std::vector<std::string>{
                  " 12 0 2 4 'P`+KS\xEC zu LF 10: V1' 5 /", " 13 0 2 4 'P`+KS1 zu LF 10: V1' 5 /",
                  " 14 0 2 4 'P zu LF 10: V1' 6 /", " 15 0 2 4 'P+KS\xEC zu LF 10: V1' 6 /",
                  " 16 0 2 4 'P+KS1 zu LF 10: V1' 6 /", " 17 0 2 4 'P`+KS\xEC zu LF 11: V2' 8 /",
                  " 18 0 2 4 'P`+KS1 zu LF 11: V2' 8 /", " 19 0 2 4 'P zu LF 11: V2' 9 /",
                  " 20 0 2 4 'P+KS\xEC zu LF 11: V2' 9 /", " 21 0 2 4 'P+KS1 zu LF 11: V2' 9 /"}),
              Section_Lines(text, "ADDLOADS"));
    const std::vector<std::string> calc = Section_Lines(text, "CALCLOADS");
    ASSERT_EQ(10u, calc.size());
    const int expected[10][5] = {{12, 4, 1, 100002, 1}, {13, 5, 1, 100002, 2},
                                 {14, 6, 1, 100001, 0}, {15, 7, 6, 100001, 1},
                                 {16, 8, 6, 100001, 2}, {17, 9, 3, 100002, 1},
                                 {18, 10, 3, 100002, 2}, {19, 11, 3, 100001, 0},
                                 {20, 12, 11, 100001, 1}, {21, 13, 11, 100001, 2}};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(std::vector<int>(expected[i], expected[i] + 5), Numbers(calc[i], 5)) << calc[i];
    EXPECT_NE(std::string::npos, calc[0].find("'P`+KS\xEC zu LF 10: V1' /"));
    EXPECT_EQ((std::vector<std::string>{" 2 0 1 0 'G1' /", " 2 5 2 0 'Vorspannung' /",
                                        " 2 26 2 2 'extern' /", " 2 100000 2 2 'V1' /",
                                        " 2 100002 2 4 'P`-Box' /", " 2 100001 2 4 'P-Box' /",
                                        " 2 100000 2 3 'V2' /", " 2 100002 2 7 'P`-Box' /",
                                        " 2 100001 2 7 'P-Box' /"}),
              Section_Lines(text, "LOADBOXES"));
}

// The reader of the calculation input takes back what the writer wrote: every load-case line,
// computed cases included, becomes a load case numbered by its position.
int Collect_Lastfall(Lastfall* load_case, int*, void* user) {
    static_cast<std::vector<std::string>*>(user)->push_back(
        std::to_string(load_case->header.number) + " " +
        (load_case->header.name ? load_case->header.name : ""));
    return 1;
}

TEST_F(Eingabe, ReaderTakesBackWhatTheWriterWrote) {
    EinwirkungsKnoten* g = Action(1, 1, 1, "G");
    EinwirkungsKnoten* p = Action(2, 5, 1, "P");
    LastfallordnerKnoten* fg = Folder("G1", 2, 0, g);
    LastfallordnerKnoten* fp1 = Folder("Vorspannung", 2, 5, p);
    Case(1, "LF1", fg, g);
    Case(10, "V1", fp1, p);
    const std::string text = Write();
    File fp(std::tmpfile());
    std::fputs(text.c_str(), fp.get());
    std::rewind(fp.get());
    Einwirkungsbaum* tree = nullptr;
    ASSERT_EQ(1, Read_Einwirkungsbaum_Input(fp.get(), &tree));
    EXPECT_EQ(2, Count_Einwirkungen(tree));
    std::vector<std::string> cases;
    Visit_Lastfaelle(tree, Collect_Lastfall, &cases);
    EXPECT_EQ(2 + 5, Count_All_Lastfaelle(tree));
    ASSERT_EQ(7u, cases.size());
    EXPECT_EQ("1 LF1", cases[0]);
    EXPECT_EQ("2 P`: V1", cases[1]);
    EXPECT_EQ("5 P zu LF 10: V1", cases[4]);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(i + 1, std::atoi(cases[i].c_str())) << cases[i];
    Free_Einwirkungsbaum(tree);
}

TEST_F(Eingabe, NoLoadCasesAndNoPrestressKeepTheShortForm) {
    EinwirkungsKnoten* g = Action(1, 1, 1, "G");
    Folder("G", 2, 4, g);  // a prestressing folder without load cases
    const std::string text = Write();
    EXPECT_NE(std::string::npos, text.find("\nLOADCASES\n 0 /\n\nLOADBOXES\n 1 /\n"));
    EXPECT_EQ(std::string::npos, text.find("ADDLOADS"));
    EXPECT_EQ(std::string::npos, text.find("CALCLOADS"));
    // Without prestressing load cases there is no creep section either.
    File fp(std::tmpfile());
    Write_Nachweise_Eingabe(fp.get(), 1, 1);
    EXPECT_EQ(std::string::npos, All_Of(fp.get()).find("#STARTNACHWEISE"));
}

const double* Zero_Row(int, int) {
    static const double row[16] = {};
    return row;
}

TEST_F(Eingabe, LoadCaseLinesAgreeWithResultFileAroundImperfections) {
    TempDir dir;
    Set_File_Prefix((dir.path + "/B001").c_str());
    // The module's tree: an imperfection action first, then the loads with a prestressing case.
    Einwirkungsbaum* tree = Create_Einwirkungsbaum();
    Einwirkung* imp = Add_Einwirkung(tree, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
    imp->flags |= EINWIRKUNG_IMPERFEKTION;
    Add_Lastfall(imp, 1, 50001, 60001, "Imp 1", 0, nullptr, nullptr);
    Einwirkung* tg = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* tp = Add_Einwirkung(tree, 1, 2, 1, 2, 2, "P", 0, nullptr);
    // Ids that differ from the numbers (id 11, number 1, ...).
    Add_Lastfall(tg, 1, 11, 1, "LF1", 0, nullptr, nullptr);
    Add_Lastfall(tp, 1, 12, 2, "V", 0, nullptr, nullptr);
    Add_Lastfall(tg, 1, 13, 3, "LF3", 0, nullptr, nullptr);
    Add_Lastfall(imp, 1, 50002, 60002, "Imp 2", 0, nullptr, nullptr);
    AktuellerEinwirkungsbaum = tree;
    // The editor's lists as the exchange leaves them: the tree's numbers as ids, its ids as the
    // shown numbers, no imperfections among the load cases.
    EinwirkungsKnoten* g = Action(1, 1, 1, "G");
    EinwirkungsKnoten* p = Action(2, 5, 1, "P");
    LastfallordnerKnoten* fg = Folder("G", 2, 0, g);
    LastfallordnerKnoten* fp = Folder("P", 2, 5, p);
    Case(1, "LF1", fg, g, 0, 11);
    Case(3, "LF3", fg, g, 0, 13);
    Case(2, "V", fp, p, 0, 12);
    const std::string text = Write();

    // The result file as the calculation writes it from the module's tree.
    ModulEinwirkungsbaum = tree;
    XtrErgebnisSchreiber desc = {Count_All_Lastfaelle(tree), 1, 16, Get_Lastfall_Id, nullptr,
                                 Zero_Row};
    ASSERT_EQ(1, Write_Xtr_Results("lfr2.xtr", &desc));
    ModulEinwirkungsbaum = nullptr;
    File lfr(Open_Prefixed_File("lfr2.xtr", "rb"));
    ASSERT_NE(nullptr, lfr.get());
    int32_t header[6], n_cases = 0;
    for (int32_t& h : header) ASSERT_EQ(1, Get_Xtr_Int32(lfr.get(), &h));
    n_cases = header[0];
    std::vector<int32_t> ids(n_cases);
    for (int32_t& id : ids) ASSERT_EQ(1, Get_Xtr_Int32(lfr.get(), &id));

    // Line i of "LOADCASES" is case i of the result file, with the same number.
    const std::vector<std::string> lines = Section_Lines(text, "LOADCASES");
    ASSERT_EQ(static_cast<size_t>(n_cases), lines.size());
    int prestress_line = -1;
    for (int i = 0; i < n_cases; ++i) {
        const std::vector<int> v = Numbers(lines[i], 3);
        EXPECT_EQ(ids[i], v[0]) << lines[i];
        if (ids[i] > 50000) {
            EXPECT_EQ(0, v[2]) << "an imperfection makes no load case";
        }
        if (v[0] == 12) prestress_line = i;
    }
    ASSERT_EQ(4, prestress_line);  // after both imperfections and the two loads of G
    // The computed cases follow all cases of the result file; the sources are the prestressing
    // load case's own result and the computed "P" case.
    const std::vector<std::string> calc = Section_Lines(text, "CALCLOADS");
    ASSERT_EQ(5u, calc.size());
    for (int j = 0; j < 5; ++j) {
        const std::vector<int> v = Numbers(calc[j], 3);
        EXPECT_EQ(n_cases + j, v[1]) << calc[j];
        EXPECT_EQ(j < 3 ? prestress_line : n_cases + 2, v[2]) << calc[j];
    }
    EXPECT_EQ(12, ids[prestress_line]);

    // The engine's tree read back from the input finds each load case's results under its
    // key at its position (the comparison of the result lookup).
    File in(std::tmpfile());
    std::fputs(text.c_str(), in.get());
    std::rewind(in.get());
    Einwirkungsbaum* run = nullptr;
    ASSERT_EQ(1, Read_Einwirkungsbaum_Input(in.get(), &run));
    ASSERT_EQ(3 + 5, Count_All_Lastfaelle(run));
    for (int i = 0; i < Count_All_Lastfaelle(run); ++i) {
        const Lastfall* lc = Get_Nth_Lastfall(run, i);
        ASSERT_NE(nullptr, lc);
        const int p = lc->header.number - 1;
        if (p >= n_cases) continue;  // a computed case: its key comes from "CALCLOADS"
        ASSERT_GE(p, 0);
        EXPECT_EQ(ids[p], lc->header.id) << lc->header.name;
    }
    Free_Einwirkungsbaum(run);
    Free_Einwirkungsbaum(tree);
    Set_File_Prefix("");
}

// The editor's load cases as the exchange gives them to the calculation: the editor's id is the
// tree's number (the key the exchange finds by), its shown number the tree's id. Shown numbers
// with gaps, out of the keys' order and far above them (cases added with numbers of their own).
TEST_F(Eingabe, ExchangedLoadCasesKeepTheirRowsAndResultsWhateverTheirNumbers) {
    TempDir dir;
    Set_File_Prefix((dir.path + "/B001").c_str());
    // The section as the actions editor hands it back: number (key), id (shown number), ...
    const std::string section =
        "\nEINWIRK-2003 7\n 2 2 6 6 0 0 0 5\n"
        " 1 1 1 1 0 0 0 2 \xAEG\xAF\n 2 2 2 1 0 0 0 2 \xAEQ\xAF\n -1\n -1\n"
        " 1 7 1 1 0 0 \xAEG7\xAF\n 2 3 1 1 0 0 \xAEG3\xAF\n 6 5000 1 1 0 0 \xAEG5000\xAF\n"
        " 3 40 1 1 1 0 \xAEQ40\xAF\n 4 12 1 1 1 0 \xAEQ12\xAF\n 5 5001 1 1 1 0 \xAEQ5001\xAF\n"
        " -1\n -1\n -1\n -1\n";
    {
        File fp(std::tmpfile());
        std::fputs(section.c_str(), fp.get());
        std::rewind(fp.get());
        ASSERT_EQ(1, Read_Einwirkungsbaum_2003(fp.get()));
    }
    Einwirkungsbaum* tree = AktuellerEinwirkungsbaum;
    struct Frei {
        Einwirkungsbaum* tree;
        ~Frei() {
            Free_Einwirkungen();
            Free_Einwirkungsbaum(tree);
            Set_File_Prefix("");
        }
    } frei{tree};
    ASSERT_EQ(6, Count_All_Lastfaelle(tree));
    // The exchange before a calculation: the tree into the editor's lists.
    {
        File fp(std::tmpfile());
        ASSERT_EQ(1, Put_Einwirkungsbaum_2003(fp.get()));
        std::rewind(fp.get());
        Read_EINWIRK_2003(fp.get());
        ASSERT_FALSE(std::ferror(fp.get()));
    }
    File out(std::tmpfile());
    ASSERT_EQ(1, Write_Einwirkungen_Eingabe(out.get()));
    const std::string text = All_Of(out.get());

    ModulEinwirkungsbaum = tree;
    XtrErgebnisSchreiber desc = {Count_All_Lastfaelle(tree), 1, 16, Get_Lastfall_Id, nullptr,
                                 Zero_Row};
    ASSERT_EQ(1, Write_Xtr_Results("lfr2.xtr", &desc));
    ModulEinwirkungsbaum = nullptr;
    File lfr(Open_Prefixed_File("lfr2.xtr", "rb"));
    ASSERT_NE(nullptr, lfr.get());
    int32_t header[6];
    for (int32_t& h : header) ASSERT_EQ(1, Get_Xtr_Int32(lfr.get(), &h));
    ASSERT_EQ(6, header[0]);
    std::vector<int32_t> ids(6);
    for (int32_t& id : ids) ASSERT_EQ(1, Get_Xtr_Int32(lfr.get(), &id));

    // One row per load case in the tree's order, each under its shown number with its action.
    const std::vector<std::string> lines = Section_Lines(text, "LOADCASES");
    ASSERT_EQ(6u, lines.size()) << text;
    for (int i = 0; i < 6; ++i) {
        const Lastfall* lc = Get_Nth_Lastfall(tree, i);
        const std::vector<int> v = Numbers(lines[i], 3);
        EXPECT_EQ(lc->header.id, v[0]) << lines[i];
        EXPECT_EQ(lc->owner->header.number, v[2]) << lines[i];
        EXPECT_EQ(lc->header.id, ids[i]) << lc->header.name;
        EXPECT_NE(std::string::npos, lines[i].find(std::string("'") + lc->header.name + " "))
            << lines[i];
    }
    // The engine's tree finds every load case's results under its number at its position.
    File in(std::tmpfile());
    std::fputs(text.c_str(), in.get());
    std::rewind(in.get());
    Einwirkungsbaum* run = nullptr;
    ASSERT_EQ(1, Read_Einwirkungsbaum_Input(in.get(), &run));
    ASSERT_EQ(6, Count_All_Lastfaelle(run));
    for (int i = 0; i < 6; ++i) {
        const Lastfall* lc = Get_Nth_Lastfall(run, i);
        const int p = lc->header.number - 1;
        ASSERT_GE(p, 0);
        ASSERT_LT(p, 6);
        EXPECT_EQ(ids[p], lc->header.id) << lc->header.name;
    }
    Free_Einwirkungsbaum(run);
}

TEST(KriechNachweise, CollectivesOfTheFamilysLists) {
    for (KriechLastfallListe*& l : KriechLastfallListen) {  // lists an earlier run left
        Free_KriechLastfallListe(l);
        l = nullptr;
    }
    KriechLastfallEintrag all_rows[] = {{1, 1.0, 1.35, 0}, {4, 0.5, 1.0, 0}};
    KriechLastfallEintrag g1_rows[] = {{1, 0.0, 0.5, 0}, {2, 0.000001, -0.000002, 0}, {3, 1.0, 1.0, 0}};
    KriechLastfallListe all = {2, 0, all_rows}, g1 = {3, 0, g1_rows}, zero = {1, 0, g1_rows + 1};
    KriechLastfallListen[2] = &g1;
    KriechLastfallListen[3] = &all;
    NormVorher = NORM_FB102;
    File fp(std::tmpfile());
    ASSERT_EQ(1, Write_Kriech_Nachweise(fp.get()));
    EXPECT_EQ(
        "\n#STARTNACHWEISE\n"
        "10001 399 0 1 1 'kriecherzeugende Lastkollektive' 0 /\n /\n /\n"
        "1 0 2 'Kriechen Zeitpunkt \xEC' /\n1 1.0000 1.3500 /\n4 0.5000 1.0000 /\n1 5 /\n"
        "10002 398 0 1 1 'kriecherzeugende Lastkollektive G1' 0 /\n /\n /\n"
        "1 0 2 'Kriechen Zeitpunkt 0' /\n1 0.0000 0.5000 /\n3 1.0000 1.0000 /\n1 5 /\n0 /\n",
        All_Of(fp.get()));

    KriechLastfallListen[2] = &zero;
    File only_zero(std::tmpfile());
    Write_Kriech_Nachweise(only_zero.get());
    EXPECT_NE(std::string::npos,
              All_Of(only_zero.get()).find("'Kriechen Zeitpunkt 0' /\n1 5 /\n0 /\n"));
    EXPECT_NE(std::string::npos, All_Of(only_zero.get()).find("1 0 0 'Kriechen Zeitpunkt 0'"));

    for (int norm : {2, 0}) {  // no such family; no list of the family
        NormVorher = norm;
        File none(std::tmpfile());
        Write_Kriech_Nachweise(none.get());
        EXPECT_EQ("\n#STARTNACHWEISE\n0 /\n", All_Of(none.get())) << norm;
    }
    KriechLastfallListen[2] = KriechLastfallListen[3] = nullptr;
    NormVorher = 0;
}

// Extreme-value rule lines of a proof of code e with entries of the prestressing load case 10
// (k = 2 of two, so B = M + 5 = 16), of the ordinary load case 1 and of the unknown number 99.
class Spannkraft : public Eingabe {
protected:
    std::string Rule(int code, int sub, int folder_type, const char* name = "max", int situation = 0) {
        EinwirkungsKnoten* g = Action(1, 1, 1, "G");
        EinwirkungsKnoten* p = Action(2, 5, 1, "P");
        LastfallordnerKnoten* fg = Folder("G", 2, 0, g);
        LastfallordnerKnoten* f4 = Folder("P", 2, 4, p);
        LastfallordnerKnoten* fx = Folder("P2", 2, folder_type, p);
        Case(1, "LF1", fg, g);
        Case(9, "V0", f4, p);
        Case(11, "V", fx, p);
        Publish();
        NachweisTyp type = {};
        type.typnummer = code;
        NachweisKnoten proof = {};
        proof.typ = &type;
        proof.unterNummer = sub;
        proof.optionen[0] = situation;
        LastfallFaktorZeile rows[] = {{11, 1.0, 1.0, 1.35, 1.5}, {1, 1.0, 0.9, 1.2, 1.1}, {99, 1, 1, 1, 1}};
        ExtremierungsKnoten rule = {};
        std::strcpy(rule.name, name);
        rule.nummer = 3;
        rule.zeilenAnzahl = 3;
        rule.zeilen = rows;
        GroessteLastfallNummer = 11;
        File fp(std::tmpfile());
        EXPECT_EQ(1, Write_Extremierung_Spannkraft(fp.get(), &proof, &rule, 0x100));
        return All_Of(fp.get());
    }
};

std::vector<int> Entry_Numbers(const std::string& text) {
    std::vector<int> v;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) v.push_back(std::atoi(line.c_str()));
    return v;
}

TEST_F(Spannkraft, ReplacesPrestressEntriesByTheComputedCases) {
    EXPECT_EQ(
        "    3 256 3 'max' /\n"
        "        20 1.000000 1.000000 0.900000 0.900000 /\n"
        "        17 1.000000 1.000000 0.450000 0.600000 /\n"
        "        1 1.000000 0.900000 1.200000 1.100000 /\n",
        Rule(343, 0, 5));
}

TEST_F(Spannkraft, QuotedNameHoldsNoApostropheNorControlByte) {
    const std::string text = Rule(343, 0, 5, "Max'\tLF");
    EXPECT_EQ("    3 256 3 'Max`LF' /\n", text.substr(0, text.find('\n') + 1));
}

TEST_F(Spannkraft, ComputedCasesByProofCode) {
    struct Case_ {
        int code, sub, folder_type;
        std::vector<int> entries;
    };
    const Case_ table[] = {
        {331, 0, 5, {17, 18, 1}},  {531, 0, 4, {17, 18, 1}},  {301, 0, 25, {20, 21, 1}},
        {332, 0, 26, {20, 21, 1}}, {341, 0, 26, {17, 18, 1}}, {999, 2, 5, {17, 18, 1}},
        {999, 3, 5, {19, 1}},      {999, 4, 5, {20, 21, 1}},  {350, 0, 5, {20, 21, 1}},
        {574, 0, 5, {20, 21, 1}},  {323, 0, 5, {20, 21, 1}},  {321, 0, 5, {19, 1}},
        {560, 0, 5, {19, 1}},      {542, 0, 5, {20, 1}},      {345, 0, 5, {11, 1}},
        {354, 0, 5, {11, 1}},      {999, 9, 5, {11, 1}},
    };
    for (const Case_& c : table) {
        actions.clear(), folders.clear(), cases.clear();
        const std::string text = Rule(c.code, c.sub, c.folder_type);
        EXPECT_EQ(c.entries, Entry_Numbers(text)) << c.code << "/" << c.sub;
        EXPECT_EQ(static_cast<int>(c.entries.size()), Numbers(text, 3)[2]) << text;
    }
}

// A decompression proof whose load situation is a construction stage takes the prestress at
// transfer (B+3, "P zu LF"), its other situations the prestress after losses (B+4, B+5).
TEST_F(Spannkraft, ConstructionStageTakesThePrestressAtTransfer) {
    struct Case_ {
        int code, situation;
        std::vector<int> entries;
    };
    const Case_ table[] = {
        {371, 2, {19, 1}}, {372, 2, {19, 1}}, {373, 2, {19, 1}}, {571, 2, {19, 1}}, {572, 3, {19, 1}},
        {371, 1, {20, 21, 1}}, {571, 1, {20, 21, 1}}, {571, 3, {20, 21, 1}}, {572, 2, {20, 21, 1}},
        {331, 2, {17, 18, 1}},
    };
    for (const Case_& c : table) {
        actions.clear(), folders.clear(), cases.clear();
        EXPECT_EQ(c.entries, Entry_Numbers(Rule(c.code, 0, 5, "max", c.situation))) << c.code << "/" << c.situation;
    }
}

TEST_F(Spannkraft, FlagBitZeroHandsTheRuleToTheEditorsWriter) {
    Rule(331, 0, 5);
    NachweisKnoten proof = {};
    ExtremierungsKnoten rule = {};
    File fp(std::tmpfile());
    EXPECT_EQ(1, Write_Extremierung_Spannkraft(fp.get(), &proof, &rule, 1));
    // The editor's plain form: number, flags, no rows, the name padded to 30.
    EXPECT_EQ("    0 1 0 '" + std::string(30, ' ') + "' /\n", All_Of(fp.get()));
}

// A load collective of the same lists under code e: the prestressing load case 11 (B = 16) in the
// prestress state `state` with ψ 1 and γ 1.35, the ordinary load case 1 with ψ 0.5 and γ 1.2.
class SpannkraftKollektiv : public Spannkraft {
protected:
    std::string Collective(int code, int sub, int folder_type, int state,
                           NachweisZeilenSchreiber writer = Write_Lastkollektiv_Spannkraft,
                           int situation = 0) {
        Rule(code, sub, folder_type);
        NachweisTyp type = {};
        type.typnummer = code;
        NachweisKnoten proof = {};
        proof.typ = &type;
        proof.unterNummer = sub;
        proof.optionen[0] = situation;
        LastkollektivZeile rows[] = {{11, 1 | state << 1, 1.0, 1.35, 1.35}, {1, 1, 0.5, 1.2, 0.6}};
        LastkollektivKnoten k = {};
        std::strcpy(k.name, "Auto");
        k.nummer = 1000004;
        k.zeilenAnzahl = 2;
        k.zeilen = rows;
        File fp(std::tmpfile());
        EXPECT_EQ(1, writer(fp.get(), &proof, &k, 0));
        return All_Of(fp.get());
    }
};

TEST_F(SpannkraftKollektiv, PrestressRowsBecomeTheComputedCaseOfTheirState) {
    const std::string head = "    1000004 0 2 'Auto" + std::string(KIND_NAME_LAENGE - 4, ' ') + "' /\n";
    const std::string ordinary = "        1 0.500000 1.200000 /\n";
    // The quasi-permanent stresses (EC 2): P+KS∞ (B + 4) in state 0, P+KS1 (B + 5) in state 1.
    EXPECT_EQ(head + "        20 1.000000 1.350000 /\n" + ordinary, Collective(562, 0, 5, 0));
    EXPECT_EQ(head + "        21 1.000000 1.350000 /\n" + ordinary, Collective(562, 0, 5, 1));
    // One computed case whatever the state: fatigue (EC 2) P+KS∞.
    EXPECT_EQ(head + "        20 1.000000 1.350000 /\n" + ordinary, Collective(542, 0, 5, 1));
    // The Fachbericht's persistent proofs take P`+KS∞ / P`+KS1 (B + 1, B + 2).
    EXPECT_EQ(head + "        17 1.000000 1.350000 /\n" + ordinary, Collective(331, 0, 5, 0));
    EXPECT_EQ(head + "        18 1.000000 1.350000 /\n" + ordinary, Collective(331, 0, 5, 1));
    // The stress range (343): P+KS∞ with 0.9 and P`+KS∞ with the rest of γ, 1.35 - 0.9 = 0.45.
    const std::string range = "    1000004 0 3 'Auto" + std::string(KIND_NAME_LAENGE - 4, ' ') +
                              "' /\n        20 1.000000 0.900000 /\n        17 1.000000 0.450000 /\n";
    EXPECT_EQ(range + ordinary, Collective(343, 0, 5, 0));
    // A decompression proof (EC 2, 571) in its construction stage takes P at transfer (B + 3)
    // whatever the state; in its final state P+KS∞ / P+KS1.
    const NachweisZeilenSchreiber w = Write_Lastkollektiv_Spannkraft;
    EXPECT_EQ(head + "        19 1.000000 1.350000 /\n" + ordinary, Collective(571, 0, 5, 1, w, 2));
    EXPECT_EQ(head + "        21 1.000000 1.350000 /\n" + ordinary, Collective(571, 0, 5, 1, w, 0));
}

TEST_F(SpannkraftKollektiv, WithoutAComputedCaseTheStandardWriterWritesIt) {
    // Code 345 keeps the prestressing load case itself: the standard form, byte for byte.
    const std::string standard = Collective(345, 0, 5, 0, NachweisEingabeSchreiberStandard.schreiber[1]);
    actions.clear(), folders.clear(), cases.clear();
    EXPECT_EQ(standard, Collective(345, 0, 5, 0));
    EXPECT_NE(std::string::npos, standard.find(" 11 ")) << standard;
}

TEST(NachweisReihenfolge, ProofsOf350And550ComeFirstReversed) {
    const int codes[] = {999, 350, 331, 550, 350, 350};
    NachweisTyp types[6] = {};
    std::deque<NachweisKnoten> proofs;
    for (int i = 0; i < 6; ++i) {
        types[i].typnummer = codes[i];
        NachweisKnoten p = {};
        p.nummer = i + 1;
        p.typ = &types[i];
        proofs.push_back(p);
    }
    Link(proofs, NachweisKnotenListe.erster, NachweisKnotenListe.letzter);
    Write_Nachweise_Eingabe(nullptr, 1, 1);  // the proof block itself is not built yet
    std::vector<int> order, backwards;
    for (NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) order.push_back(p->nummer);
    for (NachweisKnoten* p = NachweisKnotenListe.letzter; p; p = p->vorgaenger)
        backwards.insert(backwards.begin(), p->nummer);
    EXPECT_EQ((std::vector<int>{4, 6, 5, 2, 1, 3}), order);
    EXPECT_EQ(order, backwards);
    EXPECT_EQ(nullptr, NachweisKnotenListe.erster->vorgaenger);
    NachweisKnotenListe = NachweisKnotenListeSatz{};
}

}  // namespace
