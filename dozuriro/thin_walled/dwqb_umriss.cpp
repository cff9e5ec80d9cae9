// Wall outlines: ten pieces per line, with end cuts, sharp corners and circular fillets where
// the faces of neighbouring lines meet.
#include <cmath>

#include "dozuriro/thin_walled/dwqb_intern.h"
#include "dozuriro/section_model/dz_hybrid.h"
#include "platform/msvcrt/msvcrt.h"

// Builds for each wall line a closed ring of ten outline pieces: 0 and 1 lead from the start node
// to the right face, 2 follows that face, 3 and 4 lead to the end node, and 5 to 9 return along
// the left face. _Set_Line_Outlines blanks the pieces, has Corner find the neighbour at a node,
// and _Line_Outline then fills the pieces of both walls at once. Faces are intersected by an
// iterative solver that reads its two shapes from the globals here, so one intersection must
// finish before another begins.
const DwqbLinienGeometrie* Dwqb_Schnitt_Form[2] = {nullptr, nullptr};
// Offset of each face across its wall in half thicknesses: 1 for the left face, -1 for the right
// one, 0 for the centre line.
double Dwqb_Schnitt_Versatz[2] = {0.0, 0.0};

namespace {

// A blank piece lacks the BERECHNET flag, which is how Computed tells it from a finished one. Set
// starts from this template too, so sagitta, segments and owner are cleared with each call.
const DwqbUmrissStueck kVorlage = {DWQB_STUECK_NEU, 0, 0, 0, 0, 0, 0, -1, 1, -1, -1, nullptr};

struct Punkt {
    double y, z;
};

Punkt Face_Point(const DwqbLinienGeometrie* g, double s, double e)
{
    Punkt p;
    Calc_Linien_Punkt(g, s, e, &p.y, &p.z);
    return p;
}

double Face_Offset(int face)
{
    return face == DWQB_FLAECHE_LINKS ? 1.0 : -1.0;
}

// A node that is not the start counts as the end; the caller must make sure that k belongs to the
// line.
double End_Parameter(const DwqbLinie* l, const DwqbKnoten* k)
{
    return l->anfang == k ? -1.0 : 1.0;
}

double Radius(const DwqbLinie* l, int face, const DwqbKnoten* k)
{
    const bool start = l->anfang == k, left = face == DWQB_FLAECHE_LINKS;
    return l->parameter[start ? (left ? DWQB_RADIUS_LINKS_ANFANG : DWQB_RADIUS_RECHTS_ANFANG)
                              : (left ? DWQB_RADIUS_LINKS_ENDE : DWQB_RADIUS_RECHTS_ENDE)];
}

// Thicknesses of a shape at its ends, as stored in it.
void Shape_Thickness(const DwqbLinienGeometrie* g, double* t1, double* t2)
{
    *t1 = 2.0 * (g->halbe_dicke - g->halbe_dicke_steigung);
    *t2 = 2.0 * (g->halbe_dicke + g->halbe_dicke_steigung);
}

// The same wall with each face moved outwards by d.
DwqbLinienGeometrie Widened(const DwqbLinienGeometrie* g, double d)
{
    // Both faces move, so the thickness grows by twice d: end thicknesses 8 and 12 with d = 2
    // become 12 and 16. A negative d moves the faces inwards, as Free_End does for its fillet.
    double t1, t2;
    Shape_Thickness(g, &t1, &t2);
    DwqbLinienGeometrie w;
    Init_Linien_Geometrie(&w, g->y1, g->z1, g->y2, g->z2, g->stich, t1 + 2.0 * d, t2 + 2.0 * d,
                          0.001);
    return w;
}

// Intersection of the two faces held in the globals, from (sa, sb).
int Solve_Faces(double* sa, double* sb, double tolerance)
{
    // The last iterate is written back even on failure, so callers must restore their start values
    // or pass copies.
    double x[2] = {*sa, *sb}, fvec[2], fjac[4], wa[15];
    int n = 2, ld = 2, maxiter = 50, info = 0, lwa = 15, iter = 0;
    Solve_Hybrid_Jacobi(Schnittpunkt_Residuum, &n, x, fvec, fjac, &ld, &tolerance, &maxiter, &info,
                        wa, &lwa, &iter);
    *sa = x[0];
    *sb = x[1];
    // An info of -1 is the early stop requested by Schnittpunkt_Residuum once the points coincide,
    // so it counts as success.
    return info == 1 || info == -1;
}

int Intersect(const DwqbLinienGeometrie* a, double ea, const DwqbLinienGeometrie* b, double eb,
              double* sa, double* sb, double tolerance)
{
    Dwqb_Schnitt_Form[0] = a;
    Dwqb_Schnitt_Versatz[0] = ea;
    Dwqb_Schnitt_Form[1] = b;
    Dwqb_Schnitt_Versatz[1] = eb;
    return Solve_Faces(sa, sb, tolerance);
}

// Parameter where the straight cut through (y, z), running along (-sin theta, cos theta),
// meets the face e of the shape; s holds the start value.
int Cut_Face(double y, double z, double theta, const DwqbLinienGeometrie* g, double e, double* s)
{
    // The cut gets a length like that of the wall, or 1 for a wall without length, so that both
    // unknowns have a similar scale. Its parameter is not limited to -1..1, which lets it reach
    // faces on either side of (y, z).
    const double l = g->laenge > 0.0 ? g->laenge : 1.0;
    DwqbLinienGeometrie cut;
    Init_Linien_Geometrie(&cut, y, z, y - l * std::sin(theta), z + l * std::cos(theta), 0.0, 0.0,
                          0.0, 0.001);
    double s_cut = 0.0;
    return Intersect(&cut, 0.0, g, e, &s_cut, s, 1e-8);
}

void Set(DwqbUmrissStueck* p, Punkt a, double sa, double ea, Punkt b, double sb, double eb,
         uint32_t flags)
{
    // Callers pass null for pieces that are not wanted.
    if (!p) return;
    *p = kVorlage;
    p->flags = flags;
    p->y_a = a.y;
    p->z_a = a.z;
    p->y_b = b.y;
    p->z_b = b.z;
    p->s_a = sa;
    p->s_b = sb;
    p->e_a = ea;
    p->e_b = eb;
}

const uint32_t kErstes = DWQB_STUECK_NEU | DWQB_STUECK_BERECHNET;

// A fillet half from p to q on the circle of radius r about c: sagitta bulging away from c.
void Set_Arc(DwqbUmrissStueck* piece, Punkt c, double r)
{
    // The piece must exist and already hold its end points; unlike Set, this does not accept null.
    const double dy = piece->y_b - piece->y_a, dz = piece->z_b - piece->z_a;
    const double chord = std::sqrt(dy * dy + dz * dz);
    if (!(chord > 0.0)) return;
    const double root = r * r - chord * chord / 4.0;
    // For r = 5 and a chord of 8 the root is 25 - 16 = 9 and the sagitta 5 - 3 = 2. A chord longer
    // than the diameter has no such circle and gets a sagitta of r.
    double f = root >= 0.0 ? std::fabs(r) - std::sqrt(root) : std::fabs(r);
    const double my = (piece->y_a + piece->y_b) / 2.0, mz = (piece->z_a + piece->z_b) / 2.0;
    // A positive sagitta lies on the side (-dz, dy) of the chord, so it turns negative when the
    // centre is on that side. Set_Face uses the same sign.
    if ((c.y - my) * -dz + (c.z - mz) * dy > 0.0) f = -f;
    piece->flags |= DWQB_STUECK_BOGEN;
    piece->stich = f;
    piece->segmente = 0;
    // An almost flat arc keeps zero segments. Otherwise the count is even and at least 20; a
    // semicircle with half angle 1.571 gives 2 * 10 = 20.
    if (std::fabs(f) > 0.001 * chord) {
        DwqbLinienGeometrie g;
        Init_Linien_Geometrie(&g, piece->y_a, piece->z_a, piece->y_b, piece->z_b, f, 0.0, 0.0,
                              0.001);
        const int32_t n =
            2 * static_cast<int32_t>(std::lround(std::fabs(g.halber_winkel) * 6.454972243679028));
        piece->segmente = n < 20 ? 20 : n;
    }
}

// Corner at a free end of `line` (A when is_a, else B).
void Free_End(DwqbKnoten* k, DwqbLinie* line, int face, DwqbUmrissStueck* first,
              DwqbUmrissStueck* second, bool is_a)
{
    // The pieces of such a line stay blank; _Set_Line_Outlines skips it as well.
    if (line->art == 1) return;
    const DwqbLinienGeometrie* g = &line->form;
    const double e = Face_Offset(face), sk = End_Parameter(line, k);
    const bool at_start = line->anfang == k;
    const double cut = line->parameter[at_start ? DWQB_SCHNITT_ANFANG : DWQB_SCHNITT_ENDE];
    // The tangent of an arc turns by the half angle from the chord at either end: chord angle 0
    // and half angle 0.3 give 0.3 at the start and -0.3 at the end.
    const double tangent = at_start ? g->sehnenwinkel + g->halber_winkel
                                    : g->sehnenwinkel - g->halber_winkel;
    // The cut angle counts from the tangent. Without one the cut is square to the wall and meets
    // the face at the end parameter itself, so nothing has to be solved.
    const double theta = std::fabs(cut) > 1e-6 ? cut + tangent : tangent;
    double s = sk;
    if (std::fabs(cut) > 1e-6 && !_Calc_Line_Node_Rot_Outline(k, line, theta, e, &s)) {
        crt_printf("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", line->id);
        s = sk;
    }
    const Punkt node = {k->y, k->z};
    const double r = Radius(line, face, k);
    if (r > 1e-6) {
        // Centre: the face moved inwards by r meets the cut moved inwards by r.
        const double sign = at_start ? 1.0 : -1.0;
        // Unit vector along the wall, pointing from the node into it at either end.
        const double ny = sign * std::cos(theta), nz = sign * std::sin(theta);
        const DwqbLinienGeometrie inner = Widened(g, -r);
        double sc = s;
        // Example for a square end of half thickness 5 with r = 2: the centre lies 2 inside the
        // cut and 3 off the axis, on_face is 5 off the axis at the same depth, and on_cut lies on
        // the cut 3 off the axis.
        if (Cut_Face(k->y + r * ny, k->z + r * nz, theta, &inner, e, &sc)) {
            const Punkt c = Face_Point(&inner, sc, e);
            const Punkt on_face = Face_Point(g, sc, e);
            const Punkt on_cut = {c.y - r * ny, c.z - r * nz};
            if (is_a) {
                // As A the pieces run from the face to the node, as B from the node to the face,
                // so that the outline keeps one direction. The offset e / 2 only marks a place
                // between face and centre line; the coordinates are the exact ones.
                Set(first, on_face, sc, e, on_cut, s, e / 2, kErstes);
                Set(second, on_cut, s, e / 2, node, sk, 0.0, DWQB_STUECK_BERECHNET);
            } else {
                Set(second, node, sk, 0.0, on_cut, s, e / 2, DWQB_STUECK_BERECHNET);
                Set(first, on_cut, s, e / 2, on_face, sc, e, kErstes);
            }
            Set_Arc(first, c, r);
            return;
        }
        if (is_a)
            crt_printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, "
                       "Knoten %d\n", line->id, k->id);
        else
            crt_printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, "
                       "Linie %d\n", k->id, line->id);
    }
    const Punkt p = Face_Point(g, s, e);
    if (is_a) {
        // The first piece is kept for a fillet; at a sharp corner it shrinks to a point, so the
        // numbering stays the same.
        Set(first, p, s, e, p, s, e, kErstes);
        Set(second, p, s, e, node, sk, 0.0, DWQB_STUECK_BERECHNET);
    } else {
        Set(second, node, sk, 0.0, p, s, e, DWQB_STUECK_BERECHNET);
        Set(first, p, s, e, p, s, e, kErstes);
    }
}

