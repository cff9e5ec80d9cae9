// Biaxial design driver: the acceptance of the element, the record's life over the run, the
// situation passes with their calculations and the end of the call.
#include "stbem/drivers/bemessung_21.h"

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbnch/calc/calc21_nachweise.h"
#include "record/detailtabellen.h"
#include "dozuriro/extraction/dz_engine.h"
#include "platform/msvcrt/msvcrt.h"
#include "material/stbmat_gesetze.h"

// One record serves the successive calls of a run: a call maps the code to a mode, lets Angenommen
// refuse foreign elements before the record is touched, prepares record and case, writes the given
// reinforcement and runs Passes. Mode 1 ends there with the bending and shear results, while modes
// 2 to 4 go on to the serviceability proof. Because record and polygon section are globals, two
// calls must not overlap.
Calc21Record Calc21_Daten;
Calc21RechnungFct Bemessung21_Rechnung = Calc_21_Nachweise;
int32_t Bemessung21_Anhang_Gelesen = 0;
ExternerQuerschnitt Externer_Querschnitt;

namespace {

// Set only after the material set exists, so a failed creation makes the next call start again
// with the full initialisation.
int32_t Record_Initialisiert = 0;

// Step 8: the model pointer back to its owner; the result.
int Ende(const Bemessung21Fall* c, const Calc21Record* r, int result)
{
    // The calculation works on the record's own model pointer, so the owner gets back whatever
    // stands there at the end, including null when the model was lost.
    if (c->kind == 6 && r->Querschnittstyp == Q21_POLYGON) Externer_Querschnitt.Modell = r->Polygonmodell;
    return result;
}

// The record and its material set: created on the first call of the run, reset on later ones.
int Record(Bemessung21Fall* c, Calc21Record* r)
{
    if (Record_Initialisiert) {
        Reset_Calc21_Record(r);
        Init_Material_Set(&r->Materialien);
        return 0;
    }
    Init_Calc21_Record(r);
    Clear_Material_Set(&r->Materialien);
    // The material lines of the section model take 63 steel entries.
    if (Create_Material_Set(&r->Materialien, 1, CALC21_MAX_GRUPPEN - 1))
        return Abbruch_Bemessung_21(c, " Abbruch: Materialdaten - Speicherfehler\n", 6);
    // Null arrays with count 0 give the allocation calls in Passes a defined start on the first
    // call.
    r->Schnittgroessen = {0, 0, nullptr};
    r->Ergebnisse = nullptr;
    Record_Initialisiert = 1;
    return 0;
}

// Kinds 2 and 4 take forms 1, 2 and 3, kind 6 takes forms 1 and 5. P() reads through the parameter
// layout, so c->layout must be set before this runs.
bool Angenommen(const Bemessung21Fall* c)
{
    const int k = c->kind, f = c->form;
    if (c->ints[0] != 3 || (k != 2 && k != 4 && k != 6)) return false;
    if (f != 1 && f != 2 && f != 3 && f != 5) return false;
    if (f == 5 && k != 6) return false;
    if (k == 6 && f != 1 && f != 5) return false;
    // The parameter is cut to an integer first, so 0.9 counts as 0 and refuses the element.
    if (c->modus < 1 || c->modus > 4 || static_cast<int>(c->F(16)) == 0) return false;
    if ((c->modus == 2 && c->P(21) == 0.0f) || (c->modus == 3 && c->P(22) == 0.0f) ||
        (c->modus == 4 && c->P(23) == 0.0f))
        return false;
    return true;
}

// The calculation switch of the mode.
int Rechnen(const Bemessung21Fall* c)
{
    switch (c->modus) {
    case 2: return c->o[1] != 0;
    case 3: return c->o[0] != 0;
    case 4: return c->o[2] != 0;
    default: return 1;
    }
}

// Every result of the pass failed: each group area -1 and 0x10.
void Alle_Versagt(Calc21Record* r, int n)
{
    // The value -1 makes the minimum step skip the group, and the flag lies in the 0xDA mask by
    // which the write-back and the listing recognise a failure.
    for (int k = 0; k < n; ++k) {
        for (int g = 0; g < r->Gruppen_Anzahl; ++g) r->Ergebnisse[k].As[g] = -1.0;
        r->Ergebnisse[k].flags |= E21_KEINE_LOESUNG;
    }
}

// The given reinforcement carries the forces: the smallest capacity factor of the safety proof
// over the records (the records' own safety factor is the load factor the core took).
bool Sicher(const Calc21Record* r) { return r->Summenwerte[SUMME21_TRAGFAEHIGKEIT] >= 1.0; }

// The situation passes (step 6); -2 when the passes ran through to the serviceability step of
// modes 2 .. 4, else the call's result.
int Passes(Bemessung21Fall* c, Calc21Record* r)
{
    // With three passes, pass s takes the sections whose Situation() is s, each with its own
    // partial factors. A single pass takes all situations together.
    c->passes = (c->neu && c->modus == 1 && !c->brand) ? 3 : 1;
    const int n_list = c->list ? c->list->anzahl : 0;
    for (int s = 0; s < c->passes; ++s) {
        c->situation = s;
        if (Setup_Materialgesetze_21(c, r))
            return Abbruch_Bemessung_21(c, " Abbruch: Fehler bei den Materialdaten !\n", 2);
        // The arrays are sized by the whole list because a pass can load at most one record per
        // entry. This has to precede the loading, which writes into them.
        if (Alloc_Calc21_Schnittgroessen(&r->Schnittgroessen, n_list) > 0 ||
            Alloc_Calc21_Ergebnisse(&r->Ergebnisse, n_list) > 0)
            return Abbruch_Bemessung_21(
                c, " Abbruch: Speicherfehler bei den Lasten oder Ergebnisdaten !\n", 6);
        Load_Schnittgroessen_21(c, r);
        const int n = static_cast<int>(c->schnitte.size());
        // A situation without sections is passed over, but in the last or single pass the call
        // ends with the code left by the passes before.
        if (n == 0) {
            if (c->passes == 3 && s < 2) continue;
            return c->letzter_code;
        }
        // A lone section in fatigue mode is not calculated. The admitted active entries get the
        // proof bit, which keeps them out of later collections.
        if (n == 1 && c->modus == 3) {
            for (int i = 0; i < n_list; ++i) {
                Abschnitt* a = &c->list->eintraege[i];
                if (a->zustand && a->zustand->aktiv && Check_Abschnitt_Typ(a, c->modus, c->kind))
                    a->zustand->bits |= static_cast<int32_t>(AB_ERMUEDUNG);
            }
            return c->letzter_code;
        }
        // Rechnen gives 1 for mode 1, so this exit concerns modes 2 to 4, which then go on to the
        // serviceability step without a design.
        if (!c->rechnen) break;
        // Loading has already read the switch; it is cleared only now so that the bending
        // calculation runs without shear. Write_Biegung_21 sets it again.
        r->Schubbemessung = 0;
        int code;
        if (c->modus != 1) {
            // Modes 2 to 4 first try the given reinforcement. Code 0 with a capacity factor of at
            // least 1.0 saves the design and leaves c->designed at 0.
            r->Berechnungsart = B21_NACHWEIS;
            code = Bemessung21_Rechnung(r, c->listing, 0);
            if (code == 0 && Sicher(r)) return -2;
            r->Berechnungsart = B21_BEMESSUNG;
        }
        code = Bemessung21_Rechnung(r, c->listing, 0);
        c->letzter_code = code;
        // Leaves before the write-back, so the loaded sections of this pass get neither results
        // nor a proof bit.
        if (code < 0) return code;
        if (c->kind == 6 && r->Querschnittstyp == Q21_POLYGON && !r->Polygonmodell) return 1;
        if (c->modus != 1) {
            c->letzter_code = code > 0 ? code : 0;
            c->designed = 1;
            break;
        }
        int ab_mindest = 0;
        // A positive code voids the whole pass for fire design and kind 6. In the other cases the
        // code is dropped and each result speaks through its own flags.
        if (code > 0 && (c->brand || c->kind == 6)) {
            Alle_Versagt(r, n);
            ab_mindest = 1;
        } else {
            c->letzter_code = 0;
        }
        Write_Biegung_21(c, r, ab_mindest);
        if (r->Schubbemessung) Calc_Schub_21(c, r);
    }
    if (c->modus != 1) return -2;
    if (c->neu && c->brand && c->letzter_code != 1 && Get_Detailpunkt_Flags(c->point) && ErgebnisListing)
        crt_fprintf(ErgebnisListing, "\n");
    return c->letzter_code;
}

}  // namespace

