// Sections of a member and the geometric queries of a frame model.
#include "bridge/sections/br_stab_querschnitt.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bridge/sections/br_dat01.h"
#include "bridge/proof_section/br_geometrie.h"
#include "bridge/options/br_optionen.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/sections/br_quer_stab.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Answers geometric questions about a frame member whose start and end refer to library sections
// by shape and id: edge normals, corner offsets and directions, and edge distances. The queries
// look both ids up in the shared section library and read the outline points, whose numbering per
// shape is built into the index tables and switches here. Where a shape may slope, normals are
// computed from the outlines and averaged over both ends; elsewhere they are fixed. The rest
// edits, lists and splits member sections, draws the shape symbols, caches colour tables and
// passes the library to and from a file.
const double kPi = 3.14159265358979323846;
const double kDiag = 0.707106781;

// Indexed by shape number, so the order must follow the shape constants.
const char* const kFormNamen[BRUECKEN_QUERSCHNITTS_FORMEN] = {
    "Rechteck", "Plattenbalken", "Doppel-T", "Hohlkasten", "Kreisring"};

// The pointer leads straight into the library array, so it must not be kept across a call that can
// add sections. Null means that no record has both this shape and this id.
const BrueckenQuerschnitt* Section(int shape, int id) {
    const int i = Find_Stab_Querschnitt(shape, id);
    return i >= 0 ? &BrueckenQuerschnitte[i] : nullptr;
}

// Outline point i of a section; false outside its points.
bool Punkt(const BrueckenQuerschnitt* q, int i, double* y, double* z) {
    if (!q || !q->konturY || !q->konturZ || i < 0 || i >= q->anzPunkte) return false;
    *y = q->konturY[i];
    *z = q->konturZ[i];
    return true;
}

// 32 points of the circle of the ring's inner diameter around (D/2, D/2).
bool Innenkreis(const BrueckenQuerschnitt* q, double y[32], double z[32]) {
    // The centre lies at half the height in both directions because the ring's outline coordinates
    // start at the edge of its bounding square, not at the centroid.
    const double d = q->werte.hoehe;
    return Create_Circle_Polygon(32, q->werte.innenDurchmesser, d / 2.0, d / 2.0, y, z) == 1;
}

// Normal (dz / L, -dy / L) of the edge between two points; (0, 0) for a degenerate edge.
void Normal(double y1, double z1, double y2, double z2, double* ny, double* nz) {
    // With y to the right and z downwards, an outline that starts along +y gets outward normals:
    // the edge from (0, 0) to (10, 0) gives (0, -1), the same value the fixed tables use for edge
    // 0.
    const double dy = y2 - y1, dz = z2 - z1;
    *ny = *nz = 0.0;
    // Only an exactly zero length is caught, which is enough to keep the division below defined.
    if (std::fabs(dy) + std::fabs(dz) == 0.0) return;
    const double l = std::sqrt(dy * dy + dz * dz);
    *ny = dz / l;
    *nz = -dy / l;
}

// Normal of the edge from outline point i to j of one section ((0, 0) for points it lacks),
// or of the inner circle (pointing into the hole) when `inner`.
void Section_Normal(const BrueckenQuerschnitt* q, int i, int j, bool inner, double* ny,
                    double* nz) {
    *ny = *nz = 0.0;
    double y1, z1, y2, z2;
    if (inner) {
        double y[32], z[32];
        // If the circle cannot be built, the normal stays (0, 0) as set above.
        if (!Innenkreis(q, y, z)) return;
        Normal(y[i], z[i], y[j], z[j], ny, nz);
        *ny = -*ny;
        *nz = -*nz;
        return;
    }
    if (Punkt(q, i, &y1, &z1) && Punkt(q, j, &y2, &z2)) Normal(y1, z1, y2, z2, ny, nz);
}

