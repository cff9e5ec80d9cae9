// Section resultants and tangent matrix: the effective plane of every group, the kernel of its
// kind in a system turned along the plane, the displaced material of linked lines, and the
// library-wide solver mode, scale factors and prestrain factor.
#include <cmath>
#include <cstring>

#include "juvlib/juv_ptrarray.h"
#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/xpluven_intern.h"

// Multiplies axial strain and curvature of a line's prestrain in Pluven_Wirksame_Ebene. The angle
// and the prestrain of groups are not touched.
double Pluven_Vordehnungsfaktor = 1.0;

namespace {

uint32_t g_modus = 0;
double g_skalierung[4] = {1.0, 1.0, 1.0, 1.0};
// Kept apart from the factors so that the getter can return null while none are set.
bool g_skalierung_aktiv = false;

// A kernel adds to the matrix it is given: it receives either the running sum or a zeroed local
// one.
typedef int (*PluvenKernel)(const PluvenGesetz*, const PluvenQuerschnittsgruppe*, double,
                            PluvenResultantenMatrix*, int, const PluvenVordehnung*);

// Kernels by group kind.
const PluvenKernel KERNE[4] = {Pluven_Integriere_Punkte, Pluven_Integriere_Flaeche, Pluven_Integriere_Kreis,
                               Pluven_Integriere_Linien};

// Both values are read before either is written, since each result needs both old ones.
void Drehe_Paar(double* a, double* b, double c, double s)
{
    const double x = *a, y = *b;
    *a = c * x - s * y;
    *b = s * x + c * y;
}

void Skaliere(double* n, double* my, double* mz, double* r4)
{
    double w[4] = {*n, *my, *mz, *r4};
    Pluven_Scale_Resultanten(w);
    *n = w[0];
    *my = w[1];
    *mz = w[2];
    *r4 = w[3];
}

void Addiere(PluvenResultantenMatrix* acc, const PluvenResultantenMatrix* m)
{
    Pluven_Add_Resultantenmatrizen(acc, m, acc);
}

// Weight of a group in the section sums: hook factor, times x for variable steel.
double Gewicht(const PluvenQuerschnittsgruppe* g, double x)
{
    // x scales only steel with a nonzero hook reference. For a hook factor of 2 and x = 0.5 such a
    // group weighs 1, any other group 2.
    const bool variabel = Pluven_Material_Art(g->linie) == PLUVEN_STAHL && g->hook.referenz != 0;
    return g->hook.faktor * (variabel ? x : 1.0);
}

// Resultants of the whole section (mask 1, or 1 and 2), before scaling.
int Querschnitt_Integrieren(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double x,
                            PluvenResultantenMatrix* acc, int mask)
{
    // The curvature has to be non-negative here, because the section is turned to the angle that
    // goes with it.
    const PluvenDehnungsvektor n = Pluven_Normiere_Dehnungsvektor(v);
    PluvenDrehung d;
    Pluven_Drehe_Querschnitt(q, n.alpha, &d);
    int ok = 1;
    int anzahl;
    void* const* gruppen = Pluven_Eintraege(q->gruppen, &anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const PluvenQuerschnittsgruppe* g = static_cast<const PluvenQuerschnittsgruppe*>(gruppen[i]);
        if (!g || !g->linie) continue;
        const double w = Gewicht(g, x);
        if (w == 0.0) continue;
        if (!Pluven_Integriere_Gruppe(q, g->linie, &n, g, w, acc, mask)) {
            // A failed group does not end the loop: the others are still summed, and the section
            // is turned back below in every case.
            ok = 0;
            continue;
        }
        PluvenSpannungsdehnungslinie* link = g->linie->link;
        // Material displaced by the group: the linked law is integrated over the same geometry.
        // With weight 2 and link factor -1 it enters with -2. Links of the linked line are not
        // followed.
        if (link && link != g->linie && g->linie->link_faktor != 0.0) {
            PluvenResultantenMatrix lokal;
            std::memset(&lokal, 0, sizeof lokal);
            if (!Pluven_Integriere_Gruppe(q, link, &n, g, w * g->linie->link_faktor, &lokal, mask)) ok = 0;
            Addiere(acc, &lokal);
        }
    }
    // Turns everything in acc, so the caller has to pass it in zeroed.
    if (n.alpha != 0.0) Pluven_Drehe_Resultate(acc, n.alpha, mask & PLUVEN_MIT_MATRIX);
    Pluven_Drehung_Zurueck(q, &d);
    return ok;
}

}  // namespace

