// Uniaxial design driver: the per-call flow, the force records of a design-situation pass and the
// passes themselves.
#include "stbem/drivers/bemessung_15.h"

#include <cmath>

#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_texte.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbnch/calc/calc15_nachweise.h"
#include "record/detailtabellen.h"
#include "dozuriro/extraction/dz_engine.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "stbnch/proofs/nwcalc_15.h"

// The calls share this record: the load set arrays stay in it until Lastsatz frees them at the
// next call, so a call overwrites what the one before left.
Calc15Record Calc15_Daten;
int32_t Bemessungstreiber_Art = 0;
double Normalkraft_Faktor = 1.0;
double Exzentrizitaet_Druck_Grenze = 0.3;
int32_t Hinweis_Einstellungen_Gezeigt = 0;
Calc15RechnungFct Bemessung15_Rechnung = Calc_15_Nachweise;
BrandEinstellungen Brand_Einstellungen;
NadEC2Parameter* Brand_Nad = nullptr;

namespace {

// A section without a state record counts as inactive.
bool Aktiv(const Abschnitt* a) { return a->zustand && a->zustand->aktiv != 0; }

// Values below 0.002 in size become exactly 0.0, which is what lets Sammle test forces with ==.
// For example -0.0015 gives 0.0, while 0.002 stays.
double Null_Klein(double v) { return std::fabs(v) < 0.002 ? 0.0 : v; }

// The two excluded kinds have their bending axis chosen by the call's mode in Sammle; the others
// use My and Vz unless form 4 asks for resultants.
bool Balkenartig(int kind) { return kind != 2 && kind != 4; }

// The situation of a section under new codes: 1 accidental, 2 seismic, else 0.
int Situation(const Abschnitt* a)
{
    if (Is_Aussergewoehnliche_Situation(a)) return 1;
    if (Is_Erdbeben_Situation(a)) return 2;
    return 0;
}

// The force records of a pass into r; the collected sections into c->schnitte.
void Sammle(Bemessung15Fall* c, Calc15Record* r)
{
    c->schnitte.clear();
    const bool schub = r->Schubnachweis != 0;
    // Sections dropped below leave no gap: record k in r and entry k in c->schnitte describe the
    // same section, and its list position is kept in index.
    for (int i = 0; c->list && i < c->list->anzahl; ++i) {
        Abschnitt* a = &c->list->eintraege[i];
        if (!Nimmt_Teil_15(c, a)) continue;
        // Matters in the three-pass design alone, where a section belongs to exactly one pass;
        // otherwise all situations are collected together.
        if (c->neu && c->art == 1 && !c->brand && Situation(a) != c->situation) continue;
        const double* w = a->werte;
        // The global factor acts on N and the moments but not on shear and torsion, so a factor of
        // 0 leaves Vy, Vz and T intact.
        double N = Null_Klein(w[6] * Normalkraft_Faktor), Vy = Null_Klein(w[7]),
               Vz = Null_Klein(w[8]), T = Null_Klein(w[9]),
               My = Null_Klein(w[10] * Normalkraft_Faktor),
               Mz = Null_Klein(w[11] * Normalkraft_Faktor);
        const bool biegung_null = N == 0.0 && My == 0.0 && Mz == 0.0;
        if (c->art == 1 && c->brand) {
            // In fire design a section without N and moments gets its proof bit and no record,
            // unless the fire method is 1.
            if (biegung_null && r->Feuerwiderstand_Verfahren != 1) {
                Set_Abschnitt_Proof_Bit(a, 1, 0, 0);
                continue;
            }
        } else if (c->art == 1) {
            // With shear design requested, an unloaded section is still collected and gets the
            // substitute shear of 0.002 further down.
            if (!schub && biegung_null && Vy == 0.0 && Vz == 0.0 && T == 0.0) {
                const int feuer = r->Feuerwiderstand_Nachweis && r->Feuerwiderstand_Verfahren == 0;
                Set_Abschnitt_Proof_Bit(a, 1, 0, feuer);
                continue;
            }
        } else if (c->art == 4 && biegung_null) {
            Set_Abschnitt_Proof_Bit(a, 4, 0, 0);
            continue;
        }
        double M, V;
        if (c->form == 4) {
            // Resultants for form 4: My = 3 and Mz = 4 give M = 5, so the signs are lost. The
            // limit 0.000004 is 0.002 squared, the same threshold as in Null_Klein.
            const double mm = My * My + Mz * Mz, vv = Vy * Vy + Vz * Vz;
            M = mm < 0.000004 ? 0.0 : std::sqrt(mm);
            V = vv < 0.000004 ? (schub ? 0.002 : 0.0) : std::sqrt(vv);
        } else if (Balkenartig(c->kind)) {
            if (c->gurtneigung)
                Vz += Calc_Querkraft_Gurtneigung(r->Hoehe, r->Achsabstand_Oben,
                                                 r->Achsabstand_Unten, c->e_N, My, N, c->t[0],
                                                 c->t[1], c->t[2], c->t[3]);
            // Tested again because the chord share may have cancelled Vz. The substitute is
            // positive whatever the sign of the small value was.
            if (std::fabs(Vz) < 0.002) Vz = schub ? 0.002 : 0.0;
            M = My;
            V = Vz;
        } else {
            // Moments and shears are divided by the dimension in their direction, and a section is
            // taken for an axis when the other direction has at most a tenth of its value. With
            // Hoehe 20, Breite 100 and My = 10, rf is 0.5: Mz = 4 gives rh = 0.04 and is kept in
            // mode 0, Mz = 6 gives 0.06 and is skipped. Such a skipped section does not pass in
            // mode 1 either, so comparable moments in both directions are left out here.
            const double rf = std::fabs(My) / r->Hoehe, rh = std::fabs(Mz) / r->Breite;
            const double rg = std::fabs(Vy) / r->Breite, ri = std::fabs(Vz) / r->Hoehe;
            if (c->mode == 1) {
                if (c->form != 1 || (c->anordnung != 2 && c->anordnung != 3) || rf > 0.1 * rh)
                    continue;
                if (schub && ri > 0.1 * rg) continue;
                // Substituted after the ratio test, so the artificial shear cannot influence the
                // choice of axis.
                if (schub && Vy == 0.0) Vy = 0.002;
                M = Mz;
                V = -Vy;
            } else {
                if ((c->anordnung != 1 && c->anordnung != 3) || rh > 0.1 * rf) continue;
                if (schub && rg > 0.1 * ri) continue;
                if (schub && Vz == 0.0) Vz = 0.002;
                M = My;
                V = Vz;
            }
        }
        // The index is taken before push_back. Passes allocates for the full list length, and a
        // list entry yields at most one record, so the index stays in range.
        Calc15Kraft& k = r->Schnittgroessen.Kraefte[c->schnitte.size()];
        const double werte[9] = {c->lastfaktor, N, M, 0.0, 0.0, 0.0, c->gamma_global, V, T};
        for (int j = 0; j < 9; ++j) k.w[j] = werte[j];
        c->schnitte.push_back({i, N, M, V, T});
    }
    r->Schnittgroessen.Anzahl = static_cast<int32_t>(c->schnitte.size());
}

// Marks every result record of the pass failed.
void Alle_Versagt(Calc15Record* r, int n)
{
    for (int k = 0; k < n; ++k) {
        r->Ergebnisse[k].flags |= 0x40u;
        r->Ergebnisse[k].As1 = r->Ergebnisse[k].As2 = -1.0;
    }
}

// Raises the collected records to the minimum-reinforcement records the calculation appended.
void Mindestbewehrung(Calc15Record* r, int n)
{
    // The calculation may raise Anzahl above n; records n to Anzahl - 1 are then the appended
    // ones. With n = 3 and Anzahl = 5 these are records 3 and 4.
    const int alle = r->Schnittgroessen.Anzahl;
    for (int k = 0; k < n; ++k) {
        Calc15Ergebnis& e = r->Ergebnisse[k];
        // Cleared first so that 0x4 afterwards means a raise made here: As1 = 2.1 against an
        // appended 3.4 becomes 3.4 with the flag set. Records carrying 0x200000 lose the flag too
        // but are not raised.
        e.flags &= ~0x4u;
        if (e.flags & 0x200000u) continue;
        for (int j = n; j < alle; ++j) {
            const Calc15Ergebnis& m = r->Ergebnisse[j];
            if (m.As1 > 0.001 && m.As1 > e.As1) e.As1 = m.As1, e.flags |= 0x4u;
            if (m.As2 > 0.001 && m.As2 > e.As2) e.As2 = m.As2, e.flags |= 0x4u;
        }
    }
}

// The design-situation passes; the driver's result for proof kind 1, else the loop's.
int Passes(Bemessung15Fall* c, Calc15Record* r)
{
    // Set anew on each run, so a factor of 0 does not carry over to the next call. Proof kind 2
    // has no zero-force skip in Sammle, so its sections are still collected with this factor.
    Normalkraft_Faktor = (c->art == 2 && c->neu && c->o[3] == 0) ? 0.0 : 1.0;
    // The crack step takes the design forces with the same factor.
    Rissnachweis_Kraftfaktor_15 = Normalkraft_Faktor;
    const int passes = (c->neu && c->art == 1 && !c->brand) ? 3 : 1;
    const int n_list = c->list ? c->list->anzahl : 0;
    int ergebnis = 0;
    for (int s = 0; s < passes; ++s) {
        c->situation = s;
        // Preset to 1 so that the error returns below end the whole call; it drops to 0 once the
        // arrays exist, and Calc_Bemessung_15 goes on to the serviceability proofs only then.
        c->beendet = 1;
        // Repeated per pass because the partial factors depend on the situation.
        if (Setup_Materialgesetze_15(c, r))
            return Abbruch_Bemessung_15(c, " Abbruch: Fehler bei den Materialdaten !\n", 2);
        if (Alloc_Calc15_Schnittgroessen(&r->Schnittgroessen.Kraefte, n_list) > 0 ||
            Alloc_Calc15_Ergebnisse(&r->Ergebnisse, n_list) > 0)
            return Abbruch_Bemessung_15(c, " Abbruch: Speicherfehler bei den Ergebnisdaten !\n",
                                        6);
        c->beendet = 0;
        r->Schnittgroessen.Anzahl = 0;
        Sammle(c, r);
        const int n = static_cast<int>(c->schnitte.size());
        if (n == 0) {
            // An empty situation does not end the design: with seismic sections alone, passes 0
            // and 1 are skipped and pass 2 does the work. Empty in the last pass, the result of
            // the earlier ones is returned.
            if (passes == 3 && s < 2) continue;
            c->beendet = 1;
            return ergebnis;
        }
        // Proof kind 3 needs at least two collected sections. With one, the participating sections
        // get bit 0x8 and the call ends with 0.
        if (c->art == 3 && n == 1) {
            for (int i = 0; i < n_list; ++i)
                if (Nimmt_Teil_15(c, &c->list->eintraege[i])) Oder(&c->list->eintraege[i], 0x8u);
            c->beendet = 1;
            return 0;
        }
        if (!Balkenartig(c->kind) && c->form != 4) {
            if (c->anordnung == 0 || c->art != 1) {
                if (passes == 3 && s < 2) continue;
                c->beendet = 1;
                return ergebnis;
            }
        }
        // Proof kind 1 has kontroll set, so this concerns the single-pass proofs: the loop ends
        // with beendet 0 and the collected sections are ready for Calc_Gebrauch_15.
        if (!c->kontroll) continue;
        // Sammle has already used the shear switch; it is off during the bending calculation and
        // restored from the case's option before the write-back.
        r->Schubnachweis = 0;
        c->rechnung = Bemessung15_Rechnung(r, c->listing);
        if (c->rechnung < 0) {
            c->beendet = 1;
            return c->rechnung;
        }
        bool versagt = false;
        // A positive result is handled by case. Other proof kinds leave the loop with it in
        // c->rechnung and go on to their proof; fire design and kind 6 mark all records failed. In
        // the remaining bending designs it is not returned, and the records are written as they
        // are.
        if (c->rechnung > 0) {
            if (c->art != 1) continue;
            if (c->brand || c->kind == 6) {
                Alle_Versagt(r, n);
                ergebnis = c->rechnung;
                versagt = true;
            }
        }
        if (c->art != 1) break;
        if (!versagt) {
            if (r->Feuerwiderstand_Nachweis && r->Feuerwiderstand_Verfahren == 1) {
                for (int k = 0; k < n; ++k) {
                    Calc15Ergebnis& e = r->Ergebnisse[k];
                    // Raises the result to the given reinforcement: 3.0 against a given 5.0
                    // becomes 5.0. The lower bound keeps a negative value, such as the -1 failure
                    // mark, from being turned into a valid area.
                    if (e.As1 > -0.001 && e.As1 < r->As_Gesamt[0]) e.As1 = r->As_Gesamt[0];
                    if (e.As2 > -0.001 && e.As2 < r->As_Gesamt[1]) e.As2 = r->As_Gesamt[1];
                }
            } else if (r->Brandbemessung) {
                for (int k = 0; k < n; ++k) {
                    r->Ergebnisse[k].As1 = r->Ergebnisse[k].As1_heiss;
                    r->Ergebnisse[k].As2 = r->Ergebnisse[k].As2_heiss;
                }
            }
        }
        // Follows the fire adjustments, so the minimum is compared with the values that will be
        // written. Anzahl above n shows that records were appended.
        if (c->neu && r->Mindestbewehrung_Option > 0.001 && r->Schnittgroessen.Anzahl > n)
            Mindestbewehrung(r, n);
        if (c->schub_gefragt) r->Schubnachweis = static_cast<int32_t>(c->o[0]);
        Write_Biegung_15(c, r);
        if (r->Schubnachweis) Calc_Schub_15(c, r);
    }
    // A failure from an earlier pass survives a later successful one, since ergebnis is not reset
    // between passes.
    return ergebnis;
}

// Releases the array of a proof load set and allocates n records with load factor 1.
bool Lastsatz(Calc15Lastsatz* set, int n, int allocated)
{
    // n is the count the calculation sees, allocated the array length; the spare records also get
    // factor 1. After a failed allocation Anzahl is 0, matching the null pointer.
    JUVFree("bemessung_15", __LINE__, __func__, set->Kraefte);
    set->Kraefte = static_cast<Calc15Kraft*>(
        JUVCalloc("bemessung_15", __LINE__, __func__, allocated, sizeof(Calc15Kraft)));
    set->Anzahl = set->Kraefte ? n : 0;
    if (!set->Kraefte) return false;
    for (int k = 0; k < allocated; ++k) set->Kraefte[k].w[0] = 1.0;
    return true;
}

}  // namespace

