// Fire lines and the tabular fire resistance check of the uniaxial design driver: the class a
// section reaches after the fire tables or equation (5.7) of EN 1992-1-2 into its results, the
// governing section in the engine's print file, and the fire lines of the detail block (the
// prestrains of the design by calculation, the tabular check). The table check, its lines, the
// print-file block and the concrete prestrain line serve the biaxial driver as well.
#include <algorithm>
#include <cstdio>

#include "dozuriro/extraction/appextr_lookup.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_texte.h"
#include "stbem/drivers/bemessung_dateien.h"
#include "stbnch/calc/calc15_kern.h"
#include "record/detailtabellen.h"
#include "stbnch/proofs/feuerwiderstand.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_para.h"

namespace {

// Minutes by class index, in rising order, so comparing two indices is the same as comparing
// durations; index 2 is 90 min.
const double kDauer[FEUER_KLASSEN] = {30.0, 60.0, 90.0, 120.0, 180.0, 240.0};

// Guards the use of gefordert as an array index; a value outside the classes means that no
// particular class is required.
bool Mit_Klasse(const BrandTabellenPruefung& t) { return t.gefordert >= 0 && t.gefordert < FEUER_KLASSEN; }

// Returns the duration from equation (5.7) and, if asked, the class. A negative utilisation means
// unknown: the result is then -1 for both and nothing is printed. A null fp calculates silently,
// which is how Get_Brand_Klasse_Erreicht uses it.
double Gl57(const BrandTabellenPruefung& t, int* klasse, FILE* fp)
{
    if (t.U < -0.001) {
        if (klasse) *klasse = -1;
        return -1.0;
    }
    return Print_Feuerwiderstand_Gl57(t.kreis, t.b_min, t.groesser, t.a, t.l0fi, t.bauteil, t.As, t.fyd,
                                      t.fcd, t.alpha_cc, t.U, klasse, fp, fp ? In : nullptr);
}

// The record keeps lengths in cm but the table search works in mm, hence the factors of 10: a side
// of 30 cm is looked up as 300 mm. The minimums d and u come back in mm too.
int Klasse_Von(const BrandTabellenPruefung& t, double* d, double* u, char* name)
{
    return Find_Feuerwiderstandsklasse(0, t.tabelle, t.U, t.kreis, t.l0fi, t.As, t.Ac, t.bauteil,
                                       t.b_min * 10.0, t.a * 10.0, d, u, name);
}

void Tabellenzeile(FILE* fp, const BrandTabellenPruefung& t, double d, double u)
{
    if (t.f40)
        crt_fprintf(fp,
                    "%s" MK "Sn. Tabelle 5.2a: Mindestwanddicke min d = %.0lf mm,  Mindestachsabstand min u = "
                    "%.0lf mm\n",
                    In, d, u);
    else
        crt_fprintf(fp,
                    "%s" MK "Sn. DIN 4102-22, Tabelle 31 (neu): Mindestwanddicke min d = %.0lf mm,  "
                    "Mindestachsabstand min u = %.0lf mm\n",
                    In, d, u);
}

void Klassenzeile(FILE* fp, const char* name, int klasse, int gefordert)
{
    // The sign is chosen from the class indices, while the text shows the class names.
    crt_fprintf(fp, "%smaximale Feuerwiderstandsklasse: %s %s %s\n", In, name,
                Get_Relation_Sign_LE(static_cast<float>(klasse), static_cast<float>(gefordert)),
                Get_Feuerwiderstand_Name(gefordert));
}

const char* Symbol(const BrandTabellenPruefung& t)
{
    return t.mu_fi ? "\xC6" MK "\\fi" MK "r" : "║" MK "\\1" MK "r";
}

void Vorhanden(FILE* fp, const BrandTabellenPruefung& t)
{
    crt_fprintf(fp, "%svorh. Ausnutzungsfaktor: vorh %s = %.2f\n", In, Symbol(t), t.U);
}

// The utilisation with its verdict against the allowed one (urteil: also when it holds).
void Ausnutzung(FILE* fp, const BrandTabellenPruefung& t, const char* kopf, bool urteil)
{
    crt_fprintf(fp, "%s%sAusnutzungsfaktor: vorh %s = %.2f", In, kopf, Symbol(t), t.U);
    // The tolerance of 0.001 lets rounding pass: with 0.70 allowed, 0.7005 holds and 0.702 fails.
    // An allowed value of 0.001 or less means none is given, and the line then ends without a
    // verdict.
    if (t.zul > 0.001 && t.U > t.zul + 0.001)
        crt_fprintf(fp, "  >  zul %s = %.2f  %s  " MK "HNachweis nicht erfüllt !", Symbol(t), t.zul, kPfeil);
    else if (urteil && t.zul > 0.001)
        crt_fprintf(fp, "  ¾  zul %s = %.2f  %s  Nachweis erfüllt !", Symbol(t), t.zul, kPfeil);
    crt_fprintf(fp, "\n");
}

void Nicht_Gewaehrleistet(FILE* fp) { crt_fprintf(fp, "%s  %s  Feuerwiderstand nicht gewährleistet !\n", In, kPfeil); }

// Equation (5.7): the required and the reached duration.
void Gl57_Zeilen(FILE* fp, const BrandTabellenPruefung& t)
{
    // Zero stands for no required class and switches off the comparison further down.
    const double zul = Mit_Klasse(t) ? kDauer[t.gefordert] : 0.0;
    if (Mit_Klasse(t)) crt_fprintf(fp, "%szul. Feuerwiderstandsdauer: zul R = %.0f min\n", In, zul);
    // With fp given, the equation writes its own lines here, between the required and the reached
    // duration.
    const double R = Gl57(t, nullptr, fp);
    // A negative duration marks a result that could not be determined, so there is nothing to
    // compare.
    if (R <= -0.001) {
        Nicht_Gewaehrleistet(fp);
        return;
    }
    crt_fprintf(fp, "%svorh. Feuerwiderstandsdauer: vorh R = %.0f min", In, R);
    if (zul > 0.001) {
        // A shortfall of less than about 0.001 min is ignored: for 90 min, 89.9995 passes and
        // 89.99 does not.
        if (zul - 0.001 > R)
            crt_fprintf(fp, "  <  zul R = %.0f min  %s  " MK "HNachweis nicht erfüllt !", zul, kPfeil);
        else
            crt_fprintf(fp, "  ‗  zul R = %.2f min  %s  Nachweis erfüllt !", zul, kPfeil);
    }
    crt_fprintf(fp, "\n");
}

// Without an allowed utilisation: the class the table gives, reported as not kept.
void Ohne_Zulaessig(FILE* fp, const BrandTabellenPruefung& t)
{
    double d = 0.0, u = 0.0;
    char name[8];
    const int k = Klasse_Von(t, &d, &u, name);
    // No class at all means that the conditions of the table are not met, so d, u and name are not
    // printed.
    if (k < 0) {
        crt_fprintf(fp, "%s" MK "HFehler:" MK "r Randbedingungen nicht eingehalten  ê  Tabelle nicht anwendbar !\n", In);
        return;
    }
    Vorhanden(fp, t);
    crt_fprintf(fp, "%s" MK "HFehler:" MK "r Feuerwiderstandsklasse kann nicht eingehalten werden !\n", In);
    Klassenzeile(fp, name, k, t.gefordert);
    Tabellenzeile(fp, t, d, u);
}

// The required class not reached: the dimension, axis distance or reinforcement that fails the
// table (d, u the minimums the search gave, replaced by those of the required class).
void Mindestwerte(FILE* fp, const BrandTabellenPruefung& t, double d, double u)
{
    const double b = t.b_min * 10.0, a = t.a * 10.0;
    // The limit is 4 % of the concrete area, both in cm²: 900 cm² of concrete allow 36 cm² of
    // steel.
    const double As_max = 0.04 * t.Ac;
    if (Mit_Klasse(t)) {
        double dims[FEUER_KLASSEN], axes[FEUER_KLASSEN];
        // A return of zero means success. The minimums of the required class then replace those of
        // the search; otherwise the values passed in remain.
        if (!Interpolate_Brand_Tabelle(0, t.tabelle, t.U, t.kreis, t.l0fi, t.As, t.Ac, t.bauteil, dims, axes,
                                       FEUER_KLASSEN))
            d = dims[t.gefordert], u = axes[t.gefordert];
    }
    // If none of the three limits is broken, no error line is started, as it would have no cause
    // to name.
    if (!(d > b || u > a || As_max < t.As)) return;
    crt_fprintf(fp, "%s" MK "HFehler:" MK "r ", In);
    // The line is pieced together from up to three causes, and these flags decide on the joining
    // words and commas between them.
    const bool dicke = d > b, achse = u > a, bewehrung = t.As > As_max;
    if (dicke) {
        crt_fprintf(fp, "Wanddicke h = %.0lf mm ", b);
        if (achse) crt_fprintf(fp, "und Achsabstand der Bewehrung u = %.0lf mm ", a);
    } else if (achse) {
        crt_fprintf(fp, "Achsabstand der Bewehrung u = %.0lf mm ", a);
    }
    if (dicke || achse) crt_fprintf(fp, "zu gering");
    if (bewehrung) {
        if (dicke || achse) crt_fprintf(fp, ",  ");
        crt_fprintf(fp, "Bewehrung A" MK "\\s" MK "r = %.1lf cm² > 0.04%sA" MK "\\c" MK "r = %.1lf cm²", t.As,
                    MK "/." MK "r", As_max);
    }
    crt_fprintf(fp, "!\n");
    // The minimums help if a dimension is too small. Once the reinforcement exceeds its limit as
    // well, they are left out.
    if ((dicke || achse) && !bewehrung) Tabellenzeile(fp, t, d, u);
}

// The section values of the uniaxial check.
BrandTabellenPruefung Werte_Von(const Bemessung15Fall* c, const Calc15Record* r, const Calc15Ergebnis& e)
{
    // The shared function fills utilisation, concrete area and strengths; geometry, class and
    // member type are added here from the uniaxial record.
    BrandTabellenPruefung t = Init_Brand_Tabellenpruefung(r->Materialien, e.brand_ausnutzung,
                                                          Get_Brand_Lastanteil_15(r), r->Brand_Ausnutzung,
                                                          r->Betonflaeche);
    t.tabelle = r->Feuerwiderstand_Tabelle;
    t.gefordert = r->Feuerwiderstand_Klasse;
    t.f40 = c->f40;
    t.mu_fi = c->f40 || c->f90;
    t.kreis = c->form == 4 ? 1 : 0;
    // For a circle Hoehe is the radius, so it is doubled to the diameter; other forms take their
    // smaller side.
    t.b_min = t.kreis ? 2.0 * r->Hoehe : std::min(r->Hoehe, r->Breite);
    t.groesser = std::max(r->Hoehe, r->Breite);
    t.a = std::max(r->Achsabstand_Oben, r->Achsabstand_Unten);
    // Kind 6 takes the member code from the settings; the other kinds derive it from the form.
    t.bauteil = c->kind == 6 ? Brand_Einstellungen.Bauteilcode : (t.kreis ? 12 : 4);
    t.l0fi = r->Brand_Knicklaenge;
    t.As = e.As1 + e.As2;
    return t;
}

// The print file's block of a section: when the file is open and the section governs (erreicht:
// it reached its class; U its utilisation), the text is started anew with the section's heading.
FILE* Zav_Block(int point, bool erreicht, double U)
{
    // A failed section outranks a reached one, and within the same group the higher utilisation
    // wins. With a reached class stored at 0.60, a reached section at 0.55 is passed over, but a
    // failed one at 0.40 takes the block. Once a failure is stored, a reached section cannot
    // displace it.
    const bool massgebend = erreicht ? Bem_Zav_Klasse > -0.1 && U > Bem_Zav_Ausnutzung
                                     : Bem_Zav_Klasse > -0.1 || U > Bem_Zav_Ausnutzung;
    if (!massgebend || !Bem_Zav_Datei) return nullptr;
    // This discards the text of the section that governed before, so it must come after the
    // decision above.
    FILE* fp = Begin_Bem_Zav_Text();
    if (!fp) return nullptr;
    int32_t stab = 0;
    float* x = nullptr;
    Get_Schnitt_Stab(point, &stab, &x);
    crt_fprintf(fp, "%s" MK "HAbschnitt %d bei x = %.2f m:\n", In, stab, x ? *x : 0.0f);
    return fp;
}

}  // namespace

