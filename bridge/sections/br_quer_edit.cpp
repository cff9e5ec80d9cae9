// Edit values of a section in the library sheet: loading them from a record, the outline built
// from them, the torsion constant of the edited geometry and storing them into the record.
#include "bridge/sections/br_quer_edit.h"

#include <cmath>
#include <cstring>

#include "bridge/proof_section/br_geometrie.h"
#include "juvlib/juv_heap.h"

// Holds the edit state of the library sheet and converts between a section record and the
// dimensions in the fields. Loading reads each dimension as a difference of two outline
// coordinates; Build_Querschnittsumriss sums the dimensions back into points, so the tables and
// the point formulas must stay inverse to each other. The torsion calculation works on the edit
// values alone, while storing rebuilds the outline in the working copy and then derives the
// remaining section values from it. Records are reached by index through Arbeitsrecord, and an
// invalid index makes loading and storing do nothing.
QuerschnittEditorZustand QuerschnittEditor;

namespace {

// A dimension: the field id and the outline difference c[p1] - c[p2] of y or z.
struct Mass {
    int id;
    // 'y' selects the y coordinates; any other letter selects z.
    char achse;
    int p1, p2;
};

const Mass kRechteck[] = {{375, 'y', 1, 0}, {374, 'z', 2, 1}};
// The order p1, p2 is chosen so that dimensions entered as positive come back positive. Dimension
// 385 is y8 - y9, and the outline sets y8 = 385 and y9 = 0. Renumbering outline points means
// changing these pairs as well.
const Mass kPlattenbalken[] = {
    {385, 'y', 8, 9}, {386, 'y', 2, 3}, {387, 'y', 7, 8}, {388, 'y', 3, 4},
    {394, 'y', 6, 7}, {395, 'y', 4, 5}, {379, 'y', 5, 6}, {380, 'z', 9, 0},
    {381, 'z', 2, 1}, {382, 'z', 7, 8}, {383, 'z', 4, 3}, {384, 'z', 6, 7}};
const Mass kDoppelT[] = {
    {459, 'y', 10, 11}, {460, 'y', 2, 3}, {458, 'y', 3, 10}, {379, 'y', 4, 9},
    {394, 'y', 9, 8},   {395, 'y', 5, 4}, {380, 'z', 11, 0}, {381, 'z', 2, 1},
    {382, 'z', 10, 11}, {383, 'z', 3, 2}, {384, 'z', 9, 10}, {456, 'z', 8, 9},
    {386, 'z', 5, 4},   {457, 'z', 7, 8}, {388, 'z', 6, 5}};
// Points 1, 2, 18 and 19 do not occur here, because their positions follow from dimensions
// measured at other points.
const Mass kHohlkasten[] = {
    {486, 'y', 17, 16}, {487, 'y', 20, 17}, {488, 'y', 10, 11}, {489, 'y', 11, 12},
    {490, 'y', 13, 14}, {491, 'y', 14, 15}, {492, 'y', 22, 23}, {493, 'y', 21, 22},
    {494, 'y', 28, 27}, {495, 'y', 27, 26}, {496, 'y', 26, 25}, {497, 'y', 25, 24},
    {545, 'z', 15, 16}, {546, 'z', 14, 15}, {547, 'z', 13, 14}, {548, 'z', 12, 13},
    {550, 'z', 11, 12}, {551, 'z', 10, 28}, {552, 'z', 28, 21}, {553, 'z', 21, 20},
    {554, 'z', 23, 22}, {555, 'z', 24, 23}, {556, 'z', 26, 25}, {557, 'z', 27, 26},
    {459, 'y', 3, 0},   {458, 'y', 4, 3},   {381, 'y', 5, 6},   {460, 'y', 6, 7},
    {394, 'y', 8, 9},   {457, 'y', 9, 10},  {380, 'y', 34, 35}, {382, 'y', 33, 34},
    {386, 'y', 32, 31}, {383, 'y', 31, 30}, {384, 'y', 30, 29}, {456, 'y', 29, 28},
    {558, 'z', 5, 4},   {560, 'z', 6, 5},   {561, 'z', 7, 6},   {562, 'z', 8, 7},
    {563, 'z', 9, 8},   {559, 'z', 33, 34}, {564, 'z', 32, 33}, {565, 'z', 30, 31},
    {566, 'z', 29, 30}};

struct MassTabelle {
    const Mass* masse;
    int anzahl;
};
// Indexed by section type, so the order must follow the type values, and each count must equal the
// length of its table. The ring has no entries; its two diameters are loaded from the section
// values instead.
const MassTabelle kMasse[5] = {{kRechteck, 2}, {kPlattenbalken, 12}, {kDoppelT, 15},
                               {kHohlkasten, 45}, {nullptr, 0}};

// Symmetric copies (target, source) per shape.
const int kSymPlattenbalken[][2] = {{386, 385}, {395, 394}, {388, 387}, {381, 380}, {383, 382}};
const int kSymDoppelT[][2] = {{460, 459}, {381, 380}, {383, 382},
                              {395, 394}, {388, 457}, {386, 456}};
// Values at negative y are the sources and those at positive y the targets. The 21 pairs cover 42
// of the 45 dimensions; 551, 552 and 553 lie on the axis y = 0 and have no partner.
const int kSymHohlkasten[][2] = {
    {459, 487}, {458, 486}, {381, 491}, {460, 490}, {394, 489}, {457, 488}, {380, 493},
    {382, 492}, {386, 497}, {383, 496}, {384, 495}, {456, 494}, {558, 545}, {560, 546},
    {561, 547}, {562, 548}, {563, 550}, {559, 554}, {564, 555}, {565, 556}, {566, 557}};

// Overhangs whose effective widths the pages edit: T-beam 2, I-section 4, box girder 6.
int Breiten_Kragarme(int type)
{
    switch (type) {
    case QUERSCHNITT_PLATTENBALKEN: return 2;
    case QUERSCHNITT_DOPPELT: return 4;
    case QUERSCHNITT_HOHLKASTEN: return 6;
    default: return 0;
    }
}

BrueckenQuerschnitt* Arbeitsrecord(int index)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    // Callers must check for null, which stands for a missing working copy or an index outside it.
    if (!e.arbeitskopie || index < 0 || index >= e.arbeitsAnzahl) return nullptr;
    return &e.arbeitskopie[index];
}

