// The element proof driver: one bridge proof of one element over its result rows, the proof
// routine chosen by the proof code, the rows' value vectors and state bits, the stored stress
// states and the listing block.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/proofs/br_verdikte.h"
#include "bridge/proofs/brnach01.h"
#include "bridge/proofs/brnach02.h"
#include "bridge/proofs/brnach_betonspannungen.h"
#include "bridge/proofs/brnach_riss4227.h"
#include "bridge/proofs/brnach_dekompression.h"
#include "bridge/proofs/brnach_ermuedung.h"
#include "bridge/proofs/brnach_mindestbewehrung.h"
#include "bridge/proofs/brnach_rissbreite.h"
#include "bridge/proofs/brnach_robustheit.h"
#include "bridge/proofs/brnach_schub.h"
#include "bridge/proofs/brnach_schub4227.h"
#include "bridge/proofs/brnach_spannungen.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"
#include "dozuriro/model/extrinfo.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/model/nchwdata.h"
#include "record/laufzustand.h"
#include "bridge/element/qeltnchw_element.h"
#include "bridge/listing/br_nwlisten.h"
#include "bridge/proofs/qeltnchw_codes.h"
#include "bridge/proofs/qeltnchw_intern.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

QeltMaterial g_material = {-1, {}, {}};

// Option words of the material record parts, by byte.
enum {
    KOPF_BETONSPANNUNG = 4, KOPF_RISS = 8, KOPF_BIEGUNG = 12, KOPF_HZ_GEBRAUCH = 16,
    KOPF_HZ_BRUCH = 20, KOPF_TAB9_SPALTE = 40,
    RUMPF_KATEGORIE = 8, RUMPF_DEKOMPRESSION = 12, RUMPF_RISSBREITE = 16, RUMPF_BIEGUNG = 20,
    RUMPF_MINDEST = 36, RUMPF_KC_RECHNEN = 40, RUMPF_KC = 44, RUMPF_KZT = 60,
    RUMPF_ROBUSTHEIT = 68, RUMPF_SPANNUNGEN = 72, RUMPF_BIEGUNG_SIT = 76, RUMPF_SCHUB = 88,
    RUMPF_SCHUB_SIT = 92, RUMPF_ERMUEDUNG = 144
};

int32_t Wort(const unsigned char* bytes, int byte)
{
    int32_t w;
    std::memcpy(&w, bytes + byte, sizeof w);
    return w;
}

double Zahl(const unsigned char* bytes, int byte)
{
    double d;
    std::memcpy(&d, bytes + byte, sizeof d);
    return d;
}

// Row selections.
bool Momentzeile(const Abschnitt& a)
{
    return a.leitgroesse == -1 || a.leitgroesse == ZEILE_N || a.leitgroesse == ZEILE_MY ||
           a.leitgroesse == ZEILE_MZ;
}
bool Kraftzeile(const Abschnitt& a)
{
    return a.leitgroesse == -1 || (a.leitgroesse >= ZEILE_N && a.leitgroesse <= ZEILE_MZ);
}
bool Spannungszeile(const Abschnitt& a)
{
    return a.leitgroesse == -1 || (a.leitgroesse >= ZEILE_SIGMA1 && a.leitgroesse < ZEILE_WERTE);
}
bool Normalkraftzeile(const Abschnitt& a)
{
    return a.leitgroesse == -1 || (a.leitgroesse == ZEILE_N && a.maximum == 1);
}
// Rows of a stress state: 1 stress rows, 2 moment rows, other states none or (kollektiv) the
// collective rows.
bool Zustandszeile(const Abschnitt& a, int state, bool kollektiv)
{
    if (state == 1) return Spannungszeile(a);
    if (state == 2) return Momentzeile(a);
    return kollektiv && a.leitgroesse == -1;
}

// The working data of one call.
struct Lauf {
    NachweisDaten* nd;
    int code, p0, p1, element, absolut, app;
    const BrNachweiscode* nc;  // the code's entry of the table
    bool eurocode;             // a code of the EC 2 family
    const unsigned char* kopf;
    const unsigned char* rumpf;
    InpDatensatz inp;
    int typ;
    bool kasten, spannglieder;
    double p22;
    double winkel;  // force axes against the section axes, rad
    int werte;  // values per row of the proof group
    bool ende;  // the pass ends: the routine appended no row

    BiegebruchErgebnis biegung;
    BiegebruchErgebnisFB biegungFB;
    SpannungsnachweisErgebnis beton;
    SchubnachweisErgebnis schub;
    SchubErgebnis4227 schub4227;
    RissnachweisErgebnis4227 riss;
    MindestbewehrungsErgebnis mindest;
    RissbreitenErgebnis rissbreite;
    RandspannungsErgebnis fb, ec;
    bool fbGefunden, ecGefunden;
    DekompressionsErgebnis dekompression;
    SpannungsberechnungErgebnis spannung;
    RobustheitsErgebnis robustheit;
    ErmuedungsErgebnis ermuedung;
    HauptzugErgebnis hauptzug;
    bool fehler360, fehler361, fehler364;
};

// The result rows are on the tracked heap.
void Free_Ergebnisse(Lauf& l)
{
    Free_Ermuedung_Arrays(&l.ermuedung);
    Free_Spannungsberechnung_Zeilen(&l.spannung);
    Free_Rissbreiten_Zeilen(&l.rissbreite);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.biegung.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.biegungFB.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.beton.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.schub.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.schub4227.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.riss.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.mindest.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.rissbreite.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.fb.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.ec.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.dekompression.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.spannung.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.robustheit.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.ermuedung.rows);
    JUVFree(__FILE__, __LINE__, "Calc_Bruecke_Element_Nachweis", l.hauptzug.rows);
}

// U and elements 6 and 7 not determinable, as far as the row's vector reaches.
void Nicht_Bestimmbar(const Lauf& l, Abschnitt& a)
{
    for (int k : {0, 6, 7})
        if (k < l.werte) a.nachweisWerte[k] = -1.0;
}

const double* Ecken(const Abschnitt& a) { return a.werte + ZEILE_SIGMA1; }

void Setze(Abschnitt& a, int32_t bits) { a.zustand->bits |= bits; }

double Lage(const Lauf& l, int k)
{
    const NachweisQuerschnitt& q = l.inp.querschnitt;
    const int n = q.anzLagen[0] + q.anzLagen[1] + q.anzLagen[2];
    return q.lagen && k < n ? q.lagen[k].bemessungsZulage : 0.0;
}

// Value vector elements 1 .. 6: the additional reinforcement by position.
void Zulage_Nach_Position(const Lauf& l, double* v)
{
    auto L = [&](int k) { return Lage(l, k); };
    double z[6] = {};
    switch (l.typ) {
    case QUERSCHNITT_RECHTECK: z[0] = L(0) + L(4), z[1] = L(2) + L(5); break;
    case QUERSCHNITT_PLATTENBALKEN:
        z[0] = L(1) + L(12), z[1] = L(7) + L(13);
        z[2] = L(10) + L(11) + L(0) + L(9), z[3] = L(4) + L(5) + L(2) + L(3);
        break;
    case QUERSCHNITT_DOPPELT:
        z[0] = L(1) + L(16), z[1] = L(6) + L(17);
        z[2] = L(0) + L(14) + L(15), z[3] = L(2) + L(3) + L(4);
        break;
    case QUERSCHNITT_HOHLKASTEN: z[0] = L(1) + L(18), z[1] = L(10) + L(11) + L(8) + L(9); break;
    case QUERSCHNITT_KREISRING:
        for (double& x : z) x = L(0);
        break;
    default: break;
    }
    for (int k = 0; k < 6; ++k) v[1 + k] = z[k];
}

void Biegung_Werte(Lauf& l, Abschnitt& a, int r, double eta)
{
    double* v = a.nachweisWerte;
    if (r == BIEGEBRUCH_NICHT_BESTIMMBAR) Setze(a, WARNUNG_BIEGUNG);
    int32_t bits = 0x41;
    if (l.p0 == 1) {
        Zulage_Nach_Position(l, v);
        bits |= l.kasten ? ABSCHNITT_ZULAGE_KASTEN : ABSCHNITT_ZULAGE;
    }
    v[0] = eta;
    Setze(a, bits);
}

// ---- The rules per code ------------------------------------------------------------------------

void Regel_301(Lauf& l, Abschnitt& a, int)
{
    if (!Wort(l.kopf, KOPF_BIEGUNG) || !Momentzeile(a)) return;
    const double* w = a.werte;
    const int r = Calc_Nachweis_Biegebruch_Element(&l.inp, &a, a.leitgroesse, a.maximum, l.element,
                                                   &l.biegung, l.p0, 1, w[ZEILE_N], w[ZEILE_MY],
                                                   w[ZEILE_MZ], l.winkel);
    if (l.biegung.count == 0) {
        l.ende = true;
        return;
    }
    Biegung_Werte(l, a, r, l.biegung.rows[l.biegung.count - 1].eta_biegung);
}

int Situation(int code) { return code % 100 % 10; }

void Regel_331(Lauf& l, Abschnitt& a, int)
{
    const int s = Situation(l.code);
    if (!Wort(l.rumpf, RUMPF_BIEGUNG) || !Wort(l.rumpf, RUMPF_BIEGUNG_SIT + 4 * (s - 1)) ||
        !Momentzeile(a))
        return;
    const double* w = a.werte;
    const int r = Calc_Nachweis_Biegebruch_FB(&l.inp, &a, a.leitgroesse, a.maximum, l.element,
                                              &l.biegungFB, l.p0, l.p1, 1, s, w[ZEILE_N],
                                              w[ZEILE_MY], w[ZEILE_MZ], l.winkel);
    if (l.biegungFB.count == 0) {
        l.ende = true;
        return;
    }
    // With the x/d option each row's utilisation holds its x/d against the limit.
    const NachweisZeile& z = l.biegungFB.rows[l.biegungFB.count - 1];
    const double g = l.biegungFB.grenze_x_d;
    Biegung_Werte(l, a, r, g > 0.0 && z.eta_biegung >= 0.0 ? std::fmax(z.eta_biegung, z.x_d / g) : z.eta_biegung);
}

