// Shear step of the detailed model: first moments along the shear items, unit shear flows of
// every part with their cell correction, resultants, St. Venant cell torsion and shear areas;
// continuity and normalisation of the warping ordinates and their integrals.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "dozuriro/thin_walled/dwqb_intern.h"

namespace {

// Set on a node once its omega is fixed in the current run of _Calc_Part_Warping.
enum : int32_t { KNOTEN_OMEGA = 0x2000 };
// Marks an item whose line has been shifted; it is cleared before and after the run, so it carries
// no meaning outside it.
enum : uint32_t { ITEM_ERLEDIGT = 0x100000 };

// Parameters of the six-point form: the ends, then the four inner points.
const double kSechsPunkte[6] = {-1.0, 1.0, -0.6, -0.2, 0.2, 0.6};

// Running totals of the shear visit.
enum {
    // These four must stay first, together and in this order: loops copy them by offset to
    // DWQB_E_SCHUB + 0 to + 3.
    S_QY_DY = 0, S_QZ_DY, S_QY_DZ, S_QZ_DZ,  // resultants
    S_TORSION,                             // torque of the circulating flow
    S_D, S_QY_T, S_QZ_T,                   // integrals of ds/t, qy/t, qz/t
    S_QYY, S_QZZ, S_QYZ,                   // integrals of qy^2/t, qz^2/t, qy qz/t
    S_SUMMEN
};

// One instance serves the whole tree visit. The section values are set once at the root, the part
// values are replaced at the start of each part, and the totals and the cell count keep growing
// across the parts.
struct SchubKontext {
    double wurzel[DWQB_TEILWERTE];  // section values of the whole section (outline)
    double teil[DWQB_TEILWERTE];    // of the part (outline)
    double mitte[14];               // of the part (centre line)
    double y0, z0;                  // section centroid
    double Pyy, Pzz, Pyz;           // part's moments about the section centroid
    double summen[S_SUMMEN];
    int32_t zellen;
};

// Returns null if the item, its line or the result is absent; the callers skip such items.
DwqbLinienErgebnis* Result_Of(DwqbItem* item)
{
    return item && item->linie ? item->linie->ergebnis : nullptr;
}

// Values at the six points into the six-point form.
void Set_Sechs_Punkte(double form[DWQB_FLUSS_WERTE], const double v[6])
{
    form[DWQB_F_ANFANG] = v[0];
    form[DWQB_F_ENDE] = v[1];
    for (int k = 0; k < 4; ++k) {
        const double s = kSechsPunkte[2 + k];
        // The inner points are kept as deviations from the straight line between the end values.
        // With ends 0 and 10 the line has 4 at s = -0.2, so a value of 5 is stored as 1.
        form[DWQB_F_ABWEICHUNG + k] = v[2 + k] - ((1.0 - s) * v[0] + (1.0 + s) * v[1]) / 2.0;
    }
}

// Nodes of every line of a part.
template <class F> void For_Part_Nodes(DwqbErgebnisGruppe* part, F f)
{
    for (int i = 0; i < part->kopf.anzahl; ++i) {
        DwqbLinienErgebnis* r = Dwqb_Teil_Linie(part, i);
        if (!r) continue;
        // A node shared by several lines is passed to f once per line, so f has to tolerate
        // repeats.
        if (r->linie->anfang) f(r->linie->anfang);
        if (r->linie->ende) f(r->linie->ende);
    }
}

// Moving both ends by the same constant keeps their difference, which belongs to the line's
// geometry and flow.
void Shift_Line(DwqbLinienErgebnis* r, double c)
{
    r->linienWerte[DWQB_L_OMEGA_A] += c;
    r->linienWerte[DWQB_L_OMEGA_E] += c;
}

// The line integrals of the shear step by the Gauss rule.
void Line_Integrals(const DwqbLinienErgebnis* r, double x[S_SUMMEN])
{
    const DwqbLinie* l = r->linie;
    double s[DWQB_GAUSS_MAX], w[DWQB_GAUSS_MAX];
    // The flows must already be in the six-point form. The same routine runs before and after the
    // cell correction and reads whatever flow is stored at that time.
    const int n = Dwqb_Gauss_Punkte(l, -1.0, 1.0, s, w);
    const double psi = r->linienWerte[DWQB_L_TORSION];
    std::fill(x, x + S_SUMMEN, 0.0);
    for (int k = 0; k < n; ++k) {
        double y, z, ty, tz;
        Calc_Linien_Mittelpunkt(&l->form, s[k], &y, &z);
        Calc_Linien_Tangente(&l->form, s[k], 0.0, &ty, &tz);
        const double qy = Dwqb_Sechs_Punkte_Wert(r->fluss[DWQB_FLUSS_QY], s[k]);
        const double qz = Dwqb_Sechs_Punkte_Wert(r->fluss[DWQB_FLUSS_QZ], s[k]);
        // The weight for ds/t: the Gauss weights add up to 2 over the line, so half the length
        // turns them into arc length.
        const double f = Dwqb_Kehrwert(Dwqb_Linie_Dicke(l, s[k])) * w[k] * l->form.laenge / 2.0;
        // The tangent is used as the derivative by the line parameter, so unlike f these terms
        // carry no length factor.
        x[S_QY_DY] += qy * ty * w[k];
        x[S_QZ_DY] += qz * ty * w[k];
        x[S_QY_DZ] += qy * tz * w[k];
        x[S_QZ_DZ] += qz * tz * w[k];
        // Lever arm of the circulating flow about the origin, y dz - z dy, the same form as in the
        // sectorial area.
        x[S_TORSION] += psi * (y * tz - z * ty) * w[k];
        x[S_D] += f;
        x[S_QY_T] += qy * f;
        x[S_QZ_T] += qz * f;
        x[S_QYY] += qy * qy * f;
        x[S_QZZ] += qz * qz * f;
        x[S_QYZ] += qy * qz * f;
    }
}

// Expects the flows to hold the first moments left by Schub_Item_Callback and replaces them in
// place by unit shear flows, so a second call without a new item visit would scale them twice.
void Calc_Teil_Schubfluss(DwqbErgebnisGruppe* part, SchubKontext* c)
{
    // a. Share of the part in unit shear forces on the whole section.
    const double Iy = c->wurzel[8], Iz = c->wurzel[9], Iyz = c->wurzel[10];
    // A singular section leaves the four shares at 0, and the open flows of the part become 0 with
    // them.
    const double det = Iy * Iz - Iyz * Iyz;
    double a1 = 0.0, a2 = 0.0, a3 = 0.0, a4 = 0.0;
    if (det != 0.0) {
        // The shares follow from the part's moments about the section centroid. If the part is the
        // whole section and Iyz is 0, then Pyy = Iz and Pzz = Iy, which gives a1 = a2 = 0 and a3 =
        // a4 = 1.
        a1 = (Iz * c->Pyz - Iyz * c->Pyy) / det;
        a2 = (Iy * c->Pyz - Iyz * c->Pzz) / det;
        a3 = (Iz * c->Pzz - Iyz * c->Pyz) / det;
        a4 = (Iy * c->Pyy - Iyz * c->Pyz) / det;
    }
    const double cw = std::cos(c->mitte[11]), sw = std::sin(c->mitte[11]);
    // A principal moment at rounding level of the other (a straight part off the origin) is 0.
    const double tiny = 1e-9 * (std::fabs(c->mitte[12]) + std::fabs(c->mitte[13]));
    const double I1 = std::fabs(c->mitte[12]) > tiny ? c->mitte[12] : 0.0;
    const double I2 = std::fabs(c->mitte[13]) > tiny ? c->mitte[13] : 0.0;
    // Turns the shares into the part's principal axes and divides by its own inertia. A direction
    // set to 0 above contributes no flow. For angle 0 and the shares of a whole symmetric section,
    // k1 = -1 / I2, k4 = -1 / I1 and k2 = k3 = 0.
    const double k1 = I2 != 0.0 ? -(sw * a2 + cw * a4) / I2 : 0.0;
    const double k2 = I1 != 0.0 ? -(cw * a2 - sw * a4) / I1 : 0.0;
    const double k3 = I2 != 0.0 ? -(sw * a3 + cw * a1) / I2 : 0.0;
    const double k4 = I1 != 0.0 ? -(cw * a3 - sw * a1) / I1 : 0.0;
    for (int i = 0; i < part->kopf.anzahl; ++i) {
        DwqbLinienErgebnis* r = Dwqb_Teil_Linie(part, i);
        if (!r) continue;
        double* S1 = r->fluss[DWQB_FLUSS_QY];
        double* S2 = r->fluss[DWQB_FLUSS_QZ];
        for (int k = 0; k < 6; ++k) {
            // Both old values are read before either is overwritten. Combining the stored
            // coefficients directly is allowed because the six-point form is linear in the point
            // values.
            const double u = S1[k], v = S2[k];
            S1[k] = k1 * u + k2 * v;
            S2[k] = k3 * u + k4 * v;
        }
    }
    // b. Flexibility and the open flows over t.
    for (int i = 0; i < part->kopf.anzahl; ++i) {
        DwqbLinienErgebnis* r = Dwqb_Teil_Linie(part, i);
        if (!r) continue;
        double x[S_SUMMEN];
        Line_Integrals(r, x);
        // These come from the open flows and are needed ahead of the cell step; step e stores them
        // again from the corrected flows.
        r->linienWerte[DWQB_L_NACHGIEBIGKEIT] = x[S_D];
        r->linienWerte[DWQB_L_QY_T] = x[S_QY_T];
        r->linienWerte[DWQB_L_QZ_T] = x[S_QZ_T];
    }
    // c, d. Continuous ordinates, then the cell correction.
    _Calc_Part_Warping(part);
    const int n_cells = Sammle_Teil_Zellen(part);
    if (n_cells > 0) {
        DwqbZellenPuffer& p = Dwqb_Zellenpuffer;
        for (int i = 0; i < part->kopf.anzahl; ++i)
            if (DwqbLinienErgebnis* r = Dwqb_Teil_Linie(part, i)) Add_Zellen_Schubgleichungen(r->linie);
        // The equations of all lines have to be in the matrix before it is solved, and no line is
        // corrected before that. One solution covers three right-hand sides.
        Solve_Zellen_System(p.matrix, p.vektor[0], p.vektor[1], p.vektor[2], n_cells, 3);
        for (int i = 0; i < part->kopf.anzahl; ++i)
            if (DwqbLinienErgebnis* r = Dwqb_Teil_Linie(part, i)) Apply_Zellen_Schubfluesse(r->linie);
        // The correction works line by line, so the ordinates are matched at the nodes once more.
        _Calc_Part_Warping(part);
    }
    part->kopf.zellenAnzahl = n_cells;
    c->zellen += n_cells;
    // e. Resultants, torque of the circulating flow, flexibilities and shear areas.
    double before[S_SUMMEN];
    // The totals still contain the earlier parts. This copy lets the part's own sums be taken as a
    // difference: 10 before and 14 after give 4.
    std::memcpy(before, c->summen, sizeof before);
    for (int i = 0; i < part->kopf.anzahl; ++i) {
        DwqbLinienErgebnis* r = Dwqb_Teil_Linie(part, i);
        if (!r) continue;
        double x[S_SUMMEN];
        // Evaluated anew because the cell correction may have changed the flows since step b.
        Line_Integrals(r, x);
        for (int k = 0; k < 4; ++k) r->werte[DWQB_E_SCHUB + k] = x[S_QY_DY + k];
        r->werte[DWQB_E_BREDT] = x[S_TORSION];
        r->linienWerte[DWQB_L_NACHGIEBIGKEIT] = x[S_D];
        r->linienWerte[DWQB_L_QY_T] = x[S_QY_T];
        r->linienWerte[DWQB_L_QZ_T] = x[S_QZ_T];
        const double A_l = r->werte[DWQB_E_MITTE];
        r->werte[DWQB_E_SCHUBVERFORMUNG + 0] = A_l * x[S_QYY];
        // The results are stored in the order yy, yz, zz, while the totals run yy, zz, yz, so a
        // plain offset copy would swap two of them.
        r->werte[DWQB_E_SCHUBVERFORMUNG + 1] = A_l * x[S_QYZ];
        r->werte[DWQB_E_SCHUBVERFORMUNG + 2] = A_l * x[S_QZZ];
        for (int k = 0; k < S_SUMMEN; ++k) c->summen[k] += x[k];
    }
    double diff[S_SUMMEN];
    for (int k = 0; k < S_SUMMEN; ++k) diff[k] = c->summen[k] - before[k];
    for (int k = 0; k < 4; ++k) part->werte[DWQB_E_SCHUB + k] = diff[S_QY_DY + k];
    part->werte[DWQB_E_BREDT] = diff[S_TORSION];
    // Weighted by the area of the part's outline, whereas each line used its own centre-line area;
    // the part values are therefore not the sum of the line values.
    const double A_p = part->werte[DWQB_E_UMRISS];
    part->werte[DWQB_E_SCHUBVERFORMUNG + 0] = A_p * diff[S_QYY];
    part->werte[DWQB_E_SCHUBVERFORMUNG + 1] = A_p * diff[S_QYZ];
    part->werte[DWQB_E_SCHUBVERFORMUNG + 2] = A_p * diff[S_QZZ];
}

// Mean over lambda in [-1/2, 1/2] of the product of n linear factors m[i] + d[i] lambda
// (n <= 4): the even powers give 1, 1/12 and 1/80.
double Mittel_Produkt(const double* m, const double* d, int n)
{
    // Coefficients of the expanded product by power of lambda. The inner loop runs downwards so
    // that c[k - 1] is still the value before this factor. Five places limit n to 4.
    double c[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < n; ++i)
        for (int k = i + 1; k >= 0; --k) c[k] = c[k] * m[i] + (k > 0 ? c[k - 1] * d[i] : 0.0);
    // Odd powers vanish over the symmetric range. For (2 + 2 lambda)(3 + 6 lambda) = 6 + 18 lambda
    // + 12 lambda^2 the mean is 6 + 12 / 12 = 7.
    return c[0] + c[2] / 12.0 + c[4] / 80.0;
}

// The seven integrals of a straight line of nearly constant thickness: omega, y, z and t are
// linear along it, so the integrals are exact polynomials of the end values.
void Woelb_Integrale_Gerade(const DwqbLinie* l, double* x)
{
    const DwqbLinienGeometrie& f = l->form;
    const double wa = Calc_Linie_Woelbordinate(l, -1.0), we = Calc_Linie_Woelbordinate(l, 1.0);
    const double ta = Dwqb_Linie_Dicke(l, -1.0), te = Dwqb_Linie_Dicke(l, 1.0);
    enum { T, W, Y, Z };
    // Mid value and end difference of each quantity: m - d / 2 is the start and m + d / 2 the end,
    // matching the lambda range of Mittel_Produkt.
    const double m[4] = {(ta + te) / 2.0, (wa + we) / 2.0, (f.y1 + f.y2) / 2.0, (f.z1 + f.z2) / 2.0};
    const double d[4] = {te - ta, we - wa, f.y2 - f.y1, f.z2 - f.z1};
    // Factors of each integrand, with -1 closing a shorter list. The rows must keep the result
    // order w, wy, wz, w2, wy2, wyz, wz2.
    static const int kFaktoren[7][4] = {{T, W, -1, -1}, {T, W, Y, -1}, {T, W, Z, -1},
                                        {T, W, W, -1},  {T, W, Y, Y},  {T, W, Y, Z},
                                        {T, W, Z, Z}};
    for (int i = 0; i < 7; ++i) {
        double mi[4], di[4];
        int n = 0;
        for (int k = 0; k < 4 && kFaktoren[i][k] >= 0; ++k, ++n) {
            mi[n] = m[kFaktoren[i][k]];
            di[n] = d[kFaktoren[i][k]];
        }
        x[i] = f.laenge * Mittel_Produkt(mi, di, n);
    }
}

// Overwrites the seven integrals of the line from its present ordinates, so it may be repeated. A
// line without a result is passed over and the visit goes on.
int Woelb_Integrale_Linie(DwqbLinie* l, int32_t, void*)
{
    DwqbLinienErgebnis* r = l ? l->ergebnis : nullptr;
    if (!r) return 1;
    double* x = r->werte + DWQB_E_WOELB;
    std::fill(x, x + 7, 0.0);
    // The closed form needs a straight line and a half thickness that varies by at most 1e-4 of
    // itself per unit of s: for 5 a slope of up to 5e-4. Arcs and stronger tapers go to the Gauss
    // rule.
    if (l->form.segmente == 0 &&
        std::fabs(l->form.halbe_dicke_steigung) <= 1e-4 * std::fabs(l->form.halbe_dicke)) {
        Woelb_Integrale_Gerade(l, x);
        return 1;
    }
    double s[DWQB_GAUSS_MAX], w[DWQB_GAUSS_MAX];
    const int n = Dwqb_Gauss_Punkte(l, -1.0, 1.0, s, w);
    for (int k = 0; k < n; ++k) {
        double y, z;
        Calc_Linien_Mittelpunkt(&l->form, s[k], &y, &z);
        const double om = Calc_Linie_Woelbordinate(l, s[k]);
        const double dA = Dwqb_Linie_Dicke(l, s[k]) * w[k] * l->form.laenge / 2.0;
        x[0] += om * dA;
        x[1] += om * y * dA;
        x[2] += om * z * dA;
        x[3] += om * om * dA;
        x[4] += om * y * y * dA;
        x[5] += om * y * z * dA;
        x[6] += om * z * z * dA;
    }
    return 1;
}

// The warping integrals of the parts and the root summed afresh from their lines.
void Sum_Woelbintegrale(DwqbErgebnisGruppe* root)
{
    // The old sums are cleared at the root and in its parts before the lines are added up again.
    // This has to follow any change of the line integrals, since the next pass reads the part
    // sums.
    std::fill(root->werte + DWQB_E_WOELB, root->werte + DWQB_E_WOELB + 7, 0.0);
    for (int p = 0; p < root->kopf.anzahl; ++p) {
        DwqbErgebnisGruppe* part = reinterpret_cast<DwqbErgebnisGruppe*>(root->kinder[p]);
        std::fill(part->werte + DWQB_E_WOELB, part->werte + DWQB_E_WOELB + 7, 0.0);
    }
    Sum_Gruppen_Woelbwerte(root);
}

} // namespace

