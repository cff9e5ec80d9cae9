// Proof listings of the principal stresses: DIN 4227 in service and in the ultimate state with
// the required stirrups, and shear force plus torsion per web; the section sketch of their
// figures.
#include "bridge/listing/br_nwlisten.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bridge/listing/br_eingabe.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_arrows.h"
#include "itools/zav_curves.h"
#include "itools/zav_diagram.h"
#include "itools/zav_grafik.h"

namespace {

const double kPi = 3.14159265358979323846;
// Degrees per radian, 180/pi, for the strut angle of the stirrup table: a theta of 0.7854 is
// listed as 45.0.
const double kGrad = 57.29577951308232;
const double kSkizzeY = 0.286;  // base of the sketch: room of the diagram titles
// kDiagrammWerte is the number of values read from every level array drawn here, so such an array
// must hold at least 30. kSkizzePunkte sizes the fixed point buffers of the sketch; outline points
// beyond 200 are dropped.
enum { kDiagrammWerte = 30, kSkizzePunkte = 200 };

// The values of one principal-stress row of a kind.
struct HzWerte {
    // Stresses in MN/m², z and b in cm. S_y is held in cm³ and multiplied by 0.001 for the dm³
    // column, so 12500 is listed as 12.50.
    double max_sigma, sigma_x, S_y, tau_T, tau_Q, z, b;
};

// Brings a maximum of the DIN 4227 block into the common row form, so that one table template
// serves both result types.
HzWerte Werte_4227(const SchubMaximum4227& m)
{
    // The braces fill HzWerte by position: tau_T must stand before tau_Q although the table prints
    // them the other way round. sigma_x is the sum of both normal stress parts.
    return {m.wert, m.normal[0] + m.normal[1], m.S[0], m.tau_T, m.tau, m.z, m.b};
}

// The same conversion for the maximum of one web in the shear force plus torsion proof; the order
// of the fields matters here too.
HzWerte Werte_QT(const HauptzugMaximum& m)
{
    return {m.sigma_1, m.normal1 + m.normal2, m.S_y, m.tau_T, m.tau, m.niveau, m.breite};
}

// One principal-stress table of the kind: level 3 the governing row, 1 and 2 every row, each
// marked where the block's mark from `erste` on (one per row) has it above its limit. `zone`
// (when given) names the shear zone of a row, a or b, in a last column.
template <class Werte, class Name>
void Hz_Tabelle(FILE* fp, const char* art, int level, int count, int governing, const BrVerdiktFolge* f,
                size_t erste, Werte werte, Name name, const char* (*zone)(int, const void*) = nullptr,
                const void* daten = nullptr)
{
    Print_To_Stream(fp, " 1 1 -1 -1 3\n 8.0 32.5 54.5\n");
    Print_To_Stream(fp, "  ╬bTyp        z       b      Sy      %s╬\\x╬r     %s╬\\Q╬r     %s╬\\T╬r     ╬\\max╬r%s╬\\%s╬r%s\n",
                    BR_SIGMA, BR_TAU, BR_TAU, BR_SIGMA, art, zone ? "  ╬bZone╬r" : "");
    Print_To_Stream(fp, "             cm      cm     dm╬/3╬r    MN/m╬/2╬r  MN/m╬/2╬r  MN/m╬/2╬r   MN/m╬/2╬r\n");
    // Writes row i. `fett` allows the governing row to be set bold, which only makes sense where
    // it stands among others.
    auto zeile = [&](int i, bool fett) {
        const HzWerte w = werte(i);
        char marke[8] = "";
        if (!Br_Marke(f, erste + (size_t)i).erfuellt)
            std::strcat(marke, "╬u");
        // Both marks can meet in one row: a governing value above its limit is underlined and
        // bold.
        if (fett && i == governing) std::strcat(marke, "╬b");
        // The shear stress from Q is printed before that from T, to match the heading.
        Print_To_Stream(fp, " %s%8.1lf%8.1lf%8.2lf%+8.2lf%+7.2lf%+7.2lf", name(i), w.z, w.b,
                        w.S_y * 0.001, w.sigma_x, w.tau_Q, w.tau_T);
        Print_To_Stream(fp, "  %s%6.2lf╬r", marke, w.max_sigma);
        // Without a zone function the row ends directly after the stress; with one the zone letter
        // follows under the extra heading.
        Print_To_Stream(fp, zone ? "     %s\n" : "%s\n", zone ? zone(i, daten) : "");
    };
    if (level == 3) {
        // An index outside the rows leaves the table with its heading only; there is no fallback
        // to row 0 here, unlike in the figures and the conclusion lines.
        if (governing >= 0 && governing < count) zeile(governing, false);
    } else if (level == 1 || level == 2) {
        // A level other than 1, 2 or 3 lists no rows, but the table is still closed below.
        for (int i = 0; i < count; ++i) zeile(i, true);
    }
    // Closes the block that the caller opened with #SHOWTABLE; each call therefore needs its own
    // opening line before it.
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

// Makes a governing index usable for direct access: with 5 rows, 3 stays 3, while -1 and 7 become
// 0. The result is valid only for count >= 1, which the printing functions check on entry.
int Zeile(int i, int count) { return i >= 0 && i < count ? i : 0; }

// One diagram of the first 30 level values (copied: the diagram may change its values).
void Diagramm(double x1, double x2, double c0, double c1, const double* werte, const char* label,
              const char* titel)
{
    double v[kDiagrammWerte];
    // Copies by the size of the target, 30 doubles, whatever the length of the source.
    std::memcpy(v, werte, sizeof v);
    Draw_Zav_Diagram(x1, 0.0, x2, 3.4, c0, c1, v, kDiagrammWerte, label, titel, 0.22);
}

// Opens the figure and draws what all figures share: the z arrow and, when a cross section is
// given, its sketch. The caller adds its diagrams and must finish with Br_Figur_Ende.
void Figur_Beginn(FILE* fp, const HauptzugQuerschnitt* q)
{
    static const ZavGrafikBeschriftung kLeer = {};
    // The captions are handed over by non-const pointer, so each figure gets a fresh copy of the
    // empty set.
    ZavGrafikBeschriftung captions = kLeer;
    Begin_Zav_Grafik(fp, 0, 0, 17.2, 3.7, 1.0, 0, &captions);
    Draw_Zav_Arrow(6.4, 3.4, 1.0, -kPi / 2, "z");
    // The sketch gets the same height, 3.4, as the diagrams, and its level lines run to 17.0, past
    // the last diagram ending at 16.96. Thus the lines cross all diagrams of the figure.
    if (q) Draw_Querschnitt_Skizze(q->typ, q->h, q->d, q->x, q->y, q->n, 3.4, 17.0);
}

// The figure of the three kinds (first the Q, then the T, then the QT distribution).
void Figur_4227(FILE* fp, const SchubErgebnis4227* e, const HauptzugQuerschnitt* q, bool druck)
{
    Figur_Beginn(fp, q);
    static const char* const kLabel[3] = {"\xE5 Q", "\xE5 T", "\xE5QT"};
    // Left and right edge of each diagram, in the order Q, T, QT; the first starts to the right of
    // the arrow at 6.4.
    static const double kX[3][2] = {{6.8, 9.8}, {10.4, 13.38}, {14.0, 16.96}};
    for (int k = 0; k < 3; ++k) {
        // Each kind has its own governing row, so the three diagrams may belong to different rows;
        // the row label used as title tells which.
        const SchubZeile4227& r = e->rows[Zeile(druck ? e->zeile_druck_art[k] : e->zeile_zug_art[k], e->count)];
        // For the compressive figure the tau_bue distributions are drawn, for the tensile one the
        // sigma distributions.
        const double* v = druck ? (k == 0 ? r.tau_bue_Q : k == 1 ? r.tau_bue_T : r.tau_bue)
                                : (k == 0 ? r.sigma_Q : k == 1 ? r.sigma_T : r.sigma_QT);
        Diagramm(kX[k][0], kX[k][1], 0.0, 1.0, v, kLabel[k], r.label);
    }
    Br_Figur_Ende();
}

// Subscripts of the kinds; the index k = 0, 1, 2 for Q, T, QT is the same in all arrays by kind in
// this listing.
const char* const kArt[3] = {"Q", "T", "QT"};

// The shear zone of row i of the ultimate state (DIN 4227 12.3.1).
const char* Zone_4227(int i, const void* daten)
{
    // The index is not checked: Hz_Tabelle asks only for rows it has already found to be in range.
    return static_cast<const SchubErgebnis4227*>(daten)->rows[i].zone_b ? "b" : "a";
}

// The principal-stress table of kind k (tensile or compressive), its rows marked from the block's
// marks from `marke` on; the ultimate state names each row's zone.
void Tabelle_4227(FILE* fp, int level, const SchubErgebnis4227* e, int k, bool druck, const BrVerdiktFolge* f,
                  size_t marke, bool zonen = false)
{
    // Passed on unclamped, so that Hz_Tabelle can recognise an index that names no row.
    const int g = druck ? e->zeile_druck_art[k] : e->zeile_zug_art[k];
    // Relies on the enumerators of Q, T and QT following one another in this order, both for the
    // tensile and the compressive group.
    const int art = (druck ? SCHUB4227_BUE_Q : SCHUB4227_ZUG_Q) + k;
    // The marks lie kind after kind, one per row. With 5 rows and `marke` 15, the QT table (k = 2)
    // starts at mark 15 + 2 * 5 = 25.
    Hz_Tabelle(fp, kArt[k], level, e->count, g, f, marke + (size_t)k * (size_t)e->count,
               [&](int i) { return Werte_4227(e->rows[i].max[art]); }, [&](int i) { return e->rows[i].label; },
               zonen ? Zone_4227 : nullptr, e);
}

// The basis of the shear stresses Q S / (b I) of the tables.
void Querschnittsbasis(FILE* fp, const HauptzugQuerschnitt* q)
{
    // Writes nothing without a cross section; callers that use it must reduce the line count in
    // their table header accordingly.
    if (q)
        Print_To_Stream(fp, " S╬\\y╬r, b und I╬\\y╬r = %.2lf dm╬/4╬r des mitwirkenden Bruttoquerschnitts in den Stegniveaus\n",
                        q->I_y);
}

// " Nachweis der Haupt<art>spannungen aus <ursache> <zusatz>" with its limit, or " 0 0 0".
void Titel(FILE* fp, const char* art, const char* ursache, const char* zusatz, const char* symbol,
           double zul)
{
    Print_To_Stream(fp, "#SHOWTABLE\n");
    // A limit of zero or less suppresses both the heading and the limit line, and the header then
    // announces none. The table rows that follow are not affected.
    if (zul > 0.0) {
        Print_To_Stream(fp, " 0 1 1\n");
        Print_To_Stream(fp, " Nachweis der Haupt%sspannungen aus %s %s\n", art, ursache, zusatz);
        Print_To_Stream(fp, " %s = %.2lf MN/m╬/2╬r╬b\n", symbol, zul);
    } else {
        Print_To_Stream(fp, " 0 0 0\n");
    }
}

// The verdicts of the three maxima of the kinds (tensile or compressive), each in turn: true
// when all three pass.
bool Hz_Verdikte(bool druck, BrVerdiktFolge* f, BrUrteil urteil[3])
{
    // These texts are passed with the request for the next verdict, in the order in which the
    // verdicts are taken.
    static const char* const kZug[3] = {"Hauptzugspannungen aus Querkraft", "Hauptzugspannungen aus Torsion",
                                        "Hauptzugspannungen aus Querkraft + Torsion"};
    static const char* const kDruck[3] = {"Hauptdruckspannungen aus Querkraft", "Hauptdruckspannungen aus Torsion",
                                          "Hauptdruckspannungen aus Querkraft + Torsion"};
    bool ok = true;
    // All three verdicts are taken even after a failure. Leaving the loop early would leave
    // verdicts untaken and shift the ones read later from the same sequence.
    for (int k = 0; k < 3; ++k) {
        const BrVerdikt& u = Br_Naechster_Verdikt(f, druck ? kDruck[k] : kZug[k]);
        // Result and comparison sign are kept for the caller, which prints them beside the maxima.
        urteil[k] = {u.erfuellt, Br_Zeichen(u)};
        ok = u.erfuellt && ok;
    }
    return ok;
}

// The largest value of kind k (tensile or compressive) over the rows.
double Hz_Maximum(const SchubErgebnis4227* e, bool druck, int k)
{
    // Falls back to row 0 when no governing row is named, so a value can always be printed.
    const int g = Zeile(druck ? e->zeile_druck_art[k] : e->zeile_zug_art[k], e->count);
    return e->rows[g].max[(druck ? SCHUB4227_BUE_Q : SCHUB4227_ZUG_Q) + k].wert;
}

// The three maxima of the kinds against their limits, each as the block judged it, then `zusatz`
// and the conclusion sign.
void Drei_Werte(FILE* fp, const SchubErgebnis4227* e, bool druck, const double zul[3], const BrUrteil urteil[3],
                const char* zusatz = "")
{
    double v[3];
    for (int k = 0; k < 3; ++k) v[k] = Hz_Maximum(e, druck, k);
    const char* s = BR_SIGMA;
    // The sign comes from the block's judgement and is not worked out again from the two numbers.
    // Values that look equal after rounding to two decimals thus still show the sign that led to
    // the verdict.
    auto rel = [&](int k) { return urteil[k].zeichen; };
    Print_To_Stream(fp, " ╬b╬\\max╬r╬b%s╬\\Q╬r╬b = %.2lf %s %.2lf MN/m╬/2╬r╬b;  ╬b╬\\max╬r╬b%s╬\\T╬r╬b = %.2lf %s %.2lf MN/m╬/2╬r╬b;  ╬b╬\\max╬r╬b%s╬\\QT╬r╬b = %.2lf %s %.2lf MN/m╬/2╬r╬b%s;  %s\n",
                    s, v[0], rel(0), zul[0], s, v[1], rel(1), zul[1], s, v[2], rel(2), zul[2],
                    zusatz, BR_FOLGERUNG);
}

// Lists the required stirrups per row, from Q, from T and their sum, and closes with the minimum
// and the required amount. It is printed only when a tensile maximum exceeds its limit without
// shear reinforcement.
void Buegel_Tabelle(FILE* fp, int level, const SchubErgebnis4227* e, const HauptzugQuerschnitt* q)
{
    // A negative buegel_Q is the signal that the stirrups could not be determined; it is tested
    // before the sum is printed.
    const double a_sQ = e->buegel_Q, a_sT = e->buegel_T;
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 1 1\n");
    Print_To_Stream(fp, " Erforderliche Bügelbewehrung╬r\n");
    // Without a cross section I_z and the core area are listed as 0.
    Print_To_Stream(fp, " I╬\\z╬r = %.3lf dm╬/4╬r, A╬\\Kern╬r = %.1lf cm╬/2╬r, zul %s╬\\bu╬r = %.1lf MN/m╬/2╬r gem. 12.3.1(2) für Zona a\n",
                    q ? q->I_z : 0.0, q ? q->A_kern : 0.0, BR_SIGMA, e->zonengrenze);
    Print_To_Stream(fp, " 1 1 -1 -1 5 0 0 0 0 0 0 0 %d\n 8.5 18.5 69.5 89.5 111.5\n", 2);
    Print_To_Stream(fp, "  Typ      %s╬\\zone╬r Z       |Q|      %s╬\\Q╬r       z╬\\k╬r      b╬\\o╬r    z╬\\max╬r     S╬\\y╬r     È╬\\Q╬r    ╬\\erf╬ra╬\\sQ,Bü╬r      |T|    ╬\\erf╬ra╬\\sT,Bü╬r    %s╬\\erf╬ra╬\\s,Bü╬r\n",
                    BR_SIGMA, BR_TAU, BR_SUMME);
    Print_To_Stream(fp, "           MN/m╬/2╬r         kN      MN/m╬/2╬r     cm      cm     cm      dm╬/3╬r    °    cm╬/2╬r/m,2-schn    kNm   cm╬/2╬r/m,2-schn    ╬bcm╬/2╬r╬b/m╬r\n");
    // The clamped index means that level 3 always shows one row, and levels 1 and 2 always have
    // one bold sum.
    const int g = Zeile(e->zeile_buegel, e->count);
    auto zeile = [&](int i) {
        const SchubZeile4227& r = e->rows[i];
        Print_To_Stream(fp, " %s%8.2lf %s %10.1lf%9.3lf %8.1lf%8.1lf", r.label, r.rand,
                        r.zone_b ? "b" : "a", r.Q, r.tau_max, r.z, r.b_tau_max);
        // In zone b the columns z_max and S_y carry dashes; in zone a they come from the row's
        // compressive maximum from Q.
        if (r.zone_b)
            Print_To_Stream(fp, "    -       -  ");
        else
            Print_To_Stream(fp, " %5.1lf%9.2lf", r.max[SCHUB4227_BUE_Q].z,
                            r.max[SCHUB4227_BUE_Q].S[0] * 0.001);
        Print_To_Stream(fp, " %5.1lf%11.2lf%12.1lf%11.2lf", r.theta * kGrad, r.a_Q, r.T, r.a_T);
        Print_To_Stream(fp, i == g ? "     ╬b%8.2lf╬r\n" : "     %8.2lf╬r\n", r.a_summe);
    };
    if (level == 3)
        zeile(g);
    else if (level == 1 || level == 2)
        for (int i = 0; i < e->count; ++i) zeile(i);
    Print_To_Stream(fp, " ╬{╬R0xf00}");
    // Only the part from Q decides here. With 6.50 from Q and 2.10 from T the line gives 8.60
    // cm²/m; with a negative part from Q it says that the amount cannot be determined.
    if (a_sQ < 0.0)
        Print_To_Stream(fp, "     ╬\\min╬ra╬\\s,Bü╬r = %.2lf cm╬/2╬r/m %s  ╬b╬u  ╬\\erf╬r╬b╬ua╬\\s,Bü╬r╬b╬u nicht ermittelbar ╬r\n",
                        e->min_buegel, BR_FOLGERUNG);
    else
        Print_To_Stream(fp, "     ╬\\min╬ra╬\\s,Bü╬r = %.2lf cm╬/2╬r/m %s  ╬b╬u  ╬\\erf╬r╬b╬ua╬\\s,Bü╬r╬b╬u = %.2lf  cm╬/2╬r╬b╬u/m (2-schnittig) ╬r\n",
                        e->min_buegel, BR_FOLGERUNG, a_sQ + a_sT);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

}  // namespace

// Draws the outline to scale, hatched and with a level line through its points, inside a group. H
// is the height available including the base, W the length of the level lines. Returns 1 when
// drawn, 0 when the outline has no height or H leaves no room; the group is closed in both cases.
int Draw_Querschnitt_Skizze(int typ, double h, double d, const double* X, const double* Y, int n,
                            double H, double W)
{
    Begin_Zav_Group();
    // A missing outline counts as empty: nothing is scaled and no level line is drawn, yet the
    // result is 1.
    if (n < 0 || !X || !Y) n = 0;
    // The rectangle is read backwards as 3 - i, so a fifth point would give a negative index.
    if (typ == QUERSCHNITT_RECHTECK && n > 4) n = 4;
    // Keeps the loops inside the local buffers x and y.
    if (n > kSkizzePunkte) n = kSkizzePunkte;
    // Reference points outside the outline count as 0.
    auto px = [&](int i) { return i < n ? X[i] : 0.0; };
    auto py = [&](int i) { return i < n ? Y[i] : 0.0; };
    double x[kSkizzePunkte], y[kSkizzePunkte];
    // Shift that brings point 8 of this type to x = 0 when it lies on the negative side: X[8] =
    // -350 gives 350, a positive X[8] gives no shift.
    const double s_doppelt = px(8) < 0 ? -px(8) : 0.0;
    for (int i = 0; i < n; ++i) {
        // Each type has its own origin and direction. Three of them are turned upside down about a
        // reference point, which then lies at height 0: for QUERSCHNITT_PLATTENBALKEN with Y[5] =
        // 150, a point at Y = 0 goes to 150.
        switch (typ) {
        case QUERSCHNITT_RECHTECK: x[i] = X[3 - i], y[i] = Y[3 - i]; break;
        case QUERSCHNITT_PLATTENBALKEN: x[i] = X[i], y[i] = py(5) - Y[i]; break;
        case QUERSCHNITT_DOPPELT: x[i] = X[i] + s_doppelt, y[i] = py(6) - Y[i]; break;
        case QUERSCHNITT_HOHLKASTEN: x[i] = X[i] - px(16), y[i] = py(10) - Y[i]; break;
        default: x[i] = X[i], y[i] = Y[i]; break;
        }
    }
    // Start values beyond any real coordinate, so the first point sets all four extremes.
    double x_min = 1e30, x_max = -1e30, y_min = 1e30, y_max = -1e30;
    for (int i = 0; i < n; ++i) {
        x_min = std::min(x_min, x[i]), x_max = std::max(x_max, x[i]);
        y_min = std::min(y_min, y[i]), y_max = std::max(y_max, y[i]);
    }
    // Both cases would spoil the scale: an outline without height divides by zero, and an H equal
    // to the base of 0.286 gives scale 0. The second is tested with a small tolerance because H is
    // a floating-point value.
    if ((n > 0 && std::fabs(y_max - y_min) <= 0.00001) || (H > 0.28599 && H < 0.28601)) {
        End_Zav_Group();
        return 0;
    }
    double massstab = 1.0;
    if (n > 0) {
        // One scale for both directions keeps the proportions; the smaller one fits a width of 6.0
        // and the height above the base. For H = 3.4 and an outline 1000 wide and 150 high, 6 /
        // 1000 = 0.006 and 3.114 / 150 = 0.0208 give 0.006.
        massstab = std::min(6.0 / (x_max - x_min), (H - kSkizzeY) / (y_max - y_min));
        // Only y is lifted by the base. x is not moved by x_min, so the horizontal position
        // depends on the shifts made per type above.
        for (int i = 0; i < n; ++i) x[i] *= massstab, y[i] = y[i] * massstab + kSkizzeY;
    }
    // Line settings for the level lines, kept together because they are needed again after the
    // inner circle.
    auto stifte = [] {
        Br_Figur_Code(6, 0.013);
        Br_Figur_Code(6, 0.007);
        Br_Strichmuster("0.1 0.1");
    };
    Set_Zav_FillPattern(19);
    Br_Figur_Code(6, 0.03);
    Fill_Zav_Polygon(n, x, y);
    Draw_Zav_Polygon(n, x, y);
    stifte();
    // Points 8 and 16 give the centre of the inner circle, hence more than 16 points are required.
    // With an inner diameter below 5 no circle is drawn and the level lines go through the outline
    // points.
    if (typ == QUERSCHNITT_KREISRING && d >= 5.0 && n > 16) {
        // The inner circle is filled with another pattern after the hatched outline, so it comes
        // to lie over it; then the former pattern is restored.
        Set_Zav_FillPattern(0);
        Fill_Zav_Circle(x[16], y[8], d * massstab);
        Draw_Zav_Arc(x[16], y[8], d * massstab, 0.0, 360.0);
        Set_Zav_FillPattern(19);
        stifte();
        // Levels of the points 0 and 16 and of the lower and upper edge of the inner circle. For h
        // = 100, d = 60 and scale 0.03114 the edges at 20 and 80 are drawn at 0.909 and 2.777.
        const double hoehen[4] = {y[0], y[16], (h - d) / 2 * massstab + kSkizzeY,
                                  (h + d) / 2 * massstab + kSkizzeY};
        for (double z : hoehen) Draw_Zav_Line(0.0, z, W, z);
    } else {
        for (int i = 0; i < n; ++i) Draw_Zav_Line(0.0, y[i], W, y[i]);
    }
    End_Zav_Group();
    return 1;
}

// Lists the tensile proof in service: heading with the common limit, one table per kind, the
// figure at level 1, then the conclusion. It takes three verdicts from `f`, and none when the
// result is missing.
void Print_Nachweis_Hauptzug_Gebrauch(FILE* fp, int level, SchubErgebnis4227* e,
                                      const HauptzugQuerschnitt* q, BrVerdiktFolge* f)
{
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    const double zul = e->grenze_gebrauch;
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    // The last number matches the lines after the title: the limit, plus the basis line when a
    // cross section is given.
    Print_To_Stream(fp, q ? " 0 1 2\n" : " 0 1 1\n");
    Print_To_Stream(fp, " Nachweis der Hauptzugspannungen im Gebrauchszustand\n");
    Print_To_Stream(fp, " ╬\\zul╬r %s = %.2lf MN/m╬/2╬r╬b\n", BR_SIGMA, zul);
    Querschnittsbasis(fp, q);
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    for (int k = 0; k < 3; ++k) {
        Print_To_Stream(fp, "#SHOWTABLE\n");
        Print_To_Stream(fp, " 0 0 0\n");
        // The marks of the three tensile tables start at 0; Tabelle_4227 adds the offset of the
        // kind.
        Tabelle_4227(fp, level, e, k, false, f, 0);
    }
    if (level == 1) Figur_4227(fp, e, q, false);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    // The tables mark each value above the limit: the verdict follows the three maxima.
    BrUrteil urteil[3];
    if (Hz_Verdikte(false, f, urteil))
        Print_To_Stream(fp, " ╬bNachweis der Hauptzugspannungen im Gebrauchszustand erfüllt╬r\n");
    else
        Print_To_Stream(fp, " ╬bNachweis der Hauptzugspannungen im Gebrauchszustand nicht erfüllt!╬r\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

// Lists the ultimate state: tensile tables and their conclusion, compressive tables and theirs,
// then the stirrups if they are needed. The verdicts of `f` must be taken in just this order,
// tensile ones before compressive ones.
void Print_Nachweis_Hauptzug_Bruchzustand(FILE* fp, int level, SchubErgebnis4227* e,
                                          const HauptzugQuerschnitt* q, BrVerdiktFolge* f)
{
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    // Limits in the order Q, T, QT. Each tensile kind has its own, while the three compressive
    // kinds share T1.
    const double zug[3] = {e->T3, e->T3b, e->T2};
    const double druck[3] = {e->T1, e->T1, e->T1};
    static const char* const kUrsache[3] = {"Querkraft", "Torsion", "Querkraft + Torsion"};
    const char* zul_sigma = "╬\\zul╬r \xCC";
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    // One line more than in service, for the explanation of the zones; it must change together
    // with the lines printed below.
    Print_To_Stream(fp, q ? " 0 1 3\n" : " 0 1 2\n");
    Print_To_Stream(fp, " Nachweis der Hauptzugspannungen aus Querkraft\n");
    Print_To_Stream(fp, " %s = %.2lf MN/m╬/2╬r╬b\n", zul_sigma, zug[0]);
    Querschnittsbasis(fp, q);
    Print_To_Stream(fp, " Zone a: Hauptzugspannungen, Zone b: Schubspannungen Q/(b z) (12.3.1); zul %s╬\\bu╬r = %.1lf MN/m╬/2╬r\n",
                    BR_SIGMA, e->zonengrenze);
    Tabelle_4227(fp, level, e, 0, false, f, 0, true);
    // The kind Q is written separately above because its heading also carries the basis and the
    // zones; T and QT need only the short heading.
    for (int k = 1; k < 3; ++k) {
        Titel(fp, "zug", kUrsache[k], "", zul_sigma, zug[k]);
        Tabelle_4227(fp, level, e, k, false, f, 0, true);
    }
    if (level == 1) Figur_4227(fp, e, q, false);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    // The three maxima against the limits without shear reinforcement, as the block's marks have them.
    const size_t ohne = 6 * (size_t)e->count;
    const BrUrteil zug_urteil[3] = {Br_Marke(f, ohne), Br_Marke(f, ohne + 1), Br_Marke(f, ohne + 2)};
    Drei_Werte(fp, e, false, zug, zug_urteil, " (Grenzen ohne Nachweis der Schubbewehrung)");
    // Decides not only the conclusion but also, at the end, whether the stirrup table is printed.
    const bool zug_ok = zug_urteil[0].erfuellt && zug_urteil[1].erfuellt && zug_urteil[2].erfuellt;
    // The limits of the principal tensile stresses are those below which no shear reinforcement
    // is designed: above them it is (DIN 4227 12.4), the block's limit is the upper one below.
    if (Br_Naechster_Verdikt_Falls(f, "Hauptzugspannungen")) {
        // A value that is no number fails the block by itself.
        Print_To_Stream(fp, " ╬bNachweis der Hauptzugspannungen im Bruchzustand ohne Nachweis der Schubbewehrung nicht erfüllt!╬r\n");
    } else if (zug_ok) {
        Print_To_Stream(fp, " ╬bNachweis der Hauptzugspannungen im Bruchzustand ohne Nachweis der Schubbewehrung erfüllt╬r\n");
        Print_To_Stream(fp, " ╬{╬R0xf00}");
        Print_To_Stream(fp, "         %s ╬b╬u ╬\\min╬r╬b╬ua╬\\s,Bü╬r╬b╬u = %.2lf cm╬/2╬r╬b╬u/m ╬r ist ausreichend  ╬r\n",
                        BR_FOLGERUNG, e->min_buegel);
    } else {
        Print_To_Stream(fp, " ╬bHauptzugspannungen im Bruchzustand über den Grenzen ohne Nachweis der Schubbewehrung %s Schubbewehrung nachzuweisen (12.4)╬r\n",
                        BR_FOLGERUNG);
        // Stirrups that cannot be determined fail the block without a ratio.
        Br_Naechster_Verdikt_Falls(f, "erforderliche Schubbewehrung");
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    for (int k = 0; k < 3; ++k) {
        Titel(fp, "druck", kUrsache[k], "", zul_sigma, druck[k]);
        // The compressive marks follow the 3 * count tensile ones; no zone column is asked for.
        Tabelle_4227(fp, level, e, k, true, f, 3 * (size_t)e->count);
    }
    if (level == 1) Figur_4227(fp, e, q, true);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    BrUrteil druck_urteil[3];
    // Must come after the tensile conclusion, which may take a verdict of its own from the
    // sequence first.
    const bool druck_ok = Hz_Verdikte(true, f, druck_urteil);
    Drei_Werte(fp, e, true, druck, druck_urteil);
    if (druck_ok)
        Print_To_Stream(fp, " ╬bNachweis der Hauptdruckspannungen im Bruchzustand erfüllt╬r\n");
    else
        Print_To_Stream(fp, " ╬bNachweis der Hauptdruckspannungen im Bruchzustand nicht erfüllt!╬r\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    // The table comes last, after the compressive proof, although the need for it was settled with
    // the tensile maxima.
    if (!zug_ok) Buegel_Tabelle(fp, level, e, q);
}

// Lists the tensile proof for Q and T together, one table per web, with the diagrams at level 1
// and a single conclusion for the block. `skala` and `hoehe` are passed on to the diagrams.
void Print_Nachweis_Hauptzug_QT(FILE* fp, int level, int stege, HauptzugErgebnis* e, double skala,
                                double hoehe, const HauptzugQuerschnitt* q, BrVerdiktFolge* f)
{
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    // Two or more webs are listed as left and right; anything less as a single web.
    const int n = stege >= 2 ? 2 : 1;
    const int g = Zeile(e->governing, e->count);
    const double fct = e->f_ctk005;
    BrVerdiktFolge* const u = f;
    for (int w = 0; w < n; ++w) {
        const char* zusatz = n == 1 ? "" : w == 0 ? ", Steg links" : ", Steg rechts";
        Titel(fp, "zug", "Querkraft + Torsion", zusatz, "f╬\\ctk;005╬r", fct);
        // The marks lie web after web: with 6 rows those of the right web start at 6. Both tables
        // use the same governing row.
        Hz_Tabelle(fp, "QT", level, e->count, g, u, (size_t)w * (size_t)e->count,
                   [&](int i) { return Werte_QT(e->rows[i].steg[w]); }, [&](int i) { return e->rows[i].label; });
    }
    const HauptzugZeile& r = e->rows[g];
    if (level == 1) {
        Figur_Beginn(fp, q);
        if (n == 1) {
            Diagramm(6.8, 9.8, skala, hoehe, r.sigma_1[0], "\xE5QT", r.label);
        } else {
            // The precision in the format limits the label to BR_LABEL_LAENGE characters, so the
            // 16 further places hold the suffix, at most 7 characters, and the terminator.
            char titel[2][BR_LABEL_LAENGE + 16];
            crt_sprintf(titel[0], "%.*s links", BR_LABEL_LAENGE, r.label);
            crt_sprintf(titel[1], "%.*s rechts", BR_LABEL_LAENGE, r.label);
            Diagramm(6.8, 9.8, skala, hoehe, r.sigma_1[0], "\xE5QT", titel[0]);
            // Both webs are drawn from the same row and with the same scale values, so that their
            // diagrams can be compared directly.
            Diagramm(10.4, 13.38, skala, hoehe, r.sigma_1[1], "\xE5QT", titel[1]);
        }
        Br_Figur_Ende();
    }
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    // The governing web of the governing row.
    const BrVerdikt& v = Br_Naechster_Verdikt(u, "Hauptzugspannungen aus Querkraft + Torsion");
    if (v.erfuellt)
        Print_To_Stream(fp, " ╬b%s╬\\ QT,max╬r╬b = %.2lf MN/m╬/2╬r╬b %s %.2lf MN/m╬/2╬r╬b  %s  Nachweis der Hauptzugspannungen erfüllt\n",
                        BR_SIGMA, v.wert, Br_Zeichen(v), fct, BR_FOLGERUNG);
    else
        Print_To_Stream(fp, " ╬b%s╬\\ QT,max╬r╬b = %.2lf MN/m╬/2╬r╬b %s %.2lf MN/m╬/2╬r╬b  %s  Nachweis der Hauptzugspannungen nicht erfüllt!\n",
                        BR_SIGMA, v.wert, Br_Zeichen(v), fct, BR_FOLGERUNG);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}
