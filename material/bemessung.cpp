// Reinforced-concrete design switches of a result point (tables, flag, mode), read from the
// words of the point's detail record.
#include "bemessung.h"

#include "appdump.h"

const BemessungsFlags* Get_Bemessung_Flags(int point) {
    static BemessungsFlags letzter = {-1, 0, 0, 0};
    const Detailpunkt* d = point < 0 ? nullptr : Get_Schnitt_Detailpunkt(point);
    if (!d) return nullptr;
    // Words 11-13 switch the tables (11 first, 12 and 13 add to it), 18 the flag, 14 the mode.
    letzter.punkt = point;
    letzter.tabellen = d->worte[11] ? 1 | (d->worte[12] ? 2 : 0) | (d->worte[13] ? 4 : 0) : 0;
    letzter.flags = d->worte[18] ? 0x10000 : 0;
    letzter.modus = d->worte[14];
    return &letzter;
}
