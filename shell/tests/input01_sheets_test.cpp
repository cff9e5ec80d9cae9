// The internal-force sheet (rotation, import, OK and cancel under an event script) and the
// tendon-layer sheet (conversion between input modes, editing, appended rows, row buttons of
// the tendon type, missing DRAM).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bridge/materials/vspg2/tests/glied_db.h"
#include "bridge/materials/vspg2/glied.h"
#include "shell/input01_sheets.h"
#include "juvlib/juv_notbuilt.h"
#include "dozuriro/model/loadcase.h"
#include "shell/bauteil.h"
#include "shell/nwmodul.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "shell/tests/shell_test_util.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

Spannstahltyp Typ() {
    Spannstahltyp t;
    std::memset(&t, 0, sizeof t);
    std::strcpy(t.typName, "St 1570/1770");
    t.eModul = 195000.0, t.fp01k = 1500.0, t.fpk = 1770.0, t.flaeche = 1.5;
    t.zulKraft4227 = 0.2, t.zulKraftFB = 0.25;
    return t;
}

TEST(Schnittgroessen, RotationTurnsShearAndMomentsOnly) {
    double werte[2][6] = {{1, 10, 0, 2, 0, 5}, {1, 3, 4, 2, 6, 8}};
    double a[4][2];
    SchnittgroessenTabelle t{2, werte, {a[0], a[1], a[2], a[3]}};
    Rotate_Schnittgroessen(-1, &t, 90.0);
    EXPECT_NEAR(werte[0][SG_VY], 0.0, 1e-12);
    EXPECT_NEAR(werte[0][SG_VZ], -10.0, 1e-12);
    EXPECT_NEAR(werte[0][SG_MY], 5.0, 1e-12);
    EXPECT_NEAR(werte[0][SG_MZ], 0.0, 1e-12);
    EXPECT_EQ(werte[0][SG_N], 1.0);
    EXPECT_EQ(werte[0][SG_T], 2.0);
    Rotate_Schnittgroessen(+1, &t, 90.0);
    const double back[6] = {1, 3, 4, 2, 6, 8};
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(werte[1][c], back[c], 1e-12);
    Rotate_Schnittgroessen(-1, &t, 0.000001);  // below the threshold: unchanged
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(werte[1][c], back[c], 1e-12);
}

TEST(Schnittgroessen, ImportOfAFileThatDoesNotOpenChangesNothing) {
    WorkDir dir;
    double werte[1][6] = {{9, 9, 9, 9, 9, 9}};
    double a[4][1];
    SchnittgroessenTabelle t{1, werte, {a[0], a[1], a[2], a[3]}};
    EXPECT_EQ(Import_Schnittgroessen((dir.path + "/fehlt.txt").c_str(), &t), -1);
    EXPECT_EQ(werte[0][0], 9.0);
}

