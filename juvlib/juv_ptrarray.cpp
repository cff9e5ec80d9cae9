// Growable pointer array.
#include "juvlib/juv_ptrarray.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "juvlib/juv_heap.h"

namespace {

JUVPtrArrayCompare g_sort_compare = nullptr;

// Grows the table so that slot `index` exists: to the larger of index + 1
// and capacity + 10. 1 on success, 0 with the array unchanged.
int Grow(JUVPtrArray* a, int index) {
    if (index >= INT_MAX) return 0;
    int need = index + 1;
    int step = a->capacity > INT_MAX - 10 ? INT_MAX : a->capacity + 10;
    int cap = need > step ? need : step;
    void** t = static_cast<void**>(
        JUV_REALLOC(a->items, static_cast<size_t>(cap) * sizeof(void*)));
    if (!t) return 0;
    for (int i = a->capacity; i < cap; ++i) t[i] = nullptr;
    a->items = t;
    a->capacity = cap;
    return 1;
}

void Write(int* out, int value) {
    if (out) *out = value;
}

}  // namespace

// Sorting trampoline: orders two slots by the stored callback, nulls last.
static int Compare_JUVPtrArray_Items(const void* a, const void* b) {
    const void* x = *static_cast<void* const*>(a);
    const void* y = *static_cast<void* const*>(b);
    if (x && y) return g_sort_compare(x, y);
    if (x) return -1;
    if (y) return 1;
    return 0;
}

int Init_JUVPtrArray(JUVPtrArray* a, int capacity) {
    if (!a) return 0;
    a->items = nullptr;
    a->count = 0;
    a->capacity = 0;
    if (capacity <= 0) return 1;
    a->items = static_cast<void**>(JUV_CALLOC(static_cast<size_t>(capacity), sizeof(void*)));
    if (!a->items) return 0;
    a->capacity = capacity;
    return 1;
}

JUVPtrArray* Create_JUVPtrArray(int capacity) {
    JUVPtrArray* a = static_cast<JUVPtrArray*>(JUV_MALLOC(sizeof(JUVPtrArray)));
    if (!a) return nullptr;
    if (!Init_JUVPtrArray(a, capacity)) {
        JUV_FREE(a);
        return nullptr;
    }
    return a;
}

void Clear_JUVPtrArray(JUVPtrArray* a) {
    if (!a) return;
    JUV_FREE(a->items);
    a->items = nullptr;
    a->count = 0;
    a->capacity = 0;
}

void Destroy_JUVPtrArray(JUVPtrArray* a) {
    if (!a) return;
    JUV_FREE(a->items);
    JUV_FREE(a);
}

int Resize_JUVPtrArray(JUVPtrArray* a, int capacity) {
    if (!a) return 0;
    if (capacity <= 0) {
        Clear_JUVPtrArray(a);
        return 1;
    }
    void** t = static_cast<void**>(
        JUV_REALLOC(a->items, static_cast<size_t>(capacity) * sizeof(void*)));
    if (!t) return 0;
    for (int i = a->capacity; i < capacity; ++i) t[i] = nullptr;
    a->items = t;
    a->capacity = capacity;
    if (a->count > capacity) a->count = capacity;
    return 1;
}

int Get_JUVPtrArray_Count(const JUVPtrArray* a) { return a ? a->count : 0; }

int Get_JUVPtrArray_Capacity(const JUVPtrArray* a) { return a ? a->capacity : 0; }

void* Get_JUVPtrArray_Item(const JUVPtrArray* a, int index) {
    if (!a || index < 0 || index >= a->count) return nullptr;
    return a->items[index];
}

void* Set_JUVPtrArray_Item(JUVPtrArray* a, int index, void* item) {
    if (!a || index < 0) return nullptr;
    if (index < a->count) {
        void* old = a->items[index];
        a->items[index] = item;
        return old;
    }
    if (index >= a->capacity && !Grow(a, index)) return nullptr;
    a->items[index] = item;
    a->count = index + 1;
    return nullptr;
}

void* Insert_JUVPtrArray_Item(JUVPtrArray* a, int index, void* item) {
    if (!a || index < 0) return nullptr;
    if (index >= a->count) {
        if (index >= a->capacity && !Grow(a, index)) return nullptr;
        a->items[index] = item;
        a->count = index + 1;
        return item;
    }
    if (a->count == a->capacity && !Grow(a, a->count)) return nullptr;
    for (int i = a->count; i > index; --i) a->items[i] = a->items[i - 1];
    a->items[index] = item;
    ++a->count;
    return item;
}

void* Remove_JUVPtrArray_Item(JUVPtrArray* a, int index) {
    if (!a || index < 0 || index >= a->count) return nullptr;
    void* item = a->items[index];
    for (int i = index; i + 1 < a->count; ++i) a->items[i] = a->items[i + 1];
    a->items[--a->count] = nullptr;
    return item;
}

JUVPtrArray* Sort_JUVPtrArray(JUVPtrArray* a, JUVPtrArrayCompare compare) {
    if (!a || a->count < 2 || !compare) return a;
    g_sort_compare = compare;
    std::qsort(a->items, static_cast<size_t>(a->count), sizeof(void*), Compare_JUVPtrArray_Items);
    return a;
}

void* Find_JUVPtrArray_Item(const JUVPtrArray* a, const void* key, JUVPtrArraySearch compare,
                            int* index) {
    int n = Get_JUVPtrArray_Count(a);
    for (int i = 0; i < n && compare; ++i)
        if (compare(&a->items[i], key) == 0) {
            Write(index, i);
            return a->items[i];
        }
    Write(index, n);
    return nullptr;
}

void* Search_JUVPtrArray_Sorted(const JUVPtrArray* a, const void* key, JUVPtrArraySearch compare,
                                int* index) {
    int n = Get_JUVPtrArray_Count(a);
    if (n == 0 || !compare) {
        Write(index, 0);
        return nullptr;
    }
    int c = compare(&a->items[n - 1], key);
    if (c == 0) {
        Write(index, n - 1);
        return a->items[n - 1];
    }
    if (c < 0) {
        Write(index, n);
        return nullptr;
    }
    c = compare(&a->items[0], key);
    if (c == 0) {
        Write(index, 0);
        return a->items[0];
    }
    if (c > 0) {
        Write(index, 0);
        return nullptr;
    }
    int lo = 0, hi = n;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        c = compare(&a->items[mid], key);
        if (c == 0) {
            Write(index, mid);
            return a->items[mid];
        }
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    Write(index, lo);
    return nullptr;
}

void* Find_JUVPtrArray_Index(const JUVPtrArray* a, const void* key, JUVPtrArrayMatch match,
                             int* index) {
    int n = Get_JUVPtrArray_Count(a);
    for (int i = 0; i < n && match; ++i)
        if (match(a->items[i], key)) {
            Write(index, i);
            return a->items[i];
        }
    Write(index, n);
    return nullptr;
}
