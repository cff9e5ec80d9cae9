// The uniaxial section as a nonlinear-model section: outline, reinforcement groups, weights and
// the optional section print.
#include "stbnch/calc/calc15_pluven.h"

#include <cmath>

#include "stbnch/section/calc15_record.h"
#include "material/pluven_material.h"
#include "material/stbmat.h"
#include "dozuriro/section_model/xpluven.h"

double Gruppengewicht[PLUVEN15_MAX_GRUPPEN];

namespace {

FILE* g_druck = nullptr;
QuerschnittDruckFct g_druck_fct = nullptr;

const char kTitel[] = "'heißer' Querschnitt:";

struct Bau {
    PluvenQuerschnitt* q;
    const MaterialSet* set;
    int option;
    int knoten_id;
    int gruppen_id;
};

PluvenQuerschnittsknoten* Knoten(Bau& b, double y, double z)
{
    PluvenQuerschnittsknoten* k = Pluven_Create_Querschnittsknoten(++b.knoten_id, y, z);
    if (k) Pluven_Add_Querschnittsknoten(b.q, k);
    return k;
}

// A closed outline of straight edges through the nodes into area group 1; false on failure.
bool Umriss(Bau& b, PluvenSpannungsdehnungslinie* beton, const double (*p)[2], int n)
{
    PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittsflaeche(1, beton);
    if (!g) return false;
    Pluven_Add_Querschnittsgruppe(b.q, g);
    PluvenQuerschnittsknoten* erster = Knoten(b, p[0][0], p[0][1]);
    PluvenQuerschnittsknoten* vorher = erster;
    for (int i = 1; i <= n; ++i) {
        PluvenQuerschnittsknoten* k = i < n ? Knoten(b, p[i][0], p[i][1]) : erster;
        if (!k || !vorher) return false;
        PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(i, vorher, k, 0.0);
        if (!e) return false;
        Pluven_Add_Querschnittskante(b.q, e);
        Pluven_Add_Querschnittsflaeche_Kante(g, e);
        vorher = k;
    }
    return true;
}

// One bar group with its own steel line (steel entry i) and its points; false on failure.
bool Stabgruppe(Bau& b, int eintrag, const double (*p)[2], int n)
{
    const MaterialKlasse& s = b.set->Stahl[eintrag];
    PluvenSpannungsdehnungslinie* l = Create_Pluven_Stahl_Linie(b.set->Normfamilie, s.Klassenindex, s.Fyd, s.Ftd,
                                                               s.Eps_uk, s.Eps_V, s.Es, b.option);
    if (!l) return false;
    Pluven_Add_Spannungsdehnungslinie(b.q, l);
    PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittspunktgruppe(++b.gruppen_id, l);
    if (!g) return false;
    Pluven_Add_Querschnittsgruppe(b.q, g);
    for (int i = 0; i < n; ++i) {
        PluvenQuerschnittsknoten* k = Knoten(b, p[i][0], p[i][1]);
        if (!k || !Pluven_Add_Querschnittspunkt(g, k, 0.0001)) return false;
    }
    return true;
}

int Eintrag(const MaterialSet* set, int i) { return i < set->Anzahl_Stahl ? i : set->Anzahl_Stahl - 1; }

}  // namespace

void Open_Pluven_Querschnitt_Druck(FILE* stream, QuerschnittDruckFct writer)
{
    g_druck = stream;
    g_druck_fct = writer;
}

