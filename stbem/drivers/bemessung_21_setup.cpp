// Case set-up of the biaxial design driver: option words and the switches derived from them,
// annex factors, materials, the section description with its checks, the reinforcement groups
// and their limits, the given reinforcement, and per situation pass the partial factors and
// material laws.
#include <cmath>
#include <cstring>

#include "material/bemessung.h"
#include "stbem/drivers/bemessung_objekt.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbem/drivers/bemessung_schub.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec69.h"
#include "material/stbmat_gesetze.h"

namespace {

// A norm variant from a norm word: 0 and 1 give 1, 2 gives 0.
int Variante(uint32_t o) { return o == 2 ? 0 : (o <= 1 ? 1 : static_cast<int>(o)); }

// Step 1 and 2: the option words and the switches derived from them.
void Optionen(Bemessung21Fall* c)
{
    // All switches get a default first, because each branch below sets only those its mode knows.
    uint32_t* o = c->o;
    c->schub_a = 1, c->schub_b = 0, c->linie = 0, c->schub_ermuedung = 0;
    if (!c->neu) {
        // The old code takes its variant from the global setting and does not interpret the option
        // words here.
        c->variant = Get_Norm_Variante();
        return;
    }
    if (c->modus == 1 && !c->brand) {
        // Highest accepted value of each option word. The words are unsigned, so a negative
        // setting shows up as a huge number and is caught as well. A 2 in word 1, for instance, is
        // reset to 0, and one message covers all the words reset. This must happen before the
        // switch reads them.
        static const uint32_t kGrenze[7] = {2, 1, 2, 1, 2, 2, 2};
        int n = 0;
        for (int j = 0; j < 7; ++j)
            if (o[j] > kGrenze[j]) o[j] = 0, ++n;
        if (n) Zeige_Hinweis_Einstellungen("Biegebemessung", c->f60);
    }
    const int k = c->kind;
    switch (c->modus) {
    case 1:
        if (c->brand) {
            c->variant = 1;
        } else if (k == 2) {
            // For kind 2 the shear words and the variant sit one place later (4, 5, 6) than for
            // the other kinds (3, 4, 5). schub_a is inverted: a word of 0 switches it on.
            c->schub_a = o[5] == 0, c->schub_b = static_cast<int>(o[4]);
            c->variant = Variante(o[6]);
        } else {
            c->schub_a = o[4] == 0, c->schub_b = static_cast<int>(o[3]);
            c->variant = Variante(o[5]);
        }
        break;
    case 2:
        c->linie = static_cast<int>(o[4]);
        c->variant = Variante(o[5]);
        break;
    case 3:
        c->linie = static_cast<int>(o[3]);
        if (k == 4) {
            c->schub_ermuedung = static_cast<int>((c->f40 || c->f90) ? o[4] : o[5]);
            c->variant = Variante(o[4]);
        } else {
            c->schub_ermuedung = static_cast<int>(o[4]);
            c->variant = Variante(o[5]);
        }
        break;
    default:
        c->linie = static_cast<int>(o[3]);
        c->variant = 0;
        break;
    }
    // Placed after the switch so that it overrides whatever the option words have chosen.
    if (c->f60) c->variant = c->schub_ermuedung = 0;
}

BemessungMaterialVorgabe Vorgabe_Von(const Bemessung21Fall* c)
{
    // The values are matched to the structure by position, so their order must follow its
    // declaration. The variant has to be set by Optionen before this is called.
    return {c->reals, c->layout, c->neu, c->f60, c->f40, c->f90, c->generation, c->variant, Bemessung_Nad};
}

// Step 3 and 4: the annex factors, the classes and the material set.
void Materialien(Bemessung21Fall* c, Calc21Record* r)
{
    BemessungMaterialVorgabe v = Vorgabe_Von(c);
    // Only these two code families read annex values here. The factors go into c->faktoren, which
    // Setup_Materialgesetze_21 hands on in every situation pass, so this step has to come first.
    if (c->f40 || c->f90)
        v.anhang = Lese_Bemessung_Anhang(c->kind, Externer_Querschnitt.Anhang, &Bemessung21_Anhang_Gelesen,
                                         c->faktoren);
    Setup_Bemessung_Material(&r->Materialien, v);
}

// Step 5: the section description.
void Querschnitt(Bemessung21Fall* c, Calc21Record* r)
{
    // Dimensions arrive in cm and the area is kept in m², hence the factor 0.0001: 30 by 50 gives
    // 0.15.
    const float* F = c->reals;
    // Cleared first because the rectangle sets no flange values and the record could still hold
    // those of an earlier case.
    r->Flanschdicke_Oben = r->Flanschdicke_Unten = r->Flanschbreite_Oben = r->Flanschbreite_Unten = 0.0;
    r->Polygonmodell = nullptr;
    switch (c->form) {
    case 1:
        r->Querschnittstyp = Q21_RECHTECK;
        r->Hoehe = F[1], r->Breite = F[0];
        r->Betonflaeche = r->Hoehe * r->Breite * 0.0001;
        break;
    case 2:
        r->Querschnittstyp = Q21_PLATTENBALKEN;
        r->Hoehe = F[1], r->Breite = F[2], r->Flanschdicke_Oben = F[3], r->Flanschbreite_Oben = F[0];
        // Web below the flange plus the flange itself. Height 60, web 30, flange 15 by 100: 30 *
        // 45 + 15 * 100 = 2850 cm², which is 0.285 m².
        r->Betonflaeche = (r->Breite * (r->Hoehe - r->Flanschdicke_Oben) +
                           r->Flanschdicke_Oben * r->Flanschbreite_Oben) * 0.0001;
        break;
    case 3:
        r->Querschnittstyp = Q21_I;
        // The input gives top flange, web and bottom flange separately, while the record wants the
        // full height: 15 + 40 + 20 = 75. The area below subtracts both flanges again to get the
        // web.
        r->Hoehe = static_cast<double>(F[0]) + F[2] + F[4];
        r->Breite = F[3];
        r->Flanschdicke_Oben = F[0], r->Flanschdicke_Unten = F[4];
        r->Flanschbreite_Oben = F[1], r->Flanschbreite_Unten = F[5];
        r->Betonflaeche = (r->Flanschdicke_Oben * r->Flanschbreite_Oben +
                           r->Flanschdicke_Unten * r->Flanschbreite_Unten +
                           r->Breite * (r->Hoehe - r->Flanschdicke_Oben - r->Flanschdicke_Unten)) *
                          0.0001;
        break;
    default: {
        const ExternerQuerschnitt& x = Externer_Querschnitt;
        r->Querschnittstyp = Q21_POLYGON;
        // For a polygon the height and flange fields carry part and steel counts, not lengths, and
        // the area is fixed at 1.0. Code that uses these fields as dimensions must test the
        // section type first, as Pruefe does.
        r->Hoehe = x.Betonteil_Anzahl;
        r->Breite = 0.0;
        r->Flanschdicke_Oben = x.Punktstahl_Anzahl;
        r->Flanschdicke_Unten = x.Linienstahl_Anzahl;
        r->Betonflaeche = 1.0;
        // Only the pointer is taken over, so the external model has to outlive the record.
        r->Polygonmodell = x.Modell;
        break;
    }
    }
    // Only the rectangle of kind 6 brings its own bar arrangement; all other cases use 1.
    r->Bewehrungsanordnung = (c->form == 1 && c->kind == 6) ? Externer_Querschnitt.Anordnung : 1;
    r->Achsabstand_Oben = F[41], r->Achsabstand_Unten = F[42];
    r->Achsabstand_YP = F[43], r->Achsabstand_YM = F[44];
    r->Stab_Anzahl = 0;
    r->Treiber_Option = 0;
    r->Abfrage_Variante = 0;
    r->Fall_Wort = r->Reserve_Wort = 0;
    r->Gruppen_Modus = static_cast<int32_t>(F[24]);
}

// Step 6: the group count and the checks; the message or null.
const char* Pruefe(Calc21Record* r)
{
    // The polygon leaves before the dimension checks, which its width of 0 would fail. A group
    // count of 0 is accepted.
    if (r->Querschnittstyp == Q21_POLYGON) {
        r->Gruppen_Anzahl = Externer_Querschnitt.Gruppenzahl;
        if (r->Gruppen_Anzahl < 0 || r->Gruppen_Anzahl > CALC21_MAX_GRUPPEN)
            return " Abbruch: Bewehrungsgruppen überprüfen !\n";
        return nullptr;
    }
    r->Gruppen_Anzahl = 4;
    // The cast to unsigned checks both ends at once: a mode of -1 becomes a huge number and is
    // refused like a 4. A wrong mode gives the same message as wrong dimensions.
    if (r->Hoehe < 0.001 || static_cast<uint32_t>(r->Gruppen_Modus) > 3u || r->Breite < 0.001)
        return " Abbruch: Querschnittsabmessungen überprüfen !\n";
    if (r->Achsabstand_Oben < 0.001 || r->Achsabstand_Unten < 0.001 || r->Achsabstand_YP < 0.001 ||
        r->Achsabstand_YM < 0.001)
        return " Abbruch: Achsabstände überprüfen !\n";
    // The two bar layers must lie apart. With a height of 10 and distances of 5 and 5 the sum
    // exceeds 9.999, and the case stops.
    if (r->Achsabstand_Oben + r->Achsabstand_Unten > r->Hoehe - 0.001 ||
        r->Achsabstand_YP + r->Achsabstand_YM > r->Breite - 0.001)
        return " Abbruch: Achsabstände in Bezug auf die Querschnittsabmessungen überprüfen !\n";
    return nullptr;
}

// Step 7: the given reinforcement.
void Vorgabe(Bemessung21Fall* c)
{
    for (double& v : c->L) v = 0.0;
    c->Z = c->S = 0.0;
    if (c->modus == 1) {
        // The input order differs from the group order, so the indices are not consecutive. c->Z
        // keeps its 0 in this mode.
        c->L[0] = c->F(47), c->L[1] = c->F(48), c->L[2] = c->F(46), c->L[3] = c->F(45);
        c->S = c->kind == 6 ? Brand_Einstellungen.Buegel : c->F(180);
    } else {
        // Starts at zero so that entries the call does not fill count as no reinforcement.
        double g[6] = {};
        Get_Querschnitt_Grundbewehrung(c->point, g, 6);
        for (int k = 0; k < 4; ++k) c->L[k] = g[k];
        c->Z = g[4];
        c->S = g[5];
    }
}

// Step 8: the limits.
void Grenzen(Bemessung21Fall* c, Calc21Record* r)
{
    r->Mindestbewehrung = 0.0;
    r->Bewehrung_Option = 0;
    c->unbewehrt = 0;
    if (c->neu) {
        // One parameter serves three purposes: below -0.1 it marks an unreinforced section, from 1
        // upwards it is the minimum reinforcement, and its whole number selects the option. A 2
        // gives option 1, a 3 gives option 2 and a 1 gives option 0.
        const double m = c->P(38);
        c->unbewehrt = m < -0.1;
        if (c->modus == 1 && !c->brand && c->o[1] && static_cast<int>(m) > 0) {
            r->Mindestbewehrung = m;
            const int i = static_cast<int>(m);
            r->Bewehrung_Option = i == 2 ? 1 : (i == 3 ? 2 : 0);
        }
        // Overrides the option chosen just above, so the order matters.
        if (c->kind == 6) r->Bewehrung_Option = 2;
        // An input of 0.1 or less counts as not given and falls back to 8 percent.
        r->Hoechstbewehrung = c->F(105) > 0.1f ? c->F(105) : 8.0;
        // Reads the material set, so Materialien must have run before.
        r->Grenz_Druckzonenhoehe =
            c->kind == 2 ? Calc_Grenz_Druckzonenhoehe(&r->Materialien, r->Grenz_Druckzonenhoehe) : 0.0;
    } else {
        if (c->modus == 1 && !c->brand && static_cast<int>(c->F(32)) == 2) r->Mindestbewehrung = 0.8;
        r->Hoechstbewehrung = c->F(105) > 0.1f
                                  ? c->F(105)
                                  : (r->Materialien.Beton[0].Klassenindex != 0 ? 9.0 : 5.0);
    }
    r->Treiber_Option = 0;
    r->Mindestbewehrung_Prozent = r->Hoechstbewehrung_Prozent = 1;
    // A factor of 0 is set only in mode 2 of a current code with option word 3 at 0; everywhere
    // else the forces count in full.
    c->kraftfaktor = (c->neu && c->modus == 2 && c->o[3] == 0) ? 0.0 : 1.0;
}

// Step 9: the groups.
void Gruppen(Bemessung21Fall* c, Calc21Record* r)
{
    const bool polygon = r->Querschnittstyp == Q21_POLYGON;
    for (int k = 0; k < r->Gruppen_Anzahl; ++k) {
        Calc21Gruppe& g = r->Gruppen[k];
        // A polygon without a group list is treated like the other shapes and gets its maximum
        // from the limit and the fixed area.
        if (polygon && Externer_Querschnitt.Gruppenliste) {
            const ExterneGruppe& x = Externer_Querschnitt.Gruppenliste[k];
            g.Klasse = x.Klasse, g.As_max = x.As_max, g.Gewicht = x.Anteil;
        } else {
            g.Klasse = 1;
            // Percent times m² times 100 gives cm²: 8 percent of 0.15 m² is 120 cm². The limit
            // must therefore be set by Grenzen beforehand.
            g.As_max = r->Hoechstbewehrung * r->Betonflaeche * 100.0;
            g.Gewicht = 1.0;
        }
        // Given reinforcement exists for the first four groups only; further polygon groups start
        // at 0.
        g.As_min = k < 4 ? c->L[k] : 0.0;
    }
    // The shear pass uses this as the lower bound of the stored stirrups.
    r->Buegel_Bestand = c->S;
    r->Abfrage_Modus = 2;
    r->Abfrage_Y = r->Abfrage_Z = r->Abfrage_Winkel = 0.0;
    r->Bewehrungsgrad_Min = r->Bewehrungsgrad_Max = 0.0;
    r->Reserve_Wort = 0;
}

// The shear switch of the case and the shear settings: with the switch, or under a current code
// for the link fatigue of mode 3 (option word 4); otherwise they keep their reset values.
void Schubschalter(Bemessung21Fall* c, Calc21Record* r)
{
    const uint32_t* o = c->o;
    r->Schubbemessung =
        (c->modus == 1 && !c->brand && o[0] && c->P(20) != 0.0f) ? static_cast<int32_t>(o[0]) : 0;
    r->Schub_Schalter = c->neu ? c->schub_b : 0;
    // Without shear design the strut angle and the other shear settings below are not touched, so
    // nothing after this point may be needed by the other proofs.
    if (!r->Schubbemessung && !(c->neu && c->modus == 3 && o[4])) return;
    int32_t* s = r->Schub_Optionen;
    if (c->neu) {
        int verfahren;
        if (c->f40 || c->f90)
            verfahren = o[0] ? (c->F(124) != 0.0f ? 2 : 1) : 0;
        else if (r->Materialien.Normkennung_21)
            verfahren = o[0] ? 1 : 0;
        else
            verfahren = static_cast<int>(c->P(20));
        // The methods above count from 1, with 0 for none; after this step both 0 and 1 end at 0.
        // Only a 2 or more keeps s[0] off regardless of option word 1.
        if (verfahren > 0) --verfahren;
        r->Schub_Verfahren = 0;
        r->Buegel_Stahlklasse = Convert_Stahl_Class(static_cast<int>(c->P(37)), c->generation);
        s[0] = verfahren <= 0 && o[1] ? 1 : 0;
        s[1] = s[2] = s[5] = 0;
        s[7] = static_cast<int32_t>(c->P(134));
        r->Schub_Wert_2 = c->P(203);
        r->Schub_Wert = c->P(209);
        if (c->kind == 6) {
            // The substitute rectangle of the owner of a polygon section.
            const ExternerQuerschnitt& x = Externer_Querschnitt;
            r->Schub_Breite = x.Schub_Breite, r->Schub_Hoehe = x.Schub_Hoehe;
            for (int k = 0; k < 4; ++k) {
                r->Schub_Achsabstaende[k] = x.Schub_Achsabstaende[k];
                // One wall thickness applies to all four sides; 0 is stored when there is none.
                r->Schub_Hohlwerte[k] = x.Schub_Dicke > 0.001 ? x.Schub_Dicke : 0.0;
            }
        }
    } else {
        r->Schub_Verfahren = Get_Schub_Verfahren_Alt(c->F(17), c->F(28));
        r->Buegel_Stahlklasse = static_cast<int32_t>(c->F(27));
        s[0] = Get_Buegel_Variante_Alt(c->F(29), r->Schub_Verfahren);
        // The input counts from 1, the option from 0: an input of 1 gives 0.
        s[1] = static_cast<int32_t>(c->F(30)) - 1;
        s[2] = static_cast<int32_t>(c->F(31));
        s[5] = static_cast<int32_t>(o[3]);
        r->Schub_Wert_2 = r->Schub_Wert = 0.0;
    }
    s[3] = static_cast<int32_t>(o[1]);
    s[4] = static_cast<int32_t>(o[2]);
    s[6] = c->schub_a;
    // The given strut angle. Calc_Schub_21 replaces it for its recomputation and then restores it.
    r->Schub_Winkel = c->P(104);
    r->Schub_Werte[0] = 0.0;
    r->Schub_Werte[1] = r->Schub_Werte[2] = -1.0;
}

// Frees a proof force array and allocates it anew with factor 1.0 in every record.
bool Kraftfeld(Calc21Feld* f, int n, int allocated)
{
    // Only a positive return value counts as failure. The count in use may be smaller than the
    // number allocated; the factor is set in the spare records too, so raising the count later
    // finds them ready.
    if (Alloc_Calc21_Schnittgroessen(f, allocated) > 0) return false;
    f->Anzahl = n;
    for (int k = 0; k < allocated; ++k) Get_Calc21_Schnittgroessen(f)[k].w[0] = 1.0;
    return true;
}

}  // namespace

