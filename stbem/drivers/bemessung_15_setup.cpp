// Case set-up of the uniaxial design driver: option words, annex factors, materials, geometry
// with its plausibility checks, given reinforcement, minimum and maximum reinforcement, the
// shear and fire settings, and per design situation the partial factors and material laws.
#include <cmath>
#include <cstring>

#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbem/drivers/bemessung_schub.h"
#include "material/bemessung.h"
#include "stbem/drivers/bemessung_objekt.h"
#include "record/detailtabellen.h"
#include "juvlib/juv_files.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec69.h"
#include "nad/nad_file.h"
#include "material/stbmat_gesetze.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Turns one design case into a filled calculation record, then derives the material laws for each
// design situation. Setup_Bemessung_15 runs its steps in a fixed order: option words, record,
// materials, geometry, plausibility, reinforcement, fire, shear, limits and design mode, and later
// steps read what earlier ones stored. The case carries the inputs and derived switches, while the
// record receives the values for the calculation. A return of 0 means go on, -1 means nothing to
// design, and a positive value is an error class already reported. Setup_Materialgesetze_15 comes
// afterwards, because it needs the material set, the factors and the unreinforced switch left by
// the set-up.
const double kPi = 3.141592653589793;

NadEC2Parameter Engine_Nad;
// Work area for reading an annex file. It is zeroed before a read, and its ec2 part is then copied
// into the record behind Bemessung_Nad.
NadDatensatz Nad_Arbeit;

}  // namespace

// Also serves as a state: Lese_Bemessung_Anhang sets it to null when the annex file cannot be
// opened, and while it is null that function returns no annex.
NadEC2Parameter* Bemessung_Nad = &Engine_Nad;

