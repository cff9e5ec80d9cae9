// Detail blocks in "NWDP.TMP" and other block files.
#include "dozuriro/extraction/dz_detail.h"

#include <cstring>

#include "juvlib/juv_files.h"
#include "platform/msvcrt/msvcrt.h"

// Writes labelled text blocks into a shared listing file or another stream and later copies chosen
// blocks back out by their label. A single open-block record ties the writers together: beginning
// a block ends the previous one in whichever stream it was written to, so blocks do not nest. The
// listing has to be opened before text is appended or blocks are begun in it. Copying rescans the
// source from its start and picks lines by comparing them with rebuilt markers.
FILE* NachweisListing = nullptr;

namespace {

const char* const kNwdpName = "NWDP.TMP";

// Pieces of a line read at a time.
enum { LINE_PIECE = 200, MARKER_CUT = 20 };

struct OpenBlock {
    int32_t object;
    int32_t group;  // < 0: no block open
    int32_t kind;
    FILE* file;
};

// A negative group alone means that no block is open; the other fields may still hold values then.
OpenBlock g_open = {-1, -1, -1, nullptr};

void Clear_Open_Block(void)
{
    g_open.object = -1;
    g_open.group = -1;
    g_open.kind = -1;
    g_open.file = nullptr;
}

// "#{" / "#}" / "#?" marker of (object, group, kind) into buf.
void Make_Marker(char* buf, size_t size, char tag, int32_t object, int32_t group, int32_t kind)
{
    // Object 12, group 3, kind 100 with tag '{' gives "#{000012-03-0100", 16 characters. Larger
    // numbers widen the text, since the widths are minimums.
    crt_snprintf(buf, size, "#%c%6.6d-%2.2d-%4.4d", tag, object, group, kind);
}

// Writes the end line of the open block into its file and clears the state.
// 1 when written (or nothing was open), 0 on a failed write (the state is cleared too).
int End_Open_Block(void)
{
    if (g_open.group < 0) {
        Clear_Open_Block();
        return 1;
    }
    FILE* fp = g_open.file;
    char line[64];
    Make_Marker(line, sizeof line, '}', g_open.object, g_open.group, g_open.kind);
    // Cleared only after the marker is built from it, and before the write, so a failed write
    // leaves no block open.
    Clear_Open_Block();
    if (!fp) return 1;
    return crt_fprintf(fp, "%s\n", line) > 0 ? 1 : 0;
}

} // namespace

FILE* Open_NWDP_File(const char* mode)
{
    if (NachweisListing) {
        // An open listing ignores mode. The seek makes new text append after a copy has moved the
        // position, and C requires such a call between reading and writing.
        std::fseek(NachweisListing, 0, SEEK_END);
        return NachweisListing;
    }
    NachweisListing = Open_Prefixed_File(kNwdpName, mode ? mode : "w+");
    Clear_Open_Block();
    return NachweisListing;
}

FILE* Get_NWDP_File(void)
{
    return NachweisListing;
}

int Begin_Detail_Block(FILE* fp, int32_t object, int32_t group, int32_t kind)
{
    if (!fp) return 0;
    if (g_open.group >= 0) {
        if (g_open.file == fp && g_open.object == object && g_open.group == group &&
            g_open.kind == kind)
            return 1;
        if (!End_Open_Block()) return 0;
    }
    g_open.object = object;
    g_open.group = group;
    g_open.kind = kind;
    g_open.file = fp;
    // The negative group just stored already marks the state as having no open block.
    if (group < 0) return 0;
    char line[64];
    Make_Marker(line, sizeof line, '{', object, group, kind);
    return crt_fprintf(fp, "%s\n", line) > 0 ? 1 : 0;
}

int Begin_NWDP_Block(int32_t object, int32_t group, int32_t kind)
{
    if (!NachweisListing) return 0;
    return Begin_Detail_Block(NachweisListing, object, group, kind);
}

int End_Detail_Block(FILE* fp)
{
    if (!fp) return 0;
    return End_Open_Block();
}

int End_NWDP_Block(void)
{
    if (!NachweisListing) return 0;
    return End_Detail_Block(NachweisListing);
}

int Close_NWDP_File(void)
{
    if (!NachweisListing) return 0;
    // Must come before fclose, because the end line may still have to go into this stream.
    End_Open_Block();
    std::fclose(NachweisListing);
    NachweisListing = nullptr;
    return Remove_Prefixed_File(kNwdpName) ? 1 : 0;
}

int Remove_NWDP_File(void)
{
    if (NachweisListing) {
        // A block left open in the closed stream must not be ended into it later.
        if (g_open.file == NachweisListing) Clear_Open_Block();
        std::fclose(NachweisListing);
        NachweisListing = nullptr;
    }
    return Remove_Prefixed_File(kNwdpName) ? 1 : 0;
}

int Append_File_To_NWDP(FILE* text, const char* prefix)
{
    if (!text || !NachweisListing) return 0;
    std::rewind(text);
    char piece[LINE_PIECE];
    bool line_start = true;
    while (std::fgets(piece, sizeof piece, text)) {
        if (line_start && prefix) std::fputs(prefix, NachweisListing);
        std::fputs(piece, NachweisListing);
        size_t n = std::strlen(piece);
        // A line longer than 199 characters arrives in several pieces; only its first gets the
        // prefix. A 450-character line is read as 199, 199 and the rest, with one prefix.
        line_start = n > 0 && piece[n - 1] == '\n';
    }
    return std::ferror(NachweisListing) ? 0 : 1;
}

int Copy_Block_From_File(FILE* block_file, FILE* target, int32_t object, int32_t group,
                         int32_t kind)
{
    if (!block_file) return 0;
    if (!target) return 0;
    std::rewind(block_file);
    char head[64], tail[64];
    Make_Marker(head, sizeof head, '{', object, group, kind);
    Make_Marker(tail, sizeof tail, '}', object, group, kind);
    // Shortens only markers with unusually wide numbers; a 16-character marker already ends before
    // this position.
    head[MARKER_CUT] = '\0';
    tail[MARKER_CUT] = '\0';
    const size_t head_len = std::strlen(head), tail_len = std::strlen(tail);
    char piece[LINE_PIECE];
    bool copying = false;
    int result = 1;
    while (std::fgets(piece, sizeof piece, block_file)) {
        // Comparing just the marker length ignores the line end. A "#?" line inside a block
        // matches neither marker and is copied as text.
        if (std::strncmp(piece, head, head_len) == 0) {
            copying = true;
        } else if (std::strncmp(piece, tail, tail_len) == 0) {
            copying = false;
        } else if (copying && std::fputs(piece, target) == EOF) {
            result = 0;
            break;
        }
    }
    // Reading to the end sets the end-of-file state, which is reset here for later use of the
    // stream.
    std::clearerr(block_file);
    return result;
}

int Copy_NWDP_Block(FILE* target, int32_t object, int32_t group, int32_t kind)
{
    if (!NachweisListing) return 0;
    return Copy_Block_From_File(NachweisListing, target, object, group, kind);
}

const char* Format_Block_Marker(int32_t object, int32_t group, int32_t kind, int type)
{
    static char text[64];
    switch (type) {
    case 0: crt_snprintf(text, sizeof text, "%6.6d", object); break;
    case 1: Make_Marker(text, sizeof text, '{', object, group, kind); break;
    case 2: Make_Marker(text, sizeof text, '}', object, group, kind); break;
    default: Make_Marker(text, sizeof text, '?', object, group, kind); break;
    }
    return text;
}