void Regel_321(Lauf& l, Abschnitt& a, int)
{
    if (!l.spannglieder || !Wort(l.kopf, KOPF_BETONSPANNUNG) || !Spannungszeile(a)) return;
    Calc_Nachweis_Betonspannungen_4227(&l.inp, l.code, &a, a.leitgroesse, a.maximum, l.element,
                                       &l.beton, Ecken(a), Wort(l.kopf, KOPF_TAB9_SPALTE),
                                       Wort(l.kopf, 0));
    if (l.beton.count == 0) {
        l.ende = true;
        return;
    }
    double* v = a.nachweisWerte;
    for (int k = 0; k < 4; ++k) v[1 + k] = Ecken(a)[k];
    v[0] = l.beton.rows[l.beton.count - 1].eta_max;
    Setze(a, 0x61);
}

void Regel_311(Lauf& l, Abschnitt& a, int pass)
{
    if (!l.spannglieder || !Wort(l.kopf, KOPF_RISS)) return;
    if (pass == 0) {
        if (Spannungszeile(a))
            Calc_Randspannung_Zustand(&l.inp, 0, l.code, &a, &l.fb, a.leitgroesse, a.maximum,
                                      l.element, Ecken(a));
        return;
    }
    if (!Normalkraftzeile(a)) return;
    Calc_Nachweis_Riss_4227(&l.inp, &a, a.werte[ZEILE_N], l.fb.sigma_ecke, &l.riss, a.leitgroesse,
                            a.maximum, l.element);
    if (l.riss.count == 0) {
        l.ende = true;
        return;
    }
    const RissnachweisZeile4227& z = l.riss.rows[l.riss.count - 1];
    double* v = a.nachweisWerte;
    v[0] = 0.0;  // the block's verdicts give the utilisation
    for (int k = 0; k < 6; ++k) {
        v[1 + k] = z.orte[k].dA_s;
        v[7 + k] = z.orte[k].sigma_rand;
    }
    Setze(a, 0x25);
}

// Codes 316 and 317: tendons, the head switch, force rows (a box girder through its webs).
bool Schub4227_Laeuft(const Lauf& l, const Abschnitt& a, int schalter)
{
    return l.spannglieder && Wort(l.kopf, schalter) && Kraftzeile(a);
}

MaterialTeil1 Kopf(const Lauf& l)
{
    MaterialTeil1 k;
    std::memcpy(k.bytes, l.kopf, sizeof k.bytes);
    return k;
}

void Regel_316(Lauf& l, Abschnitt& a, int)
{
    if (!Schub4227_Laeuft(l, a, KOPF_HZ_GEBRAUCH)) return;
    const double* w = a.werte;
    SchubErgebnis4227& e = l.schub4227;
    Calc_Nachweis_Schub_4227(&l.inp, &a, SCHUB4227_GEBRAUCH, 0, a.leitgroesse, a.maximum, l.element,
                             Kopf(l), w[ZEILE_N], w[ZEILE_T], w[ZEILE_MY], w[ZEILE_MZ], w[ZEILE_QY],
                             w[ZEILE_QZ], l.winkel, &e, 1);
    if (e.count == 0) {
        l.ende = true;
        return;
    }
    const SchubZeile4227& z = e.rows[e.count - 1];
    double* v = a.nachweisWerte;
    for (int k = 0; k < 3; ++k) v[1 + k] = z.max[k].wert;
    v[0] = e.eta_zug;
    Setze(a, 0x61);
}

void Regel_317(Lauf& l, Abschnitt& a, int)
{
    if (!Schub4227_Laeuft(l, a, KOPF_HZ_BRUCH)) return;
    const double* w = a.werte;
    Calc_Randspannung_Zustand(&l.inp, 0, l.code, &a, &l.fb, a.leitgroesse, a.maximum, l.element,
                              Ecken(a));
    const double rand = l.fb.rows[l.fb.count - 1].sigma_max;
    SchubErgebnis4227& e = l.schub4227;
    Calc_Nachweis_Schubbruch_4227(&l.inp, &a, a.leitgroesse, a.maximum, l.element, Kopf(l), rand,
                                  0.0, w[ZEILE_N], w[ZEILE_T], w[ZEILE_MY], w[ZEILE_MZ],
                                  w[ZEILE_QY], w[ZEILE_QZ], l.winkel, &e);
    if (e.count == 0) {
        l.ende = true;
        return;
    }
    const SchubZeile4227& z = e.rows[e.count - 1];
    double* v = a.nachweisWerte;
    for (int k = 0; k < SCHUB4227_ARTEN; ++k) v[1 + k] = z.max[k].wert;
    v[7] = z.zone_b + 1;
    v[0] = z.eta;
    Setze(a, 0x63);
}

void Regel_336(Lauf& l, Abschnitt& a, int)
{
    const int s = Situation(l.code) - 5;  // 6, 7, 8 -> 1, 2, 3
    if (!Wort(l.rumpf, RUMPF_SCHUB) || !Wort(l.rumpf, RUMPF_SCHUB_SIT + 4 * (s - 1)) ||
        !Kraftzeile(a))
        return;
    const double* w = a.werte;
    MaterialTeil2 rumpf;
    std::memcpy(rumpf.bytes, l.rumpf, sizeof rumpf.bytes);
    const int r = Calc_Nachweis_Querkraft_Torsion(
        &l.inp, &a, &l.schub, &rumpf, w[ZEILE_N], w[ZEILE_T], w[ZEILE_MY], w[ZEILE_MZ],
        w[ZEILE_QY], w[ZEILE_QZ], l.winkel, 0.0, 0.0, 0.0, l.p0, l.p1, a.leitgroesse, a.maximum, s,
        l.element, l.code);
    if (r != 0) {
        Setze(a, WARNUNG_SCHUB);
        return;
    }
    if (l.schub.count == 0) {
        l.ende = true;
        return;
    }
    const SchubnachweisZeile& z = l.schub.rows[l.schub.count - 1];
    double* v = a.nachweisWerte;
    v[0] = l.kasten && z.eta[1] > z.eta[0] ? z.eta[1] : z.eta[0];
    v[1] = z.V_red;
    v[2] = l.kasten && z.V_Rd_ct[1] < z.V_Rd_ct[0] ? z.V_Rd_ct[1] : z.V_Rd_ct[0];
    v[6] = s == 1 && z.interaction < 0.0 ? 0.0 : z.interaction;
    Setze(a, 0x43);
}

void Regel_341(Lauf& l, Abschnitt& a, int)
{
    const int modus = Wort(l.rumpf, RUMPF_ROBUSTHEIT);
    if (!l.spannglieder || (modus != 1 && modus != 3) || !Spannungszeile(a)) return;
    Calc_Nachweis_Robustheit(&l.inp, &a, a.leitgroesse, a.maximum, l.element, &l.robustheit,
                             Ecken(a), modus - 1);
    if (l.robustheit.count == 0) {
        l.ende = true;
        return;
    }
    const RobustheitsZeile& z = l.robustheit.rows[l.robustheit.count - 1];
    double* v = a.nachweisWerte;
    // The block's verdicts give the utilisation; a row beyond the load capacity fails.
    bool traglast = false;
    for (int j = 0; j < 4; ++j)
        traglast = traglast || ((modus == 3 || j == 0 || j == 2) && Robustheit_Traglast(z, j));
    v[0] = traglast ? -1.0 : 0.0;
    v[1] = z.sigma[0], v[2] = z.sigma[2];
    v[3] = z.M_rep[0] * 1000.0, v[4] = z.M_rep[2] * 1000.0;
    v[5] = z.dA_s[0], v[6] = z.dA_s[2];
    Setze(a, 0x21 | (l.kasten ? ABSCHNITT_ZULAGE_KASTEN : ABSCHNITT_ZULAGE));
}

RandspannungsErgebnis& Zustand_Von(Lauf& l) { return l.eurocode ? l.ec : l.fb; }
bool Gefunden(const Lauf& l) { return l.eurocode ? l.ecGefunden : l.fbGefunden; }

void Regel_350(Lauf& l, Abschnitt& a, int)
{
    if (!Spannungszeile(a)) return;
    RandspannungsErgebnis& r = Zustand_Von(l);
    Calc_Randspannung_Zustand(&l.inp, 0, l.code, &a, &r, a.leitgroesse, a.maximum, l.element,
                              Ecken(a));
    if (r.count == 0) {
        l.ende = true;
        return;
    }
    double* v = a.nachweisWerte;
    for (int k = 0; k < 4; ++k) v[1 + k] = r.rows[r.count - 1].sigma[k];
    v[5] = r.state;
    Setze(a, 0x21);
}

