// Proof message log, message-block file and proof data record.
#include "dozuriro/model/nchwdata.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const char kSource[] = "nchwdata.cpp";
const char kMessageFile[] = "nw.erf";
const char kStatusFile[] = "nw.rti";
const char kBlockFile[] = "NWEP.TMP";

// ---- Message log ---------------------------------------------------------------------------

enum { LOG_CLOSED = 0, LOG_OPEN = 1, LOG_BROKEN = 2 };
enum { STATUS_2_WRITTEN = 0x1, STATUS_3_WRITTEN = 0x2 };

struct MessageLog {
    int state;
    int status;
    FILE* messages;
    FILE* status_file;
    char name[NW_MESSAGE_NAME_MAX + 1];
};

MessageLog g_log = {LOG_CLOSED, 0, nullptr, nullptr, ""};
int g_calculation_running = 0;

[[noreturn]] void End_On_Error(int number, const char* text)
{
    if (g_calculation_running) {
        g_calculation_running = 0;
        NachweisAbbruch abbruch = {number, ""};
        std::strncat(abbruch.text, text, NW_ABBRUCH_TEXT_MAX - 1);
        throw abbruch;
    }
    std::exit(0);
}

void Break_Log(int number, int error)
{
    PrintMessage("Fehler beim Schreiben der Fehlermeldung %d !!!\n%s", number,
                 std::strerror(error));
    g_log.state = LOG_BROKEN;
}

// Opens both files on the first message; 0 (errno kept) when either cannot be opened.
int Open_Log(void)
{
    g_log.messages = Open_Prefixed_File(kMessageFile, "w");
    if (!g_log.messages) return 0;
    g_log.status_file = Open_Prefixed_File(kStatusFile, "w");
    if (!g_log.status_file) {
        int error = errno;
        std::fclose(g_log.messages);
        g_log.messages = nullptr;
        errno = error;
        return 0;
    }
    g_log.state = LOG_OPEN;
    g_log.status = 0;
    return 1;
}

// Status line and message; 0 (errno kept) at the first failed write.
int Write_Message(int number, int kind, const char* format, va_list ap)
{
    errno = 0;
    int bit = kind == NW_MELDUNG_FEHLER ? STATUS_3_WRITTEN : STATUS_2_WRITTEN;
    if (!(g_log.status & bit)) {
        const char* line = bit == STATUS_3_WRITTEN ? "STAT 3\n" : "STAT 2\n";
        if (std::fputs(line, g_log.status_file) < 0 || std::fflush(g_log.status_file) != 0)
            return 0;
        g_log.status |= bit;
    }
    int written = kind == NW_MELDUNG_FEHLER ? number : -number;
    int n = written != 0 ? crt_fprintf(g_log.messages, "\n#NO %d %s ", written, g_log.name)
                         : crt_fprintf(g_log.messages, "\n#TX\n");
    if (n < 0) return 0;
    if (format && crt_vfprintf(g_log.messages, format, ap) < 0) return 0;
    if (std::fputc('\n', g_log.messages) == EOF || std::fflush(g_log.messages) != 0) return 0;
    return 1;
}

// ---- Message blocks ------------------------------------------------------------------------

struct BlockState {
    FILE* block_file;  // "NWEP.TMP" while open
    FILE* file;        // file of the open block
    int id;
    int group;         // negative: no block open
    int kind;
};

BlockState g_blocks = {nullptr, nullptr, -1, -1, -1};

void Clear_Block(void)
{
    g_blocks.file = nullptr;
    g_blocks.id = -1;
    g_blocks.group = -1;
    g_blocks.kind = -1;
}

enum { MARKER_SIZE = 64, MARKER_KEY_MAX = 20 };

void Format_Marker(char* buf, int id, int group, int kind, int which)
{
    char id_part[16];
    if (id < 0)
        std::strcpy(id_part, "******");
    else
        crt_snprintf(id_part, sizeof id_part, "%6.6d", id);
    if (which == 0) {
        std::strcpy(buf, id_part);
        return;
    }
    const char* lead = which == 1 ? "#{" : which == 2 ? "#}" : "#?";
    crt_snprintf(buf, MARKER_SIZE, "%s%s-%2.2d-%4.4d", lead, id_part, group, kind);
}

// End line of the open block into its file; the record is cleared. Characters written.
int Write_Open_Block_End(void)
{
    char line[MARKER_SIZE];
    Format_Marker(line, g_blocks.id, g_blocks.group, g_blocks.kind, 2);
    FILE* f = g_blocks.file;
    Clear_Block();
    int n = f ? crt_fprintf(f, "%s\n", line) : 0;
    return n > 0 ? n : 0;
}

} // namespace

