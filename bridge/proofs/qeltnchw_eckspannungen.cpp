// Concrete corner stresses of the load-case rows of an element.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "dozuriro/extraction/appextr_results.h"
#include "bridge/proof_section/inpdaten.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/nchwdata.h"
#include "record/laufzustand.h"
#include "bridge/proofs/qeltnchw.h"
#include "bridge/proofs/qeltnchw_intern.h"
#include "platform/zelkwin/zelkwin.h"

const int Spannungseckpunkte[5][4] = {
    {0, 1, 2, 3},    // rectangle
    {0, 1, 5, 6},    // T-beam
    {0, 1, 6, 7},    // I-section
    {16, 4, 9, 11},  // box girder
    {16, 24, 0, 8},  // circular ring: top, right, bottom, left of the 32 outline points
};

// ---- Shared steps ------------------------------------------------------------------------------

int Is_Modul_Anwendung(int app) { return app == 53 || app == 67; }

bool Is_Klein(double v) { return v > -0.00001 && v < 0.00001; }

const float* Get_Bruecke_Parameter(int element)
{
    int32_t* ints = nullptr;
    float* reals = nullptr;
    if (!Get_Schnitt_Nachweisparameter(element, &ints, &reals, nullptr) || !ints || !reals ||
        ints[0] != 7)
        return nullptr;
    return reals;
}

void Read_Bruecke_Material(QeltMaterial* cache, int key, int record, int app)
{
    if (key != cache->schluessel || Is_Modul_Anwendung(app))
        Read_Material_Record(record, &cache->teil1, &cache->teil2);
    cache->schluessel = key;
}

void Load_Bruecke_Element(InpDatensatz* inp, int element, const float* reals,
                          const QeltMaterial& cache)
{
    std::memset(inp, 0, sizeof *inp);
    Load_NachweisQuerschnitt(inp, (int)reals[PARAM_VSP_ELEMENT], Get_Absolute_Element_Index(element),
                             (int)reals[PARAM_START], (int)reals[PARAM_ENDE], reals[PARAM_STELLE],
                             (int)reals[PARAM_SEITE], reals[PARAM_LAENGE], cache.teil1, cache.teil2);
}

const InpDatensatz* Get_Bruecke_Gebaut(int element, const float* reals, const QeltMaterial& cache,
                                       const QuerschnittPruefung** pruefung)
{
    return Get_Gebauter_Querschnitt((int)reals[PARAM_VSP_ELEMENT], Get_Absolute_Element_Index(element),
                                    (int)reals[PARAM_START], (int)reals[PARAM_ENDE], reals[PARAM_STELLE],
                                    (int)reals[PARAM_SEITE], reals[PARAM_LAENGE], cache.teil1, cache.teil2,
                                    pruefung);
}

void Pruefe_Bruecke_Element(int element, const float* reals, const QeltMaterial& cache,
                            const InpDatensatz& inp, QuerschnittPruefung* pruefung)
{
    const QuerschnittPruefung* gebaut = nullptr;
    if (Get_Bruecke_Gebaut(element, reals, cache, &gebaut) && gebaut) *pruefung = *gebaut;
    else Pruefe_Querschnitt(&inp, pruefung);
}

void Drehe_Kraefte(double* a, double* b, double alpha, bool zurueck)
{
    // The angle is a single-precision parameter: compared as one, 0.00001 is not small.
    const float w = static_cast<float>(alpha);
    if (w > -0.00001f && w < 0.00001f) return;
    const double c = std::cos(alpha), s = zurueck ? -std::sin(alpha) : std::sin(alpha);
    const double x = *a, y = *b;
    *a = x * c - y * s;
    *b = x * s + y * c;
}

void Get_Gruppenkraefte(const double werte[6], double alpha, double kraefte[6])
{
    for (int k = 0; k < 6; ++k) kraefte[k] = werte[k];
    Drehe_Kraefte(&kraefte[1], &kraefte[2], alpha, false);
    Drehe_Kraefte(&kraefte[4], &kraefte[5], alpha, false);
}