// Looks a parameter up by its number in the old layout. Other layouts keep it elsewhere and go
// through the translation, so callers can use one number for all of them.
float Bemessung21Fall::P(int n) const
{
    return layout == LAYOUT_ALT ? reals[n] : Get_Param_By_Layout(reals, layout, n);
}

// Marks the sections even when there is no listing to write to, and hands the error class back so
// that callers can report and leave in one statement. The message goes through "%s", so a percent
// sign in it is printed as it stands.
int Abbruch_Bemessung_21(Bemessung21Fall* c, const char* message, int error_class)
{
    if (c->listing) crt_fprintf(c->listing, "%s", message);
    Set_Abschnitt_Proof_Flags(error_class, c->list, c->modus, c->kind);
    return error_class;
}

// The order of the steps is fixed by what they read: materials need the variant, the limits need
// the materials, the groups need the limits, the area and the given reinforcement. Returns 0 on
// success, 2 for unusable input and 6 when memory for the forces runs out. After an error the
// record is only partly filled.
int Setup_Bemessung_21(Bemessung21Fall* c, Calc21Record* r)
{
    Optionen(c);
    Materialien(c, r);
    Querschnitt(c, r);
    if (const char* m = Pruefe(r)) return Abbruch_Bemessung_21(c, m, 2);
    Vorgabe(c);
    Grenzen(c, r);
    Gruppen(c, r);
    Schubschalter(c, r);
    Setup_Brand_21(c, r);
    r->Berechnungsart = B21_BEMESSUNG;
    // Has to follow Gruppen and Schubschalter, whose maximum steel and shear switch it overrides.
    if (c->unbewehrt) {
        if (c->brand)
            return Abbruch_Bemessung_21(
                c, " Abbruch: unbewehrter Querschnitt kann nicht brandbemessen werden !\n", 2);
        // Given steel contradicts an unreinforced section, so the case stops instead of ignoring
        // one of the two inputs.
        for (double l : c->L)
            if (l > 0.001)
                return Abbruch_Bemessung_21(c, " Abbruch: unbewehrter Querschnitt mit Bewehrung ?\n", 2);
        for (int k = 0; k < r->Gruppen_Anzahl; ++k) r->Gruppen[k].As_max = 0.0;
        r->Mindestbewehrung = 0.0;
        r->Schub_Schalter = 0;
    }
    r->Rissnachweis = r->Ermuedungsnachweis = r->Spannungsnachweis = 0;
    // The first failed allocation stops the chain, so the later arrays are then not set up.
    if (!Kraftfeld(&r->Riss_Schnittgroessen, 1, 1) || !Kraftfeld(&r->Ermuedung_Schnittgroessen, 2, 2) ||
        !Kraftfeld(&r->Spannung_Schnittgroessen, 1, 2) || !Kraftfeld(&r->Zusatz_Schnittgroessen, 1, 1))
        return Abbruch_Bemessung_21(c, " Abbruch: Speicherfehler bei den Lasten !\n", 6);
    return 0;
}

// Called for each situation pass after Setup_Bemessung_21, whose variant, factors and unreinforced
// switch it uses. The laws count as calculated when there are three passes, or in a fire case with
// option word 0 at 2 or 3.
int Setup_Materialgesetze_21(Bemessung21Fall* c, Calc21Record* r)
{
    const bool berechnet = c->passes == 3 || (c->brand && (c->o[0] == 2 || c->o[0] == 3));
    return Setup_Bemessung_Gesetze(&r->Materialien, Vorgabe_Von(c), berechnet, c->situation,
                                   c->faktoren, c->unbewehrt);
}
