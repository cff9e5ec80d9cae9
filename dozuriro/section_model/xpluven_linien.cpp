// Stress-strain lines: records, the predefined lines, links, and the preparation of a law into
// at most ten segments; evaluation of a segment and of a line at one strain; the pseudo-laws.
#include <cmath>
#include <cstring>

#include "juvlib/juv_heap.h"
#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

// Type -1 marks an entry that no branch has given a shape yet. The scale of 1.0 matters: Linear
// sets only the slope and relies on the scale to leave that slope unchanged.
const PluvenSegment LEERES_SEGMENT = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1};

// One row serves both signs of stress, since beta is copied to betaD and betaZ. epsu is negative
// in the concrete rows and positive in the steel rows.
struct Vordefiniert {
    const char* name;
    int32_t id;
    uint32_t art;
    double beta, epsD, epsZ, epsu, exponent;
};

// The C grades keep their tabled strengths: they serve the extern lines of the text format.
const Vordefiniert VORDEFINIERT[] = {
    {"B15", -15, PLUVEN_BETON, 10500, -2.0, 0, -3.5, 2.0},
    {"B25", -25, PLUVEN_BETON, 17500, -2.0, 0, -3.5, 2.0},
    {"B35", -35, PLUVEN_BETON, 23000, -2.0, 0, -3.5, 2.0},
    {"B45", -45, PLUVEN_BETON, 27000, -2.0, 0, -3.5, 2.0},
    {"B55", -55, PLUVEN_BETON, 30000, -2.0, 0, -3.5, 2.0},
    {"BSt 220/340", -220, PLUVEN_STAHL, 220000, -1.048, 1.048, 5.0, 1.0},
    {"BSt 420 S", -420, PLUVEN_STAHL, 420000, -2.0, 2.0, 5.0, 1.0},
    {"BSt 500 S", -500, PLUVEN_STAHL, 500000, -2.381, 2.381, 5.0, 1.0},
    {"C12/15", -1215, PLUVEN_BETON, 10500, -2.0, 0, -3.5, 2.0},
    {"C16/20", -1620, PLUVEN_BETON, 10500, -2.0, 0, -3.5, 2.0},
    {"C20/25", -2025, PLUVEN_BETON, 17500, -2.0, 0, -3.5, 2.0},
    {"C25/30", -2530, PLUVEN_BETON, 17500, -2.0, 0, -3.5, 2.0},
    {"C30/37", -3037, PLUVEN_BETON, 17500, -2.0, 0, -3.5, 2.0},
    {"C35/45", -3545, PLUVEN_BETON, 23000, -2.0, 0, -3.5, 2.0},
    {"C40/50", -4050, PLUVEN_BETON, 23000, -2.0, 0, -3.5, 2.0},
    {"C45/55", -4555, PLUVEN_BETON, 23000, -2.0, 0, -3.5, 2.0},
    {"C50/60", -5060, PLUVEN_BETON, 27000, -2.0, 0, -3.5, 2.0},
    {"C55/67", -5567, PLUVEN_BETON, 27000, -2.03, 0, -3.1, 2.0},
    {"C60/75", -6075, PLUVEN_BETON, 30000, -2.06, 0, -2.7, 1.9},
    {"C70/85", -7085, PLUVEN_BETON, 30000, -2.1, 0, -2.5, 1.8},
    {"C80/95", -8095, PLUVEN_BETON, 30000, -2.14, 0, -2.4, 1.7},
    {"C90/105", -90105, PLUVEN_BETON, 30000, -2.17, 0, -2.3, 1.6},
    {"C100/115", -100115, PLUVEN_BETON, 30000, -2.2, 0, -2.2, 1.55},
    {"BSt 500 SA", -5001, PLUVEN_STAHL, 500000, -2.5, 2.5, 25.0, 1.0},
    {"BSt 500 SB", -5002, PLUVEN_STAHL, 500000, -2.5, 2.5, 25.0, 1.0},
};
const int ANZAHL_VORDEFINIERT = sizeof(VORDEFINIERT) / sizeof(VORDEFINIERT[0]);

