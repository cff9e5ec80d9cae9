// Principal tensile stresses and stirrups after DIN 4227 (service and ultimate state).
#include "bridge/proofs/brnach_schub4227.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bridge/proof_section/br_zerlegung.h"
#include "bridge/proofs/brnach01.h"
#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proofs/brnach_zeile.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proof_section/inpdaten.h"

namespace {

const double kTol = 1e-5;

bool Null(double x) { return std::fabs(x) < kTol; }

// Option head of the member, by byte.
enum { KOPF_VORSPANNUNG = 0, KOPF_BUEGELNEIGUNG = 28, KOPF_SPALTE = 40 };

int32_t Kopfwort(const MaterialTeil1& k, int byte)
{
    int32_t w;
    std::memcpy(&w, k.bytes + byte, sizeof w);
    return w;
}

double Kopfzahl(const MaterialTeil1& k, int byte)
{
    double d;
    std::memcpy(&d, k.bytes + byte, sizeof d);
    return d;
}

// Limits by Tab. 9 column 1 .. 4 (MN/m²).
const double kZeile37[4] = {2.5, 2.8, 3.2, 3.5};           // zone limit; service, limited prestressing
const double kZeile35[4] = {1.0, 1.2, 1.4, 1.5};           // service, full prestressing
const double kT2[4] = {1.8, 2.4, 2.7, 3.0};                // shear and torsion together
const double kT3[4] = {1.4, 1.8, 2.0, 2.2};                // shear alone, torsion alone
const double kT1[4] = {11.0, 16.0, 20.0, 25.0};            // principal compressive stresses

bool Gueltige_Spalte(int spalte) { return spalte >= 1 && spalte <= 4; }

void Grenzwerte(SchubErgebnis4227* erg, int spalte, int vorspannung)
{
    const bool ok = Gueltige_Spalte(spalte);
    const int s = ok ? spalte - 1 : 0;
    erg->grenze_gebrauch = !ok ? 0.0
                           : vorspannung == 0 ? kZeile37[s]
                           : vorspannung == 1 ? kZeile35[s]
                                              : 0.0;
    erg->T2 = ok ? kT2[s] : 0.0;
    erg->T3 = erg->T3b = ok ? kT3[s] : 0.0;
    erg->T1 = ok ? kT1[s] : 0.0;
}

SchubZeile4227& Neue_Zeile(SchubErgebnis4227* erg, const Abschnitt* row, int criterion, int minmax,
                           int element)
{
    SchubZeile4227& z = Append_Ergebnis_Zeile(&erg->rows, &erg->count, row, criterion, minmax, element,
                                              "Schubbruch 001d %d", "Schubbruch 002d %d",
                                              "Calc_Nachweis_Schub_4227");
    for (SchubMaximum4227& m : z.max) m.wert = -1e20;
    return z;
}

// The values of one level that a maximum record keeps.
struct Niveau {
    double normal, S_y, S_z, tau_T, tau, z, b;
};

void Hebe(SchubMaximum4227& m, double wert, const Niveau& n)
{
    if (!Br_Groesser(wert, m.wert)) return;
    m.wert = wert;
    m.normal[0] = n.normal;
    m.normal[1] = 0.0;
    m.S[0] = n.S_y;
    m.S[1] = n.S_z;
    m.tau_T = n.tau_T;
    m.tau = n.tau;
    m.z = n.z;
    m.b = n.b;
}

// Largest utilisation per kind over all rows (a row replaces the kept value only when strictly
// larger), then the governing kind: torsion when at least shear, the combined one only when
// strictly larger than that.
void Ausnutzungen(SchubErgebnis4227* erg, int erste_art, const double grenze[3], double eta_art[3],
                  int32_t zeile_art[3], double* eta, int32_t* zeile)
{
    for (int i = 0; i < erg->count; ++i)
        for (int k = 0; k < 3; ++k) {
            const double e = erg->rows[i].max[erste_art + k].wert / grenze[k];
            if (Br_Groesser(e, eta_art[k])) eta_art[k] = e, zeile_art[k] = i;
        }
    int g = Br_Groesser(eta_art[0], eta_art[1]) ? 0 : 1;
    if (Br_Groesser(eta_art[2], eta_art[g])) g = 2;
    *eta = eta_art[g];
    *zeile = zeile_art[g];
}

// Required stirrups of the row from shear and torsion (beta_S kN/m², A_k cm²); the torsion
// stirrups and the total are -1 when torsion acts on a section without beta_S or A_k.
void Erforderliche_Buegel(SchubZeile4227& z, double beta_S, double A_k, double alpha)
{
    if (!Null(beta_S))
        z.a_Q = 100000.0 * z.tau_max * z.b_tau_max * std::sin(z.theta) /
                (beta_S * std::sin(z.theta + alpha));
    if (Null(beta_S) || Null(A_k))
        z.a_T = Null(z.T) ? 0.0 : -1.0;
    else
        z.a_T = std::fabs(100000000.0 * z.T / (beta_S * A_k));
    z.a_summe = z.a_T < 0.0 ? -1.0 : z.a_Q + z.a_T;
}

// The web of a T-beam or I-section between its junctions with the flanges (z downwards): the
// haunch ends on the web faces, T-beam 4 and 7, I-section 3 and 10 above and 4 and 9 below; a
// face without flange below ends at the soffit. false for the other shapes.
bool Steg_Grenzen(const NachweisUmriss& u, int typ, double* oben, double* unten)
{
    if (typ == QUERSCHNITT_PLATTENBALKEN && u.anzahl >= 10) {
        *oben = std::max(u.z[4], u.z[7]);
        *unten = 1e30;
        return true;
    }
    if (typ == QUERSCHNITT_DOPPELT && u.anzahl >= 12) {
        *oben = std::max(u.z[3], u.z[10]);
        *unten = std::min(u.z[4], u.z[9]);
        return true;
    }
    return false;
}

// Moves the inner level nearest to `ziel` onto it, unless it is already taken.
void Niveau_Auf(double* z, bool* gesetzt, double ziel)
{
    int k = -1;
    for (int i = 1; i + 1 < BR_HZ_NIVEAUS; ++i)
        if (!gesetzt[i] && (k < 0 || std::fabs(z[i] - ziel) < std::fabs(z[k] - ziel))) k = i;
    if (k < 0) return;
    z[k] = ziel;
    gesetzt[k] = true;
}

// Levels, web centres y, cut widths and static moments of a solid section (variant 1) and the
// shear stresses Q S / (b I) of its levels. The levels nearest to the centroid and to the web's
// junctions with the flanges are moved onto them (a junction 0.01 cm inside the web); `steg`
// marks the levels of the web: inside its junctions, never an extreme fibre (no static moment).
void Vollquerschnitt(InpDatensatz* inp, double qy, double qz, SchubErgebnis4227* erg, double* y,
                     double* tau, double* S_y, double* S_z, double* b_zone, bool* steg)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisWertesatz& w1 = nq.werte[1];
    const NachweisUmriss& u = nq.umriss[1];
    Calc_Stegmitte_Niveaus(inp, 1, y, erg->z);
    double oben = -1e30, unten = 1e30;
    const bool gurte = Steg_Grenzen(u, w1.typ, &oben, &unten);
    if (w1.typ != QUERSCHNITT_KREISRING) {
        bool gesetzt[BR_HZ_NIVEAUS] = {};
        Niveau_Auf(erg->z, gesetzt, NW_Zs(w1, 1));
        if (gurte) Niveau_Auf(erg->z, gesetzt, oben + 0.01);
        if (gurte && unten < 1e29) Niveau_Auf(erg->z, gesetzt, unten - 0.01);
    }
    Calc_Schnittbreiten_Statische_Momente(w1.typ, u.y, u.z, NW_Ys(w1, 1), NW_Zs(w1, 1), erg->z, erg->b,
                                          S_y, S_z, nq.werte[0].hoehe, nq.werte[0].innenDurchmesser);
    for (int i = 0; i < BR_HZ_NIVEAUS; ++i)
        steg[i] = erg->b[i] > kTol && std::fabs(S_y[i]) > 1e-3 && erg->z[i] >= oben - kTol &&
                  erg->z[i] <= unten + kTol;
    const double I_y = NW_Iy(w1, 1), I_z = NW_Iz(w1, 1);
    for (int i = 0; i < BR_HZ_NIVEAUS; ++i) {
        const double b = b_zone[i] = erg->b[i];
        // Q S / (b I) with S cm³, b cm and I in the record's 1e4 cm⁴: kN/cm² x 10 / 1e4 = MN/m².
        if (Null(I_y) || Null(I_z) || Null(b)) continue;
        tau[i] = (-qz * S_y[i] / (b * I_y) - qy * S_z[i] / (b * I_z)) * 0.001;
    }
}

