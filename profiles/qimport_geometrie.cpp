// Geometry of imported sections: wall rectangles of a thin-walled section, polygons of a
// thick-walled one, and the preview of a section's picture.
#include "profiles/qimport_geometrie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "profiles/profiles_intern.h"
#include "profiles/qimport.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// 1/√2: the sum of two perpendicular unit vectors has length √2, so this factor brings the corner
// diagonals back to length 1.
const double kDiagonale = 0.7071067811865475;

// anfang and ende are positions in g_duenn.knoten, not the node numbers of the import; nummer
// keeps the line's own number.
struct Linie {
    int nummer;
    double dicke;
    int anfang, ende;  // node indexes
};

// Holds one thin-walled section at a time. schnitt is the key every query compares by address; the
// nodes are stored relative to the centroid.
struct Duennwandig {
    const ImportQuerschnitt* schnitt = nullptr;
    std::vector<ImportKnoten> knoten;
    std::vector<Linie> linien;
} g_duenn;

// y and z are shifted to the centroid on loading; dritter stays as read.
struct Polygonpunkt {
    double y, z, dritter;
};

// Counterpart of Duennwandig for the polygons, with its own key, so one section of each kind can
// be held at once.
struct Dickwandig {
    const ImportQuerschnitt* schnitt = nullptr;
    std::vector<std::vector<Polygonpunkt>> polygone;
} g_dick;

// The wall of a loaded line: start A, end E, unit direction (dy, dz), half thickness h.
struct Wand {
    double ay, az, ey, ez, dy, dz, h;
};

// Common gate of the side and corner queries: checks section and index, then derives the wall from
// its two nodes. A line from (0,0) to (3,4) with thickness 1 gives direction (0.6, 0.8) and h =
// 0.5. On refusal *w is left untouched.
bool Wand_Der_Linie(const ImportQuerschnitt* s, int line, Wand* w)
{
    if (!s || s != g_duenn.schnitt || line < 0 || line >= static_cast<int>(g_duenn.linien.size()))
        return false;
    const Linie& l = g_duenn.linien[line];
    const ImportKnoten& A = g_duenn.knoten[l.anfang];
    const ImportKnoten& E = g_duenn.knoten[l.ende];
    const double ly = E.y - A.y, lz = E.z - A.z, L = std::sqrt(ly * ly + lz * lz);
    // Written as a negation so that a NaN length is refused along with zero; this also guards the
    // divisions below.
    if (!(L > 0.0)) return false;
    *w = {A.y, A.z, E.y, E.z, ly / L, lz / L, l.dicke / 2};
    return true;
}

// The pointer leads into g_dick and holds good until the next load or Profiles_Import_Vergessen
// replaces the polygons.
const std::vector<Polygonpunkt>* Polygon(const ImportQuerschnitt* s, int p)
{
    if (!s || s != g_dick.schnitt || p < 0 || p >= static_cast<int>(g_dick.polygone.size()))
        return nullptr;
    return &g_dick.polygone[p];
}

// A missing centroid key counts as 0, which leaves the coordinates unshifted on that axis.
void Zentrum(const ImportQuerschnitt* s, double* ey, double* ez)
{
    if (!Get_Import_Wert(s, ".EY_", ey)) *ey = 0.0;
    if (!Get_Import_Wert(s, ".EZ_", ez)) *ez = 0.0;
}

// Normalizes (y, z). For a vector of no length it returns false and does not write the outputs.
bool Einheit(double y, double z, double* uy, double* uz)
{
    const double L = std::sqrt(y * y + z * z);
    if (!(L > 0.0)) return false;
    *uy = y / L;
    *uz = z / L;
    return true;
}

