// Data check of the section open in the library sheet: the sheet "Überpüfung des aktuellen
// Zustandes" lists the findings of the geometry, effective-width and torsion checks on the
// current edit values (the checks colour their fields as on the pages).
#ifndef BR_QUER_PRUEFUNG_H
#define BR_QUER_PRUEFUNG_H

// Shows the findings until the sheet is closed: the fault score, 0 exactly when no warning was
// written.
int Check_Querschnitt_Daten(int type);

#endif
