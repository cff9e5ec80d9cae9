// The verdicts of the bridge proofs: a comparison judged on the numbers the listing prints, the
// record a proof block's verdicts collect into for the element's utilisation, the sequence in
// which its listing writer is handed them, the minimum-reinforcement verdicts and the stirrups
// the ultimate-state block of code 317 decides. Each rule is made here and in br_verdikte.h,
// before the writer runs; the writers print the verdicts and marks they are handed and call no
// rule of their own.
#ifndef BR_URTEIL_H
#define BR_URTEIL_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "bridge/proofs/br_hauptzug.h"

enum { BR_HOECHSTENS = 0, BR_MINDESTENS = 1 };
// The outcome of a comparison and the relation sign it prints.
struct BrUrteil {
    bool erfuellt;
    const char* zeichen;  // the relation sign of the outcome
};

// One verdict as it was made: the compared numbers with their decimals, the relation, the check,
// the row and the outcome (ohne_quote: a verdict without a ratio, only erfuellt and pruefung).
struct BrVerdikt {
    bool ohne_quote;
    double wert;
    int stellen_wert;
    double grenze;
    int stellen_grenze;
    int art;
    const char* pruefung;
    const void* zeile;
    bool erfuellt;
    int32_t zeile_nr;  // the record's row whose values the verdict judges where it names one, else -1
};

// The verdicts of a block, made from the proof's record.
struct BrVerdikte {
    int anzahl;            // verdicts noted
    bool nicht_erfuellt;   // a verdict fails
    bool ohne_quote;       // a verdict fails without a ratio
    double quote;          // the largest ratio, 0 without one
    const char* pruefung;  // the check of the largest ratio
    // The largest ratio per result row (an Abschnitt; null: the verdicts that name no row).
    std::vector<std::pair<const void*, double>> zeilen;
    std::vector<BrVerdikt> liste;  // every verdict in the order made
    // The comparisons of single rows, places or corners the listing shows beside the verdicts
    // (their relation signs and marks); they do not enter the utilisation. Each block's verdict
    // function names their order.
    std::vector<BrUrteil> marken;
    // The state row of a block that lists one: the largest edge stress at most its limit (state I).
    bool zustand_I = true;
    // A verdict was made on a value or limit that is no finite number, or the record's listed
    // values hold one: the block is not made (its listing says so).
    bool nicht_endlich = false;
};

// The verdicts of a block as its listing writer prints them, one after the other in the order
// they were made: the writer asks for each by its check and prints what it is handed.
struct BrVerdiktFolge {
    const BrVerdikte* v;  // null: a block without verdicts
    size_t gedruckt;      // verdicts handed so far
    bool abweichend;      // the writer asked for a check that is not the next verdict's
    size_t erste_marke;   // the block's first mark (a proof of two blocks: the second's)
};
// The next verdict of the block, of the check `pruefung`; when the next one is of another check
// (or there is none) a failing verdict without a ratio, and the sequence is marked abweichend.
const BrVerdikt& Br_Naechster_Verdikt(BrVerdiktFolge* f, const char* pruefung);
// The next verdict when it is of the check `pruefung` (handed on), else null: a check the block
// made no verdict of here.
const BrVerdikt* Br_Naechster_Verdikt_Falls(BrVerdiktFolge* f, const char* pruefung);
// The relation sign of a verdict (that of its outcome).
const char* Br_Zeichen(const BrVerdikt& v);
// The block's state row: state I (so without verdicts).
bool Br_Zustand_I(const BrVerdiktFolge* f);
// Mark i of the block (a failing comparison with ">" when the block made none).
BrUrteil Br_Marke(const BrVerdiktFolge* f, size_t i);

// Verdict of a comparison as the listing prints it: the value and the limit are each rounded to
// the decimals they are printed with (the listing's number text), and those two numbers are
// compared. BR_HOECHSTENS passes a value at most the limit (sign BR_KLEINER_GLEICH, else ">"),
// BR_MINDESTENS a value at least the limit (BR_GROESSER_GLEICH, else "<"); equality passes. A
// value or limit that is not a finite number never passes.
BrUrteil Br_Urteil(double wert, int stellen_wert, double grenze, int stellen_grenze, int art);
// The number the listing shows for the value printed with the decimals.
double Br_Gedruckt(double wert, int stellen);

// A block's verdicts are made from the proof's record before its listing writer runs
// (bridge/proofs/br_verdikte.h) and enter the element's utilisation. The verdict of wert against
// grenze as Br_Urteil judges it, noted into v (null: only judged) with its ratio: acting over
// resisting, required over provided (BR_HOECHSTENS wert / grenze, BR_MINDESTENS grenze / wert,
// compression as magnitudes); against a limit of 0 a value above it notes 1 + wert (the measure
// of the decompression). A verdict that passes as printed notes at most 1, one that fails more
// than 1 (the ratio of its printed numbers where the values round across the limit): so the
// largest ratio exceeds 1 exactly when a verdict says "nicht erfüllt". `zeile` the result row of
// the value (null: none named). A value or limit that is no finite number is not noted: the row
// that holds it fails by itself.
BrUrteil Br_Verdikt_In(BrVerdikte* v, double wert, int stellen_wert, double grenze, int stellen_grenze,
                       int art, const char* pruefung, const void* zeile);
// A verdict without a ratio (beyond the load capacity, not determinable: a failing one makes the
// block's utilisation not determinable).
void Br_Verdikt_Ohne_Quote_In(BrVerdikte* v, bool erfuellt, const char* pruefung);

// A place of the minimum-reinforcement tables passes as its row shows it: its edge stress at
// most -1.0 ("ausreichend") or its required area at most the provided one; a place that needs
// reinforcement notes erf / vorh as a verdict of the block.
bool Br_Mindestbewehrung_Verdikt_In(BrVerdikte* v, double sigma_slt, double erf, double vorh, const void* zeile);
// The check the minimum-reinforcement verdicts name.
extern const char* const kMindestbewehrung;

// The stirrups (cm²/m, two-legged) the ultimate-state block of code 317 decides: when the
// principal tensile stresses pass as printed, the web minimum min a_s,Bü as shear stirrups and no
// torsion stirrups; else the row of the largest required total, its torsion stirrups and the rest
// of max(erf a_s,Bü, min a_s,Bü) as shear stirrups, so that both add up to the total the block
// names. Both -1 (not determinable) when the total of a row is none. 1 when the principal
// tensile stresses pass, 0 when they do not, -1 without rows.
int Get_Schubbruch_4227_Buegel(const SchubErgebnis4227* e, double* a_sQ, double* a_sT);

#endif