// A box girder's web at the levels of its axis (those of the principal tensile stress proof).
// The shear force Q_z acts on each half of the box as Q S / (b I): S the static moment of the
// half of the outline of variant 1 on the web's side below the level, about the centroid of its
// value set 1, and b the web's width normal to its axis where the level cuts the web alone, else
// the cut width of that half (a level in a slab). Q_y adds the shear flow of the thin-walled box
// in its magnitude. The web with the larger shear stress governs (web 1 on ties); zone b spreads
// |Q| over both webs.
void Kastenstege(const NachweisQuerschnitt& nq, double qy, double qz, SchubErgebnis4227* erg,
                 double* y, double* tau, double* S_y, double* b_zone, bool* steg)
{
    KastenStegNiveaus k;
    Calc_Kasten_Steg_Niveaus(nq, &k);
    const NachweisWertesatz& w1 = nq.werte[1];
    const NachweisUmriss& u = nq.umriss[1];
    const double I_y = NW_Iy(w1, 1) * 1e4;  // cm⁴
    double zm[BR_HZ_NIVEAUS], t[2][BR_HZ_NIVEAUS], S[2][BR_HZ_NIVEAUS], b[2][BR_HZ_NIVEAUS];
    bool im_steg[2][BR_HZ_NIVEAUS];
    for (int i = 0; i < BR_HZ_NIVEAUS; ++i) zm[i] = k.niveaus[i] * 0.01;
    double groesste[2] = {0.0, 0.0};
    for (int s = 0; s < 2; ++s) {
        Calc_Hauptzug_Steg_Schub(s, zm, qy, 0.0, t[s]);
        for (int i = 0; i < BR_HZ_NIVEAUS; ++i) {
            double a = 0.0, schnitt = 0.0;
            Calc_Polygon_Below_Level(u.y, u.z, u.anzahl, k.niveaus[i], s == 0 ? -1e9 : 0.0, s == 0 ? 0.0 : 1e9,
                                     NW_Zs(w1, 1), &a, &S[s][i], &schnitt);
            im_steg[s][i] = schnitt <= k.breite_h[s][i] + 0.5 && k.breite[s][i] > 0.0;
            b[s][i] = im_steg[s][i] ? k.breite[s][i] : schnitt;
            // tau = Q S / (b I) x 10 (kN, cm³, cm, cm⁴ to MN/m²).
            if (b[s][i] > 0.0 && !Null(I_y)) t[s][i] += std::fabs(qz * S[s][i]) * 10.0 / (b[s][i] * I_y);
            groesste[s] = Br_Max(groesste[s], t[s][i]);
        }
    }
    const int s = Br_Groesser(groesste[1], groesste[0]) ? 1 : 0;
    for (int i = 0; i < BR_HZ_NIVEAUS; ++i) {
        erg->z[i] = k.niveaus[i];
        erg->b[i] = b[s][i];
        y[i] = k.mitte[s][i];
        tau[i] = t[s][i];
        S_y[i] = S[s][i];
        steg[i] = im_steg[s][i];
        b_zone[i] = k.breite[0][i] + k.breite[1][i];
    }
}

}  // namespace

