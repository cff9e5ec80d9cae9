// Text form and readable dumps of a PLUVEN section: nodes, edges, stress-strain lines and groups,
// one record per line, references by internal number.
#include <cctype>
#include <cstring>

#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

enum { TEXT_MAX = 112 };  // code tokens and names hold at most 111 characters

const unsigned char kAuf = 0xAE, kZu = 0xAF;  // guillemets of code page 850

const PluvenElementTyp* Typ(int art) { return &Pluven_Elementtypen[art]; }

// The next whitespace-separated token; 0 at the end or for a token longer than 111 characters.
int Token(FILE* fp, char* out)
{
    int c;
    while ((c = std::fgetc(fp)) != EOF && std::isspace(c)) {
    }
    if (c == EOF) return 0;
    int n = 0;
    while (c != EOF && !std::isspace(c)) {
        if (n >= TEXT_MAX - 1) return 0;
        out[n++] = static_cast<char>(c);
        c = std::fgetc(fp);
    }
    out[n] = '\0';
    return 1;
}

// " «name»": at most 111 characters up to the closing guillemet.
int Name(FILE* fp, char* out)
{
    int c;
    while ((c = std::fgetc(fp)) != EOF && std::isspace(c)) {
    }
    if (c != kAuf) return 0;
    int n = 0;
    while ((c = std::fgetc(fp)) != EOF && c != kZu) {
        if (n >= TEXT_MAX - 1) return 0;
        out[n++] = static_cast<char>(c);
    }
    out[n] = '\0';
    return c == kZu;
}

bool Int(FILE* fp, int* v) { return std::fscanf(fp, " %d", v) == 1; }
bool Dbl(FILE* fp, double* v) { return std::fscanf(fp, " %lf", v) == 1; }

const double* Parameter(const PluvenLinienParameter& p) { return &p.betaD; }

void Dump_Kopf(FILE* fp, const void* e)
{
    const PluvenElement* k = static_cast<const PluvenElement*>(e);
    crt_fprintf(fp, " %s %d (%d, R%d)\n", k->typ ? k->typ->name : "???", k->id, k->nummer,
                k->referenzen);
}

}  // namespace

// ---- Writers ---------------------------------------------------------------------------------

int Pluven_Write_Element_Kopf(FILE* fp, const void* element)
{
    const PluvenElement* k = static_cast<const PluvenElement*>(element);
    if (!fp || !k || !k->typ) return 0;
    return crt_fprintf(fp, "%s %d %d\n", k->typ->code, k->id, k->nummer) >= 0;
}

int Pluven_Write_Querschnittsknoten(FILE* fp, const PluvenQuerschnittsknoten* k)
{
    if (!fp || !k || !Pluven_Write_Element_Kopf(fp, k)) return 0;
    return crt_fprintf(fp, "%.6g %.6g\n", k->y, k->z) >= 0;
}

int Pluven_Write_Querschnittskante(FILE* fp, const PluvenQuerschnittskante* e)
{
    if (!fp || !e || !e->anfang || !e->ende || !Pluven_Write_Element_Kopf(fp, e)) return 0;
    return crt_fprintf(fp, "%d %d %d %.6g\n", e->bogen, e->anfang->kopf.nummer, e->ende->kopf.nummer,
                       e->stich) >= 0;
}

int Pluven_Write_Spannungsdehnungslinie(FILE* fp, const PluvenSpannungsdehnungslinie* l)
{
    if (!fp || !l || !Pluven_Write_Element_Kopf(fp, l)) return 0;
    const uint32_t typ = l->typ | (l->link ? 0x800000u : 0u);
    if (crt_fprintf(fp, "%d \xAE%s\xAF\n", (int)typ, l->name ? l->name : "???") < 0) return 0;
    if (!(l->typ & PLUVEN_EXTERN)) {
        const double* p = Parameter(l->par);
        for (int i = 0; i < 10; ++i)
            if (crt_fprintf(fp, " %.6g", p[i]) < 0) return 0;
        if (crt_fprintf(fp, "\n") < 0) return 0;
    }
    if (l->link && crt_fprintf(fp, " %lf %d\n", l->link_faktor, l->link->kopf.nummer) < 0)
        return 0;
    return 1;
}

