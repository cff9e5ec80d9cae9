// The contour store: rings and contours, caller-built rings with their arcs, the circle, the
// listing graphics and the face file of an extruded member.
#include "profiles/kontur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "juvlib/juv_heap.h"
#include "profiles/kontur_umriss.h"
#include "platform/msvcrt/msvcrt.h"
#include "profiles/profiles_intern.h"
#include "profiles/profiles_test.h"

namespace {

KonturSpeicher g = {};

const double kPi_Halbkreis = 2 * 1.570796327;
const double kPi_Segment = 3.141592654;

void Free_Punkte(KonturPunkt* p)
{
    while (p) {
        KonturPunkt* next = p->nachher;
        JUV_FREE(p);
        p = next;
    }
}

KonturRing* Ring(int kontur, int ring)
{
    if (kontur < 0 || kontur >= g.konturanzahl) return nullptr;
    const Kontur& k = g.konturen[kontur];
    if (ring < 0 || ring > k.loecher) return nullptr;
    KonturRing* r = k.ring;
    for (int i = 0; r && i < ring; ++i) r = r->naechster;
    return r;
}

// Area of the circular segment between a chord c and its arc of height |w|.
double Segmentflaeche(double c, double w)
{
    const double aw = std::fabs(w);
    if (std::fabs(c - 2.0 * aw) / c < 0.0001) return kPi_Halbkreis * w * w / 2.0;
    const double R = (c * c / 4.0 + w * w) / (2.0 * aw);
    const double S = R * R * std::asin(std::fmin(1.0, c / (2.0 * R))) -
                     c / 2.0 * std::sqrt(std::fmax(0.0, R * R - c * c / 4.0));
    return c > 2.0 * aw ? S : kPi_Segment * R * R - S;
}

// Replaces the arc edge from p to its successor by n straight edges.
void Bogen_Aufloesen(KonturPunkt* p, int modus)
{
    const KonturPunkt* q = p->nachher;
    const double w = p->w;
    const double dy = q->y - p->y, dz = q->z - p->z;
    const double c = std::sqrt(dy * dy + dz * dz);
    if (!(c > 0.0) || w == 0.0) return;
    const double R = (4.0 * w * w + c * c) / (8.0 * w);
    const double ny = -dz / c, nz = dy / c;  // towards side 1
    const double my = (p->y + q->y) / 2 + (w - R) * ny, mz = (p->z + q->z) / 2 + (w - R) * nz;
    double phi = 2.0 * std::atan2(c / 2.0, R - w);
    if (w < 0.0) phi = 6.283185307178 - phi;
    const double k = modus == 0 ? 0.06666666666666667 : 0.16666666666666669;
    int n = static_cast<int>(57.295779516178975 * phi * k + 1.0);
    if (n < 1) n = 1;
    double theta = phi / (n + 1);
    if (w > 0.0) theta = -theta;
    const double f = (theta / std::sin(theta) - 1.0) / 2.0 + 1.0;
    double vy = (p->y - my) * f, vz = (p->z - mz) * f;
    const double cs = std::cos(theta), sn = std::sin(theta);
    KonturPunkt* prev = p;
    for (int i = 0; i < n; ++i) {
        const double ry = vy * cs - vz * sn, rz = vy * sn + vz * cs;
        vy = ry;
        vz = rz;
        KonturPunkt* x = static_cast<KonturPunkt*>(JUV_MALLOC(sizeof *x));
        if (!x) break;
        *x = {my + vy, mz + vz, 0.0, prev, prev->nachher};
        prev->nachher->vorher = x;
        prev->nachher = x;
        prev = x;
    }
    p->w = 0.0;
}

void Reverse(KonturPunkt** first, KonturPunkt** last)
{
    // Arc heights move to the reversed edges: new edge i is old edge n - 1 - i, negated.
    int n = 0;
    for (KonturPunkt* p = *first; p; p = p->nachher) ++n;
    std::vector<double> w;
    for (KonturPunkt* p = *first; p; p = p->nachher) w.push_back(p->w);
    KonturPunkt* p = *first;
    while (p) {
        KonturPunkt* next = p->nachher;
        p->nachher = p->vorher;
        p->vorher = next;
        p = next;
    }
    std::swap(*first, *last);
    int i = 0;
    for (KonturPunkt* q = *first; q; q = q->nachher, ++i) q->w = i < n - 1 ? -w[n - 2 - i] : 0.0;
    (*last)->w = (*first)->w;
}

// A vector as three "%.5f" numbers (a negative zero written as 0).
void Schreibe_Vektor(FILE* f, const char* format, const double v[3])
{
    crt_fprintf(f, format, v[0] + 0.0, v[1] + 0.0, v[2] + 0.0);
}

void Schreibe_Punkt(FILE* f, int marke, const double pos[3], const double normale[3])
{
    crt_fprintf(f, " %d", marke);
    Schreibe_Vektor(f, " %.5f %.5f %.5f", pos);
    Schreibe_Vektor(f, " %.5f %.5f %.5f\n", normale);
}

// The point of the section plane at base + 0.01 (y Y + z Z).
void Lage(const double base[3], const double* rahmen, double y, double z, double out[3])
{
    for (int i = 0; i < 3; ++i) out[i] = base[i] + 0.01 * (y * rahmen[3 + i] + z * rahmen[6 + i]);
}

// Unit normal (ny, nz) of the edge from p to its successor; 0, 0 for an edge of no length.
void Kantennormale(const KonturPunkt* p, const KonturPunkt* q, double* ny, double* nz)
{
    const double a = q->z - p->z, b = p->y - q->y;
    const double L = std::sqrt(a * a + b * b);
    *ny = L > 0.0 ? a / L : 0.0;
    *nz = L > 0.0 ? b / L : 0.0;
}

// The successor of point k in a ring of n points (the last one's is the first).
const KonturPunkt* Folgepunkt(const KonturRing* r, const KonturPunkt* p, int k)
{
    return k + 1 < r->punktanzahl ? p->nachher : r->punkte;
}

// Start or end faces: one face per contour (see Write_Kontur_Volumen).
void Stirnflaechen(FILE* f, int gruppe, const double base[3], const double* rahmen, double seite)
{
    const double* X = rahmen;
    for (int c = 0; c < g.konturanzahl; ++c) {
        const Kontur& k = g.konturen[c];
        int V = 0;
        for (const KonturRing* r = k.ring; r; r = r->naechster) V += r->punktanzahl;
        if (k.loecher > 0) V += 2 * k.loecher + 1;
        crt_fprintf(f, "%d %d 0\n", V, gruppe);
        const double n[3] = {seite * 0.01 * X[0], seite * 0.01 * X[1], seite * 0.01 * X[2]};
        Schreibe_Vektor(f, "%.5f %.5f %.5f\n", n);
        const double null3[3] = {0, 0, 0};
        auto ring = [&](const KonturRing* r, bool loch) {
            const KonturPunkt* p = r->punkte;
            for (int i = 0; i < r->punktanzahl; ++i, p = p->nachher) {
                double ny, nz, pos[3], n[3];
                Kantennormale(p, Folgepunkt(r, p, i), &ny, &nz);
                const double cf = 1.0 / std::sqrt(ny * ny + nz * nz + 1.0);
                for (int j = 0; j < 3; ++j)
                    n[j] = 0.01 * (seite * cf * X[j] + cf * ny * rahmen[3 + j] + cf * nz * rahmen[6 + j]);
                Lage(base, rahmen, p->y, p->z, pos);
                Schreibe_Punkt(f, loch && i == 0 ? 999 : 1, pos, n);
            }
        };
        ring(k.ring, false);
        if (k.loecher == 0) continue;
        double aussen[3];
        Lage(base, rahmen, k.ring->punkte->y, k.ring->punkte->z, aussen);
        Schreibe_Punkt(f, 0, aussen, null3);
        for (const KonturRing* h = k.ring->naechster; h; h = h->naechster) {
            ring(h, true);
            double erster[3];
            Lage(base, rahmen, h->punkte->y, h->punkte->z, erster);
            Schreibe_Punkt(f, 0, erster, null3);
            Schreibe_Punkt(f, 999, aussen, null3);
        }
    }
}

} // namespace