void Regel_342(Lauf& l, Abschnitt& a, int pass)
{
    if (!Wort(l.rumpf, RUMPF_ERMUEDUNG)) return;
    RandspannungsErgebnis& r = Zustand_Von(l);
    if (pass == 0) {
        if (Spannungszeile(a))
            Calc_Randspannung_Zustand(&l.inp, 0, l.code, &a, &r, a.leitgroesse, a.maximum,
                                      l.element, Ecken(a));
        return;
    }
    const bool zeile = r.tension == 1 ? Spannungszeile(a) : r.tension == 2 ? Kraftzeile(a) : false;
    if (!zeile) return;
    const double* w = a.werte;
    MaterialTeil2 rumpf;
    std::memcpy(rumpf.bytes, l.rumpf, sizeof rumpf.bytes);
    const int ret = Calc_Nachweis_Ermuedung(&l.inp, l.code, r.tension, &a, &l.ermuedung,
                                            a.leitgroesse, a.maximum, l.element, Ecken(a),
                                            w[ZEILE_N], w[ZEILE_T], w[ZEILE_MY], w[ZEILE_MZ],
                                            w[ZEILE_QY], w[ZEILE_QZ], l.winkel, rumpf, l.p22);
    double* v = a.nachweisWerte;
    if (ret == 3) {
        Nicht_Bestimmbar(l, a);
        Setze(a, WARNUNG_ZUSTAND_II);
        return;
    }
    const ErmuedungsErgebnis& e = l.ermuedung;
    if (e.count == 0) {
        l.ende = true;
        return;
    }
    if (e.nicht_gefuehrt) return;  // the rows stay without values; the proof is not made
    const ErmuedungsZeile& z = e.rows[e.count - 1];
    const bool einfach = l.nc->regel == REGEL_ERMUEDUNG_VEREINFACHT;
    const int gp = e.governing_point;
    v[0] = e.eta_max;
    v[6] = e.s_range && gp >= 0 ? e.s_range[gp] : 0.0;
    v[8] = e.governing_layer;
    v[10] = e.state;
    v[13] = e.s_eta && gp >= 0 ? e.s_eta[gp] : 0.0;
    if (einfach) {
        for (int k = 0; k < 4; ++k) v[1 + k] = z.sigma_c[k];
        v[5] = z.sigma_cV;
        const int gc = e.governing_corner >= 0 && e.governing_corner < 4 ? e.governing_corner : 0;
        v[11] = e.c_eta[gc];
        v[12] = e.eta_strut;
    }
    int32_t bits = einfach ? 0x69 : 0x49;
    if (l.spannglieder) {
        const int gt = e.governing_tendon >= 0 && e.governing_tendon < BR_SPANNLAGEN_MAX
                           ? e.governing_tendon : 0;
        v[7] = e.p_range[gt];
        v[9] = e.governing_tendon + 1;
        v[14] = e.p_eta[gt];
        bits |= 0x10;
    }
    Setze(a, bits);
}

void Regel_351(Lauf& l, Abschnitt& a, int)
{
    const bool ec = l.eurocode;
    const int kategorie = Wort(l.rumpf, RUMPF_KATEGORIE);
    if (!Is_Klasse_Des_Bauteils(*l.nc, kategorie)) return;
    const bool mindest = l.p0 && Wort(l.rumpf, RUMPF_MINDEST);
    const bool breite = l.p1 && Wort(l.rumpf, RUMPF_RISSBREITE);
    double* v = a.nachweisWerte;
    if (!Gefunden(l)) {
        if (mindest || breite) {
            v[0] = -1.0;
            Setze(a, WARNUNG_ZUSTAND);
        }
        return;
    }
    const RandspannungsErgebnis& r = Zustand_Von(l);
    const int klasse = ec ? 0 : kategorie;
    const double kzt = Zahl(l.rumpf, RUMPF_KZT);
    if (mindest && Normalkraftzeile(a)) {
        const double kc = Wort(l.rumpf, RUMPF_KC_RECHNEN) == 1 ? -1.0 : Zahl(l.rumpf, RUMPF_KC);
        Calc_Nachweis_Mindestbewehrung(&l.inp, klasse, &a, a.werte[ZEILE_N], kzt, kc, r.sigma_ecke,
                                       &l.mindest, a.leitgroesse, a.maximum, l.element);
        if (l.mindest.count > 0) {
            const MindestbewehrungsZeile& z = l.mindest.rows[l.mindest.count - 1];
            for (int k = 0; k < 6; ++k) {
                v[1 + k] = z.orte[k].dA_s;
                v[7 + k] = z.orte[k].sigma_rand;
            }
            Setze(a, 0x25);
        }
    }
    if (breite && Momentzeile(a)) {
        const double* w = a.werte;
        const int ret = Calc_Nachweis_Rissbreite(&l.inp, klasse, &a, kzt, w[ZEILE_N], w[ZEILE_MY],
                                                 w[ZEILE_MZ], l.winkel, &l.rissbreite, a.leitgroesse,
                                                 a.maximum, l.element, &r);
        if (ret == 3) {
            Nicht_Bestimmbar(l, a);
            Setze(a, WARNUNG_ZUSTAND_II);
            return;
        }
        if (l.rissbreite.count == 0) {
            l.ende = true;
            return;
        }
        const RissbreitenZeile* z = &l.rissbreite.rows[l.rissbreite.count - 1];
        int32_t bits = 0x49;
        for (int k = 0; k < 6; ++k) v[13 + k] = z->orte[k].w_k;
        if (l.p0) {
            if (l.mindest.count > 0) {
                const MindestbewehrungsZeile& m = l.mindest.rows[l.mindest.count - 1];
                for (int k = 0; k < 6; ++k) v[7 + k] = m.orte[k].sigma_rand;
            } else {
                for (int k = 0; k < 6; ++k) v[7 + k] = -100000.0;
                bits |= 0x20;
            }
        }
        v[0] = z->eta_max;
        Setze(a, bits);
    }
}

// The stress calculation of the codes 360 to 364 and 561 to 564 on one row of the state; a
// failed cracked-state calculation sets the code's marker and warns the row.
void Spannungen(Lauf& l, Abschnitt& a, int state, bool* fehler)
{
    const double* w = a.werte;
    const int ret = Calc_Nachweis_Spannungen(&l.inp, l.code, state, &a, &l.spannung, a.leitgroesse,
                                             a.maximum, l.element, Ecken(a), w[ZEILE_N],
                                             w[ZEILE_MY], w[ZEILE_MZ], l.winkel);
    if (ret == 3) {
        *fehler = true;
        Nicht_Bestimmbar(l, a);
        Setze(a, WARNUNG_ZUSTAND_II);
        return;
    }
    if (l.spannung.count == 0) l.ende = true;
}

const SpannungsnachweisZeile2* Letzte_Spannungszeile(const Lauf& l)
{
    return l.spannung.count > 0 && l.spannung.rows ? &l.spannung.rows[l.spannung.count - 1]
                                                   : nullptr;
}

void Beton_Werte(Lauf& l, Abschnitt& a)
{
    const SpannungsnachweisZeile2* z = Letzte_Spannungszeile(l);
    if (!z || l.ende || (a.zustand->bits & WARNUNG_ZUSTAND_II) == WARNUNG_ZUSTAND_II) return;
    double* v = a.nachweisWerte;
    for (int k = 0; k < 4; ++k) v[1 + k] = z->sigma_c[k];
    v[5] = l.spannung.state;
    v[0] = z->eta_c;
    Setze(a, 0x61);
}

void Regel_360(Lauf& l, Abschnitt& a, int pass)
{
    if (!Wort(l.rumpf, RUMPF_SPANNUNGEN)) return;
    if (pass == 0) {
        if (Spannungszeile(a))
            Calc_Randspannung_Zustand(&l.inp, 0, l.code, &a, &l.fb, a.leitgroesse, a.maximum,
                                      l.element, Ecken(a));
        return;
    }
    if (!Zustandszeile(a, l.fb.state, false)) return;
    Spannungen(l, a, l.fb.state, &l.fehler360);
    Beton_Werte(l, a);
}

void Regel_362(Lauf& l, Abschnitt& a, int)
{
    if (!Wort(l.rumpf, RUMPF_SPANNUNGEN) || !Gefunden(l)) return;
    const int state = Zustand_Von(l).state;
    if (!Zustandszeile(a, state, false)) return;
    Spannungen(l, a, state, &l.fehler360);
    Beton_Werte(l, a);
}

void Regel_361(Lauf& l, Abschnitt& a, int)
{
    const bool an = Wort(l.rumpf, RUMPF_SPANNUNGEN) != 0;
    double* v = a.nachweisWerte;
    if (!Gefunden(l)) {
        if (an) {
            v[0] = -1.0;
            Setze(a, WARNUNG_ZUSTAND);
        }
        return;
    }
    if (!an) return;
    const int state = Zustand_Von(l).state;
    if (!Zustandszeile(a, state, true)) return;
    Spannungen(l, a, state, &l.fehler361);
    const SpannungsnachweisZeile2* z = Letzte_Spannungszeile(l);
    if (!z || l.ende || (a.zustand->bits & WARNUNG_ZUSTAND_II) == WARNUNG_ZUSTAND_II) return;
    v[1] = z->sigma_s_betrag;
    v[2] = z->lage_s;
    v[3] = z->sigma_c_min;
    v[4] = z->sigma_c_max;
    v[5] = l.spannung.state;
    v[6] = z->eta_s;
    v[7] = z->eta_c;
    v[0] = z->eta;
    Setze(a, 0x69);
}

void Regel_364(Lauf& l, Abschnitt& a, int)
{
    if (!l.spannglieder || !Wort(l.rumpf, RUMPF_SPANNUNGEN)) return;
    double* v = a.nachweisWerte;
    if (!Gefunden(l)) {
        v[0] = -1.0;
        Setze(a, WARNUNG_ZUSTAND);
        return;
    }
    const int state = Zustand_Von(l).state;
    if (!Zustandszeile(a, state, true)) return;
    Spannungen(l, a, state, &l.fehler364);
    const SpannungsnachweisZeile2* z = Letzte_Spannungszeile(l);
    if (!z || l.ende || (a.zustand->bits & WARNUNG_ZUSTAND_II) == WARNUNG_ZUSTAND_II) return;
    v[1] = z->sigma_p_min;
    v[2] = z->sigma_p_max;
    v[3] = z->lage_p + 1;
    v[4] = l.spannung.state;
    v[0] = z->eta_p;
    Setze(a, 0x51);
}

