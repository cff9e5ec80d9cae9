// Preview printers of the rectangle, T-beam, I-section and ring: the scaled figure with its
// dimension chains, torsion section, non-effective flange parts and reinforcement layers, and
// the tables that follow it. Figure points: Y = y + s + ox, Z = Hoehe - z + oy (z up).
#include "bridge/sections/br_quer_vorschau.h"

#include <cmath>

#include "bridge/sections/br_listenteile.h"
#include "bridge/proof_section/br_geometrie.h"
#include "itools/geo_plane.h"
#include "itools/tool_strings.h"
#include "itools/zav_arrows.h"
#include "itools/zav_curves.h"
#include "itools/zav_dimension.h"
#include "itools/zav_grafik.h"
#include "itools/zav_legend.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

const double kHalbPi = 1.5707963267948966;

// The arrays hold 36 points and Figur_Punkte doesn't check n against that; its callers ask for 4,
// 10, 12 or 32. Lengths written as a factor times N keep the same printed size at every scale,
// because the figure is drawn at 1/N.
struct Figur {
    double Y[36], Z[36];
    int n;
    double N;  // scale denominator
};

// The outline moved to the figure: n points, shifted by s in y, origin (ox, oy).
Figur Figur_Punkte(const BrueckenQuerschnitt& q, int n, double N, double s, double ox, double oy)
{
    Figur f{};
    // A section with fewer points than asked for yields a shorter figure; the remaining entries
    // stay zero from the initialisation above.
    f.n = n < q.anzPunkte ? n : q.anzPunkte;
    f.N = N;
    for (int i = 0; i < f.n; ++i) {
        f.Y[i] = q.konturY[i] + s;
        // konturZ counts downwards, so it is turned over here: a point with konturZ = 0 lands at Z
        // = hoehe, one with konturZ = hoehe at 0, both before the shift by oy.
        f.Z[i] = q.werte.hoehe - q.konturZ[i];
    }
    // Angle 0 and factor 1 leave a pure shift by (ox, oy). Anything drawn on top of the outline
    // must use the same origin.
    Transform_Points_To_Global(f.Y, f.Z, f.n, ox, oy, 0.0, 1.0);
    return f;
}

void D(double x1, double y1, double x2, double y2, int side) { Br_Mass(x1, y1, x2, y2, side, 0.1); }
void DB(double x1, double y1, double x2, double y2, int side) { Br_Mass(x1, y1, x2, y2, side, 0.09); }

// Chains of dimensions along a vertical at x (pairs of point indices, z values) or along a
// horizontal at z (y values).
void Kette_Z(const Figur& f, double x, const int (*p)[2], const int* sides, int n)
{
    // Both z values are taken from the outline while x stays fixed, so the chain is straight even
    // where its points lie at different y. p and sides need n entries each.
    for (int i = 0; i < n; ++i) D(x, f.Z[p[i][0]], x, f.Z[p[i][1]], sides[i]);
}

void Kette_Y(const Figur& f, double z, const int (*p)[2], const int* sides, int n)
{
    for (int i = 0; i < n; ++i) D(f.Y[p[i][0]], z, f.Y[p[i][1]], z, sides[i]);
}

// The vertical x from z1 to z2 against the line through points a and b.
bool Senkrechte_Schnitt(const Figur& f, double x, double z1, double z2, int a, int b, double* qy,
                        double* qz)
{
    // Two points with the same x form the vertical. The results may be used only when true is
    // returned, that is when Intersect_Lines reports 1.
    const double ly[2] = {x, x}, lz[2] = {z1, z2};
    const double gy[2] = {f.Y[a], f.Y[b]}, gz[2] = {f.Z[a], f.Z[b]};
    return Intersect_Lines(qy, qz, ly, lz, gy, gz) == 1;
}

void Flaeche(int n, const double* y, const double* z)
{
    // The fill comes first so that the outline lies on top of it. Pattern and line settings are
    // those last set by the caller.
    Fill_Zav_Polygon(n, y, z);
    Draw_Zav_Polygon(n, y, z);
}

void Text_Hoehe(double h) { Br_Figur_Code(13, h); }

// Opens the graphic at 1/N and leaves pattern 11 and code 6 at 0.05 in force. The printers draw
// the concrete outline straight afterwards and rely on these settings; each later part sets its
// own.
void Figur_Beginn(FILE* fp, double xmax, double ymax, double N)
{
    ZavGrafikBeschriftung captions{};
    Begin_Zav_Grafik(fp, 0, 0, xmax, ymax, 1.0 / N, 0, &captions);
    Set_Zav_FillPattern(11);
    Br_Figur_Code(6, 0.05);
}

