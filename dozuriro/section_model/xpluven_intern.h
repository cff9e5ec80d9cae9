// Helpers shared by the modules of the PLUVEN section model; not for callers of the library.
#ifndef DZ_XPLUVEN_INTERN_H
#define DZ_XPLUVEN_INTERN_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "dozuriro/section_model/xpluven.h"

// The items of a list as a plain array and their count (0 and null for none).
inline void* const* Pluven_Eintraege(const JUVPtrArray* a, int* n)
{
    *n = a ? a->count : 0;
    return *n ? a->items : nullptr;
}

// Directions differing from 0 by at most this much count as not turned.
#define PLUVEN_WINKEL_EPS 1e-10

// Material kind of a line (0 for none).
inline int Pluven_Material_Art(const PluvenSpannungsdehnungslinie* l)
{
    return l ? static_cast<int>(l->typ & PLUVEN_ART_MASKE) : 0;
}
// Concrete-like: kind 1, or a kind other than 1 and 2 with a negative limit strain.
int Pluven_Linie_Betonartig(const PluvenSpannungsdehnungslinie* l);
// Angle moved into [0, 2 pi).
double Pluven_Winkel_Positiv(double a);
// cos a and sin a as std::cos and std::sin give them: the angle +0 at once, else one of the last
// four angles remembered (the evaluations of one plane turn nodes and results by the same angle
// again and again) or computed and remembered.
struct PluvenWinkelWert {
    uint64_t bits;
    double c, s;
};
extern PluvenWinkelWert Pluven_Winkel_Gemerkt[4];
void Pluven_Kosinus_Sinus_Merken(double a, uint64_t bits, double* c, double* s);
inline void Pluven_Kosinus_Sinus(double a, double* c, double* s)
{
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    if (bits == 0) {
        *c = 1.0;
        *s = 0.0;
        return;
    }
    for (const PluvenWinkelWert& w : Pluven_Winkel_Gemerkt)
        if (w.bits == bits) {
            *c = w.c;
            *s = w.s;
            return;
        }
    Pluven_Kosinus_Sinus_Merken(a, bits, c, s);
}

// First segment whose upper bound is not below the strain; null above the last bound.
inline const PluvenSegment* Pluven_Find_Segment(const PluvenGesetz* g, double eps)
{
    for (int i = 0; i < g->anzahl; ++i)
        if (g->segmente[i].bis >= eps) return &g->segmente[i];
    return nullptr;
}
// Stress and tangent of a segment at a strain inside it (a negative type gives 0 and 0); inline
// for the kernels.
inline double Pluven_Segment_Spannung(const PluvenSegment* s, double eps)
{
    if (s->typ < 0) return 0.0;
    const double xi = (eps - s->von) * s->skala;
    double g;
    switch (s->typ) {
    case 0: g = 0.0; break;
    case 1: g = xi; break;
    case 2: g = xi * (2.0 - xi); break;
    case 4: g = xi < 1.0 ? (s->expo * xi - xi * xi) / (1.0 + (s->expo - 2.0) * xi) : 1.0; break;
    case 5: g = xi < 1.0 ? 3.0 * xi / (2.0 + xi * xi * xi) : 1.0; break;
    case 6: g = xi < 1.0 ? 1.0 - std::sqrt(1.0 - xi * xi) : 1.0; break;
    default: g = xi < 1.0 ? 1.0 - std::pow(1.0 - xi, s->expo) : 1.0; break;  // 3 and 7 or more
    }
    return s->sigma0 + s->amp * g;
}

inline double Pluven_Segment_Tangente(const PluvenSegment* s, double eps)
{
    if (s->typ <= 0) return 0.0;
    const double xi = (eps - s->von) * s->skala;
    double d;
    switch (s->typ) {
    case 1: d = 1.0; break;
    case 2: d = 2.0 * (1.0 - xi); break;
    case 4: {
        const double n = 1.0 + (s->expo - 2.0) * xi;
        d = xi < 1.0 ? (s->expo - (2.0 + (s->expo - 2.0) * xi) * xi) / (n * n) : 0.0;
        break;
    }
    case 5: {
        const double n = 2.0 + xi * xi * xi;
        d = xi < 1.0 ? 6.0 * (1.0 - xi * xi * xi) / (n * n) : 0.0;
        break;
    }
    case 6: d = xi < 1.0 ? xi / std::sqrt(1.0 - xi * xi) : 0.0; break;
    default: d = xi < 1.0 ? s->expo * std::pow(1.0 - xi, s->expo - 1.0) : 0.0; break;
    }
    return s->amp * s->skala * d;
}

// The kernel of the group's kind; 0 for a kind outside 0 to 3.
int Pluven_Kern(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
                PluvenResultantenMatrix* acc, int mask, const PluvenVordehnung* p);