// One load case per line. Where an import stops and why: the line that holds other than six
// numbers (and how many), a word that is no number or too long for one, a number that is not
// finite; a file without any forces. The rows before the stop are filled, the rest keep theirs.
TEST(Schnittgroessen, ImportNamesTheLineThatStopsIt) {
    WorkDir dir;
    std::string zeilen19;
    for (int i = 1; i <= 19; ++i) zeilen19 += "0.00 0.00 " + std::to_string(i) + ".5 0.00 1.00 0.00\n";
    const std::string nuls(5000, '\0');
    const struct {
        const char* what;
        std::string text;
        int zeilen, zeile, grund, zahlen;
    } faelle[] = {
        {"decimal commas in line 20", zeilen19 + "0,00 0,00 481,22 -1044,00 2887,31 0,00\n", 19, 20,
         SG_IMPORT_KEINE_ZAHL, 6},
        {"a load-case number in front of each line", "1 0 0 5 0 7 0\n2 0 0 6 0 8 0\n", 0, 1,
         SG_IMPORT_ZU_VIELE, 7},
        {"a column missing in line 2", "1 2 3 4 5 6\n1 2 3 4 5\n1 2 3 4 5 6\n", 1, 2,
         SG_IMPORT_UNVOLLSTAENDIG, 5},
        {"one group over two lines", "1 2 3\n4 5 6\n", 0, 1, SG_IMPORT_UNVOLLSTAENDIG, 3},
        {"nan as Qz of line 1", "0.00 0.00 nan 0.00 11211.75 0.00\n", 0, 1, SG_IMPORT_NICHT_ENDLICH, 6},
        {"-inf in line 3, behind a blank line", "1 2 3 4 5 6\n\n-inf 2 3 4 5 6\n", 1, 3,
         SG_IMPORT_NICHT_ENDLICH, 6},
        {"a number beyond double", "1 2 3 4 5 1e999\n", 0, 1, SG_IMPORT_NICHT_ENDLICH, 6},
        {"a word of 64 characters in line 2", "1 2 3 4 5 6\n" + std::string(64, '7') + "\n", 1, 2,
         SG_IMPORT_WORT_ZU_LANG, 1},
        {"a file of NUL bytes", nuls, 0, 1, SG_IMPORT_WORT_ZU_LANG, 1},
        {"a NUL byte inside a number of line 2",
         "1 2 3 4 5 6\n1 2 3 4 5 6" + std::string(1, '\0') + "junk\n", 1, 2, SG_IMPORT_KEINE_ZAHL, 6},
        {"complete, CR LF and blank lines after", "1 2 3 4 5 6\r\n\n\n", 1, 0,
         SG_IMPORT_VOLLSTAENDIG, 0},
        {"an empty file", "", 0, 0, SG_IMPORT_LEER, 0},
        {"blank lines only", " \n\t\r\n", 0, 0, SG_IMPORT_LEER, 0},
    };
    for (const auto& f : faelle) {
        std::vector<double> werte(25 * 6, 7.0);
        double a[4][25];
        SchnittgroessenTabelle t{25, reinterpret_cast<double(*)[6]>(werte.data()),
                                 {a[0], a[1], a[2], a[3]}};
        FILE* fp = std::fopen("sg.txt", "wb");
        ASSERT_TRUE(fp);
        std::fwrite(f.text.data(), 1, f.text.size(), fp);
        std::fclose(fp);
        SchnittgroessenImport info{-1, -1, -1, -1, -1};
        EXPECT_EQ(f.zeilen, Import_Schnittgroessen((dir.path + "/sg.txt").c_str(), &t, &info)) << f.what;
        EXPECT_EQ(f.zeilen, info.zeilen) << f.what;
        EXPECT_EQ(f.zeile, info.zeile) << f.what;
        EXPECT_EQ(f.grund, info.grund) << f.what;
        EXPECT_EQ(f.zahlen, info.zahlen) << f.what;
        EXPECT_EQ(0, info.uebrig) << f.what;
        // The row of the stop and those after it are untouched.
        for (int r = f.zeilen; r < 25; ++r)
            for (int c = 0; c < 6; ++c) ASSERT_EQ(7.0, werte[r * 6 + c]) << f.what << " row " << r;
    }
    // A file longer than the table: the lines left over are counted.
    {
        std::string lang;
        for (int i = 0; i < 27; ++i) lang += "1 2 3 4 5 6\n";
        lang += "\nkein Lastfall\n";
        FILE* fp = std::fopen("sg.txt", "wb");
        ASSERT_TRUE(fp);
        std::fwrite(lang.data(), 1, lang.size(), fp);
        std::fclose(fp);
        std::vector<double> werte(25 * 6, 7.0);
        double a[4][25];
        SchnittgroessenTabelle t{25, reinterpret_cast<double(*)[6]>(werte.data()),
                                 {a[0], a[1], a[2], a[3]}};
        SchnittgroessenImport info{-1, -1, -1, -1, -1};
        EXPECT_EQ(25, Import_Schnittgroessen((dir.path + "/sg.txt").c_str(), &t, &info));
        EXPECT_EQ(SG_IMPORT_VOLLSTAENDIG, info.grund);
        EXPECT_EQ(3, info.uebrig);
    }
    // A folder, a device (which would never end) and a pipe without a writer hold no forces.
    ASSERT_EQ(0, mkfifo("rohr", 0600));
    for (const std::string& path : {dir.path, std::string("/dev/zero"), dir.path + "/rohr"}) {
        double werte[1][6] = {{9, 9, 9, 9, 9, 9}};
        double a[4][1];
        SchnittgroessenTabelle t{1, werte, {a[0], a[1], a[2], a[3]}};
        SchnittgroessenImport info{-1, -1, -1, -1, -1};
        EXPECT_EQ(0, Import_Schnittgroessen(path.c_str(), &t, &info)) << path;
        EXPECT_EQ(SG_IMPORT_LEER, info.grund) << path;
        EXPECT_EQ(9.0, werte[0][5]) << path;
    }
}

TEST(Schnittgroessen, SheetWithoutLoadCasesEndsOnCancel) {
    ZW_Reset_Layer();
    SchnittgroessenKoordinatensystem = 2;
    ZW_Push_Event("button 326");  // principal axes
    ZW_Push_Event("button 342");  // cancel
    Edit_Schnittgroessen();
    EXPECT_EQ(SchnittgroessenKoordinatensystem, 2);
    EXPECT_EQ(ZW_Sheet_Depth(), 0);
    ZW_Push_Event("button 326");
    ZW_Push_Event("button 344");  // OK stores the system
    Edit_Schnittgroessen();
    EXPECT_EQ(SchnittgroessenKoordinatensystem, 1);
    EXPECT_EQ(ZW_Queued_Events(), 0);
}