namespace {

BemessungMaterialVorgabe Vorgabe_Von(const Bemessung15Fall* c)
{
    // The values are positional, so their order must match BemessungMaterialVorgabe. The annex is
    // the pointer's value at the time of the call; Materialien replaces it for f40 and f90.
    return {c->reals, c->layout, c->neu, c->f60, c->f40, c->f90, c->generation, c->variant, Bemessung_Nad};
}

// A variant from an option word: 0 -> 1, 2 -> 0, 1 stays.
int Variante(uint32_t o)
{
    if (o == 0) return 1;
    if (o == 2) return 0;
    // Words above 2 pass through unchanged, so a caller that needs a bounded variant must check
    // the word first, as the art 1 branch does.
    return static_cast<int>(o);
}

// Replaces an option word that is out of range; counts the replacement.
void Pruefe(uint32_t* o, bool out_of_range, uint32_t replacement, int* count)
{
    // The words are unsigned, so a negative entry appears as a huge number and is caught by the
    // upper bound alone.
    if (out_of_range) {
        *o = replacement;
        ++*count;
    }
}

const char* Nachweisname(int art)
{
    switch (art) {
    case 7: return "Knicksicherheit Z.2";
    case 8: return "Verformungen Z.2";
    default: return "Biegebemessung";
    }
}

// Step 1: the option words and the derived settings; -1 when nothing is to be done.
int Optionen(Bemessung15Fall* c)
{
    uint32_t* o = c->o;
    // Default for the cases that have no flag word; below, only the cold art 1 branch changes it.
    c->flag = 1;
    c->second = c->third = 0;
    // The old codes take the variant that is currently set globally and leave the option words
    // unchecked.
    if (!c->neu) {
        c->variant = Get_Norm_Variante();
        return 0;
    }
    int n = 0;
    const int k = c->kind;
    switch (c->art) {
    case 1:
        // A fire case needs kind 6 and a chosen method. The early -1 reaches the caller before the
        // record has been touched.
        if (c->brand) {
            if (k != 6 || !Brand_Einstellungen.Verfahren) return -1;
            c->variant = 1;
            break;
        }
        // The fire branch has already left the switch here, so an o[0] of 3, which Brand and
        // Setup_Materialgesetze_15 still evaluate, is not reset to 0 in a fire case.
        Pruefe(&o[0], o[0] >= 3, 0, &n);
        Pruefe(&o[1], o[1] >= 2, 0, &n);
        Pruefe(&o[2], o[2] > 2, 0, &n);
        Pruefe(&o[3], o[3] > 1, 0, &n);
        Pruefe(&o[4], o[4] > 2, 0, &n);
        Pruefe(&o[5], o[5] > 2, 0, &n);
        Pruefe(&o[6], o[6] > 2, 0, &n);
        // The kind decides where the flag and variant words sit. The flag is inverted: with kind
        // 2, o[5] = 0 and o[6] = 2 give flag 1 and variant 0. An out-of-range o[6] of 7 was
        // replaced by 0 above and so gives variant 1.
        if (k == 2) {
            c->flag = !o[5];
            c->variant = Variante(o[6]);
        } else if (k == 1 || k == 3 || k == 7) {
            c->flag = !o[3];
            c->variant = Variante(o[4]);
        } else {
            c->flag = !o[4];
            c->variant = Variante(o[5]);
        }
        break;
    case 2:
        c->second = static_cast<int>(o[4]);
        c->variant = Variante(o[5]);
        break;
    case 3:
        c->second = static_cast<int>(o[3]);
        if (k <= 2) {
            c->third = static_cast<int>(o[4]);
            c->variant = Variante(o[5]);
        } else if (k == 4) {
            c->variant = Variante(o[4]);
            c->third = static_cast<int>((c->f40 || c->f90) ? o[4] : o[5]);
        } else {
            c->variant = Variante(k == 6 ? o[5] : o[4]);
            c->third = k == 6 ? static_cast<int>(o[4]) : 0;
        }
        break;
    case 4:
        c->second = static_cast<int>(o[3]);
        c->variant = 0;
        break;
    case 7:
        if (c->brand) {
            if (k != 6 || !Brand_Einstellungen.Verfahren) return -1;
            c->variant = 1;
            break;
        }
        Pruefe(&o[0], o[0] >= 2, 0, &n);
        Pruefe(&o[1], o[1] >= 3, 1, &n);
        c->second = static_cast<int>(o[1]);
        c->variant = 0;
        break;
    case 8:
        Pruefe(&o[0], o[0] >= 2, 0, &n);
        Pruefe(&o[1], o[1] > 2, 1, &n);
        c->second = static_cast<int>(o[1]);
        c->variant = 0;
        break;
    default: break;
    }
    // Must follow the switch, because f60 overrides whatever variant and third value were chosen
    // there.
    if (c->f60) c->variant = c->third = 0;
    if (n && (c->art == 1 || c->art == 7 || c->art == 8))
        Zeige_Hinweis_Einstellungen(Nachweisname(c->art), c->f60);
    return 0;
}

// Step 3 and 4: the annex factors of the 40- and 90-families, the classes and the header of the
// material set with the annex of the case.
void Materialien(Bemessung15Fall* c, Calc15Record* r)
{
    // For f40 and f90 this also fills the case's factors, which Setup_Materialgesetze_15 reads
    // later. If no annex is found, v.anhang becomes null and the material set keeps the parameters
    // it has.
    BemessungMaterialVorgabe v = Vorgabe_Von(c);
    if (c->f40 || c->f90)
        v.anhang = Lese_Bemessung_Anhang(c->kind, Brand_Nad, &r->EC2_Parameter_Gelesen, c->faktoren);
    Setup_Bemessung_Material(&r->Materialien, v);
}

// Step 5: the geometry; 0 when the shape is not designed in this mode.
int Geometrie(Bemessung15Fall* c, Calc15Record* r)
{
    const float* F = c->reals;
    // Shapes fill only some of these fields. The rest must be zero, since later steps test
    // Gurtdicke against 0.001 to recognise a ring.
    r->Hoehe = r->Gurtdicke = r->Untergurtdicke = r->Breite = r->Gurtbreite =
        r->Untergurtbreite = 0.0;
    r->Achsabstand_Oben = r->Achsabstand_Unten = r->Achsabstand_Seite = 0.0;
    r->Traegheitsmoment = r->Schwerpunktabstand = 0.0;
    r->Achsabstand_Oben_2 = r->Achsabstand_Unten_2 = 0.0;
    // Mode 1 swaps the axes, which is supported for rectangles alone; the caller turns this 0 into
    // -1.
    if (c->mode == 1 && c->form != 1) return 0;
    switch (c->form) {
    case 1:
        r->Querschnittstyp = QT_RECHTECK;
        // F[0] = 30 and F[1] = 50 give Hoehe 50 and Breite 30 in mode 0, but Hoehe 30 and Breite
        // 50 in mode 1. The area is 0.15 both times; the edge distances come from a different pair
        // of inputs.
        if (c->mode == 0) {
            r->Hoehe = F[1], r->Breite = F[0];
            r->Achsabstand_Oben = F[41], r->Achsabstand_Unten = F[42];
        } else {
            r->Hoehe = F[0], r->Breite = F[1];
            r->Achsabstand_Oben = F[43], r->Achsabstand_Unten = F[44];
        }
        r->Betonflaeche = r->Hoehe * r->Breite * 0.0001;
        break;
    case 2:
        r->Querschnittstyp = QT_PLATTENBALKEN;
        r->Hoehe = F[1], r->Gurtdicke = F[3], r->Breite = F[2], r->Gurtbreite = F[0];
        r->Achsabstand_Oben = F[41], r->Achsabstand_Unten = F[42];
        // The web counts only below the flange, so the overlap is not added twice: Hoehe 60,
        // Gurtdicke 15, Breite 30 and Gurtbreite 100 give 30 * 45 + 15 * 100 = 2850, scaled to
        // 0.285.
        r->Betonflaeche =
            (r->Breite * (r->Hoehe - r->Gurtdicke) + r->Gurtdicke * r->Gurtbreite) * 0.0001;
        break;
    case 3:
        r->Querschnittstyp = QT_I;
        r->Gurtdicke = F[0], r->Untergurtdicke = F[4];
        // The total height is not an input but the sum of both flanges and the web, for example 15
        // + 50 + 20 = 85. The cast makes the addition run in double.
        r->Hoehe = static_cast<double>(F[0]) + F[2] + F[4];
        r->Breite = F[3], r->Gurtbreite = F[1], r->Untergurtbreite = F[5];
        r->Achsabstand_Oben = F[41], r->Achsabstand_Unten = F[42];
        r->Betonflaeche = (r->Gurtdicke * r->Gurtbreite + r->Untergurtdicke * r->Untergurtbreite +
                           r->Breite * (r->Hoehe - r->Gurtdicke - r->Untergurtdicke)) *
                          0.0001;
        break;
    default: {
        r->Querschnittstyp = QT_KREIS;
        // For circles Hoehe holds the outer radius and Gurtdicke the inner one, as the area
        // formula shows. Code that reads these fields must look at the section type first.
        r->Hoehe = F[0], r->Gurtdicke = F[1];
        r->Achsabstand_Unten = F[42];
        const bool ring = r->Gurtdicke >= 0.001;
        if (ring) r->Achsabstand_Oben = F[41];
        // Without a usable inner distance, a tenth of the wall left inside the outer distance is
        // taken: radius 50, F[42] = 5 and no hole give 4.5. If F[42] uses up the whole wall, the
        // result is zero or negative and Plausibel rejects a ring.
        if (!ring || F[41] < 0.001f)
            r->Achsabstand_Oben = (r->Hoehe - F[42] - r->Gurtdicke) * 0.1;
        r->Betonflaeche = kPi * (r->Hoehe * r->Hoehe - r->Gurtdicke * r->Gurtdicke) * 0.0001;
        break;
    }
    }
    // Reinforcement arrangement.
    const int a24 = static_cast<int>(F[24]);
    // Setup_Bemessung_15 later turns down an arrangement above 1, or above 3 for kinds 2 and 4.
    // For a rectangle, an input of 2 therefore becomes 1 in mode 0 and stays designable, while an
    // input of 1 becomes 2 in mode 1. A circle follows the input only if it is a ring with its own
    // inner distance; otherwise it gets 1.
    if (c->form == 1)
        c->anordnung = c->mode == 0 ? (a24 == 2 ? 1 : a24) : (a24 == 1 ? 2 : a24);
    else if (c->form == 4)
        c->anordnung = (r->Gurtdicke >= 0.001 && F[41] >= 0.001f) ? a24 : 1;
    else
        c->anordnung = a24;
    // Spiral confinement: old codes, solid circle, not for the requests and code 9.
    r->Umschnuert = 0;
    if (!c->neu && c->form == 4 && r->Gurtdicke < 0.001 && c->code != 9 && c->art != 7 &&
        c->art != 8) {
        // The input counts from 1, so 1 means no confinement and gives 0.
        r->Umschnuert = static_cast<int32_t>(F[15]) - 1;
        c->umschnuert = r->Umschnuert;
        if (F[15] != 1.0f) {
            // A circle has no flanges or web, so these four fields carry the confinement inputs
            // instead. Plausibel relies on this when it compares Breite with the outer radius.
            r->Untergurtdicke = F[14], r->Breite = F[9], r->Gurtbreite = F[11];
            r->Untergurtbreite = F[13];
        }
    }
    // Inclined chords.
    c->gurtneigung = 0;
    if (c->kind == 3 || c->kind == 7) {
        for (int k = 0; k < 4; ++k) c->t[k] = F[108 + k];
        c->e_N = F[112];
        // One inclination beyond 0.001 in either direction is enough, but e_N must also exceed
        // 0.002. Inclinations 0, 0.05, 0, 0 with e_N = 0.01 switch the chords on; with e_N = 0
        // they stay off.
        bool geneigt = false;
        for (double t : c->t) geneigt = geneigt || std::fabs(t) > 0.001;
        c->gurtneigung = c->e_N > 0.002 && geneigt;
    }
    r->Dehnung_Vorgabe_1 = r->Dehnung_Vorgabe_2 = 0.0;
    r->Vorgabe_Alte_Norm = 0;
    r->Mindestbewehrungsgrad = r->Hoechstbewehrungsgrad = 0.0;
    for (double& v : r->Bewehrung_Lage) v = 0.0;
    r->Dehnungszustand_Winkel = r->Dehnungszustand_Rand = r->Dehnungszustand_Stahl = 0.0;
    r->Dehnung_Oben = r->Dehnung_Lage_Oben = r->Dehnung_Lage_Unten = r->Dehnung_Unten = 0.0;
    r->Netz_Schubanteil = 0.0;
    r->Lagenauswahl = 2;
    return 1;
}

// Step 6: the plausibility message, or null.
const char* Plausibel(const Calc15Record* r)
{
    static const char* const kMasse = " Abbruch: Querschnittsabmessungen überprüfen !\n";
    static const char* const kAchsen = " Abbruch: Achsabstände überprüfen !\n";
    static const char* const kBezug =
        " Abbruch: Achsabstände in Bezug auf die Querschnittsabmessungen überprüfen !\n";
    // The dimensions are tested before the distances and those before their sum, so the message
    // names the first cause. Height 8 with distances 4 and 4 fails the last test, as 8 exceeds
    // 7.999.
    const double a_o = r->Achsabstand_Oben, a_u = r->Achsabstand_Unten;
    if (r->Querschnittstyp != QT_KREIS) {
        if (r->Hoehe < 0.001 || r->Breite < 0.001) return kMasse;
        if (a_o < 0.001 || a_u < 0.001) return kAchsen;
        if (a_o + a_u > r->Hoehe - 0.001) return kBezug;
        return nullptr;
    }
    const double ra = r->Hoehe, ri = r->Gurtdicke;
    if (ra < 0.001) return kMasse;
    if (a_u < 0.001 || (ri >= 0.001 && a_o < 0.001)) return kAchsen;
    if (r->Umschnuert && r->Breite > ra - 0.001) return kMasse;
    // The two layers of a circle must fit into the wall, so the inner radius is taken off; for a
    // solid circle it is practically zero.
    if (a_o + a_u > ra - ri - 0.001) return kBezug;
    return nullptr;
}

// Step 8: the given reinforcement L1 .. L4, Z and S.
void Vorgabe(Bemessung15Fall* c, Calc15Record* r)
{
    for (double& v : c->L) v = 0.0;
    c->Z = c->S = 0.0;
    const float* F = c->reals;
    const bool ring = r->Gurtdicke >= 0.001;
    if (c->mode == 1) {
        // all 0
    } else if (c->art == 7 || c->art == 8) {
        // the design request fills them
    } else if (c->art >= 2 && c->art <= 4) {
        // Starts at zero so that a value the query does not deliver counts as no reinforcement.
        double g[6] = {};
        Get_Querschnitt_Grundbewehrung(c->point, g, 6);
        if (c->form == 4) {
            // A circle's values are its outer and inner layer (as in its results): each stays
            // its own layer.
            c->L[0] = g[0];
            c->L[1] = g[1];
        } else {
            for (int k = 0; k < 4; ++k) c->L[k] = g[k];
        }
        c->Z = g[4];
        c->S = g[5];
    } else {
        if (c->form == 4) {
            c->L[0] = F[46];
            c->L[1] = ring ? F[48] : 0.0;
        } else if (c->kind == 2 || c->kind == 4) {
            // Kinds 2 and 4 have four separate inputs, which stay separate here and are summed in
            // pairs for the record below.
            c->L[0] = F[47], c->L[1] = F[48], c->L[2] = F[46], c->L[3] = F[45];
        } else {
            // Each input is split evenly over two entries, and the sums below restore it: F[48] =
            // 10 and F[46] = 6 give 5, 5, 3, 3 and then 6 and 10 in Bewehrung_Vorgabe.
            c->L[0] = c->L[1] = F[48] / 2.0;
            c->L[2] = c->L[3] = F[46] / 2.0;
        }
        c->S = c->kind == 6 ? Brand_Einstellungen.Buegel : F[180];
    }
    if (c->form == 4) {
        // The order flips here: index 0 of the record belongs to the inner layer and index 1 to
        // the outer, matching Achsabstand_Oben and Achsabstand_Unten of a circle.
        r->Bewehrung_Vorgabe[0] = c->L[1];
        r->Bewehrung_Vorgabe[1] = c->L[0];
    } else if (c->mode == 1) {
        r->Bewehrung_Vorgabe[0] = c->L[0] + c->L[3];
        r->Bewehrung_Vorgabe[1] = c->L[1] + c->L[2];
    } else {
        r->Bewehrung_Vorgabe[0] = c->L[2] + c->L[3];
        r->Bewehrung_Vorgabe[1] = c->L[0] + c->L[1];
    }
    r->Bewehrung_Vorgabe[2] = r->Bewehrung_Vorgabe[3] = 0.0;
    r->Buegel_Vorgabe = c->S;
}

// Fire settings (column check of kind 6, design by calculation, tabular check).
void Brand(Bemessung15Fall* c, Calc15Record* r)
{
    const BrandEinstellungen& b = Brand_Einstellungen;
    const uint32_t* o = c->o;
    r->Feuerwiderstand_Nachweis = r->Feuerwiderstand_Verfahren = r->Feuerwiderstand_Tabelle = 0;
    r->Brand_Faktor = r->Brand_Lastfaktor = r->Brand_Ausnutzung = 0.0;
    // A cold design of kind 6 takes over only the switch for the column check; the remaining fire
    // settings are not filled.
    if (c->neu && c->art == 1 && c->F(16) != 0.0f && c->kind == 6 && !c->brand) {
        r->Feuerwiderstand_Nachweis = b.Stuetzenpruefung;
        return;
    }
    if (!c->brand) return;
    // Words 0 and 1 select the design by calculation, higher ones the tabular check.
    if (o[0] < 2) {
        r->Brandbemessung = b.Verfahren;
        // Given temperatures take precedence over the option word; -1 marks that case.
        r->Brand_Verfahren = b.Temperaturen_Gegeben ? -1 : static_cast<int32_t>(o[1]);
        r->Brand_Seiten = b.Seiten;
        r->Brand_Dauer = b.Dauer;
        r->Brand_Zonen = b.Zonen;
        r->Brand_Zonenverfahren = r->Brand_Heissbemessung = r->Brand_Option = 1;
        r->Brand_Zuschlag = b.Zuschlag;
        r->Brand_Stahlart = b.Stahlart;
        r->Brand_Leitfaehigkeit_Grenze = b.Leitfaehigkeit;
        r->Brand_Betongesetz = o[3] > 1 ? 0 : static_cast<int32_t>(o[3]);
        r->Brand_Einstellung = b.Einstellung;
        r->Brand_Hochfest = o[0] == 1;
        r->Brand_Option_2 = o[2] ? 1 : (b.Option ? 1 : 0);
        r->Brand_Option_3 = o[1] == 0;
        r->Brand_Rohdichte = b.Rohdichte;
        // These two values are fixed here, whereas the neighbouring ones come from the fire
        // settings.
        r->Waermeuebergang = 25.0;
        r->Emissivitaet = 0.7;
        r->Feuchte = b.Feuchte;
        r->Brand_Betontemperatur = b.Betontemperatur;
        r->Brand_Schaedigungstiefe[0] = r->Brand_Schaedigungstiefe[1] = b.Schaedigungstiefe;
        r->Brand_Stahltemperatur[0] = r->Brand_Stahltemperatur[1] = b.Stahltemperatur;
        r->Brand_Randstreifen = b.Randstreifen;
        r->Brand_Grenztemperatur = b.Grenztemperatur;
    } else {
        r->Feuerwiderstand_Nachweis = c->art == 1 ? 1 : 0;
        r->Feuerwiderstand_Verfahren = 1;
        r->Brand_Lastfaktor = 1.0;
        r->Brandbemessung = 0;
        r->Feuerwiderstand_Klasse = b.Klasse;
        r->Brand_Knicklaenge = b.Knicklaenge;
        // Only f40 distinguishes the option words: 3 selects table 57 and 2 selects table 521.
        // Without f40 it is table 31 for both.
        r->Feuerwiderstand_Tabelle = c->f40 ? (o[0] == 3 ? 57 : 521) : 31;
    }
}

// Shear settings.
void Schub(Bemessung15Fall* c, Calc15Record* r)
{
    const uint32_t* o = c->o;
    const bool rechteck = c->form == 1;
    // Shear is designed only in a cold art 1 case, and both the option word and parameter 20 must
    // ask for it.
    c->schub_gefragt = c->art == 1 && !c->brand && o[0] && c->P(20) != 0.0f;
    r->Schubnachweis = c->schub_gefragt ? static_cast<int32_t>(o[0]) : 0;
    if (c->neu) {
        // f40 and f90 use parameter 20 merely as a yes or no and let F(124) pick 1 or 2; the
        // others take its number directly. The decrement then moves the range to start at 0, so 1
        // becomes 0 and 2 becomes 1.
        int s = (c->f40 || c->f90) ? (c->schub_gefragt ? (c->F(124) != 0.0f ? 2 : 1) : 0)
                                   : static_cast<int>(c->P(20));
        if (s > 0) --s;
        // Kept apart because s is overwritten next, while the stirrup variant still depends on
        // this value.
        const int reduziert = s;
        // Kind 7 is fixed at 2. A kind 3 rectangle gets 2 once the reduced value is positive, so
        // parameter 20 = 2 leads to 1 and then to option 2. Other cases end at 0.
        if (c->kind == 7)
            s = 2;
        else if ((c->kind != 3 && c->kind != 7) || !rechteck)
            s = 0;
        else
            s = reduziert > 0 ? 2 : s;
        r->Schub_Option = s;
        r->Buegel_Variante = (c->kind == 3 && rechteck) || reduziert < 1 ? 1 : 0;
        // Must come after the assignment above, since a zero word overrides its result.
        if (o[1] == 0) r->Buegel_Variante = 0;
        r->Buegelstahl_Index = Convert_Stahl_Class(static_cast<int>(c->P(37)), c->generation);
        r->Schub_Option_Alt = 0;
        r->Fugennachweis = c->form == 4 ? 0 : static_cast<int32_t>(c->P(113));
        // The fourth entry depends on Schub_Option, so that must be settled first. The copy takes
        // all six integers, and Schub_Parameter must have room for them.
        const int32_t p[6] = {static_cast<int32_t>(o[1]),
                              static_cast<int32_t>(o[2]),
                              0,
                              r->Schub_Option ? static_cast<int32_t>(c->P(107)) : 0,
                              c->flag,
                              static_cast<int32_t>(c->P(134))};
        std::memcpy(r->Schub_Parameter, p, sizeof p);
        r->Deckung_Drucklaengsbewehrung = c->P(209);
        r->Druckstrebenwinkel = c->P(104);
        r->Buegelwinkel = c->P(115);
        r->Schub_Eingabewert = c->P(203);
        r->Schub_Beiwert = 1.0;
        r->Fuge_Variante = 1;
        r->Fuge_Art = static_cast<int32_t>(c->P(114));
        r->Fuge_Beiwert_1 = 1.0;
        r->Fuge_Beiwert_2 = c->P(136) != 0.0f ? 0.01 : 0.0;
        // A missing web width, or one wider than the section, falls back to the full width: with
        // Breite 30, inputs 0 and 35 both give 30, while 25 is kept.
        double bw = c->P(199);
        if (bw < 0.001 || bw > r->Breite) bw = r->Breite;
        r->Schub_Stegbreite = bw;
    } else {
        r->Schub_Option = Get_Schub_Verfahren_Alt(c->F(17), c->F(28));
        // Reads the Schub_Option set one line earlier, so the two calls cannot be swapped.
        r->Buegel_Variante = Get_Buegel_Variante_Alt(c->F(29), r->Schub_Option);
        r->Buegelstahl_Index = static_cast<int32_t>(c->F(27));
        r->Schub_Option_Alt = static_cast<int32_t>(c->F(30)) - 1;
        r->Fugennachweis = static_cast<int32_t>(c->F(31));
        const int32_t p[6] = {static_cast<int32_t>(o[1]), static_cast<int32_t>(o[2]),
                              static_cast<int32_t>(o[3]), 0, 0, 0};
        std::memcpy(r->Schub_Parameter, p, sizeof p);
        r->Deckung_Drucklaengsbewehrung = 0.0;
        r->Druckstrebenwinkel = 0.0;
        r->Buegelwinkel = 90.0;
        r->Schub_Eingabewert = 0.0;
        r->Fuge_Variante = 0;
        r->Fuge_Art = 0;
        r->Fuge_Beiwert_1 = r->Fuge_Beiwert_2 = 0.0;
        r->Schub_Stegbreite = 0.0;
    }
    r->Schub_Laengsbewehrung = 0.0;
    r->Schub_Zusatzwert_1 = r->Schub_Zusatzwert_2 = -1.0;
    r->Schub_Zusatzwert_3 = r->Schub_Zusatzwert_4 = 0.0;
    r->Buegel_Je_Richtung = 0;
    r->Fuge_Vorgabe = 0;
    r->Schub_Kreisfaktor = (c->neu && c->form == 4) ? c->P(206) : 1.0;
    // Stays behind both branches, as each sets Druckstrebenwinkel in its own way.
    r->Fuge_Druckstrebenwinkel = r->Druckstrebenwinkel;
}

// Step 9: minimum and maximum reinforcement.
void Grenzen(Bemessung15Fall* c, Calc15Record* r)
{
    r->Bewehrung_Vorgabeart = r->Buegel_Vorgabeart = 0;
    r->Mindestgrad_Vorgegeben = r->Hoechstgrad_In_Prozent = 1;
    for (int32_t& i : r->Stabdurchmesser_Index) i = 0;
    r->Buegeldurchmesser_Index = 0;
    r->Mindestbewehrung_Option = 0.0;
    c->unbewehrt = 0;
    if (c->neu) {
        // One parameter has two meanings: a positive value is the minimum reinforcement option,
        // and a value below -0.1 declares the section unreinforced. The option counts only in a
        // cold art 1 case with o[1] set.
        const double m = c->P(38);
        if (m > 0.0 && c->art == 1 && !c->brand && c->o[1]) r->Mindestbewehrung_Option = m;
        if (m < -0.1) c->unbewehrt = 1;
        const int opt = static_cast<int>(r->Mindestbewehrung_Option);
        // Kinds 6 and 0 have a fixed rule and ignore the option. For kind 3, an accepted option of
        // 3 gives rule 2 and an option of 2 gives rule 1; if o[1] is 0 the option stays 0 and so
        // does the rule.
        if (c->kind == 6)
            r->Mindestbewehrung_Regel = 2;
        else if (c->kind == 0)
            r->Mindestbewehrung_Regel = 1;
        else
            r->Mindestbewehrung_Regel = opt == 2 ? 1 : (opt == 3 ? 2 : 0);
        r->Hoechstbewehrung = c->F(105) > 0.1f ? c->F(105) : 8.0;
        // Needs the material set, so Materialien must have run. The record's present value goes in
        // as an argument and is replaced by the result.
        r->Grenz_Druckzonenhoehe =
            c->kind <= 2 ? Calc_Grenz_Druckzonenhoehe(&r->Materialien, r->Grenz_Druckzonenhoehe)
                         : 0.0;
    } else {
        if (c->F(32) == 2.0f && (c->art == 1 || (c->art == 7 && !c->brand) || c->art == 8))
            r->Mindestbewehrung_Option = 0.8;
        // An input above 0.1 wins; otherwise the limit depends on the concrete class, 5 for class
        // index 0 and 9 for the others.
        r->Hoechstbewehrung = c->F(105) > 0.1f
                                  ? c->F(105)
                                  : (r->Materialien.Beton[0].Klassenindex != 0 ? 9.0 : 5.0);
    }
}

}  // namespace