// Starts a record shared by both drivers. All fields not set here are zero, and the caller has to
// fill geometry, table and required class before using it.
BrandTabellenPruefung Init_Brand_Tabellenpruefung(const MaterialSet& m, double U, double anteil, double zul,
                                                  double Ac)
{
    BrandTabellenPruefung t = {};
    // A negative utilisation is passed on unscaled as the mark for unknown. Otherwise it is
    // converted to the fire load level: with eta_fi = 0.7, U = 0.8 and a share of 0.5, the result
    // is 0.7 · 0.8 / 0.5 = 1.12. A share near zero counts as 1, which avoids the division.
    t.U = U < 0.0 ? U : Get_Brand_Eta_fi() * U / (anteil > 0.001 ? anteil : 1.0);
    t.zul = zul;
    // From m² to cm², to match the reinforcement areas.
    t.Ac = Ac * 10000.0;
    t.fyd = m.Anzahl_Stahl > 0 && m.Stahl ? m.Stahl[0].Fyd : 0.0;
    t.fcd = m.Anzahl_Beton > 0 && m.Beton ? m.Beton[0].Fcd : 0.0;
    t.alpha_cc = m.Anzahl_Beton > 0 && m.Beton ? m.Beton[0].Alpha_cc : 0.0;
    return t;
}

