// Multi-line text editor item of the view areas: wrapping, caret, selection, keys, clipboard,
// the pop-up menu of extra characters and the fill and position bars.
#include "itools/view_editor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "juvlib/juv_heap.h"
#include "platform/zelkwin/zelkwin.h"

TextEditorState* Current_Text_Editor = nullptr;

namespace {

enum { LINE_STEP = 14, FIRST_BASELINE = 16, TEXT_INDENT = 7, PASTE_SIZE = 5000 };

int Width(const TextEditorState* st, const char* text, int k)
{
    if (k <= 0) return 0;
    if (st && st->font == 0) return 8 * k - 3;
    int left = 0, right = 0;
    pxQTxX(text, k, &left, &right);
    return right - left;
}

// Pixel offset of the boundary after k characters of a line.
int Boundary(const TextEditorState* st, const char* line, int k)
{
    return k == 0 ? 2 : Width(st, line, k) + 2;
}

char* Last_Caret(const TextEditorState* st)
{
    return st->buffer + (st->length > 0 ? st->length - 1 : 0);
}

void Clamp_Caret(TextEditorState* st)
{
    if (st->caret < st->buffer) st->caret = st->buffer;
    if (st->caret > Last_Caret(st)) st->caret = Last_Caret(st);
}

void Drop_Selection(TextEditorState* st) { st->selection_start = st->selection_end = nullptr; }

bool Has_Selection(const TextEditorState* st)
{
    return st->selection_start && st->selection_end && st->selection_start < st->selection_end;
}

// Index of the caret's line: the last line whose start is not after the caret.
int Caret_Line(const TextEditorState* st)
{
    int line = 0;
    for (int i = 0; i < st->line_count; ++i)
        if (st->lines[i] <= st->caret) line = i;
    return line;
}

// Characters of line i (with its line feed), 0 for the last table entry.
int Line_Length(const TextEditorState* st, int i)
{
    if (i < 0 || i + 1 >= st->line_count) return 0;
    return static_cast<int>(st->lines[i + 1] - st->lines[i]);
}

bool Add_Line(TextEditorState* st, char* s)
{
    if (st->line_count >= st->line_capacity) {
        int cap = st->line_capacity * 4;
        char** grown = static_cast<char**>(JUV_CALLOC(cap, sizeof(char*)));
        if (!grown) return false;
        if (st->lines) {
            std::memcpy(grown, st->lines, sizeof(char*) * st->line_count);
            JUV_FREE(st->lines);
        }
        st->lines = grown;
        st->line_capacity = cap;
    }
    st->lines[st->line_count++] = s;
    return true;
}

void Wrap(TextEditorState* st, int aw)
{
    st->line_count = 0;
    char* s = st->buffer;
    for (;;) {
        if (!Add_Line(st, s) || *s == 0) return;
        if (*s == '\n') {
            s += 1;
            continue;
        }
        if (s[1] == '\n') {
            s += 2;
            continue;
        }
        if (s[1] == 0) {
            s += 1;
            continue;
        }
        for (int k = 1;; ++k) {
            if (Width(st, s, k) > aw) {
                int end = k + (s[k] == '\n' ? 1 : 0);
                int blank = -1;
                for (int j = end - 1; j >= 0; --j)
                    if (s[j] == ' ') {
                        blank = j;
                        break;
                    }
                s += blank >= 0 ? blank + 1 : end;
                break;
            }
            if (s[k + 1] == '\n') {
                s += k + 2;
                break;
            }
            if (s[k + 1] == 0) {
                s += k + 1;
                break;
            }
        }
    }
}

void Draw_Chars(const TextEditorState* st, int x, int y, const char* text, int n)
{
    if (n <= 0) return;
    if (st->font != 0) {
        pxText(x, y, text, n);
        return;
    }
    for (int i = 0; i < n; ++i) pxText(x + 8 * i, y, text + i, 1);
}

void Redraw_Text(TextEditorState* st)
{
    if (st->item) Draw_Text_Editor_Text(st->item, st->left, st->top, st->right, st->bottom);
}

void Erase_Cursor(TextEditorState* st)
{
    if (st->caret_x == 0) return;
    pxFgc(st->erase_colour);
    pxLine(st->caret_x, st->caret_y - 10, st->caret_x, st->caret_y + 4);
    st->caret_x = 0;
}

void Keep_Caret_Visible(TextEditorState* st)
{
    int a = Caret_Line(st);
    if (a < st->first_line) {
        st->first_line = a;
        Redraw_Text(st);
    } else if (a - st->visible_lines > st->first_line) {
        st->first_line = a - st->visible_lines;
        Redraw_Text(st);
    }
}

void After_Change(TextEditorState* st)
{
    Erase_Cursor(st);
    Redraw_Text(st);
    Keep_Caret_Visible(st);
    Draw_Text_Editor_Cursor(st);
}

void Insert_Char(TextEditorState* st, int c)
{
    if (st->length >= st->capacity) return;
    Clamp_Caret(st);
    std::memmove(st->caret + 1, st->caret, std::strlen(st->caret) + 1);
    *st->caret = static_cast<char>(c == 13 ? '\n' : c);
    ++st->caret;
    ++st->length;
}

void Copy_Selection(const TextEditorState* st)
{
    if (!Has_Selection(st)) return;
    std::string copy(st->selection_start, st->selection_end);
    JUVSetClipboardText(copy.c_str());
}

void Paste(TextEditorState* st)
{
    Delete_Text_Editor_Selection(st);
    static char clip[PASTE_SIZE];
    int n = JUVGetClipboardText(clip, PASTE_SIZE);
    if (n <= 0 || st->length >= st->capacity) return;
    n = std::min(n, PASTE_SIZE - 1);
    for (int i = 0; i < n && st->length < st->capacity; ++i) {
        char c = clip[i];
        if (c == 0) break;
        // A carriage return before a line feed is part of one line end.
        if (c == '\r' && i + 1 < n && clip[i + 1] == '\n') continue;
        Insert_Char(st, c == '\r' ? '\n' : static_cast<unsigned char>(c));
    }
}

void Delete_At(TextEditorState* st, char* at)
{
    std::memmove(at, at + 1, std::strlen(at + 1) + 1);
    --st->length;
}

void Handle_Key(TextEditorState* st, int key)
{
    switch (key) {
    case 3: Copy_Selection(st); break;
    case 24:
        Copy_Selection(st);
        Delete_Text_Editor_Selection(st);
        break;
    case 22: Paste(st); break;
    case 1:
        st->selection_start = st->buffer;
        st->selection_end = Last_Caret(st);
        st->caret = st->selection_end;
        break;
    case ZW_KEY_LEFT:
    case ZW_KEY_RIGHT:
        Drop_Selection(st);
        st->caret += key == ZW_KEY_LEFT ? -1 : 1;
        Clamp_Caret(st);
        break;
    case ZW_KEY_UP: Move_Text_Editor_Cursor(st, -1); break;
    case ZW_KEY_DOWN: Move_Text_Editor_Cursor(st, 1); break;
    case ZW_KEY_PGUP: Move_Text_Editor_Cursor(st, -st->visible_lines); break;
    case ZW_KEY_PGDN: Move_Text_Editor_Cursor(st, st->visible_lines); break;
    case ZW_KEY_HOME:
    case ZW_KEY_END: {
        Drop_Selection(st);
        int line = Caret_Line(st);
        if (line < st->line_count) {
            char* start = st->lines[line];
            int n = Line_Length(st, line);
            st->caret = key == ZW_KEY_HOME || n == 0 ? start : start + n - 1;
        }
        Clamp_Caret(st);
        break;
    }
    case 375:
    case 373:
        Drop_Selection(st);
        st->caret = key == 375 ? st->buffer : Last_Caret(st);
        break;
    case ZW_KEY_BACKSPACE:
    case ZW_KEY_DEL:
        if (Has_Selection(st)) {
            Delete_Text_Editor_Selection(st);
        } else if (key == ZW_KEY_BACKSPACE) {
            Drop_Selection(st);
            if (st->caret > st->buffer) {
                --st->caret;
                Delete_At(st, st->caret);
            }
        } else {
            Drop_Selection(st);
            if (st->length > 0 && st->caret < st->buffer + st->length - 1)
                Delete_At(st, st->caret);
        }
        break;
    default:
        if ((key >= 32 && key <= 255) || key == ZW_KEY_ENTER) {
            Delete_Text_Editor_Selection(st);
            Insert_Char(st, key);
        }
        break;
    }
    After_Change(st);
}

bool Inside_Editor(const TextEditorState* st, int x, int y)
{
    return x >= st->left && x <= st->right && y >= st->top && y <= st->bottom;
}

// Press inside: the caret follows the mouse; a drag selects.
void Drag(TextEditorState* st)
{
    Erase_Cursor(st);
    Drop_Selection(st);
    Place_Text_Editor_Cursor(st);
    char* anchor = st->caret;
    int px = M_XPOS, py = M_YPOS;
    bool dragging = false;
    Redraw_Text(st);
    Draw_Text_Editor_Cursor(st);
    while (M_LEFT) {
        JUVMessage msg;
        InitJUVMessage(&msg);
        msg.word[6] = 50;
        int kind = GetJUVMessage(0x40000021, &msg);
        if (kind == ZW_MSG_LEAVE || kind == ZW_MSG_LEFT_UP || !M_LEFT) break;
        if (!dragging && (std::abs(M_XPOS - px) > 5 || std::abs(M_YPOS - py) > 5))
            dragging = true;
        if (!dragging) continue;
        if (M_YPOS >= st->bottom && st->first_line + st->visible_lines < st->line_count - 2) {
            ++st->first_line;
            Redraw_Text(st);
            JUVSleep(50);
        } else if (M_YPOS <= st->top && st->first_line > 0) {
            --st->first_line;
            Redraw_Text(st);
            JUVSleep(50);
        }
        Place_Text_Editor_Cursor(st);
        st->selection_start = std::min(anchor, st->caret);
        st->selection_end = std::max(anchor, st->caret);
        Erase_Cursor(st);
        Redraw_Text(st);
        Draw_Text_Editor_Cursor(st);
    }
    if (!dragging || !Has_Selection(st)) {
        Drop_Selection(st);
        Erase_Cursor(st);
        Redraw_Text(st);
        Draw_Text_Editor_Cursor(st);
    }
}

}  // namespace

