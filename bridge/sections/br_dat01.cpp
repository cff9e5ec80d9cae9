// The bridge cross-section library and its input-file section "BRIDGE_QUERSCHNITTS_LIB".
#include "bridge/sections/br_dat01.h"

#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "record/modul_dienste.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_wortarten.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"

BrueckenQuerschnitt* BrueckenQuerschnitte = nullptr;
int BrueckenQuerschnittAnzahl = 0;
int BrueckenQuerschnittZaehler = 0;

namespace {

const char* const kVorgabeNamen[BRUECKEN_QUERSCHNITTS_FORMEN] = {
    "Voreinstellung RE", "Voreinstellung PB", "Voreinstellung DT", "Voreinstellung HK",
    "Voreinstellung KR"};

const unsigned char kLeerzeichenErsatz = 0xFE;

// Shapes with effective-width cases: T-beam, I-section, box girder.
bool Hat_Mitwirkende_Breiten(int typ)
{
    return typ >= QUERSCHNITT_PLATTENBALKEN && typ <= QUERSCHNITT_HOHLKASTEN;
}

// The name as one token: padded to 20 characters, every blank 0xFE.
void Name_Token(const BrueckenQuerschnitt* q, char token[22])
{
    std::snprintf(token, 22, "%-20.21s", q->name);
    for (char* p = token; *p; ++p)
        if (*p == ' ') *p = static_cast<char>(kLeerzeichenErsatz);
}

// ---- Writing -----------------------------------------------------------------------------------

bool Write_Record(FILE* fp, const BrueckenQuerschnitt* q)
{
    const QuerschnittsWerte& w = q->werte;
    char token[22];
    Name_Token(q, token);
    if (crt_fprintf(fp, "%s %d %d %d %d %d\n", token, q->typ, q->aktiv, q->id, q->symmetrisch,
                    q->anzPunkte) < 0)
        return false;
    for (int i = 0; i < q->anzPunkte; ++i)
        if (crt_fprintf(fp, "%lf %lf\n", q->konturY[i], q->konturZ[i]) < 0) return false;
    const int kragarme = w.anzKragarme, stege = w.anzEckpaare;
    if (crt_fprintf(fp,
                    "%d %d %d %lf %lf %d %lf %lf %d %lf %lf %lf %lf %lf %lf %lf %lf %lf\n",
                    kragarme, stege, w.wanddickeDINManuell, w.wanddickeDIN,
                    w.torsionsWiderstandDIN, w.wanddickeEC2Manuell, w.wanddickeEC2,
                    w.torsionsWiderstandEC2, w.torsionskonstanteManuell, w.torsionsAbminderung,
                    w.torsionskonstante, w.ys, w.zs, w.iy, w.iz, w.flaeche, w.hoehe,
                    w.innenDurchmesser) < 0)
        return false;
    // The web flags hold 1 while the corners are computed from the outline.
    const int flags[2] = {w.stegLinksManuell, w.stegRechtsManuell};
    for (int s = 0; s < 2; ++s)
        if (crt_fprintf(fp, "%d %lf %lf %lf %lf %lf %lf %lf %lf\n", flags[s], w.stegY[s][0],
                        w.stegZ[s][0], w.stegY[s][1], w.stegZ[s][1], w.stegY[s][2],
                        w.stegZ[s][2], w.stegY[s][3], w.stegZ[s][3]) < 0)
            return false;
    for (int k = 0; k < kragarme && k < KRAGARME_MAX; ++k) {
        const int paare = w.anzTeilKanten[k];
        if (crt_fprintf(fp, "%d ", paare) < 0) return false;
        for (int p = 0; p < paare && p < KRAGARM_PAARE_MAX; ++p)
            if (crt_fprintf(fp, "%d %d ", w.teilKanten[k][p][0], w.teilKanten[k][p][1]) < 0)
                return false;
        if (crt_fprintf(fp, "\n") < 0) return false;
    }
    for (int p = 0; p < stege && p < STEG_PAARE_MAX; ++p)
        if (crt_fprintf(fp, "%d %d ", w.eckpaare[p][0], w.eckpaare[p][1]) < 0) return false;
    if (crt_fprintf(fp, "\n") < 0) return false;
    if (Hat_Mitwirkende_Breiten(q->typ)) {
        for (const MitwirkendeBreite1075& c : q->mitwBreiten1075) {
            if (crt_fprintf(fp, "%d %d %lf %lf\n", c.modus, c.system, c.spannweite, c.stelle) < 0)
                return false;
            for (int k = 0; k < kragarme && k < KRAGARME_MAX; ++k)
                if (crt_fprintf(fp, "%lf %lf\n", c.kragarmBreite[k], c.mitwBreite[k]) < 0)
                    return false;
        }
        for (const MitwirkendeBreiteEC2& c : q->mitwBreitenEC2) {
            if (crt_fprintf(fp, "%d %d %lf %lf\n", c.modus, c.system, c.spannweite, c.stelle) < 0)
                return false;
            for (int k = 0; k < kragarme && k < KRAGARME_MAX; ++k)
                if (crt_fprintf(fp, "%lf %lf %lf\n", c.kragarmBreite[k], c.voutenZuschlag[k],
                                c.mitwBreite[k]) < 0)
                    return false;
        }
    }
    const BewehrungsKopf& b = q->bewehrung;
    if (crt_fprintf(fp, "%d %d %d %d %lf %lf %d %lf\n", b.anzRandlagen, b.anzZusatzlagen,
                    b.brueckenArt, b.vorgabeModus, b.vorgabeWert, b.vorgabeAbstand,
                    b.vorgabeDurchmesser, b.vorgabeRandabstand) < 0)
        return false;
    for (int i = 0; i < b.anzRandlagen + b.anzZusatzlagen; ++i) {
        const Bewehrungslage& l = b.bewehrungslagen[i];
        if (crt_fprintf(fp,
                        "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d %d %d %d %d %d %lf %lf %lf "
                        "%lf\n",
                        l.abstand, l.abstand2, l.laenge, l.lagenFlaeche, l.flaecheA, l.flaecheB,
                        l.flaeche2, l.reserviert1, l.randabstand, l.reserviert2, l.durchmesser,
                        l.durchmesser2, l.durchmesser3, l.reserviert3[0], l.reserviert3[1],
                        l.modus, l.lageY1, l.lageZ1, l.lageY2, l.lageZ2) < 0)
            return false;
    }
    const KuSParameter4227& k = q->kriechen4227;
    crt_fprintf(fp, " %d %d %d %lf %lf %lf %lf\n", k.lage, k.zementGruppe, k.anzSpalten, k.phiF0,
                k.epsS0, k.dEf, k.kEf);
    for (int i = 0; i < 5; ++i)
        crt_fprintf(fp, " %d %lf %lf %lf %lf %lf\n", k.modus[i], k.verlust[i], k.t0[i], k.t[i],
                    k.phiT[i], k.epsST[i]);
    const KuSParameterEC2& e = q->kriechenEC2;
    crt_fprintf(fp, " %d %d %lf %d %d %d %lf %lf %d %d %lf %lf %d %d %lf\n", e.anzZeilen,
                e.feuchteWahl, e.rh, e.zementKlasse, e.betonSorte, e.alphaVorgabe, e.alpha, e.h0,
                e.h0Vorgabe, e.temperatur, e.t0, e.ts, e.anzTemperaturen, e.reserviert1,
                e.reserviert2);
    for (int i = 0; i < KUS_EC2_ZEILEN; ++i)
        crt_fprintf(fp, " %d %lf %lf %lf %lf\n", e.modus[i], e.t[i], e.phi[i], e.epsCs[i],
                    e.verlust[i]);
    for (int i = 0; i < KUS_EC2_TEMPERATUREN; ++i)
        crt_fprintf(fp, " %lf %lf\n", e.dauer[i], e.temperaturen[i]);
    return true;
}

// ---- Reading -----------------------------------------------------------------------------------

// The words of the last read by their kinds, in the order of the read's conversions (kind -1:
// any): false at the first outside its kind.
struct WortUndArt {
    int art;
    double wert;
};
bool Arten(std::initializer_list<WortUndArt> woerter)
{
    int index = 0;
    for (const WortUndArt& w : woerter) {
        if (w.art >= 0 && !Check_Wortart(index, w.wert, w.art)) return false;
        ++index;
    }
    return true;
}

static_assert(Wortarten[WA_ANZAHL_KRAGARME].bereiche[0][1] == KRAGARME_MAX, "");
static_assert(Wortarten[WA_ANZAHL_STEGPAARE].bereiche[0][1] == STEG_PAARE_MAX, "");
static_assert(Wortarten[WA_ANZAHL_TEILKANTEN].bereiche[0][1] == KRAGARM_PAARE_MAX, "");
static_assert(Wortarten[WA_QUERSCHNITT_FORM].bereiche[0][1] == BRUECKEN_QUERSCHNITTS_FORMEN - 1, "");

// The DIN 4227 creep block in its text form: false when it is short (the block then unchanged).
bool Read_KuS_4227(FILE* fp, KuSParameter4227* block)
{
    KuSParameter4227 k = *block;
    int i1, i2, i3;
    double r[4];
    if (Scan_Words(fp, "%d%d%d%lf%lf%lf%lf", &i1, &i2, &i3, &r[0], &r[1], &r[2], &r[3]) != 7 ||
        !Arten({{WA_KUS_LAGE, double(i1)}, {WA_KUS_ZEMENTGRUPPE, double(i2)},
                {WA_KUS_SPALTEN, double(i3)}}))
        return false;
    k.lage = i1, k.zementGruppe = i2, k.anzSpalten = i3;
    k.phiF0 = r[0], k.epsS0 = r[1], k.dEf = r[2], k.kEf = r[3];
    for (int i = 0; i < 5; ++i) {
        int m;
        double v[5];
        if (Scan_Words(fp, "%d%lf%lf%lf%lf%lf", &m, &v[0], &v[1], &v[2], &v[3], &v[4]) != 6 ||
            !Arten({{WA_KUS_MODUS_4227, double(m)}, {WA_KUS_VERLUST, v[0]},
                    {WA_KUS_BETONALTER, v[1]}, {WA_KUS_BETONALTER, v[2]}}))
            return false;
        k.modus[i] = m;
        k.verlust[i] = v[0], k.t0[i] = v[1], k.t[i] = v[2], k.phiT[i] = v[3], k.epsST[i] = v[4];
    }
    *block = k;
    return true;
}

bool Read_KuS_EC2(FILE* fp, KuSParameterEC2* block)
{
    KuSParameterEC2 e = *block;
    int n[9];
    double r[6];
    if (Scan_Words(fp, "%d%d%lf%d%d%d%lf%lf%d%d%lf%lf%d%d%lf", &n[0], &n[1], &r[0], &n[2],
                    &n[3], &n[4], &r[1], &r[2], &n[5], &n[6], &r[3], &r[4], &n[7], &n[8],
                    &r[5]) != 15 ||
        !Arten({{WA_KUS_ZEILEN, double(n[0])}, {WA_KUS_FEUCHTEWAHL, double(n[1])},
                {WA_KUS_FEUCHTE, r[0]}, {WA_KUS_ZEMENTKLASSE, double(n[2])},
                {WA_KUS_BETONSORTE, double(n[3])}, {-1, 0}, {-1, 0}, {WA_KUS_H0, r[2]},
                {-1, 0}, {-1, 0}, {WA_KUS_BETONALTER, r[3]}, {WA_KUS_BETONALTER, r[4]},
                {WA_KUS_TEMPERATURZEILEN, double(n[7])}}))
        return false;
    e.anzZeilen = n[0], e.feuchteWahl = n[1], e.rh = r[0], e.zementKlasse = n[2];
    e.betonSorte = n[3], e.alphaVorgabe = n[4], e.alpha = r[1], e.h0 = r[2];
    e.h0Vorgabe = n[5], e.temperatur = n[6], e.t0 = r[3], e.ts = r[4];
    e.anzTemperaturen = n[7], e.reserviert1 = n[8], e.reserviert2 = r[5];
    for (int i = 0; i < KUS_EC2_ZEILEN; ++i) {
        int m;
        double v[4];
        if (Scan_Words(fp, "%d%lf%lf%lf%lf", &m, &v[0], &v[1], &v[2], &v[3]) != 5 ||
            !Arten({{WA_KUS_MODUS_EC2, double(m)}, {WA_KUS_BETONALTER, v[0]}, {-1, 0}, {-1, 0},
                    {WA_KUS_VERLUST, v[3]}}))
            return false;
        e.modus[i] = m;
        e.t[i] = v[0], e.phi[i] = v[1], e.epsCs[i] = v[2], e.verlust[i] = v[3];
    }
    for (int i = 0; i < KUS_EC2_TEMPERATUREN; ++i) {
        double d, t;
        if (Scan_Words(fp, "%lf%lf", &d, &t) != 2 || !Arten({{WA_KUS_DAUER, d}})) return false;
        e.dauer[i] = d, e.temperaturen[i] = t;
    }
    *block = e;
    return true;
}

// Both creep blocks; a short one gets its defaults, with a message naming the section: false
// then.
bool Read_KuS_Bloecke(FILE* fp, BrueckenQuerschnitt* q)
{
    const bool ok4227 = Read_KuS_4227(fp, &q->kriechen4227);
    const bool okEC2 = ok4227 && Read_KuS_EC2(fp, &q->kriechenEC2);
    if (!ok4227) Init_KuS_Parameter_4227(&q->kriechen4227);
    if (!okEC2) Init_KuS_Parameter_EC2(&q->kriechenEC2);
    if (!ok4227 || !okEC2)
        PrintMessage("Querschnitt %s: Kriech- und Schwinddaten unvollständig, "
                     "Voreinstellungen verwendet",
                     Get_Trimmed_Copy(q->name));
    return ok4227 && okEC2;
}

// Record i of the section into the zeroed slot q: 0, or the failure code of the read. A short
// creep block gets its defaults and sets *kus_vorgaben.
int Read_Record(FILE* fp, int version, BrueckenQuerschnitt* q, bool* kus_vorgaben)
{
    char name[22] = {0};
    int typ, aktiv, id, symmetrisch, punkte;
    if (Scan_Words(fp, "%21s %d %d %d %d %d", name, &typ, &aktiv, &id, &symmetrisch,
                    &punkte) != 6 ||
        !Arten({{-1, 0}, {WA_QUERSCHNITT_FORM, double(typ)}, {WA_QUERSCHNITT_STATUS, double(aktiv)},
                {WA_QUERSCHNITT_ID, double(id)}, {WA_QUERSCHNITT_SYMMETRIE, double(symmetrisch)}}))
        return 1;
    for (char& c : name)
        if (static_cast<unsigned char>(c) == kLeerzeichenErsatz) c = ' ';
    if (typ < 0 || typ >= BRUECKEN_QUERSCHNITTS_FORMEN) return 1;
    std::memcpy(q->name, name, sizeof q->name);
    if (Init_Querschnitt_Arrays(typ, q) != 0) return 1;
    // The point count is the shape's; the outline it gives is checked once the record is read.
    std::string punkte_wort;
    const int64_t punkte_stelle = Wort_Stelle(5, &punkte_wort);
    if (!Check_Wortart_Gilt(5, punkte == q->anzPunkte, WA_QUERSCHNITT_PUNKTE)) return 1;
    q->aktiv = aktiv;
    q->id = id;
    q->symmetrisch = symmetrisch;

    for (int i = 0; i < q->anzPunkte; ++i)
        if (Scan_Words(fp, "%lf %lf", &q->konturY[i], &q->konturZ[i]) != 2) return 2;

    QuerschnittsWerte& w = q->werte;
    int kragarme, stege, t1Gesetzt, t2Gesetzt, itGesetzt;
    double t1, wt1, t2, wt2, abminderung, it, ys, zs, iy, iz, a;
    if (Scan_Words(fp, "%d %d %d %lf %lf %d %lf %lf %d %lf %lf %lf %lf %lf %lf %lf", &kragarme,
                    &stege, &t1Gesetzt, &t1, &wt1, &t2Gesetzt, &t2, &wt2, &itGesetzt,
                    &abminderung, &it, &ys, &zs, &iy, &iz, &a) != 16 ||
        !Arten({{WA_ANZAHL_KRAGARME, double(kragarme)}, {WA_ANZAHL_STEGPAARE, double(stege)},
                {WA_SCHALTER, double(t1Gesetzt)}, {WA_WANDDICKE, t1},
                {WA_TORSIONSWIDERSTAND, wt1}, {WA_SCHALTER, double(t2Gesetzt)},
                {WA_WANDDICKE, t2}, {WA_TORSIONSWIDERSTAND, wt2},
                {WA_SCHALTER, double(itGesetzt)}}))
        return 3;
    if (kragarme < 0 || kragarme > KRAGARME_MAX || stege < 0 || stege > STEG_PAARE_MAX) return 3;
    w.anzKragarme = kragarme, w.anzEckpaare = stege;
    w.wanddickeDINManuell = t1Gesetzt, w.wanddickeDIN = t1, w.torsionsWiderstandDIN = wt1;
    w.wanddickeEC2Manuell = t2Gesetzt, w.wanddickeEC2 = t2, w.torsionsWiderstandEC2 = wt2;
    w.torsionskonstanteManuell = itGesetzt, w.torsionsAbminderung = abminderung;
    w.torsionskonstante = it, w.ys = ys, w.zs = zs, w.iy = iy, w.iz = iz, w.flaeche = a;
    if (version >= 4) {
        double hoehe, innen;
        if (Scan_Words(fp, "%lf %lf", &hoehe, &innen) != 2) return 3;
        w.hoehe = hoehe, w.innenDurchmesser = innen;
    } else {
        w.hoehe = 2.0 * q->konturY[0];
        w.innenDurchmesser = 0.0;
    }

    if (version >= 5) {
        for (int s = 0; s < 2; ++s) {
            int flag;
            double p[8];
            if (Scan_Words(fp, "%d %lf %lf %lf %lf %lf %lf %lf %lf", &flag, &p[0], &p[1], &p[2],
                            &p[3], &p[4], &p[5], &p[6], &p[7]) != 9 ||
                !Arten({{WA_SCHALTER, double(flag)}}))
                return 1;
            if (s == 0)
                w.stegLinksManuell = flag;
            else
                w.stegRechtsManuell = flag;
            for (int k = 0; k < 4; ++k) w.stegY[s][k] = p[2 * k], w.stegZ[s][k] = p[2 * k + 1];
        }
    } else {
        w.stegLinksManuell = w.stegRechtsManuell = 1;
        Calc_Automatische_Stegecken(q);
    }

    for (int k = 0; k < kragarme; ++k) {
        int paare;
        if (Scan_Words(fp, "%d ", &paare) != 1 || !Arten({{WA_ANZAHL_TEILKANTEN, double(paare)}}) ||
            paare < 0 || paare > KRAGARM_PAARE_MAX)
            return 4;
        w.anzTeilKanten[k] = paare;
        for (int p = 0; p < paare; ++p) {
            int i1, i2;
            if (Scan_Words(fp, "%d %d ", &i1, &i2) != 2 ||
                !Check_Wortart_Gilt(0, i1 >= 0 && i1 < q->anzPunkte, WA_PUNKTNUMMER) ||
                !Check_Wortart_Gilt(1, i2 >= 0 && i2 < q->anzPunkte, WA_PUNKTNUMMER))
                return 5;
            w.teilKanten[k][p][0] = i1, w.teilKanten[k][p][1] = i2;
        }
    }
    for (int p = 0; p < stege; ++p) {
        int i1, i2;
        if (Scan_Words(fp, "%d %d ", &i1, &i2) != 2 ||
            !Check_Wortart_Gilt(0, i1 >= 0 && i1 < q->anzPunkte, WA_PUNKTNUMMER) ||
            !Check_Wortart_Gilt(1, i2 >= 0 && i2 < q->anzPunkte, WA_PUNKTNUMMER))
            return 6;
        w.eckpaare[p][0] = i1, w.eckpaare[p][1] = i2;
    }

    if (Hat_Mitwirkende_Breiten(typ)) {
        for (MitwirkendeBreite1075& c : q->mitwBreiten1075) {
            int modus, system;
            double l, s;
            if (Scan_Words(fp, "%d %d %lf %lf", &modus, &system, &l, &s) != 4 ||
                !Arten({{-1, 0}, {WA_MITW_SYSTEM, double(system)}, {WA_SPANNWEITE, l},
                        {WA_SPANNWEITE, s}}))
                return 7;
            c.modus = modus, c.system = system, c.spannweite = l, c.stelle = s;
            for (int k = 0; k < kragarme; ++k) {
                double b, bm;
                if (Scan_Words(fp, "%lf %lf", &b, &bm) != 2) return 8;
                c.kragarmBreite[k] = b, c.mitwBreite[k] = bm;
            }
        }
        for (MitwirkendeBreiteEC2& c : q->mitwBreitenEC2) {
            int modus, system;
            double l, s;
            if (Scan_Words(fp, "%d %d %lf %lf", &modus, &system, &l, &s) != 4 ||
                !Arten({{-1, 0}, {WA_MITW_SYSTEM, double(system)}, {WA_SPANNWEITE, l},
                        {WA_SPANNWEITE, s}}))
                return 9;
            c.modus = modus, c.system = system, c.spannweite = l, c.stelle = s;
            for (int k = 0; k < kragarme; ++k) {
                double b, v, beff;
                if (Scan_Words(fp, "%lf %lf %lf", &b, &v, &beff) != 3) return 10;
                c.kragarmBreite[k] = b, c.voutenZuschlag[k] = v, c.mitwBreite[k] = beff;
            }
        }
    }

    BewehrungsKopf& b = q->bewehrung;
    const int randlagen = b.anzRandlagen, zusatzlagen = b.anzZusatzlagen;
    int n1, n2, art;
    if (version <= 1) {
        if (Scan_Words(fp, "%d %d %d", &n1, &n2, &art) != 3 ||
            !Check_Wortart_Gilt(0, n1 == randlagen, WA_ANZAHL_BEWEHRUNGSLAGEN) ||
            !Check_Wortart_Gilt(1, n2 == zusatzlagen, WA_ANZAHL_BEWEHRUNGSLAGEN) ||
            !Arten({{-1, 0}, {-1, 0}, {WA_BRUECKENART_BEWEHRUNG, double(art)}}))
            return 11;
        if (n1 != randlagen || n2 != zusatzlagen) return 11;
        b.vorgabeModus = 1;
        b.vorgabeDurchmesser = 3;
        b.vorgabeWert = 15.0;
        b.vorgabeAbstand = 15.0;
        b.vorgabeRandabstand = 5.0;
    } else {
        int modus, durchmesser;
        double wert, abstand, rand;
        if (Scan_Words(fp, "%d %d %d %d %lf %lf %d %lf", &n1, &n2, &art, &modus, &wert, &abstand,
                        &durchmesser, &rand) != 8 ||
            !Check_Wortart_Gilt(0, n1 == randlagen, WA_ANZAHL_BEWEHRUNGSLAGEN) ||
            !Check_Wortart_Gilt(1, n2 == zusatzlagen, WA_ANZAHL_BEWEHRUNGSLAGEN) ||
            !Arten({{-1, 0}, {-1, 0}, {WA_BRUECKENART_BEWEHRUNG, double(art)},
                    {WA_BEWEHRUNG_VORGABEMODUS, double(modus)}, {-1, 0},
                    {WA_STABABSTAND_VORGABE, abstand}, {WA_STABDURCHMESSER, double(durchmesser)},
                    {WA_RANDABSTAND_VORGABE, rand}}))
            return 12;
        if (n1 != randlagen || n2 != zusatzlagen) return 12;
        b.vorgabeModus = modus, b.vorgabeWert = wert, b.vorgabeAbstand = abstand;
        b.vorgabeDurchmesser = durchmesser, b.vorgabeRandabstand = rand;
    }
    b.brueckenArt = art;
    for (int i = 0; i < randlagen + zusatzlagen; ++i) {
        double r[14];
        int n[6];
        if (Scan_Words(fp, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d %d %d %d %d %d %lf %lf %lf %lf",
                        &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &n[0],
                        &n[1], &n[2], &n[3], &n[4], &n[5], &r[10], &r[11], &r[12], &r[13]) != 20 ||
            !Arten({{WA_STABABSTAND, r[0]}, {WA_STABABSTAND, r[1]}, {WA_BEWEHRUNG_LAENGE, r[2]},
                    {WA_BEWEHRUNG_FLAECHE, r[3]}, {WA_BEWEHRUNG_FLAECHE, r[4]},
                    {WA_BEWEHRUNG_FLAECHE, r[5]}, {WA_BEWEHRUNG_FLAECHE, r[6]}, {-1, 0},
                    {WA_RANDABSTAND, r[8]}, {-1, 0}, {WA_STABDURCHMESSER, double(n[0])},
                    {WA_STABDURCHMESSER, double(n[1])}, {WA_STABDURCHMESSER, double(n[2])},
                    {-1, 0}, {-1, 0}, {WA_BEWEHRUNG_MODUS, double(n[5])}}))
            return 13;
        Bewehrungslage& l = b.bewehrungslagen[i];
        l.abstand = r[0], l.abstand2 = r[1], l.laenge = r[2], l.lagenFlaeche = r[3];
        l.flaecheA = r[4], l.flaecheB = r[5], l.flaeche2 = r[6], l.reserviert1 = r[7];
        l.randabstand = r[8], l.reserviert2 = r[9];
        l.durchmesser = n[0], l.durchmesser2 = n[1], l.durchmesser3 = n[2];
        l.reserviert3[0] = n[3], l.reserviert3[1] = n[4], l.modus = n[5] == 0 ? 1 : n[5];
        l.lageY1 = r[10], l.lageZ1 = r[11], l.lageY2 = r[12], l.lageZ2 = r[13];
    }

    if (version >= 3) {
        if (!Read_KuS_Bloecke(fp, q)) *kus_vorgaben = true;
    } else {
        Init_KuS_Parameter_4227(&q->kriechen4227);
        Init_KuS_Parameter_EC2(&q->kriechenEC2);
    }
    Calc_Querschnittswerte(q);
    // An outline that encloses no area (a point moved across an edge) is named at its count.
    if (Wortarten_Aktiv() && !(q->werte.flaeche > 0.0)) {
        Note_Wortart_An(punkte_stelle, punkte_wort.c_str(), WA_QUERSCHNITT_FLAECHE);
        return 2;
    }
    return 0;
}

// ---- Records of the section -------------------------------------------------------------------

// One line of the file without its end (CR LF or LF); false at the end of the file. *cut tells
// that the line ends with the file, without its line end.
bool Read_Line(FILE* fp, std::string* line, bool* cut = nullptr)
{
    line->clear();
    int c;
    while ((c = std::getc(fp)) != EOF && c != '\n') line->push_back(static_cast<char>(c));
    if (cut) *cut = c == EOF;
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return c != EOF || !line->empty();
}

std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> t;
    std::istringstream in(line);
    for (std::string w; in >> w;) t.push_back(w);
    return t;
}