void Regel_371(Lauf& l, Abschnitt& a, int)
{
    if (!l.spannglieder || !Wort(l.rumpf, RUMPF_DEKOMPRESSION) || !Spannungszeile(a)) return;
    if (!l.eurocode) {
        const int kategorie = Wort(l.rumpf, RUMPF_KATEGORIE);
        if (!Is_Klasse_Des_Bauteils(*l.nc, kategorie)) return;
        Calc_Nachweis_Dekompression(&l.inp, l.p0, kategorie, &a, a.leitgroesse, a.maximum,
                                    l.element, &l.dekompression, Ecken(a));
    } else {
        Calc_Nachweis_Dekompression_EC2(&l.inp, l.code, l.p0, &a, a.leitgroesse, a.maximum,
                                        l.element, &l.dekompression, Ecken(a));
    }
    if (l.dekompression.count == 0) {
        l.ende = true;
        return;
    }
    const DekompressionsZeile& z = l.dekompression.rows[l.dekompression.count - 1];
    double* v = a.nachweisWerte;
    v[1] = z.sigma_max;
    v[0] = z.eta;
    Setze(a, 0x61);
}

void Regel_380(Lauf& l, Abschnitt& a, int)
{
    if (!l.spannglieder || !Wort(l.rumpf, RUMPF_SPANNUNGEN) || !Kraftzeile(a)) return;
    const double* w = a.werte;
    Calc_Nachweis_Hauptzugspannungen(&l.inp, &a, 1, a.leitgroesse, a.maximum, l.element,
                                     w[ZEILE_N], w[ZEILE_T], w[ZEILE_MY], w[ZEILE_MZ],
                                     w[ZEILE_QY], w[ZEILE_QZ], l.winkel, &l.hauptzug);
    if (l.hauptzug.count == 0) {
        l.ende = true;
        return;
    }
    const HauptzugZeile& z = l.hauptzug.rows[l.hauptzug.count - 1];
    const int steg = z.steg_massgebend > 0.5 ? 1 : 0;
    double* v = a.nachweisWerte;
    v[1] = z.steg[steg].sigma_1;
    v[0] = z.eta_hz;
    Setze(a, 0x61);
}

void Regel_398(Lauf& l, Abschnitt& a, int)
{
    const double* w = a.werte;
    KS_Schnittgroessensatz ks = {};
    ks.my = w[ZEILE_MY], ks.mz = w[ZEILE_MZ], ks.n = w[ZEILE_N];
    const float* reals = Get_Bruecke_Parameter(l.element);
    ks.winkel = reals ? reals[PARAM_WINKEL] : 0.0;
    for (int k = 0; k < 4; ++k) ks.sigma[k] = w[ZEILE_SIGMA1 + k];
    Write_Br_Record(l.code == NWCODE_KRIECHEN_G1 ? 2 : 3, &ks, (int)sizeof ks, l.absolut);
}

typedef void (*Regel)(Lauf& l, Abschnitt& a, int pass);

// The routine of each rule of the table.
const Regel kRegeln[REGEL_ANZAHL] = {
    nullptr,    // REGEL_KEINE
    Regel_301,  // REGEL_BIEGUNG_4227
    Regel_311,  // REGEL_RISS_4227
    Regel_316,  // REGEL_HAUPTZUG_4227
    Regel_317,  // REGEL_SCHUBBRUCH_4227
    Regel_321,  // REGEL_BETON_4227
    Regel_331,  // REGEL_BIEGUNG
    Regel_336,  // REGEL_SCHUB
    Regel_341,  // REGEL_ROBUSTHEIT
    Regel_342,  // REGEL_ERMUEDUNG_VEREINFACHT
    Regel_342,  // REGEL_ERMUEDUNG_SCHWINGBREITEN
    Regel_350,  // REGEL_RANDSPANNUNGEN
    Regel_351,  // REGEL_RISS
    Regel_360,  // REGEL_SPANNUNGEN_BAU
    Regel_361,  // REGEL_SPANNUNGEN_SELTEN
    Regel_362,  // REGEL_SPANNUNGEN_QUASI
    Regel_364,  // REGEL_SPANNSTAHL
    Regel_371,  // REGEL_DEKOMPRESSION
    Regel_380,  // REGEL_HAUPTZUG
    Regel_398,  // REGEL_KRIECHEN
};

// Rows of a code whose cracked-state calculation failed: elements 0 .. n - 1 (and 6, 7) to -1.
void Markiere(const Lauf& l, AbschnittsListe* rows, int state, bool kollektiv, bool moment_only, int n,
              bool sechs)
{
    for (int i = 0; i < rows->anzahl; ++i) {
        Abschnitt& a = rows->eintraege[i];
        if (!a.zustand || !a.zustand->aktiv || !a.nachweisWerte) continue;
        const bool zeile = moment_only ? Momentzeile(a) : Zustandszeile(a, state, kollektiv);
        if (!zeile) continue;
        for (int k = 0; k < n && k < l.werte; ++k) a.nachweisWerte[k] = -1.0;
        for (int k = 6; sechs && k < 8 && k < l.werte; ++k) a.nachweisWerte[k] = -1.0;
    }
}

void Markiere_Fehler(Lauf& l, AbschnittsListe* rows)
{
    switch (l.nc->regel) {
    case REGEL_SPANNUNGEN_BAU:
    case REGEL_SPANNUNGEN_QUASI:
        // The EC 2 code marks the moment rows, the DIN FB 102 codes the rows of their state.
        if (l.fehler360 && l.eurocode) Markiere(l, rows, 0, false, true, 5, false);
        else if (l.fehler360) Markiere(l, rows, l.fb.state, false, false, 5, false);
        break;
    case REGEL_SPANNUNGEN_SELTEN:
        if (l.fehler361 && Gefunden(l)) Markiere(l, rows, Zustand_Von(l).state, true, false, 5, true);
        break;
    case REGEL_SPANNSTAHL:
        if (l.fehler364 && Gefunden(l) && l.spannglieder)
            Markiere(l, rows, Zustand_Von(l).state, true, false, 4, false);
        break;
    default: break;
    }
}

Spanngliedzusammenfassung Spannglieder(const Lauf& l)
{
    Spanngliedzusammenfassung s = {};
    s.anzahl = l.inp.spannstahl.anzahl;
    s.rand = l.inp.spannstahl.naechsteSeite;
    s.raender = Spannstahl_Naechste_Seiten(&l.inp);
    s.y_s = l.inp.spannstahl.yp;
    s.z_s = l.inp.spannstahl.zp;
    s.lagen = l.inp.spannstahl.lagen;
    s.typen = l.inp.spannstahl.typen;
    return s;
}

// The section of the principal-stress figures: outline variant 1 with its I_z and core area.
HauptzugQuerschnitt Hauptzug_Skizze(const Lauf& l)
{
    const NachweisQuerschnitt& q = l.inp.querschnitt;
    const NachweisWertesatz& w = q.werte[1];
    const NachweisUmriss& u = q.umriss[1];
    return {w.typ, q.werte[0].hoehe, q.werte[0].innenDurchmesser, NW_Iz(w, 1), w.ak, u.y, u.z, u.anzahl,
            NW_Iy(w, 1)};
}

// Whether the options switch the code's proof off: the member's proof options (the sheet of
// "Material auswählen"), the crack proof both its parts by them or by its own options. The
// stress proofs and the principal tensile stresses follow "Rand- und Stahlspannungen", the
// decompression proofs "Dekompression".
bool Abgeschaltet(const Lauf& l)
{
    const int s = Situation(l.code);
    switch (l.nc->regel) {
    case REGEL_BIEGUNG_4227: return !Wort(l.kopf, KOPF_BIEGUNG);
    case REGEL_RISS_4227: return !Wort(l.kopf, KOPF_RISS);
    case REGEL_HAUPTZUG_4227: return !Wort(l.kopf, KOPF_HZ_GEBRAUCH);
    case REGEL_SCHUBBRUCH_4227: return !Wort(l.kopf, KOPF_HZ_BRUCH);
    case REGEL_BETON_4227: return !Wort(l.kopf, KOPF_BETONSPANNUNG);
    case REGEL_BIEGUNG: return !Wort(l.rumpf, RUMPF_BIEGUNG) || !Wort(l.rumpf, RUMPF_BIEGUNG_SIT + 4 * (s - 1));
    case REGEL_SCHUB: return !Wort(l.rumpf, RUMPF_SCHUB) || !Wort(l.rumpf, RUMPF_SCHUB_SIT + 4 * (s - 6));
    case REGEL_ROBUSTHEIT: {
        const int modus = Wort(l.rumpf, RUMPF_ROBUSTHEIT);
        return modus != 1 && modus != 3;
    }
    case REGEL_ERMUEDUNG_VEREINFACHT: case REGEL_ERMUEDUNG_SCHWINGBREITEN: return !Wort(l.rumpf, RUMPF_ERMUEDUNG);
    case REGEL_RISS:
        return !(l.p0 && Wort(l.rumpf, RUMPF_MINDEST)) && !(l.p1 && Wort(l.rumpf, RUMPF_RISSBREITE));
    case REGEL_SPANNUNGEN_BAU: case REGEL_SPANNUNGEN_SELTEN: case REGEL_SPANNUNGEN_QUASI:
    case REGEL_SPANNSTAHL: case REGEL_HAUPTZUG:
        return !Wort(l.rumpf, RUMPF_SPANNUNGEN);
    case REGEL_DEKOMPRESSION: return !Wort(l.rumpf, RUMPF_DEKOMPRESSION);
    default: return false;
    }
}

