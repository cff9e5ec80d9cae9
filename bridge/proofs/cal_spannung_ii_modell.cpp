// Cracked-state sections of the bridge cross-section: concrete without tension, reinforcement
// layers as thin lines with end bars, single bars, tendons and their ducts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bridge/materials/bridge_grades.h"
#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proofs/brnach02.h"
#include "bridge/proofs/cal_spannung_ii.h"
#include "bridge/proof_section/inpdaten.h"
#include "record/laufzustand.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const double kTol = 1e-5;
const int kRingKnoten = BR_RING_KNOTEN;

bool Null(double x) { return std::fabs(x) < kTol; }

double Stabflaeche(int code)
{
    return code >= 0 && code < BEWEHRUNG_DURCHMESSER ? Stabflaechen[code] : 0.0;
}

// Bond types 1 immediate and 2 subsequent carry with the concrete.
bool Im_Verbund(const Spannstahltyp& t) { return t.flags[5] == 1 || t.flags[5] == 2; }
double Hullrohr(const Spannstahltyp& t) { return t.hullrohrWerte[1]; }

PluvenLinienParameter Startwerte()
{
    return {500000.0, 500000.0, -25.0, 0.0, -25.0, 0.0, 1.0, 0.0, 0.0, 0.0};
}

// One build: running ids, and the first failed model call.
struct Bau {
    PluvenQuerschnitt* q;
    double y0, z0;  // negated reference point, cm
    int knoten = 1, kanten = 1, gruppen = 1;
    bool gut = true;

    PluvenQuerschnittsknoten* Knoten_m(double y, double z)
    {
        if (!gut) return nullptr;
        PluvenQuerschnittsknoten* k = Pluven_Create_Querschnittsknoten(knoten++, y, z);
        if (!k || !Pluven_Add_Querschnittsknoten(q, k)) {
            if (k) Pluven_Free_Querschnittsknoten(k);
            gut = false;
            return nullptr;
        }
        return k;
    }
    // A node at a point of the element (cm).
    PluvenQuerschnittsknoten* Knoten(double y, double z) { return Knoten_m((y + y0) * 0.01, (z + z0) * 0.01); }
    PluvenQuerschnittskante* Kante(PluvenQuerschnittsknoten* a, PluvenQuerschnittsknoten* b)
    {
        if (!gut) return nullptr;
        PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(kanten++, a, b, 0.0);
        if (!e || !Pluven_Add_Querschnittskante(q, e)) {
            if (e) Pluven_Free_Querschnittskante(e);
            gut = false;
            return nullptr;
        }
        return e;
    }
    PluvenQuerschnittsgruppe* Gruppe(PluvenQuerschnittsgruppe* g)
    {
        if (!gut || !g || !Pluven_Add_Querschnittsgruppe(q, g)) {
            if (g) Pluven_Free_Querschnittsgruppe(g);
            gut = false;
            return nullptr;
        }
        return g;
    }
    void Punkt(PluvenQuerschnittsgruppe* g, PluvenQuerschnittsknoten* k, double a)
    {
        if (gut && !Pluven_Add_Querschnittspunkt(g, k, a)) gut = false;
    }
    PluvenSpannungsdehnungslinie* Linie(int32_t id, uint32_t typ, const char* name,
                                        const PluvenLinienParameter& p)
    {
        if (!gut) return nullptr;
        PluvenSpannungsdehnungslinie* l = Pluven_Create_Spannungsdehnungslinie(id, typ, name, &p);
        if (!l || !Pluven_Add_Spannungsdehnungslinie(q, l)) {
            if (l) Pluven_Free_Spannungsdehnungslinie(l);
            gut = false;
            return nullptr;
        }
        return l;
    }
    PluvenQuerschnitt* Ende()
    {
        if (gut) return q;
        Pluven_Release_Querschnitt(q);
        return nullptr;
    }
};