// Torsion quadrilateral of a web section: the four edges (point pairs) moved by their signed
// distances, corners bottom-left, right-bottom, right-top, left-top. Left out when a corner
// cannot be formed.
bool Torsion_Viereck(const Figur& f, const int e[4][2], const double d[4], double qy[4], double qz[4])
{
    // The edges are copied before they are moved, so the figure keeps its outline. e and d must
    // both follow the order bottom, left, right, top, since the corner pairs below index into it.
    double ly[4][2], lz[4][2];  // bottom, left, right, top
    for (int k = 0; k < 4; ++k) {
        ly[k][0] = f.Y[e[k][0]];
        ly[k][1] = f.Y[e[k][1]];
        lz[k][0] = f.Z[e[k][0]];
        lz[k][1] = f.Z[e[k][1]];
        Offset_Segment(ly[k], lz[k], d[k]);
    }
    // Corner k is where the two moved edges of pair k meet, for example {2, 0} = right with
    // bottom. The corners run round the quadrilateral, so it can be filled as a polygon and
    // corners 0 and 2 are opposite. After a failure qy and qz may be partly filled and must not be
    // used.
    static const int kPaar[4][2] = {{0, 1}, {2, 0}, {2, 3}, {1, 3}};
    for (int k = 0; k < 4; ++k)
        if (Intersect_Lines(&qy[k], &qz[k], ly[kPaar[k][0]], lz[kPaar[k][0]], ly[kPaar[k][1]],
                            lz[kPaar[k][1]]) != 1)
            return false;
    return true;
}

void Torsion_Zeichnen(const double qy[4], const double qz[4], const char* upper, const char* lower)
{
    Set_Zav_FillPattern(19);
    Br_Figur_Code(6, 0.013);
    Flaeche(4, qy, qz);
    // The label line follows the diagonal from bottom-left to right-top, which depends on the
    // corner order of Torsion_Viereck.
    Draw_Zav_LabelLine(qy[0], qz[0], qy[2], qz[2], upper, lower);
}

// Inset dimension of a web side a -> b: the points (u0, 0), (u1, 0) turned by the side's angle
// plus turn and moved to its middle.
void Steg_Einzug(const Figur& f, int a, int b, double u0, double u1, double turn, int side)
{
    // The dimension is laid out flat and then turned square to the side. A left side running up
    // has 90°, and with turn -90° the points (0, 0) and (t, 0) reach right into the web. A right
    // side running down has -90°, and with +90° the points (-t, 0) and (0, 0) reach left into it.
    double y[2] = {u0, u1}, z[2] = {0, 0};
    const double angle = Calc_Line_Angle(f.Y[a], f.Z[a], f.Y[b], f.Z[b]) + turn;
    Transform_Points_To_Global(y, z, 2, (f.Y[a] + f.Y[b]) / 2, (f.Z[a] + f.Z[b]) / 2, angle, 1.0);
    D(y[0], z[0], y[1], z[1], side);
}

// Family 0 takes the DIN distances, every other value the EC 2 ones. As the printers use them,
// t[0] belongs to the top edge, t[1] to the right, t[2] to the bottom and t[3] to the left.
void Torsionsraender(int family, const BrueckenQuerschnitt& q, double t[4])
{
    // Read field by field: the value block is packed.
    for (int k = 0; k < 4; ++k) t[k] = family == 0 ? q.werte.randabstandDIN[k] : q.werte.randabstandEC2[k];
}

// Reads effective-width case 0 only. For the T-beam k is 0 left and 1 right; for the I-section 0
// and 1 are upper left and right, 2 and 3 lower left and right.
double Wirksam(int family, const BrueckenQuerschnitt& q, int k)
{
    return family == 0 ? q.mitwBreiten1075[0].mitwBreite[k] : q.mitwBreitenEC2[0].mitwBreite[k];
}

int Lagen_Gesamt(const BrueckenQuerschnitt& q)
{
    // Without a layer array the count is 0 whatever the two counters say, so loops bounded by it
    // never touch a null pointer.
    return q.bewehrung.bewehrungslagen ? q.bewehrung.anzRandlagen + q.bewehrung.anzZusatzlagen : 0;
}