// A Eurocode grade beyond EN 1992-1-1 Table 3.1 (to C90/105): C100/115 (grade index 19) has its
// values only in the German annex's table (DIN EN 1992-1-1/NA, Table 3.1), not under the
// recommended values.
const char* const kOhneTabellenwerte =
    "C100/115 nach den empfohlenen Werten nicht definiert (EN 1992-1-1 Tabelle 3.1 bis C90/105, C100/115 nur nach DIN EN 1992-1-1/NA)";
bool Ohne_Tabellenwerte(const NachweisMaterial& m)
{
    const NadEC2Parameter* nad = Get_NAD_EC2();
    return m.betonSorte == 19 && nad && nad->Basis == 0;
}

// Listing's answer for a proof switched off in the member's proof options (the sheet of
// "Material auswählen"; the crack proof: both its parts switched off): the block says so and
// has no verdict.
const int LISTING_ABGEWAEHLT = -2;
const char* const kAbgewaehlt = "Nachweis in den Nachweisoptionen (Material auswählen)";

// The listing writer of the code under the switches that let the proof run, writing into fp
// when it is given, and the verdicts of its block noted into v: the number of result rows the
// writer lists (0: it says the proof could not be made), -1 when the options ask for no listing
// of the code, LISTING_ABGEWAEHLT when they switch the proof off (the block then says so).
int Listing(Lauf& l, int level, FILE* fp, BrVerdikte* v)
{
    auto abgewaehlt = [fp](const char* was) {
        Print_Nachweis_Abgewaehlt(fp, was);
        return LISTING_ABGEWAEHLT;
    };
    const NachweisQuerschnitt& q = l.inp.querschnitt;
    const int n_lagen = q.anzLagen[0] + q.anzLagen[1] + q.anzLagen[2];
    std::vector<double> zulage((size_t)(n_lagen > 0 ? n_lagen : 1), 0.0);
    for (int k = 0; k < n_lagen; ++k) zulage[(size_t)k] = Lage(l, k);
    const int n1 = q.anzLagen[0], n2 = n_lagen - q.anzLagen[0];
    const Spanngliedzusammenfassung sp = Spannglieder(l);
    const ElementQuerschnitt* eq = &l.inp;
    const int c = l.code;
    const int s = Situation(c);
    const int kategorie = Wort(l.rumpf, RUMPF_KATEGORIE);
    // The writer prints the verdicts made before it runs, in their order.
    BrVerdiktFolge folge = {v, 0, false, 0};
    if (l.nc->zustand && !Gefunden(l)) {
        // A crack category other than the options' is not asked for, state or not; a proof the
        // options switch off says so, state or not (the crack proof below, naming each part).
        if (!Is_Klasse_Des_Bauteils(*l.nc, kategorie)) return -1;
        if (!Abgeschaltet(l)) {
            Print_Nachweis_Ohne_Zustand(fp, c);
            return 0;
        }
        if (l.nc->regel != REGEL_RISS) return abgewaehlt(kAbgewaehlt);
    }
    switch (l.nc->regel) {
    case REGEL_BIEGUNG_4227:
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        Br_Verdikte_Biegung(l.biegung.count, l.biegung.rows, l.biegung.governing, l.biegung.eta_max, false, v);
        Print_Nachweis_Bruchsicherheit_4227(fp, level, l.biegung.count, l.biegung.rows,
                                            l.biegung.governing, l.biegung.eta_max, 1,
                                            l.p0 == 1, n1, n2, zulage.data(), &folge);
        return l.biegung.count;
    case REGEL_RISS_4227:
        if (!l.spannglieder) return -1;
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        Br_Verdikte_Mindestbewehrung_4227(&l.riss, v);
        Print_Nachweis_Mindestbewehrung_4227(fp, level, &l.riss, &folge);
        return l.riss.count;
    case REGEL_HAUPTZUG_4227: {
        if (!l.spannglieder) return -1;
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        const HauptzugQuerschnitt hq = Hauptzug_Skizze(l);
        Br_Verdikte_Hauptzug_Gebrauch(&l.schub4227, v);
        Print_Nachweis_Hauptzug_Gebrauch(fp, level, &l.schub4227, &hq, &folge);
        return l.schub4227.count;
    }
    case REGEL_SCHUBBRUCH_4227: {
        if (!l.spannglieder) return -1;
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        const HauptzugQuerschnitt hq = Hauptzug_Skizze(l);
        Br_Verdikte_Hauptzug_Bruchzustand(&l.schub4227, v);
        Print_Nachweis_Hauptzug_Bruchzustand(fp, level, &l.schub4227, &hq, &folge);
        return l.schub4227.count;
    }
    case REGEL_BETON_4227:
        if (!l.spannglieder) return -1;
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        Br_Verdikte_Betonspannungen(&l.beton, c, &sp, Wort(l.kopf, KOPF_TAB9_SPALTE), Wort(l.kopf, 0), l.typ, v);
        Print_Nachweis_Betonspannungen(fp, c, level, &l.beton, &sp,
                                       Wort(l.kopf, KOPF_TAB9_SPALTE), Wort(l.kopf, 0), l.typ, &folge);
        return l.beton.count;
    case REGEL_BIEGUNG:
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        Br_Verdikte_Biegung(l.biegungFB.count, l.biegungFB.rows, l.biegungFB.governing, l.biegungFB.eta_max, true, v);
        Br_Verdikte_Biegung_x_d(l.biegungFB.count, l.biegungFB.rows, l.biegungFB.governing_x_d,
                                l.biegungFB.grenze_x_d, l.biegungFB.eta_max, v);
        Print_Nachweis_Biegung_Situation(fp, level, l.biegungFB.count, l.biegungFB.rows,
                                         l.biegungFB.governing, l.biegungFB.eta_max, s,
                                         l.p0 == 1, n1, n2, zulage.data(), &folge);
        Print_Nachweis_Biegung_x_d(fp, l.biegungFB.grenze_x_d, l.eurocode, &folge);
        return l.biegungFB.count;
    case REGEL_SCHUB:
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        {
            MaterialNachweisOptionen o = {};
            Join_Material_Teile(&o, g_material.teil1, g_material.teil2);
            Br_Verdikte_Querkraft_Torsion(&l.schub, q.stege.anzahl, c, v);
            Print_Nachweis_Querkraft_Torsion(fp, level, &l.schub, q.stege.anzahl, &o, c, &folge);
        }
        {
            // A verdict whose records no row entered is not made, and so the proof.
            const uint32_t web = SCHUB_LEER_VED | SCHUB_LEER_VRDMAX;
            const uint32_t bits = SCHUB_LEER_T | SCHUB_LEER_TRDMAX | web | (q.stege.anzahl > 1 ? web << 1 : 0u);
            return Br_Leer(l.schub.leer, bits) ? 0 : l.schub.count;
        }
    case REGEL_ROBUSTHEIT: {
        const int modus = Wort(l.rumpf, RUMPF_ROBUSTHEIT);
        if (!l.spannglieder) return -1;
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        Br_Verdikte_Robustheit(&l.robustheit, modus - 1, v);
        Print_Nachweis_Robustheit(fp, level, modus - 1, &l.robustheit, &folge);
        return l.robustheit.count;
    }
    case REGEL_ERMUEDUNG_VEREINFACHT: case REGEL_ERMUEDUNG_SCHWINGBREITEN:
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        {
            const BewehrungsSatz b = {{q.anzLagen[0], q.anzLagen[1], q.anzLagen[2]}, q.lagen};
            const int stufe = l.nc->regel == REGEL_ERMUEDUNG_VEREINFACHT ? 1 : 2;
            Br_Verdikte_Ermuedung(&l.ermuedung, stufe, sp.anzahl, v);
            Br_Verdikte_Zustand(&Zustand_Von(l), true, v);
            if (stufe == 1)
                Print_Nachweis_Ermuedung_1(fp, level, &l.ermuedung, &Zustand_Von(l), &b, &sp,
                                           l.typ, &folge);
            else
                Print_Nachweis_Ermuedung_2(fp, level, &l.ermuedung, &Zustand_Von(l), &b, &sp,
                                           l.typ, &folge);
        }
        return l.ermuedung.count;
    case REGEL_RANDSPANNUNGEN:
        Br_Verdikte_Randspannungen(&Zustand_Von(l), v);
        Print_Nachweis_Randspannungen_Selten(fp, level, &Zustand_Von(l), eq, &sp, &folge);
        return Zustand_Von(l).count;
    case REGEL_RISS: {
        // Without a stress state only with both parts switched off (above).
        if (!Is_Klasse_Des_Bauteils(*l.nc, kategorie)) return -1;
        // A part switched off says so, by the proof's own option or by the member's proof
        // options; both switched off switch the proof off.
        int n = -1;
        if (l.p0 && Wort(l.rumpf, RUMPF_MINDEST)) {
            if (l.mindest.count > 0) {
                const double kc = Wort(l.rumpf, RUMPF_KC_RECHNEN) == 1 ? -1.0 : Zahl(l.rumpf, RUMPF_KC);
                Br_Verdikte_Mindestbewehrung_FB(&l.mindest, v);
                Print_Nachweis_Mindestbewehrung_FB(fp, level, &l.mindest, kc, &folge);
            }
            n = l.mindest.count;
        } else {
            Print_Nachweis_Abgewaehlt(fp, l.p0 ? "Mindestbewehrung zur Beschränkung der Rissbreite in den Nachweisoptionen (Material auswählen)"
                                               : "Mindestbewehrung zur Beschränkung der Rissbreite in den Optionen des Nachweises");
        }
        if (l.p1 && Wort(l.rumpf, RUMPF_RISSBREITE)) {
            // The crack widths' marks follow those of the minimum reinforcement.
            folge.erste_marke = v->marken.size();
            Br_Verdikte_Rissbreite(&l.rissbreite, v);
            Print_Nachweis_Rissbreite(fp, level, &l.rissbreite, &folge);
            n = n < 0 || l.rissbreite.count < n ? l.rissbreite.count : n;
        } else {
            Print_Nachweis_Abgewaehlt(fp, l.p1 ? "Nachweis der Rissbreite in den Nachweisoptionen (Material auswählen)"
                                               : "Nachweis der Rissbreite in den Optionen des Nachweises");
        }
        return n < 0 ? LISTING_ABGEWAEHLT : n;
    }
    // The stress proofs (and the principal tensile stresses) follow the switch "Rand- und
    // Stahlspannungen", the decompression proofs "Dekompression": switched off, they say so.
    case REGEL_SPANNUNGEN_BAU:
        if (!l.spannglieder) return -1;
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        // The construction stage's limit is that of the concrete's age at prestressing.
        Br_Verdikte_Zul_Spannungen(&l.spannung, c, true, v);
        Br_Verdikte_Zustand(&l.fb, false, v);
        Print_Nachweis_Zul_Spannungen(fp, c, l.inp.querschnitt.kriechenEC2.t0, level,
                                      &l.spannung, &l.fb, eq, &sp, &folge);
        return l.spannung.count;
    case REGEL_SPANNUNGEN_SELTEN: case REGEL_SPANNUNGEN_QUASI:
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        Br_Verdikte_Zul_Spannungen(&l.spannung, c, true, v);
        Br_Verdikte_Zustand(&Zustand_Von(l), false, v);
        Print_Nachweis_Zul_Spannungen(fp, c, l.p22, level, &l.spannung, &Zustand_Von(l), eq,
                                      &sp, &folge);
        // The reinforcement verdict (rare combination) without a row with reinforcement is not made.
        return l.nc->regel == REGEL_SPANNUNGEN_SELTEN && Br_Leer(l.spannung.leer, SPANNUNG_LEER_STAHL) ? 0 : l.spannung.count;
    case REGEL_SPANNSTAHL:
        if (!l.spannglieder) return -1;
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        Br_Verdikte_Spannstahlspannungen(&l.spannung, v);
        Br_Verdikte_Zustand(&Zustand_Von(l), false, v);
        Print_Nachweis_Spannstahlspannungen(fp, level, &l.spannung, &Zustand_Von(l), &sp, &folge);
        return l.spannung.count;
    case REGEL_DEKOMPRESSION:
        if (!l.spannglieder) return -1;
        if (!l.eurocode && !Is_Klasse_Des_Bauteils(*l.nc, kategorie)) return -1;
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        Br_Verdikte_Dekompression(&l.dekompression, v);
        Print_Nachweis_Dekompression(fp, level, &l.dekompression, eq, &sp, &folge);
        return l.dekompression.count;
    case REGEL_HAUPTZUG:
        if (!l.spannglieder) return -1;
        if (Abgeschaltet(l)) return abgewaehlt(kAbgewaehlt);
        {
            // The web distributions run over the section height from its base.
            const HauptzugQuerschnitt hq = Hauptzug_Skizze(l);
            Br_Verdikte_Hauptzug_QT(&l.hauptzug, q.stege.anzahl, v);
            Print_Nachweis_Hauptzug_QT(fp, level, q.stege.anzahl, &l.hauptzug, 0.0, hq.h, &hq, &folge);
        }
        return l.hauptzug.count;
    default: return -1;
    }
}

