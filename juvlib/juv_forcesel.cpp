// Internal-force selection exchange with the host tool Trovex.
#include "juvlib/juv_forcesel.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "juvlib/juv_export.h"
#include "platform/msvcrt/msvcrt.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Title of the tool's window, compared in the Windows code page (ö 0xF6, ß 0xDF).
const char kTrovexTitle[] = "JUV - Schnittgr\xF6\xDF"
                            "enauswahl";
const int kTrovexTitleLength = 26;

struct TrovexState {
    TrovexErgebnisZeile* rows = nullptr;
    int n = 0;  // rows of the table (allocated)
    int k = 0;  // values per row
    int complete = 0;
    BauteilAuswahl component;
    bool remembered = false;
    JUVExportObject* sets[TROVEX_MAX_SETS] = {};
    int set_rows[TROVEX_MAX_SETS] = {};
    int set_count = 0;
};

TrovexState g;

std::string Join(const char* dir, const char* name)
{
    std::string s = dir ? dir : "";
    if (!s.empty() && s.back() != '/' && s.back() != '\\')
        s += '/';
    return s + name;
}

const TrovexErgebnisZeile* Row(int row)
{
    if (!g.complete || !g.rows || row < 0 || row >= g.n)
        return nullptr;
    return &g.rows[row];
}

bool Counts_Fit(int n, int k)
{
    return n >= 0 && k >= 0 && n <= TROVEX_MAX_ROWS && k <= TROVEX_MAX_VALUES &&
           static_cast<int64_t>(n) * k <= TROVEX_MAX_CELLS;
}

// «text»: null for an empty text; false when no text starts here.
bool Read_Text(FILE* f, char** out)
{
    char buf[256];
    int len = Read_Guillemet_String(f, buf);
    if (len < 0)
        return false;
    if (len > 0) {
        *out = strdup(buf);
        if (!*out)
            return false;
    }
    return true;
}

bool Read_Row(FILE* f, TrovexErgebnisZeile* row, int k)
{
    if (k > 0) {
        row->values = static_cast<float*>(calloc(static_cast<size_t>(k), sizeof(float)));
        if (!row->values)
            return false;
    }
    for (int j = 0; j < k; ++j)
        if (fscanf(f, "%f", &row->values[j]) != 1)
            return false;
    if (fscanf(f, "%d%f", &row->number, &row->value) != 2)
        return false;
    return Read_Text(f, &row->text1) && Read_Text(f, &row->text2);
}

// Allocates the table of n rows of k values and reads the rows; sets the
// completeness flag when all were read.
bool Read_Rows(FILE* f, int n, int k)
{
    if (!Counts_Fit(n, k))
        return false;
    g.rows = static_cast<TrovexErgebnisZeile*>(
        calloc(static_cast<size_t>(n > 0 ? n : 1), sizeof(TrovexErgebnisZeile)));
    if (!g.rows)
        return false;
    g.n = n;
    g.k = k;
    for (int i = 0; i < n; ++i)
        if (!Read_Row(f, &g.rows[i], k))
            return false;
    g.complete = 1;
    return true;
}

void Read_Single_File(FILE* f)
{
    int pos = -1;
    double version = 0;
    int n = 0, k = 0;
    if (fscanf(f, " V:%n", &pos) != 0 || pos < 0 || fscanf(f, "%lf", &version) != 1 ||
        fscanf(f, "%d%d", &n, &k) != 2)
        return;
    if (!Read_Rows(f, n, k))
        return;
    int count = -1;
    pos = -1;
    if (fscanf(f, "%d Info%n", &count, &pos) != 1 || pos < 0 || count != n)
        return;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < 5; ++j)
            if (!Read_Text(f, &g.rows[i].info[j]))
                return;
}

void Free_Sets(void)
{
    for (int i = 0; i < TROVEX_MAX_SETS; ++i) {
        if (g.sets[i])
            Free_JUVExport_Object(g.sets[i]);
        g.sets[i] = nullptr;
        g.set_rows[i] = 0;
    }
    g.set_count = 0;
}

// The rest of the first line that begins with keyword (from the start of the
// file); the stream stands behind that line. False when there is none.
bool Find_Line_Rest(FILE* f, const char* keyword, std::string* rest)
{
    rewind(f);
    const size_t len = strlen(keyword);
    char line[512];
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, keyword, len) == 0) {
            *rest = line + len;
            return true;
        }
    }
    return false;
}

