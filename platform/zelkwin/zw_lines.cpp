// Whole lines of the layer's own text files (event script, user settings).
#include "platform/zelkwin/zw_core.h"

#include <cstdio>

bool ZW_Read_Line(FILE* f, std::string* line) {
    line->clear();
    int c = EOF;
    while ((c = std::fgetc(f)) != EOF && c != '\n') line->push_back(static_cast<char>(c));
    if (c == EOF && line->empty()) return false;
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return true;
}
