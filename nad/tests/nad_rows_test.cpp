// Row choice of the annex editors, the sheet "Darstellungsoptionen", and the EC0 editor view
// and listing.
#include "nad/nad_rows.h"

#include <gtest/gtest.h>

#include "nad/nad_ec0_edit.h"
#include "nad/tests/nad_page_util.h"
#include "platform/zelkwin/zw_log.h"

namespace {

using Rows = NadPage;

TEST_F(Rows, MasksDecideRowByRow) {
    // Without a registry every row is shown.
    EXPECT_EQ(1, Has_NAD_Row_Masks());
    EXPECT_EQ(1, Is_NAD_Row_Enabled(0, 5));
    // EC0 mask "1", EC2 mask "1110", none for EC3.
    Register(53, "-1\n1\n0\n1110 0 0 0\n0 0 0 0");
    EXPECT_EQ(1, Has_NAD_Row_Masks());
    const struct {
        int n, pos, shown;
    } cases[] = {{0, 0, 1}, {0, 1, 0},  {2, 2, 1}, {2, 3, 0}, {2, 4, 0},
                 {3, 0, 1}, {10, 0, 1}, {2, -1, 0}};
    for (const auto& c : cases) EXPECT_EQ(c.shown, Is_NAD_Row_Enabled(c.n, c.pos)) << c.n << " " << c.pos;
    // An entry without masks: every row, but no masks to ask.
    Register(54, "4");
    EXPECT_EQ(0, Has_NAD_Row_Masks());
    EXPECT_EQ(1, Is_NAD_Row_Enabled(2, 31));
}

TEST_F(Rows, RegistryFolderReadOnceAlsoWithoutProgramFolders) {
    // Every annex question asks for the registry; a folder without program folders was read
    // again at each of them.
    setenv("EXEC", exec.path.c_str(), 1);
    Free_Application_Registry();
    ZW_Clear_Call_Log();
    for (int i = 0; i < 3; ++i) Load_Application_Registry();
    EXPECT_EQ(1, ZW_Count_Calls("DOSFindFirstDirectory"));
    EXPECT_EQ(0, Get_Application_Number());
    EXPECT_EQ(1, AnwendungsRegister.alleZeilen);
}

TEST_F(Rows, DisplayOptionsSheet) {
    Register(53, "4");
    Load_Application_Registry();
    ASSERT_EQ(1, AnwendungsRegister.optimieren);
    ASSERT_EQ(0, AnwendungsRegister.alleZeilen);
    // The sheet is 320 wide, 18 + 130 high around the screen centre; the upper area starts at
    // (10, 39), the lower one at (10, height - 28).
    const int x1 = NPIXEL_X / 2 - 160, y1 = NPIXEL_Y / 2 - 74;
    auto click = [](int x, int y) {
        ASSERT_TRUE(ZW_Push_Event(("click " + std::to_string(x) + " " + std::to_string(y)).c_str()));
    };
    // "alle Regeln darstellen", then "ok" (picture at 262, 1 of the lower area).
    click(x1 + 10 + 32, y1 + 39 + 18);
    click(x1 + 10 + 270, y1 + 148 - 28 + 10);
    EXPECT_EQ(1, Edit_NAD_Darstellungsoptionen());
    EXPECT_EQ(0, AnwendungsRegister.optimieren);
    EXPECT_EQ(1, AnwendungsRegister.alleZeilen);
    EXPECT_EQ(NAD_ALLE_TEILE, AnwendungsRegister.teilMaske);
    EXPECT_EQ(0, Get_Application_Number());
    // "Darstellung optimieren für", then the close box: the flag stays as clicked, the mask and
    // number are not touched.
    click(x1 + 10 + 32, y1 + 39 + 36);
    EXPECT_EQ(0, Edit_NAD_Darstellungsoptionen());
    EXPECT_EQ(1, AnwendungsRegister.optimieren);
    EXPECT_EQ(NAD_ALLE_TEILE, AnwendungsRegister.teilMaske);
    EXPECT_EQ(1, AnwendungsRegister.alleZeilen);
    EXPECT_EQ(1, ZW_Sheet_Depth());  // the fixture's sheet
    // With it chosen and "ok": the entry's part mask and number.
    click(x1 + 10 + 270, y1 + 148 - 28 + 10);
    EXPECT_EQ(1, Edit_NAD_Darstellungsoptionen());
    EXPECT_EQ(4, AnwendungsRegister.teilMaske);
    EXPECT_EQ(53, Get_Application_Number());
    EXPECT_EQ(0, AnwendungsRegister.alleZeilen);
}

TEST_F(Rows, EmptyRegistryClearsTheOptimiseFlag) {
    AnwendungsRegister.optimieren = 1;  // as left by an earlier registry
    EXPECT_EQ(0, Edit_NAD_Darstellungsoptionen());
    EXPECT_EQ(0, AnwendungsRegister.optimieren);
}

TEST_F(Rows, LoadFactorEditorSections) {
    NadLastfaktoren b;
    Init_NAD_Lastfaktoren(&b);
    ASSERT_EQ(1, Edit_NAD_Lastfaktoren(area, &b, 1));
    // Both sections; the bridges below the open building section (1541 high).
    const ScrollViewItem* hoch = Text("Faktoren für den Hochbau");
    const ScrollViewItem* bruecke = Text("Faktoren für den Brückenbau");
    ASSERT_TRUE(hoch && bruecke);
    EXPECT_EQ(29, hoch->y);
    EXPECT_EQ(1541 + 29, bruecke->y);
    // Situation 1 of buildings has its accidental kind; the railway rows 0, 1 and 8 no ψ1;
    // the kind "Bauausführung" never a field.
    const ScrollViewItem* f = Field(&b.slot[NAD_EC0_Hochbau_Gamma(1, 5)]);
    ASSERT_TRUE(f);
    EXPECT_EQ(369 + 110, f->y);
    EXPECT_EQ(nullptr, Field(&b.slot[NAD_EC0_Hochbau_Gamma(0, 5)]));
    EXPECT_EQ(nullptr, Field(&b.slot[NAD_EC0_Bahn_Psi(0) + 1]));
    EXPECT_EQ(nullptr, Field(&b.slot[NAD_EC0_Bahn_Psi(8) + 1]));
    ASSERT_TRUE(Field(&b.slot[NAD_EC0_Bahn_Psi(9) + 1]));
    EXPECT_EQ(1541 + 2530, Field(&b.slot[NAD_EC0_Bahn_Psi(9) + 1])->y);
    EXPECT_EQ(nullptr, Field(&b.slot[NAD_EC0_Bruecke_Gamma(0, 11)]));
    ASSERT_TRUE(Field(&b.slot[NAD_EC0_Faktor_a(2)]));
    EXPECT_EQ(1541 + 3088, Field(&b.slot[NAD_EC0_Faktor_a(2)])->y);
    EXPECT_NE(0, *Field(&b.slot[NAD_EC0_Faktor_a(2)])->enable);
    // Shown only: the fields' enable flag is 0.
    Edit_NAD_Lastfaktoren(area, &b, 0);
    EXPECT_EQ(0, *Field(&b.slot[NAD_EC0_Faktor_a(2)])->enable);
    // The building section closed: the bridges start 30 pixels below the top.
    const ScrollViewItem* box = Items(VIEW_CHECK_BOX).front();
    *box->value = 0;
    Edit_NAD_Lastfaktoren(area, &b, 1);
    EXPECT_EQ(30 + 29, Text("Faktoren für den Brückenbau")->y);
    EXPECT_EQ(nullptr, Field(&b.slot[NAD_EC0_Hochbau_Gamma(0, 0)]));
    *Items(VIEW_CHECK_BOX).front()->value = 1;
    // EC0 mask "1": buildings only.
    Register(53, "-1\n1\n0 0 0 0 0 0 0 0 0");
    Edit_NAD_Lastfaktoren(area, &b, 1);
    EXPECT_TRUE(Shows("Faktoren für den Hochbau"));
    EXPECT_FALSE(Shows("Faktoren für den Brückenbau"));
}

TEST_F(Rows, LoadFactorListing) {
    Activate_NAD_Checked("EC-Standardparameter");
    NadLastfaktoren* b = Get_NAD_EC0();
    b->slot[NAD_EC0_Hochbau_Gamma(0, 0)] = 1.125;  // a tie: printed away from zero
    b->slot[NAD_EC0_Faktor_a(1)] = 0.9;
    std::string text = Listing(Print_NAD_Lastfaktoren);
    EXPECT_EQ(std::string::npos, text.find("#CONTENTS"));  // no registry
    EXPECT_TRUE(Has_Line(text, " Lastfaktoren (Hochbau) des nationalen Anhangs"));
    EXPECT_TRUE(Has_Line(text, " Lastfaktoren (Brückenbau) des nationalen Anhangs"));
    EXPECT_TRUE(Has_Line(text, " EC-Standardparameter"));
    // " %-33s %5.2lf %5.2lf": the label in 33 columns, then the two factors.
    EXPECT_TRUE(Has_Line(text, " ständige Lasten" + std::string(18, ' ') + "  1.13  1.00"));
    // Kind 5 only in situation 1: once among the building tables.
    EXPECT_EQ(1u, [&] {
        size_t n = 0;
        for (size_t p = 0; (p = text.find(" außergewöhnliche Einwirkungen ", p)) != std::string::npos; ++p) ++n;
        return n;
    }());
    EXPECT_TRUE(Has_Line(text, "    0.90 wenn 2 Gleise gleichzeitg belastet werden"));
    EXPECT_TRUE(Has_Line(text, " LM 71" + std::string(29, ' ') + "  0.80   a    0.00"));
    EXPECT_EQ(0, Print_NAD_Lastfaktoren(nullptr));
    // Optimised for an application with EC0 mask "1": the contents entry, no bridge part.
    Register(53, "-1\n1\n0 0 0 0 0 0 0 0 0");
    text = Listing(Print_NAD_Lastfaktoren);
    EXPECT_TRUE(Has_Line(text, "#CONTENTS"));
    EXPECT_TRUE(Has_Line(text, " Nationale Anhänge zu den Eurocodes"));
    EXPECT_EQ(std::string::npos, text.find("Brückenbau"));
}

}  // namespace
