// Fire design of the section of a uniaxial case: fire record, field results, bars, reduced
// section, hot materials and the hot check on the nonlinear model.
#include "stbnch/calc/calc15_brand.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "stbnch/proofs/brand.h"
#include "stbnch/proofs/brand_abminderung.h"
#include "stbnch/calc/calc15_pluven.h"
#include "stbnch/section/calc15_record.h"
#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"
#include "profiles/pluven_anfragen.h"
#include "material/pluven_material.h"
#include "material/stbmat.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

// Kept after the calculation so that Get_Brand_Record_15 can hand it out. The next calculation
// releases and refills it, so there is one fire record at a time and nested or parallel runs would
// overwrite each other.
BrandRecord g_brand{};
// The hot material set, built from the record's cold one. Its Beton, Stahl and Nad blocks are its
// own, while its other members are plain copies of the record's.
MaterialSet g_kopie{};
// Set once g_kopie has been cleared for the first time. Before that there is nothing to free and
// Get_Brand_Material_15 gives null.
bool g_kopie_bereit = false;

const char kQuelle[] = "calc_15";

// Judges the return code of Calc_Pluven_Tragsicherheit: 3, 6 and 7 mean no result, and any other
// value counts as passed. Callers split the failures further, 7 becoming code 4 and the others
// code 1.
bool Besteht(int a) { return a != 6 && a != 3 && a != 7; }

// The fire record of the case; false when the shape gives no field.
void Brandrecord_Fuellen(const Calc15Record* r, BrandRecord* b, int aggregate, int hochfest)
{
    const MaterialSet& m = r->Materialien;
    const NadEC2Parameter* nad = m.Nad;
    const int seiten = r->Brand_Seiten;
    // Bits of the exposed faces: 4 is the top, 8 the bottom, and 1 and 2 are the sides.
    const bool oben = seiten & 4, unten = seiten & 8;
    b->zoneCount = r->Brand_Zonen;
    if (r->Querschnittstyp == QT_KREIS) {
        b->sectionKind = 1;
        b->dimension1 = r->Gurtdicke;
        b->dimension2 = r->Hoehe;
        b->exposure = seiten;
    } else if (r->Querschnittstyp == QT_PLATTENBALKEN && r->Gurtbreite < r->Breite) {
        b->sectionKind = 0;
        b->dimension1 = r->Gurtbreite;
        b->dimension2 = r->Hoehe;
        // Here the side bits follow the top face instead of the record: fire from the top alone
        // gives 4 + 3 = 7, from the bottom alone 8, from both 15.
        b->exposure = oben && unten ? 15 : oben ? 7 : unten ? 8 : 0;
    } else if (r->Querschnittstyp == QT_PLATTENBALKEN) {
        b->sectionKind = 2;
        b->dimension1 = r->Breite;
        b->dimension2 = r->Hoehe;
        b->flangeWidth = r->Gurtbreite;
        b->flangeThickness = r->Gurtdicke;
        // Reversed against the narrow flange: the sides go with the bottom face, so bottom fire
        // alone gives 8 + 3 = 11 and top fire alone 4.
        b->exposure = oben && unten ? 15 : oben ? 4 : unten ? 11 : 0;
        const double b1 = r->Breite, b2 = r->Gurtbreite;
        const double klein = std::min(b1, b2);
        // The zone count is given for the smaller width and scaled to half the larger one. With
        // Breite 30, Gurtbreite 120 and 10 zones this is 10 * 60 / 30 = 20; the cast drops any
        // fraction. A width of zero keeps the given count instead of dividing by it.
        b->zoneCount = klein > 0 ? (int)(r->Brand_Zonen * (std::max(b1, b2) / 2) / klein) : r->Brand_Zonen;
    } else {
        b->sectionKind = 0;
        b->dimension1 = r->Breite;
        b->dimension2 = r->Hoehe;
        b->exposure = seiten;
    }
    b->aggregate = aggregate;
    b->strengthClass = hochfest;
    b->spare = r->Brand_Stahlart;
    b->duration = r->Brand_Dauer;
    b->zoneExponent = r->Brand_Zonenverfahren;
    // A conductivity limit forces method 0 whatever the record asks for. Later steps therefore
    // test b->method and not Brand_Verfahren when they depend on the method really used.
    b->method = r->Brand_Leitfaehigkeit_Grenze ? 0 : r->Brand_Verfahren;
    b->density = r->Brand_Rohdichte;
    b->convection = r->Waermeuebergang;
    b->emissivity = r->Emissivitaet;
    b->moisture = r->Feuchte;
    b->isothermTemperature = r->Brand_Grenztemperatur;
    b->conductivityLimit = r->Brand_Leitfaehigkeit_Grenze;
    b->concreteModel = r->Brand_Einstellung;
    b->conductivityMode = r->Brand_Option_3;
    b->reserved = 1;
    b->strengthClassFactor = 1.0;
    // Has to follow the choice of b->method above. K_m applies to method 1 with a nonzero
    // Brand_Zonenverfahren; for the value zero Calc_Brandbemessung_15 takes
    // K_Querschnittsreduktion as a factor on the strength instead.
    if (b->method == 1 && r->Brand_Zonenverfahren != 0 && nad) b->strengthClassFactor = nad->K_m;
    b->field.status = -1;
}

