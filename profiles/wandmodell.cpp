// Wall-centre-line models: creating, filling and releasing a model, and the model of a rolled
// profile by its family letter.
#include "profiles/wandmodell.h"

#include <cmath>
#include <cstring>

#include "juvlib/juv_heap.h"
#include "profiles/profil.h"
#include "profiles/profiles_intern.h"
#include "dozuriro/model/profilwerte.h"

namespace {

const double kGrad = 57.29577951308232;     // degrees per radian
const double kBogenmass = 0.017453292519943295;

// The flange of a sloped inner face: node heights of the tip and of the web junction, their
// thicknesses and the cut angle in degrees.
struct Flansch {
    double z_spitze, z_steg, t_spitze, t_steg, w;
};

// The outer face is flat at z = 0 and the inner one gains p percent towards the web, so the centre
// line tilts by delta, half the slope angle. It crosses t / 2 at rho L from the tip, the place
// where t is the nominal thickness. With t 10, p 8, L 77 and rho 40/77, tan delta is 0.039968: the
// tip lies at 5 - 40 x 0.039968 = 3.4013, the junction at 5 + 37 x 0.039968 = 6.4788.
Flansch Calc_Flansch(double t, double p, double L, double rho)
{
    Flansch f = {t / 2, t / 2, t, t, 0.0};
    if (p > 0.0) {
        const double delta = std::atan(p / 100.0) / 2.0;
        f.z_spitze = t / 2 - rho * std::tan(delta) * L;
        f.z_steg = t / 2 + (1.0 - rho) * std::tan(delta) * L;
        // Along its own normal a centre line point is z / cos(delta) away from the outer face; the
        // wall is twice that thick.
        f.t_spitze = 2.0 * f.z_spitze / std::cos(delta);
        f.t_steg = 2.0 * f.z_steg / std::cos(delta);
        f.w = delta * kGrad;
    }
    return f;
}

// Negative radii become 0, and so does NaN, since the comparison fails for it.
double Radius(float r)
{
    return r > 0.0f ? r : 0.0;
}

// The flange halves run from tip to web, hence in opposite y directions. The inner face is
// therefore side 2 of one half and side 1 of the other, so toe radius r2 and root radius r1 change
// columns and the cut angle changes sign. The second flange mirrors the first at h / 2, which
// swaps the sides once more.
ProfilWandmodell* Doppel_T(double h, double b, double s, const Flansch& f, double r1, double r2)
{
    const double p[6][2] = {{b, f.z_spitze},     {b / 2, f.z_steg},     {0, f.z_spitze},
                            {b, h - f.z_spitze}, {b / 2, h - f.z_steg}, {0, h - f.z_spitze}};
    const ProfilesLinie l[5] = {{0, 1, f.t_spitze, f.t_steg, f.w, 0, 0, 0, r2, r1, 0},
                        {2, 1, f.t_spitze, f.t_steg, -f.w, 0, r2, r1, 0, 0, 0},
                        {1, 4, s, s, 0, 0, r1, r1, r1, r1, 0},
                        {3, 4, f.t_spitze, f.t_steg, -f.w, 0, r2, r1, 0, 0, 0},
                        {5, 4, f.t_spitze, f.t_steg, f.w, 0, 0, 0, r2, r1, 0}};
    return Profiles_Modell(6, p, 5, l);
}

ProfilWandmodell* T_Profil(double h, double b, double s, double q, const Flansch& f, double r1,
                           double r2, double r3)
{
    // Each web face slopes by q percent over the web length, so the web is s + d thick at the
    // flange, s - d at the free end and s on average. With h 100, z_steg 4, s 5 and q 2, d is 1.92
    // and the ends are 6.92 and 3.08.
    const double d = q > 0.0 ? (h - f.z_steg) * q / 100.0 : 0.0;
    const double p[4][2] = {{b, f.z_spitze}, {b / 2, f.z_steg}, {0, f.z_spitze}, {b / 2, h}};
    const ProfilesLinie l[3] = {{0, 1, f.t_spitze, f.t_steg, f.w, 0, 0, 0, r2, r1, 0},
                        {2, 1, f.t_spitze, f.t_steg, -f.w, 0, r2, r1, 0, 0, 0},
                        {1, 3, s + d, s - d, 0, 0, r1, r3, r1, r3, 0}};
    return Profiles_Modell(4, p, 3, l);
}

// The flange tips lie at y = 0 and the web centre line at y = L. The three lines form one
// continuous path, which keeps the inside of the channel on side 1 throughout. The last line runs
// from web to tip, so its thicknesses, radii and cut angle are given in the reverse order of the
// first.
ProfilWandmodell* U_Profil(double h, double L, double s, const Flansch& f, double r1, double r2)
{
    const double p[4][2] = {{0, f.z_spitze}, {L, f.z_steg}, {L, h - f.z_steg}, {0, h - f.z_spitze}};
    const ProfilesLinie l[3] = {{0, 1, f.t_spitze, f.t_steg, -f.w, 0, r2, r1, 0, 0, 0},
                        {1, 2, s, s, 0, 0, r1, r1, 0, 0, 0},
                        {2, 3, f.t_steg, f.t_spitze, 0, f.w, r1, r2, 0, 0, 0}};
    return Profiles_Modell(4, p, 3, l);
}

// n records in one zeroed block and the array of pointers to them; true also for n = 0 (none).
template <class T>
bool Block(int n, T*** zeiger)
{
    if (n <= 0) return true;
    *zeiger = static_cast<T**>(JUV_CALLOC(n, sizeof(T*)));
    T* block = static_cast<T*>(JUV_CALLOC(n, sizeof(T)));
    if (!*zeiger || !block) {
        JUV_FREE(block);
        return false;
    }
    // Entry 0 is also the start of the block, and Free_Wandmodell releases all records through it,
    // so the pointers must not be reordered.
    for (int i = 0; i < n; ++i) (*zeiger)[i] = &block[i];
    return true;
}

} // namespace

