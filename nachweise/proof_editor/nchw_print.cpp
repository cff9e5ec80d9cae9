// Listing of the proof definitions: the symbol legend, the remarks on the rules and, per active
// proof, its option graphic, rules, collectives and generation rules; and the listing switches.
#include "nachweise/proof_editor/nchw_print.h"

#include <cstring>

#include "itools/ui_comment.h"
#include "nachweise/proof_editor/lkom.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/holz_liste.h"
#include "nachweise/proof_editor/lkom_uebersicht.h"
#include "nad/nad_ec0.h"
#include "nad/nad_registry.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "juvlib/txt_readers.h"
#include "nachweise/actions/ueberlagerung.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

struct Schalter {
    int grafik = 1, regeln = 1, objekte = 1, kompakt = 1, lesezeichen = 1;
    char praefix[64] = "";
};
Schalter g;

int Typ(const NachweisKnoten* p) { return Get_Nachweis_Typnummer(p); }

bool Ist(int typ, std::initializer_list<int> list)
{
    for (int t : list)
        if (t == typ) return true;
    return false;
}

// The listing nests bookmarks on two levels: 16 for the explanations and for each proof, 17 for
// the sections inside a proof.
void Lesezeichen(FILE* fp, int level, const char* text)
{
    if (g.lesezeichen) ZAV_setBookmark(fp, level, text);
}

const char* Regel_Zeile(int regel)
{
    switch (regel) {
    case 1: return "Überlagerungsregel: DIN1055-100\n";
    case 2: return "Überlagerungsregel: Eurocode\n";
    case 4: return "Überlagerungsregel: DIN 18800\n";
    case 8: return "Überlagerungsregel: charakteristisch\n";
    case 16: return "Überlagerungsregel: DIN 1072\n";
    case 32: return "Überlagerungsregel: Brückenbau\n";
    default: return "Überlagerungsregel: ?????????\n";
    }
}

// Design situation of rows naming actions (basis 0) or load cases: 1 accidental when one is of
// an accidental action, 2 seismic when one is of a seismic action only, else 0.
template <typename Row>
int Situation(int basis, const Row* rows, int n)
{
    // Both flags are collected over all rows before deciding, as accidental outranks seismic: rows
    // with type codes 100 and 99 give 1 in either order. Rows whose action is not found are
    // skipped, and no rows give 0.
    bool sonder = false, erdbeben = false;
    for (int i = 0; i < n; ++i) {
        const EinwirkungsZeile* a = Find_Zeilen_Einwirkung(basis, rows[i].id);
        if (!a) continue;
        if (a->typcode == 99) sonder = true;
        if (a->typcode == 100) erdbeben = true;
    }
    return sonder ? 1 : erdbeben ? 2 : 0;
}

// The DIN 1045-1 material factors of a design situation (0 persistent, 1 accidental, 2 seismic;
// 3 fatigue).
void Beton_Zeile(FILE* fp, int situation)
{
    // The table stores its factor pairs in the order persistent, accidental, fatigue, seismic, so
    // situations 2 and 3 are swapped here. Seismic (2) maps to pair 3 and reads elements 6 and 7;
    // fatigue (3) maps to pair 2 and reads 4 and 5.
    static const int index[4] = {0, 1, 3, 2};
    const double* f = AllgemeineNachweiseinstellungen.din1045Faktoren + 2 * index[situation];
    // A hexadecimal escape swallows every following hex digit, so text starting with 0-9, a-f or
    // A-F right after \xCE must go into a separate string literal.
    crt_fprintf(fp, " Materialsicherheitsbeiwerte: \xC0\xCE\\C\xCEr = %.2f, \xC0\xCE\\S\xCEr = %.2f\n", f[0], f[1]);
}

// The timber γ_M line of a rule: with an accidental or seismic action that situation's γ_M and the
// action's k_mod.
void Holz_Zeile(FILE* fp, const ExtremierungsKnoten* e)
{
    double gp = 0, gs = 0, ga = 0;
    Get_Holz_Gamma_M(&gp, &gs, &ga);
    // Accidental is tested before seismic, as in Situation, so a rule with both prints ga. Without
    // either there is no single k_mod to print, because the groups are then verified one by one
    // with their own values.
    if (Find_Sonderlast_Kmod(e))
        crt_fprintf(fp, " Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = %.2f, k\xCE\\mod\xCEr = %.2f\n", ga, SonderlastKmod);
    else if (Find_Erdbeben_Kmod(e))
        crt_fprintf(fp, " Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = %.2f, k\xCE\\mod\xCEr = %.2f\n", gs, ErdbebenKmod);
    else
        crt_fprintf(fp, " Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = %.2f - Die aufgeführten Gruppen werden einzeln "
                        "extremiert und mit dem zugeordneten k\xCE\\mod\xCEr-Wert nachgewiesen.\n", gp);
}