// The picture of a thin-walled section: count lines of y1 z1 y2 z2 thickness.
void Bild_Duennwandig(int count, int cx, int cy, int size)
{
    const int fill = Nearest_Color_Index(128, 192, 192), edge = Nearest_Color_Index(64, 96, 128);
    for (int i = 0; i < count; ++i) {
        const char* line = Get_Import_Naechste_Zeile();
        double y1, z1, y2, z2, t;
        // A missing or malformed line ends the picture; the walls painted before it stay.
        if (!line || std::sscanf(line, "%lf%lf%lf%lf%lf", &y1, &z1, &y2, &z2, &t) != 5) return;
        double dy, dz;
        // The line has been consumed already, so skipping a wall of no length keeps the reading in
        // step.
        if (!Einheit(y2 - y1, z2 - z1, &dy, &dz)) continue;
        const double h = t / 2;
        // Corners in order round the rectangle, as the fill and the closing edge need it: from
        // (0,0) to (2,0) with h = 0.5 they are (0,0.5), (0,-0.5), (2,-0.5), (2,0.5).
        const double c[4][2] = {{y1 - h * dz, z1 + h * dy}, {y1 + h * dz, z1 - h * dy},
                                {y2 + h * dz, z2 - h * dy}, {y2 - h * dz, z2 + h * dy}};
        int xs[4], ys[4];
        for (int k = 0; k < 4; ++k) {
            // One picture unit spans size pixels from the centre (cx, cy), so coordinates within
            // ±0.5 stay inside the square of that side.
            xs[k] = static_cast<int>(cx + size * c[k][0]);
            ys[k] = static_cast<int>(cy + size * c[k][1]);
        }
        pxFgc(fill);
        pxFill(4, xs, ys);
        pxFgc(edge);
        for (int k = 0; k < 4; ++k) pxLine(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4]);
    }
}

// The picture of a thick-walled section: count + 1 polygons, the first the outline.
void Bild_Dickwandig(int count, int cx, int cy, int size, int background)
{
    const int fill = Nearest_Color_Index(200, 200, 170), black = Nearest_Color_Index(0, 0, 0);
    // The outline is not included in count, hence <=: a count of 2 reads three polygons.
    for (int p = 0; p <= count; ++p) {
        const char* line = Get_Import_Naechste_Zeile();
        int n = 0;
        if (!line || std::sscanf(line, "%d", &n) != 1 || n < 0) return;
        std::vector<int> xs, ys;
        for (int k = 0; k < n; ++k) {
            const char* pl = Get_Import_Naechste_Zeile();
            double y, z;
            if (!pl || std::sscanf(pl, "%lf%lf", &y, &z) != 2) return;
            xs.push_back(static_cast<int>(cx + size * y));
            ys.push_back(static_cast<int>(cy + size * z));
        }
        // An empty polygon must be passed over here, since the edge loop and the fill need at
        // least one point.
        if (n == 0) continue;
        // Later polygons are painted over the outline in the background colour and so appear as
        // holes; this depends on the outline coming first.
        pxFgc(p == 0 ? fill : background);
        pxFill(n, xs.data(), ys.data());
        pxFgc(black);
        for (int k = 0; k < n; ++k) {
            // Index of the previous point; for k = 0 it is n - 1, which closes the polygon.
            const int a = (k + n - 1) % n;
            pxLine(xs[a], ys[a], xs[k], ys[k]);
        }
    }
}

} // namespace

// The held geometry is recognized by the section's address alone. Without this call a changed
// section, or another one at the same address, would get the old lines from Load_Import_Linien.
void Profiles_Import_Vergessen(const ImportQuerschnitt* s)
{
    if (s && g_duenn.schnitt == s) g_duenn = Duennwandig{};
    if (s && g_dick.schnitt == s) g_dick = Dickwandig{};
}

int Load_Import_Linien(const ImportQuerschnitt* s)
{
    if (s && s == g_duenn.schnitt) return static_cast<int>(g_duenn.linien.size());
    // The old section is dropped before anything is read, so a failed load leaves none loaded and
    // all line queries refuse.
    g_duenn = Duennwandig{};
    std::vector<ImportKnoten> knoten;
    std::vector<ImportLinie> linien;
    if (!s || !Profiles_Import_Knoten(s, &knoten) || !Profiles_Import_Linien(s, &linien)) return 0;
    double ey, ez;
    Zentrum(s, &ey, &ez);
    Duennwandig d;
    // Moving the origin to the centroid does not disturb the lookup below, which gets the node
    // numbers of the lines.
    for (ImportKnoten& k : knoten) {
        k.y -= ey;
        k.z -= ez;
    }
    for (const ImportLinie& l : linien) {
        const int a = Profiles_Import_Knotenindex(knoten, l.anfang);
        const int e = Profiles_Import_Knotenindex(knoten, l.ende);
        if (a < 0 || e < 0) return 0;
        d.linien.push_back({l.nummer, l.dicke, a, e});
    }
    d.knoten.swap(knoten);
    // The key is set once nodes and lines are complete; the finished set then replaces the global
    // one in a single step.
    d.schnitt = s;
    g_duenn = d;
    return static_cast<int>(g_duenn.linien.size());
}

