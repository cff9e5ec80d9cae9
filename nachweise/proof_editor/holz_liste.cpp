// Listings of the timber extreme-value rules as the calculation input splits them: k_mod groups,
// deflection parts and creep rows; and the largest k_mod of a collective.
#include "nachweise/proof_editor/holz_liste.h"

#include <cstdlib>

#include "nachweise/proof_editor/holz_eingabe.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec5.h"
#include "nad/nad_registry.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "juvlib/txt_readers.h"
#include "nachweise/actions/ueberlagerung.h"

namespace {

const char kH4[] = "  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr";
const char kR4[] = "%4d   %5.2f %5.2f  %5.2f %5.2f\n";
const char kR5[] = "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n";
const char kR4d[] = "%4d   %5.2f %5.2f  %5.2f %5.2f    -\n";
const char kEnde[] = "#END_OF_TEXT\n\n";

int32_t Rows(const ExtremierungsKnoten* e) { return e && e->zeilen && e->zeilenAnzahl > 0 ? e->zeilenAnzahl : 0; }
int Basis(const ExtremierungsKnoten* e) { return e->basis[0]; }
const char* Basis_Word(const ExtremierungsKnoten* e) { return Basis(e) ? "  LF  " : " Einw."; }

void Frame4(FILE* fp, const ExtremierungsKnoten* e)
{
    crt_fprintf(fp, "1 0 -1 -1 2\n6.0 18.5\n%s%s\n", Basis_Word(e), kH4);
}

// The five-column frame: DIN 1052 with ψ2, Eurocode 5 with (ψ2).
void Frame5(FILE* fp, const ExtremierungsKnoten* e, bool ec5)
{
    crt_fprintf(fp, "1 0 -1 -1 3\n%s\n%s%s%s\n", ec5 ? "6.0 18.5 31.0" : "6.0 18.5 31.5", Basis_Word(e), kH4,
                ec5 ? "   (\xB8\xCET2\xCEr)" : "    \xB8\xCET2\xCEr");
}

void R4(FILE* fp, const LastfallFaktorZeile& r) { crt_fprintf(fp, kR4, r.id, r.psiDom, r.psiSub, r.gammaSup, r.gammaInf); }

const EinwirkungsZeile* Action(const ExtremierungsKnoten* e, int32_t i)
{
    return Find_Zeilen_Einwirkung(Basis(e), e->zeilen[i].id);
}

bool Permanent(const EinwirkungsZeile* a) { return a && a->typcode == 1; }

double Kmod_EC5_Row(const ExtremierungsKnoten* e, int32_t i) { return Get_Kmod_EC5(Action(e, i)); }
double Kmod_DIN_Row(const ExtremierungsKnoten* e, int32_t i) { return Get_Kmod_DIN1052(Basis(e), e->zeilen[i].id); }

void Print_Groups(FILE* fp, const ExtremierungsKnoten* e, double (*kmod_of)(const ExtremierungsKnoten*, int32_t))
{
    const int32_t n = Rows(e);
    int32_t* group = n ? static_cast<int32_t*>(std::calloc(n, sizeof(int32_t))) : nullptr;
    double* kmod = n ? static_cast<double*>(std::calloc(n, sizeof(double))) : nullptr;
    if (!group || !kmod) {
        std::free(group);
        std::free(kmod);
        crt_fprintf(fp, kEnde);
        return;
    }
    for (int32_t i = 0; i < n; ++i) kmod[i] = kmod_of(e, i);
    // Groups in ascending k_mod, values closer than 0.0001 together; k_mod 0 forms no group.
    double threshold = 0.0;
    int groups = 0;
    for (;;) {
        int32_t lowest = -1;
        for (int32_t i = 0; i < n; ++i)
            if (kmod[i] > threshold && (lowest < 0 || kmod[i] < kmod[lowest])) lowest = i;
        if (lowest < 0) break;
        ++groups;
        const double k = kmod[lowest];
        for (int32_t i = 0; i < n; ++i)
            if (kmod[i] - k < 0.0001 && k - kmod[i] < 0.0001) group[i] = groups;
        threshold = k + 0.0001;
    }
    for (int g = 1; g <= groups; ++g) {
        int32_t first = 0;
        while (group[first] != g) ++first;
        crt_fprintf(fp, " \xCE{\xCER0xf00} \xCE" "bGruppe %d: kmod = %.2f\xCEr\n", g, kmod[first]);
        for (int32_t i = 0; i < n; ++i)
            if (group[i] >= 1 && group[i] <= g) R4(fp, e->zeilen[i]);
    }
    std::free(group);
    std::free(kmod);
    crt_fprintf(fp, kEnde);
}

void Head(FILE* fp, const char* format, const ExtremierungsKnoten* e)
{
    crt_fprintf(fp, "#SHOWTABLE\n%s \xCEH%d: %s\xCEr\n \n", format, e->nummer, Get_Trimmed_Copy(e->name));
}

int Service_Class(void)
{
    const int c = AllgemeineNachweiseinstellungen.nutzungsklasse;
    return c >= 0 && c < NAD_EC5_NKL ? c : 0;
}

// Rows of the Eurocode 5 final deflection: permanent actions 1 + k_def, others 1 + ψ2 k_def and
// ψ_sub + ψ2 k_def, with ψ2.
void EC5_Creep_Rows(FILE* fp, const ExtremierungsKnoten* e, double kdef)
{
    for (int32_t i = 0; i < Rows(e); ++i) {
        const LastfallFaktorZeile& r = e->zeilen[i];
        const EinwirkungsZeile* a = Action(e, i);
        const double p = Get_Psi2_Eurocode(a);
        if (Permanent(a))
            crt_fprintf(fp, kR5, r.id, 1 + kdef, 1 + kdef, r.gammaSup, r.gammaInf, p);
        else
            crt_fprintf(fp, kR5, r.id, 1 + p * kdef, r.psiSub + p * kdef, r.gammaSup, r.gammaInf, p);
    }
}

double Max_Kmod(int count, const LastkollektivZeile* rows, bool ec5)
{
    double best = 0.0;
    for (int i = 0; rows && i < count; ++i) {
        const EinwirkungsZeile* a = Find_Zeilen_Einwirkung(1, rows[i].id);
        if (!a) continue;
        const double k = ec5 ? Get_Kmod_EC5(a) : Get_Kmod_DIN1052(1, rows[i].id);
        if (k > best) best = k;
    }
    return best;
}

}  // namespace

