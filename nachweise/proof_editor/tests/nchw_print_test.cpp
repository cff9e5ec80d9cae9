// Listing of the proof definitions and the object selection list.
#include <cstring>
#include <string>
#include <vector>

#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/nchw_objektliste.h"
#include "nachweise/proof_editor/nchw_print.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

class Listing : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        Types(Type("20 1 1 1 1 1 1 1 2 2 1"));
        Case(3, "Q", Action(1, 2, 2, "Nutzlast"));
        Publish_Einwirkungen(0);
        Set_Listing_Bookmarks(0, "");
    }
    void TearDown() override
    {
        Set_Listing_Bookmarks(1, "");
        Set_Listing_Optionen(1, 1, 1);
        ProofTest::TearDown();
    }
    static std::string Print()
    {
        File f(std::tmpfile());
        Print_Nachweise(f.get());
        return All_Of(f.get());
    }
};

TEST_F(Listing, ActiveProofsWithTheirRulesAndTheRemarkWithout)
{
    NachweisKnoten* a = Proof(1, 20, "Biegung");
    ExtremierungsKnoten* e = Rule(a, 2, 1, {{3, 1.0, 0.7, 1.5, 0.0}});
    e->faktormodus = 2;  // user-defined: the factor update before the listing keeps its rows
    e->regel[0] = 64;    // no rule of the codes
    Proof(2, 20, "Leer");
    NachweisKnoten* off = Proof(3, 20, "Aus");
    off->flags = 0;
    const std::string out = Print();
    EXPECT_EQ(0u, out.find("#SETFLAGS\n80\n\n"));
    EXPECT_NE(std::string::npos, out.find(" Nachweis 1: Biegung\n"));
    EXPECT_NE(std::string::npos, out.find(" Nachweis 2: Leer\n"));
    EXPECT_EQ(std::string::npos, out.find("Nachweis 3: Aus"));  // inactive: not listed
    EXPECT_NE(std::string::npos,
              out.find(" Extremalbildungsvorschrift zum Nachweis 1\xCEr, Typ: benutzerdefiniert, Überlagerungsregel: ?????????\n"));
    // Row: %4d, 3 blanks, ψ dom, ψ sub, 2 blanks, γ sup, γ inf.
    EXPECT_NE(std::string::npos, out.find("1 0 -1 -1 2\n6.0 18.5\n  LF  "));
    EXPECT_NE(std::string::npos, out.find("\n   3    1.00  0.70   1.50  0.00\n#END_OF_TEXT\n\n"));
    // Proof 2 has nothing to compute.
    const size_t leer = out.find(" Nachweis 2: Leer\n");
    EXPECT_NE(std::string::npos, out.find("#SHOWTEXT\n Bemerkung:\n der Nachweis wird nicht geführt, da ihm weder "
                                          "Extremalbildungsvorschriften\n noch Lastkollektive zugeordnet sind.\n",
                                          leer));
    // The rule words in the listing.
    const struct {
        int regel;
        const char* text;
    } rules[] = {{1, "DIN1055-100"}, {2, "Eurocode"}, {4, "DIN 18800"}, {8, "charakteristisch"},
                 {16, "DIN 1072"}, {32, "Brückenbau"}, {3, "?????????"}};
    for (const auto& r : rules) {
        e->regel[0] = r.regel;
        EXPECT_NE(std::string::npos, Print().find(std::string("Überlagerungsregel: ") + r.text + "\n")) << r.regel;
    }
    // The characteristic rule lists only γ sup and γ inf.
    e->regel[0] = 8;
    EXPECT_NE(std::string::npos, Print().find("\n   3    1.50  0.00\n"));
}

TEST_F(Listing, CollectiveRowsAndNothingWithoutProofsOrSwitches)
{
    EXPECT_EQ("", Print());
    NachweisKnoten* a = Proof(1, 20, "A");
    Collective(a, 4, {{-2, 0, 1.0, 1.35, 0.0}});
    const std::string out = Print();
    EXPECT_NE(std::string::npos, out.find(" Lastkollektiv zum Nachweis 1   -  negative Lastfallnummern"));
    // ψ 1.00, γ 1.35, factor ψ γ = 1.35.
    EXPECT_NE(std::string::npos, out.find("1 0 -1 -1 1\n6.0\n  LF     \xB8  *  \xC0 = Faktor\n  -2    1.00  1.35  1.35\n"));
    Set_Listing_Optionen(0, 0, 0);
    EXPECT_EQ("", Print());
}

// ---- object selection list ---------------------------------------------------------------------

class ObjektListe : public ProofEditorTest {
protected:
    void SetUp() override
    {
        ProofEditorTest::SetUp();
        for (int i = 0; i < 25; ++i) {
            entries[i].nummer = i + 1;
            entries[i].ausgewaehlt = 0;
            crt_snprintf(entries[i].text, sizeof entries[i].text, "%d: O", i + 1);
        }
        // The lists stand in for the bridge options' own, registered as at start-up.
        listen.objekte[1] = entries;
        listen.anzahl[1] = 25;
        listen.art = 1;
        listen.spaltenbreite = 100;
        NachweisObjektAuswahl.listen = &listen;
    }
    void TearDown() override
    {
        NachweisObjektAuswahl.listen = nullptr;
        ProofEditorTest::TearDown();
    }
    std::vector<int> Selected() const
    {
        std::vector<int> v;
        for (const NachweisObjektEintrag& e : entries)
            if (e.ausgewaehlt) v.push_back(e.nummer);
        return v;
    }
    NachweisObjektListenSatz listen = {};
    NachweisObjektEintrag entries[25];
};

TEST_F(ObjektListe, ColumnsOfTwentyAndWhatAClickOrARectangleToggles)
{
    // Origin (10, 20): entry i at x = 40 + 100 (i / 20), y = 36 + 16 (i % 20); box x - 18 .. x + width,
    // y - 10 .. y.
    int x = 0, y = 0;
    Objekt_Auswahl_Position(20, 10, 20, 100, &x, &y);
    EXPECT_EQ(140, x);  // the 21st entry opens the second column at the top row
    EXPECT_EQ(36, y);
    Objekt_Auswahl_Position(19, 10, 20, 100, &x, &y);
    EXPECT_EQ(40, x);
    EXPECT_EQ(340, y);
    ZW_Clear_Call_Log();
    Draw_Objekt_Auswahl_List(10, 20, -1, -1, -1, -1);
    EXPECT_TRUE(Selected().empty());  // plain drawing
    EXPECT_NE(std::string::npos, ZW_Last_Call("pxText").find("(140,100,\"25: O\""));  // entry 24: y 36 + 64
    // Between entry 1 (box 26..36) and entry 2 (box 42..52): nothing.
    Draw_Objekt_Auswahl_List(10, 20, 45, 39, 45, 39);
    EXPECT_TRUE(Selected().empty());
    Draw_Objekt_Auswahl_List(10, 20, 45, 30, 45, 30);
    EXPECT_EQ((std::vector<int>{1}), Selected());
    // A rectangle over both columns and two rows: entry 1 is cleared, 2, 21 and 22 are ticked.
    Draw_Objekt_Auswahl_List(10, 20, 0, 30, 200, 50);
    EXPECT_EQ((std::vector<int>{2, 21, 22}), Selected());
}

}  // namespace
