// Generators of the load-structure assistant and its window.
#include <cstring>
#include <string>
#include <vector>

#include "nachweise/actions/assistent.h"
#include "nachweise/actions/assistent_schemata.h"
#include "nachweise/testing/nachweise_fixture.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

std::string Trim(const char* s)
{
    std::string t = s;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

std::vector<std::string> Actions()
{
    std::vector<std::string> v;
    for (EinwirkungsKnoten* a = EinwirkungsListen.einwirkungErster; a; a = a->nachfolger)
        v.push_back(std::to_string(a->nummer) + " " + Trim(a->bezeichnung));
    return v;
}

int Cases_In(const char* folder)
{
    int n = 0;
    for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger)
        if (c->ordner && Trim(c->ordner->bezeichnung) == folder) ++n;
    return n;
}

bool Has_Folder(const char* name)
{
    for (LastfallordnerKnoten* f = EinwirkungsListen.ordnerErster; f; f = f->nachfolger)
        if (Trim(f->bezeichnung) == name) return true;
    return false;
}

class Assistant : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Reset_Assistent_Antworten();
    }
};

TEST_F(Assistant, RoadSchemeEcWithDefaults)
{
    Generate_Laststruktur_Strassenbruecke_EC();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"1 ständige Lasten", "2 Vorspannung", "3 Stützensenkung",
                                                   "4 Temperaturlasten", "5 Verkehrslasten"}));
    // By hand: G1 1 + G2 2, prestress 1, settlements 3 axes, temperature 4, surface loads
    // 1 girder x 2 spans x 2, footway 2 spans x 2, two lanes of 2 surcharges + 20 tandem + 20 LM3.
    EXPECT_EQ(EinwirkungsListen.lastfallAnzahl, 3 + 1 + 3 + 4 + 4 + 4 + 2 * (2 + 20 + 20));
    EXPECT_EQ(Cases_In("Tandem-Laststellungen HS2"), 20);
    EXPECT_EQ(EinwirkungsListen.darstellungsnorm, 5);
    LastfallKnoten* c = EinwirkungsListen.lastfallErster;
    EXPECT_EQ(Trim(c->bezeichnung), "Eg Hauptträger");
    EXPECT_EQ(c->ordner->brueckentyp, 0);
    for (int i = 0; i < 3; ++i) c = c->nachfolger;
    EXPECT_EQ(Trim(c->bezeichnung), "Vorsp.m.ntr.Verbund 1");
    EXPECT_EQ(c->nummer, 4);
    EXPECT_EQ(c->id, 4);
}

TEST_F(Assistant, LaneAndTrackCountsAreClampedAndZeroTrackPositionsGetNoFolder)
{
    BrueckenSchemaAntworten[1].spuren = 12;
    Generate_Laststruktur_Strassenbruecke_EC();
    int lanes = 0;
    for (LastfallordnerKnoten* f = EinwirkungsListen.ordnerErster; f; f = f->nachfolger)
        if (f->brueckentyp == 15) ++lanes;
    EXPECT_EQ(lanes, 9);
    EXPECT_EQ(BrueckenSchemaAntworten[1].spuren, 9.0);
    EditorTest::Reset();
    BrueckenSchemaAntworten[3].positionen[0][0] = 0;  // UIC71 on track 1
    Generate_Laststruktur_Eisenbahnbruecke_EC();
    EXPECT_FALSE(Has_Folder("UIC71-Laststellungen Gleis 1"));
    EXPECT_TRUE(Has_Folder("UIC71-Laststellungen Gleis 2"));
    EXPECT_TRUE(Has_Folder("SW/0-Laststellungen Gleis 1"));
}