int Pluven_Write_Querschnittsgruppe(FILE* fp, const PluvenQuerschnittsgruppe* g)
{
    if (!fp || !g || !Pluven_Write_Element_Kopf(fp, g)) return 0;
    if (crt_fprintf(fp, "%d %d\n", g->art, g->linie ? g->linie->kopf.nummer : 0) < 0) return 0;
    switch (g->art) {
    case PLUVEN_PUNKTE: {
        const int n = Pluven_Count_Querschnittspunkte(g);
        if (crt_fprintf(fp, "%d\n", n) < 0) return 0;
        for (int i = 0; i < n; ++i) {
            const PluvenPunktEintrag* p = Pluven_Get_Querschnittspunkt(g, i);
            if (!p || !p->knoten || crt_fprintf(fp, "%d %.6g\n", p->knoten->kopf.nummer, p->flaeche) < 0)
                return 0;
        }
        return 1;
    }
    case PLUVEN_FLAECHE: {
        const int n = Pluven_Count_Querschnittsflaeche_Kanten(g);
        if (crt_fprintf(fp, "%d\n", n) < 0) return 0;
        for (int i = 0; i < n; ++i) {
            const PluvenQuerschnittskante* e = Pluven_Get_Querschnittsflaeche_Kante(g, i);
            if (!e || crt_fprintf(fp, "%d\n", e->kopf.nummer) < 0) return 0;
        }
        return 1;
    }
    case PLUVEN_KREIS:
        return g->mitte && crt_fprintf(fp, "%d %.6g\n", g->mitte->kopf.nummer, g->radius) >= 0;
    case PLUVEN_LINIEN: {
        const int n = Pluven_Count_Querschnittslinien(g);
        if (crt_fprintf(fp, "%d\n", n) < 0) return 0;
        for (int i = 0; i < n; ++i) {
            const PluvenLinienEintrag* e = Pluven_Get_Querschnittslinie(g, i);
            if (!e || !e->kante || crt_fprintf(fp, "%d %.6g\n", e->kante->kopf.nummer, e->dicke) < 0)
                return 0;
        }
        return 1;
    }
    default: return 0;
    }
}

int Pluven_Write_Querschnitt(FILE* fp, const PluvenQuerschnitt* q)
{
    if (!fp || !q || !Pluven_Write_Element_Kopf(fp, q)) return 0;
    const int nk = Pluven_Count_Querschnittsknoten(q);
    if (crt_fprintf(fp, "%d\n", nk) < 0) return 0;
    for (int i = 0; i < nk; ++i)
        if (!Pluven_Write_Querschnittsknoten(fp, Pluven_Get_Querschnittsknoten(q, i))) return 0;
    const int ne = Pluven_Count_Querschnittskanten(q);
    if (crt_fprintf(fp, "%d\n", ne) < 0) return 0;
    for (int i = 0; i < ne; ++i)
        if (!Pluven_Write_Querschnittskante(fp, Pluven_Get_Querschnittskante(q, i))) return 0;
    const int nl = Pluven_Count_Spannungsdehnungslinien(q);
    if (crt_fprintf(fp, "%d\n", nl) < 0) return 0;
    for (int i = 0; i < nl; ++i)
        if (!Pluven_Write_Spannungsdehnungslinie(fp, Pluven_Get_Spannungsdehnungslinie(q, i))) return 0;
    const int ng = Pluven_Count_Querschnittsgruppen(q);
    if (crt_fprintf(fp, "%d\n", ng) < 0) return 0;
    for (int i = 0; i < ng; ++i)
        if (!Pluven_Write_Querschnittsgruppe(fp, Pluven_Get_Querschnittsgruppe(q, i))) return 0;
    return 1;
}

// ---- Readers ---------------------------------------------------------------------------------

PluvenElement* Pluven_Read_Element_Kopf(FILE* fp, const PluvenElementTyp* typ, PluvenElement* out)
{
    if (!fp || !typ || !out) return nullptr;
    char code[TEXT_MAX];
    int id = 0, nummer = 0;
    if (!Token(fp, code) || std::strcmp(code, typ->code) != 0 || !Int(fp, &id) || !Int(fp, &nummer))
        return nullptr;
    out->typ = typ;
    out->id = id;
    out->nummer = nummer;
    out->referenzen = 0;
    return out;
}

PluvenQuerschnittsknoten* Pluven_Read_Querschnittsknoten(FILE* fp, PluvenQuerschnitt* q)
{
    PluvenElement h;
    double y = 0.0, z = 0.0;
    if (!Pluven_Read_Element_Kopf(fp, Typ(PLUVEN_TYP_KNOTEN), &h) || !Dbl(fp, &y) || !Dbl(fp, &z))
        return nullptr;
    PluvenQuerschnittsknoten* k = Pluven_Create_Querschnittsknoten(h.id, y, z);
    if (!k) return nullptr;
    Pluven_Set_Element_Nummer(k, h.nummer);
    if (q && !Pluven_Add_Querschnittsknoten(q, k)) {
        Pluven_Free_Querschnittsknoten(k);
        return nullptr;
    }
    return k;
}

