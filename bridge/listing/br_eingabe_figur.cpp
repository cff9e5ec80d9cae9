// Input-data listing of an element per section shape: the sequence of blocks, the dimensioned
// figure of the section with its torsion section, tendons and reinforcement, and the detail
// tables. Figure coordinates are cm of the section, z drawn upwards.
#include "bridge/listing/br_eingabe.h"

#include <cmath>
#include <cstring>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proof_section/br_zerlegung.h"
#include "itools/geo_plane.h"
#include "bridge/proof_section/inpdaten.h"
#include "bridge/materials/spannstahl.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_arrows.h"
#include "itools/zav_curves.h"
#include "itools/zav_grafik.h"
#include "itools/zav_legend.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

const double kPi = 3.14159265358979323846;
const int kMaxPunkte = 100;

int Form(const InpDatensatz* inp) { return inp->querschnitt.werte[0].typ; }
double Hoehe(const InpDatensatz* inp) { return inp->querschnitt.werte[0].hoehe; }
int Tendons(const InpDatensatz* inp) { return inp->spannstahl.lagen ? inp->spannstahl.anzahl : 0; }

// Distances of the torsion core from the faces top, right, bottom, left (cm): the walls of the
// shear and torsion proof.
void Torsionskern_Abstaende(const InpDatensatz* inp, double d[4])
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const double* rand = &nq.stege.steg[0][STEG_RAND];
    for (int k = 0; k < 4; ++k) d[k] = rand[k];
    // DIN 4227 and DIN FB 102 without a chosen thickness: the core through the bars' axes.
    if (inp->norm == 0 || (inp->norm == 1 && nq.stege.wanddickeDINManuell != 1)) return;
    TorsionsWandmodell m;
    if (!Calc_Torsion_Wandmodell(nq, inp->norm == 1 ? 1 : 2, &m) || !(m.t_eff > 0.0)) return;
    // The centre-line of walls t_eff thick.
    for (int k = 0; k < 4; ++k) d[k] = m.t_eff / 2.0;
}

}  // namespace

void Draw_Spannglied_Huellrohre(InpDatensatz* inp, double ox, double oz, double y_min, double y_max)
{
    const Spannstahltabelle& sp = inp->spannstahl;
    // A layer outside the outline's extent (the data check names it) stays out of the figure.
    const NachweisUmriss& u = inp->querschnitt.umriss[0];
    double z_min = -HUGE_VAL, z_max = HUGE_VAL;
    if (u.y && u.z && u.anzahl > 0) {
        double a = u.y[0], b = u.y[0];
        z_min = z_max = u.z[0];
        for (int i = 1; i < u.anzahl; ++i) {
            a = std::fmin(a, u.y[i]), b = std::fmax(b, u.y[i]);
            z_min = std::fmin(z_min, u.z[i]), z_max = std::fmax(z_max, u.z[i]);
        }
        y_min = std::fmax(y_min, a), y_max = std::fmin(y_max, b);
    }
    Br_Figur_Code(6, 0.025);
    Set_Zav_FillPattern(1);
    for (int i = 0; i < Tendons(inp); ++i) {
        const Spannstahllage& l = sp.lagen[i];
        if (!sp.typen || i >= sp.allokiert) break;
        const Spannstahltyp& t = sp.typen[i];
        if (!(l.d1 >= y_min && l.d1 <= y_max && l.d2 >= z_min && l.d2 <= z_max)) continue;
        const double x = ox + l.d1, y = oz - l.d2;
        const double b = t.hullrohrWerte[3], h = t.hullrohrWerte[7];
        const int n = l.d7 > 1 ? static_cast<int>(std::floor(l.d7 + 0.5)) : 1;
        for (int k = 0; k < n; ++k) {
            switch (t.hullrohr2[1]) {
            case 2:
                Fill_Zav_Slot(x, y, b, h);
                Draw_Zav_Slot(x, y, b, h);
                break;
            case 3:
                Fill_Zav_Rect_Centered(x, y, b, h);
                Draw_Zav_Rect_Centered(x, y, b, h);
                break;
            default:
                Fill_Zav_Circle(x, y, b);
                Draw_Zav_Arc(x, y, b, 0, 360);
                break;
            }
        }
    }
}

