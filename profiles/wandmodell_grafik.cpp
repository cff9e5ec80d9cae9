// The thin-walled run of a wall model and its pictures on screen and in the listing.
#include "profiles/wandmodell_grafik.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dozuriro/thin_walled/dwqb.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "profiles/profil.h"
#include "profiles/profiles_intern.h"
#include "profiles/wandmodell.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Goes with kStabWinkel: 60 corners times 0.10472 rad make one full turn, so a change to either
// value needs the matching change to the other.
const int kStabEcken = 60;
const double kStabWinkel = 0.10471975511965977;  // 6 degrees

// The colours are looked up on first use and then kept; gesetzt records that this has happened.
// lineal is a switch and not a colour.
struct Farben {
    bool gesetzt = false;
    int fuellung = 0, kante = 0, lineal = 1, lineal_1 = 0, lineal_2 = 0;
} g_farben;

// The ruler of the last screen drawing, in single precision as the ruler takes it.
struct Linealzustand {
    // massstab is in pixels per model unit. It starts at 1 so that the inverse transforms have a
    // divisor before the first drawing.
    float massstab = 1.0f, y_r = 0.0f, z_o = 0.0f;
    int x0 = 0, y0 = 0;
} g_lineal;

// Fills in the defaults once. Later calls return the stored colours, including those put there by
// Set_Wandmodell_Farben.
const Farben& Aktuelle_Farben(void)
{
    Farben& f = g_farben;
    if (!f.gesetzt) {
        f.gesetzt = true;
        f.fuellung = Nearest_RGB_Color(129, 157, 186);
        f.kante = 0;
        f.lineal = 1;
        f.lineal_1 = Nearest_RGB_Color(237, 228, 203);
        f.lineal_2 = Nearest_RGB_Color(168, 137, 57);
    }
    return f;
}

// One outline to draw: its points and, for a wall line, the line and its model (the ends that
// meet other lines stay open).
struct Umriss {
    int n;
    const double* y;
    const double* z;
    const ProfilWandmodell* modell;
    const WandmodellLinie* linie;
};

struct Ausdehnung {
    double y_min, y_max, z_min, z_max;
};

// Needs u.linie. The comparison is exact, without tolerance: an outline point counts as lying at
// the joint only when both coordinates equal those of the node. A node with a single line is a
// free end and does not count, so the wall is closed there.
bool Am_Anschluss(const Umriss& u, int k)
{
    for (int node : {u.linie->Anfangsknoten, u.linie->Endknoten}) {
        const WandmodellKnoten* N = u.modell->Knoten[node];
        if (N->Linienzahl >= 2 && u.y[k] == N->Y && u.z[k] == N->Z) return true;
    }
    return false;
}

// Edge k to k + 1 (the last to the first) is drawn unless it ends at a node where the wall meets
// other walls.
bool Kante_Sichtbar(const Umriss& u, int k)
{
    // The null test has to come first because Am_Anschluss dereferences linie. The round bar has
    // no line and shows every edge; its edge 59 runs to corner (59 + 1) % 60 = 0.
    return !u.linie || (!Am_Anschluss(u, k) && !Am_Anschluss(u, (k + 1) % u.n));
}

// The entries point into the outline arrays of the model's lines, so the list is valid only until
// the next run replaces them or the model is released. Lines with fewer than two points are left
// out.
std::vector<Umriss> Umrisse(const ProfilWandmodell* m)
{
    std::vector<Umriss> out;
    for (int j = 0; j < m->Linienanzahl; ++j) {
        const WandmodellLinie* l = m->Linien[j];
        if (l->Umrisspunktanzahl > 1) out.push_back({l->Umrisspunktanzahl, l->Umriss_Y, l->Umriss_Z, m, l});
    }
    return out;
}

// The 60-gon of a round bar of radius r.
struct Rundstab {
    double y[kStabEcken], z[kStabEcken];
    explicit Rundstab(double r)
    {
        for (int i = 0; i < kStabEcken; ++i) {
            y[i] = r * std::cos(i * kStabWinkel);
            z[i] = r * std::sin(i * kStabWinkel);
        }
    }
    // The result points into this object's own arrays, so the bar must outlive the list.
    // Mit_Profil keeps it as a local until the callback has returned.
    std::vector<Umriss> Umrisse(void) const { return {{kStabEcken, y, z, nullptr, nullptr}}; }
};

// The smaller of the two ratios, so that the picture fits both ways without distortion: an extent
// of 100 x 200 in a rectangle of 300 x 400 gives min(3, 2) = 2. Callers test Flach first, because
// a zero extent would be a divisor here.
double Massstab(const Ausdehnung& a, double x0, double y0, double x1, double y1)
{
    return std::min((x1 - x0) / (a.y_max - a.y_min), (y1 - y0) / (a.z_max - a.z_min));
}