void Zeige_Hinweis_Einstellungen(const char* nachweis, int f60)
{
    // The flag is global, so the notice appears once and later cases stay silent while it is set.
    if (Hinweis_Einstellungen_Gezeigt) return;
    PrintMessage("Nachweis %s %s\nBitte überprüfen Sie die 'optionalen Einstellungen'!", nachweis,
                 f60 ? "DIN-Fb 102" : "DIN 1045-1");
    Hinweis_Einstellungen_Gezeigt = 1;
}

const NadEC2Parameter* Lese_Bemessung_Anhang(int kind, const NadEC2Parameter* eigener, int32_t* gelesen,
                                             double* faktoren)
{
    // Comes before the choice of annex, so a null here also rules out the owner's annex.
    if (!Bemessung_Nad) return nullptr;
    // The owner's annex serves its own case; the engine's record stays the annex of the run.
    const bool eigen = kind == 6 && eigener;
    // The flag is set before the file is opened, so a failed attempt is not repeated for the same
    // record.
    if (!eigen && !*gelesen) {
        *gelesen = 1;
        // A name that does not fit counts as no annex file.
        const char* name = Get_Prefixed_Name("_EC2.NAD");
        FILE* fp = name ? std::fopen(name, "r") : nullptr;
        if (fp) {
            // Clearing first keeps values of an earlier read from surviving where the file sets
            // nothing, since the whole ec2 part is copied afterwards.
            std::memset(&Nad_Arbeit, 0, sizeof Nad_Arbeit);
            Read_NAD_File(fp, &Nad_Arbeit);
            Copy_EC2_Parameter(Bemessung_Nad, &Nad_Arbeit.ec2);
            std::fclose(fp);
        } else {
            Bemessung_Nad = nullptr;
        }
    }
    const NadEC2Parameter* n = eigen ? eigener : Bemessung_Nad;
    if (!n) return nullptr;
    // The factors lie in pairs, concrete at the even index and steel right after it. The mapping
    // is not in sequence: annex entry 3 goes to 4 and 5, and entry 2 to 8 and 9.
    // Setup_Bemessung_Gesetze picks the pairs at 2, 4 and 8, so both places must change together.
    faktoren[2] = n->Gamma_c[0], faktoren[3] = n->Gamma_s[0];
    faktoren[6] = n->Gamma_c[1], faktoren[7] = n->Gamma_s[1];
    faktoren[8] = n->Gamma_c[2], faktoren[9] = n->Gamma_s[2];
    faktoren[4] = n->Gamma_c[3], faktoren[5] = n->Gamma_s[3];
    return n;
}