bool Computed(const DwqbUmrissStueck& p)
{
    return (p.flags & DWQB_STUECK_BERECHNET) != 0;
}

// The face piece between the two corners, owned by the line.
void Set_Face(DwqbLinie* l, int index, const DwqbUmrissStueck& from, const DwqbUmrissStueck& to,
              double e)
{
    // Joins the end of the corner piece before it to the start of the one after it, so both
    // corners must be computed first.
    DwqbUmrissStueck* p = &l->umriss[index];
    Set(p, {from.y_b, from.z_b}, from.s_b, e, {to.y_a, to.z_a}, to.s_a, e, DWQB_STUECK_BERECHNET);
    p->linie = l;
    if (l->form.halber_winkel == 0.0) return;
    p->flags |= DWQB_STUECK_BOGEN;
    p->segmente = l->form.segmente;
    const Punkt m = Face_Point(&l->form, (p->s_a + p->s_b) / 2.0, e);
    const double dy = p->y_b - p->y_a, dz = p->z_b - p->z_a;
    const double c = std::sqrt(dy * dy + dz * dz);
    if (c > 0.0)
        p->stich = ((m.y - (p->y_a + p->y_b) / 2.0) * -dz + (m.z - (p->z_a + p->z_b) / 2.0) * dy) / c;
}