int Dwqb_Gauss_Punkte(const DwqbLinie* l, double a, double b, double s[DWQB_GAUSS_MAX],
                      double w[DWQB_GAUSS_MAX])
{
    static const double x[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                                0.906179845938664};
    static const double g[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                0.4786286704993665, 0.2369268850561891};
    // One panel of five points per segment, held between 1 and 4; a straight or null line gets
    // one. The caller's arrays must therefore hold up to 20 values.
    const int n = std::min(std::max(l ? l->form.segmente : 0, 1), 4);
    const double h = (b - a) / n;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 5; ++k) {
            // Panel i starts at a + h * i. With two panels on [-1, 1], h is 1 and the middle point
            // of the first lies at -0.5. The weights add up to b - a.
            s[5 * i + k] = a + h * (i + 0.5 * (1.0 + x[k]));
            w[5 * i + k] = g[k] * h / 2.0;
        }
    return 5 * n;
}

// Makes the ordinates continuous by spreading from one seed node: a line with a known node is
// shifted to it and passes its other end on. Lines are only moved by constants, never
// re-integrated.
void _Calc_Part_Warping(DwqbErgebnisGruppe* part)
{
    if (!part || !part->items) return;
    // Discards the node values from the item visit; from here on a node counts as known by its
    // mark, since 0 is a valid ordinate.
    For_Part_Nodes(part, [](DwqbKnoten* k) {
        k->marke &= ~KNOTEN_OMEGA;
        k->omega = 0.0;
    });
    const int n = part->kopf.itemAnzahl;
    for (int i = 0; i < n; ++i) part->items[i].flags &= ~ITEM_ERLEDIGT;
    for (int i = 0; i < n; ++i) {
        const DwqbItem& it = part->items[i];
        DwqbLinienErgebnis* r = Result_Of(&part->items[i]);
        if (!r || !(it.linie->anfang || it.linie->ende)) continue;
        DwqbKnoten* k;
        bool at_end;
        // An ordinary item seeds from its start, or from its end if it has no start. A cell item
        // seeds from the end it runs towards, the same end it is matched at below.
        if (!(it.flags & DWQB_ITEM_ZELLE)) at_end = !it.linie->anfang;
        else at_end = !(it.flags & DWQB_ITEM_RUECKWAERTS);
        k = at_end ? it.linie->ende : it.linie->anfang;
        if (!k) continue;
        // The seed takes over the line's current value, so that line fixes the constant of the
        // part and is itself shifted by 0.
        k->omega = r->linienWerte[at_end ? DWQB_L_OMEGA_E : DWQB_L_OMEGA_A];
        k->marke |= KNOTEN_OMEGA;
        break;
    }
    int done = 0;
    // Items may come in any order, so the sweeps repeat until one places nothing more. Each repeat
    // has placed at least one item, which bounds the loop.
    for (bool progress = true; progress;) {
        progress = false;
        for (int i = 0; i < n; ++i) {
            DwqbItem& it = part->items[i];
            DwqbLinienErgebnis* r = Result_Of(&it);
            if (!r || (it.flags & ITEM_ERLEDIGT)) continue;
            DwqbKnoten* a = it.linie->anfang;
            DwqbKnoten* e = it.linie->ende;
            const bool ka = a && (a->marke & KNOTEN_OMEGA), ke = e && (e->marke & KNOTEN_OMEGA);
            double* w = r->linienWerte;
            // A cell item is matched at one end and waits until that node is known. It sets no
            // node, so its other end cannot spread a value to its neighbours.
            if (it.flags & DWQB_ITEM_ZELLE) {
                const bool at_end = !(it.flags & DWQB_ITEM_RUECKWAERTS);
                DwqbKnoten* k = at_end ? e : a;
                if (!k || !(k->marke & KNOTEN_OMEGA)) continue;
                Shift_Line(r, k->omega - w[at_end ? DWQB_L_OMEGA_E : DWQB_L_OMEGA_A]);
            } else if (ka) {
                Shift_Line(r, a->omega - w[DWQB_L_OMEGA_A]);
                // If both nodes are known, the start decides and the end node keeps its value, so
                // an ordinate once set is not replaced.
                if (e && !ke) {
                    e->omega = w[DWQB_L_OMEGA_E];
                    e->marke |= KNOTEN_OMEGA;
                }
            } else if (ke) {
                Shift_Line(r, e->omega - w[DWQB_L_OMEGA_E]);
                if (a) {
                    a->omega = w[DWQB_L_OMEGA_A];
                    a->marke |= KNOTEN_OMEGA;
                }
            } else {
                // Neither node is known yet; the item is tried again in the next sweep.
                continue;
            }
            it.flags |= ITEM_ERLEDIGT;
            ++done;
            progress = true;
        }
    }
    for (int i = 0; i < n; ++i) part->items[i].flags &= ~ITEM_ERLEDIGT;
    // The counts differ if an item has no result or is not connected to the seed. Unreached lines
    // keep the ordinates they had.
    if (done != n) std::printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", done, n);
}

