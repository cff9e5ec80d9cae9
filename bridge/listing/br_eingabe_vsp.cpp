// Input listing tables of the prestressing, the reinforcing steel and the creep and shrinkage
// parameters, and the registration of the loss-table includes.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bridge/listing/br_eingabe.h"
#include "bridge/proof_section/inpdaten.h"
#include "bridge/proofs/qeltnchw.h"
#include "juvlib/juv_files.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_legend.h"
#include "platform/zelkgrft/zelkgrft.h"

int KusDateiZaehler = 0;
int KusErstesElement = -1;

namespace {

bool Ist_EC_FB(const InpDatensatz* inp) { return inp->norm == 1 || inp->norm == 3; }

// Tendon type fields as the type record holds them.
int Verbund(const Spannstahltyp& t) { return t.flags[5]; }
int Drahtart(const Spannstahltyp& t) { return t.flags[7] == 1 ? 0 : t.flags[6]; }
int Hullrohrform(const Spannstahltyp& t) { return t.hullrohr2[1]; }

const char* Drahtart_Text(int k)
{
    static const char* const kText[6] = {"Bündelspannglied    ", "7-dräht. Einzellitze",
                                         "3-dräht. Einzellitze", "gerippte Drähte     ",
                                         "glatte Drähte       ", "gerippte Stäbe      "};
    return k >= 0 && k <= 5 ? kText[k] : "";
}

const char* Verbund_Text(int k)
{
    static const char* const kText[5] = {"sofortiger", "nachträgl.", "ohne      ", "extern    ",
                                         "beschränkte"};
    return k >= 1 && k <= 5 ? kText[k - 1] : "";
}

const char* Form_Text(int k)
{
    static const char* const kText[3] = {"Kreis   ", "oval    ", "Rechteck"};
    return k >= 1 && k <= 3 ? kText[k - 1] : "";
}

// A text field as a terminated string.
struct Feld {
    char s[40];
    Feld(const char* t, size_t n)
    {
        if (n >= sizeof s) n = sizeof s - 1;
        size_t len = strnlen(t, n);
        std::memcpy(s, t, len);
        s[len] = '\0';
    }
};

// The type name with "²" as superscript markup; the caller frees it unless it is the input.
struct Typname {
    Feld feld;
    char* text;
    explicit Typname(const Spannstahltyp& t) : feld(t.typName, sizeof t.typName)
    {
        text = Replace_Char_By_String(feld.s, "²", "╬/2╬r", nullptr);
    }
    ~Typname()
    {
        if (text != feld.s) free(text);
    }
    Typname(const Typname&) = delete;
};

}  // namespace