// Static storage shared by every caller. The names point at string literals, so these lines must
// not reach Pluven_Free_Spannungsdehnungslinie, which frees the name and the line.
PluvenSpannungsdehnungslinie g_vordefiniert[ANZAHL_VORDEFINIERT];
bool g_vordefiniert_bereit = false;

void Vordefinierte_Bereitstellen()
{
    // Filled once, on the first lookup. Later calls leave the lines alone, so pointers already
    // handed out keep their contents.
    if (g_vordefiniert_bereit) return;
    for (int i = 0; i < ANZAHL_VORDEFINIERT; ++i) {
        const Vordefiniert& v = VORDEFINIERT[i];
        PluvenSpannungsdehnungslinie& l = g_vordefiniert[i];
        // Zeroing supplies all that the table does not list: no prestrain, no plateau slope and no
        // linked line.
        std::memset(&l, 0, sizeof l);
        Pluven_Init_Element(&l, &Pluven_Elementtypen[PLUVEN_TYP_LINIE], v.id, 1);
        l.typ = PLUVEN_EXTERN | v.art;
        l.name = const_cast<char*>(v.name);
        l.par.betaD = l.par.betaZ = v.beta;
        l.par.epsD = v.epsD;
        l.par.epsZ = v.epsZ;
        l.par.epsu = v.epsu;
        l.par.exponent = v.exponent;
        l.link_faktor = -1.0;
    }
    g_vordefiniert_bereit = true;
}

// Segment table under construction.
struct Tabelle {
    PluvenSegment* s;
    int n;
};

PluvenSegment* Neu(Tabelle& t)
{
    // No capacity check here. The longest path is Familien_5_6 with every branch taken, which
    // calls this ten times; a further segment there needs a larger table in the law.
    PluvenSegment* s = &t.s[t.n++];
    *s = LEERES_SEGMENT;
    return s;
}

// Has to be called before Neu, otherwise it returns the new segment instead of its lower
// neighbour. Null for an empty table, which Knick_Erhoehen accepts.
PluvenSegment* Letztes(Tabelle& t) { return t.n > 0 ? &t.s[t.n - 1] : nullptr; }

// knick is the change of slope at a segment's upper bound. A segment first books its own end slope
// as negative, then the builder of the next one adds the starting slope: a slope of 100 followed
// by one of 30 gives -100 + 30 = -70.
void Knick_Erhoehen(PluvenSegment* s, double d)
{
    if (s) s->knick += d;
}

// Linear segment of slope `amp` per unit of the local coordinate; the slope leaves at `bis`.
void Linear(PluvenSegment* s, double amp)
{
    s->typ = 1;
    s->amp = amp;
    s->expo = 1.0;
    s->knick = -amp;
}

// Shape for an exponent in families 0 and 7+: parabola, straight line, or power.
int32_t Potenztyp(double n) { return n == 2.0 ? 2 : n == 1.0 ? 1 : 3; }