bool Is_Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The values of one line, counted without taking them apart.
size_t Token_Count(const char* from, const char* to)
{
    size_t n = 0;
    for (bool in_token = false; from < to; ++from) {
        const bool blank = Is_Blank(*from);
        if (!blank && !in_token) ++n;
        in_token = !blank;
    }
    return n;
}

std::string First_Token(const std::string& line)
{
    size_t a = 0;
    while (a < line.size() && Is_Blank(line[a])) ++a;
    size_t b = a;
    while (b < line.size() && !Is_Blank(line[b])) ++b;
    return line.substr(a, b - a);
}

bool Is_Number(const std::string& token)
{
    char* end = nullptr;
    std::strtod(token.c_str(), &end);
    return end != token.c_str() && *end == '\0';
}

bool Is_Int(const std::string& token, long* value)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(token.c_str(), &end, 10);
    if (end == token.c_str() || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return false;
    *value = v;
    return true;
}

// The head line of a record: the name token, then shape, status, id, symmetry and point count.
// The shape as written (the record's reader judges it by its kind).
bool Is_Record_Head(const std::vector<std::string>& t, int* typ)
{
    if (t.size() != 6 || Is_Number(t[0])) return false;
    long v[5];
    for (int i = 0; i < 5; ++i)
        if (!Is_Int(t[i + 1], &v[i])) return false;
    *typ = static_cast<int>(v[0]);
    return true;
}

