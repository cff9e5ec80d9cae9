// Serviceability proofs of the uniaxial design driver: the crack, fatigue and stress proofs with a
// given reinforcement (or the one of a preceding bending design), their proof settings, the force
// records per load collective, the write-back into the sections' results and flags, the force
// lines of each section and the summary block of each proof in the detail listing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_texte.h"
#include "record/detailtabellen.h"
#include "dozuriro/extraction/dz_engine.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_para.h"

namespace {

// Forces below 0.002 in magnitude become exactly 0.0, which the exact zero tests in Ermuedung rely
// on: 0.0019 turns into 0, while 0.002 and -0.002 stay as they are.
double Null_Klein(double v) { return std::fabs(v) < 0.002 ? 0.0 : v; }

// The state of one proof run over the sections.
struct Gebrauch {
    // The case supplies the section list, the switches and the parameters; the proofs read from it
    // and rebuild its schnitte list for each group.
    Bemessung15Fall* c;
    // The calculation reads its input from this record and leaves its results there, so a second
    // run overwrites the first one's values unless they were read out before.
    Calc15Record* r;
    // The same bit is tested to leave out finished sections and set by the write-back. Gruppe
    // depends on this pairing to come to an end.
    uint32_t bit;        // 0x4 crack, 0x8 fatigue, 0x20 stress
    // For circles slot 0 is the outer and slot 1 the inner layer. For other shapes slots 0 and 1
    // together form the bottom layer, slots 2 and 3 the top one.
    double L[4];         // the reinforcement the proofs start from
    // While this is 1, L differs from the reinforcement in the case, and Abschluss reports the
    // increases against the case's values instead of against L.
    int aus_bemessung;   // raised by the preceding bending design
    // ring implies kreis, so code that tests ring first needs no further test of the shape.
    bool kreis, ring;
    // Starts at 0 and is raised by the write-back functions, never lowered, so one failed section
    // decides the return value of the whole run.
    int ergebnis;        // 1 when a proof failed
};

// ---- Given reinforcement and proof settings ------------------------------------------------------

// Step 1; 0 to go on, else the error class after the abort message.
int Vorgabe(Gebrauch& g)
{
    Bemessung15Fall* c = g.c;
    Calc15Record* r = g.r;
    for (int j = 0; j < 4; ++j) g.L[j] = c->L[j];
    g.aus_bemessung = 0;
    // With a preceding bending design, its outcome has to be looked at before anything else: a
    // positive rechnung ends the proof here with class 4 for crack, 5 for fatigue and 3 for
    // stress.
    if (c->kontroll) {
        if (c->rechnung > 0) {
            if (c->art == 2) return Abbruch_Bemessung_15(c, " Abbruch: Fehler beim Rissnachweis !\n", 4);
            if (c->art == 3)
                return Abbruch_Bemessung_15(c, " Abbruch: Fehler beim Ermüdungsnachweis !\n", 5);
            return Abbruch_Bemessung_15(c, " Abbruch: Fehler beim Spannungsnachweis !\n", 3);
        }
        // The design's reinforcement is taken over when at least one section of its list is still
        // open for this proof and has none of the 0xa48 bits in its result. Without results the
        // loop does not start and the given values stay. This must run before Gruppe clears
        // c->schnitte, because entry k of that list belongs to Ergebnisse[k].
        bool gueltig = false;
        for (size_t k = 0; k < c->schnitte.size() && r->Ergebnisse; ++k) {
            const Abschnitt* a = &c->list->eintraege[c->schnitte[k].index];
            if (!(Flags(a) & g.bit) && !(r->Ergebnisse[k].flags & 0xa48u)) gueltig = true;
        }
        if (gueltig) {
            const double D1 = r->As_Biegung[0], D2 = r->As_Biegung[1];
            // The values before the take-over are kept so that the loop below can tell a real
            // raise from an unchanged slot.
            const double alt[4] = {g.L[0], g.L[1], g.L[2], g.L[3]};
            // Circles compare layer by layer: with 10 given and 12.5 from the design, L[0] becomes
            // 12.502. The added 0.002 puts the start value slightly above the design's value.
            if (g.kreis) {
                if (g.L[0] < D1) g.L[0] = D1 + 0.002;
                if (g.L[1] < D2) g.L[1] = D2 + 0.002;
            } else {
                // Other shapes compare the sum of the two slots and then spread the design value
                // evenly. With 4 and 6 given and D1 = 12, both slots become 6.002, together
                // 12.004.
                if (D1 > g.L[0] + g.L[1]) g.L[0] = g.L[1] = D1 / 2.0 + 0.002;
                if (D2 > g.L[2] + g.L[3]) g.L[2] = g.L[3] = D2 / 2.0 + 0.002;
            }
            for (int j = 0; j < 4; ++j) {
                // One slot raised by more than 0.002 is enough to mark the whole reinforcement as
                // coming from the design, which changes the listing and the increases written
                // back.
                if (g.L[j] > alt[j] + 0.002) g.aus_bemessung = 1;
                // A tiny positive amount is lifted to 0.002, while an exact zero stays zero and so
                // still means no reinforcement in that slot.
                if (g.L[j] > 0.0 && g.L[j] < 0.002) g.L[j] = 0.002;
            }
        }
    }
    // Bewehrung_Vorgabe holds the top or inner layer at index 0 and the bottom or outer layer at
    // index 1. The increases and stresses in the results run the other way round, with bottom or
    // outer at index 0, so the two must be crossed whenever they are added.
    if (g.kreis) {
        r->Bewehrung_Vorgabe[0] = g.ring ? g.L[1] : 0.0;
        r->Bewehrung_Vorgabe[1] = g.L[0];
    } else {
        r->Bewehrung_Vorgabe[0] = g.L[2] + g.L[3];
        r->Bewehrung_Vorgabe[1] = g.L[0] + g.L[1];
    }
    r->Buegel_Vorgabe = c->S;
    return 0;
}

// Carries the crack switches and parameters of the case into the record. The two branches for
// c->neu read different parameter numbers; the combination is renumbered once for both afterwards,
// and the remaining values are common to them.
void Riss_Einstellungen(const Bemessung15Fall* c, Calc15Record* r)
{
    r->Rissnachweis = 1;
    r->Riss_Schalter = 1;
    r->Riss_Verfahren = static_cast<int32_t>(c->o[0]);
    if (c->neu) {
        const int v = static_cast<int>(c->P(100));
        // Values of v above 3 set the option and are shifted by 11 instead of 1, so v = 12 gives
        // the same combination as v = 2 but with the option on.
        r->Riss_Option = v > 3 ? 1 : 0;
        // With o[2] off the combination is 2, which is neither 0 nor 1 and thus switches off the
        // minimum reinforcement in Riss_Block and Riss_Zurueck.
        r->Riss_Kombination = c->o[2] ? (v < 4 ? v - 1 : v - 11) : 2;
        // Kind 7 takes the switch straight from o[3]. With f60 set, kind 4 has the steel stress
        // check on regardless of o[3]; without f60, o[3] merely enables the value of parameter
        // 117.
        if (c->kind == 7)
            r->Riss_Stahlspannung_Pruefen = static_cast<int32_t>(c->o[3]);
        else if (c->f60)
            r->Riss_Stahlspannung_Pruefen = c->kind == 4 ? 1 : static_cast<int32_t>(c->o[3]);
        else
            r->Riss_Stahlspannung_Pruefen = c->o[3] ? static_cast<int32_t>(c->P(117)) : 0;
    } else {
        r->Riss_Option = 0;
        r->Riss_Kombination = static_cast<int32_t>(c->F(99)) - 1;
        r->Riss_Stahlspannung_Pruefen =
            (c->kind == 7 || c->f60) ? 1 : static_cast<int32_t>(c->F(116));
    }
    // Exchanges the numbers 0 and 1: v = 1 gives 0 above and ends as 1, v = 2 gives 1 and ends as
    // 0, and 2 stays 2. The else keeps a value just changed to 0 from being turned back to 1.
    if (r->Riss_Kombination == 1)
        r->Riss_Kombination = 0;
    else if (r->Riss_Kombination == 0)
        r->Riss_Kombination = 1;
    r->Riss_Parameter_1 = static_cast<int32_t>(c->P(138));
    r->Riss_Klasse = static_cast<int32_t>(c->P(39));
    r->Riss_Parameter_2 = static_cast<int32_t>(c->P(40));
    // A circle has one diameter entry, parameter 60, for both layers. Other shapes have their own
    // bottom diameter in parameter 62.
    r->Riss_Durchmesser_Unten = c->form == 4 ? c->P(60) : c->P(62);
    r->Riss_Durchmesser_Oben = c->P(60);
    r->Rissbreite = r->Rissbreite_Vorgabe = c->P(59);
    // An empty factor, below 0.001, counts as 1.0. The upper value set next is at least as large
    // as this one, so the order of the two lines matters.
    r->Riss_Faktor = c->P(103) < 0.001f ? 1.0 : c->P(103);
    r->Riss_Faktor_Max = std::max(static_cast<double>(c->P(178)), r->Riss_Faktor);
    r->Riss_Elementoption = c->kind == 6 ? Brand_Einstellungen.Rissoption : 0;
    r->Riss_Parameter_3 = static_cast<int32_t>(c->P(150));
}

// Fills the record for up to three separate checks: steel with o[1], concrete with o[2] and links
// with third. The last two exist only under c->neu, and the links also need the steel check to be
// on.
void Ermuedung_Einstellungen(const Bemessung15Fall* c, Calc15Record* r)
{
    r->Ermuedungsnachweis = 1;
    r->Ermuedung_Schalter = 1;
    r->Ermuedung_Pruefen = static_cast<int32_t>(c->o[1]);
    r->Ermuedung_Variante = 0;
    r->Ermuedung_Beton = c->neu && c->o[2] ? 1 : 0;
    r->Ermuedung_Option = static_cast<int32_t>(c->P(101));
    // All four ranges start from zero so that nothing from an earlier run remains. One of them is
    // then filled, Schwingbreite_1 under new codes and Schwingbreite otherwise.
    r->Schwingbreite = r->Schwingbreite_1 = r->Schwingbreite_2 = r->Schwingbreite_Gewaehlt = 0.0;
    if (c->neu)
        r->Schwingbreite_1 = c->P(56);
    else
        r->Schwingbreite = c->F(54);
    // A factor entered in the case takes precedence; otherwise the material set's own factor is
    // used, as Ermuedung_Teilsicherheit decides.
    r->Ermuedung_Teilsicherheit_Stahl = Ermuedung_Teilsicherheit(c->faktoren[7], r->Materialien.Gamma_S);
    r->Ermuedung_Teilsicherheit_Beton = Ermuedung_Teilsicherheit(c->faktoren[6], r->Materialien.Gamma_C);
    // This switch also decides whether Ermuedung collects shear forces at all, and whether the
    // links appear in the write-back and in the listing.
    if (c->neu && r->Ermuedung_Pruefen && c->third) {
        r->Ermuedung_Querkraft = 1;
        r->Schwingbreite_Querkraft_1 = c->P(210);
    } else {
        r->Ermuedung_Querkraft = 0;
        r->Schwingbreite_Querkraft_1 = 0.0;
    }
    r->Schwingbreite_Querkraft_2 = 0.0;
}

// Here o[0] stands for the concrete and o[1] for the steel check. A limit of 0.0 means that the
// check is off, and the write-back and the listing test the limits for exactly that.
void Spannung_Einstellungen(const Bemessung15Fall* c, Calc15Record* r)
{
    r->Spannungsnachweis = 1;
    r->Spannung_Schalter = r->Betongrenze_Absolut = r->Stahlgrenze_Absolut = 1;
    r->Spannung_Option_1 = r->Spannung_Option_2 = 0;
    r->Spannung_Stahl = static_cast<int32_t>(c->o[1]);
    r->Spannung_Beton = static_cast<int32_t>(c->o[0]);
    // The limits are stored as magnitudes, so an entry of -15 and one of 15 act alike. Code that
    // compares signed concrete stresses has to negate the limit again.
    r->Betongrenze = c->o[0] ? std::fabs(c->P(57)) : 0.0;
    r->Stahlgrenze = c->o[1] ? std::fabs(c->P(58)) : 0.0;
    r->Betongrenze_Faktor = r->Stahlgrenze_Faktor = 0.0;
}

// ---- Listing helpers -------------------------------------------------------------------------------

FILE* Strom(const Gebrauch& g)
{
    // Null when the detail point has no output flags. Each summary block leaves after its heading
    // in that case, so the print calls behind that test can rely on a stream.
    return Get_Detailpunkt_Flags(g.c->point) ? ErgebnisListing : nullptr;
}

void Ueberschrift(const Gebrauch& g, const char* text) { Begin_Detailpunkt_Text(g.c->point, text); }

// The ratio ending after a "Bewehrung:" line.
void Grad_Ende(FILE* fp, const Calc15Record* r, double summe)
{
    Print_Grad_Ende(fp, summe, r->Betonflaeche, r->Hoechstbewehrung);
}

// Block head: heading, the fatigue factors and the reinforcement the proof started from.
void Kopf(const Gebrauch& g, bool ermuedung)
{
    const Bemessung15Fall* c = g.c;
    const Calc15Record* r = g.r;
    // Only the fatigue proof under new codes with variant 0 is headed as a load capacity proof;
    // crack, stress and the remaining fatigue cases are headed as serviceability.
    const bool trag = ermuedung && c->neu && !r->Ermuedung_Variante;
    char text[80];
    crt_snprintf(text, sizeof text, "%s%s", Platten_Art(c->kind) ? "Einachsiger " : "",
                 trag ? "Tragfähigkeitsnachweis:" : "Gebrauchsfähigkeitsnachweis:");
    Ueberschrift(g, text);
    FILE* fp = Strom(g);
    if (!fp) return;
    if (ermuedung && c->neu)
        Print_Ermuedung_Faktoren(fp, r->Ermuedung_Teilsicherheit_Beton, r->Ermuedung_Teilsicherheit_Stahl);
    Ueberschrift(g, "Eingangsbewehrung:");
    // Index 1 is the outer or bottom layer and index 0 the inner or top one. The rectangular line
    // names the top layer first, hence its order 0, 1.
    if (g.kreis) {
        crt_fprintf(fp, "%sA" MK "\\s0a" MK "r = %.2f cm" MK "/2" MK "r", In, r->Bewehrung_Vorgabe[1]);
        if (g.ring)
            crt_fprintf(fp, ",  A" MK "\\s0i" MK "r = %.2f cm" MK "/2" MK "r", r->Bewehrung_Vorgabe[0]);
    } else {
        crt_fprintf(fp, "%sA" MK "\\s0o" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\s0u" MK "r = %.2f cm" MK
                        "/2" MK "r",
                    In, r->Bewehrung_Vorgabe[0], r->Bewehrung_Vorgabe[1]);
    }
    // Tells the reader that the amounts above were raised to those of the bending design and are
    // not the ones entered.
    if (g.aus_bemessung) crt_fprintf(fp, " (aus Kontrollbemessung !)");
    // Link reinforcement of 0.01 or less counts as none, the same bound that
    // Print_Ermuedung_Buegel uses.
    if (ermuedung && r->Buegel_Vorgabe > 0.01)
        crt_fprintf(fp, ",  a" MK "\\sb0" MK "r = %.2f cm" MK "/2" MK "r/m", r->Buegel_Vorgabe);
    crt_fprintf(fp, "\n");
}

// "Bewehrungszuwachs:" and "Bewehrung:" with the increases z (layer 1, layer 2) and the layer
// letter s ("r" crack, "" or "s" stress and fatigue) behind the "s" of the subscript; the inner
// ring of a ring section only in the fatigue block (innen).
void Zuwachs_Zeilen(const Gebrauch& g, FILE* fp, const char* s, const double* z, bool innen)
{
    const Calc15Record* r = g.r;
    // The inner ring needs both the caller's consent and a ring section. In the crack and stress
    // blocks a ring is therefore printed like a full circle, with its outer layer alone.
    const bool ring = innen && g.ring;
    Ueberschrift(g, "Bewehrungszuwachs:");
    if (ring)
        crt_fprintf(fp, "%s%sA" MK "\\s%sa" MK "r = %.2f cm" MK "/2" MK "r,  %sA" MK "\\s%si" MK "r = %.2f cm" MK
                        "/2" MK "r\n",
                    In, kDelta, s, z[0], kDelta, s, z[1]);
    else if (g.kreis)
        crt_fprintf(fp, "%s%sA" MK "\\s%sa" MK "r = %.2f cm" MK "/2" MK "r\n", In, kDelta, s, z[0]);
    else
        crt_fprintf(fp, "%s%sA" MK "\\s%so" MK "r = %.2f cm" MK "/2" MK "r,  %sA" MK "\\s%su" MK "r = %.2f cm" MK
                        "/2" MK "r\n",
                    In, kDelta, s, z[1], kDelta, s, z[0]);
    Ueberschrift(g, "Bewehrung:");
    // The indices cross here: z[0] belongs to the bottom or outer layer, which is index 1 of the
    // given reinforcement. With 10 given and an increase of 2.5, unten is 12.5.
    const double unten = r->Bewehrung_Vorgabe[1] + z[0], oben = r->Bewehrung_Vorgabe[0] + z[1];
    if (ring) {
        // The doubled "=" is the system's own text.
        crt_fprintf(fp, "%sA" MK "\\s%sa" MK "r = = %.2f cm" MK "/2" MK "r,  A" MK "\\s%si" MK "r = %.2f cm" MK
                        "/2" MK "r",
                    In, s, unten, s, oben);
        Grad_Ende(fp, r, unten + oben);
    } else if (g.kreis) {
        crt_fprintf(fp, "%sA" MK "\\s%sa" MK "r = %.2f cm" MK "/2" MK "r", In, s, unten);
        // Without the inner ring the ratio is formed from the outer layer alone, so it matches the
        // amount printed on the same line.
        Grad_Ende(fp, r, unten);
    } else {
        crt_fprintf(fp, "%sA" MK "\\s%so" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\s%su" MK "r = %.2f cm" MK
                        "/2" MK "r",
                    In, s, oben, s, unten);
        Grad_Ende(fp, r, oben + unten);
    }
}

// ---- Summary blocks --------------------------------------------------------------------------------

void Riss_Block(const Gebrauch& g)
{
    const Calc15Record* r = g.r;
    const Calc15Nachweiswerte& w = r->Nachweiswerte;
    Kopf(g, false);
    FILE* fp = Strom(g);
    if (!fp) return;
    const double* z = r->As_Zuwachs_Riss;
    const double* mn = r->As_Riss_Minimum;
    // Minimum reinforcement belongs to combinations 0 and 1 alone; the same test guards slots 14
    // to 17 in Riss_Zurueck.
    if (r->Riss_Kombination == 0 || r->Riss_Kombination == 1) {
        Ueberschrift(g, "Mindestbewehrung:");
        if (g.kreis) {
            // A negative minimum is the mark for a value that could not be determined. The small
            // margin lets a rounding error around zero still print as 0.00.
            if (mn[0] < -0.001)
                crt_fprintf(fp, "%smin A" MK "\\sra" MK "r nicht ermittelbar !\n", In);
            else
                crt_fprintf(fp, "%smin A" MK "\\sra" MK "r = %.2f cm" MK "/2" MK "r/m\n", In, mn[0]);
        } else if (mn[0] < -0.001 || mn[1] < -0.001) {
            crt_fprintf(fp, "%smin A" MK "\\sro" MK "r, min A" MK "\\sru" MK "r nicht ermittelbar !\n", In);
        } else {
            crt_fprintf(fp, "%smin A" MK "\\sro" MK "r = %.2f cm" MK "/2" MK "r/m,  min A" MK "\\sru" MK
                            "r = %.2f cm" MK "/2" MK "r/m\n",
                        In, mn[1], mn[0]);
        }
    }
    // Stresses and limit diameters are printed together because the diameters are the counterpart
    // to these stresses. Index 0 is the bottom or outer layer and index 1 the top one, printed
    // first.
    if (r->Riss_Stahlspannung_Pruefen) {
        // The prefix says that the stresses belong to the increased reinforcement. It hangs on the
        // bottom or outer increase alone.
        const char* infolge = z[0] > 0.0 ? "infolge A" MK "\\sr" MK "r:  " : "";
        const double* s = w.sigma_s_riss_15;
        const double* d = w.grenz_15;
        Ueberschrift(g, "Maximale Stahlspannungen:");
        if (g.kreis)
            crt_fprintf(fp, "%s%s%s" MK "\\ra" MK "r = %.2f MN/m" MK "/2" MK "r\n", In, infolge, kSigma, s[0]);
        else
            crt_fprintf(fp, "%s%s%s" MK "\\ro" MK "r = %.2f MN/m" MK "/2" MK "r,  %s" MK "\\ru" MK "r = %.2f MN/m" MK
                            "/2" MK "r\n",
                        In, infolge, kSigma, s[1], kSigma, s[0]);
        Ueberschrift(g, "Grenzdurchmesser:");
        // A layer passes when its limit diameter is at least the entered one: a limit of 16.0 mm
        // against 14 mm holds. Both values are narrowed to float for the choice of the relation
        // sign.
        const double du = r->Riss_Durchmesser_Unten, dob = r->Riss_Durchmesser_Oben;
        if (g.kreis)
            crt_fprintf(fp, "%s%slim d" MK "\\sra" MK "r = %.1f mm %s %.0f mm\n", In, infolge, d[0],
                        Get_Relation_Sign_GE(static_cast<float>(d[0]), static_cast<float>(du)), du);
        else
            crt_fprintf(fp, "%s%slim d" MK "\\sro" MK "r = %.1f mm %s %.0f mm,  lim d" MK "\\sru" MK
                            "r = %.1f mm %s %.0f mm\n",
                        In, infolge, d[1],
                        Get_Relation_Sign_GE(static_cast<float>(d[1]), static_cast<float>(dob)), dob,
                        d[0], Get_Relation_Sign_GE(static_cast<float>(d[0]), static_cast<float>(du)),
                        du);
    }
    // An increase below -0.1 is the failure mark and must be tested before the positive case. For
    // circles the second value is left out, as the block shows just the outer layer. When no
    // increase is needed, nothing more is printed.
    if (z[0] < -0.1 || (!g.kreis && z[1] < -0.1))
        Ueberschrift(g, "Fehler !");
    else if (z[0] > 0.0 || (!g.kreis && z[1] > 0.0))
        Zuwachs_Zeilen(g, fp, "r", z, false);
}

void Spannung_Block(const Gebrauch& g)
{
    const Calc15Record* r = g.r;
    const Calc15Nachweiswerte& w = r->Nachweiswerte;
    Kopf(g, false);
    FILE* fp = Strom(g);
    if (!fp) return;
    const double* z = r->As_Zuwachs_Spannung;
    // The larger magnitude of a layer's two stresses (kN/m²) in MN/m².
    auto stahl = [](const double* mx, const double* mi, int k) {
        // The sign survives the choice by magnitude: with 200000 and -250000 the result is
        // -250.00. At equal magnitude the maximum is taken.
        return 0.001 * (std::fabs(mx[k]) >= std::fabs(mi[k]) ? mx[k] : mi[k]);
    };
    // These are the stresses under the starting reinforcement, taken from the fields with the 0 in
    // their names. They are printed even when the proof failed.
    Ueberschrift(g, "Maximale Stahlzugspannungen, minimale Betondruckspannungen:");
    if (g.kreis)
        crt_fprintf(fp, "%saus Eingangsbew.:    %s" MK "\\s0a" MK "r = %.2f MN/m" MK "/2" MK "r,  %s" MK
                        "\\c0" MK "r = %.2f MN/m" MK "/2" MK "r\n",
                    In, kSigma, stahl(w.sigma_s_max0_15, w.sigma_s_min0_15, 0), kSigma,
                    0.001 * w.sigma_c0_15[0]);
    else
        crt_fprintf(fp, "%saus Eingangsbew.:    %s" MK "\\s0o" MK "r = %.2f MN/m" MK "/2" MK "r,  %s" MK
                        "\\s0u" MK "r = %.2f MN/m" MK "/2" MK "r,  %s" MK "\\c0" MK "r = %.2f MN/m" MK
                        "/2" MK "r\n",
                    In, kSigma, stahl(w.sigma_s_max0_15, w.sigma_s_min0_15, 1), kSigma,
                    stahl(w.sigma_s_max0_15, w.sigma_s_min0_15, 0), kSigma, 0.001 * w.sigma_c0_15[0]);
    // After a failure there is no required reinforcement whose stresses could be shown, so the
    // block ends with the error heading.
    if (z[0] < -0.1 || (!g.kreis && z[1] < -0.1)) {
        Ueberschrift(g, "Fehler !");
        return;
    }
    // Without an increase the given reinforcement is enough, and the stresses printed above are
    // already the final ones.
    if (!(z[0] > 0.0 || (!g.kreis && z[1] > 0.0))) return;
    const double so = stahl(w.sigma_s_max_15, w.sigma_s_min_15, 1),
                 su = stahl(w.sigma_s_max_15, w.sigma_s_min_15, 0), sc = 0.001 * w.sigma_c_15[0];
    // Compression is negative, so the concrete limit is negated and the comparison turns to
    // greater or equal: -12 against -15 holds, -16 does not.
    const float sg = static_cast<float>(r->Stahlgrenze), bg = static_cast<float>(-r->Betongrenze);
    if (g.kreis) {
        crt_fprintf(fp, "%saus erf. Bewehrung:", In);
        if (r->Stahlgrenze > 0.0)
            crt_fprintf(fp, "  %s" MK "\\sa" MK "r = %.2f %s %.1f MN/m" MK "/2" MK "r", kSigma, su,
                        Get_Relation_Sign_LE(static_cast<float>(su), sg), r->Stahlgrenze);
        // Each part is printed only with its limit set, so the comma is needed just when both are
        // there.
        if (r->Stahlgrenze > 0.0 && r->Betongrenze > 0.0) crt_fprintf(fp, ",");
        if (r->Betongrenze > 0.0)
            crt_fprintf(fp, "  %s" MK "\\ca" MK "r = %.2f %s %.1f MN/m" MK "/2" MK "r", kSigma, sc,
                        Get_Relation_Sign_GE(static_cast<float>(sc), bg), -r->Betongrenze);
        crt_fprintf(fp, "\n");
    } else {
        crt_fprintf(fp, "%saus erf. Bewehrung:  %s" MK "\\so" MK "r = %.2f %s %.1f MN/m" MK "/2" MK "r,  %s" MK
                        "\\su" MK "r = %.2f %s %.1f MN/m" MK "/2" MK "r,  %s" MK "\\c" MK
                        "r = %.2f %s %.1f MN/m" MK "/2" MK "r\n",
                    In, kSigma, so, Get_Relation_Sign_LE(static_cast<float>(so), sg), r->Stahlgrenze,
                    kSigma, su, Get_Relation_Sign_LE(static_cast<float>(su), sg), r->Stahlgrenze,
                    kSigma, sc, Get_Relation_Sign_GE(static_cast<float>(sc), bg), -r->Betongrenze);
    }
    Zuwachs_Zeilen(g, fp, "", z, false);
}

void Ermuedung_Block(const Gebrauch& g)
{
    const Bemessung15Fall* c = g.c;
    const Calc15Record* r = g.r;
    const Calc15Nachweiswerte& w = r->Nachweiswerte;
    Kopf(g, true);
    FILE* fp = Strom(g);
    if (!fp) return;
    // A missing partial factor counts as 1.0, which also keeps the two divisions below away from
    // zero.
    const double gs = r->Ermuedung_Teilsicherheit_Stahl > 0.001 ? r->Ermuedung_Teilsicherheit_Stahl : 1.0;
    const double* z = r->As_Zuwachs_Ermuedung;
    // Under old codes the steel check is the fatigue proof itself and needs no switch; under new
    // codes it can be turned off while links or concrete are still checked.
    if (!c->neu || r->Ermuedung_Pruefen) {
        // The settings put this range to zero and it is read here after the run. Dividing by the
        // partial factor gives the limit: 195 with a factor of 1.15 prints as 169.57.
        const double grenze = r->Schwingbreite_Gewaehlt / gs;
        // Under new codes the steel heading and its limit open the block, as for the links and the
        // concrete.
        if (c->neu) {
            Ueberschrift(g, "Ermüdungsnachweis für Stahl:");
            crt_fprintf(fp, "%sMaterialgrenzwert:  %s%s" MK "\\s,fat" MK "r = %.2lf MN/m" MK "/2" MK "r\n",
                        In, kDelta, kSigma, grenze);
        }
        Ueberschrift(g, "Maximale Stahlspannungsdifferenz:");
        const double* mx0 = w.sigma_fat_max0_15;
        const double* mi0 = w.sigma_fat_min0_15;
        const double* mx = w.sigma_fat_max_15;
        const double* mi = w.sigma_fat_min_15;
        const char* a = g.kreis ? "a" : "u";
        const char* b = g.kreis ? "i" : "o";
        // The second layer counts for all shapes except a full circle. Its increase must be
        // ignored there, both in the output and in the failure test.
        const bool zwei = !g.kreis || g.ring;
        // Layer order of a line: circle outer then inner, other shapes top then bottom.
        const int k1 = g.kreis ? 0 : 1, k2 = g.kreis ? 1 : 0;
        const char* n1 = g.kreis ? a : b;
        const char* n2 = g.kreis ? b : a;
        char x1[8], x2[8];
        crt_fprintf(fp, "%saus Eingangsbew.:    ", In);
        // The leading 0 in the subscript marks the stresses under the starting reinforcement; the
        // lines for the required one use the plain layer letter.
        crt_snprintf(x1, sizeof x1, "0%s", n1);
        crt_snprintf(x2, sizeof x2, "0%s", n2);
        Print_Schwingbreite(fp, x1, 0.001 * mx0[k1], 0.001 * mi0[k1]);
        crt_fprintf(fp, " MN/m" MK "/2" MK "r");
        if (zwei) {
            crt_fprintf(fp, ",  ");
            Print_Schwingbreite(fp, x2, 0.001 * mx0[k2], 0.001 * mi0[k2]);
            crt_fprintf(fp, " MN/m" MK "/2" MK "r");
        }
        crt_fprintf(fp, "\n");
        // The failure mark is tested in each layer that exists, before any positive increase is
        // considered.
        if (z[0] < -0.1 || (zwei && z[1] < -0.1)) {
            Ueberschrift(g, "Fehler !");
        } else if (z[0] > 0.0 || (zwei && z[1] > 0.0)) {
            crt_fprintf(fp, "%saus erf. Bewehrung:  ", In);
            // The range of the single layer, needed for the comparison with the limit. With two
            // layers the line gives both ranges and no relation sign.
            const double d1 = 0.001 * (mx[k1] - mi[k1]);
            Print_Schwingbreite(fp, n1, 0.001 * mx[k1], 0.001 * mi[k1]);
            if (zwei) {
                crt_fprintf(fp, " MN/m" MK "/2" MK "r,  ");
                Print_Schwingbreite(fp, n2, 0.001 * mx[k2], 0.001 * mi[k2]);
                crt_fprintf(fp, " MN/m" MK "/2" MK "r\n");
            } else {
                crt_fprintf(fp, " %s %.2f MN/m" MK "/2" MK "r\n",
                            Get_Relation_Sign_LE(static_cast<float>(d1), static_cast<float>(grenze)),
                            grenze);
            }
            Zuwachs_Zeilen(g, fp, "s", z, true);
        }
    }
    // Links and concrete are separate from the steel check above and are printed even if that one
    // is off or has failed.
    if (r->Ermuedung_Querkraft) {
        Print_Ermuedung_Buegel(c->point, fp, r->Schwingbreite_Querkraft_Gewaehlt / gs, r->Buegel_Vorgabe,
                               w.a_sw_fat_15[0], 0.001 * w.sigma_sw_max_15[0],
                               0.001 * w.sigma_sw_min_15[0]);
    }
    if (r->Ermuedung_Beton) {
        // A missing concrete record gives a strength of 0.0 and so the factor 0.9. A strength of
        // 50 also gives 0.9, while 55 gives 0.8; the bound of 54.9 leaves room for rounding.
        const double fck = r->Materialien.Beton ? r->Materialien.Beton[0].Fck : 0.0;
        const double k = fck < 54.9 ? 0.9 : 0.8;
        const double U = w.U_c_15[0], grenze = w.grenze_c_15[0];
        char zusatz[32] = "";
        if (r->Ermuedung_Variante == 1)
            crt_snprintf(zusatz, sizeof zusatz, " %s %.1f",
                         Get_Relation_Sign_LE(static_cast<float>(grenze), static_cast<float>(k)), k);
        Print_Ermuedung_Beton(c->point, fp, "Obere bzw. untere Betondruckspannung:", r->Ermuedung_fcd,
                              0.001 * w.sigma_cd_min_15[0], 0.001 * w.sigma_cd_max_15[0],
                              r->Ermuedung_Variante == 0 ? ",equ" : "", U, grenze, zusatz);
    }
}

// ---- Write-back ----------------------------------------------------------------------------------

// The force line of a section: "Nachweisschnittgrößen:" with N and M (and V for the fatigue).
void Kraftzeile(FILE* fp, const Bemessung15Fall* c, const char* vorn, double N, double M,
                const char* achse, const double* V, char v_buchstabe, const char* v_achse)
{
    // The subscript depends on the code generation. The line is built in parts because kind 0 has
    // no normal force and kind 1 no moment, and the comma belongs between two existing parts.
    const char* index = c->neu ? "Ed" : "";
    crt_fprintf(fp, "%s%s", In, vorn);
    if (c->kind != 0) {
        crt_fprintf(fp, "N" MK "\\%s" MK "r = %.2f kN", index, N);
        if (c->kind != 1) crt_fprintf(fp, ",  ");
    }
    if (c->kind != 1) crt_fprintf(fp, "M" MK "\\%s%s" MK "r = %.2f kNm", achse, index, M);
    // A null V leaves the shear out, as the crack and stress lines do.
    if (V) crt_fprintf(fp, "  (%c" MK "\\%s%s" MK "r = %.2f kN)", v_buchstabe, v_achse, index, *V);
    crt_fprintf(fp, "\n");
}

// The axis glyph of the crack and stress lines (none for circles).
const char* Achse(const Bemessung15Fall* c, bool zweite)
{
    // Circles have no axis here because Gruppe combines both moments into one resultant. Kinds 3
    // and 7 show none either.
    if (c->kind == 3 || c->kind == 7 || c->form == 4) return "";
    return zweite ? kZ : kY;
}

// The axis glyph of the fatigue lines: axis 1 or 2, also for circles.
const char* Achse_Ermuedung(const Bemessung15Fall* c, bool zweite)
{
    if (c->kind == 3 || c->kind == 7) return "";
    return zweite ? kZ : kY;
}

// Slots 0 to 3 (and 9 to 12) from the given reinforcement of the proof.
void Gegebene_Slots(const Gebrauch& g, double* e)
{
    // Shapes other than circles split each layer evenly over two slots: 12 at the bottom gives 6
    // in slots 0 and 1. The copy in slots 9 to 12 keeps the starting amount, while slots 0 to 3
    // grow in Zuwachs_Slots.
    const double* bv = g.r->Bewehrung_Vorgabe;
    if (g.kreis) {
        e[0] = bv[1], e[1] = bv[0], e[2] = e[3] = 0.0;
    } else {
        e[0] = e[1] = bv[1] / 2.0;
        e[2] = e[3] = bv[0] / 2.0;
    }
    for (int j = 0; j < 4; ++j) e[9 + j] = e[j];
}

// Slots 5 to 8 from the increases z, slots 0 to 4 totals and ratio; 1 when the ratio is above the
// maximum.
bool Zuwachs_Slots(const Gebrauch& g, double* e, const double* z)
{
    // The increases are laid out like the starting amounts, outer and inner for circles and halves
    // per layer otherwise, so that slot j and slot 5 + j describe the same bars.
    if (g.kreis) {
        e[5] = z[0], e[6] = z[1], e[7] = e[8] = 0.0;
    } else {
        e[5] = e[6] = z[0] / 2.0;
        e[7] = e[8] = z[1] / 2.0;
    }
    // Adds onto what Gegebene_Slots wrote, so that function has to run first, and this one once
    // per write-back, or the increase would count twice.
    for (int j = 0; j < 4; ++j) e[j] += e[5 + j];
    // The factor 0.01 yields percent for steel in cm² and concrete in m²: 20 cm² in 0.2 m² gives
    // 1.0. Without a concrete area the ratio is 0.0.
    e[4] = g.r->Betonflaeche > 0.0 ? (e[0] + e[1] + e[2] + e[3]) / g.r->Betonflaeche * 0.01 : 0.0;
    // Reaching the maximum within 0.001 already counts as being above it, the same rule as in
    // Print_Grad_Ende.
    return e[4] > g.r->Hoechstbewehrung - 0.001;
}

// Common end of a section's write-back: the governing rule and the from-design rule.
void Abschluss(const Gebrauch& g, double* e, bool versagt, bool massgebend)
{
    // A section that did not govern goes back to the starting reinforcement with ratio 0.0, since
    // the increase was caused by another section of its group. Failed sections keep their values.
    if (!massgebend && !versagt) {
        for (int j = 0; j < 4; ++j) e[j] = g.L[j];
        e[4] = 0.0;
    }
    // The start and the increase are restated against the amount entered in the case. For a circle
    // with 10 entered, 12.002 taken from the design and 3 added, slot 9 holds 10 and slot 5 holds
    // 5.002. This uses the totals in slots 0 to 3, so it must follow the reset above.
    if (g.aus_bemessung) {
        for (int j = 0; j < 4; ++j) e[9 + j] = g.c->L[j];
        if (!versagt)
            for (int j = 0; j < 4; ++j) e[5 + j] = e[j] - g.c->L[j];
    }
}

void Riss_Zurueck(Gebrauch& g, Abschnitt* a, int k, int rechnung)
{
    const Bemessung15Fall* c = g.c;
    const Calc15Record* r = g.r;
    double* e = a->nachweisWerte;
    const double* z = r->As_Zuwachs_Riss;
    // Only the parts that were actually proved get their flag bits and result slots.
    const bool minimum = r->Riss_Kombination == 0 || r->Riss_Kombination == 1;
    const bool stahl = r->Riss_Stahlspannung_Pruefen != 0;
    Gegebene_Slots(g, e);
    // Setting 0x4 marks the section as done for the crack proof. Without it Gruppe would pick up
    // the same group again and its caller's loop would not end.
    Oder(a, 0x4u | (minimum ? 0x200u : 0u) | (stahl ? 0x400u : 0u));
    // Either an error code from the calculation or the negative mark in the increase makes the
    // proof fail, for every section of the group alike.
    const bool versagt = rechnung != 0 || z[0] < -0.1;
    // Slots for layers a circle does not have stay 0.0 even on failure; other shapes carry the
    // failure value -1.0 in all four.
    const double rest = g.kreis ? 0.0 : -1.0;
    if (versagt) {
        if (minimum || !c->neu) e[14] = e[15] = -1.0, e[16] = e[17] = rest;
        if (stahl && c->neu) e[18] = e[19] = -1.0, e[20] = e[21] = rest;
        Oder(a, 0x1c000080u);
        g.ergebnis = 1;
    } else {
        // Exceeding the maximum ratio also fails the proof, but with its own flag mask and with
        // the computed amounts kept, because versagt stays false.
        if (Zuwachs_Slots(g, e, z)) {
            Oder(a, 0x19000080u);
            g.ergebnis = 1;
        }
        const double* mn = r->As_Riss_Minimum;
        // Halves a layer's minimum over its two slots, yet passes on the mark for an undetermined
        // value as a plain -1.0 rather than as a halved one.
        auto halb = [](double v) { return v < -0.1 ? -1.0 : v / 2.0; };
        if (minimum) {
            if (g.kreis)
                e[14] = mn[0], e[15] = mn[1], e[16] = e[17] = 0.0;
            else
                e[14] = e[15] = halb(mn[0]), e[16] = e[17] = halb(mn[1]);
        }
        if (stahl && c->neu) {
            const Calc15Nachweiswerte& w = r->Nachweiswerte;
            // A limit diameter has a meaning only where the layer carries a steel stress; without
            // one the entered diameter is stored in its place.
            const double du = w.sigma_s_riss_15[0] > 0.001 ? w.grenz_15[0] : r->Riss_Durchmesser_Unten;
            const double dob = w.sigma_s_riss_15[1] > 0.001 ? w.grenz_15[1] : r->Riss_Durchmesser_Oben;
            if (g.kreis)
                e[18] = du, e[19] = dob, e[20] = e[21] = 0.0;
            else
                e[18] = e[19] = du, e[20] = e[21] = dob;
        }
    }
    // k is the position in the group, the same as that of its force record, and is matched against
    // the two governing positions the calculation names.
    Abschluss(g, e, versagt, k == r->Riss_Massgebend[0] || k == r->Riss_Massgebend[1]);
}

void Spannung_Zurueck(Gebrauch& g, Abschnitt* a, int k, int rechnung)
{
    const Calc15Record* r = g.r;
    const Calc15Nachweiswerte& w = r->Nachweiswerte;
    double* e = a->nachweisWerte;
    const double* z = r->As_Zuwachs_Spannung;
    const bool stahl = r->Stahlgrenze > 0.0, beton = r->Betongrenze > 0.0;
    Gegebene_Slots(g, e);
    // The bit 0x20 marks the section as done and lets Gruppe move on; the other two tell which of
    // the limits was in use.
    Oder(a, 0x20u | (stahl ? 0x200u : 0u) | (beton ? 0x400u : 0u));
    const bool rechnung_versagt = rechnung != 0 || z[0] < -0.1;
    // Compression is negative, so the sign is turned before comparing: -16000 kN/m² becomes 16 and
    // exceeds a limit of 15. The 0.01 absorbs rounding at the limit.
    const bool beton_versagt = beton && -0.001 * w.sigma_c_15[0] > r->Betongrenze + 0.01;
    const bool versagt = rechnung_versagt || beton_versagt;
    if (versagt) {
        if (stahl && rechnung_versagt) e[14] = e[15] = e[16] = e[17] = 0.0;
        if (beton && versagt) e[18] = 0.0;
        Oder(a, 0x1e000080u);
        g.ergebnis = 1;
    } else {
        // Reached only when the stresses hold. Too much reinforcement still fails the run, but the
        // computed values below are stored all the same.
        if (Zuwachs_Slots(g, e, z)) {
            Oder(a, 0x19000080u);
            g.ergebnis = 1;
        }
        // The magnitude is stored here, whereas the listing keeps the sign: 200000 and -250000
        // give 250 in the slot. The concrete stress below keeps its sign in both places.
        auto groesser = [&](int j) {
            return 0.001 * std::max(std::fabs(w.sigma_s_max_15[j]), std::fabs(w.sigma_s_min_15[j]));
        };
        if (stahl) {
            if (g.kreis)
                e[14] = groesser(0), e[15] = groesser(1), e[16] = e[17] = 0.0;
            else
                e[14] = e[15] = groesser(0), e[16] = e[17] = groesser(1);
        }
        if (beton) e[18] = 0.001 * w.sigma_c_15[0];
    }
    // As for the crack proof, sections other than the two governing ones go back to the starting
    // reinforcement.
    Abschluss(g, e, versagt, k == r->Spannung_Massgebend[0] || k == r->Spannung_Massgebend[1]);
}

// ---- Crack and stress groups -------------------------------------------------------------------

// One group of sections with the same load collective; false when no group was left.
bool Gruppe(Gebrauch& g)
{
    Bemessung15Fall* c = g.c;
    Calc15Record* r = g.r;
    const void* schluessel = nullptr;
    bool gefunden = false;
    // The list is rebuilt for each group, which also drops the entries that the preceding design
    // left and that Vorgabe has read by then.
    c->schnitte.clear();
    for (int i = 0; c->list && i < c->list->anzahl; ++i) {
        Abschnitt* a = &c->list->eintraege[i];
        // Sections that already carry the proof bit belong to groups finished earlier. The first
        // open one then sets the key for this group, and those with another key wait for a later
        // call.
        if (!Nimmt_Teil_15(c, a) || (Flags(a) & g.bit)) continue;
        if (!gefunden) gefunden = true, schluessel = a->objekt;
        if (a->objekt != schluessel) continue;
        const double* v = a->werte;
        const double f = Normalkraft_Faktor;
        const double N = Null_Klein(f * v[6]);
        // For circles the direction of bending does not matter, so both moments merge into their
        // resultant: 30 and 40 give 50. Other shapes use the single moment in slot 10.
        const double M = Null_Klein(g.kreis ? std::sqrt(f * v[10] * f * v[10] + f * v[11] * f * v[11])
                                            : f * v[10]);
        // Record and list entry are written at the same position, so that position k names the
        // same section in the forces, in the governing positions and in the write-back.
        Calc15Kraft& kr = r->Schnittgroessen.Kraefte[c->schnitte.size()];
        const double w9[9] = {1.0, N, M, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        for (int j = 0; j < 9; ++j) kr.w[j] = w9[j];
        c->schnitte.push_back({i, N, M, 0.0, 0.0});
    }
    r->Schnittgroessen.Anzahl = static_cast<int32_t>(c->schnitte.size());
    // No open section is left, which ends the loop in Calc_Gebrauch_15.
    if (!gefunden) return false;
    // One calculation serves the whole group; its result code and the record are then spread over
    // the sections.
    const int rechnung = c->schnitte.empty() ? 1 : Bemessung15_Rechnung(r, c->listing);
    for (size_t k = 0; k < c->schnitte.size(); ++k) {
        const Bemessung15Schnitt& s = c->schnitte[k];
        Abschnitt* a = &c->list->eintraege[s.index];
        if (c->art == 2)
            Riss_Zurueck(g, a, static_cast<int>(k), rechnung);
        else
            Spannung_Zurueck(g, a, static_cast<int>(k), rechnung);
        // The force line belongs to the block of the section's own load collective or extreme, so
        // that block is opened before printing.
        Oeffne_Abschnitt_Block(c->point, a);
        if (ErgebnisListing)
            Kraftzeile(ErgebnisListing, c, "Nachweisschnittgrößen:  ", s.N, s.M, Achse(c, c->mode == 1),
                       nullptr, 'V', "");
    }
    // The summary follows the force lines and describes the group as a whole, so it is printed
    // once per group.
    if (c->art == 2)
        Riss_Block(g);
    else
        Spannung_Block(g);
    return true;
}

// ---- Fatigue -------------------------------------------------------------------------------------

void Ermuedung_Zurueck(Gebrauch& g, Abschnitt* a, int rechnung)
{
    const Bemessung15Fall* c = g.c;
    const Calc15Record* r = g.r;
    const Calc15Nachweiswerte& w = r->Nachweiswerte;
    double* e = a->nachweisWerte;
    const double* z = r->As_Zuwachs_Ermuedung;
    Gegebene_Slots(g, e);
    // Marks the fatigue proof as done; the same bit makes Ermuedung skip the section when it
    // collects.
    Oder(a, 0x8u);
    if (!c->neu || r->Ermuedung_Pruefen) {
        Oder(a, 0x208u);
        // Increase and stress slots are filled only from a valid result. On failure slots 0 to 3
        // keep the starting reinforcement.
        if (z[0] > -0.1) {
            Zuwachs_Slots(g, e, z);
            auto d = [&](int j) { return (w.sigma_fat_max_15[j] - w.sigma_fat_min_15[j]) * 0.001; };
            if (g.kreis) {
                e[14] = d(0), e[15] = d(1), e[16] = e[17] = 0.0;
            } else {
                e[14] = e[15] = d(0), e[16] = e[17] = d(1);
            }
            if (c->neu) {
                // Two slots belong to each layer, the first pair to the bottom and the second to
                // the top. For circles slots 0 and 1 are the outer and inner layer instead, and
                // the last two become 0.0.
                const int kk[4] = {0, 0, 1, 1};
                for (int j = 0; j < 4; ++j) {
                    const int l = g.kreis ? (j < 2 ? j : -1) : kk[j];
                    e[24 + j] = l < 0 ? 0.0 : w.sigma_fat_max_15[l] * 0.001;
                    e[19 + j] = l < 0 ? 0.0 : w.sigma_fat_min_15[l] * 0.001;
                }
            }
        }
    }
    if (r->Ermuedung_Querkraft) {
        Oder(a, 0x2u);
        e[29] = std::fabs(w.sigma_sw_max_15[0] - w.sigma_sw_min_15[0]) * 0.001;
        e[32] = r->Buegel_Vorgabe;
        const double erf = w.a_sw_fat_15[0];
        // A failed link design is stored as -1.0 in both slots. Otherwise the increase is the
        // missing part and not below zero: 5.2 required with 4.0 present gives 1.2, with 6.0
        // present 0.0.
        e[30] = erf > -0.1 ? erf : -1.0;
        e[31] = erf > -0.1 ? std::max(0.0, erf - r->Buegel_Vorgabe) : -1.0;
    }
    if (r->Ermuedung_Beton) {
        Oder(a, 0x400u);
        e[18] = w.U_c_15[0];
        // The concrete stresses are stored with the sign turned and scaled by 0.001, unlike the
        // concrete slot of the stress proof, which keeps its sign.
        e[23] = -0.001 * w.sigma_cd_max_15[0];
        e[28] = -0.001 * w.sigma_cd_min_15[0];
    }
    // The concrete utilisation can fail the proof on its own, with 0.001 left for rounding: 1.0005
    // passes, 1.01 fails.
    const bool versagt = rechnung != 0 || z[0] < -0.1 || (r->Ermuedung_Beton && w.U_c_15[0] > 1.001);
    if (versagt) {
        Oder(a, 0x1a000080u);
        g.ergebnis = 1;
    } else if (e[4] > r->Hoechstbewehrung - 0.001) {
        Oder(a, 0x19000080u);
        g.ergebnis = 1;
    }
    // All sections of the fatigue proof form one common result, so each is treated as governing
    // and keeps the increased reinforcement.
    Abschluss(g, e, versagt, true);
}

// The fatigue results of one run that the two runs of plate-like circles share out.
struct Ermuedungswerte {
    // Index 0 is the bottom or outer layer, index 1 the top or inner one, and a negative value
    // marks a failure, as in the record this is copied from.
    double z[2];                               // increase per layer (cm²)
    // The pairs with a 0 in the name belong to the starting reinforcement, the others to the
    // required one.
    double smax[2], smin[2], smax0[2], smin0[2];  // steel stresses per layer
    double U, E, grenze, cd_min, cd_max, max_cd_min, max_cd_max;  // concrete
    double a_sw, sw_max, sw_min;               // links
};

// Takes a copy of the results, which is needed because the next run writes into the same record.
// Schreibe_Ermuedung is its counterpart, and both must cover the same fields.
Ermuedungswerte Lies_Ermuedung(const Calc15Record* r)
{
    const Calc15Nachweiswerte& w = r->Nachweiswerte;
    Ermuedungswerte e;
    for (int j = 0; j < 2; ++j) {
        e.z[j] = r->As_Zuwachs_Ermuedung[j];
        e.smax[j] = w.sigma_fat_max_15[j], e.smin[j] = w.sigma_fat_min_15[j];
        e.smax0[j] = w.sigma_fat_max0_15[j], e.smin0[j] = w.sigma_fat_min0_15[j];
    }
    e.U = w.U_c_15[0], e.E = w.E_cd_max_15[0], e.grenze = w.grenze_c_15[0];
    e.cd_min = w.sigma_cd_min_15[0], e.cd_max = w.sigma_cd_max_15[0];
    e.max_cd_min = w.max_sigma_cd_min_15[0], e.max_cd_max = w.max_sigma_cd_max_15[0];
    e.a_sw = w.a_sw_fat_15[0], e.sw_max = w.sigma_sw_max_15[0], e.sw_min = w.sigma_sw_min_15[0];
    return e;
}

// Puts merged results back so that the write-back and the listing can read the record without
// knowing whether one or two runs were made.
void Schreibe_Ermuedung(Calc15Record* r, const Ermuedungswerte& e)
{
    Calc15Nachweiswerte& w = r->Nachweiswerte;
    for (int j = 0; j < 2; ++j) {
        r->As_Zuwachs_Ermuedung[j] = e.z[j];
        w.sigma_fat_max_15[j] = e.smax[j], w.sigma_fat_min_15[j] = e.smin[j];
        w.sigma_fat_max0_15[j] = e.smax0[j], w.sigma_fat_min0_15[j] = e.smin0[j];
    }
    w.U_c_15[0] = e.U, w.E_cd_max_15[0] = e.E, w.grenze_c_15[0] = e.grenze;
    w.sigma_cd_min_15[0] = e.cd_min, w.sigma_cd_max_15[0] = e.cd_max;
    w.max_sigma_cd_min_15[0] = e.max_cd_min, w.max_sigma_cd_max_15[0] = e.max_cd_max;
    w.a_sw_fat_15[0] = e.a_sw, w.sigma_sw_max_15[0] = e.sw_max, w.sigma_sw_min_15[0] = e.sw_min;
}

// The second run (Mz, Vy) keeps its values unless the first (My, Vz) governs: per layer with a
// valid second increase, the first's increase, stresses and concrete values replace the second's
// when the first failed, needs more, or its concrete is more utilised; the first's links replace
// valid second ones when the first failed or needs more.
Ermuedungswerte Vereinige_Ermuedung(const Ermuedungswerte& erste, Ermuedungswerte e)
{
    // The second run's utilisation is saved first because the loop may overwrite e.U in layer 0;
    // layer 1 would otherwise be compared with the first run's own value.
    const double U2 = e.U;
    for (int j = 0; j < 2; ++j) {
        if (e.z[j] <= -0.001) continue;
        // Example with equal utilisation: increases of 2 and 0 against 3 and 0 from the first run.
        // Layer 0 takes over 3 with its stresses, layer 1 stays because 0 is not less than 0.
        if (!(erste.z[j] < -0.001 || e.z[j] < erste.z[j] || U2 < erste.U)) continue;
        e.z[j] = erste.z[j];
        e.smax[j] = erste.smax[j], e.smin[j] = erste.smin[j];
        e.smax0[j] = erste.smax0[j], e.smin0[j] = erste.smin0[j];
        e.U = erste.U, e.E = erste.E, e.grenze = erste.grenze;
        e.cd_min = erste.cd_min, e.cd_max = erste.cd_max;
        e.max_cd_min = erste.max_cd_min, e.max_cd_max = erste.max_cd_max;
    }
    // The links are decided apart from the layers, so they may come from one run and the bending
    // values from the other.
    if (e.a_sw > -0.001 && (erste.a_sw < -0.001 || erste.a_sw > e.a_sw))
        e.a_sw = erste.a_sw, e.sw_max = erste.sw_max, e.sw_min = erste.sw_min;
    return e;
}

// A section of the fatigue proof with its forces of both directions (d 0: My, Vz; 1: Mz, Vy).
struct Schwingschnitt {
    // Position in the case's section list, kept because sections without forces are left out and
    // the positions in the vector therefore differ.
    int index;
    double N, M[2], V[2];
    bool in[2];  // taken by the run of the direction
};

// The force records of the run of direction d; their number.
int Schwinglasten(Calc15Record* r, const std::vector<Schwingschnitt>& s, int d)
{
    // The records are packed without gaps, so their position does not match the position in s once
    // a section is missing in this direction.
    int n = 0;
    for (const Schwingschnitt& x : s) {
        if (!x.in[d]) continue;
        // Moment and shear of either direction go into the same two places, which lets one
        // uniaxial calculation serve both directions, one after the other.
        const double w9[9] = {1.0, x.N, x.M[d], 0.0, 0.0, 0.0, 0.0, x.V[d], 0.0};
        for (int j = 0; j < 9; ++j) r->Schnittgroessen.Kraefte[n].w[j] = w9[j];
        ++n;
    }
    r->Schnittgroessen.Anzahl = n;
    return n;
}

void Ermuedung(Gebrauch& g)
{
    Bemessung15Fall* c = g.c;
    Calc15Record* r = g.r;
    const bool querkraft = r->Ermuedung_Querkraft != 0;
    const bool zwei = Platten_Art(c->kind);
    const double f = Normalkraft_Faktor;
    std::vector<Schwingschnitt> s;
    for (int i = 0; c->list && i < c->list->anzahl; ++i) {
        Abschnitt* a = &c->list->eintraege[i];
        // Sections that take no part or are already proved are skipped. All others go into a
        // single list, without the grouping by load collective that Gruppe makes.
        if (!Nimmt_Teil_15(c, a) || (Flags(a) & 0x8u)) continue;
        const double* v = a->werte;
        Schwingschnitt x = {};
        x.index = i;
        x.N = Null_Klein(f * v[6]);
        x.M[0] = Null_Klein(f * v[10]);
        x.V[0] = querkraft ? Null_Klein(v[8]) : 0.0;
        // Decided on the pure section forces, before the share from the inclined chords is added
        // to the shear below.
        x.in[0] = x.N != 0.0 || x.M[0] != 0.0 || (querkraft && x.V[0] != 0.0);
        // With inclined chords the shear gets an additional part from moment and normal force.
        // This applies to direction 0 and not to circles.
        if (x.in[0] && !g.kreis && c->gurtneigung)
            x.V[0] += Calc_Querkraft_Gurtneigung(r->Hoehe, r->Achsabstand_Oben,
                                                 r->Achsabstand_Unten, c->e_N, x.M[0], x.N, c->t[0],
                                                 c->t[1], c->t[2], c->t[3]);
        // The second direction exists for plate-like kinds only. For others in[1] stays false from
        // the zero initialisation.
        if (zwei) {
            x.M[1] = Null_Klein(f * v[11]);
            x.V[1] = querkraft ? Null_Klein(v[7]) : 0.0;
            x.in[1] = x.N != 0.0 || x.M[1] != 0.0 || x.V[1] != 0.0;
        }
        // A section without forces in both directions gives no force record and receives no
        // results.
        if (x.in[0] || x.in[1]) s.push_back(x);
    }
    // The run about axis 1, then for plate-like circles the run about axis 2 unless the first
    // failed; with two runs the merged results are the proof's.
    int rechnung = 0;
    bool gerechnet = false;
    Ermuedungswerte erste = {};
    // A stress range is the difference between two states, so a run needs at least two force
    // records.
    if (Schwinglasten(r, s, 0) > 1) {
        rechnung = Bemessung15_Rechnung(r, c->listing);
        // Must be read before the second run, which replaces the forces and the results in the
        // record.
        erste = Lies_Ermuedung(r);
        gerechnet = true;
    }
    // The order of the conditions matters: Schwinglasten overwrites the force records and is
    // called only when a second run is really due.
    if (zwei && rechnung == 0 && Schwinglasten(r, s, 1) > 1) {
        rechnung = Bemessung15_Rechnung(r, c->listing);
        // Merging needs two results. If only the second direction was calculated, its values
        // already stand in the record.
        if (gerechnet) Schreibe_Ermuedung(r, Vereinige_Ermuedung(erste, Lies_Ermuedung(r)));
        gerechnet = true;
    }
    // No direction had enough records for a range. The sections are marked as done without result
    // values, and no summary block is printed.
    if (!gerechnet) {
        for (const Schwingschnitt& x : s) Oder(&c->list->eintraege[x.index], 0x8u);
        return;
    }
    static const char kLeer[] = "                        ";
    // The result of the runs is the same for all sections collected; only their force lines
    // differ.
    for (const Schwingschnitt& x : s) {
        Abschnitt* a = &c->list->eintraege[x.index];
        Ermuedung_Zurueck(g, a, rechnung);
        Oeffne_Abschnitt_Block(c->point, a);
        if (!ErgebnisListing) continue;
        const char* vorn = "Nachweisschnittgrößen:  ";
        for (int d = 0; d < (zwei ? 2 : 1); ++d) {
            // A direction whose forces are all within 0.002 gets no line of its own.
            if (!(std::fabs(x.N) > 0.002 || std::fabs(x.M[d]) > 0.002 || std::fabs(x.V[d]) > 0.002))
                continue;
            // The shear acts across the axis of the moment, so its axis is the opposite one: My
            // goes with Vz and Mz with Vy.
            Kraftzeile(ErgebnisListing, c, vorn, x.N, x.M[d], Achse_Ermuedung(c, d == 1), &x.V[d],
                       c->neu ? 'V' : 'Q', Achse_Ermuedung(c, d == 0));
            // After the first printed line the label gives way to blanks, so that the forces of
            // the second direction stand below those of the first.
            vorn = kLeer;
        }
    }
    Ermuedung_Block(g);
}

}  // namespace

// Runs one proof, chosen by c->art: 2 crack, 3 fatigue, anything else stress. Returns the class of
// an abort, otherwise 1 when at least one section failed and 0 when none did. The results go into
// the record and into the sections.
int Calc_Gebrauch_15(Bemessung15Fall* c, Calc15Record* r)
{
    Gebrauch g = {};
    g.c = c, g.r = r;
    g.bit = c->art == 2 ? 0x4u : (c->art == 3 ? 0x8u : 0x20u);
    g.kreis = c->form == 4;
    // A circle counts as a ring from a flange thickness above 0.001; this decides whether the
    // inner layer takes part.
    g.ring = g.kreis && r->Gurtdicke > 0.001;
    // Comes first because it reads the bending results and the section list of the preceding
    // design, which the proof itself replaces.
    const int abbruch = Vorgabe(g);
    if (abbruch) return abbruch;
    // All three proofs are switched off before one is turned on, so that no proof from an earlier
    // call stays active in the record.
    r->Rissnachweis = r->Ermuedungsnachweis = r->Spannungsnachweis = 0;
    if (c->art == 2 && c->P(21) != 0.0f) Riss_Einstellungen(c, r);
    if (c->art == 3 && c->P(22) != 0.0f) Ermuedung_Einstellungen(c, r);
    if (c->art == 4 && c->P(23) != 0.0f) Spannung_Einstellungen(c, r);
    r->Berechnungsart = BA_GEBRAUCH;
    Bemessungstreiber_Art = 0;
    r->Materialien.Gesetz_Art = c->second;
    if (c->art == 3)
        Ermuedung(g);
    else
        while (Gruppe(g)) {
        }
    if (Get_Detailpunkt_Flags(c->point) && ErgebnisListing) crt_fprintf(ErgebnisListing, "\n");
    return g.ergebnis;
}

// ---- Pieces shared with the biaxial proofs ---------------------------------------------------------

namespace {

// The opening and closing string around a stress of a fatigue line.
const char* Auf(double s) { return s < 0.0 ? "(" : ""; }
// Tests the same condition as Auf, so the brackets always come in pairs: -30 prints as (-30.00),
// and 0 without brackets.
const char* Zu(double s) { return s < 0.0 ? ")" : ""; }

}  // namespace

// Picks the first usable factor: 0 entered with 1.15 in the material set gives 1.15, and if both
// are below 0.001 the result is 1.0. The result is therefore at least 0.001 and can be divided by.
double Ermuedung_Teilsicherheit(double faktor, double satz)
{
    if (faktor >= 0.001) return faktor;
    return satz >= 0.001 ? satz : 1.0;
}

// The sign of leitgroesse tells what objekt points to: negative means a load collective, otherwise
// an extreme with its governing quantity. The casts rest on this rule, so both fields must be set
// together.
void Oeffne_Abschnitt_Block(int point, const Abschnitt* a)
{
    if (a->leitgroesse < 0)
        Begin_Detailpunkt_Lastkollektiv(point, static_cast<Lastkollektiv*>(a->objekt));
    else
        Begin_Detailpunkt_Extremierung(point, a->leitgroesse, a->maximum,
                                       static_cast<Extremierung*>(a->objekt));
}

// Finishes a line that the caller left open: the ratio appears only when it reaches the maximum,
// the line break in either case. With 20 cm² in 0.2 m² the ratio is 1.0 percent; a missing area
// gives 0.
void Print_Grad_Ende(FILE* fp, double summe, double betonflaeche, double hoechst)
{
    const double grad = betonflaeche > 0.0 ? summe / betonflaeche * 0.01 : 0.0;
    if (grad > hoechst - 0.001) crt_fprintf(fp, ",  ã = %.2lf%% > max ã", grad);
    crt_fprintf(fp, "\n");
}

// Prints both stresses and their difference, with negative ones in brackets: 120 and -30 appear as
// 120.00 - (-30.00) = 150.00. The line stays open so that the caller can add the unit or the
// limit.
void Print_Schwingbreite(FILE* fp, const char* x, double mx, double mi)
{
    crt_fprintf(fp, "%s%s" MK "\\%s" MK "r = %s%.2f%s - %s%.2f%s = %.2f", kDelta, kSigma, x, Auf(mx),
                mx, Zu(mx), Auf(mi), mi, Zu(mi), mx - mi);
}

void Print_Ermuedung_Faktoren(FILE* fp, double gamma_c, double gamma_s)
{
    crt_fprintf(fp,
                "%sMaterialsicherheitsbeiwerte:  %s" MK "\\c,fat" MK "r = %.2f,  %s" MK "\\s,fat" MK
                "r = %.2f\n",
                In, kGamma, gamma_c, kGamma, gamma_s);
}

// Prints the link part of the fatigue proof: limit, stress range, then either an error or the
// increase. The required amount erf is compared with the present one to choose the label, and a
// value below -0.1 marks a failed design.
void Print_Ermuedung_Buegel(int point, FILE* fp, double grenze, double vorhanden, double erf,
                            double mx, double mi)
{
    Begin_Detailpunkt_Text(point, "Ermüdungsnachweis für die Querkraftbewehrung:");
    crt_fprintf(fp, "%sMaterialgrenzwert:  %s%s" MK "\\sv,fat" MK "r = %.2lf MN/m" MK "/2" MK "r\n", In,
                kDelta, kSigma, grenze);
    Begin_Detailpunkt_Text(point, "Maximale Spannungsdifferenz in MN/m" MK "/2" MK "r:");
    // Without links there is no stress to show, so the part ends with a remark instead.
    if (vorhanden <= 0.01) {
        crt_fprintf(fp, "%skeine Bügelbewehrung vorhanden !\n", In);
        return;
    }
    crt_fprintf(fp, "%saus %s:  ", In, vorhanden < erf ? "erf. Bewehrung" : "Eingangsbew.");
    Print_Schwingbreite(fp, "v", mx, mi);
    crt_fprintf(fp, " %s %.2f\n",
                Get_Relation_Sign_LE(static_cast<float>(mx - mi), static_cast<float>(grenze)), grenze);
    // The failure mark is tested first. An erf of 5.2 with 4.0 present prints an increase of 1.20
    // and a total of 5.20; with enough links nothing follows.
    if (erf < -0.1) {
        Begin_Detailpunkt_Text(point, "Fehler !");
    } else if (erf > vorhanden) {
        Begin_Detailpunkt_Text(point, "Bewehrungszuwachs in cm" MK "/2" MK "r/m:");
        crt_fprintf(fp, "%s%sa" MK "\\sQ" MK "r = %.2f\n", In, kDelta, erf - vorhanden);
        Begin_Detailpunkt_Text(point, "Bewehrung in cm" MK "/2" MK "r/m:");
        crt_fprintf(fp, "%sa" MK "\\sQ" MK "r = %.2f\n", In, erf);
    }
}

// Prints the concrete part. The caller supplies the heading, the subscript addition equ and the
// text after the limit, so the same lines serve different variants of the proof.
void Print_Ermuedung_Beton(int point, FILE* fp, const char* ueberschrift, double fcd, double s_min,
                           double s_max, const char* equ, double U, double grenze,
                           const char* zusatz)
{
    Begin_Detailpunkt_Text(point, "Ermüdungsnachweis für Beton:");
    crt_fprintf(fp, "%sMaterialgrenzwert: f" MK "\\cd,fat" MK "r = %.2lf MN/m" MK "/2" MK "r\n", In, fcd);
    Begin_Detailpunkt_Text(point, ueberschrift);
    // Stresses that differ by no more than 0.001 count as constant; a zero range is printed and
    // the utilisation is left out.
    if (!(std::fabs(s_max - s_min) > 0.001)) {
        crt_fprintf(fp, "%s%s%s" MK "\\cd%s" MK "r = 0.0" MK "r\n", In, kDelta, kSigma, equ);
        return;
    }
    crt_fprintf(fp, "%s%s" MK "\\cd,min%s" MK "r = %.2f N/mm" MK "/2" MK "r,  %s" MK "\\cd,max%s" MK
                    "r = %.2f N/mm" MK "/2" MK "r",
                In, kSigma, equ, s_min, kSigma, equ, s_max);
    crt_fprintf(fp, "  %s  U" MK "\\c" MK "r = %.2f %s %.2f%s", kPfeil, U,
                Get_Relation_Sign_LE(static_cast<float>(U), static_cast<float>(grenze)), grenze, zusatz);
    // The line break is part of both strings, because the line above was left open. The mark is
    // set on the unrounded values, so it can appear even if both numbers print alike.
    crt_fprintf(fp, U > grenze ? " " MK "b!!" MK "r\n" : "\n");
}
