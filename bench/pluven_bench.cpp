// Nonlinear section model: the ultimate-moment search and the cracked-state stresses of a
// reinforced rectangle and of a prestressed box girder, per call, warm (median of many calls),
// with the solver's iterations, residual and Jacobian evaluations and the heap allocations of
// the timed calls. The rectangle is the reference of the hand calculation (b 0.30, h 0.50,
// d 0.45 m, A_s 10 cm2, C30/37, B500 without hardening, N 0): its results are printed beside
// the closed-form values (parabola-rectangle block; transformed section with n = 6.06).
//   build/bench/pluven_bench [calls [section]]   (default 2000; section rectangle or box: that one only)
// PLUVEN_BENCH_BITS=1 writes every result value exactly (hexadecimal) to standard error, for
// comparing two builds bit for bit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proofs/brnach01.h"
#include "bridge/proofs/cal_spannung_ii.h"
#include "bridge/proof_section/inpdaten.h"
#include "dozuriro/section_model/xpluven.h"

#include "bench/allokationen.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

struct Element {
    InpDatensatz inp;
    std::vector<double> y, z;
    std::vector<NachweisBewehrungslage> lagen;
    Spannstahllage sp_lagen[2];
    Spannstahltyp sp_typen[2];

    Element(const double (*p)[2], int n)
    {
        std::memset(&inp, 0, sizeof inp);
        for (int i = 0; i < n; ++i) y.push_back(p[i][0]), z.push_back(p[i][1]);
        NachweisQuerschnitt& nq = inp.querschnitt;
        inp.norm = 1;
        double ys = 0, zs = 0, a = 0;
        Calc_Polygon_Area_Centroid(y.data(), z.data(), n, &ys, &zs, &a);
        for (int v = 0; v < NW_VARIANTEN; ++v) {
            nq.umriss[v] = {y.data(), z.data(), n};
            NW_A(nq.werte[v], 1) = a * 1e-4;
            NW_Ys(nq.werte[v], 1) = ys;
            NW_Zs(nq.werte[v], 1) = zs;
        }
        // C30/37 and B500 after DIN FB 102 (kN/m2).
        nq.material.beton = {"C30/37", 30000.0, 0.85, -0.0023, -0.0035, -0.002, -0.0035, 2.0, 0, 2400.0, 1, 31.9e6};
        nq.material.stahl = {"B500", 500000.0, 525000.0, 0.025, 2e8};
    }
    void Lage(double y1, double z1, double y2, double z2, double as)
    {
        NachweisBewehrungslage l;
        std::memset(&l, 0, sizeof l);
        for (int v = 0; v < NW_VARIANTEN; ++v)
            l.y1[v] = y1, l.z1[v] = z1, l.y2[v] = y2, l.z2[v] = z2, l.flaeche[v] = as;
        lagen.push_back(l);
        inp.querschnitt.lagen = lagen.data();
        inp.querschnitt.anzLagen[0] = static_cast<int32_t>(lagen.size());
    }
    ~Element()
    {
        for (PluvenQuerschnitt*& m : inp.querschnitt.modelle) Pluven_Release_Querschnitt(m), m = nullptr;
    }
};

void Set_Typ(Element& e, int typ)
{
    for (NachweisWertesatz& w : e.inp.querschnitt.werte) w.typ = typ;
}

struct Messung {
    double us;
    int iterationen;
    int32_t residuen, tangenten;
    long allokationen;
};

// Median time per call of f over `calls` warm calls; counters of one more call.
template <typename F>
Messung Miss(int calls, F f)
{
    f();  // warm: the section is built and cached
    std::vector<double> t(static_cast<size_t>(calls));
    const long a0 = Allokationen;
    for (int i = 0; i < calls; ++i) {
        const auto s = std::chrono::steady_clock::now();
        f();
        t[static_cast<size_t>(i)] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - s).count();
    }
    const long allok = Allokationen - a0;
    std::nth_element(t.begin(), t.begin() + calls / 2, t.end());
    Messung m = {t[static_cast<size_t>(calls / 2)], 0, 0, 0, allok};
    Pluven_Set_Zaehlmodus(1);
    Pluven_Reset_Aufrufzaehler();
    m.iterationen = f();
    Pluven_Get_Aufrufzaehler(&m.residuen, &m.tangenten);
    Pluven_Set_Zaehlmodus(0);
    return m;
}

