// Loading an element's proof section: interpolation between the element's library sections,
// decomposition, reinforcement, materials, tendons and section values, with the per-element
// caches "Brq2.tmp" (the whole proof section) and "Brqu.tmp" (the value blocks), and under the
// module applications the sections built in the calculation, of which every load gets a copy.
#include "bridge/proof_section/brqinp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/br_teilflaeche.h"
#include "itools/geo_clip.h"
#include "dozuriro/extraction/appextr_points.h"
#include "bridge/proof_section/br_zerlegung.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/nchwdata.h"
#include "bridge/materials/vspgnchw.h"
#include "platform/msvcrt/msvcrt.h"
#include "record/laufzustand.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const double kTol = BR_GEO_TOL;
const int kWerteBytes = NW_VARIANTEN * static_cast<int>(sizeof(NachweisWertesatz));
static_assert(NW_VARIANTEN * sizeof(NachweisWertesatz) == 1896, "value blocks are 1896 bytes");

bool Modul_Anwendung(int app) { return app == 53 || app == 67; }

int Norm_Der_Anwendung(int app) { return app == 11 ? 0 : 3; }

double Stabflaeche(int code)
{
    return code >= 0 && code < BEWEHRUNG_DURCHMESSER ? Stabflaechen[code] : 0.0;
}

// Bond type of a tendon type: 1 immediate, 2 subsequent, 3 none, 4 external.
int Verbundart(const Spannstahltyp& t) { return t.flags[5]; }
// Duct area of one tendon of the type, cm².
double Hullrohrflaeche(const Spannstahltyp& t) { return t.hullrohrWerte[1]; }

// ---- Cache record ------------------------------------------------------------------------------

struct Puffer {
    std::vector<unsigned char> bytes;
    void Put(const void* p, size_t n)
    {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    template <typename T>
    void Put(const T& v)
    {
        Put(&v, sizeof v);
    }
};

struct Leser {
    int handle, satz, offset;
    bool gut;
    void Get(void* p, int n)
    {
        if (!gut || n <= 0) return;
        gut = vioRdPrt(handle, satz, offset, p, n) == n;
        offset += n;
    }
    template <typename T>
    void Get(T& v)
    {
        Get(&v, static_cast<int>(sizeof v));
    }
};

int Umriss_Zahl(const NachweisQuerschnitt& nq, int v) { return nq.umriss[v].anzahl; }

void Write_Cache_Record(InpDatensatz* inp, Puffer* p)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    Spannstahltabelle& sp = inp->spannstahl;
    p->Put(nq.name, 22);
    for (int v = 0; v < NW_VARIANTEN; ++v) p->Put(nq.umriss[v].anzahl);
    p->Put(nq.anzLagen);
    p->Put(nq.brueckenArt);
    p->Put(nq.buegelneigung4227);
    p->Put(nq.buegelneigungFB);
    p->Put(nq.mindestBuegel);
    p->Put(sp.allokiert);
    p->Put(sp.anzahl);
    p->Put(sp.reserviert);
    p->Put(nq.werte);
    p->Put(nq.mitwBreite);
    // Every variant with its own count: a cut box outline has one point more than variant 0.
    for (int v = 0; v < NW_VARIANTEN; ++v)
        for (int i = 0; i < Umriss_Zahl(nq, v); ++i) {
            p->Put(nq.umriss[v].y[i]);
            p->Put(nq.umriss[v].z[i]);
        }
    p->Put(nq.stege);
    const int lagen = nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2];
    if (nq.lagen) p->Put(nq.lagen, sizeof(NachweisBewehrungslage) * lagen);
    p->Put(nq.steigungen);
    p->Put(inp->norm);
    p->Put(nq.faktoren);
    p->Put(nq.material);
    p->Put(sp.eingabeModus);
    p->Put(sp.naechsteSeite);
    p->Put(sp.yp);
    p->Put(sp.zp);
    p->Put(sp.eModul);
    const Spannstahltyp leerTyp = {};
    const Spannstahllage leereLage = {};
    for (int i = 0; i < sp.anzahl; ++i) {
        p->Put(sp.typen && i < sp.allokiert ? sp.typen[i] : leerTyp);
        p->Put(sp.lagen ? sp.lagen[i] : leereLage);
    }
    p->Put(nq.kriechen4227);
    p->Put(nq.kriechenEC2);
    p->Put(nq.gruppen);
}

// The cached section of the element: true when read whole.
bool Read_Cache_Record(InpDatensatz* inp, int element)
{
    char name[BR_NAME_MAX];
    if (!Build_Br_Dateiname(name, BrTempDateien[BR_DATEI_QUERSCHNITT].name) || !vioExist(name))
        return false;
    const int h = Open_Br_Record_File(BR_DATEI_QUERSCHNITT, 0, VIO_LESEN_SCHREIBEN);
    if (h < 0) return false;
    int32_t nummer = -1;
    if (vioRdPrt(h, element, 0, &nummer, 4) != 4 || nummer != element) return false;
    NachweisQuerschnitt& nq = inp->querschnitt;
    Spannstahltabelle& sp = inp->spannstahl;
    Leser r{h, element, 4, true};
    r.Get(nq.name, 22);
    for (int v = 0; v < NW_VARIANTEN; ++v) r.Get(nq.umriss[v].anzahl);
    r.Get(nq.anzLagen);
    r.Get(nq.brueckenArt);
    r.Get(nq.buegelneigung4227);
    r.Get(nq.buegelneigungFB);
    r.Get(nq.mindestBuegel);
    r.Get(sp.allokiert);
    r.Get(sp.anzahl);
    r.Get(sp.reserviert);
    r.Get(nq.werte);
    r.Get(nq.mitwBreite);
    const int n0 = nq.umriss[0].anzahl;
    bool plausibel = r.gut && n0 >= 0 && n0 <= 1000 && sp.anzahl >= 0 && sp.anzahl <= 10000 &&
                     sp.allokiert >= 0 && sp.allokiert <= 10000;
    for (int v = 1; v < NW_VARIANTEN; ++v)
        plausibel = plausibel && nq.umriss[v].anzahl >= 0 &&
                    nq.umriss[v].anzahl <=
                        n0 + (nq.werte[0].typ == QUERSCHNITT_HOHLKASTEN ? NW_UMRISS_ZUSATZ : 0);
    for (int32_t l : nq.anzLagen) plausibel = plausibel && l >= 0 && l <= 1000;
    if (!plausibel) return false;
    const int zahlen[NW_VARIANTEN] = {nq.umriss[0].anzahl, nq.umriss[1].anzahl, nq.umriss[2].anzahl};
    // Allocate for the counts of variant 0 (with the extra points of a box), then restore them.
    for (int v = 1; v < NW_VARIANTEN; ++v) nq.umriss[v].anzahl = n0;
    nq.anzStabgruppen = 0;
    Init_NachweisQuerschnitt(inp);
    for (int v = 0; v < NW_VARIANTEN; ++v) nq.umriss[v].anzahl = zahlen[v];
    Alloc_Spannstahllagen(&sp);
    for (int v = 0; v < NW_VARIANTEN; ++v)
        for (int i = 0; i < zahlen[v]; ++i) {
            r.Get(nq.umriss[v].y[i]);
            r.Get(nq.umriss[v].z[i]);
        }
    r.Get(nq.stege);
    const int lagen = nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2];
    r.Get(nq.lagen, static_cast<int>(sizeof(NachweisBewehrungslage)) * lagen);
    r.Get(nq.steigungen);
    int32_t norm = 0;
    r.Get(norm);
    r.Get(nq.faktoren);
    r.Get(nq.material);
    r.Get(sp.eingabeModus);
    r.Get(sp.naechsteSeite);
    r.Get(sp.yp);
    r.Get(sp.zp);
    r.Get(sp.eModul);
    for (int i = 0; i < sp.anzahl; ++i) {
        Spannstahltyp t;
        r.Get(t);
        if (sp.typen && i < sp.allokiert) sp.typen[i] = t;
        r.Get(sp.lagen[i]);
    }
    r.Get(nq.kriechen4227);
    r.Get(nq.kriechenEC2);
    r.Get(nq.gruppen);
    return r.gut;
}

