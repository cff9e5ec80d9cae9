// Writers of the timber extreme-value rules and collectives for the calculation input: k_mod
// cases, deflection and creep parts, the fire forms, the k_mod lookups and the timber settings.
#include "nachweise/proof_editor/holz_eingabe.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec5.h"
#include "nad/nad_registry.h"
#include "nachweise/proof_editor/nchw_eingabe.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "nachweise/actions/ueberlagerung.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Lies above the 0.0001 limit in Write_Cases, so a row without an action still counts as having a
// k_mod and forms a lowest case of its own instead of being reported as unassigned. In a
// collective, where the largest value wins, any larger k_mod overrides it.
const double kFehlt = 0.01;  // k_mod of a row whose action or load case is missing

// Returns a temporary string, so a c_str() taken from it holds just until the end of the calling
// statement; don't store the pointer.
std::string Name(const char* name) { return Eingabe_Name(name, KIND_NAME_LAENGE); }

// One factor row of a case or part: leading ψ, accompanying ψ, then γ unfavourable and favourable.
// Values are rounded to two decimals here, whereas the plain rows keep six.
void R(FILE* fp, int32_t id, double a, double b, double c, double d)
{
    crt_fprintf(fp, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", id, a, b, c, d);
}

// Closes the record with the rule's own factors, untouched by k_mod or k_def. The callers write it
// last, after their cases or parts; without rows just the separator line appears.
void Plain_Rows(FILE* fp, const ExtremierungsKnoten* e)
{
    crt_fprintf(fp, " / #EOF\n");
    for (int32_t i = 0; e->zeilen && i < e->zeilenAnzahl; ++i) {
        const LastfallFaktorZeile& r = e->zeilen[i];
        crt_fprintf(fp, "        %d %f %f %f %f /\n", r.id, r.psiDom, r.psiSub, r.gammaSup,
                    r.gammaInf);
    }
}

// Same closing block for a collective, whose rows carry one ψ and one γ instead of pairs.
void Plain_Rows(FILE* fp, const LastkollektivKnoten* k)
{
    crt_fprintf(fp, " / #EOF\n");
    for (int32_t i = 0; k->zeilen && i < k->zeilenAnzahl; ++i)
        crt_fprintf(fp, "        %d %f %f /\n", k->zeilen[i].id, k->zeilen[i].psi, k->zeilen[i].gamma);
}

// A null row array counts as empty whatever zeilenAnzahl says, so the row count in a head agrees
// with the rows the loops write.
int32_t Rows(const ExtremierungsKnoten* e) { return e->zeilen ? e->zeilenAnzahl : 0; }
int32_t Rows(const LastkollektivKnoten* k) { return k->zeilen ? k->zeilenAnzahl : 0; }

// basis[0] of the rule decides whether the row id is looked up as an action or as a load case. The
// result can be null, and i must be below Rows(e).
const EinwirkungsZeile* Action(const ExtremierungsKnoten* e, int32_t i)
{
    return Find_Zeilen_Einwirkung(e->basis[0], e->zeilen[i].id);
}

// Column index into the k_mod and k_def tables of the annex; a setting outside the table falls
// back to column 0 so that the index stays in range.
int Service_Class(void)
{
    const int c = AllgemeineNachweiseinstellungen.nutzungsklasse;
    return c >= 0 && c < NAD_EC5_NKL ? c : 0;
}

// Reports rows without k_mod and six or more distinct values of one rule.
void Report_Cases(const ExtremierungsKnoten* e, int zero_rows, int cases)
{
    // Purely informative: Write_Cases carries on with the same cases whether or not a message
    // appears. Both findings can share one message.
    if (zero_rows == 0 && cases < 6) return;
    char line[120];
    Init_Message();
    Set_Message_Title("Warnung");
    crt_snprintf(line, sizeof line, "Extremierung %d (%s):", e->nummer, Name(e->name).c_str());
    Fill_Message(line);
    if (zero_rows > 0) {
        crt_snprintf(line, sizeof line,
                     "%d Zeile(n) ohne kmod (Klasse der Lasteinwirkungsdauer unbekannt)", zero_rows);
        Fill_Message(line);
        Fill_Message("werden keinem kmod-Fall zugeordnet.");
    }
    if (cases >= 6) {
        crt_snprintf(line, sizeof line, "%d verschiedene kmod-Werte ergeben %d Fälle.", cases, cases);
        Fill_Message(line);
    }
    Draw_Message();
}

// The k_mod cases of a rule; false (nothing written) when the working arrays cannot be made.
template <typename Parameter>
bool Write_Cases(FILE* fp, const ExtremierungsKnoten* e, int flags,
                 const std::vector<double>& kmod, Parameter parameter)
{
    // Collects the distinct k_mod values, one case each. Row values 0.6, 0.9, 0, 0.6 give the two
    // cases 0.6 and 0.9 and one row without k_mod.
    std::vector<double> values;
    int zero_rows = 0;
    for (double k : kmod) {
        if (k < 0.0001) {
            ++zero_rows;
            continue;
        }
        bool known = false;
        // Compared with a tolerance because values can be computed, such as the mean in
        // Get_Kmod_EC5; an exact comparison could split one k_mod into two cases.
        for (double v : values) known = known || std::fabs(v - k) < 0.0001;
        if (!known) values.push_back(k);
    }
    // Ascending order makes each case contain the rows of the case before it.
    std::sort(values.begin(), values.end());
    Report_Cases(e, zero_rows, static_cast<int>(values.size()));
    const int32_t n = Rows(e);
    crt_fprintf(fp, "    %d %d %d '%s' 2 /\n", e->nummer, flags, n, Name(e->name).c_str());
    crt_fprintf(fp, "    %d / \n", static_cast<int>(values.size()));
    for (size_t c = 0; c < values.size(); ++c) {
        // Cases are cumulative, since the shortest-lasting action of a combination sets its k_mod.
        // With values 0.6 and 0.9, case 1 holds the 0.6 rows and case 2 holds the 0.6 and 0.9
        // rows. The index i is a row index, so kmod needs one entry per row of the rule.
        auto in_case = [&](int32_t i) { return kmod[i] >= 0.0001 && kmod[i] <= values[c] + 0.0001; };
        int members = 0;
        // Counted in a pass of its own because the case head states the number of rows before they
        // follow.
        for (int32_t i = 0; i < n; ++i) members += in_case(i);
        crt_fprintf(fp, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", static_cast<int>(c + 1), flags,
                    members, static_cast<int>(c + 1), values[c]);
        // The callback writes the parameter line of the standard in use, which has to stand
        // between the case head and its rows.
        parameter(values[c]);
        for (int32_t i = 0; i < n; ++i) {
            if (!in_case(i)) continue;
            const LastfallFaktorZeile& r = e->zeilen[i];
            R(fp, r.id, r.psiDom, r.psiSub, r.gammaSup, r.gammaInf);
        }
    }
    // Lists every row of the rule, including those without k_mod that no case took up.
    Plain_Rows(fp, e);
    return true;
}

void Single_Head(FILE* fp, int32_t number, int flags, int32_t rows, const char* name)
{
    // Head of a record without subdivision: it ends in 1, while heads followed by a number of
    // cases or parts end in 2.
    crt_fprintf(fp, "    %d %d %d '%s' 1 /\n", number, flags, rows, Name(name).c_str());
}

bool Has_Type(const LastkollektivKnoten* k, int typcode)
{
    // Collective rows refer to load cases, hence basis 1; a row whose action isn't found is passed
    // over.
    for (int32_t i = 0; i < Rows(k); ++i) {
        const EinwirkungsZeile* a = Find_Zeilen_Einwirkung(1, k->zeilen[i].id);
        if (a && a->typcode == typcode) return true;
    }
    return false;
}

// The EC5 parameter line: γ_M accidental twice around k_mod in the accidental situation, else
// γ_M of solid and of glued laminated timber.
void EC5_Parameter(FILE* fp, const NadEC5Parameter* ec5, bool accidental, double kmod,
                   const char* end)
{
    // The seismic situation comes in with accidental false and so keeps the ordinary γ_M pair. The
    // caller supplies the line end because the forms differ in a trailing blank.
    const double first = accidental ? ec5->GammaM_Aussergewoehnlich : ec5->GammaM_Vollholz;
    const double last = accidental ? ec5->GammaM_Aussergewoehnlich : ec5->GammaM_BSH;
    crt_fprintf(fp, "    0 3 0 %f %f %f%s", first, kmod, last, end);
}

}  // namespace