// The keyword line of the next section of the input file ("OPTIONEN 2"): a word of capitals,
// digits, '_' and '-', with or without a number.
bool Is_Section_Keyword(const std::vector<std::string>& t)
{
    if (t.empty() || t.size() > 2 || !std::isupper(static_cast<unsigned char>(t[0][0])))
        return false;
    for (char c : t[0])
        if (!std::isupper(static_cast<unsigned char>(c)) &&
            !std::isdigit(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            return false;
    long v;
    return t.size() == 1 || Is_Int(t[1], &v);
}

// The lines of one record of the section, from its head line on.
struct RecordText {
    std::string text;
    int typ = -1;      // from its head, as written; -1 without a head
    bool kopf = false;  // it begins with a head
    bool cut = false;  // its last line lacks the line end: the file was cut there
    int64_t stelle = 0;  // where its first line stands in the file
};

// The records of the section up to the next section's keyword line or the end of the file.
std::vector<RecordText> Split_Records(FILE* fp)
{
    std::vector<RecordText> records;
    std::string line;
    bool cut = false;
    for (int64_t at = std::ftell(fp); Read_Line(fp, &line, &cut); at = std::ftell(fp)) {
        // A line of numbers goes on the record (most lines: read without taking them apart).
        const std::string first = First_Token(line);
        if (!records.empty() && (first.empty() || Is_Number(first))) {
            records.back().text += line + "\n";
            records.back().cut = cut;
            continue;
        }
        const std::vector<std::string> t = Tokens(line);
        int typ = -1;
        if (Is_Record_Head(t, &typ)) {
            records.push_back(RecordText{});
            records.back().typ = typ;
            records.back().kopf = true;
            records.back().stelle = at;
        } else if (Is_Section_Keyword(t)) {
            // The next section's keyword line stays for its reader.
            std::fseek(fp, static_cast<long>(at), SEEK_SET);
            break;
        } else if (records.empty() || (!t.empty() && !Is_Number(t[0]))) {
            // Only a head begins with a word: a damaged head, or lines before the first head,
            // begin a record without one.
            if (t.empty()) continue;
            records.push_back(RecordText{});
            records.back().stelle = at;
        }
        records.back().text += line + "\n";
        records.back().cut = cut;
    }
    return records;
}

// Record i (from 1) of the library section could not be read.
void Show_Record_Error(int i, const char* name, bool replaced)
{
    if (replaced)
        PrintMessage("Fehler in der Querschnittsbibliothek: Querschnitt %d (%s) ist fehlerhaft "
                     "und erhält die Voreinstellungen seiner Form",
                     i, name);
    else
        PrintMessage("Fehler in der Querschnittsbibliothek: Querschnitt %d ist fehlerhaft und "
                     "wird nicht gelesen",
                     i);
}

// Every value of the record behind its name is a finite number, and one without a point or an
// exponent fits into an int.
bool Values_Are_Numbers(const std::string& text)
{
    bool name = true;
    for (size_t at = 0; at < text.size();) {
        while (at < text.size() && Is_Blank(text[at])) ++at;
        size_t end = at;
        while (end < text.size() && !Is_Blank(text[end])) ++end;
        if (end == at) break;
        const std::string token = text.substr(at, end - at);
        at = end;
        if (name) {
            name = false;
            continue;
        }
        char* stop = nullptr;
        errno = 0;
        const double v = std::strtod(token.c_str(), &stop);
        if (stop == token.c_str() || *stop != '\0' || errno == ERANGE || !std::isfinite(v))
            return false;
        long i;
        if (token.find_first_of(".eE") == std::string::npos && !Is_Int(token, &i)) return false;
    }
    return true;
}

// Values per line of a text.
std::vector<size_t> Line_Widths(const std::string& text)
{
    std::vector<size_t> widths;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        widths.push_back(Token_Count(text.data() + at, text.data() + end));
        at = end + 1;
    }
    return widths;
}

// The record as the writer writes it; false when that failed.
bool Written_Record(const BrueckenQuerschnitt* q, std::string* text)
{
    char* buf = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buf, &size);
    if (!out) return false;
    const bool written = Write_Record(out, q);
    std::fclose(out);
    if (written) text->assign(buf, size);
    std::free(buf);
    return written;
}

