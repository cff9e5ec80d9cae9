// Host tool launchers and the waiting box.
#include "juvlib/juv_tools.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "juvlib/juv_param.h"
#include "platform/msvcrt/msvcrt.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const char kSelectTitle[] = "JUV - Bauteilauswahl";
const char kPlanTitle[] = "JUV - Planbearbeitung";
const int kGuillemetOpen = 0xAE;

BauteilAuswahl g_selection;
int g_photo_viewer = -1;
int g_picture_button = 32;

std::string Join(const char* dir, const char* name)
{
    std::string s = dir ? dir : "";
    if (!s.empty() && s.back() != '/' && s.back() != '\\')
        s += '/';
    return s + name;
}

void Show_Lines(const char* const* lines, int n)
{
    Init_Message();
    for (int i = 0; i < n; ++i)
        Fill_Message(lines[i]);
    Draw_Message();
}

// A box whose first line is its title.
void Show_Titled_Lines(const char* title, const char* const* lines, int n)
{
    Init_Message();
    Set_Message_Symbol(3);
    Fill_Message(title);
    for (int i = 0; i < n; ++i)
        Fill_Message(lines[i]);
    Draw_Message();
}

void Show_Already_Active(const char* tool_line)
{
    const char* lines[] = {tool_line, "ist bereits aktiv. Bitte schließen Sie",
                           "das Fenster und versuchen es erneut."};
    Show_Lines(lines, 3);
}

// Reads «text» into field when the next character after white space is «;
// otherwise the field stays empty and the character stays unread.
void Read_Field(FILE* f, char* field, int size)
{
    int c;
    do
        c = fgetc(f);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c == EOF)
        return;
    ungetc(c, f);
    if (c != kGuillemetOpen)
        return;
    char buf[256];
    if (Read_Guillemet_String(f, buf) >= 0)
        Copy_Bounded(buf, field, size, 255);
}

// A name of the archive that 7za takes as a member name or pattern: no
// directory part, no drive, not "." or "..", no switch or list-file prefix.
bool Is_Plain_Member(const char* member)
{
    if (!member || !*member)
        return false;
    if (member[0] == '-' || member[0] == '@')
        return false;
    if (strcmp(member, ".") == 0 || strcmp(member, "..") == 0)
        return false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(member); *p; ++p)
        if (*p == '/' || *p == '\\' || *p == ':' || *p < 0x20)
            return false;
    return true;
}

// A path the archiver cannot take for a switch.
std::string Not_A_Switch(const char* path)
{
    if (path[0] == '-' || path[0] == '@')
        return std::string("./") + path;
    return path;
}

void Square(int x, int y, int fill, int frame)
{
    pxFgc(fill);
    pxRect(x, y, x + 15, y + 15);
    pxFgc(frame);
    pxLine(x, y, x + 15, y);
    pxLine(x + 15, y, x + 15, y + 15);
    pxLine(x + 15, y + 15, x, y + 15);
    pxLine(x, y + 15, x, y);
}

} // namespace

void Run_Tool_Waiting_Box(const char* title, int title_length, const char* text,
                          int text_length, int x)
{
    const int black = Nearest_Color_Index(0, 0, 0);
    const int white = Nearest_Color_Index(255, 255, 255);
    const int blue = Nearest_Color_Index(0, 128, 255);
    const int w = NPIXEL_X, h = NPIXEL_Y;
    const int left = w / 2 - 130, top = h / 2 - 30, right = w / 2 + 130, bottom = h / 2 + 30;
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(0, 0, w - 1, h - 1);
    const int saved = Save_Screen_Rectangle(left, top, right, bottom);
    pxFgc(white);
    pxRect(left, top, right, bottom);
    pxFgc(black);
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);

    Pop_RFont(4096);
    pxText(x, h / 2 - 10, text ? text : "", text_length);
    pxText(x + 1, h / 2 - 10, text ? text : "", text_length);
    Push_RFont();

    pxFgc(blue);
    for (int k = 0; k < 10; ++k) {
        const int sx = w / 2 - 110 + 23 * k;
        pxLine(sx, h / 2, sx + 15, h / 2);
        pxLine(sx + 15, h / 2, sx + 15, h / 2 + 15);
        pxLine(sx + 15, h / 2 + 15, sx, h / 2 + 15);
        pxLine(sx, h / 2 + 15, sx, h / 2);
    }
    pxFlsh();

    setMouseCursor(6);
    for (int i = 0; i < 30 && !FindJUVWindow(title, title_length); ++i)
        JUVSleep(100);
    for (int p = 0; FindJUVWindow(title, title_length); p = (p + 1) % 10) {
        Square(left + 20 + 23 * p, h / 2, white, blue);
        Square(left + 20 + 23 * ((p + 1) % 10), h / 2, blue, black);
        pxFlsh();
        JUVSleep(120);
    }
    setMouseCursor(0);
    Restore_Screen_Rectangle(saved);
    pxView(view[0], view[1], view[2], view[3]);
}

