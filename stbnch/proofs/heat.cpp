// Transient temperature field: grid and boundary flags, thermal properties of concrete, the
// standard fire action and the explicit time stepping with its progress window.
#include "stbnch/proofs/heat.h"

#include <cmath>
#include <cstddef>

#include "juvlib/juv_filedlg.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/ui_wait.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Masks for the two directions of edge flags. The corner logic needs to know whether a point has a
// free side left or right and one above or below, not which one.
const int kRandH = TP_RAND_LINKS | TP_RAND_RECHTS;
const int kRandV = TP_RAND_OBEN | TP_RAND_UNTEN;
const char kFrage[] = "Soll die Temperaturermittlung abgebrochen werden?";
const int kEsc = 27;

// Rectangle of the progress text in screen pixels. Open_Temperatur_Fortschritt sets it and
// Show_Temperatur_Fortschritt paints into it, so the window has to be opened before the first
// text.
int g_text_x1 = 0, g_text_y1 = 0, g_text_x2 = 0, g_text_y2 = 0;

// The property curves end at 1200 °C. The conductivity parabolas in theta / 120 have their lowest
// point exactly there (m = 10) and would rise again beyond it.
double Capped(double theta) { return theta > 1200.0 ? 1200.0 : theta; }

// Conductivity in W/(m·K) at one temperature. Aggregate 2 has its own line, which meets the
// constant 0.5 at 800 °C. Model 1 and above picks a parabola by aggregate, while model 0 ignores
// the aggregate and works between an upper and a lower limit curve.
double Leitfaehigkeit(int aggregate, int limit, int model, double theta, int mode, double factor)
{
    theta = Capped(theta);
    if (aggregate == 2) return theta <= 800 ? 1.0 - theta / 1600 : 0.5;
    if (model >= 1) {
        const double m = theta / 120;
        if (aggregate == 0) return 2.0 - 0.24 * m + 0.012 * m * m;
        if (aggregate == 1) return 1.6 - 0.16 * m + 0.008 * m * m;
        return 0.0;
    }
    const double m = theta / 100;
    const double upper = 2.0 - 0.2451 * m + 0.0107 * m * m;
    const double lower = 1.36 - 0.136 * m + 0.0057 * m * m;
    // Mode 1 takes one limit curve; other modes interpolate, with factor 0 giving the lower and 1
    // the upper curve. At 20 °C the curves give about 1.951 and 1.333, so factor 0.5 yields 1.642.
    if (mode == 1) return limit ? upper : lower;
    return lower + factor * (upper - lower);
}

double Rohdichte(int model, double rho20, double theta)
{
    if (model >= 1 || theta <= 115) return rho20;
    if (theta <= 200) return rho20 * (1.0 - 0.02 * (theta - 115) / 85);
    if (theta <= 400) return rho20 * (0.98 - 0.03 * (theta - 200) / 200);
    if (theta < 1200) return rho20 * (0.95 - 0.07 * (theta - 400) / 800);
    return 0.88 * rho20;
}

// Standard temperature-time curve with t in minutes: from 20 °C it reaches about 842 °C after 30
// minutes.
double Gastemperatur(double theta0, double t) { return theta0 + 345.0 * std::log10(8.0 * t + 1.0); }

// The grid of one computation with its work arrays: A old, B step start, C previous, D new.
struct Gitter {
    // Borrowed from the caller; the grid only reads it.
    const TemperaturfeldRecord* r;
    // Allocated by Calc_Temperaturfeld and handed to the record on success, otherwise freed there.
    TemperaturPunkt* p;
    int n, cols, rows;
    double dy, dz;
    // Set for a rectangle with neither top nor bottom exposed. Its field does not vary with z, so
    // only the three lowest rows are computed and the rest is filled in afterwards.
    bool strip;
    double *A, *B, *C, *D;
};

// Index -1 marks a neighbour outside the grid and counts as inactive, so callers can pass
// neighbour indices without checking them first.
bool Aktiv(const Gitter& g, int k) { return k >= 0 && g.p[k].state != 0; }

double Lambda(const Gitter& g, double t1, double t2)
{
    const TemperaturfeldRecord* r = g.r;
    return Calc_Beton_Waermeleitfaehigkeit(r->aggregate, r->conductivityLimit, r->propertyModel,
                                           t1, t2, r->conductivityMode, r->conductivityFactor);
}

