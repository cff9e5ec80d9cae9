// Reinforced-concrete design switches of a result point, as the module's result hooks read
// them: taken from the point's detail record.
#ifndef BEMESSUNG_H
#define BEMESSUNG_H

#include <cstdint>

struct BemessungsFlags {
    int32_t punkt;
    int32_t tabellen;  // 0, or 1 | 2 | 4 by the point's detail switches
    int32_t flags;     // 0x10000 when the point asks for it
    int32_t modus;
};

// The record of the point (kept for the last point asked), or null without a detail record.
const BemessungsFlags* Get_Bemessung_Flags(int point);

#endif