// A proof the options ask for without any result row: every active row not yet marked as not
// determinable is marked as not made, with the bits of a row with a utilisation so that the
// engine takes its value over.
void Nicht_Gefuehrt(AbschnittsListe* rows)
{
    for (int i = 0; i < rows->anzahl; ++i) {
        Abschnitt& a = rows->eintraege[i];
        if (!a.zustand || !a.zustand->aktiv || !a.nachweisWerte || a.nachweisWerte[0] < 0.0) continue;
        a.nachweisWerte[0] = BRUECKE_NICHT_GEFUEHRT;
        Setze(a, 0x41);
    }
}

// Shear stirrups of a shear row (both webs of a box girder; the minimum in the persistent
// situation).
double Querkraftbuegel(const Lauf& l, const SchubnachweisZeile& z)
{
    double asw = z.asw_v[0];
    if (Situation(l.code) - 5 == 1) {
        if (asw < l.schub.min_asw[0]) asw = l.schub.min_asw[0];
        if (l.kasten) asw += z.asw_v[1] > l.schub.min_asw[1] ? z.asw_v[1] : l.schub.min_asw[1];
    }
    return asw;
}

// The stirrups the shear block requires, in every row with a result: those of the row with the
// largest required total (its shear and its torsion stirrups) and the largest longitudinal
// torsion reinforcement, as the block names them; -1 when that row has no finite total.
void Schub_Buegel(const Lauf& l, AbschnittsListe* rows)
{
    if (l.nc->regel != REGEL_SCHUB || l.schub.count < 1) return;
    const int stege = l.kasten ? 2 : 1;
    int g = 0;
    double groesste = -1.0;
    for (int i = 0; i < l.schub.count; ++i) {
        const SchubnachweisZeile& z = l.schub.rows[i];
        const double summe = z.asw_total[0] + (stege > 1 ? z.asw_total[1] : 0.0);
        if (Br_Groesser(summe, groesste)) groesste = summe, g = i;
    }
    const SchubnachweisZeile& z = l.schub.rows[g];
    const bool endlich = std::isfinite(groesste) && std::isfinite(l.schub.max_asl_t);
    for (int i = 0; i < rows->anzahl; ++i) {
        Abschnitt& a = rows->eintraege[i];
        if (!a.zustand || !a.zustand->aktiv || !a.nachweisWerte || (a.zustand->bits & 0x43) != 0x43) continue;
        a.nachweisWerte[3] = endlich ? Querkraftbuegel(l, z) : -1.0;
        a.nachweisWerte[4] = endlich ? z.asw_t : -1.0;
        a.nachweisWerte[5] = endlich ? l.schub.max_asl_t : -1.0;
    }
}

// The stirrups the ultimate-state block of code 317 decides, in every row with a result: so the
// element's summary states them.
void Schubbruch_Buegel(Lauf& l, AbschnittsListe* rows)
{
    if (l.nc->regel != REGEL_SCHUBBRUCH_4227 || l.schub4227.count < 1) return;
    double a_Q = -1.0, a_T = -1.0;
    Get_Schubbruch_4227_Buegel(&l.schub4227, &a_Q, &a_T);
    l.schub4227.buegel_Q = a_Q, l.schub4227.buegel_T = a_T;
    for (int i = 0; i < rows->anzahl; ++i) {
        Abschnitt& a = rows->eintraege[i];
        if (!a.zustand || !a.zustand->aktiv || !a.nachweisWerte || (a.zustand->bits & 0x63) != 0x63) continue;
        a.nachweisWerte[8] = a_Q;
        a.nachweisWerte[9] = a_T;
    }
}

// The verdicts of the proof's block in the utilisation of the rows the proof gave a result
// (`vorher` their bits before it): a verdict that fails without a ratio (rows beyond the load
// capacity) gives every row the proof could not compute (utilisation -1; not a row of
// `nicht_endlich`, whose values are no finite numbers) BRUECKE_TRAGLAST; while every verdict
// passes, no row's utilisation exceeds 1 (above it only by digits the printed verdicts round
// away), and each row takes the largest ratio of the verdicts that name it where that is larger
// (the first row with a result those that name none). The check of the largest ratio is noted
// for the element's summary.
void Verdikte_In_Ausnutzung(const Lauf& l, AbschnittsListe* rows, const std::vector<int32_t>& vorher,
                            const std::vector<bool>& nicht_endlich, const BrVerdikte& v)
{
    if (v.anzahl == 0) return;
    bool erste = true;
    for (int i = 0; i < rows->anzahl; ++i) {
        Abschnitt& a = rows->eintraege[i];
        if (!a.zustand || !a.zustand->aktiv || !a.nachweisWerte) continue;
        if (a.zustand->bits == vorher[(size_t)i]) continue;
        double& u = a.nachweisWerte[0];
        if (v.ohne_quote && u == -1.0 && !nicht_endlich[(size_t)i]) {
            u = BRUECKE_TRAGLAST;
            continue;
        }
        if (!(a.zustand->bits & ABSCHNITT_ERGEBNIS) || !(u >= 0.0)) continue;
        if (!v.nicht_erfuellt && u > 1.0) u = 1.0;
        for (const auto& z : v.zeilen)
            if ((z.first == &a || (erste && !z.first)) && z.second > u) u = z.second;
        erste = false;
    }
    Note_Bruecke_Pruefung(l.absolut, l.nd, v.ohne_quote ? "Traglast überschritten" : v.pruefung);
}

bool Endlich(const double* v, int n)
{
    for (int k = 0; k < n; ++k)
        if (!std::isfinite(v[k])) return false;
    return true;
}

// The row as the listing names it: its group, its criterion and its combination.
std::string Zeilenname(const Abschnitt& a)
{
    char label[BR_LABEL_LAENGE + 1] = "";
    Format_Extremierung_Label(a.leitgroesse, a.maximum, label);
    std::string s;
    const JUVParamHeader* h = !a.objekt ? nullptr
                              : a.leitgroesse == -1 ? &static_cast<const Lastkollektiv*>(a.objekt)->header
                                                    : &static_cast<const Extremierung*>(a.objekt)->header;
    if (h && a.leitgroesse == -1) {
        s = Lastkollektiv_Titel(static_cast<const Lastkollektiv*>(a.objekt)) + ", ";
    } else if (h) {
        char gruppe[32];
        crt_snprintf(gruppe, sizeof gruppe, "Extremierung %d", (int)h->number);
        s = gruppe;
        if (h->name && *h->name) s = s + ": " + h->name;
        s += ", ";
    }
    std::string kriterium = label;
    kriterium.erase(0, kriterium.find_first_not_of(' '));
    kriterium.erase(kriterium.find_last_not_of(' ') + 1);
    s += kriterium;
    char kombination[120] = "";
    if (a.herkunft && Format_ExtrInfo_Label(kombination, sizeof kombination, a.herkunft, 0, nullptr) > 0)
        s = s + " (" + kombination + ")";
    return s;
}