// Marks the hot results failed with the value and returns the core's code.
int Brand_Fehlschlag(Calc15Record* r, double wert, int code)
{
    // The null test sits in the loop condition, so a record without a result array still gets its
    // totals marked below.
    for (int i = 0; r->Ergebnisse && i < r->Schnittgroessen.Anzahl; ++i)
        r->Ergebnisse[i].As1_heiss = r->Ergebnisse[i].As2_heiss = wert;
    r->As_Heiss[0] = r->As_Heiss[1] = wert;
    r->As_Gesamt[0] = r->As_Gesamt[1] = -1.0;
    r->As_Summe = -1.0;
    return code;
}

// Replaces the result's data blocks with copies of the fire record's, so that they outlive the
// next Free_Brand_Record. The old pointers must still be in e, which is why Calc_Brandbemessung_15
// carries them through its reset. Slot 3 is released but not filled here.
void Bloecke_Kopieren(Calc15Record* r, const BrandRecord* b)
{
    Calc15Brandergebnis& e = r->Brand_Ergebnisse;
    for (int k = 0; k < 4; ++k) {
        if (e.feld[k]) JUVFree(kQuelle, __LINE__, __func__, e.feld[k]);
        e.feld[k] = nullptr;
        e.anzahl[k] = 0;
    }
    const void* quelle[3] = {b->field.points, b->zoneTemperatures, b->zoneReductions};
    const int anzahl[3] = {b->field.pointCount, b->zoneCount, b->zoneCount};
    const size_t groesse[3] = {sizeof(TemperaturPunkt), sizeof(double), sizeof(double)};
    for (int k = 0; k < 3; ++k) {
        if (!quelle[k] || anzahl[k] < 1) continue;
        // Slot 0 holds TemperaturPunkt entries behind a double pointer, and anzahl[0] counts
        // points, not doubles. A reader has to cast the block back.
        e.feld[k] = (double*)JUVCalloc(kQuelle, __LINE__, __func__, anzahl[k], groesse[k]);
        if (!e.feld[k]) continue;
        std::memcpy(e.feld[k], quelle[k], anzahl[k] * groesse[k]);
        // The count is set only after the copy, so a failed allocation leaves a null pointer with
        // count 0.
        e.anzahl[k] = anzahl[k];
    }
    e.feld_art = b->sectionKind;
    e.feld_dy = b->field.dy;
    e.feld_dz = b->field.dz;
    e.feld_winkel = b->field.orientation;
}