void Measure_Text_Editor_Text(const char* text, int k, int* extent)
{
    if (extent) *extent = Width(Current_Text_Editor, text, k);
}

void Draw_Text_Editor_Text(ScrollViewItem* item, int x1, int y1, int x2, int y2)
{
    TextEditorState* st = item ? item->object2.editor : nullptr;
    if (!st || !st->buffer) return;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    int cx1 = std::max(x1 + 1, vx1), cy1 = std::max(y1 + 1, vy1);
    int cx2 = std::min(x2 - 1, vx2), cy2 = std::min(y2 - 1, vy2);
    int visible = (y2 - y1 - 22) / LINE_STEP;
    st->visible_lines = visible;
    int aw = x2 - x1 - 20;
    int tx = x1 + TEXT_INDENT;
    bool shown = cx1 <= cx2 && cy1 <= cy2;
    if (shown) {
        pxView(cx1, cy1, cx2, cy2);
        pxFgc(item->extra);
        pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    }
    if (st->font != 0) Pop_RFont(st->font);
    Wrap(st, aw);
    if (shown) {
        int sel_colour = Nearest_Color_Index(153, 180, 209);
        int baseline = y1 + FIRST_BASELINE;
        for (int i = st->first_line; i <= st->first_line + visible && i + 1 < st->line_count;
             ++i) {
            char* ls = st->lines[i];
            char* le = st->lines[i + 1];
            if (Has_Selection(st) && st->selection_start < le && st->selection_end > ls) {
                char* os = std::max(ls, st->selection_start);
                char* oe = std::min(le, st->selection_end);
                int sx1 = os == ls ? tx + 1 : tx + Width(st, ls, int(os - ls)) + 1;
                int sx2 = tx + Width(st, ls, int(oe - ls)) + 1;
                pxFgc(sel_colour);
                pxRect(sx1, baseline - 10, sx2, baseline + 2);
            }
            int n = static_cast<int>(le - ls);
            if (n > 0 && ls[n - 1] == '\n') --n;
            pxFgc(item->colour);
            Draw_Chars(st, tx, baseline, ls, n);
            baseline += LINE_STEP;
        }
    }
    st->caret_x = 0;
    if (st->font != 0) Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
}

