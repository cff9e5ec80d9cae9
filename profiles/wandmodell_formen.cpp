// Parametric wall models of welded and standard shapes.
#include "profiles/wandmodell_formen.h"

#include <algorithm>

#include "profiles/kontur_umriss.h"
#include "profiles/profiles_intern.h"
#include "profiles/wandmodell.h"

namespace {

// A straight line of constant thickness t.
ProfilesLinie W(int a, int e, double t)
{
    // Zeroing leaves arc height, cut angles and fillet radii at 0: straight, cut square and with
    // sharp corners.
    ProfilesLinie l = {};
    l.a = a;
    l.e = e;
    l.t_a = l.t_e = t;
    return l;
}

// An arc of constant thickness t.
ProfilesLinie B(int a, int e, double t, double stich)
{
    ProfilesLinie l = W(a, e, t);
    l.stich = stich;
    return l;
}

// Node and line counts come from the array sizes, so they cannot drift from the tables when a row
// is added. The node indices inside the lines are not covered by this and must be kept in step by
// hand.
template <int N, int M>
ProfilWandmodell* Bau(const double (&p)[N][2], const ProfilesLinie (&l)[M])
{
    return Profiles_Modell(N, p, M, l);
}

} // namespace

// Four arcs stand in for the elliptical centre line, whose half axes are az along z and ay along
// y, each half a wall thickness c inside the outer ellipse. The nodes are the points where the
// arcs meet, at cj and r from the centre. With a 105, b 165 and c 5 the half axes are 50 and 80.
ProfilWandmodell* Profiles_Oval(double a, double b, double c)
{
    const double az = (a - c) / 2, ay = (b - c) / 2;
    double cj, r, bc, ar;
    Calc_Oval_Ersatzboegen(az, ay, &cj, &r, &bc, &ar);
    const double p[4][2] = {{b / 2 + cj, a / 2 + r}, {b / 2 - cj, a / 2 + r},
                            {b / 2 - cj, a / 2 - r}, {b / 2 + cj, a / 2 - r}};
    // Each rise is the distance from the chord to the end of the half axis. The lines go round so
    // that side 1 faces the inside; the negative sign therefore bends all four arcs outwards.
    const double sz = -(az - r), sy = -(ay - cj);
    const ProfilesLinie l[4] = {B(0, 1, c, sz), B(1, 2, c, sy), B(2, 3, c, sz), B(3, 0, c, sy)};
    return Bau(p, l);
}

// Box of height a and width b with flanges c and webs d thick; e is the distance from the flange
// edge to the web centre line.
ProfilWandmodell* Build_Wandmodell_Kasten(double a, double b, double c, double d, double e)
{
    const double zo = c / 2, zu = a - c / 2;
    // A web centred at e reaches from e - d / 2 to e + d / 2, so a flange overhang remains only
    // beyond d / 2. Each flange is then split at the webs, because walls can join only at nodes.
    if (e > d / 2) {
        const double p[8][2] = {{b, zo}, {b - e, zo}, {e, zo}, {0, zo},
                                {b, zu}, {b - e, zu}, {e, zu}, {0, zu}};
        const ProfilesLinie l[8] = {W(0, 1, c), W(1, 2, c), W(2, 3, c), W(1, 5, d),
                                    W(2, 6, d), W(4, 5, c), W(5, 6, c), W(6, 7, c)};
        return Bau(p, l);
    }
    const double p[4][2] = {{b, zo}, {0, zo}, {b, zu}, {0, zu}};
    const ProfilesLinie l[4] = {W(0, 1, c), W(0, 2, d), W(1, 3, d), W(2, 3, c)};
    return Bau(p, l);
}

