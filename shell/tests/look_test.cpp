// Work-file names and the look of the user interface from the look variables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shell/btn035.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

// Checks how work-file names are built from component id and process number, which ids are
// accepted, and how the look variables reach the user interface. The look tests share one pattern:
// set or unset environment variables, call Init_Oberflaeche, then read the result back from the
// colour table or from the window library's call log. The log accumulates, so a test that counts
// or lists calls clears it just before Init_Oberflaeche.
TEST(Names, ProcessNumberAndComponentId) {
    Build_Prozess_Datei_Namen("BR12", 7);
    // A reference to the global record, so the second build below shows through n as well.
    const ProzessDateiNamenSatz& n = ProzessDateiNamen;
    EXPECT_STREQ("_07.INP", n.InpDatei);
    EXPECT_STREQ("_07.ZAV", n.ZavDatei);
    EXPECT_STREQ("_07.ERR", n.ErrDatei);
    EXPECT_STREQ("_07.ERG", n.ErgDatei);
    EXPECT_STREQ("_07.TXT", n.TxtDatei);
    EXPECT_STREQ("~07.LST", n.LstDatei);
    EXPECT_STREQ("~07.TMP", n.TmpDatei);
    EXPECT_STREQ("BR12~07.EIN", n.EinDatei);
    EXPECT_STREQ("BR12~07.AUS", n.AusDatei);
    // The number is padded to at least two digits but not cut: 7 gives "07", 123 stays "123".
    Build_Prozess_Datei_Namen("A-b_9", 123);
    EXPECT_STREQ("_123.INP", n.InpDatei);
    EXPECT_STREQ("A-b_9~123.AUS", n.AusDatei);
}

TEST(Names, ComponentIds) {
    // Seven characters is the longest accepted id; "12345678" below has eight. A '-' is refused
    // only in first place, as "A-b_9xZ" shows.
    const char* good[] = {"B", "BR12", "A-b_9xZ", "1234567"};
    const char* bad[] = {"", "12345678", "a.b", "a/b", "a\\b", "*", "a?", "ä", "-BR12", "-",
                         nullptr};
    for (const char* id : good) EXPECT_EQ(1, Is_Bauteilkennung_Gueltig(id)) << id;
    for (const char* id : bad) EXPECT_EQ(0, Is_Bauteilkennung_Gueltig(id)) << (id ? id : "null");
}

TEST(Names, ReasonOfARefusedComponentId) {
    // A leading '-' would read as an option of the tools the id is passed to.
    EXPECT_EQ(u8"Bauteilkennung \"-x\" beginnt mit '-'", Get_Bauteilkennung_Fehler("-x"));
    // A null id is reported like an empty one, with nothing between the quotes.
    EXPECT_EQ(u8"Bauteilkennung \"\" ist leer", Get_Bauteilkennung_Fehler(nullptr));
}

namespace {

struct Look : ::testing::Test {
    // The size must match the number of names: a spare slot would be null and be passed to
    // unsetenv.
    const char* vars[12] = {"BUTTON.CI", "MENUE.CI",   "SHADOW.CI",        "SUNNY.CI",
                            "DARK.CI",   "MENUE.SPACE", "MENUE.FONT",      "SCREENSAVE.FUNC",
                            "SCREENSAVE.DELAY", "MOUSE.DCDT", "MOUSE.CKEY", "MENUE.CLKT"};
    void SetUp() override {
        // Variables inherited from the calling shell would otherwise replace the defaults the
        // tests expect.
        for (const char* v : vars) unsetenv(v);
        ZW_Reset_Layer();
    }
    void TearDown() override {
        // The environment belongs to the process, so a value left here would reach later tests.
        for (const char* v : vars) unsetenv(v);
    }
    static void Rgb(int index, int* r, int* g, int* b) { pxQCR(index, r, g, b); }
};

}  // namespace

TEST_F(Look, ColourVariablesNeedExactlyThreeNumbers) {
    // Fewer than three numbers, or a word that is no number, keeps the whole default: "10 20"
    // changes neither r nor g. A fourth number is ignored, so "1 2 3 4" gives 1, 2, 3.
    struct Case {
        const char* value;
        int r, g, b;
    } cases[] = {
        {nullptr, 148, 116, 79}, {"10 20", 148, 116, 79}, {"10 20 30", 10, 20, 30},
        {"x 20 30", 148, 116, 79}, {"1 2 3 4", 1, 2, 3},
    };
    for (const Case& c : cases) {
        if (c.value)
            setenv("MENUE.CI", c.value, 1);
        else
            unsetenv("MENUE.CI");
        // Each call must also restore defaults: "x 20 30" runs after "10 20 30" and still expects
        // 148, 116, 79.
        Init_Oberflaeche();
        int r, g, b;
        Rgb(13, &r, &g, &b);
        EXPECT_EQ(c.r, r) << (c.value ? c.value : "unset");
        EXPECT_EQ(c.g, g);
        EXPECT_EQ(c.b, b);
        // The variable changes the colour stored at entry 13, not the index itself.
        EXPECT_EQ(13, MENUE_CI);
    }
    // The fixed entries and the other look colours' defaults.
    int r, g, b;
    Rgb(9, &r, &g, &b);
    EXPECT_EQ(194, r);
    EXPECT_EQ(9, LGREY_CI);
    EXPECT_EQ(9, EDIT_BG_CI);
    Rgb(6, &r, &g, &b);
    EXPECT_EQ(46, r);
    EXPECT_EQ(24, b);
    EXPECT_EQ(2, MGREY_CI);
}

