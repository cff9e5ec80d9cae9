// Shear and torsion stage of the uniaxial core on the shear design of the proof modules.
#include "stbnch/calc/calc15_schub.h"

#include <algorithm>
#include <cmath>

#include "stbnch/calc/calc15_kern.h"
#include "stbnch/calc/calc15_nachweise.h"
#include "stbnch/calc/linienplot.h"
#include "stbnch/proofs/schub.h"
#include "stbnch/proofs/schub_hilfen.h"

namespace {

// Tolerance for a concrete strain of zero: a smallest strain above -kEps counts as a section
// without a compressed part.
const double kEps = 1.1920928955078125e-07;

// A range test on the enumerators, so it relies on their order: a shape placed between QT_PLATTE
// and QT_SCHALE is treated as a net.
bool Ist_Netz(int typ) { return typ >= QT_PLATTE && typ <= QT_SCHALE; }

// A summary maximum that stays -1 once a value of -0.1 or less reached it.
void Maximum(double* ziel, double wert)
{
    // The latch makes the result independent of the order of the records: 3.2, then -1, then 5.0
    // ends at -1. The limit of -0.1 separates the failure mark -1 from small negative rounding
    // noise, which std::max absorbs.
    if (*ziel <= -0.1) return;
    *ziel = wert <= -0.1 ? -1.0 : std::max(*ziel, wert);
}

// The outputs of the shear design into the result's shear block.
void Kopiere_Block(const SchubbemessungRecord& s, double breite, Calc15Ergebnis* e)
{
    e->schub_1[SB1_RHO_L] = s.rho_l[0];
    for (int j = 0; j < 3; ++j) {
        e->schub_1[SB1_BUEGEL + j] = s.asw[j];
        e->schub_1[SB1_BUEGEL_T + j] = s.asw_T[j];
        e->schub_1[SB1_LAENGS_T + j] = s.Asl_T[j];
    }
    e->schub_1[10] = s.VRd_ct[0];
    e->schub_1[11] = s.theta;
    e->schub_1[12] = s.z;
    e->schub_1[13] = s.dFtd;
    // Places 14 to 16 of schub_1 and place 8 of schub_2 are not set here; Calc_Schubstufe_15 fills
    // them after the design, where they apply.
    e->schub_1[SB1_BREITE] = breite;
    e->schub_2[0] = s.asw_min;
    e->schub_2[1] = s.asw_vor_min;
    e->schub_2[SB2_TOR] = s.VEd_TV[0];
    e->schub_2[3] = s.VEd_TV[1];
    e->schub_2[4] = s.VEd_TV[2];
    e->schub_2[SB2_STREBE] = s.VRd_max;
    e->schub_2[6] = s.TRd_max;
    e->schub_2[SB2_FUGE] = s.fuge_bewehrung;
    for (int j = 0; j < 3; ++j) e->schub_codes[j] = s.bereich[j];
    e->schub_codes[3] = s.fuge_bereich;
    for (int j = 0; j < 3; ++j) e->schub_3[j] = s.interaktion[j];
    e->schub_3[3] = s.t_ef;
    e->schub_3[4] = s.kern;
    e->schub_3[5] = s.fctd;
    e->schub_3[6] = s.vEdi;
    e->schub_3[7] = s.vRdi;
    e->schub_3[8] = s.fuge_winkel;
    e->schub_3[9] = s.vRdi_max;
    e->schub_3[10] = s.fuge_hebelarm;
    e->schub_3[11] = s.rho_l[1];
    e->schub_3[12] = s.rho_l[2];
    for (int j = 0; j < 3; ++j) e->schub_3[13 + j] = s.VRd_ct[j];
}

void Block_Fehler(Calc15Ergebnis* e)
{
    // The handed-over width is overwritten as well. For a circle the stage reads that place as an
    // input and falls back to its own width when it holds less than 0.001.
    for (double& v : e->schub_1) v = -1.0;
    for (double& v : e->schub_2) v = -1.0;
    for (int32_t& v : e->schub_codes) v = -1;
    for (double& v : e->schub_3) v = -1.0;
}

// The cut of a net's design point in the direction θ of its resultant transverse shear: the
// longitudinal reinforcement, d and z/d of the two directions weighted into the cut, N and M of
// the element's membrane and moment triples on the cut, V the resultant shear.
struct Schnitt {
    bool aktiv = false, ueberspringen = false;
    double As_b = 0.0, As_t = 0.0, d = 0.0, zd = 0.0, N = 0.0, M = 0.0, V = 0.0;
};

Schnitt Netz_Schnitt(const Calc15Record* r, int punkt, int rpp, int richtungen,
                     const double* rob)
{
    // Reads the bending results of all records of the point, so these must be complete before the
    // cut is formed. The areas are collected per layer as bottom 1, top 1, bottom 2, top 2, the
    // same order as in rob.
    Schnitt c;
    c.aktiv = true;
    const Calc15Lastsatz& ls = r->Schnittgroessen;
    double As[4] = {0.0, 0.0, 0.0, 0.0};
    double z_min[2] = {1e300, 1e300}, d_r[2] = {0.0, 0.0}, zd_r[2] = {0.0, 0.0};
    // Records per direction: with rpp = 4 and two directions je is 2, so records 0 and 1 belong to
    // the first direction and 2 and 3 to the second. The inner maximum prevents a division by
    // zero, the outer one a je of 0.
    const int je = std::max(rpp / std::max(richtungen, 1), 1);
    for (int i = punkt * rpp; i < (punkt + 1) * rpp && i < ls.Anzahl; ++i) {
        const Calc15Ergebnis& e = r->Ergebnisse[i];
        // A negative area marks a failed bending design. One such record rules out the whole
        // point, because the cut would mix valid and failed layers.
        if (e.As1 < -0.001 || e.As2 < -0.001) c.ueberspringen = true;
        const int dir = (i % rpp) >= je ? 1 : 0;
        As[2 * dir] = std::max(As[2 * dir], e.As1);
        As[2 * dir + 1] = std::max(As[2 * dir + 1], e.As2);
        const double z = e.zd * e.d;
        // The smallest lever arm z governs. d and z/d are taken from that same record so that they
        // stay a matching pair; taking each minimum separately could combine values of different
        // records.
        if (z < z_min[dir]) z_min[dir] = z, d_r[dir] = e.d, zd_r[dir] = e.zd;
    }
    if (c.ueberspringen) return c;
    for (int j = 0; j < 4; ++j) As[j] = std::max(As[j], rob[j]);
    // The layer angles are read from the first record of the point and hold for the whole cut: a1
    // for the first direction, a2 measured from a1 to the second, both in degrees.
    const Calc15Kraft& k = ls.Kraefte[punkt * rpp];
    const double a1 = k.w[4], a2 = k.w[5];
    double theta = 0.0;
    const double* el = nullptr;
    // Without element forces θ, N, M and V stay 0. The caller then drops the record for lack of
    // shear unless it carries torsion.
    if (punkt < ls.Anzahl_Elemente && ls.Elementkraefte) {
        el = ls.Elementkraefte[punkt].w;
        theta = el[17];
        c.V = el[16];
    }
    const double rad = M_PI / 180.0;
    const double c1 = std::cos((theta - a1) * rad), c2 = std::cos((theta - a1 - a2) * rad);
    // Each layer counts with the squared cosine of its angle to the cut. With a1 = 0, a2 = 90 and
    // θ = 30 the factors are 0.75 and 0.25, so bottom areas of 4 and 2 give 3.5.
    c.As_b = c1 * c1 * As[0] + c2 * c2 * As[2];
    c.As_t = c2 * c2 * As[3] + c1 * c1 * As[1];
    const double w1 = c1, w2 = std::cos((a1 + a2 - theta) * rad);
    if (std::fabs(w1 + w2) >= 1.1920929e-07) {
        c.d = (w1 * d_r[0] + w2 * d_r[1]) / (w1 + w2);
        c.zd = (w1 * zd_r[0] + w2 * zd_r[1]) / (w1 + w2);
    }
    if (el) {
        Calc_Ebenenspannung(&c.N, el[1], el[2], el[3], theta);
        Calc_Ebenenspannung(&c.M, el[4], el[5], el[6], theta);
    }
    return c;
}

// Family of the minimum links: 3 ÖNORM, 4 and 21 the Eurocode flags, 2 variant A, else 1.
int Mindestbuegel_Familie(const MaterialSet& m)
{
    // The first flag that is set decides, so the order matters: a set with both the ÖNORM and the
    // EC2 flag is family 3. Netz_Mindestbuegel also relies on 3 to select the design strength of
    // the links.
    return m.Normkennung_Oenorm ? 3 : m.Normkennung_EC2 ? 4 : m.Normkennung_21 ? 21
                                                      : m.Normkennung_Variante ? 2
                                                                               : 1;
}

// Strength (MN/m²) of the link steel of a grade index.
double Buegelstahl_Festigkeit(const MaterialSet& m, int index)
{
    static const double kWerte[] = {220, 420, 500, 500, 500, 870, 420,
                                    550, 550, 600, 600, 550, 600};
    if (index >= 0 && index <= 12) return kWerte[index];
    // Multiplying by Gamma_S takes the design strength of the first steel entry back to the level
    // of the table, for example 434.8 · 1.15 = 500. Without a steel entry the strength is 0.
    if (index == 13) return m.Anzahl_Stahl > 0 && m.Stahl ? m.Stahl[0].Fyd * m.Gamma_S : 0.0;
    if (index == 14) return 420.0;
    return 0.0;
}

// The minimum links of the design points of a net with links per direction.
void Netz_Mindestbuegel(Calc15Record* r, int rpp, int richtungen)
{
    // Fills the link maxima for nets with links per direction, which Calc_Schubstufe_15 leaves out
    // because the directions have to be added first. It expects the governing result to be copied
    // already into the records of each direction.
    const MaterialSet& m = r->Materialien;
    double* S1 = r->Schub_Maxima;
    double* S2 = r->Schub_Maxima_2;
    const int n = r->Schnittgroessen.Anzahl;
    const int je = std::max(rpp / std::max(richtungen, 1), 1);
    for (int p = 0; p + rpp <= n; p += rpp) {
        double L[2] = {0.0, 0.0}, Lf[2] = {0.0, 0.0};
        bool aus[2] = {false, false}, aus_f[2] = {false, false};
        for (int i = p; i < p + rpp; ++i) {
            const Calc15Ergebnis& e = r->Ergebnisse[i];
            const int dir = (i - p) >= je ? 1 : 0;
            const double b = e.schub_1[SB1_BUEGEL];
            // The failure needs its own mark: L starts at 0 and takes the maximum, so a -1 would
            // vanish in it.
            if (b <= -0.1) aus[dir] = aus_f[dir] = true;
            L[dir] = std::max(L[dir], b);
            double bf = b;
            // With this joint variant the links also serve the joint: the larger of the two
            // requirements counts, not their sum.
            if (r->Fuge_Variante == 1) bf = std::max(bf, e.schub_2[SB2_FUGE]);
            if (bf <= -0.1) aus_f[dir] = true;
            Lf[dir] = std::max(Lf[dir], bf);
        }
        double sL = 0.0, sLf = 0.0;
        for (int d = 0; d < std::max(richtungen, 1) && d < 2; ++d) {
            // The directions add up, 2.0 and 1.5 giving 3.5. A failed direction turns the sum into
            // -1, and the test for a negative sum keeps it there even if the next direction is
            // fine.
            sL = aus[d] || sL < 0.0 ? -1.0 : sL + std::max(L[d], 0.0);
            sLf = aus_f[d] || sLf < 0.0 ? -1.0 : sLf + std::max(Lf[d], 0.0);
        }
        if (sLf > 0.001 && sL > 0.001 && r->Buegel_Variante) {
            const int fam = Mindestbuegel_Familie(m);
            const double a = r->Buegelwinkel;
            // Angles above 89° and an angle of practically 0 count as vertical links with factor
            // 1; angles below 45° are held at the value for 45°. An angle of 60° gives 0.866.
            const double sin_a = a > 89.0 || a < 0.001 ? 1.0
                                 : a < 45.0             ? 0.7071067811865475
                                                        : std::sin(a * M_PI / 180.0);
            double fy = Buegelstahl_Festigkeit(m, r->Buegelstahl_Index);
            // Family 3 works with the design strength, for example 500 / 1.15 = 434.8; the other
            // families take the value as it comes from the grade.
            if (fam == 3 && m.Gamma_S > 0.0) fy /= m.Gamma_S;
            const double fck = m.Anzahl_Beton > 0 && m.Beton ? m.Beton[0].Fck : 0.0;
            const double fctm = m.Anzahl_Beton > 0 && m.Beton ? m.Beton[0].Fctm : 0.0;
            const double minimum =
                60.0 * r->Breite * sin_a * Calc_Min_Schubbewehrungsgrad(fam, fck, fctm, fy, m.Nad);
            // The minimum applies to the sum of both directions, and the shortfall is made up in
            // proportion so that their ratio is kept. With 2.0 and 1.0 against a minimum of 4.5
            // the factor is 1.5, giving 3.0 and 1.5.
            if (sL < minimum) {
                for (int i = p; i < p + rpp; ++i) {
                    Calc15Ergebnis& e = r->Ergebnisse[i];
                    if (e.schub_1[SB1_BUEGEL] > 0.001) {
                        e.schub_1[SB1_BUEGEL] *= minimum / sL;
                        e.flags |= 0x4000;
                    }
                }
                sL = minimum;
                if (sLf < minimum) sLf = minimum;
            }
        }
        Maximum(&S1[0], sLf < -0.1 ? -1.0 : sLf);
    }
    // Links already given are a lower bound of the maximum, but they must not lift a maximum
    // latched at -1.
    if (S1[0] > -0.1) S1[0] = std::max(S1[0], r->Buegelbewehrung);
    S2[0] = S1[0];
    // This pass has to follow the copy into S2[0]: flag 0x2000 fails S1[0] but leaves S2[0] as it
    // is, which would be lost if the copy came later.
    for (int i = 0; i < n; ++i) {
        const Calc15Ergebnis& e = r->Ergebnisse[i];
        if (e.flags & 0x1000) S1[0] = S2[0] = -1.0;
        if (e.flags & 0x2000) S1[0] = S2[1] = S1[3] = -1.0;
    }
}

}  // namespace