// ---- Message log -------------------------------------------------------------------------------

int Log_Nachweis_Message(int number, int kind, const char* format, ...)
{
    if (kind == NW_MELDUNG_KEINE) return 0;
    number &= 0xFFFF;
    // The text of an error goes with the unwinding calculation.
    char text[NW_ABBRUCH_TEXT_MAX] = "";
    if (kind == NW_MELDUNG_FEHLER) {
        int used = g_log.name[0] ? crt_snprintf(text, sizeof text, "%s ", g_log.name) : 0;
        if (format && used >= 0 && used < (int)sizeof text) {
            va_list ap;
            va_start(ap, format);
            crt_vsnprintf(text + used, sizeof text - (size_t)used, format, ap);
            va_end(ap);
        }
    }
    if (g_log.state == LOG_BROKEN) {
        if (kind == NW_MELDUNG_FEHLER) End_On_Error(number, text);
        return 0;
    }

    int ok = g_log.state == LOG_OPEN || Open_Log();
    if (ok) {
        va_list ap;
        va_start(ap, format);
        ok = Write_Message(number, kind, format, ap);
        va_end(ap);
    }
    if (!ok) Break_Log(number, errno);
    if (kind == NW_MELDUNG_FEHLER) End_On_Error(number, text);
    return ok;
}

void Close_Nachweis_Message_Log(void)
{
    if (g_log.messages) std::fclose(g_log.messages);
    if (g_log.status_file) std::fclose(g_log.status_file);
    g_log = MessageLog{LOG_CLOSED, 0, nullptr, nullptr, ""};
}

const char* Set_Nachweis_MessageName(const char* text)
{
    g_log.name[0] = '\0';
    if (!text) return nullptr;
    std::strncat(g_log.name, text, NW_MESSAGE_NAME_MAX);
    return g_log.name;
}

int Set_Nachweis_Berechnung_Laeuft(int running)
{
    int previous = g_calculation_running;
    g_calculation_running = running ? 1 : 0;
    return previous;
}

int Is_Nachweis_Berechnung_Laeuft(void)
{
    return g_calculation_running;
}

// ---- Message blocks --------------------------------------------------------------------------

FILE* Open_NWEP_File(const char* mode)
{
    if (g_blocks.block_file) {
        std::fseek(g_blocks.block_file, 0, SEEK_END);
        return g_blocks.block_file;
    }
    FILE* f = Open_Prefixed_File(kBlockFile, mode ? mode : "w+");
    if (f) {
        g_blocks.block_file = f;
        Clear_Block();
    }
    return f;
}

FILE* Get_NWEP_File(void)
{
    return g_blocks.block_file;
}

int Close_NWEP_File(void)
{
    if (!g_blocks.block_file) return 0;
    if (g_blocks.group >= 0) Write_Open_Block_End();
    std::fclose(g_blocks.block_file);
    g_blocks.block_file = nullptr;
    return Remove_Prefixed_File(kBlockFile);
}

int Remove_NWEP_File(void)
{
    if (g_blocks.block_file) {
        // A block still open in the file must not keep its closed stream.
        if (g_blocks.file == g_blocks.block_file) Clear_Block();
        std::fclose(g_blocks.block_file);
        g_blocks.block_file = nullptr;
    }
    return Remove_Prefixed_File(kBlockFile);
}

int Begin_Message_Block(FILE* fp, int id, int group, int kind)
{
    if (!fp) return 0;
    if (g_blocks.group >= 0) {
        if (g_blocks.file == fp && g_blocks.id == id && g_blocks.group == group &&
            g_blocks.kind == kind)
            return 1;
        if (g_blocks.file && Write_Open_Block_End() == 0) return 0;
    }
    g_blocks.file = fp;
    g_blocks.id = id;
    g_blocks.group = group;
    g_blocks.kind = kind;
    if (group < 0) return 0;
    char line[MARKER_SIZE];
    Format_Marker(line, id, group, kind, 1);
    return crt_fprintf(fp, "%s\n", line) > 0 ? 1 : 0;
}

int Begin_NWEP_Block(int id, int group, int kind)
{
    return g_blocks.block_file ? Begin_Message_Block(g_blocks.block_file, id, group, kind) : 0;
}

int End_Message_Block(FILE* fp)
{
    if (!fp) return 0;
    if (g_blocks.group < 0) return 1;
    return Write_Open_Block_End() > 0 ? 1 : 0;
}