// The computed normal of the member: the start section's, or the mean with the end section's.
int Member_Normal(int shape, const MaterialNachweisOptionen* m, int i, int j, bool inner,
                  double n[3]) {
    // The start section is required, while a missing end section only drops the averaging. n[0] is
    // left to the caller, which has to set it.
    const BrueckenQuerschnitt* a = Section(shape, m->querschnittId[0]);
    if (!a) return 0;
    double ny, nz;
    Section_Normal(a, i, j, inner, &ny, &nz);
    const BrueckenQuerschnitt* e = Section(shape, m->querschnittId[1]);
    // Components are averaged without rescaling, so (0, -1) and (0.6, -0.8) give (0.3, -0.9); the
    // result has length 1 only where both ends agree. Ends that share one record skip the second
    // computation.
    if (e && e != a) {
        double ey, ez;
        Section_Normal(e, i, j, inner, &ey, &ez);
        ny = (ny + ey) / 2.0;
        nz = (nz + ez) / 2.0;
    }
    n[1] = ny;
    n[2] = nz;
    return 1;
}

// Returns 1 so that a switch case can store the normal and report success in one statement.
int Fixed(double n[3], double ny, double nz) {
    n[1] = ny;
    n[2] = nz;
    return 1;
}

// Bisector direction at point (y, z) between its previous and next point; false (direction
// unchanged) when an edge is shorter than 1e-5 in both differences.
bool Bisector(double yp, double zp, double y, double z, double yn, double zn, double dir[3]) {
    if ((std::fabs(yp - y) < 1e-5 && std::fabs(zp - z) < 1e-5) ||
        (std::fabs(yn - y) < 1e-5 && std::fabs(zn - z) < 1e-5))
        return false;
    // The arguments are y first and z second, so angles count from +z towards +y; that is why the
    // sine yields the y part and the cosine the z part below.
    double a1 = std::atan2(yp - y, zp - z);
    const double a2 = std::atan2(yn - y, zn - z);
    // Lifting a1 above a2 puts the mean into the sector swept from the next edge round to the
    // previous one, which is the outer side. For a top left corner at (0, 0) with previous point
    // (0, 10) and next point (10, 0), a1 = 0 becomes 2 pi and a2 is pi / 2. The mean is 5 pi / 4,
    // which gives (-0.707, -0.707), away from the material.
    if (a1 < a2) a1 += 2.0 * kPi;
    double w = (a1 + a2) / 2.0;
    if (w < 0.0) w += 2.0 * kPi;
    dir[1] = std::sin(w);
    dir[2] = std::cos(w);
    return true;
}

// Offset of outline point p from the centroid and the bisector of its neighbours prev, next.
int Corner_At(const BrueckenQuerschnitt* q, int prev, int p, int next, double off[3],
              double dir[3], bool bisector) {
    double y, z;
    // Only the corner itself is essential. If a neighbour is missing or too close, the call still
    // succeeds and dir keeps what the caller had in it.
    if (!Punkt(q, p, &y, &z)) return 0;
    off[1] = y - q->werte.ys;
    off[2] = z - q->werte.zs;
    double yp, zp, yn, zn;
    if (bisector && Punkt(q, prev, &yp, &zp) && Punkt(q, next, &yn, &zn))
        Bisector(yp, zp, y, z, yn, zn, dir);
    return 1;
}

// sy and sz are expected to be 1 or -1, which makes the result a unit vector.
int Diagonal(double dir[3], double sy, double sz) {
    dir[1] = sy * kDiag;
    dir[2] = sz * kDiag;
    return 1;
}

}  // namespace

// Ids are compared together with the shape, and the first match wins. The result is an index into
// the library, not an id, and -1 if nothing matches.
int Find_Stab_Querschnitt(int shape, int id) {
    for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i)
        if (BrueckenQuerschnitte[i].typ == shape && BrueckenQuerschnitte[i].id == id) return i;
    return -1;
}

