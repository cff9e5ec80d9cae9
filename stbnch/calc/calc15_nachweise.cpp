// Entry of the uniaxial calculation: checks and completion of a design case, the transformation
// of element forces, the layer areas, the core run and its messages.
#include "stbnch/calc/calc15_nachweise.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "stbnch/calc/calc15_kern.h"
#include "stbnch/calc/calc15_netz.h"
#include "stbnch/calc/eingabe_pruefung.h"
#include "juvlib/juv_heap.h"
#include "material/kriechen.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec69.h"
#include "stbnch/section/querschnitt_kontext.h"
#include "material/stbmat_gesetze.h"
#include "itools/tool_strings.h"

// Completes one design record in place, runs the core on it and returns 0 for success, 1 for a
// refusal or failure and -1 for a stop by the user. Calc_15_Nachweise wraps Nachweise, which
// clears old results, tests the input, settles materials, element forces, proof parameters and
// layer areas in that order, and then starts the core. Some faults end the run at once, while
// others set a flag so that later checks can still list their messages. Unbewehrt and
// Mindestbewehrung_Lagen are globals written during a run, so two calculations must not overlap.
int32_t Unbewehrt = 0;

namespace {

const double kPi = 3.141592653589793;
// Layer areas in m² below this count as empty. The design placeholder of 0.0001 lies well above
// it, so a placeholder is taken as a real layer.
const double kEps = 1.1920929e-7;

// Bar areas (mm²) of the diameters 6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28 and 32 mm.
const double kStabflaeche[12] = {28.2743,  38.4845,  50.2655,  63.6173,  78.5398,  113.0973,
                                 153.938,  201.0619, 314.1593, 490.8739, 615.7522, 804.2477};

// Returns mm². An index outside the table gives 0 instead of reading past it, so an unknown
// diameter ends up as no reinforcement. Index 4, for example, is the 10 mm bar with 78.5398.
double Stab(int index) { return index >= 0 && index < 12 ? kStabflaeche[index] : 0.0; }

// The text goes through a "%s" format, so a percent sign in a message is printed as it stands.
// Without a listing the message is dropped and the calculation goes on.
void Zeile(FILE* listing, const char* text)
{
    if (listing) crt_fprintf(listing, "%s", text);
}

// A range test on the enum: the element kinds must keep consecutive values, and a new kind placed
// between them becomes an element everywhere in this code.
bool Element(int typ) { return typ >= QT_PLATTE && typ <= QT_SCHALE; }

// Drops trailing empty force records from the count.
void Leere_Kraefte_Abschneiden(Calc15Lastsatz* s)
{
    while (s->Anzahl > 0 && s->Kraefte && Is_Leere_Kraft(&s->Kraefte[s->Anzahl - 1])) --s->Anzahl;
}

// The result part of the record back to its start.
void Ergebnisse_Zuruecksetzen(Calc15Record* r)
{
    // Clears by memory layout: whatever is declared from Ergebnis_N up to Brand_Ergebnisse becomes
    // zero. A new result field belongs inside that span and an input field outside it.
    // Brand_Ergebnisse is left out because its pointers must be freed before they are cleared.
    std::memset(&r->Ergebnis_N, 0,
                offsetof(Calc15Record, Brand_Ergebnisse) - offsetof(Calc15Record, Ergebnis_N));
    // The start value is -1 and not 0, so that an entry nobody has set differs from a genuine
    // index 0.
    for (int k = 0; k < 4; ++k) r->Riss_Massgebend[k] = r->Spannung_Massgebend[k] = -1;
    for (int k = 0; k < 4; ++k) {
        if (r->Brand_Ergebnisse.feld[k])
            JUVFree("calc_15", __LINE__, __func__, r->Brand_Ergebnisse.feld[k]);
        // Pointer and count are reset together after the free, so a second reset of the same
        // record does not free the block again.
        r->Brand_Ergebnisse.feld[k] = nullptr;
        r->Brand_Ergebnisse.anzahl[k] = 0;
    }
    // The result array is walked with the count of the force records. It must therefore be at
    // least that long when the record comes in, before any step changes the count.
    if (r->Ergebnisse)
        for (int i = 0; i < r->Schnittgroessen.Anzahl; ++i) Reset_Calc15_Ergebnis(&r->Ergebnisse[i]);
}

// Appends n robustness records (load factor 1, all else 0); false when memory is short.
bool Robustheit_Anhaengen(Calc15Record* r, int n, int nRichtungen)
{
    Calc15Lastsatz& s = r->Schnittgroessen;
    // The capacity can exceed the new count. A shell with 16 records, 4 layers and 8 directions
    // gets room for 16 + 8 = 24 records, while the count rises only to 20.
    const int neu_n = std::max(n, nRichtungen) + s.Anzahl;
    Calc15Kraft* k = nullptr;
    Calc15Ergebnis* e = nullptr;
    if (Alloc_Calc15_Schnittgroessen(&k, neu_n) > 0) return false;
    // Both arrays are obtained before the record is touched. If the second one fails, the first is
    // given back and the caller still holds its old forces and results unchanged.
    if (Alloc_Calc15_Ergebnisse(&e, neu_n) > 0) {
        Free_Calc15_Schnittgroessen(&k);
        return false;
    }
    // Only the forces are carried over. The results start fresh, which is acceptable because the
    // core has not run yet at this point.
    for (int i = 0; i < s.Anzahl; ++i) k[i] = s.Kraefte[i];
    for (int i = 0; i < n; ++i) k[s.Anzahl + i].w[0] = 1.0;
    Free_Calc15_Schnittgroessen(&s.Kraefte);
    Free_Calc15_Ergebnisse(&r->Ergebnisse);
    s.Kraefte = k;
    r->Ergebnisse = e;
    // The count is raised last, since the copy and the placing of the new records both use the old
    // count as their limit and offset.
    s.Anzahl += n;
    return true;
}

// The plain-concrete law of an unreinforced check; false under the old codes and the ÖNORM.
bool Unbewehrter_Beton(Calc15Record* r, bool ec2, FILE* listing)
{
    MaterialSet& m = r->Materialien;
    // The refusal comes before any change to the materials, so a false return leaves the set as it
    // was.
    if (m.Normfamilie == 0 || m.Normkennung_Oenorm) {
        Zeile(listing, " alte Norm: unbewehrter Beton nicht möglich !\n");
        return false;
    }
    // With an annex block, its plain-concrete coefficient replaces Alpha_cc unless the user gave
    // one of at least 0.001. In the other branch the partial factor of the concrete is raised or
    // kept by Calc_Beton_Sicherheitsbeiwert; this also covers a Eurocode set without an annex
    // block.
    if (ec2 && m.Nad) {
        if (m.Anzahl_Beton > 0 && m.Beton[0].Alpha_cc_Vorgabe < 0.001)
            m.Beton[0].Alpha_cc = m.Nad->Alpha_cc_pl;
    } else if (m.Anzahl_Beton > 0) {
        m.Gamma_C = Calc_Beton_Sicherheitsbeiwert(m.Bemessungssituation, m.Beton[0].Fck, m.Gamma_C);
    }
    // The laws were already computed with the values for reinforced concrete. They have to be
    // computed again here, or the core would work with the old Alpha_cc or Gamma_C.
    Calc_Materialgesetze(&m, 0);
    return true;
}

// Switch of a proof force set after its transformation: 0 failed, 2 forces, 1 all zero.
int32_t Transformiert(int result) { return result < 0 ? 0 : result > 0 ? 2 : 1; }

// Every force and element record of the set finite (the element records' inputs 0 .. 9).
bool Satz_Endlich(const Calc15Lastsatz& s)
{
    // A missing array passes as finite, whatever the count says. The same holds for the element
    // records below.
    for (int i = 0; s.Kraefte && i < s.Anzahl; ++i)
        if (!All_Finite(s.Kraefte[i].w, 9)) return false;
    for (int i = 0; s.Elementkraefte && i < s.Anzahl_Elemente; ++i)
        if (!All_Finite(s.Elementkraefte[i].w, 10)) return false;
    return true;
}

// What no calculation can take: an unknown kind or shape, a dimension that is not finite or
// leaves no section (a height or width of 0, a flange as thick as the height, an inner radius as
// large as the radius), axis distances that are negative or put the layers past each other,
// forces that are not finite. EINGABE_...
int Eingabe_Fehler(const Calc15Record* r)
{
    const int typ = r->Querschnittstyp;
    // Another range test on an enum: a new kind of calculation must lie between these two bounds
    // or it is refused here.
    if (r->Berechnungsart < BA_BEMESSUNG || r->Berechnungsart > BA_GEBRAUCH) return EINGABE_ART;
    const double h = r->Hoehe, hf = r->Gurtdicke;
    const double a_o = r->Achsabstand_Oben, a_u = r->Achsabstand_Unten;
    const double achsen[5] = {a_o, a_u, r->Achsabstand_Seite, r->Achsabstand_Oben_2, r->Achsabstand_Unten_2};
    // Only finiteness is required. An area of 0 passes, and the later division by it has its own
    // guard.
    if (!std::isfinite(r->Betonflaeche)) return EINGABE_MASSE;
    // For a circle Hoehe is the radius and Gurtdicke the inner radius, 0 for a solid section. The
    // shared check is called as for a rectangle, and just its results for dimensions and axis
    // distances are used; the position of the bars is tested separately below.
    if (typ == QT_KREIS) {
        // Radius and inner radius; the outer bar ring inside the wall, the inner one inside it.
        const int c = Check_Parametrischer_Querschnitt(EINGABE_RECHTECK, h, h, hf, 0.0, 0.0, 0.0, achsen, 5);
        if (c == EINGABE_MASSE || hf < 0.0 || hf >= h) return EINGABE_MASSE;
        if (c == EINGABE_ACHSEN) return c;
        // With radius 50 and inner radius 30 the wall is 20 thick. Distances of 5 and 5 fit, while
        // 12 and 10 add up to 22 and are refused because the two bar rings would pass each other.
        // A solid circle needs only the outer distance to be smaller than the radius.
        if (a_u >= h - hf || (hf > 0.0 && a_o + a_u >= h - hf)) return EINGABE_BEZUG;
    } else {
        // Elements are checked as rectangles. The mapping would also send an unknown shape there,
        // which is why the next line refuses unknown shapes before the check is called.
        const int form = typ == QT_PLATTENBALKEN ? EINGABE_PLATTENBALKEN : typ == QT_I ? EINGABE_I : EINGABE_RECHTECK;
        if (typ != QT_RECHTECK && typ != QT_PLATTENBALKEN && typ != QT_I && !Element(typ)) return EINGABE_MASSE;
        const int c = Check_Parametrischer_Querschnitt(form, h, r->Breite, hf, r->Gurtbreite, r->Untergurtdicke,
                                                       r->Untergurtbreite, achsen, 5);
        if (c != EINGABE_OK) return c;
        // Elements have a second pair of layers that must not meet either. With a height of 20,
        // second distances of 12 and 10 are refused.
        if (Element(typ) && r->Achsabstand_Oben_2 + r->Achsabstand_Unten_2 >= h) return EINGABE_BEZUG;
    }
    const double netz[6] = {r->Netzwinkel, r->Netzoeffnungswinkel, r->Netzpunkt_X1, r->Netzpunkt_Y1,
                            r->Netzpunkt_X2, r->Netzpunkt_Y2};
    if (Element(typ) && !All_Finite(netz, 6)) return EINGABE_MASSE;
    const double dehnung[2] = {r->Dehnung_Vorgabe_1, r->Dehnung_Vorgabe_2};
    // The given strains are inputs of this one kind of calculation, so leftover values in them do
    // not block the others.
    if (r->Berechnungsart == BA_SCHNITTGROESSEN && !All_Finite(dehnung, 2)) return EINGABE_KRAEFTE;
    if (!Satz_Endlich(r->Schnittgroessen)) return EINGABE_KRAEFTE;
    // Each proof's force set is paired with its switch. The set of a proof that is switched off is
    // not examined, so unused data in it cannot stop the calculation.
    const struct {
        int32_t schalter;
        const Calc15Lastsatz* satz;
    } saetze[] = {{r->Rissnachweis, &r->Lastsatz_Riss}, {r->Ermuedungsnachweis, &r->Lastsatz_Ermuedung},
                  {r->Spannungsnachweis, &r->Lastsatz_Spannung}, {r->Dichtheitsnachweis, &r->Lastsatz_Dichtheit},
                  {r->Brandbemessung, &r->Lastsatz_Brand}};
    for (const auto& z : saetze)
        if (z.schalter && !Satz_Endlich(*z.satz)) return EINGABE_KRAEFTE;
    return EINGABE_OK;
}

}  // namespace

