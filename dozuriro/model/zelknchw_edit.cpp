// Exchange of the current action tree and proof list with the actions and proofs editors through
// the work file "KLEP.TMP": selections and argument records, the editor runs and their openers,
// the listings of both trees and the two picture buttons of the main window.
#include "dozuriro/model/zelknchw_edit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "juvlib/juv_files.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/actions/einwirk.h"
#include "nachweise/actions/einwirk_fenster.h"
#include "nachweise/actions/einwirk_print.h"
#include "nachweise/actions/einwirk_publish.h"
#include "nachweise/proof_editor/nchw_auto.h"
#include "nachweise/proof_editor/nchw_fenster.h"
#include "nachweise/proof_editor/nchw_print.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "nad/nad_registry.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "dozuriro/model/zelknchw.h"
#include "platform/zelkwin/zelkwin.h"

// Hands the current action tree and proof list to the editors as text sections in a work file,
// lets the user edit them, and reads the result back into the model. Actions go before proofs,
// because proof entries refer to actions. An editor run remembers selected objects by number,
// since reading back may free the records themselves, and looks them up again afterwards. The
// openers wrap these runs for the windows. The current tree, the current proof list and the module
// parameter record are shared state, so a successful exchange can leave older pointers into them
// dangling.
NachweisModulParameterSatz NachweisModulParameter = {};
// The exchanges all build their file name from this one base name, so a stream on it is closed
// before another exchange begins.
const char* const SystemTempDateiName = "KLEP.TMP";

namespace {

// The work file of one exchange: its name, and the stream while it is open.
struct Arbeitsdatei {
    char name[JUV_PATH_MAX + 1];
    FILE* fp;
};

// Overwrites fp without closing it, so an earlier stream has to be closed first. A mode with "w"
// also empties what a previous step left in the file.
int Open_Arbeitsdatei(Arbeitsdatei* file, const char* mode) {
    file->fp = std::fopen(file->name, mode);
    return file->fp != nullptr;
}

// Setting fp to null lets the cleanup paths call this again after a stream was already closed.
void Close_Arbeitsdatei(Arbeitsdatei* file) {
    if (file->fp) std::fclose(file->fp);
    file->fp = nullptr;
}

// Works at any point after Begin_Arbeitsdatei, with the stream open, closed or never opened. The
// stream is closed before the removal, as Windows does not normally delete a file that is open.
void End_Arbeitsdatei(Arbeitsdatei* file) {
    Close_Arbeitsdatei(file);
    std::remove(file->name);
}

// Only builds the name and creates nothing on disk. The null fp is what allows End_Arbeitsdatei to
// run before a first open.
int Begin_Arbeitsdatei(Arbeitsdatei* file) {
    file->fp = nullptr;
    return Build_Prefixed_Name(file->name, SystemTempDateiName, sizeof file->name) != nullptr;
}

// Why a file could not be made, as the boxes say it.
const char* Grund(int error) {
    // Several codes share one text; the caller prints the number as well, so that causes under the
    // default text can still be told apart.
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return "der Ordner ist schreibgeschützt";
    case ENOSPC: return "der Datenträger ist voll";
    case EISDIR: return "ein Ordner trägt ihren Namen";
    case ENOENT: return "der Ordner fehlt";
    default: return "Systemfehler";
    }
}

// Opens the work file of an editor for writing; when it cannot be made, a box names the editor,
// the file and why (a folder read-only from the start), and 0.
int Open_Arbeitsdatei_Fuer(Arbeitsdatei* file, const char* editor) {
    // Cleared so that an open that fails without setting errno reports 0 rather than the code of
    // some earlier call.
    errno = 0;
    if (Open_Arbeitsdatei(file, "w+")) return 1;
    // Kept at once, because later library calls may overwrite errno before the box is built.
    const int error = errno;
    PrintMessage("Der %s kann nicht geöffnet werden:\ndie Arbeitsdatei %s\nkann nicht angelegt "
                 "werden, %s (%d).",
                 editor, file->name, Grund(error), error);
    return 0;
}

// Closes the stream; 0 when it showed an error.
int Close_Checked(Arbeitsdatei* file) {
    // The error flag belongs to the stream and has to be read before the stream is closed.
    const int ok = !std::ferror(file->fp);
    Close_Arbeitsdatei(file);
    return ok;
}

// The actions editor's view state, for the external editor programs.
void Write_Einwirk_Zustand(FILE* fp) {
    // This block stands ahead of the tree section in the external file. The section readers search
    // from the start of the file, so the block does not hinder them.
    EinwirkState state = {};
    Get_Einwirk_State(&state);
    Write_EINWIRK_STATE(fp, &state);
}