void Br_Bewehrungslage(const NachweisBewehrungslage& r, int index, int variant, double s,
                       double ox, double oz)
{
    double y[2] = {r.y1[variant] + ox, r.y2[variant] + ox};
    double z[2] = {oz - r.z1[variant], oz - r.z2[variant]};
    Br_Figur_Code(6, 0.06);
    Draw_Zav_Line(y[0], z[0], y[1], z[1]);
    Begin_Zav_Group();
    Br_Figur_Code(6, 0.09);
    Br_Strichmuster("0.01 0.28");
    double py[2] = {y[0], y[1]}, pz[2] = {z[0], z[1]};
    Offset_Segment(py, pz, -0.065 * s);
    Draw_Zav_Line(py[0], pz[0], py[1], pz[1]);
    End_Zav_Group();
    Br_Nummernkreis((y[0] + y[1]) / 2, (z[0] + z[1]) / 2, (index >= 9 ? 0.42 : 0.34) * s,
                    index + 1);
}

void Draw_Bewehrungslagen(InpDatensatz* inp, int first, int count, int norm, double scale,
                          double dx, double dy)
{
    (void)norm;
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const int form = Form(inp);
    const int v = Get_Outline_Index(form, 1);
    const double s = 1.0 / scale;
    const double oz = Hoehe(inp) + dy;
    if (!nq.lagen) return;
    Set_Zav_FillPattern(0);
    for (int i = first; i < first + count; ++i) {
        if (form == QUERSCHNITT_HOHLKASTEN && i == 20) continue;
        const NachweisBewehrungslage& r = nq.lagen[i];
        if (r.flaeche[v] <= 0) continue;
        if (form == QUERSCHNITT_KREISRING)
            Br_Nummernkreis(Hoehe(inp) / 2 + dx, oz - r.z1[v], 0.34 * s, i + 1);
        else
            Br_Bewehrungslage(r, i, v, s, dx, oz);
    }
}

