// Print files "bem%d.zav" of the reinforced-concrete engine (slots, head, governing block) and
// the error listing of a design case.
#include "stbem/drivers/bemessung_dateien.h"

#include <string>

#include "juvlib/juv_files.h"
#include "platform/msvcrt/msvcrt.h"

int32_t Bem_Zav_Objekte[BEM_ZAV_SLOTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
FILE* Bem_Zav_Datei = nullptr;
int32_t Bem_Zav_Textanfang = 0;
double Bem_Zav_Klasse = 0.0;
double Bem_Zav_Ausnutzung = 0.0;

namespace {

// Slot and title of the open print file, to write its head again.
int Offener_Slot = -1;
std::string Offener_Titel;
bool Mit_Titel = false;

int Remembered_Case = -1;

int Find_Slot(int object)
{
    for (int i = 0; i < BEM_ZAV_SLOTS; ++i)
        if (Bem_Zav_Objekte[i] == object) return i;
    return -1;
}

int Find_Free_Slot(void)
{
    for (int i = 0; i < BEM_ZAV_SLOTS; ++i)
        if (Bem_Zav_Objekte[i] < 0) return i;
    return -1;
}

// Prefixed name of a slot file; null when it does not fit.
const char* Slot_Name(int slot)
{
    static char path[JUV_PATH_MAX + 1];
    char name[16];
    crt_snprintf(name, sizeof name, "bem%d.zav", slot);
    return Build_Prefixed_Name(path, name, sizeof path);
}

// Opens the slot file anew and writes the head; the text start, or 0 (stream null) on failure.
int Write_Head(int slot)
{
    const char* path = Slot_Name(slot);
    Bem_Zav_Datei = path ? std::fopen(path, "w") : nullptr;
    if (!Bem_Zav_Datei) return 0;
    crt_fprintf(Bem_Zav_Datei, "#SHOWTABLE\n");
    if (Mit_Titel)
        crt_fprintf(Bem_Zav_Datei, " 1 0 0\n %s\n", Offener_Titel.c_str());
    else
        crt_fprintf(Bem_Zav_Datei, " 0 0 0\n");
    crt_fprintf(Bem_Zav_Datei, " 0 0 -1 -1\n");
    return static_cast<int>(std::ftell(Bem_Zav_Datei));
}

}  // namespace

const char* Get_Bem_Zav_Name(int object, int allocate)
{
    // A free slot holds -1: a negative number would take it without owning it.
    if (object < 0) return nullptr;
    int slot = Find_Slot(object);
    if (slot < 0 && allocate) {
        slot = Find_Free_Slot();
        if (slot >= 0) Bem_Zav_Objekte[slot] = object;
    }
    return slot < 0 ? nullptr : Slot_Name(slot);
}

int Open_Bem_Zav(int object, const char* title)
{
    Close_Bem_Zav();
    Bem_Zav_Klasse = 0.0;
    Bem_Zav_Ausnutzung = 0.0;
    if (!Get_Bem_Zav_Name(object, 1)) {
        Offener_Slot = -1;
        return object >= 0 && Find_Slot(object) < 0 ? object : 0;
    }
    Offener_Slot = Find_Slot(object);
    Mit_Titel = title != nullptr;
    Offener_Titel = title ? title : "";
    Bem_Zav_Textanfang = Write_Head(Offener_Slot);
    if (!Bem_Zav_Datei) Offener_Slot = -1;
    return Bem_Zav_Textanfang;
}

int Close_Bem_Zav(void)
{
    if (Bem_Zav_Datei) {
        crt_fprintf(Bem_Zav_Datei, "#END_OF_TEXT\n");
        std::fclose(Bem_Zav_Datei);
        Bem_Zav_Datei = nullptr;
    }
    Offener_Slot = -1;
    Bem_Zav_Textanfang = 0;
    return 0;
}

FILE* Begin_Bem_Zav_Text(void)
{
    if (!Bem_Zav_Datei || Offener_Slot < 0) return nullptr;
    std::fclose(Bem_Zav_Datei);
    Bem_Zav_Textanfang = Write_Head(Offener_Slot);
    if (!Bem_Zav_Datei) Offener_Slot = -1;
    return Bem_Zav_Datei;
}

int Remove_Bem_Zav(void)
{
    Close_Bem_Zav();
    int r = 1;
    for (int i = 0; i < BEM_ZAV_SLOTS; ++i) {
        char name[16];
        crt_snprintf(name, sizeof name, "bem%d.zav", i);
        r = Remove_Prefixed_File(name);
        Bem_Zav_Objekte[i] = -1;
    }
    return r;
}

char* Get_Case_Err_Name(char* buf, int size, int case_number)
{
    if (!buf || size < 14 || case_number < 0 || case_number > 99999999) return nullptr;
    crt_snprintf(buf, static_cast<size_t>(size), "_%3.3d.ERR", case_number);
    return buf;
}

FILE* Open_Case_Err_File(FILE* current, int case_number)
{
    if (case_number == Remembered_Case && case_number >= 0) return current;
    if (current) std::fclose(current);
    char name[16];
    if (!Get_Case_Err_Name(name, sizeof name, case_number)) {
        Remembered_Case = -1;
        return nullptr;
    }
    Remembered_Case = case_number;
    return Open_Prefixed_File(name, "w+");
}

void Reset_Case_Err_File(void) { Remembered_Case = -1; }
