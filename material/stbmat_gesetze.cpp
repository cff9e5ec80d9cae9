// Material laws, strengths and partial factors of a material set.
#include "material/stbmat_gesetze.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec69.h"
#include "nad/nad_registry.h"
#include "itools/tool_strings.h"

namespace {

// A negative family also selects the Eurocode 2 formulas. Get_Material_Normfamilie does not return
// one, so this concerns direct calls of the formula functions.
bool Ist_EC2(int family) { return family == 4 || family < 0; }

// The formulas judge lightweight concrete by density alone, without the Leichtbeton flag.
// Normiere_Beton keeps both in step: at most 2000 with the flag, exactly 2200 without it. A
// density of 0 counts as lightweight.
bool Leicht(double rho) { return rho < 2001.0; }

double Eta_E(double rho) { return Leicht(rho) ? (rho / 2200.0) * (rho / 2200.0) : 1.0; }

// The constant is 0.6 / 2200, so the factor is 0.4 + 0.6 · ρ / 2200: density 1600 gives 0.836.
double Eta_1(double rho) { return Leicht(rho) ? 0.4 + rho * 0.00027272727272727274 : 1.0; }

// Mean strength of the moduli and the plain formulas.
double Fcm_Formel(double fck) { return fck < 12.0 ? fck : fck + 8.0; }

// 0.8 + 0.2 · fcm / 88, reaching 1 at fcm 88; fcm 38 gives 0.886.
double Alpha_i(double fcm) { return std::clamp(0.8 + fcm * 0.002272727272727273, 0.8, 1.0); }

double Hoch4(double x) { return x * x * x * x; }

// The catalogue class of a table value: classes 5 .. 29 themselves, a user class by its strength;
// -1 without a table value.
int Tabellenklasse(int klasse, double fck)
{
    if (klasse >= 5 && klasse < BETON_KLASSEN) return klasse;
    if (klasse >= BETON_FREI) {
        // The index counts from catalogue class 5, hence the shift by 5; 24 means stronger than
        // fck 100, for which there is no row.
        const int i = Find_Fck_Index(fck);
        return i < 24 ? i + 5 : -1;
    }
    return -1;
}

// Divisor of the partial factor of high-strength concrete; 0 when the factors become 1.
double Hochfest_Divisor(double fck)
{
    // The divisor is 1.1 - fck / 500, held at 1 up to fck 50; fck 80 gives 0.94. Above fck 549.5
    // it would approach 0 and turn negative, so 0 is returned as a signal that callers must test
    // before dividing.
    const double d = fck * 0.002;
    if (d > 1.0990000000000002) return 0.0;
    return d < 0.10000000000000009 ? 1.0 : 1.1 - d;
}

// Saved state of a switched set: concrete entry 0, the partial factors and every steel entry.
struct GesichertStahl {
    int32_t klasse;
    // Switch_Material_Safety_Factors fills this struct by position. The members share one type, so
    // a changed order would swap values without a compiler message.
    double fyk, fy, ftk, eps_s_lim, eps_uk, es, reserve;
};
// Fcd, Fyd, Ftd and the names are not saved, because the restore derives them again through
// Calc_Materialgesetze.
struct Sicherung {
    int32_t klasse, nichtlinear;
    double fck, alpha, eps_c, eps_cu, n, ecm, rho, fctm, fcm;
    double gamma_c, gamma_s;
    int32_t stahl_anzahl;
    GesichertStahl* stahl;
};
// One flag and one saved state serve the whole program, and neither records which set was
// switched. The restore must therefore be given the same set as the switch.
bool Umgeschaltet = false;
Sicherung Gesichert;

// Brings the header into the form the later steps assume: a selector of 0 or 1, and partial
// factors that can be divided by. DIN 1045 loses every newer-code flag and gets the factors 1.
void Normiere_Kopf(MaterialSet* set)
{
    if (set->Normfamilie < 0) set->Normfamilie = 0;
    if (set->Normfamilie > 1) set->Normfamilie = 1;
    if (set->Normfamilie == 0) {
        set->Normkennung_Variante = set->Normkennung_Oenorm = 0;
        set->Normkennung_EC2 = set->Normkennung_21 = 0;
        set->Gamma_C = set->Gamma_S = 1.0;
        return;
    }
    if (set->Normkennung_Variante) Set_Norm_Variante(0);
    const bool ec = (set->Normkennung_EC2 || set->Normkennung_21) && set->Nad;
    // A factor below 0.001 counts as not given. The replacement stays in the set, so the next
    // set-up sees it as a given value.
    if (set->Gamma_C < 0.001) set->Gamma_C = ec ? set->Nad->Gamma_c_GZG : 1.0;
    if (set->Gamma_S < 0.001) set->Gamma_S = ec ? set->Nad->Gamma_s_GZG : 1.0;
}

void Normiere_Beton(const MaterialSet* set, int family, BetonKlasse* b)
{
    if (b->Klassenindex < 0) b->Klassenindex = 0;
    if (family == 0 || family == 3) {
        b->Leichtbeton = 0;
        b->Rohdichte = 2200.0;
        b->Alpha_cc = 1.0;
        // DIN 1045 knows the classes 0 to 4; anything higher, a user class included, becomes B25.
        if (family == 0 && b->Klassenindex > 4) b->Klassenindex = 1;
        // ÖNORM has no rows for C55/67 to C100/115, so these become its strongest class, Ö-B60. An
        // index beyond the user class becomes Ö-B25.
        if (family == 3 && b->Klassenindex >= 14 && b->Klassenindex <= 19) b->Klassenindex = 29;
        if (family == 3 && b->Klassenindex > BETON_FREI) b->Klassenindex = 22;
        return;
    }
    if (b->Klassenindex > BETON_FREI) {
        b->Klassenindex = 7;
        b->Rohdichte = 2200.0;
    }
    // A density not given is that of normal concrete.
    if (b->Rohdichte < 0.001) b->Rohdichte = 2200.0;
    // The steps from here to the flag tests leave two states: lightweight with 800 to 2000, or
    // normal with exactly 2200. Unflagged 1800 becomes lightweight and unflagged 2100 becomes
    // 2200, while a flagged entry without a density ends at 2000. Later formulas depend on this
    // gap around 2001.
    if (b->Rohdichte > 2200.0) {
        b->Rohdichte = 2200.0;
        b->Leichtbeton = 0;
    }
    if (set->Normkennung_Variante || set->Normkennung_21) {
        b->Leichtbeton = 0;
        b->Rohdichte = 2200.0;
    }
    if (b->Rohdichte < 800.0) {
        b->Rohdichte = 800.0;
        b->Leichtbeton = 1;
    }
    if (b->Leichtbeton && b->Rohdichte > 2000.0) b->Rohdichte = 2000.0;
    if (!b->Leichtbeton && b->Rohdichte < 2001.0) b->Leichtbeton = 1;
    if (!b->Leichtbeton && b->Rohdichte >= 2001.0) b->Rohdichte = 2200.0;
    // Below 0.001 means not given. A derived value stays in the entry and counts as given from
    // then on; it has to be zeroed to be derived again, for instance after a change of annex.
    if (b->Alpha_cc < 0.001) {
        const NadEC2Parameter* nad = set->Nad;
        if (set->Normkennung_EC2)
            b->Alpha_cc = nad ? (b->Leichtbeton ? nad->Alpha_lcc : nad->Alpha_cc) : 0.85;
        else if (set->Normkennung_21)
            b->Alpha_cc = nad ? nad->Alpha_cc_Bruecke : 0.85;
        else
            b->Alpha_cc = 0.85;
    }
}

// Moves grades the family does not offer to one it does: under DIN 1045 above 2 becomes 2, under
// ÖNORM 6 becomes 11 and above 13 becomes 12, elsewhere above 13 becomes 3.
void Normiere_Stahl(MaterialSet* set, int family, MaterialKlasse* s)
{
    if (s->Klassenindex < 0) s->Klassenindex = 0;
    if (family == 0) {
        if (s->Klassenindex > 2) s->Klassenindex = 2;
        return;
    }
    if (family == 3) {
        if (s->Klassenindex > STAHL_FREI) s->Klassenindex = 12;
        if (s->Klassenindex == 6) s->Klassenindex = 11;
    } else if (s->Klassenindex > STAHL_FREI) {
        s->Klassenindex = 3;
    }
    // Grade 5 changes the factor of the whole set, not just of this entry. That is why the steel
    // entries are normalised in a loop of their own before any strength is divided by Gamma_S.
    // With situation 2 the factor given by the user is kept.
    if (s->Klassenindex == 5 && set->Bemessungssituation < 2) {
        set->Bemessungssituation = 2;
        set->Gamma_S = 2.0;
    }
}

void Setze_Name(char* name, const char* text)
{
    // strncpy writes no terminator when the text fills the buffer, so the last byte is set by
    // hand.
    std::strncpy(name, text, MATERIAL_NAME - 1);
    name[MATERIAL_NAME - 1] = '\0';
}

void Betonwerte(const MaterialSet* set, int family, BetonKlasse* b)
{
    // Expects an index normalised by Normiere_Beton and a Gamma_C above 0. The catalogue row is
    // then null for a user concrete alone, so the branches for catalogue classes may use it
    // unchecked.
    const int k = b->Klassenindex;
    const BetonKatalogEintrag* t = Get_Beton_Katalog(k);
    Setze_Name(b->Name, t ? t->name : " frei");
    const double gc = set->Gamma_C;
    // The old classes take every value from the catalogue or a formula. Under DIN 1045 Fcd is βR
    // with no factor applied; under the newer codes B25 counts as fck 20, and with α 0.85 and γc
    // 1.5 Fcd is 11.33.
    if (k <= 4) {
        if (family == 0) {
            b->Fck = t->fck;
            b->Fcd = t->fcd;
        } else {
            b->Fck = t->fck_neu;
            b->Fcd = b->Alpha_cc * b->Fck / gc;
        }
        b->Leichtbeton = 0;
        b->Eps_c = -2.0;
        b->Eps_cu = -3.5;
        b->Exponent = 2.0;
        b->Rohdichte = 2200.0;
        b->Eta_1 = 1.0;
        b->Ecm = t->ecm;
        b->Fcm = b->Fck < 12.0 ? b->Fck : b->Fck + (family == 0 ? 5.0 : 8.0);
        if (family == 0) {
            b->Fctm = b->Fctk_005 = 0.25 * std::pow(b->Fck, 2.0 / 3.0);
        } else {
            b->Fctm = Calc_Fctm(family, k, b->Fck, b->Rohdichte, b->Fctm);
            b->Fctk_005 = 0.7 * b->Fctm;
        }
    } else {
        const bool eta = b->Leichtbeton && !set->Normkennung_Variante && !set->Normkennung_Oenorm;
        // The lightweight factor is withheld for variant A and ÖNORM, and the flag is then cleared
        // so that it agrees with Eta_1.
        b->Eta_1 = eta ? 0.4 + b->Rohdichte * 0.00027272727272727274 : 1.0;
        if (!eta) b->Leichtbeton = 0;
        if (k < BETON_FREI) {
            b->Fck = family == 0 ? 0.0 : t->fck;
            Calc_Eps_c2(family, k, b->Fck, b->Rohdichte, &b->Eps_c, &b->Eps_cu);
            // Eurocode 2 lowers the parabola exponent above fck 50: fck 60 gives 1.4 + 23.4 · 0.3⁴
            // = 1.59. The other codes read it from the catalogue.
            if (family == 0)
                b->Exponent = 2.0;
            else if (family == 4)
                b->Exponent = b->Fck > 50.0 ? 1.4 + 23.4 * Hoch4((90.0 - b->Fck) / 100.0) : 2.0;
            else
                b->Exponent = t->n;
            b->Ecm = Calc_Ecm(family, k, b->Fck, b->Rohdichte, nullptr);
            b->Fcm = Calc_Fcm(family, b->Fck, b->Rohdichte);
            b->Fctm = Calc_Fctm(family, k, b->Fck, b->Rohdichte, b->Fctm);
        } else {
            // A user concrete keeps what was given, and just the missing modulus and strengths are
            // filled in. Eps_c, Eps_cu and the exponent are not derived here; strains left at 0
            // fail Check_Materialgesetze.
            if (b->Ecm < 0.001) b->Ecm = Calc_Ecm(family, k, b->Fck, b->Rohdichte, nullptr);
            if (b->Fctm < 0.001) b->Fctm = Calc_Fctm(family, k, b->Fck, b->Rohdichte, b->Fctm);
            if (b->Fcm < 0.001) b->Fcm = Calc_Fcm(family, b->Fck, b->Rohdichte);
        }
        b->Fcd = b->Alpha_cc * b->Fck / gc;
        b->Fctk_005 = 0.7 * b->Fctm;
    }
    b->Eps_ct_Grenze = b->Eps_ct_Spitze = 0.0;
    b->Nichtlinear = 0;
}

// Steel values of one entry; true when the strain limit was lowered to εuk by more than 0.001.
bool Stahlwerte(const MaterialSet* set, int family, MaterialKlasse* s)
{
    const int g = s->Klassenindex;
    const StahlKatalogEintrag* t = Get_Stahl_Katalog(g);
    Setze_Name(s->Name, t ? t->name : " frei");
    const double gs = set->Gamma_S;
    // Handled apart because these grades have one strength for yield and rupture: ftk equals fyk,
    // so the design law has no hardening.
    if (g <= 2) {
        s->Fy = s->Fyk = s->Ftk = t->fyk;
        s->Fyd = s->Ftd = t->fyk / gs;
        s->Es = 210000.0;
        s->Eps_uk = 5.0;
    } else if (g < STAHL_FREI) {
        s->Fy = s->Fyk = t->fyk;
        s->Fyd = s->Fyk / gs;
        s->Es = t->es;
        if (g == 5) {
            s->Ftk = s->Fyk;
            // For grade 5 the strain limit is where the elastic line meets the design strength:
            // 870 / 2.0 = 435, and 435 · 1000 / 60000 = 7.25. It therefore moves with Gamma_S.
            s->Eps_uk = s->Fyd * 1000.0 / s->Es;
        } else if (g == 6) {
            s->Ftk = s->Fyk;
            s->Eps_uk = 25.0;
        } else if (g == 11 || g == 12) {
            s->Ftk = t->ftk_fyk * s->Fyk;
            s->Eps_uk = t->eps_uk;
        } else {
            // The remaining grades are set up with 1.05 and 25 even where the catalogue holds
            // more. For grade 4 the switched state raises them to 1.08 and 50.
            s->Eps_uk = 25.0;
            s->Ftk = 1.05 * s->Fyk;
        }
        s->Ftd = s->Ftk / gs;
    } else {
        if (s->Es < 0.001) s->Es = 200000.0;
        // Fy may lie below Fyk for a user steel but not above it, and Fyd follows Fy here, not
        // Fyk.
        if (s->Fy < 0.001 || s->Fy > s->Fyk) s->Fy = s->Fyk;
        if (s->Ftk < 0.001) s->Ftk = s->Fyk;
        // Uses the Eps_s_lim the entry came in with, before the new limit is computed below.
        if (s->Eps_uk < s->Eps_s_lim) s->Eps_uk = s->Eps_s_lim;
        s->Fyd = s->Fy / gs;
        s->Ftd = s->Ftk / gs;
    }
    bool gesenkt = false;
    if (family == 0) {
        s->Eps_s_lim = 3.0;
    } else {
        const double xi = set->Grenz_xd;
        const double eps_cu = set->Anzahl_Beton > 0 ? set->Beton[0].Eps_cu : -3.5;
        double grenze;
        // Steel strain belonging to the neutral axis depth ξ when the concrete is at εcu: ξ 0.45
        // and -3.5 give (1 - 2.222) · -3.5 = 4.28. Near ξ = 1 the steel strain is 0. Without a ξ
        // the yield strain is taken: 434.8 · 1000 / 200000 = 2.17.
        if (xi > 0.999)
            grenze = 0.0;
        else if (xi >= 0.001)
            grenze = (1.0 - 1.0 / xi) * eps_cu;
        else
            grenze = s->Fyd * 1000.0 / s->Es;
        s->Eps_s_lim = grenze;
        // The steel cannot strain beyond εuk, so the limit is cut back to it. A cut of 0.001 or
        // less is not reported.
        if (s->Eps_uk < grenze) {
            s->Eps_s_lim = s->Eps_uk;
            gesenkt = s->Eps_uk + 0.001 < grenze;
        }
    }
    s->Reserve = 0.0;
    return gesenkt;
}

void Grenz_xd(MaterialSet* set, int family)
{
    if (family == 0) {
        set->Grenz_xd = 0.0;
        return;
    }
    if (set->Anzahl_Beton < 1 || set->Anzahl_Stahl < 1) return;
    const MaterialKlasse& s = set->Stahl[0];
    // The comparison for equality is meant: Stahlwerte assigns one value to the other when it cuts
    // the limit, and then ξ has to follow the smaller strain. Limit 2.17 with εcu -3.5 gives 3.5 /
    // 5.67 = 0.617. The first concrete and steel entries stand for the set. The result counts as a
    // given ξ in the next set-up; zero Grenz_xd to have it derived afresh.
    if (set->Grenz_xd < 0.001 || s.Eps_uk == s.Eps_s_lim) {
        const double eps_cu = set->Beton[0].Eps_cu;
        set->Grenz_xd = eps_cu / (eps_cu - s.Eps_s_lim);
    } else if (set->Grenz_xd > 0.999) {
        set->Grenz_xd = 1.0;
    }
}

void Nichtlineare_Analyse(MaterialSet* set, int family)
{
    // Factors near 1 mean characteristic values, which are left as they are.
    if (!set->Nichtlinear || set->Gamma_C <= 1.01) return;
    const double gamma_r = set->Bemessungssituation == 0 ? 1.3 : 1.1;
    // Both ratios need the old factors, so they are formed before the next line overwrites them.
    // The scaling keeps the design strengths: fck 30 becomes 30 · 1.3 / 1.5 = 26, and 0.85 · 26 /
    // 1.3 is 17, the same as 0.85 · 30 / 1.5. Steel with 1.15 is scaled up: 500 becomes 565.2.
    const double rc = gamma_r / set->Gamma_C, rs = gamma_r / set->Gamma_S;
    set->Gamma_C = set->Gamma_S = gamma_r;
    for (int i = 0; i < set->Anzahl_Beton; ++i) {
        BetonKlasse& b = set->Beton[i];
        b.Fck *= rc;
        // The strains follow the reduced strength, so Fck must be scaled before this call.
        Calc_Eps_c1(family, b.Klassenindex, b.Fck, b.Rohdichte, &b.Eps_c, &b.Eps_cu);
        b.Fctm *= rc;
        b.Fcm *= rc;
        b.Ecm *= rc;
        b.Fcd = b.Alpha_cc * b.Fck / set->Gamma_C;
    }
    for (int i = 0; i < set->Anzahl_Stahl; ++i) {
        MaterialKlasse& s = set->Stahl[i];
        s.Fyk *= rs;
        s.Ftk *= rs;
        s.Fyd = s.Fyk / set->Gamma_S;
        s.Ftd = s.Ftk / set->Gamma_S;
    }
}

// Clearing the flag here is what allows the next switch, so the release must come after the last
// use of the saved values.
void Sicherung_Freigeben()
{
    if (Gesichert.stahl) JUV_FREE(Gesichert.stahl);
    Gesichert.stahl = nullptr;
    Umgeschaltet = false;
}

}  // namespace

