// The principal tensile stress proof over the height of the webs: cut widths and static moments
// of the solid shapes, the thin-walled model of a box girder and the shear stresses of its webs.
#include "bridge/proofs/brnach01.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/materials/bridge_grades.h"
#include "bridge/proofs/brzeilen.h"
#include "dozuriro/thin_walled/dwqb.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/nchwdata.h"
#include "record/laufzustand.h"
#include "platform/zelkwin/zelkwin.h"

int Build_Hauptzug_Kastenmodell(const double y[6], const double z[6], const HauptzugKastenDicken& t)
{
    Init_DWQB();
    for (int i = 0; i < 6; ++i) Add_DWQB_Knoten(i, y[i], z[i]);
    // Thirds of web 1 (node 0 down to 3) and web 2 (node 1 down to 2).
    const int web[2][2] = {{0, 3}, {1, 2}};
    for (int w = 0; w < 2; ++w) {
        const int a = web[w][0], b = web[w][1];
        for (int k = 1; k <= 2; ++k)
            Add_DWQB_Knoten(6 + 2 * w + k - 1, y[a] + k * (y[b] - y[a]) / 3.0,
                            z[a] + k * (z[b] - z[a]) / 3.0);
    }
    Add_DWQB_Linie_Dicke(0, 0, 1, t.obergurt);
    Add_DWQB_Linie_Dicke(1, 1, 8, t.steg2);
    Add_DWQB_Linie_Dicke(2, 8, 9, t.steg2);
    Add_DWQB_Linie_Dicke(3, 9, 2, t.steg2);
    Add_DWQB_Linie_Dicke(4, 2, 3, t.untergurt);
    Add_DWQB_Linie_Dicke(5, 3, 7, t.steg1);
    Add_DWQB_Linie_Dicke(6, 7, 6, t.steg1);
    Add_DWQB_Linie_Dicke(7, 6, 0, t.steg1);
    Add_DWQB_Linie_Dicke(8, 0, 4, t.kragarm1);
    Add_DWQB_Linie_Dicke(9, 1, 5, t.kragarm2);
    Export_DWQB_Geometrie();
    return Run_DWQB_Calculation();
}

void Calc_Hauptzug_Steg_Schub(int web, const double z[HAUPTZUG_NIVEAUS], double Qy, double Qz,
                              double tau[HAUPTZUG_NIVEAUS])
{
    const int ids[2][3] = {{5, 6, 7}, {3, 2, 1}};
    const DwqbLinie* lines[3];
    for (int i = 0; i < 3; ++i) lines[i] = Find_DWQB_Linie(ids[web == 1 ? 1 : 0][i]);
    for (int i = 0; i < HAUPTZUG_NIVEAUS; ++i) {
        tau[i] = 0.0;
        for (const DwqbLinie* l : lines) {
            if (!l || !l->anfang || !l->ende || !(l->t > 0.0)) continue;
            const double za = l->anfang->z, ze = l->ende->z;
            if (za == ze || (z[i] - za) * (z[i] - ze) > 1e-12 * std::fabs(ze - za)) continue;
            const double p = std::fmin(10.0, std::fmax(0.0, 10.0 * (z[i] - za) / (ze - za)));
            const int k = std::min(9, static_cast<int>(p));
            const double f = p - k;
            const double qz = l->qz[k] + f * (l->qz[k + 1] - l->qz[k]);
            const double qy = l->qy[k] + f * (l->qy[k + 1] - l->qy[k]);
            tau[i] = std::fabs(qz * Qz + qy * Qy) / l->t * 0.001;
            break;
        }
    }
}