// Concrete line; the family of the law sits in bits 24-31 of the type word.
PluvenSpannungsdehnungslinie* Betonlinie(Bau& b, int norm, int kombination, const NachweisMaterial& m)
{
    PluvenLinienParameter p = Startwerte();
    uint32_t familie = 0;
    if (norm == 0) {
        // The parabola-rectangle of DIN 1045 17.2.1 with beta_R of its Table 12 (DIN 4227-1 11.2).
        p.betaD = p.betaZ = m.beton4227.rechenfestigkeit;
        p.epsD = -2.0;
        p.epsu = -3.5;
        p.exponent = 2.0;
    } else {
        const BetonSorte& c = m.beton;
        const double gamma = Get_Gamma_c(kombination) * Calc_Hochfest_Faktor(c.f_ck);
        const int* roh = &NachweisGlobaleinstellungen.werte.spannungsDehnungslinie;
        const int gesetz = *roh == 1 || *roh == 3 ? *roh : 2;
        const bool gebrauch = kombination == 0 || kombination == 4;
        if (gebrauch && gesetz == 3) {
            p.betaD = p.betaZ = (c.f_ck + 8000.0) / gamma;
            if (NachweisGlobaleinstellungen.werte.alphaVorgabe == 1)
                p.epsD = -p.betaD / c.E_cm * 1000.0;
            else
                p.epsD = -(p.betaD * NachweisGlobaleinstellungen.werte.alphaWert) / m.stahl.E_s * 1000.0;
            p.epsu = c.eps_c2u * 1000.0;
            p.exponent = 1.0;
        } else if (gebrauch && gesetz == 2) {
            // The EC2 law of 3.1.5 is family 1 of the model.
            p.betaD = p.betaZ = (c.f_ck + 8000.0) / gamma;
            p.epsD = p.epsu = c.eps_c1 * 1000.0;
            p.exponent = -(Calc_E_cm(c.f_ck) * c.eps_c1) / (c.f_ck + 8000.0);
            familie = 1;
        } else {
            p.betaD = p.betaZ = 0.85 * c.f_ck / gamma;
            p.epsD = c.eps_c2 * 1000.0;
            p.epsu = c.eps_c2u * 1000.0;
            p.exponent = c.n;
        }
    }
    return b.Linie(BR_LINIE_BETON, 0x8001u | familie << 24, "BETON", p);
}

PluvenSpannungsdehnungslinie* Stahllinie(Bau& b, int norm, int kombination, bool ring,
                                         const NachweisMaterial& m)
{
    PluvenLinienParameter p = Startwerte();
    if (norm != 0) {
        const BetonstahlSorte& s = m.stahl;
        // The design line: f_yd at the yield strain, rising to f_tk / gamma_s at 25 mm/m.
        const double gamma = Get_Gamma_s(kombination, NachweisGlobaleinstellungen.werte);
        const double fyd = s.f_yk / gamma;
        p.betaD = p.betaZ = fyd;
        p.epsD = -fyd / s.E_s * 1000.0;
        p.epsZ = fyd / s.E_s * 1000.0;
        p.epsu = 25.0;
        p.steigung = (s.f_tk - s.f_yk) / gamma / (25.0 - p.epsZ);
    } else {
        const double bs = m.stahl4227.streckgrenze, es = m.stahl4227.E_s;
        const double bd = ring ? 5.0 / 6.0 * bs : bs;
        p.betaD = bd;
        p.epsD = -bd / es * 1000.0;
        p.betaZ = bs;
        p.epsZ = bs / es * 1000.0;
        p.epsu = 5.0;
    }
    p.exponent = 1.0;
    return b.Linie(BR_LINIE_BETONSTAHL, 0x8002u, "BETONSTAHL", p);
}

double Lagenflaeche(const BrBewehrung& bew, const NachweisBewehrungslage& l, int v, int modus)
{
    double a = l.flaeche[v];
    if (modus == BR_MODELL_BEMESSUNG)
        a += Null(l.flaeche[0]) ? l.bemessungsZulage : a * l.bemessungsZulage / l.flaeche[0];
    (void)bew;
    return a;
}

// End-bar areas of a layer, m².
void Endstaebe(const NachweisBewehrungslage& l, int v, double* a1, double* a2)
{
    *a1 = l.stabAnzahl1[v] * Stabflaeche(l.durchmesserGruppe1) * 1e-4;
    *a2 = l.stabAnzahl2[v] * Stabflaeche(l.durchmesserGruppe2) * 1e-4;
}