// ---- Law set-up --------------------------------------------------------------------------------

int Calc_Materialgesetze(MaterialSet* set, int annex)
{
    // The order of the steps matters. The annex block comes first, since the header and α are
    // filled from it. The indices and factors must be settled before strengths are divided, and
    // concrete precedes steel because Stahlwerte reads the εcu of concrete entry 0. ξ and the
    // reduction for a nonlinear analysis work on the finished values. The result is 1 when a steel
    // strain limit was cut to εuk, else 0, also for a null set.
    if (!set) return 0;
    const bool ec = set->Normkennung_EC2 || set->Normkennung_21;
    if (set->Nad) {
        // The selector is tested beside the flags because Normiere_Kopf, which clears stale flags
        // under DIN 1045, has not run yet.
        if (ec && set->Normfamilie >= 1) {
            // With annex 0 the block in the set is used as it stands; the restore depends on that
            // to return to the same values.
            if (annex) {
                if (const NadEC2Parameter* aktiv = Get_NAD_EC2())
                    Copy_EC2_Parameter(set->Nad, aktiv);
                else
                    Load_EC2_Parameter(set->Nad);
            }
        } else {
            Init_EC2_Sicherheitsbeiwerte(1, set->Nad);
        }
    }
    Normiere_Kopf(set);
    const int family = Get_Material_Normfamilie(set);
    for (int i = 0; i < set->Anzahl_Beton; ++i) Normiere_Beton(set, family, &set->Beton[i]);
    for (int i = 0; i < set->Anzahl_Stahl; ++i) Normiere_Stahl(set, family, &set->Stahl[i]);
    for (int i = 0; i < set->Anzahl_Beton; ++i) Betonwerte(set, family, &set->Beton[i]);
    int result = 0;
    // The loop does not stop at the first cut limit, because every entry still needs its values.
    for (int i = 0; i < set->Anzahl_Stahl; ++i)
        if (Stahlwerte(set, family, &set->Stahl[i])) result = 1;
    Grenz_xd(set, family);
    Nichtlineare_Analyse(set, family);
    return result;
}