// The reinforcement table of layers first .. end - 1 (skipping `skip`), announced with `rows`.
void Betonstahl_Tabelle(FILE* fp, const BrueckenQuerschnitt& q, int rows, int first, int end,
                        int skip)
{
    // rows goes to the table head only and has to match the lines printed below. The end is also
    // capped at the existing layers, and skip = -1 leaves none out. The end mark is written even
    // when there are no rows.
    Print_Betonstahl_Kopf(fp, rows);
    for (int i = first; i < end && i < Lagen_Gesamt(q); ++i)
        if (i != skip) Print_Betonstahl_Zeile(fp, q.bewehrung.bewehrungslagen, i);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

void Legende_c(void) { Add_Zav_Legend("c", "%s", "Abstand Stabstahlschwerpunkt zum Querschnittsrand"); }

// Effective-width table, its position and the reinforcement table of the T-beam and I-section.
void Gurt_Tabellen(int family, BrueckenQuerschnitt& q, FILE* fp)
{
    Br_Schritt(fp, 1, -0.3);
    if (family == 0)
        Print_Mitwirkende_Breiten_DIN1075(fp, q.mitwBreiten1075, q.werte.anzKragarme, q.werte.hoehe);
    else
        Print_Mitwirkende_Breiten_EC2(fp, q.mitwBreitenEC2, q.werte.anzKragarme);
    Br_Schritt(fp, 4, -0.3);
    ZAV_storeYPosition(fp, 0);
    Betonstahl_Tabelle(fp, q, Lagen_Gesamt(q), 0, Lagen_Gesamt(q), -1);
    Legende_c();
}

// One non-effective flange part: the polygon, its two or three dimensions at z = zd and the
// text at (xt, zt).
struct Gurtteil {
    // Number of corners in use: 4 when the cut lies in the outer flange part, 5 when the bend of
    // the underside is a corner as well.
    int n;
    double y[5], z[5];
};

void Gurtteil_Zeichnen(const Gurtteil& g)
{
    // Pattern and code 6 are set again for each part because the torsion section drawn before it
    // leaves other values behind.
    Set_Zav_FillPattern(1);
    Br_Figur_Code(6, 0.05);
    Flaeche(g.n, g.y, g.z);
}

}  // namespace

void Draw_Bewehrungslagen(const Bewehrungslage* lagen, int first, int count, double scale,
                          double ox, double oy, double dx, double dy, double h)
{
    // A null array or a scale that is zero, negative or not a number draws nothing, which also
    // protects the division below.
    if (!lagen || !(scale > 0)) return;
    const double N = 1.0 / scale;
    Set_Zav_FillPattern(0);
    // count is the end index, not a number of layers from first on: first = 2 and count = 5 covers
    // layers 2, 3 and 4.
    for (int i = first; i < count; ++i) {
        const Bewehrungslage& l = lagen[i];
        // Layers without a positive area are left out, but the others keep their numbers, so the
        // circles still match the rows of the reinforcement table.
        if (!(l.lagenFlaeche > 0)) continue;
        // lageZ counts down from the upper edge like konturZ, hence h minus it. Origin, dx and h
        // must be those of the outline, otherwise the bars drift away from the concrete.
        const double ay = ox + dx + l.lageY1, az = oy + dy + h - l.lageZ1;
        const double by = ox + dx + l.lageY2, bz = oy + dy + h - l.lageZ2;
        Br_Figur_Code(6, 0.06);
        Draw_Zav_Line(ay, az, by, bz);
        // The dot pattern is set inside the group and not taken back by hand; the next layer's
        // solid line relies on the group ending it.
        Begin_Zav_Group();
        Br_Figur_Code(6, 0.09);
        Br_Strichmuster("0.01 0.28");
        double py[2] = {ay, by}, pz[2] = {az, bz};
        // The dotted line runs parallel to the solid one at a fixed printed distance: with N = 20
        // it is 0.065 * 20 = 1.3 section units away.
        Offset_Segment(py, pz, -0.065 * N);
        Draw_Zav_Line(py[0], pz[0], py[1], pz[1]);
        End_Zav_Group();
        // The number is i + 1, so layers up to index 8 show one digit, and from index 9 (number
        // 10) on the circle grows to hold two.
        Br_Nummernkreis((ay + by) / 2, (az + bz) / 2, (i <= 8 ? 0.34 : 0.42) * N, i + 1);
    }
}

