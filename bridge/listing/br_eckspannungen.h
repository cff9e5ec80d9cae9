// Corner-stress tables of a bridge element: the concrete stresses sigma 1-4 at the corners of
// the section per load case (callbacks of the load-case table writer) and per load combination,
// the group sub-headings of the proof listings, and the one-line utilisation table.
#ifndef BR_ECKSPANNUNGEN_H
#define BR_ECKSPANNUNGEN_H

#include <cstdint>
#include <cstdio>

#include "bridge/proofs/qeltnchw.h"

struct ExtrInfoGrid;

// Head and row callbacks (layout: the element's DetailTabellenLayout); 0 when a pointer is
// missing, else 1.
int Print_Lastfall_Eckspannungen_Kopf(FILE* fp, void* layout);
int Print_Lastfall_Eckspannungen_Zeile(FILE* fp, void* layout, int32_t number, const char* name,
                                       double* values);
// The combination table of the element's entries with codes -1 and 12-15; 0 when stream, hook
// record or results are missing, else 1.
int Print_Betoneckspannungen_Lastkombinationen(FILE* fp, void* hook, int element,
                                               const AbschnittsListe* results);
// Sub-heading "Extremierung %d" / "Lastkollektiv %d" when the entry's group differs from *last:
// 2 written (the group becomes *last), 1 no group or the same, 0 stream or entry missing.
int Print_Kombinationsgruppe_Kopf(FILE* fp, const Abschnitt* entry, const void** last);
// The same decision without writing; 0 for a null entry.
int Check_Kombinationsgruppe_Wechsel(const Abschnitt* entry, const void** last);
// "U = %.3f" of value 8 with its provenance; 1 when the element's listing flag is off.
int Print_Nachweis_Ausnutzung_Table(FILE* fp, int element, int flags, double* values,
                                    ExtrInfoGrid* grid);
// The same table of the maximum of value 0 from minimum and maximum arrays.
int Print_Nachweis_Faktorisierung_MinMax(FILE* fp, int element, const int* flag1,
                                         const int* flag2, void* ignored, int row,
                                         double* minimum, double* maximum, ExtrInfoGrid* grid);

#endif
