// Combination coefficients of bridge load cases: for a proof type number and the bridge typing of
// a load case's folder (codes 101..127) the quadruple ψ leading, ψ accompanying, γ unfavourable,
// γ favourable. DIN 4227 types use fixed tables, DIN Fachbericht 102 types the factors of the
// global bridge settings (the copy kept here), Eurocode types the national annex. Also the factor
// rows of bridge rules, the design situation and the standard creep factors per folder code.
#ifndef KOMBI_BRUECKE_H
#define KOMBI_BRUECKE_H

#include <cstddef>
#include <cstdint>

#include "nachweise/proof_editor/nchw_records.h"

struct BrueckenGlobaleinstellungen;
struct KriechLastfallListe;

// The global bridge settings as stored (2132 bytes, packed on 4 bytes); the routines read only
// the bridge type, the factor blocks, the scatter, reduction and temperature factors.
#pragma pack(push, 4)
struct KombiGlobaleinstellungenSatz {
    int32_t brueckenTyp;  // 0 road, 1 foot and cycle, 2 railway bridge
    int32_t querschnittNormalkraft;
    int32_t querschnittMoment;
    int32_t querschnittswerteJeLastfall[20];
    double gammaBeton[4];
    double gammaStahl[4];
    // Per bridge type the rows persistent/transient (G1) and accidental (G2) of 12 partial factors.
    double teilsicherheitsbeiwerte[3][2][12];
    // Per bridge type the rows K1..K4 (ψ0, ψ1, ψ2, ψ1') of 13 combination factors.
    double kombinationsbeiwerte[3][4][13];
    double psi0TemperaturTragfaehigkeit[3];
    double psi0TemperaturGebrauch[3];  // Pt of the family 350
    int32_t anzahlBelasteterGleise;
    double psi1LM71[3];      // railway reduction for 1, 2, 3 or more load cases of code 122
    double rSup[2];          // r1, r2
    double rInf[2];          // r3, r4
    int32_t relaxationsAnsatz;
    double abminderungSetzung;     // S
    double abminderungTemperatur;  // T
    double reserveFaktor;
    int32_t spannungsDehnungslinie;
    int32_t alphaVorgabe;
    double alphaWert;
};
#pragma pack(pop)
static_assert(sizeof(KombiGlobaleinstellungenSatz) == 2132, "settings are 2132 bytes");
static_assert(offsetof(KombiGlobaleinstellungenSatz, gammaBeton) == 92, "gammaBeton at 92");
static_assert(offsetof(KombiGlobaleinstellungenSatz, teilsicherheitsbeiwerte) == 156,
              "partial factors at 156");
static_assert(offsetof(KombiGlobaleinstellungenSatz, kombinationsbeiwerte) == 732,
              "combination factors at 732");
static_assert(offsetof(KombiGlobaleinstellungenSatz, psi0TemperaturTragfaehigkeit) == 1980,
              "temperature psi at 1980");
static_assert(offsetof(KombiGlobaleinstellungenSatz, psi0TemperaturGebrauch) == 2004,
              "Pt at 2004");
static_assert(offsetof(KombiGlobaleinstellungenSatz, psi1LM71) == 2032, "reductions at 2032");
static_assert(offsetof(KombiGlobaleinstellungenSatz, rSup) == 2056, "r1 at 2056");
static_assert(offsetof(KombiGlobaleinstellungenSatz, rInf) == 2072, "r3 at 2072");
static_assert(offsetof(KombiGlobaleinstellungenSatz, abminderungSetzung) == 2092, "S at 2092");
static_assert(offsetof(KombiGlobaleinstellungenSatz, abminderungTemperatur) == 2100, "T at 2100");

// The copy the routines read: the built-in values (S 0.4) until the first hand-over.
extern KombiGlobaleinstellungenSatz KombiGlobaleinstellungen;
extern const KombiGlobaleinstellungenSatz KombiGlobaleinstellungenStandard;
// Copies the whole settings record (2132 bytes); null is ignored.
void Set_Kombi_Globaleinstellungen(const BrueckenGlobaleinstellungen* settings);