// Returns the notional size 2A/u in cm, from an area in m² and dimensions in cm. A value of at
// least 0.001 given by the user wins. For a rectangle of 30 by 50 with 0.15 m², the area is 1500
// cm² and the perimeter 160 cm, which gives 18.75 cm. Without a concrete class the result is 0.
double Calc_Wirksame_Dicke_15(Calc15Record* r)
{
    if (r->Materialien.Anzahl_Beton < 1) return 0.0;
    BetonKlasse& b = r->Materialien.Beton[0];
    if (b.Wirksame_Dicke >= 0.001) return b.Wirksame_Dicke;
    // The perimeter exposed to drying; a circle or ring dries on its outer surface only.
    double u = 0.0;
    switch (r->Querschnittstyp) {
    case QT_RECHTECK: u = 2.0 * (r->Hoehe + r->Breite); break;
    case QT_PLATTENBALKEN: u = 2.0 * (r->Hoehe + r->Gurtbreite); break;
    case QT_I:
        u = 2.0 * (r->Hoehe + r->Gurtdicke + r->Untergurtdicke + r->Gurtbreite +
                   r->Untergurtbreite - 2.0 * r->Breite);
        break;
    // Hoehe is the radius here, so this is the outer circumference.
    case QT_KREIS: u = 2.0 * kPi * r->Hoehe; break;
    default: u = 2.0 * r->Breite; break;
    }
    // The stored thickness also selects the source: about 0 means that area and perimeter are
    // overwritten from the section, while a negative value keeps those the user entered and fills
    // in only the missing ones.
    if (std::fabs(b.Wirksame_Dicke) < 0.001) {
        b.Flaeche = 10000.0 * r->Betonflaeche;
        b.Umfang = u;
    } else {
        if (b.Flaeche < 0.001) b.Flaeche = 10000.0 * r->Betonflaeche;
        if (b.Umfang < 0.001) b.Umfang = u;
    }
    return b.Umfang > 0.0 ? 2.0 * b.Flaeche / b.Umfang : 0.0;
}

