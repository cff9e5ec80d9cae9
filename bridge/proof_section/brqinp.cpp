// Proof cross-section: set-up, release, type and counts, web corners, and the proof run's copies
// of the section library and the global settings read back from the host record files.
#include "bridge/proof_section/brqinp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dozuriro/extraction/appextr_points.h"
#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/nchwdata.h"
#include "dozuriro/section_model/xpluven.h"
#include "record/laufzustand.h"
#include "platform/zelkwin/zelkwin.h"

NachweisGlobaleinstellungenSatz NachweisGlobaleinstellungen = {};
BrueckenQuerschnitt* NachweisQuerschnitte = nullptr;
int NachweisQuerschnittAnzahl = 0;

namespace {

const double kLeer = -1e9;

[[noreturn]] void Speichermangel(const char* feld)
{
    Log_Nachweis_Message(9901, NW_MELDUNG_FEHLER, "%s %s ", "", feld);
    std::exit(0);
}

template <typename T>
T* Alloc(int n, const char* feld)
{
    JUV_CHECK_ALLOC();
    void* p = JUV_CALLOC(n > 0 ? static_cast<size_t>(n) : 1, sizeof(T));
    if (!p) Speichermangel(feld);
    return static_cast<T*>(p);
}

template <typename T>
void Release(T*& p)
{
    if (p) JUV_FREE(p);
    p = nullptr;
}

// Fixed counts of a shape: points, edge layers, additional layers, overhangs.
struct Formzahlen {
    int punkte, randlagen, zusatzlagen, kragarme;
};
bool Get_Formzahlen(int typ, Formzahlen* f)
{
    static const Formzahlen kFormen[5] = {{4, 4, 2, 0}, {10, 12, 2, 2}, {12, 16, 2, 4},
                                          {36, 36, 0, 6}, {32, 2, 0, 0}};
    if (typ < 0 || typ > 4) return false;
    *f = kFormen[typ];
    return true;
}

// Intersection of the lines a-b and c-d of the outline into corner k of the web record.
void Ecke(double* steg, int k, const double* y, const double* z, int a, int b, int c, int d)
{
    const double y1[2] = {y[a], y[b]}, z1[2] = {z[a], z[b]};
    const double y2[2] = {y[c], y[d]}, z2[2] = {z[c], z[d]};
    Intersect_Lines(&steg[STEG_Y + k], &steg[STEG_Z + k], y1, z1, y2, z2);
}

void Punkt(double* steg, int k, const double* y, const double* z, int p)
{
    steg[STEG_Y + k] = y[p];
    steg[STEG_Z + k] = z[p];
}

// Section-value kind of each load type from the entries of the settings.
void Unpack_Lasttypen(NachweisGlobaleinstellungenSatz* s)
{
    static const int kEintrag[NW_LASTTYPEN] = {0, 1, 2, 9, 3, 4, 7, 7, 7, 8, 8,  10, 6, 6,
                                               6, 6, 6, 6, 11, 11, 6, 6, 6, 6, 6, 5, 5};
    for (int i = 0; i < NW_LASTTYPEN; ++i)
        s->querschnittswerteJeLasttyp[i] = s->werte.querschnittswerteJeLastfall[kEintrag[i]];
}

void Read_Global_Settings_Copy(void)
{
    NachweisGlobaleinstellungenSatz& s = NachweisGlobaleinstellungen;
    const int app = Get_Lauf_Anwendungsnummer();
    if (s.gelesen != 0 && app != 53 && app != 67) return;
    char name[BR_NAME_MAX];
    if (!Build_Br_Dateiname(name, "Brgl.ein") || !vioExist(name)) return;
    const int h = vioOpen(name, VIO_LESEN_SCHREIBEN, 0);
    if (h < 0) return;
    BrueckenGlobaleinstellungen neu;
    const int n = vioRdPrt(h, 0, 0, &neu, sizeof neu);
    vioClose(h);
    if (n != static_cast<int>(sizeof neu)) return;
    s.werte = neu;
    s.gelesen = n;
    if (s.werte.spannungsDehnungslinie < 1 || s.werte.spannungsDehnungslinie > 3)
        s.werte.spannungsDehnungslinie = 2;
    Unpack_Lasttypen(&s);
}

// Reads `size` bytes at *offset of the record; false when fewer came.
bool Lesen(int h, int satz, int* offset, void* ziel, int size)
{
    if (size <= 0) return size == 0;
    const int n = vioRdPrt(h, satz, *offset, ziel, size);
    *offset += size;
    return n == size;
}

// Section s (record s + 1): false when the record is short or its counts are not its type's.
bool Read_Querschnitt(int h, int s, BrueckenQuerschnitt* q)
{
    const int satz = s + 1;
    int off = 0;
    int32_t kopf[6];
    if (!Lesen(h, satz, &off, q->name, 22) || !Lesen(h, satz, &off, kopf, sizeof kopf))
        return false;
    for (char& c : q->name)
        if (static_cast<unsigned char>(c) == 0xFE) c = ' ';
    q->name[21] = '\0';
    q->typ = kopf[0];
    q->aktiv = kopf[1];
    q->normFamilie = kopf[2];
    q->id = kopf[3];
    q->symmetrisch = kopf[4];
    const int gespeichert = kopf[5];
    Formzahlen f = {gespeichert, 0, 0, 0};
    const bool bekannt = Get_Formzahlen(q->typ, &f);
    if (gespeichert != f.punkte || f.punkte < 0 || f.punkte > 10000) return false;
    q->anzPunkte = f.punkte;
    q->bewehrung.anzRandlagen = f.randlagen;
    q->bewehrung.anzZusatzlagen = f.zusatzlagen;
    q->werte.anzKragarme = f.kragarme;
    q->konturY = Alloc<double>(f.punkte, "y-Koordinaten");
    q->konturZ = Alloc<double>(f.punkte, "z-Koordinaten");
    q->bewehrung.bewehrungslagen =
        Alloc<Bewehrungslage>(f.randlagen + f.zusatzlagen, "Betonstahllagen1");
    for (int i = 0; i < f.punkte; ++i) {
        double p[2];
        if (!Lesen(h, satz, &off, p, sizeof p)) return false;
        q->konturY[i] = p[0];
        q->konturZ[i] = p[1];
    }
    if (!Lesen(h, satz, &off, &q->werte, sizeof q->werte)) return false;
    q->werte.anzKragarme = f.kragarme;
    if (bekannt && q->typ >= QUERSCHNITT_PLATTENBALKEN && q->typ <= QUERSCHNITT_HOHLKASTEN)
        for (int c = 0; c < MITW_BREITE_FAELLE; ++c)
            if (!Lesen(h, satz, &off, &q->mitwBreiten1075[c], sizeof q->mitwBreiten1075[c]) ||
                !Lesen(h, satz, &off, &q->mitwBreitenEC2[c], sizeof q->mitwBreitenEC2[c]))
                return false;
    int32_t lagen[3];
    if (!Lesen(h, satz, &off, lagen, sizeof lagen)) return false;
    if (lagen[0] != f.randlagen || lagen[1] != f.zusatzlagen) return false;
    q->bewehrung.brueckenArt = lagen[2];
    for (int i = 0; i < f.randlagen + f.zusatzlagen; ++i)
        if (!Lesen(h, satz, &off, &q->bewehrung.bewehrungslagen[i], sizeof(Bewehrungslage)))
            return false;
    return Lesen(h, satz, &off, &q->kriechen4227, sizeof q->kriechen4227) &&
           Lesen(h, satz, &off, &q->kriechenEC2, sizeof q->kriechenEC2);
}

}  // namespace