void Print_Rechteck_Querschnitt(int family, BrueckenQuerschnitt q, FILE* fp, int full)
{
    // Points 0 to 3 are read below. With fewer points or no outline nothing is printed, not even
    // the head or the table of values.
    if (q.anzPunkte < 4 || !q.konturY || !q.konturZ) return;
    const double b = q.konturY[1], h = q.werte.hoehe - q.konturZ[1];
    // The same index selects the scale denominator and goes to the head, so the printed scale and
    // the figure agree.
    const int idx = Get_Querschnitt_Massstab(7.3, 6.9, b, h);
    const double N = Massstabsreihe[idx];
    Print_Querschnitt_Kopf(family, &q, fp, idx, full);
    Br_Schritt(fp, 1, -0.4);
    Br_Raender(fp, 0.4, 0);
    Br_Schritt(fp, 1, -0.4);
    ZAV_storeYPosition(fp, 1);

    // The window must hold the dimension chains too. The origin at 0.7 N and 0.8 N leaves 0.8 N
    // free on the right and 0.3 N above; the chains sit 0.3 N left of the section and 0.6 N below
    // it.
    Figur_Beginn(fp, b + 1.5 * N, h + 1.1 * N, N);
    const Figur f = Figur_Punkte(q, 4, N, 0, 0.7 * N, 0.8 * N);
    const double* Y = f.Y;
    const double* Z = f.Z;
    Fill_Zav_Rect(Y[0], Z[0], Y[2], Z[2]);
    Draw_Zav_Rect(Y[0], Z[0], Y[2], Z[2]);
    D(Y[0] - 0.3 * N, Z[2], Y[0] - 0.3 * N, Z[1], 0);
    D(Y[3], Z[2] - 0.6 * N, Y[2], Z[2] - 0.6 * N, 0);
    if (full) {
        double t[4];
        Torsionsraender(family, q, t);
        // Corner 0 is top-left and corner 2 bottom-right, so the distances are added or taken off
        // towards the inside. A section 100 by 60 with 5 on every side gives a torsion section 90
        // by 50.
        const double y1 = Y[0] + t[3], z1 = Z[0] - t[0], y2 = Y[2] - t[1], z2 = Z[2] + t[2];
        Set_Zav_FillPattern(19);
        Br_Figur_Code(6, 0.013);
        Fill_Zav_Rect(y1, z1, y2, z2);
        Draw_Zav_Rect(y1, z1, y2, z2);
        Draw_Zav_LabelLine(y1, z1, y2, z2, "", "Torsionsquerschnitt");
        // The inset dimensions sit 8 section units off the middle. This shift isn't multiplied by
        // N, so its printed size shrinks as N grows.
        const double x = (Y[0] + Y[1]) / 2 + 8.0, zm = (Z[1] + Z[2]) / 2 + 8.0;
        D(x, Z[1] - t[0], x, Z[1], 1);
        D(x, Z[2], x, Z[2] + t[2], -1);
        D(Y[0], zm, Y[0] + t[3], zm, -1);
        D(Y[1] - t[1], zm, Y[1], zm, 1);
        // Origin and height repeat those given to Figur_Punkte; change them together.
        Draw_Bewehrungslagen(q.bewehrung.bewehrungslagen, 0, Lagen_Gesamt(q), 1.0 / N, 0.7 * N,
                             0.8 * N, 0, 0, q.werte.hoehe);
    }
    Br_Figur_Ende();
    if (full) {
        Betonstahl_Tabelle(fp, q, Lagen_Gesamt(q), 0, Lagen_Gesamt(q), -1);
        Legende_c();
    }
    Print_Querschnittswerte(family, fp, q.werte);
}