// Translates the answer bits one by one and only adds flags, so earlier findings of the record
// survive. An answer of 0x208 sets 0x1000 in flags and 0x200 in flags2. The bits 0x1, 0x80 and
// 0x100 have no entry; Calc_Schubstufe_15 evaluates them directly.
void Map_Schub_Bits_15(int32_t antwort, bool netz, uint32_t* flags, uint32_t* flags2)
{
    static const struct {
        int32_t bit;
        uint32_t f1, f2;
    } kTabelle[] = {{0x2, 0x4000, 0},        {0x4, 0x8000, 0},       {0x8, 0x1000, 0},
                    {0x10, 0x10000, 0},      {0x20, 0x2000, 0},      {0x40, 0x20000, 0},
                    {0x200, 0, 0x200},       {0x800, 0x80000000u, 0}, {0x1000, 0, 0x4},
                    {0x2000, 0, 0x8},        {0x4000, 0, 0x10},      {0x8000, 0, 0x20},
                    {0x10000, 0, 0x100},     {0x20000, 0, 0x400},    {0x40000, 0, 0x800},
                    {0x80000, 0, 0x4000}};
    for (const auto& t : kTabelle)
        if (antwort & t.bit) *flags |= t.f1, *flags2 |= t.f2;
    if ((antwort & 0x400) && !netz) *flags |= 0x1000000;
}

