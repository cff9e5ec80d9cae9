// Minimum reinforcement rules of the uniaxial design (column, compression member, bending, the
// given minimum of the old codes).
#include "stbnch/calc/calc15_mindest.h"

#include <algorithm>
#include <cmath>

#include "nad/nad_ec2.h"
#include "nad/nad_ec69.h"
#include "stbnch/section/querschnitt_kontext.h"

namespace {

// The first two flags are set here when a layer is raised. The two on the next line are only read:
// F_ZUG_KLEIN in flags, F2_DRUCK in flags2, so they must be set before the rules run.
const uint32_t F_MINDEST = 0x4, F_ANGEHOBEN = 0x200000;
const uint32_t F_ZUG_KLEIN = 0x20000000, F2_DRUCK = 0x2000;

// The annex values of one compression-member rule: lower limit a (share of the concrete area),
// factor b of the axial force, switch s (1: b is the value itself).
struct Stuetzenwerte {
    double a = 0.0, b = 0.0;
    int s = 0;
};

// Without an annex, or for a code family other than the two tested, everything stays 0: the column
// rule then goes on to its formula.
Stuetzenwerte Annex_Stuetze(const MaterialSet& m)
{
    Stuetzenwerte w;
    const NadEC2Parameter* nad = m.Nad;
    if (!nad) return w;
    if (m.Normkennung_EC2) {
        w.a = nad->Untergrenze_As_min_Stuetze, w.b = nad->Faktor_As_min_Stuetze;
        w.s = nad->Form_As_min_Stuetze;
    } else if (m.Normkennung_21) {
        w.a = nad->Untergrenze_As_min_Stuetze_Bruecke, w.b = nad->Faktor_As_min_Stuetze_Bruecke;
        w.s = nad->Form_As_min_Stuetze_Bruecke;
    }
    return w;
}

// The annex block carries no switch that allows the robustness reinforcement: it reads as 0.
const int kAnnexErsterSchalter = 0;

// Raises a layer to its minimum: rules 1 and 2 raise every value above -0.001, the bending rule
// and the old codes' minimum only values above 0.01.
void Anheben(double* as, double* as_min, double wert, double untergrenze, uint32_t flag,
             Calc15Ergebnis* e)
{
    // The minimum is stored even when the layer already has enough steel. A layer at or below
    // untergrenze is left as it is, so the bending rule adds nothing to an empty layer.
    if (as_min) *as_min = wert;
    if (*as > untergrenze && *as < wert) {
        *as = wert;
        e->flags |= flag;
    }
}

// Returns the total of both layers; the caller halves it. With s = 1 the annex value is returned
// before the area or the axial force counts.
double Stuetzenregel(const MaterialSet& m, double A, double N, double fcd, double fyd)
{
    const bool f34 = m.Normkennung_EC2 || m.Normkennung_21;
    const Stuetzenwerte w = Annex_Stuetze(m);
    if (f34 && kAnnexErsterSchalter == 0 && w.s == 1) return w.b;
    if (m.Normkennung_Oenorm) return 28.0 * A;
    double tot = 15.0 * A;
    // N is in kN and fcd in MN/m², so the limit is 0.3 · A · fcd. For A = 0.2 and fcd = 20 it is
    // 1200 kN; N = -1500 with fyd = 435 then gives 1.5 · 1500 / 435 = 5.17 cm², between 3.0 and
    // the cap of 6.0.
    if (std::fabs(N) >= 300.0 * A * fcd) {
        if (Get_Norm_Variante() == 1) {
            tot = m.Normkennung_Variante ? 15.0 * A : 30.0 * A;
        } else {
            tot = fyd > 0.0 ? std::max(15.0 * A, 1.5 * std::fabs(N) / fyd) : 15.0 * A;
            if (!f34) tot = std::min(tot, 30.0 * A);
        }
    }
    return tot;
}

double Druckgliedregel(const MaterialSet& m, double A, double N, double fyd)
{
    // Guards the divisions below; the minimum is then 0.
    if (fyd <= 0.0) return 0.0;
    if (m.Normkennung_EC2 || m.Normkennung_21) {
        const Stuetzenwerte w = Annex_Stuetze(m);
        // The factor 10 turns kN over MN/m² into cm²: b = 0.1, N = -1000 and fyd = 435 give 2.30
        // cm². With a = 0.002 and A = 0.2 the lower limit of 4.0 cm² governs.
        const double u = w.s == 1 ? w.b : w.b * 10.0 * std::fabs(N) / fyd;
        return std::max(w.a * A * 1e4, u);
    }
    double tot = 1.5 * std::fabs(N) / fyd;
    if (m.Normkennung_Oenorm)
        tot = std::max(tot, 28.0 * A);
    else if (m.Normkennung_Variante)
        tot = std::max(tot, 30.0 * A);
    return tot;
}

// The bending rule's width · lever arm · ratio (cm²).
double Biegeregel(const Calc15Record* r, double M_d, double d, double fctm, double fyd,
                  int klasse)
{
    const MaterialSet& m = r->Materialien;
    const int typ = r->Querschnittstyp;
    const double h = r->Hoehe, zs = r->Schwerpunktabstand;
    const double b1 = r->Breite, b2 = r->Gurtbreite, t1 = r->Gurtdicke;
    const double b3 = r->Untergurtbreite, t2 = r->Untergurtdicke;
    double rho = 0.0, z = 0.0;
    bool negativ = false;
    if (m.Normkennung_EC2 || m.Normkennung_21) {
        if (kAnnexErsterSchalter != 0) return 0.0;
        const NadEC2Parameter* nad = m.Nad;
        if (!nad) return 0.0;
        // With this form the annex factor is itself the minimum, so width and lever arm play no
        // part.
        if (nad->Form_As_min_Balken == 1) return nad->Faktor_As_min_Balken;
        rho = std::max(nad->Untergrenze_As_min_Balken,
                       fyd > 0.0 ? nad->Faktor_As_min_Balken * fctm / fyd : 0.0);
        z = d;
    } else if (m.Normkennung_Oenorm) {
        // 1.22 / fyd governs only for fyd below about 436; above that 0.0028 holds.
        rho = std::max(fyd > 0.0 ? 1.22 / fyd : 0.0, 0.0028);
        const double fw = Beton_Wuerfelfestigkeit_15(klasse);
        // A cube strength of 50 raises the ratio by the factor 1.15. An unknown class gives 0 and
        // so no increase.
        if (fw > 40.0) rho *= 1.0 + 0.3 * (fw - 40.0) / 20.0;
        negativ = M_d <= 0.001;
        // zs is measured from the top edge, so z is the depth of the zone above the centroid for a
        // moment up to 0.001, else of the zone below it.
        z = negativ ? zs : h - zs;
    } else {
        return 0.0;
    }
    double w = b1;
    if (typ == QT_KREIS) {
        const double ri = r->Gurtdicke;
        w = ri >= 0.001 ? 2.0 * (h - ri) : 0.7853981633974483 * h;
    } else if (negativ && (typ == QT_PLATTENBALKEN || typ == QT_I)) {
        // Mean width of the zone above the centroid: b2 = 1.5, t1 = 0.2, b1 = 0.3 and zs = 0.3
        // give (0.30 + 0.03) / 0.3 = 1.1.
        w = zs < t1 ? b2 : (b2 * t1 + b1 * (zs - t1)) / zs;
    } else if (typ == QT_I) {
        // The same averaging for the zone below the centroid with the bottom flange. A T-beam
        // keeps the web width b1 here.
        const double hw = h - zs;
        w = hw < t2 ? b3 : (b1 * (hw - t2) + b3 * t2) / hw;
    }
    return w * z * rho;
}

}  // namespace