int Get_Vorspannstufe(const Lastfall* lf)
{
    for (const Lastfallgruppe* g = lf ? lf->group : nullptr; g; g = g->parent) {
        switch (g->attribute) {
        case 4: return 0;
        case 5: return 1;
        case 25: return 2;
        case 26: return 3;
        default: break;
        }
    }
    return -1;
}

void Set_Eckspannungen(double* row, int art, double n, double my, double mz,
                       const NachweisUmriss& u, const NachweisWertesatz* werte, int i, int j)
{
    const int typ = werte[j].typ;
    const NormalSpannungsebene e = Calc_Normal_Stress_Plane(art, n, my, mz, werte, i, j);
    for (int k = 0; k < 4; ++k) {
        const int p = typ >= 0 && typ < 5 ? Spannungseckpunkte[typ][k] : -1;
        row[ZEILE_SIGMA1 + k] =
            p >= 0 && p < u.anzahl && u.y && u.z ? Normal_Stress_At(e, u.y[p], u.z[p]) : 0.0;
    }
}

// ---- Corner stresses ---------------------------------------------------------------------------

namespace {

QeltMaterial g_material = {-1, {}, {}};

enum { LASTTYP_UNZULAESSIG = NW_LASTTYPEN };

// Load type of a load case: from the first folder of kind 1000 up the chain, passing over the
// attributes 100000 and 100001 and marking 100002 as prestressing. A chain that ends while
// passing over, or a negative type, is not admissible.
int Get_Lasttyp(const Lastfall* lf, bool* vorspannung)
{
    *vorspannung = false;
    const Lastfallgruppe* g = lf ? lf->group : nullptr;
    while (g && g->header.type != 1000) g = g->parent;
    if (!g) return 0;
    for (; g; g = g->parent) {
        const int a = g->attribute;
        if (a == 100000 || a == 100001) continue;
        if (a == 100002) {
            *vorspannung = true;
            continue;
        }
        if (a == -1) return 0;
        return a < 0 ? LASTTYP_UNZULAESSIG : a;
    }
    return LASTTYP_UNZULAESSIG;
}

void Setze_Null(double* row)
{
    for (int k = 0; k < 4; ++k) row[ZEILE_SIGMA1 + k] = 0.0;
}

}  // namespace

void Stop_Unzulaessiger_Lasttyp(void)
{
    Log_Nachweis_Message(9903, NW_MELDUNG_FEHLER, "%s", "Unzulässiger_Lasttyp");
    std::exit(0);
}

int Is_Bruecke_Eckspannungen_Ermittelbar(int element)
{
    const float* reals = Get_Bruecke_Parameter(element);
    if (!reals) return 1;
    Read_Bruecke_Material(&g_material, (int)reals[PARAM_MATERIAL], (int)reals[PARAM_MATERIAL],
                          Get_Lauf_Anwendungsnummer());
    // The check of the cached build, made once per build; else of a load.
    const QuerschnittPruefung* pruefung = nullptr;
    if (Get_Bruecke_Gebaut(element, reals, g_material, &pruefung)) return pruefung->spannungen ? 0 : 1;
    InpDatensatz geladen;
    Load_Bruecke_Element(&geladen, element, reals, g_material);
    const int fehler = Find_Ungueltige_Spannungswerte(&geladen, nullptr, 0);
    Free_NachweisQuerschnitt(&geladen);
    return fehler ? 0 : 1;
}

