// Result-viewer files of the extraction: per proof object a value file, the summary of a group
// run ("BEMS.QKV"), and the default end-of-object output callbacks that write them.
#ifndef APPEXTR_VIEWER_H
#define APPEXTR_VIEWER_H

#include <cstdint>

#include "appextr_results.h"

// Clears the five file counters and their saved copies; the append flag becomes !flag.
// Returns the new append flag.
int Init_Ergebnisdateien_Modus(int flag);
// Value format flag word (default 6); Set returns the flags set.
int32_t Set_Kaldoren_Wertformat(int32_t flags);
int32_t Get_Kaldoren_Wertformat(void);
// The four object-file counters (proof summary, group, collective, extremization): saved by
// the start of a result run, restored by every batch.
void Save_Ergebnisdatei_Zaehler(void);
void Restore_Ergebnisdatei_Zaehler(void);

// Default of hook slot 3: "BEMS.QKV" and the run's detail and export blocks of the record.
int Write_Gruppenlauf_Zusammenfassung(NachweisGruppenErgebnis* record);

#endif