int Schub_Wurzel_Start(DwqbErgebnisGruppe* root, void* user)
{
    SchubKontext* c = static_cast<SchubKontext*>(user);
    Calc_Teil_Querschnittswerte(root->werte, c->wurzel);
    c->y0 = c->wurzel[1];
    c->z0 = c->wurzel[2];
    // The item visit adds first moments to the nodes, so leftovers from an earlier calculation
    // would enter the new flows.
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) {
        k->marke = 0;
        k->omega = 0.0;
        k->statMoment[0] = k->statMoment[1] = 0.0;
        k->woelbMoment = 0.0;
        k->arbeit = 0.0;
    }
    return 1;
}

int Schub_Teil_Start(DwqbErgebnisGruppe* part, void* user)
{
    SchubKontext* c = static_cast<SchubKontext*>(user);
    Calc_Teil_Querschnittswerte(part->werte, c->teil);
    // Centroid and axes for the flows come from the centre line, while the shares of the part use
    // the outline values.
    Calc_Teil_Schwerpunktwerte(part->werte + DWQB_E_MITTE, c->mitte);
    const double A = c->teil[0], Sy = c->teil[3], Sz = c->teil[4];
    const double zz = c->teil[5], yy = c->teil[6], yz = c->teil[7];
    // Moves the moment from the origin to the section centroid; Sy here is the integral of y. With
    // A = 2, Sy = 6, yy = 20 and y0 = 1 this gives 20 - 12 + 2 = 10.
    c->Pyy = yy - 2.0 * c->y0 * Sy + c->y0 * c->y0 * A;
    c->Pzz = zz - 2.0 * c->z0 * Sz + c->z0 * c->z0 * A;
    c->Pyz = yz - c->y0 * Sz - c->z0 * Sy + c->y0 * c->z0 * A;
    return 1;
}