int Get_Brand_Klasse_Erreicht(const BrandTabellenPruefung& t)
{
    int k = -1;
    if (t.tabelle == 57) {
        Gl57(t, &k, nullptr);
        // Falling short of the required class returns -1, just as if no class had been found.
        // Callers need a single test for failure.
        return k >= 0 && k >= t.gefordert ? k : -1;
    }
    // A class below the required one fails as no class does.
    k = Klasse_Von(t, nullptr, nullptr, nullptr);
    // Without a valid required class, whatever class the table gives is accepted.
    return k >= 0 && (!Mit_Klasse(t) || k >= t.gefordert) ? k : -1;
}

void Print_Brand_Tabellennachweis(FILE* fp, const BrandTabellenPruefung& t, int zweiachsig)
{
    // Table number 57 selects the equation instead of a table.
    if (t.tabelle == 57) {
        Gl57_Zeilen(fp, t);
        return;
    }
    const bool bekannt = t.U > -0.001;
    // With no allowed utilisation there can be no positive verdict, so the class is printed as not
    // kept.
    if (t.zul < 0.001) {
        if (zweiachsig && bekannt) Vorhanden(fp, t);
        Ohne_Zulaessig(fp, t);
        return;
    }
    // The uniaxial proof states the utilisation up front, the biaxial one leaves it to the verdict
    // line.
    if (!zweiachsig && bekannt) Vorhanden(fp, t);
    const char* kopf = zweiachsig ? "" : "vorh. ";
    double d = 0.0, u = 0.0;
    char name[8];
    const int k = Klasse_Von(t, &d, &u, name);
    // Same condition as in Get_Brand_Klasse_Erreicht, but the class found is still shown, so that
    // the reader sees how far the section gets.
    if (k < 0 || (Mit_Klasse(t) && k < t.gefordert)) {
        if (k >= 0) Klassenzeile(fp, name, k, t.gefordert);
        Mindestwerte(fp, t, d, u);
        // The verdict is suppressed unless the utilisation itself fails; a "Nachweis erfüllt" here
        // would contradict the line that follows.
        if (bekannt) Ausnutzung(fp, t, kopf, false);
        Nicht_Gewaehrleistet(fp);
        return;
    }
    Klassenzeile(fp, name, k, t.gefordert);
    Tabellenzeile(fp, t, d, u);
    if (bekannt) Ausnutzung(fp, t, kopf, true);
}

