// Scheme table of the load-structure assistant: ten slots, of which 0..7 carry the schemes the
// assistant can offer; which are offered is set by the module before the actions editor opens
// and is part of the editor's saved state.
#ifndef ASSISTENT_H
#define ASSISTENT_H

enum { ASSISTENT_SCHEMATA = 10 };

// Page entry: lays out the scheme's answer page in the view area (first: the first call).
typedef void (*AssistentSeitenFct)(int area, int first);
typedef void (*AssistentErzeugeFct)(void);

struct AssistentSchema {
    int aktiv;  // non-zero: the scheme may be offered
    char name[52];
    AssistentSeitenFct seite;
    AssistentErzeugeFct erzeuge;
};

struct AssistentSchemaTabelleSatz {
    AssistentSchema schema[ASSISTENT_SCHEMATA];
    int auswahl;          // position in the shown list, -1 none
    int gewaehlt;         // the slot chosen when step 1 ends with "weiter"
    int mitteX, mitteY;   // window centre, 0 0 until the window first opens
};
extern AssistentSchemaTabelleSatz AssistentSchemaTabelle;

// Fills slot (0..7) once with its name and its page and generate entries.
void Init_Assistent_Schema(int slot);
// A slot is listed when it is enabled and has a page entry.
int Is_Assistent_Schema_Gelistet(int slot);

// Enabled words of the slots below min(count, 10) from words; when current < count, the list
// selection becomes (enabled slots among 0..current) - 1.
void Set_Assistent_Seiten(const int* words, int current, int count);
// The enabled words of the slots below min(capacity, 10); current: the highest slot whose count
// of enabled slots up to it, less one, is the list selection (0 when none); count: 10.
void Get_Assistent_Seiten(int* words, int* current, int* count, int capacity);

// The load-structure assistant: picks a listed scheme, asks its answers and generates it into
// the actions editor's lists, then rebuilds the editor's tree. Returns at once when no scheme
// is listed; cancelling leaves the lists as they are.
void Run_Lastassistent(void);

#endif