PluvenQuerschnitt* Build_Pluven_Querschnitt_15(const Calc15Record* r, const MaterialSet* set,
                                               int option, double oben, double unten,
                                               double seiten, int* gruppen, int druck)
{
    if (gruppen) *gruppen = 0;
    if (!r || !set || set->Anzahl_Beton != 1 || !set->Beton || set->Anzahl_Stahl < 1 || !set->Stahl)
        return nullptr;
    const int typ = r->Querschnittstyp;
    if (typ != QT_RECHTECK && typ != QT_PLATTENBALKEN && typ != QT_KREIS) return nullptr;
    if (2 * PLUVEN15_KREISSTAEBE > PLUVEN15_MAX_GRUPPEN - 1) return nullptr;
    Bau b{Pluven_Create_Querschnitt(1, 0), set, option, 0, 1};
    if (!b.q) return nullptr;
    const BetonKlasse& bk = set->Beton[0];
    PluvenSpannungsdehnungslinie* beton = Create_Pluven_Beton_Linie(
        set->Normfamilie, bk.Klassenindex, bk.Fcd, bk.Eps_c, bk.Eps_cu, bk.Eps_V, bk.Exponent, bk.P9, bk.P10, 0);
    if (!beton) {
        Pluven_Release_Querschnitt(b.q);
        return nullptr;
    }
    Pluven_Add_Spannungsdehnungslinie(b.q, beton);
    const double t = 0.01 * oben, u = 0.01 * unten, s = 0.01 * seiten;
    const double h = 0.01 * r->Hoehe, bw = 0.01 * r->Breite;
    const double a_o = 0.01 * r->Achsabstand_Oben, a_u = 0.01 * r->Achsabstand_Unten;
    const double a = 0.01 * r->Achsabstand_Seite;
    bool ok = true;
    int n = 0;
    if (typ == QT_KREIS) {
        const double ri = 0.01 * r->Gurtdicke;
        PluvenQuerschnittsknoten* mitte = Knoten(b, 0.0, 0.0);
        PluvenQuerschnittsgruppe* kreis = mitte ? Pluven_Create_Querschnittskreis(1, beton, mitte, h - u) : nullptr;
        ok = kreis != nullptr;
        if (ok) Pluven_Add_Querschnittsgruppe(b.q, kreis);
        if (ok && r->Gurtdicke > 0.0) {
            PluvenQuerschnittsgruppe* loch = Pluven_Create_Querschnittskreis(2, beton, mitte, -ri);
            ok = loch != nullptr;
            if (ok) Pluven_Add_Querschnittsgruppe(b.q, loch);
        }
        b.gruppen_id = 2;
        const int ns = set->Anzahl_Stahl;
        const double d = 2 * M_PI / PLUVEN15_KREISSTAEBE;
        const bool innen = ri > 0.001;
        for (int ring = 0; ok && ring < (innen ? 2 : 1); ++ring) {
            const double rr = ring == 0 ? h - a_u : ri + a_o;
            for (int k = 0; ok && k < PLUVEN15_KREISSTAEBE; ++k) {
                int e;
                if (ring == 0) e = ns >= 32 ? k : 0;
                else e = ns >= 64 ? k + 32 : ns >= 32 ? 31 : Eintrag(set, 1);
                const double p[1][2] = {{rr * std::cos(k * d), rr * std::sin(k * d)}};
                ok = Stabgruppe(b, e, p, 1);
                Gruppengewicht[n++] = 1.0 / PLUVEN15_KREISSTAEBE;
            }
        }
    } else {
        double zu, zo, c;
        if (typ == QT_RECHTECK) {
            const double p[4][2] = {{bw / 2 - s, h / 2 - u}, {s - bw / 2, h / 2 - u}, {s - bw / 2, t - h / 2},
                                    {bw / 2 - s, t - h / 2}};
            ok = Umriss(b, beton, p, 4);
            c = bw / 2;
            zu = h / 2 - a_u;
            zo = a_o - h / 2;
        } else {
            const double bf = 0.01 * r->Gurtbreite, hf = 0.01 * r->Gurtdicke;
            const double p[8][2] = {{bf / 2, t},          {bf / 2, hf - t},      {bw / 2 - s, hf - t},
                                    {bw / 2 - s, h - u},  {s - bw / 2, h - u},   {s - bw / 2, hf - t},
                                    {-bf / 2, hf - t},    {-bf / 2, t}};
            ok = Umriss(b, beton, p, 8);
            c = (bw < bf ? bw : bf) / 2;
            zu = h - a_u;
            zo = a_o;
        }
        const int zwei = oben > 0.001 || unten > 0.001 ? 2 : 1;
        const double pu[2][2] = {{c - a, zu}, {a - c, zu}}, po[2][2] = {{a - c, zo}, {c - a, zo}};
        if (ok) ok = Stabgruppe(b, 0, pu, zwei);
        if (ok) ok = Stabgruppe(b, Eintrag(set, 1), po, zwei);
        Gruppengewicht[0] = Gruppengewicht[1] = 1.0;
        n = 2;
    }
    if (!ok) {
        Pluven_Release_Querschnitt(b.q);
        return nullptr;
    }
    if (gruppen) *gruppen = n;
    if (g_druck && g_druck_fct && (druck & 1)) {
        g_druck_fct(g_druck, b.q, typ == QT_KREIS && r->Gurtdicke > 0.0 ? 1 : 0, n, 0, 0, kTitel);
        std::fclose(g_druck);
        g_druck = nullptr;
    }
    return b.q;
}
