// Permissible concrete stresses of DIN 4227 Table 9 and the first row of its tensile checks.
#ifndef BR_TAB9_H
#define BR_TAB9_H

// Permissible stress (MN/m²) of row 1-44 and concrete column 1-4; any other pair logs
// "Spannungsnachweis 003 " as an error and ends the run.
double Get_Zul_Spannung_Tab9(int row, int column);
// First Table 9 row of the tensile checks (centric, edge, corner follow): 27 for codes up to
// 323 and 30 for 324 with full prestress, 9 higher with limited prestress.
int Zugzeile_Tab9(int code, int volle_vorspannung);

#endif