// Bars of the section and their temperatures, then the two layer temperatures.
bool Stabtemperaturen(Calc15Record* r, const BrandRecord* b)
{
    Calc15Brandergebnis& e = r->Brand_Ergebnisse;
    int gruppen = 0;
    // This section is built with the cold materials and no reductions; it serves only to get the
    // bar positions and is released before the temperatures are evaluated.
    PluvenQuerschnitt* q = Build_Pluven_Querschnitt_15(r, &r->Materialien, 0, 0, 0, 0, &gruppen, 0);
    if (!q) return false;
    const bool kreis = r->Querschnittstyp == QT_KREIS;
    // For the circle Hoehe is the radius, hence the doubling to a bounding square.
    const double bb = kreis ? 2 * r->Hoehe
                            : r->Querschnittstyp == QT_PLATTENBALKEN ? std::min(r->Breite, r->Gurtbreite)
                                                                     : r->Breite;
    const double hh = kreis ? 2 * r->Hoehe : r->Hoehe;
    const int zentriert = r->Querschnittstyp == QT_PLATTENBALKEN ? 0 : 1;
    const double c = r->Achsabstand_Seite;
    int n = 0;
    for (int g = 0; g < Pluven_Count_Querschnittsgruppen(q); ++g) {
        const PluvenQuerschnittsgruppe* gr = Pluven_Get_Querschnittsgruppe(q, g);
        if (!gr->linie || (gr->linie->typ & PLUVEN_ART_MASKE) != PLUVEN_STAHL) continue;
        for (int i = 0; i < Pluven_Count_Querschnittspunkte(gr); ++i) {
            const PluvenQuerschnittsknoten* k = Pluven_Get_Querschnittspunkt(gr, i)->knoten;
            // A circle takes each point as one bar. Other shapes take the depth of a layer's first
            // point and spread ten assumed positions across the width.
            const int je = kreis ? 1 : 10;
            for (int j = 0; j < je && n < 128; ++j) {
                // Node coordinates are in m, the fire field in cm. The ten positions run from one
                // side distance to the other: with bb = 30 and c = 3, j = 0 gives 12, j = 1 gives
                // 9.33 and j = 9 gives -12.
                double y = kreis ? 100 * k->y : bb / 2 - c - j * (bb - 2 * c) / 9;
                double z = 100 * k->z;
                // Layer 1 gets the ids 101 to 110 and layer 2 the ids 111 to 120; a circle counts
                // on from 101.
                e.stab_id[n] = kreis ? 101 + n : 101 + 10 * (n / 10) + j;
                // Turns the point in place into the axes of the temperature field. The lookup
                // below needs these turned coordinates, and they are also the ones stored.
                Transform_Brand_Punkt(&y, &z, b->field.orientation, zentriert, bb, hh);
                e.stab_y[n] = y;
                e.stab_z[n] = z;
                e.stab_temperatur[n] = Get_Brand_Temperatur(y, z, b->field.pointCount, b->field.points);
                ++n;
            }
            if (!kreis) break;  // one position set per layer
        }
    }
    Pluven_Release_Querschnitt(q);
    e.stab_anzahl = n;
    if (kreis) {
        e.lagentemperatur[0] = e.lagentemperatur[1] = 0.0;
        for (int i = 0; i < n; ++i) {
            // For a circle the hottest bar of each ring governs: the first PLUVEN15_KREISSTAEBE
            // bars feed entry 0, the rest entry 1. Without a second ring entry 1 stays 0.
            double& t = e.lagentemperatur[i < PLUVEN15_KREISSTAEBE ? 0 : 1];
            t = std::max(t, e.stab_temperatur[i]);
        }
    } else {
        // Each layer from its own positions: the first of layer 1 (entry 0) and of layer 2
        // (entry 10).
        e.lagentemperatur[0] = n > 0 ? e.stab_temperatur[0] : 0.0;
        // With a single layer there is no entry 10, so the second temperature repeats the first.
        e.lagentemperatur[1] = n > 10 ? e.stab_temperatur[10] : e.lagentemperatur[0];
    }
    return true;
}

