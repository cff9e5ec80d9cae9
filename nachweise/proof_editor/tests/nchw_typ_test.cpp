// Proof-type definition file: records, option descriptors, colours, the tree, the shipped file
// and the window in which a new proof's type is chosen.
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "juvlib/juv_damage_test.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "itools/tool_progress.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/zw_test_files.h"
#include "juv_test_paths.h"

namespace {

// One record with the number line given whole, its option lines and its tail.
std::string Record(const std::string& numbers, const std::string& options = "",
                   const std::string& tail = "0\n1.0\n")
{
    // The order is fixed: number line, three texts, three list colours, option lines closed by -1,
    // then the tail. The default tail means no object slots and a factor of 1.0.
    return numbers + "\n\xAEName\xAF \xAE" "Beschreibung\xAF \xAEHILFE\xAF\n1 2 3\n" + options +
           " -1\n" + tail;
}

// Definition texts are written to a temporary directory that stands in for the data path, so the
// reader goes through its normal search for the file.
class Definitions : public ProofEditorTest {
protected:
    void SetUp() override
    {
        ProofEditorTest::SetUp();
        setenv("ZW_CUROB_DATAPATH", dir.path.c_str(), 1);
        Set_Nachweis_Def_Name("test.def");
    }
    void TearDown() override
    {
        unsetenv("ZW_CUROB_DATAPATH");
        ProofEditorTest::TearDown();
    }
    // Writes the file and reads it; standard output of the reading in out.
    int Load(const std::string& text)
    {
        // The text is passed as a C string and therefore ends at its first null byte.
        dir.Put("test.def", text.c_str());
        testing::internal::CaptureStdout();
        const int result = Read_Nachweis_Def();
        out = testing::internal::GetCapturedStdout();
        return result;
    }
    TempDir dir;
    std::string out;
};

TEST_F(Definitions, NumberLineAcceptsHexadecimalAndOctal)
{
    ASSERT_EQ(1, Load("\xAE\xAF\n" + Record("301 0x10 1 0 3 2 7 4 0x3f 32 010")));
    ASSERT_EQ(1, NachweisTypListe.anzahl);
    const NachweisTyp* t = NachweisTypListe.erster;
    EXPECT_EQ(301, t->typnummer);
    EXPECT_EQ(16, t->material);
    EXPECT_EQ(63, t->kombinationsregeln);
    EXPECT_EQ(8, t->rechenmodus);
    EXPECT_EQ(0, t->lastkollektive);
    // The name in the record has four letters, yet the stored one has a length of 50: names are
    // padded to a fixed width.
    EXPECT_EQ(50u, std::strlen(t->bezeichnung));
    EXPECT_STREQ("Beschreibung", t->beschreibung);
    EXPECT_EQ(3, t->listenfarbe[2]);
    EXPECT_EQ(90, t->fensterhoehe);  // no descriptors
    EXPECT_EQ(170, t->fensterbreite);
    EXPECT_DOUBLE_EQ(1.0, t->faktor);
    EXPECT_EQ(1, Nachweis_Def_Geladen());
    EXPECT_EQ(nullptr, NachweisStruktur);  // no "#COLORS": no tree
    EXPECT_EQ(0, NachweisStrukturGelesen);
}

TEST_F(Definitions, OptionDescriptorsAndWindowSize)
{
    // Forty wide letters push the window beyond its smallest width of 170; a short label would
    // leave the width calculation untested.
    const std::string label(40, 'w');
    const std::string options =
        " 1 L 1 # 10 \xAEzusammen\xAF\n"
        " 2 A 1 1 1 ( 1 7 ) 20 \xAE" "eins\xAF\n"
        " 2 A 1 1 2 # 20 \xAEzwei\xAF\n"
        " 3 Y 6\n"
        " 3 T 4 69632 5 \xAE" + label + "\xAF\n"
        " 4 Y 9\n"
        " 4 L 0 # 0 \xAEmit Abstand\xAF\n"
        " 5 X 0 \xAEohne\xAF\n";
    ASSERT_EQ(1, Load("\xAE\xAF\n" + Record("311 16 1 1 2 2 1 1 16 16 1", options,
                                            "4 5 0 \xAEo1\xAF 6 1 \xAEo2\xAF 7 2 \xAE" +
                                                std::string(45, 'x') + "\xAF 8 3 \xAEo4\xAF\n1.5\n")));
    const NachweisTyp* t = NachweisTypListe.erster;
    // Eight lines give six options, because the two 'Y' lines only supply a distance for the
    // control that follows.
    ASSERT_EQ(6, t->optionsanzahl);  // 'Y' takes no place
    const NachweisOption* o = t->optionen;
    EXPECT_EQ(OPTION_SCHALTER, o[0].art);
    EXPECT_EQ(1, o[0].vorgabe);
    EXPECT_EQ(OPTION_AUSWAHL, o[1].art);
    EXPECT_EQ(1, o[1].abhaengig_von);
    // The parentheses "( 1 7 )" hold the dependence and its additional value; a '#' in their place
    // stands for none.
    EXPECT_EQ(7, o[1].abhaengig_zusatz);
    EXPECT_EQ(2, o[2].wert);
    EXPECT_EQ(OPTION_TEXT, o[3].art);
    EXPECT_EQ(4, o[3].abstand);  // the 'T' numbers overwrite the 'Y' value
    EXPECT_EQ(69632, o[3].wert);
    // An 'L' line has no distance of its own, so the 9 of the preceding 'Y' line stays.
    EXPECT_EQ(9, o[4].abstand);
    EXPECT_EQ(OPTION_KEINE, o[5].art);
    // The tail announces 4 slots and 3 are kept. The fourth must still be read past, otherwise the
    // factor 1.5 checked below would not be found.
    EXPECT_EQ(3, t->objektslots);
    // The 45 letters are cut to 39, leaving room for the terminator in 40 bytes.
    EXPECT_EQ(39u, std::strlen(t->objekttext[2]));
    EXPECT_EQ(7, t->objektart[2]);
    EXPECT_DOUBLE_EQ(1.5, t->faktor);
    // 90 + 6 x 19 + the extra space of the controls (4 + 9).
    EXPECT_EQ(90 + 6 * 19 + 13, t->fensterhoehe);
    // The expected width is measured with the same font call instead of being written as a number,
    // so the check follows the metrics of the font in use.
    const int text_width = 5 + 30 + Get_Text_Width_In_Font(label.c_str(), 0x1002) + 20;
    EXPECT_EQ(text_width, t->fensterbreite);
}

TEST_F(Definitions, TheTwentyFirstDescriptorReplacesTheTwentieth)
{
    std::string options;
    // The texts d1 to d21 are all different, so the surviving one can be told by its name.
    for (int i = 1; i <= 21; ++i)
        options += " " + std::to_string(i) + " L 0 # 0 \xAE" "d" + std::to_string(i) + "\xAF\n";
    ASSERT_EQ(1, Load("\xAE\xAF\n" + Record("301 16 1 1 1 1 1 1 16 16 1", options)));
    const NachweisTyp* t = NachweisTypListe.erster;
    EXPECT_EQ(20, t->optionsanzahl);
    // The surplus descriptor lands at index 19, not behind the array. The text "d20" is lost and
    // the count stays at 20.
    EXPECT_STREQ("d21", t->optionen[19].text);
    EXPECT_EQ(21, t->optionen[19].position);
    EXPECT_EQ("maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n", out);
}

TEST_F(Definitions, RecordThatBreaksOffStaysUncounted)
{
    ASSERT_EQ(1, Load("\xAE\xAF\n" + Record("301 16 1 1 1 1 1 1 16 16 1") +
                      "311 16 1 1 1 1 1 1 16 16 1\n\xAEhalb\xAF\n" + Record("316 16 1 1 1 1 1 1 16 16 1")));
    // Record 311 is linked before it is complete, but the counter rises only with a finished
    // record. A walk through the list can therefore meet one record more than anzahl says.
    EXPECT_EQ(1, NachweisTypListe.anzahl);
    ASSERT_NE(nullptr, NachweisTypListe.letzter);
    EXPECT_EQ(311, NachweisTypListe.letzter->typnummer);
    // Reading stops at the broken record; it does not search for the next intact one, so 316 is
    // never reached.
    EXPECT_EQ(nullptr, Find_Nachweis_Typ(316));
}

// The blank line in front ends the type records and the one behind ends the colours. A colour line
// holds an index and its red, green and blue parts.
const char kColours[] = "\n#COLORS\n0 0 0 0\n5 255 0 0\n40 1 2 3\n\n";

TEST_F(Definitions, ColoursAndTree)
{
    ASSERT_EQ(1, Load("\xAE\xAF\n" + Record("301 16 1 1 1 1 1 1 16 16 1") + kColours +
                      "#STRUCTURE\n* \xAEGruppe\xAF , 1 5 0 1 99 ;\n{\n + 301 , 0 0 0 1 0 ;\n"
                      " + 999 , 0 0 0 1 0 ;\n * \xAEinnen\xAF , 0 0 0 1 0 ;\n { + 301 , 0 0 0 1 0 ; }\n}\n"
                      "* \xAEzweite\xAF , 0 0 0 1 0 ;\n#\n"));
    EXPECT_EQ(Nearest_Color_Index(255, 0, 0), NachweisFarben[5]);
    ASSERT_NE(nullptr, NachweisStruktur);
    EXPECT_EQ(1, NachweisStrukturGelesen);
    // The root is created by the reader; the file has no entry for it. The file's own top level
    // hangs below it as children.
    EXPECT_STREQ("ROOT", NachweisStruktur->text);
    const NachweisStrukturKnoten* group = NachweisStruktur->erstesKind;
    ASSERT_NE(nullptr, group);
    EXPECT_STREQ("Gruppe", group->text);
    EXPECT_EQ(0x11000, group->font);
    // The five numbers of the group are 1 5 0 1 99: the second is its text colour, and the last is
    // the highlight, which is checked next.
    EXPECT_EQ(5, group->textfarbe);
    EXPECT_EQ(-1, group->hervorhebung);  // 99: outside the table
    const NachweisStrukturKnoten* first = group->erstesKind;
    ASSERT_NE(nullptr, first);
    // A type entry has no text in the file and shows the name from its type record, so the types
    // must be read before the tree.
    EXPECT_STREQ(Find_Nachweis_Typ(301)->bezeichnung, first->text);
    // Type 999 is not defined. Its entry stays in the tree with question marks, so the entries
    // behind it keep their places.
    EXPECT_STREQ("????????", first->naechster->text);
    const NachweisStrukturKnoten* inner = first->naechster->naechster;
    ASSERT_NE(nullptr, inner);
    EXPECT_EQ(301, inner->erstesKind->typnummer);
    // A block in braces belongs to the entry just before it, so the inner group is a child of the
    // first group and owns the second entry for 301.
    EXPECT_EQ(group, inner->eltern);
    ASSERT_NE(nullptr, group->naechster);
    EXPECT_STREQ("zweite", group->naechster->text);
    // Neither the unknown type 999 nor the colour 99 outside the table prints a message.
    EXPECT_EQ("", out);
}

// A colour value no screen holds (beyond 255, beyond the int range) is refused with its message
// before it reaches the palette search; the lines around it are read.
TEST_F(Definitions, ColourValuesOutsideTheirRangeAreRefused)
{
    // The value -7 is no palette index, so an entry that a refused line had written would stand
    // out.
    for (int i = 0; i < NACHWEIS_FARBEN; ++i) NachweisFarben[i] = -7;
    ASSERT_EQ(1, Load("\xAE\xAF\n" + Record("301 16 1 1 1 1 1 1 16 16 1") +
                      "\n#COLORS\n6 99999999999 0 0\n7 0 -2147483648 0\n8 0 0 256\n"
                      "5 255 0 0\n\n#STRUCTURE\n#\n"));
    // The refused lines cover a number too large for an int, the smallest int, and 256, the first
    // value above the permitted 255, in a different colour part each time.
    for (int i : {6, 7, 8}) {
        EXPECT_EQ(-7, NachweisFarben[i]) << i;
        EXPECT_NE(std::string::npos, out.find("Farbe " + std::to_string(i) + " wird nicht gelesen"))
            << out;
    }
    // Colour 5 comes after the three refused lines, so this shows that the reading goes on behind
    // them.
    EXPECT_EQ(Nearest_Color_Index(255, 0, 0), NachweisFarben[5]);
}

// Every single-line deletion of the shipped file, its prefixes cut at every third line (496
// lines: the stride bounds the test's time) and bad values at every 7th line: each read ends,
// with at most the shipped types and a tree only when its end mark was read.
TEST_F(Definitions, DamagedCopiesOfTheShippedFileReadOrReport)
{
    const std::string path = std::string(JUV_SOURCE_ROOT) + "/data/NACH0035.DEF";
    const std::string shipped = JUV_Read_File(path);
    // An unreadable file would give an empty text, and the loop below would then prove nothing.
    ASSERT_FALSE(shipped.empty());
    ASSERT_EQ(1, Load(shipped));
    const int types = NachweisTypListe.anzahl;
    EXPECT_EQ(1, NachweisStrukturGelesen);
    for (const JUVDamagedCopy& c : JUV_Damaged_Copies(shipped, 7, 3)) {
        // The definitions of the previous round are dropped first, so that the number of types
        // counts this copy alone.
        Free_Nachweis_Typen();
        // Damage inside the file does not change the result: a file that opens returns 1, and how
        // far the reading came shows in the list and in the tree's flag.
        EXPECT_EQ(1, Load(c.text)) << c.what;
        EXPECT_LE(NachweisTypListe.anzahl, types) << c.what;
        if (NachweisStrukturGelesen) {
            EXPECT_NE(nullptr, NachweisStruktur) << c.what;
        }
    }
}

TEST_F(Definitions, FormatErrorsOfTheTree)
{
    // The rows cover a closing brace without an open one, the type number 0, an end mark inside an
    // open brace, a file that ends without the mark, and an unknown character.
    struct Row {
        const char* tree;
        const char* message;
    } rows[] = {
        {"* \xAEG\xAF , 0 0 0 1 0 ;\n}\n#\n", "erwarte * + { }"},  // '}' at the root
        {"+ 0 , 0 0 0 1 0 ;\n#\n", "Nachweis-Id?"},
        {"{ + 301 , 0 0 0 1 0 ;\n#\n", "erwarte * + { }"},
        {"* \xAEG\xAF , 0 0 0 1 0 ;\n", "erwarte * + { }"},  // end of file
        {"x\n", "erwarte * + { }"},
    };
    for (const Row& r : rows) {
        Free_Nachweis_Typen();
        ASSERT_EQ(1, Load("\xAE\xAF\n" + Record("301 16 1 1 1 1 1 1 16 16 1") + kColours +
                          "#STRUCTURE\n" + r.tree));
        // The flag tells a finished tree from one that broke off.
        EXPECT_EQ(0, NachweisStrukturGelesen) << r.tree;
        EXPECT_EQ(std::string("Formatfehler in Nachweis.def (Kap. STRUCTURE); ") + r.message + "\n", out)
            << r.tree;
        // The types stand before the tree in the file and stay usable when the tree fails.
        EXPECT_EQ(1, NachweisTypListe.anzahl);
    }
}

TEST_F(Definitions, MissingFileShowsTheBoxAndLoadsNothing)
{
    Set_Nachweis_Def_Name("fehlt.def");
    ZW_Clear_Call_Log();
    EXPECT_EQ(0, Read_Nachweis_Def());
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("Dateieröffungsfehler:", lines[0]);
    EXPECT_EQ(dir.path + "/fehlt.def", lines[1]);
    EXPECT_EQ(0, Nachweis_Def_Geladen());
    // Exactly one box may appear; a second attempt to read inside the same call would raise the
    // count.
    EXPECT_EQ(1, ZW_Count_Calls("Draw_Message"));
}

TEST_F(Definitions, NamesAndHelpFile)
{
    // The limit is 63 characters. A name of 64 is refused as a whole and the former name stays,
    // while 63 are still accepted.
    EXPECT_EQ(0, Set_Nachweis_Def_Name(std::string(64, 'n').c_str()));
    EXPECT_STREQ("test.def", Get_Nachweis_Def_Name());
    EXPECT_EQ(1, Set_Nachweis_Def_Name(std::string(63, 'n').c_str()));
    // A null pointer is a valid argument and brings back the default name.
    EXPECT_EQ(1, Set_Nachweis_Def_Name(nullptr));
    EXPECT_STREQ("nachweis.def", Get_Nachweis_Def_Name());

    // Found ignoring case; a plain help-file name is appended from the data path.
    Set_Nachweis_Def_Name("TEST.DEF");
    // The file on disk is spelled differently from the name in the definition text, so the match
    // must ignore case and the call must carry the spelling found on disk.
    dir.Put("Hilfe.hlp", "");
    ZW_Clear_Call_Log();
    ASSERT_EQ(1, Load("\xAEHILFE.HLP\xAF\n" + Record("301 16 1 1 1 1 1 1 16 16 1")));
    EXPECT_EQ("Append_Helpfile(\"" + dir.path + "/Hilfe.hlp\")", ZW_Last_Call("Append_Helpfile"));
    // Anything else is refused.
    for (const char* name : {"../x.hlp", "sub/x.hlp", "C:\\\\x.hlp"}) {
        Free_Nachweis_Typen();
        ZW_Clear_Call_Log();
        // The names try a parent directory, a subdirectory and a drive. They come from the content
        // of a data file, so anything but a plain file name is refused.
        ASSERT_EQ(1, Load(std::string("\xAE") + name + "\xAF\n" + Record("301 16 1 1 1 1 1 1 16 16 1")));
        EXPECT_EQ(0, ZW_Count_Calls("Append_Helpfile")) << name;
        EXPECT_NE(std::string::npos, out.find("Hilfedatei")) << name;
        // A refused help file costs only the help; the types behind it are still read.
        EXPECT_EQ(1, NachweisTypListe.anzahl) << name;
    }
}

// ---- The shipped file ---------------------------------------------------------------------------

class Shipped : public ProofEditorTest {
protected:
    // The definition file in the source tree is read anew for each test. Its result and console
    // output are kept in members, because a failed ASSERT in the test body names the cause better
    // than one in here.
    void SetUp() override
    {
        ProofEditorTest::SetUp();
        setenv("ZW_CUROB_DATAPATH", (std::string(JUV_SOURCE_ROOT) + "/data").c_str(), 1);
        Set_Nachweis_Def_Name("NACH0035.DEF");
        testing::internal::CaptureStdout();
        loaded = Read_Nachweis_Def();
        out = testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        unsetenv("ZW_CUROB_DATAPATH");
        ProofEditorTest::TearDown();
    }
    int loaded = 0;
    std::string out;
};

// The list is compared with the file in both directions, so a type added to the file or removed
// from it needs the same change here.
const int kCodes[] = {301, 311, 316, 317, 321, 322, 323, 324, 331, 332, 333, 336, 337, 338, 341,
                      342, 343, 350, 351, 352, 353, 355, 360, 361, 362, 364, 371, 372, 373, 380,
                      531, 532, 533, 536, 537, 538, 541, 542, 543, 550, 551, 561, 562, 564, 571, 572};

// Siblings are followed in the loop and children by recursion. The type number 0 marks a group,
// and the multiset keeps duplicates, so a code that stands twice in the tree is noticed.
void Collect_Tree(const NachweisStrukturKnoten* n, std::multiset<int>* codes, int* groups)
{
    for (; n; n = n->naechster) {
        if (n->typnummer)
            codes->insert(n->typnummer);
        else
            ++*groups;
        Collect_Tree(n->erstesKind, codes, groups);
    }
}

TEST_F(Shipped, EveryCodeOnceWithItsSettings)
{
    ASSERT_EQ(1, loaded);
    EXPECT_EQ("", out);
    const int n = static_cast<int>(sizeof kCodes / sizeof kCodes[0]);
    EXPECT_EQ(n, NachweisTypListe.anzahl);
    std::multiset<int> in_list;
    for (const NachweisTyp* t = NachweisTypListe.erster; t; t = t->nachfolger) {
        in_list.insert(t->typnummer);
        EXPECT_EQ(16, t->material) << t->typnummer;
        EXPECT_EQ(1, t->extremierungen & 1) << t->typnummer;
        EXPECT_EQ(1, t->lastkollektive & 1) << t->typnummer;
        // Types numbered below 330 use rule 16 and the others rule 32.
        EXPECT_EQ(t->typnummer < 330 ? 16 : 32, t->kombinationsregel) << t->typnummer;
        // The set of permitted rules equals the preset one, so these types leave no second rule to
        // choose.
        EXPECT_EQ(t->kombinationsregel, t->kombinationsregeln) << t->typnummer;
        EXPECT_EQ(1, t->rechenmodus) << t->typnummer;
        EXPECT_EQ(0, t->objektslots) << t->typnummer;
        EXPECT_DOUBLE_EQ(1.0, t->faktor) << t->typnummer;
        EXPECT_TRUE(t->nachweisklasse == 1 || t->nachweisklasse == 2) << t->typnummer;
        EXPECT_TRUE(t->kombinationsart == 1 || t->kombinationsart == 2 || t->kombinationsart == 4);
    }
    std::multiset<int> in_tree;
    int groups = 0;
    ASSERT_EQ(1, NachweisStrukturGelesen);
    // The walk starts at the children of the root, so the created ROOT node is not among the 3
    // groups.
    Collect_Tree(NachweisStruktur->erstesKind, &in_tree, &groups);
    EXPECT_EQ(3, groups);
    for (int code : kCodes) {
        EXPECT_EQ(1u, in_list.count(code)) << code;
        EXPECT_EQ(1u, in_tree.count(code)) << code;
    }
    // Each code was found once in both sets; with equal sizes the tree cannot hold a further entry
    // that the list lacks.
    EXPECT_EQ(in_list.size(), in_tree.size());
}

// Option value i (the descriptor's index) is what the factor code reads; the calculation side
// reads the value at position i + 1. A radio group's value sits in its first descriptor, the
// other buttons of the group share its position.
TEST_F(Shipped, DescriptorIndexAndPositionAgree)
{
    ASSERT_EQ(1, loaded);
    for (const NachweisTyp* t = NachweisTypListe.erster; t; t = t->nachfolger) {
        for (int i = 0; i < t->optionsanzahl; ++i) {
            const NachweisOption& o = t->optionen[i];
            // A button counts as a follower when the descriptor directly before it is a radio
            // button of the same group. The buttons of a group therefore have to stand next to
            // each other in the file.
            const bool follower = o.art == OPTION_AUSWAHL && i > 0 &&
                                  t->optionen[i - 1].art == OPTION_AUSWAHL &&
                                  t->optionen[i - 1].gruppe == o.gruppe;
            // In type 343 the group starts at index 3 with position 4, and the button at index 4
            // shares that position. A control behind a group takes its index plus 1 again, so the
            // positions of the followers stay unused.
            if (follower)
                EXPECT_EQ(t->optionen[i - 1].position, o.position) << t->typnummer << " " << i;
            else
                EXPECT_EQ(i + 1, o.position) << t->typnummer << " " << i;
        }
    }
    // These indexes and radio values are the ones that code outside the definition file relies on;
    // moving an option in the file would change its meaning there without any read error.
    struct Want {
        int code, index, art;
        std::vector<int> values;  // radio values of the group from index on
    } wants[] = {
        {301, 0, OPTION_SCHALTER, {}}, {331, 1, OPTION_SCHALTER, {}}, {536, 1, OPTION_SCHALTER, {}},
        {351, 1, OPTION_SCHALTER, {}}, {551, 1, OPTION_SCHALTER, {}},
        {371, 0, OPTION_AUSWAHL, {1, 2}}, {373, 0, OPTION_AUSWAHL, {1, 2}},
        {571, 0, OPTION_AUSWAHL, {1, 2, 3, 4}}, {572, 0, OPTION_AUSWAHL, {1, 2, 3, 4, 5}},
        {343, 3, OPTION_AUSWAHL, {1, 2}}, {543, 3, OPTION_AUSWAHL, {1, 2}},
    };
    for (const Want& w : wants) {
        const NachweisTyp* t = Find_Nachweis_Typ(w.code);
        ASSERT_NE(nullptr, t) << w.code;
        ASSERT_GT(t->optionsanzahl, w.index) << w.code;
        EXPECT_EQ(w.art, t->optionen[w.index].art) << w.code;
        EXPECT_EQ(w.index + 1, t->optionen[w.index].position) << w.code;
        for (size_t k = 0; k < w.values.size(); ++k)
            EXPECT_EQ(w.values[k], t->optionen[w.index + k].wert) << w.code << " " << k;
    }
    EXPECT_EQ(0, Find_Nachweis_Typ(350)->optionsanzahl);
}

// ---- The window ---------------------------------------------------------------------------------

std::vector<std::string> g_texts;

// The function runs repeatedly while the window is open. It clears the list first, so g_texts
// holds the texts of the latest pass and not a collection of all passes.
void Collect_Texts(void)
{
    g_texts.clear();
    for (int i = 0; i < VIEW_AREA_COUNT; ++i) {
        const ScrollViewArea* a = View_Area_Record(i);
        // An area may have no record; the null start then ends the loop at once.
        for (const ScrollViewItem* it = a ? a->first : nullptr; it; it = it->next)
            if (it->kind == VIEW_TEXT) g_texts.push_back(it->text);
    }
}

bool Shown(const std::string& text)
{
    for (const std::string& t : g_texts)
        if (t == text) return true;
    return false;
}

TEST_F(Shipped, ChoosingATypeInTheWindow)
{
    ASSERT_EQ(1, loaded);
    // The clicks are absolute positions and hold for this screen size alone: (1024 - 590) / 2 =
    // 217 and (768 - 386) / 2 = 191.
    ZWScreenSize screen("1024x768");
    // The sheet of 590 x 386 is centred: (217, 191); the tree area starts at (227, 226) and its
    // rows at content y 40, 14 pixels apart.
    ZW_Push_Event("click 250 261");  // opens "DIN 4227"
    // One row lower, 261 + 14 = 275. This row belongs to the type only because the click before it
    // opened the group.
    ZW_Push_Event("click 260 275");  // its first type
    // The window gets a further pass with the type chosen before the button closes it, so its
    // texts can be collected.
    ZW_Push_Event("wait");
    ZW_Push_Event("button 1");
    Define_Call_Allways_Function(Collect_Texts);
    Activate_Call_Allways_Function(1);
    NachweisTyp* chosen = Select_Nachweis_Typ();
    // The collector is switched off before its pointer is cleared, so no call can go through a
    // null pointer.
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    ASSERT_NE(nullptr, chosen);
    EXPECT_EQ(301, chosen->typnummer);
    EXPECT_TRUE(Shown("interne Nummer = 301"));
    EXPECT_TRUE(Shown("Stahlbeton (Brückenbau)"));
    EXPECT_TRUE(Shown("Extremierungen erlaubt"));
    EXPECT_TRUE(Shown("einstellbar"));
    EXPECT_TRUE(Shown("lineare Schnittgrößenberechnung"));
    EXPECT_NE(std::string::npos,
              ZW_Last_Call("Define_Prop_Sheet").find(u8"einen neuen Nachweis hinzufügen"));
    // The window must have closed its sheet again, or the next one would open on top of it.
    EXPECT_EQ(0, ZW_Sheet_Depth());

    // The script names the tree's rows: the group, still open, closes and opens again, a type is
    // selected.
    ZW_Push_Event("tree open DIN 4227");
    ZW_Push_Event("tree open DIN 4227");
    ZW_Push_Event("tree select Rissnachweis (DIN 4227-1/A1)");
    ZW_Push_Event("button 1");
    chosen = Select_Nachweis_Typ();
    ASSERT_NE(nullptr, chosen);
    EXPECT_EQ(311, chosen->typnummer);
    ZW_Push_Event("tree select Biegebruch (DIN 4227, 11)");
    ZW_Push_Event("button 1");
    chosen = Select_Nachweis_Typ();
    ASSERT_NE(nullptr, chosen);
    EXPECT_EQ(301, chosen->typnummer);
    // An empty queue shows that the windows used up the whole script and that no event is left
    // over for the next call.
    EXPECT_EQ(0, ZW_Queued_Events());

    // OK without a chosen type does nothing; cancel gives none.
    ZW_Push_Event("button 1");
    // The cancel is needed because OK without a type leaves the window open. Had OK closed it,
    // this event would still be queued and the last check would fail.
    ZW_Push_Event("button 2");
    EXPECT_EQ(nullptr, Select_Nachweis_Typ());
    EXPECT_EQ(0, ZW_Queued_Events());
}

}  // namespace
