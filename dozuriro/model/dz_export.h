// The load and proof models as the base library's export format reaches them.
#ifndef DZ_EXPORT_H
#define DZ_EXPORT_H

// Fills JUVExportModell (juv_export.h) with the models' text forms, walks, counts, the groups'
// table and export writer and the object lists; once at start-up.
void Register_JUVExport_Modell(void);

#endif