namespace {

int Lagen_Summe(const InpDatensatz* inp)
{
    const int32_t* n = inp->querschnitt.anzLagen;
    return n[0] + n[1] + n[2];
}

void Bewehrungstabelle(InpDatensatz* inp, FILE* fp, int first, int end, int skip)
{
    int rows = 0;
    for (int i = first; i < end; ++i)
        if (i != skip) ++rows;
    Print_Betonstahlbewehrung_Kopf(inp, fp, rows);
    if (inp->querschnitt.lagen)
        for (int i = first; i < end; ++i)
            if (i != skip) Print_Bewehrungszeile(inp->querschnitt.lagen, fp, i);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

void Legende_c(void) { Add_Zav_Legend("c", "%s", "Abstand Stabstahlschwerpunkt zum Querschnittsrand"); }

// The figure's outline variant moved into the window: X = y + ox, Y = oz - z.
struct Umriss {
    double y[kMaxPunkte], z[kMaxPunkte];
    int n = 0;
    Umriss(const NachweisUmriss& u, double ox, double oz)
    {
        n = u.y && u.z ? (u.anzahl < kMaxPunkte ? u.anzahl : kMaxPunkte) : 0;
        for (int i = 0; i < n; ++i) {
            y[i] = u.y[i];
            z[i] = -u.z[i];
        }
        Transform_Points_To_Global(y, z, n, ox, oz, 0.0, 1.0);
    }
};

// Corner of two outline edges moved inwards by their distances.
void Torsionsecke(const Umriss& u, int a1, int b1, double d1, int a2, int b2, double d2,
                  double* y, double* z)
{
    double y1[2] = {u.y[a1], u.y[b1]}, z1[2] = {u.z[a1], u.z[b1]};
    double y2[2] = {u.y[a2], u.y[b2]}, z2[2] = {u.z[a2], u.z[b2]};
    // The figure's z runs upwards: the outline turns the other way, so inwards is the right
    // normal.
    Offset_Segment(y1, z1, -d1);
    Offset_Segment(y2, z2, -d2);
    if (Intersect_Lines(y, z, y1, z1, y2, z2) != 1) {
        // A face of zero length: its point moved by both distances.
        *y = y2[0];
        *z = z1[0];
    }
}

// The torsion polygon of a T-beam or I-section from the bottom edge, the left and right web
// faces and the top edge (point pairs in outline order), with its dimensions.
void Torsionspolygon(const Umriss& u, const double rand[4], int u1, int u2, int l1, int l2,
                     int r1, int r2, int o1, int o2, double x_unten, double x_oben)
{
    const double oben = rand[0], rechts = rand[1], unten = rand[2], links = rand[3];
    double ty[4], tz[4];
    Torsionsecke(u, u1, u2, unten, l1, l2, links, &ty[0], &tz[0]);
    Torsionsecke(u, u1, u2, unten, r1, r2, rechts, &ty[1], &tz[1]);
    Torsionsecke(u, o1, o2, oben, r1, r2, rechts, &ty[2], &tz[2]);
    Torsionsecke(u, o1, o2, oben, l1, l2, links, &ty[3], &tz[3]);
    Set_Zav_FillPattern(19);
    Br_Figur_Code(6, 0.013);
    Fill_Zav_Polygon(4, ty, tz);
    Draw_Zav_Polygon(4, ty, tz);
    Draw_Zav_LabelLine(ty[0], tz[0], ty[2], tz[2], "Torsions-", "querschnitt");
    Br_Mass(x_unten, u.z[u2], x_unten, u.z[u2] + unten, -1, 0.1);
    Br_Mass(x_oben, u.z[o2], x_oben, u.z[o2] - oben, 1, 0.1);
    // Web distances perpendicular to the faces at their midpoints.
    const double ml_y = (u.y[l1] + u.y[l2]) / 2, ml_z = (u.z[l1] + u.z[l2]) / 2;
    const double al = Calc_Line_Angle(u.y[l1], u.z[l1], u.y[l2], u.z[l2]) - kPi / 2;
    Br_Mass(ml_y, ml_z, ml_y + links * std::cos(al), ml_z + links * std::sin(al), -1, 0.1);
    const double mr_y = (u.y[r1] + u.y[r2]) / 2, mr_z = (u.z[r1] + u.z[r2]) / 2;
    const double ar = Calc_Line_Angle(u.y[r1], u.z[r1], u.y[r2], u.z[r2]) + kPi / 2;
    Br_Mass(mr_y, mr_z, mr_y + rechts * std::cos(ar), mr_z + rechts * std::sin(ar), 1, 0.1);
}

void Umriss_Zeichnen(const Umriss& voll, const Umriss& mitw)
{
    Draw_Zav_Polygon(voll.n, voll.y, voll.z);
    Set_Zav_FillPattern(11);
    Fill_Zav_Polygon(mitw.n, mitw.y, mitw.z);
    Draw_Zav_Polygon(mitw.n, mitw.y, mitw.z);
}

// Effective widths, detail tables and creep block of the T-beam (EC2 form for every family
// but 0, legend c) and the I-section (EC2 form for 1 and 3 only).
void Gurt_Tabellen(InpDatensatz* inp, FILE* fp, int element, int extent, bool plattenbalken)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    if (extent <= 2) {
        Br_Schritt(fp, 1, -0.4);
        if (inp->norm == 0)
            Print_Mitwirkende_Breiten_DIN1075(fp, &nq.mitwBreite[0], nq.werte[0].anzKragarme,
                                              Hoehe(inp));
        else if (plattenbalken || inp->norm == 1 || inp->norm == 3)
            Print_Mitwirkende_Breiten_EC2(fp, &nq.mitwBreite[1], nq.werte[0].anzKragarme);
    }
    if (extent < 2) {
        Print_Eckpunkt_Bezeichnungen(fp);
        Print_Spanngliedtypen(inp, fp);
        Print_Spanngliedlagen(inp, fp);
        Bewehrungstabelle(inp, fp, 0, Lagen_Summe(inp), -1);
        Print_Querschnittswerte(inp, fp);
        if (plattenbalken) Legende_c();
    }
    Print_Eingabe_Kriechen(inp, fp, element, extent);
}

}  // namespace

void Print_Eingabe_Kriechen(InpDatensatz* inp, FILE* fp, int element, int extent)
{
    if (Tendons(inp) < 1) return;
    const NachweisQuerschnitt& nq = inp->querschnitt;
    if (inp->norm == 0) {
        Print_KuS_Parameter_4227(&nq.kriechen4227, fp, &inp->spannstahl, element);
    } else {
        if (Form(inp) == QUERSCHNITT_HOHLKASTEN && inp->norm != 1 && inp->norm != 3) return;
        Br_Schritt(fp, 4, -0.2);
        if (nq.kriechenEC2.anzZeilen > 0)
            Print_KuS_Parameter_EC2(&nq.kriechenEC2, fp, element, extent);
    }
}