int Schub_Teil_Ende(DwqbErgebnisGruppe* part, void* user)
{
    Calc_Teil_Schubfluss(part, static_cast<SchubKontext*>(user));
    return 1;
}

// Walks a line from its near node to its far node, carrying first moments and sectorial area
// along. The items must come in flow order: what a node has not yet collected is missing from the
// lines that leave it.
int Schub_Item_Callback(DwqbItem* item, void* user)
{
    DwqbLinienErgebnis* r = Result_Of(item);
    if (!r) return 1;
    const SchubKontext* c = static_cast<const SchubKontext*>(user);
    DwqbLinie* l = item->linie;
    for (int f = 0; f < DWQB_FLUESSE; ++f) std::fill(r->fluss[f], r->fluss[f] + DWQB_FLUSS_WERTE, 0.0);
    // The part's centre-line centroid and principal axes.
    const double yc = c->mitte[1], zc = c->mitte[2];
    const double cw = std::cos(c->mitte[11]), sw = std::sin(c->mitte[11]);
    double S[2][6];
    for (int k = 0; k < 6; ++k) {
        double A, Sy, Sz;
        Calc_Linienstueck_Werte(l, kSechsPunkte[k], &A, &Sy, &Sz, nullptr, nullptr, nullptr);
        // First moments of the piece from the line start to the point, taken about the part's
        // centroid and then turned into its principal axes.
        const double u = Sy - A * yc, v = Sz - A * zc;
        S[0][k] = cw * u + sw * v;
        S[1][k] = cw * v - sw * u;
    }
    const double sector = Dwqb_Sektorflaeche(l, 1.0);
    const bool chain = (item->flags & DWQB_ITEM_KETTE) != 0;
    const bool back = (item->flags & DWQB_ITEM_RUECKWAERTS) != 0;
    DwqbKnoten* from = back ? l->ende : l->anfang;
    DwqbKnoten* far = back ? l->anfang : l->ende;
    double v[2][6];
    for (int m = 0; m < 2; ++m) {
        // A chain item, or one without a near node, starts from zero; otherwise it takes over what
        // the node has collected.
        const double acc = chain || !from ? 0.0 : from->statMoment[m];
        // Run backwards, the piece behind the point is the one from the line end, S(1) - S(s), and
        // the sign turns because the flow is stored in the line's own direction. With acc = 0,
        // S(1) = 10 and S(s) = 4 the value is -6.
        for (int k = 0; k < 6; ++k) v[m][k] = back ? -(acc + S[m][1] - S[m][k]) : acc + S[m][k];
        // The far node receives the positive sum in either direction, and it is added so that
        // branches meeting there combine.
        if (far) far->statMoment[m] += back ? -v[m][0] : v[m][1];
        Set_Sechs_Punkte(r->fluss[m == 0 ? DWQB_FLUSS_QY : DWQB_FLUSS_QZ], v[m]);
    }
    const double om = chain || !from ? 0.0 : from->omega;
    // End minus start equals the sectorial area in both directions. The far node is overwritten,
    // not summed, so mismatches where lines meet are left to _Calc_Part_Warping.
    r->linienWerte[DWQB_L_OMEGA_A] = back ? om - sector : om;
    r->linienWerte[DWQB_L_OMEGA_E] = back ? om : om + sector;
    // No circulating flow yet; the first integrals and ordinates are those of the open section.
    r->linienWerte[DWQB_L_TORSION] = r->linienWerte[DWQB_L_PSI] = 0.0;
    if (far) far->omega = back ? om - sector : om + sector;
    return 1;
}