// Builds a model from tables of coordinates and lines; the values are copied, so the tables may be
// locals of the caller. Setter results are not looked at: line indices must stay below n, or that
// line is refused and stays zeroed. A failed creation passes through as null.
ProfilWandmodell* Profiles_Modell(int n, const double (*p)[2], int m, const ProfilesLinie* l)
{
    ProfilWandmodell* model = Create_Wandmodell(n, m);
    for (int i = 0; model && i < n; ++i) Set_Wandmodell_Knoten(model, i, p[i][0], p[i][1]);
    for (int j = 0; model && j < m; ++j)
        Set_Wandmodell_Linie(model, j, l[j].a, l[j].e, l[j].stich, l[j].t_a, l[j].t_e, l[j].w_a,
                             l[j].w_e, l[j].r_a1, l[j].r_e1, l[j].r_a2, l[j].r_e2);
    return model;
}

ProfilWandmodell* Create_Wandmodell(int knoten, int linien)
{
    // A count of 0 leaves the matching pointer array null.
    if (knoten < 0) knoten = 0;
    if (linien < 0) linien = 0;
    ProfilWandmodell* m = static_cast<ProfilWandmodell*>(JUV_CALLOC(1, sizeof *m));
    if (!m) return nullptr;
    m->Knotenanzahl = knoten;
    m->Linienanzahl = linien;
    const bool ok = Block(knoten, &m->Knoten) && Block(linien, &m->Linien);
    if (!ok) {
        Free_Wandmodell(m);
        return nullptr;
    }
    return m;
}

int Set_Wandmodell_Knoten(ProfilWandmodell* model, int index, double y, double z)
{
    if (!model || index < 0 || index >= model->Knotenanzahl) return 0;
    model->Knoten[index]->Y = y;
    model->Knoten[index]->Z = z;
    return 1;
}

