// Design sections of the reinforced-concrete engine: filter, failure masks and proof bits, the
// post-processing of an element's results and the two result hooks.
#include "stbem/drivers/bemessung_abschnitte.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "dozuriro/extraction/appextr_lookup.h"
#include "dozuriro/extraction/appextr_results.h"
#include "material/bemessung.h"
#include "stbem/drivers/bemessung_objekt.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "material/ctools.h"
#include "record/detailtabellen.h"
#include "dozuriro/model/nchwdata.h"

// Post-processes the design results of a point. Error classes and proof kinds are first turned
// into bits in zustand->bits; those bits then decide which slots of nachweisWerte count.
// Round_Bemessung_Results rounds the rows, compares their reinforcement ratio with the limit and
// aligns shear companions, so the bits must be set before it runs. The two hooks work on
// caller-supplied result arrays: one overwrites slots of failed parts with -1 or 0, the other
// forms the ratio of the extremization rows. All slot numbers depend on Ergebnis_Layout_Version,
// which is only read here.
int32_t Ergebnis_Layout_Version = 0;
int32_t Bemessung_Fehler_Gemeldet = 0;

namespace {

uint32_t Flags(const Abschnitt& a) { return static_cast<uint32_t>(a.zustand->bits); }
void Oder(Abschnitt& a, uint32_t mask)
{
    a.zustand->bits = static_cast<int32_t>(Flags(a) | mask);
}
bool Aktiv(const Abschnitt& a) { return a.zustand && a.zustand->aktiv != 0; }
bool Mit_Schub(uint32_t f) { return (f & 3u) == 3u; }

// Mask of an error class, 0 for the others.
uint32_t Fehlermaske(int error_class)
{
    // Each mask joins AB_VERSAGT, AB_FEHLER and the bit of the failed proof; classes 2 to 5 add
    // cause bits. Class 4, 0x1c000084, is AB_RISS with causes 26 and 27, while class 6 carries no
    // cause and so reaches the last else branch of Clear_Failed_Bemessung_Results.
    switch (error_class) {
    case 2: return 0x18000081u;
    case 3: return 0x1e0000a0u;
    case 4: return 0x1c000084u;
    case 5: return 0x1a000088u;
    case 6: return 0x10000081u;
    default: return 0u;
    }
}

// Proof bit of a mapped code in the envelope pass; 0 for codes without one.
uint32_t Proof_Bit(int mapped)
{
    switch (mapped) {
    case 1: return AB_BIEGUNG;
    case 2: return AB_RISS;
    case 3: return AB_ERMUEDUNG;
    case 4: return AB_SPANNUNG;
    default: return 0u;
    }
}

// Rounding of a result: above 0.001 to steps of 0.001, a not-determinable value (-0.1 or less)
// stays, the small rest becomes 0.
double Runden(double v)
{
    // 0.0004 and -0.05 both become 0.0, whereas -0.1 and -1.0 pass unchanged, so a negative result
    // after rounding can be read as not determinable.
    if (v > 0.001) return Round_To_Step(v, 0.001);
    return v > -0.1 ? 0.0 : v;
}

void Runden_Slots(double* r, std::initializer_list<int> slots)
{
    for (int k : slots) r[k] = Runden(r[k]);
}

// A value just above 1 counts as 1, a tiny rest as 0.
void Klemmen(double* v)
{
    // Both intervals are open at the top: 1.0005 becomes 1.0, 1.001 stays. This keeps numerical
    // noise from deciding later comparisons with 1.
    if (*v > 1.0 && *v < 1.001) *v = 1.0;
    else if (*v > -0.1 && *v < 0.001) *v = 0.0;
}

void Setze(double* r, int from, int to, double v)
{
    for (int k = from; k <= to; ++k) r[k] = v;
}

// The running maximum of a group: a negative (not determinable) value sticks.
void Maximum(double* m, double v)
{
    // Once m is negative nothing replaces it: the sequence 3, -1, 5 ends at -1, which later stops
    // the group sum from being formed.
    if (*m < 0.0) return;
    if (v > *m || v < 0.0) *m = v;
}

// The envelope of one collective group.
struct Huelle {
    // The key is the collective pointer itself; m holds the maxima of layer slots 0 to 3 and,
    // last, of the AsT slot.
    const void* schluessel = nullptr;
    bool offen = false;
    double m[5] = {0, 0, 0, 0, 0};
};

// Codes of a family: 31 .. 99.
bool Neue_Norm(uint32_t code) { return code >= 31 && code <= 99; }

// Shear harmonisation of one collective group: among the entries whose value in slot s lies
// within 0.001 of E's, the largest slot c above E's wins and its companions go with it.
struct Abgleich {
    int schluessel, vergleich, begleiter[2];
};

// Entry i supplies the key q. With keys 2.0, 2.0, 3.0 and comparison values 0.4, 0.6, 0.9, a call
// for the first entry writes 0.6 and the matching companions into the first two and leaves the
// third alone. Only valid entries of the same collective are read or written.
void Harmonisiere(Abschnitt* e, int n, const std::vector<char>& gilt, int i, const Abgleich& a)
{
    const double* re = e[i].nachweisWerte;
    const double q = re[a.schluessel];
    double u = re[a.vergleich];
    double c[2] = {re[a.begleiter[0]], re[a.begleiter[1]]};
    bool ersetzt = false;
    for (int j = 0; j < n; ++j) {
        if (!gilt[j] || e[j].objekt != e[i].objekt) continue;
        const double* rg = e[j].nachweisWerte;
        if (std::fabs(rg[a.schluessel] - q) <= 0.001 && rg[a.vergleich] > u) {
            u = rg[a.vergleich];
            c[0] = rg[a.begleiter[0]];
            c[1] = rg[a.begleiter[1]];
            ersetzt = true;
        }
    }
    // A key below -0.001 is not determinable and goes on even without a larger value, because it
    // has to spread to the whole collective.
    if (!ersetzt && q >= -0.001) return;
    for (int j = 0; j < n; ++j) {
        if (!gilt[j] || e[j].objekt != e[i].objekt) continue;
        double* rg = e[j].nachweisWerte;
        // For a determinable key only entries with nearly the same key are overwritten; a negative
        // key skips this test and replaces the key of every valid entry in the collective.
        if (q >= -0.001 && std::fabs(rg[a.schluessel] - q) > 0.001) continue;
        rg[a.schluessel] = q;
        rg[a.vergleich] = u;
        rg[a.begleiter[0]] = c[0];
        rg[a.begleiter[1]] = c[1];
    }
}

}  // namespace

