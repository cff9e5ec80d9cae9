// Fire design of a cross-section: orientation and grid of the section, the field from the
// registered store or the temperature field, the zone and isotherm methods, the damaged zone,
// the governing values, and the readers of a field.
#include "stbnch/proofs/brand.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "stbnch/proofs/brand_abminderung.h"
#include "material/ctools.h"
#include "stbnch/proofs/heat.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

// Turns a section and its exposure into a depth of lost concrete and one governing temperature
// with its strength reduction. Calc_Brandbemessung checks the record, turns the section into a
// grid frame, obtains the field, reads point M, derives the damaged depth, marks the points within
// it and then picks the governing values. The later steps read what the earlier ones wrote into
// the record, so their order matters. The readers at the end need just a point array whose first
// and last entries span the grid. Computation runs through the single g_feld, which rules out two
// designs at once, and the exclusion selector is shared state too: at 1 it makes the averaging
// functions leave out damaged points.
TemperaturfeldRecord g_feld{};

// Tight enough that a level has to be snapped with Round_To_Step before it is compared with grid
// coordinates; row searches in the zone method use a wider 0.01 instead.
const double kGleich = 1e-6;  // equality of grid coordinates

// Orientation of a section in the grid and the zone geometry.
struct Lage {
    int winkel;
    // Faces after the rotation by winkel, so they can differ from the exposure in the record: a
    // section heated only from the top has L here.
    int seiten;        // exposed grid faces
    double breite;     // grid width
    double hoehe;      // grid height
    double w;          // zone length
    double zM;         // level of point M
    double zonenreihe; // level of the zone row
    // Doubles the number of grid divisions in z, see ny in Feld_Beschaffen.
    int zweiachsig;    // 2-D heat flow
};

const int L = BRAND_SEITE_LINKS, R = BRAND_SEITE_RECHTS, O = BRAND_SEITE_OBEN, U = BRAND_SEITE_UNTEN;

// Rectangle b × h: the row of the exposure table. gedreht: the grid is h × b.
Lage Rechteck_Lage(int exposure, double b, double h)
{
    struct Zeile {
        int winkel, seiten, gedreht;
        double w, zM;  // in units of the grid width and height
        int zweiachsig;
    };
    // w as a fraction of the grid width, zM of the grid height; zone row: half the grid height.
    Zeile z{0, 0, 0, 1, 0.5, 0};
    switch (exposure & 0x0F) {
    case 0: z = {0, 0, 0, 1, 0.5, 0}; break;
    case L: z = {0, L, 0, 1, 0.5, 0}; break;
    case R: z = {180, L, 0, 1, 0.5, 0}; break;
    case O: z = {270, L, 1, 1, 0.5, 0}; break;
    case U: z = {90, L, 1, 1, 0.5, 0}; break;
    case L | R: z = {0, L | R, 0, 0.5, 0.5, 0}; break;
    case O | U: z = {90, L | R, 1, 0.5, 0.5, 0}; break;
    case L | O: z = b <= h ? Zeile{270, L | U, 1, 1, 1, 1} : Zeile{0, L | O, 0, 1, 0, 1}; break;
    case R | O: z = b <= h ? Zeile{270, L | O, 1, 1, 0, 1} : Zeile{180, L | U, 0, 1, 1, 1}; break;
    case L | U: z = b <= h ? Zeile{90, L | O, 1, 1, 0, 1} : Zeile{0, L | U, 0, 1, 1, 1}; break;
    case R | U: z = b <= h ? Zeile{90, L | U, 1, 1, 1, 1} : Zeile{180, L | O, 0, 1, 0, 1}; break;
    case L | R | O:
        z = b / 2 <= h ? Zeile{180, L | R | U, 0, 0.5, 1, 1} : Zeile{270, L | O | U, 1, 1, 0.5, 1};
        break;
    case L | R | U:
        z = b / 2 <= h ? Zeile{0, L | R | U, 0, 0.5, 1, 1} : Zeile{90, L | O | U, 1, 1, 0.5, 1};
        break;
    case L | O | U:
        z = b < h / 2 ? Zeile{0, L | O | U, 0, 1, 0.5, 1} : Zeile{270, L | R | U, 1, 0.5, 1, 1};
        break;
    case R | O | U:
        z = b < h / 2 ? Zeile{180, L | O | U, 0, 1, 0.5, 1} : Zeile{90, L | R | U, 1, 0.5, 1, 1};
        break;
    default:  // all four
        z = b <= h ? Zeile{0, L | R | O | U, 0, 0.5, 0.5, 1} : Zeile{90, L | R | O | U, 1, 0.5, 0.5, 1};
        break;
    }
    Lage l{};
    l.winkel = z.winkel;
    l.seiten = z.seiten;
    // The fractions in z refer to the grid, so width and height must be swapped before w and zM
    // are scaled.
    l.breite = z.gedreht ? h : b;
    l.hoehe = z.gedreht ? b : h;
    l.w = z.w * l.breite;
    l.zM = z.zM * l.hoehe;
    l.zonenreihe = 0.5 * l.hoehe;
    l.zweiachsig = z.zweiachsig;
    return l;
}