// DIN 1072 loads both main lanes at once (SLW 60 and SLW 30): the road DIN scheme hangs its lanes
// under the action, while the EC scheme keeps them alternatives of "alternative Spuren".
TEST_F(Assistant, DinMainLanesActTogetherEcLanesAreAlternatives)
{
    auto lanes = [](LastfallordnerKnoten** parent) {
        int n = 0;
        for (LastfallordnerKnoten* f = EinwirkungsListen.ordnerErster; f; f = f->nachfolger)
            if (f->brueckentyp == 15) ++n, *parent = f->oberordner;
        return n;
    };
    LastfallordnerKnoten* parent = nullptr;
    Generate_Laststruktur_Strassenbruecke_DIN();
    EXPECT_EQ(lanes(&parent), 2);
    EXPECT_EQ(parent, nullptr);
    EXPECT_FALSE(Has_Folder("alternative Spuren"));
    EXPECT_EQ(Cases_In("SLW-Laststellungen HS2"), 20);
    EditorTest::Reset();
    Generate_Laststruktur_Strassenbruecke_EC();
    EXPECT_EQ(lanes(&parent), 2);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->brueckentyp, 14);
}

TEST_F(Assistant, BuildingSchemeFormsAlternativeGroups)
{
    HochbauSchemaAntworten.dach = 2;
    HochbauSchemaAntworten.schnee = 3;
    HochbauSchemaAntworten.sonderlasten = 1;
    Generate_Laststruktur_Hochbau();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"1 Dachlasten", "2 Schneelasten", "3 Sonderlasten"}));
    const int groups[6] = {1, 1, 2, 2, 2, 3};
    int k = 0;
    for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger, ++k) {
        EXPECT_EQ(c->typ, 2);
        EXPECT_EQ(c->gruppe, groups[k]);
    }
    EXPECT_EQ(k, 6);
    EXPECT_EQ(Trim(AlternativGruppenTexte[0]), "A: Dachlast-Stellungen");
    EXPECT_EQ(Trim(AlternativGruppenTexte[1]), "B: unterschiedliche Schneefelder");
    EXPECT_EQ(Trim(AlternativGruppenTexte[2]), "C: unterschiedliche Sonderlasten");
    EXPECT_EQ(EinwirkungsListen.darstellungsnorm, 0);
}

TEST_F(Assistant, BuildingLanesAndRunwaysStopAtNine)
{
    HochbauSchemaAntworten.spuren30 = 14;
    for (double& n : HochbauSchemaAntworten.anzahl30) n = 1;
    Generate_Laststruktur_Hochbau();
    EXPECT_EQ(EinwirkungsListen.ordnerAnzahl, 9);
    EXPECT_EQ(HochbauSchemaAntworten.spuren30, 9.0);
    EditorTest::Reset();
    StahlbauSchemaAntworten.kranbahnen = 11;
    Generate_Laststruktur_Stahlbau();
    EXPECT_EQ(EinwirkungsListen.einwirkungAnzahl, 9);
    EXPECT_EQ(EinwirkungsListen.lastfallAnzahl, 90);  // 10 positions each
}

TEST_F(Assistant, WindowListsTheDinSchemesAndGenerates)
{
    const int din[8] = {0, 0, 0, 0, 1, 1, 0, 1};
    Set_Assistent_Seiten(din, 0, 8);
    ZW_Push_Event("choose 3 0");
    ZW_Push_Event("button 2");
    ZW_Push_Event("button 2");
    Run_Lastassistent();
    bool listed = false;
    for (const std::string& line : ZW_Get_Call_Log())
        if (line.find("Fill_Stringlist_of_PS") == 0) listed = true;
    EXPECT_TRUE(listed);
    EXPECT_EQ(AssistentSchemaTabelle.gewaehlt, 4);
    ASSERT_NE(EinwirkungsListen.einwirkungErster, nullptr);
    EXPECT_EQ(Trim(EinwirkungsListen.einwirkungErster->bezeichnung), "ständige Lasten");
    EXPECT_TRUE(Has_Folder("SLW-Laststellungen HS1"));
}