double Get_Kmod_DIN1052(int basis, int32_t id)
{
    // Two kinds of failure stay distinct: no action gives 0.01 and still forms a case, while a
    // duration class outside 0..4 gives 0.0, which Write_Cases counts as a row without k_mod.
    const EinwirkungsZeile* a = Find_Zeilen_Einwirkung(basis, id);
    if (!a) return kFehlt;
    return a->kled >= 0 && a->kled <= 4 ? AllgemeineNachweiseinstellungen.kmod[a->kled] : 0.0;
}

double Get_Kmod_EC5(const EinwirkungsZeile* action)
{
    if (!action) return kFehlt;
    const NadEC5Parameter* ec5 = Get_NAD_EC5();
    const int sc = Service_Class();
    // Under the annex switch, an automatically set duration class of this action takes the mean of
    // table rows 3 and 4: 0.9 and 1.1 give 1.0. That value may match no table entry and then forms
    // a case of its own. A class not set automatically uses the table below.
    if (action->kled_automatisch && ec5->Kmod_NA1_b && action->typcode == 2 &&
        action->kombinationskategorie == 7)
        return (ec5->Kmod[3][sc] + ec5->Kmod[4][sc]) / 2.0;
    return action->kled >= 0 && action->kled <= 4 ? ec5->Kmod[action->kled][sc] : 0.0;
}