double Kc(const BrandRecord* r, double theta)
{
    return Get_Betonabminderung(r->aggregate, r->strengthClass, r->concreteModel, theta);
}

// The index is tested before the point is read, because a neighbour index may lie outside the
// array. Damaged points (state 2) still count as active, so marking them does not change
// interpolated temperatures.
bool Aktiv(const TemperaturPunkt* p, int n, int k) { return k >= 0 && k < n && p[k].state != 0; }

bool Gleich(double a, double b) { return std::fabs(a - b) < kGleich; }

// Temperature at which kc reaches kcm.
double Zonentemperatur(const BrandRecord* r, double kcm)
{
    // Inverse of a two-part line: 0.9 gives 250 °C, and both parts give 400 °C at 0.8, so there is
    // no jump there. A value of 1 or more returns 20 °C rather than the 100 °C the first part
    // would give, and a negative value also returns 20 °C.
    if (r->concreteModel == 2) {
        if (kcm >= 1.0) return 20.0;
        if (kcm >= 0.8) return 1600.0 - 1500.0 * kcm;
        if (kcm >= 0.0) return 900.0 - 625.0 * kcm;
        return 20.0;
    }
    const double* t;
    if (r->concreteModel <= 0)
        t = r->aggregate == 1 ? Brand_Tabelle_Beton_Kalk : Brand_Tabelle_Beton_Silikat;
    else
        t = r->aggregate == 1 ? Brand_Tabelle_Beton_Kalk_Alt : Brand_Tabelle_Beton_Silikat_Alt;
    return Get_Temperatur_Zur_Abminderung(t, kcm);
}

bool Eingabe_Gueltig(const BrandRecord* r)
{
    const double werte[] = {r->dimension1, r->dimension2, r->flangeWidth, r->flangeThickness, r->density,
                            r->convection, r->emissivity, r->moisture, r->isothermTemperature,
                            r->conductivityFactor, r->strengthClassFactor};
    // Finiteness is tested first because an infinite dimension would pass the comparisons with 0
    // below.
    for (double w : werte)
        if (!std::isfinite(w)) return false;
    // A ring's inner radius (dimension1) may be 0: a full circle.
    const bool innen = r->sectionKind == 1 ? r->dimension1 >= 0.0 : r->dimension1 > 0.0;
    return r->duration > 0 && r->duration <= TEMPERATURFELD_MAX_DAUER && innen && r->dimension2 > 0.0 &&
           r->density > 0.0;
}

// Computes the field into the record (or takes it from the store); the result of the field.
int Feld_Beschaffen(BrandRecord* r, const Lage& l, double gitterbreite, double flanschhalb)
{
    // A hit leaves g_feld untouched and skips the whole computation; the record must then already
    // hold points and step sizes, since the caller reads them next.
    if (BrandProfilspeicher.finden && BrandProfilspeicher.finden(r)) return 1;
    TemperaturfeldRecord& f = g_feld;
    Init_Temperaturfeld_Record(&f);
    f.kind = r->sectionKind == 1 ? TF_RING : r->sectionKind == 2 ? TF_PLATTENBALKEN : TF_RECHTECK;
    f.exposure = l.seiten;
    if (r->sectionKind == 1) {
        // For a ring, width and height carry the outer and the inner diameter, not the extents of
        // the grid.
        f.width = 2 * r->dimension2;
        f.height = 2 * r->dimension1;
    } else if (r->sectionKind == 2) {
        f.width = r->dimension1;
        f.height = r->dimension2 - r->flangeThickness;
        f.flangeWidth = r->flangeWidth;
        f.flangeHeight = r->flangeThickness;
    } else {
        f.width = l.breite;
        f.height = l.hoehe;
    }
    // The grid has to resolve the wider of web and flange; for a T-beam this is half the flange
    // width.
    const double halb = gitterbreite / 2 > flanschhalb ? gitterbreite / 2 : flanschhalb;
    const double rr = l.w > 0 ? halb / l.w : 0.0;
    // Divisions are derived from the zones so that the grid is fine enough for them. Example: rr =
    // 1, five zones and refinement 0 give innen = 10 and nx = 4 · 5 = 20; ny is then 20 for
    // two-axis heat flow and 10 otherwise. The rounding keeps nx a multiple of 4.
    const int innen = (int)(rr * 2 * r->zoneCount * (r->refinement + 1) + 0.9);
    f.nx = 4 * ((innen + 1) / 2);
    f.ny = l.zweiachsig ? f.nx : f.nx / 2;
    f.duration = r->duration;
    f.initialTemperature = 20.0;
    f.conductivityLimit = r->conductivityLimit;
    f.aggregate = r->aggregate;
    f.propertyModel = r->concreteModel;
    f.moisture = r->moisture;
    f.density = r->density;
    f.convection = r->convection;
    f.emissivity = r->emissivity;
    f.reserved = r->reserved;
    f.conductivityMode = r->conductivityMode;
    f.conductivityFactor = r->conductivityFactor;
    const int e = Calc_Temperaturfeld(&f);
    r->field.dy = f.dy;
    r->field.dz = f.dz;
    r->field.timeStep = f.timeStep;
    if (e < 1) {
        Init_Temperaturfeld_Record(&f);
        return e;
    }
    // The old array is released only once a new one exists. Ownership then moves to the record,
    // and g_feld drops its pointer so that the array does not have two owners.
    if (r->field.points) JUV_FREE(r->field.points);
    r->field.status = f.status;
    r->field.pointCount = f.pointCount;
    r->field.points = f.points;
    f.points = nullptr;
    f.pointCount = 0;
    // Called before Schadenszone runs, so the record handed over carries no damage marks from this
    // design. The return value is ignored: a store that declines does not fail the design.
    if (BrandProfilspeicher.speichern) BrandProfilspeicher.speichern(r);
    return 1;
}