// Reads the record q from text: the failure code of the read, 14 for lines left over.
int Read_Record_From(const std::string& text, int version, BrueckenQuerschnitt* q,
                     bool* kus_vorgaben)
{
    std::string copy = text;
    FILE* mem = fmemopen(&copy[0], copy.size(), "r");
    if (!mem) return 2;
    int rc = Read_Record(mem, version, q, kus_vorgaben);
    char rest;
    if (rc == 0 && std::fscanf(mem, " %c", &rest) == 1) rc = 14;
    std::fclose(mem);
    return rc;
}

// Reads one record from its own lines: 0, or the failure code; a record without its head, lines
// left over (14), a record cut with the file (15), a value that is no number (17) and lines of
// another layout than the writer gives a record of the current version (18: a value read in
// two parts, or two lines read as one) are failures. A record whose text is not the one the
// writer gives it (values finer than the file holds, an older version) is read again from the
// written text, so that what is read, written and read again is the same.
int Read_Record_Text_Ohne_Wort(const RecordText& r, int version, BrueckenQuerschnitt* q, bool* kus_vorgaben)
{
    if (!r.kopf) return 1;
    // A word read from the record's text stands at the record's place in the file.
    Set_Wort_Versatz(r.stelle);
    int rc = Read_Record_From(r.text, version, q, kus_vorgaben);
    Set_Wort_Versatz(0);
    if (rc == 0 && r.cut) rc = 15;
    if (rc == 0 && !Values_Are_Numbers(r.text)) rc = 17;
    std::string written;
    if (rc != 0 || !Written_Record(q, &written)) return rc;
    if (!*kus_vorgaben && version == QUERSCHNITT_LIB_VERSION &&
        Line_Widths(written) != Line_Widths(r.text))
        return 18;
    if (written == r.text) return 0;
    char name[sizeof q->name];
    std::memcpy(name, q->name, sizeof name);  // as read: the writer pads it
    Free_Querschnitt_Arrays(q);
    std::memset(q, 0, sizeof *q);
    bool vorgaben = false;
    // The written text stands nowhere in the file.
    Set_Wort_Versatz(JUV_KEIN_ORT);
    rc = Read_Record_From(written, QUERSCHNITT_LIB_VERSION, q, &vorgaben);
    Set_Wort_Versatz(0);
    std::memcpy(q->name, name, sizeof name);
    return rc;
}