void Print_Kmod_Gruppen_DIN1052(FILE* fp, const ExtremierungsKnoten* rule)
{
    if (fp && rule) Print_Groups(fp, rule, Kmod_DIN_Row);
}

void Print_Kmod_Gruppen_EC5(FILE* fp, const ExtremierungsKnoten* rule)
{
    if (fp && rule) Print_Groups(fp, rule, Kmod_EC5_Row);
}

void Print_Holz_Durchbiegung_DIN1052(FILE* fp, const ExtremierungsKnoten* e, int proof)
{
    if (!fp || !e) return;
    Head(fp, "0 1 3\n", e);
    crt_fprintf(fp, " \xCEHA:\xCEr Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis A:\xCEr  "
                    "w\xCETQ,inst\xCEr \xF3 w\xCETA,zul\xCEr\n", proof);
    crt_fprintf(fp, " mit w\xCETQ,inst\xCEr = Durchbiegungen aus \xCE_veränderlichen\xCEr Einwirkungen "
                    "\xCE_ohne\xCEr Kriecheinfluss\n");
    Frame4(fp, e);
    for (int32_t i = 0; i < Rows(e); ++i) {
        if (Permanent(Action(e, i))) crt_fprintf(fp, kR4, e->zeilen[i].id, 0.0, 0.0, 0.0, 0.0);
        else R4(fp, e->zeilen[i]);
    }
    crt_fprintf(fp, kEnde);

    const double kdef = AllgemeineNachweiseinstellungen.kdef;
    crt_fprintf(fp, "#SHOWTABLE\n0 0 4\n");
    crt_fprintf(fp, " \xCEHB:\xCEr Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis B:\xCEr  "
                    "w\xCETfin\xCEr - w\xCETG,inst\xCEr \xF3 w\xCETB,zul\xCEr\n", proof);
    crt_fprintf(fp, " Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w\xCETfin\xCEr werden mit "
                    "dem Verformungsbeiwert k\xCETdef\xCEr = %.2f berücksichtigt.\n", kdef);
    crt_fprintf(fp, " Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben sich "
                    "hierdurch modifizierte Kombinationsbeiwerte:\n");
    crt_fprintf(fp, " für ständige Einwirkungen: \xB8\xCETdom\xCEr = \xB8\xCETsub\xCEr = k\xCETdef\xCEr;   für "
                    "veränderlich Einwirkungen: \xB8\xCETdom\xCEr = 1 + \xB8\xCET2\xCEr k\xCETdef\xCEr  und  "
                    "\xB8\xCETsub\xCEr = \xB8\xCET0\xCEr + \xB8\xCET2\xCEr k\xCETdef\xCEr\n");
    Frame5(fp, e, false);
    for (int32_t i = 0; i < Rows(e); ++i) {
        const LastfallFaktorZeile& r = e->zeilen[i];
        const EinwirkungsZeile* a = Action(e, i);
        const double p = Get_Psi2_DIN1055(a);
        const double c = p * kdef;
        if (!a) crt_fprintf(fp, kR5, r.id, r.psiDom + kdef, r.psiSub + kdef, r.gammaSup, r.gammaInf, 1.0);
        else if (Permanent(a)) crt_fprintf(fp, kR4d, r.id, c, c, r.gammaSup, r.gammaInf);
        else crt_fprintf(fp, kR5, r.id, r.psiDom + c, r.psiSub + c, r.gammaSup, r.gammaInf, p);
    }
    crt_fprintf(fp, kEnde);
}