// Temperature at y on the zone row zr: linear between the nearest active points of the row on
// either side (the one point when only one side has any); false when neither side has one.
bool Zeilentemperatur(const TemperaturPunkt* p, int np, double zr, double y, double* theta)
{
    int links = -1, rechts = -1;
    for (int j = 0; j < np; ++j) {
        if (p[j].state == 0 || std::fabs(p[j].z - zr) > 0.01) continue;
        // A point within kGleich of y qualifies for both sides. The later test on the distance
        // then returns its temperature directly and avoids a division by nearly 0.
        if (p[j].y <= y + kGleich && (links < 0 || p[j].y > p[links].y)) links = j;
        if (p[j].y >= y - kGleich && (rechts < 0 || p[j].y < p[rechts].y)) rechts = j;
    }
    if (links < 0 && rechts < 0) return false;
    if (links < 0 || rechts < 0 || p[rechts].y - p[links].y < kGleich) {
        *theta = p[links < 0 ? rechts : links].temperature;
        return true;
    }
    // Example: 500 °C at y = 2 and 300 °C at y = 4 give t = 0.25 and 450 °C at y = 2.5.
    const double t = (y - p[links].y) / (p[rechts].y - p[links].y);
    *theta = p[links].temperature + t * (p[rechts].temperature - p[links].temperature);
    return true;
}

// Zone method of EN 1992-1-2 B.2: θi at the middle of each zone on the zone row and kc,m =
// (1 - 0.2/n)/n · Σ kc(θi) (B.10) over the n zones that hold concrete on the row; 0 for failed
// allocation.
int Zonenverfahren(BrandRecord* r, const Lage& l, double* kcm_out)
{
    // Calc_Brandbemessung has raised zoneCount to at least 3, so the divisions by n hold.
    const int n = r->zoneCount;
    double* temp = (double*)JUV_CALLOC(n, sizeof(double));
    double* red = (double*)JUV_CALLOC(n, sizeof(double));
    if (!temp || !red) {
        if (temp) JUV_FREE(temp);
        if (red) JUV_FREE(red);
        return 0;
    }
    const TemperaturPunkt* p = r->field.points;
    const int np = r->field.pointCount;
    // Snapped to a grid row, since the search for points accepts a deviation of only 0.01 in z.
    const double zr = Round_To_Step(l.zonenreihe, r->field.dz);
    double summe = 0.0;
    int zaehler = 0;
    for (int i = 0; i < n; ++i) {
        // The margin of 0.01 lets a point on a zone boundary count for both zones despite
        // rounding. With w = 15 and three zones the first one reaches from -0.01 to 5.01.
        const double y0 = i * l.w / n - 0.01, y1 = (i + 1) * l.w / n + 0.01;
        bool beton = false;
        for (int j = 0; j < np && !beton; ++j)
            beton = p[j].state != 0 && std::fabs(p[j].z - zr) <= 0.01 && p[j].y >= y0 && p[j].y <= y1;
        // A zone without an active point is left out of the count as well as the sum, and its
        // array entries stay 0. This matters for T-beams, where the zones span half the flange
        // width but the row lies in the web.
        if (!beton || !Zeilentemperatur(p, np, zr, (i + 0.5) * l.w / n, &temp[i])) continue;
        red[i] = Kc(r, temp[i]);
        summe += red[i];
        ++zaehler;
    }
    // The record owns both arrays; those of an earlier run are released only after the new
    // allocations have succeeded.
    if (r->zoneTemperatures) JUV_FREE(r->zoneTemperatures);
    if (r->zoneReductions) JUV_FREE(r->zoneReductions);
    r->zoneTemperatures = temp;
    r->zoneReductions = red;
    // Example: reductions of 0.5, 0.9 and 1.0 sum to 2.4, and (1 - 0.2/3)/3 · 2.4 = 0.747. Without
    // a counted zone the mean is 0.
    double kcm = zaehler ? (1.0 - 0.2 / zaehler) / zaehler * summe : 0.0;
    bool heiss = false;
    for (int j = 0; j < np; ++j)
        if (p[j].temperature > 100.0) heiss = true;
    // In a section that stays at or below 100 °C the zone factor must not act: with kc = 1 in
    // three zones it alone would give 0.933 and so a damaged depth without heating.
    if (!heiss) {
        r->zoneTemperature = 20.0;
        r->zoneReduction = Kc(r, 20.0);
        kcm = r->zoneReduction;
    } else {
        // The mean is converted to a temperature and back, so that zoneTemperature and
        // zoneReduction belong to the same point of the curve.
        r->zoneTemperature = Zonentemperatur(r, kcm);
        r->zoneReduction = Kc(r, r->zoneTemperature);
    }
    *kcm_out = kcm;
    return 1;
}

