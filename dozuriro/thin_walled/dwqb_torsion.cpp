// Torsion step of the detailed model: shear centre and warping constant of the section and its
// parts, the warping shear flow along the lines with its cell correction, its resultants and
// energy; evaluation of the torsion values at a line parameter and their extremes.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dozuriro/thin_walled/dwqb_intern.h"

namespace {

// Turns the section's warping ordinates into the warping shear flow of its lines, with resultants
// and energy. Calc_Woelb_Ergebnis walks the result tree with four callbacks that share one
// context: the root start clears the nodes, the line step sums thickness times ordinate and hands
// the sum on from node to node, and the part end scales it by -1/CM, adds the cell correction and
// integrates. The finished values go into the static g, whose ordinate range is gathered part by
// part during the walk. Calc_Linie_Torsion and the extremes callback read these results, so the
// walk must come first.
enum : int32_t { KNOTEN_FLUSS = 0x1000 };

// The inner four of six equally spaced parameters -1, -0.6, ..., 1; the flow is stored as two end
// values plus a deviation at each of these.
const double kInnen[4] = {-0.6, -0.2, 0.2, 0.6};

// During the walk gesetzt tells that a first part has supplied the range; after it, that werte as
// a whole can be read.
struct Schubmittelpunkt {
    DwqbTorsionsKontext werte;
    bool gesetzt;
} g;

// Warping ordinate at s referred to the pole (y0, z0) given from the line's pole.
double Omega_Pol(const DwqbLinie* l, double s, double y0, double z0)
{
    // Moving the pole adds a term linear in y and z. With y - py = 2, z - pz = 1 and a shift of y0
    // = 4, z0 = 3 the ordinate changes by 2 * 3 - 1 * 4 = 2.
    const DwqbLinienErgebnis* r = l->ergebnis;
    double y, z;
    Calc_Linien_Mittelpunkt(&l->form, s, &y, &z);
    const double py = r ? r->linienWerte[DWQB_L_POL_Y] : 0.0;
    const double pz = r ? r->linienWerte[DWQB_L_POL_Z] : 0.0;
    return Calc_Linie_Woelbordinate(l, s) + (y - py) * z0 + (pz - z) * y0;
}

// Shear-centre values of a record into the context; the running totals and range are kept.
void Set_Schubmittelpunkt(const double* werte, DwqbTorsionsKontext* c)
{
    const DwqbTorsionsKontext keep = *c;
    Calc_Schubmittelpunkt_Werte(werte, c);
    c->torsion = keep.torsion;
    c->resultanteY = keep.resultanteY;
    c->resultanteZ = keep.resultanteZ;
    c->energie = keep.energie;
    c->bereich = keep.bereich;
    c->bereichGesetzt = keep.bereichGesetzt;
    c->bereichMin = keep.bereichMin;
    c->bereichMax = keep.bereichMax;
}

// q/t over the line, the resultants, the torque about the pole and the energy of the flow.
struct Linienintegrale {
    double q_t, dy, dz, torque, energie;
};
Linienintegrale Integrate_Flow(const DwqbLinie* l, double ya, double zb)
{
    Linienintegrale x = {};
    const DwqbLinienErgebnis* r = l->ergebnis;
    double s[DWQB_GAUSS_MAX], w[DWQB_GAUSS_MAX];
    const int n = Dwqb_Gauss_Punkte(l, -1.0, 1.0, s, w);
    for (int k = 0; k < n; ++k) {
        double y, z, ty, tz;
        Calc_Linien_Mittelpunkt(&l->form, s[k], &y, &z);
        Calc_Linien_Tangente(&l->form, s[k], 0.0, &ty, &tz);
        const double q = Dwqb_Sechs_Punkte_Wert(r->fluss[DWQB_FLUSS_TORSION], s[k]);
        const double f = Dwqb_Kehrwert(Dwqb_Linie_Dicke(l, s[k])) * w[k] * l->form.laenge / 2.0;
        x.q_t += q * f;
        // The tangent is the derivative with respect to s and so already carries the length; only
        // the integrals over q/t need the factor laenge / 2 in f.
        x.dy += q * ty * w[k];
        x.dz += q * tz * w[k];
        x.torque += q * ((y - ya) * tz - (z - zb) * ty) * w[k];
        x.energie += q * q * f;
    }
    return x;
}

} // namespace