int Calc_Schubfluss_Ergebnis(void)
{
    DwqbErgebnisGruppe* root = Dwqb_Wurzel;
    if (!root) return 1;
    SchubKontext c = {};
    DwqbBaumVisitor v = {};
    v.wurzelStart = Schub_Wurzel_Start;
    v.teilStart = Schub_Teil_Start;
    v.item = Schub_Item_Callback;
    v.teilEnde = Schub_Teil_Ende;
    // The same context goes into every user slot, so the root, part and item callbacks all work on
    // one state.
    for (void*& u : v.benutzer) u = &c;
    Visit_Ergebnisbaum(&v);
    root->kopf.zellenAnzahl = c.zellen;
    for (int k = 0; k < 4; ++k) root->werte[DWQB_E_SCHUB + k] = c.summen[S_QY_DY + k];
    const double A = root->werte[DWQB_E_UMRISS];
    root->werte[DWQB_E_SCHUBVERFORMUNG + 0] = A * c.summen[S_QYY];
    root->werte[DWQB_E_SCHUBVERFORMUNG + 1] = A * c.summen[S_QYZ];
    root->werte[DWQB_E_SCHUBVERFORMUNG + 2] = A * c.summen[S_QZZ];
    const double bredt = c.summen[S_TORSION];
    root->werte[DWQB_E_BREDT] = bredt;
    // Circulating flows per unit torque; each line's share of the torsion constant.
    DwqbBaumVisitor scale = {};
    scale.item = [](DwqbItem* item, void* factor) {
        return Skaliere_Torsionsfluss(item, *static_cast<double*>(factor));
    };
    // Scales the circulating flow to unit torque: a torque of 4 gives the factor 0.25. A section
    // without such a torque gets 0.
    double factor = bredt != 0.0 ? 1.0 / bredt : 0.0;
    // Slot 3 is the one handed to the item callback.
    scale.benutzer[3] = &factor;
    Visit_Ergebnisbaum(&scale);
    for (int p = 0; p < root->kopf.anzahl; ++p) {
        DwqbErgebnisGruppe* part = reinterpret_cast<DwqbErgebnisGruppe*>(root->kinder[p]);
        // Uses the DWQB_E_BREDT values stored during the part step; the scaling above changed the
        // flow alone, so they still add up to the torsion constant's share.
        for (int i = 0; i < part->kopf.anzahl; ++i)
            if (DwqbLinienErgebnis* r = Dwqb_Teil_Linie(part, i))
                r->werte[DWQB_E_TORSION_LINIE] = r->werte[DWQB_E_ST_VENANT] + r->werte[DWQB_E_BREDT];
    }
    Calc_Linien_Woelbintegrale();
    return 1;
}

