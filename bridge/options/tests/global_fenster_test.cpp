// The window "GLOBALE EINSTELLUNGEN" with its sub-windows, the relaxation window and the drawing
// routines of the option windows, driven by script.
#include "bridge/options/br_global_fenster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "bridge/options/br_global.h"
#include "bridge/options/br_optionsfenster.h"
#include "bridge/options/tests/fenster_schritte.h"
#include "nachweise/proof_editor/kombi_bruecke.h"
#include "nad/nad_registry.h"
#include "itools/tool_progress.h"
#include "itools/view_area.h"
#include "platform/zelkwin/zw_log.h"
#include "itools/view_items.h"

namespace {

// The view area whose items hold the text.
const ScrollViewArea* Bereich_Mit(const char* text)
{
    for (const ScrollViewArea& a : ScrollViewAreas)
        for (const ScrollViewItem* it = a.first; a.host_handle >= 0 && it; it = it->next)
            if (it->kind == VIEW_TEXT && it->text && std::strcmp(it->text, text) == 0) return &a;
    return nullptr;
}

// Option buttons of the shown window: label -> 1 enabled (its picture "Button300.bmp" and a
// clickable area), 0 disabled.
std::map<std::string, int> Optionsknoepfe(void)
{
    std::map<std::string, int> m;
    const ScrollViewArea* a = Bereich_Mit("Brückentyp");
    if (!a) return m;
    int flaeche = 0;
    const char* bild = nullptr;
    for (const ScrollViewItem* it = a->first; it; it = it->next) {
        if (it->kind == VIEW_BUTTON_AREA) flaeche = 1;
        if (it->kind == VIEW_BITMAP) bild = it->text;
        if (it->kind == VIEW_TEXT && bild) {
            const int frei = std::strcmp(bild, "Button300.bmp") == 0;
            EXPECT_EQ(frei, flaeche) << it->text;
            m[it->text] = frei;
            bild = nullptr;
            flaeche = 0;
        }
    }
    return m;
}

// A press at a content point of the window's view area (10, 42 inside the sheet).
void Inhalt_Klick(int x, int y)
{
    const ZWItemInfo s = ZW_Sheet_Items()[0];
    Drueck(s.x1 + 10 + x, s.y1 + 42 + y);
}
// A radio button at (x, y) of the content, an option button at (x, y) of its label line.
void Radio(int x, int y) { Inhalt_Klick(x + 5, y - 4); }
void Option(int x, int y) { Inhalt_Klick(x + 20, y - 3); }

struct GlobalFenster : ::testing::Test {
    void SetUp() override { Globaleinstellungen = GlobaleinstellungenVorgabe; }
    void TearDown() override {
        End_Schritte();
        Globaleinstellungen = GlobaleinstellungenVorgabe;
        KombiGlobaleinstellungen = KombiGlobaleinstellungenStandard;
        unsetenv("ZW_CUROB_APPNR");
    }
    static int Run(int* norm) {
        return Edit_Global_Settings(norm, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr);
    }
};

TEST_F(GlobalFenster, CodeFamilyEnablesItsFactorButtons)
{
    int norm = 1;
    std::map<std::string, int> fb, ec, din;
    int norm_nach_klick = -1;
    Schritte({
        [&] {
            fb = Optionsknoepfe();
            Radio(45, 164);  // "Eurocode"
        },
        [&] {
            ec = Optionsknoepfe();
            norm_nach_klick = norm;
            Radio(45, 130);  // "DIN 4227"
        },
        [&] {
            din = Optionsknoepfe();
            Radio(45, 77);  // "Eisenbahnbrücke"
        },
        [&] { Knopf(9); },  // cancel keeps everything chosen
    });
    EXPECT_EQ(1, Run(&norm));
    const std::map<std::string, int> erwartet_fb = {
        {"Tragfähigkeitsnachweise", 1}, {"Spannungsberechnungen", 1}, {"Relaxationsansatz", 1},
        {"Kriecherzeugende Lasten", 1}, {"Baustoffe", 1}, {"Einwirkungen", 1},
        {"Kombinationsbeiwerte", 1}, {"bearbeiten", 0}};
    EXPECT_EQ(erwartet_fb, fb);
    std::map<std::string, int> erwartet_ec = erwartet_fb;
    erwartet_ec["Baustoffe"] = erwartet_ec["Einwirkungen"] = erwartet_ec["Kombinationsbeiwerte"] = 0;
    erwartet_ec["bearbeiten"] = 1;
    EXPECT_EQ(erwartet_ec, ec);
    std::map<std::string, int> erwartet_din = erwartet_ec;
    erwartet_din["bearbeiten"] = erwartet_din["Relaxationsansatz"] = 0;
    EXPECT_EQ(erwartet_din, din);
    EXPECT_EQ(3, norm_nach_klick);  // stored at once
    EXPECT_EQ(0, norm);
    EXPECT_EQ(BRUECKE_EISENBAHN, +Globaleinstellungen.brueckenTyp);
    EXPECT_EQ(0, ZW_Sheet_Depth());
}

TEST_F(GlobalFenster, TheAnnexNameStandsWholeBesideItsFlag)
{
    // "EC-Standardparameter" after "aktuell:" at x 327 of the view area (x 10 .. 470 of the
    // sheet): 20 characters of the large font, 6 pixels each, end at 327 + 119 = 446 inside it.
    setenv("ZW_CUROB_APPNR", "53", 1);
    Set_Active_NAD_Name("EC-Standardparameter");
    auto ink = [](int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += ZW_Pixel(x, y) == BLACK_CI;
        return n;
    };
    int letztes = -1, danach = -1;
    Schritte({[&] {
        const ZWItemInfo s = ZW_Sheet_Items()[0];
        const int x = s.x1 + 10 + 327 + 19 * 6, y = s.y1 + 42 + 252;
        letztes = ink(x, y - 11, x + 4, y + 3);           // the last "r"
        danach = ink(x + 6, y - 11, s.x1 + 10 + 459, y + 3);  // nothing beyond it in the area
        Knopf(8);
    }});
    int norm = 3;
    EXPECT_EQ(1, Run(&norm));
    EXPECT_GT(letztes, 3);
    EXPECT_EQ(danach, 0);
    Set_Active_NAD_Name("Deutschland");
}

TEST_F(GlobalFenster, FactorWindowsTakeTheChosenBridgeType)
{
    int norm = 1;
    std::string titel;
    Schritte({
        [&] { Radio(45, 77); },
        [&] { Option(25, 254); },  // "Einwirkungen"
        [&] {
            titel = ZW_Sheet_Items()[0].text;
            Knopf(17);
        },
        [&] { Option(25, 278); },  // "Kombinationsbeiwerte"
        [&] {
            EXPECT_NE(std::string::npos, ZW_Sheet_Items()[0].text.find("FAKTOREN"));
            EXPECT_EQ(BRUECKE_STRASSE, +Globaleinstellungen.brueckenTyp);  // not yet stored
            Tippen(121, "0.55");  // "Aerodynamische Einwirkungen", a railway row
        },
        [&] { Knopf(19); },
        [&] { Knopf(8); },
    });
    EXPECT_EQ(1, Run(&norm));
    EXPECT_EQ("EINWIRKUNGEN EISENBAHN", titel);
    EXPECT_EQ(0.55, +Globaleinstellungen.kombinationsbeiwerte[2][0][7]);
    EXPECT_EQ(BRUECKE_EISENBAHN, +Globaleinstellungen.brueckenTyp);
    EXPECT_EQ(1, norm);
}

TEST_F(GlobalFenster, ShortLayoutOfOtherProgramsEnablesEveryButton)
{
    setenv("ZW_CUROB_APPNR", "114", 1);
    int norm = 1;
    std::map<std::string, int> knoepfe;
    int hoehe = 0;
    Schritte({[&] {
        knoepfe = Optionsknoepfe();
        hoehe = ZW_Sheet_Items()[0].y2 - ZW_Sheet_Items()[0].y1 + 1;
        Knopf(8);
    }});
    EXPECT_EQ(1, Run(&norm));
    const std::map<std::string, int> erwartet = {{"Tragfähigkeitsnachweise", 1}, {"Baustoffe", 1},
                                                  {"Einwirkungen", 1}, {"Kombinationsbeiwerte", 1},
                                                  {"bearbeiten", 1}};
    EXPECT_EQ(erwartet, knoepfe);
    EXPECT_EQ(300, hoehe);
    EXPECT_EQ(1, norm);
}

TEST_F(GlobalFenster, RelaxationIsStoredWithEitherButton)
{
    const struct {
        int knopf, radio, erwartet;
    } faelle[] = {{9, 3, 4}, {8, 0, 1}};
    for (const auto& f : faelle) {
        Globaleinstellungen.relaxationsAnsatz = 2;
        std::string titel;
        Schritte({
            [&] {
                titel = ZW_Sheet_Items()[0].text;
                Radio(45, 48 + 25 * f.radio);
            },
            [&] { Knopf(f.knopf); },
        });
        Edit_Relaxationsansatz();
        EXPECT_EQ("RELAXATION", titel);
        EXPECT_EQ(f.erwartet, +Globaleinstellungen.relaxationsAnsatz) << f.knopf;
        End_Schritte();
    }
}

TEST_F(GlobalFenster, RelaxationButtonOpensTheRelaxationWindow)
{
    int norm = 3;
    Schritte({
        [&] { Option(250, 98); },
        [&] { Radio(45, 123); },  // "mit sehr niedriger Relaxation"
        [&] { Knopf(8); },
        [&] { Knopf(8); },
    });
    EXPECT_EQ(1, Run(&norm));
    EXPECT_EQ(4, +Globaleinstellungen.relaxationsAnsatz);
}

TEST_F(GlobalFenster, CreepLoadsOpenTheSheetOfTheChosenFamily)
{
    int norm = 0;
    Schritte({
        [&] { Radio(45, 147); },   // "DIN Fachbericht 102"
        [&] { Option(250, 122); },  // "Kriecherzeugende Lasten": no load cases defined yet
        [&] { Knopf(8); },
    });
    EXPECT_EQ(1, Run(&norm));
    EXPECT_EQ(1, norm);
    const std::vector<std::string> zeilen = ZW_Message_Lines();
    ASSERT_FALSE(zeilen.empty());
    EXPECT_NE(std::string::npos, zeilen[0].find("keine Lastf"));
}

TEST_F(GlobalFenster, UnknownSectionKindsBecomeIdealEvenOnCancel)
{
    Globaleinstellungen.querschnittswerteJeLastfall[0] = 0;
    Globaleinstellungen.querschnittswerteJeLastfall[1] = 7;
    Schritte({[&] { Knopf(23); }});
    Edit_Spannungs_Optionen();
    EXPECT_EQ(5, +Globaleinstellungen.querschnittswerteJeLastfall[0]);
    EXPECT_EQ(5, +Globaleinstellungen.querschnittswerteJeLastfall[1]);
    EXPECT_EQ(5, +Globaleinstellungen.querschnittswerteJeLastfall[2]);
    EXPECT_EQ(1, +Globaleinstellungen.querschnittswerteJeLastfall[4]);
    EXPECT_EQ(1, ZW_Count_Calls("Set_Tabel_to_Constant_Size"));
}

TEST_F(GlobalFenster, StressOptionsStoreTheTableAndTheLinearLine)
{
    auto aktiv = [](int id) {
        for (const ZWItemInfo& i : ZW_Sheet_Items())
            if ((i.kind == "choice" || i.kind == "float") && i.code == id) return i.activity;
        return 0;
    };
    auto choice = [](int id) {
        for (const ZWItemInfo& i : ZW_Sheet_Items())
            if (i.kind == "choice" && i.code == id) Drueck((i.x1 + i.x2) / 2, (i.y1 + i.y2) / 2);
    };
    int vorher[2] = {0, 0}, linear[2] = {0, 0}, vorgeben = 0;
    Schritte({
        [&] {
            vorher[0] = aktiv(65), vorher[1] = aktiv(69);
            ZW_Push_Event("cell 30 3 Netto");  // "Vorspannung mit sofortigem Verbund"
        },
        [&] { choice(61); },  // "linear mit"
        [&] {
            linear[0] = aktiv(65), linear[1] = aktiv(69);
            choice(67);  // alpha given
        },
        [&] {
            vorgeben = aktiv(69);
            Tippen(69, "7.5");
        },
        [&] { choice(49); },  // normal force on the effective section
        [&] { Knopf(25); },
    });
    Edit_Spannungs_Optionen();
    EXPECT_EQ(-1, vorher[0]);
    EXPECT_EQ(-1, vorher[1]);
    EXPECT_EQ(1, linear[0]);
    EXPECT_EQ(-1, linear[1]);
    EXPECT_EQ(1, vorgeben);
    EXPECT_EQ(2, +Globaleinstellungen.querschnittswerteJeLastfall[3]);
    EXPECT_EQ(5, +Globaleinstellungen.querschnittswerteJeLastfall[2]);
    EXPECT_EQ(3, +Globaleinstellungen.spannungsDehnungslinie);
    EXPECT_EQ(2, +Globaleinstellungen.alphaVorgabe);
    EXPECT_EQ(7.5, +Globaleinstellungen.alphaWert);
    EXPECT_EQ(1, +Globaleinstellungen.querschnittNormalkraft);
    EXPECT_EQ(1, +Globaleinstellungen.querschnittMoment);
}

TEST_F(GlobalFenster, MaterialFactorsStandardThenCancelKeepsTheRecord)
{
    Globaleinstellungen.gammaBeton[0] = 1.6;
    int farbe = 0;
    bool normal = false;
    std::string text;
    Schritte({
        [&] {
            farbe = Farbe(11);
            Knopf(21);
        },
        [&] {
            normal = true;
            for (int id : {11, 12, 13, 14, 25, 26, 30, 31}) normal &= Farbe(id) == -8;
            text = Feld(11).text;
            Knopf(17);
        },
    });
    Edit_Baustoff_Beiwerte();
    EXPECT_EQ(Nearest_Color_Index(171, 255, 171), farbe);
    EXPECT_TRUE(normal);
    EXPECT_EQ("1.50", text);
    EXPECT_EQ(1.6, +Globaleinstellungen.gammaBeton[0]);

    Schritte({[&] { Tippen(31, "1.25"); }, [&] { Knopf(19); }});
    Edit_Baustoff_Beiwerte();
    EXPECT_EQ(1.25, +Globaleinstellungen.gammaStahl[3]);
    EXPECT_EQ(1.6, +Globaleinstellungen.gammaBeton[0]);
}

TEST_F(GlobalFenster, LoadFactorsStepBetweenZeroAndOne)
{
    double lo = -1, step = -1, hi = -1;
    Schritte({
        [&] {
            EXPECT_TRUE(ZW_Float_Steps(Feld(6).handle, &lo, &step, &hi));
            Tippen(6, "0.500");
        },
        [&] { Tippen(7, "0.8"); },
        [&] { Knopf(4); },
    });
    Edit_Last_Faktoren();
    EXPECT_EQ(0.0, lo);
    EXPECT_EQ(0.1, step);
    EXPECT_EQ(1.0, hi);
    EXPECT_EQ(0.5, +Globaleinstellungen.abminderungSetzung);
    EXPECT_EQ(0.8, +Globaleinstellungen.abminderungTemperatur);

    Schritte({[&] { Tippen(6, "0.1"); }, [&] { Knopf(2); }});
    Edit_Last_Faktoren();
    EXPECT_EQ(0.5, +Globaleinstellungen.abminderungSetzung);
}

TEST_F(GlobalFenster, SubWindowChangesSurviveCancelAndReachTheCombinationCopy)
{
    int norm = 1;
    Schritte({
        [&] { Option(250, 50); },  // "Tragfähigkeitsnachweise": the load factors
        [&] { Tippen(6, "0.35"); },
        [&] { Knopf(4); },
        [&] { Knopf(9); },
    });
    EXPECT_EQ(1, Run(&norm));
    EXPECT_EQ(0.35, +Globaleinstellungen.abminderungSetzung);
    EXPECT_EQ(0.35, +KombiGlobaleinstellungen.abminderungSetzung);
}

// ---- drawing routines ------------------------------------------------------------------------

struct Zeichnen : ::testing::Test {
    int area = -1;
    void SetUp() override {
        Define_Prop_Sheet(100, 100, 600, 400, 1, 1, "T", 1, 1);
        area = Create_Scrollable_View_Area(110, 140, 590, 390, 0, 0);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Delete_Scrollable_View_Area(area);
        Undefine_Prop_Sheet();
    }
    std::vector<const ScrollViewItem*> Items(unsigned kind) const {
        std::vector<const ScrollViewItem*> v;
        for (const ScrollViewItem* it = ScrollViewAreas[area].first; it; it = it->next)
            if (it->kind == kind) v.push_back(it);
        return v;
    }
};

TEST_F(Zeichnen, CaptionIsCutAndUnderlined)
{
    const std::string lang(300, 'x');
    Draw_Caption_Underlined(area, 15, 23, 0x11000, BLACK_CI, 0, "%s", lang.c_str());
    const auto texte = Items(VIEW_TEXT);
    ASSERT_EQ(1u, texte.size());
    EXPECT_EQ(255u, std::strlen(texte[0]->text));
    EXPECT_TRUE(Items(VIEW_LINE).empty());

    Clear_Scrollable_View_Area(area);
    Draw_Caption_Underlined(area, 15, 23, 0x11000, BLACK_CI, 2, "%s %d", "Norm", 7);
    const auto linien = Items(VIEW_LINE);
    ASSERT_EQ(2u, linien.size());
    const int e = 15 + Get_Button_Text_Width("Norm 7", 0x11000);
    EXPECT_EQ(e, linien[0]->x2);
    EXPECT_EQ(28, linien[0]->y);
    EXPECT_EQ(29, linien[1]->y);
    EXPECT_EQ(Get_Text_Width_In_Font("Norm 7", 0x1000) + 3, Get_Button_Text_Width("Norm 7", 0x11000));
}

TEST_F(Zeichnen, OptionButtonsEdgeAndClickArea)
{
    int wort = 0;
    const struct {
        int breite, frei;
        size_t flaechen, linien;
        const char* bild;
    } faelle[] = {{180, 1, 1, 2, "Button300.bmp"}, {300, 1, 1, 0, "Button300.bmp"},
                  {180, 0, 0, 2, "Button300i.bmp"}};
    for (const auto& f : faelle) {
        Clear_Scrollable_View_Area(area);
        Draw_Button300(area, 25, 230, f.breite, "Baustoffe", 0x1000, BLACK_CI, f.frei, 5, &wort);
        EXPECT_EQ(f.flaechen, Items(VIEW_BUTTON_AREA).size()) << f.breite << f.frei;
        EXPECT_EQ(f.linien, Items(VIEW_LINE).size()) << f.breite << f.frei;
        ASSERT_EQ(1u, Items(VIEW_BITMAP).size());
        EXPECT_STREQ(f.bild, Items(VIEW_BITMAP)[0]->text);
        // Label centred: x + (w - h - 3) / 2 - 1 with h the label's width.
        const int h = Get_Button_Text_Width("Baustoffe", 0x1000) - 3;
        EXPECT_EQ(25 + (f.breite - h - 3) / 2 - 1, Items(VIEW_TEXT)[0]->x);
        EXPECT_EQ(f.frei ? BLACK_CI : Nearest_RGB_Color(170, 170, 170), Items(VIEW_TEXT)[0]->colour);
    }
}

TEST_F(Zeichnen, FramedButtonsAndDoubleLines)
{
    int wort = 0;
    Draw_Framed_Button(area, 10, 30, 100, -1, -1, "Neu", 0x1000, BLACK_CI, 1, 4, &wort);
    ASSERT_EQ(1u, Items(VIEW_BUTTON_AREA).size());
    ASSERT_EQ(1u, Items(VIEW_RECTANGLE).size());
    EXPECT_EQ(Nearest_RGB_Color(212, 210, 204), Items(VIEW_RECTANGLE)[0]->colour);
    EXPECT_EQ(8u, Items(VIEW_LINE).size());  // frame of four lines, four white inner lines

    Clear_Scrollable_View_Area(area);
    Draw_Framed_Button(area, 10, 30, 100, -1, -1, "Neu", 0x1000, BLACK_CI, 0, 4, &wort);
    EXPECT_TRUE(Items(VIEW_BUTTON_AREA).empty());
    EXPECT_EQ(Nearest_RGB_Color(230, 228, 222), Items(VIEW_RECTANGLE)[0]->colour);
    EXPECT_EQ(Nearest_RGB_Color(170, 170, 170), Items(VIEW_TEXT)[0]->colour);

    Clear_Scrollable_View_Area(area);
    Draw_Double_Line(area, 5, 40, 50, BLACK_CI);
    const auto linien = Items(VIEW_LINE);
    ASSERT_EQ(2u, linien.size());
    EXPECT_EQ(40, linien[0]->y);
    EXPECT_EQ(41, linien[1]->y);
    EXPECT_EQ(55, linien[1]->x2);
}

}  // namespace