void Edit_Stab_Querschnitte_Member(int shape, MaterialNachweisOptionen* m) {
    // An empty library is filled with default sections first, so that the dialog has something to
    // choose from.
    if (BrueckenQuerschnittAnzahl == 0) Create_Default_BrueckenQuerschnitte();
    // The member record is packed: its arrays go through aligned copies.
    int ids[2] = {m->querschnittId[0], m->querschnittId[1]};
    int points[2] = {m->bezugspunkt[0], m->bezugspunkt[1]};
    double l[2], mm[2], n[2];
    std::memcpy(l, m->exzentrizitaetL, sizeof l);
    std::memcpy(mm, m->exzentrizitaetM, sizeof mm);
    std::memcpy(n, m->exzentrizitaetN, sizeof n);
    int aus = m->bewehrungAus;
    // The dialog works on the copies only, so leaving here keeps the member exactly as it was.
    if (!Edit_Stab_Querschnitte(shape, ids, points, l, mm, n, &aus)) return;
    m->querschnittId[0] = ids[0], m->querschnittId[1] = ids[1];
    m->bezugspunkt[0] = points[0], m->bezugspunkt[1] = points[1];
    std::memcpy(m->exzentrizitaetL, l, sizeof l);
    std::memcpy(m->exzentrizitaetM, mm, sizeof mm);
    std::memcpy(m->exzentrizitaetN, n, sizeof n);
    m->bewehrungAus = aus;
}

void Add_Stab_Querschnitt_Texts(int area, int* y, int shape, const MaterialNachweisOptionen* m) {
    const BrueckenQuerschnitt* a = Section(shape, m->querschnittId[0]);
    const BrueckenQuerschnitt* e = Section(shape, m->querschnittId[1]);
    // Both ends must exist; otherwise nothing is drawn and *y does not move. After a full run *y
    // stands on the third line, 28 further down, so a caller that goes on writing must advance it
    // first.
    if (!a || !e || shape < 0 || shape >= BRUECKEN_QUERSCHNITTS_FORMEN) return;
    char text[64];
    Add_View_Text(area, 110, *y, kFormNamen[shape], 0x1000, BLACK_CI, 0);
    *y += 14;
    std::snprintf(text, sizeof text, "Anfang %s", a->name);
    Add_View_Text(area, 110, *y, text, 0x1000, BLACK_CI, 0);
    *y += 14;
    std::snprintf(text, sizeof text, "Ende   %s", e->name);
    Add_View_Text(area, 110, *y, text, 0x1000, BLACK_CI, 0);
}

// Here a is the length over both parts and b the distance of the cut from the start; m becomes the
// part before the cut and next the part after it. The id written to both sides of the joint is
// also returned.
int Split_Stab_Querschnitt(double a, double b, MaterialNachweisOptionen* m,
                           MaterialNachweisOptionen* next) {
    // The start section's id is the fallback for the joint. It stays if no intermediate section is
    // needed or if creating one fails.
    int32_t id = m->querschnittId[0];
    if (next->querschnittId[0] != m->querschnittId[1] && a > 0.0) {
        // Looks up by id alone, without the shape, because Create_Intermediate_Querschnitt wants
        // library positions.
        auto position = [](int32_t sid) {
            for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i)
                if (BrueckenQuerschnitte[i].id == sid) return i;
            return -1;
        };
        int neu = -1;
        // bewehrungAus decides whose reinforcement the new section takes: 1 means the start
        // section, any other value the end section.
        Create_Intermediate_Querschnitt(&neu, position(m->querschnittId[0]),
                                        position(next->querschnittId[1]), a, b, m->bewehrungAus);
        if (neu >= 0 && neu < BrueckenQuerschnittAnzahl) id = BrueckenQuerschnitte[neu].id;
        // a > 0 was checked above, so the division is defined. With a = 10 and b = 4, an
        // eccentricity running from 0 to 5 becomes 2 at the cut, and both parts receive the same
        // value so that the axis stays continuous there.
        const double h = b / a;
        const double em = m->exzentrizitaetM[0] + h * (next->exzentrizitaetM[1] - m->exzentrizitaetM[0]);
        const double en = m->exzentrizitaetN[0] + h * (next->exzentrizitaetN[1] - m->exzentrizitaetN[0]);
        m->exzentrizitaetM[1] = next->exzentrizitaetM[0] = em;
        m->exzentrizitaetN[1] = next->exzentrizitaetN[0] = en;
    }
    m->querschnittId[1] = next->querschnittId[0] = id;
    // The reference point at the joint is reset to 0 on both sides, for which
    // Calc_Querschnitt_Bezugspunkt adds no corner offset.
    next->bezugspunkt[0] = 0;
    m->bezugspunkt[1] = 0;
    return id;
}

