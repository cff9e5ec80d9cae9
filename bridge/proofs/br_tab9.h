// Permissible concrete stresses of DIN 4227 Table 9.
#ifndef BR_TAB9_H
#define BR_TAB9_H

// Permissible stress (MN/m²) of row 1-44 and concrete column 1-4; any other pair logs
// "Spannungsnachweis 003 " as an error and ends the run.
double Get_Zul_Spannung_Tab9(int row, int column);

#endif