int Check_Materialgesetze(const MaterialSet* set)
{
    // Meant for a set that has been through Calc_Materialgesetze: Set_Material_Entry leaves Fcd,
    // Fyd and Ftd at 0, which fails here. At least one entry of each kind is required, and one bad
    // entry rejects the set.
    if (!set || set->Anzahl_Beton < 1 || !set->Beton || set->Anzahl_Stahl < 1 || !set->Stahl) return 0;
    for (int i = 0; i < set->Anzahl_Beton; ++i) {
        const BetonKlasse& b = set->Beton[i];
        const double w[3] = {b.Fcd, b.Eps_c, b.Eps_cu};
        if (!All_Finite(w, 3) || !(b.Fcd > 0.0 && b.Eps_c < 0.0 && b.Eps_cu < 0.0)) return 0;
    }
    for (int i = 0; i < set->Anzahl_Stahl; ++i) {
        const MaterialKlasse& s = set->Stahl[i];
        const double w[4] = {s.Fyd, s.Ftd, s.Eps_uk, s.Es};
        if (!All_Finite(w, 4) || !(s.Fyd > 0.0 && s.Ftd > 0.0 && s.Eps_uk > 0.0 && s.Es > 0.0)) return 0;
    }
    return 1;
}

void Set_Material_Entry(MaterialSet* set, int kind, int index, double x1, double x2, double x3,
                        double x4, double x5, double x6, double x7)
{
    if (!set) return;
    // Concrete goes to entry 0 whatever the index. Klassenindex is not touched, so the values
    // survive the law set-up as a user law just when the class is BETON_FREI, or STAHL_FREI for
    // steel; a catalogue class is overwritten from its row.
    if (kind == 0) {
        if (set->Anzahl_Beton < 1 || !set->Beton) return;
        BetonKlasse& b = set->Beton[0];
        b.Fck = x1;
        // x2 is the strength after the reduction, from which α is recovered: 25.5 over 30 gives
        // 0.85.
        b.Alpha_cc = x1 != 0.0 ? x2 / x1 : 0.0;  // 0: derived by the law set-up
        b.Eps_c = x3;
        b.Eps_cu = x4;
        b.Exponent = x5;
        b.Ecm = x6;
        b.Fctm = x7;
        b.Fcd = b.Fcm = 0.0;
        return;
    }
    if (index < 0 || index >= set->Anzahl_Stahl || !set->Stahl) return;
    MaterialKlasse& s = set->Stahl[index];
    // Of the seven values a steel entry uses x1, x2, x4 and x5.
    s.Fyk = s.Fy = x1;
    s.Ftk = x2;
    s.Eps_uk = x4;
    s.Es = x5;
    s.Reserve = s.Fyd = s.Ftd = 0.0;
}