void Legende(FILE* fp)
{
    crt_fprintf(fp, "\n#SHOWTABLE\n 0 1 0\n Bei Anwendung der Überlagerungsregeln nach Eurocode bedeuten:\n"
                    " 0 0 -1 -1 0\n");
    crt_fprintf(fp, "  \xB8\xCEH\xCETdom\xCEr   Kombinationsbeiwert für eine  führende       Verkehrslasteinwirkung    (Leiteinwirkung)\n");
    crt_fprintf(fp, "  \xB8\xCEH\xCETsub\xCEr   Kombinationsbeiwert für eine  nichtführende  Verkehrslasteinwirkung    (Begleiteinwirkung)\n");
    crt_fprintf(fp, "  \xC0\xCEH\xCETsup\xCEr   Teilsicherheitsbeiwert für    ungünstig      wirkende Laststellungen\n");
    crt_fprintf(fp, "  \xC0\xCEH\xCETinf\xCEr   Teilsicherheitsbeiwert für    günstig        wirkende Laststellungen\n");
    crt_fprintf(fp, "#END_OF_TEXT\n\n");
    crt_fprintf(fp, "\n#SHOWTABLE\n 0 1 0\n Bei Anwendung der Überlagerungsregeln nach DIN 18800 bedeuten:\n"
                    " 0 0 -1 -1 0\n");
    crt_fprintf(fp, "  \xB8\xCEH\xCETdom\xCEr   Kombinationsbeiwert für eine Hauptkombination\n");
    crt_fprintf(fp, "  \xB8\xCEH\xCETsub\xCEr   Kombinationsbeiwert für eine Nebenkombination\n");
    crt_fprintf(fp, "#END_OF_TEXT\n\n");
}

void Bemerkungen(FILE* fp)
{
    const char* nad = Get_Active_NAD_Name();
    const bool annex = nad && *nad;
    // The middle number equals the count of remark lines that follow: two, and three more with an
    // annex (a spacer, the introduction and one of the three annex texts). Adding a remark means
    // adjusting it.
    crt_fprintf(fp, "\n#SHOWTABLE\n 0 %d 0\n", annex ? 5 : 2);
    crt_fprintf(fp, "  Überlagerungsregeln Brückenbau und DIN 1055-100 verhalten sich wie Eurocode.\n");
    crt_fprintf(fp, "  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unberücksichtigt\n");
    if (annex) {
        crt_fprintf(fp, "  \n");
        crt_fprintf(fp, "  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:\n");
        if (std::strcmp(nad, "Deutschland") == 0)
            crt_fprintf(fp, "  Der nationale Anhang \"Deutschland\" wird berücksichtigt.\n");
        else if (std::strcmp(nad, "EC-Standardparameter") == 0)
            crt_fprintf(fp, "  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug berücksichtigt.\n");
        else
            crt_fprintf(fp, "  Der nationale Anhang \"%s (benutzerdefiniert)\" wird berücksichtigt.\n", nad);
    }
    crt_fprintf(fp, " 0 0 0 0 0\n");
}

void Optionen_Grafik(FILE* fp, const NachweisKnoten* p)
{
    const NachweisTyp* t = p->typ;
    const int n = t->optionsanzahl < NACHWEIS_OPTIONEN ? t->optionsanzahl : NACHWEIS_OPTIONEN;
    crt_fprintf(fp, "#SETFLAGS\n0\n");
    Lesezeichen(fp, 17, "Nachweisoptionen");
    double y = 0.5;
    // The height goes into the graphic's header, so a first pass adds up the rows before anything
    // is drawn. A row takes 0.45 for the window's 19 pixels, plus its scaled gap. Two descriptors
    // with gaps 0 and 19 give 0.5 + 0.45 + 0.9 = 1.85, and the header gets 1.6.
    for (int i = 0; i < n; ++i) y += 0.45 + t->optionen[i].abstand * 0.45 / 19.0;
    crt_fprintf(fp, "#SHOWGRAFIC\n 0 1 0\n \xCEH\xCE_Nachweisoptionen zum Nachweis %d:\xCEr\n 0 0 0\n -1\n", p->nummer);
    crt_fprintf(fp, " 0 16.3 %f 0\n 7 4\n", y - 0.25);
    y = 0.5;
    for (int i = 0; i < n; ++i) {
        const NachweisOption& o = t->optionen[i];
        y += o.abstand * 0.45 / 19.0;
        const double x = o.einzug / 30.0 + 0.1;
        if (o.art == OPTION_SCHALTER || o.art == OPTION_AUSWAHL) {
            int first = i;
            // A radio group's value is stored at its first member, so the box of a later member
            // compares that entry with its own wert. For a switch the loop ends at once and first
            // stays i.
            for (int k = 0; k < i && o.art == OPTION_AUSWAHL; ++k)
                if (t->optionen[k].art == OPTION_AUSWAHL && t->optionen[k].gruppe == o.gruppe) {
                    first = k;
                    break;
                }
            const bool an = o.art == OPTION_SCHALTER ? p->optionen[i] != 0 : p->optionen[first] == o.wert;
            crt_fprintf(fp, "34 %f %f %s\n", x, y, an ? "Okay_Box" : "Empty_Box");
            crt_fprintf(fp, "2 %f %f \xAE%s\xAF\n", x + 0.5, y, o.text);
        } else if (o.art == OPTION_TEXT) {
            crt_fprintf(fp, "2 %f %f \xAE%s\xAF\n", x, y, o.text);
        }
        // Must advance exactly as in the first pass, also for kinds that draw nothing, or the
        // drawing no longer fits the height in the header.
        y += 0.45;
    }
    crt_fprintf(fp, "0\n");
}