namespace {

// The common shear centre of several parts: the pole about which the ordinates, each part's
// made mean-free, have no sectorial product with y or z over the section. With the summed own
// moments H = [[Iz, Iyz], [Iyz, Iy]] of the parts this is H (zM, -yM) = -(Iwy, Iwz), solved in
// the principal directions of H; a direction without stiffness (parallel straight parts) keeps
// the section centroid's coordinate.
void Solve_Gemeinsamer_Schubmittelpunkt(const DwqbWoelbKontext& c, double yS, double zS,
                                        double* yM, double* zM)
{
    const double* p = c.summe;
    const double Iy = p[DWQB_P_IY], Iz = p[DWQB_P_IZ], Iyz = p[DWQB_P_IYZ];
    // The angle that makes H diagonal. atan2 also copes with Iz = Iy, where a plain quotient would
    // divide by zero.
    const double th = 0.5 * std::atan2(2.0 * Iyz, Iz - Iy);
    const double cs = std::cos(th), sn = std::sin(th);
    const double e[2][2] = {{cs, sn}, {-sn, cs}};
    const double g[2] = {-p[DWQB_P_IWY], -p[DWQB_P_IWZ]};
    // The unknown vector is (zM, -yM), so the centroid is written in the same form.
    const double fallback[2] = {zS, -yS};
    double lambda[2];
    for (int k = 0; k < 2; ++k)
        lambda[k] = Iz * e[k][0] * e[k][0] + 2.0 * Iyz * e[k][0] * e[k][1] + Iy * e[k][1] * e[k][1];
    // Relative limit for a direction without stiffness. If both values are 0, neither passes: with
    // yS = 2 and zS = 3 the vector becomes (3, -2), so the pole is the centroid (2, 3).
    const double eps = 1e-9 * (std::fabs(lambda[0]) + std::fabs(lambda[1]));
    double v[2] = {0.0, 0.0};
    for (int k = 0; k < 2; ++k) {
        const double x = lambda[k] > eps ? (g[0] * e[k][0] + g[1] * e[k][1]) / lambda[k]
                                         : fallback[0] * e[k][0] + fallback[1] * e[k][1];
        v[0] += x * e[k][0];
        v[1] += x * e[k][1];
    }
    *zM = v[0];
    *yM = -v[1];
}

} // namespace