// ---- Switched state ----------------------------------------------------------------------------

int Switch_Material_Safety_Factors(MaterialSet* set, double gamma_c, double gamma_s, int mode)
{
    // One saved state at a time: a second switch would overwrite the values to restore.
    if (!set || Umgeschaltet) return 0;
    // The saved state is taken before anything in the set changes. If its memory is short, 0 is
    // returned and the set is as before, so the caller must not restore.
    const int n = set->Anzahl_Stahl > 0 && set->Stahl ? set->Anzahl_Stahl : 0;
    GesichertStahl* stahl = nullptr;
    if (n > 0) {
        stahl = static_cast<GesichertStahl*>(JUV_CALLOC(static_cast<size_t>(n), sizeof *stahl));
        if (!stahl) return 0;
    }
    Sicherung& g = Gesichert;
    g = Sicherung{};
    g.stahl = stahl;
    g.stahl_anzahl = n;
    g.gamma_c = set->Gamma_C;
    g.gamma_s = set->Gamma_S;
    BetonKlasse* b = set->Anzahl_Beton > 0 ? set->Beton : nullptr;
    if (b) {
        g.klasse = b->Klassenindex;
        g.nichtlinear = b->Nichtlinear;
        g.fck = b->Fck;
        g.alpha = b->Alpha_cc;
        g.eps_c = b->Eps_c;
        g.eps_cu = b->Eps_cu;
        g.n = b->Exponent;
        g.ecm = b->Ecm;
        g.rho = b->Rohdichte;
        g.fctm = b->Fctm;
        g.fcm = b->Fcm;
    }
    for (int i = 0; i < n; ++i) {
        const MaterialKlasse& s = set->Stahl[i];
        stahl[i] = {s.Klassenindex, s.Fyk, s.Fy, s.Ftk, s.Eps_s_lim, s.Eps_uk, s.Es, s.Reserve};
    }
    Umgeschaltet = true;

    const int family = Get_Material_Normfamilie(set);
    // Mode 1 ignores the factors passed in and takes those of the annex block, or 1 under DIN 1045
    // or without a block. In the other modes the caller must pass factors above 0, since they are
    // divisors below.
    if (mode == 1) {
        const bool eigene = family != 0 && set->Nad;
        gamma_c = eigene ? set->Nad->Gamma_c_GZG : 1.0;
        gamma_s = eigene ? set->Nad->Gamma_s_GZG : 1.0;
        if (b) b->Alpha_cc = 1.0;
    }
    // Law kind 4 exchanges the partial factors and leaves the strengths and strains of the entries
    // alone.
    if (set->Gesetz_Art != 4) {
        for (int i = 0; i < n; ++i) {
            MaterialKlasse& s = set->Stahl[i];
            s.Fyd = s.Fyk / gamma_s;
            if (s.Klassenindex == 4) {
                s.Ftk = 1.08 * s.Fyk;
                s.Eps_uk = 50.0;
            }
            s.Ftd = s.Ftk / gamma_s;
            // The limit becomes the yield strain under the new factor: 500 / 1.0 with Es 200000
            // gives 2.5.
            s.Eps_s_lim = s.Fyd * 1000.0 / s.Es;
        }
        if (b) {
            const int art = set->Gesetz_Art;
            // Bilinear laws: the corner strain is where the line of slope e reaches Fcd. Es 200000
            // with ratio 15 and γc 1 gives e = 13333, and Fcd 30 then gives -2.25.
            if (art == 2 || art == 3) {
                b->Fcd = b->Alpha_cc * b->Fck / gamma_c;
                double e = 0.0;
                if (art == 3 && set->Wertigkeit > 0.001 && n > 0)
                    e = set->Stahl[0].Es / (set->Wertigkeit * gamma_c);
                else if (art == 2 && b->Ecm > 0.001)
                    e = b->Ecm / gamma_c;
                if (e > 0.0) {
                    // Both strains are negative, so max stops the corner from lying beyond the
                    // ultimate strain.
                    b->Eps_c = std::max(-b->Fcd / e * 1000.0, b->Eps_cu);
                } else {
                    // Without a usable modulus the corner strain comes from the code and the slope
                    // is worked back from it: Fcd 20 at -1.75 gives 11429.
                    Calc_Eps_c3(family, b->Klassenindex, b->Fck, b->Rohdichte, &b->Eps_c,
                                &b->Eps_cu);
                    e = -b->Fcd / b->Eps_c * 1000.0;
                }
                b->Ecm = e;
                b->Exponent = 1.0;
                b->Fctm /= gamma_c;
                b->Nichtlinear = 0;
            } else if (art == 1) {
                // The nonlinear law peaks at the mean strength, so Fcd holds Fcm / γc here and α
                // is not applied.
                Calc_Eps_c1(family, b->Klassenindex, b->Fck, b->Rohdichte, &b->Eps_c, &b->Eps_cu);
                b->Fcd = b->Fcm / gamma_c;
                b->Ecm /= gamma_c;
                b->Fctm /= gamma_c;
                // The exponent field takes k, the tangent modulus times the peak strain over the
                // peak stress. The modulus and Fcm are divided by the same factor, so γc cancels
                // out. C30/37 under Eurocode 2: 1.05 · 32837 · 2.162 / 38 / 1000 = 1.96.
                double e0 = b->Ecm;
                if (family == 1)
                    e0 = b->Ecm / Alpha_i(Fcm_Formel(b->Fck));
                else if (Ist_EC2(family))
                    e0 = 1.05 * b->Ecm;
                b->Exponent = -e0 * b->Eps_c / b->Fcd * 0.001;
                b->Nichtlinear = 1;
            } else {
                b->Fcd = b->Alpha_cc * b->Fck / gamma_c;
                b->Ecm /= gamma_c;
                b->Fctm /= gamma_c;
                b->Nichtlinear = 0;
            }
            // Creep stretches the strains and softens the modulus by the same 1 + φ, leaving the
            // stresses alone: φ 2 moves -2.0 to -6.0. Shrinkage is added afterwards so that creep
            // does not multiply it.
            if (b->Kriechzahl > 0.001) {
                b->Eps_c *= 1.0 + b->Kriechzahl;
                b->Eps_cu *= 1.0 + b->Kriechzahl;
                b->Ecm /= 1.0 + b->Kriechzahl;
            }
            if (b->Schwindmass < -0.001) {
                b->Eps_c += b->Schwindmass;
                b->Eps_cu += b->Schwindmass;
            }
            // The entry no longer matches its catalogue row, so it is marked as a user law; the
            // real class is in the saved state. A law set-up at this point would still recompute
            // Fcd and clear Nichtlinear.
            b->Klassenindex = BETON_FREI;
        }
    }
    set->Gamma_C = gamma_c;
    set->Gamma_S = gamma_s;
    return 1;
}