// Volumetric heat capacity in J/(m³·K) at one temperature.
double RhoC_At(const Gitter& g, double theta)
{
    const TemperaturfeldRecord* r = g.r;
    return Rohdichte(r->propertyModel, r->density, theta) *
           Calc_Beton_Waermekapazitaet(r->aggregate, r->propertyModel, theta, r->moisture);
}

// Averages the values at the start and at the estimated end of the step, which spreads the
// moisture peak of the heat capacity over the step. The shortcut serves the first evaluation,
// where both temperatures are still equal.
double RhoC(const Gitter& g, double alt, double schaetzung)
{
    if (alt == schaetzung) return RhoC_At(g, alt);
    return 0.5 * (RhoC_At(g, alt) + RhoC_At(g, schaetzung));
}

// Exposed sides of a point: its boundary flags whose face is exposed, none for 0x80.
int Beflammte_Seiten(const Gitter& g, int i)
{
    const int f = g.p[i].flags;
    if (f & TP_NICHT_BEFLAMMT) return 0;
    // The mask works because the exposure uses the same bit for a side as the edge flags do; the
    // two sets of values must stay in step.
    return f & (kRandH | kRandV) & g.r->exposure;
}

// Heat flow F out of the cell of point i (0.01 W/m) and its factor k = c/(dy·dz), c 6000 for a
// full cell, 12000 half, 24000 outer corner, 8000 inner corner; false for a point whose
// required neighbours are missing.
bool Waermestrom(const Gitter& g, int i, double lam_i, double schaetzung, double theta_gas,
                 double* F, double* k)
{
    // The factor k follows from the units: 60 s/min · 0.01 W/m divided by 1e-4 m²/cm² gives 6000
    // for a full cell with dy and dz in cm and dt in minutes. Half the cell area doubles it, a
    // quarter gives 24000 and three quarters give 8000.
    const TemperaturPunkt& pt = g.p[i];
    const int f = pt.flags;
    const int h = f & kRandH, v = f & kRandV;
    const double rx = g.dz / g.dy, ry = g.dy / g.dz;
    // Face factors of the four neighbours (0: no face) and exposed lengths of the four sides.
    double fl = rx, fr = rx, fu = ry, fd = ry;
    double ll = g.dz, lr = g.dz, lu = g.dy, ld = g.dy;
    if (f & TP_AUSSENECKE) {
        *k = 24000.0;
        // A corner with its free side on the right conducts only to the left, and the other way
        // round. Each remaining face is half a cell long, because the corner cell is a quarter
        // cell.
        fl = (h == TP_RAND_RECHTS) ? 0.5 * rx : 0.0;
        fr = (h == TP_RAND_LINKS) ? 0.5 * rx : 0.0;
        fu = (v == TP_RAND_UNTEN) ? 0.5 * ry : 0.0;
        fd = (v == TP_RAND_OBEN) ? 0.5 * ry : 0.0;
        ll = lr = 0.5 * g.dz;
        lu = ld = 0.5 * g.dy;
    } else if (f & TP_INNENECKE) {
        *k = 8000.0;
        // At an inner corner the missing quarter halves the two faces next to it; the other two
        // stay full.
        if (h & TP_RAND_LINKS) fl = 0.5 * rx;
        if (h & TP_RAND_RECHTS) fr = 0.5 * rx;
        if (v & TP_RAND_OBEN) fu = 0.5 * ry;
        if (v & TP_RAND_UNTEN) fd = 0.5 * ry;
        ll = lr = 0.5 * g.dz;
        lu = ld = 0.5 * g.dy;
    } else if (h) {
        *k = 12000.0;
        // An edge point has no conduction through its free side, and its faces along the edge are
        // half as long.
        if (h & TP_RAND_LINKS) fl = 0.0;
        if (h & TP_RAND_RECHTS) fr = 0.0;
        fu = fd = 0.5 * ry;
    } else if (v) {
        *k = 12000.0;
        if (v & TP_RAND_OBEN) fu = 0.0;
        if (v & TP_RAND_UNTEN) fd = 0.0;
        fl = fr = 0.5 * rx;
    } else {
        *k = 6000.0;
    }
    const int nb[4] = {pt.left, pt.right, pt.up, pt.down};
    const double fak[4] = {fl, fr, fu, fd};
    double leitung = 0.0;
    // Conduction uses the old temperatures of the point and its neighbours, so the result does not
    // depend on the order in which the sweep visits the points.
    for (int s = 0; s < 4; ++s) {
        // A face with factor 0 is skipped before the neighbour is looked at, since a free side has
        // no active neighbour.
        if (fak[s] == 0.0) continue;
        if (!Aktiv(g, nb[s])) return false;
        const double ta = g.A[nb[s]];
        const double lam_n = Lambda(g, ta, ta);
        // Harmonic mean, as for two half cells in series: 2.0 and 1.0 W/(m·K) give 1.333. The
        // condition avoids dividing by zero.
        const double lam_f = lam_i + lam_n > 0.0 ? 2.0 * lam_i * lam_n / (lam_i + lam_n) : 0.0;
        leitung += lam_f * (g.A[i] - ta) * fak[s];
    }
    double q = 0.0;
    const int seiten = Beflammte_Seiten(g, i);
    if (seiten) {
        const TemperaturfeldRecord* r = g.r;
        // Radiation needs absolute temperatures. The surface enters with the current estimate and
        // not the old value, which is why Sweep has to iterate.
        const double ts = schaetzung + 273.15, tg = theta_gas + 273.15;
        // Positive when the surface is hotter than the gas, matching the outward sign of the
        // conduction part; during heating it is negative and raises the temperature.
        const double flux = r->convection * (schaetzung - theta_gas) +
                            r->emissivity * 5.6704e-8 * (ts * ts * ts * ts - tg * tg * tg * tg);
        double laenge = 0.0;
        if (seiten & TP_RAND_LINKS) laenge += ll;
        if (seiten & TP_RAND_RECHTS) laenge += lr;
        if (seiten & TP_RAND_OBEN) laenge += lu;
        if (seiten & TP_RAND_UNTEN) laenge += ld;
        q = flux * laenge;
    }
    *F = 100.0 * leitung + q;
    *k /= g.dy * g.dz;
    return true;
}