float BemessungMaterialVorgabe::P(int n) const
{
    // In LAYOUT_ALT the parameter number is the array index itself; other layouts need the lookup.
    // Indexing reals directly is therefore valid for a parameter number only in that layout.
    return layout == LAYOUT_ALT ? reals[n] : Get_Param_By_Layout(reals, layout, n);
}

void Setup_Bemessung_Material(MaterialSet* m, const BemessungMaterialVorgabe& v)
{
    int beton, stahl;
    int32_t leicht = 0;
    if (v.neu) {
        beton = Convert_Material_Class(static_cast<int>(v.P(35)), v.generation, &leicht);
        // Class 30 has user-defined values, so the density decides instead of the class: 1800
        // counts as lightweight, 2400 does not.
        if (beton == 30) leicht = v.P(55) < 2200.0f;
        stahl = Convert_Stahl_Class(static_cast<int>(v.P(36)), v.generation);
    } else {
        beton = static_cast<int>(v.reals[25]);
        stahl = static_cast<int>(v.reals[26]);
    }
    m->Normfamilie = v.neu ? 1 : 0;
    m->Normkennung_Variante = v.f60;
    m->Normkennung_Oenorm = 0;
    m->Normkennung_EC2 = v.f40;
    m->Normkennung_21 = v.f90;
    m->Gesetz_Art = 0;
    m->Grenz_xd = 0.0;
    m->Wertigkeit = 0.0;
    m->Nichtlinear = 0;
    // Changes the global variant, which the old-code branch of Optionen reads back for later
    // cases.
    Set_Norm_Variante(v.variant);
    if (v.anhang && m->Nad) Copy_EC2_Parameter(m->Nad, v.anhang);
    BetonKlasse* b = &m->Beton[0];
    b->Klassenindex = beton;
    b->Leichtbeton = leicht;
    b->Rohdichte = leicht ? v.P(55) : 2200.0;
    // Kept separately from Alpha_cc, because Setup_Bemessung_Gesetze may overwrite that with 1.0
    // and restores it from here for a later situation.
    b->Alpha_cc_Vorgabe = (v.f40 || v.f90) ? 0.0 : v.P(87);
    b->Eps_V = b->P9 = b->P10 = 0.0;
    b->Kriechen_Ein = b->Schwinden_Ein = 0;
    // Creep and shrinkage values count only if parameter 148 switches them on; otherwise both are
    // zeroed so that none remain from an earlier case.
    if (v.P(148) != 0.0f) {
        b->Kriechzahl = v.P(212);
        b->Schwindmass = v.P(213);
    } else {
        b->Kriechzahl = b->Schwindmass = 0.0;
    }
    b->Alpha_cc = b->Alpha_cc_Vorgabe;
    for (int k = 0; k < m->Anzahl_Stahl; ++k) {
        m->Stahl[k].Klassenindex = stahl;
        m->Stahl[k].Eps_V = 0.0;
    }
}