// The corner of l at node k whose pieces are l's (index, index + 1). With l_is_b the neighbour
// lies clockwise and meets l with its pieces 3, 4 (ending at k) or 8, 9 (starting there);
// otherwise it lies counter-clockwise and meets with 0, 1 (starting) or 5, 6 (ending). False
// when the neighbour touches neither end at k.
bool Corner(DwqbLinie* l, DwqbKnoten* k, int face, int index, bool l_is_b)
{
    const int R = DWQB_FLAECHE_RECHTS, L = DWQB_FLAECHE_LINKS;
    DwqbUmrissStueck* p = &l->umriss[index];
    DwqbUmrissStueck* q = &l->umriss[index + 1];
    // As B the line needs its clockwise neighbour, as A the counter-clockwise one. The call below
    // fills the neighbour's pieces as well, and the main loop then finds them computed and passes
    // over them.
    DwqbLinie* n = Dwqb_Nachbar_Linie(l, k, !l_is_b);
    if (!n) {
        if (l_is_b)
            _Line_Outline(k, nullptr, 0, nullptr, nullptr, l, face, p, q);
        else
            _Line_Outline(k, l, face, p, q, nullptr, 0, nullptr, nullptr);
        return true;
    }
    const bool ends = n->ende == k, starts = n->anfang == k;
    if (!ends && !starts) return false;
    if (l_is_b) {
        const int first = ends ? 3 : 8;
        _Line_Outline(k, n, ends ? R : L, &n->umriss[first], &n->umriss[first + 1], l, face, p, q);
    } else {
        const int second = starts ? 0 : 5;
        _Line_Outline(k, l, face, p, q, n, starts ? R : L, &n->umriss[second],
                      &n->umriss[second + 1]);
    }
    return true;
}
} // namespace