PluvenQuerschnittskante* Pluven_Read_Querschnittskante(FILE* fp, PluvenQuerschnitt* q)
{
    PluvenElement h;
    int bogen = 0, anf = 0, end = 0;
    double stich = 0.0;
    if (!q || !Pluven_Read_Element_Kopf(fp, Typ(PLUVEN_TYP_KANTE), &h) || !Int(fp, &bogen) ||
        !Int(fp, &anf) || !Int(fp, &end) || !Dbl(fp, &stich))
        return nullptr;
    PluvenQuerschnittsknoten* a = Pluven_Find_Querschnittsknoten_Nummer(q, anf);
    PluvenQuerschnittsknoten* b = Pluven_Find_Querschnittsknoten_Nummer(q, end);
    if (!a || !b) return nullptr;
    PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(h.id, a, b, stich);
    if (!e) return nullptr;
    Pluven_Set_Element_Nummer(e, h.nummer);
    if (!Pluven_Add_Querschnittskante(q, e)) {
        Pluven_Free_Querschnittskante(e);
        return nullptr;
    }
    return e;
}

PluvenSpannungsdehnungslinie* Pluven_Read_Spannungsdehnungslinie(FILE* fp, PluvenQuerschnitt* q)
{
    PluvenElement h;
    char name[TEXT_MAX];
    int typ = 0;
    if (!Pluven_Read_Element_Kopf(fp, Typ(PLUVEN_TYP_LINIE), &h) || std::fscanf(fp, " %i", &typ) != 1 ||
        !Name(fp, name))
        return nullptr;
    const uint32_t wort = static_cast<uint32_t>(typ);
    PluvenLinienParameter par = {};
    if (wort & PLUVEN_EXTERN) {
        const PluvenSpannungsdehnungslinie* vor = Pluven_Find_Predefined_Spannungsdehnungslinie(name);
        if (!vor) return nullptr;
        par = vor->par;
    } else {
        double* p = &par.betaD;
        for (int i = 0; i < 10; ++i)
            if (!Dbl(fp, &p[i])) return nullptr;
    }
    double faktor = 0.0;
    int link = 0;
    if ((wort & 0x800000u) && (!Dbl(fp, &faktor) || !Int(fp, &link))) return nullptr;
    PluvenSpannungsdehnungslinie* other = nullptr;
    if (link > 0) {
        other = q ? Pluven_Find_Spannungsdehnungslinie_Nummer(q, link) : nullptr;
        if (!other) return nullptr;
    }
    PluvenSpannungsdehnungslinie* l =
        Pluven_Create_Spannungsdehnungslinie(h.id, wort & ~0x800000u, name, &par);
    if (!l) return nullptr;
    Pluven_Set_Element_Nummer(l, h.nummer);
    if (other) Pluven_Link_Spannungsdehnungslinie(l, other, faktor);
    if (q && !Pluven_Add_Spannungsdehnungslinie(q, l)) {
        Pluven_Free_Spannungsdehnungslinie(l);
        return nullptr;
    }
    return l;
}

