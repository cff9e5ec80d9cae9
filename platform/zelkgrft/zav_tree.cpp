// Tree views: elements in a tree, drawn as indented rows, with the script events of the
// headless library.
#include "platform/zelkgrft/zelkgrft.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/zelkwin/zw_core.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_queue.h"
#include "platform/zelkwin/zw_screen.h"

struct TreeViewElement {
    TreeViewItem item;
    std::string text;
    TreeViewElement* parent = nullptr;
    std::vector<TreeViewElement*> children;
};

struct TreeView {
    TreeViewElement* root = nullptr;
    TreeViewElement* selection = nullptr;
    std::vector<TreeViewImage> pictures;
    std::vector<int> variants;
    TreeViewEventFct fct = nullptr;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, background = 15;
    int scroll = 0;
    int sheet = 0;  // activated on this sheet (0: not shown)
    int code = 0;
    TreeViewElement* pending = nullptr;
    int pending_bits = 0;
};

namespace {

const int kRow = 18;
std::vector<TreeView*> g_trees;  // every live tree

TreeViewElement* new_element(const TreeViewItem* item) {
    TreeViewElement* e = new (std::nothrow) TreeViewElement;
    if (!e) return nullptr;
    e->item = item ? *item : TreeViewItem{nullptr, 0, nullptr, 0, 0, nullptr};
    e->text = item && item->text ? item->text : "";
    e->item.text = e->text.c_str();
    return e;
}

void free_element(TreeViewElement* e) {
    for (TreeViewElement* c : e->children) free_element(c);
    delete e;
}

bool contains(const TreeViewElement* outer, const TreeViewElement* e) {
    for (; e; e = e->parent)
        if (e == outer) return true;
    return false;
}

bool is_open(const TreeViewElement* e) { return (e->item.state & TREEVIEW_OPEN) != 0; }

void visible_rows(TreeViewElement* e, std::vector<TreeViewElement*>* rows) {
    rows->push_back(e);
    if (!is_open(e)) return;
    for (TreeViewElement* c : e->children) visible_rows(c, rows);
}

std::vector<TreeViewElement*> rows_of(TreeView* t) {
    std::vector<TreeViewElement*> rows;
    if (t && t->root) visible_rows(t->root, &rows);
    return rows;
}

int depth_of(const TreeViewElement* e) {
    int d = 0;
    for (e = e ? e->parent : nullptr; e; e = e->parent) ++d;
    return d;
}

int visible_count(const TreeView* t) { return std::max(1, (t->y2 - t->y1 + 1) / kRow); }

// Rows that do not fit get a scroll bar in the tree's right strip; its thumb shows where the
// visible rows stand.
const int kBar = 17;

void draw_bar(const TreeView* t, int rows, int n) {
    const int x1 = t->x2 - kBar + 1, x2 = t->x2, y1 = t->y1, y2 = t->y2;
    zw_fill(x1, y1, x2, y2, LGREY_CI);
    ZW_Draw_Frame(x1, y1, x2, y2, MENUE_SHAD_CI, WHITE_CI);
    const int len = y2 - y1 - 3;
    const int thumb = std::max(8, len * n / rows);
    const int off = (len - thumb) * t->scroll / std::max(1, rows - n);
    ZW_Draw_Button(x1 + 2, y1 + 2 + off, x2 - 2, y1 + 2 + off + thumb, nullptr, nullptr, 1);
}

// The text as it fits into `room` pixels: whole, or its beginning and its end joined by "..."
// (the end tells apart the rows that begin alike).
std::string fitted(const std::string& text, int room) {
    auto width = [](const std::string& t) { return zw_text_width(t.c_str(), (int)t.size(), 0x1000); };
    if (width(text) <= room) return text;
    for (int n = (int)text.size() - 1; n > 0; --n) {
        const int tail = n / 3;
        std::string t = text.substr(0, (size_t)(n - tail)) + "..." + text.substr(text.size() - (size_t)tail);
        if (width(t) <= room) return t;
    }
    return std::string();
}

// Scrolls the row of e into view; true when the tree scrolled.
bool scroll_to(TreeView* t, TreeViewElement* e) {
    std::vector<TreeViewElement*> rows = rows_of(t);
    const int row = (int)(std::find(rows.begin(), rows.end(), e) - rows.begin());
    const int before = t->scroll, n = visible_count(t);
    if (row >= (int)rows.size()) return false;
    if (row < t->scroll) t->scroll = row;
    if (row >= t->scroll + n) t->scroll = row - n + 1;
    return t->scroll != before;
}

void draw(TreeView* t) {
    if (!t->sheet || t->sheet != ZW_Current_Sheet() || t->x2 <= t->x1) return;
    zw_fill(t->x1, t->y1, t->x2, t->y2, t->background);
    std::vector<TreeViewElement*> rows = rows_of(t);
    const int n = visible_count(t);
    const bool bar = (int)rows.size() > n && t->x2 - t->x1 > 2 * kBar;
    const int right = bar ? t->x2 - kBar : t->x2;
    if (bar) draw_bar(t, (int)rows.size(), n);
    for (int r = t->scroll; r < (int)rows.size() && r < t->scroll + n; ++r) {
        TreeViewElement* e = rows[r];
        const int y = t->y1 + (r - t->scroll) * kRow;
        const int x = t->x1 + 4 + 16 * depth_of(e);
        if (!e->children.empty()) {
            zw_fill(x, y + 5, x + 8, y + 13, WHITE_CI);
            zw_hline(x + 2, x + 6, y + 9, BLACK_CI);
            if (!is_open(e)) zw_vline(x + 4, y + 7, y + 11, BLACK_CI);
        }
        const int kind = e->item.kind;
        int variant = (e->item.state & TREEVIEW_LEAF) ? 2 : is_open(e) ? 1 : 0;
        if (e == t->selection) variant = 3;
        int picture = e->item.picture;
        if (kind >= 0 && (size_t)(kind * 4 + variant) < t->variants.size())
            picture = t->variants[(size_t)kind * 4 + variant];
        if (picture >= 0 && (size_t)picture < t->pictures.size())
            Draw_TreeViewImage(&t->pictures[(size_t)picture], x + 20, y + 9, -1);
        if (e == t->selection) zw_fill(x + 30, y + 1, right - 1, y + kRow - 2, LGREY_CI);
        // The text ends before the tree's right edge (or its scroll bar).
        const std::string text = fitted(e->text, right - 2 - (x + 32));
        if (!text.empty()) zw_text(x + 32, y + 13, text.c_str(), (int)text.size(), 0x1000, BLACK_CI);
    }
    ZW_Screen_Changed();
}

int tree_hook(int sheet, int bits, const std::string& text, std::vector<std::string>* shown) {
    for (auto it = g_trees.rbegin(); it != g_trees.rend(); ++it) {
        TreeView* t = *it;
        if (t->sheet != sheet) continue;
        for (TreeViewElement* e : rows_of(t))
            if (e->text == text) {
                if (scroll_to(t, e)) draw(t);  // the click finds the row in view
                t->pending = e;
                t->pending_bits = bits;
                return t->code;
            }
    }
    for (TreeView* t : g_trees)
        if (t->sheet == sheet)
            for (TreeViewElement* e : rows_of(t)) shown->push_back(e->text);
    return 0;
}

void tree_reset(void) {
    for (TreeView* t : g_trees) {
        t->sheet = 0;
        t->pending = nullptr;
    }
}

void tree_codes(int sheet, std::vector<int>* codes) {
    for (TreeView* t : g_trees)
        if (t->sheet == sheet) codes->push_back(t->code);
}

void install_hook(void) { ZW_Set_Tree_Event_Hook(tree_hook, tree_reset, tree_codes); }

}  // namespace