int Set_Wandmodell_Linie(ProfilWandmodell* model, int index, int anfang, int ende,
                         double bogenstich, double dicke_anfang, double dicke_ende,
                         double schnitt_anfang, double schnitt_ende, double r_anfang_1,
                         double r_ende_1, double r_anfang_2, double r_ende_2)
{
    if (!model || index < 0 || index >= model->Linienanzahl) return 0;
    const int n = model->Knotenanzahl;
    if (anfang < 0 || anfang >= n || ende < 0 || ende >= n) return 0;
    WandmodellLinie& l = *model->Linien[index];
    l.Anfangsknoten = anfang;
    l.Endknoten = ende;
    l.Bogenstich = bogenstich;
    l.Dicke_Anfang = dicke_anfang;
    l.Dicke_Ende = dicke_ende;
    l.Schnittwinkel_Anfang = schnitt_anfang;
    l.Schnittwinkel_Ende = schnitt_ende;
    l.Ausrundung_Anfang_Seite1 = r_anfang_1;
    l.Ausrundung_Ende_Seite1 = r_ende_1;
    l.Ausrundung_Anfang_Seite2 = r_anfang_2;
    l.Ausrundung_Ende_Seite2 = r_ende_2;
    // The counts only ever grow: filling the same line twice counts its ends twice, and new ends
    // do not take back the old ones.
    ++model->Knoten[anfang]->Linienzahl;
    ++model->Knoten[ende]->Linienzahl;
    return 1;
}

void Free_Wandmodell(ProfilWandmodell* model)
{
    if (!model) return;
    if (model->Knoten) JUV_FREE(model->Knoten[0]);
    JUV_FREE(model->Knoten);
    if (model->Linien) {
        // The outline arrays are reachable only through the line records, so they go before the
        // block that holds those records.
        for (int j = 0; j < model->Linienanzahl; ++j) {
            JUV_FREE(model->Linien[j]->Umriss_Y);
            JUV_FREE(model->Linien[j]->Umriss_Z);
        }
        JUV_FREE(model->Linien[0]);
    }
    JUV_FREE(model->Linien);
    JUV_FREE(model);
}

void Get_Wandmodell_DWQB_Werte(const WandmodellLinie* l, double w[9])
{
    w[0] = l->Dicke_Anfang;
    w[1] = l->Dicke_Ende;
    w[2] = l->Bogenstich;
    w[3] = l->Schnittwinkel_Anfang * kBogenmass;
    w[4] = l->Schnittwinkel_Ende * kBogenmass;
    w[5] = l->Ausrundung_Anfang_Seite1;
    // The order changes here: the setter takes both ends of side 1 and then side 2, the record
    // both sides of the start and then the end. Radii set as 5, 6, 7, 8 come out as 5, 7, 6, 8.
    w[6] = l->Ausrundung_Anfang_Seite2;
    w[7] = l->Ausrundung_Ende_Seite1;
    w[8] = l->Ausrundung_Ende_Seite2;
}

