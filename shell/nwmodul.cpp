// The module's side of the proof component: handler tables of the load model, the proof-code
// filter, the module's settings and the openers of the two editors.
#include "shell/nwmodul.h"

#include <cstring>

#include "dozuriro/model/zelknchw_edit.h"
#include "bridge/options/br_objektauswahl.h"
#include "itools/ui_comment.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_wortarten.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/loadnchw_text.h"
#include "dozuriro/model/zelkgpfc.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "shell/bauteil.h"
#include "platform/msvcrt/msvcrt.h"
#include "bridge/proofs/qeltnchw.h"
#include "dozuriro/model/zelknwfc.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Actions, groups and load cases carry their own record as a non-null marker.
void* Own_Record(void* object) { return object; }
// Own_Record hands out the object itself as its user data, so there is no separate block to
// release; freeing it here would release the action, group or load case that holds it.
void No_Free(void*, const ObjDataOps*) {}
void* Read_Own_Record(FILE*, void* object) { return object; }
// Differs from Read_Own_Record in that a call without a stream yields null instead of the marker;
// only the group table uses it.
void* Read_Own_Record_If_Stream(FILE* fp, void* object) { return fp ? object : nullptr; }
// Puts no text into the stream, because the marker holds nothing of its own; the result is 1 for a
// given stream and 0 for a null one.
int Write_Nothing(FILE* fp, void*, const ObjDataOps*) { return fp != nullptr; }

// The four slot functions only adapt the typed record functions to the void pointer signatures of
// ObjDataOps, so a change to the record's handling belongs in the typed functions.
void* Create_Schnittgroessen_Slot(void* object) {
    return Create_Schnittgroessen(static_cast<LastfallDaten*>(object));
}
void Free_Schnittgroessen_Slot(void* data, const ObjDataOps*) {
    if (data) JUV_FREE(data);
}
void* Read_Schnittgroessen_Slot(FILE* fp, void* object) {
    return Read_Schnittgroessen(fp, static_cast<LastfallDaten*>(object));
}
int Write_Schnittgroessen_Slot(FILE* fp, void* data, const ObjDataOps*) {
    return Write_Schnittgroessen(fp, static_cast<LastfallSchnittgroessen*>(data));
}

// The getters further down return the addresses of these four tables, so everything of one kind
// shares a single table and a change to an entry affects all of them at once.
ObjDataOps EinwirkungOps = {0, Own_Record, No_Free, Read_Own_Record, Write_Nothing, {}};
ObjDataOps LastfallgruppeOps = {0, Own_Record, No_Free, Read_Own_Record_If_Stream, Write_Nothing, {}};
ObjDataOps LastfallOps = {0, Own_Record, No_Free, Read_Own_Record, Write_Nothing, {}};
// The code stored here is what Schnittgroessen_Of and Vorhandene_Schnittgroessen compare before
// they cast userData, so it has to stay tied to functions that produce a LastfallSchnittgroessen.
ObjDataOps SchnittgroessenOps = {SCHNITTGROESSEN_CODE, Create_Schnittgroessen_Slot,
                                 Free_Schnittgroessen_Slot, Read_Schnittgroessen_Slot,
                                 Write_Schnittgroessen_Slot, {}};

const LoadModelOpsFactory ModulLoadModelOps = {Get_Einwirkung_Data_Ops, Get_Lastfallgruppe_Data_Ops,
                                               Get_Lastfall_Data_Ops, Get_LastfallDaten_Ops};
// Groups: a generation rule reaches the calculation as the list of its generated collectives
// (type 0).
const NachweisOpsFactory ModulNachweisOps = {Null_Handler_Factory, Get_Nachweis_Data_Ops,
                                             Get_LastkollektivGruppe_TypeOps};

// Derives all three back pointers by climbing the owner chain from the item. An item whose owner
// is not yet set leaves lastfall and einwirkung null, so the owner must be in place first if they
// are needed.
void Link_Schnittgroessen(LastfallSchnittgroessen* record, LastfallDaten* item) {
    record->daten = item;
    record->lastfall = item ? item->owner : nullptr;
    record->einwirkung = record->lastfall ? record->lastfall->owner : nullptr;
}