// Reduced section, hot concrete and hot steel (steps shared with the given temperatures).
void Heisse_Werte(Calc15Record* r, double faktor, const double k[5], double kr, double kd)
{
    Calc15Brandergebnis& e = r->Brand_Ergebnisse;
    const BetonKlasse& bk = r->Materialien.Beton[0];
    if (r->Querschnittstyp == QT_KREIS) {
        // A radius less the damaged depth, not a diameter.
        e.breite = e.hoehe = r->Hoehe - e.reduktion_unten;
    } else {
        const double b = r->Querschnittstyp == QT_PLATTENBALKEN ? std::max(r->Breite, r->Gurtbreite) : r->Breite;
        // Both sides lose the depth: 30 wide with 3 cm damaged per side leaves 24.
        e.breite = b - 2 * e.reduktion_seite;
        e.hoehe = r->Hoehe - e.reduktion_oben - e.reduktion_unten;
    }
    e.fc = faktor * bk.Fck * k[0];
    // The modulus falls with the square of the strength factor: k[0] = 0.5 leaves a quarter of
    // Ecm.
    e.steifigkeit = k[0] * k[0] * bk.Ecm;
    e.fct = bk.Fctm * k[1];
    e.eps_c1 = k[2];
    e.eps_cu1 = k[3];
    e.vordehnung = -k[4];
    e.kruemmung = kr;
    e.richtung = kd;
    const MaterialSet& m = r->Materialien;
    const int klasse_x = m.Nad ? m.Nad->Betonstahl_Klasse : 0;
    // All four entries are filled even if the record has fewer steel classes, the last class being
    // repeated. Entry 0 uses the temperature of layer 1, entries 1 to 3 that of layer 2. Without
    // any steel class the entries stay zero from the reset.
    for (int i = 0; i < 4 && m.Anzahl_Stahl > 0; ++i) {
        const MaterialKlasse& st = m.Stahl[std::min(i, m.Anzahl_Stahl - 1)];
        double s[4] = {1, 1, 1, 0};
        Calc_Stahl_Abminderung(e.lagentemperatur[i < 1 ? 0 : 1], r->Brand_Stahlart, r->Brand_Hochfest, 1,
                               klasse_x, &s[0], &s[1], &s[2], &s[3]);
        e.fy_1[i] = s[0] * st.Fyk;
        e.fy_2[i] = s[1] * st.Fyk;
        e.es[i] = s[2] * st.Es;
        // Thermal strains enter as negative prestrains. Brand_Option_2 suppresses them; the caller
        // may have changed it for the chosen method, so this must run before it is restored.
        e.vordehnung_stahl[i] = r->Brand_Option_2 ? 0.0 : -s[3];
    }
}