// ---- Sections built in the calculation ---------------------------------------------------------

// Lengths of the arrays of a proof section as Init_NachweisQuerschnitt allocates them (before
// the decomposition changes the outline counts of variants 1 and 2).
struct Feldlaengen {
    int umriss[NW_VARIANTEN];
    int lagen;
    int stabgruppen;
};

Feldlaengen Feldlaengen_Von(const NachweisQuerschnitt& nq)
{
    Feldlaengen f;
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        const int extra = v > 0 && nq.werte[0].typ == QUERSCHNITT_HOHLKASTEN ? NW_UMRISS_ZUSATZ : 0;
        f.umriss[v] = (nq.umriss[v].anzahl > 0 ? nq.umriss[v].anzahl : 0) + extra;
    }
    const int lagen = nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2];
    f.lagen = lagen > 0 ? lagen : 1;
    f.stabgruppen = nq.anzStabgruppen > 0 ? nq.anzStabgruppen : 0;
    return f;
}

// The arguments a load is built from.
struct Ladung {
    int vsp, start, end, side, app;
    double x, length;
    MaterialTeil1 teil1;
    MaterialTeil2 teil2;
};

bool Gleich(const Ladung& a, const Ladung& b)
{
    return a.vsp == b.vsp && a.start == b.start && a.end == b.end && a.side == b.side &&
           a.app == b.app && std::memcmp(&a.x, &b.x, sizeof a.x) == 0 &&
           std::memcmp(&a.length, &b.length, sizeof a.length) == 0 &&
           std::memcmp(&a.teil1, &b.teil1, sizeof a.teil1) == 0 &&
           std::memcmp(&a.teil2, &b.teil2, sizeof a.teil2) == 0;
}

// An element as it was built, never handed out itself: the proofs change the section they get
// (additional reinforcement in the layers, section models, result records, the code family).
struct Gebaut {
    Ladung ladung;
    Feldlaengen laengen;
    InpDatensatz inp;
    int ergebnis;
    bool geprueft;  // pruefung made (on the first request)
    QuerschnittPruefung pruefung;
};

std::unordered_map<int, Gebaut>& Gebaute()
{
    static std::unordered_map<int, Gebaut> gebaute;
    return gebaute;
}

// The entry Gebaut_Fuer found last: the load cases of an element ask for it one after the
// other. The map's entries stay where they are until it is cleared, which drops it.
int g_zuletzt_element = -1;
Gebaut* g_zuletzt = nullptr;

// The build of the element cached for the load, or null.
Gebaut* Gebaut_Fuer(int element, const Ladung& ladung)
{
    Gebaut* g = g_zuletzt && g_zuletzt_element == element ? g_zuletzt : nullptr;
    if (!g) {
        auto it = Gebaute().find(element);
        if (it == Gebaute().end()) return nullptr;
        g = &it->second;
        g_zuletzt_element = element;
        g_zuletzt = g;
    }
    return Gleich(g->ladung, ladung) ? g : nullptr;
}

// The point window whose elements the builds are: a pass loads an element only within its own
// window, so the builds of a window are freed when the first element of the next is built, and
// the cache holds one window's elements, not the member's.
int32_t g_gebaut_fenster = -1;

// A copy of the n elements of an array; an empty array is made of one element, as the build
// makes it.
template <typename T>
T* Kopie(const T* von, int n)
{
    if (!von) return nullptr;
    const size_t k = n > 0 ? static_cast<size_t>(n) : 1;
    T* p = static_cast<T*>(JUV_MALLOC(k * sizeof(T)));
    if (!p) {
        // As the build ends on missing memory.
        Log_Nachweis_Message(9901, NW_MELDUNG_FEHLER, "%s %s ", "", "Nachweisinitialisierung");
        std::exit(0);
    }
    std::memcpy(p, von, sizeof(T) * k);
    return p;
}

// A copy of a freshly built section with arrays of its own; false (nothing copied) when the
// section holds models or results, which a fresh build never has.
bool Copy_Element(const InpDatensatz& von, const Feldlaengen& f, InpDatensatz* nach)
{
    const NachweisQuerschnitt& q = von.querschnitt;
    for (const PluvenQuerschnitt* m : q.modelle)
        if (m) return false;
    const NachweisErgebnisse& e = q.ergebnisse;
    for (const double* p : e.felder)
        if (p) return false;
    for (const double* p : e.weitere)
        if (p) return false;
    if (e.eintraege1 || e.eintraege2 || e.eintraege3 || e.neben3 || e.letztes) return false;
    std::memcpy(nach, &von, sizeof von);
    NachweisQuerschnitt& n = nach->querschnitt;
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        n.umriss[v].y = Kopie(q.umriss[v].y, f.umriss[v]);
        n.umriss[v].z = Kopie(q.umriss[v].z, f.umriss[v]);
    }
    n.lagen = Kopie(q.lagen, f.lagen);
    n.stabgruppen = Kopie(q.stabgruppen, f.stabgruppen);
    nach->spannstahl.lagen = Kopie(von.spannstahl.lagen, von.spannstahl.anzahl);
    nach->spannstahl.typen = Kopie(von.spannstahl.typen, von.spannstahl.allokiert);
    return true;
}

// ---- Building --------------------------------------------------------------------------------

double Mitte(const double* v, int a, int b) { return (v[a] + v[b]) / 2.0; }

// Edges of a library section: top z, first side y, bottom z, second side y.
bool Randkanten(const BrueckenQuerschnitt& q, double kante[4])
{
    static const int kPunkte[4][4] = {
        {0, 1, 2, 3}, {0, 1, 5, 6}, {0, 1, 6, 7}, {16, 4, 9, 11}};  // top pair, bottom pair
    static const int kSeiten[4][4] = {{0, 3, 1, 2}, {6, 7, 4, 5}, {9, 10, 3, 4}, {12, 13, 7, 8}};
    if (q.typ < 0 || q.typ > 3 || !q.konturY) return false;
    const int* p = kPunkte[q.typ];
    const int* s = kSeiten[q.typ];
    const int hoechster = q.typ == QUERSCHNITT_HOHLKASTEN ? 16 : q.typ == QUERSCHNITT_DOPPELT ? 10 : 7;
    if (q.anzPunkte <= hoechster) return false;
    kante[0] = Mitte(q.konturZ, p[0], p[1]);
    kante[1] = Mitte(q.konturY, s[0], s[1]);
    kante[2] = Mitte(q.konturZ, p[2], p[3]);
    kante[3] = Mitte(q.konturY, s[2], s[3]);
    return true;
}

