// Global settings of a bridge component: bridge type, section values per load-case kind,
// material partial factors, partial and combination factors after DIN Fachbericht 101 per
// bridge type, prestress scatter, relaxation, reduction factors and the concrete line for the
// cracked state. The record is stored byte for byte in "Brgl.ein", so its layout is fixed.
#ifndef BR_GLOBAL_H
#define BR_GLOBAL_H

#include <cstddef>
#include <cstdint>

struct NadLastfaktoren;

enum {
    BRUECKE_STRASSE = 0,
    BRUECKE_GEHWEG = 1,
    BRUECKE_EISENBAHN = 2,
    BRUECKENTYPEN = 3,
    LASTFALLARTEN = 20,       // section-value kind per load-case kind (12 used)
    TEILSICHERHEIT_SPALTEN = 12,
    KOMBINATION_SPALTEN = 13
};

#pragma pack(push, 4)
struct BrueckenGlobaleinstellungen {
    int32_t brueckenTyp;              // 0 road, 1 foot and cycle, 2 railway
    int32_t querschnittNormalkraft;   // 0 full section, 1 effective section
    int32_t querschnittMoment;
    int32_t querschnittswerteJeLastfall[LASTFALLARTEN];  // 1 gross .. 5 ideal Ap+As
    double gammaBeton[4];             // basic, accidental, fatigue, earthquake
    double gammaStahl[4];
    double teilsicherheitsbeiwerte[BRUECKENTYPEN][2][TEILSICHERHEIT_SPALTEN];  // rows S/V, A
    double kombinationsbeiwerte[BRUECKENTYPEN][4][KOMBINATION_SPALTEN];        // psi0, 1, 2, 1'
    double psi0TemperaturTragfaehigkeit[BRUECKENTYPEN];
    double psi0TemperaturGebrauch[BRUECKENTYPEN];
    int32_t anzahlBelasteterGleise;   // 1, 2, 3 (more than two)
    double psi1LM71[3];
    double rSup[2];                   // immediate or no bond, subsequent bond
    double rInf[2];
    int32_t relaxationsAnsatz;        // 1 none, 2 DIN FB 102 1st ed., 3 normal, 4 very low
    double abminderungSetzung;
    double abminderungTemperatur;
    double reserveFaktor;
    int32_t spannungsDehnungslinie;   // 1 parabola-rectangle, 2 EC2 3.1.5, 3 linear
    int32_t alphaVorgabe;             // 1 computed, 2 given
    double alphaWert;                 // Es / Ecm
};
#pragma pack(pop)
static_assert(sizeof(BrueckenGlobaleinstellungen) == 2132, "global bridge settings are 2132 bytes");
static_assert(offsetof(BrueckenGlobaleinstellungen, querschnittswerteJeLastfall) == 12 &&
                  offsetof(BrueckenGlobaleinstellungen, gammaBeton) == 92 &&
                  offsetof(BrueckenGlobaleinstellungen, gammaStahl) == 124 &&
                  offsetof(BrueckenGlobaleinstellungen, teilsicherheitsbeiwerte) == 156 &&
                  offsetof(BrueckenGlobaleinstellungen, kombinationsbeiwerte) == 732 &&
                  offsetof(BrueckenGlobaleinstellungen, psi0TemperaturTragfaehigkeit) == 1980 &&
                  offsetof(BrueckenGlobaleinstellungen, psi0TemperaturGebrauch) == 2004 &&
                  offsetof(BrueckenGlobaleinstellungen, anzahlBelasteterGleise) == 2028 &&
                  offsetof(BrueckenGlobaleinstellungen, psi1LM71) == 2032 &&
                  offsetof(BrueckenGlobaleinstellungen, rSup) == 2056 &&
                  offsetof(BrueckenGlobaleinstellungen, rInf) == 2072 &&
                  offsetof(BrueckenGlobaleinstellungen, relaxationsAnsatz) == 2088 &&
                  offsetof(BrueckenGlobaleinstellungen, abminderungSetzung) == 2092 &&
                  offsetof(BrueckenGlobaleinstellungen, reserveFaktor) == 2108 &&
                  offsetof(BrueckenGlobaleinstellungen, spannungsDehnungslinie) == 2116 &&
                  offsetof(BrueckenGlobaleinstellungen, alphaVorgabe) == 2120 &&
                  offsetof(BrueckenGlobaleinstellungen, alphaWert) == 2124,
              "global bridge settings offsets");

// The defaults (DIN FB 101 Tab. C.1/G.1, C.2/D.2/G.2, DIN FB 102 2.5.4.2 (4)).
extern const BrueckenGlobaleinstellungen GlobaleinstellungenVorgabe;
// The settings of the component.
extern BrueckenGlobaleinstellungen Globaleinstellungen;
// Load factors of the active national annex (refreshed by the settings reader and window).
extern NadLastfaktoren* AktiveNadLastfaktoren;

// "_BOP.EIN" in the component's directory: "V2" and the eight material partial factors
// (concrete, steel of the basic, accidental, fatigue and earthquake combination). 1 written,
// 0 when the file cannot be created.
int Write_Teilsicherheitsbeiwerte_File(void);

#endif
