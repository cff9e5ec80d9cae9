// Bending results of the biaxial design driver: the given reinforcement into the sections, the
// force records of a pass, the fire, hot-design and minimum areas merged into the results, the
// designed reinforcement into each section's results and proof flags, and the section's bending
// block in the detail listing.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_texte.h"
#include "record/detailtabellen.h"
#include "dozuriro/extraction/dz_engine.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

double Null_Klein(double v) { return std::fabs(v) < 0.002 ? 0.0 : v; }

// A mode outside 1 to 4 yields no bit, so Nimmt_Teil_21 would then exclude nothing on account of a
// finished proof.
uint32_t Proof_Bit(int modus)
{
    static const uint32_t kBit[5] = {0, AB_BIEGUNG, AB_RISS, AB_ERMUEDUNG, AB_SPANNUNG};
    return modus >= 1 && modus <= 4 ? kBit[modus] : 0u;
}

// The numbers must match the pass index in Passes. The accidental test comes first and wins if
// both apply; whatever is neither falls to pass 0.
int Situation(const Abschnitt* a)
{
    if (Is_Aussergewoehnliche_Situation(a)) return 1;
    if (Is_Erdbeben_Situation(a)) return 2;
    return 0;
}

// Component 1 is the table check that can raise areas, component 0 the column check that yields
// only a utilisation. Both need the table switch on.
bool Tabellen_Bauteil(const Calc21Record* r, int bauteil)
{
    return r->Brand_Tabellen && r->Brand_Bauteil == bauteil;
}

// Step 3b: the loaded records raised to the minimum-reinforcement records appended after them.
void Mindestbewehrung(Calc21Record* r, int n)
{
    // The count still includes the records appended behind the n loaded ones, so the indices n to
    // alle - 1 are the minimum results.
    const int alle = r->Schnittgroessen.Anzahl;
    for (int k = 0; k < n; ++k) {
        Calc21Ergebnis& e = r->Ergebnisse[k];
        // Cleared first so that the flag afterwards tells whether this step raised an area.
        // Results already governed by the compression member minimum are left as they are.
        e.flags &= ~E21_MINDEST;
        if (e.flags & E21_MINDEST_DRUCKGLIED) continue;
        for (int g = 0; g < r->Gruppen_Anzahl; ++g) {
            // A negative area marks a failed group and must not be turned into a valid one by the
            // minimum.
            if (e.As[g] < 0.0) continue;
            // Takes the largest value over the minimum records: 3.2 against 2.5 and 4.1 becomes
            // 4.1 and sets the flag, while an equal value changes nothing.
            for (int j = n; j < alle; ++j)
                if (r->Ergebnisse[j].As[g] > e.As[g]) e.As[g] = r->Ergebnisse[j].As[g], e.flags |= E21_MINDEST;
        }
    }
}

// Step 3a: fire and hot-design areas.
void Brandflaechen(Calc21Record* r, int n)
{
    for (int k = 0; k < n; ++k) {
        Calc21Ergebnis& e = r->Ergebnisse[k];
        for (int g = 0; g < r->Gruppen_Anzahl; ++g) {
            // The table check only raises an area and leaves failed ones at -1. The hot design
            // instead replaces the area, even by a smaller one.
            if (Tabellen_Bauteil(r, 1)) {
                if (e.As[g] > -0.001) e.As[g] = std::max(e.As[g], r->Gruppenwerte[g][1]);
            } else if (r->Brandbemessung) {
                e.As[g] = e.As_brand[g];
            }
        }
    }
}

// One "A_s…" item list: items separated by ",  ".
void Flaechen(FILE* fp, const char* marke, const double* a, int n)
{
    for (int g = 0; g < n; ++g)
        crt_fprintf(fp, "%sA" MK "\\%s%d" MK "r = %.2f cm" MK "/2" MK "r", g ? ",  " : "", marke, g + 1, a[g]);
}