void Copy_Symmetrisch(int shape)
{
    const int(*paare)[2] = nullptr;
    int n = 0;
    switch (shape) {
    case QUERSCHNITT_PLATTENBALKEN: paare = kSymPlattenbalken, n = 5; break;
    case QUERSCHNITT_DOPPELT: paare = kSymDoppelT, n = 6; break;
    case QUERSCHNITT_HOHLKASTEN: paare = kSymHohlkasten, n = 21; break;
    default: return;
    }
    // The copy goes into the edit state itself, so earlier values of the target side are lost. No
    // target serves as a source in the same table, so the order of the pairs does not matter.
    for (int i = 0; i < n; ++i) Geometrie_Wert(shape, paare[i][0]) = Geometrie_Wert(shape, paare[i][1]);
}

void Set_Punkt(double* y, double* z, int n, int i, double py, double pz)
{
    // Points beyond the caller's array are dropped, so a record with fewer points than the shape
    // needs is not written past its end.
    if (i < n) y[i] = py, z[i] = pz;
}

// Bredt torsion constant of the box girder's geometry values; false when the walls have no
// length or memory is short (the result then not set).
bool Calc_Hohlkasten_IT(double* it)
{
    // 36 entries hold outline points 0 to 35 of the box girder.
    double* y = static_cast<double*>(JUV_CALLOC(36, sizeof(double)));
    if (!y) {
        Show_Memory_Error(100);
        return false;
    }
    double* z = static_cast<double*>(JUV_CALLOC(36, sizeof(double)));
    if (!z) {
        Show_Memory_Error(101);
        JUV_FREE(y);
        return false;
    }
    double h = 0.0, d = 0.0;
    // With the symmetry flag set, this call also overwrites the mirrored dimensions in the edit
    // state.
    Build_Querschnittsumriss(QUERSCHNITT_HOHLKASTEN, -1, y, z, 36, &h, &d);
    double zelle = 0.0;
    // Points 21 to 34 go once round the inner cell; point 35 repeats point 21 and is left out. The
    // sign of the area depends on the direction of travel, hence the absolute value.
    Calc_Polygon_Area_Centroid(y + 21, z + 21, 14, nullptr, nullptr, &zelle);
    zelle = std::fabs(zelle);
    QuerschnittsWerte w;
    std::memset(&w, 0, sizeof w);
    Calc_Hohlkasten_Values(y, z, 36, &w);
    const double ac = std::fabs(w.flaeche);
    // Concrete plus cell gives the area within the outer outline: 6 and 10 give 16.
    const double aussen = ac + zelle;
    // Centre lines of the webs. Points 1 and 2 lie on the top edge above the inner and outer end
    // of the right web, 18 and 19 do the same on the left, and points 8, 9 and 11, 12 bound the
    // webs at the bottom.
    const double ytr = (y[1] + y[2]) / 2.0, ytl = (y[18] + y[19]) / 2.0;
    const double ybr = (y[8] + y[9]) / 2.0, ybl = (y[11] + y[12]) / 2.0;
    const double tt = z[35] - z[0], tb = z[10] - z[28];
    const double zt = (z[35] + z[0]) / 2.0, zb = (z[10] + z[28]) / 2.0;
    // Wall lengths along the centre lines in the order top plate, right web, bottom plate, left
    // web. The thicknesses in t must keep this order.
    const double s[4] = {ytr - ytl, std::hypot(ytr - ybr, zt - zb), ybr - ybl,
                         std::hypot(ybl - ytl, zb - zt)};
    JUV_FREE(y);
    JUV_FREE(z);
    // Both terms are lengths and cannot be negative, so a zero sum means that both webs vanish and
    // the next line would divide by zero.
    if (s[1] + s[3] == 0.0) return false;
    // Mean web thickness: the area left after both plates, spread over the two web lengths. An
    // area of 6 with plates of 2 and 1 and webs of 2 each gives 3 / 4 = 0.75.
    const double tw = (ac - s[0] * tt - s[2] * tb) / (s[1] + s[3]);
    const double t[4] = {tt, tw, tb, tw};
    return Calc_Torsion_Bredt(aussen, zelle, 4, s, t, it) == 0;
}

