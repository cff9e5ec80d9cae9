// The bridge cross-section record: arrays, copies, images, reinforcement presets, web corners,
// section values of the five shapes and the defaults of a shape.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "juvlib/juv_heap.h"
#include "itools/tool_strings.h"
#include "platform/zelkwin/zelkwin.h"

// Bar cross-section areas in cm², indexed by the same diameter code as kDurchmesser below: code 3
// is 12 mm and 1.13 cm². Both tables must keep the same order and length, or areas and diameters
// drift apart.
const double Stabflaechen[BEWEHRUNG_DURCHMESSER] = {0.283, 0.503, 0.785, 1.13, 1.54, 2.01,
                                                    2.54,  3.14,  3.8,   4.91, 6.16};

// Turns a diameter code into millimetres. A code outside the table gives 0, just as Stabflaeche
// gives an area of 0 for it.
int Get_Stabdurchmesser(int code)
{
    static const int kDurchmesser[BEWEHRUNG_DURCHMESSER] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28};
    return code >= 0 && code < BEWEHRUNG_DURCHMESSER ? kDurchmesser[code] : 0;
}

namespace {

const double kPi = 3.14159265358979323846;

struct Formgroesse {
    int punkte, randlagen, zusatzlagen, kragarme;
};
// Array sizes per shape, indexed by the shape number 0 to 4. Edge layers can outnumber points
// because Preset_Bewehrungslagen splits edges at the web: the T-beam has 10 points, but its top
// edge counts as three, which makes 12 layers. The I-section splits top and bottom, so 12 points
// give 16.
const Formgroesse kFormen[5] = {{4, 4, 2, 0}, {10, 12, 2, 2}, {12, 16, 2, 4}, {36, 36, 0, 6},
                                {32, 2, 0, 0}};

const char* const kVorgabeNamen[5] = {"Voreinstellung RE", "Voreinstellung PB",
                                      "Voreinstellung DT", "Voreinstellung HK",
                                      "Voreinstellung KR"};

double Stabflaeche(int code)
{
    return code >= 0 && code < BEWEHRUNG_DURCHMESSER ? Stabflaechen[code] : 0.0;
}

double Distance(const double* y, const double* z, int a, int b)
{
    return std::sqrt((y[b] - y[a]) * (y[b] - y[a]) + (z[b] - z[a]) * (z[b] - z[a]));
}

// Length of the bewehrungslagen array. The edge layers come first and the additional layers follow
// from index anzRandlagen on.
int Lagen_Anzahl(const BewehrungsKopf* k)
{
    return k->anzRandlagen + k->anzZusatzlagen;
}

// The image offsets, 22 for example, are not multiples of the value size, so these helpers go
// through memcpy instead of a cast pointer. Bytes are stored in the machine's own order.
void Put32(unsigned char* p, int32_t v) { std::memcpy(p, &v, 4); }
void Put64(unsigned char* p, double v) { std::memcpy(p, &v, 8); }
int32_t Get32(const unsigned char* p)
{
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
double Get64(const unsigned char* p)
{
    double v;
    std::memcpy(&v, p, 8);
    return v;
}

// Area and centroid of the polygon of the points (y_i, z_j) of index pairs into a block.
void Teil_Werte(const double* y, const double* z, const int (*paare)[2], int n,
                QuerschnittsWerte* w, int teil)
{
    // Room for eight points; the shape functions pass four to six.
    double py[8], pz[8];
    for (int i = 0; i < n; ++i) {
        // A pair takes y from one point and z from another, which yields points that the outline
        // does not contain. In the default T-beam {7, 0} is y = 250 of point 7 and z = 0 of point
        // 0: the spot on the top edge above the web's left side.
        py[i] = y[paare[i][0]];
        pz[i] = z[paare[i][1]];
    }
    double ys = 0.0, zs = 0.0, a = 0.0;
    Calc_Polygon_Area_Centroid(py, pz, n, &ys, &zs, &a);
    w->teilYs[teil] = ys;
    w->teilZs[teil] = zs;
    w->teilFlaeche[teil] = a;
}

// Index pairs of an overhang (teil 0 .. 5) or, for teil -1, of the corners; written member by
// member, the block being packed.
void Set_Paare(QuerschnittsWerte* w, int teil, const int (*paare)[2], int n)
{
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < 2; ++j) {
            if (teil < 0)
                w->eckpaare[i][j] = paare[i][j];
            else
                w->teilKanten[teil][i][j] = paare[i][j];
        }
}

// Stores centroid and area in the unit of the outline, so the area is in cm² here.
// Calc_Querschnittswerte converts it at its end.
void Flaeche_Schwerpunkt(const double* y, const double* z, int n, QuerschnittsWerte* w)
{
    double ys = 0.0, zs = 0.0, a = 0.0;
    Calc_Polygon_Area_Centroid(y, z, n, &ys, &zs, &a);
    w->ys = ys;
    w->zs = zs;
    w->flaeche = a;
}

// Expects w->flaeche to hold the whole area in cm² and the two teilFlaeche entries to be zero,
// both prepared by Calc_Querschnittswerte. What the overhangs do not take is counted as web.
void Calc_Plattenbalken_Values(const double* y, const double* z, QuerschnittsWerte* w)
{
    w->hoehe = z[5] - z[0];
    w->breite = y[1] - y[0];
    w->anzTeilKanten[0] = w->anzTeilKanten[1] = 5;
    // Outlines of the left and right overhang, then of the web, as index pairs. Each overhang is
    // cut off by a vertical line through the web's upper corner, point 7 or point 4.
    static const int links[5][2] = {{7, 0}, {0, 0}, {9, 9}, {8, 8}, {7, 7}};
    static const int rechts[5][2] = {{4, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
    static const int ecken[6][2] = {{4, 1}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {7, 0}};
    Set_Paare(w, 0, links, 5);
    Set_Paare(w, 1, rechts, 5);
    w->anzEckpaare = 6;
    Set_Paare(w, -1, ecken, 6);
    // An overhang without width or thickness is skipped, and its area stays at the zero set by the
    // caller, so the web subtraction below still holds.
    if (y[7] - y[0] != 0.0 && z[7] - z[0] != 0.0) {
        static const int p[5][2] = {{0, 0}, {7, 0}, {7, 7}, {8, 8}, {9, 9}};
        Teil_Werte(y, z, p, 5, w, 0);
        w->teilDicke[0] = z[7] - z[0];
    }
    if (y[1] - y[4] != 0.0 && z[1] - z[4] != 0.0) {
        static const int p[5][2] = {{4, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
        Teil_Werte(y, z, p, 5, w, 1);
        w->teilDicke[1] = z[4] - z[0];
    }
    w->stegFlaeche = w->flaeche - w->teilFlaeche[0] - w->teilFlaeche[1];
    // Mean web width over the full height. Default outline: each overhang has 9150 cm², the web
    // 29500 cm², and 29500 / 160 gives 184.4 cm.
    w->stegBreite = w->stegFlaeche / w->hoehe;
    // Edges parallel to the axes enter as coordinate differences, the four sloping ones through
    // Distance. y[0], z[0] and z[1] do not appear, so the sum presumes an outline whose top edge
    // starts at the origin and lies at z = 0. In the default the parallel edges make 1190 cm.
    w->umfang = y[8] + z[9] + y[2] + y[5] + y[1] + z[2] - y[3] - y[6] - y[9] +
                Distance(y, z, 7, 8) + Distance(y, z, 6, 7) + Distance(y, z, 3, 4) +
                Distance(y, z, 4, 5);
    // Closed perimeter of the web alone. The cut lines towards the overhangs, z[7] - z[0] and z[4]
    // - z[0], are counted in, 60 cm each in the default.
    w->stegUmfang = z[7] + z[4] + y[5] + y[4] - y[6] - y[7] + Distance(y, z, 4, 5) +
                    Distance(y, z, 6, 7) - 2.0 * z[0];
}

void Set_Randabstaende(double* ziel, const BewehrungsKopf* k, const int lagen[4])
{
    const int n = Lagen_Anzahl(k);
    // An entry whose layer does not exist is left alone, so the caller's preset, half the wall
    // thickness, remains there.
    for (int i = 0; i < 4; ++i)
        if (lagen[i] < n && k->bewehrungslagen) ziel[i] = k->bewehrungslagen[lagen[i]].randabstand;
}

}  // namespace

// ---- Images --------------------------------------------------------------------------------

void Pack_Querschnitt_Image(const BrueckenQuerschnitt* q, unsigned char image[QUERSCHNITT_BILD_BYTES])
{
    // Zeroing first gives the bytes that no field covers, such as 42 to 49, a fixed value, so
    // equal records give equal images. The outline and the layers are not part of the image, only
    // their counts.
    std::memset(image, 0, QUERSCHNITT_BILD_BYTES);
    std::memcpy(image, q->name, sizeof q->name);
    const int32_t kopf[5] = {q->typ, q->aktiv, q->normFamilie, q->id, q->symmetrisch};
    // Five header values at offsets 22, 26, 30, 34 and 38. The order of the list is the file order
    // and must agree with the reads in Unpack_Querschnitt_Image.
    for (int i = 0; i < 5; ++i) Put32(image + 22 + 4 * i, kopf[i]);
    Put32(image + 50, q->anzPunkte);
    const BewehrungsKopf& b = q->bewehrung;
    unsigned char* p = image + QUERSCHNITT_BILD_BEWEHRUNG;
    // The reinforcement header is written field by field because the structure also holds the
    // bewehrungslagen pointer, which has no meaning outside the running program.
    Put32(p, b.vorgabeModus);
    Put32(p + 4, b.vorgabeDurchmesser);
    Put64(p + 8, b.vorgabeAbstand);
    Put64(p + 16, b.vorgabeWert);
    Put64(p + 24, b.vorgabeRandabstand);
    Put32(p + 32, b.anzRandlagen);
    Put32(p + 36, b.anzZusatzlagen);
    Put32(p + 40, b.brueckenArt);
    std::memcpy(image + QUERSCHNITT_BILD_MITW1075, q->mitwBreiten1075, sizeof q->mitwBreiten1075);
    std::memcpy(image + QUERSCHNITT_BILD_MITWEC2, q->mitwBreitenEC2, sizeof q->mitwBreitenEC2);
    // These blocks are copied with their memory layout as it is. Adding, removing or reordering a
    // member therefore changes the image, and images already written no longer match.
    std::memcpy(image + QUERSCHNITT_BILD_WERTE, &q->werte, sizeof q->werte);
    std::memcpy(image + QUERSCHNITT_BILD_KUS4227, &q->kriechen4227, sizeof q->kriechen4227);
    std::memcpy(image + QUERSCHNITT_BILD_KUSEC2, &q->kriechenEC2, sizeof q->kriechenEC2);
}

void Unpack_Querschnitt_Image(const unsigned char image[QUERSCHNITT_BILD_BYTES], BrueckenQuerschnitt* q)
{
    std::memcpy(q->name, image, sizeof q->name);
    // The image may hold a name without a terminator; this keeps later string calls inside the
    // array.
    q->name[sizeof q->name - 1] = '\0';
    q->typ = Get32(image + 22);
    q->aktiv = Get32(image + 26);
    q->normFamilie = Get32(image + 30);
    q->id = Get32(image + 34);
    q->symmetrisch = Get32(image + 38);
    // Only the counts are taken over. konturY, konturZ and bewehrungslagen keep their old values,
    // so the arrays may not fit the counts until they have been allocated and filled.
    q->anzPunkte = Get32(image + 50);
    BewehrungsKopf& b = q->bewehrung;
    const unsigned char* p = image + QUERSCHNITT_BILD_BEWEHRUNG;
    b.vorgabeModus = Get32(p);
    b.vorgabeDurchmesser = Get32(p + 4);
    b.vorgabeAbstand = Get64(p + 8);
    b.vorgabeWert = Get64(p + 16);
    b.vorgabeRandabstand = Get64(p + 24);
    b.anzRandlagen = Get32(p + 32);
    b.anzZusatzlagen = Get32(p + 36);
    b.brueckenArt = Get32(p + 40);
    std::memcpy(q->mitwBreiten1075, image + QUERSCHNITT_BILD_MITW1075, sizeof q->mitwBreiten1075);
    std::memcpy(q->mitwBreitenEC2, image + QUERSCHNITT_BILD_MITWEC2, sizeof q->mitwBreitenEC2);
    std::memcpy(&q->werte, image + QUERSCHNITT_BILD_WERTE, sizeof q->werte);
    std::memcpy(&q->kriechen4227, image + QUERSCHNITT_BILD_KUS4227, sizeof q->kriechen4227);
    std::memcpy(&q->kriechenEC2, image + QUERSCHNITT_BILD_KUSEC2, sizeof q->kriechenEC2);
}

// ---- Arrays and copies ---------------------------------------------------------------------

int Init_Querschnitt_Arrays(int shape, BrueckenQuerschnitt* q)
{
    // Releases the record's old arrays and allocates zeroed ones for the shape. The three pointers
    // must be null or valid on entry, because they are freed before anything else happens to them.
    q->typ = shape;
    Free_Querschnitt_Arrays(q);
    // A shape outside 0 to 4 keeps the counts already in the record, and these then decide the
    // array sizes. Copy_BrueckenQuerschnitt relies on this by setting the counts beforehand.
    if (shape >= 0 && shape < 5) {
        q->anzPunkte = kFormen[shape].punkte;
        q->bewehrung.anzRandlagen = kFormen[shape].randlagen;
        q->bewehrung.anzZusatzlagen = kFormen[shape].zusatzlagen;
        q->werte.anzKragarme = kFormen[shape].kragarme;
    }
    const int n = q->anzPunkte > 0 ? q->anzPunkte : 0;
    const int lagen = Lagen_Anzahl(&q->bewehrung) > 0 ? Lagen_Anzahl(&q->bewehrung) : 0;
    JUV_CHECK_ALLOC();
    // At least one element is requested even for a count of zero, so a null result can only mean
    // that memory ran out.
    q->konturY = static_cast<double*>(JUV_CALLOC(n > 0 ? n : 1, sizeof(double)));
    if (!q->konturY) {
        Show_Memory_Error(100);
        // The results 1, 2 and 3 name the array that failed. Arrays obtained before it stay with
        // the record and go with the next Free_Querschnitt_Arrays; those after it are null.
        return 1;
    }
    JUV_CHECK_ALLOC();
    q->konturZ = static_cast<double*>(JUV_CALLOC(n > 0 ? n : 1, sizeof(double)));
    if (!q->konturZ) {
        Show_Memory_Error(101);
        return 2;
    }
    JUV_CHECK_ALLOC();
    q->bewehrung.bewehrungslagen =
        static_cast<Bewehrungslage*>(JUV_CALLOC(lagen > 0 ? lagen : 1, sizeof(Bewehrungslage)));
    if (!q->bewehrung.bewehrungslagen) {
        Show_Memory_Error(102);
        return 3;
    }
    return 0;
}

// The pointers are cleared after freeing, so a second call does nothing. The counts stay as they
// are and no longer describe existing arrays.
void Free_Querschnitt_Arrays(BrueckenQuerschnitt* q)
{
    JUV_CHECK_ALLOC();
    if (q->konturY) JUV_FREE(q->konturY);
    if (q->konturZ) JUV_FREE(q->konturZ);
    if (q->bewehrung.bewehrungslagen) JUV_FREE(q->bewehrung.bewehrungslagen);
    q->konturY = q->konturZ = nullptr;
    q->bewehrung.bewehrungslagen = nullptr;
}

// Deep copy under a new id. The target must be an initialised record other than the source: its
// arrays are freed on the way, and copying a record onto itself would lose the outline and layers.
// A result of 1 means an allocation failed and the target is only partly filled.
int Copy_BrueckenQuerschnitt(BrueckenQuerschnitt* target, const BrueckenQuerschnitt* source, int id)
{
    char name[32];
    std::snprintf(name, sizeof name, "%-20s", source->name);
    Pad_String(name, 20);
    // Takes the 20 padded characters and the byte after them.
    std::memcpy(target->name, name, 21);
    target->aktiv = source->aktiv;
    target->normFamilie = source->normFamilie;
    target->symmetrisch = source->symmetrisch;
    target->anzPunkte = source->anzPunkte;
    // The structure assignment would also copy the source's layer pointer. Without putting the
    // target's own pointer back, Init_Querschnitt_Arrays would free the source's layers, and the
    // target's old array would leak.
    Bewehrungslage* lagen = target->bewehrung.bewehrungslagen;
    target->bewehrung = source->bewehrung;
    target->bewehrung.bewehrungslagen = lagen;
    target->kriechen4227 = source->kriechen4227;
    target->kriechenEC2 = source->kriechenEC2;
    target->id = id;
    if (Init_Querschnitt_Arrays(source->typ, target) != 0) return 1;
    // For a known shape Init_Querschnitt_Arrays has replaced the copied counts by the shape's own,
    // so the arrays can be smaller or larger than the source's. Only the common part is copied,
    // for points and layers alike; the rest stays zero.
    const int n = target->anzPunkte < source->anzPunkte ? target->anzPunkte : source->anzPunkte;
    for (int i = 0; i < n; ++i) {
        target->konturY[i] = source->konturY[i];
        target->konturZ[i] = source->konturZ[i];
    }
    // Has to follow the allocation, which sets werte.anzKragarme from the shape table; the
    // source's value is to win.
    target->werte = source->werte;
    const int nl = Lagen_Anzahl(&target->bewehrung) < Lagen_Anzahl(&source->bewehrung)
                       ? Lagen_Anzahl(&target->bewehrung)
                       : Lagen_Anzahl(&source->bewehrung);
    for (int i = 0; i < nl; ++i)
        target->bewehrung.bewehrungslagen[i] = source->bewehrung.bewehrungslagen[i];
    std::memcpy(target->mitwBreiten1075, source->mitwBreiten1075, sizeof target->mitwBreiten1075);
    std::memcpy(target->mitwBreitenEC2, source->mitwBreitenEC2, sizeof target->mitwBreitenEC2);
    return 0;
}

// ---- Reinforcement layers ------------------------------------------------------------------

void Preset_Bewehrungslagen(int shape, BewehrungsKopf* kopf, const double* y, const double* z,
                            int n, double outer_d, double inner_d)
{
    // Derives position and length of each layer from the outline and the layers' edge distances,
    // then has the areas computed. Diameter, spacing and modus of the layers must be set
    // beforehand. Without layers nothing happens.
    Bewehrungslage* l = kopf->bewehrungslagen;
    const int anz = Lagen_Anzahl(kopf);
    if (!l || anz <= 0) return;
    if (shape == QUERSCHNITT_KREISRING) {
        // Circumference of the circle through the outer layer: diameter 80 and edge distance 5
        // give 70 · π, about 219.9 cm. The inner layer lies in the wall, outside the hole, hence
        // the plus sign further down. A hole under 5 cm gets no inner layer.
        l[0].laenge = (outer_d - 2.0 * l[0].randabstand) * kPi;
        l[0].abstand2 = 20.0;
        if (anz > 1) {
            if (inner_d >= 5.0) {
                l[1].laenge = (2.0 * l[1].randabstand + inner_d) * kPi;
            } else {
                l[1].laenge = 0.0;
                l[1].lagenFlaeche = 0.0;
            }
        }
        Calc_Bewehrungslagen_Flaechen(kopf);
        return;
    }
    if (shape < 0 || shape > 3) return;

    // Work outline: the T-beam and I-section with their top (and bottom) edge split at the web.
    static const int kT_y[12] = {0, 7, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each work point combines a y and a z index. The default T-beam's top edge from 0 to 700
    // becomes 0, 250, 450, 700, so work edges 0, 1 and 2 are left overhang, web and right
    // overhang.
    static const int kT_z[12] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The same for the I-section, whose bottom edge is split as well: work edges 8, 9 and 10 are
    // right flange, web and left flange.
    static const int kI_y[16] = {0, 10, 3, 1, 2, 3, 4, 5, 6, 4, 9, 7, 8, 9, 10, 11};
    static const int kI_z[16] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 7, 8, 9, 10, 11};
    double wy[36], wz[36];
    int w = 0;
    if (shape == QUERSCHNITT_PLATTENBALKEN || shape == QUERSCHNITT_DOPPELT) {
        const int* iy = shape == 1 ? kT_y : kI_y;
        const int* iz = shape == 1 ? kT_z : kI_z;
        w = shape == 1 ? 12 : 16;
        // The index tables reach point 9 or point 11, so a shorter outline must not be read.
        if (n < (shape == 1 ? 10 : 12)) return;
        for (int i = 0; i < w; ++i) {
            wy[i] = y[iy[i]];
            wz[i] = z[iz[i]];
        }
    } else {
        w = shape == 0 ? 4 : 36;
        if (n < w) return;
        for (int i = 0; i < w; ++i) {
            wy[i] = y[i];
            wz[i] = z[i];
        }
    }
    // Work edges that the two additional layers follow: the top and bottom edge of the rectangle,
    // and just the web's part of them for the T-beam and I-section.
    int zusatz_kante[2] = {0, 2};
    if (shape == 1) {
        zusatz_kante[0] = 1;
        zusatz_kante[1] = 7;
    } else if (shape == 2) {
        zusatz_kante[0] = 1;
        zusatz_kante[1] = 9;
    }
    // Pieces of one straight edge need the same edge distance; shifted by different amounts they
    // would be parallel lines without a common corner. The web's piece sets the value for its
    // neighbours. For the box, edge 0 leads on the right half of the top and edge 19 on the left
    // half.
    auto share = [&](int to, int from) {
        if (to < anz && from < anz) l[to].randabstand = l[from].randabstand;
    };
    if (shape == 1) {
        share(0, 1);
        share(2, 1);
    } else if (shape == 2) {
        share(0, 1);
        share(2, 1);
        share(8, 9);
        share(10, 9);
    } else if (shape == 3) {
        share(1, 0);
        share(2, 0);
        share(17, 19);
        share(18, 19);
    }
    for (int i = 0; i < anz; ++i) {
        // These values are reset on each call for all layers, so entries made earlier do not
        // survive a new preset.
        l[i].abstand2 = 20.0;
        l[i].durchmesser2 = 2;
        l[i].durchmesser3 = 2;
        l[i].flaecheA = 2.51;
        l[i].flaecheB = 2.51;
    }

    double oy[36], oz[36], dist[36];
    int flags[36];
    for (int i = 0; i < w; ++i) {
        // The offset works in place on the copy; the unshifted work outline is needed again for
        // the additional layers.
        oy[i] = wy[i];
        oz[i] = wz[i];
        dist[i] = i < kopf->anzRandlagen ? l[i].randabstand : 0.0;
    }
    Offset_Polygon_Per_Edge(oy, oz, w, dist, flags);
    for (int k = 0; k < kopf->anzRandlagen && k < w; ++k) {
        // Edge k runs from point k to the next, and the last edge closes back to point 0.
        const int e = k + 1 < w ? k + 1 : 0;
        l[k].lageY1 = oy[k];
        l[k].lageZ1 = oz[k];
        l[k].lageY2 = oy[e];
        l[k].lageZ2 = oz[e];
        l[k].laenge = std::sqrt((oy[e] - oy[k]) * (oy[e] - oy[k]) + (oz[e] - oz[k]) * (oz[e] - oz[k]));
    }
    for (int j = 0; j < kopf->anzZusatzlagen && j < 2; ++j) {
        Bewehrungslage& b = l[kopf->anzRandlagen + j];
        const int s = zusatz_kante[j], e = s + 1 < w ? s + 1 : 0;
        double y1 = wy[s] + 0.01, z1 = wz[s], y2 = wy[e] - 0.01, z2 = wz[e];
        // An additional layer is shifted from the unshifted edge by its own distance,
        // independently of the edge layer on the same edge.
        Offset_Segment_Points(&y1, &z1, &y2, &z2, b.randabstand);
        b.lageY1 = y1;
        b.lageZ1 = z1;
        b.lageY2 = y2;
        b.lageZ2 = z2;
        b.laenge = std::sqrt((y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
    }
    // Has to come last, because the areas follow from the lengths just stored.
    Calc_Bewehrungslagen_Flaechen(kopf);
}

// Brings area and spacing of each layer into agreement. With modus 1 the spacing is given and the
// area follows; with any other modus the area is given and the spacing follows.
void Calc_Bewehrungslagen_Flaechen(BewehrungsKopf* kopf)
{
    Bewehrungslage* l = kopf->bewehrungslagen;
    if (!l) return;
    for (int i = 0; i < Lagen_Anzahl(kopf); ++i) {
        Bewehrungslage& b = l[i];
        const double a = Stabflaeche(b.durchmesser);
        // A layer shorter than 0.1 cm carries no steel. With modus 1 the rest of the step is
        // skipped, so flaeche2 keeps its previous value.
        if (b.laenge < 0.1) {
            b.lagenFlaeche = 0.0;
            if (b.modus == 1) continue;
        }
        if (b.modus == 1) {
            // Length 150 cm, 12 mm bars and 15 cm spacing give 150 · 1.13 / 15 = 11.3 cm². A
            // spacing near zero yields no area instead of a division by zero.
            b.lagenFlaeche = b.abstand < 0.008 ? 0.0 : b.laenge * a / b.abstand;
        } else if (b.lagenFlaeche > 0.01) {
            // Reached only with a noticeable area; otherwise the old spacing stands.
            b.abstand = b.laenge * a / b.lagenFlaeche;
        }
        // The second reinforcement is computed for edge layers only.
        if (i < kopf->anzRandlagen)
            b.flaeche2 = b.abstand2 < 0.008 ? 0.0 : Stabflaeche(b.durchmesser2) * b.laenge / b.abstand2;
    }
}

// Converts between spacing and area for a single length. The mode runs opposite to a layer's
// modus: here 1 derives the spacing from the area, and other values derive the area. The length
// comes in metres and is used in centimetres, so 1 m of 12 mm bars at 10 cm gives 100 · 1.13 / 10
// = 11.3 cm².
void Calc_Bewehrung_Value(int mode, double* spacing, double* area, double length_m, int code)
{
    const double l = 100.0 * length_m, a = Stabflaeche(code);
    // Too short a length sets the spacing to zero and leaves the area as it was.
    if (l < 0.1) {
        *spacing = 0.0;
        return;
    }
    if (mode == 1) {
        *spacing = *area < 0.008 ? 0.0 : l * a / *area;
    } else if (*spacing > 0.01) {
        *area = l * a / *spacing;
    }
}

int Calc_Steg_Coordinates(int side, const double* y, const double* z, int n, double corner_y[4],
                          double corner_z[4])
{
    // Each row names two lines of the box outline by two points each, and their intersection is
    // one web corner. Both sides list the corners top left, top right, bottom right, bottom left.
    // First row with the default outline: the top edge z = 0 and the face from (-250, 291) to
    // (-293, 91) meet at y = -312.565.
    static const int kLinks[4][4] = {{17, 18, 12, 13}, {17, 18, 25, 26}, {10, 11, 25, 26},
                                     {10, 11, 12, 13}};
    static const int kRechts[4][4] = {{1, 2, 30, 31}, {1, 2, 7, 8}, {7, 8, 9, 10}, {30, 31, 9, 10}};
    // The tables reach point 31. On a refusal the corner arrays stay untouched, so callers have to
    // preset them.
    if ((side != 0 && side != 1) || n < 32) return 0;
    const int(*e)[4] = side == 0 ? kLinks : kRechts;
    int r = 0;
    for (int c = 0; c < 4; ++c) {
        const double ay[2] = {y[e[c][0]], y[e[c][1]]}, az[2] = {z[e[c][0]], z[e[c][1]]};
        const double by[2] = {y[e[c][2]], y[e[c][3]]}, bz[2] = {z[e[c][2]], z[e[c][3]]};
        r = Intersect_Lines(&corner_y[c], &corner_z[c], ay, az, by, bz);
        if (r == 1) continue;
        // A slab face and a web face that meet in no one point (parallel, or a face without
        // length): the corner is the web face's end nearest to the slab face.
        // The distances compared as the cross products over the slab face (a tie keeps the
        // face's first end).
        auto abstand = [&](int i) {
            return std::fabs((ay[1] - ay[0]) * (bz[i] - az[0]) - (az[1] - az[0]) * (by[i] - ay[0]));
        };
        const int k = abstand(1) < abstand(0) - 1e-6 ? 1 : 0;
        corner_y[c] = by[k], corner_z[c] = bz[k];
    }
    return r;
}

// ---- Small operations of the section sheets ------------------------------------------------

int Get_Querschnitt_State(int shape, const BrueckenQuerschnitt* q, int id)
{
    // The result 0 has several sources: another shape, an unknown aktiv value, or aktiv -1 under a
    // different id.
    if (q->typ != shape) return 0;
    const bool same = q->id == id;
    switch (q->aktiv) {
    case 1: return same ? 2 : 1;
    case 0: return same ? 3 : 5;
    case -1: return same ? 4 : 0;
    default: return 0;
    }
}

int Get_Outline_Index(int shape, int flag)
{
    // The flag matters for three shapes only: the rectangle goes from 0 to 1, the T-beam and the
    // box from 1 to 2. The I-section and the ring give 1 either way.
    if (!flag) return shape == QUERSCHNITT_RECHTECK ? 0 : 1;
    return shape == QUERSCHNITT_PLATTENBALKEN || shape == QUERSCHNITT_HOHLKASTEN ? 2 : 1;
}

int Confirm_Question(const char* line1, const char* line2, int symbol)
{
    Init_Message();
    if (line1 && *line1) Fill_Message(line1);
    if (line2 && *line2) Fill_Message(line2);
    Set_Message_Symbol(symbol, 1, 5, 5);
    // Any answer other than exactly 1 counts as no.
    return Answer_is_Yes(1) == 1 ? 1 : 0;
}

// Init_Querschnitt_Arrays passes 100 for konturY, 101 for konturZ and 102 for the layers, so the
// displayed number tells which allocation failed.
int Show_Memory_Error(int number)
{
    char text[32];
    std::snprintf(text, sizeof text, "Fehler %4d:", number);
    Init_Message();
    Fill_Message(text);
    Fill_Message("Zuwenig Speicher!");
    return Draw_Message();
}

// ---- Section values ------------------------------------------------------------------------

void Calc_DoppelT_Values(const double* y, const double* z, int n, QuerschnittsWerte* w)
{
    // Height and width come from fixed point numbers: 0 and 1 are the ends of the top edge, 6 lies
    // on the bottom edge.
    w->hoehe = z[6] - z[0];
    w->breite = y[1] - y[0];
    Flaeche_Schwerpunkt(y, z, n, w);
    for (int i = 0; i < 4; ++i) w->anzTeilKanten[i] = 4;
    // The four overhangs in the order top left, top right, bottom left, bottom right; teile, diff
    // and dicke below must keep this order. The pair {9, 7} is the web's left side carried down to
    // the bottom edge.
    static const int kanten[4][4][2] = {{{10, 0}, {0, 0}, {11, 11}, {10, 10}},
                                        {{3, 1}, {1, 1}, {2, 2}, {3, 3}},
                                        {{9, 9}, {8, 8}, {7, 7}, {9, 7}},
                                        {{4, 4}, {5, 5}, {6, 6}, {4, 6}}};
    for (int i = 0; i < 4; ++i) Set_Paare(w, i, kanten[i], 4);
    static const int ecken[8][2] = {{3, 1}, {3, 3}, {4, 4}, {4, 6}, {7, 9}, {9, 9}, {10, 10}, {10, 0}};
    w->anzEckpaare = 8;
    Set_Paare(w, -1, ecken, 8);
    static const int teile[4][4][2] = {{{0, 0}, {10, 0}, {10, 10}, {11, 11}},
                                       {{3, 1}, {1, 1}, {2, 2}, {3, 3}},
                                       {{9, 9}, {9, 7}, {7, 7}, {8, 8}},
                                       {{4, 4}, {5, 5}, {6, 6}, {4, 6}}};
    // The two differences that must not vanish, and the thickness at the web.
    const double diff[4][2] = {{y[10] - y[0], z[10] - z[0]},
                               {y[3] - y[1], z[3] - z[1]},
                               {y[9] - y[7], z[9] - z[7]},
                               {y[6] - y[4], z[6] - z[4]}};
    const double dicke[4] = {z[10] - z[0], z[3] - z[0], z[7] - z[9], z[6] - z[4]};
    // A skipped part keeps the zero area and thickness set by Calc_Querschnittswerte, so the
    // subtraction below needs no special case.
    for (int i = 0; i < 4; ++i)
        if (diff[i][0] != 0.0 && diff[i][1] != 0.0) {
            Teil_Werte(y, z, teile[i], 4, w, i);
            w->teilDicke[i] = dicke[i];
        }
    w->stegFlaeche =
        w->flaeche - w->teilFlaeche[0] - w->teilFlaeche[1] - w->teilFlaeche[2] - w->teilFlaeche[3];
    // Default outline: 25000 cm² less four overhangs of 3000 leaves 13000, and 13000 / 130 gives
    // the web width of 100 cm.
    w->stegBreite = w->stegFlaeche / w->hoehe;
    w->umfang = z[7] + z[11] + z[6] + y[6] + y[1] + z[2] - z[5] - y[7] - z[8] - z[0] +
                Distance(y, z, 9, 10) + Distance(y, z, 3, 4) + Distance(y, z, 4, 5) +
                Distance(y, z, 8, 9) + Distance(y, z, 10, 11) + Distance(y, z, 2, 3);
    // Perimeter of the web carried through both flanges, cut lines included: 100 + 100 + 130 + 130
    // = 460 cm in the default.
    w->stegUmfang = 2.0 * z[6] - 2.0 * z[0] + z[3] + z[10] + y[3] + y[4] - y[10] - y[9] - z[4] -
                    z[9] + Distance(y, z, 9, 10) + Distance(y, z, 3, 4);
}

void Calc_Hohlkasten_Values(const double* y, const double* z, int n, QuerschnittsWerte* w)
{
    // The outline is one closed run: points 0 to 20 go round the outside, 21 to 35 round the cell
    // in the opposite direction, so the cell's area is deducted. Edges 20 and 35 join the two
    // along the same line and cancel out.
    Flaeche_Schwerpunkt(y, z, n, w);
    int lo = 0, hi = 0;
    Find_Min_Max_Index(n, z, &lo, &hi);
    w->hoehe = z[hi] - z[lo];
    Find_Min_Max_Index(n, y, &lo, &hi);
    w->breite = y[hi] - y[lo];
    w->anzKragarme = 6;
    // Six parts are reserved, but only the left and right overhang have outline points; the other
    // four stay empty.
    static const int zahl[6] = {6, 6, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) w->anzTeilKanten[i] = zahl[i];
    static const int kanten[2][6][2] = {{{18, 18}, {17, 17}, {16, 16}, {15, 15}, {14, 14}, {13, 13}},
                                        {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}};
    Set_Paare(w, 0, kanten[0], 6);
    Set_Paare(w, 1, kanten[1], 6);
    static const int ecken[8][2] = {{2, 2}, {7, 7}, {8, 8}, {9, 9}, {11, 11}, {12, 12}, {13, 13}, {18, 18}};
    w->anzEckpaare = 8;
    Set_Paare(w, -1, ecken, 8);
    double umfang_teil[2] = {0.0, 0.0};
    for (int t = 0; t < 2; ++t) {
        double py[6], pz[6];
        for (int i = 0; i < 6; ++i) {
            py[i] = y[kanten[t][i][0]];
            pz[i] = z[kanten[t][i][1]];
        }
        w->teilDicke[t] = std::fabs(pz[0] - pz[5]);
        // An overhang whose first and last point have the same z is left out, and its area and
        // perimeter count as zero.
        if (w->teilDicke[t] != 0.0) {
            Teil_Werte(y, z, kanten[t], 6, w, t);
            umfang_teil[t] = Calc_Polygon_Perimeter(py, pz, 6);
        }
    }
    w->stegFlaeche = w->flaeche - w->teilFlaeche[0] - w->teilFlaeche[1];
    // Divided by the height on the axis, point 10 less point 0, which can differ from hoehe, the
    // extent over all points.
    w->stegBreite = w->stegFlaeche / (z[10] - z[0]);
    // Point 20 repeats point 0, so the first 21 points give the outer perimeter without the cell.
    w->umfang = Calc_Polygon_Perimeter(y, z, 21);
    w->stegUmfang = w->umfang - umfang_teil[0] - umfang_teil[1];
}

// Recomputes the stored values from outline, layers and wall thicknesses. The ring takes hoehe as
// outer diameter and innenDurchmesser as inputs, so both must be set before the call. Nothing
// changes if an outline array is missing.
void Calc_Querschnittswerte(BrueckenQuerschnitt* q)
{
    QuerschnittsWerte* w = &q->werte;
    const double* y = q->konturY;
    const double* z = q->konturZ;
    const int n = q->anzPunkte;
    if (!y || !z) return;

    double iy = 0, iz = 0, iyz = 0, ys = 0, zs = 0, sy = 0, sz = 0, a = 0;
    // The ring's outline is its outer circle: its values come from both diameters.
    if (q->typ == QUERSCHNITT_KREISRING)
        Calc_Kreisring_Section_Values(w->hoehe, w->innenDurchmesser, w->hoehe / 2.0,
                                      w->hoehe / 2.0, &iy, &iz, &iyz, &ys, &zs, &sy, &sz, &a);
    else
        Calc_Polygon_Section_Values(y, z, n, &iy, &iz, &iyz, &ys, &zs, &sy, &sz, &a);
    w->iy = iy;
    w->iz = iz;
    w->iyz = iyz;
    w->ys = ys;
    w->zs = zs;
    w->flaeche = a;
    w->hauptachsenWinkel = Calc_Principal_Axis_Angle(iy, iz, iyz);

    for (int i = 0; i < 4; ++i) {
        // Half the wall thickness is the starting value, 5 cm for the default of 10; the layers'
        // edge distances may replace it below.
        w->randabstandDIN[i] = w->wanddickeDIN / 2.0;
        w->randabstandEC2[i] = w->wanddickeEC2 / 2.0;
    }
    // Must run before the shape functions: they skip empty overhangs but still subtract their
    // areas, so old values would falsify the web area.
    for (int i = 0; i < w->anzKragarme && i < KRAGARME_MAX; ++i) {
        w->teilDicke[i] = 0.0;
        w->teilFlaeche[i] = 0.0;
    }

    // Layers that supply the four edge distances. T-beam and I-section use those round the web:
    // top, right side, bottom, left side. The ring uses its outer and inner layer twice each. The
    // box row is only a placeholder, as that shape takes the branch with zeros.
    static const int kLagen[5][4] = {{0, 1, 2, 3}, {1, 6, 7, 8}, {1, 5, 9, 13}, {0, 0, 0, 0},
                                     {0, 0, 1, 1}};
    double din[4], ec2[4];
    for (int i = 0; i < 4; ++i) {
        din[i] = w->randabstandDIN[i];
        ec2[i] = w->randabstandEC2[i];
    }
    if (q->typ == QUERSCHNITT_HOHLKASTEN) {
        for (int i = 0; i < 4; ++i) {
            if (!w->wanddickeDINManuell) din[i] = 0.0;
            if (!w->wanddickeEC2Manuell) ec2[i] = 0.0;
        }
    } else if (q->typ >= 0 && q->typ < 5) {
        // A wall thickness marked as manual keeps its half value; otherwise the layers decide.
        if (!w->wanddickeDINManuell) Set_Randabstaende(din, &q->bewehrung, kLagen[q->typ]);
        if (!w->wanddickeEC2Manuell) Set_Randabstaende(ec2, &q->bewehrung, kLagen[q->typ]);
    }
    for (int i = 0; i < 4; ++i) {
        w->randabstandDIN[i] = din[i];
        w->randabstandEC2[i] = ec2[i];
    }

    switch (q->typ) {
    case QUERSCHNITT_RECHTECK:
        w->umfang = w->stegUmfang = 2.0 * ((y[2] + z[2]) - (z[1] + y[0]));
        w->stegBreite = w->breite = y[1] - y[0];
        w->stegFlaeche = (z[2] - z[0]) * (y[1] - y[0]);
        w->hoehe = z[2] - z[0];
        w->anzKragarme = 0;
        w->anzEckpaare = 4;
        // Each corner of the rectangle is an outline point, so both indices of the pair are equal.
        for (int i = 0; i < 4; ++i) w->eckpaare[i][0] = w->eckpaare[i][1] = i;
        break;
    case QUERSCHNITT_PLATTENBALKEN: Calc_Plattenbalken_Values(y, z, w); break;
    case QUERSCHNITT_DOPPELT: Calc_DoppelT_Values(y, z, n, w); break;
    case QUERSCHNITT_HOHLKASTEN: Calc_Hohlkasten_Values(y, z, n, w); break;
    case QUERSCHNITT_KREISRING: {
        const double dd = w->hoehe, di = w->innenDurchmesser;
        w->anzKragarme = 0;
        w->umfang = w->stegUmfang = kPi * dd;
        w->flaeche = w->stegFlaeche = (dd * dd - di * di) * 0.7853981633974483;
        w->ys = w->zs = dd / 2.0;
        // For a solid circle of 80 cm this gives 70.9 cm, the side of a square with the same area
        // of 5026.5 cm².
        w->stegBreite = (dd - di) * 0.8862269255;
        break;
    }
    default: break;
    }

    if (q->typ != QUERSCHNITT_HOHLKASTEN && std::fabs(w->stegUmfang) >= 1e-5) {
        const double h = 10000.0 * w->stegFlaeche / (2.0 * w->stegUmfang);
        for (int i = 0; i < 4; ++i)
            if (w->randabstandEC2[i] > h) w->randabstandEC2[i] = h;
    }
    // The area goes from cm² to m² only now, because the shape functions subtract overhangs in cm²
    // from it. The torsion functions already see the new unit, while stegFlaeche and teilFlaeche
    // stay in cm².
    w->flaeche *= 0.0001;
    Calc_Torsion_Constant(q);
    Calc_Torsion_Moduli(q);
}

// ---- Defaults ------------------------------------------------------------------------------

int Init_BrueckenQuerschnitt_Default(int shape, BrueckenQuerschnitt* q, int id)
{
    // Overwrites the record without freeing, so arrays it still owns must be released beforehand.
    // The cleared pointers are what allows Init_Querschnitt_Arrays to run its release step on a
    // fresh record.
    std::memset(q, 0, sizeof *q);
    q->konturY = q->konturZ = nullptr;
    q->bewehrung.bewehrungslagen = nullptr;
    QuerschnittsWerte* w = &q->werte;
    w->torsionsAbminderung = 0.5;
    q->typ = shape;
    q->aktiv = 1;
    q->normFamilie = 3;
    w->wanddickeDIN = 10.0;
    w->wanddickeEC2 = 10.0;
    q->id = id;
    // Padded to 20 characters; an unknown shape gets a name of blanks.
    std::snprintf(q->name, sizeof q->name, "%-20s",
                  shape >= 0 && shape < 5 ? kVorgabeNamen[shape] : "");
    if (Init_Querschnitt_Arrays(shape, q) != 0) return 1;

    double* y = q->konturY;
    double* z = q->konturZ;
    // Stops at the allocated number of points, so a table longer than the shape's count cannot
    // write past the arrays.
    auto set = [&](const double (*p)[2], int count) {
        for (int i = 0; i < count && i < q->anzPunkte; ++i) {
            y[i] = p[i][0];
            z[i] = p[i][1];
        }
    };
    switch (shape) {
    case QUERSCHNITT_RECHTECK: {
        static const double p[4][2] = {{0, 0}, {80, 0}, {80, 120}, {0, 120}};
        set(p, 4);
        break;
    }
    case QUERSCHNITT_PLATTENBALKEN: {
        // The point numbers are a contract: 0 and 1 end the top edge, 4 and 7 are the web's upper
        // corners, 5 and 6 the bottom edge. The section values and the layer tables address points
        // by number, so no other order works.
        static const double p[10][2] = {{0, 0},     {700, 0},   {700, 30},  {560, 30}, {450, 60},
                                        {425, 160}, {275, 160}, {250, 60},  {140, 30}, {0, 30}};
        set(p, 10);
        w->hoehe = 160.0;
        break;
    }
    case QUERSCHNITT_DOPPELT: {
        // Again the numbers carry meaning: 3 and 10 are the web's upper corners, 4 and 9 its lower
        // ones.
        static const double p[12][2] = {{0, 0},     {300, 0},   {300, 30},  {200, 30},
                                        {200, 100}, {300, 100}, {300, 130}, {0, 130},
                                        {0, 100},   {100, 100}, {100, 30},  {0, 30}};
        set(p, 12);
        w->hoehe = 130.0;
        break;
    }
    case QUERSCHNITT_HOHLKASTEN: {
        // Points 23 and 24 as well as 32 and 33 coincide; the edges between them have no length
        // but keep the numbering that the index tables expect.
        static const double p[36][2] = {
            {0, 0},       {230, 0},     {293, 0},     {500, 0},     {575, 1},     {575, 21},
            {353, 44},    {293, 91},    {250, 291},   {220, 311},   {0, 311},     {-220, 311},
            {-250, 291},  {-293, 91},   {-353, 44},   {-575, 21},   {-575, 1},    {-500, 0},
            {-293, 0},    {-230, 0},    {0, 0},       {0, 28},      {-100, 28},   {-230, 45},
            {-230, 45},   {-230, 91},   {-200, 251},  {-180, 271},  {0, 271},     {180, 271},
            {200, 251},   {230, 91},    {230, 45},    {230, 45},    {100, 28},    {0, 28}};
        set(p, 36);
        break;
    }
    case QUERSCHNITT_KREISRING:
        // Set before the layers and section values are computed, since for this shape the height
        // is the outer diameter they start from. The 32 points below must match the ring's entry
        // in kFormen.
        w->hoehe = 80.0;
        w->innenDurchmesser = 0.0;
        Create_Circle_Polygon(32, 80.0, 40.0, 40.0, y, z);
        break;
    default: break;
    }

    // Only the three shapes with overhangs get these entries. The position 1500 is the middle of
    // the span of 3000.
    if (shape >= 1 && shape <= 3)
        for (int c = 0; c < MITW_BREITE_FAELLE; ++c) {
            q->mitwBreiten1075[c].modus = q->mitwBreitenEC2[c].modus = 1;
            q->mitwBreiten1075[c].system = q->mitwBreitenEC2[c].system = 0;
            q->mitwBreiten1075[c].spannweite = q->mitwBreitenEC2[c].spannweite = 3000.0;
            q->mitwBreiten1075[c].stelle = q->mitwBreitenEC2[c].stelle = 1500.0;
        }
    if (shape == QUERSCHNITT_HOHLKASTEN) {
        w->stegLinksManuell = w->stegRechtsManuell = 1;
        for (int side = 0; side < 2; ++side) {
            // Zeroed because Calc_Steg_Coordinates leaves the corners unset when it refuses the
            // outline.
            double cy[4] = {0, 0, 0, 0}, cz[4] = {0, 0, 0, 0};
            Calc_Steg_Coordinates(side, y, z, q->anzPunkte, cy, cz);
            for (int i = 0; i < 4; ++i) {
                w->stegY[side][i] = cy[i];
                w->stegZ[side][i] = cz[i];
            }
        }
    }

    BewehrungsKopf* k = &q->bewehrung;
    k->vorgabeModus = 1;
    k->vorgabeDurchmesser = 3;
    k->vorgabeAbstand = 15.0;
    k->vorgabeWert = 15.0;
    k->vorgabeRandabstand = 5.0;
    for (int i = 0; i < Lagen_Anzahl(k); ++i) {
        Bewehrungslage& b = k->bewehrungslagen[i];
        b.durchmesser = 3;
        b.modus = 1;
        b.abstand = 15.0;
        b.randabstand = 5.0;
    }
    // Edges 20 and 35 merely connect the outer outline with the cell and are no real surfaces.
    // With modus 2 the area of zero is the given value, so these layers never receive steel from
    // their spacing.
    if (shape == QUERSCHNITT_HOHLKASTEN)
        for (int i : {20, 35}) {
            Bewehrungslage& b = k->bewehrungslagen[i];
            b.abstand = 50.0;
            b.durchmesser = 1;
            b.modus = 2;
            b.randabstand = 0.0;
            b.lagenFlaeche = 0.0;
        }

    // The order matters: the preset can change edge distances that Calc_Querschnittswerte reads,
    // and that call fixes anzKragarme, which the two width functions receive.
    Preset_Bewehrungslagen(shape, k, y, z, q->anzPunkte, w->hoehe, w->innenDurchmesser);
    Calc_Querschnittswerte(q);
    Calc_Mitwirkende_Breiten_DIN1075(shape, y, z, q->anzPunkte, q->mitwBreiten1075, w->anzKragarme);
    Calc_Mitwirkende_Breiten_EC2(shape, y, z, q->anzPunkte, q->mitwBreitenEC2, w->anzKragarme);
    Init_KuS_Parameter_4227(&q->kriechen4227);
    Init_KuS_Parameter_EC2(&q->kriechenEC2);
    return 0;
}