// Lines of art 1 have no outline and are stepped over, at each step through the links of the end
// that touches k. Coming back to l means there is no other wall at the node, and the result is
// null.
DwqbLinie* Dwqb_Nachbar_Linie(DwqbLinie* l, DwqbKnoten* k, bool ccw)
{
    if (l->art == 1) return nullptr;
    const bool start = l->anfang == k;
    DwqbLinie* n = ccw ? (start ? l->start_next : l->end_next) : (start ? l->start_prev : l->end_prev);
    while (n && n != l && n->art == 1) {
        if (ccw)
            n = n->anfang == k ? n->start_next : n->end_next;
        else
            n = n->ende == k ? n->end_prev : n->start_prev;
    }
    return n == l ? nullptr : n;
}

// Callback of the solver: request 1 asks for the gap between the two face points, request 2 for
// its derivatives.
void Schnittpunkt_Residuum(const int*, const double* x, double* fvec, double* fjac,
                           const int* ldfjac, int* request)
{
    const DwqbLinienGeometrie* a = Dwqb_Schnitt_Form[0];
    const DwqbLinienGeometrie* b = Dwqb_Schnitt_Form[1];
    const double ea = Dwqb_Schnitt_Versatz[0], eb = Dwqb_Schnitt_Versatz[1];
    if (*request == 1) {
        double ya, za, yb, zb;
        Calc_Linien_Punkt(a, x[0], ea, &ya, &za);
        Calc_Linien_Punkt(b, x[1], eb, &yb, &zb);
        fvec[0] = ya - yb;
        fvec[1] = za - zb;
        // A gap of 1e-5 or less ends the iteration at once, whatever tolerance the solver was
        // given.
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= 1e-10) *request = -1;
    } else if (*request == 2) {
        const int ld = *ldfjac;
        double dy, dz;
        Calc_Linien_Tangente(a, x[0], ea, &dy, &dz);
        fjac[0] = dy;
        fjac[1] = dz;
        Calc_Linien_Tangente(b, x[1], eb, &dy, &dz);
        // The matrix is stored by columns, so the second unknown starts at ld; the minus sign
        // comes from the gap being a minus b.
        fjac[ld] = -dy;
        fjac[ld + 1] = -dz;
    }
}

int Calc_Schnittpunkt_Flaechen(double* s_a, double* s_b, double scale)
{
    // The caller must have filled both globals beforehand and pass start values in s_a and s_b.
    return Solve_Faces(s_a, s_b, 0.001 * std::sqrt(scale));
}

// On entry s holds the start value. After a return of 0 it may have moved, so the caller has to
// reset it.
int _Calc_Line_Node_Rot_Outline(DwqbKnoten* k, DwqbLinie* l, double theta, double e, double* s)
{
    if (Cut_Face(k->y, k->z, theta, &l->form, e, s)) return 1;
    crt_printf("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, "
               "Linie %d\n", k->id, theta, l->id);
    return 0;
}

