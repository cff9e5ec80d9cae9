// General proof settings: their standard values and current record, the editor switches, the
// timber γ_M values, and the "_BOP.EIN" file of the concrete material factors.
#include "nachweise/actions/nchw_settings.h"

#include <cstdio>
#include <string>

#include "platform/msvcrt/msvcrt.h"

// Holds the proof settings as global state that starts as a copy of these defaults. The
// initialisers are matched by position, so their order must follow the struct. The getter and the
// file writer read the current record at each call, and the setters store values unchecked.
const AllgemeineNachweiseinstellungenSatz AllgemeineNachweiseinstellungenStandard = {
    0,
    4,
    1,
    {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
    0,
    1,
    1,
    1,
    {1.3, 1.3, 1.0},
    0.6,
    {0.6, 0.7, 0.8, 0.9, 1.1},
    1,
    {300.0, 150.0, 200.0, 100.0, 200.0, 100.0},
    0};

AllgemeineNachweiseinstellungenSatz AllgemeineNachweiseinstellungen =
    AllgemeineNachweiseinstellungenStandard;
int32_t NachweisEditorOptionen = 31;
int32_t ExtremierungenSchreiben = 1;

void Set_ExtremierungenSchreiben(int value) { ExtremierungenSchreiben = value; }

void Set_NachweisEditorOptionen(int value) { NachweisEditorOptionen = value; }

void Get_Holz_Gamma_M(double* persistent, double* seismic, double* accidental)
{
    if (persistent) *persistent = AllgemeineNachweiseinstellungen.gammaM[0];
    if (seismic) *seismic = AllgemeineNachweiseinstellungen.gammaM[1];
    if (accidental) *accidental = AllgemeineNachweiseinstellungen.gammaM[2];
}

int Write_BOP_File(const char* name)
{
    if (!(NachweisEditorOptionen & 4) || !name) return 0;
    // A name such as "Balken" gives "Balk_BOP.EIN"; a shorter name is used whole.
    const std::string file = std::string(name).substr(0, 4) + "_BOP.EIN";
    FILE* fp = std::fopen(file.c_str(), "w");
    if (!fp) return 0;
    crt_fprintf(fp, "V%d\n", 2);
    const double* f = AllgemeineNachweiseinstellungen.din1045Faktoren;
    for (int i = 0; i < 7; ++i) crt_fprintf(fp, " %.2f ", f[i]);
    crt_fprintf(fp, " %.2f\n", f[7]);
    const bool ok = !std::ferror(fp);
    // The close stands first so that it runs even after a write error, and its own result counts
    // because buffered output may fail only then.
    return std::fclose(fp) == 0 && ok ? 1 : 0;
}