int End_NWEP_Block(void)
{
    return g_blocks.block_file ? End_Message_Block(g_blocks.block_file) : 0;
}

int Append_File_To_NWEP(FILE* source, const char* prefix)
{
    FILE* target = g_blocks.block_file;
    if (!source || !target) return 0;
    std::rewind(source);
    char buf[512];
    bool line_start = true;
    while (crt_fgets_line(buf, sizeof buf, source)) {
        if (line_start && prefix) std::fputs(prefix, target);
        std::fputs(buf, target);
        size_t n = std::strlen(buf);
        line_start = n > 0 && buf[n - 1] == '\n';
    }
    return std::ferror(target) ? 0 : 1;
}

int Copy_Message_Block(FILE* source, FILE* target, int id, int group, int kind)
{
    if (!source || !target) return 0;
    std::rewind(source);
    char start[MARKER_SIZE], end[MARKER_SIZE];
    Format_Marker(start, id, group, kind, 1);
    Format_Marker(end, id, group, kind, 2);
    start[MARKER_KEY_MAX] = '\0';
    end[MARKER_KEY_MAX] = '\0';
    size_t start_len = std::strlen(start), end_len = std::strlen(end);

    char buf[200];
    bool inside = false, line_start = true;
    int result = 1;
    while (crt_fgets_line(buf, sizeof buf, source)) {
        bool at_start = line_start;
        size_t n = std::strlen(buf);
        line_start = n > 0 && buf[n - 1] == '\n';
        if (!inside) {
            if (at_start && std::strncmp(buf, start, start_len) == 0) inside = true;
        } else if (at_start && std::strncmp(buf, end, end_len) == 0) {
            inside = false;
        } else if (std::fputs(buf, target) < 0) {
            result = 0;
            break;
        }
    }
    std::clearerr(source);
    return result;
}

int Copy_NWEP_Block(FILE* target, int id, int group, int kind)
{
    FILE* source = g_blocks.block_file;
    if (!source) return 0;
    int result = Copy_Message_Block(source, target, id, group, kind);
    // Blocks are written at the end of the file again.
    std::fseek(source, 0, SEEK_END);
    return result;
}

const char* Format_Message_Block_Marker(int id, int group, int kind, int which)
{
    static char marker[MARKER_SIZE];
    Format_Marker(marker, id, group, kind, which);
    return marker;
}

// ---- Proof data record -------------------------------------------------------------------------

NachweisDaten* Create_NachweisDaten(int32_t code, int32_t n_reals, int32_t n_ints,
                                    NachweisBeschreibungFct lookup)
{
    if (n_reals < 0) n_reals = 0;
    if (n_ints < 0) n_ints = 0;
    NachweisDatenBeschreibung* description = lookup ? lookup(code) : nullptr;
    int32_t n_extra = description && description->staebe > 0 ? description->staebe : 0;

    uint64_t bytes = 8u * static_cast<uint64_t>(n_reals) + 4u * static_cast<uint64_t>(n_ints) +
                     4u * static_cast<uint64_t>(n_extra);
    if (bytes > static_cast<uint64_t>(INT32_MAX)) return nullptr;
    size_t size = bytes < 8 ? 8 : static_cast<size_t>(bytes);

    NachweisDaten* data = static_cast<NachweisDaten*>(
        JUVMalloc(kSource, __LINE__, "Create_NachweisDaten", sizeof(NachweisDaten)));
    if (!data) return nullptr;
    char* block =
        static_cast<char*>(JUVCalloc(kSource, __LINE__, "Create_NachweisDaten", 1, size));
    if (!block) {
        JUVFree(kSource, __LINE__, "Create_NachweisDaten", data);
        return nullptr;
    }
    char* ints = block + 8 * static_cast<size_t>(n_reals);
    char* extra = ints + 4 * static_cast<size_t>(n_ints);
    data->code = code;
    data->nReals = n_reals;
    data->reals = reinterpret_cast<double*>(block);
    data->nInts = n_ints;
    data->ints = reinterpret_cast<int32_t*>(ints);
    data->zusatzInts = reinterpret_cast<int32_t*>(extra);
    data->beschreibung = description;
    data->benutzer = nullptr;
    return data;
}

void Free_NachweisDaten(NachweisDaten* data)
{
    if (!data) return;
    JUVFree(kSource, __LINE__, "Free_NachweisDaten", data->reals);
    JUVFree(kSource, __LINE__, "Free_NachweisDaten", data);
}
