// Points, chords, lengths and extents of outline pieces and wall lines; the plate chain of a
// line; the extents of the whole section.
#include <algorithm>
#include <cmath>

#include "dozuriro/thin_walled/dwqb_intern.h"

// Evaluates points on the pieces that outline a wall line and builds chords, lengths and extents
// from them. Calc_DWQB_Linie_Punkt turns a piece parameter u in -1..1 into coordinates;
// For_Umriss_Segmente samples it and hands successive chords to a callback, which the length and
// the clipping reuse. Other functions convert between coordinates and the line parameters s
// (along) and e (across). A piece counts as usable once its DWQB_STUECK_BERECHNET flag is set.
int Dwqb_Stueck_Gueltig(const DwqbUmrissStueck* p)
{
    return p && (p->flags & DWQB_STUECK_BERECHNET) != 0;
}

// u = -1 gives end a and u = 1 gives end b; with y_a = 2, y_b = 6 and u = 0.5, y is (8 + 2) / 2 =
// 5. A null piece yields (0, 0).
void Calc_DWQB_Linie_Punkt(double u, const DwqbUmrissStueck* p, double* y, double* z)
{
    double py = 0.0, pz = 0.0;
    if (p && !(p->flags & DWQB_STUECK_BOGEN)) {
        py = ((p->y_a + p->y_b) + (p->y_b - p->y_a) * u) / 2.0;
        pz = ((p->z_a + p->z_b) + (p->z_b - p->z_a) * u) / 2.0;
    } else if (p && !p->linie) {
        // A curved piece without a line has no geometry to refer to, so a temporary one is built
        // from its end points and rise.
        DwqbLinienGeometrie g;
        Init_Linien_Geometrie(&g, p->y_a, p->z_a, p->y_b, p->z_b, p->stich, 0.0, 0.0, 0.001);
        Calc_Linien_Mittelpunkt(&g, u, &py, &pz);
    } else if (p) {
        // A curved piece of a line interpolates s and e instead of y and z, so the point follows
        // the line's own curve.
        const double s = ((p->s_a + p->s_b) + (p->s_b - p->s_a) * u) / 2.0;
        const double e = ((p->e_a + p->e_b) + (p->e_b - p->e_a) * u) / 2.0;
        Calc_Linien_Punkt(&p->linie->form, s, e, &py, &pz);
    }
    if (y) *y = py;
    if (z) *z = pz;
}

// Returns 1 after the last chord and 0 as soon as the callback returns 0. A negative n takes the
// piece's own segment count, and at least one chord is produced.
int For_Umriss_Segmente(const DwqbUmrissStueck* p, int n, DwqbSegmentCallback callback,
                        void* user)
{
    if (!p || !callback) return 0;
    if (n < 0) n = p->segmente;
    n = std::max(n, 1);
    auto parameter = [p](double u) { return (p->s_a + p->s_b) / 2.0 + u * (p->s_b - p->s_a) / 2.0; };
    double ya, za, ua = -1.0;
    Calc_DWQB_Linie_Punkt(ua, p, &ya, &za);
    for (int k = 1; k <= n; ++k) {
        // The last parameter is set to exactly 1 so that rounding cannot move the end point; n = 4
        // gives -0.5, 0, 0.5, 1.
        const double ub = k == n ? 1.0 : 2.0 * k / n - 1.0;
        double yb, zb;
        Calc_DWQB_Linie_Punkt(ub, p, &yb, &zb);
        if (!callback(ya, za, yb, zb, parameter(ua), parameter(ub), user)) return 0;
        // Reusing the end as the next start makes neighbouring chords meet without a gap.
        ya = yb;
        za = zb;
        ua = ub;
    }
    return 1;
}

int Check_Umriss_Segmente(const DwqbUmrissStueck* p, int n, DwqbSegmentCallback callback,
                          void* user)
{
    if (!p || !callback) return 0;
    return For_Umriss_Segmente(p, n, callback, user);
}

double Calc_Umriss_Laenge(const DwqbUmrissStueck* p)
{
    if (!p) return 0.0;
    // A straight piece needs no sampling; for a curved one the result depends on its segment
    // count.
    if (!(p->flags & DWQB_STUECK_BOGEN)) return std::hypot(p->y_b - p->y_a, p->z_b - p->z_a);
    double sum = 0.0;
    For_Umriss_Segmente(p, -1, Segment_Laenge_Callback, &sum);
    return sum;
}

void Calc_DWQB_Linie_Mittelpunkt(const DwqbLinie* l, double s, double* y, double* z)
{
    double py = 0.0, pz = 0.0;
    if (l) Calc_Linien_Mittelpunkt(&l->form, s, &py, &pz);
    if (y) *y = py;
    if (z) *z = pz;
}

