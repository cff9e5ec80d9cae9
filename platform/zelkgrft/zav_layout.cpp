// Layout records of the listing stream and the markup-aware string helpers.
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkgrft/zgrft_internal.h"

#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zw_core.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_stdio.h"

#include <algorithm>
#include <cstring>
#include <string>

// Formatted write through the handed-over table, else the module's own printf.
#define ZG_OUT(f, ...)                                      \
    do {                                                    \
        if (JUV_STDIO_FCT && JUV_STDIO_FCT->fprintf)        \
            JUV_STDIO_FCT->fprintf((f), __VA_ARGS__);       \
        else                                                \
            crt_fprintf((f), __VA_ARGS__);                  \
    } while (0)

namespace {

// Compact number text of a length in cm ("1", "-0.25").
std::string cm_text(double v) {
    char buf[64];
    // Six significant digits with trailing zeros dropped: 2.50 becomes "2.5" and 0.1234567 becomes
    // "0.123457".
    crt_snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

}  // namespace

// Like the other record writers here, it puts a keyword line first and its operands on the next
// line. A null stream is still logged but gets no record.
void ZAV_setFlags(FILE* f, int flags) {
    ZW_Log_Call("ZAV_setFlags", "%d", flags);
    if (f) ZG_OUT(f, "#SETFLAGS\n%d\n", flags);
}

void ZAV_setLayout(FILE* f, int layout) {
    ZW_Log_Call("ZAV_setLayout", "%d", layout);
    if (f) ZG_OUT(f, "#SETLAYOUT\n%d\n", layout);
}

void ZAV_setMarginsCM(FILE* f, int mode, double left, double right) {
    ZW_Log_Call("ZAV_setMarginsCM", "%d, %g, %g", mode, left, right);
    // %f keeps six decimals, so a margin of 1.5 is written as 1.500000, unlike the compact lengths
    // from cm_text.
    if (f) ZG_OUT(f, "#SETMARGINS\n%d %f %f\n", mode, left, right);
}

void ZAV_setMarginsChar(FILE* f, int mode, double left, double right, double a, double b) {
    ZW_Log_Call("ZAV_setMarginsChar", "%d, %g, %g, %g, %g", mode, left, right, a, b);
    if (f) ZG_OUT(f, "#SETMARGINSCHAR\n%d %f %f %f %f\n", mode, left, right, a, b);
}

void ZAV_pushMargins(FILE* f) {
    ZW_Log_Call("ZAV_pushMargins", nullptr);
    if (f) ZG_OUT(f, "#PUSHMARGINS\n");
}

void ZAV_popMargins(FILE* f, int flags) {
    ZW_Log_Call("ZAV_popMargins", "%d", flags);
    if (f) ZG_OUT(f, "#POPMARGINS\n%d\n", flags);
}

void ZAV_resetMaxMargin(FILE* f) {
    ZW_Log_Call("ZAV_resetMaxMargin", nullptr);
    if (f) ZG_OUT(f, "#RESETMAXMARGIN\n");
}

void ZAV_setYPositionCM(FILE* f, int mode, double dy) {
    ZW_Log_Call("ZAV_setYPositionCM", "%d, %g", mode, dy);
    if (f) ZG_OUT(f, "#SETYPOS\n%d %s\n", mode, cm_text(dy).c_str());
}

void ZAV_reserveSpaceCM(FILE* f, double h) {
    ZW_Log_Call("ZAV_reserveSpaceCM", "%g", h);
    if (f) ZG_OUT(f, "#RESERVESPACE\n%s\n", cm_text(h).c_str());
}

void ZAV_storeYPosition(FILE* f, int slot) {
    ZW_Log_Call("ZAV_storeYPosition", "%d", slot);
    // Slots run from 0 to 9; a call with another number is logged and leaves no record, and
    // ZAV_restoreYPosition applies the same range.
    if (f && slot >= 0 && slot <= 9) ZG_OUT(f, "#STOREYPOS\n%d\n", slot);
}

void ZAV_restoreYPosition(FILE* f, int slot) {
    ZW_Log_Call("ZAV_restoreYPosition", "%d", slot);
    if (f && slot >= 0 && slot <= 9) ZG_OUT(f, "#RESTOREYPOS\n%d\n", slot);
}

void ZAV_setBookmark(FILE* f, int id, const char* text) {
    ZW_Log_Call("ZAV_setBookmark", "%d, %s", id, ZW_Log_Text(text).c_str());
    if (!f) return;
    // The record is one line: line ends in the text become blanks.
    std::string t = text ? text : "";
    for (char& c : t)
        if (c == '\n' || c == '\r') c = ' ';
    // A null text leaves just the id and a blank on the operand line.
    ZG_OUT(f, "#BOOKMARK\n%d %s\n", id, t.c_str());
}

// Counts bytes, passing over each 0xCE together with the code byte after it: 'A', 0xCE, 't', 'B'
// gives 2.
int MT_String_Length(const char* text) {
    ZW_Log_Call("MT_String_Length", "%s", ZW_Log_Text(text).c_str());
    if (!text) return 0;
    int n = 0;
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p) {
        if (*p == 0xCE) {
            // A 0xCE right before the terminator ends the count; skipping a code byte there would
            // carry p past the end of the string.
            if (p[1] == 0) break;
            ++p;  // the code byte
            continue;
        }
        ++n;
    }
    return n;
}