int Check_Abschnitt_Typ(const Abschnitt* entry, int mapped_code, int element_kind)
{
    // Leading component -1 passes for every code, and 12 to 19 only for element kinds 3, 4 and 6.
    // Codes 2 to 4 are narrower than the rest: 8 passes for code 1 but not for code 2.
    if (!entry) return 0;
    const int t = entry->leitgroesse;
    if ((element_kind == 3 || element_kind == 4 || element_kind == 6) && t >= 12 && t <= 19)
        return 1;
    if (mapped_code >= 2 && mapped_code <= 4) return t == -1 || t == 6 || t == 10 || t == 11;
    return t == -1 || (t >= 6 && t <= 11);
}

int Set_Abschnitt_Proof_Flags(int error_class, AbschnittsListe* list, int mapped_code,
                              int element_kind)
{
    if (!list) return 1;
    const uint32_t mask = Fehlermaske(error_class);
    // A class without a mask is handed back untouched, so the return value can be passed on as the
    // error state whether or not bits were set.
    if (!mask) return error_class;
    for (int i = 0; i < list->anzahl; ++i) {
        Abschnitt& a = list->eintraege[i];
        if (Aktiv(a) && Check_Abschnitt_Typ(&a, mapped_code, element_kind)) Oder(a, mask);
    }
    return error_class;
}

