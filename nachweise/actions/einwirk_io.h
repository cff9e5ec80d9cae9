// Sections of the actions editor in a system file: "EINWIRK-2003" (the four lists, the group
// texts and the notes; version 7 written, versions 0 to 6 and "EINWIRK-2001" read),
// "EINWIRK-ARGS" (the editor's call record) and "EINWIRK-STATE" (its view state and settings).
// Numbers are blank-separated ("%d", "%f"); names stand between « and ».
#ifndef EINWIRK_IO_H
#define EINWIRK_IO_H

#include <cstdint>
#include <cstdio>

// Library mode: the writers of "EINWIRK-2003" and "EINWIRK-ARGS" leave out their section line
// and the readers take bibliotheksversion and read from the current position.
struct EinwirkBibliothekSatz {
    int32_t bibliotheksmodus;
    int32_t bibliotheksversion;
};
extern EinwirkBibliothekSatz EinwirkBibliothek;

// Call record of the actions editor: flags, the objects to select (on return the ones last
// selected; -1 none), the protected objects, then three counted lists: display code families,
// load-case types, folder kinds.
enum { EINWIRK_ARGS_KATEGORIEN = 6, EINWIRK_ARGS_ARTEN = 8 };
struct EinwirkArgs {
    int32_t flags;
    int32_t einwirkung_id;
    int32_t lastfall_id;
    int32_t imperfektion_id;
    int32_t geschuetzte_einwirkung_id;
    int32_t geschuetzter_lastfall_id;
    int32_t geschuetzte_imperfektion_id;
    int32_t kategorieAnzahl;
    int32_t kategorien[EINWIRK_ARGS_KATEGORIEN];
    int32_t lastfallArtAnzahl;
    int32_t lastfallArten[EINWIRK_ARGS_ARTEN];
    int32_t ordnerArtAnzahl;
    int32_t ordnerArten[EINWIRK_ARGS_ARTEN];
};
// Flags 0, all ids -1, empty lists.
extern const EinwirkArgs EinwirkArgsStandard;
// The record the writer uses when it is given none.
extern const EinwirkArgs* AktuelleEinwirkArgs;

// View state and settings of the editor (57 words).
enum { EINWIRK_STATE_SEITEN = 20 };
struct EinwirkState {
    int32_t darstellungsnorm;
    int32_t zulaessige_imperfektionstypen;
    int32_t seitenAnzahl;  // assistant slot words that follow (at most 20)
    int32_t seite;         // selected slot of the assistant
    int32_t seiten[EINWIRK_STATE_SEITEN];
    int32_t anmerkungen_erlaubt[4];
    int32_t ermuedung_anzeigen;
    int32_t kled_anzeigen;
    char hilfethema[52];
    int32_t lastfall_grenze;
    char programmname[52];
};
static_assert(sizeof(EinwirkState) == 57 * 4, "EinwirkState is 57 words");

// Writes "EINWIRK-2003" from the lists, the group texts and the notes: 1 when the file shows no
// error.
int Write_EINWIRK_2003(FILE* fp);
// Replaces the lists by the section's content; 1 when a section was found. Reading stops at the
// first token that does not fit (a box "Warnung" names the section; what was read stays).
// Callers check ferror of the file.
int Read_EINWIRK_2003(FILE* fp);

// Writes the section of args (null: *AktuelleEinwirkArgs): 1 when the file shows no error.
int Write_EINWIRK_ARGS(FILE* fp, const EinwirkArgs* args);
// A heap record (Free_EinwirkArgs) read from the section, or null when it is missing, a list is
// negative or longer than its capacity, or a number cannot be read.
EinwirkArgs* Read_EINWIRK_ARGS(FILE* fp);
void Free_EinwirkArgs(EinwirkArgs* args);

// The state from the lists, the settings and the assistant: 0 for null, else 1.
int Get_Einwirk_State(EinwirkState* state);
// The state into the lists' display family, the settings and the assistant.
void Set_Einwirk_State(const EinwirkState* state);
int Write_EINWIRK_STATE(FILE* fp, const EinwirkState* state);
// 1 when the section was read completely into state.
int Read_EINWIRK_STATE(FILE* fp, EinwirkState* state);

#endif
