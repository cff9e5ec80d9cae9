// Entry of the biaxial calculation: checks and completion of a design case, the section model and
// its lines, the core run and its messages.
#include "stbnch/calc/calc21_nachweise.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "stbnch/calc/calc21_kern.h"
#include "stbnch/section/calc21_modell.h"
#include "stbnch/calc/eingabe_pruefung.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "material/kriechen.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec2.h"
#include "profiles/pluven_anfragen.h"
#include "material/pluven_material.h"
#include "material/stbmat_gesetze.h"
#include "itools/tool_strings.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

const char kQuelle[] = "calc_21";
const char kMaterial[] = " Fehler bei der Materialzuordnung !\n";
const char kGruppen[] = " Abbruch: Bewehrungsgruppen überprüfen !\n";

// A null file drops the message, so callers need no check of their own. The text goes through
// "%s", so a percent sign in it is not read as a format.
void Zeile(FILE* f, const char* text)
{
    if (f) crt_fprintf(f, "%s", text);
}

// Family 0 selects the old-code branches in this file. In the other families the Normkennung flags
// tell the codes apart.
bool Alt(const Calc21Record* r) { return r->Materialien.Normfamilie == 0; }

// Puts the record's result side back to empty before a new run, so that a refused input leaves no
// figures of an earlier calculation. The loop over the results relies on the result array having
// at least as many entries as there are force records.
void Arbeitswerte_Leeren(Calc21Record* r)
{
    std::memset(r->Summenwerte, 0, sizeof r->Summenwerte);
    std::memset(r->Gruppenwerte, 0, sizeof r->Gruppenwerte);
    Reset_Calc21_Nachweisergebnisse(r);
    for (int i = 0; r->Ergebnisse && i < r->Schnittgroessen.Anzahl; ++i) Reset_Calc21_Ergebnis(&r->Ergebnisse[i]);
    Calc21Brandergebnis& b = r->Brand_Ergebnis;
    // The buffers are freed through their own pointers first. The memset below wipes the whole
    // block, and doing it earlier would lose the addresses.
    for (double*& f : b.feld) Free_Calc21_Feld(reinterpret_cast<void**>(&f));
    for (char*& p : b.puffer) Free_Calc21_Feld(reinterpret_cast<void**>(&p));
    std::memset(&b, 0, sizeof b);
}

}  // namespace

// Gives the set s steel entries that all equal the first one, one for each steel group of the
// model. The set must already hold at least one steel, because entry 0 is read without a test;
// Check_Calc21_Eingaben makes sure of that. The set owns the array, so a changed count means a new
// allocation and the release of the old one.
bool Set_Calc21_Stahlkopien(MaterialSet* m, int s)
{
    if (m->Anzahl_Stahl == s) {
        // With a matching count the entries are still overwritten, because they may differ from
        // the first one.
        for (int i = 1; i < s; ++i) m->Stahl[i] = m->Stahl[0];
        return true;
    }
    auto* neu = static_cast<MaterialKlasse*>(JUVCalloc(kQuelle, __LINE__, __func__, s, sizeof(MaterialKlasse)));
    if (!neu) {
        // On a failed allocation the old array goes too and the count becomes 0, so pointer and
        // count still agree. A later check of the same record is then refused for lack of steel.
        JUVFree(kQuelle, __LINE__, __func__, m->Stahl);
        m->Stahl = nullptr;
        m->Anzahl_Stahl = 0;
        return false;
    }
    // The copies must be taken before the old array is freed, since entry 0 is their source.
    for (int i = 0; i < s; ++i) neu[i] = m->Stahl[0];
    JUVFree(kQuelle, __LINE__, __func__, m->Stahl);
    m->Stahl = neu;
    m->Anzahl_Stahl = s;
    return true;
}