// Starts EXEC/<program> on the closed work file and waits for it; 0 when it cannot be started.
int Run_Editor_Programm(const char* program, const Arbeitsdatei* file) {
    const char* exec = JUVGetEnv("EXEC");
    if (!exec) return 0;
    char path[JUV_PATH_MAX];
    // A result equal to or above the buffer size means the path was cut off; such a path is
    // refused rather than started.
    const int n = crt_snprintf(path, sizeof path, "%s/%s", exec, program);
    if (n < 0 || n >= static_cast<int>(sizeof path)) return 0;
    // Mode 0 asks only whether the program exists.
    if (crt_access(path, 0) != 0) return 0;
    const char* base = CurOb_Basicname();
    // The program gets the work file as its first argument and the base name as its second. An
    // empty text keeps the second place filled when there is no name, since a null would end the
    // list early.
    const char* const argv[] = {path, file->name, base ? base : "", nullptr};
    JUVSpawnv(JUV_SPAWN_WAIT, path, argv);
    return 1;
}

// Init_EinwirkAuswahl copies both tables with the literal counts 3 and 4, so a changed table needs
// its count changed there too.
const int32_t kLastfallArten[] = {1, 999, 2};
const int32_t kOrdnerArten[] = {0, 999, 1, 2};

// The cast requires the object to begin with a JUVParamHeader. The value -1 stands for "no object"
// in the argument records and in Reselect_EinwirkAuswahl.
int32_t Number_Of(const void* object) {
    return object ? static_cast<const JUVParamHeader*>(object)->number : -1;
}

// Limits the count to 0..EINWIRK_ARGS_ARTEN, the room in the target arrays, and stores the limited
// value. A count of -2 therefore gives an empty list, and a count that is too large loses its
// tail.
void Copy_Arten(int32_t* count_out, int32_t* out, int32_t count, const int32_t* in) {
    if (count < 0) count = 0;
    if (count > EINWIRK_ARGS_ARTEN) count = EINWIRK_ARGS_ARTEN;
    *count_out = count;
    for (int32_t i = 0; i < count; ++i) out[i] = in[i];
}

// The extra buttons of the proofs window, once per run. This module installs neither an annex
// hook nor a detail-point hook, so bits 3 and 5 register nothing.
void Register_Nachweis_Knoepfe(void) {
    // The mark is set before the switch is looked at, so setting bit 4 (0x10) after the first
    // internal run of the proofs editor registers no button any more.
    if (NachweisModulParameter.knoepfeGemeldet) return;
    NachweisModulParameter.knoepfeGemeldet = 1;
    if (NachweisModulParameter.schalter & 0x10)
        Register_Nachweis_Button("NAD/Nad-EC2-Button.bmp",
                                 "Parameter der nationalen\nAnwendungsdokumente (EC2)",
                                 Select_NAD_Entry);
}

}  // namespace

// ---- Selections and argument records ------------------------------------------------------------

void Init_EinwirkAuswahl(EinwirkAuswahl* selection, Einwirkung* action, Lastfall* load_case) {
    // Starts from zeroed memory and takes mode and type from the module parameters. Bit 0x20 of
    // the mode decides how typ is read later: as a bit set when it is on, as a single category
    // when it is off. A null action or load case is allowed and becomes -1 in the argument record.
    std::memset(selection, 0, sizeof *selection);
    selection->modus = NachweisModulParameter.einwirkModus | 0xA40;
    selection->typ = (selection->modus & 0x20) ? NachweisModulParameter.einwirkTypAlt
                                               : NachweisModulParameter.einwirkTyp;
    selection->einwirkung = action;
    selection->lastfall = load_case;
    Copy_Arten(&selection->lastfallArtAnzahl, selection->lastfallArten, 3, kLastfallArten);
    Copy_Arten(&selection->ordnerArtAnzahl, selection->ordnerArten, 4, kOrdnerArten);
}