int Restore_Material_Safety_Factors(MaterialSet* set)
{
    if (!set || !Umgeschaltet) return 0;
    const Sicherung& g = Gesichert;
    if (set->Anzahl_Beton > 0 && set->Beton) {
        BetonKlasse& b = set->Beton[0];
        // The saved class must be back before the set-up at the end, which would otherwise treat
        // the entry as a user concrete.
        b.Klassenindex = g.klasse;
        b.Nichtlinear = g.nichtlinear;
        b.Fck = g.fck;
        b.Alpha_cc = g.alpha;
        b.Eps_c = g.eps_c;
        b.Eps_cu = g.eps_cu;
        b.Exponent = g.n;
        b.Ecm = g.ecm;
        b.Rohdichte = g.rho;
        b.Fctm = g.fctm;
        b.Fcm = g.fcm;
    }
    // Only the entries both the saved state and the set hold.
    const int n = std::min(g.stahl_anzahl, set->Stahl ? set->Anzahl_Stahl : 0);
    for (int i = 0; i < n; ++i) {
        MaterialKlasse& s = set->Stahl[i];
        const GesichertStahl& w = g.stahl[i];
        s.Klassenindex = w.klasse;
        s.Fyk = w.fyk;
        s.Fy = w.fy;
        s.Ftk = w.ftk;
        s.Eps_s_lim = w.eps_s_lim;
        s.Eps_uk = w.eps_uk;
        s.Es = w.es;
        s.Reserve = w.reserve;
    }
    set->Gamma_C = g.gamma_c;
    set->Gamma_S = g.gamma_s;
    // Derives the design strengths from the restored characteristic values and factors, which is
    // why both are written back first.
    Calc_Materialgesetze(set, 0);
    Sicherung_Freigeben();
    return 1;
}