// Step 5: the block of one section.
void Block(FILE* fp, const Bemessung21Fall* c, const Calc21Record* r, int k, const Abschnitt* a,
           const Bemessung21Schnitt& s)
{
    const Calc21Ergebnis& e = r->Ergebnisse[k];
    // Slots 0 to 3 hold the total areas, 4 the reinforcement ratio in percent and 21 to 24 the
    // designed areas, so Write_Biegung_21 must have filled them before.
    const double* res = a->nachweisWerte;
    const char* index = c->neu ? "Ed" : "";
    const char v = c->neu ? 'V' : 'Q';
    const char* grad = c->neu ? "\xCB" : "\xC6";
    const bool sicherheit = r->Berechnungsart == B21_NACHWEIS;
    if (sicherheit)
        crt_fprintf(fp, "%sSicherheitsnachweis (unbewehrter Beton):\n", In);
    else if (c->kind != 6)
        crt_fprintf(fp, "%sZweiachsige Biegebemessung:\n", In);
    crt_fprintf(fp,
                "%sBemessungsschnittgrößen:  N" MK "\\%s" MK "r = %.2f kN,  M" MK "\\%s%s" MK
                "r = %.2f kNm,  M" MK "\\%s%s" MK "r = %.2f kNm\n",
                In, index, s.N, kY, index, s.My, kZ, index, s.Mz);
    crt_fprintf(fp,
                "%s                          (%c" MK "\\%s%s" MK "r = %.2f kN,  %c" MK "\\%s%s" MK
                "r = %.2f kN,  T" MK "\\%s" MK "r = %.2f kNm)\n",
                In, v, kY, index, s.Vy, v, kZ, index, s.Vz, index, s.T);
    if (c->unbewehrt) crt_fprintf(fp, "%sNachweis für unbewehrten Beton\n", In);
    // Material factors and strengths are listed only for the cold design of the newer codes; a
    // fire case prints its own lines below.
    if (c->neu && !c->brand) {
        const char* situation = Is_Aussergewoehnliche_Situation(a) ? "außergewöhnliche "
                                : Is_Erdbeben_Situation(a)         ? "Erdbeben-"
                                                                   : "ständige/vorübergehende ";
        const MaterialSet& m = r->Materialien;
        crt_fprintf(fp,
                    "%sMaterialsicherheitsbeiwerte:  %s" MK "\\c" MK "r = %.2f,  %s" MK "\\s" MK
                    "r = %.2f  (%sBemessungssituation)\n",
                    In, kGamma, m.Gamma_C, kGamma, m.Gamma_S, situation);
        crt_fprintf(fp,
                    "%sBemessungsfestigkeiten:  Beton f" MK "\\cd" MK "r = %.1f MN/m" MK "/2" MK
                    "r,  Betonstahl f" MK "\\yd" MK "r = %.1f MN/m" MK "/2" MK "r  f" MK "\\td" MK
                    "r = %.1f MN/m" MK "/2" MK "r\n",
                    In, m.Beton[0].Fcd, m.Stahl[0].Fyd, m.Stahl[0].Ftd);
    }
    if (c->brand) Print_Brand_21(c, r, k, fp, BRAND21_ZEILEN_HEISS);
    // The mask 0xDA joins 0x80, 0x40, 0x10, 0x08 and 0x02. The open joint bit 0x20 is not in it,
    // so alone it does not end the block and appears only as a remark beside the capacity. Results
    // of the table check skip this branch.
    if (!Tabellen_Bauteil(r, 1) && (e.flags & 0xDAu)) {
        if (sicherheit) {
            if (e.flags & 0x10u)
                crt_fprintf(fp, "%sAbbruch: Sicherheit nicht ermittelbar (ggf. Bewehrung erforderlich) !\n", In);
            if (e.flags & 0x80u) crt_fprintf(fp, "%sAbbruch:  maximale Traglast erreicht !\n", In);
            if (e.flags & 0x20u)
                crt_fprintf(fp, "%sAbbruch:  klaffende Fuge > 0.5" MK "/." MK "r" MK "A" MK "\\b" MK "r !\n", In);
        } else {
            if (e.flags & 0x10u) crt_fprintf(fp, "%sAbbruch:  Bewehrung nicht ermittelbar !\n", In);
            if (e.flags & 0x08u) crt_fprintf(fp, "%sAbbruch:  Iterationsgrenze erreicht !\n", In);
            if (e.flags & 0x42u)
                crt_fprintf(fp, "%sAbbruch:  Gesamtbewehrungsgrad (max %s" MK "\\0" MK "r = %.1lf%%) überschritten !\n",
                            In, grad, r->Hoechstbewehrung);
        }
        // A failed section ends here, since its areas may be the -1 marker and its strains belong
        // to no solution.
        return;
    }
    if (sicherheit) {
        crt_fprintf(fp, "%sbezogene Tragfähigkeit:  t = %.2f%s\n", In, e.t,
                    (e.flags & 0x20u) ? " (klaffende Fuge)" : "");
        crt_fprintf(fp,
                    c->neu ? "%sDehnungen:  %s" MK "\\c2u" MK "r = %.2f%s,  %s" MK "\\c1u" MK
                             "r = %.2f%s,  %s" MK "\\ku" MK "r = %.1f°\n"
                           : "%sDehnungen:  %s" MK "\\b1u" MK "r = %.2f%s,  %s" MK "\\b2u" MK
                             "r = %.2f%s,  %s" MK "\\ku" MK "r = %.1f°\n",
                    In, kEps, e.eps[0], kPromille, kEps, e.eps[3], kPromille, kWinkel, e.winkel);
        return;
    }
    if (!c->unbewehrt) {
        // The fire line comes without its line end, so the common ending below closes it like the
        // others.
        if (c->kind == 6 && c->brand) {
            Print_Brand_21(c, r, k, fp, BRAND21_ZEILE_FLAECHEN);
        } else if (c->kind == 6) {
            crt_fprintf(fp, "%sBiegebemessung:  ", In);
            Flaechen(fp, "sb", e.As, r->Gruppen_Anzahl);
        } else {
            crt_fprintf(fp, "%sBiegebemessung:  ", In);
            Flaechen(fp, "sb", e.As, 4);
        }
        // The older codes end the line with the global safety factor of the result; the newer ones
        // have shown their partial factors above.
        if (c->neu)
            crt_fprintf(fp, "\n");
        else
            crt_fprintf(fp, ",  %s" MK "\\b" MK "r = %.2f\n", kGamma, e.gamma);
    }
    // Fire is tested first, so a section governed by fire does not also name the minimum
    // reinforcement.
    if (Tabellen_Bauteil(r, 1) && (e.flags & 0x2000000u)) {
        crt_fprintf(fp, "%sBrandschutz maßgebend !\n", In);
    } else if (r->Mindestbewehrung > 0.001 && (e.flags & 0x10001u)) {
        if (c->neu)
            crt_fprintf(fp, "%sMindestbewehrung (%s) maßgebend !\n", In,
                        (e.flags & E21_MINDEST_DRUCKGLIED) ? "Stütze" : "Balken");
        else
            crt_fprintf(fp, "%sBewehrung bezogen auf den statisch erforderlichen Querschnitt (min %s" MK
                            "\\0" MK "r = 0.8%%) !\n",
                        In, grad);
    }
    if (!c->brand)
        crt_fprintf(fp,
                    c->neu ? "%sDehnungen:  %s" MK "\\c2u" MK "r = %.2f%s,  %s" MK "\\s1u" MK
                             "r = %.2f%s,  %s" MK "\\c1u" MK "r = %.2f%s,  %s" MK "\\ku" MK "r = %.1f°\n"
                           : "%sDehnungen:  %s" MK "\\b1u" MK "r = %.2f%s,  %s" MK "\\s2u" MK
                             "r = %.2f%s,  %s" MK "\\b2u" MK "r = %.2f%s,  %s" MK "\\ku" MK "r = %.1f°\n",
                    In, kEps, e.eps[0], kPromille, kEps, e.eps[2], kPromille, kEps, e.eps[3], kPromille,
                    kWinkel, e.winkel);
    // Reached only without a failure that ends the block, so an unreinforced section can be
    // reported as satisfied; it has no totals to list.
    if (c->unbewehrt) {
        crt_fprintf(fp, "%s %s  Nachweis erfüllt\n", In, kPfeil);
        return;
    }
    // Element kind 6 lists its totals only where they exceed the designed areas.
    bool summe = c->kind != 6;
    int n = 4;
    if (c->kind == 6) {
        // Slot g is the total and slot 21 + g the designed area. A difference above 0.001 in one
        // group is enough to print the totals.
        for (int g = 0; g < 4 && g < r->Gruppen_Anzahl; ++g) summe = summe || res[g] > res[21 + g] + 0.001;
        // Counts only the leading groups with an area: totals 5, 3, 0, 2 give n = 2, and the
        // fourth group is not listed.
        n = 0;
        while (n < 4 && n < r->Gruppen_Anzahl && res[n] > 0.001) ++n;
    }
    if (summe) {
        crt_fprintf(fp, "%sincl. Grundbewehrung:  ", In);
        Flaechen(fp, "s", res, n);
        crt_fprintf(fp, ",  %s" MK "\\s" MK "r = %.2f%%\n", grad, res[4]);
    }
    if (r->Brand_Tabellen) Print_Brand_21(c, r, k, fp, BRAND21_ZEILEN_SUMME);
}

}  // namespace