// Isotherm method: the depth of the isotherm along the row z = levelM and the column y = w.
void Isothermenverfahren(BrandRecord* r, const Lage& l)
{
    const TemperaturPunkt* p = r->field.points;
    const int np = r->field.pointCount;
    const double grenze = r->isothermTemperature + 0.001;
    bool gefunden = false;
    double tiefe = 0, t_p = 0, tiefe_n = 0, t_n = 0;
    for (int j = 0; j < np; ++j) {
        if (p[j].state == 0) continue;
        for (int richtung = 0; richtung < 2; ++richtung) {
            double d, dn;
            int nb;
            if (richtung == 0) {
                if (!Gleich(p[j].z, r->levelM)) continue;
                // From w onwards the depth counts from the far edge and the inner neighbour is the
                // left one; before w it counts from y = 0 and the neighbour is the right one. The
                // column below follows the same pattern in z.
                const bool jenseits = p[j].y >= l.w - kGleich;
                nb = jenseits ? p[j].left : p[j].right;
                d = jenseits ? l.breite - p[j].y : p[j].y;
                dn = Aktiv(p, np, nb) ? (jenseits ? l.breite - p[nb].y : p[nb].y) : d;
            } else {
                if (!Gleich(p[j].y, l.w)) continue;
                const bool jenseits = p[j].z >= r->levelM - kGleich;
                nb = jenseits ? p[j].down : p[j].up;
                d = jenseits ? 2 * l.zonenreihe - p[j].z : p[j].z;
                dn = Aktiv(p, np, nb) ? (jenseits ? 2 * l.zonenreihe - p[nb].z : p[nb].z) : d;
            }
            if (p[j].temperature <= grenze) continue;
            // Only a point deeper by more than 0.001 replaces the current one, so of equally deep
            // points the first is kept.
            if (gefunden && d <= tiefe + 0.001) continue;
            gefunden = true;
            tiefe = d;
            t_p = p[j].temperature;
            tiefe_n = dn;
            t_n = Aktiv(p, np, nb) ? p[nb].temperature : t_p;
        }
    }
    r->damagedDepth = 0.0;
    if (!gefunden) return;
    const double iso = r->isothermTemperature;
    // Interpolates only if the isotherm lies between the two temperatures. Example: 620 °C at
    // depth 2 and 440 °C at depth 3 give 2.67 for 500 °C. An inactive neighbour was given the
    // temperature of the point itself, so nothing is interpolated then and the depth stays 0.
    if ((iso - t_p) * (iso - t_n) <= 0.0) {
        double a = 0.0;
        Interpolate_Linear_Checked(t_p, tiefe, t_n, tiefe_n, iso, &a);
        if (r->strengthClass >= 1 && r->strengthClass <= 3) a *= r->strengthClassFactor;
        r->damagedDepth = a;
    }
}

// Marks the active points within the damaged depth of an exposed face with state 2.
void Schadenszone(BrandRecord* r, const Lage& l)
{
    TemperaturPunkt* p = r->field.points;
    const double a = r->damagedDepth;
    const int s = l.seiten;
    for (int j = 0; j < r->field.pointCount; ++j) {
        if (p[j].state == 0) continue;
        const double y = p[j].y, z = p[j].z;
        bool schaden = false;
        if (r->sectionKind == 1) {
            const double ro = r->dimension2;
            // Distance from the centre (ro, ro): with ro = 20 and a depth of 3, points at a radius
            // of 17 or more are marked. Damage is counted from the outer face only.
            schaden = s && std::hypot(y - ro, z - ro) >= ro - a;
        } else if (r->sectionKind == 2) {
            const double bw = r->dimension1, h = r->dimension2, hf = r->flangeThickness;
            const double bf = r->flangeWidth, w = l.w;
            // The web is centred on w = bf/2. With bf = 100, bw = 30 and a depth of 3 its faces
            // lie at 35 and 65, and points up to 38 or from 62 on are outside the remaining web.
            const bool ausserhalb = y <= a + w - bw / 2 || y >= w + bw / 2 - a;
            if (z < h - hf) {
                schaden = ((s & L) && y <= a + w - bw / 2) || ((s & R) && y >= w + bw / 2 - a) ||
                          ((s & U) && z <= a);
            } else {
                // Heat from below reaches the flange only beside the web, hence the test on
                // ausserhalb for its underside. The two flange edges are marked only when all four
                // faces are exposed.
                schaden = ((s & O) && z >= h - a) || ((s & U) && z <= h - hf + a && ausserhalb) ||
                          (s == (L | R | O | U) && (y <= a || y >= bf - a));
            }
        } else {
            schaden = ((s & L) && y <= a) || ((s & R) && y >= l.breite - a) ||
                      ((s & U) && z <= a) || ((s & O) && z >= l.hoehe - a);
        }
        if (schaden) p[j].state = 2;
    }
}

