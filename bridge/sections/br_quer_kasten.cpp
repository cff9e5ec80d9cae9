// Preview printer of the box girder: the first half (tip to axis) with its tables, the second
// half unless the section is symmetric, the table of the 36 outline points and the section
// values. Figure points: (y - y_min + ox, z_max - z + 1.9 N) with ox = 1.4 N in the first
// figure and 1.4 N - Y0 in the second.
#include "bridge/sections/br_quer_vorschau.h"

#include <cmath>
#include <cstdlib>

#include "bridge/sections/br_listenteile.h"
#include "bridge/proof_section/br_geometrie.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_arrows.h"
#include "itools/zav_dimension.h"
#include "itools/zav_grafik.h"
#include "itools/zav_legend.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

// Draws a box girder cross-section as one figure per half and prints the tables that go with it.
// The entry function shifts the outline into figure coordinates once per half, then that half's
// function fills the concrete, draws web, outline and axis, and places the dimension chains from a
// static index table. Point numbers tie everything together: the first half uses 10..28, the
// second 0..10 and 28..35, with 10, 20, 21 and 28 or 0, 10, 28 and 35 as the ends at the axis.
// Fill pattern and pen settings carry over between calls, so the drawing order matters. With
// `full` set, effective widths and reinforcement are added to figures and tables.
const int kPunkte = 36;

// Outline and web corners of the whole section in figure coordinates, built afresh for each half
// because the scale number N and the y origin differ. Offsets are multiples of N and the figure is
// drawn at 1/N, so they keep their printed size: with N = 50, 1.4 N is 70 and prints as 1.4.
struct Kastenfigur {
    double Y[kPunkte], Z[kPunkte];
    double WY[8], WZ[8];  // web corners
    double N;
    double ztop;          // figure z of the highest point
};

Kastenfigur Kasten_Punkte(const BrueckenQuerschnitt& q, double ymin, double zmin, double zmax,
                          double ox, double N)
{
    Kastenfigur f{};
    f.N = N;
    for (int i = 0; i < kPunkte; ++i) {
        f.Y[i] = q.konturY[i] - ymin + ox;
        // The z axis is flipped here: the largest section z lands lowest, at 1.9 N. With zmax = 3
        // a point at z = 0.5 lands at 2.5 + 1.9 N. Code working on the figure must treat larger Z
        // as higher.
        f.Z[i] = zmax - q.konturZ[i] + 1.9 * N;
    }
    for (int k = 0; k < 8; ++k) {
        // Both webs go into one flat array, four corners each: k = 6 is web 1, corner 2. The first
        // half therefore starts at 0 and the second at 4.
        f.WY[k] = q.werte.stegY[k / 4][k % 4] - ymin + ox;
        f.WZ[k] = zmax - q.werte.stegZ[k / 4][k % 4] + 1.9 * N;
    }
    f.ztop = zmax - zmin + 1.9 * N;
    return f;
}

void D(double x1, double y1, double x2, double y2, int side) { Br_Mass(x1, y1, x2, y2, side, 0.1); }
void DB(double x1, double y1, double x2, double y2, int side) { Br_Mass(x1, y1, x2, y2, side, 0.09); }

// Polygon or open polyline through the points first .. last.
void Zug(const Kastenfigur& f, int first, int last, bool fill)
{
    const int n = last - first + 1;
    if (fill) Fill_Zav_Polygon(n, f.Y + first, f.Z + first);
    else Draw_Zav_Polygon(-n, f.Y + first, f.Z + first);
}

// `from` and `to` are indices into the flat corner array and do not count from `first`, so the
// second web passes 7 and 5. The function leaves pattern 19 and the thin pen set; callers have to
// set their own again before drawing the outline.
void Steg(const Kastenfigur& f, int first, int from, int to)
{
    Set_Zav_FillPattern(19);
    Br_Figur_Code(6, 0.013);
    Fill_Zav_Polygon(4, f.WY + first, f.WZ + first);
    Draw_Zav_Polygon(4, f.WY + first, f.WZ + first);
    Draw_Zav_LabelLine(f.WY[from], f.WZ[from], f.WY[to], f.WZ[to], "Steg", "");
}