// Grid spacing, size and the points with their neighbours; false when refused.
bool Gitter_Aufbauen(const TemperaturfeldRecord* r, Gitter* g, double* W, double* H)
{
    g->strip = false;
    if (r->kind == TF_RECHTECK) {
        *W = r->width;
        *H = r->height;
        // The spacing starts from the requested division and is then refined so that cells are at
        // most about twice as long as wide. With dy = 1 and dz = 6 the height goes to 3 and then
        // 1.5.
        g->dy = r->width / r->nx;
        g->dz = r->height / r->ny;
        bool halbiert = false;
        if (r->exposure & (BRAND_SEITE_OBEN | BRAND_SEITE_UNTEN)) {
            while (g->dz > 2.0 * g->dy) {
                g->dz /= 2.0;
                halbiert = true;
            }
        } else {
            // Without heat from above or below, dz has no influence on the result and is left as
            // requested.
            g->strip = true;
        }
        // Only one direction is refined: once dz has been halved, dy stays.
        if (!halbiert)
            while (g->dy > 2.0 * g->dz) g->dy /= 2.0;
    } else if (r->kind == TF_RING) {
        *W = *H = r->width;
        // A ring uses square cells derived from the outer diameter alone; ny does not enter the
        // spacing.
        g->dy = g->dz = r->width / r->nx;
    } else {
        *W = r->width > r->flangeWidth ? r->width : r->flangeWidth;
        *H = r->height + r->flangeHeight;
        g->dy = *W / r->nx;
        g->dz = *H / r->ny;
    }
    // Written as negated comparisons so that a spacing that is not a number is refused too.
    if (!(g->dy >= 0.01) || !(g->dz >= 0.01)) return false;
    // The 0.001 keeps a quotient just under a whole number from losing the last column. The count
    // stays in double until the limit check has passed, so the conversion to int cannot overflow.
    const double cols = std::trunc((*W + 0.001) / g->dy) + 1;
    const double rows = std::trunc((*H + 0.001) / g->dz) + 1;
    if (!(cols >= 1 && rows >= 1 && cols * rows <= TEMPERATURFELD_MAX_PUNKTE)) return false;
    g->cols = static_cast<int>(cols);
    g->rows = static_cast<int>(rows);
    g->n = g->cols * g->rows;
    return true;
}

