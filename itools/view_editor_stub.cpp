// JUV_NOT_YET_BUILT: the multi-line text editor item (wrapping, caret,
// selection, keys, clipboard, special characters) is not built yet. The item
// record, its state block, its freeing and its hit rule exist; these two
// entries only report that they were reached.
#include <cstdio>

#include "view_items.h"

// JUV_NOT_YET_BUILT
void Draw_Text_Editor_Text(ScrollViewItem* item, int x1, int y1, int x2, int y2)
{
    (void)item;
    static bool reported = false;
    if (reported) return;
    reported = true;
    std::fprintf(stderr, "JUV_NOT_YET_BUILT: Draw_Text_Editor_Text (%d,%d)-(%d,%d)\n", x1, y1,
                 x2, y2);
}

// JUV_NOT_YET_BUILT
int Edit_Text_Editor_Item(ScrollViewArea* area, ScrollViewItem* item, int x1, int y1, int x2,
                          int y2, const ViewScreen& screen)
{
    (void)area;
    (void)item;
    (void)screen;
    std::fprintf(stderr, "JUV_NOT_YET_BUILT: Edit_Text_Editor_Item (%d,%d)-(%d,%d)\n", x1, y1,
                 x2, y2);
    return 0;
}