void Build_EinwirkArgs(const EinwirkAuswahl* selection, EinwirkArgs* args) {
    std::memset(args, 0, sizeof *args);
    // 0x9E0 itself contains 0x20, so that bit is on in flags for any selection. The branch below
    // therefore has to test selection->modus and not args->flags.
    args->flags = selection->modus | 0x9E0;
    // The selected object and the protected one start out as the same number, or -1 when nothing
    // is selected.
    args->einwirkung_id = args->geschuetzte_einwirkung_id = Number_Of(selection->einwirkung);
    args->lastfall_id = args->geschuetzter_lastfall_id = Number_Of(selection->lastfall);
    args->imperfektion_id = args->geschuetzte_imperfektion_id = -1;
    if (selection->modus & 0x20) {
        // Turns the bit set into a list of bit positions: typ 0x15 has bits 0, 2 and 4 and gives
        // the categories 0, 2, 4 with a count of 3. Bits above 5 are ignored.
        for (int32_t bit = 0; bit < 6; ++bit)
            if (selection->typ & (1 << bit)) args->kategorien[args->kategorieAnzahl++] = bit;
    } else {
        // Without bit 0x20 the type is itself the category number, so a typ of 2 gives the single
        // entry 2.
        args->kategorieAnzahl = 1;
        args->kategorien[0] = selection->typ;
    }
    Copy_Arten(&args->lastfallArtAnzahl, args->lastfallArten, selection->lastfallArtAnzahl,
               selection->lastfallArten);
    Copy_Arten(&args->ordnerArtAnzahl, args->ordnerArten, selection->ordnerArtAnzahl,
               selection->ordnerArten);
}

// Translates the selected objects into numbers, which stay meaningful in the editor's own copy of
// the list and in an external program.
void Build_NachweisArgs(const NachweisAuswahl* selection, NachweisArgs* args) {
    std::memset(args, 0, sizeof *args);
    args->modus = selection->modus | 0x80;
    args->nachweis = Number_Of(selection->nachweis);
    args->extremierung = Number_Of(selection->extremierung);
    args->lastkollektiv = Number_Of(selection->lastkollektiv);
    args->gruppe = Number_Of(selection->gruppe);
    // The four values carry over from the current argument record; without one they stay 0 from
    // the clearing above.
    if (AktuelleNachweisArgs)
        for (int i = 0; i < 4; ++i) args->werte[i] = AktuelleNachweisArgs->werte[i];
    args->filter = selection->filter;
}

// Finds the selection again in the tree after an exchange, trying the load case first, then the
// action with its first load case, then the first action that has load cases. If load case 12 of
// action 4 was deleted, for example, action 4 with its first remaining load case is chosen. The
// numbers in args stand in only where the number passed is -1.
void Reselect_EinwirkAuswahl(EinwirkAuswahl* selection, const Einwirkungsbaum* tree,
                             int32_t action_number, int32_t load_case_number,
                             const EinwirkArgs* args) {
    // Cleared first, so that a null tree or a fruitless search leaves no pointer to a record that
    // may have been freed.
    selection->einwirkung = nullptr;
    selection->lastfall = nullptr;
    if (!tree) return;
    if (load_case_number == -1 && args) load_case_number = args->lastfall_id;
    if (action_number == -1 && args) action_number = args->einwirkung_id;
    if (load_case_number != -1) {
        Lastfall* load_case = Find_Lastfall_ByNr(tree, load_case_number);
        // A load case without an owner cannot supply the action, so the search goes on with the
        // action number.
        if (load_case && load_case->owner) {
            selection->einwirkung = load_case->owner;
            selection->lastfall = load_case;
            return;
        }
    }
    if (action_number != -1) {
        if (Einwirkung* action = Find_Einwirkung_ByNr(tree, action_number)) {
            selection->einwirkung = action;
            // An action without load cases is still a hit; the load case then stays null.
            if (Count_Lastfaelle(action) > 0) selection->lastfall = Get_Lastfall(action, 0);
            return;
        }
    }
    for (int i = 0, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* action = Get_Einwirkung(tree, i);
        if (action && Count_Lastfaelle(action) > 0) {
            selection->einwirkung = action;
            selection->lastfall = Get_Lastfall(action, 0);
            return;
        }
    }
}

// ---- Exchanges ------------------------------------------------------------------------------------