// Runs after the bending design, whose areas, d, z/d, x/d and strains it reads from each result.
// Per record it settles the forces and the longitudinal reinforcement, fills the design record,
// runs the design, stores block and flags and updates the maxima. For nets
// Calc_Schub_Netzpunkte_15 then selects the governing record from these blocks.
void Calc_Schubstufe_15(Calc15Record* r, QuerschnittKontext*, int records_per_point, int layers,
                        int erster)
{
    MaterialSet& m = r->Materialien;
    const bool P = m.Normfamilie != 0;
    const int typ = r->Querschnittstyp;
    const bool netz = Ist_Netz(typ), kreis = typ == QT_KREIS;
    const int rpp = std::max(records_per_point, 1);
    const int richtungen = netz ? std::max(layers / 2, 1) : 1;
    const int anzahl = r->Schnittgroessen.Anzahl;
    // For a circle Hoehe is the outer and Gurtdicke the inner radius: 30 and 10 give a depth of 60
    // and, further down, a default width of 60 - 20 = 40.
    const double h = kreis ? 2.0 * r->Hoehe : r->Hoehe;
    const double ri = kreis ? r->Gurtdicke : 0.0;

    // Maxima of the robustness records per layer.
    double rob[4] = {0.0, 0.0, 0.0, 0.0};
    if (P)
        for (int i = erster; i < anzahl; ++i) {
            const Calc15Ergebnis& e = r->Ergebnisse[i];
            // The first two robustness records feed the layers of the first direction, later ones
            // those of the second.
            const int o = i - erster >= 2 ? 2 : 0;
            rob[o] = std::max(rob[o], e.As1);
            rob[o + 1] = std::max(rob[o + 1], e.As2);
        }

    // The record is initialised once and reused in the loop. An input assigned under a condition
    // would therefore carry over to the next record, so each pass has to set its inputs
    // unconditionally.
    SchubbemessungRecord s;
    Init_Schubbemessung_Record(&s);
    const bool schnitt = P && !r->Buegel_Je_Richtung && (typ == QT_PLATTE || typ == QT_SCHALE);
    Schnitt punkt;
    const int ende = P ? std::min(erster, anzahl) : anzahl;
    double* S1 = r->Schub_Maxima;
    double* S2 = r->Schub_Maxima_2;
    for (int i = 0; i < ende; ++i) {
        Calc15Ergebnis* e = &r->Ergebnisse[i];
        const Calc15Kraft& k = r->Schnittgroessen.Kraefte[i];
        // The cut is formed at the first record of a point and kept for the rest. It comes before
        // the skip test, so it is up to date even when that first record is passed over.
        if (schnitt && i % rpp == 0) punkt = Netz_Schnitt(r, i / rpp, rpp, richtungen, rob);
        // Flag 0x2000000 tells Calc_Schub_Netzpunkte_15 to ignore the record when it looks for the
        // governing one.
        if ((e->flags & 0x40) || (schnitt && punkt.ueberspringen)) {
            e->flags |= 0x2000000;
            continue;
        }
        const int je = rpp / richtungen;
        const int richtung = netz && je > 0 && i % rpp >= je ? 2 : 1;
        const int o = richtung == 2 ? 2 : 0;
        double d_b = richtung == 2 ? r->Achsabstand_Unten_2 : r->Achsabstand_Unten;
        double d_t = richtung == 2 ? r->Achsabstand_Oben_2 : r->Achsabstand_Oben;
        if (kreis) d_b = d_t = r->Achsabstand_Unten;
        double zd = e->zd, d = e->d;
        double As1 = e->As1, As2 = e->As2;
        // The robustness areas raise the local values used for shear; the stored bending result
        // stays unchanged.
        if (rob[o] > 0.001) As1 = std::max(As1, rob[o]);
        if (rob[o + 1] > 0.001) As2 = std::max(As2, rob[o + 1]);
        double N = k.w[1], M = k.w[2];
        double V = k.w[7];
        const double T = k.w[8];
        if (schnitt) {
            As1 = punkt.As_b, As2 = punkt.As_t;
            d = punkt.d, zd = punkt.zd;
            N = punkt.N, M = punkt.M, V = punkt.V;
        }

        if (kreis) {
            const double x = e->xd * d;
            if ((std::fabs(e->eps_c_min) >= 0.001 || std::fabs(e->eps_c_max) >= 0.001) &&
                x > 0.001 && x < h - 0.001) {
                // Share of the circumference outside the compression zone, for bars spread evenly
                // along it. With x = h/4 the arc cosine of 0.5 is 60°, so (180 - 60) / 180 = 2/3
                // of the area counts as tension reinforcement.
                const double anteil = (M_PI - std::acos(1.0 - 2.0 * x / h)) / M_PI;
                As1 *= anteil, As2 *= anteil;
            } else {
                As1 = As2 = 0.0;
            }
        }
        // Without shear and torsion the result keeps its block and the maxima are not touched; the
        // QT_SCHEIBE shape is designed regardless.
        if (std::fabs(V) < 0.001 && std::fabs(T) < 0.001 && typ != QT_SCHEIBE) continue;

        // Longitudinal reinforcement of the tension side (A_sl) and of the other side.
        double Asl = 0.0, Asl2 = 0.0;
        int zugseite = 0;  // 1 bottom, 2 top, 0 none
        // A given reinforcement takes precedence over the designed areas and goes to the side in
        // tension from M. With tension but no moment it is halved between both sides, and zugseite
        // stays 0.
        if (r->Schub_Laengsbewehrung > 0.001) {
            const double v = r->Schub_Laengsbewehrung;
            if (M > 0.001)
                Asl = v, zugseite = 1;
            else if (M < -0.001)
                Asl = v, zugseite = 2;
            else if (N > 0.001)
                Asl = Asl2 = v / 2.0;
        } else if (P) {
            // The sign of M decides the tension side. Without a moment the side with the larger
            // area is taken; a net with equal layers alternates by record number so that both
            // faces are examined.
            if (M > 0.001)
                zugseite = 1;
            else if (M < -0.001)
                zugseite = 2;
            else if (netz && std::fabs(As1 - As2) < 0.001)
                zugseite = i % 2 == 0 ? 1 : 2;
            else
                zugseite = As1 >= As2 ? 1 : 2;
            const double min_b = Mindestbewehrung_Lagen[o], min_t = Mindestbewehrung_Lagen[o + 1];
            const double As_z = zugseite == 1 ? As1 : As2, As_d = zugseite == 1 ? As2 : As1;
            const double min_z = zugseite == 1 ? min_b : min_t, min_d = zugseite == 1 ? min_t : min_b;
            // Both tests can hold for a section without strain, so the missing compression takes
            // precedence. Without compression both sides count as tension reinforcement; with all
            // steel compressed nothing counts, except the minimum areas under ÖNORM.
            const bool ohne_druck = e->eps_c_min > -kEps;
            const bool alles_gedrueckt = e->eps_s_max < 0.0 && !ohne_druck;
            if (alles_gedrueckt) {
                if (m.Normkennung_Oenorm) Asl = min_z, Asl2 = min_d;
            } else {
                Asl = std::max(As_z, min_z);
                if (ohne_druck || m.Normkennung_Oenorm) Asl2 = std::max(As_d, min_d);
                if (ohne_druck && Asl > 0.001) e->flags |= 0x8000000;
            }
        }
        // With no distinct tension side the sum is tested, so a given 0.008 split into 0.004 and
        // 0.004 is kept. With a tension side its own area alone decides, and the other side is
        // dropped along with it.
        if ((zugseite ? Asl : Asl + Asl2) < 0.005) Asl = Asl2 = 0.0;

        // Relative values by the shear mode.
        double xi = e->xd, zeta = zd;
        if (r->Schub_Parameter[1] == 1) {
            if (e->xd < 0.001) {
                zeta = 1.0;
                if (N < 0.0) N = -N;
            } else {
                zeta = 0.0;
            }
            // This step follows the one on x/d and therefore wins: for x/d = 0, N = -50 and flag
            // 0x400000, N first becomes 50 and then -50 again.
            if (!(e->flags & 0x400000))
                xi = 0.0;
            else if (N > 0.0)
                N = -N;
        }

        // Section data.
        double breite = r->Breite, breite2 = r->Gurtbreite, t1 = r->Gurtdicke,
               t2 = r->Untergurtdicke;
        int form = typ;
        // A section whose lower part is the wider one is handed over upside down, so the wide part
        // is on top: with h = 60 and Gurtdicke = 15 the upper thickness becomes 45. Moment and
        // edge distances must turn with it. zugseite was set before and still refers to the real
        // position, which the storing of the areas below needs.
        if (typ == QT_PLATTENBALKEN && r->Breite > r->Gurtbreite) {
            std::swap(breite, breite2);
            t1 = h - r->Gurtdicke;
            M = -M;
            std::swap(d_b, d_t);
        }
        if (kreis) {
            breite = e->schub_1[SB1_BREITE] >= 0.001 ? e->schub_1[SB1_BREITE] : h - 2.0 * ri;
            breite2 = 0.0;
            t1 = r->Hoehe;
            t2 = ri;
        } else if (netz) {
            form = 0;
            t1 = t2 = 0.0;
            breite2 = 0.0;
            if (!P) {
                d_b = (r->Achsabstand_Unten + r->Achsabstand_Unten_2) / 2.0;
                d_t = (r->Achsabstand_Oben + r->Achsabstand_Oben_2) / 2.0;
            }
        }
        // The cover of the lever-arm rule; without one the design takes it from d_t and d_b.
        const double c_vl = r->Deckung_Drucklaengsbewehrung > 0.001 ? r->Deckung_Drucklaengsbewehrung : 0.0;
        s.form = form;
        s.bw = breite;
        s.b_oben = breite2;
        s.b_unten = kreis || netz ? 0.0 : r->Untergurtbreite;
        s.h = h;
        s.hf_oben = t1;
        s.hf_unten = t2;
        s.xi = xi;
        s.zeta = zeta;
        s.d = d;
        s.d_2 = r->Betonflaeche * 1e4;
        s.d_3 = r->Traegheitsmoment * 1e4;
        s.z_bezug = r->Schwerpunktabstand;
        s.rand_oben = d_t;
        s.rand_unten = d_b;
        for (double& w : s.wand) w = 0.0;
        s.c_vl = c_vl;
        s.anteil_oben = r->Schub_Zusatzwert_1;
        s.anteil_unten = r->Schub_Zusatzwert_2;
        s.alpha = r->Buegelwinkel;
        s.As2 = Asl2;
        s.N = N;
        s.M = M;
        // Without the partial-factor codes the area comes from the force record, not from the
        // selection above.
        s.Asl = P ? Asl : k.w[6];
        s.VEd = V;
        s.VEd_red = V;
        s.TEd = T;
        s.delta_x = r->Schub_Zusatzwert_4;
        s.delta_M = r->Schub_Zusatzwert_3;
        s.asw_vorh = r->Buegelbewehrung;
        s.material = &m;
        s.bauteilart = P && r->Schub_Option >= 1 ? 2 : r->Schub_Option;
        s.buegelstahl = r->Buegelstahl_Index;
        // Nets with links per direction switch the minimum off here, since it applies to the sum
        // of the directions and Netz_Mindestbuegel checks it later.
        s.mindestbuegel =
            ((typ == QT_PLATTE || typ == QT_SCHALE) && r->Buegel_Je_Richtung) || Unbewehrt
                ? 0
                : r->Buegel_Variante;
        s.zustand_I = Unbewehrt;
        int variante = P ? r->Schub_Parameter[3] : r->Schub_Parameter[0];
        if (typ == QT_SCHEIBE) variante = Unbewehrt && P ? 0 : -1;
        // An unreinforced column is checked as an unreinforced section.
        if (Unbewehrt && typ != QT_SCHEIBE) variante = -1;
        s.bewehrungsmodus = variante;
        s.hoehe_d = P ? 1 : r->Schub_Parameter[2];
        s.mindest_vrdct = Unbewehrt ? 0 : r->Schub_Parameter[4];
        s.fuge = Unbewehrt ? 0 : r->Fugennachweis;
        s.fuge_rauigkeit = r->Fuge_Art;
        s.fuge_ohne_haftung = r->Fuge_Kennwert;
        s.ohne_querkraft = 0;
        s.theta_vereinfacht = r->Schub_Parameter[5];
        s.theta_vorgabe = P ? r->Druckstrebenwinkel : static_cast<double>(r->Schub_Option_Alt);
        s.fuge_buegelwinkel = r->Fuge_Druckstrebenwinkel;
        s.fuge_anteil = r->Fuge_Beiwert_1;
        s.fuge_n = r->Fuge_Beiwert_2;
        s.fuge_breite = r->Schub_Stegbreite;
        s.kreis_faktor = r->Schub_Kreisfaktor;
        s.unbewehrt_faktor = r->Schub_Beiwert;

        const int32_t antwort = Calc_Schubbemessung(P ? 1 : 0, &s);
        Kopiere_Block(s, breite, e);
        e->schub_2[SB2_KAPAZITAET] = Calc_Buegel_Tragfaehigkeit(&s, s.asw[0], 0);
        Map_Schub_Bits_15(antwort, netz, &e->flags, &e->flags2);
        // These corrections must follow Kopiere_Block, which would overwrite them, and precede the
        // maxima, which would otherwise take in the discarded values.
        if (antwort & 0x8)
            for (int j = 0; j < 3; ++j) e->schub_1[SB1_BUEGEL + j] = 0.0;
        if (antwort & (0x10 | 0x20))
            for (int j = 0; j < 3; ++j) e->schub_1[SB1_BUEGEL_T + j] = e->schub_1[SB1_LAENGS_T + j] = 0.0;
        if ((antwort & 0x100) && P) {
            e->flags |= 0x10000000;
            // The ratio is in percent: a width of 100, ρl = 0.5 and d = 20 give 100 · 0.01 · 0.5 ·
            // 20 = 10.
            const double Al = breite * 0.01 * e->schub_1[SB1_RHO_L] * d;
            const int platz = zugseite == 1 ? SB1_AL_UNTEN : zugseite == 2 ? SB1_AL_OBEN : SB1_AL_BEIDE;
            e->schub_1[platz] = Al;
            // Other shapes raise the bending area at once. For nets this waits until the governing
            // record is known, in Netz_Laengsbewehrung.
            if (!netz && zugseite) {
                double& As = zugseite == 1 ? e->As1 : e->As2;
                if (Al > As) {
                    As = Al;
                    double& mx = r->As_Biegung[o + (zugseite == 1 ? 0 : 1)];
                    mx = std::max(mx, Al);
                    e->flags |= 0x10800000;
                }
            }
        }

        // Summary maxima.
        const bool netz_je = P && r->Buegel_Je_Richtung && netz;
        if (!netz_je) {
            const double tj = P && r->Fugennachweis && r->Fuge_Variante == 1 ? e->schub_2[SB2_FUGE]
                                                                              : 0.0;
            const double buegel = e->schub_1[SB1_BUEGEL];
            if (antwort & 0x1) {
                S1[0] = -1.0;
                if (antwort & 0x80) S1[1] = S1[2] = -1.0;
            }
            if (antwort & 0x80) S1[1] = S1[2] = -1.0;
            // Torsion links enter twice, on top of the largest of given links, shear links and
            // joint reinforcement: 1.5 for torsion with 4 for shear and 2 given results in 3 + 4 =
            // 7.
            Maximum(&S1[0], 2.0 * e->schub_1[SB1_BUEGEL_T] +
                                std::max(std::max(r->Buegelbewehrung, buegel), tj));
            Maximum(&S1[1], 2.0 * e->schub_1[SB1_BUEGEL_T + 1] + e->schub_1[SB1_BUEGEL + 1]);
            Maximum(&S1[2], 2.0 * e->schub_1[SB1_BUEGEL_T + 2] + e->schub_1[SB1_BUEGEL + 2]);
            const double fuge = e->schub_2[SB2_FUGE];
            if (fuge <= -0.1 || ((antwort & 0x8) && S2[0] > -0.1)) {
                S2[0] = S2[2] = -1.0;
            } else {
                Maximum(&S2[2], fuge);
                Maximum(&S2[0], std::max(std::max(r->Buegelbewehrung, buegel), tj));
            }
            if (antwort & 0x20) S2[1] = -1.0;
            Maximum(&S2[1], e->schub_1[SB1_BUEGEL_T]);
            if (antwort & 0x1) {
                S1[3] = S1[4] = S1[5] = -1.0;
            } else if (S1[3] > -0.1) {
                for (int j = 0; j < 3; ++j) Maximum(&S1[3 + j], e->schub_1[SB1_LAENGS_T + j]);
            }
        }
        // Comes after the maxima on purpose: the -1 entries written here would otherwise latch
        // them.
        if (e->flags & (0x8 | 0x40 | 0x200 | 0x800)) Block_Fehler(e);
        if (e->flags & 0x400000) e->flags2 |= 0x1000;
    }
}