KonturSpeicher& Profiles_Kontur(void)
{
    return g;
}

bool Profiles_Kontur_Reservieren(int ringe)
{
    Free_Kontur_Speicher();
    if (ringe <= 0) return true;
    g.ringe = static_cast<KonturRing*>(JUV_CALLOC(ringe, sizeof *g.ringe));
    g.segmente = static_cast<KonturSegment*>(JUV_CALLOC(ringe, sizeof *g.segmente));
    if (!g.ringe || !g.segmente) {
        Free_Kontur_Speicher();
        return false;
    }
    g.ringanzahl = ringe;
    return true;
}

void Profiles_Kontur_Anhaengen(int ring, double y, double z, double w)
{
    KonturRing& r = g.ringe[ring];
    KonturSegment& s = g.segmente[ring];
    KonturPunkt* p = static_cast<KonturPunkt*>(JUV_MALLOC(sizeof *p));
    if (!p) return;
    *p = {y, z, w, s.ende, nullptr};
    if (s.ende)
        s.ende->nachher = p;
    else
        r.punkte = p;
    s.ende = p;
}

double Profiles_Ring_Flaeche(const KonturPunkt* first)
{
    double sum = 0.0;
    for (const KonturPunkt* p = first; p && p->nachher; p = p->nachher) {
        const KonturPunkt* q = p->nachher;
        sum += p->y * q->z - q->y * p->z;
        const double dy = q->y - p->y, dz = q->z - p->z;
        const double c2 = dy * dy + dz * dz;
        if (p->w != 0.0 && c2 >= 1e-8) {
            const double A = Segmentflaeche(std::sqrt(c2), p->w);
            sum += p->w < 0.0 ? 2.0 * A : -2.0 * A;
        }
    }
    return sum / 2.0;
}