namespace {

// The actions editor reads the current action tree and publishes it for the proofs editor.
// The work file is removed afterwards; 0 when it cannot be written or read.
int Pass_Einwirkungen(Arbeitsdatei* file) {
    // "w+" empties the file and lets the same stream be written and then read.
    if (!Open_Arbeitsdatei(file, "w+")) return 0;
    if (!Write_Einwirkungsbaum_2003(file->fp)) {
        End_Arbeitsdatei(file);
        return 0;
    }
    // C requires repositioning between writing and reading on one stream. It also clears the error
    // flag, so the result of the write is checked before this point.
    std::rewind(file->fp);
    Read_EINWIRK_2003(file->fp);
    if (std::ferror(file->fp)) {
        End_Arbeitsdatei(file);
        return 0;
    }
    // Done before any proofs are passed, since the proofs editor works with the published actions.
    Publish_Einwirkungen(0);
    End_Arbeitsdatei(file);
    return 1;
}

// The proofs editor reads the current proof list (and with refresh updates its factors). The
// work file is left closed; on failure it is removed and 0 returned.
int Pass_Nachweise(Arbeitsdatei* file, bool refresh) {
    // If the open fails, the write is skipped, so no section is written to a null stream.
    if (!Open_Arbeitsdatei(file, "w+") || !Write_Nachweisliste_2003(file->fp)) {
        End_Arbeitsdatei(file);
        return 0;
    }
    std::rewind(file->fp);
    // Without the proof-type definitions the editor keeps no proofs: nothing may come back.
    if (!Read_NACHWEISE_2003(file->fp) || std::ferror(file->fp)) {
        End_Arbeitsdatei(file);
        return 0;
    }
    if (refresh) Refresh_Nachweise();
    // The file stays on disk; the caller either writes over it or removes it.
    Close_Arbeitsdatei(file);
    return 1;
}

// The proofs editor writes its list back and it replaces the current one; the work file is
// removed. 1 when it was read back.
int Read_Back_Nachweise(Arbeitsdatei* file) {
    // "w" drops the list written by Pass_Nachweise, so no remains of a longer text can follow the
    // new section.
    if (!Open_Arbeitsdatei(file, "w")) {
        End_Arbeitsdatei(file);
        return 0;
    }
    Write_NACHWEISE_2003(file->fp);
    // Closing pushes the buffered text out to the file before it is opened again for reading.
    if (!Close_Checked(file) || !Open_Arbeitsdatei(file, "r")) {
        End_Arbeitsdatei(file);
        return 0;
    }
    // A failed read leaves the old list current, so 0 here means that the model's proofs are
    // unchanged.
    const int read = Read_Nachweisliste_2003(file->fp);
    End_Arbeitsdatei(file);
    return read ? 1 : 0;
}

}  // namespace

// Sends both trees through the proofs editor without a window, with its factors refreshed in
// between. On success the former proof list has been freed, so callers must not keep pointers to
// its proofs, extremizations or collectives.
int Sync_Nachweise_With_Editor(void) {
    Arbeitsdatei file;
    if (!Begin_Arbeitsdatei(&file)) return 0;
    if (!Pass_Einwirkungen(&file) || !Pass_Nachweise(&file, true)) return 0;
    return Read_Back_Nachweise(&file);
}

int Pass_Trees_To_Editors(void) {
    Arbeitsdatei file;
    if (!Begin_Arbeitsdatei(&file)) return 0;
    if (!Pass_Einwirkungen(&file) || !Pass_Nachweise(&file, false)) return 0;
    // Pass_Nachweise closes the file but leaves it in place, and nothing is read back here.
    std::remove(file.name);
    return 1;
}

// Runs the same exchange on a list and tree of the caller's by making them current for its
// duration. The result belongs to the caller, or is null on failure. Its entries point into the
// given tree, which therefore has to outlive it.
Nachweisliste* Rebuild_Nachweisliste(Nachweisliste* list, Einwirkungsbaum* tree) {
    Einwirkungsbaum* saved_tree = AktuellerEinwirkungsbaum;
    Nachweisliste* saved_list = AktuelleNachweisliste;
    NachweisOpsFactory saved_fallback;
    Get_Nachweis_Ops_Fallback(&saved_fallback);
    AktuellerEinwirkungsbaum = tree;
    AktuelleNachweisliste = list;
    Nachweisliste* rebuilt = nullptr;
    Arbeitsdatei file;
    if (Begin_Arbeitsdatei(&file) && Pass_Einwirkungen(&file) && Pass_Nachweise(&file, false)) {
        // The given list stays the caller's: the read-back makes a new one.
        AktuelleNachweisliste = nullptr;
        // With no current list set, the successful read has nothing to free, and the new list can
        // be picked up from the global.
        if (Read_Back_Nachweise(&file)) rebuilt = AktuelleNachweisliste;
    }
    // Reached on success and failure alike, so the former tree, list and fallback are current
    // again in both cases.
    AktuellerEinwirkungsbaum = saved_tree;
    AktuelleNachweisliste = saved_list;
    Set_Nachweis_Ops_Fallback(&saved_fallback);
    return rebuilt;
}

