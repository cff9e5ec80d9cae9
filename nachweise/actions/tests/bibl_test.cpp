// Action library file and the listing of the load structure.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "nachweise/actions/einwirk_bibl.h"
#include "nachweise/actions/einwirk_print.h"
#include "nachweise/testing/nachweise_fixture.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

class Library : public EditorTest {
protected:
    TempDir dir;
    void SetUp() override
    {
        EditorTest::SetUp();
        setenv("DRAM", dir.path.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("DRAM");
        EditorTest::TearDown();
    }
};

TEST_F(Library, SavingIntoAMissingFileCreatesEntryZero)
{
    Action(1, 1, 1, "G");
    ASSERT_EQ(Save_Einwirk_Def_Eintrag("Brücke"), 1);
    const std::string text = dir.Read("Einwirk.def");
    EXPECT_EQ(text.rfind("\n#0 7 \xAE" "Brücke\xAF\n", 0), 0u) << text;
    EXPECT_GT(text.size(), 20u);  // the body follows
    EXPECT_EQ(dir.Read("Einwirk.de#"), "");  // the copy was renamed
    EXPECT_EQ(Read_Einwirk_Def_Index(), 1);
    EXPECT_EQ(EinwirkDefIndex.eintraege[0].version, 7);
    // Deleting the only entry leaves an empty file.
    ASSERT_EQ(Delete_Einwirk_Def_Eintrag(0), 1);
    EXPECT_EQ(dir.Read("Einwirk.def"), "");
    EXPECT_EQ(Read_Einwirk_Def_Index(), 0);
}

TEST_F(Library, IndexHasNoLimitCutsNamesAndNumbersStayUnique)
{
    std::string text;
    for (int i = 0; i < 40; ++i) text += "\n#" + std::to_string(i) + " 7 \xAE" "E" + std::to_string(i) + "\xAF\r\nbody\r\n";
    text += "\n#40 \xAE" "ein sehr langer Name mit mehr als 31 Zeichen\xAF\n";
    dir.Put("Einwirk.def", text.c_str());
    ASSERT_EQ(Read_Einwirk_Def_Index(), 41);
    EXPECT_EQ(EinwirkDefIndex.eintraege[40].version, 1);
    EXPECT_EQ(std::string(EinwirkDefIndex.eintraege[40].name), "ein sehr langer Name mit mehr a");
    // Offsets hold with CR LF: the byte before each offset is the "#".
    FILE* fp = std::fopen((dir.path + "/Einwirk.def").c_str(), "rb");
    std::fseek(fp, EinwirkDefIndex.eintraege[39].offset - 1, SEEK_SET);
    EXPECT_EQ(std::fgetc(fp), '#');
    std::fclose(fp);
    ASSERT_EQ(Delete_Einwirk_Def_Eintrag(0), 1);
    ASSERT_EQ(Save_Einwirk_Def_Eintrag("neu"), 1);
    EXPECT_EQ(EinwirkDefIndex.eintraege.back().nummer, 41);  // highest + 1, not the count 40
    // A header without a number ends the index; a line starting with a blank is no header.
    dir.Put("Einwirk.def", "\n#0 7 \xAE" "a\xAF\n #1 7 \xAE" "b\xAF\n#x\n#2 7 \xAE" "c\xAF\n");
    EXPECT_EQ(Read_Einwirk_Def_Index(), 1);
}

TEST_F(Library, LoadingDropsImperfectionsOfTypesNotAllowedAndRenameKeepsTheBody)
{
    Action(1, 1, 1, "G");
    ImperfektionsKnoten* m = Create_ImperfektionsKnoten();
    m->typ = 1;
    m->nummer = 1;
    m->id = 1;
    ImperfektionsKnoten* e = Create_ImperfektionsKnoten();
    e->typ = 2;
    e->nummer = 2;
    e->id = 2;
    ASSERT_EQ(Save_Einwirk_Def_Eintrag("mit Imperfektionen"), 1);
    ASSERT_EQ(Rename_Einwirk_Def_Eintrag(0, "umbenannt"), 1);
    EXPECT_EQ(std::string(EinwirkDefIndex.eintraege[0].name), "umbenannt");
    Free_Einwirkungen();
    EinwirkEditorEinstellungen.zulaessige_imperfektionstypen = 1;
    ASSERT_EQ(Load_Einwirk_Def_Eintrag(0), 1);
    EXPECT_EQ(EinwirkungsListen.einwirkungAnzahl, 1);
    ASSERT_EQ(EinwirkungsListen.imperfektionAnzahl, 1);
    EXPECT_EQ(EinwirkungsListen.imperfektionErster->typ, 1);
}

// Entry numbers that no int holds (one far beyond, one one beyond INT_MAX) and INT_MAX itself,
// which leaves no number for a saved entry: each is left out with a message naming it, the
// entries around them are read and a save numbers its entry one above the highest read.
TEST_F(Library, EntryNumbersNoIntHoldsAreLeftOutWithTheirMessage)
{
    dir.Put("Einwirk.def", "\n#5 7 \xAE" "a\xAF\nbody\n#99999999999999999999999 7 \xAE" "b\xAF\n"
                           "#2147483648 7 \xAE" "c\xAF\n#2147483647 7 \xAE" "d\xAF\n"
                           "#-2147483649 7 \xAE" "e\xAF\n#6 7 \xAE" "f\xAF\n");
    ZW_Message_Lines();
    ASSERT_EQ(Read_Einwirk_Def_Index(), 2);
    EXPECT_EQ(EinwirkDefIndex.eintraege[0].nummer, 5);
    EXPECT_EQ(EinwirkDefIndex.eintraege[1].nummer, 6);
    EXPECT_EQ(std::string(EinwirkDefIndex.eintraege[1].name), "f");
    std::string lines;
    for (const std::string& l : ZW_Message_Lines()) lines += l + "\n";
    for (const char* n : {"99999999999999999999999", "2147483648", "2147483647", "-2147483649"})
        EXPECT_NE(lines.find(n), std::string::npos) << n << " in " << lines;
    Action(1, 1, 1, "G");
    ASSERT_EQ(Save_Einwirk_Def_Eintrag("neu"), 1);
    EXPECT_EQ(EinwirkDefIndex.eintraege.back().nummer, 7);
}

TEST_F(Library, WithoutDramNothingHappens)
{
    unsetenv("DRAM");
    EXPECT_EQ(Read_Einwirk_Def_Index(), 0);
    EXPECT_EQ(Save_Einwirk_Def_Eintrag("x"), 0);
}

TEST_F(Library, ListingOfFoldersAndGroups)
{
    EinwirkungsKnoten* a = Action(1, 2, 8, "Wind");
    LastfallordnerKnoten* alt = Folder("alt", 1, 0, a);
    Folder("innen", 0, 0, a, alt);
    Case(1, "w", a, nullptr, 2, 3);
    const std::string path = dir.path + "/l.zav";
    FILE* fp = std::fopen(path.c_str(), "wb");
    Print_Einwirkungen(fp);
    std::fclose(fp);
    const std::string text = dir.Read("l.zav");
    EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos);  // no group texts
    EXPECT_NE(text.find(" 2 900 16 \xAE" "additiv\xAF\n"), std::string::npos);  // "alt" under its action
    EXPECT_NE(text.find(" 2 900 16 \xAE" "allgemein alternativ\xAF\n"), std::string::npos);  // "innen"
    EXPECT_NE(text.find("2 900 16 \xAE" "alternativ in Gruppe C\xAF\n"), std::string::npos);
}

}  // namespace