namespace {

// The longitudinal reinforcement that the governing shear result w of the records p .. p + je
// asks for, added to the bending layers of the point.
void Netz_Laengsbewehrung(Calc15Record* r, int p, int je, int sieger, int rpp, int richtungen,
                          Calc15Ergebnis* w)
{
    const double A_b = std::max(w->schub_1[SB1_AL_UNTEN], 0.0);
    const double A_t = std::max(w->schub_1[SB1_AL_OBEN], 0.0);
    const int je_r = std::max(rpp / std::max(richtungen, 1), 1);
    // Raises the layers of a record, never lowers them, and carries the new areas into the bending
    // maxima so that both stay consistent.
    auto heben = [&](int i, double b, double t) {
        Calc15Ergebnis& e = r->Ergebnisse[i];
        const int o = (i % rpp) >= je_r ? 2 : 0;
        e.As1 = std::max(e.As1, b);
        e.As2 = std::max(e.As2, t);
        e.flags |= 0x800000;
        r->As_Biegung[o] = std::max(r->As_Biegung[o], e.As1);
        r->As_Biegung[o + 1] = std::max(r->As_Biegung[o + 1], e.As2);
    };
    if (r->Buegel_Je_Richtung) {
        heben(sieger, A_b, A_t);
        w->As1 = r->Ergebnisse[sieger].As1;
        w->As2 = r->Ergebnisse[sieger].As2;
        return;
    }
    const Calc15Lastsatz& ls = r->Schnittgroessen;
    const int punkt = p / std::max(rpp, 1);
    const double theta =
        punkt < ls.Anzahl_Elemente && ls.Elementkraefte ? ls.Elementkraefte[punkt].w[17] : 0.0;
    const double a1 = ls.Kraefte[p].w[4], a2 = ls.Kraefte[p].w[5];
    const double rad = M_PI / 180.0;
    const double w1 = std::pow(std::cos((theta - a1) * rad), 2);
    const double w2 = std::pow(std::cos((theta - a1 - a2) * rad), 2);
    const double q = w1 * w1 + w2 * w2;
    double b1 = A_b, b2 = A_b, t1 = A_t, t2 = A_t;
    if (q > 1.1920929e-07) {
        b1 = w2 * A_b / q, b2 = w1 * A_b / q;
        t1 = w2 * A_t / q, t2 = w1 * A_t / q;
    }
    if (r->Bemessungsmodus == 3) {
        // In this design mode both directions get the same area, so the larger one applies to
        // both.
        b1 = b2 = std::max(b1, b2);
        t1 = t2 = std::max(t1, t2);
    }
    for (int i = p; i < p + je; ++i) {
        const bool zwei = (i % rpp) >= je_r;
        heben(i, zwei ? b2 : b1, zwei ? t2 : t1);
    }
}

}  // namespace

