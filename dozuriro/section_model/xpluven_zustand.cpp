// Section coordinate system, calculation state and options: the flag word records which
// preparation steps are valid, and the update redoes the stale ones. A turn for a plane's
// direction leaves the nodes' current coordinates turned until another system is applied.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "juvlib/juv_ptrarray.h"
#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

// Replaces a system by the one that undoes it. The new origin is the image of the point (0, 0)
// under the old system, and the angle changes sign. Example: origin (1, 0) turned by a quarter
// gives origin (0, 1) turned by minus a quarter.
void Invertiere(PluvenKoordinatensystem* s)
{
    const double y0 = s->y0, z0 = s->z0, t = s->theta;
    // With the origin at zero only the angle has to change, so the cosine and sine are not
    // computed.
    if (y0 != 0.0 || z0 != 0.0) {
        const double c = std::cos(t), sn = std::sin(t);
        s->y0 = -(y0 * c + z0 * sn);
        s->z0 = y0 * sn - z0 * c;
    }
    s->theta = -t;
}

PluvenSpannungsdehnungslinie* Linie(const PluvenQuerschnitt* q, int i)
{
    return static_cast<PluvenSpannungsdehnungslinie*>(Get_JUVPtrArray_Item(q->linien, i));
}

}  // namespace

// Brings an angle into the range from 0 up to, but not including, one full turn. A NaN stays a
// NaN.
double Pluven_Winkel_Positiv(double a)
{
    const double zwei_pi = 2.0 * M_PI;
    // fmod changes nothing within one turn (the directions of atan2).
    if (!(a > -zwei_pi && a < zwei_pi)) a = std::fmod(a, zwei_pi);
    if (a < 0.0) a += zwei_pi;
    // A tiny negative angle such as -1e-20 is rounded to exactly one full turn by the addition
    // above. Without this line the upper bound would be returned.
    if (a >= zwei_pi) a = 0.0;
    return a;
}

PluvenWinkelWert Pluven_Winkel_Gemerkt[4] = {};  // bits 0: never asked for (+0 is answered at once)

// Computes both values and overwrites the oldest of the four remembered entries. The bits are
// stored unchecked as the key, so they have to belong to the angle passed with them.
void Pluven_Kosinus_Sinus_Merken(double a, uint64_t bits, double* c, double* s)
{
    static int naechster = 0;
    const double cw = std::cos(a), sw = std::sin(a);
    Pluven_Winkel_Gemerkt[naechster] = PluvenWinkelWert{bits, cw, sw};
    // The mask wraps the index: after 3 comes (3 + 1) & 3 = 0.
    naechster = (naechster + 1) & 3;
    *c = cw;
    *s = sw;
}

// ---- coordinate system ---------------------------------------------------------------------

int Pluven_Set_Koordinatensystem(PluvenQuerschnitt* q, double y0, double z0, double theta, int flags)
{
    if (!q) return 0;
    // Only the record changes here. The nodes keep their current coordinates and no flag is
    // cleared; Pluven_Apply_Koordinatensystem moves them.
    q->system = PluvenKoordinatensystem{y0, z0, theta};
    // Bit 0 of the flags asks for the inverse of the given system to be stored.
    if (flags & 1) Invertiere(&q->system);
    return 1;
}

int Pluven_Set_Koordinatensystem_Record(PluvenQuerschnitt* q, const PluvenKoordinatensystem* s, int flags)
{
    if (!q || !s) return 0;
    // The three numbers are passed by value, so s may point to the section's own system.
    return Pluven_Set_Koordinatensystem(q, s->y0, s->z0, s->theta, flags);
}

int Pluven_Copy_Koordinatensystem(const PluvenKoordinatensystem* quelle, PluvenKoordinatensystem* ziel,
                                  int flags)
{
    if (!quelle || !ziel) return 0;
    // Source and target may be the same record; bit 0 then inverts it in place.
    if (quelle != ziel) *ziel = *quelle;
    if (flags & 1) Invertiere(ziel);
    return 1;
}

// Turns every node into the current system. The results are computed from the fixed y and z, not
// from the last y_akt and z_akt, so applying repeatedly does not add up. Example: origin (1, 0)
// and a quarter turn take the node (1, 2) to (2, 0).
int Pluven_Apply_Koordinatensystem(PluvenQuerschnitt* q)
{
    if (!q) return 0;
    double c, s;
    Pluven_Kosinus_Sinus(q->system.theta, &c, &s);
    const double y0 = q->system.y0, z0 = q->system.z0;
    int n;
    void* const* knoten = Pluven_Eintraege(q->knoten, &n);
    for (int i = 0; i < n; ++i) {
        PluvenQuerschnittsknoten* k = static_cast<PluvenQuerschnittsknoten*>(knoten[i]);
        if (!k) continue;
        const double dy = k->y - y0, dz = k->z - z0;
        k->y_akt = c * dy + s * dz;
        k->z_akt = c * dz - s * dy;
    }
    // Keeps the system that the nodes now really follow, since q->system can be replaced
    // afterwards without moving them.
    q->system_angewandt = q->system;
    q->flags |= PLUVEN_F_KOORDINATEN;
    Pluven_Zaehle_Koordinaten();
    return 1;
}