// Points lie row by row from the bottom left corner. Neighbours are zero-based indices, whereas
// number counts from 1: with 4 columns, index 5 has number 6, left 4, right 6, down 1 and up 9.
void Punkte_Setzen(Gitter* g)
{
    for (int j = 0; j < g->rows; ++j)
        for (int i = 0; i < g->cols; ++i) {
            const int k = j * g->cols + i;
            TemperaturPunkt& p = g->p[k];
            p.number = k + 1;
            p.flags = 0;
            p.state = 0;
            p.y = i * g->dy;
            p.z = j * g->dz;
            p.temperature = g->r->initialTemperature;
            p.left = i > 0 ? k - 1 : -1;
            p.right = i < g->cols - 1 ? k + 1 : -1;
            p.down = j > 0 ? k - g->cols : -1;
            p.up = j < g->rows - 1 ? k + g->cols : -1;
        }
}

// Decides which grid points belong to the section. It has to run before Randflags_Setzen, which
// derives the edges from these states.
void Aktivieren(Gitter* g, double W)
{
    const TemperaturfeldRecord* r = g->r;
    TemperaturPunkt* p = g->p;
    if (r->kind == TF_RECHTECK) {
        for (int k = 0; k < g->n; ++k) p[k].state = 1;
    } else if (r->kind == TF_RING) {
        // For a ring, width is the outer and height the inner diameter. Points up to half a cell
        // outside either circle still count.
        const float R = static_cast<float>(r->width / 2), ri = static_cast<float>(r->height / 2);
        for (int k = 0; k < g->n; ++k) {
            const double d = std::hypot(p[k].y - R, p[k].z - R);
            p[k].state = (ri - g->dy / 2 <= d && d <= R + g->dy / 2) ? 1 : 0;
        }
        // Removes points without an active neighbour in one of the two directions, for which no
        // complete cell balance exists. Removal takes effect at once, so later points in the same
        // pass already see it.
        for (int k = 0; k < g->n; ++k) {
            if (!p[k].state) continue;
            const bool y_frei = !Aktiv(*g, p[k].left) && !Aktiv(*g, p[k].right);
            const bool z_frei = !Aktiv(*g, p[k].up) && !Aktiv(*g, p[k].down);
            if (y_frei || z_frei) p[k].state = 0;
        }
    } else {
        for (int k = 0; k < g->n; ++k) {
            const double a = std::fabs(p[k].y - W / 2);
            // Flange and web are centred on W / 2 and overlap around z = height, so the two parts
            // join without a gap. The added dy keeps points on the outline inside.
            const bool flansch =
                p[k].z > r->height - g->dy / 2 && a < (r->flangeWidth + g->dy) / 2;
            const bool steg = p[k].z < r->height + g->dy / 2 && a < (r->width + g->dy) / 2;
            p[k].state = (flansch || steg) ? 1 : 0;
        }
    }
}