void Read_Multi_File(FILE* f, int n)
{
    int count = -1;
    if (!Find_Keyword_Line("MULTICUT", f, &count))
        return;
    if (count < 0 && fscanf(f, "%d", &count) != 1)
        return;
    if (count != n)
        return;
    Free_Sets();
    for (int i = 0; i < n; ++i) {
        JUVExportObject* object = Read_JUVExport_Object(f);
        if (!object)
            return;
        g.sets[i] = object;
        g.set_count = i + 1;
    }
    // The row counts of the sets, on the RESULTS line or after it.
    std::string rest;
    if (!Find_Line_Rest(f, "RESULTS", &rest))
        return;
    int counts[TROVEX_MAX_SETS];
    int got = 0;
    const char* p = rest.c_str();
    while (got < n) {
        char* end = nullptr;
        long v = strtol(p, &end, 10);
        if (end == p)
            break;
        if (v < 0 || v > TROVEX_MAX_ROWS)
            return;
        counts[got++] = static_cast<int>(v);
        p = end;
    }
    for (; got < n; ++got)
        if (fscanf(f, "%d", &counts[got]) != 1 || counts[got] < 0 ||
            counts[got] > TROVEX_MAX_ROWS)
            return;
    int64_t total = 0;
    for (int i = 0; i < n; ++i)
        total += counts[i];
    if (total > TROVEX_MAX_ROWS)
        return;
    for (int i = 0; i < n; ++i)
        g.set_rows[i] = counts[i];
    Read_Rows(f, static_cast<int>(total), 6 * n);
}

// Deletes the extracted exchange file and its process directory.
void Remove_Extracted(const std::string& dir)
{
    if (dir.empty())
        return;
    std::error_code ec;
    std::filesystem::remove(dir + "/AAAA.EX2", ec);
    std::filesystem::remove(dir, ec);
}

// The common start of both imports: component, exchange file, the tool and
// its waiting box. The opened result file, or null.
FILE* Run_Trovex(const BauteilAuswahl* component, int a, int b, int c, int d,
                 const std::vector<std::string>& extra)
{
    const char* temp = JUVGetEnv("TEMP");
    if (!temp)
        return nullptr;
    if (component) {
        g.component = *component;
        g.remembered = true;
    } else {
        bool same = false;
        if (g.remembered) {
            char line[64];
            crt_snprintf(line, sizeof line, "(%s)", g.component.name1);
            Init_Message();
            Fill_Message("Gleiches Bauteil");
            Fill_Message(line);
            Fill_Message("wie zuvor?");
            same = Answer_is_Yes(1) != 0;
        }
        if (!same) {
            const BauteilAuswahl* chosen = Select_Component(3);
            if (!chosen)
                return nullptr;
            g.component = *chosen;
            g.remembered = true;
        }
    }
    const BauteilAuswahl& comp = g.component;

    std::string exchange, extracted_dir;
    if (comp.packed) {
        char name[64];
        crt_snprintf(name, sizeof name, "trovex_%d", static_cast<int>(getpid()));
        extracted_dir = Join(temp, name);
        std::error_code ec;
        std::filesystem::create_directory(extracted_dir, ec);
        if (Extract_With_7za(comp.archive, "AAAA.EX2", extracted_dir.c_str()) != EXTRACT_OK) {
            Remove_Extracted(extracted_dir);
            return nullptr;
        }
        exchange = extracted_dir + "/AAAA.EX2";
    } else {
        exchange = std::string(comp.path) + ".EX2";
    }

    if (FindJUVWindow(kTrovexTitle, kTrovexTitleLength)) {
        Init_Message();
        Fill_Message("Das JUV-Werkzeug zur Auswahl von Schnittgrößen-");
        Fill_Message("sätzen ist bereits aktiv. Bitte schließen Sie");
        Fill_Message("das Fenster und versuchen es erneut.");
        Draw_Message();
        Remove_Extracted(extracted_dir);
        return nullptr;
    }
    const char* exec = JUVGetEnv("EXEC");
    if (!exec) {
        Remove_Extracted(extracted_dir);
        return nullptr;
    }
    const std::string result = Join(temp, "Trovex.res");
    remove(result.c_str());  // an answer of an earlier selection is no answer now
    const std::string prog = Join(exec, "Trovex.exe");
    char numbers[4][16];
    const int values[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i)
        crt_snprintf(numbers[i], sizeof numbers[i], "%d", values[i]);
    std::vector<const char*> argv = {prog.c_str(), exchange.c_str(), numbers[0], numbers[1],
                                     numbers[2], numbers[3]};
    for (const std::string& s : extra)
        argv.push_back(s.c_str());
    argv.push_back(nullptr);
    fflush(nullptr);
    JUVSpawnv(JUV_SPAWN_NOWAIT, prog.c_str(), argv.data());
    Run_Tool_Waiting_Box(kTrovexTitle, kTrovexTitleLength, "Bitte wählen Sie Schnittgrößen aus",
                         34, NPIXEL_X / 2 - 110);
    Remove_Extracted(extracted_dir);
    return fopen(result.c_str(), "r");
}

} // namespace