void Calc_Steigungen(NachweisQuerschnitt* nq, const BrueckenQuerschnitt& a,
                     const BrueckenQuerschnitt& b, double laenge)
{
    for (double& s : nq->steigungen) s = 0.0;
    if (a.typ == QUERSCHNITT_KREISRING) {
        if (a.anzPunkte < 1 || b.anzPunkte < 1) return;
        const double d = b.konturZ[0] - a.konturZ[0];
        if (std::fabs(d) >= kTol)
            for (double& s : nq->steigungen) s = d / (100.0 * laenge);
        return;
    }
    double ka[4], kb[4];
    if (!Randkanten(a, ka) || !Randkanten(b, kb)) return;
    for (int i = 0; i < 4; ++i) {
        const bool inZ = i % 2 == 0;
        // The value blocks are packed: their doubles are read by value, never bound.
        double ca = a.werte.ys, cb = b.werte.ys;
        if (inZ) ca = a.werte.zs, cb = b.werte.zs;
        const double d = (kb[i] - cb) - (ka[i] - ca);
        if (std::fabs(d) >= kTol) nq->steigungen[i] = d / (100.0 * laenge);
    }
}

// Steps 6 to 8: values between a and b, the layer source, layers, values and widths.
void Interpolate_Arbeitsquerschnitt(BrueckenQuerschnitt* q, const BrueckenQuerschnitt& a,
                                    const BrueckenQuerschnitt& b, double x, int quelle)
{
    auto mix = [x](double va, double vb) { return va + x * (vb - va); };
    const bool gleich = b.typ == a.typ && b.anzPunkte == a.anzPunkte && b.konturY && a.konturY;
    if (gleich) {
        for (int i = 0; i < q->anzPunkte && i < a.anzPunkte; ++i) {
            q->konturY[i] = mix(a.konturY[i], b.konturY[i]);
            q->konturZ[i] = mix(a.konturZ[i], b.konturZ[i]);
        }
        if (a.typ == QUERSCHNITT_HOHLKASTEN)
            for (int s = 0; s < 2; ++s)
                for (int k = 0; k < 4; ++k) {
                    q->werte.stegY[s][k] = mix(a.werte.stegY[s][k], b.werte.stegY[s][k]);
                    q->werte.stegZ[s][k] = mix(a.werte.stegZ[s][k], b.werte.stegZ[s][k]);
                }
        for (int c = 0; c < MITW_BREITE_FAELLE; ++c) {
            MitwirkendeBreite1075& m = q->mitwBreiten1075[c];
            const MitwirkendeBreite1075 &ma = a.mitwBreiten1075[c], &mb = b.mitwBreiten1075[c];
            m.stelle = mix(ma.stelle, mb.stelle);
            for (int k = 0; k < KRAGARME_MAX; ++k) {
                m.kragarmBreite[k] = mix(ma.kragarmBreite[k], mb.kragarmBreite[k]);
                m.mitwBreite[k] = mix(ma.mitwBreite[k], mb.mitwBreite[k]);
            }
            MitwirkendeBreiteEC2& e = q->mitwBreitenEC2[c];
            const MitwirkendeBreiteEC2 &ea = a.mitwBreitenEC2[c], &eb = b.mitwBreitenEC2[c];
            e.stelle = mix(ea.stelle, eb.stelle);
            for (int k = 0; k < KRAGARME_MAX; ++k) {
                e.kragarmBreite[k] = mix(ea.kragarmBreite[k], eb.kragarmBreite[k]);
                e.voutenZuschlag[k] = mix(ea.voutenZuschlag[k], eb.voutenZuschlag[k]);
                e.mitwBreite[k] = mix(ea.mitwBreite[k], eb.mitwBreite[k]);
            }
        }
        q->werte.wanddickeDIN = mix(a.werte.wanddickeDIN, b.werte.wanddickeDIN);
        q->werte.wanddickeEC2 = mix(a.werte.wanddickeEC2, b.werte.wanddickeEC2);
    }
    const BrueckenQuerschnitt* lagen = quelle == 1 ? &a : quelle >= 2 ? &b : nullptr;
    if (lagen && lagen->bewehrung.bewehrungslagen && lagen->bewehrung.anzRandlagen ==
                                                         q->bewehrung.anzRandlagen &&
        lagen->bewehrung.anzZusatzlagen == q->bewehrung.anzZusatzlagen) {
        Bewehrungslage* eigene = q->bewehrung.bewehrungslagen;
        q->bewehrung.anzRandlagen = lagen->bewehrung.anzRandlagen;
        q->bewehrung.anzZusatzlagen = lagen->bewehrung.anzZusatzlagen;
        const int n = q->bewehrung.anzRandlagen + q->bewehrung.anzZusatzlagen;
        for (int i = 0; i < n; ++i) eigene[i] = lagen->bewehrung.bewehrungslagen[i];
    }
    QuerschnittsWerte& w = q->werte;
    Preset_Bewehrungslagen(q->typ, &q->bewehrung, q->konturY, q->konturZ, q->anzPunkte, w.hoehe,
                           w.innenDurchmesser);
    Calc_Querschnittswerte(q);
    Calc_Mitwirkende_Breiten_DIN1075(q->typ, q->konturY, q->konturZ, q->anzPunkte,
                                     q->mitwBreiten1075, w.anzKragarme);
    Calc_Mitwirkende_Breiten_EC2(q->typ, q->konturY, q->konturZ, q->anzPunkte, q->mitwBreitenEC2,
                                 w.anzKragarme);
}

// The grades of the member options; a table concrete takes the modulus of the code family.
void Set_Materialien(NachweisMaterial* m, const MaterialNachweisOptionen& o, int norm)
{
    m->betonSorte = o.betonSorte;
    m->betonstahlSorte = o.betonstahlSorte;
    Init_Beton_B_Grade(&m->beton4227, o.betonsorte4227);
    Init_Betonstahl_BSt_Grade(&m->stahl4227, o.betonstahl4227);
    if (o.betonSorte <= 4) {
        Init_Beton_B_Grade_Converted(&m->beton, o.betonSorte);
    } else if (o.betonSorte <= 19) {
        Init_Beton_C_Grade_Norm(&m->beton, o.betonSorte - 5, 0, 25.0, norm);
    } else {
        BetonSorte& b = m->beton;
        std::memset(&b, 0, sizeof b);
        std::strcpy(b.name, "Frei");
        b.f_ck = o.freierBeton.fck;
        b.eps_c2 = o.freierBeton.epsC2;
        b.eps_c2u = o.freierBeton.epsC2u;
        b.n = o.freierBeton.n;
        b.E_cm = o.freierBeton.E;
        b.density = 2200.0;
        Get_Beton_Dehnungen(&b.eps_c1, &b.eps_c1u, b.f_ck);
    }
    if (o.betonstahlSorte <= 2) {
        Init_Betonstahl_BSt_Grade_Converted(&m->stahl, o.betonstahlSorte);
    } else if (o.betonstahlSorte <= 4) {
        Init_Betonstahl_BSt500_Grade(&m->stahl, o.betonstahlSorte - 3);
    } else {
        BetonstahlSorte& s = m->stahl;
        std::memset(&s, 0, sizeof s);
        std::strcpy(s.name, "Frei");
        s.f_yk = o.freierStahl.fyk;
        s.f_tk = o.freierStahl.ftk;
        s.eps_su = o.freierStahl.epsSu;
        s.E_s = o.freierStahl.Es;
    }
}