// A ring has a second outline as soon as one of its ends is hollow; a box girder has two without a
// look at the sections.
int Get_Umriss_Anzahl(int shape, const MaterialNachweisOptionen* m) {
    if (shape == QUERSCHNITT_HOHLKASTEN) return 2;
    if (shape == QUERSCHNITT_KREISRING) {
        const BrueckenQuerschnitt* a = Section(shape, m->querschnittId[0]);
        const BrueckenQuerschnitt* e = Section(shape, m->querschnittId[1]);
        return (a && a->werte.innenDurchmesser > 0.0) || (e && e->werte.innenDurchmesser > 0.0)
                   ? 2
                   : 1;
    }
    return 1;
}

int Get_Kanten_Anzahl(int shape, int outline, const MaterialNachweisOptionen* m) {
    if (shape < 0 || shape >= BRUECKEN_QUERSCHNITTS_FORMEN) return 0;
    // A member without a start section is treated as a rectangle. Get_Kanten_Normale falls back in
    // the same way, so edge counts and normals stay in step.
    if (shape == QUERSCHNITT_RECHTECK || !Section(shape, m->querschnittId[0])) return 4;
    switch (shape) {
        case QUERSCHNITT_PLATTENBALKEN: return 10;
        case QUERSCHNITT_DOPPELT: return 12;
        case QUERSCHNITT_HOHLKASTEN: return outline == 0 ? 15 : outline == 1 ? 13 : 0;
        case QUERSCHNITT_KREISRING: return outline == 0 || outline == 1 ? 32 : 0;
        default: return 0;
    }
}

// Edges are numbered by their first outline point, except in the box girder. For the three open
// shapes the number one past the last edge repeats edge 0, so a caller may walk a closed loop.
int Get_Kanten_Normale(int shape, const MaterialNachweisOptionen* m, int outline, int edge,
                       double n[3]) {
    n[0] = 0.0;
    if (edge < 0 || shape < 0 || shape >= BRUECKEN_QUERSCHNITTS_FORMEN) return 0;
    if (shape == QUERSCHNITT_RECHTECK || !Section(shape, m->querschnittId[0])) {
        switch (edge) {
            case 0: case 4: return Fixed(n, 0.0, -1.0);
            case 1: return Fixed(n, 1.0, 0.0);
            case 2: return Fixed(n, 0.0, 1.0);
            case 3: return Fixed(n, -1.0, 0.0);
            default: return 0;
        }
    }
    switch (shape) {
        case QUERSCHNITT_PLATTENBALKEN:
            switch (edge) {
                case 0: case 10: return Fixed(n, 0.0, -1.0);
                case 1: return Fixed(n, 1.0, 0.0);
                case 9: return Fixed(n, -1.0, 0.0);
                case 2: case 5: case 8: return Fixed(n, 0.0, 1.0);
                // These edges may slope, and differently at the two ends, so they are computed
                // from the outlines; edge 3 joins points 3 and 4.
                case 3: case 4: case 6: case 7: return Member_Normal(shape, m, edge, edge + 1, false, n);
                default: return 0;
            }
        case QUERSCHNITT_DOPPELT:
            switch (edge) {
                case 0: case 12: return Fixed(n, 0.0, -1.0);
                case 1: case 5: return Fixed(n, 1.0, 0.0);
                case 6: return Fixed(n, 0.0, 1.0);
                case 7: case 11: return Fixed(n, -1.0, 0.0);
                case 2: case 3: case 4: case 8: case 9: case 10:
                    return Member_Normal(shape, m, edge, edge + 1, false, n);
                default: return 0;
            }
        case QUERSCHNITT_HOHLKASTEN:
            // The outer outline of the box starts at point 3, so edge 0 joins points 3 and 4 and
            // edge 14 joins 17 and 18.
            if (outline == 0) return edge <= 14 ? Member_Normal(shape, m, edge + 3, edge + 4, false, n) : 0;
            // The inner outline uses points 22 to 34: edge 1 joins 22 and 23, edge 12 joins 33 and
            // 34. Edge 0 and numbers above 12 give the closing edge from 34 back to 22.
            if (outline == 1)
                return edge >= 1 && edge <= 12 ? Member_Normal(shape, m, edge + 21, edge + 22, false, n)
                                               : Member_Normal(shape, m, 34, 22, false, n);
            return 0;
        case QUERSCHNITT_KREISRING: {
            if (outline != 0 && outline != 1) return 0;
            const int k = edge % 32;
            return Member_Normal(shape, m, k, (k + 1) % 32, outline == 1, n);
        }
        default: return 0;
    }
}