// Written as negated comparisons so that an extent that is not a number also counts as flat.
bool Flach(const Ausdehnung& a)
{
    return !(a.y_max - a.y_min > 0.0) || !(a.z_max - a.z_min > 0.0);
}

void Bildschirm(const std::vector<Umriss>& umrisse, const Ausdehnung& a, int x0, int y0, int x1,
                int y1)
{
    if (Flach(a)) return;
    const Farben& f = Aktuelle_Farben();
    // The transform is stored even with the ruler switched off, since the outline points below go
    // through the same Calc_Lineal functions. It must be complete before Draw_Lineal, which is
    // handed those functions as callbacks.
    g_lineal.massstab = static_cast<float>(Massstab(a, x0, y0, x1, y1));
    g_lineal.y_r = static_cast<float>(a.y_max);
    g_lineal.z_o = static_cast<float>(a.z_min);
    g_lineal.x0 = x0;
    g_lineal.y0 = y0;
    if (f.lineal) {
        const float s = g_lineal.massstab;
        Set_Lineal_Type(15);
        Set_Lineal_Color(f.lineal_1, f.lineal_2, 4);
        // The viewport leaves 20 pixels on each side of the scaled picture, not of the given
        // rectangle: x0 = 100, a width of 50 and a scale of 2 give 80 to 220.
        Set_Lineal_Viewport(17, x0 - 20, y0 - 20,
                            static_cast<int>(x0 + static_cast<float>(a.y_max - a.y_min) * s) + 20,
                            static_cast<int>(y0 + static_cast<float>(a.z_max - a.z_min) * s) + 20);
        Set_Lineal_Transform(Calc_Lineal_Bild_X, Calc_Lineal_Bild_Y, Calc_Lineal_Modell_Y,
                             Calc_Lineal_Modell_Z);
        Draw_Lineal();
    }
    // Each outline is filled and then edged before the next one, so its edges lie on its own fill,
    // and where outlines overlap the later one is on top.
    for (const Umriss& u : umrisse) {
        std::vector<int> xs(u.n), ys(u.n);
        for (int k = 0; k < u.n; ++k) {
            xs[k] = Calc_Lineal_Bild_X(u.y[k]);
            ys[k] = Calc_Lineal_Bild_Y(u.z[k]);
        }
        pxFgc(f.fuellung);
        pxFill(u.n, xs.data(), ys.data());
        pxFgc(f.kante);
        for (int k = 0; k < u.n; ++k) {
            const int k2 = (k + 1) % u.n;
            if (Kante_Sichtbar(u, k)) pxLine(xs[k], ys[k], xs[k2], ys[k2]);
        }
    }
}

void Listing(FILE* file, const std::vector<Umriss>& umrisse, const Ausdehnung& a, double x0,
             double y0, double x1, double y1)
{
    if (!file || Flach(a)) return;
    const double s = Massstab(a, x0, y0, x1, y1);
    // y_max falls on x0 and z_max on y0, so both axes are reversed against the model. On screen
    // only y is reversed, which is why the Calc_Lineal functions cannot serve here.
    auto X = [&](double y) { return x0 + (a.y_max - y) * s; };
    auto Y = [&](double z) { return y0 + (a.z_max - z) * s; };
    crt_fprintf(file, " 4 2\n");
    for (const Umriss& u : umrisse) {
        crt_fprintf(file, " 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 %d\n", u.n);
        for (int k = 0; k < u.n; ++k) crt_fprintf(file, " %f %f\n", X(u.y[k]), Y(u.z[k]));
        crt_fprintf(file, " 61\n 50 0 0 0\n 60\n");
        // The edges are written one by one after the filled polygon, because those at joints are
        // left out and the rest need not form a closed line.
        for (int k = 0; k < u.n; ++k) {
            const int k2 = (k + 1) % u.n;
            if (!Kante_Sichtbar(u, k)) continue;
            crt_fprintf(file, "1 %f %f", X(u.y[k]), Y(u.z[k]));
            crt_fprintf(file, " %f %f\n", X(u.y[k2]), Y(u.z[k2]));
        }
    }
}

Ausdehnung Modell_Ausdehnung(const ProfilWandmodell* m)
{
    return {m->Y_Min, m->Y_Max, m->Z_Min, m->Z_Max};
}