int Write_Holz_Extr_DIN1052(FILE* fp, const NachweisKnoten*, const ExtremierungsKnoten* e, int flags)
{
    const AllgemeineNachweiseinstellungenSatz& s = AllgemeineNachweiseinstellungen;
    // Both searches run before SonderlastKmod and ErdbebenKmod are read below. If both find
    // something, the accidental situation takes precedence.
    const bool accidental = Find_Sonderlast_Kmod(e) != 0;
    const bool seismic = Find_Erdbeben_Kmod(e) != 0;
    if (accidental || seismic) {
        // Index 0 of gammaM serves the ordinary situation, 1 the seismic and 2 the accidental one.
        const double gamma = accidental ? s.gammaM[2] : s.gammaM[1];
        const double kmod = accidental ? SonderlastKmod : ErdbebenKmod;
        // One k_mod applies to the whole rule in these situations, so the division into cases is
        // dropped.
        Single_Head(fp, e->nummer, flags, Rows(e), e->name);
        crt_fprintf(fp, "    0 2 0 %f %f \n", gamma, kmod);
        Plain_Rows(fp, e);
        return 1;
    }
    std::vector<double> kmod;
    // Filled in row order without gaps, because Write_Cases looks up the k_mod by row index.
    for (int32_t i = 0; i < Rows(e); ++i) kmod.push_back(Get_Kmod_DIN1052(e->basis[0], e->zeilen[i].id));
    Write_Cases(fp, e, flags, kmod, [&](double k) { crt_fprintf(fp, "    0 2 0 %f %f \n", s.gammaM[0], k); });
    return 1;
}