void Print_Plattenbalken_Querschnitt(int family, BrueckenQuerschnitt q, FILE* fp, int full)
{
    if (q.anzPunkte < 10 || !q.konturY || !q.konturZ) return;
    const double b = q.konturY[1], h = q.werte.hoehe - q.konturZ[1];
    const int idx = Get_Querschnitt_Massstab(15.8, 10.8, b, h);
    const double N = Massstabsreihe[idx];
    Print_Querschnitt_Kopf(family, &q, fp, idx, full);
    Br_Raender(fp, 0, 0);

    Figur_Beginn(fp, b + 2.2 * N, Br_Fensterhoehe(h, 2.2 * N, N), N);
    // The outline runs clockwise from top-left: 0 and 1 are the top, 2 and 3 the right flange
    // underside, 4 and 5 the right web side, 6 and 7 the left web side, 8 and 9 the left
    // underside. All index tables below depend on this order.
    const Figur f = Figur_Punkte(q, 10, N, 0, 1.4 * N, 1.3 * N);
    const double* Y = f.Y;
    const double* Z = f.Z;
    Flaeche(10, Y, Z);
    static const int kL1[3][2] = {{6, 7}, {7, 8}, {9, 0}}, kL1s[3] = {0, 0, 2};
    static const int kL2[1][2] = {{6, 0}}, kL2s[1] = {0};
    static const int kR[2][2] = {{2, 1}, {4, 3}}, kRs[2] = {2, -2};
    static const int kU1[7][2] = {{9, 8}, {8, 7}, {7, 6}, {6, 5}, {5, 4}, {4, 3}, {3, 2}};
    static const int kU1s[7] = {-2, 0, 0, 0, 0, 0, 2};
    static const int kU2[1][2] = {{0, 1}}, kU2s[1] = {0};
    Kette_Z(f, Y[0] - 0.3 * N, kL1, kL1s, 3);
    Kette_Z(f, Y[0] - N, kL2, kL2s, 1);
    Kette_Z(f, Y[1] + 0.5 * N, kR, kRs, 2);
    Kette_Y(f, Z[6] - 0.6 * N, kU1, kU1s, 7);
    Kette_Y(f, Z[6] - 1.1 * N, kU2, kU2s, 1);

    if (full) {
        double t[4];
        Torsionsraender(family, q, t);
        static const int kKanten[4][2] = {{5, 6}, {6, 7}, {4, 5}, {0, 1}};
        // All four edges are listed in the clockwise direction of the outline, so a negative
        // distance moves each one into the section.
        const double d[4] = {-t[2], -t[3], -t[1], -t[0]};
        double qy[4], qz[4];
        // If a corner can't be formed, only the torsion section and its edge dimensions are left
        // out; the flange parts and layers are still drawn.
        if (Torsion_Viereck(f, kKanten, d, qy, qz)) {
            Torsion_Zeichnen(qy, qz, "Torsions-", "querschnitt");
            D((Y[5] + Y[6]) / 2, Z[6], (Y[5] + Y[6]) / 2, Z[6] + t[2], -1);
            D((Y[7] + Y[4]) / 2, Z[1] - t[0], (Y[7] + Y[4]) / 2, Z[1], 1);
            Steg_Einzug(f, 6, 7, 0, t[3], -kHalbPi, -1);
            Steg_Einzug(f, 4, 5, -t[1], 0, kHalbPi, 1);
        }

        // Remembers that the left label has already set the text height, so that the right one
        // sets it only if the left part was left out.
        bool hoehe = false;
        const double xl = Y[7] - Wirksam(family, q, 0);
        Gurtteil g{};
        bool ok = true;
        if (xl <= Y[8]) {
            g = {4, {Y[9], Y[0], xl, xl}, {Z[9], Z[0], Z[0], Z[9]}};
        } else {
            double qy5 = 0, qz5 = 0;
            ok = Senkrechte_Schnitt(f, xl, Z[0], Z[9], 7, 8, &qy5, &qz5);
            g = {5, {Y[9], Y[0], xl, qy5, Y[8]}, {Z[9], Z[0], Z[0], qz5, Z[8]}};
        }
        if (ok) {
            Gurtteil_Zeichnen(g);
            DB(Y[0], Z[0] + 0.5 * N, xl, Z[0] + 0.5 * N, -2);
            DB(xl, Z[0] + 0.5 * N, Y[7], Z[0] + 0.5 * N, 2);
            Text_Hoehe(0.2);
            hoehe = true;
            Draw_Zav_Text((xl + Y[7]) / 2, Z[0] + 0.17 * N, "B m links");
        }
        const double xr = Y[4] + Wirksam(family, q, 1);
        ok = true;
        // Mirror case: y grows towards the flange tip here, so the outer part is reached when xr
        // is at or beyond the bend at point 3.
        if (Y[3] <= xr) {
            g = {4, {Y[2], Y[1], xr, xr}, {Z[2], Z[1], Z[0], Z[2]}};
        } else {
            double qy5 = 0, qz5 = 0;
            ok = Senkrechte_Schnitt(f, xr, Z[0], Z[2], 3, 4, &qy5, &qz5);
            g = {5, {Y[2], Y[1], xr, qy5, Y[3]}, {Z[2], Z[1], Z[0], qz5, Z[3]}};
        }
        if (ok) {
            Gurtteil_Zeichnen(g);
            // The web width is dimensioned together with the right part and joins the left chain
            // at Y[7], so both form one continuous row.
            DB(Y[7], Z[0] + 0.5 * N, Y[4], Z[0] + 0.5 * N, -2);
            DB(Y[4], Z[0] + 0.5 * N, xr, Z[0] + 0.5 * N, -2);
            DB(xr, Z[0] + 0.5 * N, Y[1], Z[0] + 0.5 * N, 2);
            if (!hoehe) Text_Hoehe(0.2);
            Draw_Zav_Text((xr + Y[4]) / 2, Z[0] + 0.17 * N, "B m rechts");
        }
        Draw_Bewehrungslagen(q.bewehrung.bewehrungslagen, 0, Lagen_Gesamt(q), 1.0 / N, 1.4 * N,
                             1.3 * N, 0, 0, q.werte.hoehe);
    }
    Br_Figur_Ende();
    if (full) Gurt_Tabellen(family, q, fp);
    Print_Querschnittswerte(family, fp, q.werte);
}

