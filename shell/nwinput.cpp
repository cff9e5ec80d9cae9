// Writer of the calculation input "NWIN.TMP": actions, load cases, groups, computed prestress
// load cases, creep collectives and the proof block with the module's extreme-value rules.
#include "shell/nwinput.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dozuriro/model/loadcase.h"
#include "shell/bauteil.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/nachweise.h"
#include "dozuriro/model/nchwdata.h"
#include "nachweise/proof_editor/lkom.h"
#include "nachweise/proof_editor/lkom_bruecke.h"
#include "nachweise/proof_editor/nchw_codes.h"

int GroessteLastfallNummer = 0;

namespace {

// One "LOADCASES" line: a load case of the actions editor, or a place holder for a load case of
// the tree that the editor does not list.
struct Zeile {
    LastfallKnoten* knoten;     // null for a place holder
    const Lastfall* lastfall;   // place holder: the tree's load case
    int spannglied;             // k of the k-th prestressing load case, else 0
};

struct Eingabe {
    std::vector<EinwirkungsKnoten*> einwirkungen;
    std::vector<LastfallordnerKnoten*> ordner;
    std::vector<Zeile> zeilen;
    int F = 0;  // folders that belong to an action
    int K = 0;  // prestressing load cases
    int M = 0;  // largest load-case number
    // (number, row) of the rows of the editor's load cases, ascending; built on demand.
    std::vector<std::pair<int, size_t>> nachNummer;
};

bool Is_Spannordner(const LastfallordnerKnoten* folder) {
    if (!folder || folder->art != 2 || !folder->einwirkung) return false;
    const int t = folder->brueckentyp;
    return t == 4 || t == 5 || t == 25 || t == 26;
}

// The tree's load cases in order, each with the first editor load case of its key that no
// earlier one took; then the editor's load cases that none took. The exchange keys a load case
// by the tree's number, which the editor holds as its id; the editor's shown number is the
// tree's id and the number under which the row enters the calculation.
void Build_Zeilen(Eingabe& in) {
    std::vector<LastfallKnoten*> liste;
    for (LastfallKnoten* lf = EinwirkungsListen.lastfallErster; lf; lf = lf->nachfolger)
        liste.push_back(lf);
    std::vector<bool> used(liste.size(), false);
    // The editor's load cases by key in list order; those of one key are taken from the
    // front, so `genommen` counts them at the place of the key's first.
    std::vector<std::pair<int, size_t>> nummern;
    nummern.reserve(liste.size());
    for (size_t i = 0; i < liste.size(); ++i) nummern.emplace_back(liste[i]->id, i);
    std::sort(nummern.begin(), nummern.end());
    std::vector<size_t> genommen(nummern.size(), 0);
    const Einwirkungsbaum* tree = AktuellerEinwirkungsbaum;
    for (int a = 0, actions = Count_Einwirkungen(tree); a < actions; ++a) {
        const Einwirkung* action = Get_Einwirkung(tree, a);
        for (int n = 0, count = Count_Lastfaelle(action); n < count; ++n) {
            const Lastfall* lc = Get_Lastfall(action, n);
            if (!lc) continue;
            Zeile z = {nullptr, lc, 0};
            if (lc->header.id <= IMPERFEKTION_ID_OFFSET) {
                const int key = lc->header.number;
                const auto it = std::lower_bound(nummern.begin(), nummern.end(),
                                                 std::make_pair(key, size_t{0}));
                if (it != nummern.end() && it->first == key) {
                    const size_t erster = static_cast<size_t>(it - nummern.begin());
                    const size_t k = erster + genommen[erster];
                    if (k < nummern.size() && nummern[k].first == key) {
                        ++genommen[erster];
                        used[nummern[k].second] = true;
                        z.knoten = liste[nummern[k].second];
                    }
                }
            }
            in.zeilen.push_back(z);
        }
    }
    for (size_t i = 0; i < liste.size(); ++i)
        if (!used[i]) in.zeilen.push_back(Zeile{liste[i], nullptr, 0});
}

// The first row of an editor load case of that number, or null.
const Zeile* Find_Zeile(Eingabe& in, int number) {
    if (in.nachNummer.empty()) {
        for (size_t i = 0; i < in.zeilen.size(); ++i)
            if (in.zeilen[i].knoten) in.nachNummer.emplace_back(in.zeilen[i].knoten->nummer, i);
        std::sort(in.nachNummer.begin(), in.nachNummer.end());
    }
    const auto it = std::lower_bound(in.nachNummer.begin(), in.nachNummer.end(),
                                     std::make_pair(number, size_t{0}));
    return it != in.nachNummer.end() && it->first == number ? &in.zeilen[it->second] : nullptr;
}

// The input of the proofs section being written, for its extreme-value rule lines.
Eingabe* g_nachweisEingabe = nullptr;

Eingabe Build_Eingabe(void) {
    Eingabe in;
    for (EinwirkungsKnoten* e = EinwirkungsListen.einwirkungErster; e; e = e->nachfolger)
        in.einwirkungen.push_back(e);
    for (LastfallordnerKnoten* o = EinwirkungsListen.ordnerErster; o; o = o->nachfolger) {
        in.ordner.push_back(o);
        if (o->einwirkung) ++in.F;
    }
    Build_Zeilen(in);
    for (Zeile& z : in.zeilen) {
        if (!z.knoten) continue;
        if (z.knoten->nummer > in.M) in.M = z.knoten->nummer;
        if (Is_Spannordner(z.knoten->ordner)) z.spannglied = ++in.K;
    }
    return in;
}

// The input of the section being written, or one built into own outside it.
Eingabe& Laufende_Eingabe(Eingabe& own) {
    if (g_nachweisEingabe) return *g_nachweisEingabe;
    own = Build_Eingabe();
    return own;
}

void Section(FILE* fp, const char* keyword, int count) {
    crt_fprintf(fp, "\n%s\n", keyword);
    crt_fprintf(fp, " %d /\n", count);
}

int Einwirkung_Nummer(const EinwirkungsKnoten* e) { return e ? e->nummer : 0; }
int Einwirkung_Kategorie(const EinwirkungsKnoten* e) { return e ? e->kategorie - 1 : 0; }

// Group of an ordinary load case: the running number of its folder when the folder belongs to
// an action; a folder without action has no group in "LOADBOXES".
int Ordner_Gruppe(const LastfallordnerKnoten* folder) {
    return folder && folder->einwirkung ? folder->laufnummer : 0;
}

void Write_Lastfall_Zeile(FILE* fp, int nummer, int alternative, const EinwirkungsKnoten* e,
                          const char* name, int gruppe) {
    crt_fprintf(fp, " %d %d %d %d '%s' %d /\n", nummer, alternative, Einwirkung_Nummer(e),
                Einwirkung_Kategorie(e), name, gruppe);
}

// Names of the five computed load cases of a prestressing load case, lines 1 to 5.
const char* const RechenNamen[5] = {"P`+KS\xEC zu LF %d: %s", "P`+KS1 zu LF %d: %s",
                                    "P zu LF %d: %s", "P+KS\xEC zu LF %d: %s",
                                    "P+KS1 zu LF %d: %s"};

std::string Rechen_Name(int line, const LastfallKnoten* lf) {
    char name[128];
    crt_snprintf(name, sizeof name, RechenNamen[line], lf->nummer, lf->bezeichnung);
    return name;
}

void Write_Lastfaelle(FILE* fp, const Eingabe& in) {
    Section(fp, "LOADCASES", static_cast<int>(in.zeilen.size()));
    for (const Zeile& z : in.zeilen) {
        if (!z.knoten) {
            const char* name = z.lastfall->header.name ? z.lastfall->header.name : "";
            Write_Lastfall_Zeile(fp, z.lastfall->header.id, 0, nullptr, name, 0);
            continue;
        }
        const LastfallKnoten* lf = z.knoten;
        const int alternative = lf->typ == 2 ? lf->gruppe : 0;
        if (z.spannglied) {
            char name[64];
            crt_snprintf(name, sizeof name, "P`: %s", lf->bezeichnung);
            Write_Lastfall_Zeile(fp, lf->nummer, alternative, lf->einwirkung, name,
                                 in.F + 3 * z.spannglied - 1);
        } else {
            Write_Lastfall_Zeile(fp, lf->nummer, alternative, lf->einwirkung, lf->bezeichnung,
                                 Ordner_Gruppe(lf->ordner));
        }
    }
}

void Write_Zusatzlasten(FILE* fp, const Eingabe& in) {
    Section(fp, "ADDLOADS", 5 * in.K);
    for (const Zeile& z : in.zeilen) {
        if (!z.spannglied) continue;
        const int k = z.spannglied, B = in.M + 5 * (k - 1);
        for (int j = 0; j < 5; ++j) {
            const int gruppe = j < 2 ? in.F + 3 * k - 1 : in.F + 3 * k;
            Write_Lastfall_Zeile(fp, B + j + 1, 0, z.knoten->einwirkung,
                                 Rechen_Name(j, z.knoten).c_str(), gruppe);
        }
    }
}

void Write_Rechenlasten(FILE* fp, const Eingabe& in) {
    static const int typ[5] = {100002, 100002, 100001, 100001, 100001};
    static const int art[5] = {1, 2, 0, 1, 2};
    Section(fp, "CALCLOADS", 5 * in.K);
    const int L = static_cast<int>(in.zeilen.size());
    for (int p = 0; p < L; ++p) {
        const Zeile& z = in.zeilen[p];
        if (!z.spannglied) continue;
        const int k = z.spannglied, B = in.M + 5 * (k - 1), T = L + 5 * (k - 1);
        for (int j = 0; j < 5; ++j) {
            const int quelle = j < 3 ? p : T + 2;
            crt_fprintf(fp, " %d %d %d %d %d '%s' /\n", B + j + 1, T + j, quelle, typ[j], art[j],
                        Rechen_Name(j, z.knoten).c_str());
        }
    }
}

void Write_Lastfallgruppen(FILE* fp, const Eingabe& in) {
    Section(fp, "LOADBOXES", in.F + 3 * in.K);
    for (const LastfallordnerKnoten* o : in.ordner) {
        if (!o->einwirkung) continue;
        crt_fprintf(fp, " %d %d %d %d '%s' /\n", o->art, o->brueckentyp, o->einwirkung->nummer,
                    o->oberordner ? o->oberordner->laufnummer : 0, o->bezeichnung);
    }
    for (const Zeile& z : in.zeilen) {
        if (!z.spannglied) continue;
        const LastfallordnerKnoten* o = z.knoten->ordner;
        const int a = o->einwirkung->nummer, box = in.F + 3 * (z.spannglied - 1) + 1;
        crt_fprintf(fp, " %d %d %d %d '%s' /\n", 2, 100000, a, o->laufnummer, z.knoten->bezeichnung);
        crt_fprintf(fp, " %d %d %d %d '%s' /\n", 2, 100002, a, box, "P`-Box");
        crt_fprintf(fp, " %d %d %d %d '%s' /\n", 2, 100001, a, box, "P-Box");
    }
}

void Write_Alternativgruppen(FILE* fp) {
    int count = 0;
    for (const char* text : AlternativGruppenTexte)
        if (std::strlen(text) > 3) ++count;
    Section(fp, "ALTGROUPS", count);
    for (int i = 0; i < ALTERNATIV_GRUPPEN; ++i)
        if (std::strlen(AlternativGruppenTexte[i]) > 3)
            crt_fprintf(fp, " %d '%s'\n", i + 1, AlternativGruppenTexte[i] + 3);
    crt_fprintf(fp, " -1\n");
}

// Moves every proof of the code to the head of the list, in list order, each once: the proofs
// of the code end up in the reverse of their former order, the others keep theirs.
void Move_To_Front(int code) {
    std::vector<NachweisKnoten*> moved;
    for (NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger)
        if (Get_Nachweis_Typnummer(p) == code) moved.push_back(p);
    for (NachweisKnoten* p : moved) {
        if (p == NachweisKnotenListe.erster) continue;
        p->vorgaenger->nachfolger = p->nachfolger;
        if (p->nachfolger)
            p->nachfolger->vorgaenger = p->vorgaenger;
        else
            NachweisKnotenListe.letzter = p->vorgaenger;
        p->vorgaenger = nullptr;
        p->nachfolger = NachweisKnotenListe.erster;
        NachweisKnotenListe.erster->vorgaenger = p;
        NachweisKnotenListe.erster = p;
    }
}

struct Eintrag {
    int32_t nummer;
    double f[4];
};

// The entries that replace one entry of the k-th prestressing load case (computed numbers
// B + 1 .. B + 5) under the proof code e with its load situation (first option). An extreme-value rule takes both cases of a pair (they
// are alternatives there, state -1); a load collective the one its state names.
void Spannglied_Eintraege(int e, int situation, int B, int brueckentyp, const Eintrag& x, int state,
                          std::vector<Eintrag>& out) {
    const SpannkraftFaelle f = Get_Spannkraft_Faelle(e, situation, brueckentyp);
    auto add = [&](int j) { out.push_back(Eintrag{B + j, {x.f[0], x.f[1], x.f[2], x.f[3]}}); };
    if (f.schwingbreite) {
        out.push_back(Eintrag{B + f.fall[0], {1.0, 1.0, 0.9, 0.9}});
        out.push_back(Eintrag{B + f.fall[1], {1.0, 1.0, x.f[2] - 0.9, x.f[3] - 0.9}});
    } else if (f.anzahl == 0) {
        out.push_back(x);
    } else if (state >= 0) {
        add(f.fall[state < f.anzahl ? state : 0]);
    } else {
        for (int i = 0; i < f.anzahl; ++i) add(f.fall[i]);
    }
}

int Kriech_Paar(int norm) {
    return norm == NORM_DIN4227 ? 0 : norm == NORM_FB102 ? 2 : norm == NORM_EUROCODE ? 4 : -1;
}

bool Is_Null(double f) { return std::fabs(f) < 0.00001; }

void Write_Kriech_Zeilen(FILE* fp, const KriechLastfallListe* list, bool skip_zero) {
    for (int i = 0; list && list->eintraege && i < list->anzahl; ++i) {
        const KriechLastfallEintrag& r = list->eintraege[i];
        if (skip_zero && Is_Null(r.faktor1) && Is_Null(r.faktor2)) continue;
        crt_fprintf(fp, "%d %.4lf %.4lf /\n", r.lastfall, r.faktor1, r.faktor2);
    }
}

}  // namespace

