// Shape of a wall line: straight or circular arc by chord and sagitta, linear thickness.
#include <cmath>
#include <cstring>

#include "dozuriro/thin_walled/dwqb_intern.h"

// Fills the record that the other routines here read. The parameter s runs from -1 at the first
// end to 1 at the second; e = 1 is the face on the left of the chord, -1 the one on the right. A
// halber_winkel of 0 marks a straight line, where radius stays 0 from the memset.
void Init_Linien_Geometrie(DwqbLinienGeometrie* g, double y1, double z1, double y2, double z2,
                           double f, double t1, double t2, double tolerance)
{
    if (!g) return;
    std::memset(g, 0, sizeof *g);
    g->toleranz = 0.001;
    g->cos_sehne = 1.0;
    g->y1 = y1;
    g->z1 = z1;
    g->y2 = y2;
    g->z2 = z2;
    g->stich = f;
    // Half thickness is a + b * s. For t1 = 1 and t2 = 2, a = 0.75 and b = 0.25, giving 0.5 at s =
    // -1 and 1.0 at s = 1.
    g->halbe_dicke = (t1 + t2) / 4.0;
    g->halbe_dicke_steigung = (t2 - t1) / 4.0;
    g->mitte_y = (y1 + y2) / 2.0;
    g->mitte_z = (z1 + z2) / 2.0;
    const double dy = y2 - y1, dz = z2 - z1;
    const double L2 = dy * dy + dz * dz;
    const double L = std::sqrt(L2);
    g->laenge = L;
    // Coincident ends stop before the divisions by L; the chord direction stays (1, 0) from above.
    if (!(L2 > 0.0)) return;
    g->sehnenwinkel = std::atan2(dz, dy);
    g->cos_sehne = dy / L;
    g->sin_sehne = dz / L;
    if (std::fabs(f) <= tolerance * L) {
        g->halbe_sehne = L / 2.0;
        return;
    }
    // Cosine of half the opening angle. With L = 2 and f = 1, c = 0, phi = pi/2 and R = 1, a
    // semicircle of length pi. A sagitta beyond L/2 makes c negative, and atan2 then returns more
    // than pi/2.
    const double c = (L2 - 4.0 * f * f) / (L2 + 4.0 * f * f);
    double phi = std::atan2(std::sqrt(std::fmax(0.0, 1.0 - c * c)), c);
    // phi and R both take the sign of f, so R * sin(phi * s) still runs from the first end to the
    // second.
    if (f < 0.0) phi = -phi;
    const double R = (L2 + 4.0 * f * f) / (8.0 * f);
    g->halber_winkel = phi;
    g->radius = R;
    // Moves the reference point from the chord's midpoint to the arc's centre, along the left
    // normal.
    g->mitte_y += (f - R) / L * -dz;
    g->mitte_z += (f - R) / L * dy;
    const int32_t half = static_cast<int32_t>(std::lround(std::fabs(phi) / 2.0 / std::sqrt(6.0 * tolerance)));
    g->segmente = half > 0 ? 2 * half : 1;
    g->laenge = std::fabs(2.0 * R * phi);
}

namespace {

// Local chord-frame coordinates (x along the chord, w along its left normal) to the plane.
void To_Plane(const DwqbLinienGeometrie* g, double x, double w, double* y, double* z)
{
    if (y) *y = g->mitte_y + x * g->cos_sehne - w * g->sin_sehne;
    if (z) *z = g->mitte_z + x * g->sin_sehne + w * g->cos_sehne;
}

} // namespace

void Calc_Linien_Punkt(const DwqbLinienGeometrie* g, double s, double e, double* y, double* z)
{
    if (!g) {
        if (y) *y = 0.0;
        if (z) *z = 0.0;
        return;
    }
    double r = g->radius;
    // Since the radius is signed, positive e shifts towards the left normal at mid-arc for either
    // bulge.
    if (e != 0.0) r += e * (g->halbe_dicke + g->halbe_dicke_steigung * s);
    double x, w;
    if (g->halber_winkel == 0.0) {
        x = g->halbe_sehne * s;
        // With radius 0, r is just the face offset from the chord.
        w = r;
    } else {
        const double a = g->halber_winkel * s;
        x = r * std::sin(a);
        w = r * std::cos(a);
    }
    To_Plane(g, x, w, y, z);
}

void Calc_Linien_Mittelpunkt(const DwqbLinienGeometrie* g, double s, double* y, double* z)
{
    Calc_Linien_Punkt(g, s, 0.0, y, z);
}

