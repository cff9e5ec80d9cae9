// Symbol lists of property sheets: a list control holds pictures of one size, each a one-bit
// picture drawn in a colour, with coloured masks laid over it.
//
// The headless library keeps only the count of symbols and masks per list and logs every call.
#ifndef ZW_SYMBOLS_H
#define ZW_SYMBOLS_H

// Appends a symbol of width x height pixels to the list from the one-bit picture `bits` (rows
// top to bottom, bit 7 of a byte leftmost, (width + 7) / 8 bytes a row) drawn in `colour`; a,
// b and c are layout values of the host, kept in the log. The symbol's number (from 0), -1
// for a picture without bits or a size below 1.
int Fill_Symbollist_of_PS(int list, const unsigned char* bits, int a, int b, int width,
                          int height, int c, int colour);
// Lays the one-bit mask (the symbol's size) over symbol `symbol` of the list in `colour`: 1, 0
// for an unknown symbol or no mask.
int Add_Colored_Mask_to_Symbollist_of_PS(int list, int symbol, const unsigned char* mask,
                                         int colour);

#endif