void Set_Mitw_Slot(NachweisMitwBreite* s, int32_t modus, int32_t system, double spannweite,
                   double stelle, const double* mitw, const double* kragarm)
{
    s->modus = modus;
    s->system = system;
    s->spannweite = spannweite;
    s->stelle = stelle;
    for (int k = 0; k < KRAGARME_MAX; ++k) {
        s->mitwBreite[k] = mitw[k];
        s->kragarmBreite[k] = kragarm[k];
    }
}

// Where a tendon layer acts on the section: a ring's layer lies evenly on the circle of radius
// `radius` about the ring's centre, any other layer at its point (radius 0).
struct Spanngliedort {
    double y, z, radius;
};

// The section as the tendons see it: a ring by its centre and outer radius (cm).
struct Ringmitte {
    bool ring;
    double y, z, r;
};

Spanngliedort Ort_Der_Lage(const Spannstahllage& l, const Ringmitte& m)
{
    if (!m.ring) return {l.d1, l.d2, 0.0};
    return {m.y, m.z, std::max(0.0, m.r - Ring_Randabstand(l))};
}

// Distances of the tendon centroid from the four sides of web 1 (cm).
void Seitenabstaende(const InpDatensatz& inp, double d[4])
{
    const Spannstahltabelle& sp = inp.spannstahl;
    const double* y = inp.querschnitt.stege.steg[0] + STEG_Y;
    const double* z = inp.querschnitt.stege.steg[0] + STEG_Z;
    for (int k = 0; k < 4; ++k) {
        const int j = (k + 1) % 4;
        d[k] = Calc_Line_Point_Distance(y[k], z[k], y[j], z[j], sp.yp, sp.zp);
    }
}

// Tendons of "BrAp.tmp": group forces, centroid, mean modulus and the nearest web side.
void Set_Spannglieder(InpDatensatz* inp)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    Spannstahltabelle& sp = inp->spannstahl;
    Read_Spannstahl_File("BrAp.tmp", &sp);
    sp.yp = sp.zp = sp.eModul = 0.0;
    for (Spanngliedgruppe& g : nq.gruppen)
        for (double& v : g.werte) v = 0.0;
    if (!sp.lagen || !sp.typen) return;
    // The depth h of a layer follows its z: the section height minus z (a ring keeps its own).
    if (nq.werte[0].typ != QUERSCHNITT_KREISRING)
        for (int i = 0; i < sp.anzahl && i < sp.allokiert; ++i) sp.lagen[i].d3 = nq.werte[0].hoehe - sp.lagen[i].d2;
    const double ys = NW_Ys(nq.werte[0], 1), zs = NW_Zs(nq.werte[0], 1);
    const Ringmitte mitte = {nq.werte[0].typ == QUERSCHNITT_KREISRING, ys, zs, nq.werte[0].hoehe / 2.0};
    double a = 0.0, ay = 0.0, az = 0.0, ae = 0.0;
    for (int i = 0; i < sp.anzahl && i < sp.allokiert; ++i) {
        const Spannstahllage& l = sp.lagen[i];
        const Spannstahltyp& t = sp.typen[i];
        const Spanngliedort o = Ort_Der_Lage(l, mitte);
        const double ap = l.d7 * t.flaeche;
        a += ap;
        ay += ap * o.y;
        az += ap * o.z;
        ae += ap * t.eModul;
        const int art = Verbundart(t);
        if (art >= 1 && art <= NW_SPANNGLIEDARTEN) {
            double* g = nq.gruppen[art - 1].werte;
            g[0] -= l.d9;
            g[1] = g[2] = g[3] = 0.0;
            g[4] += (zs - o.z) * l.d9 / 100.0;
            g[5] += (ys - o.y) * l.d9 / 100.0;
        }
    }
    if (sp.anzahl < 1 || !(a > 0.0)) return;
    sp.yp = ay / a;
    sp.zp = az / a;
    sp.eModul = ae / a;
    double d[4];
    Seitenabstaende(*inp, d);
    // Equal distances (within the geometric tolerance, above the rounding of the distance
    // routine) keep the lower side.
    double kleinster = 1e31;
    for (int k = 0; k < 4; ++k) {
        if (d[k] < kleinster - kTol) {
            kleinster = d[k];
            sp.naechsteSeite = k;
        }
    }
}

struct Werte {
    double iy, iz, iyz, ys, zs, sy, sz, a;
};

void Punkt_Dazu(Werte* w, double y, double z, double flaeche, double n)
{
    Add_Bewehrung_Line_Values(&w->iy, &w->iz, &w->iyz, &w->ys, &w->zs, &w->sy, &w->sz, &w->a, y,
                              z, y, z, flaeche, n);
}

// A tendon layer's area with the factor n - 1 at its place: a ring of radius r adds its own
// second moment r²/2 per unit area about both axes through its centre.
void Lage_Dazu(Werte* w, const Spanngliedort& o, double flaeche, double n)
{
    Punkt_Dazu(w, o.y, o.z, flaeche, n);
    const double eigen = (n - 1.0) * flaeche * o.radius * o.radius / 2.0;
    w->iy += eigen;
    w->iz += eigen;
}

void Spannglieder_Dazu(const Spannstahltabelle& sp, const Ringmitte& m, double ec, Werte* w)
{
    if (!sp.lagen || !sp.typen) return;
    for (int i = 0; i < sp.anzahl && i < sp.allokiert; ++i) {
        const Spannstahllage& l = sp.lagen[i];
        const Spannstahltyp& t = sp.typen[i];
        const int art = Verbundart(t);
        if (l.d7 > 0.0 && t.flaeche > 0.0 && (art == 1 || art == 2))
            Lage_Dazu(w, Ort_Der_Lage(l, m), l.d7 * t.flaeche, t.eModul / ec * 1000.0);
    }
}

void Store_Werte(NachweisWertesatz* b, int k, const Werte& w)
{
    NW_A(*b, k) = w.a * 1e-4;
    NW_Iy(*b, k) = w.iy * 1e-4;
    NW_Iz(*b, k) = w.iz * 1e-4;
    NW_Iyz(*b, k) = w.iyz * 1e-4;
    NW_Ys(*b, k) = w.ys;
    NW_Zs(*b, k) = w.zs;
}

}  // namespace

int Spannstahl_Naechste_Seiten(const InpDatensatz* inp)
{
    const Spannstahltabelle& sp = inp->spannstahl;
    const int seite = sp.naechsteSeite >= 0 && sp.naechsteSeite <= 3 ? sp.naechsteSeite : 0;
    if (sp.anzahl < 1 || !sp.lagen || !sp.typen) return 1 << seite;
    double d[4];
    Seitenabstaende(*inp, d);
    const double kleinster = std::fmin(std::fmin(d[0], d[1]), std::fmin(d[2], d[3]));
    int seiten = 1 << seite;
    for (int k = 0; k < 4; ++k)
        if (d[k] - kleinster < 0.1) seiten |= 1 << k;
    return seiten;
}