void Set_Abschnitt_Proof_Bit(Abschnitt* entry, int kind, int with_shear, int fire)
{
    if (!entry || !entry->zustand) return;
    switch (kind) {
    case 1:
        // Bits are only added here, never cleared: a call without shear leaves an earlier AB_SCHUB
        // standing. The fire bit is considered for kind 1 alone.
        Oder(*entry, with_shear ? 0x3u : 0x1u);
        if (fire) Oder(*entry, AB_BRAND);
        break;
    case 2: Oder(*entry, AB_RISS); break;
    case 4: Oder(*entry, AB_SPANNUNG); break;
    case 5: Oder(*entry, AB_TEIL_5); break;
    default: break;
    }
}

int Round_Bemessung_Results(const Bemessungsfall* fall, int point, AbschnittsListe* list)
{
    if (!fall || !list || list->anzahl <= 0) return 0;
    int32_t* ints = nullptr;
    float* reals = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    Get_Schnitt_Nachweisparameter(point, &ints, &reals, &tail);
    if (!ints || !reals || ints[5] < 0) return 0;
    uint32_t mapped = fall->Nachweiscode;
    Map_Nachweis_Code(&mapped, nullptr, nullptr, nullptr, nullptr);
    // Code 9 is treated as code 1 from here on, so it shares the bending bit, the section filter
    // and the slots.
    if (mapped == 9) mapped = 1;
    const bool neu = Neue_Norm(fall->Nachweiscode);
    const int art = ints[7];
    double grad_max = reals[105];
    // The limit is in percent. A stored value of 0.1 or less counts as not given and is replaced
    // by 8 for codes 31 to 99, otherwise by 5 or 9 depending on reals[25].
    if (grad_max <= 0.1) grad_max = neu ? 8.0 : (static_cast<int>(reals[25]) == 0 ? 5.0 : 9.0);
    double flaeche = 0.0;
    Get_Querschnitt_Flaeche(point, &flaeche, 1);
    // Stops before the divisions by the area further down; the threshold corresponds to 0.00001
    // m².
    if (flaeche * 100.0 < 0.001) return 0;

    Abschnitt* e = list->eintraege;
    const int n = list->anzahl;
    const int code = static_cast<int>(mapped);
    const int layout = Ergebnis_Layout_Version;
    auto teil = [&](int i) {
        return Aktiv(e[i]) && e[i].nachweisWerte && Check_Abschnitt_Typ(&e[i], code, art);
    };

    // Rounding.
    for (int i = 0; i < n; ++i) {
        if (!teil(i)) continue;
        double* r = e[i].nachweisWerte;
        // Must come before the envelope, which takes any negative layer as not determinable; a
        // remainder of -0.05 left unrounded would block the whole group.
        Runden_Slots(r, {0, 1, 2, 3});
        if (!Mit_Schub(Flags(e[i]))) continue;
        if (layout == 1) {
            Runden_Slots(r, {15, 17, 16});
            Klemmen(&r[neu ? 32 : 29]);
        } else {
            Runden_Slots(r, {10, 12, 11});
        }
    }

    // Envelope of the total ratio per collective group.
    const uint32_t bit = Proof_Bit(code);
    const int slot_t = layout == 1 ? 15 : 10;
    // Codes without a proof bit give 0 here, which leaves the envelope empty. AB_GRAD_GRENZE
    // contains no proof bit, so marking rows does not change which ones take part.
    auto im_lauf = [&](int i) { return bit && teil(i) && (Flags(e[i]) & bit); };
    // Closes a group by adding the maxima of its rows, which may come from different rows. For an
    // area of 0.2 m², layers (100, 20) and (30, 90) cm² give 6 % each, but the maxima 100 + 90
    // give 9.5 %, so with a limit of 8 % both rows are marked. A negative maximum leaves the group
    // unmarked.
    auto schliessen = [&](const Huelle& h, int bis) {
        if (!h.offen) return;
        double s = 0.0;
        for (double m : h.m) {
            if (m < 0.0) return;
            s += m;
        }
        if (s * 0.01 / flaeche <= grad_max - 0.001) return;
        for (int j = 0; j < bis; ++j)
            if (im_lauf(j) && e[j].objekt == h.schluessel) Oder(e[j], AB_GRAD_GRENZE);
    };
    Huelle h;
    for (int i = 0; i < n; ++i) {
        if (!im_lauf(i)) continue;
        // A group is a run of participating rows with the same collective; skipped rows in between
        // do not end it. The old group has to be closed before h is reset.
        if (!h.offen || e[i].objekt != h.schluessel) {
            schliessen(h, i);
            h = Huelle();
            h.offen = true;
            h.schluessel = e[i].objekt;
        }
        double* r = e[i].nachweisWerte;
        // Codes 2 to 4 leave the AsT slot out of the ratio, so a stale or negative value there has
        // no effect.
        const double t = code >= 2 && code <= 4 ? 0.0 : r[slot_t];
        const double v[5] = {r[0], r[1], r[2], r[3], t};
        for (int k = 0; k < 5; ++k) Maximum(&h.m[k], v[k]);
        if (v[0] >= 0 && v[1] >= 0 && v[2] >= 0 && v[3] >= 0 && v[4] >= 0) {
            const double grad = (v[0] + v[1] + v[2] + v[3] + v[4]) * 0.01 / flaeche;
            // The stored ratio is only raised, never lowered, and a negative one stays not
            // determinable.
            if (r[4] >= 0.0 && r[4] < grad) r[4] = grad;
            // The single row is tested as well, since a not-determinable neighbour suppresses the
            // group test but not this one.
            if (grad > grad_max - 0.001) Oder(e[i], AB_GRAD_GRENZE);
        }
    }
    // The loop closes a group only when the next begins, so the last one is closed here.
    schliessen(h, n);

    if (!neu || code != 1) return 1;

    // Harmonisation of the shear and torsion companions.
    std::vector<char> gilt(static_cast<size_t>(n));
    const bool flaechig = art == 3 || art == 4 || art == 6;
    for (int i = 0; i < n; ++i) {
        const int t = e[i].leitgroesse;
        // For code 1 this is the same selection as teil, narrowed to rows that carry both the
        // bending and the shear bit.
        gilt[i] = Aktiv(e[i]) && e[i].nachweisWerte && Mit_Schub(Flags(e[i])) &&
                  (t == -1 || (t >= 6 && t <= (flaechig ? 19 : 11)));
    }
    bool weiter = true;
    if (layout == 1) {
        bool ueber = false;
        double groesste = 0.0;
        for (int i = 0; i < n; ++i) {
            if (!gilt[i]) continue;
            const double* r = e[i].nachweisWerte;
            // One row above its bound is enough to invalidate slots 18, 30 and 32 in all valid
            // rows of the list, across collectives. Harmonisation still follows in that case.
            if (r[29] > r[20] + 0.001 || r[31] > r[14] + 0.001) ueber = true;
            if (r[32] > groesste) groesste = r[32];
        }
        if (ueber) {
            for (int i = 0; i < n; ++i)
                if (gilt[i]) {
                    double* r = e[i].nachweisWerte;
                    r[32] = r[30] = r[18] = -1.0;
                }
        } else if (groesste >= 1.0) {
            // With no bound exceeded but slot 32 reaching 1 somewhere, the companions stay as they
            // were computed for each row.
            weiter = false;
        }
    }
    if (weiter) {
        for (int i = 0; i < n; ++i) {
            if (!gilt[i]) continue;
            if (layout == 1) {
                Harmonisiere(e, n, gilt, i, {16, 29, {19, 20}});
                // Slot 31 has a single companion, so 14 is named twice and simply written twice
                // with the same value.
                Harmonisiere(e, n, gilt, i, {17, 31, {14, 14}});
            } else {
                Harmonisiere(e, n, gilt, i, {11, 14, {13, 15}});
            }
        }
    }
    return 1;
}

