// The window "GLOBALE EINSTELLUNGEN" of a bridge component: bridge type, code family, the
// calculation options (load factors of the ultimate-limit-state proofs, stress calculations,
// relaxation, creep-producing loads), the partial and combination factors after DIN Fachbericht
// 101/102 and the national annex of Eurocode; with its sub-windows "BAUSTOFFE",
// "Optionen Spannungsberechnungen" and "Lastfaktoren".
#ifndef BR_GLOBAL_FENSTER_H
#define BR_GLOBAL_FENSTER_H

struct Einwirkungsbaum;
struct Nachweisliste;

// Runs the window until it is closed; returns 1. With norm given and host application 53 or
// 67 the code-family choice starts from *norm and every change is stored there at once; the
// caller swaps the trees and lists when the family changed (the window does not touch them).
int Edit_Global_Settings(int* norm, Einwirkungsbaum** current_tree, Einwirkungsbaum** tree_4227,
                         Einwirkungsbaum** tree_fb, Einwirkungsbaum** tree_ec,
                         Nachweisliste** current_list, Nachweisliste** list_4227,
                         Nachweisliste** list_fb, Nachweisliste** list_ec);

// The sub-windows; each stores into the global settings on OK only.
// Material partial factors gammaBeton and gammaStahl (DIN FB 102, Table 2.3).
void Edit_Baustoff_Beiwerte(void);
// Section values per load-case kind, the section of normal force and moment, the stress-strain
// line of concrete and alpha = Es / Ecm. A kind outside 1-5 becomes 5 at once.
void Edit_Spannungs_Optionen(void);
// Reduction factors of settlement and temperature.
void Edit_Last_Faktoren(void);

#endif