void Zeile(const char* querschnitt, const char* operation, const Messung& m, const char* ergebnis,
           const char* referenz = "")
{
    char iter[16] = "-";
    if (m.iterationen >= 0) std::snprintf(iter, sizeof iter, "%d", m.iterationen);
    crt_printf("| %-14s | %-26s | %9.1f | %5s | %9d | %9d | %7ld | %-58s | %-44s |\n", querschnitt, operation, m.us,
               iter, m.residuen, m.tangenten, m.allokationen, ergebnis, referenz);
}

// Depth of the zero-strain line below the top edge z = 0 (cm), from the strains at the top and
// at depth d of a state whose coordinates are m from the reference point at depth zs (cm).
double Nulllinie(const PluvenDehnungsvektor& v, double zs, double d)
{
    const PluvenDehnungszustand s = {v.alpha, v.eps0, v.kappa};
    double oben = 0.0, unten = 0.0;
    Pluven_Calc_Punktdehnung(&s, 0.0, (0.0 - zs) * 0.01, &oben);
    Pluven_Calc_Punktdehnung(&s, 0.0, (d - zs) * 0.01, &unten);
    return unten != oben ? d * oben / (oben - unten) : 0.0;
}

// The rectangle's references: stated values and the line printed beside the results.
const double kRechteckD = 45.0;  // cm
const char kReferenzBruch[] = "M_Rd 176.606 kNm, x 10.531 cm";
const char kReferenzRiss[] = "x 11.614 cm, s_c -13.957, s_s 243.139 MN/m2";

// Ultimate moment: the section of the bending proof (build mode 1, basic combination), solved
// as the proof solves it; returns the accepted iterations.
// The values exactly, when PLUVEN_BENCH_BITS is set.
void Bits(const char* was, std::initializer_list<double> werte)
{
    static const bool an = std::getenv("PLUVEN_BENCH_BITS") != nullptr;
    if (!an) return;
    std::fprintf(stderr, "%s", was);
    for (const double w : werte) crt_fprintf(stderr, " %a", w);
    std::fprintf(stderr, "\n");
}

void Traglast(Element& e, const char* name, double N, double My, int calls, const char* referenz = nullptr)
{
    PluvenQuerschnitt* q = Build_Pluven_Querschnitt_Element(&e.inp, 1, 1, BR_MODELL_VORDEHNUNG);
    if (!q) {
        std::printf("| %-14s | no section\n", name);
        return;
    }
    const PluvenResultanten T = {N, My, 0.0, 0.0};
    const PluvenIterationsVorgabe vorgabe = {0.0001, 100, 0};
    PluvenIterationsErgebnis r = {};
    int ok = 0;
    const Messung m = Miss(calls, [&] {
        r = PluvenIterationsErgebnis{};
        ok = Pluven_Solve_Dehnungszustand_Alternativ(q, &T, 1.0, &vorgabe, &r, 0);
        return r.iterationen;
    });
    char text[96];
    if (!ok)
        std::snprintf(text, sizeof text, "no state");
    else if (referenz)
        crt_snprintf(text, sizeof text, "M_Rd %.3f kNm, x %.3f cm (load factor %.5f)", r.lastfaktor * My,
                     Nulllinie(r.v, NW_Zs(e.inp.querschnitt.werte[0], 1), kRechteckD),
                     r.lastfaktor);
    else
        crt_snprintf(text, sizeof text, "load factor %.4f, M_R = %.1f kNm", r.lastfaktor, r.lastfaktor * My);
    Bits(name, {r.lastfaktor, r.v.alpha, r.v.eps0, r.v.kappa, r.v.lambda, r.r.N, r.r.My, r.r.Mz, r.r.R4, r.residuum});
    Zeile(name, "ultimate moment search", m, text, referenz ? referenz : "");
    Pluven_Release_Querschnitt(q);
}

