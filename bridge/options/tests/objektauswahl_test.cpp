// Object lists of the proofs and the selection window "Auswahl der %s".
#include "bridge/options/br_objektauswahl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "nachweise/proof_editor/nchw_objektliste.h"
#include "bridge/testing/sheet_steps.h"
#include "platform/zelkwin/zw_log.h"

namespace {

int32_t* Liste(std::initializer_list<int32_t> numbers)
{
    int32_t* l = static_cast<int32_t*>(std::malloc((numbers.size() + 1) * sizeof(int32_t)));
    l[0] = static_cast<int32_t>(numbers.size());
    int k = 1;
    for (int32_t n : numbers) l[k++] = n;
    return l;
}

std::vector<int32_t> Zahlen(const int32_t* l)
{
    if (!l) return {};
    return std::vector<int32_t>(l + 1, l + 1 + l[0]);
}

class Objektauswahl : public ::testing::Test {
protected:
    void SetUp() override
    {
        Init_Objekt_Liste(2, 4);
        Add_Objekt_to_Liste(2, 5, "Feld 1");
        Add_Objekt_to_Liste(2, 7, "  Stütze  ");
        Add_Objekt_to_Liste(2, 5, "Feld 1 doppelt");
        Add_Objekt_to_Liste(2, 9, "Rand");
        ZW_Clear_Call_Log();
    }
    void TearDown() override
    {
        End_Drive();
        for (int k = 0; k < NACHWEIS_OBJEKT_ARTEN; ++k) Init_Objekt_Liste(k, 0);
    }
    static const NachweisObjektEintrag& E(int i) { return NachweisObjektListen.objekte[2][i]; }
    // The centre of entry i's text on the open window (list origin at the area's corner).
    static void Eintrag(int i, int* x, int* y)
    {
        const ZWItemInfo a = Nth_Item("escape", 6, 0);
        Objekt_Auswahl_Position(i, a.x1, a.y1, NachweisObjektListen.spaltenbreite, x, y);
        *x += 4;
        *y -= 4;
    }
};

TEST_F(Objektauswahl, ListsTrimCutAndCount)
{
    EXPECT_EQ(+NachweisObjektListen.anzahl[2], 4);
    EXPECT_STREQ(E(1).text, "7: Stütze");  // trimmed
    EXPECT_GT(+NachweisObjektListen.breitesterText[2], 0);
    Add_Objekt_to_Liste(2, 11, "voll");  // beyond the capacity of 4
    EXPECT_EQ(+NachweisObjektListen.anzahl[2], 4);
    EXPECT_EQ(1, Is_Selectable_Object(9, 2));
    EXPECT_EQ(0, Is_Selectable_Object(11, 2));
    EXPECT_EQ(0, Is_Selectable_Object(5, 3));   // a kind without list
    EXPECT_EQ(0, Is_Selectable_Object(5, 9));   // no such kind
    EXPECT_EQ(0, Is_Selectable_Object(5, -1));

    // "12: " and 26 characters of the name: 30 characters.
    Init_Objekt_Liste(4, 1);
    Add_Objekt_to_Liste(4, 12, " Ein sehr langer Objektname mit vielen Zeichen ");
    EXPECT_STREQ(NachweisObjektListen.objekte[4][0].text, "12: Ein sehr langer Objektname");
    EXPECT_EQ(30u, std::strlen(NachweisObjektListen.objekte[4][0].text));
}

TEST_F(Objektauswahl, ApplyTicksTheFirstMatchAndDropsUnknownNumbers)
{
    int32_t* neu = Apply_Object_Selection(Liste({9, 99, 5}), 2);
    EXPECT_EQ(Zahlen(neu), (std::vector<int32_t>{5, 9}));  // entry order, 99 dropped
    EXPECT_EQ(+E(0).ausgewaehlt, 1);
    EXPECT_EQ(+E(2).ausgewaehlt, 0);  // the second 5 stays unticked
    EXPECT_EQ(+NachweisObjektListen.art, 2);
    std::free(neu);
    EXPECT_EQ(nullptr, Apply_Object_Selection(nullptr, 2));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(+E(i).ausgewaehlt, 0);
    EXPECT_EQ(nullptr, Apply_Object_Selection(Liste({99}), 2));
    EXPECT_EQ(nullptr, Apply_Object_Selection(Liste({5}), 6));  // empty kind
}

TEST_F(Objektauswahl, EmptyKindShowsTheThreeLinesAndYieldsNull)
{
    EXPECT_EQ(nullptr, Select_Nachweis_Objects(3, "Querschnitte", Liste({1, 2})));
    EXPECT_EQ(ZW_Message_Lines(), (std::vector<std::string>{"Es existieren aktuell keine",
                                                            "Nachweisobjekte vom Typ",
                                                            "Querschnitte"}));
    EXPECT_EQ(0, ZW_Count_Calls("Define_Prop_Sheet"));
}

TEST_F(Objektauswahl, WindowButtons)
{
    const struct {
        std::vector<Schritt> schritte;
        std::vector<int32_t> ergebnis;
    } kFaelle[] = {
        {{Button(4), Button(1)}, {}},               // none ticked: null
        {{Button(3), Button(1)}, {5, 7, 5, 9}},     // all
        {{Button(5), Button(1)}, {5, 5}},           // 7 and 9 were ticked
        {{Button(1)}, {7, 9}},                      // as handed in
    };
    for (const auto& f : kFaelle) {
        Drive(f.schritte);
        int32_t* neu = Select_Nachweis_Objects(2, "Felder", Liste({7, 9}));
        End_Drive();
        EXPECT_EQ(Zahlen(neu), f.ergebnis);
        std::free(neu);
    }
    EXPECT_NE(std::string::npos, ZW_Last_Call("Define_Prop_Sheet").find("Auswahl der Felder"));

    // Cancel gives back the very list, whatever was ticked.
    int32_t* alt = Liste({7});
    Drive({Button(3), Button(2)});
    EXPECT_EQ(alt, Select_Nachweis_Objects(2, "Felder", alt));
    End_Drive();
    EXPECT_EQ(Zahlen(alt), (std::vector<int32_t>{7}));

    // A long kind name: the caption is cut to 255 characters.
    static const std::string lang(300, 'x');
    Drive({Then([] {
              const std::string t = ZW_Sheet_Items().at(0).text;
              EXPECT_EQ(t.size(), 255u);
              EXPECT_EQ(t.compare(0, 12, "Auswahl der "), 0);
          }, Button(2))});
    EXPECT_EQ(alt, Select_Nachweis_Objects(2, lang.c_str(), alt));
    End_Drive();
    std::free(alt);
}

TEST_F(Objektauswahl, ClickTogglesOneEntryAndDragTogglesTheBand)
{
    Drive({[] {
               int x, y;
               Eintrag(1, &x, &y);
               const std::string at = std::to_string(x) + " " + std::to_string(y);
               ZW_Push_Event(("press " + at).c_str());
               ZW_Push_Event(("release " + at).c_str());
           },
           Button(1)});
    int32_t* neu = Select_Nachweis_Objects(2, "Felder", nullptr);
    End_Drive();
    EXPECT_EQ(Zahlen(neu), (std::vector<int32_t>{7}));

    // A drag from entry 0 to entry 2 toggles 0, 1 and 2: 5 and 5 on, 7 off.
    Drive({[] {
               int xa, ya, xb, yb;
               Eintrag(0, &xa, &ya);
               Eintrag(2, &xb, &yb);
               ZW_Push_Event(("press " + std::to_string(xa) + " " + std::to_string(ya)).c_str());
               ZW_Push_Event(("move " + std::to_string(xa + 3) + " " + std::to_string(yb)).c_str());
               ZW_Push_Event(("release " + std::to_string(xa + 3) + " " + std::to_string(yb)).c_str());
           },
           Button(1)});
    int32_t* band = Select_Nachweis_Objects(2, "Felder", neu);
    End_Drive();
    EXPECT_EQ(Zahlen(band), (std::vector<int32_t>{5, 5}));
    std::free(band);
}

TEST_F(Objektauswahl, NullFactoriesAnswerNoTable)
{
    EXPECT_EQ(nullptr, Null_Handler_Factory(1));
    EXPECT_EQ(nullptr, Null_Handler_Factory2(7));
}

}  // namespace