// Turns the core's code into the entry's return value and lists the reason. Code 10 is a stop by
// the user and stays distinct from a failure, as -1 against 1.
int Map_Kern_Ergebnis_15(int code, FILE* listing)
{
    if (code == 0) return 0;
    if (code == 10) {
        Zeile(listing, " Programmabbruch durch den Anwender !\n");
        return -1;
    }
    // Indexed directly by the core's code. Slot 0 is just a filler, because code 0 has already
    // returned above.
    static const char* const kTexte[7] = {
        nullptr,
        " Allgemeiner Fehler !\n",
        " Fehler beim Querschnitterstellen !\n",
        " Fehler beim Sicherheitsnachweis !\n",
        " Fehler beim Dehnungszustand !\n",
        " Fehler bei der Berechnung der Spannungsresultierenden !\n",
        " Fehler bei der Bemessung !\n"};
    // Codes of the proof routines and any other value are failures too.
    Zeile(listing, code >= 1 && code <= 6 ? kTexte[code] : " Allgemeiner Fehler !\n");
    Zeile(listing, " !!! Programmabbruch !!!\n");
    return 1;
}

namespace {

// The entry's steps; *umgeschaltet tells whether mode 2 switched the set's partial factors.
int Nachweise(Calc15Record* r, FILE* listing, bool* umgeschaltet)
{
    MaterialSet& m = r->Materialien;
    const int typ = r->Querschnittstyp;
    const int modus = r->Berechnungsart;
    // These counts steer the rest of the run: directions and sets go to the force transformation,
    // directions and layers to the core. The start values are those of a beam or column: one
    // direction, a bottom and a top layer.
    int nRichtungen = 1, nSaetze = 1, nLagen = 2;
    if (typ == QT_PLATTE) nRichtungen = 4, nSaetze = 2, nLagen = 4;
    if (typ == QT_SCHEIBE) nRichtungen = 2, nSaetze = 2, nLagen = 4;
    if (typ == QT_SCHALE) nRichtungen = 8, nSaetze = 2, nLagen = 4;
    const bool ec2 = m.Normkennung_EC2 || m.Normkennung_21;
    // The number that selects the rules in the safety factor and creep routines. Normkennung_EC2
    // takes precedence when both flags are set, and 1 stands for neither.
    const int familie = m.Normkennung_EC2 ? 4 : m.Normkennung_21 ? 21 : 1;
    const bool gebrauch = modus == BA_BEMESSUNG || modus == BA_GEBRAUCH;
    BetonKlasse* beton = m.Anzahl_Beton > 0 ? &m.Beton[0] : nullptr;
    // Collects faults that do not have to stop the checks at once. It is evaluated only after the
    // input is complete, so one run can report several problems.
    bool fehler = false;
    // Common way out for refused input. It trims the trailing empty force records, so the caller
    // gets back a count that ends at the last record with content.
    auto fehler_exit = [&]() {
        Leere_Kraefte_Abschneiden(&r->Schnittgroessen);
        return 1;
    };

    // Runs before the input test, so a refused case does not show the results of an earlier run.
    // The mode that derives forces from given strains skips it and keeps what the record holds.
    if (modus != BA_SCHNITTGROESSEN) Ergebnisse_Zuruecksetzen(r);
    if (const int code = Eingabe_Fehler(r)) {
        Zeile(listing, Get_Eingabe_Fehlertext(code));
        return fehler_exit();
    }

    // Proofs the code family cannot run.
    if (gebrauch) {
        if (m.Normfamilie == 0) {
            if (r->Spannungsnachweis) {
                Zeile(listing, " DIN 1045: Spannungsnachweis nicht erforderlich !\n");
                r->Spannungsnachweis = 0;
            }
            r->Dichtheitsnachweis = 0;
        } else if (m.Normfamilie == 1 && m.Normkennung_Oenorm) {
            if (r->Ermuedungsnachweis) {
                Zeile(listing, " Önorm B 4700: Ermüdungsnachweis nicht implentiert !\n");
                r->Ermuedungsnachweis = 0;
            }
            if (r->Spannungsnachweis) {
                Zeile(listing, " Önorm B 4700: Spannungsnachweis nicht erforderlich !\n");
                r->Spannungsnachweis = 0;
            }
            r->Dichtheitsnachweis = 0;
        }
        // Evaluated after the switches above were cleared. A case under DIN 1045 whose only proof
        // was the stress proof therefore gets both messages and is refused. The Dichtheitsnachweis
        // counts only in variant 1.
        if (modus == BA_GEBRAUCH && !r->Rissnachweis && !r->Ermuedungsnachweis &&
            !r->Spannungsnachweis && !(r->Dichtheitsnachweis && r->Dichtheit_Variante == 1)) {
            Zeile(listing, " Kein Nachweis im Gebrauchszustand definiert !\n");
            fehler = true;
        }
    }

    // Materials, creep and shrinkage.
    if (m.Normfamilie == 1 && beton) {
        // The partial factors come first because the material laws computed below are built from
        // them.
        Get_Sicherheitsbeiwerte(familie, beton->Fck, m.Bemessungssituation, &m.Gamma_C,
                                &m.Gamma_S, m.Nad);
        // Only elements without a given limit get a computed one. Other sections take the record's
        // value as it is, even 0.
        if (Element(typ) && r->Grenz_Druckzonenhoehe < 0.001)
            m.Grenz_xd = Calc_Grenz_Druckzonenhoehe(&m, m.Grenz_xd);
        else
            m.Grenz_xd = r->Grenz_Druckzonenhoehe;
        Calc_Materialgesetze(&m, 0);
        if (beton->Kriechen_Ein || beton->Schwinden_Ein) {
            const double h0 = Calc_Wirksame_Dicke_15(r);
            // Humidity is held within 40 to 100 percent before both formulas use it, so an entry
            // of 30 is calculated as 40.
            beton->Luftfeuchte = std::clamp(beton->Luftfeuchte, 40.0, 100.0);
            // Sets the code type as state inside the creep module, so it must precede the creep
            // and shrinkage calls.
            Set_Kriech_Normtyp(familie);
            // The thickness goes in as mm, hence the factor 10. The loading age is capped at the
            // end time 25550, so that loading cannot begin after the end of the period.
            // Kriechbeiwert then scales the computed value.
            if (beton->Kriechen_Ein)
                beton->Kriechzahl =
                    Calc_Kriechzahl(beton->Luftfeuchte, beton->Zementklasse, 10.0 * h0,
                                    std::min(beton->Belastungsalter, 25550.0), 25550.0,
                                    beton->Fcm) *
                    beton->Kriechbeiwert;
            if (beton->Schwinden_Ein)
                beton->Schwindmass = Calc_Schwinddehnung(beton->Luftfeuchte, beton->Zementklasse,
                                                         10.0 * h0, 0.0, 25550.0, beton->Fcm,
                                                         beton->Fck);
        }
    }
    // Comes after the laws have been computed, because it exchanges the factors of the finished
    // set. The flag tells Calc_15_Nachweise to undo the exchange.
    if (modus == BA_DEHNUNG && m.Normfamilie == 1)
        *umgeschaltet = Switch_Material_Safety_Factors(&m, m.Gamma_C, m.Gamma_S, 0) != 0;

    // Unreinforced concrete and circular sections.
    if (modus == BA_BEMESSUNG) {
        Unbewehrt = r->Bemessungsmodus == 4;
        if (typ == QT_KREIS) {
            // Design mode 1 is not offered for circles and falls back to mode 0. Modes 2 and 3
            // need two bar rings: a solid circle also falls back to 0, while a ring with neither
            // axis distance given is an error.
            if (r->Bemessungsmodus == 1) {
                r->Bemessungsmodus = 0;
                Zeile(listing, " Kreis(ring)-Querschnitt: unsymmetrischer Bemessungsmodus !\n");
            } else if (r->Bemessungsmodus == 2 || r->Bemessungsmodus == 3) {
                if (r->Gurtdicke < 0.001) {
                    r->Bemessungsmodus = 0;
                    Zeile(listing, " Kreis-Querschnitt: Bemessungsmodus überprüfen !\n");
                } else if (r->Achsabstand_Oben < 0.001 && r->Achsabstand_Unten < 0.001) {
                    Zeile(listing, " Kreisring-Querschnitt: Achsabstände für zweilagigen\n"
                                   " Berechnungsmodus überprüfen !\n");
                    fehler = true;
                }
            }
        }
    } else if (modus == BA_NACHWEIS) {
        // A check counts as unreinforced when all four given values are below 0.001. They are
        // still in the user's unit here, be it percent, number of bars or cm²; the conversion
        // follows further down.
        Unbewehrt = 1;
        for (double v : r->Bewehrung_Vorgabe)
            if (v >= 0.001) Unbewehrt = 0;
    }
    if (typ == QT_KREIS && r->Umschnuert) {
        if (m.Normfamilie == 1) {
            r->Umschnuert = 0;
            Zeile(listing, " Umschnürte Druckglieder: z.Z. nur nach DIN 1045 (7.88) !\n");
        } else if (m.Normfamilie == 0) {
            if (beton && beton->Klassenindex < 1) {
                r->Umschnuert = 0;
                Zeile(listing, " Umschnürte Druckglieder: Betonfestigkeitsklasse ‗ B25 !\n");
            }
            // Slenderness of a circle, where Untergurtdicke holds the buckling length in m and
            // Hoehe the radius in cm. The radius of gyration is half the radius, so the ratio is
            // 200 times length over radius. A length of 5 with radius 20 gives exactly 50 and
            // keeps the confinement, while 6 gives 60 and drops it.
            if (r->Hoehe > 0.0 && 200.0 * r->Untergurtdicke / r->Hoehe > 50.0) {
                r->Umschnuert = 0;
                Zeile(listing, " Umschnürte Druckglieder: Schlankheit ¾ 50 !\n");
            }
        }
    }

    // Plate, membrane and shell elements.
    if (Element(typ)) {
        if (modus == BA_SCHNITTGROESSEN) {
            Zeile(listing,
                  " Mehrere Bewehrungsrichtungen: Spannungsresultierende nicht ermittelbar !\n");
            fehler = true;
        }
        // A shell is moved to method 2 before the mesh tests, so the restriction to orthogonal
        // meshes no longer concerns it.
        if (typ == QT_SCHALE &&
            (r->Transformationsverfahren == 0 || r->Transformationsverfahren == 1)) {
            Zeile(listing, " Transformation der Schnittgrößen nur nach 'Thürlimann' möglich !\n");
            r->Transformationsverfahren = 2;
        } else if (r->Transformationsverfahren == 1 && r->Netzgeometrie > 1) {
            // Two cases share this message. A mesh geometry above 1 cannot be corrected and ends
            // the run, while a plain mesh with another opening angle is set to 90 degrees and
            // calculated.
            Zeile(listing,
                  " Transformationsverfahren gilt nur für ein orthogonales Bewehrungsnetz !\n");
            return fehler_exit();
        } else if (r->Transformationsverfahren == 1 && r->Netzgeometrie == 0 &&
                   r->Netzoeffnungswinkel != 90.0) {
            Zeile(listing,
                  " Transformationsverfahren gilt nur für ein orthogonales Bewehrungsnetz !\n");
            r->Netzoeffnungswinkel = 90.0;
        }
        // An opening angle of about 0 would make both bar directions coincide. It is lifted to a
        // tiny value before the transformation reads it.
        if (std::fabs(r->Netzoeffnungswinkel) < 0.001) r->Netzoeffnungswinkel = 0.001;
        if (Transform_Netzkraefte_Lastsatz(r, &r->Schnittgroessen, nRichtungen, nSaetze,
                                           NETZ_HAUPTSATZ) < 0)
            return fehler_exit();
        // The table holds pointers to the switches, so that the loop can write the outcome of each
        // transformation back into the record.
        struct {
            int32_t* schalter;
            Calc15Lastsatz* satz;
            int zweck;
        } saetze[] = {{&r->Rissnachweis, &r->Lastsatz_Riss, NETZ_NACHWEIS},
                      {&r->Ermuedungsnachweis, &r->Lastsatz_Ermuedung, NETZ_ERMUEDUNG},
                      {&r->Spannungsnachweis, &r->Lastsatz_Spannung, NETZ_NACHWEIS},
                      {&r->Dichtheitsnachweis, &r->Lastsatz_Dichtheit, NETZ_NACHWEIS},
                      {&r->Brandbemessung, &r->Lastsatz_Brand, NETZ_NACHWEIS}};
        // The outcome becomes the new switch value, and later steps depend on it. If the fatigue
        // set turns out all zero, the switch becomes 1, and a design under the newer codes then
        // reports missing load combinations and turns the proof off. A failed transformation gives
        // 0 and removes the proof without ending the run.
        for (auto& s : saetze) {
            if (!*s.schalter) continue;
            if (s.satz == &r->Lastsatz_Dichtheit && r->Dichtheit_Variante != 1) continue;
            *s.schalter = Transformiert(
                Transform_Netzkraefte_Lastsatz(r, s.satz, nRichtungen, nSaetze, s.zweck));
        }
    }

    // Minimum and maximum reinforcement ratio.
    r->Mindestbewehrungsgrad = 0.0;
    if (gebrauch) {
        if (modus == BA_BEMESSUNG && Unbewehrt) {
            if (!Unbewehrter_Beton(r, ec2, listing)) fehler = true;
        } else if (modus == BA_BEMESSUNG && m.Normfamilie == 1 &&
                   r->Mindestbewehrung_Option > 0.001) {
            if (typ == QT_SCHEIBE) r->Mindestbewehrung_Option = 3.1;
            if (typ == QT_PLATTE) r->Mindestbewehrung_Option = 2.1;
            // The whole part of the option selects the kind: 2.1 gives 2 and 3.1 gives 3. A slab
            // therefore qualifies for the robustness records and a membrane does not. They are
            // appended after the force transformation, one per layer, so they do not pass through
            // it.
            const int art = static_cast<int>(r->Mindestbewehrung_Option);
            // The annex block carries no switch for the robustness reinforcement: under the
            // Eurocode flags it is not appended.
            if ((typ == QT_PLATTE || art == 1 || art == 2) && !ec2 && !m.Normkennung_Oenorm &&
                !Robustheit_Anhaengen(r, nLagen, nRichtungen)) {
                Zeile(listing, " Speicherfehler\n");
                r->Mindestbewehrung_Option = 0.0;
            }
            r->Mindestbewehrungsgrad = 1.0;
        } else if (modus == BA_BEMESSUNG && m.Normfamilie == 0 && r->Mindestgrad_Vorgegeben == 1) {
            r->Mindestbewehrungsgrad = r->Mindestbewehrung_Option;
        }
        // The maximum as a percentage of the concrete area. An absolute value is in cm²: 60 on an
        // area of 0.15 m² gives 4 percent. Without a concrete area the limit becomes 100.
        double grad = r->Hoechstgrad_In_Prozent == 1
                          ? r->Hoechstbewehrung
                          : (r->Betonflaeche > 0.0
                                 ? r->Hoechstbewehrung * 0.0001 / r->Betonflaeche * 100.0
                                 : 100.0);
        grad = std::min(grad, 100.0);
        r->Hoechstbewehrungsgrad = grad;
        // Keeps the minimum from exceeding the maximum when the user sets a very low upper limit.
        r->Mindestbewehrungsgrad = std::min(r->Mindestbewehrungsgrad, grad);
    }
    // The check mode is not covered by the block above, so its switch to the plain-concrete law
    // happens here.
    if (modus == BA_NACHWEIS && Unbewehrt && !Unbewehrter_Beton(r, ec2, listing)) fehler = true;

    // Proof parameters.
    if (gebrauch) {
        if (m.Normfamilie == 0) {
            r->Brandbemessung = r->Dichtheitsnachweis = r->Feuerwiderstand_Nachweis = 0;
        }
        if (r->Rissnachweis && r->Riss_Verfahren >= 0) {
            bool breite = true;
            if (m.Normfamilie == 1 && m.Normkennung_Oenorm && r->Riss_Verfahren == 4)
                r->Riss_Verfahren = 1;
            // Method 0 limits a strain and not a crack width. It reads that strain from
            // Riss_Durchmesser_Unten and skips the test for a missing width below.
            if (r->Riss_Verfahren == 0) {
                breite = false;
                if (r->Riss_Durchmesser_Unten < 0.001) {
                    Zeile(listing, " Rissnachweis: zul. Dehnung ?\n");
                    fehler = true;
                }
            } else if (m.Normfamilie == 1) {
                if (r->Riss_Klasse >= 0) r->Riss_Klasse = -1;
                if (r->Rissbreite < 0.001) r->Rissbreite = r->Rissbreite_Vorgabe;
            } else if (r->Riss_Verfahren == 1 || r->Riss_Verfahren == 4) {
                const int k = r->Riss_Klasse;
                if (k < 0) {
                    r->Rissbreite = r->Rissbreite_Vorgabe;
                    fehler = true;
                } else {
                    // Under the old code the class fixes the width and overwrites the user's
                    // value: 0.4 for class 0, 0.25 for 1 to 3, 0.2 for 4 and 0.15 above.
                    const double w = k == 0 ? 0.4 : k <= 3 ? 0.25 : k == 4 ? 0.2 : 0.15;
                    r->Rissbreite_Vorgabe = r->Rissbreite = w;
                }
            } else {
                r->Rissbreite = r->Rissbreite_Vorgabe;
            }
            if (breite && r->Rissbreite_Vorgabe < 0.001) {
                Zeile(listing, " Rissnachweis: Rissbreite ?\n");
                fehler = true;
            }
        }
        if (r->Ermuedungsnachweis) {
            // With switch value 1 the stress range comes from the load cases of the main set, and
            // a range needs at least two of them.
            if (r->Ermuedungsnachweis == 1 && r->Schnittgroessen.Anzahl <= 1) {
                Zeile(listing, " Schwingnachweis: Anzahl Lastfälle ‗ 2 !\n");
                fehler = true;
            }
            if (m.Normfamilie == 1) {
                r->Schwingbreite_Gewaehlt =
                    r->Ermuedung_Variante ? r->Schwingbreite_2 : r->Schwingbreite_1;
                // A missing permitted range is an error only if the check against it is requested;
                // the chosen value is stored in either case.
                if (r->Ermuedung_Pruefen && r->Schwingbreite_Gewaehlt < 0.001) {
                    Zeile(listing, " Schwingnachweis: Schwingbreite ?\n");
                    fehler = true;
                }
                if (r->Ermuedung_Querkraft) {
                    r->Schwingbreite_Querkraft_Gewaehlt = r->Ermuedung_Variante
                                                              ? r->Schwingbreite_Querkraft_2
                                                              : r->Schwingbreite_Querkraft_1;
                    if (r->Ermuedung_Pruefen && r->Schwingbreite_Querkraft_Gewaehlt < 0.001) {
                        Zeile(listing, " Ermüdungsnachweis: Schwingbreite für Querkraft ?\n");
                        fehler = true;
                    }
                }
                // Variant 1 fixes the steel factor at 1.0 and overrides an entry. Otherwise an
                // entry is kept, and a missing one takes the factor of the material set. The
                // concrete factor has no such exception.
                if (r->Ermuedung_Variante == 1)
                    r->Ermuedung_Teilsicherheit_Stahl = 1.0;
                else if (r->Ermuedung_Teilsicherheit_Stahl < 0.001)
                    r->Ermuedung_Teilsicherheit_Stahl = m.Gamma_S;
                if (r->Ermuedung_Teilsicherheit_Beton < 0.001)
                    r->Ermuedung_Teilsicherheit_Beton = m.Gamma_C;
            } else {
                r->Schwingbreite_Gewaehlt = r->Schwingbreite;
                if (r->Schwingbreite_Gewaehlt < 0.001) {
                    Zeile(listing, " Schwingnachweis: Schwingbreite ?\n");
                    fehler = true;
                }
                if (r->Ermuedung_Teilsicherheit_Stahl < 0.001)
                    r->Ermuedung_Teilsicherheit_Stahl = 1.0;
                r->Ermuedung_Querkraft = 0;
            }
        }
        if (r->Spannungsnachweis && beton) {
            // Clears the options where they do not apply, so values left from another code do not
            // reach the core.
            if (m.Normfamilie == 0 || !m.Normkennung_Variante)
                r->Spannung_Option_1 = r->Spannung_Option_2 = 0;
            const double fck = beton->Fck;
            // Multiplying the design strength by its partial factor gives back the yield strength:
            // 434.8 times 1.15 is about 500. Without a steel the value is 0, and the guard below
            // then avoids a division by it.
            const double f = m.Anzahl_Stahl > 0 ? m.Stahl[0].Fyd * m.Gamma_S : 0.0;
            // Whichever form the user gave, the other is derived, so both are consistent
            // afterwards. With fck 30, a factor of 0.6 gives a limit of 18, and an absolute limit
            // of 18 gives back 0.6. The steel limit follows the same pattern.
            if (r->Betongrenze_Absolut == 1)
                r->Betongrenze_Faktor = fck > 0.0 ? r->Betongrenze / fck : 0.0;
            else
                r->Betongrenze = fck * r->Betongrenze_Faktor;
            if (r->Stahlgrenze_Absolut == 1)
                r->Stahlgrenze_Faktor = f > 0.0 ? r->Stahlgrenze / f : 0.0;
            else
                r->Stahlgrenze = f * r->Stahlgrenze_Faktor;
        }
        if (r->Dichtheitsnachweis) {
            // Variant 0 switches the extra proof off for these shapes and codes while
            // Dichtheitsnachweis itself stays set.
            if (typ == QT_PLATTENBALKEN || typ == QT_I || typ == QT_KREIS || typ == QT_SCHEIBE ||
                m.Normfamilie == 0 || m.Normkennung_Oenorm) {
                r->Dichtheit_Variante = 0;
            } else if (r->Dichtheit_Variante == 1) {
                if (r->Dichtheit_Untervariante == 1) {
                    if (r->Dichtheit_Beiwert_2 < 0.001) r->Dichtheit_Beiwert_2 = 1.25;
                    if (r->Dichtheit_Beiwert_1 < 0.001) r->Dichtheit_Beiwert_1 = 1.5;
                    if (r->Dichtheit_Druckzone < 0.001) r->Dichtheit_Druckzone = 20.0;
                } else if (r->Dichtheit_Druckzone < 0.001) {
                    r->Dichtheit_Druckzone = 30.0;
                }
            }
        }
        if (r->Feuerwiderstand_Nachweis) {
            if (m.Normfamilie != 1 || m.Normkennung_Oenorm || m.Normkennung_21 ||
                m.Normkennung_Variante) {
                r->Feuerwiderstand_Verfahren = 0;
            } else if (r->Feuerwiderstand_Verfahren == 1 || r->Feuerwiderstand_Verfahren == 3) {
                // Method 3 is not available for elements and becomes 1. This has to precede the
                // choice of the table, which depends on the method.
                if (r->Feuerwiderstand_Verfahren == 3 && Element(typ))
                    r->Feuerwiderstand_Verfahren = 1;
                if (r->Brand_Lastfaktor < 0.001) r->Brand_Lastfaktor = 0.7;
                const bool flaeche = typ == QT_SCHEIBE || typ == QT_SCHALE;
                // A table is selected only if the user chose none. For walls and shells this
                // choice also fills in a missing Brand_Faktor, which the next step evaluates.
                if (r->Feuerwiderstand_Tabelle == 0) {
                    if (m.Normkennung_EC2)
                        r->Feuerwiderstand_Tabelle = typ == QT_PLATTE ? 58
                                                     : flaeche        ? 541
                                                     : r->Feuerwiderstand_Verfahren == 3 ? 57
                                                                                         : 521;
                    else
                        r->Feuerwiderstand_Tabelle = typ == QT_PLATTE ? 912 : flaeche ? 35 : 31;
                    if (flaeche && r->Brand_Faktor < 0.001)
                        r->Brand_Faktor = m.Normkennung_EC2 ? 0.7 : 1.0;
                }
                // Depends on the default just set: a wall with an automatic table now has a
                // factor, so the rule value is 1.0, while a section without one gets 0.7. With a
                // class given, the value replaces the user's entry, except that table 57 fixes
                // 0.7; without a class it fills only a gap.
                const double regel = r->Brand_Faktor >= 0.001 ? 1.0 : 0.7;
                if (r->Feuerwiderstand_Klasse >= 0)
                    r->Brand_Ausnutzung = r->Feuerwiderstand_Tabelle == 57 ? 0.7 : regel;
                else if (r->Brand_Ausnutzung < 0.001)
                    r->Brand_Ausnutzung = regel;
            }
        }
    }

    // Design mode: layer placeholders, net factor, load combinations, fire design, shear.
    if (modus == BA_BEMESSUNG) {
        // The areas are not known before a design, so each layer starts with 1 cm² as a sign that
        // it exists. Layers without an axis distance are set back to 0 further down, and the test
        // for an empty section relies on that.
        r->Bewehrung_Lage[0] = r->Bewehrung_Lage[1] = 0.0001;
        if (nLagen == 4) r->Bewehrung_Lage[2] = r->Bewehrung_Lage[3] = 0.0001;
        r->Netz_Schubanteil = Element(typ) ? std::clamp(r->Netz_Schubanteil, 0.0, 1.0) : 0.0;
        if (m.Normfamilie == 0) {
            if (r->Schubnachweis) {
                r->Buegel_Je_Richtung = 0;
                if (r->Buegelstahl_Index >= 3 && r->Buegelstahl_Index != 13)
                    r->Buegelstahl_Index = 2;
            }
        } else {
            // In the newer codes a switch value of 1 means that the proof has no load combination
            // of its own. The proof is then turned off with a message, and the design itself
            // continues. The crack proof is affected only with combination 2.
            if (r->Rissnachweis == 1 && r->Riss_Kombination == 2) {
                Zeile(listing, " Rissnachweis - Lastkombination ?\n Wird deaktiviert !\n");
                r->Rissnachweis = 0;
            }
            if (r->Ermuedungsnachweis == 1) {
                Zeile(listing, " Ermüdungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n");
                r->Ermuedungsnachweis = 0;
            }
            if (r->Spannungsnachweis == 1) {
                Zeile(listing, " Spannungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n");
                r->Spannungsnachweis = 0;
            }
            if (r->Dichtheitsnachweis == 1 && r->Dichtheit_Variante == 1) {
                Zeile(listing,
                      " Dichtigkeitsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n");
                r->Dichtheitsnachweis = 0;
            }
            if (r->Brandbemessung && m.Normkennung_Oenorm) {
                r->Brandbemessung = 0;
            } else if (r->Brandbemessung) {
                m.Betonabzug = 0;
                if (typ != QT_RECHTECK && typ != QT_PLATTENBALKEN && typ != QT_KREIS) {
                    Zeile(listing, " Brandschutzbemessung - Querschnittstyp ?\n Bemessung wird "
                                   "nicht durchgeführt !\n");
                    r->Brandbemessung = 0;
                } else {
                    if (beton) r->Brand_Rohdichte = std::max(r->Brand_Rohdichte, beton->Rohdichte);
                    // A negative method means that temperatures and damage depths are given
                    // directly. They only get lower bounds, such as 20 degrees; the other methods
                    // calculate a temperature profile and need the thermal inputs below.
                    if (r->Brand_Verfahren < 0) {
                        r->Brand_Betontemperatur = std::max(r->Brand_Betontemperatur, 20.0);
                        for (double& t : r->Brand_Stahltemperatur) t = std::max(t, 20.0);
                        for (double& t : r->Brand_Schaedigungstiefe) t = std::max(t, 0.0);
                    } else {
                        r->Waermeuebergang = std::max(r->Waermeuebergang, 0.0);
                        r->Emissivitaet = std::clamp(r->Emissivitaet, 0.0, 1.0);
                        r->Brand_Randstreifen = std::max(r->Brand_Randstreifen, 0.0);
                        if (r->Brand_Verfahren == 1) {
                            if (r->Brand_Grenztemperatur < 0.001) r->Brand_Grenztemperatur = 500.0;
                        } else {
                            r->Brand_Zonen = std::max(r->Brand_Zonen, 3);
                            if (r->Brand_Verfahren == 2 || r->Brand_Verfahren == 3)
                                r->Brand_Zonenverfahren = 1;
                        }
                        // Brand_Seiten is a bit mask of the exposed sides. A circle cannot be
                        // heated on single sides, so any entry becomes 15, all four bits. For a
                        // T-beam, bit 8 brings in bits 1 and 2, so 8 becomes 11.
                        if (typ == QT_KREIS && r->Brand_Seiten) r->Brand_Seiten = 15;
                        if (typ == QT_PLATTENBALKEN && (r->Brand_Seiten & 8)) r->Brand_Seiten |= 3;
                        if (!r->Brand_Seiten) {
                            Zeile(listing, " Brandschutzbemessung - Brandseite ?\n "
                                           "Temperaturprofil kann nicht ermittelt werden !\n");
                            // Unlike an unsuitable shape, which only drops the fire design, a
                            // missing side also refuses the whole run.
                            r->Brandbemessung = 0;
                            fehler = true;
                        }
                    }
                }
            }
            if (r->Schubnachweis) {
                if (m.Normkennung_Oenorm) {
                    r->Schub_Zusatzwert_1 = r->Schub_Zusatzwert_2 = 0.0;
                    r->Schub_Zusatzwert_3 = r->Schub_Zusatzwert_4 = 0.0;
                    r->Schub_Beiwert = 1.1;
                    // The shear proof under this code needs a record per direction in the stress
                    // set, whose own proof has been switched off for it. The count is set only
                    // after the allocation succeeded; otherwise the shear proof is dropped.
                    if (r->Lastsatz_Spannung.Anzahl < 1) {
                        if (Alloc_Calc15_Schnittgroessen(&r->Lastsatz_Spannung.Kraefte,
                                                         nRichtungen) > 0) {
                            Zeile(listing, " Schubnachweis - Speicherfehler\n Wird deaktiviert !\n");
                            r->Schubnachweis = 0;
                        } else {
                            r->Lastsatz_Spannung.Anzahl = nRichtungen;
                        }
                    }
                } else if (r->Schub_Beiwert < 0.001) {
                    r->Schub_Beiwert = 1.0;
                }
            }
            // Tested again because a failed allocation above may have cleared the switch.
            if (r->Schubnachweis) {
                int& bi = r->Buegelstahl_Index;
                // The order of these replacements matters. For a beam, index 14 first becomes 6
                // and then 3, because 6 is reserved for slabs, shells and rectangles with a shear
                // option. Indexes 11 and 12 become 13 only at the end, after the test of the steel
                // class for 13.
                if (bi == 14) bi = 6;
                else if (bi > 13) bi = 13;
                const bool ausnahme = typ == QT_PLATTE || typ == QT_SCHALE ||
                                      (typ == QT_RECHTECK && r->Schub_Option > 0);
                if (!ausnahme) {
                    if (bi == 6) bi = 3;
                    else if (bi == 13 && m.Anzahl_Stahl > 0 && m.Stahl[0].Klassenindex == 6)
                        bi = 3;
                }
                if (!m.Normkennung_Oenorm && (bi == 11 || bi == 12)) bi = 13;
                if ((m.Normkennung_Variante && Get_Norm_Variante() == 1) || typ == QT_KREIS) {
                    r->Fugennachweis = 0;
                } else if (r->Fugennachweis) {
                    if (r->Fuge_Vorgabe) {
                        r->Schub_Stegbreite = r->Breite;
                        r->Fuge_Variante = 1;
                        // The joint lies in the narrower part: normally the web width counts, but
                        // if the web is wider than the flange by more than 0.01, the flange width
                        // is used and the variant becomes 2.
                        if (typ == QT_PLATTENBALKEN && r->Breite > r->Gurtbreite + 0.01) {
                            r->Schub_Stegbreite = r->Gurtbreite;
                            r->Fuge_Variante = 2;
                        }
                        r->Fuge_Art = 2;
                        r->Fuge_Kennwert = 0;
                        r->Fuge_Beiwert_1 = 1.0;
                        r->Fuge_Beiwert_2 = 0.0;
                        r->Fuge_Druckstrebenwinkel = r->Druckstrebenwinkel;
                    } else {
                        if (m.Normkennung_Oenorm) r->Fuge_Art = std::min(r->Fuge_Art, 2);
                        if (bi == 6) {
                            r->Fuge_Kennwert = 0;
                            r->Fuge_Beiwert_1 = 1.0;
                            r->Fuge_Beiwert_2 = 0.0;
                        }
                    }
                }
                if (r->Buegelwinkel < 0.001) r->Buegelwinkel = 90.0;
                // Only a circle may keep an angle of its own, and only between 10 and 100. Every
                // other case gets 100.
                if (typ != QT_KREIS || r->Dehnungszustand_Winkel < 10.0 ||
                    r->Dehnungszustand_Winkel > 100.0)
                    r->Dehnungszustand_Winkel = 100.0;
                if (Unbewehrt) r->Buegel_Je_Richtung = 0;
            }
        }
    }

    // Given reinforcement.
    if (gebrauch && m.Normfamilie == 0) r->Vorgabe_Alte_Norm = 1;
    double cm2[4];
    for (int k = 0; k < 4; ++k) {
        const double v = r->Bewehrung_Vorgabe[k];
        // Brings the three kinds of entry to cm². Kind 1 is percent: 1 percent of 0.15 m² gives
        // 15. Kind 2 is a number of bars: 5 bars of 10 mm give 5 times 0.785, about 3.93. Other
        // kinds are taken as cm² already.
        switch (r->Bewehrung_Vorgabeart) {
        case 1: cm2[k] = v * r->Betonflaeche * 100.0; break;
        case 2: cm2[k] = v * 0.01 * Stab(r->Stabdurchmesser_Index[k]); break;
        default: cm2[k] = v; break;
        }
    }
    // The given reinforcement is the layers' minimum of a design (layers bottom, top, bottom 2,
    // top 2).
    const int lage_aus[4] = {1, 0, 3, 2};
    // All four global entries are written on each pass through here. Unused layers and the other
    // modes get 0, so no minimum from an earlier run remains, and negative entries count as 0.
    for (int j = 0; j < 4; ++j)
        Mindestbewehrung_Lagen[j] = gebrauch && j < nLagen ? std::max(cm2[lage_aus[j]], 0.0) : 0.0;
    if (r->Buegel_Vorgabeart == 1)
        r->Buegelbewehrung = r->Buegel_Vorgabe >= 0.001
                                 ? 2.0 * Stab(r->Buegeldurchmesser_Index) / r->Buegel_Vorgabe
                                 : 0.0;
    else
        r->Buegelbewehrung = r->Buegel_Vorgabe;
    // Outside a design the given reinforcement is the real one and goes into the layers in m². The
    // entries are ordered top before bottom and the layers bottom before top, so the indexes are
    // crossed.
    if (modus != BA_BEMESSUNG) {
        r->Bewehrung_Lage[0] = cm2[1] * 0.0001;
        r->Bewehrung_Lage[1] = cm2[0] * 0.0001;
        if (nLagen == 4) {
            r->Bewehrung_Lage[2] = cm2[3] * 0.0001;
            r->Bewehrung_Lage[3] = cm2[2] * 0.0001;
        }
        if (Element(typ)) {
            // If an element's first layer is empty, it takes the area of the second layer on the
            // same side.
            if (r->Bewehrung_Lage[0] < kEps) r->Bewehrung_Lage[0] = r->Bewehrung_Lage[2];
            if (r->Bewehrung_Lage[1] < kEps) r->Bewehrung_Lage[1] = r->Bewehrung_Lage[3];
        }
    }
    const double abstand[4] = {r->Achsabstand_Unten, r->Achsabstand_Oben, r->Achsabstand_Unten_2,
                               r->Achsabstand_Oben_2};
    // The distances are listed in the order of the layers. A layer without an axis distance has no
    // position in the section, so its area is removed whatever the steps above put there.
    for (int k = 0; k < 4; ++k)
        if (abstand[k] < 0.001) r->Bewehrung_Lage[k] = 0.0;
    if (modus == BA_BEMESSUNG && r->Bewehrung_Lage[0] < kEps && r->Bewehrung_Lage[1] < kEps) {
        Zeile(listing, " Bemessung: Eingabeparameter überprüfen !\n");
        return fehler_exit();
    }
    if (modus == BA_SCHNITTGROESSEN) {
        const bool kreis = typ == QT_KREIS;
        // Measures from the top edge, so a circle needs its full diameter. It has one outer bar
        // ring, and the same distance therefore applies at the top and at the bottom.
        const double h = kreis ? 2.0 * r->Hoehe : r->Hoehe;
        const double ao = kreis ? r->Achsabstand_Unten
                                : (Element(typ) ? (r->Achsabstand_Oben + r->Achsabstand_Oben_2) / 2.0
                                                : r->Achsabstand_Oben);
        const double au = kreis ? r->Achsabstand_Unten
                                : (Element(typ) ? (r->Achsabstand_Unten + r->Achsabstand_Unten_2) / 2.0
                                                : r->Achsabstand_Unten);
        const double z1 = r->Dehnung_1_Am_Rand == 1 ? 0.0 : ao;
        const double z2 = r->Dehnung_2_Am_Rand == 1 ? h : h - au;
        const double e1 = r->Dehnung_Vorgabe_1, e2 = r->Dehnung_Vorgabe_2;
        // Straight line through the two given strains. With height 50, distances 5 and strains -2
        // and 3 at the layers, z runs from 5 to 45; the top edge gets -2 - 5 · 5 / 40 = -2.625 and
        // the bottom edge 3.625. If the two points coincide or cross, the strain is constant at
        // the first value.
        auto dehnung = [&](double z) { return z2 > z1 ? e1 + (e2 - e1) * (z - z1) / (z2 - z1) : e1; };
        r->Dehnung_Oben = dehnung(0.0);
        r->Dehnung_Lage_Oben = dehnung(ao);
        r->Dehnung_Lage_Unten = dehnung(h - au);
        r->Dehnung_Unten = dehnung(h);
        // The edge with the smaller strain becomes the reference edge, and the steel strain is
        // taken from the layer on the opposite side. Equal strains count as the case with 90
        // degrees.
        if (r->Dehnung_Oben > r->Dehnung_Unten) {
            r->Dehnungszustand_Winkel = -90.0;
            r->Dehnungszustand_Rand = r->Dehnung_Unten;
            r->Dehnungszustand_Stahl = r->Dehnung_Lage_Oben;
        } else {
            r->Dehnungszustand_Winkel = 90.0;
            r->Dehnungszustand_Rand = r->Dehnung_Oben;
            r->Dehnungszustand_Stahl = r->Dehnung_Lage_Unten;
        }
    }
    // The collected faults take effect here, before the context is allocated, so this exit has
    // nothing to free.
    if (fehler) return fehler_exit();
    // A law the set-up never completed (zero strengths, moduli or strain limits) gives the
    // searches of the core no step to walk with.
    if (!Check_Materialgesetze(&m)) {
        Zeile(listing, " Fehler bei der Materialzuordnung !\n");
        return fehler_exit();
    }

    // Core run on a fresh section context.
    auto* ctx = static_cast<QuerschnittKontext*>(
        JUVCalloc("calc_15", __LINE__, __func__, 1, sizeof(QuerschnittKontext)));
    if (ctx) {
        Init_QuerschnittKontext(ctx);
        // A failed set-up frees the context and clears the pointer, so it ends in the same message
        // as a failed allocation. Elements are set up with type 0, since the section routine does
        // not get their own kinds.
        if (!Setup_QuerschnittKontext(ctx, Element(typ) ? 0 : typ, r->Hoehe, r->Breite,
                                      r->Gurtdicke, r->Gurtbreite, r->Untergurtdicke,
                                      r->Untergurtbreite, r->Achsabstand_Oben,
                                      r->Achsabstand_Unten, -1.0, &m)) {
            JUVFree("calc_15", __LINE__, __func__, ctx);
            ctx = nullptr;
        }
    }
    if (!ctx) {
        Zeile(listing, " Fehler beim Querschnitterstellen !\n");
        Zeile(listing, " !!! Programmabbruch !!!\n");
        return 1;
    }
    // The context is passed by address, so the core can replace or clear it. It is therefore
    // tested again before it is freed here.
    const int code = Calc_Kern_15(r, 0, &ctx, nRichtungen, nLagen);
    if (ctx) JUVFree("calc_15", __LINE__, __func__, ctx);
    return Map_Kern_Ergebnis_15(code, listing);
}

}  // namespace

// Kept apart from Nachweise because that function has many early returns: whichever one is taken,
// the undoing of the factor switch below is reached.
int Calc_15_Nachweise(Calc15Record* r, FILE* listing)
{
    bool umgeschaltet = false;
    const int ergebnis = Nachweise(r, listing, &umgeschaltet);
    // The set's own factors of mode 2 hold for this calculation only: a switch left in place
    // would refuse the switch of every later serviceability chain.
    if (umgeschaltet) Restore_Material_Safety_Factors(&r->Materialien);
    return ergebnis;
}