int Check_Trovex_Installed(void)
{
    const char* exec = JUVGetEnv("EXEC");
    if (!exec)
        return 0;
    return crt_access(Join(exec, "Trovex.exe").c_str(), 1) == 0 ? 1 : 0;
}

int Import_BeamCutResults(const BauteilAuswahl* component, int a, int b, int c, int d)
{
    Free_Trovex_Table();
    FILE* f = Run_Trovex(component, a, b, c, d, std::vector<std::string>());
    if (!f)
        return 0;
    Read_Single_File(f);
    fclose(f);
    return g.complete ? g.n : 0;
}

int Import_BeamCutResults_Ask(int a, int b, int c, int d)
{
    return Import_BeamCutResults(nullptr, a, b, c, d);
}

int Import_BeamCutMultiResults0(const BauteilAuswahl* component, int a, int b, int c, int d,
                                int n, const char* const names[])
{
    Free_Trovex_Table();
    if (n > TROVEX_MAX_SETS) {
        crt_printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0;
    }
    if (n < 0 || (n > 0 && !names))
        return 0;
    std::vector<std::string> extra;
    char count[16];
    crt_snprintf(count, sizeof count, "%d", n);
    extra.push_back(count);
    for (int i = 0; i < n; ++i)
        extra.push_back(names[i] ? names[i] : "");
    FILE* f = Run_Trovex(component, a, b, c, d, extra);
    if (!f)
        return 0;
    Read_Multi_File(f, n);
    fclose(f);
    return g.complete ? g.n : 0;
}

int Import_BeamCutMultiResults_Ask(int a, int b, int c, int d, int n, const char* const names[])
{
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, names);
}

int Get_Trovex_Value_Count(void)
{
    return g.complete ? g.k : 0;
}

int Get_Trovex_Row_Values(int row, float* values)
{
    const TrovexErgebnisZeile* r = Row(row);
    if (!r || !values)
        return 0;
    for (int j = 0; j < g.k; ++j)
        values[j] = r->values[j];
    return 1;
}

int Get_Trovex_Row_Id(int row)
{
    const TrovexErgebnisZeile* r = Row(row);
    return r ? r->number : 0;
}

float Get_Trovex_Row_Value(int row)
{
    const TrovexErgebnisZeile* r = Row(row);
    return r ? r->value : 0.0f;
}

const char* Get_Trovex_Row_Text1(int row)
{
    const TrovexErgebnisZeile* r = Row(row);
    return r ? r->text1 : nullptr;
}

const char* Get_Trovex_Row_Text2(int row)
{
    const TrovexErgebnisZeile* r = Row(row);
    return r ? r->text2 : nullptr;
}

#define TROVEX_INFO(n)                                                                       \
    const char* Get_Trovex_Row_Info##n(int row)                                              \
    {                                                                                        \
        const TrovexErgebnisZeile* r = Row(row);                                             \
        return r ? r->info[n - 1] : nullptr;                                                 \
    }
TROVEX_INFO(1)
TROVEX_INFO(2)
TROVEX_INFO(3)
TROVEX_INFO(4)
TROVEX_INFO(5)
#undef TROVEX_INFO

JUVExportObject* Get_Trovex_Set_Object(int index)
{
    return index >= 0 && index < g.set_count ? g.sets[index] : nullptr;
}

int Get_Trovex_Set_Row_Count(int index)
{
    return index >= 0 && index < g.set_count ? g.set_rows[index] : 0;
}

void Free_Trovex_Table(void)
{
    if (g.rows) {
        for (int i = 0; i < g.n; ++i) {
            TrovexErgebnisZeile& r = g.rows[i];
            free(r.values);
            free(r.text1);
            free(r.text2);
            for (char* t : r.info)
                free(t);
        }
        free(g.rows);
    }
    g.rows = nullptr;
    g.n = 0;
    g.k = 0;
    g.complete = 0;
}

void Free_Trovex_Results(void)
{
    Free_Trovex_Table();
    Free_Sets();
}

void Forget_Trovex_Component_For_Test(void)
{
    g.remembered = false;
    memset(&g.component, 0, sizeof g.component);
}

int Read_Trovex_File_For_Test(FILE* f, int sets)
{
    Free_Trovex_Table();
    if (!f)
        return 0;
    if (sets < 0)
        Read_Single_File(f);
    else if (sets <= TROVEX_MAX_SETS)
        Read_Multi_File(f, sets);
    return g.complete ? g.n : 0;
}