// Blends from the centre line to the face on the side given by the sign of e: |e| = 0 is the
// centre line, 1 the face, 0.5 halfway.
void Calc_DWQB_Linie_Umrisspunkt(const DwqbLinie* l, double s, double e, double* y, double* z)
{
    double py = 0.0, pz = 0.0;
    if (l) {
        // Right face: the pieces after the start corner; left face: from the end corner back.
        const int order[2][2] = {{1, 2}, {7, 6}};
        const int* tried = order[e > 0.0 ? 1 : 0];
        const DwqbUmrissStueck* piece = nullptr;
        for (int i = 0; i < 2; ++i) {
            const DwqbUmrissStueck* p = &l->umriss[tried[i]];
            if (!Dwqb_Stueck_Gueltig(p)) continue;
            // The last valid piece stays selected when none covers s; u is then clamped to its
            // nearer end.
            piece = p;
            if (s >= std::min(p->s_a, p->s_b) && s <= std::max(p->s_a, p->s_b)) break;
        }
        double cy, cz;
        Calc_Linien_Mittelpunkt(&l->form, s, &cy, &cz);
        // Without a valid piece the face coincides with the centre line, so e has no effect.
        double fy = cy, fz = cz;
        if (piece) {
            const double d = piece->s_b - piece->s_a;
            const double u = d != 0.0 ? (2.0 * s - piece->s_a - piece->s_b) / d : 0.0;
            Calc_DWQB_Linie_Punkt(std::min(1.0, std::max(-1.0, u)), piece, &fy, &fz);
        }
        py = cy + std::fabs(e) * (fy - cy);
        pz = cz + std::fabs(e) * (fz - cz);
    }
    if (y) *y = py;
    if (z) *z = pz;
}

// Projects the point on the chord direction for s and on its normal for e, each scaled by the half
// dimension there. Points beyond the wall give values outside -1..1; a geometry with segments or
// without chord length gives 0, 0.
void Calc_DWQB_Linie_Parameter(const DwqbLinie* l, double y, double z, double* s, double* e)
{
    double ps = 0.0, pe = 0.0;
    if (l && l->form.segmente == 0 && l->form.halbe_sehne > 0.0) {
        const DwqbLinienGeometrie& f = l->form;
        const double dy = y - f.mitte_y, dz = z - f.mitte_z;
        ps = (dy * f.cos_sehne + dz * f.sin_sehne) / f.halbe_sehne;
        // The half thickness varies linearly with s, so s must be known before e.
        const double h = f.halbe_dicke + f.halbe_dicke_steigung * ps;
        pe = h != 0.0 ? (f.cos_sehne * dz - f.sin_sehne * dy) / h : 0.0;
    }
    if (s) *s = ps;
    if (e) *e = pe;
}

// An unknown id returns 0 and leaves the outputs untouched; each output pointer may be null.
int Get_DWQB_Linie_Wandkette(int32_t id, int32_t* condition, int32_t* first_index,
                             int32_t* first_direction, double* start_fraction,
                             int32_t* last_index, int32_t* last_direction, double* end_fraction,
                             double* length, double* thickness)
{
    const DwqbLinie* l = Find_DWQB_Linie(id);
    if (!l) return 0;
    if (condition) *condition = l->randbedingung;
    if (first_index) *first_index = l->indexAnfang;
    if (first_direction) *first_direction = l->richtungAnfang;
    if (start_fraction) *start_fraction = l->abzugAnfang;
    if (last_index) *last_index = l->indexEnde;
    if (last_direction) *last_direction = l->richtungEnde;
    if (end_fraction) *end_fraction = l->abzugEnde;
    if (length) *length = l->gruppenLaenge;
    if (thickness) *thickness = l->gruppenDicke;
    return 1;
}

int Clip_Linien_Umriss(const DwqbLinie* l, double s_max, DwqbSegmentCallback callback,
                       void* user)
{
    if (!l || !callback) return 0;
    DwqbClipKontext c = {};
    c.grenze = s_max;
    c.form = &l->form;
    c.weiter = callback;
    c.benutzer = user;
    for (const DwqbUmrissStueck& p : l->umriss) {
        if (!Dwqb_Stueck_Gueltig(&p)) continue;
        // Curved pieces are cut twice as finely here as their segment count asks.
        const int n = (p.flags & DWQB_STUECK_BOGEN) ? 2 * std::max(p.segmente, 1) : 1;
        if (!For_Umriss_Segmente(&p, n, Clip_Segment_Callback, &c)) return 0;
    }
    return 1;
}

// Returns 0 when the stored extents were usable and 1 when they had to be determined; the new
// values are not stored in Dwqb_Export.
int Calc_DWQB_Outline_Extents(double* y_min, double* z_min, double* y_max, double* z_max)
{
    const double* w = Dwqb_Export.werte;
    double e[4] = {w[DWQB_Y_MIN], w[DWQB_Y_MAX], w[DWQB_Z_MIN], w[DWQB_Z_MAX]};
    int result = 0;
    // Written as a negation so that NaN extents are recomputed as well.
    if (!(e[0] < e[1] && e[2] < e[3])) {
        result = 1;
        if (!Dwqb_Detail_Gewaehlt()) {
            Calc_Zentrallinien_Ausdehnung(e);
        } else {
            _Winged_Edge_Structure();
            _Set_Line_Outlines();
            bool set = false;
            auto widen = [&](double y, double z) { Widen_Extents(e, &set, y, z); };
            // Zeroed before the scan, so a section without valid pieces reports zero extents.
            for (int i = 0; i < 4; ++i) e[i] = 0.0;
            for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
                for (const DwqbUmrissStueck& p : l->umriss) {
                    if (!Dwqb_Stueck_Gueltig(&p)) continue;
                    const int n = (p.flags & DWQB_STUECK_BOGEN) ? 2 * std::max(p.segmente, 1) : 1;
                    for (int k = 0; k <= n; ++k) {
                        double y, z;
                        Calc_DWQB_Linie_Punkt(k == n ? 1.0 : 2.0 * k / n - 1.0, &p, &y, &z);
                        widen(y, z);
                    }
                }
            }
        }
    }
    // e is ordered y_min, y_max, z_min, z_max, unlike the parameter list.
    if (y_min) *y_min = e[0];
    if (z_min) *z_min = e[2];
    if (y_max) *y_max = e[1];
    if (z_max) *z_max = e[3];
    return result;
}