int Calc_Nachweis_Schub_4227(InpDatensatz* inp, const Abschnitt* row, int zustand, int zone,
                             int criterion, int minmax, int element, MaterialTeil1 kopf, double N,
                             double T, double My, double Mz, double Qy, double Qz, double winkel,
                             SchubErgebnis4227* erg, int anhaengen)
{
    SchubZeile4227& z = anhaengen || erg->count < 1 || !erg->rows
                            ? Neue_Zeile(erg, row, criterion, minmax, element)
                            : erg->rows[erg->count - 1];
    NachweisQuerschnitt& nq = inp->querschnitt;
    const bool bruch = zustand == SCHUB4227_BRUCH;
    const bool zone_b = bruch && zone != 0;
    double my, mz, qy, qz;
    Drehe_Momente(winkel, My, Mz, &my, &mz);
    Drehe_Momente(winkel, Qy, Qz, &qy, &qz);

    inp->norm = 0;
    z.z = 0.85 * cal_d_Schub(inp, my >= 0.0, 0);
    const double t1 = nq.steigungen[0], t2 = nq.steigungen[2];
    if (!Null(t1) || !Null(t2)) qz = Calc_Querkraft_Reduziert(my, qz, N, 0.01 * z.z, t1, t2);
    z.Q = std::sqrt(qy * qy + qz * qz);
    z.T = std::fabs(T);
    NachweisWertesatz& w1 = nq.werte[1];
    // kNm / cm³ x 1000 = MN/m².
    z.tau_T = Null(w1.wt) ? 0.0 : z.T * 1000.0 / w1.wt;

    const int spalte = Kopfwort(kopf, KOPF_SPALTE);
    char regel[MINDESTBEWEHRUNG_TEXT + 1] = "";
    double abstand = 0.0;
    int stab = 0;
    Calc_Part_Mindestbewehrung(1, nq.brueckenArt, spalte, w1, nq.umriss[1], 7, 0, regel, &abstand,
                               &stab, &erg->min_buegel);
    Grenzwerte(erg, spalte, Kopfwort(kopf, KOPF_VORSPANNUNG));

    // Levels and web centres, cut widths and static moments (cm³) of variant 1.
    double y[BR_HZ_NIVEAUS] = {}, S_y[BR_HZ_NIVEAUS] = {}, S_z[BR_HZ_NIVEAUS] = {};
    double sigma[BR_HZ_NIVEAUS] = {}, tau[BR_HZ_NIVEAUS] = {};
    // Width that carries |Q| in shear zone b: a box girder's two webs, else the cut width.
    double b_zone[BR_HZ_NIVEAUS] = {};
    // The levels of the web, where DIN 4227 12.2 and 12.3 limit the principal tensile stresses.
    bool steg[BR_HZ_NIVEAUS] = {};
    if (w1.typ == QUERSCHNITT_HOHLKASTEN)
        Kastenstege(nq, qy, qz, erg, y, tau, S_y, b_zone, steg);
    else
        Vollquerschnitt(inp, qy, qz, erg, y, tau, S_y, S_z, b_zone, steg);
    // A web without height (the haunches reach the soffit, the flanges meet): the section's
    // levels with width and static moment take its place, so that the maxima are of a level.
    if (std::none_of(steg, steg + BR_HZ_NIVEAUS, [](bool b) { return b; }))
        for (int i = 0; i < BR_HZ_NIVEAUS; ++i) steg[i] = erg->b[i] > kTol && std::fabs(S_y[i]) > 1e-3;
    const BrueckenGlobaleinstellungen& g = NachweisGlobaleinstellungen.werte;
    const int ia = g.querschnittNormalkraft ? 1 : 0, im = g.querschnittMoment ? 1 : 0;
    for (int i = 0; i < BR_HZ_NIVEAUS; ++i)
        sigma[i] = Calc_Normal_Stress(1, y[i], erg->z[i], N, my, mz, nq.werte, ia, im);

    auto niveau = [&](int i) { return Niveau{sigma[i], S_y[i], S_z[i], z.tau_T, tau[i], erg->z[i], erg->b[i]}; };
    for (int i = 0; i < BR_HZ_NIVEAUS; ++i) {
        const double X = sigma[i] / 2.0, t = tau[i], tT = z.tau_T;
        z.sigma_Q[i] = X + std::sqrt(X * X + t * t);
        z.sigma_T[i] = X + std::sqrt(X * X + tT * tT);
        const double s = std::fabs(t) + std::fabs(tT);
        z.sigma_QT[i] = X + std::sqrt(X * X + s * s);
        if (!steg[i]) continue;
        Hebe(z.max[SCHUB4227_ZUG_Q], z.sigma_Q[i], niveau(i));
        Hebe(z.max[SCHUB4227_ZUG_T], z.sigma_T[i], niveau(i));
        Hebe(z.max[SCHUB4227_ZUG_QT], z.sigma_QT[i], niveau(i));
    }

    // Stirrup design values and strut angles per level.
    const double alpha = Kopfzahl(kopf, KOPF_BUEGELNEIGUNG);
    const double sa = std::sin(alpha), ca = std::cos(alpha);
    const double T3 = erg->T3;
    z.tau_max = -1.0;
    const bool kasten = w1.typ == QUERSCHNITT_HOHLKASTEN;
    for (int i = 0; i < BR_HZ_NIVEAUS; ++i) {
        // The stirrups of zone b take one web's share of the width that carries |Q|.
        const double b = zone_b ? (kasten ? b_zone[i] / 2.0 : b_zone[i]) : erg->b[i];
        const double ta = std::fabs(tau[i]);
        double theta = std::atan(0.4);
        if (zone_b) {
            if (ta >= kTol) theta = std::atan(Br_Max(0.4, 1.0 - 0.6 * T3 / ta));
            // Zone b: tau = Q / (b z), kN / cm² x 10 = MN/m².
            tau[i] = z.z > 0.0 && b_zone[i] > 0.0 ? z.Q * 10.0 / (z.z * b_zone[i]) : 0.0;
            z.tau_bue_Q[i] = tau[i];
            z.tau_bue_T[i] = std::fabs(z.tau_T);
        } else {
            if (ta >= kTol) theta = std::atan(Br_Max(0.4, (1.0 - 0.6 * T3 / ta) * z.sigma_Q[i] / ta));
            z.tau_bue_Q[i] = std::fabs(tau[i] * sa / (std::sin(alpha + theta) * std::sin(theta)));
            z.tau_bue_T[i] = 2.0 * std::fabs(z.tau_T) * sa / (sa + ca);
        }
        z.tau_bue[i] = z.tau_bue_Q[i] + z.tau_bue_T[i];
        z.tau[i] = tau[i];
        if (Br_Groesser(std::fabs(tau[i]), z.tau_max)) {
            z.tau_max = std::fabs(tau[i]);
            z.theta = theta;
            z.b_tau_max = b;
        }
        Hebe(z.max[SCHUB4227_BUE_Q], z.tau_bue_Q[i], niveau(i));
        Hebe(z.max[SCHUB4227_BUE_T], z.tau_bue_T[i], niveau(i));
        Hebe(z.max[SCHUB4227_BUE_SUMME], z.tau_bue[i], niveau(i));
    }
    if (zone_b) {
        // Cracked in bending: the shear stresses take the place of the principal tensile
        // stresses, also in the row's maxima. Their tau = Q / (b z) takes the width that carries
        // |Q| and no static moment: the maxima list those.
        for (int k : {SCHUB4227_ZUG_Q, SCHUB4227_ZUG_T, SCHUB4227_ZUG_QT}) z.max[k].wert = -1e20;
        auto niveau_b = [&](int i) { return Niveau{sigma[i], 0.0, 0.0, z.tau_T, tau[i], erg->z[i], b_zone[i]}; };
        for (int i = 0; i < BR_HZ_NIVEAUS; ++i) {
            z.sigma_Q[i] = std::fabs(tau[i]);
            z.sigma_T[i] = std::fabs(z.tau_T);
            z.sigma_QT[i] = std::fabs(tau[i]) + std::fabs(z.tau_T);
            if (!steg[i]) continue;
            Hebe(z.max[SCHUB4227_ZUG_Q], z.sigma_Q[i], niveau_b(i));
            Hebe(z.max[SCHUB4227_ZUG_T], z.sigma_T[i], niveau_b(i));
            Hebe(z.max[SCHUB4227_ZUG_QT], z.sigma_QT[i], niveau_b(i));
        }
    }

    // Principal tensile utilisations over all rows.
    if (!bruch) {
        const double L = erg->grenze_gebrauch;
        const double grenze[3] = {L, L, L};
        if (!Null(L))
            Ausnutzungen(erg, SCHUB4227_ZUG_Q, grenze, erg->eta_zug_art, erg->zeile_zug_art,
                         &erg->eta_zug, &erg->zeile_zug);
        return 0;
    }
    const double grenze[3] = {erg->T3, erg->T3b, erg->T2};
    if (!Null(erg->T3) && !Null(erg->T3b) && !Null(erg->T2))
        Ausnutzungen(erg, SCHUB4227_ZUG_Q, grenze, erg->eta_zug_art, erg->zeile_zug_art,
                     &erg->eta_zug, &erg->zeile_zug);

    // The row's utilisation and required stirrups.
    const double T1 = erg->T1;
    const double bue_max = z.max[SCHUB4227_BUE_SUMME].wert;
    if (!Null(T1) && !(bue_max <= 0.0)) z.eta = bue_max / T1;
    z.h = nq.werte[0].hoehe;
    Erforderliche_Buegel(z, nq.material.stahl4227.streckgrenze, w1.ak, alpha);
    double groesste = 0.0;
    for (int i = 0; i < erg->count; ++i)
        if (Br_Groesser(erg->rows[i].a_summe, groesste)) groesste = erg->rows[i].a_summe, erg->zeile_buegel = i;

    // Principal compressive utilisations over all rows.
    if (!Null(T1)) {
        const double druck[3] = {T1, T1, T1};
        Ausnutzungen(erg, SCHUB4227_BUE_Q, druck, erg->eta_druck_art, erg->zeile_druck_art,
                     &erg->eta_druck, &erg->zeile_druck);
        erg->eta_druck2 = erg->eta_druck;
        erg->zeile_druck2 = erg->zeile_druck;
    }
    return 0;
}

int Calc_Nachweis_Schubbruch_4227(InpDatensatz* inp, const Abschnitt* row, int criterion,
                                  int minmax, int element, MaterialTeil1 kopf, double rand, double,
                                  double N, double T, double My, double Mz, double Qy, double Qz,
                                  double winkel, SchubErgebnis4227* erg)
{
    SchubZeile4227& z = Neue_Zeile(erg, row, criterion, minmax, element);
    z.rand = rand;
    const int spalte = Kopfwort(kopf, KOPF_SPALTE);
    if (Gueltige_Spalte(spalte)) erg->zonengrenze = kZeile37[spalte - 1];
    z.zone_b = rand >= erg->zonengrenze ? 1 : 0;
    return Calc_Nachweis_Schub_4227(inp, row, SCHUB4227_BRUCH, z.zone_b, criterion, minmax, element,
                                    kopf, N, T, My, Mz, Qy, Qz, winkel, erg, 0);
}