void Achse(const Kastenfigur& f)
{
    // The second half goes on drawing after the axis, so the dash pattern must end with this
    // group.
    Begin_Zav_Group();
    Br_Figur_Code(6, 0.03);
    Br_Strichmuster("0.1 0.08");
    Draw_Zav_Line(f.Y[10], f.Z[10] - 0.3 * f.N, f.Y[20], f.Z[20] + 0.3 * f.N);
    End_Zav_Group();
}

// One dimension between outline points a and b; `side` is handed to Br_Mass unchanged.
struct Mass {
    int a, b, side;
};

void Kette_Z(const Kastenfigur& f, double x, const Mass* m, int n)
{
    for (int i = 0; i < n; ++i) D(x, f.Z[m[i].a], x, f.Z[m[i].b], m[i].side);
}

void Kette_Y(const Kastenfigur& f, double z, const Mass* m, int n)
{
    for (int i = 0; i < n; ++i) D(f.Y[m[i].a], z, f.Y[m[i].b], z, m[i].side);
}

// Small haunch dimensions (text height 0.09), each at the z of point zp moved by dz.
void Kette_Voute(const Kastenfigur& f, const Mass* m, const int* zp, double dz, int n)
{
    for (int i = 0; i < n; ++i)
        DB(f.Y[m[i].a], f.Z[zp[i]] + dz, f.Y[m[i].b], f.Z[zp[i]] + dz, m[i].side);
}

// The dimension chains of one half: positions x = Y[p] + k N (or y = Z[p] + k N).
struct Kastenmasse {
    // Array sizes are fixed and Masse_Zeichnen passes the same numbers as literals, so a longer
    // chain needs both changed. The indices mean outline points and are only valid for the half
    // whose table holds them.
    Mass aussen[5];
    int aussenP;
    double aussenK;
    Mass hoehe;         // total height at the outer end, when it differs from the axis top
    int hoeheA, hoeheB;  // the two points compared
    double hoeheK;
    Mass innen[7];
    int innenP;
    double innenK;
    Mass achse;
    int achseP;
    double achseK;
    Mass unten[5];
    Mass oben[2];
    Mass vouteO[2];
    int vouteOz[2];
    Mass vouteU[4];
    int vouteUz[4];
    Mass gesamt;
};

void Masse_Zeichnen(const Kastenfigur& f, const Kastenmasse& m)
{
    const double N = f.N;
    Kette_Z(f, f.Y[m.aussenP] + m.aussenK * N, m.aussen, 5);
    // With both tops level this dimension would repeat the one at the axis, so it is left out
    // below a difference of 0.00001.
    if (std::fabs(f.Z[m.hoeheA] - f.Z[m.hoeheB]) >= 0.00001)
        Kette_Z(f, f.Y[m.hoeheA] + m.hoeheK * N, &m.hoehe, 1);
    Kette_Z(f, f.Y[m.innenP] + m.innenK * N, m.innen, 7);
    Kette_Z(f, f.Y[m.achseP] + m.achseK * N, &m.achse, 1);
    // The lower chains hang from point 10 and the upper one stands on ztop. The gaps are used in
    // the full print: effective widths sit 0.7 N below point 10 and 0.35 N above ztop, between the
    // outline and these chains. The total at 1.8 N still fits the 1.9 N margin when point 10 is
    // the lowest.
    Kette_Y(f, f.Z[10] - 1.3 * N, m.unten, 5);
    Kette_Y(f, f.ztop + 0.9 * N, m.oben, 2);
    Kette_Voute(f, m.vouteO, m.vouteOz, -0.5 * N, 2);
    Kette_Voute(f, m.vouteU, m.vouteUz, 0.2 * N, 4);
    Kette_Y(f, f.Z[10] - 1.8 * N, &m.gesamt, 1);
}

void Beschriftung(double x, double z, const char* text)
{
    Br_Figur_Code(13, 0.2);
    Draw_Zav_Text(x, z, text);
}

// A non-effective part of the top: P[p0], P[p1], (x, Z[zref]), Q and, when `five`, P[last];
// Q = the vertical x from Z[zref] to Z[zv] against P[a]P[b] (a five-corner part) or P[c]P[d].
struct Oberteil {
    int p0, p1, zref, zv;
    int a, b, last;  // five corners
    int c, d;        // four corners
};