PluvenQuerschnittsgruppe* Pluven_Read_Querschnittsgruppe(FILE* fp, PluvenQuerschnitt* q)
{
    PluvenElement h;
    int art = 0, nr = 0;
    if (!q || !Pluven_Read_Element_Kopf(fp, Typ(PLUVEN_TYP_GRUPPE), &h) || !Int(fp, &art) ||
        !Int(fp, &nr))
        return nullptr;
    PluvenSpannungsdehnungslinie* l = Pluven_Find_Spannungsdehnungslinie_Nummer(q, nr);
    if (!l) return nullptr;
    PluvenQuerschnittsgruppe* g = nullptr;
    bool ok = true;
    int n = 0;
    switch (art) {
    case PLUVEN_PUNKTE:
        g = Pluven_Create_Querschnittspunktgruppe(h.id, l);
        ok = g && Int(fp, &n);
        for (int i = 0; ok && i < n; ++i) {
            int k = 0;
            double a = 0.0;
            PluvenQuerschnittsknoten* kn = nullptr;
            ok = Int(fp, &k) && Dbl(fp, &a) && (kn = Pluven_Find_Querschnittsknoten_Nummer(q, k)) &&
                 Pluven_Add_Querschnittspunkt(g, kn, a);
        }
        break;
    case PLUVEN_FLAECHE:
        g = Pluven_Create_Querschnittsflaeche(h.id, l);
        ok = g && Int(fp, &n);
        for (int i = 0; ok && i < n; ++i) {
            int k = 0;
            PluvenQuerschnittskante* e = nullptr;
            ok = Int(fp, &k) && (e = Pluven_Find_Querschnittskante_Nummer(q, k)) &&
                 Pluven_Add_Querschnittsflaeche_Kante(g, e);
        }
        break;
    case PLUVEN_KREIS: {
        int k = 0;
        double r = 0.0;
        PluvenQuerschnittsknoten* m = nullptr;
        ok = Int(fp, &k) && Dbl(fp, &r) && (m = Pluven_Find_Querschnittsknoten_Nummer(q, k));
        if (ok) g = Pluven_Create_Querschnittskreis(h.id, l, m, r);
        ok = ok && g;
        break;
    }
    case PLUVEN_LINIEN:
        g = Pluven_Create_Querschnittsliniengruppe(h.id, l);
        ok = g && Int(fp, &n);
        for (int i = 0; ok && i < n; ++i) {
            int k = 0;
            double t = 0.0;
            PluvenQuerschnittskante* e = nullptr;
            ok = Int(fp, &k) && Dbl(fp, &t) && (e = Pluven_Find_Querschnittskante_Nummer(q, k)) &&
                 Pluven_Add_Querschnittslinie(g, e, t);
        }
        break;
    default: return nullptr;
    }
    if (ok) {
        Pluven_Set_Element_Nummer(g, h.nummer);
        ok = Pluven_Add_Querschnittsgruppe(q, g) != 0;
    }
    if (!ok) {
        if (g) Pluven_Free_Querschnittsgruppe(g);
        return nullptr;
    }
    return g;
}

PluvenQuerschnitt* Pluven_Read_Querschnitt(FILE* fp)
{
    PluvenElement h;
    if (!Pluven_Read_Element_Kopf(fp, Typ(PLUVEN_TYP_QUERSCHNITT), &h)) return nullptr;
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(0, 0);
    if (!q) return nullptr;
    q->kopf.id = h.id;
    q->kopf.nummer = h.nummer;
    bool ok = true;
    int n = 0;
    ok = Int(fp, &n);
    for (int i = 0; ok && i < n; ++i) ok = Pluven_Read_Querschnittsknoten(fp, q) != nullptr;
    ok = ok && Int(fp, &n);
    for (int i = 0; ok && i < n; ++i) ok = Pluven_Read_Querschnittskante(fp, q) != nullptr;
    ok = ok && Int(fp, &n);
    for (int i = 0; ok && i < n; ++i) ok = Pluven_Read_Spannungsdehnungslinie(fp, q) != nullptr;
    ok = ok && Int(fp, &n);
    for (int i = 0; ok && i < n; ++i) ok = Pluven_Read_Querschnittsgruppe(fp, q) != nullptr;
    if (!ok) {
        Pluven_Release_Querschnitt(q);
        return nullptr;
    }
    return q;
}

// ---- Dumps -----------------------------------------------------------------------------------

void Pluven_Dump_Element_Kopf(FILE* fp, const void* element)
{
    if (fp && element) Dump_Kopf(fp, element);
}

void Pluven_Dump_Querschnittsknoten(FILE* fp, const PluvenQuerschnittsknoten* k)
{
    if (!fp || !k) return;
    Dump_Kopf(fp, k);
    crt_fprintf(fp, "     y = %.6g, z = %.6g\n", k->y, k->z);
}

void Pluven_Dump_Querschnittskante(FILE* fp, const PluvenQuerschnittskante* e)
{
    if (!fp || !e) return;
    Dump_Kopf(fp, e);
    crt_fprintf(fp, "     type = %d, anf = %d, end = %d, stich = %.6g\n", e->bogen,
                e->anfang ? e->anfang->kopf.id : 0, e->ende ? e->ende->kopf.id : 0, e->stich);
}