// A flange part's thickness, 0 for a part of no length.
double Flansch(double dicke, double laenge) { return std::fabs(laenge) < 1e-5 ? 0.0 : dicke; }

// Effective-width case 0 of either code: its mode, the shared system, span and location, and
// the overhang widths with their effective widths.
template <class Fall>
void Store_Fall(Fall* c, int modus, const double* b, const double* bm, int type)
{
    const QuerschnittEditorZustand& e = QuerschnittEditor;
    c->modus = modus;
    c->system = e.system, c->spannweite = e.spannweite, c->stelle = e.stelle;
    // Only the overhangs the shape has are written, so further entries in the record keep their
    // content. The ring has none and stores just mode, system, span and location.
    for (int k = 0; k < Breiten_Kragarme(type); ++k)
        c->kragarmBreite[k] = b[k], c->mitwBreite[k] = bm[k];
}

}  // namespace

double& Geometrie_Wert(int shape, int id)
{
    // An invalid shape or id yields a reference to this spare variable. It is zeroed at each such
    // call, so reads give 0 and a value written to it is gone at the next one.
    static double ausserhalb;
    if (shape < 0 || shape >= 5 || id < QE_FELD_ERSTES || id > QE_FELD_LETZTES) {
        ausserhalb = 0.0;
        return ausserhalb;
    }
    // Each shape has its own row, so id 380 of the T-beam and id 380 of the box girder are
    // separate values.
    return QuerschnittEditor.geometrie[shape][id - QE_FELD_ERSTES];
}