// Two webs of thickness e under a top flange of thickness c, each with its own bottom plate of
// thickness d. No line joins the two plates, so the section is open at the bottom and the top
// flange alone connects the webs. All variants are symmetric about b / 2, and the three flags
// below choose which stubs exist.
ProfilWandmodell* Build_Wandmodell_Doppelsteg_Untergurte(double a, double b, double c, double d,
                                                         double e, double f, double g, double h)
{
    // Without an overhang the webs move to the edges, with their outer faces flush at y = 0 and y
    // = b.
    const bool ueberstand = f > e / 2;
    const double yR = ueberstand ? b - f : b - e / 2, yL = ueberstand ? f : e / 2;
    const double zT = c / 2, zB = a - d / 2;
    const bool aussen = g > e / 2;
    // With an outer stub the plate starts g outside the web centre line, so it must be wider than
    // g + e / 2 to pass the inner web face. For e 10 and g 30 the limit is 35: a plate of 60 ends
    // 30 inside the centre line, 25 past the web face.
    const bool innen = aussen ? h > g + e / 2 : h > e;
    if (ueberstand) {
        if (aussen && innen) {
            const double p[10][2] = {{b, zT},          {yR, zT}, {yL, zT},         {0, zT},
                                     {yR + g, zB},     {yR, zB}, {yR + g - h, zB}, {yL - g + h, zB},
                                     {yL, zB},         {yL - g, zB}};
            const ProfilesLinie l[9] = {W(0, 1, c), W(1, 2, c), W(2, 3, c), W(1, 5, e), W(2, 8, e),
                                        W(4, 5, d), W(5, 6, d), W(7, 8, d), W(8, 9, d)};
            return Bau(p, l);
        }
        if (!aussen && innen) {
            const double p[8][2] = {{b, zT}, {yR, zT}, {yL, zT}, {0, zT},
                                    {yR, zB}, {yR - h, zB}, {yL + h, zB}, {yL, zB}};
            const ProfilesLinie l[7] = {W(0, 1, c), W(1, 2, c), W(2, 3, c), W(1, 4, e),
                                        W(2, 7, e), W(4, 5, d), W(6, 7, d)};
            return Bau(p, l);
        }
        if (aussen) {
            const double p[8][2] = {{b, zT}, {yR, zT}, {yL, zT}, {0, zT},
                                    {yR + g, zB}, {yR, zB}, {yL, zB}, {yL - g, zB}};
            const ProfilesLinie l[7] = {W(0, 1, c), W(1, 2, c), W(2, 3, c), W(1, 5, e),
                                        W(2, 6, e), W(4, 5, d), W(6, 7, d)};
            return Bau(p, l);
        }
        // With no stub on either side there is no bottom plate, so the webs run to the full height
        // a as free ends instead of stopping at zB.
        const double p[6][2] = {{b, zT}, {yR, zT}, {yL, zT}, {0, zT}, {yR, a}, {yL, a}};
        const ProfilesLinie l[5] = {W(0, 1, c), W(1, 2, c), W(2, 3, c), W(1, 4, e), W(2, 5, e)};
        return Bau(p, l);
    }
    if (aussen && innen) {
        const double p[8][2] = {{yR, zT}, {yL, zT}, {yR + g, zB}, {yR, zB},
                                {yR + g - h, zB}, {yL - g + h, zB}, {yL, zB}, {yL - g, zB}};
        const ProfilesLinie l[7] = {W(0, 1, c), W(0, 3, e), W(1, 6, e), W(2, 3, d),
                                    W(3, 4, d), W(5, 6, d), W(6, 7, d)};
        return Bau(p, l);
    }
    if (!aussen && innen) {
        // Here h counts from the outer web faces at y = b and y = 0, not from the web centre
        // lines.
        const double p[6][2] = {{yR, zT}, {yL, zT}, {yR, zB}, {b - h, zB}, {h, zB}, {yL, zB}};
        const ProfilesLinie l[5] = {W(0, 1, c), W(0, 2, e), W(1, 5, e), W(2, 3, d), W(4, 5, d)};
        return Bau(p, l);
    }
    if (aussen) {
        const double p[6][2] = {{yR, zT}, {yL, zT}, {yR + g, zB}, {yR, zB}, {yL, zB}, {yL - g, zB}};
        const ProfilesLinie l[5] = {W(0, 1, c), W(0, 3, e), W(1, 4, e), W(2, 3, d), W(4, 5, d)};
        return Bau(p, l);
    }
    const double p[4][2] = {{yR, zT}, {yL, zT}, {yR, a}, {yL, a}};
    const ProfilesLinie l[3] = {W(0, 1, c), W(0, 2, e), W(1, 3, e)};
    return Bau(p, l);
}

// Closed box under a top flange: f is the distance from the flange edge to the web centre line, g
// the height of the lower plate's centre line above the web ends at z = a.
ProfilWandmodell* Build_Wandmodell_Hohlkasten(double a, double b, double c, double d, double e,
                                              double f, double g)
{
    if (f > e / 2) {
        // Beyond d / 2 the plate sits above the web ends, so each web is split at the plate and
        // continues below it. With a 300 and d 10, g 20 puts the plate at 280 with stubs of 20; g
        // 5 puts it at 295, flush with the bottom and without stubs.
        if (g > d / 2) {
            const double p[8][2] = {{b, c / 2}, {b - f, c / 2}, {f, c / 2}, {0, c / 2},
                                    {b - f, a - g}, {f, a - g}, {b - f, a}, {f, a}};
            const ProfilesLinie l[8] = {W(0, 1, c), W(1, 2, c), W(2, 3, c), W(1, 4, e),
                                        W(2, 5, e), W(4, 5, d), W(4, 6, e), W(5, 7, e)};
            return Bau(p, l);
        }
        const double p[6][2] = {{b, c / 2},         {b - f, c / 2}, {f, c / 2}, {0, c / 2},
                                {b - f, a - d / 2}, {f, a - d / 2}};
        const ProfilesLinie l[6] = {W(0, 1, c), W(1, 2, c), W(2, 3, c),
                                    W(1, 4, e), W(2, 5, e), W(4, 5, d)};
        return Bau(p, l);
    }
    const double yr = b - e / 2, yl = e / 2;
    if (g > d / 2) {
        const double p[6][2] = {{yr, c / 2}, {yl, c / 2}, {yr, a - g}, {yl, a - g}, {yr, a}, {yl, a}};
        const ProfilesLinie l[6] = {W(0, 1, c), W(0, 2, e), W(1, 3, e),
                                    W(2, 3, d), W(2, 4, e), W(3, 5, e)};
        return Bau(p, l);
    }
    const double p[4][2] = {{yr, c / 2}, {yl, c / 2}, {yr, a - d / 2}, {yl, a - d / 2}};
    const ProfilesLinie l[4] = {W(0, 1, c), W(0, 2, e), W(1, 3, e), W(2, 3, d)};
    return Bau(p, l);
}