int Nimmt_Teil_15(const Bemessung15Fall* c, const Abschnitt* a)
{
    return Aktiv(a) && Check_Abschnitt_Typ(a, c->art, c->kind);
}

double Calc_Querkraft_Gurtneigung(double h, double a_o, double a_u, double e_N, double M,
                                  double N, double t1, double t2, double t3, double t4)
{
    // The moment is moved from the line of N to the tension reinforcement, divided by the
    // effective depth and multiplied by the chord slopes; cm become m by the 0.01. For h = 50, a_u
    // = 5, e_N = 25, M = 90, N = -100, t2 + t3 = 0.1 and t4 = 0.05, d is 0.45 and m = 90 + 20 =
    // 110. That gives -24.4, and the N term adds 5, so v is about -19.4 kN.
    const bool mit_N = std::fabs(N) > 0.001;
    double v;
    if (M >= 0.0) {
        const double d = (h - a_u) * 0.01;
        double m = M;
        const double hebel = (h - e_N - a_u) * 0.01;
        if (mit_N && hebel > 0.001) m = M - N * hebel;
        v = d > 0.001 ? -m / d * (t3 + t2) : 0.0;
        // As |N| exceeds 0.001 here, the comparison simply separates negative from positive N.
        if (mit_N) v -= N < 0.001 ? N * t4 : N * t2;
    } else {
        // Mirror case with the tension side at the top: the lever arm runs from the upper
        // reinforcement to N, and a negative N makes the negative moment larger in size.
        const double d = (h - a_o) * 0.01;
        double m = M;
        const double hebel = (e_N - a_o) * 0.01;
        if (mit_N && hebel > 0.001) m = M + N * hebel;
        v = d > 0.001 ? -m / d * (t4 + t1) : 0.0;
        if (mit_N) v -= N < 0.001 ? N * t3 : N * t1;
    }
    return v;
}

