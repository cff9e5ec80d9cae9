// Preview listing of a library cross-section and the table writers its printers share.
#include "bridge/sections/br_quer_vorschau.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "bridge/sections/br_listenteile.h"
#include "juvlib/juv_files.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_legend.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

// Writes a cross-section as a text listing of # commands and table rows and opens it in the
// viewer. Preview_BrueckenQuerschnitt owns the stream from creation to close and passes it, with a
// copy of the section, to one printer chosen by shape. The table writers take an open stream and
// append their block to it. The width and section-value writers set the margins back to 0 at their
// end, while the reinforcement writers leave their table open. The DIN 1075 width writer also
// changes its input, as it stores the computed widths in the case.
const double Massstabsreihe[QUER_MASSSTAEBE] = {1,   2,   5,   10,  15,   20,   25,   30,
                                                40,  50,  60,  70,  75,   80,   90,   100,
                                                125, 150, 175, 200, 225,  250,  300,  400,
                                                500, 750, 1000, 2000, 2500, 5000, 10000};

namespace {

// Indexed by the table row, not by the overhang, and padded to eight characters so that the
// columns line up.
const char* const kSeiten[4] = {"li oben ", "re oben ", "li unt. ", "re unt. "};
const char* const kSysteme[4] = {"Einfeld  ", "Endfeld  ", "Innenfeld", "Kragarm  "};

// A system number outside 0 to 3 gives nine blanks, the width of the real names, so the figures
// behind it stay in their columns.
const char* System_Name(int system) { return system >= 0 && system < 4 ? kSysteme[system] : "         "; }

// Keeps the row number a valid index into kSeiten: a count of -2 gives 0 rows, 7 gives 4.
int Begrenzt(int count) { return count < 0 ? 0 : count > 4 ? 4 : count; }

void Breiten_Tabelle_Ende(FILE* fp)
{
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Raender(fp, 0, 0);
}

}  // namespace

// Takes the smaller ratio of space to size, as that direction limits the figure, and returns the
// first scale not above it. With wb 10, b 320, hb 8 and h 100 the ratios are 0.03125 and 0.08;
// 1/30 is too large, 1/40 = 0.025 fits, so the index is 8.
int Get_Querschnitt_Massstab(double wb, double hb, double b, double h)
{
    double m = 1e300;
    // A size of 0 sets no limit, so two zeros give index 0 (1:1). A negative size forces m to -1,
    // which no scale meets, and the last index is returned.
    if (b > 0) m = wb / b;
    else if (b < 0) m = -1;
    if (h > 0) m = std::fmin(m, hb / h);
    else if (h < 0) m = -1;
    // Relies on ascending denominators: the first hit is then the largest scale that fits.
    for (int i = 0; i < QUER_MASSSTAEBE; ++i)
        if (1.0 / Massstabsreihe[i] <= m) return i;
    return QUER_MASSSTAEBE - 1;
}

int Preview_BrueckenQuerschnitt(int family, BrueckenQuerschnitt section)
{
    Clear_Zav_Legend();
    char name[32];
    // Four characters of prefix at most plus eight fixed ones fit the buffer. With the same
    // prefix, a new preview overwrites the previous file.
    crt_sprintf(name, "%.4sBrOL.tmp", Get_File_Prefix());
    FILE* fp = std::fopen(name, "w+");
    if (!fp) {
        PrintMessage("Fehler! Druckdatei %s kann nicht angelegt werden", name);
        return 1;
    }
    ZAV_setFlags(fp, 640);
    ZAV_setLayout(fp, 4115);
    switch (section.typ) {
    case QUERSCHNITT_RECHTECK: Print_Rechteck_Querschnitt(family, section, fp, 1); break;
    case QUERSCHNITT_PLATTENBALKEN: Print_Plattenbalken_Querschnitt(family, section, fp, 1); break;
    case QUERSCHNITT_DOPPELT: Print_DoppelT_Querschnitt(family, section, fp, 1); break;
    case QUERSCHNITT_HOHLKASTEN: Print_Hohlkasten_Querschnitt(family, section, fp, 1); break;
    case QUERSCHNITT_KREISRING: Print_Kreisring_Querschnitt(family, section, fp, 1); break;
    // An unknown type is not an error: the listing then gets no section output, but is still
    // closed, shown and reported with 0.
    default: break;
    }
    Print_Zav_Legend(fp);
    // Must come before the viewer call, which gets only the file name; text still in the stream
    // buffer would be missing from the file.
    std::fclose(fp);
    Quick_ZAV_View(Get_File_Prefix(), name);
    return 0;
}