int Setup_Bemessung_Gesetze(MaterialSet* m, const BemessungMaterialVorgabe& v, bool berechnet,
                            int situation, const double* faktoren, int unbewehrt)
{
    // Requires a preceding Setup_Bemessung_Material, which sets the classes and Alpha_cc_Vorgabe
    // read here.
    BetonKlasse* b = &m->Beton[0];
    const int klasse = b->Klassenindex;
    if (v.neu) {
        m->Bemessungssituation = 2;
        if (berechnet) {
            const double fck = Bemessung_Fck(klasse, v.P(86));
            static const int kPaar[3] = {2, 4, 8};
            // A situation outside 0 to 2 is treated as 0. Situation 1 takes indices 4 and 5,
            // situation 2 takes 8 and 9.
            const int s = situation >= 0 && situation <= 2 ? situation : 0;
            double gc = faktoren[kPaar[s]], gs = faktoren[kPaar[s] + 1];
            // Both factors are passed by address and may be changed, so the adjustment for
            // unreinforced concrete has to follow this call.
            Get_Sicherheitsbeiwerte(v.layout, fck, m->Bemessungssituation, &gc, &gs, m->Nad);
            if (unbewehrt && !v.f40 && !v.f90) gc = Calc_Beton_Sicherheitsbeiwert(s, fck, gc);
            m->Gamma_C = gc;
            m->Gamma_S = gs;
            b->Alpha_cc = b->Alpha_cc_Vorgabe;
        } else {
            // Without computed safety factors the laws use 1.0, except that f40 and f90 with an
            // annex take its first pair.
            const bool nad = (v.f40 || v.f90) && m->Nad;
            m->Gamma_C = nad ? m->Nad->Gamma_c[0] : 1.0;
            m->Gamma_S = nad ? m->Nad->Gamma_s[0] : 1.0;
            b->Alpha_cc = 1.0;
        }
        // User-defined concrete has to be entered before the laws are calculated. The second
        // strength is the product of parameters 87 and 86, for example 0.85 * 35 = 29.75.
        if (klasse > 29)
            Set_Material_Entry(m, 0, 0, v.P(86), v.P(87) * v.P(86), v.P(88), v.P(89), v.P(90),
                               v.P(106), v.P(216));
        for (int k = 0; k < m->Anzahl_Stahl; ++k)
            if (m->Stahl[k].Klassenindex > 12)
                Set_Material_Entry(m, 1, k, v.P(91), v.P(92), v.P(93), v.P(93), v.P(94), v.P(94),
                                   0.0);
    } else {
        m->Bemessungssituation = 0;
        m->Gamma_C = m->Gamma_S = 1.0;
        b->Alpha_cc = 1.0;
    }
    // Any failure code is reduced to 1, so callers learn that the laws failed but not why.
    return Calc_Materialgesetze(m, 0) != 0 ? 1 : 0;
}