int Write_Holz_Lkom_DIN1052(FILE* fp, const NachweisKnoten*, const LastkollektivKnoten* k, int flags)
{
    const AllgemeineNachweiseinstellungenSatz& s = AllgemeineNachweiseinstellungen;
    double kmod = 0.0;
    // The loads of a collective act together, so one k_mod holds for all of them, the largest: 0.6
    // and 0.9 give 0.9. An empty collective yields 0.
    for (int32_t i = 0; i < Rows(k); ++i) kmod = std::max(kmod, Get_Kmod_DIN1052(1, k->zeilen[i].id));
    // Type code 99 is tested before 100, so a collective containing both gets the accidental γ_M.
    const double gamma = Has_Type(k, 99) ? s.gammaM[2] : Has_Type(k, 100) ? s.gammaM[1] : s.gammaM[0];
    Single_Head(fp, k->nummer, flags, Rows(k), k->name);
    crt_fprintf(fp, "    0 2 0 %f %f \n", gamma, kmod);
    Plain_Rows(fp, k);
    return 1;
}

int Write_Holz_Durchbiegung_DIN1052(FILE* fp, const NachweisKnoten*, const ExtremierungsKnoten* e,
                                    int flags)
{
    const double kdef = AllgemeineNachweiseinstellungen.kdef;
    const int32_t n = Rows(e);
    crt_fprintf(fp, "    %d %d %d '%s' 2 /\n", e->nummer, flags, n, Name(e->name).c_str());
    crt_fprintf(fp, "    2 / \n");
    crt_fprintf(fp, "    1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n", flags, n);
    crt_fprintf(fp, "    1 0 0   1 \n");
    for (int32_t i = 0; i < n; ++i) {
        const LastfallFaktorZeile& r = e->zeilen[i];
        const EinwirkungsZeile* a = Action(e, i);
        // Part A covers the variable actions alone, so a permanent action gets zero factors. Its
        // row is still written because the head has announced n rows. A row without an action is
        // treated as variable.
        if (a && a->typcode == 1)
            R(fp, r.id, 0, 0, 0, 0);
        else
            R(fp, r.id, r.psiDom, r.psiSub, r.gammaSup, r.gammaInf);
    }
    crt_fprintf(fp, "    2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", flags, n);
    crt_fprintf(fp, "    1 0 0   2 \n");
    for (int32_t i = 0; i < n; ++i) {
        const LastfallFaktorZeile& r = e->zeilen[i];
        const EinwirkungsZeile* a = Action(e, i);
        // Creep share ψ2 · k_def; a row without an action is taken with ψ2 = 1.
        const double c = a ? Get_Psi2_DIN1055(a) * kdef : kdef;
        // The instantaneous permanent deflection is subtracted in part B, which leaves the creep
        // share for a permanent action. A variable action keeps its ψ and adds the share: with ψ
        // 1.0 / 0.7, ψ2 0.3 and k_def 0.6 the row gets 1.18 / 0.88.
        if (a && a->typcode == 1)
            R(fp, r.id, c, c, r.gammaSup, r.gammaInf);
        else
            R(fp, r.id, r.psiDom + c, r.psiSub + c, r.gammaSup, r.gammaInf);
    }
    Plain_Rows(fp, e);
    return 1;
}

int Write_Holz_Kriech_DIN1052(FILE* fp, const NachweisKnoten*, const ExtremierungsKnoten* e, int flags)
{
    // Creep is applied through the γ values and ψ stays as it is: k_def 0.6 turns γ 1.0 into 1.6.
    // This form has neither cases nor a closing block of plain rows.
    const double f = 1.0 + AllgemeineNachweiseinstellungen.kdef;
    crt_fprintf(fp, "    %d %d %d '%s' /\n", e->nummer, flags, Rows(e), Name(e->name).c_str());
    for (int32_t i = 0; i < Rows(e); ++i) {
        const LastfallFaktorZeile& r = e->zeilen[i];
        crt_fprintf(fp, "        %d %f %f %f %f /\n", r.id, r.psiDom, r.psiSub, f * r.gammaSup,
                    f * r.gammaInf);
    }
    return 1;
}