// The profile of the name through its wall model (released afterwards), or a round bar through
// its 60-gon; nothing for an unknown name or a profile with neither.
template <class Modell_Fn, class Stab_Fn>
void Mit_Profil(const char* name, Modell_Fn modell, Stab_Fn stab)
{
    const StahlprofilEintrag* r = Find_Profil(name);
    if (!r) return;
    // Round bars are handled before any model is built. The first table value is taken as the
    // diameter: 20 gives radius 10 and extents from -10 to 10, which the polygon reaches exactly
    // because 90 degrees is a multiple of its 6 degree step.
    if (r->familie == 'O') {
        const double radius = r->werte[0] / 2.0;
        if (!(radius > 0.0)) return;
        const Rundstab bar(radius);
        stab(bar.Umrisse(), Ausdehnung{-radius, radius, -radius, radius});
        return;
    }
    // The model belongs to this function and is released right after the callback, which must not
    // keep it or its outlines.
    ProfilWandmodell* m = Build_Profil_Wandmodell(r);
    if (m) modell(m);
    Free_Wandmodell(m);
}

} // namespace

// Nodes and lines are passed under their indexes in the model, so results can be fetched by line
// index afterwards. Nodes without lines are skipped, but the others keep their numbers.
int Profiles_Rechne_DWQB(const ProfilWandmodell* m)
{
    Reset_DWQB();
    for (int i = 0; i < m->Knotenanzahl; ++i)
        if (m->Knoten[i]->Linienzahl != 0) Add_DWQB_Knoten(i, m->Knoten[i]->Y, m->Knoten[i]->Z);
    for (int j = 0; j < m->Linienanzahl; ++j) {
        const WandmodellLinie* l = m->Linien[j];
        double w[DWQB_LINIE_WERTE];
        Get_Wandmodell_DWQB_Werte(l, w);
        Add_DWQB_Linie(j, 0, l->Anfangsknoten, l->Endknoten, w);
    }
    // The outlines come from the detailed model, whatever the caller's options.
    const uint32_t optionen = Dwqb_Export.optionen;
    Dwqb_Export.optionen |= DWQB_OPT_DETAIL;
    const int status = Run_DWQB_Calculation();
    // The option word is global and outlives this call, so it is put back whatever the status.
    Dwqb_Export.optionen = optionen;
    return status;
}

int Run_Wandmodell_DWQB(ProfilWandmodell* m)
{
    if (!m) return 0;
    Profiles_Rechne_DWQB(m);
    bool first = true;
    for (int j = 0; j < m->Linienanzahl; ++j) {
        WandmodellLinie* l = m->Linien[j];
        // The old outline is dropped before the result is looked up, so a line without a result
        // ends with null pointers and zero points instead of a stale polygon.
        JUV_FREE(l->Umriss_Y);
        JUV_FREE(l->Umriss_Z);
        l->Umriss_Y = l->Umriss_Z = nullptr;
        l->Umrisspunktanzahl = 0;
        const DwqbUmrissStueck* pieces = Get_DWQB_Linie_Result(j);
        if (!pieces) continue;
        // Points per piece: 0 for a piece left out, 1 for a straight one, and the segment count
        // for an arc, doubled for pieces 2 and 7. An arc of 4 segments gives 8 points as piece 2
        // and 4 as piece 3.
        int counts[DWQB_UMRISS_STUECKE] = {};
        int n = 0;
        for (int k = 0; k < DWQB_UMRISS_STUECKE; ++k) {
            const DwqbUmrissStueck& p = pieces[k];
            if (!(p.flags & DWQB_STUECK_BERECHNET) || (p.flags & 0x80000000u)) continue;
            counts[k] = 1;
            if ((p.flags & DWQB_STUECK_BOGEN) && p.segmente > 1)
                counts[k] = p.segmente * (k == 2 || k == 7 ? 2 : 1);
            n += counts[k];
        }
        if (n == 0) continue;
        l->Umriss_Y = static_cast<double*>(JUV_MALLOC(sizeof(double) * n));
        l->Umriss_Z = static_cast<double*>(JUV_MALLOC(sizeof(double) * n));
        // If either allocation fails, both arrays are given up and the line stays without an
        // outline, while the remaining lines are still processed.
        if (!l->Umriss_Y || !l->Umriss_Z) {
            JUV_FREE(l->Umriss_Y);
            JUV_FREE(l->Umriss_Z);
            l->Umriss_Y = l->Umriss_Z = nullptr;
            continue;
        }
        int i = 0;
        // The parameter starts at -1 and stops short of 1: 4 points lie at -1, -0.5, 0 and 0.5, a
        // single point at -1. The end of a piece is therefore not emitted. The counts add up to n,
        // so i fills the arrays exactly.
        for (int k = 0; k < DWQB_UMRISS_STUECKE; ++k)
            for (int q = 0; q < counts[k]; ++q, ++i)
                Calc_DWQB_Linie_Punkt(-1.0 + q * 2.0 / counts[k], &pieces[k], &l->Umriss_Y[i], &l->Umriss_Z[i]);
        l->Umrisspunktanzahl = n;
        for (int k = 0; k < n; ++k) {
            const double y = l->Umriss_Y[k], z = l->Umriss_Z[k];
            // The first point of the whole run replaces the old extents, so nothing of an earlier
            // run widens them. Without any outline they stay as they were.
            if (first) {
                m->Y_Min = m->Y_Max = y;
                m->Z_Min = m->Z_Max = z;
                first = false;
            }
            m->Y_Min = std::min(m->Y_Min, y);
            m->Y_Max = std::max(m->Y_Max, y);
            m->Z_Min = std::min(m->Z_Min, z);
            m->Z_Max = std::max(m->Z_Max, z);
        }
    }
    return m->Linienanzahl;
}