namespace {

// Group layout of the model and the number of steel groups (step 3); -1 after a refusal.
int Gruppenlayout(Calc21Record* r, FILE* f)
{
    // Arrangements 2 and 3 are not available under the old code and fall back to 1. This comes
    // first because the layout below branches on the arrangement.
    if (Alt(r) && r->Bewehrungsanordnung > 1) r->Bewehrungsanordnung = 1;
    if (r->Querschnittstyp == Q21_POLYGON) {
        // For a polygon the dimension fields carry group counts, not lengths. With p = 2, a = 3, l
        // = 1 and x = 1, the main concrete is slot 0, the concrete parts are 1 to 2, the point
        // steel 3 to 5, the line steel 6 and the additional concrete 7. Gruppe_Ende is then 8 and
        // the function returns 4 steel groups.
        const int p = static_cast<int>(r->Hoehe), a = static_cast<int>(r->Flanschdicke_Oben);
        const int l = static_cast<int>(r->Flanschdicke_Unten), x = static_cast<int>(r->Breite);
        const int s = a + l;
        if (s <= 0) {
            Zeile(f, kMaterial);
            return -1;
        }
        r->Gruppe_Beton = 0;
        r->Gruppe_Betonteile = 1;
        r->Gruppe_Punktstahl = p + 1;
        r->Gruppe_Linienstahl = p + a + 1;
        r->Gruppe_Zusatzbeton = p + a + l + 1;
        r->Gruppe_Ende = r->Gruppe_Zusatzbeton + x;
        // Gruppe_Ende is one past the last used slot, so it may equal CALC21_MAX_SLOTS but not
        // exceed it.
        if (p < 0 || a < 0 || l < 0 || x < 0 || r->Gruppe_Ende > CALC21_MAX_SLOTS) {
            Zeile(f, kGruppen);
            return -1;
        }
        return s;
    }
    // A parametric section has no separate concrete parts: their range starts where the point
    // steel starts and is therefore empty.
    r->Gruppe_Beton = 0;
    r->Gruppe_Betonteile = 1;
    r->Gruppe_Punktstahl = 1;
    if (r->Querschnittstyp == Q21_RECHTECK && r->Bewehrungsanordnung == 3 && !Alt(r)) {
        int s = 0;
        // The highest group number on a bar decides the count, so gaps count as well. Bars in
        // groups 1 and 3 give s = 3 and an end slot of 4.
        for (int i = 0; i < std::min(r->Stab_Anzahl, static_cast<int32_t>(CALC21_MAX_STAEBE)); ++i)
            s = std::max(s, static_cast<int>(r->Staebe[i].Gruppe));
        if (s <= 0) {
            Zeile(f, kMaterial);
            return -1;
        }
        if (s > CALC21_MAX_GRUPPEN) {
            Zeile(f, kGruppen);
            return -1;
        }
        // Three equal starts make the ranges of line steel and additional concrete empty, so that
        // slots 1 to s are point steel.
        r->Gruppe_Linienstahl = r->Gruppe_Zusatzbeton = r->Gruppe_Ende = s + 1;
        return s;
    }
    // The four steel groups sit in slots 1 to 4. A line steel start of 1 leaves no point steel and
    // makes them all line groups; a start of 5 leaves no line steel and makes them all point
    // groups.
    r->Gruppe_Linienstahl = r->Querschnittstyp == Q21_RECHTECK && r->Bewehrungsanordnung == 2 ? 1 : 5;
    r->Gruppe_Zusatzbeton = r->Gruppe_Ende = 5;
    if (r->Bewehrungsanordnung == 0) r->Achsabstand_YM = r->Achsabstand_YP;
    return 4;
}

// Plain concrete: refused under the old code, the ÖNORM and for polygons, else the factors of
// plain concrete and the laws again.
bool Unbewehrt(Calc21Record* r, FILE* f)
{
    MaterialSet& m = r->Materialien;
    if (Alt(r) || m.Normkennung_Oenorm) {
        Zeile(f, " alte Norm: unbewehrter Beton nicht möglich !\n");
        return false;
    }
    if (r->Querschnittstyp == Q21_POLYGON) {
        Zeile(f, " polygonaler Querschnitt: unbewehrte Ausführung nicht verfügbar !\n");
        return false;
    }
    // A coefficient the user has preset is kept; only without one does the annex value for plain
    // concrete replace it. Families without an annex change the concrete safety factor instead.
    if ((m.Normkennung_EC2 || m.Normkennung_21) && m.Nad) {
        if (m.Beton[0].Alpha_cc_Vorgabe < 0.001) m.Beton[0].Alpha_cc = m.Nad->Alpha_cc_pl;
    } else {
        m.Gamma_C = Calc_Beton_Sicherheitsbeiwert(m.Bemessungssituation, m.Beton[0].Fck, m.Gamma_C);
    }
    // The input check has already worked out the laws with the factors of reinforced concrete, so
    // they must be worked out again after the change.
    Calc_Materialgesetze(&m, 0);
    return true;
}

// Appends n force records (factor 1, forces 0) with their results; false when memory is short.
bool Kraefte_Anhaengen(Calc21Record* r, int n)
{
    // Both new arrays are allocated before either old one is released, so a shortage of memory
    // leaves the record as it was. The old results are not copied over, because the input check
    // has cleared them beforehand. Pointers into the previous arrays are invalid after a
    // successful call.
    Calc21Feld& s = r->Schnittgroessen;
    const int alt = s.Anzahl, neu_n = alt + n;
    Calc21Feld neu = {s.Art, 0, nullptr};
    Calc21Ergebnis* e = nullptr;
    if (Alloc_Calc21_Schnittgroessen(&neu, neu_n) > 0) return false;
    if (Alloc_Calc21_Ergebnisse(&e, neu_n) > 0) {
        Free_Calc21_Schnittgroessen(&neu);
        return false;
    }
    Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&neu);
    if (alt > 0) std::memcpy(k, s.Daten, alt * sizeof(Calc21Schnittgroesse));
    for (int i = alt; i < neu_n; ++i) k[i].w[0] = 1.0;
    Free_Calc21_Schnittgroessen(&s);
    Free_Calc21_Ergebnisse(&r->Ergebnisse);
    // The record takes over the new array together with its count; the local copy must not be
    // freed.
    s = neu;
    r->Ergebnisse = e;
    return true;
}

// The factor w[0] is left out of the test, as are w[4] and w[8]. A record just added by
// Kraefte_Anhaengen, with factor 1 and no forces, therefore counts as empty.
bool Leere_Kraft(const Calc21Schnittgroesse& k)
{
    for (int i : {1, 2, 3, 5, 6, 7, 9, 10, 11})
        if (k.w[i] != 0.0) return false;
    return true;
}

// Fills the creep coefficient and the shrinkage strain of the first concrete from the effective
// thickness h0 = 2A/u, in cm. A rectangle of 30 by 50 cm has A = 1500 and u = 160, so h0 = 18.75,
// and 187.5 goes into the formulas because they are given ten times that value.
void Kriechen_Schwinden(Calc21Record* r, int familie)
{
    BetonKlasse& b = r->Materialien.Beton[0];
    if (!b.Kriechen_Ein && !b.Schwinden_Ein) return;
    double Ac = r->Betonflaeche * 10000.0;
    PluvenQuerschnittswerte w = {};
    if (r->Querschnittstyp == Q21_POLYGON && r->Polygonmodell &&
        Pluven_Calc_Querschnittswerte(r->Polygonmodell, PLUVEN_WAHL_BETON, 1, &w))
        Ac = w.A * 10000.0;  // the driver's area of a polygon is a placeholder
    const double u = Calc21_Umfang(r);
    double h0;
    // The sign of the thickness field selects its source. A positive value is used directly, a
    // value near zero takes area and perimeter from the section and overwrites the stored ones,
    // and a negative value keeps the stored ones and fills in only those that are missing.
    if (b.Wirksame_Dicke >= 0.001) {
        h0 = b.Wirksame_Dicke;
    } else {
        if (b.Wirksame_Dicke > -0.001) {
            b.Flaeche = Ac;
            b.Umfang = u;
        } else {
            if (b.Flaeche < 0.001) b.Flaeche = Ac;
            if (b.Umfang < 0.001) b.Umfang = u;
        }
        // A perimeter of 0 occurs when a polygon has no usable outline; the test avoids the
        // division.
        h0 = b.Umfang > 0.0 ? 2.0 * b.Flaeche / b.Umfang : 0.0;
    }
    b.Luftfeuchte = std::clamp(b.Luftfeuchte, 40.0, 100.0);
    // The two calculations below take no code family as an argument, so it has to be set before
    // them.
    Set_Kriech_Normtyp(familie);
    // The age at loading is capped at the end time of 25550, so that loading cannot begin after
    // the period has ended.
    if (b.Kriechen_Ein)
        b.Kriechzahl = Calc_Kriechzahl(b.Luftfeuchte, b.Zementklasse, 10.0 * h0, std::min(b.Belastungsalter, 25550.0),
                                       25550.0, b.Fcm) *
                       b.Kriechbeiwert;
    if (b.Schwinden_Ein)
        b.Schwindmass = Calc_Schwinddehnung(b.Luftfeuchte, b.Zementklasse, 10.0 * h0, 0.0, 25550.0, b.Fcm, b.Fck);
}