void Draw_Text_Editor_Cursor(TextEditorState* st)
{
    if (!st || !st->caret || st->line_count == 0) return;
    int line = Caret_Line(st);
    if (line < st->first_line || line > st->first_line + st->visible_lines) return;
    char* start = st->lines[line];
    int x = st->left + TEXT_INDENT;
    if (st->caret != start) x += 2 + Width(st, start, int(st->caret - start));
    int y = st->top + FIRST_BASELINE + LINE_STEP * (line - st->first_line);
    pxFgc(Nearest_Color_Index(0, 0, 255));
    pxLine(x, y - 10, x, y + 4);
    st->caret_x = x;
    st->caret_y = y;
}

void Redraw_Text_Editor_Cursor(TextEditorState* st)
{
    if (!st) return;
    Erase_Cursor(st);
    Draw_Text_Editor_Cursor(st);
}

void Place_Text_Editor_Cursor(TextEditorState* st)
{
    if (!st || st->line_count == 0) return;
    int line = std::max(0, (M_YPOS - st->top - 7) / LINE_STEP + st->first_line);
    if (line >= st->line_count - 1) {
        st->caret = Last_Caret(st);
        return;
    }
    char* ls = st->lines[line];
    int n = Line_Length(st, line);
    if (*ls == '\n' || n == 0) {
        st->caret = ls;
        Clamp_Caret(st);
        return;
    }
    int target = M_XPOS - st->left - TEXT_INDENT;
    int prev_k = 0, prev_off = Boundary(st, ls, 0);
    int k = 0, off = prev_off;
    for (;;) {
        off = Boundary(st, ls, k);
        if (off > target || k >= n) break;
        prev_k = k;
        prev_off = off;
        ++k;
    }
    int pick = k;
    if (k != prev_k && target - prev_off < off - target) pick = prev_k;
    pick = std::min(pick, n - 1);
    st->caret = ls + pick;
    Clamp_Caret(st);
}

