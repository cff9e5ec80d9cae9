// The verdicts of the bridge proofs' blocks made from their result records.
#include "bridge/proofs/br_verdikte.h"

#include "bridge/proofs/brnach_ermuedung.h"
#include "bridge/proofs/brnach_robustheit.h"
#include "shell/record/detailtabellen.h"

namespace {

// A result row whose source row is active (the rows a listing shows at level 1).
bool Hat_Ergebnis(const void* row)
{
    const Abschnitt* a = static_cast<const Abschnitt*>(row);
    return a && a->zustand && a->zustand->aktiv;
}

}  // namespace

// ---- Fatigue and robustness --------------------------------------------------------------------

void Br_Verdikte_Ermuedung(const ErmuedungsErgebnis* e, int stufe, int level, int spannlagen, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows || e->nicht_gefuehrt == ERMUEDUNG_NICHT_GEFUEHRT_SPANNLAGEN) return;
    if (e->state == 2 && e->state2_failed == 128) {
        Br_Verdikt_Ohne_Quote_In(v, false, "Ermüdung");
        return;
    }
    if (level >= 4) return;
    if (stufe == 1) {
        const int ecke = e->governing_corner >= 0 && e->governing_corner < 4 ? e->governing_corner : 0;
        Br_Verdikt_In(v, e->c_eta[ecke], 2, 1.0, 1, BR_HOECHSTENS, "Betonermüdung unter Druckbeanspruchung", nullptr);
        // The struts of a record whose web they could not be proved in are not judged.
        if (!Ermuedung_Steg_Grund(e->steg_fehler))
            Br_Verdikt_In(v, e->eta_strut, 2, 1.0, 1, BR_HOECHSTENS, "Betonermüdung unter Querkraftbeanspruchung", nullptr);
    }
    if (e->delta_sigma_s_allowed > 0.0) {
        const double range = e->s_range && e->governing_point >= 0 ? e->s_range[e->governing_point] : 0.0;
        Br_Verdikt_In(v, range, 2, e->delta_sigma_s_allowed, 0, BR_HOECHSTENS, "Betonstahlermüdung", nullptr);
    }
    if (spannlagen < 1) return;
    const int t = e->governing_tendon >= 0 && e->governing_tendon < BR_SPANNLAGEN_MAX ? e->governing_tendon : 0;
    if (e->delta_sigma_p_allowed[t] > 0.0)
        Br_Verdikt_In(v, e->p_range[t], 2, e->delta_sigma_p_allowed[t], 0, BR_HOECHSTENS, "Spannstahlermüdung", nullptr);
}

void Br_Verdikte_Robustheit(const RobustheitsErgebnis* e, int auswahl, BrVerdikte* v)
{
    if (!e || e->count < 1 || !e->rows) return;
    const char* const pruefung = "Robustheitsbewehrung";
    auto gelistet_rand = [auswahl](int j) { return auswahl != 0 || (j != 1 && j != 3); };
    bool gelistet = false;
    for (int i = 0; i < e->count; ++i) {
        const RobustheitsZeile& r = e->rows[i];
        if (!Hat_Ergebnis(r.source_row)) continue;
        gelistet = true;
        bool traglast = false;
        for (int j = 0; j < 4; ++j)
            if (gelistet_rand(j) && Robustheit_Traglast(r, j)) traglast = true;
        // A row beyond the load capacity fails the proof; its reinforcement is not judged.
        if (traglast) {
            Br_Verdikt_Ohne_Quote_In(v, false, pruefung);
            continue;
        }
        for (int j = 0; j < 4; ++j)
            if (gelistet_rand(j) && !Br_Urteil(r.sigma_nHP[j], 2, 0.0, 1, BR_HOECHSTENS).erfuellt)
                Br_Verdikt_In(v, r.A_s_erf[j], 2, r.A_s_vorh[j], 2, BR_HOECHSTENS, pruefung, r.source_row);
    }
    if (!gelistet) Br_Verdikt_In(v, e->eta_max, 6, 1.0, 6, BR_HOECHSTENS, pruefung, nullptr);
}