// ---- Partial factors ---------------------------------------------------------------------------

void Get_Sicherheitsbeiwerte(int code, double fck, int kind, double* gamma_c, double* gamma_s,
                             const NadEC2Parameter* block)
{
    // Here the code is a number of its own, in which 21 stands beside 4 for Eurocode 2, and is not
    // checked against a set. Without a block the fixed defaults apply.
    if (code == 4 || code == 21) {
        switch (kind) {
        case 0:
            *gamma_c = block ? block->Gamma_c[0] : 1.5;
            *gamma_s = block ? block->Gamma_s[0] : 1.15;
            break;
        // The accidental situation is the last element of the block's arrays.
        case 1:
            *gamma_c = block ? block->Gamma_c[NAD_EC2_SITUATIONEN - 1] : 1.2;
            *gamma_s = block ? block->Gamma_s[NAD_EC2_SITUATIONEN - 1] : 1.0;
            break;
        // The user's factors pass through unchanged, so the caller must have filled both outputs
        // beforehand.
        case 2: break;
        default:
            *gamma_c = block ? block->Gamma_c_GZG : 1.0;
            *gamma_s = block ? block->Gamma_s_GZG : 1.0;
            break;
        }
        return;
    }
    const double c = Hochfest_Divisor(fck);
    if (code == 0 || c == 0.0) {
        *gamma_c = *gamma_s = 1.0;
        return;
    }
    switch (kind) {
    // High-strength concrete gets a larger factor: fck 80 gives 1.5 / 0.94 = 1.596.
    case 0:
        *gamma_c = 1.5 / c;
        *gamma_s = 1.15;
        break;
    case 1:
        *gamma_c = 1.3 / c;
        *gamma_s = 1.0;
        break;
    // Reads and writes the same variable: above fck 50 a second call on its own result would
    // divide again.
    case 2: *gamma_c /= c; break;
    default: *gamma_c = *gamma_s = 1.0; break;
    }
}

double Calc_Beton_Sicherheitsbeiwert(int type, double fck, double x)
{
    const double c = Hochfest_Divisor(fck);
    if (c == 0.0) return x;
    // x enters for type 2 alone, and there without the divisor; types 0 and 1 use their own base
    // values.
    switch (type) {
    case 0: return 1.8 / c;
    case 1: return 1.55 / c;
    case 2: return 1.2 * x;
    default: return 1.0;
    }
}

double Calc_Grenz_Druckzonenhoehe(const MaterialSet* set, double x)
{
    double a = 0.0;
    const int family = Get_Material_Normfamilie(set);
    const bool ec = set && (set->Normkennung_EC2 || set->Normkennung_21);
    // A null set has family 0, so the tests stop before the set is read. If they fail, a stays 0
    // and the result is 0 for any x.
    if (family != 0 && !(ec && Get_NAD_Version() == 0) && set->Anzahl_Beton > 0 && set->Beton) {
        const BetonKlasse& b = set->Beton[0];
        a = b.Fck < 54.9 && !b.Leichtbeton ? 0.45 : 0.35;
    }
    // A missing or too large x falls back to the limit: with 0.45, both 0 and 0.5 give 0.45, while
    // 0.3 stays.
    return x < 0.001 || x > a ? a : x;
}

