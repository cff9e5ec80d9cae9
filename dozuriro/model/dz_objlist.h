// Object lists of the load and proof models (the handler table of user data: juv_objdata.h).
//
// Every model record begins with a JUVParamHeader; an object list is a JUVPtrArray of such
// records. A list owns its pointer table, not the records, and may hold null slots, which every
// operation tolerates. A null list is tolerated everywhere.
#ifndef DZ_OBJLIST_H
#define DZ_OBJLIST_H

#include <cstdint>
#include <cstdio>

#include "juvlib/juv_objdata.h"
#include "juvlib/juv_param.h"
#include "juvlib/juv_ptrarray.h"

int Append_To_ObjList(JUVPtrArray* list, void* object);  // 1 stored, 0 otherwise
void* Remove_From_ObjList(JUVPtrArray* list, int index);  // the object, not released
int Count_ObjList(const JUVPtrArray* list);
int Find_ObjList_Index(const JUVPtrArray* list, const void* object);  // -1 when absent
void* Get_ObjList_Item(const JUVPtrArray* list, int index);
void* Find_ObjList_ById(const JUVPtrArray* list, int32_t id);
void* Find_ObjList_ByNr(const JUVPtrArray* list, int32_t number);
// Objects without a name never match, not even an empty key.
void* Find_ObjList_ByName(const JUVPtrArray* list, const char* name);
// Ascending by header id (number), non-null objects before null slots; returns the list.
JUVPtrArray* Sort_ObjList_ById(JUVPtrArray* list);
JUVPtrArray* Sort_ObjList_ByNr(JUVPtrArray* list);
// Index 0..count; 1 on success, 0 with the list unchanged.
int Insert_Into_ObjList(JUVPtrArray* list, int index, void* object);
// 1 when both indices lie in 0..count-1 (then exchanged), else 0.
int Swap_ObjList_Items(JUVPtrArray* list, int a, int b);

// Match callbacks (element, key) and comparators (element, element) of the finders and sorts.
int Match_Obj_Id(const void* element, const void* key);    // key: const int32_t*
int Match_Obj_Nr(const void* element, const void* key);    // key: const int32_t*
int Match_Obj_Name(const void* element, const void* key);  // key: const char*
int Is_Same_Object(const void* element, const void* key);
int Compare_Obj_Id(const void* a, const void* b);
int Compare_Obj_Nr(const void* a, const void* b);

// Low four bits of the header type; 0 for null.
int Get_Obj_Type_Low(const void* object);

#endif
