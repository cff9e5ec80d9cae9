// Dialogs of the component files and the showing of listing tables.
#include "juvlib/juv_filedlg.h"

#include <cstring>
#include <string>

#include "juvlib/juv_files.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

void Show_Box(const char* line) {
    Init_Message();
    Fill_Message(line);
    Draw_Message();
}

// One message line per line of text.
void Fill_Lines(const char* text) {
    std::string s = text ? text : "";
    size_t start = 0;
    for (;;) {
        size_t end = s.find('\n', start);
        Fill_Message(s.substr(start, end == std::string::npos ? end : end - start).c_str());
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

const int* Table_Geometry() {
    static int g[12];
    static bool set = false;
    if (!set) {
        int w = NPIXEL_X, h = NPIXEL_Y;
        const int v[12] = {768, 20, 20, w - 21, h - 21, (w - 1) / 2, (h - 1) / 2, 0, 1, 0, 0, 0};
        std::memcpy(g, v, sizeof g);
        set = true;
    }
    return g;
}

const int* Error_Table_Geometry() {
    static int g[12];
    static bool set = false;
    if (!set) {
        int w = NPIXEL_X, h = NPIXEL_Y;
        const int v[12] = {512, 5, 5, w - 12, h - 12, (w - 7) / 2, (h - 7) / 2, 0, 0, 0, 0, 0};
        std::memcpy(g, v, sizeof g);
        set = true;
    }
    return g;
}

// Reads a table from the stream and shows it; -1 when no table could be read.
int Show_Table_Stream(FILE* f, const char* title, const int* geometry) {
    ZAVTable* table = f ? readZAVTableFromFILE(f) : nullptr;
    if (!table) return -1;
    int r = ZAVTablePropSheet(title ? title : "", 0, table, geometry);
    deleteZAVTable(table);
    return r;
}

// Shows the lines of `text` as a one-column listing table; false when the
// temporary file cannot be made.
bool Show_Lines(const std::string& text, const char* title, int* result) {
    char tmp[JUV_PATH_MAX];
    if (!Make_Temp_File_Name(tmp)) return false;
    FILE* f = std::fopen(tmp, "w");
    if (!f) {
        std::remove(tmp);
        return false;
    }
    crt_fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        crt_fprintf(f, " %s\n", line.c_str());
        start = end + 1;
    }
    crt_fprintf(f, "#END_OF_TEXT\n");
    bool ok = std::fclose(f) == 0;
    *result = ok ? Show_ZAV_Table_File(tmp, title) : 0;
    std::remove(tmp);
    return ok;
}

}  // namespace

void Draw_Module_Picture(const char* name, int x, int y) {
    std::string base = name ? name : "";
    std::string bmp = base + ".BMP";
    const char* dir = CurOb_Privat_Datapath();
    char found[1024];
    bool have_bmp = dir && crt_find_nocase(dir, bmp.c_str(), found, sizeof found);
    int w = NPIXEL_X, h = NPIXEL_Y;
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(7, 42, w - 8, h - 8);
    if (have_bmp)
        pxDrawTransparentDIB(bmp.c_str(), 5, 40, w - 6, h - 6, 210, -1, -1, -1, -1);
    else
        Draw_RPC_File((base + ".RPC").c_str(), x, y);
    pxFgc(Nearest_Color_Index(170, 170, 170));
    pxBTxt(w - 71, h - 10, base.c_str(), 0);
}

int Ask_Finish_Editing(void) {
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int save = 1;
    Define_Prop_Sheet(cx - 115, cy - 57, cx + 114, cy + 57, 0, 0, "BEARBEITUNG BEENDEN", 0, 0);
    Add_Text_to_PS(cx - 82, cy - 7, "Bearbeitungszustand");
    Add_Text_to_PS(cx - 25, cy + 9, "speichern");
    Add_YesNo_Switch_to_PS(cx + 53, cy, &save);
    Add_OK_Button_to_PS(cx + 70, cy + 29, 1);
    Add_Cancel_Button_to_PS(cx - 94, cy + 29, 3);
    Add_Help_Button_to_PS(cx - 11, cy + 30, "FINISH_BTN_000");
    msStCu(cx + 78, cy + 37);
    Activate_Prop_Sheet();
    int code;
    do code = Edit_Prop_Sheet();
    while (code != 1 && code != 3);
    Undefine_Prop_Sheet();
    return code == 1 ? (save ? 1 : 0) : -1;
}