int Torsion_Wurzel_Start(DwqbErgebnisGruppe* root, void* user)
{
    DwqbTorsionsKontext* c = static_cast<DwqbTorsionsKontext*>(user);
    std::memset(c, 0, sizeof *c);
    Calc_Schubmittelpunkt_Werte(root->werte, c);
    // Serves only as a non-null mark that lets the part end merge its range into g.
    c->bereich = &g.werte.omegaMin;
    const double A = root->werte[DWQB_E_MITTE];
    // CM is compared with the cube of A to drop rounding residue: for A = 10 a CM below 0.001 in
    // size counts as zero.
    if (std::fabs(c->CM) < 1e-6 * std::fabs(A * A * A)) c->CM = 0.0;
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) {
        k->marke = 0;
        // The line step adds to woelbMoment, so leftovers from an earlier run would enter the new
        // flow.
        k->woelbMoment = 0.0;
        k->arbeit = 0.0;
        k->index = k->linienEnden;
    }
    return 1;
}

int Torsion_Teil_Start(DwqbErgebnisGruppe* part, void* user)
{
    DwqbTorsionsKontext* c = static_cast<DwqbTorsionsKontext*>(user);
    c->bereichGesetzt = 0;
    c->bereichMin = c->bereichMax = 0.0;
    // Parts of a section of several parts twist about the section's shear centre and share its
    // warping constant, as the root start left them.
    if (Dwqb_Wurzel && Dwqb_Wurzel->kopf.anzahl > 1) return 1;
    Set_Schubmittelpunkt(part->werte, c);
    return 1;
}

// Needs an item order in which the lines feeding a node come before the line that leaves it,
// because the node's sum is read here at once. The values stored are still unscaled;
// Torsion_Teil_Ende multiplies them by -1/CM.
int Woelbschubfluss_Linie(DwqbItem* item, void* user)
{
    DwqbLinienErgebnis* r = item && item->linie ? item->linie->ergebnis : nullptr;
    if (!r) return 1;
    DwqbTorsionsKontext* c = static_cast<DwqbTorsionsKontext*>(user);
    DwqbLinie* l = item->linie;
    auto integral = [&](double b) {
        double s[DWQB_GAUSS_MAX], w[DWQB_GAUSS_MAX];
        const int n = Dwqb_Gauss_Punkte(l, -1.0, b, s, w);
        double sum = 0.0;
        for (int k = 0; k < n; ++k)
            sum += Dwqb_Linie_Dicke(l, s[k]) * Omega_Pol(l, s[k], c->a, c->b) * w[k] * l->form.laenge / 2.0;
        return sum;
    };
    double* q = r->fluss[DWQB_FLUSS_TORSION];
    const double F = integral(1.0);
    // Only the deviation from a straight run between the ends is stored. With thickness 1, length
    // 2 and ordinate s, the integral up to -0.6 is (0.36 - 1) / 2 = -0.32 and F is 0, so the
    // deviation there is -0.32.
    for (int k = 0; k < 4; ++k) q[DWQB_F_ABWEICHUNG + k] = integral(kInnen[k]) - (1.0 + kInnen[k]) / 2.0 * F;
    const bool cut = (item->flags & DWQB_ITEM_ZELLE) != 0;
    if (!(item->flags & DWQB_ITEM_RUECKWAERTS)) {
        // A line that cuts a cell starts with zero flow; the cell equations supply the missing
        // constant later.
        q[DWQB_F_ANFANG] = cut || !l->anfang ? 0.0 : l->anfang->woelbMoment;
        q[DWQB_F_ENDE] = q[DWQB_F_ANFANG] + F;
        if (l->ende) l->ende->woelbMoment += q[DWQB_F_ENDE];
    } else {
        // The line is walked from its end node while the flow stays positive from start to end,
        // hence the signs: with 3 at the end node and F = 2 the ends get -3 and -5, and the start
        // node receives 5.
        q[DWQB_F_ENDE] = cut || !l->ende ? 0.0 : -l->ende->woelbMoment;
        q[DWQB_F_ANFANG] = q[DWQB_F_ENDE] - F;
        if (l->anfang) l->anfang->woelbMoment += -q[DWQB_F_ANFANG];
    }
    for (DwqbKnoten* k : {l->anfang, l->ende})
        if (k) k->marke |= KNOTEN_FLUSS;
    double lo = 0.0, hi = 0.0;
    // The range comes from 12 samples including both ends, so a peak between two samples is only
    // approximated.
    for (int k = 0; k < 12; ++k) {
        const double w = Omega_Pol(l, -1.0 + 2.0 * k / 11.0, c->a, c->b);
        lo = k ? std::min(lo, w) : w;
        hi = k ? std::max(hi, w) : w;
    }
    r->linienWerte[DWQB_L_OMEGA_MIN] = lo;
    r->linienWerte[DWQB_L_OMEGA_MAX] = hi;
    c->bereichMin = c->bereichGesetzt ? std::min(c->bereichMin, lo) : lo;
    c->bereichMax = c->bereichGesetzt ? std::max(c->bereichMax, hi) : hi;
    c->bereichGesetzt = 1;
    return 1;
}