// Prints from the editor's copy, which is filled through the work file and freed again even when
// the reading failed. The result also covers errors on the output stream.
int Print_Einwirkungsbaum_Listing(FILE* fp) {
    if (!fp) return 0;
    Arbeitsdatei file;
    if (!Begin_Arbeitsdatei(&file) || !Open_Arbeitsdatei(&file, "w+")) return 0;
    int ok = Write_Einwirkungsbaum_2003(file.fp);
    if (ok) {
        std::rewind(file.fp);
        Read_EINWIRK_2003(file.fp);
        ok = !std::ferror(file.fp);
    }
    End_Arbeitsdatei(&file);
    if (ok) Print_Einwirkungen(fp);
    Free_Einwirkungen();
    return ok && !std::ferror(fp);
}

int Print_Nachweisliste_Listing(FILE* fp) {
    // Both trees are passed because the proofs are read against the published actions.
    if (!fp || !Pass_Trees_To_Editors()) return 0;
    Print_Nachweise(fp);
    return !std::ferror(fp);
}

// Exchanges the action tree with the editor built into this program or, with EDITOR_EXTERN, with a
// separate one. The tree changes only in the read-back near the end, so a cancelled or failed edit
// brings no edited data into it.
int Run_Einwirkungen_Editor(EinwirkAuswahl* selection) {
    const bool external = selection && (selection->modus & EDITOR_EXTERN);
    // Taken now, because the read-back removes actions and load cases that the editor deleted, and
    // the pointers in the selection may then be dead.
    const int32_t action_number = selection ? Number_Of(selection->einwirkung) : -1;
    const int32_t load_case_number = selection ? Number_Of(selection->lastfall) : -1;
    EinwirkArgs args;
    // Without a selection args stays uninitialized, so its later uses are tied to selection being
    // set.
    if (selection) Build_EinwirkArgs(selection, &args);

    Arbeitsdatei file;
    // For failures once the file has been opened: removes it and frees the editor's copy of the
    // actions.
    auto fail = [&file]() {
        End_Arbeitsdatei(&file);
        Free_Einwirkungen();
        return 0;
    };
    if (!Begin_Arbeitsdatei(&file)) {
        Free_Einwirkungen();
        return 0;
    }
    // What stands in the work file's place when it cannot be made is not removed.
    if (!Open_Arbeitsdatei_Fuer(&file, "Einwirkungseditor")) {
        Free_Einwirkungen();
        return 0;
    }
    // The external file holds the view state, the tree and the arguments, in this order.
    if (external) Write_Einwirk_Zustand(file.fp);
    if (!Write_Einwirkungsbaum_2003(file.fp)) return fail();

    if (!external) {
        std::rewind(file.fp);
        Read_EINWIRK_2003(file.fp);
        if (std::ferror(file.fp)) return fail();
        if (!Edit_Einwirkungen(selection ? &args : nullptr)) return fail();
        Close_Arbeitsdatei(&file);
        // Reopened with "w" so that a shorter tree does not leave the end of the old text behind.
        if (!Open_Arbeitsdatei(&file, "w")) return fail();
        Write_EINWIRK_2003(file.fp);
        if (!Close_Checked(&file)) return fail();
    } else {
        Write_EINWIRK_ARGS(file.fp, selection ? &args : nullptr);
        // The other program opens the file by name, so the text has to be written out and the
        // stream closed before it starts.
        if (!Close_Checked(&file)) return fail();
        if (!Run_Editor_Programm("MARSOLT.EXE", &file)) return fail();
    }

    if (!Open_Arbeitsdatei(&file, "r")) return fail();
    const int read = Read_Einwirkungsbaum_2003(file.fp);
    // The synchronization below uses a work file of the same base name, so this stream must not
    // stay open.
    Close_Arbeitsdatei(&file);
    if (read && selection)
        Reselect_EinwirkAuswahl(selection, AktuellerEinwirkungsbaum, action_number,
                                load_case_number, &args);
    // The proofs refer to actions and load cases, so they are run through the editor again after
    // the tree was exchanged. Its result does not affect the return value, but the proof list may
    // be a new object afterwards.
    if (AktuelleNachweisliste) Sync_Nachweise_With_Editor();
    End_Arbeitsdatei(&file);
    // Comes after the synchronization, which loads the actions into the editor once more.
    Free_Einwirkungen();
    return read ? 1 : 0;
}