// The copy of the material set with the hot laws; false for lack of memory.
bool Heisse_Materialien(Calc15Record* r, int stahl_anzahl, int* codes)
{
    const MaterialSet& m = r->Materialien;
    const Calc15Brandergebnis& e = r->Brand_Ergebnisse;
    if (g_kopie_bereit) Free_Material_Set(&g_kopie);
    Clear_Material_Set(&g_kopie);
    // Set before the allocation, so that a set left behind by a failed Create_Material_Set is
    // freed on the next run too.
    g_kopie_bereit = true;
    if (Create_Material_Set(&g_kopie, 1, stahl_anzahl)) return false;
    // The set's own blocks are saved across the struct assignment and put back afterwards.
    // Otherwise g_kopie would point into the record's arrays, the hot values would overwrite the
    // cold ones, and the next Free_Material_Set would release memory of the record.
    BetonKlasse* beton = g_kopie.Beton;
    MaterialKlasse* stahl = g_kopie.Stahl;
    NadEC2Parameter* nad = g_kopie.Nad;
    g_kopie = m;
    g_kopie.Beton = beton;
    g_kopie.Stahl = stahl;
    g_kopie.Nad = nad;
    g_kopie.Anzahl_Beton = 1;
    g_kopie.Anzahl_Stahl = stahl_anzahl;
    beton[0] = m.Beton[0];
    Copy_EC2_Parameter(nad, m.Nad);
    const bool kreis = r->Querschnittstyp == QT_KREIS;
    for (int k = 0; k < stahl_anzahl; ++k) {
        // A circle has one steel entry per bar: outer bars take class 0, inner bars class 1 if the
        // record has it. Other shapes have one entry per layer, the last class serving for any
        // surplus layers.
        const int q = kreis ? (k < PLUVEN15_KREISSTAEBE ? 0 : std::min(1, m.Anzahl_Stahl - 1))
                            : std::min(k, m.Anzahl_Stahl - 1);
        Copy_Material_Class(&m.Stahl[q], &stahl[k]);
    }
    // Concrete: the hot law.
    BetonKlasse& b = beton[0];
    // The results hold the strains positive, the material wants compression negative.
    double fc = e.fc, eps = -e.eps_c1;
    const double fck = m.Beton[0].Fck;
    if (r->Brand_Betongesetz == 2) {
        if (fck > 50.1) {
            // f is negative here. For fck = 70 it is -20, so the strain factor is 0.8 - 0.05 =
            // 0.75 and the strength factor 1 - 0.1 = 0.9.
            const double f = 50 - fck;
            eps *= 0.8 + 0.0025 * f;
            fc *= 1 + 0.005 * f;
        } else {
            eps *= 0.8;
        }
        // Written back so that the reported values match the law used in the check. e refers to
        // the same object, so it changes with them.
        r->Brand_Ergebnisse.fc = fc;
        r->Brand_Ergebnisse.eps_c1 = -eps;
        b.Exponent = 10000.0;
        codes[0] = codes[1] = 0;
    } else if (r->Brand_Betongesetz == 1) {
        codes[0] = 0;
        codes[1] = 1;
    } else {
        // codes[0] goes to the assignment of the part materials, codes[1] to the building of the
        // section. The two belong together and are chosen as a pair for each concrete law.
        codes[0] = 5;
        codes[1] = 2;
    }
    // Characteristic and design strength are equal because the partial factors of this set are put
    // to 1.0 below; the hot strength must not be reduced again.
    b.Fck = b.Fcd = fc;
    b.Eps_c = eps;
    b.Eps_cu = -e.eps_cu1;
    b.Ecm = e.steifigkeit;
    b.Fctm = e.fct;
    b.Eps_V = e.vordehnung;
    b.P9 = e.kruemmung;
    b.P10 = e.richtung;
    b.Klassenindex = BETON_FREI;
    g_kopie.Gamma_C = g_kopie.Gamma_S = 1.0;
    g_kopie.Gesetz_Art = 4;
    // Steel: the hot values of its layer, whatever the net geometry.
    for (int k = 0; k < stahl_anzahl; ++k) {
        MaterialKlasse& s = stahl[k];
        const int w = kreis ? (k < PLUVEN15_KREISSTAEBE ? 0 : 1) : std::min(k, 3);
        s.Fyk = e.fy_1[w];
        s.Fy = e.fy_2[w];
        s.Es = e.es[w];
        s.Eps_V = e.vordehnung_stahl[w];
        // Calc_Offset_02 works on the hot Fy, which therefore has to be assigned first.
        s.Reserve = g_brand.method == 2 ? Calc_Offset_02(s.Fy) : 0.0;
        // Reads the class index copied from the record, so it must stand before the index is
        // replaced by STAHL_FREI. Index 4 gets a strain limit of 150, the others 50.
        s.Eps_uk = s.Eps_s_lim = s.Klassenindex == 4 ? 150.0 : 50.0;
        s.Klassenindex = STAHL_FREI;
    }
    return true;
}