int Write_Holz_Extr_EC5(FILE* fp, const NachweisKnoten*, const ExtremierungsKnoten* e, int flags)
{
    const NadEC5Parameter* ec5 = Get_NAD_EC5();
    const bool accidental = Find_Sonderlast_Kmod(e) != 0;
    const bool seismic = Find_Erdbeben_Kmod(e) != 0;
    if (accidental || seismic) {
        // The k_mod comes from the action of the special situation, again with the accidental one
        // first; for a null action it is 0.01.
        const double kmod = Get_Kmod_EC5(accidental ? SonderlastEinwirkung : ErdbebenEinwirkung);
        Single_Head(fp, e->nummer, flags, Rows(e), e->name);
        EC5_Parameter(fp, ec5, accidental, kmod, "\n");
        Plain_Rows(fp, e);
        return 1;
    }
    std::vector<double> kmod;
    // As in the DIN 1052 form, one entry per row in row order.
    for (int32_t i = 0; i < Rows(e); ++i) kmod.push_back(Get_Kmod_EC5(Action(e, i)));
    Write_Cases(fp, e, flags, kmod, [&](double k) {
        EC5_Parameter(fp, ec5, false, k, " \n");
    });
    return 1;
}

int Write_Holz_Lkom_EC5(FILE* fp, const NachweisKnoten*, const LastkollektivKnoten* k, int flags)
{
    const NadEC5Parameter* ec5 = Get_NAD_EC5();
    double kmod = 0.0;
    for (int32_t i = 0; i < Rows(k); ++i)
        kmod = std::max(kmod, Get_Kmod_EC5(Find_Zeilen_Einwirkung(1, k->zeilen[i].id)));
    Single_Head(fp, k->nummer, flags, Rows(k), k->name);
    // Type code 99 alone switches to the accidental γ_M; a collective with type code 100 keeps the
    // ordinary pair.
    EC5_Parameter(fp, ec5, Has_Type(k, 99), kmod, " \n");
    Plain_Rows(fp, k);
    return 1;
}

int Write_Holz_Durchbiegung_EC5(FILE* fp, const NachweisKnoten* proof, const ExtremierungsKnoten* e,
                                int flags)
{
    const NadEC5Parameter* ec5 = Get_NAD_EC5();
    const double kdef = ec5->Kdef[Service_Class()];
    // Options 1 to 3 of the proof switch parts A, B and C on independently of each other.
    const bool on[3] = {proof->optionen[1] != 0, proof->optionen[2] != 0, proof->optionen[3] != 0};
    const int32_t n = Rows(e);
    crt_fprintf(fp, "    %d %d %d '%s' 2 /\n", e->nummer, flags, n, Name(e->name).c_str());
    // The number of parts must agree with the blocks written below; with all three options off it
    // is 0 and just the plain rows follow.
    crt_fprintf(fp, "    %d / \n", on[0] + on[1] + on[2]);
    // Numbers the parts written without gaps: with B and C alone they become 1 and 2. The letter
    // in the title and the last number of the parameter line stay tied to the part.
    int part = 0;
    if (on[0]) {
        crt_fprintf(fp, "    %d %d %d 'Teil A: winst' 1 /\n", ++part, flags, n);
        crt_fprintf(fp, "    1 0 0   1 \n");
        for (int32_t i = 0; i < n; ++i) {
            const LastfallFaktorZeile& r = e->zeilen[i];
            R(fp, r.id, r.psiDom, r.psiSub, r.gammaSup, r.gammaInf);
        }
    }
    // Part B and the characteristic form of part C.
    auto final_rows = [&]() {
        // Permanent actions take 1 + k_def on both ψ places. For the others the leading factor
        // starts from 1, not from psiDom, and the accompanying one from psiSub: k_def 0.6, ψ2 0.3
        // and psiSub 0.7 give 1.18 / 0.88, against 1.6 for a permanent action.
        for (int32_t i = 0; i < n; ++i) {
            const LastfallFaktorZeile& r = e->zeilen[i];
            const EinwirkungsZeile* a = Action(e, i);
            if (a && a->typcode == 1) {
                R(fp, r.id, 1 + kdef, 1 + kdef, r.gammaSup, r.gammaInf);
            } else {
                const double p = Get_Psi2_Eurocode(a);
                R(fp, r.id, 1 + p * kdef, r.psiSub + p * kdef, r.gammaSup, r.gammaInf);
            }
        }
    };
    if (on[1]) {
        crt_fprintf(fp, "    %d %d %d 'Teil B: wfin' 1 /\n", ++part, flags, n);
        crt_fprintf(fp, "    1 0 0   2 \n");
        final_rows();
    }
    if (on[2]) {
        crt_fprintf(fp, "    %d %d %d 'Teil C: wnet,fin' 1 /\n", ++part, flags, n);
        crt_fprintf(fp, "    1 0 0   3 \n");
        // The annex chooses the combination for part C: 1 reuses the rows of part B, any other
        // value takes the quasi-permanent form.
        if (ec5->Wnetfin_Kombination == 1) {
            final_rows();
        } else {
            for (int32_t i = 0; i < n; ++i) {
                const LastfallFaktorZeile& r = e->zeilen[i];
                const double p = Get_Psi2_Eurocode(Action(e, i));
                // ψ2 stands on both places, so leading and accompanying actions count alike, and
                // creep enters through γ. With ψ2 0.3, k_def 0.6 and γ 1.0 the effective factor is
                // 0.3 · 1.6 = 0.48.
                R(fp, r.id, p, p, (1 + kdef) * r.gammaSup, (1 + kdef) * r.gammaInf);
            }
        }
    }
    Plain_Rows(fp, e);
    return 1;
}

