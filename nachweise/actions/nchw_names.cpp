// Storing names into blank-padded fixed fields, with guillemets, CR and LF made blanks and
// apostrophes replaced.
#include "nachweise/actions/nchw_names.h"

#include <cstring>

void Clean_Stored_Name(char* text)
{
    if (!text) return;
    for (char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == 0xAE || c == 0xAF || c == '\r' || c == '\n')
            *p = ' ';
        else if (c == '\'')
            *p = '`';
    }
}

void Set_Stored_Name(char* field, int width, const char* text)
{
    if (!field || width < 0) return;
    int n = 0;
    if (text)
        while (n < width && text[n]) {
            field[n] = text[n];
            ++n;
        }
    for (; n < width; ++n) field[n] = ' ';
    field[width] = '\0';
    Clean_Stored_Name(field);
}