int Profiles_Konturen_Bilden(void)
{
    bool set = false;
    for (int i = 0; i < g.ringanzahl; ++i)
        for (const KonturPunkt* p = g.ringe[i].punkte; p; p = p->nachher) {
            if (!set) {
                g.y_min = g.y_max = p->y;
                g.z_min = g.z_max = p->z;
                set = true;
            }
            g.y_min = std::fmin(g.y_min, p->y);
            g.y_max = std::fmax(g.y_max, p->y);
            g.z_min = std::fmin(g.z_min, p->z);
            g.z_max = std::fmax(g.z_max, p->z);
        }
    int n = 0;
    for (int i = 0; i < g.ringanzahl; ++i)
        if (g.segmente[i].geschlossen && g.ringe[i].flaeche > 0.0) ++n;
    JUV_FREE(g.konturen);
    g.konturen = nullptr;
    g.konturanzahl = 0;
    g.flaeche = 0.0;
    if (n == 0) return 0;
    g.konturen = static_cast<Kontur*>(JUV_CALLOC(n, sizeof *g.konturen));
    if (!g.konturen) return 0;
    std::vector<KonturRing*> letzter(n);
    for (int i = 0; i < g.ringanzahl; ++i) {
        KonturRing* r = &g.ringe[i];
        if (!g.segmente[i].geschlossen || !(r->flaeche > 0.0)) continue;
        r->naechster = nullptr;
        g.konturen[g.konturanzahl] = {0, r, r->flaeche};
        letzter[g.konturanzahl++] = r;
    }
    for (int i = 0; i < g.ringanzahl; ++i) {
        KonturRing* r = &g.ringe[i];
        if (!g.segmente[i].geschlossen || !(r->flaeche < 0.0) || !r->punkte) continue;
        for (int c = 0; c < g.konturanzahl; ++c) {
            Kontur& k = g.konturen[c];
            if (!Is_Punkt_In_Kontur(k.ring->punkte, r->punkte->y, r->punkte->z)) continue;
            r->naechster = nullptr;
            letzter[c]->naechster = r;
            letzter[c] = r;
            ++k.loecher;
            k.flaeche += r->flaeche;
            break;
        }
    }
    for (int c = 0; c < g.konturanzahl; ++c) g.flaeche += g.konturen[c].flaeche;
    JUV_FREE(g.segmente);
    g.segmente = nullptr;
    return g.konturanzahl;
}

int Build_Kontur_Speicher_Modell(const ProfilWandmodell* model, int option)
{
    Free_Kontur_Speicher();
    if (!model || Calc_Wandmodell_Umrisssegmente(model, option) == 0) return 0;
    return Build_Kontur_Speicher_aus_Segmenten(model, option);
}

int Get_Kontur_Anzahl(void)
{
    return g.konturanzahl;
}