ProfilWandmodell* Build_Wandmodell_I_Unsymmetrisch(double a, double b, double c, double d,
                                                   double e, double s)
{
    // The web stands at half the wider flange, which keeps every y from 0 upwards. With b 200 and
    // c 300, m is 150: the top flange spans 50 to 250, the bottom one 0 to 300.
    const double m = std::max(b, c) / 2;
    const double p[6][2] = {{m + b / 2, d / 2},     {m, d / 2},     {m - b / 2, d / 2},
                            {m + c / 2, a - e / 2}, {m, a - e / 2}, {m - c / 2, a - e / 2}};
    const ProfilesLinie l[5] = {W(0, 1, d), W(1, 2, d), W(1, 4, s), W(3, 4, e), W(4, 5, e)};
    return Bau(p, l);
}

// The nodes are the crossings of the wall centre lines. Unlike the rolled hollow section, the
// corners carry no radii.
ProfilWandmodell* Build_Wandmodell_Rechteckrohr(double a, double b, double c, double d)
{
    const double p[4][2] = {{b - d / 2, c / 2}, {d / 2, c / 2}, {b - d / 2, a - c / 2}, {d / 2, a - c / 2}};
    const ProfilesLinie l[4] = {W(0, 1, c), W(0, 2, d), W(1, 3, d), W(2, 3, c)};
    return Bau(p, l);
}

// The web is at the large y side and the flange tips at y = 0, as in the rolled channel. Line
// directions are free here, since thickness is constant and no side carries a radius.
ProfilWandmodell* Build_Wandmodell_U(double a, double b, double c, double d)
{
    const double p[4][2] = {{b - d / 2, c / 2}, {0, c / 2}, {b - d / 2, a - c / 2}, {0, a - c / 2}};
    const ProfilesLinie l[3] = {W(0, 1, c), W(0, 2, d), W(2, 3, c)};
    return Bau(p, l);
}

ProfilWandmodell* Build_Wandmodell_T(double a, double b, double c, double s)
{
    // The web starts on the flange centre line and ends free at the full height a.
    const double p[4][2] = {{b, c / 2}, {b / 2, c / 2}, {0, c / 2}, {b / 2, a}};
    const ProfilesLinie l[3] = {W(0, 1, c), W(1, 2, c), W(1, 3, s)};
    return Bau(p, l);
}

ProfilWandmodell* Build_Wandmodell_L(double a, double b, double c, double d)
{
    // Free ends reach the outer edges at z = 0 and y = 0, while the corner lies on both centre
    // lines, half a thickness inside.
    const double p[3][2] = {{b - d / 2, 0}, {b - d / 2, a - c / 2}, {0, a - c / 2}};
    const ProfilesLinie l[2] = {W(0, 1, d), W(1, 2, c)};
    return Bau(p, l);
}

ProfilWandmodell* Build_Wandmodell_Z(double a, double b, double c, double s)
{
    const double p[4][2] = {{b, c / 2}, {b / 2, c / 2}, {b / 2, a - c / 2}, {0, a - c / 2}};
    const ProfilesLinie l[3] = {W(0, 1, c), W(1, 2, s), W(2, 3, c)};
    return Bau(p, l);
}

ProfilWandmodell* Build_Wandmodell_Ellipse(double a, double b, double c)
{
    // Equal axes give a circle, which two half circles describe exactly. For a 100 and c 5 the
    // chord is 95 and the rise 47.5.
    if (a != b) return Profiles_Oval(a, b, c);
    const double p[2][2] = {{b - c / 2, a / 2}, {c / 2, a / 2}};
    const ProfilesLinie l[2] = {B(0, 1, c, -(a - c) / 2), B(1, 0, c, -(a - c) / 2)};
    return Bau(p, l);
}

// The plate stands upright, with height a along z and thickness b along y, whereas the rolled flat
// lies along y.
ProfilWandmodell* Build_Wandmodell_Blech(double a, double b)
{
    const double p[2][2] = {{b / 2, 0}, {b / 2, a}};
    const ProfilesLinie l[1] = {W(0, 1, b)};
    return Bau(p, l);
}