FILE* Check_Brand_Tabelle(const BrandTabellenPruefung& t, int point, double U, double* res, double verfehlt)
{
    // The table is not searched if the utilisation already exceeds the allowed one.
    const int klasse = t.zul + 0.001 > t.U ? Get_Brand_Klasse_Erreicht(t) : -1;
    if (klasse >= 0) {
        // The offset keeps class 0 clearly apart from a failure: it is stored as 0.1, class 2 as
        // 2.1, both above the -0.1 that Zav_Block tests.
        res[30] = klasse + 0.1;
        res[32] = U;
        // Stored relative to the allowed value, so 1.0 is the limit: 0.56 with 0.70 allowed gives
        // 0.8.
        res[13] = t.zul > 0.001 ? t.U / t.zul : t.U;
    } else {
        // A class below the required one or none at all fails like an exceeded utilisation.
        res[30] = verfehlt;
        // On failure res[13] is read, not written, so the caller must have stored the utilisation
        // there beforehand.
        res[32] = res[13];
    }
    // A non-null file means that this section now governs; the caller completes its block with
    // End_Brand_Zav_Block.
    return Zav_Block(point, klasse >= 0, U);
}

void End_Brand_Zav_Block(FILE* fp, const BrandTabellenPruefung& t, int zweiachsig, bool erhoehung, const double* res)
{
    Print_Brand_Tabellennachweis(fp, t, zweiachsig);
    if (erhoehung) crt_fprintf(fp, "%sBewehrungserhöhung erforderlich (s. A" MK "\\s,fi" MK "r) !\n", In);
    std::fflush(fp);
    // The stored pair is replaced only after the block is written. The next section is measured
    // against it, so skipping this step would let a less critical section overwrite the text.
    Bem_Zav_Klasse = res[30];
    Bem_Zav_Ausnutzung = res[32];
}