void Load_Querschnitt_Editwerte(int index)
{
    BrueckenQuerschnitt* q = Arbeitsrecord(index);
    if (!q) return;
    QuerschnittEditorZustand& e = QuerschnittEditor;
    const int typ = q->typ;
    e.symmetrisch = q->symmetrisch;
    e.aktiv = q->aktiv == 1 ? 1 : 0;
    if (typ >= 0 && typ < 5 && q->konturY && q->konturZ)
        for (int i = 0; i < kMasse[typ].anzahl; ++i) {
            const Mass& m = kMasse[typ].masse[i];
            // If the record lacks one of the two points, the dimension keeps what the edit state
            // held before.
            if (m.p1 >= q->anzPunkte || m.p2 >= q->anzPunkte) continue;
            const double* c = m.achse == 'y' ? q->konturY : q->konturZ;
            // With y8 = 120 and y9 = 0, the T-beam entry {385, 'y', 8, 9} sets dimension 385 to
            // 120.
            Geometrie_Wert(typ, m.id) = c[m.p1] - c[m.p2];
        }
    if (typ >= QUERSCHNITT_PLATTENBALKEN && typ <= QUERSCHNITT_KREISRING) {
        const MitwirkendeBreite1075& d = q->mitwBreiten1075[0];
        const MitwirkendeBreiteEC2& c = q->mitwBreitenEC2[0];
        e.breitenAuswahl = 1;
        e.modus1075 = d.modus;
        e.modusEC2 = c.modus;
        e.system = d.system, e.spannweite = d.spannweite, e.stelle = d.stelle;
        // The edit state has one system, span and location for both codes; the EC 2 case is
        // assigned second, so its values are the ones that remain.
        e.system = c.system, e.spannweite = c.spannweite, e.stelle = c.stelle;
        for (int k = 0; k < Breiten_Kragarme(typ); ++k) {
            e.b1075[k] = d.kragarmBreite[k], e.bm1075[k] = d.mitwBreite[k];
            e.bEC2[k] = c.kragarmBreite[k], e.beffiEC2[k] = c.mitwBreite[k];
        }
    }
    if (typ == QUERSCHNITT_KREISRING) {
        Geometrie_Wert(typ, 370) = q->werte.hoehe;
        Geometrie_Wert(typ, 371) = q->werte.innenDurchmesser;
    }
    const QuerschnittsWerte& w = q->werte;
    e.t1Gesetzt = w.wanddickeDINManuell;
    e.t2Gesetzt = w.wanddickeEC2Manuell;
    e.t1 = w.wanddickeDIN;
    e.t2 = w.wanddickeEC2;
    // From cm⁴ to dm⁴, as 1 dm⁴ is 10000 cm⁴: 2500000 becomes 250. Store_Querschnitt_Edit
    // multiplies by 10000 to reverse it.
    e.itDm4 = w.torsionskonstante * 0.0001;
    e.abminderung = w.torsionsAbminderung;
    // Derived from the two values above and not stored, so it has to be formed again whenever one
    // of them changes. 250 with a reduction of 0.5 gives 125.
    e.itCalDm4 = e.itDm4 * e.abminderung;
    e.wt1 = w.torsionsWiderstandDIN;
    e.wt2 = w.torsionsWiderstandEC2;
    // Comes last and works on the record, so the fields keep the values the record held on entry.
    Calc_Querschnittswerte(q);
}

void Store_Mitwirkend1075_Editwerte(int index, int type)
{
    // Writes case 0 alone; the other cases in the record are untouched. The EC 2 function below
    // does the same with its own arrays.
    const QuerschnittEditorZustand& e = QuerschnittEditor;
    if (BrueckenQuerschnitt* q = Arbeitsrecord(index))
        Store_Fall(&q->mitwBreiten1075[0], e.modus1075, e.b1075, e.bm1075, type);
}

