// Section numerics of the reinforced-concrete engine: the strain state for given N and M and the
// ultimate load factor of a reinforced rectangle, the bending design of a rectangle and of a
// T-beam, and the biaxial design of a rectangle through its entry, per call, warm (median of many calls), with the
// evaluations of the section resultants and the heap allocations of the timed calls; the same
// table as the section-solver benchmark (pluven_bench).
//   build/bench/stbnch_bench [calls]     (default 2000)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "stbnch/calc/biegebemessung.h"
#include "stbnch/calc/calc21_nachweise.h"
#include "stbnch/section/dehnung_iteration.h"
#include "stbnch/section/dehnungszustand.h"
#include "stbnch/section/querschnitt_kontext.h"
#include "stbnch/section/schnittgroessen.h"
#include "material/stbmat.h"
#include "material/stbmat_gesetze.h"
#include "stbnch/section/traglast.h"

#include "bench/allokationen.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// Times the section solvers on fixed example sections and prints one table row per operation. main
// prepares the inputs and passes each operation as a lambda to Miss, which returns a Messung;
// Zeile prints it beside the result that the lambda left in captured locals. The global counters
// Allokationen and SchnittgroessenAuswertungen are read before and after calls, and their
// differences fill two of the columns. Order matters: the material laws are computed before the
// contexts are set up, and each result is formatted before the next measurement overwrites it.
struct Messung {
    double us;
    long auswertungen;
    double allokationen;  // per call
};

// Median time per call of f over `calls` warm calls; evaluations of one more call.
template <typename F>
Messung Miss(int calls, F f)
{
    // This untimed call keeps one-off costs of a first run out of both the timings and the
    // allocation count.
    f();
    std::vector<double> t(static_cast<size_t>(calls));
    // Read only after t has its memory, so the vector's own allocation is not charged to f.
    const long a0 = Allokationen;
    for (int i = 0; i < calls; ++i) {
        const auto s = std::chrono::steady_clock::now();
        f();
        t[static_cast<size_t>(i)] =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - s).count();
    }
    const double allok = static_cast<double>(Allokationen - a0) / calls;
    // Partial sorting is enough to put the median in its place, and single slow calls barely move
    // it. With 2000 calls index 1000 is the upper of the two middle values; with one call it is
    // index 0, so calls must be at least 1.
    std::nth_element(t.begin(), t.begin() + calls / 2, t.end());
    const long e0 = SchnittgroessenAuswertungen;
    f();
    return {t[static_cast<size_t>(calls / 2)], SchnittgroessenAuswertungen - e0, allok};
}

// The column widths repeat those of the header row in main, so both have to change together.
void Zeile(const char* operation, const Messung& m, const char* ergebnis,
           const char* section = "rectangle")
{
    crt_printf("| %-14s | %-26s | %9.1f | %9ld | %7.2f | %-44s |\n", section, operation, m.us,
               m.auswertungen, m.allokationen, ergebnis);
}

}  // namespace