// Expresses the strain plane e0 + y * ey + z * ez in another system. The constant becomes the
// strain at the new origin, and the slopes turn like the coordinates. Example: e0 = 1, ey = 2, ez
// = 0 and an origin at y0 = 3 give e0 = 7. Without a source the target is zeroed and the result is
// 0.
int Pluven_Transform_Vordehnung(const PluvenVordehnung* quelle, double y0, double z0, double theta,
                                PluvenVordehnung* ziel)
{
    if (!quelle) {
        if (ziel) *ziel = PluvenVordehnung{0.0, 0.0, 0.0, 0, 0};
        return 0;
    }
    if (!ziel) return 0;
    double c, s;
    Pluven_Kosinus_Sinus(theta, &c, &s);
    // The copy lets source and target be the same record; otherwise the new ey would enter the
    // formula for ez.
    const PluvenVordehnung v = *quelle;
    ziel->e0 = v.e0 + y0 * v.ey + z0 * v.ez;
    ziel->ey = c * v.ey + s * v.ez;
    ziel->ez = c * v.ez - s * v.ey;
    ziel->flags = v.flags;
    ziel->reserve = v.reserve;
    return 1;
}

// Saves the system in d, adds phi to its angle and brings the section up to date. Neither q nor d
// is checked for null. With phi = 0 the update still runs, so stale steps are redone in that case
// too.
void Pluven_Drehe_Querschnitt(PluvenQuerschnitt* q, double phi, PluvenDrehung* d)
{
    d->alt = q->system;
    if (phi != 0.0) Pluven_Set_Koordinatensystem(q, q->system.y0, q->system.z0, q->system.theta + phi, 0);
    Pluven_Update_Querschnitt(q, 0);
}

// Needs the record filled by Pluven_Drehe_Querschnitt. Each record holds the system from before
// its own turn, so nested turns have to be taken back in reverse order.
void Pluven_Drehung_Zurueck(PluvenQuerschnitt* q, const PluvenDrehung* d)
{
    Pluven_Set_Koordinatensystem_Record(q, &d->alt, 0);
}

// ---- limit strains and options ------------------------------------------------------------------

int Pluven_Calc_Grenzdehnungen(PluvenQuerschnitt* q)
{
    if (!q) return 0;
    // The intervals start reversed, with the minimum at the largest value and the maximum at the
    // smallest. The first line therefore replaces both, and a minimum still above its maximum
    // later means that no line of that kind was found.
    PluvenGrenzdehnungen g = {PLUVEN_MAX, -PLUVEN_MAX, PLUVEN_MAX, -PLUVEN_MAX};
    q->grenz_arbeit = PluvenGrenzdehnungen{0.0, 0.0, 0.0, 0.0};
    const int n = Get_JUVPtrArray_Count(q->linien);
    for (int i = 0; i < n; ++i) {
        const PluvenSpannungsdehnungslinie* l = Linie(q, i);
        if (!l) continue;
        // The sign of epsu does not matter: 3.5 and -3.5 both give the lower limit -3.5.
        const double lo = -std::fabs(l->par.epsu);
        // Concrete-like lines reach from -|epsu| to epsD. Other lines are symmetric: an epsu of 25
        // allows -25 to 25. The widest range of each kind wins.
        if (Pluven_Linie_Betonartig(l)) {
            if (lo < g.beton_min) g.beton_min = lo;
            if (l->par.epsD > g.beton_max) g.beton_max = l->par.epsD;
        } else {
            if (lo < g.stahl_min) g.stahl_min = lo;
            if (-lo > g.stahl_max) g.stahl_max = -lo;
        }
    }
    // A kind without lines takes over the limits of the other kind, so the reversed start values
    // never reach the section. Without any line both ranges become zero.
    const bool beton = g.beton_min <= g.beton_max, stahl = g.stahl_min <= g.stahl_max;
    if (beton) {
        if (!stahl) {
            g.stahl_min = g.beton_min;
            g.stahl_max = g.beton_max;
        }
    } else if (stahl) {
        g.beton_min = g.stahl_min;
        g.beton_max = g.stahl_max;
    } else {
        g = PluvenGrenzdehnungen{0.0, 0.0, 0.0, 0.0};
    }
    q->grenz = g;
    q->flags |= PLUVEN_F_GRENZDEHNUNGEN;
    return 1;
}

