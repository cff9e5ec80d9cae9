// Growable array of untyped item pointers on the tracked heap. The array owns
// only its table; the items belong to the caller.
#ifndef JUV_PTRARRAY_H
#define JUV_PTRARRAY_H

struct JUVPtrArray {
    void** items;  // null while capacity is 0
    int count;
    int capacity;  // slots count .. capacity-1 are null
};

// Item order for sorting: receives the two items themselves.
typedef int (*JUVPtrArrayCompare)(const void* a, const void* b);
// Search order: receives a pointer to the item pointer and the key as passed.
typedef int (*JUVPtrArraySearch)(const void* item_ptr, const void* key);
// Match test: receives the item and the key; non-zero for a match.
typedef int (*JUVPtrArrayMatch)(const void* item, const void* key);

JUVPtrArray* Create_JUVPtrArray(int capacity);
int Init_JUVPtrArray(JUVPtrArray* array, int capacity);
void Clear_JUVPtrArray(JUVPtrArray* array);
void Destroy_JUVPtrArray(JUVPtrArray* array);
int Resize_JUVPtrArray(JUVPtrArray* array, int capacity);

int Get_JUVPtrArray_Count(const JUVPtrArray* array);
int Get_JUVPtrArray_Capacity(const JUVPtrArray* array);
void* Get_JUVPtrArray_Item(const JUVPtrArray* array, int index);
void* Set_JUVPtrArray_Item(JUVPtrArray* array, int index, void* item);
void* Insert_JUVPtrArray_Item(JUVPtrArray* array, int index, void* item);
void* Remove_JUVPtrArray_Item(JUVPtrArray* array, int index);

// Null items sort after all others.
JUVPtrArray* Sort_JUVPtrArray(JUVPtrArray* array, JUVPtrArrayCompare compare);
// Linear search (compare 0 = match): the item and its index, or null and count.
void* Find_JUVPtrArray_Item(const JUVPtrArray* array, const void* key,
                            JUVPtrArraySearch compare, int* index);
// Binary search in an array sorted by `compare` (negative: item before key):
// the item and its index, or null and the insertion position.
void* Search_JUVPtrArray_Sorted(const JUVPtrArray* array, const void* key,
                                JUVPtrArraySearch compare, int* index);
// Linear search by match test: the first match and its index, or null and count.
void* Find_JUVPtrArray_Index(const JUVPtrArray* array, const void* key, JUVPtrArrayMatch match,
                             int* index);

#endif