int main(int argc, char** argv)
{
    // Text that is not a number makes atoi return 0, which is raised to 1 like any negative count,
    // because Miss divides by calls and reads an element of t.
    const int calls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    // Rectangle 30 × 50 cm, C30/37 and B500B under DIN 1045-1, 15 cm² at 45 cm, 5 cm² at 5 cm.
    MaterialSet m;
    Clear_Material_Set(&m);
    if (Create_Material_Set(&m, 1, 2)) return 1;
    // Code family, partial factors and class indices have to be in place before
    // Calc_Materialgesetze works on the set.
    m.Normfamilie = 1;
    m.Gamma_C = 1.5;
    m.Gamma_S = 1.15;
    m.Beton[0].Klassenindex = 9;
    m.Beton[0].Rohdichte = 2200.0;
    m.Stahl[0].Klassenindex = m.Stahl[1].Klassenindex = 4;
    Calc_Materialgesetze(&m, 0);
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    Setup_QuerschnittKontext(&q, 0, 50, 30, 0, 0, 0, 0, 5, 5, 25, &m);
    // Areas are in m² and depths in m, whereas the setup call above takes cm: 0.0015 is the 15 cm²
    // layer, at 0.45 m.
    const double areas[2] = {0.0005, 0.0015}, depths[2] = {0.05, 0.45};

    std::printf("%d warm calls each; time = median per call\n\n", calls);
    std::printf("| %-14s | %-26s | %9s | %9s | %7s | %-44s |\n", "section", "operation", "us/call",
                "sections", "allocs", "result (kN, kNm, per mille)");
    // Each dash run is two longer than its column, covering the blanks beside the bars: 14 + 2 =
    // 16, 26 + 2 = 28, 44 + 2 = 46.
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(16, '-').c_str(), std::string(28, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str(),
                std::string(9, '-').c_str(), std::string(46, '-').c_str());

    char text[96];
    double l = 0, t = 0, b = 0;
    int r = 0;
    // The lambdas capture by reference, so r, l, t and b hold the values of the last call once
    // Miss returns.
    Messung z = Miss(calls, [&] { r = Calc_Traglastfaktor(&q, areas, depths, 2, -300.0, 150.0, 0, &l, &t, &b); });
    crt_snprintf(text, sizeof text, "N -300, M 150: %d, lambda %.4f, %.3f / %.3f", r, l, t * 1000, b * 1000);
    Zeile("ultimate load factor", z, text);
    z = Miss(calls, [&] { r = Calc_Traglastfaktor(&q, areas, depths, 2, 0.0, 150.0, 0, &l, &t, &b); });
    // With N = 0 the load factor scales the moment alone, so the resistance is 150 times lambda; a
    // factor of 1.2 would print 180 kNm.
    crt_snprintf(text, sizeof text, "M 150: %d, MRd %.2f kNm", r, 150.0 * l);
    Zeile("  pure bending", z, text);
    z = Miss(calls, [&] { r = Calc_Dehnungszustand(&q, areas, depths, 2, -300.0, 150.0, 0, &t, &b); });
    crt_snprintf(text, sizeof text, "N -300, M 150: %d, %.4f / %.4f", r, t * 1000, b * 1000);
    Zeile("strain state for N, M", z, text);
    z = Miss(calls, [&] { r = Iterate_Dehnungszustand(&q, areas, depths, 2, -300.0, 150.0, 0, &t, &b); });
    crt_snprintf(text, sizeof text, "N -300, M 150: %d, %.4f / %.4f", r, t * 1000, b * 1000);
    Zeile("  step-wise fallback", z, text);

    BemessungsErgebnis e;
    QuerschnittKontext w;
    // The design gets a writable context, so q is assigned to w anew in each call and every run
    // starts from the same values. The assignment is part of the measured time.
    z = Miss(calls, [&] { w = q; r = Calc_Biegebemessung(&w, -300.0, 250.0, 0.0, 0, &e); });
    crt_snprintf(text, sizeof text, "N -300, M 250: %d, As %.2f / %.2f cm2", r, e.flaeche1 * 1e4,
                 e.flaeche2 * 1e4);
    Zeile("bending design, 2 layers", z, text);
    z = Miss(calls, [&] { w = q; r = Calc_Biegebemessung(&w, -300.0, 250.0, 0.0, 1, &e); });
    crt_snprintf(text, sizeof text, "N -300, M 250: %d, As %.2f + %.2f cm2", r, e.flaeche1 * 1e4,
                 e.flaeche2 * 1e4);
    Zeile("  symmetric layers", z, text);
    // T-beam: web 30 cm, height 70 cm, flange 120 × 15 cm.
    QuerschnittKontext tb;
    Init_QuerschnittKontext(&tb);
    // Same argument order as for the rectangle: height, web width, then flange thickness 15 and
    // flange width 120, which the rectangle passes as 0.
    Setup_QuerschnittKontext(&tb, 1, 70, 30, 15, 120, 0, 0, 5, 5, 25, &m);
    z = Miss(calls, [&] { w = tb; r = Calc_Biegebemessung(&w, 0.0, 600.0, 0.0, 0, &e); });
    crt_snprintf(text, sizeof text, "M 600: %d, As %.2f / %.2f cm2", r, e.flaeche1 * 1e4,
                 e.flaeche2 * 1e4);
    Zeile("bending design, 2 layers", z, text, "T-beam");
    z = Miss(calls, [&] { w = tb; r = Calc_Biegebemessung(&w, 0.0, 600.0, 0.0, 1, &e); });
    crt_snprintf(text, sizeof text, "M 600: %d, As %.2f + %.2f cm2", r, e.flaeche1 * 1e4,
                 e.flaeche2 * 1e4);
    Zeile("  symmetric layers", z, text, "T-beam");

    // Biaxial design of the rectangle with four corner groups under My 150, Mz 80 kNm.
    static Calc21Record r21;
    Init_Calc21_Record(&r21);
    if (Create_Material_Set(&r21.Materialien, 1, 64)) return 1;
    r21.Materialien.Normfamilie = 1;
    r21.Materialien.Beton[0].Klassenindex = 9;
    r21.Materialien.Stahl[0].Klassenindex = 4;
    r21.Hoehe = 50, r21.Breite = 30;
    r21.Achsabstand_Oben = r21.Achsabstand_Unten = r21.Achsabstand_YP = r21.Achsabstand_YM = 5;
    // Concrete area in m², 0.30 × 0.50 = 0.15; it has to follow when Hoehe or Breite, given in cm,
    // change.
    r21.Betonflaeche = 0.15;
    r21.Hoechstbewehrung = 9.0;
    r21.Hoechstbewehrung_Prozent = 1;
    r21.Gruppen_Anzahl = 4;
    for (int i = 0; i < 4; ++i) r21.Gruppen[i].Klasse = 1, r21.Gruppen[i].As_max = 100.0;
    // Both tables need their single row before Get_Calc21_Schnittgroessen is asked for the rows
    // and before the design runs.
    Alloc_Calc21_Schnittgroessen(&r21.Schnittgroessen, 1);
    Alloc_Calc21_Ergebnisse(&r21.Ergebnisse, 1);
    r21.Schnittgroessen.Art = 1;
    Calc21Schnittgroesse* k21 = Get_Calc21_Schnittgroessen(&r21.Schnittgroessen);
    k21[0].w[0] = 1.0, k21[0].w[2] = 150.0, k21[0].w[3] = 80.0;
    // Unlike the bending rows, all calls work on the same record without a fresh copy.
    z = Miss(calls, [&] { r = Calc_21_Nachweise(&r21, nullptr, 0); });
    // Points into the result table, so the text must be formatted before the table is freed below.
    // These areas print as cm² without the factor 1e4 used for flaeche1 and flaeche2.
    const double* As21 = r21.Ergebnisse[0].As;
    crt_snprintf(text, sizeof text, "My 150, Mz 80: %d, As %.2f %.2f %.2f %.2f cm2", r, As21[0], As21[1], As21[2],
                 As21[3]);
    Zeile("biaxial design, 4 groups", z, text);
    Free_Calc21_Schnittgroessen(&r21.Schnittgroessen);
    Free_Calc21_Ergebnisse(&r21.Ergebnisse);
    Free_Material_Set(&r21.Materialien);
    // Released last because q and tb were set up with a pointer to m.
    Free_Material_Set(&m);
    return 0;
}
