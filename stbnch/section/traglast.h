// Strain domains and the ultimate load factor of a uniaxial section: the walk of the strain plane
// along the boundary of the strain domains (steel limit εsu, concrete limit εcu, rotation about
// the εc2 pivot when fully compressed) and the search for the boundary plane whose resistance
// (NR, MR) points in the direction of given forces (N, M), with λ = |(NR, MR)| / |(N, M)|.
// The candidate table is module-level: the searches are not reentrant.
#ifndef TRAGLAST_H
#define TRAGLAST_H

#include "stbnch/section/querschnitt_kontext.h"

// Results of Step_Dehnungsebene_Bruch.
enum {
    BRUCH_BEWEGT = 0,
    BRUCH_ZUG_GRENZE = -1,    // uniform tension at εsu reached
    BRUCH_DRUCK_GRENZE = -2,  // uniform compression at εc2 reached
    BRUCH_KEIN_RAND = 1       // the plane lies on no boundary branch (unchanged)
};

// Results of the load-factor searches.
enum {
    TRAGLAST_OK = 0,
    TRAGLAST_KEIN_START = 1,   // no valid starting plane (Grenzfall: no result)
    TRAGLAST_KEIN_ERGEBNIS = 2 // nothing found down to the smallest step
};

// One recorded sign change of the angle between resistance and load.
struct TraglastKandidat {
    double schritt;  // walk step at which it was recorded
    double lambda;
    double eps_unten;
    double eps_oben;
    double winkel;
};
struct TraglastKandidatenSatz {
    TraglastKandidat slot[5];
    int anzahl;        // sign changes of the walk, -1 before a search
    double erste;      // 1.0 before the first evaluation of a walk
    double winkel, lambda, eps_oben, eps_unten;  // previous evaluation
    double startschritt;
};
extern TraglastKandidatenSatz TraglastKandidaten;

// Moves the plane (eps_a at za, eps_b at zb) by delta along the domain boundary (delta > 0
// towards tension).
int Step_Dehnungsebene_Bruch(double* eps_a, double* eps_b, double za, double zs, double zb,
                             double zc, double eps_su, double eps_c2, double eps_cu, double delta);
// Signed angle from (N, M) to the resistance of the plane, recording sign changes; 1e100 when the
// resistance is not finite.
double Calc_Widerstandswinkel(const QuerschnittKontext* ctx, const double* areas,
                              const double* depths, int n, double N, double M, int all_law3,
                              double eps_top, double eps_bottom, double delta);
// Root function of the refinement; params is the search's own record.
double Calc_Winkel_Schritt(double x, void* params);
// Ultimate load factor of (N, M) by the walk along the strain domains (TRAGLAST_...); a concrete
// law without a compressive strain limit or a steel law without strength, modulus or strain
// limit gives TRAGLAST_KEIN_START at once, as does the pure case below with 1.
int Calc_Traglastfaktor(const QuerschnittKontext* ctx, const double* areas, const double* depths,
                        int n, double N, double M, int all_law3, double* lambda, double* eps_top,
                        double* eps_bottom);
int Calc_Traglastfaktor_Querschnitt(const QuerschnittKontext* ctx, double N, double M,
                                    int all_law3, double* lambda, double* eps_top,
                                    double* eps_bottom);
// Pure bending (|N| < 1e-5) or pure normal force (|M| < 1e-5); 0 success, 1 failure.
int Calc_Traglastfaktor_Grenzfall(const QuerschnittKontext* ctx, const double* areas,
                                  const double* depths, int n, double N, double M, int all_law3,
                                  double* lambda, double* eps_top, double* eps_bottom);

#endif
