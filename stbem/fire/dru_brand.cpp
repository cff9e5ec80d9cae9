// Fire output into the listing: stress-strain plot, section figure and point table, the field
// figure with its colour ramp and level labels, the row plot, the palette and the layer records.
#include "stbem/fire/dru_brand.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "stbnch/proofs/brand_abminderung.h"
#include "material/ctools.h"
#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/section_model/xpluven.h"
#include "itools/zav_curves.h"
#include "itools/zav_dimension.h"
#include "itools/zav_grafik.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

// Default red, green and blue of each palette index. Init_Brand_Farben copies the table into
// g_palette, and the colour functions read only that copy.
const int kPalette[BRAND_FARBEN][3] = {
    {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
    {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
    {30, 150, 30},   {30, 80, 30},    {255, 255, 100}, {255, 255, 50},  {185, 80, 0},
    {80, 130, 80},   {100, 100, 255}, {50, 50, 255},   {128, 64, 0},    {128, 128, 0},
    {224, 224, 224}, {192, 192, 192}, {138, 138, 138}, {106, 106, 106}, {233, 233, 233},
    {109, 167, 231}, {55, 134, 221},  {28, 92, 164},   {160, 115, 0},   {252, 250, 236}};
// Palette indices for the slots behind the first BRAND_FARBEN ones. An index outside the palette
// is harmless to look up, since Set_Brand_Farbe then leaves the current colour alone.
const int kWeitereSlots[7] = {34, 43, 26, 59, 29, 34, 43};

int g_palette[BRAND_FARBEN][3];
// False until the first Init_Brand_Farben. Get_Brand_Farbe and Set_Brand_Farbe test it, so they
// work without an explicit initialisation.
bool g_palette_gefuellt = false;
// Maps a slot to a palette index, the first BRAND_FARBEN slots to themselves. The field figure
// picks its colours through this table, so it must be filled before the first lookup.
int g_slots[BRAND_FARBEN + 7];
// Both switches are global and stay set until their setter is called again, so they apply to every
// later figure and not just the next one.
int g_punkttabelle = 0;
int g_dehnungsmodus = 0;

// Named slots of the field figure.
enum { SLOT_UMRISS = 0, SLOT_TEXT = 0, SLOT_RAHMEN = 2, SLOT_SCHADEN = 4, SLOT_LAGE = 6 };

// Opens a text block that has to be closed with kTabelleEnde before the next listing command is
// written.
const char kTabelleKopf[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
const char kTabelleEnde[] = "#END_OF_TEXT\n";

// ---- section figure -------------------------------------------------------------------------

const PluvenQuerschnittsgruppe* Gruppe(const PluvenQuerschnitt* q, int i)
{
    // Groups lie in a fixed order: concrete, cutouts, bar groups, line groups, point cutouts. An
    // index past the end gives null, which Ecken, Punkte and Linien treat as an empty group, so
    // callers need no check of their own.
    return i < Pluven_Count_Querschnittsgruppen(q) ? Pluven_Get_Querschnittsgruppe(q, i) : nullptr;
}

// Corner points of an area or circle group in cm (a circle as the 32-gon of equal area).
int Ecken(const PluvenQuerschnittsgruppe* g, double* y, double* z, int max)
{
    if (!g) return 0;
    if (g->art == PLUVEN_FLAECHE) {
        // Limited to the size of the caller's arrays; corners beyond max are dropped.
        const int n = std::min(Pluven_Count_Querschnittsflaeche_Kanten(g), max);
        for (int i = 0; i < n; ++i) {
            // The start of each edge is one corner, so the first corner is not repeated at the
            // end. An edge without a start node still counts and gives 0/0, which keeps the
            // numbering steady.
            const PluvenQuerschnittskante* e = Pluven_Get_Querschnittsflaeche_Kante(g, i);
            y[i] = e && e->anfang ? 100 * e->anfang->y : 0;
            z[i] = e && e->anfang ? 100 * e->anfang->z : 0;
        }
        return n;
    }
    if (g->art == PLUVEN_KREIS && g->mitte && max >= 32) {
        // A 32-gon with corner radius r has the area 16 r² sin(π/16). Set equal to πR², this gives
        // the factor √((π/16)/sin(π/16)) ≈ 1.0032, so a radius of 10 cm is drawn with about 10.03
        // cm.
        const double r = 100 * std::fabs(g->radius) * std::sqrt((M_PI / 16) / std::sin(M_PI / 16));
        for (int i = 0; i < 32; ++i) {
            y[i] = 100 * g->mitte->y + r * std::cos(i * M_PI / 16);
            z[i] = 100 * g->mitte->z + r * std::sin(i * M_PI / 16);
        }
        return 32;
    }
    return 0;
}

// Subtracting from the origin turns both axes round: the largest y ends up at the smallest drawing
// coordinate. Every drawn point and number must go through the same origin to stay on the outline.
struct Figur {
    double oy, oz;  // origin: points are drawn as origin - coordinate
};

void Schreibe_Umriss(FILE* f, const Figur& fg, const double* y, const double* z, int n)
{
    crt_fprintf(f, " 18 %d\n", n);
    for (int i = 0; i < n; ++i) crt_fprintf(f, " %.1f %.1f\n", fg.oy - y[i], fg.oz - z[i]);
}

// Zero for a null group keeps the loops over Punkt and Linienpunkt from running, so those two
// never see a null group from here.
int Punkte(const PluvenQuerschnittsgruppe* g) { return g ? Pluven_Count_Querschnittspunkte(g) : 0; }
int Linien(const PluvenQuerschnittsgruppe* g) { return g ? Pluven_Count_Querschnittslinien(g) : 0; }

void Punkt(const PluvenQuerschnittsgruppe* g, int i, double* y, double* z, double* a)
{
    // Coordinates go from m to cm and the area from m² to cm²: 0.0004 m² becomes 4.0. Callers that
    // need no area pass null for a.
    const PluvenPunktEintrag* e = Pluven_Get_Querschnittspunkt(g, i);
    *y = e && e->knoten ? 100 * e->knoten->y : 0;
    *z = e && e->knoten ? 100 * e->knoten->z : 0;
    if (a) *a = e ? 10000 * e->flaeche : 0;
}

// Start (end 0) or end (end 1) of line i in cm.
void Linienpunkt(const PluvenQuerschnittsgruppe* g, int i, int end, double* y, double* z)
{
    const PluvenLinienEintrag* e = Pluven_Get_Querschnittslinie(g, i);
    // An entry without an edge or node yields 0/0 instead of being skipped, so the point count
    // stays as announced by Linien.
    const PluvenQuerschnittsknoten* k = e && e->kante ? (end ? e->kante->ende : e->kante->anfang) : nullptr;
    *y = k ? 100 * k->y : 0;
    *z = k ? 100 * k->z : 0;
}

void Nummer(FILE* f, const Figur& fg, double y, double z, int anker, int nr)
{
    crt_fprintf(f, " 9 %.1f %.1f %.1f %.1f %d \xAE%d\xAF\n", fg.oy - y, fg.oz - z, 0.0, 0.0, anker, nr);
}

// Lists the points in the order in which Print_Brand_Querschnitt numbers them in the figure:
// concrete, cutouts, point cutouts, bars, lines. Both count from 1 on their own, so a change of
// order in one must be made in the other too.
void Punkttabelle(FILE* f, const PluvenQuerschnitt* q, int aussparungen, int stabgruppen,
                  int liniengruppen, int punktaussparungen)
{
    ZAV_setMarginsCM(f, 1, 0.4, 0.4);
    ZAV_reserveSpaceCM(f, 2.5);
    crt_fprintf(f, "%s", kTabelleKopf);
    crt_fprintf(f, " \xCEHPunktkoordinaten und Gruppenzuordnung\xCEr\n");
    crt_fprintf(f, "%s", kTabelleEnde);
    ZAV_setYPositionCM(f, 1, -0.5);
    ZAV_setMarginsCM(f, 1, 0.7, 0.7);
    ZAV_setFlags(f, 640);
    ZAV_setLayout(f, 4114);
    crt_fprintf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n3.5 24.5\n");
    crt_fprintf(f, " Pkt     y      z   A\xCE\\p\xCEr/Nr\n");
    crt_fprintf(f, "        cm     cm   cm\xCE/2\xCEr/-\n");
    int nr = 1;
    // After the corner lists, only y[0] and z[0] are used, as room for one point at a time.
    double y[64], z[64], a;
    int n = Ecken(Gruppe(q, 0), y, z, 64);
    for (int i = 0; i < n; ++i) crt_fprintf(f, " %3d %6.1f %6.1f   ---- B\n", nr++, y[i], z[i]);
    for (int c = 0; c < aussparungen; ++c) {
        n = Ecken(Gruppe(q, 1 + c), y, z, 64);
        // The letter follows the cutout and starts again at a after z: c = 26 is marked a like c =
        // 0.
        for (int i = 0; i < n; ++i)
            crt_fprintf(f, " %3d %6.1f %6.1f   ---- A\xCE\\%c\xCEr\n", nr++, y[i], z[i], 'a' + c % 26);
    }
    // With 2 cutouts, 3 bar groups and 1 line group, the bars start at group 3, the lines at group
    // 6, and the point cutouts are group 7.
    const int erste_stab = 1 + aussparungen, erste_linie = erste_stab + stabgruppen;
    const int punkt_gruppe = erste_linie + liniengruppen;
    if (punktaussparungen) {
        const PluvenQuerschnittsgruppe* g = Gruppe(q, punkt_gruppe);
        for (int i = 0; i < Punkte(g); ++i) {
            Punkt(g, i, &y[0], &z[0], &a);
            crt_fprintf(f, " %3d %6.1f %6.1f %5.1f  P\n", nr++, y[0], z[0], a);
        }
    }
    // The flag spans both loops below, so the mark goes before the first reinforcement row only,
    // whether that is a bar or, without bars, a line point.
    bool erste = true;
    const char* marke = "\xCE{\xCEL}";
    for (int s = 0; s < stabgruppen; ++s) {
        const PluvenQuerschnittsgruppe* g = Gruppe(q, erste_stab + s);
        for (int i = 0; i < Punkte(g); ++i) {
            Punkt(g, i, &y[0], &z[0], nullptr);
            crt_fprintf(f, "%s %3d %6.1f %6.1f %4d   E\n", erste ? marke : "", nr++, y[0], z[0], s + 1);
            erste = false;
        }
    }
    for (int l = 0; l < liniengruppen; ++l) {
        const PluvenQuerschnittsgruppe* g = Gruppe(q, erste_linie + l);
        const int m = Linien(g);
        // m lines give m + 1 points: the start of each line, then the end of the last one. Three
        // lines list starts 0, 1, 2 and the end of 2, which takes the lines of a group as one
        // connected chain. An empty group writes nothing.
        for (int i = 0; i <= m && m > 0; ++i) {
            Linienpunkt(g, i < m ? i : m - 1, i < m ? 0 : 1, &y[0], &z[0]);
            // Line groups are numbered on from the bar groups: after 2 bar groups the first line
            // group is 3.
            crt_fprintf(f, "%s %3d %6.1f %6.1f %4d   L\n", erste ? marke : "", nr++, y[0], z[0],
                        stabgruppen + l + 1);
            erste = false;
        }
    }
    crt_fprintf(f, "%s", kTabelleEnde);
    crt_fprintf(f, "%s", kTabelleKopf);
    crt_fprintf(f, " A\xCE\\p\xCEr: Querschnittsfläche einer punktförmigen Aussparung,  Nr: Nummer der "
                   "zugehörigen Bewehrungsgruppe (Betonstahl)\n");
    crt_fprintf(f, " B: \xCEHB\xCEretonquerschnitt,  A\xCE\\c\xCEr: \xCEHA\xCErussparung c,  P: \xCEHp\xCErunktförmige "
                   "Aussparung,  E: \xCEHE\xCErinzelbewehrung,  L: \xCEHl\xCErinienverteilte Bewehrung\n");
    crt_fprintf(f, "%s", kTabelleEnde);
    ZAV_setYPositionCM(f, 1, -0.5);
    ZAV_setFlags(f, 896);
    ZAV_setLayout(f, 4113);
    ZAV_setMarginsCM(f, 1, 0.4, 0.4);
}

// ---- field figure -----------------------------------------------------------------------------

double Wert(const TemperaturPunkt& p)
{
    // The quantity that colours and labels the field: temperature, or the thermal strain of
    // concrete in per mille. The steps in Get_Brand_Farbstufe and the label spacing must be chosen
    // by the same switch.
    return g_dehnungsmodus ? 1000.0 * Calc_Temperaturdehnung_Beton(p.temperature, 0) : p.temperature;
}

// Guards the neighbour links up and right: a negative or too large index means there is no
// neighbour, and a point of state 0 does not take part in the figure.
bool Aktiv(const TemperaturPunkt* p, int n, int k) { return k >= 0 && k < n && p[k].state != 0; }

// Runs from blue to red: step 0 is (0, 0, 250), step 4 is (112, 0, 138). Blue is set to 0 at the
// top step because 250 - 28 * 9 would already be -2.
void Rampe(int stufe, int* r, int* g, int* b)
{
    *r = 28 * stufe;
    *g = 0;
    *b = stufe >= BRAND_FARBSTUFEN - 1 ? 0 : 250 - 28 * stufe;
}

// Needed for the records that the field figure writes directly. The Draw_Zav calls take world
// coordinates and must not be given these.
void Papier(double y, double z, double* px, double* pz) { Get_Zav_PaperPoint(y, z, px, pz); }

}  // namespace

void Set_Brand_Punkttabelle(int on) { g_punkttabelle = on; }

void Set_Brand_Dehnungsmodus(int on) { g_dehnungsmodus = on; }

void Init_Brand_Farben(void)
{
    // Starts from the defaults every time. The field figure calls this at its start, so it does
    // not depend on what was set up earlier.
    std::memcpy(g_palette, kPalette, sizeof g_palette);
    for (int i = 0; i < BRAND_FARBEN; ++i) g_slots[i] = i;
    for (int i = 0; i < 7; ++i) g_slots[BRAND_FARBEN + i] = kWeitereSlots[i];
    g_palette_gefuellt = true;
}

void Get_Brand_Farbe(int index, int* r, int* g, int* b)
{
    if (!g_palette_gefuellt) Init_Brand_Farben();
    const bool ok = index >= 0 && index < BRAND_FARBEN;
    // An index outside the palette reports -1 for each component, and a null pointer skips that
    // component.
    if (r) *r = ok ? g_palette[index][0] : -1;
    if (g) *g = ok ? g_palette[index][1] : -1;
    if (b) *b = ok ? g_palette[index][2] : -1;
}

void Set_Brand_Farbe(int index)
{
    if (index < 0 || index >= BRAND_FARBEN) return;
    if (!g_palette_gefuellt) Init_Brand_Farben();
    const int* c = g_palette[index];
    // A negative component means no colour; the current one then stays in force.
    if (c[0] < 0 || c[1] < 0 || c[2] < 0) return;
    Set_Zav_Color_RGB(c[0], c[1], c[2]);
}

void Clear_Lagen_Brandwerte(int count, LagenBrandwerte* records)
{
    for (int i = 0; records && i < count; ++i) records[i] = LagenBrandwerte{};
}

int Copy_Lagen_Brandwerte(LagenBrandwerte* d, const LagenBrandwerte* s, int count)
{
    if (!d || !s || count <= 0) return 0;
    // memmove, so source and destination may overlap, as when records are shifted within one
    // array.
    std::memmove(d, s, count * sizeof(LagenBrandwerte));
    return 1;
}

void Print_Spannungsdehnungslinie(FILE* f, double width, double height, double /*spare*/,
                                  const PluvenSpannungsdehnungslinie* line, const char* name,
                                  double epsMin, double epsMax)
{
    if (!f) return;
    // The limits apply to the total strain e0 + e, so they are shifted by the initial strain. With
    // e0 = 2 and lim = 10, e may run from -12 to 8, further cut by epsMin and epsMax.
    const double e0 = line ? line->par.epsV : 0.0, lim = line ? std::fabs(line->par.epsu) : 0.0;
    const double unten = std::max(epsMin, -(e0 + lim)), oben = std::min(epsMax, lim - e0);
    // A hundredth of the usable range, held between 0.001 and 0.5. The lower bound also covers a
    // range that is empty after the cut, where the quotient would be zero or negative.
    const double schritt = std::min(0.5, std::max(0.001, (oben - unten) / 100));
    // Takes the strain without the initial part and adds it here. The factor 0.001 brings the
    // stress to the MN/m² of the legend, and s starts at 0 for the case that no stress is
    // delivered.
    auto sigma = [&](double e) {
        double s = 0.0;
        Pluven_Calc_Spannung(line, e0 + e, &s);
        return 0.001 * s;
    };
    crt_fprintf(f, "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie %s\n", name ? name : "");
    // Written as a negation so that NaN limits end here too. The plot then gets the count -1 and
    // no points.
    if (!(epsMin < epsMax)) {
        crt_fprintf(f, "0 %.2f %.2f %.2f\n%d %lf %lf\n", 2.0, width, height, -1, epsMin, epsMax);
        crt_fprintf(f, "%d %d\n", 64, 1);
        crt_fprintf(f, "0 2 2\n \xCC in MN/m\xCE/2\xCEr\n \xBE in \x89\n min \xCC = %.1lf\n max \xCC = %.1lf\n",
                    0.0, 0.0);
        crt_fprintf(f, "%d %d %lf %lf\n", 61, 1, 0.0, 0.0);
        crt_fprintf(f, "0 0 0\n0\n");
        return;
    }
    // Steps from epsMin, the last one ending at epsMax.
    const int n = (int)std::ceil((epsMax - epsMin) / schritt - 1e-9);
    // The last step is cut off at epsMax. From -20 to 20 with limits of ±10, the step is 20 / 100
    // = 0.2, which gives 200 steps; the 1e-9 in n stops rounding from adding one more of no
    // length.
    auto ende = [&](int k) { return k >= n ? epsMax : epsMin + k * schritt; };
    // Both start at 0, so the printed range always includes the zero line. Strains outside the
    // limits are left out of it.
    double s_min = 0.0, s_max = 0.0;
    for (int k = 0; k <= n; ++k) {
        const double e = ende(k);
        if (e < unten || e > oben) continue;
        const double s = sigma(e);
        s_min = std::min(s_min, s);
        s_max = std::max(s_max, s);
    }
    crt_fprintf(f, "0 %.2f %.2f %.2f\n%d %lf %lf\n", 2.0, width, height, n, epsMin, epsMax);
    // Each step writes its own start and end, so inner points appear twice. The stresses at the
    // end follow the same pairing, and both loops must run over the same n.
    for (int k = 0; k < n; ++k) {
        crt_fprintf(f, "-1 %lf", ende(k));
        crt_fprintf(f, " -1 %lf\n", ende(k + 1));
    }
    crt_fprintf(f, "%d %d\n", 64, 1);
    crt_fprintf(f, "0 2 2\n \xCC in MN/m\xCE/2\xCEr\n \xBE in \x89\n min \xCC = %.1lf\n max \xCC = %.1lf\n",
                s_min, s_max);
    crt_fprintf(f, "%d %d %lf %lf\n", 61, 1, s_min, s_max);
    crt_fprintf(f, "0 0 0\n0\n");
    // The curve is carried up to one step past the limits, so a step that crosses a limit does not
    // drop to zero too early. Farther out it is 0.
    auto wert = [&](double e) {
        return e < unten - schritt || e > oben + schritt ? 0.0 : sigma(e);
    };
    for (int k = 0; k < n; ++k) {
        crt_fprintf(f, "%lf", wert(ende(k)));
        crt_fprintf(f, " %lf\n", wert(ende(k + 1)));
    }
}

void Print_Brand_Querschnitt(FILE* f, const PluvenQuerschnitt* q, int aussparungen,
                             int stabgruppen, int liniengruppen, int punktaussparungen,
                             const char* title)
{
    if (!f || !q) return;
    crt_fprintf(f, "%s", kTabelleKopf);
    crt_fprintf(f, " %s\n", title ? title : "");
    crt_fprintf(f, "%s", kTabelleEnde);
    ZAV_setYPositionCM(f, 1, -0.8);
    double y[64], z[64];
    const int n0 = Ecken(Gruppe(q, 0), y, z, 64);
    // The extent comes from the concrete group alone, so cutouts and reinforcement are expected to
    // lie inside it. An empty group leaves all four at 0.
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    for (int i = 0; i < n0; ++i) {
        ymin = i ? std::min(ymin, y[i]) : y[i];
        ymax = i ? std::max(ymax, y[i]) : y[i];
        zmin = i ? std::min(zmin, z[i]) : z[i];
        zmax = i ? std::max(zmax, z[i]) : z[i];
    }
    const double breite = ymax - ymin, hoehe = zmax - zmin;
    // Centimetres of section per drawing unit, so that the section fits 16 units wide and 5 high.
    // A 30 x 50 section gives max(1.875, 10) = 10, and with half a unit of margin on each side the
    // frame is 4 by 6 units, or 40 by 60 cm.
    const double m = std::max(breite / 16, hoehe / 5);
    const double nb = m > 0 ? breite / m + 1 : 1, nh = m > 0 ? hoehe / m + 1 : 1;
    // Half a unit beyond the largest coordinates: for y from 0 to 30 and m = 10 the origin is 35,
    // so the section is drawn from 5 to 35 in a frame of 40.
    const Figur fg{ymax + m / 2, zmax + m / 2};
    crt_fprintf(f, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n %d\n %.1f %.1f %.1f %.1f\n",
                (int)(1743.7534875069746 * nb * nh), 0.0, m * nb, 0.0, m * nh);
    crt_fprintf(f, " 6 0.02\n 20 20\n 21 1\n");
    Schreibe_Umriss(f, fg, y, z, n0);
    if (aussparungen > 0) crt_fprintf(f, " 6 0.03\n 20 0\n 21 1\n");
    for (int c = 0; c < aussparungen; ++c) {
        // Overwrites y and z, so the extent and the concrete outline must be finished before this
        // loop.
        const int n = Ecken(Gruppe(q, 1 + c), y, z, 64);
        Schreibe_Umriss(f, fg, y, z, n);
    }
    const int erste_stab = 1 + aussparungen, erste_linie = erste_stab + stabgruppen;
    // Null when there are no point cutouts or the section lacks the group. The loops below test pa
    // for that reason.
    const PluvenQuerschnittsgruppe* pa = punktaussparungen ? Gruppe(q, erste_linie + liniengruppen) : nullptr;
    if (pa) {
        crt_fprintf(f, " 4 1\n 20 0\n");
        for (int i = 0; i < Punkte(pa); ++i) {
            Punkt(pa, i, &y[0], &z[0], nullptr);
            const double x = fg.oy - y[0], w = fg.oz - z[0];
            crt_fprintf(f, " 24 %.1f %.1f %.1f %.1f\xAF\n", x - 1, w - 1, x + 1, w + 1);
        }
    }
    for (int s = 0; s < stabgruppen; ++s) {
        const PluvenQuerschnittsgruppe* g = Gruppe(q, erste_stab + s);
        for (int i = 0; i < Punkte(g); ++i) {
            Punkt(g, i, &y[0], &z[0], nullptr);
            const double x = fg.oy - y[0], w = fg.oz - z[0];
            crt_fprintf(f, " 19 %.1f %.1f %.1f %.1f %.1f\n", x - 0.3, w, x + 0.3, w, 0.3);
            crt_fprintf(f, " 19 %.1f %.1f %.1f %.1f %.1f\n", x - 0.3, w, x + 0.3, w, -0.3);
        }
    }
    if (liniengruppen > 0) crt_fprintf(f, " 6 0.05\n20 0\n 21 1\n");
    for (int l = 0; l < liniengruppen; ++l) {
        const PluvenQuerschnittsgruppe* g = Gruppe(q, erste_linie + l);
        // Each line is drawn with its own start and end, so the lines of a group need not touch
        // here, unlike in the numbering below.
        for (int i = 0; i < Linien(g); ++i) {
            double y1, z1, y2, z2;
            Linienpunkt(g, i, 0, &y1, &z1);
            Linienpunkt(g, i, 1, &y2, &z2);
            crt_fprintf(f, " 1 %.1f %.1f %.1f %.1f\n", fg.oy - y1, fg.oz - z1, fg.oy - y2, fg.oz - z2);
        }
    }
    if (g_punkttabelle) {
        crt_fprintf(f, " 7 2\n4 1\n20 0\n21 1\n23 1 20\n");
        // Must follow the order of Punkttabelle, since the reader finds a point's coordinates
        // there by this number.
        int nr = 1;
        for (int c = 0; c <= aussparungen; ++c) {
            const int n = Ecken(Gruppe(q, c), y, z, 64);
            for (int i = 0; i < n; ++i) Nummer(f, fg, y[i], z[i], 210, nr++);
        }
        crt_fprintf(f, " 4 2\n");
        for (int i = 0; pa && i < Punkte(pa); ++i) {
            Punkt(pa, i, &y[0], &z[0], nullptr);
            Nummer(f, fg, y[0], z[0], 65746, nr++);
        }
        for (int s = 0; s < stabgruppen; ++s) {
            const PluvenQuerschnittsgruppe* g = Gruppe(q, erste_stab + s);
            for (int i = 0; i < Punkte(g); ++i) {
                Punkt(g, i, &y[0], &z[0], nullptr);
                Nummer(f, fg, y[0], z[0], 65746, nr++);
            }
        }
        for (int l = 0; l < liniengruppen; ++l) {
            const PluvenQuerschnittsgruppe* g = Gruppe(q, erste_linie + l);
            const int m2 = Linien(g);
            for (int i = 0; i <= m2 && m2 > 0; ++i) {
                Linienpunkt(g, i < m2 ? i : m2 - 1, i < m2 ? 0 : 1, &y[0], &z[0]);
                Nummer(f, fg, y[0], z[0], 65746, nr++);
            }
        }
    }
    // Ends the drawing. The point table is a block of its own and may only follow after this.
    crt_fprintf(f, "-1\n");
    if (g_punkttabelle) Punkttabelle(f, q, aussparungen, stabgruppen, liniengruppen, punktaussparungen);
}

int Get_Brand_Farbstufe(double value, int strainMode)
{
    // Temperature has one step per 100 degrees, so 250 gives step 2. Strain has two steps per full
    // per mille, so 3.7 gives 2 * 3 = 6.
    const double s = strainMode ? 2.0 * std::trunc(value) : std::floor(value / 100.0);
    if (!(s > 0.0)) return 0;  // below 0 and NaN: the first step
    // Compared as a double before the cast, because a very large or infinite value could not be
    // converted to int.
    return s >= BRAND_FARBSTUFEN - 1 ? BRAND_FARBSTUFEN - 1 : (int)s;
}

void Print_Temperaturfeld_Grafik(FILE* f, double availWidth, double availHeight, double margin,
                                 int n, const TemperaturPunkt* p, double zoneLength, double level,
                                 int zoneCount, int zoneFlag, double /*zoneValue*/, int layerCount,
                                 const LagenBrandwerte* layers, int orientation, int mode,
                                 double scale)
{
    if (!f || n < 1 || !p) return;
    Init_Brand_Farben();
    // World in m (the field's cm × 0.01); paper in cm.
    double y0 = p[0].y, y1 = p[0].y, z0 = p[0].z, z1 = p[0].z;
    for (int k = 1; k < n; ++k) {
        y0 = std::min(y0, p[k].y);
        y1 = std::max(y1, p[k].y);
        z0 = std::min(z0, p[k].z);
        z1 = std::max(z1, p[k].z);
    }
    const double ey = 0.01 * (y1 - y0), ez = 0.01 * (z1 - z0);
    const double rot = orientation * M_PI / 180.0;
    // At a quarter turn the z extent lies across the paper, so the two extents swap before the
    // scale is fitted. Any other angle is fitted as if it were not turned.
    const bool quer = orientation == 90 || orientation == 270;
    const double ay = quer ? ez : ey, az = quer ? ey : ez;
    double s;  // paper cm per m
    if (mode == 1) {
        // A given scale is the denominator: 50 means 1 : 50, or 100 / 50 = 2 paper cm per m. Below
        // 1 the scale is calculated from the space left after three margins.
        s = scale >= 1.0 ? 100.0 / scale
                         : Calc_Massstab(ay, az, availWidth - 3 * margin, availHeight - 3 * margin, 0);
        crt_fprintf(f, "%s", kTabelleKopf);
        crt_fprintf(f, "  \xCEHMaßstab 1 : %.0f\n", (s > 0 ? 100.0 / s : 0.0) + 0.1);
        crt_fprintf(f, "%s", kTabelleEnde);
    } else {
        // The smaller factor wins so that both directions fit: 14 cm for 0.3 m and 8 cm for 0.5 m
        // give 46.7 and 16, so s = 16. A direction without extent yields 0 and leaves the choice
        // to the other one.
        const double sy = ay > 0 ? (availWidth - 2 * margin) / ay : 0;
        const double sz = az > 0 ? (availHeight - 2 * margin) / az : 0;
        s = sy > 0 && sz > 0 ? std::min(sy, sz) : std::max(sy, sz);
    }
    // Catches zero, negative and NaN scales, since everything below divides by s.
    if (!(s > 0)) s = 1.0;
    // The margin is in paper cm and the frame in m: 1 cm at s = 16 is 0.0625 m.
    const double rand = margin / s;
    Begin_Zav_Grafik(f, 0.01 * y0 - rand, 0.01 * z0 - rand, 0.01 * y1 + rand, 0.01 * z1 + rand, s, rot,
                     nullptr);
    // Kept here and put back at the end, so the caller's colour mode survives the figure. A new
    // early return after this point would have to restore it as well.
    const int farbmodus = Get_Zav_ColorMode();
    Set_Zav_ColorMode(1);
    Set_Zav_LineStyle(0);
    // Outline: the cell edges along each boundary.
    Set_Brand_Farbe(g_slots[SLOT_UMRISS]);
    // Each point looks only up and to the right, so an edge is drawn once. Left and right borders
    // follow the upward link, top and bottom the one to the right, and both ends must carry the
    // same border flag, which keeps lines from crossing the interior at corners.
    for (int k = 0; k < n; ++k) {
        if (p[k].state == 0) continue;
        const int fl = p[k].flags;
        const int u = p[k].up, r = p[k].right;
        for (int b : {TP_RAND_LINKS, TP_RAND_RECHTS})
            if ((fl & b) && Aktiv(p, n, u) && (p[u].flags & b))
                Draw_Zav_Line(0.01 * p[k].y, 0.01 * p[k].z, 0.01 * p[u].y, 0.01 * p[u].z);
        for (int b : {TP_RAND_OBEN, TP_RAND_UNTEN})
            if ((fl & b) && Aktiv(p, n, r) && (p[r].flags & b))
                Draw_Zav_Line(0.01 * p[k].y, 0.01 * p[k].z, 0.01 * p[r].y, 0.01 * p[r].z);
    }
    if (mode == 0) {
        Set_Brand_Farbe(g_slots[SLOT_SCHADEN]);
        for (int k = 0; k < n; ++k)
            if (p[k].state == 2 && !(p[k].flags & 0x0F)) Fill_Zav_Circle(0.01 * p[k].y, 0.01 * p[k].z, 0.004);
    }
    Set_Brand_Farbe(g_slots[SLOT_LAGE]);
    // A record numbered outside 1 to 99 gets no mark.
    for (int i = 0; layers && i < layerCount; ++i)
        if (layers[i].nummer >= 1 && layers[i].nummer < 100)
            Draw_Zav_Number_Circled(0.01 * layers[i].y, 0.01 * layers[i].z, 0.25, s, layers[i].nummer);
    // Dimension lines, then the raster (mode 1) or the zone borders.
    Set_Brand_Farbe(g_slots[SLOT_RAHMEN]);
    // The offset of 0.6 is in paper cm; dividing by s keeps the dimension lines at the same
    // distance from the section at any scale.
    Draw_Zav_Dimension_Meter(0.01 * y0, 0.01 * z0 - 0.6 / s, 0.01 * y1, 0.01 * z0 - 0.6 / s, 0.25);
    Draw_Zav_Dimension_Meter(0.01 * y1 + 0.6 / s, 0.01 * z0, 0.01 * y1 + 0.6 / s, 0.01 * z1, 0.25);
    if (mode == 1) {
        double raster[2];
        const double halb[2] = {ey / 2, ez / 2};
        for (int d = 0; d < 2; ++d) {
            // The half extent is in m, the spacing in cm, and it doubles with every further 0.1 m.
            // An extent of 0.6 m has the half 0.3, which gives m = 3 and a spacing of 8 cm; up to
            // a half extent of 0.05 m it stays at 1 cm.
            if (halb[d] <= 0.05) {
                raster[d] = 1.0;
                continue;
            }
            int m = 1;
            while (halb[d] > 0.05 + 0.1 * m) ++m;
            raster[d] = std::pow(2.0, m);
        }
        Set_Zav_LineStyle(4);
        // Starts one spacing inside and stops short of the far edge, so no raster line falls on
        // the border; the 1e-9 absorbs rounding in the sum.
        for (double y = y0 + raster[0]; y < y1 - 1e-9; y += raster[0])
            Draw_Zav_Line(0.01 * y, 0.01 * z0, 0.01 * y, 0.01 * z1);
        for (double z = z0 + raster[1]; z < z1 - 1e-9; z += raster[1])
            Draw_Zav_Line(0.01 * y0, 0.01 * z, 0.01 * y1, 0.01 * z);
        Set_Zav_LineStyle(0);
        Draw_Zav_Textf(0.01 * y0, 0.01 * z1 + 0.4 / s, 0, 0, "%.0f cm / %.0f cm", raster[0], raster[1]);
    } else if (zoneCount >= 1 && zoneFlag != 1) {
        // One border more than there are zones. The labels count down from the smallest y, so
        // three zones read 3, 2, 1, each at the middle of its zone.
        for (int i = 0; i <= zoneCount; ++i) {
            const double y = 0.01 * (y0 + i * zoneLength / zoneCount);
            Draw_Zav_Line(y, 0.01 * z0, y, 0.01 * z1);
            if (i < zoneCount)
                Draw_Zav_Textf(y + 0.005 * zoneLength / zoneCount, 0.01 * z1 + 0.3 / s, 0, 0, "%d",
                               zoneCount - i);
        }
    }
    // The field: four triangles a cell, coloured by the cell's centre value.
    const double stufe = g_dehnungsmodus ? 0.5 : 100.0;
    crt_fprintf(f, " 4 0\n 20 0\n 21 0\n 23 0 0\n 7 7\n");
    for (int k = 0; k < n; ++k) {
        if (p[k].state == 0) continue;
        const int r = p[k].right, u = p[k].up;
        // The order matters: p[r].up may only be read once r is known to be a valid index. A cell
        // missing one of its corners is left blank.
        if (!Aktiv(p, n, r) || !Aktiv(p, n, u) || !Aktiv(p, n, p[r].up)) continue;
        const TemperaturPunkt* ecke[4] = {&p[k], &p[r], &p[p[r].up], &p[u]};
        double x[4], w[4], v[4], mx = 0, mw = 0, mv = 0;
        for (int i = 0; i < 4; ++i) {
            // These records bypass the drawing library, so the corners are converted to paper
            // coordinates here.
            Papier(0.01 * ecke[i]->y, 0.01 * ecke[i]->z, &x[i], &w[i]);
            v[i] = Wert(*ecke[i]);
            mx += x[i] / 4;
            mw += w[i] / 4;
            mv += v[i] / 4;
        }
        int cr, cg, cb;
        // All four triangles of a cell share the colour of the mean of its corners: 180, 220, 260
        // and 300 give 240, step 2 and the colour (56, 0, 194).
        Rampe(Get_Brand_Farbstufe(mv, g_dehnungsmodus), &cr, &cg, &cb);
        Set_Zav_Color_RGB(cr, cg, cb);
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            crt_fprintf(f, " 45 ");
            crt_fprintf(f, "%.2lf %.2lf %.0lf ", x[i], w[i], v[i]);
            crt_fprintf(f, "%.2lf %.2lf %.0lf ", x[j], w[j], v[j]);
            crt_fprintf(f, "%.2lf %.2lf %.0lf ", mx, mw, mv);
            crt_fprintf(f, "%.0lf\n", stufe);
        }
    }
    // Level labels on the line y = zoneLength, scanned both ways from the level.
    double hoechst = -1e100;
    // Only points of state 1 count. If there are none, the start value stays far below any level
    // and no label is written.
    for (int k = 0; k < n; ++k)
        if (p[k].state == 1) hoechst = std::max(hoechst, Wert(p[k]));
    if (hoechst >= stufe) Set_Brand_Farbe(g_slots[SLOT_TEXT]);
    // Labels every full level up to the highest value: a field reaching 350 degrees gets 100, 200
    // and 300.
    for (int i = 1; i * stufe < 10000.0 && i * stufe <= hoechst; ++i) {
        const double stufenwert = i * stufe;
        int beste = -1;
        double abstand = 1e100;
        for (int k = 0; k < n; ++k) {
            if (p[k].state != 1 || std::fabs(p[k].y - zoneLength) > 1e-6 || Wert(p[k]) < stufenwert) continue;
            // The first point reached from the level: the nearest hot one on the line.
            const double d = std::fabs(p[k].z - level);
            if (d < abstand) abstand = d, beste = k;
        }
        // No point on the line is hot enough, although one elsewhere in the field is; this level
        // gets no label.
        if (beste < 0) continue;
        const double y = 0.01 * p[beste].y, z = 0.01 * p[beste].z;
        if (g_dehnungsmodus) Draw_Zav_Textf(y, z, 0, 0, "%.2f\x89", stufenwert);
        else Draw_Zav_Textf(y, z, 0, 0, "%.0f\xF8", stufenwert);
    }
    Set_Zav_ColorMode(farbmodus);
    crt_fprintf(f, " -1\n");
}

void Print_Temperaturfeld_Grafik_Lagen(FILE* f, double availWidth, double availHeight,
                                       double margin, int n, const TemperaturPunkt* p,
                                       double zoneLength, double level, int zoneCount,
                                       int zoneFlag, double zoneValue, int layerCount,
                                       const LagenBrandwerte* layers)
{
    // Fixes the turn to 0, the mode to 0 and so the scale to one fitted to the space, which leaves
    // the scale argument unused.
    Print_Temperaturfeld_Grafik(f, availWidth, availHeight, margin, n, p, zoneLength, level,
                                zoneCount, zoneFlag, zoneValue, layerCount, layers, 0, 0, 0);
}

void Print_Temperaturfeld_Grafik_Einfach(FILE* f, double availWidth, double availHeight,
                                         double margin, int n, const TemperaturPunkt* p,
                                         double zoneLength, double level, int zoneCount,
                                         int zoneFlag, double zoneValue)
{
    Print_Temperaturfeld_Grafik(f, availWidth, availHeight, margin, n, p, zoneLength, level,
                                zoneCount, zoneFlag, zoneValue, 0, nullptr, 0, 0, 0);
}

void Print_Temperaturverlauf(FILE* f, double height, int n, const TemperaturPunkt* p, double zLevel)
{
    if (!f || n < 1 || !p) return;
    // The first point on the level starts the row, and the first one off it ends the row. The
    // points of a row must therefore lie next to each other in p; a later run on the same level is
    // ignored.
    int a = -1;
    for (int k = 0; k < n && a < 0; ++k)
        if (std::fabs(p[k].z - zLevel) < 0.001) a = k;
    if (a < 0) return;
    int e = a;
    while (e + 1 < n && std::fabs(p[e + 1].z - zLevel) < 0.001) ++e;
    // The number of steps between the points, one less than the points themselves. A single point
    // gives 0 and a plot without values.
    const int k = e - a;
    // The axis length comes from the whole field, while the temperature range below covers only
    // the row.
    double y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    double tmin = p[a].temperature, tmax = p[a].temperature;
    for (int i = a; i <= e; ++i) {
        tmin = std::min(tmin, p[i].temperature);
        tmax = std::max(tmax, p[i].temperature);
    }
    crt_fprintf(f, "#SHOWXYPLOT\n0 0 0\n");
    crt_fprintf(f, "0 %.2f %.2f 0\n%d 0 %lf\n", 2.5, height, k, y1 - y0);
    for (int i = a; i < e; ++i) {
        crt_fprintf(f, "-1 %lf", p[i].y);
        crt_fprintf(f, " -1 %lf\n", p[i + 1].y);
    }
    crt_fprintf(f, "%d %d\n", 64, 1);
    crt_fprintf(f, "0 1 1\n \xCEHTemperatur\n in \xF8" "C\n");
    crt_fprintf(f, "%d %d %lf %lf\n", 58, 2, tmin, tmax);
    crt_fprintf(f, "0 0 2\n Max: %.2f\xF8" "C\n Min: %.2f\xF8" "C\n0\n", tmax, tmin);
    for (int i = a; i < e; ++i) crt_fprintf(f, "%lf %lf\n", p[i].temperature, p[i + 1].temperature);
    crt_fprintf(f, "0 0 0\n0\n");
    // A second series of zeros with the same k pairs as the temperatures, since both share the
    // abscissae written above.
    for (int i = 0; i < k; ++i) crt_fprintf(f, "%lf %lf\n", 0.0, 0.0);
}