// A straight layer of variant v: a thin line and its end bars; nothing when both ends coincide.
void Gerade_Lage(Bau& b, PluvenSpannungsdehnungslinie* stahl, const BrBewehrung& bew,
                 const NachweisBewehrungslage& l, int v, int modus)
{
    const double dy = l.y2[v] - l.y1[v], dz = l.z2[v] - l.z1[v];
    const double len2 = dy * dy + dz * dz;
    if (len2 < 1e-10) return;
    PluvenQuerschnittsknoten* k1 = b.Knoten(l.y1[v], l.z1[v]);
    PluvenQuerschnittsknoten* k2 = b.Knoten(l.y2[v], l.z2[v]);
    const double t = Lagenflaeche(bew, l, v, modus) / (std::sqrt(len2) * 100.0);
    if (!Null(t)) {
        PluvenQuerschnittskante* e = b.Kante(k1, k2);
        PluvenQuerschnittsgruppe* g = b.Gruppe(Pluven_Create_Querschnittsliniengruppe(b.gruppen++, stahl));
        if (b.gut && !Pluven_Add_Querschnittslinie(g, e, t)) b.gut = false;
    }
    double a1, a2;
    Endstaebe(l, v, &a1, &a2);
    if (a1 > 0.0 || a2 > 0.0) {
        PluvenQuerschnittsgruppe* g = b.Gruppe(Pluven_Create_Querschnittspunktgruppe(b.gruppen++, stahl));
        if (a1 > 0.0) b.Punkt(g, k1, a1);
        if (a2 > 0.0) b.Punkt(g, k2, a2);
    }
}

void Einzelstaebe(Bau& b, PluvenSpannungsdehnungslinie* stahl, const BrBewehrung& bew, int v)
{
    for (int i = 0; i < bew.stabgruppen && b.gut; ++i) {
        const NachweisStabgruppe& s = bew.staebe[i];
        const double a = s.anzahl[v] * Stabflaeche(s.durchmesser) * 1e-4;
        if (a <= 0.0) continue;
        PluvenQuerschnittsknoten* k = b.Knoten(s.y, s.z);
        PluvenQuerschnittsgruppe* g = b.Gruppe(Pluven_Create_Querschnittspunktgruppe(b.gruppen++, stahl));
        b.Punkt(g, k, a);
    }
}

// Tendon layers with their own lines (bonded) and their ducts taken out of the concrete. ring:
// the centre (m) and the outer radius (cm) of a ring builder, else null.
void Spannglieder(Bau& b, PluvenSpannungsdehnungslinie* beton, const Spannstahltabelle* sp, int norm,
                  int kombination, int modus, const double* ring)
{
    if (!sp || modus == BR_MODELL_OHNE_SPANNSTAHL) return;
    const bool verteilt = ring && (Get_Lauf_Anwendungsnummer() == 53 || Get_Lauf_Anwendungsnummer() == 67);
    for (int k = 0; k < sp->anzahl && b.gut; ++k) {
        const Spannstahllage& lage = sp->lagen[k];
        const Spannstahltyp& typ = sp->typen[k];
        const double As = lage.d7 * typ.flaeche * 1e-4, Ad = lage.d7 * Hullrohr(typ) * 1e-4;
        if (Null(As)) continue;
        const double gamma = norm != 0 ? Get_Gamma_s(kombination, NachweisGlobaleinstellungen.werte)
                             : kombination == 0 ? 1.0 : Get_Gamma_c(kombination);
        const double f = typ.fp01k * 1000.0 / gamma, ep = typ.eModul;
        PluvenLinienParameter p = Startwerte();
        p.betaD = p.betaZ = f;
        p.epsD = -f / ep;
        p.epsZ = f / ep;
        p.epsu = norm != 0 ? 25.0 : 5.0;
        p.epsV = lage.d8;
        p.exponent = 1.0;
        p.steigung = norm != 0 ? (typ.fpk * 1000.0 / gamma - f) / (p.epsu - p.epsZ) : 0.0;
        if (modus == BR_MODELL_VERSCHOBEN) {
            const double e0 = lage.d8, s0 = lage.d10 * 1000.0;
            p.epsV = 0.0;
            if (!ring) {
                p.epsD = -f / ep - e0;
                p.epsZ = f / ep - e0;
                p.betaD = f + s0;
                p.betaZ = f - s0;
            } else {
                p.epsD = -f / ep + e0;
                p.epsZ = f / ep - e0;
                p.betaD = p.betaZ = f - s0;
                if (norm == 0) p.betaD *= 5.0 / 6.0;
            }
        }
        PluvenSpannungsdehnungslinie* l = nullptr;
        if (Im_Verbund(typ)) l = b.Linie(BR_LINIE_SPANNSTAHL + k, 0x8002u, "SPANNSTAHL", p);
        std::vector<PluvenQuerschnittsknoten*> kn;
        if (verteilt) {
            double y[kRingKnoten], z[kRingKnoten];
            const double d = 2.0 * (ring[2] - Ring_Randabstand(lage));
            if (!Create_Circle_Polygon(kRingKnoten, d, 0.0, 0.0, y, z)) continue;
            for (int i = 0; i < kRingKnoten; ++i) kn.push_back(b.Knoten_m(ring[0] + y[i] * 0.01, ring[1] + z[i] * 0.01));
        } else {
            kn.push_back(b.Knoten(lage.d1, lage.d2 + lage.d4));
        }
        const double n = static_cast<double>(kn.size());
        PluvenQuerschnittsgruppe* gs =
            l ? b.Gruppe(Pluven_Create_Querschnittspunktgruppe(b.gruppen++, l)) : nullptr;
        PluvenQuerschnittsgruppe* gd = b.Gruppe(Pluven_Create_Querschnittspunktgruppe(b.gruppen++, beton));
        for (PluvenQuerschnittsknoten* kk : kn) {
            if (gs) b.Punkt(gs, kk, As / n);
            b.Punkt(gd, kk, -Ad / n);
        }
    }
}