// Hot check of every force record; the core's code.
int Heissbemessung(Calc15Record* r)
{
    const bool kreis = r->Querschnittstyp == QT_KREIS;
    const bool innen = kreis && r->Gurtdicke > 0.1;
    // One steel entry per bar for a circle, doubled when there is an inner ring; otherwise one per
    // layer, at least 2 and at most 4.
    const int stahl_anzahl = kreis ? (innen ? 2 * PLUVEN15_KREISSTAEBE : PLUVEN15_KREISSTAEBE)
                                   : std::max(2, std::min(r->Materialien.Anzahl_Stahl, 4));
    const Calc15Brandergebnis& e = r->Brand_Ergebnisse;
    int codes[2] = {5, 2};
    if (!Heisse_Materialien(r, stahl_anzahl, codes)) return 1;
    int gruppen = 0;
    PluvenQuerschnitt* q = Build_Pluven_Querschnitt_15(r, &g_kopie, codes[1], e.reduktion_oben, e.reduktion_unten,
                                                       e.reduktion_seite, &gruppen, 1);
    if (!q) return 1;
    // The checks work on the selected section, so the selection and the material assignment must
    // come before the loop. At the end the selection is released first, then the section itself.
    if (!Pluven_Select_Current_Querschnitt(0, 0, 0, q, 3, 1)) {
        Pluven_Release_Querschnitt(q);
        return 1;
    }
    Assign_Pluven_Part_Materials(&g_kopie, q, codes[0], 5);
    // Mode 2 has its own load set for fire; any other mode checks the ordinary design forces
    // again.
    const Calc15Lastsatz& satz = r->Brandbemessung == 2 ? r->Lastsatz_Brand : r->Schnittgroessen;
    const bool symmetrisch = r->Bewehrung_Vorgabeart == 3;
    int code = 0;
    r->As_Heiss[0] = r->As_Heiss[1] = 0.0;
    r->As_Gesamt[0] = r->As_Gesamt[1] = 0.0;
    static PluvenRequestErgebnis antwort;
    for (int i = 0; i < satz.Anzahl && satz.Kraefte; ++i) {
        const double* w = satz.Kraefte[i].w;
        const double g = w[0];
        // A record with practically no force and no moment is skipped and leaves the maxima and
        // the code untouched.
        if (std::fabs(w[1]) < 0.001 && std::fabs(w[2]) < 0.001) continue;
        // The factor w[0] is multiplied into N and M and also passed on by itself.
        double anfrage[6] = {g * w[1], g * w[2], 0.0, g, 0.0, r->Hoechstbewehrungsgrad};
        // The group weights on the bars' unit areas of 1 cm², scaled by the check: cm².
        double as1 = 0, as2 = 0;
        int fehler = 0;
        if (symmetrisch || kreis) {
            double f[PLUVEN15_MAX_GRUPPEN];
            // Groups beyond the first ring get weight 0 unless the section is a circle with an
            // inner ring and symmetric reinforcement is prescribed.
            for (int k = 0; k < gruppen; ++k)
                f[k] = k >= PLUVEN15_KREISSTAEBE && (!kreis || !symmetrisch || !innen) ? 0.0 : Gruppengewicht[k];
            // Scales the weights in f in place, so after a passed check they are the areas to sum.
            const int a = Calc_Pluven_Tragsicherheit(f, q, anfrage, &antwort);
            if (!Besteht(a)) {
                fehler = a == 7 ? 4 : 1;
            } else {
                for (int k = 0; k < gruppen; ++k) {
                    const bool erste = kreis ? k < PLUVEN15_KREISSTAEBE : k == 0;
                    (erste ? as1 : as2) += f[k];
                }
            }
        } else {
            const double g1 = Gruppengewicht[0], g2 = Gruppengewicht[1];
            // Three trials of the layer weights: layer 2 alone, layer 1 alone, and both in their
            // given ratio. Each check overwrites its row with areas, from which the choice below
            // is made.
            double v[3][2] = {{0, g2}, {g1, 0}, {g1, g2}};
            int a[3];
            for (int k = 0; k < 3; ++k) a[k] = Calc_Pluven_Tragsicherheit(v[k], q, anfrage, &antwort);
            int c = 0;
            const int wahl = Choose_Brand_Verteilung(a, v[0][1], v[1][0], v[2][0] + v[2][1], &c);
            if (wahl < 0) {
                fehler = c;
            } else {
                as1 = v[wahl][0];
                as2 = v[wahl][1];
            }
        }
        // Results are matched by index. The load set for fire can be longer than the result array;
        // its surplus records then count only in the totals.
        Calc15Ergebnis* erg = r->Ergebnisse && i < r->Schnittgroessen.Anzahl ? &r->Ergebnisse[i] : nullptr;
        if (fehler) {
            if (erg) {
                erg->As1_heiss = erg->As2_heiss = -fehler;
                erg->flags |= 0x40;
            }
            r->As_Heiss[0] = -fehler;
            r->As_Gesamt[0] = -1.0;
            code = fehler;
            continue;
        }
        if (erg) {
            erg->As1_heiss = as1;
            erg->As2_heiss = as2;
        }
        // A failed record leaves As_Heiss[0] at -1 or -4, which blocks the maxima for every later
        // record. A passing record after a failure sets the code to 1; if the failure comes last,
        // its own code is returned.
        if (r->As_Heiss[0] > -0.1) {
            r->As_Heiss[0] = std::max(r->As_Heiss[0], as1);
            r->As_Heiss[1] = std::max(r->As_Heiss[1], as2);
            r->As_Gesamt[0] = std::max(r->As_Gesamt[0], as1);
            r->As_Gesamt[1] = std::max(r->As_Gesamt[1], as2);
            code = 0;
        } else {
            code = 1;
        }
    }
    Pluven_Release_Current_Querschnitt();
    Pluven_Release_Querschnitt(q);
    // The two maxima may come from different force records, so the sum is an envelope and not the
    // need of a single record.
    r->As_Summe = code == 0 ? r->As_Gesamt[0] + r->As_Gesamt[1] : -1.0;
    return code;
}

}  // namespace

