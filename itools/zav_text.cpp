// Layout state of the listing text writer: margins, characters per line, line moves and
// reservations, and the stored vertical positions.
#include "itools/zav_text.h"

#include <cstring>

#include "itools/zav_formula.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

// Keeps both margins and the slot flags in one file-wide record and turns line counts into
// centimetres for the host library. A change to one margin sends the stored other one along with
// it. Store_Zav_YPosition claims a slot that Goto_Zav_YPosition can revisit until
// Restore_Zav_YPosition or Free_Zav_YPosition releases it, so an unreleased slot stays taken for
// later callers.
struct TextLayout {
    float left;
    float right;
    int slots[ZAV_YPOSITION_SLOTS];
};

TextLayout L;

// Characters on the full 17 cm at left margin 0, indexed by text style.
const int chars_per_line[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

bool Valid_Slot(int slot)
{
    return slot >= 0 && slot < ZAV_YPOSITION_SLOTS;
}

}  // namespace

void Reset_Zav_Text_State(void)
{
    std::memset(&L, 0, sizeof L);
}

void Set_Zav_LeftMargin(FILE* file, double cm)
{
    L.left = static_cast<float>(cm);
    ZAV_setMarginsCM(file, 1, L.left, L.right);
}

void Set_Zav_RightMargin(FILE* file, double cm)
{
    L.right = static_cast<float>(cm);
    ZAV_setMarginsCM(file, 1, L.left, L.right);
}

double Get_Zav_LeftMargin(void)
{
    return L.left;
}

double Get_Zav_RightMargin(void)
{
    return L.right;
}

int Get_Zav_CharsPerLine(int style)
{
    int n = (style >= 0 && style <= 10) ? chars_per_line[style] : 96;
    // Scales with the width that remains right of the left margin; the right margin does not
    // enter. Style 4 with a left margin of 2 cm gives 96 * 15 / 17 = 84.7, rounded to 85.
    long double x = n * (17.0L - static_cast<long double>(L.left)) * (1.0L / 17.0L);
    // Rounds halves away from zero on both sides, as a left margin beyond 17 cm makes x negative.
    return x >= 0 ? static_cast<int>(x + 0.5L) : static_cast<int>(x - 0.5L);
}

int Get_Zav_Formel_CharsPerLine(void)
{
    return Get_Zav_CharsPerLine(Get_Zav_Formel_Style());
}

void Move_Zav_Lines(FILE* file, int lines)
{
    if (file == nullptr) return;
    ZAV_setYPositionCM(file, 1, static_cast<float>(lines * 0.38f));
}

void Reserve_Zav_Lines(FILE* file, int lines)
{
    if (file == nullptr) return;
    ZAV_reserveSpaceCM(file, static_cast<float>(lines * 0.38f));
}

void Reserve_Zav_SmallLines(FILE* file, int lines)
{
    if (file == nullptr) return;
    ZAV_reserveSpaceCM(file, static_cast<float>(lines * 0.286f));
}

int Store_Zav_YPosition(FILE* file)
{
    if (file == nullptr) return -1;
    for (int slot = 0; slot < ZAV_YPOSITION_SLOTS; slot++) {
        if (L.slots[slot] != 0) continue;
        L.slots[slot] = 1;
        ZAV_storeYPosition(file, slot);
        return slot;
    }
    std::puts("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!");
    std::fflush(nullptr);
    return -1;
}

void Restore_Zav_YPosition(FILE* file, int slot)
{
    if (file == nullptr || !Valid_Slot(slot)) return;
    // A slot already free causes no move.
    if (L.slots[slot] == 1) ZAV_restoreYPosition(file, slot);
    L.slots[slot] = 0;
}

void Goto_Zav_YPosition(FILE* file, int slot)
{
    if (file == nullptr || !Valid_Slot(slot) || L.slots[slot] != 1) return;
    ZAV_restoreYPosition(file, slot);
}

void Free_Zav_YPosition(int slot)
{
    if (Valid_Slot(slot)) L.slots[slot] = 0;
}

void Reset_Zav_YPositions(void)
{
    // Clears the flags only; the host is not called.
    for (int& s : L.slots) s = 0;
}

int Get_Zav_TrimmedLength(const char* text)
{
    if (text == nullptr) return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') n--;
    return n;
}