// A record that failed without naming a word: its first word that is no number of the record
// (in a head, after the name, the five integers), else the end of its first line that holds
// fewer words than the writer gives it (written: the writer's text, empty when unknown).
void Note_Record_Word(const RecordText& r, const std::string& written)
{
    if (Get_Wortfehler()->gesetzt) return;
    const std::vector<size_t> soll = written.empty() ? std::vector<size_t>() : Line_Widths(written);
    size_t zeile = 0;
    for (size_t anfang = 0; anfang < r.text.size(); ++zeile) {
        size_t ende = r.text.find('\n', anfang);
        if (ende == std::string::npos) ende = r.text.size();
        const std::string line = r.text.substr(anfang, ende - anfang);
        const std::vector<std::string> t = Tokens(line);
        const bool kopf = zeile == 0 && r.kopf;
        bool wie_kopf = !t.empty() && !Is_Number(t[0]) && t.size() == 6;
        for (size_t k = 1; wie_kopf && k < t.size(); ++k)
            wie_kopf = t[k].find('.') == std::string::npos;
        size_t at = 0;
        for (size_t k = 0; k < t.size(); ++k) {
            at = line.find(t[k], at);
            const bool name = k == 0 && (kopf || wie_kopf);
            long v;
            const bool ganz = (kopf || wie_kopf) && k > 0;
            const bool gut = name || (ganz ? Is_Int(t[k], &v)
                                           : Is_Number(t[k]) && std::isfinite(std::strtod(t[k].c_str(), nullptr)) &&
                                                 (t[k].find_first_of(".eE") != std::string::npos || Is_Int(t[k], &v)));
            if (!gut) {
                Note_Wortfehler(nullptr, r.stelle + static_cast<int64_t>(anfang + at), t[k].c_str(),
                                ganz ? "ganze Zahl" : "Zahl");
                return;
            }
            at += t[k].size();
        }
        if (zeile < soll.size() && t.size() < soll[zeile]) {
            Note_Wortfehler(nullptr, r.stelle + static_cast<int64_t>(ende), "", "Zahl");
            return;
        }
        anfang = ende + 1;
    }
    Note_Wortfehler(nullptr, r.stelle, "", "Zahl");
}

