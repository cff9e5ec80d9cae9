// Scheme table of the load-structure assistant: names, page and generate entries of the eight
// schemes, which slots are listed, and the enabled words and list selection as saved state.
#include "nachweise/actions/assistent.h"

#include <cstring>

#include "nachweise/actions/assistent_schemata.h"

// No scheme is enabled and nothing is selected at the start; the names and entries stay empty
// until each slot is initialised.
AssistentSchemaTabelleSatz AssistentSchemaTabelle = {{}, -1, 0, 0, 0};

namespace {

// The position is the slot number. The page and generate tables below use the same order, so an
// entry can only be moved in all three together.
const char* const kSchemaNamen[8] = {
    "DIN 1055-100 / Eurocode",      "Straßenbrücken (EC1/FB101)",
    "Stahlbau nach DIN 18800",      "Eisenbahnbrücken (EC1/FB101)",
    "Straßenbrücken (DIN 1072)",    "Gehwegbrücken (DIN 1072)",
    "Gehwegbrücken (EC1/FB101)",    "Eisenbahnbrücken (DIN 1072)"};
bool g_filled[8] = {};

const AssistentSeitenFct kSeiten[8] = {
    Show_Assistent_Seite_Hochbau,           Show_Assistent_Seite_Strassenbruecke_EC,
    Show_Assistent_Seite_Stahlbau,          Show_Assistent_Seite_Eisenbahnbruecke_EC,
    Show_Assistent_Seite_Strassenbruecke_DIN, Show_Assistent_Seite_Gehwegbruecke_DIN,
    Show_Assistent_Seite_Gehwegbruecke_EC,  Show_Assistent_Seite_Eisenbahnbruecke_DIN};
const AssistentErzeugeFct kErzeuge[8] = {
    Generate_Laststruktur_Hochbau,           Generate_Laststruktur_Strassenbruecke_EC,
    Generate_Laststruktur_Stahlbau,          Generate_Laststruktur_Eisenbahnbruecke_EC,
    Generate_Laststruktur_Strassenbruecke_DIN, Generate_Laststruktur_Gehwegbruecke_DIN,
    Generate_Laststruktur_Gehwegbruecke_EC,  Generate_Laststruktur_Eisenbahnbruecke_DIN};

// Enabled slots among 0..last (last below 10).
int Enabled_Up_To(int last)
{
    // The shown list has no gaps, so a slot's position in it is this count less one.
    int n = 0;
    for (int i = 0; i <= last && i < ASSISTENT_SCHEMATA; ++i)
        if (AssistentSchemaTabelle.schema[i].aktiv) ++n;
    return n;
}

}  // namespace

void Init_Assistent_Schema(int slot)
{
    // A slot is filled only once; later calls leave it untouched. The enabled word is not set here
    // and keeps its value.
    if (slot < 0 || slot >= 8 || g_filled[slot]) return;
    g_filled[slot] = true;
    AssistentSchema& s = AssistentSchemaTabelle.schema[slot];
    std::strncpy(s.name, kSchemaNamen[slot], sizeof s.name - 1);
    // strncpy writes no terminator when the name fills the buffer.
    s.name[sizeof s.name - 1] = '\0';
    s.seite = kSeiten[slot];
    s.erzeuge = kErzeuge[slot];
}

int Is_Assistent_Schema_Gelistet(int slot)
{
    if (slot < 0 || slot >= ASSISTENT_SCHEMATA) return 0;
    const AssistentSchema& s = AssistentSchemaTabelle.schema[slot];
    return s.aktiv && s.seite ? 1 : 0;
}

void Set_Assistent_Seiten(const int* words, int current, int count)
{
    if (!words) return;
    for (int i = 0; i < count && i < ASSISTENT_SCHEMATA; ++i)
        AssistentSchemaTabelle.schema[i].aktiv = words[i];
    // The words must be stored first, since the count reads them. With words 1 0 1 1 and current
    // 2, two slots are enabled up to slot 2, so the selection is list position 1.
    if (current < count) AssistentSchemaTabelle.auswahl = Enabled_Up_To(current) - 1;
}

void Get_Assistent_Seiten(int* words, int* current, int* count, int capacity)
{
    const int n = capacity < ASSISTENT_SCHEMATA ? capacity : ASSISTENT_SCHEMATA;
    int found = 0;
    for (int i = 0; i < n; ++i) {
        if (words) words[i] = AssistentSchemaTabelle.schema[i].aktiv;
        // Later matches overwrite earlier ones. With words 1 0 1 0 and selection 1, slots 2 and 3
        // both match and 3 is returned; passing it back to Set_Assistent_Seiten with the same
        // words gives selection 1 again.
        if (Enabled_Up_To(i) - 1 == AssistentSchemaTabelle.auswahl) found = i;
    }
    if (current) *current = found;
    // The full slot count is reported even if capacity allowed fewer words to be written.
    if (count) *count = ASSISTENT_SCHEMATA;
}