int Show_Read_Error(void) {
    Show_Box("Lesefehler !!!");
    return 101;
}

int Show_Write_Error(void) {
    Show_Box("Schreibfehler !!!");
    return 102;
}

int Show_Data_Error(void) {
    Show_Box("Datenfehler !!!");
    return 103;
}

int Ask_On_Key(const char* question, int key) {
    bool hit = false;
    while (hitkey() != -1)
        if (getkey() == key) hit = true;
    if (!hit) return -1;
    Init_Message();
    Fill_Lines(question);
    return Answer_is_Yes(0) ? 1 : 0;
}

void Draw_Caption_Box(int left, int top, int right, int bottom, const char* text, int text_flags,
                      int frame_style, int font, int text_colour, int fill_colour) {
    int colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(left, top, right, bottom);
    bool framed = frame_style > 0;
    if (framed) {
        Draw_Funny_Area_to_PS(frame_style, left, top, right, bottom, 0);
        int d = frame_style <= 2 ? 1 : 2;
        left += d;
        top += d;
        right -= d;
        bottom -= d;
    }
    if (fill_colour != -10000) {
        pxFgc(fill_colour);
        pxRect(left, top, right, bottom);
    }
    if (text && text_colour != -10000) {
        if (font >= 0) Pop_RFont(font);
        pxFgc(text_colour);
        if (framed)
            pxBTxt(left + 3, top, right - 1, bottom, text, text_flags);
        else
            pxBTxt(left, top, right, bottom, text, text_flags);
        if (font >= 0) Push_RFont();
    }
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}

int Show_ZAV_Table_File(const char* path, const char* title) {
    FILE* f = path ? std::fopen(path, "r") : nullptr;
    int r = Show_Table_Stream(f, title, Table_Geometry());
    if (f) std::fclose(f);
    if (r >= 0) return r;
    char line[512];
    crt_snprintf(line, sizeof line, "Fehler beim Anzeigen der Tabelle \"%s\"", title ? title : "");
    Show_Box(line);
    return 0;
}

int Show_Text_File(const char* path, const char* title) {
    FILE* f = path ? std::fopen(path, "r") : nullptr;
    int result = 0;
    bool ok = false;
    if (f) {
        std::string text;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        ok = !std::ferror(f);
        std::fclose(f);
        if (ok) ok = Show_Lines(text, title, &result);
    }
    if (!ok) {
        char line[512];
        crt_snprintf(line, sizeof line, "Fehler beim Anzeigen der Datei %s", path ? path : "");
        Show_Box(line);
    }
    return result;
}

int Show_Text(const char* text, const char* title) {
    int result = 0;
    if (!text || !Show_Lines(text, title, &result)) {
        char line[512];
        crt_snprintf(line, sizeof line, "Fehler beim Anzeigen des Textes \"%s\"",
                     title ? title : "");
        Show_Box(line);
    }
    return result;
}

int Show_Error_Table(FILE* table) {
    if (!table) return 0;
    static bool colours_set = false;
    if (!colours_set) {
        colours_set = true;
        int c[8];
        if (getZAVTableColours(c)) {
            c[0] = c[1] = Nearest_Color_Index(240, 240, 240);
            c[4] = BUTTON_CI;
            setZAVTableColours(c);
        }
    }
    std::fseek(table, 0, SEEK_END);
    crt_fprintf(table, "#END_OF_TEXT\n");
    std::fflush(table);
    std::rewind(table);
    int r = Show_Table_Stream(table, "Fehlermeldungen", Error_Table_Geometry());
    return r < 0 ? 0 : r;
}
