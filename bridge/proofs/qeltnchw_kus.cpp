// Prestress losses from creep, shrinkage and relaxation of one element in the pass of the
// creep-producing collectives: the prestress factors of "BrfakP.tmp" and the computed
// prestress load cases of the load-case window.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_files.h"
#include "nad/nad_registry.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/nchwdata.h"
#include "record/laufzustand.h"
#include "bridge/proofs/qeltnchw.h"
#include "bridge/proofs/qeltnchw_intern.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

enum { LISTEN_MAX = 9999, LISTEN_NAME = 18 };

struct KuSListeneintrag {
    int32_t element;
    char name[LISTEN_NAME + 1];
};

// Elements that want a loss listing, from "KuS.tmp".
struct KuSListe {
    KuSListeneintrag eintraege[LISTEN_MAX];
    int anzahl;
    int naechster;
    int gelesen;
};
KuSListe g_liste;

QeltMaterial g_material = {-1, {}, {}};

// The split of the last DIN 4227 loss run per element, for the input listing.
struct Verlust4227Satz {
    double zeit[2];
    std::vector<KuSVerlust4227Lage> lagen[2];
};
std::map<int32_t, Verlust4227Satz> g_verluste4227;

// Only the include names the input listing writes, "%04d.KuS", are taken: no name read from the
// file can steer where the listing is opened for writing.
bool Is_KuS_Dateiname(const char* s)
{
    if (std::strlen(s) != 8) return false;
    for (int k = 0; k < 4; ++k)
        if (!std::isdigit((unsigned char)s[k])) return false;
    return std::strcmp(s + 4, ".KuS") == 0;
}

// One whitespace-delimited token into name: 1; 2 for a token longer than LISTEN_NAME
// characters (skipped); 0 at the end of the file.
int Read_Name_Token(FILE* fp, char* name)
{
    int c;
    while ((c = std::fgetc(fp)) != EOF && std::isspace(c)) {
    }
    int n = 0;
    bool zu_lang = false;
    for (; c != EOF && !std::isspace(c); c = std::fgetc(fp)) {
        if (n < LISTEN_NAME)
            name[n++] = (char)c;
        else
            zu_lang = true;
    }
    name[n] = '\0';
    return n == 0 ? 0 : zu_lang ? 2 : 1;
}

void Read_KuS_Liste(void)
{
    g_liste.gelesen = 1;
    char pfad[BR_NAME_MAX];
    if (!Build_Prefixed_Name(pfad, "KuS.tmp", BR_NAME_MAX)) return;
    FILE* fp = std::fopen(pfad, "r");
    if (!fp) return;
    int element = 0;
    char name[LISTEN_NAME + 1];
    int gelesen;
    while (g_liste.anzahl < LISTEN_MAX && std::fscanf(fp, "%d", &element) == 1 &&
           (gelesen = Read_Name_Token(fp, name)) != 0) {
        if (gelesen != 1 || !Is_KuS_Dateiname(name)) continue;
        KuSListeneintrag& e = g_liste.eintraege[g_liste.anzahl++];
        e.element = element;
        std::strcpy(e.name, name);
    }
    std::fclose(fp);
}

// The listing file of the element when the next unserved entry names it, else null.
FILE* Open_KuS_Listing(int element)
{
    if (g_liste.naechster >= g_liste.anzahl) return nullptr;
    const KuSListeneintrag& e = g_liste.eintraege[g_liste.naechster];
    if (e.element != element) return nullptr;
    ++g_liste.naechster;
    char pfad[BR_NAME_MAX];
    return Build_Prefixed_Name(pfad, e.name, BR_NAME_MAX) ? std::fopen(pfad, "w") : nullptr;
}

// Creep case 0 .. 3 of the computed case: the stage of its target (else its source) load case.
int Get_Kriechfall(const RechenLastfall* e)
{
    return Get_Vorspannstufe(e->zielLastfall ? e->zielLastfall : e->quellLastfall);
}

const int kKriechArt[4] = {4, 5, 25, 26};

enum Kern { KERN_KEINER, KERN_4227, KERN_EC2 };

// Application 10 EC2, 11 DIN 4227, 53 and 67 by the code family, others none.
Kern Get_Kern(int app, int norm)
{
    if (app == 10) return KERN_EC2;
    if (app == 11) return KERN_4227;
    if (!Is_Modul_Anwendung(app)) return KERN_KEINER;
    return norm == 0 ? KERN_4227 : norm == 1 || norm == 3 ? KERN_EC2 : KERN_KEINER;
}

// Value block of a switch of the settings: off 0; on 1 under application 11, 2 otherwise, and
// under 53 and 67 by the code family (1 for DIN 4227, else 2).
int Get_Wertesatz(int schalter, int app, int norm)
{
    if (!schalter) return 0;
    if (Is_Modul_Anwendung(app)) return norm == 0 ? 1 : 2;
    return app == 11 ? 1 : 2;
}

// A factor outside 0.1 .. 1.5 (or none computable) and every factor of a section without
// tendons is 1.0, in the column as in the file.
double Pruefe_Faktor(double f, bool spannglieder)
{
    return spannglieder && f >= 0.1 && f <= 1.5 ? f : 1.0;
}

}  // namespace

