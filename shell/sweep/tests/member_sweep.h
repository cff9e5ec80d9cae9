// The member sweep: members generated over what a user can enter (section type and code
// family, the section's dimensions, the tendon layers, the proofs, the internal forces), each
// built from the example of its family through the sheets' events and calculated and shown by
// btn035 as a session does it, and the checks every such listing must pass.
//
// A member is its family and type, a variant of its section's dimensions, its tendon rows and
// proof codes, and the further dimensions of the table of dimensions (member_sweep.cpp: without
// reinforcement, tendon rows at random heights, a surplus row left empty where the example has
// it, the foot and the railway bridge with their load schemes and forces on their traffic load
// cases); a dimension is a suffix of the name, the members it applies to and what it sets, so
// that a new one (concrete grades, the options of a proof) is one more entry.
// Variants of the dimensions (the sheets' limits: no field below 0, the rectangle's sides 11 cm,
// the ring's wall 5 cm, the flange chains of the T-beam and I-section no longer than the web's
// side, the box girder's outer and cell chains no higher than the box and its cell):
//   0 the type's section; 1 every dimension times a factor; 2 + k field k times a factor;
//   SWEEP_MEHRERE + k two to five fields at once, each times its factor, within the limits;
//   SWEEP_OBERGRENZE + k a chain at its upper limit (k picks which); SWEEP_EINSEITIG + k one
//   side's fields times a factor (an asymmetric T-beam, I-section or box);
//   SWEEP_UNTERGRENZE + k field k at its lower limit.
// The invariants every listing passes (Sweep_Pruefen; 7 and 10 on several runs):
//   1 the session ends unsaved with no sanitizer report and shows a listing in which each proof
//     is made or named as not made; a member built without reinforcement lists none;
//   2 every printed number finite, none a start value (1e15 or more), none run together;
//   3 an outline that is no section (crossing edges, above its top edge) and a tendon row with
//     tendons outside the concrete are named, and then no proof is made;
//   4 the gross section values are the outline's integrals, net = gross less the ducts; no
//     second moment of area at or below 0 is printed as a section value;
//   5 the prestress load cases carry -P and -P e about the centroid of their section, and their
//     corner stresses follow from N/A + M z/I;
//   6 every printed relation holds, a row past its capacity fails its verdict, U is at least
//     every printed ratio and above 1 exactly when a verdict fails;
//   7 (pairs) a deeper web has no larger bending utilisation, no smaller V_Rd,max and T_Rd,max;
//   8 under an extremization whose corner stresses of state I are all compressions no crack
//     width and no steel stress of the cracked state is printed;
//   9 a member that makes no proof is one built to be refused (its outline or a tendon row
//     outside, the sweep's own analysis of the member; or the data check's refusal);
//   10 (series) along a series of the traffic load's factor U does not fall, and each verdict
//     turns at most once, from "erfüllt" to "nicht erfüllt";
//   11 the load scheme fits the bridge type, and every non-zero load case enters a combination
//     row of each proof whose combinations take its action type (the calculation's input check,
//     Check_Lastfaelle_In_Kombinationen, names none): a load case no proof takes is named only
//     as one no chosen proof takes;
//   12 a member of another concrete grade lists that grade with its f_ck (beta_WN) among the
//     material data;
//   13 a member with a proof option switched on its proof's options sheet (every option of the
//     bending, shear and torsion, crack, fatigue and decompression proofs once per family that
//     offers it, Sweep_Optionen) names the option in that proof's block: its line, or the part or
//     proof it switched off as "abgewählt";
//   14 such a member's session saves, and a second session on the saved input, calculating it
//     again, shows the same listing;
//   15 the present steel of each row of a minimum reinforcement proof (vorhAs, the bars of the
//     row's tension zone) is at most that of the reinforcement table's positions together, and
//     0 on a member built without reinforcement. (Which bars lie in the tension zone the listing
//     does not say: it prints no place of a layer, and a side layer counts with its part within
//     the zone's depth.)
#ifndef MEMBER_SWEEP_H
#define MEMBER_SWEEP_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum { SWEEP_DIN4227 = 0, SWEEP_FB102 = 1, SWEEP_EC2 = 2, SWEEP_FAMILIEN = 3 };
enum {
    SWEEP_INVARIANTEN = 15,
    SWEEP_UNTERGRENZE = 1000,
    SWEEP_MEHRERE = 2000,
    SWEEP_OBERGRENZE = 3000,
    SWEEP_EINSEITIG = 4000
};

// A tendon layer as the tendon sheet takes it (the ring: h below the outer edge, y unused).
struct SweepLage {
    double y, z, anzahl, dehnung;  // cm, cm, tendons, prestrain in per mille
};