// Derivative of Calc_Linien_Punkt with respect to s at fixed e, not a unit vector; the k terms
// come from the taper.
void Calc_Linien_Tangente(const DwqbLinienGeometrie* g, double s, double e, double* dy,
                          double* dz)
{
    double dx = 0.0, dw = 0.0;
    if (g && g->halber_winkel == 0.0) {
        dx = g->halbe_sehne;
        dw = e * g->halbe_dicke_steigung;
    } else if (g) {
        const double k = g->halbe_dicke_steigung;
        const double r = g->radius + e * (g->halbe_dicke + k * s);
        const double phi = g->halber_winkel, a = phi * s;
        dx = e * k * std::sin(a) + r * phi * std::cos(a);
        dw = e * k * std::cos(a) - r * phi * std::sin(a);
    }
    const double c = g ? g->cos_sehne : 1.0, sn = g ? g->sin_sehne : 0.0;
    if (dy) *dy = dx * c - dw * sn;
    if (dz) *dz = dx * sn + dw * c;
}

// Inverse of Calc_Linien_Punkt for straight lines of nonzero length; otherwise both results are 0.
// s is not limited to [-1, 1].
void Calc_Linien_Parameter(const DwqbLinienGeometrie* g, double y, double z, double* s, double* e)
{
    double ss = 0.0, ee = 0.0;
    if (g && g->halber_winkel == 0.0 && g->halbe_sehne != 0.0) {
        const double dy = y - g->mitte_y, dz = z - g->mitte_z;
        ss = (dy * g->cos_sehne + dz * g->sin_sehne) / g->halbe_sehne;
        const double h = g->halbe_dicke + g->halbe_dicke_steigung * ss;
        if (h != 0.0) ee = (dz * g->cos_sehne - dy * g->sin_sehne) / h;
    }
    if (s) *s = ss;
    if (e) *e = ee;
}

int For_Linien_Segmente(const DwqbLinienGeometrie* g, int n, DwqbSegmentCallback callback,
                        void* user)
{
    if (!g || !callback) return 0;
    if (n < 0) n = g->segmente;
    if (n < 1) n = 1;
    double ya = g->y1, za = g->z1, sa = -1.0;
    int result = 0;
    for (int k = 1; k <= n; ++k) {
        // The last chord takes the stored end node, so no rounding gap arises there. For n = 4 the
        // chords end at s = -0.5, 0, 0.5 and 1.
        double yb = g->y2, zb = g->z2, sb = 1.0;
        if (k < n) {
            sb = 2.0 * k / n - 1.0;
            Calc_Linien_Mittelpunkt(g, sb, &yb, &zb);
        }
        result = callback(ya, za, yb, zb, sa, sb, user);
        // A callback returning 0 ends the walk.
        if (result == 0) return 0;
        ya = yb;
        za = zb;
        sa = sb;
    }
    return result;
}

int Clip_Segment_Callback(double y1, double z1, double y2, double z2, double s1, double s2,
                          void* context)
{
    DwqbClipKontext* c = static_cast<DwqbClipKontext*>(context);
    if (!c || !c->weiter) return 0;
    const double g = c->grenze;
    // Chords wholly beyond the limit are dropped, but 1 keeps the walk going.
    if (s1 > g && s2 > g) return 1;
    if ((s1 - g) * (s2 - g) < 0.0) {
        // Linear cut on the chord: from s1 = -0.5 to s2 = 0 with limit -0.2, u = 0.6.
        const double u = (g - s1) / (s2 - s1);
        const double yc = y1 + u * (y2 - y1), zc = z1 + u * (z2 - z1);
        if (s2 > g) {
            y2 = yc;
            z2 = zc;
            s2 = g;
        } else {
            y1 = yc;
            z1 = zc;
            s1 = g;
        }
        // The first crossing sets state 1, the next one after state 2 sets state 3.
        c->zustand = c->zustand == 2 ? 3 : 1;
    }
    // On re-entry, the link from the kept centre-line point to the cut must precede the trimmed
    // chord to keep the outline connected.
    if (c->zustand == 3) {
        if (!c->weiter(c->y, c->z, y1, z1, c->s, s1, c->benutzer)) return 0;
        c->zustand = 4;
    }
    if (!c->weiter(y1, z1, y2, z2, s1, s2, c->benutzer)) return 0;
    // After the trimmed chord leaving the kept range, runs from the cut to the centre line and
    // keeps that point for the re-entry.
    if (c->zustand == 1) {
        c->s = std::fmin(1.0, std::fmax(-1.0, g));
        Calc_Linien_Mittelpunkt(c->form, c->s, &c->y, &c->z);
        const double ye = s2 <= g ? y2 : y1, ze = s2 <= g ? z2 : z1, se = s2 <= g ? s2 : s1;
        if (!c->weiter(ye, ze, c->y, c->z, se, c->s, c->benutzer)) return 0;
        c->zustand = 2;
    }
    return 1;
}
