// Reinforcement summaries of a result point (result block and proof summary, plain and as a
// provenance table) and the warning log of failed points.
#include "stbem/drivers/bemessung_ausgabe.h"

#include <cstring>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/appextr_tables.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_objekt.h"
#include "dozuriro/extraction/dz_detail.h"
#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/model/nchwdata.h"

// Writes reinforcement values to the listings and turns failure causes into warnings.
// Print_Bewehrung_Section takes its values from a strided maximum array and writes to
// ErgebnisListing; Print_Gesamtbewehrung takes a flat array and writes to NachweisListing. Both
// first make sure that the four layers are determinable, then print either a plain line or, with
// provenance and the object flag set, a table through their _Werte counterpart, and finish with
// the ratio. Log_Bemessung_Result is independent of them and only maps cause bits to message
// numbers.
#define MK "\xCE"

namespace {

const char* const Einzug_Drei = "   ";
const char* const Einzug_Zwei = "  ";
const char* const Grad_Glyphe = "\xC6";

// MK stays a literal of its own because a hex escape ends with its literal; written in one piece,
// a following hex digit such as A would be drawn into the escape.
const char* const kLage[4] = {
    "A" MK "\\s1" MK "r = %.2f cm" MK "/2" MK "r", "A" MK "\\s2" MK "r = %.2f cm" MK "/2" MK "r",
    "A" MK "\\s3" MK "r = %.2f cm" MK "/2" MK "r", "A" MK "\\s4" MK "r = %.2f cm" MK "/2" MK "r"};
const char* const kRing[2] = {"A" MK "\\sa" MK "r = %.2f cm" MK "/2" MK "r",
                              "A" MK "\\si" MK "r = %.2f cm" MK "/2" MK "r"};
// asbQ, asbT, AsT and the slab shear.
const char* const kSchub[3] = {"a" MK "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m",
                               "a" MK "\\sbT" MK "r = %.2f cm" MK "/2" MK "r/m",
                               "A" MK "\\sT" MK "r = %.2f cm" MK "/2" MK "r"};
const char* const kPlattenschub = "a" MK "\\sQ" MK "r = %.2f cm" MK "/2" MK "r/m";

const char* const kRingZeile =
    "%sGesamtbewehrung:  A" MK "\\sa" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\si" MK
    "r = %.2f cm" MK "/2" MK "r";
const char* const kObenUntenZeile =
    "%sGesamtbewehrung:  A" MK "\\so" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\su" MK
    "r = %.2f cm" MK "/2" MK "r";
const char* const kLagenZeile =
    "%sGesamtbewehrung:  A" MK "\\s1" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\s2" MK
    "r = %.2f cm" MK "/2" MK "r,  A" MK "\\s3" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\s4" MK
    "r = %.2f cm" MK "/2" MK "r";
// Takes asbQ, asbT, AsT in that order, which is why callers pass slot 16, 17, 15 or 11, 12, 10. It
// has no line end, so more values can follow on the same line.
const char* const kSchubZeile =
    "%sSchubbewehrung:   a" MK "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m,  a" MK "\\sbT" MK
    "r = %.2f cm" MK "/2" MK "r/m,  A" MK "\\sT" MK "r = %.2f cm" MK "/2" MK "r";
const char* const kGradZeile = "%sBewehrungsgrad:   %s" MK "\\s" MK "r = %.2f%%\n";
const char* const kSchubFehlt = "%sSchubbewehrung nicht ermittelbar !\n";

// Uses the same limit as the rounding of results: a small negative remainder still counts as a
// value, an invalidated -1 does not.
bool Ermittelt(double v) { return v > -0.1; }

// Section words and parameters of the point; null without them or with a negative shape.
const int32_t* Kennzahlen(int point)
{
    int32_t* ints = nullptr;
    float* reals = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    if (!Get_Schnitt_Nachweisparameter(point, &ints, &reals, &tail) || !ints || !reals)
        return nullptr;
    // ints[5] is the shape, where 4 selects the two rings, and ints[7] the element kind.
    return ints[5] < 0 ? nullptr : ints;
}

bool Oben_Unten(int kind) { return kind == 0 || kind == 1 || kind == 3 || kind == 7; }

// The shape line of four layer values (no line end).
void Gesamt_Zeile(FILE* fp, const char* indent, const int32_t* ints, const double a[4])
{
    if (ints[5] == 4)
        crt_fprintf(fp, kRingZeile, indent, a[0], a[1]);
    else if (Oben_Unten(ints[7]))
        crt_fprintf(fp, kObenUntenZeile, indent, a[3] + a[2], a[0] + a[1]);
    else
        crt_fprintf(fp, kLagenZeile, indent, a[0], a[1], a[2], a[3]);
}

bool Tabellarisch(int point, const ExtrInfoGrid* provenance)
{
    // Without provenance the object flags are not even looked up, and the output stays plain.
    return provenance && (Get_Bemessung_Object_Flags(point)->flags & 0x10000);
}

// Lines of a provenance table.
struct Tabelle {
    std::vector<FaktorisierungsZeile> zeilen;
    std::vector<const char*> formate;
    void Add(int art, int slot, const char* format)
    {
        zeilen.push_back({art, slot});
        formate.push_back(format);
    }
    // The layer lines: the two rings for shape 4, else the four layers.
    void Lagen(int art, int form, const int slots[4])
    {
        if (form == 4)
            for (int k = 0; k < 2; ++k) Add(art, slots[k], kRing[k]);
        else
            for (int k = 0; k < 4; ++k) Add(art, slots[k], kLage[k]);
    }
    int Print(FILE* fp, int point, const double* minimum, const double* maximum,
              const double* values, int stride, ExtrInfoGrid* provenance) const
    {
        // Starts zeroed, so fields not set below are 0 or null. The table borrows the vectors'
        // memory and the value arrays, and its pointers are meant for this one call.
        FaktorisierungsTabelle t = {};
        t.flags = FAKT_NUR_ZEILEN | FAKT_EINZUG | FAKT_NULL_OHNE_LABEL;
        t.labelFlags = 8;
        t.minWerte = const_cast<double*>(minimum);
        t.maxWerte = const_cast<double*>(maximum);
        t.abstand = stride;
        t.werte = const_cast<double*>(values);
        t.herkunft = provenance;
        t.zeilen = zeilen.data();
        t.formate = formate.data();
        t.zeilenAnzahl = static_cast<int32_t>(zeilen.size());
        t.wertBreite = -1;
        t.minBreite = 81;
        t.einzug = static_cast<int32_t>(std::strlen(Einzug_Drei));
        return Print_Faktorisierung_Tabelle(fp, point, &t);
    }
};

const int kLagenSlots[4] = {0, 1, 2, 3};

}  // namespace

