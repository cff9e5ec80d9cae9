// The collective-list group type.
#include "dozuriro/model/nwgncalc_lists.h"

#include <cstring>

#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_param.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Keeps, reads and writes groups whose load collectives stand in a plain list held as the group's
// user data. The handler table offers these functions to the generic group code; its count and get
// entries reach the list through Liste_Of, which compares the type code in the record with the
// table's. Reading builds a separate list and returns it only when it is complete, so a fault
// never yields half a list. Writing asks the group for its collectives instead of touching the
// list, so the text form does not depend on how the group stores them.
enum { kNameSize = 100 };

// Type word of a collective from the flags of its text form.
int32_t Kollektiv_Typ(int32_t flags)
{
    // The two high flags are independent of the entry kind and may both be set: 0x301 gives both
    // type bits with action entries, 0x200 gives NW_ERDBEBEN with load-case entries.
    int32_t type = 0;
    if (flags & 0x100)
        type |= NW_AUSSERGEWOEHNLICH;
    if (flags & 0x200)
        type |= NW_ERDBEBEN;
    type |= (flags & ~0x300) ? NW_EINTRAG_EINWIRKUNG : NW_EINTRAG_LASTFALL;
    return type;
}

// Reverse of Kollektiv_Typ for writing. Whatever other bits were set shrink to 1: flags read as
// 0x104 are written as 0x101, which reads back to the same type.
int32_t Kollektiv_Flags(int32_t type)
{
    int32_t flags = (type & 0xFFFF) == NW_EINTRAG_EINWIRKUNG ? 1 : 0;
    if (type & NW_AUSSERGEWOEHNLICH)
        flags |= 0x100;
    if (type & NW_ERDBEBEN)
        flags |= 0x200;
    return flags;
}

// The list of a group when its user data is a list of the table's type code.
LastkollektivListe* Liste_Of(const LastkollektivGruppe* group, const ObjDataOps* ops)
{
    // User data is an untyped pointer, so the code kept in the record is what tells a list of this
    // table from another record. On a mismatch the callers pass the null on and answer 0 or null.
    if (!group || !ops || !group->userData)
        return nullptr;
    LastkollektivListe* list = static_cast<LastkollektivListe*>(group->userData);
    return list->typeCode == ops->code ? list : nullptr;
}

// The cast relies on the target, action or load case, starting with a JUVParamHeader. An entry
// without a target is written with id 0.
int32_t Target_Id(const void* target)
{
    return target ? static_cast<const JUVParamHeader*>(target)->id : 0;
}

// Head of one collective; false at the end of the file or on a short line.
bool Read_Head(FILE* fp, int32_t* id, int32_t* flags, int32_t* entries, char* name,
               int32_t* follow)
{
    // These three numbers alone decide whether the head counts as read.
    if (fscanf(fp, " %d %d %d", id, flags, entries) != 3)
        return false;
    Read_Delimited_String(fp, name, kNameSize, '\'', '\'');
    Trim_String(name, 2);
    // Preset to 0, so that a head without follow flags asks for no further lines.
    int rest = 0;
    Read_Int_Line(fp, &rest, 1);
    *follow = rest;
    return true;
}

} // namespace

// The initializers follow the field order of ObjDataOps. The casts hide the real signatures from
// the compiler, so a handler whose parameters change must be matched by hand with the code that
// calls its slot.
ObjDataOps LastkollektivListenOps = {
    0,
    Create_LastkollektivListe,
    Free_LastkollektivListe_Typed,
    reinterpret_cast<void* (*)(FILE*, void*)>(
        reinterpret_cast<ObjDataFct>(Read_LastkollektivListe_Handler)),
    reinterpret_cast<int (*)(FILE*, void*, const ObjDataOps*)>(
        reinterpret_cast<ObjDataFct>(Write_LastkollektivListe_Handler)),
    {reinterpret_cast<ObjDataFct>(Drop_Listen_Referenzen),
     reinterpret_cast<ObjDataFct>(Count_Listen_Lastkollektive),
     reinterpret_cast<ObjDataFct>(Get_Listen_Lastkollektiv),
     reinterpret_cast<ObjDataFct>(Get_Listen_Flags), nullptr}};

LastkollektivListe* Create_LastkollektivListe_Size(int capacity)
{
    LastkollektivListe* list =
        static_cast<LastkollektivListe*>(JUV_MALLOC(sizeof(LastkollektivListe)));
    if (!list)
        return nullptr;
    // Has to equal the code of LastkollektivListenOps, or Liste_Of would not recognise the list.
    list->typeCode = 0;
    list->collectives = Create_JUVPtrArray(capacity > 0 ? capacity : 0);
    if (!list->collectives) {
        JUV_FREE(list);
        return nullptr;
    }
    return list;
}