// The nodes' current coordinates brought to the section's system when they are of another one
// (or stale): 1, or what the application gives.
inline int Pluven_Knoten_Anwenden(PluvenQuerschnitt* q)
{
    const PluvenKoordinatensystem& s = q->system;
    const PluvenKoordinatensystem& a = q->system_angewandt;
    if ((q->flags & PLUVEN_F_KOORDINATEN) && std::memcmp(&s, &a, sizeof s) == 0) return 1;
    return Pluven_Apply_Koordinatensystem(q);
}
// The section turned by phi about its origin (the update run), and back to the saved system.
// Turning back sets the system only: the nodes keep the coordinates of the turned one, so the
// next turn to the same direction finds them in place. Whoever reads current coordinates after
// a turn back brings them to the section's system first (Pluven_Knoten_Anwenden).
struct PluvenDrehung {
    PluvenKoordinatensystem alt;
};
void Pluven_Drehe_Querschnitt(PluvenQuerschnitt* q, double phi, PluvenDrehung* d);
void Pluven_Drehung_Zurueck(PluvenQuerschnitt* q, const PluvenDrehung* d);
// Turns (My, Mz) of local results back by phi, with rows and columns 1 and 2 of the matrix.
void Pluven_Drehe_Resultate(PluvenResultantenMatrix* m, double phi, int mit_matrix);

// Effective plane of a group in the section's current system, which the caller has turned by the
// vector's direction (the vector's own direction is not read): the vector's strain and
// curvature, the line prestrain (when `mit_linie` and non-zero, times the prestrain factor) and
// minus lambda times the group prestrain (when it takes part). The plane's direction is the
// further turn it needs (0 for a plain state); its curvature is never negative.
struct PluvenWirksameEbene {
    PluvenDehnungsvektor ebene;
    PluvenVordehnung vd;  // group prestrain in the current system
    int vd_aktiv;
};
void Pluven_Wirksame_Ebene(const PluvenQuerschnitt* q, const PluvenSpannungsdehnungslinie* l,
                           const PluvenQuerschnittsgruppe* g, const PluvenDehnungsvektor* v, int mit_linie,
                           PluvenWirksameEbene* out);
// 1 when the group prestrain takes part (it is active and the options let it).
inline int Pluven_Gruppe_Mit_Vordehnung(const PluvenQuerschnitt* q, const PluvenQuerschnittsgruppe* g)
{
    return (q->optionen.flags & PLUVEN_OPT_GRUPPENVORDEHNUNG) && Pluven_Is_Gruppe_Vordehnung_Aktiv(&g->vordehnung);
}
// 1 when the effective plane is the vector's own (neither a line prestrain when `mit_linie` nor
// a group prestrain times a lambda adds to it): strain eps0, curvature |kappa|, direction pi
// for a negative curvature, else 0; mit_vd tells whether the group prestrain takes part.
inline int Pluven_Ebene_Schlicht(const PluvenSpannungsdehnungslinie* l, const PluvenDehnungsvektor* v,
                                 int mit_linie, int mit_vd)
{
    const PluvenDehnungsvektor& lv = l->gesetz.vordehnung;
    return !(mit_linie && (lv.eps0 != 0.0 || lv.kappa != 0.0)) && !(mit_vd && v->lambda != 0.0);
}
// 1 when the plane has curvature and a direction further than PLUVEN_WINKEL_EPS from 0.
inline int Pluven_Ebene_Gedreht(const PluvenDehnungsvektor* e)
{
    return e->kappa != 0.0 && std::fabs(e->alpha) > PLUVEN_WINKEL_EPS;
}
// The vector with a negative curvature turned by pi (curvature negated).
PluvenDehnungsvektor Pluven_Normiere_Dehnungsvektor(const PluvenDehnungsvektor* v);

// ---- strain-state solver -------------------------------------------------------------------------

// Selection of every group for the section values.
enum { PLUVEN_WAHL_ALLE = PLUVEN_WAHL_BETON | PLUVEN_WAHL_STAHL_VARIABEL | PLUVEN_WAHL_STAHL_FEST | PLUVEN_WAHL_ANDERE };

// The one context of the strain-state solves and their residual functions (the solver's
// callbacks carry no user pointer). Each solve sets what it needs and clears the section and
// target on exit; the reference point and weights are restored by the solves that change them
// temporarily.
struct PluvenSolverKontext {
    PluvenQuerschnitt* q;
    const PluvenResultanten* ziel;  // current (scaled) target
    double faktor;                  // reinforcement factor
    double toleranz2;               // squared residual tolerance
    double y_r, z_r;                // reference point of the moments
    double w[4];                    // residual weights w_N, w_My, w_Mz, w_R4
    double ziel_auslastung;
    double basis[3][4];             // b1, b2, b3 completing the target direction
    int basis_gueltig;
    double moment_norm;             // moment norm of the target about the reference point
    double winkel_gewicht[2];
    double x_min, x_max, ln_min, ln_max;  // capacity search: range and its logarithms
    double gamma;                         // capacity search: required safety factor
    int32_t aufrufe_residuum, aufrufe_tangente, zaehlen;
    int32_t aufrufe_koordinaten;  // applications of a coordinate system to the nodes
};
extern PluvenSolverKontext Pluven_Kontext;

// Counts one residual (resp. Jacobian) evaluation, or one application of coordinates, while
// the counting switch is on.
void Pluven_Zaehle_Residuum(void);
void Pluven_Zaehle_Tangente(void);
void Pluven_Zaehle_Koordinaten(void);