int Print_Bewehrung_Werte(FILE* fp, int point, const int32_t* code,
                          const BemessungsFlags* options, int flags, int form, int stride,
                          const double* minimum, const double* maximum, ExtrInfoGrid* provenance)
{
    if (!fp || !code || !options || !minimum || !maximum || !provenance) return 0;
    // Returns 1 without printing when the table form is not switched on; 0 is reserved for missing
    // arguments.
    if (!Tabellarisch(point, provenance)) return 1;
    // The distance between slots is the caller's: with stride 37, slot 16 is read at index 592.
    auto mx = [&](int k) { return maximum[stride * k]; };
    Tabelle t;
    t.Lagen(FAKT_MAXIMUM, form, kLagenSlots);
    bool schub_fehlt = false;
    if (flags & 0x2) {
        const bool neu = Ergebnis_Layout_Version == 1;
        const int slots[3] = {neu ? 16 : 11, neu ? 17 : 12, neu ? 15 : 10};
        // With flag 0x200 in layout 1 the single slab value in slot 30 replaces the three shear
        // lines.
        if (neu && (flags & 0x200)) {
            // In layout 0 the shear lines are added without a check; in layout 1 one value that is
            // not determinable drops all three in favour of the message.
            if (Ermittelt(mx(30)))
                t.Add(FAKT_MAXIMUM, 30, kPlattenschub);
            else
                schub_fehlt = true;
        } else if (!neu || (Ermittelt(mx(16)) && Ermittelt(mx(17)) && Ermittelt(mx(15)))) {
            for (int k = 0; k < 3; ++k) t.Add(FAKT_MAXIMUM, slots[k], kSchub[k]);
        } else {
            schub_fehlt = true;
        }
    }
    const int r = t.Print(fp, point, minimum, maximum, nullptr, stride, provenance);
    // Has to follow Print, because the lines before it were only collected; printed earlier, the
    // message would stand above the table.
    if (schub_fehlt) crt_fprintf(fp, kSchubFehlt, Einzug_Drei);
    return r;
}