LastfallSchnittgroessen* New_Schnittgroessen(void) {
    LastfallSchnittgroessen* record =
        static_cast<LastfallSchnittgroessen*>(JUV_MALLOC(sizeof(LastfallSchnittgroessen)));
    // The memset below and the callers use the pointer without a further test, so they rely on
    // this call not returning.
    if (!record) Exit_Memory_Shortage();
    std::memset(record, 0, sizeof *record);
    return record;
}

// The record of the load case's first data item, made when the load case has none; null when
// the item carries no internal forces.
LastfallSchnittgroessen* Schnittgroessen_Of(Lastfall* load_case) {
    LastfallDaten* item = Get_LastfallDaten(load_case, 0);
    if (!item) return Create_Lastfall_Schnittgroessen(load_case);
    // Another item code means userData has a different type, so the record is refused rather than
    // cast. No second item is added in that case, and the load case simply has no forces here.
    if (!item->ops || item->ops->code != SCHNITTGROESSEN_CODE) return nullptr;
    return static_cast<LastfallSchnittgroessen*>(item->userData);
}

struct SchnittgroessenWalk {
    SchnittgroessenVisitFct callback;
    void* user;
    int row;
};

int Count_One(Lastfall*, int*, void* user) {
    ++*static_cast<int*>(user);
    return 1;
}

// The row advances even when the callback is skipped, so it stays the load case's position in the
// walk. With three load cases whose second carries another kind of item, the callback sees rows 0
// and 2 and the walk ends with row 3.
int Visit_One(Lastfall* load_case, int*, void* user) {
    SchnittgroessenWalk* walk = static_cast<SchnittgroessenWalk*>(user);
    LastfallSchnittgroessen* record = Schnittgroessen_Of(load_case);
    if (record && walk->callback) walk->callback(load_case, walk->row, record->kraefte, walk->user);
    ++walk->row;
    return 1;
}

}  // namespace

ObjDataOps* Get_Einwirkung_Data_Ops(int32_t) { return &EinwirkungOps; }
ObjDataOps* Get_Lastfallgruppe_Data_Ops(int32_t) { return &LastfallgruppeOps; }
ObjDataOps* Get_Lastfall_Data_Ops(int32_t) { return &LastfallOps; }
ObjDataOps* Get_LastfallDaten_Ops(int32_t) { return &SchnittgroessenOps; }
ObjDataOps* Get_Nachweis_Data_Ops(int32_t) { return Get_Nwfc_Ops(); }

LastfallSchnittgroessen* Create_Schnittgroessen(LastfallDaten* item) {
    LastfallSchnittgroessen* record = New_Schnittgroessen();
    Link_Schnittgroessen(record, item);
    return record;
}

// The words the writer writes are the ones the word kinds take.
static_assert(Wortarten[WA_SCHNITTGROESSEN_ANZAHL].bereiche[0][0] == SCHNITTGROESSEN, "");
static_assert(Wortarten[WA_LASTFALLDATEN_CODE].bereiche[0][0] == SCHNITTGROESSEN_CODE, "");

// Both parts start with a count: the text "1 7" followed by "6 10 0 0 0 250 0" gives art 7, N 10
// and My 250. Once a step fails, ok stays false and skips all later reads, the half-filled record
// is released and the result is null.
LastfallSchnittgroessen* Read_Schnittgroessen(FILE* fp, LastfallDaten* item) {
    if (!fp) return nullptr;
    LastfallSchnittgroessen* record = New_Schnittgroessen();
    int n = 0;
    bool ok = Scan_Words(fp, " %d", &n) == 1 && Check_Wortart(0, n, WA_SCHNITTGROESSEN_GANZE);
    for (int i = 0; ok && i < n; ++i) {
        int value = 0;
        ok = Scan_Words(fp, " %d", &value) == 1;
        // Only the first integer word is kept; further ones are still read so that the stream
        // stands at the second count afterwards.
        if (ok && i == 0) record->art = value;
    }
    int m = 0;
    ok = ok && Scan_Words(fp, " %d", &m) == 1 && Check_Wortart(0, m, WA_SCHNITTGROESSEN_ANZAHL);
    for (int i = 0; ok && i < m; ++i) {
        double value = 0.0;
        ok = Scan_Words(fp, " %lf", &value) == 1;
        // The index test keeps a count above six from writing past kraefte; surplus values are
        // consumed and dropped, and forces not supplied stay 0 from New_Schnittgroessen.
        if (ok && i < SCHNITTGROESSEN) record->kraefte[i] = value;
    }
    if (!ok) {
        JUV_FREE(record);
        return nullptr;
    }
    Link_Schnittgroessen(record, item);
    return record;
}