double Dehnung_Promille(double theta, int aggregate)
{
    return 1000.0 * Calc_Temperaturdehnung_Beton(theta, aggregate);
}

bool Dehnung_Zaehlt(double theta, int aggregate)
{
    // Colder points and unknown aggregates add no strain, but the callers still count them in the
    // mean.
    return theta >= 20.0 && aggregate >= 0 && aggregate <= 2;
}

// Half distances to the left/right (or lower/upper) neighbour; 0 where there is none.
double Halb(const TemperaturPunkt* p, int n, int k, int nb, bool waagrecht)
{
    // Tests only the range of the index, not the neighbour's state; Zellseite drops halves that
    // lie outside the concrete by means of the edge flags.
    if (nb < 0 || nb >= n) return 0.0;
    return 0.5 * std::fabs(waagrecht ? p[nb].y - p[k].y : p[nb].z - p[k].z);
}

// Extent and centre of a point's cell in one direction.
void Zellseite(const TemperaturPunkt* p, int n, int k, bool waagrecht, double* laenge, double* mitte)
{
    const int f = p[k].flags;
    const int nb1 = waagrecht ? p[k].left : p[k].down;
    const int nb2 = waagrecht ? p[k].right : p[k].up;
    const int rand1 = waagrecht ? TP_RAND_LINKS : TP_RAND_UNTEN;
    const int rand2 = waagrecht ? TP_RAND_RECHTS : TP_RAND_OBEN;
    const double c = waagrecht ? p[k].y : p[k].z;
    const double h1 = Halb(p, n, k, nb1, waagrecht), h2 = Halb(p, n, k, nb2, waagrecht);
    // At an inner corner the concrete continues on part of both sides, so the edge flags are
    // ignored there and both halves are kept.
    const bool r1 = (f & rand1) && !(f & TP_INNENECKE), r2 = (f & rand2) && !(f & TP_INNENECKE);
    // Example: a point at 0 on the left edge with its neighbour at 2 has a cell of length 1
    // centred at 0.5. The centre therefore moves off the point, which the moments in
    // Calc_Brand_Querschnittswerte depend on.
    if (r1 && !r2) {
        *laenge = h2;
        *mitte = c + h2 / 2;
    } else if (r2 && !r1) {
        *laenge = h1;
        *mitte = c - h1 / 2;
    } else {
        *laenge = h1 + h2;
        *mitte = c + (h2 - h1) / 2;
    }
}

}  // namespace

BrandProfilspeicherDienste BrandProfilspeicher = {nullptr, nullptr};