int Print_Bewehrung_Section(int point, NachweisDaten* nd, Nachweis*, void*, int, int flags, int,
                            const double*, const double*, int stride,
                            const double* proof_minimum, const double* proof_maximum,
                            ExtrInfoGrid* provenance)
{
    FILE* fp = ErgebnisListing;
    if (!fp || !proof_maximum) return 0;
    const int32_t* ints = Kennzahlen(point);
    if (!ints) return 0;
    const char* in = Einzug_Drei;
    auto mx = [&](int k) { return proof_maximum[stride * k]; };
    const double a[4] = {mx(0), mx(1), mx(2), mx(3)};
    // One layer that is not determinable withholds the whole summary, ratio included. Bit
    // 0x1000000 is AB_URSACHE_24 and adds the reason.
    if (!(Ermittelt(a[0]) && Ermittelt(a[1]) && Ermittelt(a[2]) && Ermittelt(a[3]))) {
        crt_fprintf(fp, "%sGesamtbewehrung nicht ermittelbar%s", in,
                    (flags & 0x1000000) ? " (max. Bewehrungsgrad erreicht) !\n" : " !\n");
        return 1;
    }
    const int32_t* code = nd ? &nd->code : nullptr;
    if (Tabellarisch(point, provenance)) {
        Print_Bewehrung_Werte(fp, point, code, Get_Bemessung_Object_Flags(point), flags, ints[5],
                              stride, proof_minimum, proof_maximum, provenance);
    } else {
        Gesamt_Zeile(fp, in, ints, a);
        if (!(flags & 0x2)) {
            // Gesamt_Zeile leaves its line open, so each branch has to end it before anything else
            // is written.
            crt_fprintf(fp, "\n");
        } else if (Ergebnis_Layout_Version == 1 && Ermittelt(mx(16)) && Ermittelt(mx(17)) &&
                   Ermittelt(mx(15))) {
            crt_fprintf(fp, "\n");
            crt_fprintf(fp, kSchubZeile, in, mx(16), mx(17), mx(15));
            // Code 1 ends the line after the three shear values; other codes, or a null code,
            // append slots 30 and 18.
            if (code && *code == 1)
                crt_fprintf(fp, "\n");
            else
                crt_fprintf(fp, ",  \xB0 = %.2f°,  AB = %.0f\n", mx(30), mx(18));
        } else if (Ergebnis_Layout_Version == 0 && Ermittelt(mx(11)) && Ermittelt(mx(12)) &&
                   Ermittelt(mx(10))) {
            crt_fprintf(fp, "\n");
            crt_fprintf(fp, kSchubZeile, in, mx(11), mx(12), mx(10));
            crt_fprintf(fp, "\n");
        } else {
            crt_fprintf(fp, "\n");
            crt_fprintf(fp, kSchubFehlt, in);
        }
    }
    // Checked separately from the layers, since cause 26 alone invalidates slot 4 and leaves slots
    // 0 to 3 valid; the layers then appear without a ratio.
    if (Ermittelt(mx(4))) crt_fprintf(fp, kGradZeile, in, Grad_Glyphe, mx(4));
    return 1;
}