TreeView* newTreeView(const TreeViewItem* root) {
    ZW_Log_Call("newTreeView", "%s", ZW_Log_Text(root ? root->text : nullptr).c_str());
    TreeView* t = new (std::nothrow) TreeView;
    if (!t) return nullptr;
    t->root = new_element(root);
    if (!t->root) {
        delete t;
        return nullptr;
    }
    g_trees.push_back(t);
    install_hook();
    return t;
}

void deleteTreeView(TreeView* tree) {
    ZW_Log_Call("deleteTreeView", nullptr);
    if (!tree) return;
    g_trees.erase(std::remove(g_trees.begin(), g_trees.end(), tree), g_trees.end());
    free_element(tree->root);
    delete tree;
}

TreeViewElement* getTreeViewRoot(TreeView* tree) { return tree ? tree->root : nullptr; }

TreeViewElement* addTreeViewItem(TreeView* tree, TreeViewElement* parent,
                                 const TreeViewItem* item) {
    ZW_Log_Call("addTreeViewItem", "%s", ZW_Log_Text(item ? item->text : nullptr).c_str());
    if (!tree) return nullptr;
    if (!parent) parent = tree->root;
    TreeViewElement* e = new_element(item);
    if (!e) return nullptr;
    e->parent = parent;
    parent->children.push_back(e);
    return e;
}

void removeTreeViewElement(TreeView* tree, TreeViewElement* element) {
    ZW_Log_Call("removeTreeViewElement", nullptr);
    if (!tree || !element || element == tree->root || !contains(tree->root, element)) return;
    if (contains(element, tree->selection)) tree->selection = nullptr;
    if (contains(element, tree->pending)) tree->pending = nullptr;
    std::vector<TreeViewElement*>& sib = element->parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), element), sib.end());
    free_element(element);
}

void clearTreeViewSelection(TreeView* tree) {
    ZW_Log_Call("clearTreeViewSelection", nullptr);
    if (tree) tree->selection = nullptr;
}

