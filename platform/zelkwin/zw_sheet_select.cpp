// Pick lists bound to text columns of sheet tables, and aligned sheet labels.
#include <map>
#include <string>
#include <vector>

#include "platform/zelkwin/zw_core.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_sheets.h"
#include "platform/zelkwin/zw_tables.h"
#include "platform/zelkwin/zw_test.h"

namespace {

struct Auswahl {
    std::vector<std::string> texte;
    std::string vorgabe;
};
std::map<int, Auswahl>& Spalten()
{
    static std::map<int, Auswahl> m;
    return m;
}

std::string Ohne_Blanks(std::string t)
{
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

}  // namespace

int Connect_SelectMenue_to_TabelColumn(int column, const char* const* texts, int count) {
    ZW_Log_Call("Connect_SelectMenue_to_TabelColumn", "%d,%d", column, count);
    if (column <= 0 || !texts || count < 1) return 0;
    Auswahl& a = Spalten()[column];
    a.texte.clear();
    for (int i = 0; i < count; ++i) a.texte.push_back(texts[i] ? texts[i] : "");
    return 1;
}

const char* Check_SelectMenue_Text(int column, int index) {
    const auto it = Spalten().find(column);
    if (it == Spalten().end() || index < 0 || index >= (int)it->second.texte.size()) return nullptr;
    return it->second.texte[index].c_str();
}

int SelectMenue_Text_Index(int column, const char* text) {
    const auto it = Spalten().find(column);
    if (it == Spalten().end() || !text) return -1;
    const std::string gesucht = Ohne_Blanks(text);
    for (size_t i = 0; i < it->second.texte.size(); ++i)
        if (Ohne_Blanks(it->second.texte[i]) == gesucht) return (int)i;
    return -1;
}

void Set_Text_Column_Defaultstring(int column, const char* text) {
    ZW_Log_Call("Set_Text_Column_Defaultstring", "%d,%s", column, ZW_Log_Text(text).c_str());
    Spalten()[column].vorgabe = text ? text : "";
}

void Set_Tabel_to_Constant_Size(int table) {
    ZW_Log_Call("Set_Tabel_to_Constant_Size", "%d", table);
}

int Draw_Aligned_Funny_Text_to_PS(int x, int y, const char* text, int font, int state, int align) {
    ZW_Log_Call("Draw_Aligned_Funny_Text_to_PS", "%d,%d,%s,0x%X,%d,%d", x, y,
                ZW_Log_Text(text).c_str(), (unsigned)font, state, align);
    const int w = zw_text_width(text, -1, font);
    const int left = align == 256 ? x - w / 2 : align == 512 ? x - w : x;
    return Draw_Funny_Text_to_PS(left, y, text, font, state);
}
