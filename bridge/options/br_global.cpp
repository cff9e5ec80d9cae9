// Global bridge settings: the settings in force, the "_BOP.EIN" writer and the steel partial
// factor by combination kind.
#include "bridge/options/br_global.h"

#include <cstdio>
#include <cstring>

#include "juvlib/juv_files.h"
#include "platform/msvcrt/msvcrt.h"

BrueckenGlobaleinstellungen Globaleinstellungen = GlobaleinstellungenVorgabe;
NadLastfaktoren* AktiveNadLastfaktoren = nullptr;

int Write_Teilsicherheitsbeiwerte_File(void) {
    FILE* fp = Open_Prefixed_File("_BOP.EIN", "w");
    if (!fp) return 0;
    const BrueckenGlobaleinstellungen& g = Globaleinstellungen;
    crt_fprintf(fp, "V%d\n", 2);
    for (int i = 0; i < 4; ++i) {
        crt_fprintf(fp, " %.2f ", g.gammaBeton[i]);
        crt_fprintf(fp, i < 3 ? " %.2f " : " %.2f\n", g.gammaStahl[i]);
    }
    std::fclose(fp);
    return 1;
}

double Get_Situationsbeiwert(int kind, const void* situationen)
{
    double werte[4];
    std::memcpy(werte, situationen, sizeof werte);
    switch (kind) {
    case KOMBINATION_CHARAKTERISTISCH: return 1.0;
    case KOMBINATION_GRUND:
    case 3: return werte[0];
    case KOMBINATION_AUSSERGEWOEHNLICH: return werte[1];
    case KOMBINATION_ERMUEDUNG: return werte[2];
    default: return werte[3];
    }
}

double Get_Gamma_s(int kind, BrueckenGlobaleinstellungen settings)
{
    return Get_Situationsbeiwert(kind, settings.gammaStahl);
}