void Regeln(FILE* fp, const NachweisKnoten* p)
{
    const int typ = Typ(p);
    for (const ExtremierungsKnoten* e = p->extremierungErste; e; e = e->nachfolger) {
        // Types 122, 123 and 222 have rule tables of their own and bypass the general layout
        // below.
        if (typ == 122) {
            Print_Holz_Durchbiegung_DIN1052(fp, e, p->nummer);
            continue;
        }
        if (typ == 123) {
            Print_Holz_Kriech_DIN1052(fp, e, p->nummer);
            continue;
        }
        if (typ == 222) {
            Print_Holz_Durchbiegung_EC5(fp, e, p->nummer, p->optionen);
            continue;
        }
        // A null row array is passed with count 0, which gives situation 0. The basis tells
        // whether the row ids are actions or load cases.
        const int situation = Situation(e->basis[0], e->zeilen, e->zeilen ? e->zeilenAnzahl : 0);
        crt_fprintf(fp, "#SHOWTABLE\n0 1 %d\n", typ == 31 || typ == 121 ? 3 : 2);
        crt_fprintf(fp, " \xCEH%d: %s\xCEr\n \n", e->nummer, Get_Trimmed_Copy(e->name));
        crt_fprintf(fp, " Extremalbildungsvorschrift zum Nachweis %d\xCEr, ", p->nummer);
        crt_fprintf(fp, "%s", e->faktormodus == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ");
        crt_fprintf(fp, "%s", Regel_Zeile(e->regel[0]));
        if (typ == 31) Beton_Zeile(fp, situation);
        if (typ == 121) Holz_Zeile(fp, e);
        // Rule 8 is listed without combination coefficients: both ψ columns are dropped. Heading
        // and rows test the same flag, so they have to be changed together.
        const bool charakteristisch = e->regel[0] == 8;
        crt_fprintf(fp, "1 0 -1 -1 2\n6.0 18.5\n%s", e->basis[0] != 0 ? "  LF  " : " Einw.");
        crt_fprintf(fp, "%s\n", charakteristisch ? "   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr"
                                                 : "  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr");
        // In the persistent situation the timber types print their rows grouped by k_mod. With an
        // accidental or seismic action they fall through to the ordinary rows. The continue also
        // skips the closing #END_OF_TEXT below.
        if ((typ == 121 || typ == 221) && situation == 0) {
            if (typ == 121) Print_Kmod_Gruppen_DIN1052(fp, e);
            else Print_Kmod_Gruppen_EC5(fp, e);
            continue;
        }
        for (int32_t i = 0; e->zeilen && i < e->zeilenAnzahl; ++i) {
            const LastfallFaktorZeile& r = e->zeilen[i];
            if (charakteristisch) crt_fprintf(fp, "%4d   %5.2f %5.2f\n", r.id, r.gammaSup, r.gammaInf);
            else crt_fprintf(fp, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", r.id, r.psiDom, r.psiSub, r.gammaSup, r.gammaInf);
        }
        crt_fprintf(fp, "#END_OF_TEXT\n\n");
    }
}

void Kollektive(FILE* fp, const NachweisKnoten* p)
{
    const int typ = Typ(p);
    for (const LastkollektivKnoten* k = p->lastkollektivErstes; k; k = k->nachfolger) {
        crt_fprintf(fp, "#SHOWTABLE\n0 1 %d\n", Ist(typ, {31, 121, 125}) ? 2 : 1);
        crt_fprintf(fp, " \xCEH%d: %s\xCEr \n", k->nummer, Get_Trimmed_Copy(k->name));
        crt_fprintf(fp, " Lastkollektiv zum Nachweis %d   -  negative Lastfallnummern beziehen sich auf Imperfektionen\n",
                    p->nummer);
        // Collective rows name load cases, so basis 1 is passed where the rules pass their own
        // basis.
        const int situation = Situation(1, k->zeilen, k->zeilen ? k->zeilenAnzahl : 0);
        if (typ == 31) Beton_Zeile(fp, situation);
        if (typ == 121 || typ == 221) {
            double gp = 0, gs = 0, ga = 0;
            Get_Holz_Gamma_M(&gp, &gs, &ga);
            crt_fprintf(fp, " Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = %.2f\n", situation == 1 ? ga : situation == 2 ? gs : gp);
        }
        const bool charakteristisch = k->regel[0] == 8;
        crt_fprintf(fp, "1 0 -1 -1 1\n6.0\n  LF  %s", charakteristisch ? "    \xC0\n" : "   \xB8  *  \xC0 = Faktor\n");
        for (int32_t i = 0; k->zeilen && i < k->zeilenAnzahl; ++i) {
            const LastkollektivZeile& r = k->zeilen[i];
            // A characteristic collective shows just the product: psi 0.7 and gamma 1.5 print as
            // 1.05. Otherwise both parts stand before it.
            if (charakteristisch) crt_fprintf(fp, "%4d   %5.2f\n", r.id, r.psi * r.gamma);
            else crt_fprintf(fp, "%4d   %5.2f %5.2f %5.2f\n", r.id, r.psi, r.gamma, r.psi * r.gamma);
        }
        crt_fprintf(fp, "#END_OF_TEXT\n\n");
    }
}

void Generierungen(FILE* fp, NachweisKnoten* p)
{
    // Generation rules store the combination rule as an index 0..5, while rules and collectives
    // store a bit: index n corresponds to 1 << n, so index 3 and bit 8 both mean charakteristisch.
    static const char* const regel[6] = {"DIN1055-100", "Eurocode", "DIN 18800", "charakteristisch", "DIN 1072",
                                         "Brückenbau"};
    const int typ = Typ(p);
    for (GenerierungsvorschriftKnoten* r = p->generierungErste; r; r = r->nachfolger) {
        crt_fprintf(fp, "#SHOWTABLE\n0 1 %d\n", typ == 31 ? 3 : 2);
        crt_fprintf(fp, " \xCEH%d: %s\xCEr\n \n", r->nummer, Get_Trimmed_Copy(r->name));
        crt_fprintf(fp, " Generierungsvorschrift zum Nachweis %d\xCEr, ", p->nummer);
        crt_fprintf(fp, "%s", r->standardFaktoren == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ");
        const int e = r->einstellungen[LKOM_REGEL];
        crt_fprintf(fp, "Überlagerungsregel: %s\n", e >= 0 && e <= 5 ? regel[e] : "?????????");
        // No rows have been generated at this point, so the persistent factors are printed.
        if (typ == 31) Beton_Zeile(fp, 0);
        crt_fprintf(fp, "0 0 0 0 0\n\n");
        // The collectives are generated afresh for the listing. These calls pass data on through
        // shared editor state rather than arguments: the proof index and the rule are set first,
        // and Do_Generate_Lkoms, which takes no parameters, works from what they left. Keep the
        // order.
        LkomNachweisIndex = Index_Of_Nachweis(p);
        Load_Generierungsvorschrift(r);
        Build_Lkom_Faktor_Zeilen();
        Load_Lkom_Faktoren(r);
        Do_Generate_Lkoms();
        // The generated proof is given this proof's number for the table, and it is reset after
        // printing, before the next rule is generated.
        GenerierungsNachweis.nummer = p->nummer;
        Print_Lkom_Tabelle(&GenerierungsNachweis, r, fp);
        Reset_Generierungs_Nachweis();
    }
}

}  // namespace

// The rules switch also governs collectives and generation rules in Print_Nachweise. With all
// three at 0 nothing is printed, not even the legend.
void Set_Listing_Optionen(int options_graphic, int rules, int objects)
{
    g.grafik = options_graphic;
    g.regeln = rules;
    g.objekte = objects;
}

void Set_Listing_Kompakt(int flag) { g.kompakt = flag; }

void Set_Listing_Bookmarks(int flag, const char* prefix)
{
    g.lesezeichen = flag;
    // The prefix is copied, so the caller's string need not outlive the call; it is cut to 63
    // characters, and null becomes empty.
    crt_snprintf(g.praefix, sizeof g.praefix, "%s", prefix ? prefix : "");
}

void Print_Nachweise(FILE* fp)
{
    if (!fp || !NachweisKnotenListe.erster || (!g.grafik && !g.regeln && !g.objekte)) return;
    Apply_NAD_Lastfaktoren();
    Lesezeichen(fp, 16, "Erläuterungen");
    crt_fprintf(fp, "#SETFLAGS\n80\n\n");
    Legende(fp);
    Bemerkungen(fp);
    int lauf = 0;
    for (NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) {
        // Bit 0 of flags marks an active proof; inactive ones are left out and take no running
        // number.
        if (!(p->flags & 1)) continue;
        const int typ = Typ(p);
        const char* name = Get_Trimmed_Copy(p->name);
        crt_fprintf(fp, "#SHOWTABLE\n 1 2 0\n");
        if (g.lesezeichen) {
            char title[160];
            // The running number is joined directly to the prefix: prefix "3." and the second
            // active proof, numbered 7, give "3.2 Nachweis 7: " and the name. lauf advances only
            // here, as the plain heading does not use it.
            crt_snprintf(title, sizeof title, "%s%d Nachweis %d: %s", g.praefix, ++lauf, p->nummer, name);
            ZAV_setBookmark(fp, 16, title);
            ZAV_reserveSpaceCM(fp, 5.0);
            crt_fprintf(fp, " %s\n", title);
        } else {
            crt_fprintf(fp, " Nachweis %d: %s\n", p->nummer, name);
        }
        crt_fprintf(fp, " \n \xCEH\xCE_%s:\xCEr %s\n 0 0 0 0 0\n", p->typ ? Get_Trimmed_Copy(p->typ->bezeichnung) : "",
                    p->typ ? p->typ->beschreibung : "");
        // nutzungsklasse is stored from 0 and printed from 1: a stored 1 reads as class 2.
        if (Ist(typ, {121, 122, 123, 124, 125, 221, 222, 224, 225}))
            crt_fprintf(fp, "#SHOWTABLE\n 0 1 0\n Das gesamte Bauwerk ist der Nutzungsklasse %d zugeordnet\n#END_OF_TEXT\n\n",
                        AllgemeineNachweiseinstellungen.nutzungsklasse + 1);
        if (p->anmerkung) Write_User_Comment_Block(fp, p->anmerkung);
        // Rules are listed when the switch is on, ExtremierungenSchreiben allows them and the
        // proof has at least one.
        const bool regeln = g.regeln && ExtremierungenSchreiben && p->extremierungErste;
        if (!regeln && !p->lastkollektivErstes && !p->generierungErste) {
            crt_fprintf(fp, "#SHOWTEXT\n Bemerkung:\n");
            if (ExtremierungenSchreiben)
                crt_fprintf(fp, " der Nachweis wird nicht geführt, da ihm weder Extremalbildungsvorschriften\n"
                                " noch Lastkollektive zugeordnet sind.\n");
            else
                crt_fprintf(fp, " der Nachweis wird nicht geführt, da ihm keine Lastkollektive zugeordnet sind.\n");
            crt_fprintf(fp, "#END_OF_TEXT\n\n");
        } else if (typ == 33) {
            crt_fprintf(fp, "#SHOWTABLE\n 0 1 0\n");
            Beton_Zeile(fp, 3);
            crt_fprintf(fp, "#END_OF_TEXT\n\n");
        }
        if (g.grafik && p->typ && p->typ->optionsanzahl > 0) Optionen_Grafik(fp, p);
        if (regeln) {
            Lesezeichen(fp, 17, "Extremalbildungsvorschriften");
            Regeln(fp, p);
        }
        if (g.regeln && p->lastkollektivErstes) {
            Lesezeichen(fp, 17, "Lastkollektive");
            // In compact form a proof with generation rules gets its collectives through one table
            // call with a null rule; without generation rules, or with compact off, each
            // collective gets its own table.
            if (g.kompakt && p->generierungErste) Print_Lkom_Tabelle(p, nullptr, fp);
            else Kollektive(fp, p);
        }
        if (g.regeln && p->generierungErste) {
            Lesezeichen(fp, 17, "Generierungsvorschriften");
            Generierungen(fp, p);
        }
        if (g.objekte && p->typ && p->typ->objektslots > 0 && g.lesezeichen) {
            Lesezeichen(fp, 17, "nachzuweisende Objekte");
            Lesezeichen(fp, 17, "");
        }
    }
}
