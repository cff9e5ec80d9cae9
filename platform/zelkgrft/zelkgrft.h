// libzelkgrft as this system calls it: layout records of the listing stream,
// listing tables, markup-aware string length and the listing viewer.
#ifndef ZELKGRFT_H
#define ZELKGRFT_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// ---- Layout records -------------------------------------------------------
// Each call writes one record into the listing stream through the handed-over
// stdio table (JUV_STDIO_FCT->fprintf), or crt_fprintf before the hand-over;
// a null stream writes nothing. A record is its keyword line and, except
// where noted, one argument line (<x> a "%.6g" number):
//   ZAV_setFlags          "#SETFLAGS\n%d\n"
//   ZAV_setLayout         "#SETLAYOUT\n%d\n"
//   ZAV_setMarginsCM      "#SETMARGINS\n%d %f %f\n"        mode, left, right
//   ZAV_setMarginsChar    "#SETMARGINSCHAR\n%d %f %f %f %f\n"
//   ZAV_pushMargins       "#PUSHMARGINS\n"                  (no argument line)
//   ZAV_popMargins        "#POPMARGINS\n%d\n"               flag word
//   ZAV_resetMaxMargin    "#RESETMAXMARGIN\n"               (no argument line)
//   ZAV_setYPositionCM    "#SETYPOS\n%d <dy>\n"             mode, step
//   ZAV_reserveSpaceCM    "#RESERVESPACE\n<h>\n"
//   ZAV_storeYPosition    "#STOREYPOS\n%d\n"                slot 0..9, else nothing
//   ZAV_restoreYPosition  "#RESTOREYPOS\n%d\n"              slot 0..9, else nothing
//   ZAV_setBookmark       "#BOOKMARK\n%d %s\n"              id, text (line ends as blanks)
void ZAV_setFlags(FILE* f, int flags);
void ZAV_setLayout(FILE* f, int layout);
void ZAV_setMarginsCM(FILE* f, int mode, double left, double right);
void ZAV_setMarginsChar(FILE* f, int mode, double left, double right, double a, double b);
void ZAV_pushMargins(FILE* f);
void ZAV_popMargins(FILE* f, int flags = 0);
void ZAV_resetMaxMargin(FILE* f);
void ZAV_setYPositionCM(FILE* f, int mode, double dy);
void ZAV_reserveSpaceCM(FILE* f, double h);
void ZAV_storeYPosition(FILE* f, int slot);
void ZAV_restoreYPosition(FILE* f, int slot);
void ZAV_setBookmark(FILE* f, int id, const char* text);

// Printed length of a listing text in characters: the markup byte 0xCE and
// the code byte after it are not counted. 0 for null.
int MT_String_Length(const char* text);

// Copies text without its markup (0xCE + code; inline cell graphics 0xCE '{'
// up to '}' as a whole; the tab code as one blank) into out, at most size - 1
// bytes, terminated. Returns out (null when out is null or size <= 0).
char* Remove_ZAV_Escapes(const char* text, char* out, int size);

// ---- Listing tables ---------------------------------------------------------
// One "#SHOWTABLE" block. Lines are kept as read (code page 850 with markup,
// leading blank included, line end removed).
struct ZAVTable {
    int counts[3];                    // count line a b c
    std::vector<std::string> preface; // the a + b + c lines
    int format[4];                    // p q r s of the format line
    std::vector<int> formatExtra;     // integers after the column count
    std::vector<double> columns;      // column boundaries, in characters
    std::vector<std::string> body;    // body lines (none in the short form)
    int shortForm;                    // 1 when r = s = 0: no body, no "#END_OF_TEXT"
};

// Reads one table block from the stream's current position: empty lines, the
// keyword line (may already have been read), count line and its lines, format
// line, column positions when the format line gives a count, body lines up to
// "#END_OF_TEXT". Null on a missing or malformed part or at end of file.
ZAVTable* readZAVTableFromFILE(FILE* f);
// Shows the table in a property sheet: geometry[1..4] the sheet rectangle
// (null geometry: the screen less 20 pixels), one text item per non-empty
// line (markup removed; lines below the sheet are cut off), an OK button.
// Returns 1 after OK, 2 after Esc or when nothing is queued, 0 for a null table.
int ZAVTablePropSheet(const char* title, int flag, ZAVTable* table, const int geometry[12]);
void deleteZAVTable(ZAVTable* table);
// The 8 colour indices of table sheets; nonzero on success (0 for null).
int getZAVTableColours(int colours[8]);
int setZAVTableColours(const int colours[8]);

// ---- Viewer -----------------------------------------------------------------
// Text of tables, paragraphs, "#SHOWTEXT" and "#CONTENTS" becomes text lines
// (leading blank, markup and inline cell graphics dropped, in UTF-8 as the
// listing's symbol font shows the bytes: Greek letters and signs, Font_Text_To_Utf8
// of cp850.h); table cells start at their column
// boundaries; "#SHOWGRAFIC", "#STRIPEGRAFIC" and "#SHOWXYPLOT" blocks become
// one line "[Grafik: ...]" with their captions and the texts of codes 2, 3, 9
// and 10; "#NEWPAGE" a line holding a form feed; "#INCLUDE" the included
// listing (beside the listing when not found as named; 8 levels at most);
// layout records are skipped.
// Renders a listing as UTF-8 text into <listing> + ".txt" (view) or
// <listing> + ".print.txt" (print), and as printed pages (DIN A4, headings,
// tables, markup and every drawing code of its figures drawn) into
// <listing> + ".pdf" or <listing> + ".print.pdf"; prints both paths on standard
// output (the text first). With a shot folder (ZW_SHOTS) the text is kept there
// too as "listing-NNNN.txt", numbered with the screenshots, and the viewer puts
// the pages beside it as "listing-NNNN-p01.png", ... Removing the listing (remove) removes
// the text renderings; the PDF pages stay.
// The listing is `path` as named, or prefix + path when only that exists
// (callers pass the file prefix with either the prefixed or the bare name).
// 0 on success, 1 when the listing cannot be read, 2 when the text or the
// pages cannot be written.
int Quick_ZAV_View(const char* prefix, const char* path);
int Quick_ZAV_Print(const char* prefix, const char* path);