// ---- Proof cross-section ---------------------------------------------------------------------

void Init_NachweisQuerschnitt(InpDatensatz* inp)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    for (PluvenQuerschnitt*& m : nq.modelle) m = nullptr;
    NachweisErgebnisse& e = nq.ergebnisse;
    std::memset(&e, 0, sizeof e);
    for (auto& block : e.extremwerte)
        for (double& v : block) v = kLeer;
    e.grenzwerte[0] = e.grenzwerte[1] = 1e9;
    int kanten = 0;
    switch (nq.werte[0].typ) {
    case QUERSCHNITT_RECHTECK: kanten = 2; break;
    case QUERSCHNITT_PLATTENBALKEN: kanten = 4; break;
    case QUERSCHNITT_DOPPELT:
    case QUERSCHNITT_HOHLKASTEN: kanten = 6; break;
    case QUERSCHNITT_KREISRING: kanten = 1; break;
    default: break;
    }
    for (int k = 0; k < 3; ++k) {
        e.kanten[k].anzahl = kanten;
        if (k < 2)
            for (double& v : e.kanten[k].werte) v = kLeer;
    }
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        NachweisUmriss& u = nq.umriss[v];
        const int extra = v > 0 && nq.werte[0].typ == QUERSCHNITT_HOHLKASTEN ? NW_UMRISS_ZUSATZ : 0;
        const int n = (u.anzahl > 0 ? u.anzahl : 0) + extra;
        u.y = Alloc<double>(n, "Nachweisinitialisierung");
        u.z = Alloc<double>(n, "Nachweisinitialisierung");
    }
    const int lagen = nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2];
    nq.lagen = Alloc<NachweisBewehrungslage>(lagen, "Betonstahllagen2");
    nq.stabgruppen =
        nq.anzStabgruppen > 0 ? Alloc<NachweisStabgruppe>(nq.anzStabgruppen, "Betonstahllagen3")
                              : nullptr;
}

