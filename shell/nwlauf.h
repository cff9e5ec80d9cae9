// The calculation pass: editor exchange, calculation input, exchange files and
// the two runs of the result engine.
#ifndef NWLAUF_H
#define NWLAUF_H

// Listing head and the whole calculation: 1, or 0 when the listing head cannot be written.
int Run_Nachweisberechnung(void);
// Loads the current action tree and proof list into the editors' structures; 1 on success.
int Sync_Editor_Listen(void);

#endif