// Exchanges the proof list in the same way, with the actions handed over first. The current list
// is replaced only by a successful read-back; after a cancelled edit it and the selection stay as
// they were.
int Run_Nachweise_Editor(NachweisAuswahl* selection) {
    const bool external = selection && (selection->modus & EDITOR_EXTERN);
    NachweisArgs args;
    if (selection) Build_NachweisArgs(selection, &args);

    Arbeitsdatei file;
    auto fail = [&file]() {
        End_Arbeitsdatei(&file);
        return 0;
    };
    if (!Begin_Arbeitsdatei(&file)) return 0;
    // A work file that cannot be made is explained before anything is handed over.
    if (!Open_Arbeitsdatei_Fuer(&file, "Nachweiseditor")) return 0;
    // The open served only to test whether the file can be made; the steps below open it again
    // themselves.
    Close_Arbeitsdatei(&file);

    if (!external) {
        if (!Pass_Einwirkungen(&file) || !Pass_Nachweise(&file, false)) return fail();
        Register_Nachweis_Knoepfe();
        if (!Edit_Nachweise(selection ? &args : nullptr)) return fail();
        if (!Open_Arbeitsdatei(&file, "w")) return fail();
        Write_NACHWEISE_2003(file.fp);
        if (!Close_Checked(&file)) return fail();
    } else {
        // One file carries everything for the external program: action view state, action tree,
        // proof view state, proof list and arguments. The chain below stops at the first part that
        // fails.
        if (!Open_Arbeitsdatei(&file, "w+")) return fail();
        Write_Einwirk_Zustand(file.fp);
        NachweisState state = {};
        if (!Write_Einwirkungsbaum_2003(file.fp) || !Get_Nachweise_State(&state) ||
            !Write_NACHWEISE_STATE(file.fp, &state) ||
            !Write_Nachweisliste_2003(file.fp) ||
            !Write_NACHWEISE_ARGS(file.fp, selection ? &args : nullptr))
            return fail();
        if (!Close_Checked(&file)) return fail();
        if (!Run_Editor_Programm("VORDANEX.EXE", &file)) return fail();
    }

    if (!Open_Arbeitsdatei(&file, "r")) return fail();
    const int read = Read_Nachweisliste_2003(file.fp);
    if (read && selection) {
        // The objects of the selection belonged to the replaced list.
        selection->nachweis = Find_Nachweis_ByNr(AktuelleNachweisliste, args.nachweis);
        // These three are not looked up again, so they are cleared.
        selection->extremierung = nullptr;
        selection->lastkollektiv = nullptr;
        selection->gruppe = nullptr;
    }
    End_Arbeitsdatei(&file);
    return read ? 1 : 0;
}

// ---- Openers --------------------------------------------------------------------------------------

int Open_Einwirkungen_Editor(int list1, int list2, Einwirkung** action, Lastfall** load_case,
                             int* index1, int* index2) {
    EinwirkAuswahl selection;
    Init_EinwirkAuswahl(&selection, action ? *action : nullptr, load_case ? *load_case : nullptr);
    const int result = Run_Einwirkungen_Editor(&selection);
    // The caller's pointers are replaced only when both objects were found, so that action and
    // load case stay a matching pair.
    if (result && selection.einwirkung && selection.lastfall) {
        if (action) *action = selection.einwirkung;
        if (load_case) *load_case = selection.lastfall;
    }
    // The main window opens the editor without selection lists (both ids -1).
    Einwirkung* current = action ? *action : selection.einwirkung;
    // The lists are refilled even when the run gave 0.
    if (list1 >= 0) {
        const int index = Fill_Einwirkungen_Liste(list1, AktuellerEinwirkungsbaum, current, 3);
        if (index1) *index1 = index;
        // Takes the action that the list really shows at the index, so that the caller's pointer
        // and the visible entry agree. The second list is then filled with this action's load
        // cases, which is why the first list comes first.
        current = Get_Einwirkung_Listeneintrag(AktuellerEinwirkungsbaum, index, 3);
        if (action) *action = current;
        Change_Activity_PS(list1, 1);
    }
    if (list2 >= 0) {
        Lastfall* current_case = load_case ? *load_case : selection.lastfall;
        const int index = Fill_Lastfaelle_Liste(list2, current, current_case, 1);
        if (index2) *index2 = index;
        if (load_case) *load_case = Get_Lastfall_Listeneintrag(current, index, 1);
        Change_Activity_PS(list2, 1);
    }
    return result;
}

int Open_Einwirkungen_Editor_Plain(void) {
    return Open_Einwirkungen_Editor(-1, -1, nullptr, nullptr, nullptr, nullptr);
}