// Sets the constant that Woelb_Linie_Verschieben then takes off the lines of this part, so it has
// to run before them and needs current part sums.
int Woelb_Teil_Start(DwqbErgebnisGruppe* part, void* user)
{
    DwqbWoelbKontext* c = static_cast<DwqbWoelbKontext*>(user);
    const double* m = part->werte + DWQB_E_MITTE;
    const double A = m[0];
    c->mittel = A != 0.0 ? part->werte[DWQB_E_WOELB] / A : 0.0;
    // Gathered before the lines are shifted, which does no harm because the products do not depend
    // on the mean.
    if (c->durchgang == 1) {
        double p[DWQB_PRODUKTE];
        Dwqb_Woelb_Produkte(part->werte, p);
        for (int k = 0; k < DWQB_PRODUKTE; ++k) c->summe[k] += p[k];
    } else if (c->durchgang == 2 && A != 0.0) {
        // Mean of the ordinates about the new pole, the old pole being (polY - dy, polZ - dz).
        const double yS = m[1] / A, zS = m[2] / A;
        // The first pass has already removed the mean, so this term supplies the change due to the
        // pole. With the old pole at 0, yS = 2, zS = 1, dy = 3 and dz = 4 it is 2 * 4 - 1 * 3 = 5.
        c->mittel += (yS - (c->polY - c->dy)) * c->dz + ((c->polZ - c->dz) - zS) * c->dy;
    }
    return 1;
}