TEST(Schnittgroessen, FileSearchRefusesAFileThatDoesNotOpen) {
    ZW_Reset_Layer();
    ZW_Push_Event("button 350");                // import sheet
    ZW_Push_Event("button 3");                  // "Datei suchen"
    ZW_Push_Event("value /kein/ordner/sg.txt");  // the host dialog's choice
    ZW_Push_Event("answer yes");                // ends the message box
    ZW_Push_Event("button 3");
    ZW_Push_Event("key esc");                   // dialog cancelled: no box
    ZW_Push_Event("button 12");
    ZW_Push_Event("button 342");
    Edit_Schnittgroessen();
    std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Die Datei");
    EXPECT_EQ(lines[1], "/kein/ordner/sg.txt");
    EXPECT_EQ(lines[2], "kann nicht geöffnet  werden !?!");
    EXPECT_EQ(ZW_Queued_Events(), 0);
    EXPECT_EQ(ZW_Sheet_Depth(), 0);
}

TEST(Schnittgroessen, ImportsAFileWhoseNameHasUmlauts) {
    WorkDir dir;
    FILE* f = std::fopen((dir.path + u8"/Größe.txt").c_str(), "w");  // the name on disk: UTF-8
    ASSERT_NE(f, nullptr);
    std::fputs("1 2 3 4 5 6\n", f);
    std::fclose(f);
    // Chosen in the host's file dialog: the name in code page 850 opens and goes into the field.
    ZW_Reset_Layer();
    ZW_Push_Event("button 350");
    ZW_Push_Event("button 3");
    ZW_Push_Event(u8"value Größe.txt");
    ZW_Push_Event("button 12");
    ZW_Push_Event("button 342");
    Edit_Schnittgroessen();
    EXPECT_TRUE(ZW_Message_Lines().empty());
    EXPECT_EQ(ZW_Queued_Events(), 0);
    double werte[1][6] = {{0}};
    double a[4][1];
    SchnittgroessenTabelle t{1, werte, {a[0], a[1], a[2], a[3]}};
    EXPECT_EQ(Import_Schnittgroessen("Gr\x94\xE1" "e.txt", &t), 1);
    EXPECT_EQ(werte[0][5], 6.0);
}

std::vector<std::vector<ZWItemInfo>> g_gesehen;  // the items of the sheet at each turn
std::vector<int> g_namenstinte;  // black pixels in the import sheet's name field at each turn
void Merke_Sheet() {
    g_gesehen.push_back(ZW_Sheet_Items());
    int ink = 0;
    for (const ZWItemInfo& i : g_gesehen.back())
        if (i.kind == "escape" && i.code == 13)
            for (int y = i.y1; y <= i.y2; ++y)
                for (int x = i.x1; x <= i.x2; ++x) ink += ZW_Pixel(x, y) == BLACK_CI;
    g_namenstinte.push_back(ink);
}

const ZWItemInfo* Finde(const std::vector<ZWItemInfo>& items, const char* kind,
                        const std::string& text) {
    for (const ZWItemInfo& i : items)
        if (i.kind == kind && i.text == text) return &i;
    return nullptr;
}

// 25 load cases in the current tree.
struct VieleLastfaelle {
    Einwirkungsbaum* tree = nullptr;
    VieleLastfaelle() {
        Init_Nachweis_Modul();
        tree = Create_Einwirkungsbaum();
        Einwirkung* a = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "G", 0, nullptr);
        for (int i = 1; i <= 25; ++i) Add_Lastfall(a, 1, i, i, "LF", 0, nullptr, nullptr);
        AktuellerEinwirkungsbaum = tree;
    }
    ~VieleLastfaelle() {
        AktuellerEinwirkungsbaum = nullptr;
        Free_Einwirkungsbaum(tree);
    }
};

// The number column shows each load case's shown number (its id), also apart from the tree's
// numbers.
TEST(Schnittgroessen, RowsShowTheShownNumbersOfTheirLoadCases) {
    VieleLastfaelle lf;
    Einwirkung* a = Get_Einwirkung(lf.tree, 0);
    for (int k = 0; k < Count_Lastfaelle(a); ++k) Get_Lastfall(a, k)->header.id = 5000 + k;
    ZW_Reset_Layer();
    g_gesehen.clear();
    Set_CallSometimesFunc_to_PS(Merke_Sheet);
    ZW_Push_Event("button 342");
    Edit_Schnittgroessen();
    Set_CallSometimesFunc_to_PS(nullptr);
    ASSERT_FALSE(g_gesehen.empty());
    std::vector<std::string> nummern;
    int x = -1;
    for (const ZWItemInfo& i : g_gesehen[0])
        if (i.kind == "float" && (x < 0 || i.x1 == x)) {
            x = i.x1;
            nummern.push_back(i.text);
        }
    ASSERT_GE(nummern.size(), 2u);
    EXPECT_EQ("5000.", nummern[0]);
    EXPECT_EQ("5001.", nummern[1]);
}