double Bemessung_Fck(int klasse, double user_fck)
{
    static const double kFck[25] = {12.0, 16.0, 20.0, 25.0, 30.0, 35.0, 40.0, 45.0, 50.0,
                                    55.0, 60.0, 70.0, 80.0, 90.0, 100.0, 11.3, 15.0, 18.8,
                                    22.5, 27.8, 30.0, 33.8, 37.5, 41.3, 45.0};
    // The table starts at class 5: class 9 reads entry 4, which is 30, and class 29 reads the last
    // entry, 45. Lower classes get 12, and from 30 on the user's value applies.
    return klasse < 5 ? 12.0 : (klasse < 30 ? kFck[klasse - 5] : user_fck);
}

float Bemessung15Fall::P(int n) const
{
    return layout == LAYOUT_ALT ? reals[n] : Get_Param_By_Layout(reals, layout, n);
}

int Abbruch_Bemessung_15(Bemessung15Fall* c, const char* message, int error_class)
{
    // The listing is optional, but the proof flags are set either way. Returning the error class
    // lets callers report and leave in one statement.
    if (c->listing) crt_fprintf(c->listing, "%s", message);
    Set_Abschnitt_Proof_Flags(error_class, c->list, c->art, c->kind);
    return error_class;
}

int Setup_Bemessung_15(Bemessung15Fall* c, Calc15Record* r)
{
    if (Optionen(c) < 0) return -1;
    // Step 2: the record.
    if (!r->Initialisiert) {
        Init_Calc15_Record(r);
        Clear_Material_Set(&r->Materialien);
        if (Create_Material_Set(&r->Materialien, 1, 2))
            return Abbruch_Bemessung_15(c, " Abbruch: Materialdaten - Speicherfehler\n", 6);
        r->Schnittgroessen.Anzahl = 0;
        r->Schnittgroessen.Kraefte = nullptr;
        r->Schnittgroessen.Anzahl_Elemente = 0;
        r->Schnittgroessen.Elementkraefte = nullptr;
        r->Initialisiert = 1;
    } else {
        Reset_Calc15_Record(r);
        Init_Material_Set(&r->Materialien);
    }
    Ergebnis_Layout_Version = 1;
    Bemessungstreiber_Art = 0;
    const bool platte = c->kind == 2 || c->kind == 4;
    Exzentrizitaet_Zug_Grenze = (platte || c->kind == 6) ? 0.2 : 0.0;
    Exzentrizitaet_Druck_Grenze = 0.3;
    // Materials come before the limits, which read the concrete class, and geometry before
    // reinforcement and shear, which need the ring test and the width.
    Materialien(c, r);
    if (!Geometrie(c, r)) return -1;
    if (const char* m = Plausibel(r)) return Abbruch_Bemessung_15(c, m, 2);
    if (platte ? c->anordnung > 3 : c->anordnung > 1) return -1;
    Vorgabe(c, r);
    Brand(c, r);
    Schub(c, r);
    Grenzen(c, r);
    // Step 10: the design mode.
    r->Bemessungsmodus = c->anordnung == 0 ? 3 : (c->form == 4 ? 0 : 1);
    if (c->unbewehrt) {
        if (c->brand)
            return Abbruch_Bemessung_15(
                c, " Abbruch: unbewehrter Querschnitt kann nicht brandbemessen werden !\n", 2);
        // Depends on the sums formed by Vorgabe; a given layer above 0.001 contradicts an
        // unreinforced section and stops the case.
        if (r->Bewehrung_Vorgabe[0] > 0.001 || r->Bewehrung_Vorgabe[1] > 0.001)
            return Abbruch_Bemessung_15(c, " Abbruch: unbewehrter Querschnitt mit Bewehrung ?\n",
                                        2);
        r->Bemessungsmodus = 4;
        r->Mindestbewehrung_Option = 0.0;
    }
    return 0;
}

int Setup_Materialgesetze_15(Bemessung15Fall* c, Calc15Record* r)
{
    // True for a cold art 1 case and for the tabular fire check, words 2 and 3. Fire design by
    // calculation and the other arts work without computed safety factors. The situation is read
    // from the case, so it must be set before each call.
    const bool berechnet =
        (c->art == 1 && !c->brand) || (c->brand && (c->o[0] == 2 || c->o[0] == 3));
    return Setup_Bemessung_Gesetze(&r->Materialien, Vorgabe_Von(c), berechnet, c->situation,
                                   c->faktoren, c->unbewehrt);
}