// Works on one end of the member, the end section for which = 1 and the start section otherwise,
// so unlike the normals nothing is averaged. off is measured from the centroid. orientation is 1
// by default, -1 for the inner outline of the box and 0 for the ring.
int Get_Ecken_Richtung(int shape, const MaterialNachweisOptionen* m, int outline, int corner,
                       int which, int* orientation, double off[3], double dir[3]) {
    off[0] = off[1] = off[2] = 0.0;
    dir[0] = 0.0;
    *orientation = 1;
    const BrueckenQuerschnitt* q = Section(shape, m->querschnittId[which == 1 ? 1 : 0]);
    if (corner < 0) return 0;
    if (shape == QUERSCHNITT_RECHTECK || !q) {
        // These sizes stand in if the section or its points are missing, so corner 1 then lies at
        // (40, -60).
        double e = 80.0, f = 120.0;
        double y0, z0, y1, z1, y2, z2;
        if (q && Punkt(q, 0, &y0, &z0) && Punkt(q, 1, &y1, &z1) && Punkt(q, 2, &y2, &z2)) {
            e = y1 - y0;
            f = z2 - z1;
        }
        const double sy[4] = {-1.0, 1.0, 1.0, -1.0}, sz[4] = {-1.0, -1.0, 1.0, 1.0};
        // Corner 4 is accepted and folds back to corner 0, which closes the loop.
        if (corner > 4) return 0;
        const int c = corner % 4;
        off[1] = sy[c] * e / 2.0;
        off[2] = sz[c] * f / 2.0;
        return Diagonal(dir, sy[c], sz[c]);
    }
    switch (shape) {
        case QUERSCHNITT_PLATTENBALKEN:
        case QUERSCHNITT_DOPPELT: {
            const bool t = shape == QUERSCHNITT_PLATTENBALKEN;
            const int last = t ? 10 : 12;
            if (corner > last) return 0;
            const int p = corner == last ? 0 : corner;
            // The four outermost corners take fixed diagonals.
            const int fest[4] = {0, 1, t ? 2 : 6, t ? 9 : 7};
            const double sy[4] = {-1.0, 1.0, 1.0, -1.0}, sz[4] = {-1.0, -1.0, 1.0, 1.0};
            for (int k = 0; k < 4; ++k)
                if (p == fest[k]) {
                    // The neighbours are not read when the bisector is switched off, so p fills
                    // their places; Diagonal then sets the direction.
                    if (!Corner_At(q, p, p, p, off, dir, false)) return 0;
                    return Diagonal(dir, sy[k], sz[k]);
                }
            // Point 0 was handled as a fixed corner, so p - 1 cannot go negative here. The wrap to
            // 0 matters for the I-section, where point 11 is followed by point 0.
            const int next = p + 1 == last ? 0 : p + 1;
            return Corner_At(q, p - 1, p, next, off, dir, true);
        }
        case QUERSCHNITT_HOHLKASTEN:
            if (outline == 0) {
                if (corner > 19) return 0;
                // Corners 0 to 14 are points 3 to 17. Corners 15 to 19 run over the start again,
                // so 15 is point 3 and 19 is point 7.
                const int p = corner > 14 ? corner - 12 : corner + 3;
                return Corner_At(q, p - 1, p, p + 1, off, dir, true);
            }
            if (outline == 1) {
                if (corner > 13) return 0;
                // Corners 0 and 13 both name point 34, and corner 1 is point 22, in line with the
                // inner edges in Get_Kanten_Normale.
                const int p = corner == 0 ? 34 : corner + 21;
                *orientation = -1;
                return Corner_At(q, p - 1, p, p + 1, off, dir, true);
            }
            return 0;
        case QUERSCHNITT_KREISRING: {
            *orientation = 0;
            // Adding 31 instead of subtracting 1 keeps the remainder from going negative at k = 0.
            const int k = corner % 32, prev = (k + 31) % 32, next = (k + 1) % 32;
            if (outline == 0) return Corner_At(q, prev, k, next, off, dir, true);
            if (outline != 1) return 0;
            double y[32], z[32];
            if (!Innenkreis(q, y, z)) return 0;
            off[1] = y[k] - q->werte.ys;
            off[2] = z[k] - q->werte.zs;
            // The result is not checked: for a vanishing inner circle the neighbours coincide and
            // dir stays as the caller passed it.
            Bisector(y[prev], z[prev], y[k], z[k], y[next], z[next], dir);
            return 1;
        }
        default: return 0;
    }
}