namespace {

const double kTol = 1e-5;
bool Null(double x) { return std::fabs(x) < kTol; }

struct Punkt {
    double y, z;
};

Punkt Mitte(Punkt a, Punkt b) { return {(a.y + b.y) / 2.0, (a.z + b.z) / 2.0}; }

// Intersection of the lines a-b and c-d; a when they are parallel.
Punkt Schnitt(Punkt a, Punkt b, Punkt c, Punkt d)
{
    const double ly[2] = {a.y, b.y}, lz[2] = {a.z, b.z}, my[2] = {c.y, d.y}, mz[2] = {c.z, d.z};
    Punkt p = a;
    Intersect_Lines(&p.y, &p.z, ly, lz, my, mz);
    return p;
}

// A box web: corners top left, top right, bottom right, bottom left of the web record.
struct Steg {
    Punkt ecke[4];
    Punkt oben() const { return Mitte(ecke[0], ecke[1]); }
    Punkt unten() const { return Mitte(ecke[3], ecke[2]); }
    // Vertical extent of the axis / its length.
    double Kosinus() const
    {
        const Punkt a = oben(), b = unten();
        const double l = std::hypot(b.y - a.y, b.z - a.z);
        return l > kTol ? std::fabs(b.z - a.z) / l : 1.0;
    }
};

Steg Lies_Steg(const NachweisStegblock& b, int s)
{
    Steg w;
    for (int i = 0; i < 4; ++i) w.ecke[i] = {b.steg[s][STEG_Y + i], b.steg[s][STEG_Z + i]};
    return w;
}

// Web centre and width (normal to the axis, and horizontal) of the web at level z; width 0 off
// the faces.
void Steg_Niveau(const Steg& w, double z, double* mitte, double* breite, double* breite_h)
{
    const double ly[2] = {0.0, 1.0}, lz[2] = {z, z};
    double ya = 0.0, yb = 0.0, za = z, zb = z;
    const double ay[2] = {w.ecke[0].y, w.ecke[3].y}, az[2] = {w.ecke[0].z, w.ecke[3].z};
    const double by[2] = {w.ecke[1].y, w.ecke[2].y}, bz[2] = {w.ecke[1].z, w.ecke[2].z};
    if (Intersect_Lines(&ya, &za, ly, lz, ay, az) != 1 || Intersect_Lines(&yb, &zb, ly, lz, by, bz) != 1) {
        *mitte = w.oben().y;
        *breite = *breite_h = 0.0;
        return;
    }
    *mitte = (ya + yb) / 2.0;
    *breite_h = std::fabs(yb - ya);
    *breite = *breite_h * w.Kosinus();
}

// The thin-walled box from the web records and the part table of variant 0 (cm -> m), and the
// levels from node 3 up to node 0 (cm).
void Kasten(const NachweisQuerschnitt& nq, const Steg web[2], double niveaus[HAUPTZUG_NIVEAUS])
{
    const NachweisWertesatz& w = nq.werte[0];
    const NachweisUmriss& u = nq.umriss[0];
    const double t_oben = (w.teilDicke[1] + w.teilDicke[3]) / 2.0;
    const double t_unten = (w.teilDicke[2] + w.teilDicke[5]) / 2.0;
    // Flange axes: the inner top and bottom corners of the webs moved by half the flange.
    const Punkt o1 = {web[0].ecke[1].y, web[0].ecke[1].z + t_oben / 2.0};
    const Punkt o2 = {web[1].ecke[0].y, web[1].ecke[0].z + t_oben / 2.0};
    const Punkt u1 = {web[0].ecke[2].y, web[0].ecke[2].z - t_unten / 2.0};
    const Punkt u2 = {web[1].ecke[3].y, web[1].ecke[3].z - t_unten / 2.0};
    Punkt k[6];
    k[0] = Schnitt(web[0].oben(), web[0].unten(), o1, o2);
    k[1] = Schnitt(web[1].oben(), web[1].unten(), o1, o2);
    k[2] = Schnitt(web[1].oben(), web[1].unten(), u1, u2);
    k[3] = Schnitt(web[0].oben(), web[0].unten(), u1, u2);
    // Ends of the top flange: the cantilever tips (outline points 15, 16 left and 4, 5 right).
    k[4] = u.anzahl > 16 ? Mitte({u.y[15], u.z[15]}, {u.y[16], u.z[16]}) : k[0];
    k[5] = u.anzahl > 16 ? Mitte({u.y[4], u.z[4]}, {u.y[5], u.z[5]}) : k[1];
    double y[6], z[6];
    for (int i = 0; i < 6; ++i) y[i] = k[i].y * 0.01, z[i] = k[i].z * 0.01;
    auto dicke = [](const Steg& s) {
        const double b = (std::fabs(s.ecke[1].y - s.ecke[0].y) + std::fabs(s.ecke[2].y - s.ecke[3].y)) / 2.0;
        return b * s.Kosinus();
    };
    const HauptzugKastenDicken t = {t_oben * 0.01,        dicke(web[1]) * 0.01, t_unten * 0.01,
                                    dicke(web[0]) * 0.01, w.teilDicke[0] * 0.01, w.teilDicke[4] * 0.01};
    Build_Hauptzug_Kastenmodell(y, z, t);
    for (int i = 0; i < HAUPTZUG_NIVEAUS; ++i) niveaus[i] = k[3].z - i * (k[3].z - k[0].z) / 30.0;
}

// Step 8: each row's utilisation, then the record's largest one.
void Ausnutzung(HauptzugErgebnis* erg, int stege)
{
    if (Null(erg->f_ctk005) || erg->count <= 0) return;
    if (stege >= 1)
        for (int i = 0; i < erg->count; ++i) {
            HauptzugZeile& z = erg->rows[i];
            // A ratio that is no number is taken: it fails the row.
            const double r1 = z.steg[0].sigma_1 / erg->f_ctk005;
            if (stege == 1) {
                if (!(r1 <= -1.0)) z.eta_hz = r1, z.steg_massgebend = 0.0;
                continue;
            }
            const double r2 = z.steg[1].sigma_1 / erg->f_ctk005;
            if (r1 <= -1.0 && r2 <= -1.0) continue;
            const bool zweiter = Br_Groesser(r2, r1);
            z.eta_hz = zweiter ? r2 : r1;
            z.steg_massgebend = zweiter ? 1.0 : 0.0;
        }
    for (int i = 0; i < erg->count; ++i)
        if (Br_Groesser(erg->rows[i].eta_hz, erg->eta_max)) erg->eta_max = erg->rows[i].eta_hz, erg->governing = i;
}

}  // namespace

