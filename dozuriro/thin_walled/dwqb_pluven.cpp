// The thin-walled section as a section of the nonlinear section model: building callbacks,
// prestrain scaling, the plastic strain states in two directions, and the two steel laws.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "dozuriro/thin_walled/dwqb_intern.h"
#include "dozuriro/section_model/xpluven.h"

namespace {
// Supplies the steps that turn outlines into nodes and edges of the section model, scales the
// prestrains, solves for plastic states and derives two bilinear steel laws.
// Create_Pluven_Teilquerschnitt must run first, because Add_Pluven_Segment needs the section in
// the context; Skaliere_Pluven_Vordehnung follows when the energies of the lines are summed.
// Calc_Plastische_Zustaende moves the section's coordinate system, runs Calc_Plastischer_Zustand
// for both directions and moves it back. The solver's mode and scale factors are global, so they
// are saved and put back around each solve.
const double kPi = 3.14159265358979323846;
}

int Create_Pluven_Teilquerschnitt(void* element, DwqbPluvenBau* c)
{
    if (!element || !c) return 0;
    c->querschnitt = Pluven_Create_Querschnitt(++c->querschnitte, 0);
    return c->querschnitt ? 1 : 0;
}

// Chains segments through c->letzter: the first makes two nodes, later ones only their end node,
// and their start point is not read. Segments must therefore arrive in running order; three of
// them give four nodes and three edges.
int Add_Pluven_Segment(double y1, double z1, double y2, double z2, double, double, void* user)
{
    DwqbPluvenBau* c = static_cast<DwqbPluvenBau*>(user);
    if (!c || !c->querschnitt) return 0;
    if (!c->erster) {
        PluvenQuerschnittsknoten* k = Pluven_Create_Querschnittsknoten(++c->knoten, 0.01 * y1, 0.01 * z1);
        if (!k || !Pluven_Add_Querschnittsknoten(c->querschnitt, k)) return 0;
        c->erster = c->letzter = k;
    }
    PluvenQuerschnittsknoten* k = Pluven_Create_Querschnittsknoten(++c->knoten, 0.01 * y2, 0.01 * z2);
    if (!k || !Pluven_Add_Querschnittsknoten(c->querschnitt, k)) return 0;
    PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(++c->kanten, c->letzter, k, 0.0);
    if (!e || !Pluven_Add_Querschnittskante(c->querschnitt, e)) return 0;
    if (c->gruppe && !Pluven_Add_Querschnittsflaeche_Kante(c->gruppe, e)) return 0;
    c->letzter = k;
    return 1;
}

// Scales the planes so that their summed energy b becomes the energy a of the real ordinate: a =
// 4, b = 1 gives f = 2. Equal sums need no scaling and a vanishing b allows none; both return 1,
// as that is no failure.
int Skaliere_Pluven_Vordehnung(void* element, DwqbPluvenBau* c)
{
    if (!element || !c || !c->querschnitt) return 1;
    const double a = c->wert_a, b = c->wert_b;
    if (!(std::fabs(b - a) > 1e-8 * (std::fabs(a) + std::fabs(b))) ||
        !(std::fabs(b) > 1e-8 * std::fabs(a)))
        return 1;
    const double f = std::sqrt(std::fabs(a / b));
    const int n = Pluven_Count_Querschnittsgruppen(c->querschnitt);
    for (int i = 0; i < n; ++i) {
        PluvenQuerschnittsgruppe* g = Pluven_Get_Querschnittsgruppe(c->querschnitt, i);
        if (!g) continue;
        PluvenVordehnung v = g->vordehnung;
        v.e0 *= f;
        v.ey *= f;
        v.ez *= f;
        Pluven_Set_Querschnittsgruppe_Vordehnung(g, &v);
    }
    return 1;
}