NachweisBewehrungslage Make_Nachweis_Bewehrungslage(const Bewehrungslage& b)
{
    NachweisBewehrungslage l = {};
    l.abstand = b.abstand;
    l.abstandMin = b.abstand2;
    l.mindestMenge = b.flaecheA;
    l.mindestFlaeche = b.flaeche2;
    l.randabstand = b.randabstand;
    l.wert10 = b.reserviert2;
    l.durchmesser = b.durchmesser;
    l.durchmesserMin = b.durchmesser2;
    l.modus = b.modus;
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        l.laenge[v] = b.laenge;
        l.flaeche[v] = b.lagenFlaeche;
        l.y1[v] = b.lageY1;
        l.z1[v] = b.lageZ1;
        l.y2[v] = b.lageY2;
        l.z2[v] = b.lageZ2;
    }
    return l;
}

void Store_Nachweis_Bewehrungslage(const NachweisBewehrungslage& l, Bewehrungslage* b)
{
    b->abstand = l.abstand;
    b->abstand2 = l.abstandMin;
    b->laenge = l.laenge[0];
    b->lagenFlaeche = l.flaeche[0];
    b->flaecheA = l.mindestMenge;
    b->flaeche2 = l.mindestFlaeche;
    b->randabstand = l.randabstand;
    b->reserviert2 = l.wert10;
    b->durchmesser = l.durchmesser;
    b->durchmesser2 = l.durchmesserMin;
    b->modus = l.modus;
    b->lageY1 = l.y1[0];
    b->lageZ1 = l.z1[0];
    b->lageY2 = l.y2[0];
    b->lageZ2 = l.z2[0];
}

void Set_Nachweis_Mitw_Breiten(NachweisQuerschnitt* nq, const BrueckenQuerschnitt& q)
{
    if (q.typ < QUERSCHNITT_PLATTENBALKEN || q.typ > QUERSCHNITT_HOHLKASTEN) return;
    const MitwirkendeBreite1075& d = q.mitwBreiten1075[0];
    const MitwirkendeBreiteEC2& e = q.mitwBreitenEC2[0];
    double mitw[KRAGARME_MAX], krag[KRAGARME_MAX];
    for (int k = 0; k < KRAGARME_MAX; ++k) {
        mitw[k] = d.mitwBreite[k];
        krag[k] = d.kragarmBreite[k];
    }
    Set_Mitw_Slot(&nq->mitwBreite[0], d.modus, d.system, d.spannweite, d.stelle, mitw, krag);
    for (int k = 0; k < KRAGARME_MAX; ++k) {
        mitw[k] = e.mitwBreite[k];
        krag[k] = e.kragarmBreite[k];
    }
    Set_Mitw_Slot(&nq->mitwBreite[1], e.modus, e.system, e.spannweite, e.stelle, mitw, krag);
}

int Calc_Nachweis_Wertesaetze(InpDatensatz* inp, int norm, int element)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    NachweisWertesatz gelesen[NW_VARIANTEN];
    if (Read_Br_Record(BR_DATEI_QUERSCHNITTSWERTE, gelesen, kWerteBytes, element) == 0) {
        std::memcpy(nq.werte, gelesen, sizeof gelesen);
        return 0;
    }
    const int typ = nq.werte[0].typ;
    const int varianten =
        typ >= QUERSCHNITT_PLATTENBALKEN && typ <= QUERSCHNITT_HOHLKASTEN ? NW_VARIANTEN : 1;
    const NachweisMaterial& m = nq.material;
    const double ec = norm == 0 ? m.beton4227.E : m.beton.E_cm;
    const double es = norm == 0 ? m.stahl4227.E_s : m.stahl.E_s;
    const double ns = ec > 0.0 ? es / ec : 1.0;
    const Spannstahltabelle& sp = inp->spannstahl;
    const int lagen = nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2];
    for (int v = 0; v < varianten; ++v) {
        const NachweisUmriss& u = nq.umriss[v];
        Werte w1 = {};
        // The ring's outline is its outer circle around (R, R): its values come from both
        // diameters.
        if (typ == QUERSCHNITT_KREISRING) {
            const double r = u.anzahl > 0 ? u.y[0] : 0.0;
            Calc_Kreisring_Section_Values(2.0 * r, nq.werte[v].innenDurchmesser, r, r, &w1.iy,
                                          &w1.iz, &w1.iyz, &w1.ys, &w1.zs, &w1.sy, &w1.sz, &w1.a);
        } else {
            Calc_Polygon_Section_Values(u.y, u.z, u.anzahl, &w1.iy, &w1.iz, &w1.iyz, &w1.ys,
                                        &w1.zs, &w1.sy, &w1.sz, &w1.a);
        }
        const Ringmitte mitte = {typ == QUERSCHNITT_KREISRING, w1.ys, w1.zs,
                                 typ == QUERSCHNITT_KREISRING && u.anzahl > 0 ? u.y[0] : 0.0};
        Werte w2 = w1, w3 = w1, w4 = w1;
        if (sp.lagen && sp.typen)
            for (int i = 0; i < sp.anzahl && i < sp.allokiert; ++i) {
                const Spannstahllage& l = sp.lagen[i];
                const Spannstahltyp& t = sp.typen[i];
                const int art = Verbundart(t);
                if (l.d7 > 0.0 && Hullrohrflaeche(t) > 0.0 && (art == 2 || art == 3))
                    Lage_Dazu(&w2, Ort_Der_Lage(l, mitte), l.d7 * Hullrohrflaeche(t), 0.0);
            }
        if (ec > 0.0) Spannglieder_Dazu(sp, mitte, ec, &w3);
        // A ring's first layers are its outer ring (cover c below the outer edge) and, with a
        // hole, its inner ring (c above the inner edge), their bars on the circle as the cracked
        // section has them (the end bars at each of its 32 nodes); the layers after them up to
        // the straight ones carry nothing.
        const double r_i = nq.werte[v].innenDurchmesser / 2.0;
        const int ringe = typ != QUERSCHNITT_KREISRING ? 0 : std::min(nq.anzLagen[0], r_i < 1.0 ? 1 : 2);
        const int gerade = typ != QUERSCHNITT_KREISRING ? 0 : nq.anzLagen[0] + nq.anzLagen[1];
        for (int i = 0; nq.lagen && i < lagen; ++i) {
            const NachweisBewehrungslage& l = nq.lagen[i];
            if (i < gerade) {
                if (i >= ringe) continue;
                const double r = i == 0 ? mitte.r - l.randabstand : r_i + l.randabstand;
                const double staebe = 32.0 * (l.stabAnzahl1[0] * Stabflaeche(l.durchmesserGruppe1) +
                                              l.stabAnzahl2[0] * Stabflaeche(l.durchmesserGruppe2));
                if (r > 0.0 && l.flaeche[v] + staebe > 0.0)
                    Lage_Dazu(&w4, {mitte.y, mitte.z, r}, l.flaeche[v] + staebe, ns);
                continue;
            }
            if (l.flaeche[v] > 0.0)
                Add_Bewehrung_Line_Values(&w4.iy, &w4.iz, &w4.iyz, &w4.ys, &w4.zs, &w4.sy,
                                          &w4.sz, &w4.a, l.y1[v], l.z1[v], l.y2[v], l.z2[v],
                                          l.flaeche[v], ns);
            const double g1 = l.stabAnzahl1[v] * Stabflaeche(l.durchmesserGruppe1);
            const double g2 = l.stabAnzahl2[v] * Stabflaeche(l.durchmesserGruppe2);
            if (g1 > 0.0) Punkt_Dazu(&w4, l.y1[v], l.z1[v], g1, ns);
            if (g2 > 0.0) Punkt_Dazu(&w4, l.y2[v], l.z2[v], g2, ns);
        }
        for (int i = 0; nq.stabgruppen && i < nq.anzStabgruppen; ++i) {
            const NachweisStabgruppe& g = nq.stabgruppen[i];
            Punkt_Dazu(&w4, g.y, g.z, g.anzahl[v] * Stabflaeche(g.durchmesser), ns);
        }
        Werte w5 = w4;
        if (ec > 0.0) Spannglieder_Dazu(sp, mitte, ec, &w5);
        NachweisWertesatz* b = &nq.werte[v];
        Store_Werte(b, 1, w1);
        Store_Werte(b, 2, w2);
        Store_Werte(b, 3, w3);
        Store_Werte(b, 4, w4);
        Store_Werte(b, 5, w5);
    }
    if (varianten == 1) nq.werte[1] = nq.werte[2] = nq.werte[0];
    Write_Br_Record(BR_DATEI_QUERSCHNITTSWERTE, nq.werte, kWerteBytes, element);
    return 0;
}