void Print_DoppelT_Querschnitt(int family, BrueckenQuerschnitt q, FILE* fp, int full)
{
    if (q.anzPunkte < 12 || !q.konturY || !q.konturZ) return;
    // The lower flange may reach further left than y = 0. The shift s then brings its tip to 0,
    // and r is the leftmost corner from which the left chains are measured. With konturY[8] = -20,
    // konturY[1] = 100 and konturY[6] = 120, s is 20 and b is 120 + 20 = 140.
    const double s = q.konturY[8] < 0 ? -q.konturY[8] : 0.0;
    const int r = q.konturY[8] < 0 ? 7 : 0;
    const double b = std::fmax(q.konturY[1], q.konturY[6]) + s, h = q.werte.hoehe - q.konturZ[1];
    const int idx = Get_Querschnitt_Massstab(15.5, 9.1, b, h);
    const double N = Massstabsreihe[idx];
    Print_Querschnitt_Kopf(family, &q, fp, idx, full);
    Br_Raender(fp, 0, 0);

    // The origin leaves 1.9 N below for the chains at 1.1 N and 1.7 N; chains also run above the
    // section, at N and 1.6 N, so more height is added than for the T-beam.
    Figur_Beginn(fp, b + 2.5 * N, Br_Fensterhoehe(h, 3.9 * N, N), N);
    const Figur f = Figur_Punkte(q, 12, N, s, 1.4 * N, 1.9 * N);
    const double* Y = f.Y;
    const double* Z = f.Z;
    // Rightmost corner, the lower or the upper flange tip, so that the right chain stays clear of
    // the wider flange.
    const int qr = Y[6] > Y[1] ? 6 : 1;
    Flaeche(12, Y, Z);
    static const int kL1[5][2] = {{7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 0}}, kL1s[5] = {0, 0, 2, 0, 2};
    static const int kL2[1][2] = {{7, 0}}, kL2s[1] = {0};
    static const int kR[5][2] = {{6, 5}, {5, 4}, {4, 3}, {3, 2}, {2, 1}}, kRs[5] = {-2, 0, 0, 0, 2};
    static const int kU1[3][2] = {{7, 9}, {9, 4}, {4, 6}}, kU1s[3] = {-2, 0, 0};
    static const int kU2[1][2] = {{7, 6}}, kU2s[1] = {0};
    static const int kO1[3][2] = {{0, 10}, {10, 3}, {3, 1}}, kO1s[3] = {-2, 0, 2};
    static const int kO2[1][2] = {{0, 1}}, kO2s[1] = {2};
    Kette_Z(f, Y[r] - 0.3 * N, kL1, kL1s, 5);
    Kette_Z(f, Y[r] - N, kL2, kL2s, 1);
    Kette_Z(f, Y[qr] + 0.6 * N, kR, kRs, 5);
    Kette_Y(f, Z[6] - 1.1 * N, kU1, kU1s, 3);
    Kette_Y(f, Z[6] - 1.7 * N, kU2, kU2s, 1);
    Kette_Y(f, Z[0] + N, kO1, kO1s, 3);
    Kette_Y(f, Z[0] + 1.6 * N, kO2, kO2s, 1);

    if (full) {
        double t[4];
        Torsionsraender(family, q, t);
        static const int kKanten[4][2] = {{7, 6}, {9, 10}, {3, 4}, {0, 1}};
        // The bottom edge is given from left to right (7 to 6), against the direction of the
        // outline, so its distance is positive. The other three follow the outline and stay
        // negative.
        const double d[4] = {t[2], -t[3], -t[1], -t[0]};
        double qy[4], qz[4];
        if (Torsion_Viereck(f, kKanten, d, qy, qz)) {
            Torsion_Zeichnen(qy, qz, "Torsions-", "querschnitt");
            // Dividing by 2.1 instead of 2 puts these dimensions left of the web middle: a sum of
            // 210 gives 100 rather than 105.
            D((Y[9] + Y[4]) / 2.1, Z[6], (Y[9] + Y[4]) / 2.1, Z[6] + t[2], -1);
            D((Y[10] + Y[3]) / 2.1, Z[1] - t[0], (Y[10] + Y[3]) / 2.1, Z[1], 1);
            Steg_Einzug(f, 9, 10, 0, t[3], -kHalbPi, -1);
            Steg_Einzug(f, 3, 4, -t[1], 0, kHalbPi, 1);
        }

        // Parts: corner a, corner b, limit x from reference point ref (sign), vertical z1..z2,
        // line p1p2, dimensions at zd between d1 -> x -> d2, text at zt.
        struct Teil {
            int a, b, ref;
            double sign;
            int z1, z2, p1, p2, d1, d2;
            double zd, zt;
            const char* text;
        };
        // The order must match the index k of Wirksam: upper left, upper right, lower left, lower
        // right.
        const Teil teile[4] = {
            {11, 0, 10, -1, 0, 11, 10, 11, 0, 10, Z[0] + 0.45 * N, Z[0] + 0.17 * N, "B mo links"},
            {2, 1, 3, +1, 1, 2, 2, 3, 3, 1, Z[0] + 0.45 * N, Z[0] + 0.17 * N, "B mo rechts"},
            {8, 7, 9, -1, 7, 8, 8, 9, 7, 9, Z[7] - 0.6 * N, Z[7] - 0.17 * N, "B mu links"},
            {5, 6, 4, +1, 6, 5, 4, 5, 4, 6, Z[6] - 0.6 * N, Z[7] - 0.17 * N, "B mu rechts"}};
        for (int k = 0; k < 4; ++k) {
            const Teil& p = teile[k];
            // The limit is measured from the web corner outwards: from Y[10] = 80 a width of 30
            // leads to 50, from Y[3] = 120 to 150.
            const double x = Y[p.ref] + p.sign * Wirksam(family, q, k);
            double qy5 = 0, qz5 = 0;
            // Where the vertical doesn't meet the inner flange face, the whole part is dropped
            // with its dimensions and label.
            if (!Senkrechte_Schnitt(f, x, Z[p.z1], Z[p.z2], p.p1, p.p2, &qy5, &qz5)) continue;
            // Each inner flange face is one straight line from web to tip, so four corners are
            // enough and the bend case of the T-beam doesn't arise.
            const Gurtteil g = {4, {Y[p.a], Y[p.b], x, qy5}, {Z[p.a], Z[p.b], Z[p.b], qz5}};
            Gurtteil_Zeichnen(g);
            DB(Y[p.d1], p.zd, x, p.zd, -2);
            DB(x, p.zd, Y[p.d2], p.zd, 2);
            if (k == 0 || k == 2) Text_Hoehe(0.2);
            Draw_Zav_Text((x + Y[p.ref]) / 2, p.zt, p.text);
        }
        // s is passed as dx because the outline was shifted by it; without it the layers would lie
        // too far left whenever the lower flange projects.
        Draw_Bewehrungslagen(q.bewehrung.bewehrungslagen, 0, Lagen_Gesamt(q), 1.0 / N, 1.4 * N,
                             1.9 * N, s, 0, q.werte.hoehe);
    }
    Br_Figur_Ende();
    if (full) Gurt_Tabellen(family, q, fp);
    Print_Querschnittswerte(family, fp, q.werte);
}