TEST(Schnittgroessen, HeadingsStandOverTheirColumnsAndRowsAboveTheButtons) {
    VieleLastfaelle lf;
    ZW_Reset_Layer();
    SchnittgroessenKoordinatensystem = 2;
    g_gesehen.clear();
    Set_CallSometimesFunc_to_PS(Merke_Sheet);
    ZW_Push_Event("button 342");
    Edit_Schnittgroessen();
    Set_CallSometimesFunc_to_PS(nullptr);
    ASSERT_FALSE(g_gesehen.empty());
    const std::vector<ZWItemInfo>& items = g_gesehen[0];
    const int a = ZW_Font_Metrics(0x1000).width + ZW_Font_Metrics(0x1000).space;
    // The six fields of the first row, left to right (the number field comes first).
    std::vector<ZWItemInfo> zeile;
    int last_y2 = 0;
    for (const ZWItemInfo& i : items)
        if (i.kind == "float") {
            if (zeile.size() < 7 && (zeile.empty() || i.y1 == zeile[0].y1)) zeile.push_back(i);
            last_y2 = std::max(last_y2, i.y2);
        }
    ASSERT_EQ(zeile.size(), 7u);
    const char* kopf[2] = {"N               V               V", "T               M               M"};
    for (int k = 0; k < 2; ++k) {
        const ZWItemInfo* h = Finde(items, "label", kopf[k]);
        ASSERT_NE(h, nullptr) << kopf[k];
        for (int c = 0; c < 3; ++c) {
            const ZWItemInfo& f = zeile[1 + 3 * k + c];
            int letter = h->x1 + 16 * c * a;  // each letter over its field
            EXPECT_GT(letter, f.x1) << kopf[k] << " " << c;
            EXPECT_LT(letter + a, f.x2) << kopf[k] << " " << c;
        }
    }
    // The subscripts follow their letters; the names start beyond the last field.
    for (const char* sub : {"y", "z"}) {
        int n = 0;
        for (const ZWItemInfo& i : items)
            if (i.kind == "label" && i.text == sub) {
                ++n;
                bool after_a_letter = false;
                for (int c = 1; c <= 6; ++c) {
                    const ZWItemInfo& f = zeile[c];
                    after_a_letter |= i.x1 > f.x1 && i.x1 < f.x2;
                }
                EXPECT_TRUE(after_a_letter) << sub << " at " << i.x1;
            }
        EXPECT_EQ(n, 2) << sub;
    }
    EXPECT_GE(Finde(items, "label", "Bezeichnnung")->x1, zeile[6].x2);
    // The set-off words come after "nur den", not over it.
    EXPECT_GT(Finde(items, "label", "statisch unbestimmten")->x1,
              Finde(items, "label", "nur den")->x2);
    // All 20 rows above the buttons.
    for (const ZWItemInfo& i : items) {
        if (i.kind == "cancel" || i.kind == "ok" || (i.kind == "button" && i.code == 350)) {
            EXPECT_GT(i.y1, last_y2) << i.kind;
        }
    }
    EXPECT_EQ(ZW_Queued_Events(), 0);
}