namespace {

// The outline of the section that is not the member its fields describe, a box web that is not
// one, or a box part of an outline the proofs cut that is no simple polygon.
int Find_Form_Fehler(const NachweisQuerschnitt& nq, char* text, size_t n)
{
    const int typ = nq.werte[0].typ;
    // No stress is computed on an outline that is not the member the fields describe.
    char umriss[200];
    if (Find_Umriss_Fehler(typ, nq.umriss[0].y, nq.umriss[0].z, nq.umriss[0].anzahl, umriss, sizeof umriss)) {
        if (text && n > 0) crt_snprintf(text, n, "Umriss des Querschnitts: %s", umriss);
        return 1;
    }
    if (typ == QUERSCHNITT_HOHLKASTEN && nq.umriss[0].anzahl > 10)
        for (int s = 0; s < 2; ++s) {
            const double* steg = nq.stege.steg[s];
            if (!Find_Steg_Fehler(steg + STEG_Y, steg + STEG_Z, nq.umriss[0].z[0], nq.umriss[0].z[10], umriss,
                                  sizeof umriss))
                continue;
            if (text && n > 0) crt_snprintf(text, n, "Stegkoordinaten %s: %s", s == 0 ? "links" : "rechts", umriss);
            return 1;
        }
    // The box's slab and cantilever parts, of every outline the proofs cut, are simple polygons.
    if (typ == QUERSCHNITT_HOHLKASTEN)
        for (int v = 0; v < NW_VARIANTEN; ++v) {
            if (!Find_Hohlkasten_Teil_Fehler(nq.umriss[v], umriss, sizeof umriss)) continue;
            if (text && n > 0) crt_snprintf(text, n, "Umriss des Querschnitts: %s", umriss);
            return 1;
        }
    return 0;
}

// A tendon layer outside the section.
int Find_Spannstahl_Fehler(const InpDatensatz* inp, char* text, size_t n)
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const int typ = nq.werte[0].typ;
    // A ring's tendon layer is the circle at its depth h below the outer edge, within the wall.
    const Spannstahltabelle& sp = inp->spannstahl;
    if (typ == QUERSCHNITT_KREISRING && sp.lagen) {
        const double wand = (nq.werte[0].hoehe - nq.werte[0].innenDurchmesser) / 2.0;
        for (int i = 0; i < sp.anzahl && i < sp.allokiert; ++i) {
            if (!Traegt_Spannstahl(sp.lagen[i])) continue;
            const double h = Ring_Randabstand(sp.lagen[i]);
            if (h > 0.0 && h < wand) continue;
            if (text && n > 0)
                crt_snprintf(text, n, "Spannstahllage %d (h = %.1lf cm) liegt außerhalb des Kreisrings (0 < h < %.1lf cm)",
                             i + 1, h, wand);
            return 1;
        }
    }
    // Any other shape's layer lies at its point (y, z), inside the outline or on its edge.
    const NachweisUmriss& u = nq.umriss[0];
    if (typ != QUERSCHNITT_KREISRING && sp.lagen && u.anzahl >= 3) {
        const auto ys = std::minmax_element(u.y, u.y + u.anzahl), zs = std::minmax_element(u.z, u.z + u.anzahl);
        for (int i = 0; i < sp.anzahl && i < sp.allokiert; ++i) {
            if (!Traegt_Spannstahl(sp.lagen[i])) continue;
            const double y = sp.lagen[i].d1, z = sp.lagen[i].d2;
            const bool im_rahmen = y >= *ys.first && y <= *ys.second && z >= *zs.first && z <= *zs.second;
            if (im_rahmen && Classify_Point_In_Polygon(u.anzahl, u.y, u.z, y, z) != 0) continue;
            if (text && n > 0)
                crt_snprintf(text, n, "Spannstahllage %d (y = %.1lf cm, z = %.1lf cm) liegt außerhalb des Querschnitts",
                             i + 1, y, z);
            return 1;
        }
    }
    return 0;
}

// The first value kind of a value block whose area or second moment is zero or negative.
int Find_Werte_Fehler(const NachweisQuerschnitt& nq, char* text, size_t n)
{
    static const char* const kArten[NW_WERTEARTEN] = {
        "Bruttoquerschnitt", "Nettoquerschnitt", "ideeller Querschnitt (Spannstahl)",
        "ideeller Querschnitt (Betonstahl)", "ideeller Querschnitt (Beton- und Spannstahl)"};
    static const char* const kBloecke[NW_VARIANTEN] = {
        "Vollquerschnitt", "mitwirkender Querschnitt DIN 4227", "mitwirkender Querschnitt DIN FB 102/EC2"};
    const int typ = nq.werte[0].typ;
    const int varianten =
        typ >= QUERSCHNITT_PLATTENBALKEN && typ <= QUERSCHNITT_HOHLKASTEN ? NW_VARIANTEN : 1;
    for (int v = 0; v < varianten; ++v)
        for (int k = 1; k <= NW_WERTEARTEN; ++k) {
            const NachweisWertesatz& w = nq.werte[v];
            const double a = NW_A(w, k), iy = NW_Iy(w, k), iz = NW_Iz(w, k);
            // A value that is no number is left to the rows' check of finite values.
            if (!(a <= 0.0 || iy <= 0.0 || iz <= 0.0)) continue;
            if (text && n > 0)
                crt_snprintf(text, n, "%s (%s) mit A = %.4lf m╬/2╬r, I╬\\y╬r = %.2lf dm╬/4╬r, I╬\\z╬r = %.2lf dm╬/4╬r",
                             kArten[k - 1], kBloecke[v], a, iy, iz);
            return 1;
        }
    return 0;
}