int Torsion_Teil_Ende(DwqbErgebnisGruppe* part, void* user)
{
    DwqbTorsionsKontext* c = static_cast<DwqbTorsionsKontext*>(user);
    // With CM zero the factor is zero too, which wipes the open-section flow instead of dividing
    // by zero.
    const double f = c->CM != 0.0 ? -1.0 / c->CM : 0.0;
    for (int i = 0; i < part->kopf.anzahl; ++i) {
        DwqbLinienErgebnis* r = Dwqb_Teil_Linie(part, i);
        if (!r) continue;
        for (int k = 0; k < 6; ++k) r->fluss[DWQB_FLUSS_TORSION][k] *= f;
        // Stored before the cell equations are set up, from the open flow alone; the loop further
        // down replaces it once the cell flow has been added.
        r->linienWerte[DWQB_L_QT_T] = Integrate_Flow(r->linie, c->a, c->b).q_t;
    }
    DwqbZellenPuffer& p = Dwqb_Zellenpuffer;
    if (Sammle_Teil_Zellen(part) > 0) {
        for (int i = 0; i < part->kopf.anzahl; ++i)
            if (DwqbLinienErgebnis* r = Dwqb_Teil_Linie(part, i)) Add_Zellen_Torsionsgleichung(r->linie);
        Solve_Zellen_System_1(p.matrix, p.vektor[0], p.anzahl);
        for (int i = 0; i < part->kopf.anzahl; ++i)
            if (DwqbLinienErgebnis* r = Dwqb_Teil_Linie(part, i)) Apply_Zellen_Torsionsfluss(r->linie);
    }
    // The context totals run on over the parts, so a part's own share is the difference from these
    // starting values.
    const double y0 = c->resultanteY, z0 = c->resultanteZ, e0 = c->energie;
    for (int i = 0; i < part->kopf.anzahl; ++i) {
        DwqbLinienErgebnis* r = Dwqb_Teil_Linie(part, i);
        if (!r) continue;
        const Linienintegrale x = Integrate_Flow(r->linie, c->a, c->b);
        r->linienWerte[DWQB_L_QT_T] = x.q_t;
        r->werte[DWQB_E_SCHUBMITTE] = x.dy;
        r->werte[DWQB_E_SCHUBMITTE + 1] = x.dz;
        r->werte[DWQB_E_WOELBTORSION] = x.energie * (r->werte[DWQB_E_ST_VENANT] + r->werte[DWQB_E_BREDT]);
        c->resultanteY += x.dy;
        c->resultanteZ += x.dz;
        c->torsion += x.torque;
        c->energie += x.energie;
    }
    part->werte[DWQB_E_SCHUBMITTE] = c->resultanteY - y0;
    part->werte[DWQB_E_SCHUBMITTE + 1] = c->resultanteZ - z0;
    part->werte[DWQB_E_WOELBTORSION] =
        (c->energie - e0) * (part->werte[DWQB_E_ST_VENANT] + part->werte[DWQB_E_BREDT]);
    // The first part sets the range and later ones widen it; a part without line results leaves it
    // alone.
    if (c->bereich && c->bereichGesetzt) {
        DwqbTorsionsKontext& range = g.werte;  // the whole section's range
        range.omegaMin = g.gesetzt ? std::min(range.omegaMin, c->bereichMin) : c->bereichMin;
        range.omegaMax = g.gesetzt ? std::max(range.omegaMax, c->bereichMax) : c->bereichMax;
        g.gesetzt = true;
    }
    return 1;
}