TEST_F(Assistant, ListOrderWithoutSelectionAndNoWindowWithoutSchemes)
{
    const int din[8] = {0, 0, 0, 0, 1, 1, 0, 1};
    Set_Assistent_Seiten(din, 0, 8);
    EXPECT_EQ(AssistentSchemaTabelle.auswahl, -1);
    ZW_Clear_Call_Log();
    ZW_Push_Event("button 2");  // "weiter" without a choice does nothing
    ZW_Push_Event("button 1");
    Run_Lastassistent();
    std::vector<std::string> names;
    for (const std::string& line : ZW_Get_Call_Log())
        if (line.find("Fill_Stringlist_of_PS") == 0) names.push_back(line);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_NE(names[0].find(u8"Straßenbrücken (DIN 1072)"), std::string::npos);
    EXPECT_NE(names[1].find(u8"Gehwegbrücken (DIN 1072)"), std::string::npos);
    EXPECT_NE(names[2].find(u8"Eisenbahnbrücken (DIN 1072)"), std::string::npos);
    EXPECT_EQ(EinwirkungsListen.einwirkungErster, nullptr);
    const int none[10] = {};
    Set_Assistent_Seiten(none, 0, 10);
    ZW_Clear_Call_Log();
    Run_Lastassistent();
    for (const std::string& line : ZW_Get_Call_Log()) EXPECT_NE(line.find("Define_Prop_Sheet"), 0u);
}


// Black pixels of a row of the screen from x1 to x2.
int Black(int y, int x1, int x2)
{
    int n = 0;
    for (int x = x1; x <= x2; ++x) n += ZW_Pixel(x, y) == BLACK_CI;
    return n;
}

// The answer page of one scheme, seen while step 2 waits: for each label baseline (content
// coordinates of the view area at sheet x 24, y 53) whether its field's dotted frame (from 7
// pixels left of the field's x, 13 above to 5 below the field's baseline) stands on that row.
struct Feldzeile {
    int feld_x, label_y;
};
std::vector<int> g_auf_der_zeile;

void Antwortseite(int slot, const std::vector<Feldzeile>& zeilen)
{
    int woerter[8] = {};
    woerter[slot] = 1;
    Set_Assistent_Seiten(woerter, 0, 8);
    static std::vector<Feldzeile> z;
    z = zeilen;
    g_auf_der_zeile.clear();
    Define_Call_Allways_Function([] {
        if (!g_auf_der_zeile.empty() || ZW_Queued_Events() > 0) return;
        const std::vector<ZWItemInfo> items = ZW_Sheet_Items();
        bool zweiter_schritt = false;
        for (const ZWItemInfo& i : items) zweiter_schritt |= i.kind == "escape" && i.code == 4;
        if (!zweiter_schritt) return;
        const int ax = items[0].x1 + 24, ay = items[0].y1 + 53;
        for (const Feldzeile& f : z) {
            // The frame's bottom line 5 below the label's baseline; no frame line 7 above it,
            // where a field one row too high has its bottom.
            const int x = ax + f.feld_x - 7, y = ay + f.label_y;
            g_auf_der_zeile.push_back(Black(y + 5, x, x + 6) >= 3 && Black(y - 7, x + 1, x + 6) == 0);
        }
        ZW_Push_Event("button 1");
    });
    Activate_Call_Allways_Function(1);
    ZW_Push_Event("choose 3 0");
    ZW_Push_Event("button 2");
    Run_Lastassistent();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
}

TEST_F(Assistant, AnswerPagesShowEachNumberFieldOnItsLabelsRow)
{
    // Road bridges after DIN 1072: rows 18 pixels apart from 34, labels 12 below a row's top,
    // the counts at x 140, the two lanes' SLW positions at x 235.
    Antwortseite(4, {{140, 46}, {140, 64}, {140, 82}, {140, 100}, {235, 118}, {235, 136}});
    EXPECT_EQ(g_auf_der_zeile, std::vector<int>(6, 1));
    // Buildings: the count fields at x 16 from y 48 (label baselines 60, 96, 114, 132).
    Antwortseite(0, {{16, 60}, {16, 96}, {16, 114}, {16, 132}});
    EXPECT_EQ(g_auf_der_zeile, std::vector<int>(4, 1));
}

}  // namespace