// Families 0 to 4 (and 7 or more, which behave as 0).
void Familien_0_bis_4(const PluvenLinienParameter& p, int fam, int beton, double lo, double hi, int rest,
                      double rs, Tabelle& t)
{
    const double bD = p.betaD, bZ = p.betaZ, eD = p.epsD, eZ = p.epsZ, n = p.exponent, s = p.steigung;
    PluvenSegment* a = nullptr;
    if (lo > -PLUVEN_MAX) {  // below the lower limit
        a = Neu(t);
        // von is the origin of the local coordinate, not the lower bound. A segment begins where
        // the previous one ends, so this one reaches down without limit and is measured from lo.
        a->von = a->bis = lo;
        // Stress reached at lo when the plateau climbs with slope s from -bD at eD; with s = 0 it
        // is simply -bD. Family 4 has already fallen to zero there.
        a->sigma0 = fam == 4 ? 0.0 : (lo - eD) * s - bD;
        if (rest)
            Linear(a, rs);
        else if (a->sigma0 != 0.0)
            a->typ = 0;
    }
    if (eD > lo) {  // compression plateau
        PluvenSegment* c = Neu(t);
        c->von = c->bis = eD;
        c->sigma0 = -bD;
        if (fam == 4) {
            if (n != 0.0) {
                // Straight descent from -bD at eD to zero at lo. With bD = 17500, eD = -2 and lo =
                // -3.5, q is 17500 / -1.5 = -11667, and -17500 + q * (-1.5) gives 0.
                const double q = bD / (lo - eD);
                Linear(c, q);
                Knick_Erhoehen(a, q);
            }
        } else if (fam == 3) {
            if (n != 0.0 && eD != 0.0) {
                // The curve of family 3 runs on past its peak, so this piece is measured from zero
                // strain and takes the same amplitude, scale and exponent as the ascending branch,
                // although it ends at eD.
                c->von = 0.0;
                c->sigma0 = 0.0;
                c->amp = -bD;
                c->skala = 1.0 / eD;
                c->expo = n;
                c->typ = 4;
                const double r = lo / eD, S = r * (n - 2.0);
                Knick_Erhoehen(a, c->amp * c->skala * ((S + 2.0) * r - n) / ((S + 1.0) * (S + 1.0)));
            }
        } else if (s == 0.0) {
            // Without strength the type stays -1, as in the other branches whose stress would be
            // zero.
            if (bD != 0.0) c->typ = 0;
        } else {
            Linear(c, s);
            Knick_Erhoehen(a, s);
        }
    }
    if (eD < 0.0) {  // ascending compression branch
        PluvenSegment* vor = Letztes(t);
        PluvenSegment* c = Neu(t);
        if (n != 0.0) {
            // Mean slope of the branch, positive because eD is negative. For bD = 17500, eD = -2
            // and exponent 2 it is 8750, and the slope at the origin is 2 * 8750 = 17500, which is
            // booked as a negative knick.
            const double R = -bD / eD;
            c->amp = -bD;
            c->skala = 1.0 / eD;
            c->expo = n;
            if (fam == 2 || fam == 4) {
                c->typ = 5;
                // The curve 3 xi / (2 + xi^3) starts with slope 1.5, whatever the exponent says;
                // the exponent only has to be nonzero.
                c->knick = -1.5 * R;
            } else if (fam == 1 || fam == 3) {
                c->typ = 4;
                c->knick = -n * R;
            } else {
                c->typ = Potenztyp(n);
                c->knick = -n * R;
                // Only the straight line arrives at eD with a slope. The curved shapes are flat
                // there and add no kink to the segment below.
                if (c->typ == 1) Knick_Erhoehen(vor, n * R);
            }
        }
    }
    if (eZ > 0.0) {  // ascending tension branch
        PluvenSegment* vor = Letztes(t);
        PluvenSegment* c = Neu(t);
        c->bis = eZ;
        c->skala = 1.0 / eZ;
        if (beton) {
            if (bZ != 0.0) {
                // Here skala is 1 / eZ, so the true slope is bZ / eZ. Linear books the knick as
                // -bZ, without the scale, so the knick has to be set again after the call.
                Linear(c, bZ);
                // Cracking: at eZ the stress drops from bZ to the zero plateau of concrete.
                c->sprung = -bZ;
                c->knick = -bZ / eZ;
                Knick_Erhoehen(vor, bZ / eZ);
            }
        } else if (n != 0.0) {
            c->amp = bZ;
            c->expo = n;
            if (fam == 2 || fam == 4) {
                c->typ = 5;
                Knick_Erhoehen(vor, 1.5 * bZ / eZ);
            } else if (fam == 1 || fam == 3) {
                c->typ = 4;
                Knick_Erhoehen(vor, n * bZ / eZ);
            } else {
                c->typ = Potenztyp(n);
                // Counterpart of the compression side: a straight line still has its slope at eZ,
                // a curve has none left.
                if (c->typ == 1) c->knick = -bZ / eZ;
                Knick_Erhoehen(vor, n * bZ / eZ);
            }
        }
    }
    const double plateau = beton ? 0.0 : bZ;
    if (hi > eZ) {  // tension plateau
        PluvenSegment* vor = Letztes(t);
        PluvenSegment* c = Neu(t);
        c->von = eZ;
        // The last segment has to end at PLUVEN_MAX so that the table covers every strain; for
        // concrete hi already is that value.
        c->bis = hi < PLUVEN_MAX ? hi : PLUVEN_MAX;
        c->sigma0 = plateau;
        if (s != 0.0) {
            Linear(c, s);
            Knick_Erhoehen(vor, s);
        } else if (c->sigma0 != 0.0) {
            c->typ = 0;
        }
    }
    if (hi < PLUVEN_MAX) {  // above the upper limit
        PluvenSegment* vor = Letztes(t);
        PluvenSegment* c = Neu(t);
        c->von = hi;
        c->bis = PLUVEN_MAX;
        // Continues the plateau without a jump: its stress at eZ plus the climb up to hi.
        c->sigma0 = s * (hi - eZ) + plateau;
        if (rest) {
            Linear(c, rs);
            Knick_Erhoehen(vor, rs);
        } else if (c->sigma0 != 0.0) {
            c->typ = 0;
        }
    }
}

