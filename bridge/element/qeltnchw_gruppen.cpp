// Hooks of the 14 bridge proof groups: the element run over the rows of a result point and the
// accumulation of the governing values of an element.
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_lookup.h"
#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/dz_engine.h"
#include "dozuriro/extraction/dz_punkte.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/model/nchwdata.h"
#include "record/detailtabellen.h"
#include "dozuriro/extraction/nwgncalc.h"
#include "record/laufzustand.h"
#include "bridge/element/qeltnchw_element.h"
#include "bridge/listing/br_eckspannungen.h"
#include "bridge/proofs/qeltnchw_codes.h"

namespace {

// The rows of a point record: one per slot, its state words copied in and its bits copied back.
struct Zeilen {
    // The rows point into zustand and liste points into rows, so neither vector may be resized
    // after Build_Zeilen, and a copy of the struct would still point into the original.
    std::vector<Abschnitt> rows;
    std::vector<AbschnittZustand> zustand;
    AbschnittsListe liste{};
};

void Build_Zeilen(const PunktDaten* p, double position, Zeilen* z)
{
    // A missing slot array or a count that is not positive gives an empty list.
    const int32_t n = p->slotAnzahl > 0 && p->slots ? p->slotAnzahl : 0;
    z->rows.assign((size_t)n, Abschnitt{});
    z->zustand.assign((size_t)n, AbschnittZustand{});
    for (int32_t i = 0; i < n; ++i) {
        const PunktDatenSlot& s = p->slots[i];
        AbschnittZustand& st = z->zustand[(size_t)i];
        // A slot without status words keeps the cleared state.
        if (s.status) st = {s.status[0], s.status[1]};
        Abschnitt& a = z->rows[(size_t)i];
        a.leitgroesse = s.spalte;
        a.maximum = s.ebene == 1 ? 1 : 0;
        a.position = position;
        a.zustand = &st;
        // The value arrays are shared with the slot, not copied: what the proof writes through the
        // row is in the point record at once. Only the state bits have to be carried back by
        // Keep_Zustand.
        a.werte = s.zustand;
        a.nachweisWerte = s.nachweiswerte;
        a.objekt = s.objekt;
        a.herkunft = s.herkunft;
        // A row lacking one of its arrays is switched off for this run; the slot's own first
        // status word stays as it is.
        if (!s.zustand || !s.nachweiswerte) st.aktiv = 0;
    }
    z->liste.anzahl = n;
    z->liste.eintraege = n ? z->rows.data() : nullptr;
}

// Row i belongs to slot i. The bits are ORed in, so bits already set in the record survive even if
// the run cleared them in its copy.
void Keep_Zustand(const Zeilen& z, PunktDaten* p)
{
    for (size_t i = 0; i < z.rows.size(); ++i)
        if (p->slots[i].status) p->slots[i].status[1] |= z.zustand[i].bits;
}

// (slot, value-vector element) pairs of a class; slot 8 from element 0 comes last.
struct Paar {
    int slot, element;
};

// Fills out with at most seven pairs and returns their number. Bending without a box, for
// instance, maps elements 1 to 6 to slots 9 to 14 and then element 0 to slot 8. The caller's array
// must grow with any class that needs more pairs.
int Paare(int klasse, bool kasten, Paar* out)
{
    int n = 0;
    auto add = [&](int s, int e) { out[n++] = {s, e}; };
    switch (klasse) {
    case NWCODE_4227_HAUPTZUG_BRUCH: add(AUSNUTZUNG_ASBQ, 8), add(AUSNUTZUNG_ASBT, 9); break;
    case NWCODE_FB_BIEGUNG_STAENDIG:
        if (kasten) {
            add(AUSNUTZUNG_KASTEN1, 1), add(AUSNUTZUNG_KASTEN2, 2);
        } else {
            for (int k = 0; k < 6; ++k) add(AUSNUTZUNG_AS1 + k, 1 + k);
        }
        break;
    case NWCODE_FB_QUERKRAFT_STAENDIG:
        add(AUSNUTZUNG_AST, 5), add(AUSNUTZUNG_ASBQ, 3), add(AUSNUTZUNG_ASBT, 4);
        break;
    case NWCODE_FB_ROBUSTHEIT:
        if (kasten) add(AUSNUTZUNG_KASTEN1, 5), add(AUSNUTZUNG_KASTEN2, 6);
        else add(AUSNUTZUNG_AS1, 5), add(AUSNUTZUNG_AS1 + 1, 6);
        break;
    case NWCODE_FB_RISS_A:
        for (int k = 0; k < 6; ++k) add(AUSNUTZUNG_AS1 + k, 1 + k);
        break;
    // Other classes hand over the utilisation alone.
    default: break;
    }
    add(AUSNUTZUNG_U, 0);
    return n;
}

// The proofs noted as not proven: absolute element, proof number, name and reason.
struct NichtGefuehrt {
    int element, nummer;
    std::string name, grund;
};
// This list and the ones below live across calls until Reset_Bruecke_Nicht_Gefuehrt; the getters
// hand out pointers into their strings.
std::vector<NichtGefuehrt> g_nicht_gefuehrt;

// The proof of the largest utilisation per absolute element, with the check that gives it.
struct Massgebend {
    int element, nummer;
    std::string name, pruefung;
};
std::vector<Massgebend> g_massgebend;

// Elements whose a_sbQ sums the webs of a box girder.
std::vector<int> g_stegsumme;
// The governing check of each proof's block per absolute element.
struct Pruefung {
    int element;
    // Serves as a key only: it is compared by address and never dereferenced.
    const NachweisDaten* nd;
    std::string name;
};
std::vector<Pruefung> g_pruefungen;

// An empty result means that no check is noted; Get_Bruecke_Massgebend turns it into null.
std::string Pruefung_Von(int element, const NachweisDaten* nd)
{
    for (const Pruefung& p : g_pruefungen)
        if (p.element == element && p.nd == nd) return p.name;
    return std::string();
}

const char kNichtGefuehrt[] = "der Nachweis konnte nicht geführt werden";

// Number and name of the engine's current proof; the code's text when it has no name.
void Aktueller_Nachweis(const NachweisDaten* nd, int* nummer, std::string* name)
{
    // Without a current proof the number is 0 and the name is made from the code, or from 0 when
    // nd is null as well.
    const Nachweis* p = Get_Aktueller_Nachweis();
    char text[32];
    crt_snprintf(text, sizeof text, "Nachweistyp %d", nd ? (int)nd->code : 0);
    *nummer = p ? p->header.number : 0;
    *name = p && p->header.name && *p->header.name ? p->header.name : text;
}

// Keeps one entry per element and overwrites it each time a utilisation is taken over. It copies
// the check noted for nd at this moment, so Note_Bruecke_Pruefung has to come first.
void Note_Massgebend(int element, const NachweisDaten* nd)
{
    int nummer = 0;
    std::string name;
    Aktueller_Nachweis(nd, &nummer, &name);
    const std::string pruefung = Pruefung_Von(element, nd);
    for (Massgebend& m : g_massgebend)
        if (m.element == element) {
            m.nummer = nummer, m.name = name, m.pruefung = pruefung;
            return;
        }
    g_massgebend.push_back({element, nummer, name, pruefung});
}

}  // namespace

