// Result rows of the proof listing tests: an extremization with its provenance entry (which
// has a result unless told otherwise), counting of texts, and a fatigue record of step 1.
#ifndef NW_GRUPPEN_H
#define NW_GRUPPEN_H

#include <cstring>
#include <string>

#include "dozuriro/model/loadnchw.h"
#include "bridge/proofs/brnach_ermuedung.h"
#include "bridge/proofs/qeltnchw.h"

struct NwGruppe {
    Extremierung ex{};
    AbschnittZustand flag = {1, 0};
    Abschnitt ab{};
    // The listings name the group by its number; its id (1 in every proof of the editor) differs.
    explicit NwGruppe(int number, int ergebnis = 1)
    {
        ex.header.number = number;
        ex.header.id = 1;
        flag.aktiv = ergebnis;
        ab.zustand = &flag;
        ab.objekt = &ex;
    }
};

inline bool Has(const std::string& t, const std::string& what) { return t.find(what) != std::string::npos; }

inline int Count(const std::string& t, const std::string& what)
{
    int n = 0;
    for (size_t p = t.find(what); p != std::string::npos; p = t.find(what, p + 1)) ++n;
    return n;
}

template <class Zeile>
void Label(Zeile& z, const char* text)
{
    std::memset(z.label, 0, sizeof z.label);
    std::strncpy(z.label, text, sizeof z.label - 1);
}

// A fatigue record of step 1 with f_cd,fat = 9 MN/m², alpha_c = 0.75, one row, one reinforcement
// place and one tendon layer: corners 0 and 1 at 1.00 and above their limit, the strut 1.01, the
// steel range 100 against 175 / 1.15 = 152.17 MN/m², the tendon 55 against 55.
struct Ermuedung {
    NwGruppe g{9};
    ErmuedungsZeile row{};
    ErmuedungsErgebnis e{};
    double range[2] = {100.0, 90.0}, minimum[2] = {10.0, 10.0}, maximum[2] = {110.0, 100.0};
    double f_min[2] = {1.0, 1.0}, f_max[2] = {1.0, 1.0}, eta[1] = {0.66};
    NachweisBewehrungslage lage{};
    BewehrungsSatz b{};
    Spannstahllage spLage{};
    Spannstahltyp spTyp{};
    Spanngliedzusammenfassung sp{};
    RandspannungsErgebnis r{};
    Ermuedung()
    {
        row.source_row = &g.ab;
        e.count = 1, e.state = 1, e.rows = &row;
        e.f_cd_fat = 9.0, e.nu = 0.75, e.beta_cc = 1.0, e.t0 = 28.0;
        const double c_max[4] = {-8.0, -2.0, -1.0, -8.0}, c_min[4] = {-8.1, -9.0, -4.5, -8.1};
        for (int c = 0; c < 4; ++c) e.c_max[c] = c_max[c], e.c_min[c] = c_min[c];
        e.min_sigma_cV = -2.7, e.max_sigma_cV = -4.05;
        e.c_eta[0] = 1.0, e.eta_strut = 1.01;
        e.delta_sigma_s_allowed = 152.17;  // 175 / 1.15
        e.s_range = range, e.s_min = minimum, e.s_max = maximum;
        e.s_bond_min = f_min, e.s_bond_max = f_max, e.s_eta = eta;
        e.p_range[0] = 55.0, e.delta_sigma_p_allowed[0] = 55.0, e.p_eta[0] = 1.0;
        lage.flaeche[0] = 3.14;
        b.anzahl[0] = 1, b.lagen = &lage;
        spLage.d7 = 2.0, spTyp.flaeche = 1.5;
        sp.anzahl = 1, sp.lagen = &spLage, sp.typen = &spTyp;
        r.sigma_max = -0.5;
        e.punkte = 2;
        Ermuedung_Betonquoten(&e);
    }
};

#endif