int Calc_Brandbemessung(BrandRecord* r)
{
    if (!r || r->method < 0 || r->method > 3) return 0;
    if (!Eingabe_Gueltig(r)) return 0;
    // Written back to the record, so the store lookup, the grid and the zone arrays all use the
    // same count.
    if (r->zoneCount < 3) r->zoneCount = 3;
    Lage l{};
    // laenge is the length from which the damaged depth is derived. It equals the zone length
    // except for T-beams, where it is a quarter of the web width.
    double gitterbreite = 0, flanschhalb = 0, laenge;
    if (r->sectionKind == 0) {
        l = Rechteck_Lage(r->exposure, r->dimension1, r->dimension2);
        gitterbreite = l.breite;
        laenge = l.w;
    } else if (r->sectionKind == 1) {
        const double ri = r->dimension1, ro = r->dimension2;
        // A ring is heated all round as soon as one side is exposed.
        l.seiten = (r->exposure & 0x0F) ? (L | R | O | U) : 0;
        l.breite = l.hoehe = 2 * ro;
        l.w = ro - ri;
        l.zM = l.zonenreihe = ro;
        l.zweiachsig = 1;
        gitterbreite = 2 * ro;
        laenge = l.w;
    } else if (r->sectionKind == 2) {
        const double bw = r->dimension1, h = r->dimension2, bf = r->flangeWidth;
        const double hf = r->flangeThickness;
        // Also ensures that half the flange width decides the grid density in Feld_Beschaffen.
        if (bf < bw) return 0;
        // Only top and bottom are read for a T-beam; the bottom bit brings in the sides of the
        // web. Point M lies at mid-flange with both exposed, at the top with heat from below and
        // at the underside of the flange with heat from above.
        const bool oben = r->exposure & O, unten = r->exposure & U;
        if (oben && unten) {
            l.seiten = L | R | O | U;
            l.zM = h - hf / 2;
        } else if (unten) {
            l.seiten = L | R | U;
            l.zM = h;
        } else if (oben) {
            l.seiten = O;
            l.zM = h - hf;
        } else {
            return 0;
        }
        l.breite = bf;
        l.hoehe = h;
        l.w = bf / 2;
        // Four fifths of the web height, so the row stays below the flange: h = 60 and hf = 15
        // give 36.
        l.zonenreihe = 0.8 * (h - hf);
        l.zweiachsig = 1;
        gitterbreite = bw;
        flanschhalb = bf / 2;
        laenge = bw / 4;
    } else {
        return 0;
    }
    r->field.orientation = l.winkel;
    const int e = Feld_Beschaffen(r, l, gitterbreite, flanschhalb);
    if (e < 1) return e;
    const TemperaturPunkt* p = r->field.points;
    const int np = r->field.pointCount;
    r->zoneLength = l.w;
    // Must lie on a grid row: the isotherm method finds its row by comparing with this level to
    // within 1e-6.
    r->levelM = Round_To_Step(l.zM, r->field.dz);
    r->temperatureM = Get_Brand_Temperatur(l.w, r->levelM, np, p);
    r->reductionM = Kc(r, r->temperatureM);
    if (r->method == 1) {
        Isothermenverfahren(r, l);
    } else {
        double kcm = 0.0;
        if (!Zonenverfahren(r, l, &kcm)) return 0;
        // kc(θM) of 0 (θM from 1200 °C) leaves nothing of the zone: the whole length is damaged.
        const double v = r->reductionM > 0.0 ? kcm / r->reductionM : 0.0;
        // Example: laenge = 10 and v = 0.8 give a depth of 2.0 with zoneExponent 0, and 2.57 with
        // the power 4/3, which raises the loss for any v between 0 and 1.
        r->damagedDepth = r->zoneExponent == 0 ? laenge * (1.0 - v)
                                                : laenge * (1.0 - std::pow(v, 4.0 / 3.0));
    }
    // Has to run before the governing temperature is chosen, since the strain average below may
    // leave out the points marked here.
    Schadenszone(r, l);
    // These methods use the temperature at M with a lower bound; the bound of 75 °C applies only
    // to method 2 with concrete model 0. The reduction is computed at the end.
    if (r->method == 2 || r->method == 3) {
        const double grenze = r->method == 2 && r->concreteModel == 0 ? 75.0 : 100.0;
        r->governingTemperature = r->temperatureM > grenze ? r->temperatureM : grenze;
    } else if (r->method == 0 && r->governingMode < 0) {
        r->governingTemperature = r->zoneTemperature;
        r->governingReduction = r->zoneReduction;
        // From here a negative governingMode can only belong to the isotherm method; it is treated
        // like a positive one and takes the values at M.
        return 1;
    } else if (r->governingMode != 0) {
        r->governingTemperature = r->temperatureM;
        r->governingReduction = r->reductionM;
        return 1;
    } else {
        // The box starts just outside the grid origin and ends at twice the reference lengths. For
        // a rectangle 30 wide and heated on two opposite sides, laenge is 15 and the box covers
        // the full width. The margin of 0.01 keeps points on its border inside.
        r->governingTemperature = Calc_Dehnungsaequivalente_Temperatur(
            np, p, Get_Brand_Ausschluss(), -0.01, -0.01,
            Round_To_Step(2 * laenge, r->field.dy) + 0.01,
            Round_To_Step(2 * l.zonenreihe, r->field.dz) + 0.01, r->aggregate, nullptr);
    }
    r->governingReduction = Kc(r, r->governingTemperature);
    return 1;
}

void Transform_Brand_Punkt(double* y, double* z, int orientation, int centred, double b, double h)
{
    if (!y || !z) return;
    // Both inputs are copied first because the rotated cases compute the new z from the old y.
    // Example: (10, 20) in a centred 30 × 50 section becomes (5, 5) at orientation 0 and (5, 25)
    // at 90.
    const double y0 = *y, z0 = *z;
    switch (orientation) {
    case 0:
        *y = b / 2 - y0;
        *z = (centred ? h / 2 : h) - z0;
        break;
    case 90:
        *y = (centred ? h / 2 : h) - z0;
        *z = b / 2 + y0;
        break;
    case 180:
        *y = y0 + b / 2;
        *z = centred ? h / 2 + z0 : z0;
        break;
    case 270:
        *y = centred ? h / 2 + z0 : z0;
        *z = b / 2 - y0;
        break;
    default: break;
    }
}