int Get_Kontur_Grenzen(double* y_min, double* y_max, double* z_min, double* z_max)
{
    if (g.konturanzahl <= 0) return 0;
    if (y_min) *y_min = g.y_min;
    if (y_max) *y_max = g.y_max;
    if (z_min) *z_min = g.z_min;
    if (z_max) *z_max = g.z_max;
    return 1;
}

int Get_Kontur_Lochanzahl(int kontur)
{
    return kontur >= 0 && kontur < g.konturanzahl ? g.konturen[kontur].loecher : 0;
}

int Get_Kontur_Ring_Punktanzahl(int kontur, int ring)
{
    const KonturRing* r = Ring(kontur, ring);
    return r ? r->punktanzahl : 0;
}

int Get_Kontur_Punkt(int kontur, int ring, int punkt, double* y, double* z, double* w)
{
    const KonturRing* r = Ring(kontur, ring);
    if (!r || punkt < 0 || punkt >= r->punktanzahl) return 0;
    const KonturPunkt* p = r->punkte;
    for (int i = 0; p && i < punkt; ++i) p = p->nachher;
    if (!p) return 0;
    if (y) *y = p->y;
    if (z) *z = p->z;
    if (w) *w = p->w;
    return 1;
}

void Free_Kontur_Speicher(void)
{
    for (int i = 0; i < g.ringanzahl; ++i) Free_Punkte(g.ringe[i].punkte);
    JUV_FREE(g.ringe);
    JUV_FREE(g.segmente);
    JUV_FREE(g.konturen);
    g = KonturSpeicher{};
}

void Set_Kontur_Kreis(double durchmesser, int modus)
{
    if (!Profiles_Kontur_Reservieren(1)) return;
    const double r = durchmesser / 2;
    const int n = modus == 1 ? 60 : modus == 2 ? 2 : 24;
    const double w = modus == 2 ? -r : 0.0;
    for (int i = 0; i < n; ++i)
        Profiles_Kontur_Anhaengen(0, r * std::cos(i * 6.283185307 / n), r * std::sin(i * 6.283185307 / n), w);
    Profiles_Kontur_Anhaengen(0, r, 0.0, w);
    KonturRing& ring = g.ringe[0];
    ring.punktanzahl = n;
    ring.flaeche = durchmesser * durchmesser * 0.785398;
    g.konturen = static_cast<Kontur*>(JUV_CALLOC(1, sizeof *g.konturen));
    if (!g.konturen) return;
    g.konturen[0] = {0, &ring, ring.flaeche};
    g.konturanzahl = 1;
    g.flaeche = ring.flaeche;
    g.y_min = g.z_min = -r;
    g.y_max = g.z_max = r;
    JUV_FREE(g.segmente);
    g.segmente = nullptr;
}

int Begin_Kontur_Segmente(int ringe, int bogenmodus)
{
    if (!Profiles_Kontur_Reservieren(ringe)) return 0;
    g.aktueller_ring = 0;
    g.bogenmodus = bogenmodus;
    return 1;
}

int Next_Kontur_Segment(void)
{
    g.aktueller_ring = std::abs(g.aktueller_ring) + 1;
    return g.aktueller_ring;
}

void Add_Kontur_Punkt(double y, double z, double w)
{
    const int i = g.aktueller_ring - 1;
    if (!g.segmente || i < 0 || i >= g.ringanzahl || g.segmente[i].geschlossen) return;
    Profiles_Kontur_Anhaengen(i, y, z, w);
}

void Close_Kontur_Segment(int orientierung)
{
    const int i = g.aktueller_ring - 1;
    if (!g.segmente || i < 0 || i >= g.ringanzahl || g.segmente[i].geschlossen) return;
    KonturRing& r = g.ringe[i];
    KonturSegment& s = g.segmente[i];
    if (!r.punkte) return;
    Profiles_Kontur_Anhaengen(i, r.punkte->y, r.punkte->z, r.punkte->w);
    double area = Profiles_Ring_Flaeche(r.punkte);
    if ((orientierung > 0 && area < 0.0) || (orientierung < 0 && area > 0.0)) {
        Reverse(&r.punkte, &s.ende);
        area = -area;
    }
    if (g.bogenmodus < 2)
        for (KonturPunkt* p = r.punkte; p && p->nachher;) {
            KonturPunkt* next = p->nachher;
            if (p->w != 0.0) Bogen_Aufloesen(p, g.bogenmodus);
            p = next;
        }
    int n = 0;
    for (const KonturPunkt* p = r.punkte; p && p->nachher; p = p->nachher) ++n;
    r.punktanzahl = n;
    r.flaeche = area;
    r.naechster = nullptr;
    s.geschlossen = 1;
    g.aktueller_ring = -g.aktueller_ring;
}