// Families 5 and 6: prestressing steel with an elliptic transition; 6 runs to zero stress
// between the limit strain and epsZ.
void Familien_5_6(const PluvenLinienParameter& p, int fam, int rest, double rs, Tabelle& t)
{
    const double bD = p.betaD, bZ = p.betaZ, eD = p.epsD, eZ = p.epsZ, n = p.exponent, E = p.steigung;
    const double eu = p.epsu;
    // Strain at the end of the elastic line. These families take epsD, epsZ and epsu as positive
    // amounts and mirror them for compression, unlike families 0 to 4, where epsD is negative.
    const double pr = E > 0.0 ? bZ / E : 0.0;
    double u = eD, a = bD, V;
    if (bD <= bZ) {
        // With no gain in strength the elastic line meets the plateau at pr, so no transition is
        // built. V still gets a valid value because the root below is taken in any case.
        u = pr;
        a = bZ;
        V = 2.01;
    } else if (eD > pr) {
        // Ratio of E to the mean slope of the transition. With bZ = 1500, bD = 1700, E = 200 and
        // eD = 27.5, pr is 7.5 and V = 200 * 20 / 200 = 20. It is held above 2 because V - 2 is a
        // divisor and stands under the root.
        V = E * (eD - pr) / (bD - bZ);
        if (V < 2.01) V = 2.01;
    } else {
        u = pr;
        V = 2.01;
    }
    double a1 = a, t1 = bZ, k1 = E;  // compression end stress, limit stress and slope
    if (n < 0.0) {
        // A negative exponent is a stress here and weakens compression only. With a = 1700, bZ =
        // 1500, pr = 7.5 and n = -300, the end stress is 1400, the limit stress 1200 and the slope
        // 1200 / 7.5 = 160; the strains stay the same.
        a1 = n + a;
        if (a1 <= 0.0) {
            // Nothing is left of the compression side; its segments are still built, with zero
            // stress.
            a1 = t1 = k1 = 0.0;
        } else {
            t1 = bZ + n > 0.0 ? bZ + n : 0.0;
            k1 = pr > 0.0 ? t1 / pr : 0.0;
        }
    }
    const double W = V - 1.0, w = std::sqrt(V * (V - 2.0));
    PluvenSegment* sa = nullptr;
    PluvenSegment* se = nullptr;
    if (eu < PLUVEN_MAX) {  // below -epsu
        sa = Neu(t);
        sa->von = sa->bis = -eu;
        sa->sigma0 = fam == 5 ? -a1 : 0.0;
        if (rest)
            Linear(sa, rs);
        else if (sa->sigma0 != 0.0)
            sa->typ = 0;
    }
    if (eu > eZ) {
        PluvenSegment* c = Neu(t);
        c->von = -eu;
        c->bis = -eZ;
        if (fam == 5) {
            c->typ = 0;
            c->sigma0 = -a1;
        } else {
            // Measured from -eu, where the stress is zero, and reaching -a1 at -eZ. With a1 =
            // 1400, eZ = 20 and eu = 30 the slope is 1400 / -10 = -140.
            Linear(c, a1 / (eZ - eu));
            Knick_Erhoehen(sa, c->amp);
        }
    }
    if (eZ > u) {
        PluvenSegment* c = Neu(t);
        c->von = c->bis = -u;
        c->typ = 0;
        c->sigma0 = -a1;
    }
    if (pr < u) {  // compression transition
        PluvenSegment* c = Neu(t);
        c->von = -u;
        c->bis = -pr;
        c->typ = 6;
        c->sigma0 = -a1;
        // The difference of end and limit stress is stretched by W / (V - 2), for V = 20 by 19 /
        // 18. skala times the width of the transition is w / W, which stays below 1 because w^2 =
        // W^2 - 1.
        c->amp = W * (a1 - t1) / (V - 2.0);
        c->skala = w / (W * (u - pr));
        c->expo = V;
        // The elastic line built next adds k1 again, so a smooth passage ends with a knick of
        // zero, as Zusammenfassen expects.
        c->knick = -k1;
    }
    if (pr > 0.0) {  // compression elastic line
        PluvenSegment* vor = Letztes(t);
        se = Neu(t);
        Linear(se, k1);
        Knick_Erhoehen(vor, k1);
    }
    {  // tension elastic line
        PluvenSegment* c = Neu(t);
        c->bis = pr;
        Linear(c, E);
        // Without a reduced compression side k1 equals E, the knick at zero strain vanishes and
        // the two elastic lines are joined later. With k1 = 160 and E = 200 a kink of 40 remains.
        Knick_Erhoehen(se, E);
    }
    if (pr < u) {  // tension transition
        PluvenSegment* vor = Letztes(t);
        PluvenSegment* c = Neu(t);
        c->von = c->bis = u;
        c->typ = 6;
        c->sigma0 = a;
        c->amp = W * (bZ - a) / (V - 2.0);
        // Negative, as is amp: the local coordinate runs downward from u to pr.
        c->skala = w / (W * (pr - u));
        c->expo = V;
        Knick_Erhoehen(vor, E);
    }
    if (eZ > u) {
        PluvenSegment* c = Neu(t);
        c->von = u;
        c->bis = eZ;
        c->typ = 0;
        c->sigma0 = a;
    }
    if (eu > eZ) {
        PluvenSegment* vor = Letztes(t);
        PluvenSegment* c = Neu(t);
        c->von = c->bis = eu;
        if (fam == 5) {
            c->typ = 0;
            c->sigma0 = a;
        } else {
            // Measured from eu, where the stress is zero, so that eZ gives back exactly a.
            Linear(c, a / (eZ - eu));
            Knick_Erhoehen(vor, c->amp);
        }
    }
    if (eu < PLUVEN_MAX) {  // above epsu
        PluvenSegment* vor = Letztes(t);
        PluvenSegment* c = Neu(t);
        c->von = eu;
        c->bis = PLUVEN_MAX;
        c->sigma0 = fam == 5 ? a : 0.0;
        if (rest) {
            Linear(c, rs);
            Knick_Erhoehen(vor, rs);
        } else if (c->sigma0 != 0.0) {
            c->typ = 0;
        }
    }
}