double Get_Brand_Temperatur(double y, double z, int n, const TemperaturPunkt* p)
{
    if (n < 1 || !p) return 0.0;
    // Takes the first point as the lower left and the last as the upper right corner, so the order
    // of the array matters here and in the search below.
    if (y < p[0].y || z < p[0].z) return 0.0;
    const double ymax = p[n - 1].y, zmax = p[n - 1].z;
    // A point beyond the last one is reflected, which serves fields that cover only the symmetric
    // half: with ymax = 15, y = 18 is read at 12.
    if (y > ymax) y = 2 * ymax - y;
    if (z > zmax) z = 2 * zmax - z;
    int k = -1;
    for (int j = 0; j < n; ++j)
        if (p[j].y >= y && p[j].z >= z) {
            k = j;
            break;
        }
    if (k < 0) return 0.0;
    // When the corner found holds no concrete, an active neighbour takes its place, tried in the
    // order left, right, down, up; without one the result is 0.
    if (p[k].state == 0) {
        if (Aktiv(p, n, p[k].left)) k = p[k].left;
        else if (Aktiv(p, n, p[k].right)) k = p[k].right;
        else if (y <= p[k].y && Aktiv(p, n, p[k].down)) k = p[k].down;
        else if (Aktiv(p, n, p[k].up)) k = p[k].up;
        else return 0.0;
    }
    if (k == 0) return p[0].temperature;
    const TemperaturPunkt& P = p[k];
    const TemperaturPunkt& Lp = Aktiv(p, n, P.left) ? p[P.left] : P;
    const TemperaturPunkt* D = Aktiv(p, n, P.down) ? &p[P.down] : nullptr;
    const TemperaturPunkt* DL;
    // Without an active point below, the lower edge of the cell collapses onto the upper one, and
    // the last interpolation gets an interval of zero height.
    if (!D) {
        D = &P;
        DL = &Lp;
    } else {
        DL = Aktiv(p, n, D->left) ? &p[D->left] : D;
    }
    double t1 = 0, t2 = 0, t = 0;
    // Interpolates along the upper edge, the lower edge and then between them. Example: at the
    // middle of a cell with 500 and 300 °C above and 600 and 400 °C below, t1 = 400, t2 = 500 and
    // the result is 450 °C.
    Interpolate_Linear_Checked(Lp.y, Lp.temperature, P.y, P.temperature, y, &t1);
    Interpolate_Linear_Checked(DL->y, DL->temperature, D->y, D->temperature, y, &t2);
    Interpolate_Linear_Checked(D->z, t2, P.z, t1, z, &t);
    return t;
}

int Calc_Brand_Stahltemperaturen(double b, double h, const PluvenQuerschnitt* model, int n,
                                 const TemperaturPunkt* points, int orientation, int centred,
                                 int maxCount, double* out)
{
    if (!model || !out) return 0;
    int k = 0;
    const int ng = Pluven_Count_Querschnittsgruppen(model);
    for (int g = 0; g < ng && k < maxCount; ++g) {
        const PluvenQuerschnittsgruppe* gr = Pluven_Get_Querschnittsgruppe(model, g);
        if (!gr || !gr->linie || (gr->linie->typ & PLUVEN_ART_MASKE) != PLUVEN_STAHL) continue;
        int anzahl = 0;
        if (gr->art == PLUVEN_PUNKTE) anzahl = Pluven_Count_Querschnittspunkte(gr);
        else if (gr->art == PLUVEN_LINIEN) anzahl = Pluven_Count_Querschnittslinien(gr);
        for (int i = 0; i < anzahl && k < maxCount; ++i) {
            double y, z;
            if (gr->art == PLUVEN_PUNKTE) {
                const PluvenPunktEintrag* e = Pluven_Get_Querschnittspunkt(gr, i);
                // Incomplete entries are skipped without leaving a gap in out, so a position there
                // matches the index in the model only if none was skipped.
                if (!e || !e->knoten) continue;
                y = e->knoten->y;
                z = e->knoten->z;
            } else {
                const PluvenLinienEintrag* e = Pluven_Get_Querschnittslinie(gr, i);
                if (!e || !e->kante || !e->kante->anfang || !e->kante->ende) continue;
                y = 0.5 * (e->kante->anfang->y + e->kante->ende->y);
                z = 0.5 * (e->kante->anfang->z + e->kante->ende->z);
            }
            // The model is in metres, while the field and b and h are in cm.
            y *= 100;
            z *= 100;
            Transform_Brand_Punkt(&y, &z, orientation, centred, b, h);
            out[k++] = Get_Brand_Temperatur(y, z, n, points);
        }
    }
    return k;
}