double Calc_Fcm(int family, double fck, double rho)
{
    if (fck < 12.0) return fck;
    if (family == 0) return fck + 5.0;
    if (Ist_EC2(family) && Leicht(rho) && fck < 20.0) {
        // Lightweight concrete of the lower classes: the increment runs from 5 at fck 12 to 8 at
        // fck 20, where it meets the normal rule.
        const double d = fck - 12.0;
        // fck 16 gives 16 + 5 + 4 · 0.25 = 22, where the normal rule would give 24.
        return fck + 5.0 + d * (0.125 + d * 0.03125);
    }
    return fck + 8.0;
}

// ---- Formula functions -------------------------------------------------------------------------

void Calc_Eps_c1(int family, int klasse, double fck, double rho, double* eps_c1, double* eps_c1u)
{
    // These defaults remain for DIN 1045 and wherever the table has no row, such as the old
    // classes or a user strength above 100.
    double e1 = -2.0, e1u = -3.5;
    if (family != 0) {
        const double fcm = Calc_Fcm(family, fck, rho);
        if (Leicht(rho)) {
            const double fm = Fcm_Formel(fck);
            double elc;
            if (Ist_EC2(family))
                elc = 22000.0 * Eta_E(rho) * std::pow(fm / 10.0, 0.3);
            else if (family == 3)
                elc = Calc_Ec0(3, klasse, fck, rho);
            else
                elc = 9500.0 * Eta_E(rho) * std::cbrt(fm) * (family == 1 ? Alpha_i(fm) : 1.0);
            // Lightweight concrete is taken as linear up to failure, so the peak and ultimate
            // strains coincide.
            if (elc > 0.0) e1 = e1u = -fcm / elc * 1000.0;
        } else if (Ist_EC2(family)) {
            e1 = -std::min(0.7 * std::pow(fcm, 0.31), 2.8);
            e1u = fck <= 50.0 ? -3.5 : -(2.8 + 27.0 * Hoch4((98.0 - fcm) / 100.0));
            // The strains are negative, so min keeps the ultimate strain at or beyond the peak. At
            // fck 90 both come to -2.8.
            e1u = std::min(e1u, e1);
        } else if (const BetonKatalogEintrag* t = Get_Beton_Katalog(Tabellenklasse(klasse, fck))) {
            e1 = t->eps_c1;
            e1u = t->eps_c1u;
        }
    }
    *eps_c1 = e1;
    *eps_c1u = e1u;
}

void Calc_Eps_c2(int family, int klasse, double fck, double rho, double* eps_c2, double* eps_c2u)
{
    double e2 = 2.0, e2u = 3.5;  // magnitudes
    if (Ist_EC2(family)) {
        if (fck > 50.0) {
            // fck 60 gives a peak of 2.0 + 0.288 = 2.288 and an ultimate strain of 2.6 + 35 · 0.3⁴
            // = 2.88; the peak is held at 2.6.
            const double zuwachs = 0.085 * std::pow(fck - 50.0, 0.53);
            e2 = zuwachs > 0.6 ? 2.6 : 2.0 + zuwachs;
            e2u = 2.6 + 35.0 * Hoch4((90.0 - fck) / 100.0);
        }
        if (Leicht(rho)) e2u *= Eta_1(rho);
        // The lightweight factor can push the ultimate strain below the peak, which would leave a
        // law with reversed ends; it is raised to the peak.
        e2u = std::max(e2u, e2);
    } else if (family != 0) {
        if (const BetonKatalogEintrag* t = Get_Beton_Katalog(Tabellenklasse(klasse, fck))) {
            e2 = -t->eps_c2;
            e2u = -t->eps_c2u;
        }
        // The table value and the reduced 3.5 are alternatives and the smaller one counts: density
        // 1600 limits it to 2.93.
        if (Leicht(rho)) e2u = std::min(e2u, 3.5 * Eta_1(rho));
    }
    *eps_c2 = -e2;
    *eps_c2u = -e2u;
}

void Calc_Eps_c3(int family, int klasse, double fck, double rho, double* eps_c3, double* eps_c3u)
{
    double e3 = 1.35, e3u = 3.5;  // magnitudes
    if (Ist_EC2(family)) {
        e3 = 1.75;
        if (fck > 50.0) {
            const double zuwachs = 0.01375 * (fck - 50.0);
            e3 = zuwachs > 0.65 ? 2.4 : 1.75 + zuwachs;
            e3u = 2.6 + 35.0 * Hoch4((90.0 - fck) / 100.0);
        }
        if (Leicht(rho)) e3u *= Eta_1(rho);
        e3u = std::max(e3u, e3);
    } else if (family != 0) {
        e3 = 2.0;
        if (const BetonKatalogEintrag* t = Get_Beton_Katalog(Tabellenklasse(klasse, fck))) {
            e3 = -t->eps_c3;
            // The catalogue has no separate ultimate strain for the bilinear law, so the one of
            // the parabola law is used.
            e3u = -t->eps_c2u;
        }
        if (Leicht(rho)) e3u = std::min(e3u, 3.5 * Eta_1(rho));
    }
    *eps_c3 = -e3;
    *eps_c3u = -e3u;
}

double Calc_Ec0(int family, int klasse, double fck, double rho)
{
    const BetonKatalogEintrag* t = Get_Beton_Katalog(klasse);
    const double fcm = Fcm_Formel(fck);
    // The class test also keeps the row pointer from being used when it is null.
    if (family == 0) return klasse >= 0 && klasse <= 4 ? t->ecm : 0.0;
    if (family == 3) {
        if (t) return t->ecm;  // Eb of the old classes, Ecm of the table
        return 22000.0 * std::pow(fcm / 10.0, 0.3);
    }
    // 23100 is 1.05 · 22000, the tangent modulus belonging to the mean modulus in Calc_Ecm.
    if (Ist_EC2(family)) return 23100.0 * Eta_E(rho) * std::pow(fcm / 10.0, 0.3);
    return 9500.0 * Eta_E(rho) * std::cbrt(fcm);
}