void Store_MitwirkendEC2_Editwerte(int index, int type)
{
    const QuerschnittEditorZustand& e = QuerschnittEditor;
    if (BrueckenQuerschnitt* q = Arbeitsrecord(index))
        Store_Fall(&q->mitwBreitenEC2[0], e.modusEC2, e.bEC2, e.beffiEC2, type);
}

void Build_Querschnittsumriss(int shape, int, double* y, double* z, int n, double* height,
                              double* inner)
{
    // On this exit the arrays, height and inner all stay as they were. The unnamed second
    // parameter has no effect.
    if (shape < 0 || shape >= 5 || !y || !z) return;
    // Must precede the point formulas, which read the target side as well as the source side.
    if (QuerschnittEditor.symmetrisch) Copy_Symmetrisch(shape);
    auto g = [shape](int id) { return Geometrie_Wert(shape, id); };
    auto p = [&](int i, double py, double pz) { Set_Punkt(y, z, n, i, py, pz); };
    switch (shape) {
    case QUERSCHNITT_RECHTECK:
        p(0, 0, 0), p(1, g(375), 0), p(2, g(375), g(374)), p(3, 0, g(374));
        break;
    case QUERSCHNITT_PLATTENBALKEN: {
        // The left flange is measured from y = 0 and the right one back from the full width t.
        // With 385 = 386 = 100, 387 = 388 = 50, 394 = 395 = 10 and 379 = 40, t is 360 and points
        // 5, 6 and 7 lie at 200, 160 and 150.
        const double t = g(385) + g(387) + g(394) + g(379) + g(395) + g(388) + g(386);
        const double h = g(380) + g(382) + g(384);
        p(0, 0, 0), p(1, t, 0), p(2, t, g(381)), p(3, t - g(386), g(381));
        p(4, t - g(386) - g(388), g(381) + g(383));
        p(5, t - g(386) - g(388) - g(395), h);
        p(6, t - g(386) - g(388) - g(395) - g(379), h);
        p(7, g(385) + g(387), g(380) + g(382)), p(8, g(385), g(380)), p(9, 0, g(380));
        break;
    }
    case QUERSCHNITT_DOPPELT: {
        const double w = g(459) + g(458) + g(460);
        const double h = g(380) + g(382) + g(384) + g(456) + g(457);
        // The web is centred under the middle part 458. With 459 = 20, 458 = 60 and 379 = 20, the
        // centre is 50 and the web runs from 40 to 60. The lower flange is measured upwards from
        // h.
        const double c = g(459) + g(458) / 2.0;
        const double r = c + g(379) / 2.0, l = c - g(379) / 2.0;
        p(0, 0, 0), p(1, w, 0), p(2, w, g(381)), p(3, g(459) + g(458), g(381) + g(383));
        p(4, r, h - g(388) - g(386)), p(5, r + g(395), h - g(388)), p(6, r + g(395), h);
        p(7, l - g(394), h), p(8, l - g(394), h - g(457)), p(9, l, h - g(457) - g(456));
        p(10, g(459), g(380) + g(382)), p(11, 0, g(380));
        break;
    }
    case QUERSCHNITT_HOHLKASTEN: {
        // Here y = 0 is the axis of the cell, not the left edge: the left half runs to -gm and the
        // right half to rechts. Points 0 to 20 form the outer outline and points 21 to 35 the
        // inner one.
        const double gm = g(486) + g(487);
        const double h = g(553) + g(552) + g(551);
        const double rechts = g(459) + g(458);
        const double unten = g(553) + g(552);
        p(0, 0, 0);
        // Points 1, 2, 18 and 19 are the y positions of points 33, 7, 13 and 23 projected onto the
        // top edge. Calc_Hohlkasten_IT relies on them for the web centre lines.
        p(1, g(380) + g(382), 0);
        p(2, rechts - g(381) - g(460), 0);
        p(3, g(459), 0);
        // The z values on the right are counted up from the bottom edge, so the depths from 558 to
        // 563 decide where the tip lies.
        p(4, rechts, h - g(563) - g(562) - g(561) - g(560) - g(558));
        p(5, rechts, h - g(563) - g(562) - g(561) - g(560));
        p(6, rechts - g(381), h - g(563) - g(562) - g(561));
        p(7, rechts - g(381) - g(460), h - g(563) - g(562));
        p(8, g(457) + g(394), h - g(563));
        p(9, g(457), h);
        p(10, 0, h);
        p(11, -g(488), h);
        p(12, -g(488) - g(489), h - g(550));
        p(13, g(490) + g(491) - gm, h - g(550) - g(548));
        p(14, g(491) - gm, h - g(550) - g(548) - g(547));
        p(15, -gm, h - g(550) - g(548) - g(547) - g(546));
        p(16, -gm, h - g(550) - g(548) - g(547) - g(546) - g(545));
        p(17, -g(487), 0);
        p(18, g(490) + g(491) - gm, 0);
        p(19, -g(493) - g(492), 0);
        // Returns to the start and closes the outer outline; the next point begins the cell, which
        // point 35 closes in the same way.
        p(20, 0, 0);
        p(21, 0, g(553));
        p(22, -g(493), g(553));
        p(23, -g(493) - g(492), g(553) + g(554));
        p(24, -g(494) - g(495) - g(496) - g(497), g(553) + g(554) + g(555));
        p(25, -g(494) - g(495) - g(496), unten - g(557) - g(556));
        p(26, -g(494) - g(495), unten - g(557));
        p(27, -g(494), unten);
        p(28, 0, unten);
        p(29, g(456), unten);
        p(30, g(456) + g(384), unten - g(566));
        p(31, g(456) + g(384) + g(383), unten - g(566) - g(565));
        p(32, g(456) + g(384) + g(383) + g(386), g(553) + g(559) + g(564));
        p(33, g(380) + g(382), g(553) + g(559));
        p(34, g(380), g(553));
        p(35, 0, g(553));
        break;
    }
    case QUERSCHNITT_KREISRING: {
        const double d = g(370);
        // The circle is written whole or not at all: with fewer than 32 places the arrays stay
        // unchanged, yet the diameters below are still delivered.
        if (n >= 32) Create_Circle_Polygon(32, d, d / 2.0, d / 2.0, y, z);
        // Only the ring sets height and inner. For other shapes they keep what the caller put in.
        if (height) *height = d;
        if (inner) *inner = g(371);
        break;
    }
    default: break;
    }
}