int Clear_Failed_Bemessung_Results(const int32_t* code, int point, int32_t* flags,
                                   double* results)
{
    if (!results) return 1;
    const uint32_t f = flags ? static_cast<uint32_t>(*flags) : 0u;
    const int c = code ? *code : 0;
    const bool neu = c > 30;
    const bool c24 = f & AB_URSACHE_24, c25 = f & AB_URSACHE_25, c26 = f & AB_URSACHE_26,
               c27 = f & AB_URSACHE_27;
    double* r = results;
    const double X = -1.0;

    // The causes are tested in the order 27, 24, 25, 26, and the first match decides the extent.
    // The value -1 lies below the -0.1 threshold of the output functions and is therefore shown as
    // not determinable; slots set to 0.0 still count as determined.
    if (f & AB_FEHLER) {
        // The slots of failure cause 26.
        auto ursache_26 = [&]() {
            if (Ergebnis_Layout_Version == 1) {
                if (neu) {
                    Setze(r, 15, 17, X);
                    r[32] = X;
                } else {
                    Setze(r, 15, 19, X);
                    r[29] = r[30] = X;
                }
            } else {
                Setze(r, neu ? 9 : 10, 15, X);
            }
        };
        if (Ergebnis_Layout_Version == 1) {
            // Classes 2 to 5 all land here. Class 2 loses only slots 0 to 8; the causes that
            // accompany 27 select the extra slots for crack, fatigue and stress.
            if (c27) {
                Setze(r, 0, 8, X);
                if (!(f & AB_SPANNUNG)) {
                    if ((f & AB_RISS) && (c24 || c26)) {
                        if (f & AB_TEIL_1) Setze(r, 14, 17, X);
                        if (neu && (f & AB_TEIL_2)) Setze(r, 18, 21, X);
                    } else if ((f & AB_ERMUEDUNG) && (c24 || c25)) {
                        if (!neu) {
                            Setze(r, 14, 17, X);
                        } else if (f & AB_TEIL_1) {
                            Setze(r, 14, 17, X);
                            Setze(r, 19, 22, 0.0);
                            Setze(r, 24, 27, 0.0);
                            if (f & AB_SCHUB) Setze(r, 29, 31, X);
                        }
                        if (f & (AB_TEIL_1 | AB_TEIL_2)) r[23] = r[28] = 0.0;
                    }
                } else if (c24 || (c25 && c26)) {
                    if (f & AB_TEIL_1) Setze(r, 14, 17, 0.0);
                    if (f & AB_TEIL_2) r[18] = 0.0;
                }
            } else if (c24) {
                Setze(r, 0, 8, X);
                if (c26) ursache_26();
            } else if (c25) {
                Setze(r, 0, 12, X);
                if (!neu && c == 1) Setze(r, 21, 28, X);
                if (c == 31 || c == 41 || c == 51 || c == 61) {
                    r[13] = X;
                    Setze(r, 21, 28, X);
                }
                if (Mit_Schub(f)) {
                    Setze(r, 14, 20, X);
                    Setze(r, 29, neu ? 32 : 30, X);
                }
                if (c26) ursache_26();
            } else if (c26) {
                // Cause 26 alone keeps the four layers and drops just the ratio and the shear
                // slots.
                r[4] = X;
                ursache_26();
            } else {
                Setze(r, 0, 8, X);
                if (Mit_Schub(f)) {
                    Setze(r, 15, 17, X);
                    r[neu ? 32 : 29] = X;
                }
            }
        } else {
            if (c27) {
                Setze(r, 0, 8, X);
            } else if (c24) {
                Setze(r, 0, 8, X);
                if (c26) ursache_26();
            } else if (c25) {
                Setze(r, 0, 8, X);
                Setze(r, 16, 19, X);
                if (Mit_Schub(f) || c26) ursache_26();
            } else if (c26) {
                r[4] = X;
                ursache_26();
            } else {
                Setze(r, 0, 8, X);
                if (f & AB_SCHUB) Setze(r, 10, 12, X);
            }
        }
    }

    // A failure caused by 25 or 26 alone is not logged; without AB_FEHLER, AB_MELDEN suffices.
    const bool melden = !(f & AB_FEHLER) || c27 || c24;
    if ((f & AB_MELDEN) && !Bemessung_Fehler_Gemeldet && melden) {
        int32_t stab = 0;
        float* position = nullptr;
        Get_Schnitt_Stab(point, &stab, &position);
        const char* name = "???";
        if (c == 1 || c == 31 || c == 41 || c == 51 || c == 61) name = "Biegebemessung";
        if (c == 9 || c == 39 || c == 49 || c == 59 || c == 69) name = "Biegebemessung_(Th.2.Ord.)";
        Log_Nachweis_Message(neu ? 6122 : 6123, 1, "%s %d %.2f", name, stab,
                             position ? static_cast<double>(*position) : 0.0);
        // The flag is global, so later failures at other points stay silent.
        Bemessung_Fehler_Gemeldet = 1;
    }
    return 0;
}