void Reset_Bemessung_21(void)
{
    Record_Initialisiert = 0;
    Bemessung21_Anhang_Gelesen = 0;
}

int Calc_Bemessung_21(Bemessungsfall* fall, int point, AbschnittsListe* list, FILE* listing)
{
    if (!fall) return 0;
    Bemessung21Fall c = {};
    c.fall = fall, c.point = point, c.list = list, c.listing = listing;
    // Step 1 and 2: the code and the mode.
    c.code = fall->Nachweiscode;
    int32_t f60 = 0, f40 = 0, f3 = 0, f90 = 0;
    const int familie = Map_Nachweis_Code(&c.code, &f60, &f40, &f3, &f90);
    c.neu = familie, c.f60 = f60, c.f40 = f40, c.f90 = f90;
    c.layout = Get_Parameter_Layout(familie, f60, f40, f90);
    c.generation = Get_Klassen_Generation(familie, f60, f40, f90);
    // Codes 9 and 11 both become bending, 11 with fire. Other values pass through as the mode and
    // Angenommen refuses those outside 1 to 4, so 3 is fatigue and 12 is refused.
    switch (c.code) {
    case 7: case 8: case 17: return 0;
    case 9: c.modus = 1; break;
    case 11: c.modus = 1, c.brand = 1; break;
    default: c.modus = static_cast<int>(c.code); break;
    }
    // Step 3: acceptance.
    int32_t* ints = nullptr;
    float* reals = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    Get_Schnitt_Nachweisparameter(point, &ints, &reals, &tail);
    if (!ints || !reals) return 0;
    c.ints = ints, c.reals = reals;
    c.kind = ints[7], c.form = ints[5];
    Calc21Record* r = &Calc21_Daten;
    if (!Angenommen(&c)) return 0;
    for (int j = 0; j < 10; ++j) c.faktoren[j] = fall->Faktoren ? fall->Faktoren[j] : 0.0;
    for (int j = 0; j < 7; ++j) c.o[j] = fall->Optionen ? static_cast<uint32_t>(fall->Optionen[j]) : 0u;
    // Only the older code family, and there not code 9, brings its own load factor and global
    // safety factor.
    if (!c.neu && c.code != 9) {
        c.lastfaktor = c.faktoren[0];
        c.gamma_global = c.faktoren[1];
    } else {
        c.lastfaktor = c.gamma_global = 1.0;
    }
    // Step 4: the set-up.
    Ergebnis_Layout_Version = 1;
    Bemessungstreiber_Art = 2;
    Bemessung_Analyseart = 2;
    Exzentrizitaet_Druck_Grenze = 0.3;
    Exzentrizitaet_Zug_Grenze = 0.2;
    if (const int e = Record(&c, r)) return e;
    // A negative set-up result means a regular end and becomes 0. From here on the exits go
    // through Ende, since the record may hold the owner's model.
    if (const int e = Setup_Bemessung_21(&c, r)) return Ende(&c, r, e < 0 ? 0 : e);
    // Must precede the passes, because the write-back adds the extra areas to the given ones
    // stored here.
    Write_Vorgabe_21(&c, r);
    c.rechnen = Rechnen(&c);
    // Step 6.
    const int p = Passes(&c, r);
    if (p != -2) return Ende(&c, r, p);
    // Step 7: the serviceability proof of modes 2 .. 4.
    r->Berechnungsart = B21_GEBRAUCH;
    r->Materialien.Gesetz_Art = c.linie;
    // Code 1 left by the design stops the proof. The index modus - 2 picks text and class
    // together: mode 2 gives class 4, mode 3 class 5 and mode 4 class 3.
    if (c.rechnen && c.letzter_code == 1) {
        static const char* const kText[3] = {" Abbruch: Fehler beim Rissnachweis !\n",
                                             " Abbruch: Fehler beim Ermüdungsnachweis !\n",
                                             " Abbruch: Fehler beim Spannungsnachweis !\n"};
        static const int kKlasse[3] = {4, 5, 3};
        return Ende(&c, r, Abbruch_Bemessung_21(&c, kText[c.modus - 2], kKlasse[c.modus - 2]));
    }
    return Ende(&c, r, Calc_Gebrauch_21(&c, r, c.designed));
}
