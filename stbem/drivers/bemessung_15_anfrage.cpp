// Design request of the uniaxial driver for the state-II proof kinds: the materials of the
// request, an optional preceding bending design or safety check, the state-II strain state under
// the given (or designed) reinforcement and the answer written into the request record. Messages
// of the calculations go to standard error, those of the set-up to the listing stream.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_15_anfrage.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec2.h"
#include "material/stbmat.h"

Bemessungsanfrage Bemessung_Anfrage;

namespace {

const uint32_t kAussergewoehnlich = 0x100000u, kErdbeben = 0x200000u;

// The failure answer; returns the code.
int Versagt(Bemessungsanfrage* q, int code)
{
    q->Ergebnis_As_1 = q->Ergebnis_As_2 = -1.0;
    q->Dehnung_Oben = q->Dehnung_Unten = q->Hoehe = 0.0;
    return code;
}

int Meldung(Bemessungsanfrage* q, const char* text)
{
    crt_fprintf(stderr, "%s\n", text);
    return Versagt(q, 1);
}

void Antwort(Bemessungsanfrage* q, const Bemessung15Fall* c, const Calc15Record* r)
{
    q->Ergebnis_As_2 = r->Bewehrung_Vorgabe[0];
    q->Ergebnis_As_1 = r->Bewehrung_Vorgabe[1];
    q->Dehnung_Oben = r->Dehnung_Oben;
    q->Dehnung_Unten = r->Dehnung_Unten;
    q->Hoehe = (c->form == 4 ? 2.0 * r->Hoehe : r->Hoehe) * 0.01;
}

}  // namespace

int Get_Anfrage_Parameter_15(const int32_t** ints, const float** reals)
{
    *ints = Bemessung_Anfrage.kennzahlen;
    *reals = Bemessung_Anfrage.parameter;
    return *ints && *reals ? 1 : 0;
}

int Calc_Anfrage_15(Bemessung15Fall* c, Calc15Record* r)
{
    Bemessungsanfrage* q = &Bemessung_Anfrage;
    MaterialSet* m = &r->Materialien;
    BetonKlasse* b = &m->Beton[0];
    const bool kreis = c->form == 4, ring = kreis && r->Gurtdicke >= 0.001;
    // The given reinforcement of the request into the layers.
    if (kreis) {
        c->L[0] = q->As_1, c->L[1] = ring ? q->As_2 : 0.0, c->L[2] = c->L[3] = 0.0;
        r->Bewehrung_Vorgabe[0] = c->L[1], r->Bewehrung_Vorgabe[1] = c->L[0];
    } else {
        c->L[0] = c->L[1] = q->As_1 / 2.0;
        c->L[2] = c->L[3] = q->As_2 / 2.0;
        r->Bewehrung_Vorgabe[0] = q->As_2, r->Bewehrung_Vorgabe[1] = q->As_1;
    }
    // 1. Materials: kind 7 takes the partial factors of the request's situation like a design.
    c->situation = (q->flags & kAussergewoehnlich) ? 1 : ((q->flags & kErdbeben) ? 2 : 0);
    if (c->neu && (q->flags & kAussergewoehnlich)) r->Brand_Lastfaktor = 1.0;
    const int art = c->art, brand = c->brand;
    if (c->art == 7) c->art = 1, c->brand = 0;
    const int material = Setup_Materialgesetze_15(c, r);
    c->art = art, c->brand = brand;
    if (material)
        return Versagt(q, Abbruch_Bemessung_15(c, " Abbruch: Fehler bei den Materialdaten !\n", 2));
    // 2. One force and one result record.
    if (Alloc_Calc15_Schnittgroessen(&r->Schnittgroessen.Kraefte, 1) > 0 ||
        Alloc_Calc15_Ergebnisse(&r->Ergebnisse, 1) > 0)
        return Versagt(q, Abbruch_Bemessung_15(
                              c, " Abbruch: Speicherfehler bei den Bemessungslasten oder Ergebnisdaten !\n",
                              6));
    // 3. The forces.
    if (std::fabs(q->N) < 0.002 && std::fabs(q->M) < 0.002) {
        r->Schnittgroessen.Anzahl = 0;
        Antwort(q, c, r);
        return 0;
    }
    Calc15Kraft& k = r->Schnittgroessen.Kraefte[0];
    const double w[9] = {c->lastfaktor, std::fabs(q->N) < 0.002 ? 0.0 : q->N,
                         std::fabs(q->M) < 0.002 ? 0.0 : q->M, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (int j = 0; j < 9; ++j) k.w[j] = w[j];
    r->Schnittgroessen.Anzahl = 1;
    r->Schubnachweis = 0;
    if (c->kontroll) {
        // 4. The preceding bending design (kind 8 for 1.05 times the load).
        if (c->art == 8) k.w[0] = w[0] * 1.05;
        r->Berechnungsart = BA_BEMESSUNG;
        const int rechnung = Bemessung15_Rechnung(r, c->listing);
        k.w[0] = w[0];
        if (rechnung != 0 || r->Schnittgroessen.Anzahl > 1 || (r->Ergebnisse[0].flags & 0xa48u))
            return Meldung(q, "Z2: Fehler bei der Biegebemessung");
        r->Schnittgroessen.Anzahl = 1;
        const double D1 = r->As_Biegung[0], D2 = r->As_Biegung[1];
        if (kreis) {
            r->Bewehrung_Vorgabe[1] = std::max(c->L[0], D1);
            r->Bewehrung_Vorgabe[0] = std::max(c->L[1], D2);
        } else {
            r->Bewehrung_Vorgabe[1] = std::max(D1, c->L[0] + c->L[1]);
            r->Bewehrung_Vorgabe[0] = std::max(D2, c->L[2] + c->L[3]);
        }
    } else if (c->art == 7) {
        // 5. The safety check without creep and shrinkage.
        b->Kriechzahl = b->Schwindmass = 0.0;
        r->Berechnungsart = BA_NACHWEIS;
        const int rechnung = Bemessung15_Rechnung(r, c->listing);
        const Calc15Ergebnis& e = r->Ergebnisse[0];
        if (rechnung != 0 || (e.flags & 0xa48u) || (e.flags & 0x40u))
            return Meldung(q, "Z2: Fehler bei der Kontrolle (Sicherheitsnachweis)");
        if (e.faktor > 0.001 && e.faktor < 0.995)
            return Meldung(q, "Z2: Kontrolle: minimale Sicherheit nicht erreicht");
        if (c->P(148) != 0.0f) b->Kriechzahl = c->P(212), b->Schwindmass = c->P(213);
    }
    // 6. The state-II strain state.
    r->Berechnungsart = BA_DEHNUNG;
    b->Alpha_cc_Vorgabe = b->Alpha_cc = 1.0;
    m->Gesetz_Art = c->second;
    if (c->art == 7 && c->f40 && m->Nad && m->Nad->Gamma_cE > 0.0)
        b->Ecm *= m->Gamma_C / m->Nad->Gamma_cE;
    if (c->o[2]) b->Kriechzahl = b->Schwindmass = 0.0;
    const int rechnung = Bemessung15_Rechnung(r, c->listing);
    if (rechnung != 0 || (r->Ergebnisse[0].flags & 0x40u))
        return Meldung(q, "Z2: Fehler beim Dehnungszustand");
    Antwort(q, c, r);
    return 0;
}
