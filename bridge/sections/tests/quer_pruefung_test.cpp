// The data check sheet: its findings per section with their places and colours, and its score.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/sections/br_dat01.h"
#include "bridge/sections/br_quer_edit.h"
#include "bridge/sections/br_quer_pruefung.h"
#include "juvlib/juv_heap.h"
#include "itools/view_area.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// One text line as drawn in a view area. Equality takes in text, height and colour, so comparing
// two vectors of these checks wording, order, placement and colour in one expectation.
struct Zeile {
    std::string text;
    int y, colour;
    bool operator==(const Zeile& o) const { return text == o.text && y == o.y && colour == o.colour; }
};
// Lets gtest print a readable line when a comparison fails; it sits in the same namespace as the
// struct so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const Zeile& z)
{
    return os << "{\"" << z.text << "\", " << z.y << ", " << z.colour << "}";
}
// Filled by the hook while the sheet is open and read by the tests after the sheet has returned.
std::vector<Zeile> g_zeilen;

// The texts of the open view areas, taken before the sheet's one event.
void Merke_Texte(void)
{
    // Each call replaces the earlier snapshot, so what remains is the state at the last call.
    g_zeilen.clear();
    for (int a = 0; a < VIEW_AREA_COUNT; ++a) {
        if (ScrollViewAreas[a].host_handle < 0) continue;
        // Lines are collected in list order within an area, and the expected vectors rely on that
        // order.
        for (const ScrollViewItem* it = ScrollViewAreas[a].first; it; it = it->next)
            if (it->kind == VIEW_TEXT && it->text) g_zeilen.push_back({it->text, it->y, it->colour});
    }
}

// Gives each test a fresh working copy of the default sections and installs the text hook. A test
// then loads a type, changes edit values, calls Run and compares Befunde, in that order.
struct Datencheck : ::testing::Test {
    void SetUp() override
    {
        // Drops whatever library an earlier test left before the defaults are created.
        Free_BrueckenQuerschnitte();
        Create_Default_BrueckenQuerschnitte();
        QuerschnittEditorZustand& e = QuerschnittEditor;
        // The count sizes the allocation below and bounds the release loop in TearDown, so it must
        // match the array.
        e.arbeitsAnzahl = BrueckenQuerschnittAnzahl;
        e.arbeitskopie = static_cast<BrueckenQuerschnitt*>(
            JUV_CALLOC(e.arbeitsAnzahl, sizeof(BrueckenQuerschnitt)));
        for (int i = 0; i < e.arbeitsAnzahl; ++i)
            Copy_BrueckenQuerschnitt(&e.arbeitskopie[i], &BrueckenQuerschnitte[i], i);
        e.symmetrisch = 0;
        g_zeilen.clear();
        Define_Call_Allways_Function(Merke_Texte);
        Activate_Call_Allways_Function(1);
    }
    void TearDown() override
    {
        // The hook is switched off before its function is cleared, so it is not active with a null
        // function.
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        QuerschnittEditorZustand& e = QuerschnittEditor;
        // The arrays of each section go first, since their pointers live in the block freed next.
        for (int i = 0; i < e.arbeitsAnzahl; ++i) Free_Querschnitt_Arrays(&e.arbeitskopie[i]);
        JUV_FREE(e.arbeitskopie);
        // Pointer and count are global and outlive the fixture; resetting both keeps later tests
        // from reaching freed memory.
        e.arbeitskopie = nullptr;
        e.arbeitsAnzahl = 0;
        Free_BrueckenQuerschnitte();
    }
    // The findings below the legend (y from 105 on).
    static std::vector<Zeile> Befunde()
    {
        std::vector<Zeile> out;
        for (const Zeile& z : g_zeilen)
            if (z.y >= 105) out.push_back(z);
        return out;
    }
    static int Gruen() { return Nearest_Color_Index(0, 120, 0); }
    static int Schwarz() { return BLACK_CI; }
    // Queues the event before opening the sheet, because the check call itself runs the sheet, and
    // returns the score. The type's edit values must already be loaded.
    int Run(int type)
    {
        ZW_Push_Event("wait");
        return Check_Querschnitt_Daten(type);
    }
};

// Closing line expected only where the score is 0; a message alone does not suppress it.
const std::string kOk = "keine auf Fehler hinweisende Datenzustände entdeckt.";

// Line advance: 15 after a warning, 12 after a message, 20 after a status line; +5 after a
// section with a warning; the closing line 10 below.
TEST_F(Datencheck, TBeamWithAThinSlabOnlyGetsAMessage)
{
    // Loading comes first because it overwrites the type's edit values, including the slab
    // thickness set next.
    Load_Querschnitt_Editwerte(1);
    Geometrie_Wert(1, 380) = 12;  // slab at the left edge, cm
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), u8"btn035: Datenprüfung: Meldung: Plattendicke < 15 cm\n");
    // The message leaves the section's green status line in place, unlike a warning. Heights: 105
    // + 12 = 117, + 20 = 137, + 20 = 157, then 157 + 20 + 10 = 187 for the closing line.
    const std::vector<Zeile> expected = {{"Plattendicke < 15 cm", 105, Schwarz()},
                                         {"Abmessungen \x06", 117, Gruen()},
                                         {"Mitwirkende Breiten \x06", 137, Gruen()},
                                         {"Querschnittswerte \x06", 157, Gruen()},
                                         {kOk, 187, Gruen()}};
    EXPECT_EQ(Befunde(), expected);
    // The legend with its four kinds.
    const std::vector<Zeile> legende(g_zeilen.begin(), g_zeilen.begin() + 4);
    EXPECT_EQ(legende[0].y, 20);
    EXPECT_EQ(legende[2].colour, Gruen());
    EXPECT_EQ(legende[3].colour, Nearest_Color_Index(30, 160, 180));
    EXPECT_EQ(legende[3].text, "blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)");
}