ProfilWandmodell* Build_Profil_Wandmodell(const StahlprofilEintrag* profile)
{
    if (!profile) return nullptr;
    const float* v = profile->werte;
    const double h = v[0], b = v[1], s = v[2], t = v[3];
    const double r1 = Radius(v[26]), r2 = Radius(v[27]), r3 = Radius(v[28]);
    const double p = v[37], q = v[38];
    switch (profile->familie) {
    case 'D':
        return Doppel_T(h, b, s, Calc_Flansch(t, p, b / 2, 0.5), r1, r2);
    case 'T':
        return T_Profil(h, b, s, q, Calc_Flansch(t, p, b / 2, 0.5), r1, r2, r3);
    case 'U': {
        const double L = b - s / 2;
        const int k = profile->kopfwert;
        // The flange thickness applies at half of L for these series, otherwise at b / 2 from the
        // tip. With b 80 and s 6, L is 77 and the fraction 0.5 or 40/77. Series 15 and 54 switch
        // only above 300, so h = 300 still uses b / 2. Testing L for 0 first avoids the division
        // by it.
        const bool mitte = L == 0.0 || k == 16 || ((k == 15 || k == 54) && h > 300.0);
        return U_Profil(h, L, s, Calc_Flansch(t, p, L, mitte ? 0.5 : (b / 2) / L), r1, r2);
    }
    case 'Z': {
        const double n[4][2] = {{b, t / 2}, {b / 2, t / 2}, {b / 2, h - t / 2}, {0, h - t / 2}};
        // The web has one fillet at each end, on opposite sides, because its flanges point in
        // opposite y directions.
        const ProfilesLinie l[3] = {{0, 1, t, t, 0, 0, 0, 0, r2, r1, 0},
                            {1, 2, s, s, 0, 0, 0, r1, r1, 0, 0},
                            {2, 3, t, t, 0, 0, r1, r2, 0, 0, 0}};
        return Profiles_Modell(4, n, 3, l);
    }
    case 'L': {
        // Only this series rounds the outer faces, with r2 at the leg tips and r3 at the corner; t
        // is not used, both legs are s thick.
        const bool aussen = profile->kopfwert == 60;
        const double r2a = aussen ? r2 : 0.0, r3a = aussen ? r3 : 0.0;
        const double n[3][2] = {{b - s / 2, 0}, {b - s / 2, h - s / 2}, {0, h - s / 2}};
        const ProfilesLinie l[2] = {{0, 1, s, s, 0, 0, r2, r1, r2a, r3a, 0},
                            {1, 2, s, s, 0, 0, r1, r2, r3a, r2a, 0}};
        return Profiles_Modell(3, n, 2, l);
    }
    case 'R': {
        const double n[4][2] = {{b - s / 2, s / 2}, {s / 2, s / 2}, {b - s / 2, h - s / 2},
                                {s / 2, h - s / 2}};
        // r1 is the outer and r2 the inner corner radius. The inside is side 1 of the first two
        // lines and side 2 of the others, hence the swapped columns.
        const ProfilesLinie l[4] = {{1, 0, s, s, 0, 0, r2, r2, r1, r1, 0},
                            {0, 2, s, s, 0, 0, r2, r2, r1, r1, 0},
                            {1, 3, s, s, 0, 0, r1, r1, r2, r2, 0},
                            {3, 2, s, s, 0, 0, r1, r1, r2, r2, 0}};
        return Profiles_Modell(4, n, 4, l);
    }
    case 'K': {
        const double n[2][2] = {{h - s / 2, h / 2}, {s / 2, h / 2}};
        // The rise equals half the chord h - s, which makes each arc a half circle. The lines run
        // in opposite directions, so the same negative sign bends one towards larger z and the
        // other towards smaller z.
        const double stich = -(h - s) / 2;
        const ProfilesLinie l[2] = {{0, 1, s, s, 0, 0, 0, 0, 0, 0, stich}, {1, 0, s, s, 0, 0, 0, 0, 0, 0, stich}};
        return Profiles_Modell(2, n, 2, l);
    }
    case 'E':
        return Profiles_Oval(h, b, t);
    case 'F': {
        // A flat lies along y: h is its thickness and b its length.
        const double n[2][2] = {{0, h / 2}, {b, h / 2}};
        const ProfilesLinie l[1] = {{0, 1, h, h, 0, 0, 0, 0, 0, 0, 0}};
        return Profiles_Modell(2, n, 1, l);
    }
    default:
        return nullptr;
    }
}

int Hand_Profil_Wandmodell(const char* name, const ProfilWandmodellZiel* target)
{
    // An unknown name needs no test of its own, as a null record yields a null model.
    ProfilWandmodell* m = Build_Profil_Wandmodell(Find_Profil(name));
    if (!m) return 0;
    for (int i = 0; i < m->Knotenanzahl; ++i)
        target->knoten(i, m->Knoten[i]->Y, m->Knoten[i]->Z, m->Knoten[i]->Linienzahl);
    for (int j = 0; j < m->Linienanzahl; ++j) {
        const WandmodellLinie* l = m->Linien[j];
        // The values live for one pass of the loop, so the target has to use or copy them during
        // the call.
        double w[DWQB_LINIE_WERTE];
        Get_Wandmodell_DWQB_Werte(l, w);
        target->linie(j, l->Anfangsknoten, l->Endknoten, w);
    }
    Free_Wandmodell(m);
    return 1;
}