int Write_Einwirkungen_Eingabe(FILE* fp) {
    if (!fp) return 0;
    Eingabe in = Build_Eingabe();
    Section(fp, "EINWIRK", static_cast<int>(in.einwirkungen.size()));
    for (const EinwirkungsKnoten* e : in.einwirkungen)
        crt_fprintf(fp, " %d %d %d %d '%s' /\n", e->nummer, e->kategorie - 1, e->typ - 1,
                    e->ermuedungsrelevant, e->bezeichnung);
    int laufnummer = 0;
    for (LastfallordnerKnoten* o : in.ordner)
        if (o->einwirkung) o->laufnummer = ++laufnummer;
    Write_Lastfaelle(fp, in);
    if (in.K > 0) {
        Write_Zusatzlasten(fp, in);
        Write_Rechenlasten(fp, in);
    }
    Write_Lastfallgruppen(fp, in);
    Write_Alternativgruppen(fp);
    return std::ferror(fp) ? 0 : 1;
}

int Write_Kriech_Nachweise(FILE* fp) {
    if (!fp) return 0;
    crt_fprintf(fp, "\n#STARTNACHWEISE\n");
    const int pair = Kriech_Paar(NormVorher);
    const KriechLastfallListe* alle = pair >= 0 ? KriechLastfallListen[pair + 1] : nullptr;
    if (!alle) {
        crt_fprintf(fp, "0 /\n");
        return std::ferror(fp) ? 0 : 1;
    }
    const KriechLastfallListe* g1 = KriechLastfallListen[pair];
    crt_fprintf(fp, "10001 399 0 1 %d 'kriecherzeugende Lastkollektive' 0 /\n", 1);
    crt_fprintf(fp, " /\n /\n");
    crt_fprintf(fp, "1 0 %d 'Kriechen Zeitpunkt \xEC' /\n", alle->eintraege ? alle->anzahl : 0);
    Write_Kriech_Zeilen(fp, alle, false);
    crt_fprintf(fp, "1 5 /\n");
    crt_fprintf(fp, "10002 398 0 1 %d 'kriecherzeugende Lastkollektive G1' 0 /\n", 1);
    crt_fprintf(fp, " /\n /\n");
    int g1_count = 0;
    for (int i = 0; g1 && g1->eintraege && i < g1->anzahl; ++i)
        if (!Is_Null(g1->eintraege[i].faktor1) || !Is_Null(g1->eintraege[i].faktor2)) ++g1_count;
    crt_fprintf(fp, "1 0 %d 'Kriechen Zeitpunkt 0' /\n", g1_count);
    Write_Kriech_Zeilen(fp, g1, true);
    crt_fprintf(fp, "1 5 /\n");
    crt_fprintf(fp, "0 /\n");
    return std::ferror(fp) ? 0 : 1;
}