// Marks edges and corners from the activity of the neighbours, then adjusts them for the ring, the
// strip or the T-beam. The shape-specific part relies on the finished flags.
void Randflags_Setzen(Gitter* g, double W)
{
    const TemperaturfeldRecord* r = g->r;
    TemperaturPunkt* p = g->p;
    auto frei = [g](int k) { return !Aktiv(*g, k); };
    for (int k = 0; k < g->n; ++k) {
        TemperaturPunkt& q = p[k];
        if (!q.state) continue;
        int f = 0;
        if (frei(q.down)) f |= TP_RAND_UNTEN;
        if (frei(q.up)) f |= TP_RAND_OBEN;
        if (frei(q.left)) f |= TP_RAND_LINKS;
        if (frei(q.right)) f |= TP_RAND_RECHTS;
        // All four direct neighbours are active here, so their indices can be used without a
        // check. A missing diagonal neighbour sets one flag per direction: with the upper left one
        // missing, the point gets top and left and becomes an inner corner.
        if (f == 0) {
            const TemperaturPunkt &l = p[q.left], &rt = p[q.right], &u = p[q.up], &d = p[q.down];
            if (frei(l.up) || frei(rt.up)) f |= TP_RAND_OBEN;
            if (frei(l.down) || frei(rt.down)) f |= TP_RAND_UNTEN;
            if (frei(u.left) || frei(d.left)) f |= TP_RAND_LINKS;
            if (frei(u.right) || frei(d.right)) f |= TP_RAND_RECHTS;
        }
        // Opposite free sides are dropped when the other direction has a flag too. Afterwards a
        // point with flags in both directions has exactly one of each, as the corner cases in
        // Waermestrom expect.
        if ((f & kRandH) == kRandH && (f & kRandV)) f &= ~kRandH;
        if ((f & kRandV) == kRandV && (f & kRandH)) f &= ~kRandV;
        if ((f & kRandH) && (f & kRandV)) {
            // An outer corner has a missing direct neighbour; at an inner corner only a diagonal
            // one is missing.
            const bool offen = frei(q.left) || frei(q.right) || frei(q.up) || frei(q.down);
            f |= offen ? TP_AUSSENECKE : TP_INNENECKE;
        }
        q.flags = f;
    }
    if (r->kind == TF_RING) {
        const float R = static_cast<float>(r->width / 2), ri = static_cast<float>(r->height / 2);
        // Points nearer to the inner than to the outer circle get the inner flag, and Sweep then
        // uses the initial temperature for them instead of the fire temperature.
        for (int k = 0; k < g->n; ++k)
            if (p[k].state && p[k].flags && std::hypot(p[k].y - R, p[k].z - R) < (R + ri) / 2)
                p[k].flags |= TP_RING_INNEN;
    } else if (r->kind == TF_RECHTECK && g->strip) {
        for (int k = 0; k < g->n; ++k) {
            // Switched off only after the flags have been set. Row three then becomes the upper
            // edge, which takes up no heat because a strip has no exposed top.
            if (p[k].z > 2.5 * g->dz) {
                p[k].state = 0;
                p[k].flags = 0;
            } else if (p[k].z > 1.5 * g->dz) {
                // Insulated top edge; a side point becomes an outer corner. A third row that is
                // the top row already has its edge flag and keeps its interior points half cells.
                p[k].flags |= TP_RAND_OBEN;
                if (p[k].flags & kRandH) p[k].flags |= TP_AUSSENECKE;
            }
        }
    } else if (r->kind == TF_PLATTENBALKEN && (r->exposure & 0x0F) != 0x0F) {
        const bool oben_unten = (r->exposure & kRandV) == kRandV;
        // The limits lie half a cell inside the flange ends. With W and flange width 100 and dy =
        // 2 they are 1 and 99, so only the columns at y = 0 and y = 100 are taken as unexposed end
        // faces.
        const double links = (W - r->flangeWidth + g->dy) / 2;
        const double rechts = (W + r->flangeWidth - g->dy) / 2;
        for (int k = 0; k < g->n; ++k) {
            if (!p[k].state || !p[k].flags) continue;
            if (!(p[k].y < links || p[k].y > rechts)) continue;
            // With top and bottom both exposed, the end points on those faces must keep their heat
            // supply, because the flag would switch off all sides of the point.
            if (oben_unten && (p[k].flags & kRandV)) continue;
            p[k].flags |= TP_NICHT_BEFLAMMT;
        }
    }
}

// Strip mode: the third row's temperatures and states go up to the top row; the top-edge flags
// move to the top row.
void Streifen_Kopieren(Gitter* g)
{
    if (g->rows <= 3) return;
    for (int i = 0; i < g->cols; ++i) {
        // A copy and not a reference: the loop below overwrites this very row, and the top row
        // still needs the original flags.
        const TemperaturPunkt q = g->p[2 * g->cols + i];
        const int innen = q.flags & ~(TP_RAND_OBEN | TP_AUSSENECKE);
        for (int j = 2; j < g->rows; ++j) {
            TemperaturPunkt& p = g->p[j * g->cols + i];
            p.temperature = q.temperature;
            p.state = q.state;
            p.flags = j == g->rows - 1 ? q.flags : innen;
        }
        g->p[2 * g->cols + i].flags = innen;
    }
}

// After SCHRITT_NEU the new temperatures are only partly filled, and the caller has to restore
// them before the next attempt.
enum Schritt { SCHRITT_FERTIG, SCHRITT_NEU };