TEST(Schnittgroessen, ImportSheetShowsItsColumnLineAndTheChosenName) {
    WorkDir dir;
    dir.Put("sg.txt", "1 2 3 4 5 6\n");
    ZW_Reset_Layer();
    g_gesehen.clear();
    g_namenstinte.clear();
    ZW_Push_Event("button 350");
    ZW_Push_Event("button 3");
    ZW_Push_Event("value sg.txt");
    ZW_Push_Event("wait");
    ZW_Push_Event("button 12");
    ZW_Push_Event("button 342");
    Set_CallSometimesFunc_to_PS(Merke_Sheet);
    Edit_Schnittgroessen();
    Set_CallSometimesFunc_to_PS(nullptr);
    // The turns on the import sheet: its frame first.
    const std::vector<ZWItemInfo>* imp = nullptr;
    std::vector<int> ink;  // of the turns on the import sheet
    for (size_t t = 0; t < g_gesehen.size(); ++t)
        if (!g_gesehen[t].empty() && g_gesehen[t][0].text == "Schnittgrößen aus Datei importieren") {
            imp = &g_gesehen[t];
            ink.push_back(g_namenstinte[t]);
        }
    ASSERT_NE(imp, nullptr);
    // The field frame only at first; the chosen name written into it after the search.
    ASSERT_EQ(ink.size(), 3u);
    EXPECT_GT(ink[1], ink[0] + 20);
    EXPECT_EQ(ink[2], ink[1]);
    const ZWItemInfo& sheet = (*imp)[0];
    // Each heading centred over its column: four "#.##" one below the other, inside the sheet.
    std::vector<const ZWItemInfo*> muster;
    for (const ZWItemInfo& i : *imp)
        if (i.kind == "text" && i.text == "#.##") muster.push_back(&i);
    ASSERT_EQ(muster.size(), 24u);
    int spalte = 0;
    for (const char* kopf : {"N", "Qy", "Qz", "T", "My", "Mz"}) {
        const ZWItemInfo* h = Finde(*imp, "text", kopf);
        ASSERT_NE(h, nullptr) << kopf;
        int unter = 0;
        for (const ZWItemInfo* m : muster)
            if (m->y1 > h->y2 && std::abs((m->x1 + m->x2) - (h->x1 + h->x2)) <= 1) {
                ++unter;
                EXPECT_LT(m->x2, sheet.x2) << kopf;
                EXPECT_GT(m->x1, spalte) << kopf;  // the columns left to right
            }
        EXPECT_EQ(unter, 4) << kopf;
        spalte = h->x2;
    }
    EXPECT_EQ(ZW_Queued_Events(), 0);
}

// After the test above: the import sheet keeps the name of the last file loaded.
std::vector<double> g_kraefte;  // N..Mz of every load case of the current tree
void Merke_Kraefte(Lastfall*, int, double* forces, void*) {
    g_kraefte.insert(g_kraefte.end(), forces, forces + 6);
}

TEST(Schnittgroessen, SheetSaysWhereAnImportStoppedInABoxAndOnStandardError) {
    WorkDir dir;
    std::string text;
    for (int i = 1; i <= 19; ++i) text += "0 0 " + std::to_string(i) + " 0 0 0\n";
    dir.Put("sg.txt", (text + "0,00 0,00 481,22 -1044,00 2887,31 0,00\n").c_str());
    VieleLastfaelle lf;
    ZW_Reset_Layer();
    SchnittgroessenKoordinatensystem = 2;
    for (const char* e : {"button 350", "button 3", "value sg.txt", "button 11", "answer yes",
                          "button 344"})
        ZW_Push_Event(e);
    testing::internal::CaptureStderr();
    Edit_Schnittgroessen();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ZW_Queued_Events(), 0);
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(3u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("Zeile 20 der Datei ist nicht lesbar")) << lines[0];
    EXPECT_NE(std::string::npos, lines[1].find("ein Wort, das keine Zahl ist")) << lines[1];
    EXPECT_EQ(0u, lines[2].find("19 von 25 Zeilen")) << lines[2];
    EXPECT_NE(std::string::npos, err.find("Zeile 20 der Datei ist nicht lesbar")) << err;
    EXPECT_NE(std::string::npos, err.find("19 von 25 Zeilen")) << err;
    // OK stores the 19 rows read; load cases 20 to 25 keep their zeros.
    g_kraefte.clear();
    Visit_Schnittgroessen(Merke_Kraefte, nullptr);
    ASSERT_EQ(25u * 6, g_kraefte.size());
    EXPECT_EQ(19.0, g_kraefte[18 * 6 + SG_VZ]);
    for (int r = 19; r < 25; ++r) EXPECT_EQ(0.0, g_kraefte[r * 6 + SG_VZ]) << r;
}

TEST(Spannstahl, ConversionRoundTripsThroughEveryMode) {
    Spannstahltyp types[2] = {Typ(), Typ()};
    const double counts[2] = {2.0, 3.0};
    struct Case {
        int norm;
        int mode;
    } cases[] = {{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 4}};
    for (const Case& c : cases) {
        double v[2] = {5.0, 9.5};  // elastic and hardening strains
        Convert_Spannstahl_Eingabeart(1, c.mode, 2, v, types, counts, c.norm);
        Convert_Spannstahl_Eingabeart(c.mode, 1, 2, v, types, counts, c.norm);
        EXPECT_NEAR(v[0], 5.0, 1e-3) << c.norm << " " << c.mode;
        EXPECT_NEAR(v[1], 9.5, 1e-2) << c.norm << " " << c.mode;
    }
    // The DIN 4227 example: 2 tendons of 1.5 cm² at 5 per mille.
    EXPECT_NEAR(Spannstahl_Wert_aus_Dehnung(5.0, SPANNSTAHL_KRAFT, &types[0], 2.0, 0), 292.5,
                1e-9);
    EXPECT_NEAR(Spannstahl_Wert_aus_Dehnung(5.0, SPANNSTAHL_SPANNUNG, &types[0], 2.0, 0), 975.0,
                1e-9);
    EXPECT_NEAR(Spannstahl_Wert_aus_Dehnung(5.0, SPANNSTAHL_AUSNUTZUNG, &types[0], 2.0, 0),
                292.5 / 400.0, 1e-12);
    // No tendons: strain 0 instead of a division by zero.
    EXPECT_EQ(Spannstahl_Dehnung_aus_Wert(100.0, SPANNSTAHL_KRAFT, &types[0], 0.0, 0), 0.0);
}