// Must run after Calc_Schubstufe_15. A group is the whole point or, with links per direction, the
// records of one direction: four records in two directions form groups of two. Afterwards the
// records of a group share one shear block, unless none of them qualified.
void Calc_Schub_Netzpunkte_15(Calc15Record* r, int records_per_point, int richtungen)
{
    const bool P = r->Materialien.Normfamilie != 0;
    int je = std::max(records_per_point, 1);
    if (r->Buegel_Je_Richtung && P && richtungen > 0) je = std::max(je / richtungen, 1);
    const int anzahl = r->Schnittgroessen.Anzahl;
    for (int p = 0; p + je <= anzahl; p += je) {
        // Under the old codes a record with one of these flags governs only if the group has no
        // candidate without them.
        int bester[2] = {-1, -1};  // 0 normal, 1 with the flags 0x4000 or 0x8000 (old codes)
        for (int i = p; i < p + je; ++i) {
            const Calc15Ergebnis& e = r->Ergebnisse[i];
            if (e.flags & (0x2000000 | 0x1000)) continue;
            const int art = !P && (e.flags & (0x4000 | 0x8000)) ? 1 : 0;
            const double buegel = e.schub_1[SB1_BUEGEL], tor = e.schub_2[SB2_TOR];
            if (P && tor <= 0.001) continue;
            if (bester[art] < 0) {
                bester[art] = i;
                continue;
            }
            const Calc15Ergebnis& b = r->Ergebnisse[bester[art]];
            const double bb = b.schub_1[SB1_BUEGEL];
            bool besser;
            if (!P) {
                besser = buegel > bb + 0.001 ||
                         (std::fabs(buegel - bb) <= 0.001 && tor > b.schub_2[SB2_TOR] + 0.001);
            } else if (buegel > bb + 0.001) {
                // The criteria are ranked, and values within 0.001 count as equal and pass to the
                // next one: more links, then the smaller strut resistance, then more longitudinal
                // reinforcement. Links of 5.0 and 5.0005 tie, so a strut resistance of 400 beats
                // 450.
                besser = true;
            } else if (std::fabs(buegel - bb) > 0.001) {
                besser = false;
            } else if (e.schub_2[SB2_STREBE] < b.schub_2[SB2_STREBE] - 0.001) {
                besser = true;
            } else if (std::fabs(e.schub_2[SB2_STREBE] - b.schub_2[SB2_STREBE]) > 0.001) {
                besser = false;
            } else {
                const double la = std::max(e.schub_1[SB1_AL_UNTEN], e.schub_1[SB1_AL_OBEN]);
                const double lb = std::max(b.schub_1[SB1_AL_UNTEN], b.schub_1[SB1_AL_OBEN]);
                besser = la > lb + 0.001 ||
                         (std::fabs(la - lb) <= 0.001 &&
                          e.schub_1[SB1_AL_BEIDE] > b.schub_1[SB1_AL_BEIDE] + 0.001);
            }
            if (besser) bester[art] = i;
        }
        const int sieger = bester[0] >= 0 ? bester[0] : bester[1];
        if (sieger < 0) continue;
        // A copy, not a reference, because the loop below also overwrites the winner's own entry.
        Calc15Ergebnis w = r->Ergebnisse[sieger];
        if (w.flags & 0x10000000)
            Netz_Laengsbewehrung(r, p, je, sieger, records_per_point, richtungen, &w);
        // Only these flags travel with the block; they are added, so a record keeps its own
        // bending findings.
        const uint32_t schub_flags = 0x1000 | 0x2000 | 0x4000 | 0x8000 | 0x10000 | 0x20000 |
                                     0x1000000 | 0x80000000u | 0x8000000 | 0x10000000;
        for (int i = p; i < p + je; ++i) {
            Calc15Ergebnis& e = r->Ergebnisse[i];
            std::copy(w.schub_1, w.schub_1 + 18, e.schub_1);
            std::copy(w.schub_2, w.schub_2 + 9, e.schub_2);
            std::copy(w.schub_codes, w.schub_codes + 4, e.schub_codes);
            std::copy(w.schub_3, w.schub_3 + 16, e.schub_3);
            e.flags |= w.flags & schub_flags;
        }
    }
    // Has to be last: it adds one value per direction, which is settled only once the governing
    // blocks are copied.
    if (P && r->Buegel_Je_Richtung) Netz_Mindestbuegel(r, records_per_point, richtungen);
}