void _Line_Outline(DwqbKnoten* k, DwqbLinie* a, int face_a, DwqbUmrissStueck* a1,
                   DwqbUmrissStueck* a2, DwqbLinie* b, int face_b, DwqbUmrissStueck* b2,
                   DwqbUmrissStueck* b1)
{
    if (!k) return;
    // With one wall only its end is closed by a cut; the missing side may be passed as null.
    if (!a || !b) {
        if (b) Free_End(k, b, face_b, b1, b2, false);
        if (a) Free_End(k, a, face_a, a1, a2, true);
        return;
    }
    const double ea = Face_Offset(face_a), eb = Face_Offset(face_b);
    const double sa0 = End_Parameter(a, k), sb0 = End_Parameter(b, k);
    double ta[2], tb[2];
    Calc_Linien_Tangente(&a->form, sa0, ea, &ta[0], &ta[1]);
    Calc_Linien_Tangente(&b->form, sb0, eb, &tb[0], &tb[1]);
    for (int i = 0; i < 2; ++i) {
        if (a->form.laenge > 0.0) ta[i] /= a->form.laenge;
        if (b->form.laenge > 0.0) tb[i] /= b->form.laenge;
    }
    const Punkt node = {k->y, k->z};
    double sa = sa0, sb = sb0;
    bool met = false;
    // Faces that run nearly parallel meet far away or not at all, so they skip the intersection
    // and go to the bisector cut.
    if (std::fabs(ta[0] * tb[1] - ta[1] * tb[0]) > 0.01) {
        met = Intersect(&a->form, ea, &b->form, eb, &sa, &sb, 0.001 * std::sqrt(1e-10));
        if (!met)
            crt_printf("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                       k->id, a->id, b->id);
    }
    if (!met) {
        // Cut along the bisector of the two tangents.
        double sy = ta[0] + tb[0], sz = ta[1] + tb[1];
        // Tangents follow each wall's own direction and may cancel. Both (1, 0) add up to (2, 0);
        // (1, 0) and (-1, 0) add up to zero, and their difference gives the common direction
        // instead.
        if (std::fabs(sy) + std::fabs(sz) <= 1e-6) {
            sy = tb[0] - ta[0];
            sz = tb[1] - ta[1];
        }
        // A failed intersection has already changed both parameters, so the cuts start again from
        // the wall ends.
        sa = sa0;
        sb = sb0;
        if (std::fabs(sy) + std::fabs(sz) > 1e-6) {
            const double theta = std::atan2(sz, sy);
            if (!_Calc_Line_Node_Rot_Outline(k, a, theta, ea, &sa)) sa = sa0;
            if (!_Calc_Line_Node_Rot_Outline(k, b, theta, eb, &sb)) sb = sb0;
        }
        // Walls of different thickness may give two separate points here; the outline then passes
        // from one to the other through the node.
        const Punkt pa = Face_Point(&a->form, sa, ea), pb = Face_Point(&b->form, sb, eb);
        Set(a1, pa, sa, ea, pa, sa, ea, kErstes);
        Set(a2, pa, sa, ea, node, sa0, 0.0, DWQB_STUECK_BERECHNET);
        Set(b2, node, sb0, 0.0, pb, sb, eb, DWQB_STUECK_BERECHNET);
        Set(b1, pb, sb, eb, pb, sb, eb, kErstes);
        return;
    }
    const Punkt corner = Face_Point(&a->form, sa, ea);

    const double ra = Radius(a, face_a, k), rb = Radius(b, face_b, k);
    double r = ra;
    if (std::fabs(ra - rb) > 1e-6) {
        crt_printf("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", a->id, b->id, ra, rb);
        // Both walls must share one arc, so differing radii are reported and averaged: 4 and 6
        // give 5.
        r = (ra + rb) / 2.0;
    }
    if (r > 1e-6) {
        // Fillet centre: both faces moved by r into the wedge.
        const DwqbLinienGeometrie wa = Widened(&a->form, r), wb = Widened(&b->form, r);
        // Copies keep the sharp corner's parameters intact for the case that no fillet centre is
        // found.
        double fa = sa, fb = sb;
        if (Intersect(&wa, ea, &wb, eb, &fa, &fb, 0.001 * std::sqrt(1e-10))) {
            const Punkt c = Face_Point(&wa, fa, ea);
            const Punkt pa = Face_Point(&a->form, fa, ea), pb = Face_Point(&b->form, fb, eb);
            double my = (pa.y + pb.y) / 2.0 - c.y, mz = (pa.z + pb.z) / 2.0 - c.z;
            const double d = std::sqrt(my * my + mz * mz);
            if (d > 0.0) {
                my = my / d;
                mz = mz / d;
            }
            // Middle of the arc, where the fillet is divided between the walls. For faces along
            // the axes with the corner at (0, 0) and r = 4 the centre is (4, 4), the ends are (4,
            // 0) and (0, 4), and m is about (1.17, 1.17).
            const Punkt m = {c.y + r * my, c.z + r * mz};
            Set(a1, pa, fa, ea, m, sa, ea / 2, kErstes);
            Set(a2, m, sa, ea / 2, node, sa0, 0.0, DWQB_STUECK_BERECHNET);
            Set(b2, node, sb0, 0.0, m, sb, eb / 2, DWQB_STUECK_BERECHNET);
            Set(b1, m, sb, eb / 2, pb, fb, eb, kErstes);
            Set_Arc(a1, c, r);
            Set_Arc(b1, c, r);
            return;
        }
        crt_printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d "
                   "und %d\n", k->id, a->id, b->id);
    }
    // Sharp corner, also used when the fillet fails: a1 and b1 shrink to points while a2 and b2
    // join the corner to the node.
    Set(a1, corner, sa, ea, corner, sa, ea, kErstes);
    Set(a2, corner, sa, ea, node, sa0, 0.0, DWQB_STUECK_BERECHNET);
    Set(b2, node, sb0, 0.0, corner, sb, eb, DWQB_STUECK_BERECHNET);
    Set(b1, corner, sb, eb, corner, sb, eb, kErstes);
}