// ---- solver state ------------------------------------------------------------------------------

uint32_t Pluven_Get_Solver_Mode(void) { return g_modus; }

void Pluven_Set_Solver_Mode(uint32_t mode) { g_modus = mode; }

// Needs the switch in the global mode, the switch in the group and at least one nonzero component.
int Pluven_Is_Gruppe_Vordehnung_Aktiv(const PluvenVordehnung* v)
{
    return (g_modus & PLUVEN_VORDEHNUNG_AKTIV) && v && (v->flags & PLUVEN_VORDEHNUNG_AKTIV) &&
           (v->e0 != 0.0 || v->ey != 0.0 || v->ez != 0.0);
}

double Pluven_Calc_Gruppe_Vordehnung(const PluvenVordehnung* v, double y, double z)
{
    return Pluven_Is_Gruppe_Vordehnung_Aktiv(v) ? v->e0 + v->ey * y + v->ez * z : 0.0;
}

// Relies on the flag of the section and does not look at the groups themselves.
int Pluven_Has_Querschnitt_Vordehnung(const PluvenQuerschnitt* q)
{
    return q && (g_modus & PLUVEN_VORDEHNUNG_AKTIV) && (q->flags & PLUVEN_F_GRUPPENVORDEHNUNG);
}

// Null restores factors of one and switches scaling off. Four factors of one count as set, so the
// getter then returns them.
int Pluven_Set_Solver_Scale_Factors(const double* f)
{
    for (int i = 0; i < 4; ++i) g_skalierung[i] = f ? f[i] : 1.0;
    g_skalierung_aktiv = f != nullptr;
    return 1;
}

// Points at the live array; a later call of the setter changes what the caller sees.
const double* Pluven_Get_Solver_Scale_Factors(void) { return g_skalierung_aktiv ? g_skalierung : nullptr; }

int Pluven_Scale_Resultanten(double* w)
{
    if (!w) return 0;
    if (g_skalierung_aktiv)
        for (int i = 0; i < 4; ++i) w[i] *= g_skalierung[i];
    return 1;
}

// ---- strain vectors ------------------------------------------------------------------------------

int Pluven_Dehnungsvektor_To_Polar(const double* k, PluvenDehnungsvektor* p)
{
    if (!k || !p) return 0;
    // Curvature components of 3 and 4 become a curvature of 5 at an angle of 0.927. Without
    // curvature the angle is set to zero.
    const double ky = k[1], kz = k[2];
    *p = PluvenDehnungsvektor{ky == 0.0 && kz == 0.0 ? 0.0 : Pluven_Winkel_Positiv(std::atan2(kz, ky)), k[0],
                              std::sqrt(ky * ky + kz * kz), k[3]};
    return 1;
}

int Pluven_Dehnungsvektor_To_Kartesisch(const PluvenDehnungsvektor* p, double* k)
{
    if (!p || !k) return 0;
    // Copied first, so that writing k cannot disturb the input if both share storage.
    const PluvenDehnungsvektor v = *p;
    double c, s;
    Pluven_Kosinus_Sinus(v.alpha, &c, &s);
    k[0] = v.eps0;
    k[1] = v.kappa * c;
    k[2] = v.kappa * s;
    k[3] = v.lambda;
    return 1;
}

int Pluven_Add_Dehnungsvektoren(const PluvenDehnungsvektor* a, const PluvenDehnungsvektor* b,
                                PluvenDehnungsvektor* out)
{
    if (!out) return 0;
    // A missing vector counts as zero. The sum is formed here and written only at the end, so out
    // may be one of the inputs, as Pluven_Wirksame_Ebene needs. Unlike in the polar conversion,
    // the angle may come out negative.
    double s[4] = {0.0, 0.0, 0.0, 0.0}, t[4];
    if (a) Pluven_Dehnungsvektor_To_Kartesisch(a, s);
    if (b) {
        Pluven_Dehnungsvektor_To_Kartesisch(b, t);
        for (int i = 0; i < 4; ++i) s[i] += t[i];
    }
    const double kappa = std::sqrt(s[1] * s[1] + s[2] * s[2]);
    *out = PluvenDehnungsvektor{kappa == 0.0 ? 0.0 : std::atan2(s[2], s[1]), s[0], kappa, s[3]};
    return 1;
}