int Write_Nachweise_Eingabe(FILE* fp, int switch1, int switch2) {
    Eingabe in = Build_Eingabe();
    GroessteLastfallNummer = in.M;
    if (in.K > 0) Write_Kriech_Nachweise(fp);
    Move_To_Front(NWCODE_FB_RANDSPANNUNGEN);
    Move_To_Front(NWCODE_EC_RANDSPANNUNGEN);
    NachweisEingabeSchreiberTabelle writers = NachweisEingabeSchreiberStandard;
    if (in.K > 0) {
        writers.schreiber[0] = Write_Extremierung_Spannkraft;
        writers.schreiber[1] = Write_Lastkollektiv_Spannkraft;
    }
    writers.schreiber[2] = Write_Generierung_Spannkraft;
    struct Aktuell {
        explicit Aktuell(Eingabe* e) { g_nachweisEingabe = e; }
        ~Aktuell() { g_nachweisEingabe = nullptr; }
    } aktuell(&in);
    return Write_Nachweise_Calc_Input(fp, switch1, switch2, &writers);
}

int Write_Extremierung_Spannkraft(FILE* fp, NachweisKnoten* proof, void* rule, int flags) {
    if (flags & 1) return NachweisEingabeSchreiberStandard.schreiber[0](fp, proof, rule, flags);
    const ExtremierungsKnoten* x = static_cast<const ExtremierungsKnoten*>(rule);
    if (!fp || !proof || !x) return 0;
    const int e = Get_Spannkraft_Code(proof);
    Eingabe own;
    Eingabe& in = Laufende_Eingabe(own);
    std::vector<Eintrag> out;
    for (int i = 0; x->zeilen && i < x->zeilenAnzahl; ++i) {
        const LastfallFaktorZeile& r = x->zeilen[i];
        const Eintrag entry = {r.id, {r.psiDom, r.psiSub, r.gammaSup, r.gammaInf}};
        const Zeile* match = Find_Zeile(in, r.id);
        if (!match) continue;
        if (!match->spannglied) {
            out.push_back(entry);
            continue;
        }
        Spannglied_Eintraege(e, proof->optionen[0], GroessteLastfallNummer + 5 * (match->spannglied - 1),
                             match->knoten->ordner->brueckentyp, entry, -1, out);
    }
    crt_fprintf(fp, "    %d %d %d '%s' /\n", x->nummer, flags, static_cast<int>(out.size()),
                Eingabe_Name(x->name, 0).c_str());
    for (const Eintrag& o : out)
        crt_fprintf(fp, "        %d %f %f %f %f /\n", o.nummer, o.f[0], o.f[1], o.f[2], o.f[3]);
    return 1;
}