// Checks section and index but not the length: a line of no length also counts 4, though its
// corners and normals are refused.
int Get_Import_Linie_Eckenzahl(const ImportQuerschnitt* s, int line)
{
    return s && s == g_duenn.schnitt && line >= 0 && line < static_cast<int>(g_duenn.linien.size())
               ? 4
               : 0;
}

int Get_Import_Linie_Normale(const ImportQuerschnitt* s, int line, int side, double out[3])
{
    Wand w;
    if (!out || side < 0 || side > 4 || !Wand_Der_Linie(s, line, &w)) return 0;
    // Sides in the order right, end, left, start. For direction (0.6, 0.8) the normals are (0.8,
    // -0.6), (0.6, 0.8), (-0.8, 0.6), (-0.6, -0.8); side 4 wraps to 0.
    const double n[4][2] = {{w.dz, -w.dy}, {w.dy, w.dz}, {-w.dz, w.dy}, {-w.dy, -w.dz}};
    out[0] = 0.0;
    out[1] = n[side % 4][0];
    out[2] = n[side % 4][1];
    return 1;
}

int Get_Import_Linie_Ecke(const ImportQuerschnitt* s, int line, int corner, int* flag,
                          double point[3], double direction[3])
{
    Wand w;
    if (corner < 0 || corner > 4 || !Wand_Der_Linie(s, line, &w)) return 0;
    const double k = kDiagonale, h = w.h, dy = w.dy, dz = w.dz;
    const double p[4][2] = {{w.ay + h * dz, w.az - h * dy}, {w.ey + h * dz, w.ez - h * dy},
                            {w.ey - h * dz, w.ez + h * dy}, {w.ay - h * dz, w.az + h * dy}};
    // Each diagonal is the sum of the normals of the two sides meeting at the corner, times k, and
    // points out of the wall. For direction (1, 0) corner 0 gets (-k, -k) and corner 2 gets (k,
    // k).
    const double d[4][2] = {{(dz - dy) * k, -(dy + dz) * k}, {(dy + dz) * k, (dz - dy) * k},
                            {(dy - dz) * k, (dy + dz) * k}, {-(dy + dz) * k, (dy - dz) * k}};
    const int c = corner % 4;
    // flag, point and direction are each optional; a null one is skipped.
    if (flag) *flag = 1;
    if (point) {
        point[0] = 0.0;
        point[1] = p[c][0];
        point[2] = p[c][1];
    }
    if (direction) {
        direction[0] = 0.0;
        direction[1] = d[c][0];
        direction[2] = d[c][1];
    }
    return 1;
}

int Load_Import_Polygone(const ImportQuerschnitt* s)
{
    // Unlike the lines, polygons are read afresh on every call, even for the section already held.
    g_dick = Dickwandig{};
    int count = 0;
    if (!s || !Find_Import_Abschnitt(s, "POLYS", &count)) return 0;
    double ey, ez;
    Zentrum(s, &ey, &ez);
    count = std::min(count, static_cast<int>(IMPORT_POLYGONE_MAX));
    Dickwandig d;
    for (int p = 0; p < count; ++p) {
        const char* line = Get_Import_Naechste_Zeile();
        int n = 0;
        // A count of 0 is accepted and stored as an empty polygon, so the later polygons keep
        // their indexes.
        if (!line || std::sscanf(line, "%d", &n) != 1 || n < 0) return 0;
        std::vector<Polygonpunkt> pts;
        for (int k = 0; k < n; ++k) {
            const char* pl = Get_Import_Naechste_Zeile();
            int number;
            Polygonpunkt q;
            // The point's leading number is parsed to reach the coordinates and then dropped. One
            // bad point fails the whole load.
            if (!pl || std::sscanf(pl, "%d%lf%lf%lf", &number, &q.y, &q.z, &q.dritter) != 4) return 0;
            q.y -= ey;
            q.z -= ez;
            pts.push_back(q);
        }
        d.polygone.push_back(pts);
    }
    d.schnitt = s;
    g_dick = d;
    return static_cast<int>(g_dick.polygone.size());
}

// 0 means either an empty polygon or a refused query.
int Get_Import_Polygon_Punktzahl(const ImportQuerschnitt* s, int polygon)
{
    const std::vector<Polygonpunkt>* p = Polygon(s, polygon);
    return p ? static_cast<int>(p->size()) : 0;
}