PluvenDehnungsvektor Pluven_Normiere_Dehnungsvektor(const PluvenDehnungsvektor* v)
{
    PluvenDehnungsvektor n = v ? *v : PluvenDehnungsvektor{0.0, 0.0, 0.0, 0.0};
    if (n.kappa < 0.0) {
        // A curvature of -2 at angle 0 is the same plane as 2 at pi. The angle is not reduced to
        // one turn.
        n.alpha += M_PI;
        n.kappa = -n.kappa;
    }
    return n;
}

void Pluven_Drehe_Resultate(PluvenResultantenMatrix* m, double phi, int mit_matrix)
{
    double c, s;
    Pluven_Kosinus_Sinus(phi, &c, &s);
    Drehe_Paar(&m->r.My, &m->r.Mz, c, s);
    if (!mit_matrix) return;
    // First the rows, then the columns of that result: the rotation is applied from both sides,
    // and indices 1 and 2 belong to the moments.
    for (int j = 0; j < 4; ++j) Drehe_Paar(&m->k[1][j], &m->k[2][j], c, s);
    for (int i = 0; i < 4; ++i) Drehe_Paar(&m->k[i][1], &m->k[i][2], c, s);
}

// The angle of v is not read: the caller must already have turned the section to it.
void Pluven_Wirksame_Ebene(const PluvenQuerschnitt* q, const PluvenSpannungsdehnungslinie* l,
                           const PluvenQuerschnittsgruppe* g, const PluvenDehnungsvektor* v, int mit_linie,
                           PluvenWirksameEbene* out)
{
    const double eps0 = v ? v->eps0 : 0.0, kappa = v ? v->kappa : 0.0, lam = v ? v->lambda : 0.0;
    std::memset(&out->vd, 0, sizeof out->vd);
    out->vd_aktiv = (q->optionen.flags & PLUVEN_OPT_GRUPPENVORDEHNUNG) &&
                    Pluven_Is_Gruppe_Vordehnung_Aktiv(&g->vordehnung);
    if (out->vd_aktiv)
        Pluven_Transform_Vordehnung(&g->vordehnung, q->system.y0, q->system.z0, q->system.theta, &out->vd);

    // A copy, since the factor must not alter the prestrain stored in the law.
    PluvenDehnungsvektor lv = l->gesetz.vordehnung;
    const bool linie = mit_linie && (lv.eps0 != 0.0 || lv.kappa != 0.0);
    if (linie && Pluven_Vordehnungsfaktor != 1.0) {
        lv.eps0 *= Pluven_Vordehnungsfaktor;
        lv.kappa *= Pluven_Vordehnungsfaktor;
    }
    if (!linie && !(out->vd_aktiv && lam != 0.0)) {
        // A negative curvature is the same plane turned by pi.
        out->ebene = PluvenDehnungsvektor{kappa < 0.0 ? M_PI : 0.0, eps0, std::fabs(kappa), lam};
        return;
    }
    PluvenDehnungsvektor basis = linie ? lv : PluvenDehnungsvektor{0.0, 0.0, 0.0, 0.0};
    if (out->vd_aktiv) {
        // The group prestrain enters with -lambda. For lambda = 2 and e0 = 0.5 the axial strain
        // falls by 1; the sign of the curvature part goes into the angle, so its size stays
        // positive.
        const double du = -lam * out->vd.ey, dw = -lam * out->vd.ez;
        const PluvenDehnungsvektor p = {
            du == 0.0 && dw == 0.0 ? 0.0 : Pluven_Winkel_Positiv(std::atan2(dw, du)), -lam * out->vd.e0,
            std::fabs(lam) * std::hypot(out->vd.ey, out->vd.ez), 0.0};
        Pluven_Add_Dehnungsvektoren(&basis, &p, &basis);
    }
    const PluvenDehnungsvektor qv = {0.0, eps0, kappa, 0.0};
    Pluven_Add_Dehnungsvektoren(&qv, &basis, &out->ebene);
}

// ---- integration ---------------------------------------------------------------------------------

int Pluven_Kern(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
                PluvenResultantenMatrix* acc, int mask, const PluvenVordehnung* p)
{
    // Guards the access to the kernel table, which has one entry per kind.
    if (g->art < PLUVEN_PUNKTE || g->art > PLUVEN_LINIEN) return 0;
    return KERNE[g->art](law, g, f, acc, mask, p);
}