int Write_Schnittgroessen(FILE* fp, const LastfallSchnittgroessen* record) {
    if (!fp || !record) return 0;
    // The leading 1 is the number of integer words that follow, which Read_Schnittgroessen reads
    // as its first count; adding a word means raising it.
    bool ok = crt_fprintf(fp, "%d", 1) >= 0 && crt_fprintf(fp, " %d", record->art) >= 0 &&
              crt_fprintf(fp, "\n") >= 0 && crt_fprintf(fp, "%d", SCHNITTGROESSEN) >= 0;
    // Four decimals are written, so a force of 12.34567 comes back from the text as 12.3457.
    for (int i = 0; ok && i < SCHNITTGROESSEN; ++i) ok = crt_fprintf(fp, " %.4lf", record->kraefte[i]) >= 0;
    ok = ok && crt_fprintf(fp, "\n") >= 0;
    // The error flag also covers a failure left on the stream by earlier writes, so 1 means that
    // the stream shows no error so far.
    return ok && !std::ferror(fp) ? 1 : 0;
}

LastfallSchnittgroessen* Create_Lastfall_Schnittgroessen(Lastfall* load_case) {
    if (!load_case) return nullptr;
    LastfallSchnittgroessen* record = New_Schnittgroessen();
    // The item receives the record as its user data, and from here on the failure paths must
    // release the record exactly once: directly when no item came back, otherwise by the item's
    // table or by hand.
    LastfallDaten* item = Create_LastfallDaten(SCHNITTGROESSEN_CODE, record, load_case);
    if (!item) {
        JUV_FREE(record);
        return nullptr;
    }
    if (!Append_LastfallDaten(load_case, item)) {
        // The item frees its user data only through a table.
        if (!item->ops || !item->ops->free) JUV_FREE(record);
        Free_LastfallDaten(item);
        return nullptr;
    }
    // The owner has to be set before linking, because Link_Schnittgroessen takes the load case and
    // its action from it.
    item->owner = load_case;
    Link_Schnittgroessen(record, item);
    return record;
}

void Free_Schnittgroessen_Record(LastfallSchnittgroessen* record) {
    if (!record) return;
    if (record->daten)
        Delete_LastfallDaten(record->daten);
    else
        JUV_FREE(record);
}

int Count_Lastfaelle(void) {
    if (!AktuellerEinwirkungsbaum) return 0;
    int count = 0;
    Visit_Lastfaelle(AktuellerEinwirkungsbaum, Count_One, &count);
    return count;
}

// The callback gets the record's own force array, so what it writes there changes the load case.
// With a null callback the walk still creates missing records and counts the rows.
int Visit_Schnittgroessen(SchnittgroessenVisitFct callback, void* user) {
    if (!AktuellerEinwirkungsbaum) return 0;
    SchnittgroessenWalk walk = {callback, user, 0};
    Visit_Lastfaelle(AktuellerEinwirkungsbaum, Visit_One, &walk);
    return walk.row;
}

// The three globals are read at each call, so the answer follows a change of code family, category
// or tendons without registering the filter again.
int Is_Nachweiscode_Zulaessig(int code) {
    return Check_Bruecke_Nachweiscode(NormVorher, FbKategorie, SpannstahlAnzahl, code, nullptr, 0);
}

// A proof type of the module's definitions; without them (their box shown once) no type is
// judged until the module is set up again.
int Is_Nachweistyp_Bekannt(int32_t code) {
    if (!Nachweis_Def_Geladen() && !Read_Nachweis_Def()) {
        // Clearing the hook keeps later checks made through it from trying to read the definitions
        // again; the 1 lets the current code pass as known.
        NachweistypBekannt = nullptr;
        return 1;
    }
    return Find_Nachweis_Typ(code) != nullptr;
}

void Init_Nachweis_Modul(void) {
    Register_LoadModel_Module_Ops(&ModulLoadModelOps);
    Register_Nachweis_Module_Ops(&ModulNachweisOps);
    NachweisModulParameter.einwirkModus = 8;
    NachweisModulParameter.einwirkTyp = 5;
    NachweisModulParameter.schalter = 1;
    NachweisModulParameter.defDateiName = "NACH0035.DEF";
    NachweisModulParameter.nachweisModus = 128;
    NachweisModulParameter.nachweisFilter = Is_Nachweiscode_Zulaessig;
    // Runs after defDateiName has been assigned, so the file name is already in place.
    Init_Nachweis_DefFile();
    NachweistypBekannt = Is_Nachweistyp_Bekannt;
}