void Print_Querschnitt_Kopf(int family, const BrueckenQuerschnitt* q, FILE* fp, int scale_index,
                            int full)
{
    static const char* const kTitel[5] = {" Rechteckquerschnitt", " Plattenbalkenquerschnitt",
                                          " Doppel-T-Querschnitt", " Hohlkastenquerschnitt",
                                          " Kreisquerschnitt"};
    // An index outside the table falls back to 1:10000, which keeps the lookup for the scale line
    // in range.
    if (scale_index < 0 || scale_index >= QUER_MASSSTAEBE) scale_index = QUER_MASSSTAEBE - 1;
    Br_Raender(fp, 0, 0);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 1 %d 1\n", full);
    Print_To_Stream(fp, "%s", q->typ >= 0 && q->typ < 5 ? kTitel[q->typ] : " unbekannter Typ");
    // The length is bounded by the array size, so a name that fills the array without a
    // terminating null is not read past its end.
    Print_To_Stream(fp, " : %.*s\n", static_cast<int>(strnlen(q->name, sizeof q->name)), q->name);
    if (full) {
        if (family == 0) Print_To_Stream(fp, " DIN 4227\n");
        else if (family == 1) Print_To_Stream(fp, " DIN Fachbericht 102\n");
        else if (family == 3) Print_To_Stream(fp, " DIN EN 1992\n");
    }
    Print_To_Stream(fp, " Geometrie Maßstab 1:%2.0lf\n", Massstabsreihe[scale_index]);
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

void Print_Mitwirkende_Breiten_EC2(FILE* fp, const MitwirkendeBreiteEC2* cases, int count)
{
    Print_Mitwirkende_Breiten_EC2_Teil(fp, cases, 0, count);
}

void Print_Mitwirkende_Breiten_EC2_Teil(FILE* fp, const MitwirkendeBreiteEC2* cases, int first,
                                        int count)
{
    const MitwirkendeBreiteEC2& c = cases[0];
    Print_Mitwirkende_Breiten_Kopf(fp);
    Print_To_Stream(fp, " ╬bZustand      Seite     System       l        s       b╬\\i╬r╬b      b╬\\eff,i╬r\n");
    Print_To_Stream(fp, " ╬_╬b   -                                cm       cm      cm       cm  ╬r\n");
    for (int r = 0; r < Begrenzt(count) && first + r < KRAGARME_MAX; ++r) {
        // r names the side and k picks the overhang: first 2 and count 2 print overhangs 2 and 3
        // under the first two side names. The KRAGARME_MAX test ends the loop before k passes the
        // arrays.
        const int k = first + r;
        // Above modus 2 only the stored width is printed. The 35 columns of padding let it end 45
        // columns after the side name, just as in a full row. In the other modes an overhang of
        // practically zero width gets no row.
        if (c.modus > 2)
            Print_To_Stream(fp, " Endzustand   %s  %35s  ╬u%6.2f╬r\n", kSeiten[r], " ", c.mitwBreite[k]);
        else if (std::fabs(c.kragarmBreite[k]) >= 0.00001)
            Print_To_Stream(fp, " Endzustand   %s %s%10.1f%9.1f %7.1f ╬u%7.1f╬r\n", kSeiten[r],
                            System_Name(c.system), c.spannweite, c.stelle, c.kragarmBreite[k],
                            c.mitwBreite[k]);
    }
    Print_Mitwirkende_Breiten_EC2_Basis(fp);
    Breiten_Tabelle_Ende(fp);
}

void Print_Mitwirkende_Breiten_DIN1075(FILE* fp, MitwirkendeBreite1075* cases, int count, double h)
{
    Print_Mitwirkende_Breiten_DIN1075_Teil(fp, cases, 0, count, h);
}

void Print_Mitwirkende_Breiten_DIN1075_Teil(FILE* fp, MitwirkendeBreite1075* cases, int first,
                                            int count, double h)
{
    MitwirkendeBreite1075& c = cases[0];
    Print_Mitwirkende_Breiten_Kopf(fp);
    Print_To_Stream(fp, " ╬bZustand      Seite    DIN 1075      l       s      a      c      %s      %s╬\\S╬r╬b     %s╬\\F╬r╬b     %s     B      B╬\\m╬r\n",
                    "\xD1", "\xCB", "\xCB", "\xCB");
    Print_To_Stream(fp, " ╬_╬b   -                   Bild 1      cm      cm     cm     cm      -      -      -      -     cm     cm╬r\n");
    for (int r = 0; r < Begrenzt(count) && first + r < KRAGARME_MAX; ++r) {
        const int k = first + r;
        // Above modus 2 the stored width is taken as given: it is printed without a calculation
        // and stays unchanged in the case.
        if (c.modus > 2) {
            Print_To_Stream(fp, " Endzustand   %s  %71s  ╬u%6.2f╬r\n", kSeiten[r], " ", c.mitwBreite[k]);
            continue;
        }
        const double b = c.kragarmBreite[k];
        double b_f = 0, b_s = 0, a = 0, cc = 0, ratio = 0, b_m = c.mitwBreite[k];
        Calc_Mitwirkende_Breite_DIN1075(c.system, c.spannweite, c.stelle, b, h, &b_f, &b_s, &b_m,
                                        &a, &cc, &ratio);
        c.mitwBreite[k] = b_m;  // packed case: no pointer into it
        // Stands after the store, so an overhang of zero width still gets its result written back,
        // and before the row, which divides by b.
        if (std::fabs(b) < 0.00001) continue;
        Print_To_Stream(fp, " Endzustand   %s %s%8.1f %6.1f %6.1f %6.1f %6.2f %6.2f %6.2f %6.2f %6.1f ╬u%6.1f╬r\n",
                        kSeiten[r], System_Name(c.system), c.spannweite, c.stelle, a, cc, ratio,
                        b_s / b, b_f / b, c.mitwBreite[k] / b, b, c.mitwBreite[k]);
    }
    Breiten_Tabelle_Ende(fp);
}

void Print_Querschnittswerte(int family, FILE* fp, QuerschnittsWerte w)
{
    ZAV_reserveSpaceCM(fp, 4.875);
    ZAV_storeYPosition(fp, 0);
    Br_Raender(fp, 0, 0);
    Br_Titelblock(fp, " ╬bQuerschnittswerte╬r (Koordinatenursprung oben links)╬r\n");
    Br_Schritt(fp, 1, -0.6);
    Br_Raender(fp, 0.3, 0);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1 1\n25.0\n");
    if (w.ys > 0 || w.zs > 0)
        Print_To_Stream(fp, "   y╬\\s╬r  =%13.2lf cm    z╬\\s╬r  =%13.2lf cm\n", w.ys, w.zs);
    // The label I_y carries Iz and I_z carries Iy, as the listing always printed them. Second
    // moments not above 0 are those of no section (an outline that folds): not determinable.
    const bool traegheit = w.iz > 0 && w.iy > 0;
    // The factor 0.0001 turns cm^4 into dm^4, so 5000000 prints as 500. When both moments are
    // exactly 0, neither this line nor the message appears.
    if (traegheit)
        Print_To_Stream(fp, "   I╬\\y╬r  =%13.4lf dm╬/4╬r   I╬\\z╬r  =%13.4lf dm╬/4╬r\n",
                        0.0001 * w.iz, 0.0001 * w.iy);
    else if (w.iz != 0 || w.iy != 0)
        Print_To_Stream(fp, "   I╬\\y╬r, I╬\\z╬r  nicht ermittelbar\n");
    const double phi = w.hauptachsenWinkel;
    // Moments about axes turned by phi. Their sum stays iy + iz: with iy 100, iz 200, iyz 0 and
    // phi at 30 degrees they are 175 and 125. At phi 0 they reduce to iz and iy, the order of the
    // line above.
    if (traegheit && (std::fabs(phi) >= 0.00001 || w.iyz > 0)) {
        const double s = std::sin(phi), c = std::cos(phi), s2 = std::sin(2 * phi);
        Print_To_Stream(fp, "   I╬\\%s╬r  =%13.4lf dm╬/4╬r   I╬\\%s╬r  =%13.4lf dm╬/4╬r\n", "\xC1",
                        0.0001 * (w.iy * s * s + w.iz * c * c - w.iyz * s2), "\xD1",
                        0.0001 * (w.iz * s * s + w.iy * c * c + w.iyz * s2));
        Print_To_Stream(fp, "   I╬\\yz╬r =%13.4lf dm╬/4╬r   %s   =%13.2lf ╬/o╬r\n", 0.0001 * w.iyz,
                        BR_ALPHA, phi * 57.29577951308232);
    }
    double wt = w.torsionsWiderstandEC2;  // read by value: the value block is packed
    if (family == 0) wt = w.torsionsWiderstandDIN;
    // One positive value is enough to print both. The area is held in m^2, hence the factor 10000:
    // 0.5 prints as 5000 cm^2.
    if (w.flaeche > 0 || wt > 0)
        Print_To_Stream(fp, "   W╬\\t╬r  =%13.3lf cm╬/3╬r   A   =%13.2lf cm╬/2╬r\n", wt,
                        10000 * w.flaeche);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Schritt(fp, 1, -0.5);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    // Shows the reduction as a product: a constant of 2500000 cm^4 with factor 0.5 prints 0.50 x
    // 250.0000 = 125.0000. Without a constant the table stays empty but is still closed.
    if (w.torsionskonstante > 0)
        Print_To_Stream(fp, "   I╬\\t,cal╬r = %.2lf x %.4lf = %.4lf dm╬/4╬r\n", w.torsionsAbminderung,
                        0.0001 * w.torsionskonstante,
                        0.0001 * w.torsionsAbminderung * w.torsionskonstante);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Raender(fp, 0, 0);
}

void Print_Betonstahl_Kopf(FILE* fp, int rows)
{
    // Reserves 0.375 cm per layer plus four further lines, so 6 layers ask for 3.75 cm.
    ZAV_reserveSpaceCM(fp, (rows + 4) * 0.375);
    Br_Raender(fp, 0, 0);
    Br_Titelblock(fp, " ╬bBetonstahl╬r\n");
    Print_Betonstahl_Spalten(fp);
}

void Print_Betonstahl_Zeile(FILE* fp, const Bewehrungslage* lagen, int i)
{
    const Bewehrungslage& l = lagen[i];
    // A layer without area is left out but keeps its number, so the printed numbers can have gaps.
    if (l.lagenFlaeche > 0)
        Print_Betonstahl_Werte(fp, i + 1, l.durchmesser, l.abstand, l.randabstand, l.lagenFlaeche,
                               l.flaeche2);
}