void Print_Eingabedaten_Rechteck(InpDatensatz* inp, int element, const MaterialTeil1* head,
                                 int unused, FILE* fp, int extent)
{
    (void)unused;
    const NachweisUmriss& u0 = inp->querschnitt.umriss[0];
    const double H = Hoehe(inp);
    const double width = u0.anzahl > 1 ? u0.y[1] : 0;
    const double height = u0.anzahl > 1 ? H - u0.z[1] : H;
    const double s = Br_Massstab(7.3, 6.9, width, height);
    Print_Eingabe_Ueberschrift(inp, head, fp);
    Print_Materialdaten(inp, fp);
    Print_Spanngliedtypen(inp, fp);
    Br_Raender(fp, 0.4, 0);
    if (extent <= 2) {
        Br_Figur_Beginn(fp, width + 1.5 * s, height + 1.1 * s, s);
        const double l = 0.7 * s, b = 0.8 * s, r = l + width, t = b + height;
        Fill_Zav_Rect(l, b, r, t);
        Draw_Zav_Rect(l, b, r, t);
        Br_Mass(l - 0.3 * s, b, l - 0.3 * s, t, 0, 0.1);
        Br_Mass(l, b - 0.6 * s, r, b - 0.6 * s, 0, 0.1);
        double rand[4];
        Torsionskern_Abstaende(inp, rand);
        const double ty[4] = {l + rand[3], r - rand[1], r - rand[1], l + rand[3]};
        const double tz[4] = {b + rand[2], b + rand[2], t - rand[0], t - rand[0]};
        Set_Zav_FillPattern(19);
        Br_Figur_Code(6, 0.013);
        Fill_Zav_Polygon(4, ty, tz);
        Draw_Zav_Polygon(4, ty, tz);
        Draw_Zav_LabelLine(ty[0], tz[0], ty[2], tz[2], "", "Torsionsquerschnitt");
        const double xm = (l + r) / 2 + 8, ym = (b + t) / 2 + 8;
        Br_Mass(xm, t, xm, t - rand[0], 1, 0.1);
        Br_Mass(xm, b, xm, b + rand[2], -1, 0.1);
        Br_Mass(l, ym, l + rand[3], ym, -1, 0.1);
        Br_Mass(r, ym, r - rand[1], ym, 1, 0.1);
        Draw_Spannglied_Huellrohre(inp, l, b + H, -HUGE_VAL, HUGE_VAL);
        Draw_Bewehrungslagen(inp, 0, Lagen_Summe(inp), inp->norm, 1.0 / s, l, b);
        Br_Figur_Ende();
    }
    if (extent < 2) {
        Print_Eckpunkt_Bezeichnungen(fp);
        Bewehrungstabelle(inp, fp, 0, Lagen_Summe(inp), -1);
        Br_Schritt(fp, 4, -0.2);
        Print_Spanngliedlagen(inp, fp);
        Print_Querschnittswerte(inp, fp);
    }
    Print_Eingabe_Kriechen(inp, fp, element, extent);
}

