// Listing of imported 7J-TIRL sections: the simple and the full thin-walled layout and the
// thick-walled layout of values.
#include "profiles/qimport_liste.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/msvcrt/msvcrt.h"
#include "profiles/profiles_intern.h"
#include "profiles/qimport.h"
#include "profiles/wandmodell.h"
#include "profiles/wandmodell_grafik.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Degrees per radian, 180/π.
const double kGrad = 57.29577951308232;

// Settings shared by the calls of this module: the factor for the picture size of the simple
// layout and the remembered outcome of setting the table colours.
struct Zustand {
    int grafikfaktor = 1710;
    bool farben_gesetzt = false;
    int farben_ergebnis = 0;
} g;

// The line of a value key, printed when the section has the key.
struct Wertzeile {
    // The format is handed straight to the printer with one double, so it must contain exactly one
    // floating-point conversion.
    const char* key;
    const char* format;
    bool betrag;  // printed as its absolute value
};

// Prints the rows in table order. n has to match the length of the table passed in, as nothing
// else bounds the loop.
void Wertzeilen(FILE* f, const ImportQuerschnitt* s, const Wertzeile* rows, int n)
{
    for (int i = 0; i < n; ++i) {
        double v;
        // A key the section lacks drops its line altogether, where Wert_Oder_Null would show a 0.
        if (!Get_Import_Wert(s, rows[i].key, &v)) continue;
        crt_fprintf(f, rows[i].format, rows[i].betrag ? std::fabs(v) : v);
    }
}

// Shared by the simple and the model layout; it is passed as an argument to "%s", not as a format.
const char kDuennwandig[] = " importiert aus dem Programm \xCEH\xCE_7J-TIRL\xCEr,  Typ: dünnwandig\n";

// For values within a fixed sentence or a difference, where a number has to stand even if the key
// is missing.
double Wert_Oder_Null(const ImportQuerschnitt* s, const char* key)
{
    double v = 0.0;
    return Get_Import_Wert(s, key, &v) ? v : 0.0;
}

} // namespace

// Back to the default factor; the colours are forgotten as well, so the next
// Set_Import_Tabellenfarben does its work again.
void Profiles_Import_Liste_Zuruecksetzen(void)
{
    g = Zustand{};
}

// Takes effect at the next simple layout, whose size value is this factor times the picture's
// height and width.
void Set_Import_Grafikfaktor(int factor)
{
    g.grafikfaktor = factor;
}

void Print_Import_Querschnitte(FILE* file, int options)
{
    // Section numbers start at 1 and include the count itself.
    for (int i = 1; i <= Get_Import_Anzahl(); ++i) {
        const ImportQuerschnitt* s = Get_Import_Querschnitt(i);
        if (!s->Druckmarke) continue;
        // Type 1 is thin-walled and takes the layout chosen by the IMPORT_MODELL bit; any other
        // type gets the thick-walled list, whatever the options.
        if (s->Typ == 1 && (options & IMPORT_MODELL))
            Print_Import_Duennwandig_Modell(file, s, options);
        else if (s->Typ == 1)
            Print_Import_Duennwandig(file, s);
        else
            Print_Import_Dickwandig(file, s);
    }
}

// Options 0 means the simple layout for thin-walled sections; the thick-walled list is the same
// either way.
void Print_Import_Querschnitte_Einfach(FILE* file)
{
    Print_Import_Querschnitte(file, 0);
}

// Prints one section by the thin-walled layouts. Neither Typ nor Druckmarke is consulted, so the
// choice of section lies with the caller.
void Print_Import_Querschnitt(FILE* file, const ImportQuerschnitt* s, int options)
{
    if (options & IMPORT_MODELL)
        Print_Import_Duennwandig_Modell(file, s, options);
    else
        Print_Import_Duennwandig(file, s);
}