int Calc_Plastischer_Zustand(PluvenQuerschnitt* q, double out[11],
                             const PluvenRechenoptionen* options, double a, double y0, double z0,
                             double angle, const double scale[4], int direction)
{
    for (int i = 0; i < 11; ++i) out[i] = 0.0;
    out[3] = -1.0;
    out[0] = y0;
    out[1] = z0;
    out[2] = angle;
    if (!q) return 0;
    const PluvenResultanten target = {0.0, a, 0.0, 0.0};
    PluvenIterationsVorgabe vorgabe = {};
    vorgabe.toleranz = 1e-6;
    vorgabe.max_iterationen = 100;
    PluvenRechenoptionen opt = options ? *options : PluvenRechenoptionen{};
    const uint32_t mode = Pluven_Get_Solver_Mode();
    // Both exits after the solver was changed must pass through this. The caller has to hand in
    // the scale factors that were in force, since they are not read here.
    auto restore = [&] {
        Pluven_Set_Solver_Mode(mode);
        if (options) Pluven_Set_Querschnitt_Rechenoptionen(q, options);
        Pluven_Set_Solver_Scale_Factors(scale);
    };
    opt.flags &= ~0x2000;
    Pluven_Set_Querschnitt_Rechenoptionen(q, &opt);
    const double weights[4] = {1.0, 1.0, direction == 0 ? 0.0 : 1.0, 0.0};
    Pluven_Set_Solver_Scale_Factors(weights);
    Pluven_Set_Solver_Mode(mode & ~0x10000u);
    PluvenIterationsErgebnis r = {};
    int flags = 0;
    // Direction 0 has weight 0 on the third component and starts from a given strain vector;
    // direction 1 weights it with 1 and passes no start values.
    if (direction == 0) {
        r.v = PluvenDehnungsvektor{kPi / 2.0, 0.0, 0.01, 0.0};
        flags = PLUVEN_MIT_START;
    }
    if (!Pluven_Solve_Dehnungszustand(q, &target, 1.0, &vorgabe, &r, flags)) {
        restore();
        return 0;
    }
    PluvenNulllinie axis = {};
    const PluvenDehnungszustand state = {r.v.alpha, r.v.eps0, r.v.kappa};
    Pluven_Calc_Nulllinie(q, &state, &axis);
    const double c = std::cos(angle), s = std::sin(angle);
    // Turns the axis point back by angle and undoes the factor 0.01: at 90 degrees, axis.y = 0.02
    // with axis.z = 0 gives py = y0 and pz = z0 + 2.
    const double py = y0 + 100.0 * (axis.y * c - axis.z * s);
    const double pz = z0 + 100.0 * (axis.y * s + axis.z * c);
    const double d = axis.alpha + angle, cd = std::cos(d), sd = std::sin(d);
    // An axis closer to the y direction is cut with the vertical through the origin.
    if (std::fabs(sd) < std::fabs(cd)) {
        out[4] = y0;
        out[5] = pz + (y0 - py) / cd * sd;
    } else {
        out[4] = py + (z0 - pz) / sd * cd;
        out[5] = z0;
    }
    out[3] = 1e6 * r.lastfaktor;
    out[6] = r.v.alpha;
    out[9] = r.v.kappa;
    out[10] = r.v.lambda;
    // The solved strains are integrated again under other settings: flag 0x2000 on, mode bit
    // 0x10000 on and all factors 1, the first two being off during the solve.
    opt.flags |= 0x2000;
    Pluven_Set_Querschnitt_Rechenoptionen(q, &opt);
    const double all[4] = {1.0, 1.0, 1.0, 1.0};
    Pluven_Set_Solver_Scale_Factors(all);
    Pluven_Set_Solver_Mode(mode | 0x10000u);
    PluvenResultanten res = {};
    Pluven_Calc_Resultanten(q, &r.v, 1.0, &res);
    if (a != 0.0) {
        out[7] = 1e6 * res.Mz / a;
        out[8] = 1e8 * res.R4 / a;
    }
    restore();
    return 1;
}

// Returns 0 on both paths, so success is read from o[3], which stays -1 when a state fails. The
// coordinate system is copied first because the next call replaces it.
int Calc_Plastische_Zustaende(PluvenQuerschnitt* q, double out0[11], double out1[11], double a,
                              double y0, double z0, double angle)
{
    for (double* o : {out0, out1}) {
        for (int i = 0; i < 11; ++i) o[i] = 0.0;
        o[3] = -1.0;
    }
    if (!q) return 0;
    const PluvenKoordinatensystem kept = q->system;
    Pluven_Set_Koordinatensystem(q, 0.01 * y0, 0.01 * z0, angle, 0);
    PluvenRechenoptionen opt = {};
    Pluven_Get_Querschnitt_Rechenoptionen(q, &opt);
    double scale[4] = {1.0, 1.0, 1.0, 1.0};
    if (const double* f = Pluven_Get_Solver_Scale_Factors()) std::memcpy(scale, f, sizeof scale);
    Calc_Plastischer_Zustand(q, out0, &opt, a, y0, z0, angle, scale, 0);
    Calc_Plastischer_Zustand(q, out1, &opt, a, y0, z0, angle, scale, 1);
    Pluven_Set_Koordinatensystem_Record(q, &kept, 0);
    return 0;
}

// Bilinear law through stress B at strain c, with initial slope D and hardening slope G. law =
// {24, 21000, 0, 0} gives B = 240000, c = 150, D = 210000, G = 0 and a yield strain H = 240000 /
// 210000 = 1.143.
void Calc_DWQB_Aufrufer_Gesetz(const double law[4], PluvenLinienParameter* p)
{
    const double B = law[0] * 10000.0;
    const double c = law[2] > 0.0 ? law[2] : 150.0;
    const double e = law[3] * B / c;
    double D = law[1] * 10.0;
    // An initial slope too flat to reach B by strain c is raised to the line that just does.
    if (B > D * c) D = B / c;
    // Holding G below D keeps the divisor D - G positive for a positive D.
    const double G = std::fmax(std::fmin(e, 0.9999 * D), 0.0);
    const double H = (B - c * G) / (D - G);
    *p = PluvenLinienParameter{};
    p->betaD = p->betaZ = D * H;
    p->epsD = -H;
    p->epsZ = H;
    p->epsu = c;
    p->exponent = 1.0;
    p->steigung = G;
}

// Same construction with the strain limit fixed at 150 and G one thousandth of B / 150. Fields not
// assigned here keep what the caller put in *p.
void Calc_DWQB_Stahl_Gesetz(double fy, double E, PluvenLinienParameter* p)
{
    const double B = fy * 10000.0 / 11.0;
    const double D = B > 150.0 * E ? B / 150.0 : E;
    const double G = B / 150000.0 >= 0.9999 * D ? 0.9999 * D : std::fmax(B / 150000.0, 0.0);
    const double H = (B - 150.0 * G) / (D - G);
    p->betaD = p->betaZ = D * H;
    p->epsD = -H;
    p->epsZ = H;
    p->epsu = 150.0;
    p->exponent = 1.0;
    p->steigung = G;
}