// 1 when the fourth pair (group prestrain) takes part, after updating the section.
int Pluven_Vierte_Komponente(PluvenQuerschnitt* q);
// Solver variables (-eps0, kappa cos alpha, kappa sin alpha[, lambda]) and back; with three
// variables lambda is 0.
void Pluven_Vektor_To_Variablen(const PluvenDehnungsvektor* v, int n, double* x);
PluvenDehnungsvektor Pluven_Variablen_To_Vektor(const double* x, int n);
// Moments about the context's reference point.
inline PluvenResultanten Pluven_Bezug_Resultanten(const PluvenResultanten* r)
{
    const PluvenSolverKontext& k = Pluven_Kontext;
    return PluvenResultanten{r->N, r->My - k.z_r * r->N, r->Mz + k.y_r * r->N, r->R4};
}
// (T.R)/(T.T) over the first n components; 0 when T is 0, 1e10 when it would be larger.
double Pluven_Lastfaktor(const PluvenResultanten* t, const PluvenResultanten* r, int n);
// Tolerance and iteration limit of a record, or the defaults.
void Pluven_Vorgabe(const PluvenIterationsVorgabe* v, double* toleranz, int* max_iterationen);
// Resultants of the failure state (alpha, t); 0 when not computable.
int Pluven_Bereich_Resultanten(PluvenQuerschnitt* q, double alpha, double t, double faktor, PluvenResultanten* r);
// Governing limit-strain utilisation; 0 when it cannot be computed.
int Pluven_Ausnutzung(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double* u);
// The same for the solver variables x (-eps0, kappa cos alpha, kappa sin alpha; lambda 0), from
// the nodes' given coordinates without turning the section: 0 when the section is not prepared
// or the line prestrains take part (then Pluven_Ausnutzung).
int Pluven_Ausnutzung_Variablen(PluvenQuerschnitt* q, const double* x, double* u);
// The same at the six points x -/+ h e_j of the differences of a Jacobian (j = 0 .. 2, minus into
// um[j], plus into up[j]), the section's nodes walked once: 0 when the section is not prepared,
// the line prestrains take part or it has more than 16 groups.
int Pluven_Ausnutzung_Variablen_Differenzen(PluvenQuerschnitt* q, const double* x, double h, double* um, double* up);

// Capacity scale of the section against a target: the scale values, the point of the axial
// resultant, and the factor s that lifts a target below 0.1 % of the capacity (at most 1e6).
struct PluvenSkalierung {
    double werte[4];  // n_max, my_max, mz_max, x_max
    double y_a, z_a;
    double s;
};
PluvenSkalierung Pluven_Schaetze_Skalierung(PluvenQuerschnitt* q, const PluvenResultanten* t, double faktor);

// Pluven_Calc_Mittlere_Vordehnung with the area of the mask's groups known (the sum of their
// areas in their order, as the section values give it), null: integrated here.
int Pluven_Mittlere_Vordehnung_Flaeche(PluvenQuerschnitt* q, int mask, const double* flaeche, double* out);
// Residual weights for the target from the section values of every group (stage 3).
void Pluven_Calc_Residuum_Gewichte(const PluvenResultanten* target, const PluvenQuerschnittswerte* werte);
// The context's section, the centroid as reference point and the weights for the target;
// returns the weighted target about the centroid. The section values of every group (stage 3)
// it takes them from go to `werte` when given (the section unchanged, they serve the start).
PluvenResultanten Pluven_Gewichtetes_Ziel(PluvenQuerschnitt* q, const PluvenResultanten* target,
                                          PluvenQuerschnittswerte* werte = nullptr);
// Start state for the target from the section values of every group (stage 2 or more; null:
// computed here).
void Pluven_Calc_Startzustand(const PluvenResultanten* target, const PluvenQuerschnittswerte* werte,
                              PluvenDehnungsvektor* out);
void Pluven_Calc_Richtungsbasis(void);
void Pluven_Estimate_Dehnungsbereich(const PluvenResultanten* target, double faktor, double y_r, double z_r,
                                     PluvenBereichsAnfrage* out);

void Pluven_Residuum_Gleichgewicht(const int* n, const double* x, double* f, double* fjac, const int* ld,
                                   int* request);
void Pluven_Residuum_Gleichgewicht_4(const int* n, const double* x, double* f, double* fjac, const int* ld,
                                     int* request);
void Pluven_Residuum_Bruchzustand(const int* n, const double* x, double* f, double* fjac, const int* ld,
                                  int* request);
void Pluven_Residuum_Bruchzustand_4(const int* n, const double* x, double* f, double* fjac, const int* ld,
                                    int* request);
void Pluven_Residuum_Dehnungsbereich(const int* n, const double* x, double* f, double* fjac, const int* ld,
                                     int* request);
void Pluven_Residuum_Dehnungsbereich_Winkel(const int* n, const double* x, double* f, double* fjac,
                                            const int* ld, int* request);
void Pluven_Residuum_Traglast(const int* n, const double* x, double* f, double* fjac, const int* ld,
                             int* request);

#endif