int Calc_Woelb_Ergebnis(void)
{
    DwqbErgebnisGruppe* root = Dwqb_Wurzel;
    // Cleared before the root test, so that without a result tree Dwqb_Schubmittelpunkt returns
    // null rather than old values.
    g.gesetzt = false;
    std::memset(&g.werte, 0, sizeof g.werte);
    if (!root) return 1;
    DwqbTorsionsKontext c = {};
    DwqbBaumVisitor v = {};
    v.wurzelStart = Torsion_Wurzel_Start;
    v.teilStart = Torsion_Teil_Start;
    v.item = Woelbschubfluss_Linie;
    v.teilEnde = Torsion_Teil_Ende;
    for (void*& u : v.benutzer) u = &c;
    Visit_Ergebnisbaum(&v);
    root->werte[DWQB_E_SCHUBMITTE] = c.resultanteY;
    root->werte[DWQB_E_SCHUBMITTE + 1] = c.resultanteZ;
    root->werte[DWQB_E_WOELBTORSION] =
        (root->werte[DWQB_E_ST_VENANT] + root->werte[DWQB_E_BREDT]) * c.energie;
    // The range gathered during the walk is set aside here and written back after the shear-centre
    // values have been filled into the same struct.
    const double lo = g.werte.omegaMin, hi = g.werte.omegaMax;
    Calc_Schubmittelpunkt_Werte(root->werte, &g.werte);
    const double A = root->werte[DWQB_E_MITTE];
    if (std::fabs(g.werte.CM) < 1e-6 * std::fabs(A * A * A)) g.werte.CM = 0.0;
    g.werte.omegaMin = lo;
    g.werte.omegaMax = hi;
    g.werte.torsion = c.torsion;
    g.werte.resultanteY = c.resultanteY;
    g.werte.resultanteZ = c.resultanteZ;
    g.werte.energie = c.energie;
    g.werte.bereich = nullptr;
    g.gesetzt = true;
    return 1;
}

const DwqbTorsionsKontext* Dwqb_Schubmittelpunkt(void)
{
    // The pointer leads to static storage that the next Calc_Woelb_Ergebnis overwrites.
    return g.gesetzt && Dwqb_Wurzel ? &g.werte : nullptr;
}

int Calc_Linie_Torsion(const DwqbLinie* l, double s, int pole_mode, int normalise, double pole_y,
                       double pole_z, double out[5])
{
    for (int i = 0; i < 5; ++i) out[i] = 0.0;
    const DwqbLinienErgebnis* r = l ? l->ergebnis : nullptr;
    if (!r) return 0;
    const DwqbTorsionsKontext* m = Dwqb_Schubmittelpunkt();
    double y0 = pole_y, z0 = pole_z;
    // Normalising ignores pole_mode and the pole passed in: it takes the shear centre itself and
    // needs CM above zero. On refusal out stays all zero.
    if (normalise) {
        if (!m || !(m->CM > 0.0)) return 0;
        y0 = m->a;
        z0 = m->b;
    } else if (pole_mode == 1) {
        // In modes 1 and 2 the given pole is an offset, from the point YS, ZS or from the shear
        // centre; without a shear centre mode 2 takes it as it stands.
        y0 += Dwqb_Export.werte[DWQB_YS];
        z0 += Dwqb_Export.werte[DWQB_ZS];
    } else if (pole_mode == 2 && m) {
        y0 += m->a;
        z0 += m->b;
    }
    const double inv = Dwqb_Kehrwert(Dwqb_Linie_Dicke(l, s));
    double q = Dwqb_Sechs_Punkte_Wert(r->fluss[DWQB_FLUSS_TORSION], s);
    double omega = Omega_Pol(l, s, y0, z0);
    if (normalise) {
        omega /= m->CM;
        // out[3] is therefore q/t when normalised and the plain flow q otherwise.
        q *= inv;
    }
    out[0] = omega;
    out[1] = y0;
    out[2] = z0;
    out[3] = q;
    out[4] = inv;
    return 1;
}

int Linie_Torsion_Extremwerte_Callback(DwqbLinie* line, int32_t, void* user)
{
    DwqbTorsionsExtreme* x = static_cast<DwqbTorsionsExtreme*>(user);
    if (!x || !line) return 1;
    // At least two samples keep n - 1 from being zero; n = 5 gives s = -1, -0.5, 0, 0.5, 1.
    const int n = std::max(x->n, 2);
    for (int k = 0; k < n; ++k) {
        double v[5];
        Calc_Linie_Torsion(line, -1.0 + 2.0 * k / (n - 1), x->polModus, x->normieren, x->polY,
                           x->polZ, v);
        if (!x->gesetzt) {
            for (int i = 0; i < 5; ++i) x->minimum[i] = x->maximum[i] = v[i];
            x->gesetzt = 1;
            continue;
        }
        // Entries 1 and 2 are the pole coordinates and keep the values of the first sample. As
        // gesetzt carries over from line to line, the caller must clear it before the first one.
        for (int i : {0, 3, 4}) {
            x->minimum[i] = std::min(x->minimum[i], v[i]);
            x->maximum[i] = std::max(x->maximum[i], v[i]);
        }
    }
    return 1;
}