// Picks the trial by area only if all three passed. With v1 = 5, v2 = 3, v3 = 4 it gives 1; with
// 2, 5, 4 it gives 0; with 5, 5, 4 or three equal areas it gives 2. If one failed, the order is
// trial 2, trial 1, trial 3, without comparing areas. If none passed, it returns -1 and the code
// follows the third trial.
int Choose_Brand_Verteilung(const int antwort[3], double v1_As2, double v2_As1, double v3_Summe, int* code)
{
    if (code) *code = 0;
    const bool ok1 = Besteht(antwort[0]), ok2 = Besteht(antwort[1]), ok3 = Besteht(antwort[2]);
    if (ok2) {
        if (!ok3 || !ok1) return 1;
        if (v3_Summe > v2_As1 && v1_As2 > v2_As1) return 1;
        if (v1_As2 < v3_Summe && v1_As2 < v2_As1) return 0;
        return 2;
    }
    if (ok1) return 0;
    if (ok3) return 2;
    if (code) *code = antwort[2] == 7 ? 4 : 1;
    return -1;
}

// The pointer stays the same, but its contents are replaced by the next calculation, so field data
// needed for longer must be copied.
const BrandRecord* Get_Brand_Record_15(void) { return &g_brand; }

// Null until a hot check has first prepared the copy; each later hot check rebuilds it in place.
const MaterialSet* Get_Brand_Material_15(void) { return g_kopie_bereit ? &g_kopie : nullptr; }