int Calc_Bewehrungsgrad(const int32_t* code, int point, int32_t* flags, int n, double* first,
                        double* second)
{
    // Column 32 is read below, hence at least 33 values per row.
    if (!first || !second || n < 33) return 0;
    const uint32_t f = flags ? static_cast<uint32_t>(*flags) : 0u;
    const bool neu = code && *code > 30;
    auto wert = [n](double* m, int row, int col) -> double& { return m[row * n + col]; };
    double* matrizen[2] = {second, first};
    const int slot_t = Ergebnis_Layout_Version == 1 ? 15 : 10;

    double flaeche = 0.0;
    if (!(f & AB_FEHLER) && Get_Querschnitt_Flaeche(point, &flaeche, 1) && flaeche > 0.0) {
        for (double* m : matrizen) {
            // The diagonal takes each slot from its own row, so the sum combines values from
            // different rows. 20 cm² on 0.2 m² gives 20 * 0.01 / 0.2 = 1.0 percent.
            double s = wert(m, 0, 0) + wert(m, 1, 1) + wert(m, 2, 2) + wert(m, 3, 3);
            if (Mit_Schub(f)) s += wert(m, slot_t, slot_t);
            wert(m, 4, 4) = s * 0.01 / flaeche;
        }
    }
    if (!Mit_Schub(f) || Ergebnis_Layout_Version != 1 || !neu) return 0;

    double u = 0.0;
    for (int k = 0; k < 36; ++k) u = std::fmax(u, wert(second, k, 32));
    // With cause 26 no companions are aligned. Only when column 32 of the second matrix exceeds 1
    // are the shear companions invalidated in both matrices and that column copied to the first.
    if (f & AB_URSACHE_26) {
        if (u > 1.0) {
            for (int k = 0; k < 36; ++k) {
                for (double* m : matrizen)
                    for (int s : {14, 19, 20, 29, 31}) wert(m, k, s) = -1.0;
                wert(first, k, 32) = wert(second, k, 32);
            }
        }
        return 0;
    }
    for (double* m : matrizen) {
        // Row 16 (links of shear) and row 17 (links of torsion): the largest companion among
        // the rows with the same link value.
        const struct {
            int zeile, vergleich, b1, b2;
        } teile[2] = {{16, 29, 19, 20}, {17, 31, 14, 14}};
        for (const auto& t : teile) {
            const double key = wert(m, t.zeile, t.zeile);
            // Starting from the row itself means that it keeps its values unless another row with
            // the same key is strictly larger. Unlike Harmonisiere, only this one row is
            // rewritten.
            int beste = t.zeile;
            for (int k = 0; k < 36; ++k)
                if (std::fabs(wert(m, k, t.zeile) - key) <= 0.001 &&
                    wert(m, k, t.vergleich) > wert(m, beste, t.vergleich))
                    beste = k;
            const double v = wert(m, beste, t.vergleich), c1 = wert(m, beste, t.b1),
                         c2 = wert(m, beste, t.b2);
            wert(m, t.zeile, t.vergleich) = v;
            wert(m, t.zeile, t.b1) = c1;
            wert(m, t.zeile, t.b2) = c2;
        }
    }
    return 0;
}