void Pluven_Dump_Spannungsdehnungslinie(FILE* fp, const PluvenSpannungsdehnungslinie* l)
{
    if (!fp || !l) return;
    Dump_Kopf(fp, l);
    crt_fprintf(fp, "     typ = %d, fkt = %d (%s)\n", (int)(l->typ & PLUVEN_ART_MASKE),
                (int)(l->typ >> 24), (l->typ & PLUVEN_EXTERN) ? "extern" : "intern");
    crt_fprintf(fp, "     name = %s\n", l->name ? l->name : "???");
    const PluvenLinienParameter& p = l->par;
    crt_fprintf(fp, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", p.betaD);
    crt_fprintf(fp, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", p.betaZ);
    crt_fprintf(fp, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n", p.epsD);
    crt_fprintf(fp, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n", p.epsZ);
    crt_fprintf(fp, "     epsu = %.6g (Grenzdehnung in mm/m)\n", p.epsu);
    crt_fprintf(fp, "     epsV = %.6g (Vordehnung in mm/m)\n", p.epsV);
    crt_fprintf(fp, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n", p.exponent);
    crt_fprintf(fp, "     steigung = %.6g (Steigung ftd/fyk)\n", p.steigung);
}

void Pluven_Dump_Querschnittsgruppe(FILE* fp, const PluvenQuerschnittsgruppe* g)
{
    if (!fp || !g) return;
    Dump_Kopf(fp, g);
    if (g->linie) Dump_Kopf(fp, g->linie);
    switch (g->art) {
    case PLUVEN_PUNKTE: {
        const int n = Pluven_Count_Querschnittspunkte(g);
        crt_fprintf(fp, " Querschnittspunktgruppe mit %d Punkten:\n", n);
        for (int i = 0; i < n; ++i) {
            const PluvenPunktEintrag* p = Pluven_Get_Querschnittspunkt(g, i);
            crt_fprintf(fp, " Flaeche %.6g bei ", p->flaeche);
            Dump_Kopf(fp, p->knoten);
        }
        break;
    }
    case PLUVEN_FLAECHE: {
        const int n = Pluven_Count_Querschnittsflaeche_Kanten(g);
        crt_fprintf(fp, " Querschnittsflaeche mit %d Kanten:\n", n);
        for (int i = 0; i < n; ++i) Dump_Kopf(fp, Pluven_Get_Querschnittsflaeche_Kante(g, i));
        break;
    }
    case PLUVEN_KREIS:
        crt_fprintf(fp, " Querschnittskreis mit Radius %.6g und ", g->radius);
        if (g->mitte) Dump_Kopf(fp, g->mitte);
        break;
    case PLUVEN_LINIEN: {
        const int n = Pluven_Count_Querschnittslinien(g);
        crt_fprintf(fp, " Querschnittsliniengruppe mit %d Linien:\n", n);
        for (int i = 0; i < n; ++i) {
            const PluvenLinienEintrag* e = Pluven_Get_Querschnittslinie(g, i);
            crt_fprintf(fp, " Dicke %.6g bei ", e->dicke);
            Dump_Kopf(fp, e->kante);
        }
        break;
    }
    default: break;
    }
}

void Pluven_Dump_Querschnitt(FILE* fp, const PluvenQuerschnitt* q)
{
    if (!fp || !q) return;
    Dump_Kopf(fp, q);
    crt_fprintf(fp, " Groesste interne Elementnummer: %d\n", q->max_nummer);
    const int nk = Pluven_Count_Querschnittsknoten(q);
    crt_fprintf(fp, " *** %d Querschnittsknoten ***\n", nk);
    for (int i = 0; i < nk; ++i) Pluven_Dump_Querschnittsknoten(fp, Pluven_Get_Querschnittsknoten(q, i));
    const int ne = Pluven_Count_Querschnittskanten(q);
    crt_fprintf(fp, " *** %d Querschnittskanten ***\n", ne);
    for (int i = 0; i < ne; ++i) Pluven_Dump_Querschnittskante(fp, Pluven_Get_Querschnittskante(q, i));
    const int nl = Pluven_Count_Spannungsdehnungslinien(q);
    crt_fprintf(fp, " *** %d Spannungsdehnungslinien ***\n", nl);
    for (int i = 0; i < nl; ++i)
        Pluven_Dump_Spannungsdehnungslinie(fp, Pluven_Get_Spannungsdehnungslinie(q, i));
    const int ng = Pluven_Count_Querschnittsgruppen(q);
    crt_fprintf(fp, " *** %d Querschnittsgruppen ***\n", ng);
    for (int i = 0; i < ng; ++i) Pluven_Dump_Querschnittsgruppe(fp, Pluven_Get_Querschnittsgruppe(q, i));
}