// Fire and shear settings of a design (step 13).
void Brand_Schub(Calc21Record* r)
{
    MaterialSet& m = r->Materialien;
    // The old code has no fire settings here. Only the shear values are reset and the stirrup
    // class is limited: classes above 2 become 2, except 13, which stays.
    if (Alt(r)) {
        if (r->Schubbemessung) {
            r->Schub_Optionen[2] = 0;
            r->Schub_Werte[1] = r->Schub_Werte[2] = 0.0;
            if (r->Buegel_Stahlklasse > 2 && r->Buegel_Stahlklasse != 13) r->Buegel_Stahlklasse = 2;
        }
        return;
    }
    const bool ec2 = m.Normkennung_EC2 != 0;
    if (r->Brand_Tabellen) {
        if (m.Normkennung_Oenorm || m.Normkennung_21 || m.Normkennung_Variante) {
            r->Brand_Bauteil = 0;
        } else if (r->Brand_Bauteil == 1 || r->Brand_Bauteil == 3) {
            if (r->Brand_Lastniveau < 0.001) r->Brand_Lastniveau = 0.7;
            // A table that was preset is kept. Otherwise the Eurocode flag and the component
            // choose it: component 3 gives 57 and component 1 gives 521, while without the flag
            // both give 31.
            if (r->Brand_Tabelle == 0) r->Brand_Tabelle = ec2 ? (r->Brand_Bauteil == 3 ? 57 : 521) : 31;
            // A negative class together with a factor of at least 0.001 marks a factor given by
            // the user, which is left alone. In the other cases the factor is derived: -1 for a
            // polygon, 0.7 for table 57, else 0.7 or 1 depending on whether Brand_Wert is missing.
            if (!(r->Brand_Klasse < 0 && r->Brand_Faktor >= 0.001)) {
                if (r->Querschnittstyp == Q21_POLYGON) r->Brand_Faktor = -1.0;
                else if (r->Brand_Tabelle == 57) r->Brand_Faktor = 0.7;
                else r->Brand_Faktor = r->Brand_Wert < 0.001 ? 0.7 : 1.0;
            }
            // Proofs in mode 1 are dropped, the crack proof only with option 2. Gebrauch runs
            // after this function, so it no longer asks for their input.
            if (r->Rissnachweis == 1 && r->Riss_Option == 2) r->Rissnachweis = 0;
            if (r->Ermuedungsnachweis == 1) r->Ermuedungsnachweis = 0;
            if (r->Spannungsnachweis == 1) r->Spannungsnachweis = 0;
        }
    }
    // Only the first matching rule of the chain applies. Outside the ÖNORM a class 11 becomes 13
    // and stays there, whatever the main steel is; a class entered as 13 becomes 3 when the first
    // steel has class 6.
    auto buegelklasse = [&](bool oenorm) {
        int32_t& k = r->Buegel_Stahlklasse;
        if (!oenorm && (k == 11 || k == 12)) k = 13;
        else if (k == 6) k = 3;
        else if (k > 13) k = 13;
        else if (k == 13 && m.Anzahl_Stahl > 0 && m.Stahl[0].Klassenindex == 6) k = 3;
    };
    if (m.Normkennung_Oenorm) {
        r->Brandbemessung = 0;
        if (r->Schubbemessung) {
            r->Schub_Optionen[2] = 0;
            r->Schub_Werte[1] = r->Schub_Werte[2] = 0.0;
            // Shear design under the ÖNORM needs at least one record in the stress force array. An
            // empty array gets one here, and if that fails the shear design is switched off
            // without refusing the whole calculation.
            if (r->Spannung_Schnittgroessen.Anzahl == 0 && Alloc_Calc21_Schnittgroessen(&r->Spannung_Schnittgroessen, 1) > 0)
                r->Schubbemessung = 0;
            if (r->Schubbemessung) buegelklasse(true);
        }
        return;
    }
    if (r->Brandbemessung) {
        // Fire design works without the deduction of displaced concrete. With the switch at 0,
        // Nachweise_21 neither links the steel to the concrete nor unlinks it.
        m.Betonabzug = 0;
        if (m.Anzahl_Beton > 0) r->Brand_Rohdichte = std::max(r->Brand_Rohdichte, m.Beton[0].Rohdichte);
        // A negative method takes given temperatures and side reductions, raised to at least 20
        // and 0. The other methods use only the first two side reductions and a ratio kept between
        // 0 and 1.
        if (r->Brand_Verfahren < 0) {
            r->Brand_Temperatur = std::max(r->Brand_Temperatur, 20.0);
            for (Calc21Gruppe& g : r->Gruppen) g.Brandwert = std::max(g.Brandwert, 20.0);
            for (double& s : r->Brand_Seitenabminderung) s = std::max(s, 0.0);
        } else {
            r->Brand_Seitenabminderung[0] = std::max(r->Brand_Seitenabminderung[0], 0.0);
            r->Brand_Seitenabminderung[1] = std::max(r->Brand_Seitenabminderung[1], 0.0);
            r->Brand_Verhaeltnis = std::clamp(r->Brand_Verhaeltnis, 0.0, 1.0);
        }
        // This covers the negative methods too: they need at least three zones and a rectangular
        // section, and other shapes lose the fire design. Method 1 has no such limit and only gets
        // a default limit value.
        if (r->Brand_Verfahren != 1) {
            r->Brand_Zonen = std::max(r->Brand_Zonen, 3);
            if (r->Querschnittstyp != Q21_RECHTECK) r->Brandbemessung = 0;
            if (r->Brand_Verfahren == 2 || r->Brand_Verfahren == 3) r->Brand_Zonenoption = 1;
        } else if (r->Brand_Grenzwert < 0.001) {
            r->Brand_Grenzwert = 500.0;
        }
        if (r->Brand_Flags == 0) r->Brandbemessung = 0;
    }
    if (r->Schubbemessung) {
        r->Schub_Optionen[2] = 0;
        r->Schub_Werte[1] = r->Schub_Werte[2] = 0.0;
        buegelklasse(false);
    }
}

