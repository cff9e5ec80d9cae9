// Rows of the annex editors and listings: which rows the current application of the registry
// uses, and the sheet "Darstellungsoptionen" on which the engineer chooses between all rows and
// the rows of one application.
#ifndef NAD_ROWS_H
#define NAD_ROWS_H

// 1 when row pos of the editor of Eurocode n is shown: always while the registry does not
// optimise, for n above 9 and without a row mask of n; else when the mask holds a character
// other than '0' at pos (rows beyond the mask are hidden).
int Is_NAD_Row_Enabled(int n, int pos);
// 1 while the registry does not optimise, else whether the current entry carries row masks.
int Has_NAD_Row_Masks(void);
// The sheet; 1 after "ok" (part mask, application number and show-all-rows flag then follow
// the choice), 0 after cancel or the close box.
int Edit_NAD_Darstellungsoptionen(void);

#endif