// The section's faults, its tendon layers' with mit_spannstahl.
int Find_Querschnitt_Fehler(const InpDatensatz* inp, bool mit_spannstahl, char* text, size_t n)
{
    ++QuerschnittArbeit.pruefungen;
    const NachweisQuerschnitt& nq = inp->querschnitt;
    return Find_Form_Fehler(nq, text, n) || (mit_spannstahl && Find_Spannstahl_Fehler(inp, text, n)) ||
           Find_Werte_Fehler(nq, text, n);
}

}  // namespace

QuerschnittZaehler QuerschnittArbeit = {};

int Find_Ungueltige_Querschnittswerte(const InpDatensatz* inp, char* text, size_t n)
{
    return Find_Querschnitt_Fehler(inp, true, text, n);
}

int Find_Ungueltige_Spannungswerte(const InpDatensatz* inp, char* text, size_t n)
{
    return Find_Querschnitt_Fehler(inp, false, text, n);
}

void Pruefe_Querschnitt(const InpDatensatz* inp, QuerschnittPruefung* p)
{
    ++QuerschnittArbeit.pruefungen;
    const NachweisQuerschnitt& nq = inp->querschnitt;
    p->text[0] = '\0';
    if (Find_Form_Fehler(nq, p->text, sizeof p->text)) {
        p->querschnitt = p->spannungen = 1;
        return;
    }
    // The tendon layers come before the values, as in Find_Ungueltige_Querschnittswerte.
    char werte[sizeof p->text] = "";
    p->spannungen = Find_Werte_Fehler(nq, werte, sizeof werte);
    const int spannstahl = Find_Spannstahl_Fehler(inp, p->text, sizeof p->text);
    if (!spannstahl && p->spannungen) std::memcpy(p->text, werte, sizeof werte);
    p->querschnitt = spannstahl || p->spannungen;
}