void* Create_LastkollektivListe(void* object)
{
    return object ? Create_LastkollektivListe_Size(0) : nullptr;
}

int Free_LastkollektivListe(LastkollektivListe* list)
{
    // Accepting null lets the owner of a rule record drop its generated list without first testing
    // whether there is one.
    if (!list)
        return 0;
    for (int i = Count_ObjList(list->collectives) - 1; i >= 0; --i)
        Free_Lastkollektiv(static_cast<Lastkollektiv*>(Get_ObjList_Item(list->collectives, i)));
    Destroy_JUVPtrArray(list->collectives);
    JUV_FREE(list);
    return 1;
}

void Free_LastkollektivListe_Typed(void* data, const ObjDataOps* ops)
{
    LastkollektivListe* list = static_cast<LastkollektivListe*>(data);
    if (!list)
        return;
    // A null table counts as a match, so the list is then freed in full.
    if (ops && ops->code != list->typeCode) {
        JUV_FREE(list);
        return;
    }
    Free_LastkollektivListe(list);
}

LastkollektivListe* Read_LastkollektivListe(FILE* fp, LastkollektivGruppe* group,
                                            Einwirkungsbaum* tree)
{
    if (!fp || !group || !tree)
        return nullptr;
    LastkollektivListe* list = Create_LastkollektivListe_Size(0);
    if (!list)
        return nullptr;
    // Both ids serve the messages only; p stays 0 for a group without an owner proof.
    const int32_t g = group->header.id;
    const int32_t p = group->owner ? group->owner->header.id : 0;

    int n = 0;
    // A count of 0 or less gives an empty list, which is a success; only a missing number gives
    // null.
    if (fscanf(fp, " %d", &n) != 1) {
        Free_LastkollektivListe(list);
        return nullptr;
    }
    Skip_Line(fp);
    for (int i = 0; i < n; ++i) {
        int32_t x = 0, flags = 0, entries = 0, follow = 0;
        char name[kNameSize];
        if (!Read_Head(fp, &x, &flags, &entries, name, &follow)) {
            PrintMessage("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", g, i + 1);
            Free_LastkollektivListe(list);
            return nullptr;
        }
        // Numbers run on from the group's own: in a group numbered 5 the third collective (i = 2)
        // gets 7. The id, in contrast, comes from the file.
        Lastkollektiv* c = Create_Lastkollektiv(Kollektiv_Typ(flags), x,
                                                group->header.number + i, name);
        // Once appended, the collective belongs to the list, so every later exit frees the list
        // alone. Here it is not yet in the list and has to be freed separately.
        if (!c || !Append_To_ObjList(list->collectives, c)) {
            Free_Lastkollektiv(c);
            PrintMessage("Interner Fehler: Lastkollektivgruppe %d: Lastkollektiv %d.", g, x);
            Free_LastkollektivListe(list);
            return nullptr;
        }
        c->owner = group->owner;
        c->group = group;
        if (follow & 1) {
            JUVParamVector vector;
            Init_Obj_ParamVector(&vector);
            // The parameters go through a local vector, copied only after a good read; the local
            // one is freed on both outcomes before the result is tested.
            const int ok = Read_Obj_ParamVector(fp, 10, 10, 0, &vector) &&
                           Copy_Obj_ParamVector(&c->params, &vector);
            Free_Obj_ParamVector(&vector);
            if (!ok) {
                Free_LastkollektivListe(list);
                return nullptr;
            }
            Skip_Line(fp);
        }
        if (follow)
            Skip_Line(fp);

        // The low 16 bits hold the entry kind; the mask removes the two high type bits, which
        // would otherwise spoil the comparison below.
        const int32_t kind = c->header.type & 0xFFFF;
        for (int k = 0; k < entries; ++k) {
            int32_t target_id = 0;
            double first = 0.0, second = 0.0;
            if (fscanf(fp, " %d %lf %lf", &target_id, &first, &second) != 3) {
                PrintMessage("Lesefehler: Lastkollektivgruppe %d: Lastkollektiv %d.", g, x);
                Free_LastkollektivListe(list);
                return nullptr;
            }
            Skip_Line(fp);
            void* target = nullptr;
            if (kind == NW_EINTRAG_EINWIRKUNG) {
                target = Find_Einwirkung_ById(tree, target_id);
                if (!target)
                    PrintMessage("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Einwirkung %d "
                                 "existiert nicht.",
                                 g, x, target_id);
            } else if (target_id < 0) {
                // Imperfections are kept among the load cases under shifted ids: -3 in the file
                // looks up IMPERFEKTION_ID_OFFSET + 3.
                target = Find_Lastfall_ById(tree, IMPERFEKTION_ID_OFFSET - target_id);
                if (!target)
                    PrintMessage("Fehler: Nachweis %d: Lastkollektiv %d: Imperfektion %d existiert "
                                 "nicht.",
                                 p, x, target_id);
            } else {
                target = Find_Lastfall_ById(tree, target_id);
                if (!target)
                    PrintMessage("Fehler: Nachweis %d: Lastkollektiv %d: Lastfall %d existiert "
                                 "nicht.",
                                 p, x, target_id);
            }
            // One unknown target gives up the whole list, including the collectives already
            // finished.
            if (!target) {
                Free_LastkollektivListe(list);
                return nullptr;
            }
            // The arguments are swapped against the line: "7 0.5 1.35" gives target 7 factor1 =
            // 1.35 and factor2 = 0.5. The writer uses the same order, so both have to change
            // together.
            if (!Add_Lastkollektiv_Eintrag(c, kind, target, second, first)) {
                PrintMessage("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", p, x,
                             k + 1);
                Free_LastkollektivListe(list);
                return nullptr;
            }
        }
    }
    return list;
}