int Get_Import_Polygon_Normale(const ImportQuerschnitt* s, int polygon, int edge, double out[3])
{
    const std::vector<Polygonpunkt>* p = Polygon(s, polygon);
    const int n = p ? static_cast<int>(p->size()) : 0;
    // The edge index stops at n - 1; the wrap to vertex 0 allowed for corners does not apply here.
    if (!out || edge < 0 || edge >= n) return 0;
    const Polygonpunkt& a = (*p)[edge];
    const Polygonpunkt& b = (*p)[(edge + 1) % n];
    double dy, dz;
    if (!Einheit(b.y - a.y, b.z - a.z, &dy, &dz)) return 0;
    out[0] = 0.0;
    // The edge direction turned to its right: an edge from (0,0) to (2,0) gives (0, -1), the outer
    // side when the points run counter-clockwise.
    out[1] = dz;
    out[2] = -dy;
    return 1;
}

int Get_Import_Polygon_Ecke(const ImportQuerschnitt* s, int polygon, int vertex, int* sign,
                            double point[3], double direction[3])
{
    const std::vector<Polygonpunkt>* p = Polygon(s, polygon);
    const int n = p ? static_cast<int>(p->size()) : 0;
    if (n == 0 || vertex < 0 || vertex > n) return 0;
    const int k = vertex % n;
    const Polygonpunkt& r = (*p)[k];
    const Polygonpunkt& q = (*p)[(k + n - 1) % n];
    const Polygonpunkt& nx = (*p)[(k + 1) % n];
    double ay, az, by, bz;
    // Both unit vectors run towards the vertex, from the previous and from the next point, so
    // their sum points out of the angle between the edges.
    const bool a = Einheit(r.y - q.y, r.z - q.z, &ay, &az);
    const bool b = Einheit(r.y - nx.y, r.z - nx.z, &by, &bz);
    const double sy = ay + by, sz = az + bz, s2 = sy * sy + sz * sz;
    int vz = 0;
    double dy = 0.0, dz = 0.0;
    // The squared length of the sum falls to 0 as the edges line up. The limit 0.04 treats a bend
    // of less than about 11.5 degrees as straight, where the bisector would be ill-defined.
    if (a && b && s2 > 0.04) {
        // The expression equals twice the cross product of a and b, so its sign tells which way
        // the outline turns. Dividing by vz keeps the bisector on the side of the edge normals:
        // for (0,0), (1,0), (1,1) the middle vertex gets sign 1 and (0.707, -0.707).
        vz = sz * (ay - by) - sy * (az - bz) > 0.0 ? -1 : 1;
        const double L = std::sqrt(s2);
        dy = sy / (vz * L);
        dz = sz / (vz * L);
    }
    if (sign) *sign = vz;
    if (point) {
        point[0] = 0.0;
        point[1] = r.y;
        point[2] = r.z;
    }
    if (direction) {
        direction[0] = 0.0;
        direction[1] = dy;
        direction[2] = dz;
    }
    // A straight vertex still succeeds, with its point, sign 0 and a zero direction.
    return 1;
}

void Draw_Import_Vorschau(const ImportQuerschnitt* s, int x0, int y0, int x1, int y1, int margin,
                          int filter)
{
    const int background = Nearest_Color_Index(255, 251, 240);
    // The background is painted before any check, so a refused or missing section leaves an empty
    // field instead of the previous preview.
    pxFgc(background);
    pxRect(x0, y0, x1, y1);
    if (!s || !s->Daten || (filter != 3 && filter != s->Typ)) return;
    int count = 0;
    if (!Find_Import_Abschnitt(s, "PICTURE", &count)) return;
    // The picture is square, its side being the shorter inner dimension. A field of 200 by 100 at
    // the origin with margin 10 gives size 80 and centre (100, 50).
    const int size = std::min(y1 - y0 - 2 * margin, x1 - x0 - 2 * margin);
    const int cx = x0 + margin + (x1 - x0 - 2 * margin) / 2;
    const int cy = y0 + margin + (y1 - y0 - 2 * margin) / 2;
    // The caller's view is saved here and put back after drawing; a return added in between would
    // have to restore it too.
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(x0, y0, x1, y1);
    if (s->Typ == 1) Bild_Duennwandig(count, cx, cy, size);
    if (s->Typ == 2) Bild_Dickwandig(count, cx, cy, size, background);
    pxView(view[0], view[1], view[2], view[3]);
}
