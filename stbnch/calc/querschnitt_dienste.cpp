// The section solver's services of the uniaxial core on the ultimate load factor and the section
// integration.
#include "stbnch/calc/querschnitt_dienste.h"

#include "stbnch/section/schnittgroessen.h"
#include "stbnch/section/traglast.h"

// The three outputs are written before the layer count is checked, so they must not be null, and a
// rejected count leaves them at 0.
int Calc_Sicherheitsfaktor(const QuerschnittKontext* ctx, const double* areas,
                           const double* depths, int n, double N, double M, int flags,
                           double* factor, double* eps_top, double* eps_bottom)
{
    *factor = 0.0;
    *eps_top = *eps_bottom = 0.0;
    if (n < 0 || n > QS_LAGEN) return 1;
    return Calc_Traglastfaktor(ctx, areas, depths, n, N, M, flags, factor, eps_top, eps_bottom);
}

// Hands the arguments on unchanged, without a count check of its own. Success is 1 here but 0 in
// Calc_Sicherheitsfaktor, so the two results must not be tested alike.
int Calc_Schnittgroessen_aus_Dehnung(const QuerschnittKontext* ctx, const double* areas,
                                     const double* depths, int n, double eps_top,
                                     double eps_bottom, int flags, double* N, double* M)
{
    return Calc_Schnittgroessen_Dehnungsebene(ctx, areas, depths, n, eps_top, eps_bottom, flags,
                                              N, M);
}

void Calc_Betondruck_Resultierende(const BetonGesetz* law, int n, const double* top,
                                   const double* bottom, const double* slope,
                                   const double* intercept, double eps_top, double eps_bottom,
                                   double z_top, double, double h, double* F, double* M)
{
    // Works on a copy, so the caller's law keeps its tension branch; strength and strain limit in
    // tension are both set to 0 before the strips are integrated.
    BetonGesetz druck = *law;
    druck.fct = 0.0;
    druck.eps_ct_grenze = 0.0;
    Calc_Beton_Resultierende(&druck, n, top, bottom, slope, intercept, eps_top, eps_bottom, z_top,
                             h, F, M);
}