void Print_Brand_Ausnutzung(FILE* fp, double U)
{
    // Values below 0.001, negative ones included, count as not determined.
    if (U < 0.001)
        crt_fprintf(fp, "%sAusnutzung nicht ermittelbar !\n", In);
    else
        crt_fprintf(fp, "%sAusnutzung:  U = %.2f  %s  1.0\n", In, U,
                    Get_Relation_Sign_LE(static_cast<float>(U), 1.0f));
}

void Print_Brand_Vordehnung_Beton(FILE* fp, double vordehnung, double richtung, double kruemmung)
{
    // The strain is printed with its sign reversed and the direction converted from radians to
    // degrees by 180/π.
    crt_fprintf(fp,
                "%sVordehnung, Vorkrümmung des Betons:  ¥" MK "\\cV" MK "r = %.3lfë,  ║" MK "\\cV" MK
                "r = %.1lf°,  ı" MK "\\cV" MK "r = %.3lf 1/m\n",
                In, -vordehnung, richtung * 57.29577951308232, kruemmung);
}

void Check_Feuerwiderstand_15(Bemessung15Fall* c, Calc15Record* r, int k, Abschnitt* a)
{
    const Calc15Ergebnis& e = r->Ergebnisse[k];
    double* res = a->nachweisWerte;
    const double U = e.brand_ausnutzung;
    // Must precede the table check, which copies this value into res[32] when the class is missed.
    res[13] = U;
    if (r->Feuerwiderstand_Verfahren != 1) return;
    const BrandTabellenPruefung t = Werte_Von(c, r, e);
    // The -1.0 is stored as the class of a failed section and lies below the -0.1 limit of
    // Zav_Block.
    FILE* fp = Check_Brand_Tabelle(t, c->point, U, res, -1.0);
    if (!fp) return;
    // The areas go between the heading already written and the proof lines that
    // End_Brand_Zav_Block adds.
    if (c->form == 4)
        crt_fprintf(fp, "%sBewehrung: A" MK "\\s,fi,a" MK "r = %.2lf cm²\n", In, e.As1);
    else
        crt_fprintf(fp, "%sBewehrung: A" MK "\\s,fi,o" MK "r = %.2lf cm²,  A" MK "\\s,fi,u" MK "r = %.2lf cm²\n",
                    In, e.As2, e.As1);
    End_Brand_Zav_Block(fp, t, 0, (e.flags2 & 0x1u) != 0, res);
}

void Print_Brand_15(const Bemessung15Fall* c, const Calc15Record* r, int k, FILE* fp, int step)
{
    if (!fp) return;
    const Calc15Ergebnis& e = r->Ergebnisse[k];
    // Step 12 prints the tabular check; any other step prints the cross-section and prestrains of
    // the design by calculation.
    if (step == 12) {
        Print_Brand_Tabellennachweis(fp, Werte_Von(c, r, e), 0);
        if (e.flags2 & 0x1u) crt_fprintf(fp, "%sBewehrungserhöhung erforderlich !\n", In);
        return;
    }
    const Calc15Brandergebnis& b = r->Brand_Ergebnisse;
    crt_fprintf(fp, "%sreduzierter Querschnittsradius:  r" MK "\\a" MK "r = %.2lf cm\n", In, b.breite);
    // With this option set to 2 the block ends after the reduced section, without prestrains.
    if (c->o[1] == 2) return;
    Print_Brand_Vordehnung_Beton(fp, b.vordehnung, b.richtung, b.kruemmung);
    crt_fprintf(fp, "%sVordehnung der Bewehrung: ", In);
    crt_fprintf(fp, " ¥" MK "\\sVa" MK "r = %.3lfë", -b.vordehnung_stahl[0]);
    // The inner reinforcement has a prestrain of its own, shown for a ring only.
    if (c->form == 4 && r->Gurtdicke > 0.001)
        crt_fprintf(fp, "  (¥" MK "\\sVi" MK "r = %.1lfë)", -b.vordehnung_stahl[1]);
    crt_fprintf(fp, "\n");
}