void setTreeViewSelection(TreeView* tree, TreeViewElement* element) {
    ZW_Log_Call("setTreeViewSelection", "%s", ZW_Log_Text(element ? element->text.c_str() : nullptr).c_str());
    if (tree && (!element || contains(tree->root, element))) tree->selection = element;
}

TreeViewElement* getTreeViewSelection(TreeView* tree) { return tree ? tree->selection : nullptr; }

void showTreeViewElement(TreeView* tree, TreeViewElement* element) {
    ZW_Log_Call("showTreeViewElement", "%s", ZW_Log_Text(element ? element->text.c_str() : nullptr).c_str());
    if (!tree || !element || !contains(tree->root, element)) return;
    for (TreeViewElement* p = element->parent; p; p = p->parent) p->item.state |= TREEVIEW_OPEN;
    tree->selection = element;
    scroll_to(tree, element);
    draw(tree);
}

void redrawTreeView(TreeView* tree) {
    ZW_Log_Call("redrawTreeView", nullptr);
    if (!tree) return;
    const int rows = (int)rows_of(tree).size();
    tree->scroll = std::max(0, std::min(tree->scroll, rows - visible_count(tree)));
    draw(tree);
}

void setTreeViewImages(TreeView* tree, const TreeViewImage* const* pictures, int count,
                       const int* variants, int kinds) {
    ZW_Log_Call("setTreeViewImages", "%d,%d", count, kinds);
    if (!tree) return;
    tree->pictures.clear();
    for (int i = 0; pictures && i < count; ++i)
        tree->pictures.push_back(pictures[i] ? *pictures[i] : TreeViewImage{0, {}});
    tree->variants.assign(variants ? variants : nullptr, variants ? variants + 4 * std::max(kinds, 0) : nullptr);
}

void setTreeViewArea(TreeView* tree, int x1, int y1, int x2, int y2, int background) {
    ZW_Log_Call("setTreeViewArea", "%d,%d,%d,%d,%d", x1, y1, x2, y2, background);
    if (!tree) return;
    tree->x1 = std::min(x1, x2);
    tree->y1 = std::min(y1, y2);
    tree->x2 = std::max(x1, x2);
    tree->y2 = std::max(y1, y2);
    tree->background = background;
}

void setTreeViewEventFct(TreeView* tree, TreeViewEventFct fct) {
    if (tree) tree->fct = fct;
}

void activateTreeView(TreeView* tree, int code) {
    ZW_Log_Call("activateTreeView", "%d", code);
    if (!tree) return;
    tree->sheet = ZW_Current_Sheet();
    tree->code = code;
    draw(tree);
}

int checkTreeViewEvent(TreeView* tree, int code) {
    if (!tree || code != tree->code || !tree->pending) return -1;
    TreeViewElement* e = tree->pending;
    const int bits = tree->pending_bits;
    tree->pending = nullptr;
    ZW_Log_Call("checkTreeViewEvent", "%s,%d", ZW_Log_Text(e->text.c_str()).c_str(), bits);
    return tree->fct ? tree->fct(tree, e, bits, 0)
                     : Default_TreeView_Check_Event_Fct(tree, e, bits, 0);
}

int Default_TreeView_Check_Event_Fct(TreeView* tree, TreeViewElement* element, int bits,
                                     int extra) {
    (void)extra;
    if (!tree || !element) return 0;
    if ((bits & TREEVIEW_EVENT_TOGGLE) && !(element->item.state & TREEVIEW_LEAF))
        element->item.state ^= TREEVIEW_OPEN;
    if (bits & (TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE)) tree->selection = element;
    redrawTreeView(tree);
    return 0;
}

const TreeViewItem* getTreeViewItem(const TreeViewElement* element) {
    return element ? &element->item : nullptr;
}

int isTreeViewElementOpen(const TreeViewElement* element) {
    return element && is_open(element) ? 1 : 0;
}

int getTreeViewDepth(const TreeViewElement* element) { return element ? depth_of(element) : -1; }

int getTreeViewRowCount(TreeView* tree) { return (int)rows_of(tree).size(); }

TreeViewElement* getTreeViewRow(TreeView* tree, int row) {
    std::vector<TreeViewElement*> rows = rows_of(tree);
    return row >= 0 && row < (int)rows.size() ? rows[(size_t)row] : nullptr;
}

TreeViewElement* getTreeViewNeighbour(TreeView* tree, TreeViewElement* element, int direction) {
    std::vector<TreeViewElement*> rows = rows_of(tree);
    auto it = std::find(rows.begin(), rows.end(), element);
    if (it == rows.end()) return nullptr;
    const long i = (it - rows.begin()) + (direction < 0 ? -1 : 1);
    return i >= 0 && i < (long)rows.size() ? rows[(size_t)i] : nullptr;
}

int getTreeViewScroll(TreeView* tree) { return tree ? tree->scroll : 0; }