// Cracked-state stresses (build mode 2, variant 2, kind 0): the whole call, then its equilibrium
// solve alone with the solver's counters.
void Spannungen(Element& e, const char* name, double N, double My, int calls, const char* referenz = nullptr)
{
    double beton[4] = {}, smin = 0, smax = 0, sp[2] = {};
    int lmin = 0, lmax = 0, r = 0;
    const Messung m = Miss(calls, [&] {
        r = Calc_Spannungen_Zustand_II(&e.inp, N, My, 0.0, 0.0, beton, &smin, &smax, &lmin, &lmax, sp, 0);
        return -1;  // its iterations: the next row
    });
    char text[96];
    PluvenQuerschnitt* q = e.inp.querschnitt.modelle[5];
    const NachweisQuerschnitt& nq = e.inp.querschnitt;
    if (r != 0) {
        std::snprintf(text, sizeof text, "result %d", r);
    } else if (referenz && q) {
        // The state of the call's own solve: the zero-strain line of the stresses shown.
        PluvenGleichgewichtsErgebnis g = {};
        const PluvenResultanten T = {N, My, 0.0, 0.0};
        const PluvenIterationsVorgabe vorgabe = {0.00001, 100, 0};
        Pluven_Solve_Gleichgewicht_Alternativ(q, &T, 1.0, &vorgabe, &g, 0);
        crt_snprintf(text, sizeof text, "x %.3f cm, s_c %.3f, s_s %.3f MN/m2",
                     Nulllinie(g.v, NW_Zs(nq.werte[2], 1), kRechteckD), beton[0], smax);
    } else {
        crt_snprintf(text, sizeof text, "concrete %.2f / %.2f, steel %.1f, tendon %.1f MN/m2", beton[0], beton[2], smax,
                     e.inp.spannstahl.anzahl ? sp[0] : 0.0);
    }
    Bits(name, {beton[0], beton[1], beton[2], beton[3], smin, smax, sp[0], sp[1]});
    Zeile(name, "cracked-state stresses", m, text, referenz ? referenz : "");
    if (!q) return;
    const PluvenResultanten T = {N, My + 0.01 * N * (NW_Zs(nq.werte[2], 1) - NW_Zs(nq.werte[0], 1)), 0.0, 0.0};
    const PluvenIterationsVorgabe vorgabe = {0.00001, 100, 0};
    PluvenGleichgewichtsErgebnis g = {};
    const Messung n = Miss(calls, [&] {
        g = PluvenGleichgewichtsErgebnis{};
        Pluven_Solve_Gleichgewicht_Alternativ(q, &T, 1.0, &vorgabe, &g, 0);
        return g.iterationen;
    });
    crt_snprintf(text, sizeof text, "eps0 %.4f, kappa %.4f per mille/m, res %.1e", g.v.eps0, g.v.kappa, g.residuum);
    Bits(name, {g.v.alpha, g.v.eps0, g.v.kappa, g.v.lambda, g.residuum});
    Zeile(name, "  its equilibrium solve", n, text);
}

}  // namespace

