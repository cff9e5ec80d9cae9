// Small services of the annex readers and writers: number and token scanning, and annex file paths.
#include "nad/nad_util.h"

#include <cstdlib>
#include <cstring>

#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

bool Scan_NAD_Int(FILE* fp, int32_t* value) {
    int v = 0;
    if (!fp || std::fscanf(fp, "%d", &v) != 1) return false;
    *value = v;
    return true;
}

bool Scan_NAD_Real(FILE* fp, double* value) {
    double v = 0.0;
    if (!fp || std::fscanf(fp, "%lf", &v) != 1) return false;
    *value = v;
    return true;
}

bool Scan_NAD_Reals(FILE* fp, double* values, int n) {
    for (int i = 0; i < n; ++i)
        if (!Scan_NAD_Real(fp, &values[i])) return false;
    return true;
}

bool Scan_NAD_Token(FILE* fp, char* buf, int size) {
    if (!fp || !buf || size < 2) return false;
    int c;
    do {
        c = std::fgetc(fp);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f');
    if (c == EOF) return false;
    int n = 0;
    while (c != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' &&
           c != '\f') {
        if (n < size - 1) buf[n++] = static_cast<char>(c);
        c = std::fgetc(fp);
    }
    if (c != EOF) std::ungetc(c, fp);
    buf[n] = '\0';
    return true;
}

bool Token_To_NAD_Real(const char* token, double* value) {
    if (!token || !*token) return false;
    char* end = nullptr;
    double v = std::strtod(token, &end);
    if (end == token || *end != '\0') return false;
    *value = v;
    return true;
}

int Build_NAD_Path(const char* variable, const char* rel, char* out, int size) {
    const char* root = JUVGetEnv(variable);
    if (!root || !*root || !rel || !out || size <= 0) return 0;
    return crt_find_path_nocase(root, rel, out, size) >= 0 ? 1 : 0;
}