int Free_NachweisQuerschnitt(InpDatensatz* inp)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    for (PluvenQuerschnitt*& m : nq.modelle) {
        Pluven_Release_Querschnitt(m);
        m = nullptr;
    }
    NachweisErgebnisse& e = nq.ergebnisse;
    for (double*& f : e.felder) Release(f);
    if (e.eintraege1)
        for (int i = 0; i < e.anzahl1; ++i) Release(e.eintraege1[i].block);
    Release(e.eintraege1);
    if (e.eintraege2)
        for (int i = 0; i < e.anzahl2; ++i)
            for (double*& b : e.eintraege2[i].bloecke) Release(b);
    Release(e.eintraege2);
    for (double*& f : e.weitere) Release(f);
    if (e.eintraege3)
        for (int i = 0; i < e.anzahl3; ++i) Release(e.eintraege3[i].block);
    Release(e.eintraege3);
    Release(e.neben3);
    Release(e.letztes);
    e.anzahl1 = e.anzahl2 = e.anzahl3 = 0;
    for (NachweisUmriss& u : nq.umriss) {
        Release(u.y);
        Release(u.z);
    }
    Free_Spannstahllagen(&inp->spannstahl);
    Release(nq.lagen);
    Release(nq.stabgruppen);
    return 0;
}

void Set_NachweisQuerschnitt_Type(InpDatensatz* inp, const BrueckenQuerschnitt* section)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        nq.werte[v].typ = section->typ;
        nq.umriss[v].anzahl = section->anzPunkte;
    }
    nq.anzLagen[0] = section->bewehrung.anzRandlagen;
    nq.anzLagen[1] = section->bewehrung.anzZusatzlagen;
    nq.brueckenArt = section->bewehrung.brueckenArt;
    nq.anzLagen[2] = 0;
    nq.anzStabgruppen = 0;
    inp->spannstahl.allokiert = 0;
    inp->spannstahl.anzahl = 0;
    inp->spannstahl.reserviert = 0;
    inp->spannstahl.eingabeModus = 0;
}