void Calc_Torsion_IT_Edit(int shape)
{
    auto g = [shape](int id) { return Geometrie_Wert(shape, id); };
    double it = 0.0;
    switch (shape) {
    case QUERSCHNITT_RECHTECK: {
        double wt = 0.0;
        Calc_Torsion_Rectangle(g(375), g(374), &it, &wt);
        break;
    }
    case QUERSCHNITT_PLATTENBALKEN: {
        const double ll = g(385) + g(387), lr = g(386) + g(388);
        // Mean flange thickness: slab plus haunch triangle, divided by the length. With 380 = 20,
        // 382 = 10, 387 = 50 and a length of 150 this is (250 + 3000) / 150, about 21.7.
        const double tl = Flansch((g(382) * g(387) * 0.5 + g(380) * ll) / (ll != 0.0 ? ll : 1.0), ll);
        const double tr = Flansch((g(388) * g(383) * 0.5 + g(381) * lr) / (lr != 0.0 ? lr : 1.0), lr);
        // The web tapers, so its mean width is used: 379 = 40 with 394 = 395 = 10 gives 50.
        Calc_Torsion_TBeam(g(379) + (g(394) + g(395)) / 2.0, g(380) + g(382) + g(384), tl, ll, tr,
                           lr, &it);
        break;
    }
    case QUERSCHNITT_DOPPELT:
        // Mean of the web width at the top, 458, and at the bottom, 379: 60 and 20 give 40. Each
        // flange enters with its edge thickness plus half the haunch height.
        Calc_Torsion_ISection((g(458) + g(379)) / 2.0,
                              g(380) + g(382) + g(384) + g(456) + g(457),
                              Flansch(g(380) + g(382) / 2.0, g(459)), g(459),
                              Flansch(g(381) + g(383) / 2.0, g(460)), g(460),
                              Flansch(g(457) + g(456) / 2.0, g(394)), g(394),
                              Flansch(g(388) + g(386) / 2.0, g(395)), g(395), &it);
        break;
    case QUERSCHNITT_HOHLKASTEN:
        // On failure the previous torsion constant stays in the edit state.
        if (!Calc_Hohlkasten_IT(&it)) return;
        break;
    case QUERSCHNITT_KREISRING: {
        const double d = g(370), di = g(371);
        it = 0.04908738521234052 * (std::pow(d, 4) - std::pow(di, 4));
        break;
    }
    default: return;
    }
    QuerschnittEditorZustand& e = QuerschnittEditor;
    e.itDm4 = it * 0.0001;
    e.itCalDm4 = e.itDm4 * e.abminderung;
}