// Sums area, second moments and strain over the cells, then divides the strain moments by the
// second moments to get the gradients of a strain plane. The two directions are treated
// separately, without a mixed moment.
void Calc_Brand_Querschnittswerte(int n, const TemperaturPunkt* p, int orientation, int aggregate,
                                  double* meanStrain, double* curvature, double* direction)
{
    double sA = 0, sYY = 0, sZZ = 0, sE = 0, sEY = 0, sEZ = 0;
    if (n > 0 && p) {
        // The reference point is the middle of the grid, not the centroid of the active cells.
        const double yc = 0.5 * (p[0].y + p[n - 1].y), zc = 0.5 * (p[0].z + p[n - 1].z);
        const int aus = Get_Brand_Ausschluss();
        for (int k = 0; k < n; ++k) {
            if (p[k].state == 0 || (aus == 1 && p[k].state == 2)) continue;
            double dy, cy, dz, cz;
            Zellseite(p, n, k, true, &dy, &cy);
            Zellseite(p, n, k, false, &dz, &cz);
            const double a = dy * dz, y = cy - yc, z = cz - zc;
            sA += a;
            // The term dy²/12 adds the cell's own second moment, which would be missing if the
            // area were concentrated at its centre.
            sYY += a * (y * y + dy * dy / 12);
            sZZ += a * (z * z + dz * dz / 12);
            // Cells without strain have already entered the area and second moments, so cold
            // concrete lowers the mean and the curvature.
            if (Dehnung_Zaehlt(p[k].temperature, aggregate)) {
                const double e = Calc_Temperaturdehnung_Beton(p[k].temperature, aggregate);
                sE += e * a;
                sEY += e * a * y;
                sEZ += e * a * z;
            }
        }
    }
    double m = 0, c = 0, d = 0;
    if (sA >= 0.001 && sYY >= 0.001 && sZZ >= 0.001) {
        m = 1000.0 * sE / sA;
        // Gradients of the fitted strain plane in the grid frame, then in the section frame.
        const double gy = sEY / sYY, gz = sEZ / sZZ;
        double ky = 0, kz = 0;
        // The signs undo Transform_Brand_Punkt: at 90 the grid y runs against the section's z and
        // the grid z along its y, hence ky = gz and kz = -gy. A change to one mapping needs the
        // same change in the other.
        switch (orientation) {
        case 0: ky = -gy; kz = -gz; break;
        case 90: ky = gz; kz = -gy; break;
        case 180: ky = gy; kz = gz; break;
        case 270: ky = -gz; kz = gy; break;
        default: break;
        }
        // Below a length of 1e-8 the direction would be numerical noise, so length and angle stay
        // 0. The factor 100 turns a gradient per cm into one per m.
        if (ky * ky + kz * kz >= 1e-16) {
            c = 100.0 * std::sqrt(ky * ky + kz * kz);
            d = std::atan2(kz, ky);
        }
    }
    if (meanStrain) *meanStrain = m;
    if (curvature) *curvature = c;
    if (direction) *direction = d;
}

double Calc_Mittlere_Temperaturdehnung(int n, const TemperaturPunkt* p, int orientation,
                                       int aggregate, int centreLine)
{
    if (n < 1 || !p) return 0.0;
    double y0 = p[0].y, y1 = p[0].y, z0 = p[0].z, z1 = p[0].z;
    for (int k = 1; k < n; ++k) {
        y0 = std::fmin(y0, p[k].y);
        y1 = std::fmax(y1, p[k].y);
        z0 = std::fmin(z0, p[k].z);
        z1 = std::fmax(z1, p[k].z);
    }
    if (centreLine) {
        if (orientation == 90 || orientation == 270) {
            // The box shrinks to one column, widened by 0.01 on each side in the call below. Half
            // the extent is used as a coordinate, which presumes a grid starting at 0: for 0 to 30
            // the column is at 15.
            y0 = y1 = (y1 - y0) / 2;
        } else if (orientation == 0 || orientation == 180) {
            z0 = z1 = (z1 - z0) / 2;
        } else {
            return 0.0;
        }
    }
    double e = 0.0;
    Calc_Dehnungsaequivalente_Temperatur(n, p, Get_Brand_Ausschluss(), y0 - 0.01, z0 - 0.01,
                                         y1 + 0.01, z1 + 0.01, aggregate, &e);
    return e;
}

// Averages the strain over the points, each with equal weight whatever its cell size, then
// searches for the temperature that produces this mean.
double Calc_Dehnungsaequivalente_Temperatur(int n, const TemperaturPunkt* p, int exclusion,
                                            double yMin, double zMin, double yMax, double zMax,
                                            int aggregate, double* strain)
{
    if (strain) *strain = 0.0;
    double s = 0.0;
    int k = 0;
    for (int j = 0; j < n && p; ++j) {
        if (p[j].state == 0 || (exclusion == 1 && p[j].state == 2)) continue;
        if (p[j].y < yMin || p[j].y > yMax || p[j].z < zMin || p[j].z > zMax) continue;
        if (Dehnung_Zaehlt(p[j].temperature, aggregate))
            s += Dehnung_Promille(p[j].temperature, aggregate);
        ++k;
    }
    if (k == 0) return 0.0;
    const double mittel = s / k;
    // No expansion: the initial temperature (the search below would end below 0 °C).
    if (mittel <= 0.0) return 20.0;
    double t = 0.0;
    // Each pass climbs until the strain reaches the mean and then steps back once, so the next
    // finer pass starts below the target. For a target at 437.38 °C the passes end at 400, 430,
    // 437, 437.3 and 437.37. Where the strain curve is flat, the lowest matching temperature is
    // found; the bound of 1500 °C ends the climb if the mean is not reached.
    for (double schritt : {100.0, 10.0, 1.0, 0.1, 0.01}) {
        while (Dehnung_Promille(t, aggregate) < mittel && t < 1500.0) t += schritt;
        t -= schritt;
    }
    // Moves to the middle of the last interval of 0.01, giving 437.375 in that example. The strain
    // returned is the one at this temperature, not the mean itself, so both outputs agree.
    t += 0.005;
    if (strain) *strain = Dehnung_Promille(t, aggregate);
    return t;
}

void Clear_Brand_Ausschluss(void) { Set_Brand_Ausschluss(0); }

// Example: x = 0.75 gives -0.0015.
double Calc_Offset_02(double x) { return x > 0.0 ? -0.002 * x : 0.0; }