void Move_Text_Editor_Cursor(TextEditorState* st, int lines)
{
    if (!st || st->line_count == 0) return;
    Drop_Selection(st);
    Erase_Cursor(st);
    Redraw_Text(st);
    int line = Caret_Line(st);
    if (lines < 0 && line == 0) return;
    if (lines > 0 && line >= st->line_count - 2) return;
    int old = Boundary(st, st->lines[line], int(st->caret - st->lines[line]));
    int t = std::max(0, std::min(line + lines, st->line_count - 1));
    char* ls = st->lines[t];
    int n = Line_Length(st, t);
    int k = 0;
    while (k < n - 1 && Boundary(st, ls, k) < old) ++k;
    st->caret = ls + k;
    Clamp_Caret(st);
    Keep_Caret_Visible(st);
    Redraw_Text_Editor_Cursor(st);
}

void Delete_Text_Editor_Selection(TextEditorState* st)
{
    if (!st) return;
    if (!Has_Selection(st)) {
        Drop_Selection(st);
        return;
    }
    char* s = st->selection_start;
    char* e = st->selection_end;
    size_t total = std::strlen(st->buffer);
    size_t tail = std::strlen(e);
    std::memmove(s, e, tail + 1);
    size_t now = static_cast<size_t>(s - st->buffer) + tail;
    std::memset(st->buffer + now, 0, total - now);
    st->caret = s;
    Drop_Selection(st);
    st->length = static_cast<int>(now);
    Erase_Cursor(st);
    Redraw_Text(st);
    Keep_Caret_Visible(st);
}

