// The value table of the listing: quantities side by side over a common index.
#include "itools/zav_valuetable.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "itools/tool_strings.h"
#include "itools/zav_cells.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

// Prints a table in two passes over the same records. The first formats the cells at each record's
// own width just to find the widest name, unit and value; the second formats them again at the
// common value width, after the column positions were written from these three maxima. Because the
// positions precede the cells, the measuring pass cannot be merged into the printing one.
bool Is_Reinforcement(const ZavWertZeile& z)
{
    return std::strncmp(z.type, "GEW", 3) == 0;
}

// Blanks up to `width` printed characters.
std::string Padded(const std::string& text, int width)
{
    // Counts with MT_String_Length, the same measure that gives N and U, since size() would
    // include the escape codes and leave the padding too short.
    int n = width - MT_String_Length(text.c_str());
    return n > 0 ? text + std::string(static_cast<size_t>(n), ' ') : text;
}

// A fixed-size text field, also when it fills its array.
std::string Field(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

}  // namespace

void Print_Zav_Wertetabelle(FILE* file, int lines, int count, const ZavWertZeile* records)
{
    if (file == nullptr || lines < 1 || count < 1 || records == nullptr) return;
    std::vector<char> cell(ZAV_CELL_SIZE);
    int N = 0, U = 0, V = 0;
    for (int l = 0; l < lines; l++) {
        const ZavWertZeile& z = records[l];
        std::string type = Field(z.type, sizeof z.type);
        N = std::max(N, MT_String_Length(Field(z.name, sizeof z.name).c_str()));
        U = std::max(U, MT_String_Length(type.c_str()));
        for (int i = 0; i < count; i++) {
            Format_ZavWerte_Zelle(type.c_str(), z.data, i, z.width, z.width, z.decimals, z.factor, 0,
                                  cell.data(), static_cast<int>(cell.size()));
            V = std::max(V, MT_String_Length(cell.data()));
        }
    }

    ZAV_setYPositionCM(file, 1, 0.1);
    Print_To_Stream(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", count + 1);
    Print_To_Stream(file, " %f", static_cast<double>(N + 1));
    // With N = 5, U = 4 and V = 7 the unit starts at 6 and the values at 12, 20, 28.
    for (int i = 0; i < count; i++)
        Print_To_Stream(file, " %f", static_cast<double>(N + U + 3 + i * (V + 1)));
    Print_To_Stream(file, "\n");

    for (int l = 0; l < lines; l++) {
        const ZavWertZeile& z = records[l];
        bool gew = Is_Reinforcement(z);
        std::string type = Field(z.type, sizeof z.type);
        // The literal is split after \xCE because b is a hex digit and would be read as part of
        // the escape.
        std::string name = gew ? "\xCEu\xCE" "b" + Field(z.name, sizeof z.name) + "\xCEr\xCEu"
                               : "\xCE" "b" + Field(z.name, sizeof z.name) + "\xCEr";
        Print_To_Stream(file, " %s ", Padded(name, N).c_str());
        // GEW is no unit to print, so the column is filled with blanks up to U.
        std::string unit = gew ? std::string() : type + "\xCEr";
        Print_To_Stream(file, " %s", Padded(unit, U).c_str());
        for (int i = 0; i < count; i++) {
            // The record's width stays the stride of text lines.
            Format_ZavWerte_Zelle(type.c_str(), z.data, i, V, z.width, z.decimals, z.factor, gew,
                                  cell.data(), static_cast<int>(cell.size()));
            Print_To_Stream(file, "%s", cell.data());
        }
        if (l + 1 < lines) Print_To_Stream(file, " \xCE{\xCEL 0 -1 -1 %f %f }", 1.0, 1.0);
        Print_To_Stream(file, "\n");
    }
    Print_To_Stream(file, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(file, 1, -0.4);
}