struct TendonSheet : ::testing::Test {
    std::unique_ptr<GliedDatenbank> datenbank;
    void SetUp() override {
        ZW_Reset_Layer();
        datenbank = std::make_unique<GliedDatenbank>(Glied_Herstellerdatei());
        ModulIndex = 0;
        Free_Spannstahllagen(&InpDaten.spannstahl);
        InpDaten.norm = 0;
        Spannstahltabelle& t = InpDaten.spannstahl;
        t.anzahl = t.allokiert = 1;
        t.eingabeModus = 1;
        Alloc_Spannstahllagen(&t);
        t.typen[0] = Typ();
        t.lagen[0].d1 = 10.0, t.lagen[0].d2 = 60.0, t.lagen[0].d7 = 2.0, t.lagen[0].d8 = 5.0;
    }
    void TearDown() override {
        Free_Spannstahllagen(&InpDaten.spannstahl);
        Free_Spannverfahren_Database();
        datenbank.reset();
    }
};

// Sheets opened with the title.
int Sheets_Titled(const char* title) {
    int n = 0;
    for (const std::string& c : ZW_Get_Call_Log())
        if (c.rfind("Define_Prop_Sheet", 0) == 0 && c.find(title) != std::string::npos) ++n;
    return n;
}

// Screen places of the tendon sheet's cells: row r, column 0 y, 1 z, 2 value, 3 count.
std::string Click_Cell(int row, int column) {
    const int xs[4] = {50, 110, 180, 290};
    int x1 = (NPIXEL_X - 529) / 2, y1 = (NPIXEL_Y - 384) / 2;
    return "click " + std::to_string(x1 + xs[column] + 4) + " " +
           std::to_string(y1 + 202 + row * 18 + 5);
}

TEST_F(TendonSheet, EditsInForceModeAndStoresPrestrain) {
    ZW_Push_Event("button 188");  // force mode: 292.5 kN shown
    ZW_Push_Event(Click_Cell(0, 2).c_str());
    ZW_Push_Event("value 400");   // elastic: 400 / 58.5 per mille
    ZW_Push_Event("button 180");
    ASSERT_EQ(Edit_Spannstahllagen(nullptr), 1);
    EXPECT_EQ(InpDaten.spannstahl.eingabeModus, 2);
    EXPECT_NEAR(InpDaten.spannstahl.lagen[0].d8, 400.0 / 58.5, 1e-9);
    EXPECT_EQ(InpDaten.spannstahl.lagen[0].d1, 10.0);
    EXPECT_EQ(ZW_Queued_Events(), 0);
    // 2 → 1 → 2 → OK keeps the prestrain.
    ZW_Push_Event("button 187");
    ZW_Push_Event("button 188");
    ZW_Push_Event("button 180");
    ASSERT_EQ(Edit_Spannstahllagen(nullptr), 1);
    EXPECT_NEAR(InpDaten.spannstahl.lagen[0].d8, 400.0 / 58.5, 1e-9);
}

// Without a section OK keeps a stored layer's depth and the values the sheet does not show;
// the circular ring takes its depth from z.
TEST_F(TendonSheet, OkKeepsTheStoredDepthAndHiddenValues) {
    Spannstahllage& l = InpDaten.spannstahl.lagen[0];
    l.d3 = 37.5, l.d4 = 1.5, l.d5 = 2.5, l.d6 = 3.5;
    ZW_Push_Event(Click_Cell(1, 1).c_str());  // a second layer at z = 30
    ZW_Push_Event("value 30");
    ZW_Push_Event("button 180");
    ASSERT_EQ(Edit_Spannstahllagen(nullptr), 1);
    const Spannstahltabelle& t = InpDaten.spannstahl;
    ASSERT_EQ(t.anzahl, 2);
    EXPECT_EQ(t.lagen[0].d3, 37.5);
    EXPECT_EQ(t.lagen[0].d4, 1.5);
    EXPECT_EQ(t.lagen[0].d5, 2.5);
    EXPECT_EQ(t.lagen[0].d6, 3.5);
    EXPECT_EQ(t.lagen[0].d2, 60.0);
    EXPECT_EQ(t.lagen[1].d2, 30.0);

    ModulIndex = 4;
    ZW_Push_Event("button 180");
    ASSERT_EQ(Edit_Spannstahllagen(nullptr), 1);
    EXPECT_EQ(InpDaten.spannstahl.lagen[0].d3, 60.0);
    EXPECT_EQ(InpDaten.spannstahl.lagen[1].d3, 30.0);
    ModulIndex = 0;
}