namespace {

// The look calls handed to the window library, in the order made.
std::vector<std::string> Look_Calls(void) {
    static const char* const names[] = {
        "Set_Menue_Colours",          "Set_Menue_Shadow",          "Set_Prop_Sheet_Screen_Base",
        "Set_Prop_Sheet_Colours",     "Set_Prop_Sheet_Shadow",     "Set_Calculator_Colours",
        "Set_Calculator_Shadow",      "Set_Calculator_Position",   "Set_Calc_Sheet_Screen_Base",
        "Set_Busy_Button_Colours",    "Activate_Call_Allways_Function", "Set_Menue_Spaces",
        "Set_Menue_Font",             "Define_Screen_Care_Function",
        "Activate_Screen_Care_Function", "Config_Mouse_Event",     "Set_Menue_Click_Time"};
    std::vector<std::string> calls;
    // The name is compared together with its "(", so a longer function name with the same
    // beginning does not match. Other logged calls are dropped and the order is kept.
    for (const std::string& line : ZW_Get_Call_Log())
        for (const char* n : names)
            if (line.compare(0, std::strlen(n) + 1, std::string(n) + "(") == 0) calls.push_back(line);
    return calls;
}

}  // namespace

TEST_F(Look, HandedToTheLibraryInOrder) {
    ZW_Clear_Call_Log();
    Init_Oberflaeche();
    const std::vector<std::string> expected = {
        "Set_Menue_Colours(13,11,15,6,1,14)",
        "Set_Menue_Shadow(7,7,6,28)",
        "Set_Prop_Sheet_Screen_Base(5,5,780,533)",
        "Set_Prop_Sheet_Colours(13,15,6,14,0,11,1,9,0,15,11,1,0,1)",
        "Set_Prop_Sheet_Shadow(7,7,6,28)",
        "Set_Calculator_Colours(13,6,15,6,1,14,11,6)",
        "Set_Calculator_Shadow(7,7,6,28)",
        "Set_Calculator_Position(50,50)",
        "Set_Calc_Sheet_Screen_Base(5,5,780,533)",
        "Set_Busy_Button_Colours(13,15,6,14,11,0,5)",
        "Activate_Call_Allways_Function(0)",
        "Set_Menue_Spaces(7,5,9,7,9)",
        "Set_Menue_Font(0)",
        "Define_Screen_Care_Function(Play_Balls,120)",
        "Activate_Screen_Care_Function(1)",
        "Config_Mouse_Event(0.3,0)",
        "Set_Menue_Click_Time(0.2)",
    };
    // Comparing whole lists makes a missing, extra or swapped call fail, not just a wrong
    // argument.
    EXPECT_EQ(expected, Look_Calls());
    // The module's own colours are the host's afterwards.
    EXPECT_EQ(GetJUVColor(-1), MENUE_CI);
    EXPECT_EQ(GetJUVColor(-15), MENUE_SHAD_CI);
}

TEST_F(Look, IntegerSettingsFromTheEnvironment) {
    struct Case {
        // Up to two name and value pairs; an empty pair has a null name and is skipped when the
        // variables are set.
        const char* settings[2][2];
        const char* call;
        const char* line;
    } cases[] = {
        {{{"MENUE.CLKT", "5"}, {}}, "Set_Menue_Click_Time", "Set_Menue_Click_Time(0.5)"},
        {{{"MENUE.SPACE", "zwei"}, {}}, "Set_Menue_Spaces", "Set_Menue_Spaces(7,5,9,7,9)"},
        {{{"MENUE.SPACE", "12"}, {"MENUE.FONT", "3"}}, "Set_Menue_Spaces",
         "Set_Menue_Spaces(7,5,9,7,12)"},
        {{{"MENUE.FONT", "3"}, {}}, "Set_Menue_Font", "Set_Menue_Font(3)"},
        {{{"SCREENSAVE.DELAY", "60"}, {}}, "Define_Screen_Care_Function",
         "Define_Screen_Care_Function(Play_Balls,60)"},
        {{{"SCREENSAVE.FUNC", "0"}, {"SCREENSAVE.DELAY", "60"}}, "Define_Screen_Care_Function",
         "Define_Screen_Care_Function(null,0)"},
        {{{"SCREENSAVE.FUNC", "0"}, {}}, "Activate_Screen_Care_Function",
         "Activate_Screen_Care_Function(1)"},
        {{{"MOUSE.DCDT", "5"}, {"MOUSE.CKEY", "2"}}, "Config_Mouse_Event",
         "Config_Mouse_Event(0.5,2)"},
        {{{"MOUSE.DCDT", "x"}, {"MOUSE.CKEY", ""}}, "Config_Mouse_Event",
         "Config_Mouse_Event(0.3,0)"},
    };
    for (const Case& c : cases) {
        // Settings of the previous row must not leak: MENUE.FONT alone follows a row that also set
        // MENUE.SPACE.
        for (const char* v : vars) unsetenv(v);
        for (const auto& s : c.settings)
            if (s[0]) setenv(s[0], s[1], 1);
        ZW_Clear_Call_Log();
        Init_Oberflaeche();
        // One call per Init_Oberflaeche. Times are given in tenths, so "5" becomes 0.5, and
        // SCREENSAVE.FUNC "0" passes null and delay 0 even with a delay of 60 set.
        EXPECT_EQ(1, ZW_Count_Calls(c.call)) << c.line;
        EXPECT_EQ(c.line, ZW_Last_Call(c.call));
    }
}
