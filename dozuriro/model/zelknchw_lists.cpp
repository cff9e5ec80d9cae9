// Proof list in the input file, selection lists of actions and load cases, small checks.
#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/model/loadcase.h"
#include "dozuriro/thin_walled/imperfektion.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/loadnchw_text.h"
#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/model/nchwdata.h"
#include "dozuriro/model/zelknchw_edit.h"
#include "platform/zelkwin/zelkwin.h"

// ---- Input file ---------------------------------------------------------------------------------

int Read_Nachweisliste_Input(FILE* fp) {
    Init_Nachweis_DefFile();
    Free_Nachweisliste(AktuelleNachweisliste);
    AktuelleNachweisliste = fp ? Read_Nachweisliste(fp, AktuellerEinwirkungsbaum) : nullptr;
    if (!AktuelleNachweisliste) return 0;
    Sync_Nachweise_With_Editor();
    return 1;
}

int Append_Nachweisliste_Input(FILE* fp) {
    if (!AktuelleNachweisliste) return Read_Nachweisliste_Input(fp);
    Init_Nachweis_DefFile();
    if (!fp) return 0;
    const int before = Count_Nachweisliste(AktuelleNachweisliste);
    if (!Read_Nachweisliste_Into(fp, AktuellerEinwirkungsbaum, AktuelleNachweisliste)) {
        // The proofs appended before the failure are taken out again.
        while (Count_Nachweisliste(AktuelleNachweisliste) > before)
            Free_Nachweis(Remove_Nachweis(AktuelleNachweisliste,
                                          Count_Nachweisliste(AktuelleNachweisliste) - 1));
        return 0;
    }
    Sync_Nachweise_With_Editor();
    return 1;
}

int Write_Nachweisliste_Input(FILE* fp) {
    if (!AktuelleNachweisliste) return 1;
    return Write_Nachweisliste(fp, AktuelleNachweisliste);
}

// ---- Selection lists ----------------------------------------------------------------------------

namespace {

const char kUnbekannt[] = "?????";
enum { LISTE_TEXT_BYTES = 30 };

// Whether the filter flags list the slot (an empty slot counts as an ordinary one).
bool Listed_Einwirkung(const Einwirkung* action, int flags) {
    const bool imperfection = action && (action->flags & EINWIRKUNG_IMPERFEKTION);
    return imperfection ? !(flags & NW_LISTE_OHNE_IMPERFEKTION) : !(flags & NW_LISTE_OHNE_ANDERE);
}

bool Listed_Lastfall(const Lastfall* load_case, int flags) {
    return Is_Imperfektion(load_case) ? !(flags & NW_LISTE_OHNE_IMPERFEKTION)
                                                : !(flags & NW_LISTE_OHNE_ANDERE);
}

const char* Name_Of(const JUVParamHeader& header) { return header.name ? header.name : ""; }

// Entry text by the flags, cut to 29 characters.
void Format_Eintrag(char* out, int32_t number, const char* name, int flags, bool numbered) {
    if (numbered && (flags & NW_LISTE_NUMMER)) {
        if (flags & NW_LISTE_NAME) crt_snprintf(out, LISTE_TEXT_BYTES, "%d: %s", number, name);
        else crt_snprintf(out, LISTE_TEXT_BYTES, "%d", number);
    } else if (flags & NW_LISTE_NAME) {
        crt_snprintf(out, LISTE_TEXT_BYTES, "%s", name);
    } else {
        crt_snprintf(out, LISTE_TEXT_BYTES, "%s", kUnbekannt);
    }
}

// The texts of the list entries stay in this block between calls; it grows when too small.
std::vector<char> g_texte;

char* Text_Slot(int n_slots, int entry) {
    const size_t need = static_cast<size_t>(n_slots) * LISTE_TEXT_BYTES + 100;
    if (g_texte.size() < need) g_texte.resize(need);
    return g_texte.data() + static_cast<size_t>(entry) * LISTE_TEXT_BYTES;
}

}  // namespace