struct SweepMitglied {
    int familie = SWEEP_DIN4227;
    int typ = 31;                    // proof type 31 .. 35
    int variante = 0;                // of the dimensions (above)
    uint32_t saat = 0;               // seed of the scaled factor, the field's value and the load
    double faktor = 1.0;             // scaled: every dimension times this
    int feld = 0;                    // the field changed alone (0: none)
    std::vector<std::pair<int, double>> felder;  // geometry fields entered, in order
    bool asymmetrisch = false;       // "Symmetrischer Querschnitt" switched off first
    std::vector<SweepLage> lagen;    // the tendon rows the sheet ends with
    bool zufallsLagen = false;       // the rows at random places inside the section
    bool leereLage = false;          // the example's surplus rows left where they are, count 0
                                     // (else moved onto the first row before their count is 0)
    std::vector<int> codes;          // proof codes entered
    double stufe = 1.0;              // load level: the family's forces times this
    double kraftFaktor = 1.0;        // forces of the section size (N, V: A; M, T: A^1.5)
    double verkehr = 1.0;            // the traffic load cases' forces besides times this
    bool ohneBewehrung = false;      // the reinforcement layers' areas set to 0 on their page
    int beton = -1;                  // concrete grade: its place in the material sheet's list
                                     // (Sweep_Betone), -1 the example's
    int bruecke = 0;                 // 0 road, 1 foot, 2 railway bridge: the calculation options'
                                     // bridge type and the assistant's load scheme
    int option = -1;                 // the proof option switched (its place in Sweep_Optionen),
                                     // -1 none; the session then saves and is opened again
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
    int wiederCode = -1;   // a member with an option: the exit code of the second session on
    std::string wieder;    // the saved input, and its listing's text
    // The listing laid out on pages as the viewer prints it: its figures, the table text lines
    // of the pages that hold a figure, the page's size and the foot of its text area.
    std::vector<SweepKasten> figuren, texte;
    double seitenBreite = 0, seitenHoehe = 0, seitenFuss = 0;
};

struct SweepBefund {
    int invariante;        // 1 .. SWEEP_INVARIANTEN
    std::string text;
};

// Proof codes and tree names of a family's definitions (data/NACH0035.DEF).
struct SweepCode {
    int code;
    std::string name;      // UTF-8
};
const std::vector<SweepCode>& Sweep_Codes(int familie);
// The concrete grades of a family's material sheet: the list's place and the grade's name and
// f_ck (N/mm2; DIN 4227: beta_WN), each grade once (the Eurocode and Fachbericht list from
// C12/15 to C100/115, DIN 4227's B25 to B55).
struct SweepBeton {
    int platz;
    const char* name;
    double f_ck;
};
const std::vector<SweepBeton>& Sweep_Betone(int familie);
const char* Sweep_Familie_Name(int familie);
// The options of the proofs' options sheets, each once per family that offers it: the proof
// code, the sheet's switches pressed (its events 1 ..), and the text its proof's block names it by.
struct SweepOption {
    int familie, code;
    const char* knoepfe;   // events between the sheet's opening and its OK, "button k\n" each
    const char* text;      // UTF-8
};
const std::vector<SweepOption>& Sweep_Optionen(void);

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

// The sweep's own analysis of a section: why its outline is no section (crossing edges, above
// its top edge, a field below 0, past a sheet's limit); "" when it is one.
std::string Sweep_Umriss_Fehler(const SweepQuerschnitt& q);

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
// The findings of invariants 1 .. 6, 8 and 9 on the member's run.
std::vector<SweepBefund> Sweep_Pruefen(const SweepMitglied& m, const SweepLauf& lauf);
// Proofs of the listing made (a verdict, not named as not made) and entered; whether the
// member was built to be refused (invariant 9's exceptions).
struct SweepBeweise {
    int gemacht = 0, eingegeben = 0;
    bool verweigert = false;
};
SweepBeweise Sweep_Beweise(const SweepMitglied& m, const SweepLauf& lauf);

// Invariant 7 on a pair: the member and the same member with a deeper web (the rectangle
// higher, the ring's wall thicker), its tendons and forces kept. The deeper one's bending
// utilisation is not larger, its V_Rd,max and T_Rd,max not smaller.
SweepMitglied Sweep_Tiefer(const SweepMitglied& m);
std::vector<SweepBefund> Sweep_Paar_Pruefen(const SweepLauf& flach, const SweepLauf& tief);
// The pairs of the CI sample (one family per type, turn about) and of the wide mode (all).
std::vector<SweepMitglied> Sweep_Paare(bool alle);

// Invariant 10 on a series: the member with its traffic load times each factor of
// Sweep_Reihe_Faktoren (rising), checked by Sweep_Reihe_Pruefen on their runs in that order.
const std::vector<double>& Sweep_Reihe_Faktoren(void);
std::vector<SweepMitglied> Sweep_Reihe(const SweepMitglied& m);
std::vector<SweepBefund> Sweep_Reihe_Pruefen(const std::vector<SweepMitglied>& reihe,
                                             const std::vector<SweepLauf>& laeufe);
// The series of the CI sample (one family per type, turn about) and of the wide mode (all).
std::vector<SweepMitglied> Sweep_Reihen(bool alle);

#endif