// Joins neighbours that continue one another: same type, no jump or kink at the kept one's
// bound, and constant or of equal slope. The upper segment takes the kept one's place.
int Zusammenfassen(const PluvenLinienParameter& p, PluvenSegment* s, int n)
{
    if (n < 2) return n;
    // The tolerance is a stress. de turns a difference in slope into one, so jumps and kinks can
    // be added and compared with it. If both strengths are zero, nothing is joined.
    const double tol = 1e-10 * (std::fabs(p.betaZ) + std::fabs(p.betaD));
    const double de = std::fabs(p.epsD) + std::fabs(p.epsZ);
    int k = 0;
    for (int i = 1; i < n; ++i) {
        const PluvenSegment& kept = s[k];
        const PluvenSegment& up = s[i];
        const bool glatt = std::fabs(kept.sprung) + de * std::fabs(kept.knick) < tol;
        // Curved neighbours and those of type -1 are never joined. For BSt 500 S in family 0
        // without residual slope, six segments become three: the two constant ones on each side,
        // and the two elastic ones of slope 500000 / 2.381.
        const bool gleich =
            up.typ == 0 || (up.typ == 1 && std::fabs(kept.amp * kept.skala - up.amp * up.skala) * de < tol);
        if (kept.typ == up.typ && glatt && gleich)
            s[k] = up;
        else
            s[++k] = up;
    }
    return k + 1;
}

}  // namespace