// Returns false without drawing when the vertical yields no intersection, and the callers then
// omit the dimensions too. Example for the left overhang: with Y[14] = 2.0 and x = 2.4 the cut
// meets edge 13-14 and the part is 15, 16, (x, Z[18]), Q, 14; with x = 1.6 it meets 14-15 and
// point 14 drops out.
bool Oberer_Bereich(const Kastenfigur& f, double x, bool five, const Oberteil& t)
{
    const double ly[2] = {x, x}, lz[2] = {f.Z[t.zref], f.Z[t.zv]};
    const int a = five ? t.a : t.c, b = five ? t.b : t.d;
    const double gy[2] = {f.Y[a], f.Y[b]}, gz[2] = {f.Z[a], f.Z[b]};
    double qy = 0, qz = 0;
    if (Intersect_Lines(&qy, &qz, ly, lz, gy, gz) != 1) return false;
    const double y[5] = {f.Y[t.p0], f.Y[t.p1], x, qy, f.Y[t.last]};
    const double z[5] = {f.Z[t.p0], f.Z[t.p1], f.Z[t.zref], qz, f.Z[t.last]};
    // The fifth array entry is filled in either case but is only read when n is 5.
    const int n = five ? 5 : 4;
    Set_Zav_FillPattern(1);
    Br_Figur_Code(6, 0.05);
    Fill_Zav_Polygon(n, y, z);
    // The negative count leaves the closing edge open; it runs along the slab underside, which the
    // outline has already drawn.
    Draw_Zav_Polygon(-n, y, z);
    return true;
}

// The bottom-slab polygon of eight points cut by the vertical x from Z[z1] to Z[z2]; the
// returned part is filled and drawn.
void Unterer_Bereich(const Kastenfigur& f, const int p[8], double x, int z1, int z2)
{
    // Room for more than the eight input points, since the split gets y and z as writable arrays
    // with this capacity and the indices it returns are looked up in them.
    const int kRaum = 20;
    double y[kRaum], z[kRaum];
    for (int i = 0; i < 8; ++i) {
        y[i] = f.Y[p[i]];
        z[i] = f.Z[p[i]];
    }
    // The order of z1 and z2 sets the direction of the cut. The first half passes 10, 28 and the
    // second 28, 10, so the cut is reversed for the mirrored slab; only the first returned part is
    // used below.
    double ly[2] = {x, x}, lz[2] = {f.Z[z1], f.Z[z2]};
    int parts = 0, counts[2 * BR_GEO_MAX_SCHNITTE], index[4 * kRaum];
    if (Split_Polygon_by_Line(8, kRaum, y, z, ly, lz, &parts, counts, index) != 0 || parts < 1)
        return;
    // The sign of the count is dropped and its size limited to kRaum, so the copy cannot run past
    // ty and tz.
    const int n = std::abs(counts[0]) < kRaum ? std::abs(counts[0]) : kRaum;
    double ty[kRaum], tz[kRaum];
    for (int i = 0; i < n; ++i) {
        ty[i] = y[index[i]];
        tz[i] = z[index[i]];
    }
    Set_Zav_FillPattern(1);
    Br_Figur_Code(6, 0.05);
    Fill_Zav_Polygon(n, ty, tz);
    Draw_Zav_Polygon(n, ty, tz);
}

// The two dimensions Y[d1] -> x -> Y[d2] of a non-effective part at zd and its label at
// ((x + Y[t]) / 2, zt).
void Bereich_Masse(const Kastenfigur& f, double x, int d1, int d2, int t, double zd, double zt,
                   const char* text)
{
    DB(f.Y[d1], zd, x, zd, -2);
    DB(x, zd, f.Y[d2], zd, 2);
    Beschriftung((x + f.Y[t]) / 2, zt, text);
}

// k runs through the overhangs from left to right within each half: 0 to 2 belong to the first
// half (cantilever, top slab, bottom slab), 3 to 5 to the second (top slab, cantilever, bottom
// slab). Family 0 reads the DIN 1075 widths, any other value the EC2 widths, in both cases from
// entry 0.
double Wirksam(int family, const BrueckenQuerschnitt& q, int k)
{
    return family == 0 ? q.mitwBreiten1075[0].mitwBreite[k] : q.mitwBreitenEC2[0].mitwBreite[k];
}