void Print_Eingabedaten_Plattenbalken(InpDatensatz* inp, int element, const MaterialTeil1* head,
                                      int unused, FILE* fp, int extent)
{
    (void)unused;
    NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisUmriss& u0 = nq.umriss[0];
    const double H = Hoehe(inp);
    const double width = u0.anzahl > 1 ? u0.y[1] : 0;
    const double height = u0.anzahl > 1 ? H - u0.z[1] : H;
    const double s = Br_Massstab(15.8, 10.8, width, height);
    Print_Eingabe_Ueberschrift(inp, head, fp);
    Print_Materialdaten(inp, fp);
    Br_Raender(fp, 0, 0);
    if (extent <= 2 && u0.anzahl >= 10) {
        Br_Figur_Beginn(fp, width + 2.2 * s, Br_Fensterhoehe(height, 2.2 * s, s), s);
        const Umriss p(u0, 1.4 * s, H + 1.3 * s);
        const Umriss e(nq.umriss[Get_Outline_Index(Form(inp), 1)], 1.4 * s, H + 1.3 * s);
        Umriss_Zeichnen(p, e);
        const double* y = p.y;
        const double* z = p.z;
        const double xl = y[0] - 0.3 * s;
        Br_Mass(xl, z[6], xl, z[7], 0, 0.1);
        Br_Mass(xl, z[7], xl, z[8], 0, 0.1);
        Br_Mass(xl, z[9], xl, z[0], 2, 0.1);
        Br_Mass(y[0] - 1.0 * s, z[6], y[0] - 1.0 * s, z[0], 0, 0.1);
        Br_Mass(y[1] + 0.5 * s, z[2], y[1] + 0.5 * s, z[1], 2, 0.1);
        Br_Mass(y[1] + 0.5 * s, z[4], y[1] + 0.5 * s, z[3], -2, 0.1);
        static const int kKette[8] = {9, 8, 7, 6, 5, 4, 3, 2};
        static const int kSeiten[7] = {-2, 0, 0, 0, 0, 0, 2};
        const double zk = z[6] - 0.6 * s;
        for (int i = 0; i < 7; ++i) Br_Mass(y[kKette[i]], zk, y[kKette[i + 1]], zk, kSeiten[i], 0.1);
        Br_Mass(y[0], z[6] - 1.1 * s, y[1], z[6] - 1.1 * s, 0, 0.1);
        const double zo = z[0] + 0.5 * s, ze = e.z[0] + 0.5 * s, ze1 = e.z[1] + 0.5 * s;
        Br_Mass(y[0], ze, e.y[0], ze, -2, 0.09);
        Br_Mass(e.y[0], ze, y[7], ze, 2, 0.09);
        Br_Mass(y[7], zo, y[4], zo, -2, 0.09);
        Br_Mass(y[4], zo, e.y[1], ze1, -2, 0.09);
        Br_Mass(e.y[1], ze1, y[1], zo, 2, 0.09);
        Br_Figur_Code(13, 0.2);
        Draw_Zav_Text((e.y[0] + y[7]) / 2, z[0] + 0.17 * s, "B m links");
        Draw_Zav_Text((e.y[1] + y[4]) / 2, z[0] + 0.17 * s, "B m rechts");
        double kern[4];
        Torsionskern_Abstaende(inp, kern);
        Torsionspolygon(p, kern, 5, 6, 6, 7, 4, 5, 0, 1,
                        (y[5] + y[6]) / 2, (y[7] + y[4]) / 2);
        Draw_Spannglied_Huellrohre(inp, 1.4 * s, H + 1.3 * s, -HUGE_VAL, HUGE_VAL);
        Draw_Bewehrungslagen(inp, 0, Lagen_Summe(inp), inp->norm, 1.0 / s, 1.4 * s, 1.3 * s);
        Br_Figur_Ende();
    }
    Gurt_Tabellen(inp, fp, element, extent, true);
}