// Runs in fixed order: fire record, temperatures and damaged depths (calculated, or taken from the
// record if Brand_Verfahren is negative), hot section and material values, then the hot check if
// requested. Each step reads what the one before left in Brand_Ergebnisse.
int Calc_Brandbemessung_15(Calc15Record* r)
{
    if (!r || r->Materialien.Anzahl_Beton < 1 || !r->Materialien.Beton) return 1;
    const int typ = r->Querschnittstyp;
    if (typ != QT_RECHTECK && typ != QT_PLATTENBALKEN && typ != QT_KREIS) return 1;
    // Saved because the chosen fire method may override it for this run; each exit after that
    // point puts it back.
    const int option_2 = r->Brand_Option_2;
    const MaterialSet& m = r->Materialien;
    const BetonKlasse& bk = m.Beton[0];
    const int aggregate = bk.Leichtbeton ? 2 : r->Brand_Zuschlag;
    const int hochfest = bk.Fck > 54.9 && m.Nad ? m.Nad->Hochfest_Klasse : 0;
    double faktor = 1.0;
    if (r->Brand_Verfahren == 1 && r->Brand_Zonenverfahren == 0 && m.Nad) faktor = m.Nad->K_Querschnittsreduktion;
    Calc15Brandergebnis& e = r->Brand_Ergebnisse;
    {
        // Clears the results but carries the block pointers and counts over, since
        // Bloecke_Kopieren still has to free them and they would otherwise be lost.
        double* felder[4];
        int32_t anzahl[4];
        std::memcpy(felder, e.feld, sizeof felder);
        std::memcpy(anzahl, e.anzahl, sizeof anzahl);
        e = Calc15Brandergebnis{};
        std::memcpy(e.feld, felder, sizeof felder);
        std::memcpy(e.anzahl, anzahl, sizeof anzahl);
    }
    Free_Brand_Record(&g_brand);
    BrandRecord* b = &g_brand;
    Brandrecord_Fuellen(r, b, aggregate, hochfest);
    // In order: factor on the compressive strength, factor on the tensile strength, strain at peak
    // stress, ultimate strain, thermal strain.
    double k[5] = {1, 1, 0, 0, 0};
    double kr = 0, kd = 0;
    if (r->Brand_Verfahren >= 0) {
        const int a = Calc_Brandbemessung(b);
        if (a <= 0) {
            // The fire calculation's answer -1 is reported as code 10 with areas of -10; any other
            // answer of zero or below becomes code 1 with areas of -1.
            const int code = a == -1 ? 10 : 1;
            r->Brand_Option_2 = option_2;
            return Brand_Fehlschlag(r, a == -1 ? -10.0 : -1.0, code);
        }
        e.tiefe = b->damagedDepth;
        e.zonenlaenge = b->zoneLength;
        double theta = b->governingTemperature, kc = b->governingReduction;
        if (b->method == 2) {
            r->Brand_Option_2 = 1;
            r->Brand_Betongesetz = 0;
        } else if (b->method == 3) {
            r->Brand_Option_2 = 0;
            r->Brand_Betongesetz = 0;
        } else if (r->Brand_Betongesetz == 2) {
            r->Brand_Option_2 = 1;
            theta = b->temperatureM;
            kc = b->reductionM;
        }
        const bool vorgabe = r->Brand_Temperatur_Vorgabe > 0.001;
        // A prescribed temperature overrides the governing one, including that of point M taken
        // above, and the reported factor must then come from the reduction at this temperature.
        if (vorgabe) theta = r->Brand_Temperatur_Vorgabe;
        Calc_Beton_Abminderung(theta, aggregate, hochfest, r->Brand_Hochfest, &k[0], &k[1], &k[2], &k[3], &k[4]);
        if (vorgabe) kc = k[0];
        e.betontemperatur = theta;
        e.betonfaktor = kc;
        if (b->field.pointCount > 0) {
            double mittel = 0;
            Calc_Brand_Querschnittswerte(b->field.pointCount, b->field.points, b->field.orientation, aggregate,
                                         &mittel, &kr, &kd);
            // The mean thermal strain over the whole field replaces the one at the single
            // governing temperature.
            k[4] = Calc_Mittlere_Temperaturdehnung(b->field.pointCount, b->field.points, b->field.orientation,
                                                   aggregate, 1);
            if (r->Brand_Option_2) k[4] = kr = kd = 0.0;
            if (b->method == 3)
                k[4] = Calc_Mittlere_Temperaturdehnung(b->field.pointCount, b->field.points,
                                                       b->field.orientation, aggregate, 1);
        }
        if (!Stabtemperaturen(r, b)) {
            r->Brand_Option_2 = option_2;
            return Brand_Fehlschlag(r, -1.0, 1);
        }
        // The prescribed edge strip replaces the calculated depth only when the hot check is
        // requested.
        const double tiefe = r->Brand_Heissbemessung && r->Brand_Randstreifen > 0.001 ? r->Brand_Randstreifen
                                                                                      : b->damagedDepth;
        if (r->Brand_Seiten & 4) e.reduktion_oben = tiefe;
        if (r->Brand_Seiten & 8) e.reduktion_unten = tiefe;
        e.reduktion_max = std::max(e.reduktion_oben, e.reduktion_unten);
        if (r->Brand_Seiten & 3) e.reduktion_seite = e.reduktion_max;
        if (b->method == 0 || b->method == 2) {
            e.temperatur_M = b->temperatureM;
            e.faktor_M = b->reductionM;
        }
        Bloecke_Kopieren(r, b);
    } else {
        // Given temperatures: no field, bars or curvature are calculated, so kr and kd stay 0 and
        // the layer temperatures and depths come straight from the record.
        const double theta = r->Brand_Betontemperatur;
        Calc_Beton_Abminderung(theta, aggregate, hochfest, r->Brand_Hochfest, &k[0], &k[1], &k[2], &k[3], &k[4]);
        e.betontemperatur = theta;
        e.betonfaktor = k[0];
        if (r->Brand_Option_2) k[4] = 0.0;
        e.lagentemperatur[0] = r->Brand_Stahltemperatur[0];
        e.lagentemperatur[1] = r->Brand_Stahltemperatur[1];
        e.reduktion_oben = r->Brand_Schaedigungstiefe[0];
        e.reduktion_unten = r->Brand_Schaedigungstiefe[1];
        // The record gives depths for top and bottom only; the sides take the larger one.
        e.reduktion_max = e.reduktion_seite = std::max(e.reduktion_oben, e.reduktion_unten);
    }
    Heisse_Werte(r, faktor, k, kr, kd);
    int code = 0;
    if (r->Brand_Heissbemessung) code = Heissbemessung(r);
    r->Brand_Option_2 = option_2;
    return code;
}