int Edit_Einwirkungen_Norm(void) {
    // The editor works on the current norm set, so the one belonging to InpDaten.norm is made
    // current first and stored back under the same norm afterwards, whatever the editor returned.
    // The four locals only receive the editor's outputs and are dropped.
    Set_Aktuellen_NormSatz(InpDaten.norm);
    Einwirkung* action = nullptr;
    Lastfall* load_case = nullptr;
    int index1 = 0, index2 = 0;
    const int result = Open_Einwirkungen_Editor(-1, -1, &action, &load_case, &index1, &index2);
    Store_Aktuellen_NormSatz(InpDaten.norm);
    return result;
}

int Edit_Nachweise_Norm(void) {
    Set_Aktuellen_NormSatz(InpDaten.norm);
    const int result = Open_Nachweise_Editor(nullptr);
    Store_Aktuellen_NormSatz(InpDaten.norm);
    return result;
}

namespace {

struct TabellenWalk {
    const SchnittgroessenSpalten* columns;
    int row;
};

// The forces of the load case's first data item when it carries internal forces, else null.
const LastfallSchnittgroessen* Vorhandene_Schnittgroessen(const Lastfall* load_case) {
    // Unlike Schnittgroessen_Of, this lookup creates nothing, so filling a table leaves the action
    // tree unchanged.
    const LastfallDaten* item = Get_LastfallDaten(load_case, 0);
    if (!item || !item->ops || item->ops->code != SCHNITTGROESSEN_CODE) return nullptr;
    return static_cast<const LastfallSchnittgroessen*>(item->userData);
}

int Fill_Row(Lastfall* load_case, int*, void* user) {
    TabellenWalk* walk = static_cast<TabellenWalk*>(user);
    const SchnittgroessenSpalten* c = walk->columns;
    const LastfallSchnittgroessen* record = Vorhandene_Schnittgroessen(load_case);
    Fill_Doub_Column_of_Tabel(c->nummer, walk->row, static_cast<double>(load_case->header.id));
    Fill_Text_Column_of_Tabel(c->name, walk->row,
                              load_case->header.name ? load_case->header.name : "");
    // A load case without a record still gets its row, with 0 in each shown force column. Only the
    // force columns may be negative; the number and name columns are used unchecked.
    for (int i = 0; i < SCHNITTGROESSEN; ++i)
        if (c->kraft[i] >= 0)
            Fill_Doub_Column_of_Tabel(c->kraft[i], walk->row, record ? record->kraefte[i] : 0.0);
    ++walk->row;
    return 1;
}

// Rows are matched by position in the walk, not by the number shown in the table, so the tree must
// hold the same load cases in the same order as when the table was filled. A load case inserted at
// the front in between would take the forces of the former first one and shift all the others.
// Forces whose column is left out keep their value in the record.
int Read_Row(Lastfall* load_case, int*, void* user) {
    TabellenWalk* walk = static_cast<TabellenWalk*>(user);
    LastfallSchnittgroessen* record = Schnittgroessen_Of(load_case);
    for (int i = 0; record && i < SCHNITTGROESSEN; ++i)
        if (walk->columns->kraft[i] >= 0)
            record->kraefte[i] = Get_Doub_Column_of_Tabel(walk->columns->kraft[i], walk->row);
    ++walk->row;
    return 1;
}

}  // namespace

int Fill_Schnittgroessen_Tabelle(const SchnittgroessenSpalten* columns) {
    if (!AktuellerEinwirkungsbaum || !columns) return 0;
    TabellenWalk walk = {columns, 0};
    Visit_Lastfaelle(AktuellerEinwirkungsbaum, Fill_Row, &walk);
    return walk.row;
}

int Read_Schnittgroessen_Tabelle(const SchnittgroessenSpalten* columns) {
    if (!AktuellerEinwirkungsbaum || !columns) return 0;
    TabellenWalk walk = {columns, 0};
    Visit_Lastfaelle(AktuellerEinwirkungsbaum, Read_Row, &walk);
    return walk.row;
}