// The counts are the lengths of the point lists in Randpunkt and must change with them; a point
// number passed to Get_Randpunkt_Abstand has to stay below them. An unknown shape leaves both
// outputs untouched.
int Get_Randpunkt_Anzahl(int shape, int* vertical, int* horizontal) {
    const int v[5] = {2, 4, 6, 4, 4}, h[5] = {2, 4, 6, 6, 4};
    if (shape >= 0 && shape < 5) {
        *vertical = v[shape];
        *horizontal = h[shape];
    }
    return 1;
}

namespace {

// Distance (m) of edge point `point` of one section from its centroid; false outside the table.
bool Randpunkt(int shape, const BrueckenQuerschnitt* q, int direction, int point, double* value,
               int* flag) {
    *flag = 1;
    if (shape == QUERSCHNITT_KREISRING) {
        const double d = q->werte.hoehe, di = q->werte.innenDurchmesser;
        // The factor 0.005 halves the diameter and converts to metres in one step: a height of 200
        // gives -1.0 and 1.0. The two inner values are in opposite order in the vertical and
        // horizontal lists.
        const double v[4] = {-0.005 * d, -0.005 * di, 0.005 * di, 0.005 * d};
        const double h[4] = {-0.005 * d, 0.005 * di, -0.005 * di, 0.005 * d};
        if (point < 0 || point > 3) return false;
        *value = direction == 0 ? v[point] : h[point];
        return true;
    }
    const bool vertikal = direction == 0;
    // Per shape and direction: outline points, -1 ends the list; flags 0 where marked.
    struct Liste {
        int punkte[6];
        int flags[6];
    };
    static const Liste kVertikal[4] = {{{1, 2, -1}, {1, 1}},
                                       {{1, 3, 8, 5, -1}, {1, 0, 0, 1}},
                                       {{1, 3, 4, 10, 9, 6}, {1, 0, 0, 0, 0, 1}},
                                       {{0, 35, 28, 10, -1}, {1, 1, 1, 1}}};
    static const Liste kHorizontal[4] = {{{0, 1, -1}, {1, 1}},
                                         {{0, 6, 4, 1, -1}, {1, 1, 1, 1}},
                                         {{0, 10, 3, 9, 4, 1}, {1, 1, 1, 1, 1, 1}},
                                         {{16, 13, 25, 31, 7, 4}, {1, 1, 1, 1, 1, 1}}};
    if (shape < 0 || shape > 3 || point < 0 || point > 5) return false;
    const Liste& l = vertikal ? kVertikal[shape] : kHorizontal[shape];
    const int p = l.punkte[point];
    if (p < 0) return false;
    double y, z;
    if (!Punkt(q, p, &y, &z)) return false;
    // Points 4 and 5 bound the web on one side, 6 and 7 on the other. Taking the inner one of each
    // pair gives the narrowest web width when the sides slope: y6 = 40 and y7 = 35 yield 40.
    if (shape == QUERSCHNITT_PLATTENBALKEN && !vertikal && (point == 1 || point == 2)) {
        // The larger of y6 and y7, the smaller of y4 and y5.
        double y2, z2;
        if (!Punkt(q, point == 1 ? 7 : 5, &y2, &z2)) return false;
        y = point == 1 ? std::fmax(y, y2) : std::fmin(y, y2);
    }
    *flag = l.flags[point];
    *value = vertikal ? (z - q->werte.zs) * 0.01 : (y - q->werte.ys) * 0.01;
    return true;
}

}  // namespace