// With the section the sheet is opened for, the depth h of every layer follows its z: the
// section height minus z (a T-beam 160 cm high: 160 - 60 = 100 cm, 160 - 30 = 130 cm), whatever
// depth the layer held; the circular ring keeps h = z.
TEST_F(TendonSheet, DepthFollowsZOfTheSection) {
    BrueckenQuerschnitt q{};
    q.typ = QUERSCHNITT_PLATTENBALKEN;
    q.werte.hoehe = 160.0;
    InpDaten.spannstahl.lagen[0].d3 = 72.0;
    ZW_Push_Event(Click_Cell(1, 1).c_str());  // a second layer at z = 30
    ZW_Push_Event("value 30");
    ZW_Push_Event("button 180");
    ASSERT_EQ(Edit_Spannstahllagen(&q), 1);
    ASSERT_EQ(InpDaten.spannstahl.anzahl, 2);
    EXPECT_EQ(InpDaten.spannstahl.lagen[0].d3, 100.0);
    EXPECT_EQ(InpDaten.spannstahl.lagen[1].d3, 130.0);
    ModulIndex = 4;
    ZW_Push_Event("button 180");
    ASSERT_EQ(Edit_Spannstahllagen(&q), 1);
    EXPECT_EQ(InpDaten.spannstahl.lagen[0].d3, 60.0);
    ModulIndex = 0;
}

TEST_F(TendonSheet, AppendedRowTakesTypeOfRowAbove) {
    ZW_Push_Event(Click_Cell(1, 1).c_str());  // z of the empty row
    ZW_Push_Event("value 30");
    ZW_Push_Event("button 165");  // cancel: nothing stored
    ASSERT_EQ(Edit_Spannstahllagen(nullptr), 0);
    EXPECT_EQ(InpDaten.spannstahl.anzahl, 1);

    ZW_Push_Event(Click_Cell(1, 1).c_str());
    ZW_Push_Event("value 30");
    ZW_Push_Event("button 180");
    ASSERT_EQ(Edit_Spannstahllagen(nullptr), 1);
    const Spannstahltabelle& t = InpDaten.spannstahl;
    ASSERT_EQ(t.anzahl, 2);
    EXPECT_STREQ(t.typen[1].typName, "St 1570/1770      ");  // padded to 18
    EXPECT_EQ(t.typen[1].eModul, 195000.0);
    EXPECT_EQ(t.lagen[1].d7, 1.0);
    EXPECT_EQ(t.lagen[1].d2, 30.0);
    EXPECT_STREQ(t.lagen[1].name, "Lage 2         ");
    EXPECT_EQ(t.typen[0].kopf[0], 99999);  // not chosen from the database in this run
}