// Crack, fatigue and stress settings (steps 14 to 16); true when a problem was reported.
bool Gebrauch(Calc21Record* r, FILE* f, bool einzelstaebe)
{
    MaterialSet& m = r->Materialien;
    bool problem = false;
    if (r->Rissnachweis) {
        if (m.Normkennung_Oenorm && r->Riss_Verfahren == 4) r->Riss_Verfahren = 1;
        // Method 0 is checked by strain and needs nothing but its permitted value. The other
        // methods need a limit diameter in every group and a crack width.
        if (r->Riss_Verfahren == 0) {
            if (r->Riss_Zul_Dehnung < 0.001) {
                Zeile(f, " Rissnachweis: zul. Dehnung ?\n");
                problem = true;
            }
        } else {
            // A design without groups starts as true, because the loop would find nothing to
            // complain about.
            bool durchmesser = r->Gruppen_Anzahl < 1;
            for (int i = 0; i < std::min(r->Gruppen_Anzahl, static_cast<int32_t>(CALC21_MAX_GRUPPEN)); ++i)
                durchmesser = durchmesser || r->Gruppen[i].Grenzdurchmesser < 0.001;
            if (durchmesser) {
                Zeile(f, " Rissnachweis: Grenzdurchmesser ?\n");
                problem = true;
            }
            if (!Alt(r)) {
                r->Riss_Klasse = -1;
            } else if (r->Riss_Verfahren == 1 || r->Riss_Verfahren == 4) {
                const int k = r->Riss_Klasse;
                // Under the old code methods 1 and 4 take the crack width from the class: class 0
                // gives 0.4, classes 1 to 3 give 0.25, class 4 gives 0.2 and higher ones 0.15. A
                // negative class is refused, but without a message.
                if (k < 0) problem = true;
                else r->Riss_Breite = k == 0 ? 0.4 : k <= 3 ? 0.25 : k == 4 ? 0.2 : 0.15;
            }
            if (!(Alt(r) && (r->Riss_Verfahren == 1 || r->Riss_Verfahren == 4)) && r->Riss_Breite < 0.001) {
                Zeile(f, " Rissnachweis: Rissbreite ?\n");
                problem = true;
            }
        }
        if (r->Querschnittstyp == Q21_POLYGON || einzelstaebe) r->Riss_Option = 2;
    }
    if (r->Ermuedungsnachweis) {
        if (r->Ermuedungsnachweis == 1 && r->Ermuedung_Schnittgroessen.Anzahl <= 1) {
            Zeile(f, " Schwingnachweis: Anzahl Lastfälle ‗ 2 !\n");
            problem = true;
        }
        if (!Alt(r)) {
            // The variant selects which of two stress ranges applies. A range of 0 is refused only
            // when Ermuedung_Pruefen is set; the old code further down refuses it in any case.
            r->Schwingbreite_Stahl = r->Ermuedung_Variante ? r->Schwingbreite_2 : r->Schwingbreite_1;
            if (r->Schwingbreite_Stahl == 0.0 && r->Ermuedung_Pruefen) {
                Zeile(f, " Schwingnachweis: Schwingbreite ?\n");
                problem = true;
            }
            if (r->Ermuedung_Querkraft) {
                r->Schwingbreite_Querkraft = r->Ermuedung_Variante ? r->Schwingbreite_Q2 : r->Schwingbreite_Q1;
                if (r->Schwingbreite_Querkraft == 0.0 && r->Ermuedung_Pruefen) {
                    Zeile(f, " Ermüdungsnachweis: Schwingbreite für Querkraft ?\n");
                    problem = true;
                }
            }
            // The variant fixes the steel factor at 1. Without it a missing factor is taken from
            // the material set, as is a missing concrete factor in both cases.
            if (r->Ermuedung_Variante) r->Ermuedung_Gamma_S = 1.0;
            else if (r->Ermuedung_Gamma_S < 0.001) r->Ermuedung_Gamma_S = m.Gamma_S;
            if (r->Ermuedung_Gamma_C < 0.001) r->Ermuedung_Gamma_C = m.Gamma_C;
        } else {
            r->Schwingbreite_Stahl = r->Schwingbreite_Alt;
            if (r->Schwingbreite_Stahl == 0.0) {
                Zeile(f, " Schwingnachweis: Schwingbreite ?\n");
                problem = true;
            }
            if (r->Ermuedung_Gamma_S < 0.001) r->Ermuedung_Gamma_S = 1.0;
            r->Ermuedung_Querkraft = 0;
        }
    }
    if (r->Spannungsnachweis && m.Anzahl_Beton > 0) {
        // The set stores the design value of the steel, so the safety factor is multiplied back on
        // to get the characteristic one: 434.8 times 1.15 gives 500.
        const double fck = m.Beton[0].Fck, fyk = m.Anzahl_Stahl > 0 ? m.Stahl[0].Fyd * m.Gamma_S : 0.0;
        // Limit and factor are two forms of one value, and the flag tells which one was entered.
        // With the flag set and fck = 25, a limit of 15 gives the factor 0.6; without it, a factor
        // of 0.6 gives the limit 15. A strength of 0 yields 0 and not a division by zero.
        if (r->Spannung_Beton_Relativ) r->Spannung_Beton_Faktor = fck > 0.0 ? r->Spannung_Beton_Grenze / fck : 0.0;
        else r->Spannung_Beton_Grenze = fck * r->Spannung_Beton_Faktor;
        if (r->Spannung_Stahl_Relativ) r->Spannung_Stahl_Faktor = fyk > 0.0 ? r->Spannung_Stahl_Grenze / fyk : 0.0;
        else r->Spannung_Stahl_Grenze = fyk * r->Spannung_Stahl_Faktor;
        if (Alt(r) || !m.Normkennung_Variante) r->Spannung_Optionen[0] = r->Spannung_Optionen[1] = 0;
    }
    return problem;
}

// Clears away the section model's temporary lists after a failed set-up; each is tested first,
// since a failure may come before it is written.
void Temporaere_Listen_Entfernen(void)
{
    for (const char* n : {"_PLV.zav", "_SED.zav", "_TPR.zav"})
        if (Exists_Prefixed_File(n)) Remove_Prefixed_File(n);
}

}  // namespace

