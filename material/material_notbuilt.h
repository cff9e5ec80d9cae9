// Reinforced-concrete design switches of a result point, as the module's result hooks read
// them. Not built yet: the call reports that and returns its failure value.
#ifndef MATERIAL_NOTBUILT_H
#define MATERIAL_NOTBUILT_H

#include <cstdint>

struct BemessungsFlags {
    int32_t punkt;
    int32_t tabellen;  // 0, or 1 | 2 | 4 by the point's detail switches
    int32_t flags;     // 0x10000 when the point asks for it
    int32_t modus;
};

// The record of the point (cached for the last point asked), or null.
const BemessungsFlags* Get_Bemessung_Flags(int point);

#endif
