// Creep-producing load-case lists: per code family a list of the load cases that produce creep,
// each with a combination coefficient ψ and a partial factor γ_F whose product is its creep
// factor; their text form in the global bridge options, the rule that keeps a list in step with
// the load cases of the superposition table, and the sheet in which the engineer edits a list.
#ifndef KRIECH_H
#define KRIECH_H

#include <cstdint>
#include <cstdio>

struct KriechLastfallEintrag {
    int32_t lastfall;  // load-case number
    double faktor1;    // coefficient 1: ψ
    double faktor2;    // coefficient 2: γ_F
    double produkt;    // faktor1 * faktor2, valid after a sync
};

// A heap record; the holder frees it with Free_KriechLastfallListe.
struct KriechLastfallListe {
    int32_t anzahl;
    int32_t typ;  // 0 user-defined, 1 standard (from the bridge factor rows)
    KriechLastfallEintrag* eintraege;  // null without entries
};

// Two slots per code family (DIN 4227, DIN Fachbericht 102, Eurocode): the self-weight subset,
// then all creep-producing load cases.
enum { KRIECH_LASTFALL_LISTEN = 6 };
extern KriechLastfallListe* KriechLastfallListen[KRIECH_LASTFALL_LISTEN];

// Working state of the sheet: one entry per load-case row of the superposition table (whether
// a row is in the list is its selected flag), the type, the view filter (0 all, 1 activated
// only), the edit mode (0 coefficients, 1 factors) and whether the bridge factor rows are set.
extern KriechLastfallEintrag* KriechArbeitstabelle;
extern int32_t KriechArbeitstabelleAnzahl;
extern int32_t KriechListenTyp;
extern int32_t KriechAnsichtFilter;
extern int32_t KriechEditierModus;
extern int32_t KriechStandardfaktorenGesetzt;

// " %d %d\n" count and type, then " %d %.2f %.2f\n" per entry.
void Write_Kriech_Lastfaelle(FILE* fp, const KriechLastfallListe* list);
// Frees old; the list read, or null when the head cannot be read.
KriechLastfallListe* Read_Kriech_Lastfaelle(FILE* fp, KriechLastfallListe* old);
void Free_KriechLastfallListe(KriechLastfallListe* list);

// Fills the working table from the list (null: every row deactivated).
void Load_Kriech_Arbeitstabelle(const KriechLastfallListe* list);
// Frees old; a new list of the activated rows of the working table (type KriechListenTyp).
KriechLastfallListe* Build_KriechLastfallListe(KriechLastfallListe* old);
// The list in step with the current load cases; the given record is freed or reused.
KriechLastfallListe* Sync_Kriech_Lastfaelle(KriechLastfallListe* list);
// Frees the list; type 1 answers the standard list, any other type none.
KriechLastfallListe* Reset_KriechLastfallListe_Standard(KriechLastfallListe* list, int type);
// Coefficients and factors of the activated rows after an edit.
void Normiere_Kriech_Faktoren(void);

// The sheet of creep-producing load cases; answers the resulting list.
KriechLastfallListe* Edit_Kriech_Lastfaelle(const char* title, KriechLastfallListe* list);
// The table of the working state into the view area.
void Draw_Kriech_Tabelle(int area);
// The menu codes of the sheet: 1/2 view filter, 3/4 edit mode, 5/6 activate or deactivate all,
// 7 back to the standard list, 8 user-defined.
void Kriech_Menue_Handler(int code);
// The lane-load hint rows when the working type is standard.
void Draw_Kriech_Standard_Erlaeuterung(int area, int* y);

#endif