// Returns the perimeter in cm, the unit Kriechen_Schwinden divides by.
double Calc21_Umfang(const Calc21Record* r)
{
    switch (r->Querschnittstyp) {
    case Q21_RECHTECK: return 2.0 * (r->Hoehe + r->Breite);
    // The web width drops out for a T-section: the undersides of the flange and the bottom of the
    // web together are as wide as the flange.
    case Q21_PLATTENBALKEN: return 2.0 * (r->Hoehe + r->Flanschbreite_Oben);
    case Q21_I:
        return 2.0 * (r->Flanschbreite_Oben + r->Flanschdicke_Unten + r->Hoehe + r->Flanschdicke_Oben +
                      r->Flanschbreite_Unten - 2.0 * r->Breite);
    default: break;
    }
    // The outline of the main concrete group (m) as chords.
    const PluvenQuerschnittsgruppe* g = r->Polygonmodell ? Pluven_Get_Querschnittsgruppe(r->Polygonmodell, 0) : nullptr;
    // Without a model, or with edges that lack an end point, the missing lengths count as 0, so
    // the sum can be 0.
    double u = 0.0;
    for (int i = 0; g && i < Pluven_Count_Querschnittsflaeche_Kanten(g); ++i) {
        const PluvenQuerschnittskante* e = Pluven_Get_Querschnittsflaeche_Kante(g, i);
        if (e && e->anfang && e->ende) u += std::hypot(e->ende->y - e->anfang->y, e->ende->z - e->anfang->z);
    }
    // The model works in metres; the factor brings the sum to the cm of the parametric shapes.
    return 100.0 * u;
}

namespace {

// Every record of the force array finite.
bool Kraefte_Endlich(const Calc21Feld& f)
{
    // A missing array passes as finite. All twelve values are tested, including the factor and
    // those Leere_Kraft leaves out.
    const Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&f);
    for (int i = 0; k && i < f.Anzahl; ++i)
        if (!All_Finite(k[i].w, 12)) return false;
    return true;
}

// What no calculation can take (EINGABE_...): an unknown kind or shape, the dimensions of a
// parametric section, its axis distances, single bars and group limits that are not finite or
// impossible, the group counts of a polygon outside the slots (before they are taken as whole
// numbers), forces that are not finite.
int Eingabe_Fehler(const Calc21Record* r)
{
    if (r->Berechnungsart < B21_BEMESSUNG || r->Berechnungsart > B21_GEBRAUCH) return EINGABE_ART;
    const int typ = r->Querschnittstyp;
    if (typ == Q21_POLYGON) {
        // The condition is written as a negated range so that NaN, for which both comparisons are
        // false, is refused too.
        for (double v : {r->Hoehe, r->Flanschdicke_Oben, r->Flanschdicke_Unten, r->Breite})
            if (!(v >= 0.0 && v <= CALC21_MAX_SLOTS)) return EINGABE_MASSE;
    } else {
        if (typ != Q21_RECHTECK && typ != Q21_PLATTENBALKEN && typ != Q21_I) return EINGABE_MASSE;
        const int form = typ == Q21_PLATTENBALKEN ? EINGABE_PLATTENBALKEN : typ == Q21_I ? EINGABE_I : EINGABE_RECHTECK;
        const double a[4] = {r->Achsabstand_Oben, r->Achsabstand_Unten, r->Achsabstand_YP, r->Achsabstand_YM};
        const int c = Check_Parametrischer_Querschnitt(form, r->Hoehe, r->Breite, r->Flanschdicke_Oben,
                                                       r->Flanschbreite_Oben, r->Flanschdicke_Unten,
                                                       r->Flanschbreite_Unten, a, 4);
        if (c != EINGABE_OK) return c;
        // The distances from the left and right edges must leave some width between the bars: 15
        // and 15 in a width of 30 are refused.
        if (a[2] + a[3] >= r->Breite) return EINGABE_BEZUG;
    }
    for (int i = 0; i < std::min(r->Stab_Anzahl, static_cast<int32_t>(CALC21_MAX_STAEBE)); ++i) {
        const Calc21Stab& b = r->Staebe[i];
        const double w[3] = {b.y, b.z, b.Durchmesser};
        if (!All_Finite(w, 3)) return EINGABE_MASSE;
    }
    for (int i = 0; i < std::clamp(static_cast<int>(r->Gruppen_Anzahl), 0, static_cast<int>(CALC21_MAX_GRUPPEN)); ++i) {
        const double w[2] = {r->Gruppen[i].As_min, r->Gruppen[i].As_max};
        if (!All_Finite(w, 2)) return EINGABE_MASSE;
    }
    if (!Kraefte_Endlich(r->Schnittgroessen)) return EINGABE_KRAEFTE;
    // The arrays of the proofs are looked at only when their proof is requested, so an unused
    // array cannot block a design.
    if (r->Rissnachweis && !Kraefte_Endlich(r->Riss_Schnittgroessen)) return EINGABE_KRAEFTE;
    if (r->Ermuedungsnachweis && !Kraefte_Endlich(r->Ermuedung_Schnittgroessen)) return EINGABE_KRAEFTE;
    if (r->Spannungsnachweis && !Kraefte_Endlich(r->Spannung_Schnittgroessen)) return EINGABE_KRAEFTE;
    return EINGABE_OK;
}

}  // namespace

// Set when the input check switched the set's factors for a strain-state request; the entry
// puts them back when the calculation ends.
static bool g_faktoren_umgeschaltet = false;

