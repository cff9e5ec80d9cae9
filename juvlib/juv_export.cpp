// Host export format: sections, export objects, parameter records, documents and labels.
#include "juvlib/juv_export.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

// Writes and reads the parts of a text export: a header object, the action tree with its proof
// list, the export objects up to an end object, and the parameter records. Read_JUVExport_Document
// takes the sections in that order, because each record's key is resolved against objects and load
// combinations that must already be loaded. Operations of the model are reached through this
// table, which starts with empty entries; Ask supplies a fallback while an entry is not
// registered. Resolved records only borrow their pointers into the document, so they are usable
// while its objects, tree and proofs live. Value getters and label builders then work on those
// resolved records.
JUVExportModellDienste JUVExportModell = {};

namespace {

// A reference rather than a copy, so entries registered after start-up are seen here; const keeps
// the code below from changing the table.
const JUVExportModellDienste& Modell = JUVExportModell;

// Wrapping R in Same keeps the fallback argument out of template deduction. R comes from the entry
// alone, so a plain nullptr or 0 can be passed as the fallback for any pointer or int result.
template <typename T>
struct Same {
    using type = T;
};

// An entry of the model's table, or the answer of an unregistered one.
template <typename R, typename... P, typename... A>
R Ask(R (*entry)(P...), typename Same<R>::type unregistered, A... args)
{
    // The arguments are converted to the entry's parameter types only in this call. An entry
    // returning void cannot go through Ask, since the fallback parameter would then have type
    // void.
    return entry ? entry(args...) : unregistered;
}

// Keyword texts such as these become part of written files; changing one changes what later
// readers of the file find.
const char kEndName[] = "End_Of_JUVExportBlock";
const char kHeaderName[] = "JUVExportObject_Header";
const char kUnknown[] = "????";
// Turning angles up to this size, in radians, count as zero in Get_JUVExport_Location_Frame, so
// the axes stay exactly as stored.
const double kAngleMin = 1e-10;

// The leading 1 is the code written with an object, and Read_JUVExport_Object attaches this table
// again when it reads that code. The address matters too: Has_Default_Data compares against it, so
// a copy of the table would not be recognised.
ObjDataOps kDefaultOps = {1,       Create_JUVExport_Data, Free_JUVExport_Data,
                          Read_JUVExport_Data, Write_JUVExport_Data, {nullptr}};

// ---- Load-combination types ------------------------------------------------------------------

struct LoadcombType {
    // First word of the container label, the record's outer level (action, proof or summary).
    const char* class_word;
    // First word of the load-combination label; empty for types 0 and 9.
    const char* kind_word;
    // Label bits that are always added to the caller's flags: 1 drops the number, 2 drops the
    // name.
    int container_flags;
    // Same bits for the load-combination label, plus 4, which allows the bracketed text. Type 3
    // has 6: the number stays, the name goes and the bracket may appear.
    int loadcomb_flags;
    // Sort position inside a class, used by Compare_JUVExportParams. It differs from the type
    // number on purpose of order: type 10 has 1001 and so comes before type 4 with 1002.
    int rank;
};

// The row index is the type number stored in key word 3, so rows must not be reordered and a new
// type can only be added at the end. The bound check in Loadcomb_Type has to grow with the table.
const LoadcombType kLoadcombTypes[11] = {
    {"System", "", 3, 3, 1},
    {"Einwirkung", "Lastfall", 0, 0, 2},
    {"Einwirkung", "Imperfektion", 0, 0, 103},
    {"Einwirkung", "Einwirkung", 0, 6, 4},
    {"Nachweis", "Extremierung", 0, 4, 1002},
    {"Nachweis", "Lastkollektiv", 0, 0, 1003},
    {"Nachweis", "Generierung", 0, 4, 1011},
    {"Nachweis", "Generierung", 0, 6, 1012},
    {"Nachweis", "Zusammenfassung Nachweis", 0, 6, 2001},
    {"Zusammenfassung", "", 3, 7, 3001},
    {"Nachweis", "Extremierung", 0, 4, 1001},
};

const LoadcombType* Loadcomb_Type(int32_t type)
{
    // An unknown type gives null, and callers must handle that: the comparison uses rank 0, the
    // labels use a placeholder or an empty text.
    return type >= 0 && type <= 10 ? &kLoadcombTypes[type] : nullptr;
}

// Class of a load-combination type in the ordering of parameter records.
int Loadcomb_Class(int32_t type)
{
    // Types 1 to 3 are found in the action tree and have an action as container.
    if (type >= 1 && type <= 3)
        return 1;
    // These types have a proof as container. Type 10 belongs here although its number lies after
    // the summary type 9.
    if ((type >= 4 && type <= 8) || type == 10)
        return 2;
    // Class 3 is the summary over the whole proof list; type 0 and unknown types share class 0.
    return type == 9 ? 3 : 0;
}

// ---- Value tables ----------------------------------------------------------------------------

const JUVExportValueRow kLocalRows[13] = {
    {"ur", "mm", 12},   {"us", "mm", 13},   {"ut", "mm", 14},   {"vr", "\x89", 15},
    {"vs", "\x89", 16}, {"vt", "\x89", 17}, {"APr", "kN", 18},  {"APs", "kN", 19},
    {"APt", "kN", 20},  {"AMr", "kN/m", 21}, {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};

// The row position is the index of the value in a record's reals, while the last column is the
// code callers ask for. Code 6 is row 6 here, but in the local table code 18 is row 6. Both tables
// keep code 24 in row 12, the index that Get_JUVExportParam_Kmod reads directly.
const JUVExportValueRow kMemberRows[13] = {
    {"ul", "mm", 0},        {"um", "mm", 1},        {"un", "mm", 2},
    {"vl", "\x89", 3},      {"vm", "\x89", 4},      {"vn", "\x89", 5},
    {"N", "kN", 6},         {"V\xC1", "kN", 7},     {"V\xD3", "kN", 8},
    {"T", "kN/m", 9},       {"M\xC1", "kN/m", 10},  {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24},
};

// Index 0 serves kinds 0 and 2, index 1 kinds 1 and 3. The count of 13 must match the row arrays,
// because Find_JUVExport_Value_Index runs up to it.
const JUVExportValueTable kValueTables[2] = {{2, 13, kLocalRows}, {2, 13, kMemberRows}};

// ---- Small helpers ---------------------------------------------------------------------------

const JUVParamHeader* Header_Of(const void* record)
{
    // Valid only for records that begin with a JUVParamHeader; the cast checks nothing. Actions,
    // load cases, proofs, groups and the proof list itself are all read this way.
    return static_cast<const JUVParamHeader*>(record);
}

// A missing record counts as -1, so in the comparisons it sorts before records numbered from 0
// upward.
int32_t Number_Of(const void* record)
{
    return record ? Header_Of(record)->number : -1;
}

// Null record and null name both become an empty string, so callers can test the first character
// without a null check.
const char* Name_Of(const void* record)
{
    return record && Header_Of(record)->name ? Header_Of(record)->name : "";
}

int Compare_Ints(int32_t a, int32_t b)
{
    // Comparing instead of subtracting avoids signed overflow, for example with a large negative
    // and a large positive number.
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Key word 6 selects the value table and tells whether the record carries the extra kind entries.
int32_t Kind_Of(const JUVExportParam* param)
{
    return param->head.key[6];
}

// For kinds 2 and 3 the getters read kmod from real 12, an integer from slot 0 and texts from
// slots 0 and 1. For other kinds these getters give 0 or null without looking into the vector.
bool Has_Kind_Texts(const JUVExportParam* param)
{
    return Kind_Of(param) == 2 || Kind_Of(param) == 3;
}

// Must hold before object->data may be cast to JUVExportData: with another ops table, or none, the
// pointer can refer to something else.
bool Has_Default_Data(const JUVExportObject* object)
{
    return object && object->data && object->ops == &kDefaultOps;
}

bool Write_Ok(FILE* fp, int printed)
{
    // Fits fprintf, fputs and fputc alike, as each reports failure with a negative value. The
    // stream's error flag stays set, so an earlier failed write also makes every later check fail.
    return printed >= 0 && !ferror(fp);
}

// A label into the caller's buffer, or the static one.
const char* Put_Label(char* buf, int size, const char* text)
{
    // One buffer shared by all label functions. A text returned from it lasts only until the next
    // label call without a buffer, so two such results cannot be used in one printf.
    static char label[JUV_EXPORT_LABEL_SIZE + 1];
    if (!buf || size <= 0) {
        buf = label;
        size = sizeof label;
    }
    crt_snprintf(buf, static_cast<size_t>(size), "%s", text);
    return buf;
}

// The group of a collective for types 5 and 6, else null.
void* Collective_Group(int32_t type, void* loadcomb)
{
    // Other types give null before the cast, because for them loadcomb does not point to a
    // Lastkollektiv.
    if ((type == 5 || type == 6) && loadcomb)
        return Ask(Modell.lastkollektiv_gruppe, nullptr, static_cast<Lastkollektiv*>(loadcomb));
    return nullptr;
}

// Gives the extremization above a type 10 record. The type is tested first, since the cast is only
// valid for that type.
void* Parent_Extremization(int32_t type, void* loadcomb)
{
    if (type == 10 && loadcomb)
        return Ask(Modell.extremierung_parent, nullptr, static_cast<Extremierung*>(loadcomb));
    return nullptr;
}

// ---- Handler factories of the export ---------------------------------------------------------

ObjDataOps* No_Handler(int32_t)
{
    return nullptr;
}

// Every slot answers null, so the action tree is read and written without handlers for additional
// data.
const LoadModelOpsFactory kExportLoadFactory = {No_Handler, No_Handler, No_Handler, No_Handler};

// Fits the write slot of an ops table but receives the group itself where other tables get their
// data. Without a registered exporter it reports 0, which is a failed write.
int Write_Gruppe_Export_Slot(FILE* fp, LastkollektivGruppe* group, void*, const ObjDataOps*)
{
    return Ask(Modell.gruppe_exportieren, 0, fp, group);
}

// The group type's table, copied once, with the export writer in its write slot.
ObjDataOps* Export_Gruppe_Ops(int32_t)
{
    static ObjDataOps ops;
    // Set only after the template was copied. While no template is registered each call returns
    // null and the next one tries again; after the copy, a template registered later has no
    // effect.
    static bool made = false;
    if (!made) {
        const ObjDataOps* source = Ask(Modell.gruppen_vorlage, nullptr);
        if (!source)
            return nullptr;
        // Works on a copy, so the model's own table keeps its normal writer and only the export
        // uses the other one.
        ops = *source;
        // The group table's write slot takes the group (the proof model casts it back).
        ops.write = reinterpret_cast<decltype(ops.write)>(
            reinterpret_cast<ObjDataFct>(Write_Gruppe_Export_Slot));
        made = true;
    }
    return &ops;
}

// Only the group slot has a handler; the other two leave their records without one.
const NachweisOpsFactory kExportProofFactory = {No_Handler, No_Handler, Export_Gruppe_Ops};

// ---- Load-combination search -----------------------------------------------------------------

struct Search {
    // The initializer in Find_JUVExportParam_Loadcomb fills these fields by position, type before
    // id, although the key stores the id first.
    int32_t type;
    int32_t id;
    // Both results start as null and are set together on a hit; the search counts as successful
    // only when neither is null.
    void* found;
    void* container;
};

// Ids are compared without the type, so the caller must already have picked the right sort of
// record.
bool Id_Is(const void* record, int32_t id)
{
    return record && Header_Of(record)->id == id;
}

// Answers 1 for a miss and 0 for the hit that filled the search, as the other two visitors do.
int Visit_Search_Lastfall(Lastfall* load_case, int*, void* user)
{
    Search* s = static_cast<Search*>(user);
    if (!Id_Is(load_case, s->id))
        return 1;
    s->found = load_case;
    // The container is the action the load case belongs to. Without it the whole search fails,
    // even though the load case was found.
    s->container = Ask(Modell.lastfall_einwirkung, nullptr, load_case);
    return 0;
}

int Visit_Search_Einwirkung(Einwirkung* action, int*, void* user)
{
    Search* s = static_cast<Search*>(user);
    if (!Id_Is(action, s->id))
        return 1;
    // An action is its own container, so both labels and both number comparisons use the same
    // record.
    s->found = s->container = action;
    return 0;
}

// The record of the search's type and id inside one proof, or null.
void* Find_In_Proof(const Search* s, Nachweis* proof)
{
    // Each type names a different level below the proof, so the same id can occur on several
    // levels without being mixed up.
    switch (s->type) {
    case 4:
        for (int i = 0, n = Ask(Modell.count_extremierungen, 0, proof); i < n; ++i)
            if (Extremierung* e = Ask(Modell.get_extremierung, nullptr, proof, i);
                Id_Is(e, s->id))
                return e;
        break;
    case 10:
        for (int i = 0, n = Ask(Modell.count_extremierungen, 0, proof); i < n; ++i) {
            Extremierung* e = Ask(Modell.get_extremierung, nullptr, proof, i);
            // A null entry is skipped and does not end the search, here and for the groups of type
            // 6.
            if (!e)
                continue;
            for (int k = 0, m = Ask(Modell.count_sub_extremierungen, 0, e); k < m; ++k)
                if (Extremierung* sub = Ask(Modell.get_sub_extremierung, nullptr, e, k);
                    Id_Is(sub, s->id))
                    return sub;
        }
        break;
    case 5:
        // Type 5 covers collectives held directly by the proof; those inside groups are type 6 and
        // are found by walking the groups.
        for (int i = 0, n = Ask(Modell.count_lastkollektive, 0, proof); i < n; ++i)
            if (Lastkollektiv* c = Ask(Modell.get_lastkollektiv, nullptr, proof, i);
                Id_Is(c, s->id))
                return c;
        break;
    case 6:
        for (int i = 0, n = Ask(Modell.count_gruppen, 0, proof); i < n; ++i) {
            LastkollektivGruppe* g = Ask(Modell.get_gruppe, nullptr, proof, i);
            if (!g)
                continue;
            for (int k = 0, m = Ask(Modell.count_gruppe_lastkollektive, 0, g); k < m; ++k)
                if (Lastkollektiv* c = Ask(Modell.get_gruppe_lastkollektiv, nullptr, g, k);
                    Id_Is(c, s->id))
                    return c;
        }
        break;
    case 7:
        for (int i = 0, n = Ask(Modell.count_gruppen, 0, proof); i < n; ++i)
            if (LastkollektivGruppe* g = Ask(Modell.get_gruppe, nullptr, proof, i); Id_Is(g, s->id))
                return g;
        break;
    case 8:
        // Type 8 means the proof as a whole, so only its own id is compared.
        return Id_Is(proof, s->id) ? proof : nullptr;
    default:
        break;
    }
    return nullptr;
}

int Visit_Search_Nachweis(Nachweis* proof, int*, void* user)
{
    Search* s = static_cast<Search*>(user);
    if (!proof)
        return 1;
    void* found = Find_In_Proof(s, proof);
    if (!found)
        return 1;
    s->found = found;
    // The container is the proof even for a record nested in a group or an extremization. The
    // level between is fetched later through Collective_Group or Parent_Extremization.
    s->container = proof;
    return 0;
}

// ---- Objects ---------------------------------------------------------------------------------

void Free_Export_Object_List(JUVPtrArray* list)
{
    // Going from the last index down keeps the remaining indexes valid while items are taken out.
    // The list itself survives empty and can be filled again.
    for (int i = Get_JUVPtrArray_Count(list) - 1; i >= 0; --i)
        Free_JUVExport_Object(static_cast<JUVExportObject*>(Remove_JUVPtrArray_Item(list, i)));
}

void Free_Export_Param_List(JUVPtrArray* list)
{
    for (int i = Get_JUVPtrArray_Count(list) - 1; i >= 0; --i)
        Free_JUVExportParam(static_cast<JUVExportParam*>(Remove_JUVPtrArray_Item(list, i)));
}

// Allocates with malloc because Free_JUVExport_Object releases the object text with free, not with
// JUV_FREE.
char* Copy_Text(const char* text)
{
    // The length excludes the terminator, hence n + 1 in both places: "abc" takes 4 bytes.
    const size_t n = strlen(text);
    char* copy = static_cast<char*>(malloc(n + 1));
    if (copy)
        memcpy(copy, text, n + 1);
    return copy;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Sections, header, end objects

const char* Get_JUVExport_Section_Name(int index)
{
    switch (index) {
    case JUV_EXPORT_HEADER: return "#DXP_HEADER";
    case JUV_EXPORT_EINWNCHW: return "#DXP_EINWNCHW";
    case JUV_EXPORT_OBJECTS: return "#DXP_OBJECTS";
    case JUV_EXPORT_PARAM: return "#DXP_PARAM";
    // An unknown index still gives a printable keyword, so neither the writer nor the search has
    // to deal with null.
    default: return "#DXP_??????";
    }
}

int Write_JUVExport_Section(FILE* fp, int index)
{
    // The section name is put on a line of its own, as Find_JUVExport_Section looks for a whole
    // keyword line.
    if (!fp)
        return 0;
    return Write_Ok(fp, crt_fprintf(fp, "\n%s\n", Get_JUVExport_Section_Name(index))) ? 1 : 0;
}

int Find_JUVExport_Section(FILE* fp, int index, int from_start)
{
    return Seek_Keyword_Line(fp, Get_JUVExport_Section_Name(index), from_start);
}

JUVExportObject* Create_JUVExportObject_Header(void)
{
    JUVExportObject* object =
        Create_JUVExport_Object(JUV_EXPORT_HEADER_OBJECT, 1, 0, kHeaderName, 0, nullptr);
    if (!object)
        return nullptr;
    // The layout of 3 integers, no reals and 6 texts is fixed; Read_JUVExportObject_Header brings
    // the vector to the same size. Resizing has to come before the direct slot accesses below.
    if (!Resize_JUVParamVector(&object->vector, 3, 0, 6)) {
        Free_JUVExport_Object(object);
        return nullptr;
    }
    object->vector.ints[0] = 1;
    object->vector.ints[1] = CurOb_Application_Number();
    object->vector.ints[2] = CurOb_Object_Id();
    const char* texts[6] = {CurOb_Filername(),    CurOb_Basicname(),    CurOb_Suffixname(),
                            CurOb_Programname(),  CurOb_Programstring(), CurOb_Versionstring()};
    // A null source text leaves its slot unset, but a failed copy discards the object, so no
    // header is returned with a text lost.
    for (int i = 0; i < 6; ++i)
        if (texts[i] && !(object->vector.texts[i] = JUV_STRDUP(texts[i]))) {
            Free_JUVExport_Object(object);
            return nullptr;
        }
    return object;
}

int Write_JUVExport_Header(FILE* fp, const JUVExportObject* header)
{
    if (!fp)
        return 0;
    // A header passed in stays with the caller; without one a temporary header is built from the
    // current application data and freed after writing.
    if (header)
        return Write_JUVExport_Object(fp, header);
    JUVExportObject* made = Create_JUVExportObject_Header();
    if (!made)
        return 0;
    const int r = Write_JUVExport_Object(fp, made);
    Free_JUVExport_Object(made);
    return r;
}

JUVExportObject* Read_JUVExportObject_Header(FILE* fp)
{
    JUVExportObject* object = Read_JUVExport_Object(fp);
    if (!object)
        return nullptr;
    // Any other object type here means the section does not start with a header, and the read
    // object is thrown away.
    if (object->header.type != JUV_EXPORT_HEADER_OBJECT ||
        !Resize_JUVParamVector(&object->vector, 3, 0, 6)) {
        Free_JUVExport_Object(object);
        return nullptr;
    }
    return object;
}

int Write_JUVExport_End(FILE* fp, int index)
{
    // Created on the first successful call and kept for all later ones, so only its number changes
    // between sections.
    static JUVExportObject* end = nullptr;
    if (!fp)
        return 0;
    if (!end && !(end = Create_JUVExport_Object(JUV_EXPORT_END_OBJECT, index, -1, kEndName, 0,
                                                nullptr)))
        return 0;
    // The number names the section being closed. Read_JUVExport_Document stops on the object's
    // type alone and does not compare this number.
    end->header.number = index;
    return Write_JUVExport_Object(fp, end);
}

// ---------------------------------------------------------------------------------------------
// Export objects

JUVExportObject* Create_JUVExport_Object(int32_t type, int32_t number, int32_t id,
                                         const char* name, int selector, void* data)
{
    JUVExportObject* object =
        static_cast<JUVExportObject*>(JUV_CALLOC(1, sizeof(JUVExportObject)));
    if (!object)
        return nullptr;
    Init_JUVParamHeader(&object->header);
    Init_JUVParamVector(&object->vector);
    bool made_data = false;
    // Selector 1 gives the object the default ops and thereby ownership of its data. With another
    // selector the data pointer is stored without ops, and Free_JUVExport_Object will not release
    // it.
    if (selector == 1) {
        object->ops = &kDefaultOps;
        if (!data) {
            data = Create_JUVExport_Data(object);
            made_data = true;
            if (!data) {
                // Freeing the bare structure is enough here, since the header and the vector have
                // only been initialised.
                JUV_FREE(object);
                return nullptr;
            }
        }
    }
    object->data = data;
    if (!Set_JUVParamHeader(type, number, id, name, &object->header)) {
        // Only data made in this function is released on failure; data passed in still belongs to
        // the caller when null is returned.
        if (made_data)
            Free_JUVExport_Data(data, object->ops);
        Free_JUVParamHeader(&object->header);
        JUV_FREE(object);
        return nullptr;
    }
    return object;
}

void Free_JUVExport_Object(JUVExportObject* object)
{
    if (!object)
        return;
    // Data is released through its own ops, as only they know its layout. This must happen before
    // the structure holding both pointers is freed.
    if (object->ops && object->ops->free && object->data)
        object->ops->free(object->data, object->ops);
    Free_JUVParamHeader(&object->header);
    Free_JUVParamVector(&object->vector);
    free(object->text);
    JUV_FREE(object);
}

// Writes header, code line, vector, optional text with its end keyword, then data with its end
// keyword; Read_JUVExport_Object expects exactly this order. A failure returns 0 but may leave a
// partly written object in the stream.
int Write_JUVExport_Object(FILE* fp, const JUVExportObject* object)
{
    if (!fp || !object)
        return 0;
    if (fputc('\n', fp) == EOF || !Write_JUVParamHeader(fp, &object->header))
        return 0;
    int32_t code = object->ops ? object->ops->code : 0;
    // Type code and text flag share one number, so the reader knows before the text starts whether
    // to expect one. An ops code must therefore not use the flag's bit.
    if (object->text)
        code |= JUV_EXPORT_TEXT_FLAG;
    if (!Write_Ok(fp, crt_fprintf(fp, "%d\n", code)) ||
        !Write_JUVParamVector(fp, &object->vector))
        return 0;
    if (object->text) {
        // By now the flag is already written, so a text that cannot follow has to make the whole
        // write fail.
        if (!JUVTextBloecke.schreiben)
            return 0;
        JUVTextBloecke.schreiben(fp, object->text);
        if (!Write_Ok(fp, fputs("#DXP_OBJECT_EOC\n", fp)))
            return 0;
    }
    if (object->ops) {
        if (object->ops->write && !object->ops->write(fp, object->data, object->ops))
            return 0;
        // The end keyword depends on the code, not on the data, and the reader looks for it
        // whenever the code is not 0. Both conditions have to stay alike.
        if (object->ops->code != 0 && !Write_Ok(fp, fputs("\n#DXP_OBJECT_EOD\n", fp)))
            return 0;
    }
    return ferror(fp) ? 0 : 1;
}

JUVExportObject* Read_JUVExport_Object(FILE* fp)
{
    if (!fp)
        return nullptr;
    JUVExportObject* object =
        static_cast<JUVExportObject*>(JUV_CALLOC(1, sizeof(JUVExportObject)));
    if (!object)
        return nullptr;
    Init_JUVParamHeader(&object->header);
    Init_JUVParamVector(&object->vector);
    // From here on ok guards each step, so after the first failure nothing more is read and the
    // single exit below frees whatever was built.
    bool ok = Read_JUVParamHeader(fp, &object->header) == 1;
    int code = 0;
    ok = ok && fscanf(fp, " %d", &code) == 1;
    // The flag is tested first and then removed, so that code can be compared with 1 and 0
    // afterwards.
    const bool has_text = (code & JUV_EXPORT_TEXT_FLAG) != 0;
    code &= ~JUV_EXPORT_TEXT_FLAG;
    ok = ok && Read_JUVParamVector(fp, 0, 0, 0, &object->vector, 1) == 1;
    if (ok && has_text) {
        object->text = JUVTextBloecke.lesen ? JUVTextBloecke.lesen(fp) : nullptr;
        // Without a registered reader a flagged object is rejected. A null result from the reader
        // is no error by itself; what counts is that the end keyword is found.
        ok = JUVTextBloecke.lesen && Seek_Keyword_Line(fp, "#DXP_OBJECT_EOC", 0) == 1;
    }
    // Only code 1 is understood. For another nonzero code the object is kept without ops and data,
    // and the search for the end keyword below passes over its content.
    if (ok && code == 1) {
        object->ops = &kDefaultOps;
        object->data = Read_JUVExport_Data(fp, object);
        ok = object->data != nullptr;
    }
    if (ok && code != 0)
        ok = Seek_Keyword_Line(fp, "#DXP_OBJECT_EOD", 0) == 1;
    if (!ok) {
        Free_JUVExport_Object(object);
        return nullptr;
    }
    return object;
}

int Set_JUVExport_Object_Text(JUVExportObject* object, const char* text)
{
    if (!object)
        return 0;
    char* copy = nullptr;
    // Null and an empty text both remove the stored one. The copy is made before the old text is
    // freed, so a failed allocation leaves the object unchanged, and passing the object's own text
    // works.
    if (text && text[0] && !(copy = Copy_Text(text)))
        return 0;
    free(object->text);
    object->text = copy;
    return 1;
}

// The pointer belongs to the object and ends with the next Set_JUVExport_Object_Text or with the
// object.
const char* Get_JUVExport_Object_Text(const JUVExportObject* object)
{
    return object ? object->text : nullptr;
}

void* Create_JUVExport_Data(void*)
{
    JUVExportData* data = static_cast<JUVExportData*>(JUV_MALLOC(sizeof(JUVExportData)));
    if (!data)
        return nullptr;
    // Flags 0 means that no vector follows in the file, so fresh data is written as the flags line
    // alone.
    data->flags = 0;
    Init_JUVParamVector(&data->vector);
    return data;
}

void Free_JUVExport_Data(void* data, const ObjDataOps*)
{
    JUVExportData* d = static_cast<JUVExportData*>(data);
    if (!d)
        return;
    Free_JUVParamVector(&d->vector);
    JUV_FREE(d);
}

int Write_JUVExport_Data(FILE* fp, void* data, const ObjDataOps*)
{
    const JUVExportData* d = static_cast<const JUVExportData*>(data);
    if (!fp || !d)
        return 0;
    if (!Write_Ok(fp, crt_fprintf(fp, "%d\n", d->flags)))
        return 0;
    // The vector is written only when its bit is set, and Read_JUVExport_Data uses the same bit to
    // decide whether to read one.
    if ((d->flags & JUV_EXPORT_DATA_VECTOR) && !Write_JUVParamVector(fp, &d->vector))
        return 0;
    return 1;
}

void* Read_JUVExport_Data(FILE* fp, void* object)
{
    if (!fp)
        return nullptr;
    JUVExportData* d = static_cast<JUVExportData*>(Create_JUVExport_Data(object));
    if (!d)
        return nullptr;
    bool ok = fscanf(fp, " %d", &d->flags) == 1;
    if (ok && (d->flags & JUV_EXPORT_DATA_VECTOR))
        ok = Read_JUVParamVector(fp, 0, 0, 0, &d->vector, 1) == 1;
    if (!ok) {
        Free_JUVExport_Data(d, nullptr);
        return nullptr;
    }
    return d;
}

// ---------------------------------------------------------------------------------------------
// Action tree and proof list

int Write_JUVExport_EinwNchw(FILE* fp, Einwirkungsbaum* tree, Nachweisliste* proofs)
{
    if (!fp)
        return 0;
    // Starts at 1, so writing neither tree nor list counts as success; a failed tree prevents the
    // list from being written.
    int r = 1;
    if (tree)
        r = Ask(Modell.baum_schreiben, 0, fp, tree, &kExportLoadFactory);
    if (r && proofs)
        r = Ask(Modell.liste_schreiben, 0, fp, proofs, &kExportProofFactory);
    return r;
}

int Read_JUVExport_EinwNchw(FILE* fp, Einwirkungsbaum** tree, Nachweisliste** proofs)
{
    // Outputs are cleared before any check, so after a failure the caller holds null and not an
    // old pointer.
    if (tree)
        *tree = nullptr;
    if (proofs)
        *proofs = nullptr;
    if (!fp)
        return 0;
    Einwirkungsbaum* read_tree = nullptr;
    if (tree) {
        read_tree = Ask(Modell.baum_lesen, nullptr, fp, &kExportLoadFactory);
        if (!read_tree)
            return 0;
    }
    // The list is read against a tree: the one just read or, if the caller asked for none, the
    // model's current tree.
    Nachweisliste* list =
        Ask(Modell.liste_lesen, nullptr, fp, tree ? read_tree : Ask(Modell.aktueller_baum, nullptr),
            &kExportProofFactory);
    if (!list) {
        // The tree has not been handed out yet, so it is released here. The entry is tested
        // directly instead of through Ask.
        if (read_tree && Modell.baum_freigeben)
            Modell.baum_freigeben(read_tree);
        return 0;
    }
    if (tree)
        *tree = read_tree;
    if (proofs)
        *proofs = list;
    else
        Ask(Modell.liste_freigeben, 0, list);
    return 1;
}

void Free_JUVExport_EinwNchw(Einwirkungsbaum* tree, Nachweisliste* proofs)
{
    // The proof list goes first because it was read against the tree.
    if (proofs)
        Ask(Modell.liste_freigeben, 0, proofs);
    if (tree && Modell.baum_freigeben)
        Modell.baum_freigeben(tree);
}

// ---------------------------------------------------------------------------------------------
// Documents

int Init_JUVExport_Document(JUVExportDocument* doc)
{
    if (!doc)
        return 0;
    // Overwrites the fields without looking at them, so the document may be raw memory, but one
    // already filled must be freed before.
    doc->path[0] = '\0';
    doc->header = nullptr;
    doc->tree = nullptr;
    doc->proofs = nullptr;
    doc->objects = Create_JUVPtrArray(0);
    doc->params = Create_JUVPtrArray(0);
    // If one of the two lists cannot be made, 0 is returned and the other stays in the document
    // for Free_JUVExport_Document.
    return doc->objects && doc->params ? 1 : 0;
}

// Empties both lists but keeps them, along with header, tree and proofs, so the document can be
// filled again.
void Clear_JUVExport_Document_Lists(JUVExportDocument* doc)
{
    if (!doc)
        return;
    Free_Export_Object_List(doc->objects);
    Free_Export_Param_List(doc->params);
}

void Free_JUVExport_Document(JUVExportDocument* doc)
{
    if (!doc)
        return;
    // Records are still in the list while objects, tree and proofs go. That works because
    // Free_JUVExportParam releases only the record's own vector and never follows its borrowed
    // pointers.
    Free_JUVExport_Object(doc->header);
    Free_JUVExport_EinwNchw(doc->tree, doc->proofs);
    Clear_JUVExport_Document_Lists(doc);
    Destroy_JUVPtrArray(doc->objects);
    Destroy_JUVPtrArray(doc->params);
    doc->path[0] = '\0';
    doc->header = nullptr;
    doc->tree = nullptr;
    doc->proofs = nullptr;
    doc->objects = nullptr;
    doc->params = nullptr;
}

int Read_JUVExport_Document(const char* path, const int32_t* pattern, JUVExportDocument* doc,
                            JUVExportAcceptFct accept, void* user)
{
    if (!doc)
        return 0;
    // Initialises the document first, so every later failure can end in Free_JUVExport_Document,
    // which then sees only null or valid fields.
    if (!Init_JUVExport_Document(doc) || !path ||
        !crt_fullpath(doc->path, path, static_cast<int>(sizeof doc->path))) {
        Free_JUVExport_Document(doc);
        return 0;
    }
    FILE* fp = fopen(doc->path, "r");
    if (!fp) {
        Free_JUVExport_Document(doc);
        return 0;
    }
    // Only the header is searched from the start of the file; the other sections are looked for
    // from the current position, so they must follow in the fixed order.
    bool ok = Find_JUVExport_Section(fp, JUV_EXPORT_HEADER, 1) &&
              (doc->header = Read_JUVExportObject_Header(fp)) != nullptr;
    ok = ok && Find_JUVExport_Section(fp, JUV_EXPORT_EINWNCHW, 0) &&
         Read_JUVExport_EinwNchw(fp, &doc->tree, &doc->proofs);
    ok = ok && Find_JUVExport_Section(fp, JUV_EXPORT_OBJECTS, 0);
    while (ok) {
        JUVExportObject* object = Read_JUVExport_Object(fp);
        if (!object) {
            ok = false;  // the end object is missing
        } else if (object->header.type == JUV_EXPORT_END_OBJECT) {
            Free_JUVExport_Object(object);
            break;
        } else if (!Ask(Modell.objlist_append, 0, doc->objects, object)) {
            // An object that the list did not take still belongs to this function.
            Free_JUVExport_Object(object);
            ok = false;
        }
    }
    if (ok) {
        // Gives the order type, number, id. The records hold pointers to the objects and not
        // indexes, so later reordering does not disturb them.
        Sort_JUVPtrArray(doc->objects, Compare_JUVExport_Objects);
        ok = Find_JUVExport_Section(fp, JUV_EXPORT_PARAM, 0) == 1;
    }
    while (ok) {
        JUVExportParam* param = Create_JUVExportParam();
        if (!param) {
            ok = false;
            break;
        }
        if (!Read_JUVExportParam(fp, pattern, param)) {
            Free_JUVExportParam(param);
            // No further matching record ends the loop with ok still set, so an export without
            // records is accepted. A record that cannot be read ends it in the same way.
            break;
        }
        param->object = Find_JUVExportParam_Obj(param->head.key, doc);
        // Object first, then load combination, then table, then the caller's accept. The callback
        // thus sees a fully resolved record, and an answer of 0 drops it.
        bool keep = param->object != nullptr &&
                    Find_JUVExportParam_Loadcomb(param->head.key, doc, &param->container,
                                                 &param->loadcomb);
        keep = keep && (param->table = Get_JUVExport_Value_Table(Kind_Of(param))) != nullptr;
        keep = keep && (!accept || accept(param, user));
        // A record that cannot be resolved is skipped and reading goes on; only a failed append
        // makes the whole document fail.
        if (!keep) {
            Free_JUVExportParam(param);
        } else if (!Ask(Modell.objlist_append, 0, doc->params, param)) {
            Free_JUVExportParam(param);
            ok = false;
        }
    }
    fclose(fp);
    if (!ok) {
        Free_JUVExport_Document(doc);
        return 0;
    }
    // Sorting has to wait until all records are resolved, as the comparison reads numbers from
    // their objects and containers.
    Sort_JUVPtrArray(doc->params, Compare_JUVExportParams);
    return 1;
}

// On success the document frees the object later, so it must be a heap object from this module and
// the caller must let go of it. After 0 the caller still owns it. The new object is not sorted in.
int Append_JUVExport_Document_Object(JUVExportDocument* doc, JUVExportObject* object)
{
    return doc ? Ask(Modell.objlist_append, 0, doc->objects, object) : 0;
}

// Ownership returns to the caller. Records in the document that point to this object keep their
// pointer, so they have to be removed before the object is freed.
JUVExportObject* Remove_JUVExport_Document_Object(JUVExportDocument* doc, int index)
{
    return doc ? static_cast<JUVExportObject*>(
                     Ask(Modell.objlist_remove, nullptr, doc->objects, index))
               : nullptr;
}

// Answers 0 for a null document and also while no list service is registered, even if the list has
// entries.
int Count_JUVExport_Document_Objects(const JUVExportDocument* doc)
{
    return doc ? Ask(Modell.objlist_count, 0, doc->objects) : 0;
}

// Answers -1 for a null document or an unregistered service.
int Find_JUVExport_Document_Object_Index(const JUVExportDocument* doc,
                                         const JUVExportObject* object)
{
    return doc ? Ask(Modell.objlist_index, -1, doc->objects, object) : -1;
}

JUVExportObject* Get_JUVExport_Document_Object(const JUVExportDocument* doc, int index)
{
    return doc ? static_cast<JUVExportObject*>(
                     Ask(Modell.objlist_item, nullptr, doc->objects, index))
               : nullptr;
}

// Puts the object at a chosen place without regard to the sorted order set up by the reader.
int Insert_JUVExport_Document_Object(JUVExportDocument* doc, int index, JUVExportObject* object)
{
    return doc ? Ask(Modell.objlist_insert, 0, doc->objects, index, object) : 0;
}

int Swap_JUVExport_Document_Objects(JUVExportDocument* doc, int a, int b)
{
    return doc ? Ask(Modell.objlist_swap, 0, doc->objects, a, b) : 0;
}

JUVExportObject* Find_JUVExport_Document_Object_ById(const JUVExportDocument* doc, int32_t id)
{
    return doc ? static_cast<JUVExportObject*>(Ask(Modell.objlist_by_id, nullptr, doc->objects, id))
               : nullptr;
}

JUVExportObject* Find_JUVExport_Document_Object_ByNr(const JUVExportDocument* doc,
                                                     int32_t number)
{
    return doc ? static_cast<JUVExportObject*>(
                     Ask(Modell.objlist_by_nr, nullptr, doc->objects, number))
               : nullptr;
}

JUVExportObject* Find_JUVExport_Document_Object_ByName(const JUVExportDocument* doc,
                                                       const char* name)
{
    return doc ? static_cast<JUVExportObject*>(
                     Ask(Modell.objlist_by_name, nullptr, doc->objects, name))
               : nullptr;
}

// Replaces the order by type, number and id. Find_JUVExport_Object still works afterwards, as it
// scans the list and does not rely on sorting.
int Sort_JUVExport_Document_Objects_ById(JUVExportDocument* doc)
{
    return doc && Ask(Modell.objlist_sort_by_id, nullptr, doc->objects) ? 1 : 0;
}

// Follows the ownership rule of objects: the document frees the record once it was taken. The
// record's object and load combination are not resolved here and must be set by the caller.
int Append_JUVExport_Document_Param(JUVExportDocument* doc, JUVExportParam* param)
{
    return doc ? Ask(Modell.objlist_append, 0, doc->params, param) : 0;
}

// The caller must free the returned record, but the object, container and load combination it
// points to remain with the document.
JUVExportParam* Remove_JUVExport_Document_Param(JUVExportDocument* doc, int index)
{
    return doc ? static_cast<JUVExportParam*>(
                     Ask(Modell.objlist_remove, nullptr, doc->params, index))
               : nullptr;
}

int Count_JUVExport_Document_Params(const JUVExportDocument* doc)
{
    return doc ? Ask(Modell.objlist_count, 0, doc->params) : 0;
}

int Find_JUVExport_Document_Param_Index(const JUVExportDocument* doc, const JUVExportParam* param)
{
    return doc ? Ask(Modell.objlist_index, -1, doc->params, param) : -1;
}

JUVExportParam* Get_JUVExport_Document_Param(const JUVExportDocument* doc, int index)
{
    return doc ? static_cast<JUVExportParam*>(Ask(Modell.objlist_item, nullptr, doc->params, index))
               : nullptr;
}

int Insert_JUVExport_Document_Param(JUVExportDocument* doc, int index, JUVExportParam* param)
{
    return doc ? Ask(Modell.objlist_insert, 0, doc->params, index, param) : 0;
}

int Swap_JUVExport_Document_Params(JUVExportDocument* doc, int a, int b)
{
    return doc ? Ask(Modell.objlist_swap, 0, doc->params, a, b) : 0;
}

// ---------------------------------------------------------------------------------------------
// Lookups and ordering

int Match_JUVExport_Object(const JUVExportObject* object, const int32_t* key)
{
    // Needs id and type together, as key words 0 and 1 hold them; an id alone may occur for
    // several types.
    return object && key && object->header.id == key[0] && object->header.type == key[1] ? 1 : 0;
}

JUVExportObject* Find_JUVExport_Object(int32_t type, int32_t id, const JUVExportDocument* doc)
{
    if (!doc)
        return nullptr;
    // Builds a key in the order id, type, the reverse of this function's parameters; the other
    // words play no part in the match.
    const int32_t key[JUV_EXPORT_KEY_WORDS] = {id, type, -1, -1, -1, -1, -1};
    for (int i = 0, n = Get_JUVPtrArray_Count(doc->objects); i < n; ++i) {
        JUVExportObject* object =
            static_cast<JUVExportObject*>(Get_JUVPtrArray_Item(doc->objects, i));
        if (Match_JUVExport_Object(object, key))
            return object;
    }
    return nullptr;
}

JUVExportObject* Find_JUVExportParam_Obj(const int32_t* key, const JUVExportDocument* doc)
{
    if (!key)
        return nullptr;
    JUVExportObject* object = Find_JUVExport_Object(key[1], key[0], doc);
    // The message goes out for each unresolved record, and Read_JUVExport_Document then skips that
    // record.
    if (!object)
        crt_printf("Find_JUVExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return object;
}

// Turns key word 3 (type) and word 2 (id) into the record's container and load combination. Both
// outputs are null unless the search succeeds, and either output pointer may be null.
int Find_JUVExportParam_Loadcomb(const int32_t* key, const JUVExportDocument* doc,
                                 void** container, void** object)
{
    if (container)
        *container = nullptr;
    if (object)
        *object = nullptr;
    if (!key)
        return 0;
    Search s = {key[3], key[2], nullptr, nullptr};
    // Success with both outputs null, so a caller must not take a result of 1 as proof of a
    // container.
    if (s.type == 0)
        return 1;  // "System": no load combination is named
    if (doc) {
        switch (s.type) {
        case 1:
        case 2:
            if (doc->tree)
                Ask(Modell.visit_lastfaelle, 0, doc->tree, Visit_Search_Lastfall, &s);
            break;
        case 3:
            if (doc->tree)
                Ask(Modell.visit_einwirkungen, 0, doc->tree, Visit_Search_Einwirkung, &s);
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 10:
            if (doc->proofs)
                Ask(Modell.visit_nachweise, 0, doc->proofs, Visit_Search_Nachweis, &s);
            break;
        case 9:
            // The summary stands for the whole proof list, so the id is not compared and only a
            // missing list fails.
            s.found = s.container = doc->proofs;
            break;
        default:
            break;
        }
    }
    if (!s.found || !s.container) {
        crt_printf("Find_JUVExportParam_Loadcomb: (type=%d, ID=%d) nicht gefunden\n", key[3],
                   key[2]);
        return 0;
    }
    if (container)
        *container = s.container;
    if (object)
        *object = s.found;
    return 1;
}

int Compare_JUVExport_Objects(const void* a, const void* b)
{
    // The sort passes the list items themselves and not addresses of slots, as qsort would, so one
    // cast is enough.
    const JUVParamHeader& x = static_cast<const JUVExportObject*>(a)->header;
    const JUVParamHeader& y = static_cast<const JUVExportObject*>(b)->header;
    if (int c = Compare_Ints(x.type, y.type))
        return c;
    if (int c = Compare_Ints(x.number, y.number))
        return c;
    return Compare_Ints(x.id, y.id);
}

int Compare_JUVExportParams(const void* a, const void* b)
{
    const JUVExportParam* x = static_cast<const JUVExportParam*>(a);
    const JUVExportParam* y = static_cast<const JUVExportParam*>(b);
    const int32_t* kx = x->head.key;
    const int32_t* ky = y->head.key;
    if (int c = Compare_Ints(kx[1], ky[1]))
        return c;
    if (int c = Compare_Ints(Number_Of(x->object), Number_Of(y->object)))
        return c;
    // Records with a container come before those without, so for one object the "System" records
    // are last.
    if (!x->container != !y->container)
        return x->container ? -1 : 1;
    const int32_t tx = kx[3], ty = ky[3];
    // The class goes before the container number, so the numbers compared next belong to the same
    // sort of container: actions with actions, proofs with proofs.
    if (int c = Compare_Ints(Loadcomb_Class(tx), Loadcomb_Class(ty)))
        return c;
    if (int c = Compare_Ints(Number_Of(x->container), Number_Of(y->container)))
        return c;

    auto is_group_type = [](int32_t t) { return t == 6 || t == 7; };
    auto is_extr_type = [](int32_t t) { return t == 4 || t == 10; };
    // Keeps a group and its collectives together: type 7 is the group itself, type 6 is led to its
    // group first. The rank then puts the collectives (1011) before the group (1012).
    if (is_group_type(tx) && is_group_type(ty)) {
        const void* gx = tx == 7 ? x->loadcomb : Collective_Group(tx, x->loadcomb);
        const void* gy = ty == 7 ? y->loadcomb : Collective_Group(ty, y->loadcomb);
        if (int c = Compare_Ints(Number_Of(gx), Number_Of(gy)))
            return c;
    } else if (is_extr_type(tx) && is_extr_type(ty)) {
        const void* ex = tx == 10 ? Parent_Extremization(tx, x->loadcomb) : x->loadcomb;
        const void* ey = ty == 10 ? Parent_Extremization(ty, y->loadcomb) : y->loadcomb;
        if (int c = Compare_Ints(Number_Of(ex), Number_Of(ey)))
            return c;
    }
    const LoadcombType* lx = Loadcomb_Type(tx);
    const LoadcombType* ly = Loadcomb_Type(ty);
    if (int c = Compare_Ints(lx ? lx->rank : 0, ly ? ly->rank : 0))
        return c;

    const void* nx = Collective_Group(tx, x->loadcomb);
    const void* ny = Collective_Group(ty, y->loadcomb);
    // Records of types 5 and 6 use the number of their group if they have one, otherwise their
    // own.
    if (int c = Compare_Ints(Number_Of(nx ? nx : x->loadcomb), Number_Of(ny ? ny : y->loadcomb)))
        return c;
    if (int c = Compare_Ints(kx[4], ky[4]))
        return c;
    // Words 4 and 5 decide last, so two records compare as equal when these match as well.
    return Compare_Ints(kx[5], ky[5]);
}

// ---------------------------------------------------------------------------------------------
// Parameter records

JUVExportParam* Create_JUVExportParam(void)
{
    JUVExportParam* param = static_cast<JUVExportParam*>(JUV_MALLOC(sizeof(JUVExportParam)));
    if (param)
        Init_JUVExportParam(param);
    return param;
}

void Init_JUVExportParam(JUVExportParam* param)
{
    if (!param)
        return;
    Init_JUVExportParam_Head(&param->head);
    param->object = nullptr;
    param->container = nullptr;
    param->loadcomb = nullptr;
    param->table = nullptr;
}

void Init_JUVExportParam_Head(JUVExportParamHead* head)
{
    if (!head)
        return;
    // -1 marks an unset word; in a pattern the same value accepts anything.
    for (int32_t& word : head->key)
        word = -1;
    Init_JUVParamVector(&head->vector);
}

int Resize_JUVExportParam(JUVExportParam* param, int n_int, int n_real, int n_text)
{
    return param ? Resize_JUVExportParam_Head(&param->head, n_int, n_real, n_text) : 0;
}

int Resize_JUVExportParam_Head(JUVExportParamHead* head, int n_int, int n_real, int n_text)
{
    return head ? Resize_JUVParamVector(&head->vector, n_int, n_real, n_text) : 0;
}

void Free_JUVExportParam_Vector(JUVExportParam* param)
{
    if (param)
        Free_JUVExportParam_Head_Vector(&param->head);
}

void Free_JUVExportParam_Head_Vector(JUVExportParamHead* head)
{
    if (head)
        Free_JUVParamVector(&head->vector);
}

// Frees the vector and the record but nothing it points to, as those belong to the document.
void Free_JUVExportParam(JUVExportParam* param)
{
    if (!param)
        return;
    Free_JUVExportParam_Vector(param);
    JUV_FREE(param);
}

// The line that starts a record. Find_JUVExportParam_Marker looks for it, so a reader can pass
// over records it does not want without parsing them.
int Write_JUVExportParam_Marker(FILE* fp)
{
    return fp && Write_Ok(fp, fputs("\n<DXP\n", fp)) ? 1 : 0;
}

int Find_JUVExportParam_Marker(FILE* fp, int from_start)
{
    return Seek_Keyword_Line(fp, "<DXP", from_start);
}

int Write_JUVExportParam_Key(FILE* fp, const int32_t* key)
{
    if (!fp || !key)
        return 0;
    // Words are separated by a bar, with none before the first, for example 12|3|4|5|0|-1|2.
    for (int i = 0; i < JUV_EXPORT_KEY_WORDS; ++i)
        if (!Write_Ok(fp, crt_fprintf(fp, "%s%d", i == 0 ? "" : "|", key[i])))
            return 0;
    return Write_Ok(fp, fputc('\n', fp)) ? 1 : 0;
}

int Read_JUVExportParam_Key(FILE* fp, int32_t* key)
{
    if (!key)
        return 0;
    for (int i = 0; i < JUV_EXPORT_KEY_WORDS; ++i)
        key[i] = -1;
    if (!fp)
        return 0;
    for (int i = 0; i < JUV_EXPORT_KEY_WORDS; ++i) {
        int value = 0;
        if (fscanf(fp, "%d", &value) != 1)
            return 0;
        key[i] = value;
        int c = fgetc(fp);
        // Accepts line ends of carriage return and line feed as well as a plain line feed.
        if (c == '\r')
            c = fgetc(fp);
        // Has to come before the check for the last word: at the line end nothing may be skipped,
        // or Skip_Line would swallow the first line of the vector that follows.
        if (c == '\n')
            return 1;
        if (i == JUV_EXPORT_KEY_WORDS - 1) {
            // Surplus content after the last word is ignored, so longer keys remain readable.
            Skip_Line(fp);
            return 1;
        }
        if (c != '|')
            return 0;
    }
    return 1;
}

int Write_JUVExportParam(FILE* fp, const JUVExportParam* param)
{
    if (!fp || !param)
        return 0;
    // Marker, key and vector are joined by &&, so nothing more is written after a failed part.
    return Write_JUVExportParam_Marker(fp) && Write_JUVExportParam_Key(fp, param->head.key) &&
                   Write_JUVParamVector(fp, &param->head.vector)
               ? 1
               : 0;
}

int Read_JUVExportParam(FILE* fp, const int32_t* pattern, JUVExportParam* param)
{
    if (!fp || !param)
        return 0;
    for (;;) {
        if (!Find_JUVExportParam_Marker(fp, 0))
            return 0;
        int32_t key[JUV_EXPORT_KEY_WORDS];
        if (!Read_JUVExportParam_Key(fp, key))
            return 0;
        // The key is read into a local array, so a record that does not match leaves the caller's
        // param untouched and the search moves to the next marker.
        if (!Match_JUVExportParam_Key(key, pattern))
            continue;
        // The old vector is released first, so one param can be reused for many reads. It must
        // have been initialised before the first one.
        Free_JUVParamVector(&param->head.vector);
        memcpy(param->head.key, key, sizeof key);
        if (!Read_JUVParamVector(fp, 0, 0, 0, &param->head.vector, 1)) {
            Free_JUVParamVector(&param->head.vector);
            return 0;
        }
        return 1;
    }
}

int Match_JUVExportParam_Key(const int32_t* key, const int32_t* pattern)
{
    if (!pattern)
        return 1;
    if (!key)
        return 0;
    for (int i = 0; i < JUV_EXPORT_KEY_WORDS; ++i)
        if (pattern[i] != -1 && pattern[i] != key[i])
            return 0;
    return 1;
}

int32_t Get_JUVExportParam_Key(const JUVExportParam* param, int word)
{
    // Out of range gives 0, which can also be a real key value, so the result does not reveal a
    // wrong index.
    if (!param || word < 0 || word >= JUV_EXPORT_KEY_WORDS)
        return 0;
    return param->head.key[word];
}

int32_t Get_JUVExportParam_Int(const JUVExportParam* param, int index)
{
    return param ? Get_JUVParamVector_Int(&param->head.vector, index) : 0;
}

double Get_JUVExportParam_Real(const JUVExportParam* param, int index)
{
    return param ? Get_JUVParamVector_Real(&param->head.vector, index) : 0.0;
}

const char* Get_JUVExportParam_String(const JUVExportParam* param, int index)
{
    return Get_JUVParamVector_String(param ? &param->head.vector : nullptr, index);
}

const JUVExportValueTable* Get_JUVExport_Value_Table(int kind)
{
    // Only the table depends on this pairing; the difference between 0 and 2, or 1 and 3, lies in
    // the additional kind entries.
    if (kind == 0 || kind == 2)
        return &kValueTables[0];
    if (kind == 1 || kind == 3)
        return &kValueTables[1];
    return nullptr;
}

const JUVExportValueTable* Get_JUVExportParam_Value_Table(const JUVExportParam* param)
{
    return param ? Get_JUVExport_Value_Table(Kind_Of(param)) : nullptr;
}

int Find_JUVExport_Value_Index(const JUVExportValueTable* table, int32_t code)
{
    if (!table || !table->rows)
        return -1;
    for (int i = 0; i < table->count; ++i)
        if (table->rows[i].code == code)
            return i;
    return -1;
}

const JUVExportValueRow* Find_JUVExport_Value_Entry(const JUVExportValueTable* table,
                                                    int32_t code)
{
    const int i = Find_JUVExport_Value_Index(table, code);
    return i < 0 ? nullptr : &table->rows[i];
}

int Get_JUVExportParam_Values(const JUVExportParam* param, const int32_t* codes, int n,
                              double* values)
{
    if (!param || !values || n <= 0)
        return 0;
    // Without codes the first n reals are copied in stored order, and no table is needed.
    if (!codes) {
        for (int i = 0; i < n; ++i)
            values[i] = Get_JUVExportParam_Real(param, i);
        return 1;
    }
    // Records from a document already carry their table; for others it is derived from the kind in
    // the key.
    const JUVExportValueTable* table =
        param->table ? param->table : Get_JUVExportParam_Value_Table(param);
    for (int i = 0; i < n; ++i) {
        const int row = Find_JUVExport_Value_Index(table, codes[i]);
        values[i] = row < 0 ? 0.0 : Get_JUVExportParam_Real(param, row);
    }
    // With codes but no table, all values are set to 0.0 and the result is 0. A code missing from
    // an existing table also gives 0.0, but the result stays 1.
    return table ? 1 : 0;
}

double Get_JUVExportParam_Kmod(const JUVExportParam* param)
{
    // Both value tables list kmod in row 12, yet the value is handed out only for kinds 2 and 3.
    return param && Has_Kind_Texts(param) ? Get_JUVExportParam_Real(param, 12) : 0.0;
}

int32_t Get_JUVExportParam_Kind_Int(const JUVExportParam* param)
{
    return param && Has_Kind_Texts(param) ? Get_JUVExportParam_Int(param, 0) : 0;
}

const char* Get_JUVExportParam_Name(const JUVExportParam* param)
{
    // A negative word 4 means there is no name even for kinds 2 and 3. The bracket in the
    // load-combination label follows the same rule.
    if (!param || param->head.key[4] < 0 || !Has_Kind_Texts(param))
        return nullptr;
    return Get_JUVExportParam_String(param, 1);
}

const char* Get_JUVExportParam_Key_Text(const JUVExportParam* param)
{
    return param && Has_Kind_Texts(param) ? Get_JUVExportParam_String(param, 0) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Object values and labels

int32_t Get_JUVExport_Object_Int(const JUVExportObject* object, int32_t type, int index)
{
    // What an index means depends on the object type, so the caller states the type it expects and
    // gets 0 for any other.
    if (!object || object->header.type != type)
        return 0;
    return Get_JUVParamVector_Int(&object->vector, index);
}

double Get_JUVExport_Object_Real(const JUVExportObject* object, int32_t type, int index)
{
    if (!object || object->header.type != type)
        return 0.0;
    return Get_JUVParamVector_Real(&object->vector, index);
}

const char* Get_JUVExport_Object_String(const JUVExportObject* object, int32_t type, int index)
{
    if (!object || object->header.type != type)
        return Get_JUVParamVector_String(nullptr, 0);
    return Get_JUVParamVector_String(&object->vector, index);
}

int32_t Get_JUVExport_Location_Index(const JUVExportObject* object)
{
    // Sections and points both keep this value in integer 2; other types have no such index and
    // give 0.
    if (!object || (object->header.type != JUV_EXPORT_SECTION &&
                    object->header.type != JUV_EXPORT_POINT))
        return 0;
    return Get_JUVParamVector_Int(&object->vector, 2);
}

int Get_JUVExport_Section_Data(const JUVExportObject* object, JUVExportSectionData* section)
{
    // Cleared up front, so the caller never sees old content, whatever the result is.
    if (section)
        memset(section, 0, sizeof *section);
    if (!Has_Default_Data(object))
        return 0;
    const JUVExportData* d = static_cast<const JUVExportData*>(object->data);
    if (section && object->header.type == JUV_EXPORT_SECTION &&
        (d->flags & JUV_EXPORT_DATA_VECTOR)) {
        for (int i = 0; i < 5; ++i)
            section->ints[i] = Get_JUVParamVector_Int(&d->vector, i);
        for (int i = 0; i < 8; ++i)
            section->reals[i] = Get_JUVParamVector_Real(&d->vector, i);
        const char* text = Get_JUVParamVector_String(&d->vector, 0);
        crt_snprintf(section->text, sizeof section->text, "%s", text ? text : "");
    }
    // Means only that the object has default data. The structure stays zeroed if the object is no
    // section or its vector bit is not set. With a null section the function serves as a plain
    // test.
    return 1;
}

int Set_JUVExport_Section_Data(JUVExportObject* object, const JUVExportSectionData* section)
{
    if (!Has_Default_Data(object) || object->header.type != JUV_EXPORT_SECTION)
        return 0;
    JUVExportData* d = static_cast<JUVExportData*>(object->data);
    // The sizes of 5, 8 and 1 match the loops in Get_JUVExport_Section_Data; both sides must
    // change together.
    if (!Resize_JUVParamVector(&d->vector, 5, 8, 1))
        return 0;
    Clear_JUVParamVector(&d->vector);
    if (!section) {
        // A null section removes the values: without the bit the writer leaves out the vector and
        // the getter returns zeros.
        d->flags &= ~JUV_EXPORT_DATA_VECTOR;
        return 1;
    }
    for (int i = 0; i < 5; ++i)
        d->vector.ints[i] = section->ints[i];
    for (int i = 0; i < 8; ++i)
        d->vector.reals[i] = section->reals[i];
    char text[JUV_EXPORT_SECTION_TEXT_SIZE];
    // Cuts the text to the size of the structure's field, so what is stored can be read back in
    // full.
    crt_snprintf(text, sizeof text, "%s", section->text);
    if (!(d->vector.texts[0] = JUV_STRDUP(text)))
        return 0;
    // Set last, so a failed text copy does not mark new data as having a vector.
    d->flags |= JUV_EXPORT_DATA_VECTOR;
    return 1;
}

// Fills 12 doubles: the origin in 0 to 2 and three axes in 3 to 11. Mode 0 gives the stored axes,
// mode 1 the stored axes turned by the section's angle, mode 2 the unit axes turned by it. Points
// ignore the mode.
int Get_JUVExport_Location_Frame(const JUVExportObject* object, double* f, int mode,
                                 int transpose)
{
    if (!f)
        return 0;
    static const double kIdentity[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The unit frame is written first, so a null object (result 0) or an object of another type
    // (result 1) still leaves usable axes.
    memcpy(f, kIdentity, sizeof kIdentity);
    if (!object)
        return 0;
    const JUVParamVector* v = &object->vector;
    if (object->header.type == JUV_EXPORT_SECTION) {
        for (int i = 0; i < 3; ++i)
            f[i] = Get_JUVParamVector_Real(v, 1 + i);
        const double a = Get_JUVParamVector_Real(v, 13);
        const bool turned = std::fabs(a) > kAngleMin;
        if (mode == 2) {
            if (turned) {
                // Same result as mode 1 on unit axes. With a quarter turn the second axis becomes
                // 0, 0, 1 and the third 0, -1, 0.
                f[7] = std::cos(a);
                f[8] = std::sin(a);
                f[10] = -std::sin(a);
                f[11] = std::cos(a);
            }
        } else {
            for (int i = 0; i < 9; ++i)
                f[3 + i] = Get_JUVParamVector_Real(v, 4 + i);
            if (mode == 1 && turned)
                for (int axis = 0; axis < 3; ++axis) {
                    // Turns components two and three of each axis and leaves the first one alone:
                    // indexes 4 and 5, then 7 and 8, then 10 and 11.
                    double& y = f[4 + 3 * axis];
                    double& z = f[5 + 3 * axis];
                    // Both new values are computed before either is stored, because y and z are
                    // references and each formula needs the old pair.
                    const double ny = y * std::cos(a) - z * std::sin(a);
                    const double nz = y * std::sin(a) + z * std::cos(a);
                    y = ny;
                    z = nz;
                }
        }
    } else if (object->header.type == JUV_EXPORT_POINT) {
        for (int i = 0; i < 12; ++i)
            f[i] = Get_JUVParamVector_Real(v, i);
    }
    if (transpose == 1) {
        // Exchanging these three pairs transposes the nine axis values; the origin is not touched.
        std::swap(f[4], f[6]);
        std::swap(f[5], f[9]);
        std::swap(f[8], f[10]);
    }
    return 1;
}

const char* Get_JUVExport_Location_Text(const JUVExportParam* param, char* buf, int size)
{
    const JUVExportObject* object = param ? param->object : nullptr;
    if (!object)
        return Put_Label(buf, size, kUnknown);
    const JUVParamVector* v = &object->vector;
    char text[JUV_EXPORT_LABEL_SIZE + 1];
    const int32_t number = object->header.number;
    if (object->header.type == JUV_EXPORT_SECTION) {
        // A section is named by the object's header number, while a point below uses integer 0 of
        // its vector.
        crt_snprintf(text, sizeof text, "Schnitt %d: Stab %d bei s = %.2f m", number,
                     Get_JUVParamVector_Int(v, 0), Get_JUVParamVector_Real(v, 0));
    } else if (object->header.type == JUV_EXPORT_POINT) {
        const int32_t point = Get_JUVParamVector_Int(v, 0);
        const double x = Get_JUVParamVector_Real(v, 0);
        const double y = Get_JUVParamVector_Real(v, 1);
        const double z = Get_JUVParamVector_Real(v, 2);
        // Integer 1 tells how many coordinates to show: 2 gives "Punkt 4 bei x = 1.50 m, y = 2.00
        // m", and anything outside 1 to 3 gives the number alone.
        switch (Get_JUVParamVector_Int(v, 1)) {
        case 1: crt_snprintf(text, sizeof text, "Punkt %d bei x = %.2f m", point, x); break;
        case 2:
            crt_snprintf(text, sizeof text, "Punkt %d bei x = %.2f m, y = %.2f m", point, x, y);
            break;
        case 3:
            crt_snprintf(text, sizeof text, "Punkt %d bei x = %.2f m, y = %.2f m, z = %.2f m",
                         point, x, y, z);
            break;
        default: crt_snprintf(text, sizeof text, "Punkt %d", point); break;
        }
    } else {
        return Put_Label(buf, size, kUnknown);
    }
    return Put_Label(buf, size, text);
}

const char* Get_JUVExport_Location_Label(const JUVExportParam* param, char* buf, int size)
{
    const JUVExportObject* object = param ? param->object : nullptr;
    if (!object)
        return Put_Label(buf, size, kUnknown);
    // A stored name wins over the generated text, but only for sections and points; a named object
    // of another type gives the placeholder.
    if (object->header.name && object->header.name[0]) {
        if (object->header.type == JUV_EXPORT_SECTION || object->header.type == JUV_EXPORT_POINT)
            return Put_Label(buf, size, object->header.name);
        return Put_Label(buf, size, kUnknown);
    }
    return Get_JUVExport_Location_Text(param, buf, size);
}

const char* Get_JUVExportParam_Container_Label(const JUVExportParam* param, char* buf, int size,
                                               int flags)
{
    const LoadcombType* t = param ? Loadcomb_Type(param->head.key[3]) : nullptr;
    if (!t)
        return Put_Label(buf, size, kUnknown);
    // The type's bits are added to the caller's, so a caller can hide more parts but cannot bring
    // back what the type hides.
    flags |= t->container_flags;
    const void* container = param->head.key[3] == 0 ? nullptr : param->container;
    // Only type 0 may lack a container; its label is then just "System".
    if (param->head.key[3] != 0 && !container)
        return Put_Label(buf, size, kUnknown);
    char number[24] = "", name[208] = "";
    // Number and name are separate pieces that stay empty when hidden or absent. Type 4 in proof 2
    // named A gives "Nachweis 2: A".
    if (container && !(flags & 1) && Number_Of(container) > 0)
        crt_snprintf(number, sizeof number, " %d", Number_Of(container));
    if (container && !(flags & 2) && Name_Of(container)[0])
        crt_snprintf(name, sizeof name, ": %.199s", Name_Of(container));
    char text[sizeof number + sizeof name + 40];
    crt_snprintf(text, sizeof text, "%s%s%s%s", t->class_word, number, "", name);
    return Put_Label(buf, size, text);
}

const char* Get_JUVExportParam_Loadcomb_Label(const JUVExportParam* param, char* buf, int size,
                                              int flags)
{
    if (!param)
        return Put_Label(buf, size, kUnknown);
    const int32_t type = param->head.key[3];
    const LoadcombType* t = Loadcomb_Type(type);
    // An unknown type gives an empty label here, unlike the container label, which shows the
    // placeholder.
    if (!t)
        return Put_Label(buf, size, "");
    void* loadcomb = param->loadcomb;
    if (type != 0 && !loadcomb)
        return Put_Label(buf, size, kUnknown);
    flags |= t->loadcomb_flags;

    const void* named = loadcomb;
    const void* numbered = loadcomb;
    bool has_name = true;
    // A collective from a group is shown with the number and name of the group, not its own;
    // without a group it keeps its own.
    if (void* group = Collective_Group(type, loadcomb))
        named = numbered = group;
    if (type == 10) {
        // Sub-extremizations show both levels: number 2 under parent 3 gives "Extremierung 3/2".
        // They never show a name, and if no parent is found only their own number appears.
        if (void* parent = Parent_Extremization(type, loadcomb))
            numbered = parent;
        has_name = false;
    }

    char number[40] = "", bracket[32] = "", name[208] = "";
    if (!(flags & 1) && numbered) {
        if (numbered != named)
            crt_snprintf(number, sizeof number, " %d/%d", Number_Of(numbered), Number_Of(named));
        else if (Number_Of(numbered) > 0)
            crt_snprintf(number, sizeof number, " %d", Number_Of(numbered));
    }
    // The bracket needs the type's or caller's bit 4, a word 4 that is not negative and a kind
    // with texts. The text is cut to 19 characters to fit its buffer.
    if ((flags & 4) && param->head.key[4] >= 0 && Has_Kind_Texts(param)) {
        const char* text = Get_JUVExportParam_String(param, 1);
        if (text && text[0])
            crt_snprintf(bracket, sizeof bracket, " [%.19s]", text);
    }
    if (!(flags & 2) && has_name && named && Name_Of(named)[0])
        crt_snprintf(name, sizeof name, ": %.199s", Name_Of(named));
    // Sized from its parts plus 40 for the kind word, whose longest entry has 24 characters; a
    // longer word in the type table has to respect this.
    char text[sizeof number + sizeof bracket + sizeof name + 40];
    crt_snprintf(text, sizeof text, "%s%s%s%s", t->kind_word, number, bracket, name);
    return Put_Label(buf, size, text);
}