char* Remove_ZAV_Escapes(const char* text, char* out, int size) {
    ZW_Log_Call("Remove_ZAV_Escapes", "%d", size);
    if (!out || size <= 0) return nullptr;
    // The stripped text is built in a string of its own, so out may be the same buffer as text.
    std::string s = Zg_Strip_Markup(text ? text : "");
    // One byte is kept for the terminator: with size 4, "abcdef" is cut to "abc", and size 1 gives
    // an empty string.
    size_t n = s.size() < (size_t)(size - 1) ? s.size() : (size_t)(size - 1);
    std::memcpy(out, s.data(), n);
    out[n] = 0;
    return out;
}

std::string Zg_Strip_Markup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c != 0xCE) {
            out += (char)c;
            continue;
        }
        // A 0xCE as the last byte has no code and is dropped.
        if (i + 1 >= text.size()) break;
        char code = text[++i];
        if (code == '{') {
            // Inline cell graphic up to its '}' (a line end stops it and stays).
            while (i + 1 < text.size() && text[i + 1] != '}' && text[i + 1] != '\n') ++i;
            // Steps onto the brace so that the loop's increment passes it. At a line end i stays
            // one short, and the next round copies the line end.
            if (i + 1 < text.size() && text[i + 1] == '}') ++i;
        } else if (code == 't') {
            // This code leaves a blank in the output; the remaining codes vanish along with their
            // 0xCE.
            out += ' ';
        }
    }
    return out;
}

void Draw_TreeViewImage(const void* image, int x, int y, int colour) {
    ZW_Log_Call("Draw_TreeViewImage", "%s, %d, %d, %d", image ? "image" : "null", x, y, colour);
    const TreeViewImage* t = static_cast<const TreeViewImage*>(image);
    if (!t || t->planes <= 0) return;
    // The plane count comes from the image data, so it is capped at the array's size before it
    // bounds the loops.
    int n = t->planes < TREEVIEW_PLANES_MAX ? t->planes : TREEVIEW_PLANES_MAX;
    int w = 0, h = 0;
    for (int i = 0; i < n; ++i) {
        // The box is the largest width and height over the planes, including those skipped below.
        // They all share its upper-left corner, so smaller planes are not centred one by one.
        w = std::max(w, (int)t->plane[i].width);
        h = std::max(h, (int)t->plane[i].height);
    }
    // Centres the box on the point: a width of 16 at x = 100 starts at 92, and an odd width of 15
    // starts at 93.
    int x1 = x - w / 2, y1 = y - h / 2;
    for (int i = 0; i < n; ++i) {
        const TreeViewPlane& p = t->plane[i];
        // A plane with a negative colour takes the caller's; if that is negative too, the plane is
        // left out.
        int ci = p.colour >= 0 ? p.colour : colour;
        if (ci < 0 || !p.bits || p.width <= 0 || p.height <= 0 || p.bytes_per_row <= 0) continue;
        zw_mask_view(x1, y1, p.width, p.height, p.bits, p.bytes_per_row, ci);
    }
}