// Checks the record and completes it for the core: 0 means ready, 1 refused. Faults that make
// further work impossible return at once, while the others set `problem` and let the check go on,
// so that one run reports as many as it can. The steps build on each other: the group layout fixes
// the number of steels, the steels go into the laws, and the laws must stand before the groups and
// proofs are set.
int Check_Calc21_Eingaben(Calc21Record* r, FILE* f)
{
    MaterialSet& m = r->Materialien;
    Arbeitswerte_Leeren(r);
    if (const int code = Eingabe_Fehler(r)) {
        Zeile(f, Get_Eingabe_Fehlertext(code));
        return 1;
    }
    if (m.Anzahl_Stahl < 1 || m.Anzahl_Beton < 1) {
        Zeile(f, kMaterial);
        return 1;
    }
    const int s = Gruppenlayout(r, f);
    if (s < 0) return 1;
    if (!Set_Calc21_Stahlkopien(&m, s)) {
        Zeile(f, kMaterial);
        return 1;
    }
    const int art = r->Berechnungsart;
    const bool alt = Alt(r), polygon = r->Querschnittstyp == Q21_POLYGON;
    const bool einzelstaebe = r->Querschnittstyp == Q21_RECHTECK && r->Bewehrungsanordnung == 3;
    bool problem = false;
    // Proofs the code does not provide for are removed with a message but are no reason to refuse.
    // The test for a serviceability request without any proof must follow, because these removals
    // can cause that state.
    if (art == B21_BEMESSUNG || art == B21_GEBRAUCH) {
        if (!alt && m.Normkennung_Oenorm) {
            if (r->Ermuedungsnachweis) {
                Zeile(f, " Önorm B 4700: Ermüdungsnachweis nicht implentiert !\n");
                r->Ermuedungsnachweis = 0;
            }
            if (r->Spannungsnachweis) {
                Zeile(f, " Önorm B 4700: Spannungsnachweis nicht erforderlich !\n");
                r->Spannungsnachweis = 0;
            }
        } else if (alt && r->Spannungsnachweis) {
            Zeile(f, " DIN 1045: Spannungsnachweis nicht erforderlich !\n");
            r->Spannungsnachweis = 0;
        }
        if (art == B21_GEBRAUCH && !r->Rissnachweis && !r->Ermuedungsnachweis && !r->Spannungsnachweis) {
            Zeile(f, " Kein Nachweis im Gebrauchszustand definiert !\n");
            problem = true;
        }
    }
    if (!alt) {
        const int familie = m.Normkennung_EC2 ? 4 : m.Normkennung_21 ? 21 : 1;
        // The safety factors enter the laws through the set, so they are fetched first. A set of
        // the old code skips this block, and its laws must therefore arrive complete from the
        // caller; the check below tests both kinds.
        Get_Sicherheitsbeiwerte(familie, m.Beton[0].Fck, m.Bemessungssituation, &m.Gamma_C, &m.Gamma_S, m.Nad);
        m.Grenz_xd = r->Grenz_Druckzonenhoehe;
        Calc_Materialgesetze(&m, 0);
        Kriechen_Schwinden(r, familie);
    }
    // A law the set-up never completed gives the section model's searches nothing to walk on.
    if (!Check_Materialgesetze(&m)) {
        Zeile(f, kMaterial);
        return 1;
    }
    if (!polygon) {
        r->Schub_Breite = r->Breite;
        r->Schub_Hoehe = r->Hoehe;
        r->Schub_Achsabstaende[0] = r->Achsabstand_Oben;
        r->Schub_Achsabstaende[1] = r->Achsabstand_Unten;
        r->Schub_Achsabstaende[2] = r->Achsabstand_YP;
        r->Schub_Achsabstaende[3] = r->Achsabstand_YM;
    }

    // Reinforcement groups (step 8).
    const int n = std::clamp(static_cast<int>(r->Gruppen_Anzahl), 0, static_cast<int>(CALC21_MAX_GRUPPEN));
    // Start areas in cm². They stay local for now, because a bar without a diameter can still set
    // its group back to 0 before the record receives them.
    double start[CALC21_MAX_GRUPPEN] = {};
    if (art == B21_DEHNUNG && alt) {
        for (int i = 0; i < n; ++i) r->Gruppen[i].Klasse_Wirksam = r->Gruppen[i].Klasse;
        if (n < 1) r->Bewehrungsgrad_Min = 0.0;
    } else {
        // The flag is set only when the switch reports success, so that Calc_21_Nachweise puts
        // back only a change made here.
        if (art == B21_DEHNUNG && Switch_Material_Safety_Factors(&m, m.Gamma_C, m.Gamma_S, 0))
            g_faktoren_umgeschaltet = true;
        const bool bemessung = art == B21_BEMESSUNG || art == B21_GEBRAUCH;
        for (int i = 0; i < n; ++i) {
            Calc21Gruppe& g = r->Gruppen[i];
            g.Klasse_Wirksam = g.Klasse;
            // The upper limit wins over a larger lower one. An effective class of 0 means the
            // group is not designed, and a class beyond the number of groups is treated that way
            // too.
            if (bemessung && g.As_min > g.As_max) g.As_min = g.As_max;
            if (art == B21_BEMESSUNG && g.Klasse > n) g.Klasse_Wirksam = 0;
        }
        bool unbewehrt = false;
        if (art == B21_BEMESSUNG) {
            // A design is unreinforced when no group is designed and none has a minimum area, or
            // when no group may hold any area. Without groups `fest` stays true, so that case
            // counts as unreinforced as well.
            bool fest = true, max = false;
            for (int i = 0; i < n; ++i) {
                fest = fest && r->Gruppen[i].Klasse_Wirksam == 0 && r->Gruppen[i].As_min < 0.001;
                max = max || r->Gruppen[i].As_max > 0.001;
            }
            unbewehrt = fest || !max;
        } else if (art == B21_NACHWEIS) {
            unbewehrt = true;
            for (int i = 0; i < n; ++i) unbewehrt = unbewehrt && !(r->Gruppen[i].As_min > 0.001);
        }
        for (int i = 0; i < n; ++i) {
            Calc21Gruppe& g = r->Gruppen[i];
            // A group with room between its limits starts at 0 and gets its area from the design;
            // one without room starts at its minimum. Limits 2 and 10 give 0, limits 5 and 5 give
            // 5.
            start[i] = bemessung && g.As_max > g.As_min + 0.001 ? 0.0 : g.As_min;
            g.Startgewicht = art == B21_BEMESSUNG && polygon ? (g.Gewicht < 0.0 ? 1.0 : g.Gewicht) : 1.0;
        }
        if (unbewehrt && (art == B21_NACHWEIS || art == B21_BEMESSUNG) && !Unbewehrt(r, f)) problem = true;
        if (!bemessung) {
            for (int i = 0; i < n; ++i) r->Gruppen[i].Startflaeche = start[i] * 0.0001;
        } else {
            // Limits of the design (step 9).
            double grad = r->Hoechstbewehrung_Prozent
                              ? r->Hoechstbewehrung
                              : (r->Betonflaeche > 0.0 ? r->Hoechstbewehrung * 0.0001 / r->Betonflaeche * 100.0 : 100.0);
            // The limit is a percentage of the concrete area. An entry in cm² is converted: 40 cm²
            // in 0.2 m² is 0.004 / 0.2 * 100 = 2. Without a concrete area the limit is 100, that
            // is, none.
            r->Bewehrungsgrad_Max = std::min(grad, 100.0);
            if (art == B21_BEMESSUNG) {
                // Modes a shape does not offer fall back to one it has; a polygon uses -1
                // regardless of the entry.
                int32_t& modus = r->Gruppen_Modus;
                if (r->Querschnittstyp == Q21_RECHTECK && modus > 3) modus = 1;
                else if ((r->Querschnittstyp == Q21_PLATTENBALKEN || r->Querschnittstyp == Q21_I) && modus > 1) modus = 1;
                else if (polygon) modus = -1;
                else if (r->Querschnittstyp > Q21_POLYGON && modus > 0) modus = 0;
                if (!unbewehrt) {
                    if (alt) {
                        r->Bewehrungsgrad_Min =
                            r->Mindestbewehrung_Prozent
                                ? r->Mindestbewehrung
                                : (r->Betonflaeche > 0.0 ? r->Mindestbewehrung * 0.0001 / r->Betonflaeche * 100.0 : 0.0);
                    } else if (r->Mindestbewehrung > 0.1) {
                        // Outside the old code the field Mindestbewehrung holds the number of a
                        // rule, not an amount, so the degree gets a fixed value here.
                        r->Bewehrungsgrad_Min = 1.0;
                        const int regel = static_cast<int>(r->Mindestbewehrung);
                        // The annex block carries no switch for the robustness reinforcement:
                        // under the Eurocode flags the four records are not appended.
                        if ((regel == 1 || regel == 2) && !m.Normkennung_Oenorm && !m.Normkennung_EC2 &&
                            !m.Normkennung_21 && !Kraefte_Anhaengen(r, 4)) {
                            // The rule is dropped when memory is short and the design goes on
                            // without it; the force array is then unchanged.
                            Zeile(f, " Speicherfehler\n");
                            r->Mindestbewehrung = 0.0;
                        }
                    }
                }
                // Keeps the lower degree from passing the upper one, whatever was entered.
                r->Bewehrungsgrad_Min = std::min(r->Bewehrungsgrad_Min, r->Bewehrungsgrad_Max);
            }
            // Designed and fixed groups (step 10).
            if (einzelstaebe)
                for (int i = 0; i < std::min(r->Stab_Anzahl, static_cast<int32_t>(CALC21_MAX_STAEBE)); ++i) {
                    // Bars number their groups from 1, and the range test skips numbers outside
                    // the groups. A bar with a diameter below 0.1 takes its whole group out of the
                    // design with no area. This has to happen before the loop below turns start
                    // values into areas.
                    const int g = r->Staebe[i].Gruppe - 1;
                    if (r->Staebe[i].Durchmesser < 0.1 && g >= 0 && g < n) {
                        start[g] = 0.0;
                        r->Gruppen[g].Klasse_Wirksam = 0;
                    }
                }
            for (int i = 0; i < n; ++i) {
                Calc21Gruppe& g = r->Gruppen[i];
                // Limits 5 and 5 give a start of 5, and 5.001 > 5 fixes the group at 0.0005 m².
                // Limits 2 and 10 give a start of 0 and, with a class other than 0, the negative
                // mark.
                if (start[i] + 0.001 > g.As_max) {
                    g.Klasse_Wirksam = 0;
                    g.Startflaeche = start[i] < 0.001 ? 0.0 : g.As_max * 0.0001;
                } else if (g.Klasse_Wirksam == 0 && start[i] < 0.001) {
                    g.Startflaeche = 0.0;
                } else {
                    // A negative area marks a group to be designed. Nachweise_21 replaces it with
                    // a real start area once the model exists and its points can be counted.
                    g.Startflaeche = -0.0001;
                }
            }
            if (alt) r->Brandbemessung = r->Brand_Tabellen = 0;
            if (polygon && r->Rissnachweis) {
                Zeile(f, " polygonaler Querschnitt: Rissnachweis kann nicht geführt werden !\n");
                r->Rissnachweis = 0;
                problem = true;
            }
            // Must run before Gebrauch, since it can switch off proofs whose input would otherwise
            // be demanded.
            if (art == B21_BEMESSUNG) Brand_Schub(r);
            if (Gebrauch(r, f, einzelstaebe)) problem = true;
            if (einzelstaebe)
                for (int i = 0; i < n; ++i) {
                    // Counts only bars with a real diameter, the same border at 0.1 that decides
                    // above whether a group is designed.
                    int zahl = 0;
                    for (int j = 0; j < std::min(r->Stab_Anzahl, static_cast<int32_t>(CALC21_MAX_STAEBE)); ++j)
                        zahl += r->Staebe[j].Gruppe == i + 1 && r->Staebe[j].Durchmesser > 0.1;
                    r->Gruppen_Stabzahl[i].Anzahl = zahl;
                }
        }
    }
    if (!problem) return 0;
    // After a refusal the empty records at the end are cut off, so that those added for the
    // minimum reinforcement do not stay in the record. The array is fetched only now, because
    // adding records replaces it. Cutting stops at the first record with a force.
    const Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
    while (k && r->Schnittgroessen.Anzahl > 0 && Leere_Kraft(k[r->Schnittgroessen.Anzahl - 1])) --r->Schnittgroessen.Anzahl;
    return 1;
}