NormalSpannungsebene Calc_Normal_Stress_Plane(int kind, double n, double m1, double m2,
                                              const NachweisWertesatz* blocks, int i, int j)
{
    NormalSpannungsebene e = {true, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (kind < 1 || kind > NW_WERTEARTEN) return e;
    const double a = NW_A(blocks[i], kind);
    const NachweisWertesatz& b = blocks[j];
    const double iy = NW_Iy(b, kind), iz = NW_Iz(b, kind), iyz = NW_Iyz(b, kind);
    if (std::fabs(a) < 1e-5 || std::fabs(iy) < 1e-5 || std::fabs(iz) < 1e-5) return e;
    // The plane whose moments about the centroid are m1 (with z) and m2 (with y): the product
    // moment I_yz = integral of y z dA couples them with a minus.
    const double d = 10.0 * (iy * iz - iyz * iyz);
    e.null = false;
    e.cz = (m1 * iz - m2 * iyz) / d;
    e.cy = (m2 * iy - m1 * iyz) / d;
    e.zs = NW_Zs(b, kind);
    e.ys = NW_Ys(b, kind);
    e.c0 = n / (1000.0 * a);
    return e;
}

double Calc_Normal_Stress(int kind, double y, double z, double n, double m1, double m2,
                          const NachweisWertesatz* blocks, int i, int j)
{
    return Normal_Stress_At(Calc_Normal_Stress_Plane(kind, n, m1, m2, blocks, i, j), y, z);
}

int Interpolate_NachweisQuerschnitt(BrueckenQuerschnitt* target, const BrueckenQuerschnitt* a,
                                    const BrueckenQuerschnitt* b, double x, int layer_source)
{
    Free_Querschnitt_Arrays(target);
    Init_BrueckenQuerschnitt_Default(a->typ, target, -1);
    Copy_BrueckenQuerschnitt(target, a, -1);
    Interpolate_Arbeitsquerschnitt(target, *a, *b, x, layer_source);
    return 0;
}

namespace {

// The steps of Load_NachweisQuerschnitt; *laengen receives the array lengths of a built section.
int Build_Element(InpDatensatz* inp, int vsp_element, int element, int start, int end, double x,
                  int side, double length, const MaterialTeil1& teil1, const MaterialTeil2& teil2,
                  int app, Feldlaengen* laengen)
{
    std::memset(inp, 0, sizeof *inp);
    const bool modul = Modul_Anwendung(app);
    if (!modul) {
        if (Read_Cache_Record(inp, element)) {
            inp->norm = Norm_Der_Anwendung(app);
            inp->querschnitt.zwangBits = NW_ZWANG_LASTSPANNUNGEN;
            return 1;
        }
        Free_NachweisQuerschnitt(inp);
        std::memset(inp, 0, sizeof *inp);
    }
    ++QuerschnittArbeit.aufbauten;
    // The library is read once per calculation (Close_Br_Record_Files forgets it); every load
    // builds on a copy of its sections and leaves them untouched.
    if (NachweisQuerschnittAnzahl == 0) Read_Querschnitt_Files();
    for (int s : {start, end})
        if (s < 0 || s >= NachweisQuerschnittAnzahl)
            Log_Nachweis_Message(9902, NW_MELDUNG_FEHLER, "%s %d ", "Querschnitt", s);
    const BrueckenQuerschnitt& qa = NachweisQuerschnitte[start];
    const BrueckenQuerschnitt& qb = NachweisQuerschnitte[end];
    inp->norm = modul ? qa.normFamilie : Norm_Der_Anwendung(app);
    NachweisQuerschnitt& nq = inp->querschnitt;
    MaterialNachweisOptionen o = {};
    Join_Material_Teile(&o, teil1, teil2);

    BrueckenQuerschnitt work;
    if (Init_BrueckenQuerschnitt_Default(qa.typ, &work, -1) != 0 ||
        Copy_BrueckenQuerschnitt(&work, &qa, -1) != 0)
        Log_Nachweis_Message(9901, NW_MELDUNG_FEHLER, "%s %s ", "", "Nachweisinitialisierung");
    Interpolate_Arbeitsquerschnitt(&work, qa, qb, x, o.gevoutetBewehrung);
    if (std::fabs(length) >= kTol && start != end) Calc_Steigungen(&nq, qa, qb, length);

    Set_NachweisQuerschnitt_Type(inp, &work);
    Init_NachweisQuerschnitt(inp);
    *laengen = Feldlaengen_Von(nq);
    std::memcpy(nq.name, qa.name, sizeof nq.name);
    nq.name[21] = '\0';

    if (!modul) {
        int punkte = 0, einheit = 0;
        double laenge = 0.0;
        if (Get_Vorspannung_Element(vsp_element, &punkte, &einheit, &laenge) && punkte > 0) {
            VorspannLage* liste = nullptr;
            inp->spannstahl.allokiert = inp->spannstahl.anzahl =
                Get_Vorspannung_Spannglieder(vsp_element, side, x, &liste);
        }
        int flags[VSP_BLOECKE] = {-1, -1, -1, -1};
        if (!Get_Vorspannung_Element_Flags(vsp_element, flags))
            for (int& f : flags) f = -1;
        for (int k = 0; k < NW_SPANNGLIEDARTEN; ++k) nq.gruppen[k].flag = flags[k];
    }

    for (int v = 0; v < NW_VARIANTEN; ++v)
        for (int i = 0; i < work.anzPunkte; ++i) {
            nq.umriss[v].y[i] = work.konturY[i];
            nq.umriss[v].z[i] = work.konturZ[i];
        }
    Set_Nachweis_Mitw_Breiten(&nq, work);
    const int lagen = work.bewehrung.anzRandlagen + work.bewehrung.anzZusatzlagen;
    for (int i = 0; i < lagen; ++i)
        nq.lagen[i] = Make_Nachweis_Bewehrungslage(work.bewehrung.bewehrungslagen[i]);
    nq.plattenBH = o.mindestquerkraftPlatte ? o.plattenBH : -1.0;
    const QuerschnittsWerte& ww = work.werte;
    nq.stege.wanddickeDINManuell = ww.wanddickeDINManuell;
    nq.stege.wanddickeEC2Manuell = ww.wanddickeEC2Manuell;
    nq.stege.wanddickeDIN = ww.wanddickeDIN;
    nq.stege.wanddickeEC2 = ww.wanddickeEC2;
    for (int s = 0; s < 2; ++s) {
        double* rand = nq.stege.steg[s] + STEG_RAND;
        static const int kLagen[2][4] = {{18, 25, 10, 12}, {1, 7, 9, 30}};
        for (int k = 0; k < 4; ++k) {
            if (work.typ == QUERSCHNITT_HOHLKASTEN)
                rand[k] = lagen > 30 ? work.bewehrung.bewehrungslagen[kLagen[s][k]].randabstand : 0.0;
            else if (ww.wanddickeEC2Manuell == 1)
                rand[k] = ww.wanddickeEC2 / 2.0;
            else
                rand[k] = ww.randabstandEC2[k];
        }
    }
    for (NachweisWertesatz& w : nq.werte) {
        w.hoehe = ww.hoehe;
        w.innenDurchmesser = ww.innenDurchmesser;
    }
    Calc_Nachweis_Eckpunkte(inp, &work);
    Decompose_NachweisQuerschnitt(nq.umriss, nq.werte, inp->norm, nq.mitwBreite, &nq.stege);
    // A box girder carries torsion in its closed cell: W_T = 2 A_m t (Bredt), as the library
    // section holds it for the code family.
    if (work.typ == QUERSCHNITT_HOHLKASTEN)
        for (NachweisWertesatz& w : nq.werte) {
            w.wt = ww.torsionsWiderstandEC2;
            if (inp->norm == 0) w.wt = ww.torsionsWiderstandDIN;
        }

    nq.buegelneigung4227 = o.buegelneigung4227;
    nq.buegelneigungFB = o.buegelneigung;
    for (int i = 0; i < 3; ++i) {
        nq.faktoren.werte[i] = NachweisGlobaleinstellungen.werte.gammaBeton[i];
        nq.faktoren.werte[4 + i] = NachweisGlobaleinstellungen.werte.gammaStahl[i];
    }
    Set_Materialien(&nq.material, o, inp->norm);
    // The tendon centroid decides the minimum reinforcement of the parts: tendons first.
    Set_Spannglieder(inp);
    Calc_Nachweis_Part_Values(inp, 1);
    nq.kriechen4227 = work.kriechen4227;
    nq.kriechenEC2 = work.kriechenEC2;
    Calc_Nachweis_Wertesaetze(inp, inp->norm, element);
    Free_Querschnitt_Arrays(&work);
    // The member options hold no restraint setting: the edges carry the stresses of the loads.
    nq.zwangBits = NW_ZWANG_LASTSPANNUNGEN;

    char name[BR_NAME_MAX];
    if (!Build_Br_Dateiname(name, BrTempDateien[BR_DATEI_QUERSCHNITT].name) ||
        Open_Br_Record_File(BR_DATEI_QUERSCHNITT, 1, VIO_LESEN_SCHREIBEN) < 0)
        return 2;
    Puffer p;
    Write_Cache_Record(inp, &p);
    return Write_Br_Record(BR_DATEI_QUERSCHNITT, p.bytes.data(), static_cast<int>(p.bytes.size()),
                           element) == 0
               ? 0
               : 2;
}

}  // namespace

void Free_Gebaute_Querschnitte(void)
{
    for (auto& g : Gebaute()) Free_NachweisQuerschnitt(&g.second.inp);
    Gebaute().clear();
    g_zuletzt = nullptr;
    g_zuletzt_element = -1;
    g_gebaut_fenster = -1;
}

int Load_NachweisQuerschnitt(InpDatensatz* inp, int vsp_element, int element, int start, int end,
                             double x, int side, double length, MaterialTeil1 teil1,
                             MaterialTeil2 teil2)
{
    const int app = Get_Lauf_Anwendungsnummer();
    Feldlaengen laengen = {};
    if (!Modul_Anwendung(app))
        return Build_Element(inp, vsp_element, element, start, end, x, side, length, teil1, teil2,
                             app, &laengen);
    // The module applications build an element once per point window of a calculation (the
    // library and the files it is built from do not change within one); every load gets a copy
    // of that build.
    const Ladung ladung = {vsp_element, start, end, side, app, x, length, teil1, teil2};
    const Gebaut* gebaut = Gebaut_Fuer(element, ladung);
    if (gebaut && Copy_Element(gebaut->inp, gebaut->laengen, inp)) {
        ++QuerschnittArbeit.kopien;
        return gebaut->ergebnis;
    }
    if (g_gebaut_fenster != ErsterStapelpunkt) Free_Gebaute_Querschnitte();
    const int ergebnis = Build_Element(inp, vsp_element, element, start, end, x, side, length,
                                       teil1, teil2, app, &laengen);
    g_gebaut_fenster = ErsterStapelpunkt;
    Gebaut neu;
    neu.ladung = ladung;
    neu.laengen = laengen;
    neu.ergebnis = ergebnis;
    neu.geprueft = false;
    if (!Copy_Element(*inp, laengen, &neu.inp)) return ergebnis;
    // The build may have read the library, which empties the cache.
    auto it = Gebaute().find(element);
    if (it != Gebaute().end()) {
        Free_NachweisQuerschnitt(&it->second.inp);
        it->second = neu;
    } else {
        Gebaute().emplace(element, neu);
    }
    return ergebnis;
}

const InpDatensatz* Get_Gebauter_Querschnitt(int vsp_element, int element, int start, int end,
                                             double x, int side, double length,
                                             const MaterialTeil1& teil1, const MaterialTeil2& teil2,
                                             const QuerschnittPruefung** pruefung)
{
    if (pruefung) *pruefung = nullptr;
    const int app = Get_Lauf_Anwendungsnummer();
    if (!Modul_Anwendung(app)) return nullptr;
    const Ladung ladung = {vsp_element, start, end, side, app, x, length, teil1, teil2};
    Gebaut* gebaut = Gebaut_Fuer(element, ladung);
    if (!gebaut) {
        InpDatensatz inp;
        std::memset(&inp, 0, sizeof inp);
        Load_NachweisQuerschnitt(&inp, vsp_element, element, start, end, x, side, length, teil1,
                                 teil2);
        Free_NachweisQuerschnitt(&inp);
        gebaut = Gebaut_Fuer(element, ladung);
    }
    if (!gebaut) return nullptr;
    if (pruefung) {
        if (!gebaut->geprueft) Pruefe_Querschnitt(&gebaut->inp, &gebaut->pruefung);
        gebaut->geprueft = true;
        *pruefung = &gebaut->pruefung;
    }
    return &gebaut->inp;
}