// Collects walls and extents first and writes afterwards: every early return comes before the
// first output, so a refused section leaves no half-written block. The factor 10 in the output
// turns the stored coordinates into the mm of the table heads.
void Print_Import_Duennwandig(FILE* f, const ImportQuerschnitt* s)
{
    if (!f || !s || !s->Daten) return;
    std::vector<ImportKnoten> knoten;
    std::vector<ImportLinie> linien;
    if (!Profiles_Import_Knoten(s, &knoten) || knoten.empty() || !Profiles_Import_Linien(s, &linien))
        return;
    struct Wand {
        // The pointers lead into the local vectors linien and knoten, which must not be resized
        // while waende is in use.
        const ImportLinie* l;
        const ImportKnoten *A, *E;
        double dy, dz, h;
        double ecke[4][2];
    };
    std::vector<Wand> waende;
    double tmax = 0.0;
    for (const ImportLinie& l : linien) {
        const int a = Profiles_Import_Knotenindex(knoten, l.anfang);
        const int e = Profiles_Import_Knotenindex(knoten, l.ende);
        if (a < 0 || e < 0) return;
        // Taken before the length test, so a line of no length still counts towards the extents.
        tmax = std::max(tmax, l.dicke);
        Wand w = {&l, &knoten[a], &knoten[e], 0, 0, l.dicke / 2, {}};
        const double ly = w.E->y - w.A->y, lz = w.E->z - w.A->z, L = std::sqrt(ly * ly + lz * lz);
        if (!(L > 0.0)) continue;  // drawn only with a length
        w.dy = ly / L;
        w.dz = lz / L;
        const double h = w.h;
        // Corners in order round the wall, start side first; the outline loop further down joins
        // each to the next and relies on this order.
        const double c[4][2] = {{w.A->y - h * w.dz, w.A->z + h * w.dy}, {w.A->y + h * w.dz, w.A->z - h * w.dy},
                                {w.E->y + h * w.dz, w.E->z - h * w.dy}, {w.E->y - h * w.dz, w.E->z + h * w.dy}};
        std::memcpy(w.ecke, c, sizeof c);
        waende.push_back(w);
    }
    double ymin = knoten[0].y, ymax = ymin, zmin = knoten[0].z, zmax = zmin;
    for (const ImportKnoten& k : knoten) {
        ymin = std::min(ymin, k.y);
        ymax = std::max(ymax, k.y);
        zmin = std::min(zmin, k.z);
        zmax = std::max(zmax, k.z);
    }
    // Nodes lie on the wall axes, so half the greatest thickness is added at either end, tmax in
    // all.
    double B = tmax + (ymax - ymin), H = tmax + (zmax - zmin);
    // c is the positive root of (B + c)(H + c) = 1.5 B H: an equal strip on both dimensions that
    // enlarges the area by half. For B = 20 and H = 10 it is about 3.03, and 23.03 times 13.03 is
    // about 300.
    const double c = std::sqrt((B + H) * (B + H) * 0.25 + B * H * 0.5) - (B + H) * 0.5;
    B += c;
    H += c;
    // Without extent in one direction c is 0 too, so the dimension stays 0 and is refused here,
    // before the ratio divides by it.
    if (!(B > 0.0) || !(H > 0.0)) return;
    double rand, d, e;
    // Fits the window into 7 by 9, the limit being 7/9. B = 20, H = 10 gives d = 7 and e = 3.5; B
    // = 10, H = 20 gives d = 4.5 and e = 9. rand lies 1.5 beyond the width in both cases.
    if (B / H > 0.7777777777777778) {
        rand = 8.5;
        e = H * 7.0 / B;
        d = 7.0;
    } else {
        d = B * 9.0 / H;
        rand = d + 1.5;
        e = 9.0;
    }
    const int groesse = static_cast<int>(g.grafikfaktor * e * d);
    // The window is centred on the middle of the nodes, so the added strip is shared evenly by
    // opposite sides.
    const double wy1 = (ymin + ymax - B) / 2, wy2 = (ymin + ymax + B) / 2;
    const double wz1 = (zmin + zmax - H) / 2, wz2 = (zmin + zmax + H) / 2;
    // Drawing units per unit of picture width. Offsets given as multiples of it keep the same size
    // in the picture whatever the size of the section: B = 20 and d = 7 give about 28.6.
    const double s_label = B * 10.0 / d;

    crt_fprintf(f, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n1 0 1\n", 4295, 768);
    crt_fprintf(f, " Sonderquerschnitt: %s\n", s->Name);
    crt_fprintf(f, "%s", kDuennwandig);
    // The window limits go out with the maximum before the minimum on both axes.
    crt_fprintf(f, "0 0 0\n%d\n%f %f %f %f\n", groesse, 10 * wy2, 10 * wy1, 10 * wz2, 10 * wz1);
    crt_fprintf(f, "20 11\n");
    for (const Wand& w : waende) {
        crt_fprintf(f, "18 4\n");
        for (int k = 0; k < 4; ++k)
            crt_fprintf(f, k < 3 ? "%.2f %.2f  " : "%.2f %.2f\n", 10 * w.ecke[k][0], 10 * w.ecke[k][1]);
    }
    crt_fprintf(f, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
    // A second pass over the walls, so that outlines, axes and numbers follow all filled areas in
    // the output and no neighbour's area comes after them.
    for (const Wand& w : waende) {
        crt_fprintf(f, " 6 0.01\n");
        for (int k = 0; k < 4; ++k) {
            const double* p = w.ecke[k];
            const double* q = w.ecke[(k + 1) % 4];
            crt_fprintf(f, " 1 %f %f %f %f\n", 10 * p[0], 10 * p[1], 10 * q[0], 10 * q[1]);
        }
        crt_fprintf(f, " 6 0.03\n 1 %f %f %f %f\n 4 1\n", 10 * w.A->y, 10 * w.A->z, 10 * w.E->y, 10 * w.E->z);
        // The wall's number is placed at the middle of its axis.
        const double my = 10 * (w.A->y + w.E->y) / 2, mz = 10 * (w.A->z + w.E->z) / 2;
        crt_fprintf(f, " 9 %f %f %f %f 210 «%d »\n", my, mz, my, mz, w.l->nummer);
    }
    crt_fprintf(f, " 7 2\n");
    for (const ImportKnoten& k : knoten) {
        crt_fprintf(f, " 34 %f %f Global_Node_Mask\n", 10 * k.y, 10 * k.z);
        // Shifts the node number away from the node itself, by a distance tied to the label size.
        const double x = 10 * k.y - 0.2 * s_label, y = 10 * k.z - 0.1 * s_label;
        crt_fprintf(f, " 9 %f %f %f %f 210 « %d  »\n", x, y, x, y, k.nummer);
    }
    double ey, ez;
    // Axes and centroid mark need both keys; if one is missing they are left out, not drawn at 0.
    // The nodes are unshifted in this layout, so the centroid lies at (ey, ez).
    if (Get_Import_Wert(s, ".EY_", &ey) && Get_Import_Wert(s, ".EZ_", &ez)) {
        // The distance of 1000 merely sets the direction; the arrow's length comes from the window
        // limits.
        Write_Import_Achspfeil(f, ey, ez, ey + 1000, ez, "m", wy1, wy2, wz1, wz2, 10, s_label);
        Write_Import_Achspfeil(f, ey, ez, ey, ez + 1000, "n", wy1, wy2, wz1, wz2, 10, s_label);
        crt_fprintf(f, " 34 %f %f Global_Node_Mask\n", 10 * ey, 10 * ez);
        const double x = 10 * ey - 0.3 * s_label, y = 10 * ez - 0.1 * s_label;
        crt_fprintf(f, " 9 %f %f %f %f 210 «S»\n", x, y, x, y);
    }
    // rand takes the tables past the right edge of the picture, whose width varies with the
    // section.
    crt_fprintf(f, "-1\n\n#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n#SETYPOS\n%d 1.0\n", 257, rand, 1024, 256);
    crt_fprintf(f, "#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Punktkoordinaten\xCEr\n 1 1 -1 -1 1\n 5.4\n"
                   "   Nr.      y       z\n    -      mm      mm\n");
    // The literal is split after \xCE because the b would otherwise be read as another digit of
    // the hex escape.
    for (const ImportKnoten& k : knoten)
        crt_fprintf_columns(f, " \xCE" "b%4d\xCEr %8.1f%8.1f\n", k.nummer, 10 * k.y, 10 * k.z);
    crt_fprintf(f, "#END_OF_TEXT\n");
    crt_fprintf(f, "#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Linienelemente\xCEr\n 1 1 -1 -1 1\n 5.4\n"
                   "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n");
    // Lists the lines as imported, with their node numbers, including those of no length that the
    // picture omits.
    for (const ImportLinie& l : linien)
        crt_fprintf_columns(f, " \xCE" "b%4d\xCEr %5d%5d %6.1f\n", l.nummer, l.anfang, l.ende, 10 * l.dicke);
    crt_fprintf(f, "#END_OF_TEXT\n#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", 257, 4);
}

// Writes shaft, head and label of an axis from (y0, z0) towards (y1, z1). Points and limits are in
// section units, size in the scaled units of the output. The start should lie inside the limits,
// since the length is measured from it to them.
void Write_Import_Achspfeil(FILE* f, double y0, double z0, double y1, double z1, const char* label,
                           double ymin, double ymax, double zmin, double zmax, double scale,
                           double size)
{
    if (!f) return;
    crt_fprintf(f, " 6 0.04\n");
    // Half the distance to the nearest limit, so shafts of different directions from one start are
    // equally long: from the middle of a 20 by 10 window u is 2.5.
    const double u = std::min(std::min(ymax - y0, y0 - ymin), std::min(zmax - z0, z0 - zmin)) / 2;
    const double ly = y1 - y0, lz = z1 - z0, L = std::sqrt(ly * ly + lz * lz);
    // If both points coincide the direction becomes 0 instead of a division by 0, and everything
    // falls on the start point.
    const double v = L > 0.0 ? ly / L : 0.0, w = L > 0.0 ? lz / L : 0.0;
    const double py = scale * (y0 + u * v), pz = scale * (z0 + u * w);
    crt_fprintf(f, " 1 %f %f %f %f\n", scale * y0, scale * z0, py, pz);
    crt_fprintf(f, " 6 0.01\n 20 10\n");
    // The head is a triangle with its tip 0.3 size beyond the shaft and a base 0.2 size wide
    // across it; (w, -v) is the direction turned by a right angle.
    crt_fprintf(f, "18 3 %f %f %f %f %f %f\n", py + size * 0.3 * v, pz + size * 0.3 * w,
                py + size * 0.1 * w, pz - size * 0.1 * v, py - size * 0.1 * w, pz + size * 0.1 * v);
    crt_fprintf(f, " 7 5\n 23 0 0\n");
    // size is divided by scale because the sum is scaled again below; the label ends up 0.6 size
    // past the shaft, beyond the tip.
    const double k = u + 0.6 * size / scale;
    const double x = scale * (y0 + k * v), y = scale * (z0 + k * w);
    crt_fprintf(f, " 9 %f %f %f %f 210 «%s»\n", x, y, x, y, label ? label : "");
}

// Builds a temporary wall model from the new lines, runs it and prints its picture between the
// dimensions and the list of values. Without such lines, or with an unknown node, the section
// falls back to the simple layout.
void Print_Import_Duennwandig_Modell(FILE* f, const ImportQuerschnitt* s, int options)
{
    if (!f || !s || !s->Daten) return;
    std::vector<ImportKnoten> knoten;
    std::vector<ImportNeueLinie> neu;
    if (!Profiles_Import_Knoten(s, &knoten) || !Profiles_Import_Neue_Linien(s, &neu)) {
        Print_Import_Duennwandig(f, s);
        return;
    }
    const double ey = Wert_Oder_Null(s, ".EY_"), ez = Wert_Oder_Null(s, ".EZ_");
    // The model is created for a fixed number of lines, so this count must use the same test, teil
    // == 0, as the loop that fills it.
    int n = 0;
    for (const ImportNeueLinie& l : neu)
        if (l.teil == 0) ++n;
    // The model belongs to this function: each return from here on has to free it first.
    ProfilWandmodell* m = Create_Wandmodell(static_cast<int>(knoten.size()), n);
    if (!m) return;
    // Nodes go in at their vector positions, so the indexes found by Profiles_Import_Knotenindex
    // fit the model directly.
    for (size_t i = 0; i < knoten.size(); ++i)
        Set_Wandmodell_Knoten(m, static_cast<int>(i), knoten[i].y - ey, knoten[i].z - ez);
    // Counts the lines actually entered, so the model's indexes stay without gaps where entries
    // with another teil are skipped.
    int j = 0;
    for (const ImportNeueLinie& l : neu) {
        if (l.teil != 0) continue;
        const int a = Profiles_Import_Knotenindex(knoten, l.anfang);
        const int e = Profiles_Import_Knotenindex(knoten, l.ende);
        // A line of an unknown node leaves no model: the section gets the simple layout.
        if (a < 0 || e < 0) {
            Free_Wandmodell(m);
            Print_Import_Duennwandig(f, s);
            return;
        }
        Set_Wandmodell_Linie(m, j++, a, e, l.bogenstich, l.dicke_anfang, l.dicke_ende,
                             l.schnitt_anfang, l.schnitt_ende, l.r_anfang_1, l.r_ende_1,
                             l.r_anfang_2, l.r_ende_2);
    }
    // Nodes and lines have to be complete before the run; the extents are read after it.
    Run_Wandmodell_DWQB(m);
    const double w = m->Y_Max - m->Y_Min, h = m->Z_Max - m->Z_Min;
    // A model without width or height is dropped before any output, and the ratio below never
    // divides by 0.
    if (!(w > 0.0) || !(h > 0.0)) {
        Free_Wandmodell(m);
        return;
    }
    double breite, hoehe;
    // Fits the picture into 6 by 4.5, keeping its proportions: 30 by 10 gives 6 by 2, and 10 by 10
    // gives 4.5 by 4.5.
    if (w / h > 4.0 / 3.0) {
        breite = 6.0;
        hoehe = 6.0 / (w / h);
    } else {
        breite = w / h * 4.5;
        hoehe = 4.5;
    }
    crt_fprintf(f, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: %s\n", s->Name);
    crt_fprintf(f, "%s", kDuennwandig);
    crt_fprintf(f, " 0 0 -1 -1 0\n");
    crt_fprintf(f, " Querschnittsabmessungen:  y\xCE\\min\xCEr = %.2f cm, y\xCE\\max\xCEr = %.2f cm, "
                   "z\xCE\\min\xCEr = %.2f cm, z\xCE\\max\xCEr = %.2f cm\n",
                Wert_Oder_Null(s, ".YMN"), Wert_Oder_Null(s, ".YMX"), Wert_Oder_Null(s, ".ZMN"),
                Wert_Oder_Null(s, ".ZMX"));
    // Width and height come from the model's extents, whereas the limits above are the imported
    // values.
    crt_fprintf(f, " Querschnittsbreite/höhe:  b = %.2f cm, h = %.2f cm\n", w, h);
    // .ALF is converted from radians here: 0.5236 prints as 30.00.
    crt_fprintf(f, " Schwerpunkt, Hauptachsendrehwinkel:  e\xCE\\y\xCEr = %.2f cm, e\xCE\\z\xCEr = %.2f cm, "
                   "║ = %.2f °\n",
                ey, ez, Wert_Oder_Null(s, ".ALF") * kGrad);
    // The shear centre is given relative to the centroid, hence the differences: .YM_ = 3 with
    // .EY_ = 5 prints -2.00.
    if (options & IMPORT_WOELB)
        crt_fprintf(f, " Abstand Schubmittelpunkt vom Schwerpunkt:  y\xCE\\SM\xCEr = %.2f cm, "
                       "z\xCE\\SM\xCEr = %.2f cm\n",
                    Wert_Oder_Null(s, ".YM_") - ey, Wert_Oder_Null(s, ".ZM_") - ez);
    crt_fprintf(f, "#END_OF_TEXT\n");
    crt_fprintf(f, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n0 0 0\n%d\n%f %f %f %f\n", 4231,
                768, -1, 0.0, breite, 0.0, hoehe);
    // Gets the same width and height as the window written just before; the two must change
    // together.
    Write_Wandmodell_Grafik(f, m, 0, 0, breite, hoehe);
    crt_fprintf(f, "%d\n", -1);
    // Everything below reads the section alone, so the model can go now.
    Free_Wandmodell(m);
    crt_fprintf(f, "#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n#SETYPOS\n%d -0.25\n", 257, 8.5, 1024, 256);
    crt_fprintf(f, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
    // Rows print in this order. The section moduli are shown as absolute values, so a negative
    // sign in the import does not appear.
    static const Wertzeile kWerte[] = {
        {".A__", " Querschnittsfläche         A   = %12.2f cm\xCE/2\xCEr\n", false},
        {".I11", " Biegeträgheitsmoment       I\xCE\\┴\xCEr  = %12.2f cm\xCE/4\xCEr\n", false},
        {".I22", " Biegeträgheitsmoment       I\xCE\\Ë\xCEr  = %12.2f cm\xCE/4\xCEr\n", false},
        {".W1+", " Widerstandsmoment          W┴+ = %12.2f cm\xCE/3\xCEr\n", true},
        {".W1-", " Widerstandsmoment          W┴- = %12.2f cm\xCE/3\xCEr\n", true},
        {".W2+", " Widerstandsmoment          WË+ = %12.2f cm\xCE/3\xCEr\n", true},
        {".W2-", " Widerstandsmoment          WË- = %12.2f cm\xCE/3\xCEr\n", true},
        {".IT_", " Torsionsträgheitsmoment    I\xCE\\T\xCEr  = %12.2f cm\xCE/4\xCEr\n", false}};
    static const Wertzeile kWoelb[] = {
        {".CM_", " Wölbträgheitsmoment        I\xCE\\\xD0\xCEr  = %12.2f cm\xCE/6\xCEr\n", false},
        {".iM_", " Querschnittsstrecke        i\xCE\\M\xCEr  = %12.2f cm\n", false},
        {".r1_", " Querschnittsstrecke        r\xCE\\┴\xCEr  = %12.2f cm\n", false},
        {".r2_", " Querschnittsstrecke        r\xCE\\Ë\xCEr  = %12.2f cm\n", false},
        {".rom", " Querschnittsstrecke        r\xCE\\\xD0\xCEr  = %12.2f\n", false}};
    // 8 and 5 are the lengths of the two tables; a row added above needs its count raised here.
    // The second table follows on the IMPORT_WOELB bit alone.
    Wertzeilen(f, s, kWerte, 8);
    if (options & IMPORT_WOELB) Wertzeilen(f, s, kWoelb, 5);
    crt_fprintf(f, "#END_OF_TEXT\n#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", 257, 4);
}

// Title and heading are written for any section; values without a key are simply absent from the
// list.
void Print_Import_Dickwandig(FILE* f, const ImportQuerschnitt* s)
{
    if (!f || !s) return;
    crt_fprintf(f, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: %s\n", s->Name);
    crt_fprintf(f, " importiert aus dem Programm \xCEH\xCE_7J-TIRL\xCEr,  Typ: dickwandig (ohne Abbildung)\n");
    crt_fprintf(f, " 1 0 -1 -1 0\n Kennwerte\n");
    // A table of its own, since indentation and wording differ from the thin-walled one and the
    // principal axis angle is a row here.
    static const Wertzeile kWerte[] = {
        {".A__", "     Querschnittsfläche         A   = %12.2f cm\xCE/2\xCEr\n", false},
        {".ALF", "     Hauptachsenwinkel          ║   = %12.2f °\n", false},
        {".I11", "     Trägheitsmoment            I\xCE\\┴\xCEr  = %12.2f cm\xCE/4\xCEr\n", false},
        {".I22", "     Trägheitsmoment            I\xCE\\Ë\xCEr  = %12.2f cm\xCE/4\xCEr\n", false},
        {".W1+", "     Widerstandsmoment          W┴+ = %12.2f cm\xCE/3\xCEr\n", true},
        {".W1-", "     Widerstandsmoment          W┴- = %12.2f cm\xCE/3\xCEr\n", true},
        {".W2+", "     Widerstandsmoment          WË+ = %12.2f cm\xCE/3\xCEr\n", true},
        {".W2-", "     Widerstandsmoment          WË- = %12.2f cm\xCE/3\xCEr\n", true}};
    Wertzeilen(f, s, kWerte, 8);
    crt_fprintf(f, "#END_OF_TEXT\n");
}

// Does its work once and then repeats the stored result until Profiles_Import_Liste_Zuruecksetzen.
int Set_Import_Tabellenfarben(void)
{
    if (g.farben_gesetzt) return g.farben_ergebnis;
    // Marked before the attempt, so a failure is remembered as 0 and not tried again on the next
    // call.
    g.farben_gesetzt = true;
    int c[8];
    // The current colours are fetched first because three entries are replaced below and the
    // others must go back unchanged.
    if (!getZAVTableColours(c)) return g.farben_ergebnis = 0;
    const int hell = Nearest_Color_Index(240, 240, 240);
    c[0] = hell;
    c[1] = hell;
    c[2] = BUTTON_CI;
    return g.farben_ergebnis = setZAVTableColours(c);
}