void Reset_KuS_Listentabelle(void)
{
    g_liste.anzahl = g_liste.naechster = g_liste.gelesen = 0;
    g_verluste4227.clear();
}

int Get_KuS_Verlust_4227(int32_t element, int zeitpunkt, double* zeit, const KuSVerlust4227Lage** lagen,
                         int* anzahl)
{
    const auto it = g_verluste4227.find(element);
    if (it == g_verluste4227.end() || zeitpunkt < 0 || zeitpunkt > 1 || it->second.lagen[zeitpunkt].empty())
        return 0;
    if (zeit) *zeit = it->second.zeit[zeitpunkt];
    if (lagen) *lagen = it->second.lagen[zeitpunkt].data();
    if (anzahl) *anzahl = (int)it->second.lagen[zeitpunkt].size();
    return 1;
}

int Calc_KuS_Spannkraftverluste(int32_t row, RechenLastfall* entry, double* row_values,
                                int32_t values_per_row, int32_t case_stride, int32_t cases,
                                KuSVerlustListe liste)
{
    if (!entry || !row_values) return 0;
    const int fall = Get_Kriechfall(entry);
    double faktoren[3] = {1.0, 1.0, 1.0};
    const int32_t art = entry->header.type;
    if (art != 100001 && art != 100002) return 0;
    if (entry->quellIndex < 0 || entry->quellIndex >= cases || entry->zielIndex < 0 ||
        entry->zielIndex >= cases || case_stride < ZEILE_WERTE)
        return 0;
    const float* reals = Get_Bruecke_Parameter(row);
    if (!reals) return 0;
    const int app = Get_Lauf_Anwendungsnummer();
    Read_Bruecke_Material(&g_material, (int)reals[PARAM_START], (int)reals[PARAM_MATERIAL], app);
    if (!g_liste.gelesen) Read_KuS_Liste();

    const double* quelle = row_values + (int64_t)entry->quellIndex * case_stride;
    double* ziel = row_values + (int64_t)entry->zielIndex * case_stride;
    if (fall < 0) Stop_Unzulaessiger_Lasttyp();
    InpDatensatz inp;
    Load_Bruecke_Element(&inp, row, reals, g_material);
    const int element = Get_Absolute_Element_Index(row);
    KS_Schnittgroessensatz ks[2];
    for (int k = 0; k < 2; ++k)
        if (Read_Br_Record(k == 0 ? BR_DATEI_KS00 : BR_DATEI_KS01, &ks[k], sizeof ks[k], element))
            std::memset(&ks[k], 0, sizeof ks[k]);

    const double alpha = reals[PARAM_WINKEL];
    double f[6];
    for (int k = 0; k < 6; ++k) f[k] = quelle[ZEILE_N + k];
    double &n = f[0], &vy = f[1], &vz = f[2], &my = f[4], &mz = f[5];
    Drehe_Kraefte(&vy, &vz, alpha, false);
    Drehe_Kraefte(&my, &mz, alpha, false);

    NachweisWertesatz werte[NW_VARIANTEN];
    if (Read_Br_Record(BR_DATEI_QUERSCHNITTSWERTE, werte, sizeof werte, element)) {
        Free_NachweisQuerschnitt(&inp);
        Log_Nachweis_Message(9903, NW_MELDUNG_FEHLER, "%s", "Querschnittswerte lesen fehlgeschlagen");
        std::exit(0);
    }

    const int wahl = entry->art;
    const NachweisQuerschnitt& nq = inp.querschnitt;
    const Spanngliedgruppe& gruppe = nq.gruppen[fall];
    const bool eigene = gruppe.flag == entry->header.id || Is_Modul_Anwendung(app);
    const bool mit_vorspannung = (wahl == 0 || art == 100002) && eigene;
    // The group's forces in the section axes, where the row's forces are turned to.
    double g[6];
    Get_Gruppenkraefte(gruppe.werte, alpha, g);
    const double np = mit_vorspannung ? g[0] : 0.0;
    const double myp = mit_vorspannung ? g[4] : 0.0;
    const double mzp = mit_vorspannung ? g[5] : 0.0;

    const int norm = inp.norm;
    const Kern kern = Get_Kern(app, norm);
    const int i = Get_Wertesatz(NachweisGlobaleinstellungen.werte.querschnittNormalkraft, app, norm);
    const int j = Get_Wertesatz(NachweisGlobaleinstellungen.werte.querschnittMoment, app, norm);
    const int wertart = NachweisGlobaleinstellungen.querschnittswerteJeLasttyp[kKriechArt[fall]];
    const int va = wertart >= 1 && wertart <= NW_WERTEARTEN ? wertart : 1;

    KuSVerlustEingabe in = {};
    in.ks1 = ks[0];
    in.ks2 = ks[1];
    in.ns = n + np;
    in.mys = my + myp;
    in.mzs = mz + mzp;
    in.a = NW_A(werte[i], va);
    in.iy = NW_Iy(werte[j], va);
    in.iz = NW_Iz(werte[j], va);
    in.ys = NW_Ys(werte[j], va);
    in.zs = NW_Zs(werte[j], va);
    in.spannstahl = &inp.spannstahl;
    // A ring's tendon layer lies evenly round the ring's centre: its mean concrete stress, and
    // so its loss, is the one at the centre.
    Spannstahltabelle ring = inp.spannstahl;
    std::vector<Spannstahllage> ringlagen;
    if (nq.werte[0].typ == QUERSCHNITT_KREISRING && ring.lagen && ring.anzahl > 0) {
        ringlagen.assign(ring.lagen, ring.lagen + std::min(ring.anzahl, ring.allokiert));
        for (Spannstahllage& l : ringlagen) {
            l.d1 = NW_Ys(nq.werte[0], 1);
            l.d2 = NW_Zs(nq.werte[0], 1);
        }
        ring.lagen = ringlagen.data();
        ring.anzahl = static_cast<int32_t>(ringlagen.size());
        in.spannstahl = &ring;
    }
    const NadEC2Parameter* annex = Get_NAD_EC2();
    in.relaxation = Relaxation_Methode(norm, NachweisGlobaleinstellungen.werte.relaxationsAnsatz,
                                       annex ? annex->Basis : 1);
    in.relaxationsAnteil = norm == 3 ? 0.8 : 1.0;
    in.ec = (norm == 0 ? nq.material.beton4227.E : nq.material.beton.E_cm) * 0.001;

    if (kern == KERN_4227) {
        const KuSParameter4227& b = nq.kriechen4227;
        Verlust4227Satz& satz = g_verluste4227[row];
        for (int t = 0; t < 2; ++t) {
            double fk;
            satz.zeit[t] = b.t[t];
            satz.lagen[t].clear();
            if (b.modus[t] == 4) {
                fk = 1.0 - b.verlust[t] * 0.01;
            } else {
                in.zeit = b.t[t];
                in.belastungsZeit = b.t0[0];
                in.rho = Get_Betonalter_Factor(b.t[t], b.zementGruppe);
                in.phi = b.phiT[t];
                in.epsCs = b.epsST[t] * 1e-5;
                satz.lagen[t].assign(inp.spannstahl.anzahl > 0 ? (size_t)inp.spannstahl.anzahl : 0u,
                                     KuSVerlust4227Lage{});
                fk = 1.0 - Calc_Spannkraftverlust_4227(&in, satz.lagen[t].data());
            }
            faktoren[2 - t] = fk;
        }
    } else if (kern == KERN_EC2) {
        KuSParameterEC2& b = inp.querschnitt.kriechenEC2;
        Calc_KuS_Table_EC2(&b, NW_A(werte[0], 1) * 1e6, werte[0].umfang * 10.0, nq.material.betonSorte,
                           nq.material.beton.f_ck * 0.001, 1, norm);
        FILE* listing = Open_KuS_Listing(row);
        for (int t = 0; t < 2; ++t) {
            double fk;
            if (b.modus[t] == 3) {
                fk = 1.0 - b.verlust[t] * 0.01;
            } else {
                in.zeit = b.t[t];
                in.belastungsZeit = b.t0;
                in.weitereZeiten[0] = b.t[0];
                in.weitereZeiten[1] = b.t[1];
                in.phi = b.phi[t];
                in.epsCs = b.epsCs[t] * 1e-5;
                fk = 1.0 - Calc_Spannkraftverlust_EC2(listing, &in, liste);
            }
            faktoren[2 - t] = fk;
        }
        if (listing) std::fclose(listing);
    }

    const bool spannglieder = inp.spannstahl.anzahl > 0;
    for (double& fk : faktoren) fk = Pruefe_Faktor(fk, spannglieder);
    Write_Br_Record(BR_DATEI_FAKP, faktoren, sizeof faktoren, element);

    if (wahl == 1 || wahl == 2) {
        const double fk = faktoren[wahl];
        for (int k = ZEILE_N; k < ZEILE_WERTE; ++k) ziel[k] *= fk;
        for (double& v : f) v *= fk;
    } else if (art == 100001 && eigene) {
        for (int k = 0; k < 6; ++k) f[k] += g[k];
    }
    const double my_h = my, mz_h = mz;
    Drehe_Kraefte(&vy, &vz, alpha, true);
    Drehe_Kraefte(&my, &mz, alpha, true);
    for (int k = 0; k < 6; ++k) ziel[ZEILE_N + k] = f[k];

    // A section that gives no stresses gives none to the creep pass's rows either.
    const bool ohne = Is_Klein(n) && Is_Klein(my) && Is_Klein(mz);
    QuerschnittPruefung pruefung = {};
    if (!ohne) Pruefe_Bruecke_Element(row, reals, g_material, inp, &pruefung);
    if (ohne || pruefung.spannungen) {
        for (int k = 0; k < 4; ++k) ziel[ZEILE_SIGMA1 + k] = 0.0;
    } else {
        Set_Eckspannungen(ziel, wertart, n, my_h, mz_h, nq.umriss[j], werte, i, j);
    }
    Free_NachweisQuerschnitt(&inp);
    return 0;
}
