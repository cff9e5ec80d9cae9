// National-annex selection window, as the proofs window's extra button starts it. Not built
// yet: the call reports that.
#ifndef NAD_SELECT_NOTBUILT_H
#define NAD_SELECT_NOTBUILT_H

// Lets the engineer choose the active national annex.
void Select_NAD_Entry(void);

#endif