void Note_Bruecke_Nicht_Gefuehrt(int element, int nummer, const char* name, const char* grund)
{
    // One entry per proof: its first stated reason, which replaces the generic one.
    const std::string n = name ? name : "", g = grund ? grund : kNichtGefuehrt;
    // The name belongs to the key because proofs without an engine entry share the number 0.
    for (NichtGefuehrt& e : g_nicht_gefuehrt)
        if (e.element == element && e.nummer == nummer && e.name == n) {
            if (e.grund == kNichtGefuehrt) e.grund = g;
            return;
        }
    g_nicht_gefuehrt.push_back({element, nummer, n, g});
}

// The index counts only the entries of this element: with entries for elements 4, 7, 4, index 1 of
// element 4 is the third entry. The strings handed out are valid until the list changes, so
// callers that keep them must copy.
int Get_Bruecke_Nicht_Gefuehrt(int element, int index, int* nummer, const char** name,
                               const char** grund)
{
    int k = 0;
    for (const NichtGefuehrt& n : g_nicht_gefuehrt) {
        if (n.element != element) continue;
        if (k++ != index) continue;
        if (nummer) *nummer = n.nummer;
        if (name) *name = n.name.c_str();
        if (grund) *grund = n.grund.c_str();
        return 1;
    }
    return 0;
}

// All four lists describe the same pass and are cleared together; otherwise a new pass would show
// governing proofs or checks of the previous one.
void Reset_Bruecke_Nicht_Gefuehrt(void)
{
    g_nicht_gefuehrt.clear();
    g_massgebend.clear();
    g_stegsumme.clear();
    g_pruefungen.clear();
}

int Get_Bruecke_Schub_Stegsumme(int element)
{
    for (int e : g_stegsumme)
        if (e == element) return 1;
    return 0;
}

// A null check is stored as an empty name, so it also withdraws an earlier note of the same proof.
void Note_Bruecke_Pruefung(int element, const NachweisDaten* nd, const char* pruefung)
{
    const std::string name = pruefung ? pruefung : "";
    for (Pruefung& p : g_pruefungen)
        if (p.element == element && p.nd == nd) {
            p.name = name;
            return;
        }
    g_pruefungen.push_back({element, nd, name});
}

int Get_Bruecke_Massgebend(int element, int* nummer, const char** name, const char** pruefung)
{
    for (const Massgebend& m : g_massgebend)
        if (m.element == element) {
            if (nummer) *nummer = m.nummer;
            if (name) *name = m.name.c_str();
            if (pruefung) *pruefung = m.pruefung.empty() ? nullptr : m.pruefung.c_str();
            return 1;
        }
    return 0;
}