// One sweep over all active points from t to t + *dt; SCHRITT_NEU when the step has to start
// again with the changed *dt.
Schritt Sweep(Gitter* g, double t_neu, double* dt)
{
    const TemperaturfeldRecord* r = g->r;
    const double theta0 = r->initialTemperature;
    const double theta_g = Gastemperatur(theta0, t_neu);
    // With practically no convection and radiation, exposed points are not balanced but set
    // directly to the gas temperature.
    const bool vorgegeben = r->convection < 0.001 && r->emissivity < 0.001;
    const double h2 = g->dy < g->dz ? g->dy * g->dy : g->dz * g->dz;
    for (int i = 0; i < g->n; ++i) {
        const TemperaturPunkt& pt = g->p[i];
        if (!pt.state) continue;
        const double gas = (pt.flags & TP_RING_INNEN) ? theta0 : theta_g;
        if (vorgegeben && Beflammte_Seiten(*g, i)) {
            g->D[i] = gas;
            continue;
        }
        // Solves the point by repeated substitution: the estimate starts at the old temperature
        // and is replaced by each new result until two differ by less than 1e-6.
        const double alt = g->A[i];
        double schaetzung = g->D[i];
        double neu = alt;
        for (int eval = 0; eval < 1000; ++eval) {
            const double lam = Lambda(*g, alt, schaetzung);
            const double rc = RhoC(*g, alt, schaetzung);
            // Half the explicit stability limit h²·ρc/(4λ) of an inner point in a square grid, in
            // minutes. For h = 1 cm, ρc = 2.07e6 and λ = 1.95 this is about 0.22.
            const double dtc = 2.0 * h2 * rc / (9.6e6 * lam);
            // The small margin avoids restarting the whole sweep for negligible changes of the
            // limit.
            if (*dt > dtc + 0.0001) {
                *dt = dtc;
                return SCHRITT_NEU;
            }
            double F = 0.0, k = 0.0;
            if (!Waermestrom(*g, i, lam, schaetzung, gas, &F, &k)) {
                neu = alt;  // degenerate grid point: keeps its temperature
                break;
            }
            neu = alt - *dt * F * k / rc;
            const double schritt = std::fabs(neu - schaetzung);
            if (neu < 0.0 || schritt < 1e-6) break;
            // A correction larger than the whole change since the step start means the
            // substitution is swinging. For example, 20 to 100 and then back to 30 corrects by 70
            // against a change of 10, so the step is shortened.
            if (schritt > std::fabs(neu - alt)) {
                *dt *= 0.9;
                return SCHRITT_NEU;
            }
            schaetzung = neu;
        }
        g->D[i] = neu;
    }
    return SCHRITT_FERTIG;
}

void Fortschritt_Minuten(double t)
{
    char text[64];
    crt_snprintf(text, sizeof text, "Temperaturprofil .. %.0f min", t);
    Show_Temperatur_Fortschritt(text);
}

// The time loop: 1 finished, 0 failed, -1 cancelled; *dt ends as the last step used.
int Zeitschritte(Gitter* g, double* dt_out)
{
    const double duration = g->r->duration;
    double t = 0.0, dt = 1.0, gemeldet = 0.0;
    *dt_out = dt;
    // The last step is not cut to the duration, so the final time can lie up to about one step
    // beyond it.
    while (t < duration + 0.001) {
        // Progress and the cancel question come about once per minute of fire time, not per step.
        if (t > 1.0 && t - gemeldet >= 1.0) {
            gemeldet = t;
            Fortschritt_Minuten(t);
            if (Ask_On_Key(kFrage, kEsc) == 1) return -1;
        }
        for (;;) {
            // The step only ever shrinks and is carried over to the next one; below this size the
            // computation gives up.
            if (dt < 0.0001) return 0;
            if (Sweep(g, t + dt, &dt) == SCHRITT_FERTIG) break;
            // Puts the estimates back to the start of the step, since the abandoned sweep had
            // already changed some of them.
            for (int i = 0; i < g->n; ++i) g->D[i] = g->B[i];
        }
        *dt_out = dt;
        for (int i = 0; i < g->n; ++i) {
            g->C[i] = g->A[i];
            g->B[i] = g->D[i];
            g->A[i] = g->D[i];
        }
        t += dt;
    }
    return 1;
}

void Free_Block(void* p)
{
    if (p) JUV_FREE(p);
}