void Figur_Beginn(FILE* fp, double width, double h, double N)
{
    ZavGrafikBeschriftung captions{};
    // The extra 2.9 N of width is 1.4 N on the left, matching the y offset of the points, and 1.5
    // N on the right. The outermost vertical dimension there sits 1.4 N from the outline, so
    // moving one further out needs a wider window.
    Begin_Zav_Grafik(fp, 0, 0, width + 2.9 * N, Br_Fensterhoehe(h, 3.4 * N, N), 1.0 / N, 0,
                     &captions);
    Set_Zav_FillPattern(11);
    Br_Figur_Code(6, 0.05);
}

void Figur_Erste_Haelfte(int family, const BrueckenQuerschnitt& q, const Kastenfigur& f, int full,
                         double ymin, double zmin)
{
    const double N = f.N;
    const double* Y = f.Y;
    const double* Z = f.Z;
    // Points 10..20 and 21..28 run around the half as one ring, so a single fill covers the
    // concrete and leaves the void free. The outline is drawn later as two open lines, which keeps
    // the cut faces 20-21 and 28-10 at the axis without an edge.
    Zug(f, 10, 28, true);
    Steg(f, 0, 0, 2);
    // Steg has changed pattern and pen, so both are set back before the outline.
    Set_Zav_FillPattern(11);
    Br_Figur_Code(6, 0.05);
    Zug(f, 10, 20, false);
    Zug(f, 21, 28, false);

    static const Kastenmasse kMasse = {
        {{11, 12, -2}, {12, 13, 0}, {13, 14, 0}, {14, 15, 0}, {15, 16, 2}}, 16, -0.3,
        {10, 16, -2}, 16, 20, -1.0,
        {{10, 28, -2}, {27, 26, 0}, {26, 25, 0}, {25, 24, 0}, {24, 23, 0}, {23, 22, 0}, {21, 20, 2}}, 20, 0.8,
        {10, 20, 0}, 20, 1.4,
        {{15, 14, -2}, {14, 13, 0}, {13, 12, 0}, {12, 11, 0}, {11, 10, 2}},
        {{16, 17, -2}, {17, 20, 2}},
        {{23, 22, -2}, {22, 21, 2}}, {23, 22},
        {{24, 25, -2}, {25, 26, 0}, {26, 27, 0}, {27, 28, 2}}, {24, 25, 26, 27},
        {15, 10, -2}};
    Masse_Zeichnen(f, kMasse);

    if (full) {
        const double zt = f.ztop + 0.35 * N;
        // The effective width is measured outwards from point 18, so a smaller width moves xl
        // towards the web and enlarges the hatched part.
        const double xl = Y[18] - Wirksam(family, q, 0);
        static const Oberteil kKragarm = {15, 16, 18, 13, 13, 14, 14, 14, 15};
        if (Oberer_Bereich(f, xl, xl > Y[14], kKragarm))
            Bereich_Masse(f, xl, 16, 18, 18, zt, f.ztop + 0.17 * N, "B m links");
        const double xr = Y[19] + Wirksam(family, q, 1);
        static const Oberteil kPlatte = {21, 20, 19, 23, 22, 23, 22, 21, 22};
        if (Oberer_Bereich(f, xr, Y[22] > xr, kPlatte))
            Bereich_Masse(f, xr, 19, 20, 19, zt, f.ztop + 0.17 * N, "B m rechts");
        const double xu = Y[26] + Wirksam(family, q, 2);
        Bereich_Masse(f, xu, 26, 10, 26, Z[10] - 0.7 * N, Z[10] - 0.17 * N, "B m unten");
        static const int kUnterplatte[8] = {10, 28, 27, 26, 25, 13, 12, 11};
        Unterer_Bereich(f, kUnterplatte, xu, 10, 28);
        Draw_Bewehrungslagen(q.bewehrung.bewehrungslagen, 10, 28, 1.0 / N, 1.4 * N, 1.9 * N, -ymin,
                             zmin, q.werte.hoehe);
    }
    Achse(f);
}