double Calc_Ecm(int family, int klasse, double fck, double rho, double* tangent)
{
    double e, e0;
    const double fcm = Fcm_Formel(fck);
    if (family == 0 || family == 3) {
        e = e0 = Calc_Ec0(family, klasse, fck, rho);
    } else if (Ist_EC2(family)) {
        e = 22000.0 * Eta_E(rho) * std::pow(fcm / 10.0, 0.3);
        e0 = 1.05 * e;
    } else {
        e = e0 = 9500.0 * Eta_E(rho) * std::cbrt(fcm);
        // fck 30 at normal density: 9500 · ∛38 = 31939, times 0.886 gives about 28300, the
        // catalogue's Ecm for C30/37.
        if (family == 1) e = Alpha_i(fcm) * e0;
    }
    if (tangent) *tangent = e0;
    return e;
}

double Calc_Beton_K_Faktor(int family, int klasse, double fck, double rho, double fcm, double ecm)
{
    double e0 = ecm;
    // Recovers the tangent modulus from Ecm in the same way as the nonlinear branch of
    // Switch_Material_Safety_Factors; the two must stay in step.
    if (family == 1)
        e0 = ecm / Alpha_i(Fcm_Formel(fck));
    else if (Ist_EC2(family))
        e0 = 1.05 * ecm;
    double e1, e1u;
    Calc_Eps_c1(family, klasse, fck, rho, &e1, &e1u);
    return fcm != 0.0 ? -e0 * e1 / fcm * 0.001 : 0.0;
}

double Calc_Fctm(int family, int klasse, double fck, double rho, double given)
{
    const BetonKatalogEintrag* t = Get_Beton_Katalog(klasse);
    double f;
    // The old classes use the nominal strength of their row, not the fck passed in: B25 gives 0.25
    // · 25^(2/3) = 2.14. The given value is returned just for DIN 1045 with another class, and
    // then without the lightweight factor.
    if ((family == 0 || family == 3) && klasse >= 0 && klasse <= 4)
        f = 0.25 * std::pow(t->fck, 2.0 / 3.0);
    else if (family == 0)
        return given;
    else if (family == 3 && t)
        f = t->fctm;
    else if (fck >= 54.9)
        f = 2.12 * std::log(1.0 + Fcm_Formel(fck) / 10.0);
    else
        f = 0.3 * std::pow(fck, 2.0 / 3.0);
    return f * Eta_1(rho);
}

double Calc_Fctk_095(int family, int klasse, double fck, double rho, double given)
{
    return 1.575 * Calc_Fctm(family, klasse, fck, rho, given);
}

double Calc_Beton_Exponent(int family, int klasse, double fck)
{
    if (family == 0) return 2.0;
    if (Ist_EC2(family)) return fck > 50.0 ? 1.4 + 23.4 * Hoch4((90.0 - fck) / 100.0) : 2.0;
    const BetonKatalogEintrag* t = Get_Beton_Katalog(Tabellenklasse(klasse, fck));
    return t ? t->n : 2.0;
}

int Find_Fck_Index(double fck)
{
    // An exact match is sought first because the ÖNORM rows follow the C classes out of order:
    // 18.8 finds its own row. Otherwise the next stronger C class is taken, so 17 gives index 2,
    // C20/25.
    for (int i = 0; i < 24; ++i)
        if (std::fabs(Get_Beton_Katalog(i + 5)->fck - fck) < 0.001) return i;
    for (int i = 0; i < 24; ++i)
        if (Get_Beton_Katalog(i + 5)->fck + 0.1 > fck) return i;
    return 24;
}

int Find_Alte_Klasse(double beta_wn)
{
    static const double kWerte[5] = {15, 25, 35, 45, 55};
    for (int i = 0; i < 5; ++i)
        if (std::fabs(beta_wn - kWerte[i]) < 0.001) return i;
    // In-between values go up to the next class, 30 to index 2; anything above 45.1 is the last
    // class.
    for (int i = 0; i < 4; ++i)
        if (kWerte[i] + 0.1 > beta_wn) return i;
    return 4;
}

double Calc_E_Verhaeltnis(int type, double fcm)
{
    if (type == 1) return Alpha_i(fcm);
    // 1 / 1.05, the inverse of the tangent factor in Calc_Ecm.
    if (type == 4) return 0.9523809523809523;
    return 1.0;
}

double Calc_Tau_Rechenwert(int klasse, double fck)
{
    static const double kTau[10] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};
    // The table covers the ÖNORM classes, its first value belonging to class 20; other classes
    // follow the cube root, fck 27 giving 0.27.
    if (klasse >= 20 && klasse <= 29) return kTau[klasse - 20];
    return 0.09 * std::cbrt(fck);
}

double Get_Riss_Beiwert(int selector, int lightweight)
{
    if (selector == 0) return 2.6749687014126984;
    return lightweight ? 2.5 : 3.0;
}

double Get_Klasse_Fck(int newer, int klasse)
{
    const BetonKatalogEintrag* t = Get_Beton_Katalog(klasse);
    if (!t) return 0.0;
    // The old classes have a strength under both code generations, B25 for example 25 and 20; the
    // later classes have none under the old code and give 0.
    if (klasse <= 4) return newer ? t->fck_neu : t->fck;
    return newer ? t->fck : 0.0;
}

double Calc_Wichte(int unreinforced, int from_density, double rho)
{
    // The 1.0 is the addition for reinforcement: density 2200 gives 22 + 1 = 23, and without a
    // density 24 + 1 = 25.
    return (from_density ? 0.01 * rho : 24.0) + (unreinforced ? 0.0 : 1.0);
}