int Open_Einwirkungen_Editor_For_Einwirkung(Einwirkung* action) {
    // The address is that of the parameter, so a new selection does not reach the caller, whose
    // own pointer may refer to a record the editor removed.
    return Open_Einwirkungen_Editor(-1, -1, &action, nullptr, nullptr, nullptr);
}

int Open_Einwirkungen_Editor_For_Lastfall(Lastfall* load_case) {
    // The owner supplies the action; with a null load case the editor opens without a selection.
    Einwirkung* action = load_case ? load_case->owner : nullptr;
    return Open_Einwirkungen_Editor(-1, -1, &action, &load_case, nullptr, nullptr);
}

namespace {

// Builds the selection from the module's mode and filter. The selection updated by the run is
// dropped here, so callers learn only whether a list was read back.
int Open_Nachweise_Editor_With(Nachweis* proof, Extremierung* ex, Lastkollektiv* lk,
                               LastkollektivGruppe* group) {
    NachweisAuswahl selection = {};
    selection.modus = NachweisModulParameter.nachweisModus;
    selection.nachweis = proof;
    selection.extremierung = ex;
    selection.lastkollektiv = lk;
    selection.gruppe = group;
    selection.filter = NachweisModulParameter.nachweisFilter;
    return Run_Nachweise_Editor(&selection);
}

}  // namespace

int Open_Nachweise_Editor(Nachweis* proof) {
    return Open_Nachweise_Editor_With(proof, nullptr, nullptr, nullptr);
}

int Open_Nachweise_Editor_Plain(void) {
    return Open_Nachweise_Editor_With(nullptr, nullptr, nullptr, nullptr);
}

int Open_Nachweise_Editor_For_Extremierung(Extremierung* ex) {
    // The editor needs the proof as well as the part within it, so the owner is passed along; the
    // two openers below do the same.
    return Open_Nachweise_Editor_With(ex ? ex->owner : nullptr, ex, nullptr, nullptr);
}

int Open_Nachweise_Editor_For_Lastkollektiv(Lastkollektiv* lk) {
    return Open_Nachweise_Editor_With(lk ? lk->owner : nullptr, nullptr, lk, nullptr);
}

int Open_Nachweise_Editor_For_Gruppe(LastkollektivGruppe* group) {
    return Open_Nachweise_Editor_With(group ? group->owner : nullptr, nullptr, nullptr, group);
}

int Init_Nachweis_DefFile(void) {
    // Only the first call sets the name. Later calls give 1 whatever the first one returned, and a
    // name changed afterwards is not picked up.
    if (NachweisModulParameter.defDateiGemeldet) return 1;
    NachweisModulParameter.defDateiGemeldet = 1;
    return Set_Nachweis_Def_Name(NachweisModulParameter.defDateiName);
}

// ---- Picture buttons ------------------------------------------------------------------------------