void Figur_Zweite_Haelfte(int family, const BrueckenQuerschnitt& q, const Kastenfigur& f, int full,
                          double zmin)
{
    const double N = f.N;
    const double* Y = f.Y;
    const double* Z = f.Z;
    // The points of this half are not consecutive, so one ring as in the first half is impossible.
    // The outer contour 0..10 is filled solid with the pattern left by Figur_Beginn, then the
    // inner contour 28..35 is filled over it with pattern 0. Swapping the two fills would cover
    // the void.
    Zug(f, 0, 10, true);
    Set_Zav_FillPattern(0);
    Zug(f, 28, 35, true);
    Steg(f, 4, 7, 5);
    Set_Zav_FillPattern(11);
    Br_Figur_Code(6, 0.05);
    Zug(f, 0, 10, false);
    Zug(f, 28, 35, false);
    Achse(f);

    static const Kastenmasse kMasse = {
        {{9, 8, -2}, {8, 7, 0}, {7, 6, 0}, {6, 5, 0}, {5, 4, 2}}, 4, 0.8,
        {9, 4, -2}, 4, 0, 1.4,
        {{10, 28, -2}, {29, 30, 0}, {30, 31, 0}, {31, 32, 0}, {32, 33, 0}, {33, 34, 0}, {34, 0, 2}}, 0, -0.3,
        {10, 0, 0}, 0, -0.9,
        {{10, 9, -2}, {9, 8, 0}, {8, 7, 0}, {7, 6, 0}, {6, 5, 2}},
        {{0, 3, -2}, {3, 4, 2}},
        {{35, 34, 2}, {34, 33, -2}}, {34, 33},
        {{28, 29, 2}, {29, 30, 0}, {30, 31, 0}, {31, 32, -2}}, {29, 30, 31, 32},
        {10, 5, -2}};
    Masse_Zeichnen(f, kMasse);

    if (full) {
        const double zt = f.ztop + 0.35 * N;
        const double xl = Y[1] - Wirksam(family, q, 3);
        static const Oberteil kPlatte = {35, 0, 1, 33, 33, 34, 34, 34, 35};
        if (Oberer_Bereich(f, xl, xl > Y[34], kPlatte))
            Bereich_Masse(f, xl, 0, 1, 1, zt, f.ztop + 0.17 * N, "B m links");
        const double xr = Y[2] + Wirksam(family, q, 4);
        static const Oberteil kKragarm = {5, 4, 2, 7, 6, 7, 6, 5, 6};
        if (Oberer_Bereich(f, xr, Y[6] > xr, kKragarm))
            Bereich_Masse(f, xr, 2, 4, 2, zt, f.ztop + 0.17 * N, "B m rechts");
        const double xu = Y[30] - Wirksam(family, q, 5);
        Bereich_Masse(f, xu, 28, 30, 30, Z[10] - 0.7 * N, Z[10] - 0.17 * N, "B m unten");
        static const int kUnterplatte[8] = {10, 28, 29, 30, 31, 7, 8, 9};
        Unterer_Bereich(f, kUnterplatte, xu, 28, 10);
        const Bewehrungslage* lagen = q.bewehrung.bewehrungslagen;
        // Must be the same y shift that the entry function gives Kasten_Punkte for this half, or
        // the bars would move against the outline.
        const double dx = -q.konturY[0];
        Draw_Bewehrungslagen(lagen, 0, 10, 1.0 / N, 1.4 * N, 1.9 * N, dx, zmin, q.werte.hoehe);
        Draw_Bewehrungslagen(lagen, 28, 35, 1.0 / N, 1.4 * N, 1.9 * N, dx, zmin, q.werte.hoehe);
    }
}