// ---- helpers of the library --------------------------------------------------------------------

int Pluven_Linie_Betonartig(const PluvenSpannungsdehnungslinie* l)
{
    // The declared material decides; only a line that is neither concrete nor steel is judged by
    // the sign of epsu.
    const int art = Pluven_Material_Art(l);
    if (art == PLUVEN_BETON) return 1;
    if (art == PLUVEN_STAHL) return 0;
    return l && l->par.epsu < 0.0;
}

// ---- lines -------------------------------------------------------------------------------------

PluvenSpannungsdehnungslinie* Pluven_Create_Spannungsdehnungslinie(int32_t id, uint32_t typ, const char* name,
                                                                   const PluvenLinienParameter* par)
{
    if (!par) return nullptr;
    PluvenSpannungsdehnungslinie* l =
        static_cast<PluvenSpannungsdehnungslinie*>(JUV_CALLOC(1, sizeof(PluvenSpannungsdehnungslinie)));
    if (!l) return nullptr;
    Pluven_Init_Element(l, &Pluven_Elementtypen[PLUVEN_TYP_LINIE], id, 0);
    l->typ = typ;
    if (name) {
        l->name = JUV_STRDUP(name);
        if (!l->name) {
            JUV_FREE(l);
            return nullptr;
        }
    }
    l->par = *par;
    // A linked line is subtracted by default: the resultants multiply its share by this factor.
    l->link_faktor = -1.0;
    return l;
}

// Frees the line whatever its reference count; the linked line only loses the one reference held
// here.
void Pluven_Free_Spannungsdehnungslinie(PluvenSpannungsdehnungslinie* l)
{
    if (!l) return;
    JUV_FREE(l->name);
    Pluven_Unref_Element(l->link);
    JUV_FREE(l);
}

// Only the parameters change. The segments in the line still belong to the old ones until it is
// prepared again; clearing the flag records this in the section.
int Pluven_Set_Linienparameter(PluvenQuerschnitt* q, PluvenSpannungsdehnungslinie* l,
                               const PluvenLinienParameter* par)
{
    if (!l || !par) return 0;
    l->par = *par;
    if (q) q->flags &= ~static_cast<uint32_t>(PLUVEN_F_LINIEN);
    return 1;
}

int Pluven_Copy_Spannungsdehnungslinie(PluvenSpannungsdehnungslinie* ziel,
                                       const PluvenSpannungsdehnungslinie* quelle)
{
    if (!ziel || !quelle) return 0;
    // Without this test a copy onto itself would free the name and then read it.
    if (ziel == quelle) return 1;
    ziel->typ = quelle->typ;
    JUV_FREE(ziel->name);
    ziel->name = quelle->name ? JUV_STRDUP(quelle->name) : nullptr;
    ziel->par = quelle->par;
    // Reference first, release second: when both lines share one link, its count cannot touch zero
    // in between.
    Pluven_Ref_Element(quelle->link);
    Pluven_Unref_Element(ziel->link);
    ziel->link = quelle->link;
    ziel->link_faktor = quelle->link_faktor;
    ziel->link_nummer = quelle->link_nummer;
    return 1;
}