int Woelb_Linie_Verschieben(DwqbItem* item, void* user)
{
    DwqbLinienErgebnis* r = Result_Of(item);
    if (!r) return 1;
    const DwqbWoelbKontext* c = static_cast<const DwqbWoelbKontext*>(user);
    const double a = c->mittel;
    Shift_Line(r, -a);
    // The pole is stored beside the ordinates; moving it changes them here by the constant alone.
    r->linienWerte[DWQB_L_POL_Y] = c->polY;
    r->linienWerte[DWQB_L_POL_Z] = c->polZ;
    const double* m = r->werte + DWQB_E_MITTE;
    double* x = r->werte + DWQB_E_WOELB;
    // Must come before x[0] is changed, as it needs the old value: with m[0] = 2, a = 3, x[0] = 6
    // and x[3] = 20 it adds 3 * (6 - 12) = -18 and leaves 2.
    x[3] += a * (m[0] * a - 2.0 * x[0]);
    x[0] -= m[0] * a;
    x[1] -= a * m[1];
    x[2] -= a * m[2];
    x[4] -= a * m[3];
    x[5] -= a * m[4];
    x[6] -= a * m[5];
    return 1;
}

int Calc_Linien_Woelbintegrale(void)
{
    DwqbErgebnisGruppe* root = Dwqb_Wurzel;
    if (!root) return 1;
    DwqbBaumVisitor lines = {};
    lines.linie = Woelb_Integrale_Linie;
    // The line integrals and their sums come first because the part start of the next visit
    // derives the mean from them.
    Visit_Ergebnisbaum(&lines);
    Sum_Woelbintegrale(root);
    // Mean-free ordinates in every part; with several parts a second pass refers them all to
    // the common shear centre.
    DwqbWoelbKontext c = {};
    // With a single part, pass 0 removes the mean and nothing more; the pole stays at the origin.
    c.durchgang = root->kopf.anzahl > 1 ? 1 : 0;
    DwqbBaumVisitor v = {};
    v.teilStart = Woelb_Teil_Start;
    v.item = Woelb_Linie_Verschieben;
    v.benutzer[1] = v.benutzer[3] = &c;
    Visit_Ergebnisbaum(&v);
    Sum_Woelbintegrale(root);
    if (c.durchgang == 1) {
        const double* m = root->werte + DWQB_E_MITTE;
        const double yS = m[0] != 0.0 ? m[1] / m[0] : 0.0, zS = m[0] != 0.0 ? m[2] / m[0] : 0.0;
        double yM, zM;
        Solve_Gemeinsamer_Schubmittelpunkt(c, yS, zS, &yM, &zM);
        c.durchgang = 2;
        // The shift is taken before the pole is replaced, since Woelb_Teil_Start recovers the old
        // pole as polY - dy.
        c.dy = yM - c.polY;
        c.dz = zM - c.polZ;
        c.polY = yM;
        c.polZ = zM;
        // Reuses the visitor, whose user slots point to c, so it now runs as pass 2 with the new
        // pole; the sums are rebuilt afterwards to match the shifted lines.
        Visit_Ergebnisbaum(&v);
        Sum_Woelbintegrale(root);
    }
    return 1;
}
