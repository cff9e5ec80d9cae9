// Test interface of the listing viewer: the pages of a listing file as the viewer and the
// printer lay them out (what is drawn where, and where each figure stands). Tests only.
#ifndef ZG_TEST_H
#define ZG_TEST_H

#include "platform/zelkgrft/zgrft_pages.h"

// The pages of the listing file (path in code page 850); false when it cannot be read.
bool ZG_Layout_Listing(const char* path, ZgDocument* doc);

#endif