void Print_Eingabedaten_DoppelT(InpDatensatz* inp, int element, const MaterialTeil1* head,
                                int unused, FILE* fp, int extent)
{
    (void)unused;
    NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisUmriss& u0 = nq.umriss[0];
    const double H = Hoehe(inp);
    const bool ok = u0.anzahl >= 12;
    const double shift = ok && u0.y[8] < 0 ? -u0.y[8] : 0;
    const double width = ok ? std::fmax(u0.y[1], u0.y[6]) + shift : 0;
    const double height = ok ? H - u0.z[1] : H;
    const double s = Br_Massstab(15.5, 9.1, width, height);
    Print_Eingabe_Ueberschrift(inp, head, fp);
    Print_Materialdaten(inp, fp);
    Br_Raender(fp, 0, 0);
    if (extent <= 2 && ok) {
        Br_Figur_Beginn(fp, width + 2.5 * s, Br_Fensterhoehe(height, 3.9 * s, s), s);
        const double ox = shift + 1.4 * s, oz = H + 1.9 * s;
        const Umriss p(u0, ox, oz);
        const Umriss e(nq.umriss[Get_Outline_Index(Form(inp), 1)], ox, oz);
        Umriss_Zeichnen(p, e);
        const double* y = p.y;
        const double* z = p.z;
        const int K = shift > 0 ? 7 : 0;
        const int R = y[6] > y[1] ? 6 : 1;
        static const int kLinks[6] = {7, 8, 9, 10, 11, 0};
        static const int kLinksSeiten[5] = {0, 0, 2, 0, 2};
        for (int i = 0; i < 5; ++i)
            Br_Mass(y[K] - 0.3 * s, z[kLinks[i]], y[K] - 0.3 * s, z[kLinks[i + 1]], kLinksSeiten[i], 0.1);
        Br_Mass(y[K] - 1.0 * s, z[7], y[K] - 1.0 * s, z[0], 0, 0.1);
        static const int kRechts[6] = {6, 5, 4, 3, 2, 1};
        static const int kRechtsSeiten[5] = {-2, 0, 0, 0, 2};
        for (int i = 0; i < 5; ++i)
            Br_Mass(y[R] + 0.6 * s, z[kRechts[i]], y[R] + 0.6 * s, z[kRechts[i + 1]], kRechtsSeiten[i], 0.1);
        const double zu = z[6] - 1.1 * s;
        Br_Mass(y[7], zu, y[9], zu, -2, 0.1);
        Br_Mass(y[9], zu, y[4], zu, 0, 0.1);
        Br_Mass(y[4], zu, y[6], zu, 0, 0.1);
        Br_Mass(y[7], z[6] - 1.7 * s, y[6], z[6] - 1.7 * s, 0, 0.1);
        const double zo = z[0] + 1.0 * s;
        Br_Mass(y[0], zo, y[10], zo, -2, 0.1);
        Br_Mass(y[10], zo, y[3], zo, 0, 0.1);
        Br_Mass(y[3], zo, y[1], zo, 2, 0.1);
        Br_Mass(y[0], z[0] + 1.6 * s, y[1], z[0] + 1.6 * s, 2, 0.1);
        const double z0 = z[0] + 0.5 * s;
        Br_Mass(y[0], z0, e.y[0], e.z[0] + 0.5 * s, -2, 0.09);
        Br_Mass(e.y[0], e.z[0] + 0.5 * s, y[10], z0, 2, 0.09);
        Br_Mass(y[10], z0, y[3], z0, -2, 0.09);
        Br_Mass(y[3], z0, e.y[1], e.z[1] + 0.5 * s, -2, 0.09);
        Br_Mass(e.y[1], e.z[1] + 0.5 * s, y[1], z0, 2, 0.09);
        Br_Mass(y[7], z[7] - 0.6 * s, e.y[7], e.z[7] - 0.6 * s, -2, 0.09);
        Br_Mass(e.y[7], e.z[7] - 0.6 * s, y[9], z[7] - 0.6 * s, 2, 0.09);
        Br_Mass(y[4], z[6] - 0.6 * s, e.y[6], e.z[6] - 0.6 * s, -2, 0.09);
        Br_Mass(e.y[6], e.z[6] - 0.6 * s, y[6], z[6] - 0.6 * s, 2, 0.09);
        Br_Figur_Code(13, 0.2);
        Draw_Zav_Text((e.y[0] + y[10]) / 2, z[0] + 0.17 * s, "B mo links");
        Draw_Zav_Text((e.y[1] + y[3]) / 2, z[0] + 0.17 * s, "B mo rechts");
        Br_Figur_Code(13, 0.2);
        Draw_Zav_Text((e.y[7] + y[9]) / 2, z[7] - 0.17 * s, "B mu links");
        Draw_Zav_Text((e.y[6] + y[4]) / 2, z[6] - 0.17 * s, "B mu rechts");
        double kern[4];
        Torsionskern_Abstaende(inp, kern);
        Torsionspolygon(p, kern, 6, 7, 9, 10, 3, 4, 0, 1,
                        (y[9] + y[4]) / 2.1, (y[10] + y[3]) / 2.1);
        Draw_Spannglied_Huellrohre(inp, ox, oz, -HUGE_VAL, HUGE_VAL);
        Draw_Bewehrungslagen(inp, 0, Lagen_Summe(inp), inp->norm, 1.0 / s, ox, 1.9 * s);
        Br_Figur_Ende();
    }
    Gurt_Tabellen(inp, fp, element, extent, false);
}

namespace {

// A circle of reinforcement at its cover inside the outline, with its dashed companion.
void Bewehrungskreis(const double* y, const double* z, int n, double cover)
{
    double ry[kMaxPunkte], rz[kMaxPunkte];
    int m = 0;
    Remove_Duplicate_Points(y, z, n, ry, rz, &m);
    Offset_Polygon(ry, rz, m, 1.3 - cover);
    Br_Figur_Code(6, 0.05);
    Draw_Zav_Polygon(m, ry, rz);
    Begin_Zav_Group();
    Br_Strichmuster("0.01 0.28");
    Offset_Polygon(ry, rz, m, -1.3);
    Br_Figur_Code(6, 0.09);
    Draw_Zav_Polygon(m, ry, rz);
    End_Zav_Group();
}

}  // namespace

