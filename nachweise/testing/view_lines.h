// The text items of the scrollable view areas as the check windows' tests read them, and the
// collector that gathers them from every area while a window waits.
#ifndef VIEW_LINES_H
#define VIEW_LINES_H

#include <string>
#include <vector>

#include "itools/view_area.h"
#include "itools/view_items.h"

struct ViewLine {
    int x, y;
    std::string text;
    bool bold;
    int colour;
};

inline std::vector<ViewLine> View_Texts(int area)
{
    std::vector<ViewLine> out;
    const ScrollViewArea* a = View_Area_Record(area);
    for (const ScrollViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == VIEW_TEXT) out.push_back({it->x, it->y, it->text, it->x2 == 1, it->colour});
    return out;
}

// The texts of all areas at the last call of Collect_View_Texts.
inline std::vector<ViewLine>& Collected_View_Texts()
{
    static std::vector<ViewLine> lines;
    return lines;
}

inline void Collect_View_Texts(void)
{
    std::vector<ViewLine>& lines = Collected_View_Texts();
    lines.clear();
    for (int i = 0; i < VIEW_AREA_COUNT; ++i)
        for (const ViewLine& l : View_Texts(i)) lines.push_back(l);
}

#endif