BauteilAuswahl* Select_Component(int mode)
{
    if (FindJUVWindow(kSelectTitle, 20)) {
        Show_Already_Active("Das JUV-Werkzeug zur Auswahl von Bauteilen");
        return nullptr;
    }
    const char* exec = JUVGetEnv("EXEC");
    if (!exec)
        return nullptr;
    const char* temp = JUVGetEnv("TEMP");
    const std::string result = Join(temp, "Quorvane.tmp");
    if (temp)
        remove(result.c_str());  // an answer of an earlier selection is no answer now
    const std::string prog = Join(exec, "Quorvane.exe");
    char mode_text[16];
    crt_snprintf(mode_text, sizeof mode_text, "%d", mode);
    const char* argv[] = {prog.c_str(), mode_text, nullptr};
    fflush(nullptr);
    JUVSpawnv(JUV_SPAWN_NOWAIT, prog.c_str(), argv);
    Run_Tool_Waiting_Box(kSelectTitle, 20, "Bitte wählen Sie ein Bauteil aus", 32,
                         NPIXEL_X / 2 - 110);

    if (!temp)
        return nullptr;
    FILE* f = fopen(result.c_str(), "r");
    if (!f)
        return nullptr;
    BauteilAuswahl& s = g_selection;
    memset(&s, 0, sizeof s);
    if (fscanf(f, "%d%d", &s.a, &s.b) == 2) {
        Read_Field(f, s.name1, sizeof s.name1);
        Read_Field(f, s.name2, sizeof s.name2);
        Read_Field(f, s.name3, sizeof s.name3);
        Read_Field(f, s.path, sizeof s.path);
        Read_Field(f, s.name5, sizeof s.name5);
        Read_Field(f, s.name6, sizeof s.name6);
        if (fscanf(f, "%d", &s.packed) != 1)
            s.packed = 0;
        if (s.packed != 0)
            Read_Field(f, s.archive, sizeof s.archive);
    }
    fclose(f);
    remove(result.c_str());
    return &s;
}

int Edit_Plan(const char* first, const char* second)
{
    if (FindJUVWindow(kPlanTitle, 21)) {
        Show_Already_Active("Das JUV-Werkzeug zur Planbearbeitung");
        return 0;
    }
    const char* exec = JUVGetEnv("EXEC");
    if (!exec)
        return 0;
    const std::string prog = Join(exec, "Kurvoskop.exe");
    const char* argv[] = {prog.c_str(), first, first ? second : nullptr, nullptr};
    JUVSpawnv(JUV_SPAWN_NOWAIT, prog.c_str(), argv);
    Run_Tool_Waiting_Box(kPlanTitle, 21, "Warte auf Ende des Planerstellungsmoduls", 40,
                         NPIXEL_X / 2 - 130);
    return 1;
}

int Edit_Plan_Default(const char* first)
{
    return Edit_Plan(first, nullptr);
}

void Start_Photo_Viewer(const char* file)
{
    if (g_photo_viewer >= 0 && CheckJUVProcess(g_photo_viewer) != 1) {
        ShowJUVProcessWindow(g_photo_viewer, 4);
        return;
    }
    const char* exec = JUVGetEnv("EXEC");
    if (!exec) {
        const char* lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
        Show_Titled_Lines("Installationsfehler", lines, 2);
        return;
    }
    const std::string prog = Join(exec, "ZOVIKAM.EXE");
    if (crt_access(prog.c_str(), 1) != 0) {
        const char* lines[] = {"Das JUV-Werkzeug", "- ZOVIKAM -", "ist nicht installiert!"};
        Show_Titled_Lines("Installationsproblem", lines, 3);
        return;
    }
    const char* argv[] = {prog.c_str(), file, nullptr};
    g_photo_viewer = JUVSpawnv(JUV_SPAWN_HANDLE, prog.c_str(), argv);
}

void Show_Picture_Sheet(const char* title, const char* bitmap, int width, int height)
{
    const int previous = pxBuff(0);
    const int w = NPIXEL_X, h = NPIXEL_Y;
    const int left = (w - (width + 4)) / 2;
    const int top = (h - (height + 66)) / 2;
    const int right = left + width + 3;
    const int bottom = top + height + 65;
    Define_Prop_Sheet(left, top, right, bottom, 0, 0, title ? title : "", 0, 0);
    const int bx = w / 2 - 18, by = bottom - 29;
    const int button =
        Add_Single_Button_to_PS(bx, by, 0, g_picture_button, nullptr, SYMBOLIC_OK_RASTER, 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    msStCu(bx + 10, by + 5);
    Activate_Prop_Sheet();
    // Drawn over the activated sheet, which would cover it otherwise.
    if (bitmap)
        pxDrawTransparentDIB(bitmap, left + 2, top + 32, left + width + 1, top + height + 31, 0,
                             0, -1, 0, 0);
    pxBuff(previous);
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

int Extract_With_7za(const char* archive, const char* member, const char* target)
{
    if (!archive || !*archive || crt_access(archive, 4) != 0)
        return EXTRACT_ARCHIVE_NOT_READABLE;
    if (!target || !*target || crt_access(target, 2) != 0)
        return EXTRACT_TARGET_NOT_WRITABLE;
    const char* exec = getenv("EXEC");
    if (!exec)
        return EXTRACT_NO_EXEC;
    const char* temp = getenv("TEMP");
    if (!temp)
        return EXTRACT_NO_TEMP;
    if (!Is_Plain_Member(member))
        return EXTRACT_BAD_MEMBER;

    const std::string prog = Join(exec, "7za");
    const std::string archive_arg = Not_A_Switch(archive);
    const std::string output = std::string("-o") + target;
    char log_name[64];
    crt_snprintf(log_name, sizeof log_name, "7zprot_%d.txt", static_cast<int>(getpid()));
    const std::string log = Join(temp, log_name);
    const char* argv[] = {prog.c_str(), "e",  archive_arg.c_str(), member, output.c_str(),
                          "-y",         nullptr};
    const int cursor = Query_Mouse_Cursor();
    setMouseCursor(6);
    const int rc = JUVSpawnvToFile(prog.c_str(), argv, log.c_str());
    setMouseCursor(cursor);
    return rc == 0 ? EXTRACT_OK : EXTRACT_ARCHIVER_ERROR;
}