// Runs one result point: the slots become rows, the combination results and corner stresses are
// output, then the proof works on the rows and its state bits go back into the record. A null
// record counts as done, and every path answers 1.
int Calc_Bruecke_NachweisGruppe(NachweisDaten* nd, int32_t element, void* point_data)
{
    PunktDaten* p = static_cast<PunktDaten*>(point_data);
    if (!p) return 1;
    int32_t stab = 0;
    float* x = nullptr;
    // The position falls back to 0 when the element has no cut on a member.
    const double position = Get_Schnitt_Stab(element, &stab, &x) && x ? *x : 0.0;
    Zeilen z;
    Build_Zeilen(p, position, &z);
    Write_Element_Kombination_Results(element, &z.liste);
    Begin_Detailpunkt_Text(element, nullptr);
    if (ErgebnisListing)
        Print_Betoneckspannungen_Lastkombinationen(ErgebnisListing, nd, element, &z.liste);
    Calc_Bruecke_Element_Nachweis(nd, element, &z.liste);
    // Has to follow the proof, because the bits exist only in the row copies until then and are
    // lost when z goes out of scope.
    Keep_Zustand(z, p);
    Set_Fortschritt_Punkt(element);
    return 1;
}

int32_t Update_Bruecke_Ausnutzung(int32_t mode, NachweisDaten* nd, int32_t element,
                                  const double* values, double* governing, ExtrInfoCell* source,
                                  ExtrInfoGrid* grid)
{
    if (!nd || !values || !governing) return 1;
    const int klasse = Get_Nachweistyp_Class(nd->code);
    int32_t* ints = nullptr;
    float* reals = nullptr;
    // Parameter 5 with the value 4 selects the box girder slots; if the parameters can't be read,
    // the element is treated as no box.
    const bool kasten =
        Get_Schnitt_Nachweisparameter(element, &ints, &reals, nullptr) && ints && ints[5] == 4;
    // The notes are kept under the absolute index, while the engine calls and the grid use the
    // index passed in.
    const int absolut = Get_Absolute_Element_Index(element);
    // Noted before the accumulation and whatever its outcome, so the proof is named even if its
    // value isn't the one that stays. The exact comparison needs the constant to arrive unchanged.
    if (values[0] == BRUECKE_NICHT_GEFUEHRT && Is_Br_Nachweis(nd->code)) {
        int nummer = 0;
        std::string name;
        Aktueller_Nachweis(nd, &nummer, &name);
        Note_Bruecke_Nicht_Gefuehrt(absolut, nummer, name.c_str(), nullptr);
    }
    Paar paare[8];
    const int n = Paare(klasse, kasten, paare);
    for (int i = 0; i < n; ++i) {
        const int slot = paare[i].slot;
        const double v = values[paare[i].element];
        double& c = governing[slot];
        // A stored negative value blocks later positive ones: 0.6, 0.9, -1, 1.2 leaves 0.6, 0.9,
        // -1, -1. Mode 0 has to come first, since it sets the start value without reading the old
        // one.
        const bool nimmt = mode == 0 || (c >= 0.0 && v > c);
        if (nimmt) {
            c = v;
            // Source and governing proof are noted together with the value they explain; the
            // negative branch below changes neither.
            if (grid) Copy_Nachweis_ExtrInfo(source, grid, element, slot);
            if (slot == AUSNUTZUNG_U) Note_Massgebend(absolut, nd);
            if (slot == AUSNUTZUNG_ASBQ && klasse == NWCODE_FB_QUERKRAFT_STAENDIG && kasten &&
                !Get_Bruecke_Schub_Stegsumme(absolut))
                g_stegsumme.push_back(absolut);
        } else if (v < 0.0) {
            // A negative value replaces any stored one, including another negative value, so the
            // last of them stays.
            c = v;
        }
    }
    return 1;
}

int32_t Bruecke_Hook_False(NachweisDaten*, int32_t, int32_t*, double*) { return 0; }

// Both outputs get the same value and may be null; without the warning bit they are left
// unchanged.
int32_t Set_Bruecke_Warnwerte(NachweisDaten*, int32_t, int32_t* flags, int32_t, double* first,
                              double* second)
{
    if (flags && (*flags & ABSCHNITT_WARNUNG)) {
        // The kinds of the warnings (bits 24 to 27): 4 and 8 are rows beyond the load capacity.
        const int32_t arten = *flags & 0x0F000000;
        const int32_t traglast = (WARNUNG_BIEGUNG | WARNUNG_ZUSTAND_II) & 0x0F000000;
        // WARNUNG_BIEGUNG alone leaves 0x04000000, which lies within the mask 0x0C000000, and
        // gives 1000. With WARNUNG_SCHUB added it is 0x05000000, a bit remains outside the mask
        // and the result is -1, as it is when no kind bit is set.
        const double u = arten != 0 && (arten & ~traglast) == 0 ? BRUECKE_TRAGLAST : -1.0;
        if (first) *first = u;
        if (second) *second = u;
    }
    return 0;
}