namespace {

// The fire form: γ_M fire of the annex (1.0 without a block) in place of k_mod.
template <typename Record>
int Write_Brand(FILE* fp, const Record* r, int flags)
{
    // Serves rules and collectives alike through the overloads of Rows and Plain_Rows. The same
    // γ_M fills both outer places, so solid and glued laminated timber are not told apart.
    const double x = Get_NAD_EC5()->GammaM_Brand;
    Single_Head(fp, r->nummer, flags, Rows(r), r->name);
    crt_fprintf(fp, "    0 3 0 %.2f 1.00 %.2f \n", x, x);
    Plain_Rows(fp, r);
    return 1;
}

}  // namespace

int Write_Holz_Brand_Extr_EC5(FILE* fp, const NachweisKnoten*, const ExtremierungsKnoten* e, int flags)
{
    return Write_Brand(fp, e, flags);
}

int Write_Holz_Brand_Lkom_EC5(FILE* fp, const NachweisKnoten*, const LastkollektivKnoten* k, int flags)
{
    return Write_Brand(fp, k, flags);
}

void Get_Holz_Einstellungen(int32_t** service_class, int32_t** gamma_m_standard,
                            int32_t** kmod_standard, int32_t** fourth, double** gamma_m,
                            double** kmod, double** kdef, double** divisors)
{
    // Hands out pointers into the global settings record, not copies: writing through them changes
    // the values the writers above use. The caller must not free them, and passing null skips a
    // value that isn't wanted.
    AllgemeineNachweiseinstellungenSatz& s = AllgemeineNachweiseinstellungen;
    if (service_class) *service_class = &s.nutzungsklasse;
    if (gamma_m_standard) *gamma_m_standard = &s.gammaMStandard;
    if (kmod_standard) *kmod_standard = &s.kmodStandard;
    if (fourth) *fourth = &s.holzWert4;
    if (gamma_m) *gamma_m = s.gammaM;
    if (kmod) *kmod = s.kmod;
    if (kdef) *kdef = &s.kdef;
    if (divisors) *divisors = s.spannweitenTeiler;
}