int Calc_Bruecke_Eckspannungen(int case_index, int element, double* row)
{
    const Lastfall* lf = Get_Run_Lastfall(case_index);
    const int app = Get_Lauf_Anwendungsnummer();
    const bool kriechen = (NachweisLaufModus & NW_LAUF_STARTNACHWEISE) != 0;
    if (!kriechen && Is_Klein(row[ZEILE_MY]) && Is_Klein(row[ZEILE_MZ]) && Is_Klein(row[ZEILE_N])) {
        Setze_Null(row);
        return 0;
    }
    const float* reals = Get_Bruecke_Parameter(element);
    if (!reals) return 0;
    const double alpha = reals[PARAM_WINKEL];
    Read_Bruecke_Material(&g_material, (int)reals[PARAM_MATERIAL], (int)reals[PARAM_MATERIAL], app);

    bool vorspannung = false;
    const int lasttyp = Get_Lasttyp(lf, &vorspannung);
    const int stufe = kriechen && vorspannung ? Get_Vorspannstufe(lf) : 0;
    if (lasttyp >= NW_LASTTYPEN || stufe < 0) Stop_Unzulaessiger_Lasttyp();

    // The stresses only read the section: the element's build where it is cached, with its
    // check made once per build, else a load.
    InpDatensatz geladen;
    const QuerschnittPruefung* pruefung = nullptr;
    const InpDatensatz* gebaut = Get_Bruecke_Gebaut(element, reals, g_material, &pruefung);
    if (!gebaut) Load_Bruecke_Element(&geladen, element, reals, g_material);
    const InpDatensatz& inp = gebaut ? *gebaut : geladen;
    // A section without a sound outline or positive area and second moments gives no stresses;
    // a tendon layer outside it refuses the proofs, not the stresses of the given forces.
    if (gebaut ? pruefung->spannungen : Find_Ungueltige_Spannungswerte(&inp, nullptr, 0)) {
        Setze_Null(row);
        if (!gebaut) Free_NachweisQuerschnitt(&geladen);
        return 0;
    }

    double n = row[ZEILE_N];
    double my = row[ZEILE_MY], mz = row[ZEILE_MZ];
    Drehe_Kraefte(&my, &mz, alpha, false);

    if (kriechen && vorspannung) {
        const Spanngliedgruppe& s = inp.querschnitt.gruppen[stufe];
        if (s.flag == lf->header.number || Is_Modul_Anwendung(app)) {
            double qy = row[ZEILE_QY], qz = row[ZEILE_QZ];
            Drehe_Kraefte(&qy, &qz, alpha, false);
            double g[6];
            Get_Gruppenkraefte(s.werte, alpha, g);
            n += g[0];
            qy += g[1];
            qz += g[2];
            const double t = row[ZEILE_T] + g[3];
            my += g[4];
            mz += g[5];
            double my_z = my, mz_z = mz;
            Drehe_Kraefte(&qy, &qz, alpha, true);
            Drehe_Kraefte(&my_z, &mz_z, alpha, true);
            row[ZEILE_N] = n;
            row[ZEILE_QY] = qy;
            row[ZEILE_QZ] = qz;
            row[ZEILE_T] = t;
            row[ZEILE_MY] = my_z;
            row[ZEILE_MZ] = mz_z;
        }
    }
    if (kriechen && Is_Klein(row[ZEILE_MY]) && Is_Klein(row[ZEILE_MZ]) && Is_Klein(row[ZEILE_N])) {
        Setze_Null(row);
        if (!gebaut) Free_NachweisQuerschnitt(&geladen);
        return 0;
    }

    const BrueckenGlobaleinstellungen& g = NachweisGlobaleinstellungen.werte;
    const int satz = inp.norm == 0 ? 1 : 2;
    const int i = g.querschnittNormalkraft ? satz : 0;
    const int j = g.querschnittMoment ? satz : 0;
    const int art = NachweisGlobaleinstellungen.querschnittswerteJeLasttyp[lasttyp];
    Set_Eckspannungen(row, art, n, my, mz, inp.querschnitt.umriss[j], inp.querschnitt.werte, i, j);
    if (!gebaut) Free_NachweisQuerschnitt(&geladen);
    return 1;
}
