// Headings of listing chapters: level 0 is an unnumbered heading line,
// levels 1 to 6 are numbered automatically (1., 1.2., ...), set the left
// margin of the text that follows and may set a bookmark in the viewer.
// Below format level 335 a heading is a small graphics block, from 335 on a
// paragraph with a tab stop.
#ifndef ZAV_HEADING_H
#define ZAV_HEADING_H

#include <cstdio>

enum { ZAV_HEADING_LEVELS = 6 };

// Flags of Init_Zav_Headings.
enum {
    ZAV_HEADING_NUMBER_AS_TEXT = 0x1,  // number in front of the text, separated by a blank
    ZAV_HEADING_UNNUMBERED = 0x2       // no numbers
};

// Counters 0, deepest level `depth` (at most 6), every level's spacing style
// (1 narrow 0.28 cm, other wide 0.48 cm), and the flags above.
void Init_Zav_Headings(int depth, int style, int flags);
void Set_Zav_BookmarkDepth(int n);  // levels up to n get bookmarks [2]
// Counter of a level; the level is clamped to 1..6.
int Get_Zav_HeadingCounter(int level);
void Set_Zav_HeadingCounter(int level, int n);
void Inc_Zav_HeadingCounter(int level);
// The first (deepest level) spacing styles from styles[], then all six
// spacings recomputed.
void Set_Zav_HeadingSpacing(const int* styles);
// The number text of the last numbered heading ("???" before the first).
const char* Get_Zav_HeadingNumber(void);
// Text position of numbered headings (cm), from the deepest level.
double Get_Zav_HeadingTextPosition(void);

// A heading whose text is expanded into at most 255 characters; level 1
// gets bookmark 3, the others bookmark 0. Nothing for a null file or a
// negative level.
void Print_Zav_Heading(FILE* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Print_Zav_Heading_NoBookmark(FILE* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Print_Zav_Heading_Bookmark(FILE* file, int level, int id, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The two layouts of levels 1 and above; with a null file they only count.
void Write_Zav_Heading_Grafik(FILE* file, int level, const char* text, int bookmark, int id);
void Write_Zav_Heading_Absatz(FILE* file, int level, const char* text, int bookmark, int id);

// Test support: the heading state as at process start.
void Reset_Zav_Headings(void);

#endif