int Store_Querschnitt_Edit(int index)
{
    BrueckenQuerschnitt* q = Arbeitsrecord(index);
    // 0 here means that no record was found; otherwise the result is that of the closing EC 2
    // calculation.
    if (!q) return 0;
    const QuerschnittEditorZustand& e = QuerschnittEditor;
    q->aktiv = e.aktiv;
    q->symmetrisch = e.symmetrisch;
    QuerschnittsWerte& w = q->werte;
    // Preloaded because the outline call sets these two for the ring only; the other shapes write
    // their old values back unchanged.
    double hoehe = w.hoehe, innen = w.innenDurchmesser;
    // Comes before the reinforcement, section values and effective widths, since all of them read
    // the new outline.
    Build_Querschnittsumriss(q->typ, -1, q->konturY, q->konturZ, q->anzPunkte, &hoehe, &innen);
    w.hoehe = hoehe, w.innenDurchmesser = innen;
    // The rectangle has no effective-width case to store.
    if (q->typ != QUERSCHNITT_RECHTECK) {
        Store_Mitwirkend1075_Editwerte(index, q->typ);
        Store_MitwirkendEC2_Editwerte(index, q->typ);
    }
    w.wanddickeDIN = e.t1;
    w.wanddickeDINManuell = e.t1Gesetzt;
    // The flags for the two wall thicknesses come from the edit state, but the one for the torsion
    // constant is cleared with each store.
    w.torsionskonstanteManuell = 0;
    w.wanddickeEC2Manuell = e.t2Gesetzt;
    w.torsionsWiderstandDIN = e.wt1;
    w.wanddickeEC2 = e.t2;
    w.torsionsWiderstandEC2 = e.wt2;
    w.torsionskonstante = e.itDm4 * 10000.0;
    w.torsionsAbminderung = e.abminderung;
    // Needs the rebuilt outline and, for the ring, the height and inner diameter written back
    // above.
    Preset_Bewehrungslagen(q->typ, &q->bewehrung, q->konturY, q->konturZ, q->anzPunkte, w.hoehe,
                           w.innenDurchmesser);
    Calc_Querschnittswerte(q);
    // Runs after Calc_Querschnittswerte so that both width calculations work with the overhang
    // count and section values left by that call.
    Calc_Mitwirkende_Breiten_DIN1075(q->typ, q->konturY, q->konturZ, q->anzPunkte,
                                     q->mitwBreiten1075, w.anzKragarme);
    return Calc_Mitwirkende_Breiten_EC2(q->typ, q->konturY, q->konturZ, q->anzPunkte,
                                        q->mitwBreitenEC2, w.anzKragarme);
}