// Rows of the proof whose values are no finite numbers: the values the code reads, or the
// results of the row's value vector. Each such row with a result fails: its utilisation and its
// results that are no numbers become -1 (bits of a row with a utilisation, so that the engine
// takes them over); its name is appended to `namen` and its index marked in `zeilen`. `vorher`
// holds the rows' bits before the proof.
void Nicht_Endliche_Zeilen(const Lauf& l, AbschnittsListe* rows, const std::vector<int32_t>& vorher,
                           std::vector<std::string>* namen, std::vector<bool>* zeilen)
{
    zeilen->assign((size_t)(rows->anzahl > 0 ? rows->anzahl : 0), false);
    const uint32_t gelesen = l.nc->liest;
    for (int i = 0; i < rows->anzahl; ++i) {
        Abschnitt& a = rows->eintraege[i];
        if (!a.zustand || !a.zustand->aktiv || !a.werte || !a.nachweisWerte) continue;
        if (a.zustand->bits == vorher[(size_t)i]) continue;  // the proof left the row alone
        bool endlich = Endlich(a.nachweisWerte, l.werte);
        for (int k = ZEILE_N; k < ZEILE_WERTE && endlich; ++k)
            if ((gelesen >> k) & 1u) endlich = std::isfinite(a.werte[k]);
        if (endlich) continue;
        for (int k = 0; k < l.werte; ++k)
            if (!std::isfinite(a.nachweisWerte[k])) a.nachweisWerte[k] = -1.0;
        a.nachweisWerte[0] = -1.0;
        if (!(a.zustand->bits & ABSCHNITT_WARNUNG)) Setze(a, 0x41);
        namen->push_back(Zeilenname(a));
        (*zeilen)[(size_t)i] = true;
    }
}

// The proof of the current list that owns the data record.
const Nachweis* Nachweis_Der_Daten(const NachweisDaten* nd)
{
    const int n = Count_Nachweisliste(AktuelleNachweisliste);
    for (int i = 0; i < n; ++i) {
        const Nachweis* p = Get_Nachweis(AktuelleNachweisliste, i);
        if (p && p->userData == nd) return p;
    }
    return nullptr;
}

}  // namespace

namespace {

// A load case of the fatigue load models: its folder, or one around it, is LM3 (the vehicle of
// road bridges, code 121) or the UIC 71 positions (LM71, code 123).
bool Ermuedungslast(const Lastfall* lf)
{
    for (const Lastfallgruppe* g = lf ? lf->group : nullptr; g; g = g->parent)
        if (g->attribute == 121 - 101 || g->attribute == 123 - 101) return true;
    return false;
}

// The values of a load case at the point (null when the window does not hold it).
const double* Lastfall_Am_Punkt(const Lastfall* lf, int point)
{
    const XtrErgebnisDatei& d = LastfallErgebnisse;
    for (int p = 0; p < d.fensterFaelle && d.fallNummern; ++p) {
        if (Get_Run_Lastfall(p) != lf) continue;
        ErgebnisMatrix view{};
        if (!Get_Lastfall_Ergebnis_Punkt(d.fallNummern[p], p + 1, point, &LastfallErgebnisse, 1,
                                         NW_ZEILE_WERTE, &view))
            return nullptr;
        return view.werte;
    }
    return nullptr;
}

// The terms of a row's provenance that belong to the fatigue load models, summed with their
// factors; false when none of them carries a value. `terme` is set when the provenance names
// load cases at all.
bool Zyklischer_Anteil(const Abschnitt& a, int point, double* c, bool* terme)
{
    for (int k = 0; k < NW_ZEILE_WERTE; ++k) c[k] = 0.0;
    const ExtrInfoCell* cell = a.herkunft;
    const ExtrInfoGrid* g = cell ? cell->grid : nullptr;
    bool last = false;
    for (int32_t i = cell && g && g->pool ? cell->first : -1; i >= 0; i = g->pool[i].next) {
        const ExtrInfoEntry& e = g->pool[i];
        if (!(e.kind & EXTRINFO_LASTFALL_TERM)) continue;
        *terme = true;
        const Lastfall* lf = static_cast<const Lastfall*>(e.object);
        if (!Ermuedungslast(lf)) continue;
        const double* w = Lastfall_Am_Punkt(lf, point);
        if (!w) continue;
        const double f = static_cast<double>(e.factor1) * static_cast<double>(e.factor2);
        for (int k = 0; k < NW_ZEILE_WERTE; ++k) {
            c[k] += f * w[k];
            last = last || (f != 0.0 && w[k] != 0.0);
        }
    }
    return last;
}

// The values of the rows before the basic combination replaced them.
struct Grundkombination {
    std::vector<std::vector<double>> werte;
};

// The damage-equivalent fatigue checks (343, 543): the non-cyclic actions form one basic
// combination, the same in every row (DIN FB 102 II-4.3.7.5 with Anhang 106, EN 1992-1-1 6.8.3
// (3) and 6.8.4), so that the ranges come from the fatigue load model alone. Every row becomes
// the basic combination plus its own terms of LM3 or LM71. The basic combination is the
// non-cyclic part with the largest tensile corner stress of all rows, the most unfavourable
// state of the steel; of equal ones a row without fatigue load, whose combination it is.
// Returns 1 when the rows have their basic combination, -1 when no row holds a fatigue load, 0
// when no row names its load cases (rows given as values): both leave the rows unchanged.
int Setze_Grundkombination(ErmuedungsErgebnis* e, int point, AbschnittsListe* rows,
                           Grundkombination* alt)
{
    const int n = rows->anzahl > 0 ? rows->anzahl : 0;
    std::vector<std::vector<double>> zyklisch((size_t)n, std::vector<double>(NW_ZEILE_WERTE, 0.0));
    std::vector<bool> mit_last((size_t)n, false);
    bool last = false, terme = false;
    int basis = -1;
    double zug = 0.0;
    for (int i = 0; i < n; ++i) {
        const Abschnitt& a = rows->eintraege[i];
        if (!a.zustand || !a.zustand->aktiv || !a.werte) continue;
        double* c = zyklisch[(size_t)i].data();
        mit_last[(size_t)i] = Zyklischer_Anteil(a, point, c, &terme);
        last = last || mit_last[(size_t)i];
        double s = a.werte[12] - c[12];
        for (int k = 13; k < 16; ++k) s = std::max(s, a.werte[k] - c[k]);
        const bool besser = basis < 0 || s > zug + 1e-9 ||
                            (s > zug - 1e-9 && mit_last[(size_t)basis] && !mit_last[(size_t)i]);
        if (besser) basis = i, zug = s;
    }
    if (!last || basis < 0) return terme ? -1 : 0;
    double b[NW_ZEILE_WERTE];
    const Abschnitt& r = rows->eintraege[basis];
    for (int k = 0; k < NW_ZEILE_WERTE; ++k) b[k] = r.werte[k] - zyklisch[(size_t)basis][(size_t)k];
    alt->werte.assign((size_t)n, std::vector<double>());
    for (int i = 0; i < n; ++i) {
        Abschnitt& a = rows->eintraege[i];
        if (!a.zustand || !a.zustand->aktiv || !a.werte) continue;
        alt->werte[(size_t)i].assign(a.werte, a.werte + NW_ZEILE_WERTE);
        for (int k = 0; k < NW_ZEILE_WERTE; ++k) a.werte[k] = b[k] + zyklisch[(size_t)i][(size_t)k];
    }
    char kombination[160] = "";
    if (r.herkunft) Format_ExtrInfo_Label(kombination, sizeof kombination, r.herkunft, 0, nullptr);
    crt_snprintf(e->grundkombination, sizeof e->grundkombination, "%s%s", kombination,
                 mit_last[(size_t)basis] ? " ohne die Lastfälle des Ermüdungslastmodells" : "");
    return 1;
}

void Stelle_Zeilen_Her(const Grundkombination& alt, AbschnittsListe* rows)
{
    for (size_t i = 0; i < alt.werte.size() && (int)i < rows->anzahl; ++i)
        if (!alt.werte[i].empty())
            std::memcpy(rows->eintraege[i].werte, alt.werte[i].data(), NW_ZEILE_WERTE * sizeof(double));
}

}  // namespace

void Reset_Bruecke_Element_Nachweis(void) { g_material.schluessel = -1; }

// Notes the element's proof as not proven, by its name or, without one, its code.
static void Note_Nicht_Gefuehrt(const Lauf& l, const NachweisDaten* nd, const char* grund)
{
    const Nachweis* p = Nachweis_Der_Daten(nd);
    char text[32];
    crt_snprintf(text, sizeof text, "Nachweistyp %d", l.code);
    Note_Bruecke_Nicht_Gefuehrt(l.absolut, p ? p->header.number : 0,
                                p && p->header.name && *p->header.name ? p->header.name : text, grund);
}