// A null other removes the link but still stores the factor.
int Pluven_Link_Spannungsdehnungslinie(PluvenSpannungsdehnungslinie* l, PluvenSpannungsdehnungslinie* other,
                                       double faktor)
{
    if (!l) return 0;
    Pluven_Unref_Element(l->link);
    l->link = nullptr;
    l->link_nummer = 0;
    l->link_faktor = faktor;
    if (other) {
        l->link = other;
        l->link_nummer = other->kopf.nummer;
        Pluven_Ref_Element(other);
    }
    return 1;
}

PluvenSpannungsdehnungslinie* Pluven_Clone_Spannungsdehnungslinie(const PluvenSpannungsdehnungslinie* l)
{
    if (!l) return nullptr;
    PluvenSpannungsdehnungslinie* c =
        static_cast<PluvenSpannungsdehnungslinie*>(JUV_MALLOC(sizeof(PluvenSpannungsdehnungslinie)));
    if (!c) return nullptr;
    *c = *l;
    // The struct copy also brought the count, the name pointer and the link of the source, and
    // each has to be put right before the clone can be freed on its own.
    c->kopf.referenzen = 0;  // nobody refers to the new line yet
    c->name = nullptr;
    if (l->name) {
        c->name = JUV_STRDUP(l->name);
        if (!c->name) {
            JUV_FREE(c);
            return nullptr;
        }
    }
    // Taken last, so that a failed name copy has no reference to give back.
    Pluven_Ref_Element(c->link);
    return c;
}

// The name must match exactly, including spaces and case. The result is a shared line: clone it
// before changing it.
PluvenSpannungsdehnungslinie* Pluven_Find_Predefined_Spannungsdehnungslinie(const char* name)
{
    if (!name) return nullptr;
    Vordefinierte_Bereitstellen();
    for (int i = 0; i < ANZAHL_VORDEFINIERT; ++i)
        if (std::strcmp(g_vordefiniert[i].name, name) == 0) return &g_vordefiniert[i];
    return nullptr;
}

int Pluven_Get_Linien_Grenzdehnungen(const PluvenSpannungsdehnungslinie* l, double* low, double* high)
{
    if (!l || !low || !high) return 0;
    // The sign of epsu only marks the material. B25 gives -3.5 and PLUVEN_MAX with result 1, BSt
    // 500 S gives -5 and 5 with result 2.
    const double eu = std::fabs(l->par.epsu);
    *low = -eu;
    if (Pluven_Linie_Betonartig(l)) {
        *high = PLUVEN_MAX;
        return 1;
    }
    *high = eu;
    return 2;
}