double Beton_Wuerfelfestigkeit_15(int klasse)
{
    static const double kWerte[] = {15, 25, 35, 45, 55, 15, 20, 25, 30,
                                    37, 45, 50, 55, 60, 67, 75, 85};
    // The index -1, which the caller passes when there is no concrete entry, ends in the 0 branch.
    return klasse >= 0 && klasse < static_cast<int>(sizeof kWerte / sizeof kWerte[0])
               ? kWerte[klasse]
               : 0.0;
}

void Apply_Mindestbewehrung_15(const Calc15Record* r, const QuerschnittKontext* ctx, int T,
                               int richtung, double N_d, double M_d, Calc15Ergebnis* e)
{
    const MaterialSet& m = r->Materialien;
    const int typ = r->Querschnittstyp;
    const double A = r->Betonflaeche;
    // Only the first steel entry counts; without one fyd is 0, which the rules test before
    // dividing.
    const double fyd = m.Anzahl_Stahl > 0 && m.Stahl ? m.Stahl[0].Fyd : 0.0;
    // The steel entry carries one design yield strength for tension and compression.
    const double fyd_druck = fyd;
    double fctm = 0.0, fcd = 0.0;
    int klasse = -1;
    if (m.Anzahl_Beton > 0 && m.Beton) {
        fctm = m.Beton[0].Fctm, fcd = m.Beton[0].Fcd, klasse = m.Beton[0].Klassenindex;
    }
    // Selection 0 covers both directions. This gates only the rules by type, not the old codes'
    // minimum at the end.
    const bool lage = r->Lagenauswahl == 0 || r->Lagenauswahl == richtung;

    if (T >= 1 && lage) {
        const int R = r->Mindestbewehrung_Regel;
        const bool klein = (e->flags2 & F2_DRUCK) || (e->flags & F_ZUG_KLEIN);
        const bool wenig = std::max(e->As1, e->As2) < 0.005;
        // At most one of the three rules applies, in this order. For a shell of type 1 with hardly
        // any steel an axial force of either sign is enough, whereas the compression-member rule
        // below needs compression.
        const bool regel1 =
            R == 3 || typ == QT_SCHEIBE ||
            (typ == QT_SCHALE &&
             (T == 3 || (T == 1 && (klein || (std::fabs(N_d) > 0.001 && wenig)))));
        const bool regel2 = !regel1 && typ != QT_SCHEIBE && typ != QT_SCHALE &&
                            (R == 2 || T == 3 || (T == 1 && (klein || (N_d < -0.001 && wenig))));
        if (regel1) {
            const double half = Stuetzenregel(m, A, N_d, fcd, fyd) / 2.0;
            Anheben(&e->As1, &e->As1_min, half, -0.001, F_ANGEHOBEN, e);
            Anheben(&e->As2, &e->As2_min, half, -0.001, F_ANGEHOBEN, e);
        } else if (regel2) {
            // A solid circle, or a ring whose As2 is practically zero, carries the whole minimum
            // in As1, and As2_min is not written.
            const bool zwei = typ != QT_KREIS || (r->Gurtdicke >= 0.001 && std::fabs(e->As2) >= 0.001);
            if (zwei) {
                Anheben(&e->As1, &e->As1_min, Druckgliedregel(m, A, N_d, fyd) / 2.0, -0.001,
                        F_ANGEHOBEN, e);
                Anheben(&e->As2, &e->As2_min, Druckgliedregel(m, A, N_d, fyd_druck) / 2.0,
                        -0.001, F_ANGEHOBEN, e);
            } else {
                Anheben(&e->As1, &e->As1_min, Druckgliedregel(m, A, N_d, fyd), -0.001,
                        F_ANGEHOBEN, e);
            }
        } else if (R == 1 || ((T == 1 || T == 2) && !klein)) {
            // Needs the effective depth d already in the result. Both layers get the same full
            // value, not half each.
            const double as_min = Biegeregel(r, M_d, e->d, fctm, fyd, klasse);
            Anheben(&e->As1, &e->As1_min, as_min, 0.01, F_MINDEST, e);
            Anheben(&e->As2, &e->As2_min, as_min, 0.01, F_MINDEST, e);
        }
    }

    // Runs after the rules above and independently of T, so it can raise a layer further. The
    // context value only switches it on; the amount comes from the record.
    if (m.Normfamilie == 0 && r->Mindestgrad_Vorgegeben == 0 && ctx &&
        ctx->mindestbewehrung > 0.001) {
        // There is no lower threshold here: an empty layer is raised too, and so would be the -1
        // of a failed record.
        const double as_min = r->Mindestbewehrung_Option;
        for (double* as : {&e->As1, &e->As2})
            if (*as < as_min) {
                *as = as_min;
                e->flags |= F_MINDEST;
            }
    }
}
