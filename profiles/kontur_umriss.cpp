// Outline contours of a wall model: outline segments from the thin-walled run, their chaining
// into rings and contours, the point-in-ring test and the four-arc ellipse.
#include "profiles/kontur_umriss.h"

#include <cmath>
#include <vector>

#include "dozuriro/thin_walled/dwqb.h"
#include "profiles/kontur.h"
#include "profiles/profiles_intern.h"
#include "profiles/wandmodell.h"

namespace {

struct Punkt {
    double y, z, w;
};

// The open segments of the last Calc_Wandmodell_Umrisssegmente.
std::vector<std::vector<Punkt>> g_segmente;

const int kOvalSchritte = 50;

bool Nimmt_Teil(const DwqbUmrissStueck& p)
{
    return (p.flags & DWQB_STUECK_BERECHNET) && !(p.flags & 0x80000000u);
}

double Abstand2(const Punkt& a, const Punkt& b)
{
    return (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

// Direction angle of a line leaving the node: towards its other node, for an arc the tangent.
double Richtung(const ProfilWandmodell* m, const WandmodellLinie* l, bool beginnt)
{
    const WandmodellKnoten* a = m->Knoten[l->Anfangsknoten];
    const WandmodellKnoten* e = m->Knoten[l->Endknoten];
    double dy = e->Y - a->Y, dz = e->Z - a->Z;
    const double c = std::sqrt(dy * dy + dz * dz);
    if (!(c > 0.0)) return 0.0;
    dy /= c;
    dz /= c;
    const double h = l->Bogenstich;
    // Turned towards the bulge (side 1 of the chord for h > 0) by half the central angle.
    double turn = 0.0;
    if (h != 0.0) turn = (h > 0.0 ? 1.0 : -1.0) * 2.0 * std::atan(2.0 * std::fabs(h) / c);
    if (!beginnt) {
        dy = -dy;
        dz = -dz;
        turn = -turn;
    }
    const double cs = std::cos(turn), sn = std::sin(turn);
    return std::atan2(dy * sn + dz * cs, dy * cs - dz * sn);
}

struct Ende {
    int linie;
    int marke;  // 0 the line starts at the node, 1 it ends there
    double winkel;
};

// The segment that follows segment s at the node where s ends; -1 when there is none.
int Folgesegment(const ProfilWandmodell* m, int s)
{
    const int k = s / 2;
    if (k >= m->Linienanzahl) return -1;
    const WandmodellLinie* cur = m->Linien[k];
    const int node = s % 2 == 0 ? cur->Endknoten : cur->Anfangsknoten;
    std::vector<Ende> enden;
    for (int j = 0; j < m->Linienanzahl; ++j) {
        const WandmodellLinie* l = m->Linien[j];
        if (l->Anfangsknoten == node) enden.push_back({j, 0, Richtung(m, l, true)});
        if (l->Endknoten == node) enden.push_back({j, 1, Richtung(m, l, false)});
    }
    for (size_t i = 0; i + 1 < enden.size(); ++i)
        for (size_t j = 0; j + 1 < enden.size() - i; ++j)
            if (enden[j].winkel > enden[j + 1].winkel) std::swap(enden[j], enden[j + 1]);
    const int marke = s % 2 == 0 ? 1 : 0;
    for (size_t i = 0; i < enden.size(); ++i)
        if (enden[i].linie == k && enden[i].marke == marke) {
            const Ende& n = enden[(i + 1) % enden.size()];
            return 2 * n.linie + n.marke;
        }
    return -1;
}

void Punkte_Des_Stuecks(const DwqbUmrissStueck& p, int k, int option, double ey, double ez,
                        std::vector<Punkt>* out)
{
    const int m = p.segmente;
    const bool bogen = (p.flags & DWQB_STUECK_BOGEN) && m > 1;
    int n = 1;
    double step = 0.0;
    bool mitten = false;
    if (bogen && (k == 2 || k == 7)) {
        if (option == 1) {
            n = 2 * m;
            step = 2.0 / (2 * m);
        } else if (option == 2) {
            n = 6;
            step = 1.0 / 3.0;
            mitten = true;
        } else {
            n = m;
            step = 2.0 / m;
        }
    } else if (bogen) {
        if ((option & ~2) != 0) {
            n = m;
            step = 2.0 / m;
        } else {
            n = 2;
            step = 1.0;
        }
    }
    for (int i = 0; i < n; ++i) {
        double y, z;
        Calc_DWQB_Linie_Punkt(-1.0 + i * step, &p, &y, &z);
        out->push_back({y - ey, z - ez, mitten && i % 2 == 1 ? 1.0 : 0.0});
    }
}

} // namespace

int Calc_Wandmodell_Umrisssegmente(const ProfilWandmodell* m, int option)
{
    g_segmente.clear();
    if (!m) return 0;
    Profiles_Rechne_DWQB(m);
    DwqbQuerschnittswerte q;
    if (!Get_DWQB_Querschnittswerte(&q)) return 0;
    const double ey = Dwqb_Slot(q, 23), ez = Dwqb_Slot(q, 24);
    if (m->Linienanzahl <= 0) return 0;
    g_segmente.assign(2 * m->Linienanzahl, {});
    size_t c = 0;
    for (int j = 0; j < m->Linienanzahl && c < g_segmente.size(); ++j) {
        const DwqbUmrissStueck* pieces = Get_DWQB_Linie_Result(j);
        if (!pieces) {
            ++c;
            continue;
        }
        for (int k = 1; k < DWQB_UMRISS_STUECKE && c < g_segmente.size(); ++k) {
            if (!Nimmt_Teil(pieces[k])) continue;
            if (k == 5) {
                ++c;
                continue;
            }
            Punkte_Des_Stuecks(pieces[k], k, option, ey, ez, &g_segmente[c]);
        }
        ++c;
    }
    return static_cast<int>(g_segmente.size());
}

int Build_Kontur_Speicher_aus_Segmenten(const ProfilWandmodell* m, int option)
{
    std::vector<std::vector<Punkt>>& seg = g_segmente;
    const int n = static_cast<int>(seg.size());
    std::vector<char> verbraucht(n, 0);
    std::vector<std::vector<Punkt>> ringe;
    for (int s0 = 0; m && s0 + 1 < n; ++s0) {
        if (verbraucht[s0]) continue;
        verbraucht[s0] = 1;
        std::vector<Punkt> ring = seg[s0];
        for (int cur = s0;;) {
            const int next = Folgesegment(m, cur);
            if (next == s0) {
                if (!ring.empty() && Abstand2(ring.back(), ring.front()) > 1e-6) {
                    Punkt p = ring.front();
                    p.w = 0.0;
                    ring.push_back(p);
                }
                ringe.push_back(ring);
                break;
            }
            // An inconsistent outline: the ring is given up.
            if (next < 0 || next >= n || verbraucht[next]) break;
            const std::vector<Punkt>& add = seg[next];
            size_t from = 0;
            if (!add.empty() && !ring.empty() && Abstand2(add.front(), ring.back()) <= 1e-6) from = 1;
            ring.insert(ring.end(), add.begin() + from, add.end());
            verbraucht[next] = 1;
            cur = next;
        }
    }
    seg.clear();

    // Close points merged; in mode 2 the marked midpoints become arc heights.
    for (std::vector<Punkt>& ring : ringe) {
        std::vector<Punkt> clean;
        for (const Punkt& p : ring)
            if (clean.empty() || Abstand2(p, clean.back()) > 1e-10) clean.push_back(p);
        if (option == 2) {
            std::vector<Punkt> out;
            for (size_t i = 0; i < clean.size(); ++i) {
                if (clean[i].w == 1.0 && !out.empty() && i + 1 < clean.size()) {
                    Punkt& P = out.back();
                    const Punkt& M = clean[i];
                    const Punkt& Q = clean[i + 1];
                    const double L = std::sqrt(Abstand2(P, Q));
                    P.w = L > 0.0 ? ((Q.y - P.y) * (M.z - P.z) - (Q.z - P.z) * (M.y - P.y)) / L : 0.0;
                    continue;
                }
                Punkt p = clean[i];
                if (p.w == 1.0) p.w = 0.0;
                out.push_back(p);
            }
            clean.swap(out);
        }
        ring.swap(clean);
    }

    const int anzahl = static_cast<int>(ringe.size());
    if (!Profiles_Kontur_Reservieren(anzahl)) return 0;
    KonturSpeicher& store = Profiles_Kontur();
    for (int i = 0; i < anzahl; ++i) {
        for (const Punkt& p : ringe[i]) Profiles_Kontur_Anhaengen(i, p.y, p.z, p.w);
        KonturRing& r = store.ringe[i];
        r.flaeche = Profiles_Ring_Flaeche(r.punkte);
        r.punktanzahl = ringe[i].empty() ? 0 : static_cast<int32_t>(ringe[i].size()) - 1;
        store.segmente[i].geschlossen = 1;
    }
    return anzahl > 0 ? Profiles_Konturen_Bilden() : 0;
}

int Is_Punkt_In_Kontur(const KonturPunkt* ring, double y, double z)
{
    if (!ring) return 0;
    const long Y = static_cast<long>(y * 1000.0), Z = static_cast<long>(z * 1000.0);
    std::vector<long> ys, zs;
    for (const KonturPunkt* p = ring; p; p = p->nachher) {
        ys.push_back(static_cast<long>(p->y * 1000.0));
        zs.push_back(static_cast<long>(p->z * 1000.0));
    }
    const size_t n = ys.size();
    for (size_t i = 0; i < n; ++i)
        if (std::labs(Y - ys[i]) <= 1 && std::labs(Z - zs[i]) <= 1) return 0;
    const double Zs = Z + 0.5;
    int count = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double zi = zs[i], zj = zs[j];
        if (!((Zs > zi && Zs < zj) || (Zs > zj && Zs < zi))) continue;
        if (Y > ys[i] + (ys[j] - ys[i]) * (Zs - zi) / (zj - zi)) ++count;
    }
    return count % 2;
}

void Calc_Oval_Ersatzboegen(double a, double b, double* c_out, double* r_out, double* b_c,
                            double* a_r)
{
    auto f = [a, b](double c, double* r) {
        *r = a / b * std::sqrt(std::fmax(0.0, b * b - c * c));
        const double d1 = b - c, d2 = a - *r;
        const double R1 = (d1 * d1 + *r * *r) / (2.0 * d1);
        const double R2 = (d2 * d2 + c * c) / (2.0 * d2);
        return (R1 - d1) * (R2 - d2) - c * *r;
    };
    double cA = 0.8 * b, cB = 0.7 * b, rA, rB;
    double fA = f(cA, &rA), fB = f(cB, &rB);
    double c = cB, r = rB;
    for (int step = 0; step < kOvalSchritte; ++step) {
        if (fA == fB || std::isnan(fA) || std::isnan(fB) || std::fabs(cA - cB) <= 1e-12 * std::fabs(b))
            break;
        c = (cB * fA - cA * fB) / (fA - fB);
        const double fn = f(c, &r);
        if (std::fabs(fB - fn) <= std::fabs(fA - fn)) {
            cA = c;
            fA = fn;
        } else {
            cB = c;
            fB = fn;
        }
    }
    if (c_out) *c_out = c;
    if (r_out) *r_out = r;
    if (b_c) *b_c = b - c;
    if (a_r) *a_r = a - r;
}