int Fill_Einwirkungen_Liste(int list, const Einwirkungsbaum* tree, const Einwirkung* current,
                            int flags) {
    Truncate_Stringlist_of_PS(list, 0, 10);
    const int n = tree ? Count_Einwirkungen(tree) : 0;
    int entry = 0, found = 0;
    for (int i = 0; i < n; ++i) {
        const Einwirkung* action = Get_Einwirkung(tree, i);
        if (!Listed_Einwirkung(action, flags)) continue;
        char* text = Text_Slot(n, entry);
        int colour = BLACK_CI;
        if (!action) {
            crt_snprintf(text, LISTE_TEXT_BYTES, "%s", kUnbekannt);
            colour = RED_CI;
        } else {
            const bool imperfection = action->flags & EINWIRKUNG_IMPERFEKTION;
            Format_Eintrag(text, action->header.id, Name_Of(action->header), flags, !imperfection);
            if (Count_Lastfaelle(action) == 0) colour = RED_CI;
        }
        Fill_Stringlist_of_PS(list, colour, text);
        if (action == current) found = entry;
        ++entry;
    }
    return found;
}

int Fill_Lastfaelle_Liste(int list, const Einwirkung* action, const Lastfall* current,
                          int flags) {
    Truncate_Stringlist_of_PS(list, 0, 10);
    const int n = action ? Count_Lastfaelle(action) : 0;
    int entry = 0, found = 0;
    for (int i = 0; i < n; ++i) {
        const Lastfall* load_case = Get_Lastfall(action, i);
        if (!Listed_Lastfall(load_case, flags)) continue;
        char* text = Text_Slot(n, entry);
        if (!load_case) {
            crt_snprintf(text, LISTE_TEXT_BYTES, "%s", kUnbekannt);
        } else {
            const int32_t number = Is_Imperfektion(load_case)
                                       ? Get_Imperfektion_Nummer(load_case)
                                       : load_case->header.id;
            Format_Eintrag(text, number, Name_Of(load_case->header), flags, true);
        }
        Fill_Stringlist_of_PS(list, BLACK_CI, text);
        if (load_case == current) found = entry;
        ++entry;
    }
    return found;
}

int Find_Einwirkung_Listenindex(const Einwirkungsbaum* tree, const Einwirkung* action,
                                int flags) {
    for (int i = 0, entry = 0, n = tree ? Count_Einwirkungen(tree) : 0; i < n; ++i) {
        const Einwirkung* slot = Get_Einwirkung(tree, i);
        if (!Listed_Einwirkung(slot, flags)) continue;
        if (slot == action) return entry;
        ++entry;
    }
    return 0;
}

Einwirkung* Get_Einwirkung_Listeneintrag(const Einwirkungsbaum* tree, int index, int flags) {
    for (int i = 0, entry = 0, n = tree ? Count_Einwirkungen(tree) : 0; i < n; ++i) {
        Einwirkung* slot = Get_Einwirkung(tree, i);
        if (!Listed_Einwirkung(slot, flags)) continue;
        if (entry++ == index) return slot;
    }
    return nullptr;
}

int Find_Lastfall_Listenindex(const Einwirkung* action, const Lastfall* load_case, int flags) {
    for (int i = 0, entry = 0, n = action ? Count_Lastfaelle(action) : 0; i < n; ++i) {
        const Lastfall* slot = Get_Lastfall(action, i);
        if (!Listed_Lastfall(slot, flags)) continue;
        if (slot == load_case) return entry;
        ++entry;
    }
    return 0;
}

Lastfall* Get_Lastfall_Listeneintrag(const Einwirkung* action, int index, int flags) {
    for (int i = 0, entry = 0, n = action ? Count_Lastfaelle(action) : 0; i < n; ++i) {
        Lastfall* slot = Get_Lastfall(action, i);
        if (!Listed_Lastfall(slot, flags)) continue;
        if (entry++ == index) return slot;
    }
    return nullptr;
}

// ---- Small operations ---------------------------------------------------------------------------

int Ask_Unzulaessiger_Lastfall(int a, int b) {
    if (a && b) return 1;
    Init_Message();
    Fill_Message("      Unzulässiger Lastfall!");
    Fill_Message("      Eingabe fortsetzen?");
    return Answer_is_Yes(1) ? -1 : 0;
}

int Get_Lastfall_Gruppenkennung(const Lastfall* load_case) {
    if (!load_case || !load_case->group) return -1;
    const Lastfallgruppe* group = load_case->group;
    return group->header.type == 1000 ? group->attribute + 101 : group->attribute;
}

int Check_Nachweistyp(int code) {
    return NachweisModulParameter.nachweisFilter ? NachweisModulParameter.nachweisFilter(code)
                                                 : 1;
}

int Check_Nachweis_Typ_Of(const Nachweis* proof) {
    const NachweisDaten* data = proof ? static_cast<const NachweisDaten*>(proof->userData)
                                      : nullptr;
    return data ? Check_Nachweistyp(data->code) : 0;
}