// Checks all values, including those the chosen shape does not use, before any of them enters the
// grid calculation.
bool Eingabe_Gueltig(const TemperaturfeldRecord* r)
{
    const double werte[] = {r->width,    r->height,     r->flangeWidth, r->flangeHeight,
                            r->moisture, r->duration,   r->initialTemperature, r->density,
                            r->convection, r->emissivity, r->conductivityFactor};
    for (double w : werte)
        if (!std::isfinite(w)) return false;
    return r->duration > 0.0 && r->duration <= TEMPERATURFELD_MAX_DAUER && r->density > 0.0 &&
           r->moisture >= 0.0 && r->convection >= 0.0 && r->emissivity >= 0.0;
}

}  // namespace

// Specific heat in J/(kg·K), with moisture in percent by mass. Evaporating water appears as a peak
// p above 100 °C that falls linearly to the dry curve at 200 °C. An aggregate outside 0 to 2 gives
// 0.
double Calc_Beton_Waermekapazitaet(int aggregate, int propertyModel, double theta, double moisture)
{
    theta = Capped(theta);
    if (aggregate == 2) return 840.0;
    if (aggregate != 0 && aggregate != 1) return 0.0;
    if (propertyModel <= 0) {
        if (theta <= 100) return 900.0;
        if (theta <= 200) {
            if (moisture < 0.001) return 800.0 + theta;
            // The two branches meet at 1470 for 1.5 %. The peak holds up to 115 °C and reaches
            // 1000 at 200 °C; with 1.5 % moisture, 150 °C gives about 1276.
            const double p =
                moisture < 1.5 ? 900.0 + 380.0 * moisture : 1470.0 + (moisture - 1.5) * 550.0 / 1.5;
            if (theta <= 115) return p;
            return p + (115.0 - theta) * (p - 1000.0) / 85.0;
        }
        if (theta <= 400) return 1000.0 + (theta - 200) / 2;
        return 1100.0;
    }
    if (theta <= 20) return 900.0;
    if (theta > 100 && theta <= 200 && moisture > 0.001) {
        // Here the peak starts right at 100 °C, and 1022.2222 is the value of the parabola below
        // at 200 °C, so the curve has no jump there.
        const double p = moisture < 2 ? 900.0 + 487.5 * moisture : 1875.0 + 437.5 * (moisture - 2);
        return p + (100.0 - theta) * 0.01 * (p - 1022.2222);
    }
    const double m = theta / 120;
    return 900.0 + 80.0 * m - 4.0 * m * m;
}

// Averages the conductivities at the two temperatures, which is not the same as the conductivity
// at the mean temperature.
double Calc_Beton_Waermeleitfaehigkeit(int aggregate, int conductivityLimit, int propertyModel,
                                       double theta1, double theta2, int conductivityMode,
                                       double conductivityFactor)
{
    const double l1 = Leitfaehigkeit(aggregate, conductivityLimit, propertyModel, theta1,
                                     conductivityMode, conductivityFactor);
    if (theta1 == theta2) return l1;
    const double l2 = Leitfaehigkeit(aggregate, conductivityLimit, propertyModel, theta2,
                                     conductivityMode, conductivityFactor);
    return 0.5 * (l1 + l2);
}

// Restores the defaults but keeps conductivity limit, aggregate and property model. It frees the
// old points first, so the pointer must be null or a block from an earlier computation.
void Init_Temperaturfeld_Record(TemperaturfeldRecord* record)
{
    if (!record) return;
    Free_Block(record->points);
    const int limit = record->conductivityLimit, aggregate = record->aggregate,
              model = record->propertyModel;
    *record = TemperaturfeldRecord{};
    record->conductivityLimit = limit;
    record->aggregate = aggregate;
    record->propertyModel = model;
    record->moisture = 1.5;
    record->duration = 30;
    record->initialTemperature = 20;
    record->density = 2300;
    record->convection = 25;
    record->emissivity = 0.7;
    record->reserved = 1;
}