int Get_Randpunkt_Abstand(int shape, const MaterialNachweisOptionen* m, int direction, int point,
                          double* at_start, double* at_end, int* flag) {
    const BrueckenQuerschnitt* a = Section(shape, m->querschnittId[0]);
    const BrueckenQuerschnitt* e = Section(shape, m->querschnittId[1]);
    // A section that is not there: the library record at the shape's index.
    const BrueckenQuerschnitt* ersatz = Get_BrueckenQuerschnitt(shape);
    if (!a) a = ersatz;
    if (!e) e = ersatz;
    if (!a || !e) return 0;
    double va, ve;
    int fa, fe;
    // Both ends are evaluated into locals first, so a failure at either one leaves the outputs
    // unwritten. The flag depends only on shape, direction and point, hence the start's flag
    // serves for both.
    if (!Randpunkt(shape, a, direction, point, &va, &fa) ||
        !Randpunkt(shape, e, direction, point, &ve, &fe))
        return 0;
    *at_start = va;
    *at_end = ve;
    *flag = fa;
    return 1;
}

int Get_Konstante_Vier(void) { return 4; }

// ---- Symbols and colour tables -----------------------------------------------------------------

namespace {

// One bit per pixel without row padding: six bytes per row, 288 bytes per picture.
enum { SYMBOL_SEITE = 48, SYMBOL_BYTES = SYMBOL_SEITE * SYMBOL_SEITE / 8 };

struct Bild {
    unsigned char bits[SYMBOL_BYTES];
};

// Both corners are inclusive and nothing is clipped, so coordinates must lie within 0 to 47. The
// highest bit is the leftmost pixel: x = 14, y = 6 lands in byte 37 with mask 0x02.
void Setze(Bild* b, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            b->bits[y * (SYMBOL_SEITE / 8) + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}

void Loesche(Bild* b, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            b->bits[y * (SYMBOL_SEITE / 8) + x / 8] &= static_cast<unsigned char>(~(0x80 >> (x % 8)));
}

// The filled shapes of the four symbols (rectangle, T-beam, I-section, box girder).
void Fuelle(Bild* b, int form) {
    std::memset(b->bits, 0, sizeof b->bits);
    switch (form) {
        case 0: Setze(b, 14, 6, 33, 41); break;
        case 1: Setze(b, 4, 6, 43, 13); Setze(b, 18, 14, 29, 41); break;
        case 2: Setze(b, 6, 6, 41, 13); Setze(b, 20, 14, 27, 33); Setze(b, 10, 34, 37, 41); break;
        // The cell is cut out after the body has been filled, so this order matters. It leaves
        // webs six pixels wide and a bottom slab six rows high.
        default: Setze(b, 2, 6, 45, 13); Setze(b, 10, 14, 37, 41); Loesche(b, 16, 14, 31, 35); break;
    }
}

// The outline of a filled picture: set pixels with an unset 4-neighbour.
void Rand(const Bild& voll, Bild* rand) {
    std::memset(rand->bits, 0, sizeof rand->bits);
    auto at = [&](int x, int y) {
        // Pixels beyond the border count as unset, so a shape touching the border still gets an
        // outline there.
        if (x < 0 || y < 0 || x >= SYMBOL_SEITE || y >= SYMBOL_SEITE) return false;
        return (voll.bits[y * (SYMBOL_SEITE / 8) + x / 8] & (0x80 >> (x % 8))) != 0;
    };
    for (int y = 0; y < SYMBOL_SEITE; ++y)
        for (int x = 0; x < SYMBOL_SEITE; ++x)
            if (at(x, y) && !(at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1)))
                Setze(rand, x, y, x, y);
}

// The entries of kZeichnungen point into these arrays, so they need static storage; callers hold
// the pointers after the function has returned.
int kFarben[3][5];
int kFarbenKlein[3];
bool kFarbenGefuellt[4] = {false, false, false, false};
QuerschnittZeichnung kZeichnungen[4];

}  // namespace