// A fatigue proof that could not be made, or whose struts could not be proved, says why.
static void Ermuedung_Nicht_Gefuehrt(const Lauf& l, const NachweisDaten* nd, AbschnittsListe* rows)
{
    if (l.nc->regel != REGEL_ERMUEDUNG_VEREINFACHT && l.nc->regel != REGEL_ERMUEDUNG_SCHWINGBREITEN) return;
    const ErmuedungsErgebnis& e = l.ermuedung;
    char grund[200];
    if (e.nicht_gefuehrt == ERMUEDUNG_NICHT_GEFUEHRT_SPANNLAGEN) {
        Nicht_Gefuehrt(rows);
        crt_snprintf(grund, sizeof grund, "nicht geführt: mehr als %d Spannstahllagen", (int)BR_SPANNLAGEN_MAX);
    } else if (e.nicht_gefuehrt == ERMUEDUNG_NICHT_GEFUEHRT_OHNE_LAST) {
        Nicht_Gefuehrt(rows);
        crt_snprintf(grund, sizeof grund, "nicht geführt: keine Ermüdungslast vorhanden");
    } else if (const char* steg = Ermuedung_Steg_Grund(e.steg_fehler)) {
        crt_snprintf(grund, sizeof grund, "Druckstrebennachweis nicht geführt: %s", steg);
    } else {
        return;
    }
    Note_Nicht_Gefuehrt(l, nd, grund);
}

int Calc_Bruecke_Element_Nachweis(NachweisDaten* nd, int element, AbschnittsListe* rows)
{
    if (!nd || !rows) return 0;
    const float* reals = Get_Bruecke_Parameter(element);
    if (!reals) return 0;
    Lauf* lp = static_cast<Lauf*>(std::calloc(1, sizeof(Lauf)));
    if (!lp) return 0;
    // The work record and what it holds go on every way out, a calculation broken off included.
    struct Freigabe {
        Lauf* l;
        ~Freigabe()
        {
            Free_Ergebnisse(*l);
            Free_NachweisQuerschnitt(&l->inp);
            std::free(l);
        }
    } freigabe{lp};
    Lauf& l = *lp;
    l.app = Get_Lauf_Anwendungsnummer();
    l.nd = nd;
    l.code = nd->code;
    l.p0 = nd->ints && nd->nInts > 0 ? nd->ints[0] : 0;
    l.p1 = nd->ints && nd->nInts > 1 ? nd->ints[1] : 0;
    l.element = element;
    l.absolut = Get_Absolute_Element_Index(element);
    l.p22 = reals[PARAM_STELLE];
    l.winkel = reals[PARAM_WINKEL];
    static const BrNachweiscode kOhneEintrag = {0, REGEL_KEINE, 1, 0, false, 1, 0, false};
    l.nc = Find_Br_Nachweiscode(l.code);
    if (!l.nc) l.nc = &kOhneEintrag;
    l.eurocode = Get_Nachweiscode_Familie(l.code) == NORM_EUROCODE;
    l.werte = l.nc->werte;
    const int nummer = (int)reals[PARAM_MATERIAL];
    Read_Bruecke_Material(&g_material, nummer, nummer, l.app);
    l.kopf = g_material.teil1.bytes;
    l.rumpf = g_material.teil2.bytes;
    Load_Bruecke_Element(&l.inp, element, reals, g_material);
    JUVCheckAlloc("qeltnchw", 507, "Calc_Bruecke_Element_Nachweis");
    if (l.eurocode) l.inp.norm = NORM_EUROCODE;
    l.typ = l.inp.querschnitt.werte[0].typ;
    l.kasten = l.typ == QUERSCHNITT_HOHLKASTEN;
    l.spannglieder = l.inp.spannstahl.anzahl > 0;
    l.biegung.eta_max = l.biegungFB.eta_max = 0.0;

    // No proof runs on a section without positive area and second moments, nor on a grade its
    // code has no values of.
    QuerschnittPruefung pruefung;
    Pruefe_Bruecke_Element(element, reals, g_material, l.inp, &pruefung);
    if (!pruefung.querschnitt && l.eurocode && Ohne_Tabellenwerte(l.inp.querschnitt.material)) {
        pruefung.querschnitt = 1;
        crt_snprintf(pruefung.text, sizeof pruefung.text, "%s", kOhneTabellenwerte);
    }
    if (pruefung.querschnitt) {
        Nicht_Gefuehrt(rows);
        char grund[240];
        crt_snprintf(grund, sizeof grund, "nicht geführt: %s", pruefung.text);
        // The creep-producing collectives prove nothing: the first proof notes and warns.
        const bool nachweis = Is_Br_Nachweis(l.code);
        const bool erster = !Get_Bruecke_Nicht_Gefuehrt(l.absolut, 0, nullptr, nullptr, nullptr);
        if (nachweis) Note_Nicht_Gefuehrt(l, nd, grund);
        if (erster && nachweis) Log_Nachweis_Message(0, NW_MELDUNG_WARNUNG, "Element %d: %s", l.absolut + 1, grund);
        return 0;
    }

    // Foot bridges need no fatigue proof (EN 1992-2 6.8.1 (102) a), DIN FB 102 4.3.7.1 (102) a)):
    // the proof's heading says so (Print_Bruecke_Nachweis_Regel); rows the combinations did not
    // form are not proved either.
    if ((l.nc->regel == REGEL_ERMUEDUNG_VEREINFACHT || l.nc->regel == REGEL_ERMUEDUNG_SCHWINGBREITEN) &&
        NachweisGlobaleinstellungen.werte.brueckenTyp == BRUECKE_GEHWEG)
        return 0;
    if (l.nc->zustand && !l.eurocode) l.fbGefunden = Read_Br350_Record(&l.fb, l.absolut) == 0;
    if (l.nc->zustand && l.eurocode) l.ecGefunden = Read_Br550_Record(&l.ec, l.absolut) == 0;
    if (l.app == 67) {
        l.ec.state = 2;
        l.ecGefunden = true;
    }
    // A stored record brings only its leading 72 bytes.
    l.fb.rows = l.ec.rows = nullptr;
    l.fb.count = l.ec.count = 0;

    std::vector<int32_t> vorher((size_t)(rows->anzahl > 0 ? rows->anzahl : 0), 0);
    for (int i = 0; i < rows->anzahl; ++i)
        if (rows->eintraege[i].zustand) vorher[(size_t)i] = rows->eintraege[i].zustand->bits;
    Grundkombination grund;
    const bool schwingbreiten = l.nc->regel == REGEL_ERMUEDUNG_SCHWINGBREITEN;
    if (schwingbreiten && Setze_Grundkombination(&l.ermuedung, element, rows, &grund) < 0)
        l.ermuedung.nicht_gefuehrt = ERMUEDUNG_NICHT_GEFUEHRT_OHNE_LAST;
    const Regel regel = kRegeln[l.nc->regel];
    for (int pass = 0; regel && !(schwingbreiten && l.ermuedung.nicht_gefuehrt) &&
                       pass < l.nc->durchgaenge; ++pass) {
        l.ende = false;
        for (int i = 0; i < rows->anzahl && !l.ende; ++i) {
            Abschnitt& a = rows->eintraege[i];
            if (!a.zustand || !a.zustand->aktiv || !a.werte || !a.nachweisWerte) continue;
            regel(l, a, pass);
        }
    }
    Ermuedung_Nicht_Gefuehrt(l, nd, rows);
    Markiere_Fehler(l, rows);
    Schubbruch_Buegel(l, rows);
    Schub_Buegel(l, rows);
    std::vector<std::string> nicht_endlich;
    std::vector<bool> nicht_endliche_zeilen;
    Nicht_Endliche_Zeilen(l, rows, vorher, &nicht_endlich, &nicht_endliche_zeilen);
    if (l.nc->regel == REGEL_RANDSPANNUNGEN && !l.eurocode) Write_Br350_Record(&l.fb, l.absolut);
    if (l.nc->regel == REGEL_RANDSPANNUNGEN && l.eurocode) Write_Br550_Record(&l.ec, l.absolut);

    const int info = Get_Element_Info_Value(element);
    const bool liste = Begin_Detailpunkt_Block(element, 1) && info && ErgebnisListing;
    // The verdicts of the block, made from the proof's record whether it is listed or not. A
    // record whose verdicts or listed values hold a number that is no finite number, while the
    // row check above found every row finite, makes no verdict: its listed block goes through a
    // buffer that drops the verdict lines and says so.
    BrVerdikte verdikte{};
    FILE* puffer = liste && nicht_endlich.empty() ? std::tmpfile() : nullptr;
    const int gelistet = Listing(l, liste ? info : 0, liste ? (puffer ? puffer : ErgebnisListing) : nullptr, &verdikte);
    const bool unendlich = nicht_endlich.empty() && verdikte.nicht_endlich;
    if (puffer) {
        std::string block;
        std::rewind(puffer);
        char stueck[4096];
        for (size_t k; (k = std::fread(stueck, 1, sizeof stueck, puffer)) > 0;) block.append(stueck, k);
        std::fclose(puffer);
        if (unendlich) Br_Block_Ohne_Urteil(&block);
        std::fwrite(block.data(), 1, block.size(), ErgebnisListing);
    }
    if (gelistet == 0) {
        Nicht_Gefuehrt(rows);
    } else if (unendlich) {
        Nicht_Gefuehrt(rows);
        if (Is_Br_Nachweis(l.code)) Note_Nicht_Gefuehrt(l, nd, "nicht geführt: Werte, die keine endlichen Zahlen sind");
    } else {
        Verdikte_In_Ausnutzung(l, rows, vorher, nicht_endliche_zeilen, verdikte);
    }
    if (!nicht_endlich.empty() && Is_Br_Nachweis(l.code)) {
        if (liste) {
            std::vector<const char*> namen;
            for (const std::string& n : nicht_endlich) namen.push_back(n.c_str());
            Print_Nachweis_Nicht_Endlich(ErgebnisListing, namen.data(), (int)namen.size());
        }
        Note_Nicht_Gefuehrt(l, nd, "nicht erfüllt: Werte, die keine endlichen Zahlen sind");
    }
    Stelle_Zeilen_Her(grund, rows);
    return 0;
}