// The proof bit keeps a section from being taken twice, whether by a later pass or a later call.
// The state pointer is tested before it is used.
int Nimmt_Teil_21(const Bemessung21Fall* c, const Abschnitt* a)
{
    return a->zustand && a->zustand->aktiv && Check_Abschnitt_Typ(a, c->modus, c->kind) &&
           !(Flags(a) & Proof_Bit(c->modus));
}

void Write_Vorgabe_21(Bemessung21Fall* c, Calc21Record* r)
{
    const double summe = c->L[0] + c->L[1] + c->L[2] + c->L[3];
    for (int i = 0; c->list && i < c->list->anzahl; ++i) {
        Abschnitt* a = &c->list->eintraege[i];
        if (!Nimmt_Teil_21(c, a)) continue;
        double* res = a->nachweisWerte;
        // The given areas go into the totals and, as a separate copy, into slots 9 to 12. The
        // totals grow in Write_Biegung_21, the copy is not touched there.
        for (int j = 0; j < 4; ++j) res[j] = res[9 + j] = c->L[j];
        // Areas in cm² over a concrete area in m² give percent with the factor 0.01: 20 cm² on
        // 0.20 m² is 1.0. A missing concrete area gives 0 instead of a division by zero.
        res[4] = r->Betonflaeche > 0.0 ? summe * 0.01 / r->Betonflaeche : 0.0;
        if (c->modus == 1 && !c->brand) res[15] = 0.0;
    }
}