int Build_Konturen(void)
{
    if (g.ringanzahl <= 0 || !g.segmente) return 0;
    return Profiles_Konturen_Bilden();
}

void Write_Kontur_Grafik(FILE* file, double x0, double y0, double x1, double y1)
{
    if (!file || g.konturanzahl <= 0) return;
    const double dy = g.y_max - g.y_min, dz = g.z_max - g.z_min;
    if (!(dy > 0.0) || !(dz > 0.0)) return;
    const double s = std::fmin((x1 - x0) / dy, (y1 - y0) / dz);
    auto X = [&](double y) { return x0 + s * (g.y_max - y); };
    auto Y = [&](double z) { return y0 + s * (g.z_max - z); };
    crt_fprintf(file, " 4 2\n");
    for (int c = 0; c < g.konturanzahl; ++c)
        for (const KonturRing* r = g.konturen[c].ring; r; r = r->naechster) {
            const bool aussen = r == g.konturen[c].ring;
            crt_fprintf(file, " 61\n%s 59\n%s 60\n", aussen ? " 50 104 156 104\n" : " 50 255 255 255\n",
                        aussen ? " 20 33\n" : " 20  0\n");
            crt_fprintf(file, " 18 %d\n", r->punktanzahl);
            const KonturPunkt* p = r->punkte;
            for (int k = 0; k < r->punktanzahl; ++k, p = p->nachher)
                crt_fprintf(file, " %f %f\n", X(p->y), Y(p->z));
            crt_fprintf(file, " 61\n 50 0 0 0\n 60\n");
            p = r->punkte;
            for (int k = 0; k < r->punktanzahl; ++k, p = p->nachher) {
                const KonturPunkt* q = Folgepunkt(r, p, k);
                crt_fprintf(file, "1 %f %f", X(p->y), Y(p->z));
                crt_fprintf(file, " %f %f\n", X(q->y), Y(q->z));
            }
        }
}

void Write_Kontur_Volumen(const ProfilWandmodell* model, FILE* file, int gruppe, int option,
                          const double start[3], const double ende[3], const double rahmen[9])
{
    if (model) Build_Kontur_Speicher_Modell(model, option);
    if (file && start && ende && rahmen && g.konturanzahl > 0) {
        const double null3[3] = {0, 0, 0};
        for (int c = 0; c < g.konturanzahl; ++c)
            for (const KonturRing* r = g.konturen[c].ring; r; r = r->naechster) {
                const KonturPunkt* p = r->punkte;
                for (int k = 0; k < r->punktanzahl; ++k, p = p->nachher) {
                    const KonturPunkt* q = Folgepunkt(r, p, k);
                    double ny, nz, n[3], a[3], b[3], ae[3], be[3];
                    Kantennormale(p, q, &ny, &nz);
                    for (int j = 0; j < 3; ++j) n[j] = 0.01 * (ny * rahmen[3 + j] + nz * rahmen[6 + j]);
                    Lage(start, rahmen, p->y, p->z, a);
                    Lage(start, rahmen, q->y, q->z, b);
                    Lage(ende, rahmen, q->y, q->z, be);
                    Lage(ende, rahmen, p->y, p->z, ae);
                    crt_fprintf(file, "4 %d 1\n", gruppe);
                    Schreibe_Vektor(file, "%.5f %.5f %.5f\n", n);
                    Schreibe_Punkt(file, 0, a, null3);
                    Schreibe_Punkt(file, 0, b, null3);
                    Schreibe_Punkt(file, 0, be, null3);
                    Schreibe_Punkt(file, 0, ae, null3);
                }
            }
        Stirnflaechen(file, gruppe, start, rahmen, -1.0);
        Stirnflaechen(file, gruppe, ende, rahmen, 1.0);
    }
    Free_Kontur_Speicher();
}

void Reset_Kontur_Zustand(void)
{
    Free_Kontur_Speicher();
}