TEST_F(TendonSheet, RowButtonsChooseTypeAndStoredTypeSurvives) {
    Spannstahltyp& in = InpDaten.spannstahl.typen[0];
    in.kopf[0] = 4, in.kopf[1] = 5, in.kopf[2] = 6;
    std::strcpy(in.kopfName, "Hersteller");
    in.verfahren[0] = 7, in.verfahren[1] = 8, in.verfahren[2] = 9;
    in.weitererWert = 2.5;
    for (int i = 0; i < 9; ++i) in.flags[i] = i == 4 ? 0 : 10 + i;
    in.hullrohr[0] = 21, in.hullrohr[1] = 22, in.hullrohr2[0] = 23, in.hullrohr2[1] = 24;
    std::strcpy(in.hullrohrName, "Rohr 60");
    for (int i = 0; i < 10; ++i) in.hullrohrWerte[i] = 0.5 + i;
    const Spannstahltyp before = in;

    // The empty row has no type to choose: its button is greyed, a script cannot press it.
    EXPECT_EXIT(
        {
            ZW_Push_Event("button 301");
            Edit_Spannstahllagen(nullptr);
        },
        ::testing::ExitedWithCode(4), "has button 301 greyed or hidden");
    ZW_Clear_Call_Log();
    ZW_Push_Event("button 300");
    ZW_Push_Event("button 12");  // the selection sheet, cancelled
    ZW_Push_Event("button 180");
    ASSERT_EQ(Edit_Spannstahllagen(nullptr), 1);
    EXPECT_EQ(Sheets_Titled("\"Spannverfahren\""), 1);  // once: row 0 only
    const std::string passive = ZW_Last_Call("Change_Activity_PS");  // the empty row's button
    ASSERT_GE(passive.size(), 4u);
    EXPECT_EQ(passive.substr(passive.size() - 4), ",-1)");
    EXPECT_NE(ZW_Last_Call("Set_Comment_to_Button_PS").find(u8"Spannverfahren\\nwählen"),
              std::string::npos);

    const Spannstahltyp& out = InpDaten.spannstahl.typen[0];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out.kopf[i], 99999);
    EXPECT_STREQ(out.kopfName, "Hersteller      ");
    EXPECT_STREQ(out.typName, "St 1570/1770      ");
    EXPECT_STREQ(out.hullrohrName, "Rohr 60   ");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out.verfahren[i], before.verfahren[i]);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(out.flags[i], before.flags[i]);
    EXPECT_EQ(out.hullrohr[0], 21);
    EXPECT_EQ(out.hullrohr[1], 22);
    EXPECT_EQ(out.hullrohr2[0], 23);
    EXPECT_EQ(out.hullrohr2[1], 24);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out.hullrohrWerte[i], before.hullrohrWerte[i]);
    EXPECT_EQ(out.zulKraft4227, before.zulKraft4227);
    EXPECT_EQ(out.zulKraftFB, before.zulKraftFB);
    EXPECT_EQ(out.fp01k, before.fp01k);
    EXPECT_EQ(out.fpk, before.fpk);
    EXPECT_EQ(out.flaeche, before.flaeche);
    EXPECT_EQ(out.weitererWert, 2.5);
    EXPECT_EQ(out.nullWert, 0.0);
}

TEST_F(TendonSheet, FirstRowOfEmptyTableStartsAtFirstDatabaseEntries) {
    Free_Spannstahllagen(&InpDaten.spannstahl);
    InpDaten.spannstahl.anzahl = InpDaten.spannstahl.allokiert = 0;
    EXPECT_EXIT(  // no row yet: nothing to choose
        {
            ZW_Push_Event("button 300");
            Edit_Spannstahllagen(nullptr);
        },
        ::testing::ExitedWithCode(4), "has button 300 greyed or hidden");
    ZW_Push_Event(Click_Cell(0, 1).c_str());
    ZW_Push_Event("value 25");
    ZW_Push_Event("button 180");
    ZW_Clear_Call_Log();
    ASSERT_EQ(Edit_Spannstahllagen(nullptr), 1);
    EXPECT_EQ(Sheets_Titled("\"Spannverfahren\""), 0);
    const Spannstahltabelle& t = InpDaten.spannstahl;
    ASSERT_EQ(t.anzahl, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.typen[0].kopf[i], 1);
    EXPECT_EQ(t.typen[0].verfahren[0], 1);
    EXPECT_EQ(t.typen[0].verfahren[1], 0);
    EXPECT_EQ(t.lagen[0].d7, 1.0);
    EXPECT_EQ(t.lagen[0].d2, 25.0);
    // Maker 1, procedure 1, duct 1 of the database: "Firma B", "St 1570/1770", the oval duct.
    EXPECT_STREQ(t.typen[0].kopfName, "Firma B         ");
    EXPECT_STREQ(t.typen[0].typName, "St 1570/1770      ");
    EXPECT_STREQ(t.typen[0].hullrohrName, "Oval 40x90");
    EXPECT_EQ(t.typen[0].hullrohr2[1], 2);
    EXPECT_EQ(t.typen[0].flaeche, 15.0);
    EXPECT_EQ(t.typen[0].weitererWert, 7.5);  // wire diameter, mm
}

TEST(TendonSheetDeath, MissingDramEndsWithZero) {
    EXPECT_EXIT(
        {
            unsetenv("DRAM");
            Edit_Spannstahllagen(nullptr);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

// A typed name that opens no file gets the box a folder or a device gets.
TEST(Schnittgroessen, TypedNameThatOpensNoFileIsSaidInABox) {
    WorkDir dir;
    ZW_Reset_Layer();
    for (const char* e : {"button 350", "field 13 nosuchfile.txt", "button 11", "answer yes",
                          "button 342"})
        ZW_Push_Event(e);
    Edit_Schnittgroessen();
    EXPECT_EQ(ZW_Queued_Events(), 0);
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Die Datei");
    EXPECT_EQ(lines[1], "nosuchfile.txt");
    EXPECT_EQ(lines[2], "kann nicht geöffnet  werden !?!");
    EXPECT_EQ(ZW_Sheet_Depth(), 0);
}