int Write_Lastkollektiv_Spannkraft(FILE* fp, NachweisKnoten* proof, void* collective, int flags) {
    const LastkollektivKnoten* k = static_cast<const LastkollektivKnoten*>(collective);
    if (!fp || !proof || !k) return 0;
    const int e = Get_Spannkraft_Code(proof);
    Eingabe own;
    Eingabe& in = Laufende_Eingabe(own);
    // A row as (psi, psi, gamma, gamma): the prestress pair's second factor follows the first.
    std::vector<Eintrag> out;
    bool replaced = false;
    for (int32_t i = 0; k->zeilen && i < k->zeilenAnzahl; ++i) {
        const LastkollektivZeile& r = k->zeilen[i];
        const Eintrag entry = {r.id, {r.psi, r.psi, r.gamma, r.gamma}};
        const Zeile* match = r.id > 0 ? Find_Zeile(in, r.id) : nullptr;
        if (!match || !match->spannglied ||
            Get_Spannkraft_Faelle(e, proof->optionen[0], match->knoten->ordner->brueckentyp).anzahl == 0) {
            out.push_back(entry);
            continue;
        }
        replaced = true;
        Spannglied_Eintraege(e, proof->optionen[0], GroessteLastfallNummer + 5 * (match->spannglied - 1),
                             match->knoten->ordner->brueckentyp, entry, r.wert2 >> 1, out);
    }
    if (!replaced) return NachweisEingabeSchreiberStandard.schreiber[1](fp, proof, collective, flags);
    crt_fprintf(fp, "    %d %d %d '%s' /\n", k->nummer, flags, static_cast<int>(out.size()),
                Eingabe_Name(k->name, KIND_NAME_LAENGE).c_str());
    for (const Eintrag& o : out)
        crt_fprintf(fp, "        %d %f %f /\n", o.nummer, o.f[0], o.f[2]);
    return 1;
}

int Write_Generierung_Spannkraft(FILE* fp, NachweisKnoten* proof, void* rule, int flags) {
    GenerierungsvorschriftKnoten* g = static_cast<GenerierungsvorschriftKnoten*>(rule);
    const bool prestress = g_nachweisEingabe && g_nachweisEingabe->K > 0;
    const int ok = Write_Generierungsvorschrift_Mit(
        fp, proof, g, flags, prestress ? Write_Lastkollektiv_Spannkraft : nullptr);
    // A rule whose generation stopped at its budget is not carried out: the calculation ends.
    if (!ok && g && Lkom_Budget_Erreicht() && Is_Nachweis_Berechnung_Laeuft())
        Log_Nachweis_Message(0, NW_MELDUNG_FEHLER,
                             "Nachweis %d, Generierungsvorschrift %d: zu viele Lastkollektive (nach "
                             "%lld untersuchten Fällen abgebrochen). Verringern Sie die Anzahl der "
                             "Lastkollektive!",
                             proof ? proof->nummer : 0, g->nummer,
                             static_cast<long long>(Lkom_Untersuchte_Faelle()));
    return ok;
}