int Pluven_Set_Querschnitt_Rechenoptionen(PluvenQuerschnitt* q, const PluvenRechenoptionen* opt)
{
    if (!q) return 0;
    // A null pointer stands for the default options, all zero.
    const PluvenRechenoptionen neu = opt ? *opt : PluvenRechenoptionen{0, 0, 0.0};
    // Equal options keep the prepared lines. The comparison is bytewise, so -0.0 against 0.0
    // counts as a change and costs one more preparation.
    if (std::memcmp(&neu, &q->optionen, sizeof neu) == 0) return 1;
    q->optionen = neu;
    // The laws were prepared with the old options; the next Pluven_Update_Querschnitt prepares
    // them again and also drops the hull flag.
    q->flags &= ~static_cast<uint32_t>(PLUVEN_F_LINIEN);
    return 1;
}

int Pluven_Get_Querschnitt_Rechenoptionen(const PluvenQuerschnitt* q, PluvenRechenoptionen* out)
{
    if (!q || !out) return 0;
    *out = q->optionen;
    return 1;
}

// Prepares the law of every line with the section's options and notes whether one of them carries
// a prestrain. The prestrain flag is cleared first, so that it does not survive from an earlier
// state.
int Pluven_Prepare_Querschnittslinien(PluvenQuerschnitt* q)
{
    if (!q) return 0;
    int ok = 1;
    q->flags &= ~static_cast<uint32_t>(PLUVEN_F_LINIENVORDEHNUNG);
    const int n = Get_JUVPtrArray_Count(q->linien);
    for (int i = 0; i < n; ++i) {
        PluvenSpannungsdehnungslinie* l = Linie(q, i);
        // One failing line does not stop the others. It only turns the result to 0 and is left out
        // of the prestrain check.
        if (!Pluven_Prepare_Spannungsdehnungslinie(l, &q->optionen)) {
            ok = 0;
            continue;
        }
        if (l->gesetz.vordehnung.eps0 != 0.0 || l->gesetz.vordehnung.kappa != 0.0)
            q->flags |= PLUVEN_F_LINIENVORDEHNUNG;
    }
    // Set after a failure as well, so the next update does not try again; the failure shows only
    // in the return value.
    q->flags |= PLUVEN_F_LINIEN;
    return ok;
}

// Prepares the laws afresh, then blanks one side of each: part 1 the leading segments that end at
// or below zero strain, part 2 the trailing ones that end above it. With ends at -2, 0 and 5, part
// 1 blanks the first two and part 2 the last. The loops rely on ascending ends. The lines still
// count as prepared afterwards, so the full laws return only with a new preparation.
int Pluven_Prepare_Querschnittslinien_Teil(PluvenQuerschnitt* q, int teil)
{
    if (!q) return 0;
    const int ok = Pluven_Prepare_Querschnittslinien(q);
    PluvenSegment leer = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1};
    const int n = Get_JUVPtrArray_Count(q->linien);
    for (int i = 0; i < n; ++i) {
        PluvenSpannungsdehnungslinie* l = Linie(q, i);
        if (!l) continue;
        PluvenGesetz& g = l->gesetz;
        if (teil == 1) {
            for (int k = 0; k < g.anzahl && g.segmente[k].bis <= 0.0; ++k) g.segmente[k] = leer;
        } else if (teil == 2) {
            for (int k = g.anzahl - 1; k >= 0 && g.segmente[k].bis > 0.0; --k) g.segmente[k] = leer;
        }
    }
    return ok;
}

int Pluven_Check_Gruppen_Vordehnungen(PluvenQuerschnitt* q)
{
    if (!q) return 0;
    q->flags &= ~static_cast<uint32_t>(PLUVEN_F_GRUPPENVORDEHNUNG);
    const uint32_t modus = Pluven_Get_Solver_Mode();
    // The solver mode is set without reference to a section, so it is switched just for this check
    // and put back below. The loop therefore leaves with break and not with return.
    Pluven_Set_Solver_Mode(PLUVEN_VORDEHNUNG_AKTIV);
    const int n = Get_JUVPtrArray_Count(q->gruppen);
    for (int i = 0; i < n; ++i) {
        const PluvenQuerschnittsgruppe* g =
            static_cast<const PluvenQuerschnittsgruppe*>(Get_JUVPtrArray_Item(q->gruppen, i));
        if (g && Pluven_Is_Gruppe_Vordehnung_Aktiv(&g->vordehnung)) {
            q->flags |= PLUVEN_F_GRUPPENVORDEHNUNG;
            break;
        }
    }
    Pluven_Set_Solver_Mode(modus);
    q->flags |= PLUVEN_F_GRUPPEN_GEPRUEFT;
    return 1;
}