int Pluven_Prepare_Spannungsdehnungslinie(PluvenSpannungsdehnungslinie* l, const PluvenRechenoptionen* opt)
{
    if (!l) return 0;
    const PluvenRechenoptionen keine = {0, 0, 0.0};
    if (!opt) opt = &keine;
    const PluvenLinienParameter& p = l->par;
    PluvenGesetz& g = l->gesetz;

    if (opt->flags & PLUVEN_OPT_OHNE_LINIENVORDEHNUNG)
        g.vordehnung = PluvenDehnungsvektor{0.0, 0.0, 0.0, 0.0};
    else
        g.vordehnung = PluvenDehnungsvektor{p.vd_alpha, p.epsV, p.vd_kappa, 0.0};

    const int beton = Pluven_Linie_Betonartig(l);
    double rs = 0.0;
    int rest = 0;
    if ((opt->flags & PLUVEN_OPT_RESTSTEIGUNG) && opt->wert > 0.0 &&
        !(opt->flags & (beton ? PLUVEN_OPT_KEINE_REST_BETON : PLUVEN_OPT_KEINE_REST_STAHL))) {
        // The residual slope is the given fraction of the mean slope over both branches. With
        // strengths of 500000, strains of 2.381 and a fraction of 0.01 it is 10000 / 4.762 = 2100.
        // Without any strain range there is none.
        const double nenner = std::fabs(p.epsZ) + std::fabs(p.epsD);
        if (nenner != 0.0) {
            rs = (std::fabs(p.betaZ) + std::fabs(p.betaD)) * opt->wert / nenner;
            rest = 1;
        }
    }

    Tabelle t = {g.segmente, 0};
    // Two constant pieces that meet at zero strain, the whole change being a jump: strengths of
    // 100 and 50 give 150. Limit strains and residual slope play no part, and the early return
    // skips the joining.
    if (p.exponent >= 10000.0) {  // rigid-plastic
        PluvenSegment* d = Neu(t);
        if (p.betaD > 0.0) {
            d->typ = 0;
            d->sigma0 = -p.betaD;
        }
        d->sprung = p.betaD + p.betaZ;
        PluvenSegment* z = Neu(t);
        z->bis = PLUVEN_MAX;
        if (p.betaZ > 0.0) {
            z->typ = 0;
            z->sigma0 = p.betaZ;
        }
        g.anzahl = t.n;
        return 1;
    }
    int fam = static_cast<int>(l->typ >> 24);
    if (fam >= 7) fam = 0;
    const double lo = -std::fabs(p.epsu);
    const double hi = beton ? PLUVEN_MAX : std::fabs(p.epsu);
    if (fam == 5 && beton) {
        // Concrete in fire: the curve 3 xi / (2 + xi^3) up to epsD, straight to zero at the limit
        // strain, no tension. The elliptic law of family 5 is a steel law.
        PluvenLinienParameter d = p;
        // With epsZ at zero the tension branch is not built. The changes go to a copy because the
        // parameters of the line must survive.
        d.betaZ = d.epsZ = d.steigung = 0.0;
        Familien_0_bis_4(d, 4, beton, lo, hi, rest, rs, t);
        g.anzahl = Zusammenfassen(d, g.segmente, t.n);
        return 1;
    }
    if (fam == 5 || fam == 6)
        Familien_5_6(p, fam, rest, rs, t);
    else
        Familien_0_bis_4(p, fam, beton, lo, hi, rest, rs, t);
    g.anzahl = Zusammenfassen(p, g.segmente, t.n);
    return 1;
}

int Pluven_Calc_Spannung(const PluvenSpannungsdehnungslinie* l, double eps, double* sigma)
{
    if (sigma) *sigma = 0.0;
    if (!l) return 0;
    // A shallow copy is enough: preparation writes only the law, while name and link are shared
    // and must not be freed here.
    PluvenSpannungsdehnungslinie kopie = *l;  // the caller's line stays as it is
    if (!Pluven_Prepare_Spannungsdehnungslinie(&kopie, nullptr)) return 0;
    const PluvenSegment* s = Pluven_Find_Segment(&kopie.gesetz, eps);
    // eps is taken as the strain of the material itself; the prestrain of the line is not added.
    if (s && sigma) *sigma = Pluven_Segment_Spannung(s, eps);
    return 1;
}

// ---- pseudo-laws -------------------------------------------------------------------------------

const PluvenGesetz Pluven_Einheitsgesetz = {
    {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}, 1, {{0.0, PLUVEN_MAX, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0}}};

// Stress equals strain, and a curvature of one makes the strain equal to the coordinate, so
// integrating this law yields moments of the geometry.
const PluvenGesetz Pluven_Lineargesetz = {
    {0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 0.0}, 1, {{0.0, PLUVEN_MAX, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1}}};

// Stress equals strain as well, but not const and with a zero plane, so that a plane can be filled
// in.
PluvenGesetz Pluven_Vordehnungsgesetz = {
    {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}, 1, {{0.0, PLUVEN_MAX, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1}}};
