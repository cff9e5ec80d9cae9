// Old load-case table of input files older than version 40427.
#include "nwalt.h"

#include <cstring>

#include "juv_param.h"
#include "nwmodul.h"
#include "tool_strings.h"

namespace {

// The rest of a label: one word and the white space behind it, stored nowhere.
bool Skip_Label(FILE* fp)
{
    return std::fscanf(fp, "%*s") != EOF;
}

bool Read_Block(FILE* fp, double (*rows)[ALT_WERTE], int values)
{
    for (int r = 0; r < ALT_ZEILEN; ++r)
        for (int v = 0; v < values; ++v)
            if (std::fscanf(fp, "%lf", &rows[r][v]) != 1)
                return false;
    return true;
}

bool Read_Name(FILE* fp, char* name)
{
    int c = 0;
    while ((c = std::fgetc(fp)) != EOF && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
    }
    if (c == EOF)
        return false;
    std::ungetc(c, fp);
    name[0] = '\0';
    if (Read_Delimited_String(fp, name, ALT_NAME_LAENGE + 1, 0xAE, 0xAF) < 0)
        name[0] = '\0';
    Pad_String(name, ALT_NAME_LAENGE);
    return true;
}

} // namespace

int Read_Alte_Lastfalltabelle(FILE* fp, double data_version, AlteLastfallTabelle* table)
{
    if (!fp || !table)
        return 1;
    std::memset(table, 0, sizeof *table);
    if (!Skip_Label(fp))
        return 1;
    for (int b = 0; b <= 3; ++b) {
        if (b > 0 && !Skip_Label(fp))
            return 1;
        if (!Read_Block(fp, table->werte[b], 4))
            return 1;
    }
    if (data_version < ALT_VERSION_ZEILENTAUSCH)
        for (int v = 0; v < 4; ++v) {
            const double t = table->werte[0][4][v];
            table->werte[0][4][v] = table->werte[0][5][v];
            table->werte[0][5][v] = t;
        }
    if (!Skip_Label(fp) || !Read_Name(fp, table->name5) || !Read_Block(fp, table->werte[5], 5) ||
        !Skip_Label(fp) || !Read_Name(fp, table->name6) || !Read_Block(fp, table->werte[6], 5) ||
        !Skip_Label(fp) || !Read_Block(fp, table->werte[4], 4))
        return 1;
    return 0;
}

void Get_Alte_Schnittgroessen(Lastfall*, int row, double* forces, void* user)
{
    const AlteLastfallTabelle* table = static_cast<const AlteLastfallTabelle*>(user);
    if (!table || !forces || row < 0)
        return;
    int block = 0, r = row;
    if (row == 3) {
        r = 4;
    } else if (row >= 4) {
        block = 1 + (row - 4) / ALT_ZEILEN;
        r = (row - 4) % ALT_ZEILEN;
        if (block >= ALT_BLOECKE)
            return;
    }
    const double* v = table->werte[block][r];  // N, My, T, Vz
    forces[SG_N] = v[0];
    forces[SG_VY] = 0.0;
    forces[SG_VZ] = v[3];
    forces[SG_T] = v[2];
    forces[SG_MY] = v[1];
    forces[SG_MZ] = 0.0;
}