int Print_Gesamtbewehrung_Werte(FILE* fp, int point, const BemessungsFlags* options, int flags,
                                int form, const double* values, ExtrInfoGrid* provenance)
{
    if (!fp || !options || !values || !provenance) return 0;
    if (!Tabellarisch(point, provenance)) return 1;
    Tabelle t;
    t.Lagen(FAKT_WERT, form, kLagenSlots);
    bool schub_fehlt = false;
    if (flags & 0x2) {
        // The flat array holds the layers in 0 to 3, the ratio in 4, AsT in 5, asbQ in 6 and asbT
        // in 7, so eight values are needed when shear is flagged.
        if (Ermittelt(values[6]) && Ermittelt(values[7]) && Ermittelt(values[5])) {
            t.Add(FAKT_WERT, 6, kSchub[0]);
            t.Add(FAKT_WERT, 7, kSchub[1]);
            t.Add(FAKT_WERT, 5, kSchub[2]);
        } else {
            schub_fehlt = true;
        }
    } else if (flags & (0x4 | 0x8 | 0x20)) {
        // Crack, fatigue and stress without shear list only AsT, and do so without testing whether
        // it is determinable.
        t.Add(FAKT_WERT, 5, kSchub[2]);
    }
    const int r = t.Print(fp, point, nullptr, nullptr, values, 1, provenance);
    if (schub_fehlt) crt_fprintf(fp, kSchubFehlt, Einzug_Zwei);
    return r;
}

int Print_Gesamtbewehrung(int point, int flags, const double* values, ExtrInfoGrid* provenance)
{
    FILE* fp = NachweisListing;
    if (!fp || !values) return 0;
    const char* in = Einzug_Zwei;
    // Comes before the parameter lookup, so the message also appears for points whose parameters
    // are not available.
    for (int k = 0; k < 4; ++k)
        if (!Ermittelt(values[k])) {
            crt_fprintf(fp, "%sGesamtbewehrung nicht ermittelbar !\n", in);
            return 1;
        }
    const int32_t* ints = Kennzahlen(point);
    if (!ints) return 0;
    if (Tabellarisch(point, provenance)) {
        Print_Gesamtbewehrung_Werte(fp, point, Get_Bemessung_Object_Flags(point), flags, ints[5],
                                    values, provenance);
    } else {
        Gesamt_Zeile(fp, in, ints, values);
        crt_fprintf(fp, "\n");
        if (flags & 0x2) {
            if (Ermittelt(values[6]) && Ermittelt(values[7]) && Ermittelt(values[5])) {
                crt_fprintf(fp, kSchubZeile, in, values[6], values[7], values[5]);
                crt_fprintf(fp, "\n");
            } else {
                crt_fprintf(fp, kSchubFehlt, in);
            }
        }
    }
    if (Ermittelt(values[4])) crt_fprintf(fp, kGradZeile, in, Grad_Glyphe, values[4]);
    return 1;
}

int Log_Bemessung_Result(int member, double position, int causes, int proof_number,
                         const char* proof_name, int further)
{
    auto log = [&](int number) {
        // The message takes number, name, further, member and position in this order, which
        // differs from the parameter order. A null name becomes an empty string because %s needs a
        // valid pointer.
        Log_Nachweis_Message(number, NW_MELDUNG_WARNUNG, "%d %s %d %d %.2f", proof_number,
                             proof_name ? proof_name : "", further, member, position);
    };
    const bool b1 = causes & 1, b2 = causes & 2, b4 = causes & 4, b8 = causes & 8;
    // Covers causes above the low four bits when 1, 2 and 4 are all absent: 0x18 logs 6101, 0x10
    // logs 6102. If one of those three is present, the higher bits are ignored.
    if ((causes & ~0xF) && !b1 && !b2 && !b4) {
        log(b8 ? 6101 : 6102);
        return 1;
    }
    const int low = causes & 0xF;
    // Only causes == 0 gets this far with an empty low part, since higher bits alone have already
    // returned.
    if (low == 0) {
        log(6105);
        return 1;
    }
    if (low == 8) {
        log(6109);
        return 1;
    }
    // Bit 8 merges 2 and 4 into one message: 0xE gives 6110, 0xC gives 6103, 0xA gives 6104.
    // Without it they are logged one by one, so 6 yields both 6107 and 6108.
    if (b8) {
        if (b2 && b4)
            log(6110);
        else if (b4)
            log(6103);
        else if (b2)
            log(6104);
    } else {
        if (b2) log(6107);
        if (b4) log(6108);
    }
    // Bit 1 is reported in addition to the others: 7 produces three messages, 9 only this one.
    if (b1) log(6106);
    return 1;
}