// Turns the core's code into the caller's: -1 for a stop by the user, 1 for a failure with its
// message, 0 otherwise. K21_QUERSCHNITT also gives 0 here, because Nachweise_21 reports that case
// itself before it gets this far.
int Map_Kern_Ergebnis_21(int code, FILE* f)
{
    static const char* const kTexte[7] = {nullptr,
                                          " Allgemeiner Fehler !\n",
                                          " Fehler beim Querschnitterstellen !\n",
                                          " Fehler beim Sicherheitsnachweis !\n",
                                          " Fehler beim Dehnungszustand !\n",
                                          " Fehler bei der Berechnung der Spannungsresultierenden !\n",
                                          " Fehler bei der Bemessung !\n"};
    if (code == K21_ABBRUCH) {
        Zeile(f, " Programmabbruch durch den Anwender !\n");
        return -1;
    }
    if (code == 1 || (code >= 3 && code <= 6)) {
        Zeile(f, kTexte[code]);
        Zeile(f, " !!! Programmabbruch !!!\n");
        return 1;
    }
    return 0;
}

// Builds the section model, makes it the solver's current section, runs the core on it and
// releases everything in reverse order. The model of a parametric section is created and released
// here. That of a polygon belongs to the record and is released only when its material lines
// cannot be set up.
static int Nachweise_21(Calc21Record* r, FILE* f, int option)
{
    if (Check_Calc21_Eingaben(r, f)) return 1;
    PluvenQuerschnittsgruppe* slots[CALC21_MAX_SLOTS] = {};
    MaterialSet& m = r->Materialien;
    const bool polygon = r->Querschnittstyp == Q21_POLYGON;
    PluvenQuerschnitt* q = nullptr;
    // Shared exit for a failed set-up. It captures q by reference and so sees the model as it
    // stands at the time of the call; a polygon's model is left to its owner.
    auto bau_fehler = [&]() {
        Temporaere_Listen_Entfernen();
        if (!polygon) Pluven_Release_Querschnitt(q);
        Zeile(f, " Fehler beim Querschnitterstellen !\n");
        return 1;
    };
    if (m.Anzahl_Beton != 1) return bau_fehler();
    const int n = std::clamp(static_cast<int>(r->Gruppen_Anzahl), 0, static_cast<int>(CALC21_MAX_GRUPPEN));
    if (polygon) {
        q = r->Polygonmodell;
        // The counts are read back from the layout of the input check: p concrete parts, then s
        // steel groups of both kinds, and behind them the additional concrete.
        const int p = r->Gruppe_Punktstahl - 1, s = r->Gruppe_Zusatzbeton - r->Gruppe_Punktstahl;
        int anzahl = 0;
        if (!q ||
            Create_Pluven_Material_Linien(slots, q, &m, r->Gruppe_Beton, 1, p, p + 1, s, p + s + 1,
                                          r->Gruppe_Ende - r->Gruppe_Zusatzbeton, &anzahl) ||
            anzahl > PLUVEN_MAX_STAHL) {
            Pluven_Release_Querschnitt(q);
            // The record must not keep a pointer to the released model, since later calls test it
            // for null before use.
            r->Polygonmodell = nullptr;
            q = nullptr;
            return bau_fehler();
        }
        // Each marked group starts with 1 cm² times its weight, written in m².
        for (int i = 0; i < n; ++i)
            if (r->Gruppen[i].Startflaeche < 0.0) r->Gruppen[i].Startflaeche = r->Gruppen[i].Startgewicht * 0.0001;
    } else {
        const BetonKlasse& b = m.Beton[0];
        PluvenSpannungsdehnungslinie* beton = Create_Pluven_Beton_Linie(m.Normfamilie, b.Klassenindex, b.Fcd, b.Eps_c,
                                                                       b.Eps_cu, b.Eps_V, b.Exponent, b.P9, b.P10, 0);
        PluvenSpannungsdehnungslinie* stahl[CALC21_MAX_GRUPPEN] = {};
        // Creation goes on after a failure and the result is judged once, so that a single place
        // frees whatever was made.
        bool ok = beton != nullptr;
        for (int i = 0; i < m.Anzahl_Stahl && i < CALC21_MAX_GRUPPEN; ++i) {
            const MaterialKlasse& s = m.Stahl[i];
            stahl[i] = Create_Pluven_Stahl_Linie(m.Normfamilie, s.Klassenindex, s.Fyd, s.Ftd, s.Eps_uk, s.Eps_V, s.Es, 0);
            ok = ok && stahl[i];
        }
        if (!ok) {
            Pluven_Free_Spannungsdehnungslinie(beton);
            for (PluvenSpannungsdehnungslinie* l : stahl) Pluven_Free_Spannungsdehnungslinie(l);
            return bau_fehler();
        }
        // From this call on the lines are no longer freed here, not even when no model comes back.
        q = Create_Calc21_Querschnittsmodell(r, beton, stahl, std::min(m.Anzahl_Stahl, static_cast<int32_t>(CALC21_MAX_GRUPPEN)), slots);
        if (!q) return bau_fehler();
        // Here the start is 1 cm² for each point of the group: weight 1 and 6 points give 0.0006
        // m². Groups count from 1 in the model's numbering.
        for (int i = 0; i < n; ++i)
            if (r->Gruppen[i].Startflaeche < 0.0)
                r->Gruppen[i].Startflaeche = r->Gruppen[i].Startgewicht * 0.0001 * Get_Calc21_Gruppenpunkte(r, i + 1);
    }
    // The link must be undone on both ways out below, and before the model is released, because
    // the undoing works on the model.
    if (m.Betonabzug) Link_Pluven_Stahl_Beton(q);
    if (!Pluven_Select_Current_Querschnitt(0, 0, 0, q, r->Schnittgroessen.Art, 1)) {
        if (m.Betonabzug) Unlink_Pluven_Stahl(q);
        return bau_fehler();
    }
    const int code = Calc_Kern_21(r, q, slots, f, option);
    if (m.Betonabzug) Unlink_Pluven_Stahl(q);
    // Handled here because Map_Kern_Ergebnis_21 would turn this code into a success.
    if (code == K21_QUERSCHNITT) {
        Pluven_Release_Current_Querschnitt();
        if (!polygon) Pluven_Release_Querschnitt(q);
        Zeile(f, " Fehler beim Querschnitterstellen !\n");
        return 1;
    }
    // The solver's selection is given up before the model it was made from.
    Pluven_Release_Current_Querschnitt();
    if (!polygon) Pluven_Release_Querschnitt(q);
    return Map_Kern_Ergebnis_21(code, f);
}

// Wraps the calculation so that every return of Nachweise_21, refusals included, passes the
// restoring of the factors. The flag is shared by the whole file, so calculations must run one
// after another.
int Calc_21_Nachweise(Calc21Record* r, FILE* f, int option)
{
    g_faktoren_umgeschaltet = false;
    const int ergebnis = Nachweise_21(r, f, option);
    // The factors of a strain-state request hold for this calculation only: a switch left in
    // place would refuse the switch of every later serviceability proof.
    if (g_faktoren_umgeschaltet) Restore_Material_Safety_Factors(&r->Materialien);
    g_faktoren_umgeschaltet = false;
    return ergebnis;
}