void Print_Kreisring_Querschnitt(int family, BrueckenQuerschnitt q, FILE* fp, int full)
{
    if (q.anzPunkte < 32 || !q.konturY || !q.konturZ) return;
    // Point 0 lies on the vertical axis, so its y value is the radius; the same value serves below
    // as the y position of the number circles.
    const double d = 2 * q.konturY[0];
    const int idx = Get_Querschnitt_Massstab(7.3, 6.9, d, d);
    const double N = Massstabsreihe[idx];
    const double ox = 0.7 * N, oy = 0.8 * N;
    Print_Querschnitt_Kopf(family, &q, fp, idx, full);
    Br_Raender(fp, 0.4, 0);
    Br_Schritt(fp, 1, -0.4);

    Figur_Beginn(fp, d + 1.7 * N, d + 1.1 * N, N);
    const Figur f = Figur_Punkte(q, 32, N, 0, ox, oy);
    Flaeche(32, f.Y, f.Z);
    // Points 0 and 16 of the 32 are half a turn apart, so their z values span the outer diameter.
    D(0.3 * N, f.Z[0], 0.3 * N, f.Z[16], 0);
    const Bewehrungslage* lagen = q.bewehrung.bewehrungslagen;
    // Two layers are required because entries 0 and 1 are read below for the outer and inner edge
    // distance.
    if (full && lagen && Lagen_Gesamt(q) >= 2) {
        double y[99], z[99];
        int n = 0;
        // The cleaned points go to separate arrays, since the offsets change them while f is still
        // needed for later dimensions.
        Remove_Duplicate_Points(f.Y, f.Z, 32, y, z, &n);
        const double c0 = lagen[0].randabstand, c1 = lagen[1].randabstand;
        // The offsets add up: for c0 = 6 the solid circle is moved by -4.7, and the further -1.3
        // brings the dotted one to -6, the edge distance itself.
        Offset_Polygon(y, z, -n, 1.3 - c0);
        Br_Figur_Code(6, 0.05);
        Draw_Zav_Polygon(n, y, z);
        Begin_Zav_Group();
        Br_Strichmuster("0.01 0.28");
        Offset_Polygon(y, z, -n, -1.3);
        Br_Figur_Code(6, 0.09);
        Draw_Zav_Polygon(n, y, z);
        End_Zav_Group();
        const double di = q.werte.innenDurchmesser;
        // With an inner diameter below 5.0 the hole, its dimensions and the inner layer with
        // number 2 are left out.
        if (di >= 5.0) {
            double iy[32], iz[32];
            Create_Circle_Polygon(32, di, q.werte.hoehe / 2, q.werte.hoehe / 2, iy, iz);
            Transform_Points_To_Global(iy, iz, 32, ox, oy, 0.0, 1.0);
            const double x = f.Y[24] + 0.4 * N;
            D(x, iz[16], x, iz[0], 0);
            D(x, iz[0], x, f.Z[16], 0);
            Set_Zav_FillPattern(0);
            // The hole is painted over the disc filled earlier, so it has to come after it.
            Flaeche(32, iy, iz);
            Set_Zav_FillPattern(11);
            // n may be below 32 once duplicates are gone; the inner circle then uses just as many
            // of its points, and never more than its arrays hold.
            const int m = n < 32 ? n : 32;
            // Here the order is reversed: the solid circle takes the full distance c1, and the
            // dotted one goes back by 1.3, so for c1 = 6 they lie at 6 and 4.7.
            Offset_Polygon(iy, iz, -m, -c1);
            Br_Figur_Code(6, 0.05);
            Draw_Zav_Polygon(m, iy, iz);
            Begin_Zav_Group();
            Br_Strichmuster("0.01 0.28");
            Offset_Polygon(iy, iz, -m, 1.3);
            Br_Figur_Code(6, 0.09);
            Draw_Zav_Polygon(m, iy, iz);
            End_Zav_Group();
            Set_Zav_FillPattern(0);
            // Number 2 goes to the lower wall: with hoehe = 100, di = 60 and c1 = 6 it sits at 20
            // - 6 = 14 above the lower edge, inside the 20 thick wall.
            Br_Nummernkreis(ox + q.konturY[0], (q.werte.hoehe - di) / 2 - c1 + oy, 0.34 * N, 2);
        }
        Set_Zav_FillPattern(0);
        Br_Nummernkreis(ox + q.konturY[0], q.werte.hoehe - c0 + oy, 0.34 * N, 1);
    }
    Br_Figur_Ende();
    if (full) Betonstahl_Tabelle(fp, q, Lagen_Gesamt(q), 0, Lagen_Gesamt(q), -1);
    Print_Querschnittswerte(family, fp, q.werte);
}
