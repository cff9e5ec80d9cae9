// Result rows of the proof listing tests: an extremization with its provenance entry (which
// has a result unless told otherwise), and counting of texts.
#ifndef NW_GRUPPEN_H
#define NW_GRUPPEN_H

#include <cstring>
#include <string>

#include "dozuriro/model/loadnchw.h"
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

#endif