void Insert_Text_Editor_Special_Character(void)
{
    int code = Get_UserSelected_SpecialCharacter();
    TextEditorState* st = Current_Text_Editor;
    if (code < 0 || !st) return;
    Delete_Text_Editor_Selection(st);
    Insert_Char(st, code);
}

void Draw_Text_Editor_Scrollbar(TextEditorState* st)
{
    if (!st) return;
    if (st->capacity > 0) {
        double fill = double(st->right - st->left - 7) * st->length / st->capacity;
        pxFgc(Nearest_Color_Index(255, 140, 140));
        pxRect(st->left + 2, st->bottom - 3, st->left + 2 + int(fill), st->bottom - 2);
    }
    if (st->line_count > st->visible_lines && st->line_count > 1) {
        float h = float(st->bottom - st->top - 4);
        int p1 = int(float(st->first_line) / float(st->line_count - 1) * h);
        int p2 = int(float(st->first_line + st->visible_lines + 1) / float(st->line_count - 1) * h);
        pxFgc(Nearest_Color_Index(88, 199, 143));
        pxRect(st->right - 3, st->top + 2 + p1, st->right - 2, st->top + 2 + p2);
    }
}

int Edit_Text_Editor_Item(ScrollViewArea* area, ScrollViewItem* item, int x1, int y1, int x2,
                          int y2, const ViewScreen& screen)
{
    (void)area;
    TextEditorState* st = item ? item->object2.editor : nullptr;
    if (!st || !st->buffer) return 0;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(std::max(screen.left, x1), std::max(screen.top, y1), std::min(screen.right, x2),
           std::min(screen.bottom, y2));
    st->left = x1;
    st->top = y1;
    st->right = x2;
    st->bottom = y2;
    st->erase_colour = item->extra;
    st->text_colour = item->colour;
    st->buffer = item->text;
    st->item = item;
    st->length = static_cast<int>(std::strlen(st->buffer));
    if (!st->caret || st->caret < st->buffer || st->caret > st->buffer + st->length)
        st->caret = st->buffer;
    Current_Text_Editor = st;
    if (st->font != 0) Pop_RFont(st->font);

    Redraw_Text(st);
    Place_Text_Editor_Cursor(st);
    Draw_Text_Editor_Cursor(st);
    Draw_Text_Editor_Scrollbar(st);
    GetJUVMessage(1, nullptr);
    for (;;) {
        JUVMessage msg;
        InitJUVMessage(&msg);
        int kind = GetJUVMessage(0x1400A, &msg);
        if (kind == ZW_MSG_WHEEL) {
            int steps = msg.word[3];
            if (steps < 0 && st->first_line + st->visible_lines < st->line_count - 2) {
                ++st->first_line;
                Move_Text_Editor_Cursor(st, 1);
            } else if (steps > 0 && st->first_line > 0) {
                --st->first_line;
                Move_Text_Editor_Cursor(st, -1);
            }
            Erase_Cursor(st);
            Redraw_Text(st);
            Draw_Text_Editor_Cursor(st);
        } else if (kind == ZW_MSG_LEAVE ||
                   (kind == ZW_MSG_LEFT_DOWN && !Inside_Editor(st, M_XPOS, M_YPOS))) {
            // A press outside (or the host taking the input away) ends editing.
            break;
        } else if (kind == ZW_MSG_LEFT_DOWN) {
            Drag(st);
        } else if (kind == ZW_MSG_RIGHT_DOWN) {
            MenueEntry menu[1] = {
                {"Sonderzeichen", "_SPEC", Insert_Text_Editor_Special_Character, 1, nullptr, 0}};
            Menue_Manager(menu, 1);
            Erase_Cursor(st);
            Redraw_Text(st);
            Keep_Caret_Visible(st);
            Draw_Text_Editor_Cursor(st);
        } else if (kind == ZW_MSG_KEY) {
            do Handle_Key(st, getkey());
            while (hitkey() >= 0);
        }
        Draw_Text_Editor_Scrollbar(st);
    }
    Erase_Cursor(st);
    st->first_line = 0;
    Drop_Selection(st);
    Redraw_Text(st);
    if (st->font != 0) Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
    Current_Text_Editor = nullptr;
    return 0;
}
