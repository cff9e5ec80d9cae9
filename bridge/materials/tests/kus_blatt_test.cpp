// Layout of the two sheets "KRIECHEN UND SCHWINDEN" as they wait for their first event: no
// control or label covers another, every text stays inside the sheet, and every number drawn
// outside a control has its label on its row.
#include "bridge/materials/br_kus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

const double kAc = 1e6, kU = 4000.0;

struct Bild {
    std::vector<ZWItemInfo> items;
    std::vector<int> pixel;  // the screen, row by row
    int breite = 0;
};
Bild g_bild;

void Ansehen(void)
{
    if (!g_bild.items.empty() || ZW_Sheet_Depth() == 0) return;
    g_bild.items = ZW_Sheet_Items();
    const ZWItemInfo& s = g_bild.items[0];
    g_bild.breite = s.x2 + 1;
    g_bild.pixel.assign((size_t)(s.y2 + 1) * g_bild.breite, -1);
    for (int y = s.y1; y <= s.y2; ++y)
        for (int x = s.x1; x <= s.x2; ++x) g_bild.pixel[(size_t)y * g_bild.breite + x] = ZW_Pixel(x, y);
}

// Opens the sheet through `oeffnen` (the empty queue cancels it) and keeps its picture.
void Zeigen(int (*oeffnen)(void))
{
    ZW_Reset_Layer();
    g_bild = Bild{};
    Define_Call_Allways_Function(Ansehen);
    Activate_Call_Allways_Function(1);
    EXPECT_EQ(oeffnen(), 0);
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
}

bool Sichtbar(const ZWItemInfo& i)
{
    static const char* const kArten[] = {"label", "conntext", "float", "choice", "help", "ok",
                                         "cancel", "button", "list", "switch", "slide", "text"};
    if (i.activity == 0) return false;
    for (const char* k : kArten)
        if (i.kind == k) return true;
    return false;
}

std::string Name(const ZWItemInfo& i)
{
    return i.kind + " " + std::to_string(i.code) + " \"" + i.text + "\" (" + std::to_string(i.x1) +
           "," + std::to_string(i.y1) + ")-(" + std::to_string(i.x2) + "," + std::to_string(i.y2) + ")";
}

// What the eye finds wrong on the kept picture, one line each.
std::vector<std::string> Fehler(void)
{
    std::vector<std::string> f;
    const std::vector<ZWItemInfo>& it = g_bild.items;
    if (it.empty()) return {"no sheet shown"};
    const ZWItemInfo& s = it[0];
    // The inside of the frame, below the title bar.
    const int ix1 = s.x1 + 4, iy1 = s.y1 + 24, ix2 = s.x2 - 4, iy2 = s.y2 - 4;
    std::vector<ZWItemInfo> v;
    for (size_t k = 1; k < it.size(); ++k)
        if (Sichtbar(it[k])) v.push_back(it[k]);
    for (size_t a = 0; a < v.size(); ++a) {
        const ZWItemInfo& p = v[a];
        if (p.x1 < ix1 || p.y1 < iy1 || p.x2 > ix2 || p.y2 > iy2) f.push_back("outside: " + Name(p));
        for (size_t b = a + 1; b < v.size(); ++b) {
            const ZWItemInfo& q = v[b];
            // An index or exponent (a label of the small font, 9 pixels high) may stand in the
            // blanks a text leaves for it.
            const bool index = (p.kind == "label" && p.y2 - p.y1 == 8) ||
                               (q.kind == "label" && q.y2 - q.y1 == 8);
            const bool texts = (p.kind == "label" || p.kind == "conntext") &&
                               (q.kind == "label" || q.kind == "conntext");
            if (p.x1 <= q.x2 && q.x1 <= p.x2 && p.y1 <= q.y2 && q.y1 <= p.y2 && !(index && texts))
                f.push_back("overlap: " + Name(p) + " / " + Name(q));
        }
    }
    // Black pixels that no item drew: a number drawn by the sheet itself. Its row needs a label
    // ending at most 80 pixels left of it.
    for (int y = iy1; y <= iy2; ++y)
        for (int x = ix1; x <= ix2; ++x) {
            if (g_bild.pixel[(size_t)y * g_bild.breite + x] != BLACK_CI) continue;
            bool drawn_by_item = false, labelled = false;
            for (const ZWItemInfo& i : v) {
                drawn_by_item |= x >= i.x1 - 1 && x <= i.x2 + 1 && y >= i.y1 - 1 && y <= i.y2 + 1;
                labelled |= i.kind == "label" && y >= i.y1 - 4 && y <= i.y2 + 4 && i.x2 < x &&
                            x - i.x2 <= 80;
            }
            if (!drawn_by_item && !labelled) {
                f.push_back("unlabelled drawing at (" + std::to_string(x) + "," + std::to_string(y) + ")");
                return f;
            }
        }
    return f;
}

std::vector<std::string> Texte(const char* kind)
{
    std::vector<std::string> t;
    for (const ZWItemInfo& i : g_bild.items)
        if (i.kind == kind) t.push_back(i.text);
    return t;
}

bool Hat(const std::vector<std::string>& texte, const char* text)
{
    for (const std::string& t : texte)
        if (t == text) return true;
    return false;
}

// The sheet opened in each mode of its first column or row shows no fault.
int g_modus = 1;
void Pruefe_Modi(std::initializer_list<int> modi, int (*oeffnen)(void))
{
    for (int modus : modi) {
        SCOPED_TRACE(modus);
        g_modus = modus;
        Zeigen(oeffnen);
        EXPECT_EQ(Fehler(), std::vector<std::string>{});
    }
}

TEST(BridgeCreepSheets, DinSheetShowsEveryLabelWholeAndBesideItsValue)
{
    // Mode 1 (computed after DIN 4227) and mode 2 show the five coefficients beside their labels.
    Pruefe_Modi({1, 2}, [] {
        KuSParameter4227 b;
        std::memset(&b, 0, sizeof b);
        Init_KuS_Parameter_4227(&b);
        b.modus[0] = g_modus;
        return Edit_KuS_Parameter_4227(&b, kAc, kU);
    });
    const std::vector<std::string> radios = Texte("conntext");
    for (const char* t : {"Im Wasser", "In feuchter Luft", "Im Freien", "In trockener Luft"})
        EXPECT_TRUE(Hat(radios, t)) << t;
    const std::vector<std::string> labels = Texte("label");
    for (const char* t : {"Kriechzahl", "Schwindmaß", "[Tage]", "[cm]"})
        EXPECT_TRUE(Hat(labels, t)) << t;
}

TEST(BridgeCreepSheets, EurocodeSheetShowsEveryLabelWhole)
{
    Pruefe_Modi({1, 2, 3}, [] {
        KuSParameterEC2 b;
        std::memset(&b, 0, sizeof b);
        Init_KuS_Parameter_EC2(&b);
        b.modus[0] = g_modus;
        return Edit_KuS_Parameter_EC2(&b, kAc, kU, 10, 0.0, 3);
    });
}

}  // namespace