// Returns 1 with the field in the record, 0 for refused input, lack of memory or too small a step,
// and -1 when cancelled. Old results are cleared first, so a failed run leaves none behind. On
// success the record owns the points until the next call here or to Init_Temperaturfeld_Record.
int Calc_Temperaturfeld(TemperaturfeldRecord* record)
{
    if (!record) return 0;
    Free_Block(record->points);
    record->points = nullptr;
    record->status = record->pointCount = 0;
    record->dy = record->dz = record->timeStep = 0.0;
    if (record->nx <= 0 || record->ny <= 0) return 0;
    if (record->kind < TF_RECHTECK || record->kind > TF_PLATTENBALKEN) return 0;
    if (record->aggregate < 0 || record->aggregate > 2) return 0;
    if (!Eingabe_Gueltig(record)) return 0;
    Gitter g{};
    g.r = record;
    double W = 0, H = 0;
    if (!Gitter_Aufbauen(record, &g, &W, &H)) return 0;
    const size_t n = static_cast<size_t>(g.n);
    g.p = static_cast<TemperaturPunkt*>(JUV_CALLOC(n, sizeof(TemperaturPunkt)));
    g.A = static_cast<double*>(JUV_MALLOC(n * sizeof(double)));
    g.B = static_cast<double*>(JUV_MALLOC(n * sizeof(double)));
    g.C = static_cast<double*>(JUV_MALLOC(n * sizeof(double)));
    g.D = static_cast<double*>(JUV_MALLOC(n * sizeof(double)));
    int result = 0;
    if (g.p && g.A && g.B && g.C && g.D) {
        Punkte_Setzen(&g);
        Aktivieren(&g, W);
        Randflags_Setzen(&g, W);
        for (int i = 0; i < g.n; ++i)
            g.A[i] = g.B[i] = g.C[i] = g.D[i] = record->initialTemperature;
        Open_Temperatur_Fortschritt();
        Fortschritt_Minuten(0.0);
        double dt = 0.0;
        result = Zeitschritte(&g, &dt);
        if (result == 1) {
            Show_Temperatur_Fortschritt("Temperaturprofil fertig");
            for (int i = 0; i < g.n; ++i) g.p[i].temperature = g.B[i];
            // Needs the final temperatures already stored in the points, because it copies them
            // from the third row.
            if (g.strip) Streifen_Kopieren(&g);
            record->status = 1;
            record->pointCount = g.n;
            record->points = g.p;
            record->dy = g.dy;
            record->dz = g.dz;
            record->timeStep = dt;
            // The record owns the block now; clearing the pointer keeps the common cleanup below
            // from freeing it.
            g.p = nullptr;
        }
        // Reached after success, failure and cancelling alike, so the window does not stay open.
        Close_Temperatur_Fortschritt();
    }
    Free_Block(g.p);
    Free_Block(g.A);
    Free_Block(g.B);
    Free_Block(g.C);
    Free_Block(g.D);
    return result;
}

// Centres the window on the screen. The text rectangle is placed from the same centre, 16 pixels
// right of and 70 below the window origin, so a moved window needs both changed.
void Open_Temperatur_Fortschritt(void)
{
    const int x = NPIXEL_X / 2 - 165, y = NPIXEL_Y / 2 - 50;
    Init_Message();
    Set_Message_Position(x, y);
    Set_Message_Font(0x1000);
    Set_Message_Symbol(4, 1, 0, 0);
    Fill_Message("  Bitte      ");
    Fill_Message("  etwas      ");
    Fill_Message("  Geduld ....");
    Show_Message();
    Start_Sand_Clock(x + 15, y + 5, GetJUVColor(-1));
    g_text_x1 = NPIXEL_X / 2 - 149;
    g_text_y1 = NPIXEL_Y / 2 + 20;
    g_text_x2 = NPIXEL_X / 2 - 19;
    g_text_y2 = NPIXEL_Y / 2 + 32;
    pxFlsh();
    Step_Sand_Clock();
}

// Paints over the old text before writing the new one, as the two would otherwise overlap. A null
// text just clears the field.
void Show_Temperatur_Fortschritt(const char* text)
{
    pxFgc(GetJUVColor(-1));
    pxRect(g_text_x1, g_text_y1, g_text_x2, g_text_y2);
    pxFgc(BLACK_CI);
    pxSFnt(0x1002);
    pxBTxt(g_text_x2 - 3, NPIXEL_Y / 2 + 28, text ? text : "", 0x44);
    pxFlsh();
    Step_Sand_Clock();
}

void Close_Temperatur_Fortschritt(void)
{
    Quit_Message();
    pxFlsh();
}