void Print_Holz_Kriech_DIN1052(FILE* fp, const ExtremierungsKnoten* e, int proof)
{
    if (!fp || !e) return;
    const double kdef = AllgemeineNachweiseinstellungen.kdef;
    Head(fp, "0 1 4\n", e);
    crt_fprintf(fp, " Extremalbildungsvorschrift zum Nachweis %d: w\xCETfin\xCEr \xF3 w\xCETzul\xCEr mit "
                    "w\xCETfin\xCEr = Durchbiegung unter Berücksichtigung des Kriecheinflusses.\n", proof);
    crt_fprintf(fp, " Die zeitabhängigen Verformungen (Kriecheinfluss) werden durch Multiplikation der "
                    "Teilsicherheitsfaktoren mit (1 + k\xCETdef\xCEr)\n");
    crt_fprintf(fp, " berücksichtigt. (k\xCETdef\xCEr = %.2f)\n", kdef);
    Frame4(fp, e);
    for (int32_t i = 0; i < Rows(e); ++i) {
        const LastfallFaktorZeile& r = e->zeilen[i];
        crt_fprintf(fp, kR4, r.id, r.psiDom, r.psiSub, (1 + kdef) * r.gammaSup, (1 + kdef) * r.gammaInf);
    }
    crt_fprintf(fp, kEnde);
}

void Print_Holz_Durchbiegung_EC5(FILE* fp, const ExtremierungsKnoten* e, int proof, const int32_t* options)
{
    if (!fp || !e || !options) return;
    static const char* const kTeile[3] = {"(erste Teilkombination)", "(zweite Teilkombination)",
                                          "(dritte Teilkombination)"};
    const NadEC5Parameter* ec5 = Get_NAD_EC5();
    const double kdef = ec5 ? ec5->Kdef[Service_Class()] : 0.0;
    int part = 0;
    for (int t = 0; t < 3; ++t) {
        if (!options[t + 1]) continue;
        crt_fprintf(fp, "#SHOWTABLE\n0 1 2\n \xCEH%d: %s\xCEr %s\n \n", e->nummer, Get_Trimmed_Copy(e->name),
                    kTeile[part++]);
        if (t == 0) {
            crt_fprintf(fp, " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETinst\xCEr", proof);
            crt_fprintf(fp, " (Durchbiegungen auf charakteristischem Niveau ohne Kriecheinfluss)\n");
            Frame4(fp, e);
            for (int32_t i = 0; i < Rows(e); ++i) R4(fp, e->zeilen[i]);
        } else if (t == 1) {
            crt_fprintf(fp, " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETfin\xCEr "
                            "(= w\xCETinst\xCEr + w\xCETcreep\xCEr = w\xCETinst\xCEr mit Kriecheinfluss); "
                            "k\xCETdef\xCEr = %.2f\n", proof, kdef);
            Frame5(fp, e, true);
            EC5_Creep_Rows(fp, e, kdef);
        } else if (ec5 && ec5->Wnetfin_Kombination == 1) {
            crt_fprintf(fp, " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETnet,fin\xCEr "
                            "(charakteristische Netto-Enddurchbiegung); k\xCETdef\xCEr = %.2f\n", proof, kdef);
            Frame5(fp, e, true);
            EC5_Creep_Rows(fp, e, kdef);
        } else {
            crt_fprintf(fp, " Extremalbildungsvorschrift zum Nachweis %d, \xCEHTeilnachweis: w\xCETnet,fin\xCEr "
                            "(quasiständige Netto-Enddurchbiegung); k\xCETdef\xCEr = %.2f\n", proof, kdef);
            Frame4(fp, e);
            for (int32_t i = 0; i < Rows(e); ++i) {
                const LastfallFaktorZeile& r = e->zeilen[i];
                const double p = Get_Psi2_Eurocode(Action(e, i));
                crt_fprintf(fp, kR4, r.id, p, p, (1 + kdef) * r.gammaSup, (1 + kdef) * r.gammaInf);
            }
        }
        crt_fprintf(fp, kEnde);
    }
}

double Max_Kmod_DIN1052(int count, const LastkollektivZeile* rows) { return Max_Kmod(count, rows, false); }
double Max_Kmod_EC5(int count, const LastkollektivZeile* rows) { return Max_Kmod(count, rows, true); }
