// The member sweep: members generated over what a user can enter (section type and code
// family, the section's dimensions, the tendon layers, the proofs, the internal forces), each
// built from the example of its family through the sheets' events and calculated and shown by
// btn035 as a session does it, and the checks every such listing must pass.
#ifndef MEMBER_SWEEP_H
#define MEMBER_SWEEP_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum { SWEEP_DIN4227 = 0, SWEEP_FB102 = 1, SWEEP_EC2 = 2, SWEEP_FAMILIEN = 3 };
enum { SWEEP_INVARIANTEN = 8, SWEEP_UNTERGRENZE = 1000 };

// A tendon layer as the tendon sheet takes it (the ring: h below the outer edge, y unused).
struct SweepLage {
    double y, z, anzahl, dehnung;  // cm, cm, tendons, prestrain in per mille
};

struct SweepMitglied {
    int familie = SWEEP_DIN4227;
    int typ = 31;                    // proof type 31 .. 35
    int variante = 0;                // 0 the type's section, 1 scaled, 2 + k field k changed,
                                     // SWEEP_UNTERGRENZE + k field k at its lower limit
    uint32_t saat = 0;               // seed of the scaled factor, the field's value and the load
    double faktor = 1.0;             // scaled: every dimension times this
    int feld = 0;                    // the field changed alone (0: none)
    std::vector<std::pair<int, double>> felder;  // geometry fields entered, in order
    bool asymmetrisch = false;       // "Symmetrischer Querschnitt" switched off first
    std::vector<SweepLage> lagen;    // the tendon rows the sheet ends with (surplus rows count 0)
    std::vector<int> codes;          // proof codes entered
    double stufe = 1.0;              // load level: the family's forces times this
    double kraftFaktor = 1.0;        // forces of the section size (N, V: A; M, T: A^1.5)
    bool ohneBewehrung = false;      // the reinforcement layers' areas set to 0 on their page
    std::string extra;               // further events after the geometry (a member of a report)
    std::string name;                // how the sweep names it
};

// A box on a printed page of the listing (cm from the page's top-left corner).
struct SweepKasten {
    int seite = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string text;      // a table's text line (UTF-8); "" for a figure
};

// What one calculation left.
struct SweepLauf {
    int code = -1;         // exit code of the session; -1 killed or not ended
    int signal = 0;        // the signal that ended it
    bool zeit = false;     // killed after its time ran out
    std::string err;       // standard error
    std::string listing;   // the listing's text the viewer wrote ("" when none)
    std::string zav;       // the listing file itself
    // The listing laid out on pages as the viewer prints it: its figures, the table text lines
    // of the pages that hold a figure, the page's size and the foot of its text area.
    std::vector<SweepKasten> figuren, texte;
    double seitenBreite = 0, seitenHoehe = 0, seitenFuss = 0;
};

struct SweepBefund {
    int invariante;        // 1 .. 8
    std::string text;
};

// Proof codes and tree names of a family's definitions (data/NACH0035.DEF).
struct SweepCode {
    int code;
    std::string name;      // UTF-8
};
const std::vector<SweepCode>& Sweep_Codes(int familie);
const char* Sweep_Familie_Name(int familie);

// The section of the member's type (the example's for its own type, else the library's
// default) with the member's fields set: its geometry field ids and values, the outline, the
// ring's diameters. False when the example's library cannot be read.
struct SweepQuerschnitt {
    int form = 0;                                   // shape 0 .. 4
    std::vector<std::pair<int, double>> felder;     // geometry page ids and their values
    bool symmetrisch = false;
    std::vector<double> y, z;                       // the outline of the fields, cm
    double d = 0, di = 0;                           // ring
    std::vector<double> laengen;                    // reinforcement layers' lengths b, cm
};
bool Sweep_Querschnitt(const SweepMitglied& m, SweepQuerschnitt* q);

// Members: the CI sample (fixed), and the wide set of every combination with `saaten` seeds.
std::vector<SweepMitglied> Sweep_Stichprobe(void);
std::vector<SweepMitglied> Sweep_Breit(int saaten);
// Completes a member whose family, type, variant, seed, codes and layer count are set: the
// fields, tendon rows and the force factors.
void Sweep_Vervollstaendigen(SweepMitglied* m, int lagen);

// The events that build and calculate the member from its family's example, and its force file.
std::string Sweep_Ereignisse(const SweepMitglied& m);
std::string Sweep_Kraefte(const SweepMitglied& m);
// The member described for a report: its seed, its start line and the events that build it.
std::string Sweep_Beschreibung(const SweepMitglied& m);

// Runs the member in a fresh work folder (program: btn035; seconds: its time).
SweepLauf Sweep_Run(const SweepMitglied& m, const std::string& programm, int sekunden);
// The findings of invariants 1 .. 8 on the member's run.
std::vector<SweepBefund> Sweep_Pruefen(const SweepMitglied& m, const SweepLauf& lauf);

// Invariant 7 on a pair: the member and the same member with a deeper web (the rectangle
// higher, the ring's wall thicker), its tendons and forces kept. The deeper one's bending
// utilisation is not larger, its V_Rd,max and T_Rd,max not smaller.
SweepMitglied Sweep_Tiefer(const SweepMitglied& m);
std::vector<SweepBefund> Sweep_Paar_Pruefen(const SweepLauf& flach, const SweepLauf& tief);
// The pairs of the CI sample (one family per type, turn about) and of the wide mode (all).
std::vector<SweepMitglied> Sweep_Paare(bool alle);

#endif
