// Shear and torsion design of one section by the current codes (DIN 1045-1 and its variant A,
// ÖNORM B 4700, Eurocode 2 and its bridge set): the reset of the design record, the entry with its
// checks and the dispatch to the older designs, the design itself. Internally mm, N and N/mm².
#include "stbnch/proofs/schub.h"

#include <cmath>
#include <cstring>

#include "stbnch/proofs/schub_intern.h"
#include "material/stbmat.h"

SchubbemessungRecord* Init_Schubbemessung_Record(SchubbemessungRecord* r)
{
    if (!r) return r;
    std::memset(r, 0, sizeof *r);
    r->material = nullptr;
    r->alpha = 90.0;
    r->strebe_bereich = 300.0;
    r->fuge_rauigkeit = 2;
    r->mindest_vrdct = 1;
    r->fuge_anteil = 1.0;
    r->kreis_faktor = 1.0;
    r->unbewehrt_faktor = 1.0;
    return r;
}

namespace {

void Tausche(double& a, double& b)
{
    const double t = a;
    a = b;
    b = t;
}

// Every number the design reads is finite: the section, the forces, the given values and the
// strengths of the concrete entry; the joint's values only with the joint.
bool Endlich(const SchubbemessungRecord* r, const MaterialSet* m)
{
    const double werte[] = {r->bw, r->b_oben, r->b_unten, r->h, r->hf_oben, r->hf_unten, r->xi, r->zeta,
                            r->d, r->d_2, r->d_3, r->z_bezug, r->rand_oben, r->rand_unten, r->wand[0],
                            r->wand[1], r->wand[2], r->wand[3], r->c_vl, r->anteil_oben, r->anteil_unten,
                            r->alpha, r->strebe_bereich, r->As2, r->N, r->M, r->Asl, r->VEd, r->VEd_2,
                            r->VEd_red, r->TEd, r->asw_vorh, r->theta_vorgabe, r->kreis_faktor,
                            r->unbewehrt_faktor, m->Beton[0].Fck, m->Beton[0].Fcd, m->Beton[0].Fctm};
    for (double w : werte)
        if (!std::isfinite(w)) return false;
    if (!r->fuge) return true;
    const double fuge[] = {r->delta_x, r->delta_M, r->fuge_buegelwinkel, r->fuge_anteil, r->fuge_n, r->fuge_breite};
    for (double w : fuge)
        if (!std::isfinite(w)) return false;
    return true;
}

}  // namespace

int32_t Calc_Schubbemessung(int neue_normen, SchubbemessungRecord* r)
{
    if (!r) return SCHUB_FEHLER;
    for (int i = 0; i < 3; ++i) {
        r->VRd_ct[i] = r->rho_l[i] = r->VEd_TV[i] = -1.0;
        r->asw[i] = r->asw_T[i] = r->Asl_T[i] = r->interaktion[i] = 0.0;
        r->bereich[i] = 0;
    }
    r->dFtd = r->VRd_max = r->theta = r->TRd_max = -1.0;
    r->vEdi = r->vRdi = r->fuge_winkel = r->vRdi_max = r->fuge_hebelarm = -1.0;
    r->fuge_bewehrung = 0.0;
    r->fuge_bereich = 0;
    if (r->form == 1 && r->bw > r->b_oben) {
        Tausche(r->bw, r->b_oben);
        r->hf_oben = r->h - r->hf_oben;
        r->z_bezug = r->h - r->z_bezug;
        Tausche(r->rand_oben, r->rand_unten);
        Tausche(r->wand[0], r->wand[1]);
        Tausche(r->wand[2], r->wand[3]);
    }
    const MaterialSet* m = r->material;
    const bool alt = neue_normen == 0 && r->bewehrungsmodus >= 0;
    bool ungueltig = r->bw < 0.001 || r->h < 0.001 || r->d < 0.001 || r->d_2 < 0.001 ||
                     r->d_3 < 0.001 || r->rand_unten < 0.001 ||
                     (r->form != 3 && r->rand_oben < 0.001);
    // A record without its material set, or with a number that is not finite, is invalid input
    // as well.
    if (!m || m->Anzahl_Beton < 1 || !m->Beton) ungueltig = true;
    else if (alt && m->Beton[0].Klassenindex >= 5) ungueltig = true;
    else if (!Endlich(r, m)) ungueltig = true;
    if (ungueltig) {
        int32_t bits = SCHUB_FEHLER;
        // A shear or torsion that is not a number counts as given.
        const bool v = !(std::fabs(r->VEd) <= 0.001), t = !(std::fabs(r->TEd) <= 0.001);
        if (v) bits |= SCHUB_STREBE;
        if (t) bits |= SCHUB_TORSION_FEHLER;
        if (v && t) bits |= SCHUB_INTERAKTION;
        return bits;
    }
    if (r->bewehrungsmodus < 0) return Calc_Schub_Unbewehrt(r);
    if (alt) return Calc_Schub_Schubspannungen(r);
    return Calc_Schub_Neu(r);
}