int main(int argc, char** argv)
{
    const int calls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const char* nur = argc > 2 ? argv[2] : "";
    NachweisGlobaleinstellungen.werte = GlobaleinstellungenVorgabe;

    std::printf("%d warm calls each; time = median per call; s_c concrete at the top, s_s steel\n\n", calls);
    std::printf("| %-14s | %-26s | %9s | %5s | %9s | %9s | %7s | %-58s | %-44s |\n", "section", "operation",
                "us/call", "iter", "residuals", "Jacobians", "allocs", "result (kNm, MN/m2, per mille)",
                "reference (hand calculation)");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|%s|%s|\n", std::string(16, '-').c_str(), std::string(28, '-').c_str(),
                std::string(11, '-').c_str(), std::string(7, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(9, '-').c_str(), std::string(60, '-').c_str(),
                std::string(46, '-').c_str());

    // Reference rectangle 30 x 50 cm, 10 cm2 at d = 45 cm, C30/37, B500 without hardening:
    // M_Rd at N = 0 (f_cd = 0.85 x 30 / 1.5, f_yd = 500 / 1.15); the cracked state at
    // My = 100 kNm with the linear concrete law and n = E_s / E_c = 6.06.
    if (std::strcmp(nur, "box") != 0) {
        static const double p[4][2] = {{0, 0}, {30, 0}, {30, 50}, {0, 50}};
        Element e(p, 4);
        Set_Typ(e, QUERSCHNITT_RECHTECK);
        e.inp.querschnitt.material.stahl.f_tk = e.inp.querschnitt.material.stahl.f_yk;
        e.Lage(5, kRechteckD, 25, kRechteckD, 10.0);
        Traglast(e, "rectangle", 0.0, 100.0, calls, kReferenzBruch);
        BrueckenGlobaleinstellungen& g = NachweisGlobaleinstellungen.werte;
        const BrueckenGlobaleinstellungen vorher = g;
        g.spannungsDehnungslinie = 3;
        g.alphaVorgabe = 2;
        g.alphaWert = 6.06;
        Spannungen(e, "rectangle", 0.0, 100.0, calls, kReferenzRiss);
        g = vorher;
    }
    // Box girder 11.5 m wide, 3.11 m high (outer ring and cell as one outline), slabs reinforced,
    // two bonded tendon layers of 4 x 15 cm2 in ducts of 40 cm2 at the bottom of the webs,
    // prestrain 5.5 per mille, prestress 1000 N/mm2.
    if (std::strcmp(nur, "rectangle") != 0) {
        static const double p[36][2] = {
            {0, 0},      {230, 0},     {293, 0},     {500, 0},    {575, 1},    {575, 21},  {353, 44},
            {293, 91},   {250, 291},   {220, 311},   {0, 311},    {-220, 311}, {-250, 291}, {-293, 91},
            {-353, 44},  {-575, 21},   {-575, 1},    {-500, 0},   {-293, 0},   {-230, 0},  {0, 0},
            {0, 28},     {-100, 28},   {-230, 45},   {-230, 45},  {-230, 91},  {-200, 251}, {-180, 271},
            {0, 271},    {180, 271},   {200, 251},   {230, 91},   {230, 45},   {230, 45},  {100, 28},
            {0, 28}};
        Element e(p, 36);
        Set_Typ(e, QUERSCHNITT_HOHLKASTEN);
        e.Lage(-500, 5, 500, 5, 60.0);
        e.Lage(-200, 303, 200, 303, 40.0);
        Spannstahltabelle& sp = e.inp.spannstahl;
        std::memset(e.sp_lagen, 0, sizeof e.sp_lagen);
        std::memset(e.sp_typen, 0, sizeof e.sp_typen);
        for (int k = 0; k < 2; ++k) {
            Spannstahllage& l = e.sp_lagen[k];
            l.d1 = k ? 215.0 : -215.0, l.d2 = 280.0, l.d7 = 4.0, l.d8 = 5.5, l.d10 = 1000.0;
            Spannstahltyp& t = e.sp_typen[k];
            t.eModul = 195000.0, t.fp01k = 1500.0, t.fpk = 1770.0, t.flaeche = 15.0;
            t.flags[5] = 2;
            t.hullrohrWerte[1] = 40.0;
        }
        sp.allokiert = sp.anzahl = 2;
        sp.lagen = e.sp_lagen;
        sp.typen = e.sp_typen;
        Traglast(e, "box girder", 0.0, 60000.0, calls);
        // Prestress P = 8 x 15 cm2 x 1000 N/mm2 = 12000 kN acting with the dead load moment.
        Spannungen(e, "box girder", -12000.0, 25000.0, calls);
    }
    return 0;
}