// The four factors of a load case whose folder has the code; options are the proof's option
// values in descriptor order (null: all 0).
void Get_Bruecken_Kombinationsbeiwerte(int typnummer, int code, const int32_t* options,
                                       double* psi_lead, double* psi_acc, double* gamma_sup,
                                       double* gamma_inf);
// Rows of the selected load cases for the proof; flags bit 0 admits accidental and seismic load
// cases and keeps rows with zero factors. Heap array (free it), null with count 0.
LastfallFaktorZeile* Build_Bruecken_Faktor_Rows(const NachweisKnoten* proof, int* count,
                                                int flags);

// 2 for the folder code 119, 1 for 120, else 0.
int Get_Bruecken_Situation(int code);
// Stores the design situation of the combined load cases (0, 1, 2) when the host application is
// 114 or 115; the start value is -1.
void Set_Bruecken_Situation(int situation);
int Get_Gespeicherte_Bruecken_Situation(void);

// Standard factors of the creep load cases per folder code minus 101 (at most 30 of each).
struct FbFaktorRowsSatz {
    double psi[30];
    double gamma[30];
    int32_t gesetzt;
};
extern FbFaktorRowsSatz FbFaktorRows;
void Set_FB_Faktor_Rows(int count, const double* psi, const double* gamma);
// The standard creep list from the FB rows (typ 1), null while they were never set.
KriechLastfallListe* Build_Kriech_FB_Faktoren(void);

// The lane-load hint rows in the view area from *y on (11 pixels a line).
void Print_Hauptspur_Hinweis(int area, int* y);

// ---- Tables of the proof families (kombi_familien.cpp) -----------------------------------------

struct KombiQuadrupel {
    double psiLead, psiAcc, gammaSup, gammaInf;
};
// Everything a table reads besides the folder code; the variants without scatter get r 1.0.
struct KombiKontext {
    int bt;          // bridge type
    double S, T;     // settlement and temperature factors
    double r[4];     // scatter factors in force
    // Aligned copies of the bridge type's factor rows (the stored record is packed on 4 bytes).
    double G1[12];
    double G2[12];
    double K[4][13];
    double psiT;     // temperature ψ of the bridge type
    double Pt;       // temperature value of the family 350
    bool mit108;     // load cases of folder code 108 exist
    int n122;        // load cases of folder code 122
    const double* e; // the annex's EC0 values
};
KombiQuadrupel Kombi_DIN4227(char table, int code, const KombiKontext& k);
KombiQuadrupel Kombi_FB(int situation, int code, const KombiKontext& k);
KombiQuadrupel Kombi_EC(int situation, int code, const KombiKontext& k);
KombiQuadrupel Kombi_343(int code, const KombiKontext& k, double f121);
KombiQuadrupel Kombi_341(int code, const KombiKontext& k, int v, bool F);
KombiQuadrupel Kombi_350(int code, const KombiKontext& k);
KombiQuadrupel Kombi_353(int code, const KombiKontext& k, bool F);
KombiQuadrupel Kombi_355(int code, const KombiKontext& k, bool F);
KombiQuadrupel Kombi_550(int code, const KombiKontext& k);
KombiQuadrupel Kombi_551(int code, const KombiKontext& k, bool W);
KombiQuadrupel Kombi_562(int code, const KombiKontext& k, int m);
KombiQuadrupel Kombi_342(int code, const KombiKontext& k);
KombiQuadrupel Kombi_360(int code, const KombiKontext& k);
KombiQuadrupel Kombi_364(int code, const KombiKontext& k);
KombiQuadrupel Kombi_542(int code, const KombiKontext& k, bool annex_switch);
KombiQuadrupel Kombi_564(int code, const KombiKontext& k);
KombiQuadrupel Kombi_93(int code, const KombiKontext& k);

#endif
