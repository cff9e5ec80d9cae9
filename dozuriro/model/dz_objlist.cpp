// Object lists over the pointer array, by the leading parameter header of each record.
#include "dozuriro/model/dz_objlist.h"

#include <cstdlib>
#include <cstring>

namespace {

// The cast holds only for records that begin with their JUVParamHeader. Null is not checked here,
// so callers test the element before they read a field.
const JUVParamHeader* Header(const void* object)
{
    return static_cast<const JUVParamHeader*>(object);
}

// Compares instead of subtracting, since a difference such as INT32_MIN - 1 would overflow and
// give the wrong sign.
int Compare_Keys(int32_t a, int32_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Null elements after non-null ones; two nulls are equal.
int Compare_Nulls(const void* a, const void* b)
{
    // The comparators come here only when at least one side is null, so a non-null a means that b
    // is the null one.
    if (a)
        return -1;
    return b ? 1 : 0;
}

} // namespace

// Stores at the index just past the end, then reads count and slot back to learn whether the list
// really took the object. Duplicates are not looked for.
int Append_To_ObjList(JUVPtrArray* list, void* object)
{
    if (!list || !object)
        return 0;
    const int index = Get_JUVPtrArray_Count(list);
    Set_JUVPtrArray_Item(list, index, object);
    return Get_JUVPtrArray_Count(list) == index + 1 &&
                   Get_JUVPtrArray_Item(list, index) == object
               ? 1
               : 0;
}

void* Remove_From_ObjList(JUVPtrArray* list, int index)
{
    return Remove_JUVPtrArray_Item(list, index);
}

int Count_ObjList(const JUVPtrArray* list)
{
    return Get_JUVPtrArray_Count(list);
}

int Find_ObjList_Index(const JUVPtrArray* list, const void* object)
{
    // A null object is refused up front, because Is_Same_Object would count a null slot as equal
    // to it.
    if (!list || !object)
        return -1;
    int index = -1;
    return Find_JUVPtrArray_Index(list, object, Is_Same_Object, &index) ? index : -1;
}

void* Get_ObjList_Item(const JUVPtrArray* list, int index)
{
    return Get_JUVPtrArray_Item(list, index);
}

// The finders hand their key over by address, as the match callbacks take an untyped pointer. The
// position is not needed, hence the null last argument.
void* Find_ObjList_ById(const JUVPtrArray* list, int32_t id)
{
    return Find_JUVPtrArray_Index(list, &id, Match_Obj_Id, nullptr);
}

void* Find_ObjList_ByNr(const JUVPtrArray* list, int32_t number)
{
    return Find_JUVPtrArray_Index(list, &number, Match_Obj_Nr, nullptr);
}

void* Find_ObjList_ByName(const JUVPtrArray* list, const char* name)
{
    if (!name)
        return nullptr;
    return Find_JUVPtrArray_Index(list, name, Match_Obj_Name, nullptr);
}

JUVPtrArray* Sort_ObjList_ById(JUVPtrArray* list)
{
    return Sort_JUVPtrArray(list, Compare_Obj_Id);
}

JUVPtrArray* Sort_ObjList_ByNr(JUVPtrArray* list)
{
    return Sort_JUVPtrArray(list, Compare_Obj_Nr);
}

int Insert_Into_ObjList(JUVPtrArray* list, int index, void* object)
{
    // An index equal to the count is allowed and inserts at the end.
    if (!list || !object || index < 0 || index > Get_JUVPtrArray_Count(list))
        return 0;
    return Insert_JUVPtrArray_Item(list, index, object) == object ? 1 : 0;
}

int Swap_ObjList_Items(JUVPtrArray* list, int a, int b)
{
    const int n = Get_JUVPtrArray_Count(list);
    if (!list || a < 0 || b < 0 || a >= n || b >= n)
        return 0;
    // Only the pointers in the table change places; the records stay where they are, and null
    // slots can be exchanged too.
    void* item = list->items[a];
    list->items[a] = list->items[b];
    list->items[b] = item;
    return 1;
}

int Match_Obj_Id(const void* element, const void* key)
{
    return element && key && Header(element)->id == *static_cast<const int32_t*>(key) ? 1 : 0;
}

int Match_Obj_Nr(const void* element, const void* key)
{
    return element && key && Header(element)->number == *static_cast<const int32_t*>(key) ? 1
                                                                                           : 0;
}

// Compares the whole name, case included. An object without a name is sorted out before strcmp,
// which must not get a null pointer.
int Match_Obj_Name(const void* element, const void* key)
{
    if (!element || !key || !Header(element)->name)
        return 0;
    return strcmp(Header(element)->name, static_cast<const char*>(key)) == 0 ? 1 : 0;
}

int Is_Same_Object(const void* element, const void* key)
{
    return element == key ? 1 : 0;
}

// Ids 7, null, 3 are thus ordered 3, 7, null. Equal ids compare as 0.
int Compare_Obj_Id(const void* a, const void* b)
{
    if (a && b)
        return Compare_Keys(Header(a)->id, Header(b)->id);
    return Compare_Nulls(a, b);
}

int Compare_Obj_Nr(const void* a, const void* b)
{
    if (a && b)
        return Compare_Keys(Header(a)->number, Header(b)->number);
    return Compare_Nulls(a, b);
}

int Get_Obj_Type_Low(const void* object)
{
    // A type of 0x25 gives 5. The result 0 can mean a null object or a type whose low four bits
    // are zero.
    return object ? Header(object)->type & 0xF : 0;
}