void Load_Schnittgroessen_21(Bemessung21Fall* c, Calc21Record* r)
{
    c->schnitte.clear();
    Calc21Schnittgroesse* kraefte = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
    // Reads the switch as the set-up or the previous pass left it; Passes clears it only after the
    // loading.
    const bool schub = r->Schubbemessung != 0;
    for (int i = 0; c->list && i < c->list->anzahl; ++i) {
        Abschnitt* a = &c->list->eintraege[i];
        if (!Nimmt_Teil_21(c, a)) continue;
        // With a single pass the situation is not looked at, so sections of all situations are
        // collected.
        if (c->passes == 3 && Situation(a) != c->situation) continue;
        const double* w = a->werte;
        // The force factor applies to N, My and Mz alone; shear forces and torsion go in unscaled.
        const double f = c->kraftfaktor;
        Bemessung21Schnitt s = {i, Null_Klein(f * w[6]), Null_Klein(f * w[10]), Null_Klein(f * w[11]),
                                Null_Klein(w[7]), Null_Klein(w[8]), Null_Klein(w[9])};
        const bool biegung_null = s.N == 0.0 && s.My == 0.0 && s.Mz == 0.0;
        if (c->modus == 1 && c->brand) {
            // A fire case without bending or axial force is marked as done and not calculated. The
            // table check keeps such a section.
            if (!Tabellen_Bauteil(r, 1) && biegung_null) {
                Set_Abschnitt_Proof_Bit(a, 1, 0, 0);
                continue;
            }
        } else if (c->modus == 1) {
            // In cold design a section is dropped only if all six forces vanish and the shear
            // switch is off, since shear alone still needs the later step.
            if (!schub && biegung_null && s.Vy == 0.0 && s.Vz == 0.0 && s.T == 0.0) {
                Set_Abschnitt_Proof_Bit(a, 1, 0, Tabellen_Bauteil(r, 0) ? 1 : 0);
                continue;
            }
        } else if (c->modus == 4 && biegung_null) {
            // Stress mode drops unloaded sections too, whereas crack and fatigue mode keep them in
            // the collection.
            Set_Abschnitt_Proof_Bit(a, 4, 0, 0);
            continue;
        }
        // With shear on, a vanished force gets 0.002, the smallest amount Null_Klein lets stand,
        // so the shear step finds no exact zero. In the listing it still reads 0.00.
        if (schub) {
            if (s.Vy == 0.0) s.Vy = 0.002;
            if (s.Vz == 0.0) s.Vz = 0.002;
        }
        // The order is fixed by the record: load factor, N, My, Mz, four zeros, global safety
        // factor, then Vy, Vz and T. A global factor below 0.001 counts as not given and becomes
        // 1.75.
        const double werte[12] = {c->lastfaktor, s.N, s.My, s.Mz, 0.0, 0.0, 0.0, 0.0,
                                  c->gamma_global >= 0.001 ? c->gamma_global : 1.75,
                                  s.Vy, s.Vz, s.T};
        // The size before push_back is the index of the new section, so force record k, result k
        // and schnitte[k] belong together. Swapping these two lines would shift the forces by one
        // record.
        std::copy(werte, werte + 12, kraefte[c->schnitte.size()].w);
        c->schnitte.push_back(s);
    }
    r->Schnittgroessen.Art = 1;
    // Counts the loaded sections only; a count above schnitte.size() later shows that minimum
    // records were appended.
    r->Schnittgroessen.Anzahl = static_cast<int32_t>(c->schnitte.size());
}