void Print_Eingabedaten_Kreisring(InpDatensatz* inp, int element, const MaterialTeil1* head,
                                  int unused, FILE* fp, int extent)
{
    (void)unused;
    NachweisQuerschnitt& nq = inp->querschnitt;
    const double D = Hoehe(inp), r = D / 2, di = nq.werte[0].innenDurchmesser;
    const double s = Br_Massstab(3.65, 3.45, r, r);
    Print_Eingabe_Ueberschrift(inp, head, fp);
    Print_Materialdaten(inp, fp);
    Print_Spanngliedtypen(inp, fp);
    Br_Raender(fp, 0.4, 0);
    Br_Schritt(fp, 1, -0.4);
    if (extent <= 2) {
        Br_Figur_Beginn(fp, D + 1.7 * s, D + 1.1 * s, s);
        const double ox = 0.7 * s, oz = D + 0.8 * s;
        const double cx = ox + r, cy = oz - r;
        const Umriss p(nq.umriss[0], ox, oz);
        Fill_Zav_Polygon(p.n, p.y, p.z);
        Draw_Zav_Polygon(p.n, p.y, p.z);
        Br_Mass(ox - 0.3 * s, cy - r, ox - 0.3 * s, cy + r, 0, 0.1);
        const NachweisBewehrungslage* lagen = nq.lagen;
        if (lagen && Lagen_Summe(inp) > 0) Bewehrungskreis(p.y, p.z, p.n, lagen[0].randabstand);
        if (di >= 5.0) {
            double iy[32], iz[32];
            Create_Circle_Polygon(32, di, cx, cy, iy, iz);
            Br_Mass(cx - di / 2 - 0.4 * s, cy - di / 2, cx - di / 2 - 0.4 * s, cy + di / 2, 0, 0.1);
            Br_Mass(cx - di / 2, cy - di / 2 - 0.4 * s, cx + di / 2, cy - di / 2 - 0.4 * s, 0, 0.1);
            Set_Zav_FillPattern(0);
            Fill_Zav_Polygon(32, iy, iz);
            Draw_Zav_Polygon(32, iy, iz);
            if (lagen && Lagen_Summe(inp) > 1) Bewehrungskreis(iy, iz, 32, lagen[1].randabstand);
        }
        Draw_Bewehrungslagen(inp, 0, Lagen_Summe(inp), inp->norm, 1.0 / s, ox, 0.8 * s);
        // The arrow h from the outer edge to the circle of the first tendon layer (paper cm).
        const Spannstahltabelle& sp = inp->spannstahl;
        const double h = Tendons(inp) > 0 ? Ring_Randabstand(sp.lagen[0]) : r;
        Draw_Zav_Arrow(cx, cy - r, std::fmax(0.0, std::fmin(h, D)) / s, kPi / 2, "h");
        Br_Figur_Code(6, 0.025);
        Set_Zav_FillPattern(1);
        for (int i = 0; i < Tendons(inp) && sp.typen && i < sp.allokiert; ++i) {
            const Spannstahllage& l = sp.lagen[i];
            const double d = std::fmax(sp.typen[i].hullrohrWerte[3], 1.0);
            const int n = static_cast<int>(std::floor(l.d7 + 0.5));
            const double radius = r - Ring_Randabstand(l);
            // A layer outside the outer circle (the data check names it) stays out of the figure.
            if (!(radius >= 0.0 && radius < r)) continue;
            for (int k = 0; k < n; ++k) {
                const double a = kPi / 2 + k * 2 * kPi / n;
                const double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
                Fill_Zav_Circle(x, y, d);
                Draw_Zav_Arc(x, y, d, 0, 360);
            }
        }
        Br_Figur_Ende();
    }
    if (extent < 2) {
        Print_Eckpunkt_Bezeichnungen_Text(
            fp, " %s╬\\1╬r = oben; %s╬\\2╬r = rechts; %s╬\\3╬r = unten; %s╬\\4╬r = links\n");
        Bewehrungstabelle(inp, fp, 0, Lagen_Summe(inp), -1);
        Legende_c();
        Br_Schritt(fp, 4, -0.2);
        Print_Spanngliedlagen(inp, fp);
        Print_Querschnittswerte(inp, fp);
    }
    Print_Eingabe_Kriechen(inp, fp, element, extent);
}
