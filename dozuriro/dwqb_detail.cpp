// The detailed model of the thin-walled section: result buffer of parts, line results and
// shear items on the wall outlines, its follow-up steps and its section values.
#include <cmath>
#include <cstring>

#include "dwqb_intern.h"

bool Dwqb_Detail_Gewaehlt(void)
{
    return DwqbSteuerung[0] != 0 || (Dwqb_Export.optionen & DWQB_OPT_DETAIL) != 0;
}

int Calc_Detailmodell(void)
{
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    return 0;
}

int Export_Detail_Tabellen(void)
{
    return 0;
}

int Get_DWQB_Querschnittswerte(DwqbQuerschnittswerte* out)
{
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    return 0;
}