void Write_Biegung_21(Bemessung21Fall* c, Calc21Record* r, int from_minimum)
{
    const int n = static_cast<int>(c->schnitte.size());
    // Skipped for a pass that failed as a whole, whose -1 areas must not be replaced by hot-design
    // areas.
    if (!from_minimum) Brandflaechen(r, n);
    // Runs after the fire step, so the minimum is compared with the areas that step left.
    if (c->neu && r->Mindestbewehrung > 0.001 && r->Schnittgroessen.Anzahl > n) Mindestbewehrung(r, n);
    // Restores the shear switch that Passes cleared before the calculation. It takes the value of
    // option 0 unless parameter 20 is zero, and a fire case leaves it off.
    if (!c->brand && c->o[0]) r->Schubbemessung = c->P(20) != 0.0f ? static_cast<int32_t>(c->o[0]) : 0;
    if (Get_Detailpunkt_Flags(c->point) && ErgebnisListing) crt_fprintf(ErgebnisListing, "\n");
    c->biegung_versagt = 0;
    int genommen = 0;
    for (int k = 0; k < n; ++k) {
        const Bemessung21Schnitt& s = c->schnitte[k];
        Abschnitt* a = &c->list->eintraege[s.index];
        // A section that already carries the bit is left alone, because adding the extra areas a
        // second time would falsify its totals.
        if (Flags(a) & AB_BIEGUNG) continue;
        ++genommen;
        Oder(a, AB_BIEGUNG);
        const Calc21Ergebnis& e = r->Ergebnisse[k];
        double* res = a->nachweisWerte;
        // The group minimum grows to the largest area over the sections written so far. A failed
        // result with -1 cannot lower it.
        for (int g = 0; g < r->Gruppen_Anzahl; ++g)
            r->Gruppen[g].As_min = std::max(r->Gruppen[g].As_min, e.As[g]);
        // Slots 5 to 8 take only what exceeds the given area: 6.0 designed with 4.5 given leaves
        // 1.5, and 3.0 designed leaves 0.
        for (int g = 0; g < 4; ++g) {
            res[21 + g] = e.As[g];
            res[5 + g] = std::max(0.0, e.As[g] - c->L[g]);
        }
        // Both checks store their utilisation, but only the table check of component 1 evaluates
        // the section further.
        if (Tabellen_Bauteil(r, 0) || Tabellen_Bauteil(r, 1)) {
            Oder(a, 0x4001u);
            res[13] = e.brand_ausnutzung;
            if (Tabellen_Bauteil(r, 1)) Check_Brand_21(c, r, k, a);
        }
        // Given plus extra area is the larger of given and designed: 4.5 + 1.5 = 6.0, or 4.5 + 0 =
        // 4.5 when the design needs less.
        for (int g = 0; g < 4; ++g) res[g] += res[5 + g];
        res[4] = r->Betonflaeche > 0.0 ? (res[0] + res[1] + res[2] + res[3]) * 0.01 / r->Betonflaeche : 0.0;
        // The tolerance makes reaching the limit count as exceeding it: with a limit of 9.0 a
        // ratio of 8.9995 already fails. This test uses the total with the given areas and goes
        // before the flags of the result.
        if (res[4] > r->Hoechstbewehrung - 0.001) {
            Oder(a, AB_GRAD_GRENZE);
            c->biegung_versagt = 1;
        } else if (e.flags & 0xDAu) {
            c->biegung_versagt = 1;
            // Missing convergence is marked on its own, since the next line sets only the ratio
            // bit when a maximum flag is present as well.
            if (e.flags & E21_NICHT_KONVERGIERT) Oder(a, 0x12000080u);
            Oder(a, (e.flags & (E21_HOECHST_LETZTE_STUFE | E21_HOECHST)) ? AB_GRAD_GRENZE : 0x12000080u);
        }
        Oeffne_Abschnitt_Block(c->point, a);
        if (ErgebnisListing) Block(ErgebnisListing, c, r, k, a, s);
    }
    // Covers a pass in which no section was newly written, so the listing does not end without a
    // word; kind 6 omits the line.
    if (!genommen && c->kind != 6 && ErgebnisListing)
        crt_fprintf(ErgebnisListing, "%skeine weiteren Ergebnisse\n", In);
}