// next: the record behind r. One without a head that follows took r's lines from its first
// word that is no number on: that word is named.
int Read_Record_Text(const RecordText& r, int version, BrueckenQuerschnitt* q, bool* kus_vorgaben,
                     const RecordText* next)
{
    const int rc = Read_Record_Text_Ohne_Wort(r, version, q, kus_vorgaben);
    // A record cut with the file is the cut's (the save is refused for it).
    if (rc != 0 && next && !next->kopf) {
        Note_Record_Word(*next, "");
    } else if (rc != 0 && !r.cut) {
        std::string written;
        // Only a record read whole is written again (18: its lines of another layout).
        if (rc == 18 && !Written_Record(q, &written)) written.clear();
        Note_Record_Word(r, written);
    }
    return rc;
}

// The count line's two integers by their kinds, read where the line stands in the file: false
// when one lies outside its kind (kept).
bool Zaehlzeile_Gilt(const std::string& line, int64_t stelle)
{
    std::string text = line;
    FILE* mem = fmemopen(&text[0], text.size(), "r");
    if (!mem) return true;
    int32_t anzahl = 0, naechste = 0;
    Set_Wort_Versatz(stelle);
    const bool gilt = Scan_Words(mem, "%d %d", &anzahl, &naechste) != 2 ||
                      (Check_Wortart(0, anzahl, WA_ANZAHL_QUERSCHNITTE) &&
                       Check_Wortart(1, naechste, WA_NAECHSTE_QUERSCHNITT_ID));
    Set_Wort_Versatz(0);
    std::fclose(mem);
    return gilt;
}

