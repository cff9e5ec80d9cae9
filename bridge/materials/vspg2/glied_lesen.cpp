// Token readers and file paths of the tendon-procedure files.
#include "bridge/materials/vspg2/glied_lesen.h"

#include <cerrno>
#include <cstdlib>

#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

namespace {
// Reads the tendon-procedure files as a stream of blank-separated tokens and builds their path.
// Every reader rests on Glied_Read_Token and moves the file position forward, so calls must follow
// the file order exactly. The record readers stop at the first token that fails, which leaves the
// values before it already stored.
const char kDateiName[] = "SPANN_03";

bool Is_Blank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

// size must be at least 1, because the end mark is written in any case. With size 4 the token
// "ABCDEF" gives "ABC", and the next call starts behind the whole token.
bool Glied_Read_Token(FILE* fp, char* buf, size_t size) {
    int c;
    do c = std::fgetc(fp);
    while (Is_Blank(c));
    if (c == EOF) return false;
    size_t n = 0;
    while (c != EOF && !Is_Blank(c)) {
        if (n + 1 < size) buf[n++] = static_cast<char>(c);
        c = std::fgetc(fp);
    }
    buf[n] = '\0';
    return true;
}

bool Glied_Skip_Token(FILE* fp) {
    char buf[64];
    return Glied_Read_Token(fp, buf, sizeof buf);
}

bool Glied_Read_Long(FILE* fp, long* value) {
    char buf[64];
    if (!Glied_Read_Token(fp, buf, sizeof buf)) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long v = std::strtol(buf, &end, 10);
    // The number must fill the token: "12a" and "1.5" both fail, and *value keeps its old content.
    if (end == buf || *end != '\0' || errno == ERANGE) return false;
    *value = v;
    return true;
}

bool Glied_Read_Int(FILE* fp, int32_t* value) {
    long v;
    // long can be wider than 32 bits, so the range is checked before the cast.
    if (!Glied_Read_Long(fp, &v) || v < INT32_MIN || v > INT32_MAX) return false;
    *value = static_cast<int32_t>(v);
    return true;
}

bool Glied_Read_Real(FILE* fp, double* value) {
    char buf[64];
    if (!Glied_Read_Token(fp, buf, sizeof buf)) return false;
    char* end = nullptr;
    const double v = std::strtod(buf, &end);
    if (end == buf || *end != '\0') return false;
    *value = v;
    return true;
}

bool Glied_Read_Name(FILE* fp, char* name, size_t size) {
    if (!Glied_Read_Token(fp, name, size)) return false;
    for (char* p = name; *p; ++p)
        if (static_cast<unsigned char>(*p) == 0xFE) *p = ' ';
    return true;
}

bool Glied_Read_Kopf(FILE* fp, int32_t* a, int32_t* b, int32_t* c, char* name, size_t size) {
    return Glied_Read_Int(fp, a) && Glied_Read_Int(fp, b) && Glied_Read_Int(fp, c) &&
           Glied_Read_Name(fp, name, size);
}

bool Glied_Read_Verfahren_Werte(FILE* fp, int v, double werte[8], int32_t zulassungen[5],
                                double* zusatz) {
    for (int i = 0; i < 8; ++i)
        if (!Glied_Read_Real(fp, &werte[i])) return false;
    // Version 1 has 3 approvals, version 2 has 4, version 3 and later 5. A wrong count would shift
    // every later token. Approvals the file lacks are not written here, so the caller must preset
    // them.
    const int anzahl = v >= 3 ? 5 : v >= 2 ? 4 : 3;
    for (int i = 0; i < anzahl; ++i)
        if (!Glied_Read_Int(fp, &zulassungen[i])) return false;
    return Glied_Read_Real(fp, zusatz);
}

bool Glied_Read_Huellrohr_Kopf(FILE* fp, int32_t* klasse, int32_t* nummer, char* name,
                               size_t size, int32_t* typ, int32_t* form) {
    return Glied_Read_Int(fp, klasse) && Glied_Read_Int(fp, nummer) &&
           Glied_Read_Name(fp, name, size) && Glied_Read_Int(fp, typ) && Glied_Read_Int(fp, form);
}

// Measures the rest of the file and returns to the old position. min_bytes must be above 0. With
// 1000 bytes left and 20 per entry, 50 entries fit and 51 do not. Dividing avoids the overflow
// that count * min_bytes could bring.
bool Glied_Count_Fits(FILE* fp, long count, long min_bytes) {
    if (count < 0) return false;
    const long here = std::ftell(fp);
    if (here < 0 || std::fseek(fp, 0, SEEK_END) != 0) return false;
    const long end = std::ftell(fp);
    if (std::fseek(fp, here, SEEK_SET) != 0 || end < here) return false;
    return count <= (end - here) / min_bytes;
}

std::string Glied_Datenbank_Pfad(const char* variable) {
    const char* dir = JUVGetEnv(variable);
    if (!dir || !*dir) return std::string();
    char gefunden[1024];
    if (crt_find_nocase(dir, kDateiName, gefunden, sizeof gefunden)) return gefunden;
    // When no such file is found the plain name is used, so a file still to be created also gets a
    // path.
    return std::string(dir) + "/" + kDateiName;
}

void Glied_Show_Formatfehler(void) {
    Init_Message();
    Set_Message_Title("Formatfehler");
    Fill_Message("Die Datenbank der Spannverfahren");
    Fill_Message("kann nicht gelesen werden!");
    Draw_Message();
}