int Calc_Bemessung_15(Bemessungsfall* fall, int point, AbschnittsListe* list, int mode,
                      FILE* listing)
{
    if (!fall) return 0;
    Bemessung15Fall c = {};
    c.fall = fall, c.point = point, c.list = list, c.mode = mode, c.listing = listing;
    // Step 1: the code and its proof kind.
    c.code = fall->Nachweiscode;
    int32_t f60 = 0, f40 = 0, f3 = 0, f90 = 0;
    // The map rewrites c.code in place, so the switch below and the later test for code 9 see the
    // mapped code.
    const int familie = Map_Nachweis_Code(&c.code, &f60, &f40, &f3, &f90);
    c.neu = familie, c.f60 = f60, c.f40 = f40, c.f90 = f90;
    c.layout = Get_Parameter_Layout(familie, f60, f40, f90);
    c.generation = Get_Klassen_Generation(familie, f60, f40, f90);
    // Codes 11 and 17 are the fire variants of proof kinds 1 and 7. Code 9 runs as kind 1 but
    // keeps its code, which later gives it load factors of 1.0.
    switch (c.code) {
    case 1: case 9: c.art = 1; break;
    case 11: c.art = 1, c.brand = 1; break;
    case 2: case 3: case 4: case 7: case 8: c.art = static_cast<int>(c.code); break;
    case 17: c.art = 7, c.brand = 1; break;
    default: return 0;
    }
    int32_t* ints = nullptr;
    float* reals = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    if (c.art == 7 || c.art == 8) {
        if (!Get_Anfrage_Parameter_15(&c.ints, &c.reals)) return 0;
    } else {
        Get_Schnitt_Nachweisparameter(point, &ints, &reals, &tail);
        c.ints = ints, c.reals = reals;
    }
    if (!c.ints || !c.reals) return 0;
    // Step 2: the element checks.
    c.kind = c.ints[7];
    c.form = c.ints[5];
    const int k = c.kind;
    if (k < 0 || k == 5 || k > 7) return 0;
    // Mode 1 is left to kinds 2, 4 and 6; for the others the call returns 0 without touching the
    // sections.
    if (mode == 1 && (k == 0 || k == 1 || k == 3 || k == 7)) return 0;
    if (c.ints[0] != 3 || c.form < 1 || c.form > 4) return 0;
    if (k == 6 && c.form != 4) return 0;
    if ((k == 2 || k == 4 || k == 6) && c.form != 4 && c.art >= 2 && c.art <= 4) return 0;
    if (c.art == 7 || c.art == 8) {
        if (k != 3) return 0;
    } else {
        if (c.F(16) == 0.0f) return 0;
        if ((c.art == 2 && c.P(21) == 0.0f) || (c.art == 3 && c.P(22) == 0.0f) ||
            (c.art == 4 && c.P(23) == 0.0f))
            return 0;
    }
    // Missing arrays read as zeros, so the code below can index factors and options without null
    // tests.
    for (int j = 0; j < 10; ++j) c.faktoren[j] = fall->Faktoren ? fall->Faktoren[j] : 0.0;
    for (int j = 0; j < 7; ++j)
        c.o[j] = fall->Optionen ? static_cast<uint32_t>(fall->Optionen[j]) : 0u;
    // Step 3: the set-up.
    Calc15Record* r = &Calc15_Daten;
    const int s = Setup_Bemessung_15(&c, r);
    if (s < 0) return 0;
    if (s > 0) return s;
    // For the old codes the factors come from the case, and a global factor below 0.001 is
    // replaced by 1.75. Otherwise both stay 1.0.
    if (!c.neu && c.code != 9 && c.art != 7 && c.art != 8) {
        c.lastfaktor = c.faktoren[0];
        c.gamma_global = c.faktoren[1] < 0.001 ? 1.75 : c.faktoren[1];
    } else {
        c.lastfaktor = c.gamma_global = 1.0;
    }
    // Step 4: the preceding bending design.
    if (c.F(16) == 0.0f)
        c.kontroll = 0;
    else if (c.art == 1)
        c.kontroll = 1;
    else if (c.art == 2)
        c.kontroll = c.o[1] != 0;
    else if (c.art == 3 || c.art == 8)
        c.kontroll = c.o[0] != 0;
    else if (c.art == 4)
        c.kontroll = c.o[2] != 0;
    else if (c.art == 7)
        c.kontroll = c.o[0] != 0 && !c.brand;
    // Step 5: the given reinforcement into the sections.
    if (mode == 0 && c.art >= 1 && c.art <= 4 && list) {
        // Z joins the sum only in bending design without fire, the same condition under which it
        // is stored in slot 15.
        const double summe = c.L[0] + c.L[1] + c.L[2] + c.L[3] +
                             (c.art == 1 && !c.brand ? c.Z : 0.0);
        for (int i = 0; i < list->anzahl; ++i) {
            Abschnitt* a = &list->eintraege[i];
            if (!Nimmt_Teil_15(&c, a)) continue;
            double* e = a->nachweisWerte;
            for (int j = 0; j < 4; ++j) e[j] = e[9 + j] = c.L[j];
            // Reinforcement ratio in percent from cm² over m²: 20 cm² on 0.2 m² gives 20 / 0.2 *
            // 0.01 = 1.0. A missing concrete area gives 0 instead of a division by zero.
            e[4] = r->Betonflaeche > 0.0 ? summe / r->Betonflaeche * 0.01 : 0.0;
            if (c.art == 1 && !c.brand) e[15] = c.Z;
        }
    }
    // Step 6: the proof load sets.
    r->Rissnachweis = r->Ermuedungsnachweis = r->Spannungsnachweis = 0;
    // Pairs the load sets with their record counts, array lengths and abort messages. The loop
    // stops at the first failed allocation with error class 6; sets after it keep their previous
    // arrays.
    struct {
        Calc15Lastsatz* set;
        int n, allocated;
        const char* message;
    } saetze[] = {
        {&r->Lastsatz_Riss, 1, 1, " Abbruch: Speicherfehler bei den Risslasten !\n"},
        {&r->Lastsatz_Ermuedung, 2, 2, " Abbruch: Speicherfehler bei den Schwinglasten !\n"},
        {&r->Lastsatz_Spannung, 1, 2, " Abbruch: Speicherfehler bei den Spannungslasten !\n"},
        {&r->Lastsatz_Dichtheit, 1, 1, " Abbruch: Speicherfehler bei den Dichtungslasten !\n"},
        {&r->Lastsatz_Brand, 1, 1, " Abbruch: Speicherfehler bei den Brandlasten !\n"},
    };
    for (const auto& l : saetze)
        if (!Lastsatz(l.set, l.n, l.allocated)) return Abbruch_Bemessung_15(&c, l.message, 6);
    // Steps 7 to 9.
    if (c.art == 7 || c.art == 8) return Calc_Anfrage_15(&c, r);
    const int loop = Passes(&c, r);
    // beendet separates a finished or aborted call from one whose sections still await their
    // serviceability proof.
    if (c.art == 1 || c.beendet) return loop;
    if ((k == 0 || k == 1 || k == 3 || k == 7) || c.form == 4) return Calc_Gebrauch_15(&c, r);
    return loop;
}