namespace {

struct Farbe {
    int r, g, b;
};

// The position in the table is the digit used in the picture: a '2' there means {128, 128, 64}.
// Entry 1 is also handed to the drawing call as a separate colour.
const Farbe kEinwirkungenFarben[] = {{0, 0, 0},     {192, 192, 192}, {128, 128, 64}, {192, 160, 64},
                                     {224, 192, 64}, {0, 0, 255},     {255, 255, 255}};
const Farbe kNachweiseFarben[] = {{0, 0, 0},       {32, 128, 0},    {128, 128, 128},
                                  {224, 224, 224}, {176, 176, 176}, {255, 251, 240},
                                  {255, 0, 0},     {0, 255, 0}};

// The array out needs room for n indices. They refer to the palette in use at the time of the
// call.
void Compute_Farben(const Farbe* farben, int n, int* out) {
    for (int i = 0; i < n; ++i)
        out[i] = Nearest_Color_Index(farben[i].r, farben[i].g, farben[i].b);
}

// The tree pictures of the two buttons, 24 x 20 pixels, one character a pixel: '.' none, a digit
// the palette colour (the plane) of the pixel.
const int kBildBreite = 24, kBildHoehe = 20, kBildZeile = 3;
const char* const kEinwirkungenBild[kBildHoehe] = {
    "..2222..................", ".2444422222.......55....", ".2444444442.......55....",
    ".2333333332.......55....", ".2222222222.......55....", "..11111111....55555555..",
    "...0...........555555...", "...0............5555....", "...0.............55.....",
    "...0000.2222......0.....", "...0...244442222200000..", "...0...244444444201.....",
    "...0...233333333201.....", "...0...22222222221......", "...0....1111111111......",
    "...0000.2222............", ".......244442222........", ".......244444442........",
    ".......222222222........", "........1111111........."};
const char* const kNachweiseBild[kBildHoehe] = {
    "..2222222222............", "..2555555552222.........", "..25555555525332........",
    "..2500000555222224......", "..25555555555554........", "..2500000000055541......",
    "..255555555555541.....11", "..25000000055554.....117", "..2555555555555....117..",
    "..250000000005554..117..", "..255555555555554.117...", "..2500000555551155117...",
    "..255555555555511117....", "..25000000000051117.....", "..255555555555511744....",
    "..255555555555557544....", "..22222222222222224.....", "...44444444444444......."};

// One picture button: its size record, palette and tree picture.
struct BildKnopf {
    RasterPicture size;
    int farben[8];
    // Set once colours and planes are built; the static records below start with 0.
    int bereit;
    TreeViewImage bild;
    // The plane records in bild point into this array, so a filled record must not be copied or
    // moved.
    unsigned char ebenen[TREEVIEW_PLANES_MAX][kBildHoehe * kBildZeile];
};

BildKnopf g_einwirkungenKnopf;
BildKnopf g_nachweiseKnopf;

// One plane per palette colour from the character rows.
void Build_Bild(BildKnopf* knopf, const char* const* zeilen, int n) {
    // Needs farben filled beforehand, because each plane takes its colour from there.
    std::memset(knopf->ebenen, 0, sizeof knopf->ebenen);
    knopf->bild.planes = n;
    for (int e = 0; e < n; ++e) {
        TreeViewPlane& p = knopf->bild.plane[e];
        p.width = kBildBreite;
        p.height = kBildHoehe;
        p.bytes_per_row = kBildZeile;
        p.bits = knopf->ebenen[e];
        p.colour = knopf->farben[e];
    }
    for (int y = 0; y < kBildHoehe && zeilen[y]; ++y)
        for (int x = 0; x < kBildBreite && zeilen[y][x]; ++x) {
            // A '.' lies below '0' and gives -2, so the pixel is set in no plane. Otherwise the
            // leftmost pixel is the highest bit: x = 10, y = 2 falls in byte 2 * 3 + 1 = 7 with
            // mask 0x80 >> 2 = 0x20.
            int e = zeilen[y][x] - '0';
            if (e >= 0 && e < n)
                knopf->ebenen[e][y * kBildZeile + x / 8] |= (unsigned char)(0x80 >> (x % 8));
        }
}

int Add_Bild_Button(BildKnopf* knopf, const Farbe* farben, int n, const char* const* bild,
                    const char* comment, int x, int y, int width, int height, int sheet, int id) {
    // Stored in the static record because the button call receives its address. A second button
    // made from the same record overwrites this size.
    knopf->size.width = width;
    knopf->size.height = height;
    const int button = Add_Single_Button_to_PS(x, y, sheet, id, nullptr, &knopf->size, 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, comment);
    // Colours and planes are made for the first button only and reused later, so a palette changed
    // in between is not followed.
    if (!knopf->bereit) {
        Compute_Farben(farben, n, knopf->farben);
        Build_Bild(knopf, bild, n);
        knopf->bereit = 1;
    }
    // Drawn at the middle of the button, and before the layout is taken, so that the picture can
    // become part of it.
    Draw_TreeViewImage(&knopf->bild, x + width / 2, y + height / 2, knopf->farben[1]);
    Snap_Colored_Layout_of_Single_Button(button);
    return button;
}

}  // namespace

// The 7 must match the colour table, and it may not exceed the 8 places in farben.
int Add_Einwirkungen_Button(int x, int y, int width, int height, int sheet, int id) {
    return Add_Bild_Button(&g_einwirkungenKnopf, kEinwirkungenFarben, 7, kEinwirkungenBild,
                           "Einwirkungen und\nLastfälle bearbeiten", x, y, width, height, sheet,
                           id);
}

int Add_Nachweise_Button(int x, int y, int width, int height, int sheet, int id) {
    return Add_Bild_Button(&g_nachweiseKnopf, kNachweiseFarben, 8, kNachweiseBild,
                           "Nachweise und Last-\nkombinationen bearbeiten", x, y, width, height,
                           sheet, id);
}

// The caller provides at least 7 ints; a null pointer is ignored.
void Init_Einwirkungen_Button_Farben(int* colours) {
    if (colours) Compute_Farben(kEinwirkungenFarben, 7, colours);
}

// Needs room for 8 ints, one more than the actions button.
void Init_Nachweise_Button_Farben(int* colours) {
    if (colours) Compute_Farben(kNachweiseFarben, 8, colours);
}