// Reads the records of the section after its keyword line: 0, or the code of the first record
// that failed. A damaged record is reported; with its head it keeps its place with the defaults
// of its shape and its name, id and status, without one it is left out. The other records are
// read as they stand.
int Read_Records(FILE* fp, int version)
{
    std::string line;
    long anzahl = 0, zaehler = 0;
    const long vor_kopf = std::ftell(fp);
    Read_Line(fp, &line);
    const std::vector<std::string> kopf = Tokens(line);
    const bool kopfOk = kopf.size() == 2 && Is_Int(kopf[0], &anzahl) && Is_Int(kopf[1], &zaehler) &&
                        anzahl >= 0;
    // The count and the next id, each of its kind.
    if (kopf.size() == 2 && !Zaehlzeile_Gilt(line, vor_kopf)) return 1;
    int rc = 0;
    if (kopfOk) {
        BrueckenQuerschnittZaehler = static_cast<int>(zaehler);
        if (anzahl == 0) return 0;
    } else {
        // The records are read all the same; a lost count line leaves the first head in place.
        PrintMessage("Fehler in der Querschnittsbibliothek: die Anzahl der Querschnitte ist "
                     "unlesbar");
        rc = 1;
        int typ;
        if (Is_Record_Head(kopf, &typ) && vor_kopf >= 0) {
            std::fseek(fp, vor_kopf, SEEK_SET);
        } else {
            // The count line's first word that is none, or its end when a word is missing.
            size_t at = 0;
            bool genannt = false;
            for (size_t k = 0; k < kopf.size() && k < 2 && !genannt; ++k) {
                at = line.find(kopf[k], at);
                long v;
                if (!Is_Int(kopf[k], &v)) {
                    Note_Wortfehler(nullptr, vor_kopf + static_cast<int64_t>(at), kopf[k].c_str(),
                                    "ganze Zahl");
                    genannt = true;
                }
                at += kopf[k].size();
            }
            if (!genannt) Note_Wortfehler(nullptr, vor_kopf + static_cast<int64_t>(line.size()), "", "ganze Zahl");
        }
    }
    const std::vector<RecordText> records = Split_Records(fp);
    if (kopfOk && static_cast<long>(records.size()) != anzahl) {
        PrintMessage("Fehler in der Querschnittsbibliothek: %ld Querschnitte angegeben, %d "
                     "vorhanden",
                     anzahl, static_cast<int>(records.size()));
        rc = 1;
    }
    if (records.empty()) return rc;
    JUV_CHECK_ALLOC();
    BrueckenQuerschnitte = static_cast<BrueckenQuerschnitt*>(
        JUV_CALLOC(records.size(), sizeof(BrueckenQuerschnitt)));
    if (!BrueckenQuerschnitte) {
        Show_Memory_Error(1);
        return 2;
    }
    int hoechsteId = -1;
    for (size_t i = 0; i < records.size(); ++i) {
        BrueckenQuerschnitt* q = &BrueckenQuerschnitte[BrueckenQuerschnittAnzahl];
        bool kus_vorgaben = false;
        const int code = Read_Record_Text(records[i], version, q, &kus_vorgaben,
                                          i + 1 < records.size() ? &records[i + 1] : nullptr);
        // Creep blocks with their defaults: the record stays, the read counts as damaged.
        if (code == 0 && kus_vorgaben && rc == 0) rc = 16;
        if (code != 0) {
            Free_Querschnitt_Arrays(q);
            std::memset(q, 0, sizeof *q);
            if (rc == 0) rc = code;
            const int typ = records[i].typ;
            if (!records[i].kopf || typ < 0 || typ >= BRUECKEN_QUERSCHNITTS_FORMEN ||
                Init_BrueckenQuerschnitt_Default(typ, q, 0) != 0) {
                Free_Querschnitt_Arrays(q);
                std::memset(q, 0, sizeof *q);
                Show_Record_Error(static_cast<int>(i) + 1, "", false);
                continue;
            }
            // Name, status and id as the head gave them.
            long v[5] = {};
            const std::vector<std::string> t = Tokens(records[i].text.substr(0, records[i].text.find('\n')));
            for (int k = 0; k < 5; ++k) Is_Int(t[k + 1], &v[k]);
            std::string name = t[0].substr(0, 20);
            for (char& c : name)
                if (static_cast<unsigned char>(c) == kLeerzeichenErsatz) c = ' ';
            std::snprintf(q->name, sizeof q->name, "%-20.20s", name.c_str());
            q->aktiv = static_cast<int>(v[1]);
            q->id = static_cast<int>(v[2]);
            Show_Record_Error(static_cast<int>(i) + 1, Get_Trimmed_Copy(q->name), true);
        }
        if (q->id > hoechsteId) hoechsteId = q->id;
        ++BrueckenQuerschnittAnzahl;
    }
    // Without the count line the next id follows the highest one read.
    if (!kopfOk) BrueckenQuerschnittZaehler = hoechsteId + 1;
    return rc;
}

}  // namespace