// The mask names steps to be treated as stale before the check. A failed step does not hold back
// the later ones; the result is 1 only if all of them succeeded.
int Pluven_Update_Querschnitt(PluvenQuerschnitt* q, uint32_t mask)
{
    if (!q) return 0;
    int ok = 1;
    if (mask) Pluven_Clear_Querschnitt_Flags(q, mask);
    ok &= Pluven_Knoten_Anwenden(q);
    if (!(q->flags & PLUVEN_F_GRENZDEHNUNGEN)) ok &= Pluven_Calc_Grenzdehnungen(q);
    if (!(q->flags & PLUVEN_F_LINIEN)) {
        // The hull depends on the prepared laws, so it loses its validity before they are rebuilt.
        q->flags &= ~static_cast<uint32_t>(PLUVEN_F_HUELLE);
        ok &= Pluven_Prepare_Querschnittslinien(q);
    }
    if (!(q->flags & PLUVEN_F_GRUPPEN_GEPRUEFT)) ok &= Pluven_Check_Gruppen_Vordehnungen(q);
    return ok;
}

// Switches the mode flag and returns its former state, so that a caller can restore it with a
// second call. The hull flag is dropped even if the mode stays the same.
int Pluven_Switch_Querschnitt_Modus(PluvenQuerschnitt* q, int an)
{
    if (!q) return 0;
    const int vorher = (q->flags & PLUVEN_F_MODUS) ? 1 : 0;
    if (an)
        q->flags |= PLUVEN_F_MODUS;
    else
        q->flags &= ~static_cast<uint32_t>(PLUVEN_F_MODUS);
    q->flags &= ~static_cast<uint32_t>(PLUVEN_F_HUELLE);
    return vorher;
}

// ---- group hooks, law parameters and prestrains --------------------------------------------------

PluvenGruppenHook Pluven_Swap_Querschnittsgruppe_Hook(PluvenQuerschnittsgruppe* g,
                                                      const PluvenGruppenHook* neu)
{
    const PluvenGruppenHook standard = {0, 0, 1.0};
    if (!g || !neu) return standard;
    // The old hook comes back with its middle field set to 0, whatever was stored there.
    // Pluven_Get_Querschnittsgruppe_Hook returns the field unchanged.
    const PluvenGruppenHook alt = {g->hook.referenz, 0, g->hook.faktor};
    g->hook = *neu;
    return alt;
}

PluvenGruppenHook Pluven_Get_Querschnittsgruppe_Hook(const PluvenQuerschnittsgruppe* g)
{
    return g ? g->hook : PluvenGruppenHook{0, 0, 1.0};
}

PluvenLinienParameter Pluven_Swap_Gruppe_Linienparameter(PluvenQuerschnittsgruppe* g,
                                                         const PluvenLinienParameter* neu)
{
    PluvenLinienParameter alt = Pluven_Get_Gruppe_Linienparameter(g);
    // The parameters belong to the line, so every group that points to the same line sees the new
    // ones. No section flag is cleared here: prepared laws and limit strains keep the old values
    // until they are redone.
    if (g && g->linie && neu) g->linie->par = *neu;
    return alt;
}

PluvenLinienParameter Pluven_Get_Gruppe_Linienparameter(const PluvenQuerschnittsgruppe* g)
{
    PluvenLinienParameter p;
    std::memset(&p, 0, sizeof p);
    // No group gives the parameters of the predefined "B35" line, while a group without a line
    // gives all zeros.
    if (!g) return Pluven_Find_Predefined_Spannungsdehnungslinie("B35")->par;
    if (g->linie) p = g->linie->par;
    return p;
}

// A missing or inactive prestrain is stored as zeros. The section's flag for group prestrains is
// not touched, so Pluven_Check_Gruppen_Vordehnungen has to run again after a change.
int Pluven_Set_Querschnittsgruppe_Vordehnung(PluvenQuerschnittsgruppe* g, const PluvenVordehnung* v)
{
    if (!g) return 0;
    if (v && Pluven_Is_Gruppe_Vordehnung_Aktiv(v))
        g->vordehnung = *v;
    else
        g->vordehnung = PluvenVordehnung{0.0, 0.0, 0.0, 0, 0};
    return 1;
}