int Set_Wandmodell_Farben(int fill, int edge, int ruler, int ruler_1, int ruler_2)
{
    // Marks the defaults as set before they are overwritten; otherwise the first drawing would
    // replace the chosen colours with the defaults.
    Aktuelle_Farben();
    Farben& f = g_farben;
    const int v = WANDMODELL_FARBE_VORGABE;
    f.fuellung = fill == v ? Nearest_RGB_Color(129, 157, 186) : fill;
    f.kante = edge == v ? Nearest_RGB_Color(0, 0, 0) : edge;
    f.lineal = ruler;
    f.lineal_1 = ruler_1 == v ? Nearest_RGB_Color(237, 228, 203) : ruler_1;
    f.lineal_2 = ruler_2 == v ? Nearest_RGB_Color(168, 137, 57) : ruler_2;
    return f.lineal;
}

void Draw_Wandmodell(ProfilWandmodell* m, int x0, int y0, int x1, int y1)
{
    if (!m) return;
    // Must come before the next line, which reads the outlines and extents that the run stores in
    // the model.
    Run_Wandmodell_DWQB(m);
    Bildschirm(Umrisse(m), Modell_Ausdehnung(m), x0, y0, x1, y1);
}

int Draw_Wandmodell_Geprueft(ProfilWandmodell* m, int x0, int y0, int x1, int y1)
{
    if (!m) return 0;
    Draw_Wandmodell(m, x0, y0, x1, y1);
    return 1;
}

// A profile with a model takes the full path with a thin-walled run; a round bar goes straight to
// Bildschirm with its polygon.
void Draw_Profil(const char* name, int x0, int y0, int x1, int y1)
{
    Mit_Profil(
        name, [&](ProfilWandmodell* m) { Draw_Wandmodell(m, x0, y0, x1, y1); },
        [&](const std::vector<Umriss>& u, const Ausdehnung& a) { Bildschirm(u, a, x0, y0, x1, y1); });
}

void Write_Wandmodell_Grafik(FILE* file, ProfilWandmodell* m, double x0, double y0, double x1,
                             double y1)
{
    if (!file || !m) return;
    Run_Wandmodell_DWQB(m);
    Listing(file, Umrisse(m), Modell_Ausdehnung(m), x0, y0, x1, y1);
}

void Write_Profil_Grafik(FILE* file, const char* name, double x0, double y0, double x1,
                         double y1)
{
    // Tested before the lookup so that no model is built for nothing.
    if (!file) return;
    Mit_Profil(
        name, [&](ProfilWandmodell* m) { Write_Wandmodell_Grafik(file, m, x0, y0, x1, y1); },
        [&](const std::vector<Umriss>& u, const Ausdehnung& a) { Listing(file, u, a, x0, y0, x1, y1); });
}

// y_r falls on x0 and smaller y lies further right: with y_r = 50, scale 2 and x0 = 100, y = 0
// gives 200. The cast cuts off the fraction.
int Calc_Lineal_Bild_X(double y)
{
    return static_cast<int>((g_lineal.y_r - y) * g_lineal.massstab + g_lineal.x0);
}

int Calc_Lineal_Bild_Y(double z)
{
    return static_cast<int>((z - g_lineal.z_o) * g_lineal.massstab + g_lineal.y0);
}

// Inverse of Calc_Lineal_Bild_X up to the cut-off fraction: in the same example pixel 200 gives 50
// - 100 / 2 = 0.
double Calc_Lineal_Modell_Y(int x)
{
    return g_lineal.y_r - (x - g_lineal.x0) / static_cast<double>(g_lineal.massstab);
}

double Calc_Lineal_Modell_Z(int y)
{
    return (y - g_lineal.y0) / static_cast<double>(g_lineal.massstab) + g_lineal.z_o;
}