// Tree-view picture: one-bit planes drawn in order, each in its colour (a
// palette index; -1: the colour of the call). Rows top to bottom, bit 7 of a
// byte the leftmost pixel.
enum { TREEVIEW_PLANES_MAX = 8 };
struct TreeViewPlane {
    int32_t colour;
    int32_t width, height, bytes_per_row;
    const unsigned char* bits;
};
struct TreeViewImage {
    int32_t planes;  // 0 .. TREEVIEW_PLANES_MAX
    TreeViewPlane plane[TREEVIEW_PLANES_MAX];
};
// Draws a TreeViewImage centred at (x, y) (its box is the largest plane),
// clipped to the viewport: each plane in its own colour, a plane without one
// (-1) in `colour`; with colour -1 such a plane is left out.
void Draw_TreeViewImage(const void* image, int x, int y, int colour);

// ---- Tree views -------------------------------------------------------------
// A tree of elements drawn in a rectangle of the current sheet, one row of 18
// pixels per visible element (an element is visible when all its ancestors are
// open), indented 16 pixels a level, with its picture and its text; the
// selected row is highlighted. Rows that do not fit get a scroll bar of 17
// pixels at the right edge; a text too long for its row keeps its beginning and
// its end joined by "...". Trees and elements belong to the caller's
// program until deleteTreeView / removeTreeViewElement. Headless: the script
// lines "tree select TEXT" and "tree open TEXT" (zw_queue.h) click the visible
// element with that text (its row, or its open/close box; the row is scrolled
// into view) of the tree activated on the current sheet; Edit_Prop_Sheet then returns the tree's code,
// and checkTreeViewEvent hands the event to the tree's event function.
struct TreeView;
struct TreeViewElement;
// Description of an element: text (copied), state word, the program's object,
// picture number, picture kind, a second object word.
enum { TREEVIEW_OPEN = 0x0002, TREEVIEW_LEAF = 0x0010, TREEVIEW_NODE = 0x8000 };
struct TreeViewItem {
    const char* text;
    int32_t state;
    void* object;
    int32_t picture;
    int32_t kind;
    void* object2;
};
// Event bits: 1 the row was clicked, 2 the open/close box was clicked.
enum { TREEVIEW_EVENT_SELECT = 1, TREEVIEW_EVENT_TOGGLE = 2 };
typedef int (*TreeViewEventFct)(TreeView* tree, TreeViewElement* element, int bits, int extra);

// A tree with its root element; null when it cannot be made.
TreeView* newTreeView(const TreeViewItem* root);
void deleteTreeView(TreeView* tree);  // with every element; null is ignored
TreeViewElement* getTreeViewRoot(TreeView* tree);
// Appends an element as the last child of parent (null: the root); null on failure.
TreeViewElement* addTreeViewItem(TreeView* tree, TreeViewElement* parent,
                                 const TreeViewItem* item);
// Removes an element with its subtree (the root stays); the selection goes when it was inside.
void removeTreeViewElement(TreeView* tree, TreeViewElement* element);
void clearTreeViewSelection(TreeView* tree);
void setTreeViewSelection(TreeView* tree, TreeViewElement* element);
TreeViewElement* getTreeViewSelection(TreeView* tree);
// Opens the element's ancestors, selects it and scrolls its row into view.
void showTreeViewElement(TreeView* tree, TreeViewElement* element);
void redrawTreeView(TreeView* tree);  // draws it when it is activated
// Pictures: count pictures, and per picture kind four picture numbers (state
// variants: closed, open, leaf, selected) for kinds 0 .. kinds - 1. Copied.
void setTreeViewImages(TreeView* tree, const TreeViewImage* const* pictures, int count,
                       const int* variants, int kinds);
// Screen rectangle and background colour index of the tree.
void setTreeViewArea(TreeView* tree, int x1, int y1, int x2, int y2, int background);
void setTreeViewEventFct(TreeView* tree, TreeViewEventFct fct);
// Shows the tree on the current sheet; its "tree" script events return code there.
void activateTreeView(TreeView* tree, int code);
// When Edit_Prop_Sheet returned the tree's code: the waiting event goes to the tree's event
// function (or the default one) and its result is returned; -1 when no event waits.
int checkTreeViewEvent(TreeView* tree, int code);
// The library's own handling: the open/close bit toggles the element (a node), the row bit
// selects it; redrawn; 0.
int Default_TreeView_Check_Event_Fct(TreeView* tree, TreeViewElement* element, int bits,
                                     int extra);
// The element's description (its text the tree's copy), whether it is open, and its depth.
const TreeViewItem* getTreeViewItem(const TreeViewElement* element);
int isTreeViewElementOpen(const TreeViewElement* element);
int getTreeViewDepth(const TreeViewElement* element);
// Visible rows from the root (row 0): their count, the element of a row (null outside), and
// the visible element before (direction -1) or after (+1) one (null at either end).
int getTreeViewRowCount(TreeView* tree);
TreeViewElement* getTreeViewRow(TreeView* tree, int row);
TreeViewElement* getTreeViewNeighbour(TreeView* tree, TreeViewElement* element, int direction);
// First scrolled row.
int getTreeViewScroll(TreeView* tree);

#endif