int Pluven_Integriere_Gruppe(PluvenQuerschnitt* q, PluvenSpannungsdehnungslinie* l,
                             const PluvenDehnungsvektor* v, const PluvenQuerschnittsgruppe* g, double f,
                             PluvenResultantenMatrix* acc, int mask)
{
    if (!q || !l || !g || !acc) return 0;
    // Weight zero is a success without work, even for an unknown kind.
    if (f == 0.0) return 1;
    if (g->art < PLUVEN_PUNKTE || g->art > PLUVEN_LINIEN) return 0;
    const int mit_vd = Pluven_Gruppe_Mit_Vordehnung(q, g);
    if (v && v->kappa >= 0.0 && Pluven_Ebene_Schlicht(l, v, 1, mit_vd)) {
        // The vector's own plane in the current system: nothing to turn.
        PluvenVordehnung vd;
        if (mit_vd) Pluven_Transform_Vordehnung(&g->vordehnung, q->system.y0, q->system.z0, q->system.theta, &vd);
        // The kernel reads the plane from the law, so it must be stored before the call. This
        // overwrites the line's state: one line cannot serve two integrations at once.
        l->gesetz.ebene = PluvenDehnungsvektor{0.0, v->eps0, std::fabs(v->kappa), 0.0};
        Pluven_Knoten_Anwenden(q);
        return Pluven_Kern(&l->gesetz, g, f, acc, mask, mit_vd ? &vd : nullptr);
    }
    PluvenWirksameEbene we;
    Pluven_Wirksame_Ebene(q, l, g, v, 1, &we);
    const PluvenVordehnung* vd = we.vd_aktiv ? &we.vd : nullptr;
    const double phi = we.ebene.alpha;
    const bool drehen = Pluven_Ebene_Gedreht(&we.ebene);
    // The angle is zero because the section is turned by phi instead, if it has to be turned at
    // all.
    l->gesetz.ebene = PluvenDehnungsvektor{0.0, we.ebene.eps0, we.ebene.kappa, 0.0};
    if (!drehen) {
        Pluven_Knoten_Anwenden(q);
        return Pluven_Kern(&l->gesetz, g, f, acc, mask, vd);
    }

    PluvenDrehung d;
    Pluven_Drehe_Querschnitt(q, phi, &d);
    // The kernel's results are in the turned system, while acc holds shares of other groups in the
    // current one. They are collected apart, turned back and only then added.
    PluvenResultantenMatrix lokal;
    std::memset(&lokal, 0, sizeof lokal);
    // we.vd already refers to the current system, so only the further turn by phi is applied,
    // without an offset.
    if (vd) Pluven_Transform_Vordehnung(&we.vd, 0.0, 0.0, phi, &we.vd);
    const int ok = Pluven_Kern(&l->gesetz, g, f, &lokal, mask, vd);
    Pluven_Drehe_Resultate(&lokal, phi, mask & PLUVEN_MIT_MATRIX);
    Addiere(acc, &lokal);
    Pluven_Drehung_Zurueck(q, &d);
    return ok;
}

// The result is zeroed before the arguments are checked, so it is defined on every failure except
// a null out. Scaling comes last, on the finished sums.
__attribute__((flatten)) int Pluven_Calc_Resultanten(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double x,
                            PluvenResultanten* out)
{
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    if (!q || !v) return 0;
    PluvenResultantenMatrix acc;
    std::memset(&acc, 0, sizeof acc);
    const int ok = Querschnitt_Integrieren(q, v, x, &acc, PLUVEN_MIT_RESULTANTEN);
    *out = acc.r;
    Skaliere(&out->N, &out->My, &out->Mz, &out->R4);
    return ok;
}

int Pluven_Calc_Resultanten_Steifigkeit(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double x,
                                        PluvenResultantenMatrix* out)
{
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    if (!q || !v) return 0;
    const int ok = Querschnitt_Integrieren(q, v, x, out, PLUVEN_MIT_RESULTANTEN | PLUVEN_MIT_MATRIX);
    if (g_skalierung_aktiv) {
        // Rows 1 and 2 take each other's factor, while columns take their own.
        static const int KONJUGIERT[4] = {0, 2, 1, 3};
        const double* s = g_skalierung;
        Skaliere(&out->r.N, &out->r.My, &out->r.Mz, &out->r.R4);
        for (int p = 0; p < 4; ++p) {
            const double sc = s[KONJUGIERT[p]];
            for (int i = 0; i < 4; ++i) out->k[p][i] *= s[i] * sc;
            // A zero factor clears a whole row and column, which would make the matrix singular.
            // With factors 1, 1, 0, 1 these are row 1 and column 2, and the small entry at their
            // crossing serves both.
            if (sc == 0.0) out->k[p][KONJUGIERT[p]] = 1e-6;
        }
    }
    return ok;
}
