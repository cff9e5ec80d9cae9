// Building blocks of the bridge listings: layout calls, point and width table heads, the
// reinforcement table rows and the figure parts.
#include "bridge/sections/br_listenteile.h"

#include "bridge/proof_section/br_querschnitt.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_curves.h"
#include "itools/zav_dimension.h"
#include "itools/zav_grafik.h"
#include "platform/zelkgrft/zelkgrft.h"

// Writes the recurring parts of the listings as text commands into a stream. The table functions
// build on each other: the title block is closed by its end mark, then a second table is opened
// that the caller or a later function must fill and end. The figure functions take no stream but
// write to that of the current graphics state, so a figure has to be begun before codes, patterns
// or circles are sent and ended afterwards.
void Br_Schritt(FILE* fp, int mode, double d) { ZAV_setYPositionCM(fp, mode, d); }

void Br_Raender(FILE* fp, double left, double right) { ZAV_setMarginsCM(fp, 1, left, right); }

void Br_Titelblock(FILE* fp, const char* text)
{
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    Print_To_Stream(fp, "%s", text);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

// Leaves the second table open: the caller still owes the column line, the rows and the end mark.
void Br_Titel_Tabelle(FILE* fp, const char* title, double left)
{
    Br_Titelblock(fp, title);
    Br_Schritt(fp, 1, -0.6);
    Br_Raender(fp, left, 0);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
}

void Print_Punkttabelle(FILE* fp, const char* title, const double* y, const double* z, int n)
{
    Br_Raender(fp, 0, 0);
    // The title has to fit into 64 bytes together with its font marks, the line feed and the
    // closing zero.
    char titel[64];
    crt_sprintf(titel, " ╬b%s╬r\n", title);
    Br_Titel_Tabelle(fp, titel, 0.4);
    Print_To_Stream(fp, " 1 1 -1 -1 2\n5.5 15.5\n");
    Print_To_Stream(fp, " Pkt.      y         z\n");
    Print_To_Stream(fp, "   -       cm        cm\n");
    // Without points the table keeps its heads and is still ended properly.
    for (int i = 0; i < n; ++i) Print_To_Stream(fp, " %4d%10.1lf%10.1lf\n", i + 1, y[i], z[i]);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

void Print_Stegkoordinaten(FILE* fp, const double y[4], const double z[4])
{
    Print_Punkttabelle(fp, "Stegkoordinaten", y, z, 4);
}

void Print_Mitwirkende_Breiten_Kopf(FILE* fp)
{
    Br_Raender(fp, 0, 0);
    Br_Titel_Tabelle(fp, " ╬bMitwirkende Breiten╬r\n", 0.4);
    Print_To_Stream(fp, " 0 0 -1 -1 3\n12.4 20.5 32.0\n");
}

void Print_Mitwirkende_Breiten_EC2_Basis(FILE* fp)
{
    Print_To_Stream(fp, " b╬\\i╬r vom Stegrand bis zum Gurtende bzw. zur Mitte zwischen den Stegen, Vouten zum Gurt; b╬\\eff,i╬r = 0,2 b╬\\i╬r + 0,1 l╬\\0╬r %s 0,2 l╬\\0╬r, %s b╬\\i╬r\n",
                    BR_KLEINER_GLEICH, BR_KLEINER_GLEICH);
}

void Br_Figur_Code(int code, double value)
{
    Print_To_Stream(Get_Zav_GrafikState()->stream, " %d %lf\n", code, value);
}

void Br_Strichmuster(const char* pattern)
{
    Print_To_Stream(Get_Zav_GrafikState()->stream, " 38 %d %s %d\n", 2, pattern, 0);
}

void Br_Figur_Ende(void) { Print_To_Stream(Get_Zav_GrafikState()->stream, " -1\n"); }

double Br_Massstab(double wA, double hA, double width, double height)
{
    static const double kListe[] = {1,   2,   5,   10,  15,  20,   25,   30,   40,   50,
                                    60,  70,  75,  80,  90,  100,  125,  150,  175,  200,
                                    250, 500, 750, 1000, 2000, 2500, 5000, 10000};
    // f is the paper length per section length, the smaller of both directions. A section of 1000
    // x 200 on 16 x 10 gives min(0.016, 0.05) = 0.016; 1/60 is too large, 1/70 fits, so the result
    // is 70. A direction of zero size sets no limit, and with both zero the scale is 1.
    double f = 1e300;
    if (width > 0) f = wA / width;
    if (height > 0 && hA / height < f) f = hA / height;
    for (double s : kListe)
        if (1.0 / s <= f) return s;
    return 10000;  // larger sections are drawn at the smallest scale
}

double Br_Fensterhoehe(double height, double margin, double s)
{
    // Keeps the window at least 2.5 cm high on paper. At s = 50, a height of 60 with margin 40
    // would give 2 cm, so 125 is returned.
    return (height + margin) / s < 2.5 ? 2.5 * s : height + margin;
}

void Br_Mass(double x1, double y1, double x2, double y2, int side, double h)
{
    Draw_Zav_Dimension_Scaled(x1, y1, x2, y2, h, 1.0, side);
}

void Br_Figur_Beginn(FILE* fp, double w, double h, double s)
{
    // The call receives a writable copy, so the shared empty captions stay empty for the next
    // figure.
    static const ZavGrafikBeschriftung kLeer = {};
    ZavGrafikBeschriftung captions = kLeer;
    Begin_Zav_Grafik(fp, 0, 0, w, h, 1.0 / s, 0, &captions);
    Set_Zav_FillPattern(11);
    Br_Figur_Code(6, 0.05);
}

void Br_Nummernkreis(double x, double y, double d, int number)
{
    char text[16];
    crt_sprintf(text, "%d", number);
    // The line width stays at 0.03 after the circle; a caller that needs another width must set it
    // again. The filling comes first so that outline and number lie on top of it.
    Br_Figur_Code(6, 0.03);
    Fill_Zav_Circle(x, y, d);
    Draw_Zav_Arc(x, y, d, 0, 360);
    Draw_Zav_Text_Horizontal(x, y, text);
}

void Print_Betonstahl_Spalten(FILE* fp)
{
    Br_Schritt(fp, 1, -0.6);
    Br_Raender(fp, 0.4, 0);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 1 1 -1 -1 2\n5.5 22.2\n");
    Print_To_Stream(fp, " Pos.   %s / s      c     ╬\\vorh╬rA╬\\s╬r    ╬\\min╬rA╬\\s╬r\n", BR_DURCHMESSER);
    Print_To_Stream(fp, "   -    mm/ cm     cm╬r      cm╬/2╬r      cm╬/2╬r\n");
}

void Print_Betonstahl_Werte(FILE* fp, int number, int code, double spacing, double cover,
                            double provided, double minimum)
{
    const int d = Get_Stabdurchmesser(code);
    // The tolerance of 0.01 hides rounding differences: against a minimum of 5.00, 4.995 counts as
    // met and 4.98 is underlined.
    if (provided >= minimum - 0.01)
        Print_To_Stream(fp, " %4d%5d/%4.1lf%7.1lf%9.2lf %s%7.2lf\n", number, d, spacing, cover,
                        provided, BR_GROESSER_GLEICH, minimum);
    else
        Print_To_Stream(fp, " %4d%5d/%4.1lf%7.1lf ╬u%8.2lf <%7.2lf╬r\n", number, d, spacing, cover,
                        provided, minimum);
}