void Print_Spanngliedtypen(InpDatensatz* inp, FILE* fp)
{
    const Spannstahltabelle& sp = inp->spannstahl;
    const int n = sp.typen ? sp.allokiert : 0;
    if (n <= 0) return;
    ZAV_reserveSpaceCM(fp, (n + 4) * 0.375);
    Br_Titel_Tabelle(fp, " ╬bSpanngliedtypen╬r\n", 0.4);
    Print_To_Stream(fp, " 1 1 -1 -1 3\n35.5 56.5 69.5\n");
    if (Ist_EC_FB(inp))
        Print_To_Stream(fp, " Hersteller       Typ                Spanndraht           Verbund      P╬\\zul╬r   A╬\\p╬r    d╬\\p╬r   E-Mod   f╬\\p01╬r/f╬\\pk╬r  %s%s╬\\Rsk╬r╬/8╬r\n",
                        BR_DELTA, BR_SIGMA);
    else
        Print_To_Stream(fp, " Hersteller       Typ                Spanndraht           Verbund      V╬\\zul╬r   A╬\\z╬r    d╬\\v╬r   E-Mod.  %s╬\\s╬r / %s╬\\z╬r   %s╬\\s╬r\n",
                        BR_BETA, BR_BETA, BR_SIGMA);
    Print_To_Stream(fp, "     -             -                      -                             KN    cm╬/2╬r   mm   N/mm╬/2╬r    N/mm╬/2╬r    N/mm╬/2╬r\n");
    const double gamma = Get_Gamma_s(4, NachweisGlobaleinstellungen.werte);
    bool huellrohre = false;
    for (int i = 0; i < n; ++i) {
        const Spannstahltyp& t = sp.typen[i];
        Feld hersteller(t.kopfName, sizeof t.kopfName);
        Typname typ(t);
        const double kraft = Ist_EC_FB(inp) ? t.zulKraftFB : t.zulKraft4227;
        Print_To_Stream(fp, " %-12s %s %s %s %6.0lf%7.2lf%5.1lf%8.0lf%5.0lf/%4.0lf%7.1lf\n",
                        hersteller.s, typ.text, Drahtart_Text(Drahtart(t)),
                        Verbund_Text(Verbund(t)), kraft * 1000.0, t.flaeche, t.weitererWert,
                        t.eModul, t.fp01k, t.fpk, t.ermuedung[0] * gamma);
        if (Verbund(t) >= 2) huellrohre = true;
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    ZAV_reserveSpaceCM(fp, (n + 4) * 0.375);
    if (huellrohre) {
        Br_Raender(fp, 0, 0);
        Br_Titel_Tabelle(fp, " ╬bHüllrohre╬r                                                            schwache    (starke) Achse\n", 0.4);
        Print_To_Stream(fp, " 1 1 -1 -1 6\n18.5 29.5 38.5 56.5 64.5 77.5\n");
        Print_To_Stream(fp, " Spanngliedtyp      Hüllrohr   Form      %s/b   (h)    A     %s╬\\o╬r     ╬\\min╬rR   %s     ╬\\min╬rR   %s\n",
                        BR_DURCHMESSER, BR_BETA, BR_MU, BR_MU);
        Print_To_Stream(fp, "     -               -           -        mm   (mm)   cm╬/2╬r   °/m      m    -       m    -\n");
        for (int i = 0; i < n; ++i) {
            const Spannstahltyp& t = sp.typen[i];
            if (Verbund(t) < 2) continue;
            Typname typ(t);
            Feld rohr(t.hullrohrName, sizeof t.hullrohrName);
            // Duct values: deviation, area, e weak, width, R weak, mu weak, e strong, height,
            // R strong, mu strong.
            const double* w = t.hullrohrWerte;
            const int form = Hullrohrform(t);
            if (form == 1)
                Print_To_Stream(fp, " %s %s %s %4.0lf    -  %6.1lf%7.3lf%7.2lf%7.3lf\n", typ.text,
                                rohr.s, Form_Text(1), w[3] * 10.0, w[1], w[0], w[4], w[5]);
            else if (form > 1)
                Print_To_Stream(fp, " %s %s %s %4.0lf  %4.0lf %6.1lf%7.3lf%7.2lf%7.3lf%7.2lf%7.3lf\n",
                                typ.text, rohr.s, Form_Text(form), w[3] * 10.0, w[7] * 10.0, w[1],
                                w[0], w[4], w[5], w[8], w[9]);
        }
        Print_To_Stream(fp, "#END_OF_TEXT\n");
    }
    Add_Zav_Legend("d╬\\v╬r", "%s", "Durchm.-Einzeldraht");
}

void Print_Spanngliedlagen(InpDatensatz* inp, FILE* fp)
{
    const Spannstahltabelle& sp = inp->spannstahl;
    if (sp.anzahl <= 0 || !sp.lagen) return;
    auto druckbar = [&](int i) {
        return sp.lagen[i].d7 > 0.0 && sp.typen && i < sp.allokiert && sp.typen[i].flaeche > 0.0;
    };
    int anzahl = 0, letzte = -1;
    double summe = 0.0;
    for (int i = 0; i < sp.anzahl; ++i)
        if (druckbar(i)) {
            ++anzahl;
            summe += sp.lagen[i].d9;
            letzte = i;
        }
    const bool ring = inp->querschnitt.werte[0].typ == QUERSCHNITT_KREISRING;
    Br_Raender(fp, 0, 0);
    ZAV_reserveSpaceCM(fp, (anzahl + 4) * 0.375);
    Br_Titel_Tabelle(fp, " ╬bSpanngliedlagen╬r\n", 0.3);
    Print_To_Stream(fp, " 1 1 -1 -1 3\n22.5 56.5 73.5\n");
    if (ring) {
        Print_To_Stream(fp, " Name                   Anzahl                 h     Exz.    Typ              %s╬\\vo╬r     V╬\\o╬r     %s╬\\vo╬r\n",
                        BR_EPSILON, BR_SIGMA);
        Print_To_Stream(fp, "   -                      -                    cm     cm      -                ë      KN    N/mm╬/2╬r\n");
    } else {
        Print_To_Stream(fp, " Name                   Anzahl   y      z      h     Exz.    Typ              %s╬\\vo╬r     V╬\\o╬r     %s╬\\vo╬r\n",
                        BR_EPSILON, BR_SIGMA);
        Print_To_Stream(fp, "   -                      -      cm     cm     cm     cm      -                ë      KN    N/mm╬/2╬r\n");
    }
    for (int i = 0; i < sp.anzahl; ++i) {
        if (!druckbar(i)) continue;
        const Spannstahllage& l = sp.lagen[i];
        Feld name(l.name, 31);
        Typname typ(sp.typen[i]);
        const bool unterstrichen = anzahl > 1 && i == letzte;
        // d3 is h, d4 the eccentricity, d8 the prestrain, d9 the force, d10 the stress.
        if (ring)
            Print_To_Stream(fp,
                            unterstrichen
                                ? " %-21s%7.1lf              %7.1lf%6.0lf   %s╬_%5.2lf%8.1lf%7.1lf╬r\n"
                                : " %-21s%7.1lf              %7.1lf%6.0lf   %s%5.2lf%8.1lf%7.1lf\n",
                            name.s, l.d7, l.d3, l.d4, typ.text, l.d8, l.d9, l.d10);
        else
            Print_To_Stream(fp,
                            unterstrichen
                                ? " %-21s%7.1lf%7.1lf%7.1lf%7.1lf%6.0lf   %s╬_%5.2lf%8.1lf%7.1lf╬r\n"
                                : " %-21s%7.1lf%7.1lf%7.1lf%7.1lf%6.0lf   %s%5.2lf%8.1lf%7.1lf\n",
                            name.s, l.d7, l.d1, l.d2, l.d3, l.d4, typ.text, l.d8, l.d9, l.d10);
    }
    if (anzahl > 1)
        Print_To_Stream(fp, " ╬b                                                            %sV╬\\o╬r╬b%9.1lf╬r\n",
                        BR_SUMME, summe);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Raender(fp, 0, 0);
}

void Print_Betonstahlbewehrung_Kopf(InpDatensatz* inp, FILE* fp, int rows)
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    ZAV_reserveSpaceCM(fp, (rows + 4) * 0.375);
    Br_Raender(fp, 0, 0);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    Print_To_Stream(fp, " ╬bBetonstahlbewehrung╬r\n");
    if (inp->norm == 1 || inp->norm == 3) {
        const char* klausel = inp->norm == 1 ? "    Mindestbügelbewehrung gemäß FB 102, 5.4.2.2:╬r"
                                             : "    Mindestbügelbewehrung gemäß DIN EN 1992, 9.2.2:╬r";
        if (nq.werte[0].typ == QUERSCHNITT_HOHLKASTEN) {
            Print_To_Stream(fp, "%s\n", klausel);
            Print_To_Stream(fp, "    linker  Steg ╬ba╬\\sBü╬r╬b = %.2lf cm╬/2╬r╬b/m╬r\n", nq.mindestBuegel[0]);
            Print_To_Stream(fp, "    rechter Steg ╬ba╬\\sBü╬r╬b = %.2lf cm╬/2╬r╬b/m╬r\n", nq.mindestBuegel[1]);
        } else {
            Print_To_Stream(fp, "%s ", klausel);
            Print_To_Stream(fp, " ╬ba╬\\sBü╬r╬b = %.2lf cm╬/2╬r╬b/m╬r\n", nq.mindestBuegel[0]);
        }
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_Betonstahl_Spalten(fp);
}

int Print_Bewehrungszeile(const NachweisBewehrungslage* rows, FILE* fp, int index)
{
    const NachweisBewehrungslage& b = rows[index];
    const double vorh = b.flaeche[0];
    if (vorh <= 0.0) return 0;
    Print_Betonstahl_Werte(fp, index + 1, b.durchmesser, b.abstand, b.randabstand, vorh,
                           b.mindestFlaeche);
    return 1;
}

namespace {

// The split of the element's DIN 4227 losses per tendon layer at t1 and t∞, with the relaxation
// class the kernel takes; nothing without a loss run.
void Print_KuS_Verluste_4227(FILE* fp, const Spannstahltabelle* sp, int element)
{
    if (!sp || !sp->lagen) return;
    bool kopf = false;
    for (int t = 0; t < 2; ++t) {
        double zeit = 0.0;
        const KuSVerlust4227Lage* v = nullptr;
        int n = 0;
        if (!Get_KuS_Verlust_4227(element, t, &zeit, &v, &n)) continue;
        if (!kopf) {
            Print_To_Stream(fp, " Spannkraftverluste je Spanngliedlage, Relaxation nach Klasse 1 (normale Relaxation: 4.5 / 8.0 / 12.0 %% nach 1000 h bei %s╬\\p╬r/%s╬\\z╬r = 0.60 / 0.70 / 0.80)\n",
                            BR_SIGMA, BR_BETA);
            kopf = true;
        }
        for (int i = 0; i < n && i < sp->anzahl; ++i) {
            const KuSVerlust4227Lage& l = v[i];
            const Spannstahllage& lage = sp->lagen[i];
            // A layer of no tendons loses nothing: the tendon table leaves it out, so does this.
            if (!(l.sigmaP0 > 0.0) || !Traegt_Spannstahl(lage)) continue;
            const int laenge = (int)strnlen(lage.name, sizeof lage.name);
            Print_To_Stream(fp, " t = %.0lf Tage, %.*s: %s╬\\p0╬r = %.1lf, %s╬\\p╬r = %.1lf N/mm╬/2╬r (r = %.2lf %%) %s %s%s╬\\p,k+s╬r = %.1lf, %s%s╬\\p,r╬r = %.1lf, %s%s╬\\p╬r = %.1lf N/mm╬/2╬r, Faktor %.4lf\n",
                            zeit, laenge, lage.name, BR_SIGMA, l.sigmaP0, BR_SIGMA, l.sigmaP,
                            l.relaxationProzent, BR_FOLGERUNG, BR_DELTA, BR_SIGMA, l.kriechenSchwinden,
                            BR_DELTA, BR_SIGMA, l.relaxation, BR_DELTA, BR_SIGMA, l.verlust,
                            1.0 + l.verlust / l.sigmaP0);
        }
    }
}

// Head of both creep blocks; the text table stays open.
void KuS_Kopf(FILE* fp)
{
    ZAV_reserveSpaceCM(fp, 1.125);
    Br_Raender(fp, 0, 0);
    Br_Titel_Tabelle(fp, " ╬bKriech- und Schwindparameter╬r\n", 0.4);
    Print_To_Stream(fp, " 0 0 -1 -1\n");
}

// A value of the creep model, or "nicht ermittelbar" where the section gives none (a degenerate
// outline the data check names).
struct Kennwert {
    char text[32];
    explicit Kennwert(double v, const char* format = "%.2lf")
    {
        if (std::isfinite(v)) crt_snprintf(text, sizeof text, format, v);
        else std::strcpy(text, "nicht ermittelbar");
    }
};

}  // namespace

void Print_KuS_Parameter_4227(const KuSParameter4227* k, FILE* fp, const Spannstahltabelle* sp, int element)
{
    static const char* const kLage[4] = {"im Wasser", "in feuchter Luft", "im Freien",
                                         "in trockener Luft"};
    static const char* const kZement[3] = {"Z25, Z35L, Z45L", "Z35F, Z45F", "Z55"};
    Br_Schritt(fp, 4, 0);
    if (k->anzSpalten <= 0) return;
    KuS_Kopf(fp);
    Print_To_Stream(fp, " Bauteil %s, Zement %s %s %s╬\\to╬r = %s, %s╬\\to╬r = %s, k╬\\ef╬r = %s, d╬\\ef╬r = %s cm\n",
                    k->lage >= 0 && k->lage <= 3 ? kLage[k->lage] : "",
                    k->zementGruppe >= 0 && k->zementGruppe <= 2 ? kZement[k->zementGruppe] : "",
                    BR_FOLGERUNG, BR_PHI, Kennwert(k->phiF0).text, BR_EPSILON, Kennwert(k->epsS0).text,
                    Kennwert(k->kEf, "%.1lf").text, Kennwert(k->dEf, "%.1lf").text);
    for (int s = 0; s < k->anzSpalten && s < 5; ++s) {
        if (k->modus[s] > 3) continue;
        Print_To_Stream(fp, " Aufbringen der Vorspannung nach %.1lf Tagen, t╬\\%-2d╬r╬b = %.0lf Tage %s  ╬b%s╬\\t╬r╬b = %s, %s╬\\s,t╬r╬b = %s 10╬/-5╬r\n",
                        k->t0[0], s + 1, k->t[s], BR_FOLGERUNG, BR_PHI, Kennwert(k->phiT[s]).text, BR_EPSILON,
                        Kennwert(k->epsST[s]).text);
    }
    Print_KuS_Verluste_4227(fp, sp, element);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Schritt(fp, 1, -0.4);
    Br_Raender(fp, 0, 0);
}

namespace {

// Registers the element's include file in "KuS.tmp" and names it in the listing.
void Register_KuS_Include(FILE* fp, int element)
{
    char liste[BR_NAME_MAX];
    if (!Build_Prefixed_Name(liste, "KuS.tmp", sizeof liste)) return;
    FILE* kus = fopen(liste, "a+");
    if (!kus) return;
    int nummer;
    if (element == KusErstesElement) {
        nummer = 0;
        KusDateiZaehler = 1;
    } else {
        nummer = KusDateiZaehler++;
    }
    char name[16];
    crt_sprintf(name, "%04d.KuS", nummer);
    char include[BR_NAME_MAX];
    if (Build_Prefixed_Name(include, name, sizeof include)) {
        if (KusErstesElement >= 0) {
            crt_fprintf(kus, " %d %s\n", element, name);
        } else if (FILE* leer = fopen(include, "w")) {
            // No line names it yet: the include starts empty rather than stale.
            fclose(leer);
        }
        Print_To_Stream(fp, "#INCLUDE\n");
        Print_To_Stream(fp, " %s\n", include);
    }
    fclose(kus);
    if (KusErstesElement == -1) KusErstesElement = element;
}

}  // namespace

void Print_KuS_Parameter_EC2(const KuSParameterEC2* k, FILE* fp, int element, int extent)
{
    static const char* const kZement[3] = {"SL ê langsam erhärtend     ", "N,R ê normal, schnell erh. ",
                                           "RS ê schnell erh., hochfest"};
    KuS_Kopf(fp);
    Print_To_Stream(fp, " Relative Luftfeuchte RH = %.0lf %%, Zement %s, Schwindbeginn nach %.1lf Tagen\n",
                    k->rh, k->zementKlasse >= 1 && k->zementKlasse <= 3 ? kZement[k->zementKlasse - 1] : "",
                    k->ts);
    for (int i = 0; i < k->anzZeilen && i < KUS_EC2_ZEILEN; ++i) {
        switch (k->modus[i]) {
        case 1:
            Print_To_Stream(fp, " Aufbringen der Vorspannung nach %.1lf Tagen, t = %.0lf Tage %s  ╬b%s╬\\t╬r╬b = %s, %s╬\\cs╬r╬b = %s 10╬/-5╬r\n",
                            k->t0, k->t[i], BR_FOLGERUNG, BR_PHI, Kennwert(k->phi[i]).text, BR_EPSILON,
                            Kennwert(k->epsCs[i]).text);
            break;
        case 2:
            Print_To_Stream(fp, " t = %.0lf Tage, gewählt:  ╬b%s╬\\t╬r╬b = %s, %s╬\\cs╬r╬b = %s 10╬/-5╬r\n",
                            k->t[i], BR_PHI, Kennwert(k->phi[i]).text, BR_EPSILON, Kennwert(k->epsCs[i]).text);
            break;
        case 3:
            Print_To_Stream(fp, " t = %.0lf Tage, Spannkraftverlust gewählt:  %s %%╬r\n", k->t[i],
                            Kennwert(k->verlust[i]).text);
            break;
        default:
            break;
        }
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Schritt(fp, 1, -0.4);
    Br_Raender(fp, 0, 0);
    if (extent == 1 && KusDateiZaehler <= 9998) Register_KuS_Include(fp, element);
}