int Lagenzahl(const BrBewehrung& bew) { return bew.anzahl[0] + bew.anzahl[1] + bew.anzahl[2]; }

// A new section of the family: DIN FB 102 and EC2 limit the total strain of a tendon, its
// prestrain included, DIN 4227 the strain beyond the prestrain.
PluvenQuerschnitt* Neuer_Querschnitt(int norm)
{
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(1, 0);
    if (q && norm != 0) q->flags |= PLUVEN_F_HUELLE_VORDEHNUNG;
    return q;
}

}  // namespace

PluvenQuerschnitt* Build_Pluven_Querschnitt_Polygon(int32_t, const NachweisUmriss* umrisse,
                                                    double y_ref, double z_ref, BrBewehrung bew,
                                                    const Spannstahltabelle* sp, int variante,
                                                    int kombination, int modus, int norm,
                                                    const NachweisMaterial* mat)
{
    const NachweisUmriss& u = umrisse[variante];
    if (u.anzahl < 3) return nullptr;
    Bau b{Neuer_Querschnitt(norm), y_ref, z_ref};
    if (!b.q) return nullptr;
    PluvenSpannungsdehnungslinie* beton = Betonlinie(b, norm, kombination, *mat);
    PluvenSpannungsdehnungslinie* stahl = Stahllinie(b, norm, kombination, false, *mat);
    std::vector<PluvenQuerschnittsknoten*> k;
    for (int i = 0; i < u.anzahl; ++i) k.push_back(b.Knoten(u.y[i], u.z[i]));
    PluvenQuerschnittsgruppe* flaeche = b.Gruppe(Pluven_Create_Querschnittsflaeche(b.gruppen++, beton));
    for (int i = 0; i < u.anzahl && b.gut; ++i)
        if (!Pluven_Add_Querschnittsflaeche_Kante(flaeche, b.Kante(k[i], k[(i + 1) % u.anzahl]))) b.gut = false;
    for (int i = 0; i < Lagenzahl(bew) && b.gut; ++i) Gerade_Lage(b, stahl, bew, bew.lagen[i], variante, modus);
    Einzelstaebe(b, stahl, bew, variante);
    Spannglieder(b, beton, sp, norm, kombination, modus, nullptr);
    return b.Ende();
}

