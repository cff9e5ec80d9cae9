// Stand-in for the design requests of the nonlinear model (see anfragen_ersatz.h).
#include "anfragen_ersatz.h"

#include <algorithm>
#include <cstring>

#include "pluven_anfragen.h"
#include "xpluven.h"

namespace {

double g_lastfaktor = 0.0, g_faktor = 0.0;
int g_anfragen = 0;

bool Ist_Stahl(const PluvenQuerschnittsgruppe* g)
{
    return g->linie && (g->linie->typ & PLUVEN_ART_MASKE) == PLUVEN_STAHL;
}

}  // namespace

void Ersatz_Set_Traglast(double lastfaktor, double faktor) { g_lastfaktor = lastfaktor, g_faktor = faktor; }
int Ersatz_Anfragen_2() { return g_anfragen; }
void Ersatz_Reset()
{
    g_lastfaktor = g_faktor = 0.0;
    g_anfragen = 0;
}

int Ersatz_Loesen(PluvenQuerschnitt* q, const double* kraefte, double* a)
{
    const PluvenResultanten T = {kraefte[0], kraefte[1], kraefte[2], 0.0};
    const PluvenIterationsVorgabe genau = {1e-9, 200, 0};
    PluvenGleichgewichtsErgebnis g;
    std::memset(&g, 0, sizeof g);
    if (!Pluven_Solve_Dehnungszustand_Retry(q, &T, 1.0, &genau, &g, 0) || g.status != 0) return 0;
    PluvenResultanten r = {};
    Pluven_Calc_Resultanten(q, &g.v, 1.0, &r);
    a[3] = r.N, a[4] = r.My, a[5] = r.Mz, a[6] = 1.0;
    const PluvenDehnungszustand z = {g.v.alpha, g.v.eps0, g.v.kappa};
    double smin = 1e300, smax = -1e300, cmin = 1e300, cmax = -1e300;
    int k = 0;
    auto punkt = [&](const PluvenQuerschnittsgruppe* gr, const PluvenQuerschnittsknoten* n) {
        double e = 0.0, s = 0.0;
        Pluven_Calc_Punktdehnung(&z, n->y_akt, n->z_akt, &e);
        Pluven_Calc_Spannung(gr->linie, e, &s);
        if (k < 256) a[22 + k] = s, a[278 + k] = e, ++k;
        if (Ist_Stahl(gr)) smin = std::min(smin, e), smax = std::max(smax, e);
        else cmin = std::min(cmin, e), cmax = std::max(cmax, e);
    };
    for (int i = 0; i < Pluven_Count_Querschnittsgruppen(q); ++i) {
        const PluvenQuerschnittsgruppe* gr = Pluven_Get_Querschnittsgruppe(q, i);
        for (int j = 0; j < Pluven_Count_Querschnittsflaeche_Kanten(gr); ++j)
            punkt(gr, Pluven_Get_Querschnittsflaeche_Kante(gr, j)->anfang);
        for (int j = 0; j < Pluven_Count_Querschnittspunkte(gr); ++j) punkt(gr, Pluven_Get_Querschnittspunkt(gr, j)->knoten);
        for (int j = 0; j < Pluven_Count_Querschnittslinien(gr); ++j) {
            punkt(gr, Pluven_Get_Querschnittslinie(gr, j)->kante->anfang);
            punkt(gr, Pluven_Get_Querschnittslinie(gr, j)->kante->ende);
        }
    }
    if (smin > smax) smin = cmin, smax = cmax;
    if (cmin > cmax) cmin = smin, cmax = smax;
    a[14] = smin, a[15] = cmin, a[16] = cmax, a[17] = smax;
    return 1;
}

__attribute__((weak)) int Pluven_Calc_Request_Richtung(PluvenQuerschnitt*, const double*, int, double*) { return 0; }

__attribute__((weak)) int Pluven_Calc_Request_Richtung_Resultanten(PluvenQuerschnitt*, const double*, int, double*) { return 0; }

__attribute__((weak)) int Pluven_Calc_Request_Schnittgroessen(PluvenQuerschnitt* q, const double* kraefte, double* a)
{
    return Ersatz_Loesen(q, kraefte, a);
}

__attribute__((weak)) int Pluven_Calc_Request_Schnittgroessen_Gerissen(PluvenQuerschnitt* q, const double* kraefte, double* a)
{
    ++g_anfragen;
    return Ersatz_Loesen(q, kraefte, a);
}

__attribute__((weak)) int Pluven_Calc_Request_Traglast(PluvenQuerschnitt*, const double*, const double*, double* a)
{
    if (g_lastfaktor <= 0.0) return 0;
    a[6] = g_lastfaktor, a[18] = g_faktor;
    return 1;
}