void _Set_Line_Outlines(void)
{
    // All lines are blanked before any corner is built, since a corner also writes into the
    // neighbour and a later reset would erase that.
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next)
        for (DwqbUmrissStueck& p : l->umriss) p = kVorlage;

    const int R = DWQB_FLAECHE_RECHTS, L = DWQB_FLAECHE_LINKS;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (l->art == 1 || !l->anfang || !l->ende) continue;
        DwqbUmrissStueck* u = l->umriss;
        DwqbKnoten* ks = l->anfang;
        DwqbKnoten* ke = l->ende;
        bool bad = false;
        // The pieces may already have been filled from the neighbour's side. Piece 0 starts at the
        // node, so here the line plays B; at piece 3 it runs towards the node and plays A.
        if (!Computed(u[0])) bad |= !Corner(l, ks, R, 0, true);
        if (!Computed(u[3])) bad |= !Corner(l, ke, R, 3, false);
        // The right face can be laid only between two finished corners; otherwise piece 2 stays
        // blank and the line is reported.
        if (Computed(u[0]) && Computed(u[1]) && Computed(u[3]) && Computed(u[4]))
            Set_Face(l, 2, u[1], u[3], -1.0);
        else
            bad = true;
        // The left side is walked back from the end node to the start node, so here the line is B
        // at its end and A at its start.
        if (!Computed(u[5])) bad |= !Corner(l, ke, L, 5, true);
        if (!Computed(u[8])) bad |= !Corner(l, ks, L, 8, false);
        if (Computed(u[5]) && Computed(u[6]) && Computed(u[8]) && Computed(u[9]))
            Set_Face(l, 7, u[6], u[8], 1.0);
        else
            bad = true;
        if (bad) crt_printf("Fehler in _Set_Line_Outlines: line %d\n", l->id);
    }

    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        // Index and node flags come last because Set replaces a piece's flags as a whole.
        for (int i = 0; i < DWQB_UMRISS_STUECKE; ++i)
            l->umriss[i].flags = (l->umriss[i].flags & ~DWQB_STUECK_INDEX) | static_cast<uint32_t>(i);
        // Pieces 0 and 9 touch the start node, 4 and 5 the end node; they are marked only where
        // another line is linked at that end.
        if (l->start_prev || l->start_next) {
            l->umriss[0].flags |= DWQB_STUECK_KNOTEN;
            l->umriss[9].flags |= DWQB_STUECK_KNOTEN;
        }
        if (l->end_prev || l->end_next) {
            l->umriss[4].flags |= DWQB_STUECK_KNOTEN;
            l->umriss[5].flags |= DWQB_STUECK_KNOTEN;
        }
    }
}