PluvenQuerschnitt* Build_Pluven_Querschnitt_Kreisring(int32_t, double r_a, double r_i, double y_ref,
                                                      double z_ref, BrBewehrung bew,
                                                      const Spannstahltabelle* sp, int kombination,
                                                      int modus, int norm, const NachweisMaterial* mat)
{
    const double c1 = Lagenzahl(bew) > 0 ? bew.lagen[0].randabstand : 0.0;
    const double c2 = Lagenzahl(bew) > 1 ? bew.lagen[1].randabstand : 0.0;
    if (r_a < 10.0 || r_a - c1 < 1.0) return nullptr;
    if (r_i > 0.0 && r_a - c1 < r_i + c2) return nullptr;
    Bau b{Neuer_Querschnitt(norm), y_ref, z_ref};
    if (!b.q) return nullptr;
    PluvenSpannungsdehnungslinie* beton = Betonlinie(b, norm, kombination, *mat);
    PluvenSpannungsdehnungslinie* stahl = Stahllinie(b, norm, kombination, true, *mat);
    PluvenQuerschnittsknoten* mitte = b.Knoten(r_a, r_a);
    const double my = mitte ? mitte->y : 0.0, mz = mitte ? mitte->z : 0.0;
    if (b.gut) b.Gruppe(Pluven_Create_Querschnittskreis(b.gruppen++, beton, mitte, r_a * 0.01));
    if (b.gut && r_i > 0.0) b.Gruppe(Pluven_Create_Querschnittskreis(b.gruppen++, beton, mitte, -(r_i * 0.01)));
    const int ringe = r_i < 1.0 ? std::min(bew.anzahl[0], 1) : std::min(bew.anzahl[0], 2);
    for (int j = 0; j < ringe && b.gut; ++j) {
        const NachweisBewehrungslage& l = bew.lagen[j];
        const double r = j == 0 ? r_a - c1 : r_i + c2;
        // The bars spread over the chords of the ring's polygon: its perimeter carries the area.
        const double t = Lagenflaeche(bew, l, 0, modus) / (kRingKnoten * 2.0 * r * std::sin(M_PI / kRingKnoten) * 100.0);
        if (Null(t)) continue;
        double y[kRingKnoten], z[kRingKnoten];
        if (!Create_Circle_Polygon(kRingKnoten, 2.0 * r, 0.0, 0.0, y, z)) continue;
        PluvenQuerschnittsknoten* k[kRingKnoten];
        for (int i = 0; i < kRingKnoten; ++i) k[i] = b.Knoten_m(my + y[i] * 0.01, mz + z[i] * 0.01);
        PluvenQuerschnittsgruppe* g = b.Gruppe(Pluven_Create_Querschnittsliniengruppe(b.gruppen++, stahl));
        double a1, a2;
        Endstaebe(l, 0, &a1, &a2);
        for (int i = 0; i < kRingKnoten && b.gut; ++i) {
            PluvenQuerschnittskante* e = b.Kante(k[i], k[(i + 1) % kRingKnoten]);
            if (b.gut && !Pluven_Add_Querschnittslinie(g, e, t)) b.gut = false;
            if (a1 > 0.0 || a2 > 0.0) {
                PluvenQuerschnittsgruppe* p = b.Gruppe(Pluven_Create_Querschnittspunktgruppe(b.gruppen++, stahl));
                if (a1 > 0.0) b.Punkt(p, k[i], a1);
                if (a2 > 0.0) b.Punkt(p, k[(i + 1) % kRingKnoten], a2);
            }
        }
    }
    const int erste = bew.anzahl[0] + bew.anzahl[1];
    for (int i = erste; i < erste + bew.anzahl[2] && b.gut; ++i) Gerade_Lage(b, stahl, bew, bew.lagen[i], 0, modus);
    Einzelstaebe(b, stahl, bew, 0);
    const double ring[3] = {my, mz, r_a};
    Spannglieder(b, beton, sp, norm, kombination, modus, ring);
    return b.Ende();
}

PluvenQuerschnitt* Build_Pluven_Querschnitt_Element(InpDatensatz* inp, int v, int kombination, int modus)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisWertesatz& w0 = nq.werte[0];
    const BrBewehrung bew = {nq.anzLagen, nq.anzStabgruppen, nq.lagen, nq.stabgruppen};
    const double y = -NW_Ys(w0, 1), z = -NW_Zs(w0, 1);
    if (nq.werte[v].typ == QUERSCHNITT_KREISRING)
        return Build_Pluven_Querschnitt_Kreisring(1, w0.hoehe / 2.0, w0.innenDurchmesser / 2.0, y, z, bew,
                                                  &inp->spannstahl, kombination, modus, inp->norm, &nq.material);
    return Build_Pluven_Querschnitt_Polygon(1, nq.umriss, y, z, bew, &inp->spannstahl, v, kombination, modus,
                                            inp->norm, &nq.material);
}