void Calc_Nachweis_Eckpunkte(InpDatensatz* inp, const BrueckenQuerschnitt* section)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    const double* y = nq.umriss[0].y;
    const double* z = nq.umriss[0].z;
    if (!y || !z) return;
    double* s = nq.stege.steg[0];
    switch (nq.werte[0].typ) {
    case QUERSCHNITT_RECHTECK:
        if (nq.umriss[0].anzahl < 4) return;
        for (int k = 0; k < 4; ++k) Punkt(s, k, y, z, k);
        break;
    case QUERSCHNITT_PLATTENBALKEN:
        if (nq.umriss[0].anzahl < 10) return;
        Ecke(s, 0, y, z, 0, 1, 6, 7);
        Ecke(s, 1, y, z, 0, 1, 4, 5);
        Punkt(s, 2, y, z, 5);
        Punkt(s, 3, y, z, 6);
        break;
    case QUERSCHNITT_DOPPELT:
        if (nq.umriss[0].anzahl < 12) return;
        Ecke(s, 0, y, z, 0, 1, 9, 10);
        Ecke(s, 1, y, z, 0, 1, 3, 4);
        Ecke(s, 2, y, z, 6, 7, 3, 4);
        Ecke(s, 3, y, z, 6, 7, 9, 10);
        break;
    case QUERSCHNITT_HOHLKASTEN:
        if (!section) return;
        for (int w = 0; w < 2; ++w)
            for (int k = 0; k < 4; ++k) {
                nq.stege.steg[w][STEG_Y + k] = section->werte.stegY[w][k];
                nq.stege.steg[w][STEG_Z + k] = section->werte.stegZ[w][k];
            }
        break;
    case QUERSCHNITT_KREISRING: {
        if (nq.umriss[0].anzahl < 1) return;
        const double c = y[0];
        const double a = (c - nq.werte[0].innenDurchmesser / 2.0) * 1.772453851;
        s[STEG_YS] = s[STEG_ZS] = c;
        s[STEG_BREITE] = s[STEG_HOEHE] = a;
        const double ly = c - a / 2.0, ry = c + a / 2.0;
        const double ecken[4][2] = {{ly, ly}, {ry, ly}, {ry, ry}, {ly, ry}};
        for (int k = 0; k < 4; ++k) {
            s[STEG_Y + k] = ecken[k][0];
            s[STEG_Z + k] = ecken[k][1];
        }
        break;
    }
    default: break;
    }
}

// ---- Library and settings of the proof run -----------------------------------------------------

void Free_Nachweis_Querschnitte(void)
{
    Free_Gebaute_Querschnitte();
    if (NachweisQuerschnitte) {
        for (int s = 0; s < NachweisQuerschnittAnzahl; ++s)
            Free_Querschnitt_Arrays(&NachweisQuerschnitte[s]);
        JUV_FREE(NachweisQuerschnitte);
    }
    NachweisQuerschnitte = nullptr;
    NachweisQuerschnittAnzahl = 0;
}

void Read_Querschnitt_Files(void)
{
    Read_Global_Settings_Copy();
    char name[BR_NAME_MAX];
    const int h = Build_Br_Dateiname(name, "Brq1.ein") ? vioOpen(name, VIO_LESEN, 0) : -1;
    if (h < 0) {
        PrintMessage("Fehler! Querschnittsdatei BRQ1 kann nicht geöffnet werden");
        return;
    }
    Free_Nachweis_Querschnitte();
    int32_t anzahl = 0;
    if (vioRdPrt(h, 0, 0, &anzahl, 4) != 4 || anzahl < 0) anzahl = 0;
    if (anzahl > vioNumRec(h) - 1) anzahl = vioNumRec(h) > 0 ? vioNumRec(h) - 1 : 0;
    // Each section is a record of at least its name and head (46 bytes): a count the file
    // cannot hold is cut to what it can before the library is allocated.
    long fasst = 0;
    if (FILE* f = std::fopen(name, "rb")) {
        if (std::fseek(f, 0, SEEK_END) == 0) fasst = std::ftell(f) / (22 + 6 * 4);
        std::fclose(f);
    }
    if (anzahl > fasst) {
        PrintMessage("Fehler! Die Querschnittsdatei BRQ1 nennt %d Querschnitte und fasst %ld",
                     anzahl, fasst);
        anzahl = static_cast<int32_t>(fasst);
    }
    if (anzahl > 0) {
        NachweisQuerschnitte = Alloc<BrueckenQuerschnitt>(anzahl, "Querschnittsbibliothek");
        for (int s = 0; s < anzahl; ++s) {
            BrueckenQuerschnitt* q = &NachweisQuerschnitte[s];
            NachweisQuerschnittAnzahl = s + 1;
            if (!Read_Querschnitt(h, s, q)) {
                // A record of another layout would be read misaligned: the library ends here.
                Free_Querschnitt_Arrays(q);
                std::memset(q, 0, sizeof *q);
                NachweisQuerschnittAnzahl = s;
                PrintMessage("Fehler! Querschnitt %d der Querschnittsdatei BRQ1 ist fehlerhaft "
                             "und wird nicht gelesen", s + 1);
                break;
            }
        }
    }
    vioClose(h);
}

int Get_Absolute_Element_Index(int index)
{
    return index + ErsterStapelpunkt;
}