// Adds four symbols to the list, one for each shape except the ring. The outline creates the
// symbol, and the returned index s ties the two grey masks to it, so it has to come first.
void Fill_Querschnitt_Symbole(int list) {
    const int grau1 = Nearest_Color_Index(112, 112, 112), grau2 = Nearest_Color_Index(176, 176, 176);
    for (int form = 0; form < 4; ++form) {
        Bild voll, rand, schatten;
        Fuelle(&voll, form);
        Rand(voll, &rand);
        // Removes the outline pixels from the filled shape, leaving its interior.
        for (int i = 0; i < SYMBOL_BYTES; ++i)
            schatten.bits[i] = static_cast<unsigned char>(voll.bits[i] & ~rand.bits[i]);
        const int s = Fill_Symbollist_of_PS(list, rand.bits, 8, 5, SYMBOL_SEITE, SYMBOL_SEITE, 6,
                                            BLACK_CI);
        Add_Colored_Mask_to_Symbollist_of_PS(list, s, schatten.bits, grau1);
        Add_Colored_Mask_to_Symbollist_of_PS(list, s, voll.bits, grau2);
    }
}

// The first call fills all four tables, whichever one is asked for. The colour indices are
// resolved only once, so a later palette change does not reach them. A number outside 0 to 3
// yields null.
const QuerschnittZeichnung* Get_Querschnitt_Farbtabelle(int n) {
    for (int t = 0; t < 3; ++t)
        if (!kFarbenGefuellt[t]) {
            const int f[5] = {Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(192, 192, 192),
                              Nearest_Color_Index(128, 128, 128), -1,
                              Nearest_Color_Index(255, 255, 255)};
            std::memcpy(kFarben[t], f, sizeof f);
            kZeichnungen[t] = QuerschnittZeichnung{kFarben[t], 5};
            kFarbenGefuellt[t] = true;
        }
    if (!kFarbenGefuellt[3]) {
        kFarbenKlein[0] = Nearest_Color_Index(0, 0, 0);
        kFarbenKlein[1] = Nearest_Color_Index(192, 192, 192);
        kFarbenKlein[2] = -1;
        kZeichnungen[3] = QuerschnittZeichnung{kFarbenKlein, 3};
        kFarbenGefuellt[3] = true;
    }
    return n >= 0 && n <= 3 ? &kZeichnungen[n] : nullptr;
}

// The block must come from the C heap. The caller's own pointer is not cleared and must not be
// used afterwards.
void Free_Block(void* p) {
    if (p) std::free(p);
}

// ---- Library section ---------------------------------------------------------------------------

int Write_Querschnitte(FILE* fp) { return Write_BrueckenQuerschnitt_Lib(fp); }

void Read_Querschnitte(FILE* fp) {
    // Zero means success. A failure is only shown to the user; the caller gets no result to test.
    if (Read_BrueckenQuerschnitt_Lib(fp) == 0) return;
    Init_Message();
    Fill_Message("Fehler beim Einlesen der Querschnittsdaten");
    Draw_Message();
}