// Effective widths, web corners and reinforcement of one half (overhangs first .. first + 2,
// web corners of `web`, layers of the two ranges without `skip`).
void Haelfte_Tabellen(int family, BrueckenQuerschnitt& q, FILE* fp, int first, int web,
                      const int ranges[2][2], int skip)
{
    Br_Schritt(fp, 1, -0.3);
    if (family == 0)
        Print_Mitwirkende_Breiten_DIN1075_Teil(fp, q.mitwBreiten1075, first, 3,
                                               q.konturZ[18] - q.konturZ[1]);
    else
        Print_Mitwirkende_Breiten_EC2_Teil(fp, q.mitwBreitenEC2, first, 3);
    Br_Schritt(fp, 4, -0.3);
    double y[4], z[4];  // copied out of the packed value block
    for (int k = 0; k < 4; ++k) {
        y[k] = q.werte.stegY[web][k];
        z[k] = q.werte.stegZ[web][k];
    }
    Print_Stegkoordinaten(fp, y, z);
    ZAV_storeYPosition(fp, 0);
    Print_Betonstahl_Kopf(fp, 17);
    // Without a layer array the count is 0 and only the table head appears. The count also cuts
    // off ranges that reach beyond the existing layers.
    const int lagen = q.bewehrung.bewehrungslagen ? q.bewehrung.anzRandlagen + q.bewehrung.anzZusatzlagen : 0;
    for (int r = 0; r < 2; ++r)
        for (int i = ranges[r][0]; i < ranges[r][1] && i < lagen; ++i)
            if (i != skip) Print_Betonstahl_Zeile(fp, q.bewehrung.bewehrungslagen, i);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

}  // namespace

void Print_Hohlkasten_Querschnitt(int family, BrueckenQuerschnitt q, FILE* fp, int full)
{
    // The index tables address points up to 35, so a shorter or absent outline ends the print
    // here, before the heading and without any signal to the caller.
    if (q.anzPunkte < kPunkte || !q.konturY || !q.konturZ) return;
    int imin = 0, zlo = 0, zhi = 0;
    Find_Min_Max_Index(kPunkte, q.konturY, &imin, nullptr);
    Find_Min_Max_Index(kPunkte, q.konturZ, &zlo, &zhi);
    const double ymin = q.konturY[imin], zmin = q.konturZ[zlo], zmax = q.konturZ[zhi];
    const double h = zmax - zmin;
    // Both widths are measured from point 0 on the axis: b1 to the leftmost point, b2 to point 4,
    // which is taken as the right tip without a search.
    const double b1 = q.konturY[0] - ymin, b2 = q.konturY[4] - q.konturY[0];

    const int idx = Get_Querschnitt_Massstab(15.1, 11.6, b1, h);
    const double N = Massstabsreihe[idx];
    Print_Querschnitt_Kopf(family, &q, fp, idx, full);
    Br_Raender(fp, 0, 0);
    Figur_Beginn(fp, b1, h, N);
    Figur_Erste_Haelfte(family, q, Kasten_Punkte(q, ymin, zmin, zmax, 1.4 * N, N), full, ymin, zmin);
    Br_Figur_Ende();
    if (full) {
        static const int kErste[2][2] = {{10, 28}, {0, 0}};
        Haelfte_Tabellen(family, q, fp, 0, 0, kErste, 20);
        Add_Zav_Legend("c", "%s", "Abstand Stabstahlschwerpunkt zum Querschnittsrand");
    }

    if (!q.symmetrisch) {
        // The second half gets its own scale from its own width, so the two figures of an
        // asymmetric section can differ in scale; the heading was given the index of the first.
        const double N2 = Massstabsreihe[Get_Querschnitt_Massstab(15.1, 11.6, b2, h)];
        Br_Raender(fp, 0, 0);
        Figur_Beginn(fp, b2, h, N2);
        // Passing the y of point 0 as the minimum puts the axis at 1.4 N2. With Y0 = 5 and Y4 =
        // 10, point 4 lands at 5 + 1.4 N2, while first-half points fall further left and are not
        // drawn.
        Figur_Zweite_Haelfte(family, q, Kasten_Punkte(q, q.konturY[0], zmin, zmax, 1.4 * N2, N2), full,
                             zmin);
        Br_Figur_Ende();
        if (full) {
            static const int kZweite[2][2] = {{0, 10}, {28, 35}};
            Haelfte_Tabellen(family, q, fp, 3, 1, kZweite, -1);
        }
    }

    // The table covers both halves even for a symmetric section, where only one figure was drawn.
    Print_Punkttabelle(fp, "Eckpunktkoordinaten", q.konturY, q.konturZ, kPunkte);
    Print_Querschnittswerte(family, fp, q.werte);
}