TEST_F(Datencheck, FindingsAndScoresPerSection)
{
    // One case of the table. The setups are lambdas without captures, as the plain function
    // pointer requires, so they change global edit values only. The score is not the number of
    // lines: the ring case shows a single warning and scores 3.
    struct Fall {
        const char* name;
        int type;
        void (*setup)();
        int score;
        std::vector<Zeile> lines;
        std::vector<std::string> err;  // the findings on standard error, after "btn035: Datenprüfung: "
    };
    const int g = Gruen(), s = Schwarz();
    // A section with a warning loses its green status line, and the next section starts 5 lower.
    // For span 150: 105 + 20 = 125 for the warning, + 15 = 140 for the message, then + 12 + 5 =
    // 157. Type 0 shows no line for the effective widths.
    const Fall faelle[] = {
        {"rectangle 10 wide", 0, [] { Geometrie_Wert(0, 375) = 10; }, 2,
         {{"1 negatives Maß eingegeben.", 105, s}, {"Querschnittswerte \x06", 125, g}},
         {u8"Warnung: 1 negatives Maß eingegeben."}},
        {"span 150, location 160", 1,
         [] {
             QuerschnittEditor.spannweite = 150;
             QuerschnittEditor.stelle = 160;
         },
         1,
         {{"Abmessungen \x06", 105, g},
          {"Qrt s = 160 cm (l = 150 cm) außerhalb des zulässigen Bereichs.", 125, s},
          {"Stützweite l = 150 cm < 200 cm.", 140, s},
          {"Querschnittswerte \x06", 157, g}},
         {u8"Warnung: Qrt s = 160 cm (l = 150 cm) außerhalb des zulässigen Bereichs.",
          u8"Meldung: Stützweite l = 150 cm < 200 cm."}},
        {"span -10", 1, [] { QuerschnittEditor.spannweite = -10; }, 2,
         {{"Abmessungen \x06", 105, g},
          {"Qrt s = 1500 cm (l = -10 cm) außerhalb des zulässigen Bereichs.", 125, s},
          {"1 negatives Maß eingegeben.", 140, s},
          {"Stützweite l = -10 cm < 200 cm.", 155, s},
          {"Querschnittswerte \x06", 172, g}},
         {u8"Warnung: Qrt s = 1500 cm (l = -10 cm) außerhalb des zulässigen Bereichs.",
          u8"Warnung: 1 negatives Maß eingegeben.", u8"Meldung: Stützweite l = -10 cm < 200 cm."}},
        {"reduction 0 and I_T 0", 0,
         [] {
             // Set after loading, which derives the torsion value from the stored section and
             // would otherwise replace the 0.
             QuerschnittEditor.abminderung = 0;
             QuerschnittEditor.itDm4 = 0;
         },
         2,
         {{"Abmessungen \x06", 105, g},
          {"Abminderungsfaktor für It <= 0.", 125, s},
          {"It <= 0.", 140, s}},
         {u8"Warnung: Abminderungsfaktor für It <= 0.", u8"Warnung: It <= 0."}},
        {"ring D 8, d 4", 4,
         [] {
             Geometrie_Wert(4, 370) = 8;
             Geometrie_Wert(4, 371) = 4;
         },
         3,
         {{"2 negative Maße eingegeben.", 105, s},
          {"Mitwirkende Breiten \x06", 125, g},
          {"Querschnittswerte \x06", 145, g}},
         {u8"Warnung: 2 negative Maße eingegeben."}},
        {"box girder as preset", 3, [] {}, 0,
         {{"Abmessungen \x06", 105, g},
          {"Mitwirkende Breiten \x06", 125, g},
          {"Querschnittswerte \x06", 145, g},
          {kOk, 175, g}},
         {}},
    };
    for (const Fall& f : faelle) {
        // Reloading per case restores the edit values from the working copy, which the setups
        // leave untouched, so changes do not carry over to a later case of the same type.
        Load_Querschnitt_Editwerte(f.type);
        f.setup();
        // Capture starts after loading and setup, so only output from the check itself is
        // compared.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(f.type), f.score) << f.name;
        std::string err;
        // Rebuilds the whole expected output in order. Status lines are not part of it, so the box
        // girder case expects an empty string.
        for (const std::string& zeile : f.err) err += u8"btn035: Datenprüfung: " + zeile + "\n";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), err) << f.name;
        EXPECT_EQ(Befunde(), f.lines) << f.name;
    }
}

}  // namespace