// ---- Library -----------------------------------------------------------------------------------

void Calc_Automatische_Stegecken(BrueckenQuerschnitt* q)
{
    if (q->typ != QUERSCHNITT_HOHLKASTEN || !q->konturY || !q->konturZ) return;
    QuerschnittsWerte& w = q->werte;
    const int flags[2] = {w.stegLinksManuell, w.stegRechtsManuell};
    for (int s = 0; s < 2; ++s) {
        if (!flags[s]) continue;
        double ey[4] = {}, ez[4] = {};
        Calc_Steg_Coordinates(s, q->konturY, q->konturZ, q->anzPunkte, ey, ez);
        for (int k = 0; k < 4; ++k) w.stegY[s][k] = ey[k], w.stegZ[s][k] = ez[k];
    }
}

BrueckenQuerschnitt* Get_BrueckenQuerschnitt(int position)
{
    if (!BrueckenQuerschnitte || position < 0 || position >= BrueckenQuerschnittAnzahl)
        return nullptr;
    return &BrueckenQuerschnitte[position];
}

void Free_BrueckenQuerschnitte(void)
{
    if (BrueckenQuerschnitte) {
        for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i)
            Free_Querschnitt_Arrays(&BrueckenQuerschnitte[i]);
        JUV_FREE(BrueckenQuerschnitte);
    }
    BrueckenQuerschnitte = nullptr;
    BrueckenQuerschnittAnzahl = 0;
    BrueckenQuerschnittZaehler = 0;
}

int Append_BrueckenQuerschnitt(int type, const char* name)
{
    JUV_CHECK_ALLOC();
    void* block = JUV_REALLOC(BrueckenQuerschnitte,
                              (BrueckenQuerschnittAnzahl + 1) * sizeof(BrueckenQuerschnitt));
    if (!block) {
        Show_Memory_Error(302);
        return 2;
    }
    BrueckenQuerschnitte = static_cast<BrueckenQuerschnitt*>(block);
    BrueckenQuerschnitt* q = &BrueckenQuerschnitte[BrueckenQuerschnittAnzahl];
    if (Init_BrueckenQuerschnitt_Default(type, q, BrueckenQuerschnittZaehler) != 0) {
        // A record without its arrays is not taken into the library.
        Free_Querschnitt_Arrays(q);
        std::memset(q, 0, sizeof *q);
        return 2;
    }
    std::snprintf(q->name, sizeof q->name, "%-20.20s", name ? name : "");
    ++BrueckenQuerschnittZaehler;
    ++BrueckenQuerschnittAnzahl;
    return 0;
}

void Create_Default_BrueckenQuerschnitte(void)
{
    int anzahl[BRUECKEN_QUERSCHNITTS_FORMEN] = {0};
    for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i) {
        const int typ = BrueckenQuerschnitte[i].typ;
        if (typ >= 0 && typ < BRUECKEN_QUERSCHNITTS_FORMEN) ++anzahl[typ];
    }
    for (int t = 0; t < BRUECKEN_QUERSCHNITTS_FORMEN; ++t)
        if (anzahl[t] == 0) Append_BrueckenQuerschnitt(t, kVorgabeNamen[t]);
}

int Find_BrueckenQuerschnitt(int type, int id, int* position)
{
    *position = 0;
    if (BrueckenQuerschnittAnzahl == 0) {
        Create_Default_BrueckenQuerschnitte();
        if (type >= 0 && type < BRUECKEN_QUERSCHNITTS_FORMEN) return type;
        if (BrueckenQuerschnittAnzahl == 0) return 0;
    }
    int letzte = 0;
    for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i) {
        const int state = Get_Querschnitt_State(type, &BrueckenQuerschnitte[i], id);
        if (state == 2) return i;
        if (state != 0) {
            ++*position;
            letzte = i;
        }
    }
    *position = BrueckenQuerschnittAnzahl;
    return letzte;
}

// ---- Input-file section ------------------------------------------------------------------------

int Read_BrueckenQuerschnitt_Lib(FILE* fp)
{
    Free_BrueckenQuerschnitte();
    int version = 1;
    int rc = 0;
    if (Find_Keyword_Line("BRIDGE_QUERSCHNITTS_LIB", fp, &version)) {
        if (version > QUERSCHNITT_LIB_VERSION) {
            PrintMessage("Fehler! Falsche Programmversion %d < Datensatz Version %d => "
                         "Programmabbruch!",
                         QUERSCHNITT_LIB_VERSION, version);
            ExitCode = 0;
            Exit_Modul();
        }
        // A keyword line without a number, or below 1, reads as the first version.
        rc = Read_Records(fp, version < 1 ? 1 : version);
    }
    // The member works on the record at its shape index: every shape keeps a section.
    Create_Default_BrueckenQuerschnitte();
    return rc;
}

int Write_BrueckenQuerschnitt_Lib(FILE* fp)
{
    if (crt_fprintf(fp, "BRIDGE_QUERSCHNITTS_LIB %d\n", QUERSCHNITT_LIB_VERSION) < 0 ||
        crt_fprintf(fp, "%d %d\n", BrueckenQuerschnittAnzahl, BrueckenQuerschnittZaehler) < 0)
        return 1;
    for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i)
        if (!Write_Record(fp, &BrueckenQuerschnitte[i])) return 1;
    Write_Querschnitt_File();
    return 0;
}