void Calc_Kasten_Steg_Niveaus(const NachweisQuerschnitt& nq, KastenStegNiveaus* out)
{
    const Steg web[2] = {Lies_Steg(nq.stege, 0), Lies_Steg(nq.stege, 1)};
    Kasten(nq, web, out->niveaus);
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < HAUPTZUG_NIVEAUS; ++i)
            Steg_Niveau(web[s], out->niveaus[i], &out->mitte[s][i], &out->breite[s][i], &out->breite_h[s][i]);
}

int Calc_Nachweis_Hauptzugspannungen(InpDatensatz* inp, const Abschnitt*, int, int leitgroesse,
                                     int maximum, int element, double N, double T, double My,
                                     double Mz, double Qy, double Qz, double winkel,
                                     HauptzugErgebnis* erg)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    double my, mz, qy, qz;
    Drehe_Momente(winkel, My, Mz, &my, &mz);
    Drehe_Momente(winkel, Qy, Qz, &qy, &qz);

    if (erg->count < 0) {
        Log_Nachweis_Message(6201, 3, "Hauptzugspannungen 001d %d", element);
        std::exit(0);
    }
    void* neu = JUVRealloc(__FILE__, __LINE__, "Calc_Nachweis_Hauptzugspannungen", erg->rows,
                           static_cast<size_t>(erg->count + 1) * sizeof(HauptzugZeile));
    if (!neu) {
        Log_Nachweis_Message(6201, 3, "Hauptzugspannungen 002d %d", element);
        std::exit(0);
    }
    erg->rows = static_cast<HauptzugZeile*>(neu);
    HauptzugZeile& zeile = erg->rows[erg->count++];
    std::memset(&zeile, 0, sizeof zeile);
    Format_Extremierung_Label(leitgroesse, maximum, zeile.label);
    zeile.gelistet = -1;
    zeile.leitgroesse = leitgroesse;
    zeile.maximum = maximum;

    const int v = Get_Lauf_Anwendungsnummer() == 11 ? 1 : 2;
    NachweisWertesatz& wv = nq.werte[v];
    erg->f_ctk005 = Calc_f_ctk005(nq.material.beton.f_ck, 2200.0) * 0.001;

    // Top and bottom edge inclinations.
    const double t1 = nq.steigungen[0], t2 = nq.steigungen[2];
    const double d = cal_d_Schub(inp, my >= 0.0, 0);
    if (!Null(t1) || !Null(t2)) qz = Calc_Querkraft_Reduziert(my, qz, N, 0.009 * d, t1, t2);

    zeile.tau_T = Null(wv.wt) ? 0.0 : T * 1000.0 / wv.wt;

    const BrueckenGlobaleinstellungen& g = NachweisGlobaleinstellungen.werte;
    const int ia = g.querschnittNormalkraft ? 2 : 0, im = g.querschnittMoment ? 2 : 0;
    double y[BR_NIVEAUS] = {}, b[BR_NIVEAUS] = {}, Sy[BR_NIVEAUS] = {}, Sz[BR_NIVEAUS] = {};
    double sigma[BR_NIVEAUS] = {}, tau[BR_NIVEAUS] = {};
    const double null[BR_NIVEAUS] = {};
    const int stege = std::min(nq.stege.anzahl, 2);  // more webs count as two

    if (nq.werte[0].typ != QUERSCHNITT_HOHLKASTEN) {
        Calc_Stegmitte_Niveaus(inp, 2, y, erg->niveaus);
        const NachweisUmriss& u = nq.umriss[v];
        Calc_Schnittbreiten_Statische_Momente(wv.typ, u.y, u.z, NW_Ys(wv, 1), NW_Zs(wv, 1), erg->niveaus, b,
                                              Sy, Sz, nq.werte[0].hoehe, nq.werte[0].innenDurchmesser);
        const double Iy = NW_Iy(wv, 1), Iz = NW_Iz(wv, 1);
        for (int i = 0; i < BR_NIVEAUS; ++i) {
            sigma[i] = Calc_Normal_Stress(1, y[i], erg->niveaus[i], N, my, mz, nq.werte, ia, im);
            // tau = Q S / (b I) in kN/m2 x 0.001 with S, b, I in m (cm3, cm and the record's
            // 1e4 cm4 converted).
            if (Null(Iy) || Null(Iz) || Null(b[i])) continue;
            const double bm = b[i] * 0.01;
            tau[i] = (-qz * Sy[i] * 1e-6 / (bm * Iy * 1e-4) - qy * Sz[i] * 1e-6 / (bm * Iz * 1e-4)) * 0.001;
        }
        Find_Max_Hauptzugspannung(erg->niveaus, zeile.sigma_1[0], sigma, null, tau, b, zeile.tau_T,
                                  &zeile.steg[0], Sy, Sz);
    } else {
        KastenStegNiveaus k;
        Calc_Kasten_Steg_Niveaus(nq, &k);
        double zm[BR_NIVEAUS];
        for (int i = 0; i < BR_NIVEAUS; ++i) erg->niveaus[i] = k.niveaus[i], zm[i] = k.niveaus[i] * 0.01;
        for (int s = 0; s < 2; ++s) {
            for (int i = 0; i < BR_NIVEAUS; ++i)
                sigma[i] = Calc_Normal_Stress(1, k.mitte[s][i], k.niveaus[i], N, my, mz, nq.werte, ia, im);
            Calc_Hauptzug_Steg_Schub(s, zm, qy, qz, tau);
            Find_Max_Hauptzugspannung(erg->niveaus, zeile.sigma_1[s], sigma, null, tau, k.breite[s],
                                      zeile.tau_T, &zeile.steg[s], Sy, Sz);
        }
    }
    Ausnutzung(erg, stege);
    return 0;
}