void* Read_LastkollektivListe_Handler(FILE* fp, LastkollektivGruppe* group, Einwirkungsbaum* tree)
{
    return group ? Read_LastkollektivListe(fp, group, tree) : nullptr;
}

int Write_LastkollektivListe(FILE* fp, LastkollektivGruppe* group)
{
    const int n = Count_Gruppe_Lastkollektive(group);
    crt_fprintf(fp, "%d /\n", n);
    for (int i = 0; i < n; ++i) {
        const Lastkollektiv* c = Get_Gruppe_Lastkollektiv(group, i);
        if (!c)
            return 0;
        const int entries = Count_Lastkollektiv_Eintraege(c);
        // The count has to match the entry lines below, since the reader takes exactly that many.
        // No follow flags are written after the name, so the reader expects no parameter lines.
        crt_fprintf(fp, "%d %d %d ", c->header.id, Kollektiv_Flags(c->header.type), entries);
        Write_Delimited_String(fp, c->header.name ? c->header.name : "", '\'', '\'');
        crt_fprintf(fp, " /\n");
        for (int k = 0; k < entries; ++k) {
            const LastkollektivEintrag* e = Get_Lastkollektiv_Eintrag(c, k);
            if (!e)
                return 0;
            crt_fprintf(fp, "%d %.6f %.6f /\n", Target_Id(e->target), e->factor2, e->factor1);
        }
    }
    // One test at the end is enough, because the error state of a stream stays set after a failed
    // write.
    return ferror(fp) ? 0 : 1;
}

int Write_LastkollektivListe_Handler(FILE* fp, LastkollektivGruppe* group, void*,
                                     const ObjDataOps*)
{
    return fp && group ? Write_LastkollektivListe(fp, group) : 0;
}

int Write_LastkollektivGruppe_Export(FILE* fp, LastkollektivGruppe* group)
{
    return fp && group ? Write_LastkollektivListe(fp, group) : 0;
}

int Drop_Listen_Referenzen(LastkollektivGruppe*, void*, const ObjDataOps*)
{
    return 0;
}

int Count_Listen_Lastkollektive(LastkollektivGruppe* group, const ObjDataOps* ops)
{
    return Count_LastkollektivListe(Liste_Of(group, ops));
}

Lastkollektiv* Get_Listen_Lastkollektiv(LastkollektivGruppe* group, int index,
                                        const ObjDataOps* ops)
{
    return Get_LastkollektivListe_Item(Liste_Of(group, ops), index);
}

int Get_Listen_Flags(LastkollektivGruppe*, const ObjDataOps*)
{
    return 0;
}

int Count_LastkollektivListe(const LastkollektivListe* list)
{
    return list ? Count_ObjList(list->collectives) : 0;
}

Lastkollektiv* Get_LastkollektivListe_Item(const LastkollektivListe* list, int index)
{
    if (!list || index < 0 || index >= Count_ObjList(list->collectives))
        return nullptr;
    return static_cast<Lastkollektiv*>(Get_ObjList_Item(list->collectives, index));
}

int Add_Gruppe_Lastkollektiv(LastkollektivGruppe* group, Lastkollektiv* collective)
{
    // Both codes are checked: that of the group's table here and that of the list record in
    // Liste_Of.
    if (!group || !group->ops || group->ops->code != LastkollektivListenOps.code || !collective)
        return 0;
    LastkollektivListe* list = Liste_Of(group, group->ops);
    // On failure the collective is neither stored nor freed, so it still belongs to the caller.
    if (!list || !Append_To_ObjList(list->collectives, collective))
        return 0;
    collective->owner = group->owner;
    return 1;
}
