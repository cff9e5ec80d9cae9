// Test interface of the listing viewer: the pages of a listing file as the viewer and the
// printer lay them out (what is drawn where, and where each figure stands), and the work their
// drawing did. Tests only.
#ifndef ZG_TEST_H
#define ZG_TEST_H

#include "platform/zelkgrft/zgrft_pages.h"

// The pages of the listing file (path in code page 850); false when it cannot be read.
bool ZG_Layout_Listing(const char* path, ZgDocument* doc);

// What drawing pages has done in the process so far: text operations whose glyphs were placed,
// and characters looked up in the faces (each character of a face once per process).
struct ZgDrawCounts {
    long texts_placed = 0;
    long characters_looked_up = 0;
};
ZgDrawCounts ZG_Draw_Counts(void);

#endif
