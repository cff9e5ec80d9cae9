// Working state of the uniaxial reinforcement designs and the strain-dependent safety factor.
#include "stbnch/section/bemessung_zustand.h"

#include <cmath>

QuerschnittKontext BemessungsKontext;
BemessungsLagenTabelle BemessungsLagen;
int32_t BemessungsRingStaebe = 0;
double BemessungsRingAnteil = 0.0;
BemessungsErgebnis BemessungsZwischenergebnis[2];

double Calc_Gamma_Dehnung(double eps)
{
    if (eps >= 0.003) return 1.75;
    if (eps < 0.0) return 2.1;
    return 1.75 + (0.003 - eps) * 116.66666666666666;
}

double Select_Gamma(double gamma, double eps)
{
    return std::fabs(gamma) <= 1e-5 ? Calc_Gamma_Dehnung(eps) : gamma;
}

BemessungsSeite Calc_Bemessung_Seite(const QuerschnittKontext* ctx, int oben)
{
    const double h = ctx->h, u = ctx->beton.eps_c2 / ctx->beton.eps_cu;
    if (oben) return {0.0, h, ctx->d_unten, ctx->d_oben, (1.0 - u) * h};
    return {h, 0.0, ctx->d_oben, ctx->d_unten, u * h};
}

void Reset_BemessungsErgebnis(BemessungsErgebnis* r)
{
    r->eps_oben = r->eps_unten = r->eps_lage1 = r->eps_lage2 = 0.0;
    r->z_druck = r->hebelarm = 0.0;
    r->flaeche1 = r->flaeche2 = r->flaeche = 0.0;
    r->sicherheit = r->ring_anteil = 0.0;
    r->flags = 0;
}

void Clear_BemessungsErgebnis(BemessungsErgebnis* r)
{
    r->eps_oben = r->eps_unten = r->eps_lage1 = r->eps_lage2 = 0.0;
    r->z_druck = r->hebelarm = -1.0;
    r->flaeche1 = r->flaeche2 = r->flaeche = -1.0;
    r->sicherheit = 0.0;
}
